// The payments, their payment orders and their source rows through their data access, on the
// server's database: the two series of payment numbers within a commitment, the numbers of
// orders and source rows (concurrent saves included), the fields a save stores, the delete of a
// liquidation's automatic payments, and the reads the payment screens, the validation and the
// e-Sfinge export use.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/ConPagamentoFonteDAO.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"
#include "server/core/RequestContent.hpp"
#include "unit/TestRequests.hpp"

namespace payment_dao_tests {

class PaymentDAOTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
            " VALUES (950, 'Fornecedora Gama', 'J', '11222333000181')");
        db->ExecuteSql(
            "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
            " ORG_UNIDADE, ORG_DESCRICAO) VALUES (951, 951, 2024, 1, '02', '001',"
            " 'Secretaria de Obras')");
        db->ExecuteSql(
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO, FONTE_IDUSO, FONTE_RECURSOS) VALUES"
            " (952, 1, 2024, 952, '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '43',"
            " '07', '00', 951, 1, '500')");
        db->ExecuteSql(
            "INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO)"
            " VALUES ('500', 2024, ?, 'Recursos livres')",
            {TFieldValue(TLibFunctions::getVersaoEstado())});
        db->ExecuteSql(
            "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
            " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
            " EMP_TIPO_EMPENHO, EMP_REF) VALUES (941, 41, 1, 2024, '2024-01-05', 950, 952, 1000,"
            " 1000, 1000, 2, 0)");
        db->ExecuteSql(
            "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO) VALUES (945, 941, 41, 1, 2024, 1,"
            " '500', 0)");
        db->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO, LIQ_PAGO) VALUES (961, 941, 1, 41,"
            " 1, 2024, '2024-03-01', 1000, 1000, 600)");
    }
    void SetUp() override {
        for (const char* table :
             {"CON_PAGAMENTO", "CON_OP", "CON_PAGAMENTO_FONTE", "CON_PAGAMENTO_ANUL",
              "CON_PAGAMENTO_ANUL_FONTE", "CON_LIQUIDACAO_FONTE", "CON_LIQUIDACAO_ANULACAO_FONTE",
              "CON_DEVOLUCAO_ADIANTAMENTO"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    static THorseRequest Request(const TQueryDict& AQuery = {},
                                 const std::string& APath = "/api/v1/torvane/contabil/pagamento/") {
        THorseRequest request = test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "3"}, {"idusuario", "1"}},
            APath);
        request.Query = AQuery;
        return request;
    }
    static TConPagamento Payment(int ACommitment, int ALiquidation, int ANumber, int AEntity = 1) {
        TConPagamento p;
        p.Femp_n_empenho = ACommitment;
        p.Fliq_numero = ALiquidation;
        p.Fpag_numero = ANumber;
        p.Fent_codigo = AEntity;
        p.Fexe_ano = 2024;
        p.Fid_empenho = 941;
        p.Fid_liquidacao = 961;
        p.Fpag_data = "15/03/2024";
        p.Fpag_mes = 3;
        p.Fpag_dia = 15;
        p.Fpag_valor = 100;
        p.Fpag_historico = "Pagamento";
        return p;
    }
    static TConPagamento Saved(TConPagamento AModel,
                               TTipoAcaoGravar AAction = TTipoAcaoGravar::tpPost,
                               bool ALote = false) {
        auto db = Session->Database();
        THorseRequest request = Request();
        TConPagamentoDAO dao(*db);
        if (ALote)
            dao.AppendEditRecordLote(AModel, AAction, request);
        else
            dao.AppendEditRecord(AModel, AAction, request);
        return AModel;
    }
    static TConOp Order(int ANumber = 0, int AKind = 0, int AEntity = 1) {
        TConOp o;
        o.Fop_numero = ANumber;
        o.Fop_tipo = AKind;
        o.Fent_codigo = AEntity;
        o.Fexe_ano = 2024;
        o.Femp_n_numero = AKind == 1 ? 0 : 41;
        o.Femp_ano = kNullInt;
        o.Fliq_numero = AKind == 1 ? 0 : 1;
        o.Fpag_numero = AKind == 1 ? 0 : 1;
        return o;
    }
    static TConOp SavedOrder(TConOp AModel, TTipoAcaoGravar AAction = TTipoAcaoGravar::tpPost) {
        auto db = Session->Database();
        THorseRequest request = Request();
        TConOpDAO(*db).AppendEditRecord(AModel, AAction, request);
        return AModel;
    }
    static TConPagamentoFonte Source(int APayment, const std::string& AKind, int AYear = 2024) {
        TConPagamentoFonte f;
        f.Fid_pagamento = APayment;
        f.Fpag_numero = 1;
        f.Femp_n_empenho = 41;
        f.Fliq_numero = 1;
        f.Fexe_ano = AYear;
        f.Fent_codigo = 1;
        f.Ftipo = AKind;
        f.Fcoc_codigo = 7;
        f.Fiduso = 1;
        f.Ffonte = 500;
        f.Fdesdobramento = 12;
        f.Fvalor = 100;
        return f;
    }
    static TConPagamentoFonte SavedSource(TConPagamentoFonte AModel,
                                          TTipoAcaoGravar AAction = TTipoAcaoGravar::tpPost) {
        auto db = Session->Database();
        TConPagamentoFonteDAO(*db).AppendEditRecord(AModel, AAction);
        return AModel;
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
};

TEST_F(PaymentDAOTest, PaymentsAreNumberedInTwoSeriesPerCommitmentAndStoreTheirFields) {
    // Ordinary payments 1, 2 ... and withholding payments -1, -2 ... of the commitment, over
    // its liquidations; the negative number received only chooses the series.
    struct TCase {
        int Commitment, Liquidation, Sent, Entity, Expected;
    };
    const TCase cases[] = {
        {41, 1, 0, 1, 1}, {41, 2, kNullInt, 1, 2}, {41, 1, -7, 1, -1}, {41, 2, -1, 1, -2},
        {42, 1, 0, 1, 1}, {42, 1, -3, 1, -1},      {41, 1, 0, 2, 1},   {41, 3, 0, 1, 3},
    };
    std::set<int> ids, links;
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Commitment) + "/" + std::to_string(c.Sent));
        const TConPagamento p = Saved(Payment(c.Commitment, c.Liquidation, c.Sent, c.Entity));
        EXPECT_EQ(p.Fpag_numero, c.Expected);
        EXPECT_GT(p.Fid, 0);
        ids.insert(p.Fid);
        links.insert(p.Fid_lvrdiario);
        links.insert(p.Flvr_razao_financeiro);
    }
    EXPECT_EQ(ids.size(), std::size(cases));
    EXPECT_EQ(links.size(), 2 * std::size(cases));
    EXPECT_EQ(links.count(kNullInt), 0u);

    // What a save stores: texts trimmed, the justification cut to 1000 characters, inciso 0 as
    // none, the request's user and today's date.
    TConPagamento full = Payment(43, 1, 0);
    full.Fpag_historico = "  Pagamento da medição  ";
    full.Fjustificativa_inciso = "  " + std::string(1500, 'j') + "  ";
    full.Fid_tipo_inciso = 0;
    full.Fnum_laudo_medicao = "L-7";
    full.Fdt_inicio_laudo_med = "01/02/2024";
    full.Fdt_fim_laudo_med = "29/02/2024";
    full.Fvalor_laudo_med = 12.5;
    full.Ftipo_pagamento = "Pagamento em Lote 15/03/2024";
    full.Fusuario = 99;
    full = Saved(full);
    const std::string where = " FROM CON_PAGAMENTO WHERE ID = " + std::to_string(full.Fid);
    EXPECT_EQ(Value("SELECT PAG_HISTORICO || '|' || CHAR_LENGTH(JUSTIFICATIVA_INCISO) || '|' ||"
                    " COALESCE(ID_TIPO_INCISO, -1) || '|' || NUM_LAUDO_MEDICAO || '|' ||"
                    " DT_INICIO_LAUDO_MED || '|' || DT_FIM_LAUDO_MED || '|' || VALOR_LAUDO_MED ||"
                    " '|' || TIPO_PAGAMENTO || '|' || PAG_DATA || '|' || PAG_MES || '|' || PAG_DIA"
                    " || '|' || PAG_VALOR || '|' || USUARIO || '|' || ID_EMPENHO || '|' ||"
                    " ID_LIQUIDACAO || '|' || TRIM(IIF(DATAMOD = CURRENT_DATE, 'hoje', 'outro'))" +
                    where),
              "Pagamento da medição|1000|-1|L-7|2024-02-01|2024-02-29|12.50|"
              "Pagamento em Lote 15/03/2024|2024-03-15|3|15|100.00|1|941|961|hoje");

    // An update writes the payment of its numbers; a lot keeps the inciso and justification.
    TConPagamento change = full;
    change.Fpag_valor = 80;
    change.Fid_tipo_inciso = 2;
    change.Fjustificativa_inciso = "Urgência";
    EXPECT_EQ(Saved(change, TTipoAcaoGravar::tpPut).Fid, full.Fid);
    change.Fpag_valor = 70;
    change.Fid_tipo_inciso = 0;
    change.Fjustificativa_inciso.clear();
    EXPECT_EQ(Saved(change, TTipoAcaoGravar::tpPut, true).Fid, full.Fid);
    EXPECT_EQ(
        Value("SELECT PAG_VALOR || '|' || ID_TIPO_INCISO || '|' || JUSTIFICATIVA_INCISO" + where),
        "70.00|2|Urgência");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_PAGAMENTO WHERE EMP_N_EMPENHO = 43"), "1");

    // A date that is none fails before anything is written.
    TConPagamento bad = Payment(43, 1, 0);
    bad.Fpag_data = "31/02/2024";
    try {
        Saved(bad);
        ADD_FAILURE() << "a bad date must raise";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Data inválida '31/02/2024'");
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_PAGAMENTO WHERE EMP_N_EMPENHO = 43"), "1");
}

TEST_F(PaymentDAOTest, ConcurrentSavesTakeDistinctNumbers) {
    constexpr int kSaves = 6;
    std::vector<int> positive(kSaves), negative(kSaves), orders(kSaves), seqs(kSaves);
    std::vector<std::thread> threads;
    for (int i = 0; i < kSaves; ++i)
        threads.emplace_back([&, i] {
            auto db = Session->Database();
            THorseRequest request = Request();
            db->StartIsolationtransaction();
            // Each on a liquidation of its own: the numbers still count over the commitment.
            TConPagamento p = Payment(41, i + 1, 0);
            TConPagamento w = Payment(41, i + 1, -1);
            TConPagamentoDAO(*db).AppendEditRecord(p, TTipoAcaoGravar::tpPost, request);
            TConPagamentoDAO(*db).AppendEditRecord(w, TTipoAcaoGravar::tpPost, request);
            TConOp o = Order();
            TConOpDAO(*db).AppendEditRecord(o, TTipoAcaoGravar::tpPost, request);
            TConPagamentoFonte f = Source(900, "F");
            TConPagamentoFonteDAO(*db).AppendEditRecord(f, TTipoAcaoGravar::tpPost);
            db->CommitIsolationTransaction();
            positive[i] = p.Fpag_numero;
            negative[i] = w.Fpag_numero;
            orders[i] = o.Fop_numero;
            seqs[i] = f.Fseq;
        });
    for (auto& thread : threads) thread.join();
    for (auto* numbers : {&positive, &negative, &orders, &seqs})
        std::sort(numbers->begin(), numbers->end());
    EXPECT_EQ(positive, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(negative, (std::vector<int>{-6, -5, -4, -3, -2, -1}));
    EXPECT_EQ(orders, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(seqs, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_PAGAMENTO"), "12");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_PAGAMENTO_FONTE"), "6");
}

TEST_F(PaymentDAOTest, DeletingALiquidationsPaymentsTakesOnlyItsAutomaticOnes) {
    Saved(Payment(41, 1, 0));      // ordinary payment of liquidation 1: stays
    Saved(Payment(41, 1, -1));     // automatic payment of liquidation 1: goes
    Saved(Payment(41, 2, -1));     // of liquidation 2 (-2 of the commitment): stays
    Saved(Payment(42, 1, -1));     // of another commitment: stays
    Saved(Payment(41, 1, -1, 2));  // of another entity: stays
    auto db = Session->Database();
    TConPagamentoDAO dao(*db);
    EXPECT_TRUE(dao.DeleteRecordByLiquidacao(1, 41, 1, 2024));
    EXPECT_EQ(Value("SELECT LIST(ENT_CODIGO || ':' || EMP_N_EMPENHO || ':' || LIQ_NUMERO || ':' ||"
                    " PAG_NUMERO, ',') FROM (SELECT * FROM CON_PAGAMENTO ORDER BY ID)"),
              "1:41:1:1,1:41:2:-2,1:42:1:-1,2:41:1:-1");
    EXPECT_FALSE(dao.DeleteRecordByLiquidacao(1, 41, 1, 2024));
    EXPECT_FALSE(dao.DeleteRecordByLiquidacao(1, 41, 1, 2023));

    // A payment whose month went to the audit court is never deleted by its ID.
    const TConPagamento kept = Saved(Payment(44, 1, 0));
    db->ExecuteSql("UPDATE CON_PAGAMENTO SET PROTOCOLO = 'P-1' WHERE ID = ?", {kept.Fid});
    EXPECT_FALSE(dao.DeleteRecordById(kept.Fid));
    db->ExecuteSql("UPDATE CON_PAGAMENTO SET PROTOCOLO = NULL WHERE ID = ?", {kept.Fid});
    EXPECT_TRUE(dao.DeleteRecordById(kept.Fid));
}

TEST_F(PaymentDAOTest, OrdersShareOneSequenceAndSourceRowsCountWithinTheirPayment) {
    const TConPagamento paid = Saved(Payment(41, 1, 0));
    const TConOp first = SavedOrder(Order());
    EXPECT_EQ(first.Fop_numero, 1);
    EXPECT_EQ(SavedOrder(Order(0, 1)).Fop_numero, 2);
    EXPECT_EQ(SavedOrder(Order(40, 2)).Fop_numero, 3);  // a number received is not used
    EXPECT_EQ(SavedOrder(Order(0, 0, 2)).Fop_numero, 1);
    // The payment of the order's numbers is linked to it; no year means none.
    EXPECT_EQ(Value("SELECT ID_OP FROM CON_PAGAMENTO WHERE ID = " + std::to_string(paid.Fid)),
              std::to_string(first.Fid));
    EXPECT_EQ(Value("SELECT COALESCE(EMP_ANO, -1) || '|' || USUARIO FROM CON_OP WHERE ID = " +
                    std::to_string(first.Fid)),
              "-1|1");
    TConOp changed = first;
    changed.Fpess_matricula = 77;
    EXPECT_EQ(SavedOrder(changed, TTipoAcaoGravar::tpPut).Fid, first.Fid);
    EXPECT_EQ(Value("SELECT PESS_MATRICULA FROM CON_OP WHERE ID = " + std::to_string(first.Fid)),
              "77");

    auto db = Session->Database();
    TConOpDAO orders(*db);
    THorseRequest byPayment =
        Request({{"pagNumero", "1"}, {"empNNumero", "41"}, {"opTipo", "0"}, {"semCampo", "x"}});
    auto listed = orders.getConOp(byPayment);
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->Items.size(), 1u);
    EXPECT_EQ(listed->Items[0]->Fop_numero, 1);
    EXPECT_EQ(listed->Items[0]->Fpess_matricula, 77);
    THorseRequest none = Request({{"opNumero", "99"}});
    EXPECT_EQ(orders.getConOp(none), nullptr);
    EXPECT_FALSE(orders.DeleteRecordById(999999));

    // Source rows: 1, 2 within the payment, 1 again in another; from 2023 on a paying row takes
    // its classification from use, source and split; withholding rows keep what they carry.
    const TConPagamentoFonte one = SavedSource(Source(500, "F"));
    EXPECT_EQ(one.Fseq, 1);
    EXPECT_EQ(one.Fdrgrp_codigo, 1);
    EXPECT_EQ(one.Fdresp_codigo, 500);
    EXPECT_EQ(one.Fdestrec_codigo, "0000012");
    TConPagamentoFonte budget = Source(500, "O");
    budget.Fcod_reduzido = 70;
    budget.Ftce_codigo = kNullInt;
    budget.Fnum_dam = "DAM-9";
    budget = SavedSource(budget);
    EXPECT_EQ(budget.Fseq, 2);
    TConPagamentoFonte extra = Source(501, "E", 2022);
    extra.Fcod_reduzido = kNullInt;
    extra.Ftce_codigo = 5;
    extra.Fdrgrp_codigo = 3;
    extra = SavedSource(extra);
    EXPECT_EQ(extra.Fseq, 1);
    EXPECT_EQ(Value("SELECT LIST(SEQ || ':' || TIPO || ':' || COALESCE(COD_REDUZIDO, -1) || ':' ||"
                    " COALESCE(TCE_CODIGO, -1) || ':' || COALESCE(DRGRP_CODIGO, -1) || ':' ||"
                    " COALESCE(DESTREC_CODIGO, '-') || ':' || COALESCE(NUM_DAM, '-'), ',')"
                    " FROM (SELECT * FROM CON_PAGAMENTO_FONTE ORDER BY ID)"),
              "1:F:-1:-1:1:0000012:-,2:O:70:-1:-1:-:DAM-9,1:E:-1:5:3:-:-");
    // Saved again under the same keys, a row is updated.
    TConPagamentoFonte again = budget;
    again.Fvalor = 40;
    EXPECT_EQ(SavedSource(again, TTipoAcaoGravar::tpPut).Fid, budget.Fid);
    EXPECT_EQ(Value("SELECT COUNT(*) || '|' || SUM(VALOR) FROM CON_PAGAMENTO_FONTE"
                    " WHERE ID_PAGAMENTO = 500"),
              "2|140.00");
    TConPagamentoFonteDAO sources(*db);
    EXPECT_FALSE(sources.DeleteRecordBypagamento(502));
    EXPECT_TRUE(sources.DeleteRecordBypagamento(500));
    EXPECT_TRUE(sources.DeleteRecordById(extra.Fid));
    EXPECT_FALSE(sources.DeleteRecordById(extra.Fid));
}

TEST_F(PaymentDAOTest, TheReadsOfThePayments) {
    auto db = Session->Database();
    // Liquidation 1 of 1,000.00 with an annulment of 100.00, paid 600.00 with a payment
    // annulment of 50.00: 350.00 left.
    TConPagamento paid = Saved(Payment(41, 1, 0));
    const TConOp order = SavedOrder(Order());
    TConPagamentoFonte a = Source(paid.Fid, "F");
    a.Fvalor = 400;
    SavedSource(a);
    TConPagamentoFonte b = Source(paid.Fid, "F");
    b.Fcoc_codigo = 0;
    b.Fvalor = 200;
    SavedSource(b);
    db->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO,"
        " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR)"
        " VALUES (971, 961, 1, 41, 1, 2024, 1, 500, 0, 1000)");
    db->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_ANULACAO_FONTE (ID, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, VALOR_ANULACAO) VALUES (972, 1, 41, 1, 2024, 100)");
    db->ExecuteSql(
        "INSERT INTO CON_PAGAMENTO_ANUL (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
        " LIQ_NUMERO, ENT_CODIGO, EXE_ANO) VALUES (973, ?, 1, 41, 1, 1, 2024)",
        {paid.Fid});
    db->ExecuteSql(
        "INSERT INTO CON_PAGAMENTO_ANUL_FONTE (ID, ID_PAGAMENTOANU, PAG_NUMERO,"
        " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, TIPO, COC_CODIGO, ANULADO)"
        " VALUES (974, 973, 1, 41, 1, 1, 2024, 'F', 0, 50)");
    THorseRequest request = Request();
    TConPagamentoDAO dao(*db);
    EXPECT_DOUBLE_EQ(dao.saldoDisponivel(request, 1, 41), 350);
    EXPECT_DOUBLE_EQ(dao.saldoDisponivel(request, 2, 41), 0);
    EXPECT_TRUE(dao.doValidaOrdemCronologicaByLiquidacao(2024, 1, 41, 1));

    // The list with the order, commitment and liquidation values; filtered by JSON names.
    auto list = dao.getConPagamento(request);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items.size(), 1u);
    const TConPagamento& row = *list->Items[0];
    EXPECT_EQ(row.Fop_numero, order.Fop_numero);
    EXPECT_EQ(row.Fcre_nome, "Fornecedora Gama");
    EXPECT_EQ(row.Ftipo_empenho, "Global");
    EXPECT_EQ(row.Fdotacao, "02.001-04.122.0001.2001-3.3.90.43.07.00");
    EXPECT_EQ(row.Ffonte, "1500");
    EXPECT_DOUBLE_EQ(row.Fsaldo_disponivel, 400);
    EXPECT_EQ(row.Fpag_data, "15/03/2024");
    THorseRequest none = Request({{"pagNumero", "2"}});
    EXPECT_EQ(dao.getConPagamento(none), nullptr);
    // What is left to annul: the source rows less the annulments; none once all is annulled
    // or when the liquidation had an advance refunded.
    THorseRequest anular = Request({}, "/api/v1/torvane/contabil/pagamento/listpagamentoanular");
    auto annullable = dao.getConPagamento(anular);
    ASSERT_NE(annullable, nullptr);
    EXPECT_DOUBLE_EQ(annullable->Items[0]->Fsaldo_disponivel, 550);
    db->ExecuteSql(
        "INSERT INTO CON_DEVOLUCAO_ADIANTAMENTO (ID, DANU_CODIGO, ID_LIQUIDACAO)"
        " VALUES (975, 1, 961)");
    EXPECT_EQ(dao.getConPagamento(anular), nullptr);

    // The source rows with the commitment's source and the payment's annulled total, and the
    // financial summary of an annulment.
    TConPagamentoFonteDAO sources(*db);
    THorseRequest detail = Request({{"idPagamento", std::to_string(paid.Fid)}},
                                   "/api/v1/torvane/contabil/pagamento/fonte/detalhe");
    auto rows = sources.getConpagamentoFonte(detail);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->Items.size(), 2u);
    EXPECT_EQ(rows->Items[0]->Fdescricao, "Recursos livres");
    EXPECT_DOUBLE_EQ(rows->Items[0]->Fanulado, 50);
    EXPECT_DOUBLE_EQ(rows->Items[0]->Fvalor_disponivel + rows->Items[1]->Fvalor_disponivel, 500);
    // A second annulment row equal to the first counts as well.
    db->ExecuteSql(
        "INSERT INTO CON_PAGAMENTO_ANUL_FONTE (ID, ID_PAGAMENTOANU, PAG_NUMERO,"
        " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, TIPO, COC_CODIGO, ANULADO, SEQ)"
        " VALUES (976, 973, 1, 41, 1, 1, 2024, 'F', 0, 50, 2)");
    THorseRequest summary = Request({},
                                    "/api/v1/torvane/contabil/pagamento/"
                                    "listfinanceiropagamentoanular/");
    auto financial = sources.getConpagamentoFonte(summary);
    ASSERT_NE(financial, nullptr);
    bool cash = false;
    for (const auto& item : financial->Items)
        if (item->Fcoc_codigo == 0) {
            cash = true;
            EXPECT_EQ(item->Fcoc_descricao, "Caixa");
            EXPECT_DOUBLE_EQ(item->Fanulado, 100);
        }
    EXPECT_TRUE(cash);

    // The delete check of a withholding payment of another month and year.
    TConPagamento old = Payment(41, 1, -1);
    old.Fpag_data = "10/05/2023";
    old = Saved(old);
    const TReturnError refusals = dao.ValidaExclusao(request, old.Fid);
    EXPECT_FALSE(refusals.status);
    ASSERT_EQ(refusals.errorCount(), 3) << refusals.error();
    EXPECT_EQ(refusals.Ferror[0]["path"], "pag_numero");
    EXPECT_EQ(refusals.Ferror[1]["path"], "exe_ano");
    EXPECT_EQ(refusals.Ferror[2]["message"],
              "Atenção! você está tentando excluir um Pagamento com a data no mês de Maio Não é "
              "permitido excluir o lançamento de um Pagamento fora do mês selecionado no "
              "momento.");
    // A payment with an annulment stays until its annulment goes.
    const TReturnError annulled = dao.ValidaExclusao(request, paid.Fid);
    EXPECT_FALSE(annulled.status);
    ASSERT_EQ(annulled.errorCount(), 1) << annulled.error();
    EXPECT_EQ(annulled.Ferror[0]["path"], "pag_valor_anulado");
    Session->Database()->ExecuteSql("DELETE FROM CON_PAGAMENTO_ANUL WHERE ID_PAGAMENTO = ?",
                                    {TFieldValue(paid.Fid)});
    EXPECT_TRUE(dao.ValidaExclusao(request, paid.Fid).status);

    // The e-Sfinge reads, until the remittance is stamped (only once).
    THorseRequest esfinge = Request({{"id", std::to_string(paid.Fid)}, {"empano", "2024"}});
    auto exported = dao.getPagamentoEmpenhoDTO(esfinge);
    ASSERT_FALSE(exported->DataSet().IsEmpty());
    exported->DataSet().First();
    EXPECT_EQ(exported->DataSet().ValueByName("TIPO_RECURSO").AsInteger(), 3);
    EXPECT_EQ(exported->DataSet().ValueByName("PAG_NUMERO").AsInteger(), order.Fop_numero);
    EXPECT_TRUE(dao.getDesembolsoPlanoUnicoDTO(esfinge)->DataSet().IsEmpty());
    dao.setIdRemessa(31, paid.Fid, 2024, 1, 2024);
    dao.setIdRemessa(32, paid.Fid, 2024, 1, 2024);
    EXPECT_EQ(Value("SELECT ID_REMESSA FROM CON_PAGAMENTO WHERE ID = " + std::to_string(paid.Fid)),
              "31");
    EXPECT_TRUE(dao.getPagamentoEmpenhoDTO(esfinge)->DataSet().IsEmpty());
    THorseRequest noId = Request({{"empano", "2024"}});
    try {
        dao.getDesembolsoPlanoUnicoDTO(noId);
        ADD_FAILURE() << "the export needs the payment's id";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O query params id é obrigatório");
    }

    // The payment-order note: the kind of order passed on (0 and 1 the exercise's payments, 3
    // the extra-budget orders, 2 the restos ones), the filter of the procedure's rows.
    TReportParams params;
    params.request = std::make_shared<TRequestContent>(&request);
    params.filter = std::make_shared<TFilterReport>();
    for (const int tipoOp : {0, 1}) {
        params.filter->tipo_op = tipoOp;
        auto note = dao.getNotaPagamentoReport(params);
        ASSERT_FALSE(note->DataSet().IsEmpty()) << tipoOp;
        note->DataSet().First();
        EXPECT_EQ(note->DataSet().ValueByName("NUMERO_OP").AsInteger(), order.Fop_numero);
        EXPECT_EQ(note->DataSet().ValueByName("EMP_NUMERO").AsInteger(), 41);
        EXPECT_EQ(note->DataSet().ValueByName("DES_ORG").AsString(), "02");
        EXPECT_EQ(note->DataSet().ValueByName("DES_UNID").AsString(), "001");
    }
    for (const int tipoOp : {2, 3}) {
        params.filter->tipo_op = tipoOp;
        EXPECT_TRUE(dao.getNotaPagamentoReport(params)->DataSet().IsEmpty()) << tipoOp;
    }
    params.filter->tipo_op = 0;
    params.filter->orgao1 = "03";
    EXPECT_TRUE(dao.getNotaPagamentoReport(params)->DataSet().IsEmpty());
    THorseRequest noYear = Request();
    noYear.Headers.erase("exercicio");
    params.request = std::make_shared<TRequestContent>(&noYear);
    try {
        dao.getNotaPagamentoReport(params);
        ADD_FAILURE() << "the note needs its exercise";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "exercicio não informado.");
    }
}

}  // namespace payment_dao_tests
