#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

using THorseCallback = std::function<void(THorseRequest&, THorseResponse&)>;

// The routes of the server as a tree of path segments. A segment is a literal (compared without
// regard to letter case) or a ":name" parameter; empty segments are ignored, so "entidade/" and
// "/entidade" are one route. A look-up walks one branch per segment, literal before parameter,
// so its cost does not grow with the number of routes.
class TRouter {
public:
    enum class TMatchResult { Found, NotFound, MethodNotAllowed };

    struct TMatch {
        TMatchResult Result = TMatchResult::NotFound;
        const THorseCallback* Callback = nullptr;
        TValueMap Params;
    };

    // Adds a route. A second route with the same method and the same path (parameter names
    // aside) is an error: it would silently shadow the first.
    void Add(const std::string& AMethod, const std::string& APath, THorseCallback ACallback);
    TMatch Find(const std::string& AMethod, const std::string& APath) const;

    // "METHOD path" of every route, in the order of registration.
    const std::vector<std::string>& Routes() const { return FRoutes; }
    void Clear();

private:
    struct TEndpoint {
        THorseCallback Callback;
        std::vector<std::string> ParamNames;  // names of the ":" segments, in path order
    };
    struct TNode {
        std::map<std::string, std::unique_ptr<TNode>> Literals;  // keys lower-cased
        std::unique_ptr<TNode> Param;
        std::map<std::string, TEndpoint> Methods;
    };

    const TNode* Walk(const TNode& node, const std::vector<std::string>& segments, size_t index,
                      const std::string& method, std::vector<std::string>& values,
                      const TNode*& anyMethodNode) const;

    TNode FRoot;
    std::vector<std::string> FRoutes;
};

// Splits a path into its non-empty segments.
std::vector<std::string> SplitPath(const std::string& APath);
