// Realised revenue through the API: a revenue forecast whose only source names no forecast value,
// an entry and a restitution of part of it; annex 10 (by month and by period) and the revenue
// transfer statement print the forecast and the revenue realised less the restitution.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "LegalPrint.hpp"

namespace realised_revenue_tests {

using TJson = nlohmann::ordered_json;

const std::string kReceita = "/api/v1/torvane/contabil/receita/";
const std::string kLancamento = "/api/v1/torvane/contabil/lancreceita/";
const std::string kAnulacao = "/api/v1/torvane/contabil/lancreceitaanulacao/";
constexpr int kConta = 9755;

class RealisedRevenueReportsTest : public legal_print::TLegalSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN)"
                       " VALUES (9751, 'Banco Cooperativo', '756')");
        db->ExecuteSql("INSERT INTO CON_AGENCIA (AGE_CODIGO, AGE_AGENCIA, BAN_CODIGO)"
                       " VALUES (9752, '3021-7', 9751)");
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
                       " COC_CONTA, BAN_CODIGO, AGE_CODIGO, PCASP_CODIGO) VALUES (" +
                       std::to_string(kConta) + ", 1, 'Arrecadação', '88123-4', 9751, 9752, '11111190000')");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                       " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
    }

    static httplib::Headers Context() { return {{"exercicio", "2024"}, {"competencia", "3"}}; }
    static TAnswer Post(const std::string& ARoute, const TJson& ABody) {
        return Answer(Session->Client().Post(ARoute, Context(), ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& ARoute) {
        return Answer(Session->Client().Get(ARoute, Context()));
    }
    static TJson Source() {
        return {{"fonteIduso", 1}, {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                {"percFonte", 100}};
    }
    // An analytic revenue item of the forecast with the given sources.
    static TJson Forecast(const std::string& ADescription, double AValue, const TJson& ASources) {
        return {{"reoCateconomica", "1"}, {"reoFonte", "1"},      {"reoSubfonte", "1"},
                {"reoRubrica", "2"},      {"reoAlinea", "5"},     {"reoSubalinea", "0"},
                {"reoSubalinea1", "1"},   {"reoSubalinea2", "0"}, {"reoDescricao", ADescription},
                {"reoAnal", "S"},         {"reoNivel", 7},        {"reoValorPrev", AValue},
                {"fontes", ASources}};
    }
    static TJson StoredSources(int ACode) {
        const TAnswer answer = Get(kReceita + "fontes/?reoCodreduzido=" + std::to_string(ACode) +
                                   "&orderBy=fonteRecursos");
        return answer.Body["data"].value("tboReceitaFontes", TJson::array());
    }
};

// A source without "valorPrev" is the revenue's only one: it holds the whole forecast. With
// several, each keeps what the body gave it.
TEST_F(RealisedRevenueReportsTest, OnlySourceTakesTheForecastValue) {
    struct TCase {
        const char* Name;
        TJson Sources;
        std::vector<double> Stored;
    };
    TJson given = Source();
    given["valorPrev"] = 1234.5;
    TJson nullValue = Source();
    nullValue["valorPrev"] = nullptr;
    TJson second = Source();
    second["fonteRecursos"] = 501;
    second["percFonte"] = 40;
    TJson first = Source();
    first["percFonte"] = 60;
    const TCase cases[] = {
        {"sem valorPrev", TJson::array({Source()}), {5000}},
        {"valorPrev nulo", TJson::array({nullValue}), {5000}},
        {"valorPrev informado", TJson::array({given}), {1234.5}},
        {"duas fontes", TJson::array({first, second}), {0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer saved = Post(kReceita, Forecast(c.Name, 5000, c.Sources));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        EXPECT_EQ(saved.Body["data"]["fontes"][0]["valorPrev"], c.Stored[0]);
        const TJson rows = StoredSources(saved.Body["data"]["reoCodreduzido"]);
        ASSERT_EQ(rows.size(), c.Stored.size()) << rows.dump();
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]["valorPrev"], c.Stored[i]);
    }
    // A change of the forecast with its only source again without a value moves it along.
    TJson change = Forecast("sem valorPrev", 7000, TJson::array({Source()}));
    change["reoCodreduzido"] = 1;
    ASSERT_EQ(Answer(Session->Client().Put(kReceita, Context(), change.dump(), "application/json"))
                  .Status,
              200);
    EXPECT_EQ(StoredSources(1)[0]["valorPrev"], 7000);
}

// 340,000.00 collected in March and 1,000.00 given back in March: every print of the revenue
// shows 339,000.00 realised against the 340,000.00 forecast.
TEST_F(RealisedRevenueReportsTest, AnnexTenAndTransferPrintRealisedLessRestitution) {
    Session->Database()->ExecuteSql("DELETE FROM TBO_RECEITA_FONTE");
    Session->Database()->ExecuteSql("DELETE FROM TBO_RECEITA");
    const TAnswer forecast =
        Post(kReceita, Forecast("Imposto sobre serviços", 340000, TJson::array({Source()})));
    ASSERT_EQ(forecast.Status, 200) << forecast.Body.dump();
    const int code = forecast.Body["data"]["reoCodreduzido"];
    const TJson financeiro = {{"cocCodigo", kConta},   {"cclValor", 340000},
                              {"fonteIduso", 1},       {"fonteRecursos", 500},
                              {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                              {"drespCodigo", 500},    {"destrecCodigo", "0000000"}};
    const TAnswer entry = Post(kLancamento, {{"recNlanc", 0},
                                             {"idReceita", forecast.Body["data"]["id"]},
                                             {"reoCodigo", code},
                                             {"recData", "10/03/2024"},
                                             {"mesMes", 3},
                                             {"recDia", 10},
                                             {"recValor", 340000},
                                             {"recHistorico", "Arrecadação de ISS"},
                                             {"recTipo", "N"},
                                             {"receitaFinanceiro", TJson::array({financeiro})}});
    ASSERT_EQ(entry.Status, 200) << entry.Body.dump();
    const TAnswer restitution =
        Post(kAnulacao, {{"ranuCodigo", 0},
                         {"idLancreceita", entry.Body["data"]["id"]},
                         {"recNlanc", entry.Body["data"]["recNlanc"]},
                         {"ranuData", "20/03/2024"},
                         {"mesMes", 3},
                         {"ranuDia", 20},
                         {"ranuValor", 1000},
                         {"ranuHistorico", "Restituição ao contribuinte"},
                         {"receitaFinanceiro", TJson::array({{{"seq", 0},
                                                              {"cocCodigo", kConta},
                                                              {"fonteIduso", 1},
                                                              {"fonteRecursos", 500},
                                                              {"desdobramentoFonte", 0},
                                                              {"valorAnulado", 1000}}})}});
    ASSERT_EQ(restitution.Status, 200) << restitution.Body.dump();
    EXPECT_EQ(StoredSources(code)[0]["valorPrev"], 340000);

    struct TCase {
        int Tag;
        TJson Options;
        int Competencia;  // the transfer statement reads the month before it
    };
    const TCase cases[] = {
        {2, {{"mes1", 3}, {"separarfonterecursos", "S"}}, 6},
        {2, {{"mes1", 3}}, 6},
        {418, {{"dataInicial", "01/03/2024"}, {"dataFinal", "31/03/2024"}}, 6},
        {179, TJson::object(), 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.Tag) + " " + c.Options.dump());
        const TResult printed = Printed(Body(c.Tag, c.Options), 2024, c.Competencia);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        At(printed.Text, "Imposto sobre serviços");
        At(printed.Text, "340.000,00");  // the forecast
        At(printed.Text, "339.000,00");  // realised, less the restitution
    }
}

}  // namespace realised_revenue_tests
