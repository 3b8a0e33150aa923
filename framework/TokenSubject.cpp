#include "framework/TokenSubject.hpp"

#include <string>

#include "framework/Base64.hpp"

namespace TokenSubjectDetail {

std::optional<TJson> Decode(std::string_view AJwt) {
    const size_t headerEnd = AJwt.find('.');
    if (headerEnd == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = AJwt.substr(headerEnd + 1);
    const TJson payload = TJsonText::Parse(TLibFunctions::DecodeBase64Url(rest.substr(0, rest.find('.'))));
    if (!payload.is_object())
        return std::nullopt;
    const auto sub = payload.find("sub");
    if (sub == payload.end() || !sub->is_string())
        return std::nullopt;
    TJson subject = TJsonText::Parse(sub->get_ref<const std::string&>());
    if (!subject.is_object())
        return std::nullopt;
    return subject;
}

}  // namespace TokenSubjectDetail

std::optional<TJson> TokenSubjectOf(std::string_view AJwt) {
    thread_local std::string lastToken;
    thread_local std::optional<TJson> lastSubject;
    if (!AJwt.empty() && AJwt == lastToken)
        return lastSubject;
    // A text that is not Base64URL raises, as the callers expect of a broken token.
    std::optional<TJson> subject = TokenSubjectDetail::Decode(AJwt);
    lastToken.assign(AJwt);
    lastSubject = subject;
    return subject;
}
