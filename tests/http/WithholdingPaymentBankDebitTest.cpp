// A liquidation's withholdings are settled by an automatic payment: what the withholdings'
// receipts put into the bank account, that payment takes out (a debit tied to it), and the
// annulment of that payment gives it back. Over the year of ScenarioYear.hpp.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class WithholdingPaymentBankDebitTest : public TScenarioYearSuite {
protected:
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? "null"
                                                           : row.begin()->second.AsString();
    }
    // The bank rows of account 3 of ADate: account, operation, amount and history, in order.
    static std::string BankRows(const std::string& ADate) {
        return Text("SELECT LIST(R, ' | ') FROM (SELECT C.CCL_OPERACAO || ':' || C.CCL_VALOR ||"
                    " ':' || C.CCL_HISTORICO AS R FROM CON_CC_LANCAMENTOS C WHERE C.COC_CODIGO = 3"
                    " AND C.CCL_DATA = '" + ADate + "' ORDER BY C.ID)");
    }
    // The lines of the patrimonial book of the journal entry of document AId of posting code
    // ATabela (15 a payment, 16 its annulment): account, debit and credit, after January's
    // books are generated.
    static std::string EntryLines(int ATabela, int AId) {
        GenerateBooks({99, 0, 1}, false);
        return Text("SELECT LIST(R, ' | ') FROM (SELECT L.ECTCE_CODIGO || ':' || L.DEBITO || ':' ||"
                    " L.CREDITO AS R FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L JOIN"
                    " TORVANE_LIVRO_DOCUMENTO D ON (D.ID_NCLIVRO = L.ID_NCLIVRO AND"
                    " D.EXE_ANO = L.EXE_ANO AND D.ENT_CODIGO = L.ENT_CODIGO) WHERE D.EXE_ANO = 2024"
                    " AND D.ENT_CODIGO = 1 AND D.ID_TABELA = " + std::to_string(ATabela) +
                    " AND D.ID_DOCUMENTO = " + std::to_string(AId) + " ORDER BY L.DEBITO DESC)");
    }
};

TEST_F(WithholdingPaymentBankDebitTest, WhatTheWithholdingsPutInTheirPaymentTakesOut) {
    const int a = Commitment[0]["empNEmpenho"];
    // The receipt of the INSS withheld by A's liquidation and its payment (order 1), both on the
    // liquidation's date.
    EXPECT_EQ(BankRows("2024-01-20"),
              "CD:234.57:Rec. Extra - INSS - Lanc. nº 1 | "
              "DB:234.57:Pag. Empenho nº " + std::to_string(a) + " - retenção - OP nº 1");
    // It keeps its number below zero, which tells a withholding payment from a paid one.
    const int id = Int("SELECT ID FROM CON_PAGAMENTO WHERE EMP_N_EMPENHO = " + std::to_string(a) +
                       " AND LIQ_NUMERO = 1 AND PAG_NUMERO = -1");
    ASSERT_GT(id, 0);
    // Its patrimonial entry moves the creditor's liability to the consignation (other
    // consignees, the INSS type having no PCASP account of its own) without the bank: the
    // receipt and this payment net to nothing in the bank, and the receipt posts no cash.
    EXPECT_EQ(EntryLines(15, id), "21311010100:234.57:0.00 | 21881019900:0.00:234.57");
}

TEST_F(WithholdingPaymentBankDebitTest, TheAnnulmentOfAWithholdingPaymentGivesTheBankBackItsDebit) {
    // B liquidates 1.000,00 withholding 100,00 of INSS, not yet paid over; then the withholding
    // payment is annulled.
    const TJson inss = {
        {"tceCodigo", 5}, {"tceDescricao", "INSS"}, {"movValor", 100}, {"movNumDam", "DAM-2"},
        {"cocCodigo", 3}, {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
        {"receitaFinanceiro",
         TJson::array({{{"cclOperacao", "CD"}, {"cocCodigo", 3}, {"cclValor", 100},
                        {"fonteIduso", 1}, {"fonteRecursos", 500}, {"desdobramentoFonte", 0}}})}};
    const TJson& commitment = Commitment[1];
    const TJson liquidation = Saved(
        "liquidação de B",
        Send("POST", "liquidacao",
             {{"liqNumero", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
              {"idEmpenho", commitment["id"]}, {"liqData", "20/01/2024"},
              {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20}, {"liqValor", 1000},
              {"liqHistorico", "Entrega de janeiro"}, {"empTipoEmpenho", 1},
              {"empDispLiquidado", commitment["empValor"]},
              {"liquidacaoFonte", TJson::array({Source("valor", 1000)})},
              {"receita_extra", TJson::array({inss})}}));
    ASSERT_FALSE(liquidation.empty());
    const int b = Commitment[1]["empNEmpenho"];
    const std::string of = " WHERE PAG_NUMERO < 0 AND EMP_N_EMPENHO = " + std::to_string(b);
    const int id = Int("SELECT ID FROM CON_PAGAMENTO" + of);
    ASSERT_GT(id, 0);
    const TJson annulment = Saved(
        "anulação do pagamento da retenção",
        Send("POST", "pagamento/anulacao/",
             {{"idPagamento", id}, {"empNEmpenho", b}, {"pagNumero", -1},
              {"liqNumero", liquidation["liqNumero"]}, {"dataAnulacao", "27/01/2024"},
              {"mesAnulacao", 1}, {"pagValorAnulado", 100}, {"panuMotivo", "Retenção indevida"},
              {"pagamentoFonteAnul",
               TJson::array({{{"tipo", "E"}, {"cocCodigo", 3}, {"tceCodigo", 5}, {"iduso", 1},
                              {"fonte", 500}, {"desdobramento", 0}, {"anulado", 100}}})}}));
    ASSERT_FALSE(annulment.empty());
    const std::string e = std::to_string(b);
    const std::string order = Text("SELECT O.OP_NUMERO FROM CON_OP O JOIN CON_PAGAMENTO P ON"
                                   " (P.ID_OP = O.ID) WHERE P.ID = " + std::to_string(id));
    const std::string day = BankRows("2024-01-20");
    EXPECT_EQ(day.substr(day.find("CD:100.00")),
              "CD:100.00:Rec. Extra - INSS - Lanc. nº 2 | "
              "DB:100.00:Pag. Empenho nº " + e + " - retenção - OP nº " + order);
    EXPECT_EQ(BankRows("2024-01-27"),
              "CD:100.00:Anul. Pag. Empenho nº " + e + " - retenção - Anul. nº 2");
    // Its journal entry is a payment annulment's: the bank back against the creditor's
    // liability.
    const int annulled = Int("SELECT ID FROM CON_PAGAMENTO_ANUL WHERE ID_PAGAMENTO = " +
                             std::to_string(id));
    ASSERT_GT(annulled, 0);
    EXPECT_EQ(EntryLines(16, annulled), "11111190000:100.00:0.00 | 21311010100:0.00:100.00");
}

}  // namespace scenario_year
