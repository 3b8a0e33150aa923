#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The funding-source breakdowns ("api/v1/torvane/contabil/desdobramentofonte"): the thresholds
// of the standard codes per exercise, the lists by kind, the save rules, the codes in use and
// the delete, and the rebuild of the funding sources inside the save.
namespace desdobramento_fonte_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/desdobramentofonte";
const char* const kSaveFailure = "Não foi possível salvar o desdobramento da fonte";
const char* const kStandard =
    "Este Desdobramento não pode ser removido, pois é um registro padrão do TCE.";
const char* const kUsedDelete = "Este Desdobramento já foi utilizado não pode ser removido.";
const char* const kUsedSave = "Este Desdobramento já foi utilizado não pode ser alterado.";
const std::string kAbove =
    "Para novos desdobramento do Detalhamento da Fonte, deve-se informar um "
    "código maior que ";

class DesdobramentoFonteTest : public testing_support::TSessionSuite {
protected:
    // The standard codes the database brings: 1 and the threshold of 2022 and of 2023, and a
    // funding source of code 1 in 2022 that the rebuild copies to the codes detailing it.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        for (const char* row : {"(1, 2022, 'Recursos livres', 1)", "(1000, 2022, 'Limite', 1)",
                                "(1, 2023, 'Recursos livres', 1)", "(8999999, 2023, 'Limite', 1)"})
            db->ExecuteSql(
                std::string("INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, DESCRICAO,"
                            " DETALHAMENTO) VALUES ") +
                row);
        db->ExecuteSql(
            "INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE, COD_DESDOBRAMENTO,"
            " VERSAO_ESTADO, DESCRICAO) VALUES (1, 2022, 1, '500', 1, '', 'Livres')");
    }

    static httplib::Client Client(int AExercicio) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", "1"}});
        return client;
    }
    static TAnswer Save(int AExercicio, const TJson& ABody, const char* AMethod = "POST") {
        auto client = Client(AExercicio);
        const std::string body = ABody.is_string() ? ABody.get<std::string>() : ABody.dump();
        return Answer(std::string(AMethod) == "POST"
                          ? client.Post(kRoute, body, "application/json")
                          : client.Put(kRoute, body, "application/json"));
    }
    static TAnswer Delete(int AExercicio, const std::string& ATail) {
        return Answer(Client(AExercicio).Delete(kRoute + "/" + ATail));
    }
    static std::vector<int> Codes(int AExercicio, const std::string& ATail) {
        const TAnswer answer = Answer(Client(AExercicio).Get(kRoute + ATail));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        std::vector<int> codes;
        if (answer.Body["data"].contains("tboDesdobramentoFontes"))
            for (const TJson& row : answer.Body["data"]["tboDesdobramentoFontes"])
                codes.push_back(row["codigo"]);
        return codes;
    }
    static int64_t Count(const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AWhere)["N"]
            .AsInteger();
    }
    // The messages of a refusal, in order.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry["path"].get<std::string>() + ": " +
                                   entry["message"].get<std::string>());
        return messages;
    }
};

TEST_F(DesdobramentoFonteTest, ThresholdsOfTheExerciseAndTheListsByKind) {
    struct TCase {
        int Exercicio;
        int Codigo;
        std::vector<std::string> Refusal;  // empty: saved
    };
    const TCase cases[] = {
        {2022, 1000, {"codigo: " + kAbove + "1000."}},
        {2022, 1001, {}},
        {2023, 1001, {"codigo: " + kAbove + "8999999."}},
        {2023, 8999999, {"codigo: " + kAbove + "8999999."}},
        {2023, 9000000, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Exercicio) + " " + std::to_string(c.Codigo));
        // The body's exercise is not the one stored: the request's is.
        const TAnswer answer = Save(c.Exercicio, {{"codigo", c.Codigo},
                                                  {"descricao", "Convênio estadual"},
                                                  {"detalhamento", 1},
                                                  {"exeAno", 1999}});
        if (!c.Refusal.empty()) {
            EXPECT_EQ(answer.Status, 400);
            EXPECT_EQ(Messages(answer), c.Refusal) << answer.Body.dump();
            continue;
        }
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"]["codigo"], c.Codigo);
        EXPECT_EQ(answer.Body["data"]["exeAno"], 1999);
        EXPECT_EQ(Count("TBO_DESDOBRAMENTO_FONTE WHERE CODIGO = " + std::to_string(c.Codigo) +
                        " AND EXE_ANO = " + std::to_string(c.Exercicio) +
                        " AND DESCRICAO = 'Convênio estadual' AND ALTEROU_PLANO = 0"),
                  1);
    }
    EXPECT_EQ(Count("TBO_DESDOBRAMENTO_FONTE WHERE EXE_ANO = 1999"), 0);
    // The save rebuilt the funding sources: the new code has the source of the code it details.
    EXPECT_EQ(Count("TBO_FONTERECURSOS WHERE EXE_ANO = 2022 AND COD_DESDOBRAMENTO = 1001"
                    " AND COD_FONTE = '500' AND DESC_DESDOBRAMENTO = 'Convênio estadual'"),
              1);

    // The threshold itself counts among the standard codes.
    EXPECT_EQ(Codes(2022, "/original?orderBy=codigo"), (std::vector<int>{1, 1000}));
    EXPECT_EQ(Codes(2022, "/novoRegistro"), (std::vector<int>{1001}));
    EXPECT_EQ(Codes(2022, "?orderBy=codigo%20desc"), (std::vector<int>{1001, 1000, 1}));
    EXPECT_EQ(Codes(2023, "/original?orderBy=codigo"), (std::vector<int>{1, 8999999}));
    EXPECT_EQ(Codes(2023, "/novoRegistro"), (std::vector<int>{9000000}));
    EXPECT_EQ(Codes(2023, "?descricao=CONTAINING('estadual')"), (std::vector<int>{9000000}));
    EXPECT_EQ(Codes(2021, ""), (std::vector<int>{}));

    const TAnswer listed = Answer(Client(2022).Get(kRoute + "/novoRegistro"));
    const TJson& row = listed.Body["data"]["tboDesdobramentoFontes"][0];
    EXPECT_EQ(row["descricaoDetalhamento"], "Recursos livres") << listed.Body.dump();
    EXPECT_EQ(row["detalhamento"], 1);
    EXPECT_EQ(row["exeAno"], 2022);
}

TEST_F(DesdobramentoFonteTest, EveryRuleOfTheSaveAtOnce) {
    struct TCase {
        const char* What;
        TJson Body;
        std::vector<std::string> Refusal;
    };
    const std::vector<TCase> cases = {
        {"nothing",
         TJson::object(),
         {"descricao: O campo descrição está em branco.",
          "detalhamento: O campo desdobramento de origem está em branco.",
          "codigo: O campo codigo está em branco.", "codigo: " + kAbove + "1000."}},
        {"a blank description",
         {{"codigo", 1500}, {"descricao", "   "}, {"detalhamento", 1}},
         {"descricao: O campo descrição está em branco."}},
        {"no detailed code",
         {{"codigo", 1500}, {"descricao", "Outro"}},
         {"detalhamento: O campo desdobramento de origem está em branco."}},
        {"code 0",
         {{"codigo", 0}, {"descricao", "Outro"}, {"detalhamento", 1}},
         {"codigo: " + kAbove + "1000."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TAnswer answer = Save(2022, c.Body, "PUT");
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(Messages(answer), c.Refusal) << answer.Body.dump();
    }
    const TAnswer array = Save(2022, TJson("[]"));
    EXPECT_EQ(array.Status, 400);
    EXPECT_EQ(array.Body["data"], kSaveFailure);
    EXPECT_EQ(Count("TBO_DESDOBRAMENTO_FONTE WHERE CODIGO = 1500"), 0);
}

// A code of the entity named by a bank posting, a bank account's funding source or a
// commitment's funding source of the exercise can neither change nor go; the same use in
// another exercise does not count.
TEST_F(DesdobramentoFonteTest, ACodeInUseInTheExerciseIsKept) {
    auto db = Session->Database();
    struct TCase {
        int Codigo;
        std::string UseOf2021;  // the use in the exercise before: no effect
        std::string UseOf2022;
    };
    const TCase cases[] = {
        {2001,
         "INSERT INTO CON_EMPENHO_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, DESDOBRAMENTO)"
         " VALUES (901, 1, 1, 2021, 2001)",
         "INSERT INTO CON_EMPENHO_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, DESDOBRAMENTO)"
         " VALUES (902, 1, 1, 2022, 2001)"},
        {2002, "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, DESDOBRAMENTO_FONTE) VALUES (2021, 2002)",
         "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, DESDOBRAMENTO_FONTE) VALUES (2022, 2002)"},
        {2003,
         "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, COC_CODIGO, ENT_CODIGO, EXE_ANO,"
         " DESDOBRAMENTO_FONTE) VALUES (901, 1, 1, 2021, 2003)",
         "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, COC_CODIGO, ENT_CODIGO, EXE_ANO,"
         " DESDOBRAMENTO_FONTE) VALUES (902, 1, 1, 2022, 2003)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Codigo);
        const TJson body = {{"codigo", c.Codigo}, {"descricao", "Primeira"}, {"detalhamento", 1}};
        ASSERT_EQ(Save(2022, body).Status, 200);
        db->ExecuteSql(c.UseOf2021);
        TJson changed = body;
        changed["descricao"] = "Segunda";
        EXPECT_EQ(Save(2022, changed, "PUT").Status, 200);

        db->ExecuteSql(c.UseOf2022);
        changed["descricao"] = "Terceira";
        const TAnswer refused = Save(2022, changed, "PUT");
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(Messages(refused),
                  (std::vector<std::string>{std::string("codigo: ") + kUsedSave}));
        const TAnswer kept = Delete(2022, "novoRegistro/" + std::to_string(c.Codigo));
        EXPECT_EQ(kept.Status, 400);
        EXPECT_EQ(Messages(kept),
                  (std::vector<std::string>{std::string("DELETE: ") + kUsedDelete}));
        EXPECT_EQ(Count("TBO_DESDOBRAMENTO_FONTE WHERE EXE_ANO = 2022 AND CODIGO = " +
                        std::to_string(c.Codigo) + " AND DESCRICAO = 'Segunda'"),
                  1);
    }
}

TEST_F(DesdobramentoFonteTest, DeleteRemovesTheCodeWithItsFundingSources) {
    ASSERT_EQ(
        Save(2022, {{"codigo", 3001}, {"descricao", "Royalties"}, {"detalhamento", 1}}).Status,
        200);
    auto db = Session->Database();
    db->ExecuteSql(
        "INSERT INTO TBO_FONTERECURSOS_STN (ID, EXE_ANO, VERSAO_ESTADO, FONTE_RECURSOS,"
        " DESDOBRAMENTO_FONTE) VALUES (3001, 2022, '', '1500', 3001)");
    db->ExecuteSql(
        "INSERT INTO TBO_FONTE_DESDOBRAMENTO (EXE_ANO, VERSAO_ESTADO, COD_DESDOBRAMENTO)"
        " VALUES (2022, '', 3001)");
    ASSERT_EQ(Count("TBO_FONTERECURSOS WHERE EXE_ANO = 2022 AND COD_DESDOBRAMENTO = 3001"), 1);

    struct TCase {
        std::string Tail;
        int Status;
        bool Ok;
        const char* Member;
        std::string Text;  // the message of the one refusal entry when Member is "entries"
    };
    const TCase cases[] = {
        {"1000", 400, false, "entries", std::string("DELETE: ") + kStandard},
        {"novoRegistro/1", 400, false, "entries", std::string("DELETE: ") + kStandard},
        {"abc", 400, false, "data", "Falha ao excluir o Desdobramento de fonte."},
        {"3999", 200, false, "error", "Desdobramento de fonte não encontrado."},
        {"novoRegistro/3001", 200, true, "data", "Desdobramento de fonte excluído."},
        {"3001", 200, false, "error", "Desdobramento de fonte não encontrado."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tail);
        const TAnswer answer = Delete(2022, c.Tail);
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok);
        if (std::string(c.Member) == "entries")
            EXPECT_EQ(Messages(answer), (std::vector<std::string>{c.Text}));
        else
            EXPECT_EQ(answer.Body[c.Member], c.Text) << answer.Body.dump();
    }
    EXPECT_EQ(Count("TBO_DESDOBRAMENTO_FONTE WHERE EXE_ANO = 2022 AND CODIGO IN (1, 1000)"), 2);
    EXPECT_EQ(Count("TBO_DESDOBRAMENTO_FONTE WHERE CODIGO = 3001"), 0);
    EXPECT_EQ(Count("TBO_FONTERECURSOS WHERE COD_DESDOBRAMENTO = 3001"), 0);
    EXPECT_EQ(Count("TBO_FONTERECURSOS_STN WHERE DESDOBRAMENTO_FONTE = 3001"), 0);
    EXPECT_EQ(Count("TBO_FONTE_DESDOBRAMENTO WHERE COD_DESDOBRAMENTO = 3001"), 0);
}

// A rebuild of the funding sources that fails undoes the save: the client is told the save
// failed, and indeed nothing of it stays. A server of its own, whose rebuild always fails.
class DesdobramentoFonteRebuildTest : public DesdobramentoFonteTest {
protected:
    static void SetUpTestSuite() {
        DesdobramentoFonteTest::SetUpTestSuite();
        Session->Database()->ExecuteSql(
            "CREATE EXCEPTION FALHA_RECONSTRUCAO 'As fontes de recursos não foram refeitas.'");
        Session->Database()->ExecuteSql(
            "CREATE OR ALTER PROCEDURE ADICIONA_FONTE_RECURSOS (EXERCICIO INTEGER) AS"
            " BEGIN IF (EXERCICIO > 0) THEN EXCEPTION FALHA_RECONSTRUCAO; END");
        Session->Database()->ExecuteSql(
            "GRANT USAGE ON EXCEPTION FALHA_RECONSTRUCAO TO PROCEDURE ADICIONA_FONTE_RECURSOS");
    }
};

TEST_F(DesdobramentoFonteRebuildTest, AFailingRebuildLeavesTheBreakdownUnsaved) {
    const TAnswer answer =
        Save(2022, {{"codigo", 4001}, {"descricao", "Não fica"}, {"detalhamento", 1}});
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], kSaveFailure) << answer.Body.dump();
    EXPECT_NE(answer.Body.dump().find("As fontes de recursos não foram refeitas."),
              std::string::npos)
        << answer.Body.dump();
    EXPECT_EQ(Count("TBO_DESDOBRAMENTO_FONTE WHERE CODIGO = 4001"), 0);
}

}  // namespace desdobramento_fonte_tests
