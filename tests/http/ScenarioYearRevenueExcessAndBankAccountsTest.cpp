// The scenario year (ScenarioYear.hpp) with what the suite adds through the API: a fund's revenue
// on source 1.759 forecast at 1.000,00 (all of it in January) and realised at 1.500,00 on 18/01
// into account 4, an appropriation 21 on that source and a decree by excess of revenue on 19/01
// supplementing it by 300,00 (on the fund's re-estimate of 500,00, which the customer's revenue
// register keeps), and January's financial quota of material (3.3.90.30). The prints read what
// the documents add up to: the excess of collection by source (390), the bank accounts of the
// annual accounts' annex 28 (317), the origin of the resources (354, 224), the previous-years
// expense by category (82), the payments by origin of resources (430) and the quotas (106).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

namespace excess {
constexpr double kFundForecast = 1000, kFundRealised = 1500, kSupplemented = 300;
constexpr double kMaterialQuota = 600;
}  // namespace excess

class ScenarioYearRevenueExcessAndBankAccountsTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        auto db = Session->Database();
        // The fund's source in account 4, as the treasury registers it.
        db->ExecuteSql(
            "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
            " DESTREC_CODIGO, SALDO_INICIAL) VALUES (759, 2024, 1, 4, 1, '759', 0, 1, 759,"
            " '0000000', 0)");
        const TJson item = Saved(
            "previsão do fundo",
            Send("POST", "receita/",
                 {{"reoCateconomica", "1"}, {"reoFonte", "9"}, {"reoSubfonte", "9"},
                  {"reoRubrica", "9"}, {"reoAlinea", "9"}, {"reoSubalinea", "9"},
                  {"reoSubalinea1", "0"}, {"reoSubalinea2", "1"},
                  {"reoDescricao", "Receita do fundo"}, {"reoAnal", "S"}, {"reoNivel", 7},
                  {"reoValorPrev", excess::kFundForecast},
                  {"reoEstmes1", excess::kFundForecast},
                  {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", 759},
                                            {"desdobramentoFonte", 0}, {"percFonte", 100}}})}}));
        TJson bank = Bank(4, excess::kFundRealised);
        bank["fonteRecursos"] = 759;
        bank["drespCodigo"] = 759;
        Saved("arrecadação do fundo",
              Send("POST", "lancreceita/",
                   {{"recNlanc", 0}, {"idReceita", item.value("id", 0)},
                    {"reoCodigo", item.value("reoCodreduzido", 0)}, {"recData", "18/01/2024"},
                    {"mesMes", 1}, {"recDia", 18}, {"recValor", excess::kFundRealised},
                    {"recHistorico", "Crédito do fundo"}, {"recTipo", "N"},
                    {"receitaFinanceiro", TJson::array({bank})}}));
        // The re-estimate a decree by excess of revenue draws on: kept by the customer's
        // revenue register, which this server only reads.
        db->ExecuteSql("INSERT INTO TBO_RECEITA_REESTIMATIVA (ID, EST_CODIGO, EXE_ANO, ENT_CODIGO,"
                       " REO_CODIGO, EST_DATA) VALUES (1, 1, 2024, 1, ?, '2024-01-19')",
                       {item.value("reoCodreduzido", 0)});
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA_REESTIMATIVA_FONTE (ID, EST_CODIGO, EXE_ANO, ENT_CODIGO,"
            " EST_TIPO, VALOR_ESTIMADO, PERC_FONTE, FONTE_IDUSO, FONTE_RECURSOS,"
            " DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES (1, 1,"
            " 2024, 1, 1, 500, 0, 1, '759', 0, 1, 759, '0000')");
        Saved("dotação do fundo",
              Send("PUT", "despesa/",
                   {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 21},
                    {"catCodreduzido", Category("30")}, {"desOrgao", "02"}, {"desUnidade", "01"},
                    {"desFuncao", "04"}, {"desSubfuncao", "122"}, {"desPrograma", "0001"},
                    {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"}, {"desC3", "90"},
                    {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
                    {"desCaracterizacao", "Material do fundo"}, {"fonteIduso", 1},
                    {"fonteRecursos", "759"}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                    {"drespCodigo", 759}, {"destrecCodigo", "0000"}, {"desValorFixa", 1000},
                    {"reoEstmesTotal", 1000}, {"reoEstmes1", 1000}, {"idOrgao", 10}}));
        Saved("decreto por excesso de arrecadação",
              Send("POST", "condecretos/",
                   {{"id", 0}, {"exeAno", 2024}, {"entCodigo", 1}, {"entCodigo2", 1},
                    {"ndecreto2", 2}, {"decNlei", 10}, {"decTipo", 8}, {"decData", "19/01/2024"},
                    {"mesMes", 1}, {"decDia", 19}, {"justificativa", "Excesso do fundo"},
                    {"conDecretoSup",
                     {{{"id", 0}, {"supCodred", 21}, {"supValor", excess::kSupplemented},
                       {"consomeMargem", 0}}}},
                    {"conDecretoRed", TJson::array()}}));
        WaitJobsEnded();
    }

    // The arguments of the last call of the stand-in AName ("" when none was made).
    static std::string LastCallOf(const std::string& AName) {
        std::string last;
        for (const std::string& call : Calls())
            if (call.rfind(AName + "(", 0) == 0)
                last = call.substr(AName.size() + 1, call.size() - AName.size() - 2);
        return last;
    }
};

// Per source: the forecast, what was realised up to the final date (entries less the
// restitution), the excess beyond the forecast, what the decree by excess took of it and the
// balance; the range of sources keeps its own.
TEST_F(ScenarioYearRevenueExcessAndBankAccountsTest, ExcessOfCollectionBySource) {
    struct TCase {
        const char* From;
        const char* To;
        const char* Caption;   // the source and its title
        const char* Absent;    // a source outside the range
        std::vector<double> Figures;  // forecast, realised, excess, used, balance
    };
    const TCase cases[] = {
        {"1500", "1599", "1500  Recursos não Vinculados de Impostos", "1759",
         {340000, 40000 - 1000, 0, 0, 0}},
        {"1700", "1799", "1759  Recursos Vinculados a Fundos", "1500",
         {excess::kFundForecast, excess::kFundRealised,
          excess::kFundRealised - excess::kFundForecast, excess::kSupplemented,
          excess::kFundRealised - excess::kFundForecast - excess::kSupplemented}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.From);
        const TResult printed = PrintOf(390, {{"fonte1", c.From}, {"fonte2", c.To}});
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        EXPECT_EQ(LastCallOf("SP_REL_SALDO_EXCESSO_FONTE"), "2024, 2024-01-31, ,1,");
        ExpectFigures(printed.Text, c.Caption, c.Figures);
        ExpectFigures(printed.Text, "Total geral", c.Figures);
        EXPECT_EQ(printed.Text.find(std::string(c.Absent) + " "), std::string::npos)
            << printed.Text;
    }
    // Before the fund's entry and the decree only the forecast stands: nothing in excess.
    const TResult early = PrintOf(390, {{"fonte1", "1700"}, {"fonte2", "1799"},
                                        {"dataFinal", "17/01/2024"}});
    ASSERT_EQ(early.Status, 2) << early.Message;
    ExpectFigures(early.Text, "1759  Recursos Vinculados a Fundos",
                  {excess::kFundForecast, 0, 0, 0, 0});
}

// The origin of the resources (354, and 224 in the audit court's set): each revenue nature
// with what it realised in the month and up to it.
TEST_F(ScenarioYearRevenueExcessAndBankAccountsTest, OriginOfResourcesListsTheRealisedRevenue) {
    for (int tag : {354, 224}) {
        SCOPED_TRACE(tag);
        const TResult printed = PrintOf(tag, {{"mes2", 1}});
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        EXPECT_EQ(LastCallOf("SP_REL_TCE_ANEXO_XXXI"),
                  std::string("2024, 1, 31, ,1,, ") + (tag == 354 ? "S" : "N"));
        const std::vector<double> iss = {40000 - 1000, 40000 - 1000};
        const std::vector<double> fund = {excess::kFundRealised, excess::kFundRealised};
        ExpectFigures(printed.Text, "1.1.1.2.5.0.1.0 - Imposto sobre serviços",
                      tag == 354 ? iss : std::vector<double>{iss[0]});
        ExpectFigures(printed.Text, "1.9.9.9.9.9.0.1 - Receita do fundo",
                      tag == 354 ? fund : std::vector<double>{fund[0]});
    }
}

// One group per bank account of the entity: its opening and closing balances on the left, what
// its postings brought in and took out on the right, each the sum of the account's sources
// (account 4 holds two).
TEST_F(ScenarioYearRevenueExcessAndBankAccountsTest, AnnualAccountsAnnexListsTheBankAccounts) {
    const TResult printed = PrintOf(317, {{"mes2", 1}});
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    EXPECT_EQ(LastCallOf("SP_LRF_BG_ANEXO28"), "2024, ,1,");
    const std::string& text = printed.Text;
    // Account 3: in the ISS entry (40.000,00), the INSS withheld (234,57) and C's payment
    // annulled (5.678,90); out the restitution (1.000,00), A's payment (10.000,00) and the
    // withholding's own (234,57), C's payment (5.678,90), the INSS paid over (234,57), the
    // transfer (5.000,00) and the restos (2.222,22 and 1.000,00).
    const double in3 = 40000 + 234.57 + 5678.90;
    const double out3 = 1000 + 10000 + 234.57 + 5678.90 + 234.57 + 5000 + 2222.22 + 1000;
    // Account 4: in the transfer and the fund's revenue, on sources 1.500 and 1.759.
    const double in4 = 5000 + excess::kFundRealised;
    struct TAccount {
        const char* Name;
        double Opening, In, Out;
    };
    for (const TAccount& a : {TAccount{"3 - Movimento", 10000, in3, out3},
                              TAccount{"4 - Aplicação", 10000, in4, 0}}) {
        SCOPED_TRACE(a.Name);
        const std::string name = a.Name;
        ExpectFigures(text, name + ": saldo anterior", {a.Opening, a.In});
        ExpectFigures(text, name + ": saldo atual", {a.Opening + a.In - a.Out, a.Out});
    }
}

// The quota list gives the categories of the year's appropriations (picked by the client from
// the nature search); a quota saved through its route lists under its category and prints.
TEST_F(ScenarioYearRevenueExcessAndBankAccountsTest, QuotasListTheBudgetsCategories) {
    const int material = Category("30");
    const int services = Category("39");
    ASSERT_GT(material, 0);
    ASSERT_GT(services, 0);
    const auto month = [] {
        const TAnswer list = Send("GET", "cotasfinanceiras/?mes=1");
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        std::vector<std::string> rows;
        for (const TJson& row : list.Body["data"].value("conCotasFinanceirass", TJson::array()))
            rows.push_back(std::to_string(row.value("catCodreduzido", 0)) + " " +
                           row.value("naturezaDespesa", "") + " " +
                           std::to_string(static_cast<int>(row.value("valor", 0.0) * 100 + 0.5)));
        return rows;
    };
    const std::string m = std::to_string(material) + " 3.3.90.30.00.00 ";
    const std::string s = std::to_string(services) + " 3.3.90.39.00.00 ";
    EXPECT_EQ(month(), (std::vector<std::string>{m + "0", s + "0"}));
    Saved("cota de janeiro",
          Send("POST", "cotasfinanceiras",
               {{"conCotasFinanceirasLote",
                 {{{"catCodreduzido", material}, {"valor", excess::kMaterialQuota}, {"mes", 1},
                   {"entCodigo", 1}, {"exeAno", 2024}}}}}));
    EXPECT_EQ(month(), (std::vector<std::string>{m + "60000", s + "0"}));
    const TResult printed = PrintOf(106, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    EXPECT_NE(printed.Text.find("MATERIAL DE CONSUMO"), std::string::npos) << printed.Text;
    EXPECT_NE(printed.Text.find("600,00"), std::string::npos) << printed.Text;
}

// The previous-years expense lists the analytic categories of the year's appropriations with
// their figures (fixed, committed, liquidated, paid; 2023 has none); the payments by origin of
// resources name each payment's category.
TEST_F(ScenarioYearRevenueExcessAndBankAccountsTest, ExpenseByCategoryPrints) {
    const TResult previous = PrintOf(82, {{"mes1", 1}, {"mes2", 1}});
    ASSERT_EQ(previous.Status, 2) << previous.Message;
    for (const char* title : {"3.3.90.30.00.00 - MATERIAL DE CONSUMO",
                              "3.3.90.39.00.00 - OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"})
        EXPECT_NE(previous.Text.find(title), std::string::npos) << title << "\n" << previous.Text;
    // Material: appropriations 11 (100.000,00) and the fund's 21 (1.000,00); services: 12.
    ExpectFigures(previous.Text, "2024 3.3.90.30.00.00",
                  {100000 + 1000, figures::kCommitted11 - figures::kAnnulled11,
                   figures::kLiquidated11, figures::kPaid11});
    ExpectFigures(previous.Text, "2024 3.3.90.39.00.00",
                  {50000, figures::kCommitted12, figures::kLiquidated12, figures::kPaid12});
    ExpectFigures(previous.Text, "2023 3.3.90.30.00.00", {0, 0, 0, 0});

    // The creditor's payments: A's with its withholding on material; C's, annulled, on services.
    // Source 1.500 counts as earmarked here, as the statement's own rule sets it.
    const TResult origin = PrintOf(430);
    ASSERT_EQ(origin.Status, 2) << origin.Message;
    EXPECT_NE(origin.Text.find("Credor 10 - Papelaria"), std::string::npos) << origin.Text;
    ExpectFigures(origin.Text, "3.3.90.30.00.00  MATERIAL DE CONSUMO",
                  {figures::kPaid11, 0, figures::kPaid11});
    ExpectFigures(origin.Text, "3.3.90.39.00.00  OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA",
                  {0, 0, 0});
    ExpectFigures(origin.Text, "Total geral", {figures::kPaid11, 0, figures::kPaid11});
}

}  // namespace scenario_year
