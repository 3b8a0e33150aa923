// The statistics of the document, journal and balance tables' indexes on a real database of each
// engine: computed for a table with rows whose index has none, again once its count drifted
// (and only then, and only when the last count is old enough), and while another transaction
// holds uncommitted rows of the table, which wait for nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "framework/IndexStatistics.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace index_statistics_tests {

using test_database::TEngine;

// The book queue: a listed table with one index of its own and no keys to satisfy.
const char* const kIndex = "IDX_CON_NCLISTA_GERACAO_ENT";

class IndexStatisticsDb : public test_database::TSchemaDatabaseTest {
protected:
    void TearDown() override {
        TIndexStatistics::SetCheckInterval(std::chrono::minutes(10));
        TSchemaDatabaseTest::TearDown();
    }

    // Rows of the queue, their entity counting from AFrom (one key value a row).
    static void AddRows(IConnection& AConnection, int AFrom, int ACount) {
        AConnection.ExecuteSql(
            "EXECUTE BLOCK (F INTEGER = ?, N INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN"
            " WHILE (I < N) DO BEGIN INSERT INTO CON_NCLISTA_GERACAO (ID, EXE_ANO, ENT_CODIGO,"
            " ID_TABELA, MES) VALUES (:F + :I, 2024, :F + :I, 1, 1); I = I + 1; END END",
            {AFrom, ACount});
    }

    double Selectivity() {
        return Db().GetDataSet("SELECT RDB$STATISTICS AS S FROM RDB$INDICES WHERE"
                               " RDB$INDEX_NAME = '" + std::string(kIndex) + "'")
            ->DataSet()
            .ValueByName("S")
            .AsFloat();
    }

    static bool Names(const std::vector<std::string>& ADone) {
        return std::find(ADone.begin(), ADone.end(), kIndex) != ADone.end();
    }
};

TEST_P(IndexStatisticsDb, ATableWithRowsAndNoFiguresGetsThemAnEmptyOneIsLeftAlone) {
    EXPECT_FALSE(Names(TIndexStatistics::FillMissing(Db())));
    EXPECT_EQ(Selectivity(), 0);
    AddRows(Db(), 1, 40);
    EXPECT_EQ(Selectivity(), 0);
    EXPECT_TRUE(Names(TIndexStatistics::FillMissing(Db())));
    EXPECT_NEAR(Selectivity(), 1.0 / 40, 1e-6);
    // Computed once: the next call finds nothing to do.
    EXPECT_FALSE(Names(TIndexStatistics::FillMissing(Db())));
}

TEST_P(IndexStatisticsDb, AfterAChangeADriftedCountComputesThemAgain) {
    TIndexStatistics::SetCheckInterval(std::chrono::seconds(0));
    AddRows(Db(), 1, 100);
    ASSERT_TRUE(Names(TIndexStatistics::AfterChange(Db())));
    // Computed at 100 rows: half again plus 100 more is a drift, less is not (then from 250).
    struct TCase {
        int Added;
        bool Computes;
        double Selectivity;  // after the call
    };
    int rows = 100;
    for (const TCase& c : {TCase{149, false, 1.0 / 100}, TCase{1, true, 1.0 / 250},
                           TCase{224, false, 1.0 / 250}}) {
        AddRows(Db(), rows + 1, c.Added);
        rows += c.Added;
        EXPECT_EQ(Names(TIndexStatistics::AfterChange(Db())), c.Computes) << rows << " linhas";
        EXPECT_NEAR(Selectivity(), c.Selectivity, 1e-6) << rows << " linhas";
    }
    // A table emptied below half of its count is a drift as well (the figure then counts the
    // index's entries of deleted rows until they are collected, so it is not compared).
    Db().ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO WHERE ID > 100");
    EXPECT_TRUE(Names(TIndexStatistics::AfterChange(Db())));
    EXPECT_FALSE(Names(TIndexStatistics::AfterChange(Db())));
}

TEST_P(IndexStatisticsDb, TheRowsAreCountedOncePerInterval) {
    TIndexStatistics::SetCheckInterval(std::chrono::minutes(10));
    AddRows(Db(), 1, 100);
    ASSERT_TRUE(Names(TIndexStatistics::AfterChange(Db())));
    AddRows(Db(), 101, 900);
    // Counted a moment ago: the drift waits for the next count.
    EXPECT_FALSE(Names(TIndexStatistics::AfterChange(Db())));
    EXPECT_NEAR(Selectivity(), 1.0 / 100, 1e-6);
    TIndexStatistics::SetCheckInterval(std::chrono::seconds(0));
    EXPECT_TRUE(Names(TIndexStatistics::AfterChange(Db())));
    EXPECT_NEAR(Selectivity(), 1.0 / 1000, 1e-6);
}

TEST_P(IndexStatisticsDb, AnOpenSaveOfTheTableNeitherWaitsNorIsWaitedFor) {
    AddRows(Db(), 1, 50);
    auto saving = FDb->Connect();
    ASSERT_TRUE(saving->Starttransaction());
    AddRows(*saving, 51, 50);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Names(TIndexStatistics::FillMissing(Db())));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The save goes on and commits.
    EXPECT_GT(Selectivity(), 0);
    AddRows(*saving, 101, 1);
    EXPECT_TRUE(saving->CommitTransaction());
    EXPECT_EQ(Db().GetDataSet("SELECT COUNT(*) AS N FROM CON_NCLISTA_GERACAO")
                  ->DataSet()
                  .ValueByName("N")
                  .AsInteger(),
              101);
}

const auto kEngines = ::testing::Values(TEngine::Embedded, TEngine::Server);
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};
INSTANTIATE_TEST_SUITE_P(IndexStatistics, IndexStatisticsDb, kEngines, kEngineName);

}  // namespace index_statistics_tests
