#pragma once

#include <string>

#include "framework/Ascii.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"

// The answer of a save that carries the book-generation request.
namespace TDocumentFlow {

// AAnswer with the book-generation request ARequest as "processoContabilizacao"; exercises
// without books give no request and the member is left out.
inline TJson WithBook(TJson AAnswer, const std::string& ARequest) {
    if (!TAscii::Trim(ARequest).empty())
        AAnswer["processoContabilizacao"] = TJsonText::Parse(ARequest);
    return AAnswer;
}

}  // namespace TDocumentFlow
