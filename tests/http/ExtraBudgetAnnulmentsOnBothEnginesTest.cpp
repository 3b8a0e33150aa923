// The bank rows of extra-budget annulments over HTTP: annulling a movement credits back the
// account and source it was paid from, annulling a receipt debits the account it entered, each
// for the annulled value on the annulment's date and tied to the annulment's journal entry; a
// second save rewrites them, clearing the annulment removes them, so the account's balance is
// always opening + receipts - payments with the annulments counted once. A receipt cannot be
// changed below what its annulment took.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"
#include "framework/ClientData.hpp"

namespace extra_annulment_http_tests {

using TJson = nlohmann::ordered_json;

// This path has no trailing slash while the receipt one does, so sub-paths are joined as kMovement
// + "/anulacao" but kReceipt + "anulacao/".
const std::string kMovement = "/api/v1/torvane/contabil/movimentoextra";
const std::string kReceipt = "/api/v1/torvane/contabil/lancmovextrareceita/";

// The rows are inserted once for the suite and both tests post to the same account 85, so neither
// may assume a balance of 1000 at its start. Each reads Balance() first and checks differences
// from it, which keeps the tests independent of their order.
class ExtraBudgetAnnulmentsOnBothEnginesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion in the base set-up only returns from that function, so the failure has
        // to be checked here before Session is dereferenced.
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // Bound as a parameter in the three inserts below that fill VERSAO_ESTADO, so those rows
        // match the state version the library reports.
        const TFieldValue uf(TLibFunctions::getVersaoEstado());
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA)"
                       " VALUES (980, 'Instituto de Previdência', 'J')");
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (85, 1, 'Movimento', '11111190000')");
        // Type 81 is the one Movement() sends; type 501, inserted next, is the one Receipt()
        // sends.
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_CONTA)"
                       " VALUES (81, 'ISS retido', 1)");
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES"
                       " (501, 'ISS de terceiros')");
        db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                       " ORG_UNIDADE, ORG_DESCRICAO) VALUES (981, 981, 2024, 1, '02', '001',"
                       " 'Obras')");
        db->ExecuteSql("INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                       " DESCRICAO) VALUES (2024, '218810101', ?, 'Consignações')",
                       {uf});
        // Ties receipt type 501 to the chart account 218810101 inserted just above, for the same
        // year and entity.
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (ID, TCE_CODIGO, EXE_ANO,"
                       " ENT_CODIGO, PCASP_CODIGO) VALUES (2024, 501, 2024, 1, '218810101')");
        db->ExecuteSql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                       " DESCRICAO) VALUES ('500', 2024, ?, 'Recursos livres')",
                       {uf});
        db->ExecuteSql("INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                       " DESCRICAO) VALUES (0, 2024, ?, 'Sem desdobramento')",
                       {uf});
        // Opening balance of 1000 for account 85. Balance() finds this row by its ID 9860, and its
        // source columns hold the same values that Bank() sends; change them together.
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO,"
                       " COC_CODIGO, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
                       " DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, SALDO_INICIAL) VALUES"
                       " (9860, 2024, 1, 85, 1, '500', 0, 1, 500, '0000000', 1000)");
        // Month 3 of 2024 is the month of the dates used in the requests and of the competencia
        // header.
        db->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    }

    // One bank row for account 85, used by both movements and receipts. It carries no operation,
    // so the CD or DB found later in the table was not chosen by the test.
    static TJson Bank(double AValue) {
        return TJson{{"cocCodigo", 85},          {"cclValor", AValue},   {"fonteIduso", 1},
                     {"fonteRecursos", 500},     {"desdobramentoFonte", 0},
                     {"drgrpCodigo", 1},         {"drespCodigo", 500},
                     {"destrecCodigo", "0000000"}, {"docCodigo", 1}};
    }
    // A movement of AValue on 15/03/2024 paid from account 85.
    static TJson Movement(double AValue) {
        // The bank row gets the same AValue as movValor, so the two agree. movMes and movDia
        // repeat parts of movData and must be changed with it. movNlanc is 0 on a new record.
        return TJson{{"movNlanc", 0},           {"movData", "15/03/2024"},
                     {"movMes", 3},             {"movDia", 15},
                     {"movValor", AValue},      {"movHistorico", "Repasse das retenções"},
                     {"tceCodigo", 81},         {"orgCodigo", 981},
                     {"idOrgao", 981},          {"orgao", "02"},
                     {"unidade", "001"},        {"codCredor", 980},
                     {"fonteIduso", 1},         {"fonteRecursos", "500"},
                     {"desdobramentoFonte", 0}, {"conOp", TJson::array({{{"id", 0}}})},
                     {"conCcLancamentos", TJson::array({Bank(AValue)})}};
    }
    // A typed receipt of AValue on 15/03/2024 into account 85.
    static TJson Receipt(double AValue) {
        // The bank row goes under receitaFinanceiro here, not conCcLancamentos as in a movement.
        // No id is sent: a change to a saved receipt replaces the 0 in movNlanc with the saved
        // number.
        return TJson{{"movNlanc", 0},           {"movTipo", "N"},
                     {"tceCodigo", 501},        {"tceDescricao", "ISS de terceiros"},
                     {"orgCodigo", 981},        {"idOrgao", 981},
                     {"movData", "15/03/2024"}, {"movMes", 3},
                     {"movDia", 15},            {"movValor", AValue},
                     {"movHistorico", "ISS retido por terceiros"},
                     {"fonteIduso", 1},         {"fonteRecursos", "500"},
                     {"desdobramentoFonte", 0}, {"entInterferencia", 0},
                     {"receitaFinanceiro", TJson::array({Bank(AValue)})}};
    }
    static httplib::Headers Context() { return {{"exercicio", "2024"}, {"competencia", "3"}}; }
    // ABody is sent by POST and PUT only; DELETE and GET ignore it. Any method name other than the
    // first three falls through to GET, so a misspelt one would not fail here.
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const TJson& ABody = {}) {
        if (AMethod == "POST")
            return Answer(Session->Client().Post(APath, Context(), ABody.dump(), "application/json"));
        if (AMethod == "PUT")
            return Answer(Session->Client().Put(APath, Context(), ABody.dump(), "application/json"));
        if (AMethod == "DELETE")
            return Answer(Session->Client().Delete(APath, Context()));
        return Answer(Session->Client().Get(APath, Context()));
    }
    // Returns the first column of the result as text, so queries should select a single value. No
    // row and a NULL value both give "null", the same text that dump() gives for a JSON null.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The bank rows of journal entry ALvr as "operation value date", in their order.
    static std::string Rows(const std::string& ALvr) {
        // LIST folds the rows into one string, for example "CD 120.00 2024-03-20 85 500", with
        // account and source after the date. A second row would add a comma and more text, so
        // comparing with one row also proves there is no duplicate. With no rows LIST is NULL and
        // the result is "null".
        return Text("SELECT LIST(R, ',') FROM (SELECT CCL_OPERACAO || ' ' || CCL_VALOR || ' ' ||"
                    " CCL_DATA || ' ' || COC_CODIGO || ' ' || FONTE_RECURSOS AS R FROM"
                    " CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = " + ALvr + " ORDER BY ID)");
    }
    // Account 85's balance: opening + credits - debits.
    static double Balance() {
        // COALESCE keeps the opening balance when the account has no rows yet, as SUM would be
        // NULL. Any operation other than CD is subtracted. A payment of 300 with 120 annulled
        // gives 1000 - 300 + 120 = 820.
        return std::stod(Text("SELECT (SELECT SALDO_INICIAL FROM CON_CONTA_CORRENTE_FONTE WHERE ID = 9860)"
                    " + COALESCE(SUM(IIF(CCL_OPERACAO = 'CD', CCL_VALOR, -CCL_VALOR)), 0)"
                    " FROM CON_CC_LANCAMENTOS WHERE COC_CODIGO = 85"));
    }
};

TEST_F(ExtraBudgetAnnulmentsOnBothEnginesTest, MovementAnnulmentCreditsBackAndItsDeleteRemovesIt) {
    const double opening = Balance();
    const TAnswer saved = Send("POST", kMovement, Movement(300));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson movement = saved.Body["data"];
    const std::string id = movement["id"].dump();
    EXPECT_DOUBLE_EQ(Balance(), opening - 300);

    // The annulment body is the whole saved movement, id included, with the annulment fields set
    // on top.
    TJson annulment = movement;
    annulment["dataAnulacao"] = "20/03/2024";
    annulment["anuMotivo"] = "Pago a maior";
    annulment["pagValorAnulado"] = 120;
    const TAnswer annulled = Send("POST", kMovement + "/anulacao", annulment);
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    const std::string lvr = annulled.Body["data"]["idLvrdiarioAnul"].dump();
    // Needed before Rows(lvr): with "null" in the SQL the comparison would match nothing, and Rows
    // would return "null" as if the entry simply had no rows.
    ASSERT_NE(lvr, "null");
    EXPECT_EQ(Rows(lvr), "CD 120.00 2024-03-20 85 500");
    // 300 paid and 120 credited back leaves 180 out of the account.
    EXPECT_DOUBLE_EQ(Balance(), opening - 180);
    // The detail reads them through the annulment's journal entry.
    const TAnswer detail = Send("GET", kMovement + "/anulacao/detalhe/?id=" + id);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    // Fatal, because the next line indexes element 0.
    ASSERT_EQ(detail.Body["data"]["conCcLancamentos"].size(), 1u) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["conCcLancamentos"][0]["cclOperacao"], "CD");

    // Saved again for the whole value: the row is rewritten, never added to.
    annulment["pagValorAnulado"] = 300;
    ASSERT_EQ(Send("POST", kMovement + "/anulacao", annulment).Status, 200);
    // Read through the first lvr, so this also shows that the second save kept the same journal
    // entry. Had 300 been added to the earlier 120, the balance would be opening + 120.
    EXPECT_EQ(Rows(lvr), "CD 300.00 2024-03-20 85 500");
    EXPECT_DOUBLE_EQ(Balance(), opening);

    // Cleared: the row goes with it; annulled again, it comes back once.
    const TAnswer cleared = Send("DELETE", kMovement + "/anulacao/" + id);
    ASSERT_EQ(cleared.Status, 200) << cleared.Body.dump();
    EXPECT_EQ(Rows(lvr), "null");
    EXPECT_DOUBLE_EQ(Balance(), opening - 300);
    annulment["pagValorAnulado"] = 50;
    const TAnswer again = Send("POST", kMovement + "/anulacao", annulment);
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    // The entry id is read again from the new answer, as the one from before the clearing need not
    // be reused.
    const std::string lvr2 = again.Body["data"]["idLvrdiarioAnul"].dump();
    ASSERT_NE(lvr2, "null") << again.Body.dump();
    EXPECT_EQ(Rows(lvr2), "CD 50.00 2024-03-20 85 500");
    EXPECT_DOUBLE_EQ(Balance(), opening - 250);
    // Only the annulment is deleted. The movement of 300 stays in the database after this test and
    // still counts in account 85's balance.
    ASSERT_EQ(Send("DELETE", kMovement + "/anulacao/" + id).Status, 200);
    EXPECT_DOUBLE_EQ(Balance(), opening - 300);
}

TEST_F(ExtraBudgetAnnulmentsOnBothEnginesTest, ReceiptAnnulmentDebitsBackAndBoundsAChange) {
    const TAnswer saved = Send("POST", kReceipt, Receipt(100));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    const std::string ids = std::to_string(id);
    // Taken after the receipt is saved, so it already includes the 100 received.
    const double before = Balance();

    // The fonteAnulacao entry names the account and source to debit, and its valorAnulado equals
    // movValorAnulado.
    const TJson annulment{{"id", id},
                          {"dataAnulacao", "20/03/2024"},
                          {"mesAnulacao", 3},
                          {"anuMotivo", "Recolhido a maior"},
                          {"movValorAnulado", 40},
                          {"fonteAnulacao",
                           TJson::array({{{"conta", 85}, {"fonteRecursos", 500},
                                          {"desdobramentoFonte", 0}, {"iduso", 1},
                                          {"valorAnulado", 40}}})}};
    const TAnswer annulled = Send("POST", kReceipt + "anulacao/", annulment);
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    // The entry id is read from the receipt's own row, not from the answer.
    const std::string lvr =
        Text("SELECT ID_LVRDIARIO_ANUL FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " + ids);
    ASSERT_NE(lvr, "null");
    EXPECT_EQ(Rows(lvr), "DB 40.00 2024-03-20 85 500");
    EXPECT_DOUBLE_EQ(Balance(), before - 40);

    // A change one cent below the annulled value is refused; at it, accepted.
    struct TCase {
        double Value;
        int Status;
    };
    // The refused value must come first: it has to leave the receipt at 100, while the accepted
    // one lowers it to 40 for the final balance check.
    for (const TCase& c : {TCase{39.99, 400}, TCase{40, 200}}) {
        TJson change = Receipt(c.Value);
        change["movNlanc"] = saved.Body["data"]["movNlanc"];
        const TAnswer answer = Send("PUT", kReceipt, change);
        EXPECT_EQ(answer.Status, c.Status) << c.Value << " " << answer.Body.dump();
        if (c.Status == 400) {
            bool found = false;
            // Entries are tested with is_object() first because value() throws on anything else.
            // The message may be at any position in the list.
            for (const auto& entry : answer.Body["data"])
                found = found || (entry.is_object() && entry.value("message", "") ==
                                      "O valor não pode ser menor que o já anulado (40,00).");
            EXPECT_TRUE(found) << answer.Body.dump();
        }
        // Checks the stored row as well as the status: a refused change must leave 100.00, and the
        // annulled 40.00 stays in both cases.
        EXPECT_EQ(Text("SELECT MOV_VALOR || '|' || MOV_VALOR_ANULADO FROM"
                       " CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " + ids),
                  c.Status == 200 ? "40.00|40.00" : "100.00|40.00");
    }

    // Cleared: the debit goes with it.
    const TAnswer cleared = Send("DELETE", kReceipt + "anulacao/" + ids);
    ASSERT_EQ(cleared.Status, 200) << cleared.Body.dump();
    EXPECT_EQ(Rows(lvr), "null");
    // The receipt now stands at 40 instead of 100 and its debit is gone, so the account is 60
    // below where it was before the annulment.
    EXPECT_DOUBLE_EQ(Balance(), before - 60);
}

}  // namespace extra_annulment_http_tests
