#pragma once
#include <optional>
#include <string>

#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/RequestRef.hpp"

// Builds the JSON envelope of every answer of the server:
//   {"status", "message", "error", "errorOriginal", "data", "paginacao", "updateVersion"}
// (each member only when it applies, always in this order). Every method returns a new value
// for the caller, or nothing when the assembly failed; the failure is then in the log.
// The integer sentinel -987654321 of models without a value comes out as null.
class TReturnDefault {
public:
    // Answers built from texts. A non-blank error is translated into a pt-BR message and
    // written as "message", "error" and, untranslated, "errorOriginal". A data text that
    // parses as JSON is embedded as that value, any other non-blank text as a string.
    static std::optional<TJson> getReturn(bool AStatus, const std::string& data,
                                          const std::string& AError);

    // Answers that build their own JSON value. The value is taken by copy: the scalar
    // "paginacao" member that is dropped from it is dropped from the copy, the caller's value
    // stays as it was. No value (std::nullopt) gives "data": {}. When the request pages, a
    // top-level "paginacao" with numbers follows "data".
    static std::optional<TJson> getReturn(TRequestRef ARequisaoHashCode, bool AStatus,
                                          std::optional<TJson> data, const std::string& AError);

    // Answers of models and model lists. The object's own "paginacao" is replaced, when the
    // request pages, by one with texts inside "data". nullptr gives "data": {}.
    static std::optional<TJson> getReturn(TRequestRef ARequisaoHashCode, bool AStatus,
                                          const IJsonMarshal* data, const std::string& AError);

    // Normalises the answer of another service into {"status", "message"}, finding the
    // message in the usual places of such answers. AData, when given, is used instead of AJson.
    static std::optional<TJson> GetRetorno(bool AStatus, const std::string& AJson,
                                           const IJsonMarshal* AData);

    // Raw Firebird and platform error texts into the fixed pt-BR messages the users know;
    // any other text unchanged.
    static std::string TranslateError(const std::string& AError);

    // The time of the last program update, carried by every envelope as "updateVersion".
    // A time that is no time of day is ignored; 00:00:00 counts as no update.
    static void SetUpdateTime(int hours, int minutes, int seconds);
    static void ClearUpdateTime();
};
