// A database from before the bank-account save kept the chart's form: the schema mends the
// accounts' PCASP codes typed with dots or without their last zeros and the sources saved without
// a state version, and leaves every other row as it is; applied again it changes nothing. An
// exercise it holds gets the national source breakdowns.
#include <gtest/gtest.h>

#include <string>

#include "framework/SchemaUpdater.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace bank_account_upgrade_tests {

class BankAccountUpgradeTest : public test_database::TSchemaDatabaseTest {};

TEST_P(BankAccountUpgradeTest, OldFormRowsAreMendedAndTheRestKept) {
    Db().ExecuteSql("UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, 'MS') MATCHING (ID)");
    const char* account = "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, PCASP_CODIGO) VALUES (?, 1, ?)";
    Db().ExecuteSql(account, {1, "111111900"});
    Db().ExecuteSql(account, {2, "1.1.1.1.1.19"});
    Db().ExecuteSql(account, {3, "11111500000"});
    Db().ExecuteSql(account, {4, "CAIXA"});
    Db().ExecuteSql("INSERT INTO CON_CONTA_CORRENTE_AJUSTES (COC_CODIGO, EXE_ANO, ENT_CODIGO,"
                    " PCASP_CODIGO) VALUES (1, 2024, 1, '1.1.1.1.1.50')");
    const char* source = "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, COC_CODIGO, ENT_CODIGO, EXE_ANO,"
                         " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, VERSAO_ESTADO)"
                         " VALUES (?, 1, 1, 2024, 1, '500', 0, ?)";
    Db().ExecuteSql(source, {1, TFieldValue()});
    Db().ExecuteSql(source, {2, "MT"});
    Db().ExecuteSql("EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2025;"
                    " INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2025); END");
    Db().ExecuteSql("DELETE FROM TBO_DESDOBRAMENTO_FONTE WHERE EXE_ANO = 2025");
    Db().ExecuteSql("DELETE FROM TBO_FONTERECURSOS WHERE EXE_ANO = 2025 AND COD_DESDOBRAMENTO > 0");

    TSchemaUpdater::Apply(Db());
    TSchemaUpdater::Apply(Db());

    const auto text = [&](const std::string& ASql) {
        return Db().GetValueFromSql(ASql).at("V").AsString();
    };
    for (const auto& [code, expected] :
         {std::pair{1, "11111190000"}, {2, "11111190000"}, {3, "11111500000"}, {4, "CAIXA"}})
        EXPECT_EQ(text("SELECT PCASP_CODIGO V FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = " +
                       std::to_string(code)),
                  expected)
            << code;
    EXPECT_EQ(text("SELECT PCASP_CODIGO V FROM CON_CONTA_CORRENTE_AJUSTES WHERE COC_CODIGO = 1"),
              "11111500000");
    EXPECT_EQ(text("SELECT VERSAO_ESTADO V FROM CON_CONTA_CORRENTE_FONTE WHERE ID = 1"), "MS");
    EXPECT_EQ(text("SELECT VERSAO_ESTADO V FROM CON_CONTA_CORRENTE_FONTE WHERE ID = 2"), "MT");
    // The FUNDEB breakdown, once, and the fund's sources under it, for each use.
    EXPECT_EQ(text("SELECT COUNT(*) V FROM TBO_DESDOBRAMENTO_FONTE WHERE EXE_ANO = 2025"
                   " AND CODIGO = 1070000 AND VERSAO_ESTADO = 'MS'"),
              "1");
    EXPECT_EQ(text("SELECT COUNT(*) V FROM TBO_FONTERECURSOS WHERE EXE_ANO = 2025"
                   " AND COD_DESDOBRAMENTO = 1070000 AND VERSAO_ESTADO = 'MS'"
                   " AND IDUSO IN (1, 2) AND COD_FONTE IN ('540', '541', '542')"),
              "6");
}

INSTANTIATE_TEST_SUITE_P(Engines, BankAccountUpgradeTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace bank_account_upgrade_tests
