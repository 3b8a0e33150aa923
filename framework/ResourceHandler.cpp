/*
 * Runs a route's work and turns its outcome into an HTTP answer, with every body built by
 * TReturnDefault.
 */
#include "framework/ResourceHandler.hpp"

#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TResourceHandler {

// Only exceptions derived from std::exception become a 400; anything else thrown passes through to
// the caller. AFailureText comes out as "data", the exception's text, translated, as "error".
void Guarded(THorseResponse& Res, const std::string& ATag, const std::string& AFailureText,
             const std::function<void()>& AWork) {
    try {
        AWork();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{ATag, e.what()}, Settings().ShowLogs);
        Res.Status(400).Send(TReturnDefault::getReturn(false, AFailureText, e.what()));
    }
}

void AnswerModel(THorseRequest& Req, THorseResponse& Res, const IJsonMarshal* AModel,
                 int AStatus) {
    Res.Status(AStatus).Send(TReturnDefault::getReturn(Req, true, AModel, ""));
}

void AnswerError(THorseResponse& Res, const std::string& AError, int AStatus) {
    Res.Status(AStatus).Send(TReturnDefault::getReturn(false, "", AError));
}

// The validation text goes in the data position, so it comes out under "data" and not as
// "message".
void AnswerValidation(THorseResponse& Res, const TReturnError& AErrors) {
    Res.Status(400).Send(TReturnDefault::getReturn(false, AErrors.error(), ""));
}

}  // namespace TResourceHandler
