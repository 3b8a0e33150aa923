// Book generation over HTTP: the start routes under the generation lock, the status routes and
// the runs of the real child process on the server's database, with the book procedures'
// stand-ins logging their calls.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

namespace book_generation_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kBase = "/api/v1/torvane/contabil/";
const std::string kStatusRoute = "/api/v1/torvane/statusprotocol/";

class BookGenerationTest : public testing_support::TSessionSuite {
protected:
    void SetUp() override {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM REGISTRO_GERACAO");
        db->ExecuteSql("DELETE FROM CON_NCGERACAO_LIVROS");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, IMPORTACAO)"
                       " VALUES (1, 'Prefeitura', 'N') MATCHING (ENT_CODIGO)");
        for (const char* table :
             {"TORVANE_CHAMADAS_SUBSTITUTAS", "TORVANE_FALHAS_SUBSTITUTAS", "NCSP_LIVROS_DIARIO_DADOS",
              "CON_NCLISTA_GERACAO", "CON_NCLIVROS_INCONSISTENCIAS", "CON_NCLIVROS_DIARIO_CTAS_SALDOC",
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

    // A book row of the stand-ins' full-month procedure for entity 1, January 2024.
    static void Book(int ATabela, int ALancamento, const std::string& AConta,
                     const std::string& ADebito, const std::string& ACredito, int AMes = 1) {
        const std::string date = "2024-" + std::string(AMes < 10 ? "0" : "") + std::to_string(AMes) + "-15";
        Session->Database()->ExecuteSql(
            "INSERT INTO NCSP_LIVROS_DIARIO_DADOS (PROCEDIMENTO, EXE_ANO, ENT_CODIGO, MES, TMC_CODIGO,"
            " MCC_DATA, DEBITO, CREDITO, ID_TABELA, LANCAMENTO, DESCRICAO_TABELA, HISTORICO,"
            " ECTCE_CODIGO) VALUES ('NCSP_LIVROS_DIARIO', 2024, 1, ?, 1, ?, ?, ?, ?, ?, ' CON_EMPENHO ',"
            " ?, ?)",
            {AMes, date, ADebito, ACredito, ATabela, ALancamento,
             "Lancamento " + std::to_string(ALancamento), AConta});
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
    // Starts a generation of January 2024 and waits for its end.
    static TJson Generate(const TJson& AMembers = TJson::object(), const std::string& AContains = "") {
        TJson body = {{"entidade", 1},  {"exercicio", 2024}, {"mesSelecionado", 1},
                      {"ultimoMes", 1}, {"Geracao", 0},      {"usuario", "ana"},
                      {"meses", TJson::array({{{"mes", 1}}})}};
        for (const auto& [name, value] : AMembers.items()) body[name] = value;
        const TAnswer answer = Post("contabilizar/?entidade=1&exercicio=2024&idusuario=1", body);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return WaitEnd(answer.Body["data"].value("id", ""), AContains);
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
    EXPECT_EQ(Count("CON_NCGERACAO_LIVROS",
                    "MES = 1 AND DATA_GERACAO IS NULL AND MAQUINA_GERACAO IS NULL"),
              1);
    EXPECT_EQ(Count("CON_NCGERACAO_LIVROS", "MES = 2 AND DATA_GERACAO IS NOT NULL"), 1);
    WaitEnd(id);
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
    Book(5, 10, "1.1.1.1", "100.50", "0");
    Book(5, 10, "5.2.1.1", "0", "100.50");
    Book(10, 20, "7.1.1.1", "7", "0");  // a posting code without balances of its own
    QueueRow(1, 5, "EMP_NUMERO = 1");
    const TJson row = Generate();
    EXPECT_EQ(row.value("status", -1), 2) << row.dump();
    EXPECT_EQ(row.value("responseContent", ""), "O processo de Contabilização foi realizado com Sucesso.");
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO", "ENT_CODIGO = 1 AND EXE_ANO = 2024 AND MES = 1"), 2);
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO_CTAS_SALDOP", "ECTCE_CODIGO = '1.1.1.1' AND DEBITO = 100.5"), 1);
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO_CTAS_SALDOO", "ECTCE_CODIGO = '5.2.1.1' AND CREDITO = 100.5"), 1);
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO_CTAS_SALDOC", "ECTCE_CODIGO = '7.1.1.1'"), 1);
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), 0);
    EXPECT_EQ(Count("CON_NCGERACAO_LIVROS", "MES = 1 AND DATA_GERACAO IS NOT NULL"), 1);
    EXPECT_EQ(Count("CON_NCGERACAO_LIVROS", "COALESCE(MAQUINA_GERACAO, '') <> ''"), 0);
    EXPECT_EQ(Count("REGISTRO_GERACAO"), 0);
    // Clean-up first, then the month's books, the balances of the posting code that has them,
    // and the month's balance; no month is left, so no second pass reads the books again.
    const std::vector<std::string> calls = Calls({"SP_CRIA_GENERATIONS", "NCSP_LIVROS_DIARIO",
                                                  "NCSP_ATUALIZA_CONTAS_LIVROS", "NCSP_ATUALIZA_CONTAS"});
    EXPECT_EQ(Names(calls),
              (std::vector<std::string>{"SP_CRIA_GENERATIONS", "NCSP_LIVROS_DIARIO",
                                        "NCSP_ATUALIZA_CONTAS_LIVROS", "NCSP_ATUALIZA_CONTAS"}))
        << testing::PrintToString(Calls());
}

TEST_F(BookGenerationTest, AMonthLeftUngeneratedIsGeneratedByAReprocessingPass) {
    MonthToGenerate(1);
    MonthToGenerate(2);
    Book(11, 20, "7.1.1.1", "7", "0");
    Book(11, 21, "7.1.1.1", "9", "0", 2);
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
    QueueRow(7, 5, "EMP_NUMERO = 1");
    QueueRow(8, 5, "EMP_NUMERO = 2");
    Book(5, 10, "1.1.1.1", "30", "0");
    // The queued documents' rows: only the queued call gives them.
    Session->Database()->ExecuteSql(
        "UPDATE NCSP_LIVROS_DIARIO_DADOS SET PROCEDIMENTO = 'FILA', FILTRO = 'EMP_NUMERO = 1'");
    const TJson row = Generate({{"Geracao", 1}});
    EXPECT_EQ(row.value("status", -1), 2) << row.dump();
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO", "ID_TABELA = 5 AND MES = 1"), 1);
    EXPECT_EQ(Count("CON_NCLIVROS_DIARIO_CTAS_SALDOP", "ECTCE_CODIGO = '1.1.1.1' AND DEBITO = 30"), 1);
    // Each queued document leaves the queue once its books are written.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), 0);
    const auto books = Calls({"NCSP_LIVROS_DIARIO"});
    EXPECT_EQ(books.size(), 2u) << testing::PrintToString(Calls());
}

TEST_F(BookGenerationTest, AFailedRunEndsWithStatus4) {
    struct TCase {
        const char* Name;
        int Geracao;
        std::string Response;  // contained in the final response
        int QueueRowsLeft;
    };
    const std::vector<TCase> cases = {
        {"full run", 0, "O Sistema encontrou inconsistências no encerramento", 0},
        // A regeneration of queued documents tells its failure and keeps the queue rows.
        {"regeneration", 1, "Erro ao contabilizar Janeiro: ", 1},
        {"regeneration of a full month", 2, "Erro ao contabilizar Janeiro: ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        MonthToGenerate(1);
        QueueRow(1, 5, "EMP_NUMERO = 1");
        Session->Database()->ExecuteSql(
            "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_LIVROS_DIARIO')");
        Book(5, 10, "1.1.1.1", "1", "0");
        const TJson row = Generate({{"Geracao", c.Geracao}}, c.Response);
        EXPECT_EQ(row.value("status", -1), 4);
        EXPECT_NE(row.value("responseContent", "").find(c.Response), std::string::npos) << row.dump();
        EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), c.QueueRowsLeft);
        EXPECT_EQ(Count("REGISTRO_GERACAO"), 0);
        EXPECT_EQ(Count("CON_NCGERACAO_LIVROS", "COALESCE(MAQUINA_GERACAO, '') <> ''"), 0);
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
        Book(10, 20, "7.1.1.1", "7", "0");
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

}  // namespace book_generation_tests
