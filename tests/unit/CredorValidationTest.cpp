/*
 * Runs validaCredor on one nearly complete creditor body under different state codes and compares
 * the path and message pairs it reports. A scoped guard swaps the state code, a builder makes the
 * JSON body, and a helper parses it, validates it and flattens the errors. The code lives in the
 * shared Settings(), so a guard must exist before the validation runs and must end before the next
 * one starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "domain/creditors/ConCredor.hpp"
#include "domain/creditors/CredorController.hpp"
#include "framework/SystemConfig.hpp"

// The creditor rules that depend on the installation's state: Mato Grosso (51) reports the
// creditors to the Aplic, which asks for the nationality and the kind of company.
namespace credor_validation_tests {

class StateCode {
public:
    // exchange stores the new code and returns the previous one in one step, so the destructor can
    // put it back even when a test leaves early.
    explicit StateCode(int ACode) : FSaved(Settings().ClientStateCode.exchange(ACode)) {}
    ~StateCode() { Settings().ClientStateCode = FSaved; }

private:
    int FSaved;
};

// creNacionalidade and creTipoempresa are left out so that the expected errors come from their
// absence. The body carries both a CPF and a CNPJ, so it serves "F", "J" and "P" alike.
TJson Creditor(const char* APessoa) {
    return {{"crePessoa", APessoa},        {"creCpf", "529.982.247-25"},
            {"creCnpj", "11.222.333/0001-81"}, {"creNome", "Nome"},
            {"creFantasia", "Fantasia"},    {"crePortecredor", 1},
            {"creDtCadastro", "01/01/2020"}, {"creCep", "78000000"},
            {"creMunIbge", 5},              {"creCidade", "Cuiabá"},
            {"creEstado", "MT"},            {"idTpLogradouro", 1},
            {"creRua", "Avenida do CPA"},   {"creBairro", "Centro"}};
}

std::vector<std::pair<std::string, std::string>> Errors(const TJson& ABody) {
    // The callback answers true for any creditor, so it gives the validation no reason to object.
    const TReturnError result = TCredorController::validaCredor(
        *TConCredorDetalhe::FromJson(ABody), [](const TConCredor&) { return true; });
    std::vector<std::pair<std::string, std::string>> errors;
    for (const TJson& entry : result.Ferror) errors.emplace_back(entry["path"], entry["message"]);
    // status has to be true exactly when the error list is empty. EXPECT does not stop the helper,
    // so the caller still compares the list.
    EXPECT_EQ(result.status, errors.empty());
    return errors;
}

TEST(CredorValidationTest, MatoGrossoAsksForNationalityAndKindOfCompany) {
    const std::pair<std::string, std::string> nationality = {
        "creNacionalidade", "Atenção campo nacionalidade é um campo obrigatorio para o Aplic."};
    const std::pair<std::string, std::string> kind = {
        "creTipoempresa", "O campo tipo de empresa não esta preenchido. Favor preenchê-lo."};
    struct Case {
        int state;
        const char* pessoa;
        std::vector<std::pair<std::string, std::string>> errors;
    };
    // The body lacks both fields in each case: 51 with "F" misses only the nationality, 51 with
    // "J" only the kind of company, and "P" neither. States 50 and 0 ask for nothing.
    const std::vector<Case> cases = {
        {51, "F", {nationality}}, {51, "J", {kind}}, {51, "P", {}},
        {50, "F", {}},            {50, "J", {}},     {0, "F", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.pessoa);
        // Destroyed at the end of each pass, so the next case starts from the saved code.
        StateCode state(c.state);
        EXPECT_EQ(Errors(Creditor(c.pessoa)), c.errors);
    }
    StateCode state(51);
    TJson filled = Creditor("F");
    filled["creNacionalidade"] = "Brasileira";
    EXPECT_TRUE(Errors(filled).empty());
}

}  // namespace credor_validation_tests
