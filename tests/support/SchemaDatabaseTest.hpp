#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/PoolManager.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

namespace test_database {

// A fresh database with the program's schema (a copy of its template) for each test, on each engine (TEST_P over
// TEngine; the server engine is skipped when it is not configured).
class TSchemaDatabaseTest : public ::testing::TestWithParam<TEngine> {
protected:
    void SetUp() override { SetUpDatabase({}); }
    // The same with exercise AYear opened as OpenExercise opens it, in a copy of a template made
    // once with it: opening a year writes tens of thousands of rows and takes them out again.
    void SetUpWithExercise(int AYear) { SetUpDatabase(OpenedExercise(AYear)); }
    void SetUpDatabase(const std::vector<std::string>& AStatements) {
        FDb = TTestDatabase::CreateWithSchema(GetParam(), "schema-test", AStatements);
        if (!FDb)
            GTEST_SKIP() << "TORVANE_TEST_FB_SERVER não definido";
        FConnection = FDb->Connect();
    }
    void TearDown() override {
        FConnection.reset();
        TPoolManager::finalize();
    }

    IConnection& Db() { return *FConnection; }

    // Opens exercise AYear as the test servers' years are opened: its row alone, the registers
    // its opening installs taken out again, so that the test writes its own. Called before the
    // test writes any register of that year.
    void OpenExercise(int AYear) {
        for (const std::string& statement : OpenedExercise(AYear)) Db().ExecuteSql(statement);
    }
    static std::vector<std::string> OpenedExercise(int AYear) {
        const std::string year = std::to_string(AYear);
        std::vector<std::string> statements = {"INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (" +
                                               year + ")"};
        for (const char* table : {"PLANO_CONTASPCASP", "TBO_FONTERECURSOS",
                                  "TBO_FONTERECURSOS_STN", "TBO_FONTE_RECURSOS", "TI_DESPESA",
                                  "TI_ELEMENTO"})
            statements.push_back(std::string("DELETE FROM ") + table + " WHERE EXE_ANO = " + year);
        return statements;
    }

    std::unique_ptr<TTestDatabase> FDb;
    std::shared_ptr<IConnection> FConnection;
};

}  // namespace test_database
