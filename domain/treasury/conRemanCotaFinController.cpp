/*
 * Handles reallocations of financial quotas: a header plus items that either supplement or reduce
 * a category. A save validates the header and items together, then writes the header, clears the
 * stored items and inserts the body's, all in one transaction. Validation also computes the
 * header's amount and month, so it must run before the write. The detail request joins the two
 * again, reading the header with one DAO and its items with the other.
 */
#include "domain/treasury/conRemanCotaFinController.hpp"

#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>

#include "domain/treasury/conRemanCotaFinCatDAO.hpp"
#include "domain/treasury/conRemanCotaFinDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/OpenedExercise.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace conRemanCotaFinControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/remancotasfinanceira";
const std::string kTag = "TconRemanCotaFinController";
const std::string kSaveFailure = "Não foi possível salvar o remanejamento da cotas financeiras";
constexpr const char* kNaoLocalizado = "Remanejamento não localizado.";

using TRegisterResource::TagOf;

bool Missing(int AValue) {
    return AValue == kNullInt || AValue <= 0;
}

// Supplements and reductions are summed as doubles, and sums such as 0.1 + 0.2 are not exactly
// 0.3, so totals are compared as whole cents.
int64_t Cents(double AValue) {
    return std::llround(TLibFunctions::TotalSemArredondar(AValue, 2) * 100.0);
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TconRemanCotaFinDAO(*connection).getconRemanCotaFin(Req);
    // A null list and an empty one are treated alike; past this point front() has an element to
    // return.
    if (!list || list->Items.empty())
        throw std::runtime_error(kNaoLocalizado);
    auto detail = std::make_shared<TConRemanCotaFinDetalhe>();
    // When the query matches several reallocations, the first one is the answer. The cast assigns
    // just the base part, which leaves the detail's item list as it was.
    static_cast<TConRemanCotaFin&>(*detail) = *list->Items.front();
    auto items =
        TconRemanCotaFinCatDAO(*connection)
            .getconRemanCotaFinCat(Req, {{"idRemanejamento", std::to_string(detail->Fid)}});
    // A null result means no items, and the detail then goes out with its list empty.
    if (items)
        detail->FremanjeamentoItens = items->Items;
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto record = TConRemanCotaFinDetalhe::FromJson(*body);
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Numbered and stored within the request's entity and exercise, whatever the body says.
    record->Fent_codigo = dados.entidade;
    record->Fexe_ano = dados.exercicio;
    // A closed year's reallocations are not changed.
    TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
    // The action follows from the code in the body, so POST and PUT can share this handler.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(record->Fcodigo);
    const TReturnError errors = TconRemanCotaFinController::validaRemanejamento(*record, dados);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection, [&] {
        // The header goes first because the items below copy its ID and code once this call has
        // returned.
        TconRemanCotaFinDAO(*connection).AppendEditRecord(*record, action, Req);
        // The body's items replace the stored ones: the stored reallocation is the one that
        // was validated.
        TconRemanCotaFinCatDAO items(*connection);
        // The result is ignored, since a new reallocation has no items to delete.
        items.DeleteRecordById(record->Fid, Req);
        for (const auto& item : record->FremanjeamentoItens) {
            // The header's keys overwrite whatever the body gave the item, so an item cannot end
            // up under another reallocation, entity or exercise.
            item->Fid_remanejamento = record->Fid;
            item->Fcodigo = record->Fcodigo;
            item->Fexe_ano = record->Fexe_ano;
            item->Fent_codigo = record->Fent_codigo;
            items.AppendEditRecord(*item, TTipoAcaoGravar::tpPost);
        }
    });
    // The answer is the saved record itself, with the computed amount and month and the items' new
    // IDs.
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    // Only the request's year's reallocation is deleted: that year must take changes.
    TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
    TRegisterResource::DeleteRecord(
        Req, Res, *connection,
        {.Deleted = "Remanejamento excluído.",
         .NotFound = "Remanejamento não encontrado.",
         .CodeName = "remanejamento"},
        {}, [&](int AId) {
            // Items go before their header, so none is left pointing at a deleted reallocation.
            // Their result is dropped, because a reallocation without items still counts as found;
            // the header's delete decides the answer.
            TconRemanCotaFinCatDAO(*connection).DeleteRecordById(AId, Req);
            return TconRemanCotaFinDAO(*connection).DeleteRecordById(AId, Req);
        });
}

}  // namespace conRemanCotaFinControllerDetail

// Besides checking, this sets Fvalor and Fmes on the model, overwriting what the body sent.
TReturnError TconRemanCotaFinController::validaRemanejamento(TConRemanCotaFinDetalhe& AModel,
                                                             const TKvDadosCompetencia& ADados) {
    using namespace conRemanCotaFinControllerDetail;
    TConRemanCotaFinDetalhe& m = AModel;
    TReturnError errors;
    TDateTime::TParts parts;
    parts.Year = parts.Month = parts.Day = 0;
    const std::string data = TAscii::Trim(m.Fdata);
    // The date has a try of its own: an unreadable one returns at once with a single entry, before
    // any item is looked at. A blank date does not raise; it stays at zeros and is refused by the
    // month and exercise checks further down.
    try {
        if (!data.empty())
            parts = StrToDateOnly(data).Decode();
    } catch (const std::exception& e) {
        errors.add(nullptr, "", e.what());
        errors.status = false;
        return errors;
    }
    try {
        if (Missing(m.Fent_codigo))
            errors.add(&m, "ent_codigo", "O campo Entidade está em branco.");
        if (Missing(m.Fexe_ano))
            errors.add(&m, "exe_ano", "O campo Exercício está em branco.");
        double suplementacao = 0;
        double reducao = 0;
        for (const auto& item : m.FremanjeamentoItens) {
            // The trimmed type is a local copy, and the item keeps its own text. "S" adds to the
            // supplements and every other value, blank included, to the reductions.
            const std::string tipo = TAscii::Trim(item->Ftipo);
            if (tipo.empty())
                errors.add(nullptr, "undefined",
                           "O campo tipo dos itens do remanejamento deve ser informado.");
            if (Missing(item->Fcat_codreduzido))
                errors.add(nullptr, "undefined",
                           "O campo código reduzido dos itens do remanejamento deve ser "
                           "informado.");
            (tipo == "S" ? suplementacao : reducao) += item->Fvalor;
        }
        // The header's amount is one side of the balance, not both: supplements of 100.00 and
        // 50.00 against a reduction of 150.00 compare as 15000 and 15000 cents, and the header
        // gets 150.00.
        m.Fvalor = reducao;
        m.Fmes = parts.Month;
        const int64_t suplementos = Cents(suplementacao);
        const int64_t reducoes = Cents(reducao);
        if (suplementos != reducoes)
            errors.add(nullptr, "undefined",
                       "A soma dos itens da redução deve ser igual ao da suplementação.");
        // A reallocation without items balances at 0 and 0, so the check above accepts it; this
        // one refuses it.
        if (suplementos + reducoes == 0)
            errors.add(nullptr, "undefined",
                       "A soma dos itens de redução/suplementação não deve ser igual a zero.");
        if (parts.Month != ADados.competencia)
            errors.add(&m, "data",
                       std::string("Você está tentando lançar um Registro com a data no mês de ") +
                           (parts.Month >= 1 && parts.Month <= 12 ? MonthName(parts.Month) : "") +
                           ". Não é permitido o lançamento de um Registro fora do mês selecionado "
                           "no momento");
        if (parts.Year != ADados.exercicio)
            errors.add(&m, "data",
                       "Você está tentando lançar um Registro com a data fora do exercício "
                       "selecionado. Não é permitido o lançamento de um Registro fora do "
                       "exercício selecionado no momento");
    } catch (const std::exception& e) {
        // Entries added before the exception stay in the result next to this one.
        errors.add(nullptr, "undefined", e.what());
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

void TconRemanCotaFinController::Registry() {
    using namespace conRemanCotaFinControllerDetail;
    using TRegisterResource::GuardedRoute;
    // The detail has its own GET route because it answers with one header and its items, whereas
    // the list answers with headers.
    TRegisterResource::Register(TRegisterSpec<TConRemanCotaFin, TconRemanCotaFinDAO>{
        .Prefix = kPrefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar o remanejamento"},
        .List = [](TconRemanCotaFinDAO& ADAO, THorseRequest& Req) {
            return ADAO.getconRemanCotaFin(Req); },
        .Routes = {
            GuardedRoute(TRouteMethod::Get, kPrefix + "/detalhe/", TagOf(kTag, "doListDetalhe"),
                         "Falha ao requisitar o remanejamento das cotas detalhado", ListDetalhe),
            GuardedRoute(TRouteMethod::Post, kPrefix + "/", TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         InsertUpdate),
            GuardedRoute(TRouteMethod::Put, kPrefix + "/", TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         InsertUpdate),
            GuardedRoute(TRouteMethod::Delete, kPrefix + "/:id", TagOf(kTag, "doDeleteRecord"),
                         "Falha ao excluir o remanejamento das cotas financeiras.",
                         DeleteRecord)}});
}
