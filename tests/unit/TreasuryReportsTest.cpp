// The choices the treasury report pairs make from their filter and the installation's state,
// as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/budget_treasury/dao/CaixaDAO.hpp"
#include "reports/budget_treasury/dao/RelBdtDAO.hpp"

namespace {

TEST(TreasuryReportChoices, TreasuryBulletinTemplate) {
    struct TCase {
        int Unificado;
        const char* Versao;
        const char* Template;
    };
    for (const TCase& c : std::vector<TCase>{{1, "MS", "BDT.fr3"},
                                             {0, "MS", "BDT2.fr3"},
                                             {2, "MS", "BDT2.fr3"},
                                             {1, "MT", "BDTMT.fr3"},
                                             {0, "MT", "BDTMT2.fr3"},
                                             {1, "", "BDTMT.fr3"},
                                             {-1, "", "BDTMT2.fr3"}})
        EXPECT_EQ(TRelBdtDAO::Template(c.Unificado, c.Versao), c.Template)
            << c.Unificado << " " << c.Versao;
}

TEST(TreasuryReportChoices, CashConferenceTemplate) {
    for (const auto& [versao, nome] : std::vector<std::pair<const char*, const char*>>{
             {"MS", "Conferencia_Caixa.fr3"}, {"MT", "Conferencia_Caixa_MT.fr3"},
             {"", "Conferencia_Caixa_MT.fr3"}})
        EXPECT_EQ(TConferenciaCaixaDAO::Template(versao), nome) << versao;
}

}  // namespace
