// The constitutional minimums of the year of ScenarioYear.hpp, with what the suite adds through
// the API: the FPM quota and the FUNDEB received, and commitments of the functions education
// (12) and health (10) from the tax revenue (source 1.500) and from the FUNDEB (source 1.540).
// The base is the taxes and the constitutional transfers realised; the education statement
// counts the expense of function 12 paid from the taxes, the health one that of function 10,
// the FUNDEB one what its sources paid, the professionals' pay first. The RREO annexes 8 and 12,
// SIOPE, SIOPS and SISTN read the same lines and documents and must agree with them.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

namespace minimums {
// The scenario's tax item (nature 1.1.1.2.5.0.1.0, the IPTU prefix) realised 40.000,00 less a
// restitution of 1.000,00; the suite realises 60.000,00 of FPM and 20.000,00 of FUNDEB.
constexpr double kTaxes = 39000, kFpm = 60000, kBase = kTaxes + kFpm, kFundeb = 20000;
// Committed in January: education from the taxes, health from the taxes, the FUNDEB's pay of
// teachers (3.1.90.11) and its other expense; 4.000,00 of the education commitment liquidated.
constexpr double kEducation = 20000, kFundebPay = 14000, kFundebOther = 3000,
                 kEducationLiquidated = 4000;
// Health: 9.000,00 of material and 1.000,00 of the employer's social contribution (3.1.90.13),
// which the SIOPS statements may leave out.
constexpr double kHealthMaterial = 9000, kHealthPatronal = 1000,
                 kHealth = kHealthMaterial + kHealthPatronal;
}  // namespace minimums

class ScenarioYearEducationHealthMinimumsTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
            " DESTREC_CODIGO, SALDO_INICIAL) VALUES (40, 2024, 1, 4, 1, '540', 0, 1, 540,"
            " '0000000', 0)");
        Realise("1", "7", "1", "1", "5", "1", "1", "0", "Cota-parte do FPM", 500, 3, minimums::kFpm);
        Realise("1", "7", "5", "1", "5", "0", "0", "1", "Transferências do FUNDEB", 540, 4,
                minimums::kFundeb);
        const TJson education = CommitOn(Appropriation(21, "12", "361", "33", "30", 500, 50000), 500,
                                         minimums::kEducation);
        CommitOn(Appropriation(22, "10", "301", "33", "30", 500, 40000), 500,
                 minimums::kHealthMaterial);
        CommitOn(Appropriation(25, "10", "301", "31", "13", 500, 5000), 500,
                 minimums::kHealthPatronal, 4);
        CommitOn(Appropriation(23, "12", "361", "31", "11", 540, 30000), 540, minimums::kFundebPay,
                 4);
        CommitOn(Appropriation(24, "12", "365", "33", "30", 540, 10000), 540, minimums::kFundebOther);
        WaitJobsEnded();
        Saved("liquidação da educação",
              Send("POST", "liquidacao",
                   {{"liqNumero", 0}, {"empNEmpenho", education["empNEmpenho"]},
                    {"idEmpenho", education["id"]}, {"liqData", "20/01/2024"},
                    {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                    {"liqValor", minimums::kEducationLiquidated},
                    {"liqHistorico", "Material escolar"}, {"empTipoEmpenho", 1},
                    {"empDispLiquidado", education["empValor"]},
                    {"liquidacaoFonte",
                     TJson::array({Source("valor", minimums::kEducationLiquidated)})}}));
        WaitJobsEnded();
    }

    static TJson SourceOf(int ASource, const char* AValueKey, double AValue) {
        TJson source = Source(AValueKey, AValue);
        source["fonte"] = ASource;
        source["drespCodigo"] = ASource;
        return source;
    }

    static void Realise(const char* A1, const char* A2, const char* A3, const char* A4,
                        const char* A5, const char* A6, const char* A7, const char* A8,
                        const std::string& ADescription, int ASource, int AAccount, double AValue) {
        const TJson item = Saved(
            "previsão " + ADescription,
            Send("POST", "receita/",
                 {{"reoCateconomica", A1}, {"reoFonte", A2}, {"reoSubfonte", A3},
                  {"reoRubrica", A4}, {"reoAlinea", A5}, {"reoSubalinea", A6},
                  {"reoSubalinea1", A7}, {"reoSubalinea2", A8}, {"reoDescricao", ADescription},
                  {"reoAnal", "S"}, {"reoNivel", 7}, {"reoValorPrev", AValue * 12},
                  {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", ASource},
                                            {"desdobramentoFonte", 0}, {"percFonte", 100}}})}}));
        TJson bank = Bank(AAccount, AValue);
        bank["fonteRecursos"] = ASource;
        bank["drespCodigo"] = ASource;
        Saved("arrecadação " + ADescription,
              Send("POST", "lancreceita/",
                   {{"recNlanc", 0}, {"idReceita", item.value("id", 0)},
                    {"reoCodigo", item.value("reoCodreduzido", 0)}, {"recData", "18/01/2024"},
                    {"mesMes", 1}, {"recDia", 18}, {"recValor", AValue},
                    {"recHistorico", "Crédito de " + ADescription}, {"recTipo", "N"},
                    {"receitaFinanceiro", TJson::array({bank})}}));
    }

    static int Appropriation(int ACode, const char* AFunction, const char* ASubfunction,
                             const char* AGroup, const char* AElement, int ASource, double AValue) {
        const TJson body = {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode},
                            {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", AFunction},
                            {"desSubfuncao", ASubfunction}, {"desPrograma", "0001"},
                            {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", AGroup + 1},
                            {"desC3", "90"}, {"desC4", AElement}, {"desC5", "00"},
                            {"desC6", "00"}, {"desCaracterizacao", "Dotação " + std::to_string(ACode)},
                            {"fonteIduso", 1}, {"fonteRecursos", std::to_string(ASource)},
                            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                            {"drespCodigo", ASource}, {"destrecCodigo", "0000"},
                            {"desValorFixa", AValue}, {"reoEstmesTotal", AValue},
                            {"reoEstmes1", AValue}, {"idOrgao", 10}};
        Saved("dotação " + std::to_string(ACode), Send("PUT", "despesa/", body));
        return ACode;
    }

    // Pay (element 11) is committed as a payroll (reference 4), the rest as ordinary expense.
    static TJson CommitOn(int AAppropriation, int ASource, double AValue, int AReference = 5) {
        return Saved("empenho na dotação " + std::to_string(AAppropriation),
                     Send("POST", "empenho/",
                          {{"empData", "15/01/2024"}, {"desCodreduzido", AAppropriation},
                           {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                           {"empHistorico", "Empenho " + std::to_string(AAppropriation)},
                           {"empValor", AValue}, {"empRef", AReference}, {"empSupFundos", 0},
                           {"empenhoFonte", TJson::array({SourceOf(ASource, "valor", AValue)})},
                           {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}}));
    }

    // The rows of a statement procedure, by description: the month's and the accumulated figure
    // and the percentage.
    struct TRow {
        double Month = 0, Accumulated = 0, Percent = -1;
    };
    static std::map<std::string, TRow> Rows(const std::string& ASql) {
        std::map<std::string, TRow> rows;
        auto set = Session->Database()->GetDataSet(ASql);
        for (TClientDataSet& d = set->DataSet(); !d.Eof(); d.Next()) {
            const auto figure = [&](const char* AColumn) {
                return d.ValueByName(AColumn).IsNull() ? -1 : d.ValueByName(AColumn).AsFloat();
            };
            rows[d.ValueByName("DESCRICAO").AsString()] = {
                figure("VALOR_MES"), figure("VALOR_ACUMULADO"), figure("PERCENTUAL")};
        }
        return rows;
    }
    static double Percent(double APart, double AWhole) {
        return static_cast<long long>(APart * 10000 / AWhole + 0.5) / 100.0;
    }
    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
};

// The revenue base: the taxes and the transfers realised, each on its own line, whose total
// the percentages are taken of; the FUNDEB statement's base is what the fund transferred.
TEST_F(ScenarioYearEducationHealthMinimumsTest, TheBaseIsTheTaxesAndTransfersRealised) {
    for (const char* tipo : {"E", "S"}) {
        std::map<std::string, double> lines;
        auto rows = Session->Database()->GetDataSet(
            std::string("SELECT REO_CODIGO, REO_ACUMULADO FROM GASTOS_RECEITA(1, 2024, 1, 1, '") +
            tipo + "', ',1,')");
        for (TClientDataSet& d = rows->DataSet(); !d.Eof(); d.Next())
            lines[d.ValueByName("REO_CODIGO").AsString()] = d.ValueByName("REO_ACUMULADO").AsFloat();
        EXPECT_DOUBLE_EQ(lines["IPTU"], minimums::kTaxes) << tipo;
        EXPECT_DOUBLE_EQ(lines["FPM"], minimums::kFpm) << tipo;
        EXPECT_DOUBLE_EQ(lines["ISS"], 0) << tipo;
        EXPECT_EQ(lines.count("FUNDEB"), 0u) << tipo;
    }
    const auto fundeb = Session->Database()->GetValueFromSql(
        "SELECT SUM(REO_ACUMULADO) AS T FROM GASTOS_RECEITA(1, 2024, 1, 1, 'F', ',1,')");
    EXPECT_DOUBLE_EQ(fundeb.begin()->second.AsFloat(), minimums::kFundeb);
}

// Each minimum by hand: what counts over the base, in per cent, by stage; what the FUNDEB and
// the other sources pay in function 12 does not count towards the 25 %.
TEST_F(ScenarioYearEducationHealthMinimumsTest, EachMinimumIsTheCountedExpenseOverTheBase) {
    using namespace minimums;
    struct TCase {
        const char* Procedure;
        const char* Extra;
        int Stage;
        const char* Line;
        double Value, Of;
    };
    const TCase cases[] = {
        {"GASTOS_EDUCACAO_DESPESA", "", 1, "Despesas com MDE custeadas com receitas de impostos",
         kEducation, kBase},
        {"GASTOS_EDUCACAO_DESPESA", "", 2, "Despesas com MDE custeadas com receitas de impostos",
         kEducationLiquidated, kBase},
        {"GASTOS_SAUDE_DESPESA", "", 1, "Despesas com ASPS custeadas com receitas de impostos",
         kHealth, kBase},
        {"GASTOS_SAUDE_DESPESA", "", 3, "Despesas com ASPS custeadas com receitas de impostos", 0,
         kBase},
        {"GASTOS_FUNDEF_DESPESA", ", 0", 1,
         "Remuneração dos profissionais da educação básica (mínimo de 70%)", kFundebPay, kFundeb},
        {"GASTOS_FUNDEF_DESPESA", ", 0", 1, "Outras despesas custeadas com recursos do FUNDEB",
         kFundebOther, kFundeb},
    };
    for (const TCase& c : cases) {
        const auto rows = Rows(std::string("SELECT * FROM ") + c.Procedure + "(1, 2024, 1, 0, " +
                               std::to_string(c.Stage) + ", ',1,'" + c.Extra + ")");
        ASSERT_EQ(rows.count(c.Line), 1u) << c.Procedure << " " << c.Line;
        const TRow& row = rows.at(c.Line);
        EXPECT_DOUBLE_EQ(row.Month, c.Value) << c.Procedure << " " << c.Stage;
        EXPECT_DOUBLE_EQ(row.Accumulated, c.Value) << c.Procedure << " " << c.Stage;
        EXPECT_DOUBLE_EQ(row.Percent, Percent(c.Value, c.Of)) << c.Procedure << " " << c.Stage;
    }
    // Only the counted lines print: the FUNDEB's expense in function 12 is not education's.
    EXPECT_EQ(Rows("SELECT * FROM GASTOS_EDUCACAO_DESPESA(1, 2024, 1, 0, 1, ',1,')").size(), 1u);
    // 20.000,00 of 99.000,00 is 20,20 %, below the 25 % the constitution asks; 10.000,00 is
    // 10,10 %, below the 15 %; 14.000,00 of the 20.000,00 of the FUNDEB is its 70 %.
    EXPECT_DOUBLE_EQ(Percent(kEducation, kBase), 20.20);
    EXPECT_DOUBLE_EQ(Percent(kFundebPay, kFundeb), 70.00);
}

// The prints: the revenue lines and their total, the counted expense with its percentage.
TEST_F(ScenarioYearEducationHealthMinimumsTest, ThePrintsShowTheBaseAndTheCountedExpense) {
    struct TCase {
        int Tag;
        std::vector<std::string> Patterns;
    };
    const TCase cases[] = {
        {73,
         {R"(Cota-Parte FPM\s+60\.000,00\s+60\.000,00)", R"(Total\s+99\.000,00\s+99\.000,00)",
          R"(custeadas com receitas de impostos\s+20\.000,00\s+20\.000,00\s+20,20)", "EMPENHADO"}},
        {75,
         {R"(Total\s+99\.000,00\s+99\.000,00)",
          R"(custeadas com receitas de impostos\s+10\.000,00\s+10\.000,00\s+10,10)"}},
        {89,
         {R"(Transferências de Recursos do FUNDEB\s+20\.000,00\s+20\.000,00)",
          R"(\(mínimo de 70%\)\s+14\.000,00\s+14\.000,00\s+70,00)",
          R"(Total\s+17\.000,00\s+17\.000,00)"}},
    };
    for (const TCase& c : cases) {
        const TResult print = PrintOf(c.Tag, {{"mes1", 1}, {"mes2", 1}, {"tipoValor", 1}});
        ASSERT_EQ(print.Status, 2) << c.Tag << " " << print.Message;
        for (const std::string& pattern : c.Patterns)
            EXPECT_TRUE(Has(print.Text, pattern)) << c.Tag << " " << pattern << "\n" << print.Text;
    }
}

// The RREO annexes 8 (tags 242 and 32) and 12 (241) and SIOPE's annex 1 (333) read their groups
// from the same lines: the base, the quadros by sub-function and the check of the minimum agree
// with the minimum statements above.
TEST_F(ScenarioYearEducationHealthMinimumsTest, TheRreoAnnexesReadTheSameLines) {
    struct TCase {
        int Tag;
        std::vector<std::string> Patterns;
    };
    const TCase cases[] = {
        {242,
         {R"(Cota-Parte FPM\s+720\.000,00\s+720\.000,00\s+60\.000,00\s+8,33)",
          R"(TOTAL DA RECEITA DE IMPOSTOS\s+340\.000,00\s+340\.000,00\s+39\.000,00)",
          R"(Ensino Fundamental\s+50\.000,00\s+50\.000,00\s+20\.000,00\s+4\.000,00\s+0,00\s+0,00)",
          R"(Percentual aplicado \(%\)\s+20,20\s+4,04\s+0,00)",
          R"(Valor mínimo a aplicar \(25%\)\s+24\.750,00)",
          R"(Remuneração dos profissionais da educação básica\s+14\.000,00\s+0,00\s+0,00)",
          R"(Percentual aplicado \(%\)\s+70,00\s+0,00\s+0,00)",
          "Informação não mantida por este sistema",
          // The restos of 2023 in function 12: 3.000,00 not processed (500,00 cancelled, 1.000,00
          // liquidated and paid) and 2.222,22 processed, paid.
          R"(Restos a pagar não processados\s+3\.000,00\s+500,00\s+1\.000,00\s+1\.000,00\s+1\.500,00)",
          R"(TOTAL\s+5\.222,22\s+500,00\s+1\.000,00\s+3\.222,22\s+1\.500,00)"}},
        {333,
         {R"(Ensino Fundamental\s+80\.000,00\s+80\.000,00\s+34\.000,00\s+4\.000,00\s+0,00\s+0,00)",
          R"(TOTAL GERAL DAS DESPESAS COM MDE\s+90\.000,00\s+90\.000,00\s+37\.000,00)"}},
        {32, {R"(Percentual aplicado \(%\)\s+20,20\s+4,04\s+0,00)"}},
        {241,
         {R"(Atenção Básica\s+45\.000,00\s+45\.000,00\s+10\.000,00\s+0,00\s+0,00\s+0,00)",
          R"(Valor mínimo a aplicar \(15%\)\s+14\.850,00)",
          R"(Percentual aplicado \(%\)\s+10,10\s+0,00\s+0,00)"}},
    };
    for (const TCase& c : cases) {
        const TResult print = PrintOf(c.Tag, {{"mes1", 1}, {"mes2", 2}});
        ASSERT_EQ(print.Status, 2) << c.Tag << " " << print.Message;
        for (const std::string& pattern : c.Patterns)
            EXPECT_TRUE(Has(print.Text, pattern)) << c.Tag << " " << pattern << "\n" << print.Text;
    }
}

// SIOPS reads the same year: the health expense by nature and by sub-function, with and
// without the employer's contributions, by group of sources, and the revenue base.
TEST_F(ScenarioYearEducationHealthMinimumsTest, SiopsStatementsReadTheHealthExpense) {
    using namespace minimums;
    struct TCase {
        std::string Sql;
        const char* Line;
        double Committed;
    };
    const auto by = [](const std::string& AProcedure, int APatronal) {
        return "SELECT ESPECIFICACAO AS DESCRICAO, EMPENHADO AS VALOR_MES, EMPENHADO AS"
               " VALOR_ACUMULADO, NULL AS PERCENTUAL FROM " + AProcedure + "(2024, 1, 1, ',1,', " +
               std::to_string(APatronal) + ")";
    };
    const TCase cases[] = {
        {by("SP_REL_SIOPS_DESPESAS_ORC", 0), "Outras Despesas Correntes", kHealthMaterial},
        {by("SP_REL_SIOPS_DESPESAS_ORC", 0), "Pessoal e Encargos Sociais", kHealthPatronal},
        {by("SP_REL_SIOPS_DESPESAS_ORC", 1), "Pessoal e Encargos Sociais", 0},
        {by("SP_REL_SIOPS_DESPESAS_ORC", 0), "TOTAL DAS DESPESAS COM SAÚDE", kHealth},
        {by("SP_REL_SIOPS_DESPESAS_ORC", 1), "TOTAL DAS DESPESAS COM SAÚDE", kHealthMaterial},
        {by("SP_REL_SIOPS_DESP_FUNCAO", 0), "Atenção Básica", kHealth},
        {by("SP_REL_SIOPS_DESP_FUNCAO", 1), "Atenção Básica", kHealthMaterial},
        {"SELECT ESPECIFICACAO AS DESCRICAO, EMPENHADO AS VALOR_MES, EMPENHADO AS VALOR_ACUMULADO,"
         " NULL AS PERCENTUAL FROM SP_REL_SIOPS_DESP_FONTE(2024, 1, 1, 1, ',1,', 1)",
         "Recursos não Vinculados de Impostos", kHealthMaterial},
        {"SELECT ESPECIFICACAO AS DESCRICAO, REALIZADO AS VALOR_MES, REALIZADO AS VALOR_ACUMULADO,"
         " PERCENTUAL FROM SP_REL_SIOPS_RECEITAS(1, 2024, 1, 1, 0, 0, ',1,')",
         "Cota-Parte FPM", kFpm},
    };
    for (const TCase& c : cases) {
        const auto rows = Rows(c.Sql);
        ASSERT_EQ(rows.count(c.Line), 1u) << c.Sql << " " << c.Line;
        EXPECT_DOUBLE_EQ(rows.at(c.Line).Month, c.Committed) << c.Sql << " " << c.Line;
    }
    // The SUS transfers' table has no row: the year's health expense is all from source 1.500.
    EXPECT_TRUE(Rows("SELECT ESPECIFICACAO AS DESCRICAO, 0 AS VALOR_MES, 0 AS VALOR_ACUMULADO,"
                     " NULL AS PERCENTUAL FROM SP_REL_SIOPS_DESP_FONTE(2024, 1, 1, 2, ',1,', 0)")
                    .empty());
    // The print of the expense by source, the employer's contributions kept: the table of the
    // own resources.
    const TResult print =
        PrintOf(251, {{"relAnual", 1}, {"desprezarValoresObrigacoesPatronais", "N"}});
    ASSERT_EQ(print.Status, 2) << print.Message;
    EXPECT_TRUE(Has(print.Text, R"(1500\s+Recursos não Vinculados de Impostos\s+45\.000,00\s+45\.000,00\s+10\.000,00)"))
        << print.Text;
}

// SISTN's restos by function: the scenario's restos of 2023 (function 12, sub-function 361):
// 2.222,22 processed, paid; 3.000,00 not processed, 500,00 cancelled, 1.000,00 liquidated and
// paid. Both layouts carry the same restos.
TEST_F(ScenarioYearEducationHealthMinimumsTest, SistnRestosByFunctionAreTheRestosDocuments) {
    const auto v2 = Session->Database()->GetValueFromSql(
        "SELECT SUM(INSC_P_EXERCICIO_ANT) AS P, SUM(P_PAGO) AS PP, SUM(INSC_NP_EXERCICIO_ANT) AS NP,"
        " SUM(NP_LIQUIDADO) AS NL, SUM(NP_PAGO) AS NPP, SUM(NP_CANCELADO) AS NC,"
        " SUM(INSC_P_ANTERIORES + INSC_NP_ANTERIORES) AS ANT, MAX(F_DESC) AS F"
        " FROM SP_REL_SISTN_RP_FUNCAO_V2(2024, ',1,')"
        " WHERE INFOINTRA = 1 AND FUN_FUNCAO = '12' AND SUB_SUBFUNCAO = '361'");
    const std::map<std::string, double> expected = {{"P", 2222.22}, {"PP", 2222.22}, {"NP", 3000},
                                                    {"NL", 1000},   {"NPP", 1000},   {"NC", 500},
                                                    {"ANT", 0}};
    for (const auto& [column, value] : expected)
        EXPECT_DOUBLE_EQ(v2.at(column).AsFloat(), value) << column;
    EXPECT_EQ(v2.at("F").AsString(), "Educação");
    const auto v1 = Session->Database()->GetValueFromSql(
        "SELECT SUM(NPROCVALOR) AS NP, SUM(NPROCPAGO) AS NPP, SUM(NPROCCANC) AS NC,"
        " SUM(PROCVALOR) AS P, SUM(PROCPAGO) AS PP FROM SP_REL_SISTN_RP_FUNCAO(2024, ',1,')");
    EXPECT_DOUBLE_EQ(v1.at("NP").AsFloat(), 3000);
    EXPECT_DOUBLE_EQ(v1.at("NPP").AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(v1.at("NC").AsFloat(), 500);
    EXPECT_DOUBLE_EQ(v1.at("P").AsFloat(), 2222.22);
    EXPECT_DOUBLE_EQ(v1.at("PP").AsFloat(), 2222.22);
    const TResult print = PrintOf(228);
    ASSERT_EQ(print.Status, 2) << print.Message;
    EXPECT_TRUE(Has(print.Text, R"(12\s+361\s+Educação\s+Ensino Fundamental\s+0,00\s+3\.000,00\s+1\.000,00)"
                                R"(\s+1\.000,00\s+500,00\s+0,00\s+2\.222,22\s+2\.222,22\s+0,00)"))
        << print.Text;
}

// SISTN's statements by nature: every level of the appropriations' natures with what was
// committed, liquidated and paid in the exercise (the category's the same as the execution's
// total), and the restos by nature as the restos by function give them.
TEST_F(ScenarioYearEducationHealthMinimumsTest, SistnByNatureAddsTheExecutionAndTheRestos) {
    const auto total = Session->Database()->GetValueFromSql(
        "SELECT SUM(EMP_ACUM) AS E, SUM(LIQ_ACUM) AS L, SUM(PAGO_ACUM) AS P"
        " FROM TORVANE_EXECUCAO_DOTACAO(2024, 1, 12, ',1,')");
    const auto category = Session->Database()->GetValueFromSql(
        "SELECT EMPENHO AS E, LIQUIDADO AS L, PAGAMENTO AS P, NEGRITO AS B, DESCRICAO AS D"
        " FROM SP_REL_SISTN_DESPESAS_ORC(2024, ',1,') WHERE ELEMENTO = '3.0.00.00.00.00'");
    for (const char* column : {"E", "L", "P"})
        EXPECT_DOUBLE_EQ(category.at(column).AsFloat(), total.at(column).AsFloat()) << column;
    EXPECT_EQ(category.at("B").AsInteger(), 1);
    EXPECT_EQ(category.at("D").AsString(), "DESPESAS CORRENTES");
    const auto pay = Session->Database()->GetValueFromSql(
        "SELECT EMPENHO AS E, N_PROCESSADO AS N, NEGRITO AS B, COD_RED AS C"
        " FROM SP_REL_SISTN_DESPESAS_ORC(2024, ',1,') WHERE ELEMENTO = '3.1.90.11.00.00'");
    EXPECT_DOUBLE_EQ(pay.at("E").AsFloat(), minimums::kFundebPay);
    EXPECT_DOUBLE_EQ(pay.at("N").AsFloat(), minimums::kFundebPay);
    EXPECT_EQ(pay.at("B").AsInteger(), 0);
    // The nature's reduced code in the register of categories, the nature search's.
    const int payCode = NatureCode("3.1.90.11.00");
    EXPECT_GT(payCode, 0);
    EXPECT_EQ(pay.at("C").AsInteger(), payCode);
    const auto restos = Session->Database()->GetValueFromSql(
        "SELECT INSC_P_EXERCICIO_ANT AS P, NP_CANCELADO AS NC, NP_PAGO AS NP"
        " FROM SP_REL_SISTN_DESP_ORC_RESTOS_V2(2024, ',1,') WHERE ELEMENTO = '3.3.90.39.00.00'");
    EXPECT_DOUBLE_EQ(restos.at("P").AsFloat(), 2222.22);
    EXPECT_DOUBLE_EQ(restos.at("NC").AsFloat(), 500);
    EXPECT_DOUBLE_EQ(restos.at("NP").AsFloat(), 1000);
    // Reduced codes the register of categories does not know leave the restos by nature
    // unbounded: every element prints.
    for (const int tag : {229, 230}) {
        const TResult print = PrintOf(tag, tag == 230 ? TJson{{"natdesp1", 987654}, {"natdesp2", 987655}}
                                                      : TJson::object());
        ASSERT_EQ(print.Status, 2) << tag << " " << print.Message;
        EXPECT_TRUE(Has(print.Text, tag == 229 ? R"(VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL\s+14\.000,00)"
                                               : R"(OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA)"))
            << tag << "\n" << print.Text;
    }
}

}  // namespace scenario_year
