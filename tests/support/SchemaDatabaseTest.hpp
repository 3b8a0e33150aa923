#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "framework/PoolManager.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

namespace test_database {

// A fresh database with the program's schema (a copy of its template) for each test, on each engine (TEST_P over
// TEngine; the server engine is skipped when it is not configured).
class TSchemaDatabaseTest : public ::testing::TestWithParam<TEngine> {
protected:
    void SetUp() override {
        FDb = TTestDatabase::CreateWithSchema(GetParam(), "schema-test");
        if (!FDb)
            GTEST_SKIP() << "TORVANE_TEST_FB_SERVER não definido";
        FConnection = FDb->Connect();
    }
    void TearDown() override {
        FConnection.reset();
        TPoolManager::finalize();
    }

    IConnection& Db() { return *FConnection; }

    std::unique_ptr<TTestDatabase> FDb;
    std::shared_ptr<IConnection> FConnection;
};

}  // namespace test_database
