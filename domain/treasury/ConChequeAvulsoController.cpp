#include "domain/treasury/ConChequeAvulsoController.hpp"

#include <exception>
#include <string>

#include "domain/treasury/ConChequeavulsoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/OpenedExercise.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConChequeAvulsoControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/chequeavulso";
const std::string kTag = "TConChequeAvulsoController";
const std::string kSaveFailure = "Não foi possível salvar o cheque avulso";
constexpr const char* kChequeEmUso = "Já existe um cheque avulso com este número nesta conta.";

using TRegisterResource::TagOf;

bool Missing(int AValue) {
    return AValue == kNullInt || AValue <= 0;
}

// The stored cheque AId's year must take documents (none stored: nothing to ask).
void RequireStoredOpen(IConnection& AConnection, TConChequeavulsoDAO& ADAO, int AId,
                       int AEntity) {
    if (Missing(AId))
        return;
    if (const auto year = ADAO.StoredYear(AId, AEntity))
        TOpenedExercise::RequireOpenForPostings(AConnection, *year);
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto record = JsonToModel<TConChequeavulso>(*body);
    const TKvDadosCompetencia dados = ContextOf(Req);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(record->Fid);
    TConChequeavulsoDAO dao(*connection);
    // A cheque is dated in the request's exercise; a change also asks for the stored one's.
    TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
    RequireStoredOpen(*connection, dao, action == TTipoAcaoGravar::tpPut ? record->Fid : kNullInt,
                      dados.entidade);
    // The body's entity is checked as sent; once valid, the cheque is the request's entity's,
    // whatever the body says.
    const TReturnError errors = TConChequeAvulsoController::validaChequeAvulso(*record, dao, dados);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    record->Fent_codigo = dados.entidade;
    try {
        TResourceHandler::InTransaction(
            *connection, [&] { dao.AppendEditRecord(*record, action, Req); });
    } catch (const TDatabaseError& e) {
        // A concurrent save took the number on that account after the check.
        if (!e.IsUniqueViolation())
            throw;
        TReturnError taken;
        taken.add(record.get(), "cheque", kChequeEmUso);
        taken.status = false;
        return TResourceHandler::AnswerValidation(Res, taken);
    }
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConChequeavulsoDAO dao(*connection);
    RequireStoredOpen(*connection, dao, TResourceHandler::IntParam(Req, "id", "cheque avulso"),
                      ContextOf(Req).entidade);
    TRegisterResource::DeleteRecord(
        Req, Res, *connection,
        {.Deleted = "Cheque Avulso excluído.",
         .NotFound = "Cheque Avulso não encontrado.",
         .CodeName = "cheque avulso"},
        {}, [&](int AId) { return dao.DeleteRecordById(AId, Req); });
}

}  // namespace ConChequeAvulsoControllerDetail

TReturnError TConChequeAvulsoController::validaChequeAvulso(const TConChequeavulso& AModel,
                                                            TConChequeavulsoDAO& ADAO,
                                                            const TKvDadosCompetencia& ADados) {
    using ConChequeAvulsoControllerDetail::Missing;
    const TConChequeavulso& m = AModel;
    TReturnError errors;
    try {
        const std::string data = TAscii::Trim(m.Fdata);
        if (data.empty())
            errors.add(&m, "data", "O campo data está em branco.");
        TDateTime::TParts parts;
        parts.Year = parts.Month = parts.Day = 0;
        if (!data.empty())
            parts = StrToDateOnly(data).Decode();
        if (parts.Month != ADados.competencia)
            errors.add(&m, "data",
                       std::string("Você está tentando lançar um Cheque com a data no mês de ") +
                           (parts.Month >= 1 && parts.Month <= 12 ? MonthName(parts.Month) : "") +
                           ". Não é permitido o lançamento de um Cheque fora do mês selecionado "
                           "no momento");
        if (parts.Year != ADados.exercicio)
            errors.add(&m, "data",
                       "Você está tentando lançar um Cheque com a data fora do exercício "
                       "selecionado. Não é permitido o lançamento de um Cheque fora do exercício "
                       "selecionado no momento");
        // The account must be the request's entity's, the entity the cheque is saved under.
        if (Missing(m.Fcoc_codigo) || !ADAO.ContaDaEntidade(m.Fcoc_codigo, ADados.entidade))
            errors.add(&m, "coc_codigo", "O campo código do banco está em branco.");
        if (Missing(m.Fcre_codigo))
            errors.add(&m, "cre_codigo", "O campo credor está em branco.");
        if (Missing(m.Fcheque))
            errors.add(&m, "cheque", "O campo cheque está em branco.");
        else if (!Missing(m.Fcoc_codigo) && ADAO.ChequeEmUso(m.Fcheque, m.Fcoc_codigo, m.Fid))
            errors.add(&m, "cheque", ConChequeAvulsoControllerDetail::kChequeEmUso);
        if (TAscii::Trim(m.Futilizacao).empty())
            errors.add(&m, "utilizacao", "O campo utilização está em branco.");
        if (!(m.Fvalor > 0))
            errors.add(&m, "valor", "O campo valor não pode ser zero.");
        if (Missing(m.Fent_codigo))
            errors.add(&m, "ent_codigo", "O campo ent_codigo não pode ser zero.");
    } catch (const std::exception& e) {
        errors.add(nullptr, "undefined", e.what());
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

void TConChequeAvulsoController::Registry() {
    using namespace ConChequeAvulsoControllerDetail;
    using TRegisterResource::GuardedRoute;
    TRegisterResource::Register(TRegisterSpec<TConChequeavulso, TConChequeavulsoDAO>{
        .Prefix = kPrefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar o cheque avulso "},
        .List = [](TConChequeavulsoDAO& ADAO, THorseRequest& Req) {
            return ADAO.getConChequeavulso(Req); },
        .Routes = {
            GuardedRoute(TRouteMethod::Post, kPrefix + "/", TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         InsertUpdate),
            GuardedRoute(TRouteMethod::Put, kPrefix + "/", TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         InsertUpdate),
            GuardedRoute(TRouteMethod::Delete, kPrefix + "/:id", TagOf(kTag, "doDeleteRecord"),
                         "Falha ao excluir o cheque avulso.", DeleteRecord)}});
}
