#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace status_protocol_http_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/statusprotocol";
const std::string kFailurePost = "Não foi possível atualizar o Status do Protocolo";
const std::vector<std::string> kRowKeys = {"id",         "status",  "checked",
                                           "dataInicio", "dataFim", "responseContent"};

std::vector<std::string> Keys(const TJson& AObject) {
    std::vector<std::string> keys;
    for (auto it = AObject.begin(); it != AObject.end(); ++it) keys.push_back(it.key());
    return keys;
}

bool IsUpperHexId(const std::string& AId) {
    if (AId.size() != 32)
        return false;
    for (char c : AId)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

class StatusProtocolTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Get(const std::string& APath) { return Answer(Session->Client().Get(APath)); }
    static TAnswer Post(const std::string& ABody) {
        return Answer(Session->Client().Post(kRoute + "/", ABody, "application/json"));
    }
    // The stored row as texts (null for null columns); an empty object when there is none.
    static TJson Row(const std::string& AId) {
        TClientDataSet rows =
            Session->Database()
                ->GetDataSet(
                    "SELECT ID, STATUS, CHECKED, DATA_INICIO, DATA_FIM, TIPO_REQUISICAO,"
                    " USER_ID, USER_NAME, REQUEST_CONTENT, RESPONSE_CONTENT, TOKEN"
                    " FROM TBL_PROTOCOLO_REQUISICOES WHERE ID = :ID",
                    false)
                ->addParameter("ID", AId)
                .open()
                .DataSet();
        TJson row = TJson::object();
        if (rows.IsEmpty())
            return row;
        rows.First();
        for (int i = 0; i < rows.FieldCount(); ++i) {
            const TFieldValue value = rows.Value(i);
            row[rows.FieldDefs()[static_cast<size_t>(i)].Name] =
                value.IsNull() ? TJson() : TJson(value.AsString());
        }
        return row;
    }
    static std::string Start() {
        const TAnswer answer = Get(kRoute + "/start");
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"]["id"].get<std::string>();
    }
};

TEST_F(StatusProtocolTest, StartCreatesARowWithTheSnapshotAndTheTokenEncrypted) {
    const TAnswer answer = Get(kRoute + "/start");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const TJson& data = answer.Body["data"];
    EXPECT_EQ(Keys(data), kRowKeys);
    const std::string id = data["id"];
    EXPECT_TRUE(IsUpperHexId(id)) << id;
    EXPECT_EQ(data["status"], 0);
    EXPECT_EQ(data["checked"], 0);
    EXPECT_EQ(data["dataFim"], "");
    EXPECT_FALSE(data["dataInicio"].get<std::string>().empty());

    const TJson row = Row(id);
    ASSERT_FALSE(row.empty());
    EXPECT_TRUE(row["DATA_FIM"].is_null());
    EXPECT_EQ(row["STATUS"], "0");
    const std::string token = Session->Token();
    const std::string stored = row["TOKEN"];
    EXPECT_EQ(stored.rfind("v1:", 0), 0u) << stored;
    EXPECT_EQ(stored.find(token), std::string::npos);
    const std::string content = row["REQUEST_CONTENT"];
    EXPECT_EQ(content.find(token), std::string::npos);
    const TJson snapshot = TJson::parse(content);
    for (const char* member : {"params", "body", "header", "query"})
        EXPECT_TRUE(snapshot.contains(member)) << member;
    EXPECT_EQ(snapshot["header"]["entidade"], "1");
    EXPECT_EQ(snapshot["header"]["exercicio"], "2024");
    EXPECT_FALSE(snapshot["header"].contains("authorization"));
}

TEST_F(StatusProtocolTest, ReadsOneRowAllRowsAndNothingForAnUnknownId) {
    const std::string id = Start();
    const TAnswer one = Get(kRoute + "/" + id);
    ASSERT_EQ(one.Status, 200) << one.Body.dump();
    const TJson& rows = one.Body["data"]["protocoloRequisicoes"];
    ASSERT_EQ(rows.size(), 1u) << one.Body.dump();
    EXPECT_EQ(rows[0]["id"], id);
    EXPECT_EQ(Keys(rows[0]), kRowKeys);

    const TAnswer all = Get(kRoute);
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    bool found = false;
    for (const TJson& row : all.Body["data"]["protocoloRequisicoes"]) {
        EXPECT_EQ(Keys(row), kRowKeys);
        found = found || row["id"] == id;
    }
    EXPECT_TRUE(found);

    for (const std::string unknown : {"00000000000000000000000000000000", "x'%20OR%20'1'='1"}) {
        const TAnswer none = Get(kRoute + "/" + unknown);
        EXPECT_EQ(none.Status, 200) << unknown;
        EXPECT_EQ(none.Body["status"], true);
        EXPECT_EQ(none.Body["data"], TJson::object()) << none.Body.dump();
    }
}

TEST_F(StatusProtocolTest, AnUpdateChangesOnlyEndStatusCheckedAndResponse) {
    const std::string id = Start();
    const TJson before = Row(id);
    const TAnswer answer = Post(TJson{
        {"id", id},
        {"status", 2},
        {"checked", 1},
        {"dataInicio", "01/01/2020 08:00:00"},
        {"dataFim", "15/12/2026 10:30:00"},
        {"responseContent", "{\"ok\":true}"},
        {"userName", "OUTRO"},
        {"tipoRequisicao", 9},
        {"token", "Bearer falso"}}.dump());
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(Keys(answer.Body["data"]), kRowKeys);
    EXPECT_EQ(answer.Body["data"]["dataFim"], "15/12/2026 10:30:00");
    TJson after = Row(id);
    EXPECT_EQ(after["STATUS"], "2");
    EXPECT_EQ(after["CHECKED"], "1");
    EXPECT_EQ(after["DATA_FIM"], "15/12/2026 10:30:00");
    EXPECT_EQ(after["RESPONSE_CONTENT"], "{\"ok\":true}");
    for (const char* column :
         {"DATA_INICIO", "TIPO_REQUISICAO", "USER_ID", "USER_NAME", "REQUEST_CONTENT", "TOKEN"})
        EXPECT_EQ(after[column], before[column]) << column;
}

TEST_F(StatusProtocolTest, AnIdWithBracesAndHyphensNamesTheRowWithoutThem) {
    const std::string id = Start();
    const std::string braced = "{" + id.substr(0, 8) + "-" + id.substr(8, 4) + "-" +
                               id.substr(12, 4) + "-" + id.substr(16, 4) + "-" + id.substr(20) +
                               "}";
    const TAnswer answer =
        Post(TJson{{"id", braced}, {"status", 1}, {"responseContent", "x"}}.dump());
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["id"], id);
    EXPECT_EQ(Row(id)["STATUS"], "1");
}

TEST_F(StatusProtocolTest, ABlankIdCreatesARow) {
    const TAnswer answer = Post(R"({"id":"  ","status":2,"responseContent":"novo"})");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const std::string id = answer.Body["data"]["id"];
    EXPECT_TRUE(IsUpperHexId(id)) << id;
    EXPECT_EQ(answer.Body["data"]["status"], 0);
    EXPECT_EQ(Row(id)["RESPONSE_CONTENT"], "novo");
}

TEST_F(StatusProtocolTest, ABodyThatIsNoObjectOrABadDateStoresNothing) {
    for (const std::string body : {"[1,2]", "\"texto\"", "12", ""}) {
        const TAnswer answer = Post(body);
        EXPECT_EQ(answer.Status, 400) << body;
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"], kFailurePost) << answer.Body.dump();
    }
    const std::string id = Start();
    const TAnswer bad = Post(TJson{{"id", id}, {"status", 2}, {"dataFim", "31/02/2026"}}.dump());
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], kFailurePost);
    EXPECT_EQ(Row(id)["STATUS"], "0");
}

}  // namespace status_protocol_http_tests
