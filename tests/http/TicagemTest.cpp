// The bank reconciliation of an account ("ticagem/"): the balances, the rows grouped by cheque,
// the refusals of the inputs, and the printed reconciliation (report tag 13) with its
// selections in both layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace ticagem_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class TicagemTest : public testing_support::TSessionSuite {
protected:
    // Banks 1 and 2 and the accounts of the print's selections (reconciliation date
    // 29/02/2024): 7 open, 21 closed on the date, 22 (bank 2) closed the day before, 23 whose
    // control starts after the date, 24 of entity 2, 25 outside the managing unit.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME) VALUES (1, 'Banco Um')",
              "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME) VALUES (2, 'Banco Dois')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, COC_AGENCIA, COC_CONTA, COC_INICIO_CONTROLE, PCASP_CODIGO) VALUES"
              " (7, 1, 'Movimento', 1, 'S', '0001', '777-7', '2024-01-01', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, COC_INICIO_CONTROLE, COC_DTENCERRAMENTO, PCASP_CODIGO) VALUES"
              " (21, 1, 'Encerrada no dia', 1, 'S', '2024-01-01', '2024-02-29', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, COC_INICIO_CONTROLE, COC_DTENCERRAMENTO, PCASP_CODIGO) VALUES"
              " (22, 1, 'Encerrada na véspera', 2, 'S', '2024-01-01', '2024-02-28', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, COC_INICIO_CONTROLE, PCASP_CODIGO) VALUES"
              " (23, 1, 'Controle futuro', 1, 'S', '2024-03-01', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, COC_INICIO_CONTROLE, PCASP_CODIGO) VALUES"
              " (24, 2, 'Outra entidade', 1, 'S', '2024-01-01', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, COC_INICIO_CONTROLE, PCASP_CODIGO) VALUES"
              " (25, 1, 'Fora da unidade', 1, 'N', '2024-01-01', '11111190000')"})
            db->ExecuteSql(sql);
    }
    void SetUp() override { Session->Database()->ExecuteSql("DELETE FROM CON_CC_LANCAMENTOS"); }

    static void Insert(int AEnt, int ACoc, int ANlanc, const std::string& AData, const char* AOp,
                       const char* AValor, int ATicado, int AManual, const char* ACheque,
                       const std::string& AHistorico = "x") {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC, CCL_DATA,"
            " CCL_OPERACAO, CCL_VALOR, CCL_CHEQUE_TICADO, CCL_LANC_MANUAL, CCL_NUMERO_CHEQUE,"
            " CCL_HISTORICO) VALUES (2024, " +
            std::to_string(AEnt) + ", " + std::to_string(ACoc) + ", " + std::to_string(ANlanc) +
            ", '" + AData + "', '" + AOp + "', " + AValor + ", " + std::to_string(ATicado) +
            ", " + std::to_string(AManual) + ", " + ACheque + ", '" + AHistorico + "')");
    }
};

// One pending credit of 100, one pending debit of 30, book balance 1000 (postings of 1000 in
// total, the others cleared), a manual debit of 5 (cleared) among them.
TEST_F(TicagemTest, BalancesAndGroupedItems) {
    Insert(1, 7, 1, "2024-01-05", "CD", "935.00", 1, 0, "NULL");
    Insert(1, 7, 2, "2024-01-05", "CD", "100.00", 0, 0, "NULL");
    Insert(1, 7, 3, "2024-01-05", "DB", "30.00", 0, 0, "55");
    Insert(1, 7, 4, "2024-01-05", "DB", "5.00", 1, 1, "0");
    const TAnswer saldo =
        Answer(Session->Client().Get(kRoot + "ticagem/saldoconciliacao/7/1?data=31/01/2024"));
    ASSERT_EQ(saldo.Status, 200) << saldo.Body.dump();
    const TJson& s = saldo.Body["data"]["SaldoConciliacao"];
    EXPECT_DOUBLE_EQ(s.value("totalconciliacao", 0.0), -70.0);
    EXPECT_DOUBLE_EQ(s.value("saldocontabil", 0.0), 1000.0);
    EXPECT_DOUBLE_EQ(s.value("saldoextrato", 0.0), 930.0);
    EXPECT_DOUBLE_EQ(s.value("saldolancmanual", 0.0), -5.0);

    const TAnswer grouped =
        Answer(Session->Client().Get(kRoot + "ticagem/agrupada/7/1?data=31/01/2024"));
    ASSERT_EQ(grouped.Status, 200) << grouped.Body.dump();
    std::vector<std::string> shape;
    for (const TJson& row : grouped.Body["data"]["conTicagemAgrupadaItens"])
        shape.push_back(row.value("cclNumeroCheque", "?") + ":" +
                        std::to_string(row["itensTicagem"].size()));
    // Blank cheque numbers get the rows with an empty number, "0" none, a cheque its rows.
    EXPECT_EQ(shape, (std::vector<std::string>{":2", ":2", "0:0", "55:1"}));
}

// The inputs of the three routes: refused before the database, an unreadable date inside.
TEST_F(TicagemTest, InputRefusals) {
    struct TCase {
        const char* Path;
        int Status;
        const char* Error;  // the envelope's "error" ("" when the answer is 200)
    };
    const std::vector<TCase> cases = {
        {"ticagem/x/1?data=31/01/2024", 400, "O parâmetro coccodigo deve ser informado."},
        {"ticagem/agrupada/7/-1?data=31/01/2024", 400, "O parâmetro tipo deve ser informado."},
        {"ticagem/saldoconciliacao/7/1?data=", 400, "O parâmetro query data deve ser informado."},
        {"ticagem/7/1", 400, "O parâmetro query data deve ser informado."},
        {"ticagem/7/x?data=31/01/2024", 200, ""},  // a type that is no number counts as 0
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Answer(Session->Client().Get(kRoot + c.Path));
        EXPECT_EQ(answer.Status, c.Status) << c.Path << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), c.Error) << c.Path;
    }
    const TAnswer badDate = Answer(Session->Client().Get(kRoot + "ticagem/7/1?data=31-13-2024"));
    EXPECT_EQ(badDate.Status, 400);
    EXPECT_EQ(badDate.Body["data"], "Falha ao requisitar a listagem para a concilicação bancária ");
    EXPECT_FALSE(badDate.Body.value("error", "").empty());
}

// Tag 13: the accounts of the selection with their rows, in both layouts. The request's month
// is January; the rows follow the reconciliation date's month (February).
TEST_F(TicagemTest, PrintedReconciliationSelections) {
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
        " MATCHING (ID)");
    Insert(1, 7, 1, "2024-02-10", "DB", "12.34", 0, 0, "NULL", "Tarifa de fevereiro");
    Insert(2, 24, 1, "2024-02-12", "CD", "56.78", 0, 0, "NULL", "Depósito da entidade dois");
    struct TCase {
        const char* Name;
        TJson Filter;
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    };
    const std::vector<TCase> cases = {
        {"per account, own entity, closed accounts left out",
         {{"consolidado", 0}, {"contaencerradas", "0"}, {"ban1", "0"}, {"ban2", "9"}},
         {"Movimento", "Encerrada no dia", "Tarifa de fevereiro", "12,34"},
         {"Encerrada na véspera", "Controle futuro", "Outra entidade", "Fora da unidade"}},
        {"per account, all entities, closed accounts kept",
         {{"consolidado", 1}, {"contaencerradas", "1"}, {"ban1", "0"}, {"ban2", "9"}},
         {"Movimento", "Encerrada no dia", "Encerrada na véspera", "Outra entidade",
          "Depósito da entidade dois", "56,78"},
         {"Controle futuro", "Fora da unidade"}},
        {"same page, closed accounts left out",
         {{"mesmafolha", "1"}, {"consolidado", 0}, {"contaencerradas", "0"}, {"ban1", "0"},
          {"ban2", "9"}},
         {"Banco Um", "Movimento", "Encerrada no dia", "Tarifa de fevereiro"},
         {"Banco Dois", "Encerrada na véspera", "Controle futuro", "Fora da unidade"}},
        {"same page, bank 2 only, closed accounts kept",
         {{"mesmafolha", "1"}, {"consolidado", 0}, {"contaencerradas", "1"}, {"ban1", "2"},
          {"ban2", "2"}},
         {"Banco Dois", "Encerrada na véspera"},
         {"Banco Um", "Movimento", "Tarifa de fevereiro"}},
    };
    for (const TCase& c : cases) {
        TJson body = {{"tagRelatorio", 13},
                      {"titleRelatorio", "Conciliação Bancária"},
                      {"entidadeSelecionada", 1},
                      {"coc1", "0"},
                      {"coc2", "999"},
                      {"dataFinal", "29/02/2024"}};
        body.update(c.Filter);
        const TPrinted printed = Print(body);
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << c.Name << "\n" << printed.Protocol.dump() << Session->Server().Console();
        for (const std::string& shown : c.Shown)
            EXPECT_NE(printed.Text.find(shown), std::string::npos)
                << c.Name << ": " << shown << "\n" << printed.Text;
        for (const std::string& hidden : c.Hidden)
            EXPECT_EQ(printed.Text.find(hidden), std::string::npos)
                << c.Name << ": " << hidden << "\n" << printed.Text;
    }
}

// The entity the setting ReconciliationEntityName names prints on its own templates (their
// last column is the statement amount), in both layouts; the print's child reads the setting.
TEST_F(TicagemTest, TheConfiguredEntityPrintsOnItsOwnTemplates) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                   " VALUES (1, 1, 0) MATCHING (ID)");
    db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_NOME = 'Prefeitura de Teste' WHERE ENT_CODIGO = 1");
    Insert(1, 7, 1, "2024-02-10", "DB", "12.34", 1, 0, "NULL", "Tarifa de fevereiro");
    const std::filesystem::path ini = Session->Server().Home / "Vuvivova.ini";
    const std::string original = testing_support::ReadFile(ini);
    struct TRestore {
        std::filesystem::path Path;
        std::string Text;
        ~TRestore() { std::ofstream(Path, std::ios::trunc) << Text; }
    } restore{ini, original};
    const auto print = [](const char* AMesmaFolha) {
        return Print({{"tagRelatorio", 13},
                      {"titleRelatorio", "Conciliação Bancária"},
                      {"entidadeSelecionada", 1},
                      {"coc1", "7"},
                      {"coc2", "7"},
                      {"dataFinal", "29/02/2024"},
                      {"mesmafolha", AMesmaFolha}});
    };
    for (const char* layout : {"0", "1"}) {
        const TPrinted common = print(layout);
        ASSERT_EQ(common.Protocol.value("status", -1), 2) << common.Protocol.dump();
        EXPECT_NE(common.Text.find("Conc."), std::string::npos) << layout << common.Text;
        EXPECT_EQ(common.Text.find("Extrato"), std::string::npos) << layout << common.Text;
    }
    std::ofstream(ini, std::ios::app) << "ReconciliationEntityName=PREFEITURA DE TESTE\n";
    for (const char* layout : {"0", "1"}) {
        const TPrinted own = print(layout);
        ASSERT_EQ(own.Protocol.value("status", -1), 2) << own.Protocol.dump();
        EXPECT_NE(own.Text.find("Extrato"), std::string::npos) << layout << own.Text;
        EXPECT_EQ(own.Text.find("Conc."), std::string::npos) << layout << own.Text;
        EXPECT_NE(own.Text.find("Tarifa de fevereiro"), std::string::npos) << layout << own.Text;
    }
}

}  // namespace ticagem_tests
