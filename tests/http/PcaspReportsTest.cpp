// The PCASP books and statements through the print job: each tag's call as its stand-in logged
// it (the filter's writes: tipo, the trial-balance kind, the month, the blanks), the journal,
// the trial balance and the checks over book lines saved in the books' tables, and the closing
// term.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "LegalPrint.hpp"

namespace pcasp_tests {

using TJson = nlohmann::ordered_json;

class PcaspReportsTest : public legal_print::TLegalSuite {
protected:
    static void SetUpTestSuite() {
        TLegalSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                       " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara')"
                       " MATCHING (ENT_CODIGO)");
        // The chart of 2024: two patrimonial accounts, their group heads and one budget account.
        const auto conta = [&](const char* ACodigo, const char* AEspecificacao, const char* ASaldo) {
            db->ExecuteSql("UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                           " EQUIVALENCIA, ESPECIFICACAO, TIPO_SALDO, TIPO_CONTA, NIVEL)"
                           " VALUES (2024, ?, '', 'N', ?, ?, 'A', 7) MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO)",
                           {std::string(ACodigo), std::string(AEspecificacao), std::string(ASaldo)});
        };
        conta("111110100", "Caixa e bancos (F)", "D");
        conta("211110100", "Salários a pagar (P/F)", "C");
        conta("311000000", "Pessoal e encargos", "D");
        conta("311110100", "Vencimentos", "D");
        conta("621200000", "Receita realizada", "C");
    }

    static void Clear() {
        auto db = Session->Database();
        for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                                  "CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO",
                                  "TORVANE_CHAMADAS_SUBSTITUTAS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // A book entry with its lines: AId is the book's key and its number shown to users.
    struct TLinha {
        const char* Tabela;  // P, O or C
        const char* Conta;
        const char* Saldo;   // D or C
        const char* Debito;
        const char* Credito;
    };
    static void Livro(int AId, int AMes, const char* AData, const char* AHistorico,
                      std::vector<TLinha> ALinhas, int AIdTabela = 1, int AEntidade = 1,
                      int AExercicio = 2024) {
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES, DATA,"
                       " TABELA, ID_LIVROSEQ) VALUES (?, ?, ?, ?, ?, 'CON_EMPENHO', ?)",
                       {AId, AExercicio, AEntidade, AMes, std::string(AData), AId});
        for (const TLinha& l : ALinhas)
            db->ExecuteSql(std::string("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDO") + l.Tabela +
                               " (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES, MCC_DATA, ECTCE_CODIGO, HISTORICO,"
                               " TIPO_SALDO, DEBITO, CREDITO, DESCRICAO_TABELA, TIPO_CALCULO_FINANC,"
                               " TIPO_LIVRO, ID_TABELA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Empenho', 'F', ?, ?)",
                           {AId, AExercicio, AEntidade, AMes, std::string(AData), std::string(l.Conta),
                            std::string(AHistorico), std::string(l.Saldo), std::string(l.Debito),
                            std::string(l.Credito), std::string(l.Tabela), AIdTabela});
    }

};

// Every tag's first call as its stand-in logged it, and the captions of its template: the
// month from the competência, the entity rule, tipo flipped for the balance sheet, the
// trial-balance kinds, the blanks that become "T", "0" and 9999999999999, the header entity
// for annex 18 when none is selected.
TEST_F(PcaspReportsTest, EveryTagCallsItsSourceWithTheFilterItWrote) {
    struct TCase {
        int Tag;
        int Exercicio;
        TJson Options;
        std::string Call;
        std::vector<std::string> Texts;
    };
    const std::vector<TCase> cases = {
        {22, 2015, {}, "NCSP_LIVROS_RAZAO(2015, 0, 2024-06-01, 2024-06-30, 1, ,1,, 0, 0, 0000, 9999, 0, 0, 999999999)",
         {"LIVRO RAZÃO SINTÉTICO", "Período 01/06/2024 à 30/06/2024 - Mensal"}},
        {257, 2024, {{"sintetico", 1}, {"tipo", 1}, {"contatce1", "2"}, {"separarfonterecursos", "S"}},
         "NCSP_LIVROS_RAZAO(2024, 1, 2024-06-01, 2024-06-30, 2, ,1,, 0, 1, 0000, 9999, 0, 0, 999999999)",
         {"LIVRO RAZÃO SINTÉTICO POR FONTE DE RECURSOS", "Carga Inicial", "ABERTURA DE EXERCÍCIO - ANO: 2024"}},
        {63, 2015, {{"mes2", 0}}, "DCASP_BAL_ORC(1, 6, 2015, ,1,)", {"BALANÇO ORÇAMENTÁRIO", "até Junho"}},
        {259, 2024, {{"consolidado", 0}, {"strentidadesselecionadas", "1,2"}}, "DCASP_BAL_ORC(1, 12, 2024, ,1,)",
         {"BALANÇO ORÇAMENTÁRIO", "até Dezembro"}},
        {116, 2024, {{"consolidado", 1}, {"strentidadesselecionadas", " 1, 2 "}}, "DCASP_BAL_ORC(1, 12, 2024, ,1,2,)", {}},
        {66, 2016, {{"mes2", 3}}, "DCASP_BAL_FIN(1, 3, 2016, ,1,)", {"BALANÇO FINANCEIRO", "até Março"}},
        // tipo flipped: 0 → 1, 1 → 0, and 2 is read as 0 first.
        {67, 2024, {{"tipo", 0}}, "DCASP_BAL_PATR(1, 12, 2024, ,1,, 1, 0)", {"BALANÇO PATRIMONIAL", " - NORMAL"}},
        {258, 2024, {{"tipo", 1}, {"relEncerramento", 1}}, "DCASP_BAL_PATR(1, 12, 2024, ,1,, 0, 1)", {}},
        {258, 2024, {{"tipo", 2}, {"relEncerramento", 1}}, "DCASP_BAL_PATR(1, 12, 2024, ,1,, 1, 1)", {" - ENCERRAMENTO"}},
        {70, 2024, {{"descricaobalanco", true}}, "DCASP_VAR_PATR(1, 12, 2024, ,1,, 0)", {"DEMONSTRAÇÃO DAS VARIAÇÕES PATRIMONIAIS"}},
        {261, 2024, {}, "DCASP_VAR_PATR(1, 12, 2024, ,1,, 1)", {}},
        // A month outside 1 to 12 has no name: the caption goes without one.
        {22, 2014, {{"mes1", 13}}, "CON_RAZAO(1, 2014, 13, 0, ,1,)", {"Exercício de 2014 - mês de"}},
        {262, 2015, {}, "DCASP_BAL_DFC(1, 12, 2015, ,1,)", {"DEMONSTRAÇÃO DOS FLUXOS DE CAIXA"}},
        {265, 2024, {}, "DCASP_COMPENSACAO(1, 12, 2024, ,1,)", {"CONTAS DE COMPENSAÇÃO"}},
        {266, 2024, {{"separarfonterecursos", "S"}}, "DCASP_SUP_DEF_FINANC_PATR(1, 12, 2024, ,1,, 0, 1)",
         {"SUPERÁVIT/DÉFICIT FINANCEIRO"}},
        {267, 2024, {}, "DCASP_BAL_ORC_ANEXO1(1, 12, 2024, ,1,)", {"RESTOS A PAGAR NÃO PROCESSADOS"}},
        {268, 2024, {}, "DCASP_BAL_ORC_ANEXO2(1, 12, 2024, ,1,)", {"RESTOS A PAGAR PROCESSADOS"}},
        {269, 2024, {}, "SP_TI_EVENTO_CONTABIL(2024, 1)", {"EVENTOS CONTÁBEIS"}},
        {270, 2024, {}, "NCSP_LIVROS_MCCT_NOTAS(01/01/2024, 2024-06-30, 2024, 0, ,1,, 0, 9999999999999, 0, 999999999)",
         {"NOTAS EXPLICATIVAS"}},
        {279, 2024, {{"mes2", 4}}, "DCASP_SUPERAVIT_FINANCEIRO(2024, 4, ,1,)", {"ATIVOS E PASSIVOS FINANCEIROS"}},
        // The trial-balance kinds: 0 the month, 1 the opening (month 1), 2 the budget (month 0,
        // kind -1), 3 the closing (December, kind 2); blanks are every book and every account.
        {280, 2024, {{"tipoBalancete", 0}, {"mes2", 5}, {"tiposistematce", " "}},
         "DCASP_BALANCETE(5, 2024, 0, ,1,, 0, N, 0)", {"BALANCETE CONTÁBIL", "Maio"}},
        {280, 2024, {{"tipoBalancete", 1}, {"tiposistematce", "P"}, {"demonstrarLiquidacao", 1}},
         "DCASP_BALANCETE(1, 2024, 1, ,1,, P, S, 0)", {"Janeiro"}},
        {280, 2024, {{"tipoBalancete", 2}}, "DCASP_BALANCETE(0, 2024, -1, ,1,, 0, N, 0)", {"BALANCETE CONTÁBIL"}},
        {280, 2024, {{"tipoBalancete", 3}, {"relEncerramento", 1}}, "DCASP_BALANCETE(12, 2024, 2, ,1,, 0, N, 1)",
         {"Dezembro ENCERRAMENTO"}},
        // The map reads month 0 unless tipo is 1.
        {349, 2024, {}, "NCSP_RELACAO_MAPA(2024, 0, ,1,)", {"MAPA DE CONTROLE"}},
        {349, 2024, {{"tipo", 1}, {"mes2", 7}}, "NCSP_RELACAO_MAPA(2024, 7, ,1,)", {}},
        {369, 2024, {}, "NCSP_INCONSISTENCIA_DDR(12, 2024, ,1,)", {"DESTINAÇÃO DE RECURSOS"}},
        {370, 2024, {}, "NCSP_INCONSISTENCIA_72X82114(2024, 12, ,1,, 1)", {"7.2 X 8.2.1.1.4"}},
        {375, 2024, {{"relEncerramento", 1}}, "NCSP_INCONSISTENCIA_DDR_FONTE(2024, 1, 12, 1)",
         {"CONTROLE POR FONTE"}},
        {378, 2024, {}, "NCSP_INCONSISTENCIA_ANEXO17(2024, 12, ,1,, 1)", {"ANEXO 17 X CONTABILIZADO"}},
        {422, 2024, {}, "SP_LRF_BG_ANEXO17_DETALHE(2024, ,1,, 12, webserver)", {"ANEXO 18 - DETALHADO"}},
        {422, 2024, {{"entidadeSelecionada", 2}}, "SP_LRF_BG_ANEXO17_DETALHE(2024, ,2,, 12, webserver)", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.Tag) + " " + std::to_string(c.Exercicio) + " " + c.Options.dump());
        Clear();
        const TResult printed = Printed(Body(c.Tag, c.Options), c.Exercicio);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const auto calls = Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), c.Call);
        for (const std::string& text : c.Texts) At(printed.Text, text);
    }
    // The second run of annex 17 against the books takes 2 as its last argument.
    const auto calls = [] {
        Clear();
        EXPECT_EQ(Printed(Body(378)).Status, 2);
        return Calls();
    }();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "NCSP_INCONSISTENCIA_ANEXO17(2024, 12, ,1,, 2)"), calls.end());
}

// A list not of codes is refused before any statement.
TEST_F(PcaspReportsTest, EntityListOfCodesOnly) {
    Clear();
    const TResult printed = Printed(Body(259, {{"consolidado", 1}, {"strentidadesselecionadas", "1;2"}}));
    EXPECT_EQ(printed.Status, 4);
    EXPECT_NE(printed.Message.find("Lista de entidades inválida: 1;2"), std::string::npos) << printed.Message;
    EXPECT_TRUE(Calls().empty());
}

// The journal over saved book lines: the period or the opening load, one book by its number,
// the closing left out unless asked, the history cut before "CREDITO = ", the chart's markers
// replaced by the line's attribute, the header entity alone.
TEST_F(PcaspReportsTest, JournalReadsTheBookLinesOfItsPeriod) {
    Clear();
    Livro(1, 6, "2024-06-10", "Empenho de junho CREDITO = 211110100",
          {{"P", "311110100", "D", "100", "0"}, {"P", "211110100", "C", "0", "100"}});
    Livro(2, 6, "2024-06-20", "Apropriacao de encerramento",
          {{"P", "111110100", "D", "50", "0"}, {"P", "211110100", "C", "0", "50"}}, 120);
    Livro(3, 98, "2024-06-30", "Encerramento do exercicio", {{"O", "621200000", "D", "70", "0"}});
    Livro(4, 0, "2024-01-01", "Carga inicial do caixa", {{"P", "111110100", "D", "1000", "0"}});
    Livro(5, 5, "2024-05-15", "Empenho de maio", {{"C", "711110100", "D", "8", "0"}});
    Livro(6, 6, "2024-06-11", "Empenho da camara", {{"P", "311110100", "D", "9", "0"}}, 1, 2);
    struct TCase {
        TJson Options;
        std::vector<std::string> In, Out;
    };
    const std::vector<TCase> cases = {
        {{{"tipo", 0}},
         {"Empenho de junho", "Vencimentos (F)", "Salários a pagar (F)", "100,00"},
         {"CREDITO = ", "Apropriacao", "Encerramento do", "Carga inicial", "Empenho de maio", "camara", "(P/F)"}},
        {{{"tipo", 0}, {"relEncerramento", 1}}, {"Empenho de junho", "Apropriacao", "Encerramento do", "150,00"},
         {"Carga inicial"}},
        {{{"tipo", 1}}, {"Carga inicial do caixa", "1.000,00", "ABERTURA DE EXERCÍCIO"}, {"Empenho de junho"}},
        {{{"idNlivropacasp", "5"}}, {"Empenho de maio", "8,00", "Livro 5"}, {"Empenho de junho"}},
        {{{"contatce1", "311"}}, {"Vencimentos"}, {"Salários a pagar"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Options.dump());
        const TResult printed = Printed(Body(256, c.Options));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        At(printed.Text, "LIVRO DIÁRIO");
        for (const std::string& text : c.In) At(printed.Text, text);
        for (const std::string& text : c.Out) EXPECT_EQ(printed.Text.find(text), std::string::npos) << text;
    }
}

// The trial balance from the book lines, and its warning when a book entry does not balance up to
// the mapped month.
TEST_F(PcaspReportsTest, TrialBalanceFlagsUnbalancedBooks) {
    Clear();
    Livro(1, 0, "2024-01-01", "Carga", {{"P", "111110100", "D", "1000", "0"}, {"P", "211110100", "C", "0", "1000"}});
    Livro(2, 6, "2024-06-10", "Folha", {{"P", "311110100", "D", "100", "0"}, {"P", "211110100", "C", "0", "100"}});
    const TResult balanced = Printed(Body(280, {{"mes2", 6}}));
    ASSERT_EQ(balanced.Status, 2) << balanced.Message;
    EXPECT_EQ(balanced.Text.find("Livros Inconsistentes"), std::string::npos) << balanced.Text;
    At(balanced.Text, "Vencimentos");
    At(balanced.Text, "1.100,00");  // the liabilities after June: 1.000 before and 100 in it
    Livro(3, 3, "2024-03-05", "Lancamento sem contrapartida", {{"P", "311110100", "D", "30", "0"}});
    struct TCase {
        int Kind;
        bool Flagged;
    };
    for (const TCase& c : {TCase{0, true}, TCase{3, true}, TCase{2, false}, TCase{1, false}}) {
        SCOPED_TRACE(c.Kind);
        const TResult printed = Printed(Body(280, {{"mes2", 6}, {"tipoBalancete", c.Kind}}));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        EXPECT_EQ(printed.Text.find("*** Livros Inconsistentes ***") != std::string::npos, c.Flagged) << printed.Text;
        EXPECT_EQ(printed.Text.find("CON_EMPENHO") != std::string::npos, c.Flagged) << printed.Text;
    }
}

// Annex 14 detailed leaves the intra-budget accounts out from 2021; annex 15 sums classes 3
// and 4 by the sign of the account's class.
TEST_F(PcaspReportsTest, DetailedAnnexesByClassAndYear) {
    Clear();
    for (int ano : {2020, 2021}) {
        Livro(ano * 10 + 1, 0, (std::to_string(ano) + "-01-01").c_str(), "Carga",
              {{"P", "111110100", "D", "700", "0"}, {"P", "111120100", "D", "40", "0"}}, 1, 1, ano);
        Livro(ano * 10 + 2, 4, (std::to_string(ano) + "-04-01").c_str(), "Folha",
              {{"P", "311110100", "D", "90", "0"}, {"P", "311110100", "C", "0", "15"}}, 1, 1, ano);
    }
    for (int ano : {2020, 2021}) {
        SCOPED_TRACE(ano);
        const TResult printed = Printed(Body(373), ano);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        At(printed.Text, "111110100");
        At(printed.Text, "700,00");
        EXPECT_EQ(printed.Text.find("111120100") != std::string::npos, ano == 2020) << printed.Text;
        const TResult anexo15 = Printed(Body(372), ano);
        ASSERT_EQ(anexo15.Status, 2) << anexo15.Message;
        At(anexo15.Text, "311110100");
        At(anexo15.Text, "75,00");
    }
}

// The closing term lists the generations up to the competência with their status and says
// whether the books have inconsistencies.
TEST_F(PcaspReportsTest, ClosingTermWithAndWithoutInconsistencies) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM CON_NCHISTGERACAO");
    db->ExecuteSql("DELETE FROM CON_NCLIVROS_INCONSISTENCIAS");
    db->ExecuteSql("UPDATE OR INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS)"
                   " VALUES (2024, 1, 3, 2) MATCHING (EXE_ANO, ENT_CODIGO, COM_CODIGO)");
    const auto geracao = [&](int ACodigo, int AMes, const char* AProtocolo, TFieldValue AStatus) {
        db->ExecuteSql("INSERT INTO CON_NCHISTGERACAO (CODIGO, EXE_ANO, ENT_CODIGO, MES, PROTOCOLO,"
                       " USUARIO_GERACAO, STATUS) VALUES (?, 2024, 1, ?, ?, 'contador', ?)",
                       {ACodigo, AMes, std::string(AProtocolo), AStatus});
    };
    geracao(1, 99, "PRT-PLANEJ", 1);
    geracao(2, 0, "PRT-CARGA", 1);
    geracao(3, 3, "PRT-MARCO", TFieldValue());
    geracao(4, 7, "PRT-JULHO", 1);
    Clear();
    const TResult clean = Printed(Body(379));
    ASSERT_EQ(clean.Status, 2) << clean.Message;
    const std::string& text = clean.Text;
    At(text, "TERMO DE ENCERRAMENTO");
    EXPECT_LT(At(text, "Planejamento/2024"), At(text, "Carga Inicial/2024"));
    EXPECT_LT(At(text, "Carga Inicial/2024"), At(text, "03/2024"));
    At(text, "Encerrado");  // March by its month's status
    At(text, "Fechado");
    EXPECT_EQ(text.find("PRT-JULHO"), std::string::npos) << text;  // after the competência
    At(text, "Não Existem Inconsistências para a contabilização nas competências acima.");
    db->ExecuteSql("INSERT INTO CON_NCLIVROS_INCONSISTENCIAS (EXE_ANO, ENT_CODIGO, MES, CODIGO, DESCRICAO,"
                   " DESCRICAO_REFERENCIA) VALUES (2024, 1, 4, 5, 'Empenho 12/2024', 'Sem conta contábil')");
    const TResult flagged = Printed(Body(379));
    ASSERT_EQ(flagged.Status, 2) << flagged.Message;
    At(flagged.Text, "Existem Inconsistências para a contabilização nas competências acima");
    At(flagged.Text, "Sem conta contábil");
    EXPECT_EQ(flagged.Text.find("Não Existem"), std::string::npos);
}

// The DDR inconsistency keeps the sources whose total is not zero, in one statement; with none,
// only source 0. The procedure is the customer's (CREATE OR ALTER, as a customer's database
// replaces ours), over rows of a fixture table, since ours gives only the sources that differ.
TEST_F(PcaspReportsTest, DdrInconsistencyKeepsTheSourcesWithATotal) {
    auto db = Session->Database();
    db->ExecuteSql("CREATE TABLE TESTE_INCONSISTENCIA_DDR (ID INTEGER, ENT_CODIGO INTEGER,"
                   " FONTE_RECURSOS VARCHAR(20), MES_MES INTEGER, ECTCE_CODIGO VARCHAR(20),"
                   " DESCRICAO VARCHAR(250), VALOR NUMERIC(15, 2))");
    db->ExecuteSql("CREATE OR ALTER PROCEDURE NCSP_INCONSISTENCIA_DDR (MES INTEGER, EXERCICIO INTEGER,"
                   " ENTIDADES VARCHAR(2000)) RETURNS (ENT_CODIGO INTEGER, FONTE_RECURSOS VARCHAR(20),"
                   " MES_MES INTEGER, ECTCE_CODIGO VARCHAR(20), DESCRICAO VARCHAR(250), VALOR NUMERIC(15, 2))"
                   " AS BEGIN"
                   " EXECUTE PROCEDURE TORVANE_REGISTRA_CHAMADA('NCSP_INCONSISTENCIA_DDR', :MES || ', ' ||"
                   " :EXERCICIO || ', ' || :ENTIDADES);"
                   " FOR SELECT ENT_CODIGO, FONTE_RECURSOS, MES_MES, ECTCE_CODIGO, DESCRICAO, VALOR"
                   " FROM TESTE_INCONSISTENCIA_DDR ORDER BY ID"
                   " INTO :ENT_CODIGO, :FONTE_RECURSOS, :MES_MES, :ECTCE_CODIGO, :DESCRICAO, :VALOR DO SUSPEND;"
                   " END");
    db->ExecuteSql("GRANT SELECT ON TESTE_INCONSISTENCIA_DDR TO PROCEDURE NCSP_INCONSISTENCIA_DDR");
    const auto linha = [&](int AId, const char* AFonte, const char* AConta, const char* AValor) {
        db->ExecuteSql("INSERT INTO TESTE_INCONSISTENCIA_DDR (ID, ENT_CODIGO, FONTE_RECURSOS,"
                       " MES_MES, ECTCE_CODIGO, DESCRICAO, VALOR) VALUES (?, 1, ?, 1, ?, 'DDR', ?)",
                       {AId, std::string(AFonte), std::string(AConta), std::string(AValor)});
    };
    linha(1, "100", "821110101", "10");
    linha(2, "100", "821110102", "-10");
    linha(3, "200", "821110201", "5");
    linha(4, "0", "821110001", "0");
    const TResult some = Printed(Body(369));
    ASSERT_EQ(some.Status, 2) << some.Message;
    At(some.Text, "821110201");
    EXPECT_EQ(some.Text.find("821110101"), std::string::npos) << some.Text;
    EXPECT_EQ(some.Text.find("821110001"), std::string::npos) << some.Text;
    db->ExecuteSql("DELETE FROM TESTE_INCONSISTENCIA_DDR WHERE ID = 3");
    const TResult none = Printed(Body(369));
    ASSERT_EQ(none.Status, 2) << none.Message;
    At(none.Text, "821110001");
    EXPECT_EQ(none.Text.find("821110101"), std::string::npos) << none.Text;
}

// The budget balance sheet prints its declared lines, revenue before expense, with the balance
// lines of the statement (its figures from a year's documents: BudgetAndFinancialBalancesOfTheYearTest).
TEST_F(PcaspReportsTest, BudgetBalanceSheetPrintsItsLines) {
    const TResult printed = Printed(Body(63, {{"mes2", 6}}), 2024);
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    EXPECT_LT(At(printed.Text, "RECEITAS (EXCETO INTRAORÇAMENTÁRIAS) (I)"),
              At(printed.Text, "DÉFICIT (VI)"));
    EXPECT_LT(At(printed.Text, "TOTAL (VII) = (V + VI)"),
              At(printed.Text, "DESPESAS (EXCETO INTRAORÇAMENTÁRIAS) (VIII)"));
    At(printed.Text, "SUPERÁVIT (XIII)");
}

// Tag 22 reaches the ledger of the old chart up to 2014 and the PCASP ledger from 2015; the old
// ledger prints each account with its own entries, in the competência's month when none is sent.
TEST_F(PcaspReportsTest, LedgerBeforeThePcaspAccountsWithTheirEntries) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM TORVANE_CON_RAZAO");
    db->ExecuteSql("DELETE FROM TORVANE_CON_RAZAO_JUNTA");
    db->ExecuteSql("INSERT INTO TORVANE_CON_RAZAO (ID, ENT_CODIGO, EXE_ANO, MES, C1, CONTA, DESCRICAO, SALDO_ATUAL)"
                   " VALUES (1, 1, 2014, 1, '101', '1.1.1.1', 'Caixa geral', 500)");
    db->ExecuteSql("INSERT INTO TORVANE_CON_RAZAO (ID, ENT_CODIGO, EXE_ANO, MES, C1, CONTA, DESCRICAO, SALDO_ATUAL)"
                   " VALUES (2, 1, 2014, 1, '202', '2.1.1.1', 'Fornecedores', 80)");
    const auto lanc = [&](int AId, const char* AC1, const char* AHistorico) {
        db->ExecuteSql("INSERT INTO TORVANE_CON_RAZAO_JUNTA (ID, ENT_CODIGO, EXE_ANO, MES, C1, HISTORICO, DEBITO)"
                       " VALUES (?, 1, 2014, 1, ?, ?, 10)", {AId, std::string(AC1), std::string(AHistorico)});
    };
    lanc(1, "101", "Deposito do caixa");
    lanc(2, "202", "Nota do fornecedor");
    Clear();
    const TResult printed = Printed(Body(22, {{"mes1", 0}}), 2014, 3);
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    const std::string& text = printed.Text;
    At(text, "LIVRO RAZÃO");
    At(text, "mês de Março");
    const size_t caixa = At(text, "1.1.1.1 - Caixa geral");
    const size_t fornecedores = At(text, "2.1.1.1 - Fornecedores");
    EXPECT_LT(caixa, At(text, "Deposito do caixa"));
    EXPECT_LT(At(text, "Deposito do caixa"), fornecedores);
    EXPECT_GT(At(text, "Nota do fornecedor"), fornecedores);
    const auto calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "CON_RAZAO(1, 2014, 3, 0, ,1,)");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "CON_RAZAO_JUNTA(1, 2014, 3, 202, 0, ,1,)"), calls.end());
    Clear();
    ASSERT_EQ(Printed(Body(22), 2015).Status, 2);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().front().rfind("NCSP_LIVROS_RAZAO(2015", 0), 0u) << Calls().front();
}

// The local revenues are the saved entries of the revenues marked as local, of the period, net
// of their annulments; consolidated, of the listed entities.
TEST_F(PcaspReportsTest, LocalRevenuesFromTheSavedEntries) {
    auto db = Session->Database();
    const auto receita = [&](int ACodigo, int AEnt, const char* ARubrica, const char* ADescricao, const char* ARendas) {
        db->ExecuteSql("INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
                       " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_DESCRICAO, REO_RENDAS) VALUES"
                       " (?, ?, ?, 2024, '1', '1', '1', ?, ?, ?)",
                       {ACodigo, ACodigo, AEnt, std::string(ARubrica), std::string(ADescricao), std::string(ARendas)});
    };
    receita(7301, 1, "2", "Imposto sobre servicos", "S");
    receita(7302, 1, "3", "Transferencia da uniao", "N");
    receita(7303, 2, "2", "Taxa da camara", "S");
    const auto entrada = [&](int AId, int AEnt, int ARec, const char* AData, const char* AValor) {
        db->ExecuteSql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REO_CODIGO, REC_DATA, REC_VALOR,"
                       " REC_NLANC, REC_HISTORICO) VALUES (?, 2024, ?, ?, ?, ?, ?, 'Arrecadacao')",
                       {AId, AEnt, ARec, std::string(AData), std::string(AValor), AId});
    };
    entrada(7311, 1, 7301, "2024-06-05", "300");
    entrada(7312, 1, 7302, "2024-06-06", "999");
    entrada(7313, 1, 7301, "2024-07-01", "777");
    entrada(7314, 2, 7303, "2024-06-07", "44");
    db->ExecuteSql("INSERT INTO CON_LANC_RECEITA_ANULACAO (ID, ENT_CODIGO, EXE_ANO, RANU_DATA, REC_NLANC, RANU_VALOR)"
                   " VALUES (7321, 1, 2024, '2024-06-20', 7311, 25)");
    Clear();
    const TResult printed = Printed(Body(23));
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    At(printed.Text, "QUADRO DE RENDAS LOCAIS");
    At(printed.Text, "Imposto sobre servicos");
    At(printed.Text, "275,00");
    for (const char* absent : {"Transferencia", "777,00", "Taxa da camara"})
        EXPECT_EQ(printed.Text.find(absent), std::string::npos) << absent;
    EXPECT_EQ(Calls().front(), "CON_REND_LOCAIS_LANC(1, 2024, 2024-06-01, 2024-06-30, 0, ,1,)");
    const TResult consolidated = Printed(Body(23, {{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}));
    ASSERT_EQ(consolidated.Status, 2) << consolidated.Message;
    At(consolidated.Text, "QUADRO DE RENDAS LOCAIS - CONSOLIDADO");
    At(consolidated.Text, "Taxa da camara");
}

// The opening bank balances: the books' opening of a bank account by source against the
// account's own opening balance; only the pairs that differ are listed.
TEST_F(PcaspReportsTest, OpeningBankBalancesThatDiffer) {
    auto db = Session->Database();
    Clear();
    for (const auto& [conta, descricao] : {std::pair{7601, "Conta movimento"}, std::pair{7602, "Conta FUNDEB"}})
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_CONTA,"
                       " COC_AGENCIA, PCASP_CODIGO) VALUES (?, 1, ?, ?, '0001', '11111190000') MATCHING (COC_CODIGO)",
                       {conta, std::string(descricao), "CC-" + std::to_string(conta)});
    const auto fonte = [&](int AId, int AConta, const char* ASaldo) {
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, COC_CODIGO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,"
                       " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, SALDO_INICIAL) VALUES (?, ?, 1, 2024, 1, '500', 0, ?)",
                       {AId, AConta, std::string(ASaldo)});
    };
    fonte(76011, 7601, "1000");
    fonte(76021, 7602, "300");
    // The books' opening: account 7601 as its balance, 7602 short of it.
    const auto abertura = [&](int AId, int AConta, const char* AValor) {
        db->ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOP (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES, MCC_DATA,"
                       " ECTCE_CODIGO, TIPO_SALDO, DEBITO, CREDITO, TIPO_CALCULO_FINANC, ID_TABELA, COC_CODIGO,"
                       " FONTERECURSOS, DESTINACAO) VALUES (?, 2024, 1, 0, '2024-01-01', '111110100', 'D', ?, 0, 'F', 4,"
                       " ?, '1500', '0')", {AId, std::string(AValor), AConta});
    };
    abertura(76101, 7601, "1000");
    abertura(76102, 7602, "250");
    const TResult printed = Printed(Body(371));
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    At(printed.Text, "Conta FUNDEB");
    At(printed.Text, "250,00");
    At(printed.Text, "300,00");
    EXPECT_EQ(printed.Text.find("Conta movimento"), std::string::npos) << printed.Text;
}

// The book verification sums the header entity's book lines per account up to the month (the
// planning month as 0) beside the book balances, and the closing's revenue and expense.
TEST_F(PcaspReportsTest, BookVerificationOfTheHeaderEntity) {
    auto db = Session->Database();
    Clear();
    db->ExecuteSql("DELETE FROM CON_NCLIVROS_DIARIO_SALDO");
    Livro(1, 99, "2024-01-01", "Planejamento", {{"O", "522110100", "D", "900", "0"}});
    Livro(2, 4, "2024-04-10", "Abril", {{"P", "311110100", "D", "40", "0"}});
    Livro(3, 8, "2024-08-10", "Agosto", {{"P", "311110100", "D", "5", "0"}});
    Livro(4, 4, "2024-04-11", "Camara", {{"P", "311110100", "D", "3000", "0"}}, 1, 2);
    db->ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO_SALDO (EXE_ANO, ENT_CODIGO, MES, ECTE_CODIGO, DEBITO, CREDITO)"
                   " VALUES (2024, 1, 4, '311110100', 40, 0)");
    db->ExecuteSql("INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, CONTANATUREZA, ORCADO, REALIZADO, PAGOS)"
                   " VALUES (2024, 99, 1, '31901100', 2500, 0, 0)");
    db->ExecuteSql("INSERT INTO CON_NCRECEITAS (ANO, ENT_CODIGO, MES, RUBRICA, REALIZADO, ORCADO)"
                   " VALUES (2024, 1, 3, '11120100', 77, 800)");
    const TResult printed = Printed(Body(338, {{"mes2", 6}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}));
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    const std::string& text = printed.Text;
    At(text, "900,00");   // the planning month counts
    At(text, "40,00");
    At(text, "Saldo dos Livros");
    At(text, "2.500,00");
    At(text, "77,00");
    EXPECT_EQ(text.find("45,00"), std::string::npos) << text;     // August is after the month
    EXPECT_EQ(text.find("3.000,00"), std::string::npos) << text;  // another entity
}

// The chart of accounts of the exercise, or of the general plan with the convergence; the
// validation rules of the exercise and of every year.
TEST_F(PcaspReportsTest, ChartOfAccountsAndValidationRules) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA,"
                   " ESPECIFICACAO, TIPO_SALDO, TIPO_CONTA) VALUES (9999, '199999999', '', 'N', 'Conta do plano geral',"
                   " 'D', 'A') MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO)");
    const TResult exercicio = Printed(Body(255));
    ASSERT_EQ(exercicio.Status, 2) << exercicio.Message;
    At(exercicio.Text, "Vencimentos");
    EXPECT_EQ(exercicio.Text.find("Conta do plano geral"), std::string::npos);
    const TResult geral = Printed(Body(255, {{"convergenciaPcasp", 1}}));
    ASSERT_EQ(geral.Status, 2) << geral.Message;
    At(geral.Text, "Conta do plano geral");
    EXPECT_EQ(geral.Text.find("Vencimentos"), std::string::npos);

    db->ExecuteSql("UPDATE OR INSERT INTO CON_NCINCONSISTENCIAS (CODIGO, DESCRICAO, CAMINHO, ERRO, EXE_ANO, SISTEMA,"
                   " DESCRICAO_ERRO) VALUES (7701, 'x', 'Contabilidade > Livros', 901, 2024, 1, 'Regra de 2024')"
                   " MATCHING (CODIGO)");
    db->ExecuteSql("UPDATE OR INSERT INTO CON_NCINCONSISTENCIAS (CODIGO, DESCRICAO, CAMINHO, ERRO, EXE_ANO, SISTEMA,"
                   " DESCRICAO_ERRO) VALUES (7702, 'x', 'Contabilidade > Livros', 902, 2023, 0, 'Regra de 2023')"
                   " MATCHING (CODIGO)");
    const TResult regras = Printed(Body(337));
    ASSERT_EQ(regras.Status, 2) << regras.Message;
    At(regras.Text, "Regra de 2024");
    At(regras.Text, "Sicom");
    EXPECT_EQ(regras.Text.find("Regra de 2023"), std::string::npos);
}

class PcaspReportsMtTest : public PcaspReportsTest {
protected:
    static void SetUpTestSuite() {
        PcaspReportsTest::SetUpTestSuite();
        UseState("MT");
    }
};

// In Mato Grosso the chart keeps the exercise's plan from 2015 even with the convergence, and
// the validation rules are the balance's (system 0) only.
TEST_F(PcaspReportsMtTest, ChartAndRulesOfTheState) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE PLANO_CONTASPCASP SET VERSAO_ESTADO = 'MT' WHERE EXE_ANO = 2024");
    db->ExecuteSql("UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA,"
                   " ESPECIFICACAO) VALUES (9999, '199999999', 'MT', 'N', 'Conta do plano geral')"
                   " MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO)");
    const TResult plano = Printed(Body(255, {{"convergenciaPcasp", 1}}));
    db->ExecuteSql("UPDATE PLANO_CONTASPCASP SET VERSAO_ESTADO = '' WHERE EXE_ANO = 2024");
    ASSERT_EQ(plano.Status, 2) << plano.Message;
    At(plano.Text, "Vencimentos");
    EXPECT_EQ(plano.Text.find("Conta do plano geral"), std::string::npos);
    for (const auto& [codigo, sistema, texto] :
         {std::tuple{7801, 0, "Regra do balanço"}, std::tuple{7802, 1, "Regra do Sicom"}})
        db->ExecuteSql("UPDATE OR INSERT INTO CON_NCINCONSISTENCIAS (CODIGO, DESCRICAO, CAMINHO, ERRO, EXE_ANO,"
                       " SISTEMA, DESCRICAO_ERRO) VALUES (?, 'x', 'Livros', ?, 2024, ?, ?) MATCHING (CODIGO)",
                       {codigo, codigo, sistema, std::string(texto)});
    const TResult regras = Printed(Body(337));
    ASSERT_EQ(regras.Status, 2) << regras.Message;
    At(regras.Text, "Regra do balanço");
    EXPECT_EQ(regras.Text.find("Regra do Sicom"), std::string::npos);
}

}  // namespace pcasp_tests
