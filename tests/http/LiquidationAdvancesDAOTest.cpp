// The numbered supporting documents of a liquidation through their data access, on the server's
// database: advances with their accountability, per-diem, tickets and payment receipts; their
// numbers (a number another liquidation's row holds is never written over, concurrent inserts
// never share one), empty dates and times, lists, deletes and the rows the liquidation note
// prints.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "Session.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "domain/liquidation/ConBilheteDAO.hpp"
#include "domain/liquidation/ConDiariaDAO.hpp"
#include "domain/liquidation/ConReciboPgtoDAO.hpp"
#include "server/core/ReportParams.hpp"
#include "unit/TestRequests.hpp"

namespace liquidation_advances_dao_tests {

class LiquidationAdvancesDAOTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        Db = Session->Database();
    }
    static void TearDownTestSuite() {
        Db.reset();
        TSessionSuite::TearDownTestSuite();
    }
    void SetUp() override {
        for (const char* table : {"CON_ADIANTAMENTO", "CON_DIARIA", "CON_BILHETE", "CON_RECIBO_PGTO",
                                  "PES_MATRICULA"})
            Db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    static THorseRequest Request(const TQueryDict& AQuery = {},
                                 const std::string& APath = "/api/v1/torvane/contabil/adiantamento/") {
        THorseRequest request = test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "3"}, {"idusuario", "7"}},
            APath);
        request.Query = AQuery;
        return request;
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Db->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static int Count(const std::string& AFromWhere) {
        return static_cast<int>(
            Db->GetValueFromSql("SELECT COUNT(*) AS N FROM " + AFromWhere)["N"].AsInteger());
    }
    static void Advance(TConAdiantamento& A, int AIdLiquidacao, int ANumber = 0) {
        A.Fexe_ano = 2024;
        A.Fent_codigo = 1;
        A.Fid_liquidacao = AIdLiquidacao;
        A.Fsol_numero = ANumber;
        A.Femp_n_empenho = 77;
        A.Fliq_numero = 3;
        A.Fadt_data = "10/04/2024";
        A.Fadt_objetivo = "Objetivo";
        A.Fadt_valor = 100;
    }
    static void PerDiem(TConDiaria& D, int AIdLiquidacao, const std::string& AOrigin,
                        int ANumber = 0) {
        D.Fexe_ano = 2024;
        D.Fent_codigo = 1;
        D.Fid_liquidacao = AIdLiquidacao;
        D.Fsistema_integrado = AOrigin;
        D.Fsol_codigo = ANumber;
        D.Femp_n_empenho = 77;
        D.Fliq_numero = 3;
        D.Fdia_valor = 250;
        D.Fdia_qtd = 1;
    }
    static std::string Of(const char* ATable, const char* AColumn, int AId) {
        return Value(std::string("SELECT ") + AColumn + " FROM " + ATable +
                     " WHERE ID = " + std::to_string(AId));
    }

    static std::shared_ptr<IConnection> Db;
};

std::shared_ptr<IConnection> LiquidationAdvancesDAOTest::Db;

TEST_F(LiquidationAdvancesDAOTest, AnAdvanceNeverWritesOverAnotherLiquidationsNumber) {
    THorseRequest request = Request();
    TConAdiantamentoDAO dao(*Db);
    TConAdiantamento first, second, kept, taken, sameLiquidation, otherEntity;
    Advance(first, 100);
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(first.Fsol_numero, 1);  // an empty exercise starts at 1
    ASSERT_GT(first.Fid, 0);
    Advance(second, 100, kNullInt);
    dao.AppendEditRecord(second, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(second.Fsol_numero, 2);
    Advance(kept, 200, 10);
    dao.AppendEditRecord(kept, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(kept.Fsol_numero, 10);  // a free number sent is kept

    // Number 10 is liquidation 200's: a new advance of liquidation 300 takes the next one.
    Advance(taken, 300, 10);
    taken.Fadt_objetivo = "Outro";
    dao.AppendEditRecord(taken, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(taken.Fsol_numero, 11);
    EXPECT_NE(taken.Fid, kept.Fid);
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "ADT_OBJETIVO", kept.Fid), "Objetivo");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "ID_LIQUIDACAO", kept.Fid), "200");

    // Sent again by its own liquidation, the advance is updated in place.
    Advance(sameLiquidation, 200, 10);
    sameLiquidation.Fadt_valor = 75;
    dao.AppendEditRecord(sameLiquidation, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(sameLiquidation.Fsol_numero, 10);
    EXPECT_EQ(sameLiquidation.Fid, kept.Fid);
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "ADT_VALOR", kept.Fid), "75");

    // Another entity numbers on its own.
    Advance(otherEntity, 400, 1);
    otherEntity.Fent_codigo = 2;
    dao.AppendEditRecord(otherEntity, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(otherEntity.Fsol_numero, 1);

    // An update keeps the number; one sent without its number finds it by id.
    first.Fadt_valor = 12.5;
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPut, request);
    EXPECT_EQ(first.Fsol_numero, 1);
    TConAdiantamento byId;
    Advance(byId, 100, 0);
    byId.Fid = second.Fid;
    byId.Fadt_objetivo = "Pelo id";
    dao.AppendEditRecord(byId, TTipoAcaoGravar::tpPut, request);
    EXPECT_EQ(byId.Fsol_numero, 2);
    EXPECT_EQ(byId.Fid, second.Fid);
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "ADT_OBJETIVO", second.Fid), "Pelo id");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "ADT_VALOR", first.Fid), "12,5");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "USUARIO", first.Fid), "7");
    EXPECT_EQ(Count("CON_ADIANTAMENTO WHERE DATAMOD = CURRENT_DATE"), 5);
    EXPECT_EQ(Count("CON_ADIANTAMENTO"), 5);
}

TEST_F(LiquidationAdvancesDAOTest, AdvancesListTheirKindAndAccountsAndLoseThem) {
    THorseRequest request = Request();
    TConAdiantamentoDAO dao(*Db);
    TConAdiantamento none, rendered, earlier, otherLiquidation;
    Advance(none, 500);
    none.Fadt_tipo = 3;
    none.Forg_codigo = "";
    none.Fadt_objetivo = "";
    none.Flei_numero = " ";
    none.Fadt_datalimite = "__/__/____";  // the screen's empty date
    none.Fdata_prestacao_contas = "  /  /    ";
    dao.AppendEditRecord(none, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "ORG_CODIGO", none.Fid), "");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "ADT_OBJETIVO", none.Fid), "");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "LEI_NUMERO", none.Fid), "null");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "ADT_DATALIMITE", none.Fid), "null");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "DATA_PRESTACAO_CONTAS", none.Fid), "null");
    Advance(rendered, 500);
    rendered.Fadt_tipo = 1;
    rendered.Fdata_prestacao_contas = "10/05/2024";
    rendered.Fvalor_prestacao_contas = 80;
    dao.AppendEditRecord(rendered, TTipoAcaoGravar::tpPost, request);
    Advance(earlier, 500);
    earlier.Fadt_tipo = 0;
    earlier.Fdata_prestacao_contas = "10/05/2023";
    dao.AppendEditRecord(earlier, TTipoAcaoGravar::tpPost, request);
    Advance(otherLiquidation, 501);
    dao.AppendEditRecord(otherLiquidation, TTipoAcaoGravar::tpPost, request);

    // The liquidation's detail asks by its id and commitment; the commitment names no field.
    THorseRequest detail = Request({{"idLiquidacao", "500"}, {"idEmpenho", "9"}, {"orderBy", "solNumero"}},
                                   "/api/v1/torvane/contabil/liquidacao/detalhe/");
    auto list = dao.getConLanAdiantamento(detail);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 3u);
    const std::vector<std::vector<std::string>> expected = {
        {"", "N", "0"}, {"Serviço", "S", "80"}, {"Material de Consumo", "N", "0"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const TConAdiantamento& a = *list->Items[i];
        EXPECT_EQ(a.Fadt_tipodescricao, expected[i][0]) << i;
        EXPECT_EQ(a.Fcfg_prestacao_Contas, expected[i][1]) << i;
        EXPECT_EQ(TFieldValue(a.Fvalor_prestacao_contas).AsString(), expected[i][2]) << i;
    }
    EXPECT_EQ(list->Items[1]->Marshal()["adtTipoDescricao"], "Serviço");
    THorseRequest nothing = Request({{"idLiquidacao", "999"}});
    EXPECT_FALSE(dao.getConLanAdiantamento(nothing));

    // An advance with accounts refuses the delete of its accounts' screen.
    const TReturnError refused = dao.ValidaExclusao(rendered.Fid);
    EXPECT_FALSE(refused.status);
    ASSERT_EQ(refused.errorCount(), 1);
    EXPECT_EQ(refused.Ferror[0]["path"], "protocolo");
    EXPECT_EQ(refused.Ferror[0]["message"],
              "Não é possível realizar a exclusão, pois existe Prestação de Contas de "
              "Adiantamento  vinculado.");
    for (const int id : {none.Fid, 987654}) {
        const TReturnError free = dao.ValidaExclusao(id);
        EXPECT_TRUE(free.status) << id;
        EXPECT_EQ(free.errorCount(), 0) << id;
    }

    // The accounts are written alone, then cleared; the advance stays.
    none.Fdata_prestacao_contas = "01/06/2024";
    none.Fvalor_prestacao_contas = 30;
    none.Faprovacao_prestacao_contas = "N";
    none.Fmot_naprov_prestacao_contas = "Sem notas";
    none.Fadt_valor = 999;  // not written by the accountability
    dao.EditRecordPrestacao(none);
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "DATA_PRESTACAO_CONTAS", none.Fid), "01/06/2024 00:00:00");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "MOT_NAPROV_PRESTACAO_CONTAS", none.Fid), "Sem notas");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "PROVIDENCIAS_PRESTACAO_CONTAS", none.Fid), "null");
    EXPECT_EQ(Of("CON_ADIANTAMENTO", "ADT_VALOR", none.Fid), "100");
    EXPECT_TRUE(dao.DeleteRecordByAdiantamento(none.Fid));
    EXPECT_EQ(Count("CON_ADIANTAMENTO WHERE ID = " + std::to_string(none.Fid) +
                    " AND DATA_PRESTACAO_CONTAS IS NULL AND VALOR_PRESTACAO_CONTAS IS NULL"
                    " AND APROVACAO_PRESTACAO_CONTAS IS NULL AND MOT_NAPROV_PRESTACAO_CONTAS IS NULL"),
              1);
    EXPECT_FALSE(dao.DeleteRecordByAdiantamento(987654));

    EXPECT_TRUE(dao.DeleteRecordByIdLiquidacao(500));
    EXPECT_FALSE(dao.DeleteRecordByIdLiquidacao(500));
    EXPECT_EQ(Count("CON_ADIANTAMENTO"), 1);
}

TEST_F(LiquidationAdvancesDAOTest, EmptyDatesAndTimesAreStoredAsNullAndBadOnesRefused) {
    THorseRequest request = Request();
    TConBilheteDAO dao(*Db);
    struct TCase {
        std::string Date, Time, StoredDate, StoredTime;
    };
    const std::vector<TCase> cases = {{"__/__/____", "", "null", "null"},
                                      {"  /  /    ", " ", "null", "null"},
                                      {"", "08:30", "null", "08:30:00"},
                                      {"15/03/2024", "17:05:09", "15/03/2024 00:00:00", "17:05:09"}};
    for (size_t i = 0; i < cases.size(); ++i) {
        TConBilhete t;
        t.Fexe_ano = 2024;
        t.Fent_codigo = 1;
        t.Fid_liquidacao = 600;
        t.Fbil_dt_emisssao = cases[i].Date;
        t.Fbil_dt_saida = cases[i].Date;
        t.Fbil_horasaida = cases[i].Time;
        t.Fpess_matricula = i == 0 ? 0 : -5;  // none: null
        dao.AppendEditRecord(t, TTipoAcaoGravar::tpPost, request);
        EXPECT_EQ(t.Fsol_numero, static_cast<int>(i) + 1);
        EXPECT_EQ(Of("CON_BILHETE", "BIL_DT_EMISSSAO", t.Fid), cases[i].StoredDate) << i;
        EXPECT_EQ(Of("CON_BILHETE", "BIL_DT_SAIDA", t.Fid), cases[i].StoredDate) << i;
        EXPECT_EQ(Of("CON_BILHETE", "BIL_HORACHEGADA", t.Fid), "null") << i;
        EXPECT_EQ(Of("CON_BILHETE", "PESS_MATRICULA", t.Fid), "null") << i;
    }
    THorseRequest ordered = Request({{"orderBy", "solNumero"}});
    auto list = dao.getBilhete(ordered);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)  // the list gives the times as "hh:mm:ss"
        EXPECT_EQ(list->Items[i]->Fbil_horasaida,
                  cases[i].StoredTime == "null" ? "" : cases[i].StoredTime) << i;

    const auto failure = [&](const std::string& ADate, const std::string& ATime) {
        TConBilhete t;
        t.Fexe_ano = 2024;
        t.Fent_codigo = 1;
        t.Fbil_dt_saida = ADate;
        t.Fbil_horachegada = ATime;
        try {
            dao.AppendEditRecord(t, TTipoAcaoGravar::tpPost, request);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("stored");
    };
    EXPECT_EQ(failure("31/02/2024", ""), "Data inválida '31/02/2024'");
    EXPECT_EQ(failure("__/03/2024", ""), "Data inválida '__/03/2024'");
    EXPECT_EQ(failure("", "25:99"), "Hora inválida '25:99'");
    EXPECT_EQ(Count("CON_BILHETE"), 4);

    // A date mask in an advance or a per-diem is no date either.
    TConDiaria d;
    PerDiem(d, 600, "N");
    d.Fdia_dt_saida = "__/__/____";
    d.Fcfpessd_datadocumentodiaria = "  /  /    ";
    TConDiariaDAO(*Db).AppendEditRecord(d, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(Of("CON_DIARIA", "DIA_DT_SAIDA", d.Fid), "null");
    EXPECT_EQ(Of("CON_DIARIA", "CFPESSD_DATADOCUMENTODIARIA", d.Fid), "null");

    EXPECT_TRUE(dao.DeleteRecordByBilhete(2, 2024, 1));
    EXPECT_FALSE(dao.DeleteRecordByBilhete(2, 2024, 1));
    EXPECT_TRUE(dao.DeleteRecordById(600));
    EXPECT_FALSE(dao.DeleteRecordById(600));
}

TEST_F(LiquidationAdvancesDAOTest, PerDiemNumbersCountTheRowsEnteredHereOnly) {
    THorseRequest request = Request();
    TConDiariaDAO dao(*Db);
    const char* insert =
        "INSERT INTO CON_DIARIA (SOL_CODIGO, EXE_ANO, ENT_CODIGO, SISTEMA_INTEGRADO, ID_LIQUIDACAO,"
        " DIA_DESTINO) VALUES (?, 2024, 1, ?, ?, 'Guardada')";
    for (const int number : {1, 2, 3}) Db->ExecuteSql(insert, {number, "N", 900});
    Db->ExecuteSql(insert, {9, "S", 901});  // an integrated system's: not counted
    Db->ExecuteSql(insert, {5, "S", 901});
    Db->ExecuteSql(insert, {4, TFieldValue(), 901});

    struct TCase {
        std::string Origin;
        int Sent, IdLiquidacao, Expected;
    };
    // Each row adds to the rows of the ones before it.
    const std::vector<TCase> cases = {
        {"N", 0, 910, 4},    // greatest "N" (3) plus one; the origin-less 4 is another's
        {"S", 0, 911, 6},    // "N" gives 5, which an "S" row holds: stepped over
        {"N", 2, 912, 5},    // 2 is liquidation 900's: the next free "N" number
        {"N", 20, 913, 20},  // a free number sent is kept
        {"", 0, 914, 21},    // no origin: numbered among the "N" rows, 21 is free
        {"", 4, 915, 22}};   // 4 is held by another origin-less row
    for (size_t i = 0; i < cases.size(); ++i) {
        TConDiaria d;
        PerDiem(d, cases[i].IdLiquidacao, cases[i].Origin, cases[i].Sent);
        dao.AppendEditRecord(d, TTipoAcaoGravar::tpPost, request);
        EXPECT_EQ(d.Fsol_codigo, cases[i].Expected) << i;
        EXPECT_EQ(Of("CON_DIARIA", "SOL_CODIGO", d.Fid), std::to_string(cases[i].Expected)) << i;
    }
    EXPECT_EQ(Count("CON_DIARIA WHERE DIA_DESTINO = 'Guardada'"), 6);
    EXPECT_EQ(Count("CON_DIARIA WHERE SOL_CODIGO = 2 AND ID_LIQUIDACAO = 900"), 1);

    // Quantities keep their fraction; a contract code of none is null.
    TConDiaria half;
    PerDiem(half, 920, "N");
    half.Fdia_qtd = 2.5;
    half.Fcont_codigo_tyn = 0;
    half.Fcont_nome_tyn = "Contrato";
    dao.AppendEditRecord(half, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(Of("CON_DIARIA", "DIA_QTD", half.Fid), "2,5");
    EXPECT_EQ(Of("CON_DIARIA", "CONT_CODIGO_TYN", half.Fid), "null");
    EXPECT_EQ(Of("CON_DIARIA", "USUARIO", half.Fid), "7");
    THorseRequest ofLiquidation = Request({{"idLiquidacao", "920"}});
    auto list = dao.getDiaria(ofLiquidation);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0]->Fdia_qtd, 2.5);
    EXPECT_EQ(list->Items[0]->Fcont_nome_tyn, "Contrato");

    // The delete by number takes every origin's row of that number.
    EXPECT_TRUE(dao.DeleteRecordByDiaria(5, 2024, 1));
    EXPECT_EQ(Count("CON_DIARIA WHERE SOL_CODIGO = 5"), 0);
    EXPECT_EQ(Count("CON_DIARIA WHERE SOL_CODIGO = 5 AND SISTEMA_INTEGRADO = 'S'"), 0);
    EXPECT_FALSE(dao.DeleteRecordById(999));
}

TEST_F(LiquidationAdvancesDAOTest, ReceiptsAreAlwaysNumberedAnewAndUpdatedInTheirExercise) {
    THorseRequest request = Request();
    TConReciboPgtoDAO dao(*Db);
    Db->ExecuteSql("INSERT INTO CON_RECIBO_PGTO (COD_REC_PGTO, EXE_ANO, ENT_CODIGO, REC_DESCRICAO)"
                   " VALUES (1, 2023, 1, 'Outro exercício')");
    std::vector<int> numbers;
    int firstId = 0;
    for (const int sent : {50, 0, 1}) {
        TConReciboPgto r;
        r.Fexe_ano = 2024;
        r.Fent_codigo = 1;
        r.Fid_liquidacao = 700;
        r.Fcod_rec_pgto = sent;
        r.Frec_numero = 123;
        r.Frec_data = "__/__/____";
        r.Frec_valor_bruto = 10.5;
        dao.AppendEditRecord(r, TTipoAcaoGravar::tpPost, request);
        numbers.push_back(r.Fcod_rec_pgto);
        if (firstId == 0)
            firstId = r.Fid;
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Of("CON_RECIBO_PGTO", "REC_DATA", firstId), "null");

    TConReciboPgto changed;
    changed.Fexe_ano = 2024;
    changed.Fent_codigo = 1;
    changed.Fid_liquidacao = 700;
    changed.Fid = firstId;
    changed.Fcod_rec_pgto = 1;
    changed.Frec_descricao = "Alterado";
    dao.AppendEditRecord(changed, TTipoAcaoGravar::tpPut, request);
    EXPECT_EQ(changed.Fcod_rec_pgto, 1);
    EXPECT_EQ(changed.Fid, firstId);
    EXPECT_EQ(Of("CON_RECIBO_PGTO", "REC_DESCRICAO", firstId), "Alterado");
    EXPECT_EQ(Value("SELECT REC_DESCRICAO FROM CON_RECIBO_PGTO WHERE EXE_ANO = 2023"),
              "Outro exercício");

    THorseRequest byNumber = Request({{"codRecPgto", "1"}});
    auto list = dao.getConReciboPgto(byNumber);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);  // the request's exercise only
    EXPECT_EQ(list->Items[0]->Frec_descricao, "Alterado");

    EXPECT_TRUE(dao.DeleteRecordByRecibo(1, 2023, 1));
    EXPECT_FALSE(dao.DeleteRecordByRecibo(1, 2023, 1));
    EXPECT_TRUE(dao.DeleteRecordById(700));
    EXPECT_EQ(Count("CON_RECIBO_PGTO"), 0);
}

// A concurrent save holds the next number without committing yet: the second save waits for it
// and takes the following number, never the same one.
TEST_F(LiquidationAdvancesDAOTest, ConcurrentInsertsNeverShareANumber) {
    struct TCase {
        const char* Name;
        std::function<int(IConnection&)> Insert;
    };
    const std::vector<TCase> cases = {
        {"advance",
         [](IConnection& AConnection) {
             THorseRequest request = Request();
             TConAdiantamento a;
             Advance(a, 800);
             return TConAdiantamentoDAO(AConnection)
                 .AppendEditRecord(a, TTipoAcaoGravar::tpPost, request)
                 .Fsol_numero;
         }},
        {"per-diem",
         [](IConnection& AConnection) {
             THorseRequest request = Request();
             TConDiaria d;
             PerDiem(d, 800, "N");
             return TConDiariaDAO(AConnection)
                 .AppendEditRecord(d, TTipoAcaoGravar::tpPost, request)
                 .Fsol_codigo;
         }},
        {"ticket",
         [](IConnection& AConnection) {
             THorseRequest request = Request();
             TConBilhete t;
             t.Fexe_ano = 2024;
             t.Fent_codigo = 1;
             return TConBilheteDAO(AConnection)
                 .AppendEditRecord(t, TTipoAcaoGravar::tpPost, request)
                 .Fsol_numero;
         }},
        {"receipt", [](IConnection& AConnection) {
             THorseRequest request = Request();
             TConReciboPgto r;
             r.Fexe_ano = 2024;
             r.Fent_codigo = 1;
             return TConReciboPgtoDAO(AConnection)
                 .AppendEditRecord(r, TTipoAcaoGravar::tpPost, request)
                 .Fcod_rec_pgto;
         }}};
    for (const TCase& c : cases) {
        auto first = Session->Database();
        ASSERT_TRUE(first->Starttransaction()) << c.Name;
        const int held = c.Insert(*first);
        EXPECT_EQ(held, 1) << c.Name;
        auto second = std::async(std::launch::async, [&] {
            auto mine = Session->Database();
            return c.Insert(*mine);
        });
        ASSERT_EQ(second.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
            << c.Name << ": the second save must wait for the first";
        ASSERT_TRUE(first->CommitTransaction()) << c.Name;
        EXPECT_EQ(second.get(), 2) << c.Name;
    }
    EXPECT_EQ(Count("CON_ADIANTAMENTO"), 2);
    EXPECT_EQ(Count("CON_DIARIA"), 2);
    EXPECT_EQ(Count("CON_BILHETE"), 2);
    EXPECT_EQ(Count("CON_RECIBO_PGTO"), 2);
}

TEST_F(LiquidationAdvancesDAOTest, TheNoteListsTheDocumentsOfItsLiquidation) {
    const char* rows[] = {
        "INSERT INTO CON_ADIANTAMENTO (SOL_NUMERO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO)"
        " VALUES (?, 2024, 1, 77, ?)",
        "INSERT INTO CON_BILHETE (SOL_NUMERO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO)"
        " VALUES (?, 2024, 1, 77, ?)",
        "INSERT INTO CON_RECIBO_PGTO (COD_REC_PGTO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO)"
        " VALUES (?, 2024, 1, 77, ?)"};
    for (const char* sql : rows) {
        Db->ExecuteSql(sql, {1, 3});
        Db->ExecuteSql(sql, {2, 4});  // another liquidation of the commitment
    }
    Db->ExecuteSql("INSERT INTO CON_DIARIA (SOL_CODIGO, EXE_ANO, ENT_CODIGO, SISTEMA_INTEGRADO,"
                   " EMP_N_EMPENHO, LIQ_NUMERO, PESS_MATRICULA, CFPESS_TIPODIARIA)"
                   " VALUES (1, 2024, 1, 'N', 77, 3, 55, '2')");
    Db->ExecuteSql("INSERT INTO PES_MATRICULA (PESS_MATRICULA, PES_NOMEFUNC) VALUES (55, 'Maria')");

    TReportParams params;
    params.request = std::make_shared<TRequestContent>();
    params.request->StoreHeader("exercicio", "2024");
    params.request->StoreHeader("entidade", "1");
    auto master = Db->GetDataSet(
        "SELECT 77 AS EMP_N_EMPENHO, 1 AS ENT_CODIGO, 3 AS LIQ_NUMERO FROM RDB$DATABASE", false);
    master->open();
    master->DataSet().First();
    TClientDataSet& row = master->DataSet();

    const std::vector<std::pair<TEmpRecords::TQuery, const char*>> queries = {
        {TConAdiantamentoDAO(*Db).getAdiantamentoNotaLiquidacaoReport(params, row), "SOL_NUMERO"},
        {TConBilheteDAO(*Db).getBilheteNotaLiquidacaoReport(params, row), "SOL_NUMERO"},
        {TConReciboPgtoDAO(*Db).getReciboNotaLiquidacaoReport(params, row), "COD_REC_PGTO"}};
    for (const auto& [query, column] : queries) {
        auto printed = query.Open(*Db);
        ASSERT_EQ(printed->DataSet().RecordCount(), 1) << query.Sql;
        printed->DataSet().First();
        EXPECT_EQ(printed->DataSet().ValueByName(column).AsInteger(), 1) << query.Sql;
    }
    auto perDiem = TConDiariaDAO(*Db).getDiariaNotaLiquidacaoReport(params, row).Open(*Db);
    ASSERT_EQ(perDiem->DataSet().RecordCount(), 1);
    perDiem->DataSet().First();
    EXPECT_EQ(perDiem->DataSet().ValueByName("CFPESS_TIPO_DIARIA").AsString(), "Fora do Estado");
    EXPECT_EQ(perDiem->DataSet().ValueByName("PES_NOMEFUNC").AsString(), "Maria");

    params.request = std::make_shared<TRequestContent>();
    params.request->StoreHeader("exercicio", "2024");
    try {
        TConDiariaDAO(*Db).getDiariaNotaLiquidacaoReport(params, row);
        ADD_FAILURE() << "a note without entity must fail";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "entidade não informada.");
    }
}

}  // namespace liquidation_advances_dao_tests
