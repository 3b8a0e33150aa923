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
// on. Once reopened, the same journal note is saved and deleted. So are the side routes that
// change a stored document: a commitment's spending flag and the deletes of its lines, the
// delete of an annulment's source line, a bank posting's reconciliation mark and cheque forecast
// (one by one and in the reconciliation job). A bank posting's switches are also its entity's
// alone.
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

    // A request of entity AEntity (1 unless named), March 2025, with AToken.
    static TAnswer SendAs(const std::string& AToken, const std::string& AMethod,
                          const std::string& APath, const TJson& ABody = nullptr,
                          const std::string& AEntity = "1") {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(AToken);
        const httplib::Headers headers = {
            {"entidade", AEntity}, {"exercicio", "2025"}, {"competencia", "3"}};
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

// A commitment of March 2025 (ID 9703) with a source line (97031), a payment forecast (97032), a
// reserve line (97033) and an annulment's source line (97034), and a bank posting of the same
// month saved through its route: what the side routes change.
class ClosedExerciseSideRoutesTest : public ClosedExerciseTest {
protected:
    static void SetUpTestSuite() {
        ClosedExerciseTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
              " VALUES (970, 'Papelaria Sul', 'J', '11222333000181')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
              " ORG_UNIDADE, ORG_DESCRICAO) VALUES (9701, 9701, 2025, 1, '02', '001', 'Obras')",
              "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
              " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
              " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO, FONTE_IDUSO, FONTE_RECURSOS)"
              " VALUES (9702, 1, 2025, 9702, '02', '001', '04', '122', '0001', '2001', '3', '3',"
              " '90', '30', '00', '00', 9701, '1', '500')",
              "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
              " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
              " EMP_LIQUIDADO, EMP_TIPO_EMPENHO, EMP_GASTO_PESSOAL) VALUES (9703, 73, 1, 2025,"
              " '2025-03-15', 970, 9702, 500, 500, 500, 0, 1, 1)",
              "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
              " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO) VALUES (97031, 9703, 73, 1, 2025, 1, 500, 0, 1, 500, '0000000')",
              "INSERT INTO CON_PREVPAG (ID, PREV_CODIGO, PREV_ANO, PREV_ENT, PREV_EMP,"
              " PREV_DATA, PREV_VALOR, ID_EMPENHO) VALUES (97032, 1, 2025, 1, 73, '2025-04-10',"
              " 500, 9703)",
              "INSERT INTO CON_EMPENHO_RESERVA (ID, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO,"
              " SBL_BLOQUEADO, VALOR, ID_EMPENHO) VALUES (97033, 73, 2025, 1, 'B', 100, 9703)",
              "INSERT INTO CON_EMPENHO_ANULACAO_FONTE (ID, ANU_CODIGO, EMP_N_EMPENHO,"
              " ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR_ANULACAO)"
              " VALUES (97034, 1, 73, 1, 2025, 1, '500', 0, 10)"})
            db->ExecuteSql(sql);
        const TAnswer bank = Send("POST", "concclancamentos/", BankPosting());
        ASSERT_EQ(bank.Status, 200) << bank.Body.dump();
        BankId = std::to_string(Last("CON_CC_LANCAMENTOS"));
        WaitJobsEnded();
    }
    // The bank posting's row when ACondition holds, for Count.
    static std::string Bank(const std::string& ACondition) {
        return "CON_CC_LANCAMENTOS WHERE ID = " + BankId + " AND " + ACondition;
    }
    // The reconciliation job of ATicked on the bank posting, once it ended.
    static TJson Reconciled(int ATicked, const std::string& ADate) {
        const TAnswer launched =
            Send("POST", "concclancamentos/conciliacaoBancaria",
                 {{"conCcLancamentosConciliacao",
                   TJson::array({{{"id", std::stoi(BankId)}, {"cclChequeTicado", ATicked},
                                  {"cclTicagemData", ADate}, {"usuario", 1}}})}});
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        return WaitProtocol(launched.Body["data"].value("id", ""));
    }

    inline static std::string BankId;
};

TEST_F(ClosedExerciseSideRoutesTest, AClosedExercisesSideRoutesChangeNothing) {
    // While 2025 is open the switches reach the stored rows.
    const TAnswer flag = Send("POST", "empenho/publicidade/9703/1");
    ASSERT_EQ(flag.Status, 200) << flag.Body.dump();
    EXPECT_EQ(Count("CON_EMPENHO WHERE ID = 9703 AND EMP_GASTO_PUBLICIDADE = 1"), 1);
    const TAnswer tick = Send("POST", "concclancamentos/conciliacao/" + BankId + "/1?data=12/03/2025");
    ASSERT_EQ(tick.Status, 200) << tick.Body.dump();
    ASSERT_EQ(Count(Bank("CCL_CHEQUE_TICADO = 1")), 1);

    SetState(2025, 1);
    const std::vector<TUse> refused = {
        {"spending flag", "POST", "empenho/pessoal/9703/0", nullptr,
         "CON_EMPENHO WHERE ID = 9703 AND EMP_GASTO_PESSOAL = 1"},
        {"commitment source line", "DELETE", "empenho/fonte/97031", nullptr,
         "CON_EMPENHO_FONTE WHERE ID = 97031"},
        {"payment forecast", "DELETE", "empenho/prevpag/97032", nullptr,
         "CON_PREVPAG WHERE ID = 97032"},
        {"reserve line", "DELETE", "empenho/reserva/97033", nullptr,
         "CON_EMPENHO_RESERVA WHERE ID = 97033"},
        {"annulment source line", "DELETE", "empenho/anulacao/fonte/97034", nullptr,
         "CON_EMPENHO_ANULACAO_FONTE WHERE ID = 97034"},
        {"reconciliation mark", "POST", "concclancamentos/conciliacao/" + BankId + "/0", nullptr,
         Bank("CCL_CHEQUE_TICADO = 1 AND CCL_TICAGEM_DATA = '2025-03-12'")},
        {"cheque forecast", "POST", "concclancamentos/previsaocheque/" + BankId + "?data=20/03/2025",
         nullptr, Bank("CCL_DT_PREVISTA IS NULL")},
    };
    for (const TUse& use : refused) {
        SCOPED_TRACE(use.Name);
        ASSERT_EQ(Count(use.Rows), 1);
        const TAnswer answer = Send(use.Method, use.Path, use.Body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_FALSE(answer.Body.value("status", true)) << answer.Body.dump();
        EXPECT_NE(answer.Body.dump().find(kClosed), std::string::npos) << answer.Body.dump();
        EXPECT_EQ(Count(use.Rows), 1);
    }
    // The reconciliation job refuses the posting alike and leaves it ticked.
    const TJson job = Reconciled(0, "");
    EXPECT_EQ(job.value("status", -1), 4) << job.dump();
    EXPECT_NE(job.value("responseContent", "").find(kClosed), std::string::npos) << job.dump();
    EXPECT_EQ(Count(Bank("CCL_CHEQUE_TICADO = 1")), 1);

    // Reopened, each goes through.
    SetState(2025, 0);
    EXPECT_EQ(Send("POST", "empenho/pessoal/9703/0").Status, 200);
    EXPECT_EQ(Count("CON_EMPENHO WHERE ID = 9703 AND EMP_GASTO_PESSOAL = 0"), 1);
    EXPECT_EQ(Send("POST", "concclancamentos/previsaocheque/" + BankId + "?data=20/03/2025").Status,
              200);
    EXPECT_EQ(Count(Bank("CCL_DT_PREVISTA = '2025-03-20'")), 1);
    EXPECT_EQ(Reconciled(0, "").value("status", -1), 2);
    EXPECT_EQ(Count(Bank("CCL_CHEQUE_TICADO = 0")), 1);
    for (const char* line : {"empenho/fonte/97031", "empenho/prevpag/97032",
                             "empenho/reserva/97033", "empenho/anulacao/fonte/97034"}) {
        const TAnswer deleted = Send("DELETE", line);
        EXPECT_EQ(deleted.Status, 200) << line << " " << deleted.Body.dump();
        EXPECT_TRUE(deleted.Body.value("status", false)) << line << " " << deleted.Body.dump();
    }
    EXPECT_EQ(Count("CON_EMPENHO_FONTE WHERE ID_EMPENHO = 9703"), 0);
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO_FONTE WHERE ID = 97034"), 0);
    WaitJobsEnded();
}

// Entity 2's bank posting is not entity 1's to tick, to give a forecast or to delete: a request
// of entity 1 finds none, a user not linked to entity 2 is refused, and entity 2's own request
// ticks it.
TEST_F(ClosedExerciseSideRoutesTest, ABankPostingsSwitchesAreItsEntitys) {
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PNL_CODREDUZIDO,"
        " COC_CONTROLA_SALDO, PCASP_CODIGO) VALUES (41, 2, 'Movimento da camara', 511, 0,"
        " '11111190000')");
    TJson posting = BankPosting();
    posting["cocCodigo"] = 41;
    posting["entCodigo"] = 2;
    const TAnswer saved = SendAs(Session->Token(), "POST", "concclancamentos/", posting, "2");
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"].value("id", 0));
    const std::string untouched = "CON_CC_LANCAMENTOS WHERE ID = " + id +
                                  " AND ENT_CODIGO = 2 AND COALESCE(CCL_CHEQUE_TICADO, 0) = 0"
                                  " AND CCL_DT_PREVISTA IS NULL";
    ASSERT_EQ(Count(untouched), 1);
    const std::vector<std::pair<std::string, std::string>> routes = {
        {"POST", "concclancamentos/conciliacao/" + id + "/1?data=12/03/2025"},
        {"POST", "concclancamentos/previsaocheque/" + id + "?data=20/03/2025"},
        {"DELETE", "concclancamentos/" + id}};
    for (const auto& [method, path] : routes) {
        SCOPED_TRACE(path);
        const TAnswer theirs = Send(method, path);
        EXPECT_EQ(theirs.Status, 200) << theirs.Body.dump();
        EXPECT_FALSE(theirs.Body.value("status", true)) << theirs.Body.dump();
        EXPECT_EQ(theirs.Body.value("error", ""), "lançamento não encontrado.") << theirs.Body.dump();
        const TAnswer carol = SendAs(UserToken, method, path);
        EXPECT_EQ(carol.Status, 403) << carol.Body.dump();
        EXPECT_NE(carol.Body.dump().find("o usuário não está vinculado à entidade 2"),
                  std::string::npos)
            << carol.Body.dump();
        EXPECT_EQ(Count(untouched), 1);
    }
    const TAnswer own = SendAs(Session->Token(), "POST", routes[0].second, nullptr, "2");
    EXPECT_EQ(own.Status, 200) << own.Body.dump();
    EXPECT_TRUE(own.Body.value("status", false)) << own.Body.dump();
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS WHERE ID = " + id + " AND CCL_CHEQUE_TICADO = 1"), 1);
    WaitJobsEnded();
}

}  // namespace closed_exercise_tests
