// Book generation over HTTP: the start routes under the generation lock, the status routes and
// the runs of the real child process on the server's database, with the book procedures'
// stand-ins logging their calls. The books come from journal notes entered through their route,
// which post their own lines.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "BookNotes.hpp"
#include "EngineKill.hpp"
#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace book_generation_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kBase = "/api/v1/torvane/contabil/";
const std::string kStatusRoute = "/api/v1/torvane/statusprotocol/";
const char* const kLineTables[] = {"CON_NCLIVROS_DIARIO_CTAS_SALDOC",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOP"};

// What the books of some entries hold: the entries, their lines and the lines' sums.
struct TBooks {
    int Entries = 0;
    int Lines = 0;
    double Debit = 0;
    double Credit = 0;
    bool operator==(const TBooks& AOther) const {
        return std::tie(Entries, Lines, Debit, Credit) ==
               std::tie(AOther.Entries, AOther.Lines, AOther.Debit, AOther.Credit);
    }
};
void PrintTo(const TBooks& ABooks, std::ostream* AOut) {
    *AOut << ABooks.Entries << " lançamentos, " << ABooks.Lines << " linhas, débito "
          << ABooks.Debit << ", crédito " << ABooks.Credit;
}

// The job child of a server running the protocol AProtocol; -1 when there is none.
pid_t ChildRunning(pid_t AServer, const std::string& AProtocol) {
    std::error_code ec;
    const std::filesystem::directory_iterator end;
    for (std::filesystem::directory_iterator it("/proc", ec); !ec && it != end; it.increment(ec)) {
        const auto& entry = *it;
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (name) state ppid ...: the name may hold blanks, so the fields after its ")".
        const size_t close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        char state = 0;
        long parent = 0;
        if (sscanf(line.c_str() + close + 1, " %c %ld", &state, &parent) != 2 ||
            parent != AServer || state == 'Z')
            continue;
        std::ifstream cmdline(entry.path() / "cmdline");
        std::string words((std::istreambuf_iterator<char>(cmdline)), {});
        std::replace(words.begin(), words.end(), '\0', ' ');
        if (words.find(" -contabilizar " + AProtocol + " ") != std::string::npos)
            return static_cast<pid_t>(std::stol(name));
    }
    return -1;
}

class BookGenerationTest : public testing_support::TSessionSuite {
protected:
    // Exercise 2024 opened in the database the server starts on; each test opens it again.
    static void SetUpTestSuite() { StartSession("", {testing_support::OpenedExercise(2024)}); }
    void SetUp() override {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM REGISTRO_GERACAO");
        db->ExecuteSql("DELETE FROM CON_NCGERACAO_LIVROS");
        book_notes::OpenExercise(*Session);
        for (const char* table :
             {"TORVANE_CHAMADAS_SUBSTITUTAS", "TORVANE_FALHAS_SUBSTITUTAS",
              "CON_NOTAS_LANCAMENTOS_PCASP_DET", "CON_NOTAS_LANCAMENTOS_PCASP", "CON_NCLISTA_GERACAO", "CON_NCLIVROS_INCONSISTENCIAS", "CON_NCLIVROS_DIARIO_CTAS_SALDOC",
              "CON_NCLIVROS_DIARIO_CTAS_SALDOO", "CON_NCLIVROS_DIARIO_CTAS_SALDOP",
              "CON_NCLIVROS_DIARIO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // The stand-ins' calls, "NAME(arguments)", in call order; only those named in AOnly when
    // given.
    static std::vector<std::string> Calls(const std::vector<std::string>& AOnly = {}) {
        std::vector<std::string> calls;
        auto dataSet = Session->Database()->GetDataSet(
            "SELECT NOME, COALESCE(ARGUMENTOS, '') AS A FROM TORVANE_CHAMADAS_SUBSTITUTAS ORDER BY ID");
        auto& rows = dataSet->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const std::string name = rows.ValueByName("NOME").AsString();
            if (AOnly.empty() || std::find(AOnly.begin(), AOnly.end(), name) != AOnly.end())
                calls.push_back(name + "(" + rows.ValueByName("A").AsString() + ")");
        }
        return calls;
    }
    static std::vector<std::string> Names(const std::vector<std::string>& ACalls) {
        std::vector<std::string> names;
        for (const auto& call : ACalls) names.push_back(call.substr(0, call.find('(')));
        return names;
    }

    // A journal note of ALines dated the 15th of AMonth 2024: one entry of its month (posting
    // code 33), whose lines are ALines; its number.
    static int Book(const std::vector<book_notes::TNoteLine>& ALines, const std::string& AHistory,
                    int AMes = 1) {
        return book_notes::SaveNote(*Session, AMes, 15, ALines, AHistory);
    }
    // A status row of a month of entity 1 / 2024 that is not generated.
    static void MonthToGenerate(int AMes) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, ?)", {AMes});
    }
    static void QueueRow(int AId, int ATabela, const std::string& AFiltro) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCLISTA_GERACAO (ID, EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, DATA, MES,"
            " USUARIO) VALUES (?, 2024, 1, ?, ?, '2024-01-15', 1, 1)",
            {AId, ATabela, AFiltro});
    }
    // Starts a generation of January 2024; its protocol id.
    static std::string Start(const TJson& AMembers = TJson::object()) {
        TJson body = {{"entidade", 1},  {"exercicio", 2024}, {"mesSelecionado", 1},
                      {"ultimoMes", 1}, {"Geracao", 0},      {"usuario", "ana"},
                      {"meses", TJson::array({{{"mes", 1}}})}};
        for (const auto& [name, value] : AMembers.items()) body[name] = value;
        const TAnswer answer = Post("contabilizar/?entidade=1&exercicio=2024&idusuario=1", body);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"].value("id", "");
    }
    // Starts a generation of January 2024 and waits for its end.
    static TJson Generate(const TJson& AMembers = TJson::object(), const std::string& AContains = "",
                          std::chrono::seconds ALimit = 60s) {
        return WaitEnd(Start(AMembers), AContains, ALimit);
    }

    // ANotes journal notes of January 2024 of APairs patrimonial debits and credits each, the
    // pair I of 1.25 + 2.25 + ... : ANotes entries of 2 x APairs lines.
    static void Postings(int ANotes, int APairs = 1) {
        for (int note = 1; note <= ANotes; ++note) {
            std::vector<book_notes::TNoteLine> lines;
            for (int pair = 1; pair <= APairs; ++pair)
                for (const auto& line : book_notes::Patrimonial((note - 1) * APairs + pair + 0.25))
                    lines.push_back(line);
            ASSERT_GT(Book(lines, "Lancamento " + std::to_string(note)), 0);
        }
    }
    // An entry of entity 1 / 2024 written before, with one line of AAmount on AConta (in the
    // table of the account's class).
    static void Entry(int AId, int AMes, const char* AProtocolo, const std::string& AConta,
                      double AAmount) {
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES, CONTA_GERADA,"
            " PROTOCOLO) VALUES (?, 2024, 1, ?, 'S', ?)",
            {AId, AMes, AProtocolo ? TFieldValue(AProtocolo) : TFieldValue()});
        // A balanced entry of its book: AAmount debited to AConta, credited to the book's
        // counterpart (accounts of the chart, as the journal check wants them).
        const char letter = AConta[0] <= '4' ? 'P' : AConta[0] <= '6' ? 'O' : 'C';
        const char* counterpart =
            letter == 'P' ? "23711020000" : letter == 'O' ? "62110000000" : "82111010000";
        const std::string insert =
            std::string("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDO") + letter +
            " (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO, DEBITO,"
            " CREDITO) VALUES (?, ?, 1, 2024, ?, ?, ?, ?)";
        db->ExecuteSql(insert, {1, AId, AMes, AConta, AAmount, 0});
        db->ExecuteSql(insert, {2, AId, AMes, TFieldValue(std::string(counterpart)), 0, AAmount});
    }
    // The books of the entries of entity 1 / 2024 that AWhere (on the journal, alias D) selects.
    static TBooks Books(const std::string& AWhere = "D.MES = 1") {
        std::string lines;
        for (const char* table : kLineTables)
            lines += std::string(lines.empty() ? "" : " UNION ALL ") +
                     "SELECT L.DEBITO, L.CREDITO FROM " + table +
                     " L JOIN CON_NCLIVROS_DIARIO D ON D.ID_NCLIVRO = L.ID_NCLIVRO AND"
                     " D.ENT_CODIGO = L.ENT_CODIGO AND D.EXE_ANO = L.EXE_ANO"
                     " WHERE D.ENT_CODIGO = 1 AND D.EXE_ANO = 2024 AND " + AWhere;
        auto db = Session->Database();
        auto sums = db->GetValueFromSql("SELECT COUNT(*) N, COALESCE(SUM(DEBITO), 0) DEBITO,"
                                        " COALESCE(SUM(CREDITO), 0) CREDITO FROM (" + lines + ")");
        TBooks books;
        books.Entries = Count("CON_NCLIVROS_DIARIO D",
                              "D.ENT_CODIGO = 1 AND D.EXE_ANO = 2024 AND " + AWhere);
        books.Lines = static_cast<int>(sums["N"].AsInteger());
        books.Debit = sums["DEBITO"].AsFloat();
        books.Credit = sums["CREDITO"].AsFloat();
        return books;
    }
    // The account lines whose entry is not in the journal.
    static int LinesWithoutEntry() {
        int lines = 0;
        for (const char* table : kLineTables)
            lines += Count(std::string(table) + " L",
                           "NOT EXISTS (SELECT 1 FROM CON_NCLIVROS_DIARIO D WHERE"
                           " D.ID_NCLIVRO = L.ID_NCLIVRO AND D.ENT_CODIGO = L.ENT_CODIGO AND"
                           " D.EXE_ANO = L.EXE_ANO)");
        return lines;
    }

    static int Count(const std::string& ATable, const std::string& AWhere = "1 = 1") {
        return static_cast<int>(Session->Database()
                                    ->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable +
                                                      " WHERE " + AWhere)["N"]
                                    .AsInteger());
    }

    static TAnswer Post(const std::string& APath, const TJson& ABody = TJson::object()) {
        return Answer(Session->Client().Post(kBase + APath, ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kBase + APath));
    }

    static TJson Protocol(const std::string& AId) {
        const TAnswer answer = Answer(Session->Client().Get(kStatusRoute + AId));
        const TJson& list = answer.Body["data"]["protocoloRequisicoes"];
        return list.is_array() && !list.empty() ? list[0] : TJson();
    }

    // Polls until the protocol ends (2 or 4) and its response holds AContains.
    static TJson WaitEnd(const std::string& AId, const std::string& AContains = "",
                         std::chrono::seconds ALimit = 60s) {
        const auto until = std::chrono::steady_clock::now() + ALimit;
        TJson row;
        while (std::chrono::steady_clock::now() < until) {
            row = Protocol(AId);
            const int status = row.value("status", -1);
            if ((status == 2 || status == 4) &&
                row.value("responseContent", "").find(AContains) != std::string::npos)
                return row;
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "o protocolo " << AId << " não terminou: " << row.dump() << "\n"
                      << Session->Server().Console();
        return row;
    }

    // Polls until the protocol of a child killed by a signal ends. Once in a few hundred kills
    // the child dies holding its database's lock table and the server ends for a fresh start
    // (BookGenerationStallTest): the test then starts it again, as the service would, and the
    // new start ends the protocol.
    static TJson WaitEndOfKilled(const std::string& AId, std::chrono::seconds ALimit) {
        const auto until = std::chrono::steady_clock::now() + ALimit;
        TJson row;
        bool startedAgain = false;
        while (std::chrono::steady_clock::now() < until) {
            if (!startedAgain && Session->Server().WaitExit(0s) == 1) {
                startedAgain = true;
                EXPECT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
            }
            row = Protocol(AId);
            const std::string text = row.value("responseContent", "");
            if (row.value("status", -1) == 4 &&
                (text.find("terminou de forma inesperada") != std::string::npos ||
                 (startedAgain && text.find("terminou antes do fim") != std::string::npos)))
                return row;
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "o protocolo " << AId << " não terminou: " << row.dump() << "\n"
                      << Session->Server().Console();
        return row;
    }

    // A protocol row of a run that is going on, and its lock row written ASecondsAgo.
    static void RunningRun(const std::string& AId, int AUser, int ASecondsAgo) {
        auto db = Session->Database();
        db->ExecuteSql("UPDATE OR INSERT INTO TBL_PROTOCOLO_REQUISICOES (ID, STATUS, DATA_INICIO,"
                       " RESPONSE_CONTENT) VALUES (?, 1, CURRENT_TIMESTAMP, 'Gerando') MATCHING (ID)",
                       {AId});
        db->ExecuteSql(
            "INSERT INTO REGISTRO_GERACAO (EXE_ANO, ENT_CODIGO, USUARIO, DATA, ID_PROTOCOLO)"
            " VALUES (2024, 1, ?, DATEADD(? SECOND TO CURRENT_TIMESTAMP), ?)",
            {AUser, -ASecondsAgo, AId});
    }
};

TEST_F(BookGenerationTest, AStartRouteWithBadParametersAnswers400AndStartsNothing) {
    struct TCase {
        std::string Path;
        std::string Error;
    };
    const std::vector<TCase> cases = {
        {"contabilizar/?exercicio=2024", "O query params entidade é obrigatório"},
        {"contabilizar/?entidade=1", "O query params exercicio é obrigatório"},
        {"atualizarsaldos/?entidade=1&exercicio=2024", "O query params idusuario é obrigatório"},
        {"atualizarsaldos/?entidade=1&exercicio=2024&idusuario=abc",
         "'abc' não é um valor inteiro válido"},
        {"atualizarsaldos/?entidade=x&exercicio=2024&idusuario=1",
         "'x' não é um valor inteiro válido"},
    };
    const int protocols = Count("TBL_PROTOCOLO_REQUISICOES");
    for (const auto& c : cases) {
        const TAnswer answer = Post(c.Path);
        EXPECT_EQ(answer.Status, 400) << c.Path;
        EXPECT_EQ(answer.Body.value("error", ""), c.Error) << c.Path << " " << answer.Body.dump();
    }
    EXPECT_EQ(Count("TBL_PROTOCOLO_REQUISICOES"), protocols);
    EXPECT_EQ(Count("REGISTRO_GERACAO"), 0);
}

TEST_F(BookGenerationTest, ASecondStartAnswersTheRunInProgressAndStartsNothing) {
    // User 0: the lock of a start without "idusuario", a user CON_SYS_USERS does not know.
    for (int user : {1, 0}) {
        SetUp();
        RunningRun("RUN-" + std::to_string(user), user, 170);
        const int protocols = Count("TBL_PROTOCOLO_REQUISICOES");
        for (const std::string path :
             {"contabilizar/?entidade=1&exercicio=2024&idusuario=1",
              "atualizarsaldos/?entidade=1&exercicio=2024&idusuario=1"}) {
            const TAnswer answer = Post(path);
            EXPECT_EQ(answer.Status, 200) << path;
            EXPECT_EQ(answer.Body["data"].value("id", ""), "RUN-" + std::to_string(user)) << path;
        }
        EXPECT_EQ(Count("TBL_PROTOCOLO_REQUISICOES"), protocols);
        EXPECT_EQ(Count("REGISTRO_GERACAO"), 1);
    }
}

TEST_F(BookGenerationTest, TheStatusRouteShowsTheRunInProgress) {
    const TAnswer free = Get("contabilizar/verificarContabilizacao/?entidade=1&exercicio=2024");
    ASSERT_EQ(free.Status, 200) << free.Body.dump();
    EXPECT_EQ(free.Body["data"],
              TJson({{"processoContabilizacao", false}, {"usuario", ""}, {"data", ""}, {"id", ""}}));

    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME) VALUES (77, 'marta')"
        " MATCHING (USER_ID)");
    RunningRun("RUN-77", 77, 10);
    const TAnswer held = Get("contabilizar/verificarContabilizacao/?entidade=1&exercicio=2024");
    ASSERT_EQ(held.Status, 200) << held.Body.dump();
    EXPECT_EQ(held.Body["data"]["processoContabilizacao"], true);
    EXPECT_EQ(held.Body["data"]["usuario"], "marta");
    EXPECT_EQ(held.Body["data"]["id"], "RUN-77");
    EXPECT_EQ(held.Body["data"].value("data", "").size(), std::string("dd/mm/yyyy hh:nn:ss").size());

    const TAnswer missing = Get("contabilizar/verificarContabilizacao/?entidade=1");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar se há o processo de contabilização.");
    EXPECT_EQ(missing.Body["error"], "O query params exercicio é obrigatório");
}

TEST_F(BookGenerationTest, AStaleLockIsClearedWithTheMarksOfTheMonthsNotSent) {
    // A run that died 3 minutes ago left its lock and the marks of its months; a sent month
    // keeps its generation date.
    RunningRun("DEAD", 1, 180);
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, DATA_GERACAO,"
                   " DT_GERACAO, MAQUINA_GERACAO, USUARIO_GERACAO, PROTOCOLO) VALUES"
                   " (2024, 1, 1, CURRENT_DATE, CURRENT_DATE, 'PC-1', 'ana', NULL)");
    db->ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, DATA_GERACAO,"
                   " DT_GERACAO, MAQUINA_GERACAO, USUARIO_GERACAO, PROTOCOLO) VALUES"
                   " (2024, 1, 2, CURRENT_DATE, CURRENT_DATE, 'PC-1', 'ana', 'TCE-1')");
    const TAnswer answer =
        Post("atualizarsaldos/?entidade=1&exercicio=2024&idusuario=1",
             {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", -2}});
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const std::string id = answer.Body["data"].value("id", "");
    EXPECT_NE(id, "DEAD");
    // The new run marks the months it works on while it goes; its end is the state to read.
    WaitEnd(id);
    EXPECT_EQ(Count("CON_NCGERACAO_LIVROS",
                    "MES = 1 AND DATA_GERACAO IS NULL AND"
                    " MAQUINA_GERACAO IS NULL AND USUARIO_GERACAO IS NULL"),
              1);
    EXPECT_EQ(Count("CON_NCGERACAO_LIVROS",
                    "MES = 2 AND DATA_GERACAO IS NOT NULL AND"
                    " USUARIO_GERACAO = 'ana'"),
              1);
}

TEST_F(BookGenerationTest, TheTablesOfTheScreenAreTheAutomaticBooksOfTheCatalogue) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM TI_GERACAO_LIVROS");
    db->ExecuteSql("INSERT INTO TI_GERACAO_LIVROS (CODIGO, TABELA, DESCRICAO, AUTOMATICA, DESC_LIVRO,"
                   " ORDEM, ENUM) VALUES (5, 'CON_EMPENHO', 'Empenhos', 'S', 'EMP_LIVRO', 1, 5)");
    db->ExecuteSql("INSERT INTO TI_GERACAO_LIVROS (CODIGO, TABELA, DESCRICAO, AUTOMATICA, DESC_LIVRO,"
                   " ORDEM, ENUM) VALUES (6, 'CON_LIQUIDACAO', 'Liquidações', 'N', 'LIQ_LIVRO', 2, 6)");
    const TAnswer answer = Get("contabilizar/carregaTabelas/");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const std::string body = answer.Body.dump();
    EXPECT_NE(body.find("Empenhos"), std::string::npos) << body;
    EXPECT_EQ(body.find("Liquidações"), std::string::npos) << body;
}

// The months offered to a generation: the budget (99) first, then the opening (0), then the
// months up to the request's, each with its order.
TEST_F(BookGenerationTest, TheMonthsOfTheScreenComeInTheirOrder) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM CON_COMPETENCIA WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024");
    for (int month : {3, 1, 2, 4})
        db->ExecuteSql("INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS)"
                       " VALUES (2024, 1, ?, 0)",
                       {month});
    const TAnswer answer = Answer(
        Session->Client().Get(kBase + "contabilizar/carregaCompetencia/", {{"competencia", "3"}}));
    db->ExecuteSql("DELETE FROM CON_COMPETENCIA WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    struct TMonth {
        int Mes;
        std::string Ordem;
        std::string Descricao;
    };
    const std::vector<TMonth> expected = {{99, "-1", "Orçamento"}, {0, "0", "Carga Inicial"},
                                          {1, "1", "Janeiro"},     {2, "2", "Fevereiro"},
                                          {3, "3", "Março"}};
    const TJson& rows = answer.Body["data"]["conNcgeracaoLivross"];
    ASSERT_EQ(rows.size(), expected.size()) << answer.Body.dump();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].Mes);
        EXPECT_EQ(rows[i]["mes"], expected[i].Mes);
        EXPECT_EQ(rows[i]["ordem"], expected[i].Ordem);
        EXPECT_EQ(rows[i]["mesDescricao"], expected[i].Descricao);
    }
}

TEST_F(BookGenerationTest, ABalanceUpdateWalksFromTheBudgetToTheSelectedMonthAndStopsAtDecember) {
    struct TCase {
        int MesSelecionado;
        std::vector<std::string> Calls;
    };
    auto month = [](int AMes, const char* ADate) {
        return "NCSP_ATUALIZA_CONTAS(2024, 1, " + std::to_string(AMes) + ", " +
               (AMes == 12 ? "G" : "L") + ", " + ADate + ", " + (AMes == 12 ? "0" : "1") + ")";
    };
    std::vector<std::string> wholeYear = {month(99, "2024-01-01"), month(0, "2024-01-01")};
    for (int m = 1; m <= 12; ++m) wholeYear.push_back(month(m, "2024-12-31"));
    const std::vector<TCase> cases = {
        {3,
         {month(99, "2024-01-01"), month(0, "2024-01-01"), month(1, "2024-12-31"),
          month(2, "2024-12-31"), month(3, "2024-12-31")}},
        {14, wholeYear},
    };
    for (const auto& c : cases) {
        SetUp();
        const TAnswer answer = Post("atualizarsaldos/?entidade=1&exercicio=2024&idusuario=1",
                                    {{"entidade", 1}, {"exercicio", 2024},
                                     {"mesSelecionado", c.MesSelecionado}});
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson row = WaitEnd(answer.Body["data"].value("id", ""));
        EXPECT_EQ(row.value("status", -1), 2) << c.MesSelecionado;
        EXPECT_EQ(row.value("responseContent", ""),
                  "O processo de Atualização de Saldos foi realizado com Sucesso.");
        EXPECT_EQ(Calls({"NCSP_ATUALIZA_CONTAS"}), c.Calls) << c.MesSelecionado;
        EXPECT_EQ(Count("REGISTRO_GERACAO"), 0) << "a finished run leaves no lock";
    }
}

// A month whose balances the database refuses to update ends the update as failed, also for
// a regeneration's kind of run, and the walk goes no further.
TEST_F(BookGenerationTest, ABalanceUpdateTheDatabaseRefusesEndsAsFailed) {
    for (const int geracao : {0, 1}) {
        SCOPED_TRACE(geracao);
        SetUp();
        Session->Database()->ExecuteSql(
            "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_ATUALIZA_CONTAS')");
        const TAnswer answer = Post("atualizarsaldos/?entidade=1&exercicio=2024&idusuario=1",
                                    {{"entidade", 1}, {"exercicio", 2024},
                                     {"mesSelecionado", 3}, {"Geracao", geracao}});
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson row = WaitEnd(answer.Body["data"].value("id", ""));
        EXPECT_EQ(row.value("status", -1), 4) << row.dump();
        EXPECT_EQ(Calls({"NCSP_ATUALIZA_CONTAS"}).size(), 1u);
        EXPECT_EQ(Count("REGISTRO_GERACAO"), 0);
    }
}

TEST_F(BookGenerationTest, AFullMonthRunWritesTheBooksEmptiesTheQueueAndMarksTheMonth) {
    MonthToGenerate(1);
    // One entry's lines go to the tables of their books.
    Book({{"33111990000", "P", "D", 100.50}, {"21311010100", "P", "C", 100.50},
          {"62110000000", "O", "D", 100.50}, {"52111000000", "O", "C", 100.50}},
         "Lancamento 10");
    Book(book_notes::Control(7), "Lancamento 20");
    QueueRow(1, 5, "EMP_NUMERO = 1");
    const TJson row = Generate();
    EXPECT_EQ(row.value("status", -1), 2) << row.dump();
    EXPECT_EQ(row.value("responseContent", ""), "O processo de Contabilização foi realizado com Sucesso.");
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO", "ENT_CODIGO = 1 AND EXE_ANO = 2024 AND MES = 1"), 2);
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO_CTAS_SALDOP", "ECTCE_CODIGO = '33111990000' AND DEBITO = 100.5"), 1);
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO_CTAS_SALDOO", "ECTCE_CODIGO = '52111000000' AND CREDITO = 100.5"), 1);
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO_CTAS_SALDOC", "ECTCE_CODIGO = '72111000000' AND DEBITO = 7"), 1);
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), 0);
    EXPECT_EQ(Count("CON_NCGERACAO_LIVROS", "MES = 1 AND DATA_GERACAO IS NOT NULL"), 1);
    EXPECT_EQ(Count("CON_NCGERACAO_LIVROS", "COALESCE(MAQUINA_GERACAO, '') <> ''"), 0);
    EXPECT_EQ(Count("REGISTRO_GERACAO"), 0);
    // Clean-up first, then the month's books, the balances of each entry's posting code (the
    // notes' has them), and the month's balance; no month is left, so no second pass reads the
    // books again.
    const std::vector<std::string> calls = Calls({"SP_CRIA_GENERATIONS", "NCSP_LIVROS_DIARIO",
                                                  "NCSP_ATUALIZA_CONTAS_LIVROS", "NCSP_ATUALIZA_CONTAS"});
    EXPECT_EQ(Names(calls),
              (std::vector<std::string>{"SP_CRIA_GENERATIONS", "NCSP_LIVROS_DIARIO",
                                        "NCSP_ATUALIZA_CONTAS_LIVROS", "NCSP_ATUALIZA_CONTAS_LIVROS",
                                        "NCSP_ATUALIZA_CONTAS"}))
        << testing::PrintToString(Calls());
}

TEST_F(BookGenerationTest, AMonthLeftUngeneratedIsGeneratedByAReprocessingPass) {
    MonthToGenerate(1);
    MonthToGenerate(2);
    Book(book_notes::Control(7), "Lancamento 20");
    Book(book_notes::Control(9), "Lancamento 21", 2);
    const TJson row = Generate();
    EXPECT_EQ(row.value("status", -1), 2) << row.dump();
    EXPECT_EQ(Count("CON_NCGERACAO_LIVROS", "MES IN (1, 2) AND DATA_GERACAO IS NOT NULL"), 2);
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO", "MES = 2"), 1);
    const auto books = Calls({"NCSP_LIVROS_DIARIO"});
    ASSERT_EQ(books.size(), 2u) << testing::PrintToString(Calls());
    EXPECT_NE(books[1].find("2024-02-01, 2024-02-29"), std::string::npos) << books[1];
}

TEST_F(BookGenerationTest, ARegenerationWritesTheQueuedDocumentsBooksAndTakesThemOffTheQueue) {
    MonthToGenerate(1);
    // The note's save queues it; the other queued document gives no rows.
    const int note = Book(book_notes::Patrimonial(30), "Lancamento 10");
    QueueRow(900008, 33, " and a.codigo = " + std::to_string(note + 100));
    ASSERT_EQ(Count("CON_NCLISTA_GERACAO"), 2);
    const TJson row = Generate({{"Geracao", 1}});
    EXPECT_EQ(row.value("status", -1), 2) << row.dump();
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO", "ID_TABELA = 33 AND MES = 1"), 1);
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO_CTAS_SALDOP", "ECTCE_CODIGO = '33111990000' AND DEBITO = 30"), 1);
    // Each queued document leaves the queue once its books are written.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), 0);
    const auto books = Calls({"NCSP_LIVROS_DIARIO"});
    EXPECT_EQ(books.size(), 2u) << testing::PrintToString(Calls());
}

// A document its save queued is kept by its keys, not as a condition; the regeneration makes
// the condition from them and writes the document's books.
TEST_F(BookGenerationTest, ADocumentQueuedByItsKeysIsRegeneratedFromThem) {
    MonthToGenerate(1);
    const int note = Book(book_notes::Patrimonial(12), "Lancamento 12");
    ASSERT_GT(note, 0);
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO", "ID_TABELA = 33 AND FILTRO IS NULL AND " +
                                               std::string(book_queue_keys::kDocument) +
                                               " = 'codigo=" + std::to_string(note) + "'"),
              1);
    const TJson row = Generate({{"Geracao", 1}});
    EXPECT_EQ(row.value("status", -1), 2) << row.dump();
    EXPECT_EQ(
        Count("CON_NCLIVROS_DIARIO_CTAS_SALDOP", "ECTCE_CODIGO = '33111990000' AND DEBITO = 12"),
        1);
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), 0);
    const auto books = Calls({"NCSP_LIVROS_DIARIO"});
    ASSERT_EQ(books.size(), 1u) << testing::PrintToString(Calls());
    EXPECT_NE(books[0].find(" and a.codigo = " + std::to_string(note)), std::string::npos)
        << books[0];
}

TEST_F(BookGenerationTest, AFailedRunEndsWithStatus4) {
    struct TCase {
        const char* Name;
        int Geracao;
        std::string Response;  // contained in the final response
    };
    const std::vector<TCase> cases = {
        {"full run", 0, "O Sistema encontrou inconsistências no encerramento"},
        // A regeneration of queued documents tells its failure.
        {"regeneration", 1, "Erro ao contabilizar Janeiro: "},
        {"regeneration of a full month", 2, "Erro ao contabilizar Janeiro: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        MonthToGenerate(1);
        Entry(900001, 1, nullptr, "11111190000", 40);  // January's books of an earlier run
        Session->Database()->ExecuteSql(
            "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_LIVROS_DIARIO')");
        Book(book_notes::Patrimonial(1), "Lancamento 10");  // queued by its save
        const TJson row = Generate({{"Geracao", c.Geracao}}, c.Response);
        EXPECT_EQ(row.value("status", -1), 4);
        EXPECT_NE(row.value("responseContent", "").find(c.Response), std::string::npos) << row.dump();
        // A failed run leaves nothing of its own: the month keeps its books and the queue its
        // documents, and the marks and the lock are gone.
        EXPECT_EQ(Books(), (TBooks{1, 2, 40, 40}));
        EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), 1);
        EXPECT_EQ(Count("REGISTRO_GERACAO"), 0);
        EXPECT_EQ(Count("CON_NCGERACAO_LIVROS", "COALESCE(MAQUINA_GERACAO, '') <> ''"), 0);
        EXPECT_EQ(Count("CON_ENTIDADE", "COALESCE(MAQUINA_GERACAO, '') <> ''"), 0);
    }
}

TEST_F(BookGenerationTest, AFindingAfterTheRunHandsTheClientThePcaspReportUnlessTurnedOff) {
    struct TCase {
        std::string Query;  // after the entity, exercise and user
        std::string Response;
    };
    const std::vector<TCase> cases = {
        {"", "\"tagRelatorio\":283"},
        {"&imprimerelatorio=n", "O Sistema encontrou inconsistências no encerramento"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        SetUp();
        MonthToGenerate(1);
        Book(book_notes::Control(7), "Lancamento 20");
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCLIVROS_INCONSISTENCIAS (ID, EXE_ANO, ENT_CODIGO, MES, TIPO, DESCRICAO,"
            " CODIGO, TIPO_REL_PCASP) VALUES (1, 2024, 1, 1, 'PCASP', 'Conta sem saldo', 5, 0)");
        const TJson body = {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1},
                            {"ultimoMes", 1}, {"meses", TJson::array({{{"mes", 1}}})}};
        const TAnswer answer =
            Post("contabilizar/?entidade=1&exercicio=2024&idusuario=1" + c.Query, body);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const std::string id = answer.Body["data"].value("id", "");
        WaitEnd(id, c.Response);
        // The report request follows the run's own end: the protocol is read once the child
        // is done with it.
        std::this_thread::sleep_for(1500ms);
        const TJson row = Protocol(id);
        EXPECT_EQ(row.value("status", -1), 4);
        EXPECT_NE(row.value("responseContent", "").find(c.Response), std::string::npos)
            << row.dump();
        if (c.Query.empty()) {
            const TJson report = TJson::parse(row.value("responseContent", ""), nullptr, false);
            EXPECT_EQ(report["titleRelatorio"], "Relatório de Inconsistencia PCASP");
        }
    }
}

// A rerun replaces the books of its months: the month's entries that are not sent go with
// their lines and are written again, so every run leaves what the first one left. Other
// months (0 and 99 too, sent with January), sent entries and a sent month are left as they
// were: a sent month keeps the books the audit court received.
TEST_F(BookGenerationTest, ARerunReplacesTheBooksOfItsMonthsAndLeavesTheOthersAsTheyWere) {
    MonthToGenerate(1);
    Postings(40);
    Book(book_notes::Patrimonial(23), "Lancamento 1", 2);  // February's
    Entry(900001, 1, "R1", "11111190000", 7);  // a sent entry of January
    Entry(900002, 0, nullptr, "11111190000", 11);
    Entry(900003, 99, nullptr, "52111000000", 13);
    Entry(900004, 3, nullptr, "72111000000", 17);
    // February was sent with its one entry; its note is still there.
    Entry(900005, 2, "R2", "11111190000", 19);
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, DATA_GERACAO, PROTOCOLO)"
        " VALUES (2024, 1, 2, '2024-03-01', 'R2')");
    const std::string others = "D.MES <> 1 OR COALESCE(D.PROTOCOLO, '') <> ''";
    const TBooks othersBefore = Books(others);
    ASSERT_EQ(othersBefore, (TBooks{5, 10, 67, 67}));

    const TJson months = {{"meses", TJson::array({{{"mes", 1}}, {{"mes", 2}}})},
                          {"ultimoMes", 2}, {"mesSelecionado", 2}};
    // 40 notes of two lines: debits and credits of 1.25 + 2.25 + ... + 40.25 = 830.
    const TBooks january{41, 82, 830 + 7, 830 + 7};
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(Generate(months).value("status", -1), 2);
        EXPECT_EQ(Books("D.MES = 1"), january);
        EXPECT_EQ(Books(others), othersBefore);
        EXPECT_EQ(LinesWithoutEntry(), 0);
    }
}

// A run is one transaction: a child killed half-way through writing a month leaves the books
// as the run before it left them (the removal of the month rolls back with the rest), and the
// next run gives the same books again. Debian's Firebird may stall the other processes for a
// while after a kill inside the engine, so the waits are long.
TEST_F(BookGenerationTest, ARunKilledHalfWayLeavesTheBooksOfTheRunBeforeIt) {
    constexpr int kNotes = 50, kPairs = 20;  // 2000 book rows: the walk takes a second or two
    constexpr int kLines = 2 * kNotes * kPairs;
    MonthToGenerate(1);
    Postings(kNotes, kPairs);
    ASSERT_EQ(Generate({}, "", 180s).value("status", -1), 2);
    const TBooks first = Books();
    ASSERT_EQ(first.Entries, kNotes);
    ASSERT_EQ(first.Lines, kLines);

    const std::string id = Start();
    // The kill lands while the child writes the month's entries, a quarter of the way through
    // the book rows (the walk tells its progress every 100 rows). Had the run ended first, its
    // protocol would not end as a process that died.
    int reached = 0;
    pid_t child = -1;
    const auto until = std::chrono::steady_clock::now() + 120s;
    while (reached < kLines / 4 && std::chrono::steady_clock::now() < until) {
        const std::string text = Protocol(id).value("responseContent", "");
        int index = 0, count = 0;
        if (sscanf(text.c_str(), "Gerando os livros %d de %d", &index, &count) == 2)
            reached = index;
        if (child < 0)
            child = ChildRunning(Session->Server().Pid, id);
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_GT(child, 0) << "o processo do protocolo " << id << " não foi encontrado";
    ASSERT_GE(reached, kLines / 4) << Protocol(id).dump();
    ASSERT_EQ(kill(child, SIGKILL), 0);

    const TJson killed = WaitEndOfKilled(id, 180s);
    EXPECT_EQ(killed.value("status", -1), 4) << killed.dump();
    EXPECT_EQ(LinesWithoutEntry(), 0);
    EXPECT_EQ(Books(), first);

    EXPECT_EQ(Generate({}, "", 180s).value("status", -1), 2);
    EXPECT_EQ(Books(), first);
    EXPECT_EQ(LinesWithoutEntry(), 0);
}

// The embedded engine's lock table of a database is memory its processes share, under a mutex
// the engine does not recover when its holder dies. A child killed while it holds it leaves
// every other process of the database waiting for ever: the server finds out by its check
// after the child's end, ends with code 1 for its service manager to start it again, and the
// fresh start (no process left on the old table) serves, ending the killed child's protocol.
// The kill is put exactly there by a debugger: the child is stopped right after it took the
// mutex of its database's lock table, and killed.
class BookGenerationStallTest : public BookGenerationTest {
protected:
    static void SetUpTestSuite() {
        StartSession("EngineCheckSeconds=5\n", {testing_support::OpenedExercise(2024)});
    }

    // The engine names a database's lock table after the file's device and inode, each as the
    // hex of its eight bytes in memory order.
    static std::string FileId(const std::filesystem::path& AFile) {
        struct stat info {};
        if (::stat(AFile.c_str(), &info) != 0)
            return "";
        std::string id;
        char digits[3];
        for (const uint64_t value : {static_cast<uint64_t>(info.st_dev),
                                     static_cast<uint64_t>(info.st_ino)}) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
            for (size_t i = 0; i < sizeof value; ++i) {
                std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
                id += digits;
            }
        }
        return id;
    }

    static bool Alive(pid_t APid) { return kill(APid, 0) == 0; }
};

TEST_F(BookGenerationStallTest, AChildKilledHoldingTheLockTableEndsTheServerForAFreshStart) {
    if (testing_support::TServerEngine::Wanted())
        GTEST_SKIP() << "o servidor Firebird guarda as suas tabelas de bloqueio para si";
    if (!engine_kill::Available())
        GTEST_SKIP() << "gdb não está instalado ou não pode examinar outro processo";
    MonthToGenerate(1);
    Postings(50, 20);
    const std::string fileId = FileId(Session->Server().Home / "TORVANE_CONTABIL.FDB");
    ASSERT_FALSE(fileId.empty());

    const std::string id = Start();
    pid_t child = -1;
    std::string range;
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (range.empty() && std::chrono::steady_clock::now() < until) {
        if (child < 0)
            child = ChildRunning(Session->Server().Pid, id);
        if (child > 0)
            range = engine_kill::MappingOf(child, "/fb_lock_" + fileId);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_FALSE(range.empty()) << "o processo do protocolo " << id << " não abriu o banco";
    // The child's next take of the table's mutex, then the kill.
    const std::filesystem::path gdbOutput = Session->Server().Home / "gdb.txt";
    const std::string script = engine_kill::KillHoldingSharedMutex(child, "/fb_lock_" + fileId);
    ASSERT_EQ(engine_kill::RunGdb(child, script, gdbOutput, 120s), 0)
        << testing_support::ReadFile(gdbOutput);
    for (int i = 0; i < 100 && Alive(child); ++i) std::this_thread::sleep_for(20ms);
    ASSERT_FALSE(Alive(child));

    // Check (5 s) and stop (10 s at most): the server ends with 1, no child of it left.
    EXPECT_EQ(Session->Server().WaitExit(90s), 1) << Session->Server().Console();
    EXPECT_NE(Session->Server().Console().find(
                  "[Tserver.EngineCheck] O banco de dados não respondeu em 5 s depois que um "
                  "processo de trabalho terminou por um sinal"),
              std::string::npos)
        << Session->Server().Console();

    // What the service manager does: a new start, which serves and ends the dead run.
    ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
    const TJson killed = WaitEnd(id, "terminou antes do fim", 60s);
    EXPECT_EQ(killed.value("status", -1), 4) << killed.dump();
    EXPECT_EQ(Generate({}, "", 180s).value("status", -1), 2);
    EXPECT_EQ(Books().Entries, 50);
    EXPECT_EQ(LinesWithoutEntry(), 0);
}

}  // namespace book_generation_tests
