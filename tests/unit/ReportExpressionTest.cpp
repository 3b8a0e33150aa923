/*
 * Exercises the report expression engine from source text to result: the text is parsed, evaluated
 * against a scope held in memory, and the outcome is compared as text or as an error message. The
 * fixture owns one scope, which GoogleTest builds anew for each test, so totals gathered in one
 * test don't reach another. Aggregates need an extra step: rows are fed to the scope through
 * Accumulate before the expression is evaluated. The later tests cover syntax errors and text
 * templates, which mix plain text with bracketed expressions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/DateTime.hpp"
#include "reports/engine/ReportExpression.hpp"

namespace report_expression_tests {

using V = TReportValue;

// Works byte by byte, which suffices for plain ASCII field names. The cast to unsigned char is
// needed because std::toupper has undefined behaviour for negative values, which the bytes of
// accented UTF-8 letters can be where char is signed.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Variables and fields from maps; SUM and COUNT kept per call as the rows are fed in.
class TTestScope : public IReportScope {
public:
    // Looked up by the exact spelling passed in, upper and lower case included.
    std::map<std::string, V> Variables;
    // The part after the dot must be stored in capitals, because Field raises the requested name
    // before searching; the data set part is matched as passed.
    std::map<std::string, V> Fields;  // "DataSet.FIELD"

    TReportValue Field(const std::string& ADataSet, const std::string& AField) override {
        const auto found = Fields.find(ADataSet + "." + Upper(AField));
        if (found == Fields.end())
            throw TReportError("Campo desconhecido: " + ADataSet + "." + AField);
        return found->second;
    }
    TReportValue Variable(const std::string& AName) override {
        const auto found = Variables.find(AName);
        if (found == Variables.end())
            throw TReportError("Variável desconhecida: " + AName);
        return found->second;
    }
    // Calls are identified by address, so the expression evaluated must be the very object given
    // to Accumulate, and it must still be alive. With no rows fed in, both branches yield integer
    // 0. Anything other than COUNT is answered from the sums.
    TReportValue Aggregate(const TAggregateCall& ACall) override {
        if (ACall.Function == "COUNT")
            return V::Integer(FCounts[&ACall]);
        const auto found = FSums.find(&ACall);
        return found == FSums.end() ? V::Integer(0) : found->second;
    }
    // One row of the data band: every aggregate of the expression takes it in.
    void Accumulate(const TReportExpression& AExpression) {
        for (const TAggregateCall& call : AExpression.Aggregates()) {
            ++FCounts[&call];
            // A COUNT has no argument, so it only advances the counter.
            if (call.Argument) {
                const V value = call.Argument->Evaluate(*this);
                // The search comes before operator[] creates an entry, so the first row is
                // recognised and stores its own value instead of being added to a default one.
                const auto found = FSums.find(&call);
                FSums[&call] = found == FSums.end() ? value : found->second + value;
            }
        }
    }

private:
    std::map<const TAggregateCall*, V> FSums;
    std::map<const TAggregateCall*, int64_t> FCounts;
};

// Evaluates against fixed data: year 2024, 5 March 2024, page 2 of 5, one null variable and an
// Itens.VALOR of 0.01 (1 with two decimal places).
class ReportExpressionTest : public ::testing::Test {
protected:
    ReportExpressionTest() {
        Scope.Variables = {
            {"Ano", V::Integer(2024)}, {"Data", V::Date(TDateTime::Encode(2024, 3, 5))},
            {"Page", V::Integer(2)},   {"TotalPages", V::Integer(5)},
            {"Vazio", V::Null()},
        };
        Scope.Fields = {
            {"frxDBSel_Entidade.ENT_NOME", V::Text("PREFEITURA MUNICIPAL")},
            {"Itens.VALOR", V::Decimal(1, 2)},
            {"Itens.FIELD NAME", V::Text("com espaço")},
        };
    }

    // Results use a decimal comma although expressions are written with a point: 0.1 + 0.2 gives
    // "0,3".
    std::string Text(const std::string& AExpression) {
        return TReportExpression::Parse(AExpression)->Evaluate(Scope).AsText();
    }

    // Covers both parsing and evaluation, so the message alone doesn't tell which step failed. An
    // expression that succeeds yields a marker text, which then shows up as a mismatch.
    std::string ErrorOf(const std::string& AExpression) {
        try {
            TReportExpression::Parse(AExpression)->Evaluate(Scope);
        } catch (const TReportError& e) {
            return e.what();
        }
        return "(no error)";
    }

    struct TCase {
        const char* expression;
        const char* expected;
    };
    // Failures don't stop the loop, and each one prints its expression, so a single run shows all
    // the wrong cases of a table.
    void ExpectTexts(std::initializer_list<TCase> ACases) {
        for (const auto& c : ACases) EXPECT_EQ(Text(c.expression), c.expected) << c.expression;
    }

    TTestScope Scope;
};

// Function names match in any case. Month numbers outside 1 to 12 give empty text, yet text that
// is no number differs: MES_STRING('x') is empty while MES_STRING3('x') is "Jan". An empty search
// text leaves the input of STRINGREPLACE unchanged.
TEST_F(ReportExpressionTest, TemplateFunctions) {
    ExpectTexts({
        {"Set_Mascara('12345678901', M_CPF_CNPJ)", "123.456.789-01"},
        {"Set_Mascara(88010000, M_CEP)", "88.010-000"},
        {"SET_MASCARA('032024', 5)", "03/2024"},
        {"EXTENSO(2.5)", "Dois Reais e Cinquenta Centavos."},
        {"Extenso('1.000,00')", "Um Mil Reais."},
        {"MES_STRING(3)", "Março"},
        {"MES_STRING('12')", "Dezembro"},
        {"mes_string(Ano - 2023)", "Janeiro"},
        {"MES_STRING(0)", ""},
        {"MES_STRING(13)", ""},
        {"MES_STRING('x')", ""},
        {"MES_STRING3(2)", "Fev"},
        {"MES_STRING3('09')", "Set"},
        {"MES_STRING3('x')", "Jan"},
        {"MES_STRING3(0)", ""},
        {"MES_STRING3(13)", ""},
        {"FORMATA_CPFCNPJ('12345678000195')", "12.345.678/0001-95"},
        {"Formata_CpfCnpj('123.456.789-01')", "123.456.789-01"},
        {"STRINGREPLACE('a-b-c', '-', ' + ')", "a + b + c"},
        {"StringReplace('Aa aA', 'a', 'o')", "Ao oA"},
        {"STRINGREPLACE('abc', '', 'x')", "abc"},
        {"DataExtenso(Data)", "5 de Março de 2024"},
        {"DATAEXTENSO('31/12/2023')", "31 de Dezembro de 2023"},
        {"PriMaiuscula('JOSÉ DA SILVA')", "José da Silva"},
        {"PRIMAIUSCULA(frxDBSel_Entidade.ENT_NOME)", "Prefeitura Municipal"},
    });
    EXPECT_EQ(MonthAbbreviation(12), "Dez");
    EXPECT_EQ(MonthAbbreviation(0), "");
    // One billion is just above the stated maximum of 999.999.999,99, so the function raises an
    // error instead of returning words.
    EXPECT_EQ(ErrorOf("EXTENSO(1000000000)"),
              "Valor fora do limite do extenso (até 999.999.999,99)");
}

// Text functions count characters, not UTF-8 bytes: 'João' has length 4 though it takes 5 bytes,
// and positions start at 1, with 0 from Pos meaning not found. Round takes halves away from zero
// (-2.5 gives -3), while Trunc drops the fraction. A null formats as zero for numbers and as empty
// text for dates.
TEST_F(ReportExpressionTest, OtherFunctions) {
    ExpectTexts({
        {"IIF(Ano = 2024, 'sim', 'não')", "sim"},
        {"FormatFloat('#,##0.00', 1234.5)", "1.234,50"},
        {"FormatFloat('#,##0.00', Vazio)", "0,00"},
        {"FormatDateTime('mmmm/yyyy', Data)", "Março/2024"},
        {"FormatDateTime('dd/mm/yyyy', Vazio)", ""},
        {"Trim('  a b  ')", "a b"},
        {"UpperCase('ação')", "AÇÃO"},
        {"LowerCase('JOÃO')", "joão"},
        {"Length('João')", "4"},
        {"Copy('João Silva', 6, 5)", "Silva"},
        {"Copy('João', 3, 10)", "ão"},
        {"Copy('João', 9, 1)", ""},
        {"Pos('ã', 'João')", "3"},
        {"Pos('x', 'João')", "0"},
        {"IntToStr(7.9)", "7"},
        {"StrToInt('42') + 1", "43"},
        {"StrToFloat('1,25') * 2", "2,50"},
        {"FloatToStr(2.50)", "2,5"},
        {"FloatToStr(1 / 4)", "0,25"},
        {"Round(2.5)", "3"},
        {"Round(-2.5)", "-3"},
        {"Round(2.49)", "2"},
        {"Trunc(-2.7)", "-2"},
        {"Abs(-3.25)", "3,25"},
        {"IsNull(Vazio)", "True"},
        {"isnull(Ano)", "False"},
        {"Date = Date()", "True"},
    });
}

// Operators of equal rank group from the left: 2 * 7 div 4 is 14 div 4 = 3, where grouping from
// the right would give 2. Comparisons bind tighter than "and", "and" tighter than "or", and "not"
// tighter than both. Decimals are exact and keep their places in a product (1.10 * 3 gives
// "3,30"), and null adds as zero.
TEST_F(ReportExpressionTest, OperatorsTakeTheUsualPrecedence) {
    ExpectTexts({
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"10 - 4 - 3", "3"},
        {"12 / 2 / 3", "2"},
        {"2 * 7 div 4", "3"},
        {"7 mod 4 * 2", "6"},
        {"7 MOD 4 Div 2", "1"},
        {"-2 * -3", "6"},
        {"- (1 + 2)", "-3"},
        {"1 + 2 = 3 and 2 > 1", "True"},
        {"1 = 2 or 3 = 3 and 1 = 0", "False"},
        {"True or False and False", "True"},
        {"not (1 = 2)", "True"},
        {"not True or True", "True"},
        {"2 <> 2", "False"},
        {"3 >= 3", "True"},
        {"'a' + 'b' = 'ab'", "True"},
        {"'Exercício ' + Ano", "Exercício 2024"},
        {"'It''s'", "It's"},
        {"0.1 + 0.2", "0,3"},
        {"0.1 + 0.2 = 0.3", "True"},
        {"1.10 * 3", "3,30"},
        {"Null + 1", "1"},
        {"M_SIGTAP + M_TELEFONE", "10"},
    });
}

// The unused branch holds an unknown variable or a division by zero, either of which would raise
// an error if evaluated. The last case chooses the unknown name and gets that error, proving that
// the name really is unresolvable.
TEST_F(ReportExpressionTest, IifEvaluatesOnlyTheChosenBranch) {
    EXPECT_EQ(Text("IIF(Ano > 2000, 'novo', Desconhecida)"), "novo");
    EXPECT_EQ(Text("IIF(Ano < 2000, Desconhecida, 'novo')"), "novo");
    EXPECT_EQ(Text("IIF(Ano > 2000, 1, 1 / 0)"), "1");
    EXPECT_EQ(ErrorOf("IIF(Ano < 2000, 'velho', Desconhecida)"),
              "Variável desconhecida: Desconhecida");
}

TEST_F(ReportExpressionTest, ReadsFieldsAndVariablesOnlyWhenEvaluated) {
    EXPECT_EQ(Text("frxDBSel_Entidade.ENT_NOME"), "PREFEITURA MUNICIPAL");
    EXPECT_EQ(Text("Itens.\"FIELD NAME\""), "com espaço");
    EXPECT_EQ(Text("Itens . valor * 100"), "1,00");

    // None of D.F, X and D.G exists in the scope, yet parsing succeeds, since names are resolved
    // at evaluation. D is used twice but listed once, in order of first appearance.
    const auto expression = TReportExpression::Parse("D.F + Itens.VALOR + X + D.G");
    EXPECT_EQ(expression->DataSets(), (std::vector<std::string>{"D", "Itens"}));
    EXPECT_EQ(expression->Source(), "D.F + Itens.VALOR + X + D.G");
    EXPECT_EQ(ErrorOf("D.F"), "Campo desconhecido: D.F");
    EXPECT_EQ(ErrorOf("Itens.VALOR + Desconhecida"), "Variável desconhecida: Desconhecida");
    // The divisor is 2024 - 2024, so the zero only becomes known during evaluation.
    EXPECT_EQ(ErrorOf("Ano / (Ano - 2024)"), "Divisão por zero");
}

TEST_F(ReportExpressionTest, AggregatesSumExactlyOverTheRows) {
    const auto expression =
        TReportExpression::Parse("IIF(COUNT(MasterData1) > 0, SUM(Itens.VALOR), 0) + sum(1)");
    // Aggregates are listed in the order written, including the one inside an IIF branch, so they
    // can be fed rows whichever branch is later chosen.
    const auto& calls = expression->Aggregates();
    // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Function, "COUNT");
    EXPECT_EQ(calls[0].Band, "MasterData1");
    EXPECT_EQ(calls[0].Argument, nullptr);
    EXPECT_EQ(calls[1].Function, "SUM");
    EXPECT_EQ(calls[1].Band, "");
    ASSERT_NE(calls[1].Argument, nullptr);
    EXPECT_EQ(calls[1].Argument->Source(), "Itens.VALOR");
    EXPECT_EQ(calls[1].Argument->DataSets(), (std::vector<std::string>{"Itens"}));
    // The outer expression also reports data sets that appear only inside an aggregate's argument.
    EXPECT_EQ(expression->DataSets(), (std::vector<std::string>{"Itens"}));
    EXPECT_EQ(calls[2].Function, "SUM");
    EXPECT_EQ(calls[2].Argument->Source(), "1");
    EXPECT_NE(calls[0].Id, calls[1].Id);
    EXPECT_NE(calls[1].Id, calls[2].Id);

    const auto sum = TReportExpression::Parse("SUM(Itens.VALOR, MasterData1)");
    // Before any row the scope answers integer 0, hence "0" without decimals. After 1000 rows of
    // 0.01 the total is exactly "10,00", where binary floating point would gather rounding error.
    EXPECT_EQ(sum->Evaluate(Scope).AsText(), "0");
    for (int row = 0; row < 1000; ++row) Scope.Accumulate(*sum);
    EXPECT_EQ(sum->Evaluate(Scope).AsText(), "10,00");
    EXPECT_EQ(
        FormatReportValue(sum->Evaluate(Scope), {TReportFormat::TKindOfFormat::Number, "#,##0.00"}),
        "10,00");

    const auto average = TReportExpression::Parse("SUM(Itens.VALOR * 3) / COUNT()");
    // Four rows of 0.01 * 3 sum to 0.12, and 0.12 / 4 gives 0.03. The totals of the previous
    // expression don't mix in, as its calls have other addresses.
    for (int row = 0; row < 4; ++row) Scope.Accumulate(*average);
    EXPECT_EQ(average->Evaluate(Scope).AsText(), "0,03");
}

// The position in each message counts from 1 and points at the offending token, or one past the
// end when something is missing: "SUM(x" has 5 characters and reports 6. For nested aggregates it
// is the start of the inner one, so MAX in "SUM(1 + MAX(2))" reports 9. The full source closes the
// message.
TEST_F(ReportExpressionTest, RefusesTextsThatAreNoExpression) {
    const TCase cases[] = {
        {"SUM(x", "Expressão inválida em 6: ')' esperado: SUM(x"},
        {"", "Expressão inválida em 1: expressão vazia: "},
        {"1 +", "Expressão inválida em 4: valor esperado: 1 +"},
        {"1 2", "Expressão inválida em 3: fim da expressão esperado: 1 2"},
        {"(1 + 2", "Expressão inválida em 7: ')' esperado: (1 + 2"},
        {"Foo(1)", "Expressão inválida em 1: função desconhecida: Foo: Foo(1)"},
        {"'abc", "Expressão inválida em 1: texto sem a aspa final: 'abc"},
        {"3 # 4", "Expressão inválida em 3: caractere inesperado '#': 3 # 4"},
        {"IIF(1, 2)", "Expressão inválida em 1: IIF espera 3 argumentos: IIF(1, 2)"},
        {"Trim", "Expressão inválida em 5: '(' esperado: Trim"},
        {"D.", "Expressão inválida em 3: nome do campo esperado: D."},
        {"\"x\"",
         "Expressão inválida em 1: nome entre aspas duplas só depois de 'Dataset.': \"x\""},
        {"12ab", "Expressão inválida em 3: número inválido: 12ab"},
        {"SUM(1, 2)", "Expressão inválida em 8: nome de banda esperado: SUM(1, 2)"},
        {"COUNT(1)", "Expressão inválida em 7: nome de banda esperado: COUNT(1)"},
        {"SUM(1 + MAX(2))",
         "Expressão inválida em 9: Agregado dentro de agregado: SUM(1 + MAX(2))"},
        {"IIF(1, SUM(COUNT()), 0)",
         "Expressão inválida em 12: Agregado dentro de agregado: IIF(1, SUM(COUNT()), 0)"},
    };
    for (const auto& c : cases) {
        try {
            TReportExpression::Parse(c.expression);
            // Reached only when the parser accepts a text it should refuse; without it such a case
            // would pass silently.
            ADD_FAILURE() << c.expression;
        } catch (const TReportError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
}

TEST_F(ReportExpressionTest, TextTemplatesRenderTheirParts) {
    const TReportFormat none;
    const TReportFormat money{TReportFormat::TKindOfFormat::Number, "#,##0.00"};
    struct Case {
        const char* text;
        // A reference, so the formats declared above must outlive the table.
        const TReportFormat& format;
        const char* expected;
    };
    // A doubled opening bracket yields one literal bracket, and a closing bracket outside a part
    // is plain text. Inside quotes it doesn't end the part, so ['a]b'] gives "a]b". The format
    // applies to the value of a part: 0.01 * 123456 becomes "1.234,56".
    const Case cases[] = {
        {"Página [Page] de [TotalPages]", none, "Página 2 de 5"},
        {"[[Ano] = [Ano]", none, "[Ano] = 2024"},
        {"Total: [Itens.VALOR * 123456]", money, "Total: 1.234,56"},
        {"['a]b'] e ['c' + 'd']", none, "a]b e cd"},
        {"sem partes ]", none, "sem partes ]"},
        {"", none, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TReportTextTemplate::Parse(c.text).Render(Scope, c.format), c.expected) << c.text;
}

TEST_F(ReportExpressionTest, TextTemplatesTellWhatTheyRead) {
    // Only a text that is entirely one bracketed part counts as single; a leading space is enough
    // to rule it out. The value then keeps its kind, here Decimal, instead of being turned into
    // text.
    const auto single = TReportTextTemplate::Parse("[Itens.VALOR]");
    EXPECT_TRUE(single.IsSingleExpression());
    EXPECT_EQ(single.EvaluateSingle(Scope).Kind(), V::TKind::Decimal);
    EXPECT_FALSE(TReportTextTemplate::Parse(" [Ano]").IsSingleExpression());
    EXPECT_FALSE(TReportTextTemplate::Parse("Ano").IsSingleExpression());

    const auto parts = TReportTextTemplate::Parse("[SUM(A.X)] [B.Y] [COUNT(Banda) + SUM(A.Z)]");
    // Gathered across all parts in reading order, with the last part contributing two calls.
    const auto calls = parts.Aggregates();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]->Argument->Source(), "A.X");
    EXPECT_EQ(calls[1]->Band, "Banda");
    EXPECT_EQ(calls[2]->Argument->Source(), "A.Z");
    EXPECT_EQ(parts.DataSets(), (std::vector<std::string>{"A", "B"}));

    struct Case {
        const char* text;
        bool readsTotalPages;
    };
    // Only a variable inside brackets counts, in any letter case. Plain text, a quoted string and
    // a field of the same name don't.
    const Case cases[] = {
        {"[Page] / [TotalPages]", true},
        {"[IIF(Page = totalpages, 'fim', '')]", true},
        {"[Page]", false},
        {"TotalPages", false},
        {"['TotalPages']", false},
        {"[D.TotalPages]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TReportTextTemplate::Parse(c.text).ReadsTotalPages(), c.readsTotalPages)
            << c.text;

    // An unclosed bracket, a broken expression and an empty part are all refused at parsing,
    // before any scope is involved.
    for (const char* bad : {"Página [Page", "[1 +]", "[]"})
        EXPECT_THROW(TReportTextTemplate::Parse(bad), TReportError) << bad;
}

}  // namespace report_expression_tests
