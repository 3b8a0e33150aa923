#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "reports/engine/filterReportClass.hpp"

namespace filter_report_tests {

// Other code reads these members by name; their types are part of what it relies on.
static_assert(std::is_same_v<decltype(TFilterReport::agencia1), std::string>);
static_assert(std::is_same_v<decltype(TFilterReport::bloqueio_com_saldo), std::string>);
static_assert(std::is_same_v<decltype(TFilterReport::StrIntervaloFiltro), std::string>);
static_assert(std::is_same_v<decltype(TFilterReport::rec_nlanc2), int>);
static_assert(std::is_same_v<decltype(TFilterReport::entidade_selecionada), int>);
static_assert(std::is_same_v<decltype(TFilterReport::exibe_dadosfinanceiro), bool>);
static_assert(std::is_same_v<decltype(TFilterReport::validar_relatorio), bool>);
static_assert(std::is_same_v<decltype(TFilterReport::CONSOME_MARGEM), std::string>);

// One member after binding a body: its member name and the value it must hold (integers as
// 64-bit numbers, as the field values carry them).
struct TBindCase {
    const char* Body;
    const char* Member;
    TFieldValue Expected;
};

std::string Describe(const TBindCase& ACase) {
    return std::string(ACase.Body) + " -> " + ACase.Member;
}

const TBindCase kBindCases[] = {
    // The defaults, where they break the pattern of the ranges.
    {"{}", "rec_nlanc2", 9999999},
    {"{}", "nlanc2", 999999999},
    {"{}", "tpcons1", 1},
    {"{}", "tpcons2", 99},
    {"{}", "entidade_selecionada", -1},
    {"{}", "tipolancamento", -1},
    {"{}", "emp_ano", 1950},
    {"{}", "emp_ano2", 2500},
    {"{}", "listLoteEmpenhos", "-1"},
    {"{}", "nat2", "z"},
    {"{}", "mes1", 1},
    {"{}", "mes2", 12},
    {"{}", "dia2", 28},
    {"{}", "decreto1", 1},
    {"{}", "op_numero", 1},
    {"{}", "exibe_dadosfinanceiro", true},
    {"{}", "ordemempenhopagamento", true},
    {"{}", "validar_relatorio", false},
    {"{}", "data_inicial", "01/01/1900"},
    {"{}", "data_final", "31/12/2500"},
    {"{}", "valor", "0.00"},
    {"{}", "Classificacao1", "00000000000"},
    {"{}", "statusdespesa", "*"},
    {"{}", "strentidadesselecionadas", ""},
    // Keys that differ from their members.
    {R"({"recnlanc2": 5})", "rec_nlanc2", 5},
    {R"({"bloqueioComSaldo": "S"})", "bloqueio_com_saldo", "S"},
    {R"({"strIntervaloFiltro": "1-3"})", "StrIntervaloFiltro", "1-3"},
    {R"({"consomeMargem": "F"})", "CONSOME_MARGEM", "F"},
    {R"({"exibeDadosfinanceiro": false})", "exibe_dadosfinanceiro", false},
    // One key, two members.
    {R"({"nLanc": 7})", "n_lanc", 7},
    {R"({"nLanc": 7})", "nlanc", 7},
    // The null rules; the other members keep their defaults.
    {R"({"mes1": null})", "mes1", -987654321},
    {R"({"mes1": null})", "mes2", 12},
    {R"({"dataInicial": "__/__/____"})", "data_inicial", ""},
    {R"({"dataFinal": "  /  /    "})", "data_final", ""},
    {R"({"agencia1": "-987654321"})", "agencia1", ""},
    // Conversions of the binder.
    {R"({"mes1": "3"})", "mes1", 3},
    {R"({"agencia1": 12})", "agencia1", "12"},
    {R"({"MES2": 6})", "mes2", 6},
    // Two keys that differ only in letter case each feed their own member.
    {R"({"invsAno": 2024})", "invs_ano", 2024},
    {R"({"invsAno": 2024})", "invsano", 0},
    {R"({"invsano": 3})", "invsano", 3},
    {R"({"invsano": 3})", "invs_ano", 0},
};

TEST(FilterReport, BindsEachKeyIntoItsMembers) {
    for (const TBindCase& c : kBindCases) {
        SCOPED_TRACE(Describe(c));
        const auto filter = JsonStringToModel<TFilterReport>(c.Body);
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->GetFieldValue(c.Member), c.Expected);
    }
}

TEST(FilterReport, AnEmptyBodyEqualsTheDefaults) {
    const auto bound = JsonStringToModel<TFilterReport>("{}");
    ASSERT_NE(bound, nullptr);
    const TFilterReport fresh;
    const auto& fields = TFilterReport::ModelTable().Fields;
    ASSERT_EQ(fields.size(), 297u);
    ASSERT_EQ(TFilterReport::Defaults().size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(fields[i].Column);
        EXPECT_EQ(fields[i].Get(*bound), TFilterReport::Defaults()[i]);
        EXPECT_EQ(fields[i].Get(fresh), TFilterReport::Defaults()[i]);
    }
    // The members themselves, as other code reads them.
    EXPECT_EQ(fresh.rec_nlanc2, 9999999);
    EXPECT_EQ(fresh.entidade_selecionada, -1);
    EXPECT_EQ(fresh.nat2, "z");
    EXPECT_TRUE(fresh.exibe_dadosfinanceiro);
    EXPECT_EQ(fresh.bloqueio_com_saldo, "N");
}

TEST(FilterReport, TheFieldTableKeepsTheKeysInTheirOrder) {
    const TModelTable& table = TFilterReport::ModelTable();
    EXPECT_EQ(table.ClassName, "TFilterReport");
    EXPECT_FALSE(table.TableName.has_value());
    EXPECT_EQ(table.Fields.front().Column, "agencia1");
    EXPECT_EQ(table.Fields.back().Column, "idRelPubicacao");
    const struct {
        const char* Member;
        const char* Key;
    } keys[] = {{"bloqueio_com_saldo", "bloqueioComSaldo"},
                {"_strarquivos", "_strarquivos"},
                {"ListaCheques", "listaCheques"},
                {"FiltroBF_ModeloReduzido", "filtroBfModeloReduzidoo"},
                {"n_lanc", "nLanc"},
                {"nlanc", "nLanc"}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.Member);
        const TModelField* field = table.FindByColumn(k.Member);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Column, k.Member);
        EXPECT_EQ(field->JsonName, k.Key);
    }
    // The pairs of a range come in the table's order: the lower bound of mes after the upper.
    const auto position = [&](const char* AMember) {
        return table.FindByColumn(AMember) - table.Fields.data();
    };
    EXPECT_LT(position("mes2"), position("mes1"));
    EXPECT_LT(position("agencia1"), position("agencia2"));
}

TEST(FilterReport, ABodyThatIsNoObjectBindsToNothing) {
    for (const char* body : {"", "not json", "[]", "[{\"mes1\": 3}]", "5", "\"{}\"", "null"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(JsonStringToModel<TFilterReport>(body), nullptr);
    }
    EXPECT_EQ(JsonToModel<TFilterReport>(TJson::array()), nullptr);
}

TEST(FilterReport, AValueOfTheWrongKindFailsNamingItsKey) {
    const struct {
        const char* Body;
        const char* Key;
    } cases[] = {{R"({"mes1": "março"})", "mes1"},
                 {R"({"mes1": true})", "mes1"},
                 {R"({"recnlanc2": 1.5})", "recnlanc2"},
                 {R"({"exibeDadosfinanceiro": "talvez"})", "exibeDadosfinanceiro"},
                 {R"({"agencia1": {"a": 1}})", "agencia1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body);
        try {
            JsonStringToModel<TFilterReport>(c.Body);
            ADD_FAILURE() << "no failure";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.Key), std::string::npos) << e.what();
        }
    }
}

}  // namespace filter_report_tests
