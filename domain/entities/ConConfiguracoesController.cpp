#include "domain/entities/ConConfiguracoesController.hpp"

#include <cstdint>
#include <stdexcept>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"

namespace ConConfiguracoesController {

const char* const kPath = "api/v1/torvane/contabil/configuracoes/";
const char* const kListFailure = "Falha ao requisitar as Configurações";
const char* const kSaveFailure = "Não foi possível salvar as Configurações";

}  // namespace ConConfiguracoesController

void TConConfiguracoesController::Registry() {
    using ConConfiguracoesController::kPath;
    THorse::Get(kPath, doList);
    THorse::Post(kPath, doInsertUpdate);
    THorse::Put(kPath, doInsertUpdate);
}

void TConConfiguracoesController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TConConfiguracoesController.doList]",
                              ConConfiguracoesController::kListFailure, [&] {
                                  // Another entity than the context's, asked in the query.
                                  const auto asked = TStrictNumber::ToInt64(
                                      TAscii::Trim(Req.QueryValue("entCodigo")));
                                  if (asked && *asked > 0 && *asked <= INT32_MAX &&
                                      !TEntityAccess::RequireEntity(Req, Res,
                                                                    static_cast<int>(*asked)))
                                      return;
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  TConConfiguracoesDAO dao(*connection);
                                  auto list = dao.getConConfiguracoes(Req);
                                  // The proxy password and the e-signature token stay on the
                                  // server.
                                  for (const auto& settings : list->Items) {
                                      settings->Fsenhausuarioproxy.clear();
                                      settings->Ftoken_vidozi.clear();
                                  }
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

void TConConfiguracoesController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using ConConfiguracoesController::kSaveFailure;
    TResourceHandler::Guarded(
        Res, "[TConConfiguracoesController.doInsertUpdate]", kSaveFailure, [&] {
            const TJson* body = TResourceHandler::BodyObject(Req);
            if (body == nullptr)
                return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            auto settings = JsonToModel<TConConfiguracoes>(*body);
            TResourceHandler::InTransaction(*connection, [&] {
                TConConfiguracoesDAO(*connection)
                    .AppendEditRecord(*settings, TResourceHandler::ActionFor(settings->Fid), Req);
            });
            TResourceHandler::AnswerModel(Req, Res, settings.get());
        });
}
