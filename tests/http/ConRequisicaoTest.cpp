// The requisitions of a commitment and their items on a real database: codes over the whole
// table that a re-save keeps, item lines and their computed totals, the annulment mark and the
// delete with the items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/commitments/ConRequisicaoDAO.hpp"
#include "server/core/ReportParams.hpp"
#include "server/http/HorseRequest.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace con_requisicao_tests {

using test_database::TEngine;

// AQuery lands in Query, where a key given twice can't occur; the exercise, entity and user travel
// as headers, the way the list call reads a request.
THorseRequest Request(std::map<std::string, std::string> AQuery = {}) {
    THorseRequest request;
    request.Method = "GET";
    request.PathInfo = "/api/v1/torvane/contabil/empenho";
    request.Headers["exercicio"] = "2024";
    request.Headers["entidade"] = "1";
    request.Headers["idusuario"] = "7";
    for (auto& [key, value] : AQuery) request.Query[key] = value;
    return request;
}

class ConRequisicaoDb : public test_database::TSchemaDatabaseTest {
protected:
    // ACodigo decides the kind of save: 0 posts the record without a code, above 0 puts it under
    // that code. The record returned is the one AppendEditRecord worked on, so the Fcodigo the
    // tests compare is what the save left in it.
    TConRequisicao Saved(int ACdRequisicao, int ACodigo = 0, int AEntity = 1, int AIdEmpenho = 50,
                         int AArredondar = 0) {
        TConRequisicao r;
        r.Fcodigo = ACodigo;
        r.Femp_n_empenho = 3;
        r.Fexe_ano = 2024;
        r.Fent_codigo = AEntity;
        r.Fid_empenho = AIdEmpenho;
        r.Fcdrequisicao = ACdRequisicao;
        // The blanks around the number are deliberate: the first test reads the column back as
        // "12/2024".
        r.Fnrrequisicao = " 12/2024 ";
        r.Fdata = "10/03/2024";
        r.Fvalor = 100;
        r.Farredondarvalor = AArredondar;
        TConRequisicaoDAO(Db()).AppendEditRecord(
            r, ACodigo > 0 ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost);
        return r;
    }
    // The item is posted without a line number, and callers read Flinha from the returned record.
    // ATotal at 0 stands for no stored total, which leaves the total to be computed when the items
    // are listed.
    TConRequisicaoItem Item(int ACodRequisicao, double AQuantity, double APrice, double ADiscount,
                            double ATotal = 0, std::string ADesc = "Papel") {
        TConRequisicaoItem i;
        i.Fcod_requisicao = ACodRequisicao;
        i.Fdesc_item = std::move(ADesc);
        i.Fdesc_unidade = "UN";
        i.Fquantidade = AQuantity;
        i.Fv_unitario = APrice;
        i.Fvalor_desconto = ADiscount;
        i.Fvalor_total = ATotal;
        TConRequisicaoItemDAO(Db()).AppendEditRecord(i, TTipoAcaoGravar::tpPost);
        return i;
    }
    // ASql is whatever follows FROM, so a caller can add a WHERE clause after the table name.
    long long Count(const std::string& ASql) {
        return Db().GetValueFromSql("SELECT COUNT(*) N FROM " + ASql)["N"].AsInteger();
    }
};

// The literal codes need a table that starts empty: the first save must get 1.
TEST_P(ConRequisicaoDb, CodesAreTheTablesAndAStoredRequisitionKeepsItsCode) {
    EXPECT_EQ(Saved(44).Fcodigo, 1);
    EXPECT_EQ(Saved(45, 0, 2).Fcodigo, 2);  // another entity: still the table's next code
    // This item would be lost if the re-save deleted and inserted the requisition again; the count
    // below would then be 0.
    Item(1, 1, 10, 0);
    // Saved again without its code: the same row, its code kept, its items still its own.
    EXPECT_EQ(Saved(44).Fcodigo, 1);
    EXPECT_EQ(Count("CON_REQUISICAO"), 2);
    EXPECT_EQ(Count("CON_REQUISICAO_ITEM WHERE COD_REQUISICAO = 1"), 1);
    // With its code it is written under that code.
    EXPECT_EQ(Saved(44, 1).Fcodigo, 1);
    EXPECT_EQ(Db().GetValueFromSql("SELECT NRREQUISICAO FROM CON_REQUISICAO WHERE CODIGO = 1")
                  ["NRREQUISICAO"].AsString(), "12/2024");
    // The two re-saves of 44 used up no code, so the third distinct requisition gets 3.
    EXPECT_EQ(Saved(46).Fcodigo, 3);
}

TEST_P(ConRequisicaoDb, ItemsAreNumberedAndListTheirTotals) {
    // The two requisitions differ in Farredondarvalor: 3 x 0.3333 = 0.9999 lists as 0,99 with the
    // flag at 1 and as 1 with it at 0.
    const int truncated = Saved(1, 0, 1, 50, 1).Fcodigo;
    const int rounded = Saved(2, 0, 1, 50, 0).Fcodigo;
    struct Case {
        int requisition;
        double quantity, price, discount, stored;
        const char* total;
    };
    // The order matters, as the listed items are compared with these cases by position. Without a
    // stored total, 2 x 50 less the discount gives 90; in the last case the stored 77 wins over
    // that 90.
    const std::vector<Case> cases = {
        {truncated, 3, 0.3333, 0, 0, "0,99"},
        {rounded, 3, 0.3333, 0, 0, "1"},
        {rounded, 2, 50, 10, 0, "90"},
        {rounded, 2, 50, 10, 77, "77"},
    };
    std::vector<int> lines;
    for (const Case& c : cases)
        lines.push_back(Item(c.requisition, c.quantity, c.price, c.discount, c.stored).Flinha);
    // Numbering restarts in each requisition: 1 for the truncated one, then 1, 2, 3 for the
    // rounded one.
    EXPECT_EQ(lines, (std::vector<int>{1, 1, 2, 3}));

    THorseRequest request = Request();
    auto list = TConRequisicaoItemDAO(Db()).getConRequisicaoItem(request);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(TFieldValue(list->Items[i]->Fvalor_total).AsString(), cases[i].total) << i;

    // Texts are cut to their columns.
    Item(rounded, 1, 1, 0, 0, std::string(1200, 'x'));
    EXPECT_EQ(Db().GetValueFromSql("SELECT CHAR_LENGTH(DESC_ITEM) N FROM CON_REQUISICAO_ITEM"
                                   " WHERE LINHA = 4 AND COD_REQUISICAO = " + std::to_string(rounded))
                  ["N"].AsInteger(), 1000);

    // The note with items groups by description and unit and takes the discount off, as the
    // list does: the "Papel" lines of 2 x 50 with 10 % (one of them stored as 77) give
    // 0.9999 x 2 + 90 + 77.
    TReportParams params;
    params.request = std::make_shared<TRequestContent>();
    params.request->StoreHeader("exercicio", "2024");
    params.request->StoreHeader("entidade", "1");
    // RDB$DATABASE is Firebird's one-row table, so this makes a single master row. Its 3 and 1
    // match the commitment number and entity that Saved stores, and it must be positioned with
    // First before the report is built from it.
    auto master = Db().GetDataSet("SELECT 3 AS EMP_NUMERO, 1 AS ENT_CODIGO FROM RDB$DATABASE", false);
    master->open();
    master->DataSet().First();
    auto printed = TConRequisicaoDAO(Db())
                       .getRequisicaoNotaEmpenhoReqReport(params, master->DataSet())
                       .Open(Db());
    std::vector<std::string> rows;
    // Five characters are enough to tell the groups apart and keep the 1000-character description
    // out of the comparison.
    for (auto& r = printed->DataSet(); !r.Eof(); r.Next())
        rows.push_back(r.ValueByName("DESC_ITEM").AsString().substr(0, 5) + " " +
                       r.ValueByName("V_TOTAL").AsString());
    EXPECT_EQ(rows, (std::vector<std::string>{"Papel 77", "xxxxx 1"}));
    // A request without the exercise and entity headers makes the builder itself throw; Open is
    // not reached.
    params.request = std::make_shared<TRequestContent>();
    EXPECT_THROW(TConRequisicaoDAO(Db()).getRequisicaoNotaEmpenhoReqReport(params, master->DataSet()),
                 std::runtime_error);
}

TEST_P(ConRequisicaoDb, AnnulmentMarksAndTheDeleteTakesTheItems) {
    const int code = Saved(1).Fcodigo;
    Item(code, 1, 10, 0);
    Item(code, 2, 10, 0);
    // A requisition of commitment 51 stands beside the one of 50, so the counts below show that
    // the calls for 50 leave it alone.
    Saved(2, 0, 1, 51);
    TConRequisicaoDAO dao(Db());
    EXPECT_TRUE(dao.AnulacaoByEmpenho(50, true));
    // Annulling twice still answers true and marks the same single row.
    EXPECT_TRUE(dao.AnulacaoByEmpenho(50, true));
    EXPECT_EQ(Count("CON_REQUISICAO WHERE STATUS = 'A'"), 1);
    EXPECT_TRUE(dao.AnulacaoByEmpenho(50, false));
    // Undoing the annulment puts STATUS back to null, not to another letter.
    EXPECT_EQ(Count("CON_REQUISICAO WHERE STATUS IS NOT NULL"), 0);

    EXPECT_TRUE(dao.DeleteRecordByEmpenho(50));
    EXPECT_EQ(Count("CON_REQUISICAO"), 1);
    EXPECT_EQ(Count("CON_REQUISICAO_ITEM"), 0);
    // With no requisition left for commitment 50 the delete answers false.
    EXPECT_FALSE(dao.DeleteRecordByEmpenho(50));
}

const auto kEngines = ::testing::Values(TEngine::Embedded, TEngine::Server);
// The returned text becomes the suffix of each test's name, and GoogleTest needs it to be unique
// and made of letters, digits or underscores.
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};
INSTANTIATE_TEST_SUITE_P(Requisitions, ConRequisicaoDb, kEngines, kEngineName);

}  // namespace con_requisicao_tests
