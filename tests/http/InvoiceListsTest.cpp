// The lookup lists of payment orders and of the invoices of ordinary and restos liquidations over
// HTTP: one table of the three routes with a filter, the request's entity and exercise only,
// "data": {} when nothing matches and the failure text of each.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace invoice_lists_tests {

using TJson = nlohmann::ordered_json;

const std::string kApi = "/api/v1/torvane/contabil/";

class InvoiceListsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO TI_DOCUMENTO_COMPROBATORIO (ID, TIPO, DESCRICAO) VALUES (9501, '1',"
                 " 'Nota Fiscal')",
                 // Orders 31 and 32 of entity 1 in 2024; the same number in another entity and
                 // in another exercise.
                 "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                 " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (9511, 31, 2024, 1, 2, 61, 2022, 1, 1)",
                 "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                 " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (9512, 32, 2024, 1, 0, 40, 2024, 1, 1)",
                 "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                 " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (9513, 31, 2024, 2, 2, 61, 2022, 1, 1)",
                 "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                 " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (9514, 31, 2023, 1, 2, 61, 2022, 1, 1)",
                 "INSERT INTO CON_NOTA_FISCAL (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO,"
                 " NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA, ID_DOCUMENTO) VALUES (9521, 1, 2024, 40,"
                 " 1, 'A', '101', 100, 9501)",
                 "INSERT INTO CON_NOTA_FISCAL (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO,"
                 " NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA) VALUES (9522, 1, 2024, 41, 1, 'A',"
                 " '102', 200)",
                 "INSERT INTO CON_NOTA_FISCAL (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO,"
                 " NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA) VALUES (9523, 2, 2024, 40, 1, 'A',"
                 " '101', 300)",
                 "INSERT INTO CON_NOTA_FISCAL (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO,"
                 " NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA) VALUES (9524, 1, 2023, 40, 1, 'A',"
                 " '101', 400)",
                 "INSERT INTO CON_NOTA_FISCAL_RESTOS (ID, ENT_CODIGO, EXE_ANO, EMP_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA, ID_DOCUMENTO)"
                 " VALUES (9531, 1, 2024, 2022, 61, 1, 'A', '201', 100, 9501)",
                 "INSERT INTO CON_NOTA_FISCAL_RESTOS (ID, ENT_CODIGO, EXE_ANO, EMP_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA) VALUES (9532,"
                 " 1, 2024, 2022, 62, 1, 'A', '202', 200)",
                 "INSERT INTO CON_NOTA_FISCAL_RESTOS (ID, ENT_CODIGO, EXE_ANO, EMP_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA) VALUES (9533,"
                 " 2, 2024, 2022, 61, 1, 'A', '201', 300)",
                 "INSERT INTO CON_NOTA_FISCAL_RESTOS (ID, ENT_CODIGO, EXE_ANO, EMP_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA) VALUES (9534,"
                 " 1, 2023, 2022, 61, 1, 'A', '201', 400)"})
            db->ExecuteSql(sql);
    }

    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kApi + APath));
    }
};

TEST_F(InvoiceListsTest, EachListAnswersTheFilteredRowsOfTheRequestsEntityAndExercise) {
    struct TCase {
        std::string Route;    // as the client calls it, slash included
        std::string Member;   // the array of the list
        std::string Filter;   // selects one row of entity 1 in 2024 (and its twins elsewhere)
        int Id;               // that row
        std::string Nothing;  // a filter no row matches
        std::string Failure;  // the "data" of a failed list
        bool Described;       // the row carries its document type's description
    };
    const std::vector<TCase> cases = {
        {"conop/", "conOps", "opNumero=31", 9511, "opNumero=99",
         "Falha ao requisitar os dados da Ordem de Pagamento", false},
        {"notafiscal/", "conNotaFiscals", "empNEmpenho=40", 9521, "empNEmpenho=99",
         "Falha ao requisitar a nota de fiscal", true},
        {"notafiscalrestos/", "conNotaFiscalRestoss", "empNEmpenho=61", 9531, "empNEmpenho=99",
         "Falha ao requisitar a nota de fiscal de restos", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Route);
        TAnswer all = Get(c.Route);
        ASSERT_EQ(all.Status, 200) << all.Body.dump();
        EXPECT_EQ(all.Body["status"], true);
        EXPECT_EQ(all.Body["data"][c.Member].size(), 2u) << all.Body.dump();
        for (const auto& row : all.Body["data"][c.Member]) {
            EXPECT_EQ(row["entCodigo"], 1);
            EXPECT_EQ(row["exeAno"], 2024);
        }

        TAnswer one = Get(c.Route + "?" + c.Filter);
        ASSERT_EQ(one.Status, 200) << one.Body.dump();
        ASSERT_EQ(one.Body["data"][c.Member].size(), 1u) << one.Body.dump();
        EXPECT_EQ(one.Body["data"][c.Member][0]["id"], c.Id);
        if (c.Described) {
            EXPECT_EQ(one.Body["data"][c.Member][0]["descricaoDocumento"], "01 - Nota Fiscal");
        }

        TAnswer none = Get(c.Route + "?" + c.Nothing);
        EXPECT_EQ(none.Status, 200);
        EXPECT_EQ(none.Body["status"], true);
        EXPECT_EQ(none.Body["data"], TJson::object()) << none.Body.dump();

        // A filter that would change the statement is refused with the route's own text.
        TAnswer refused = Get(c.Route + "?id=1%3Bdrop%20table%20CON_OP");
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(refused.Body["status"], false);
        EXPECT_EQ(refused.Body["data"], c.Failure);
    }
}

}  // namespace invoice_lists_tests
