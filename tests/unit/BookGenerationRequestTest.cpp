// The reading of the book-generation request into a run's parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/accounting/EncerramentoBalancoController.hpp"
#include "framework/Json.hpp"

namespace book_generation_request_tests {

struct TRead {
    TparamsStart Params;
    TparamsTabelas Tabelas;
};

TRead Read(const std::string& ABody) {
    TRequestContent snapshot;
    snapshot.body = ABody;
    snapshot.header["entidade"] = "4";
    snapshot.header["exercicio"] = "2025";
    snapshot.header["competencia"] = "07";
    snapshot.params["protocolID"] = "PROT-9";
    TRead read;
    TEncerramentoBalancoController::ReadRequest(snapshot, read.Params, read.Tabelas);
    return read;
}

// The steps as "label/kind code/closing" words.
std::vector<std::string> Steps(const TparamsStart& AParams) {
    std::vector<std::string> steps;
    for (const auto& m : AParams.meses)
        steps.push_back(std::to_string(m.mes) + " " + m.mes_descricao + "/" +
                        std::to_string(static_cast<int>(m.tipoGeracao)) +
                        (m.EncerrarCompetencia ? "/E" : ""));
    return steps;
}

const TJson kRequest = {
    {"entidade", 2},
    {"exercicio", 2024},
    {"mesSelecionado", 1},
    {"ultimoMes", 1},
    {"encerrarCompetencia", true},
    {"Geracao", 0},
    {"usuario", "ana"},
    {"NomeDaMaquima", "  "},
    {"tabelas", TJson::array({{{"tabela", 5}, {"filtro", "EMP = 1"}}, {{"filtro", "EMP = 2"}},
                              {{"tabela", 300}}})},
    {"meses", TJson::array({{{"mes", 99}}, {{"mes", 0}}, {{"mes", 1}, {"EncerrarCompetencia", true}}})},
};

TEST(BookGenerationRequest, WrappedAndBareGiveTheSameRunOfSixSteps) {
    const std::vector<std::string> expected = {
        "99 Orçamento/0", "0 Carga Inicial/1", "0 Encerramento da Carga Inicial/2",
        "1 Janeiro/3",    "1 Encerramento/4",  "1 Encerramento dos Restos/4/E"};
    for (const std::string& body :
         {kRequest.dump(), TJson{{"processoContabilizacao", kRequest}}.dump()}) {
        const TRead read = Read(body);
        EXPECT_EQ(Steps(read.Params), expected) << body;
        EXPECT_EQ(read.Params.entidade, 2);
        EXPECT_EQ(read.Params.ano, 2024);
        EXPECT_EQ(read.Params.usuario, "ana");
        EXPECT_EQ(read.Params.NomeDaMaquima, "SERVIDOR");
        EXPECT_EQ(read.Params.protocolID, "PROT-9");
        EXPECT_TRUE(read.Params.Initial);
        // An item without "tabela" repeats the one before; only the low 8 bits count.
        ASSERT_EQ(read.Tabelas.size(), 3u);
        EXPECT_EQ(read.Tabelas[0].tabela, 5);
        EXPECT_EQ(read.Tabelas[1].tabela, 5);
        EXPECT_EQ(read.Tabelas[1].filtro, "EMP = 2");
        EXPECT_EQ(read.Tabelas[2].tabela, 300 & 0xFF);
        EXPECT_EQ(read.Tabelas[2].filtro, "");
    }
}

TEST(BookGenerationRequest, TheClosingFlagFollowsClosingMonthMapAndItsOwnMember) {
    struct Case {
        const char* Name;
        TJson Members;
        bool Closes;
        int MesEncerramento;
    };
    const std::vector<Case> cases = {
        {"no closing month", {}, false, 0},
        {"closing month 12", {{"mesEncerramento", 12}}, true, 12},
        {"map turns it off", {{"mesEncerramento", 12}, {"mapa", 1}}, false, -1},
        {"map with the member on",
         {{"mesEncerramento", 12}, {"mapa", 1}, {"encerrarCompetencia", true}}, true, -1},
        {"member off wins", {{"mesEncerramento", 12}, {"encerrarCompetencia", false}}, false, 12},
        {"encerra changes the month, not the flag", {{"encerra", 5}}, false, 5},
    };
    for (const auto& c : cases) {
        TJson body = {{"exercicio", 2024}, {"ultimoMes", 12}, {"meses", TJson::array({{{"mes", 12}}})}};
        for (const auto& [name, value] : c.Members.items()) body[name] = value;
        const TRead read = Read(body.dump());
        EXPECT_EQ(read.Params.meses.size(), c.Closes ? 3u : 1u) << c.Name;
        EXPECT_EQ(read.Params.mesEncerramento, c.MesEncerramento) << c.Name;
    }
}

TEST(BookGenerationRequest, MissingEntityAndExerciseComeFromTheContext) {
    const TRead read = Read(R"({"meses":[{"mes":7},{"mes":40}],"mesEncerramento":12})");
    EXPECT_EQ(read.Params.entidade, 4);
    EXPECT_EQ(read.Params.ano, 2025);
    EXPECT_EQ(read.Params.mesSelecionado, 7);
    EXPECT_EQ(read.Params.mesEncerramento, -1);
    // An unknown month code is a month step with the label before it.
    EXPECT_EQ(Steps(read.Params), (std::vector<std::string>{"7 Julho/3", "40 Julho/3"}));
}

TEST(BookGenerationRequest, ABodyThatIsNoObjectIsRefused) {
    for (const char* body : {"", "[1]", "nada", "12"})
        EXPECT_THROW(Read(body), std::exception) << body;
}

}  // namespace book_generation_request_tests
