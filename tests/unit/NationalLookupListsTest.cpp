// The national lookup lists a fresh install ships (data/national/*.csv) against their shape:
// the header the build's generator reads, the published list's size, every field well formed
// and within its column's width, and the keys and titles unique.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/BuildPaths.hpp"

namespace national_lookup_lists_tests {

// One CSV record: fields split at commas outside double quotes, a doubled quote read as one.
std::vector<std::string> Record(const std::string& ALine) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < ALine.size(); ++i) {
        const char c = ALine[i];
        if (quoted && c == '"' && i + 1 < ALine.size() && ALine[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::vector<std::vector<std::string>> Records(const std::string& AFile) {
    std::ifstream in(std::filesystem::path(test_build::SourceFolder()) / "data" / "national" / AFile);
    std::vector<std::vector<std::string>> records;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            records.push_back(Record(line));
    return records;
}

// The UTF-8 characters of a text, as the database's column width counts them.
size_t Characters(const std::string& AText) {
    size_t count = 0;
    for (unsigned char c : AText)
        count += (c & 0xC0) != 0x80;
    return count;
}

struct TColumn {
    const char* Name;
    const char* Pattern;  // the whole field
    size_t Width;         // of the table's column
    bool Unique;
};

TEST(NationalLookupListsTest, EveryListHasItsShape) {
    const char* const title = "\\S.*\\S|\\S";
    const char* const yesNo = "S|N";
    const char* const abroad = "F|O|N|N/A";
    const char* const taxes = "((IR|CSLL|COFINS|PP|Agreg)(, (IR|CSLL|COFINS|PP|Agreg))*)?";
    struct TCase {
        const char* File;
        size_t Rows;  // the published list's size
        std::vector<TColumn> Columns;
    };
    const TCase cases[] = {
        // eSocial's street types; ID numbers them in the list's order.
        {"esocial_tipos_logradouro.csv", 179,
         {{"id", "[1-9][0-9]*", 10, true},
          {"codigo", "[A-Z]+( [A-Z]+)?|V-E", 10, true},
          {"descricao", title, 100, true}}},
        {"reinf_paises.csv", 244,
         {{"codigo", "[0-9]{3}", 10, true}, {"nome", title, 150, true}}},
        {"reinf_naturezas_rendimento.csv", 234,
         {{"natureza", "(1[0-9]|20)[0-9]{3}", 10, true},
          {"descricao", title, 500, false},
          {"fci", yesNo, 10, false},
          {"decimo_terceiro", yesNo, 10, false},
          {"rra", yesNo, 10, false},
          {"deducao", yesNo, 10, false},
          {"isento", yesNo, 10, false},
          {"exterior_pf", abroad, 10, false},
          {"exterior_pj", abroad, 10, false},
          {"declarante", "PJ|PF|PJ/PF", 10, false},
          {"tributo", taxes, 50, false}}},
        {"reinf_relacao_fonte_pagadora.csv", 9,
         {{"codigo", "[5-9][0-9]0", 10, true}, {"descricao", title, 500, true}}},
        // Lei 14.133/2021: art. 28, I to V, then dispensa (10) and inexigibilidade (11); Lei
        // 8.666/1993, art. 22, I to V as 21 to 25, and the pregão of Lei 10.520/2002 as 26.
        {"lei14133_modalidades.csv", 7,
         {{"codigo", "[1-5]|1[01]", 10, true}, {"descricao", title, 200, true}}},
        {"lei8666_modalidades.csv", 6,
         {{"codigo", "2[1-6]", 10, true}, {"descricao", title, 200, true}}},
        // Art. 75, I to XVIII, under 1 to 18; art. 74, I to V, under 70 to 74.
        {"lei14133_fundamentos_legais.csv", 23,
         {{"codigo", "[1-9]|1[0-8]|7[0-4]", 10, true},
          {"artigo", "74|75", 10, false},
          {"inciso", "[IVX]+", 10, false},
          {"descricao", "Art\\. 7[45], [IVX]+ - \\S.*\\S", 500, true}}},
        {"ldb_tipos_ensino.csv", 2,
         {{"codigo", "[12]", 10, true}, {"descricao", title, 100, true}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const auto records = Records(c.File);
        ASSERT_FALSE(records.empty());
        std::vector<std::string> header;
        for (const TColumn& column : c.Columns)
            header.emplace_back(column.Name);
        EXPECT_EQ(records.front(), header);
        EXPECT_EQ(records.size() - 1, c.Rows);
        std::vector<std::set<std::string>> seen(c.Columns.size());
        for (size_t r = 1; r < records.size(); ++r) {
            const auto& record = records[r];
            ASSERT_EQ(record.size(), c.Columns.size()) << "line " << r + 1;
            for (size_t i = 0; i < record.size(); ++i) {
                const TColumn& column = c.Columns[i];
                EXPECT_TRUE(std::regex_match(record[i], std::regex(column.Pattern)))
                    << "line " << r + 1 << " " << column.Name << " \"" << record[i] << "\"";
                EXPECT_LE(Characters(record[i]), column.Width) << "line " << r + 1;
                if (column.Unique)
                    EXPECT_TRUE(seen[i].insert(record[i]).second)
                        << "line " << r + 1 << " repeats " << column.Name << " " << record[i];
            }
        }
    }
}

// The street types keep their numbers across editions: a newer edition adds its types under
// new numbers, so the numbers run from 1 without a gap in the file's order.
TEST(NationalLookupListsTest, StreetTypesAreNumberedInOrder) {
    const auto records = Records("esocial_tipos_logradouro.csv");
    ASSERT_GT(records.size(), 1u);
    for (size_t r = 1; r < records.size(); ++r)
        EXPECT_EQ(records[r].at(0), std::to_string(r)) << records[r].at(2);
}

}  // namespace national_lookup_lists_tests
