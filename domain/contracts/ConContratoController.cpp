/*
 * Answers the contract's web requests: the lists go straight from a DAO reader to the response,
 * while saves and deletes pass through entity checks first. A save turns the body into a record,
 * settles its entity, gathers the validation context, and answers with all failures together or
 * writes everything in one transaction. In that transaction the contract comes first, because its
 * stored ID, number, type and year are copied into its children. The deletes look up the entity of
 * the stored row, since the request gives them an ID and nothing else. Registry binds the handlers
 * to their paths.
 */
#include "domain/contracts/ConContratoController.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/contracts/ConContratoAjustesDAO.hpp"
#include "domain/contracts/ConContratoDAO.hpp"
#include "domain/contracts/ConContratoDotacaoDAO.hpp"
#include "domain/contracts/ConContratoFiscalDAO.hpp"
#include "domain/contracts/ConContratoItensDAO.hpp"
#include "domain/contracts/ContratoAssuntoDAO.hpp"
#include "domain/contracts/SpContasContratoDAO.hpp"
#include "domain/contracts/TiTipoContratoDAO.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/registers/PcaspAccountCheck.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConContratoControllerDetail {

// Paths are appended with their own leading slash, so this must not end in one.
constexpr const char* kRoot = "api/v1/torvane/contabil/contrato";
// Shared by the two body failures and by the guarded POST and PUT routes, so the user reads the
// same text in all of them.
constexpr const char* kSaveFailure = "Não foi possível salvar o contrato";

// Tag("doList") gives "[TConContratoController.doList]".
std::string Tag(const char* AMethod) {
    return std::string("[TConContratoController.") + AMethod + "]";
}

// The entity of the contract AId (of the contract of the appropriation AId when
// AFromDotacao); nullopt when there is no such row.
std::optional<int> EntityOf(IConnection& AConnection, int AId, bool AFromDotacao = false) {
    // Both forms return the column under the same name, so the reading below serves either. An
    // appropriation whose contract is missing drops out of the join and counts as no row.
    auto found = AConnection.GetDataSet(
        AFromDotacao ? "SELECT C.ENT_CODIGO FROM CON_CONTRATO_DOTACAO D"
                       " JOIN CON_CONTRATO C ON C.ID = D.ID_CONTRATO WHERE D.ID = :ID"
                     : "SELECT C.ENT_CODIGO FROM CON_CONTRATO C WHERE C.ID = :ID",
        false);
    found->addParameter("ID", AId).open();
    TClientDataSet& rows = found->DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    const TFieldValue value = rows.ValueByName("ENT_CODIGO");
    // A null entity is given as 0, which keeps it apart from the nullopt of a missing row.
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

// A write may touch only contracts of entities the user may act on.
bool MayTouch(THorseRequest& Req, THorseResponse& Res, std::optional<int> AEntity) {
    // The order of the tests matters: the optional is dereferenced after it is known to hold a
    // value, and RequireEntity gets numbers from 1 up. On false the handlers return at once and
    // write nothing more to the response.
    return !AEntity || *AEntity < 1 || TEntityAccess::RequireEntity(Req, Res, *AEntity);
}

// Whether another contract of the entity holds the number and year, compared exactly (the
// number as the list stores it, blanks around it ignored).
bool NumeroExistente(IConnection& AConnection, const TConContrato& AModel) {
    // The contract type plays no part here, whereas the lookup in
    // TConContratoDAO::AppendEditRecord compares it too.
    auto found = AConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM CON_CONTRATO WHERE TRIM(CONT_NUMERO) = :NUMERO"
        " AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT",
        false);
    // Trimmed here as in the SQL, so " 12 " in the body meets a stored "12".
    found->addParameter("NUMERO", TAscii::Trim(AModel.Fcont_numero))
        .addParameter("EXE", AModel.Fexe_ano)
        .addParameter("ENT", AModel.Fent_codigo)
        .open();
    return !found->DataSet().IsEmpty();
}

// ARead: the reader's route form (the request's own query as its filter).
template <typename TDAO, typename TList>
TRegisterRoute ListRoute(const char* APath, const char* AMethod, const char* AFailure,
                         std::shared_ptr<TList> (TDAO::*ARead)(TRequestRef)) {
    // "/dotacao/" becomes "api/v1/torvane/contabil/contrato/dotacao/". The parameter type of ARead
    // also picks the overload: getConContrato has a second form that takes a filter, and the
    // one-argument form is the one that fits.
    return TRegisterResource::ListRoute(
        std::string(kRoot) + APath, Tag(AMethod), AFailure,
        [ARead](IConnection& AConnection,
                THorseRequest& Req) -> std::shared_ptr<const IJsonMarshal> {
            // The DAO lives for this one call; the list it returns is held by a shared_ptr and
            // outlives it.
            TDAO dao(AConnection);
            return (dao.*ARead)(Req);
        });
}

// The children of one kind replaced by the received ones (an empty array keeps them).
template <typename TChild, typename TDelete, typename TWrite>
void Replace(std::vector<std::shared_ptr<TChild>>& AChildren, TDelete ADelete, TWrite AWrite) {
    // An empty array cannot be told from "not sent", so it leaves the stored rows alone.
    if (AChildren.empty())
        return;
    // The delete has to come before the writes, or it would take the new rows as well. With three
    // rows stored and two received, two remain. The pointers are dereferenced as they are, so the
    // vector must hold no null.
    ADelete();
    for (const auto& child : AChildren) AWrite(*child);
}

// Serves POST and PUT alike: the record's ID decides between insert and update through ActionFor,
// not the HTTP method. Every early return follows an answer or a refused entity check, so nothing
// is written to the database before the transaction.
void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto record = TConContratoDetalhe::FromJson(*body);
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    TKvDadosCompetencia dados = ContextOf(Req);
    // A contract belongs to the entity it names, else to the request's.
    if (record->Fent_codigo == kNullInt || record->Fent_codigo < 1)
        record->Fent_codigo = dados.entidade;
    // Fixed before anything is saved, because AppendEditRecord fills in the ID of a new contract;
    // the children below are written with this same action.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(record->Fid);
    auto connection = TRegisterResource::RequestConnection(Req);
    // Checks the entity the contract will have after the save.
    if (!MayTouch(Req, Res, record->Fent_codigo))
        return;
    // An update must also pass for the entity the stored row has now. If the row belongs to entity
    // 3 and the body names 5, the user needs both; without this test, naming one's own entity
    // would be enough to take over another's contract.
    if (action == TTipoAcaoGravar::tpPut &&
        !MayTouch(Req, Res, EntityOf(*connection, record->Fid)))
        return;

    TContratoCheckContext context;
    context.Action = action;
    // With no settings HasSettings stays false and both numbers keep their 0, so the checks can
    // tell "no settings" from "set to 0".
    if (auto settings = TConConfiguracoesDAO(*connection).getconfiguracao(Req)) {
        context.HasSettings = true;
        // The null marker is turned into 0 so that the checks do not compare it as a real setting.
        context.ItensContrato = settings->Fitens_contrato == kNullInt ? 0 : settings->Fitens_contrato;
        context.BloquearFundamentacao =
            settings->Fbloquear_fundamentacao == kNullInt ? 0 : settings->Fbloquear_fundamentacao;
    }
    const std::string state = TLibFunctions::getVersaoEstado();
    // Any state other than these two gives 0.
    context.EstadoIbge = state == "MS" ? 50 : state == "MT" ? 51 : 0;
    // Text that is not a strict number gives 0 instead of an exception. This is the raw header,
    // kept apart from dados.exercicio.
    context.HeaderExercicio =
        static_cast<int>(TStrictNumber::ToInt64(TAscii::Trim(Req.Header("exercicio"))).value_or(0));
    context.CurrentYear = TConContratoController::CurrentYear();
    // Passed as a function so that the query runs when a check asks for it. It captures locals by
    // reference and must not be kept beyond this handler.
    context.NumeroExistente = [&](const TConContrato& AModel) {
        return NumeroExistente(*connection, AModel);
    };
    TReturnError errors = TConContratoController::validaContrato(*record, context);
    // The contract's PCASP account, and so the adjustment rebuilt from it, is of the contract's
    // exercise.
    const int exercise =
        record->Fexe_ano > 0 && record->Fexe_ano != kNullInt ? record->Fexe_ano : dados.exercicio;
    // The refusal joins the other failures, so the user sees them in one answer. A body without a
    // year is checked against the request's exercise. An empty text means the account was
    // accepted.
    if (const std::string refusal =
            TPcaspAccountCheck::Refusal(*connection, record->Fpcasp_codigo, exercise);
        !refusal.empty()) {
        errors.add(nullptr, "pcaspCodigo", refusal);
        // Set by hand because the test below reads the status, not the number of entries.
        errors.status = false;
    }
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);

    TConContratoDetalhe& m = *record;
    try {
        TResourceHandler::InTransaction(*connection, [&] {
            // Must run first: it puts the stored ID, number, year and type into m, and a new
            // contract has no ID for its children before that.
            TConContratoDAO(*connection).AppendEditRecord(m, action, Req);
            TConContratoItensDAO items(*connection);
            Replace(
                m.FcontItens, [&] { items.DeleteRecordByContrato(m.Fid); },
                [&](TConContratoItens& A) {
                    // The link and key fields come from the contract, whatever the body held for
                    // the item.
                    A.Fid_contrato = m.Fid;
                    A.Fcont_numero = m.Fcont_numero;
                    A.Fcont_tipo = m.Fcont_tipo;
                    A.Fexe_ano = m.Fexe_ano;
                    items.AppendEditRecord(A, action);
                });
            TConContratoFiscalDAO supervisors(*connection);
            Replace(
                m.FcontFiscal, [&] { supervisors.DeleteRecordByContrato(m.Fid); },
                [&](TConContratoFiscal& A) {
                    // Supervisors take the ID alone; number, type and year are not copied to them.
                    A.Fid_contrato = m.Fid;
                    supervisors.AppendEditRecord(A, action);
                });
            // Appropriations: only those of the request's exercise are replaced.
            TConContratoDotacaoDAO appropriations(*connection);
            Replace(
                m.FcontDotacao,
                [&] { appropriations.DeleteRecordByContratoAditivo(m.Fid, dados.exercicio); },
                [&](TConContratoDotacao& A) {
                    // The year copied below is the contract's own, which can differ from the
                    // request's exercise used in the delete above.
                    A.Fid_contrato = m.Fid;
                    A.Fcont_numero = m.Fcont_numero;
                    A.Fcont_tipo = m.Fcont_tipo;
                    A.Fexe_ano = m.Fexe_ano;
                    appropriations.AppendEditRecord(A, action);
                });
            // The PCASP adjustment of the exercise is rebuilt from the contract's account.
            if (!TAscii::Trim(m.Fpcasp_codigo).empty()) {
                // Built here from the contract's fields, not read from the body. With a blank
                // account this block is skipped and the stored adjustments stay.
                TConContratoAjustesDAO adjustments(*connection);
                adjustments.DeleteRecordByContrato(m.Fid, dados.exercicio);
                TConContratoAjustes adjustment;
                adjustment.Fid_contrato = m.Fid;
                adjustment.Fcont_numero = m.Fcont_numero;
                adjustment.Fcont_tipo = m.Fcont_tipo;
                adjustment.Fexe_ano = m.Fexe_ano;
                adjustment.Fpcasp_codigo = m.Fpcasp_codigo;
                adjustment.Fcont_ano = 0;
                adjustments.AppendEditRecord(adjustment, action);
            }
        });
    } catch (const TContratoExistente&) {
        // A twin saved meanwhile: the same answer as the duplicate check's.
        TReturnError twin = TReturnError::New();
        // AppendEditRecord throws this from its lookup or from its insert, both before any child
        // is touched.
        twin.add(nullptr, "contNumero", TContratoExistente::kMessage);
        twin.status = false;
        return TResourceHandler::AnswerValidation(Res, twin);
    }
    // The record now carries the values the database returned, including the ID of a new contract.
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

void DeleteContrato(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "contrato");
    // For an ID without a row EntityOf gives nullopt and the request goes on, so the delete
    // routine can deal with the missing record.
    if (!MayTouch(Req, Res, EntityOf(*connection, id)))
        return;
    TConContratoDAO dao(*connection);
    TRegisterResource::DeleteRecord(
        Req, Res, *connection,
        {.DeleteFailure = "Falha ao excluir o contrato.",
         .Deleted = "Contrato excluído.",
         .NotFound = "Contrato não encontrado.",
         .CodeName = "contrato"},
        [&](int ACode) { return dao.VerificaExclusao(ACode); },
        [&](int ACode) {
            // The contract goes with its items, supervisors, appropriations and adjustments.
            TConContratoItensDAO(*connection).DeleteRecordByContrato(ACode);
            // The children go before the contract, so none is left pointing at a deleted row.
            TConContratoFiscalDAO(*connection).DeleteRecordByContrato(ACode);
            TConContratoDotacaoDAO(*connection).DeleteRecordByContrato(ACode);
            // Takes no exercise, unlike the delete used in the save, so the adjustments are not
            // limited to one year.
            TConContratoAjustesDAO(*connection).DeleteAllByContrato(ACode);
            // The result speaks for the contract's own row; how many children went does not count.
            return dao.DeleteRecordById(ACode);
        });
}

// Removes one appropriation and leaves its contract in place. There is no counterpart to
// VerificaExclusao, hence the nullptr.
void DeleteDotacao(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "dotação");
    // The ID is the appropriation's, so the flag makes EntityOf reach the entity through the
    // contract.
    if (!MayTouch(Req, Res, EntityOf(*connection, id, true)))
        return;
    TRegisterResource::DeleteRecord(
        Req, Res, *connection,
        {.DeleteFailure = "Falha ao excluir a dotação do contrato.",
         .Deleted = "Dotação do contrato excluída.",
         .NotFound = "Dotação do contrato não encontrada.",
         .CodeName = "dotação"},
        nullptr,
        [&](int ACode) { return TConContratoDotacaoDAO(*connection).DeleteRecordById(ACode); });
}

}  // namespace ConContratoControllerDetail

// Collects the routes in a vector and hands them over in one call at the end; a route pushed after
// that call would not be registered.
void TConContratoController::Registry() {
    using namespace ConContratoControllerDetail;
    const std::string root = kRoot;
    std::vector<TRegisterRoute> routes;
    routes.push_back(
        ListRoute<TConContratoDAO>("/", "doList", "Falha ao requisitar o Contrato.",
                                   &TConContratoDAO::getConContrato));
    routes.push_back(TRegisterResource::GuardedRoute(
        TRouteMethod::Get, root + "/detalhe/", Tag("doListDetalhe"),
        "Falha ao requisitar o contrato detalhado", TConContratoController::doListDetalhe));
    // Same handler, tag and failure text as "/detalhe/"; the path is what tells the two requests
    // apart.
    routes.push_back(TRegisterResource::GuardedRoute(
        TRouteMethod::Get, root + "/aditivo/", Tag("doListDetalhe"),
        "Falha ao requisitar o contrato detalhado", TConContratoController::doListDetalhe));
    routes.push_back(ListRoute<TConContratoDotacaoDAO>(
        "/dotacao/", "doListDotacao", "Falha ao requisitar a dotação do contrato.",
        &TConContratoDotacaoDAO::getConContratoDotacao));
    routes.push_back(ListRoute<TContratoAssuntoDAO>("/assunto/", "doListContratoAssunto",
                                                    "Falha ao requisitar o Assunto do Contrato.",
                                                    &TContratoAssuntoDAO::getContratoAssunto));
    routes.push_back(ListRoute<TSpContasContratoDAO>(
        "/pcasp/", "doListContasContrato",
        "Falha ao requisitar a Classificação PCASP do Contrato.",
        &TSpContasContratoDAO::getContasContrato));
    routes.push_back(ListRoute<TTiTipoContratoDAO>("/tipo/", "doListTipoContrato",
                                                   "Falha ao requisitar o tipo do contrato.",
                                                   &TTiTipoContratoDAO::getTiTipoContrato));
    // GET "/aditivo/seq/" and POST "/aditivo/" belong to the amendments' module.
    routes.push_back({TRouteMethod::Get, root + "/preview/:id",
                      TConContratoController::doGetPdfDocumentoDivida});
    routes.push_back(TRegisterResource::GuardedRoute(TRouteMethod::Post, root + "/",
                                                     Tag("doInsertUpdate"), kSaveFailure,
                                                     InsertUpdate));
    routes.push_back({TRouteMethod::Post, root + "/upload/:id",
                      TConContratoController::uploadDocumentoDivida});
    routes.push_back(TRegisterResource::GuardedRoute(TRouteMethod::Put, root + "/",
                                                     Tag("doInsertUpdate"), kSaveFailure,
                                                     InsertUpdate));
    routes.push_back(TRegisterResource::GuardedRoute(TRouteMethod::Delete, root + "/:id",
                                                     Tag("doDeleteRecord"),
                                                     "Falha ao excluir o contrato.",
                                                     DeleteContrato));
    routes.push_back(TRegisterResource::GuardedRoute(
        TRouteMethod::Delete, root + "/dotacao/:id", Tag("doDeleteRecordDotacao"),
        "Falha ao excluir a dotação do contrato.", DeleteDotacao));
    TRegisterResource::AddRoutes(routes);
}
