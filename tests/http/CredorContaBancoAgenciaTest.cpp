// A creditor's bank account lists with its bank and its agency: an account whose bank or agency
// row is missing is stored with the creditor but not listed in its detail.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace credor_conta_banco_agencia_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/credor/";

class CredorContaBancoAgenciaTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (1, "
                       "'Banco do Brasil', '001')");
        db->ExecuteSql("INSERT INTO CON_AGENCIA (AGE_CODIGO, AGE_AGENCIA, AGE_NOME, BAN_CODIGO)"
                       " VALUES (10, '0001-9', 'Centro', 1)");
    }
    static int Count(const std::string& ACondition) {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM CON_CREDOR_CONTA_CORRENTE WHERE " +
                                  ACondition)["N"]
                .AsInteger());
    }
    static TJson Account(int ABank, int AAgency, const std::string& ANumber, int APadrao) {
        return {{"banCodigo", ABank}, {"ageCodigo", AAgency}, {"cocConta", ANumber},
                {"operacao", ""},     {"padrao", APadrao}};
    }
};

TEST_F(CredorContaBancoAgenciaTest, AnAccountWithoutItsBankOrAgencyRowIsStoredButNotListed) {
    const TJson body = {{"crePessoa", "J"},
                        {"creNome", "Construtora Contas"},
                        {"creCnpj", "11.444.777/0001-61"},
                        {"creFantasia", "Contas"},
                        {"crePortecredor", 1},
                        {"creDtCadastro", "10/05/1980"},
                        {"creCep", "79000000"},
                        {"creMunIbge", 1},
                        {"creCidade", "Campo Grande"},
                        {"creEstado", "MS"},
                        {"idTpLogradouro", 1},
                        {"creRua", "Rua 14 de Julho"},
                        {"creBairro", "Centro"},
                        {"credorConta",
                         {Account(1, 10, "111-1", 0), Account(99, 10, "222-2", 2),
                          Account(1, 98, "333-3", 1)}}};
    const TAnswer saved =
        Answer(Session->Client().Post(kRoute, body.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string code = std::to_string(saved.Body["data"]["creCodigo"].get<int>());
    EXPECT_EQ(Count("CRE_CODIGO = " + code), 3);

    const TAnswer detail = Answer(Session->Client().Get(kRoute + "detalhe/?creCodigo=" + code));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& accounts = detail.Body["data"]["credorConta"];
    ASSERT_EQ(accounts.size(), 1u) << detail.Body.dump();
    EXPECT_EQ(accounts[0]["cocConta"], "111-1");
    EXPECT_EQ(accounts[0]["banNome"], "Banco do Brasil");
    EXPECT_EQ(accounts[0]["febraban"], "001");
    EXPECT_EQ(accounts[0]["ageAgencia"], "0001-9");
    EXPECT_EQ(accounts[0]["ageNome"], "Centro");
}

}  // namespace credor_conta_banco_agencia_tests
