#include "server/JsonBodyMiddleware.hpp"

#include <optional>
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

// The name of the first member (at any depth; an array's item by its array's name) whose key or
// text holds a NUL character, which no text of the API carries: the engine would keep it, and a
// filter would stop reading at it. nullopt when none.
std::optional<std::string> MemberWithNul(const TJson& AValue, const std::string& AName) {
    if (AValue.is_string())
        return AValue.get_ref<const std::string&>().find('\0') != std::string::npos
                   ? std::optional<std::string>(AName)
                   : std::nullopt;
    if (AValue.is_object()) {
        for (auto member = AValue.begin(); member != AValue.end(); ++member) {
            if (member.key().find('\0') != std::string::npos)
                return AName;
            if (auto found = MemberWithNul(member.value(), member.key()))
                return found;
        }
    } else if (AValue.is_array()) {
        for (const TJson& item : AValue)
            if (auto found = MemberWithNul(item, AName))
                return found;
    }
    return std::nullopt;
}

std::string NulRefusal(const std::string& AWhat) {
    return AWhat + " contém um caractere nulo (NUL), que não é aceito.";
}

// The refusal of a query or a JSON body that carries a NUL character; empty when none does.
std::string NulRefusalOf(const THorseRequest& Req, const TJson* ABody) {
    for (const auto& [name, value] : Req.Query)
        if (name.find('\0') != std::string::npos || value.find('\0') != std::string::npos)
            return NulRefusal("O parâmetro " + name.substr(0, name.find('\0')));
    if (ABody == nullptr)
        return {};
    if (const auto member = MemberWithNul(*ABody, ""))
        return NulRefusal(member->empty() ? std::string("O corpo da requisição")
                                          : "O campo " + member->substr(0, member->find('\0')));
    return {};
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
    // A body read as JSON without its content type is checked as the later readers see it.
    TJson unlabelled;
    if (!Req.JsonBody && LooksLikeJson(Req.RawBody))
        unlabelled = TJsonText::Parse(Req.RawBody);
    const TJson* body = Req.JsonBody ? &*Req.JsonBody
                        : unlabelled.is_discarded() || unlabelled.is_null() ? nullptr
                                                                             : &unlabelled;
    if (const std::string refusal = NulRefusalOf(Req, body); !refusal.empty())
        return RefuseBody(Res, refusal);
    Next();
    WriteJson(Res);
}
