// The journal lines that the documents of the year of ScenarioYear.hpp post, as the standard
// entries write them: the liquidation that withholds INSS and its withholding payment, the
// transfer between two bank accounts, an advance (suprimento de fundos) through its
// liquidation, payment and accountability, and a per diem. Each document's lines are compared
// whole (book, account, debit, credit, source and bank account).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearStandardEntriesTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        Session->Database()->ExecuteSql(
            "UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.19' WHERE COC_CODIGO = 3");
        Session->Database()->ExecuteSql(
            "UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.50' WHERE COC_CODIGO = 4");
        Advance();
        PerDiem();
        WaitJobsEnded();
        GenerateBooks({99, 0, 1});
    }

    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? "null"
                                                           : row.begin()->second.AsString();
    }

    inline static TJson AdvanceCommitment, AdvanceLiquidation, AdvancePayment, AdvanceDoc;
    inline static TJson PerDiemLiquidation;

    // The liquidation of ACommitment for AValue on 20/01/2024 with one part APart (its key in
    // the body and its fields).
    static TJson LiquidateWith(const TJson& ACommitment, double AValue, const char* APart,
                               const TJson& AFields) {
        TJson body = {{"liqNumero", 0}, {"empNEmpenho", ACommitment["empNEmpenho"]},
                      {"idEmpenho", ACommitment["id"]}, {"liqData", "20/01/2024"},
                      {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                      {"liqValor", AValue}, {"liqHistorico", "Entrega de janeiro"},
                      {"empTipoEmpenho", 1}, {"empDispLiquidado", ACommitment["empValor"]},
                      {"liquidacaoFonte", TJson::array({Source("valor", AValue)})},
                      {APart, TJson::array({AFields})}};
        return Saved(std::string("liquidação com ") + APart, Send("POST", "liquidacao", body));
    }

    // A commitment of 2.000,00 of appropriation 11 (3.3.90.30) marked as an advance, liquidated
    // on 20/01, the advance handed over (its document), paid on 22/01 from account 3 and
    // accounted for on 28/01.
    static void Advance() {
        TJson body = {{"empData", "15/01/2024"}, {"desCodreduzido", 11},
                      {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                      {"empHistorico", "Suprimento de fundos"}, {"empValor", 2000},
                      {"empRef", 5}, {"empSupFundos", 1},
                      {"empenhoFonte", TJson::array({Source("valor", 2000)})},
                      {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}};
        AdvanceCommitment = Saved("empenho do suprimento", Send("POST", "empenho/", body));
        if (AdvanceCommitment.empty())
            return;
        AdvanceLiquidation = LiquidateWith(
            AdvanceCommitment, 2000, "adiantamento",
            {{"adtData", "20/01/2024"}, {"adtDatalimite", "28/02/2024"}, {"orgCodigo", "02"},
             {"uniCodigo", "01"}, {"adtTipo", 0}, {"adtObjetivo", "Material de pronto pagamento"},
             {"adtValor", 2000}});
        if (AdvanceLiquidation.empty())
            return;
        AdvanceDoc = {{"id", Int("SELECT ID FROM CON_ADIANTAMENTO WHERE ID_LIQUIDACAO = " +
                                 std::to_string(AdvanceLiquidation.value("id", 0)))},
                      {"solNumero", Int("SELECT SOL_NUMERO FROM CON_ADIANTAMENTO WHERE ID_LIQUIDACAO = " +
                                        std::to_string(AdvanceLiquidation.value("id", 0)))}};
        WaitJobsEnded();
        AdvancePayment = Pay(AdvanceCommitment, AdvanceLiquidation, 2000);
        WaitJobsEnded();
        if (AdvanceDoc.empty())
            return;
        Saved("prestação de contas",
              Send("POST", "adiantamento/prestacaoContas",
                   {{"id", AdvanceDoc["id"]},
                    {"solNumero", AdvanceDoc["solNumero"]},
                    {"dataPrestacaoContas", "28/01/2024"},
                    {"aprovacaoPrestacaoContas", "S"},
                    {"dadosDocumentos",
                     TJson::array({{{"pcaddocNumdocumento", "R-1"},
                                    {"pcaddocTipodocumento", 2},
                                    {"pcaddocCredor", "Papelaria Beta"},
                                    {"pcaddocObjetodespesa", "Papel"},
                                    {"pcaddocDatadocumento", "27/01/2024"},
                                    {"valor", 2000}}})}}));
    }

    // A per diem: appropriation 13 (3.3.90.14), committed and liquidated at 600,00.
    static void PerDiem() {
        Appropriation(13, "14", 3000);
        TJson body = {{"empData", "15/01/2024"}, {"desCodreduzido", 13},
                      {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                      {"empHistorico", "Diárias"}, {"empValor", 600}, {"empRef", 3},
                      {"empSupFundos", 0},
                      {"empenhoFonte", TJson::array({Source("valor", 600)})},
                      {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}};
        const TJson commitment = Saved("empenho de diárias", Send("POST", "empenho/", body));
        if (!commitment.empty())
            PerDiemLiquidation = LiquidateWith(
                commitment, 600, "diaria",
                {{"diaValor", 600}, {"diaQtd", 1}, {"diaDestino", "Cuiabá"},
                 {"diaOrigem", "Campo Grande"}, {"diaDtSaida", "16/01/2024"},
                 {"diaDtRetorno", "19/01/2024"}, {"cfpessdDatadocumentodiaria", "20/01/2024"},
                 {"diaObjetivo", "Curso"}, {"diaNatureza", "1"}, {"ufOrigem", "MS"},
                 {"munIbgeOrigem", 5002704}, {"cfpessTipodiaria", "1"},
                 {"munIbgeDestino", 5103403}, {"ufDestino", "MT"}});
    }

};

TEST_F(ScenarioYearStandardEntriesTest, EachDocumentPostsTheStandardEntry) {
    const int a = Commitment[0]["empNEmpenho"];
    const std::string withholdingPayment = std::to_string(
        Int("SELECT ID FROM CON_PAGAMENTO WHERE PAG_NUMERO < 0 AND EMP_N_EMPENHO = " +
            std::to_string(a)));
    const std::string advance = std::to_string(AdvanceDoc.value("id", 0));
    const auto of = [](int ATabela, const std::string& AId) {
        return "EXISTS (SELECT 1 FROM TORVANE_LIVRO_DOCUMENTO T WHERE T.ID_NCLIVRO = L.ID_NCLIVRO"
               " AND T.EXE_ANO = L.EXE_ANO AND T.ENT_CODIGO = L.ENT_CODIGO AND T.ID_TABELA = " +
               std::to_string(ATabela) + " AND T.ID_DOCUMENTO = " + AId + ")";
    };
    const auto id = [](const TJson& ADocument) { return std::to_string(ADocument.value("id", 0)); };
    struct TCase {
        const char* What;
        std::string Where;
        std::multiset<std::string> Lines;
    };
    const TCase cases[] = {
        {"liquidação de A com INSS retido", of(13, id(Liquidation[0])),
         {"O 62213010000 12000.00 0.00 1500 -", "O 62213030000 0.00 12000.00 1500 -",
          "C 82112010000 12000.00 0.00 1500 -", "C 82113010000 0.00 12000.00 1500 -",
          "P 33111990000 12000.00 0.00 1500 -", "P 21311010100 0.00 12000.00 1500 -"}},
        // The withholding is paid in the budget book and uses its resources, but the liability
        // goes to the consignation without the bank.
        {"pagamento da retenção", of(15, withholdingPayment),
         {"O 62213030000 234.57 0.00 1500 3", "O 62213040000 0.00 234.57 1500 3",
          "C 82113010000 234.57 0.00 1500 3", "C 82114010000 0.00 234.57 1500 3",
          "P 21311010100 234.57 0.00 1500 3", "P 21881019900 0.00 234.57 1500 3"}},
        // Its receipt is the compensatory control entry of the extra-budget resources
        // (7.2.1.1.3), with its source, and no bank line.
        {"receita extra da retenção",
         "L.ID_TABELA = 22 AND L.DESCRICAO_TABELA = 'CON_LANC_MOV_EXTRA_RECEITA'",
         {"C 72113000000 234.57 0.00 1500 3", "C 82113020000 0.00 234.57 1500 3"}},
        {"pagamento de A", of(15, id(Payment[0])),
         {"O 62213030000 10000.00 0.00 1500 3", "O 62213040000 0.00 10000.00 1500 3",
          "C 82113010000 10000.00 0.00 1500 3", "C 82114010000 0.00 10000.00 1500 3",
          "P 21311010100 10000.00 0.00 1500 3", "P 11111190000 0.00 10000.00 1500 3"}},
        // The money arrives on account 4 and leaves account 3, each line on its own account.
        {"transferência da conta 3 para a 4", "L.ID_TABELA = 21",
         {"P 11111500000 5000.00 0.00 1500 4", "P 11111190000 0.00 5000.00 1500 3"}},
        // The advance is an asset until its accountability.
        {"liquidação do suprimento de fundos", of(13, id(AdvanceLiquidation)),
         {"O 62213010000 2000.00 0.00 1500 -", "O 62213030000 0.00 2000.00 1500 -",
          "C 82112010000 2000.00 0.00 1500 -", "C 82113010000 0.00 2000.00 1500 -",
          "P 11311020000 2000.00 0.00 1500 -", "P 21891030000 0.00 2000.00 1500 -"}},
        {"pagamento do suprimento de fundos", of(15, id(AdvancePayment)),
         {"O 62213030000 2000.00 0.00 1500 3", "O 62213040000 0.00 2000.00 1500 3",
          "C 82113010000 2000.00 0.00 1500 3", "C 82114010000 0.00 2000.00 1500 3",
          "P 21891030000 2000.00 0.00 1500 3", "P 11111190000 0.00 2000.00 1500 3"}},
        {"prestação de contas do suprimento de fundos", of(46, advance),
         {"P 33111990000 2000.00 0.00 1500 -", "P 11311020000 0.00 2000.00 1500 -"}},
        {"liquidação de diárias", of(13, id(PerDiemLiquidation)),
         {"O 62213010000 600.00 0.00 1500 -", "O 62213030000 0.00 600.00 1500 -",
          "C 82112010000 600.00 0.00 1500 -", "C 82113010000 0.00 600.00 1500 -",
          "P 33211010000 600.00 0.00 1500 -", "P 21311030100 0.00 600.00 1500 -"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(JournalLines(c.Where), c.Lines);
    }
}

// The withholding moves no cash: on the liquidation's day the journal's cash accounts have no
// line, as the bank statement nets to nothing (the receipt and the withholding payment), and
// the cash flows' and the financial balance's cash at the end is the banks'.
TEST_F(ScenarioYearStandardEntriesTest, TheWithholdingIsNoCashInOrOut) {
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L WHERE L.EXE_ANO = 2024"
                  " AND L.ENT_CODIGO = 1 AND L.ECTCE_CODIGO STARTING WITH '111'"
                  " AND L.MCC_DATA = '2024-01-20'"),
              0);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS C WHERE C.COC_CODIGO = 3"
                  " AND C.CCL_DATA = '2024-01-20'"),
              2);
    EXPECT_NEAR(Number("SELECT SUM(IIF(C.CCL_OPERACAO = 'CD', 1, -1) * C.CCL_VALOR) FROM"
                       " CON_CC_LANCAMENTOS C WHERE C.COC_CODIGO = 3"
                       " AND C.CCL_DATA = '2024-01-20'"),
                0, 0.001);
    const double banks =
        Number("SELECT SUM(S.SALDO) - 20000 FROM CON_CONTA_CORRENTE C,"
               " TORVANE_SALDO_CONTA(2024, 1, C.COC_CODIGO, '2024-12-31') S"
               " WHERE C.COC_CODIGO IN (3, 4)");
    ASSERT_NE(banks, 0);
    EXPECT_NEAR(Number("SELECT SUM(L.DEBITO - L.CREDITO) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L"
                       " WHERE L.EXE_ANO = 2024 AND L.ENT_CODIGO = 1"
                       " AND L.ECTCE_CODIGO STARTING WITH '111'"),
                banks, 0.001);
    EXPECT_NEAR(Number("SELECT EXERCICIO_ATUAL FROM DCASP_BAL_DFC(1, 12, 2024, ',1,')"
                       " WHERE ESPECIFICACAO = 'CAIXA E EQUIVALENTE DE CAIXA FINAL'"),
                banks, 0.001);
}

// The per diem is a service: the DVP's "Serviços" holds it with the other services (the
// liquidation of C and the restos liquidated).
TEST_F(ScenarioYearStandardEntriesTest, APerDiemIsAServiceOfTheChangesInEquity) {
    EXPECT_NEAR(Number("SELECT EXERCICIO_ATUAL FROM DCASP_VAR_PATR(1, 12, 2024, ',1,', 1)"
                       " WHERE TRIM(ESPECIFICACAO) = 'Serviços'"),
                8000 + 1000 + 600, 0.001);
}

// An accountability saved again after the month's books were generated is queued under its own
// posting code, and the queued run rewrites its entry (one entry, of the new value).
TEST_F(ScenarioYearStandardEntriesTest, AnAccountabilitySavedAfterTheRunIsQueuedAndRewritten) {
    Saved("prestação de contas alterada",
          Send("PUT", "adiantamento/prestacaoContas",
               {{"id", AdvanceDoc["id"]},
                {"solNumero", AdvanceDoc["solNumero"]},
                {"dataPrestacaoContas", "28/01/2024"},
                {"aprovacaoPrestacaoContas", "S"},
                {"dadosDocumentos",
                 TJson::array({{{"pcaddocNumdocumento", "R-1"}, {"pcaddocTipodocumento", 2},
                                {"pcaddocCredor", "Papelaria Beta"},
                                {"pcaddocObjetodespesa", "Papel"},
                                {"pcaddocDatadocumento", "27/01/2024"}, {"valor", 1500}}})}}));
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO WHERE ENT_CODIGO = 1 AND"
                  " ID_TABELA = 46 AND COALESCE(FEITO, 'N') <> 'S'"),
              1);
    const TAnswer started = Send(
        "POST", "contabilizar/?entidade=1&exercicio=2024&idusuario=1&imprimerelatorio=n",
        {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1}, {"ultimoMes", 1},
         {"Geracao", 1}, {"usuario", "ana"}, {"tabelas", TJson::array()},
         {"meses", TJson::array({{{"mes", 1}, {"EncerrarCompetencia", false}}})}});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND"
                  " EXE_ANO = 2024 AND ID_TABELA = 46"),
              1);
    EXPECT_EQ(JournalLines("L.ID_TABELA = 46"),
              (std::multiset<std::string>{"P 33111990000 1500.00 0.00 1500 -",
                                          "P 11311020000 0.00 1500.00 1500 -"}));
}

}  // namespace scenario_year
