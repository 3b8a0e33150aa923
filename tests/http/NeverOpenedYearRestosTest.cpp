// A municipality that starts on the system in 2025 never opens 2024: it types the 2024
// appropriations its restos name and the restos themselves into 2025. The appropriation of the
// year never opened is saved; a posting dated in that year is still refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace never_opened_year_restos_tests {

using TJson = nlohmann::ordered_json;

const std::string kV1 = "/api/v1/torvane/contabil/";

class NeverOpenedYearRestosTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {// The test servers start with their years opened: 2024 and 2025 are made new.
              "DELETE FROM CON_EXERCICIO WHERE EXE_ANO IN (2024, 2025)",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
              " VALUES (980, 'Comercial Norte', 'J', '11222333000181')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (980, 1, 2024, 1, '02', '001', 'Secretaria')",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
              " MATCHING (ENT_CODIGO)"})
            db->ExecuteSql(sql);
    }

    static TAnswer Send(const std::string& AMethod, const std::string& APath, const TJson& ABody,
                        int AExercise) {
        auto client = Session->Client();
        const httplib::Headers headers = {{"exercicio", std::to_string(AExercise)},
                                          {"competencia", "3"}};
        const std::string body = ABody.dump();
        return Answer(AMethod == "PUT"
                          ? client.Put(kV1 + APath, headers, body, "application/json")
                          : client.Post(kV1 + APath, headers, body, "application/json"));
    }
};

TEST_F(NeverOpenedYearRestosTest, RestosOfTheYearBeforeAreTypedWithTheirAppropriation) {
    const TAnswer opened = Send("PUT", "exercicio/", {{"exeAno", 2025}, {"exeFechado", 0}}, 2025);
    ASSERT_EQ(opened.Status, 200) << opened.Body.dump();

    // The 2024 appropriation, typed in 2024's budget although 2024 has no exercise row.
    const TJson appropriation = {
        {"exeAno", 2024},        {"entCodigo", 1},         {"desOrgao", "02"},
        {"desUnidade", "001"},   {"desFuncao", "04"},      {"desSubfuncao", "122"},
        {"desPrograma", "0001"}, {"desProjat", "2001"},    {"desC1", "3"},
        {"desC2", "3"},          {"desC3", "90"},          {"desC4", "30"},
        {"desC5", "00"},         {"desC6", "00"},          {"desCaracterizacao", "Material"},
        {"fonteIduso", 1},       {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
        {"drgrpCodigo", 1},      {"drespCodigo", 500},     {"destrecCodigo", "0000"},
        {"desValorFixa", 5000},  {"reoEstmesTotal", 5000}, {"reoEstmes1", 5000},
        {"idOrgao", 980}};
    const TAnswer saved = Send("POST", "despesa/", appropriation, 2024);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    const int reduced = saved.Body["data"].value("desCodreduzido", 0);
    ASSERT_GT(id, 0) << saved.Body.dump();

    // Its restos commitment, typed into 2025 and naming it.
    const TJson restos = {
        {"empNEmpenho", 41},       {"empAno", 2024},        {"empData", "10/05/2024"},
        {"empDia", 10},            {"mesMes", 5},           {"empTipoEmpenho", 1},
        {"creCodigo", 980},        {"tdespCodigo", 1},      {"empHistorico", "Material"},
        {"desOrgao", "02"},        {"desUnidade", "001"},   {"desFuncao", "04"},
        {"desSubfuncao", "122"},   {"desPrograma", "0001"}, {"desProjat", "2001"},
        {"desC1", "3"},            {"desC2", "3"},          {"desC3", "90"},
        {"desC4", "30"},           {"desC5", "00"},         {"desC6", "00"},
        {"desSubelemento", "01"},  {"desCodreduzido", reduced}, {"idDespesa", id},
        {"empValor", 1000},        {"empRef", 8},           {"empSupFundos", 0},
        {"resProcessado", 0},      {"fonteIduso", 1},       {"fonteRecursos", "500"},
        {"empenhoRestosFonte", TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                              {"valor", 1000}, {"drgrpCodigo", 1}}})},
        {"empenhoPrevPag", TJson::array({{{"prevData", "30/06/2025"}}})}};
    const TAnswer carried = Send("POST", "empenhorestos/", restos, 2025);
    ASSERT_EQ(carried.Status, 200) << carried.Body.dump();
    const auto row = Session->Database()->GetValueFromSql(
        "SELECT EXE_ANO || '/' || EMP_ANO || '/' || ID_DESPESA AS R FROM CON_EMPENHO_RESTOS"
        " WHERE EMP_N_EMPENHO = 41");
    EXPECT_EQ(row.at("R").AsString(), "2025/2024/" + std::to_string(id));

    // A document of the year never opened is still refused.
    const TAnswer commitment =
        Send("POST", "empenho/",
             {{"empData", "15/03/2024"}, {"desCodreduzido", reduced}, {"desSubelemento", "01"},
              {"creCodigo", 980}, {"tdespCodigo", 1}, {"empValor", 100.0},
              {"empHistorico", "Material"}, {"empRef", 8}},
             2024);
    EXPECT_EQ(commitment.Status, 400) << commitment.Body.dump();
    EXPECT_NE(commitment.Body.dump().find("O exercício 2024 não foi aberto"), std::string::npos)
        << commitment.Body.dump();
}

}  // namespace never_opened_year_restos_tests
