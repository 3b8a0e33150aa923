// Who changed a treasury record is the request's user ("idusuario" 1 here), whatever user the
// body names: the revenue forecast entries, the reallocations of financial quotas and the bank
// reconciliation job, on insert and on change.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace treasury_saves_keep_the_requests_user_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class TreasurySavesKeepTheRequestsUserTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_DEDUCAO, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA,"
            " REO_SUBALINEA1, REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO)"
            " VALUES (601, 61, 1, 2024, '1', '', '1', '2', '3', '4', '5', '6', '7', '8', '9',"
            " 'IPTU')");
        const char* category =
            "UPDATE OR INSERT INTO TI_CATEGORIA (CAT_CODREDUZIDO, CAT_CATECONOMICA, CAT_SUBCATECONOMICA,"
            " CAT_ELEMENTO, CAT_SUBELEMENTO, CAT_ITEM, CAT_SUBITEM, CAT_DESCRICAO)"
            " VALUES (?, '3', '3', '90', ?, '00', '00', ?) MATCHING (CAT_CODREDUZIDO)";
        db->ExecuteSql(category, {61, "30", "Material de consumo"});
        db->ExecuteSql(category, {62, "39", "Outros serviços"});
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (61, 1, 'Movimento', '11111190000')");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO,"
                       " DOC_TIPODOCUMENTO) VALUES (61, 'Aviso de crédito', 2, 4)"
                       " MATCHING (DOC_CODIGO)");
    }

    static TAnswer Send(const std::string& AMethod, const std::string& APath, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "PUT" ? client.Put(kRoot + APath, body, "application/json")
                                       : client.Post(kRoot + APath, body, "application/json"));
    }
    static std::string Text(const std::string& ASql) {
        const TFieldValue value = Session->Database()->GetValueFromSql(ASql)["V"];
        return value.IsNull() ? "null" : value.AsString();
    }
};

TEST_F(TreasurySavesKeepTheRequestsUserTest, RevenueForecastEntries) {
    TJson entry = {{"preData", "10/01/2024"}, {"reoCodigo", 61}, {"idReceita", 601},
                   {"preValor", 100.0},       {"usuario", 777}};
    const TAnswer saved = Send("POST", "lancreceitaprev/", entry);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"].value("id", 0));
    EXPECT_EQ(saved.Body["data"]["usuario"], 1);
    EXPECT_EQ(Text("SELECT USUARIO V FROM CON_PREV_RECEITA WHERE ID = " + id), "1");

    entry["preNlanc"] = saved.Body["data"]["preNlanc"];
    entry["usuario"] = 555;
    entry["preValor"] = 150.0;
    const TAnswer changed = Send("PUT", "lancreceitaprev/", entry);
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(Text("SELECT USUARIO || ':' || PRE_VALOR V FROM CON_PREV_RECEITA WHERE ID = " + id),
              "1:150.00");
}

TEST_F(TreasurySavesKeepTheRequestsUserTest, ReallocationsOfFinancialQuotas) {
    TJson reallocation = {
        {"data", "10/01/2024"},
        {"usuario", 555},
        {"remanjeamentoItens",
         TJson::array({{{"tipo", "R"}, {"catCodreduzido", 61}, {"valor", 40.0}},
                       {{"tipo", "S"}, {"catCodreduzido", 62}, {"valor", 40.0}}})}};
    const TAnswer saved = Send("POST", "remancotasfinanceira/", reallocation);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"].value("id", 0));
    EXPECT_EQ(saved.Body["data"]["usuario"], 1);
    EXPECT_EQ(Text("SELECT USUARIO V FROM CON_REMAN_COTA_FIN WHERE ID = " + id), "1");

    reallocation["codigo"] = saved.Body["data"]["codigo"];
    reallocation["usuario"] = 777;
    const TAnswer changed = Send("PUT", "remancotasfinanceira/", reallocation);
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(Text("SELECT LIST(USUARIO) V FROM CON_REMAN_COTA_FIN WHERE ID = " + id), "1");
}

TEST_F(TreasurySavesKeepTheRequestsUserTest, TheBankReconciliationJob) {
    const TAnswer posting = Send(
        "POST", "concclancamentos/",
        {{"cocCodigo", 61}, {"docCodigo", 61}, {"cclData", "10/01/2024"}, {"cclDia", 10},
         {"mesMes", 1}, {"exeAno", 2024}, {"entCodigo", 1}, {"cclHistorico", "Tarifa"},
         {"cclValor", 10.0}, {"cclOperacao", "CD"}, {"cclLancManual", 0}});
    ASSERT_EQ(posting.Status, 200) << posting.Body.dump();
    const int id = posting.Body["data"].value("id", 0);
    const TAnswer launched = Send(
        "POST", "concclancamentos/conciliacaoBancaria",
        {{"conCcLancamentosConciliacao",
          TJson::array({{{"id", id}, {"cclChequeTicado", 1}, {"cclTicagemData", "15/01/2024"},
                         {"usuario", 999}}})}});
    ASSERT_EQ(launched.Status, 200) << launched.Body.dump();
    const TJson done = WaitProtocol(launched.Body["data"].value("id", ""));
    EXPECT_EQ(done.value("status", -1), 2) << done.dump();
    EXPECT_EQ(Text("SELECT CCL_CHEQUE_TICADO || ':' || USUARIO V FROM CON_CC_LANCAMENTOS"
                   " WHERE ID = " + std::to_string(id)),
              "1:1");
}

}  // namespace treasury_saves_keep_the_requests_user_tests
