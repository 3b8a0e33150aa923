// A full run of one month after the year-end closing (month 98) was generated: the month's
// cleaning takes the closing's generation date, so the run's reprocessing pass writes the
// closing again from its own book procedure, over December, and the run ends as done. A run
// that does fail, or finds inconsistencies, ends with status 4, and the child's log tells the
// step and the cause.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BookNotes.hpp"
#include "Session.hpp"

namespace closing_month_run_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kBase = "/api/v1/torvane/contabil/";
const std::string kStatusRoute = "/api/v1/torvane/statusprotocol/";
const char* const kFailureText = "O Sistema encontrou inconsistências no encerramento";

class ClosingMonthRunTest : public testing_support::TSessionSuite {
protected:
    // Exercise 2024 opened in the database the server starts on; each test opens it again.
    static void SetUpTestSuite() { StartSession("", {testing_support::OpenedExercise(2024)}); }
    void SetUp() override {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM REGISTRO_GERACAO");
        db->ExecuteSql("DELETE FROM CON_NCGERACAO_LIVROS");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, IMPORTACAO)"
                       " VALUES (1, 'Prefeitura', 'N') MATCHING (ENT_CODIGO)");
        for (const char* table :
             {"TORVANE_CHAMADAS_SUBSTITUTAS", "TORVANE_FALHAS_SUBSTITUTAS",
              "CON_NOTAS_LANCAMENTOS_PCASP_DET", "CON_NOTAS_LANCAMENTOS_PCASP",
              "CON_NCLISTA_GERACAO", "CON_NCLIVROS_INCONSISTENCIAS", "CON_NCLIVROS_DIARIO_CTAS_SALDOC",
              "CON_NCLIVROS_DIARIO_CTAS_SALDOO", "CON_NCLIVROS_DIARIO_CTAS_SALDOP",
              "CON_NCLIVROS_DIARIO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        // March's posting (a note between liabilities, which no closing entry closes) and a
        // closing note of December, which the closing's book procedure gives.
        book_notes::OpenExercise(*Session);
        ASSERT_GT(book_notes::SaveNote(*Session, 3, 15,
                                       {{"21311010100", "P", "D", 25}, {"21111010100", "P", "C", 25}},
                                       "Lancamento de março"),
                  0);
        ASSERT_GT(book_notes::SaveNote(*Session, 12, 20, book_notes::Control(40),
                                       "Nota de encerramento", 3),
                  0);
        db->ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
    }

    // Starts a full run of the months AMeses (the last one the run's last month) and waits for
    // its end.
    static TJson Generate(const std::vector<int>& AMeses, bool AClosing) {
        TJson meses = TJson::array();
        for (int mes : AMeses) meses.push_back({{"mes", mes}});
        const TJson body = {{"entidade", 1},
                            {"exercicio", 2024},
                            {"mesSelecionado", AMeses.back()},
                            {"ultimoMes", AMeses.back()},
                            {"Geracao", 0},
                            {"usuario", "ana"},
                            {"encerrarCompetencia", AClosing},
                            {"meses", meses}};
        // Without the inconsistency report, so that a failed run's protocol keeps its text.
        const TAnswer answer = Answer(Session->Client().Post(
            kBase + "contabilizar/?entidade=1&exercicio=2024&idusuario=1&imprimerelatorio=n",
            body.dump(),
            "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return WaitEnd(answer.Body["data"].value("id", ""));
    }

    static TJson WaitEnd(const std::string& AId) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        TJson row;
        while (std::chrono::steady_clock::now() < until) {
            const TAnswer answer = Answer(Session->Client().Get(kStatusRoute + AId));
            const TJson& list = answer.Body["data"]["protocoloRequisicoes"];
            row = list.is_array() && !list.empty() ? list[0] : TJson();
            const int status = row.value("status", -1);
            if (status == 2 || status == 4)
                return row;
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "o protocolo " << AId << " não terminou: " << row.dump() << "\n"
                      << Session->Server().Console();
        return row;
    }

    static int Count(const std::string& ATable, const std::string& AWhere) {
        return static_cast<int>(Session->Database()
                                    ->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable +
                                                      " WHERE " + AWhere)["N"]
                                    .AsInteger());
    }
    // The journal entries of a month of entity 1 / 2024 and the sum of their lines.
    static std::string Entries(int AMes) {
        std::string lines;
        for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                                  "CON_NCLIVROS_DIARIO_CTAS_SALDOP"})
            lines += std::string(lines.empty() ? "" : " UNION ALL ") +
                     "SELECT L.DEBITO + L.CREDITO V FROM " + table +
                     " L JOIN CON_NCLIVROS_DIARIO D ON D.ID_NCLIVRO = L.ID_NCLIVRO AND"
                     " D.ENT_CODIGO = L.ENT_CODIGO AND D.EXE_ANO = L.EXE_ANO"
                     " WHERE D.ENT_CODIGO = 1 AND D.EXE_ANO = 2024 AND D.MES = " +
                     std::to_string(AMes);
        auto sum = Session->Database()->GetValueFromSql(
            "SELECT COUNT(*) N, COALESCE(SUM(V), 0) V FROM (" + lines + ")");
        return std::to_string(Count("CON_NCLIVROS_DIARIO",
                                    "ENT_CODIGO = 1 AND EXE_ANO = 2024 AND MES = " +
                                        std::to_string(AMes))) +
               " lançamento(s), " + std::to_string(sum["N"].AsInteger()) + " linha(s), " +
               std::to_string(static_cast<int>(sum["V"].AsFloat()));
    }
    // Whether a line of the server's console, from AFrom on, holds every text of AParts, within
    // a few seconds: the child logs its failure after it ended the protocol.
    static bool Logged(size_t AFrom, const std::vector<std::string>& AParts) {
        const auto until = std::chrono::steady_clock::now() + 10s;
        do {
            const std::string console = Session->Server().Console();
            std::istringstream lines(console.size() > AFrom ? console.substr(AFrom) : "");
            for (std::string line; std::getline(lines, line);) {
                bool all = true;
                for (const auto& part : AParts) all = all && line.find(part) != std::string::npos;
                if (all)
                    return true;
            }
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < until);
        return false;
    }
    static bool Generated(int AMes) {
        return Count("CON_NCGERACAO_LIVROS", "ENT_CODIGO = 1 AND EXE_ANO = 2024 AND MES = " +
                                                 std::to_string(AMes) +
                                                 " AND DATA_GERACAO IS NOT NULL") == 1;
    }
};

TEST_F(ClosingMonthRunTest, AFullRunOfOneMonthAfterTheClosingEndsDoneAndWritesTheClosingAgain) {
    const TJson december = Generate({12}, true);
    ASSERT_EQ(december.value("status", -1), 2) << december.dump();
    ASSERT_TRUE(Generated(98));
    // The closing note is the closing's, once: December's own call leaves it out.
    EXPECT_EQ(Entries(98), "1 lançamento(s), 2 linha(s), 80");
    EXPECT_EQ(Entries(12), "0 lançamento(s), 0 linha(s), 0");

    const TJson march = Generate({3}, false);
    EXPECT_EQ(march.value("status", -1), 2) << march.dump() << Session->Server().Console();
    EXPECT_EQ(march.value("responseContent", ""),
              "O processo de Contabilização foi realizado com Sucesso.");
    EXPECT_EQ(Entries(3), "1 lançamento(s), 2 linha(s), 50");
    // The closing was written again, once, from its book procedure over December.
    EXPECT_EQ(Entries(98), "1 lançamento(s), 2 linha(s), 80");
    EXPECT_TRUE(Generated(3));
    EXPECT_TRUE(Generated(98));
}

// The closing's own entries (here the result of the exercise: a VPD of February closed against
// 2.3.7.1.1.01) are written again by a later month's run with the restos step, not dropped
// until December is run again.
TEST_F(ClosingMonthRunTest, ALaterMonthsRunWritesTheClosingEntriesOfTheResultAgain) {
    ASSERT_GT(book_notes::SaveNote(*Session, 2, 10, book_notes::Patrimonial(30), "Consumo"), 0);
    Session->Database()->ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
    ASSERT_EQ(Generate({2, 12}, true).value("status", -1), 2);
    // The closing note and the entry that closes the VPD into the result.
    const std::string closing = Entries(98);
    EXPECT_EQ(closing, "2 lançamento(s), 4 linha(s), 140");
    const auto result = [] {
        return Session->Database()
            ->GetValueFromSql(
                "SELECT COALESCE(SUM(L.CREDITO - L.DEBITO), 0) V FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L"
                " JOIN CON_NCLIVROS_DIARIO D ON D.ID_NCLIVRO = L.ID_NCLIVRO AND"
                " D.ENT_CODIGO = L.ENT_CODIGO AND D.EXE_ANO = L.EXE_ANO"
                " WHERE D.ENT_CODIGO = 1 AND D.EXE_ANO = 2024 AND D.MES = 98"
                " AND L.ECTCE_CODIGO STARTING WITH '2371101'")["V"]
            .AsFloat();
    };
    EXPECT_DOUBLE_EQ(result(), -30);

    const TJson march = Generate({3}, false);
    ASSERT_EQ(march.value("status", -1), 2) << march.dump() << Session->Server().Console();
    EXPECT_EQ(Entries(98), closing);
    EXPECT_DOUBLE_EQ(result(), -30);
    EXPECT_TRUE(Generated(98));
}

// A run that does find something ends with status 4 and its text, and the child's log names
// the step and the cause. A failing step takes the whole run back: March has no books and the
// closing keeps those of its own run.
TEST_F(ClosingMonthRunTest, ARunThatFailsOrFindsInconsistenciesEndsWithStatus4AndLogsTheStepAndTheCause) {
    struct TCase {
        const char* Name;
        std::string Setup;  // SQL that makes the run fail or find something
        std::vector<std::string> Log;  // in one line of the log
        std::string March;  // March's books after the run
        std::string Closing;  // the closing's books after the run
    };
    const std::vector<TCase> cases = {
        {"a finding after the run",
         "INSERT INTO CON_NCLIVROS_INCONSISTENCIAS (ID, EXE_ANO, ENT_CODIGO, MES, TIPO, DESCRICAO,"
         " CODIGO, TIPO_REL_PCASP) VALUES (1, 2024, 1, 3, 'PCASP', 'Conta sem saldo', 5, 0)",
         {"Inconsistências encontradas após contabilizar Março: Conta sem saldo"},
         "1 lançamento(s), 2 linha(s), 50", "1 lançamento(s), 2 linha(s), 80"},
        {"the closing's book procedure fails",
         "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_LIVROS_DIARIO_ENCERRA')",
         {"Erro ao contabilizar Encerramento: ", "Falha do procedimento NCSP_LIVROS_DIARIO_ENCERRA"},
         "0 lançamento(s), 0 linha(s), 0", "1 lançamento(s), 2 linha(s), 80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        ASSERT_EQ(Generate({12}, true).value("status", -1), 2);
        Session->Database()->ExecuteSql(c.Setup);
        const size_t from = Session->Server().Console().size();
        const TJson march = Generate({3}, false);
        EXPECT_EQ(march.value("status", -1), 4) << march.dump();
        EXPECT_EQ(march.value("responseContent", ""), kFailureText);
        EXPECT_TRUE(Logged(from, c.Log)) << Session->Server().Console().substr(from);
        EXPECT_EQ(Entries(3), c.March);
        EXPECT_EQ(Entries(98), c.Closing);
        EXPECT_TRUE(Generated(98));
    }
}

}  // namespace closing_month_run_tests
