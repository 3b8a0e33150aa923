/*
 * Serves the funding-source breakdowns over HTTP, with the shared register answering the lists and
 * two handlers here answering save and delete. Both handlers go the same way: get the request's
 * connection, build a DAO, check the rules, write inside one transaction and only then answer. A
 * rule that fails ends the request with its messages before the transaction starts.
 */
#include "domain/budget/TboDesdobramentoFonteController.hpp"

#include <string>

#include "framework/Ascii.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TboDesdobramentoFonteControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/desdobramentofonte";
constexpr const char* kTag = "TTboDesdobramentoFonteController";
constexpr const char* kSaveFailure = "Não foi possível salvar o desdobramento da fonte";

// "doDeleteRecord" becomes "[TTboDesdobramentoFonteController.doDeleteRecord]".
std::string Tag(const char* AMethod) {
    return std::string("[") + kTag + "." + AMethod + "]";
}

const TRegisterTexts kTexts = {.ListFailure = "Falha ao requisitar o desdobramento da fonte",
                               .SaveFailure = kSaveFailure,
                               .DeleteFailure = "Falha ao excluir o Desdobramento de fonte.",
                               .Deleted = "Desdobramento de fonte excluído.",
                               .NotFound = "Desdobramento de fonte não encontrado.",
                               .CodeName = "desdobramento de fonte"};

// POST and PUT: every rule answered before anything is written; the breakdown and the rebuild
// of the exercise's funding sources in one transaction, committed before the answer, so a
// rebuild that fails leaves the breakdown unsaved and is answered as the save's failure.
void SaveDesdobramento(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto record = JsonToModel<TTboDesdobramentoFonte>(*body);
    // A missing body and a body that doesn't convert get the same general text; the rules' own
    // messages need a record to check.
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    TTboDesdobramentoFonteDAO dao(*connection);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(record->Fcodigo);
    const TReturnError errors = validaDesdobramentoFonte(*record, dao, Req);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection, [&] {
        dao.AppendEditRecord(*record, action, Req);
        dao.getAtualizafonte(Req);
    });
    // The record goes back with the code that the write returned to AppendEditRecord.
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

// DELETE: the code of the route, the delete rules, then the funding sources and the code in
// one transaction.
void DeleteDesdobramento(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TTboDesdobramentoFonteDAO dao(*connection);
    const int code = TResourceHandler::IntParam(Req, "codigo", kTexts.CodeName);
    const TReturnError errors = dao.VerificaExclusao(Req, code);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // The flag carries the result out of the lambda, so the answer is chosen after the transaction
    // has ended.
    bool deleted = false;
    TResourceHandler::InTransaction(*connection,
                                    [&] { deleted = dao.DeleteRecordById(Req, code); });
    // An unknown code is answered with 200, as a successful delete is, so a client tells the two
    // apart by the body and not by the status.
    if (!deleted)
        return TResourceHandler::AnswerError(Res, kTexts.NotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, kTexts.Deleted, ""));
}

}  // namespace TboDesdobramentoFonteControllerDetail

// The rules make no difference between a new breakdown and an edit. A standard code therefore
// can't be edited through here, as it fails the threshold rule.
TReturnError validaDesdobramentoFonte(const TTboDesdobramentoFonte& AModel,
                                      TTboDesdobramentoFonteDAO& ADAO, TRequestRef Req) {
    TReturnError errors;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const int limite = DesdobramentoFonteLimite(dados.exercicio);
        // VerificaDesdobramento gives -1 for a code not in use, so a result above 0 means it is
        // used. Codes of 0 or less skip the query. A POST is checked as well, since saving an
        // existing code overwrites its row.
        if (AModel.Fcodigo > 0 && ADAO.VerificaDesdobramento(Req, AModel.Fcodigo) > 0)
            errors.add(nullptr, "codigo",
                       "Este Desdobramento já foi utilizado não pode ser alterado.");
        if (TAscii::Trim(AModel.Fdescricao).empty())
            errors.add(nullptr, "descricao", "O campo descrição está em branco.");
        // Only the no-value integer counts as blank here; 0 is accepted as the detailed code.
        if (AModel.Fdetalhamento == kNullInt)
            errors.add(nullptr, "detalhamento", "O campo desdobramento de origem está em branco.");
        if (AModel.Fcodigo < 0)
            errors.add(nullptr, "codigo", "O campo codigo está em branco.");
        // The threshold itself is refused: if it were 999, then 999 would fail and 1000 pass.
        if (AModel.Fcodigo <= limite)
            errors.add(nullptr, "codigo",
                       "Para novos desdobramento do Detalhamento da Fonte, deve-se informar um "
                       "código maior que " +
                           std::to_string(limite) + ".");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // A failing context or database query lands here and refuses the save as a rule would,
        // keeping the entries already added.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TTboDesdobramentoFonteController::Registry() {
    using namespace TboDesdobramentoFonteControllerDetail;
    const std::string prefix = kPrefix;
    // The two further list paths go to the same reader, which tells them apart by the request's
    // path. Save and delete are routes of their own, not the spec's Save and Delete: a save also
    // rebuilds the funding sources, and a delete has rules to check first.
    TRegisterResource::Register(TRegisterSpec<TTboDesdobramentoFonte, TTboDesdobramentoFonteDAO>{
        .Prefix = prefix,
        .Tag = kTag,
        .Texts = kTexts,
        .List = [](TTboDesdobramentoFonteDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getTboTboDesdobramentoFonte(Req); },
        .ListAlso = {{"/novoRegistro", "doList"}, {"/original", "doList"}},
        .Routes = {
            TRegisterResource::GuardedRoute(TRouteMethod::Post, prefix + "/", Tag("doInsertUpdate"),
                                            kSaveFailure, SaveDesdobramento),
            TRegisterResource::GuardedRoute(TRouteMethod::Put, prefix + "/", Tag("doInsertUpdate"),
                                            kSaveFailure, SaveDesdobramento),
            TRegisterResource::GuardedRoute(TRouteMethod::Delete, prefix + "/:codigo",
                                            Tag("doDeleteRecord"), kTexts.DeleteFailure,
                                            DeleteDesdobramento),
            TRegisterResource::GuardedRoute(TRouteMethod::Delete, prefix + "/novoRegistro/:codigo",
                                            Tag("doDeleteRecord"), kTexts.DeleteFailure,
                                            DeleteDesdobramento)}});
}
