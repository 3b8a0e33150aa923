// The revenue annulments on a real database: new annulments saved at once by several
// transactions take distinct numbers, none written over another, and those of one entry stay
// within its value.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "TestRequests.hpp"
#include "domain/revenue/ConLancReceitaAnulacaoDAO.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace revenue_annulment_dao_tests {

using test_database::TEngine;

class RevenueAnnulmentDb : public test_database::TSchemaDatabaseTest {};

TEST_P(RevenueAnnulmentDb, ConcurrentInsertsTakeDistinctNumbers) {
    constexpr int kThreads = 4, kEach = 3;
    // One entry per transaction: annulments of one entry meet on the entry's row.
    for (int i = 1; i <= kThreads; ++i)
        Db().ExecuteSql(
            "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, ENT_CODIGO, EXE_ANO,"
            " REC_DATA, REC_VALOR, REC_TIPO) VALUES (?, ?, 1, 2024, '2024-03-01',"
            " 1000, 'N')",
            {i, i});
    std::vector<std::thread> threads;
    std::vector<std::string> failures(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            try {
                auto connection = FDb->Connect();
                THorseRequest request =
                    test_requests::LiveRequest({{"exercicio", "2024"},
                                                {"entidade", "1"},
                                                {"competencia", "3"},
                                                {"idusuario", "7"}},
                                               "/api/v1/torvane/contabil/lancreceitaanulacao/");
                connection->Starttransaction();
                for (int n = 0; n < kEach; ++n) {
                    TConLancReceitaAnulacao annulment;
                    annulment.Frec_nlanc = i + 1;
                    annulment.Franu_data = "10/03/2024";
                    annulment.Fmes_mes = 3;
                    annulment.Franu_dia = 10;
                    annulment.Franu_valor = 10;
                    annulment.Franu_historico = "Devolução";
                    TConLancReceitaAnulacaoDAO(*connection)
                        .AppendEditRecord(annulment, TTipoAcaoGravar::tpPost, request);
                }
                connection->CommitTransaction();
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& failure : failures) EXPECT_EQ(failure, "");
    auto row = Db().GetValueFromSql(
        "SELECT COUNT(*) AS N, COUNT(DISTINCT RANU_CODIGO) AS D, MAX(RANU_CODIGO) AS M"
        " FROM CON_LANC_RECEITA_ANULACAO");
    EXPECT_EQ(row["N"].AsInteger(), kThreads * kEach);
    EXPECT_EQ(row["D"].AsInteger(), kThreads * kEach);
    EXPECT_EQ(row["M"].AsInteger(), kThreads * kEach);
    EXPECT_EQ(Db().GetValueFromSql("SELECT SUM(REC_VALOR_ANULADO) AS S FROM CON_LANC_RECEITA")["S"]
                  .AsFloat(),
              kThreads * kEach * 10.0);
}

// Annulments of one entry saved at once all count in its total, and the entry's value bounds
// them: of four saves of 30.00 against 100.00, three are stored and one is refused.
TEST_P(RevenueAnnulmentDb, ConcurrentAnnulmentsOfOneEntryKeepItsBalance) {
    constexpr int kThreads = 4;
    Db().ExecuteSql(
        "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, ENT_CODIGO, EXE_ANO, REC_DATA,"
        " REC_VALOR, REC_TIPO) VALUES (1, 1, 1, 2024, '2024-03-01', 100, 'N')");
    std::vector<std::thread> threads;
    std::vector<std::string> failures(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            try {
                auto connection = FDb->Connect();
                THorseRequest request =
                    test_requests::LiveRequest({{"exercicio", "2024"},
                                                {"entidade", "1"},
                                                {"competencia", "3"},
                                                {"idusuario", "7"}},
                                               "/api/v1/torvane/contabil/lancreceitaanulacao/");
                connection->Starttransaction();
                TConLancReceitaAnulacao annulment;
                annulment.Frec_nlanc = 1;
                annulment.Franu_data = "10/03/2024";
                annulment.Franu_valor = 30;
                annulment.Franu_historico = "Devolução";
                TConLancReceitaAnulacaoDAO(*connection)
                    .AppendEditRecord(annulment, TTipoAcaoGravar::tpPost, request);
                connection->CommitTransaction();
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    int refused = 0;
    for (const auto& failure : failures)
        if (!failure.empty()) {
            ++refused;
            EXPECT_EQ(failure, "O valor Anulado está maior que o valor disponível da receita.");
        }
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(
        Db().GetValueFromSql("SELECT REC_VALOR_ANULADO AS S FROM CON_LANC_RECEITA")["S"].AsFloat(),
        90.0);
    EXPECT_EQ(Db().GetValueFromSql("SELECT COUNT(*) AS N FROM CON_LANC_RECEITA_ANULACAO")["N"]
                  .AsInteger(),
              3);
}

const auto kEngines = ::testing::Values(TEngine::Embedded, TEngine::Server);
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};
INSTANTIATE_TEST_SUITE_P(RevenueAnnulment, RevenueAnnulmentDb, kEngines, kEngineName);

}  // namespace revenue_annulment_dao_tests
