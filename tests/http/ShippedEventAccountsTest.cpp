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
#include "support/BuildPaths.hpp"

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
        " UNION ALL SELECT 'tipo extraorçamentário sem conta', '-', '21881000000' FROM RDB$DATABASE"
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

// Event sides still on a group the national list details further: the list's analytic accounts
// under them need titles from a public copy of the list before the events can move there. The
// test fails when one of them is no longer posted to, so the table only shrinks.
const std::set<std::string> kPendingGroups = {
    "12311000000", "12321000000", "21111000000", "21311000000", "21881000000", "31100000000",
    "33100000000", "33200000000", "34000000000", "39000000000", "41100000000", "41200000000",
    "42000000000", "43000000000", "44000000000", "45200000000", "49000000000", "52212020000",
    "52212030000", "52219000000", "62130000000", "63190000000", "63290000000", "82112000000",
    "82113000000", "82114000000"};

TEST_F(ShippedEventAccountsTest, EveryShippedEventPostsToAnAccountTheNationalListHasAsAnalytic) {
    const std::map<std::string, std::string> national = NationalLevels();
    ASSERT_EQ(national.size(), 7918u);
    const std::vector<std::string> sides = Rows(
        "SELECT DISTINCT TRIM(S.CONTA) CONTA FROM ("
        " SELECT E.CONTA_DEBITO AS CONTA FROM TORVANE_EVENTO_CONTABIL E WHERE E.ENT_CODIGO IS NULL"
        " UNION SELECT E.CONTA_CREDITO FROM TORVANE_EVENTO_CONTABIL E WHERE E.ENT_CODIGO IS NULL"
        " UNION SELECT '21881000000' FROM RDB$DATABASE"
        " UNION SELECT '11111500000' FROM RDB$DATABASE) S"
        " WHERE S.CONTA NOT IN ('BANCO', 'EXTRA', 'INVESTIMENTO')",
        {"CONTA"});
    ASSERT_GT(sides.size(), 20u);
    std::vector<std::string> bad;
    std::set<std::string> pendingUsed;
    for (const std::string& account : sides) {
        // A book code is the list's nine digits and a last level "00".
        const auto found = account.size() == 11 && account.substr(9) == "00"
                               ? national.find(account.substr(0, 9))
                               : national.end();
        const std::string level = found == national.end() ? "ausente" : found->second;
        if (kPendingGroups.count(account)) {
            pendingUsed.insert(account);
            if (level != "Superior")
                bad.push_back(account + " " + level + " (pendente)");
        } else if (level != "Último") {
            bad.push_back(account + " " + level);
        }
    }
    EXPECT_EQ(bad, std::vector<std::string>{});
    EXPECT_EQ(pendingUsed, kPendingGroups);
}

}  // namespace shipped_event_accounts_tests
