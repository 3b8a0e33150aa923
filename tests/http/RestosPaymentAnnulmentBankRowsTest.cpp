// A restos payment and its annulment entered through their routes: the annulment's bank credit
// and its removal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LegalPrint.hpp"

namespace restos_bank_rows_tests {

using TJson = nlohmann::ordered_json;

// Paths are joined to this as they stand, so they are passed without a leading slash, as in
// "pagamentorestos/".
const std::string kApi = "/api/v1/torvane/contabil/";

// The suite setup fills the tables once and leaves the commitment ids in Ids. A test then pays a
// commitment by id through Pay and checks the resulting rows straight in the database with Text,
// so the routes are judged by what they store and not just by their answers.
class RestosPaymentAnnulmentBankRowsTest : public legal_print::TLegalSuite {
protected:
    // This hides the base class's static method of the same name, so the base one has to be called
    // by hand, and first: the code below already uses Session.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion leaves just the function it stands in, so a failed base setup would
        // still return here. Without this check the seeding would go on with a session that did
        // not start.
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // Creditor 610 and account 61 have to exist before any route runs, because Commitment and
        // Pay send those codes. The configuration row uses UPDATE OR INSERT, so it works whether
        // or not entity 1 already has one.
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (610, 'Construtora Horizonte', 'J', '11222333000181')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                 " VALUES (61, 1, 'Movimento geral', '11111190000')",
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
                 " MATCHING (ENT_CODIGO)"})
            db->ExecuteSql(sql);
        // 151/2023 processed, 2,222.22 liquidated in its year; 152/2023 unprocessed, 1,000.00;
        // 153/2023 unprocessed, 500.00, of which 200.00 are cancelled.
        Ids[0] = Commitment(151, 2222.22, true);
        Ids[1] = Commitment(152, 1000, false);
        Ids[2] = Commitment(153, 500, false);
    }

    // Indexes follow the order of creation in the setup: Ids[0] is commitment 151. A 0 means that
    // the save gave no id back.
    inline static int Ids[3] = {0, 0, 0};

    static TAnswer Post(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Post(kApi + APath, ABody.dump(), "application/json"));
    }

    // Restos commitment ANumero of 2023 carried into 2024 from source 1.500, as the commitment
    // screen sends it: its balances as they were at the carry-over.
    static int Commitment(int ANumero, double AValue, bool AProcessed) {
        // AProcessed decides on which side the value goes. For 151, processed with 2,222.22,
        // empLiquidado and processado carry 2,222.22 and valor is 0; for 152, unprocessed with
        // 1,000.00, empLiquidado and processado are 0 and valor is 1,000.00. The day and month
        // fields repeat empData and must change with it.
        const TJson body{
            {"empNEmpenho", ANumero},
            {"empAno", 2023},
            {"empData", "10/05/2023"},
            {"empDia", 10},
            {"mesMes", 5},
            {"empTipoEmpenho", 1},
            {"creCodigo", 610},
            {"tdespCodigo", 1},
            {"empHistorico", "Obra da escola"},
            {"desOrgao", "02"},
            {"desUnidade", "001"},
            {"desFuncao", "12"},
            {"desSubfuncao", "361"},
            {"desPrograma", "0001"},
            {"desProjat", "2001"},
            {"desC1", "3"},
            {"desC2", "3"},
            {"desC3", "90"},
            {"desC4", "39"},
            {"desC5", "00"},
            {"desC6", "00"},
            {"desSubelemento", "01"},
            {"desCodreduzido", 61},
            {"empValor", AValue},
            {"empDisponivel", AValue},
            {"empLiquidado", AProcessed ? AValue : 0},
            {"empPago", 0},
            {"empRef", 8},
            {"empSupFundos", 0},
            {"resProcessado", AProcessed ? 1 : 0},
            {"fonteIduso", 1},
            {"fonteRecursos", "500"},
            {"empenhoRestosFonte",
             TJson::array({{{"iduso", 1},
                            {"fonte", 500},
                            {"desdobramento", 0},
                            {"valor", AProcessed ? 0 : AValue},
                            {"processado", AProcessed ? AValue : 0},
                            {"drgrpCodigo", 1}}})}};
        // The check below is an EXPECT because an ASSERT needs a function that returns void. A
        // refused save is therefore reported with the server's console, and the setup carries on.
        const TAnswer saved = Post("empenhorestos/", body);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump() << Session->Server().Console();
        return saved.Body["data"].value("id", 0);
    }

    // The same AValue goes into the payment, its source, its liquidation and the bank entry, so
    // the four agree. Id and number are sent as 0, and the caller takes the payment's id from the
    // answer. The year 2023, source 1.500 and account 61 are fixed to match the setup.
    static TAnswer Pay(int AIdEmpenho, int ANumero, double AValue) {
        return Post(
            "pagamentorestos/",
            TJson{{"id", 0}, {"idEmpenho", AIdEmpenho}, {"empNEmpenho", ANumero},
                  {"empAno", 2023}, {"pagNumero", 0}, {"pagData", "20/01/2024"}, {"pagMes", 1},
                  {"pagDia", 20}, {"pagValor", AValue}, {"pagHistorico", "Pagamento"},
                  {"op", TJson::array({TJson::object()})},
                  {"fontePagamento",
                   TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500},
                                  {"desdobramento", 0}, {"cocCodigo", 61}, {"valor", AValue}}})},
                  {"pagamentoLiquidacao",
                   TJson::array({{{"liqNumero", 0}, {"iduso", 1}, {"fonte", 500},
                                  {"liqValor", AValue}}})},
                  {"financeiro",
                   TJson::array({{{"cocCodigo", 61}, {"cclValor", AValue}, {"fonteIduso", 1},
                                  {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                  {"docCodigo", 1}}})}});
    }
    // Meant for queries that select one column. A missing row and a null field both come back as
    // "null", which lets the test compare either with plain text.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
};

// The annulment of a restos payment gives the money back to the paying account as a bank credit
// tied to the payment's annulment journal link; the account's balance follows, and the delete
// takes the credit out again.
TEST_F(RestosPaymentAnnulmentBankRowsTest, AnnulmentCreditsTheAccountAndItsDeleteRemovesIt) {
    const TAnswer paid = Pay(Ids[0], 151, 300);
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump() << Session->Server().Console();
    const int id = paid.Body["data"].value("id", 0);
    // The annulment names the source row it takes money from, and the payment's answer is read
    // just for the payment id, so the row's id is fetched from the table.
    const auto fonte = Text("SELECT ID FROM CON_PAGAMENTO_RESTOS_FONTE WHERE ID_PAGAMENTO = " +
                            std::to_string(id));
    // A partial annulment, 120 of the 300 paid. The amount is sent twice, as the total and on the
    // source row, and the two have to move together.
    const TAnswer annulled = Post(
        "pagamentorestos/anulacao/",
        TJson{{"id", id}, {"dataAnulacao", "22/01/2024"}, {"mesAnulacao", 1},
              {"valorAnulacao", 120}, {"obsCancelamento", "Pago a maior"},
              {"fontePagamento", TJson::array({{{"id", std::stoi(fonte)}, {"tipo", "F"},
                                                {"cocCodigo", 61}, {"anulado", 120}}})},
              {"pagamentoLiquidacao", TJson::array()}});
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump() << Session->Server().Console();
    // The link is read now and kept, because the delete below clears the column and the later
    // count still needs the value.
    const std::string tie = Text("SELECT ID_LVRDIARIO_ANUL FROM CON_PAGAMENTO_RESTOS WHERE ID = " +
                                 std::to_string(id));
    // With "null" in the conditions below, ID_LVRDIARIO = null matches no row, so the count after
    // the delete would be 0 whatever had happened.
    ASSERT_NE(tie, "null");
    // LIST joins the rows it finds into one text, so the exact comparison also proves that there
    // is a single credit. A second row would add a comma and another entry.
    EXPECT_EQ(Text("SELECT LIST(CCL_OPERACAO || ' ' || CCL_VALOR || ' ' || COC_CODIGO || ' ' ||"
                   " FONTE_IDUSO || '.' || FONTE_RECURSOS) FROM CON_CC_LANCAMENTOS"
                   " WHERE ID_LVRDIARIO = " + tie),
              "CD 120.00 61 1.500");
    // The setup gives the account no opening balance: 300 paid out and 120 given back leave -300 +
    // 120 = -180. The cast to text fixes the form that is compared.
    EXPECT_EQ(Text("SELECT CAST(SALDO AS VARCHAR(20)) FROM TORVANE_SALDO_CONTA(2024, 1, 61,"
                   " '2024-12-31')"),
              "-180.00");
    const TAnswer deleted = Answer(
        Session->Client().Delete(kApi + "pagamentorestos/anulacao/" + std::to_string(id)));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    // The count uses the link saved before the delete, so it looks for the very rows that were
    // found above.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = " + tie), "0");
    EXPECT_EQ(Text("SELECT ID_LVRDIARIO_ANUL FROM CON_PAGAMENTO_RESTOS WHERE ID = " +
                   std::to_string(id)),
              "null");
}

}  // namespace restos_bank_rows_tests
