// The funding sources, invoices and service invoices of a liquidation through their data
// access, on the server's database: the sources' classification and balances, the invoices kept
// under their ids across saves (and their service invoices and processes deleted with them), the
// entity of a service-invoice update, the masked blank dates of nested records and the new
// service-invoice numbers beside a concurrent insert.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "Session.hpp"
#include "domain/liquidation/ConLiquidacaoFonteDAO.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServProcAdDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServProcPrDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServicoDAO.hpp"
#include "framework/ClientData.hpp"
#include "server/core/ReportParams.hpp"
#include "server/core/RequestContent.hpp"
#include "unit/TestRequests.hpp"

namespace liquidation_invoices_dao_tests {

// The liquidation (by id and by commitment) the rows of these tests belong to, and another one.
constexpr int kLiq = 911060;
// Clean finds rows by this commitment number alone. Every source, invoice and service invoice a
// test stores has to carry it, as the builders below do, or the row outlives the test and upsets
// later counts.
constexpr int kEmp = 91106;
constexpr int kOtherLiq = 911061;

class LiquidationInvoicesDAOTest : public testing_support::TSessionSuite {
protected:
    // Clearing before as well as after each test means that rows left by a run that stopped
    // halfway do not change the counts and IDs checked here.
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    // The order matters. Process rows hold no commitment number here and are found only through
    // the service invoice they name, so they go first. With the service invoices already gone, the
    // subselect would return nothing and the processes would stay behind.
    static void Clean() {
        auto db = Session->Database();
        for (const char* processes :
             {"CON_NOTA_FISCAL_SERV_PROC_PR", "CON_NOTA_FISCAL_SERV_PROC_AD"})
            db->ExecuteSql(std::string("DELETE FROM ") + processes +
                               " WHERE ID_SERVICO_NF IN (SELECT ID FROM CON_NOTA_FISCAL_SERVICO"
                               " WHERE EMP_N_EMPENHO = ?)",
                           {kEmp});
        // The filter names no entity, so the service invoices that a test stores under entity 2
        // are removed as well.
        db->ExecuteSql("DELETE FROM CON_NOTA_FISCAL_SERVICO WHERE EMP_N_EMPENHO = ?", {kEmp});
        db->ExecuteSql("DELETE FROM CON_NOTA_FISCAL WHERE EMP_N_EMPENHO = ?", {kEmp});
        db->ExecuteSql("DELETE FROM CON_LIQUIDACAO_FONTE WHERE EMP_N_EMPENHO = ?", {kEmp});
    }

    static THorseRequest Request(
        const TQueryDict& AQuery = {}, int AEntidade = 1,
        const std::string& APath = "/api/v1/torvane/contabil/liquidacao/detalhe") {
        THorseRequest request = test_requests::LiveRequest({{"exercicio", "2024"},
                                                            {"entidade", std::to_string(AEntidade)},
                                                            {"competencia", "3"},
                                                            {"idusuario", "7"}},
                                                           APath);
        // The query is set after the request is built and replaces whatever was there. The
        // exercise, entity, month and user travel as headers instead, and some tests change or
        // erase one of those on the returned copy.
        request.Query = AQuery;
        return request;
    }
    // The first column of the first row ("none" without a row); each "?" of ASql takes the
    // next of AParams.
    static std::string Value(const std::string& ASql,
                             const std::vector<TFieldValue>& AParams = {}) {
        // The statement is rewritten because the dataset takes named parameters, while the tests
        // write positional markers as they do for ExecuteSql. For example "A = ? AND B = ?"
        // becomes "A = :P1 AND B = :P2". A question mark inside a quoted literal would be replaced
        // too, so queries passed here must not contain one.
        std::string sql;
        size_t marker = 0;
        for (const char c : ASql)
            sql += c == '?' ? ":P" + std::to_string(++marker) : std::string(1, c);
        auto rows = Session->Database()->GetDataSet(sql, false);
        // Names start at P1, matching the marker count above, so AParams[0] fills the first
        // question mark. The number of values has to equal the number of markers.
        for (size_t i = 0; i < AParams.size(); ++i)
            rows->addParameter("P" + std::to_string(i + 1), AParams[i]);
        rows->open();
        if (rows->DataSet().IsEmpty())
            return "none";
        rows->DataSet().First();
        const TFieldValue value = rows->DataSet().Value(0);
        // "null" means that a row exists but its first column is null, unlike "none" above.
        // Joining columns with || gives null as soon as one of them is null, which is why queries
        // on optional columns wrap them in COALESCE.
        return value.IsNull() ? "null" : value.AsString();
    }
    // The text from Value goes straight to std::stoi, which throws on "none" and "null". The query
    // therefore has to yield a number in any case, as COUNT(*) does, or COALESCE around MAX on an
    // empty table.
    static int Count(const std::string& ASql, const std::vector<TFieldValue>& AParams = {}) {
        return std::stoi(Value(ASql, AParams));
    }
    static TConLiquidacaoFonte Source(int AExeAno, int AIduso, int AFonte, int ADesdobramento,
                                      double AValor) {
        TConLiquidacaoFonte s;
        s.Fliq_numero = 1;
        s.Femp_n_empenho = kEmp;
        s.Fent_codigo = 1;
        s.Fexe_ano = AExeAno;
        s.Fiduso = AIduso;
        s.Ffonte = AFonte;
        s.Fdesdobramento = ADesdobramento;
        s.Fvalor = AValor;
        s.Fid_liquidacao = kLiq;
        s.Fanulado = 55;  // the body's balances are never written
        s.Fpago = 44;
        return s;
    }
    // The amounts agree with each other: 100 less the discount of 10 leaves 90. No ID is set, so a
    // save has only the liquidation, series and number to recognise the invoice by, unless the
    // test fills Fid itself.
    static TConNotaFiscal Invoice(const std::string& ANumero, const std::string& ASerie = "A") {
        TConNotaFiscal n;
        n.Fent_codigo = 1;
        n.Fexe_ano = 2024;
        n.Femp_n_empenho = kEmp;
        n.Fliq_numero = 1;
        n.Fid_liquidacao = kLiq;
        n.Fnot_numero = ANumero;
        n.Fnot_serie = ASerie;
        n.Fnot_data = "10/03/2024";
        n.Fnot_valor_nota = 100;
        n.Fnot_valor_liquido = 90;
        n.Fnot_valor_desconto = 10;
        return n;
    }
    // The link to the invoice is AIdNota alone; number and series stay "1" and "A" whatever
    // invoice is meant. Several tests pass IDs such as 5, 99 or 888 without storing such an
    // invoice, using the value as a mark to read back.
    static TConNotaFiscalServico Service(int AIdNota, int AEntidade = 1) {
        TConNotaFiscalServico s;
        s.Fent_codigo = AEntidade;
        s.Fexe_ano = 2024;
        s.Femp_n_empenho = kEmp;
        s.Fliq_numero = 1;
        s.Fnot_numero = "1";
        s.Fnot_serie = "A";
        s.Ftps_tpservico = 100000001;
        s.Ftps_vlrbaseret = 1000;
        s.Ftps_vlrretencao = 110;
        s.Fid_notafiscal = AIdNota;
        return s;
    }
};

TEST_F(LiquidationInvoicesDAOTest, SourcesAreClassifiedFromTheirCodesAndKeepTheirBalances) {
    auto db = Session->Database();
    TConLiquidacaoFonteDAO dao(*db);
    // The first source of the liquidation starts its balances at 0.00, whatever the action.
    TConLiquidacaoFonte first = Source(2024, 1, 500, 1, 100);
    // For 2024 these two values must not reach the table. The row is expected to hold
    // 1/500/0000001, in keeping with the codes 1, 500 and 1 given to Source, the last one padded
    // to seven digits.
    first.Fdrgrp_codigo = 9;
    first.Fdestrec_codigo = "x";
    // The record has no ID and no stored row matches it, so even a put has to insert. The save
    // writes the new ID back into the record, and the rest of the test relies on that.
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPut);
    ASSERT_GT(first.Fid, 0);
    const std::string id = std::to_string(first.Fid);
    // Source fills the balances with 55 and 44, so 0.00/0.00 shows that the amounts of the body
    // were ignored and not merely absent.
    EXPECT_EQ(Value("SELECT DRGRP_CODIGO || '/' || DRESP_CODIGO || '/' || DESTREC_CODIGO || '/' ||"
                    " ANULADO || '/' || PAGO FROM CON_LIQUIDACAO_FONTE WHERE ID = " +
                    id),
              "1/500/0000001/0.00/0.00");

    // Stored balances stay when the same source is saved again; its amount changes.
    db->ExecuteSql("UPDATE CON_LIQUIDACAO_FONTE SET ANULADO = 30, PAGO = 20 WHERE ID = ?",
                   {first.Fid});
    // This record carries no ID. It can only meet the stored row through its codes, and the save
    // must then report that row's ID. The balances 30 and 20 differ from both zero and the 55 and
    // 44 of the body, so the check tells keeping them from resetting or overwriting them.
    TConLiquidacaoFonte again = Source(2024, 1, 500, 1, 150);
    dao.AppendEditRecord(again, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(again.Fid, first.Fid);
    EXPECT_EQ(Value("SELECT VALOR || '/' || ANULADO || '/' || PAGO FROM CON_LIQUIDACAO_FONTE"
                    " WHERE ID = " +
                    id),
              "150.00/30.00/20.00");

    // A further source is a row of its own with the table's zero balances.
    TConLiquidacaoFonte second = Source(2024, 1, 501, 1, 50);
    // Only the source code differs from the first record, 501 against 500, and that is enough to
    // make it another row.
    dao.AppendEditRecord(second, TTipoAcaoGravar::tpPost);
    EXPECT_NE(second.Fid, first.Fid);
    EXPECT_EQ(Value("SELECT ANULADO || '/' || PAGO FROM CON_LIQUIDACAO_FONTE WHERE ID = " +
                    std::to_string(second.Fid)),
              "0.00/0.00");

    // Up to 2022 the classification is written as received (an empty detail as null).
    TConLiquidacaoFonte old = Source(2022, 1, 500, 1, 10);
    // The codes 2 and 3 differ from the use 1 and source 500 of the same record, so reading back
    // 2/3 proves that nothing was derived for this exercise.
    old.Fdrgrp_codigo = 2;
    old.Fdresp_codigo = 3;
    dao.AppendEditRecord(old, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(Value("SELECT DRGRP_CODIGO || '/' || DRESP_CODIGO || '/' ||"
                    " COALESCE(DESTREC_CODIGO, 'null') FROM CON_LIQUIDACAO_FONTE WHERE ID = " +
                    std::to_string(old.Fid)),
              "2/3/null");

    // The list names source and split; a source without registry rows is left out.
    const std::string state = TLibFunctions::getVersaoEstado();
    // Rows of source 500 for 2024 are removed whatever their state version, so the description
    // inserted next is the one the list can find.
    db->ExecuteSql("DELETE FROM TBO_FONTE_RECURSOS WHERE CODIGO = '500' AND EXE_ANO = 2024");
    db->ExecuteSql(
        "INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO)"
        " VALUES ('500', 2024, ?, 'Recursos livres')",
        {state});
    db->ExecuteSql(
        "UPDATE OR INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
        " DESCRICAO) VALUES (1, 2024, ?, 'Geral') MATCHING (CODIGO, EXE_ANO, VERSAO_ESTADO)",
        {state});
    // Three sources are stored under this liquidation by now: 500 and 501 of 2024, and 500 of
    // 2022. Only the first is expected back, as the registry rows prepared above cover source 500
    // of 2024.
    THorseRequest request = Request({{"idLiquidacao", std::to_string(kLiq)}});
    auto list = dao.getConLiquidacaoFontes(request);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0]->Fid, first.Fid);
    EXPECT_EQ(list->Items[0]->Ffonte, 500);
    EXPECT_EQ(list->Items[0]->Fdescricao, "Recursos livres");
    EXPECT_EQ(list->Items[0]->Fdesc_desdobramento, "Geral");
    EXPECT_EQ(list->Items[0]->Fdresp_descricao, "");
    // A liquidation without sources yields an empty pointer and not an empty list, so callers have
    // to test the result before they read Items.
    THorseRequest none = Request({{"idLiquidacao", "1"}});
    EXPECT_FALSE(dao.getConLiquidacaoFontes(none));

    EXPECT_TRUE(dao.DeleteRecordById(old.Fid));
    // One call removes both remaining sources. The repeat returns false because nothing is left to
    // delete, so the result tells whether rows were removed and is not an error signal.
    EXPECT_TRUE(dao.DeleteRecordByIdLiquidacao(kLiq));
    EXPECT_FALSE(dao.DeleteRecordByIdLiquidacao(kLiq));
    db->ExecuteSql("DELETE FROM TBO_FONTE_RECURSOS WHERE CODIGO = '500' AND EXE_ANO = 2024");
}

// A save that carries an invoice again keeps its row and ID (which annulments and service
// invoices name); only the invoices it no longer carries go, with their service invoices and
// those service invoices' processes.
TEST_F(LiquidationInvoicesDAOTest, ASaveKeepsCarriedInvoicesAndDropsTheOthersWithWhatTheyOwn) {
    auto db = Session->Database();
    THorseRequest request = Request();
    TConNotaFiscalDAO invoices(*db);
    TConNotaFiscalServicoDAO services(*db);
    TConNotaFiscalServProcPrDAO principal(*db);
    TConNotaFiscalServProcAdDAO additional(*db);

    // Records are saved from the top down, invoice, service invoice, process, because each child
    // needs the ID that the save of its parent writes back.
    TConNotaFiscal kept = Invoice("1");
    invoices.AppendEditRecord(kept, TTipoAcaoGravar::tpPost, request);
    TConNotaFiscal dropped = Invoice("2");
    invoices.AppendEditRecord(dropped, TTipoAcaoGravar::tpPost, request);
    ASSERT_GT(kept.Fid, 0);
    ASSERT_NE(kept.Fid, dropped.Fid);
    TConNotaFiscalServico keptService = Service(kept.Fid);
    services.AppendEditRecord(keptService, TTipoAcaoGravar::tpPost, request);
    TConNotaFiscalServico droppedService = Service(dropped.Fid);
    services.AppendEditRecord(droppedService, TTipoAcaoGravar::tpPost, request);
    // Both kinds of process hang on the service invoice of the dropped invoice, so its removal has
    // to reach two levels down.
    TConNotaFiscalServProcPr pr;
    pr.Fid_servico_nf = droppedService.Fid;
    pr.Fprc_tpproc = 1;
    pr.Fprc_nrproc = "P-1";
    principal.AppendEditRecord(pr, TTipoAcaoGravar::tpPost);
    TConNotaFiscalServProcAd ad;
    ad.Fid_servico_nf = droppedService.Fid;
    ad.Fprc_tpproc = 2;
    ad.Fprc_nrproc = "P-2";
    additional.AppendEditRecord(ad, TTipoAcaoGravar::tpPost);

    // The next save carries the first invoice with a changed number and series, and a new one.
    EXPECT_TRUE(invoices.DeleteRecordsNotCarried(kLiq, {kept.Fid}));
    // Number and series both change here, from 1/A to 1-B/B, so the natural key no longer leads to
    // the stored row. Only the ID copied from the kept invoice can, and without it the save would
    // have to add a second row.
    TConNotaFiscal carried = Invoice("1-B", "B");
    carried.Fid = kept.Fid;
    carried.Fnot_valor_nota = 120;
    invoices.AppendEditRecord(carried, TTipoAcaoGravar::tpPut, request);
    EXPECT_EQ(carried.Fid, kept.Fid);
    TConNotaFiscal added = Invoice("2");  // the dropped one's number: a new row
    invoices.AppendEditRecord(added, TTipoAcaoGravar::tpPost, request);
    // The ID of a deleted invoice must not be handed out again. Numbering by the highest ID plus
    // one would fail here, because the dropped invoice was the latest one and its number would
    // come free.
    EXPECT_NE(added.Fid, dropped.Fid);

    // The 7 at the end is the user from the request headers; the record itself sets none.
    EXPECT_EQ(
        Value("SELECT NOT_NUMERO || '/' || NOT_SERIE || '/' || NOT_VALOR_NOTA || '/' || USUARIO"
              " FROM CON_NOTA_FISCAL WHERE ID = ?",
              {kept.Fid}),
        "1-B/B/120.00/7");
    // The two rows are the carried invoice and the added one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CON_NOTA_FISCAL WHERE ID_LIQUIDACAO = ?", {kLiq}), 2);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM CON_NOTA_FISCAL_SERVICO WHERE ID_NOTAFISCAL = ?", {kept.Fid}),
        1);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM CON_NOTA_FISCAL_SERVICO WHERE ID = ?", {droppedService.Fid}),
        0);
    // The processes are looked up by the ID of a service invoice that no longer exists. Clean
    // could not find such leftovers, as it searches through the service invoices, so this check is
    // what would reveal them.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CON_NOTA_FISCAL_SERV_PROC_PR WHERE ID_SERVICO_NF = ?",
                    {droppedService.Fid}),
              0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CON_NOTA_FISCAL_SERV_PROC_AD WHERE ID_SERVICO_NF = ?",
                    {droppedService.Fid}),
              0);

    // An id of another liquidation is no row of this one: matched on the natural key instead.
    TConNotaFiscal stranger = Invoice("3");
    // The record names an existing invoice but another liquidation. Number 3 matches no stored
    // invoice either, so the outcome has to be a new row, and the invoice whose ID was borrowed
    // must still show number 2.
    stranger.Fid = added.Fid;
    stranger.Fid_liquidacao = kOtherLiq;
    invoices.AppendEditRecord(stranger, TTipoAcaoGravar::tpPut, request);
    EXPECT_NE(stranger.Fid, added.Fid);
    EXPECT_EQ(Value("SELECT NOT_NUMERO FROM CON_NOTA_FISCAL WHERE ID = ?", {added.Fid}), "2");

    // Deleting the liquidation's invoices takes their service invoices along.
    EXPECT_TRUE(invoices.DeleteRecordById(kLiq));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CON_NOTA_FISCAL_SERVICO WHERE ID = ?", {keptService.Fid}),
              0);
    // The argument is the ID of a liquidation, not of an invoice. The second call finds nothing
    // and returns false; the invoice stored under the other liquidation is then removed by a call
    // of its own.
    EXPECT_FALSE(invoices.DeleteRecordById(kLiq));
    invoices.DeleteRecordById(kOtherLiq);
}

TEST_F(LiquidationInvoicesDAOTest, InvoiceColumnsFollowTheirWriteRules) {
    auto db = Session->Database();
    THorseRequest request = Request();
    TConNotaFiscalDAO dao(*db);
    // Matching on the ID makes the statement repeatable, since a leftover row is updated instead
    // of violating the key. The one-digit type 7 is what the list later shows as "07".
    db->ExecuteSql(
        "UPDATE OR INSERT INTO TI_DOCUMENTO_COMPROBATORIO (ID, TIPO, DESCRICAO)"
        " VALUES (91106, '7', 'Nota fiscal') MATCHING (ID)");
    TConNotaFiscal rural = Invoice("91106");
    rural.Faquisicao_rural = 1;
    // Both invoices send 1 for this flag and differ in the rural purchase flag. The rural one is
    // stored as -1 and the plain one as 1, so the sign depends on that other flag.
    rural.Fretencao_inss_reinf = 1;
    rural.Fnot_objeto = std::string(300, 'x');
    rural.Fid_documento = 91106;
    dao.AppendEditRecord(rural, TTipoAcaoGravar::tpPost, request);
    TConNotaFiscal plain = Invoice("11");
    plain.Faquisicao_rural = 0;
    plain.Fretencao_inss_reinf = 1;
    plain.Fid_documento = 0;
    dao.AppendEditRecord(plain, TTipoAcaoGravar::tpPost, request);
    // Of the 300 characters of the object, 255 are kept. The two -1 values have different origins:
    // the first is the stored withholding flag, the last is the substitute for a null NF_TIPO.
    EXPECT_EQ(Value("SELECT RETENCAO_INSS_REINF || '/' || CHAR_LENGTH(NOT_OBJETO) || '/' ||"
                    " COALESCE(NF_TIPO, -1) FROM CON_NOTA_FISCAL WHERE ID = ?",
                    {rural.Fid}),
              "-1/255/-1");
    // The COALESCE makes a null and a zero document read alike, so this check accepts either form
    // for an invoice that names no document.
    EXPECT_EQ(Value("SELECT RETENCAO_INSS_REINF || '/' || COALESCE(ID_DOCUMENTO, 0) FROM"
                    " CON_NOTA_FISCAL WHERE ID = ?",
                    {plain.Fid}),
              "1/0");

    // The same series and number of the liquidation is the same row.
    TConNotaFiscal same = Invoice("11");
    same.Fnot_valor_nota = 333;
    dao.AppendEditRecord(same, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(same.Fid, plain.Fid);

    // Ordering by ID fixes the positions used below: the rural invoice was inserted first and
    // comes at index 0, the plain one at index 1. The third save updated the plain one, hence two
    // items and the amount 333.
    THorseRequest detail = Request({{"idLiquidacao", std::to_string(kLiq)}, {"orderBy", "id"}});
    auto list = dao.getNotaFiscal(detail);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 2u);
    EXPECT_EQ(list->Items[0]->Fdescricao_documento, "07 - Nota fiscal");
    EXPECT_EQ(list->Items[1]->Fdescricao_documento, "");
    EXPECT_EQ(list->Items[1]->Fnot_valor_nota, 333);
    // The liquidation is the same, but the exercise in the header also limits the list, so nothing
    // may come back for 2023.
    THorseRequest otherYear = Request({{"idLiquidacao", std::to_string(kLiq)}});
    otherYear.Headers["exercicio"] = "2023";
    EXPECT_FALSE(dao.getNotaFiscal(otherYear));

    // A bad date stops the write; so does a note print without its headers.
    TConNotaFiscal bad = Invoice("12");
    bad.Fnot_data = "31/02/2024";
    try {
        // A plain EXPECT_THROW would not let the test compare the message, so the exception is
        // caught by hand. ADD_FAILURE covers the case in which the call returns normally.
        dao.AppendEditRecord(bad, TTipoAcaoGravar::tpPost, request);
        ADD_FAILURE() << "a bad date must raise";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Data inválida '31/02/2024'");
    }
    TReportParams params;
    THorseRequest noYear = Request();
    noYear.Headers.erase("exercicio");
    params.request = std::make_shared<TRequestContent>(&noYear);
    // RDB$DATABASE is the Firebird system table with exactly one row, so this builds a one-row
    // dataset of constants. It supplies the entity, commitment and liquidation for which the
    // note's invoices are read.
    auto row = db->GetDataSet(
        "SELECT 1 AS ENT_CODIGO, 91106 AS EMP_N_EMPENHO, 1 AS LIQ_NUMERO"
        " FROM RDB$DATABASE");
    try {
        dao.getNotaLiquidacaoReport(params, row->DataSet());
        ADD_FAILURE() << "the note needs its exercise";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "exercicio não informado.");
    }
    params.request = std::make_shared<TRequestContent>(&request);
    row->DataSet().First();
    auto printed = dao.getNotaLiquidacaoReport(params, row->DataSet()).Open(*db);
    int rows = 0;
    // Two rows are the rural and the plain invoice. A third would mean that the invoice with the
    // bad date had been written after all.
    for (printed->DataSet().First(); !printed->DataSet().Eof(); printed->DataSet().Next()) ++rows;
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(dao.DeleteRecordByNotaFiscal(91106, 2024, 1));
    EXPECT_FALSE(dao.DeleteRecordByNotaFiscal(91106, 2024, 1));
    // Clean does not touch this registry table, so the test removes its own row.
    db->ExecuteSql("DELETE FROM TI_DOCUMENTO_COMPROBATORIO WHERE ID = 91106");
}

// Dates of records nested in a liquidation body may come as the front-end's empty masks.
TEST_F(LiquidationInvoicesDAOTest, MaskedBlankDatesOfNestedRecordsAreStoredAsNull) {
    auto db = Session->Database();
    THorseRequest request = Request();
    TConNotaFiscalDAO invoices(*db);
    TConNotaFiscalServicoDAO services(*db);
    TConNotaFiscalServProcPrDAO principal(*db);
    // Two mask styles are used, one with underscores and one with blanks, and each must count as
    // no date. The extra brace levels make arrays of one object, which the size checks below
    // confirm.
    const TJson body = {
        {"notNumero", "20"},
        {"notSerie", "A"},
        {"notData", "__/__/____"},
        {"notaServico",
         {{{"tpsTpservico", 100000001},
           {"dadosSevicosPr",
            {{{"prcTpproc", 1}, {"prcNrproc", "X"}, {"infDtdecisao", "  /  /    "}}}}}}}};
    auto invoice = TConNotaFiscalDetalhe::FromJson(body);
    ASSERT_EQ(invoice->FNotaServico.size(), 1u);
    ASSERT_EQ(invoice->FNotaServico[0]->FdadosSevicosPr.size(), 1u);
    // The body carries none of the keys that tie an invoice to its liquidation, so they are filled
    // in by hand before the save.
    invoice->Fent_codigo = 1;
    invoice->Fexe_ano = 2024;
    invoice->Femp_n_empenho = kEmp;
    invoice->Fliq_numero = 1;
    invoice->Fid_liquidacao = kLiq;
    // The binder blanks the masks of the records it binds; records made otherwise keep them.
    invoice->Fnot_data = "__/__/____";
    invoices.AppendEditRecord(*invoice, TTipoAcaoGravar::tpPost, request);
    // The cast gives COALESCE two text operands, so a missing date can come back as a word.
    EXPECT_EQ(Value("SELECT COALESCE(CAST(NOT_DATA AS VARCHAR(20)), 'null') FROM CON_NOTA_FISCAL"
                    " WHERE ID = ?",
                    {invoice->Fid}),
              "null");
    // References are used on purpose here: the save writes the new ID into the nested record
    // itself, and the process below takes its parent's ID from there.
    auto& service = *invoice->FNotaServico[0];
    service.Fent_codigo = 1;
    service.Fexe_ano = 2024;
    service.Femp_n_empenho = kEmp;
    service.Fid_notafiscal = invoice->Fid;
    services.AppendEditRecord(service, TTipoAcaoGravar::tpPost, request);
    auto& process = *service.FdadosSevicosPr[0];
    process.Fid_servico_nf = service.Fid;
    process.Finf_dtdecisao = "  /  /    ";
    principal.AppendEditRecord(process, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(Value("SELECT COALESCE(CAST(INF_DTDECISAO AS VARCHAR(20)), 'null') FROM"
                    " CON_NOTA_FISCAL_SERV_PROC_PR WHERE ID = ?",
                    {process.Fid}),
              "null");

    // The same process again updates its row; another number is a row of its own.
    process.Finf_dtdecisao = "05/04/2024";
    process.Finf_codsusp = "S1";
    principal.AppendEditRecord(process, TTipoAcaoGravar::tpPut);
    // The copy includes the ID of the first process. The save must still create a row with an ID
    // of its own, so a changed number and type outweigh the ID the record brings along.
    TConNotaFiscalServProcPr other = process;
    other.Fprc_nrproc = "Y";
    other.Fprc_tpproc = 2;
    principal.AppendEditRecord(other, TTipoAcaoGravar::tpPut);
    EXPECT_NE(other.Fid, process.Fid);
    THorseRequest list = Request({{"idServicoNf", std::to_string(service.Fid)}, {"orderBy", "id"}});
    auto rows = principal.getNotaFiscalServProcPr(list);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->Items.size(), 2u);
    EXPECT_EQ(rows->Items[0]->Finf_dtdecisao, "05/04/2024");
    EXPECT_EQ(rows->Items[0]->Finf_codsusp, "S1");
    EXPECT_EQ(rows->Items[0]->Fprc_tpproc_desc, "1 - Administrativo");
    EXPECT_EQ(rows->Items[1]->Fprc_tpproc_desc, "2 - Judicial");

    // The copy has the key of a stored process, so the impossible day is what has to stop this
    // save.
    TConNotaFiscalServProcPr bad = process;
    bad.Finf_dtdecisao = "32/01/2024";
    EXPECT_THROW(principal.AppendEditRecord(bad, TTipoAcaoGravar::tpPut), std::exception);
}

// An update names a service invoice by ID alone, which is unique over every entity: it changes
// only a row of the request's entity. A deleted service invoice takes its processes along.
TEST_F(LiquidationInvoicesDAOTest, AServiceInvoiceUpdateStaysInTheRequestsEntity) {
    auto db = Session->Database();
    TConNotaFiscalServicoDAO dao(*db);
    TConNotaFiscalServProcAdDAO additional(*db);
    THorseRequest mine = Request();
    THorseRequest theirs = Request({}, 2);
    // Both service invoices name invoice 1 but belong to different entities. That overlap is what
    // the list query further down depends on.
    TConNotaFiscalServico foreign = Service(1, 2);
    dao.AppendEditRecord(foreign, TTipoAcaoGravar::tpPost, theirs);
    TConNotaFiscalServico own = Service(1);
    dao.AppendEditRecord(own, TTipoAcaoGravar::tpPost, mine);
    EXPECT_EQ(own.Fid, foreign.Fid + 1);  // numbered over the whole table

    TConNotaFiscalServico overwrite = Service(99);
    overwrite.Fid = foreign.Fid;
    try {
        dao.AppendEditRecord(overwrite, TTipoAcaoGravar::tpPut, mine);
        ADD_FAILURE() << "another entity's row must not change";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Nota fiscal de serviço não encontrada nesta entidade.");
    }
    // The failed update would have left 1/99 in this row. Reading 2/1 shows that neither the
    // entity nor the invoice link was touched before the exception.
    EXPECT_EQ(Value("SELECT ENT_CODIGO || '/' || ID_NOTAFISCAL FROM CON_NOTA_FISCAL_SERVICO"
                    " WHERE ID = ?",
                    {foreign.Fid}),
              "2/1");
    // The update moves the service invoice from invoice 1 to invoice 5, lowers the withholding
    // from 110 to 7 and sends an empty series, which is stored as null.
    TConNotaFiscalServico update = Service(5);
    update.Fid = own.Fid;
    update.Fnot_serie = "";
    update.Ftps_vlrretencao = 7;
    dao.AppendEditRecord(update, TTipoAcaoGravar::tpPut, mine);
    EXPECT_EQ(Value("SELECT ID_NOTAFISCAL || '/' || TPS_VLRRETENCAO || '/' ||"
                    " COALESCE(NOT_SERIE, 'null') FROM CON_NOTA_FISCAL_SERVICO WHERE ID = ?",
                    {own.Fid}),
              "5/7.00/null");

    // The list of the request's entity, by invoice, with the type's label.
    db->ExecuteSql(
        "UPDATE OR INSERT INTO REINF_TI_TIPO_SERVICO (ID, CODIGO, DESCRICAO)"
        " VALUES (91106, 100000001, 'Limpeza') MATCHING (ID)");
    THorseRequest byInvoice = Request({{"idNotafiscal", "5"}});
    auto list = dao.getNotaFiscalServico(byInvoice);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0]->Fdesc_servico, "100000001 - Limpeza");
    // After that move, invoice 1 is named only by the row of entity 2 among those stored here. An
    // answer would mean that the list ignores the entity of the request.
    THorseRequest foreignInvoice = Request({{"idNotafiscal", "1"}});
    EXPECT_FALSE(dao.getNotaFiscalServico(foreignInvoice));

    TConNotaFiscalServProcAd process;
    process.Fid_servico_nf = own.Fid;
    process.Fprc_tpproc = 1;
    process.Fprc_nrproc = "Z";
    additional.AppendEditRecord(process, TTipoAcaoGravar::tpPost);
    EXPECT_FALSE(dao.DeleteRecordById(own.Fid, theirs));  // not the other entity's to delete
    EXPECT_TRUE(dao.DeleteRecordById(own.Fid, mine));
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM CON_NOTA_FISCAL_SERV_PROC_AD WHERE ID = ?", {process.Fid}), 0);
    // Without a request there is no entity to compare with, and the call deletes the row of entity
    // 2 that the update above was refused.
    EXPECT_TRUE(dao.DeleteRecordById(foreign.Fid));
    db->ExecuteSql("DELETE FROM REINF_TI_TIPO_SERVICO WHERE ID = 91106");
}

// A concurrent save took the next service-invoice ID without committing yet: the insert waits
// on the key, takes the following ID and leaves the other row as it was.
TEST_F(LiquidationInvoicesDAOTest, ANewServiceInvoiceNeverOverwritesAConcurrentInsert) {
    // This connection holds its transaction open while the thread obtains its own. Both inserts
    // through one connection would share a transaction, and there would be nothing to wait for.
    auto other = Session->Database();
    // The COALESCE covers an empty table, where MAX is null; the next ID is then 1.
    const int next = Count("SELECT COALESCE(MAX(ID), 0) + 1 FROM CON_NOTA_FISCAL_SERVICO");
    ASSERT_TRUE(other->Starttransaction());
    other->ExecuteSql(
        "INSERT INTO CON_NOTA_FISCAL_SERVICO (ID, EMP_N_EMPENHO, ID_NOTAFISCAL)"
        " VALUES (?, ?, 777)",
        {next, kEmp});
    // The explicit launch policy is needed. A deferred call would not start until get, and
    // wait_for would answer deferred instead of timeout.
    auto saved = std::async(std::launch::async, [] {
        auto db = Session->Database();
        THorseRequest request = Request();
        TConNotaFiscalServicoDAO dao(*db);
        TConNotaFiscalServico service = Service(888);
        dao.AppendEditRecord(service, TTipoAcaoGravar::tpPost, request);
        return service.Fid;
    });
    ASSERT_EQ(saved.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
        << "the insert must wait for the key";
    // The commit settles who owns the contested key. The waiting insert can then no longer have it
    // and has to move on to next + 1.
    ASSERT_TRUE(other->CommitTransaction());
    EXPECT_EQ(saved.get(), next + 1);
    // The marks 777 and 888 tell the two rows apart, so 777 here proves that the saved service
    // invoice did not replace the concurrent one.
    EXPECT_EQ(Value("SELECT ID_NOTAFISCAL FROM CON_NOTA_FISCAL_SERVICO WHERE ID = ?", {next}),
              "777");
}

}  // namespace liquidation_invoices_dao_tests
