// The funding sources, invoices and requisitions of the restos liquidations, and the sources of
// their annulments, through their data access on the server's database: the national
// classification derived from 2023 on, one row per natural key across saves, the kind of
// supporting document kept and described, and the lists held to the request's entity and
// exercise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Session.hpp"
#include "domain/restos/ConLiquidacaoResAnulFonteDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosFonteDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosReqDAO.hpp"
#include "domain/restos/ConNotaFiscalRestosDAO.hpp"
#include "unit/TestRequests.hpp"

namespace restos_liquidation_rows_dao_tests {

// The liquidation id shared by the rows of all three tests, whatever their exercise or entity, so
// that it alone cannot tell them apart in a list.
constexpr int kLiq = 962060;
// Marks the rows of this suite. Clean and Where select by this commitment number, so a row saved
// without it would neither be counted nor removed.
constexpr int kEmp = 96206;

// The tests share the session's database and count rows in it, so each has to start from tables
// holding nothing under kEmp.
class RestosLiquidationRowsDAOTest : public testing_support::TSessionSuite {
protected:
    // Cleaning before as well as after keeps rows left by an interrupted run out of the counts.
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    // The invoices go before the supporting document 9620 that they name.
    static void Clean() {
        auto db = Session->Database();
        for (const char* table : {"CON_LIQUIDACAO_RESTOS_FONTE", "CON_NOTA_FISCAL_RESTOS",
                                  "CON_LIQUIDACAO_RESTOS_REQ", "CON_LIQUIDACAO_RES_ANUL_FONTE"})
            db->ExecuteSql(std::string("DELETE FROM ") + table + " WHERE EMP_N_EMPENHO = ?",
                           {kEmp});
        db->ExecuteSql("DELETE FROM TI_DOCUMENTO_COMPROBATORIO WHERE ID = 9620");
    }

    // A request of exercise 2024 and user 7, for entity 1 unless told otherwise. The lists are
    // held to this entity and exercise, and the invoice test expects this user in the saved row.
    static THorseRequest Request(const TQueryDict& AQuery = {}, int AEntidade = 1,
                                 const std::string& APath = "/api/v1/torvane/contabil/x/detalhe") {
        THorseRequest request = test_requests::LiveRequest({{"exercicio", "2024"},
                                                            {"entidade", std::to_string(AEntidade)},
                                                            {"competencia", "3"},
                                                            {"idusuario", "7"}},
                                                           APath);
        request.Query = AQuery;
        return request;
    }
    // Gives the first column of the first row. A missing row and a NULL value both read as "null",
    // so a query that must tell them apart needs a COUNT or COALESCE of its own.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::string Where() { return " WHERE EMP_N_EMPENHO = " + std::to_string(kEmp); }

    // The classification 9/8/x differs from the one derived from source 1/500, so the stored row
    // shows which of the two was written.
    static TConLiquidacaoRestosFonte Source(int AExeAno, int ADesdobramento, double AValor) {
        TConLiquidacaoRestosFonte s;
        s.Fliq_numero = 1;
        s.Femp_n_empenho = kEmp;
        s.Femp_ano = 2022;
        s.Fent_codigo = 1;
        s.Fexe_ano = AExeAno;
        s.Fiduso = 1;
        s.Ffonte = 500;
        s.Fdesdobramento = ADesdobramento;
        s.Fvalor = AValor;
        s.Fid_liquidacao = kLiq;
        s.Fdrgrp_codigo = 9;
        s.Fdresp_codigo = 8;
        s.Fdestrec_codigo = "x";
        return s;
    }
};

// The steps build on each other: three rows of one liquidation, in exercises 2023, 2022 and 2024,
// are saved in turn, and each count or list depends on which of them exist by then.
TEST_F(RestosLiquidationRowsDAOTest, SourcesAreClassifiedFromTheirCodesFrom2023On) {
    auto db = Session->Database();
    TConLiquidacaoRestosFonteDAO dao(*db);
    TConLiquidacaoRestosFonte first = Source(2023, 12, 100);
    // The save puts the row's id back into the record it is given, which is how the later checks
    // find the row.
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPost);
    ASSERT_GT(first.Fid, 0);
    // None of the received 9/8/x is left. The stored values match the record's iduso 1, fonte 500
    // and desdobramento 12, the last padded with zeros to seven digits.
    EXPECT_EQ(Text("SELECT DRGRP_CODIGO || '/' || DRESP_CODIGO || '/' || DESTREC_CODIGO FROM"
                   " CON_LIQUIDACAO_RESTOS_FONTE WHERE ID = " +
                   std::to_string(first.Fid)),
              "1/500/0000012");
    // The same source again updates its row and answers its id.
    TConLiquidacaoRestosFonte again = Source(2023, 12, 150);
    // No id is set and the action is again an insertion, yet the row is found by its key. The
    // count of 1 holds only because the 2022 row is not saved until later; the maximum of 150.00
    // shows that the value was replaced.
    dao.AppendEditRecord(again, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(again.Fid, first.Fid);
    EXPECT_EQ(
        Text("SELECT COUNT(*) || '/' || MAX(VALOR) FROM CON_LIQUIDACAO_RESTOS_FONTE" + Where()),
        "1/150.00");
    // Up to 2022 the received classification is written.
    TConLiquidacaoRestosFonte old = Source(2022, 12, 10);
    // Only the exercise and value differ from the row before, and the exercise is enough to make
    // it a row of its own.
    dao.AppendEditRecord(old, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(Text("SELECT DRGRP_CODIGO || '/' || DRESP_CODIGO || '/' || DESTREC_CODIGO FROM"
                   " CON_LIQUIDACAO_RESTOS_FONTE WHERE ID = " +
                   std::to_string(old.Fid)),
              "9/8/x");

    // The list of the request's exercise: the source without registry names is listed; a key
    // that names no field ("idEmpenho") does not restrict.
    TConLiquidacaoRestosFonte current = Source(2024, 3, 20);
    dao.AppendEditRecord(current, TTipoAcaoGravar::tpPost);
    THorseRequest req = Request({{"idLiquidacao", std::to_string(kLiq)}, {"idEmpenho", "1"}});
    // All three rows carry kLiq, so the single item comes from the request's exercise, 2024. When
    // nothing matches, the call gives back an empty pointer, as the next request shows; hence the
    // check before the list is read.
    auto list = dao.getConLiquidacaoRestosFontes(req);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0]->Fid, current.Fid);
    EXPECT_EQ(list->Items[0]->Fdestrec_codigo, "0000003");
    THorseRequest none = Request({{"idLiquidacao", "1"}});
    EXPECT_FALSE(dao.getConLiquidacaoRestosFontes(none));
    // The argument is the liquidation's id and not the row's: one call removes the rows of all
    // three exercises, also those that the list left out.
    EXPECT_TRUE(dao.DeleteRecordById(kLiq));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LIQUIDACAO_RESTOS_FONTE" + Where()), "0");

    // The sources of an annulment follow the same classification.
    TConLiquidacaoResAnulFonteDAO annulled(*db);
    // The classification fields are not filled in at all. With exercise 2023 they are still
    // stored, and a desdobramento of 0 becomes seven zeros.
    TConLiquidacaoResAnulFonte a;
    a.Flanu_codigo = 1;
    a.Fliq_numero = 1;
    a.Femp_n_empenho = kEmp;
    a.Femp_ano = 2022;
    a.Fent_codigo = 1;
    a.Fexe_ano = 2023;
    a.Fiduso = 1;
    a.Ffonte = 500;
    a.Fdesdobramento = 0;
    a.Fvalor_anulacao = 5;
    a.Fid_liquidacaoanul = 77;
    annulled.AppendEditRecord(a, TTipoAcaoGravar::tpPost);
    ASSERT_GT(a.Fid, 0);
    EXPECT_EQ(Text("SELECT DRGRP_CODIGO || '/' || DRESP_CODIGO || '/' || DESTREC_CODIGO FROM"
                   " CON_LIQUIDACAO_RES_ANUL_FONTE WHERE ID = " +
                   std::to_string(a.Fid)),
              "1/500/0000000");
}

// Covers what a save replaces in the received invoice, which fields tell one invoice from another,
// and how the list describes the document.
TEST_F(RestosLiquidationRowsDAOTest, InvoicesKeepTheirKindOfDocumentAndOneRowPerNumber) {
    auto db = Session->Database();
    // The type is stored as '3' and comes back in the list as "03 - Nota fiscal": two digits, a
    // dash and the description.
    db->ExecuteSql(
        "INSERT INTO TI_DOCUMENTO_COMPROBATORIO (ID, TIPO, DESCRICAO) VALUES (9620,"
        " '3', 'Nota fiscal')");
    TConNotaFiscalRestosDAO dao(*db);
    // Two values here are not stored as given: the object of 300 characters and user 99. The
    // series is the only part that varies, since it decides whether two invoices are the same row.
    const auto invoice = [](const std::string& ASerie) {
        TConNotaFiscalRestos n;
        n.Fent_codigo = 1;
        n.Fexe_ano = 2024;
        n.Femp_ano = 2022;
        n.Femp_n_empenho = kEmp;
        n.Fliq_numero = 1;
        n.Fid_liquidacao = kLiq;
        n.Fnot_numero = "55";
        n.Fnot_serie = ASerie;
        n.Fnot_data = "10/03/2024";
        n.Fnot_valor_nota = 100;
        n.Fnot_objeto = std::string(300, 'o');
        n.Fusuario = 99;
        n.Fid_documento = 9620;
        return n;
    };
    THorseRequest req = Request();
    TConNotaFiscalRestos first = invoice("A");
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPost, req);
    ASSERT_GT(first.Fid, 0);
    TConNotaFiscalRestos again = invoice("A");
    again.Fnot_valor_nota = 120;
    // A change without an id still reaches the first row, through the same number and series, and
    // raises its value from 100 to 120.
    dao.AppendEditRecord(again, TTipoAcaoGravar::tpPut, req);
    EXPECT_EQ(again.Fid, first.Fid);
    TConNotaFiscalRestos other = invoice("B");
    // An invoice may name no document; series B then gives a second row with an empty description.
    other.Fid_documento = kNullInt;
    dao.AppendEditRecord(other, TTipoAcaoGravar::tpPost, req);
    EXPECT_NE(other.Fid, first.Fid);
    // Read in order: the document is kept, the object is cut from 300 to 255 characters, the user
    // is the request's 7 and not the record's 99, the value is the second save's, and the
    // modification date is the database's current day.
    EXPECT_EQ(Text("SELECT ID_DOCUMENTO || '/' || CHAR_LENGTH(NOT_OBJETO) || '/' || USUARIO ||"
                   " '/' || NOT_VALOR_NOTA || '/' || IIF(DATAMOD = CURRENT_DATE, 'hoje', 'x')"
                   " FROM CON_NOTA_FISCAL_RESTOS WHERE ID = " +
                   std::to_string(first.Fid)),
              "9620/255/7/120.00/hoje");

    // The list reads the kind back with its description; one without a kind has none. The
    // detail path carries no paging.
    THorseRequest listed =
        Request({{"empNEmpenho", std::to_string(kEmp)}, {"orderBy", "notSerie"}});
    // Ordering by series puts A first, so the item with a document is at index 0 and the one
    // without at index 1.
    auto list = dao.getNotaFiscal(listed);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 2u);
    EXPECT_EQ(list->Items[0]->Fid_documento, 9620);
    EXPECT_EQ(list->Items[0]->Fdescricao_documento, "03 - Nota fiscal");
    EXPECT_EQ(list->Items[1]->Fdescricao_documento, "");
    // Another entity lists none of them.
    THorseRequest elsewhere = Request({{"empNEmpenho", std::to_string(kEmp)}}, 2);
    EXPECT_FALSE(dao.getNotaFiscal(elsewhere));
    // One call by invoice number removes both series.
    EXPECT_TRUE(dao.DeleteRecordByNotaFiscal(55, 2024, 1));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_NOTA_FISCAL_RESTOS" + Where()), "0");
}

// Rows of two entities share a requisition code and a liquidation id here, so entity is all that
// separates them.
TEST_F(RestosLiquidationRowsDAOTest, RequisitionsAreOneRowPerCodeAndListedInTheirEntity) {
    auto db = Session->Database();
    TConLiquidacaoRestosReqDAO dao(*db);
    // Fcdlicitacao at 0 and Farredondarvalor at null are the two values that the save turns into
    // something else.
    const auto requisition = [](int AEntidade) {
        TConLiquidacaoRestosReq r;
        r.Fliq_numero = 1;
        r.Femp_ano = 2022;
        r.Femp_n_empenho = kEmp;
        r.Fent_codigo = AEntidade;
        r.Fexe_ano = 2024;
        r.Fcdlicitacao = 0;
        r.Fcdrequisicao = 41;
        r.Fnrrequisicao = "41/2024";
        r.Fdtrequisicao = "01/03/2024";
        r.Farredondarvalor = kNullInt;
        r.Fvalor_total = 80;
        r.Fid_liquidacao = kLiq;
        return r;
    };
    TConLiquidacaoRestosReq first = requisition(1);
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPost);
    ASSERT_GT(first.Fid, 0);
    TConLiquidacaoRestosReq again = requisition(1);
    dao.AppendEditRecord(again, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(again.Fid, first.Fid);
    // The -1 stands for NULL: a bidding code of 0 is stored as no code, while a null rounding flag
    // is stored as 0.
    EXPECT_EQ(Text("SELECT COALESCE(CDLICITACAO, -1) || '/' || ARREDONDARVALOR FROM"
                   " CON_LIQUIDACAO_RESTOS_REQ WHERE ID = " +
                   std::to_string(first.Fid)),
              "-1/0");
    // A requisition of another entity with the same liquidation id.
    TConLiquidacaoRestosReq foreign = requisition(2);
    // Saved with the same code 41, it must get an id of its own; were entity not part of the key,
    // it would overwrite the first row.
    dao.AppendEditRecord(foreign, TTipoAcaoGravar::tpPost);
    ASSERT_NE(foreign.Fid, first.Fid);

    THorseRequest req = Request({{"idLiquidacao", std::to_string(kLiq)}});
    auto list = dao.getConLiquidacaoRequisicao(req);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0]->Fid, first.Fid);
    THorseRequest other = Request({{"idLiquidacao", std::to_string(kLiq)}}, 2);
    auto theirs = dao.getConLiquidacaoRequisicao(other);
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->Items[0]->Fid, foreign.Fid);

    // Here the id is the row's own, unlike in the sources' data access, while
    // DeleteRecordByIdMaster takes the liquidation's. With the foreign row gone first, the master
    // delete removes the last one, and its repetition answers false because nothing is left.
    EXPECT_TRUE(dao.DeleteRecordById(foreign.Fid));
    EXPECT_TRUE(dao.DeleteRecordByIdMaster(kLiq));
    EXPECT_FALSE(dao.DeleteRecordByIdMaster(kLiq));
}

}  // namespace restos_liquidation_rows_dao_tests
