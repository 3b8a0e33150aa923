#include <gtest/gtest.h>

#include "server/http/Horse.hpp"
#include "server/http/Router.hpp"

namespace router_tests {

THorseCallback Named(std::string name, std::string* called) {
    return [name, called](THorseRequest&, THorseResponse&) { *called = name; };
}

class RouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        router.Add("GET", "api/v1/torvane/contabil/entidade/", Named("list", &called));
        router.Add("GET", "api/v1/torvane/contabil/entidade/detalhe/", Named("detail", &called));
        router.Add("GET", "api/v1/torvane/contabil/entidade/:id", Named("one", &called));
        router.Add("DELETE", "api/v1/torvane/contabil/entidade/:codigo", Named("delete", &called));
        router.Add("GET", "/api/v1/torvane/statusprotocol/:protocolo", Named("protocol", &called));
        router.Add("GET", "/a/:x/c", Named("axc", &called));
        router.Add("GET", "/a/b/d", Named("abd", &called));
        router.Add("POST", "/checkStatus", Named("check", &called));
    }
    TRouter router;
    std::string called;
};

TEST_F(RouterTest, MatchesByPathTree) {
    using R = TRouter::TMatchResult;
    struct Case {
        const char* method;
        const char* path;
        R result;
        const char* handler;
        TValueMap params;
    };
    const Case cases[] = {
        {"GET", "/api/v1/torvane/contabil/entidade", R::Found, "list", {}},
        {"GET", "/api/v1/torvane/contabil/entidade/", R::Found, "list", {}},
        {"GET", "//api/v1/torvane/contabil//entidade/", R::Found, "list", {}},
        {"GET", "/API/V1/Torvane/Contabil/Entidade/detalhe", R::Found, "detail", {}},
        {"GET", "/api/v1/torvane/contabil/entidade/42", R::Found, "one", {{"id", "42"}}},
        {"DELETE", "/api/v1/torvane/contabil/entidade/42", R::Found, "delete", {{"codigo", "42"}}},
        // A literal wins over a parameter, but a dead end on the literal branch falls back.
        {"GET", "/a/b/c", R::Found, "axc", {{"x", "b"}}},
        {"GET", "/a/b/d", R::Found, "abd", {}},
        {"GET", "/a/Z%20z/c", R::Found, "axc", {{"x", "Z%20z"}}},
        {"HEAD", "/api/v1/torvane/statusprotocol/7", R::Found, "protocol", {{"protocolo", "7"}}},
        {"PUT", "/api/v1/torvane/contabil/entidade/42", R::MethodNotAllowed, "", {}},
        {"GET", "/checkStatus", R::MethodNotAllowed, "", {}},
        {"GET", "/a/b", R::NotFound, "", {}},
        {"GET", "/a/b/c/d", R::NotFound, "", {}},
        {"GET", "/", R::NotFound, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        auto match = router.Find(c.method, c.path);
        EXPECT_EQ(match.Result, c.result);
        called.clear();
        if (match.Callback) {
            THorseRequest req;
            THorseResponse res;
            (*match.Callback)(req, res);
        }
        EXPECT_EQ(called, c.handler);
        EXPECT_EQ(match.Params, c.params);
    }
}

TEST_F(RouterTest, SecondRegistrationOfMethodAndPathIsAnError) {
    auto noop = [](THorseRequest&, THorseResponse&) {};
    EXPECT_THROW(router.Add("GET", "/api/v1/torvane/contabil/entidade", noop), std::runtime_error);
    EXPECT_THROW(router.Add("get", "api/v1/torvane/contabil/entidade/:other", noop),
                 std::runtime_error);
    EXPECT_NO_THROW(router.Add("PUT", "api/v1/torvane/contabil/entidade/", noop));
    EXPECT_EQ(router.Routes().front(), "GET api/v1/torvane/contabil/entidade/");
    EXPECT_EQ(router.Routes().back(), "PUT api/v1/torvane/contabil/entidade/");
}

// Members act before and after the handler; their post-steps run in reverse order, and a
// member that does not call Next ends the request.
TEST(HorseChainTest, RunsMembersAroundTheHandlerAndStopsWhereAsked) {
    THorse::Clear();
    std::string trace;
    for (const char* name : {"a", "b"}) {
        THorse::Use([name, &trace](THorseRequest& Req, THorseResponse&, const TNext& Next) {
            trace += std::string(name) + ">";
            if (Req.Header("stop") == name)
                return;
            Next();
            trace += std::string("<") + name;
        });
    }
    THorse::Get("/x", [&trace](THorseRequest&, THorseResponse& Res) {
        trace += "handler";
        Res.Send("ok");
    });

    struct Case {
        const char* stop;
        const char* path;
        const char* trace;
        int status;
    };
    const Case cases[] = {
        {"", "/x", "a>b>handler<b<a", 200},
        {"b", "/x", "a>b><a", 200},
        {"", "/nothing", "a>b><b<a", 404},
    };
    for (const auto& c : cases) {
        trace.clear();
        THorseRequest req;
        req.Method = "GET";
        req.PathInfo = c.path;
        if (*c.stop)
            req.SetHeader("stop", c.stop);
        THorseResponse res;
        THorse::Execute(req, res);
        EXPECT_EQ(trace, c.trace);
        EXPECT_EQ(res.StatusCode, c.status);
    }
    THorse::Clear();
}

// A route's callbacks run in order before its handler, once each, and only for the route
// added right after them.
TEST(HorseChainTest, RouteCallbacksRunBeforeTheirRouteOnly) {
    THorse::Clear();
    std::string trace;
    for (const char* name : {"c1", "c2"})
        THorse::AddCallback([name, &trace](THorseRequest&, THorseResponse&, const TNext& Next) {
            trace += std::string(name) + ">";
            Next();
        });
    THorse::Post("/guarded", [&trace](THorseRequest&, THorseResponse& Res) {
        trace += "guarded";
        Res.Status(201).Send("g");
    });
    THorse::Get("/guarded", [&trace](THorseRequest&, THorseResponse&) { trace += "open"; });
    for (const auto& [method, expected] :
         {std::pair{"POST", "c1>c2>guarded"}, std::pair{"GET", "open"}}) {
        trace.clear();
        THorseRequest req;
        req.Method = method;
        req.PathInfo = "/guarded";
        THorseResponse res;
        THorse::Execute(req, res);
        EXPECT_EQ(trace, expected) << method;
    }
    THorse::Clear();
}

}  // namespace
