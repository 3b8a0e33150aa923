#include <gtest/gtest.h>

#include <string>

#include "framework/Connection.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/SchemaDatabaseTest.hpp"

// A database made when the excess of revenue by source, the pension annex XXXI and the
// bank-accounts annex 28 returned the rows of tables of their own, and the expense categories
// were left empty: the schema applied again drops those tables, though a procedure still read
// one, and gives every nature of the view its category, an exercise's own natures among them.
namespace revenue_standins_schema_tests {

class RevenueStandInsSchemaTest : public test_database::TSchemaDatabaseTest {
protected:
    int Value(const std::string& ASql) {
        return static_cast<int>(Db().GetValueFromSql(ASql).at("V").AsInteger());
    }
    int Tables() {
        return Value("SELECT COUNT(*) V FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN"
                     " ('SP_REL_TCE_ANEXO_XXXI_DADOS', 'SP_REL_SALDO_EXC_FONTE_DADOS',"
                     " 'TORVANE_SP_LRF_BG_ANEXO28')");
    }
};

TEST_P(RevenueStandInsSchemaTest, OldFigureTablesGoAndTheCategoriesFollowTheNatures) {
    for (const char* sql : {
             "CREATE TABLE SP_REL_TCE_ANEXO_XXXI_DADOS (ENT_CODIGO INTEGER, EXE_ANO INTEGER,"
             " MES INTEGER, ORDEM INTEGER, ESPECIFICACAO VARCHAR(250), NIVEL INTEGER,"
             " VALOR_MES NUMERIC(15, 2), VALOR_ATE_MES NUMERIC(15, 2))",
             "CREATE TABLE SP_REL_SALDO_EXC_FONTE_DADOS (ENT_CODIGO INTEGER, EXE_ANO INTEGER,"
             " DATA DATE, FONTE VARCHAR(10), SALDO NUMERIC(15, 2))",
             "CREATE TABLE TORVANE_SP_LRF_BG_ANEXO28 (ID INTEGER, ENT_CODIGO INTEGER,"
             " EXE_ANO INTEGER, GRUPO INTEGER, VALOR NUMERIC(15, 2))",
             // The old annex 28 read its table: the drop must wait for the new definition.
             "CREATE OR ALTER PROCEDURE SP_LRF_BG_ANEXO28 (EXE_ANO INTEGER, ENTIDADES"
             " VARCHAR(2000)) RETURNS (GRUPO INTEGER, SUBGRUPO INTEGER, NUMERO INTEGER,"
             " NUMERO_R INTEGER, DESCRICAO VARCHAR(250), VALOR NUMERIC(15, 2),"
             " INFORMACAOADICIONAL VARCHAR(250)) AS BEGIN FOR SELECT D.GRUPO, D.VALOR FROM"
             " TORVANE_SP_LRF_BG_ANEXO28 D INTO :GRUPO, :VALOR DO SUSPEND; END",
             "DELETE FROM TI_CATEGORIA",
             "INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2025)",
             // An entity's own sub-element of material in 2025.
             "INSERT INTO TI_DESPESA (EXE_ANO, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5,"
             " DESCRICAO) VALUES (2025, '3', '3', '90', '30', '77', 'Material de expediente')",
         })
        Db().ExecuteSql(sql);
    // The exercise's opening filled what was empty a moment ago: empty it again.
    Db().ExecuteSql("DELETE FROM TI_CATEGORIA");
    ASSERT_EQ(Tables(), 3);

    TSchemaUpdater::Apply(Db());
    TSchemaUpdater::Apply(Db());

    EXPECT_EQ(Tables(), 0);
    // Every nature of the view has its category under the same code, with an appropriation's
    // six parts.
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM TI_CATEGORIA_VIEW W WHERE NOT EXISTS (SELECT 1 FROM"
                    " TI_CATEGORIA C WHERE C.CAT_CODREDUZIDO = W.CAT_CODREDUZIDO)"),
              0);
    struct TCase {
        const char* Dotted;  // the view's code
        const char* Parts;   // the category's six parts, its title and whether analytic
    };
    for (const TCase& c : {TCase{"3.3.90.30.00", "3.3.90.30.00.00 MATERIAL DE CONSUMO S"},
                           TCase{"3.3.90.30.77", "3.3.90.30.77.00 Material de expediente S"},
                           TCase{"3.3.90.00.00", "3.3.90.00.00.00 APLICAÇÕES DIRETAS N"}}) {
        SCOPED_TRACE(c.Dotted);
        const auto row = Db().GetValueFromSql(
            "SELECT C.CAT_CATECONOMICA || '.' || C.CAT_SUBCATECONOMICA || '.' || C.CAT_ELEMENTO"
            " || '.' || C.CAT_SUBELEMENTO || '.' || C.CAT_ITEM || '.' || C.CAT_SUBITEM || ' ' ||"
            " C.CAT_DESCRICAO || ' ' || C.CAT_ANALITICA V, COUNT(*) OVER () N"
            " FROM TI_CATEGORIA_VIEW W JOIN TI_CATEGORIA C ON (C.CAT_CODREDUZIDO ="
            " W.CAT_CODREDUZIDO) WHERE W.CODIGO_FORMATADO = '" + std::string(c.Dotted) + "'");
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.at("V").AsString(), c.Parts);
        EXPECT_EQ(row.at("N").AsInteger(), 1);
    }
    // The new annex 28 answers from the accounts (none here).
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM SP_LRF_BG_ANEXO28(2025, ',1,')"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, RevenueStandInsSchemaTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace revenue_standins_schema_tests
