// The contract resource ("api/v1/torvane/contabil/contrato"): the checks of a save, the save
// with its items, supervisors, appropriations and PCASP adjustment, the delete with its
// refusals and children, the detail in its two forms and the public-debt document.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace con_contrato_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/contrato/";

class ConContratoTest : public testing_support::TSessionSuite {
protected:
    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path Repository() { return Root() / "repositorio"; }

    static void SetUpTestSuite() {
        Root() = fs::temp_directory_path() / ("torvane-contrato-" + std::to_string(getpid()));
        fs::remove_all(Root());
        fs::create_directories(Root() / "agent");
        fs::create_directories(Repository());
        std::ofstream(Root() / "agent" / "ZoZUredidu.ini")
            << "[SERVIDOR]\nREPOSITORIO=" << Repository().string() << "\n";
        setenv("TORVANE_AGENT_DIR", (Root() / "agent").c_str(), 1);
        // The appropriation rule compares the request's exercise (2024) with the current year.
        setenv("TORVANE_TEST_CURRENT_YEAR", "2024", 1);
        TSessionSuite::SetUpTestSuite();
        unsetenv("TORVANE_AGENT_DIR");
        unsetenv("TORVANE_TEST_CURRENT_YEAR");
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql : {
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ITENS_CONTRATO)"
                 " VALUES (1, 1, 0) MATCHING (ID)",
                 "INSERT INTO TI_CONTRATO_ASSUNTO (CODIGO, ASSUNTO) VALUES (1, 'Obras')",
                 "INSERT INTO TI_TIPO_CONTRATO (CONT_CODIGO, VERSAO, CONT_DESCRICAO)"
                 " VALUES (1, '00', 'Serviços')",
                 "INSERT INTO TI_TIPO_CONTRATO (CONT_CODIGO, VERSAO, CONT_DESCRICAO)"
                 " VALUES (2, 'MT', 'Só de Mato Grosso')",
                 "INSERT INTO CON_CONTAS_CONTRATO_DADOS (EXE_ANO, ECTCE_CODIGO, ESPECIFICACAO)"
                 " VALUES (2024, '22211010100', 'Financiamento a longo prazo')",
                 "UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ,"
                 " CRE_CPF) VALUES (1, 'Construtora Alfa', 'J', '11222333000181', '')"
                 " MATCHING (CRE_CODIGO)",
             })
            db->ExecuteSql(sql);
        // The accounts of 2024's chart a contract names.
        db->ExecuteSql("EXECUTE PROCEDURE TORVANE_PCASP_EXERCICIO(2024)");
        // The appropriations the list shows join their expense row.
        for (int code : {101, 202, 303})
            db->ExecuteSql(
                "UPDATE OR INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO,"
                " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT,"
                " DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6) VALUES (?, 1, 2024, ?,"
                " '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '39', '00', '00')",
                {9000 + code, code});
        if (db->GetValueFromSql("SELECT COUNT(*) N FROM RDB$RELATIONS WHERE RDB$RELATION_NAME ="
                                " 'CON_OBRA'")["N"].AsInteger() == 0)
            db->ExecuteSql("CREATE TABLE CON_OBRA (ID INTEGER NOT NULL PRIMARY KEY,"
                           " EXE_ANO INTEGER, OBRA_NUMERO INTEGER, ID_CONTRATO INTEGER)");
    }
    static void TearDownTestSuite() {
        TSessionSuite::TearDownTestSuite();
        std::error_code ec;
        fs::remove_all(Root(), ec);
    }
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_CONTRATO_ITENS", "CON_CONTRATO_FISCAL", "CON_CONTRATO_DOTACAO",
              "CON_CONTRATO_AJUSTES", "CON_CONTRATO_ADITIVO", "CON_CONTRATO", "CON_OBRA"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        db->ExecuteSql("DELETE FROM CON_EMPENHO WHERE EMP_N_EMPENHO = 8801");
    }

    static TJson Dotacao(int ACode, int AYear = 2024, double AValue = 500) {
        return {{"sequencia", 1},      {"desCodreduzido", ACode},   {"exeAnoDotacao", AYear},
                {"entCodigo", 1},      {"valorContratado", AValue}, {"origem", "C"},
                {"idDespesa", 9000 + ACode}};
    }
    // An ordinary contract that passes every check.
    static TJson Valid(TJson AChanges = TJson::object()) {
        TJson body = {{"id", 0},
                      {"contNumero", "5"},
                      {"exeAno", 2024},
                      {"contTipo", 1},
                      {"contTipoAplic", 1},
                      {"contDataHomologacao", "01/02/2024"},
                      {"contData", "02/02/2024"},
                      {"contDataInscricao", "03/02/2024"},
                      {"contDataVenc", "31/12/2030"},
                      {"contDoeDataPublicacao", "04/02/2024"},
                      {"contObjContrato", "Reforma da escola"},
                      {"credCodigo", 1},
                      {"contValor", 1000.0},
                      {"saldoInicial", 0},
                      {"contCodMoeda", 1},
                      {"contDivida", 0},
                      {"cdlicitacao", 1},
                      {"cdcontratoLicit", 1},
                      {"contLicitNumero", 1},
                      {"contLicitAno", 2024},
                      {"contLicitModalidade", 1},
                      {"contDotacao", TJson::array({Dotacao(101)})}};
        body.update(AChanges);
        return body;
    }
    // A public-debt contract of 12 instalments of 1000.00 that passes every check.
    static TJson Debt(TJson AChanges = TJson::object()) {
        TJson body = Valid({{"contDivida", 1},
                            {"idInstituicao", 1},
                            {"leiNumero", 10},
                            {"leiAno", 2023},
                            {"contDividaTipo", "F"},
                            {"contNparcelas", 12},
                            {"contValor", 0},
                            {"saldoInicial", 1000.0},
                            {"dvpbValorparcela", 83.33},
                            {"pcaspCodigo", "22211010100"},
                            {"arqRepositorio", "S"}});
        body.update(AChanges);
        return body;
    }

    static TAnswer Save(const TJson& ABody, const std::string& AMethod = "POST") {
        auto client = Session->Client();
        return Answer(AMethod == "POST"
                          ? client.Post(kRoot, ABody.dump(), "application/json")
                          : client.Put(kRoot, ABody.dump(), "application/json"));
    }
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The length of a child array of an answer (0 when absent or null).
    static size_t Size(const TJson& AObject, const char* AKey) {
        const auto it = AObject.find(AKey);
        return it == AObject.end() || !it->is_array() ? 0 : it->size();
    }
    static std::vector<std::string> Paths(const TAnswer& AAnswer) {
        std::vector<std::string> paths;
        for (const auto& entry : AAnswer.Body["data"]) paths.push_back(entry["path"]);
        return paths;
    }
};

// Each failing check answers 400 with its path and text; the bodies a check lets through save.
TEST_F(ConContratoTest, ChecksOfTheSave) {
    const std::string instalment =
        "O valor das Parcelas está diferente para o valor do Contrato.\r\nO valor correto para "
        "as Parcelas seria: R$83,33.";
    struct Case {
        const char* Name;
        TJson Body;
        std::string Path;  // empty: saved
        std::string Text;
        size_t Entries = 1;  // the failures of the body
    };
    const std::vector<Case> cases = {
        {"blank number", Valid({{"contNumero", "  "}}), "contNumero",
         "O campo Número do Contrato está em branco."},
        {"no year", Valid({{"exeAno", 0}}), "exeAno", "O campo Ano do Contrato está em branco."},
        {"no type", Valid({{"contTipoAplic", 0}}), "contTipoAplic",
         "O campo Tipo do Contrato está em branco."},
        {"no value", Valid({{"contValor", 0}}), "saldoInicial",
         "O campo Valor do Contrato está em branco."},
        // A contract after its due date is also inscribed after it (checks 13 and 15).
        {"after its due date", Valid({{"contDataVenc", "01/02/2024"}}), "contData",
         "A data do contrato não pode ser maior que a data de vencimento do contrato.", 2},
        {"future contract, blank due date",
         Valid({{"contData", "01/01/2099"}, {"contDataInscricao", "02/01/2099"},
                {"contDataVenc", ""}}),
         "contData", "A data do contrato não pode ser maior que a data de vencimento do contrato.",
         2},
        {"no bidding code", Valid({{"cdlicitacao", 0}}), "cdlicitacao",
         "O campo Código da Licitação está em branco."},
        {"no appropriation in the current year", Valid({{"contDotacao", TJson::array()}}),
         "contDotacao",
         "A Dotação Orçamentária é obrigatória quando o tipo de Contrato for diferente de "
         "Cooperação Técnica"},
        {"technical cooperation without value or appropriation",
         Valid({{"contNumero", "COOP"}, {"contTipoAplic", 3}, {"contValor", 0},
                {"contDotacao", TJson::array()}}),
         "", ""},
        {"instalment rounded up", Debt({{"dvpbValorparcela", 83.34}}), "dvpbValorparcela",
         instalment},
        {"instalment cut", Debt({{"contNumero", "D1"}}), "", ""},
        {"debt without account", Debt({{"pcaspCodigo", " "}}), "pcaspCodigo",
         "Quando o Contrato for de Dívida Fundada a Classificação PCASP deve ser informada."},
        {"debt without document", Debt({{"arqRepositorio", "N"}}), "arqRepositorio",
         "Quando o contrato for de dívida o arquivo PDF é obrigatório."},
        {"debt without law", Debt({{"leiNumero", 0}}), "leiNumero",
         " O campo Lei está em branco."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Save(c.Body);
        if (c.Path.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        ASSERT_EQ(answer.Status, 400) << answer.Body.dump();
        ASSERT_EQ(answer.Body["data"].size(), c.Entries) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"][0]["path"], c.Path);
        EXPECT_EQ(answer.Body["data"][0]["message"], c.Text);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO"), 2);

    // Every failing check in one answer, in the table's order.
    const TAnswer empty = Save(TJson::object());
    ASSERT_EQ(empty.Status, 400) << empty.Body.dump();
    EXPECT_EQ(Paths(empty),
              (std::vector<std::string>{"contNumero", "exeAno", "contTipoAplic",
                                        "contDataHomologacao", "contObjContrato", "credCodigo",
                                        "contData", "contDataInscricao", "contDoeDataPublicacao",
                                        "saldoInicial", "contCodMoeda", "cdlicitacao",
                                        "cdcontratoLicit", "contLicitNumero", "contLicitAno",
                                        "contLicitModalidade", "contDotacao"}));
}

// The duplicate check compares number and year exactly within the entity: "1-9" is no range
// that finds contract "5", and a stored number is refused for a new contract.
TEST_F(ConContratoTest, DuplicateNumberIsComparedExactly) {
    ASSERT_EQ(Save(Valid()).Status, 200);
    const TAnswer range = Save(Valid({{"contNumero", "1-9"}}));
    EXPECT_EQ(range.Status, 200) << range.Body.dump();
    const TAnswer list = Save(Valid({{"contNumero", "5;1-9"}}));
    EXPECT_EQ(list.Status, 200) << list.Body.dump();
    const TAnswer twin = Save(Valid({{"contNumero", " 5 "}}));
    ASSERT_EQ(twin.Status, 400) << twin.Body.dump();
    EXPECT_EQ(twin.Body["data"][0]["path"], "contNumero");
    EXPECT_EQ(twin.Body["data"][0]["message"],
              "Este contrato já existe, não pode ser incluído novamente.");
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO WHERE TRIM(CONT_NUMERO) = '5'"), 1);
}

TEST_F(ConContratoTest, SaveReplacesChildrenAndRebuildsTheAdjustment) {
    TJson body = Valid({{"pcaspCodigo", "22211010100"}});
    body["contItens"] = {{{"cdlicitacao", 1}, {"cdmemorando", 1}, {"cdproduto", 1},
                          {"nmproduto", " "}, {"qtdLicitada", 2}, {"vlUnitario", 300},
                          {"vlTotal", 600}},
                         {{"cdlicitacao", 1}, {"cdmemorando", 1}, {"cdproduto", 2},
                          {"nmproduto", "Cimento"}, {"cdunidade", 4}, {"vlTotal", 400}}};
    body["contFiscal"] = {{{"nomeFiscal", "Ana"}, {"dtInicio", ""}, {"dtFim", ""}}};
    const TAnswer inserted = Save(body);
    ASSERT_EQ(inserted.Status, 200) << inserted.Body.dump();
    EXPECT_FALSE(inserted.Body.contains("processoContabilizacao"));
    const int id = inserted.Body["data"]["id"];
    ASSERT_GT(id, 0);
    const std::string of = " WHERE ID_CONTRATO = " + std::to_string(id);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO_ITENS" + of), 2);
    // A blank name and an integer without a value are stored null, not as a number.
    EXPECT_EQ(Value("SELECT NMPRODUTO, CDUNIDADE FROM CON_CONTRATO_ITENS" + of +
                    " AND CDPRODUTO = 1"),
              "null");
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO_ITENS" + of + " AND CDUNIDADE IS NULL"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO_FISCAL" + of + " AND DT_INICIO IS NULL"), 1);

    // An appropriation of an earlier exercise and the adjustment of another contract of the
    // same number (another entity's) stay.
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_CONTRATO_DOTACAO (ID_CONTRATO, CONT_NUMERO, EXE_ANO, CONT_TIPO,"
                   " SEQUENCIA, DES_CODREDUZIDO, EXE_ANO_DOTACAO, ENT_DOTACAO, VALOR_CONTRATADO)"
                   " VALUES (?, '5', 2024, 1, 1, 77, 2023, 1, 10)", {id});
    db->ExecuteSql("INSERT INTO CON_CONTRATO_AJUSTES (ID_CONTRATO, CONT_NUMERO, CONT_ANO,"
                   " CONT_TIPO, EXE_ANO, PCASP_CODIGO) VALUES (?, '5', 0, 1, 2024, '1.1.1')",
                   {id + 1000});

    TJson update = Valid({{"id", id}, {"pcaspCodigo", "2.2.2.1.1.01.98"}});
    update["contItens"] = TJson::array();
    update["contFiscal"] = {{{"nomeFiscal", "Bruno"}}, {{"nomeFiscal", "Carla"}}};
    update["contDotacao"] = {Dotacao(202)};
    update["contAjustes"] = {{{"pcaspCodigo", "9.9.9"}}};
    const TAnswer updated = Save(update, "PUT");
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO_ITENS" + of), 2);
    EXPECT_EQ(Value("SELECT LIST(NOME_FISCAL, ',') FROM (SELECT NOME_FISCAL FROM"
                    " CON_CONTRATO_FISCAL" + of + " ORDER BY NOME_FISCAL)"),
              "Bruno,Carla");
    EXPECT_EQ(Value("SELECT LIST(DES_CODREDUZIDO, ',') FROM (SELECT DES_CODREDUZIDO FROM"
                    " CON_CONTRATO_DOTACAO" + of + " ORDER BY DES_CODREDUZIDO)"),
              "77,202");
    EXPECT_EQ(Value("SELECT LIST(PCASP_CODIGO, ',') FROM CON_CONTRATO_AJUSTES" + of), "2.2.2.1.1.01.98");
    EXPECT_EQ(Value("SELECT PCASP_CODIGO FROM CON_CONTRATO_AJUSTES WHERE ID_CONTRATO = " +
                    std::to_string(id + 1000)),
              "1.1.1");
}

// A child that cannot be written undoes the whole save.
TEST_F(ConContratoTest, FailingChildLeavesNothing) {
    TJson body = Valid({{"contNumero", "77"}});
    body["contItens"] = {{{"cdproduto", 1}, {"vlTotal", 1000}}};
    body["contFiscal"] = {{{"nomeFiscal", "Ana"}, {"dtInicio", "31/31/2024"}}};
    const TAnswer answer = Save(body);
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"], "Não foi possível salvar o contrato");
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO_ITENS"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO_DOTACAO"), 0);
}

TEST_F(ConContratoTest, DeleteRefusesLinkedContractsAndRemovesTheChildren) {
    auto db = Session->Database();
    const auto stored = [&](const std::string& ANumero) {
        TJson body = Valid({{"contNumero", ANumero}, {"pcaspCodigo", "22211010100"}});
        body["contItens"] = {{{"cdproduto", 1}, {"vlTotal", 1000}}};
        body["contFiscal"] = {{{"nomeFiscal", "Ana"}}};
        const TAnswer answer = Save(body);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"]["id"].get<int>();
    };
    const auto remove = [&](int AId) {
        return Answer(Session->Client().Delete(kRoot + std::to_string(AId)));
    };
    struct Case {
        const char* Name;
        std::string Link;
        std::string Message;
    };
    const std::vector<Case> cases = {
        {"commitment", "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, ID_CONTRATO)"
                       " VALUES (8801, 1, 2024, ?)",
         "Este Contrato não pode ser excluído, pois está vinculado no Empenho 8801 da entidade "
         "cód. 1."},
        {"public work", "INSERT INTO CON_OBRA (ID, EXE_ANO, OBRA_NUMERO, ID_CONTRATO)"
                        " VALUES (9005, 2024, 5, ?)",
         "Este Contrato não pode ser excluído, pois está vinculado na Obra 5/2024."},
        {"amendments", "INSERT INTO CON_CONTRATO_ADITIVO (ID_CONTRATO, NATUREZA, VALOR)"
                       " VALUES (?, 'P+', 0)",
         "Este Contrato não pode ser excluído, pois existe manutenção de Aditivos."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int id = stored(std::string("R-") + c.Name);
        db->ExecuteSql(c.Link, {id});
        const TAnswer refused = remove(id);
        ASSERT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(refused.Body["data"][0]["path"], "DELETE");
        EXPECT_EQ(refused.Body["data"][0]["message"], c.Message);
        EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTRATO WHERE ID = " + std::to_string(id)), 1);
    }

    const int id = stored("FREE");
    const TAnswer deleted = remove(id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Contrato excluído.");
    const std::string of = " WHERE ID_CONTRATO = " + std::to_string(id);
    for (const char* table : {"CON_CONTRATO_ITENS", "CON_CONTRATO_FISCAL", "CON_CONTRATO_DOTACAO",
                              "CON_CONTRATO_AJUSTES"})
        EXPECT_EQ(Count(std::string("SELECT COUNT(*) N FROM ") + table + of), 0) << table;

    const TAnswer unknown = remove(987654);
    EXPECT_EQ(unknown.Status, 200);
    EXPECT_EQ(unknown.Body["status"], false);
    EXPECT_EQ(unknown.Body["error"], "Contrato não encontrado.");
}

TEST_F(ConContratoTest, DetailInBothForms) {
    TJson body = Valid({{"pcaspCodigo", "22211010100"}, {"codAssunto", 1}});
    body["contItens"] = {{{"cdproduto", 1}, {"vlTotal", 1000}}};
    body["contFiscal"] = {{{"nomeFiscal", "Ana"}}};
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    // An appropriation of the contract's year that came from an amendment.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CONTRATO_DOTACAO (ID_CONTRATO, CONT_NUMERO, EXE_ANO, CONT_TIPO,"
        " SEQUENCIA, DES_CODREDUZIDO, EXE_ANO_DOTACAO, ENT_DOTACAO, VALOR_CONTRATADO, ORIGEM,"
        " ID_DESPESA) VALUES (?, '5', 2024, 1, 2, 303, 2024, 1, 250, 'A', 9303)",
        {id});

    const TAnswer detail =
        Answer(Session->Client().Get(kRoot + "detalhe/?id=" + std::to_string(id)));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["contDescricao"], "Serviços");
    EXPECT_EQ(d["assunto"], "Obras");
    EXPECT_EQ(d["especificacao"], "Financiamento a longo prazo");
    EXPECT_EQ(d["prazoFinanciamento"], 2);
    EXPECT_EQ(Size(d, "contDotacao"), 1u);
    EXPECT_EQ(Size(d, "contItens"), 1u);
    EXPECT_EQ(Size(d, "contFiscal"), 1u);
    EXPECT_EQ(Size(d, "contAjustes"), 1u);
    EXPECT_EQ(Size(d, "contAditivo"), 0u);

    // Two amendments, the second named by a commitment: it can no longer be edited.
    for (int number : {1, 2})
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_CONTRATO_ADITIVO (ID_CONTRATO, CONT_NUMERO, EXE_CONTRATO, CONT_TIPO,"
            " NUM_ADITIVO, EXE_ADITIVO, DATA_ADITIVO, NATUREZA) VALUES (?, '5', 2024, 1, ?, 2024,"
            " '2024-02-01', 'P+')",
            {id, number});
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, ID_CONTRATO,"
        " COD_CONT_ADITIVO, ANO_CONT_ADITIVO) VALUES (8801, 1, 2024, ?, 2, 2024)",
        {id});
    const TAnswer amendment =
        Answer(Session->Client().Get(kRoot + "aditivo/?id=" + std::to_string(id)));
    ASSERT_EQ(amendment.Status, 200) << amendment.Body.dump();
    const TJson& a = amendment.Body["data"];
    EXPECT_EQ(Size(a, "contDotacao"), 2u);
    EXPECT_EQ(Size(a, "contItens"), 0u);
    EXPECT_DOUBLE_EQ(a["valorReservadoExe"].get<double>(), 750.0);
    EXPECT_DOUBLE_EQ(a["valorTotalAditivado"].get<double>(), 0.0);
    ASSERT_EQ(Size(a, "contAditivo"), 2u) << a.dump();
    EXPECT_EQ(a["contAditivo"][0]["nomeNatureza"], "Por Prazo (Acréscimo)");
    EXPECT_EQ(a["contAditivo"][0]["bloquearEdicao"], false);
    EXPECT_EQ(a["contAditivo"][1]["bloquearEdicao"], true);

    const TAnswer none = Answer(Session->Client().Get(kRoot + "detalhe/?id=424242"));
    EXPECT_EQ(none.Status, 400);
    EXPECT_EQ(none.Body["data"], "Falha ao requisitar o contrato detalhado");
    EXPECT_EQ(none.Body["error"], "Contrato não localizado.");
}

// A contract saved through its route answers its detail and the list: its code, creditor and
// dates are the saved ones. One whose term has ended answers them as well, with its own due
// date (its closing term must still be entered); an amendment through its route marks it
// amended and leaves its own due date as it was.
TEST_F(ConContratoTest, ASavedContractAnswersItsDetailBeforeAndAfterItsTermEnds) {
    const auto detail = [](int AId) {
        return Answer(Session->Client().Get(kRoot + "detalhe/?id=" + std::to_string(AId)));
    };
    const TAnswer saved = Save(Valid());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    const TAnswer shown = detail(id);
    ASSERT_EQ(shown.Status, 200) << shown.Body.dump();
    const TJson& d = shown.Body["data"];
    EXPECT_EQ(d["id"], id);
    EXPECT_EQ(d["nrContrato"], "5/2024");
    EXPECT_EQ(d["contNumero"], "5");
    EXPECT_EQ(d["exeAno"], 2024);
    EXPECT_EQ(d["descricaoContrato"], "Construtora Alfa");
    EXPECT_EQ(d["creNome"], "Construtora Alfa");
    EXPECT_EQ(d["cpfCnpj"], "11222333000181");
    EXPECT_EQ(d["contObjContrato"], "Reforma da escola");
    EXPECT_DOUBLE_EQ(d["contValor"].get<double>(), 1000.0);
    EXPECT_EQ(d["contData"], "02/02/2024");
    EXPECT_EQ(d["contDataVenc"], "31/12/2030");
    EXPECT_EQ(d["contLicitModalidade"], 1);
    EXPECT_EQ(d["cfgContratoAditivado"], false);
    EXPECT_EQ(Size(d, "contDotacao"), 1u);

    // Ended at the close of 2024, long before today: its detail and the list still have it.
    const TAnswer ended = Save(Valid({{"contNumero", "6"}, {"contDataVenc", "31/12/2024"}}));
    ASSERT_EQ(ended.Status, 200) << ended.Body.dump();
    const int endedId = ended.Body["data"]["id"];
    const TAnswer stillShown = detail(endedId);
    ASSERT_EQ(stillShown.Status, 200) << stillShown.Body.dump();
    EXPECT_EQ(stillShown.Body["data"]["nrContrato"], "6/2024");
    EXPECT_EQ(stillShown.Body["data"]["contDataVenc"], "31/12/2024");
    EXPECT_EQ(stillShown.Body["data"]["cfgContratoAditivado"], false);
    const auto listed = [] {
        std::vector<std::string> codes;
        const TAnswer list = Answer(Session->Client().Get(kRoot));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        for (const TJson& row : list.Body["data"]["conContratos"])
            codes.push_back(row["nrContrato"]);
        return codes;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"5/2024", "6/2024"}));

    // A term amendment signed before the end carries it to 2030: amended, its own due date
    // unchanged.
    const TJson amendment = {{"natureza", "P+"}, {"numAditivo", 1}, {"exeAditivo", 2024},
                             {"dataAditivo", "20/12/2024"}, {"dataVencimento", "31/12/2030"}};
    const TAnswer amended = Answer(Session->Client().Post(
        kRoot + "aditivo/", TJson{{"id", endedId}, {"contAditivo", {amendment}}}.dump(),
        "application/json"));
    ASSERT_EQ(amended.Status, 200) << amended.Body.dump();
    const TAnswer again = detail(endedId);
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["nrContrato"], "6/2024");
    EXPECT_EQ(again.Body["data"]["contDataVenc"], "31/12/2024");
    EXPECT_EQ(again.Body["data"]["cfgContratoAditivado"], true);
    EXPECT_EQ(listed(), (std::vector<std::string>{"5/2024", "6/2024"}));
}

TEST_F(ConContratoTest, DebtDocumentUploadAndPreview) {
    const TAnswer saved = Save(Debt({{"contNumero", "17"}}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    const std::string key = std::to_string(id);
    const std::string content = "%PDF-1.4 contrato 17";
    const auto upload = [&](const std::string& AId) {
        httplib::MultipartFormDataItems items = {
            {"internalPath", "ARQUIVOS\\S1\\2024\\CONTRATOS\\", "", ""},
            {"FileNames", "CONT_17_2024_" + std::string(5 - std::min<size_t>(5, key.size()), '0') +
                              key + ".pdf", "", ""},
            {"arquivos", content, "documento.pdf", "application/pdf"}};
        return Answer(Session->Client().Post(kRoot + "upload/" + AId, items));
    };
    const auto preview = [](const std::string& AId) {
        return Session->Client().Get(kRoot + "preview/" + AId);
    };

    // A key of no contract stores nothing.
    const TAnswer unknown = upload("424242");
    ASSERT_EQ(unknown.Status, 400) << unknown.Body.dump();
    EXPECT_EQ(unknown.Body["data"], TJson::parse(R"([{"path":"id","message":"Contrato não encontrado."}])"));
    EXPECT_TRUE(fs::is_empty(Repository()));

    // The saved contract names its document, but none was stored: flagged "N" it has none.
    Session->Database()->ExecuteSql(
        "UPDATE CON_CONTRATO SET ARQ_REPOSITORIO = 'N' WHERE ID = ?", {id});
    const std::string noFile = "Não existe arquivo vinculado.";
    const auto refused = [&](const std::string& AId, const char* AName) {
        SCOPED_TRACE(AName);
        const TAnswer answer = Answer(preview(AId));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], "Falha ao requisitar o pdf do documento da dívida.");
        EXPECT_EQ(answer.Body["error"], noFile);
    };
    refused(key, "flagged N");
    refused("0", "key 0");
    refused("424242", "unknown key");

    const TAnswer uploaded = upload(key);
    ASSERT_EQ(uploaded.Status, 200) << uploaded.Body.dump();
    EXPECT_EQ(Value("SELECT ARQ_REPOSITORIO FROM CON_CONTRATO WHERE ID = " + key), "S");
    auto db = Session->Database();
    const auto pdf = preview(key);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->status, 200);
    EXPECT_EQ(pdf->get_header_value("Content-Type"), "application/pdf");
    EXPECT_EQ(pdf->body, content);

    // Flagged, but no file under the contract's name; a number that leads out of the folder.
    db->ExecuteSql("UPDATE CON_CONTRATO SET CONT_NUMERO = '18' WHERE ID = ?", {id});
    refused(key, "missing file");
    // CONT_..\ and six steps up lead to the folder above the repository.
    std::ofstream(Root() / ("x_2024_" + std::string(5 - std::min<size_t>(5, key.size()), '0') +
                            key + ".pdf"))
        << content;
    db->ExecuteSql("UPDATE CON_CONTRATO SET CONT_NUMERO ="
                   " '..\\..\\..\\..\\..\\..\\x' WHERE ID = ?",
                   {id});
    refused(key, "outside the repository");
}

}  // namespace con_contrato_tests

namespace con_contrato_tests {

// An installation whose agent names no repository folder has no contract document to show.
class ConContratoNoRepositoryTest : public testing_support::TSessionSuite {};

TEST_F(ConContratoNoRepositoryTest, APreviewWithoutARepositoryFolderHasNoLinkedFile) {
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CONTRATO (ID, ENT_CODIGO, EXE_ANO, CONT_NUMERO, CONT_TIPO, CONT_DATA,"
        " ARQ_REPOSITORIO) VALUES (9301, 1, 2024, '31', 1, '2024-01-10', 'S')");
    for (const char* id : {"9301", "9302"}) {
        SCOPED_TRACE(id);
        const TAnswer answer = Answer(Session->Client().Get(kRoot + "preview/" + id));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], "Falha ao requisitar o pdf do documento da dívida.");
        EXPECT_EQ(answer.Body["error"], "Não existe arquivo vinculado.") << answer.Body.dump();
    }
}

}  // namespace con_contrato_tests
