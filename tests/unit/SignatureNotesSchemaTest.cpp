#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database that took the earlier list of notes waiting for signature, which read a table of
// notes put in by hand: the schema replaces the list with the one read from the documents and
// drops that table, unless something of the customer's still reads it.
namespace signature_notes_schema_tests {

struct TCase {
    const char* Name;
    bool CustomerView;  // a view of the customer's reads the old table
    const char* TableLeft;
};

class SignatureNotesSchemaTest
    : public ::testing::TestWithParam<std::tuple<test_database::TEngine, TCase>> {};

TEST_P(SignatureNotesSchemaTest, TheOldTableOfNotesGoesOnceNothingReadsIt) {
    const auto& [engine, c] = GetParam();
    auto database = test_database::TTestDatabase::Create(engine, std::string("signature-notes-") +
                                                                     c.Name);
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    db->ExecuteSql("CREATE TABLE LX_DOCUMENTOS_ASSINATURA (ID_LINHA INTEGER NOT NULL,"
                   " EMP_N_EMPENHO INTEGER, EXE_ANO INTEGER, EMP_DATA DATE)");
    db->ExecuteSql("INSERT INTO LX_DOCUMENTOS_ASSINATURA VALUES (1, 10, 2024, '2024-03-15')");
    db->ExecuteSql("CREATE PROCEDURE SP_LX_LIST_DOCUMENTS (EXERCICIO INTEGER, DATA DATE) RETURNS"
                   " (EMP_N_EMPENHO INTEGER) AS BEGIN FOR SELECT EMP_N_EMPENHO FROM"
                   " LX_DOCUMENTOS_ASSINATURA WHERE EXE_ANO = :EXERCICIO AND EMP_DATA = :DATA"
                   " INTO :EMP_N_EMPENHO DO SUSPEND; END");
    if (c.CustomerView)
        db->ExecuteSql("CREATE VIEW V_NOTAS_ASSINATURA AS SELECT EMP_N_EMPENHO FROM"
                       " LX_DOCUMENTOS_ASSINATURA");
    const auto value = [&](const std::string& ASql) {
        return db->GetValueFromSql(ASql).at("V").AsString();
    };

    TSchemaUpdater::Apply(*db);
    EXPECT_EQ(value("SELECT COUNT(*) V FROM RDB$RELATIONS"
                    " WHERE RDB$RELATION_NAME = 'LX_DOCUMENTOS_ASSINATURA'"),
              c.TableLeft);
    // The list reads the documents: the hand-entered note is not among them.
    EXPECT_EQ(value("SELECT COUNT(*) V FROM SP_LX_LIST_DOCUMENTS(2024, '2024-03-15')"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) V FROM RDB$PROCEDURE_PARAMETERS WHERE"
                    " RDB$PROCEDURE_NAME = 'SP_LX_LIST_DOCUMENTS' AND RDB$PARAMETER_TYPE = 1"),
              "16");
}

const std::vector<TCase> kCases = {{"stand-in", false, "0"}, {"customer-view", true, "1"}};

INSTANTIATE_TEST_SUITE_P(
    Engines, SignatureNotesSchemaTest,
    ::testing::Combine(::testing::Values(test_database::TEngine::Embedded,
                                         test_database::TEngine::Server),
                       ::testing::ValuesIn(kCases)),
    [](const auto& info) {
        std::string name = std::string(test_database::EngineName(std::get<0>(info.param))) + "_" +
                           std::get<1>(info.param).Name;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

}  // namespace signature_notes_schema_tests
