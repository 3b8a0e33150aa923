// The extra-budget movement of the year of ScenarioYear.hpp and its withholdings, as the
// statements print them: the INSS withheld on A's liquidation (234,57 on 20/01, a withholding
// type: TCE_RETENCAO 1) and paid over on 25/01, and a deposit this suite adds through the
// routes: 1.500,00 received from the stationer on 12/01 into account type 6 (a liability,
// PCASP class 2), of which 1.000,00 is given back on 29/01.
//   - the movement statement (49, tipoExtra "E") and annex VI (112): per account type the
//     opening, debits (payments), credits (receipts) and balance;
//   - the withholdings statement (108): the withholding with its creditor and the payment
//     that bears it;
//   - the DIRF (129): the stationer's January, paid 10.000,00 + 234,57 (the withholding's own
//     payment; C's payment of 5.678,90 is annulled), INSS 234,57, net 10.000,00.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioYear.hpp"
#include "framework/ClientData.hpp"

namespace scenario_year {

class ScenarioYearExtraBudgetMovementTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        // The deposits' account type, classified in the exercise's PCASP chart.
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (6, 'Cauções recebidas', '218810401')");
        db->ExecuteSql("UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO,"
                       " VERSAO_ESTADO, DESCRICAO) VALUES (2024, '218810401', ?, 'Depósitos e"
                       " cauções') MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO)",
                       {TFieldValue(TLibFunctions::getVersaoEstado())});
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (TCE_CODIGO, EXE_ANO,"
                       " ENT_CODIGO, PCASP_CODIGO) VALUES (6, 2024, 1, '218810401')");
        Saved("caução recebida",
              Send("POST", "lancmovextrareceita/",
                   {{"movNlanc", 0}, {"movTipo", "N"}, {"tceCodigo", 6},
                    {"tceDescricao", "Cauções recebidas"}, {"orgCodigo", 1}, {"idOrgao", 10},
                    {"movData", "12/01/2024"}, {"movMes", 1}, {"movDia", 12},
                    {"movValor", kDeposit}, {"movHistorico", "Caução do contrato da papelaria"},
                    {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"entInterferencia", 0},
                    {"receitaFinanceiro", TJson::array({Bank(3, kDeposit)})}}));
        Saved("devolução da caução",
              Send("POST", "movimentoextra",
                   {{"movNlanc", 0}, {"movData", "29/01/2024"}, {"movMes", 1}, {"movDia", 29},
                    {"movValor", kReturned}, {"movHistorico", "Devolução parcial da caução"},
                    {"tceCodigo", 6}, {"orgCodigo", 1}, {"idOrgao", 10}, {"orgao", "02"},
                    {"unidade", "01"}, {"codCredor", 10}, {"fonteIduso", 1},
                    {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"conOp", TJson::array({{{"id", 0}}})},
                    {"conCcLancamentos", TJson::array({Bank(3, kReturned)})}}));
        WaitJobsEnded();
    }

    static constexpr double kWithheld = 234.57, kDeposit = 1500, kReturned = 1000;

    static std::string Text(const TResult& APrinted) {
        EXPECT_EQ(APrinted.Status, 2) << APrinted.Message;
        return APrinted.Text;
    }
};

// The movement statement and annex VI: the INSS type (realizable by its register, so its
// balance is debits less credits) received and paid 234,57; the deposits' type (a liability:
// credits less debits) opened at nothing, received 1.500,00, gave back 1.000,00 and holds
// 500,00. Both statements print the same figures.
// An entity that keeps no extra-budget chart has its account types for accounts: the relation
// of accounts (203) lists the year's two types with their kind, and the process cover (215)
// gives a page to each of the year's extra-budget payments; the intra-budget cover (216) takes
// only the movements of a type of financial interference.
TEST_F(ScenarioYearExtraBudgetMovementTest, RelationOfAccountsAndProcessCoversReadTheAccountTypes) {
    ASSERT_EQ(Int("SELECT COUNT(*) FROM CON_PLN_CONTAS_EXTRA"), 0);
    const TResult relation = PrintOf(203, {{"conta1", "1"}, {"conta2", "999999"}});
    ASSERT_EQ(relation.Status, 2) << relation.Message;
    for (const char* what : {"INSS", "Retenção", "Cauções recebidas", "Obrigações Patronais"})
        EXPECT_NE(relation.Text.find(what), std::string::npos) << what << "\n" << relation.Text;

    const struct {
        int Tag;
        std::vector<const char*> Printed, Absent;
    } covers[] = {
        {215, {"PROCESSO DA DESPESA EXTRA-ORÇAMENTÁRIA", "Repasse do INSS retido", "234,57",
               "Instituto de Previdência", "Devolução parcial da caução", "1.000,00",
               "Papelaria"}, {}},
        {216, {"PROCESSO DA DESPESA INTRA-ORÇAMENTÁRIA"},
         {"Repasse do INSS retido", "Devolução parcial da caução"}},
    };
    for (const auto& c : covers) {
        const TResult cover = PrintOf(c.Tag);
        ASSERT_EQ(cover.Status, 2) << c.Tag << ": " << cover.Message;
        for (const char* what : c.Printed)
            EXPECT_NE(cover.Text.find(what), std::string::npos) << c.Tag << " " << what << "\n"
                                                                << cover.Text;
        for (const char* what : c.Absent)
            EXPECT_EQ(cover.Text.find(what), std::string::npos) << c.Tag << " " << what << "\n"
                                                                << cover.Text;
    }
    // The deposits' type made one of financial interference for this print only: the suite's
    // other statements read it as it was entered.
    const auto interference = [](const char* AValue) {
        Session->Database()->ExecuteSql(
            std::string("UPDATE CON_TIPO_CONTA_EXTRA SET INTERFINAN = ") + AValue +
            " WHERE TCE_CODIGO = 6");
    };
    interference("1");
    const TResult intra = PrintOf(216);
    interference("NULL");
    ASSERT_EQ(intra.Status, 2) << intra.Message;
    EXPECT_NE(intra.Text.find("Devolução parcial da caução"), std::string::npos) << intra.Text;
    EXPECT_EQ(intra.Text.find("Repasse do INSS retido"), std::string::npos) << intra.Text;
}

TEST_F(ScenarioYearExtraBudgetMovementTest, MovementStatementAndAnnexSixPrintTheYearsFigures) {
    struct TCase {
        const char* What;
        int Tag;
        TJson Options;
        const char* InssCaption;
        std::vector<double> Inss, Deposits;
    };
    const TCase cases[] = {
        // Opening, receipts, payments, annulments, balance.
        {"extrato do movimento extra", 49,
         {{"tipoExtra", "E"}, {"separarfonterecursos", "N"}, {"sintetico", 0}}, "5  INSS",
         {0, kWithheld, kWithheld, 0, 0},
         {0, kDeposit, kReturned, 0, kDeposit - kReturned}},
        // Opening, debits, credits, balance.
        {"anexo VI", 112, TJson::object(), "INSS", {0, kWithheld, kWithheld, 0},
         {0, kReturned, kDeposit, kDeposit - kReturned}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string text = Text(PrintOf(c.Tag, c.Options));
        ExpectFigures(text, c.InssCaption, c.Inss);
        ExpectFigures(text, "Cauções recebidas", c.Deposits);
    }
    EXPECT_NE(Text(PrintOf(49, {{"tipoExtra", "E"}})).find("Movimento Extra-Orçamentário"),
              std::string::npos);
}

// The analytic movement: each entry of the deposits' type with the balance after it.
TEST_F(ScenarioYearExtraBudgetMovementTest, AnalyticMovementFollowsTheBalance) {
    const std::string text = Text(PrintOf(
        49, {{"tipoExtra", "E"}, {"separarfonterecursos", "N"}, {"sintetico", 1}}));
    // Receipts, payments, annulments, balance after the entry.
    ExpectFigures(text, "Caução do contrato da papelaria", {kDeposit, 0, 0, kDeposit});
    ExpectFigures(text, "Devolução parcial da caução",
                  {0, kReturned, 0, kDeposit - kReturned});
    // The INSS type is realizable by its register: the withholding takes it below nothing
    // until it is paid over.
    ExpectFigures(text, "Entrega de janeiro", {kWithheld, 0, 0, -kWithheld});
    ExpectFigures(text, "Repasse do INSS retido", {0, kWithheld, 0, 0});
    ExpectFigures(text, "Saldo atual da conta:", {kDeposit - kReturned});
}

// The withholdings statement lists the INSS withheld from the stationer with the payment that
// settled it; the total paid counts that payment once.
TEST_F(ScenarioYearExtraBudgetMovementTest, WithholdingsStatementListsTheInss) {
    const std::string text = Text(PrintOf(108));
    for (const char* what : {"5 - INSS", "Papelaria", "234,57", "Total pago: 234,57"})
        EXPECT_NE(text.find(what), std::string::npos) << what << "\n" << text;
}

// The DIRF: the stationer's January with what it was paid, the INSS withheld and the net; it is
// listed for INSS and for any tax, not for IRRF nor ISS alone.
TEST_F(ScenarioYearExtraBudgetMovementTest, DirfGivesTheStationersMonth) {
    struct TCase {
        int Tax;
        bool Listed;
    };
    for (const TCase& c : {TCase{0, true}, TCase{1, true}, TCase{2, false}, TCase{3, false},
                           TCase{4, true}}) {
        SCOPED_TRACE(c.Tax);
        const std::string text = Text(PrintOf(129, {{"tipoImpostoDirf", c.Tax}}));
        EXPECT_EQ(text.find("Papelaria") != std::string::npos, c.Listed) << text;
        if (!c.Listed)
            continue;
        // Paid (A's 10.000,00, the withholding's own payment, C's payment less its
        // annulment), INSS, IRRF, ISS, net.
        const double paid = 10000 + kWithheld + 5678.90 - 5678.90;
        ExpectFigures(text, "Total do credor", {paid, kWithheld, 0, 0, paid - kWithheld});
    }
}

}  // namespace scenario_year
