/*
 * Drives the remittance routes over HTTP and checks each result twice, in the answer and in the
 * tables read directly through SQL. The first fixture inserts commitments, liquidations and
 * payments once; its tests build request bodies from small item helpers, save them, and follow the
 * remittance through list, detail, file, print and delete. Remittances are cleared before each of
 * those tests, while the entities' settings carry over from one to the next. The second fixture
 * replaces the stored procedure behind the file, and so runs in a suite of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Session.hpp"

// The bank remittances ("banco/remessa/"): the liquidations still payable in both modes, the
// save with its items and the settings' counters, an update that replaces the items, the rules
// of a save (the amount paid against what the database still has), the file of the procedure
// and its download, the delete with its items, the print (tag 417), and the entity's scope.
namespace con_remessa_banco_tests {

using TJson = nlohmann::ordered_json;

// POST and PUT go to this path itself, with the id of an update in the body; the delete appends
// the id to the path.
const std::string kRoot = "/api/v1/torvane/contabil/banco/remessa/";
// Must stay equal to the barcode of the bill inserted in SetUpTestSuite. The parentheses matter:
// with braces the string would hold two characters instead of 44.
const std::string kBarras44(44, '8');

// The payables inserted at the start are only read by the tests, which is why expected amounts
// such as 200 or 95.50 hold in whatever order the tests run. A test that changed them would break
// the others.
class ConRemessaBancoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Entity 1 starts with no counter and entity 2 with 77, so a write to the wrong settings
        // row shows. Liquidation 1 has 300 - 150 + 50 = 200 left. Dates relative to CURRENT_DATE
        // keep "today" and "yesterday" true on the day of the run. UPDATE OR INSERT gives the
        // entities and settings their values whether or not the rows already exist.
        for (const char* sql :
             {"UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (1,"
              " 'Prefeitura') MATCHING (ENT_CODIGO)",
              "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Fundo')"
              " MATCHING (ENT_CODIGO)",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ENVIO_NUM_SEQ) VALUES"
              " (1, 1, NULL) MATCHING (ID)",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ENVIO_NUM_SEQ) VALUES"
              " (2, 2, 77) MATCHING (ID)",
              "INSERT INTO CON_AGENCIA (AGE_CODIGO, AGE_AGENCIA, AGE_NOME) VALUES (7, '1234',"
              " 'Centro')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " COC_CONTA, AGE_CODIGO, PCASP_CODIGO) VALUES (41, 1, 'Movimento geral', '5566-7', 7, '11111190000')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (501, 'João da Ação')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (502, 'Maria Boletos')",
              "INSERT INTO CON_CREDOR_CONTA_CORRENTE (ID, CRE_CODIGO, BAN_CODIGO, AGE_CODIGO,"
              " COC_CONTA, OPERACAO, PADRAO) VALUES (900, 501, 1, 7, '998877', '013', 1)",
              // Commitment 10 of the year: liquidations 1 (200 left after a payment of 150
              // with 50 annulled, web protocol, dated today), 2 (fully paid), 3 (fully
              // annulled), 4 (a boleto of 95,50, yesterday, creditor without an account),
              // 6 (100,00 left).
              "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
              " DES_CODREDUZIDO) VALUES (1, 10, 1, 2024, 501, 5)",
              "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
              " EXE_ANO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES (1, 1, 10, 1, 2024,"
              " 1, 500, '1001')",
              "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, LIQ_NUMERO,"
              " ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR, LIQ_PAGO, PROTOCOLO_WEB) VALUES"
              " (11, 1, 10, 1, 1, 2024, CURRENT_DATE, 300, 100, 'WEB-77')",
              "INSERT INTO CON_PAGAMENTO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, LIQ_NUMERO,"
              " PAG_NUMERO, PAG_VALOR) VALUES (1, 10, 1, 2024, 1, 1, 150)",
              "INSERT INTO CON_PAGAMENTO_ANUL (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
              " LIQ_NUMERO, PAG_NUMERO, PAG_VALOR_ANULADO) VALUES (1, 10, 1, 2024, 1, 1, 50)",
              "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, LIQ_NUMERO,"
              " ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR, LIQ_PAGO) VALUES (12, 1, 10, 2, 1,"
              " 2024, CURRENT_DATE, 100, 100)",
              "INSERT INTO CON_PAGAMENTO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, LIQ_NUMERO,"
              " PAG_NUMERO, PAG_VALOR) VALUES (2, 10, 1, 2024, 2, 2, 100)",
              "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, LIQ_NUMERO,"
              " ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR, LIQ_PAGO) VALUES (13, 1, 10, 3, 1,"
              " 2024, CURRENT_DATE, 100, 0)",
              "INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, ID_LIQUIDACAO, EMP_N_EMPENHO,"
              " LIQ_NUMERO, ENT_CODIGO, EXE_ANO, LANU_VALOR) VALUES (1, 13, 10, 3, 1, 2024,"
              " 100)",
              "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
              " DES_CODREDUZIDO) VALUES (2, 11, 1, 2024, 502, 5)",
              "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
              " EXE_ANO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES (2, 2, 11, 1, 2024,"
              " 1, 500, '1001')",
              "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, LIQ_NUMERO,"
              " ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR, LIQ_PAGO) VALUES (14, 2, 11, 4, 1,"
              " 2024, CURRENT_DATE - 1, 100, 0)",
              "INSERT INTO CON_LIQUIDACAO_FATURA (ID, ID_LIQUIDACAO, TIPO, VALOR_PAGAMENTO,"
              " DATA_VENCIMENTO, CODIGO_BARRAS, BENEFICIARIO) VALUES (1, 14, 0, 95.50,"
              " CURRENT_DATE + 5, '88888888888888888888888888888888888888888888', 'Maria')",
              "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, LIQ_NUMERO,"
              " ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR, LIQ_PAGO) VALUES (16, 1, 10, 6, 1,"
              " 2024, CURRENT_DATE, 100, 0)",
              // Restos: commitment 30 of 2022 unprocessed (80, 30 paid), commitment 31 of
              // 2023 with liquidation 1 of 60.
              "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
              " CRE_CODIGO, DES_CODREDUZIDO, EMP_DATA, EMP_VALOR_PROCESSADO, EMP_LIQ_LIQUIDO,"
              " EMP_PAGO, RES_PROCESSADO) VALUES (21, 2024, 1, 30, 2022, 501, 5, '2022-05-01',"
              " 80, 80, 30, 0)",
              "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EXE_ANO,"
              " ENT_CODIGO, EMP_ANO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES (1, 21,"
              " 30, 2024, 1, 2022, 1, 500, '1001')",
              "INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (ID, ID_PAGAMENTO, ID_EMPENHO,"
              " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, LIQ_NUMERO, LIQ_VALOR,"
              " LIQ_VALOR_ANULADO) VALUES (1, 1, 21, 30, 2022, 2024, 1, 0, 30, 0)",
              "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
              " CRE_CODIGO, DES_CODREDUZIDO, EMP_DATA, RES_PROCESSADO) VALUES (22, 2024, 1, 31,"
              " 2023, 501, 5, '2023-03-01', 1)",
              "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EXE_ANO,"
              " ENT_CODIGO, EMP_ANO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES (2, 22,"
              " 31, 2024, 1, 2023, 2, 600, '2002')",
              "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, EMP_N_EMPENHO, LIQ_NUMERO,"
              " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR, LIQ_LIQUIDO, LIQ_PAGO)"
              " VALUES (31, 22, 31, 1, 1, 2024, 2023, CURRENT_DATE, 60, 60, 0)",
              // A commitment of entity 2: never seen from entity 1.
              "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
              " DES_CODREDUZIDO) VALUES (3, 12, 2, 2024, 501, 5)",
              "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
              " EXE_ANO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES (3, 3, 12, 2, 2024,"
              " 1, 500, '1001')",
              "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, LIQ_NUMERO,"
              " ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR, LIQ_PAGO) VALUES (19, 3, 12, 1, 2,"
              " 2024, CURRENT_DATE, 900, 0)"})
            db->ExecuteSql(sql);
    }
    // Items go before their remittances. CON_CONFIGURACOES is not reset, so a test that checks the
    // counters has to make its own save first.
    void SetUp() override {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_REMESSA_BANCO_ITENS");
        db->ExecuteSql("DELETE FROM CON_REMESSA_BANCO");
    }

    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath));
    }
    // Any method text other than "PUT" is sent as a POST. Both use the same path, so it is the
    // "id" in the body that names the remittance to update.
    static TAnswer Send(const char* AMethod, const TJson& ABody) {
        auto client = Session->Client();
        return Answer(std::string(AMethod) == "PUT"
                          ? client.Put(kRoot, ABody.dump(), "application/json")
                          : client.Post(kRoot, ABody.dump(), "application/json"));
    }
    // The query must name its single column V. SQL NULL comes back as "null", so it can be told
    // apart from an empty text in a comparison.
    static std::string Text(const std::string& ASql) {
        const TFieldValue value = Session->Database()->GetValueFromSql(ASql)["V"];
        return value.IsNull() ? "null" : value.AsString();
    }
    // Flattens the list of failures to "path: message" in answer order. A failure without a path
    // begins with ": ", as the one about selecting a liquidation does. If "data" is no array, the
    // result is empty.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }

    // AItem with AKey set to AValue.
    static TJson with(TJson AItem, const char* AKey, const TJson& AValue) {
        AItem[AKey] = AValue;
        return AItem;
    }
    // An account credit of liquidation 1 of commitment 10 (200 still available).
    static TJson Credito(double AValor = 150) {
        return {{"empNEmpenho", 10},
                {"liqNumero", 1},
                {"empAno", 2024},
                {"creCodigo", 501},
                {"idContaCredor", 900},
                {"banCodigo", 1},
                {"creAgencia", "1234"},
                {"creConta", "998877"},
                {"operacao", "013"},
                {"liqData", "10/01/2024"},
                {"liqDataVencimento", "10/01/2024"},
                {"dataPagamento", "15/01/2024"},
                {"liqValor", 300},
                {"liqDisponivel", 200},
                {"valorPago", AValor},
                {"protocoloWeb", "WEB-77"}};
    }
    // The unprocessed restos commitment 30 of 2022, paid without a liquidation (50 left).
    static TJson Restos() {
        TJson item = Credito(30);
        item["empNEmpenho"] = 30;
        item["liqNumero"] = 0;
        item["empAno"] = 2022;
        item["liqDisponivel"] = 50;
        return item;
    }
    // entCodigo 2 and exeAno 1999 contradict the session's entity 1 and exercise 2024, so a save
    // that trusted the body would show. The blanks around the agreement have to be trimmed. The
    // total 180 is Credito's 150 plus Restos' 30, but it stays fixed for other items too.
    static TJson Remessa(const TJson& AItems, int ASegmentoJ = 0) {
        return {{"cocCodigo", 41},
                {"convenio", " 445566 "},
                {"envioSeqDiario", 2},
                {"envioNumSeq", 7},
                {"seguimentoNum", 3},
                {"envioData", "15/01/2024"},
                {"segmentoJ", ASegmentoJ},
                {"valorRemessa", 180},
                {"entCodigo", 2},
                {"exeAno", 1999},
                {"conRemessaBancoItensArray", AItems}};
    }
    // A remittance row written directly (no items), for the file and the scope.
    static void Stored(int AId, int AEnt) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_REMESSA_BANCO (ID, COC_CODIGO, CONVENIO, ENVIO_NUM_SEQ, ENVIO_DATA,"
            " SEGMENTO_J, VALOR_REMESSA, EXE_ANO, ENT_CODIGO) VALUES (?, 41, '1', 1,"
            " '2024-01-15', 0, 10, 2024, ?)",
            {AId, AEnt});
    }
    // The date range is wide enough to leave the selection to AQuery. Rows are keyed
    // "commitment/liquidation", such as "10/1"; the year is not in the key, so the commitments of
    // the set-up need distinct numbers. A missing liquidation number becomes -1 and cannot pass
    // for the real 0. An answer without the array gives an empty map.
    static std::map<std::string, TJson> Available(const std::string& AQuery) {
        TAnswer answer = Get("liquidacao/?dtinicial=01/01/2020&dtfinal=31/12/2099" + AQuery);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        std::map<std::string, TJson> rows;
        if (answer.Body["data"]["liquidacaoDisponivelRemessaArray"].is_array())
            for (const TJson& row : answer.Body["data"]["liquidacaoDisponivelRemessaArray"])
                rows[std::to_string(row.value("empNEmpenho", 0)) + "/" +
                     std::to_string(row.value("liqNumero", -1))] = row;
        return rows;
    }
    // The keys come out sorted as text, not in the order of the answer, so expected lists must be
    // written sorted: "10/1", "10/6", "30/0", "31/1".
    static std::vector<std::string> Keys(const std::map<std::string, TJson>& ARows) {
        std::vector<std::string> keys;
        for (const auto& [key, row] : ARows) keys.push_back(key);
        return keys;
    }
};

// Both modes over the year's liquidations, the restos liquidations and the unprocessed restos
// commitment (number 0): paid and annulled ones are left out, payment annulments give back,
// a bill's payment value is what it has available, and only today's liquidations are
// selectable. The filters narrow the list; the other entity's liquidation never shows.
TEST_F(ConRemessaBancoTest, ListsWhatIsStillPayableInBothModes) {
    const auto credits = Available("");
    EXPECT_EQ(Keys(credits), (std::vector<std::string>{"10/1", "10/6", "30/0", "31/1"}));
    EXPECT_DOUBLE_EQ(credits.at("10/1").value("disponivel", 0.0), 200);
    // The net payment: 150 paid less 50 annulled.
    EXPECT_DOUBLE_EQ(credits.at("10/1").value("pagValor", 0.0), 100);
    EXPECT_EQ(credits.at("10/1")["cfgSelecionar"], true);
    EXPECT_EQ(credits.at("10/1")["contaCredor"], "998877");
    EXPECT_EQ(credits.at("10/1")["ageAgencia"], "1234");
    // This id is the creditor's account row, 900, and not the liquidation's, which is 11. It is
    // what an item sends back as idContaCredor.
    EXPECT_EQ(credits.at("10/1")["id"], 900);
    // Joined from three columns: group 1 and source 500 give "1500", then a dot and the
    // destination "1001".
    EXPECT_EQ(credits.at("10/1")["fonteRecursos"], "1500.1001");
    // Stays null until a remittance holds the liquidation; the save test below sees the id appear
    // here.
    EXPECT_EQ(credits.at("10/1")["remessa"], nullptr);
    EXPECT_DOUBLE_EQ(credits.at("30/0").value("disponivel", 0.0), 50);
    EXPECT_EQ(credits.at("30/0")["empAno"], 2022);
    EXPECT_EQ(credits.at("30/0")["cfgSelecionar"], false);
    EXPECT_DOUBLE_EQ(credits.at("31/1").value("disponivel", 0.0), 60);

    const auto bills = Available("&boletofaturas=1");
    ASSERT_EQ(Keys(bills), (std::vector<std::string>{"11/4"}));
    // The liquidation is worth 100, but the bill's own payment value of 95.50 is what counts as
    // available.
    EXPECT_DOUBLE_EQ(bills.at("11/4").value("disponivel", 0.0), 95.5);
    EXPECT_EQ(bills.at("11/4")["tpBoleto"], "Boleto");
    EXPECT_EQ(bills.at("11/4")["codigoBarras"], kBarras44);
    EXPECT_EQ(bills.at("11/4")["cfgSelecionar"], false);
    // Creditor 502 has no account row. A bill is still listed without one, so the id can be null
    // in this mode.
    EXPECT_EQ(bills.at("11/4")["id"], nullptr);

    struct TCase {
        const char* Query;
        std::vector<std::string> Keys;
    };
    // Only liquidation 10/1 has a web protocol, so both protocol filters leave it alone. The
    // source filter takes group and source without the destination: 2600 is group 2 with 600.
    // Creditor 502 gives nothing because its only liquidation is a bill, and this query does not
    // ask for bills.
    for (const TCase& c : std::vector<TCase>{{"&protocolo=-1", {"10/1"}},
                                             {"&protocolo=EB", {"10/1"}},
                                             {"&fonte=2600", {"31/1"}},
                                             {"&empenhos=30", {"30/0"}},
                                             {"&credor=502", {}},
                                             {"&liqNumero=6", {"10/6"}}})
        EXPECT_EQ(Keys(Available(c.Query)), c.Keys) << c.Query;

    TAnswer missing = Get("liquidacao/?dtfinal=31/12/2099");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar as liquidações para gerar a remessa.");
    EXPECT_EQ(missing.Body.value("message", ""), "O Query Params dtinicial é obrigatório.");
}

// A save stores the remittance in the request's entity and exercise with its items, copies the
// counters and the date into that entity's settings only, and the detail and the list read it
// back; the available list then names it. An update by id rewrites that remittance (never a
// second one, though a counter changed) and replaces its items by the body's.
TEST_F(ConRemessaBancoTest, SavesCopiesCountersAndReplacesItemsOnUpdate) {
    TAnswer saved = Send("POST", Remessa(TJson::array({Credito(), Restos()})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The later steps use the id from the answer, since it is generated and earlier tests may
    // already have moved it on.
    const int id = saved.Body["data"]["id"];
    EXPECT_GT(id, 0);
    EXPECT_EQ(saved.Body["data"]["entCodigo"], 1);
    EXPECT_EQ(saved.Body["data"]["exeAno"], 2024);
    ASSERT_EQ(saved.Body["data"]["conRemessaBancoItensArray"].size(), 2u);
    const int first = saved.Body["data"]["conRemessaBancoItensArray"][0]["id"];
    EXPECT_EQ(Text("SELECT ENT_CODIGO || ':' || EXE_ANO || ':' || CONVENIO V FROM"
                   " CON_REMESSA_BANCO"),
              "1:2024:445566");
    // LIST has no order of its own, so the rows are sorted in the inner query first.
    EXPECT_EQ(Text("SELECT LIST(ENT_CODIGO || ':' || LIQ_NUMERO || ':' || VALOR_PAGO, ',') V"
                   " FROM (SELECT * FROM CON_REMESSA_BANCO_ITENS ORDER BY ID)"),
              "1:1:150.00,1:0:30.00");
    // Reads both entities' rows in one text, "entity:daily:number:segment:date". The COALESCE
    // calls are needed because one NULL makes the whole concatenation NULL, and LIST would then
    // drop that entity without a trace.
    const auto settings = [] {
        return Text(
            "SELECT LIST(ENT_CODIGO || ':' || COALESCE(ENVIO_SEQ_DIARIO, 0) || ':' ||"
            " COALESCE(ENVIO_NUM_SEQ, 0) || ':' || COALESCE(SEGUIMENTO_NUM, 0) || ':' ||"
            " COALESCE(CAST(ENVIO_DATA AS VARCHAR(10)), ''), ',') V FROM (SELECT * FROM "
            "CON_CONFIGURACOES"
            " WHERE ID IN (1, 2) ORDER BY ID)");
    };
    // Entity 1 took 2, 7, 3 and the date from the body. Entity 2 keeps 77 and its blanks, although
    // the body named it in entCodigo.
    EXPECT_EQ(settings(), "1:2:7:3:2024-01-15,2:0:77:0:");

    TAnswer detail = Get("detalhe/?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["convenio"], "445566");
    ASSERT_EQ(detail.Body["data"]["conRemessaBancoItensArray"].size(), 2u);
    EXPECT_EQ(detail.Body["data"]["conRemessaBancoItensArray"][1]["liqNumero"], 0);
    EXPECT_EQ(Get("").Body["data"]["conRemessaBancoArray"].size(), 1u);
    EXPECT_EQ(Available("&empenhos=10").at("10/1")["remessa"], id);

    // One item instead of two: the credit goes from 150 to 120 under its old id, and the restos
    // item, absent from the body, must disappear.
    TJson change = Remessa(TJson::array({Credito(120)}));
    change["id"] = id;
    change["envioSeqDiario"] = 5;
    change["envioNumSeq"] = 0;
    change["conRemessaBancoItensArray"][0]["id"] = first;
    TAnswer updated = Send("PUT", change);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    // COUNT and MAX(ID) together prove that the same row was rewritten and no second one was
    // added, although envioNumSeq went from 7 to 0.
    EXPECT_EQ(Text("SELECT COUNT(*) || ':' || MAX(ID) || ':' || COALESCE(MAX(ENVIO_NUM_SEQ), 0)"
                   " V FROM CON_REMESSA_BANCO"),
              "1:" + std::to_string(id) + ":0");
    EXPECT_EQ(Text("SELECT LIST(ID || ':' || VALOR_PAGO, ',') V FROM CON_REMESSA_BANCO_ITENS"),
              std::to_string(first) + ":120.00");
    // The daily counter follows the update to 5, and the 0 sent as envioNumSeq overwrites the 7
    // rather than being taken for "not given".
    EXPECT_EQ(settings(), "1:5:0:3:2024-01-15,2:0:77:0:");

    // A step that fails (an item the table cannot hold) leaves nothing of the save: neither
    // the remittance's change, nor the dropped items, nor the settings.
    TJson failing = change;
    failing["valorRemessa"] = 999;
    failing["envioSeqDiario"] = 9;
    // An agency of 60 characters gets past the rules of the save and only fails when the item is
    // written. By then other steps may have run, so the checks that follow show whether all of
    // them are undone together.
    failing["conRemessaBancoItensArray"] =
        TJson::array({with(Credito(10), "creAgencia", std::string(60, '9'))});
    TAnswer failed = Send("PUT", failing);
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar a remessa.");
    EXPECT_EQ(Text("SELECT VALOR_REMESSA || ':' || ENVIO_SEQ_DIARIO V FROM CON_REMESSA_BANCO"),
              "180.00:5");
    EXPECT_EQ(Text("SELECT LIST(ID || ':' || VALOR_PAGO, ',') V FROM CON_REMESSA_BANCO_ITENS"),
              std::to_string(first) + ":120.00");
    EXPECT_EQ(settings(), "1:5:0:3:2024-01-15,2:0:77:0:");

    // An id that names no remittance of the entity writes nothing.
    Stored(90, 2);
    // Id 90 exists but belongs to entity 2, and 999 does not exist at all; both get the same
    // answer. The refusal is an HTTP 200 with status false, so a client has to look at the body.
    for (int other : {90, 999}) {
        change["id"] = other;
        TAnswer refused = Send("PUT", change);
        EXPECT_EQ(refused.Status, 200) << refused.Body.dump();
        EXPECT_EQ(refused.Body["status"], false);
        EXPECT_EQ(refused.Body.value("message", ""), "Remessa não encontrada.");
    }
    EXPECT_EQ(Text("SELECT LIST(ID || ':' || VALOR_REMESSA, ',') V FROM (SELECT * FROM"
                   " CON_REMESSA_BANCO ORDER BY ID)"),
              std::to_string(id) + ":180.00,90:10.00");
    TAnswer hidden = Get("detalhe/?id=90");
    // Reading a remittance that is not found answers 400, whereas updating one answers 200 with
    // status false.
    EXPECT_EQ(hidden.Status, 400);
    EXPECT_EQ(hidden.Body.value("message", ""), "Remessa não localizada.");
}

// The rules of a save: every failure at once, the remittance's before the items'. The amount
// paid is compared with what the liquidation still has in the database, cut to cents, not with
// the body's liqDisponivel; a blank date is reported by its own rule and the checks go on.
TEST_F(ConRemessaBancoTest, RefusesWhatBreaksTheRules) {
    struct TCase {
        const char* Name;
        TJson Body;
        std::vector<std::string> Messages;  // empty: saved
    };
    // Breaks the three checked fields and sends no item, so all four failures must come in one
    // answer. An agreement of blanks counts as empty.
    TJson header = Remessa(TJson::array());
    header["cocCodigo"] = 0;
    header["convenio"] = "  ";
    header["valorRemessa"] = 0;
    // Pays exactly the 95.50 that the bill of liquidation 4 has available, as creditor 502. The
    // case without a barcode starts from this item and blanks that one field.
    TJson bill = with(with(with(with(Credito(95.5), "empNEmpenho", 11), "liqNumero", 4),
                           "codigoBarras", kBarras44),
                      "creCodigo", 502);
    TJson blankDate = with(Credito(), "dataPagamento", "");
    // On liquidation 6, which has 100.00 left, 100.005 is cut to 100.00 and passes, while 100.01
    // is refused. On liquidation 1, 250 exceeds the 200 left, whatever the 1000 in the body says.
    // A blank date brings only its own message, with no comparison of dates after it. An invalid
    // commitment or liquidation number is likewise reported without a second message about the
    // amount.
    const std::vector<TCase> cases = {
        {"the remittance's fields",
         header,
         {"cocCodigo: O campo Beneficiário está em branco.",
          "convenio: A conta corrente não possuí um convênio.",
          "valorRemessa: O valor total da remessa não pode ser menor ou igual a zero.",
          ": selecione pelo menos uma liquidação para gerar a remessa."}},
        {"barcode of 43 in a credit remittance",
         Remessa(TJson::array({with(Credito(), "codigoBarras", std::string(43, '1'))})),
         {"codigoBarras: O código de barras informado não é válido."}},
        {"bill without a barcode",
         Remessa(TJson::array({with(bill, "codigoBarras", "")}), 1),
         {"codigoBarras: Quando a remessa for referente a boleto/faturas, o código de barras é "
          "obrigatório."}},
        {"bill with a barcode of 44", Remessa(TJson::array({bill}), 1), {}},
        {"100.005 of 100.00 cut to cents",
         Remessa(
             TJson::array({with(with(Credito(100.005), "liqNumero", 6), "liqDisponivel", 100)})),
         {}},
        {"100.01 of 100.00",
         Remessa(TJson::array({with(with(Credito(100.01), "liqNumero", 6), "liqDisponivel", 100)})),
         {"valorPago: O valor pago não pode ser maior que o valor disponível."}},
        {"the body's liqDisponivel is not what is available",
         Remessa(TJson::array({with(Credito(250), "liqDisponivel", 1000)})),
         {"valorPago: O valor pago não pode ser maior que o valor disponível."}},
        {"a paid liquidation has nothing left",
         Remessa(TJson::array({with(with(Credito(10), "liqNumero", 2), "liqDisponivel", 900)})),
         {"valorPago: O valor pago não pode ser maior que o valor disponível."}},
        {"another entity's liquidation has nothing available here",
         Remessa(TJson::array({with(with(Credito(10), "empNEmpenho", 12), "liqDisponivel", 900)})),
         {"valorPago: O valor pago não pode ser maior que o valor disponível."}},
        {"restos commitment paid without liquidation", Remessa(TJson::array({Restos()})), {}},
        {"negative liquidation number",
         Remessa(TJson::array({with(Credito(), "liqNumero", -1)})),
         {"liqNumero: Informe a liquidação da remessa."}},
        {"payment on the liquidation's date",
         Remessa(TJson::array({with(Credito(), "dataPagamento", "10/01/2024")})),
         {}},
        {"payment a day before the liquidation",
         Remessa(TJson::array({with(Credito(), "dataPagamento", "09/01/2024")})),
         {"liqData: A data para pagamento não pode ser menor que a data da liquidação."}},
        {"blank dates and the next item still checked",
         Remessa(TJson::array({with(blankDate, "liqData", ""), with(Credito(0), "creConta", "")})),
         {"liqData: Informe a data da liquidação.", "dataPagamento: Informe a data para pagamento.",
          "creConta: Informe a conta do credor.",
          "valorPago: O valor pago não pode ser menor ou igual a zero."}},
        {"account data of a credit",
         Remessa(TJson::array(
             {with(with(with(Credito(), "creAgencia", ""), "operacao", " "), "empNEmpenho", 0)})),
         {"empNEmpenho: Informe o empenho da remessa.", "creAgencia: Informe a agência do credor.",
          "operacao: Informe a operação da conta do credor."}},
    };
    // The cases share one database state: what an accepted case saves stays for the following
    // ones, because SetUp runs per test and not per case.
    for (const TCase& c : cases) {
        TAnswer answer = Send("POST", c.Body);
        if (c.Messages.empty()) {
            EXPECT_EQ(answer.Status, 200) << c.Name << "\n" << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << c.Name;
        // The whole list is compared, so an extra message or a different order fails as well as a
        // missing one.
        EXPECT_EQ(Messages(answer), c.Messages) << c.Name << "\n" << answer.Body.dump();
    }
    // Exactly the four cases with an empty message list were stored: the bill, the 100.005, the
    // restos commitment and the payment on the liquidation's date. The refused ones left no row.
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_REMESSA_BANCO"), "4");
}

// The file: the procedure's lines in code page 1252, each ended by CR LF, in "Files/remessas"
// under the name the print shows, sent with the header "arquivo"; none without lines, and none
// for another entity's remittance.
TEST_F(ConRemessaBancoTest, WritesTheFileOfTheProcedure) {
    TAnswer saved = Send("POST", Remessa(TJson::array({Credito(), Restos()})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    auto res = Session->Client().Get(kRoot + "arquivo/" + std::to_string(id));
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    char name[64];
    // Sequence number with six digits, id with ten, then the sending date as day, month and year.
    // Id 12 would give "remessa_000007_0000000012_15012024.rem", which fits the buffer.
    std::snprintf(name, sizeof name, "remessa_000007_%010d_15012024.rem", id);
    EXPECT_EQ(res->get_header_value("arquivo"), name);
    // The accents are single bytes, as code page 1252 has them. After the leading 3, commitment 10
    // with liquidation 1 reads 000010001, and 150.00 is written in cents as 000000015000. The
    // closing line counts the two items.
    const std::string expected =
        "0445566\r\n3000010001 Jo\xe3o da A\xe7\xe3o 000000015000\r\n"
        "3000030000 Jo\xe3o da A\xe7\xe3o 000000003000\r\n9000002\r\n";
    EXPECT_EQ(res->body, expected);
    // Opened in binary, because text mode on Windows would turn CR LF into LF and the comparison
    // would fail. If the file is missing, the text stays empty and the check below fails.
    std::ifstream stored(Session->Server().Home / "Files" / "remessas" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << stored.rdbuf();
    EXPECT_EQ(bytes.str(), expected);

    Stored(80, 1);
    Stored(81, 2);
    struct TCase {
        int Id;
        const char* Error;
    };
    // No line, another entity's remittance and an unknown one: no information for it.
    for (const TCase& c : {TCase{80, "Não existe informação para a remessa."},
                           TCase{81, "Não existe informação para a remessa."},
                           TCase{999999, "Não existe informação para a remessa."}}) {
        TAnswer answer = Get("arquivo/" + std::to_string(c.Id));
        EXPECT_EQ(answer.Status, 200);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body.value("message", ""), c.Error) << c.Id;
    }
}

// A delete removes the remittance with its items and leaves the settings; a second delete and
// another entity's id find nothing.
TEST_F(ConRemessaBancoTest, DeletesTheRemittanceWithItsItems) {
    TAnswer saved = Send("POST", Remessa(TJson::array({Credito(), Restos()})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"]["id"].get<int>());
    Stored(70, 2);
    // Gives the other entity's remittance an item, so that a delete reaching beyond its own
    // remittance would be noticed.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_REMESSA_BANCO_ITENS (ID, ID_REMESSA, EMP_N_EMPENHO) VALUES (700, 70, 1)");
    TAnswer deleted = Answer(Session->Client().Delete(kRoot + id));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Remessa excluída.");
    // The first id was valid a moment ago and the second belongs to entity 2; neither may be told
    // apart from an id that never existed.
    for (const std::string& again : {id, std::string("70")}) {
        TAnswer missing = Answer(Session->Client().Delete(kRoot + again));
        EXPECT_EQ(missing.Status, 200);
        EXPECT_EQ(missing.Body["status"], false);
        EXPECT_EQ(missing.Body.value("message", ""), "Remessa não encontrada.");
    }
    EXPECT_EQ(Text("SELECT LIST(ID, ',') V FROM CON_REMESSA_BANCO"), "70");
    EXPECT_EQ(Text("SELECT LIST(ID, ',') V FROM CON_REMESSA_BANCO_ITENS"), "700");
    // The counter keeps the 7 of the save: deleting a remittance does not give its number back.
    EXPECT_EQ(Text("SELECT ENVIO_NUM_SEQ V FROM CON_CONFIGURACOES WHERE ID = 1"), "7");
}

// The print of tag 417: the remittance's account, each liquidation with its creditor, the total
// and the file's name; another entity's remittance prints no line.
TEST_F(ConRemessaBancoTest, PrintsTheRemittance) {
    TAnswer saved = Send("POST", Remessa(TJson::array({Credito(), Restos()})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    const TPrinted printed = Print({{"tagRelatorio", 417},
                                    {"titleRelatorio", "Remessa bancária"},
                                    {"entidadeSelecionada", 1},
                                    {"idRemessa", id}});
    // The default of -1 makes a protocol without a status fail this comparison, and the server's
    // console output is added to the message. The text is only worth searching once this holds.
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    char name[64];
    std::snprintf(name, sizeof name, "remessa_000007_%010d_15012024.rem", id);
    // 150,00 is the amount of the first item and 180,00 the total, 150 + 30. The name is the one
    // built above, so print and file must form it the same way.
    for (const std::string& shown :
         {std::string("Movimento geral"), std::string("João da Ação"), std::string("150,00"),
          std::string("180,00"), std::string(name)})
        EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
    Stored(60, 2);
    // Amount and creditor occur nowhere else in this test, so finding either in the second print
    // could only mean that entity 2's item was printed.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_REMESSA_BANCO_ITENS (ID, ID_REMESSA, EMP_N_EMPENHO, CRE_CODIGO,"
        " VALOR_PAGO) VALUES (600, 60, 99, 502, 1234.56)");
    const TPrinted other =
        Print({{"tagRelatorio", 417}, {"entidadeSelecionada", 1}, {"idRemessa", 60}});
    EXPECT_EQ(other.Text.find("1.234,56"), std::string::npos) << other.Text;
    EXPECT_EQ(other.Text.find("Maria"), std::string::npos) << other.Text;
}

// A customer's procedure that names the file with folders: only the name's last segment is
// used, in the remittances' folder; a name with nothing left is refused. A server of its own,
// so that no attachment holds the stand-in prepared when it is replaced.
class ConRemessaBancoNomeTest : public testing_support::TSessionSuite {
protected:
    // Runs once for this suite and replaces the procedure in its database. The tests of the other
    // fixture rely on the original lines and file names.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // CONVENIO serves here as the place for the file name: the procedure below returns it as
        // ARQUIVO.
        db->ExecuteSql(
            "INSERT INTO CON_REMESSA_BANCO (ID, CONVENIO, EXE_ANO, ENT_CODIGO) VALUES (80, '',"
            " 2024, 1)");
        // Returns a single row with a fixed line and the name read from the remittance. The test
        // can then change the name with a plain UPDATE and need not alter the procedure again.
        db->ExecuteSql(
            "CREATE OR ALTER PROCEDURE SP_REMESSA_BANCO (ID_REMESSA INTEGER) RETURNS (LINHA"
            " VARCHAR(500), ARQUIVO VARCHAR(100)) AS BEGIN SELECT 'linha', CONVENIO FROM"
            " CON_REMESSA_BANCO WHERE ID = :ID_REMESSA INTO :LINHA, :ARQUIVO; SUSPEND; END");
    }
};

TEST_F(ConRemessaBancoNomeTest, KeepsOnlyThePlainName) {
    const std::filesystem::path folder = Session->Server().Home / "Files" / "remessas";
    struct TNome {
        const char* Convenio;
        const char* File;  // nullptr: refused
    };
    // Both separators count: "..\..\fora.rem" leaves "fora.rem" and "../x/../y.rem" leaves
    // "y.rem". In "pasta/" nothing follows the last separator, and ".." is no file name, so both
    // are refused.
    for (const TNome& n : {TNome{"..\\..\\fora.rem", "fora.rem"}, TNome{"../x/../y.rem", "y.rem"},
                           TNome{"..", nullptr}, TNome{"pasta/", nullptr}}) {
        Session->Database()->ExecuteSql("UPDATE CON_REMESSA_BANCO SET CONVENIO = ? WHERE ID = 80",
                                        {n.Convenio});
        auto got = Session->Client().Get(kRoot + "arquivo/80");
        ASSERT_TRUE(got);
        if (n.File) {
            EXPECT_EQ(got->status, 200) << n.Convenio << got->body;
            EXPECT_EQ(got->get_header_value("arquivo"), n.File);
            EXPECT_EQ(got->body, "linha\r\n");
            // The header alone would not show where the file was written, so its place on the disk
            // is checked too.
            EXPECT_TRUE(std::filesystem::exists(folder / n.File)) << n.File;
        } else {
            // An unusable name is a 400, unlike a remittance without lines, which answers 200 with
            // status false.
            EXPECT_EQ(got->status, 400) << n.Convenio << got->body;
        }
    }
    // Seen from "Files/remessas", one folder up is "Files" and two up is the server's home, where
    // "..\..\fora.rem" would lead if its folders were followed. Neither may hold the file.
    EXPECT_FALSE(std::filesystem::exists(Session->Server().Home / "fora.rem"));
    EXPECT_FALSE(std::filesystem::exists(Session->Server().Home / "Files" / "fora.rem"));
}

}  // namespace con_remessa_banco_tests
