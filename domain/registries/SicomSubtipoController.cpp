#include "domain/registries/SicomSubtipoController.hpp"

#include <string>

#include "domain/registries/SicomSubtipoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace SicomSubtipoControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/sicomsubtipo";
constexpr const char* kSaveFailure = "Não foi possível salvar o Subtipo SICOM";

std::string Route(const char* APath) {
    return std::string(kPrefix) + APath;
}

}  // namespace SicomSubtipoControllerDetail

void TSicomSubtipoController::Registry() {
    using SicomSubtipoControllerDetail::Route;
    THorse::Get(Route("/"), doList);
    THorse::Post(Route("/"), doInsertUpdate);
    THorse::Put(Route("/"), doInsertUpdate);
    THorse::Delete(Route("/:id"), doDeleteRecord);
}

void TSicomSubtipoController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TSicomSubtipoController.doList]", "Falha ao requisitar o Subtipo do SICOM", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            auto list = TSicomSubtipoDAO(*connection).getSicomSubtipoDAO(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}

void TSicomSubtipoController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace SicomSubtipoControllerDetail;
    TResourceHandler::Guarded(Res, "[TSicomSubtipoController.doInsertUpdate]", kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        auto subtipo = JsonToModel<TSicomSubtipo>(*body);
        TSicomSubtipoDAO dao(*connection);
        const TTipoAcaoGravar action = TResourceHandler::ActionFor(subtipo->Fcodigo);
        TReturnError errors;
        validaSicomSubtipo(*subtipo, dao, errors, action);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection,
                                        [&] { dao.AppendEditRecord(*subtipo, action); });
        TResourceHandler::AnswerModel(Req, Res, subtipo.get());
    });
}

void TSicomSubtipoController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TSicomSubtipoController.doDeleteRecord]", "Falha ao excluir o Subtipo SICOM.", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            const int code = TResourceHandler::IntParam(Req, "id", "subtipo SICOM");
            TSicomSubtipoDAO dao(*connection);
            const TReturnError errors = dao.VerificaExclusao(code);
            if (!errors.status)
                return TResourceHandler::AnswerValidation(Res, errors);
            bool deleted = false;
            TResourceHandler::InTransaction(*connection,
                                            [&] { deleted = dao.DeleteRecordById(code); });
            if (!deleted)
                return TResourceHandler::AnswerError(Res, "Subtipo SICOM não encontrado.", 200);
            Res.Status(200).Send(TReturnDefault::getReturn(true, "Subtipo SICOM excluído.", ""));
        });
}

void TSicomSubtipoController::validaSicomSubtipo(const TSicomSubtipo& AModel, TSicomSubtipoDAO&,
                                                 TReturnError& AErrors, TTipoAcaoGravar) {
    AErrors.Clear();
    AErrors.status = true;
    try {
        // A body without the launch type reads it as no value, the same as 0.
        if (AModel.Ftipo_sicom == 0 || AModel.Ftipo_sicom == kNullInt)
            AErrors.add(&AModel, "tipo_sicom", "O campo Tipo de Lançamento é obrigatório.");
        if (TAscii::Trim(AModel.Fdescricao).empty())
            AErrors.add(&AModel, "descricao", "O campo Descrição é obrigatório.");
        AErrors.status = AErrors.errorCount() == 0;
    } catch (const std::exception& e) {
        AErrors.status = false;
        AErrors.add(nullptr, "undefined", e.what());
    }
}
