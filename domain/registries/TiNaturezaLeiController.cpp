#include "domain/registries/TiNaturezaLeiController.hpp"

#include <string>

#include "domain/registries/TiNaturezaLeiDAO.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TiNaturezaLeiControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/naturezalei";
constexpr const char* kListFailure = "Falha ao requisitar a Natureza da Lei";
constexpr const char* kSaveFailure = "Não foi possível salvar a Natureza da Lei";

std::string Route(const char* APath) {
    return std::string(kPrefix) + APath;
}

void List(THorseRequest& Req, THorseResponse& Res, const char* ATag) {
    TResourceHandler::Guarded(Res, ATag, kListFailure, [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        auto list = TTiNaturezaLeiDAO(*connection).getNaturezaLei(Req);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

}  // namespace TiNaturezaLeiControllerDetail

void TTiNaturezaLeiController::Registry() {
    using TiNaturezaLeiControllerDetail::Route;
    THorse::Get(Route("/"), doList);
    THorse::Get(Route("/leiincisos"), doListLeiIncisos);
    THorse::Post(Route("/"), doInsertUpdate);
    THorse::Put(Route("/"), doInsertUpdate);
    THorse::Delete(Route("/:id"), doDeleteRecord);
}

void TTiNaturezaLeiController::doList(THorseRequest& Req, THorseResponse& Res) {
    TiNaturezaLeiControllerDetail::List(Req, Res, "[TTiNaturezaLeiController.doList]");
}

void TTiNaturezaLeiController::doListLeiIncisos(THorseRequest& Req, THorseResponse& Res) {
    TiNaturezaLeiControllerDetail::List(Req, Res, "[TTiNaturezaLeiController.doListLeiIncisos]");
}

void TTiNaturezaLeiController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace TiNaturezaLeiControllerDetail;
    TResourceHandler::Guarded(Res, "[TTiNaturezaLeiController.doInsertUpdate]", kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        auto natureza = JsonToModel<TTiNaturezaLei>(*body);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection, [&] {
            TTiNaturezaLeiDAO(*connection)
                .AppendEditRecord(*natureza, TResourceHandler::ActionFor(natureza->Fcodigo));
        });
        TResourceHandler::AnswerModel(Req, Res, natureza.get());
    });
}

void TTiNaturezaLeiController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TTiNaturezaLeiController.doDeleteRecord]", "Falha ao excluir a Natureza da Lei.", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            const int code = TResourceHandler::IntParam(Req, "id", "natureza da lei");
            bool deleted = false;
            TResourceHandler::InTransaction(*connection, [&] {
                deleted = TTiNaturezaLeiDAO(*connection).DeleteRecordById(code);
            });
            if (!deleted)
                return TResourceHandler::AnswerError(Res, "Natureza da Lei não encontrada.", 200);
            Res.Status(200).Send(TReturnDefault::getReturn(true, "Natureza da Lei excluída.", ""));
        });
}
