// The national chart's files (data/pcasp/): the attributes list is whole and one tree, and the
// titles cover it but for the accounts named untitled.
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

// The titles: each titled code is an account of the list, titled once, its dotted form the code's;
// the accounts left untitled are exactly the rest, with the list's attributes; and a titled
// account's parent is titled, so the chart shipped is one tree.
TEST(NationalPcaspAttributesTest, TheTitlesCoverTheListButTheAccountsNamedUntitled) {
    const std::map<std::string, TNational> list = NationalList();
    std::map<std::string, std::string> titles;
    for (const auto& f : Rows("pcasp_estendido_2025_titulos.csv", "conta;")) {
        ASSERT_EQ(f.size(), 4u) << f.at(0);
        EXPECT_TRUE(list.count(f.at(0))) << f.at(0) << " não está na lista nacional";
        EXPECT_TRUE(titles.emplace(f.at(0), f.at(2)).second) << f.at(0) << " repetida";
        EXPECT_FALSE(f.at(2).empty()) << f.at(0);
        EXPECT_NE(f.at(2).front(), ' ') << f.at(0);
        std::string digits;
        for (char c : f.at(1))
            if (c != '.')
                digits += c;
        EXPECT_EQ(digits, f.at(0)) << f.at(1);
    }
    EXPECT_EQ(titles.size(), 7859u);
    std::set<std::string> untitled;
    for (const auto& f : Rows("pcasp_2026_sem_titulo.csv", "conta_contabil;")) {
        const auto found = list.find(f.at(0));
        ASSERT_NE(found, list.end()) << f.at(0);
        EXPECT_FALSE(titles.count(f.at(0))) << f.at(0) << " tem título";
        EXPECT_EQ(found->second.Level, f.at(4)) << f.at(0);
        EXPECT_EQ(found->second.Nature, f.at(2)) << f.at(0);
        untitled.insert(f.at(0));
    }
    EXPECT_EQ(untitled.size() + titles.size(), list.size());
    const int bounds[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {7, 2}};
    for (const auto& [code, title] : titles) {
        int level = 0;
        for (int i = 0; i < 7; ++i)
            if (code.substr(bounds[i][0], bounds[i][1]).find_first_not_of('0') != std::string::npos)
                level = i + 1;
        if (level <= 1)
            continue;
        std::string parent = code;
        parent.replace(bounds[level - 1][0], bounds[level - 1][1], std::string(bounds[level - 1][1], '0'));
        EXPECT_TRUE(titles.count(parent)) << code << " sob a conta sem título " << parent;
    }
}

}  // namespace national_pcasp_attributes_tests
