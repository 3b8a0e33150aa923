#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/PoolManager.hpp"
#include "support/TestDatabase.hpp"

using test_database::TEngine;
using test_database::TTestDatabase;

// Queries outside an explicit transaction run read-only, and pooled attachments keep their
// prepared queries: both must leave what callers see unchanged.
class StatementCacheDb : public ::testing::TestWithParam<TEngine> {
protected:
    static void TearDownTestSuite() {
        TPoolManager::finalize();
        Databases().clear();
    }

    void SetUp() override {
        if (GetParam() == TEngine::Server && !test_database::ServerConfigured())
            GTEST_SKIP() << "TORVANE_TEST_FB_SERVER não definido";
        Db();
    }

    static std::map<TEngine, std::unique_ptr<TTestDatabase>>& Databases() {
        static std::map<TEngine, std::unique_ptr<TTestDatabase>> databases;
        return databases;
    }

    const TTestDatabase& Db() {
        auto& db = Databases()[GetParam()];
        if (!db)
            db = TTestDatabase::Create(GetParam(), "stmtcache");
        return *db;
    }

    std::shared_ptr<IConnection> Open(bool AUsePool) { return Db().Connect(AUsePool); }

    // Prepared statements of the connection's attachment whose text starts with APrefix.
    static int64_t Prepared(IConnection& AConnection, const std::string& APrefix) {
        auto ds = AConnection.GetDataSet(
            "SELECT COUNT(*) AS N FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION "
            "AND MON$SQL_TEXT STARTING WITH :P",
            false);
        ds->addParameter("P", APrefix).open();
        return ds->DataSet().ValueByName("N").AsInteger();
    }
};

TEST_P(StatementCacheDb, QueriesOutsideATransactionReadOnlyAndWritesStillCommit) {
    const std::string readOnly =
        "SELECT MON$READ_ONLY AS RO FROM MON$TRANSACTIONS WHERE MON$TRANSACTION_ID = "
        "CURRENT_TRANSACTION";
    for (bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "pooled" : "own attachment");
        auto c = Open(pooled);
        EXPECT_EQ(c->GetValueFromSql(readOnly)["RO"].AsInteger(), 1);
        ASSERT_TRUE(c->Starttransaction());
        EXPECT_EQ(c->GetValueFromSql(readOnly)["RO"].AsInteger(), 0)
            << "a query inside an explicit transaction runs in it";
        ASSERT_TRUE(c->RollBackTransaction());
    }
    // A query that writes (a selectable procedure) runs and commits as before.
    auto c = Open(true);
    c->ExecuteSql("CREATE TABLE SC_W (ID INTEGER)");
    c->ExecuteSql(
        "CREATE PROCEDURE SC_WRITE RETURNS (N INTEGER) AS BEGIN INSERT INTO SC_W VALUES (7); "
        "N = 7; SUSPEND; END");
    EXPECT_EQ(c->GetValueFromSql("SELECT N FROM SC_WRITE")["N"].AsInteger(), 7);
    EXPECT_EQ(Open(false)->GetValueFromSql("SELECT COUNT(*) AS N FROM SC_W")["N"].AsInteger(), 1);
}

TEST_P(StatementCacheDb, PooledAttachmentPreparesARepeatedQueryOnce) {
    Open(false)->ExecuteSql("CREATE TABLE SC_T (ID INTEGER, NAME VARCHAR(20))");
    Open(false)->ExecuteSql("INSERT INTO SC_T VALUES (1, 'um')");
    Open(false)->ExecuteSql("INSERT INTO SC_T VALUES (2, 'dois')");
    const std::string sql = "SELECT NAME FROM SC_T WHERE ID = :ID";
    // Released connections give their attachment back; the next pooled one takes it again.
    for (int id : {1, 2, 1}) {
        auto c = Open(true);
        auto ds = c->GetDataSet(sql, false);
        ds->addParameter("ID", id).open();
        EXPECT_EQ(ds->DataSet().ValueByName("NAME").AsString(), id == 1 ? "um" : "dois");
    }
    auto c = Open(true);
    EXPECT_EQ(Prepared(*c, "SELECT NAME FROM SC_T"), 1);
    // At most 64 kept: the least recently used go.
    for (int i = 0; i < 70; ++i)
        c->GetValueFromSql("SELECT NAME FROM SC_T WHERE ID = " + std::to_string(i));
    EXPECT_EQ(Prepared(*c, "SELECT NAME FROM SC_T"), 64);
    // An attachment of its own keeps nothing.
    auto own = Open(false);
    own->GetValueFromSql(sql);
    EXPECT_EQ(Prepared(*own, "SELECT NAME FROM SC_T"), 0);
}

TEST_P(StatementCacheDb, KeptQueriesFollowChangesOfTheirTables) {
    auto pooled = Open(true);
    pooled->ExecuteSql("CREATE TABLE SC_A (ID INTEGER)");
    pooled->ExecuteSql("INSERT INTO SC_A VALUES (1)");
    EXPECT_EQ(pooled->GetValueFromSql("SELECT * FROM SC_A").size(), 1u);
    // The same attachment changes the table its kept query reads.
    pooled->ExecuteSql("ALTER TABLE SC_A ADD NAME VARCHAR(10)");
    auto columns = pooled->GetValueFromSql("SELECT * FROM SC_A");
    EXPECT_EQ(columns.size(), 2u);
    // Another attachment changes it while the query is kept.
    Open(false)->ExecuteSql("ALTER TABLE SC_A ADD CODE INTEGER");
    columns = pooled->GetValueFromSql("SELECT * FROM SC_A");
    EXPECT_EQ(columns.size(), 3u);
    EXPECT_TRUE(columns.contains("CODE"));
    // And drops it: the kept query is not in the way of its own attachment.
    pooled->ExecuteSql("DROP TABLE SC_A");
    EXPECT_THROW(pooled->GetValueFromSql("SELECT * FROM SC_A"), TDatabaseError);
}

INSTANTIATE_TEST_SUITE_P(StatementCache, StatementCacheDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });
