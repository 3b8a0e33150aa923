#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "domain/creditors/ConCertidaoDAO.hpp"

// The creditor register, "api/v1/torvane/contabil/credor/", with its phones, partners,
// certificates and bank accounts, on the server's own database.
namespace credor_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/credor/";
const std::string kSaveFailure = "Não foi possível salvar o Credor";
const std::string kDependents =
    "Esse registro não pode ser excluído porque existem outros registros dependentes do mesmo.";

class CredorTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (1, "
                       "'Banco do Brasil', '001')");
        db->ExecuteSql("INSERT INTO CON_AGENCIA (AGE_CODIGO, AGE_AGENCIA, AGE_NOME, BAN_CODIGO)"
                       " VALUES (77, '0001-9', 'Centro', 1)");
    }

    static TAnswer Save(const TJson& ABody, const std::string& AMethod = "POST") {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kRoute, body, "application/json")
                                        : client.Put(kRoute, body, "application/json"));
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kRoute + APath, AHeaders));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kRoute + APath));
    }
    static int Count(const std::string& ATable, const std::string& ACondition) {
        return static_cast<int>(Session->Database()
                                    ->GetValueFromSql("SELECT COUNT(*) AS N FROM " + ATable +
                                                      " WHERE " + ACondition)["N"]
                                    .AsInteger());
    }
    static std::string Of(int ACode) { return std::to_string(ACode); }
    // A valid CPF of its own for each seed: nine digits and their two check digits.
    static std::string Cpf(int ASeed) {
        std::string digits = std::to_string(700000000 + ASeed * 7919);
        for (int length : {9, 10}) {
            int sum = 0;
            for (int i = 0; i < length; ++i) sum += (digits[i] - '0') * (length + 1 - i);
            digits += static_cast<char>('0' + (sum * 10) % 11 % 10);
        }
        return digits;
    }

    // A natural person that passes every rule.
    static TJson Natural(const std::string& AName, const std::string& ACpf) {
        return {{"crePessoa", "F"},          {"creNome", AName},      {"creCpf", ACpf},
                {"creDtCadastro", "10/05/1980"}, {"creCep", "79000000"}, {"creMunIbge", 1},
                {"creCidade", "Campo Grande"}, {"creEstado", "MS"},    {"idTpLogradouro", 1},
                {"creRua", "Rua 14 de Julho"}, {"creBairro", "Centro"}};
    }
    // A legal person that passes every rule.
    static TJson Legal(const std::string& AName, const std::string& ACnpj) {
        TJson body = Natural(AName, "");
        body.erase("creCpf");
        body["crePessoa"] = "J";
        body["creCnpj"] = ACnpj;
        body["creFantasia"] = AName + " (fantasia)";
        body["crePortecredor"] = 1;
        return body;
    }
    // Saves ABody and gives its code (0 when the save failed).
    static int Saved(const TJson& ABody) {
        const TAnswer answer = Save(ABody);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Status == 200 ? answer.Body["data"]["creCodigo"].get<int>() : 0;
    }
};

TEST_F(CredorTest, EveryFailingRuleOfABodyIsAnsweredAtOnceAndNothingIsWritten) {
    Saved(Legal("Distribuidora Registrada", "11.222.333/0001-81"));
    TJson stored = Natural("Maria Registrada", "529.982.247-25");
    Saved(stored);
    TJson inactive = Natural("José Inativo", "111.444.777-35");
    inactive["creAtivo"] = "I";
    Saved(inactive);

    struct Case {
        const char* what;
        TJson body;
        std::vector<std::pair<std::string, std::string>> errors;
    };
    TJson legal = Legal("", "11.222.333/0001-00");
    legal.erase("creFantasia");
    legal["crePortecredor"] = nullptr;
    legal["creCep"] = "1234567";
    legal["creMunIbge"] = nullptr;
    legal["idTpLogradouro"] = -1;
    legal["creDtCadastro"] = "  /  /    ";
    legal["creTipoempresa"] = "LTDA";
    legal["credorSocio"] = {{{"socNome", ""}, {"socCpf", "123"}}, {{"socNome", "Ana"}}};
    TJson blankCpf = Natural("Pedro", "  ");
    blankCpf["creDtCadastro"] = "";
    blankCpf["creIdentifbeneficiario"] = 3;
    blankCpf["creLeianoBenef"] = nullptr;
    TJson lowerCase = Natural("Lúcia", "123");
    lowerCase["crePessoa"] = "f";
    const std::vector<Case> cases = {
        {"empty body",
         TJson::object(),
         {{"crePessoa", "O campo Tipo do Credor está em branco. Favor preenchê-lo"},
          {"creCnpj", "O campo CNPJ está em branco. Favor preenchê-lo"},
          {"creDtCadastro", "O campo Data de Cadastro está em branco. Favor preenchê-lo"},
          {"creCep", "O campo CEP está em branco. Favor preenchê-lo."},
          {"creMunIbge", "O campo IBGE está em branco. Favor preenchê-lo."},
          {"creCidade", "O campo Cidade está em branco. Favor preenchê-lo."},
          {"creEstado", "O campo Estado está em branco. Favor preenchê-lo."},
          {"creRua", "O campo Logradouro está em branco. Favor preenchê-lo."},
          {"creBairro", "O campo Bairro está em branco. Favor preenchê-lo."}}},
        {"legal person with partners, null integers counted as missing",
         legal,
         {{"creCnpj", "O campo CNPJ está inválido."},
          {"creDtCadastro", "O campo Data de Cadastro está em branco. Favor preenchê-lo"},
          {"creNome", "O campo Razão Social está em branco. Favor preenchê-lo"},
          {"creFantasia", "O campo Nome Fantasia está em branco. Favor preenchê-lo"},
          {"crePortecredor", "O campo Porte do Credor está em branco. Favor preenchê-lo"},
          {"creCep", "O campo CEP está inválido."},
          {"creMunIbge", "O campo IBGE está em branco. Favor preenchê-lo."},
          {"idTpLogradouro", "O campo Tipo Logradouro está em branco. Favor preenchê-lo."},
          {"creTipoempresa",
           "Quando for Pessoa Jurídica do tipo Individual ou Ltda. O Campo Enquadramento da "
           "micro-empresa deve ser preenchido. Favor preenchê-lo."},
          {"socNome", "O campo Nome do Sócio está em branco."},
          {"socCpf", "O campo CPF do Sócio está  inválido."},
          {"socCpf", "O campo CPF do Sócio está em branco."}}},
        {"natural person without CPF and birth date, beneficiary without its law",
         blankCpf,
         {{"creCpf", "O campo CPF está em branco. Favor preenchê-lo"},
          {"creDtCadastro", "O campo Data de Nascimento está em branco. Favor preenchê-lo"},
          {"creLeianoBenef",
           "Quando for especificado a Identificação do Beneficiário, é obrigado informar a Lei de "
           "autorização."}}},
        {"invalid CPF", Natural("Paulo", "529.982.247-00"),
         {{"creCpf", "O campo CPF está inválido."}}},
        {"a lower-case f is no natural person: CNPJ required, CPF not checked",
         lowerCase,
         {{"creCnpj", "O campo CNPJ está em branco. Favor preenchê-lo"}}},
        {"CPF of an active creditor, stored with its mask, sent as digits",
         Natural("Maria Outra", "52998224725"),
         {{"creCpf", "CPF já cadastrado para um Credor Ativo. Maria Outra"}}},
        {"CNPJ of an active creditor, sent with another mask",
         Legal("Distribuidora Nova", "11222333/0001-81"),
         {{"creCnpj", "CNPJ já cadastrado para um Credor Ativo. Distribuidora Nova"}}},
    };
    const int before = Count("CON_CREDOR", "1=1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TAnswer answer = Save(c.body);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        const TJson& errors = answer.Body["data"];
        ASSERT_EQ(errors.size(), c.errors.size()) << answer.Body.dump();
        for (size_t i = 0; i < c.errors.size(); ++i) {
            EXPECT_EQ(errors[i]["path"], c.errors[i].first) << i;
            EXPECT_EQ(errors[i]["message"], c.errors[i].second) << i;
        }
    }
    EXPECT_EQ(Count("CON_CREDOR", "1=1"), before);

    // An inactive creditor does not block its CPF, and a creditor does not block itself.
    EXPECT_GT(Saved(Natural("José Ativo", "111.444.777-35")), 0);
    const TAnswer list = Get("?creNome=EQUALS('Maria%20Registrada')");
    ASSERT_EQ(list.Body["data"]["conCredores"].size(), 1u) << list.Body.dump();
    stored["creCodigo"] = list.Body["data"]["conCredores"][0]["creCodigo"];
    EXPECT_EQ(Save(stored, "PUT").Status, 200);
}

TEST_F(CredorTest, TheSaveWritesTheValueRulesAndTheListDerivesItsColumns) {
    TJson body = Natural("Ana D'Ávila", "935.411.347-80");
    body["creComplemento"] = "  Bloco B, apartamento 1203, fundos  ";
    body["creBairro"] = "Jardim dos Estados Unidos";
    body["contribuinteCprb"] = 0;
    body["pis"] = 0;
    body["cofins"] = 1;
    const int code = Saved(body);
    ASSERT_GT(code, 0);
    EXPECT_EQ(Count("CON_CREDOR",
                    "CRE_CODIGO = " + Of(code) +
                        " AND CRE_NOME = 'Ana D''Ávila' AND CRE_COMPLEMENTO = 'Bloco B, "
                        "apartamento' AND CRE_BAIRRO = 'Jardim dos Estados U' AND CRE_ATIVO = 'A'"
                        " AND OPTANTE_SIMPLES_NACIONAL = 'N' AND CONTRIBUINTE_CPRB = 0 AND PIS IS"
                        " NULL AND USUARIO = 1 AND DATAMOD = CURRENT_DATE"
                        " AND CRE_DT_CADASTRO = '1980-05-10'"),
              1);
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO, "
                   "EMP_VALOR) VALUES (9101, 1, 2024, ?, 100.25)",
                   {code});
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO, "
                   "EMP_VALOR) VALUES (9102, 2, 2024, ?, 50)",
                   {code});
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO, "
                   "EMP_VALOR) VALUES (9103, 1, 2023, ?, 1000)",
                   {code});

    const TAnswer answer = Get("?cpfCnpj=EQUALS('935.411.347-80')");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const TJson& rows = answer.Body["data"]["conCredores"];
    ASSERT_EQ(rows.size(), 1u) << answer.Body.dump();
    EXPECT_EQ(rows[0]["creCodigo"], code);
    EXPECT_EQ(rows[0]["decricaopessoa"], "Física");
    EXPECT_EQ(rows[0]["crePortecredor"], 0);
    EXPECT_DOUBLE_EQ(rows[0]["totalEmpenhoCredor"].get<double>(), 150.25);
    EXPECT_EQ(rows[0]["creDtCadastro"], "10/05/1980");

    // A date that is no date fails the save under its text, before anything is written.
    body["creDtCadastro"] = "31/02/2020";
    body["creCpf"] = "390.533.447-05";
    const TAnswer wrong = Save(body);
    EXPECT_EQ(wrong.Status, 400);
    EXPECT_EQ(wrong.Body["data"], kSaveFailure);
    EXPECT_EQ(wrong.Body["error"], "Data inválida '31/02/2020'") << wrong.Body.dump();
    EXPECT_EQ(Count("CON_CREDOR", "CRE_CPF = '390.533.447-05'"), 0);

    // Nothing matches: "data" {}.
    const TAnswer none = Get("?creNome=EQUALS('Ningu%C3%A9m')");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object());
}

TEST_F(CredorTest, ListFiltersAndPages) {
    const char* names[] = {"Paginado Alfa", "Paginado Beta", "Paginado Gama"};
    for (int i = 0; i < 3; ++i) Saved(Natural(names[i], Cpf(10 + i)));
    const TAnswer page = Get("?creNome=CONTAINING('Paginado')&orderBy=creNome%20desc",
                             {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    const TJson& rows = page.Body["data"]["conCredores"];
    ASSERT_EQ(rows.size(), 1u) << page.Body.dump();
    EXPECT_EQ(rows[0]["creNome"], "Paginado Alfa");
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3");
    EXPECT_EQ(page.Body["data"]["paginacao"]["total"], "2");
}

// A creditor and its four kinds of children, saved, read back and saved again.
TEST_F(CredorTest, ChildrenAreSavedWithTheCreditorAndReadUnpaged) {
    TJson body = Legal("Construtora Filhos", "11.444.777/0001-61");
    body["credorFone"] = {{{"tipo", "Comercial"}, {"numeroFone", "6733334444"}, {"ramal", ""}},
                          {{"tipo", "Celular"}, {"numeroFone", "67999998888"}}};
    body["credorSocio"] = {{{"socNome", "Sócio Um"}, {"socCpf", "123.456.789-09"}},
                           {{"socNome", "Sócio Dois"}, {"socCpf", "529.982.247-25"}}};
    body["credorCertidao"] = {{{"certTipoCertidao", 1},
                               {"certNumero", "INSS-1"},
                               {"certDataemissao", "01/01/2024"},
                               {"certDatavalidade", "30/06/2024"}},
                              {{"certTipoCertidao", 5},
                               {"certNumero", "FGTS-1"},
                               {"certDataemissao", "01/02/2024"},
                               {"certDatavalidade", "31/07/2024"}}};
    body["credorConta"] = {{{"banCodigo", 1}, {"ageCodigo", 77}, {"cocConta", "1234-5"},
                            {"operacao", ""}, {"padrao", 1}}};
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int code = saved.Body["data"]["creCodigo"].get<int>();
    const std::string creditor = "CRE_CODIGO = " + Of(code);
    EXPECT_EQ(Count("SRV_CREDOR_FONE", "CREDOR = " + Of(code)), 2);
    EXPECT_EQ(Count("CON_SOCIO", creditor), 2);
    EXPECT_EQ(Count("CON_CERTIDAO", creditor + " AND CERT_CODIGO IN (1, 2)"), 2);
    EXPECT_EQ(Count("CON_CREDOR_CONTA_CORRENTE", creditor + " AND OPERACAO IS NULL"), 1);
    EXPECT_GT(saved.Body["data"]["credorSocio"][1]["socCodigo"].get<int>(),
              saved.Body["data"]["credorSocio"][0]["socCodigo"].get<int>());

    // The detail reads every child, whatever paging headers the front-end sends; the account
    // lists with its bank and agency.
    const httplib::Headers paged = {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "1"}};
    const TAnswer detail = Get("detalhe/?creCodigo=" + Of(code), paged);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    TJson read = detail.Body["data"];
    EXPECT_EQ(read["credorFone"].size(), 2u);
    EXPECT_EQ(read["credorSocio"].size(), 2u);
    ASSERT_EQ(read["credorCertidao"].size(), 2u);
    EXPECT_EQ(read["credorCertidao"][0]["certTipoDescricao"], "INSS");
    ASSERT_EQ(read["credorConta"].size(), 1u) << detail.Body.dump();
    EXPECT_EQ(read["credorConta"][0]["banNome"], "Banco do Brasil");
    EXPECT_EQ(read["credorConta"][0]["febraban"], "001");
    EXPECT_EQ(read["credorConta"][0]["ageNome"], "Centro");

    // The phone list answers the phones' IDs, which its delete takes.
    const TAnswer phones = Get("fone?credor=" + Of(code));
    ASSERT_EQ(phones.Status, 200) << phones.Body.dump();
    const int phoneId = phones.Body["data"]["srvCredorFones"][0]["id"].get<int>();
    EXPECT_GT(phoneId, 0);
    EXPECT_EQ(Delete("fone/" + Of(phoneId)).Body["data"], "Telefone do credor excluído.");
    EXPECT_EQ(Delete("fone/" + Of(phoneId)).Body["error"], "Telefone do credor não encontrado.");
    EXPECT_EQ(Get("fone?credor=999999").Body["error"], "Não há telefone para esse Credor.");
    EXPECT_EQ(Get("socio?creCodigo=999999").Body["error"], "Não há sócio para esse credor.");

    // Saved back without phones and partners: the phones stay, the partners go, the
    // certificates keep their numbers.
    read.erase("credorFone");
    read.erase("credorSocio");
    read["credorCertidao"][1]["certNumero"] = "FGTS-2";
    ASSERT_EQ(Save(read, "PUT").Status, 200);
    EXPECT_EQ(Count("SRV_CREDOR_FONE", "CREDOR = " + Of(code)), 1);
    EXPECT_EQ(Count("CON_SOCIO", creditor), 0);
    EXPECT_EQ(Count("CON_CERTIDAO", creditor + " AND CERT_CODIGO = 2 AND CERT_NUMERO = 'FGTS-2'"),
              1);
    EXPECT_EQ(Count("CON_CERTIDAO", creditor), 2);

    // A child that fails leaves the creditor and its children as they were.
    TJson failing = read;
    failing["creNome"] = "Nome Que Não Fica";
    failing["credorCertidao"][0]["certDatavalidade"] = "31/02/2024";
    const TAnswer refused = Save(failing, "PUT");
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["data"], kSaveFailure);
    EXPECT_EQ(refused.Body["error"], "Data inválida '31/02/2024'");
    EXPECT_EQ(Count("CON_CREDOR", creditor + " AND CRE_NOME = 'Construtora Filhos'"), 1);
    EXPECT_EQ(Count("CON_CERTIDAO", creditor), 2);
    EXPECT_EQ(Count("CON_CREDOR_CONTA_CORRENTE", creditor), 1);

    // The delete takes every child with the creditor.
    const TAnswer deleted = Delete(Of(code));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Credor excluído.") << deleted.Body.dump();
    for (const char* table : {"CON_CERTIDAO", "CON_CREDOR_CONTA_CORRENTE", "CON_SOCIO"})
        EXPECT_EQ(Count(table, creditor), 0) << table;
    EXPECT_EQ(Count("SRV_CREDOR_FONE", "CREDOR = " + Of(code)), 0);
}

TEST_F(CredorTest, DeleteRefusedForReferencesAndAnsweredForMissingOrBadCodes) {
    auto db = Session->Database();
    struct Case {
        const char* what;
        const char* reference;
    };
    const std::vector<Case> cases = {
        {"restos commitment",
         "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
         " CRE_CODIGO) VALUES (9201, 2024, 1, 1, 2023, ?)"},
        {"contract", "INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, CRED_CODIGO) VALUES (9202, '7', ?)"},
        {"commitment",
         "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO)"
         " VALUES (9203, 1, 2024, ?)"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const int code =
            Saved(Natural(std::string("Referido por ") + c.what, Cpf(100 + static_cast<int>(i))));
        db->ExecuteSql(c.reference, {code});
        const TAnswer answer = Delete(Of(code));
        EXPECT_EQ(answer.Status, 200);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["error"], kDependents);
        EXPECT_EQ(Count("CON_CREDOR", "CRE_CODIGO = " + Of(code)), 1);
    }
    const TAnswer missing = Delete("987000");
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Credor não encontrado.");
    const TAnswer malformed = Delete("abc");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir o credor.");
    EXPECT_EQ(malformed.Body["error"], "Código de credor inválido: 'abc'");
}

// A concurrent insert took the next code without committing yet: the save waits on the key,
// takes the following code and leaves the other creditor as it was.
TEST_F(CredorTest, ANewCodeNeverOverwritesAConcurrentInsert) {
    auto other = Session->Database();
    const int next = static_cast<int>(
        other->GetValueFromSql("SELECT COALESCE(MAX(CRE_CODIGO), 0) + 1 AS N FROM CON_CREDOR")["N"]
            .AsInteger());
    ASSERT_TRUE(other->Starttransaction());
    other->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (?, 'Concorrente')",
                      {next});
    auto saved = std::async(std::launch::async, [] { return Save(Natural("Novo", Cpf(1))); });
    ASSERT_EQ(saved.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
        << "the save must wait for the key";
    ASSERT_TRUE(other->CommitTransaction());
    const TAnswer answer = saved.get();
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["creCodigo"], next + 1);
    EXPECT_EQ(Count("CON_CREDOR", "CRE_CODIGO = " + Of(next) + " AND CRE_NOME = 'Concorrente'"), 1);
}

// The check the commitments make: a valid INSS and a valid FGTS certificate on the date, both
// bounds included.
TEST_F(CredorTest, CertificatesAreValidFromIssueToExpiryInclusive) {
    auto db = Session->Database();
    const char* insert =
        "INSERT INTO CON_CERTIDAO (CERT_CODIGO, CRE_CODIGO, CERT_TIPO_CERTIDAO, CERT_DATAEMISSAO,"
        " CERT_DATAVALIDADE) VALUES (?, ?, ?, ?, ?)";
    db->ExecuteSql(insert, {1, 9301, 1, "2024-03-01", "2024-03-31"});
    db->ExecuteSql(insert, {2, 9301, 5, "2024-03-10", "2024-04-30"});
    db->ExecuteSql(insert, {1, 9302, 5, "2024-01-01", "2024-12-31"});
    db->ExecuteSql(insert, {2, 9302, 5, "2024-01-01", "2024-12-31"});
    TConCertidaoDAO dao(*db);
    struct Case {
        int creditor;
        const char* date;
        bool valid;
    };
    const std::vector<Case> cases = {
        {9301, "10/03/2024", true},   // the FGTS certificate's issue day
        {9301, "31/03/2024", true},   // the INSS certificate's last day
        {9301, "01/04/2024", false},  // the day after the INSS certificate expired
        {9301, "09/03/2024", false},  // the day before the FGTS certificate was issued
        {9301, "", false},
        {9302, "15/06/2024", false},  // FGTS certificates only
    };
    for (const Case& c : cases)
        EXPECT_EQ(dao.ValidaCertidaoCredor(c.creditor, c.date), c.valid)
            << c.creditor << " " << c.date;
    EXPECT_THROW(dao.ValidaCertidaoCredor(9301, "31/02/2024"), std::invalid_argument);
}

}  // namespace credor_tests
