#include "domain/pension/ConRppsRemservValorController.hpp"

#include <exception>
#include <string>

#include "domain/pension/ConRppsRemservValorDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConRppsRemservValorControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/remservidor";
constexpr const char* kListFailure = "Falha ao requisitar os valores da remuneração do servidor";
constexpr const char* kSaveFailure = "Não foi possível salvar a remuneração do servidor";

std::string Tag(const char* AMethod) {
    return std::string("[TConRppsRemservValorController.") + AMethod + "]";
}

}  // namespace ConRppsRemservValorControllerDetail

TReturnError TConRppsRemservValorController::validaRemuneracao(
    const TConRppsRemservValorsLote& ALote) {
    TReturnError errors;
    const auto& valores = ALote.FConRppsRemservValorLote;
    if (valores.empty()) {
        errors.add(nullptr, "undefined", "É necessário os itens da remuneração do servidor.");
        errors.status = false;
        return errors;
    }
    try {
        for (const auto& valor : valores) {
            const TConRppsRemservValor& v = *valor;
            if (v.Fent_codigo < 1)
                errors.add(&v, "ent_codigo", "O campo Entidade está em branco.");
            if (v.Fexe_ano < 1)
                errors.add(&v, "exe_ano", "O campo Exercício está em branco.");
            if (v.Fmes < 1)
                errors.add(&v, "mes", "O campo mês está em branco.");
            if (v.Fcodigo < 1)
                errors.add(&v, "codigo", "O campo código está em branco.");
            if (v.Fvalor < 0)
                errors.add(&v, "valor", "O campo valor não pode ser menor que zero.");
        }
    } catch (const std::exception& e) {
        errors.add(nullptr, "", e.what());
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

void TConRppsRemservValorController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsRemservValorControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doList"), kListFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TConRppsRemservidorDAO(*connection).AppendEditRecord();
        const auto list = TConRppsRemservValorDAO(*connection).getConRppsRemservValor(Req);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

void TConRppsRemservValorController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsRemservValorControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdate"), kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        auto connection = TRegisterResource::RequestConnection(Req);
        const auto lote = TConRppsRemservValorsLote::FromJson(*body);
        const TReturnError errors = validaRemuneracao(*lote);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        const TTipoAcaoGravar action =
            TResourceHandler::ActionFor(lote->FConRppsRemservValorLote.front()->Fid);
        // The values are the request's entity's, whatever entity the body names.
        const int entidade = ContextOf(Req).entidade;
        TConRppsRemservValorDAO dao(*connection);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection, [&] {
            for (const auto& valor : lote->FConRppsRemservValorLote) {
                valor->Fent_codigo = entidade;
                dao.AppendEditRecord(*valor, action, Req);
            }
        });
        TResourceHandler::AnswerModel(Req, Res, lote.get());
    });
}

void TConRppsRemservValorController::Registry() {
    using namespace ConRppsRemservValorControllerDetail;
    const std::string root = std::string(kRoot) + "/";
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root, doList},
        {TRouteMethod::Post, root, doInsertUpdate},
        {TRouteMethod::Put, root, doInsertUpdate},
    });
}
