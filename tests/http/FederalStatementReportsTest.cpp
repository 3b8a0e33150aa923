// SIOPS, SISTN, the spending and transfer statements, the budget equilibrium, the monthly
// estimates and the financial balance verification through the print job: each tag's call as
// its stand-in logged it with the period and stage captions, and the statements written here
// over saved rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "LegalPrint.hpp"

namespace federal_statement_tests {

class FederalStatementReportsTest : public legal_print::TLegalSuite {
protected:
    static void SetUpTestSuite() {
        TLegalSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Session->Database()->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                                        " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
    }
    static void Clear() { Session->Database()->ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS"); }
    static bool Called(const std::vector<std::string>& ACalls, const std::string& ACall) {
        return std::find(ACalls.begin(), ACalls.end(), ACall) != ACalls.end();
    }
};

// Each tag's calls and captions: the SIOPS periods (bimesters only for 250 and 251), its seven
// tables, the SISTN layouts by exercise, the spending stage and chamber flag inverted, the
// personnel forms, the equilibrium's interference flag inverted.
TEST_F(FederalStatementReportsTest, EveryTagCallsItsSource) {
    struct TCase {
        int Tag;
        int Exercicio;
        TJson Options;
        std::vector<std::string> Calls;  // each among the logged calls
        std::vector<std::string> Texts;
    };
    const std::vector<TCase> cases = {
        {237, 2024, {}, {"SP_REL_SIOPS_DESPESAS_ORC(2024, 1, 12, ,1,, 1)"}, {"Anual"}},
        {237, 2024, {{"mes1", 13}}, {"SP_REL_SIOPS_DESPESAS_ORC(2024, 13, 12, ,1,, 1)"}, {"Exercício de 2024 - /Dezembro"}},
        {238, 2024, {{"mes1", 3}, {"mes2", 5}, {"desprezarValoresObrigacoesPatronais", "N"}},
         {"SP_REL_SIOPS_DESP_FUNCAO(2024, 3, 5, ,1,, 0)"}, {"Março/Maio"}},
        {238, 2024, {{"mes1", 7}, {"mes2", 12}}, {"SP_REL_SIOPS_DESP_FUNCAO(2024, 7, 12, ,1,, 1)"}, {"2º Semestre"}},
        {250, 2024, {{"relAnual", 3}}, {"SP_REL_SIOPS_RECEITAS(1, 2024, 5, 6, 0, 0, ,1,)"}, {"3º Bimestre"}},
        {250, 2024, {{"relAnual", 0}, {"mes1", 4}, {"mes2", 4}}, {"SP_REL_SIOPS_RECEITAS(1, 2024, 1, 12, 0, 0, ,1,)"},
         {"Anual"}},
        {387, 2024, {{"relAnual", 3}, {"mes1", 5}, {"mes2", 6}}, {"SP_REL_SIOPS_RECEITAS(1, 2024, 5, 6, 0, 0, ,1,)"},
         {"Maio/Junho"}},
        {251, 2024, {{"relAnual", 1}},
         {"SP_REL_SIOPS_DESP_FONTE(2024, 1, 2, 1, ,1,, 1)", "SP_REL_SIOPS_DESP_FONTE(2024, 1, 2, 2, ,1,, 1)",
          "SP_REL_SIOPS_DESP_FONTE(2024, 1, 2, 3, ,1,, 1)", "SP_REL_SIOPS_DESP_FONTE(2024, 1, 2, 31, ,1,, 1)",
          "SP_REL_SIOPS_DESP_FONTE(2024, 1, 2, 4, ,1,, 1)", "SP_REL_SIOPS_DESP_FONTE(2024, 1, 2, 5, ,1,, 1)",
          "SP_REL_SIOPS_DESP_FONTE(2024, 1, 2, 6, ,1,, 1)"},
         {"1º Bimestre", "Tabela 3.1", "Tabela 6"}},
        {341, 2024, {}, {}, {"EXECUÇÃO DA DESPESA - SIOPS"}},
        {228, 2019, {}, {"SP_REL_SISTN_RP_FUNCAO_V2(2019, ,1,)"}, {"EXECUÇÃO DE RESTOS A PAGAR POR FUNÇÃO", "NP pagos"}},
        {228, 2018, {}, {"SP_REL_SISTN_RP_FUNCAO(2018, ,1,)"}, {"Proc. pagos"}},
        {229, 2024, {}, {"SP_REL_SISTN_DESPESAS_ORC(2024, ,1,)"}, {"Despesas Orçamentárias"}},
        {230, 2018, {}, {"SP_REL_SISTN_DESP_ORC_RESTOS(2018, ,1,)"}, {"Restos a Pagar por Elemento"}},
        {231, 2024, {}, {}, {"Despesas Orçamentárias por Programa"}},
        {73, 2024, {}, {"GASTOS_EDUCACAO_DESPESA(1, 2024, 12, 0, 2, ,1,)"}, {"GASTOS COM EDUCAÇÃO", "LIQUIDADO"}},
        {74, 2024, {{"desprezarValoresCamaraRel", "N"}},
         {"LEI_101_ANEXO_III(1, 2024, 12, 1, N, ,1,)", "GASTOS_PESSOAL_DESPESA(1, 2024, 12, 0, 2, F, S, N, ,1,, N, S)"},
         {"GASTOS COM PESSOAL", "JANEIRO/2024 - DEZEMBRO/2024"}},
        // Per entity: ten values, the last defaulted; the in-exercise caption names mes2.
        {252, 2024, {{"tipoDes", "A"}, {"desprezarValoresCamaraRel", "S"}, {"valorAcumuladoSomenteExercicio", "S"},
                     {"mes1", 2}, {"mes2", 5}, {"tipoValor", 1}},
         {"GASTOS_PESSOAL_DESPESA(1, 2024, 5, 0, 1, T, N, S, ,1,, S, S)"}, {"JANEIRO/2024 - MAIO/2024", "EMPENHADO"}},
        {75, 2024, {{"tipoValor", 3}, {"mes2", 6}}, {"GASTOS_SAUDE_DESPESA(1, 2024, 6, 0, 3, ,1,)"},
         {"GASTOS COM SAÚDE", "JULHO/2023 - JUNHO/2024", "PAGO"}},
        {89, 2024, {{"demonstrarFonteExercicio", 1}}, {"GASTOS_FUNDEF_DESPESA(1, 2024, 12, 0, 2, ,1,, 1)"}, {"FUNDEB"}},
        {81, 2024, {{"tipoValor", 2}}, {"CON_RECEIAS_EQUILIBRIO(1, 2024, 0, 12, ,1,, S)",
                                        "CON_DESPESAS_EQUILIBRIO(1, 2024, 0, 12, N, ,1,, S)"},
         {"EQUILÍBRIO ORÇAMENTÁRIO", "Liquidado"}},
        {81, 2024, {{"naoDemonstratInterferencia", "S"}}, {"CON_RECEIAS_EQUILIBRIO(1, 2024, 0, 12, ,1,, N)"}, {}},
        {104, 2024, {}, {}, {"ESTIMATIVA MENSAL DA DESPESA"}},
        {105, 2024, {}, {"TBO_SEL_RECEITAS(2024, 1, 0, ,1,)"}, {"ESTIMATIVA MENSAL DA RECEITA"}},
        {106, 2024, {}, {"CON_COTAS_FINAN_SALDOSATUAIS(1, 2024, 6)"}, {"COTAS FINANCEIRAS MENSAIS"}},
        {109, 2024, {{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}, {"CON_BF_VERIF(0, 999, 2024, 12, ,1,2,)"},
         {"VERIFICAÇÃO DO BALANÇO FINANCEIRO"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.Tag) + " " + std::to_string(c.Exercicio) + " " + c.Options.dump());
        Clear();
        const TResult printed = Printed(Body(c.Tag, c.Options), c.Exercicio);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const auto calls = Calls();
        for (const std::string& call : c.Calls) EXPECT_TRUE(Called(calls, call)) << call << "\n" << testing::PrintToString(calls);
        for (const std::string& text : c.Texts) At(printed.Text, text);
    }
}

// SISTN by function: every function and subfunction of the classification, with or without
// expense; the other subfunctions line by the range; the totals without and with intra-budget.
TEST_F(FederalStatementReportsTest, SistnByFunctionListsTheClassification) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM TI_FUNCAO_SUBFUNCAO");
    for (const auto& [funcao, subfuncao, fdesc, sdesc] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"10", "301", "Saúde", "Atenção Básica"}, {"10", "302", "Saúde", "Assistência Hospitalar"},
             {"10", "999", "Saúde", "Demais Subfunções - Saúde"}, {"12", "361", "Educação", "Ensino Fundamental"}})
        db->ExecuteSql("INSERT INTO TI_FUNCAO_SUBFUNCAO (FUN_FUNCAO, SUB_SUBFUNCAO, FUN_DESCRICAO, SUB_DESCRICAO)"
                       " VALUES (?, ?, ?, ?)", {std::string(funcao), std::string(subfuncao), std::string(fdesc),
                                                std::string(sdesc)});
    db->ExecuteSql("UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO) VALUES (7510, '10', 'Saúde')"
                   " MATCHING (FUN_CODIGO)");
    db->ExecuteSql("UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO) VALUES (7512, '12', 'Educação')"
                   " MATCHING (FUN_CODIGO)");
    const TResult empty = Printed(Body(227));
    ASSERT_EQ(empty.Status, 2) << empty.Message;
    At(empty.Text, "Ensino Fundamental");
    At(empty.Text, "Demais Subfunções - Educação");
    // An appropriation with one commitment, its liquidation and its payment: the statement sums
    // the execution of the documents.
    const auto despesa = [&](int AId, const char* AFuncao, const char* ASub, const char* AC3, const char* AEmp,
                             const char* ALiq, const char* APago) {
        db->ExecuteSql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_FUNCAO, DES_SUBFUNCAO,"
                       " DES_PROGRAMA, DES_C3) VALUES (?, 1, 2024, ?, ?, ?, '0001', ?)",
                       {AId, AId, std::string(AFuncao), std::string(ASub), std::string(AC3)});
        db->ExecuteSql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, EMP_DATA,"
                       " EMP_VALOR) VALUES (?, ?, 1, 2024, ?, '2024-01-10', ?)",
                       {AId, AId, AId, std::string(AEmp)});
        db->ExecuteSql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_DATA, LIQ_VALOR)"
                       " VALUES (?, ?, '2024-01-11', ?)", {AId, AId, std::string(ALiq)});
        db->ExecuteSql("INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, PAG_NUMERO,"
                       " PAG_DATA, PAG_VALOR) VALUES (?, ?, ?, 1, 2024, 1, '2024-01-12', ?)",
                       {AId, AId, AId, std::string(APago)});
    };
    despesa(75101, "10", "301", "90", "100", "80", "50");
    despesa(75102, "10", "305", "90", "20", "20", "20");  // no pair in the classification
    despesa(75103, "10", "301", "91", "7", "7", "7");     // intra-budget
    const TResult full = Printed(Body(227));
    ASSERT_EQ(full.Status, 2) << full.Message;
    const std::string& text = full.Text;
    const size_t total = At(text, "(EXCETO INTRA ORÇAMENTÁRIAS)");
    EXPECT_LT(total, At(text, "Atenção Básica"));
    At(text, "120,00");  // 100 + 20
    EXPECT_LT(At(text, "Atenção Básica"), At(text, "(INTRAORÇAMENTÁRIA)"));
    At(text, "7,00");
    At(text, "Demais Subfunções - Saúde");
    At(text, "30,00");   // 80 - 50 processed
    const TResult narrow = Printed(Body(227, {{"subfuncao1", "301"}, {"subfuncao2", "302"}}));
    ASSERT_EQ(narrow.Status, 2) << narrow.Message;
    EXPECT_EQ(narrow.Text.find("Demais Subfunções - Educação"), std::string::npos) << narrow.Text;
    At(narrow.Text, "Demais Subfunções - Saúde");  // its classification has 999
}

// SIOPS expense execution: the nature's description from the expense table from 2025, from the
// sub-elements before; natures without an element in the table drop out.
TEST_F(FederalStatementReportsTest, SiopsExecutionNatureByExercise) {
    auto db = Session->Database();
    for (int ano : {2024, 2025}) {
        db->ExecuteSql("INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, CONTANATUREZA, FONTERECURSOS, FUNCAO, SUBFUNCAO,"
                       " ORCADO, CRED_SUP, CRED_REDUZIDO, REALIZADO) VALUES (?, 99, 1, '31901101', '1500', '10', '301',"
                       " 1000, 200, 50, 400)", {ano});
        db->ExecuteSql("INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, CONTANATUREZA, FONTERECURSOS, FUNCAO, SUBFUNCAO,"
                       " ORCADO) VALUES (?, 3, 1, '33907700', '1500', '10', '301', 5)", {ano});
        db->ExecuteSql("UPDATE OR INSERT INTO TI_ELEMENTO (ELDE_CODIGO, EXE_ANO, VERSAO_ESTADO, ELDE_DESCRICAO)"
                       " VALUES ('11', ?, '', 'Vencimentos e vantagens fixas') MATCHING (ELDE_CODIGO, EXE_ANO, VERSAO_ESTADO)",
                       {ano});
    }
    db->ExecuteSql("UPDATE OR INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO, VERSAO_ESTADO,"
                   " SUB_DESCRICAO) VALUES ('11', '01', 2024, '', 'Vencimento do cargo efetivo')"
                   " MATCHING (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO, VERSAO_ESTADO)");
    db->ExecuteSql("UPDATE OR INSERT INTO TI_DESPESA (EXE_ANO, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DESCRICAO)"
                   " VALUES (2025, '3', '1', '90', '11', '01', 'Vencimentos de 2025')"
                   " MATCHING (EXE_ANO, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5)");
    struct TCase {
        int Ano;
        const char* Descricao;
    };
    for (const TCase& c : {TCase{2024, "Vencimento do cargo efetivo"}, TCase{2025, "Vencimentos de 2025"}}) {
        SCOPED_TRACE(c.Ano);
        const TResult printed = Printed(Body(341, {{"mes1", 1}, {"mes2", 6}}), c.Ano);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        At(printed.Text, c.Descricao);
        At(printed.Text, "1.150,00");  // 1.000 + 200 - 50
        EXPECT_EQ(printed.Text.find("33907700"), std::string::npos) << printed.Text;
    }
}

// The equilibrium over what was saved: the revenue items with their collections up to the
// month, the appropriations with what was committed and liquidated; the stage picks the
// expense's columns and the chart sets the two totals side by side.
TEST_F(FederalStatementReportsTest, EquilibriumOfTheSavedRevenueAndExpense) {
    auto db = Session->Database();
    const auto receita = [&](int ACodigo, const char* AFonte, const char* ARubrica, const char* AAlinea,
                             const char* ADescricao, const char* AAnal, const char* APrev) {
        db->ExecuteSql("INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA, REO_FONTE,"
                       " REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_DESCRICAO, REO_ANAL, REO_VALOR_PREV)"
                       " VALUES (?, ?, 1, 2024, '1', ?, '0', ?, ?, '00', ?, ?, ?)",
                       {ACodigo, ACodigo, std::string(AFonte), std::string(ARubrica), std::string(AAlinea),
                        std::string(ADescricao), std::string(AAnal), std::string(APrev)});
    };
    receita(7901, "0", "0", "00", "RECEITAS CORRENTES", "N", "0");
    receita(7902, "1", "2", "01", "Imposto predial", "S", "5000");
    db->ExecuteSql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REO_CODIGO, REC_DATA, REC_VALOR, REC_NLANC)"
                   " VALUES (79101, 2024, 1, 7902, '2024-05-10', 3000, 79101)");
    db->ExecuteSql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REO_CODIGO, REC_DATA, REC_VALOR, REC_NLANC)"
                   " VALUES (79102, 2024, 1, 7902, '2024-06-10', 1100, 79102)");
    db->ExecuteSql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REO_CODIGO, REC_DATA, REC_VALOR, REC_NLANC)"
                   " VALUES (79103, 2024, 1, 7902, '2024-08-10', 999, 79103)");  // after the month
    db->ExecuteSql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_C1, DES_C2, DES_C3, DES_C4,"
                   " DES_VALOR_FIXA) VALUES (79201, 1, 2024, 79201, '3', '3', '90', '39', 8000)");
    db->ExecuteSql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, MES_MES, EMP_DATA, EMP_VALOR,"
                   " DES_CODREDUZIDO) VALUES (79301, 79301, 1, 2024, 4, '2024-04-02', 2600, 79201)");
    db->ExecuteSql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, ENT_CODIGO, EXE_ANO, LIQ_MES, LIQ_DATA,"
                   " LIQ_VALOR) VALUES (79401, 79301, 1, 2024, 6, '2024-06-10', 1800)");
    struct TCase {
        int TipoValor;
        const char* Despesa;
    };
    for (const TCase& c : {TCase{1, "2.600,00"}, TCase{2, "1.800,00"}, TCase{0, "2.600,00"}}) {
        SCOPED_TRACE(c.TipoValor);
        const TResult printed = Printed(Body(81, {{"tipoValor", c.TipoValor}, {"mes2", 6}, {"statusReceita", "N"},
                                                  {"tipoDes", "N"}}));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        At(printed.Text, "RECEITAS CORRENTES");
        At(printed.Text, "Imposto predial");
        At(printed.Text, "4.100,00");  // the category gathers its item's collections up to June
        EXPECT_EQ(printed.Text.find("5.099,00"), std::string::npos) << printed.Text;
        At(printed.Text, c.Despesa);
        At(printed.Text, "Receitas x Despesas");
    }
    // The summary rows only: the category, not the item.
    const TResult resumo = Printed(Body(81, {{"mes2", 6}}));
    ASSERT_EQ(resumo.Status, 2) << resumo.Message;
    At(resumo.Text, "RECEITAS CORRENTES");
    EXPECT_EQ(resumo.Text.find("Imposto predial"), std::string::npos) << resumo.Text;
}

// The transfer month is the one before the competência: December of the year before in January.
TEST_F(FederalStatementReportsTest, TransferMonthBeforeTheCompetencia) {
    struct TCase {
        int Tag;
        int Exercicio, Competencia;
        const char* Caption;
    };
    for (const TCase& c : {TCase{179, 2025, 1, "DEZEMBRO/2024"}, TCase{254, 2024, 7, "JUNHO/2024"},
                           TCase{180, 2024, 3, "FEVEREIRO/2024"}}) {
        SCOPED_TRACE(c.Tag);
        const TResult printed = Printed(Body(c.Tag), c.Exercicio, c.Competencia);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        At(printed.Text, c.Caption);
    }
}

// The personnel statement's lines and totals are computed from the year's documents:
// ScenarioYearCurrentNetRevenueAndPersonnelTest.ThePersonnelStatementReadsTheSameLines.

}  // namespace federal_statement_tests
