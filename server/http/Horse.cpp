/*
 * Keeps one process-wide application object and runs requests through it. Registration calls fill
 * that object, and Execute starts RunFrom at index 0, which nests the global middlewares by
 * recursion until Dispatch looks up the route. AddRoute folds a route's guard and pending
 * callbacks into a single stored handler, so the router needs to know nothing about them. The
 * state has no lock, so registration must be finished before requests run on several threads.
 */
#include "server/http/Horse.hpp"

namespace {

struct TApplication {
    std::vector<THorseMiddleware> Middlewares;
    TRouter Router;
    THorse::TNoRouteHandler NoRoute;
    std::vector<THorseMiddleware> PendingCallbacks;  // for the next route added
    THorse::TRouteGuardFactory RouteGuard;
};

// Built on the first call, so registration works even from another file's static initialisers.
TApplication& App() {
    static TApplication app;
    return app;
}

void DefaultNoRoute(THorseRequest&, THorseResponse& Res, bool methodExists) {
    if (methodExists)
        Res.Status(405).Send("Method Not Allowed");
    else
        Res.Status(404).Send("Not Found");
}

// Runs as the innermost step of the global chain, so middlewares also wrap the 404 and 405
// answers.
void Dispatch(THorseRequest& Req, THorseResponse& Res) {
    auto match = App().Router.Find(Req.Method, Req.PathInfo);
    if (match.Result != TRouter::TMatchResult::Found) {
        // The conditional yields a temporary std::function, which this reference keeps alive until
        // the block ends.
        const auto& noRoute = App().NoRoute ? App().NoRoute : DefaultNoRoute;
        noRoute(Req, Res, match.Result == TRouter::TMatchResult::MethodNotAllowed);
        return;
    }
    // The handler reads its route parameters from the request, so they must be in place before it
    // is called.
    Req.Params = std::move(match.Params);
    (*match.Callback)(Req, Res);
}

// With two middlewares, index 0 gets a Next that runs index 1, whose Next reaches index 2, equal
// to the size, and dispatches.
void RunFrom(size_t index, THorseRequest& Req, THorseResponse& Res) {
    const auto& chain = App().Middlewares;
    if (index == chain.size()) {
        Dispatch(Req, Res);
        return;
    }
    // Next holds references to the request and response, so a middleware must call it before
    // returning and not keep it for later.
    chain[index](Req, Res, [index, &Req, &Res] { RunFrom(index + 1, Req, Res); });
}

// A route's own callbacks from AIndex on, then its handler.
void RunCallbacks(const std::vector<THorseMiddleware>& ACallbacks, size_t AIndex,
                  const THorseCallback& AHandler, THorseRequest& Req, THorseResponse& Res) {
    if (AIndex == ACallbacks.size())
        return AHandler(Req, Res);
    ACallbacks[AIndex](Req, Res, [&, AIndex] { RunCallbacks(ACallbacks, AIndex + 1, AHandler, Req, Res); });
}

}  // namespace

void THorse::Use(THorseMiddleware AMiddleware) {
    App().Middlewares.push_back(std::move(AMiddleware));
}

void THorse::Get(const std::string& APath, THorseCallback ACallback) {
    AddRoute("GET", APath, std::move(ACallback));
}
void THorse::Get(const std::string& APath, THorseMiddleware ARouteMiddleware,
                 THorseCallback ACallback) {
    // The middleware becomes part of the handler given to AddRoute, so it runs after the route
    // guard and any callbacks added through AddCallback.
    AddRoute("GET", APath,
             [middleware = std::move(ARouteMiddleware), callback = std::move(ACallback)](
                 THorseRequest& Req, THorseResponse& Res) {
                 middleware(Req, Res, [&] { callback(Req, Res); });
             });
}
void THorse::Post(const std::string& APath, THorseCallback ACallback) {
    AddRoute("POST", APath, std::move(ACallback));
}
void THorse::Post(const std::string& APath, THorseMiddleware ARouteMiddleware,
                  THorseCallback ACallback) {
    AddRoute("POST", APath,
             [middleware = std::move(ARouteMiddleware), callback = std::move(ACallback)](
                 THorseRequest& Req, THorseResponse& Res) {
                 middleware(Req, Res, [&] { callback(Req, Res); });
             });
}
void THorse::Put(const std::string& APath, THorseCallback ACallback) {
    AddRoute("PUT", APath, std::move(ACallback));
}
void THorse::Patch(const std::string& APath, THorseCallback ACallback) {
    AddRoute("PATCH", APath, std::move(ACallback));
}
void THorse::Delete(const std::string& APath, THorseCallback ACallback) {
    AddRoute("DELETE", APath, std::move(ACallback));
}

void THorse::AddCallback(THorseMiddleware ACallback) {
    App().PendingCallbacks.push_back(std::move(ACallback));
}

void THorse::AddRoute(const std::string& AMethod, const std::string& APath,
                      THorseCallback ACallback) {
    // Taking the pending list here ties it to this route; the next route starts with an empty one.
    std::vector<THorseMiddleware> callbacks = std::move(App().PendingCallbacks);
    App().PendingCallbacks.clear();
    // The guard goes to the front: with pending callbacks A and B the order is guard, A, B,
    // handler. An empty guard adds nothing.
    if (App().RouteGuard)
        if (THorseMiddleware guard = App().RouteGuard(AMethod, APath))
            callbacks.insert(callbacks.begin(), std::move(guard));
    if (callbacks.empty())
        return App().Router.Add(AMethod, APath, std::move(ACallback));
    // The closure owns its callbacks and handler, so the references RunCallbacks passes along stay
    // valid throughout the call.
    App().Router.Add(AMethod, APath,
                     [callbacks = std::move(callbacks), handler = std::move(ACallback)](
                         THorseRequest& Req, THorseResponse& Res) {
                         RunCallbacks(callbacks, 0, handler, Req, Res);
                     });
}

// AddRoute consults the factory at registration, so routes added earlier stay without this guard.
void THorse::SetRouteGuard(TRouteGuardFactory AFactory) {
    App().RouteGuard = std::move(AFactory);
}

// An empty handler brings back DefaultNoRoute.
void THorse::SetNoRouteHandler(TNoRouteHandler AHandler) {
    App().NoRoute = std::move(AHandler);
}

void THorse::Execute(THorseRequest& Req, THorseResponse& Res) {
    RunFrom(0, Req, Res);
}

const TRouter& THorse::Router() {
    return App().Router;
}

size_t THorse::MiddlewareCount() {
    return App().Middlewares.size();
}

void THorse::Clear() {
    App().Middlewares.clear();
    App().Router.Clear();
    App().PendingCallbacks.clear();
    App().NoRoute = nullptr;
    App().RouteGuard = nullptr;
}
