// The shipped accounting events post only to accounts the chart of every opened exercise has, and
// has as analytic: a fresh install opens its exercises through the API, and every debit and
// credit account of every shipped event row (and the accounts the books take when a document's
// bank, extra-budget type or investment names none) is looked up in each exercise's chart. A bad
// row is named by its event, side, account and exercise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/BuildPaths.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace shipped_event_accounts_tests {

const std::string kBase = "/api/v1/torvane/contabil/";

class ShippedEventAccountsTest : public testing_support::TSessionSuite {
protected:
    // The rows of ASql, each row's columns joined by " ".
    static std::vector<std::string> Rows(const std::string& ASql, const std::vector<const char*>& AColumns) {
        std::vector<std::string> out;
        auto data = Session->Database()->GetDataSet(ASql);
        for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next()) {
            std::string line;
            for (const char* column : AColumns)
                line += (line.empty() ? "" : " ") + rows.ValueByName(column).AsString();
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(ShippedEventAccountsTest, EveryShippedEventPostsToAnAnalyticAccountOfEveryOpenedExercise) {
    for (int year : {2025, 2026}) {
        const TAnswer opened = Answer(Session->Client().Put(
            kBase + "exercicio/", R"({"exeAno": )" + std::to_string(year) + R"(, "exeFechado": 0})",
            "application/json"));
        ASSERT_EQ(opened.Status, 200) << opened.Body.dump();
    }
    ASSERT_GE(std::stoi(Rows("SELECT COUNT(*) N FROM CON_EXERCICIO WHERE EXE_ANO IN (2025, 2026)",
                             {"N"})
                            .front()),
              2);

    // Each side of each shipped row, and the accounts the books fall back on; the tokens that
    // name a document's own account are the document's register's to keep right. An exercise
    // without a chart (one never installed for its year) has nothing to post to and is left out.
    const std::string sides =
        "SELECT 'evento ' || E.ID AS ORIGEM, 'débito' AS LADO, E.CONTA_DEBITO AS CONTA"
        "  FROM TORVANE_EVENTO_CONTABIL E WHERE E.ENT_CODIGO IS NULL"
        " UNION ALL SELECT 'evento ' || E.ID, 'crédito', E.CONTA_CREDITO"
        "  FROM TORVANE_EVENTO_CONTABIL E WHERE E.ENT_CODIGO IS NULL"
        " UNION ALL SELECT 'tipo extraorçamentário sem conta', '-', '21881019900' FROM RDB$DATABASE"
        " UNION ALL SELECT 'investimento sem conta', '-', '11111500000' FROM RDB$DATABASE";
    const std::vector<std::string> bad = Rows(
        "SELECT TRIM(S.ORIGEM) ORIGEM, TRIM(S.LADO) LADO, TRIM(S.CONTA) CONTA, X.EXE_ANO,"
        "       COALESCE((SELECT MAX(IIF(P.TIPO = 'A', 'analítica', 'sintética'))"
        "                   FROM PLANO_CONTASPCASP P WHERE P.EXE_ANO = X.EXE_ANO"
        "                    AND P.ETCE_CODIGO = S.CONTA AND P.VERSAO_ESTADO = ''), 'ausente') AS ACHADO"
        "  FROM (" + sides + ") S CROSS JOIN CON_EXERCICIO X"
        " WHERE S.CONTA NOT IN ('BANCO', 'EXTRA', 'INVESTIMENTO')"
        "   AND EXISTS (SELECT 1 FROM PLANO_CONTASPCASP P WHERE P.EXE_ANO = X.EXE_ANO)"
        "   AND NOT EXISTS (SELECT 1 FROM PLANO_CONTASPCASP P WHERE P.EXE_ANO = X.EXE_ANO"
        "                    AND P.ETCE_CODIGO = S.CONTA AND P.VERSAO_ESTADO = '' AND P.TIPO = 'A')"
        " ORDER BY X.EXE_ANO, S.ORIGEM, S.LADO",
        {"ORIGEM", "LADO", "CONTA", "EXE_ANO", "ACHADO"});
    EXPECT_EQ(bad, std::vector<std::string>{});

}

// The level of each account of the national list (data/pcasp/pcasp_estendido_2026_atributos.csv)
// by its nine-digit code: "Último" for an analytic account, "Superior" for a group.
std::map<std::string, std::string> NationalLevels() {
    std::ifstream in(std::filesystem::path(test_build::SourceFolder()) / "data" / "pcasp" /
                     "pcasp_estendido_2026_atributos.csv");
    std::map<std::string, std::string> levels;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("conta_contabil;", 0) == 0)
            continue;
        std::vector<std::string> f;
        std::size_t from = 0;
        for (std::size_t at; (at = line.find(';', from)) != std::string::npos; from = at + 1)
            f.push_back(line.substr(from, at - from));
        f.push_back(line.substr(from));
        levels[f.at(0)] = f.at(4);
    }
    return levels;
}

TEST_F(ShippedEventAccountsTest, EveryShippedEventPostsToAnAccountTheNationalListHasAsAnalytic) {
    const std::map<std::string, std::string> national = NationalLevels();
    ASSERT_EQ(national.size(), 7918u);
    const std::vector<std::string> sides = Rows(
        "SELECT DISTINCT TRIM(S.CONTA) CONTA FROM ("
        " SELECT E.CONTA_DEBITO AS CONTA FROM TORVANE_EVENTO_CONTABIL E WHERE E.ENT_CODIGO IS NULL"
        " UNION SELECT E.CONTA_CREDITO FROM TORVANE_EVENTO_CONTABIL E WHERE E.ENT_CODIGO IS NULL"
        " UNION SELECT '21881019900' FROM RDB$DATABASE"
        " UNION SELECT '11111500000' FROM RDB$DATABASE) S"
        " WHERE S.CONTA NOT IN ('BANCO', 'EXTRA', 'INVESTIMENTO')",
        {"CONTA"});
    ASSERT_GT(sides.size(), 20u);
    std::vector<std::string> bad;
    for (const std::string& account : sides) {
        // A book code is the list's nine digits and a last level "00".
        const auto found = account.size() == 11 && account.substr(9) == "00"
                               ? national.find(account.substr(0, 9))
                               : national.end();
        const std::string level = found == national.end() ? "ausente" : found->second;
        if (level != "Último")
            bad.push_back(account + " " + level);
    }
    EXPECT_EQ(bad, std::vector<std::string>{});
}

// An older install's shipped events still post to the groups they were shipped with: the schema
// moves each one still as shipped to its analytic accounts and adds the rows by nature it lacks;
// a shipped row the customer changed and an entity's own row stay as they are.
class ShippedEventAccountsUpgradeTest : public test_database::TSchemaDatabaseTest {
protected:
    std::string Sides(int AId) {
        const auto row = Db().GetValueFromSql(
            "SELECT TRIM(CONTA_DEBITO) || ' ' || TRIM(CONTA_CREDITO) || ' ' || SINAL AS V"
            " FROM TORVANE_EVENTO_CONTABIL WHERE ID = " + std::to_string(AId));
        return row.empty() ? "ausente" : row.at("V").AsString();
    }
};

TEST_P(ShippedEventAccountsUpgradeTest, ShippedRowsStillOnAGroupMoveToTheirAnalyticAccounts) {
    const char* shipped =
        "UPDATE TORVANE_EVENTO_CONTABIL SET CONTA_DEBITO = ?, CONTA_CREDITO = ?, SINAL = ?"
        " WHERE ID = ?";
    struct Before {
        int Id;
        const char* Debit;
        const char* Credit;
        int Sign;
    };
    for (const Before& b : std::vector<Before>{
             {83, "39000000000", "21311000000", 1},   // liquidation, any nature
             {85, "33100000000", "21311000000", 1},   // material de consumo
             {84, "31100000000", "21311000000", 1},   // the customer changed the liability
             {121, "82113000000", "82114000000", 1},  // payment's control
             {530, "72111010000", "82113000000", 1},  // older still: 7.2.1.1.1.01
             {532, "72111000000", "82113020000", 1},  // extra-budget on 7.2.1.1.1
             {40, "62110000000", "62120000000", -1},  // the oldest restitution
             {13, "62211000000", "52219000000", 1},
             {251, "63110000000", "63190000000", 1},
             {504, "34000000000", "INVESTIMENTO", 1}})
        Db().ExecuteSql(shipped, {b.Debit, b.Credit, b.Sign, b.Id});
    Db().ExecuteSql("DELETE FROM TORVANE_EVENTO_CONTABIL WHERE ID IN (91, 140)");
    Db().ExecuteSql(
        "INSERT INTO TORVANE_EVENTO_CONTABIL (ID, ENT_CODIGO, ID_TABELA, LANCAMENTO,"
        " NATUREZA_PREFIXO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO) VALUES (2001, 1, 13, 3, '',"
        " 'P', '39000000000', '21311000000')");

    TSchemaUpdater::Apply(Db());

    const struct {
        int Id;
        const char* Expected;
    } cases[] = {{83, "39991000000 21311010100 1"},    {85, "33111990000 21311010100 1"},
                 {84, "31100000000 21311000000 1"},    {121, "82113010000 82114010000 1"},
                 {530, "72113000000 82113020000 1"},   {532, "72113000000 82113020000 1"},
                 {40, "62139000000 62110000000 1"},
                 {13, "62211000000 52219040000 1"},    {251, "63110000000 63199000000 1"},
                 {504, "34521000000 INVESTIMENTO 1"},  {91, "31111010100 21111010100 1"},
                 {140, "BANCO 41121020000 1"},         {2001, "39000000000 21311000000 1"}};
    for (const auto& c : cases)
        EXPECT_EQ(Sides(c.Id), c.Expected) << "evento " << c.Id;
}

INSTANTIATE_TEST_SUITE_P(Engines, ShippedEventAccountsUpgradeTest,
                         ::testing::Values(test_database::TEngine::Embedded),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace shipped_event_accounts_tests
