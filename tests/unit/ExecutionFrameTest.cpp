// The execution reports' frame on its own: the prologue in its three forms, the entity list,
// the refusals and the statement builder's numbering of bound values.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "reports/engine/ReportValue.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"
#include "server/core/RequestContent.hpp"

namespace execution_frame_tests {

using namespace TExecFrame;

// Parameters whose request holds AHeaders (an empty value: the header is absent) and whose
// filter has consolidado, the list and mes2 given.
TReportParams Params(std::map<std::string, std::string> AHeaders, int AConsolidado = 0,
                     const std::string& ALista = "", int AMes2 = 12) {
    std::map<std::string, std::string> headers = {
        {"exercicio", "2024"}, {"competencia", "3"}, {"entidade", "1"}};
    for (const auto& [name, value] : AHeaders) headers[name] = value;
    TReportParams params;
    params.request = std::make_shared<TRequestContent>();
    for (const auto& [name, value] : headers)
        if (!value.empty())
            params.request->header[name] = value;
    params.filter = std::make_shared<TFilterReport>();
    params.filter->consolidado = AConsolidado;
    params.filter->strentidadesselecionadas = ALista;
    params.filter->mes2 = AMes2;
    return params;
}

std::string Refusal(TReportParams AParams, TForm AForm, const char* AMes = kMesNaoInformada) {
    try {
        Prologue(AParams, AForm, AMes);
    } catch (const TReportError& e) {
        return e.what();
    }
    return {};
}

TEST(ExecutionFrame, APrologueRefusesAMissingOrBadHeaderInEachForm) {
    struct TCase {
        std::map<std::string, std::string> Headers;
        TForm Form;
        const char* Mes;
        std::string Expected;
    };
    const std::vector<TCase> cases = {
        {{{"exercicio", ""}}, TForm::SemCompetencia, kMesNaoInformada, "exercicio não informado."},
        {{{"entidade", ""}}, TForm::SemCompetencia, kMesNaoInformada, "entidade não informada."},
        {{{"competencia", ""}}, TForm::SemCompetencia, kMesNaoInformada, ""},
        {{{"competencia", ""}}, TForm::ComCompetencia, kMesNaoInformada, "competencia não informada."},
        {{{"competencia", ""}}, TForm::ComCompetenciaMes2, kMesNaoInformado, "competencia não informado."},
        // Several missing: the first header read decides.
        {{{"exercicio", ""}, {"competencia", ""}, {"entidade", ""}}, TForm::ComCompetencia,
         kMesNaoInformada, "exercicio não informado."},
        {{{"exercicio", "19x0"}}, TForm::SemCompetencia, kMesNaoInformada,
         "Valor inválido para exercicio: '19x0'"},
        {{{"entidade", "1 OR 1=1"}}, TForm::SemCompetencia, kMesNaoInformada,
         "Valor inválido para entidade: '1 OR 1=1'"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(Refusal(Params(c.Headers), c.Form, c.Mes), c.Expected);
    }
}

TEST(ExecutionFrame, ThePrologueNamesTheEntitiesToReportAndTheMonth) {
    struct TCase {
        int Consolidado;
        std::string Lista;
        int Mes2;
        TForm Form;
        std::string Entidades;  // written back into the filter
        std::string EntreVirgulas;
        int Mes2Depois;
    };
    const std::vector<TCase> cases = {
        {0, "1,2", 12, TForm::SemCompetencia, "1", ",1,", 12},          // not consolidated: the entity
        {1, "   ", 12, TForm::SemCompetencia, "1", ",1,", 12},          // blank list: the entity
        {1, " 3, 1 ", 12, TForm::SemCompetencia, "3,1", ",3,1,", 12},    // the list, in its order
        {0, "", 0, TForm::ComCompetenciaMes2, "1", ",1,", 3},            // mes2 0: the competência
        {0, "", -1, TForm::ComCompetenciaMes2, "1", ",1,", 3},
        {0, "", 0, TForm::ComCompetencia, "1", ",1,", 0},                 // only the default form
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Lista + " / " + std::to_string(c.Mes2));
        TReportParams params = Params({}, c.Consolidado, c.Lista, c.Mes2);
        const TPrologue p = Prologue(params, c.Form);
        EXPECT_EQ(p.Exercicio, 2024);
        EXPECT_EQ(p.Entidade, 1);
        EXPECT_EQ(p.Lista, c.Entidades);
        EXPECT_EQ(p.EntreVirgulas(), c.EntreVirgulas);
        EXPECT_EQ(params.filter->strentidadesselecionadas, c.Entidades);
        EXPECT_EQ(params.filter->mes2, c.Mes2Depois);
    }
    for (const char* lista : {"1) OR (1=1", "1,,2", "1;2", "a", "1,99999999999"}) {
        SCOPED_TRACE(lista);
        EXPECT_EQ(Refusal(Params({}, 1, lista), TForm::SemCompetencia),
                  std::string("Lista de entidades inválida: ") + lista);
    }
}

TEST(ExecutionFrame, NumbersDatesAndColumnsAreReadStrictly) {
    EXPECT_EQ(Numero(" 0042 ", "ano1"), 42);
    for (const char* bad : {"19x0", "-1", "1.5", "", "1 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(
            {
                try {
                    Numero(bad, "ano1");
                } catch (const TReportError& e) {
                    EXPECT_EQ(std::string(e.what()), std::string("Valor inválido para ano1: '") + bad + "'");
                    throw;
                }
            },
            TReportError);
    }
    EXPECT_THROW(Data("31/02/2024"), TReportError);
    EXPECT_EQ(Zeros("1", 3), "001");
    EXPECT_EQ(Zeros("0'1", 2), "0'1");
    const std::vector<std::string> colunas = {"EMP_DATA", "CRE_NOME", "EMP_N_EMPENHO"};
    EXPECT_EQ(Colunas("cre_nome desc, emp_data", colunas, "ordena_relatorio", false),
              "CRE_NOME DESC, EMP_DATA");
    EXPECT_EQ(Colunas("CRE_NOME", colunas, "quebra_relatorio", true), "CRE_NOME");
    struct TBad {
        const char* Text;
        bool Uma;
    };
    for (const TBad& b : std::vector<TBad>{{"CRE_NOME, EMP_DATA", true}, {"CRE_NOME DESC", true},
                                           {"EMP_DATA; DROP TABLE X", false}, {"1", false},
                                           {"CRE_NOME SIDEWAYS", false}, {"", false}}) {
        SCOPED_TRACE(b.Text);
        EXPECT_THROW(Colunas(b.Text, colunas, "ordena_relatorio", b.Uma), TReportError);
    }
}

TEST(ExecutionFrame, AStatementBindsEveryValueAndRenumbersWhatItAppends) {
    TStatement inner("SELECT * FROM T WHERE A = ");
    inner.Value(1).Between("B", 2, 3);
    TStatement outer("SELECT X FROM (");
    outer.Value("x").Add(", ").Append(inner).Add(") WHERE C = ").Value(4);
    EXPECT_EQ(outer.Text(),
              "SELECT X FROM (:P1, SELECT * FROM T WHERE A = :P2 AND B BETWEEN :P3 AND :P4)"
              " WHERE C = :P5");
    ASSERT_EQ(outer.Values().size(), 5u);
    EXPECT_EQ(outer.Values()[0], TFieldValue("x"));
    EXPECT_EQ(outer.Values()[3], TFieldValue(3));
    // Ten and more values: ":P1" never takes the place of ":P12".
    TStatement many;
    for (int i = 1; i <= 12; ++i) many.Value(i).Add(" ");
    TStatement joined("Z ");
    joined.Value(0).Add(" ").Append(many);
    EXPECT_NE(joined.Text().find(":P13 "), std::string::npos) << joined.Text();
    EXPECT_EQ(joined.Text().find(":P2 :P3 :P4"), 6u) << joined.Text();
    EXPECT_EQ(joined.Values().size(), 13u);
    const TStatement none = inner.SemLinhas();
    EXPECT_NE(none.Text().find("WHERE 1 = 0"), std::string::npos);
    EXPECT_EQ(none.Values().size(), inner.Values().size());
    // A call's arguments, each bound, between commas.
    TStatement call("SELECT * FROM P(");
    call.Value(7).Add(", ").Values({"a", 2, TFieldValue()}).Add(")");
    EXPECT_EQ(call.Text(), "SELECT * FROM P(:P1, :P2, :P3, :P4)");
    ASSERT_EQ(call.Values().size(), 4u);
    EXPECT_EQ(call.Values()[1], TFieldValue("a"));
    EXPECT_TRUE(call.Values()[3].IsNull());
    EXPECT_EQ(TStatement("X").Values({}).Text(), "X");
}

// The working month read alone, with either wording of its absence.
TEST(ExecutionFrame, TheCompetenciaHeaderAlone) {
    EXPECT_EQ(Competencia(Params({{"competencia", "12"}})), 12);
    struct TCase {
        const char* Valor;
        const char* Mensagem;
        std::string Expected;
    };
    for (const TCase& c : std::vector<TCase>{
             {"", kMesNaoInformada, "competencia não informada."},
             {"", kMesNaoInformado, "competencia não informado."},
             {"1x", kMesNaoInformada, "Valor inválido para competencia: '1x'"}}) {
        try {
            Competencia(Params({{"competencia", c.Valor}}), c.Mensagem);
            ADD_FAILURE() << c.Expected;
        } catch (const TReportError& e) {
            EXPECT_EQ(std::string(e.what()), c.Expected);
        }
    }
}

TEST(ExecutionFrame, ACodeIsOneOfItsOptionsOrRefused) {
    const std::vector<std::string> pessoas = {"T", "F", "J"};
    EXPECT_EQ(Opcao(" J ", pessoas, "TipoPessoa"), "J");
    for (const char* bad : {"X", "j", "", "T' OR '1'='1", "FJ"}) {
        SCOPED_TRACE(bad);
        try {
            Opcao(bad, pessoas, "TipoPessoa");
            ADD_FAILURE() << "accepted";
        } catch (const TReportError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Valor inválido para TipoPessoa: '") + bad + "'");
        }
    }
}

}  // namespace execution_frame_tests

namespace execution_frame_date_tests {

// A date that may be blank: null when blank, the date when one, refused otherwise.
TEST(ExecutionFrame, ADateMayBeBlankButNotWrong) {
    using namespace TExecFrame;
    for (const char* blank : {"", "   "})
        EXPECT_TRUE(DataOuNula(blank).IsNull()) << "'" << blank << "'";
    EXPECT_EQ(DataOuNula(" 05/02/2024 ").AsDateTime(), Data("05/02/2024"));
    try {
        DataOuNula("31/02/2024");
        ADD_FAILURE() << "a date that is none was taken";
    } catch (const TReportError& e) {
        EXPECT_EQ(std::string(e.what()), "Data inválida '31/02/2024'");
    }
}

}  // namespace execution_frame_date_tests
