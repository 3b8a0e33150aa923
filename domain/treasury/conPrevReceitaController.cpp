/*
 * Handles the requests on revenue forecast entries: list, save, realisation and delete. The three
 * that write first have the request's exercise checked as open for postings, then work through the
 * DAO on the request's connection, with the save and the realisation each inside a transaction. A
 * save also passes through validation, which both refuses and completes the record, so it has to
 * run before the write.
 */
#include "domain/treasury/conPrevReceitaController.hpp"

#include <climits>
#include <exception>
#include <string>

#include "domain/treasury/ConPrevReceitaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace conPrevReceitaControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/lancreceitaprev";
const std::string kTag = "TconPrevReceitaController";
const std::string kSaveFailure = "Não foi possível salvar a Previsão do Lançamento de Receita";

using TRegisterResource::TagOf;

bool Missing(int AValue) {
    return AValue == kNullInt || AValue <= 0;
}

// POST and PUT both land here; what tells a new entry from a rewrite is the record's number, not
// the HTTP verb.
void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto record = JsonToModel<TConPrevReceita>(*body);
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Numbered and stored within the request's entity and exercise, whatever the body says.
    record->Fent_codigo = dados.entidade;
    // Entity and exercise must be set before validation, which looks up the revenue account with
    // the record's own values.
    record->Fexe_ano = dados.exercicio;
    // Entries of a closed year are not changed; the only rows touched are the request's year's.
    TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(record->Fpre_nlanc);
    TConPrevReceitaDAO dao(*connection);
    // The record is passed as non-const: the month and day filled in here are what
    // AppendEditRecord then receives.
    const TReturnError errors = TconPrevReceitaController::validaPrevReceita(*record, dao, dados);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection,
                                    [&] { dao.AppendEditRecord(*record, action, Req); });
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

void SetRealizada(THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    const auto parsed = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("id")));
    // The bounds are tested before the cast, so a number too large for int cannot wrap round to
    // some other entry's ID. Text that is not a number and values out of range become 0.
    const int id = parsed && *parsed >= INT_MIN && *parsed <= INT_MAX ? static_cast<int>(*parsed)
                                                                      : 0;
    std::string date = TAscii::Trim(Req.QueryValue("preDataRealizada"));
    // JavaScript turns an unset value into the text "undefined" when it builds a URL; that counts
    // as no date.
    if (date == "undefined")
        date.clear();
    auto connection = TRegisterResource::RequestConnection(Req);
    TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
    // Declared outside the lambda so that the outcome is still there once the transaction is over.
    bool changed = false;
    TResourceHandler::InTransaction(*connection, [&] {
        changed = TConPrevReceitaDAO(*connection).setRealizado(id, dados.idusuario, date, Req);
    });
    // The not-found answer is sent with 200, as is the success below, so a client has to read the
    // body to tell them apart.
    if (!changed)
        return TResourceHandler::AnswerError(Res, "lançamento não encontrado.", 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Lançamento alterado.", ""));
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
    TConPrevReceitaDAO dao(*connection);
    // The lambda holds the DAO and the connection by reference, both of which live until this call
    // returns.
    TRegisterResource::DeleteRecord(
        Req, Res, *connection,
        {.Deleted = "Previsão de lançamento de Receita excluído.",
         .NotFound = "Previsão de lançamento de Receita não encontrado.",
         .CodeName = "previsão de lançamento de receita"},
        {}, [&](int AId) { return dao.DeleteRecordById(AId, Req); });
}

}  // namespace conPrevReceitaControllerDetail

TReturnError TconPrevReceitaController::validaPrevReceita(TConPrevReceita& AModel,
                                                          TConPrevReceitaDAO& ADAO,
                                                          const TKvDadosCompetencia& ADados) {
    using conPrevReceitaControllerDetail::Missing;
    TConPrevReceita& m = AModel;
    TReturnError errors;
    try {
        const std::string data = TAscii::Trim(m.Fpre_data);
        if (data.empty())
            errors.add(&m, "pre_data", "O campo data está em branco.");
        TDateTime::TParts parts;
        // The zeros matter when the date is blank: no month from 1 to 12 equals 0, so the month
        // and exercise checks below refuse the record as well and one blank date gives several
        // entries.
        parts.Year = parts.Month = parts.Day = 0;
        // A date that cannot be parsed raises here, which skips the remaining checks and leaves
        // the exception's text as the entry.
        if (!data.empty())
            parts = StrToDateOnly(data).Decode();
        // Only a gap is filled: a date of 15 March gives month 3 and day 15 to a record with
        // neither, while values sent in the body are kept.
        if (Missing(m.Fpre_mes))
            m.Fpre_mes = parts.Month;
        if (Missing(m.Fpre_dia))
            m.Fpre_dia = parts.Day;
        // The month name is looked up just for 1 to 12, so the message for a blank date carries no
        // name.
        if (parts.Month != ADados.competencia)
            errors.add(&m, "pre_data",
                       std::string("Você está tentando lançar um Registro com a data no mês de ") +
                           (parts.Month >= 1 && parts.Month <= 12 ? MonthName(parts.Month) : "") +
                           ". Não é permitido o lançamento de um Registro fora do mês selecionado "
                           "no momento");
        if (parts.Year != ADados.exercicio)
            errors.add(&m, "pre_data",
                       "Você está tentando lançar um Registro com a data fora do exercício "
                       "selecionado. Não é permitido o lançamento de um Registro fora do "
                       "exercício selecionado no momento");
        if (Missing(m.Freo_codigo))
            errors.add(&m, "reo_codigo", "O campo código da receita está em branco.");
        // Only an account of the entry's entity and exercise lists the entry.
        if (Missing(m.Fid_receita) || !ADAO.ReceitaExiste(m.Fid_receita, m.Fent_codigo, m.Fexe_ano))
            errors.add(&m, "id_receita", "O campo código da receita está em branco.");
        // Written as a negated comparison so that NaN is refused too; "Fpre_valor <= 0" would let
        // it through.
        if (!(m.Fpre_valor > 0))
            errors.add(&m, "pre_valor", "O campo valor está em branco.");
    } catch (const std::exception& e) {
        errors.add(nullptr, "undefined", e.what());
    }
    // The status is worked out from the entries at the end, so the entry added by the catch
    // refuses the record like any other.
    errors.status = errors.errorCount() == 0;
    return errors;
}

void TconPrevReceitaController::Registry() {
    using namespace conPrevReceitaControllerDetail;
    using TRegisterResource::GuardedRoute;
    // The spec supplies the list, and the four routes are given by hand because saving, realising
    // and deleting need the exercise check. "/realizada" appears twice without clashing: as a list
    // path here, and with an ID as a POST route.
    TRegisterResource::Register(TRegisterSpec<TConPrevReceita, TConPrevReceitaDAO>{
        .Prefix = kPrefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar a previsão de Lançamento de Receita "},
        .List = [](TConPrevReceitaDAO& ADAO, THorseRequest& Req) {
            return ADAO.getConPrevReceita(Req); },
        .ListAlso = {{.Path = "/realizada", .Method = "doList"}},
        .Routes = {
            GuardedRoute(TRouteMethod::Post, kPrefix + "/", TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         InsertUpdate),
            GuardedRoute(TRouteMethod::Post, kPrefix + "/realizada/:id", TagOf(kTag, "doSetRealizada"),
                         "Falha ao realizar a conciliação.", SetRealizada),
            GuardedRoute(TRouteMethod::Put, kPrefix + "/", TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         InsertUpdate),
            GuardedRoute(TRouteMethod::Delete, kPrefix + "/:id", TagOf(kTag, "doDeleteRecord"),
                         "Falha ao excluir a Previsão de lançamento de Receita.",
                         DeleteRecord)}});
}
