#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Logs.hpp"
#include "server/core/ResourceHandler.hpp"

// The book posting of a document whose save already committed, and the answer that carries the
// book-generation request.
namespace TDocumentFlow {

// The book posting of a document its save already committed, in a transaction of its own: a
// failure is logged under ATag (AWhat in front of its text) and gives no request, so that a
// retry never saves the document twice. APost gives the book-generation request.
inline std::string PostCommitted(IConnection& AConnection, const std::string& ATag,
                                 const std::string& AWhat,
                                 const std::function<std::string()>& APost) {
    std::string request;
    try {
        TResourceHandler::InTransaction(AConnection, [&] { request = APost(); });
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{ATag, AWhat + e.what()}, true);
        request.clear();
    }
    return request;
}

// AAnswer with the book-generation request ARequest as "processoContabilizacao"; exercises
// without books give no request and the member is left out.
inline TJson WithBook(TJson AAnswer, const std::string& ARequest) {
    if (!TAscii::Trim(ARequest).empty())
        AAnswer["processoContabilizacao"] = TJsonText::Parse(ARequest);
    return AAnswer;
}

}  // namespace TDocumentFlow
