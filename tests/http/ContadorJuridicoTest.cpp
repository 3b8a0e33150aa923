#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The officials of the database: accountants ("api/v1/torvane/contabil/contador/") and legal
// officers ("juridico/"), each with the entities it serves.
namespace contador_juridico_tests {

using TJson = nlohmann::ordered_json;

const std::string kContador = "/api/v1/torvane/contabil/contador/";
const std::string kJuridico = "/api/v1/torvane/contabil/juridico/";
const char* const kCpf = "529.982.247-25";
const char* const kOtherCpf = "111.444.777-35";
const char* const kCnpj = "11.222.333/0001-81";
const char* const kOutsourcedCnpj =
    "Quando o provimento for \"Terceirização Pessoa Jurídica\" é necessário informar o CNPJ.";
const char* const kOutsourcedName =
    "Quando o provimento for \"Terceirização Pessoa Jurídica\" é necessário informar a Razão "
    "Social.";

struct TError {
    std::string Path;
    std::string Message;
};

class OfficialsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara')");
        db->ExecuteSql("INSERT INTO TI_TIPO_ESCOLARIDADE (ID, DESCRICAO) VALUES (5, 'Superior')");
        // Stored officials whose CPF a new one may not take again.
        db->ExecuteSql(
            "INSERT INTO CON_CONTADOR (CON_CODIGO, CON_NOME, CON_CPF) VALUES (900, 'Antigo', ?)",
            {kOtherCpf});
        db->ExecuteSql(
            "INSERT INTO CON_RESP_JURIDICO (CON_CODIGO, CON_NOME, CON_CPF, CONT_TIPO)"
            " VALUES (900, 'Antigo', ?, 0)",
            {kOtherCpf});
    }

    static TAnswer Send(const std::string& ARoute, const TJson& ABody) {
        return Answer(Session->Client().Post(ARoute, ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(APath, AHeaders));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(APath));
    }
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    static void ExpectErrors(const TAnswer& AAnswer, const std::vector<TError>& AErrors) {
        EXPECT_EQ(AAnswer.Status, 400);
        EXPECT_EQ(AAnswer.Body["status"], false);
        const TJson& errors = AAnswer.Body["data"];
        ASSERT_TRUE(errors.is_array()) << AAnswer.Body.dump();
        ASSERT_EQ(errors.size(), AErrors.size()) << AAnswer.Body.dump();
        for (size_t i = 0; i < AErrors.size(); ++i) {
            EXPECT_EQ(errors[i]["path"], AErrors[i].Path) << i;
            EXPECT_EQ(errors[i]["message"], AErrors[i].Message) << i;
        }
    }

    // An accountant that passes every rule.
    static TJson Accountant(const std::string& ACpf) {
        return {{"conCodigo", 0},       {"conNome", "Maria Contadora"}, {"conCpf", ACpf},
                {"conCrc", "MS-1234"},  {"ufcrccontador", "MS"},        {"conEstadoCivil", "S"},
                {"conEnd", "Rua A"},    {"conNum", "10"},               {"conBairro", "Centro"},
                {"conCep", "79000-000"}, {"conEscolaridade", 5},        {"conFone", "3333-3333"},
                {"conCelfone", "9999-9999"}, {"conNomemae", "Joana"},   {"conCp", 0},
                {"entidades", {{{"entCodigo", 1}}}},
                {"periodos", {{{"conDataIni", "01/01/2024"}, {"conDataFim", "31/12/2024"}}}}};
    }
    // A legal officer that passes every rule.
    static TJson Officer(const std::string& ACpf, int AKind) {
        return {{"conCodigo", 0},       {"conNome", "João Advogado"}, {"conCpf", ACpf},
                {"conOab", "MS-999"},   {"ufoab", "MS"},              {"conDtInicio", "01/01/2024"},
                {"conDtFim", "31/12/2024"}, {"contTipo", AKind}};
    }
};

TEST_F(OfficialsTest, AccountantSavesDetailListsAndDeletes) {
    auto db = Session->Database();
    // Sequences run over the whole table, link numbers within the accountant.
    db->ExecuteSql(
        "INSERT INTO CON_CONTADOR_PERIODO (CON_CODIGO, SEQUENCIA) VALUES (900, 41)");
    TJson body = Accountant(kCpf);
    body["conNome"] = "Maria O'Hara";
    body["periodos"] = {{{"conDataIni", "01/01/2023"}, {"conDataFim", "31/12/2023"}},
                        {{"conDataIni", "01/01/2024"}, {"conDataFim", "01/01/2024"}}};
    body["entidades"] = {{{"entCodigo", 1}}, {{"entCodigo", 2}}, {{"entCodigo", 2}}};
    const TAnswer saved = Send(kContador, body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    const int code = data["conCodigo"].get<int>();
    EXPECT_EQ(code, 901);
    EXPECT_EQ(data["periodos"][0]["sequencia"], 42);
    EXPECT_EQ(data["periodos"][1]["sequencia"], 43);
    EXPECT_GT(data["periodos"][0]["id"].get<int>(), 0);
    EXPECT_EQ(data["entidades"][0]["codigo"], 1);
    EXPECT_EQ(data["entidades"][2]["codigo"], 3);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_CONTADOR WHERE CON_CODIGO = 901"
                    " AND CON_NOME = 'Maria O''Hara' AND CON_CP IS NULL AND CON_FAX IS NULL"),
              1);

    // The detail reads the children unpaged; a link whose entity is gone is not shown.
    db->ExecuteSql("INSERT INTO CON_CONTADOR_ENTIDADE (CODIGO, CON_CODIGO, ENT_CODIGO)"
                   " VALUES (9, 901, 77)");
    const httplib::Headers paged = {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "1"}};
    const TAnswer detail = Get(kContador + "detalhe?conCodigo=901", paged);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["escolaridade"], "Superior");
    EXPECT_EQ(detail.Body["data"]["periodos"].size(), 2u) << detail.Body.dump();
    ASSERT_EQ(detail.Body["data"]["entidades"].size(), 3u) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["entidades"][1]["entNome"], "Câmara");

    // An update with another accountant's CPF passes; the children are replaced, whatever
    // ids and numbers the body brings back.
    TJson update = Accountant(kOtherCpf);
    update["conCodigo"] = code;
    update["periodos"] = {{{"id", data["periodos"][0]["id"]},
                           {"sequencia", 42},
                           {"conDataIni", "01/02/2024"},
                           {"conDataFim", "28/02/2024"}}};
    update["entidades"] = {{{"id", data["entidades"][0]["id"]}, {"codigo", 1}, {"entCodigo", 2}}};
    ASSERT_EQ(Send(kContador, update).Status, 200);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_CONTADOR_PERIODO WHERE CON_CODIGO = 901"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_CONTADOR_ENTIDADE WHERE CON_CODIGO = 901"
                    " AND CODIGO = 1 AND ENT_CODIGO = 2"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_CONTADOR_ENTIDADE WHERE CON_CODIGO = 901"), 1);

    // Lists: filtered, nothing found, and the child lists.
    const TAnswer list = Get(kContador + "?conCodigo=901");
    ASSERT_EQ(list.Body["data"]["conContadors"].size(), 1u) << list.Body.dump();
    EXPECT_EQ(Get(kContador + "?conCodigo=999").Body["data"], TJson::object());
    const TAnswer noDetail = Get(kContador + "detalhe?conCodigo=999");
    EXPECT_EQ(noDetail.Status, 400);
    EXPECT_EQ(noDetail.Body["data"], "Falha ao requisitar o contador detalhado");
    EXPECT_EQ(noDetail.Body["error"], "Contador não localizado.");
    const TAnswer periods = Get(kContador + "periodo?conCodigo=900", paged);
    ASSERT_EQ(periods.Status, 200) << periods.Body.dump();
    EXPECT_EQ(periods.Body["data"]["conContadorPeriodos"].size(), 1u);
    const TAnswer noPeriods = Get(kContador + "periodo?conCodigo=999");
    EXPECT_EQ(noPeriods.Status, 400);
    EXPECT_EQ(noPeriods.Body["error"], "Não há período para esse contador.");
    const TAnswer links = Get(kContador + "entidade?conCodigo=901");
    ASSERT_EQ(links.Status, 200) << links.Body.dump();
    const int linkId = links.Body["data"]["conContadorEntidades"][0]["id"].get<int>();
    EXPECT_EQ(Get(kContador + "entidade?conCodigo=999").Body["error"],
              "Não há entidade para esse contador.");

    // Deletes: a link, then the accountant with its periods, then what is gone.
    const TAnswer linkGone = Delete(kContador + "entidade/" + std::to_string(linkId));
    EXPECT_EQ(linkGone.Body["data"], "Entidade do contador excluído.") << linkGone.Body.dump();
    EXPECT_EQ(Delete(kContador + "entidade/" + std::to_string(linkId)).Body["error"],
              "Entidade do contador não encontrado.");
    EXPECT_EQ(Delete(kContador + "periodo/99999").Body["error"],
              "Período do contador não encontrado.");
    const TAnswer gone = Delete(kContador + "901");
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["data"], "Contador excluído.") << gone.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_CONTADOR_PERIODO WHERE CON_CODIGO = 901"), 0);
    const TAnswer missing = Delete(kContador + "901");
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Contador não encontrado.");
    const TAnswer malformed = Delete(kContador + "x1");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir o contador.");
}

TEST_F(OfficialsTest, AccountantRulesNameEveryFieldAtOnce) {
    struct Case {
        const char* what;
        TJson body;
        std::vector<TError> errors;
    };
    TJson outsourced = {{"conContadorTerceiro", " 4 "},
                        {"conEstadoCivil", "Casado"},
                        {"conEscolaridade", nullptr},
                        {"entidades", {{{"entCodigo", 0}}}},
                        {"periodos", {{{"conDataIni", ""}, {"conDataFim", "__/__/____"}}}}};
    TJson documents = Accountant("111.111.111-11");
    documents["conCnpj"] = "11.222.333/0001-00";
    documents["conEstadoCivil"] = "União estável";
    documents["conNomeconjuge"] = "José";
    documents["conCpfconjuge"] = "123";
    documents["entidades"] = TJson::array();
    documents.erase("periodos");
    TJson repeated = Accountant(kOtherCpf);
    repeated["conEstadoCivil"] = "";
    repeated["periodos"] = {{{"conDataIni", "10/01/2024"}, {"conDataFim", "09/01/2024"}}};
    TJson lowerCase = Accountant("390.533.447-05");
    lowerCase["conEstadoCivil"] = "casado";  // only "C" and "U" ask for the spouse
    const std::vector<Case> cases = {
        {"outsourced and married, nothing filled",
         outsourced,
         {{"conNome", "O Campo Nome é obrigatório."},
          {"conCnpj", kOutsourcedCnpj},
          {"conRazaosocial", kOutsourcedName},
          {"conCpf", "O Campo CPF é obrigatório."},
          {"conCrc", "O Campo CRC é obrigatório."},
          {"ufcrccontador", "O Campo UF do CRC é obrigatório."},
          {"conEnd", "O Campo Endereço é obrigatório."},
          {"conNum", "O Campo Numero é obrigatório."},
          {"conBairro", "O Campo Bairro é obrigatório."},
          {"conCep", "O Campo CEP é obrigatório."},
          {"conEscolaridade", "O Campo Escolaridade é obrigatório."},
          {"conFone", "O Campo Fone é obrigatório."},
          {"conCelfone", "O Campo Celular é obrigatório."},
          {"conNomemae", "O Campo Nome da Mãe é obrigatório."},
          {"conNomeconjuge", "O Campo Nome do Cônjuge é obrigatório."},
          {"conCpfconjuge", "O Campo CPF do Cônjuge é obrigatório."},
          {"entCodigo", "Informe o código da entidade."},
          {"conDataIni", "Informe a Data de Início."},
          {"conDataFim", "Informe a Data de Término."}}},
        {"invalid documents and no children",
         documents,
         {{"conCpf", "O CPF está Inválido."},
          {"conCnpj", "O CNPJ está Inválido."},
          {"conCpfconjuge", "O CPF do Cônjuge está Inválido."},
          {"", "Informe as Entidades."},
          {"", "Informe o Período de Validade."}}},
        {"a stored CPF, no marital status and a period that ends before it starts",
         repeated,
         {{"conCpf", "Atenção já existe um contador cadastrado com o mesmo CPF."},
          {"conEstadoCivil", "O Campo Estado Civil é obrigatório."},
          {"conDataIni", "A Data de Início não pode ser menor que a Data Término."}}},
    };
    const int before = Count("SELECT COUNT(*) AS N FROM CON_CONTADOR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectErrors(Send(kContador, c.body), c.errors);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_CONTADOR"), before);
    const TAnswer passes = Send(kContador, lowerCase);
    EXPECT_EQ(passes.Status, 200) << passes.Body.dump();
    // A period date that is no date fails the write and leaves nothing behind.
    TJson wrongDate = Accountant("153.509.460-56");
    wrongDate["periodos"][0]["conDataFim"] = "32/12/2024";
    const TAnswer failed = Send(kContador, wrongDate);
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar o contador");
    EXPECT_EQ(failed.Body["error"], "Data inválida '32/12/2024'") << failed.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_CONTADOR WHERE CON_CPF = '153.509.460-56'"), 0);
}

TEST_F(OfficialsTest, OfficerSavesLinksAndDeletes) {
    // One CPF once per kind.
    const TAnswer legal = Send(kJuridico, Officer(kCpf, 0));
    ASSERT_EQ(legal.Status, 200) << legal.Body.dump();
    const int code = legal.Body["data"]["conCodigo"].get<int>();
    EXPECT_EQ(code, 901);
    const TAnswer personnel = Send(kJuridico, Officer(kCpf, 1));
    ASSERT_EQ(personnel.Status, 200) << personnel.Body.dump();
    const TAnswer list = Get(kJuridico + "?conCodigo=901;902&orderBy=contTipo");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conRespJuridicos"];
    ASSERT_EQ(rows.size(), 2u) << list.Body.dump();
    EXPECT_EQ(rows[0]["contTipoDesc"], "Jurídico");
    EXPECT_EQ(rows[1]["contTipoDesc"], "Atos de Pessoal");
    EXPECT_EQ(rows[0]["conDtInicio"], "01/01/2024");

    // Two links to one entity keep one, numbered as the second; a link without entity is no
    // link: not stored, not numbered (as the accountant's save treats it).
    TJson body = Officer(kCpf, 0);
    body["conCodigo"] = code;
    body["entidades"] = {{{"entCodigo", 2}}, {{"entCodigo", 2}}, {{"entCodigo", 0}}};
    const TAnswer saved = Send(kJuridico, body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["entidades"][1]["codigo"], 2) << saved.Body.dump();
    EXPECT_FALSE(saved.Body["data"]["entidades"][2].value("codigo", TJson()).is_number())
        << saved.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_RESP_JURIDICO_ENTIDADE WHERE CON_CODIGO = 901"),
              1);
    const TAnswer detail = Get(kJuridico + "detalhe?conCodigo=901");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& links = detail.Body["data"]["entidades"];
    ASSERT_EQ(links.size(), 1u) << detail.Body.dump();
    EXPECT_EQ(links[0]["entNome"], "Câmara");
    EXPECT_EQ(links[0]["codigo"], 2);
    // A save without links keeps them; with one, it replaces them all.
    body.erase("entidades");
    ASSERT_EQ(Send(kJuridico, body).Status, 200);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_RESP_JURIDICO_ENTIDADE WHERE CON_CODIGO = 901"),
              1);
    body["entidades"] = {{{"entCodigo", 1}}};
    ASSERT_EQ(Send(kJuridico, body).Status, 200);
    const TAnswer linkList = Get(kJuridico + "entidade/?conCodigo=901");
    ASSERT_EQ(linkList.Body["data"]["conRespJuridicoEntidades"].size(), 1u)
        << linkList.Body.dump();
    const int link = linkList.Body["data"]["conRespJuridicoEntidades"][0]["codigo"].get<int>();
    EXPECT_EQ(Get(kJuridico + "entidade/?conCodigo=999").Body["data"], TJson::object());
    const TAnswer noDetail = Get(kJuridico + "detalhe?conCodigo=999");
    EXPECT_EQ(noDetail.Status, 400);
    EXPECT_EQ(noDetail.Body["data"], "Falha ao requisitar o responsável detalhado.");
    EXPECT_EQ(noDetail.Body["error"], "Responsável não localizado.");

    // Deletes by the link number, then the officer with its links.
    EXPECT_EQ(Delete(kJuridico + "entidade/" + std::to_string(link)).Body["data"],
              "Entidade do responsável jurídico excluído.");
    EXPECT_EQ(Delete(kJuridico + "entidade/" + std::to_string(link)).Body["error"],
              "Entidade do responsável jurídico não encontrado.");
    body["entidades"] = {{{"entCodigo", 2}}};
    ASSERT_EQ(Send(kJuridico, body).Status, 200);
    EXPECT_EQ(Delete(kJuridico + "901").Body["data"], "Responsável jurídico excluído.");
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_RESP_JURIDICO_ENTIDADE WHERE CON_CODIGO = 901"),
              0);
    const TAnswer missing = Delete(kJuridico + "901");
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["error"], "Responsável jurídico não encontrado.");
    EXPECT_EQ(Delete(kJuridico + "abc").Body["data"], "Falha ao excluir o responsável jurídico.");
}

TEST_F(OfficialsTest, OfficerRulesNameEveryFieldAtOnce) {
    struct Case {
        const char* what;
        TJson body;
        std::vector<TError> errors;
    };
    TJson documents = Officer("111.111.111-11", 0);
    documents["conCnpj"] = "11.222.333/0001-00";
    documents["conDtFim"] = "31/02/2024";
    TJson repeated = Officer(kOtherCpf, 0);
    repeated["conDtInicio"] = "02/01/2025";
    TJson personnel = Officer(kOtherCpf, 1);
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_RESP_JURIDICO (CON_CODIGO, CON_NOME, CON_CPF, CONT_TIPO)"
        " VALUES (950, 'Pessoal', ?, 1)",
        {kOtherCpf});
    const std::vector<Case> cases = {
        {"outsourced, nothing filled",
         {{"conRespJuridicoTerceiro", "4 "}},
         {{"conNome", "O campo Nome é obrigatório."},
          {"conCnpj", kOutsourcedCnpj},
          {"conRazaosocial", kOutsourcedName},
          {"conCpf", "O campo CPF é obrigatório."},
          {"conOab", "O campo OAB é obrigatório."},
          {"ufoab", "O Campo UF da OAB é obrigatório."},
          {"conDtInicio", "O campo Data de Início é obrigatório."},
          {"conDtFim", "O campo Data de Término é obrigatório."}}},
        {"invalid documents and a date that is no date",
         documents,
         {{"conCpf", "O CPF está Inválido."},
          {"conCnpj", "O CNPJ está Inválido."},
          {"conDtInicio", "A data de início e a date de término não são válidas."}}},
        {"a stored legal officer's CPF, starting after the end",
         repeated,
         {{"conCpf", "Atenção já existe um responsável Jurídico cadastrado com o mesmo CPF."},
          {"conDtInicio", "O Campo Data de Início não pode ser maior que a Data de Término."}}},
        {"a stored personnel officer's CPF",
         personnel,
         {{"conCpf",
           "Atenção já existe um responsável  por Atos de Pessoal cadastrado com o mesmo CPF."}}},
    };
    const int before = Count("SELECT COUNT(*) AS N FROM CON_RESP_JURIDICO");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectErrors(Send(kJuridico, c.body), c.errors);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_RESP_JURIDICO"), before);
}

}  // namespace contador_juridico_tests
