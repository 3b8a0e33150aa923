// The extra-budget movements over HTTP: the save numbers the movement by its payment order and
// writes its bank debits, links, withheld receipts and revenue entries and its queue row (22,
// or 30 with an interfering entity) in one transaction, a failing step leaving nothing; an
// update counts its own debit back into the balance, and movements sent at once never overdraw
// it; the delete takes everything the save wrote along, an interference movement too; the
// annulment writes into stored movements only, numbers its sources within the movement, stores
// null for a null event and queues 29 or 35, annulments sent at once running one after the
// other; from 2022 only the latest annulment is cleared; the reference search offers what is
// left of a receipt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/ClientData.hpp"
#include "support/BookQueueKeys.hpp"

namespace movement_http_tests {

using TJson = nlohmann::ordered_json;

// Route prefix the request helpers put before their path argument. The arguments bring their own
// slash and query string, as in "/detalhe/?id=" or "/anulacao", and an empty one addresses the
// root itself.
const std::string kRoot = "/api/v1/torvane/contabil/movimentoextra";

// Reference rows (creditor, accounts, account types, organ, revenue, opening balance) are inserted
// once for the suite, while the document tables are emptied before each test. Tests can therefore
// compare absolute counts and expect numbering to start at 1, but a test that changed a reference
// row would change it for the tests after it too.
class ConLancMovimentoExtraTest : public testing_support::TSessionSuite {
protected:
    // Hides the base class's static function of the same name, so the base has to be called
    // explicitly, and first: the inserts below go through the Session it prepares.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion in the base only returns from the base function. Without this check
        // the inserts would still run on a session that may not have been set up.
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // Body names this creditor in codCredor; a body with 0 there is refused.
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA)"
                       " VALUES (980, 'Instituto de Previdência', 'J')");
        // The account that can pay: it alone gets a funding source row with an opening balance
        // further down.
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (85, 1, 'Movimento', '11111190000')");
        // Gets no funding source row, so even a debit of 100.00 is refused for lack of balance.
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (86, 1, 'Sem saldo', '11111190000')");
        // The default type of Body. With TCE_CONTA 1, a movement of it is saved without links to
        // receipts.
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_CONTA)"
                       " VALUES (81, 'ISS retido', 1)");
        // With TCE_CONTA 0, a movement of this type must carry at least one link, or the save
        // answers that the reference is missing. Receipt 50 is of this type.
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_CONTA)"
                       " VALUES (82, 'INSS retido', 0)");
        // Organ 02, unit 001 is shared by Body and receipt 50; the reference search filters on
        // this pair.
        db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                       " ORG_UNIDADE, ORG_DESCRICAO) VALUES (981, 981, 2024, 1, '02', '001',"
                       " 'Obras')");
        // The revenue has two keys, reduced code 87 and ID 9870, and a revenue entry in a body
        // gives both (reoCodigo and idReceita).
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_DESCRICAO)"
            " VALUES (9870, 87, 1, 2024, 'ISS')");
        // The opening balance of 1000.00 belongs to this combination of source columns, and Bank
        // sends the same values. The amounts in the balance tests are built on it: 800 leaves 200,
        // and three debits of 333.33 leave 0.01.
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO,"
                       " COC_CODIGO, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
                       " DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, SALDO_INICIAL) VALUES"
                       " (9860, 2024, 1, 85, 1, '500', 0, 1, 500, '0000000', 1000)");
    }
    // Empties the tables that saves, annulments and deletes write to, then puts back the two rows
    // the tests start from. A new document table has to be added to this list, or its rows would
    // leak from one test into the next.
    void SetUp() override {
        for (const char* table :
             {"CON_LANC_MOVIMENTO_EXTRA", "CON_OP", "CON_CC_LANCAMENTOS", "CON_LANC_MOV_EXTRA_VINC",
              "CON_LANC_MOVIMENTO_EXT_ANU_FONT", "CON_LANC_RECEITA", "CON_LANC_MOV_EXTRA_RECEITA",
              "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        // The table was emptied just above, so there is exactly one such row. Its month 3 matches
        // the date in Body and the default month of Context.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
        // Receipt 50 of 300.00 of account type 82, which movements pay.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
            " MOV_NLANC, MOV_MES, MOV_DIA, MOV_DATA, MOV_HISTORICO, MOV_VALOR, MOV_TIPO, ORGAO,"
            " UNIDADE, ID_ORGAO, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE)"
            " VALUES (9901, 1, 2024, 82, 50, 3, 1, '2024-03-01', 'INSS de fevereiro', 300, 'N',"
            " '02', '001', 981, 1, '500', 0)");
    }

    // One bank row of a movement. The source fields repeat those of the seeded balance row, so
    // account 85 finds its 1000.00 and account 86 finds nothing. fonteRecursos goes as a number
    // here and as a string in Body; the routes take both.
    static TJson Bank(double AValue, int ACoc = 85) {
        return TJson{{"cocCodigo", ACoc},        {"cclValor", AValue}, {"fonteIduso", 1},
                     {"fonteRecursos", 500},     {"desdobramentoFonte", 0},
                     {"drgrpCodigo", 1},         {"drespCodigo", 500},
                     {"destrecCodigo", "0000000"}, {"docCodigo", 1}};
    }
    // A movement of AValue of account type ATce on 15/03/2024 paid from account 85.
    static TJson Body(double AValue, int ATce = 81) {
        // The zeros leave work to the save: movNlanc 0 gets its number there, and the single order
        // with id 0 is what that number comes from, so a body with an empty conOp fails. The one
        // bank row carries the full value; a test that changes movValor later must change cclValor
        // as well to keep the two equal.
        return TJson{{"movNlanc", 0},
                     {"movData", "15/03/2024"},
                     {"movMes", 3},
                     {"movDia", 15},
                     {"movValor", AValue},
                     {"movHistorico", "Repasse das retenções"},
                     {"tceCodigo", ATce},
                     {"orgCodigo", 981},
                     {"idOrgao", 981},
                     {"orgao", "02"},
                     {"unidade", "001"},
                     {"codCredor", 980},
                     {"fonteIduso", 1},
                     {"fonteRecursos", "500"},
                     {"desdobramentoFonte", 0},
                     {"conOp", TJson::array({{{"id", 0}}})},
                     {"conCcLancamentos", TJson::array({Bank(AValue)})}};
    }
    // Names receipt 50 by both its number and its row ID 9901, together with its year and entity.
    // The amount is how much of the receipt's 300.00 the movement uses up, so a link of 200 leaves
    // 100 on offer.
    static TJson LinkTo50(double AValue) {
        return TJson{{"cocCodigo", 85},    {"movNlancRec", 50},      {"exeAnoRec", 2024},
                     {"entCodigoRec", 1},  {"idMovnlancrec", 9901}, {"movValor", AValue},
                     {"tceCodigo", 82}};
    }
    // The exercise and month the user works in travel as headers. A movement dated outside the
    // competencia month is refused, which is why the month can be changed here.
    static httplib::Headers Context(int AMonth = 3) {
        return {{"exercicio", "2024"}, {"competencia", std::to_string(AMonth)}};
    }
    // The month is the last parameter because only the rule test changes it; the annulment tests
    // pass just a path and stay in March.
    static TAnswer Post(const TJson& ABody, const std::string& APath = "", int AMonth = 3) {
        return Answer(Session->Client().Post(kRoot + APath, Context(AMonth), ABody.dump(),
                                             "application/json"));
    }
    // The update goes to the root with a slash. The movement to change is named in the body by
    // movNlanc, not in the path.
    static TAnswer Put(const TJson& ABody, const std::string& APath = "/") {
        return Answer(
            Session->Client().Put(kRoot + APath, Context(), ABody.dump(), "application/json"));
    }
    // APath may include the query string.
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath, Context()));
    }
    // The id is part of the path: "/" + id deletes a movement, "/anulacao/" + id clears its
    // annulment.
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kRoot + APath, Context()));
    }
    // Reads one value as text. No row and a NULL column both come back as "null", so queries that
    // must tell them apart wrap the column in COALESCE. Since only the first column is read,
    // queries join several columns with '|' or several rows with LIST.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The entries of a refused save as "path|message".
    static std::vector<std::string> Entries(const TAnswer& AAnswer) {
        // Only a validation refusal carries an array in data. Where data is a plain message the
        // result is empty, so an exact comparison of entries fails instead of passing by accident.
        // A missing path or message becomes an empty string.
        std::vector<std::string> entries;
        if (AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                entries.push_back(entry.value("path", "") + "|" + entry.value("message", ""));
        return entries;
    }
    // Amounts are compared as whole cents. 333.33 has no exact binary form and sums of it drift,
    // while llround gives 33333 each time.
    static long long Cents(double AAmount) { return std::llround(AAmount * 100); }
    // Looks for the whole "path|message" text and ignores other entries. A test that must rule out
    // further messages checks the number of entries as well.
    static bool Has(const std::vector<std::string>& AEntries, const std::string& AText) {
        for (const auto& e : AEntries)
            if (e == AText)
                return true;
        return false;
    }
    // Row counts in a fixed order: movements, orders, bank rows, links, revenue entries, extra
    // receipts, queue rows. After SetUp it reads "0|0|0|0|0|1|0", the 1 being receipt 50.
    // RDB$DATABASE is Firebird's one-row table, used to select plain expressions.
    static std::string Stored() {
        return Text("SELECT (SELECT COUNT(*) FROM CON_LANC_MOVIMENTO_EXTRA) || '|' ||"
                    " (SELECT COUNT(*) FROM CON_OP) || '|' || (SELECT COUNT(*) FROM"
                    " CON_CC_LANCAMENTOS) || '|' || (SELECT COUNT(*) FROM"
                    " CON_LANC_MOV_EXTRA_VINC) || '|' || (SELECT COUNT(*) FROM CON_LANC_RECEITA)"
                    " || '|' || (SELECT COUNT(*) FROM CON_LANC_MOV_EXTRA_RECEITA) || '|' ||"
                    " (SELECT COUNT(*) FROM CON_NCLISTA_GERACAO) FROM RDB$DATABASE");
    }
    // An annulment of movement AMovement of AValue on ADate.
    static TJson Annulment(const TJson& AMovement, double AValue,
                           const std::string& ADate = "20/03/2024") {
        // Starts from a copy of the movement, normally the answer of its save, so the ids of the
        // movement and its links come along. Sources (fonteAnulacao) and annulled amounts per link
        // are left for the test to add.
        TJson body = AMovement;
        body["dataAnulacao"] = ADate;
        body["anuMotivo"] = "Pago a maior";
        body["pagValorAnulado"] = AValue;
        return body;
    }
};

// One movement with every kind of child is followed through its whole life: saved, checked row by
// row, read back by the detail, seen by the reference search, and deleted. The later checks depend
// on the numbers assigned at the start, 8 for both order and movement.
TEST_F(ConLancMovimentoExtraTest, SavesNumberRowsAndQueueAndDeletesThemAll) {
    // Another order of the exercise takes 7: the movement's order is 8.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO) VALUES (9990, 7, 2024,"
        " 1, 0)");
    // Type 82 makes the link to receipt 50 compulsory, so this save goes through the reference
    // rule as well.
    TJson body = Body(200, 82);
    body["cdeventocontabil"] = nullptr;
    body["conLancMovExtraVincs"] = TJson::array({LinkTo50(200)});
    // A withheld receipt is always new, whatever id and number the body gives it.
    body["conLancMovExtraReceitas"] = TJson::array(
        {{{"id", 9901}, {"movNlanc", 50}, {"tceCodigo", 81}, {"movValor", 20}, {"idOrgao", 981},
          {"orgCodigo", 981},
          {"receitaFinanceiro",
           TJson::array({{{"cocCodigo", 85}, {"cclOperacao", "CD"}, {"cclValor", 20}}})}}});
    // The revenue entry brings its own bank credit of 10, just as the receipt above brings one of
    // 20. Both are separate from the movement's debit of 200.
    body["conLancReceitas"] = TJson::array(
        {{{"reoCodigo", 87}, {"idReceita", 9870}, {"recValor", 10},
          {"receitaFinanceiro",
           TJson::array({{{"cocCodigo", 85}, {"cclOperacao", "CD"}, {"cclValor", 10}}})}}});
    const TAnswer saved = Post(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& m = saved.Body["data"];
    // The highest order number is 7, so the next is 8, and the movement takes the same number. The
    // seeded order has OP_TIPO 0 and the new one 1: numbering runs across both types.
    EXPECT_EQ(m["movNlanc"], 8) << m.dump();
    EXPECT_EQ(m["conOp"][0]["opNumero"], 8);
    EXPECT_EQ(m["idOp"], m["conOp"][0]["id"]);
    // The answer adds this object to the movement. Most tests that send the answer back as a body
    // erase it first.
    EXPECT_TRUE(m["processoContabilizacao"].is_object()) << m.dump();
    // dump() of a number is its bare digits, so the id can be put straight into SQL and paths.
    const std::string id = m["id"].dump();
    // A null event is stored as null, not as the no-value number.
    EXPECT_EQ(Text("SELECT COALESCE(CDEVENTOCONTABIL || '', 'nulo') FROM CON_LANC_MOVIMENTO_EXTRA"),
              "nulo");
    EXPECT_EQ(Text("SELECT OP_TIPO || '|' || OP_NUMERO FROM CON_OP WHERE ID = " +
                   m["idOp"].dump()),
              "1|8");
    // The debit, reconciled on the movement's date, tied to its journal entry and posting.
    EXPECT_EQ(Text("SELECT C.CCL_VALOR || '|' || C.CCL_HISTORICO || '|' || C.CCL_TICAGEM_DATA ||"
                   " '|' || IIF(C.ID_LVRDIARIO = M.ID_LVRDIARIO AND C.LVR_LANC_RAZAO ="
                   " M.LVR_RAZAO_FINANCEIRO, 'ligado', 'solto') FROM CON_CC_LANCAMENTOS C,"
                   " CON_LANC_MOVIMENTO_EXTRA M WHERE C.CCL_OPERACAO = 'DB' AND M.ID = " + id),
              "200.00|Pag. Extra - INSS retido - Lanc. nº 8 - OP nº 8|2024-03-15|ligado");
    // First link of movement 8 to receipt 50, without a note (NULL shown as 0), tied to the
    // movement by its row id as well as by its number.
    EXPECT_EQ(Text("SELECT SEQUENCIA || '|' || MOV_NLANC_EXT || '|' || MOV_NLANC_REC || '|' ||"
                   " COALESCE(ID_NOTA, 0) || '|' || ID_MOVNLANCEXT FROM CON_LANC_MOV_EXTRA_VINC"),
              "1|8|50|0|" + id);
    // The withholdings of the movement: a receipt and a revenue entry of its number, each with
    // its bank credit.
    EXPECT_EQ(Text("SELECT MOV_TIPO || '|' || OP_NUMERO || '|' || EMP_N_EMPENHO || '|' ||"
                   " LIQ_NUMERO || '|' || MOV_DATA FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID <> 9901"),
              "C|8|8|8|2024-03-15");
    // The entry takes type C and order number 8 from the movement; the body gave neither.
    EXPECT_EQ(Text("SELECT REC_TIPO || '|' || OP_NUMERO FROM CON_LANC_RECEITA"), "C|8");
    // The body offered id 9901 and number 50 for the withheld receipt. Had the save trusted them,
    // receipt 50 would now be of type C with value 20.
    EXPECT_EQ(Text("SELECT MOV_TIPO || '|' || MOV_VALOR || '|' || MOV_NLANC FROM"
                   " CON_LANC_MOV_EXTRA_RECEITA WHERE ID = 9901"),
              "N|300.00|50");
    // One credit of 20 for the receipt and one of 10 for the revenue entry.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS WHERE CCL_OPERACAO = 'CD'"), "2");
    // kDocument is the SQL expression that yields the document key of a queue row. LIST joins all
    // rows, so a second queue row would show up in the text.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || ':' || " + std::string(book_queue_keys::kDocument) +
                   ") FROM CON_NCLISTA_GERACAO"),
              "22:mov_nlanc=8 tipo=DB");

    // The detail reads every child back; the referenced receipt shows what the movement used.
    const TAnswer detail = Get("/detalhe/?id=" + id);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["conOp"].size(), 1u);
    // Three bank rows are stored by now, but the two credits belong to the receipt and the revenue
    // entry. The movement's own list holds the debit alone.
    EXPECT_EQ(d["conCcLancamentos"].size(), 1u) << d.dump();
    EXPECT_EQ(d["conLancMovExtraVincs"].size(), 1u);
    EXPECT_EQ(d["conLancMovExtraReceitas"].size(), 1u);
    EXPECT_EQ(d["conLancReceitas"].size(), 1u);
    ASSERT_EQ(d["conReferencias"].size(), 1u) << d.dump();
    EXPECT_EQ(d["conReferencias"][0]["movNlanc"], 50);
    // The amount of the link, 200 of the receipt's 300.
    EXPECT_EQ(d["conReferencias"][0]["valorUtilizado"], 200.0);
    // What is left of receipt 50 for the next movement.
    const TAnswer offered = Get("/referencia?tceCodigo=82&movData=31/03/2024");
    ASSERT_EQ(offered.Status, 200) << offered.Body.dump();
    // Only receipt 50 is offered. The receipt withheld by this movement is of type 81 and the
    // search asks for 82.
    ASSERT_EQ(offered.Body["data"]["selMovExtraReferenciaArray"].size(), 1u) << offered.Body.dump();
    // 300.00 less the 200.00 linked above.
    EXPECT_EQ(offered.Body["data"]["selMovExtraReferenciaArray"][0]["valorDisponivel"], 100.0);
    EXPECT_EQ(offered.Body["data"]["selMovExtraReferenciaArray"][0]["idNotas"], "50");

    // The delete takes the order, the bank rows, the links and the withholdings along.
    const TAnswer deleted = Delete("/" + id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Movimento Extra excluído.");
    // What stays is the order seeded with number 7, receipt 50, and one queue row: the delete does
    // not empty the queue.
    EXPECT_EQ(Stored(), "0|1|0|0|0|1|1");
    EXPECT_EQ(Text("SELECT OP_NUMERO FROM CON_OP"), "7");
    const TAnswer again = Delete("/" + id);
    // Deleting what is gone is answered with 200 and status false, unlike a refused delete, which
    // is a 400 with entries.
    EXPECT_EQ(again.Status, 200);
    EXPECT_EQ(again.Body["status"], false);
    EXPECT_EQ(again.Body["error"], "Movimento Extra não localizado.") << again.Body.dump();
}

TEST_F(ConLancMovimentoExtraTest, AFailingStepLeavesNothingStored) {
    // The withheld receipt's funding source is no number: its save fails after the order, the
    // movement, the debit and the link were written.
    TJson body = Body(200, 82);
    body["conLancMovExtraVincs"] = TJson::array({LinkTo50(200)});
    // The order of writing matters here: the receipt comes late in the save, so there are earlier
    // rows for the rollback to remove. An error in the first step would prove nothing.
    body["conLancMovExtraReceitas"] =
        TJson::array({{{"tceCodigo", 81}, {"movValor", 20}, {"fonteRecursos", "x1"}}});
    const TAnswer refused = Post(body);
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body["data"], "Não foi possível salvar o movimento extra");
    // The same counts as after SetUp: receipt 50 and nothing else.
    EXPECT_EQ(Stored(), "0|0|0|0|0|1|0");
    // A body without an order cannot be numbered.
    TJson noOrder = Body(200);
    noOrder["conOp"] = TJson::array();
    const TAnswer unnumbered = Post(noOrder);
    EXPECT_EQ(unnumbered.Status, 400) << unnumbered.Body.dump();
    EXPECT_EQ(unnumbered.Body["data"], "Não foi possível salvar o movimento extra");
    // Shows that the movement is not stored without a number either.
    EXPECT_EQ(Stored(), "0|0|0|0|0|1|0");
}

// The queue row is part of the same transaction as the document. A first movement is saved while
// the queue still works, because the annulment needs a stored one to write into.
TEST_F(ConLancMovimentoExtraTest, AQueueFailureLeavesNeitherMovementNorAnnulment) {
    const TAnswer saved = Post(Body(100));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    TJson movement = saved.Body["data"];
    movement.erase("processoContabilizacao");
    // From here on the book queue refuses every row.
    struct TQueueBroken {
        // The division by zero raises an error in the database on each insert or update of the
        // queue table, so the failure comes from the queue step and not from the request body.
        TQueueBroken() {
            Session->Database()->ExecuteSql(
                "CREATE TRIGGER TST_FILA_QUEBRADA FOR CON_NCLISTA_GERACAO ACTIVE BEFORE INSERT"
                " OR UPDATE POSITION 99 AS BEGIN NEW.EXE_ANO = 1 / 0; END");
        }
        // The trigger is part of the schema and would outlive SetUp's deletes. Dropping it in a
        // destructor also covers an early return from a failed ASSERT; left behind, it would break
        // the saves of the following tests.
        ~TQueueBroken() { Session->Database()->ExecuteSql("DROP TRIGGER TST_FILA_QUEBRADA"); }
    } broken;
    // Taken after the first save, so it reads "1|1|1|0|0|1|1" and not the empty state.
    const std::string before = Stored();
    // 50.00 fits the 900.00 left in the account, so the balance rule is not what refuses it.
    const TAnswer refused = Post(Body(50));
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body["data"], "Não foi possível salvar o movimento extra");
    const TAnswer annulment = Post(Annulment(movement, 10), "/anulacao");
    EXPECT_EQ(annulment.Status, 400) << annulment.Body.dump();
    EXPECT_EQ(annulment.Body["data"], "Não foi possível salvar a anulação do pagamento.");
    EXPECT_EQ(Stored(), before);
    // An annulment writes into the existing movement row, which the counts in Stored cannot show.
    // The date column has to be looked at itself.
    EXPECT_EQ(Text("SELECT COALESCE(DATA_ANULACAO || '', 'nula') FROM CON_LANC_MOVIMENTO_EXTRA"),
              "nula");
}

TEST_F(ConLancMovimentoExtraTest, AnUpdateCountsItsOwnDebitBackAndKeepsItsNumber) {
    const TAnswer saved = Post(Body(800));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The answer of the save serves as the body of the update, with the number and the row ids the
    // save assigned.
    TJson update = saved.Body["data"];
    update.erase("processoContabilizacao");
    // 200.00 are left in the account; the movement's own 800.00 come back to it.
    update["conCcLancamentos"][0]["cclValor"] = 1000;
    // Both the debit and the movement's value go to 1000, so the stored row and its bank row stay
    // in step.
    update["movValor"] = 1000;
    update["movHistorico"] = "Repasse corrigido";
    // The order is sent as if it were new. The movement must still end up with one order, under
    // its old number.
    update["conOp"][0]["id"] = 0;
    const TAnswer updated = Put(update);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    // The number identifies the document and does not change with its contents.
    EXPECT_EQ(updated.Body["data"]["movNlanc"], saved.Body["data"]["movNlanc"]);
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || MAX(MOV_VALOR) || '|' || MAX(MOV_HISTORICO) FROM"
                   " CON_LANC_MOVIMENTO_EXTRA"),
              "1|1000.00|Repasse corrigido");
    // One order numbered 1: the id of 0 did not lead to a second order numbered 2.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || MAX(OP_NUMERO) FROM CON_OP"), "1|1");
    // LIST would show "800.00,1000.00" if the old debit had been left next to the new one.
    EXPECT_EQ(Text("SELECT LIST(CCL_VALOR) FROM CON_CC_LANCAMENTOS"), "1000.00");
    // One cent above what the account ever held is refused.
    update["conCcLancamentos"][0]["cclValor"] = 1000.01;
    // The stored debit is now 1000.00, so the account offers 1000 - 1000 + 1000 = 1000.00 and the
    // request is 0.01 over it.
    const TAnswer poor = Put(update);
    EXPECT_EQ(poor.Status, 400) << poor.Body.dump();
    // The "1500.0" in the message is the source joined together: iduso 1, resource 500, then the
    // subdivision 0 after the dot.
    EXPECT_TRUE(Has(Entries(poor), "cocCodigo|A conta corrente código 85 no desdobramento 1500.0"
                                   " selecionado não possui saldo suficiente, para operação."))
        << poor.Body.dump();
    // An update of a number that is not stored is no insert.
    update["movNlanc"] = 4321;
    // The body still holds the debit of 1000.01. The check below asks for the not-found entry and
    // does not exclude others.
    const TAnswer unknown = Put(update);
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_TRUE(Has(Entries(unknown), "movNlanc|Movimento Extra não localizado."))
        << unknown.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_MOVIMENTO_EXTRA"), "1");
}

// Movements that race for one bank account's balance run one after the other: those the
// balance covers pass, the others get the balance message, and the debits stored are those of
// the movements answered.
TEST_F(ConLancMovimentoExtraTest, ParallelMovementsNeverDebitAnAccountBeyondItsBalance) {
    // Account 85, source 1.500, holds 1,000.00: three of five 333.33 fit.
    const auto answers = AllAtOnce(5, [](int) { return Post(Body(333.33)); });
    // Three debits come to 999.99; a fourth would need 1333.32. The message is the one the two
    // refused requests have to carry, so a failure for another reason does not count as a proper
    // refusal.
    EXPECT_EQ(Passed(answers, "A conta corrente código 85 no desdobramento 1500.0 selecionado"
                              " não possui saldo suficiente, para operação."),
              3);
    // The total is built from the answers alone, then compared with what the database and the
    // balance route say. A movement answered but not stored, or stored but refused, would make the
    // sums differ.
    long long answered = 0;
    std::vector<int> numbers;
    for (const TAnswer& answer : answers)
        if (answer.Status == 200) {
            answered += Cents(answer.Body["data"]["movValor"].get<double>());
            numbers.push_back(answer.Body["data"].value("movNlanc", 0));
        }
    // 3 x 33333 cents.
    EXPECT_EQ(answered, 99999);
    // adjacent_find only sees equal neighbours, hence the sort. A duplicate would mean that two
    // saves read the same highest order number.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
    EXPECT_EQ(Cents(std::stod(Text("SELECT SUM(MOV_VALOR) || '' FROM CON_LANC_MOVIMENTO_EXTRA"))),
              answered);
    EXPECT_EQ(Cents(std::stod(Text("SELECT SUM(CCL_VALOR) || '' FROM CON_CC_LANCAMENTOS"
                                   " WHERE CCL_OPERACAO = 'DB' AND COC_CODIGO = 85"))),
              answered);
    // Asks with the same source key that Bank debits; another key would read another balance.
    const TAnswer balance = Answer(Session->Client().Get(
        "/api/v1/torvane/contabil/contacorrente/fonte/saldofinal?iduso=1&fonte=500"
        "&desdobramento=0&cocCodigo=85&drgrpCodigo=1&drespCodigo=500&destrecCodigo=0000000",
        Context()));
    ASSERT_EQ(balance.Status, 200) << balance.Body.dump();
    // 100000 - 99999 leaves 1 cent. The default of -1.0 makes a missing saldoFinal fail the
    // comparison.
    EXPECT_EQ(Cents(balance.Body["data"].value("saldoFinal", -1.0)), 100000 - answered)
        << balance.Body.dump();
}

// The ids of bank rows in a body are only believed when the row belongs to the movement. Otherwise
// an update could overwrite or remove another document's entry.
TEST_F(ConLancMovimentoExtraTest, AnUpdateKeepsItsOwnDebitsOnlyAndDropsTheOmittedOnes) {
    // Another document's bank row, in another account.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC,"
        " CCL_VALOR, CCL_OPERACAO, CCL_HISTORICO, LVR_LANC_RAZAO) VALUES (97001, 2024, 1, 86,"
        " 1, 55, 'CD', 'Outro documento', 97001)");
    const TAnswer saved = Post(Body(300));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    TJson update = saved.Body["data"];
    update.erase("processoContabilizacao");
    // The body names the stranger's ID: the movement gets a row of its own, the stranger stays,
    // and the stored debit the body left out goes.
    update["conCcLancamentos"][0]["id"] = 97001;
    const TAnswer updated = Put(update);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    // Account, value and text are all unchanged; an update by ID alone would have put 85, 300.00
    // and the movement's text here.
    EXPECT_EQ(Text("SELECT COC_CODIGO || '|' || CCL_VALOR || '|' || CCL_HISTORICO FROM"
                   " CON_CC_LANCAMENTOS WHERE ID = 97001"),
              "86|55.00|Outro documento");
    // One row besides the stranger: the original debit is gone and its replacement took its place.
    // With the original kept, the count would be 2 and the account debited twice.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || MAX(CCL_VALOR) FROM CON_CC_LANCAMENTOS"
                   " WHERE ID <> 97001"),
              "1|300.00");
    // Sent back by its own ID, the debit is kept, not made again.
    const std::string own = Text("SELECT ID FROM CON_CC_LANCAMENTOS WHERE ID <> 97001");
    // This is the id of the replacement row, read from the table because the earlier body still
    // names 97001.
    update["conCcLancamentos"][0]["id"] = std::stoi(own);
    ASSERT_EQ(Put(update).Status, 200);
    // The same id, and only one, shows that the row was updated in place and not deleted and
    // inserted again.
    EXPECT_EQ(Text("SELECT LIST(ID) FROM CON_CC_LANCAMENTOS WHERE ID <> 97001"), own);
}

// Each case is a request that breaks certain rules and the full set of entries it must get back.
// All broken rules are reported together, not just the first one.
TEST_F(ConLancMovimentoExtraTest, EveryRefusedRuleIsAnsweredWithItsPath) {
    // Month goes out as the competencia header. Expected must be complete, since its size is
    // compared with the number of entries; their order does not matter.
    struct TCase {
        const char* Name;
        TJson Body;
        int Month;
        std::vector<std::string> Expected;
    };
    // Blanks each required field at once. The history is a single space, which counts as blank
    // just as an empty string does.
    TJson blank = Body(100);
    blank["movData"] = "";
    blank["tceCodigo"] = 0;
    blank["orgCodigo"] = 0;
    blank["movHistorico"] = " ";
    blank["codCredor"] = 0;
    blank["fonteRecursos"] = "";
    blank["conCcLancamentos"] = TJson::array();
    // The type demands a reference and the body has no links.
    TJson noReference = Body(100, 82);
    TJson poor = Body(100);
    // Replaces the debit with one on the account that has no balance row.
    poor["conCcLancamentos"] = TJson::array({Bank(100, 86)});
    // The empty date in the first case gives two movData entries: the field is blank, and the
    // month rule also runs with no month name to show, hence "no mês de .". The second case is a
    // valid March body sent while April is selected.
    const std::vector<TCase> cases = {
        {"em branco",
         blank,
         3,
         {"movData|O Campo Data não pode ficar em branco.",
          "tceCodigo|O Campo Código da Conta não pode ficar em branco.",
          "orgCodigo|O Campo Unidade não pode ficar em branco.",
          "movHistorico|O Campo Histórico não pode ficar em branco.",
          "movData|Você está tentando lançar um Movimento Extra com a data no mês de . Não é "
          "permitido o lançamento fora do mês selecionado no momento",
          "codCredor|O Campo Credor não pode ficar em branco.",
          "fonteRecursos|O Campo Fonte não pode ficar em branco.",
          "cocCodigo|As informações da Guia Dados Financeiros deve ser informado."}},
        {"mês",
         Body(100),
         4,
         {"movData|Você está tentando lançar um Movimento Extra com a data no mês de Março. Não "
          "é permitido o lançamento fora do mês selecionado no momento"}},
        {"sem referência",
         noReference,
         3,
         {"cocCodigo|As informações da Guia Referência deve ser informado."}},
        {"saldo",
         poor,
         3,
         {"cocCodigo|A conta corrente código 86 no desdobramento 1500.0 selecionado não possui "
          "saldo suficiente, para operação."}}};
    for (const TCase& c : cases) {
        // Puts the case name into each failure message of the loop.
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Post(c.Body, "", c.Month);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        const auto entries = Entries(answer);
        // Equal size plus every expected text found means there is no unexpected entry.
        EXPECT_EQ(entries.size(), c.Expected.size()) << answer.Body.dump();
        for (const std::string& expected : c.Expected)
            EXPECT_TRUE(Has(entries, expected)) << expected << "\n" << answer.Body.dump();
    }
    // Checked once after the loop, it covers all four refusals: none of them left a row.
    EXPECT_EQ(Stored(), "0|0|0|0|0|1|0");
    // A type whose account is not 0 needs no reference.
    EXPECT_EQ(Post(Body(100)).Status, 200);
}

TEST_F(ConLancMovimentoExtraTest, InterferenceMovementsPostTheirOwnCodeAndAreDeletedWhole) {
    TJson body = Body(100);
    // The only field that makes this an interference. It changes the queue code and the list the
    // movement appears in.
    body["entInterferencial"] = 5;
    // This receipt has no receitaFinanceiro, so it adds no bank credit and the bank table holds
    // just the debits of the two movements.
    body["conLancMovExtraReceitas"] = TJson::array(
        {{{"tceCodigo", 81}, {"movValor", 20}, {"idOrgao", 981}, {"orgCodigo", 981}}});
    const TAnswer saved = Post(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TAnswer plain = Post(Body(50));
    ASSERT_EQ(plain.Status, 200) << plain.Body.dump();
    // Both kinds draw from one number sequence: the interference is 1 and the ordinary movement 2.
    // The inner ORDER BY gives LIST its rows in a fixed order, so the text can be compared.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || ':' || " + std::string(book_queue_keys::kDocument) +
                   ", ';') FROM (SELECT * FROM"
                   " CON_NCLISTA_GERACAO ORDER BY ID_TABELA)"),
              "22:mov_nlanc=2 tipo=DB;30:mov_nlanc=1 tipo=DB");
    // Each list shows its own kind only.
    const TAnswer interference = Get("/interferencia");
    ASSERT_EQ(interference.Status, 200) << interference.Body.dump();
    ASSERT_EQ(interference.Body["data"]["conLancMovimentoExtraArray"].size(), 1u);
    EXPECT_EQ(interference.Body["data"]["conLancMovimentoExtraArray"][0]["movNlanc"], 1);
    const TAnswer ordinary = Get("/");
    ASSERT_EQ(ordinary.Body["data"]["conLancMovimentoExtraArray"].size(), 1u);
    EXPECT_EQ(ordinary.Body["data"]["conLancMovimentoExtraArray"][0]["movNlanc"], 2);
    // The delete reads the movement by its id, whatever its kind, and cleans it up.
    const TAnswer deleted = Delete("/" + saved.Body["data"]["id"].dump());
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    // Only the order of the ordinary movement is left.
    EXPECT_EQ(Text("SELECT LIST(OP_NUMERO) FROM CON_OP"), "2");
    // Type C marks receipts withheld by a movement; receipt 50 is of type N and is not counted.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_MOV_EXTRA_RECEITA WHERE MOV_TIPO = 'C'"), "0");
    // The debit of 100.00 went with its movement and the one of 50.00 stayed.
    EXPECT_EQ(Text("SELECT LIST(CCL_VALOR) FROM CON_CC_LANCAMENTOS"), "50.00");
}

TEST_F(ConLancMovimentoExtraTest, TheDeleteChecksAnnulmentsAndPaidWithholdings) {
    // The movement is of type 81 but withholds a receipt of type 82, so that another movement can
    // refer to that receipt.
    TJson first = Body(100);
    first["conLancMovExtraReceitas"] = TJson::array(
        {{{"tceCodigo", 82}, {"movValor", 30}, {"idOrgao", 981}, {"orgCodigo", 981}}});
    const TAnswer a = Post(first);
    ASSERT_EQ(a.Status, 200) << a.Body.dump();
    // The save assigns the receipt's number and id, and the link below needs both.
    const int receipt = a.Body["data"]["conLancMovExtraReceitas"][0]["movNlanc"];
    const int receiptId = a.Body["data"]["conLancMovExtraReceitas"][0]["id"];
    // A second movement pays the first one's withheld receipt.
    TJson second = Body(30, 82);
    // The same shape as LinkTo50, pointing at the receipt just withheld and using all of its
    // 30.00.
    second["conLancMovExtraVincs"] = TJson::array(
        {{{"cocCodigo", 85}, {"movNlancRec", receipt}, {"exeAnoRec", 2024}, {"entCodigoRec", 1},
          {"idMovnlancrec", receiptId}, {"movValor", 30}, {"tceCodigo", 82}}});
    const TAnswer b = Post(second);
    ASSERT_EQ(b.Status, 200) << b.Body.dump();
    const TAnswer refused = Delete("/" + a.Body["data"]["id"].dump());
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    // Comparing the whole vector also proves that this is the only reason given. The message names
    // the receipt and the movement that paid it, number 2.
    EXPECT_EQ(Entries(refused),
              std::vector<std::string>{"DELETE|Este registro não pode ser excluído pois a receita " +
                                       std::to_string(receipt) + " já foi paga no pagamento 2"});
    // An annulled movement is not deleted.
    const TAnswer annulled = Post(Annulment(b.Body["data"], 30), "/anulacao");
    // The annulment covers the full 30.00, yet the movement still counts as stored and is still
    // protected from deletion.
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    const TAnswer kept = Delete("/" + b.Body["data"]["id"].dump());
    EXPECT_EQ(kept.Status, 400);
    EXPECT_EQ(Entries(kept), std::vector<std::string>{
                                 "DELETE|Não é possível excluir este pagamento pois existe "
                                 "Anulação de Pagamento Extra"});
    // Neither refused delete removed anything.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_MOVIMENTO_EXTRA"), "2");
}

// An annulment is not a document of its own: it fills columns of the movement row, rewrites the
// source rows and sets the annulled amount on the links. The test goes through storing, storing
// again, reading, refusing and clearing, on one movement.
TEST_F(ConLancMovimentoExtraTest, AnnulmentsUpdateStoredMovementsOnlyAndNumberTheirSources) {
    TJson body = Body(300, 82);
    body["conLancMovExtraVincs"] = TJson::array({LinkTo50(300)});
    const TAnswer saved = Post(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    TJson movement = saved.Body["data"];
    movement.erase("processoContabilizacao");
    const std::string id = movement["id"].dump();

    // An id that is not stored is no annulment: nothing is inserted.
    TJson unknown = Annulment(movement, 100);
    // The movNlanc in the body is still the stored one, so the refusal shows that the id decides
    // which movement is annulled.
    unknown["id"] = 987654;
    const TAnswer missing = Post(unknown, "/anulacao");
    EXPECT_EQ(missing.Status, 400) << missing.Body.dump();
    EXPECT_TRUE(Has(Entries(missing), "movNlanc|Movimento Extra não localizado."));
    // A save that inserted when it found no row would make this 2.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_MOVIMENTO_EXTRA"), "1");

    // Three sources are numbered 1, 2, 3 within the movement; a null event is stored as null.
    TJson annulment = Annulment(movement, 100);
    annulment["cdeventocontabilAnu"] = nullptr;
    annulment["cdeventocontabil"] = nullptr;
    // The three amounts below add up to the annulled 100. The bodies give no sequence number, so
    // 1, 2, 3 come from the save, in the order of the array.
    annulment["fonteAnulacao"] = TJson::array();
    for (double value : {50.0, 30.0, 20.0})
        annulment["fonteAnulacao"].push_back({{"anulacao", value}, {"cocCodigo", 85},
                                              {"iduso", 1}, {"fonteRecursos", 500},
                                              {"desdobramentoFonte", 0}, {"tipo", "F"}});
    // The annulled amount is also kept per link to a receipt; the link comes from the answer of
    // the save.
    annulment["conLancMovExtraVincs"][0]["movValorAnulado"] = 100;
    const TAnswer stored = Post(annulment, "/anulacao");
    ASSERT_EQ(stored.Status, 200) << stored.Body.dump();
    EXPECT_TRUE(stored.Body["data"]["processoContabilizacao"].is_object());
    // The month 3 is taken from the annulment date. MOV_VALOR stays 300.00: the annulled amount is
    // recorded beside the value, not subtracted from it.
    EXPECT_EQ(Text("SELECT PAG_VALOR_ANULADO || '|' || DATA_ANULACAO || '|' || MES_ANULACAO ||"
                   " '|' || COALESCE(CDEVENTOCONTABIL_ANU || '', 'nulo') || '|' || MOV_VALOR FROM"
                   " CON_LANC_MOVIMENTO_EXTRA"),
              "100.00|2024-03-20|3|nulo|300.00");
    EXPECT_EQ(Text("SELECT LIST(SEQ || ':' || ANULACAO, ',') FROM (SELECT * FROM"
                   " CON_LANC_MOVIMENTO_EXT_ANU_FONT ORDER BY SEQ)"),
              "1:50.00,2:30.00,3:20.00");
    EXPECT_EQ(Text("SELECT MOV_VALOR_ANULADO || '' FROM CON_LANC_MOV_EXTRA_VINC"), "100.00");
    // The annulment adds its own row under 29 for the same document key and leaves the save's row
    // under 22 in place.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || ':' || " + std::string(book_queue_keys::kDocument) +
                   ", ';') FROM (SELECT * FROM"
                   " CON_NCLISTA_GERACAO ORDER BY ID_TABELA)"),
              "22:mov_nlanc=1 tipo=DB;29:mov_nlanc=1 tipo=DB");
    // Saved again with one source, one source row is left.
    annulment["fonteAnulacao"] = TJson::array({annulment["fonteAnulacao"][0]});
    // The second save replaces the sources of the first. Numbering starts at 1 again, where
    // appending would have given 4 rows.
    ASSERT_EQ(Post(annulment, "/anulacao").Status, 200);
    EXPECT_EQ(Text("SELECT LIST(SEQ || ':' || ANULACAO) FROM CON_LANC_MOVIMENTO_EXT_ANU_FONT"),
              "1:50.00");
    // The annulled list and detail.
    const TAnswer list = Get("/anulacao/");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conLancMovimentoExtraArray"].size(), 1u);
    const TAnswer detail = Get("/anulacao/detalhe/?id=" + id);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["conLancMovExtraVincs"].size(), 1u);
    // Above the movement's value is refused.
    const TAnswer above = Post(Annulment(movement, 300.01), "/anulacao");
    // One cent above the 300.00 of the movement. Exactly 300 is accepted, as the parallel test
    // shows.
    EXPECT_TRUE(Has(Entries(above), "pagValorAnulado|O valor da Anulação não pode ser maior que "
                                    "o valor do Lançamento."))
        << above.Body.dump();

    // The delete clears the annulment, its sources and the links' annulled amounts.
    const TAnswer cleared = Delete("/anulacao/" + id);
    ASSERT_EQ(cleared.Status, 200) << cleared.Body.dump();
    EXPECT_EQ(cleared.Body["data"], "Anulação de Pagamento excluído.");
    // The two columns are cleared differently: the date becomes NULL, the amount becomes 0.00.
    EXPECT_EQ(Text("SELECT COALESCE(DATA_ANULACAO || '', 'nula') || '|' || PAG_VALOR_ANULADO FROM"
                   " CON_LANC_MOVIMENTO_EXTRA"),
              "nula|0.00");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_MOVIMENTO_EXT_ANU_FONT"), "0");
    // The link itself survives with its annulled amount back at zero, so the movement still pays
    // receipt 50.
    EXPECT_EQ(Text("SELECT MOV_VALOR_ANULADO || '' FROM CON_LANC_MOV_EXTRA_VINC"), "0.00");
}

// A movement keeps one annulment, which each save writes anew. Annulments sent at once wait for
// each other: those within the movement's value pass, the others get the balance message, and
// the movement keeps one of the annulments answered with its own source row.
TEST_F(ConLancMovimentoExtraTest, ParallelAnnulmentsOfAMovementNeverAnnulBeyondItsValue) {
    const TAnswer saved = Post(Body(300));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    TJson movement = saved.Body["data"];
    movement.erase("processoContabilizacao");
    const std::string id = movement["id"].dump();
    // Values on both sides of the limit: 299.99 and 300 pass, 300.01 does not. Five are within it.
    const std::vector<double> values = {50, 100.5, 200, 299.99, 300, 300.01, 450};
    // The calls run at once and share movement and values, which they only read; Annulment gives
    // each call its own copy to fill in.
    const auto answers = AllAtOnce(static_cast<int>(values.size()), [&](int AIndex) {
        const double value = values[static_cast<size_t>(AIndex)];
        TJson annulment = Annulment(movement, value);
        annulment["fonteAnulacao"] = TJson::array(
            {{{"anulacao", value}, {"cocCodigo", 85}, {"iduso", 1}, {"fonteRecursos", 500},
              {"desdobramentoFonte", 0}, {"tipo", "F"}}});
        return Post(annulment, "/anulacao");
    });
    EXPECT_EQ(Passed(answers, "O valor da Anulação não pode ser maior que o valor do Lançamento."),
              5);
    std::vector<long long> answered;
    for (size_t i = 0; i < answers.size(); ++i) {
        // Each request is judged by its own value, not by what was annulled before. The five
        // accepted ones add up to 950.49, far above 300, because each replaces the one before.
        EXPECT_EQ(answers[i].Status == 200, values[i] <= 300) << values[i];
        if (answers[i].Status == 200)
            answered.push_back(Cents(answers[i].Body["data"]["pagValorAnulado"].get<double>()));
    }
    const long long annulled = Cents(std::stod(
        Text("SELECT PAG_VALOR_ANULADO || '' FROM CON_LANC_MOVIMENTO_EXTRA WHERE ID = " + id)));
    // Which request runs last is not fixed, so the stored amount only has to be one of the
    // accepted ones.
    EXPECT_NE(std::find(answered.begin(), answered.end(), annulled), answered.end()) << annulled;
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_MOVIMENTO_EXT_ANU_FONT"), "1");
    // With a single source row, an equal sum proves that the amount and the source come from the
    // same request and were not mixed from two.
    EXPECT_EQ(Cents(std::stod(Text("SELECT SUM(ANULACAO) || '' FROM CON_LANC_MOVIMENTO_EXT_ANU_FONT"
                                   " WHERE ID_MOVNLANC = " + id))),
              annulled);
    // What the list of annulled movements gives as the value and the annulled amount.
    const TAnswer list = Get("/anulacao/?id=" + id);
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const auto& row = list.Body["data"]["conLancMovimentoExtraArray"][0];
    // Each amount is turned into cents before subtracting, so no rounding error enters the
    // difference.
    const long long left =
        Cents(row.value("movValor", 0.0)) - Cents(row.value("pagValorAnulado", 0.0));
    EXPECT_GE(left, 0) << row.dump();
    // For example, if 299.99 was written last, 30000 - 29999 leaves 1 cent.
    EXPECT_EQ(left, 30000 - annulled);
}

// Three movements are annulled on two dates: number 1 on 20/03, number 2 and the interference,
// number 3, on 19/03. The dates, not the order of the requests, decide which annulment is the
// latest, since number 1 was annulled first.
TEST_F(ConLancMovimentoExtraTest, OnlyTheLatestAnnulmentIsClearedAndInterferencePosts35) {
    const TAnswer a = Post(Body(100));
    const TAnswer b = Post(Body(100));
    TJson c = Body(100);
    c["entInterferencial"] = 5;
    const TAnswer i = Post(c);
    ASSERT_EQ(i.Status, 200) << i.Body.dump();
    // Works on pointers so that the address tells the first movement apart and gives it the later
    // date.
    for (const TAnswer* saved : {&a, &b, &i}) {
        ASSERT_EQ(saved->Status, 200) << saved->Body.dump();
        TJson movement = saved->Body["data"];
        movement.erase("processoContabilizacao");
        const TAnswer annulled =
            Post(Annulment(movement, 10, saved == &a ? "20/03/2024" : "19/03/2024"), "/anulacao");
        ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    }
    // The annulment of the interference is queued under 35 with its number 3.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 35 AND " +
                   std::string(book_queue_keys::kDocument) + " = 'mov_nlanc=3 tipo=DB'"),
              "1");
    // One each for movements 1 and 2, and none for the interference.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 29"), "2");
    // Movement 1 was annulled last (20/03): movement 2 (19/03) waits for it.
    const std::string siafic =
        "DELETE|Esta anulação de pagamento não pode ser excluída, por não atender aos requisitos "
        "do SIAFIC.";
    // Refused while the annulment of 20/03 exists; the same request succeeds below once that one
    // is cleared.
    const TAnswer early = Delete("/anulacao/" + b.Body["data"]["id"].dump());
    EXPECT_EQ(early.Status, 400) << early.Body.dump();
    EXPECT_EQ(Entries(early), std::vector<std::string>{siafic});
    ASSERT_EQ(Delete("/anulacao/" + a.Body["data"]["id"].dump()).Status, 200);
    // The interference's annulment, also of 19/03, is still there and does not stand in the way.
    ASSERT_EQ(Delete("/anulacao/" + b.Body["data"]["id"].dump()).Status, 200);
    // An unknown annulment fails with the exercise and month of a missing date.
    const TAnswer none = Delete("/anulacao/987654");
    EXPECT_EQ(none.Status, 400);
    // Only the number of entries is checked here, not their texts.
    EXPECT_EQ(Entries(none).size(), 2u) << none.Body.dump();
}

// The entries the annulment notes and the process covers pick from are the movements saved
// through the routes: every one for a cover, the annulled ones for an annulment note, the
// interferences apart.
TEST_F(ConLancMovimentoExtraTest, TheNotesPickTheSavedAndAnnulledMovements) {
    // Turns each row of the answer into "number:value:annulled:reason". An answer without a data
    // object gives an empty list, so "nothing offered" and "no data" look the same to the tests.
    // Amounts keep the JSON form, as in "300.0".
    const auto picked = [](int ATag) {
        const TAnswer answer = Answer(Session->Client().Get(
            "/api/v1/torvane/contabil/pesquisas/contaextraanulacao?tagrelatorio=" +
                std::to_string(ATag),
            Context()));
        std::vector<std::string> rows;
        if (answer.Body.is_object() && answer.Body.contains("data") &&
            answer.Body["data"].is_object())
            for (const TJson& row : answer.Body["data"].value("selLancmovextraArray", TJson::array()))
                rows.push_back(row["nlanc"].dump() + ":" + row["valorLancamento"].dump() + ":" +
                               row["valorAnulado"].dump() + ":" + row.value("anuMotivo", ""));
        return rows;
    };
    TJson body = Body(300, 82);
    body["conLancMovExtraVincs"] = TJson::array({LinkTo50(300)});
    const TAnswer saved = Post(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    TJson interference = Body(100);
    interference["entInterferencial"] = 5;
    ASSERT_EQ(Post(interference).Status, 200);
    const std::string first = saved.Body["data"]["movNlanc"].dump();
    // Tag 215 lists ordinary movements whether annulled or not: one row with 300.0, nothing
    // annulled and an empty reason. The interference is missing from it.
    EXPECT_EQ(picked(215), (std::vector<std::string>{first + ":300.0:0.0:"}));
    EXPECT_TRUE(picked(211).empty()) << "nothing annulled yet";
    // 216 is the counterpart of 215 for interferences.
    EXPECT_EQ(picked(216).size(), 1u) << "the interference, on its own";

    TJson movement = saved.Body["data"];
    movement.erase("processoContabilizacao");
    TJson annulment = Annulment(movement, 100);
    annulment["conLancMovExtraVincs"][0]["movValorAnulado"] = 100;
    const TAnswer annulled = Post(annulment, "/anulacao");
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    // After the annulment, tag 211 finds the movement with its annulled amount and the reason set
    // by Annulment.
    EXPECT_EQ(picked(211), (std::vector<std::string>{first + ":300.0:100.0:Pago a maior"}));
    // 212 is the counterpart of 211 for interferences, so the annulled ordinary movement must not
    // appear here.
    EXPECT_TRUE(picked(212).empty()) << "the interference was not annulled";
}

TEST_F(ConLancMovimentoExtraTest, AMovementOfAnotherEntityIsNotFound) {
    // Written directly into the table under entity 2, while the rows the suite seeds belong to
    // entity 1. Its number 1 could be taken for one of the entity's own.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO, MOV_NLANC,"
        " MOV_DATA, MOV_VALOR) VALUES (9950, 2, 2024, 81, 1, '2024-03-10', 100)");
    const TAnswer deleted = Delete("/9950");
    // Answered exactly like an id that does not exist, so the reply does not reveal that the row
    // is there.
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["status"], false) << deleted.Body.dump();
    // The body is valid apart from pointing at the foreign row by both id and number, so the
    // entity is what makes it fail.
    TJson annulment = Annulment(Body(100), 10);
    annulment["id"] = 9950;
    annulment["movNlanc"] = 1;
    const TAnswer annulled = Post(annulment, "/anulacao");
    EXPECT_EQ(annulled.Status, 400);
    EXPECT_TRUE(Has(Entries(annulled), "movNlanc|Movimento Extra não localizado."))
        << annulled.Body.dump();
    // Clearing an annulment is refused for the foreign row too.
    EXPECT_EQ(Delete("/anulacao/9950").Status, 400);
    // Selecting the date next to COUNT requires the GROUP BY. With one row there is one group, and
    // the result shows that the row is still there and was not annulled.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || COALESCE(DATA_ANULACAO || '', 'nula') FROM"
                   " CON_LANC_MOVIMENTO_EXTRA GROUP BY DATA_ANULACAO"),
              "1|nula");
}

TEST_F(ConLancMovimentoExtraTest, TheReferenceSearchNeedsItsAccountType) {
    const TAnswer missing = Get("/referencia");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar as referências") << missing.Body.dump();
    // The general failure text sits in data and the reason elsewhere in the answer, so the whole
    // body is searched for it.
    EXPECT_NE(missing.Body.dump().find("O Query Params tceCodigo é obrigatório"),
              std::string::npos)
        << missing.Body.dump();
    // Another organ offers nothing; the receipt's own does; so does the annulment group.
    const TAnswer other = Get("/referencia?tceCodigo=82&orgao=03&unidade=002");
    // No match is a normal answer of 200 with empty data, unlike the missing parameter above.
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_TRUE(other.Body["data"].empty()) << other.Body.dump();
    // No movement uses receipt 50 in this test, so its full 300 is on offer. The search also works
    // without movData.
    const TAnswer own = Get("/anulacao/referencia?tceCodigo=82&orgao=02&unidade=001");
    ASSERT_EQ(own.Status, 200) << own.Body.dump();
    EXPECT_EQ(own.Body["data"]["selMovExtraReferenciaArray"][0]["valorDisponivel"], 300.0)
        << own.Body.dump();
    const TAnswer detail = Get("/detalhe/?id=987654");
    // An unknown id is a failed request for the detail, whereas deleting one is answered with 200
    // and status false.
    EXPECT_EQ(detail.Status, 400);
    EXPECT_EQ(detail.Body["data"], "Falha ao requisitar a movimentação extra detalhada");
}

}  // namespace movement_http_tests
