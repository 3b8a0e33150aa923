// The server's reserve of disk space: while the disk holds less free space than MinFreeDiskMB,
// every request that would write is answered 503 in pt-BR before it reaches the database, and
// reads go on (the POSTs that only read among them). Here the reserve is set far above any disk's free space.
#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Session.hpp"

namespace disk_space_reserve_tests {

const char* const kRefusal =
    "Espaço em disco insuficiente no servidor; libere espaço e tente novamente.";

size_t Occurrences(const std::string& AText, const std::string& APart) {
    size_t count = 0;
    for (size_t at = AText.find(APart); at != std::string::npos; at = AText.find(APart, at + 1))
        ++count;
    return count;
}

TEST(DiskSpaceReserveTest, UnderTheReserveWritesAre503AndReadsAnswer) {
    testing_support::TSession session("MinFreeDiskMB=100000000\nShowLogs=1\n");
    httplib::Client client = session.Client();
    const std::string table = "/api/v2/torvane/contabil/ti_modalidade_licitacao";
    const std::string row =
        nlohmann::json{{"mlicCodigo", 84}, {"mlicDescricao", "Leilão"}, {"versaoEstado", "MS"}}
            .dump();
    const std::string print = nlohmann::json{{"tagRelatorio", 97}}.dump();
    struct TCase {
        const char* What;
        std::function<httplib::Result()> Send;
        bool Refused;  // 503 with kRefusal; else answered by its route (below 500)
    };
    const TCase cases[] = {
        {"gravação (POST)", [&] { return client.Post(table, row, "application/json"); }, true},
        {"alteração (PUT)", [&] { return client.Put(table + "/84", row, "application/json"); },
         true},
        {"exclusão (DELETE)", [&] { return client.Delete(table + "/84"); }, true},
        {"impressão", [&] {
             return client.Post("/api/v1/torvane/contabil/print/", print, "application/json");
         }, true},
        {"protocolo aberto por GET",
         [&] { return client.Get("/api/v1/torvane/statusprotocol/start"); }, true},
        {"leitura da tabela", [&] { return client.Get(table); }, false},
        {"estado do servidor", [&] { return client.Get("/checkStatus"); }, false},
        {"versão do cliente (POST que só lê)", [&] {
             return client.Post("/api/v1/torvane/checkVersion", R"({"versao":"1.0.0.0"})",
                                "application/json");
         }, false},
        {"login do usuário (POST que só lê)", [&] {
             return client.Post("/api/v1/torvane/contabil/user/login",
                                R"({"userName":"ADMIN","userPwshash":"x"})", "application/json");
         }, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const auto answer = c.Send();
        ASSERT_TRUE(answer) << session.Server().Console();
        const auto body = nlohmann::json::parse(answer->body, nullptr, false);
        if (c.Refused) {
            EXPECT_EQ(answer->status, 503) << answer->body;
            EXPECT_EQ(body.value("message", ""), kRefusal) << answer->body;
        } else {
            EXPECT_LT(answer->status, 500) << answer->body;
            EXPECT_EQ(answer->body.find(kRefusal), std::string::npos) << answer->body;
        }
    }
    // Nothing reached the database.
    EXPECT_EQ(session.Database()
                  ->GetValueFromSql("SELECT COUNT(*) QTD FROM TI_MODALIDADE_LICITACAO "
                                    "WHERE MLIC_CODIGO = 84")
                  .at("QTD")
                  .AsInteger(),
              0);
    EXPECT_EQ(session.Database()
                  ->GetValueFromSql("SELECT COUNT(*) QTD FROM TBL_PROTOCOLO_REQUISICOES")
                  .at("QTD")
                  .AsInteger(),
              0);
    // The switch is logged once, not once a request.
    EXPECT_EQ(Occurrences(session.Server().Console(), "Espaço em disco abaixo da reserva"), 1u)
        << session.Server().Console();
}

}  // namespace disk_space_reserve_tests
