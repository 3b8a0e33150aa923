// The storage of the investment movements and their source rows on the server's database: a
// movement number names one movement (its date and type change in place), a new one takes the
// greatest number plus one and two concurrent inserts never share a number (the later one
// takes the next); source rows are numbered within their movement the same way; the
// initialisation list keeps to investments without an earlier exercise.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "Session.hpp"
#include "domain/pension/ConRppsInvestMovimentFonteDAO.hpp"
#include "domain/pension/ConRppsInvestMovimentacaoDAO.hpp"
#include "unit/TestRequests.hpp"

namespace rpps_invest_movimentacao_dao_tests {

class ConRppsInvestMovimentacaoDAOTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* values : {"(9801, 1, 2023, 2023, 21, 7)", "(9802, 1, 2023, 2023, 22, 7)"})
            db->ExecuteSql(std::string("INSERT INTO CON_RPPS_INVESTIMENTO (ID, ENT_CODIGO, EXE_ANO,"
                                       " INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO) VALUES ") +
                           values);
    }
    void SetUp() override {
        for (const char* table : {"CON_RPPS_INVEST_MOVIMENTACAO", "CON_RPPS_INVEST_MOVIMENT_FONTE"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    static THorseRequest Request(const TQueryDict& AQuery = {}) {
        THorseRequest request = test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "3"}, {"idusuario", "7"}},
            "/api/v1/torvane/contabil/movimentacaoinvestimento/");
        request.Query = AQuery;
        return request;
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static TConRppsInvestMovimentacao Movement(int ATipo, const std::string& ADate,
                                               int AInvestment = 9801, int AExe = 2024) {
        TConRppsInvestMovimentacao m;
        m.Fent_codigo = 1;
        m.Fexe_ano = AExe;
        m.Fid_investimento = AInvestment;
        m.Finvs_ano = 2023;
        m.Finvs_numinvestimento = AInvestment - 9780;
        m.Ftinv_codigo = 7;
        m.Finvar_tipooperacao = ATipo;
        m.Finvar_data = ADate;
        m.Finvar_numapr = 1;
        m.Finvar_ano = AExe;
        m.Finvar_valortotal = 100;
        m.Fcoc_codigo = -1;
        m.Ftipo_resgate = -5;
        return m;
    }
    static TConRppsInvestMovimentFonte Source(int AMovCodigo, int AId = kNullInt) {
        TConRppsInvestMovimentFonte f;
        f.Fmov_codigo = AMovCodigo;
        f.Fexe_ano = 2024;
        f.Fent_codigo = 1;
        f.Fid = AId;
        f.Ffonte_iduso = 1;
        f.Ffonte_recursos = "500";
        f.Fdesdobramento_fonte = 0;
        f.Fvalor = 10;
        return f;
    }

    // AInsert on a connection of its own whose transaction stays open a while after the insert,
    // and AInsert again on another one meanwhile: the second waits for the first and must not
    // take its number. The two numbers, first and second.
    template <typename TInsert>
    static std::pair<int, int> Race(TInsert AInsert) {
        std::promise<void> inserted;
        int first = 0;
        std::thread holder([&] {
            auto connection = Session->Database();
            connection->Starttransaction();
            first = AInsert(*connection);
            inserted.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            connection->CommitTransaction();
        });
        inserted.get_future().wait();
        auto connection = Session->Database();
        connection->Starttransaction();
        const int second = AInsert(*connection);
        connection->CommitTransaction();
        holder.join();
        return {first, second};
    }
};

TEST_F(ConRppsInvestMovimentacaoDAOTest, ConcurrentNewMovementsAndSourceRowsNeverShareANumber) {
    const auto [first, second] = Race([](IConnection& AConnection) {
        TConRppsInvestMovimentacao m = Movement(4, "10/03/2024");
        TConRppsInvestMovimentacaoDAO(AConnection).AppendEditRecord(m, TTipoAcaoGravar::tpPost);
        return m.Fmov_codigo;
    });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(Text("SELECT LIST(MOV_CODIGO) FROM (SELECT MOV_CODIGO FROM"
                   " CON_RPPS_INVEST_MOVIMENTACAO ORDER BY MOV_CODIGO)"),
              "1,2");

    const auto [row1, row2] = Race([](IConnection& AConnection) {
        TConRppsInvestMovimentFonte f = Source(5);
        TConRppsInvestMovimentFonteDAO(AConnection).AppendEditRecord(f, TTipoAcaoGravar::tpPost);
        return f.Fid;
    });
    EXPECT_EQ(row1, 1);
    EXPECT_EQ(row2, 2);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_MOVIMENT_FONTE WHERE MOV_CODIGO = 5"),
              "2");
}

TEST_F(ConRppsInvestMovimentacaoDAOTest, ANumberNamesOneMovementAndSourceRowsNumberPerMovement) {
    auto db = Session->Database();
    TConRppsInvestMovimentacaoDAO dao(*db);
    TConRppsInvestMovimentacao m = Movement(2, "10/03/2024");
    dao.AppendEditRecord(m, TTipoAcaoGravar::tpPost);
    ASSERT_EQ(m.Fmov_codigo, 1);
    const int id = m.Fid;
    EXPECT_GT(m.Fid_lvrdiario, 0);
    EXPECT_GT(m.Flvr_razao_financeiro, 0);
    const std::string row = " FROM CON_RPPS_INVEST_MOVIMENTACAO WHERE ID = " + std::to_string(id);
    // Negative codes are none.
    EXPECT_EQ(Text("SELECT COALESCE(COC_CODIGO, -1) || '/' || COALESCE(TIPO_RESGATE, -1) || '/' ||"
                   " COALESCE(REGISTRA_IPC14, -1)" +
                   row),
              "-1/-1/-1");

    // Another date and type for number 1 change the stored row; its links stay.
    TConRppsInvestMovimentacao changed = Movement(3, "15/03/2024");
    changed.Fmov_codigo = 1;
    dao.AppendEditRecord(changed, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(changed.Fid, id);
    EXPECT_EQ(changed.Fid_lvrdiario, m.Fid_lvrdiario);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_MOVIMENTACAO"), "1");
    EXPECT_EQ(Text("SELECT INVAR_TIPOOPERACAO || ' ' || INVAR_DATA" + row), "3 2024-03-15");

    // A number that is not stored is taken as given; the next new one follows it.
    TConRppsInvestMovimentacao seventh = Movement(4, "16/03/2024");
    seventh.Fmov_codigo = 7;
    dao.AppendEditRecord(seventh, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(seventh.Fmov_codigo, 7);
    TConRppsInvestMovimentacao next = Movement(4, "17/03/2024");
    dao.AppendEditRecord(next, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(next.Fmov_codigo, 8);
    // Another exercise numbers on its own.
    TConRppsInvestMovimentacao older = Movement(4, "17/03/2023", 9801, 2023);
    dao.AppendEditRecord(older, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(older.Fmov_codigo, 1);

    // A date that is no date writes nothing.
    TConRppsInvestMovimentacao bad = Movement(4, "32/03/2024");
    EXPECT_THROW(dao.AppendEditRecord(bad, TTipoAcaoGravar::tpPost), std::exception);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_MOVIMENTACAO"), "4");

    // Source rows: numbered within their movement number; a row with an id replaces that row.
    TConRppsInvestMovimentFonteDAO sources(*db);
    for (int movement : {5, 5, 6}) {
        TConRppsInvestMovimentFonte f = Source(movement);
        sources.AppendEditRecord(f, TTipoAcaoGravar::tpPost);
    }
    TConRppsInvestMovimentFonte third = Source(5);
    sources.AppendEditRecord(third, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(third.Fid, 3);
    TConRppsInvestMovimentFonte replaced = Source(5, 2);
    replaced.Fvalor = 99;
    replaced.Ffonte_recursos = " ";
    replaced.Fcoc_codigo = -1;
    sources.AppendEditRecord(replaced, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(Text("SELECT LIST(ID || ':' || VALOR || ':' || COALESCE(FONTE_RECURSOS, 'nula'), ' ')"
                   " FROM (SELECT * FROM CON_RPPS_INVEST_MOVIMENT_FONTE WHERE MOV_CODIGO = 5"
                   " ORDER BY ID)"),
              "1:10.00:500 2:99.00:nula 3:10.00:500");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_MOVIMENT_FONTE WHERE MOV_CODIGO = 6"),
              "1");
}

TEST_F(ConRppsInvestMovimentacaoDAOTest, InitialisationListKeepsToInvestmentsWithoutEarlierYears) {
    auto db = Session->Database();
    TConRppsInvestMovimentacaoDAO dao(*db);
    for (auto m : {Movement(-2, "02/01/2024", 9801), Movement(2, "03/01/2024", 9801),
                   Movement(-2, "02/01/2024", 9802), Movement(2, "03/01/2023", 9802, 2023)})
        dao.AppendEditRecord(m, TTipoAcaoGravar::tpPost);

    THorseRequest req = Request();
    const auto list = dao.getConRppsInvestMovimentacaoInicio(req);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0]->Fid_investimento, 9801);
    EXPECT_EQ(list->Items[0]->Finvar_tipooperacao, -2);
    EXPECT_EQ(list->Items[0]->Fipc14, "Lançamento de Inicialização IPC 14 ");
    EXPECT_EQ(list->Items[0]->Finvar_data, "02/01/2024");

    THorseRequest filtered = Request({{"idInvestimento", "9802"}});
    EXPECT_FALSE(dao.getConRppsInvestMovimentacaoInicio(filtered));
    // The plain list has the three movements of 2024.
    THorseRequest all = Request();
    const auto movements = dao.getConRppsInvestMovimentacao(all);
    ASSERT_TRUE(movements);
    EXPECT_EQ(movements->Items.size(), 3u);
}

}  // namespace rpps_invest_movimentacao_dao_tests
