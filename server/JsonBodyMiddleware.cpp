#include "server/JsonBodyMiddleware.hpp"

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

}  // namespace JsonBodyMiddlewareDetail

void JsonBodyMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    // A body nested deeper than any document of the API is refused before anything reads it.
    if (JsonBodyMiddlewareDetail::LooksLikeJson(Req.RawBody) && !TJsonText::DepthWithin(Req.RawBody)) {
        Res.Status(400).Send("Invalid JSON");
        return;
    }
    if (JsonBodyMiddlewareDetail::CarriesBody(Req.Method) &&
        Req.ContentType().find("application/json") != std::string::npos && !JsonBodyMiddlewareDetail::IsBlank(Req.RawBody)) {
        TJson parsed = TJsonText::Parse(Req.RawBody);
        if (parsed.is_discarded()) {
            Res.Status(400).Send("Invalid JSON");
            return;
        }
        Req.JsonBody = std::move(parsed);
    }
    Next();
    if (Res.Kind == THorseResponse::TContentKind::Json && Res.JsonContent) {
        // Texts that are not valid UTF-8 are written with replacement characters rather than
        // failing the whole answer.
        Res.Body = Res.JsonContent->dump(-1, ' ', false, TJson::error_handler_t::replace);
        Res.JsonContent.reset();
        Res.SetHeader("Content-Type", "application/json; charset=UTF-8");
    }
}
