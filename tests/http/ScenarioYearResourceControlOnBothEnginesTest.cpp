// The control of the availability of resources (7.2.1.1) of the year of ScenarioYear.hpp, with a
// tied source the suite adds through the API: 7.000,00 of SUS transfers (source 1.600, tied by
// the national classification) realised into account 4 on 18/01, and a health commitment of
// 2.500,00 on that source, liquidated and paid 2.000,00 from account 4 on 22/01. The scenario's
// own revenue and expense are on the ordinary source 1.500, and its INSS withheld is an
// extra-budget receipt paid over by a movement. Each resource is controlled on the account of its
// kind: 7.2.1.1.1 ordinários, 7.2.1.1.2 vinculados, 7.2.1.1.3 extraorçamentários, by source,
// and the year-end closing takes what each source used off its own account.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearResourceControlOnBothEnginesTest : public TScenarioYearSuite {
protected:
    static constexpr double kTiedRevenue = 7000, kTiedCommitted = 2500, kTiedPaid = 2000;

    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
            " DESTREC_CODIGO, SALDO_INICIAL) VALUES (600, 2024, 1, 4, 1, '600', 0, 1, 600,"
            " '0000000', 0)");
        TiedRevenue();
        TiedExpense();
        WaitJobsEnded();
        GenerateBooks({99, 0, 1});
    }

    // The source 1.600 as each kind of document's source rows name it.
    static TJson Tied(const char* AValueKey, double AValue) {
        TJson source = Source(AValueKey, AValue);
        source["fonte"] = 600;
        source["drespCodigo"] = 600;
        return source;
    }
    static TJson TiedBank(double AValue) {
        TJson bank = Bank(4, AValue);
        bank["fonteRecursos"] = 600;
        bank["drespCodigo"] = 600;
        return bank;
    }

    static void TiedRevenue() {
        const TJson item = Saved(
            "previsão das transferências do SUS",
            Send("POST", "receita/",
                 {{"reoCateconomica", "1"}, {"reoFonte", "7"}, {"reoSubfonte", "1"},
                  {"reoRubrica", "3"}, {"reoAlinea", "5"}, {"reoSubalinea", "0"},
                  {"reoSubalinea1", "1"}, {"reoSubalinea2", "1"},
                  {"reoDescricao", "Transferências do SUS"}, {"reoAnal", "S"}, {"reoNivel", 7},
                  {"reoValorPrev", kTiedRevenue * 12},
                  {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", 600},
                                            {"desdobramentoFonte", 0}, {"percFonte", 100}}})}}));
        Saved("arrecadação das transferências do SUS",
              Send("POST", "lancreceita/",
                   {{"recNlanc", 0}, {"idReceita", item.value("id", 0)},
                    {"reoCodigo", item.value("reoCodreduzido", 0)}, {"recData", "18/01/2024"},
                    {"mesMes", 1}, {"recDia", 18}, {"recValor", kTiedRevenue},
                    {"recHistorico", "Crédito do SUS"}, {"recTipo", "N"},
                    {"receitaFinanceiro", TJson::array({TiedBank(kTiedRevenue)})}}));
    }

    static void TiedExpense() {
        Saved("dotação da saúde",
              Send("PUT", "despesa/",
                   {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 31},
                    {"catCodreduzido", Category("30")}, {"desOrgao", "02"}, {"desUnidade", "01"},
                    {"desFuncao", "10"}, {"desSubfuncao", "301"}, {"desPrograma", "0001"},
                    {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"}, {"desC3", "90"},
                    {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
                    {"desCaracterizacao", "Material de saúde"}, {"fonteIduso", 1},
                    {"fonteRecursos", "600"}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                    {"drespCodigo", 600}, {"destrecCodigo", "0000"}, {"desValorFixa", 20000},
                    {"reoEstmesTotal", 20000}, {"reoEstmes1", 20000}, {"idOrgao", 10}}));
        const TJson commitment = Saved(
            "empenho da saúde",
            Send("POST", "empenho/",
                 {{"empData", "15/01/2024"}, {"desCodreduzido", 31}, {"desSubelemento", "01"},
                  {"creCodigo", 10}, {"tdespCodigo", 1}, {"empHistorico", "Material de saúde"},
                  {"empValor", kTiedCommitted}, {"empRef", 5}, {"empSupFundos", 0},
                  {"empenhoFonte", TJson::array({Tied("valor", kTiedCommitted)})},
                  {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 4}}})}}));
        if (commitment.empty())
            return;
        const TJson liquidation = Saved(
            "liquidação da saúde",
            Send("POST", "liquidacao",
                 {{"liqNumero", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
                  {"idEmpenho", commitment["id"]}, {"liqData", "20/01/2024"},
                  {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                  {"liqValor", kTiedCommitted}, {"liqHistorico", "Entrega do material de saúde"},
                  {"empTipoEmpenho", 1}, {"empDispLiquidado", kTiedCommitted},
                  {"liquidacaoFonte", TJson::array({Tied("valor", kTiedCommitted)})}}));
        if (liquidation.empty())
            return;
        WaitJobsEnded();
        TJson paying = Tied("valor", kTiedPaid);
        paying["tipo"] = "F";
        paying["cocCodigo"] = 4;
        Saved("pagamento da saúde",
              Send("POST", "pagamento",
                   {{"id", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
                    {"idEmpenho", commitment["id"]}, {"liqNumero", liquidation["liqNumero"]},
                    {"idLiquidacao", liquidation["id"]}, {"pagData", "22/01/2024"},
                    {"pagMes", 1}, {"pagDia", 22}, {"pagValor", kTiedPaid},
                    {"pagHistorico", "Pagamento do material de saúde"},
                    {"op", TJson::array({{{"empNNumero", commitment["empNEmpenho"]},
                                          {"exeAno", 2024}, {"opTipo", 0},
                                          {"liqNumero", liquidation["liqNumero"]}}})},
                    {"fontePagamento", TJson::array({paying})},
                    {"financeiro", TJson::array({{{"cocCodigo", 4}, {"cclValor", kTiedPaid},
                                                  {"fonteIduso", 1}, {"fonteRecursos", 600},
                                                  {"desdobramentoFonte", 0}, {"mesMes", 1},
                                                  {"docCodigo", 1}}})}}));
    }

    // Debits less credits of the control book's lines on 7.2.1.1, per account and source, of
    // the months but the closing (AClosing false) or of the closing alone.
    static std::map<std::pair<std::string, std::string>, double> Control(bool AClosing) {
        std::map<std::pair<std::string, std::string>, double> sums;
        auto data = Session->Database()->GetDataSet(
            std::string("SELECT L.ECTCE_CODIGO AS C, COALESCE(L.FONTERECURSOS, '-') AS F,"
                        " SUM(L.DEBITO - L.CREDITO) AS V FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC L"
                        " JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO)"
                        " WHERE J.ENT_CODIGO = 1 AND J.EXE_ANO = 2024 AND J.MES ") +
            (AClosing ? "=" : "<>") +
            " 98 AND L.ECTCE_CODIGO STARTING WITH '7211' GROUP BY 1, 2 HAVING SUM(L.DEBITO - L.CREDITO) <> 0");
        for (TClientDataSet& rows = data->DataSet(); !rows.Eof(); rows.Next())
            sums[{TAscii::Trim(rows.ValueByName("C").AsString()),
                  TAscii::Trim(rows.ValueByName("F").AsString())}] = rows.ValueByName("V").AsFloat();
        return sums;
    }

    static void ExpectControl(const std::map<std::pair<std::string, std::string>, double>& AGot,
                              const std::map<std::pair<std::string, std::string>, double>& AWanted) {
        ASSERT_EQ(AGot.size(), AWanted.size());
        for (const auto& [key, value] : AWanted) {
            SCOPED_TRACE(key.first + " " + key.second);
            ASSERT_EQ(AGot.count(key), 1u);
            EXPECT_NEAR(AGot.at(key), value, 0.001);
        }
    }
};

// The revenue of each source is controlled on the account of its kind: the ordinary ISS realised
// less its restitution on 7.2.1.1.1, the SUS transfers on 7.2.1.1.2, the INSS withheld (an
// extra-budget receipt) on 7.2.1.1.3; a commitment, liquidation or payment moves only 8.2.1.1.
TEST_F(ScenarioYearResourceControlOnBothEnginesTest, EachSourceIsControlledOnTheAccountOfItsKind) {
    ExpectControl(Control(false), {{{"72111000000", "1500"}, 40000 - 1000},
                                   {{"72112000000", "1600"}, kTiedRevenue},
                                   {{"72113000000", "1500"}, 234.57}});
}

// The year-end closing takes what each source used (8.2.1.1.4) off the control of its kind: the
// ordinary payments (A's 10.000,00, the withholding's own 234,57, C's payment less its
// annulment, the restos paid 2.222,22 and 1.000,00) off 7.2.1.1.1, the SUS payment off
// 7.2.1.1.2, the INSS paid over off 7.2.1.1.3, so each account keeps, per source, what is still
// available or committed.
TEST_F(ScenarioYearResourceControlOnBothEnginesTest, TheClosingTakesTheUsedOffItsOwnControl) {
    ExpectControl(Control(true), {{{"72111000000", "1500"}, -(10000 + 234.57 + 2222.22 + 1000)},
                                  {{"72112000000", "1600"}, -kTiedPaid},
                                  {{"72113000000", "1500"}, -234.57}});
    // Every closing line of 7.2.1.1 is an analytic account of the exercise's chart.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC L"
                  " WHERE L.EXE_ANO = 2024 AND L.ENT_CODIGO = 1 AND L.ECTCE_CODIGO STARTING WITH '7211'"
                  " AND NOT EXISTS (SELECT 1 FROM PLANO_CONTASPCASP P WHERE P.EXE_ANO = 2024"
                  " AND P.ETCE_CODIGO = L.ECTCE_CODIGO AND P.TIPO = 'A')"),
              0);
}

}  // namespace scenario_year
