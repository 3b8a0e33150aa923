// Book generation over HTTP: the start routes under the generation lock, the status routes and
// the runs of the real child process on the server's database, with the book procedures'
// stand-ins logging their calls.
#include <gtest/gtest.h>
#include <httplib.h>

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

}  // namespace book_generation_tests
