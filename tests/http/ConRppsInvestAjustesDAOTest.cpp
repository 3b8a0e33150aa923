// The yearly adjustments of the investments through their data access on the server's database:
// the key holds the investment's year, a second save replaces the row, references below 1 are
// stored as none, and the list keeps to the request's entity and to the years up to its
// exercise, with the descriptions of each year.
#include <gtest/gtest.h>

#include <string>

#include "Session.hpp"
#include "domain/pension/ConRppsInvestAjustesDAO.hpp"
#include "unit/TestRequests.hpp"

namespace rpps_invest_ajustes_dao_tests {

// Adjustment puts this value into both Fid_investimento and Finvs_numinvestimento. Clean deletes
// by INVS_NUMINVESTIMENTO while the tests count, list and delete by investment ID, so the two must
// stay equal for both to reach the same rows.
constexpr int kInv = 96103;     // the investment's ID and number
constexpr int kCode = 96103;    // bank account, revenue and annex line of the fixtures
constexpr int kSegment = 9610;

class ConRppsInvestAjustesDAOTest : public testing_support::TSessionSuite {
protected:
    // Cleaning before the test removes what an aborted run may have left. Cleaning after it keeps
    // these rows out of the way of other suites on the same database.
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    // Deletes by the fixtures' own keys, so other rows stay. A test that inserts into a further
    // table needs its delete here, and the text '96103' must follow Fpcasp_codigo in Adjustment.
    static void Clean() {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_RPPS_INVEST_AJUSTES WHERE INVS_NUMINVESTIMENTO = ?", {kInv});
        db->ExecuteSql("DELETE FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = ?", {kCode});
        db->ExecuteSql("DELETE FROM PLANO_CONTASPCASP WHERE ETCE_CODIGO = '96103'");
        db->ExecuteSql("DELETE FROM TBO_RECEITA WHERE REO_CODREDUZIDO = ?", {kCode});
        db->ExecuteSql("DELETE FROM TI_TIPO_SEGMENTO WHERE CODIGO = ?", {kSegment});
        db->ExecuteSql("DELETE FROM LRF_BG_ANEXO_ITENS WHERE ID = ?", {kCode});
    }

    // The exercise 2024 and entity 1 given here decide what the list returns. AQuery replaces the
    // whole query of the request, so a test passes every filter it wants.
    static THorseRequest Request(const TQueryDict& AQuery) {
        THorseRequest request = test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "3"}, {"idusuario", "7"}},
            "/api/v1/torvane/contabil/pesquisas/rppsinvestajustes/");
        request.Query = AQuery;
        return request;
    }
    // Takes the first entry of the row, so ASql should select a single column. A query without
    // rows and a NULL value both come back as "null".
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }

    // An adjustment of investment kInv (year 2022, type 7) for year of movement AAno.
    static TConRppsInvestAjustes Adjustment(int AAno, int AEntidade = 1) {
        TConRppsInvestAjustes a;
        a.Fano_movimentacao = AAno;
        a.Fent_codigo = AEntidade;
        a.Finvs_ano = 2022;
        // The exercise 2023 differs from the investment's year 2022, which lets a test tell which
        // of the two ends up in EXE_ANO.
        a.Fexe_ano = 2023;
        a.Finvs_numinvestimento = kInv;
        a.Ftinv_codigo = 7;
        a.Fid_investimento = kInv;
        a.Fcoc_codigo = kCode;
        a.Fpcasp_codigo = "96103";
        a.Freo_codigo = kCode;
        a.Fid_tce = 96;
        a.Ftipo_segmento = kSegment;
        a.Ftinv_descricao = "Fundo de renda fixa";
        a.Fperc_limite = 12.5;
        return a;
    }
};

TEST_F(ConRppsInvestAjustesDAOTest, KeyHoldsTheInvestmentYearAndASecondSaveReplacesTheRow) {
    auto db = Session->Database();
    TConRppsInvestAjustesDAO dao(*db);
    TConRppsInvestAjustes first = Adjustment(2024);
    // Several forms of "no reference" are tried: 0, a negative number, a negative number written
    // as text, and a lone space. All six columns must read back as NULL.
    first.Fcoc_codigo = 0;
    first.Freo_codigo = 0;
    first.Fid_tce = -987654321;
    first.Ftipo_segmento = 0;
    first.Ftinv_descricao = "-987654321";
    first.Fpcasp_codigo = " ";
    dao.AppendEditRecord(first, TTipoAcaoGravar::tpPost);
    // An assertion that stops the test, because the ID is built into the SQL of the later checks.
    ASSERT_GT(first.Fid, 0);
    const std::string row = " FROM CON_RPPS_INVEST_AJUSTES WHERE ID = " + std::to_string(first.Fid);
    // The record carried exercise 2023, yet EXE_ANO holds 2022: the save files the row under the
    // investment's year.
    EXPECT_EQ(Text("SELECT EXE_ANO || '/' || INVS_ANO || '/' || ANO_MOVIMENTACAO" + row),
              "2022/2022/2024");
    for (const char* column :
         {"COC_CODIGO", "REO_CODIGO", "ID_TCE", "TIPO_SEGMENTO", "TINV_DESCRICAO", "PCASP_CODIGO"})
        EXPECT_EQ(Text(std::string("SELECT ") + column + row), "null") << column;
    EXPECT_EQ(Text("SELECT CAST(PERC_LIMITE AS VARCHAR(20))" + row), "12.50");

    // Other accounts for the same year, whatever exercise the record carries, update that row.
    TConRppsInvestAjustes again = Adjustment(2024);
    again.Fexe_ano = 2024;
    dao.AppendEditRecord(again, TTipoAcaoGravar::tpPut);
    // Adjustment leaves Fid unset, so equal IDs show that the save found the stored row by its key
    // and handed its ID back.
    EXPECT_EQ(again.Fid, first.Fid);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_AJUSTES WHERE ID_INVESTIMENTO = " +
                   std::to_string(kInv)),
              "1");
    EXPECT_EQ(Text("SELECT COC_CODIGO || '/' || PCASP_CODIGO || '/' || TINV_DESCRICAO" + row),
              "96103/96103/Fundo de renda fixa");

    // The result tells whether anything was deleted: true while the row exists, false on the
    // second call.
    EXPECT_TRUE(dao.DeleteRecordByIdInvestimentoTodos(kInv));
    EXPECT_FALSE(dao.DeleteRecordByIdInvestimentoTodos(kInv));
}

TEST_F(ConRppsInvestAjustesDAOTest, ListKeepsToTheEntityAndTheYearsUpToTheExercise) {
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                   " VALUES (?, 1, 'Conta do RPPS', '11111190000')",
                   {kCode});
    // The chart, revenue and annex rows exist for 2024 only, so the adjustment of 2023 must come
    // back with those descriptions empty.
    db->ExecuteSql("INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, TIPO,"
                   " ESPECIFICACAO) VALUES (2024, '96103', 'MS', 'A', 'Aplicações do RPPS')");
    db->ExecuteSql("INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_DESCRICAO)"
                   " VALUES (?, 1, 2024, 'Rendimentos')",
                   {kCode});
    db->ExecuteSql("INSERT INTO TI_TIPO_SEGMENTO (CODIGO, EXE_ANO, DESCRICAO)"
                   " VALUES (?, 2024, 'Renda fixa')",
                   {kSegment});
    // LINHA 96 matches Fid_tce in Adjustment. The spaces around the description must be gone in
    // the list, which expects "Fundos".
    db->ExecuteSql("INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, LINHA, DESCRICAO,"
                   " LINHA_FILHA) VALUES (?, 2024, 53, 96, '  Fundos  ', 'S')",
                   {kCode});
    TConRppsInvestAjustesDAO dao(*db);
    // Of the four rows, 2025 lies after the exercise and the last belongs to entity 2, so two
    // remain. The loop variable is a copy because the save writes the ID into its record.
    for (TConRppsInvestAjustes a : {Adjustment(2023), Adjustment(2024), Adjustment(2025),
                                    Adjustment(2024, 2)})
        dao.AppendEditRecord(a, TTipoAcaoGravar::tpPost);

    THorseRequest req = Request({{"idInvestimento", std::to_string(kInv)}});
    const auto list = dao.getConRppsInvestAjustes(req);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 2u);
    const TConRppsInvestAjustes& earlier = *list->Items[0];
    const TConRppsInvestAjustes& current = *list->Items[1];
    EXPECT_EQ(earlier.Fano_movimentacao, 2023);
    EXPECT_EQ(current.Fano_movimentacao, 2024);
    EXPECT_EQ(current.Fexe_ano, 2022);
    EXPECT_EQ(current.Fcoc_descricao, "Conta do RPPS");
    EXPECT_EQ(current.Fpcasp_descricao, "Aplicações do RPPS");
    EXPECT_EQ(current.Freo_descricao, "Rendimentos");
    EXPECT_EQ(current.Fdescricao_segmento, "Renda fixa");
    EXPECT_EQ(current.Ftce_descricao, "Fundos");
    EXPECT_DOUBLE_EQ(current.Fperc_limite, 12.5);
    // The year-bound descriptions are those of the year of movement; the account is not.
    EXPECT_EQ(earlier.Fcoc_descricao, "Conta do RPPS");
    EXPECT_EQ(earlier.Fpcasp_descricao, "");
    EXPECT_EQ(earlier.Freo_descricao, "");
    EXPECT_EQ(earlier.Ftce_descricao, "");

    THorseRequest year = Request({{"idInvestimento", std::to_string(kInv)},
                                  {"anoMovimentacao", "2023"}});
    const auto only = dao.getConRppsInvestAjustes(year);
    ASSERT_TRUE(only);
    ASSERT_EQ(only->Items.size(), 1u);
    EXPECT_EQ(only->Items[0]->Fid, earlier.Fid);

    // A search without rows gives a list that tests false, not an empty one, so callers must check
    // it before reading Items.
    THorseRequest none = Request({{"idInvestimento", "1"}});
    EXPECT_FALSE(dao.getConRppsInvestAjustes(none));
}

}  // namespace rpps_invest_ajustes_dao_tests
