#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelBase.hpp"
#include "support/TestDatabase.hpp"
#include "support/Failures.hpp"

// Named, not anonymous: the test sources are compiled together in unity builds.
namespace filtersTest {

using namespace TLibFunctionsDatabase;
using test_database::TEngine;
using test_database::TTestDatabase;

const std::string kInvalid = "Parâmetros inválidos";

struct TFilterModel : TModel<TFilterModel> {
    int Fcodigo = kNullInt;
    std::string Fnome;
    std::string Fdata;  // a date kept as text
    double Fvalor = 0;
    static const TModelTable& ModelTable() {
        static const TModelTable table = MakeModelTable<TFilterModel>(
            "TFilterModel", TTableName{"CON_TESTE"}, std::nullopt,
            {Field(&TFilterModel::Fcodigo, "codigo", "codigo", fstInteger, pfKey | pfRequired,
                   "Código"),
             Field(&TFilterModel::Fnome, "nome", "nome", fstString),
             Field(&TFilterModel::Fdata, "data", "dataEmissao", fstDate),
             Field(&TFilterModel::Fvalor, "valor", "valor", fstDouble)});
        return table;
    }
};

const TModelTable& Model() {
    return TFilterModel::ModelTable();
}

using test_failures::FailureOf;

// The SQL of AAction, or "error: " + its message.
template <typename TAction>
std::string ResultOf(TAction AAction) {
    try {
        return AAction();
    } catch (const std::invalid_argument& error) {
        return std::string("error: ") + error.what();
    }
}

TEST(FiltersTest, OperatorsOnFirebird2And3) {
    struct TCase {
        std::string content;
        std::string field;
        bool withoutCollate;
        bool isDate;
        std::string firebird2;
        std::string firebird3;  // empty: as on Firebird 2
    };
    const std::vector<TCase> cases = {
        {"IS_NOT_EMPTY('ignorado')", "nome", false, false, "(nome IS NOT NULL)", ""},
        {"IS_NOT_EMPTY", "nome", false, false, "(nome IS NOT NULL)", ""},
        {"NUMBER_CONTAINING('12')", "codigo", true, false, "codigo CONTAINING ('12')", ""},
        {"CONTAINING('joão')", "nome", false, false, "UPPER(nome) CONTAINING ('JOÃO')",
         "nome COLLATE PT_BR CONTAINING ('joão')"},
        {"CONTAINING('5')", "codigo", true, false, "UPPER(codigo) CONTAINING ('5')",
         "codigo CONTAINING ('5')"},
        {"LESS_EQUALS_DATE_NULL('31/01/2024')", "data", false, true,
         "((data IS NULL) OR (data <= '01/31/2024'))", ""},
        {"LESS_EQUALS_DATE('31/01/2024')", "data", false, true, "data <= '01/31/2024'", ""},
        {"LESS_DATE(1706659200)", "data", false, true, "data < '01/31/2024'", ""},
        {"GREATER_DATE_NULL('01/02/2024')", "data", false, true,
         "((data IS NULL) OR (data > '02/01/2024'))", ""},
        {"GREATER_DATE('01/02/2024')", "data", false, true, "data > '02/01/2024'", ""},
        // Not a date field: the operand is a text; a date that does not convert (blank
        // included) leaves the literal empty, and the database refuses the statement.
        {"LESS_DATE('abc')", "nome", false, false, "nome < 'abc'", ""},
        {"GREATER_DATE('31/02/2024')", "data", false, true, "data > ", ""},
        {"LESS_EQUALS_DATE('')", "data", false, true, "data <= ", ""},
        {"DATE_NULL('ignorado')", "data", false, true, "data IS NULL", ""},
        {"NUMBER_NULL(0)", "valor", true, false, "((valor IS NULL) OR (COALESCE(valor, 0) = 0))",
         ""},
        {"DATE('31/01/2024')", "nome", false, false, "nome = '01/31/2024'", ""},
        {"NUMBER_STARTING_WITH('12')", "codigo", true, false, "codigo STARTING WITH ('12')", ""},
        {"NOT_STARTING_WITH('ab')", "nome", false, false, "nome NOT STARTING WITH ('ab')", ""},
        {"STARTING_WITH('ação')", "nome", false, false, "UPPER(nome) STARTING WITH ('AÇÃO')",
         "nome COLLATE PT_BR STARTING WITH ('ação')"},
        {"LESS_EQUALS(10)", "valor", true, false, "valor <= 10", ""},
        {"LESS('abc')", "nome", false, false, "nome < 'abc'", ""},
        {"GREATER_EQUALS(-1.5)", "valor", true, false, "valor >= -1.5", ""},
        {"GREATER('3')", "codigo", true, false, "codigo > 3", ""},
        {"NUMBER_EQUALS(7)", "codigo", true, false, "codigo = 7", ""},
        {"NUMBER_EQUALS(" + std::string(38, '9') + ")", "codigo", true, false,
         "codigo = " + std::string(38, '9'), ""},
        {"NOT_EQUALS('a')", "nome", false, false, "UPPER(nome) <> 'A'",
         "nome COLLATE PT_BR <> 'a'"},
        {"EQUALS('a')", "nome", false, false, "UPPER(nome) = 'A'", "nome COLLATE PT_BR = 'a'"},
        {"EQUALS('5')", "codigo", true, false, "UPPER(codigo) = '5'", "codigo = '5'"},
        {"NUMBER_IN(1, 2,-3.5)", "codigo", true, false, "codigo IN (1,2,-3.5)", ""},
        // The leading keyword decides, whatever keyword the operand holds.
        {"EQUALS('mandate')", "nome", false, false, "UPPER(nome) = 'MANDATE'",
         "nome COLLATE PT_BR = 'mandate'"},
        {"LESS('is_not_empty')", "nome", false, false, "nome < 'is_not_empty'", ""},
        {"  equals ( 'Ana' ) ", "nome", false, false, "UPPER(nome) = 'ANA'",
         "nome COLLATE PT_BR = 'Ana'"},
        // No leading keyword: the first keyword anywhere, every occurrence removed.
        {"'ana' NOT_EQUALS", "nome", false, false, "UPPER(nome) <> 'ANA'",
         "nome COLLATE PT_BR <> 'ana'"},
        {"x-equals-y-EQUALS", "nome", false, false, "UPPER(nome) = 'X--Y-'",
         "nome COLLATE PT_BR = 'x--y-'"},
        {"31/01/2024 GREATER_DATE", "data", false, true, "data > '01/31/2024'", ""},
        // Quotes: doubled ones are one quote of the value; every quote is doubled again.
        {"EQUALS('O''BRIEN')", "nome", false, false, "UPPER(nome) = 'O''BRIEN'",
         "nome COLLATE PT_BR = 'O''BRIEN'"},
        {"EQUALS(O'BRIEN)", "nome", false, false, "UPPER(nome) = 'O''BRIEN'",
         "nome COLLATE PT_BR = 'O''BRIEN'"},
        // Joiners are removed and "%3a" is a colon.
        {"CONTAINING('ana OR maria')", "nome", false, false, "UPPER(nome) CONTAINING ('ANAMARIA')",
         "nome COLLATE PT_BR CONTAINING ('anamaria')"},
        {"EQUALS('10%3A30')", "nome", false, false, "UPPER(nome) = '10:30'",
         "nome COLLATE PT_BR = '10:30'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(
            ResultOf([&] { return MakeFilter(c.field, c.content, c.withoutCollate, c.isDate, 2); }),
            c.firebird2);
        EXPECT_EQ(
            ResultOf([&] { return MakeFilter(c.field, c.content, c.withoutCollate, c.isDate, 3); }),
            c.firebird3.empty() ? c.firebird2 : c.firebird3);
        EXPECT_EQ(
            ResultOf([&] { return MakeFilter(c.field, c.content, c.withoutCollate, c.isDate, 5); }),
            c.firebird3.empty() ? c.firebird2 : c.firebird3);
    }
}

TEST(FiltersTest, InvalidOperands) {
    struct TCase {
        std::string field;
        std::string content;
        bool isDate;
        std::string message;
    };
    const std::vector<TCase> cases = {
        {"codigo", "NUMBER_EQUALS(abc)", false, kInvalid},
        {"codigo", "NUMBER_EQUALS(1e5)", false, kInvalid},
        {"codigo", "NUMBER_EQUALS(- 5)", false, kInvalid},
        {"codigo", "NUMBER_EQUALS(5.)", false, kInvalid},
        {"codigo", "NUMBER_EQUALS(.5)", false, kInvalid},
        {"codigo", "NUMBER_EQUALS(1,5)", false, kInvalid},
        {"codigo", "NUMBER_EQUALS(" + std::string(39, '9') + ")", false, kInvalid},
        {"codigo", "GREATER(-" + std::string(38, '1') + ")", false, kInvalid},
        {"codigo", "NUMBER_NULL()", false, kInvalid},
        {"codigo", "NUMBER_IN(1,,2)", false, kInvalid},
        {"codigo", "NUMBER_IN(1;2)", false, kInvalid},
        {"codigo", "NUMBER_IN()", false, kInvalid},
        {"data", "DATE('32/01/2024')", true, "Data inválida '32/01/2024'"},
        {"nome", "DATE('amanhã')", false, "Data inválida 'amanhã'"},
        {"data", "DATE()", true, "Data inválida ''"},
        {"data", "31/13/2024", true, "Data inválida '31/13/2024'"},
        {"data", "01/01/2024; 02/01/2024", true, "Data inválida '01/01/2024;02/01/2024'"},
        // A text holding a keyword is taken as that operator ("DATE" here).
        {"nome", "UPDATED", false, "Data inválida 'UPD'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(FailureOf([&] { MakeFilter(c.field, c.content, false, c.isDate, 3); }),
                  c.message);
    }
}

TEST(FiltersTest, StatementKeywordsOnlyAsWholeWords) {
    struct TCase {
        std::string content;
        bool refused;
    };
    const std::vector<TCase> cases = {
        {"drop", true},
        {"x;Delete", true},
        {"(INSERT)", true},
        {"create", true},
        // Inside a quoted literal a keyword is data; outside it, or after an apostrophe that
        // is never closed, it is refused.
        {"EQUALS('Drop')", false},
        {"CONTAINING('update-geral')", false},
        {"CONTAINING('a execute b')", false},
        {"EQUALS('alter')", false},
        {"CONTAINING('drop table')", false},
        {"STARTING_WITH('after-delete')", false},
        {"CONTAINING('it''s drop ''time''')", false},
        {"'drop';'alter'", false},
        {"EQUALS('x') drop", true},
        {"EQUALS('a')||DELETE||('b')", true},
        {"CONTAINING('never closed drop", true},
        {"CONTAINING('a'' drop", true},
        {"CONTAINING('alteração')", false},
        {"CONTAINING('ALTERAÇÃO')", false},
        {"CONTAINING('alterar')", false},
        {"alternativa", false},
        {"recreate", false},
        {"CONTAINING('updated_at')", false},
        {"CONTAINING('executado')", false},
        {"CONTAINING('dropbox')", false},
        {"CONTAINING('ÃDROP')", false},
        {"CONTAINING('drop1')", false},
        {"CONTAINING('insertion')", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(FailureOf([&] { MakeFilter("nome", c.content, false, false, 3); }),
                  c.refused ? kInvalid : "");
    }
}

TEST(FiltersTest, ListsOfValuesAndRanges) {
    struct TCase {
        std::string content;
        std::string expected;
    };
    const std::vector<TCase> cases = {
        {"1;5;9", "( codigo IN ('1','5','9'))"},
        {"1;5;9;", "( codigo IN ('1','5','9'))"},
        {"1-9;*8", "( codigo BETWEEN 1 AND 9) AND  NOT codigo IN ('8')"},
        {"5-1", "( codigo BETWEEN 1 AND 5)"},
        {"9-10", "( codigo BETWEEN 9 AND 10)"},
        {"-2--10", "( codigo BETWEEN -10 AND -2)"},
        {"c-a", "( codigo BETWEEN 'c' AND 'a')"},
        {"-5", "( codigo IN ('-5'))"},
        {"3-", "( codigo IN ('3'))"},
        {"3*", "( codigo IN ('3'))"},
        {"*8;*10-12", " NOT codigo IN ('8') AND  codigo NOT BETWEEN 10 AND 12"},
        {"*1-2;*5-6", " codigo NOT BETWEEN 1 AND 2 AND  codigo NOT BETWEEN 5 AND 6"},
        {"1;3-5;7-9", "( codigo IN ('1') OR  codigo BETWEEN 3 AND 5 OR  codigo BETWEEN 7 AND 9)"},
        {"3-5;*4;1", "( codigo IN ('1') OR  codigo BETWEEN 3 AND 5) AND  NOT codigo IN ('4')"},
        {"'7'; 8 ;;", "( codigo IN ('7','8'))"},
        {"1-" + std::string(38, '9'), "( codigo BETWEEN 1 AND " + std::string(38, '9') + ")"},
        {"1-" + std::string(39, '9'), "error: " + kInvalid},
        {"", ""},
        {"   ", ""},
        {" OR ", ""},
        {"*", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(ResultOf([&] { return MakeFilter("codigo", c.content, true, false, 3); }),
                  c.expected);
    }
    EXPECT_EQ(MakeFilter("data", "31/01/2024", false, true, 3), "data = '01/31/2024'");
    EXPECT_EQ(MakeFilter("data", "1706659200", false, true, 3), "data = '01/31/2024'");
}

TEST(FiltersTest, ConditionOfTheQueryKeys) {
    struct TCase {
        std::string name;
        TQueryDict query;
        bool setOrder;
        int version;
        std::string expected;
    };
    const std::vector<TCase> cases = {
        {"valor vazio não filtra",
         {{"codigo", ""}, {"nome", "EQUALS('A')"}},
         false,
         3,
         "nome COLLATE PT_BR = 'A'"},
        {"joão no Firebird 3",
         {{"nome", "CONTAINING('joão')"}},
         false,
         3,
         "nome COLLATE PT_BR CONTAINING ('joão')"},
        {"joão no Firebird 2",
         {{"nome", "CONTAINING('joão')"}},
         false,
         2,
         "UPPER(nome) CONTAINING ('JOÃO')"},
        {"inteiro sem collate", {{"codigo", "EQUALS('5')"}}, false, 3, "codigo = '5'"},
        {"decimal sem collate", {{"valor", "CONTAINING('1')"}}, false, 3, "valor CONTAINING ('1')"},
        {"segunda condição do mesmo campo",
         {{"codigo-1", "GREATER(2)"}, {"codigo-2", "LESS(9)"}},
         false,
         3,
         "codigo > 2 and codigo < 9"},
        {"nome JSON sem caixa, coluna do campo",
         {{"DATAEMISSAO", "31/01/2024"}},
         false,
         3,
         "data = '01/31/2024'"},
        {"nome da coluna não é nome JSON", {{"data", "31/01/2024"}}, false, 3, ""},
        {"chaves sem campo são ignoradas", {{"naoexiste", "1"}, {"[r0]", "nome"}}, false, 3, ""},
        {"ordem sem filtro",
         {{"orderBy", "nome desc,codigo"}},
         true,
         3,
         "1=1 ORDER BY nome COLLATE PT_BR desc,codigo "},
        {"ordem depois do filtro",
         {{"codigo", "1"}, {"orderby", "codigo DESC"}},
         true,
         2,
         "( codigo IN ('1')) ORDER BY codigo DESC "},
        {"ordem sem coluna conhecida", {{"orderBy", "naoexiste"}}, true, 3, "1=1 "},
        {"ordem pedida só com AsetOrder", {{"orderBy", "nome"}}, false, 3, ""},
        {"orderBy vence orderby",
         {{"orderBy", "nome"}, {"orderby", "codigo"}},
         true,
         2,
         "1=1 ORDER BY nome "},
        {"colunas próprias",
         {{"AllowCustomField", "true"},
          {"E.ENT_CODIGO", "5"},
          {"codigo-2", "EQUALS('5')"},
          {"E.ENT_NOME", "EQUALS('a')"},
          {"[r0]", "x"},
          {"orderBy", "nome"}},
         true,
         3,
         "( E.ENT_CODIGO IN ('5')) and E.ENT_NOME COLLATE PT_BR = 'a' and codigo = '5' ORDER BY "
         "nome COLLATE PT_BR "},
        {"colunas próprias, data pela coluna",
         {{"allowcustomfield", "1"}, {"data", "31/01/2024"}},
         false,
         3,
         "data = '01/31/2024'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getFilter(Model(), &c.query, c.setOrder, c.version), c.expected);
    }
    EXPECT_EQ(getFilter(Model(), nullptr, true, 3), "");
}

TEST(FiltersTest, CustomColumnsMustBeIdentifiers) {
    for (const std::string key : {"E.ENT_CODIGO;", "1ABC", "A.B.C", "E.", ".X", "E ENT", "-2",
                                  "ENT_CÓDIGO", "E.ENT_CODIGO)OR(1"}) {
        SCOPED_TRACE(key);
        const TQueryDict query = {{"AllowCustomField", "true"}, {key, "1"}};
        EXPECT_EQ(FailureOf([&] { getFilter(Model(), &query, false, 3); }), kInvalid);
    }
}

TEST(FiltersTest, OrderClause) {
    struct TCase {
        std::string content;
        std::string firebird3;
        std::string firebird2;
    };
    const std::vector<TCase> cases = {
        {"nome desc,codigo", " ORDER BY nome COLLATE PT_BR desc,codigo",
         " ORDER BY nome desc,codigo"},
        {"nome sideways", " ORDER BY nome COLLATE PT_BR", " ORDER BY nome"},
        {"dataEmissao ASC", " ORDER BY data ASC", " ORDER BY data ASC"},
        {"VALOR Desc extra", " ORDER BY valor Desc", " ORDER BY valor Desc"},
        {" codigo  desc , naoexiste, nome", " ORDER BY codigo desc,nome COLLATE PT_BR",
         " ORDER BY codigo desc,nome"},
        {"nome;drop table CON_TESTE", "", ""},
        {"codigo desc;drop", " ORDER BY codigo", " ORDER BY codigo"},
        {"(select 1)", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(MakeOrder(Model(), c.content, false, 3), c.firebird3);
        EXPECT_EQ(MakeOrder(Model(), c.content, false, 2), c.firebird2);
    }
}

// A user with a password hash: the hash is a secret field.
struct TSecretModel : TModel<TSecretModel> {
    int Fcodigo = kNullInt;
    std::string Fnome;
    std::string Fhash;
    static const TModelTable& ModelTable() {
        static const TModelTable table = MakeModelTable<TSecretModel>(
            "TSecretModel", TTableName{"CON_USUARIO"}, std::nullopt,
            {Field(&TSecretModel::Fcodigo, "codigo", "codigo", fstInteger, pfKey),
             Field(&TSecretModel::Fnome, "nome", "nome", fstString),
             Field(&TSecretModel::Fhash, "user_pwshash", "userPwshash", fstString, pfSecret)});
        return table;
    }
};

// A secret field is no key of a request: its filters and orderings are skipped as those of a
// key that names no field, in every form of the grammar.
TEST(FiltersTest, SecretFieldsAreNeitherFiltersNorOrders) {
    const TModelTable& table = TSecretModel::ModelTable();
    struct TCase {
        std::string name;
        TQueryDict query;
        std::string expected;
    };
    const std::vector<TCase> cases = {
        {"prefixo do hash", {{"userPwshash", "STARTING_WITH('4d')"}}, ""},
        {"sem caixa e segunda condição",
         {{"USERPWSHASH", "4d"}, {"userpwshash-2", "EQUALS('x')"}},
         ""},
        {"ao lado de um campo comum",
         {{"userPwshash", "GREATER('4')"}, {"codigo", "1"}},
         "( codigo IN ('1'))"},
        {"ordem pelo hash", {{"orderBy", "userPwshash desc"}}, "1=1 "},
        {"ordem pelo hash e pelo nome",
         {{"orderBy", "userPwshash,nome desc"}},
         "1=1 ORDER BY nome COLLATE PT_BR desc "},
        {"coluna própria do hash",
         {{"AllowCustomField", "1"}, {"USER_PWSHASH", "STARTING_WITH('4d')"}},
         ""},
        {"coluna própria do hash com apelido",
         {{"AllowCustomField", "1"}, {"u.user_pwshash", "4d"}, {"U.NOME", "EQUALS('a')"}},
         "U.NOME COLLATE PT_BR = 'a'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(getFilter(table, &c.query, true, 3), c.expected);
    }
    EXPECT_EQ(MakeOrder(table, "userPwshash", false, 3), "");
    const TQueryDict joined = {{"userPwshash", "4d"}, {"nome", "EQUALS('a')"}};
    const TFilterColumnOf qualified = [](const TModelField& AField) {
        return "U." + AField.Column;
    };
    EXPECT_EQ(getFilter(table, &joined, qualified, 3),
              "U.nome COLLATE PT_BR = 'a'");
}

TEST(FiltersTest, FilterFromOneKey) {
    const TQueryDict query = {{"nome", "EQUALS('a')"}, {"vazio", ""}};
    EXPECT_EQ(MakeFilterFromField(&query, "nome", "E.ENT_NOME", false, false, 3),
              "E.ENT_NOME COLLATE PT_BR = 'a'");
    EXPECT_EQ(MakeFilterFromField(&query, "nome", "E.ENT_NOME", true, false, 3),
              "E.ENT_NOME = 'a'");
    EXPECT_EQ(MakeFilterFromField(&query, "NOME", "E.ENT_NOME", false, false, 3), "");
    EXPECT_EQ(MakeFilterFromField(&query, "vazio", "X", false, false, 3), "");
    EXPECT_EQ(MakeFilterFromField(nullptr, "nome", "X", false, false, 3), "");
}

// Values written to break out of their literal: each one is refused or stays inside a quoted
// literal; the database test runs these conditions.
struct THostileCase {
    std::string name;
    TQueryDict query;
    std::string expected;  // "error: ..." for a refusal
    // The CODIGO values the condition selects in the database test; none when it is not run.
    std::optional<std::vector<int64_t>> rows;
    bool databaseRefuses = false;
};

std::vector<THostileCase> HostileCases() {
    using TRows = std::vector<int64_t>;
    const std::string refused = "error: " + kInvalid;
    return {
        {"aspas e comentário",
         {{"nome", "EQUALS('x') OR 1=1 --')"}},
         "nome COLLATE PT_BR = 'x'')1=1 --'",
         TRows{2}},
        {"aspa solta", {{"nome", "x' OR '1'='1"}}, "( nome IN ('x''''1''=''1'))", TRows{}},
        {"comentário de bloco",
         {{"nome", "/* comentário */"}},
         " NOT nome IN ('/comentário/')",
         TRows{1, 2, 3, 4}},
        {"ponto e vírgula e SELECT",
         {{"nome", "EQUALS(';SELECT 1 FROM RDB$DATABASE')"}},
         "nome COLLATE PT_BR = ';SELECT 1 FROM RDB$DATABASE'",
         TRows{4}},
        {"comando DROP", {{"nome", "x';DROP TABLE CON_TESTE;--"}}, refused, std::nullopt},
        {"EXECUTE BLOCK",
         {{"nome", "EQUALS('x'); EXECUTE BLOCK AS BEGIN END --')"}},
         refused,
         std::nullopt},
        {"OR dentro de número", {{"codigo", "NUMBER_EQUALS(1 OR 1=1)"}}, refused, std::nullopt},
        {"UNION depois da lista",
         {{"codigo", "NUMBER_IN(1,2) UNION SELECT 3"}},
         refused,
         std::nullopt},
        {"número enorme",
         {{"codigo", "GREATER(" + std::string(60, '9') + ")"}},
         refused,
         std::nullopt},
        {")OR( removido",
         {{"nome", "EQUALS('a')OR(nome IS NOT NULL"}},
         "nome COLLATE PT_BR = '''a''nome IS NOT NULL'",
         TRows{}},
        {"%3a vira dois-pontos dentro do literal",
         {{"nome", "EQUALS(':x%3A')"}},
         "nome COLLATE PT_BR = ':x:'",
         TRows{}},
        {"unicode", {{"nome", "EQUALS('ção’\\')"}}, "nome COLLATE PT_BR = 'ção’\\'", TRows{}},
        // Apostrophe look-alikes stay text: the connection writes them as "?", never as "'".
        {"apóstrofos parecidos",
         {{"nome", "EQUALS(ʼ||(SELECT FIRST 1 NOME FROM CON_TESTE ORDER BY CODIGO)||ʼ)"}},
         "nome COLLATE PT_BR = 'ʼ||(SELECT FIRST 1 NOME FROM CON_TESTE ORDER BY CODIGO)||ʼ'",
         TRows{}},
        {"apóstrofos parecidos na lista",
         {{"nome", "a＇ˈ;O‛BRIEN"}},
         "( nome IN ('a＇ˈ','O‛BRIEN'))",
         TRows{}},
        {"coluna desconhecida", {{"nome) OR (1=1", "1"}, {"1=1; --", "x"}}, "", std::nullopt},
        {"data com injeção",
         {{"dataEmissao", "LESS_EQUALS_DATE_NULL('01/01/2024'' OR 1=1')"}},
         "((data IS NULL) OR (data <= ))",
         std::nullopt,
         true},
        {"faixa com texto",
         {{"codigo", "1-9 OR 1=1"}},
         "( codigo BETWEEN 1 AND '91=1')",
         std::nullopt,
         true},
        {"coluna própria com injeção",
         {{"AllowCustomField", "1"}, {"E.ENT_CODIGO=1 OR 1", "1"}},
         refused,
         std::nullopt},
        {"ordem com comando",
         {{"orderBy", "nome; DELETE FROM CON_TESTE"}},
         "1=1 ",
         TRows{1, 2, 3, 4}},
    };
}

TEST(FiltersTest, HostileValuesStayLiterals) {
    for (const auto& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResultOf([&] { return getFilter(Model(), &c.query, true, 3); }), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// The conditions against real databases, on both engines

class FiltersDb : public ::testing::TestWithParam<TEngine> {
protected:
    void SetUp() override {
        if (GetParam() == TEngine::Server && !test_database::ServerConfigured())
            GTEST_SKIP() << "TORVANE_TEST_FB_SERVER não definido";
        FDatabase = TTestDatabase::Create(GetParam(), "filters");
        FConnection = FDatabase->Connect();
        FConnection->ExecuteSql(
            "CREATE TABLE CON_TESTE (CODIGO INTEGER NOT NULL, NOME VARCHAR(60), DATA DATE, "
            "VALOR DOUBLE PRECISION)");
        const std::vector<std::vector<TFieldValue>> rows = {
            {1, "O'BRIEN", TDateTime::Encode(2024, 1, 31), 1.5},
            {2, "x')1=1 --", nullptr, 2.0},
            {3, "João", TDateTime::Encode(2024, 2, 1), 3.0},
            {4, ";SELECT 1 FROM RDB$DATABASE", TDateTime::Encode(2023, 12, 1), 4.0},
        };
        for (const auto& row : rows)
            FConnection->ExecuteSql("INSERT INTO CON_TESTE VALUES (?, ?, ?, ?)", row);
    }

    void TearDown() override {
        FConnection.reset();
        FDatabase.reset();
    }

    // The CODIGO values the condition selects, in order.
    std::vector<int64_t> Codes(const std::string& ACondition) {
        auto data = FConnection->GetDataSet(
            "SELECT CODIGO FROM CON_TESTE WHERE " + ACondition +
            (ACondition.find("ORDER BY") == std::string::npos ? " ORDER BY CODIGO" : ""));
        std::vector<int64_t> codes;
        for (TClientDataSet& rows = data->DataSet(); !rows.Eof(); rows.Next())
            codes.push_back(rows.Value(0).AsInteger());
        return codes;
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    std::shared_ptr<IConnection> FConnection;
};

TEST_P(FiltersDb, ConditionsSelectTheirRows) {
    struct TCase {
        TQueryDict query;
        int version;
        std::vector<int64_t> codes;
    };
    const std::vector<TCase> cases = {
        {{{"nome", "EQUALS('O''BRIEN')"}}, 3, {1}},
        {{{"nome", "EQUALS('o''brien')"}}, 2, {1}},
        {{{"nome", "CONTAINING('joão')"}}, 3, {3}},
        {{{"nome", "CONTAINING('joão')"}}, 2, {3}},
        {{{"nome", "STARTING_WITH('jo')"}}, 3, {3}},
        {{{"codigo", "1-9;*2"}}, 3, {1, 3, 4}},
        {{{"codigo", "*2;*3-4"}}, 3, {1}},
        {{{"codigo", "NUMBER_IN(4,1)"}}, 3, {1, 4}},
        {{{"dataEmissao", "LESS_EQUALS_DATE_NULL('31/01/2024')"}}, 3, {1, 2, 4}},
        {{{"dataEmissao", "01/02/2024"}}, 3, {3}},
        {{{"valor", "GREATER_EQUALS(2)"}, {"orderBy", "nome desc"}}, 3, {2, 3, 4}},
        {{{"orderBy", "codigo desc"}}, 2, {4, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        const std::string condition = getFilter(Model(), &c.query, true, c.version);
        SCOPED_TRACE(condition);
        EXPECT_EQ(Codes(condition), c.codes);
    }

    // A hostile value is compared as the text it is: it finds only the row holding that text.
    for (const auto& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        const std::string condition =
            ResultOf([&] { return getFilter(Model(), &c.query, true, 3); });
        if (c.rows) {
            EXPECT_EQ(Codes(condition), *c.rows);
        } else if (c.databaseRefuses) {
            EXPECT_THROW(Codes(condition), TDatabaseError);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Filters, FiltersDb, ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace filtersTest
