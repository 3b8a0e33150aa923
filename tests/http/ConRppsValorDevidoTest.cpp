// The contributions due ("api/v2/torvane/contabil/con_rpps_valor_devido/") on the generic table
// API: the insert and the update of a POST by the key, the list filtered by the contribution
// type, the delete of one entry by its three keys and the refusal of a delete that names none,
// no PUT, no book generation, and the table's entries in the API documentation.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/QueryText.hpp"
#include "ServerProcess.hpp"
#include "Session.hpp"

namespace rpps_valor_devido_tests {

using TJson = nlohmann::ordered_json;
using TParams = testing_support::TQueryParams;

const std::string kRoot = "/api/v2/torvane/contabil/con_rpps_valor_devido/";

class ConRppsValorDevidoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_CONTRIBUICAO (TCONTRIB_CODIGO, TCONTRIB_DESCRICAO)"
            " VALUES (1, 'Patronal')");
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_CONTRIBUICAO (TCONTRIB_CODIGO, TCONTRIB_DESCRICAO)"
            " VALUES (2, 'Servidor')");
    }
    void SetUp() override { Session->Database()->ExecuteSql("DELETE FROM CON_RPPS_VALOR_DEVIDO"); }

    static TJson Devido(int ACodigo, int ATipo, double AValor, int AEntidade = 1, int AAno = 2024) {
        return TJson{{"cpdCodigo", ACodigo},
                     {"exeAno", AAno},
                     {"entCodigo", AEntidade},
                     {"ugCodigo", "001"},
                     {"cpdData", "15/03/2024"},
                     {"tcontribCodigo", ATipo},
                     {"cpdValor", AValor},
                     {"cpdValorpago", 0},
                     {"cpdTipo", 1},
                     {"mes", 3},
                     {"protocolo", "TCE-2024/77"},
                     {"cpdContribuicaocomp", "03/2024"},
                     {"cpdJustificativa", "Competência de março"}};
    }
    static TAnswer Post(const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot, ABody.dump(), "application/json"));
    }
    static TAnswer Get(const TParams& AQuery) {
        return Answer(Session->Client().Get(kRoot + testing_support::QueryString(AQuery)));
    }
    static TAnswer Delete(const TParams& AQuery) {
        return Answer(Session->Client().Delete(kRoot + testing_support::QueryString(AQuery)));
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::string Count(const std::string& AWhere = "1=1") {
        return Value("SELECT COUNT(*) FROM CON_RPPS_VALOR_DEVIDO WHERE " + AWhere);
    }
    // "<cpdCodigo>/<entCodigo>/<exeAno>" of every listed row, in answer order.
    static std::vector<std::string> Keys(const TAnswer& AAnswer) {
        std::vector<std::string> keys;
        for (const TJson& row : AAnswer.Body["data"].value("modelArray", TJson::array()))
            keys.push_back(std::to_string(row["cpdCodigo"].get<int>()) + "/" +
                           std::to_string(row["entCodigo"].get<int>()) + "/" +
                           std::to_string(row["exeAno"].get<int>()));
        return keys;
    }
};

TEST_F(ConRppsValorDevidoTest, APostInsertsANewKeyAndUpdatesAStoredOne) {
    const std::string queued = "SELECT COUNT(*) FROM CON_NCLISTA_GERACAO";
    const std::string before = Value(queued);
    const TAnswer inserted = Post(Devido(1, 1, 100.5));
    ASSERT_EQ(inserted.Status, 200) << inserted.Body.dump();
    EXPECT_EQ(inserted.Body["data"]["cpdCodigo"], 1);
    EXPECT_EQ(inserted.Body["data"]["exeAno"], 2024);
    EXPECT_EQ(inserted.Body["data"]["entCodigo"], 1);
    const std::string row = "CPD_CODIGO = 1 AND EXE_ANO = 2024 AND ENT_CODIGO = 1";
    EXPECT_EQ(Count(row), "1");
    EXPECT_EQ(Value("SELECT CPD_VALOR || '/' || TCONTRIB_CODIGO || '/' || MES || '/' || PROTOCOLO"
                    " FROM CON_RPPS_VALOR_DEVIDO WHERE " +
                    row),
              "100.50/1/3/TCE-2024/77");
    EXPECT_EQ(Value("SELECT CPD_DATA FROM CON_RPPS_VALOR_DEVIDO WHERE " + row),
              "15/03/2024 00:00:00");

    // The same key again updates its row; another key (another entity's number 1 too) is
    // another row.
    TJson paid = Devido(1, 2, 120);
    paid["cpdValorpago"] = 120;
    const TAnswer updated = Post(paid);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(Value("SELECT CPD_VALOR || '/' || CPD_VALORPAGO || '/' || TCONTRIB_CODIGO"
                    " FROM CON_RPPS_VALOR_DEVIDO WHERE " +
                    row),
              "120.00/120.00/2");
    ASSERT_EQ(Post(Devido(1, 1, 5, 2)).Status, 200);
    EXPECT_EQ(Count(), "2");

    // An unknown contribution type is refused by the table's foreign key, in the words of a
    // reference that does not exist.
    const TAnswer unknown = Post(Devido(3, 99, 5));
    EXPECT_EQ(unknown.Status, 400) << unknown.Body.dump();
    EXPECT_NE(unknown.Body.dump().find("Esse registro não pode ser salvo/alterado, pois o registro"
                                       " a que ele se refere não existe (tcontribCodigo)."),
              std::string::npos)
        << unknown.Body.dump();
    EXPECT_EQ(unknown.Body.dump().find("excluído"), std::string::npos) << unknown.Body.dump();
    EXPECT_EQ(Count("CPD_CODIGO = 3"), "0");

    // Nothing is queued for the books, and the answers carry no book-generation request.
    EXPECT_EQ(Value(queued), before);
    EXPECT_FALSE(updated.Body.contains("processoContabilizacao")) << updated.Body.dump();
    EXPECT_FALSE(updated.Body["data"].contains("processoContabilizacao"));
}

// The contribution types are the entity's register on the generic table API: entered, listed,
// named by a contribution due, and kept while a due names them.
TEST_F(ConRppsValorDevidoTest, ContributionTypesAreEnteredAndNamedByADue) {
    const std::string types = "/api/v2/torvane/contabil/ti_tipo_contribuicao/";
    const TAnswer type = Answer(Session->Client().Post(
        types,
        TJson{{"tcontribCodigo", 5}, {"tcontribDescricao", "Contribuição suplementar"}}.dump(),
        "application/json"));
    ASSERT_EQ(type.Status, 200) << type.Body.dump();
    const TAnswer listed =
        Answer(Session->Client().Get(types + testing_support::QueryString({{"tcontribCodigo", "5"}})));
    ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
    ASSERT_EQ(listed.Body["data"]["modelArray"].size(), 1u) << listed.Body.dump();
    EXPECT_EQ(listed.Body["data"]["modelArray"][0]["tcontribDescricao"], "Contribuição suplementar");

    const TAnswer due = Post(Devido(7, 5, 321.09));
    ASSERT_EQ(due.Status, 200) << due.Body.dump();
    const TAnswer dues = Get({{"tcontribCodigo", "5"}});
    EXPECT_EQ(Keys(dues), (std::vector<std::string>{"7/1/2024"}));

    // A type a due names stays: the delete's own words.
    const TAnswer kept = Answer(Session->Client().Delete(
        types + testing_support::QueryString({{"tcontribCodigo", "5"}})));
    EXPECT_EQ(kept.Status, 400) << kept.Body.dump();
    EXPECT_NE(kept.Body.dump().find("não pode ser excluído"), std::string::npos)
        << kept.Body.dump();
    ASSERT_EQ(Delete({{"cpdCodigo", "7"}, {"exeAno", "2024"}, {"entCodigo", "1"}}).Status, 200);
    const TAnswer gone = Answer(Session->Client().Delete(
        types + testing_support::QueryString({{"tcontribCodigo", "5"}})));
    EXPECT_EQ(gone.Status, 200) << gone.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM TI_TIPO_CONTRIBUICAO WHERE TCONTRIB_CODIGO = 5"), "0");
}

TEST_F(ConRppsValorDevidoTest, TheListFiltersByTheContributionType) {
    TJson batch =
        TJson::array({Devido(1, 1, 10), Devido(2, 2, 20), Devido(3, 2, 30), Devido(4, 1, 40)});
    const TAnswer saved = Post(TJson{{"modelArray", batch}});
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TAnswer servidor = Get({{"tcontribCodigo", "2"}, {"orderBy", "cpdCodigo"}});
    ASSERT_EQ(servidor.Status, 200) << servidor.Body.dump();
    EXPECT_EQ(Keys(servidor), (std::vector<std::string>{"2/1/2024", "3/1/2024"}));
    const TJson& first = servidor.Body["data"]["modelArray"][0];
    EXPECT_EQ(first["tcontribCodigo"], 2);
    EXPECT_DOUBLE_EQ(first["cpdValor"].get<double>(), 20);
    EXPECT_EQ(first["cpdContribuicaocomp"], "03/2024");
    EXPECT_EQ(first["ugCodigo"], "001");
    const TAnswer patronal = Get({{"tcontribCodigo", "1"}, {"cpdCodigo", "4"}});
    EXPECT_EQ(Keys(patronal), (std::vector<std::string>{"4/1/2024"}));
    const TAnswer none = Get({{"tcontribCodigo", "7"}});
    ASSERT_EQ(none.Status, 200) << none.Body.dump();
    EXPECT_TRUE(Keys(none).empty());
}

TEST_F(ConRppsValorDevidoTest, ADeleteRemovesTheRowOfItsThreeKeysAndNeedsOne) {
    for (const TJson& body :
         {Devido(1, 1, 10), Devido(1, 1, 10, 2), Devido(1, 1, 10, 1, 2023), Devido(2, 1, 10)})
        ASSERT_EQ(Post(body).Status, 200);
    const TAnswer removed = Delete({{"cpdCodigo", "1"}, {"exeAno", "2024"}, {"entCodigo", "1"}});
    ASSERT_EQ(removed.Status, 200) << removed.Body.dump();
    EXPECT_EQ(removed.Body["data"], "Registro excluido com sucesso.");
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(Count("CPD_CODIGO = 1 AND EXE_ANO = 2024 AND ENT_CODIGO = 1"), "0");
    EXPECT_EQ(Count("CPD_CODIGO = 1"), "2");

    for (const TParams& query :
         {TParams{}, TParams{{"orderBy", "cpdCodigo"}}, TParams{{"cpdCodigo", ""}}}) {
        SCOPED_TRACE(testing_support::QueryString(query));
        const TAnswer refused = Delete(query);
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(refused.Body["data"], "Informe um registro para exclusão.");
        EXPECT_EQ(refused.Body["error"], "Falha ao excluir o registro.");
    }
    EXPECT_EQ(Count(), "3");
}

TEST_F(ConRppsValorDevidoTest, APutIsNotServed) {
    const auto res = Session->Client().Put(kRoot, Devido(1, 1, 10).dump(), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 405) << res->body;
    EXPECT_EQ(nlohmann::ordered_json::parse(res->body, nullptr, false)["error"],
              "Método não permitido para a rota: PUT " + kRoot);
    EXPECT_EQ(Count(), "0");
}

// The API documentation of a server that serves it: the table's GET, POST and DELETE with its
// fields, the three keys required and named by the delete, and no PUT.
TEST(ConRppsValorDevidoDocsTest, TheTableIsDocumented) {
    testing_support::TServerProcess server("ShowLogs=1\nuseSwagger=1\n");
    ASSERT_TRUE(server.StartListening()) << server.Console();
    httplib::Client client("127.0.0.1", server.Port);
    client.set_read_timeout(10, 0);
    const auto answer = client.Get("/swagger/doc/json");
    ASSERT_TRUE(answer) << server.Console();
    ASSERT_EQ(answer->status, 200) << answer->body;
    const TJson document = TJson::parse(answer->body);
    const TJson& path = document["paths"][kRoot];
    ASSERT_TRUE(path.is_object()) << document["paths"].dump();
    std::vector<std::string> methods;
    for (auto it = path.begin(); it != path.end(); ++it) methods.push_back(it.key());
    EXPECT_EQ(methods, (std::vector<std::string>{"get", "post", "delete"}));
    for (const char* method : {"get", "post", "delete"})
        EXPECT_EQ(path[method]["tags"], TJson::array({"con_rpps_valor_devido"})) << method;
    std::vector<std::string> deleteKeys;
    for (const TJson& parameter : path["delete"]["parameters"])
        deleteKeys.push_back(parameter["name"]);
    EXPECT_EQ(deleteKeys, (std::vector<std::string>{"cpdCodigo", "exeAno", "entCodigo"}));

    const TJson& model = document["definitions"]["TConRppsValorDevidoModelClass"];
    ASSERT_TRUE(model.is_object()) << document["definitions"].dump();
    const std::vector<std::pair<std::string, std::string>> properties = {
        {"cpdCodigo", "integer"},
        {"exeAno", "integer"},
        {"entCodigo", "integer"},
        {"ugCodigo", "string"},
        {"cpdData", "string"},
        {"tcontribCodigo", "integer"},
        {"cpdValor", "number"},
        {"cpdValorpago", "number"},
        {"usuario", "integer"},
        {"datamod", "string"},
        {"cpdTipo", "integer"},
        {"nclvrLcto", "integer"},
        {"ipc14", "integer"},
        {"mes", "integer"},
        {"protocolo", "string"},
        {"cpdValorAnul", "number"},
        {"cpdContribuicaocomp", "string"},
        {"cpdJustificativa", "string"}};
    std::vector<std::pair<std::string, std::string>> documented;
    for (auto it = model["properties"].begin(); it != model["properties"].end(); ++it)
        documented.emplace_back(it.key(), it.value()["type"]);
    EXPECT_EQ(documented, properties);
    EXPECT_EQ(model["properties"]["cpdData"]["format"], "date-time");
    EXPECT_EQ(model["required"], TJson::array({"cpdCodigo", "exeAno", "entCodigo"}));
}

}  // namespace rpps_valor_devido_tests
