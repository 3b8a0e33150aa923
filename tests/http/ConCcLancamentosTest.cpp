/*
 * Drives the bank posting endpoints over HTTP and checks both the JSON answers and the rows left
 * in CON_CC_LANCAMENTOS. The accounts and document types are inserted once for the suite, while
 * the postings are deleted before each test, so numbering starts again at 1 every time. A test
 * builds a body with Posting, changes the fields it cares about, sends it through Save and reads
 * the outcome from the answer or through Text. Ids are taken from the answers and passed on to the
 * later calls and queries. The reconciliation test also waits for a job, because its result is not
 * in the answer that launches it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The bank postings ("concclancamentos"): numbering per account, the save's rules, ticking,
// the forecast date, the delete, and the reconciliation job in a real child.
namespace concc_lancamentos_tests {

using TJson = nlohmann::ordered_json;

// Has no trailing slash: the save and the PUT add "/" themselves, the other calls append a path
// that begins with one.
const std::string kRoot = "/api/v1/torvane/contabil/concclancamentos";

class ConCcLancamentosTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion in the base set-up only leaves that function, so it has to be checked
        // here before Session is used.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Both accounts belong to entity 1, so numbering can be compared between them. The
        // documents differ in DOC_TIPO (1 and 2), which the first test sees as operations DB and
        // CD. Code 99 is left out on purpose for the refusal of an unknown document.
        for (const char* sql :
             {"INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
              " VALUES (7, 1, 'Movimento', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
              " VALUES (8, 1, 'Aplicação', '11111190000')",
              "INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO, DOC_TIPODOCUMENTO)"
              " VALUES (1, 'Cheque', 1, 1)",
              "INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO, DOC_TIPODOCUMENTO)"
              " VALUES (3, 'Aviso de crédito', 2, 4)"})
            db->ExecuteSql(sql);
    }
    void SetUp() override { Session->Database()->ExecuteSql("DELETE FROM CON_CC_LANCAMENTOS"); }

    // A body that saves as it stands for accounts 7 and 8 with documents 1 and 3. Only cclData
    // follows AData; cclDia, mesMes and exeAno stay at 10, 1 and 2024, so a test for another year
    // sets exeAno itself. The operation is sent as "CD", which lets a test with document 1 show
    // that the save replaces it.
    static TJson Posting(int ACoc, int ADoc, double AValor, const std::string& AData = "10/01/2024") {
        return {{"cocCodigo", ACoc}, {"docCodigo", ADoc},     {"cclData", AData},
                {"cclDia", 10},      {"mesMes", 1},           {"exeAno", 2024},
                {"entCodigo", 1},    {"cclHistorico", "Tarifa"}, {"cclValor", AValor},
                {"cclOperacao", "CD"}, {"cclLancManual", 0}};
    }
    static TAnswer Save(const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot + "/", ABody.dump(), "application/json"));
    }
    // Flattens the refusal entries to "path: message" in the order answered. When data is not an
    // array, as after a successful save, the list is empty.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
    // The query must name its single column V. A NULL result reads as "null", which keeps it apart
    // from an empty string.
    static std::string Text(const std::string& ASql) {
        const TFieldValue value = Session->Database()->GetValueFromSql(ASql)["V"];
        return value.IsNull() ? "null" : value.AsString();
    }
};

// Numbers count per account; the document type sets the operation; 2023 on: STN codes.
TEST_F(ConCcLancamentosTest, NumbersPerAccountOperationFromDocumentAndStnCodes) {
    const TAnswer first = Save(Posting(7, 1, 10));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body["data"]["cclNlanc"], 1);
    EXPECT_EQ(first.Body["data"]["cclOperacao"], "DB");  // document of type 1
    EXPECT_EQ(Save(Posting(7, 3, 5)).Body["data"]["cclNlanc"], 2);
    // The first posting of account 8 gets number 1 although account 7 already reached 2.
    TJson other = Posting(8, 3, 5);
    // These three fields end up in the stored codes: fonteIduso 1 as the group, fonteRecursos
    // 15000 as the source, and desdobramentoFonte 12 padded with zeros to seven digits, "0000012".
    other["fonteRecursos"] = 15000;
    other["fonteIduso"] = 1;
    other["desdobramentoFonte"] = 12;
    const TAnswer third = Save(other);
    EXPECT_EQ(third.Body["data"]["cclNlanc"], 1);
    EXPECT_EQ(third.Body["data"]["cclOperacao"], "CD");
    const std::string id = std::to_string(third.Body["data"].value("id", 0));
    EXPECT_EQ(Text("SELECT DRGRP_CODIGO || '/' || DRESP_CODIGO || '/' || DESTREC_CODIGO V"
                   " FROM CON_CC_LANCAMENTOS WHERE ID = " + id),
              "1/15000/0000012");
    // The body names no cheque, and the column must then hold NULL and not 0.
    EXPECT_EQ(Text("SELECT COALESCE(CAST(CCL_NUMERO_CHEQUE AS VARCHAR(10)), 'null') V"
                   " FROM CON_CC_LANCAMENTOS WHERE ID = " + id),
              "null");
    // Before 2023 the codes stay as sent.
    TJson older = Posting(8, 3, 5, "10/01/2022");
    older["exeAno"] = 2022;
    older["fonteRecursos"] = 15000;
    older["fonteIduso"] = 1;
    older["desdobramentoFonte"] = 12;
    // Both sets of codes are sent with different values, so the stored "5/6/0000099" shows which
    // set was kept.
    older["drgrpCodigo"] = 5;
    older["drespCodigo"] = 6;
    older["destrecCodigo"] = "0000099";
    auto client2022 = Session->Client();
    // This replaces the whole set of default headers, so entity, user and month are repeated
    // beside the changed exercise.
    client2022.set_default_headers(
        {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2022"}, {"competencia", "1"}});
    const TAnswer kept =
        Answer(client2022.Post(kRoot + "/", older.dump(), "application/json"));
    ASSERT_EQ(kept.Status, 200) << kept.Body.dump();
    EXPECT_EQ(Text("SELECT DRGRP_CODIGO || '/' || DRESP_CODIGO || '/' || DESTREC_CODIGO V"
                   " FROM CON_CC_LANCAMENTOS WHERE ID = " +
                   std::to_string(kept.Body["data"].value("id", 0))),
              "5/6/0000099");
    // The number is held per account (a concurrent insert of the same one is refused and
    // takes the next); rows written without a number are not held to it.
    auto db = Session->Database();
    // Left open after the account; each check appends its own number and value. Number 1 of
    // account 7 is already held by the first posting of this test.
    const std::string insert =
        "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC, CCL_VALOR)"
        " VALUES (2024, 1, 7, ";
    EXPECT_THROW(db->ExecuteSql(insert + "1, 1)"), TDatabaseError);
    EXPECT_NO_THROW(db->ExecuteSql(insert + "NULL, 1)"));
    // The second NULL matters: a single one would be accepted even if the constraint treated NULLs
    // as equal.
    EXPECT_NO_THROW(db->ExecuteSql(insert + "NULL, 1)"));
}

// A PUT that moves a posting to another account rewrites that row (by ID) under the new
// account's next number; the other account's rows stay.
TEST_F(ConCcLancamentosTest, PutRewritesByIdAndRenumbersAMovedPosting) {
    const int a = Save(Posting(7, 3, 10)).Body["data"].value("id", 0);
    Save(Posting(8, 3, 20));
    TJson moved = Posting(8, 3, 30);
    moved["id"] = a;
    // Number 1 is what the posting had on account 7, and on account 8 it is already taken by the
    // other posting. The answer must therefore give 2.
    moved["cclNlanc"] = 1;
    const TAnswer put =
        Answer(Session->Client().Put(kRoot + "/", moved.dump(), "application/json"));
    ASSERT_EQ(put.Status, 200) << put.Body.dump();
    EXPECT_EQ(put.Body["data"]["id"], a);
    EXPECT_EQ(put.Body["data"]["cclNlanc"], 2);
    // Read in ID order: the moved row comes first with its new account, number and value, and the
    // untouched one follows. Two entries also show that the move added no third row.
    EXPECT_EQ(Text("SELECT LIST(COC_CODIGO || ':' || CCL_NLANC || ':' || CAST(CCL_VALOR AS"
                   " INTEGER), ',') V FROM (SELECT * FROM CON_CC_LANCAMENTOS ORDER BY ID)"),
              "8:2:30,8:1:20");
}

TEST_F(ConCcLancamentosTest, SaveRefusals) {
    const std::string outsideYear =
        "cclData: Você está tentando lançar um registro com a data fora do exercício selecionado."
        " Não é permitido o lançamento de um registro fora do exercício selecionado no momento";
    // The month name is a parameter because a missing date gives the same sentence with nothing in
    // the name's place.
    const auto month = [](const std::string& AName) {
        return "cclData: Você está tentando lançar um Regostrp com a data no mês de " + AName +
               ". Não é permitido o lançamento de um registro fora do mês selecionado no momento";
    };
    // Marked as manual, so the missing document adds no entry of its own; the null account counts
    // as blank.
    TJson blank = {{"cclLancManual", 1}, {"cocCodigo", nullptr}};
    TJson noDocument = Posting(7, 0, 10);
    // Differs from noDocument in being manual, which is what makes document 0 acceptable.
    TJson manual = Posting(7, 0, 10);
    manual["cclLancManual"] = 1;
    manual["cclOperacao"] = "DB";
    struct TCase {
        const char* Name;
        TJson Body;
        std::vector<std::string> Messages;
    };
    // Messages are compared as whole lists, so their order counts as well as their text. A missing
    // date produces three of them: the blank field, the exercise and the month. The unknown
    // document comes back under the path "undefined".
    const std::vector<TCase> cases = {
        {"nothing given",
         blank,
         {"cclData: O campo Data está em branco. Favor preenchê-lo.",
          "cocCodigo: O campo Conta Corrente está em branco. Favor preenchê-lo.",
          "cclHistorico: O campo Histórico está em branco.",
          "cclValor: O campo valor está zerado. Favor preenchê-lo.", outsideYear, month("")}},
        {"no document", noDocument,
         {"docCodigo: O campo Tipo do documento está em branco. Favor preenchê-lo."}},
        {"March", Posting(7, 3, 10, "05/03/2024"), {month("Março")}},
        {"unknown document", Posting(7, 99, 10),
         {"undefined: Tipo de documento 99 não encontrado."}},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Save(c.Body);
        EXPECT_EQ(answer.Status, 400) << c.Name;
        EXPECT_EQ(Messages(answer), c.Messages) << c.Name;
    }
    const TAnswer saved = Save(manual);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["cclOperacao"], "DB");  // a manual entry keeps its operation
}

// Tick, untick, forecast and delete of one posting; unknown ids answer 200 with status false.
TEST_F(ConCcLancamentosTest, TickUntickForecastAndDelete) {
    const std::string id = std::to_string(Save(Posting(7, 3, 10)).Body["data"].value("id", 0));
    auto client = Session->Client();
    const auto post = [&](const std::string& APath) {
        return Answer(client.Post(kRoot + APath, "", "application/json"));
    };
    // Gives "ticked:tick date:forecast date". The COALESCE calls are needed because joining a NULL
    // would turn the whole text into NULL.
    const auto row = [&] {
        return Text("SELECT CCL_CHEQUE_TICADO || ':' || COALESCE(CAST(CCL_TICAGEM_DATA AS"
                    " VARCHAR(10)), '-') || ':' || COALESCE(CAST(CCL_DT_PREVISTA AS VARCHAR(10)),"
                    " '-') V FROM CON_CC_LANCAMENTOS WHERE ID = " + id);
    };
    EXPECT_EQ(post("/conciliacao/" + id + "/1?data=05/03/2024").Body["data"],
              "Lançamento alterado a conciliação.");
    EXPECT_EQ(row(), "1:2024-03-05:-");
    post("/previsaocheque/" + id + "?data=20/01/2024");
    EXPECT_EQ(row(), "1:2024-03-05:2024-01-20");
    // Unticking clears the tick date even though a date is sent, and a forecast call without a
    // date clears the forecast.
    post("/conciliacao/" + id + "/0?data=05/03/2024");
    post("/previsaocheque/" + id);
    EXPECT_EQ(row(), "0:-:-");
    const TAnswer unknown = post("/conciliacao/999999/1?data=05/03/2024");
    EXPECT_EQ(unknown.Status, 200);
    EXPECT_EQ(unknown.Body["status"], false);
    EXPECT_EQ(unknown.Body["error"], "lançamento não encontrado.");
    EXPECT_EQ(Answer(client.Delete(kRoot + "/" + id)).Body["data"], "Lançamento excluído.");
    // Repeating the delete shows that the first one removed the row.
    EXPECT_EQ(Answer(client.Delete(kRoot + "/" + id)).Body["status"], false);
}

// The job in a real child: a good lot ticks its postings (status 2); a lot with one refused
// item leaves every posting as it was and ends at 4 with the message.
TEST_F(ConCcLancamentosTest, ReconciliationJobWritesAllOrNothing) {
    const int a = Save(Posting(7, 3, 10)).Body["data"].value("id", 0);
    const int b = Save(Posting(7, 3, 20)).Body["data"].value("id", 0);
    // Launching answers 200 even for a lot that ends refused; the outcome is in the status and
    // responseContent that WaitProtocol returns.
    const auto run = [&](const TJson& AItems) {
        const TAnswer launched =
            Answer(Session->Client().Post(kRoot + "/conciliacaoBancaria",
                                          TJson{{"conCcLancamentosConciliacao", AItems}}.dump(),
                                          "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        return WaitProtocol(launched.Body["data"].value("id", ""));
    };
    const auto ticked = [] {
        return Text("SELECT LIST(CCL_CHEQUE_TICADO, ',') V FROM (SELECT * FROM"
                    " CON_CC_LANCAMENTOS ORDER BY ID)");
    };
    // The valid item comes first and the one without a date second, so "0,0" afterwards proves
    // that the first tick was not kept.
    const TJson refused = run(TJson::array(
        {{{"id", a}, {"cclChequeTicado", 1}, {"cclTicagemData", "15/01/2024"}, {"usuario", 1}},
         {{"id", b}, {"cclChequeTicado", 1}, {"cclTicagemData", ""}, {"usuario", 1}}}));
    EXPECT_EQ(refused.value("status", -1), 4);
    EXPECT_NE(refused.value("responseContent", "").find("a data da compensação não pode estar"),
              std::string::npos)
        << refused.dump();
    EXPECT_EQ(ticked(), "0,0");
    // A lot without items also ends at 4, with "[]" as its content.
    const TJson empty = run(TJson::array());
    EXPECT_EQ(empty.value("status", -1), 4);
    EXPECT_EQ(empty.value("responseContent", ""), "[]") << empty.dump();
    const TJson done = run(TJson::array(
        {{{"id", a}, {"cclChequeTicado", 1}, {"cclTicagemData", "15/01/2024"}, {"usuario", 1}},
         {{"id", b}, {"cclChequeTicado", 1}, {"cclTicagemData", "16/01/2024"}, {"usuario", 1}}}));
    EXPECT_EQ(done.value("status", -1), 2) << done.dump();
    EXPECT_EQ(ticked(), "1,1");
}

}  // namespace concc_lancamentos_tests
