// The resources' control (DDR) of the extra-budget receipts by their own accounts and sources,
// and an advance booked once, over the year of ScenarioYear.hpp with what this suite enters
// through the routes:
//   commitment D (appropriation 11, 3.000,00) liquidated in full on 20/01, withholding 100,00
//   of ISS (type 7, a withholding) whose receipt the body sends without a source;
//   a guarantee (caução, type 6, account 2.1.8.8.1.04.01) of 1.500,00 received on 12/01 into
//   account 3, 1.000,00 of it returned on 29/01;
//   two advances of 2.000,00 on appropriation 11, liquidated on 20/01 with their advance part,
//   paid on 22/01 from account 3 and accounted for on 28/01: E on a commitment marked as
//   suprimento de fundos, F on one that is not.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScenarioYear.hpp"
#include "framework/ClientData.hpp"

namespace scenario_year_withholdings_deposits_advances_tests {

using namespace scenario_year;

class ScenarioYearWithholdingsDepositsAdvancesTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        DepositType("2.1.8.8.1.04.01");
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_CONTA,"
                       " TCE_RETENCAO) VALUES (7, 'ISS', 1, 1)");
        Withholding();
        Deposit();
        for (int marked : {1, 0})
            Advance[marked] = AdvanceOf(marked);
        WaitJobsEnded();
        GenerateBooks({99, 0, 1});
    }

    inline static TJson WithholdingLiquidation;
    inline static TJson Advance[2];  // [0] unmarked (F), [1] marked (E): the liquidation

    static void Withholding() {
        const TJson commitment = Commit("D", 11, 3000);
        if (commitment.empty())
            return;
        WithholdingLiquidation = Liquidate(
            commitment, 3000,
            TJson::array({{{"tceCodigo", 7}, {"tceDescricao", "ISS"}, {"movValor", 100},
                           {"movNumDam", "DAM-2"}, {"cocCodigo", 3},
                           {"receitaFinanceiro",
                            TJson::array({{{"cclOperacao", "CD"}, {"cocCodigo", 3},
                                           {"cclValor", 100}}})}}}));
    }

    static void Deposit() {
        Saved("caução recebida",
              Send("POST", "lancmovextrareceita/",
                   {{"movNlanc", 0}, {"movTipo", "N"}, {"tceCodigo", 6},
                    {"tceDescricao", "Cauções recebidas"}, {"orgCodigo", 1}, {"idOrgao", 10},
                    {"movData", "12/01/2024"}, {"movMes", 1}, {"movDia", 12},
                    {"movValor", 1500}, {"movHistorico", "Caução do contrato"},
                    {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"entInterferencia", 0},
                    {"receitaFinanceiro", TJson::array({Bank(3, 1500)})}}));
        Saved("devolução da caução",
              Send("POST", "movimentoextra",
                   {{"movNlanc", 0}, {"movData", "29/01/2024"}, {"movMes", 1}, {"movDia", 29},
                    {"movValor", 1000}, {"movHistorico", "Devolução da caução"},
                    {"tceCodigo", 6}, {"orgCodigo", 1}, {"idOrgao", 10}, {"orgao", "02"},
                    {"unidade", "01"}, {"codCredor", 10}, {"fonteIduso", 1},
                    {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"conOp", TJson::array({{{"id", 0}}})},
                    {"conCcLancamentos", TJson::array({Bank(3, 1000)})}}));
    }

    // An advance of 2.000,00 on a commitment marked (AMarked 1) or not as suprimento de fundos:
    // liquidated with its advance part, paid and accounted for. The liquidation as saved.
    static TJson AdvanceOf(int AMarked) {
        const TJson commitment = Commit(AMarked ? "E" : "F", 11, 2000,
                                        {{"empSupFundos", AMarked},
                                         {"empHistorico", "Adiantamento " + std::to_string(AMarked)}});
        if (commitment.empty())
            return TJson::object();
        TJson body = {{"liqNumero", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
                      {"idEmpenho", commitment["id"]}, {"liqData", "20/01/2024"},
                      {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                      {"liqValor", 2000}, {"liqHistorico", "Adiantamento de janeiro"},
                      {"empTipoEmpenho", 1}, {"empDispLiquidado", 2000},
                      {"liquidacaoFonte", TJson::array({Source("valor", 2000)})},
                      {"adiantamento",
                       TJson::array({{{"adtData", "20/01/2024"}, {"adtDatalimite", "28/02/2024"},
                                      {"orgCodigo", "02"}, {"uniCodigo", "01"}, {"adtTipo", 0},
                                      {"adtObjetivo", "Material de pronto pagamento"},
                                      {"adtValor", 2000}}})}};
        const TJson liquidation = Saved("liquidação do adiantamento", Send("POST", "liquidacao", body));
        if (liquidation.empty())
            return liquidation;
        const std::string liq = std::to_string(liquidation.value("id", 0));
        const int advance = Int("SELECT ID FROM CON_ADIANTAMENTO WHERE ID_LIQUIDACAO = " + liq);
        const int request = Int("SELECT SOL_NUMERO FROM CON_ADIANTAMENTO WHERE ID_LIQUIDACAO = " + liq);
        WaitJobsEnded();
        Pay(commitment, liquidation, 2000);
        WaitJobsEnded();
        Saved("prestação de contas",
              Send("POST", "adiantamento/prestacaoContas",
                   {{"id", advance}, {"solNumero", request},
                    {"dataPrestacaoContas", "28/01/2024"}, {"aprovacaoPrestacaoContas", "S"},
                    {"dadosDocumentos",
                     TJson::array({{{"pcaddocNumdocumento", "R-" + std::to_string(AMarked)},
                                    {"pcaddocTipodocumento", 2},
                                    {"pcaddocCredor", "Papelaria Beta"},
                                    {"pcaddocObjetodespesa", "Papel"},
                                    {"pcaddocDatadocumento", "27/01/2024"},
                                    {"valor", 2000}}})}}));
        return liquidation;
    }

    // The lines ("book account debit credit source") of the documents AWhere selects (alias L,
    // each book's line table), the closing's left out.
    static std::multiset<std::string> Lines(const std::string& AWhere) {
        return JournalLines(NotTheClosing() + " AND (" + AWhere + ")", {"FONTERECURSOS"});
    }
};

// Each kind of document posts its whole entry: the withholding's receipt its compensatory
// control entry with its liquidation's source; the guarantee received and returned on the
// deposits' own DDR accounts (8.2.1.1.3.03, 8.2.1.1.4.03); both advances as advances, their
// liquidation an asset and their accountability the expense.
TEST_F(ScenarioYearWithholdingsDepositsAdvancesTest, EachKindPostsItsWholeEntry) {
    const int receipt = Int("SELECT ID FROM CON_LANC_MOV_EXTRA_RECEITA WHERE TCE_CODIGO = 7");
    const int deposit = Int("SELECT ID FROM CON_LANC_MOV_EXTRA_RECEITA WHERE TCE_CODIGO = 6");
    const int returned = Int("SELECT ID FROM CON_LANC_MOVIMENTO_EXTRA WHERE TCE_CODIGO = 6");
    const auto extra = [](const char* ATable, int AId) {
        return std::string("L.ID_TABELA = 22 AND EXISTS (SELECT 1 FROM TORVANE_LIVRO_DOCUMENTO T"
                           " WHERE T.ID_NCLIVRO = L.ID_NCLIVRO AND T.TABELA = '") + ATable +
               "' AND T.ID_DOCUMENTO = " + std::to_string(AId) + ")";
    };
    const std::multiset<std::string> advanceLiquidation = {
        "O 62213010000 2000.00 0.00 1500", "O 62213030000 0.00 2000.00 1500",
        "C 82112010000 2000.00 0.00 1500", "C 82113010000 0.00 2000.00 1500",
        "P 11311020000 2000.00 0.00 1500", "P 21891030000 0.00 2000.00 1500"};
    const std::multiset<std::string> accountability = {"P 33111990000 2000.00 0.00 1500",
                                                       "P 11311020000 0.00 2000.00 1500"};
    struct TCase {
        std::string What, Where;
        std::multiset<std::string> Lines;
    };
    std::vector<TCase> cases = {
        {"receita extra da retenção sem fonte", extra("CON_LANC_MOV_EXTRA_RECEITA", receipt),
         {"C 72113000000 100.00 0.00 1500", "C 82113020000 0.00 100.00 1500"}},
        {"caução recebida", extra("CON_LANC_MOV_EXTRA_RECEITA", deposit),
         {"P 11111190000 1500.00 0.00 1500", "P 21881040100 0.00 1500.00 1500",
          "C 72113000000 1500.00 0.00 1500", "C 82113030000 0.00 1500.00 1500"}},
        {"caução devolvida", extra("CON_LANC_MOVIMENTO_EXTRA", returned),
         {"P 21881040100 1000.00 0.00 1500", "P 11111190000 0.00 1000.00 1500",
          "C 82113030000 1000.00 0.00 1500", "C 82114030000 0.00 1000.00 1500"}}};
    for (int marked : {1, 0}) {
        const std::string who = marked ? " (empenho marcado)" : " (empenho não marcado)";
        const int liq = Advance[marked].value("id", 0);
        ASSERT_GT(liq, 0) << who;
        const int accounted =
            Int("SELECT ID FROM CON_ADIANTAMENTO WHERE ID_LIQUIDACAO = " + std::to_string(liq));
        const int paid = Int("SELECT ID FROM CON_PAGAMENTO WHERE PAG_NUMERO > 0 AND"
                             " ID_LIQUIDACAO = " + std::to_string(liq));
        cases.push_back({"liquidação do adiantamento" + who, EntryOf(13, liq), advanceLiquidation});
        cases.push_back({"prestação de contas" + who, EntryOf(46, accounted), accountability});
        cases.push_back(
            {"pagamento do adiantamento" + who, EntryOf(15, paid),
             {"O 62213030000 2000.00 0.00 1500", "O 62213040000 0.00 2000.00 1500",
              "C 82113010000 2000.00 0.00 1500", "C 82114010000 0.00 2000.00 1500",
              "P 21891030000 2000.00 0.00 1500", "P 11111190000 0.00 2000.00 1500"}});
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Lines(c.Where), c.Lines);
    }
}

// The closing takes the deposits' use (8.2.1.1.4.03) off the extra-budget control as it does the
// withholdings' (.02), and every balance of the control book the next year opens with names its
// source.
TEST_F(ScenarioYearWithholdingsDepositsAdvancesTest, TheClosingAndTheOpeningKeepEveryDdrBySource) {
    const std::string closing =
        "SELECT SUM(L.DEBITO - L.CREDITO) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC L"
        " JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO) WHERE J.ENT_CODIGO = 1"
        " AND J.EXE_ANO = 2024 AND J.MES = 98 AND L.FONTERECURSOS = '1500' AND L.ECTCE_CODIGO = ";
    EXPECT_NEAR(Number(closing + "'82114030000'"), 1000, 0.001);
    // The INSS paid over (234,57) and the guarantee returned (1.000,00).
    EXPECT_NEAR(Number(closing + "'72113000000'"), -(234.57 + 1000), 0.001);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM TORVANE_SALDOS_ENCERRAMENTO(2024, 1) S WHERE S.LIVRO = 'C'"
                  " AND COALESCE(TRIM(S.FONTERECURSOS), '') = ''"),
              0);
    // The guarantee still held stays committed by deposits into the next year.
    EXPECT_NEAR(Number("SELECT ABS(SUM(S.SALDO)) FROM TORVANE_SALDOS_ENCERRAMENTO(2024, 1) S"
                       " WHERE S.LIVRO = 'C' AND S.CONTA = '82113030000'"),
                500, 0.001);
}

// Neither advance is expensed twice: the VPD holds each 2.000,00 once (its accountability), and
// the advances' asset (1.1.3.1.1.02) ends at nothing, so the BP's line is not negative.
TEST_F(ScenarioYearWithholdingsDepositsAdvancesTest, AnAdvanceIsExpensedOnceWhateverItsMark) {
    for (int marked : {1, 0}) {
        SCOPED_TRACE(marked);
        const std::string liq = std::to_string(Advance[marked].value("id", 0));
        EXPECT_NEAR(Number("SELECT SUM(L.DEBITO - L.CREDITO) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L"
                           " JOIN CON_NCLIVROS_DIARIO J ON (J.ID_NCLIVRO = L.ID_NCLIVRO)"
                           " WHERE L.EXE_ANO = 2024 AND L.ENT_CODIGO = 1 AND J.MES <> 98"
                           " AND L.ECTCE_CODIGO STARTING WITH '3' AND (" +
                           EntryOf(13, std::stoi(liq)) + " OR " +
                           EntryOf(46, Int("SELECT ID FROM CON_ADIANTAMENTO WHERE"
                                           " ID_LIQUIDACAO = " + liq)) +
                           ")"),
                    2000, 0.001);
    }
    EXPECT_NEAR(Number("SELECT SUM(L.DEBITO - L.CREDITO) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L"
                       " WHERE L.EXE_ANO = 2024 AND L.ENT_CODIGO = 1"
                       " AND L.ECTCE_CODIGO STARTING WITH '1131102'"),
                0, 0.001);
    const double line =
        Number("SELECT EXERCICIO_ATUAL_ATIVO FROM DCASP_BAL_PATR(1, 12, 2024, ',1,', 1, 0)"
               " WHERE TRIM(ESPECIFICACAO_ATIVO) = 'Demais Créditos e Valores a Curto Prazo'");
    EXPECT_GE(line, 0);
}

}  // namespace scenario_year_withholdings_deposits_advances_tests
