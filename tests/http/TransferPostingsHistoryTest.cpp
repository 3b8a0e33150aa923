/*
 * Posts transfers between two seeded accounts and reads back, with SQL, the account postings they
 * produce. SetUpTestSuite stores the accounts and settings once for the suite, Leg and Transfer
 * build the request body, and Text turns a single database value into a string to compare. One
 * test checks the history of an accepted transfer, the other that a refused one leaves both tables
 * as they were.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The bank postings a transfer writes: their history names the transfer and goes from the
// account the money leaves to the one it reaches; a posting of any operation but "DB" or "CD"
// is refused, and nothing is stored.
namespace transfer_postings_history_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/transferencia/";

class TransferPostingsHistoryTest : public testing_support::TSessionSuite {
protected:
    // Hides the base method of the same name, so it has to call it explicitly, and before anything
    // else, because the rest uses Session.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal failure in the base call only returns from that call; without this check the
        // code would go on with a session that may not have been set up.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The accounts are plain inserts, so their codes must be free. The settings and the
        // document use UPDATE OR INSERT with MATCHING, which works whether or not the row is
        // already there.
        for (const char* sql :
             {"INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " PNL_CODREDUZIDO, COC_CONTROLA_SALDO, PCASP_CODIGO) VALUES (10, 1, 'Movimento', 510, 0, '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " PNL_CODREDUZIDO, COC_CONTROLA_SALDO, PCASP_CODIGO) VALUES (20, 1, 'Aplicação', 520, 0, '11111190000')",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO,"
              " CONTROLAR_SALDO_FONTE_TRANSF) VALUES (1, 1, 0) MATCHING (ID)",
              "UPDATE OR INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO,"
              " DOC_TIPODOCUMENTO) VALUES (4, 'Transferência', 2, 4) MATCHING (DOC_CODIGO)"})
            db->ExecuteSql(sql);
    }

    // Both legs share the same source fields, so a transfer built from them differs only in
    // operation and account.
    static TJson Leg(const char* AOp, int ACoc) {
        return {{"cclOperacao", AOp}, {"cocCodigo", ACoc}, {"fonteIduso", 1},
                {"fonteRecursos", 500}, {"desdobramentoFonte", 1}};
    }
    // 100.00 from account 10 to account 20, with the postings of the two given operations.
    static TJson Transfer(const char* ALeaves, const char* AReaches) {
        // The credit account, 10, is the one the money leaves and the debit account, 20, the one
        // it reaches. The first leg is tied to account 10 and the second to 20, whatever
        // operations are passed.
        return {{"transTipo", 0},          {"docCodigo", 4},
                {"entCodigo", 1},          {"exeAno", 2024},
                {"transData", "15/01/2024"}, {"transHistorico", "Transferência"},
                {"transValor", 100.0},     {"transDocumento", "TED 1"},
                {"cocCodigoCredito", 10},  {"cocCodigoDebito", 20},
                {"financeiro", TJson::array({Leg(ALeaves, 10), Leg(AReaches, 20)})}};
    }
    static TAnswer Post(const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot, ABody.dump(), "application/json"));
    }
    // The query must name its column V. SQL null comes back as the text "null", which keeps it
    // apart from an empty string.
    static std::string Text(const std::string& ASql) {
        const TFieldValue value = Session->Database()->GetValueFromSql(ASql)["V"];
        return value.IsNull() ? "null" : value.AsString();
    }
};

TEST_F(TransferPostingsHistoryTest, TheHistoryGoesFromTheAccountLeftToTheAccountReached) {
    const TAnswer saved = Post(Transfer("DB", "CD"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // Expects the number 1, so no transfer may have been stored before; the same number appears in
    // the histories below.
    EXPECT_EQ(saved.Body["data"]["transCodigo"], 1);
    // LIST joins the postings into one string, and the inner ORDER BY ID puts them in the order
    // they were written. Both carry the same history, from 10 to 20, although their operations are
    // opposite.
    EXPECT_EQ(Text("SELECT LIST(COC_CODIGO || ':' || CCL_OPERACAO || ':' || CCL_HISTORICO, '|')"
                   " V FROM (SELECT * FROM CON_CC_LANCAMENTOS ORDER BY ID)"),
              "10:DB:Transferência nº 1 - da conta 10 para a conta 20|"
              "20:CD:Transferência nº 1 - da conta 10 para a conta 20");
}

TEST_F(TransferPostingsHistoryTest, APostingOfAnotherOperationIsRefused) {
    // Taken before the refused posts, so the test does not depend on whether the other one has
    // already stored a transfer.
    const std::string transfers = Text("SELECT COUNT(*) V FROM CON_TRANSFERENCIA");
    const std::string postings = Text("SELECT COUNT(*) V FROM CON_CC_LANCAMENTOS");
    // "db" shows that the operation is compared with its case: lower case is refused just like an
    // unknown code.
    for (const char* operation : {"XX", "db"}) {
        SCOPED_TRACE(operation);
        const TAnswer refused = Post(Transfer("DB", operation));
        ASSERT_EQ(refused.Status, 400) << refused.Body.dump();
        ASSERT_TRUE(refused.Body["data"].is_array()) << refused.Body.dump();
        // The side it would have filled is missing too: its sources differ from the other's.
        const TJson& entry = refused.Body["data"].front();
        EXPECT_EQ(entry.value("path", ""), "cclOperacao") << refused.Body.dump();
        EXPECT_EQ(entry.value("message", ""),
                  "A operação do financeiro deve ser DB (saída da conta de crédito) ou CD "
                  "(entrada na conta de débito).");
    }
    // Neither the transfer nor its valid first leg, "DB", may remain after the refusals.
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_TRANSFERENCIA"), transfers);
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_CC_LANCAMENTOS"), postings);
}

}  // namespace transfer_postings_history_tests
