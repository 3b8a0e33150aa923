#include "server/KvServerCustomGet.hpp"

#include <cctype>
#include <exception>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Logs.hpp"
#include "server/AuditTrail.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace KvServerCustomGetDetail {

bool IsSuccess(int AStatus) {
    return AStatus == 200 || AStatus == 201;
}

bool IsIndex(const std::string& AText) {
    if (AText.empty())
        return false;
    for (char c : AText)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

const TJson* Member(const TJson* AValue, const std::string& AName) {
    if (AValue == nullptr || !AValue->is_object() || AName.empty())
        return nullptr;
    const auto it = AValue->find(AName);
    return it == AValue->end() ? nullptr : &*it;
}

// The paths of the selection parameters, in the query's order; none when selection is off
// (it is on only with a parameter named exactly "[r0]" or "[r1]").
std::vector<std::string> SelectionPaths(const THorseRequest& Req) {
    std::vector<std::string> paths;
    if (Req.Query.count("[r0]") == 0 && Req.Query.count("[r1]") == 0)
        return paths;
    for (const auto& [name, value] : Req.Query)
        if (TAscii::Upper(name).starts_with("[R"))
            paths.push_back(value);
    return paths;
}

// The answer's JSON content: still a value inside the JSON body member, which writes it after
// this member; already a text when a member nearer the handler wrote it.
void SelectFromAnswer(const THorseRequest& Req, THorseResponse& Res) {
    const std::vector<std::string> paths = SelectionPaths(Req);
    if (paths.empty() || Res.Kind != THorseResponse::TContentKind::Json)
        return;
    if (Res.JsonContent) {
        KvServerCustomGet::SelectColumns(*Res.JsonContent, paths);
        return;
    }
    TJson answer = TJson::parse(Res.Body, nullptr, false);
    if (!answer.is_discarded() && KvServerCustomGet::SelectColumns(answer, paths))
        Res.Body = answer.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

// The remote-SQL query of the execute route reads, it writes nothing worth an audit.
bool IsRemoteQuery(const THorseRequest& Req) {
    return TAscii::Lower(Req.PathInfo).find("/torvane/execute") != std::string::npos &&
           TAscii::EqualsNoCase(Req.Header("type"), "edtopen");
}

bool IsAudited(const THorseRequest& Req, int AStatus) {
    return (Req.Method == "PUT" || Req.Method == "POST" || Req.Method == "DELETE") &&
           IsSuccess(AStatus) && !Req.HasHeader("fromNode") && !IsRemoteQuery(Req);
}

TJson ResponseOf(const THorseResponse& Res) {
    if (Res.JsonContent)
        return *Res.JsonContent;
    if (Res.Kind == THorseResponse::TContentKind::Stream)
        return "";
    TJson parsed = TJson::parse(Res.Body, nullptr, false);
    return parsed.is_discarded() ? TJson(Res.Body) : parsed;
}

// Everything the record needs, taken now: the worker runs after the request is gone.
TAuditRequest Collect(const THorseRequest& Req, const THorseResponse& Res) {
    TAuditRequest audit;
    audit.Method = Req.Method;
    audit.Path = Req.PathInfo;
    audit.Status = Res.StatusCode;
    audit.Response = ResponseOf(Res);
    audit.ClientIP = TLibFunctions::ClientIP(Req);
    audit.Multipart = TLibFunctions::isMultiPartForm(Req);
    if (audit.Multipart) {
        for (const TMultipartPart& part : Req.Parts) {
            if (part.FileName.empty()) {
                audit.MultipartContent = part.Content;
                break;
            }
        }
    } else {
        audit.Body = Req.RawBody;
    }
    audit.Params.assign(Req.Params.begin(), Req.Params.end());
    audit.Query.assign(Req.Query.begin(), Req.Query.end());
    for (const auto& [name, value] : Req.Headers)
        if (!TAscii::EqualsNoCase(name, "Authorization"))
            audit.Headers.emplace_back(name, value);
    TKvDadosCompetencia context = ContextOf(Req);
    audit.Entidade = context.entidade;
    audit.IdUsuario = context.idusuario;
    audit.User = context.user;
    audit.Token = context.token;
    return audit;
}

}  // namespace KvServerCustomGetDetail

const TJson* KvServerCustomGet::FindPath(const TJson& AElement, const std::string& APath) {
    using namespace KvServerCustomGetDetail;
    if (APath.empty())
        return nullptr;
    const TJson* current = &AElement;
    size_t at = 0;
    while (at < APath.size() && current != nullptr) {
        if (APath[at] == '[') {
            const size_t end = APath.find(']', at);
            if (end == std::string::npos)
                return nullptr;
            const std::string inner = APath.substr(at + 1, end - at - 1);
            at = end + 1;
            if (inner.size() >= 2 && (inner.front() == '\'' || inner.front() == '"') &&
                inner.back() == inner.front()) {
                current = Member(current, inner.substr(1, inner.size() - 2));
            } else if (IsIndex(inner) && current->is_array()) {
                const size_t index = std::stoul(inner);
                current = index < current->size() ? &(*current)[index] : nullptr;
            } else {
                return nullptr;
            }
            if (at < APath.size() && APath[at] == '.') {
                ++at;
                if (at == APath.size())
                    return nullptr;
            }
            continue;
        }
        const size_t end = APath.find_first_of(".[", at);
        const std::string name = APath.substr(at, end == std::string::npos ? end : end - at);
        current = Member(current, name);
        at = end == std::string::npos ? APath.size() : end;
        if (at < APath.size() && APath[at] == '.') {
            ++at;
            if (at == APath.size())
                return nullptr;
        }
    }
    return current;
}

bool KvServerCustomGet::SelectColumns(TJson& AAnswer, const std::vector<std::string>& APaths) {
    if (!AAnswer.is_object())
        return false;
    const auto data = AAnswer.find("data");
    if (data == AAnswer.end() || !data->is_object() || data->empty() ||
        !data->begin()->is_array())
        return false;
    const std::string listName = data->begin().key();
    TJson list = TJson::array();
    for (const TJson& element : *data->begin()) {
        TJson selected = TJson::object();
        for (const std::string& path : APaths)
            if (const TJson* value = FindPath(element, path))
                selected[path] = *value;
        list.push_back(std::move(selected));
    }
    TJson newData = TJson::object();
    newData[listName] = std::move(list);
    const auto paging = data->find("paginacao");
    if (paging != data->end() && paging->is_object())
        newData["paginacao"] = *paging;
    TJson answer = AAnswer;
    answer.erase("data");
    answer["data"] = std::move(newData);
    AAnswer = std::move(answer);
    return true;
}

void kvServerCustomGet(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    using namespace KvServerCustomGetDetail;
    Next();
    const int status = Res.StatusCode;
    if (Req.Method == "GET") {
        if (!IsSuccess(status))
            return;
        try {
            SelectFromAnswer(Req, Res);
        } catch (const std::exception& e) {
            // The answer stays whole: a selection that fails is no reason to lose the list.
            TLibFunctions::PrintLogs(Tlogs{"[kvServerCustomGet.Select]", e.what(), Req.PathInfo},
                                     true);
        }
        return;
    }
    if (!IsAudited(Req, status))
        return;
    try {
        TAuditTrail::Enqueue(Collect(Req, Res));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[kvServerCustomGet.Audit]", e.what(), Req.PathInfo},
                                 true);
    }
}
