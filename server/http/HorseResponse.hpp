#pragma once
#include <optional>
#include <string>

#include "server/http/HorseRequest.hpp"

// What a handler hands back. The content is one of: nothing, a text, a JSON value or a byte
// stream; the JSON body member writes a JSON value as text after the handler, and the
// transport sends the bytes.
class THorseResponse {
public:
    enum class TContentKind { None, Text, Json, Stream };

    int StatusCode = 200;
    THeaderMap Headers;
    TContentKind Kind = TContentKind::None;
    std::string Body;                  // the bytes of a text or stream, or the written JSON
    std::optional<TJson> JsonContent;  // the value while Kind is Json and not yet written

    THorseResponse& Status(int code) {
        StatusCode = code;
        return *this;
    }
    // A text answer ("text/plain; charset=UTF-8" unless a content type is already set).
    THorseResponse& Send(const std::string& text);
    THorseResponse& Send(const char* text) { return Send(std::string(text)); }
    // A JSON answer.
    THorseResponse& Send(TJson value);
    // An envelope that could not be assembled gives an empty answer.
    THorseResponse& Send(std::optional<TJson> value);
    // A byte stream, sent as "application/octet-stream" unless a content type is set.
    THorseResponse& SendStream(std::string bytes);

    void SetHeader(const std::string& name, const std::string& value) { Headers[name] = value; }
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const { return Headers.find(name) != Headers.end(); }
};
