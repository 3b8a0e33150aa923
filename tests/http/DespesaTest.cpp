#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

// The expense appropriations ("api/v1/torvane/contabil/despesa"): saves by reduced code, the
// lists and their variants, the checks of a save, the delete refused while the appropriation is
// used, and the appropriation's statement ("despesa/extrato").
namespace despesa_tests {

using TJson = nlohmann::ordered_json;

const std::string kDespesa = "/api/v1/torvane/contabil/despesa/";

class DespesaTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The classification the full list joins: a project/activity per exercise and an organ.
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (2, 2021, '2001', 'Manutenção 2021')",
              "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (3, 2022, '2001', 'Manutenção 2022')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_ABREV) VALUES (2, 'Fundo',"
              " 'RPPS')",
              // Infant schooling (TIPO_ENSINO 'I') under the function of education.
              "UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO) VALUES (12, '12')"
              " MATCHING (FUN_CODIGO)",
              "UPDATE OR INSERT INTO TBO_SUBFUNCAO (SUB_CODIGO, SUB_SUBFUNCAO, FUN_CODIGO,"
              " TIPO_ENSINO) VALUES (365, '365', 12, 'I') MATCHING (SUB_CODIGO)"})
            db->ExecuteSql(sql);
    }

    // An appropriation that passes every check.
    static TJson Valid() {
        return {{"exeAno", 2024},
                {"entCodigo", 1},
                {"desOrgao", "02"},
                {"desUnidade", "01"},
                {"desFuncao", "04"},
                {"desSubfuncao", "122"},
                {"desPrograma", "0001"},
                {"desProjat", "2001"},
                {"desC1", "3"},
                {"desC2", "3"},
                {"desC3", "90"},
                {"desC4", "30"},
                {"desC5", "00"},
                {"desC6", "00"},
                {"desCaracterizacao", "Material de consumo"},
                {"fonteIduso", 1},
                {"fonteRecursos", "500"},
                {"desdobramentoFonte", 0},
                {"drgrpCodigo", 1},
                {"drespCodigo", 500},
                {"destrecCodigo", "0000"},
                {"desValorFixa", 1200.0},
                {"reoEstmesTotal", 1200.0},
                {"reoEstmes1", 1200.0},
                {"idOrgao", 10}};
    }
    static TAnswer Send(const std::string& AMethod, const TJson& ABody,
                        const httplib::Headers& AHeaders = {}) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kDespesa, AHeaders, body, "application/json")
                                        : client.Put(kDespesa, AHeaders, body, "application/json"));
    }
    static TAnswer Get(const std::string& ARoute, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kDespesa + ARoute, AHeaders));
    }
    static TAnswer Delete(const std::string& AId) {
        return Answer(Session->Client().Delete(kDespesa + AId));
    }
    static int64_t Count(const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AWhere)["N"]
            .AsInteger();
    }
    static std::vector<int> Codes(const TAnswer& AAnswer) {
        std::vector<int> codes;
        if (AAnswer.Body["data"].contains("tboDespesas"))
            for (const TJson& row : AAnswer.Body["data"]["tboDespesas"])
                codes.push_back(row["desCodreduzido"]);
        return codes;
    }
    static std::vector<std::string> Paths(const TAnswer& AAnswer) {
        std::vector<std::string> paths;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"]) paths.push_back(entry["path"]);
        return paths;
    }
    // A saved appropriation of 2024 and entity 1 under ACode; its ID.
    static int Saved(int ACode, TJson AChanges = TJson::object()) {
        TJson body = Valid();
        body["desCodreduzido"] = ACode;
        body.update(AChanges);
        const TAnswer answer = Send("PUT", body);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"].value("id", 0);
    }
    static void Clear() {
        auto db = Session->Database();
        for (const char* table : {"TBO_DESPESA", "CON_EMPENHO", "CON_CONTRATO_DOTACAO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }
    void SetUp() override { Clear(); }
};

TEST_F(DespesaTest, SavesByReducedCodeListsAndDeletes) {
    // Without a reduced code, POST and PUT alike insert under the next code of the exercise and
    // entity; a code given is that row, inserted when missing.
    const TAnswer first = Send("POST", Valid());
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body["data"]["desCodreduzido"], 1);
    EXPECT_GT(first.Body["data"]["id"].get<int>(), 0);
    EXPECT_EQ(Send("PUT", Valid()).Body["data"]["desCodreduzido"], 2);
    TJson seven = Valid();
    seven["desCodreduzido"] = 7;
    seven["orgCodigo"] = 0;
    seven["dataCadastro"] = "15/02/2024";
    EXPECT_EQ(Send("POST", seven).Body["data"]["desCodreduzido"], 7);
    TJson otherEntity = Valid();
    otherEntity["entCodigo"] = 2;
    EXPECT_EQ(Send("POST", otherEntity).Body["data"]["desCodreduzido"], 1);
    EXPECT_EQ(Count("TBO_DESPESA WHERE DES_CODREDUZIDO = 7 AND ORG_CODIGO IS NULL"
                    " AND DATA_CADASTRO = '2024-02-15' AND USUARIO = 1"
                    " AND DATAMOD = CURRENT_DATE AND STATUS = 'A'"),
              1);

    // An update keeps what the save never writes and clears the budget posting link.
    auto db = Session->Database();
    db->ExecuteSql(
        "UPDATE TBO_DESPESA SET STATUS = 'I', PROTOCOLO = 'P1', NCLVR_LCTO = 4,"
        " DESP_SALDO_EMPENHADO = 50, LVR_LANCTO_ORCAMENTARIO = 9 WHERE DES_CODREDUZIDO = 1"
        " AND ENT_CODIGO = 1");
    TJson change = Valid();
    change["desCodreduzido"] = 1;
    change["desLegislacao"] = "Lei 1";
    const TAnswer updated = Send("PUT", change);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(updated.Body["data"]["id"], first.Body["data"]["id"]);
    EXPECT_EQ(Count("TBO_DESPESA WHERE DES_CODREDUZIDO = 1 AND ENT_CODIGO = 1"
                    " AND DES_LEGISLACAO = 'Lei 1' AND STATUS = 'I' AND PROTOCOLO = 'P1'"
                    " AND NCLVR_LCTO = 4 AND DESP_SALDO_EMPENHADO = 50"
                    " AND LVR_LANCTO_ORCAMENTARIO IS NULL"),
              1);
    EXPECT_EQ(Count("TBO_DESPESA"), 4);

    // The list: the request's exercise and entity, filtered and paged; no match is "data": {}.
    EXPECT_EQ(Codes(Get("")), (std::vector<int>{1, 2, 7}));
    const TAnswer filtered = Get("?desCodreduzido=7");
    ASSERT_EQ(Codes(filtered), (std::vector<int>{7}));
    const TJson& row = filtered.Body["data"]["tboDespesas"][0];
    EXPECT_EQ(row["dataCadastro"], "15/02/2024");
    EXPECT_EQ(row["dotacao"], "02.01-04.122.0001.2001-3.3.90.30.00.00");
    EXPECT_EQ(row["orgaoUnidade"], "02.01");
    EXPECT_EQ(row["fonteRecursosDespesa"], "1500.0");
    EXPECT_EQ(row["fonteStn"], "1500.0000");
    EXPECT_EQ(row["prjDescricao"], "Manutenção");
    EXPECT_EQ(row["orgDescricao"], "Secretaria");
    EXPECT_EQ(row["cfgConsumoImediato"], true);
    EXPECT_EQ(row["cfgContaPcasp"], true);
    EXPECT_EQ(row["cfgTipoDespesaRpps"], false);
    // Without a registration date the list gives 1 January of the exercise.
    EXPECT_EQ(Get("?desCodreduzido=2").Body["data"]["tboDespesas"][0]["dataCadastro"],
              "01/01/2024");
    EXPECT_EQ(Get("?desCodreduzido=99").Body["data"], TJson::object());
    const TAnswer page = Get("", {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    EXPECT_EQ(Codes(page), (std::vector<int>{2}));
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3") << page.Body.dump();
    // Another entity, by "entCodigo".
    const TAnswer fund = Get("?entCodigo=2");
    ASSERT_EQ(Codes(fund), (std::vector<int>{1}));
    EXPECT_EQ(fund.Body["data"]["tboDespesas"][0]["cfgTipoDespesaRpps"], true);

    struct TCase {
        std::string Id;
        int Status;
        bool Ok;
        const char* Member;
        const char* Text;
    };
    const std::string id = std::to_string(first.Body["data"]["id"].get<int>());
    const TCase deletes[] = {
        {id, 200, true, "data", "Despesa excluída."},
        {id, 200, false, "error", "Despesa não encontrada."},
        {"abc", 400, false, "data", "Falha ao excluir a despesa."},
    };
    for (const TCase& c : deletes) {
        const TAnswer answer = Delete(c.Id);
        EXPECT_EQ(answer.Status, c.Status) << c.Id << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok) << c.Id;
        EXPECT_EQ(answer.Body[c.Member], c.Text) << answer.Body.dump();
    }
    EXPECT_EQ(Count("TBO_DESPESA"), 3);
}

TEST_F(DespesaTest, ChecksOfASave) {
    const char* kTotal =
        "O Valor Fixado não pode ser diferente do total mensal estimado. Por favor, verifique a "
        "guia Estimativa Mensal da Despesa.";
    struct TCase {
        const char* What;
        TJson Body;
        int SistemaOrigem;
        std::vector<std::string> Paths;  // empty: saved
    };
    const std::vector<std::string> blanks = {"desOrgao",      "desUnidade",   "desFuncao",
                                             "desSubfuncao",  "desProjat",    "desCaracterizacao",
                                             "fonteRecursos", "destrecCodigo"};
    std::vector<std::string> blanksOrigin2 = blanks;
    blanksOrigin2.insert(blanksOrigin2.end(), {"desValorFixa", "reoEstmesTotal"});
    const auto with = [](TJson AChanges) {
        TJson body = Valid();
        body.update(AChanges);
        return body;
    };
    const std::vector<TCase> cases = {
        {"nothing", TJson::object(), 1, blanks},
        {"nothing, origin 2", TJson::object(), 2, blanksOrigin2},
        {"blanks only",
         with({{"desOrgao", "  "}, {"destrecCodigo", " "}}),
         1,
         {"desOrgao", "destrecCodigo"}},
        {"STN source -1", with({{"drgrpCodigo", -1}}), 1, {"drgrpCodigo"}},
        {"STN source absent", with({{"drgrpCodigo", nullptr}}), 1, {}},
        {"origin 2, no values",
         with({{"desValorFixa", 0}, {"reoEstmesTotal", 0}}),
         2,
         {"desValorFixa", "reoEstmesTotal"}},
        {"cut to cents alike",
         with({{"desValorFixa", 100.005}, {"reoEstmesTotal", 100.009}}),
         1,
         {}},
        {"a cent apart",
         with({{"desValorFixa", 100.00}, {"reoEstmesTotal", 100.01}}),
         1,
         {"reoEstmesTotal"}},
        {"no fixed value", with({{"desValorFixa", 0}, {"reoEstmesTotal", 5}}), 1, {}},
        {"no monthly total", with({{"desValorFixa", 5}, {"reoEstmesTotal", 0}}), 1, {}},
        {"infant schooling without its kind",
         with({{"desFuncao", "12"}, {"desSubfuncao", "365"}, {"tipoEnsino", 0}}),
         1,
         {"tipoEnsino"}},
        {"infant schooling, kind absent",
         with({{"desFuncao", "12"}, {"desSubfuncao", "365"}}),
         1,
         {}},
        {"infant schooling with its kind",
         with({{"desFuncao", "12"}, {"desSubfuncao", "365"}, {"tipoEnsino", 1}}),
         1,
         {}},
    };
    int saved = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TAnswer answer =
            Send("POST", c.Body, {{"idsistemaorigem", std::to_string(c.SistemaOrigem)}});
        if (c.Paths.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            ++saved;
            continue;
        }
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(Paths(answer), c.Paths) << answer.Body.dump();
    }
    EXPECT_EQ(Count("TBO_DESPESA"), saved);

    // The messages, in the order of the checks.
    const TAnswer all = Send("POST", {{"drgrpCodigo", -1}}, {{"idsistemaorigem", "2"}});
    std::vector<std::string> messages;
    for (const TJson& entry : all.Body["data"]) messages.push_back(entry["message"]);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "O campo Orgão está em branco.", "O campo Unidade está em branco.",
                            "O campo Função está em branco.", "O campo Subfunção está em branco.",
                            "O campo Funcional/Programática está em branco.",
                            "O campo Natureza da Despesa está em branco.",
                            "O campo Fonte de Recursos está em branco.",
                            "É necessário informar a Fonte de Recursos do STN.",
                            "É necessário informar o complemento da Fonte do STN.",
                            "O campo Valor Fixado está em branco.",
                            "O campo Valor Total Estimado está em branco."}));
    const TAnswer total = Send("POST", with({{"reoEstmesTotal", 1}}));
    ASSERT_EQ(total.Body["data"].size(), 1u) << total.Body.dump();
    EXPECT_EQ(total.Body["data"][0]["message"], kTotal);
    const TAnswer noObject = Answer(Session->Client().Post(kDespesa, "[1]", "application/json"));
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], "Não foi possível salvar a despesa.");
    const TAnswer badDate = Send("POST", with({{"dataCadastro", "31/02/2024"}}));
    EXPECT_EQ(badDate.Status, 400);
    EXPECT_EQ(badDate.Body["data"], "Não foi possível salvar a despesa.");
    EXPECT_NE(badDate.Body.value("error", "").find("Data inválida"), std::string::npos)
        << badDate.Body.dump();
}

TEST_F(DespesaTest, UsedAppropriationsAreNotDeleted) {
    const int both = Saved(1);
    const int contract = Saved(2);
    const int free = Saved(3);
    auto db = Session->Database();
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO)"
        " VALUES (1, 1, 2024, 1)");
    // A commitment of the same code in another entity does not count.
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO)"
        " VALUES (2, 2, 2024, 3)");
    for (int code : {1, 2})
        db->ExecuteSql(
            "INSERT INTO CON_CONTRATO_DOTACAO (ID, ID_CONTRATO, EXE_ANO_DOTACAO, ENT_DOTACAO,"
            " DES_CODREDUZIDO) VALUES (" +
            std::to_string(code) + ", 1, 2024, 1, " + std::to_string(code) + ")");
    const char* const kEmpenhada = "Essa dotação já foi empenhada e não pode ser desativada.";
    const char* const kContrato =
        "Essa dotação já foi utilizada no contrato e não pode ser desativada.";
    struct TCase {
        int Id;
        std::vector<const char*> Errors;  // empty: deleted
    };
    for (const TCase& c :
         {TCase{both, {kEmpenhada, kContrato}}, TCase{contract, {kContrato}}, TCase{free, {}}}) {
        SCOPED_TRACE(c.Id);
        const TAnswer answer = Delete(std::to_string(c.Id));
        if (c.Errors.empty()) {
            EXPECT_EQ(answer.Status, 200);
            EXPECT_EQ(answer.Body["data"], "Despesa excluída.") << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400);
        ASSERT_EQ(answer.Body["data"].size(), c.Errors.size()) << answer.Body.dump();
        for (size_t i = 0; i < c.Errors.size(); ++i) {
            EXPECT_EQ(answer.Body["data"][i]["path"], "undefined");
            EXPECT_EQ(answer.Body["data"][i]["message"], c.Errors[i]);
        }
    }
    EXPECT_EQ(Count("TBO_DESPESA"), 2);
}

TEST_F(DespesaTest, ListVariantsAndTheirParameters) {
    Saved(1);
    Saved(2, {{"exeAno", 2021}, {"desdobramentoFonte", 3}});
    Saved(3, {{"exeAno", 2022}, {"desdobramentoFonte", 3}});
    // Without its organ row the full list leaves an appropriation out; the integration list,
    // which joins nothing, has it.
    Saved(4, {{"idOrgao", 99}});

    struct TCase {
        std::string Route;
        int Status;
        std::vector<int> Codes;
        std::string Error;  // of a refused list
    };
    const std::vector<TCase> cases = {
        {"", 200, {1}, ""},
        {"integracao", 200, {1, 4}, ""},
        {"empAnoRestos?empAno=2021", 200, {2}, ""},
        {"empAnoRestos?empAno=abc", 200, {}, ""},
        {"empAnoRestos", 400, {}, "O QueryParams empAno é obrigatório"},
        {"decretos?decTipo=3", 200, {1}, ""},
        {"decretos", 400, {}, "O QueryParams decTipo é obrigatório"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Route);
        const TAnswer answer = Get(c.Route);
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        if (c.Status != 200) {
            EXPECT_EQ(answer.Body["data"], "Falha ao requisitar a despesa");
            EXPECT_EQ(answer.Body["error"], c.Error);
            EXPECT_TRUE(Session->Server().WaitConsole("[TTboDespesaController.doList] " + c.Error,
                                                      std::chrono::seconds(30)))
                << Session->Server().Console();
            continue;
        }
        EXPECT_EQ(Codes(answer), c.Codes) << answer.Body.dump();
    }
    // The integration list has no ID, organ key or monthly estimates.
    const TJson integration = Get("integracao?desCodreduzido=4").Body["data"]["tboDespesas"][0];
    EXPECT_TRUE(integration["id"].is_null()) << integration.dump();
    EXPECT_TRUE(integration["idOrgao"].is_null());
    EXPECT_EQ(integration["reoEstmes1"], 0);

    // The source key: up to 2021 it ends with the dot, from 2022 the breakdown follows it.
    EXPECT_EQ(
        Get("empAnoRestos?empAno=2021").Body["data"]["tboDespesas"][0]["fonteRecursosDespesa"],
        "1500.");
    EXPECT_EQ(
        Get("empAnoRestos?empAno=2022").Body["data"]["tboDespesas"][0]["fonteRecursosDespesa"],
        "1500.3");
}

// The full list reads the request entity's own settings row, and lists without any.
TEST_F(DespesaTest, TheFullListReadsTheRequestEntitysSettings) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM CON_CONFIGURACOES");
    // A patrimonial nature (C1 4, C4 51) is a PCASP account only where the setting is on.
    Saved(1, {{"desC1", "4"}, {"desC2", "4"}, {"desC4", "51"}});
    const auto flag = [] {
        const TAnswer answer = Get("");
        EXPECT_EQ(Codes(answer), (std::vector<int>{1})) << answer.Body.dump();
        return answer.Body["data"]["tboDespesas"][0].value("cfgContaPcasp", true);
    };
    EXPECT_FALSE(flag()) << "no settings at all";
    // Row 1 belongs to another entity: its setting is not this entity's.
    db->ExecuteSql(
        "INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, HABILITACONTAPATRIMONIAL)"
        " VALUES (1, 2, 'S')");
    EXPECT_FALSE(flag()) << "another entity's row";
    db->ExecuteSql(
        "INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, HABILITACONTAPATRIMONIAL)"
        " VALUES (2, 1, 'S')");
    EXPECT_TRUE(flag()) << "the entity's own row";
}

// With system of origin 3 the breakdown is the code of the breakdown table's row of the
// state version (no state here: the rows without one).
TEST_F(DespesaTest, SystemOfOrigin3GivesTheBreakdownCode) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM TBO_DESDOBRAMENTO_FONTE");
    db->ExecuteSql(
        "INSERT INTO TBO_DESDOBRAMENTO_FONTE (EXE_ANO, CODIGO, DETALHAMENTO, VERSAO_ESTADO)"
        " VALUES (2024, 77, 3, '')");
    db->ExecuteSql(
        "INSERT INTO TBO_DESDOBRAMENTO_FONTE (EXE_ANO, CODIGO, DETALHAMENTO, VERSAO_ESTADO)"
        " VALUES (2024, 88, 3, 'MT')");
    Saved(1, {{"desdobramentoFonte", 3}});
    Saved(2, {{"desdobramentoFonte", nullptr}});
    struct TCase {
        const char* Origin;
        TJson First;
        TJson Second;
    };
    for (const TCase& c : {TCase{"3", 77, nullptr}, TCase{"1", 3, nullptr}}) {
        SCOPED_TRACE(c.Origin);
        const TAnswer answer = Get("", {{"idsistemaorigem", c.Origin}});
        ASSERT_EQ(Codes(answer), (std::vector<int>{1, 2})) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"]["tboDespesas"][0]["desdobramentoFonte"], c.First);
        EXPECT_EQ(answer.Body["data"]["tboDespesas"][1]["desdobramentoFonte"], c.Second);
    }
}

// Eight new appropriations at once each keep a reduced code of their own.
TEST_F(DespesaTest, ConcurrentNewAppropriationsTakeTheirOwnCodes) {
    std::vector<std::thread> threads;
    std::vector<TAnswer> answers(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { answers[i] = Send("POST", Valid()); });
    for (auto& thread : threads) thread.join();
    std::set<int> codes;
    for (const TAnswer& answer : answers) {
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        if (answer.Status == 200)
            codes.insert(answer.Body["data"]["desCodreduzido"].get<int>());
    }
    EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Count("TBO_DESPESA"), 8);
}

TEST_F(DespesaTest, TheStatementOfAnAppropriation) {
    Saved(1, {{"desValorFixa", 1000.0}, {"reoEstmesTotal", 1000.0}});
    auto db = Session->Database();
    // A decree's supplement of 200 and another's reduction of 50, both in February.
    db->ExecuteSql(
        "INSERT INTO CON_DECRETO_SUP (SUP_NLANC, SUP_CODRED, SUP_VALOR, EXE_ANO, ENT_CODIGO,"
        " TIPO_DECRETO, SUP_DATA) VALUES (1, 1, 200, 2024, 1, 1, '2024-02-01')");
    db->ExecuteSql(
        "INSERT INTO CON_DECRETO_RED (SUP_NLANC, SUP_CODRED, SUP_VALOR, EXE_ANO, ENT_CODIGO,"
        " TIPO_DECRETO, SUP_DATA) VALUES (2, 1, 50, 2024, 1, 1, '2024-02-01')");
    for (const char* row : {"1, 2024, 1, '2024-03-10', 100", "2, 2024, 1, '2024-08-01', 30",
                            "3, 2023, 1, '2023-08-01', 999"})
        db->ExecuteSql(
            std::string("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, EXE_ANO, DES_CODREDUZIDO,"
                        " EMP_DATA, EMP_VALOR, ENT_CODIGO) VALUES (") +
            row + ", 1)");
    struct TCase {
        std::string Query;
        double Emp;   // < 0: no row
        double AEmp;  // free to commit on the end date, whatever the start
    };
    const std::vector<TCase> cases = {
        {"desCodreduzido=1", 130, 1020},
        {"desCodreduzido=1&data1=%20%20&data2=", 130, 1020},
        {"desCodreduzido=1&data1=01/06/2024", 30, 1020},
        {"desCodreduzido=1&data2=31/05/2024", 100, 1050},
        {"desCodreduzido=1&data1=01/06/2024&saldo=1", 130, 1020},
        {"desCodreduzido=1&fonte1=1500", 130, 1020},
        {"desCodreduzido=1&fonte1=1501", -1, 0},
        {"desCodreduzido=1&fonte2=1499", -1, 0},
        {"desCodreduzido=1&desdob1=1", -1, 0},
        {"desCodreduzido=1&codReduzido=2", -1, 0},
        {"desCodreduzido=2", -1, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = Get("extrato?" + c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        if (c.Emp < 0) {
            EXPECT_EQ(answer.Body["data"], TJson::object());
            continue;
        }
        ASSERT_EQ(answer.Body["data"]["conExtratoDotacaoValoress"].size(), 1u)
            << answer.Body.dump();
        const TJson& row = answer.Body["data"]["conExtratoDotacaoValoress"][0];
        EXPECT_EQ(row["codReduzido"], 1);
        EXPECT_EQ(row["prev"], 1000);
        EXPECT_EQ(row["atual"], 1150);
        EXPECT_EQ(row["emp"], c.Emp);
        EXPECT_EQ(row["bloqueio"], 0);
        EXPECT_EQ(row["supl"], 200);
        EXPECT_EQ(row["red"], 50);
        EXPECT_EQ(row["aEmp"], c.AEmp);
        EXPECT_EQ(row["fonteRecursos"], 500);
    }
    const TAnswer missing = Get("extrato?data1=01/01/2024");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar o extrato da dotação");
    EXPECT_EQ(missing.Body["error"], "O query params desCodreduzido é obrigatório.");
    // The call with the first six arguments only takes the defaults of the rest.
    EXPECT_EQ(db->GetValueFromSql(
                    "SELECT A_EMP FROM CON_EXTRATO_DOTACAO_VALORES(2024, 1, 1, '2024-01-01',"
                    " '2024-12-31', 0)")["A_EMP"]
                  .AsFloat(),
              1020.0);
}

}  // namespace despesa_tests
