// The documents and lists of a liquidation through their data access, on the server's
// database: EFD-Reinf rows, bills, items and their numbers, measurements, requisitions with
// their items and the commitment's product balance, payroll and termination documents and
// their release. Empty date masks inside these records are blank dates, requisition items go
// with their requisition, and concurrent saves never take one number twice.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "domain/liquidation/ConFolhaDAO.hpp"
#include "domain/liquidation/ConLiquidacaoFaturaDAO.hpp"
#include "domain/liquidation/ConLiquidacaoItensDAO.hpp"
#include "domain/liquidation/ConLiquidacaoMedicaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoReinfDAO.hpp"
#include "domain/liquidation/ConLiquidacaoRequisicaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoRequisicaoItemDAO.hpp"
#include "domain/liquidation/ConRescisaoDAO.hpp"
#include "unit/TestRequests.hpp"

namespace liquidation_documents_dao_tests {

using P = TTipoAcaoGravar;

class LiquidationDocumentsDAOTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO) VALUES (7101, 71)",
              "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO) VALUES (7102, 71)",
              "INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO) VALUES (901, '11001',"
              " 'Rendimento do trabalho')",
              "INSERT INTO TI_DESDOBRAMENTO (DESD_ELEMENTO, DESD_SUBELEMENTO, DESD_DESDOBRAMENTO,"
              " DESD_DESCRICAO) VALUES ('30', '16', '00', 'Material de expediente')",
              "INSERT INTO TI_UNIDADE_MEDIDA (UNMED_CODIGO, UNMED_DESCRICAO) VALUES (5, 'Caixa')"})
            db->ExecuteSql(sql);
    }

    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_LIQUIDACAO_REINF", "CON_LIQUIDACAO_FATURA", "CON_LIQUIDACAO_ITENS",
              "CON_LIQUIDACAO_MEDICAO", "CON_LIQUIDACAO_REQUISICAO",
              "CON_LIQUIDACAO_REQUISICAO_ITEM", "CON_LIQUIDACAO_ANUL_REQUISICAO",
              "CON_LIQUIDACAO_ANUL_REQ_ITEM", "CON_FOLHA", "CON_RESCISAO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    static THorseRequest Request(const TQueryDict& AQuery = {},
                                 const std::string& APath = "/api/v1/torvane/contabil/liquidacao/",
                                 const std::string& AExercicio = "2024") {
        THorseRequest request = test_requests::LiveRequest({{"exercicio", AExercicio},
                                                            {"entidade", "1"},
                                                            {"competencia", "3"},
                                                            {"idusuario", "7"}},
                                                           APath);
        request.Query = AQuery;
        return request;
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static int Count(const std::string& ATableAndCondition) {
        return std::stoi(Value("SELECT COUNT(*) FROM " + ATableAndCondition));
    }

    // Runs ASave on two connections at once: the first saves and holds its transaction open
    // while the second saves, then both commit. The failures of either, empty when none.
    static std::string Concurrently(const std::function<void(IConnection&, int)>& ASave) {
        auto first = Session->Database();
        auto second = Session->Database();
        std::string failures;
        first->Starttransaction();
        try {
            ASave(*first, 0);
        } catch (const std::exception& e) {
            failures += std::string("first: ") + e.what() + "\n";
        }
        std::thread other([&] {
            second->Starttransaction();
            try {
                ASave(*second, 1);
                second->CommitTransaction();
            } catch (const std::exception& e) {
                failures += std::string("second: ") + e.what() + "\n";
                second->RollBackTransaction();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        first->CommitTransaction();
        other.join();
        return failures;
    }

    static TConLiquidacaoItens Item(int ALiqNumero, int AIdLiquidacao, int AExeAno = 2024) {
        TConLiquidacaoItens i;
        i.Fliq_numero = ALiqNumero;
        i.Femp_n_empenho = 71;
        i.Fent_codigo = 1;
        i.Fexe_ano = AExeAno;
        i.Fid_liquidacao = AIdLiquidacao;
        i.Fdesd_elemento = "30";
        i.Fdesd_subelemento = "16";
        i.Fdesd_desdobramento = "00";
        i.Filiq_uni_medida = 5;
        i.Filiq_quantidade = 2;
        i.Filiq_valor = 10.5;
        i.Fusuario = 99;  // never written: the request's user is
        return i;
    }
    static TConLiquidacaoFatura Bill(const std::string& ABeneficiario, const std::string& ABarCode,
                                     int ATipo = 0) {
        TConLiquidacaoFatura f;
        f.Fid_liquidacao = 7101;
        f.Fliq_numero = 1;
        f.Femp_n_empenho = 71;
        f.Fexe_ano = 2024;
        f.Fent_codigo = 1;
        f.Fusuario = 7;
        f.Fbeneficiario = ABeneficiario;
        f.Fcodigo_barras = ABarCode;
        f.Fdata_vencimento = "20/03/2024";
        f.Fdatamod = "15/03/2024";
        f.Fvalor_titulo = 100;
        f.Fvalor_pagamento = 95;
        f.Ftipo = ATipo;
        return f;
    }
    static TConLiquidacaoRequisicao Requisition(int ACdRequisicao, int ACdLicitacao = 3) {
        TConLiquidacaoRequisicao r;
        r.Fid_liquidacao = 7101;
        r.Fliq_numero = 1;
        r.Femp_n_empenho = 71;
        r.Fent_codigo = 1;
        r.Fexe_ano = 2024;
        r.Fcdlicitacao = ACdLicitacao;
        r.Fcdrequisicao = ACdRequisicao;
        r.Fnrrequisicao = "12/2024";
        r.Fdtrequisicao = "10/03/2024";
        r.Fvalor = 100;
        r.Fvalor_total = 100;
        return r;
    }
    static TConLiquidacaoRequisicaoItem RequisitionItem(int AIdRequisicao, int ACdProduto,
                                                        double AVTotal, int ACdItem = 1) {
        TConLiquidacaoRequisicaoItem i;
        i.Fid_requisicao = AIdRequisicao;
        i.Fcditemrequisicao = ACdItem;
        i.Fcdproduto = ACdProduto;
        i.Fnmproduto = "Papel";
        i.Funidade = "CX";
        i.Fquantidade = 1;
        i.Fvunitario = AVTotal;
        i.Fvtotal = AVTotal;
        return i;
    }
    static TConFolha Payroll(int AMes, int ACodigo = 0) {
        TConFolha f;
        f.Ffol_codigo = ACodigo;
        f.Fent_codigo = 1;
        f.Fexe_ano = 2024;
        f.Ffol_mes = AMes;
        f.Femp_n_empenho = 71;
        f.Fid_empenho = 71;
        f.Fliq_numero = kNullInt;
        f.Fid_liquidacao = kNullInt;
        f.Ffol_descricao = "Folha mensal";
        f.Ffol_qtd_func = 12;
        f.Ffol_valor_bruto = 1000;
        f.Ffpgto_valordescontos = 100;
        f.Ffol_valor_liquido = 900;
        return f;
    }
    static TConRescisao Termination(int AMatricula, double ABruto, const std::string& APgto) {
        TConRescisao r;
        r.Fent_codigo = 1;
        r.Fexe_ano = 2024;
        r.Fpess_matricula = AMatricula;
        r.Femp_n_empenho = 71;
        r.Fid_empenho = 71;
        r.Fres_dt_pgto = APgto;
        r.Fres_valor_bruto = ABruto;
        r.Fres_valor_liquido = ABruto;
        return r;
    }
};

TEST_F(LiquidationDocumentsDAOTest, ReinfRowsMatchNatureAndCreditorAndListWithTheirNature) {
    auto db = Session->Database();
    TConLiquidacaoReinfDAO dao(*db);
    TConLiquidacaoReinf row;
    row.Fid_natureza = 901;
    row.Fid_liquidacao = 7101;
    row.Fexe_ano = 2024;
    row.Fent_codigo = 1;
    row.Femp_n_empenho = 71;
    row.Fliq_numero = 1;
    row.Fcre_codigo = 44;
    row.Fvlrbaseir = 1000;
    row.Fvlrir = 150;
    row.Fid_reinf4000 = 0;
    row.Fstatus = -1;
    row.Fjudicial = "Processo 123";
    dao.AppendEditRecord(row, P::tpPost);
    ASSERT_GT(row.Fid, 0);
    const std::string where = "CON_LIQUIDACAO_REINF WHERE ID = " + std::to_string(row.Fid);
    EXPECT_EQ(Value("SELECT ID_REINF4000 FROM " + where), "null");
    EXPECT_EQ(Value("SELECT STATUS FROM " + where), "null");
    EXPECT_EQ(Value("SELECT EVE_NRRECIBO FROM " + where), "null");

    // The same nature and creditor again is the same row.
    TConLiquidacaoReinf again = row;
    again.Fid = kNullInt;
    again.Fvlrir = 120;
    again.Fstatus = 2;
    dao.AppendEditRecord(again, P::tpPost);
    EXPECT_EQ(again.Fid, row.Fid);
    EXPECT_EQ(Count("CON_LIQUIDACAO_REINF"), 1);
    EXPECT_EQ(Value("SELECT VLRIR FROM " + where), "120");
    EXPECT_EQ(Value("SELECT STATUS FROM " + where), "2");

    // A nature the lookup lacks is stored, not listed; another exercise is never listed.
    TConLiquidacaoReinf unknown = row;
    unknown.Fid_natureza = 999;
    dao.AppendEditRecord(unknown, P::tpPost);
    TConLiquidacaoReinf otherYear = row;
    otherYear.Fexe_ano = 2023;
    dao.AppendEditRecord(otherYear, P::tpPost);
    EXPECT_EQ(Count("CON_LIQUIDACAO_REINF"), 3);

    THorseRequest request = Request({{"idLiquidacao", "7101"}});
    auto list = dao.getConLiquidacaoReinf(request);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0]->Fnatureza, "11001");
    EXPECT_EQ(list->Items[0]->Fnatureza_descricao, "Rendimento do trabalho");
    EXPECT_EQ(list->Items[0]->Fjudicial, "Processo 123");
    EXPECT_EQ(list->Marshal()["conLiquidacaoReinfs"][0]["descricaoNatureza"],
              "Rendimento do trabalho");
    THorseRequest none = Request({{"idLiquidacao", "7102"}});
    EXPECT_FALSE(dao.getConLiquidacaoReinf(none));

    // An update that changes the nature keeps the row (and its ID) instead of inserting it again.
    TConLiquidacaoReinf changed = row;
    changed.Fid_natureza = 902;
    dao.AppendEditRecord(changed, P::tpPut);
    EXPECT_EQ(changed.Fid, row.Fid);
    EXPECT_EQ(Count("CON_LIQUIDACAO_REINF"), 3);
    EXPECT_EQ(Value("SELECT ID_NATUREZA FROM " + where), "902");

    EXPECT_TRUE(dao.DeleteRecord(7101));
    EXPECT_EQ(Count("CON_LIQUIDACAO_REINF"), 0);
    EXPECT_FALSE(dao.DeleteRecord(7101));
}

TEST_F(LiquidationDocumentsDAOTest, BillsAreCutMatchedAndTyped) {
    auto db = Session->Database();
    TConLiquidacaoFaturaDAO dao(*db);
    const std::string code(44, '1');
    // 35 characters behind leading blanks: the first 30 of the trimmed text are stored.
    TConLiquidacaoFatura boleto = Bill("   Companhia de Energia do Estado S.A.", code, 0);
    dao.AppendEditRecord(boleto, P::tpPost);
    ASSERT_GT(boleto.Fid, 0);
    EXPECT_EQ(Value("SELECT BENEFICIARIO FROM CON_LIQUIDACAO_FATURA WHERE ID = " +
                    std::to_string(boleto.Fid)),
              "Companhia de Energia do Estado");

    // The same beneficiary (as stored) and bar code: one row with the later values.
    TConLiquidacaoFatura later = Bill("Companhia de Energia do Estado", code, 0);
    later.Fvalor_pagamento = 80;
    dao.AppendEditRecord(later, P::tpPost);
    EXPECT_EQ(later.Fid, boleto.Fid);
    EXPECT_EQ(Count("CON_LIQUIDACAO_FATURA"), 1);
    EXPECT_EQ(Value("SELECT VALOR_PAGAMENTO FROM CON_LIQUIDACAO_FATURA"), "80");

    for (int tipo : {1, 2}) {
        TConLiquidacaoFatura fatura =
            Bill("Fornecedor", std::string(43, '0') + std::to_string(tipo), tipo);
        fatura.Fid_liquidacao = 7102;
        fatura.Fent_codigo = 2;
        fatura.Fexe_ano = 2023;
        dao.AppendEditRecord(fatura, P::tpPost);
    }
    // The bill list applies neither entity nor exercise.
    THorseRequest all = Request({{"orderBy", "id"}});
    auto list = dao.getLiquidacaoFatura(all);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 3u);
    EXPECT_EQ(list->Items[0]->Ftipo_desc, "Boleto");
    EXPECT_EQ(list->Items[1]->Ftipo_desc, "Fatura");
    EXPECT_EQ(list->Items[2]->Ftipo_desc, "Fatura");

    // Saving a liquidation replaces its bills: they come back under new identifiers.
    EXPECT_TRUE(dao.DeleteRecordByIdMaster(7101));
    TConLiquidacaoFatura replaced = Bill("Companhia de Energia do Estado", code, 0);
    dao.AppendEditRecord(replaced, P::tpPost);
    EXPECT_NE(replaced.Fid, boleto.Fid);
    EXPECT_TRUE(dao.DeleteRecordById(replaced.Fid));
    EXPECT_FALSE(dao.DeleteRecordByIdMaster(7101));
    EXPECT_EQ(Count("CON_LIQUIDACAO_FATURA"), 2);
}

// The front-end sends an empty date as its input mask; nested records reach the data access as
// sent. A mask is a blank date, a date that is none stops the write before anything is stored.
TEST_F(LiquidationDocumentsDAOTest, NestedDatesTakeEmptyMasksAsBlankAndRefuseBadDates) {
    auto db = Session->Database();
    const std::vector<std::string> masks = {"__/__/____", "  /  /    ", ""};
    int n = 0;
    for (const std::string& mask : masks) {
        ++n;
        SCOPED_TRACE("mask '" + mask + "'");
        TConLiquidacaoFatura bill = Bill("Fornecedor", std::to_string(n));
        bill.Fdata_pagamento = mask;
        bill.Fdatamod = mask;
        TConLiquidacaoFaturaDAO(*db).AppendEditRecord(bill, P::tpPost);
        const std::string where =
            " FROM CON_LIQUIDACAO_FATURA WHERE ID = " + std::to_string(bill.Fid);
        EXPECT_EQ(Value("SELECT DATA_PAGAMENTO" + where), "null");
        EXPECT_EQ(Value("SELECT DATAMOD" + where), "null");
        EXPECT_EQ(Value("SELECT DATA_VENCIMENTO" + where), "20/03/2024 00:00:00");

        TConLiquidacaoRequisicao requisition = Requisition(100 + n);
        requisition.Fdtrequisicao = mask;
        TConLiquidacaoRequisicaoDAO(*db).AppendEditRecord(requisition, P::tpPost);
        EXPECT_EQ(Value("SELECT DTREQUISICAO FROM CON_LIQUIDACAO_REQUISICAO WHERE ID = " +
                        std::to_string(requisition.Fid)),
                  "null");

        TConRescisao termination = Termination(500 + n, 10, mask);
        THorseRequest request = Request();
        TConRescisaoDAO(*db).AppendEditRecord(termination, P::tpPost, request);
        EXPECT_EQ(Value("SELECT RES_DT_PGTO FROM CON_RESCISAO WHERE ID = " +
                        std::to_string(termination.Fid)),
                  "null");
    }

    // A whole number is a Unix time (14/03/2024 12:00 UTC here).
    TConRescisao unixTime = Termination(600, 10, "1710417600");
    THorseRequest request = Request();
    TConRescisaoDAO(*db).AppendEditRecord(unixTime, P::tpPost, request);
    EXPECT_EQ(
        Value("SELECT RES_DT_PGTO FROM CON_RESCISAO WHERE ID = " + std::to_string(unixTime.Fid)),
        "14/03/2024 00:00:00");

    const int bills = Count("CON_LIQUIDACAO_FATURA");
    TConLiquidacaoFatura bad = Bill("Fornecedor", "ruim");
    bad.Fdata_pagamento = "31/02/2024";
    try {
        TConLiquidacaoFaturaDAO(*db).AppendEditRecord(bad, P::tpPost);
        ADD_FAILURE() << "a date that is none was written";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Data inválida '31/02/2024'");
    }
    EXPECT_EQ(Count("CON_LIQUIDACAO_FATURA"), bills);
    TConLiquidacaoRequisicao badRequisition = Requisition(200);
    badRequisition.Fdtrequisicao = "32/01/2024";
    EXPECT_THROW(TConLiquidacaoRequisicaoDAO(*db).AppendEditRecord(badRequisition, P::tpPost),
                 std::invalid_argument);
    TConRescisao badTermination = Termination(700, 10, "__/13/2024");
    EXPECT_THROW(TConRescisaoDAO(*db).AppendEditRecord(badTermination, P::tpPost, request),
                 std::invalid_argument);
    EXPECT_EQ(Count("CON_RESCISAO WHERE PESS_MATRICULA = 700"), 0);
}

TEST_F(LiquidationDocumentsDAOTest, ItemNumbersRunOverTheEntityAndExercise) {
    auto db = Session->Database();
    TConLiquidacaoItensDAO dao(*db);
    THorseRequest request = Request();
    std::vector<TConLiquidacaoItens> items = {Item(1, 7101), Item(1, 7101), Item(2, 7102),
                                              Item(1, 7201, 2025)};
    for (TConLiquidacaoItens& item : items) dao.AppendEditRecord(item, P::tpPost, request);
    EXPECT_EQ(items[0].Filiq_codigo, 1);
    EXPECT_EQ(items[1].Filiq_codigo, 2);
    EXPECT_EQ(items[2].Filiq_codigo, 3);  // the next liquidation goes on counting
    EXPECT_EQ(items[3].Filiq_codigo, 1);  // another exercise starts again
    for (const TConLiquidacaoItens& item : items) EXPECT_GT(item.Fid, 0);
    const std::string first =
        " FROM CON_LIQUIDACAO_ITENS WHERE ID = " + std::to_string(items[0].Fid);
    EXPECT_EQ(Value("SELECT USUARIO" + first), "7");
    EXPECT_EQ(Value("SELECT DATAMOD" + first), Value("SELECT CURRENT_DATE FROM RDB$DATABASE"));

    // A number given is kept; the same number, liquidation and commitment is updated.
    TConLiquidacaoItens given = Item(1, 7101);
    given.Filiq_codigo = 2;
    given.Filiq_valor = 77;
    dao.AppendEditRecord(given, P::tpPost, request);
    EXPECT_EQ(given.Fid, items[1].Fid);
    EXPECT_EQ(Count("CON_LIQUIDACAO_ITENS"), 4);
    EXPECT_EQ(Value("SELECT ILIQ_VALOR FROM CON_LIQUIDACAO_ITENS WHERE ID = " +
                    std::to_string(given.Fid)),
              "77");

    // An item whose unit of measure is not registered is stored, not listed; the list keeps to
    // the request's exercise.
    TConLiquidacaoItens unlisted = Item(1, 7101);
    unlisted.Filiq_uni_medida = 404;
    dao.AppendEditRecord(unlisted, P::tpPost, request);
    EXPECT_EQ(unlisted.Filiq_codigo, 4);
    THorseRequest byLiquidation = Request({{"idLiquidacao", "7101"}, {"idEmpenho", "71"}},
                                          "/api/v1/torvane/contabil/liquidacao/detalhe/");
    auto list = dao.getConLiquidacaoItens(byLiquidation);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 2u);
    EXPECT_EQ(list->Items[0]->Fdesd_descricao, "Material de expediente");
    EXPECT_EQ(list->Items[0]->Funmed_descricao, "Caixa");
    THorseRequest otherYear = Request({{"idLiquidacao", "7201"}}, "/x", "2024");
    EXPECT_FALSE(dao.getConLiquidacaoItens(otherYear));

    EXPECT_TRUE(dao.DeleteRecordById(7101));
    EXPECT_EQ(Count("CON_LIQUIDACAO_ITENS"), 2);
    EXPECT_FALSE(dao.DeleteRecordById(7101));
}

// Two saves at once each take a number of their own: the second waits for the first and counts
// its row, instead of computing the same greatest-plus-one and overwriting it.
TEST_F(LiquidationDocumentsDAOTest, ConcurrentSavesNeverTakeOneNumberTwice) {
    // Items of two liquidations: no key of theirs meets, only the held sequence keeps them apart.
    std::vector<TConLiquidacaoItens> items = {Item(1, 7101), Item(2, 7102)};
    EXPECT_EQ(
        Concurrently([&](IConnection& AConnection, int AIndex) {
            THorseRequest request = Request();
            TConLiquidacaoItensDAO(AConnection).AppendEditRecord(items[AIndex], P::tpPost, request);
        }),
        "");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ITENS"), 2);
    EXPECT_EQ(Value("SELECT LIST(ILIQ_CODIGO) FROM (SELECT ILIQ_CODIGO FROM CON_LIQUIDACAO_ITENS"
                    " ORDER BY 1)"),
              "1,2");

    std::vector<TConFolha> payrolls = {Payroll(3), Payroll(3)};
    EXPECT_EQ(Concurrently([&](IConnection& AConnection, int AIndex) {
                  THorseRequest request = Request();
                  TConFolhaDAO(AConnection).AppendEditRecord(payrolls[AIndex], P::tpPost, request);
              }),
              "");
    EXPECT_EQ(Value("SELECT LIST(FOL_CODIGO) FROM (SELECT FOL_CODIGO FROM CON_FOLHA ORDER BY 1)"),
              "1,2");
    EXPECT_NE(payrolls[0].Ffol_codigo, payrolls[1].Ffol_codigo);
}

TEST_F(LiquidationDocumentsDAOTest, MeasurementsMatchTheWorkAndMeasurement) {
    auto db = Session->Database();
    TConLiquidacaoMedicaoDAO dao(*db);
    TConLiquidacaoMedicao m;
    m.Fent_codigo = 1;
    m.Fexe_ano = 2024;
    m.Femp_n_empenho = 71;
    m.Fliq_numero = 1;
    m.Fid_liquidacao = 7101;
    m.Fobra_numero = 8;
    m.Fobra_ano = 2023;
    m.Fid_obra = 80;
    m.Fobra_medicao_numero = 2;
    m.Fobra_medicao_ano = 2024;
    m.Fobra_medicao_tipo = "P";
    m.Fid_medicao = 802;
    m.Fstatus = "Aberta";
    dao.AppendEditRecord(m, P::tpPost);
    ASSERT_GT(m.Fid, 0);
    TConLiquidacaoMedicao again = m;
    again.Fid = kNullInt;
    again.Fstatus = "Paga";
    dao.AppendEditRecord(again, P::tpPut);
    EXPECT_EQ(again.Fid, m.Fid);
    TConLiquidacaoMedicao otherType = m;
    otherType.Fobra_medicao_tipo = "F";
    dao.AppendEditRecord(otherType, P::tpPost);
    EXPECT_NE(otherType.Fid, m.Fid);
    EXPECT_EQ(Count("CON_LIQUIDACAO_MEDICAO"), 2);
    EXPECT_EQ(
        Value("SELECT STATUS FROM CON_LIQUIDACAO_MEDICAO WHERE ID = " + std::to_string(m.Fid)),
        "Paga");

    THorseRequest request = Request({{"idLiquidacao", "7101"}});
    auto list = dao.getLiquidacaoMedicao(request);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Items.size(), 2u);
    THorseRequest otherYear = Request({{"idLiquidacao", "7101"}}, "/x", "2023");
    EXPECT_FALSE(dao.getLiquidacaoMedicao(otherYear));
    EXPECT_TRUE(dao.DeleteRecordById(7101));
    EXPECT_FALSE(dao.DeleteRecordById(7101));
}

TEST_F(LiquidationDocumentsDAOTest, RequisitionsMatchTheirNaturalKeyAndTakeTheirItemsAlong) {
    auto db = Session->Database();
    TConLiquidacaoRequisicaoDAO dao(*db);
    TConLiquidacaoRequisicaoItemDAO items(*db);
    TConLiquidacaoRequisicao first = Requisition(10);
    first.Farredondarvalor = -1;
    dao.AppendEditRecord(first, P::tpPost);
    ASSERT_GT(first.Fid, 0);
    EXPECT_EQ(Value("SELECT ARREDONDARVALOR FROM CON_LIQUIDACAO_REQUISICAO"), "0");
    TConLiquidacaoRequisicao same = Requisition(10);
    same.Fvalor_total = 90;
    dao.AppendEditRecord(same, P::tpPost);
    EXPECT_EQ(same.Fid, first.Fid);
    // Without a procurement process: CDLICITACAO null, and a null that matches null.
    TConLiquidacaoRequisicao noProcess = Requisition(kNullInt, 0);
    dao.AppendEditRecord(noProcess, P::tpPost);
    TConLiquidacaoRequisicao noProcessAgain = Requisition(-987654321, -1);
    dao.AppendEditRecord(noProcessAgain, P::tpPost);
    EXPECT_EQ(noProcessAgain.Fid, noProcess.Fid);
    EXPECT_EQ(Value("SELECT COALESCE(CDLICITACAO, 0) + COALESCE(CDREQUISICAO, 0) FROM"
                    " CON_LIQUIDACAO_REQUISICAO WHERE ID = " +
                    std::to_string(noProcess.Fid)),
              "0");
    EXPECT_EQ(Value("SELECT CDLICITACAO FROM CON_LIQUIDACAO_REQUISICAO WHERE ID = " +
                    std::to_string(noProcess.Fid)),
              "null");
    TConLiquidacaoRequisicao otherLiquidation = Requisition(10);
    otherLiquidation.Fid_liquidacao = 7102;
    otherLiquidation.Fliq_numero = 2;
    dao.AppendEditRecord(otherLiquidation, P::tpPost);
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO"), 3);

    TConLiquidacaoRequisicaoItem a = RequisitionItem(first.Fid, 501, 40);
    TConLiquidacaoRequisicaoItem b = RequisitionItem(first.Fid, 502, 60);  // another product
    TConLiquidacaoRequisicaoItem c = RequisitionItem(noProcess.Fid, 501, 10);
    TConLiquidacaoRequisicaoItem d = RequisitionItem(otherLiquidation.Fid, 501, 5);
    for (auto* item : {&a, &b, &c, &d}) items.AppendEditRecord(*item, P::tpPost);
    EXPECT_NE(a.Fid, b.Fid);
    TConLiquidacaoRequisicaoItem aAgain = RequisitionItem(first.Fid, 501, 45);
    items.AppendEditRecord(aAgain, P::tpPut);
    EXPECT_EQ(aAgain.Fid, a.Fid);
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO_ITEM"), 4);

    THorseRequest byLiquidation = Request({{"idLiquidacao", "7101"}});
    auto list = dao.getConLiquidacaoRequisicao(byLiquidation);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Items.size(), 2u);
    THorseRequest byRequisition = Request({{"idRequisicao", std::to_string(first.Fid)}});
    auto lines = items.getConLiquidacaoRequisicaoItem(byRequisition);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->Items.size(), 2u);

    // The requisitions of a liquidation go with their items, in the caller's transaction: a
    // rollback brings both back.
    db->Starttransaction();
    EXPECT_TRUE(dao.DeleteRecordByIdMaster(7101));
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO_ITEM"), 4);  // the others do not see it yet
    db->RollBackTransaction();
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO_ITEM"), 4);
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO"), 3);
    db->Starttransaction();
    EXPECT_TRUE(dao.DeleteRecordByIdMaster(7101));
    db->CommitTransaction();
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO WHERE ID_LIQUIDACAO = 7101"), 0);
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO_ITEM"), 1);
    EXPECT_FALSE(dao.DeleteRecordByIdMaster(7101));

    // One requisition by its ID, with its items.
    auto other = Session->Database();
    EXPECT_TRUE(TConLiquidacaoRequisicaoDAO(*other).DeleteRecordById(otherLiquidation.Fid));
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO"), 0);
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO_ITEM"), 0);

    // Items by ID and by requisition.
    TConLiquidacaoRequisicaoItem e = RequisitionItem(9, 1, 1, 1);
    TConLiquidacaoRequisicaoItem f = RequisitionItem(9, 1, 1, 2);
    TConLiquidacaoRequisicaoItemDAO otherItems(*other);
    otherItems.AppendEditRecord(e, P::tpPost);
    otherItems.AppendEditRecord(f, P::tpPost);
    EXPECT_TRUE(otherItems.DeleteRecordById(e.Fid));
    EXPECT_TRUE(otherItems.DeleteRecordByIdMaster(9));
    EXPECT_FALSE(otherItems.DeleteRecordByIdMaster(9));
}

// A requisition as the liquidation detail carries it: its items inside, no paging block.
TEST_F(LiquidationDocumentsDAOTest, RequisitionDetailCarriesItsItems) {
    const TJson body = {{"cdrequisicao", 10},
                        {"dtrequisicao", "__/__/____"},
                        {"valorTotal", 50.5},
                        {"conLiquidacaoRequisicaoItemArray",
                         TJson::array({{{"cdproduto", 501}, {"vtotal", 50.5}}, 7})}};
    auto detail = TConLiquidacaoRequisicaoDetalhe::FromJson(body);
    EXPECT_EQ(detail->Fcdrequisicao, 10);
    EXPECT_EQ(detail->Fdtrequisicao, "");
    ASSERT_EQ(detail->FconLiquidacaoRequisicaoItemArray.size(), 1u);
    EXPECT_EQ(detail->FconLiquidacaoRequisicaoItemArray[0]->Fcdproduto, 501);
    const TJson json = detail->Marshal();
    EXPECT_EQ(json["conLiquidacaoRequisicaoItemArray"][0]["vtotal"], 50.5);
    EXPECT_TRUE(json["paginacao"].is_null());
    EXPECT_EQ(json["valorTotal"], 50.5);
    EXPECT_EQ(detail->AddConLiquidacaoRequisicaoItemArray(), 1);
    detail->ClearConLiquidacaoRequisicaoItemArray();
    EXPECT_TRUE(detail->FconLiquidacaoRequisicaoItemArray.empty());
    EXPECT_EQ(detail->getPaginacao(), nullptr);
}

TEST_F(LiquidationDocumentsDAOTest, ProductBalanceOfACommitment) {
    auto db = Session->Database();
    TConLiquidacaoRequisicaoDAO dao(*db);
    const auto balances = [&](int AEmpenho) {
        std::map<int, std::string> result;
        auto rows = dao.getProdutoSaldo(AEmpenho, 1, 2024);
        for (rows->DataSet().First(); !rows->DataSet().Eof(); rows->DataSet().Next())
            result[static_cast<int>(rows->DataSet().ValueByName("CDPRODUTO").AsInteger())] =
                rows->DataSet().ValueByName("SALDO").AsString();
        return result;
    };
    EXPECT_TRUE(balances(72).empty());

    for (const char* sql :
         {"DELETE FROM CON_EMPENHO_CONTRATO_ITENS", "DELETE FROM CON_EMPENHO_CONTRATO",
          "DELETE FROM CON_EMP_CONTRATO_ANUL_ITENS", "DELETE FROM CON_EMPENHO_CONTRATO_ANULACAO",
          "INSERT INTO CON_EMPENHO_CONTRATO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO) VALUES"
          " (7301, 1, 2024, 72)",
          "INSERT INTO CON_EMPENHO_CONTRATO_ITENS (ID, ID_CONTRATO_EMPENHO, CDPRODUTO, VL_TOTAL)"
          " VALUES (7311, 7301, 501, 600)",
          "INSERT INTO CON_EMPENHO_CONTRATO_ITENS (ID, ID_CONTRATO_EMPENHO, CDPRODUTO, VL_TOTAL)"
          " VALUES (7312, 7301, 501, 500)",
          "INSERT INTO CON_EMPENHO_CONTRATO_ANULACAO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO)"
          " VALUES (7302, 1, 2024, 72)",
          "INSERT INTO CON_EMP_CONTRATO_ANUL_ITENS (ID, ID_CONTRATO_EMPENHO, CDPRODUTO, VL_TOTAL)"
          " VALUES (7321, 7302, 501, 100)",
          // Stored liquidations consumed 400.00 of 501 and 30.00 of 502, which the contract
          // lacks; one without a number consumed nothing.
          "INSERT INTO CON_LIQUIDACAO_REQUISICAO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
          " LIQ_NUMERO) VALUES (7331, 1, 2024, 72, 1)",
          "INSERT INTO CON_LIQUIDACAO_REQUISICAO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
          " LIQ_NUMERO) VALUES (7332, 1, 2024, 72, NULL)",
          "INSERT INTO CON_LIQUIDACAO_REQUISICAO_ITEM (ID, ID_REQUISICAO, CDPRODUTO, VTOTAL)"
          " VALUES (7341, 7331, 501, 400)",
          "INSERT INTO CON_LIQUIDACAO_REQUISICAO_ITEM (ID, ID_REQUISICAO, CDPRODUTO, VTOTAL)"
          " VALUES (7342, 7331, 502, 30)",
          "INSERT INTO CON_LIQUIDACAO_REQUISICAO_ITEM (ID, ID_REQUISICAO, CDPRODUTO, VTOTAL)"
          " VALUES (7343, 7332, 501, 999)",
          // An annulment gave 150.00 back; one without a number gave nothing.
          "INSERT INTO CON_LIQUIDACAO_ANUL_REQUISICAO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
          " LANU_CODIGO) VALUES (7351, 1, 2024, 72, 1)",
          "INSERT INTO CON_LIQUIDACAO_ANUL_REQUISICAO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
          " LANU_CODIGO) VALUES (7352, 1, 2024, 72, 0)",
          "INSERT INTO CON_LIQUIDACAO_ANUL_REQ_ITEM (ID, ID_REQUISICAO, CDPRODUTO, VTOTAL)"
          " VALUES (7361, 7351, 501, 150)",
          "INSERT INTO CON_LIQUIDACAO_ANUL_REQ_ITEM (ID, ID_REQUISICAO, CDPRODUTO, VTOTAL)"
          " VALUES (7362, 7352, 501, 999)"})
        db->ExecuteSql(sql);
    // 1100 - 100 - 400 + 150.
    const std::map<int, std::string> expected = {{501, "750"}, {502, "-30"}};
    EXPECT_EQ(balances(72), expected);
    EXPECT_TRUE(balances(73).empty());
}

TEST_F(LiquidationDocumentsDAOTest, PayrollNumbersRunWithinTheMonth) {
    auto db = Session->Database();
    TConFolhaDAO dao(*db);
    THorseRequest request = Request();
    std::vector<TConFolha> payrolls = {Payroll(3), Payroll(4), Payroll(3)};
    for (TConFolha& payroll : payrolls) dao.AppendEditRecord(payroll, P::tpPost, request);
    EXPECT_EQ(payrolls[0].Ffol_codigo, 1);
    EXPECT_EQ(payrolls[1].Ffol_codigo, 1);
    EXPECT_EQ(payrolls[2].Ffol_codigo, 2);
    for (const TConFolha& payroll : payrolls) EXPECT_GT(payroll.Fid, 0);
    EXPECT_EQ(Value("SELECT USUARIO FROM CON_FOLHA WHERE ID = " + std::to_string(payrolls[0].Fid)),
              "7");

    // A number given with tpPost updates the month's payroll of that number.
    TConFolha given = Payroll(4, 1);
    given.Ffol_valor_bruto = 2000;
    dao.AppendEditRecord(given, P::tpPost, request);
    EXPECT_EQ(given.Fid, payrolls[1].Fid);
    EXPECT_EQ(Count("CON_FOLHA"), 3);
    EXPECT_EQ(
        Value("SELECT FOL_VALOR_BRUTO FROM CON_FOLHA WHERE ID = " + std::to_string(given.Fid)),
        "2000");

    // Unheld documents list with liquidation number 1; the list applies no entity or exercise.
    db->ExecuteSql("UPDATE CON_FOLHA SET ENT_CODIGO = 2, EXE_ANO = 2023 WHERE ID = ?",
                   {TFieldValue(payrolls[2].Fid)});
    THorseRequest all = Request({{"idEmpenho", "71"}, {"orderBy", "id"}});
    auto list = dao.getConFolha(all);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 3u);
    EXPECT_EQ(list->Items[0]->Fliq_numero, 1);
    EXPECT_EQ(list->Marshal()["conFolhas"][0]["liqNumero"], 1);
    EXPECT_TRUE(dao.VerificaExclusao(payrolls[0].Fid).status);
    EXPECT_EQ(dao.VerificaExclusao(payrolls[0].Fid).errorCount(), 0);
    EXPECT_TRUE(dao.DeleteRecordById(payrolls[0].Fid));
    EXPECT_FALSE(dao.DeleteRecordById(payrolls[0].Fid));
}

TEST_F(LiquidationDocumentsDAOTest, ASecondTerminationOfAServantReplacesTheFirst) {
    auto db = Session->Database();
    TConRescisaoDAO dao(*db);
    THorseRequest request = Request();
    TConRescisao first = Termination(321, 1000, "05/03/2024");
    dao.AppendEditRecord(first, P::tpPost, request);
    ASSERT_GT(first.Fid, 0);
    TConRescisao second = Termination(321, 1500, "06/03/2024");
    second.Femp_n_empenho = 72;
    dao.AppendEditRecord(second, P::tpPost, request);
    EXPECT_EQ(second.Fid, first.Fid);
    EXPECT_EQ(Count("CON_RESCISAO"), 1);
    EXPECT_EQ(Value("SELECT EMP_N_EMPENHO || ' ' || RES_VALOR_BRUTO || ' ' || RES_DT_PGTO || ' ' ||"
                    " USUARIO FROM CON_RESCISAO"),
              "72 1500.00 2024-03-06 7");
    THorseRequest byCommitment = Request({{"empNEmpenho", "72"}});
    auto list = dao.getConRescisao(byCommitment);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Items[0]->Fpess_matricula, 321);
    EXPECT_TRUE(dao.VerificaExclusao(first.Fid).status);
    EXPECT_TRUE(dao.DeleteRecordById(first.Fid));
    EXPECT_FALSE(dao.getConRescisao(byCommitment));
}

// The delete of a liquidation releases its payroll and termination documents: they stay with
// their commitment, free for another liquidation.
TEST_F(LiquidationDocumentsDAOTest, ReleasingALiquidationsDocumentsKeepsThem) {
    auto db = Session->Database();
    THorseRequest request = Request();
    TConFolha held = Payroll(5);
    held.Fid_liquidacao = 7101;
    held.Fliq_numero = 1;
    TConFolha elsewhere = Payroll(5);
    elsewhere.Fid_liquidacao = 7102;
    elsewhere.Fliq_numero = 2;
    TConFolhaDAO(*db).AppendEditRecord(held, P::tpPost, request);
    TConFolhaDAO(*db).AppendEditRecord(elsewhere, P::tpPost, request);
    TConRescisao termination = Termination(321, 1000, "05/03/2024");
    termination.Fid_liquidacao = 7101;
    termination.Fliq_numero = 1;
    TConRescisaoDAO(*db).AppendEditRecord(termination, P::tpPost, request);

    EXPECT_TRUE(TConFolhaDAO(*db).DeleteRecordByIdLiquidacao(7101));
    EXPECT_TRUE(TConRescisaoDAO(*db).DeleteRecordByIdLiquidacao(7101));
    EXPECT_EQ(Count("CON_FOLHA"), 2);
    EXPECT_EQ(Count("CON_RESCISAO"), 1);
    EXPECT_EQ(Value("SELECT COALESCE(LIQ_NUMERO, 0) + COALESCE(ID_LIQUIDACAO, 0) FROM CON_FOLHA"
                    " WHERE ID = " +
                    std::to_string(held.Fid)),
              "0");
    EXPECT_EQ(Value("SELECT ID_LIQUIDACAO FROM CON_RESCISAO"), "null");
    EXPECT_EQ(
        Value("SELECT ID_LIQUIDACAO FROM CON_FOLHA WHERE ID = " + std::to_string(elsewhere.Fid)),
        "7102");
    EXPECT_EQ(Value("SELECT ID_EMPENHO FROM CON_FOLHA WHERE ID = " + std::to_string(held.Fid)),
              "71");
    // A liquidation that holds none: nothing changes.
    EXPECT_FALSE(TConFolhaDAO(*db).DeleteRecordByIdLiquidacao(7101));
    EXPECT_FALSE(TConRescisaoDAO(*db).DeleteRecordByIdLiquidacao(7101));
}

}  // namespace liquidation_documents_dao_tests
