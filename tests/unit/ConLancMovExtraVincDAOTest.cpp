// The links between extra-budget payments and their sources on a real database: positions
// within each payment, the two kinds of link, what a note still has available, annulled
// amounts (never on a note link) and the retentions a budget payment still has in use.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestRequests.hpp"
#include "domain/revenue/ConLancMovExtraVincDAO.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace movement_link_dao_tests {

class ConLancMovExtraVincDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        for (int number : {15, 16})
            Db().ExecuteSql("INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, ENT_CODIGO, EXE_ANO,"
                            " TCE_CODIGO, MOV_NLANC, MOV_DATA, MOV_HISTORICO) VALUES (" +
                            std::to_string(number) + "0, 1, 2024, 7, " + std::to_string(number) +
                            ", '2024-03-15', 'Pagamento')");
        // Receipt 40 of 500.00, a retention of the budget payment whose order is 77.
        Db().ExecuteSql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO,"
                        " TCE_CODIGO, MOV_NLANC, MOV_VALOR, MOV_TIPO, OP_NUMERO, PNL_CODIGO)"
                        " VALUES (400, 1, 2024, 7, 40, 500, 'C', 77, 7)");
        Db().ExecuteSql("INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO)"
                        " VALUES (770, 77, 2024, 1, 0)");
        Db().ExecuteSql("INSERT INTO CON_PAGAMENTO (ID, ID_OP, EXE_ANO, ENT_CODIGO) VALUES"
                        " (771, 770, 2024, 1)");
        // Note 12 holds 500.00 for account type 7.
        Db().ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (ID, ID_NOTA, EXE_ANO,"
                        " ENT_CODIGO, TCE_CODIGO, VALOR) VALUES (120, 12, 2024, 1, 7, 500)");
    }
    static THorseRequest Request() {
        return test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "3"}, {"idusuario", "7"}},
            "/api/v1/torvane/contabil/movimentoextra/detalhe/");
    }
    static TConLancMovExtraVinc Link(int APayment, double AValue, int ACoc) {
        TConLancMovExtraVinc l;
        l.Fmov_nlanc_ext = APayment;
        l.Fexe_ano_ext = 2024;
        l.Fent_codigo_ext = 1;
        l.Fid_movnlancext = APayment * 10;
        l.Fmov_nlanc_rec = 40;
        l.Fexe_ano_rec = 2024;
        l.Fent_codigo_rec = 1;
        l.Fid_movnlancrec = 400;
        l.Fid_nota = 12;
        l.Ftce_codigo = 7;
        l.Fmov_valor = AValue;
        l.Fcoc_codigo = ACoc;
        return l;
    }
    std::string Text(const std::string& ASql) {
        const auto row = Db().GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? "null" : row.begin()->second.AsString();
    }
};

TEST_P(ConLancMovExtraVincDb, NumbersWithinThePaymentAndStoresTheKindOfLink) {
    TConLancMovExtraVincDAO dao(Db());
    TConLancMovExtraVinc note = Link(15, 200, 0);
    TConLancMovExtraVinc receipt = Link(15, 300, 3);
    TConLancMovExtraVinc other = Link(16, 100, 3);
    dao.AppendEditRecord(note, TTipoAcaoGravar::tpPost);
    dao.AppendEditRecord(receipt, TTipoAcaoGravar::tpPost);
    dao.AppendEditRecord(other, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(note.Fsequencia, 1);
    EXPECT_EQ(receipt.Fsequencia, 2);
    EXPECT_EQ(other.Fsequencia, 1);
    EXPECT_GT(note.Fid, 0);
    EXPECT_EQ(Text("SELECT COALESCE(MOV_NLANC_REC, 0) || '|' || COALESCE(ID_NOTA, 0) FROM"
                   " CON_LANC_MOV_EXTRA_VINC WHERE ID = " + std::to_string(note.Fid)),
              "0|12");
    EXPECT_EQ(Text("SELECT COALESCE(MOV_NLANC_REC, 0) || '|' || COALESCE(ID_NOTA, 0) FROM"
                   " CON_LANC_MOV_EXTRA_VINC WHERE ID = " + std::to_string(receipt.Fid)),
              "40|0");
    // An update keeps its position.
    receipt.Fmov_valor = 250;
    dao.AppendEditRecord(receipt, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(MOV_VALOR) FROM CON_LANC_MOV_EXTRA_VINC WHERE"
                   " MOV_NLANC_EXT = 15"),
              "2|450.00");

    // The note holds 500.00 less the 200.00 its links use; the receipt 500.00 less this link.
    THorseRequest req = Request();
    req.Query["movNlancExt"] = "15";
    const auto list = dao.getConLancMovExtraVinc(req);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 2u);
    EXPECT_EQ(list->Items[0]->Fvalor_disponivel, 300.0);
    EXPECT_EQ(list->Items[0]->Fmov_historicorec, "Lançamento de Saldo Inicial/Mensal por Nota");
    EXPECT_EQ(list->Items[1]->Fvalor_disponivel, 250.0);

    // A note link takes no annulled amount; a receipt link does.
    note.Fmov_valor_anulado = 50;
    note.Fmov_nlanc_rec = kNullInt;
    dao.AppendEditRecordAnul(note, TTipoAcaoGravar::tpPut);
    receipt.Fmov_valor_anulado = 250;
    dao.AppendEditRecordAnul(receipt, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(Text("SELECT LIST(COALESCE(MOV_VALOR_ANULADO, 0), ',') FROM (SELECT * FROM"
                   " CON_LANC_MOV_EXTRA_VINC WHERE MOV_NLANC_EXT = 15 ORDER BY SEQUENCIA)"),
              "0.00,250.00");
}

TEST_P(ConLancMovExtraVincDb, TellsWhichPaymentsStillUseARetention) {
    TConLancMovExtraVincDAO dao(Db());
    TConLancMovExtraVinc first = Link(15, 300, 3);
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPost);
    THorseRequest req = Request();
    auto inUse = dao.VerificaSePodeAnularPagamento(req, 771);
    ASSERT_FALSE(inUse->DataSet().IsEmpty());
    inUse->DataSet().First();
    EXPECT_EQ(inUse->DataSet().ValueByName("MOV_NLANC_EXT").AsInteger(), 15);
    // Once the payment's link is annulled in full, nothing holds the retention.
    first.Fmov_valor_anulado = 300;
    dao.AppendEditRecordAnul(first, TTipoAcaoGravar::tpPut);
    EXPECT_TRUE(dao.VerificaSePodeAnularPagamento(req, 771)->DataSet().IsEmpty());
    EXPECT_TRUE(dao.DeleteRecordByAnulPagamento(150));
    EXPECT_FALSE(dao.VerificaSePodeAnularPagamento(req, 771)->DataSet().IsEmpty());
    EXPECT_TRUE(dao.DeleteRecordByPagamento(15, 2024, 1));
    EXPECT_FALSE(dao.DeleteRecordById(first.Fid));
}

const auto kEngines =
    ::testing::Values(test_database::TEngine::Embedded, test_database::TEngine::Server);
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};
// What was paid out of receipt 40 follows every write of its links: what they use, their
// values less their annulled amounts; a note link and the links of another receipt count none.
TEST_P(ConLancMovExtraVincDb, EveryWriteOfALinkKeepsWhatWasPaidOutOfItsReceipt) {
    Db().ExecuteSql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO,"
                    " TCE_CODIGO, MOV_NLANC, MOV_VALOR, MOV_TIPO, PNL_CODIGO) VALUES"
                    " (410, 1, 2024, 7, 41, 500, 'N', 7)");
    TConLancMovExtraVincDAO dao(Db());
    TConLancMovExtraVinc first = Link(15, 300, 3), second = Link(16, 150, 3),
                         note = Link(15, 80, 0), other = Link(16, 40, 3);
    other.Fmov_nlanc_rec = 41;
    const auto paidOut = [&] {
        return Text("SELECT LIST(COALESCE(MOV_SALDO_UTILIZADO, 0), '|') FROM (SELECT"
                    " MOV_SALDO_UTILIZADO FROM CON_LANC_MOV_EXTRA_RECEITA ORDER BY ID)");
    };
    const struct {
        const char* What;
        std::function<void()> Write;
        std::string PaidOut;  // of receipts 40 and 41
    } steps[] = {
        {"a receipt link", [&] { dao.AppendEditRecord(first, TTipoAcaoGravar::tpPost); },
         "300.00|0.00"},
        {"a note link", [&] { dao.AppendEditRecord(note, TTipoAcaoGravar::tpPost); },
         "300.00|0.00"},
        {"another payment's link", [&] { dao.AppendEditRecord(second, TTipoAcaoGravar::tpPost); },
         "450.00|0.00"},
        {"a link to the other receipt",
         [&] { dao.AppendEditRecord(other, TTipoAcaoGravar::tpPost); }, "450.00|40.00"},
        {"a changed value",
         [&] {
             first.Fmov_valor = 250;
             dao.AppendEditRecord(first, TTipoAcaoGravar::tpPut);
         },
         "400.00|40.00"},
        {"an annulled amount",
         [&] {
             second.Fmov_valor_anulado = 100;
             dao.AppendEditRecordAnul(second, TTipoAcaoGravar::tpPut);
         },
         "300.00|40.00"},
        {"the payment annulment's delete",
         [&] { dao.DeleteRecordByAnulPagamento(second.Fid_movnlancext); }, "400.00|40.00"},
        {"a link moved to the other receipt",
         [&] {
             first.Fmov_nlanc_rec = 41;
             dao.AppendEditRecord(first, TTipoAcaoGravar::tpPut);
         },
         "150.00|290.00"},
        {"a link deleted", [&] { dao.DeleteRecordById(second.Fid); }, "0.00|290.00"},
        {"a payment's links deleted", [&] { dao.DeleteRecordByPagamento(15, 2024, 1); },
         "0.00|40.00"},
    };
    Db().Starttransaction();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.What);
        step.Write();
        EXPECT_EQ(paidOut(), step.PaidOut);
    }
    Db().CommitTransaction();
}

INSTANTIATE_TEST_SUITE_P(MovementLinks, ConLancMovExtraVincDb, kEngines, kEngineName);

}  // namespace movement_link_dao_tests
