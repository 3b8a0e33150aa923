// The bank-account list (tag 201) of accounts entered through the API only: a bank, its agency and
// accounts whose PCASP account is typed as a user types it (nine digits, dotted) with a source of
// the exercise. The save keeps the chart's eleven digits and the installation's state version of
// the source, which is what the list joins on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LegalPrint.hpp"

namespace bank_account_list_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class BankAccountListTest : public legal_print::TLegalSuite {
protected:
    static void SetUpTestSuite() {
        // The exercise opened: its chart and sources installed.
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (::testing::Test::HasFatalFailure())
            return;
        // The entity's settings the print header reads.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
            " MATCHING (ENT_CODIGO)");
    }

    static TAnswer Post(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot + APath, ABody.dump(), "application/json"));
    }
};

TEST_F(BankAccountListTest, AnAccountSavedWithATypedPcaspCodeIsListed) {
    const TAnswer bank = Post("banco", {{"febraban", "001"}, {"banNome", "Banco do Brasil"}});
    ASSERT_EQ(bank.Status, 200) << bank.Body.dump();
    const int banCodigo = bank.Body["data"].value("banCodigo", 0);
    const TAnswer agency = Post("agencia", {{"febraban", "001"}, {"banCodigo", banCodigo},
                                            {"ageNome", "Agência Centro"}, {"ageAgencia", "1234"},
                                            {"ageDigito", "5"}});
    ASSERT_EQ(agency.Status, 200) << agency.Body.dump();
    const int ageCodigo = agency.Body["data"].value("ageCodigo", 0);

    struct TCase {
        const char* Typed;
        const char* Descricao;
    };
    for (const TCase& c : std::vector<TCase>{{"111111900", "Movimento nove dígitos"},
                                             {"1.1.1.1.1.19", "Movimento com pontos"}}) {
        SCOPED_TRACE(c.Typed);
        const TAnswer saved = Post(
            "contacorrente/",
            {{"cocDescricao", c.Descricao}, {"banCodigo", banCodigo}, {"ageCodigo", ageCodigo},
             {"cocAgencia", "1234"}, {"contaUnidadegestora", "S"}, {"cocConta", "55001-2"},
             {"pcaspCodigo", c.Typed}, {"cocDataAbertura", "02/01/2024"}, {"tipoAplicacao", "M"},
             {"naturezaRecurso", "L"}, {"cocInicioControle", "02/01/2024"}, {"cocTipoconta", "1"},
             {"entCodigo", 1}, {"pnlCodreduzido", 300},
             {"fontes", TJson::array({{{"exeAno", 2024}, {"entCodigo", 1}, {"fonteIduso", 1},
                                       {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                       {"ativo", "S"}, {"saldoInicial", 0}}})}});
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        // The answer gives the code as stored.
        EXPECT_EQ(saved.Body["data"].value("pcaspCodigo", ""), "11111190000") << saved.Body.dump();
    }

    const TResult printed = Printed(Body(201), 2024, 1);
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    for (const char* what : {"Movimento nove dígitos", "Movimento com pontos", "11111190000",
                             "1500.0"})
        EXPECT_NE(printed.Text.find(what), std::string::npos) << what << "\n" << printed.Text;
}

}  // namespace bank_account_list_tests
