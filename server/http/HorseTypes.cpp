/*
 * Implements the look-ups and state changes of the request and response objects. Look-ups return
 * an empty text for a missing name, so callers that must tell absent from empty need HasHeader.
 * Each Send variant sets the kind, body and JSON value together, so a later call leaves no content
 * from an earlier one.
 */
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

bool TCaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    // "Content-Type" and "content-type" are each not less than the other, so the map treats them
    // as one key. Comparing as unsigned keeps the order of non-ASCII bytes independent of the
    // platform's char sign.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(TAscii::LowerChar(x)) <
               static_cast<unsigned char>(TAscii::LowerChar(y));
    });
}

static std::string FindOrEmpty(const TValueMap& map, std::string_view name) {
    // TValueMap has no transparent comparator, so the look-up needs a real std::string.
    auto it = map.find(std::string(name));
    return it == map.end() ? std::string() : it->second;
}

std::string THorseRequest::Header(std::string_view name) const {
    auto it = Headers.find(name);
    return it == Headers.end() ? std::string() : it->second;
}

bool THorseRequest::HasHeader(std::string_view name) const {
    return Headers.find(name) != Headers.end();
}

void THorseRequest::SetHeader(const std::string& name, const std::string& value) {
    Headers[name] = value;
    // The kept context may depend on the old header; dropping it makes the next read compute it
    // again. Writing to Headers directly skips this.
    FContext.reset();
}

void THorseRequest::SetIdentity(TRequestIdentity AIdentity) {
    // TokenVerified must be set first. This std::logic_error is not an invalid_argument, so if it
    // escapes the handler it is answered as unexpected, with 500.
    if (!TokenVerified)
        throw std::logic_error("A identidade da requisição exige um token verificado.");
    FIdentity = std::move(AIdentity);
}

std::string THorseRequest::QueryValue(std::string_view name) const {
    return FindOrEmpty(Query, name);
}

std::string THorseRequest::Param(std::string_view name) const {
    return FindOrEmpty(Params, name);
}

THorseResponse& THorseResponse::Send(const std::string& text) {
    Kind = TContentKind::Text;
    Body = text;
    JsonContent.reset();
    if (!HasHeader("Content-Type"))
        SetHeader("Content-Type", "text/plain; charset=UTF-8");
    return *this;
}

// Sets no content type: the value is still unwritten, and whoever turns it into text adds one.
THorseResponse& THorseResponse::Send(TJson value) {
    Kind = TContentKind::Json;
    Body.clear();
    JsonContent = std::move(value);
    return *this;
}

THorseResponse& THorseResponse::Send(std::optional<TJson> value) {
    if (value)
        return Send(std::move(*value));
    // Only the content is emptied; the status code and headers set earlier remain.
    Kind = TContentKind::None;
    Body.clear();
    JsonContent.reset();
    return *this;
}

THorseResponse& THorseResponse::SendStream(std::string bytes) {
    Kind = TContentKind::Stream;
    Body = std::move(bytes);
    JsonContent.reset();
    return *this;
}

std::string THorseResponse::Header(std::string_view name) const {
    auto it = Headers.find(name);
    return it == Headers.end() ? std::string() : it->second;
}

TSpooledFile::~TSpooledFile() {
    ::unlink(FPath.c_str());  // gone already when the file was moved into place
}
