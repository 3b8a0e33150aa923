// Who may open, close and reopen an exercise, and what a closed exercise still takes.
//
// The exercise route's saves act on every entity of the database: a user of an ordinary group
// (linked to entity 1 only) is refused with 403 and the sentence that names who may, and the
// row stays as it was; the administrator opens, numbers, closes and reopens years. Reading the
// years stays open to every user.
//
// With 2025 closed, every posting dated in it (a commitment, a journal note, a bank posting, a
// transfer), the delete of a document stored in it and the start of its book generation are
// refused with the sentence that names the closed year, and nothing is written; its prints go
// on. Once reopened, the same journal note is saved and deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace closed_exercise_tests {

using TJson = nlohmann::ordered_json;
using testing_support::PasswordHash;

const std::string kV1 = "/api/v1/torvane/contabil/";
const std::string kOnlyAdministrator =
    "Acesso negado: somente o administrador pode abrir, fechar ou reabrir um exercício.";
const std::string kClosed =
    "O exercício 2025 está fechado: reabra o exercício para lançar ou alterar documentos.";

class ClosedExerciseTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_TIPO_ENTIDADE, IMPORTACAO,"
              " FILTRO_ENTIDADES_MARCADO, USUARIO, DATAMOD) VALUES (2, 'CAMARA', 2, 'N', 'S', 0,"
              " CURRENT_DATE)",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " PNL_CODREDUZIDO, COC_CONTROLA_SALDO, PCASP_CODIGO)"
              " VALUES (31, 1, 'Movimento', 501, 0, '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " PNL_CODREDUZIDO, COC_CONTROLA_SALDO, PCASP_CODIGO)"
              " VALUES (32, 1, 'Aplicação', 502, 0, '11111500000')",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE,"
              " CONTROLAR_SALDO_FONTE_TRANSF) VALUES (1, 1, 0, 0) MATCHING (ID)",
              "UPDATE OR INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO,"
              " DOC_TIPODOCUMENTO) VALUES (3, 'Aviso de crédito', 2, 4) MATCHING (DOC_CODIGO)",
              "UPDATE OR INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO,"
              " DOC_TIPODOCUMENTO) VALUES (4, 'Transferência', 2, 4) MATCHING (DOC_CODIGO)"})
            db->ExecuteSql(sql);
        // A user of an ordinary group, linked to entity 1 only.
        ASSERT_EQ(SendAs(Session->Token(), "PUT", "grupo/usuario/",
                         TJson{{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}})
                      .Status,
                  200);
        const TAnswer saved = SendAs(Session->Token(), "POST", "user/",
                                     {{"userName", "CAROL"},
                                      {"userNome", "CAROL"},
                                      {"userPwshash", PasswordHash("senha da carol")},
                                      {"gruCodigo", 2},
                                      {"userGrupo", 2},
                                      {"userDesabilitado", 0},
                                      {"entidades", TJson::array({{{"entCodigo", 1}}})}});
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        httplib::Client client("127.0.0.1", Session->Server().Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization",
                                testing_support::BasicHeader("CAROL", "senha da carol")}});
        ASSERT_TRUE(res && res->status == 201) << Session->Server().Console();
        UserToken = TJson::parse(res->body)["data"]["token"].get<std::string>();
    }

    // A request of entity 1, March 2025, with AToken.
    static TAnswer SendAs(const std::string& AToken, const std::string& AMethod,
                          const std::string& APath, const TJson& ABody = nullptr) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(AToken);
        const httplib::Headers headers = {
            {"entidade", "1"}, {"exercicio", "2025"}, {"competencia", "3"}};
        const std::string path = kV1 + APath;
        const std::string body = ABody.is_null() ? std::string() : ABody.dump();
        return Answer(AMethod == "GET"      ? client.Get(path, headers)
                      : AMethod == "DELETE" ? client.Delete(path, headers)
                      : AMethod == "PUT"    ? client.Put(path, headers, body, "application/json")
                                            : client.Post(path, headers, body, "application/json"));
    }
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const TJson& ABody = nullptr) {
        return SendAs(Session->Token(), AMethod, APath, ABody);
    }
    static int64_t Count(const std::string& AFrom) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AFrom)["N"]
            .AsInteger();
    }
    // EXE_FECHADO of AYear: -1 when the year has no row, 0 when it is null.
    static int64_t State(int AYear) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT COALESCE(MAX(COALESCE(EXE_FECHADO, 0)), -1) N FROM CON_EXERCICIO"
            " WHERE EXE_ANO = " + std::to_string(AYear));
        return row.at("N").AsInteger();
    }
    static int64_t Newest() {
        return Session->Database()
            ->GetValueFromSql("SELECT MAX(EXE_ANO) N FROM CON_EXERCICIO")["N"]
            .AsInteger();
    }
    static void SetState(int AYear, int AState) {
        const TAnswer answer =
            Send("PUT", "exercicio/", {{"exeAno", AYear}, {"exeFechado", AState}});
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        ASSERT_EQ(State(AYear), AState);
    }

    static TJson JournalNote() {
        const auto line = [](const char* ASide) {
            return TJson{{"etceCodigo", "36110010000"}, {"tipoLancamento", ASide},
                         {"tipoSaldo", ASide},          {"valor", 100},
                         {"tipoCodContacorrente", 8}};
        };
        return {{"codigo", 0},        {"dataLancamento", "15/03/2025"},
                {"tipoPeriodo", 1},   {"tipoCaixa", 0},
                {"tmcCodigo", 2},     {"descricao", "Ajuste"},
                {"observacao", "Obs"}, {"conNotasDet", TJson::array({line("D"), line("C")})}};
    }
    static TJson BankPosting() {
        return {{"cocCodigo", 31},       {"docCodigo", 3},       {"cclData", "10/03/2025"},
                {"cclDia", 10},          {"mesMes", 3},          {"exeAno", 2025},
                {"entCodigo", 1},        {"cclHistorico", "Tarifa"}, {"cclValor", 10},
                {"cclOperacao", "CD"},   {"cclLancManual", 0}};
    }
    static int64_t Last(const std::string& ATable) {
        return Session->Database()
            ->GetValueFromSql("SELECT MAX(ID) N FROM " + ATable + " WHERE EXE_ANO = 2025")["N"]
            .AsInteger();
    }

    inline static std::string UserToken;
};

// What the ordinary user sends is refused and leaves the years as they were; the administrator's
// same requests go through.
TEST_F(ClosedExerciseTest, OnlyTheAdministratorOpensClosesAndReopensAnExercise) {
    ASSERT_EQ(State(2024), 0);
    ASSERT_EQ(State(2099), -1);
    const int64_t newest = Newest();
    struct TCase {
        const char* Name;
        std::string Method;
        TJson Body;
    };
    const std::vector<TCase> cases = {
        {"open 2099", "PUT", {{"exeAno", 2099}, {"exeFechado", 0}}},
        {"open the next year", "POST", {{"exeAno", 0}, {"exeFechado", 0}}},
        {"close 2024", "PUT", {{"exeAno", 2024}, {"exeFechado", 1}}},
        {"close 2024 by POST", "POST", {{"exeAno", 2024}, {"exeFechado", 1}}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = SendAs(UserToken, c.Method, "exercicio/", c.Body);
        EXPECT_EQ(answer.Status, 403) << answer.Body.dump();
        EXPECT_FALSE(answer.Body.value("status", true)) << answer.Body.dump();
        EXPECT_NE(answer.Body.dump().find(kOnlyAdministrator), std::string::npos)
            << answer.Body.dump();
    }
    EXPECT_EQ(State(2024), 0);
    EXPECT_EQ(State(2099), -1);
    EXPECT_EQ(Newest(), newest);

    // Reading the years is every user's.
    const TAnswer read = SendAs(UserToken, "GET", "exercicio/?exeAno=2024");
    EXPECT_EQ(read.Status, 200) << read.Body.dump();
    EXPECT_NE(read.Body.dump().find("\"exeAno\":2024"), std::string::npos) << read.Body.dump();

    // The administrator opens 2099, numbers the next year, closes 2099 ...
    SetState(2099, 0);
    const TAnswer next = Send("POST", "exercicio/", {{"exeAno", 0}, {"exeFechado", 0}});
    ASSERT_EQ(next.Status, 200) << next.Body.dump();
    EXPECT_EQ(next.Body["data"].value("exeAno", 0), std::max<int64_t>(newest, 2099) + 1);
    SetState(2099, 1);

    // ... which the ordinary user may not reopen ...
    const TAnswer reopen = SendAs(UserToken, "PUT", "exercicio/", {{"exeAno", 2099}, {"exeFechado", 0}});
    EXPECT_EQ(reopen.Status, 403) << reopen.Body.dump();
    EXPECT_NE(reopen.Body.dump().find(kOnlyAdministrator), std::string::npos);
    EXPECT_EQ(State(2099), 1);

    // ... and the administrator reopens.
    SetState(2099, 0);
}

// A route of the year, its body and the rows a refusal must leave as they were.
struct TUse {
    const char* Name;
    std::string Method;
    std::string Path;
    TJson Body;
    std::string Rows;
};

TEST_F(ClosedExerciseTest, AClosedExerciseTakesNoPostingButStillPrints) {
    // Stored while 2025 is open: a journal note and a bank posting to delete once it is closed.
    const TAnswer note = Send("POST", "notalancamento/", JournalNote());
    ASSERT_EQ(note.Status, 200) << note.Body.dump();
    const int64_t noteId = Last("CON_NOTAS_LANCAMENTOS_PCASP");
    const TAnswer bank = Send("POST", "concclancamentos/", BankPosting());
    ASSERT_EQ(bank.Status, 200) << bank.Body.dump();
    const int64_t bankId = Last("CON_CC_LANCAMENTOS");
    WaitJobsEnded();

    SetState(2025, 1);
    const TJson commitment = {{"empData", "15/03/2025"}, {"desCodreduzido", 201},
                              {"desSubelemento", "01"},  {"creCodigo", 10},
                              {"tdespCodigo", 1},        {"empValor", 100.0},
                              {"empHistorico", "Material de expediente"}, {"empRef", 8}};
    const auto leg = [](const char* AOp, int ACoc) {
        return TJson{{"cclOperacao", AOp}, {"cocCodigo", ACoc}, {"fonteIduso", 1},
                     {"fonteRecursos", 500}, {"desdobramentoFonte", 1}};
    };
    const TJson transfer = {{"transTipo", 0}, {"docCodigo", 4}, {"entCodigo", 1},
                            {"exeAno", 2025}, {"transData", "15/03/2025"}, {"transDia", 15},
                            {"transMes", 3}, {"transHistorico", "Aplicação"},
                            {"transValor", 100}, {"transDocumento", "TED 9"}, {"usuario", 1},
                            {"cocCodigoCredito", 31}, {"cocCodigoDebito", 32},
                            {"financeiro", TJson::array({leg("DB", 31), leg("CD", 32)})}};
    TJson changedBank = BankPosting();
    changedBank["id"] = bankId;
    changedBank["cclHistorico"] = "Tarifa alterada";
    const std::vector<TUse> refused = {
        {"commitment", "POST", "empenho/", commitment, "CON_EMPENHO"},
        {"journal note", "POST", "notalancamento/", JournalNote(), "CON_NOTAS_LANCAMENTOS_PCASP"},
        {"journal note delete", "DELETE", "notalancamento/" + std::to_string(noteId), nullptr,
         "CON_NOTAS_LANCAMENTOS_PCASP"},
        {"bank posting", "POST", "concclancamentos/", BankPosting(), "CON_CC_LANCAMENTOS"},
        {"bank posting change", "PUT", "concclancamentos/", changedBank,
         "CON_CC_LANCAMENTOS WHERE CCL_HISTORICO = 'Tarifa'"},
        {"bank posting delete", "DELETE", "concclancamentos/" + std::to_string(bankId), nullptr,
         "CON_CC_LANCAMENTOS"},
        {"transfer", "POST", "transferencia/", transfer, "CON_TRANSFERENCIA"},
        {"book generation", "POST", "contabilizar/?entidade=1&exercicio=2025&idusuario=1",
         {{"entidade", 1}, {"exercicio", 2025}, {"mesSelecionado", 3}, {"ultimoMes", 3},
          {"Geracao", 0}, {"usuario", "admin"}, {"meses", TJson::array({{{"mes", 3}}})}},
         "TBL_PROTOCOLO_REQUISICOES"},
        {"balance update", "POST", "atualizarsaldos/?entidade=1&exercicio=2025&idusuario=1",
         {{"entidade", 1}, {"exercicio", 2025}, {"mesSelecionado", 3}, {"ultimoMes", 3},
          {"meses", TJson::array({{{"mes", 3}}})}},
         "TBL_PROTOCOLO_REQUISICOES"}};
    for (const TUse& use : refused) {
        SCOPED_TRACE(use.Name);
        const int64_t before = Count(use.Rows);
        const TAnswer answer = Send(use.Method, use.Path, use.Body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_FALSE(answer.Body.value("status", true)) << answer.Body.dump();
        EXPECT_NE(answer.Body.dump().find(kClosed), std::string::npos) << answer.Body.dump();
        EXPECT_EQ(Count(use.Rows), before);
    }
    EXPECT_EQ(Count("REGISTRO_GERACAO WHERE EXE_ANO = 2025"), 0);

    // A finished year is refused alike, naming its state.
    SetState(2025, 2);
    const TAnswer finished = Send("POST", "notalancamento/", JournalNote());
    EXPECT_EQ(finished.Status, 400) << finished.Body.dump();
    EXPECT_NE(finished.Body.dump().find("O exercício 2025 está encerrado: reabra o exercício"),
              std::string::npos)
        << finished.Body.dump();

    // Its prints go on.
    const TAnswer print =
        Send("POST", "print/", {{"tagRelatorio", 15}, {"titleRelatorio", "Empenhos"}});
    EXPECT_EQ(print.Status, 200) << print.Body.dump();
    EXPECT_TRUE(print.Body.value("status", false)) << print.Body.dump();
    WaitJobsEnded();

    // Reopened, the note is saved and the stored one deleted.
    SetState(2025, 0);
    const int64_t notes = Count("CON_NOTAS_LANCAMENTOS_PCASP");
    const TAnswer saved = Send("POST", "notalancamento/", JournalNote());
    EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(Count("CON_NOTAS_LANCAMENTOS_PCASP"), notes + 1);
    const TAnswer deleted = Send("DELETE", "notalancamento/" + std::to_string(noteId));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_TRUE(deleted.Body.value("status", false)) << deleted.Body.dump();
    EXPECT_EQ(Count("CON_NOTAS_LANCAMENTOS_PCASP WHERE ID = " + std::to_string(noteId)), 0);
    WaitJobsEnded();
}

}  // namespace closed_exercise_tests
