// The fiscal years' data access on a real database: the values a save stores for what the
// client left out, the year a new exercise takes, and the list with the texts of its states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/budget/ConExercicioDAO.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace con_exercicio_dao_tests {

using test_database::TEngine;

class ExercicioDb : public test_database::TSchemaDatabaseTest {
protected:
    static THorseRequest Request(TQueryDict AQuery = {}) {
        THorseRequest request = test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"idusuario", "7"}},
            "/api/v1/torvane/contabil/exercicio/");
        request.Query = std::move(AQuery);
        return request;
    }
    int Save(TConExercicio AYear, TTipoAcaoGravar AAction = TTipoAcaoGravar::tpPut) {
        THorseRequest request = Request();
        return TConExercicioDAO(Db()).AppendEditRecord(AYear, AAction, request).Fexe_ano;
    }
    static TConExercicio Year(int AYear) {
        TConExercicio year;
        year.Fexe_ano = AYear;
        return year;
    }
    int64_t Count(const std::string& AWhere) {
        return Db()
            .GetValueFromSql("SELECT COUNT(*) N FROM CON_EXERCICIO WHERE " + AWhere)["N"]
            .AsInteger();
    }
};

// A year saved with nothing but its number gets the default transfer accounts, its states 0, no
// funding-source grouping, "0" as its MDE source, and the user and date of the change.
TEST_P(ExercicioDb, ASaveFillsWhatTheClientLeftOut) {
    ASSERT_EQ(Save(Year(2024)), 2024);
    EXPECT_EQ(Count("EXE_ANO = 2024 AND PCASP_MOVEIS_TRN = '12311990800'"
                    " AND PCASP_IMOVEIS_TRN = '12321990500'"
                    " AND PCASP_ALMOXARIFADO_TRN = '11561080000'"
                    " AND PCASP_RET_ORCAM_TRN = '21881019900'"
                    " AND EXE_FECHADO = 0 AND EXE_ORC_ATIVO = 0 AND FONTE_RETENCAO = 0"
                    " AND GRUPO_FONTE IS NULL AND DEM_MDE_FONTE_101 = '0'"
                    " AND EXE_ORC_USUARIO_ENCERROU IS NULL AND EXE_DT_INICIO IS NULL"
                    " AND USUARIO = 7 AND DATAMOD = CURRENT_DATE"),
              1);

    // What the client sends is stored, the two columns named by the closing user and the
    // withholding source included; states -1 to -3 mean none.
    struct TCase {
        int Fechado;
        int GrupoFonte;
        const char* Where;
    };
    const TCase cases[] = {
        {-1, 0, "EXE_FECHADO = 0 AND GRUPO_FONTE IS NULL"},
        {-3, 4, "EXE_FECHADO = 0 AND GRUPO_FONTE = 4"},
        {2, 1, "EXE_FECHADO = 2 AND GRUPO_FONTE = 1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Where);
        TConExercicio year = Year(2024);
        year.Fexe_fechado = c.Fechado;
        year.Fgrupo_fonte = c.GrupoFonte;
        year.Fexe_orc_usuario_encerrou = "ana";
        year.Ffonte_retencao = 1;
        year.Fpcasp_moveis_trn = "12311000000";
        year.Fdem_mde_fonte_101 = "15001001";
        year.Fexe_dt_inicio = "01/01/2024";
        ASSERT_EQ(Save(year), 2024);
        EXPECT_EQ(Count(std::string(c.Where) +
                        " AND EXE_ORC_USUARIO_ENCERROU = 'ana' AND FONTE_RETENCAO = 1"
                        " AND PCASP_MOVEIS_TRN = '12311000000'"
                        " AND DEM_MDE_FONTE_101 = '15001001'"
                        " AND EXE_DT_INICIO = DATE '2024-01-01'"),
                  1);
    }
    EXPECT_EQ(Count("1 = 1"), 1);

    TConExercicio bad = Year(2024);
    bad.Fexe_dt_fim = "31/02/2024";
    EXPECT_THROW(Save(bad), std::invalid_argument);
}

// A new exercise takes the request's exercise on an empty table, then the highest stored year
// plus one; a save of a given year never renumbers it.
TEST_P(ExercicioDb, ANewExerciseTakesTheNextYear) {
    EXPECT_EQ(Save(Year(0), TTipoAcaoGravar::tpPost), 2024);
    EXPECT_EQ(Save(Year(0), TTipoAcaoGravar::tpPost), 2025);
    EXPECT_EQ(Save(Year(2030)), 2030);
    EXPECT_EQ(Save(Year(0), TTipoAcaoGravar::tpPost), 2031);
    EXPECT_EQ(Count("EXE_ANO IN (2024, 2025, 2030, 2031)"), 4);
    EXPECT_EQ(Count("1 = 1"), 4);
}

TEST_P(ExercicioDb, TheListGivesTheNewestYearFirstWithTheTextsOfItsStates) {
    THorseRequest empty = Request();
    EXPECT_EQ(TConExercicioDAO(Db()).getConExercicio(empty), nullptr);

    for (int state = 0; state <= 2; ++state) {
        TConExercicio year = Year(2020 + state);
        year.Fexe_fechado = state;
        year.Fexe_orc_ativo = 2 - state;
        year.Fexe_dt_inicio = "02/01/" + std::to_string(2020 + state);
        Save(year);
    }
    Db().ExecuteSql("UPDATE CON_EXERCICIO SET IPC_11 = 5 WHERE EXE_ANO = 2021");

    THorseRequest request = Request();
    auto list = TConExercicioDAO(Db()).getConExercicio(request);
    ASSERT_NE(list, nullptr);
    struct TRow {
        int Ano;
        const char* Status;
        const char* StatusOrcamento;
        int Ipc11;
        const char* Inicio;
    };
    const std::vector<TRow> expected = {
        {2022, "Encerrado", "Orçamento Aberto", 0, "02/01/2022"},
        {2021, "Fechado", "Orçamento Fechado", 5, "02/01/2021"},
        {2020, "Aberto", "Orçamento Encerrado", 0, "02/01/2020"},
    };
    ASSERT_EQ(list->Items.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].Ano);
        const TConExercicio& year = *list->Items[i];
        EXPECT_EQ(year.Fexe_ano, expected[i].Ano);
        EXPECT_EQ(year.Fstatus, expected[i].Status);
        EXPECT_EQ(year.Fstatus_orcamento, expected[i].StatusOrcamento);
        EXPECT_EQ(year.Fipc_11, expected[i].Ipc11);
        EXPECT_EQ(year.Fexe_dt_inicio, expected[i].Inicio);
    }

    // Filtered by the model's names, the computed texts included.
    THorseRequest filtered = Request({{"statusOrcamento", "CONTAINING('Fechado')"}});
    auto one = TConExercicioDAO(Db()).getConExercicio(filtered);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->Items.size(), 1u);
    EXPECT_EQ(one->Items[0]->Fexe_ano, 2021);
    THorseRequest none = Request({{"exeAno", "1999"}});
    EXPECT_EQ(TConExercicioDAO(Db()).getConExercicio(none), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FiscalYear, ExercicioDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace con_exercicio_dao_tests
