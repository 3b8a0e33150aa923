// The request's time limit: a request whose handler runs past it is answered 503 in pt-BR at the
// limit and its connection closed, while the server goes on answering the others.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "Session.hpp"

namespace request_time_limit_tests {

using namespace std::chrono_literals;

// A save that waits for a row another transaction holds (a row lock waits up to 10 s) runs past
// a limit of 2 s: its client has the answer of the limit at 2 s, not the save's at 10. Once
// the row is let go the same save succeeds.
TEST(RequestTimeLimitTest, ARequestPastItsLimitIsAnswered503AndTheServerGoesOn) {
    testing_support::TSession session("RequestTimeLimitSeconds=2\n");
    const std::string route = "/api/v2/torvane/contabil/ti_modalidade_licitacao";
    const auto save = [&](const std::string& ADescription) {
        httplib::Client client = session.Client();
        client.set_read_timeout(30, 0);
        const nlohmann::json row = {
            {"mlicCodigo", 83}, {"mlicDescricao", ADescription}, {"versaoEstado", "MS"}};
        return client.Post(route, row.dump(), "application/json");
    };
    const auto first = save("Concorrência");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200) << first->body;

    auto holder = session.Database();
    ASSERT_TRUE(holder->Starttransaction());
    holder->ExecuteSql("UPDATE TI_MODALIDADE_LICITACAO SET MLIC_DESCRICAO = 'retida' "
                       "WHERE MLIC_CODIGO = 83");
    const auto started = std::chrono::steady_clock::now();
    const auto held = save("Concorrência eletrônica");
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(held) << session.Server().Console();
    EXPECT_EQ(held->status, 503) << held->body;
    const auto body = nlohmann::json::parse(held->body, nullptr, false);
    EXPECT_EQ(body.value("message", ""),
              "O servidor não concluiu a requisição em 2 s. Tente novamente em instantes.")
        << held->body;
    EXPECT_GE(took, 2s);
    EXPECT_LT(took, 8s) << "the limit answers, not the end of the save's wait";
    EXPECT_EQ(held->get_header_value("Connection"), "close");

    // Meanwhile the server answers the others.
    httplib::Client other = session.Client();
    const auto alive = other.Get("/checkStatus");
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->status, 200);

    ASSERT_TRUE(holder->RollBackTransaction());
    holder.reset();
    const auto again = save("Concorrência eletrônica");
    ASSERT_TRUE(again) << httplib::to_string(again.error()) << "\n" << session.Server().Console();
    EXPECT_EQ(again->status, 200) << again->body;
}

}  // namespace request_time_limit_tests
