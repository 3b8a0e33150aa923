// The annulments of restos liquidations over HTTP: what a liquidation still has open to annul
// and the refusal above it; the save with its sources, requisitions and items, its posting and
// its changes by id; the rules of the save as a table; the delete with its checks and every
// child row it removes.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace con_liquidacao_restos_anul_tests {

using TJson = nlohmann::ordered_json;

// Save posts to this path as it stands, but sends a change to it with a slash added; Delete and
// Get append their own part, which therefore has to bring its leading slash only in Get.
const std::string kRoot = "/api/v1/torvane/contabil/liquidacaorestosanul";
// Has and Passed are given this as the whole text, so its spelling counts to the letter, down to
// "disponivel" without its accent.
const std::string kBalanceMessage = "Esta liquidação não possui saldo disponivel para anulação.";
// Liquidation number, commitment number and commitment year, in that order. They have to agree
// with the suite's rows; the same path with year 2021 answers 0.
const std::string kNoBalance = "/saldoliquidadodisponivel/1/61/2022";

// The creditor, commitment and liquidation are written once and shared by the tests, while what a
// test adds is cleared by the next SetUp. A test that changed the shared rows by hand would
// therefore pass its change on to those after it.
class ConLiquidacaoRestosAnulTest : public testing_support::TSessionSuite {
protected:
    // The base class runs first because the rows are written through Session. The rows follow
    // their references: the liquidation names commitment 961, which names creditor 960.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (960, 'Papelaria Beta', 'J', '11444777000161')",
                 // Restos commitment 61 of 2022 carried into 2024.
                 "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                 " CRE_CODIGO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA,"
                 " DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, DES_SUBELEMENTO,"
                 " EMP_TIPO_EMPENHO, EMP_REF) VALUES (961, 2024, 1, 61, 2022, 960, '02', '001',"
                 " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', '01', 2, 8)",
                 // Liquidation 1 of it: 1000.00 in 2024.
                 "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR) VALUES (9621, 961, 1, 61,"
                 " 1, 2024, 2022, '2024-02-10', 1000)"})
            db->ExecuteSql(sql);
    }
    // The rows go in the reverse order of their making, so that none is deleted while another
    // still refers to it, and the base class closes the suite last because the deletes need
    // Session.
    static void TearDownTestSuite() {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_LIQUIDACAO_RESTOS WHERE ID = 9621");
        db->ExecuteSql("DELETE FROM CON_EMPENHO_RESTOS WHERE ID = 961");
        db->ExecuteSql("DELETE FROM CON_CREDOR WHERE CRE_CODIGO = 960");
        TSessionSuite::TearDownTestSuite();
    }
    // With annulments and payments gone, liquidation 1 starts each test with its full 1000.00
    // open. The table of months with books is emptied too, so a test that expects queue rows has
    // to add its month itself.
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_LIQUIDACAO_RESTOS_ANUL", "CON_LIQUIDACAO_RES_ANUL_FONTE",
              "CON_LIQUIDACAO_RESTOS_ANUL_REQ", "CON_LIQ_RESTOS_ANUL_REQ_ITEM",
              "CON_PAGAMENTO_RESTOS_LIQUIDACAO", "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // An annulment of liquidation 1 on 15/03/2024 with one funding source of its value.
    static TJson Body(double AValue = 300) {
        // AValue fills both the annulment and its only source, so a test that changes one by hand
        // has to change the other to keep them equal. The code 0 asks for a new number. In the
        // nested braces of the source, the inner pairs make one object and the outer pair the
        // array around it.
        return TJson{{"lanuCodigo", 0},
                     {"liqNumero", 1},
                     {"empNEmpenho", 61},
                     {"empAno", 2022},
                     {"idLiquidacao", 9621},
                     {"lanuData", "15/03/2024"},
                     {"lanuMes", 3},
                     {"lanuDia", 15},
                     {"lanuValor", AValue},
                     {"liqMotivo", "Material não entregue"},
                     {"liquidacaoAnulacaoFonte", TJson::array({{{"iduso", 1},
                                                                {"fonte", 500},
                                                                {"desdobramento", 0},
                                                                {"drgrpCodigo", 1},
                                                                {"drespCodigo", 500},
                                                                {"destrecCodigo", "0000000"},
                                                                {"valorAnulacao", AValue}}})}};
    }
    // One item carries the whole value, so item and requisition agree. The rule on requisitions
    // compares the sum of valorTotal over them with lanuValor, so callers choose values that add
    // up, or deliberately do not.
    static TJson Requisition(int ACode, double AValue) {
        return TJson{{"cdrequisicao", ACode},
                     {"nrrequisicao", std::to_string(ACode) + "/2024"},
                     {"valorTotal", AValue},
                     {"conLiqRestosAnulReqItemArray", TJson::array({{{"cditemrequisicao", 1},
                                                                     {"cdproduto", 31},
                                                                     {"nmproduto", "Papel A4"},
                                                                     {"quantidade", 1},
                                                                     {"vunitario", AValue},
                                                                     {"vtotal", AValue}}})}};
    }
    // The header names the month selected by the user. The date rules of save and delete measure
    // against it, so a test can break them by the date alone.
    static httplib::Headers Month(int AMonth) { return {{"competencia", std::to_string(AMonth)}}; }
    // The verb alone decides between a new annulment and a change; the row to change is named in
    // the body by "id", not in the path.
    static TAnswer Save(const TJson& ABody, bool APut = false, int AMonth = 3) {
        auto client = Session->Client();
        return Answer(APut
                          ? client.Put(kRoot + "/", Month(AMonth), ABody.dump(), "application/json")
                          : client.Post(kRoot, Month(AMonth), ABody.dump(), "application/json"));
    }
    // The id is text so that a test can also send one that is no number.
    static TAnswer Delete(const std::string& AId, int AMonth = 3) {
        return Answer(Session->Client().Delete(kRoot + "/" + AId, Month(AMonth)));
    }
    static TAnswer Get(const std::string& APath, int AMonth = 3) {
        return Answer(Session->Client().Get(kRoot + APath, Month(AMonth)));
    }
    // The queries select a single column, so the first entry of the row is the value. No row and a
    // NULL both give "null" and cannot be told apart here. Amounts are joined to '' in SQL so that
    // they arrive as text with the column's two decimals, such as "270.00".
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The count comes back as text, so it is compared with "2" and not with 2. AWhere is put into
    // the statement as it is, without the word WHERE.
    static std::string Count(const std::string& ATable, const std::string& AWhere = "") {
        return Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
    }
    // An annulment row as another posting (or an earlier save) wrote it.
    static void Stored(int AId, int ACodigo, const std::string& AMark, double AValue,
                       const std::string& AData = "2024-03-15", const std::string& AProtocolo = "",
                       int AEntidade = 1) {
        // This goes round the save and its rules, so a row may hold what a request could not
        // store. An empty mark or protocol becomes NULL through NULLIF. LANU_MES is 3 whatever
        // AData says, and nothing is written to the child tables nor to the liquidation's net
        // value.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO_RESTOS_ANUL (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " EMP_ANO, ENT_CODIGO, EXE_ANO, LANU_DATA, LANU_MES, LANU_VALOR, LIQ_MOTIVO,"
            " ANULACAO_AUTOMATICA, PROTOCOLO, ID_LIQUIDACAO) VALUES (?, ?, 1, 61, 2022, ?, 2024,"
            " ?, 3, ?, 'Anterior', NULLIF(CAST(? AS VARCHAR(10)), ''),"
            " NULLIF(CAST(? AS VARCHAR(60)), ''), 9621)",
            {TFieldValue(AId), TFieldValue(ACodigo), TFieldValue(AEntidade), TFieldValue(AData),
             TFieldValue(AValue), TFieldValue(AMark), TFieldValue(AProtocolo)});
    }
    // What counts against the liquidation is AValue less AAnnulled: 600 with 20 annulled takes
    // 580. A number below zero makes the row a withholding's.
    static void Paid(int APagNumero, double AValue, double AAnnulled) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (EXE_ANO, ENT_CODIGO, EMP_ANO,"
            " EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, LIQ_VALOR, LIQ_VALOR_ANULADO) VALUES (2024,"
            " 1, 2022, 61, 1, ?, ?, ?)",
            {TFieldValue(APagNumero), TFieldValue(AValue), TFieldValue(AAnnulled)});
    }
    // An answer whose "data" is plain text gives an empty list, so an empty result alone does not
    // show that the request passed. The order of the entries is kept, which the tests of whole
    // lists rely on.
    static std::vector<std::pair<std::string, std::string>> Entries(const TAnswer& AAnswer) {
        std::vector<std::pair<std::string, std::string>> entries;
        if (AAnswer.Body.is_object() && AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }
    // Other entries may stand beside the one looked for. Where a test must show that a rule was
    // the only one broken, it compares Entries as a whole instead.
    static bool Has(const TAnswer& AAnswer, const std::string& APath, const std::string& AMessage) {
        for (const auto& [path, message] : Entries(AAnswer))
            if (path == APath && message == AMessage)
                return true;
        return false;
    }
};

// The steps build on each other: two stored rows take numbers 1 and 2, the save takes 3, and the
// later changes work on number 3 and on row 9702.
TEST_F(ConLiquidacaoRestosAnulTest, NoAnnulmentGoesBeyondWhatTheLiquidationHasOpen) {
    // 1000.00 liquidated; a user's annulment of 100.00 and a payment's automatic one of 50.00
    // (left out: its payment row below counts instead); 600.00 paid with 20.00 of it annulled;
    // a withholding row of 50.00: 1000 - 100 - 580 - 50 = 270.
    Stored(9701, 1, "", 100);
    // If this marked row counted as well, the open amount would read 220 instead of 270.
    Stored(9702, 2, "P", 50);
    Paid(1, 600, 20);
    // The withholding has nothing annulled, so its full 50 is taken off.
    Paid(-1, 50, 0);
    TAnswer open = Get(kNoBalance);
    ASSERT_EQ(open.Status, 200) << open.Body.dump();
    EXPECT_EQ(open.Body["data"]["saldoliquidadodisponivel"], 270);
    // Another commitment year has nothing open; the route never refuses.
    EXPECT_EQ(Get("/saldoliquidadodisponivel/1/61/2021").Body["data"]["saldoliquidadodisponivel"],
              0);

    // One cent above the 270 just read, which pins the limit to the cent.
    TAnswer refused = Save(Body(270.01));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_TRUE(Has(refused, "lanuValor", kBalanceMessage)) << refused.Body.dump();
    // Both are the rows written by Stored; the refused save left none.
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ANUL"), "2");
    // A mark sent by the body is no payment's: the annulment counts against the balance.
    TJson body = Body(200);
    // Had the mark been kept, the new row would be left out of the sum like 9702 and the balance
    // below would still read 270 instead of 270 - 200 = 70.
    body["anulacaoAutomatica"] = "P";
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["lanuCodigo"], 3);
    EXPECT_EQ(Get(kNoBalance).Body["data"]["saldoliquidadodisponivel"], 70);
    // A change gives its own stored amount back first: 200 may become 270, not more.
    TJson change = Body(270);
    // The number and the id both point to the annulment just saved, whose stored 200 is what the
    // change gives back.
    change["lanuCodigo"] = 3;
    change["id"] = saved.Body["data"]["id"];
    // 70 open plus its own 200 makes 270, so the change uses up exactly what there is.
    EXPECT_EQ(Save(change, true).Status, 200);
    change["lanuValor"] = 270.01;
    // The source follows the amount, so the balance is the rule that this body is meant to break.
    // The row now stores 270 and nothing else is open: 0 + 270 is a cent too little for 270.01.
    change["liquidacaoAnulacaoFonte"][0]["valorAnulacao"] = 270.01;
    refused = Save(change, true);
    EXPECT_TRUE(Has(refused, "lanuValor", kBalanceMessage)) << refused.Body.dump();
    // The payment's automatic annulment is neither changed nor deleted here.
    TJson automatic = Body(10);
    // Even a small amount must not get through, since the refusal hangs on the mark stored in row
    // 9702 and not on what the body sends. By now the balance is 0 as well, so the answer is
    // searched for this entry and not compared whole.
    automatic["lanuCodigo"] = 2;
    automatic["id"] = 9702;
    refused = Save(automatic, true);
    EXPECT_TRUE(Has(refused, "anulacaoAutomatica",
                    "Esta anulação não pode ser alterada pois é referente a uma anulação "
                    "automática de Pagamento ."))
        << refused.Body.dump();
    refused = Delete("9702");
    EXPECT_TRUE(Has(refused, "DELETE",
                    "Não é possível realizar essa operação. Pois esta anulação automática."))
        << refused.Body.dump();
    // Mark and amount are read in one text, so a lost mark shows as well as a changed amount.
    EXPECT_EQ(Text("SELECT ANULACAO_AUTOMATICA || LANU_VALOR FROM CON_LIQUIDACAO_RESTOS_ANUL"
                   " WHERE ID = 9702"),
              "P50.00");
    // The change to 270.01 left the amount of the change before it.
    EXPECT_EQ(Text("SELECT LANU_VALOR || '' FROM CON_LIQUIDACAO_RESTOS_ANUL WHERE LANU_CODIGO = 3"),
              "270.00");
}

// Annulments sent at once that together exceed what the liquidation has open run one after the
// other: those that fit pass, the others get the balance message; what is open, read back, and
// the liquidation's net value are what the stored annulments left, and a delete gives back.
TEST_F(ConLiquidacaoRestosAnulTest, ParallelAnnulmentsNeverAnnulMoreThanTheLiquidationHasOpen) {
    // Five times 300 is 1500 against 1000 open. After three of them 100 is left, too little for a
    // fourth, so three pass in whatever order the server takes them. Without one running after the
    // other, several could read the same balance and all pass.
    const auto answers = AllAtOnce(5, [](int) { return Save(Body(300)); });
    EXPECT_EQ(Passed(answers, kBalanceMessage), 3);
    // The sum of what the answers claim is held against the sum in the table, so an answer of 200
    // without its row, or a row without its answer, would show. Whole amounts add up exactly in a
    // double.
    double answered = 0;
    for (const TAnswer& answer : answers)
        if (answer.Status == 200)
            answered += answer.Body["data"]["lanuValor"].get<double>();
    EXPECT_EQ(answered, 900);
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(LANU_VALOR) FROM CON_LIQUIDACAO_RESTOS_ANUL"),
              "3|900.00");
    EXPECT_EQ(Get(kNoBalance).Body["data"]["saldoliquidadodisponivel"], 100);
    // The suite wrote the liquidation without this column; the saves keep it at the value less the
    // annulments, 1000 - 900.
    EXPECT_EQ(Text("SELECT LIQ_LIQUIDO || '' FROM CON_LIQUIDACAO_RESTOS WHERE ID = 9621"),
              "100.00");
    // Which of the three has the lowest id depends on the race, but they are all of 300, so the
    // figures after the delete are the same.
    const std::string first = Text("SELECT MIN(ID) FROM CON_LIQUIDACAO_RESTOS_ANUL");
    ASSERT_EQ(Delete(first).Status, 200);
    // 100 open plus the 300 given back.
    EXPECT_EQ(Get(kNoBalance).Body["data"]["saldoliquidadodisponivel"], 400);
    EXPECT_EQ(Text("SELECT LIQ_LIQUIDO || '' FROM CON_LIQUIDACAO_RESTOS WHERE ID = 9621"),
              "400.00");
}

// The test follows one annulment from its insert through its detail to its change, so the counts
// further down depend on the saves above them.
TEST_F(ConLiquidacaoRestosAnulTest, ASaveStoresItsChildrenPostsAndChangesTheRowOfItsId) {
    // March 2024 of entity 1 has books, which is what makes the save leave the queue row read
    // below.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    TJson body = Body(100);
    body["liquidacaoAnulacaoFonte"][0]["drgrpCodigo"] = 9;  // from 2023 the use identifier
    body["entCodigo"] = 7;  // the request's entity and exercise hold
    body["exeAno"] = 2020;
    // The requisitions add up to the annulment's value.
    body["conLiquidacaoRestosAnulReqDetalheArray"] =
        TJson::array({Requisition(701, 60), Requisition(702, 40)});
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // This refers into the body of `saved`, which is assigned again further down. The id is copied
    // out for that reason, and `data` must not be used after that assignment.
    const TJson& data = saved.Body["data"];
    EXPECT_EQ(data["lanuCodigo"], 1);
    EXPECT_EQ(data["entCodigo"], 1);
    EXPECT_EQ(data["exeAno"], 2024);
    EXPECT_TRUE(data["processoContabilizacao"].is_object()) << data.dump();
    const int id = data["id"];
    // The id goes into the text of the statements below, so the test stops here without one.
    ASSERT_GT(id, 0);
    const std::string ids = std::to_string(id);
    // Body sends no user; the save fills USUARIO itself.
    EXPECT_EQ(Text("SELECT ID_LIQUIDACAO || '/' || USUARIO || '/' || LANU_VALOR FROM"
                   " CON_LIQUIDACAO_RESTOS_ANUL WHERE ID = " +
                   ids),
              "9621/1/100.00");
    // The source sent neither the annulment's number nor the commitment's year: the save gives
    // them to the child row. The third part is 1, the source's iduso, and not the 9 sent as
    // drgrpCodigo.
    EXPECT_EQ(Text("SELECT LANU_CODIGO || '/' || EMP_ANO || '/' || DRGRP_CODIGO || '/' ||"
                   " DESTREC_CODIGO FROM CON_LIQUIDACAO_RES_ANUL_FONTE WHERE ID_LIQUIDACAOANUL = " +
                   ids),
              "1/2022/1/0000000");
    EXPECT_EQ(
        Count("CON_LIQUIDACAO_RESTOS_ANUL_REQ", "ID_ANULACAO = " + ids + " AND EMP_ANO = 2022"),
        "2");
    EXPECT_EQ(Count("CON_LIQ_RESTOS_ANUL_REQ_ITEM"), "2");
    // The queue row names its document by the keys of the annulment, with the number given by the
    // save. Code 34 picks the annulment's row out of whatever else was queued.
    EXPECT_EQ(Text("SELECT " + std::string(book_queue_keys::kDocument) +
                   " FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 34"),
              "emp_n_empenho=61 liq_numero=1 emp_ano=2022 lanu_codigo=1");

    // The detail: the annulment with its commitment's values, its source (listed without
    // registry names) and its requisitions with their items.
    TAnswer detail = Get("/detalhe/?id=" + ids);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    // The name comes from creditor 960 and the type from the commitment's EMP_TIPO_EMPENHO 2;
    // neither was in the saved body.
    EXPECT_EQ(d["creNome"], "Papelaria Beta");
    EXPECT_EQ(d["tipoEmpenho"], "Global");
    // The commitment's columns are joined in three groups: 02 and 001, then 04, 122, 0001 and
    // 2001, then the six DES_C columns. DES_SUBELEMENTO is no part of it.
    EXPECT_EQ(d["dotacao"], "02.001-04.122.0001.2001-3.3.90.30.00.00");
    EXPECT_EQ(d["cfgNotafiscal"], true);
    ASSERT_EQ(d["liquidacaoAnulacaoFonte"].size(), 1u) << d.dump();
    EXPECT_EQ(d["liquidacaoAnulacaoFonte"][0]["fonte"], 500);
    ASSERT_EQ(d["conLiquidacaoRestosAnulReqDetalheArray"].size(), 2u);
    EXPECT_EQ(d["conLiquidacaoRestosAnulReqDetalheArray"][0]["conLiqRestosAnulReqItemArray"].size(),
              1u);
    EXPECT_EQ(Get("/detalhe/?id=999999").Body.value("error", ""),
              "Anulação de Liquidação de Restos não localizada.");
    EXPECT_EQ(Get("/").Body["data"]["conLiquidacaoRestosAnuls"].size(), 1u);

    // A change goes to the row of its id: another liquidation number on it is refused (nothing
    // open there) and an id no annulment has inserts nothing.
    TJson change = Body(150);
    change["lanuCodigo"] = 1;
    change["id"] = id;
    TJson other = change;
    other["liqNumero"] = 2;
    other["liquidacaoAnulacaoFonte"] = TJson::array();
    EXPECT_EQ(Save(other, true).Status, 400);
    TJson unknown = change;
    unknown["id"] = 999999;
    // A PUT never falls back to an insert: the count below is still 1.
    TAnswer missing = Save(unknown, true);
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["error"], "Anulação de Liquidação de Restos não encontrada.");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ANUL"), "1");
    // The change itself: the source left out stays, the requisitions left out go with their
    // items.
    change["liquidacaoAnulacaoFonte"][0]["desdobramento"] = 1;
    // Sources are matched by their key. With desdobramento 1 the source sent is a new one beside
    // the stored 0, hence two rows below. The requisitions are treated the other way: Body sends
    // none, so both stored ones go.
    saved = Save(change, true);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["id"], id);
    EXPECT_EQ(Text("SELECT LANU_CODIGO || '/' || LANU_VALOR FROM CON_LIQUIDACAO_RESTOS_ANUL"),
              "1/150.00");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RES_ANUL_FONTE"), "2");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ANUL_REQ"), "0");
    EXPECT_EQ(Count("CON_LIQ_RESTOS_ANUL_REQ_ITEM"), "0");
    // The next new one takes number 2; no body object gives the save's text.
    saved = Save(Body(10));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The refused changes used up no number.
    EXPECT_EQ(saved.Body["data"]["lanuCodigo"], 2);
    // The text is valid JSON but an array, so there are no fields to check and the answer is one
    // text in "data" instead of a list of entries.
    EXPECT_EQ(Answer(Session->Client().Post(kRoot, "[1]", "application/json")).Body["data"],
              "Não foi possível salvar a anulacão da liquidação de restos");
}

// Each case breaks a valid body in one place and expects the full list of entries, in the server's
// order.
TEST_F(ConLiquidacaoRestosAnulTest, TheRulesOfTheSave) {
    const std::string exercise =
        "Você está tentando lançar uma anulação com a data fora do exercício selecionado. Não é "
        "permitido o lançamento de uma anulação fora do exercício selecionado no momento";
    // A blank date has no month, so the name is then empty and the text reads "no mês de ." with
    // nothing between.
    const auto month = [](const std::string& AName) {
        return "Você está tentando lançar um Anulação com a data no mês de " + AName +
               ". Não é permitido o lançamento fora do mês selecionado no momento";
    };
    using TEntries = std::vector<std::pair<std::string, std::string>>;
    // Expected is compared as a whole: an additional entry, one too few or another order fails the
    // case.
    struct TCase {
        const char* Name;
        std::function<void(TJson&)> Change;
        TEntries Expected;
    };
    // The blank date shows that the checks do not stop at the first finding: one field gives three
    // entries. In the last case only lanuValor is raised, to 1000.01, while its source stays at
    // 300, and the balance is still the only entry.
    const std::vector<TCase> cases = {
        {"commitment 0 is blank too",
         [](TJson& b) { b["empNEmpenho"] = 0; },
         {{"empNEmpenho", "O campo Empenho está em branco."}}},
        {"null commitment and liquidation",
         [](TJson& b) {
             // Null and 0 get the same message, so a client may send either for an empty field.
             b["empNEmpenho"] = nullptr;
             b["liqNumero"] = nullptr;
         },
         {{"empNEmpenho", "O campo Empenho está em branco."},
          {"liqNumero", "O campo Liquidação está em branco."}}},
        {"liquidation 0",
         [](TJson& b) { b["liqNumero"] = 0; },
         {{"liqNumero", "O campo Liquidação está em branco."}}},
        {"blank reason and amount",
         [](TJson& b) {
             // Spaces alone count as blank.
             b["liqMotivo"] = "  ";
             b["lanuValor"] = 0;
         },
         {{"liqMotivo", "O campo Motivo está em branco."},
          {"lanuValor", "O campo Valor da Anulação está em branco."}}},
        {"blank date",
         [](TJson& b) { b["lanuData"] = ""; },
         {{"lanuData", "O campo Data está em branco."},
          {"lanuData", exercise},
          {"lanuData", month("")}}},
        {"another month",
         [](TJson& b) { b["lanuData"] = "15/04/2024"; },
         {{"lanuData", month("Abril")}}},
        {"source rules",
         [](TJson& b) {
             // The source is replaced as a whole. Desdobramento counts as blank at -1 and not at
             // 0, since 0 is a value that Body sends and that passes, while fonte counts as blank
             // at 0.
             b["liquidacaoAnulacaoFonte"][0] = {{"fonte", 0},          {"iduso", -1},
                                                {"desdobramento", -1}, {"valorAnulacao", 0},
                                                {"drgrpCodigo", 0},    {"drespCodigo", -1},
                                                {"destrecCodigo", ""}};
         },
         {{"fonte", "O campo Fonte da Anulação da Liquidação está em branco."},
          {"iduso", "O campo iduso da Anulação da Liquidação está em branco."},
          {"desdobramento", "O campo Desdobramento da Fonte Anulação está em branco."},
          {"valorAnulacao", "O campo valor da Fonte da Anulação da Liquidação não pode ser zero."},
          {"drgrpCodigo",
           "O campo drgrp_codigo da Fonte da Anulação da Liquidação está em branco."},
          {"drespCodigo",
           "O campo dresp_codigo da  Fonte da Anulação da Liquidação está em branco."},
          {"destrecCodigo",
           "O campo Desdobramento da Fonte da Anulação da Liquidação está em branco."}}},
        {"requisitions off the amount by a cent",
         [](TJson& b) {
             // 300.01 against the 300 of Body: the comparison is exact to the cent.
             b["conLiquidacaoRestosAnulReqDetalheArray"] = TJson::array({Requisition(1, 300.01)});
         },
         {{"lanuValor",
           "Quando houver requisições para a anulação da liquidação, o total das requisições "
           "deve ser igual ao valor da anulação."}}},
        {"above the balance",
         [](TJson& b) { b["lanuValor"] = 1000.01; },
         {{"lanuValor", kBalanceMessage}}},
    };
    // None of these bodies may be saved. A row left by one case would lower the open 1000 that the
    // last case measures against.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = Body();
        c.Change(body);
        const TAnswer refused = Save(body);
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(Entries(refused), c.Expected) << refused.Body.dump();
    }
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ANUL"), "0");
    // Commitment 0 was never saved; the same body with the commitment is.
    EXPECT_EQ(Save(Body()).Status, 200);
}

// Row 9711 stays in the table to the end, refused, which is why the later counts of annulments ask
// for an id.
TEST_F(ConLiquidacaoRestosAnulTest, TheDeleteChecksAndRemovesEveryChildRow) {
    // Protocolled and dated in another month and exercise: three reasons, in this order.
    Stored(9711, 1, "", 10, "2023-05-02", "PROT-1");
    // Stored wrote LANU_MES 3, the selected month, yet the month is refused as Maio: the check
    // reads the month from LANU_DATA.
    TAnswer refused = Delete("9711");
    EXPECT_EQ(refused.Status, 400);
    const std::vector<std::string> paths = {"protocolo", "exe_ano", "LANU_MES"};
    std::vector<std::string> got;
    for (const auto& [path, message] : Entries(refused)) got.push_back(path);
    EXPECT_EQ(got, paths) << refused.Body.dump();
    EXPECT_TRUE(Has(refused, "LANU_MES",
                    "Atenção! você está tentando excluir um registro com a data no mês de Maio Não"
                    " é permitido excluir um registro fora do mês selecionado no momento."));
    // An id no annulment has, and another entity's annulment, are refused by the checks.
    EXPECT_EQ(Delete("999999").Status, 400);
    // The row is of March 2024 and has no protocol, so its entity is what stands in the way of the
    // delete.
    Stored(9712, 1, "", 10, "2024-03-15", "", 2);
    EXPECT_EQ(Delete("9712").Status, 400);
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ANUL", "ID = 9712"), "1");
    // An id that is no number fails before the checks, so "data" holds a text and not a list of
    // entries.
    TAnswer bad = Delete("x");
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao excluir a Anulação de Liquidação.");

    // A saved annulment goes with its sources, requisitions and their items.
    TJson body = Body(100);
    body["conLiquidacaoRestosAnulReqDetalheArray"] = TJson::array({Requisition(701, 100)});
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"]["id"].get<int>());
    const TAnswer deleted = Delete(id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Anulação de Liquidação de Restos excluída.");
    // Asked by id, because 9711 and 9712 are still there. The child tables can be counted whole,
    // since Stored writes no children.
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ANUL", "ID = " + id), "0");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RES_ANUL_FONTE"), "0");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ANUL_REQ"), "0");
    EXPECT_EQ(Count("CON_LIQ_RESTOS_ANUL_REQ_ITEM"), "0");
}

}  // namespace con_liquidacao_restos_anul_tests
