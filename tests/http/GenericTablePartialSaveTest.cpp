// A save on the generic table API writes the members its body carries: a member left out keeps
// its stored value, one sent as null is cleared (the contributions due, a table without the
// raw-body flag).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace generic_table_partial_save_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v2/torvane/contabil/con_rpps_valor_devido/";

class GenericTablePartialSaveTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        Session->Database()->ExecuteSql(
            "INSERT INTO TI_TIPO_CONTRIBUICAO (TCONTRIB_CODIGO, TCONTRIB_DESCRICAO)"
            " VALUES (1, 'Patronal')");
    }
    static TAnswer Post(const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot, ABody.dump(), "application/json"));
    }
    // "<value>|<type>|<unit>|<date>|<justification>|<month>" of entry 7 of 2024, entity 1.
    static std::string Stored() {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT CPD_VALOR || '' AS CPD_VALOR, TCONTRIB_CODIGO, UG_CODIGO, CPD_DATA,"
            " CPD_JUSTIFICATIVA, MES"
            " FROM CON_RPPS_VALOR_DEVIDO WHERE CPD_CODIGO = 7 AND EXE_ANO = 2024"
            " AND ENT_CODIGO = 1");
        std::string text;
        for (const char* column : {"CPD_VALOR", "TCONTRIB_CODIGO", "UG_CODIGO", "CPD_DATA",
                                   "CPD_JUSTIFICATIVA", "MES"}) {
            const auto it = row.find(column);
            const std::string value = it == row.end()      ? "?"
                                      : it->second.IsNull() ? "null"
                                                            : it->second.AsString();
            text += (text.empty() ? "" : "|") + value;
        }
        return text;
    }
};

TEST_F(GenericTablePartialSaveTest, MembersLeftOutKeepTheirValuesAndNullsClearThem) {
    const TJson keys = {{"cpdCodigo", 7}, {"exeAno", 2024}, {"entCodigo", 1}};
    TJson full = keys;
    full.update({{"ugCodigo", "001"}, {"cpdData", "15/03/2024"}, {"tcontribCodigo", 1},
                 {"cpdValor", 50.5}, {"cpdJustificativa", "Competência de março"}, {"mes", 3}});
    ASSERT_EQ(Post(full).Status, 200);
    const std::string date =
        Session->Database()
            ->GetValueFromSql("SELECT CPD_DATA FROM CON_RPPS_VALOR_DEVIDO WHERE CPD_CODIGO = 7")
                ["CPD_DATA"]
            .AsString();
    ASSERT_EQ(Stored(), "50.50|1|001|" + date + "|Competência de março|3");

    // The keys and the month: only the month changes.
    TJson month = keys;
    month["mes"] = 4;
    const TAnswer partial = Post(month);
    ASSERT_EQ(partial.Status, 200) << partial.Body.dump();
    EXPECT_EQ(Stored(), "50.50|1|001|" + date + "|Competência de março|4");

    // Null clears what it names, and nothing else.
    TJson cleared = keys;
    cleared.update({{"tcontribCodigo", nullptr}, {"cpdJustificativa", nullptr}});
    const TAnswer nulls = Post(cleared);
    ASSERT_EQ(nulls.Status, 200) << nulls.Body.dump();
    EXPECT_EQ(Stored(), "50.50|null|001|" + date + "|null|4");

    // A batch writes each element's own members the same way.
    TJson batchItem = keys;
    batchItem["cpdValor"] = 60.25;
    const TAnswer batch = Post({{"modelArray", TJson::array({batchItem})}});
    ASSERT_EQ(batch.Status, 200) << batch.Body.dump();
    EXPECT_EQ(Stored(), "60.25|null|001|" + date + "|null|4");
}

}  // namespace generic_table_partial_save_tests
