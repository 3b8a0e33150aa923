#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/TestDatabase.hpp"

// A database whose record of the entries written for documents (TORVANE_LIVRO_DOCUMENTO) was
// keyed by exercise, entity, posting code and document id alone: the schema gives each record
// the table of the entry it names (none when the entry is gone) and keys the records by the
// table too, so a receipt and a movement of one id under one code are two records; a second run
// changes nothing.
namespace book_document_record_schema_tests {

class BookDocumentRecordSchemaTest : public ::testing::TestWithParam<test_database::TEngine> {};

TEST_P(BookDocumentRecordSchemaTest, OldRecordsTakeTheirEntrysTableAndTheKeyTakesTheTable) {
    auto database = test_database::TTestDatabase::CreateWithSchema(GetParam(), "book-record");
    if (!database)
        GTEST_SKIP() << "servidor Firebird não configurado";
    auto db = database->Connect();
    // The table as it was: no TABLE column, the key without it (the procedure that reads it
    // first gives the column up).
    db->ExecuteSql("CREATE OR ALTER PROCEDURE TORVANE_LIVRO_DOCUMENTO_ABERTO (P_ANO INTEGER,"
                   " P_ENTIDADE INTEGER, P_TABELA INTEGER, P_DOCUMENTO INTEGER,"
                   " P_TABELA_DOCUMENTO VARCHAR(100) = '') RETURNS (ID_NCLIVRO INTEGER)"
                   " AS BEGIN SUSPEND; END");
    db->ExecuteSql("ALTER TABLE TORVANE_LIVRO_DOCUMENTO DROP CONSTRAINT PK_TORVANE_LIVRO_DOCUMENTO");
    db->ExecuteSql("ALTER TABLE TORVANE_LIVRO_DOCUMENTO DROP TABELA");
    db->ExecuteSql("ALTER TABLE TORVANE_LIVRO_DOCUMENTO ADD CONSTRAINT PK_TORVANE_LIVRO_DOCUMENTO"
                   " PRIMARY KEY (EXE_ANO, ENT_CODIGO, ID_TABELA, ID_DOCUMENTO)");
    for (const char* sql :
         {"INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, ID_TABELA,"
          " TABELA) VALUES (901, 1, 2024, 1, 22, 'CON_LANC_MOVIMENTO_EXTRA')",
          "INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, ID_TABELA,"
          " TABELA) VALUES (902, 1, 2024, 1, 8, 'CON_LANC_RECEITA')",
          "INSERT INTO TORVANE_LIVRO_DOCUMENTO (EXE_ANO, ENT_CODIGO, ID_TABELA, ID_DOCUMENTO,"
          " ID_NCLIVRO) VALUES (2024, 1, 22, 5, 901)",
          "INSERT INTO TORVANE_LIVRO_DOCUMENTO (EXE_ANO, ENT_CODIGO, ID_TABELA, ID_DOCUMENTO,"
          " ID_NCLIVRO) VALUES (2024, 1, 8, 5, 902)",
          "INSERT INTO TORVANE_LIVRO_DOCUMENTO (EXE_ANO, ENT_CODIGO, ID_TABELA, ID_DOCUMENTO,"
          " ID_NCLIVRO) VALUES (2024, 1, 29, 5, 999)"})
        db->ExecuteSql(sql);

    TSchemaUpdater::Apply(*db);
    TSchemaUpdater::Apply(*db);

    const auto text = [&](const std::string& ASql) {
        const auto row = db->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? std::string("null")
                                                           : row.begin()->second.AsString();
    };
    EXPECT_EQ(text("SELECT LIST(ID_TABELA || ':' || TRIM(TABELA), ' ') FROM (SELECT ID_TABELA,"
                   " TABELA FROM TORVANE_LIVRO_DOCUMENTO ORDER BY ID_TABELA)"),
              "8:CON_LANC_RECEITA 22:CON_LANC_MOVIMENTO_EXTRA 29:");
    EXPECT_EQ(text("SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT S.RDB$FIELD_NAME"
                   " FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S"
                   " ON (S.RDB$INDEX_NAME = C.RDB$INDEX_NAME)"
                   " WHERE C.RDB$RELATION_NAME = 'TORVANE_LIVRO_DOCUMENTO'"
                   " AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                   " ORDER BY S.RDB$FIELD_POSITION) S"),
              "EXE_ANO,ENT_CODIGO,ID_TABELA,TABELA,ID_DOCUMENTO");
    // The receipt of the movement's id is a record of its own, and each is found by its table.
    db->ExecuteSql("INSERT INTO TORVANE_LIVRO_DOCUMENTO (EXE_ANO, ENT_CODIGO, ID_TABELA, TABELA,"
                   " ID_DOCUMENTO, ID_NCLIVRO) VALUES (2024, 1, 22, 'CON_LANC_MOV_EXTRA_RECEITA',"
                   " 5, 903)");
    EXPECT_EQ(text("SELECT ID_NCLIVRO FROM TORVANE_LIVRO_DOCUMENTO_ABERTO(2024, 1, 22, 5,"
                   " 'CON_LANC_MOVIMENTO_EXTRA')"),
              "901");
    EXPECT_EQ(text("SELECT ID_NCLIVRO FROM TORVANE_LIVRO_DOCUMENTO_ABERTO(2024, 1, 22, 5,"
                   " 'CON_LANC_MOV_EXTRA_RECEITA')"),
              "null");
}

INSTANTIATE_TEST_SUITE_P(Engines, BookDocumentRecordSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace book_document_record_schema_tests
