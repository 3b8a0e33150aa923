// The rules the restos a pagar reports share: the month's last day, the years of origin by tag,
// the FUNDEB and education sources by exercise and state, and the source masks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/engine/ReportValue.hpp"
#include "reports/execution/RestosRules.hpp"

namespace restos_rules_tests {

using namespace TRestosRules;

TEST(RestosRules, LastDayOfTheCompetenciaMonth) {
    struct TCase {
        int Mes;
        int Ano;
        const char* Dia;
    };
    for (const TCase& c : std::vector<TCase>{{12, 2024, "31/12/2024"}, {2, 2024, "29/02/2024"},
                                             {2, 2023, "28/02/2023"}, {1, 2024, "31/01/2024"},
                                             {4, 2024, "30/04/2024"}})
        EXPECT_EQ(UltimoDia(c.Mes, c.Ano), c.Dia) << c.Mes << "/" << c.Ano;
    for (const int mes : {0, 13, -1}) {
        try {
            UltimoDia(mes, 2024);
            ADD_FAILURE() << mes;
        } catch (const TReportError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Data inválida '", 0), 0u) << e.what();
        }
    }
}

TEST(RestosRules, YearsOfOriginByTag) {
    for (const int tag : {165, 166, 167, 171, 172}) {
        EXPECT_TRUE(Inscritos(tag)) << tag;
        EXPECT_EQ(Anos(tag, 2024).Ano1, 2024) << tag;
    }
    for (const int tag : {84, 140, 168, 169, 170, 173, 174, 240}) {
        EXPECT_FALSE(Inscritos(tag)) << tag;
        EXPECT_EQ(Anos(tag, 2024).Ano1, 1900) << tag;
        EXPECT_EQ(Anos(tag, 2024).Ano2, 2024) << tag;
    }
}

// The sources as bound values, in order, and the detailing part of the text.
std::string Fontes(const TExecFrame::TStatement& s) {
    std::string out;
    for (const TFieldValue& v : s.Values()) out += (out.empty() ? "" : ",") + v.AsString();
    return out;
}

TEST(RestosRules, FundebAndEducationSourcesByExerciseAndState) {
    struct TCase {
        int Exercicio;
        const char* Versao;
        const char* Trinta;    // the 30% share's sources (and detailing bound last)
        const char* Setenta;
        const char* Educacao;  // the sources the education lists leave out
        bool Desdobramento;
    };
    const std::vector<TCase> cases = {
        {2022, "MS", "119,219", "118,218", "118,218,119,219", false},
        {2022, "MT", "104", "103", "103,104", false},
        {2022, "", "104", "103", "103,104", false},
        {2023, "MS", "540,541,542,1070000", "540,541,542,1070000", "540,541,542", true},
        {2024, "", "540,541,542,1070000", "540,541,542,1070000", "540,541,542", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Exercicio) + " " + c.Versao);
        const auto trinta = CondicaoFundeb(TParcela::Trinta, "DESDOBRAMENTO_FONTE", c.Exercicio, c.Versao);
        const auto setenta = CondicaoFundeb(TParcela::Setenta, "DESDOBRAMENTO", c.Exercicio, c.Versao);
        EXPECT_EQ(Fontes(trinta), c.Trinta);
        EXPECT_EQ(Fontes(setenta), c.Setenta);
        EXPECT_EQ(Fontes(ExclusaoEducacao(c.Exercicio, c.Versao)), c.Educacao);
        EXPECT_EQ(trinta.Text().find("CAST(DESDOBRAMENTO_FONTE AS INTEGER) <> ") != std::string::npos,
                  c.Desdobramento) << trinta.Text();
        EXPECT_EQ(setenta.Text().find("CAST(DESDOBRAMENTO AS INTEGER) = ") != std::string::npos,
                  c.Desdobramento) << setenta.Text();
        EXPECT_NE(ExclusaoEducacao(c.Exercicio, c.Versao).Text().find("FONTE_RECURSOS IS NULL OR"),
                  std::string::npos);
    }
}

TEST(RestosRules, SourceAndDetailingMasks) {
    struct TCase {
        const char* Mascara;
        int Exercicio;
        bool Desdobramento;
        int Inicio;  // 0: no condition
        const char* Digitos;
    };
    const std::vector<TCase> cases = {
        {"X540", 2023, false, 2, "540"}, {"1540", 2023, false, 1, "1540"},
        {"", 2023, false, 0, ""},        {"540", 2022, false, 2, "540"},
        {"XX40", 2024, false, 3, "40"},  {"1070000", 2023, true, 6, "1070000"},
        {"X070000", 2023, true, 7, "070000"}, {"100", 2022, true, 5, "100"},
        {"", 2022, true, 0, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Mascara) + " " + std::to_string(c.Exercicio));
        const auto m = c.Desdobramento ? MascaraDesdobramento(c.Mascara, c.Exercicio)
                                       : MascaraFonte(c.Mascara, c.Exercicio);
        ASSERT_EQ(m.has_value(), c.Inicio != 0);
        if (m) {
            EXPECT_EQ(m->Inicio, c.Inicio);
            EXPECT_EQ(m->Digitos, c.Digitos);
        }
    }
}

}  // namespace restos_rules_tests
