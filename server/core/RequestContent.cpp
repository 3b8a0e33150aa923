#include "server/core/RequestContent.hpp"

#include "framework/Ascii.hpp"
#include "framework/Json.hpp"
#include "server/http/HorseRequest.hpp"

namespace requestContentDetail {

// Two names that lower-case alike keep the value copied last, as the snapshot promises.
template <typename TSource>
void CopyLowerCased(const TSource& ASource, TRequestValue& ATarget) {
    ATarget.clear();
    for (const auto& [name, value] : ASource) ATarget[TAscii::Lower(name)] = value;
}

// JSON bodies are stored without their layout blanks so that jobs and logs see one form;
// anything else is kept exactly as it came.
std::string SnapshotBody(const std::string& ARawBody) {
    TJson parsed = TJsonText::Parse(ARawBody);
    if (parsed.is_discarded())
        return ARawBody;
    try {
        return parsed.dump();
    } catch (const std::exception&) {
        return ARawBody;
    }
}

}  // namespace requestContentDetail

std::string TRequestValue::Value(const std::string& name) const {
    auto it = find(name);
    return it == end() ? std::string() : it->second;
}

TRequestContent::TRequestContent(THorseRequest* AReq, bool AFreeHashCode)
    : FreeHashCode(AFreeHashCode) {
    if (AReq == nullptr)
        return;

    RequestReference = AReq;
    PathInfo = AReq->PathInfo;
    body = requestContentDetail::SnapshotBody(AReq->RawBody);
    requestContentDetail::CopyLowerCased(AReq->Headers, header);
    requestContentDetail::CopyLowerCased(AReq->Query, query);
    requestContentDetail::CopyLowerCased(AReq->Params, params);
}

std::string TRequestContent::ToJsonString(const TRequestValue& AValue) {
    if (AValue.empty())
        return {};
    TJson object = TJson::object();
    for (const auto& [name, value] : AValue) object[name] = value;
    // Header values are raw bytes; a byte that is not UTF-8 becomes U+FFFD rather than
    // making the whole text fail.
    return object.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

void TRequestContent::StoreHeader(const std::string& AName, const std::string& AValue) {
    header[AName] = AValue;
    // Values computed in a job also reach the live request while it is still answering.
    if (RequestReference != nullptr)
        RequestReference->SetHeader(AName, AValue);
}
