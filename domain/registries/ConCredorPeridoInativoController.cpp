#include "domain/registries/ConCredorPeridoInativoController.hpp"

#include <string>

#include "domain/registries/ConCredorPeriodoInativoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConCredorPeridoInativoControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/credor/periodo";
constexpr const char* kSaveFailure = "Não foi possível salvar o Período de Inatividade do Credor";

std::string Route(const char* APath) {
    return std::string(kPrefix) + APath;
}

// The front-end sends an empty date as its mask.
bool BlankDate(const std::string& AText) {
    return TAscii::Trim(AText).find_first_not_of("_/ ") == std::string::npos;
}

}  // namespace ConCredorPeridoInativoControllerDetail

void TConCredorPeridoInativoController::Registry() {
    using ConCredorPeridoInativoControllerDetail::Route;
    THorse::Get(Route("/"), doList);
    THorse::Post(Route("/"), doInsertUpdate);
    THorse::Put(Route("/"), doInsertUpdate);
    THorse::Delete(Route("/:id"), doDeleteRecord);
}

void TConCredorPeridoInativoController::doList(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TConCredorPeridoInativoController.doList]",
        "Falha ao requisitar o Período de Inatividade do Credor", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            auto list = TConCredorPeriodoInativoDAO(*connection).getConCredorPeriodoInativo(Req);
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}

void TConCredorPeridoInativoController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConCredorPeridoInativoControllerDetail;
    TResourceHandler::Guarded(Res, "[TConCredorPeridoInativo.doInsertUpdate]", kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        auto periodo = JsonToModel<TConCredorPeriodoInativo>(*body);
        const TTipoAcaoGravar action = TResourceHandler::ActionFor(periodo->Fper_codigo);
        const TReturnError errors = validaPeriodo(*periodo);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection, [&] {
            TConCredorPeriodoInativoDAO(*connection).AppendEditRecord(*periodo, action);
        });
        TResourceHandler::AnswerModel(Req, Res, periodo.get());
    });
}

void TConCredorPeridoInativoController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TConCredorPeridoInativo.doDeleteRecord]",
        "Falha ao excluir o Período de Inatividade do Credor.", [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            const int code = TResourceHandler::IntParam(Req, "id", "período de inatividade");
            bool deleted = false;
            TResourceHandler::InTransaction(*connection, [&] {
                deleted = TConCredorPeriodoInativoDAO(*connection).DeleteRecordById(code);
            });
            if (!deleted)
                return TResourceHandler::AnswerError(
                    Res, "Período de Inatividade do Credor não encontrado.", 200);
            Res.Status(200).Send(
                TReturnDefault::getReturn(true, "Período de Inatividade do Credor excluído.", ""));
        });
}

TReturnError TConCredorPeridoInativoController::validaPeriodo(
    const TConCredorPeriodoInativo& APeriodo) {
    using namespace ConCredorPeridoInativoControllerDetail;
    TReturnError errors;
    try {
        if (APeriodo.Fper_cre_codigo <= 0)
            errors.add(nullptr, "perCreCodigo", "O campo Credor está em branco.");
        if (BlankDate(APeriodo.Fper_datainicial))
            errors.add(nullptr, "perDatainicial", "O campo Data Início está em branco.");
        if (BlankDate(APeriodo.Fper_datafinal))
            errors.add(nullptr, "perDatafinal", "O campo Data Fim está em branco.");
        if (TAscii::Trim(APeriodo.Fper_motivo).empty())
            errors.add(nullptr, "perMotivo", "O campo Motivo está em branco.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}
