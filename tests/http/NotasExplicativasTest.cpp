#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The explanatory notes ("api/v1/torvane/contabil/notas/explicativas/") of the request's
// exercise (2024) and entity (1), on a Mato Grosso do Sul installation.
namespace notas_explicativas_tests {

using TJson = nlohmann::ordered_json;

const std::string kNotas = "/api/v1/torvane/contabil/notas/explicativas/";

struct TError {
    std::string Path;
    std::string Message;
};

class NotasExplicativasTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {"EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2024;"
                          " INSERT INTO CON_EXERCICIO (EXE_ANO, CONVERGENCIA_PCASP) VALUES (2024, 0);"
                          " END"});
        auto db = Session->Database();
        // Beside the chart the exercise opened with: the chart of the exercise, the converged chart (9999) and another state's chart.
        for (const char* sql : {
                 "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, DESCRICAO,"
                 " ESPECIFICACAO) VALUES (2024, '1.1.1', 'MS', 'Caixa', 'Caixa de 2024')",
                 "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, DESCRICAO,"
                 " ESPECIFICACAO) VALUES (9999, '1.1.1', 'MS', 'Caixa', 'Caixa convergida')",
                 "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, DESCRICAO,"
                 " ESPECIFICACAO) VALUES (2024, '1.1.1', 'MT', 'Caixa', 'Caixa de Mato Grosso')",
                 // Another entity's note of the same exercise.
                 "INSERT INTO CON_NOTAS_EXPLICATIVAS (CODIGO, EXE_ANO, ENT_CODIGO, PCASP_CODIGO,"
                 " DESCRICAO) VALUES (1, 2024, 2, '1.1.1', 'Da outra entidade')",
                 "UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MS' WHERE ID = 1"})
            db->ExecuteSql(sql);
        // The state is read once, at start: the server starts again to see it.
        db.reset();
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening({}, std::chrono::seconds(60)))
            << Session->Server().Console();
    }

    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kNotas, body, "application/json")
                                        : client.Put(kNotas, body, "application/json"));
    }
    static TJson Saved(const TJson& ABody, const std::string& AMethod = "POST") {
        const TAnswer saved = Send(AMethod, ABody);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"];
    }
    static TAnswer Get(const std::string& AQuery, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kNotas + AQuery, AHeaders));
    }
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    static TJson Note(const std::string& AAccount, const std::string& AText) {
        return {{"exeAno", 2024},           {"entCodigo", 1},          {"mes", 3},
                {"pcaspCodigo", AAccount},  {"descricao", AText},      {"dataCadastro", "10/03/2024"},
                {"dataIni", "01/01/2024"},  {"dataFim", "31/03/2024"}};
    }
};

TEST_F(NotasExplicativasTest, ListShowsTheRequestsNotesWithTheirChartText) {
    Saved(Note("1.1.1", "Saldo de caixa"));
    Saved(Note("9.9.9", "Conta fora do plano"));
    TJson lastYear = Note("1.1.1", "Ano anterior");
    lastYear["exeAno"] = 2023;
    Saved(lastYear);

    // Only entity 1's notes of 2024, also the one whose account the chart lacks.
    const TAnswer list = Get("?orderBy=codigo");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conNotasExplicativass"];
    ASSERT_EQ(rows.size(), 2u) << list.Body.dump();
    EXPECT_EQ(rows[0]["especificacao"], "Caixa de 2024");
    EXPECT_EQ(rows[0]["dataIni"], "01/01/2024");
    EXPECT_EQ(rows[0]["usuario"], 1);
    EXPECT_EQ(rows[1]["pcaspCodigo"], "9.9.9");
    EXPECT_EQ(rows[1]["especificacao"], "");

    // A converged exercise reads the chart of 9999.
    Session->Database()->ExecuteSql("UPDATE CON_EXERCICIO SET CONVERGENCIA_PCASP = 1");
    const TAnswer converged = Get("?pcaspCodigo=1.1.1");
    ASSERT_EQ(converged.Body["data"]["conNotasExplicativass"].size(), 1u) << converged.Body.dump();
    EXPECT_EQ(converged.Body["data"]["conNotasExplicativass"][0]["especificacao"],
              "Caixa convergida");

    const TAnswer page =
        Get("?orderBy=codigo desc", {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    ASSERT_EQ(page.Body["data"]["conNotasExplicativass"].size(), 1u) << page.Body.dump();
    EXPECT_EQ(page.Body["data"]["conNotasExplicativass"][0]["codigo"], 1);
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "2") << page.Body.dump();
    EXPECT_EQ(Get("?descricao=Nada").Body["data"], TJson::object());
}

TEST_F(NotasExplicativasTest, SavesNumberPerEntityAndUpdateRowId) {
    // Entity 2 holds note 1 of 2024 already; entity 1's first note is its own 1. A body without
    // entity or exercise is stored under the request's, and "id" 0 inserts even by PUT.
    TJson bare = Note("1.1.1", "Sem entidade");
    bare.erase("exeAno");
    bare.erase("entCodigo");
    bare["id"] = 0;
    const TJson first = Saved(bare, "PUT");
    EXPECT_EQ(first["codigo"], 1);
    EXPECT_EQ(first["exeAno"], 2024);
    EXPECT_EQ(first["entCodigo"], 1);
    const int firstId = first["id"].get<int>();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_NOTAS_EXPLICATIVAS WHERE ID = " +
                    std::to_string(firstId) +
                    " AND EXE_ANO = 2024 AND ENT_CODIGO = 1 AND CODIGO = 1 AND USUARIO = 1"
                    " AND DATA_FIM = '2024-03-31' AND DATAMOD = CURRENT_DATE"),
              1);
    const TJson second = Saved(Note("1.1.1", "Segunda"));
    EXPECT_EQ(second["codigo"], 2);

    // An update writes row "id" alone and may not take a number the entity's other note holds.
    TJson edit = Note("1.1.1", "Texto novo");
    edit["id"] = firstId;
    const TJson edited = Saved(edit);
    EXPECT_EQ(edited["codigo"], 1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_NOTAS_EXPLICATIVAS WHERE ID = " +
                    std::to_string(firstId) + " AND CODIGO = 1 AND DESCRICAO = 'Texto novo'"),
              1);
    TJson taken = edit;
    taken["codigo"] = 2;
    const TAnswer clash = Send("PUT", taken);
    EXPECT_EQ(clash.Status, 400) << clash.Body.dump();
    EXPECT_EQ(clash.Body["data"], "Não foi possível salvar a Nota Explicativa.");
    EXPECT_EQ(clash.Body["error"], "Já existe a Nota Explicativa 2 no exercício 2024 da entidade 1.");
    TJson unknown = edit;
    unknown["id"] = second["id"].get<int>() + 1000;
    const TAnswer gone = Send("PUT", unknown);
    EXPECT_EQ(gone.Status, 400);
    EXPECT_EQ(gone.Body["error"], "Nota Explicativa não encontrada.");
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_NOTAS_EXPLICATIVAS WHERE ID = " +
                    std::to_string(second["id"].get<int>()) +
                    " AND CODIGO = 2 AND DESCRICAO = 'Segunda'"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_NOTAS_EXPLICATIVAS"), 3);

    auto client = Session->Client();
    const TAnswer deleted = Answer(client.Delete(kNotas + std::to_string(firstId)));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Nota Explicativa excluída.");
    const TAnswer missing = Answer(client.Delete(kNotas + std::to_string(firstId)));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Nota Explicativa não encontrada.");
    const TAnswer malformed = Answer(client.Delete(kNotas + "um"));
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir a Nota Explicativa.");
}

TEST_F(NotasExplicativasTest, RulesNameEveryFieldAtOnce) {
    struct Case {
        const char* what;
        TJson body;
        std::vector<TError> errors;
    };
    const std::vector<Case> cases = {
        {"empty body",
         TJson::object(),
         {{"pcaspCodigo", "Informe a Conta PCASP."},
          {"dataCadastro", "Informe a Data do Cadastro."},
          {"dataIni", "Informe a Data Inicial."},
          {"dataFim", "Informe a Data Final."},
          {"descricao", "Informe a Descrição."}}},
        {"blanks and empty dates",
         {{"pcaspCodigo", "  "},
          {"dataCadastro", "__/__/____"},
          {"dataIni", "  /  /    "},
          {"dataFim", " "},
          {"descricao", "   "}},
         {{"pcaspCodigo", "Informe a Conta PCASP."},
          {"dataCadastro", "Informe a Data do Cadastro."},
          {"dataIni", "Informe a Data Inicial."},
          {"dataFim", "Informe a Data Final."},
          {"descricao", "Informe a Descrição."}}},
        {"only the text", Note("1.1.1", ""), {{"descricao", "Informe a Descrição."}}},
    };
    const int before = Count("SELECT COUNT(*) AS N FROM CON_NOTAS_EXPLICATIVAS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TAnswer answer = Send("POST", c.body);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        const TJson& errors = answer.Body["data"];
        ASSERT_TRUE(errors.is_array()) << answer.Body.dump();
        ASSERT_EQ(errors.size(), c.errors.size()) << answer.Body.dump();
        for (size_t i = 0; i < c.errors.size(); ++i) {
            EXPECT_EQ(errors[i]["path"], c.errors[i].Path);
            EXPECT_EQ(errors[i]["message"], c.errors[i].Message);
        }
    }
    TJson wrongDate = Note("1.1.1", "Data ruim");
    wrongDate["dataIni"] = "30/02/2024";
    const TAnswer failed = Send("POST", wrongDate);
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar a Nota Explicativa.");
    EXPECT_EQ(failed.Body["error"], "Data inválida '30/02/2024'") << failed.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_NOTAS_EXPLICATIVAS"), before);
}

// Another save holds the notes' numbering and inserted number 1 of the entity without committing
// yet: this save waits for it, takes number 2 and leaves the other note as it was.
TEST_F(NotasExplicativasTest, ANewNumberNeverOverwritesAConcurrentSave) {
    auto other = Session->Database();
    ASSERT_TRUE(other->Starttransaction());
    other->ExecuteSql(
        "UPDATE OR INSERT INTO TORVANE_NUMERACAO (CHAVE) VALUES ('CON_NOTAS_EXPLICATIVAS')"
        " MATCHING (CHAVE)");
    other->ExecuteSql(
        "INSERT INTO CON_NOTAS_EXPLICATIVAS (CODIGO, EXE_ANO, ENT_CODIGO, PCASP_CODIGO, DESCRICAO)"
        " VALUES (1, 2024, 1, '1.1.1', 'Concorrente')");
    auto saved = std::async(std::launch::async, [] { return Send("POST", Note("1.1.1", "Esta")); });
    ASSERT_EQ(saved.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
        << "the save must wait for the numbering";
    ASSERT_TRUE(other->CommitTransaction());
    const TAnswer answer = saved.get();
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["codigo"], 2);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_NOTAS_EXPLICATIVAS WHERE CODIGO = 1"
                    " AND EXE_ANO = 2024 AND ENT_CODIGO = 1 AND DESCRICAO = 'Concorrente'"),
              1);
}

}  // namespace notas_explicativas_tests
