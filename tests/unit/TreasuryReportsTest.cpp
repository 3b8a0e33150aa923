// The choices the treasury report pairs make from their filter and the installation's state,
// as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/budget_treasury/dao/CaixaDAO.hpp"
#include "reports/budget_treasury/dao/DemonstrativoQuebraDiariaDAO.hpp"
#include "reports/budget_treasury/dao/RelBdtDAO.hpp"
#include "reports/budget_treasury/dao/RelBoletimDiarioPagtoDAO.hpp"
#include "reports/budget_treasury/dao/RelFluxoPrevisaoCaixaDAO.hpp"
#include "reports/budget_treasury/dao/RelSaldosBancariosDAO.hpp"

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
    for (const auto& [versao, nome] :
         std::vector<std::pair<const char*, const char*>>{{"MS", "Conferencia_Caixa.fr3"},
                                                          {"MT", "Conferencia_Caixa_MT.fr3"},
                                                          {"", "Conferencia_Caixa_MT.fr3"}})
        EXPECT_EQ(TConferenciaCaixaDAO::Template(versao), nome) << versao;
}

TEST(TreasuryReportChoices, BankBalancesTemplateAndOrder) {
    struct TCase {
        const char* Quebrar;
        const char* Separar;
        const char* Template;
        const char* Ordem;
    };
    for (const TCase& c :
         std::vector<TCase>{{"N", "0", "SaldosBancarios.fr3", "COC_CODIGO"},
                            {"S", "0", "SaldosBancarios.fr3", "COC_TIPO_DESCRICAO, COC_CODIGO"},
                            {"s", "N", "SaldosBancarios.fr3", "COC_CODIGO"},
                            {"N", "S", "SaldosBancarios_Fonte.fr3",
                             "COC_CODIGO, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE"},
                            {"S", "S", "SaldosBancarios_Fonte.fr3",
                             "COC_TIPO_DESCRICAO, COC_CODIGO, FONTE_IDUSO, FONTE_RECURSOS, "
                             "DESDOBRAMENTO_FONTE"}}) {
        EXPECT_EQ(TRelSaldosBancariosDAO::Template(c.Separar), c.Template) << c.Separar;
        EXPECT_EQ(TRelSaldosBancariosDAO::Ordem(c.Quebrar, c.Separar), c.Ordem)
            << c.Quebrar << c.Separar;
    }
}

TEST(TreasuryReportChoices, DailyBankStatementSourceAndMonth) {
    struct TCase {
        const char* Separar;
        const char* Agrupa;
        const char* Procedimento;
        const char* Template;
    };
    for (const TCase& c : std::vector<TCase>{
             {"0", "N", "MOV_BANCARIO", "demonstrativo_quebra_diaria.fr3"},
             {"0", "S", "MOV_BANCARIO_AGRUPADO", "demonstrativo_quebra_diaria.fr3"},
             {"S", "S", "MOV_BANCARIO_FONTE", "demonstrativo_quebra_diaria_fonte.fr3"},
             {"S", "N", "MOV_BANCARIO_FONTE", "demonstrativo_quebra_diaria_fonte.fr3"},
             {"s", "s", "MOV_BANCARIO", "demonstrativo_quebra_diaria.fr3"}}) {
        EXPECT_EQ(TDemonstrativoQuebraDiariaDAO::Procedimento(c.Separar, c.Agrupa), c.Procedimento)
            << c.Separar << c.Agrupa;
        EXPECT_EQ(TDemonstrativoQuebraDiariaDAO::Template(c.Separar), c.Template) << c.Separar;
    }
    for (const auto& [mes, nome] : std::vector<std::pair<int, const char*>>{
             {1, "Janeiro"}, {3, "Março"}, {12, "Dezembro"}, {0, ""}, {13, ""}, {-1, ""}})
        EXPECT_EQ(TDemonstrativoQuebraDiariaDAO::NomeMes(mes), nome) << mes;
}

TEST(TreasuryReportChoices, ForecastRevenueMonth) {
    struct TCase {
        int Mes, Exercicio, MesReceita, AnoReceita;
    };
    for (const TCase& c : std::vector<TCase>{
             {1, 2024, 12, 2023}, {2, 2024, 1, 2024}, {12, 2024, 11, 2024}, {1, 0, 12, -1}})
        EXPECT_EQ(TRelFluxoPrevisaoCaixaDAO::MesAnterior(c.Mes, c.Exercicio),
                  std::make_pair(c.MesReceita, c.AnoReceita))
            << c.Mes << "/" << c.Exercicio;
}

TEST(TreasuryReportChoices, PaymentBulletinKindOrderAndTemplate) {
    for (const auto& [tipoOp, tipoPag] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 0}, {-1, 0}})
        EXPECT_EQ(TRelBoletimDiarioPagtoDAO::TipoPag(tipoOp), tipoPag) << tipoOp;
    struct TOrdem {
        bool Dinamico;
        int Ordem;
        const char* Texto;
    };
    for (const TOrdem& c : std::vector<TOrdem>{{false, 0, "TIPO_PAG, DESCR_TIPO, DATA"},
                                               {false, 1, "TIPO_PAG, DESCR_TIPO, CREDOR, DATA"},
                                               {true, 0, "DATA, TIPO_PAG, DESCR_TIPO"},
                                               {true, 1, "DATA, TIPO_PAG, DESCR_TIPO, CREDOR"},
                                               {true, 2, "DATA, TIPO_PAG, DESCR_TIPO"}})
        EXPECT_EQ(TRelBoletimDiarioPagtoDAO::Ordem(c.Dinamico, c.Ordem), c.Texto)
            << c.Dinamico << " " << c.Ordem;
    struct TTemplate {
        int Tag;
        bool Historico;
        const char* Nome;
    };
    for (const TTemplate& c : std::vector<TTemplate>{{48, true, "BDPNew.fr3"},
                                                     {48, false, "BDPNewHist.fr3"},
                                                     {95, true, "RelRestosaPagar_Pagos.fr3"},
                                                     {95, false, "RelRestosaPagar_Pagos.fr3"}})
        EXPECT_EQ(TRelBoletimDiarioPagtoDAO::Template(c.Tag, c.Historico), c.Nome)
            << c.Tag << " " << c.Historico;
}

}  // namespace
