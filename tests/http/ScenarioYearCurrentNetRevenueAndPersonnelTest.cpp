// The current net revenue (RCL) and the personnel expense of the fiscal-management report, over
// the year of ScenarioYear.hpp and a few more documents entered here through the API: the RCL of
// the twelve months ending at the period's last month, months of the exercise before included,
// less its deductions (RREO annex 3), and the personnel expense of the same months measured
// against it (RGF annex 1).
//
// Added here: in 2024 the FPM (1.7.1.1.51, forecast 500.000,00, 25.000,00 realised on 10/01)
// and the servants' contribution to the pension regime (1.2.1.5.01, forecast 12.000,00,
// 1.200,00 realised on 12/01), a deduction of the RCL; in 2023 the FPM realised 7.000,00 on
// 15/01 (before the window of January 2024) and 20.000,00 on 10/06 (within it); appropriation
// 13 (3.1.90.11, 200.000,00), committed 30.000,00 on 15/01/2024 and liquidated 18.000,00.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearCurrentNetRevenueAndPersonnelTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2023; INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2023); END",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (23, 2023, 1, 3, 1, '500', 0, 1, 500,"
              " '0000000', 0)"})
            db->ExecuteSql(sql);
        const TJson fpm = Forecast(2024, {"1", "7", "1", "1", "5", "1", "1", "0"},
                                   "Cota-Parte do FPM", 500000);
        Realise(2024, fpm, "10/01/2024", 25000);
        const TJson rpps = Forecast(2024, {"1", "2", "1", "5", "0", "1", "1", "1"},
                                    "Contribuição do servidor ativo ao RPPS", 12000);
        Realise(2024, rpps, "12/01/2024", 1200);
        const TJson fpm2023 = Forecast(2023, {"1", "7", "1", "1", "5", "1", "1", "0"},
                                       "Cota-Parte do FPM", 300000);
        Realise(2023, fpm2023, "15/01/2023", 7000);
        Realise(2023, fpm2023, "10/06/2023", 20000);
        Personnel();
        WaitJobsEnded();
    }

    // A save in exercise AExercicio with competência AMonth (a revenue entry is of its month).
    static TAnswer SendIn(int AExercicio, const std::string& APath, const TJson& ABody,
                          int AMonth = 1) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", std::to_string(AMonth)}});
        return Answer(client.Post(kApi + APath, ABody.dump(), "application/json"));
    }

    static TJson Forecast(int AExercicio, const std::vector<std::string>& ACode,
                          const std::string& ATitle, double AValue) {
        return Saved("previsão " + ATitle,
                     SendIn(AExercicio, "receita/",
                            {{"reoCateconomica", ACode[0]}, {"reoFonte", ACode[1]},
                             {"reoSubfonte", ACode[2]}, {"reoRubrica", ACode[3]},
                             {"reoAlinea", ACode[4]}, {"reoSubalinea", ACode[5]},
                             {"reoSubalinea1", ACode[6]}, {"reoSubalinea2", ACode[7]},
                             {"reoDescricao", ATitle}, {"reoAnal", "S"}, {"reoNivel", 7},
                             {"reoValorPrev", AValue},
                             {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", 500},
                                                       {"desdobramentoFonte", 0},
                                                       {"percFonte", 100}}})}}));
    }

    static void Realise(int AExercicio, const TJson& AItem, const std::string& ADate,
                        double AValue) {
        const int month = std::stoi(ADate.substr(3, 2)), day = std::stoi(ADate.substr(0, 2));
        Saved("arrecadação de " + ADate,
              SendIn(AExercicio, "lancreceita/",
                     {{"recNlanc", 0}, {"idReceita", AItem["id"]},
                      {"reoCodigo", AItem["reoCodreduzido"]}, {"recData", ADate},
                      {"mesMes", month}, {"recDia", day}, {"recValor", AValue},
                      {"recHistorico", "Arrecadação"}, {"recTipo", "N"},
                      {"receitaFinanceiro", TJson::array({Bank(3, AValue)})}},
                     month));
    }

    static void Personnel() {
        Saved("dotação 13",
              Send("PUT", "despesa/",
                   {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 13},
                    {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", "04"},
                    {"desSubfuncao", "122"}, {"desPrograma", "0001"}, {"desProjat", "2001"},
                    {"desC1", "3"}, {"desC2", "1"}, {"desC3", "90"}, {"desC4", "11"},
                    {"desC5", "00"}, {"desC6", "00"}, {"desCaracterizacao", "Vencimentos"},
                    {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                    {"desValorFixa", 200000}, {"reoEstmesTotal", 200000},
                    {"reoEstmes1", 200000}, {"idOrgao", 10}}));
        const TJson commitment = Saved(
            "empenho da folha",
            Send("POST", "empenho/",
                 {{"empData", "15/01/2024"}, {"desCodreduzido", 13}, {"desSubelemento", "01"},
                  {"creCodigo", 10}, {"tdespCodigo", 1}, {"empHistorico", "Folha de janeiro"},
                  {"empValor", 30000}, {"empRef", 4}, {"empSupFundos", 0},
                  {"empenhoFonte", TJson::array({Source("valor", 30000)})},
                  {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}}));
        Saved("liquidação da folha",
              Send("POST", "liquidacao",
                   {{"liqNumero", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
                    {"idEmpenho", commitment["id"]}, {"liqData", "20/01/2024"},
                    {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                    {"liqValor", 18000}, {"liqHistorico", "Folha de janeiro"},
                    {"empTipoEmpenho", 1}, {"empDispLiquidado", 30000},
                    {"liquidacaoFonte", TJson::array({Source("valor", 18000)})}}));
    }

    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
};

// January 2024: the window runs from February 2023 (MR-11) to January 2024 (MR); the FPM of
// 15/01/2023 falls before it. Realised in January: the scenario's tax (40.000,00 less the
// 1.000,00 restituted, a 1.1.1.2.50 item), the FPM and the contribution; in June 2023 the FPM.
TEST_F(ScenarioYearCurrentNetRevenueAndPersonnelTest, TheRclAddsTheTwelveMonthsLessItsDeductions) {
    // The current revenue prints before the restitution, which the deductions take off.
    const double january = 40000 + 25000 + 1200, deductions = 1000 + 1200, june2023 = 20000;
    const double rcl = january - deductions + june2023;  // 84.000,00
    ASSERT_DOUBLE_EQ(rcl, 84000);
    const TResult annex = PrintOf(30, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(annex.Status, 2) << annex.Message;
    // Line, the twelve months from February 2023 (June the fifth), the total and the forecast.
    EXPECT_TRUE(Has(annex.Text, R"(RECEITAS CORRENTES \(I\)(\s+0,00){4}\s+20\.000,00(\s+0,00){6})"
                                R"(\s+66\.200,00\s+86\.200,00\s+852\.000,00)"))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(Cota-Parte do FPM(\s+0,00){4}\s+20\.000,00(\s+0,00){6})"
                                R"(\s+25\.000,00\s+45\.000,00\s+500\.000,00)"))
        << annex.Text;
    // Long titles wrap: the figures stand on their first line.
    EXPECT_TRUE(Has(annex.Text, R"(Contribuição do Servidor para o(\s+0,00){11}\s+1\.200,00)"
                                R"(\s+1\.200,00\s+12\.000,00)"))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(RECEITA CORRENTE LÍQUIDA(\s+0,00){4}\s+20\.000,00(\s+0,00){6})"
                                R"(\s+64\.000,00\s+84\.000,00\s+840\.000,00\s+\(III\) = \(I - II\))"))
        << annex.Text;
    EXPECT_TRUE(Has(annex.Text, R"(COM PESSOAL \(VII\))")) << annex.Text;
    // What the RCL reads is the revenue realised: the same figures annex 10 would add.
    const auto realised = Session->Database()->GetValueFromSql(
        "SELECT SUM(Z.REALIZADO) AS V FROM TORVANE_RECEITA_REALIZADA Z JOIN TBO_RECEITA R"
        " ON (R.REO_CODREDUZIDO = Z.REO_CODIGO AND R.EXE_ANO = Z.EXE_ANO AND"
        " R.ENT_CODIGO = Z.ENT_CODIGO) WHERE R.REO_CATECONOMICA = '1' AND"
        " ((Z.EXE_ANO = 2024 AND Z.MES = 1) OR (Z.EXE_ANO = 2023 AND Z.MES >= 2))");
    EXPECT_DOUBLE_EQ(realised.begin()->second.AsFloat(), january - 1000 + june2023);
}

// The personnel expense of the twelve months against the RCL of the same months: in January
// the payroll liquidated; in December also what was committed and not liquidated (inscribed in
// restos não processados), the RCL then of 2024 alone.
TEST_F(ScenarioYearCurrentNetRevenueAndPersonnelTest, PersonnelExpenseIsMeasuredAgainstTheRcl) {
    struct TCase {
        int Mes2;
        const char *Liquidated, *Inscribed, *Dtp, *Rcl, *Share, *Maximum, *Prudential, *Alert;
    };
    // DTP / RCL: 18.000 / 84.000 = 21,43 %; 30.000 / 64.000 = 46,88 %. Limits 54 %, 51,3 %, 48,6 %.
    for (const TCase& c : {TCase{1, "18.000,00", "0,00", "18.000,00", "84.000,00", "21,43",
                                 "45.360,00", "43.092,00", "40.824,00"},
                           TCase{12, "18.000,00", "12.000,00", "30.000,00", "64.000,00", "46,88",
                                 "34.560,00", "32.832,00", "31.104,00"}}) {
        SCOPED_TRACE(c.Mes2);
        const TResult annex = PrintOf(52, {{"mes1", 1}, {"mes2", c.Mes2}});
        ASSERT_EQ(annex.Status, 2) << annex.Message;
        const std::string both = std::string(R"(\s+)") + c.Liquidated + R"(\s+)" + c.Inscribed;
        EXPECT_TRUE(Has(annex.Text, R"(DESPESA BRUTA COM PESSOAL \(I\))" + both)) << annex.Text;
        EXPECT_TRUE(Has(annex.Text, "Pessoal Ativo" + both)) << annex.Text;
        EXPECT_TRUE(Has(annex.Text, R"(DESPESAS NÃO COMPUTADAS \(II\).*\s+0,00\s+0,00)"))
            << annex.Text;
        EXPECT_TRUE(Has(annex.Text, R"(DESPESA LÍQUIDA COM PESSOAL \(III\) = \(I - II\))" + both))
            << annex.Text;
        EXPECT_TRUE(Has(annex.Text, std::string(R"(RECEITA CORRENTE LÍQUIDA - RCL \(IV\)\s+)") +
                                        c.Rcl))
            << annex.Text;
        EXPECT_TRUE(Has(annex.Text, std::string(R"(DESPESA TOTAL COM PESSOAL - DTP.*\s+)") +
                                        c.Dtp + R"(\s+)" + c.Share))
            << annex.Text;
        EXPECT_TRUE(Has(annex.Text, std::string(R"(LIMITE MÁXIMO.*\s+)") + c.Maximum +
                                        R"(\s+54,00)"))
            << annex.Text;
        EXPECT_TRUE(Has(annex.Text, std::string(R"(LIMITE PRUDENCIAL.*\s+)") + c.Prudential +
                                        R"(\s+51,30)"))
            << annex.Text;
        EXPECT_TRUE(Has(annex.Text, std::string(R"(LIMITE DE ALERTA.*\s+)") + c.Alert +
                                        R"(\s+48,60)"))
            << annex.Text;
    }
    // Its detail (tag 339, annex 8 of the RGF) prints the same first two groups.
    const TResult detail = PrintOf(339, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(detail.Status, 2) << detail.Message;
    EXPECT_TRUE(Has(detail.Text, R"(DESPESA LÍQUIDA COM PESSOAL \(III\) = \(I - II\)\s+18\.000,00\s+0,00)"))
        << detail.Text;
    EXPECT_TRUE(Has(detail.Text, R"(Pessoal Ativo\s+18\.000,00\s+0,00)")) << detail.Text;
    // The liquidated figure is the appropriation's own: the same the execution ledger gives.
    const auto liquidated = Session->Database()->GetValueFromSql(
        "SELECT SUM(X.LIQ_ACUM) AS V FROM TORVANE_EXECUCAO_DOTACAO(2024, 1, 12, ',1,') X"
        " WHERE REPLACE(X.NATUREZA, '.', '') STARTING WITH '31'");
    EXPECT_DOUBLE_EQ(liquidated.begin()->second.AsFloat(), 18000);
}

// The statement of personnel expense (tag 74) reads the same lines: the RCL's revenue lines
// (the deduction negative) month and twelve months, the payroll's element liquidated, and the
// totals apart with the share of the RCL and the limits.
TEST_F(ScenarioYearCurrentNetRevenueAndPersonnelTest, ThePersonnelStatementReadsTheSameLines) {
    const TResult printed = PrintOf(74, {{"mes1", 1}, {"mes2", 1}, {"tipoValor", 2}});
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    const std::string& text = printed.Text;
    EXPECT_TRUE(Has(text, R"(171151\s+Cota-Parte do FPM\s+25\.000,00\s+45\.000,00)")) << text;
    EXPECT_TRUE(Has(text, R"(121501\s+Contribuição do Servidor para o Plano de Previdência\s+-1\.200,00\s+-1\.200,00)"))
        << text;
    EXPECT_TRUE(Has(text, R"(Total\s+64\.000,00\s+84\.000,00)")) << text;
    EXPECT_TRUE(Has(text, R"(Pessoal Ativo\s+319011\s+VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL\s+18\.000,00\s+18\.000,00)")) << text;
    const size_t totals = At(text, "Apuração");
    EXPECT_GT(At(text, "DESPESA TOTAL COM PESSOAL"), totals);  // only among the totals
    // Twelve months: 18.000,00 of 84.000,00 is 21,43 %; prudential 51,30 % of the RCL, maximum 54 %.
    EXPECT_TRUE(Has(text, R"(DESPESA TOTAL COM PESSOAL\s+18\.000,00\s+18\.000,00\s+21,43\s+43\.092,00\s+45\.360,00\s+51,30)"))
        << text;
}

}  // namespace scenario_year
