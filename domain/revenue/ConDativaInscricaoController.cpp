/*
 * Serves the list, save and delete of active-debt inscriptions over HTTP. Registry binds each
 * route to a handler, and a handler opens the request's connection and gives it to a
 * TConDativaInscricaoDAO built on the spot. A save converts the body, requires an open exercise,
 * gathers the broken rules and the PCASP refusal into one error list, and writes only when that
 * list is empty. The writes run inside a transaction opened here, because the DAO opens none.
 */
#include "domain/revenue/ConDativaInscricaoController.hpp"

#include <exception>
#include <string>

#include "domain/registers/PcaspAccountCheck.hpp"
#include "domain/revenue/ConDativaInscricaoDAO.hpp"
#include "framework/LibRtti.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConDativaInscricaoControllerDetail {

const std::string kPrefix = "/api/v1/torvane/contabil/dativainscricao";
const std::string kSaveFailure = "Não foi possível salvar o lançamento da dívida ativa.";

// The DAO gives nullptr when nothing matches, so AnswerModel may be handed a null pointer here.
// The local shared pointers keep the connection and the list alive until the answer is built.
void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConDativaInscricaoDAO(*connection).getConDativaInscricao(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    // A body that is not an object and a body that yields no model end in the same failure text,
    // before any query runs.
    auto model = body ? JsonToModel<TConDativaInscricao>(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    // An inscription is of the request's exercise, which must take documents.
    TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
    // The action is fixed from the body's id now, because the DAO later overwrites Fid with the
    // stored one.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(model->Fid);
    TReturnError errors;
    // This must run before the account check: it clears the error list first, so a refusal added
    // earlier would be lost.
    TConDativaInscricaoController::validaDividaAtiva(*model, errors);
    // The inscription is stored in the request's exercise: its PCASP account is of that chart.
    if (const std::string refusal = TPcaspAccountCheck::Refusal(*connection, model->Fpcasp_codigo,
                                                                ContextOf(Req).exercicio);
        !refusal.empty()) {
        errors.add(model.get(), "pcasp_codigo", refusal);
        // The validation has already settled status from its own count, so an error added
        // afterwards has to lower it by hand.
        errors.status = false;
    }
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection, [&] {
        TConDativaInscricaoDAO(*connection).AppendEditRecord(*model, action, Req);
    });
    // The DAO updated the model in place, so the answer carries the id and number as stored.
    TResourceHandler::AnswerModel(Req, Res, model.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "inscrição");
    TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
    // Declared outside the lambda and captured by reference, so the outcome is still known after
    // the transaction ends.
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] {
        deleted = TConDativaInscricaoDAO(*connection).DeleteRecordById(Req, id);
    });
    // An id of another exercise or entity also lands here, since the DAO deletes within the
    // request's scope only. The answer is an error body with HTTP status 200.
    if (!deleted)
        return TResourceHandler::AnswerError(Res, "Lançamento de Dívida não encontrado.", 200);
    Res.Status(200).Send(
        TReturnDefault::getReturn(true, "Lançamento de Dívida Ativa excluído.", ""));
}

}  // namespace ConDativaInscricaoControllerDetail

// Collects the broken rules instead of stopping at the first: a body lacking both years and the
// description gets three messages. The list is emptied on entry, so the caller may reuse it.
void TConDativaInscricaoController::validaDividaAtiva(const TConDativaInscricao& AModel,
                                                      TReturnError& AErrors) {
    AErrors.Clear();
    AErrors.status = true;
    try {
        const TConDativaInscricao* m = &AModel;
        // An integer sent as null (the no-value sentinel) is not 0 and passes.
        if (m->Freo_codreduzido == 0)
            AErrors.add(m, "reo_codreduzido",
                        "O Campo Código da Receita não pode ficar em branco. Favor preenchê-lo.");
        if (m->Fano_inscricao == 0)
            AErrors.add(m, "ano_inscricao",
                        "O Campo Ano de Inscrição não pode ficar em branco. Favor preenchê-lo.");
        if (m->Fano_referencia == 0)
            AErrors.add(m, "ano_referencia",
                        "O Campo Ano de Referência não pode ficar em branco. Favor preenchê-lo.");
        if (m->Fdat_descricao.empty())
            AErrors.add(m, "dat_descricao",
                        "O Campo Descrição não pode ficar em branco. Favor preenchê-lo.");
        // Written as a negation so that a NaN is refused too: 0.01 passes, while 0 and -5 do not.
        if (!(m->Fdat_valor > 0))
            AErrors.add(m, "dat_valor",
                        "O Campo valor não pode ser menor ou igual a zero. Favor preenchê-lo.");
        if (m->Fdat_tipo_inscricao.empty())
            AErrors.add(m, "dat_tipo_inscricao",
                        "O Campo tipo da inscrição não pode ficar em branco. Favor preenchê-lo.");
    } catch (const std::exception& e) {
        AErrors.add(nullptr, "undefined", e.what());
    }
    // Derived from the count after the catch, so an exception reported there also makes the status
    // false.
    AErrors.status = AErrors.errorCount() == 0;
}

void TConDativaInscricaoController::Registry() {
    using namespace ConDativaInscricaoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    AddRoute(GuardedRoute(TRouteMethod::Get, kPrefix + "/",
                          "[TConDativaInscricaoController.doList]",
                          "Falha ao requisitar o lançamento da dívida ativa", List));
    // Both verbs share one handler: the id in the body, not the verb, decides between insert and
    // update.
    for (const TRouteMethod method : {TRouteMethod::Post, TRouteMethod::Put})
        AddRoute(GuardedRoute(method, kPrefix + "/", "[TConDativaInscricaoController.doInsertUpdate]",
                              kSaveFailure, InsertUpdate));
    AddRoute(GuardedRoute(TRouteMethod::Delete, kPrefix + "/:id",
                          "[TConDativaInscricaoController.doDeleteRecord]",
                          "Falha ao excluir a dívida ativa.", DeleteRecord));
}
