// The liquidation annulments over HTTP: the save with its children, the balances the database
// keeps, the posting and the e-Sfinge protocol; the rules of the save as a table; the amount
// still open to annul; the delete with its checks, the payroll and HR server (a stand-in)
// reporting reversed requisitions or failing, and what a delete removes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AmountCases.hpp"
#include "Session.hpp"
#include "TynStandIn.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "framework/Base64.hpp"
#include "support/BookQueueKeys.hpp"
#include "unit/TestRequests.hpp"

namespace con_liquidacao_anulacao_tests {

using TJson = nlohmann::ordered_json;

// The route of the annulments; the tests add an id, a trailing slash or a sub-path to it. The PUT
// of an update goes to the root with a slash, the POST of a new annulment to the bare root.
const std::string kRoot = "/api/v1/torvane/contabil/liquidacaoanul";
const std::string kExecute = "/api/v1/torvane/execute";
// Shared by the tests of the open amount and by the table of rules; comparisons are exact, so the
// text must match the server's down to the final full stop.
const std::string kBalanceMessage =
    "O valor da anulação não pode ser superior ao saldo disponível da liquidação.";

class ConLiquidacaoAnulacaoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        // Each row is named by a later one: the commitment points at creditor 950 and expense 952,
        // and the expense at unit 951, so the order of the list matters. Unit '02' with '001'
        // comes back in the export test as "02001".
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (950, 'Construtora Delta', 'J', '11222333000181')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (951, 951, 2024, 1, '02', '001', 'Obras')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (952, 1, 2024, 952,"
                 " '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 951)",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                 " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
                 " EMP_LIQUIDADO, EMP_TIPO_EMPENHO, EMP_REF) VALUES (953, 53, 1, 2024,"
                 " '2024-01-05', 950, 952, 5000, 5000, 5000, 0, 1, 8)"})
            db->ExecuteSql(sql);
        // The registry rows of every state version: the server reads its own at start-up.
        int stn = 950;
        // The counter gives the three states the ids 950, 951 and 952, so the classification rows
        // do not collide on their key although the rest of their values repeat.
        for (const std::string state : {"", "MS", "MT"}) {
            db->ExecuteSql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                           " DESCRICAO) VALUES ('500', 2024, ?, 'Recursos livres')",
                           {state});
            // Subdivision 0 may already be registered for the year and state; this form overwrites
            // such a row where a plain insert would add a second one or fail on a duplicate.
            db->ExecuteSql("UPDATE OR INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO,"
                           " VERSAO_ESTADO, DESCRICAO) VALUES (0, 2024, ?, 'Geral')"
                           " MATCHING (CODIGO, EXE_ANO, VERSAO_ESTADO)",
                           {state});
            db->ExecuteSql(
                "INSERT INTO TBO_FONTERECURSOS_STN (ID, EXE_ANO, VERSAO_ESTADO, FONTE,"
                " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO,"
                " PADRAO, DESCRICAO, DRESP_DESCRICAO) VALUES (?, 2024, ?, '500', '1500', 0, 1,"
                " 500, '0000000', 1, 'Livres', 'Recursos livres STN')",
                {TFieldValue(stn++), TFieldValue(state)});
        }
        Tyn = new testing_support::TTynStandIn(db);
    }
    static void TearDownTestSuite() {
        delete Tyn;
        Tyn = nullptr;
        TSessionSuite::TearDownTestSuite();
    }
    void SetUp() override {
        // A saved annulment starts its e-Sfinge export, which stamps the annulment's rows: the
        // tables are cleared once it has ended.
        WaitJobsEnded();
        // The tables cleared here do not include CON_PAGAMENTO: a test that inserts a payment has
        // to remove it itself, or the payment would lower the open amount in the tests after it.
        auto db = Session->Database();
        for (const char* table :
             {"CON_LIQUIDACAO_ANULACAO", "CON_LIQUIDACAO_ANULACAO_FONTE", "CON_NOTA_FISCAL_ANUL",
              "CON_LIQUIDACAO_ANUL_REQUISICAO", "CON_LIQUIDACAO_ANUL_REQ_ITEM",
              "CON_LIQUIDACAO_REQUISICAO", "CON_LIQUIDACAO_REQUISICAO_ITEM", "CON_LIQUIDACAO",
              "CON_NOTA_FISCAL", "CON_PAGAMENTO_ANUL", "CON_LIQUIDACAO_MEDICAO",
              "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS", "TBL_PROTOCOLO_REQUISICOES"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        // Deleting liquidations and annulments makes the database move the commitment's balances,
        // so they are set back only after the deletes. The insert of the liquidation below then
        // takes its 1000.00 from them: 5000/5000/0 becomes 4000 available, 4000 left to liquidate
        // and 1000 liquidated.
        db->ExecuteSql("UPDATE CON_EMPENHO SET EMP_DISPONIVEL = 5000, EMP_DISP_LIQUIDADO = 5000,"
                       " EMP_LIQUIDADO = 0 WHERE ID = 953");
        // Liquidation 1 of commitment 53: 1000.00 on 10/03/2024, with one invoice.
        db->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO) VALUES (9531,"
            " 953, 1, 53, 1, 2024, 3, 10, '2024-03-10', 1000, 1000)");
        // Number 77, series A, carries the whole 1000.00 of the liquidation, so an annulment of
        // 300.00 on it leaves 700.00 available in the detail.
        db->ExecuteSql(
            "INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, NOT_NUMERO, NOT_SERIE, NOT_OBJETO, NOT_DATA, NOT_VALOR_NOTA,"
            " NOT_VALOR_LIQUIDO) VALUES (9541, 9531, 1, 53, 1, 2024, '77', 'A', 'Cimento',"
            " '2024-03-09', 1000, 1000)");
        Tyn->Reset();
    }

    // An annulment of liquidation 1 on 15/03/2024 with one funding source of its value.
    static TJson Body(double AValue = 300) {
        // Number 0 asks for a new annulment; a test of a change puts a stored number here and
        // sends the body with PUT. The amount goes into both the annulment and its source, so a
        // test that alters only one of them also makes the two differ. Month and day are sent
        // apart from the date, and tests that alter the date leave them at 3 and 15.
        return TJson{{"lanuCodigo", 0},
                     {"liqNumero", 1},
                     {"empNEmpenho", 53},
                     {"idLiquidacao", 9531},
                     {"idEmpenho", 953},
                     {"lanuData", "15/03/2024"},
                     {"lanuMes", 3},
                     {"lanuDia", 15},
                     {"lanuValor", AValue},
                     {"liqMotivo", "Serviço não prestado"},
                     {"liquidacaoAnulacaoFonte",
                      TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                     {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                     {"destrecCodigo", "0000000"}, {"valorAnulacao", AValue}}})}};
    }
    // One item of quantity 1 carries the whole amount, so unit value, item total and requisition
    // total agree. The requisition number is made from the code: 901 gives "901/2024".
    static TJson Requisition(int ACode, double AValue) {
        return TJson{{"cdrequisicao", ACode},
                     {"nrrequisicao", std::to_string(ACode) + "/2024"},
                     {"valorTotal", AValue},
                     {"conLiquidacaoAnulReqItemArray",
                      TJson::array({{{"cditemrequisicao", 1}, {"cdproduto", 31},
                                     {"nmproduto", "Cimento"}, {"quantidade", 1},
                                     {"vunitario", AValue}, {"vtotal", AValue}}})}};
    }
    // The month selected by the user travels as a header and not in the body. Sending a month
    // other than that of the annulment's date is how the tests reach the out-of-period refusals.
    static httplib::Headers Month(int AMonth) {
        return {{"competencia", std::to_string(AMonth)}};
    }
    // The default month 3 matches the date in Body, so a plain Save meets no period rule.
    static TAnswer Save(const TJson& ABody, bool APut = false, int AMonth = 3) {
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot + "/", Month(AMonth), ABody.dump(), "application/json")
                           : client.Post(kRoot, Month(AMonth), ABody.dump(), "application/json"));
    }
    // With month 4 the same call asks to delete a March annulment from another period, which is
    // refused.
    static TAnswer Delete(int AId, int AMonth = 3) {
        return Answer(Session->Client().Delete(kRoot + "/" + std::to_string(AId), Month(AMonth)));
    }
    static TAnswer Get(const std::string& APath, int AMonth = 3) {
        return Answer(Session->Client().Get(kRoot + APath, Month(AMonth)));
    }
    // Reads the first column of the row as text and gives "null" both for no row and for a NULL.
    // Queries therefore join what they check into one expression. In Firebird a NULL in a
    // concatenation makes the whole result NULL, so a missing part shows up as "null" instead of
    // being passed over.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::string Count(const std::string& ATable, const std::string& AWhere = "") {
        return Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
    }
    // The five parts are the liquidation's annulled and net values, then the commitment's
    // liquidated, still to liquidate and available values. With nothing annulled the text is
    // "0.00/1000.00/1000.00/4000.00/4000.00"; an annulment moves its amount out of the second and
    // third parts and into the other three.
    static std::string Balances() {
        return Text("SELECT L.LIQ_VALOR_ANULADO || '/' || L.LIQ_VALOR_LIQUIDO || '/' ||"
                    " E.EMP_LIQUIDADO || '/' || E.EMP_DISP_LIQUIDADO || '/' || E.EMP_DISPONIVEL"
                    " FROM CON_LIQUIDACAO L JOIN CON_EMPENHO E ON E.ID = L.ID_EMPENHO"
                    " WHERE L.ID = 9531");
    }
    // An annulment row written as another posting writes it.
    static int Stored(int ACodigo, const std::string& AMark, double AValue,
                      const std::string& AData = "2024-03-15", const std::string& AProtocolo = "") {
        // The id follows from the number, 50 giving 9650, so tests can use either without reading
        // the row back.
        const int id = 9600 + ACodigo;
        // The insert goes past the server and its rules, yet the database still counts it in the
        // balances. An empty mark or protocol is stored as NULL through NULLIF; the casts give the
        // parameters a type, which Firebird cannot work out there by itself. Year 2024 and month 3
        // are fixed whatever date is passed, so a date of 2023 gives a row whose date and year
        // disagree.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, LANU_DATA, LANU_MES, LANU_VALOR, LIQ_MOTIVO,"
            " ANULACAO_AUTOMATICA, PROTOCOLO, ID_EMPENHO, ID_LIQUIDACAO) VALUES (?, ?, 1, 53, 1,"
            " 2024, ?, 3, ?, 'Automática', NULLIF(CAST(? AS VARCHAR(10)), ''),"
            " NULLIF(CAST(? AS VARCHAR(100)), ''), 953, 9531)",
            {TFieldValue(id), TFieldValue(ACodigo), TFieldValue(AData), TFieldValue(AValue),
             TFieldValue(AMark), TFieldValue(AProtocolo)});
        return id;
    }
    // The entries of a refusal as (path, message) pairs.
    static std::vector<std::pair<std::string, std::string>> Entries(const TAnswer& AAnswer) {
        // The list keeps the order of the answer, which the delete test compares in full. When
        // "data" is a plain text and not an array, as in a failure outside the rules, the list is
        // empty. An entry without a path or message gives an empty text.
        std::vector<std::pair<std::string, std::string>> entries;
        if (AAnswer.Body.is_object() && AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }
    // Looks for one exact pair and ignores the other entries, so a body that breaks several rules
    // at once still passes the check for one of them.
    static bool Has(const TAnswer& AAnswer, const std::string& APath, const std::string& AMessage) {
        for (const auto& [path, message] : Entries(AAnswer))
            if (path == APath && message == AMessage)
                return true;
        return false;
    }

    static testing_support::TTynStandIn* Tyn;
};

testing_support::TTynStandIn* ConLiquidacaoAnulacaoTest::Tyn = nullptr;

TEST_F(ConLiquidacaoAnulacaoTest, ASaveStoresTheChildrenKeepsTheBalancesAndPostsTheAnnulment) {
    // The setting is switched on for this test only and off again at its end; SetUp does not touch
    // it.
    SendsToEsfinge(true);
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    // The body mixes values the server must keep with values it must replace: group 9 gives way to
    // the use identifier 1, entity 7 and year 2020 to those of the request, and id 55 to a
    // generated one. The motive of 600 characters is stored as its first 500.
    TJson body = Body();
    body["liquidacaoAnulacaoFonte"][0]["drgrpCodigo"] = 9;  // from 2023 the use identifier
    body["entCodigo"] = 7;  // the request's entity and exercise hold
    body["exeAno"] = 2020;
    body["anulacaoAutomatica"] = "L";  // a user's annulment carries no mark
    body["id"] = 55;
    body["liqMotivo"] = std::string(600, 'm');
    // The invoice and the requisition both total 300.00, because the save refuses an annulment
    // whose invoices or requisitions do not add up to its value.
    body["notaFiscalAnulacao"] = TJson::array({{{"notNumero", "77"}, {"notSerie", "A"},
                                                {"notaValorAnul", 300}, {"idnotafiscal", 9541}}});
    body["requisicaoDetalheArray"] = TJson::array({Requisition(701, 300)});
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    EXPECT_EQ(data["lanuCodigo"], 1);
    EXPECT_EQ(data["entCodigo"], 1);
    EXPECT_EQ(data["exeAno"], 2024);
    // The new id is the key of the checks that follow: the children are looked up by it, and so is
    // the export's protocol.
    const int id = data["id"];
    ASSERT_GT(id, 0);
    EXPECT_NE(id, 55);
    EXPECT_TRUE(data["processoContabilizacao"].is_object()) << data.dump();
    const std::string mine = "ID = " + std::to_string(id);
    // COALESCE is needed for the mark, whose expected value is NULL: without it the whole text
    // would be NULL and the other three parts would go unchecked.
    EXPECT_EQ(Text("SELECT COALESCE(ANULACAO_AUTOMATICA, 'null') || '/' || CHAR_LENGTH(LIQ_MOTIVO)"
                   " || '/' || ID_LIQUIDACAO || '/' || USUARIO FROM CON_LIQUIDACAO_ANULACAO WHERE " +
                   mine),
              "null/500/9531/1");
    const std::string children = "ID_LIQUIDACAOANUL = " + std::to_string(id);
    // The third part, 1, shows that the use identifier and not the 9 sent as the group was stored.
    // The first is the annulment's number, repeated in its source row.
    EXPECT_EQ(Text("SELECT LANU_CODIGO || '/' || VALOR_ANULACAO || '/' || DRGRP_CODIGO || '/' ||"
                   " DESTREC_CODIGO FROM CON_LIQUIDACAO_ANULACAO_FONTE WHERE " + children),
              "1/300.00/1/0000000");
    EXPECT_EQ(Text("SELECT ID_NOTAFISCAL || '/' || NOTA_VALOR_ANUL FROM CON_NOTA_FISCAL_ANUL WHERE " +
                   children),
              "9541/300.00");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANUL_REQUISICAO", "ID_ANULACAO = " + std::to_string(id) +
                                                          " AND LANU_CODIGO = 1"),
              "1");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANUL_REQ_ITEM"), "1");
    // The database keeps the liquidation's and the commitment's balances.
    EXPECT_EQ(Balances(), "300.00/700.00/700.00/4300.00/4300.00");
    // Queued under code 14 and posted.
    EXPECT_EQ(Text("SELECT " + std::string(book_queue_keys::kDocument) +
                   " FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 14"),
              "emp_n_empenho=53 liq_numero=1 lanu_codigo=1");

    // The export is started after the commit with the annulment's id and year.
    EXPECT_TRUE(Session->Server().WaitConsole("chamou a função ALQ"))
        << Session->Server().Console();
    // The export runs beside the request, so its protocol row appears some time after the answer.
    // The loop looks every 100 ms and gives up after 30 seconds; the check after it then fails on
    // "0" instead of hanging. The steady clock keeps the limit unaffected by changes of the system
    // time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string protocols = "0";
    while (protocols == "0" && std::chrono::steady_clock::now() < until) {
        // CONTAINING is Firebird's search for a part of a text. The quotes around the id belong to
        // the pattern, so id 12 does not match a request for id 123.
        protocols = Count("TBL_PROTOCOLO_REQUISICOES",
                          "REQUEST_CONTENT CONTAINING '\"id\":\"" + std::to_string(id) +
                              "\"' AND REQUEST_CONTENT CONTAINING '\"empano\":\"2024\"'");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(protocols, "1");

    // The detail: the annulment with its source, invoice and requisition with its item.
    TAnswer detail = Get("/detalhe/?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["creNome"], "Construtora Delta");
    EXPECT_EQ(d["tipoEmpenho"], "Ordinário");
    ASSERT_EQ(d["liquidacaoAnulacaoFonte"].size(), 1u) << d.dump();
    EXPECT_EQ(d["liquidacaoAnulacaoFonte"][0]["descricao"], "Recursos livres");
    ASSERT_EQ(d["notaFiscalAnulacao"].size(), 1u);
    // The invoice's 1000.00 less the 300.00 annulled on it.
    EXPECT_EQ(d["notaFiscalAnulacao"][0]["valorDisponivel"], 700);
    EXPECT_EQ(d["notaFiscalAnulacao"][0]["notObjeto"], "Cimento");
    ASSERT_EQ(d["requisicaoDetalheArray"].size(), 1u);
    EXPECT_EQ(d["requisicaoDetalheArray"][0]["conLiquidacaoAnulReqItemArray"].size(), 1u);
    EXPECT_EQ(Get("/detalhe/?id=999999").Body.value("error", ""),
              "Anulação de Liquidação não localizada.");
    EXPECT_EQ(Get("/").Body["data"]["conLiquidacaoAnulacaos"].size(), 1u);

    // What is still open: the net value less payments; none for a liquidation that is not.
    TAnswer open = Get("/saldoliquidadodisponivel/1/53");
    ASSERT_EQ(open.Status, 200) << open.Body.dump();
    EXPECT_EQ(open.Body["data"]["saldoliquidadodisponivel"], 700);
    EXPECT_EQ(Get("/saldoliquidadodisponivel/9/53").Body["data"]["saldoliquidadodisponivel"], 0);

    // An update by number: its own stored value counts as open again (700 + 300), the sources
    // left out stay, the requisitions left out go with their items.
    TJson change = Body(1000);
    change["lanuCodigo"] = 1;
    saved = Save(change, true);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["id"], id);
    // The whole liquidation is annulled now: net and liquidated fall to zero and the commitment is
    // back at its full 5000.00.
    EXPECT_EQ(Balances(), "1000.00/0.00/0.00/5000.00/5000.00");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANUL_REQUISICAO"), "0");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANUL_REQ_ITEM"), "0");
    EXPECT_EQ(Count("CON_NOTA_FISCAL_ANUL"), "1");
    // The source line sent again changed the stored row from 300.00 to 1000.00.
    EXPECT_EQ(Text("SELECT VALOR_ANULACAO || '' FROM CON_LIQUIDACAO_ANULACAO_FONTE"), "1000.00");
    // A number no annulment has is refused; nothing is inserted.
    TJson missing = Body(10);
    missing["lanuCodigo"] = 9;
    // At 1000.00 nothing would be open, and an annulment of 10.00 could be refused for its amount.
    // Lowering the stored value to 500.00 makes room, so the unknown number is the only reason
    // left for this refusal, and the new annulment below can be saved.
    Session->Database()->ExecuteSql("UPDATE CON_LIQUIDACAO_ANULACAO SET LANU_VALOR = 500");
    saved = Save(missing, true);
    EXPECT_EQ(saved.Status, 400);
    // Here "data" is the general text of the save and the reason stands in "error", unlike a
    // broken rule, which gives a list of entries.
    EXPECT_EQ(saved.Body["data"], "Não foi possível salvar a anulacão da liquidação");
    EXPECT_EQ(saved.Body["error"], "Anulação de Liquidação não encontrada.");
    // The next new one takes number 2.
    saved = Save(Body(10));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The refused change to number 9 left no trace in the numbering: the next number follows the
    // stored 1.
    EXPECT_EQ(saved.Body["data"]["lanuCodigo"], 2);
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO"), "2");
    // No body object: the save's text.
    EXPECT_EQ(Answer(Session->Client().Post(kRoot, "[1]", "application/json")).Body["data"],
              "Não foi possível salvar a anulacão da liquidação");
    SendsToEsfinge(false);
}

// Lines of one funding source sent apart are one row of the annulment's sources: their values
// are summed, so the stored lines equal the annulled total, and the note prints that total
// for the source.
TEST_F(ConLiquidacaoAnulacaoTest, LinesOfOneSourceAreStoredAsTheirSum) {
    SendsToEsfinge(false);  // the note reads the entity's settings
    TJson body = Body(100);
    // A copy, not a reference: the array it comes from is emptied on the next line.
    TJson line = body["liquidacaoAnulacaoFonte"][0];
    body["liquidacaoAnulacaoFonte"] = TJson::array();
    // 60.00 and 40.00 differ only in their amount, so the two lines name the same source and add
    // up to the annulment's 100.00.
    for (double value : {60.0, 40.0}) {
        line["valorAnulacao"] = value;
        body["liquidacaoAnulacaoFonte"].push_back(line);
    }
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"].value("id", 0));
    // LIST joins the values of all rows found, so lines stored apart would show as two entries,
    // such as 500:60.00 and 500:40.00, instead of the one expected.
    EXPECT_EQ(Text("SELECT LIST(FONTE || ':' || VALOR_ANULACAO) FROM CON_LIQUIDACAO_ANULACAO_FONTE"
                   " WHERE ID_LIQUIDACAOANUL = " + id),
              "500:100.00");
    EXPECT_EQ(Text("SELECT A.LANU_VALOR || '=' || SUM(F.VALOR_ANULACAO) FROM"
                   " CON_LIQUIDACAO_ANULACAO A JOIN CON_LIQUIDACAO_ANULACAO_FONTE F"
                   " ON F.ID_LIQUIDACAOANUL = A.ID WHERE A.ID = " + id + " GROUP BY A.LANU_VALOR"),
              "100.00=100.00");
    EXPECT_EQ(Balances(), "100.00/900.00/900.00/4100.00/4100.00");
    // The answer must already show the merged line and not the two that were sent.
    const auto& answered = saved.Body["data"]["liquidacaoAnulacaoFonte"];
    ASSERT_EQ(answered.size(), 1u) << saved.Body.dump();
    EXPECT_EQ(answered[0].value("valorAnulacao", 0.0), 100.0);

    // A change that sends the lines again keeps the one row at their sum.
    body["lanuCodigo"] = saved.Body["data"]["lanuCodigo"];
    body["id"] = saved.Body["data"]["id"];
    // The second line drops from 40.00 to 30.00, so the annulment's value has to follow: 60.00 +
    // 30.00 = 90.00. Sources added to the stored row instead of replacing it would give 190.00.
    body["lanuValor"] = 90;
    body["liquidacaoAnulacaoFonte"][1]["valorAnulacao"] = 30;
    const TAnswer changed = Save(body, true);
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(Text("SELECT LIST(FONTE || ':' || VALOR_ANULACAO) FROM CON_LIQUIDACAO_ANULACAO_FONTE"
                   " WHERE ID_LIQUIDACAOANUL = " + id),
              "500:90.00");

    // The note is printed by the annulment's number, after the change, so it must show 90,00.
    const TPrinted note = Print({{"tagRelatorio", 151},
                                 {"entidadeSelecionada", 1},
                                 {"nanulacao1", saved.Body["data"]["lanuCodigo"]}});
    ASSERT_EQ(note.Protocol.value("status", -1), 2)
        << note.Protocol.dump() << Session->Server().Console();
    EXPECT_NE(note.Text.find("90,00"), std::string::npos) << note.Text;
    // The amounts of the single lines must not appear anywhere in the note; finding one would mean
    // that the lines are still printed apart.
    for (const char* absent : {"30,00", "60,00"})
        EXPECT_EQ(note.Text.find(absent), std::string::npos) << absent << "\n" << note.Text;
}

TEST_F(ConLiquidacaoAnulacaoTest, NoAnnulmentGoesBeyondWhatTheLiquidationHasOpen) {
    // Liquidation of 1000.00 with 600.00 paid: 400.00 is open.
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_PAGAMENTO (ID, PAG_NUMERO, LIQ_NUMERO, EMP_N_EMPENHO,"
                   " ENT_CODIGO, EXE_ANO, PAG_VALOR, ID_LIQUIDACAO) VALUES (9561, 1, 1, 53, 1,"
                   " 2024, 600, 9531)");
    // The payment is removed by a destructor because a failed ASSERT leaves the test at once, and
    // a delete at the end would then be skipped. SetUp does not clear payments, so the row would
    // stay for the following tests.
    struct TDrop {
        ~TDrop() { Session->Database()->ExecuteSql("DELETE FROM CON_PAGAMENTO WHERE ID = 9561"); }
    } drop;
    EXPECT_EQ(Get("/saldoliquidadodisponivel/1/53").Body["data"]["saldoliquidadodisponivel"], 400);
    // One cent above the 400.00 that is open, so the limit itself is tested and not merely a large
    // excess.
    TAnswer refused = Save(Body(400.01));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_TRUE(Has(refused, "lanuValor", kBalanceMessage)) << refused.Body.dump();
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO"), "0");
    TAnswer saved = Save(Body(250));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // 150.00 open now; the change of the 250.00 may reach 400.00, not more.
    TJson change = Body(400);
    change["lanuCodigo"] = 1;
    EXPECT_EQ(Save(change, true).Status, 200);
    // Value and source are raised together, so the two still agree and the balance is what the
    // change breaks.
    change["lanuValor"] = 400.01;
    change["liquidacaoAnulacaoFonte"][0]["valorAnulacao"] = 400.01;
    refused = Save(change, true);
    EXPECT_TRUE(Has(refused, "lanuValor", kBalanceMessage)) << refused.Body.dump();
    // The refused change left the value of the accepted one in place.
    EXPECT_EQ(Text("SELECT LANU_VALOR || '' FROM CON_LIQUIDACAO_ANULACAO"), "400.00");
}

TEST_F(ConLiquidacaoAnulacaoTest, TheRulesOfTheSave) {
    auto db = Session->Database();
    // Stored annulments other postings made: the stored mark decides, not the body's.
    Stored(50, "L", 10);
    Stored(51, "P", 10);
    // The first half of a text that the cases complete with "Liquidação ." for mark L and
    // "Pagamento ." for mark P, with the space before the full stop.
    const std::string automatic =
        "Esta anulação não pode ser alterada pois é referente a uma anulação automática de ";
    const std::string monthText = "Você está tentando lançar um Anulação com a data no mês de ";
    const std::string yearText =
        "Você está tentando lançar uma anulação com a data fora do exercício selecionado. Não é "
        "permitido o lançamento de uma anulação fora do exercício selecionado no momento";
    const std::string beforeLiquidation =
        "A data informada não pode ser menor que a data da liquidação.";
    // Change receives a valid body and spoils it; Path and Message are the one entry that must
    // then be among those answered. Name only appears in the output of a failed check.
    struct TCase {
        const char* Name;
        std::function<void(TJson&)> Change;
        std::string Path;
        std::string Message;
    };
    // To add a rule, add a row that spoils one thing and names the entry expected. The three rows
    // without a date show that inputs which look alike differ: the empty mask "__/__/____" counts
    // as a blank field, while an empty text gives both the entry for the year and a parser entry
    // with an empty path. The two rows with number 50 and 51 send no mark, so the refusal has to
    // come from the stored row.
    const std::vector<TCase> cases = {
        {"sem empenho", [](TJson& B) { B["empNEmpenho"] = nullptr; }, "empNEmpenho",
         "O campo Empenho está em branco."},
        {"sem liquidação", [](TJson& B) { B["liqNumero"] = nullptr; }, "liqNumero",
         "O campo Liquidação está em branco."},
        {"sem motivo", [](TJson& B) { B["liqMotivo"] = "  "; }, "liqMotivo",
         "O campo Motivo está em branco."},
        {"sem valor", [](TJson& B) { B["lanuValor"] = 0; }, "lanuValor",
         "O campo Valor da Anulação está em branco."},
        {"sem data", [](TJson& B) { B["lanuData"] = "__/__/____"; }, "lanuData",
         "O campo Data está em branco."},
        {"sem data, exercício", [](TJson& B) { B["lanuData"] = ""; }, "lanuData", yearText},
        {"sem data, parser", [](TJson& B) { B["lanuData"] = ""; }, "", "Data inválida ''"},
        {"automática L guardada", [](TJson& B) { B["lanuCodigo"] = 50; }, "anulacaoAutomatica",
         automatic + "Liquidação ."},
        {"automática P guardada", [](TJson& B) { B["lanuCodigo"] = 51; }, "anulacaoAutomatica",
         automatic + "Pagamento ."},
        {"outro exercício", [](TJson& B) { B["lanuData"] = "15/03/2023"; }, "lanuData", yearText},
        {"antes da liquidação", [](TJson& B) { B["lanuData"] = "09/03/2024"; }, "lanuData",
         beforeLiquidation},
        {"outro mês", [](TJson& B) { B["lanuData"] = "15/04/2024"; }, "lanuData",
         monthText + "Abril. Não é permitido o lançamento fora do mês selecionado no momento"},
        {"nota sem número",
         [](TJson& B) {
             B["notaFiscalAnulacao"] = TJson::array({{{"notSerie", "A"}, {"notaValorAnul", 300}}});
         },
         "notNumero", "O campo Número da Nota Fiscal está em branco."},
        {"nota sem série",
         [](TJson& B) {
             B["notaFiscalAnulacao"] = TJson::array({{{"notNumero", "1"}, {"notaValorAnul", 300}}});
         },
         "notSerie", "O Campo Série da Nota Fiscal está em branco."},
        {"nota sem valor",
         [](TJson& B) {
             B["notaFiscalAnulacao"] = TJson::array({{{"notNumero", "1"}, {"notSerie", "A"}}});
         },
         "notaValorAnul", "O Campo Valor Anulado da Nota Fiscal está em branco."},
        {"notas sem o valor, cortadas",
         [](TJson& B) {
             // The value and its source are lowered to 100.00 so that the invoices below come
             // within a fraction of a cent of it.
             B["lanuValor"] = 100;
             B["liquidacaoAnulacaoFonte"][0]["valorAnulacao"] = 100;
             // The invoices add up to 99.999. Cut to cents the second counts 39.99 and the total
             // is 99.99, which is not 100.00, so the save is refused; rounding would have made it
             // 40.00 and let the annulment through.
             B["notaFiscalAnulacao"] = TJson::array(
                 {{{"notNumero", "1"}, {"notSerie", "A"}, {"notaValorAnul", 60}},
                  {{"notNumero", "2"}, {"notSerie", "A"}, {"notaValorAnul", 39.999}}});
         },
         "lanuValor",
         "O valor da anulação da liquidação deve ser igual ao valor total das notas fiscais "
         "vinculadas."},
        {"fonte sem código", [](TJson& B) { B["liquidacaoAnulacaoFonte"][0]["fonte"] = 0; },
         "fonte", "O campo Fonte da Anulação da Liquidação está em branco."},
        {"fonte sem valor",
         [](TJson& B) { B["liquidacaoAnulacaoFonte"][0]["valorAnulacao"] = 0; }, "valorAnulacao",
         "O campo valor da Fonte da Anulação da Liquidação não pode ser zero."},
        {"fonte sem drgrp", [](TJson& B) { B["liquidacaoAnulacaoFonte"][0]["drgrpCodigo"] = 0; },
         "drgrpCodigo", "O campo drgrp_codigo da Fonte da Anulação da Liquidação está em branco."},
        {"fonte sem destinação",
         [](TJson& B) { B["liquidacaoAnulacaoFonte"][0]["destrecCodigo"] = ""; }, "destrecCodigo",
         "O campo Desdobramento da Fonte da Anulação da Liquidação está em branco."},
        {"requisições sem o valor",
         [](TJson& B) {
             // 50.00 in requisitions against an annulment of 300.00. The same body is accepted
             // further down, once it says that there is a withholding.
             B["requisicaoDetalheArray"] = TJson::array({Requisition(801, 50)});
         },
         "lanuValor",
         "Quando houver requisições para a anulação da liquidação, o total das requisições deve "
         "ser igual ao valor da anulação."},
        {"acima do saldo", [](TJson& B) { B["lanuValor"] = 1000.01; }, "lanuValor",
         kBalanceMessage},
    };
    // Each case starts from a fresh body, so no change carries over to the next.
    for (const TCase& c : cases) {
        TJson body = Body();
        c.Change(body);
        const TAnswer refused = Save(body);
        EXPECT_EQ(refused.Status, 400) << c.Name;
        EXPECT_TRUE(Has(refused, c.Path, c.Message)) << c.Name << ": " << refused.Body.dump();
    }
    // Only the two rows stored at the start are there: none of the refused bodies left an
    // annulment behind.
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO"), "2");

    // Requisitions that miss the value pass when the liquidation has a withholding payment.
    TJson withholding = Body();
    withholding["requisicaoDetalheArray"] = TJson::array({Requisition(801, 50)});
    // This flag is the only difference from the refused case of the table, so it alone lifts the
    // rule on the requisitions' total.
    withholding["cfgPossuiRetencao"] = true;
    EXPECT_EQ(Save(withholding).Status, 200);
    // Before 2022 the national classification is not asked.
    TJson old = Body();
    // The date agrees with the year 2021 and the month 5 sent in the headers below, so no period
    // rule is broken.
    old["lanuData"] = "10/05/2021";
    old["liquidacaoAnulacaoFonte"][0]["drgrpCodigo"] = 0;
    const TAnswer in2021 =
        Answer(Session->Client().Post(kRoot, {{"exercicio", "2021"}, {"competencia", "5"}},
                                      old.dump(), "application/json"));
    // The save is still refused on other grounds, so the test can only check which entries are
    // absent: neither the missing group nor the year may be among them.
    EXPECT_EQ(in2021.Status, 400);
    EXPECT_FALSE(Has(in2021, "drgrpCodigo",
                     "O campo drgrp_codigo da Fonte da Anulação da Liquidação está em branco."))
        << in2021.Body.dump();
    EXPECT_FALSE(Has(in2021, "lanuData", yearText));

    // A payment annulment after the date, and a liquidation with measurements annulled in part.
    db->ExecuteSql("INSERT INTO CON_PAGAMENTO_ANUL (ID, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
                   " EXE_ANO, PAG_VALOR_ANULADO, DATA_ANULACAO) VALUES (9571, 1, 53, 1, 2024, 1,"
                   " '2024-03-20')");
    // A measurement on the liquidation makes an annulment of 300.00 out of 1000.00 a partial one
    // that is refused.
    db->ExecuteSql("INSERT INTO CON_LIQUIDACAO_MEDICAO (ID, ID_LIQUIDACAO, LIQ_NUMERO,"
                   " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO) VALUES (9581, 9531, 1, 53, 1, 2024)");
    TAnswer refused = Save(Body());
    EXPECT_TRUE(Has(refused, "lanuData",
                    "A data informada não pode ser menor que a data da anulação do pagamento."))
        << refused.Body.dump();
    // The date 15/03 does come after the liquidation's 10/03, so this entry stems from the
    // measurement. It has the same text as the date rule but an empty path, which is what tells
    // the two apart. Both refusals arrive in one answer: the first does not stop the other check.
    EXPECT_TRUE(Has(refused, "", beforeLiquidation)) << refused.Body.dump();
}

TEST_F(ConLiquidacaoAnulacaoTest, TheDeleteChecksAndWhatADeleteRemoves) {
    auto db = Session->Database();
    // An identifier no annulment has: found nothing, status false.
    TAnswer answer = Delete(999999);
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body["status"], false);
    EXPECT_EQ(answer.Body.value("error", ""), "Anulação de Liquidação não encontrada.");

    // Automatic, protocolled and out-of-period annulments.
    const std::string automatic =
        "Não é possível realizar essa operação. Pois esta anulação automática.";
    // Expected is the complete list in its order, not one entry among others, so an additional or
    // missing refusal fails the case as well.
    struct TCase {
        int Id;
        int Month;
        std::vector<std::pair<std::string, std::string>> Expected;
    };
    // The rows are stored while the list is being built, so all six exist before the first delete.
    // Marks L and P give their own text followed by the general one, and mark N the general one
    // alone. Number 64 is a March row deleted with month 4 selected. Number 65 is dated March 2023
    // with month 3 selected, so only its year is wrong.
    const std::vector<TCase> cases = {
        {Stored(60, "L", 10), 3,
         {{"DELETE",
           "Não é possível realizar essa operação. Pois esta anulação refere-se ao desconto "
           "concedido na nota de liquidação de Empenho."},
          {"DELETE", automatic}}},
        {Stored(61, "P", 10), 3,
         {{"DELETE",
           "Não é possível realizar essa operação. Pois esta anulação refere-se anulação de "
           "retenções de liquidação de Empenho."},
          {"DELETE", automatic}}},
        {Stored(62, "N", 10), 3, {{"DELETE", automatic}}},
        {Stored(63, "", 10, "2024-03-15", "TCE-1"), 3,
         {{"protocolo",
           "Esta anulação de liquidação não pode ser excluída, pois a competência já foi "
           "protocolada."}}},
        {Stored(64, "", 10), 4,
         {{"LANU_MES",
           "Atenção! você está tentando excluir um registro com a data no mês de Março Não é "
           "permitido excluir um registro fora do mês selecionado no momento."}}},
        {Stored(65, "", 10, "2023-03-15"), 3,
         {{"exe_ano",
           "Você está tentando excluir um registro com a data fora do exercício selecionado. Não "
           "é permitido excluir um registro fora do exercício selecionado no momento."}}},
    };
    for (const TCase& c : cases) {
        answer = Delete(c.Id, c.Month);
        EXPECT_EQ(answer.Status, 400) << c.Id;
        EXPECT_EQ(Entries(answer), c.Expected) << c.Id << ": " << answer.Body.dump();
    }
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO"), "6");
    // The six rows annulled 60.00 in total; removing them directly in the database gives that back
    // too, so the balances do not depend on the server's delete.
    db->ExecuteSql("DELETE FROM CON_LIQUIDACAO_ANULACAO");
    EXPECT_EQ(Balances(), "0.00/1000.00/1000.00/4000.00/4000.00");

    // An annulment that gave requisition 901 back; the annulled liquidation's own use of it
    // does not count, a later liquidation's does.
    TJson body = Body();
    body["notaFiscalAnulacao"] = TJson::array({{{"notNumero", "77"}, {"notSerie", "A"},
                                                {"notaValorAnul", 300}, {"idnotafiscal", 9541}}});
    body["requisicaoDetalheArray"] = TJson::array({Requisition(901, 300)});
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    EXPECT_EQ(Balances(), "300.00/700.00/700.00/4300.00/4300.00");
    // Records that a liquidation used requisition 901, with one item under the same id. The number
    // is stored with spaces around it, while the refusal must name it as "901/2024", so the server
    // has to trim it.
    const auto requisition = [&](int AId, int ALiquidacao) {
        db->ExecuteSql("INSERT INTO CON_LIQUIDACAO_REQUISICAO (ID, ID_LIQUIDACAO, LIQ_NUMERO,"
                       " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CDREQUISICAO, NRREQUISICAO, VALOR_TOTAL)"
                       " VALUES (?, ?, 1, 53, 1, 2024, 901, ' 901/2024 ', 300)",
                       {TFieldValue(AId), TFieldValue(ALiquidacao)});
        db->ExecuteSql("INSERT INTO CON_LIQUIDACAO_REQUISICAO_ITEM (ID, ID_REQUISICAO,"
                       " CDITEMREQUISICAO, VTOTAL) VALUES (?, ?, 1, 300)",
                       {TFieldValue(AId), TFieldValue(AId)});
    };
    // The use by the annulled liquidation itself, which must not block the delete.
    requisition(9591, 9531);
    // Deleting from the wrong month is refused before anything is removed, so the annulment is
    // still there for the next steps. The period entry comes first, with none for the requisition
    // ahead of it.
    EXPECT_EQ(Delete(id, 4).Body["data"][0]["path"], "LANU_MES");  // no requisition entry
    // Liquidation 2 is dated 20/03/2024, after the annulment of 15/03/2024, and so counts as a
    // later use of the requisition.
    db->ExecuteSql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                   " ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (9532, 953, 2, 53, 1, 2024,"
                   " '2024-03-20', 100)");
    requisition(9592, 9532);
    // The payroll and HR server fails: the checks end with its text.
    Tyn->Reply(kExecute, 500, "servidor indisponível");
    answer = Delete(id);
    EXPECT_EQ(answer.Status, 400);
    const std::string later =
        "Não é possível excluir a anulação, pois a requisição 901/2024 já foi liquidada "
        "posteriormente.";
    // The failure is added after what the earlier check had found, under the path "undefined", and
    // the delete is refused: without an answer about reversals nothing is removed.
    EXPECT_EQ(Entries(answer), (std::vector<std::pair<std::string, std::string>>{
                                   {"DELETE", later}, {"undefined", "servidor indisponível"}}))
        << answer.Body.dump();
    auto calls = Tyn->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Path, kExecute);
    EXPECT_EQ(calls[0].Type, "edtOpen");
    // The query travels in the body as Base64 text and has to be decoded before it can be
    // searched. The checks look only for the table and the requisition's code, so the rest of the
    // query may change freely.
    const TJson sent = TJson::parse(calls[0].Body);
    EXPECT_EQ(sent["exportFieldsTypes"], true);
    const std::string command = TLibFunctions::DecodeBase64(sent.value("command", ""));
    EXPECT_NE(command.find("FROM SIS_REQUISICAO_ESTORNO SRE"), std::string::npos) << command;
    EXPECT_NE(command.find("SRE.CDREQUISICAO = 901"), std::string::npos) << command;
    // It reports the reversal.
    Tyn->Reply(kExecute, 200,
               R"({"data":[{"est_data":"01/04/2024","est_justificativa":"Lançada em duplicidade"}]})");
    answer = Delete(id);
    // The later liquidation is still there, so its entry comes first again. The lines of the
    // second text are parted by carriage returns alone.
    EXPECT_EQ(Entries(answer),
              (std::vector<std::pair<std::string, std::string>>{
                  {"DELETE", later},
                  {"DELETE",
                   "Não é possível excluir a anulação, pois a requisição 901/2024 já foi estornada "
                   "no sistema Compras.\rData do Estorno.: 01/04/2024\rJustificativa.: Lançada em "
                   "duplicidade"}}))
        << answer.Body.dump();

    // Once the later liquidation is gone the annulment is deleted with every child, its
    // requisitions and their items included, and the balances come back.
    db->ExecuteSql("DELETE FROM CON_LIQUIDACAO_REQUISICAO_ITEM WHERE ID = 9592");
    db->ExecuteSql("DELETE FROM CON_LIQUIDACAO_REQUISICAO WHERE ID = 9592");
    db->ExecuteSql("DELETE FROM CON_LIQUIDACAO WHERE ID = 9532");
    answer = Delete(id);
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], true);
    EXPECT_EQ(answer.Body["data"], "Anulação de Liquidação excluída.");
    for (const char* table :
         {"CON_LIQUIDACAO_ANULACAO", "CON_LIQUIDACAO_ANULACAO_FONTE", "CON_NOTA_FISCAL_ANUL",
          "CON_LIQUIDACAO_ANUL_REQUISICAO", "CON_LIQUIDACAO_ANUL_REQ_ITEM"})
        EXPECT_EQ(Count(table), "0") << table;
    EXPECT_EQ(Balances(), "0.00/1000.00/1000.00/4000.00/4000.00");
    // A non-numeric identifier.
    answer = Answer(Session->Client().Delete(kRoot + "/abc", Month(3)));
    // The identifier cannot be read as a number, and the answer is a refusal with the delete's
    // general text, not the status false of an unknown number.
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], "Falha ao excluir a Anulação de Liquidação.");
}

TEST_F(ConLiquidacaoAnulacaoTest, TheExportAndThePostingsThatOwnAutomaticAnnulments) {
    auto db = Session->Database();
    const int own = Stored(70, "", 10);
    // The data access object is called directly here, on the session's database and without HTTP,
    // because these methods serve the export and other postings.
    TConLiquidacaoAnulacaoDAO dao(*db);
    // Builds the request the object expects, with year, entity, month and user as headers; only
    // the query parameters differ from call to call.
    const auto request = [](const TQueryDict& AQuery) {
        THorseRequest r = test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "3"}, {"idusuario", "1"}},
            kRoot + "/");
        r.Query = AQuery;
        return r;
    };
    // The export's read needs the year; it reads only what was not sent.
    THorseRequest noYear = request({{"id", std::to_string(own)}});
    // The exception's text is checked in the handler; a call that returns without throwing reaches
    // ADD_FAILURE, so a missing refusal cannot pass unnoticed.
    try {
        dao.getEstornoLiquidacaoDTO(noYear);
        ADD_FAILURE() << "no year was refused";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O query params empano é obrigatório");
    }
    THorseRequest both = request({{"id", std::to_string(own)}, {"empano", "2024"}});
    auto rows = dao.getEstornoLiquidacaoDTO(both);
    ASSERT_FALSE(rows->DataSet().IsEmpty());
    rows->DataSet().First();
    // The unit of the commitment's expense: '02' followed by '001'.
    EXPECT_EQ(rows->DataSet().ValueByName("ORGAO_UNIDADE").AsString(), "02001");
    EXPECT_EQ(rows->DataSet().ValueByName("EMP_ANO").AsInteger(), 2024);
    // The restos annulments' table of this version has no remittance column yet; the stamp
    // writes it as the customers' databases keep it.
    if (Text("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME ="
             " 'CON_LIQUIDACAO_RESTOS_ANUL' AND RDB$FIELD_NAME = 'ID_REMESSA'") == "0")
        db->ExecuteSql("ALTER TABLE CON_LIQUIDACAO_RESTOS_ANUL ADD ID_REMESSA INTEGER");
    // The first stamp marks the annulment with 55; the second, with 56, must leave it as it is,
    // since only rows without a remittance are stamped. The read above then no longer returns it,
    // so an annulment is not exported twice.
    dao.setIdRemessa(55, own, 2024, 1, 2024);
    dao.setIdRemessa(56, own, 2024, 1, 2024);
    EXPECT_EQ(Text("SELECT ID_REMESSA FROM CON_LIQUIDACAO_ANULACAO WHERE ID = " +
                   std::to_string(own)),
              "55");
    EXPECT_TRUE(dao.getEstornoLiquidacaoDTO(both)->DataSet().IsEmpty());

    // The liquidation's delete removes its discount annulments with their children, and only
    // those; a payment annulment's delete removes the withholding annulments of its payment.
    const int discount = Stored(71, "L", 10);
    const int withholding = Stored(72, "P", 5);
    // The discount annulment gets one row in each child table, with the requisition's item hanging
    // from requisition 9599, so a child forgotten by the delete shows up in the counts below.
    // Payment 9562 belongs to liquidation 9531 and is the way from the payment to the withholding
    // annulment.
    for (const std::string& sql : std::vector<std::string>{
             "INSERT INTO CON_LIQUIDACAO_ANULACAO_FONTE (ID_LIQUIDACAOANUL, VALOR_ANULACAO)"
             " VALUES (" + std::to_string(discount) + ", 10)",
             "INSERT INTO CON_NOTA_FISCAL_ANUL (ID_LIQUIDACAOANUL, NOTA_VALOR_ANUL) VALUES (" +
                 std::to_string(discount) + ", 10)",
             "INSERT INTO CON_LIQUIDACAO_ANUL_REQUISICAO (ID, ID_ANULACAO, LANU_CODIGO) VALUES"
             " (9599, " + std::to_string(discount) + ", 71)",
             "INSERT INTO CON_LIQUIDACAO_ANUL_REQ_ITEM (ID_REQUISICAO, VTOTAL) VALUES (9599, 10)",
             "INSERT INTO CON_PAGAMENTO (ID, PAG_NUMERO, ID_LIQUIDACAO) VALUES (9562, -1, 9531)"})
        db->ExecuteSql(sql);
    struct TDrop {
        ~TDrop() { Session->Database()->ExecuteSql("DELETE FROM CON_PAGAMENTO WHERE ID = 9562"); }
    } drop;
    // Three annulments of 10.00, 10.00 and 5.00 make 25.00.
    EXPECT_EQ(Balances(), "25.00/975.00/975.00/4025.00/4025.00");
    THorseRequest none = request({});
    // The result tells whether something was removed: the first call takes the discount annulment,
    // the second finds none left and answers false.
    EXPECT_TRUE(dao.DeleteRecordByLiquidacao(none, 9531));
    EXPECT_FALSE(dao.DeleteRecordByLiquidacao(none, 9531));
    // The inner query sorts the numbers before LIST joins them, as LIST itself promises no order.
    // The user's annulment 70 and the withholding 72 stay.
    EXPECT_EQ(Text("SELECT LIST(LANU_CODIGO) FROM (SELECT LANU_CODIGO FROM CON_LIQUIDACAO_ANULACAO"
                   " ORDER BY LANU_CODIGO)"),
              "70,72");
    for (const char* table : {"CON_LIQUIDACAO_ANULACAO_FONTE", "CON_NOTA_FISCAL_ANUL",
                              "CON_LIQUIDACAO_ANUL_REQUISICAO", "CON_LIQUIDACAO_ANUL_REQ_ITEM"})
        EXPECT_EQ(Count(table), "0") << table;
    // No payment has this id, so nothing is found and the withholding annulment is still there for
    // the next call.
    EXPECT_FALSE(dao.DeleteRecordByPagamento(9563));
    EXPECT_TRUE(dao.DeleteRecordByPagamento(9562));
    EXPECT_EQ(Text("SELECT LIST(ID) FROM CON_LIQUIDACAO_ANULACAO"), std::to_string(own));
    // The discount's 10.00 and the withholding's 5.00 have come back; the 10.00 of the user's own
    // annulment remains.
    EXPECT_EQ(Balances(), "10.00/990.00/990.00/4010.00/4010.00");
    EXPECT_NE(withholding, own);
}

// The amounts of the case table through an annulment's value and its one source.
TEST_F(ConLiquidacaoAnulacaoTest, AmountsAreKeptToTheCentOrRefusedNamingTheirField) {
    // The shared table of amounts is given four things: the fields a refusal may name, a way to
    // send an amount, the number of stored rows, and the amount as answered and as stored.
    testing_support::CheckAmounts<TAnswer>(
        {{"lanuValor", "valorAnulacao"},
         [](const TJson& AValue) {
             // The amount arrives as a JSON value and is passed on as it is, so a case may hold
             // something other than a number. It is written to the annulment and its source alike,
             // which keeps the two equal.
             TJson body = Body(1);
             body["lanuValor"] = AValue;
             body["liquidacaoAnulacaoFonte"][0]["valorAnulacao"] = AValue;
             return Save(body);
         },
         [] { return std::stoll(Count("CON_LIQUIDACAO_ANULACAO")); },
         [](const TAnswer& AAnswer) {
             // The answered value is paired with the one read back from the row, so a cent lost
             // between the two would be seen.
             const TJson& data = AAnswer.Body["data"];
             return std::pair{data["lanuValor"].get<double>(), Session->Database()
                                  ->GetValueFromSql("SELECT LANU_VALOR FROM CON_LIQUIDACAO_ANULACAO WHERE ID = " +
                                                    data["id"].dump())["LANU_VALOR"]
                                  .AsFloat()};
         }});
}

}  // namespace con_liquidacao_anulacao_tests
