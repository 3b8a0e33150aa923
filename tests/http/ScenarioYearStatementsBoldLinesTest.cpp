// The PCASP statements print their lines marked NEGRITO (titles and totals) in bold, the others
// in the regular face, over the year of ScenarioYear.hpp after book generation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearStatementsBoldLinesTest : public TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        GenerateBooks({99, 0, 1}, false);
    }
    // The texts of the print set in a bold face (pdftohtml's XML: each text with its font).
    static std::set<std::string> BoldTexts(const std::string& APdf) {
        const std::filesystem::path pdf = std::filesystem::temp_directory_path() /
                                          ("torvane-bold-" + std::to_string(getpid()) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << APdf;
        std::string xml;
        if (FILE* pipe =
                popen(("pdftohtml -xml -i -stdout -q '" + pdf.string() + "'").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) xml.append(buffer, n);
            pclose(pipe);
        }
        std::filesystem::remove(pdf);
        std::set<std::string> boldFonts, texts;
        static const std::regex font(R"re(<fontspec id="(\d+)"[^>]*family="([^"]*)")re");
        for (std::sregex_iterator it(xml.begin(), xml.end(), font), end; it != end; ++it)
            if ((*it)[2].str().find("Bold") != std::string::npos)
                boldFonts.insert((*it)[1].str());
        static const std::regex text(R"re(<text [^>]*font="(\d+)"[^>]*>(?:<b>)?([^<]*))re");
        for (std::sregex_iterator it(xml.begin(), xml.end(), text), end; it != end; ++it)
            if (boldFonts.count((*it)[1].str()) ||
                xml.substr(it->position(), it->length()).find("<b>") != std::string::npos)
                texts.insert((*it)[2].str());
        return texts;
    }
    static bool Bold(const std::set<std::string>& ATexts, const std::string& ALine) {
        for (const std::string& text : ATexts)
            if (text.find(ALine) != std::string::npos)
                return true;
        return false;
    }
};

// Each statement's title and total lines in bold, its detail lines regular; the balance sheet
// and the Balanço Financeiro on both their sides.
TEST_F(ScenarioYearStatementsBoldLinesTest, MarkedLinesPrintInBold) {
    const struct {
        int Tag;
        std::vector<std::string> Bold, Regular;
    } cases[] = {
        {70,
         {"VARIAÇÕES PATRIMONIAIS AUMENTATIVAS", "RESULTADO PATRIMONIAL DO PERÍODO"},
         {"Uso de Material de Consumo"}},
        {67,
         {"Ativo Circulante", "TOTAL DO PASSIVO E PATRIMÔNIO LÍQUIDO"},
         {"Caixa e Equivalentes de Caixa", "Fornecedores e Contas a Pagar a Curto Prazo"}},
        {66, {"Receita Orçamentária (I)", "Despesa Orçamentária (VI)"}, {}},
        {63, {"SUBTOTAL DAS RECEITAS (III) = (I + II)", "SUPERÁVIT (XIII)"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tag);
        const TResult printed = PrintOf(c.Tag, {{"mes2", 12}, {"descricaobalanco", true}});
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const std::set<std::string> bold = BoldTexts(printed.Pdf);
        for (const std::string& line : c.Bold) {
            EXPECT_NE(printed.Text.find(line), std::string::npos) << line;
            EXPECT_TRUE(Bold(bold, line)) << line;
        }
        for (const std::string& line : c.Regular) {
            EXPECT_NE(printed.Text.find(line), std::string::npos) << line;
            EXPECT_FALSE(Bold(bold, line)) << line;
        }
    }
}

}  // namespace scenario_year
