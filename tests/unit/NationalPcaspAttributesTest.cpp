// The chart a fresh install ships (data/pcasp/pcasp.csv) against the attributes of the national
// list (data/pcasp/pcasp_estendido_2026_atributos.csv): every shipped account is in the list,
// analytic exactly where the list has it at its last level, with the list's nature (mixed where
// the list gives both sides) and, where the shipped account has a financial attribute, the
// list's; and no shipped analytic account has a child.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuildPaths.hpp"

namespace national_pcasp_attributes_tests {

std::vector<std::string> Fields(const std::string& ALine) {
    std::vector<std::string> out;
    std::stringstream in(ALine);
    for (std::string field; std::getline(in, field, ';');)
        out.push_back(field);
    if (!ALine.empty() && ALine.back() == ';')
        out.emplace_back();
    return out;
}

std::vector<std::vector<std::string>> Rows(const char* AFile, const char* AHeader) {
    std::ifstream in(std::filesystem::path(test_build::SourceFolder()) / "data" / "pcasp" / AFile);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind(AHeader, 0) == 0)
            continue;
        rows.push_back(Fields(line));
    }
    return rows;
}

struct TNational {
    std::string Nature, Level, Financial;
};

// The list by its nine-digit code.
std::map<std::string, TNational> NationalList() {
    std::map<std::string, TNational> list;
    for (const auto& f : Rows("pcasp_estendido_2026_atributos.csv", "conta_contabil;"))
        list[f.at(0)] = {f.at(2), f.at(4), f.at(5)};
    return list;
}

// A shipped code ("1.1.1.1.1.19.00") as the list writes it ("111111900").
std::string NineDigits(const std::string& ADotted) {
    std::string code;
    for (char c : ADotted)
        if (c != '.')
            code += c;
    return code;
}

// The shipped accounts the national list details further, kept analytic here because shipped
// events or documents still post to them: their national children need titles from a public
// copy of the list before the postings can move there. The test fails when one of them is no
// longer analytic here, so the table only shrinks.
const std::set<std::string> kPendingAnalytic = {
    "1.1.2.1.1.00.00", "1.2.3.1.1.00.00", "1.2.3.2.1.00.00", "2.1.1.1.1.00.00",
    "2.1.3.1.1.00.00", "2.1.8.8.1.00.00", "3.1.1.0.0.00.00", "3.3.1.0.0.00.00",
    "3.3.2.0.0.00.00", "3.4.0.0.0.00.00", "3.9.0.0.0.00.00", "4.1.1.0.0.00.00",
    "4.1.2.0.0.00.00", "4.2.0.0.0.00.00", "4.3.0.0.0.00.00", "4.4.0.0.0.00.00",
    "4.5.2.0.0.00.00", "4.9.0.0.0.00.00", "5.2.2.1.2.02.00", "5.2.2.1.2.03.00",
    "5.2.2.1.9.00.00", "6.2.1.3.0.00.00", "6.3.1.7.0.00.00", "6.3.1.9.0.00.00",
    "6.3.2.9.0.00.00", "8.2.1.1.2.00.00", "8.2.1.1.3.00.00", "8.2.1.1.4.00.00"};

TEST(NationalPcaspAttributesTest, TheNationalListIsWholeAndOneTree) {
    const std::map<std::string, TNational> list = NationalList();
    EXPECT_EQ(list.size(), 7918u);
    // A code's parent is the code with its last non-zero segment zeroed (levels of 1, 1, 1, 1, 1,
    // 2 and 2 digits); an account is at its last level exactly when it has no child.
    const int bounds[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {7, 2}};
    std::set<std::string> parents;
    for (const auto& [code, account] : list) {
        int level = 0;
        for (int i = 0; i < 7; ++i)
            if (code.substr(bounds[i][0], bounds[i][1]).find_first_not_of('0') != std::string::npos)
                level = i + 1;
        if (level <= 1)
            continue;
        std::string parent = code;
        parent.replace(bounds[level - 1][0], bounds[level - 1][1], std::string(bounds[level - 1][1], '0'));
        EXPECT_TRUE(list.count(parent)) << code;
        parents.insert(parent);
    }
    for (const auto& [code, account] : list)
        EXPECT_EQ(account.Level == "Superior", parents.count(code) > 0) << code;
}

TEST(NationalPcaspAttributesTest, EveryShippedAccountHasTheNationalListsAttributes) {
    const std::map<std::string, TNational> list = NationalList();
    ASSERT_FALSE(list.empty());
    const auto shipped = Rows("pcasp.csv", "conta;");
    ASSERT_GT(shipped.size(), 100u);
    const std::map<std::string, std::string> natures = {
        {"D", "Devedora"}, {"C", "Credora"}, {"M", "Credora/Devedora"}};
    const std::map<std::string, std::string> financial = {
        {"F", "Financeiro"}, {"P", "Permanente"}, {"X", "Financeiro/Permanente"}};
    for (const auto& f : shipped) {
        ASSERT_GE(f.size(), 7u) << f.at(0);
        const std::string& code = f.at(0);
        const auto found = list.find(NineDigits(code));
        ASSERT_NE(found, list.end()) << code << " não está na lista nacional";
        const TNational& national = found->second;
        const bool analytic = national.Level == "Último";
        if (kPendingAnalytic.count(code)) {
            EXPECT_FALSE(analytic) << code << " já é analítica na lista: saia da tabela";
            EXPECT_EQ(f.at(2), "A") << code;
        } else {
            EXPECT_EQ(f.at(2), analytic ? "A" : "S") << code << " " << national.Level;
        }
        EXPECT_EQ(natures.at(f.at(3)), national.Nature) << code;
        // A pending group carries the attribute of the analytic accounts it stands for.
        if (!f.at(6).empty() && !kPendingAnalytic.count(code)) {
            EXPECT_EQ(financial.at(f.at(6)), national.Financial) << code;
        }
    }
    // No shipped analytic account has a shipped child.
    std::map<std::string, std::string> kinds;
    for (const auto& f : shipped)
        kinds[NineDigits(f.at(0))] = f.at(2);
    for (const auto& f : shipped) {
        const std::string code = NineDigits(f.at(0));
        // The ancestors end where a level ends: after digits 1 to 5 and 7.
        for (std::size_t cut : {1u, 2u, 3u, 4u, 5u, 7u}) {
            if (code.substr(cut).find_first_not_of('0') == std::string::npos)
                break;
            const std::string ancestor = code.substr(0, cut) + std::string(code.size() - cut, '0');
            const auto a = kinds.find(ancestor);
            if (a != kinds.end()) {
                EXPECT_EQ(a->second, "S") << f.at(0) << " sob a analítica " << ancestor;
            }
        }
    }
}

}  // namespace national_pcasp_attributes_tests
