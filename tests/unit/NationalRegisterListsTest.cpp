// The national registers' lists (data/national/expense_natures*.csv, funding_sources.csv)
// against their shape, and what tools/gen-national-expense-natures.py writes from them: each
// level of the natures into its table once, in MERGEs the engine takes, the elements and the
// element and sub-element pairs titled by the list's rule; a list that breaks the shape fails
// the generator, and so the build.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuildPaths.hpp"

namespace national_register_lists_tests {

namespace fs = std::filesystem;

fs::path Source(const std::string& ARelative) {
    return fs::path(test_build::SourceFolder()) / ARelative;
}

// The data lines of a ';' list: comment lines ('#') left out, the header first.
std::vector<std::vector<std::string>> Records(const fs::path& AFile) {
    std::ifstream in(AFile);
    std::vector<std::vector<std::string>> records;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields(1);
        for (char c : line)
            if (c == ';')
                fields.emplace_back();
            else
                fields.back() += c;
        records.push_back(fields);
    }
    return records;
}

size_t Characters(const std::string& AText) {
    size_t count = 0;
    for (unsigned char c : AText)
        count += (c & 0xC0) != 0x80;
    return count;
}

std::string Level(const std::string& ACode) {
    if (ACode.substr(1) == "0000000") return "Classe";
    if (ACode.substr(2) == "000000") return "Grupo";
    if (ACode.substr(4) == "0000") return "Modalidade";
    if (ACode.substr(6) == "00") return "Elemento";
    return "Subelemento";
}

std::string Parent(const std::string& ACode) {
    const std::string level = Level(ACode);
    if (level == "Grupo") return ACode.substr(0, 1) + "0000000";
    if (level == "Modalidade") return ACode.substr(0, 2) + "000000";
    if (level == "Elemento") return ACode.substr(0, 4) + "0000";
    if (level == "Subelemento") return ACode.substr(0, 6) + "00";
    return "";
}

TEST(NationalRegisterListsTest, TheListsHaveTheirShape) {
    struct TCase {
        const char* File;
        const char* Header;
        size_t Rows;
        const char* Code;
    };
    const TCase cases[] = {{"data/national/expense_natures.csv", "codigo;descricao;nivel", 1222,
                            "[0-9]{8}"},
                           {"data/national/expense_natures_kept.csv", "codigo;descricao;nivel", 7,
                            "[0-9]{8}"},
                           {"data/national/funding_sources.csv", "codigo;descricao", 281,
                            "[0-9]{3}"}};
    std::set<std::string> natures;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const auto records = Records(Source(c.File));
        ASSERT_FALSE(records.empty());
        std::string header;
        for (const std::string& field : records[0])
            header += (header.empty() ? "" : ";") + field;
        EXPECT_EQ(header, c.Header);
        EXPECT_EQ(records.size() - 1, c.Rows);
        std::set<std::string> codes;
        for (size_t r = 1; r < records.size(); ++r) {
            const auto& record = records[r];
            ASSERT_EQ(record.size(), records[0].size()) << "line " << r;
            EXPECT_TRUE(std::regex_match(record[0], std::regex(c.Code))) << record[0];
            EXPECT_TRUE(codes.insert(record[0]).second) << "repeated " << record[0];
            EXPECT_FALSE(record[1].empty()) << record[0];
            if (record.size() == 3) {
                // A nature: its title fits the tables' columns, a printed level is the code's,
                // and no code is in both files.
                EXPECT_LE(Characters(record[1]), 250u) << record[0];
                if (!record[2].empty())
                    EXPECT_TRUE(record[2].size() >= Level(record[0]).size() &&
                                record[2].compare(record[2].size() - Level(record[0]).size(),
                                                  std::string::npos, Level(record[0])) == 0)
                        << record[0] << " " << record[2];
                EXPECT_TRUE(natures.insert(record[0]).second) << "in both files: " << record[0];
            }
        }
    }
    // Every nature below a category has its parent in one of the files.
    for (const std::string& code : natures)
        if (!Parent(code).empty())
            EXPECT_TRUE(natures.count(Parent(code))) << code;
}

class NationalExpenseNaturesGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        FFolder = fs::temp_directory_path() /
                  ("natures_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(FFolder);
    }
    void TearDown() override { fs::remove_all(FFolder); }

    // Runs the generator over AInputs into the folder; answers its exit status.
    int Generate(const std::vector<fs::path>& AInputs) {
        std::string command = "python3 '" + Source("tools/gen-national-expense-natures.py").string() + "'";
        for (const fs::path& input : AInputs)
            command += " '" + input.string() + "'";
        command += " '" + Output().string() + "' 2>/dev/null";
        return std::system(command.c_str());
    }

    fs::path Output() const { return FFolder / "rows.sql"; }

    fs::path Write(const std::string& AName, const std::string& AText) const {
        const fs::path file = FFolder / AName;
        std::ofstream(file) << AText;
        return file;
    }

    fs::path FFolder;
};

TEST_F(NationalExpenseNaturesGeneratorTest, EachLevelGoesIntoItsTableOnceInMergesTheEngineTakes) {
    ASSERT_EQ(Generate({Source("data/national/expense_natures.csv"),
                        Source("data/national/expense_natures_kept.csv")}),
              0);
    std::ifstream in(Output());
    std::map<std::string, int> rows;
    std::map<std::string, std::string> titles;  // "table key" -> title
    std::string table;
    int inMerge = 0;
    const std::regex merge(R"(^MERGE INTO (\w+) P$)");
    const std::regex row(R"(^    SELECT (.*) FROM RDB\$DATABASE$)");
    const std::regex value(R"('((?:[^']|'')*)')");
    for (std::string line; std::getline(in, line);) {
        std::smatch found;
        if (std::regex_match(line, found, merge)) {
            table = found[1];
            inMerge = 0;
        } else if (std::regex_match(line, found, row)) {
            ++rows[table];
            EXPECT_LE(++inMerge, 200) << table;
            const std::string fields = found[1];
            std::vector<std::string> values;
            for (std::sregex_iterator it(fields.begin(), fields.end(), value), end; it != end; ++it)
                values.push_back((*it)[1]);
            std::string key;
            for (size_t i = 0; i + 1 < values.size(); ++i)
                key += values[i] + ".";
            EXPECT_TRUE(titles.emplace(table + " " + key, values.back()).second)
                << table << " " << key;
        }
    }
    // 739 natures down to the element (1,222 less 490 sub-elements, and the 7 kept), 490
    // sub-elements, 85 elements (83 of the list, 05 and 70 kept), 340 pairs.
    EXPECT_EQ(rows["TI_DESPESA_PADRAO"], 739);
    EXPECT_EQ(rows["TI_DESPESA_SUBELEMENTO_PADRAO"], 490);
    EXPECT_EQ(rows["TI_ELEMENTO_PADRAO"], 85);
    EXPECT_EQ(rows["TI_SUBELEMENTO_PADRAO"], 340);
    // One title each: the one under modality 90 where the list has it there (13 is "CONTRIBUIÇÕES
    // PATRONAIS" under 91; 39.54 is the dental services under most modalities, not under 90),
    // else the one most of its rows carry, else the first; the kept list's own elements.
    struct TTitle {
        const char* Key;
        const char* Title;
    };
    const TTitle expected[] = {
        {"TI_ELEMENTO_PADRAO 13.", "OBRIGAÇÕES PATRONAIS"},
        {"TI_ELEMENTO_PADRAO 65.", "CONSTITUIÇÃO OU AUMENTO DE CAPITAL DE EMPRESAS"},
        {"TI_ELEMENTO_PADRAO 70.", "Rateio pela Participação em Consórcio Público"},
        {"TI_SUBELEMENTO_PADRAO 13.11.", "FGTS - PDV"},
        {"TI_SUBELEMENTO_PADRAO 39.54.", "SERVICOS DE CRECHES E ASSIST. PRE-ESCOLAR"},
        {"TI_SUBELEMENTO_PADRAO 30.09.", "MEDICAMENTOS PARA USO EM UNIDADE DE SAÚDE"},
        {"TI_DESPESA_PADRAO 9.9.99.99.", "Reserva de Contingência"},
        {"TI_DESPESA_SUBELEMENTO_PADRAO 4.4.90.52.42.", "MOBILIÁRIO EM GERAL"}};
    for (const TTitle& t : expected)
        EXPECT_EQ(titles[t.Key], t.Title) << t.Key;
}

TEST_F(NationalExpenseNaturesGeneratorTest, AListOutOfShapeFailsTheGenerator) {
    const std::string header = "# a comment\ncodigo;descricao;nivel\n";
    const std::string tree = "30000000;DESPESAS CORRENTES;\n33000000;OUTRAS DESPESAS CORRENTES;\n"
                             "33900000;APLICAÇÕES DIRETAS;\n";
    struct TCase {
        const char* Name;
        std::string Text;
        bool Fails;
    };
    const TCase cases[] = {
        {"whole", header + tree + "33903000;MATERIAL DE CONSUMO;Último 4º Nível - Elemento\n", false},
        {"repeated", header + tree + "33903000;A;\n33903000;B;\n", true},
        {"orphan", header + tree + "33913000;MATERIAL DE CONSUMO;\n", true},
        {"level", header + tree + "33903000;MATERIAL DE CONSUMO;Último 5º Nível - Subelemento\n",
         true},
        {"code", header + tree + "3390300;MATERIAL DE CONSUMO;\n", true},
        {"untitled", header + tree + "33903000;;\n", true},
        {"long", header + tree + "33903000;" + std::string(251, 'A') + ";\n", true},
        {"header", "codigo;nome;nivel\n" + tree, true}};
    for (const TCase& c : cases) {
        const int status = Generate({Write(std::string(c.Name) + ".csv", c.Text)});
        EXPECT_EQ(status != 0, c.Fails) << c.Name;
    }
}

}  // namespace national_register_lists_tests
