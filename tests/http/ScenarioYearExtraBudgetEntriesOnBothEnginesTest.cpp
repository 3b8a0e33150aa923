// The journal entries of extra-budget receipts and movements whose ids coincide. The receipts and
// the movements take their ids from two generators and post under the same codes (22, and 29 for
// their annulments), so in the year of ScenarioYear.hpp the INSS withheld (receipt 1) and its
// payment over (movement 1) share an id, and so do the deposit this suite adds through the
// routes, 1.500,00 received on 12/01 into account type 6 (receipt 2), and the 1.000,00 of it
// given back on 29/01 (movement 2), a guarantee on the deposits' own control accounts
// (8.2.1.1.3.03, 8.2.1.1.4.03). Each document is its own entry, recorded for its table and
// id; a queued regeneration or annulment of one rewrites its own entry and leaves the other's.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScenarioYear.hpp"
#include "framework/ClientData.hpp"

namespace scenario_year {

class ScenarioYearExtraBudgetEntriesOnBothEnginesTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        DepositType("218810401");
        ReceiptDoc = Saved("caução recebida", Send("POST", "lancmovextrareceita/", Receipt(kDeposit)));
        MovementDoc = Saved(
            "devolução da caução",
            Send("POST", "movimentoextra",
                 {{"movNlanc", 0}, {"movData", "29/01/2024"}, {"movMes", 1}, {"movDia", 29},
                  {"movValor", kReturned}, {"movHistorico", kReturnedText}, {"tceCodigo", 6},
                  {"orgCodigo", 1}, {"idOrgao", 10}, {"orgao", "02"}, {"unidade", "01"},
                  {"codCredor", 10}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
                  {"desdobramentoFonte", 0}, {"conOp", TJson::array({{{"id", 0}}})},
                  {"conCcLancamentos", TJson::array({Bank(3, kReturned)})}}));
        WaitJobsEnded();
        GenerateBooks({99, 0, 1});
    }

    static constexpr double kDeposit = 1500, kReturned = 1000;
    static constexpr const char* kReturnedText = "Devolução parcial da caução";
    inline static TJson ReceiptDoc, MovementDoc;

    static TJson Receipt(double AValue, const std::string& AHistory = "Caução do contrato") {
        return {{"movNlanc", 0},           {"movTipo", "N"},
                {"tceCodigo", 6},          {"tceDescricao", "Cauções recebidas"},
                {"orgCodigo", 1},          {"idOrgao", 10},
                {"movData", "12/01/2024"}, {"movMes", 1},
                {"movDia", 12},            {"movValor", AValue},
                {"movHistorico", AHistory}, {"fonteIduso", 1},
                {"fonteRecursos", "500"},  {"desdobramentoFonte", 0},
                {"entInterferencia", 0},   {"receitaFinanceiro", TJson::array({Bank(3, AValue)})}};
    }

    // A queued run of January, which writes what the saves after the full run queued.
    static void RegenerateQueued() {
        const TAnswer started = Send(
            "POST", "contabilizar/?entidade=1&exercicio=2024&idusuario=1&imprimerelatorio=n",
            {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1}, {"ultimoMes", 1},
             {"Geracao", 1}, {"usuario", "ana"}, {"tabelas", TJson::array()},
             {"meses", TJson::array({{{"mes", 1}, {"EncerrarCompetencia", false}}})}});
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    }

    // One document of the journal: its posting code, its table, its id and what selects its
    // lines (alias L, each book's line table), with the lines it must have.
    struct TDocument {
        const char* What;
        int Code;
        const char* Table;
        int Id;
        std::string Where;
        std::multiset<std::string> Lines;
    };

    static std::string LinesOf(const std::string& AWhere) {
        std::string sql;
        for (const char* book : {"O", "C", "P"})
            sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT '" + book +
                   "' AS LIVRO, L.ECTCE_CODIGO, CAST(L.DEBITO AS VARCHAR(20)) AS DEBITO,"
                   " CAST(L.CREDITO AS VARCHAR(20)) AS CREDITO, L.ID_NCLIVRO, L.ID_TABELA,"
                   " L.DESCRICAO_TABELA, L.HISTORICO, L.MCC_DATA"
                   " FROM CON_NCLIVROS_DIARIO_CTAS_SALDO" + book + " L WHERE L.EXE_ANO = 2024 AND"
                   " L.ENT_CODIGO = 1 AND " + AWhere;
        return sql;
    }

    // Each document's lines are those expected, all in one entry that holds no other lines, and
    // that entry is the one recorded for the document's code, table and id.
    static void ExpectOwnEntries(const std::vector<TDocument>& ADocuments) {
        for (const TDocument& d : ADocuments) {
            SCOPED_TRACE(d.What);
            std::multiset<std::string> lines;
            std::set<int> entries;
            auto data = Session->Database()->GetDataSet(
                LinesOf("L.ID_TABELA = " + std::to_string(d.Code) + " AND L.DESCRICAO_TABELA = '" +
                        d.Table + "' AND " + d.Where));
            for (TClientDataSet& rows = data->DataSet(); !rows.Eof(); rows.Next()) {
                lines.insert(rows.ValueByName("LIVRO").AsString() + " " +
                             rows.ValueByName("ECTCE_CODIGO").AsString() + " " +
                             rows.ValueByName("DEBITO").AsString() + " " +
                             rows.ValueByName("CREDITO").AsString());
                entries.insert(static_cast<int>(rows.ValueByName("ID_NCLIVRO").AsInteger()));
            }
            EXPECT_EQ(lines, d.Lines);
            ASSERT_EQ(entries.size(), 1u);
            const std::string entry = std::to_string(*entries.begin());
            EXPECT_EQ(Int("SELECT COUNT(*) FROM (" + LinesOf("L.ID_NCLIVRO = " + entry) + ")"),
                      static_cast<int>(d.Lines.size()));
            EXPECT_EQ(Int("SELECT ID_NCLIVRO FROM TORVANE_LIVRO_DOCUMENTO WHERE EXE_ANO = 2024"
                          " AND ENT_CODIGO = 1 AND ID_TABELA = " + std::to_string(d.Code) +
                          " AND TABELA = '" + d.Table + "' AND ID_DOCUMENTO = " +
                          std::to_string(d.Id)),
                      *entries.begin());
        }
    }

    static int ReceiptId() { return ReceiptDoc.value("id", 0); }
    static int MovementId() { return MovementDoc.value("id", 0); }
    static int InssMovementId() {
        return Int("SELECT ID FROM CON_LANC_MOVIMENTO_EXTRA WHERE MOV_HISTORICO = 'Repasse do INSS retido'");
    }
    static int InssReceiptId() {
        return Int("SELECT ID FROM CON_LANC_MOV_EXTRA_RECEITA WHERE TCE_CODIGO = 5");
    }

    static TDocument DepositReceipt(const std::string& AHistory) {
        return {"recebimento da caução", 22, "CON_LANC_MOV_EXTRA_RECEITA", ReceiptId(),
                "L.HISTORICO = '" + AHistory + "'",
                {"P 11111190000 1500.00 0.00", "P 21881040100 0.00 1500.00",
                 "C 72113000000 1500.00 0.00", "C 82113030000 0.00 1500.00"}};
    }
    static TDocument DepositReturn() {
        return {"devolução da caução", 22, "CON_LANC_MOVIMENTO_EXTRA", MovementId(),
                std::string("L.HISTORICO = '") + kReturnedText + "'",
                {"P 21881040100 1000.00 0.00", "P 11111190000 0.00 1000.00",
                 "C 82113030000 1000.00 0.00", "C 82114030000 0.00 1000.00"}};
    }
    static TDocument InssReceipt() {
        return {"recebimento do INSS retido", 22, "CON_LANC_MOV_EXTRA_RECEITA", InssReceiptId(),
                "L.MCC_DATA = '2024-01-20'",
                {"C 72113000000 234.57 0.00", "C 82113020000 0.00 234.57"}};
    }
    static TDocument InssPayment() {
        return {"repasse do INSS retido", 22, "CON_LANC_MOVIMENTO_EXTRA", InssMovementId(),
                "L.HISTORICO = 'Repasse do INSS retido'",
                {"P 21881019900 234.57 0.00", "P 11111190000 0.00 234.57",
                 "C 82113020000 234.57 0.00", "C 82114020000 0.00 234.57"}};
    }
};

// The full run writes the four documents as four entries, though each receipt shares its id
// with a movement.
TEST_F(ScenarioYearExtraBudgetEntriesOnBothEnginesTest, AReceiptAndAMovementOfOneIdAreTwoEntries) {
    ASSERT_GT(ReceiptId(), 0);
    ASSERT_EQ(ReceiptId(), MovementId()) << "the deposit and its return must share their id";
    ASSERT_EQ(InssReceiptId(), InssMovementId()) << "the INSS receipt and payment must share theirs";
    ExpectOwnEntries({DepositReceipt("Caução do contrato"), DepositReturn(), InssReceipt(),
                      InssPayment()});
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE EXE_ANO = 2024 AND"
                  " ENT_CODIGO = 1 AND ID_TABELA = 22"),
              4);
}

// The receipt changed after the run, then annulled in part, then the movement annulled in part,
// each followed by a queued run: every queued run rewrites only its own document's entry, so the
// movement's entry, the receipt's and both annulments' are each in the books once.
TEST_F(ScenarioYearExtraBudgetEntriesOnBothEnginesTest, ARegenerationOrAnnulmentKeepsTheOthersEntry) {
    ASSERT_EQ(ReceiptId(), MovementId());
    TJson changed = Receipt(kDeposit, "Caução do contrato, corrigida");
    changed["movNlanc"] = ReceiptDoc["movNlanc"];
    Saved("caução corrigida", Send("PUT", "lancmovextrareceita/", changed));
    RegenerateQueued();
    ExpectOwnEntries({DepositReceipt("Caução do contrato, corrigida"), DepositReturn()});

    Saved("anulação da caução",
          Send("POST", "lancmovextrareceita/anulacao/",
               {{"id", ReceiptId()}, {"dataAnulacao", "30/01/2024"}, {"mesAnulacao", 1},
                {"anuMotivo", "Caução recebida a maior"}, {"movValorAnulado", 40},
                {"fonteAnulacao", TJson::array({{{"conta", 3}, {"fonteRecursos", 500},
                                                 {"desdobramentoFonte", 0}, {"iduso", 1},
                                                 {"valorAnulado", 40}}})}}));
    RegenerateQueued();
    TJson annulment = Saved("devolução", Send("GET", "movimentoextra/detalhe/?id=" +
                                                         std::to_string(MovementId())));
    annulment["dataAnulacao"] = "30/01/2024";
    annulment["anuMotivo"] = "Devolvido a maior";
    annulment["pagValorAnulado"] = 100;
    Saved("anulação da devolução", Send("POST", "movimentoextra/anulacao", annulment));
    RegenerateQueued();

    // An annulment posts its document's entries reversed.
    ExpectOwnEntries(
        {DepositReceipt("Caução do contrato, corrigida"), DepositReturn(),
         {"anulação da caução", 29, "CON_LANC_MOV_EXTRA_RECEITA", ReceiptId(),
          "L.HISTORICO = 'Caução recebida a maior'",
          {"P 21881040100 40.00 0.00", "P 11111190000 0.00 40.00", "C 82113030000 40.00 0.00",
           "C 72113000000 0.00 40.00"}},
         {"anulação da devolução", 29, "CON_LANC_MOVIMENTO_EXTRA", MovementId(),
          "L.HISTORICO = 'Devolvido a maior'",
          {"P 11111190000 100.00 0.00", "P 21881040100 0.00 100.00", "C 82114030000 100.00 0.00",
           "C 82113030000 0.00 100.00"}},
         InssReceipt(), InssPayment()});
    for (const auto& [code, entries] : {std::pair{22, 4}, std::pair{29, 2}})
        EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE EXE_ANO = 2024 AND"
                      " ENT_CODIGO = 1 AND ID_TABELA = " + std::to_string(code)),
                  entries)
            << code;
}

}  // namespace scenario_year
