#pragma once
#include <functional>
#include <string>
#include <vector>

#include "server/http/Router.hpp"

// Calls the rest of the chain; a member that does not call it ends the request there.
using TNext = std::function<void()>;
using THorseMiddleware = std::function<void(THorseRequest&, THorseResponse&, const TNext&)>;

// The process's HTTP application: the global middleware chain and the route tree. Middlewares
// run for every request, in the order they were added, around the route's handler: work done
// before calling Next happens on the way in, work done after it on the way out, so post-steps
// run in the reverse order. Routes and middlewares are added during start-up, before the
// server listens; afterwards the application is only read.
class THorse {
public:
    static void Use(THorseMiddleware AMiddleware);

    static void Get(const std::string& APath, THorseCallback ACallback);
    static void Post(const std::string& APath, THorseCallback ACallback);
    static void Put(const std::string& APath, THorseCallback ACallback);
    static void Patch(const std::string& APath, THorseCallback ACallback);
    static void Delete(const std::string& APath, THorseCallback ACallback);
    static void AddRoute(const std::string& AMethod, const std::string& APath,
                         THorseCallback ACallback);
    // A callback for the next route added, and that route only: a route runs its callbacks in
    // the order they were added, each given Next, which goes on with the next one and last
    // with the route's handler.
    static void AddCallback(THorseMiddleware ACallback);
    // The guard an upper layer puts in front of each route as it is added, before the route's
    // own callbacks: the factory gives it for a method and a path (nothing for none). Kept
    // until Clear.
    using TRouteGuardFactory =
        std::function<THorseMiddleware(const std::string& AMethod, const std::string& APath)>;
    static void SetRouteGuard(TRouteGuardFactory AFactory);
    // A route with a middleware of its own, run before its handler (after the global chain).
    static void Get(const std::string& APath, THorseMiddleware ARouteMiddleware,
                    THorseCallback ACallback);
    static void Post(const std::string& APath, THorseMiddleware ARouteMiddleware,
                     THorseCallback ACallback);

    // The answer for a path without a route (404) or a route without the method (405).
    using TNoRouteHandler = std::function<void(THorseRequest&, THorseResponse&, bool methodExists)>;
    static void SetNoRouteHandler(TNoRouteHandler AHandler);

    // Runs one request through the chain and the route.
    static void Execute(THorseRequest& Req, THorseResponse& Res);

    static const TRouter& Router();
    static size_t MiddlewareCount();
    // Forgets every middleware and route (stop of the server, tests).
    static void Clear();
};
