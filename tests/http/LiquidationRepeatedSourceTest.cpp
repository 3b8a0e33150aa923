// A liquidation keeps one row per funding source (use, source and split): a body that names a
// source twice is refused, for a liquidation of the year and one of restos, instead of being
// stored with one source that holds less than the liquidation.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"

namespace liquidation_repeated_source_tests {

using TJson = nlohmann::ordered_json;

std::vector<std::pair<std::string, std::string>> Entries(const nlohmann::ordered_json& ABody) {
    std::vector<std::pair<std::string, std::string>> entries;
    if (ABody.is_object() && ABody["data"].is_array())
        for (const auto& entry : ABody["data"])
            entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
    return entries;
}

const std::pair<std::string, std::string> kRepeated{
    "fonte", "A Fonte 1500 com o Desdobramento 0 foi informada mais de uma vez na liquidação."};

class LiquidationRepeatedSourceTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
              " VALUES (940, 'Construtora Gama', 'J', '11222333000181')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
              " ORG_UNIDADE, ORG_DESCRICAO) VALUES (941, 941, 2024, 1, '02', '001', 'Obras')",
              "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
              " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
              " DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (942, 1, 2024, 942, '02', '001',"
              " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 941)",
              "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
              " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
              " EMP_TIPO_EMPENHO, EMP_REF) VALUES (943, 43, 1, 2024, '2024-01-05', 940, 942,"
              " 5000, 5000, 5000, 1, NULL)",
              "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (970, 970, 2024, '2001', 'Manutenção')",
              // Restos commitment 71 of 2022, carried into 2024 with 5,000.00 of one source.
              "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
              " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
              " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6,"
              " DES_SUBELEMENTO, EMP_TIPO_EMPENHO, EMP_REF, ID_ORGAO, ID_DESPESA, EMP_DISPONIVEL)"
              " VALUES (971, 2024, 1, 71, 2022, 940, 942, '02', '001', '04', '122', '0001',"
              " '2001', '3', '3', '90', '30', '00', '00', '01', 1, 8, 941, 942, 5000)",
              "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EXE_ANO, ENT_CODIGO,"
              " EMP_N_EMPENHO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR, PROCESSADO)"
              " VALUES (971, 971, 2024, 1, 71, 2022, 1, 500, 0, 5000, 0)"})
            db->ExecuteSql(sql);
    }

    static TJson Source(double AValue, int AFonte = 500) {
        return TJson{{"iduso", 1},      {"fonte", AFonte},  {"desdobramento", 0},
                     {"valor", AValue}, {"drgrpCodigo", 1}, {"drespCodigo", 0},
                     {"destrecCodigo", "1"}};
    }
    // A liquidation of 100.00 of commitment 43 in March, with ASources.
    static TJson Liquidation(const TJson& ASources) {
        return TJson{{"liqNumero", 0},        {"empNEmpenho", 43},
                     {"idEmpenho", 943},      {"liqData", "10/03/2024"},
                     {"liqDataatesto", "10/03/2024"}, {"liqMes", 3},
                     {"liqDia", 10},          {"liqValor", 100.0},
                     {"liqHistorico", "Medição de março"}, {"empTipoEmpenho", 1},
                     {"liquidacaoFonte", ASources}};
    }
    // A liquidation of 100.00 of restos commitment 71 in March, with ASources.
    static TJson RestosLiquidation(const TJson& ASources) {
        return TJson{{"liqNumero", 0},          {"idEmpenho", 971},
                     {"empNEmpenho", 71},       {"empAno", 2022},
                     {"liqData", "15/03/2024"}, {"liqMes", 3},
                     {"liqDia", 15},            {"liqHistorico", "Entrega da obra"},
                     {"liqValor", 100.0},       {"liqTipo", 1},
                     {"pessMatricula", 77},     {"liquidacaoRestosFonte", ASources}};
    }
    static TAnswer Post(const std::string& ARoute, const TJson& ABody) {
        const httplib::Headers headers{{"exercicio", "2024"}, {"competencia", "3"}};
        return Answer(Session->Client().Post("/api/v1/torvane/contabil/" + ARoute, headers,
                                             ABody.dump(), "application/json"));
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
};

TEST_F(LiquidationRepeatedSourceTest, ASourceNamedTwiceIsRefusedAndDistinctSourcesAreKept) {
    struct TCase {
        const char* Name;
        const char* Route;
        const char* Liquidations;
        const char* Sources;
        TJson (*Body)(const TJson&);
    } cases[] = {
        {"of the year", "liquidacao", "CON_LIQUIDACAO", "CON_LIQUIDACAO_FONTE", &Liquidation},
        {"of restos", "liquidacaorestos", "CON_LIQUIDACAO_RESTOS", "CON_LIQUIDACAO_RESTOS_FONTE",
         &RestosLiquidation},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string liquidations = std::string("SELECT COUNT(*) FROM ") + c.Liquidations;
        const std::string before = Text(liquidations);
        // 33.33 and 66.67 of one source add up to the value but would leave one row of 66.67.
        const TAnswer refused =
            Post(c.Route, c.Body(TJson::array({Source(33.33), Source(66.67)})));
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(Entries(refused.Body),
                  (std::vector<std::pair<std::string, std::string>>{kRepeated}))
            << refused.Body.dump();
        EXPECT_EQ(Text(liquidations), before);

        // Two different sources are two rows holding the whole value.
        const TAnswer saved =
            Post(c.Route, c.Body(TJson::array({Source(33.33), Source(66.67, 501)})));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        const std::string id = saved.Body["data"]["id"].dump();
        EXPECT_EQ(Text(std::string("SELECT COUNT(*) || ' ' || SUM(VALOR) FROM ") + c.Sources +
                       " WHERE ID_LIQUIDACAO = " + id),
                  "2 100.00");
    }
}

}  // namespace liquidation_repeated_source_tests
