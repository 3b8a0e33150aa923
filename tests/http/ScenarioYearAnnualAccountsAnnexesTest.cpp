// The annexes of the annual accounts (the audit court's XML annexes) of the year of
// ScenarioYear.hpp: every annex prints from the group statements this server ships, and the
// annexes that are the budget law's own statements print the same figures as those.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearAnnualAccountsAnnexesTest : public TScenarioYearSuite {
protected:
    // The annual print of tag ATag for the months 1 to AMes2 (12 makes it the closing send).
    static TResult Annual(int ATag, int AMes2 = 1) {
        return PrintOf(ATag, {{"mes1", 1}, {"mes2", AMes2}, {"anuTipo", "1"}});
    }
    // The amounts printed after ACaption on its line ("1.234,56", "-5,00").
    static std::vector<std::string> Figures(const std::string& AText, const std::string& ACaption) {
        std::vector<std::string> figures;
        const size_t at = AText.find(ACaption);
        EXPECT_NE(at, std::string::npos) << ACaption << "\n" << AText;
        if (at == std::string::npos)
            return figures;
        const size_t from = at + ACaption.size();
        const std::string line = AText.substr(from, AText.find('\n', from) - from);
        static const std::regex number(R"(-?\d{1,3}(\.\d{3})*,\d\d)");
        for (std::sregex_iterator it(line.begin(), line.end(), number), end; it != end; ++it)
            figures.push_back(it->str());
        return figures;
    }
    // The words printed after ACaption on its line.
    static std::vector<std::string> Words(const std::string& AText, const std::string& ACaption) {
        std::vector<std::string> words;
        const size_t at = AText.find(ACaption);
        EXPECT_NE(at, std::string::npos) << ACaption << "\n" << AText;
        if (at == std::string::npos)
            return words;
        const size_t from = at + ACaption.size();
        std::istringstream line(AText.substr(from, AText.find('\n', from) - from));
        for (std::string word; line >> word;)
            words.push_back(word);
        return words;
    }
    // A line of annex AAnexo's 2024 layout (annex type 3), as the customer's layout table has it.
    // The 2024 lines of the annexes typed in as a fresh install ships them, whatever lines
    // another test of the suite laid out for them.
    static void ShippedLayout() {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM LRF_BG_ANEXO_ITENS WHERE EXE_ANO = 2024"
                       " AND ANEXO IN (26, 42, 49, 53)");
        db->ExecuteSql("DELETE FROM TORVANE_ANEXO_ITENS_COPIA WHERE EXE_ANO = 2024");
        db->ExecuteSql("EXECUTE PROCEDURE TORVANE_CARREGA_ANEXO_ITENS(2024)");
    }
    static void Layout(int AId, int AAnexo, int AGrupo, int ALinha, const std::string& ATexto) {
        Session->Database()->ExecuteSql(
            "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, TIPO_ANEXO, GRUPO, LINHA,"
            " LINHA_PAI, DESCRICAO) VALUES (?, 2024, ?, 3, ?, ?, 0, ?)",
            {TFieldValue(AId), TFieldValue(AAnexo), TFieldValue(AGrupo), TFieldValue(ALinha),
             TFieldValue(ATexto)});
    }
};

// Every annex of the annual accounts prints, in the months' send and in the closing one; the
// annexes read on a sibling server (307, 323, 325) and those of fixed statements (317, 326) are
// not this table's.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, EveryAnnexPrintsFromTheShippedGroups) {
    for (int tag : {262, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298,
                    299, 300, 301, 302, 303, 304, 305, 306, 308, 309, 310, 311, 312, 313, 314,
                    315, 316, 318, 319, 320, 321, 322, 324, 327, 328, 329, 351, 352, 362, 363,
                    364, 368, 388, 391}) {
        for (int mes2 : {1, 12}) {
            const TResult printed = Annual(tag, mes2);
            EXPECT_EQ(printed.Status, 2) << tag << " / " << mes2 << ": " << printed.Message;
            EXPECT_EQ(printed.Message.find("Não foi encontrada"), std::string::npos)
                << tag << ": " << printed.Message;
        }
    }
    // An annex no document keeps says so instead of printing empty.
    const TResult court = Annual(301);
    EXPECT_NE(court.Text.find("Não mantido neste sistema"), std::string::npos) << court.Text;
}

// Annex 19 of the annual accounts prints the cash flows with every line of the model and its two
// columns headed as the statement heads them, accents and all.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, Annex19PrintsTheCashFlowsModelsLines) {
    const TResult court = Annual(289, 12);
    ASSERT_EQ(court.Status, 2) << court.Message;
    for (const char* text :
         {"EXERCÍCIO ATUAL", "EXERCÍCIO ANTERIOR", "Outros Desembolsos de Investimentos",
          "Integralização do Capital Social de Empresas Dependentes",
          "Transferências de Capital Recebidas", "Outros Ingressos de Financiamento",
          "Outros Desembolsos de Financiamento"})
        EXPECT_NE(court.Text.find(text), std::string::npos) << text << "\n" << court.Text;
    EXPECT_EQ(court.Text.find("EXERCICIO"), std::string::npos) << court.Text;
}

// Annex 7 of the annual accounts is the budget law's annex 7: the action's line and the function's
// carry the same four amounts.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, Annex7IsTheBudgetLawsProgrammeOfWork) {
    const TResult court = Annual(321), law = PrintOf(65, {{"mes2", 1}});
    ASSERT_EQ(court.Status, 2) << court.Message;
    ASSERT_EQ(law.Status, 2) << law.Message;
    for (const char* line : {"04.122.0001.2001", "Administração"}) {
        const auto printed = Figures(court.Text, line);
        EXPECT_EQ(printed.size(), 4u) << line << "\n" << court.Text;
        EXPECT_EQ(printed, Figures(law.Text, line)) << line << "\n" << court.Text << law.Text;
    }
    EXPECT_EQ(Figures(court.Text, "04.122.0001.2001").back(), "150.000,00") << court.Text;
}

// Annex 17 of the annual accounts (tags 262 and 287) is the budget law's floating debt: the
// consignation and the unprocessed restos move alike, and the restos by exercise read the same.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, Annex17IsTheBudgetLawsFloatingDebt) {
    const TResult law = PrintOf(72, {{"mes2", 1}, {"anuTipo", "1"}});
    ASSERT_EQ(law.Status, 2) << law.Message;
    for (int tag : {262, 287}) {
        const TResult court = Annual(tag);
        ASSERT_EQ(court.Status, 2) << court.Message;
        for (const char* line : {"INSS", "Restos a pagar não processados de 2023"})
            EXPECT_EQ(Figures(court.Text, line), Figures(law.Text, line))
                << tag << " " << line << "\n" << court.Text << law.Text;
        if (tag == 262) {  // the 2024 layout of 287 has no group of totals
            EXPECT_EQ(Figures(court.Text, "TOTAL DA DÍVIDA FLUTUANTE"),
                      (std::vector<std::string>{"5.222,22", "234,57", "0,00", "3.456,79",
                                                "500,00", "1.500,00"}))
                << court.Text;
        }
    }
}

// Annex 18 prints the changes in equity the entity typed in through its route, under the line
// of the exercise's layout.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, Annex18PrintsTheChangesInEquityTypedIn) {
    Session->Database()->ExecuteSql(
        "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, TIPO_ANEXO, GRUPO, LINHA, DESCRICAO)"
        " VALUES (91801, 2024, 18, 3, 1, 1, 'Saldo inicial do exercício')");
    Saved("mutação", Send("POST", "bg/mutacoespatrimonio/",
                          {{"linha", 1}, {"patrimonioSocial", 1000}, {"resultadosAcumulados", 250.5},
                           {"total", 1250.5}}));
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_BG_MUTACOES_PATRIMONIO WHERE EXE_ANO = 2024"
                  " AND ENT_CODIGO = 1 AND LINHA = 1 AND TOTAL = 1250.5"),
              1);
    const TResult court = Annual(316, 12);
    ASSERT_EQ(court.Status, 2) << court.Message;
    EXPECT_EQ(Figures(court.Text, "Saldo inicial do exercício"),
              (std::vector<std::string>{"1.000,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                        "250,50", "0,00", "1.250,50"}))
        << court.Text;
}

// Annexes 10 and 11 read the year's execution: the revenue item forecast and realised (less its
// restitution), the appropriation 11 updated by the decree, committed less the annulment,
// liquidated, paid with the withholding's payment, and its balance.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, Annexes10And11ReadTheBudgetsExecution) {
    const TResult revenue = Annual(302), expense = Annual(318);
    ASSERT_EQ(revenue.Status, 2) << revenue.Message;
    ASSERT_EQ(expense.Status, 2) << expense.Message;
    EXPECT_EQ(Figures(revenue.Text, "Imposto sobre serviços"),
              (std::vector<std::string>{"340.000,00", "39.000,00", "-301.000,00"}))
        << revenue.Text;
    EXPECT_EQ(Figures(expense.Text, "04.122.0001.3.3.90.30.00.00"),
              (std::vector<std::string>{"100.000,00", "20.000,00", "0,00", "120.000,00",
                                        "33.754,21", "12.000,00", "10.234,57", "86.245,79"}))
        << expense.Text;
}

// Annex 12 of the annual accounts is the Balanço Orçamentário: its revenue and expense lines
// carry the same figures as the statement's own print.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, Annex12IsTheBudgetBalance) {
    const TResult court = Annual(362), balance = PrintOf(63, {{"mes2", 1}});
    ASSERT_EQ(court.Status, 2) << court.Message;
    ASSERT_EQ(balance.Status, 2) << balance.Message;
    for (const char* line : {"SUBTOTAL DAS RECEITAS (III) = (I + II)", "Outras Despesas Correntes",
                             "DÉFICIT (VI)"}) {
        const auto printed = Figures(court.Text, line);
        EXPECT_FALSE(printed.empty()) << line << "\n" << court.Text;
        EXPECT_EQ(printed, Figures(balance.Text, line)) << line << "\n" << court.Text
                                                        << balance.Text;
    }
}


// The annexes whose lines the entity types in through a route print what the route stored, under
// the line of the exercise's layout: the COVID-19 sub-annex with its actions (391), the active-debt
// collection with its year placeholders filled (297), the FUNDEB pupils (291) and the pension
// regime's administrative expenses (322).
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, AnnexesTypedInPrintWhatTheirRoutesStored) {
    Layout(95001, 5, 1, 1, "Ações emergenciais de saúde");
    Layout(95002, 5, 9, 90, "Demais aplicações na pandemia");
    Layout(92601, 26, 1, 5, "Lei de cobrança de [EXE_ANO]");
    Layout(92602, 26, 2, 20, "Movimentação da dívida de [EXE_ANO-1]");
    Layout(92603, 26, 3, 27, "Saldo da dívida ativa");
    Layout(94201, 42, 1, 1, "Educação infantil - creche");
    Layout(94901, 49, 1, 1, "Despesas administrativas com pessoal");
    Layout(94902, 49, 2, 2, "Taxa de administração do RPPS");

    Saved("subanexo covid",
          Send("POST", "subanexocovid",
               {{"conBgSubanexoCovid19Itens",
                 TJson::array({{{"id", 1}, {"exeAno", 2024}, {"entCodigo", 1},
                                {"vlApFinanceiro", 1500.25}, {"vlRecFederal", 200},
                                {"vlTotalGeral", 1700.25}},
                               {{"id", 90}, {"exeAno", 2024}, {"entCodigo", 1},
                                {"vlRecProprios", 50}, {"vlTotalGeral", 50}}})},
                {"conBgSubanexoCovid19Acao",
                 TJson::array({{{"id", 0}, {"acCodigo", 7}, {"funcional", "10.301.0001.2001"},
                                {"tipoAplicacao", 2}, {"aplicacao", "Testes rápidos"}}})}}));
    Saved("cobrança da dívida ativa",
          Send("PUT", "cobrancadivida/",
               {{"conBgCobrancaDividaAtivaItens",
                 TJson::array({{{"linha", 5}, {"grupo", 1}, {"data", "15/03/2024"},
                                {"leiDecreto", "Lei 123/2024"}, {"valorAcoes", 1000},
                                {"valoresObtidos", 250.5}},
                               {{"linha", 20}, {"grupo", 2}, {"valorMovimentacao", 3000}},
                               {{"linha", 27}, {"grupo", 3}, {"principal", 2000},
                                {"correcao", 500}, {"multa", 300}, {"juros", 200},
                                {"total", 3000}, {"percentual", 100}}})}}));
    Saved("alunos do FUNDEB",
          Send("POST", "alunosFundeb/",
               {{"conBgAlunosFundebLote",
                 TJson::array({{{"linha", 1}, {"grupo", 1}, {"qtdCensoEscolar", 120},
                                {"qtdFinalExercicio", 115}}})}}));
    Saved("despesas administrativas do RPPS",
          Send("POST", "despesaadministrativa/",
               {{"conRppsDespesasAdmLote",
                 TJson::array({{{"bcdaCodigo", 1}, {"entCodigo", 1}, {"exeAno", 2024},
                                {"daValor", 4321.09}, {"daPercentual", 1.5}},
                               {{"bcdaCodigo", 2}, {"entCodigo", 1}, {"exeAno", 2024},
                                {"daValor", 100}, {"daPercentual", 0.25}}})}}));

    const struct {
        int Tag;
        const char* Line;
        std::vector<std::string> Printed;
    } cases[] = {
        {391, "Ações emergenciais de saúde",
         {"1.500,25", "0,00", "0,00", "200,00", "0,00", "0,00", "0,00", "0,00", "0,00",
          "1.700,25"}},
        {391, "Demais aplicações na pandemia",
         {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "50,00", "50,00"}},
        {297, "Lei de cobrança de 2024", {"1.000,00", "250,50"}},
        {297, "Movimentação da dívida de 2023", {"3.000,00"}},
        {297, "Saldo da dívida ativa",
         {"2.000,00", "500,00", "300,00", "200,00", "3.000,00", "100,00"}},
        {322, "Despesas administrativas com pessoal", {"4.321,09", "1,50"}},
        {322, "Taxa de administração do RPPS", {"100,00", "0,25"}},
    };
    for (const auto& c : cases) {
        const TResult court = Annual(c.Tag, 12);
        ASSERT_EQ(court.Status, 2) << c.Tag << ": " << court.Message;
        EXPECT_EQ(court.Text.find("sua impressão não é feita"), std::string::npos) << court.Text;
        EXPECT_EQ(Figures(court.Text, c.Line), c.Printed) << c.Tag << " " << c.Line << "\n"
                                                          << court.Text;
    }
    // The sub-annex's actions follow the lines of its last group; the law of the active debt
    // prints beside its line.
    const TResult covid = Annual(391, 12), divida = Annual(297, 12);
    EXPECT_NE(covid.Text.find("7 - Testes rápidos"), std::string::npos) << covid.Text;
    EXPECT_NE(covid.Text.find("10.301.0001.2001"), std::string::npos) << covid.Text;
    EXPECT_NE(divida.Text.find("Lei 123/2024"), std::string::npos) << divida.Text;
    // Pupils are counts, not amounts.
    const TResult pupils = Annual(291, 12);
    ASSERT_EQ(pupils.Status, 2) << pupils.Message;
    EXPECT_EQ(Words(pupils.Text, "Educação infantil - creche"),
              (std::vector<std::string>{"120", "115"}))
        << pupils.Text;
}

// A fresh install ships the lines of the annexes typed in: the FUNDEB pupils' grid lists them,
// takes the counts back through its route and the annex prints them, each stage with the pupils
// of its lines; the lines the routes'
// checks name (active debt 20 and 27, administrative expense 3 and 8) are in the groups those
// checks word, and the investments' classification lists its kinds.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, ShippedLinesOfTheAnnexesTypedInAreEnteredAndPrinted) {
    ShippedLayout();
    const TAnswer grid = Send("GET", "alunosFundeb/");
    ASSERT_EQ(grid.Status, 200) << grid.Body.dump();
    TJson lines = grid.Body["data"].value("conBgAlunosFundebArray", TJson::array());
    ASSERT_EQ(lines.size(), 18u) << grid.Body.dump();
    for (TJson& line : lines) {
        line["qtdCensoEscolar"] = 0, line["qtdFinalExercicio"] = 0;
        if (line.value("linha", 0) == 2)
            line["qtdCensoEscolar"] = 120, line["qtdFinalExercicio"] = 115;
        if (line.value("linha", 0) == 9)
            line["qtdCensoEscolar"] = 300, line["qtdFinalExercicio"] = 290;
    }
    EXPECT_EQ(lines[0].value("descricao", ""), "Educação infantil") << lines.dump();
    EXPECT_EQ(lines[0].value("negrito", ""), "S") << lines.dump();
    Saved("alunos do FUNDEB", Send("POST", "alunosFundeb/", {{"conBgAlunosFundebLote", lines}}));
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_BG_ALUNOS_FUNDEB WHERE EXE_ANO = 2024 AND"
                  " ENT_CODIGO = 1"),
              18);
    const TResult pupils = Annual(291, 12);
    ASSERT_EQ(pupils.Status, 2) << pupils.Message;
    const struct {
        const char* Line;
        std::vector<std::string> Printed;
    } printed[] = {
        {"Educação infantil", {"120", "115"}},
        {"Creche em tempo integral - pública", {"120", "115"}},
        {"Ensino fundamental", {"300", "290"}},
        {"Anos iniciais do ensino fundamental urbano", {"300", "290"}},
        {"Educação de jovens e adultos com avaliação no processo", {"0", "0"}},
    };
    for (const auto& c : printed)
        EXPECT_EQ(Words(pupils.Text, c.Line), c.Printed) << c.Line << "\n" << pupils.Text;

    const struct {
        const char* Route;
        const char* Array;
        const char* Key;
        int Line;
        int Group;
        const char* Text;
    } named[] = {
        {"cobrancadivida/", "conBgCobrancaDividaAtivaArray", "linha", 20, 2,
         "Saldo da dívida ativa em 31/12/2024"},
        {"cobrancadivida/", "conBgCobrancaDividaAtivaArray", "linha", 27, 3,
         "Total do saldo da dívida ativa"},
        {"despesaadministrativa/", "conRppsDespesasAdms", "bcdaCodigo", 3, 1,
         "Despesas da administração do RPPS no exercício"},
        {"despesaadministrativa/", "conRppsDespesasAdms", "bcdaCodigo", 8, 3,
         "Despesas administrativas empenhadas no exercício"},
    };
    for (const auto& c : named) {
        const TAnswer list = Send("GET", c.Route);
        ASSERT_EQ(list.Status, 200) << c.Route << list.Body.dump();
        const TJson rows = list.Body["data"].value(c.Array, TJson::array());
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const TJson& r) {
            return r.value(c.Key, 0) == c.Line;
        });
        ASSERT_NE(row, rows.end()) << c.Route << " " << c.Line << list.Body.dump();
        EXPECT_EQ(row->value("grupo", 0), c.Group) << c.Route << " " << c.Line;
        EXPECT_EQ(row->value("descricao", ""), c.Text) << c.Route << " " << c.Line;
    }
    const TAnswer kinds = Send("GET", "pesquisas/classificacaoinvestce/");
    ASSERT_EQ(kinds.Status, 200) << kinds.Body.dump();
    const std::string listed = kinds.Body.dump();
    EXPECT_NE(listed.find("Títulos de emissão do Tesouro Nacional (art. 7º, I, a)"),
              std::string::npos)
        << listed;
    EXPECT_EQ(listed.find("Renda fixa (art. 7º)"), std::string::npos) << listed;
}

// A line of the customer's own for an annex of an exercise replaces the shipped lines of that
// annex and exercise, whole; the other annexes keep theirs.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, CustomersOwnLinesReplaceTheShippedAnnex) {
    const auto count = [](int AAnexo) {
        return Int("SELECT COUNT(*) FROM LRF_BG_ANEXO_ITENS WHERE EXE_ANO = 2024 AND ANEXO = " +
                   std::to_string(AAnexo));
    };
    ShippedLayout();
    ASSERT_EQ(count(42), 18);
    ASSERT_EQ(count(26), 22);
    Layout(84201, 42, 1, 1, "Creche do município");
    Layout(84202, 42, 1, 2, "Pré-escola do município");
    EXPECT_EQ(count(42), 2);
    EXPECT_EQ(count(26), 22);
    const TAnswer grid = Send("GET", "alunosFundeb/");
    ShippedLayout();
    ASSERT_EQ(grid.Status, 200) << grid.Body.dump();
    EXPECT_EQ(grid.Body["data"].value("conBgAlunosFundebArray", TJson::array()).size(), 2u)
        << grid.Body.dump();
}


// For a list of entities an annex typed in sums what each entity stored on a line; a percentage,
// each entity's own, is left empty then.
TEST_F(ScenarioYearAnnualAccountsAnnexesTest, AnnexesTypedInSumTheListedEntities) {
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Fundo de"
        " Previdência') MATCHING (ENT_CODIGO)");
    Layout(94907, 49, 1, 7, "Despesas com consultoria atuarial");
    const auto save = [](int AEntidade, double AValor, double APercentual) {
        auto client = Session->Client();
        client.set_default_headers({{"entidade", std::to_string(AEntidade)},
                                    {"idusuario", "1"},
                                    {"exercicio", "2024"},
                                    {"competencia", "1"}});
        const TJson body = {
            {"conRppsDespesasAdmLote",
             TJson::array({{{"bcdaCodigo", 7}, {"entCodigo", AEntidade}, {"exeAno", 2024},
                            {"daValor", AValor}, {"daPercentual", APercentual}}})}};
        Saved("despesas administrativas da entidade " + std::to_string(AEntidade),
              Answer(client.Post(kApi + "despesaadministrativa/", body.dump(),
                                 "application/json")));
    };
    save(1, 100, 2);
    save(2, 50.5, 3);
    const struct {
        const char* Lista;
        std::vector<std::string> Printed;
    } cases[] = {
        {"1", {"100,00", "2,00"}},
        {"2", {"50,50", "3,00"}},
        {"1,2", {"150,50"}},
    };
    for (const auto& c : cases) {
        const TResult court = PrintOf(322, {{"mes1", 1},
                                            {"mes2", 12},
                                            {"anuTipo", "1"},
                                            {"consolidado", 1},
                                            {"strentidadesselecionadas", c.Lista}});
        ASSERT_EQ(court.Status, 2) << c.Lista << ": " << court.Message;
        EXPECT_EQ(Figures(court.Text, "Despesas com consultoria atuarial"), c.Printed)
            << c.Lista << "\n" << court.Text;
    }
}

}  // namespace scenario_year
