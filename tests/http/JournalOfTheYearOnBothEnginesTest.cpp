// The journal of the scenario year (ScenarioYear.hpp) written by book generation from the
// accounting events, the budget month, the opening load, January and the year-end closing: every
// entry balances in its book and every month in all books, the bank accounts' PCASP accounts move
// as their statements, the budget and restos accounts are the execution ledger, and the closing
// leaves the budget and result accounts and the resources used at zero, with the result of the
// year in equity and the resources available and committed kept.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

const char* const kLineTables[] = {"CON_NCLIVROS_DIARIO_CTAS_SALDOC",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOP"};

class JournalOfTheYearOnBothEnginesTest : public TScenarioYearSuite {
protected:
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // The journal lines of the three books with their entry's month and posting code.
    static std::string Lines(const std::string& AWhere = "1 = 1") {
        std::string lines;
        for (const char* table : kLineTables)
            lines += std::string(lines.empty() ? "" : " UNION ALL ") + "SELECT '" + table +
                     "' AS LIVRO, J.MES, J.ID_TABELA, L.ID_NCLIVRO, L.ECTCE_CODIGO, L.DEBITO,"
                     " L.CREDITO FROM " + table + " L JOIN CON_NCLIVROS_DIARIO J ON"
                     " (J.ID_NCLIVRO = L.ID_NCLIVRO) WHERE J.ENT_CODIGO = 1 AND J.EXE_ANO = 2024"
                     " AND " + AWhere;
        return "(" + lines + ")";
    }
    // Credits less debits on the accounts that start with APrefix; before the closing, or with it.
    static double CreditBalance(const std::string& APrefix, bool AWithClosing = false) {
        return Number("SELECT COALESCE(SUM(X.CREDITO - X.DEBITO), 0) FROM " +
                      Lines("L.ECTCE_CODIGO STARTING WITH '" + APrefix + "'" +
                            (AWithClosing ? "" : " AND J.MES <> 98")) +
                      " X");
    }
    static std::map<int, int> EntriesByCode() {
        std::map<int, int> entries;
        auto data = Session->Database()->GetDataSet(
            "SELECT ID_TABELA, COUNT(*) AS N FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND"
            " EXE_ANO = 2024 GROUP BY ID_TABELA");
        auto& rows = data->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            entries[static_cast<int>(rows.ValueByName("ID_TABELA").AsInteger())] =
                static_cast<int>(rows.ValueByName("N").AsInteger());
        return entries;
    }
    // A full run of the budget, the opening load and January with the year-end closing.
    static void GenerateWithClosing() {
        TJson months = TJson::array();
        for (int month : {99, 0, 1}) months.push_back({{"mes", month}});
        const TAnswer started = Send(
            "POST", "contabilizar/?entidade=1&exercicio=2024&idusuario=1&imprimerelatorio=n",
            {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1}, {"ultimoMes", 1},
             {"Geracao", 0}, {"usuario", "ana"}, {"encerrarCompetencia", true},
             {"meses", months}});
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump()
                                                    << Session->Server().Console();
    }
};

TEST_F(JournalOfTheYearOnBothEnginesTest, TheYearsJournalBalancesAgreesWithTheLedgerAndCloses) {
    // The two bank accounts are booked on PCASP accounts of their own.
    auto db = Session->Database();
    db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.19' WHERE COC_CODIGO = 3");
    db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.50' WHERE COC_CODIGO = 4");
    GenerateWithClosing();
    if (HasFatalFailure())
        return;

    // One entry per document: the restos carried over (month 0), the restos cancellation,
    // liquidation and two payments, the two payments and the withholding's own payment, the
    // withholding's receipt and the movement that pays it over, the transfer, and the closing.
    std::map<int, int> entries = EntriesByCode();
    const std::map<int, int> expected = {{4, 2},  {15, 3}, {17, 1},
                                         {18, 2}, {19, 1}, {21, 1}, {22, 2}};
    for (const auto& [code, count] : expected) {
        SCOPED_TRACE(code);
        EXPECT_EQ(entries[code], count);
    }
    EXPECT_EQ(entries[98], 5);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND"
                     " EXE_ANO = 2024 AND MES = 0 AND ID_TABELA = 4"),
              2);

    // Every entry balances in each of its books; every month in all of them.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM (SELECT X.LIVRO, X.ID_NCLIVRO FROM " + Lines() +
                     " X GROUP BY X.LIVRO, X.ID_NCLIVRO HAVING SUM(X.DEBITO) <> SUM(X.CREDITO))"),
              0);
    for (int month : {99, 0, 1, 98}) {
        SCOPED_TRACE(month);
        const std::string lines = Lines("J.MES = " + std::to_string(month));
        EXPECT_GT(Number("SELECT SUM(X.DEBITO) FROM " + lines + " X"), 0);
        EXPECT_EQ(Number("SELECT SUM(X.DEBITO) - SUM(X.CREDITO) FROM " + lines + " X"), 0);
    }

    // Each bank account's PCASP account moves as its statement (the opening balances belong to
    // the opening journal note): the transfer takes from the one and gives to the other.
    for (const auto& [account, pcasp] : {std::pair{3, "11111190000"}, {4, "11111500000"}}) {
        SCOPED_TRACE(account);
        const double statement =
            Number("SELECT SALDO FROM TORVANE_SALDO_CONTA(2024, 1, " + std::to_string(account) +
                   ", '2024-12-31')") -
            10000;
        EXPECT_NE(statement, 0);
        EXPECT_NEAR(-CreditBalance(pcasp, true), statement, 0.001);
    }

    // The budget accounts are the ledger: committed (less annulled), liquidated, paid (the
    // withholding's own payment included, the annulled one not).
    const std::string movement =
        " FROM CON_EMPENHO E, TORVANE_EMPENHO_MOVIMENTO(E.ID, NULL, NULL) M WHERE"
        " E.ENT_CODIGO = 1 AND E.EXE_ANO = 2024";
    const double committed = Number("SELECT SUM(M.VEMP - M.VANUL)" + movement);
    const double paid = Number("SELECT SUM(M.VPAGO)" + movement);
    EXPECT_NEAR(committed, figures::kCommitted11 - figures::kAnnulled11 + figures::kCommitted12,
                0.001);
    EXPECT_NEAR(paid, figures::kPaid11 + figures::kPaid12, 0.001);
    const double liquidated = figures::kLiquidated11 + figures::kLiquidated12;
    // The restos: inscribed less cancelled less paid is what is still outstanding.
    const double inscribed = Number("SELECT SUM(EMP_VALOR) FROM CON_EMPENHO_RESTOS WHERE"
                                    " ENT_CODIGO = 1 AND EXE_ANO = 2024");
    const double cancelled = Number("SELECT SUM(ANU_VALOR) FROM CON_EMPENHO_RESTOS_ANULACAO"
                                    " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024");
    const double restosPaid =
        Number("SELECT SUM(PAG_VALOR - COALESCE(VALOR_ANULACAO, 0)) FROM CON_PAGAMENTO_RESTOS"
               " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024");
    EXPECT_NEAR(inscribed - cancelled - restosPaid, 1500, 0.001);
    struct TAccount {
        const char* Prefix;
        double Credit;
    };
    const TAccount before[] = {
        {"62213", committed},
        {"62213030000", liquidated - paid},
        {"62213040000", paid},
        // The resources available by destination: what is committed and not liquidated,
        // liquidated and not paid (the consignation leaves nothing), and used: the year's
        // payments, the restos paid and the consignation paid over. The restos' share opens
        // in the opening journal note, which this year has not, so what the restos moved on
        // (152: 500,00 cancelled and 1.000,00 liquidated; 151: 2.222,22 paid) shows alone.
        {"82112", committed - liquidated - 1500},
        {"82113", liquidated - paid - 2222.22},
        {"82114", paid + 1000 + 2222.22 + 234.57},
        {"6311", 3000 - 500 - 1000},
        {"6313", 0},
        {"6314", 1000},
        {"6319", 500},
        {"6321", 0},
        {"6322", 2222.22},
        {"53", -inscribed},
        {"631", 3000},
        {"632", 2222.22},
        // The withholding's receipt credits the consignation with 234,57 and the movement that
        // pays it over debits it: nothing is left (its payment takes the creditor's liability
        // out of the bank, as any payment).
        {"21881", 0},
    };
    for (const TAccount& a : before) {
        SCOPED_TRACE(a.Prefix);
        EXPECT_NEAR(CreditBalance(a.Prefix), a.Credit, 0.001);
    }
    // Every entry of the control book moves resources from 7.2.1 to 8.2.1 or within 8.2.1.
    EXPECT_NEAR(CreditBalance("821"), -CreditBalance("721"), 0.001);
    EXPECT_NEAR(CreditBalance("6311") + CreditBalance("6312") + CreditBalance("6313") +
                    CreditBalance("6321"),
                inscribed - cancelled - restosPaid, 0.001);
    const double result = CreditBalance("4") + CreditBalance("3");

    // After the closing: the budget accounts of the year, the resources used and the result
    // accounts are zero, the resources available and committed stay with their control, the
    // result is in equity, the restos of the year are inscribed (committed not liquidated,
    // liquidated not paid) and the restos paid or cancelled leave their inscription. The
    // committed shares keep what the restos moved on, as before the closing (no opening note).
    const double available = CreditBalance("82111");
    const TAccount after[] = {
        {"52", 0},  {"62", 0}, {"82114", 0}, {"3", 0}, {"4", 0},
        {"82111", available},
        {"82112", committed - liquidated - 1500},
        {"82113", liquidated - paid - 2222.22},
        {"821", available + committed - liquidated - 1500 + liquidated - paid - 2222.22},
        {"721", -(available + committed - liquidated - 1500 + liquidated - paid - 2222.22)},
        {"23711010000", result},
        {"6317", committed - liquidated},
        {"6327", liquidated - paid},
        {"5317", -(committed - liquidated)},
        {"6314", 0}, {"6319", 0}, {"6322", 0},
        {"6311", 1500}, {"5311", -1500}, {"5321", 0},
    };
    EXPECT_NE(result, 0);
    for (const TAccount& a : after) {
        SCOPED_TRACE(std::string("após o encerramento: ") + a.Prefix);
        EXPECT_NEAR(CreditBalance(a.Prefix, true), a.Credit, 0.001);
    }
}

}  // namespace scenario_year
