#include "server/http/Router.hpp"
#include "framework/Ascii.hpp"

#include <cctype>
#include <stdexcept>

namespace {

bool IsParam(const std::string& segment) {
    return segment.size() > 1 && segment[0] == ':';
}

}  // namespace

std::vector<std::string> SplitPath(const std::string& APath) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= APath.size()) {
        size_t end = APath.find('/', start);
        if (end == std::string::npos)
            end = APath.size();
        if (end > start)
            segments.push_back(APath.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

void TRouter::Add(const std::string& AMethod, const std::string& APath, THorseCallback ACallback) {
    TNode* node = &FRoot;
    TEndpoint endpoint{std::move(ACallback), {}};
    for (const auto& segment : SplitPath(APath)) {
        if (IsParam(segment)) {
            if (!node->Param)
                node->Param = std::make_unique<TNode>();
            endpoint.ParamNames.push_back(segment.substr(1));
            node = node->Param.get();
        } else {
            auto& child = node->Literals[TAscii::Lower(segment)];
            if (!child)
                child = std::make_unique<TNode>();
            node = child.get();
        }
    }
    std::string method = AMethod;
    for (auto& c : method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (node->Methods.count(method) != 0)
        throw std::runtime_error("Rota registrada duas vezes: " + method + " " + APath);
    node->Methods.emplace(method, std::move(endpoint));
    FRoutes.push_back(method + " " + APath);
}

const TRouter::TNode* TRouter::Walk(const TNode& node, const std::vector<std::string>& segments,
                                    size_t index, const std::string& method,
                                    std::vector<std::string>& values,
                                    const TNode*& anyMethodNode) const {
    if (index == segments.size()) {
        if (node.Methods.empty())
            return nullptr;
        if (node.Methods.count(method) != 0)
            return &node;
        if (anyMethodNode == nullptr)
            anyMethodNode = &node;
        return nullptr;
    }
    auto literal = node.Literals.find(TAscii::Lower(segments[index]));
    if (literal != node.Literals.end()) {
        if (auto* found =
                Walk(*literal->second, segments, index + 1, method, values, anyMethodNode))
            return found;
    }
    if (node.Param) {
        values.push_back(segments[index]);
        if (auto* found = Walk(*node.Param, segments, index + 1, method, values, anyMethodNode))
            return found;
        values.pop_back();
    }
    return nullptr;
}

TRouter::TMatch TRouter::Find(const std::string& AMethod, const std::string& APath) const {
    TMatch match;
    const auto segments = SplitPath(APath);
    std::vector<std::string> values;
    const TNode* anyMethodNode = nullptr;
    const TNode* node = Walk(FRoot, segments, 0, AMethod, values, anyMethodNode);
    std::string method = AMethod;
    if (node == nullptr && AMethod == "HEAD") {
        values.clear();
        node = Walk(FRoot, segments, 0, "GET", values, anyMethodNode);
        method = "GET";
    }
    if (node == nullptr) {
        match.Result = anyMethodNode ? TMatchResult::MethodNotAllowed : TMatchResult::NotFound;
        return match;
    }
    const TEndpoint& endpoint = node->Methods.at(method);
    for (size_t i = 0; i < endpoint.ParamNames.size() && i < values.size(); ++i)
        match.Params[endpoint.ParamNames[i]] = values[i];
    match.Result = TMatchResult::Found;
    match.Callback = &endpoint.Callback;
    return match;
}

void TRouter::Clear() {
    FRoot = TNode();
    FRoutes.clear();
}
