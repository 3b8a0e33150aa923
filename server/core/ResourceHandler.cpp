#include "server/core/ResourceHandler.hpp"

#include <climits>
#include <stdexcept>

#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/FailureStatus.hpp"
#include "server/http/HorseResponse.hpp"

namespace TResourceHandler {

void Guarded(THorseResponse& Res, const std::string& ATag, const std::string& AFailureText,
             const std::function<void()>& AWork) {
    try {
        AWork();
    } catch (const std::exception& e) {
        AnswerFailure(Res, ATag, AFailureText, e);
    }
}

void AnswerFailure(THorseResponse& Res, const std::string& ATag, const std::string& AFailureText,
                   const std::exception& AError) {
    TFailureStatus::Answer(Res, TFailureStatus::OfHandler(AError, AFailureText), ATag, AError,
                           Settings().ShowLogs);
}

int FailureStatus(const std::exception& AError, int AOtherwise) {
    const TFailureStatus::TAnswer answer = TFailureStatus::OfHandler(AError, "");
    return answer.Kind == TFailureStatus::TKind::Unavailable ? answer.Status : AOtherwise;
}

void AnswerModel(THorseRequest& Req, THorseResponse& Res, const IJsonMarshal* AModel, int AStatus) {
    Res.Status(AStatus).Send(TReturnDefault::getReturn(Req, true, AModel, ""));
}

void AnswerJson(THorseRequest& Req, THorseResponse& Res, TJson AValue) {
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, std::move(AValue), ""));
}

void AnswerJsonAsModel(THorseRequest& Req, THorseResponse& Res, TJson AValue) {
    const TJsonData data(std::move(AValue));
    AnswerModel(Req, Res, &data);
}

void AnswerError(THorseResponse& Res, const std::string& AError, int AStatus) {
    Res.Status(AStatus).Send(TReturnDefault::getReturn(false, "", AError));
}

void AnswerValidation(THorseResponse& Res, const TReturnError& AErrors) {
    Res.Status(400).Send(TReturnDefault::getReturn(false, AErrors.error(), ""));
}

void AnswerFailureText(THorseResponse& Res, const std::string& AText) {
    Res.Status(400).Send(TReturnDefault::getReturn(false, AText, ""));
}

const TJson* BodyObject(const THorseRequest& Req) {
    return Req.JsonBody && Req.JsonBody->is_object() ? &*Req.JsonBody : nullptr;
}

int IntParam(const THorseRequest& Req, const std::string& AName, const std::string& AWhat) {
    const std::string text = Req.Param(AName);
    const auto value = TStrictNumber::ToInt64(text);
    if (!value || *value < INT_MIN || *value > INT_MAX)
        throw std::invalid_argument("Código de " + AWhat + " inválido: '" + text + "'");
    return static_cast<int>(*value);
}

TTipoAcaoGravar ActionFor(int AIdentifier) {
    return AIdentifier < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
}

void InTransaction(IConnection& AConnection, const std::function<void()>& AWork) {
    if (!AConnection.Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    InOpenTransaction(AConnection, AWork);
}

void InOpenTransaction(IConnection& AConnection, const std::function<void()>& AWork) {
    AWork();
    if (!AConnection.CommitTransaction())
        throw std::runtime_error("Falha ao confirmar a gravação.");
}

}  // namespace TResourceHandler
