// The facts of the year of ScenarioYear.hpp that are not effective: a credit operation and a sale
// of a movable asset realised as revenue, and the amortisation of a loan the municipality owes
// and a loan it grants, each committed, liquidated and paid. Each posts its permutative entry
// (the loan owed, the asset out, the loan liability lowered, the loan receivable in), no VPA nor
// VPD, so the balance sheet shows the loan and the DVP shows no gain. The collection of the
// principal of the active debt (and its restitution) only lowers the receivable inscribed; the
// fines and interest of the active debt collected are a gain of their nature.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year_non_effective_entries_tests {

using namespace scenario_year;

class ScenarioYearNonEffectiveEntriesTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        CreditOperation = Realise("2", "1", "1", "2", "0", "1", "0", "1",
                                  "Operações de crédito contratuais internas", 100000);
        Sale = Realise("2", "2", "1", "3", "0", "1", "0", "1",
                       "Alienação de bens móveis e semoventes", 9000,
                       {{"tipoAlienacao", "1"}, {"tipoBens", "1"}});
        // IPTU of the active debt (type 3), part restituted, and its fines and interest (type 4)
        // collected by an entry that names the inscription.
        ActiveDebt = Realise("1", "1", "1", "2", "5", "0", "0", "3", "IPTU - dívida ativa",
                             5000);
        if (!ActiveDebt.empty())
            ActiveDebtRestitution = Restitute(ActiveDebt, 500);
        ActiveDebtFines = Realise("1", "1", "1", "2", "5", "0", "0", "4",
                                  "IPTU - multas e juros da dívida ativa", 300,
                                  InscriptionOf(ActiveDebt));
        // The principal refinanced (4.6.90.77): the principal paid (71) asks for a contract.
        Amortisation = CommitLiquidateAndPay(21, "4", "6", "77", "01", 20000);
        LoanGranted = CommitLiquidateAndPay(22, "4", "5", "66", "00", 15000);
        WaitJobsEnded();
        GenerateBooks({99, 0, 1});
    }

    struct TExpense {
        TJson Commitment, Liquidation, Payment;
    };
    inline static TJson CreditOperation, Sale, ActiveDebt, ActiveDebtRestitution,
        ActiveDebtFines;
    inline static TExpense Amortisation, LoanGranted;

    // A revenue item of the classification in parts, forecast at twice AValue, with AValue
    // realised on 16/01/2024 into account 3.
    static TJson Realise(const char* C1, const char* C2, const char* C3, const char* C4,
                         const char* C5, const char* C6, const char* C7, const char* C8,
                         const char* ATitle, double AValue,
                         const TJson& AMore = TJson::object()) {
        const TJson item = Saved(
            std::string("previsão ") + ATitle,
            Send("POST", "receita/",
                 {{"reoCateconomica", C1}, {"reoFonte", C2}, {"reoSubfonte", C3},
                  {"reoRubrica", C4}, {"reoAlinea", C5}, {"reoSubalinea", C6},
                  {"reoSubalinea1", C7}, {"reoSubalinea2", C8}, {"reoDescricao", ATitle},
                  {"reoAnal", "S"}, {"reoNivel", 7}, {"reoValorPrev", 2 * AValue},
                  {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", 500},
                                            {"desdobramentoFonte", 0}, {"percFonte", 100}}})}}));
        if (item.empty())
            return item;
        TJson entry = {{"recNlanc", 0}, {"idReceita", item["id"]},
                       {"reoCodigo", item["reoCodreduzido"]}, {"recData", "16/01/2024"},
                       {"mesMes", 1}, {"recDia", 16}, {"recValor", AValue},
                       {"recHistorico", ATitle}, {"recTipo", "N"},
                       {"receitaFinanceiro", TJson::array({Bank(3, AValue)})}};
        entry.update(AMore);
        return Saved(std::string("lançamento ") + ATitle, Send("POST", "lancreceita/", entry));
    }

    // AValue of revenue entry AEntry restituted from account 3 on 17/01/2024.
    static TJson Restitute(const TJson& AEntry, double AValue) {
        return Saved(
            "restituição " + AEntry.value("recHistorico", std::string()),
            Send("POST", "lancreceitaanulacao/",
                 {{"ranuCodigo", 0}, {"idLancreceita", AEntry["id"]},
                  {"recNlanc", AEntry["recNlanc"]}, {"ranuData", "17/01/2024"}, {"mesMes", 1},
                  {"ranuDia", 17}, {"ranuValor", AValue},
                  {"ranuHistorico", "Restituição ao contribuinte"},
                  {"receitaFinanceiro",
                   TJson::array({{{"seq", 0}, {"cocCodigo", 3}, {"fonteIduso", 1},
                                  {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                  {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                  {"destrecCodigo", "0000000"}, {"valorAnulado", AValue}}})}}));
    }

    // The members of a revenue entry that names a new inscription in the active debt of the
    // revenue item of entry AEntry (carried in from 2023).
    static TJson InscriptionOf(const TJson& AEntry) {
        const TJson inscription = Saved(
            "inscrição em dívida ativa",
            Send("POST", "dativainscricao/",
                 {{"exeAno", 2024}, {"entCodigo", 1}, {"anoInscricao", 2023},
                  {"anoReferencia", 2023}, {"idReceita", AEntry.value("idReceita", 0)},
                  {"reoCodreduzido", AEntry.value("reoCodigo", 0)}, {"creCodigo", 10},
                  {"datTipo", 1}, {"datTipoInscricao", "Tributária"}, {"datValor", 5000},
                  {"datSaldoInicial", 5000}, {"mes", 1}, {"datNrprocesso", "DA-1"},
                  {"datDescricao", "IPTU em atraso"}}));
        return {{"datCodigo", inscription.value("datCodigo", 0)}, {"anoReferencia", 2023},
                {"idDatCodigo", inscription.value("id", 0)}};
    }

    // Appropriation ACode of nature AC1.AC2.90.AElement fixed at twice AValue, committed
    // (sub-element ASub), liquidated and paid at AValue from account 3.
    static TExpense CommitLiquidateAndPay(int ACode, const char* AC1, const char* AC2,
                                          const char* AElement, const char* ASub,
                                          double AValue) {
        const std::string nature = std::string(AC1) + "." + AC2 + ".90." + AElement + ".00";
        Saved("dotação " + nature,
              Send("PUT", "despesa/",
                   {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode},
                    {"catCodreduzido", NatureCode(nature)}, {"desOrgao", "02"},
                    {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
                    {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", AC1},
                    {"desC2", AC2}, {"desC3", "90"}, {"desC4", AElement}, {"desC5", "00"},
                    {"desC6", "00"}, {"desCaracterizacao", "Dotação " + nature},
                    {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                    {"desValorFixa", 2 * AValue}, {"reoEstmesTotal", 2 * AValue},
                    {"reoEstmes1", 2 * AValue}, {"idOrgao", 10}}));
        TExpense expense;
        expense.Commitment = Commit(nature.c_str(), ACode, AValue, {{"desSubelemento", ASub}});
        if (expense.Commitment.empty())
            return expense;
        expense.Liquidation = Liquidate(expense.Commitment, AValue, TJson::array());
        WaitJobsEnded();
        if (!expense.Liquidation.empty())
            expense.Payment = Pay(expense.Commitment, expense.Liquidation, AValue);
        return expense;
    }

    // The lines of the entry of document ADocument under posting code ATabela, one "book account
    // debit credit source bank" each.
    static std::multiset<std::string> EntryLines(int ATabela, const TJson& ADocument) {
        return JournalLines(EntryOf(ATabela, ADocument.value("id", 0)));
    }

    // The current figure of the balance sheet's line ACaption on its side (before the closing).
    static double SheetLine(const char* ASide, const std::string& ACaption) {
        return Number(std::string("SELECT SUM(EXERCICIO_ATUAL_") + ASide +
                      ") FROM DCASP_BAL_PATR(1, 12, 2024, ',1,', 1, 0) WHERE"
                      " TRIM(ESPECIFICACAO_" + ASide + ") = '" + ACaption + "'");
    }
    // Credits less debits of the year's patrimonial lines on APrefix, the closing left out.
    static double CreditBalance(const std::string& APrefix) {
        return Number("SELECT COALESCE(SUM(L.CREDITO - L.DEBITO), 0) FROM"
                      " CON_NCLIVROS_DIARIO_CTAS_SALDOP L JOIN CON_NCLIVROS_DIARIO J ON"
                      " (J.ID_NCLIVRO = L.ID_NCLIVRO AND J.EXE_ANO = L.EXE_ANO AND"
                      " J.ENT_CODIGO = L.ENT_CODIGO) WHERE J.ENT_CODIGO = 1 AND J.EXE_ANO = 2024"
                      " AND J.MES <> 98 AND L.ECTCE_CODIGO STARTING WITH '" + APrefix + "'");
    }
};

TEST_F(ScenarioYearNonEffectiveEntriesTest, EachFactPostsItsPermutativeEntry) {
    struct TCase {
        const char* What;
        int Tabela;
        TJson Document;
        std::multiset<std::string> Lines;
    };
    const TCase cases[] = {
        // The loan comes in owed: the long-term internal loan, no VPA.
        {"operação de crédito interna", 8, CreditOperation,
         {"O 62110000000 100000.00 0.00 1500 3", "O 62120000000 0.00 100000.00 1500 3",
          "C 72111000000 100000.00 0.00 1500 3", "C 82111010000 0.00 100000.00 1500 3",
          "P 11111190000 100000.00 0.00 1500 3", "P 22211029800 0.00 100000.00 1500 3"}},
        // The movable asset leaves at the value received.
        {"alienação de bem móvel", 8, Sale,
         {"O 62110000000 9000.00 0.00 1500 3", "O 62120000000 0.00 9000.00 1500 3",
          "C 72111000000 9000.00 0.00 1500 3", "C 82111010000 0.00 9000.00 1500 3",
          "P 11111190000 9000.00 0.00 1500 3", "P 12311999900 0.00 9000.00 1500 3"}},
        // The amortisation moves the loan to the short term, and its payment lowers it.
        {"liquidação da amortização da dívida", 13, Amortisation.Liquidation,
         {"O 62213010000 20000.00 0.00 1500 -", "O 62213030000 0.00 20000.00 1500 -",
          "C 82112010000 20000.00 0.00 1500 -", "C 82113010000 0.00 20000.00 1500 -",
          "P 22211029800 20000.00 0.00 1500 -", "P 21211020100 0.00 20000.00 1500 -"}},
        {"pagamento da amortização da dívida", 15, Amortisation.Payment,
         {"O 62213030000 20000.00 0.00 1500 3", "O 62213040000 0.00 20000.00 1500 3",
          "C 82113010000 20000.00 0.00 1500 3", "C 82114010000 0.00 20000.00 1500 3",
          "P 21211020100 20000.00 0.00 1500 3", "P 11111190000 0.00 20000.00 1500 3"}},
        // The loan granted is a receivable.
        {"liquidação da concessão de empréstimo", 13, LoanGranted.Liquidation,
         {"O 62213010000 15000.00 0.00 1500 -", "O 62213030000 0.00 15000.00 1500 -",
          "C 82112010000 15000.00 0.00 1500 -", "C 82113010000 0.00 15000.00 1500 -",
          "P 12111030100 15000.00 0.00 1500 -", "P 21311010100 0.00 15000.00 1500 -"}},
        {"pagamento da concessão de empréstimo", 15, LoanGranted.Payment,
         {"O 62213030000 15000.00 0.00 1500 3", "O 62213040000 0.00 15000.00 1500 3",
          "C 82113010000 15000.00 0.00 1500 3", "C 82114010000 0.00 15000.00 1500 3",
          "P 21311010100 15000.00 0.00 1500 3", "P 11111190000 0.00 15000.00 1500 3"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_FALSE(c.Document.empty());
        EXPECT_EQ(EntryLines(c.Tabela, c.Document), c.Lines);
    }
}

// The collection of the principal of the active debt credits the receivable inscribed, not a VPA,
// and its restitution gives it back; its fines and interest, and the ordinary tax, are on the VPA
// of their nature. The budget and control entries are those of any revenue.
TEST_F(ScenarioYearNonEffectiveEntriesTest, TheCollectionOfTheActiveDebtLowersItsReceivable) {
    const TJson tax = {{"id", Int("SELECT ID FROM CON_LANC_RECEITA WHERE EXE_ANO = 2024 AND"
                                  " REC_HISTORICO = 'Arrecadação de ISS'")}};
    struct TCase {
        const char* What;
        int Tabela;
        TJson Document;
        std::multiset<std::string> Lines;
    };
    const TCase cases[] = {
        {"dívida ativa do IPTU", 8, ActiveDebt,
         {"O 62110000000 5000.00 0.00 1500 3", "O 62120000000 0.00 5000.00 1500 3",
          "C 72111000000 5000.00 0.00 1500 3", "C 82111010000 0.00 5000.00 1500 3",
          "P 11111190000 5000.00 0.00 1500 3", "P 11251010500 0.00 5000.00 1500 3"}},
        {"restituição da dívida ativa do IPTU", 9, ActiveDebtRestitution,
         {"O 62139000000 500.00 0.00 1500 3", "O 62110000000 0.00 500.00 1500 3",
          "C 82111010000 500.00 0.00 1500 3", "C 72111000000 0.00 500.00 1500 3",
          "P 11251010500 500.00 0.00 1500 3", "P 11111190000 0.00 500.00 1500 3"}},
        {"multas e juros da dívida ativa do IPTU", 8, ActiveDebtFines,
         {"O 62110000000 300.00 0.00 1500 3", "O 62120000000 0.00 300.00 1500 3",
          "C 72111000000 300.00 0.00 1500 3", "C 82111010000 0.00 300.00 1500 3",
          "P 11111190000 300.00 0.00 1500 3", "P 41121020000 0.00 300.00 1500 3"}},
        {"imposto arrecadado", 8, tax,
         {"O 62110000000 40000.00 0.00 1500 3", "O 62120000000 0.00 40000.00 1500 3",
          "C 72111000000 40000.00 0.00 1500 3", "C 82111010000 0.00 40000.00 1500 3",
          "P 11111190000 40000.00 0.00 1500 3", "P 41121020000 0.00 40000.00 1500 3"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_FALSE(c.Document.empty());
        EXPECT_EQ(EntryLines(c.Tabela, c.Document), c.Lines);
    }
    // The fines' entry names the inscription: still a gain.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_LANC_RECEITA L JOIN CON_DATIVA_INSCRICAO D ON"
                  " (D.ID = L.ID_DATCODIGO) WHERE L.ID = " +
                  std::to_string(ActiveDebtFines.value("id", 0))),
              1);
    // The receivable went down by what was collected less what was restituted.
    EXPECT_NEAR(CreditBalance("11251010500"), 5000 - 500, 0.001);
}

// The balance sheet owes the loan less its amortisation in the long term and nothing left in the
// short term, holds the loan granted among the long-term assets, and equity takes none of it;
// the DVP has no other VPA than the effective revenue of the year (the ISS realised less its
// restitution, and the fines and interest of the active debt; not the active debt collected) and
// no VPD of the amortisation or the loan granted.
TEST_F(ScenarioYearNonEffectiveEntriesTest, TheBalanceSheetOwesTheLoanAndTheDvpHasNoGain) {
    EXPECT_NEAR(SheetLine("PASSIVO", "Empréstimos e Financiamentos a Longo Prazo"), 80000, 0.001);
    EXPECT_NEAR(SheetLine("PASSIVO", "Empréstimos e Financiamentos a Curto Prazo"), 0, 0.001);
    EXPECT_NEAR(SheetLine("ATIVO", "Ativo Realizável a Longo Prazo"), 15000, 0.001);
    const double result = CreditBalance("4") + CreditBalance("3");
    EXPECT_NEAR(SheetLine("PASSIVO", "Resultados Acumulados"), result, 0.001);

    const TResult dvp = PrintOf(70, {{"mes2", 12}, {"descricaobalanco", true}});
    ASSERT_EQ(dvp.Status, 2) << dvp.Message;
    EXPECT_NEAR(Figures(dvp.Text, "VARIAÇÕES PATRIMONIAIS AUMENTATIVAS").at(0),
                40000 - 1000 + 300, 0.001);
    EXPECT_NEAR(Figures(dvp.Text, "Outras Variações Patrimoniais Aumentativas").at(0), 0, 0.001);
    EXPECT_NEAR(Figures(dvp.Text, "VARIAÇÕES PATRIMONIAIS DIMINUTIVAS").at(0),
                -CreditBalance("3"), 0.001);
    EXPECT_NEAR(Figures(dvp.Text, "RESULTADO PATRIMONIAL DO PERÍODO").at(0), result, 0.001);
    EXPECT_NEAR(CreditBalance("4"), 40000 - 1000 + 300, 0.001);
}

}  // namespace scenario_year_non_effective_entries_tests
