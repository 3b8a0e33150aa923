// The budget revenue entries over HTTP: the save numbers an entry within its entity and
// exercise, writes its bank rows (or splits them over the revenue item's sources) and queues it
// for book generation in the same transaction, so that a failing step leaves nothing; an update
// writes the entry alone and cannot lift the stored links; every refused rule is answered at
// once; the delete checks its entry within the request's entity and takes its bank rows with
// it; the counterpart and tax-lot routes; the collection document print (tag 42).
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace revenue_entry_http_tests {

using TJson = nlohmann::ordered_json;

// The trailing slash matters: the helpers append straight to it, giving the delete its id
// ("9501"), the list its query ("?recNlanc=1") and the detail its "detalhe/" segment.
const std::string kRoot = "/api/v1/torvane/contabil/lancreceita/";

// The fixture works on one database shared by all its tests. The registers (revenue items,
// sources, bank accounts) are inserted once for the suite, while SetUp empties the entry tables
// before each test. Tests may therefore expect the first saved entry to be number 1 and may count
// whole tables without a filter. Whatever else a test alters in the database it has to put back or
// clear itself.
class ConLancReceitaTest : public testing_support::TSessionSuite {
protected:
    // This hides the base class's static method of the same name, so the base version has to be
    // called by hand, and first, because the inserts below already need its Session.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion inside the base method only returns from that method. Without this
        // check the inserts would go on against a session that may not have started.
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // The shared head of the item inserts, 17 columns in this order. The classification
        // columns are what the answers join with dots: item 9501 gives "1.1.1.2.5.0.1.0.00.00",
        // where the NULL REO_DEDUCAO leaves no segment behind.
        const std::string item =
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_DEDUCAO, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA,"
            " REO_SUBALINEA1, REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO, REO_ANAL) VALUES ";
        // ISS (code 51, with three sources), a deduction (52), an item without sources (53) and
        // an item of entity 2 (9504).
        db->ExecuteSql(item +
                       "(9501, 51, 1, 2024, '1', NULL, '1', '1', '2', '5', '0', '1', '0',"
                       " '00', '00', 'ISS', 'S')");
        // The deduction differs from ISS in category 9 and in a filled REO_DEDUCAO, which adds a
        // segment: "9.5.1.1.2.5.0.1.0.00.00" has eleven parts where ISS has ten.
        db->ExecuteSql(item +
                       "(9502, 52, 1, 2024, '9', '5', '1', '1', '2', '5', '0', '1', '0',"
                       " '00', '00', 'Dedução do ISS', 'S')");
        // It must get no row in TBO_RECEITA_FONTE below: the test of a failing split counts on
        // this item having nothing to be split over.
        db->ExecuteSql(item +
                       "(9503, 53, 1, 2024, '1', NULL, '1', '1', '2', '5', '0', '2', '0',"
                       " '00', '00', 'Taxas', 'S')");
        // It repeats the reduced code 51 and the exercise of item 9501, so that only the entity
        // and the ID tell the two apart. A lookup that left out the entity would accept it.
        db->ExecuteSql(item +
                       "(9504, 51, 2, 2024, '1', NULL, '1', '1', '2', '5', '0', '1', '0',"
                       " '00', '00', 'ISS de outra entidade', 'S')");
        // Two synthetic items: REO_ANAL 'N', and none at all (an item saved without "reoAnal").
        db->ExecuteSql(item +
                       "(9505, 54, 1, 2024, '1', NULL, '1', '1', '1', '2', '5', '0', '1',"
                       " '00', '00', 'Impostos sobre o patrimônio', 'N')");
        // The NULL in REO_ANAL has to be refused just like the 'N' above; only 'S' makes an item
        // analytic.
        db->ExecuteSql(item +
                       "(9506, 55, 1, 2024, '1', NULL, '1', '1', '1', '2', '0', '0', '0',"
                       " '00', '00', 'Impostos', NULL)");
        // Takes the IDs 9511 to 9513, one for each source. The percentages add up to exactly 100
        // (33.33 + 33.33 + 33.34), and all three rows hang on code 51 of entity 1 in 2024.
        int id = 9511;
        for (const auto& [fonte, perc] : std::vector<std::pair<std::string, std::string>>{
                 {"500", "33.33"}, {"501", "33.33"}, {"502", "33.34"}})
            db->ExecuteSql(
                "INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO,"
                " EXE_ANO, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
                " PERC_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES (" +
                std::to_string(id++) + ", 51, 1, 2024, 1, '" + fonte + "', 0, " + perc + ", 1, " +
                fonte + ", '0000000')");
        // Bank 951, agency 952 and account 55 form a chain by their codes. The collection document
        // prints the bank's name, the agency and the account number, so these texts are expected
        // again in the print test.
        db->ExecuteSql(
            "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN)"
            " VALUES (951, 'Banco Cooperativo', '756')");
        db->ExecuteSql(
            "INSERT INTO CON_AGENCIA (AGE_CODIGO, AGE_AGENCIA, BAN_CODIGO)"
            " VALUES (952, '3021-7', 951)");
        // The account of the standard body. Its PCASP_CODIGO has to stay filled, since an entry
        // received in an account without one is refused.
        db->ExecuteSql(
            "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " COC_CONTA, BAN_CODIGO, AGE_CODIGO, PCASP_CODIGO) VALUES (55, 1, 'Arrecadação',"
            " '88123-4', 951, 952, '11111190000')");
        // An account whose PCASP account was never given.
        db->ExecuteSql(
            "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_CONTA)"
            " VALUES (56, 1, 'Sem classificação', '88124-2')");
        // The prints read the entity's settings.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)");
    }
    // Runs before each test, after the suite's registers are in place. Numbering starts again at 1
    // because no entry is left for the entity and exercise.
    void SetUp() override {
        // The deletes carry no filter, so entries planted by a test under another entity or
        // exercise go too. The extra-budget receipts are not in this list; the print test clears
        // them itself.
        for (const char* table : {"CON_LANC_RECEITA", "CON_CC_LANCAMENTOS", "CON_NCLISTA_GERACAO",
                                  "CON_NCGERACAO_LIVROS", "CON_LANC_RECEITA_ANULACAO",
                                  "IPC_ITEM", "IPC_ITEM_DETALHE", "IPC_LOTE_ITEM_RECEITA"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        // March was generated: its postings are queued.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    }

    // An ISS entry of AValue on 10/03/2024, received in account 55.
    static TJson Body(double AValue = 150, int ANlanc = 0) {
        // A body that passes the rules as it stands, so that a test can break one thing at a time.
        // AValue goes both to the entry and to its single bank row, because the two have to agree:
        // a test that changes one usually has to change the other. ANlanc 0 asks the server for
        // the next number; any other value names the entry to update, or the number to give to a
        // new one.
        return TJson{{"recNlanc", ANlanc},
                     {"idReceita", 9501},
                     {"reoCodigo", 51},
                     {"recData", "10/03/2024"},
                     {"mesMes", 3},
                     {"recDia", 10},
                     {"recValor", AValue},
                     {"recHistorico", "Arrecadação de ISS"},
                     {"recTipo", "N"},
                     {"receitaFinanceiro", TJson::array({{{"cocCodigo", 55},
                                                          {"cclValor", AValue},
                                                          {"fonteIduso", 1},
                                                          {"fonteRecursos", 500},
                                                          {"desdobramentoFonte", 0},
                                                          {"drgrpCodigo", 1},
                                                          {"drespCodigo", 500},
                                                          {"destrecCodigo", "0000000"}}})}};
    }
    // The request's exercise and month travel as headers, not in the body. The body's date
    // 10/03/2024 has to fall within them, and a date in 2023 or in February is refused against
    // these values.
    static httplib::Headers Context() { return {{"exercicio", "2024"}, {"competencia", "3"}}; }
    // Any method other than "PUT" is sent as a POST. Both go to the same address without an id:
    // for an update it is the body's recNlanc that finds the entry.
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        return Answer(AMethod == "PUT"
                          ? client.Put(kRoot, Context(), ABody.dump(), "application/json")
                          : client.Post(kRoot, Context(), ABody.dump(), "application/json"));
    }
    // Takes the whole path rather than one relative to kRoot, because the counterpart and tax-lot
    // routes live elsewhere.
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(APath, Context()));
    }
    // AId is the row's ID, not the entry number that the list and the detail are asked by.
    static TAnswer Delete(int AId) {
        return Answer(Session->Client().Delete(kRoot + std::to_string(AId), Context()));
    }
    // Reads the first column of the result as text, so queries should select a single expression.
    // An empty result and a NULL column both come back as "null", which a caller cannot tell
    // apart.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The (path, message) pairs of a refused save.
    static std::vector<std::pair<std::string, std::string>> Pairs(const TAnswer& AAnswer) {
        // Refusals do not all have the same form: some carry a list of rules in "data", others a
        // plain text there or in "error". Anything that is not a list gives no pairs, and the
        // missing members of a pair read as empty text.
        std::vector<std::pair<std::string, std::string>> pairs;
        if (AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                pairs.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return pairs;
    }
    // Path and message must match in full within the same pair. Other refused rules in the answer
    // do not matter; a test that wants no others compares Pairs itself.
    static bool Has(const TAnswer& AAnswer, const std::string& APath, const std::string& AText) {
        for (const auto& [path, message] : Pairs(AAnswer))
            if (path == APath && message == AText)
                return true;
        return false;
    }
    // Makes each insert into the queue fail by dividing by zero in a trigger, which breaks the
    // save at its queueing step. The trigger belongs to the shared database and outlives the test,
    // so each call with true needs one with false before anything can leave the test.
    static void FailQueue(bool AOn) {
        Session->Database()->ExecuteSql(
            AOn ? "CREATE OR ALTER TRIGGER TESTE_FALHA_FILA FOR CON_NCLISTA_GERACAO ACTIVE BEFORE"
                  " INSERT POSITION 0 AS BEGIN NEW.ID_TABELA = 1 / 0; END"
                : "DROP TRIGGER TESTE_FALHA_FILA");
    }
};

// An amount no column holds, in the entry or in its bank row, is refused naming its field, and
// so is one no number holds (1e999); nothing is written and the server goes on answering.
TEST_F(ConLancReceitaTest, AnAmountPastEveryColumnIsRefused) {
    // Counts the entries of all entities and exercises, so a row written under the wrong one would
    // show as well.
    const auto rows = [] {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) AS N FROM CON_LANC_RECEITA")["N"]
            .AsInteger();
    };
    const long long before = rows();
    // These values still fit a double and can be sent as ordinary JSON numbers; they are only too
    // large for the columns. Both signs are tried, since a deduction is negative.
    for (const double value : {1e17, -1e17, 1e308}) {
        for (const char* field : {"recValor", "cclValor"}) {
            SCOPED_TRACE(std::string(field) + " " + std::to_string(value));
            // Only one of the two amounts is changed, so the entry and its bank row no longer
            // agree either. The search for "campo recValor" or "campo cclValor" below tells the
            // refusal of the range from that of the mismatch, whose message contains neither.
            TJson body = Body();
            if (std::string(field) == "recValor")
                body["recValor"] = value;
            else
                body["receitaFinanceiro"][0]["cclValor"] = value;
            const TAnswer refused = Send("POST", body);
            EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
            EXPECT_NE(refused.Body.dump().find("campo " + std::string(field)), std::string::npos)
                << refused.Body.dump();
        }
    }
    for (const char* written : {"1e999", "-1e999"}) {
        for (const char* field : {"recValor", "cclValor"}) {
            SCOPED_TRACE(std::string(field) + " " + written);
            TJson body = Body();
            // No double holds 1e999: it would become infinity, which the JSON library writes as
            // null. A text placeholder therefore stands in the body until it has been turned into
            // text.
            if (std::string(field) == "recValor")
                body["recValor"] = "<valor>";
            else
                body["receitaFinanceiro"][0]["cclValor"] = "<valor>";
            std::string text = body.dump();
            // The nine characters are the seven of the placeholder and its two quotes. The quotes
            // have to go as well, otherwise the server would receive a string instead of a number.
            text.replace(text.find("\"<valor>\""), 9, written);
            // Sent directly and not through Send, which takes a JSON object and could not carry
            // this number.
            const auto overflow = Session->Client().Post(kRoot, Context(), text, "application/json");
            // The result is false when no response came at all, for instance because the
            // connection dropped, and it must not be dereferenced then.
            ASSERT_TRUE(overflow);
            EXPECT_EQ(overflow->status, 400) << overflow->body;
            EXPECT_NE(overflow->body.find("campo " + std::string(field) +
                                          ": o número enviado está fora dos valores"),
                      std::string::npos)
                << overflow->body;
        }
    }
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(Session->Client().Get("/checkStatus")->status, 200);
}

// Only an analytic revenue item takes entries (the budget's month posts the forecast of those
// alone), and money comes in only on a bank account with its PCASP account: a refusal names
// the item or the account, and writes nothing.
TEST_F(ConLancReceitaTest, EntriesGoOnlyToAnalyticItemsAndBankAccountsWithTheirPcaspAccount) {
    // Path decides how a case is checked: a filled one is looked up among the (path, message)
    // pairs, an empty one means that the message is expected as the answer's "error" text.
    struct TCase {
        int Item;
        int Code;
        int Account;
        std::string Path;
        std::string Message;
    };
    // Each case is wrong in one respect only. The synthetic items go with the good account 55, and
    // the account without classification goes with the analytic item 9501, so the message can only
    // come from the rule under test.
    const TCase cases[] = {
        {9505, 54, 55, "idReceita",
         "A receita 1.1.1.1.2.5.0.1.00.00 (Impostos sobre o patrimônio) é sintética: lance a "
         "receita numa rubrica analítica (campo reoAnal \"S\")."},
        {9506, 55, 55, "idReceita",
         "A receita 1.1.1.1.2.0.0.0.00.00 (Impostos) é sintética: lance a receita numa rubrica "
         "analítica (campo reoAnal \"S\")."},
        {9501, 51, 56, "",
         "A conta bancária 56 (Sem classificação) não tem conta contábil do PCASP: informe-a no "
         "cadastro da conta bancária."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Item);
        TJson body = Body(150);
        // The ID and the reduced code are changed together, so that the body describes one
        // existing item and is not refused for a mix of two.
        body["idReceita"] = c.Item;
        body["reoCodigo"] = c.Code;
        body["receitaFinanceiro"][0]["cocCodigo"] = c.Account;
        const TAnswer refused = Send("POST", body);
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        if (c.Path.empty())
            EXPECT_EQ(refused.Body.value("error", ""), c.Message) << refused.Body.dump();
        else
            EXPECT_TRUE(Has(refused, c.Path, c.Message)) << refused.Body.dump();
    }
    // SetUp emptied the three tables and nothing has been saved since, so zero shows that none of
    // the three refusals left an entry, a bank row or a queue row.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO"), "0");
    // The analytic item on the classified account is saved.
    const TAnswer saved = Send("POST", Body(150));
    // The same amount and date as the refused bodies, with item 9501 and account 55 put back, goes
    // through: the refusals above came from the item or the account alone.
    EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
}

// The steps build on each other: entry 1 is saved, then 2, then 5, and later entry 1 is updated
// and read back. A step inserted in between that saves an entry shifts the numbers the following
// ones expect.
TEST_F(ConLancReceitaTest, InsertNumbersWritesBankRowsAndQueuesInOneGo) {
    const TAnswer first = Send("POST", Body(150));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const TJson& a = first.Body["data"];
    // The body sent 0 and the table was empty, so the entry becomes number 1.
    EXPECT_EQ(a["recNlanc"], 1);
    EXPECT_TRUE(a["processoContabilizacao"].is_object()) << a.dump();
    // The ID is a JSON number, so its dump is bare digits and can be joined straight to the SQL
    // text below.
    const std::string id = a["id"].dump();
    // The bank row: a reconciled credit on the entry's date, tied to its journal and ledger.
    EXPECT_EQ(Text("SELECT C.CCL_OPERACAO || '|' || C.CCL_VALOR || '|' || C.CCL_HISTORICO || '|'"
                   " || C.CCL_CHEQUE_TICADO || '|' || C.DOC_CODIGO || '|' || C.CCL_TICAGEM_DATA"
                   " || '|' || IIF(C.ID_LVRDIARIO = L.ID_LVRDIARIO AND C.LVR_LANC_RAZAO ="
                   " L.LVR_RAZAO_FINANCEIRO, 'ligado', 'solto') FROM CON_CC_LANCAMENTOS C,"
                   " CON_LANC_RECEITA L WHERE L.ID = " +
                   id),
              "CD|150.00|Receb. Receita 1.1.1.2.5.0.1.0.00.00 - Lanc. nº 1|1|3|2024-03-10|ligado");
    // Text reads only the first row, and at this point the queue holds what this one save put
    // there. The key carries the entry's number and the month comes out as 3, the month of its
    // date.
    EXPECT_EQ(Text("SELECT ID_TABELA || '|' || " + std::string(book_queue_keys::kDocument) +
                   " || '|' || MES FROM CON_NCLISTA_GERACAO"),
              "8|rec_nlanc=1|3");

    // The bank rows' sum is cut to cents on both sides: 99.999 brings in 99.99.
    TJson cut = Body(99.99);
    // Cutting turns 99.999 into 99.99, which equals the entry's amount. Rounding would turn it
    // into 100.00, and the save would be refused as a mismatch.
    cut["receitaFinanceiro"][0]["cclValor"] = 99.999;
    const TAnswer second = Send("POST", cut);
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    EXPECT_EQ(second.Body["data"]["recNlanc"], 2);

    // A number that is not stored is taken as given.
    const TAnswer fifth = Send("PUT", Body(10, 5));
    ASSERT_EQ(fifth.Status, 200) << fifth.Body.dump();
    // Numbers 3 and 4 were never used; a given number need not follow the last one.
    EXPECT_EQ(fifth.Body["data"]["recNlanc"], 5);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA WHERE REC_NLANC = 5"), "1");

    // An update writes the entry only: its bank rows stay as they are.
    const std::string rows = Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS");
    // The body for entry 1 again carries a bank row of 150, as at its insert. An update that wrote
    // the bank rows would add to the count taken just above.
    TJson update = Body(150, 1);
    update["recHistorico"] = "ISS de março";
    const TAnswer updated = Send("PUT", update);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    // The ID stays the same, so the stored row was changed in place and not replaced by a new one.
    EXPECT_EQ(updated.Body["data"]["id"].dump(), id);
    EXPECT_EQ(Text("SELECT REC_HISTORICO FROM CON_LANC_RECEITA WHERE ID = " + id), "ISS de março");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS"), rows);

    // The list and the detail with its counterpart rows.
    const TAnswer list = Get(kRoot + "?recNlanc=1");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const auto& entries = list.Body["data"]["conLancReceitas"];
    // The size is asserted before the first element is read, since reading past an empty list is
    // not defined. The filter must also leave out entries 2 and 5.
    ASSERT_EQ(entries.size(), 1u) << list.Body.dump();
    EXPECT_EQ(entries[0]["rubrica"], "1.1.1.2.5.0.1.0.00.00");
    EXPECT_EQ(entries[0]["cocCodigo"], 55);
    // The entry's counterpart is the bank row its save wrote under its ledger link.
    const TAnswer detail = Get(kRoot + "detalhe/?recNlanc=1");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const auto& rec = detail.Body["data"]["dadosFinanceirosRec"];
    ASSERT_EQ(rec.size(), 1u) << detail.Body.dump();
    EXPECT_EQ(rec[0]["codConta"], 55);
    EXPECT_EQ(rec[0]["valorLancamento"], 150.0);
    const TAnswer none = Get(kRoot + "detalhe/?recNlanc=77");
    // A number that no entry has is refused with a text rather than answered with an empty detail.
    EXPECT_EQ(none.Status, 400);
    EXPECT_EQ(none.Body["error"], "Lançamento de Receita não localizada") << none.Body.dump();
}

// A deduction has a negative amount, and its money leaves the account: the bank row becomes a
// debit and the detail shows no receipt counterpart.
TEST_F(ConLancReceitaTest, DeductionDebitsAndShowsTheExpenseCounterpart) {
    // Body(-20) gives -20 to the bank row too; the line below replaces it. The entry's -20 and the
    // row's 20 then agree, because the comparison leaves out the sign.
    TJson body = Body(-20);
    body["idReceita"] = 9502;
    body["reoCodigo"] = 52;
    body["receitaFinanceiro"][0]["cclValor"] = 20;  // the bank rows are compared unsigned
    const TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The stored amount is positive and the direction is kept in CCL_OPERACAO alone: "DB" here,
    // "CD" for an ordinary entry. Summing CCL_VALOR without looking at the operation would mix the
    // two.
    EXPECT_EQ(Text("SELECT CCL_OPERACAO || '|' || CCL_VALOR FROM CON_CC_LANCAMENTOS"), "DB|20.00");
    const TAnswer detail = Get(kRoot + "detalhe/?recNlanc=1");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["rubrica"], "9.5.1.1.2.5.0.1.0.00.00");
    EXPECT_TRUE(detail.Body["data"]["dadosFinanceiros"].is_array()) << detail.Body.dump();
    EXPECT_TRUE(detail.Body["data"]["dadosFinanceirosRec"].empty()) << detail.Body.dump();
}

// Of 100.00, the first two sources get 33.33 each. The last gets what is left, 100.00 - 66.66 =
// 33.34, so the rows add up to the entry whatever the rounding.
TEST_F(ConLancReceitaTest, SplitBySourceGivesTheRemainderToTheLastSource) {
    TJson body = Body(100);
    // With the split on, the bank rows come from the item's sources and not from the body: the
    // body still lists one row of 100 for source 500, yet three rows are stored.
    body["rateioFonte"] = 1;
    // The account now stands at the top level of the body and applies to each of the split rows.
    body["cocCodigo"] = 55;
    const TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The inner query puts the rows in source order before LIST joins them; without it the order
    // of the joined text would depend on how the rows are read.
    EXPECT_EQ(Text("SELECT LIST(FONTE_RECURSOS || ':' || CCL_VALOR || ':' || COC_CODIGO, ' ')"
                   " FROM (SELECT * FROM CON_CC_LANCAMENTOS ORDER BY FONTE_RECURSOS)"),
              "500:33.33:55 501:33.33:55 502:33.34:55");
    // The split writes its own history text, which differs from the "Receb. Receita" of a row
    // given in the body.
    EXPECT_EQ(Text("SELECT FIRST 1 CCL_HISTORICO FROM CON_CC_LANCAMENTOS"),
              "Receita Orçamentária -1.1.1.2.5.0.1.0.00.00 - Lanç. nº 1");
}

// Two saves are made to fail at different points, one while its bank rows are made and one while
// it is queued. Both must take back the entry that goes with them.
TEST_F(ConLancReceitaTest, AFailingStepLeavesNothing) {
    // A revenue item without sources cannot be split: the entry goes too.
    TJson split = Body(100);
    // Item 9503 is analytic and valid in itself, so the refusal can only come from its lack of
    // sources.
    split["idReceita"] = 9503;
    split["reoCodigo"] = 53;
    split["rateioFonte"] = 1;
    split["cocCodigo"] = 55;
    const TAnswer refused = Send("POST", split);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["error"], "Fonte não encontrada") << refused.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA"), "0");

    // A queue that fails leaves neither the entry nor its bank rows (a retry stores it once).
    FailQueue(true);
    // The body is a good one and passes the rules; the failure comes from the trigger, when the
    // entry and its bank row have their turn behind them.
    const TAnswer failed = Send("POST", Body(150));
    // The trigger goes before any check. A failed ASSERT leaves the test at once, and a trigger
    // still in place would break the saves of the tests that follow.
    FailQueue(false);
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    // A failure of the database is answered with a general text in "data", without the database's
    // own message, whereas the split above names its cause in "error".
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar a receita") << failed.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS"), "0");
    const TAnswer retried = Send("POST", Body(150));
    ASSERT_EQ(retried.Status, 200) << retried.Body.dump();
    // The retry gets number 1: the failed save used up no number and left no gap.
    EXPECT_EQ(retried.Body["data"]["recNlanc"], 1);
}

// Each case starts from a fresh valid body and spoils one thing. Where a change would also break
// another rule, the rest of the body is adjusted to it.
TEST_F(ConLancReceitaTest, EveryRefusedRuleIsAnsweredWithItsPath) {
    // Rule is only a label for the failure output. Change edits the body in place, and Path and
    // Message are the exact pair that the answer has to contain.
    struct TCase {
        const char* Rule;
        std::function<void(TJson&)> Change;
        std::string Path, Message;
    };
    // The first case leaves the entry at 150 and lowers its bank row to 99, so only the comparison
    // of the two can object. An absent idReceita is tried next to a null one, because both have to
    // be taken as blank.
    const std::vector<TCase> cases = {
        {"1 bank rows", [](TJson& b) { b["receitaFinanceiro"][0]["cclValor"] = 99; }, "cclValor",
         "O valor da receita deve ser igual ao valor dos dados Financeiros."},
        {"5 withholding", [](TJson& b) { b["opNumero"] = 7; }, "opNumero",
         "Esta receita não pode ser alterada, pois o lançamento está vinculado a uma retenção."},
        {"7 revenue null", [](TJson& b) { b["idReceita"] = nullptr; }, "idReceita",
         "O Campo Código da Receita não pode ficar em branco."},
        {"7 revenue absent", [](TJson& b) { b.erase("idReceita"); }, "idReceita",
         "O Campo Código da Receita não pode ficar em branco."},
        {"9 date", [](TJson& b) { b["recData"] = "  /  /    "; }, "recData",
         "O Campo Data da Receita não pode ficar em branco."},
        {"10 value",
         [](TJson& b) {
             // Both amounts become 0, otherwise the mismatch with the bank row would be refused
             // too and cloud the case.
             b["recValor"] = 0;
             b["receitaFinanceiro"][0]["cclValor"] = 0;
         },
         "recValor", "O valor da receita não foi informado."},
        {"11 negative",
         [](TJson& b) {
             // The signs differ but the amounts agree without them, so the bank row rule is
             // satisfied. What is wrong is a negative amount on item 9501, which is no deduction.
             b["recValor"] = -10;
             b["receitaFinanceiro"][0]["cclValor"] = 10;
         },
         "rubrica", "O valor da receita não pode ser negativo para essa Rubrica."},
        {"12 deduction",
         [](TJson& b) {
             // The reverse of the case before: the amount stays at +150 while the item becomes the
             // deduction 9502.
             b["idReceita"] = 9502;
             b["reoCodigo"] = 52;
         },
         "rubrica", "O valor da receita de dedução deve ser negativo para essa Rubrica."},
        {"13 agreement",
         [](TJson& b) {
             // Number and year are well formed, but no agreement was registered for them: the rule
             // looks for a stored one and does not stop at filled fields.
             b["procNum"] = "12";
             b["procAno"] = 2024;
         },
         "procNum", "É necessário informar um convênio válido."},
        {"15 history", [](TJson& b) { b["recHistorico"] = "   "; }, "recHistorico",
         "O Campo Histórico não pode ficar em branco."},
        {"16 exercise", [](TJson& b) { b["recData"] = "10/03/2023"; }, "exeAno",
         "Você está tentando lançar uma Receita com a data fora do exercício selecionado. Não "
         "é permitido o lançamento de uma Receita fora do exercício selecionado no momento."},
        {"17 month", [](TJson& b) { b["recData"] = "10/02/2024"; }, "",
         "Atenção! você está tentando lançar uma Receita com a data no mês de Fevereiro Não é "
         "permitido o lançamento de uma Receita fora do mês selecionado no momento."},
        // The revenue item of another entity is none: no classification.
        {"18 item of another entity", [](TJson& b) { b["idReceita"] = 9504; }, "rubrica",
         " A Receita selecionada Não pertence a uma conta de receita válida.Verifique se existe "
         "uma conta com este código, se existir verifique se ela foi cadastrada como "
         "analítica."}};
    for (const TCase& c : cases) {
        TJson body = Body(150);
        c.Change(body);
        const TAnswer answer = Send("POST", body);
        EXPECT_EQ(answer.Status, 400) << c.Rule << " " << answer.Body.dump();
        // Asks for the expected pair among the answer's pairs, so a body that breaks further rules
        // still passes its case.
        EXPECT_TRUE(Has(answer, c.Path, c.Message)) << c.Rule << " " << answer.Body.dump();
    }
    // Checked once after the loop: a single case that wrote something would leave a count above
    // zero for all of them.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO"), "0");

    // An update cannot lift what ties the stored entry: the body's silence is no release.
    ASSERT_EQ(Send("POST", Body(150)).Status, 200);
    // The lock is set directly in the table, on the only entry there is. The bodies sent never
    // mention "protocolo", so the refusal below has to come from the stored row.
    Session->Database()->ExecuteSql("UPDATE CON_LANC_RECEITA SET PROTOCOLO = '2024/03'");
    const TAnswer locked = Send("PUT", Body(150, 1));
    EXPECT_EQ(locked.Status, 400);
    EXPECT_TRUE(Has(locked, "protocolo",
                    "Esta receita não pode ser alterada, pois a competência já foi protocolada."))
        << locked.Body.dump();
}

// Entity 1 is turned into a pension fund for the length of three requests and turned back before
// any result is checked.
TEST_F(ConLancReceitaTest, PensionFundEntityAsksForTheOriginOfTheResource) {
    auto db = Session->Database();
    // The three registers give names to the codes used below. UPDATE OR INSERT lets the test run
    // whether or not the rows are already there.
    db->ExecuteSql(
        "UPDATE OR INSERT INTO TI_TIPO_UNIDADE_ORCAMENTARIA (CODIGO, DESCRICAO,"
        " ABREVIACAO) VALUES (95, 'Regime Próprio', 'RPPS')");
    db->ExecuteSql(
        "UPDATE OR INSERT INTO TI_APLIC_POR_TIPO_RECURSO (CODIGO, DESCRICAO)"
        " VALUES (1, 'Contribuição patronal')");
    db->ExecuteSql(
        "UPDATE OR INSERT INTO TI_APLIC_TIPO_ENTIDADE (TENT_CODIGO, TENT_DESCRICAO)"
        " VALUES (2, 'Prefeitura')");
    // Kept so that the entity can be put back; a NULL is read as the text "null".
    const std::string before = Text("SELECT TIPO_UNIDADEG FROM CON_ENTIDADE WHERE ENT_CODIGO = 1");
    db->ExecuteSql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = 95 WHERE ENT_CODIGO = 1");
    // Sent without the three origin fields, and not checked yet: an assertion here could leave the
    // test with the entity still changed.
    const TAnswer refused = Send("POST", Body(150));
    TJson body = Body(150);
    body["recPrevOrigRecurso"] = 1;
    body["recPrevUg"] = "1001";
    body["recPrevTipoUg"] = 2;
    const TAnswer saved = Send("POST", body);
    // Asks for number 1, which the saved entry has only because the refused one before it took no
    // number. It is read before the entity is put back.
    const TAnswer detail = Get(kRoot + "detalhe/?recNlanc=1");
    // "null" is written back as SQL NULL and any other value as the number it was. This must stay
    // ahead of the ASSERTs below, otherwise a failure would leave the other tests with a pension
    // fund that refuses the standard body.
    db->ExecuteSql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = " +
                   (before == "null" ? std::string("NULL") : before) + " WHERE ENT_CODIGO = 1");

    EXPECT_EQ(refused.Status, 400);
    // Compares the whole list, so the three rules have to come in this order and with no other
    // beside them.
    EXPECT_EQ(Pairs(refused),
              (std::vector<std::pair<std::string, std::string>>{
                  {"recPrevOrigRecurso",
                   "Quando a Entidade for do tipo RPPS. O campo Entidade da "
                   "Origem do Recurso é obrigatório."},
                  {"recPrevUg",
                   "Quando a Entidade for do tipo RPPS.  O campo Tipo do Recurso é obrigatório."},
                  {"recPrevTipoUg",
                   "Quando a Entidade for do tipo RPPS. O campo Tipo da Entidade "
                   "da Origem do Recurso é obrigatório."}}))
        << refused.Body.dump();
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    // The body sent only the codes 1 and 2; the detail looks up their descriptions in the two
    // registers filled above.
    EXPECT_EQ(detail.Body["data"]["recPrevOrigemDescricao"], "Contribuição patronal");
    EXPECT_EQ(detail.Body["data"]["recPrevTipoDescricao"], "Prefeitura");
}

// A delete is refused for a date outside the request's month, for an entry of a lot and for an
// entry not found within the entity. The entries for these cases are inserted directly, since the
// routes would not save them in this state.
TEST_F(ConLancReceitaTest, DeleteChecksItsEntryAndTakesItsBankRows) {
    const TAnswer saved = Send("POST", Body(150));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The delete goes by this ID, not by the entry number, which is 1 here and is shared with the
    // entry of entity 2 below.
    const int id = saved.Body["data"]["id"];
    auto db = Session->Database();
    // Entries of February, of a lot, and of entity 2 (same month and exercise).
    db->ExecuteSql(
        "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, EXE_ANO, ENT_CODIGO,"
        " ID_RECEITA, REC_DATA, REC_VALOR) VALUES (95901, 90, 2024, 1, 9501,"
        " '2024-02-10', 5)");
    // Date, exercise and entity are right; the filled CDLOTE is the only thing that keeps this
    // entry from being deleted.
    db->ExecuteSql(
        "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, EXE_ANO, ENT_CODIGO,"
        " ID_RECEITA, REC_DATA, REC_VALOR, CDLOTE) VALUES (95902, 91, 2024, 1, 9501,"
        " '2024-03-10', 5, 12)");
    db->ExecuteSql(
        "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, EXE_ANO, ENT_CODIGO,"
        " ID_RECEITA, REC_DATA, REC_VALOR) VALUES (95903, 1, 2024, 2, 9504,"
        " '2024-03-10', 5)");
    // Paths lists all the refused fields in order, so a rule that fires without being expected
    // fails the case as well.
    struct TCase {
        int Id;
        std::vector<std::string> Paths;
    };
    // 95901 exists in the exercise and fails on the month alone. 95903 belongs to entity 2 and is
    // answered exactly like 99999, which does not exist: both checks look within the request's
    // entity, and neither finds the entry.
    for (const TCase& c : std::vector<TCase>{{95901, {"rec_mes"}},
                                             {95902, {"CDLOTE"}},
                                             {95903, {"exe_ano", "rec_mes"}},
                                             {99999, {"exe_ano", "rec_mes"}}}) {
        const TAnswer refused = Delete(c.Id);
        EXPECT_EQ(refused.Status, 400) << c.Id << " " << refused.Body.dump();
        std::vector<std::string> paths;
        for (const auto& [path, message] : Pairs(refused)) paths.push_back(path);
        EXPECT_EQ(paths, c.Paths) << c.Id << " " << refused.Body.dump();
    }
    // The refusal is not enough; the row of the other entity must also still be there.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA WHERE ID = 95903"), "1");

    const TAnswer deleted = Delete(id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Lançamento de Receita excluído.");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA WHERE ID = " + std::to_string(id)), "0");
    // The planted entries were given no bank rows, so the only one in the table was that of the
    // deleted entry, and zero means it went along.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS"), "0");
}

// Entry 8 and its annulment serve the counterpart route, entry 7 with its lot the route of the lot
// items. The rows are inserted directly, with ledger links chosen so that each route can be asked
// for a known one.
TEST_F(ConLancReceitaTest, CounterpartAndTaxLotRoutes) {
    auto db = Session->Database();
    // Entry 8, whose ledger link 4411 moved 80.00 into account 4411, and its annulment, whose
    // link 4413 took 20.00 back from account 4413.
    for (const std::string& sql : std::vector<std::string>{
             "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
             " VALUES (4411, 1, 'Arrecadação', '11111190000') MATCHING (COC_CODIGO)",
             "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
             " VALUES (4413, 1, 'Estorno', '11111190000') MATCHING (COC_CODIGO)",
             "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, EXE_ANO, ENT_CODIGO, ID_RECEITA,"
             " REO_CODIGO, REC_DATA, REC_VALOR, LVR_RAZAO_FINANCEIRO) VALUES (95912, 8, 2024, 1,"
             " 9501, 51, '2024-03-10', 80, 4411)",
             "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, LVR_LANC_RAZAO, COC_CODIGO,"
             " CCL_VALOR, CCL_OPERACAO) VALUES (95912, 2024, 1, 4411, 4411, 80, 'CD')",
             "INSERT INTO CON_LANC_RECEITA_ANULACAO (ID, RANU_CODIGO, ENT_CODIGO, EXE_ANO,"
             " REC_NLANC, RANU_VALOR, ID_LANCRECEITA, LVR_RAZAO_FINANCEIRO) VALUES (95913, 1, 1,"
             " 2024, 8, 20, 95912, 4413)",
             "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, LVR_LANC_RAZAO, COC_CODIGO,"
             " CCL_VALOR, CCL_OPERACAO) VALUES (95913, 2024, 1, 4413, 4413, 20, 'DB')"})
        db->ExecuteSql(sql);
    // Entry 7 of lot 12: item 1 with two detail rows (IPTU 2023 and 2024), item 2 without
    // (IPTU 2024 again) and item 3 of a tax code outside the table.
    db->ExecuteSql(
        "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, EXE_ANO, ENT_CODIGO,"
        " ID_RECEITA, REO_CODIGO, REC_DATA, REC_VALOR, CDLOTE) VALUES (95911, 7, 2024,"
        " 1, 9501, 51, '2024-03-10', 175, 12)");
    // The IDs are joined from digits: 95921 to 95923 for the items, 95931 to 95933 for their links
    // to entry 7. Item 1 has the amount 999, which is not the sum of its detail rows (100 + 50),
    // so that a sum taken from the item instead of its details would show at once.
    for (int item : {1, 2, 3}) {
        const std::string i = std::to_string(item);
        db->ExecuteSql(
            "INSERT INTO IPC_ITEM (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, CDITEM,"
            " CIPIMPOSTO, ANOIMPOSTO, VALORPARCELA, CDCONTACORRENTE) VALUES (9592" +
            i + ", 12, 4, 2024, 3, " + i + ", " + (item == 3 ? "42" : "1") + ", 2024, " +
            (item == 1 ? "999" : "25") + ", 55)");
        // An item reaches its revenue entry only through this link, by lot and item number on one
        // side and by entry number, exercise and entity on the other.
        db->ExecuteSql(
            "INSERT INTO IPC_LOTE_ITEM_RECEITA (ID, CDLOTE, CDITEM, REC_NLANC,"
            " EXE_ANO, ENT_CODIGO) VALUES (9593" +
            i + ", 12, " + i + ", 7, 2024, 1)");
    }
    db->ExecuteSql(
        "INSERT INTO IPC_ITEM_DETALHE (ID, CDLOTE, CDITEM, ANO, CIPIMPOSTODETALHE,"
        " ANOIMPOSTODETALHE, VALORPARCELADETALHE) VALUES (95941, 12, 1, 2024, 1, 2023,"
        " 100)");
    db->ExecuteSql(
        "INSERT INTO IPC_ITEM_DETALHE (ID, CDLOTE, CDITEM, ANO, CIPIMPOSTODETALHE,"
        " ANOIMPOSTODETALHE, VALORPARCELADETALHE) VALUES (95942, 12, 1, 2024, 1, 2024,"
        " 50)");

    // The path goes on with the ledger link, the exercise, the entity and a flag: "N" for the
    // entry itself, "S" for its annulment.
    const std::string valida = "/api/v1/torvane/contabil/validareceita/";
    struct TCase {
        std::string Path;
        int Status;
        std::string Expected;  // the rows' "codConta:valorLancamento" or item sums, or the text
    };
    // Joins the rows of the named list with spaces. It gives empty text for an empty list but also
    // for an answer without that list, so the status has to be checked separately where the
    // difference matters.
    const auto rows = [](const TAnswer& AAnswer, const char* AMember) {
        std::string text;
        const auto& data = AAnswer.Body["data"];
        if (data.is_object() && data.contains(AMember))
            for (const auto& row : data[AMember]) text += (text.empty() ? "" : " ") + row.dump();
        return text;
    };
    const TAnswer posting = Get(valida + "4411/2024/1/N");
    ASSERT_EQ(posting.Status, 200) << posting.Body.dump();
    const auto& r = posting.Body["data"]["validaContrapartidaReceitas"];
    ASSERT_EQ(r.size(), 1u) << posting.Body.dump();
    EXPECT_EQ(r[0]["descricao"], "Arrecadação");
    EXPECT_EQ(r[0]["valorLancamento"], 80.0);
    // The link asked for is still 4411, the entry's own. With "S" the route goes from the entry to
    // its annulment and shows the row under link 4413, hence the account "Estorno".
    const TAnswer annulled = Get(valida + "4411/2024/1/S");
    ASSERT_EQ(annulled.Body["data"]["validaContrapartidaReceitas"].size(), 1u);
    EXPECT_EQ(annulled.Body["data"]["validaContrapartidaReceitas"][0]["descricao"], "Estorno");
    // A link that no entry has is not an error: the answer is 200 with no rows.
    const TAnswer nothing = Get(valida + "4412/2024/1/N");
    EXPECT_EQ(nothing.Status, 200);
    EXPECT_EQ(rows(nothing, "validaContrapartidaReceitas"), "");
    // A link that is not a number is refused as a whole, not read as its leading digits 44.
    const TAnswer bad = Get(valida + "44x/2024/1/N");
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao requisitar os dados da validação do financeiro");

    const std::string lote = "/api/v1/torvane/contabil/itemlotereceita/";
    // A tax outside the table sums under no name (the answer writes it empty).
    const TAnswer items = Get(lote + "7?orderBy=anoimposto,imposto");
    ASSERT_EQ(items.Status, 200) << items.Body.dump();
    std::vector<std::string> sums;
    // Each row is cut down to "year:tax:sum", so that one comparison covers the grouping, the sums
    // and the order.
    for (const auto& row : items.Body["data"]["itemLoteReceitas"])
        sums.push_back(row["anoimposto"].dump() + ":" + row.value("imposto", "") + ":" +
                       row["valorparcela"].dump());
    // For 2023 only the detail row of 100 counts. For 2024 IPTU has 50 from the details of item 1
    // and 25 from item 2, which has none and counts with its own amount: 75. Item 3 keeps its 25
    // under an empty name, which sorts before "IPTU" within the year.
    EXPECT_EQ(sums, (std::vector<std::string>{"2023:IPTU:100.0", "2024::25.0", "2024:IPTU:75.0"}))
        << items.Body.dump();
    // Entry 8 belongs to no lot, so there is nothing to list.
    EXPECT_EQ(rows(Get(lote + "8"), "itemLoteReceitas"), "");
    const TAnswer noNumber = Get(lote + "x");
    EXPECT_EQ(noNumber.Status, 400);
    EXPECT_EQ(noNumber.Body["data"], "Falha ao requisitar os itens do lote da receita");

    // The detail of a lot entry carries its items.
    const TAnswer detail = Get(kRoot + "detalhe/?recNlanc=7");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["itensLote"].size(), 3u) << detail.Body.dump();
}

// The prints follow one another on the same entry: with a signatory, without one, by payment
// order, and then the extra-budget kind. Later steps rely on what earlier ones changed in the
// tables.
TEST_F(ConLancReceitaTest, CollectionDocumentIsPrinted) {
    auto db = Session->Database();
    // Signatories left from elsewhere would print too, and the check of the unsigned document
    // needs the one below to be the only one.
    for (const char* table : {"CON_RELAT_ASSIN", "CON_ASSINATURAS_PERIODO"})
        db->ExecuteSql(std::string("DELETE FROM ") + table);
    db->ExecuteSql(
        "UPDATE OR INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) VALUES"
        " (9561, 'Tesoureira Helena', 'Tesoureira')");
    // Ties the signatory to report 42, the same tag that the prints are asked with.
    db->ExecuteSql(
        "INSERT INTO CON_RELAT_ASSIN (ID, COD_RELATORIO, COD_ASSIN, SISTEMA)"
        " VALUES (9562, 42, 9561, 'C')");
    // The term covers the whole of 2024 and so the entry's date, 10/03/2024. The next print
    // shortens it.
    db->ExecuteSql(
        "INSERT INTO CON_ASSINATURAS_PERIODO (ID, CODIGO_ASSINATURA, ENT_CODIGO,"
        " ORG_ORGAO, ORG_UNIDADE, DATA_INICIAL, DATA_FINAL) VALUES (9563, 9561, 1,"
        " '00', '000', '2024-01-01', '2024-12-31')");
    // An amount above a thousand with a single decimal shows both separators and the padded cents:
    // 1234.5 is printed as "1.234,50".
    const TAnswer saved = Send("POST", Body(1234.5));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();

    // The entry has to lie within both ranges, number 1 within 1 to 9 and its date within March.
    const TPrinted printed = Print({{"tagRelatorio", 42},
                                    {"titleRelatorio", "DAM"},
                                    {"entidadeSelecionada", 0},
                                    {"tipoRec", "O"},
                                    {"tipoDam", 0},
                                    {"nlanc1", 1},
                                    {"nlanc2", 9},
                                    {"rec1", 0},
                                    {"rec2", 999},
                                    {"dataInicial", "01/03/2024"},
                                    {"dataFinal", "31/03/2024"}});
    // A protocol without a status reads as -1 and fails here, before the printed text is looked
    // at. The server's console is added to the message, because the protocol alone may not show
    // why a print failed.
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    // The texts come from different tables: entry, revenue item, bank, agency, account and
    // signatory. A join that lost one of them would leave its text out.
    for (const char* shown : {"DAM nº 1", "ISS", "1.234,50", "Banco Cooperativo", "3021-7",
                              "88123-4", "Tesoureira Helena", "10/03/2024"})
        EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;

    // A document whose date no signatory's term covers prints without signature.
    db->ExecuteSql("UPDATE CON_ASSINATURAS_PERIODO SET DATA_FINAL = '2024-02-29'");
    // The term now ends on 29/02/2024, before the entry's date. The document must still print,
    // only without the name. The underscore is there because "unsigned" is a keyword.
    const TPrinted unsigned_ = Print({{"tagRelatorio", 42},
                                      {"tipoRec", "O"},
                                      {"nlanc1", 1},
                                      {"nlanc2", 9},
                                      {"dataInicial", "01/03/2024"},
                                      {"dataFinal", "31/03/2024"}});
    ASSERT_EQ(unsigned_.Protocol.value("status", -1), 2) << unsigned_.Protocol.dump();
    EXPECT_NE(unsigned_.Text.find("DAM nº 1"), std::string::npos) << unsigned_.Text;
    EXPECT_EQ(unsigned_.Text.find("Tesoureira Helena"), std::string::npos) << unsigned_.Text;

    // "tipoDam" 1 reads the documents of a payment order's withholdings (DAM2); a kind other
    // than "O" prints the other template.
    db->ExecuteSql("UPDATE CON_LANC_RECEITA SET OP_NUMERO = 31");
    // No number or date range is sent: the payment order alone selects the document.
    const TPrinted byOrder =
        Print({{"tagRelatorio", 42}, {"tipoRec", "O"}, {"tipoDam", 1}, {"opNumero", 31}});
    ASSERT_EQ(byOrder.Protocol.value("status", -1), 2) << byOrder.Protocol.dump();
    EXPECT_NE(byOrder.Text.find("DAM nº 1"), std::string::npos) << byOrder.Text;
    // The same request for order 32, which no entry carries, shows that the order number really
    // filters.
    const TPrinted otherOrder =
        Print({{"tagRelatorio", 42}, {"tipoRec", "O"}, {"tipoDam", 1}, {"opNumero", 32}});
    EXPECT_EQ(otherOrder.Text.find("DAM nº 1"), std::string::npos) << otherOrder.Text;
    // The extra-budget kind prints the receipts numbered within the range, and by payment order
    // the receipts withheld on it.
    db->ExecuteSql("DELETE FROM CON_LANC_MOV_EXTRA_RECEITA");
    // The receipt is number 7, within the range asked for next, and belongs to payment order 31
    // like the budget entry. Only the kind "E" or "O" then decides which of the two is printed.
    db->ExecuteSql(
        "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ENT_CODIGO, EXE_ANO, TCE_CODIGO, MOV_NLANC,"
        " MOV_DATA, MOV_VALOR, MOV_TIPO, MOV_HISTORICO, OP_NUMERO) VALUES (1, 2024, 501, 7,"
        " '2024-03-12', 77.7, 'C', 'Retenção de caução', 31)");
    // This kind takes its number range from rec1 and rec2; nlanc1 and nlanc2 are not sent.
    const TPrinted extra = Print({{"tagRelatorio", 42},
                                  {"tipoRec", "E"},
                                  {"rec1", 1},
                                  {"rec2", 9},
                                  {"dataInicial", "01/03/2024"},
                                  {"dataFinal", "31/03/2024"}});
    ASSERT_EQ(extra.Protocol.value("status", -1), 2) << extra.Protocol.dump();
    EXPECT_NE(extra.Text.find("DAM nº 7"), std::string::npos) << extra.Text;
    EXPECT_NE(extra.Text.find("77,70"), std::string::npos) << extra.Text;
    EXPECT_EQ(extra.Text.find("DAM nº 1 "), std::string::npos) << extra.Text;
    // Order 31 now has both a budget entry and a receipt; with "E" the receipt, number 7, has to
    // come out.
    const TPrinted extraByOrder =
        Print({{"tagRelatorio", 42}, {"tipoRec", "E"}, {"tipoDam", 1}, {"opNumero", 31}});
    ASSERT_EQ(extraByOrder.Protocol.value("status", -1), 2) << extraByOrder.Protocol.dump();
    EXPECT_NE(extraByOrder.Text.find("DAM nº 7"), std::string::npos) << extraByOrder.Text;
}

}  // namespace revenue_entry_http_tests
