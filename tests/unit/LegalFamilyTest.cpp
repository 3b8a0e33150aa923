// The frame of the legal report families without a print: the header checks in each member's
// order and wording, the month default, the entity rule and the list rebuilt from its codes,
// the statement text, the annex period of a month pair, the last day of a period month, the
// padding of range codes, and the family table against the tag table.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "reports/ReportTags.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/legal/BudgetLawReports.hpp"
#include "reports/legal/LegalFamily.hpp"
#include "server/core/RequestContent.hpp"

namespace legal_family_tests {

using namespace legal_family;

std::string Failure(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST(LegalFamilyTest, EntityListIsRebuiltFromItsIntegerCodes) {
    struct TCase {
        std::string List;
        std::string Codes;  // empty: refused
    };
    for (const TCase& c : std::vector<TCase>{{"1", "1"},
                                             {" 1, 2 ", "1,2"},
                                             {"3,7", "3,7"},
                                             {"007", "7"},
                                             {"1;2", ""},
                                             {"1,,2", ""},
                                             {"1,x", ""},
                                             {"", ""},
                                             {"1 2", ""}}) {
        SCOPED_TRACE(c.List);
        if (c.Codes.empty())
            EXPECT_EQ(Failure([&] { TLegalDataAccess::Codigos(c.List); }),
                      "Lista de entidades inválida: " + c.List);
        else
            EXPECT_EQ(TLegalDataAccess::Codigos(c.List), c.Codes);
    }
}

// The headers of the stored request, in each member's order and wording; then the month
// default and the entity rule written back into the filter.
TEST(LegalFamilyTest, HeadersMonthAndEntityRule) {
    const auto params = [](std::initializer_list<std::pair<const char*, const char*>> AHeaders,
                           const TFilterReport& AFilter) {
        TReportParams p;
        p.request = std::make_shared<TRequestContent>();
        for (const auto& [name, value] : AHeaders) p.request->header[name] = value;
        p.filter = std::make_shared<TFilterReport>(AFilter);
        return p;
    };
    struct TCase {
        THeaders Headers;
        std::vector<std::pair<const char*, const char*>> Present;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {kInformada, {{"entidade", "1"}, {"competencia", "5"}}, "exercicio não informado."},
        {kInformado, {{"exercicio", "2024"}, {"entidade", "1"}}, "competencia não informado."},
        {kInformada, {{"exercicio", "2024"}, {"entidade", "1"}}, "competencia não informada."},
        // Both missing: the order tells which is reported.
        {kInformado, {{"exercicio", "2024"}}, "competencia não informado."},
        {kInformada, {{"exercicio", "2024"}}, "entidade não informada."},
        {kCompetenciaPrimeiro, {{"exercicio", "2024"}}, "competencia não informada."},
        {kEntidadeInformado, {{"exercicio", "2024"}, {"entidade", "1"}}, "competencia não informado."},
        {kSemCompetenciaInformado, {{"exercicio", "2024"}}, "entidade não informado."},
        {kInformada, {{"exercicio", "20x4"}, {"entidade", "1"}, {"competencia", "5"}},
         "exercicio não informado."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        TReportParams p = params({}, TFilterReport());
        for (const auto& [name, value] : c.Present) p.request->header[name] = value;
        EXPECT_EQ(Failure([&] { TLegalDataAccess::Apply(p, c.Headers); }), c.Message);
    }
    // Exercise and entity only: no competência needed while mes2 is set.
    TReportParams only = params({{"exercicio", "2024"}, {"entidade", "3"}}, TFilterReport());
    EXPECT_EQ(TLegalDataAccess::Apply(only, kSemCompetencia).Codigos, "3");

    struct TRule {
        int Mes2;
        int Consolidado;
        std::string Lista;
        int Mes2Depois;
        std::string ListaDepois;
    };
    for (const TRule& r : std::vector<TRule>{{0, 0, "1,2", 5, "3"},
                                             {-1, 1, " ", 5, "3"},
                                             {12, 1, " 1, 2 ", 12, "1,2"},
                                             {7, 2, "4", 7, "4"}}) {
        SCOPED_TRACE(r.Lista);
        TFilterReport f;
        f.mes2 = r.Mes2;
        f.consolidado = r.Consolidado;
        f.strentidadesselecionadas = r.Lista;
        TReportParams p =
            params({{"exercicio", "2024"}, {"entidade", "3"}, {"competencia", "5"}}, f);
        const auto values = TLegalDataAccess::Apply(p, kInformada);
        EXPECT_EQ(values.Exercicio, 2024);
        EXPECT_EQ(values.Entidade, 3);
        EXPECT_EQ(p.filter->mes2, r.Mes2Depois);
        EXPECT_EQ(p.filter->strentidadesselecionadas, r.ListaDepois);
        EXPECT_EQ(values.Codigos, r.ListaDepois);
    }
}

TEST(LegalFamilyTest, StatementText) {
    TDataSetRow row{"CDS", "CON_BAL_ANEXO_17", {Mes2(), Entidade(), Lista()}};
    EXPECT_EQ(Statement(row, false), "SELECT * FROM CON_BAL_ANEXO_17(:P0, :P1, :P2)");
    row.Columns = "TIPO, SUM(VALOR) AS VALOR";
    row.Where = "TIPO = 'A'";
    row.GroupBy = "TIPO";
    row.OrderBy = "TIPO";
    EXPECT_EQ(Statement(row, false),
              "SELECT TIPO, SUM(VALOR) AS VALOR FROM CON_BAL_ANEXO_17(:P0, :P1, :P2)"
              " WHERE TIPO = 'A' GROUP BY TIPO ORDER BY TIPO");
    // An empty key of the master row gives no rows.
    EXPECT_EQ(Statement(row, true),
              "SELECT TIPO, SUM(VALOR) AS VALOR FROM CON_BAL_ANEXO_17(:P0, :P1, :P2)"
              " WHERE (TIPO = 'A') AND 1 = 0 GROUP BY TIPO ORDER BY TIPO");
    TDataSetRow view{"CDS_SelExercicio", "CON_EXERCICIO_S"};
    view.Where = "EXE_ANO = :W0";
    EXPECT_EQ(Statement(view, false), "SELECT * FROM CON_EXERCICIO_S WHERE EXE_ANO = :W0");
}

TEST(LegalFamilyTest, AnnexPeriodOfAMonthPair) {
    struct TCase {
        int Mes1, Mes2, Periodo;
    };
    for (const TCase& c : std::vector<TCase>{{1, 2, 1},   {3, 4, 2},   {5, 6, 3},  {7, 8, 4},
                                             {9, 10, 5},  {11, 12, 6}, {1, 4, 7},  {5, 8, 8},
                                             {9, 12, 9},  {1, 6, 10},  {7, 12, 11},
                                             // no row: the sent value stays
                                             {1, 12, 42}, {2, 3, 42},  {6, 5, 42}}) {
        SCOPED_TRACE(std::to_string(c.Mes1) + "-" + std::to_string(c.Mes2));
        EXPECT_EQ(PeriodoAnexo(c.Mes1, c.Mes2, 42), c.Periodo);
    }
}

TEST(LegalFamilyTest, LastDayOfThePeriodMonthAndNames) {
    struct TCase {
        int Ano, Mes;
        std::string Dia;
    };
    for (const TCase& c : std::vector<TCase>{{2024, 2, "29/02/2024"}, {2023, 2, "28/02/2023"},
                                             {2000, 2, "29/02/2000"}, {1900, 2, "28/02/1900"},
                                             {2024, 12, "31/12/2024"}, {2024, 4, "30/04/2024"},
                                             {2024, 1, "31/01/2024"}})
        EXPECT_EQ(UltimoDia(c.Ano, c.Mes), c.Dia);
    for (int mes : {0, 13, -1})
        EXPECT_EQ(Failure([&] { UltimoDia(2024, mes); }),
                  "Mês inválido: " + std::to_string(mes) + ".");
    EXPECT_EQ(Mes(3), "Março");
    EXPECT_EQ(Mes(12), "Dezembro");
    EXPECT_EQ(Mes(0), "");
    EXPECT_EQ(Mes(13), "");
    // Range codes are left-padded with "0", never shortened.
    EXPECT_EQ(Pad("2", 2), "02");
    EXPECT_EQ(Pad("7", 4), "0007");
    EXPECT_EQ(Pad("12345", 3), "12345");
    EXPECT_EQ(Pad("500", 0), "500");
}

// The funcional mask's source and breakdown: after the last "X", or the whole from the first
// position, which moved with the four-digit sources of 2023.
TEST(LegalFamilyTest, SourceMaskPositions) {
    struct TCase {
        std::string Mascara;
        bool Desdobramento;
        int Exercicio;
        int Posicao;
        std::string Valor;
    };
    for (const TCase& c : std::vector<TCase>{{"XX10", false, 2024, 3, "10"},
                                             {"X5X0", false, 2024, 4, "50"},
                                             {"1510", false, 2024, 1, "1510"},
                                             {"1510", false, 2023, 1, "1510"},
                                             {"510", false, 2022, 2, "510"},
                                             {"XX", false, 2024, 0, ""},
                                             {"", false, 2024, 0, ""},
                                             {"XXX1", true, 2024, 9, "1"},
                                             {"0001", true, 2023, 6, "0001"},
                                             {"0001", true, 2022, 5, "0001"}}) {
        SCOPED_TRACE(c.Mascara + " " + std::to_string(c.Exercicio));
        const TParteFonte parte = ParteDaFonte(c.Mascara, c.Desdobramento, c.Exercicio);
        EXPECT_EQ(parte.Valor, c.Valor);
        if (!c.Valor.empty())
            EXPECT_EQ(parte.Posicao, c.Posicao);
    }
}

// Every member's tags find the member's own registration (up to 2014 for the statements the
// chart of accounts changed), and no tag is a member twice.
TEST(LegalFamilyTest, EveryMemberIsTheOperationOfItsTags) {
    TBudgetLawReports::RegisterReportOperations();
    std::set<int> tags;
    for (const TMember& member : TBudgetLawReports::Members()) {
        const int first = member.Tags.All().front();
        ASSERT_TRUE(member.Template) << first;
        ASSERT_FALSE(member.DataSets.empty()) << first;
        for (int tag : member.Tags.All()) {
            EXPECT_TRUE(tags.insert(tag).second) << tag;
            const TReportRegistration* print = TReportOperations::Find(tag, "2014");
            ASSERT_NE(print, nullptr) << tag;
            EXPECT_EQ(print->Tags.Spans(), member.Tags.Spans()) << tag;
        }
    }
    EXPECT_EQ(tags.size(), 35u);  // every tag of the family
}

}  // namespace legal_family_tests
