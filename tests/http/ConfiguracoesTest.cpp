/*
 * Drives the settings endpoint over HTTP, with the entity of the request carried in a header, and
 * looks behind it through the session's database. Send makes the request and parses the answer;
 * ReadSettings and Saved build on it and check the shape of a successful answer. The rows persist
 * between requests, so the tests work on different entities: 1 and 2 for saving, 3 for the hidden
 * fields, 4 for refused bodies and 5 for an entity without a row.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace configuracoes_tests {

using TJson = nlohmann::ordered_json;

const std::string kPath = "/api/v1/torvane/contabil/configuracoes/";
const char* const kSaveFailure = "Não foi possível salvar as Configurações";

class ConfiguracoesTest : public testing_support::TSessionSuite {
protected:
    // A request in the context of AEntity.
    static TAnswer Send(const std::string& AMethod, int AEntity, const std::string& ABody = {},
                        const std::string& AQuery = {}) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        const httplib::Headers headers = {{"entidade", std::to_string(AEntity)},
                                          {"idusuario", "1"},
                                          {"exercicio", "2024"},
                                          {"competencia", "1"}};
        const std::string path = kPath + AQuery;
        // A method that is neither GET nor POST goes out as PUT, and a GET drops ABody.
        auto res = AMethod == "GET"    ? client.Get(path, headers)
                   : AMethod == "POST" ? client.Post(path, headers, ABody, "application/json")
                                       : client.Put(path, headers, ABody, "application/json");
        // EXPECT records the lost answer without leaving the function, so the return below is what
        // keeps an empty result from being dereferenced.
        EXPECT_TRUE(res) << AMethod;
        if (!res)
            return {};
        // With false as its last argument parse does not throw: text that is not JSON becomes a
        // discarded value.
        return {res->status, TJson::parse(res->body, nullptr, false)};
    }
    // The settings answered for AEntity (or for the entity of AQuery); null when it has none.
    static TJson ReadSettings(int AEntity, const std::string& AQuery = {}) {
        const TAnswer answer = Send("GET", AEntity, {}, AQuery);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& list = answer.Body["data"]["configuracoes"];
        EXPECT_TRUE(list.is_array()) << answer.Body.dump();
        EXPECT_LE(list.size(), 1u);
        return list.empty() ? TJson() : list[0];
    }
    static int Saved(const std::string& AMethod, int AEntity, const TJson& ABody) {
        const TAnswer answer = Send(AMethod, AEntity, ABody.dump());
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"]["entCodigo"], AEntity) << answer.Body.dump();
        // An id that is no number becomes 0, which the caller's check for at least 1 then reports.
        return answer.Body["data"]["id"].is_number() ? answer.Body["data"]["id"].get<int>() : 0;
    }

};


TEST_F(ConfiguracoesTest, AnEntityWithoutSettingsHasAnEmptyList) {
    const TAnswer answer = Send("GET", 5);
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body["data"], TJson({{"configuracoes", TJson::array()}}));
}

// Both methods save the row of the request's entity, whatever identifier the body carries, and
// leave the other entity's row alone; "entCodigo" reads another entity's row.
TEST_F(ConfiguracoesTest, PostAndPutSaveTheRowOfTheRequestsEntity) {
    const int first = Saved("POST", 1, {{"id", 0}, {"consPag", 11}});
    EXPECT_GE(first, 1);
    EXPECT_EQ(Saved("PUT", 1, {{"id", 7}, {"consPag", 12}}), first);
    const int second = Saved("POST", 2, {{"consPag", 21}});
    EXPECT_NE(second, first);
    // The body names the row of entity 1. A save that followed it would put 22 there, and the
    // reading of entity 1 below would no longer give 12.
    EXPECT_EQ(Saved("PUT", 2, {{"id", first}, {"consPag", 22}}), second);

    EXPECT_EQ(ReadSettings(1)["consPag"], 12);
    EXPECT_EQ(ReadSettings(2)["consPag"], 22);
    // The header says entity 1 and the query says 2, so 22 shows that the query wins.
    const TJson other = ReadSettings(1, "?entCodigo=2");
    EXPECT_EQ(other["consPag"], 22);
    EXPECT_EQ(other["entCodigo"], 2);
    EXPECT_EQ(ReadSettings(2, "?entCodigo=%20%20")["consPag"], 22)
        << "blanks: the context's entity";
    // Four saves for two entities must leave two rows.
    auto count = Session->Database()->GetValueFromSql(
        "SELECT COUNT(*) N FROM CON_CONFIGURACOES WHERE ENT_CODIGO IN (1, 2)");
    EXPECT_EQ(count["N"].AsInteger(), 2);
}

TEST_F(ConfiguracoesTest, GetNeverShowsTheProxyPasswordOrTheToken) {
    Saved("POST", 3, {{"consPag", 31}});
    Session->Database()->ExecuteSql(
        "UPDATE CON_CONFIGURACOES SET SENHAUSUARIOPROXY = 'senha-guardada', "
        "TOKEN_VIDOZI = 'token-guardado', HOST_API_VIDOZI = 'https://vidozi' WHERE ENT_CODIGO = 3");
    const TAnswer answer = Send("GET", 3);
    const TJson& settings = answer.Body["data"]["configuracoes"][0];
    EXPECT_EQ(settings["senhausuarioproxy"], "");
    EXPECT_EQ(settings["tokenVidozi "], "");
    // The visible host proves that the UPDATE reached this row; otherwise two empty secrets would
    // prove nothing.
    EXPECT_EQ(settings["hostApiVidozi"], "https://vidozi");
    // Both stored secrets contain "guardad", so one search finds either of them under whatever key
    // it might appear.
    EXPECT_EQ(answer.Body.dump().find("guardad"), std::string::npos) << answer.Body.dump();
}

TEST_F(ConfiguracoesTest, BadBodiesAreRefusedAndWriteNothing) {
    struct TCase {
        std::string Body;
        std::string ErrorStart;
    };
    // The first body fails on its date, as no month has a day 32. The others are valid JSON but an
    // array and a string, not an object.
    const TCase cases[] = {
        {R"({"consPag":1,"envioData":"32/01/2024"})", "Data inválida "},
        {R"([{"consPag":1}])", ""},
        {R"("consPag")", ""},
    };
    for (const TCase& c : cases) {
        for (const char* method : {"POST", "PUT"}) {
            const TAnswer answer = Send(method, 4, c.Body);
            EXPECT_EQ(answer.Status, 400) << c.Body;
            EXPECT_EQ(answer.Body["status"], false);
            EXPECT_EQ(answer.Body["data"], kSaveFailure) << answer.Body.dump();
            const std::string error = answer.Body.value("error", "");
            EXPECT_EQ(error.substr(0, c.ErrorStart.size()), c.ErrorStart) << answer.Body.dump();
            // An empty prefix matches whatever text comes, so these cases need their own check
            // that the error is empty.
            if (c.ErrorStart.empty()) {
                EXPECT_EQ(error, "") << answer.Body.dump();
            }
        }
    }
    EXPECT_TRUE(ReadSettings(4).is_null());
}

}  // namespace configuracoes_tests
