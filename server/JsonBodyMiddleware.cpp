#include "server/JsonBodyMiddleware.hpp"

#include <string>

#include "framework/ReturnDefault.hpp"

namespace JsonBodyMiddlewareDetail {

bool CarriesBody(const std::string& method) {
    return method == "PUT" || method == "POST" || method == "PATCH";
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Whether a body reads as JSON text, whatever content type it was sent with: later members
// (the audit, the request snapshot of jobs) parse such bodies too.
bool LooksLikeJson(const std::string& text) {
    // The JSON reader skips a UTF-8 byte order mark, so it is skipped here too.
    const size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    const size_t first = text.find_first_not_of(" \t\r\n", start);
    return first != std::string::npos && (text[first] == '{' || text[first] == '[');
}

// A JSON answer as UTF-8 text: texts that are not valid UTF-8 are written with replacement
// characters rather than failing the whole answer.
void WriteJson(THorseResponse& Res) {
    if (Res.Kind != THorseResponse::TContentKind::Json || !Res.JsonContent)
        return;
    Res.Body = Res.JsonContent->dump(-1, ' ', false, TJson::error_handler_t::replace);
    Res.JsonContent.reset();
    Res.SetHeader("Content-Type", "application/json; charset=UTF-8");
}

// A body that is no JSON, or nested deeper than the API's documents: the envelope of a refusal.
void RefuseBody(THorseResponse& Res, const std::string& AMessage) {
    Res.Status(400).Send(TReturnDefault::getReturn(false, "", AMessage));
    WriteJson(Res);
}

const std::string kNotJson = "O corpo da requisição não é um JSON válido.";
const std::string kTooDeep = "O corpo da requisição não é um JSON válido: mais de " +
                             std::to_string(TJsonText::kMaxDepth) + " níveis de aninhamento.";

}  // namespace JsonBodyMiddlewareDetail

void JsonBodyMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    // A body nested deeper than any document of the API is refused before anything reads it.
    using namespace JsonBodyMiddlewareDetail;
    if (LooksLikeJson(Req.RawBody) && !TJsonText::DepthWithin(Req.RawBody))
        return RefuseBody(Res, kTooDeep);
    if (CarriesBody(Req.Method) && Req.ContentType().find("application/json") != std::string::npos &&
        !IsBlank(Req.RawBody)) {
        TJson parsed = TJsonText::Parse(Req.RawBody);
        if (parsed.is_discarded())
            return RefuseBody(Res, kNotJson);
        Req.JsonBody = std::move(parsed);
    }
    Next();
    WriteJson(Res);
}
