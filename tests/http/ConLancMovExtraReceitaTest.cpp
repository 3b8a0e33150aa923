// The extra-budget receipts over HTTP: a typed receipt is numbered within its entity and
// exercise, written with its bank rows and posted for book generation (22, or 30 with an
// interfering entity) in one transaction, so that a failing queue leaves nothing; every refused
// rule is answered at once; a change keeps the bank rows it sends back; the delete takes the
// bank rows with the receipt. An annulment writes into the stored receipt (an unknown one is
// refused, never inserted), replaces its source rows and posts 29 or 35, annulments sent at once
// running one after the other; its delete follows the order rule of 2022 on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "framework/ClientData.hpp"
#include "support/BookQueueKeys.hpp"

namespace extra_receipt_http_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/lancmovextrareceita/";
// Annulments have no table of their own: this route works on the ids of receipts, so an id saved
// through kRoot is used here unchanged.
const std::string kAnul = kRoot + "anulacao/";

// Reference data is inserted once for the suite and stays, while SetUp empties the movement tables
// before each test. Numbering therefore starts at 1 and counts can be absolute. Tests save through
// Post and Put, or plant a row with Stored when they need a state the routes would not produce
// directly, and then read the tables with Text and Count.
class ConLancMovExtraReceitaTest : public testing_support::TSessionSuite {
protected:
    // The base call comes first because it makes the Session used below; if it failed fatally
    // there is no database to fill and the function leaves. ExtraReceiptPaidOutTest inherits this
    // function, so gtest runs it for that suite as well.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // Bound as a parameter in the chart of accounts, source and breakdown rows, so they belong
        // to the state version the library itself reports and are found by code that filters on
        // it.
        const TFieldValue uf(TLibFunctions::getVersaoEstado());
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (85, 1, 'Arrecadação', '11111190000')");
        // 2024 serves nearly all the tests; 2021 is there for the annulment delete before the
        // order rule. The unit's ID joins 98 and the year, so 2024 gives 982024, the idOrgao that
        // Body sends, and Stored builds its own the same way.
        for (int year : {2024, 2021}) {
            const std::string y = std::to_string(year);
            db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                           " ORG_UNIDADE, ORG_DESCRICAO) VALUES (98" + y + ", 1, " + y +
                           ", 1, '02', '001', 'Fazenda')");
            db->ExecuteSql("INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                           " DESCRICAO) VALUES (" + y + ", '218810101', ?, 'Consignações')",
                           {uf});
            // Classifies account 501 in each of the two exercises. Account 502, added after the
            // loop, gets no such row, which is what makes it refusable as an account without
            // PCASP.
            db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (ID, TCE_CODIGO, EXE_ANO,"
                           " ENT_CODIGO, PCASP_CODIGO) VALUES (" + y + ", 501, " + y +
                           ", 1, '218810101')");
            db->ExecuteSql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                           " DESCRICAO) VALUES ('500', " + y + ", ?, 'Recursos livres')",
                           {uf});
            db->ExecuteSql("INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                           " DESCRICAO) VALUES (0, " + y + ", ?, 'Sem desdobramento')",
                           {uf});
        }
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES"
                       " (501, 'ISS de terceiros')");
        // An account without a PCASP classification in any exercise.
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES"
                       " (502, 'Sem classificação')");
    }
    // Leftovers from an earlier test would shift the receipt numbers and break the counts, so the
    // receipts, bank rows, annulment sources, payment links, payments and queue are all emptied.
    // The accounts, units and sources of the suite are left alone.
    void SetUp() override {
        for (const char* table :
             {"CON_LANC_MOV_EXTRA_RECEITA", "CON_CC_LANCAMENTOS", "CON_LC_MV_EXTRA_REC_ANUL_FONTE",
              "CON_LANC_MOV_EXTRA_VINC", "CON_LANC_MOVIMENTO_EXTRA", "CON_NCLISTA_GERACAO",
              "CON_NCGERACAO_LIVROS"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        // Puts back one book generation row for entity 1 in March 2024, the month that the default
        // bodies and the Context headers use.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    }

    // A typed receipt of AValue on 15/03/2024 into account 85.
    static TJson Body(double AValue, int AInterferencia = 0) {
        // movNlanc 0 asks for a new number; a change sets the existing one instead. The single
        // bank row repeats AValue because a receipt is refused when its bank rows do not add up to
        // movValor. A nonzero AInterferencia makes it an interference receipt, which is queued as
        // 30 and listed on its own route.
        return TJson{{"movNlanc", 0},
                     {"movTipo", "N"},
                     {"tceCodigo", 501},
                     {"tceDescricao", "ISS de terceiros"},
                     {"orgCodigo", 1},
                     {"idOrgao", 982024},
                     {"movData", "15/03/2024"},
                     {"movMes", 3},
                     {"movDia", 15},
                     {"movValor", AValue},
                     {"movHistorico", "ISS retido por terceiros"},
                     {"fonteIduso", 1},
                     {"fonteRecursos", "500"},
                     {"desdobramentoFonte", 0},
                     {"entInterferencia", AInterferencia},
                     {"receitaFinanceiro",
                      TJson::array({{{"cocCodigo", 85}, {"cclValor", AValue}, {"fonteIduso", 1},
                                     {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                     {"docCodigo", 1}}})}};
    }
    // The annulment of AValue of receipt AId on 20/03/2024, all from account 85.
    static TJson Annulment(int AId, double AValue) {
        // The source row carries the same amount as the annulment, since the two totals must
        // agree. 20/03 lies after both the 15/03 of Body and the 10/03 of Stored, so the date
        // rules pass unless a test changes it.
        return TJson{{"id", AId},
                     {"dataAnulacao", "20/03/2024"},
                     {"mesAnulacao", 3},
                     {"anuMotivo", "Recolhido a maior"},
                     {"movValorAnulado", AValue},
                     {"fonteAnulacao",
                      TJson::array({{{"conta", 85}, {"fonteRecursos", 500},
                                     {"desdobramentoFonte", 0}, {"iduso", 1},
                                     {"valorAnulado", AValue}}})}};
    }
    // The exercise and month travel as headers, apart from the dates in the body. Rules that
    // compare a date with the selected period use these, so a February date in a default request
    // is refused as outside the month.
    static httplib::Headers Context(int AYear = 2024, int AMonth = 3) {
        return {{"exercicio", std::to_string(AYear)}, {"competencia", std::to_string(AMonth)}};
    }
    // Only the year can be chosen; the month stays 3. Put offers no year at all and is always
    // March 2024.
    static TAnswer Post(const std::string& APath, const TJson& ABody, int AYear = 2024) {
        return Answer(Session->Client().Post(APath, Context(AYear), ABody.dump(),
                                             "application/json"));
    }
    static TAnswer Put(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Put(APath, Context(), ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& APath, int AYear = 2024) {
        return Answer(Session->Client().Get(APath, Context(AYear)));
    }
    static TAnswer Delete(const std::string& APath, int AYear = 2024) {
        return Answer(Session->Client().Delete(APath, Context(AYear)));
    }
    // Returns the first column of the first row. No row and a NULL value both come back as "null",
    // so a test that must tell them apart needs a query that does so. Queries add || '' to an
    // amount to have the database format it, giving "120.00" with its two decimals.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The count comes back as text, so it is compared with "1" and not 1. Without AWhere it counts
    // the whole table, for every entity and exercise.
    static std::string Count(const std::string& ATable, const std::string& AWhere = "1 = 1") {
        return Text("SELECT COUNT(*) FROM " + ATable + " WHERE " + AWhere);
    }
    // Path and message must both match exactly; other refusals beside the wanted one do not
    // matter. When "data" is a sentence and not a list, the loop sees one entry that is no object
    // and the result is false. The answer must have a "data" member, because operator[] on a const
    // JSON value requires the key.
    static bool Has(const TAnswer& AAnswer, const std::string& APath, const std::string& AText) {
        for (const auto& entry : AAnswer.Body["data"])
            if (entry.is_object() && entry.value("path", "") == APath &&
                entry.value("message", "") == AText)
                return true;
        return false;
    }
    // A stored receipt straight into the table; its ID.
    static std::string Stored(int ANumber, const std::string& AColumns = "",
                              const std::string& AValues = "", int AYear = 2024) {
        // Goes round the save: no rule runs, no bank rows are written and nothing is queued. The
        // receipt is worth 100.00, dated 10 March, for account 501. AColumns and AValues are
        // pasted into the statement, so each starts with a comma and they must list the same
        // fields in the same order.
        const std::string y = std::to_string(AYear);
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (MOV_NLANC, ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
            " PNL_CODIGO, ID_ORGAO, ORG_CODIGO, MOV_DATA, MOV_MES, MOV_DIA, MOV_VALOR, MOV_TIPO,"
            " MOV_HISTORICO, FONTE_RECURSOS" + AColumns + ") VALUES (" + std::to_string(ANumber) +
            ", 1, " + y + ", 501, 501, 98" + y + ", 1, '" + y + "-03-10', 3, 10, 100, 'N',"
            " 'Receita', '500'" + AValues + ")");
        // The ID is looked up by exercise and number, without the entity, so ANumber must not
        // repeat within an exercise in the same test.
        return Text("SELECT ID FROM CON_LANC_MOV_EXTRA_RECEITA WHERE EXE_ANO = " + y +
                    " AND MOV_NLANC = " + std::to_string(ANumber));
    }
};

TEST_F(ConLancMovExtraReceitaTest, SavesNumbersPostsChangesAndDeletesWithItsBankRows) {
    const TAnswer first = Post(kRoot, Body(150));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const TJson& a = first.Body["data"];
    EXPECT_EQ(a["movNlanc"], 1);
    EXPECT_TRUE(a["processoContabilizacao"].is_object()) << a.dump();
    // Kept as text because it is only pasted into SQL and URLs from here on.
    const std::string idA = a["id"].dump();
    // The two tables are joined without a condition, which gives one line only because each holds
    // a single row at this point. The link is tested in the IIF instead: "ligado" needs the bank
    // row to share both the journal id and the ledger entry number of the receipt.
    EXPECT_EQ(Text("SELECT C.CCL_OPERACAO || '|' || C.CCL_VALOR || '|' || C.CCL_HISTORICO || '|'"
                   " || C.CCL_CHEQUE_TICADO || '|' || C.CCL_TICAGEM_DATA || '|' ||"
                   " IIF(C.ID_LVRDIARIO = R.ID_LVRDIARIO AND C.LVR_LANC_RAZAO ="
                   " R.LVR_RAZAO_FINANCEIRO, 'ligado', 'solto') FROM CON_CC_LANCAMENTOS C,"
                   " CON_LANC_MOV_EXTRA_RECEITA R WHERE R.ID = " + idA),
              "CD|150.00|Rec. Extra - ISS de terceiros - Lanc. nº 1|1|2024-03-15|ligado");
    // LIST folds all queue rows into one string, so the comparison also proves that there is just
    // one.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || ':' || " + std::string(book_queue_keys::kDocument) +
                   ", ';') FROM CON_NCLISTA_GERACAO"),
              "22:mov_nlanc=1 tipo=CD");

    // An interference receipt shares the numbering and queues 30, not 22.
    const TAnswer second = Post(kRoot, Body(80, 5));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    EXPECT_EQ(second.Body["data"]["movNlanc"], 2);
    // The queued key names the receipt by its number, 2, and not by its ID.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO",
                    "ID_TABELA = 30 AND CHAVE_COLUNA_1 = 'mov_nlanc' AND CHAVE_VALOR_1 = 2"),
              "1");
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO", "ID_TABELA = 22"), "1");

    // The lists: each route its own kind, always as an array.
    const TAnswer ordinary = Get(kRoot);
    ASSERT_EQ(ordinary.Status, 200) << ordinary.Body.dump();
    ASSERT_EQ(ordinary.Body["data"]["conLancMovExtraReceitas"].size(), 1u);
    EXPECT_EQ(ordinary.Body["data"]["conLancMovExtraReceitas"][0]["movNlanc"], 1);
    const TAnswer interference = Get(kRoot + "interferencia");
    ASSERT_EQ(interference.Body["data"]["conLancMovExtraReceitas"].size(), 1u);
    EXPECT_EQ(interference.Body["data"]["conLancMovExtraReceitas"][0]["movNlanc"], 2);
    // A filter that matches nothing still answers 200 with an array, so a caller can loop over it
    // without a check.
    const TAnswer none = Get(kRoot + "?movNlanc=99");
    ASSERT_EQ(none.Status, 200) << none.Body.dump();
    EXPECT_TRUE(none.Body["data"]["conLancMovExtraReceitas"].is_array()) << none.Body.dump();
    EXPECT_EQ(Get(kAnul).Body["data"]["conLancMovExtraReceitas"].size(), 0u);

    // The detail, with the payments that use it.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT,"
        " MOV_NLANC_REC, EXE_ANO_REC, ENT_CODIGO_REC, PLN_CODIGO, MOV_VALOR) VALUES"
        " (7, 2024, 1, 1, 2024, 1, 501, 20)");
    // ... and its counterpart rows: the bank rows its save wrote under its ledger link.
    const TAnswer detail = Get(kRoot + "detalhe/?id=" + idA);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    ASSERT_EQ(detail.Body["data"]["pagamentoVinculado"].size(), 1u) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["pagamentoVinculado"][0]["movNlancExt"], 7);
    ASSERT_EQ(detail.Body["data"]["dadosFinanceirosRec"].size(), 1u) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["dadosFinanceirosRec"][0]["codConta"], 85);
    EXPECT_EQ(Get(kRoot + "detalhe/?id=999999").Body.value("error", ""),
              "Lançamento de Receita não localizada");
    // A receipt with a linked payment cannot be deleted, as the delete checks further down show,
    // so the planted link has to go before the delete at the end.
    Session->Database()->ExecuteSql("DELETE FROM CON_LANC_MOV_EXTRA_VINC");

    // A change keeps its number and the bank row it sends back; a row it no longer sends goes.
    TJson change = Body(120);
    // Body sends no id, so the number is what makes this a change of receipt 1 instead of a third
    // receipt.
    change["movNlanc"] = 1;
    // The first row carries the ID of the stored 150.00 row and turns it into 100.00; the second
    // has no ID and is new. Together they make 120.00, the new value of the receipt, as the total
    // rule demands.
    change["receitaFinanceiro"] = TJson::array(
        {{{"id", std::stoi(Text("SELECT ID FROM CON_CC_LANCAMENTOS WHERE CCL_VALOR = 150"))},
          {"cocCodigo", 85}, {"cclValor", 100}, {"docCodigo", 1}},
         {{"cocCodigo", 85}, {"cclValor", 20}, {"docCodigo", 1}}});
    const TAnswer changed = Put(kRoot, change);
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(changed.Body["data"]["movNlanc"], 1);
    EXPECT_EQ(Text("SELECT MOV_VALOR || '' FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " + idA),
              "120.00");
    // The rows are reached through the journal id, so the result "2|120.00" proves that the kept
    // row and the new one both hang on the receipt, with no old 150.00 among them.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(C.CCL_VALOR) FROM CON_CC_LANCAMENTOS C"
                   " JOIN CON_LANC_MOV_EXTRA_RECEITA R ON R.ID_LVRDIARIO = C.ID_LVRDIARIO"
                   " WHERE R.ID = " + idA),
              "2|120.00");
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), "2");

    // The delete takes the receipt's bank rows and no other.
    const TAnswer deleted = Delete(kRoot + idA);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Lançamento de Receita excluído.");
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), "1");
    // 80.00 is the bank row of the interference receipt. It shares the account with the deleted
    // one, so a delete by account alone would have taken it too.
    EXPECT_EQ(Text("SELECT LIST(CCL_VALOR) FROM CON_CC_LANCAMENTOS"), "80.00");
}

// Each case starts from a body that would pass and changes a few fields, so the expected messages
// come from those changes. Expected is a subset: further messages in the answer do not fail the
// case.
TEST_F(ConLancMovExtraReceitaTest, RefusesEveryFailingRuleAtOnceAndWritesNothing) {
    struct TCase {
        const char* Name;
        std::vector<std::pair<const char*, TJson>> Changes;
        std::vector<std::pair<std::string, std::string>> Expected;
    };
    // Used by two cases: a date in 2023 and a blank date, which gets this message in addition to
    // the one for the empty field.
    const std::string outOfYear =
        "Você está tentando lançar uma Receita com a data fora do exercício selecionado. Não é "
        "permitido o lançamento de uma Receita fora do exercício selecionado no momento.";
    const std::vector<TCase> cases = {
        {"conta sem PCASP, valores, fonte",
         {{"tceCodigo", 502}, {"movValor", 100.01}, {"fonteRecursos", ""}},
         {{"tceCodigo",
           "Essa conta não pode ser selecionada, pois não foi classificada a conta PCASP no "
           "exercício."},
          {"cclValor", "O valor da receita deve ser igual ao valor dos dados Financeiros."},
          {"fonteRecursos", "O Campo Fonte é obrigatório."}}},
        {"sem dados financeiros",
         {{"receitaFinanceiro", TJson::array()}},
         {{"ccl_valor", "O valor da receita deve ser igual ao valor dos dados Financeiros."}}},
        {"protocolo e ordem de pagamento",
         {{"protocolo", "TCE-1"}, {"opNumero", 7}},
         {{"protocolo",
           "Esta receita não pode ser alterada, pois a competência já foi protocolada."},
          {"opNumero",
           "Esta receita não pode ser alterada, pois o lançamento está vinculado a uma "
           "retenção."}}},
        {"campos em branco",
         {{"movData", " "}, {"tceCodigo", 0}, {"orgCodigo", 0}, {"movHistorico", " "}},
         {{"movData", "O Campo Data da Receita não pode ficar em branco."},
          {"tceCodigo", "O Campo Código da Conta não pode ficar em branco."},
          {"orgCodigo", "O Campo Unidade não pode ficar em branco."},
          {"movHistorico", "O Campo Histórico não pode ficar em branco."},
          {"movData", outOfYear}}},
        {"mês de março com a competência de abril",
         {{"movData", "15/02/2024"}},
         {{"movData",
           "Você está tentando lançar uma Receita com a data no mês de Fevereiro Não é "
           "permitido o lançamento de uma Receita fora do mês selecionado no momento."}}},
        {"outro exercício", {{"movData", "15/03/2023"}}, {{"movData", outOfYear}}},
        {"data que não é data", {{"movData", "31/02/2024"}}, {{"undefined", ""}}}};
    for (const TCase& c : cases) {
        TJson body = Body(100);
        // Assigning by name replaces a field of Body or adds one it lacks, such as protocolo and
        // opNumero.
        for (const auto& [name, value] : c.Changes) body[name] = value;
        const TAnswer refused = Post(kRoot, body);
        EXPECT_EQ(refused.Status, 400) << c.Name << ": " << refused.Body.dump();
        for (const auto& [path, text] : c.Expected) {
            // Has is not used here because an expected text may be empty, which means that any
            // message under that path will do. The impossible date 31/02/2024 relies on this.
            bool found = false;
            for (const auto& entry : refused.Body["data"])
                found = found || (entry.value("path", "") == path &&
                                  (text.empty() || entry.value("message", "") == text));
            EXPECT_TRUE(found) << c.Name << ": " << path << " " << text << "\n"
                               << refused.Body.dump();
        }
    }
    // Counted once after the loop, so a single row left by any of the cases shows up here.
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), "0");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "0");
    // A fraction of a cent is no amount: refused, naming the field, and nothing written.
    TJson cut = Body(100);
    // The bank row stays at 100.00. Were the value rounded or cut to cents before the check, it
    // could be stored as a different amount from the one sent.
    cut["movValor"] = 100.005;
    const TAnswer fraction = Post(kRoot, cut);
    EXPECT_EQ(fraction.Status, 400);
    EXPECT_NE(fraction.Body.dump().find("campo movValor"), std::string::npos) << fraction.Body.dump();
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), "0");
    // A body that is no receipt.
    const TAnswer unbound = Answer(Session->Client().Post(kRoot, Context(), "[1]",
                                                          "application/json"));
    EXPECT_EQ(unbound.Status, 400);
    EXPECT_EQ(unbound.Body["data"], "Não foi possível salvar a receita") << unbound.Body.dump();
}

TEST_F(ConLancMovExtraReceitaTest, AQueueThatFailsLeavesNoReceiptNoBankRow) {
    auto db = Session->Database();
    db->ExecuteSql("CREATE EXCEPTION TESTE_FILA_RECUSADA 'fila recusada'");
    // The trigger makes every insert into the queue raise, whatever was written before it. Receipt
    // and bank row can then be absent only if they share a transaction with the queue row.
    db->ExecuteSql("CREATE TRIGGER TESTE_FILA_RECUSADA_BI FOR CON_NCLISTA_GERACAO BEFORE INSERT"
                   " AS BEGIN EXCEPTION TESTE_FILA_RECUSADA; END");
    const TAnswer refused = Post(kRoot, Body(150));
    // Dropped before the expectations so that later saves can queue again. The trigger goes first
    // because Firebird does not drop an exception that a trigger still uses.
    db->ExecuteSql("DROP TRIGGER TESTE_FILA_RECUSADA_BI");
    db->ExecuteSql("DROP EXCEPTION TESTE_FILA_RECUSADA");
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body["data"], "Não foi possível salvar a receita") << refused.Body.dump();
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), "0");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "0");
    // The same receipt afterwards is stored once, under number 1.
    const TAnswer saved = Post(kRoot, Body(150));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The failed attempt did not use up a number, so the sequence has no gap.
    EXPECT_EQ(saved.Body["data"]["movNlanc"], 1);
}

TEST_F(ConLancMovExtraReceitaTest, DeleteChecksRefuseWithEveryReason) {
    // OP_NUMERO alone marks the receipt as a retention of a payment order; no order row is needed
    // for the refusal.
    const std::string retention = Stored(1, ", OP_NUMERO", ", 4");
    TAnswer refused = Delete(kRoot + retention);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_TRUE(Has(refused, "DELETE",
                    "Esta receita não pode ser excluída, pois o lançamento está vinculado a uma "
                    "retenção. Primeiro você deve excluir o Pagamento."))
        << refused.Body.dump();

    const std::string annulled = Stored(2, ", DATA_ANULACAO", ", '2024-03-12'");
    refused = Delete(kRoot + annulled);
    EXPECT_TRUE(Has(refused, "DELETE",
                    "Não é possível excluir esta receita pois existe uma Anulação para este "
                    "registro."))
        << refused.Body.dump();

    const std::string used = Stored(3);
    // Both the payment and its link to receipt 3 are planted, and the delete answers with one
    // message naming the account and another naming payment 12. The two must arrive together,
    // which is why the same answer is searched twice.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, ENT_CODIGO, EXE_ANO, MOV_NLANC) VALUES"
        " (9901, 1, 2024, 12)");
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT,"
        " MOV_NLANC_REC, EXE_ANO_REC, ENT_CODIGO_REC, PLN_CODIGO, MOV_VALOR) VALUES"
        " (12, 2024, 1, 3, 2024, 1, 501, 30)");
    refused = Delete(kRoot + used);
    EXPECT_TRUE(Has(refused, "DELETE", "A conta nº 501 está vinculada a um pagamento extra nº 12."))
        << refused.Body.dump();
    EXPECT_TRUE(Has(refused, "DELETE",
                    "Não é possível excluir esta receita pois está vinculado ao pagamento extra "
                    "orçamentário 12."))
        << refused.Body.dump();

    // An id no receipt of the request's entity has: no date, so the exercise and month refuse.
    Session->Database()->ExecuteSql(
        "UPDATE CON_LANC_MOV_EXTRA_RECEITA SET ENT_CODIGO = 2 WHERE MOV_NLANC = 1");
    // Receipt 1 was refused as a retention at the start. Now that it belongs to entity 2 it must
    // get the same answer as an id that does not exist, so nothing about another entity's receipt
    // comes through.
    for (const std::string& id : {std::string("999999"), retention}) {
        refused = Delete(kRoot + id);
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_TRUE(Has(refused, "DELETE",
                        "Você está tentando excluir uma Receita com a data fora do exercício "
                        "selecionado. Não é permitido excluir o lançamento de uma Receita fora "
                        "do exercício selecionado no momento."))
            << refused.Body.dump();
    }
    // The table is counted for all entities, so the receipt moved to entity 2 is one of the three.
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), "3");
}

TEST_F(ConLancMovExtraReceitaTest, AnnulmentWritesTheStoredReceiptReplacesSourcesAndPosts) {
    const TAnswer saved = Post(kRoot, Body(100));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    const std::string ids = std::to_string(id);

    const TAnswer annulled = Post(kAnul, Annulment(id, 40));
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    EXPECT_EQ(annulled.Body["data"]["movNlanc"], 1);
    EXPECT_TRUE(annulled.Body["data"]["processoContabilizacao"].is_object());
    // The annulled amount is written beside MOV_VALOR and not subtracted from it: 40.00 annulled,
    // and the receipt still says 100.00.
    EXPECT_EQ(Text("SELECT MOV_VALOR_ANULADO || '|' || DATA_ANULACAO || '|' || MES_ANULACAO ||"
                   " '|' || ANU_MOTIVO || '|' || MOV_VALOR FROM CON_LANC_MOV_EXTRA_RECEITA"
                   " WHERE ID = " + ids),
              "40.00|2024-03-20|3|Recolhido a maior|100.00");
    EXPECT_EQ(Text("SELECT SEQ || '|' || MOV_NLANC || '|' || VALOR_ANULADO FROM"
                   " CON_LC_MV_EXTRA_REC_ANUL_FONTE WHERE ID_MOVNLANC = " + ids),
              "1|1|40.00");
    // The annulment is queued under 29 with the receipt's number; the receipt's own entry under 22
    // is a separate one.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO",
                    "ID_TABELA = 29 AND CHAVE_COLUNA_1 = 'mov_nlanc' AND CHAVE_VALOR_1 = 1"),
              "1");

    // A second save replaces the source rows; the lists and the detail of the annulments.
    TJson again = Annulment(id, 60);
    // Two rows with the same account and source are legal and stay apart, numbered 1 and 2. Their
    // 30 and 30 add up to the 60 annulled; if they were merged, or the earlier 40.00 row survived,
    // the list read below would differ.
    again["fonteAnulacao"] = TJson::array(
        {{{"conta", 85}, {"fonteRecursos", 500}, {"desdobramentoFonte", 0}, {"valorAnulado", 30}},
         {{"conta", 85}, {"fonteRecursos", 500}, {"desdobramentoFonte", 0}, {"valorAnulado", 30}}});
    ASSERT_EQ(Put(kAnul, again).Status, 200);
    // LIST promises no order by itself, so the rows are sorted in the inner query first.
    EXPECT_EQ(Text("SELECT LIST(SEQ || ':' || VALOR_ANULADO) FROM (SELECT SEQ, VALOR_ANULADO FROM"
                   " CON_LC_MV_EXTRA_REC_ANUL_FONTE ORDER BY SEQ)"),
              "1:30.00,2:30.00");
    EXPECT_EQ(Get(kAnul).Body["data"]["conLancMovExtraReceitas"].size(), 1u);
    EXPECT_EQ(Get(kAnul + "interferencia").Body["data"]["conLancMovExtraReceitas"].size(), 0u);
    const TAnswer detail = Get(kAnul + "detalhe/?id=" + ids);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["fonteAnulacao"].size(), 2u) << detail.Body.dump();
    // The request sent only code 500; the description comes from the source row inserted for the
    // suite.
    EXPECT_EQ(detail.Body["data"]["fonteAnulacao"][0]["fonteDescricao"], "Recursos livres");

    // An interference receipt's annulment posts 35.
    const TAnswer other = Post(kRoot, Body(50, 5));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    // Annuls the full 50.00: an annulment equal to the receipt's value is allowed when nothing was
    // paid out of it.
    ASSERT_EQ(Post(kAnul, Annulment(other.Body["data"]["id"], 50)).Status, 200);
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO",
                    "ID_TABELA = 35 AND CHAVE_COLUNA_1 = 'mov_nlanc' AND CHAVE_VALOR_1 = 2"),
              "1");
    // The first receipt's annulment was saved twice, by POST and then by PUT, and still has a
    // single entry in the queue.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO", "ID_TABELA = 29"), "1");

    // A change of the receipt from its own screen keeps its annulment.
    TJson change = Body(100);
    // The receipt's screen sends its annulment fields empty or zero. The save must leave those
    // columns as stored, or correcting a description would undo the 60.00 annulled.
    change["movNlanc"] = 1;
    change["movHistorico"] = "Histórico corrigido";
    change["dataAnulacao"] = "";
    change["movValorAnulado"] = 0;
    ASSERT_EQ(Put(kRoot, change).Status, 200);
    EXPECT_EQ(Text("SELECT MOV_HISTORICO || '|' || MOV_VALOR_ANULADO || '|' || DATA_ANULACAO ||"
                   " '|' || ANU_MOTIVO FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " + ids),
              "Histórico corrigido|60.00|2024-03-20|Recolhido a maior");

    // An id no stored receipt has is refused, and no half row appears.
    const TAnswer unknown = Post(kAnul, Annulment(999999, 10));
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_TRUE(Has(unknown, "movNlanc", "Lançamento de Receita não localizada"))
        << unknown.Body.dump();
    // Still the two receipts saved above. A save that inserts when it finds no row would have
    // added a third with annulment columns only.
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), "2");
    // A body that binds to no receipt.
    const TAnswer unbound =
        Answer(Session->Client().Post(kAnul, Context(), "[1]", "application/json"));
    EXPECT_EQ(unbound.Status, 400);
    EXPECT_EQ(unbound.Body["data"], "Não foi possível salvar a anulação da receita.");
}

TEST_F(ConLancMovExtraReceitaTest, AnnulmentRefusalsAndTheBalanceOfWhatWasPaidOut) {
    // The paid-out amount is planted on the receipt itself, without any link row. Of 100.00 with
    // 70.00 used, 30.00 may be annulled: 40 is refused and exactly 30 passes.
    const std::string used = Stored(1, ", MOV_SALDO_UTILIZADO", ", 70");
    const int id = std::stoi(used);
    TAnswer refused = Post(kAnul, Annulment(id, 40));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_TRUE(Has(refused, "movValorAnulado",
                    "Receita Extra-Orçamentária - Lanç. n. 1 da entidade: 1. Valor: 100,00. "
                    "Utilizado: 70,00. Verifique os pagamentos"))
        << refused.Body.dump();
    EXPECT_EQ(Post(kAnul, Annulment(id, 30)).Status, 200);
    // With 10.00 annulled before, the next one names the annulled value.
    Session->Database()->ExecuteSql(
        "UPDATE CON_LANC_MOV_EXTRA_RECEITA SET MOV_VALOR_ANULADO = 10 WHERE ID = " + used);
    // The limit is still 30.00, because a new annulment replaces the old one instead of adding to
    // it; 31 fails by 1.00. What changes is the text: once something is annulled the message gives
    // that amount and leaves out the amount used.
    refused = Post(kAnul, Annulment(id, 31));
    EXPECT_TRUE(Has(refused, "movValorAnulado",
                    "Receita Extra-Orçamentária - Lanç. n. 1 da entidade: 1. Valor: 100,00. "
                    "Anulado: 10,00. Verifique as anulações"))
        << refused.Body.dump();

    // Dated before the receipt, without a reason, more than the receipt, sources that differ.
    TJson bad = Annulment(id, 120);
    // One body breaks several rules: 05/03 is before the receipt's 10/03, the reason is only a
    // space, 120 exceeds the receipt's 100, and the sources give 100 against 120. All five
    // messages are expected in one answer, two of them for the date and one with an empty path.
    bad["dataAnulacao"] = "05/03/2024";
    bad["anuMotivo"] = " ";
    bad["fonteAnulacao"][0]["valorAnulado"] = 100;
    refused = Post(kAnul, bad);
    for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
             {"", "O valor da Anulação da Receita deve ser igual ao valor dos dados Financeiros."},
             {"dataAnulacao", "A data da Anulação não pode ser maior que o lançamento da receita."},
             {"dataAnulacao",
              "A data da Anulação da Receita não pode ser inferior a data do Lançamento."},
             {"movValorAnulado",
              "O valor da Anulação não pode ser maior que o valor do Lançamento."},
             {"anuMotivo", "O Campo Motivo não pode ficar em branco."}})
        EXPECT_TRUE(Has(refused, path, text)) << path << " " << text << "\n"
                                              << refused.Body.dump();
    // Zero with no source rows keeps the two totals equal, so the amount is refused for being zero
    // and not for a difference between them.
    TJson blank = Annulment(id, 0);
    blank["dataAnulacao"] = "";
    blank["fonteAnulacao"] = TJson::array();
    refused = Post(kAnul, blank);
    for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
             {"movValorAnulado", "O valor da Anulação não pode ser menor que Zero."},
             {"dataAnulacao", "O Campo Data da Anulação da Receita não pode ficar em branco."}})
        EXPECT_TRUE(Has(refused, path, text)) << path << " " << text << "\n"
                                              << refused.Body.dump();
    // A retention of a payment order is not annulled here.
    const std::string retention = Stored(2, ", OP_NUMERO", ", 4");
    refused = Post(kAnul, Annulment(std::stoi(retention), 10));
    EXPECT_TRUE(Has(refused, "opNumero",
                    "Esta receita não pode ser anulado, pois o lançamento está vinculado a uma "
                    "retenção."))
        << refused.Body.dump();
    // 10.00 is the value planted by the UPDATE; the refused requests after it wrote nothing over
    // it.
    EXPECT_EQ(Text("SELECT MOV_VALOR_ANULADO || '' FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " + used),
              "10.00");
}

// What extra-budget payments paid out of a receipt is what their links to it use: an annulment
// may leave no less than that in the receipt, whatever was annulled before.
TEST_F(ConLancMovExtraReceitaTest, AnAnnulmentLeavesWhatPaymentsPaidOutOfTheReceipt) {
    // UPDATE OR INSERT with MATCHING makes the row the same whether or not it was there, so this
    // can run again on the same database.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES (983,"
        " 'Fisco municipal', 'J') MATCHING (CRE_CODIGO)");
    // Account 85 registers source 1.500.0, with no opening balance: what the payment spends
    // is what the receipt brought in.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
        " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
        " DESTREC_CODIGO, SALDO_INICIAL) VALUES (9860, 2024, 1, 85, 1, '500', 0, 1, 500,"
        " '0000000', 0) MATCHING (ID)");
    TJson received = Body(1500);
    // Body's bank row lacks these three fields. With them the receipt falls under the same full
    // source key as the account's source row and the payment below, so its 1500 counts as the
    // balance that the payment spends.
    received["receitaFinanceiro"][0].update(
        {{"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000000"}});
    const TAnswer receipt = Post(kRoot, received);
    ASSERT_EQ(receipt.Status, 200) << receipt.Body.dump();
    const int id = receipt.Body["data"]["id"];
    const int number = receipt.Body["data"]["movNlanc"];
    // 600.00 of it paid out by an extra-budget payment from account 85.
    const TJson bank = {{"cocCodigo", 85},        {"cclValor", 600},      {"fonteIduso", 1},
                        {"fonteRecursos", 500},   {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                        {"drespCodigo", 500},     {"destrecCodigo", "0000000"},
                        {"docCodigo", 1}};
    // The amount stands in three places that agree: the payment, its bank row and its link. The
    // link names the receipt by number, exercise, entity and id, and its movValor is what counts
    // as used from the receipt.
    const TJson payment = {
        {"movNlanc", 0},          {"movData", "18/03/2024"}, {"movMes", 3},
        {"movDia", 18},           {"movValor", 600},         {"movHistorico", "Repasse do ISS"},
        {"tceCodigo", 501},       {"orgCodigo", 1},          {"idOrgao", 982024},
        {"orgao", "02"},          {"unidade", "001"},        {"codCredor", 983},
        {"fonteIduso", 1},        {"fonteRecursos", "500"},  {"desdobramentoFonte", 0},
        {"conOp", TJson::array({{{"id", 0}}})},
        {"conCcLancamentos", TJson::array({bank})},
        {"conLancMovExtraVincs",
         TJson::array({{{"cocCodigo", 85}, {"movNlancRec", number}, {"exeAnoRec", 2024},
                        {"entCodigoRec", 1}, {"idMovnlancrec", id}, {"movValor", 600},
                        {"tceCodigo", 501}}})}};
    const TAnswer paid = Post("/api/v1/torvane/contabil/movimentoextra", payment);
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump();

    // Amounts in the messages use a point for thousands and a comma for decimals, hence 1.500,00.
    const std::string head = "Receita Extra-Orçamentária - Lanç. n. " + std::to_string(number) +
                             " da entidade: 1. Valor: 1.500,00. ";
    // The order matters, since each case meets what the ones before stored. With 1500 received and
    // 600 paid out, 900 is the most that can be annulled: 900.01 fails by a cent and 900 passes.
    // From then on 1000 is refused with the annulled amount in the text.
    const struct {
        double Value;
        int Status;
        std::string Refusal;  // empty when it passes
    } cases[] = {
        {1500, 400, head + "Utilizado: 600,00. Verifique os pagamentos"},
        {1000, 400, head + "Utilizado: 600,00. Verifique os pagamentos"},
        {900.01, 400, head + "Utilizado: 600,00. Verifique os pagamentos"},
        {900, 200, ""},
        // With 900.00 annulled, the refusal names the annulment.
        {1000, 400, head + "Anulado: 900,00. Verifique as anulações"},
        {1500, 400, head + "Anulado: 900,00. Verifique as anulações"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        const TAnswer answer = Post(kAnul, Annulment(id, c.Value));
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        if (!c.Refusal.empty())
            EXPECT_TRUE(Has(answer, "movValorAnulado", c.Refusal)) << answer.Body.dump();
    }
    // The two refusals after the 900.00 left it in place.
    EXPECT_EQ(Text("SELECT MOV_VALOR_ANULADO || '' FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " +
                   std::to_string(id)),
              "900.00");
    // The lists give what was paid out of it.
    const TAnswer list = Get(kAnul + "?movNlanc=" + std::to_string(number));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    ASSERT_EQ(list.Body["data"]["conLancMovExtraReceitas"].size(), 1u) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conLancMovExtraReceitas"][0].value("movSaldoUtilizado", 0.0),
              600.0);

    // Annulments sent at once run one after the other: the row keeps one that leaves the
    // 600.00, never more.
    const std::vector<double> values = {850, 900, 901, 1200};
    const auto answers = AllAtOnce(static_cast<int>(values.size()), [&](int AIndex) {
        return Post(kAnul, Annulment(id, values[static_cast<size_t>(AIndex)]));
    });
    // The outcome does not depend on the order, because each annulment replaces the stored one and
    // is measured against the 600.00 paid out alone. 850 and 900 pass even if another was stored
    // first; 901 and 1200 never do.
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i].Status, values[i] <= 900 ? 200 : 400) << values[i];
    const double annulled = std::stod(Text(
        "SELECT MOV_VALOR_ANULADO || '' FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " +
        std::to_string(id)));
    // Which of the two remains depends on which ran last, so either is accepted. Both are whole
    // numbers, so comparing doubles with == is exact.
    EXPECT_TRUE(annulled == 850 || annulled == 900) << annulled;
}

// A receipt keeps one annulment, which each save writes anew. Annulments sent at once wait for
// each other: each finds the receipt as the one before left it, those that leave what was paid
// out pass, the others get the balance message, and the receipt keeps one of the annulments
// answered with its own source row.
TEST_F(ConLancMovExtraReceitaTest, ParallelAnnulmentsOfAReceiptNeverTakeWhatWasPaidOut) {
    // 100.00 of which 60.50 were paid out: 39.50 at most may be annulled.
    const std::string id = Stored(1, ", MOV_SALDO_UTILIZADO", ", 60.5");
    // The first five are at most 39.5 and pass; 39.51 misses by a cent. If the amounts were added
    // up instead of replaced, not all five could pass: together they make 105.25.
    const std::vector<double> values = {5, 10.25, 20.5, 30, 39.5, 39.51, 45, 99.99};
    const auto answers = AllAtOnce(static_cast<int>(values.size()), [&](int AIndex) {
        return Post(kAnul, Annulment(std::stoi(id), values[static_cast<size_t>(AIndex)]));
    });
    // Refused with the balance message, whether an earlier annulment was stored by then or not.
    EXPECT_EQ(Passed(answers, "Receita Extra-Orçamentária - Lanç. n. 1 da entidade: 1. Valor:"
                              " 100,00. "),
              5);
    std::vector<long long> answered;
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].Status == 200, values[i] <= 39.5) << values[i];
        // The amounts are collected in whole cents, 10.25 as 1025, so that the stored value can be
        // looked up among them without rounding differences.
        if (answers[i].Status == 200)
            answered.push_back(
                std::llround(answers[i].Body["data"]["movValorAnulado"].get<double>() * 100));
    }
    const auto cents = [](const std::string& AAmount) {
        return std::llround(std::stod(AAmount) * 100);
    };
    const long long annulled =
        cents(Text("SELECT MOV_VALOR_ANULADO || '' FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " + id));
    EXPECT_NE(std::find(answered.begin(), answered.end(), annulled), answered.end()) << annulled;
    // Five annulments passed, yet one source row is left, and its amount must equal the one on the
    // receipt. A row from one request beside the total of another would fail here.
    EXPECT_EQ(Count("CON_LC_MV_EXTRA_REC_ANUL_FONTE"), "1");
    EXPECT_EQ(cents(Text("SELECT SUM(VALOR_ANULADO) || '' FROM CON_LC_MV_EXTRA_REC_ANUL_FONTE WHERE"
                         " ID_MOVNLANC = " + id)),
              annulled);
    // What the list gives as the receipt's value, annulled and paid-out amounts.
    const TAnswer list = Get(kAnul + "?movNlanc=1");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const auto& receipt = list.Body["data"]["conLancMovExtraReceitas"][0];
    // The amount left is worked out from the list's own figures. If 39.50 was kept last, 10000 -
    // 6050 - 3950 leaves 0; if 5.00 was, 3450 remain.
    const long long left = std::llround((receipt.value("movValor", 0.0) -
                                         receipt.value("movValorAnulado", 0.0) -
                                         receipt.value("movSaldoUtilizado", 0.0)) *
                                        100);
    EXPECT_GE(left, 0) << receipt.dump();
    EXPECT_EQ(left, 10000 - 6050 - annulled);
}

// Extra-budget payments out of the receipts, from account 85, whose source 1.500.0 opens with
// more than any of them spends: only the receipts' balances limit them.
class ExtraReceiptPaidOutTest : public ConLancMovExtraReceitaTest {
protected:
    static constexpr const char* kPayments = "/api/v1/torvane/contabil/movimentoextra";
    void SetUp() override {
        // The base must run first, since it clears the receipts, links and payments. The tables
        // cleared at the end are the additional ones that payments and their annulments write to
        // and the base does not empty.
        ConLancMovExtraReceitaTest::SetUp();
        auto db = Session->Database();
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES"
                       " (983, 'Fisco municipal', 'J') MATCHING (CRE_CODIGO)");
        // The opening balance is 100000, so even eight payments of 250 are covered by the account
        // and a refusal can only come from the receipt's balance.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
            " DESTREC_CODIGO, SALDO_INICIAL) VALUES (9860, 2024, 1, 85, 1, '500', 0, 1, 500,"
            " '0000000', 100000) MATCHING (ID)");
        for (const char* table : {"CON_OP", "CON_LANC_MOVIMENTO_EXT_ANU_FONT"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }
    // The base SetUp does not empty this table, so without the delete the opening balance would
    // remain for whatever test runs next on the same database.
    void TearDown() override {
        Session->Database()->ExecuteSql("DELETE FROM CON_CONTA_CORRENTE_FONTE WHERE ID = 9860");
    }
    // Both are needed: annulments are addressed by Id, lists and messages use Number, and a
    // payment's link carries the two.
    struct TReceipt {
        int Id = 0;
        int Number = 0;
    };
    // Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns one. The test goes on after a failed save.
    static TReceipt Receipt(double AValue) {
        TJson body = Body(AValue);
        body["receitaFinanceiro"][0].update(
            {{"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000000"}});
        const TAnswer saved = Post(kRoot, body);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return {saved.Body["data"].value("id", 0), saved.Body["data"].value("movNlanc", 0)};
    }
    // A payment of AValue out of receipt AReceipt.
    static TAnswer Pay(const TReceipt& AReceipt, double AValue) {
        const TJson bank = {{"cocCodigo", 85},      {"cclValor", AValue},       {"fonteIduso", 1},
                            {"fonteRecursos", 500}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                            {"drespCodigo", 500},   {"destrecCodigo", "0000000"},
                            {"docCodigo", 1}};
        // A complete payment with a single link. AValue goes to the payment, the bank row and the
        // link alike, so what is paid and what is taken from the receipt are the same amount.
        const TJson payment = {
            {"movNlanc", 0},          {"movData", "18/03/2024"}, {"movMes", 3},
            {"movDia", 18},           {"movValor", AValue},      {"movHistorico", "Repasse do ISS"},
            {"tceCodigo", 501},       {"orgCodigo", 1},          {"idOrgao", 982024},
            {"orgao", "02"},          {"unidade", "001"},        {"codCredor", 983},
            {"fonteIduso", 1},        {"fonteRecursos", "500"},  {"desdobramentoFonte", 0},
            {"conOp", TJson::array({{{"id", 0}}})},
            {"conCcLancamentos", TJson::array({bank})},
            {"conLancMovExtraVincs",
             TJson::array({{{"cocCodigo", 85}, {"movNlancRec", AReceipt.Number},
                            {"exeAnoRec", 2024}, {"entCodigoRec", 1},
                            {"idMovnlancrec", AReceipt.Id}, {"movValor", AValue},
                            {"tceCodigo", 501}}})}};
        return Post(kPayments, payment);
    }
    // The annulment of AValue of the saved payment APayment, and of its link.
    static TAnswer AnnulPayment(const TAnswer& APayment, double AValue) {
        // Works on a copy of the saved answer with the annulment fields filled in, so the same
        // payment can be annulled twice in one test. The link's movValorAnulado has to be set
        // along with the total, because it is the link's share that goes back to the receipt.
        TJson body = APayment.Body["data"];
        body.erase("processoContabilizacao");
        body["dataAnulacao"] = "20/03/2024";
        body["anuMotivo"] = "Pago a maior";
        body["pagValorAnulado"] = AValue;
        body["fonteAnulacao"] = TJson::array({{{"anulacao", AValue}, {"cocCodigo", 85},
                                               {"iduso", 1}, {"fonteRecursos", 500},
                                               {"desdobramentoFonte", 0}, {"tipo", "F"}}});
        body["conLancMovExtraVincs"][0]["movValorAnulado"] = AValue;
        return Post(std::string(kPayments) + "/anulacao", body);
    }
    static std::string IdOf(const TAnswer& APayment) {
        return APayment.Body["data"]["id"].dump();
    }
    // What the receipt list gives as the receipt's annulled and paid-out amounts, in cents.
    static std::pair<long long, long long> Taken(const TReceipt& AReceipt) {
        // Reads the amounts through the list route and not from the table, so it checks what a
        // client sees. If there is not exactly one row, the failure is recorded and -1 is
        // returned, which no real amount equals.
        const TAnswer list = Get(kRoot + "?movNlanc=" + std::to_string(AReceipt.Number));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        const auto& rows = list.Body["data"]["conLancMovExtraReceitas"];
        if (!rows.is_array() || rows.size() != 1) {
            ADD_FAILURE() << list.Body.dump();
            return {-1, -1};
        }
        return {std::llround(rows[0].value("movValorAnulado", 0.0) * 100),
                std::llround(rows[0].value("movSaldoUtilizado", 0.0) * 100)};
    }
    static std::string Refusal(const TReceipt& AReceipt, const std::string& AValue,
                               const std::string& AAnnulled, const std::string& AUsed) {
        // AUsed is the total that would be used if the request passed, not the amount used so far:
        // with 600.00 paid out, a payment of 0.01 is refused with "600,01".
        return "Receita Extra-Orçamentária - Lanç. n. " + std::to_string(AReceipt.Number) +
               " da entidade: 1. Valor: " + AValue + ". Anulado: " + AAnnulled +
               ". Utilizado: " + AUsed +
               ". O pagamento não pode utilizar mais que o saldo da receita.";
    }
};

// What was paid out of a receipt is what its links use, kept on the receipt through every
// payment, payment annulment and delete and through the receipt's own annulment; a payment or
// the undoing of a payment annulment that would take more than is left of the receipt is
// refused and leaves it as it was.
TEST_F(ExtraReceiptPaidOutTest, WhatPaymentsPaidOutIsKeptOnTheReceipt) {
    const TReceipt r = Receipt(1500);
    // Declared outside the table because the steps capture them by reference: the step that pays
    // fills the answer that a later step annuls or deletes. The steps can therefore only run in
    // the order given.
    TAnswer first, second, firstAnnulled;
    // Annulled and Used are the state after the step, also for a refused one, where they repeat
    // the step before. With 900 annulled and 600 used, the 1500 are exhausted and one cent is
    // refused. At the end all 1500 are annulled, so giving the payment its 600 back would need
    // 2100.
    const struct {
        const char* What;
        std::function<TAnswer()> Run;
        int Status;
        long long Annulled, Used;  // cents, as the list gives them afterwards
        std::string Refusal;       // of a refused step
    } steps[] = {
        {"pays 600", [&] { return first = Pay(r, 600); }, 200, 0, 60000, ""},
        {"pays 300", [&] { return second = Pay(r, 300); }, 200, 0, 90000, ""},
        {"annuls the first payment", [&] { return firstAnnulled = AnnulPayment(first, 600); },
         200, 0, 30000, ""},
        {"deletes that annulment",
         [&] { return Delete(std::string(kPayments) + "/anulacao/" + IdOf(first)); }, 200, 0,
         90000, ""},
        {"deletes the second payment",
         [&] { return Delete(std::string(kPayments) + "/" + IdOf(second)); }, 200, 0, 60000, ""},
        {"annuls 900 of the receipt", [&] { return Post(kAnul, Annulment(r.Id, 900)); }, 200,
         90000, 60000, ""},
        {"pays one cent more than is left", [&] { return Pay(r, 0.01); }, 400, 90000, 60000,
         Refusal(r, "1.500,00", "900,00", "600,01")},
        {"annuls the first payment again", [&] { return AnnulPayment(first, 600); }, 200, 90000,
         0, ""},
        {"annuls all of the receipt", [&] { return Post(kAnul, Annulment(r.Id, 1500)); }, 200,
         150000, 0, ""},
        {"deletes the payment's annulment", [&] {
             // The annulment is deleted under the payment's own id, as it is stored with the
             // payment. Undoing it would take the 600 out of the receipt again, which is why a
             // delete can hit the balance rule.
             return Delete(std::string(kPayments) + "/anulacao/" + IdOf(first));
         }, 400, 150000, 0, Refusal(r, "1.500,00", "1.500,00", "600,00")},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.What);
        const TAnswer answer = step.Run();
        EXPECT_EQ(answer.Status, step.Status) << answer.Body.dump();
        if (!step.Refusal.empty())
            EXPECT_NE(answer.Body.dump().find(step.Refusal), std::string::npos)
                << answer.Body.dump();
        EXPECT_EQ(Taken(r), std::make_pair(step.Annulled, step.Used));
        // The annulment note's pick list reads the same amount.
        if (step.Annulled == 0)
            continue;
        // Asked only once the receipt has an annulment, since the steps before that are skipped.
        const TAnswer notes = Get("/api/v1/torvane/contabil/pesquisas/contaextraanulacao"
                                  "?tagrelatorio=209");
        ASSERT_EQ(notes.Status, 200) << notes.Body.dump();
        // Stays at -1 when the receipt is not in the list, so its absence fails the comparison as
        // well, even in the steps where the amount used is 0.
        long long listed = -1;
        for (const auto& row : notes.Body["data"]["selLancmovextraArray"])
            if (row.value("nlanc", 0) == r.Number)
                listed = std::llround(row.value("movSaldoUtilizado", 0.0) * 100);
        EXPECT_EQ(listed, step.Used) << notes.Body.dump();
    }
    // The refused payment left no movement behind.
    EXPECT_EQ(Count("CON_LANC_MOVIMENTO_EXTRA"), "1");
}

// Payments out of one receipt and annulments of it sent at once by many clients run one after
// the other on the receipt: whichever order they took, what was paid out and what was annulled
// together never pass its value, and what the receipt keeps is what the passed requests left.
TEST_F(ExtraReceiptPaidOutTest, ParallelPaymentsAndAnnulmentsNeverTakeMoreThanTheReceipt) {
    const TReceipt r = Receipt(1000);
    // Eight payments of 250.00 and four annulments: 100.00 to 700.00.
    const std::vector<double> annulments = {100, 300, 500, 700};
    constexpr int kPaymentsSent = 8;
    // Indexes 0 to 7 are the payments and 8 to 11 the annulments, so index 8 takes annulments[0],
    // 100.00. Together they ask for far more than the 1000.00, so some have to be refused in any
    // order.
    const auto answers =
        AllAtOnce(kPaymentsSent + static_cast<int>(annulments.size()), [&](int AIndex) {
            return AIndex < kPaymentsSent
                       ? Pay(r, 250)
                       : Post(kAnul, Annulment(r.Id, annulments[static_cast<size_t>(
                                                   AIndex - kPaymentsSent)]));
        });
    int paid = 0;
    // Starts with 0 for the case in which the payments went first and no annulment passed.
    std::vector<long long> annulled = {0};
    for (int i = 0; i < static_cast<int>(answers.size()); ++i) {
        const TAnswer& answer = answers[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        // A request that loses the race must be refused with the balance message. Another 400,
        // such as a lock conflict from the database, would not contain this text and fails the
        // test.
        if (answer.Status != 200) {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_NE(answer.Body.dump().find("Receita Extra-Orçamentária - Lanç. n. " +
                                              std::to_string(r.Number) + " da entidade: 1."),
                      std::string::npos)
                << answer.Body.dump();
            continue;
        }
        if (i < kPaymentsSent)
            ++paid;
        else
            annulled.push_back(std::llround(annulments[static_cast<size_t>(i - kPaymentsSent)] * 100));
    }
    const auto [kept, used] = Taken(r);
    // In cents: 100000 is the receipt's 1000.00. For example, three payments use 75000 and leave
    // room for the annulment of 100.00 but not for that of 300.00.
    EXPECT_LE(kept + used, 100000) << kept << " + " << used;
    EXPECT_EQ(used, paid * 25000LL);
    // The receipt keeps whichever annulment passed last. The order is unknown, so the kept amount
    // need only be one of those that passed.
    EXPECT_NE(std::find(annulled.begin(), annulled.end(), kept), annulled.end()) << kept;
    EXPECT_EQ(Count("CON_LANC_MOVIMENTO_EXTRA"), std::to_string(paid));
    // Checks the links themselves against the amount kept on the receipt. The sum has two decimals
    // and keeps them when multiplied by 100, so three payments give "75000.00", hence the ".00"
    // added to the cents.
    EXPECT_EQ(Text("SELECT (COALESCE(SUM(MOV_VALOR), 0) * 100) || '' FROM CON_LANC_MOV_EXTRA_VINC"),
              std::to_string(used) + ".00");
}

TEST_F(ConLancMovExtraReceitaTest, AnnulmentDeleteFollowsTheOrderRuleFrom2022On) {
    // These are the two halves handed to Stored: the columns here and their values in the next
    // line, in the same order.
    const std::string annul = ", DATA_ANULACAO, MES_ANULACAO, MOV_VALOR_ANULADO, ANU_MOTIVO";
    const std::string day = ", '2024-03-20', 3, 25, 'Motivo'";
    // Both annulments have the same date, so only the receipt number tells which is the later one:
    // 9 must go before 4.
    const std::string four = Stored(4, annul, day), nine = Stored(9, annul, day);
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_LC_MV_EXTRA_REC_ANUL_FONTE (MOV_NLANC, EXE_ANO, ENT_CODIGO, SEQ, CONTA,"
        " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, VALOR_ANULADO, ID_MOVNLANC) VALUES (9, 2024, 1, 1,"
        " 85, 500, 0, 25, " + nine + ")");
    const std::string rule =
        "Esta anulação de receita não pode ser excluída, por não atender aos requisitos do "
        "SIAFIC.";
    TAnswer refused = Delete(kAnul + four);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_TRUE(Has(refused, "DELETE", rule)) << refused.Body.dump();
    const TAnswer deleted = Delete(kAnul + nine);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Anulação de Receita excluído.");
    // The delete clears the date and sets the amount to zero but leaves the month at 3. COALESCE
    // is needed because joining a NULL date to the text would make the whole result NULL.
    EXPECT_EQ(Text("SELECT COALESCE(DATA_ANULACAO, 'sem data') || '|' || MES_ANULACAO || '|' ||"
                   " MOV_VALOR_ANULADO FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " + nine),
              "sem data|3|0.00");
    EXPECT_EQ(Count("CON_LC_MV_EXTRA_REC_ANUL_FONTE"), "0");
    // Both receipts were planted without a queue entry, so zero shows that the delete of an
    // annulment posts nothing.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), "0");
    // Now 4 is the latest.
    EXPECT_EQ(Delete(kAnul + four).Status, 200);
    // An annulment of another entity is none; a retention's annulment stays.
    const std::string alien = Stored(11, annul, day);
    Session->Database()->ExecuteSql(
        "UPDATE CON_LANC_MOV_EXTRA_RECEITA SET ENT_CODIGO = 2 WHERE ID = " + alien);
    EXPECT_EQ(Delete(kAnul + alien).Status, 400);
    // Number 12 is the highest annulled receipt of entity 1, so the order rule would let it go and
    // the refusal comes from its payment order alone.
    const std::string withheld = Stored(12, annul + ", OP_NUMERO", day + ", 3");
    refused = Delete(kAnul + withheld);
    EXPECT_TRUE(Has(refused, "DELETE",
                    "Esta Anulação de receita não pode ser excluída, pois o lançamento está "
                    "vinculado a uma retenção. Primeiro você deve excluir o Pagamento."))
        << refused.Body.dump();

    // Before 2022 any annulment may go.
    const std::string day21 = ", '2021-03-20', 3, 25, 'Motivo'";
    // The same pair as above, 4 and 9, but in 2021: here 4 goes while 9 is still annulled, which
    // the 2024 exercise refused. The delete sends 2021 as its exercise so that the date falls
    // within the selected year.
    const std::string old4 = Stored(4, annul, day21, 2021);
    Stored(9, annul, day21, 2021);
    const TAnswer old = Delete(kAnul + old4, 2021);
    EXPECT_EQ(old.Status, 200) << old.Body.dump();
}

}  // namespace extra_receipt_http_tests
