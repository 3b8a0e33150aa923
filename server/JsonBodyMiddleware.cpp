#include "server/JsonBodyMiddleware.hpp"

namespace JsonBodyMiddlewareDetail {

bool CarriesBody(const std::string& method) {
    return method == "PUT" || method == "POST" || method == "PATCH";
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace JsonBodyMiddlewareDetail

void JsonBodyMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    if (JsonBodyMiddlewareDetail::CarriesBody(Req.Method) &&
        Req.ContentType().find("application/json") != std::string::npos && !JsonBodyMiddlewareDetail::IsBlank(Req.RawBody)) {
        TJson parsed = TJson::parse(Req.RawBody, nullptr, false);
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
