/*
 * Serves the pupil grid over HTTP: list, whole-grid save and single-row delete, each run inside a
 * guard that holds its failure text. Each handler takes the request's connection and builds a DAO
 * on it. A save parses the batch, then deletes and rewrites the rows in one transaction and
 * answers with the same batch object, which the DAO has updated on the way. Registry ties these
 * handlers to their routes.
 */
#include "reports/legal/ConBgAlunosFundebController.hpp"

#include <string>

#include "reports/legal/AnnexInputs.hpp"
#include "reports/legal/ConBgAlunosFundebDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RowWalls.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConBgAlunosFundebControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/alunosFundeb";
constexpr const char* kClass = "TConBgAlunosFundebController";
// The answer to a body that gives no batch (two blanks, as the screen has always shown it).
constexpr const char* kNoBatch = "Não foi possível salvar  os registros";

// One set for the three handlers: each hands its own failure text to the guard, and the delete
// also passes the whole set on to DeleteRecord.
const TRegisterTexts& Texts() {
    static const TRegisterTexts texts{.ListFailure = "Falha ao requisitar o regitro",
                                      .SaveFailure = "Não foi possível salvar os registros",
                                      .DeleteFailure = "Falha ao excluir o registro.",
                                      .Deleted = "Registro Excluído.",
                                      .NotFound = "Registro não encontrado.",
                                      .CodeName = "registro"};
    return texts;
}

std::string Tag(const char* AMethod) { return TRegisterResource::TagOf("", kClass, AMethod); }

}  // namespace ConBgAlunosFundebControllerDetail

void TConBgAlunosFundebController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgAlunosFundebControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doList"), Texts().ListFailure, [&] {
        // Declared before the DAO, which keeps only a reference to the connection, so it has to
        // outlive every DAO call.
        auto connection = TRegisterResource::RequestConnection(Req);
        const auto list = TConBgAlunosFundebDAO(*connection).getConBgAlunosFundeb(Req);
        // The list is null when the layout has no lines for the exercise, so a null pointer can be
        // passed on here.
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

void TConBgAlunosFundebController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgAlunosFundebControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdate"), Texts().SaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        // Answered before a connection is requested.
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kNoBatch);
        auto connection = TRegisterResource::RequestConnection(Req);
        const auto lote = TConBgAlunosFundebsLote::FromJson(*body);
        // An empty batch stops here, ahead of the delete. Without this return, a body with no
        // lines would wipe the stored grid and put nothing back.
        if (lote->FConBgAlunosFundebLote.empty()) {
            TReturnError none;
            none.status = false;
            return TResourceHandler::AnswerValidation(Res, none);
        }
        // Taken from the first line's id alone and applied to the whole batch. That is enough
        // because AppendEditRecord ignores the action and matches rows by key.
        const TTipoAcaoGravar action =
            TResourceHandler::ActionFor(lote->FConBgAlunosFundebLote.front()->Fid);
        // The rows replaced are the request's exercise and entity's, whatever the body names.
        const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
        TConBgAlunosFundebDAO dao(*connection);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection, [&] {
            TAnnexInputs::HoldSaves(*connection, "BG_ALUNOS_FUNDEB");
            dao.DeleteRecordByAno(scope.Exercicio, scope.Entidade);
            for (const auto& line : lote->FConBgAlunosFundebLote)
                dao.AppendEditRecord(*line, action, Req);
        });
        // The DAO wrote the exercise, entity and new ids into these same line objects, so the
        // answer shows the stored keys and not the ids the body brought.
        TResourceHandler::AnswerModel(Req, Res, lote.get());
    });
}

void TConBgAlunosFundebController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgAlunosFundebControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doDeleteRecord"), Texts().DeleteFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TConBgAlunosFundebDAO dao(*connection);
        // The callback yields false when no row has this id within the request's exercise and
        // entity, so an id from another entity deletes nothing.
        TRegisterResource::DeleteRecord(Req, Res, *connection, Texts(), nullptr,
                                        [&](int AId) { return dao.DeleteRecordById(AId, Req); });
    });
}

void TConBgAlunosFundebController::Registry() {
    using namespace ConBgAlunosFundebControllerDetail;
    // The routes use the root with a trailing slash, to which the delete appends ":id"; the wall
    // below is declared with the bare prefix.
    const std::string root = std::string(kRoot) + "/";
    // The annex's lines of the request's exercise: a closed year's take no change.
    TRowWalls::Declare({.Prefix = kRoot,
                        .Table = "CON_BG_ALUNOS_FUNDEB",
                        .KeyColumn = "",
                        .ExerciseColumn = "EXE_ANO"});
    // POST and PUT share one handler, since a save replaces the whole grid whether or not rows
    // existed.
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root, doList},
        {TRouteMethod::Post, root, doInsertUpdate},
        {TRouteMethod::Put, root, doInsertUpdate},
        {TRouteMethod::Delete, root + ":id", doDeleteRecord},
    });
}
