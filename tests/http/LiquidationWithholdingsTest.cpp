// The withholdings of a liquidation over HTTP: a new liquidation with an extra-budget and a
// budget withholding books the automatic payment, its payment order and funding-source rows,
// the receipt, the revenue entry and their bank rows; an update and a liquidation without
// withholdings book none; the withholding source of 2023 on (and of MS from 2025 on); a
// failing step leaves nothing; the delete's clean-up removes what the save booked.
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"
#include "domain/liquidation/ConLiquidacao.hpp"
#include "domain/revenue/LiquidationWithholdings.hpp"
#include "server/core/RequestContent.hpp"
#include "support/BookQueueKeys.hpp"

namespace liquidation_withholdings_tests {

using TJson = nlohmann::ordered_json;

// The POST that saves goes to this path as it is, for a new liquidation and for an update alike;
// the DELETE adds a slash and the id that the save answered.
const std::string kRoot = "/api/v1/torvane/contabil/liquidacao";

// Every table a liquidation's withholdings write.
const char* const kBooked[] = {"CON_PAGAMENTO",      "CON_OP",
                               "CON_PAGAMENTO_FONTE", "CON_LANC_MOV_EXTRA_RECEITA",
                               "CON_LANC_RECEITA",    "CON_CC_LANCAMENTOS"};

// The tests share one session, with its server and database. The fixtures they read are inserted
// once per suite, and the tables they write are emptied before each test. That is why a test can
// expect its first liquidation, payment order and receipt to have number 1, and why a test that
// writes a further table has to add it to SetUp.
class LiquidationWithholdingsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // The base class has to run first, because the statements below go through Session.
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion ends only the function it stands in, so a failed start in the base
        // class still returns here. Without this check the inserts would run against a session
        // that never came up.
        if (HasFatalFailure())
            return;
        // The entity's bank accounts its documents move money on.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (3, 1, 'Conta 3', '11111190000') MATCHING (COC_CODIGO)");
        // UPDATE OR INSERT matches on COC_CODIGO, so an account that already has this code is
        // overwritten instead of breaking the key. Account 4 is the second target of the split
        // receipt, next to account 3.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (4, 1, 'Conta 4', '11111190000') MATCHING (COC_CODIGO)");
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                       " VALUES (960, 'Fornecedora Delta', 'J', '11222333000181')");
        // One commitment of 5,000.00 (number 61, no document required) in each exercise.
        for (int year : {2023, 2024, 2025}) {
            const std::string y = std::to_string(year);
            // The two-digit year keeps the ids of the three exercises apart: 2024 gives k = 24,
            // hence ORGAO 9624, DESPESA 9724 and EMPENHO 9824. Body works out the same commitment
            // id on its own, so both have to change together.
            const std::string k = std::to_string(year - 2000);
            db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO,"
                           " ORG_ORGAO, ORG_UNIDADE, ORG_DESCRICAO) VALUES (96" + k + ", 96" +
                           k + ", " + y + ", 1, '02', '001', 'Obras')");
            db->ExecuteSql(
                "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (97" + k + ", 1, " +
                y + ", 97" + k + ", '02', '001', '04', '122', '0001', '2001', '3', '3', '90',"
                " '30', '00', '00', 96" + k + ")");
            // SetUp leaves this row alone, so the tests of one exercise share the commitment and
            // its balances of 5,000.00. The 2024 tests save four new liquidations of 1,000.00 on
            // it with success; count them before adding more.
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
                " EMP_TIPO_EMPENHO, EMP_REF) VALUES (98" + k + ", 61, 1, " + y + ", '" + y +
                "-01-05', 960, 97" + k + ", 5000, 5000, 5000, 1, 0)");
            // The ten code columns, joined by dots, are the 1.1.1.2.5.0.1.0.00.00 that the first
            // test expects in the bank history and as rubrica in the answer. Changing a digit here
            // changes both texts.
            db->ExecuteSql(
                "INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
                " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
                " REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO) VALUES (70, 1, " + y +
                ", '1', '1', '1', '2', '5', '0', '1', '0', '00', '00', 'ISS retido')");
        }
        // The description is the same text as tceDescricao in Body, so the expected history "Rec.
        // Extra - INSS" holds whichever of the two it is taken from.
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO)"
                       " VALUES (5, 'INSS')");
    }
    void SetUp() override {
        // Emptying TBO_FONTERECURSOS matters as much as emptying the booked tables: a withholding
        // source registered by one test would otherwise be there for the next, and the first test
        // expects the receipt to keep the body's source 2/700. The creditor, commitments, revenue
        // and accounts are not in the list, as they are inserted only once.
        for (const char* table :
             {"CON_LIQUIDACAO", "CON_LIQUIDACAO_FONTE", "CON_PAGAMENTO", "CON_OP",
              "CON_PAGAMENTO_FONTE", "CON_LANC_MOV_EXTRA_RECEITA", "CON_LANC_RECEITA",
              "CON_CC_LANCAMENTOS", "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS",
              "TBO_FONTERECURSOS"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        // The exercise stays open; only the flag a test sets goes.
        Session->Database()->ExecuteSql("UPDATE CON_EXERCICIO SET IPC_11 = NULL");
    }

    // A liquidation of 1,000.00 of commitment 61 on 10/03 of the year, one funding source,
    // withholdings of 100.00 (extra-budget, its bank row split over two accounts) and 50.00
    // (budget revenue).
    static TJson Body(int AYear = 2024) {
        const std::string date = "10/03/" + std::to_string(AYear);
        // The bank rows add up to 50, not to the withheld 100, so they act as shares: account 3
        // gets 100 * 30 / 50 = 60.00 and account 4 gets 100 * 20 / 50 = 40.00. Rows adding up to
        // 100 would not show whether the save scales them. The source 2/700 differs from the
        // liquidation's 1/500, so a test can tell which of them was booked.
        TJson extra{{"tceCodigo", 5},
                    {"tceDescricao", "INSS"},
                    {"movValor", 100},
                    {"movNumDam", "DAM-1"},
                    {"cocCodigo", 3},
                    {"fonteIduso", 2},
                    {"fonteRecursos", "700"},
                    {"desdobramentoFonte", 0},
                    {"receitaFinanceiro",
                     TJson::array({{{"cclOperacao", "CD"}, {"cocCodigo", 3}, {"cclValor", 30},
                                    {"fonteIduso", 2}, {"fonteRecursos", 700},
                                    {"desdobramentoFonte", 0}},
                                   {{"cclOperacao", "CD"}, {"cocCodigo", 4}, {"cclValor", 20},
                                    {"fonteIduso", 2}, {"fonteRecursos", 700},
                                    {"desdobramentoFonte", 0}}})}};
        // Its single bank row carries the full 50, so scaling would not alter it. The source
        // stands on the bank row alone, unlike in the extra-budget withholding, which also names
        // one at its top level.
        TJson budget{{"reoCodigo", 70},
                     {"recValor", 50},
                     {"recNumDam", "DAM-2"},
                     {"cocCodigo", 3},
                     {"receitaFinanceiro",
                      TJson::array({{{"cclOperacao", "CD"}, {"cocCodigo", 3}, {"cclValor", 50},
                                     {"fonteIduso", 1}, {"fonteRecursos", 500},
                                     {"desdobramentoFonte", 0}}})}};
        // The number 0 goes with a new liquidation, and the server answers the number it gave: 1
        // for the first, 2 for the next. The id of the commitment is computed from the year, for
        // 2024 as 9800 + 2024 - 2000 = 9824. The funding source, 1/500 with split 3, covers the
        // whole 1,000.00.
        return TJson{{"liqNumero", 0},
                     {"empNEmpenho", 61},
                     {"idEmpenho", 9800 + AYear - 2000},
                     {"liqData", date},
                     {"liqDataatesto", date},
                     {"liqMes", 3},
                     {"liqDia", 10},
                     {"liqValor", 1000},
                     {"liqHistorico", "Serviços de março"},
                     {"liquidacaoFonte",
                      TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 3},
                                     {"valor", 1000}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                     {"destrecCodigo", "0000003"}}})},
                     {"receita_extra", TJson::array({extra})},
                     {"receita_orcamentaria", TJson::array({budget})}};
    }
    // The exercise travels in a header, apart from the date and commitment id in the body. A call
    // for another year has to pass it twice, as in Save(Body(2023), 2023); the month is fixed at 3
    // to match the body's date.
    static TAnswer Save(const TJson& ABody, int AYear = 2024) {
        auto client = Session->Client();
        httplib::Headers headers{{"exercicio", std::to_string(AYear)}, {"competencia", "3"}};
        return Answer(client.Post(kRoot, headers, ABody.dump(), "application/json"));
    }
    // Reads the first entry of the row that the query returns, so a query should select a single
    // expression. No row and a NULL value both come back as "null". In SQL, joining with || gives
    // NULL as soon as one operand is NULL, so columns that may be empty are wrapped in COALESCE to
    // keep the rest of the text visible.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The count comes back as text, so it is compared with "0" and not with 0. ATable may carry an
    // alias, as in "CON_CC_LANCAMENTOS C", for a condition with a subquery to refer to.
    static std::string Count(const std::string& ATable, const std::string& AWhere = "") {
        return Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
    }
    // Gives one line such as "CON_PAGAMENTO=1 CON_OP=1 ...", in the order of kBooked, counting
    // whole tables and not the rows of one liquidation. The tests compare it with literals, so a
    // table added to kBooked or moved in it changes those too.
    static std::string Booked() {
        std::string counts;
        for (const char* table : kBooked)
            counts += std::string(counts.empty() ? "" : " ") + table + "=" + Count(table);
        return counts;
    }
};

TEST_F(LiquidationWithholdingsTest, ANewLiquidationBooksItsWithholdingsAndAnUpdateNone) {
    // The books of March were generated: the save queues what it touched.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    const TAnswer saved = Save(Body());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // This is a reference into saved, which therefore has to stay alive and unchanged until the
    // update further down sends data back as its body.
    const TJson& data = saved.Body["data"];
    const std::string id = data["id"].dump();
    ASSERT_EQ(data["liqNumero"], 1);

    // One automatic payment of the whole withheld amount, first of the negative series.
    EXPECT_EQ(Text("SELECT PAG_NUMERO || '/' || PAG_VALOR || '/' || LIQ_NUMERO || '/' ||"
                   " EMP_N_EMPENHO || '/' || ID_EMPENHO || '/' || PAG_DATA || '/' || PAG_MES ||"
                   " '/' || PAG_DIA || '/' || PAG_HISTORICO FROM CON_PAGAMENTO WHERE"
                   " ID_LIQUIDACAO = " + id),
              "-1/150.00/1/61/9824/2024-03-10/3/10/Serviços de março");
    // No condition is needed while the table holds this one payment. If there were none, the text
    // "null" would go into the next query, which then matches no row, and the comparison fails
    // without an SQL error.
    const std::string payment = Text("SELECT ID FROM CON_PAGAMENTO");
    // Its payment order, linked to it.
    EXPECT_EQ(Text("SELECT OP_NUMERO || '/' || OP_TIPO || '/' || PAG_NUMERO || '/' ||"
                   " EMP_N_NUMERO || '/' || LIQ_NUMERO || '/' || COALESCE(EMP_ANO, 0) FROM CON_OP"),
              "1/0/-1/61/1/0");
    // The order names the payment by its number, -1, and the payment points back by ID_OP. This
    // join checks the second direction.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO P JOIN CON_OP O ON O.ID = P.ID_OP"), "1");
    // Its funding-source rows: the extra-budget withholding first, then the budget one.
    EXPECT_EQ(Text("SELECT LIST(R, ' | ') FROM (SELECT SEQ || ':' || TIPO || ':' ||"
                   " COALESCE(TCE_CODIGO, 0) || ':' || COALESCE(COD_REDUZIDO, 0) || ':' ||"
                   " COC_CODIGO || ':' || VALOR || ':' || NUM_DAM || ':' || PAG_NUMERO || ':' ||"
                   " IDUSO || ':' || COALESCE(FONTE, 0) AS R FROM CON_PAGAMENTO_FONTE WHERE"
                   " ID_PAGAMENTO = " + payment + " ORDER BY SEQ)"),
              "1:E:5:0:3:100.00:DAM-1:-1:0:0 | 2:O:0:70:3:50.00:DAM-2:-1:0:0");

    // The receipt and the revenue entry: withholdings (kind C) of the liquidation and its
    // order, the history of the liquidation, the body's funding source (none registered).
    EXPECT_EQ(Text("SELECT MOV_NLANC || '/' || MOV_TIPO || '/' || MOV_VALOR || '/' ||"
                   " LIQ_NUMERO || '/' || EMP_N_EMPENHO || '/' || EMP_ANO || '/' || OP_NUMERO ||"
                   " '/' || MOV_DATA || '/' || MOV_HISTORICO || '/' || FONTE_IDUSO || '/' ||"
                   " FONTE_RECURSOS || '/' || TCE_CODIGO FROM CON_LANC_MOV_EXTRA_RECEITA"),
              "1/C/100.00/1/61/2024/1/2024-03-10/Serviços de março/2/700/5");
    // Receipts and revenue entries are numbered apart: both are number 1 here, although one save
    // booked them together. They share the payment order, also number 1.
    EXPECT_EQ(Text("SELECT REC_NLANC || '/' || REC_TIPO || '/' || REC_VALOR || '/' || LIQ_NUMERO"
                   " || '/' || EMP_N_EMPENHO || '/' || EMP_ANO || '/' || OP_NUMERO || '/' ||"
                   " REC_DATA || '/' || REC_HISTORICO || '/' || REO_CODIGO FROM CON_LANC_RECEITA"),
              "1/C/50.00/1/61/2024/1/2024-03-10/Serviços de março/70");
    // Their bank rows: the receipt's value over its two accounts in the body's proportion,
    // the revenue's as given; cleared, document 3, tied to their withholding's journal entry;
    // then the automatic payment's debit of each, which takes out what the receipt put in.
    EXPECT_EQ(Text("SELECT LIST(R, ' | ') FROM (SELECT C.COC_CODIGO || ':' || C.CCL_VALOR ||"
                   " ':' || C.CCL_HISTORICO || ':' || C.CCL_CHEQUE_TICADO || ':' || C.DOC_CODIGO ||"
                   " ':' || C.CCL_TICAGEM_DATA || ':' || C.MES_MES AS R FROM CON_CC_LANCAMENTOS C"
                   " ORDER BY C.ID)"),
              "3:60.00:Rec. Extra - INSS - Lanc. nº 1:1:3:2024-03-10:3 | "
              "4:40.00:Rec. Extra - INSS - Lanc. nº 1:1:3:2024-03-10:3 | "
              "3:50.00:Receita Orçamentária - 1.1.1.2.5.0.1.0.00.00 - Lanc. nº 1:1:3:2024-03-10:3 | "
              "3:60.00:Pag. Empenho nº 61 - retenção - OP nº 1:1:3:2024-03-10:3 | "
              "4:40.00:Pag. Empenho nº 61 - retenção - OP nº 1:1:3:2024-03-10:3 | "
              "3:50.00:Pag. Empenho nº 61 - retenção - OP nº 1:1:3:2024-03-10:3");
    // Of the six bank rows, the two credits of the receipt carry its journal entry. A count of 4
    // would mean that the payment's debits had been tied to it as well.
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS C", "EXISTS (SELECT 1 FROM CON_LANC_MOV_EXTRA_RECEITA M"
                                           " WHERE M.ID_LVRDIARIO = C.ID_LVRDIARIO)"),
              "2");
    // The budget side in the same way: its one credit is tied to the revenue entry, and the
    // matching debit of 50.00 is not.
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS C", "EXISTS (SELECT 1 FROM CON_LANC_RECEITA L"
                                           " WHERE L.ID_LVRDIARIO = C.ID_LVRDIARIO)"),
              "1");
    // The answer shows the withholdings as stored.
    EXPECT_EQ(data["receita_extra"][0]["movNlanc"], 1) << data["receita_extra"].dump();
    EXPECT_EQ(data["receita_extra"][0]["opNumero"], 1);
    EXPECT_EQ(data["receita_orcamentaria"][0]["recNlanc"], 1);
    EXPECT_EQ(data["receita_orcamentaria"][0]["rubrica"], "1.1.1.2.5.0.1.0.00.00");
    // The stored numbers of the withholdings reach the book queue.
    EXPECT_EQ(Text("SELECT LIST(R, ' | ') FROM (SELECT ID_TABELA || ':' || " +
                   std::string(book_queue_keys::kDocument) +
                   " AS R"
                   " FROM CON_NCLISTA_GERACAO WHERE ID_TABELA IN (8, 22) ORDER BY ID_TABELA)"),
              "8:rec_nlanc=1 | 22:mov_nlanc=1");

    // An update books nothing more; nor does a new liquidation without withholdings.
    const std::string before = Booked();
    // The answer still holds both withholding lists as stored, so this update does send
    // withholdings. What sets it apart from the first save is the id and the number 1 it now
    // carries, and the tables must not grow.
    TAnswer again = Save(data);
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["liqNumero"], 1);
    TJson plain = Body();
    // One list is left out and the other is sent empty, so both ways of having no withholdings are
    // covered by one save.
    plain.erase("receita_extra");
    plain["receita_orcamentaria"] = TJson::array();
    again = Save(plain);
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["liqNumero"], 2);
    EXPECT_EQ(Booked(), before);
}

TEST_F(LiquidationWithholdingsTest, TheDeleteRemovesWhatTheSaveBooked) {
    // Liquidation 1 of the commitment has withholdings, liquidation 2 too: the clean-up of the
    // first leaves the second's.
    ASSERT_EQ(Save(Body()).Status, 200);
    // The second save repeats the same body on the same commitment, so the two sets of rows differ
    // in their numbers but not in their amounts. A clean-up that matched on value or date would
    // take both.
    const TAnswer second = Save(Body());
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    ASSERT_EQ(second.Body["data"]["liqNumero"], 2);
    // The automatic payments count downwards, so the descending order lists the first one, -1,
    // before the second, -2.
    EXPECT_EQ(Text("SELECT LIST(PAG_NUMERO) FROM (SELECT PAG_NUMERO FROM CON_PAGAMENTO"
                   " ORDER BY PAG_NUMERO DESC)"),
              "-1,-2");

    // These four fields are all the clean-up is given to find its rows: liquidation number,
    // commitment number, entity and exercise. The id of the stored liquidation is not among them.
    TConLiquidacao stored;
    stored.Fliq_numero = 1;
    stored.Femp_n_empenho = 61;
    stored.Fent_codigo = 1;
    stored.Fexe_ano = 2024;
    TRequestContent snapshot;
    auto db = Session->Database();
    // Called directly and not through the route, so the clean-up is checked by itself, with an
    // empty request content.
    TLiquidationWithholdings::ExcluiRetencoes(stored, snapshot, *db);

    // Two saves booked 2 payments, 2 orders, 4 funding-source rows, 2 receipts, 2 revenue entries
    // and 12 bank rows. Exactly half must remain.
    EXPECT_EQ(Booked(), "CON_PAGAMENTO=1 CON_OP=1 CON_PAGAMENTO_FONTE=2"
                        " CON_LANC_MOV_EXTRA_RECEITA=1 CON_LANC_RECEITA=1 CON_CC_LANCAMENTOS=6");
    // Equal totals could still be the wrong half, so the rows are also checked by liquidation
    // number. The bank rows are told apart by their history text instead, in the two checks after
    // the loop.
    for (const char* table : {"CON_PAGAMENTO", "CON_OP", "CON_PAGAMENTO_FONTE",
                              "CON_LANC_MOV_EXTRA_RECEITA", "CON_LANC_RECEITA"})
        EXPECT_EQ(Count(table, "LIQ_NUMERO = 1"), "0") << table;
    // The three credits of the second liquidation: 60.00 and 40.00 of its receipt and 50.00 of its
    // revenue entry, both of which have number 2.
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS", "CCL_HISTORICO CONTAINING 'Lanc. nº 2'"), "3");
    // The three debits name the payment order instead. With the three credits they make up the six
    // bank rows counted above, so none of the first liquidation's is left.
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS", "CCL_HISTORICO CONTAINING 'OP nº 2'"), "3");

    // The delete of the liquidation does the same through its route.
    auto client = Session->Client();
    // The route takes the id from the save's answer, not the liquidation number, and gets the same
    // exercise and month headers as the save.
    const TAnswer deleted =
        Answer(client.Delete(kRoot + "/" + second.Body["data"]["id"].dump(),
                             httplib::Headers{{"exercicio", "2024"}, {"competencia", "3"}}));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(Booked(), "CON_PAGAMENTO=0 CON_OP=0 CON_PAGAMENTO_FONTE=0"
                        " CON_LANC_MOV_EXTRA_RECEITA=0 CON_LANC_RECEITA=0 CON_CC_LANCAMENTOS=0");
}

TEST_F(LiquidationWithholdingsTest, AFailingStepLeavesNothing) {
    auto db = Session->Database();
    // The constraint accepts the extra-budget row, TIPO 'E', and refuses the budget one, TIPO 'O'.
    // The save therefore fails on one of its withholdings while the other is acceptable, which is
    // where leftovers would show.
    db->ExecuteSql("ALTER TABLE CON_PAGAMENTO_FONTE ADD CONSTRAINT CHK_RETENCAO_FALHA CHECK"
                   " (TIPO <> 'O')");
    // The destructor drops the constraint on whatever way the test ends, an exception included. If
    // it stayed, later saves with a budget withholding would fail too. The object is created after
    // the ALTER, so it drops only what was really added.
    struct TDrop {
        ~TDrop() {
            Session->Database()->ExecuteSql(
                "ALTER TABLE CON_PAGAMENTO_FONTE DROP CONSTRAINT CHK_RETENCAO_FALHA");
        }
    } drop;
    const TAnswer saved = Save(Body());
    EXPECT_EQ(saved.Status, 400) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"], "Não foi possível salvar a liquidação");
    // The name of the constraint in the error text proves that the save failed at the planned step
    // and not for another reason that also answers 400. A missing "error" key reads as an empty
    // text and fails the check.
    EXPECT_NE(saved.Body.value("error", "").find("CHK_RETENCAO_FALHA"), std::string::npos)
        << saved.Body.dump();
    // The liquidation itself must be gone as well, not just its withholdings: the save is all or
    // nothing.
    EXPECT_EQ(Count("CON_LIQUIDACAO"), "0");
    EXPECT_EQ(Booked(), "CON_PAGAMENTO=0 CON_OP=0 CON_PAGAMENTO_FONTE=0"
                        " CON_LANC_MOV_EXTRA_RECEITA=0 CON_LANC_RECEITA=0 CON_CC_LANCAMENTOS=0");
}

// The funding source of the extra-budget withholdings and of their bank credits.
TEST_F(LiquidationWithholdingsTest, TheWithholdingSourceFrom2023On) {
    auto db = Session->Database();
    // Deleting and inserting gives the exercise a row with IPC_11 = 0 whether or not it had one
    // before. SetUp has just set the flag to NULL, so the 0 has to be written here.
    db->ExecuteSql("EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2023; INSERT INTO CON_EXERCICIO (EXE_ANO, IPC_11) VALUES (2023, 0); END");
    // The registered code is 502, yet the bookings below are expected with 869: the row's presence
    // counts, not its own code.
    db->ExecuteSql("INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE,"
                   " COD_DESDOBRAMENTO, VERSAO_ESTADO, DESCRICAO, RETENCAO_EXTRA) VALUES (9001, 2023,"
                   " 1, '502', 0, '', 'Retenções', 'S')");
    const std::string receipt =
        "SELECT FONTE_IDUSO || '/' || FONTE_RECURSOS || '/' || DESDOBRAMENTO_FONTE || '/' ||"
        " DRGRP_CODIGO || '/' || DRESP_CODIGO || '/' || DESTREC_CODIGO FROM"
        " CON_LANC_MOV_EXTRA_RECEITA WHERE LIQ_NUMERO = ";
    // The text ends inside an open SQL quote, so the caller adds the number and the closing quote,
    // as in credits + "1'". DISTINCT folds the two bank credits into one value when their sources
    // agree; if one differed, the list would have two entries and the comparison would fail.
    const std::string credits =
        "SELECT LIST(DISTINCT FONTE_IDUSO || '/' || FONTE_RECURSOS || '/' || DESDOBRAMENTO_FONTE"
        " || '/' || DRGRP_CODIGO || '/' || DRESP_CODIGO || '/' || DESTREC_CODIGO) FROM"
        " CON_CC_LANCAMENTOS WHERE CCL_HISTORICO STARTING WITH 'Rec. Extra' AND"
        " CCL_HISTORICO CONTAINING 'nº ";

    // ipc11 0 and a registered withholding source: source 869 of use 1, split 0.
    TAnswer saved = Save(Body(2023), 2023);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The body's 2/700 is replaced, while the 2024 test kept it. The last part is the split padded
    // to seven digits: 0 gives 0000000, 3 gives 0000003 and 7000 gives 0007000.
    EXPECT_EQ(Text(receipt + "1"), "1/869/0/1/869/0000000");
    EXPECT_EQ(Text(credits + "1'"), "1/869/0/1/869/0000000");
    // The budget revenue's bank row keeps the body's source.
    EXPECT_EQ(Text("SELECT FONTE_IDUSO || '/' || FONTE_RECURSOS FROM CON_CC_LANCAMENTOS"
                   " WHERE CCL_HISTORICO STARTING WITH 'Receita'"),
              "1/500");

    // ipc11 set: the liquidation's first source and its split.
    db->ExecuteSql("UPDATE CON_EXERCICIO SET IPC_11 = 1 WHERE EXE_ANO = 2023");
    saved = Save(Body(2023), 2023);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    ASSERT_EQ(saved.Body["data"]["liqNumero"], 2);
    // The values are those of liquidacaoFonte in Body, use 1, source 500 and split 3, and neither
    // the receipt's own 2/700 nor 869.
    EXPECT_EQ(Text(receipt + "2"), "1/500/3/1/500/0000003");
    EXPECT_EQ(Text(credits + "2'"), "1/500/3/1/500/0000003");
}

// Last of the suite: the server starts again as an MS installation.
TEST_F(LiquidationWithholdingsTest, TheWithholdingSourceOfMsFrom2025On) {
    // SetUp does not undo the state set below, so a test placed after this one would run against
    // an MS server. GoogleTest runs the tests of a suite in the order they are defined unless
    // shuffling is turned on.
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE,"
                   " COD_DESDOBRAMENTO, VERSAO_ESTADO, DESCRICAO, RETENCAO_EXTRA) VALUES (9002, 2025,"
                   " 1, '502', 0, 'MS', 'Retenções', 'S')");
    // The client information is read once, at start.
    db->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MS' WHERE ID = 1");
    // The handle is given up before the server stops and db is empty from here on; the later
    // queries fetch the database from Session again.
    db.reset();
    Session->Server().Signal(SIGTERM);
    // The old process has to be gone before the new one starts, and exit code 0 shows that it shut
    // down in order on the signal.
    ASSERT_EQ(Session->Server().WaitExit(), 0);
    ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();

    const TAnswer saved = Save(Body(2025), 2025);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The source is 869 as in 2023, but the split is now 7000 instead of 0.
    EXPECT_EQ(Text("SELECT FONTE_IDUSO || '/' || FONTE_RECURSOS || '/' || DESDOBRAMENTO_FONTE ||"
                   " '/' || DESTREC_CODIGO FROM CON_LANC_MOV_EXTRA_RECEITA"),
              "1/869/7000/0007000");
    EXPECT_EQ(Text("SELECT LIST(DISTINCT FONTE_IDUSO || '/' || FONTE_RECURSOS || '/' ||"
                   " DESDOBRAMENTO_FONTE || '/' || DESTREC_CODIGO) FROM CON_CC_LANCAMENTOS"
                   " WHERE CCL_HISTORICO STARTING WITH 'Rec. Extra'"),
              "1/869/7000/0007000");
}

}  // namespace liquidation_withholdings_tests
