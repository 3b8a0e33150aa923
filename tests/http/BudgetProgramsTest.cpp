#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

// The organs and units ("orgaounidade"), the projects and activities ("projat/") and the
// actions of the multi-year plan ("ppaacoes/") of the budget. The session's requests work in
// entity 1, exercise 2024, as user 1.
namespace budget_programs_tests {

using TJson = nlohmann::ordered_json;

const std::string kApi = "/api/v1/torvane/contabil/";
const std::string kOrgao = kApi + "orgaounidade/";
const std::string kProjat = kApi + "projat/";
const std::string kAcoes = kApi + "ppaacoes/";

class BudgetProgramsTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Send(const std::string& AMethod, const std::string& ARoute, const TJson& ABody,
                        const httplib::Headers& AHeaders = {}) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(ARoute, AHeaders, body, "application/json")
                                        : client.Put(ARoute, AHeaders, body, "application/json"));
    }
    static TAnswer Get(const std::string& ARoute, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(ARoute, AHeaders));
    }
    static TAnswer Delete(const std::string& ARoute) {
        return Answer(Session->Client().Delete(ARoute));
    }
    static int64_t Count(const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AWhere)["N"]
            .AsInteger();
    }
    static void Sql(const std::string& ASql) { Session->Database()->ExecuteSql(ASql); }
    // One member of every row of a list answer, in order.
    static std::vector<TJson> Column(const TAnswer& AAnswer, const char* AList,
                                     const char* AMember) {
        std::vector<TJson> values;
        if (AAnswer.Body["data"].contains(AList))
            for (const TJson& row : AAnswer.Body["data"][AList]) values.push_back(row[AMember]);
        return values;
    }
    // The paths and messages of a refused save, in order.
    static std::vector<std::pair<std::string, std::string>> Entries(const TAnswer& AAnswer) {
        std::vector<std::pair<std::string, std::string>> entries;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                entries.emplace_back(entry["path"], entry["message"]);
        return entries;
    }
    struct TDeleteCase {
        std::string Id;
        int Status;
        bool Ok;
        const char* Member;
        const char* Text;
    };
    static void ExpectDeletes(const std::string& ARoute, const std::vector<TDeleteCase>& ACases) {
        for (const TDeleteCase& c : ACases) {
            SCOPED_TRACE(ARoute + c.Id);
            const TAnswer answer = Delete(ARoute + c.Id);
            EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
            EXPECT_EQ(answer.Body["status"], c.Ok);
            EXPECT_EQ(answer.Body[c.Member], c.Text) << answer.Body.dump();
        }
    }
};

TEST_F(BudgetProgramsTest, OrgansAndUnits) {
    // Nothing in the exercise yet.
    const TAnswer empty = Get(kOrgao);
    EXPECT_EQ(empty.Status, 200);
    EXPECT_EQ(empty.Body["data"], TJson::object()) << empty.Body.dump();

    // A new row takes the next code of its exercise and entity; a code given updates the row
    // of that code (or inserts it), whatever its id says.
    const TAnswer organ = Send("POST", kOrgao,
                               {{"orgCodigo", 0},
                                {"exeAno", 2024},
                                {"entCodigo", 1},
                                {"orgOrgao", "02"},
                                {"orgUnidade", "000"},
                                {"orgDescricao", "Secretaria de Saúde"},
                                {"leiNlei", 0},
                                {"respDataInicExe", "01/02/2024"},
                                {"usuario", 99}});
    ASSERT_EQ(organ.Status, 200) << organ.Body.dump();
    EXPECT_EQ(organ.Body["data"]["orgCodigo"], 1);
    EXPECT_GT(organ.Body["data"]["id"].get<int>(), 0);
    const TAnswer unit = Send("PUT", kOrgao,
                              {{"exeAno", 2024},
                               {"entCodigo", 1},
                               {"orgOrgao", "02"},
                               {"orgUnidade", "001"},
                               {"orgDescricao", "Fundo Municipal de Saúde"}});
    EXPECT_EQ(unit.Body["data"]["orgCodigo"], 2) << unit.Body.dump();
    EXPECT_EQ(Send("POST", kOrgao,
                   {{"orgCodigo", 5},
                    {"id", 999},
                    {"exeAno", 2024},
                    {"entCodigo", 1},
                    {"orgOrgao", "03"},
                    {"orgUnidade", "000"},
                    {"orgDescricao", "Educação"}})
                  .Status,
              200);
    const TAnswer changed = Send("PUT", kOrgao,
                                 {{"orgCodigo", 5},
                                  {"id", 1},
                                  {"exeAno", 2024},
                                  {"entCodigo", 1},
                                  {"orgOrgao", "03"},
                                  {"orgUnidade", "000"},
                                  {"orgDescricao", "Secretaria de Educação"}});
    EXPECT_EQ(changed.Body["data"]["orgCodigo"], 5) << changed.Body.dump();
    // Another entity and another exercise number on their own.
    EXPECT_EQ(Send("POST", kOrgao, {{"exeAno", 2024}, {"entCodigo", 2}, {"orgOrgao", "01"}})
                  .Body["data"]["orgCodigo"],
              1);
    EXPECT_EQ(Send("POST", kOrgao, {{"exeAno", 2023}, {"entCodigo", 1}, {"orgOrgao", "01"}})
                  .Body["data"]["orgCodigo"],
              1);
    EXPECT_EQ(Count("TBO_ORGAO WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1"), 3);
    EXPECT_EQ(Count("TBO_ORGAO WHERE ORG_CODIGO = 5 AND ORG_DESCRICAO = 'Secretaria de Educação'"),
              1);
    EXPECT_EQ(Count("TBO_ORGAO WHERE ORG_CODIGO = 1 AND EXE_ANO = 2024 AND LEI_NLEI IS NULL"
                    " AND USUARIO = 1 AND DATAMOD = CURRENT_DATE"
                    " AND RESP_DATA_INIC_EXE = '2024-02-01'"),
              1);

    // The list: the request's exercise and entity only, with the entity's name and the
    // formatted codes; filter, order and paging by the model's names.
    const TAnswer list = Get(kOrgao + "?orderBy=orgCodigo");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    EXPECT_EQ(Column(list, "tboOrgaos", "orgCodigo"), (std::vector<TJson>{1, 2, 5}));
    EXPECT_EQ(list.Body["data"]["tboOrgaos"][1]["codigoFormatado"], "02.001");
    EXPECT_EQ(list.Body["data"]["tboOrgaos"][1]["codigoFormatado2"], "02001");
    EXPECT_FALSE(list.Body["data"]["tboOrgaos"][1]["entNome"].get<std::string>().empty());
    EXPECT_EQ(list.Body["data"]["tboOrgaos"][0]["respDataInicExe"], "01/02/2024");
    EXPECT_EQ(Column(Get(kOrgao + "?orgDescricao=CONTAINING('saúde')&orderBy=orgCodigo%20desc"),
                     "tboOrgaos", "orgCodigo"),
              (std::vector<TJson>{2, 1}));
    const TAnswer page = Get(kOrgao + "?orderBy=orgCodigo",
                             {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "3"}});
    EXPECT_EQ(Column(page, "tboOrgaos", "orgCodigo"), (std::vector<TJson>{5})) << page.Body.dump();
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3") << page.Body.dump();
    EXPECT_EQ(Get(kOrgao + "?orgCodigo=99").Body["data"], TJson::object());

    // The view: codes and both descriptions (the organ's from its own row), nothing else.
    const TAnswer view = Get(kOrgao + "visao/?orgUnidade=001");
    ASSERT_EQ(view.Status, 200) << view.Body.dump();
    ASSERT_EQ(Column(view, "tboOrgaos", "orgCodigo"), (std::vector<TJson>{2})) << view.Body.dump();
    const TJson& row = view.Body["data"]["tboOrgaos"][0];
    EXPECT_EQ(row["orgOrgao"], "02");
    EXPECT_EQ(row["orgDescricao"], "Secretaria de Saúde");
    EXPECT_EQ(row["unidadeDescricao"], "Fundo Municipal de Saúde");
    EXPECT_EQ(row["codigoFormatado"], "02.001");
    EXPECT_TRUE(row["exeAno"].is_null()) << row.dump();
    EXPECT_TRUE(row["entNome"] == "") << row.dump();

    // A body that is no object; the deletes.
    const TAnswer noObject = Answer(Session->Client().Post(kOrgao, "[1]", "application/json"));
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], "Não foi possível salvar o Órgão/Unidade.");
    EXPECT_FALSE(noObject.Body.contains("error") &&
                 !noObject.Body["error"].get<std::string>().empty())
        << noObject.Body.dump();
    const std::string id = std::to_string(changed.Body["data"]["id"].get<int>());
    ExpectDeletes(kOrgao, {{id, 200, true, "data", "Órgão/Unidade excluído."},
                           {id, 200, false, "error", "Órgão/Unidade não encontrado."},
                           {"abc", 400, false, "data", "Falha ao excluir o Órgão/Unidade."}});
    EXPECT_EQ(Count("TBO_ORGAO WHERE ORG_CODIGO = 5"), 0);
}

// Eight new organs of one exercise and entity at once: each keeps a code of its own.
TEST_F(BudgetProgramsTest, ConcurrentNewOrgansEachKeepTheirOwnCode) {
    std::vector<std::thread> threads;
    std::vector<TAnswer> answers(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            answers[i] =
                Send("POST", kOrgao,
                     {{"exeAno", 2024}, {"entCodigo", 1}, {"orgOrgao", "0" + std::to_string(i)}});
        });
    for (auto& thread : threads) thread.join();
    std::set<int> codes;
    for (const TAnswer& answer : answers) {
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        if (answer.Status == 200)
            codes.insert(answer.Body["data"]["orgCodigo"].get<int>());
    }
    EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Count("TBO_ORGAO"), 8);
}

TEST_F(BudgetProgramsTest, ProjectsAndActivities) {
    const char* const kBlank = "O campo Projeto/Atividade está em branco.";
    const char* const kFour = "O campo Projeto/Atividade deve ser preenchido com quatro dígitos.";
    const char* const kDescricao = "O campo Descrição está em branco.";
    const char* const kObjetivo = "O campo Objetivo está em branco.";
    using TEntries = std::vector<std::pair<std::string, std::string>>;
    struct TCase {
        TJson Body;
        TEntries Errors;  // empty: saved
    };
    const TJson described = {{"prjDescricao", "Manutenção"}, {"prjObjetivo", "Manter"}};
    const auto with = [&](const std::string& ACode) {
        TJson body = described;
        body["prjProjat"] = ACode;
        return body;
    };
    const std::vector<TCase> cases = {
        {TJson::object(),
         {{"prjProjat", kBlank}, {"prjDescricao", kDescricao}, {"prjObjetivo", kObjetivo}}},
        {{{"prjProjat", "  "}, {"prjDescricao", " "}, {"prjObjetivo", "x"}},
         {{"prjProjat", kBlank}, {"prjProjat", kFour}, {"prjDescricao", kDescricao}}},
        {with("123"), {{"prjProjat", kFour}}},
        {with("2001"), {}},
        {with("2002X"), {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Body.dump());
        const TAnswer answer = Send("POST", kProjat, c.Body);
        if (c.Errors.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(Entries(answer), c.Errors) << answer.Body.dump();
    }
    EXPECT_EQ(Count("TBO_PROJAT"), 2);

    // A new row takes the next number of the request's exercise, whatever exercise the body
    // says; a number given is kept, and updates the exercise's row that has it.
    Sql("INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT) VALUES (40, 2023, '1001')");
    TJson next = with("2003");
    next["exeAno"] = 2023;
    const TAnswer third = Send("POST", kProjat, next);
    ASSERT_EQ(third.Status, 200) << third.Body.dump();
    EXPECT_EQ(third.Body["data"]["prjCodigo"], 3);
    EXPECT_GT(third.Body["data"]["id"].get<int>(), 0);
    TJson given = with("2010");
    given["prjCodigo"] = 10;
    EXPECT_EQ(Send("POST", kProjat, given).Body["data"]["prjCodigo"], 10);
    given["id"] = third.Body["data"]["id"];
    given["prjDescricao"] = "Nova descrição";
    EXPECT_EQ(Send("PUT", kProjat, given).Status, 200);
    EXPECT_EQ(Count("TBO_PROJAT WHERE EXE_ANO = 2024"), 4);
    EXPECT_EQ(Count("TBO_PROJAT WHERE PRJ_CODIGO = 10 AND PRJ_DESCRICAO = 'Nova descrição'"
                    " AND USUARIO = 1 AND DATAMOD = CURRENT_DATE"),
              1);

    // The list: the request's exercise only, filtered, ordered and paged.
    EXPECT_EQ(Column(Get(kProjat + "?orderBy=prjCodigo"), "tboProjats", "prjCodigo"),
              (std::vector<TJson>{1, 2, 3, 10}));
    EXPECT_EQ(Column(Get(kProjat + "?prjProjat=2002X"), "tboProjats", "prjCodigo"),
              (std::vector<TJson>{2}));
    const TAnswer page = Get(kProjat + "?orderBy=prjCodigo%20desc",
                             {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "1"}});
    EXPECT_EQ(Column(page, "tboProjats", "prjCodigo"), (std::vector<TJson>{10, 3}));
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "4") << page.Body.dump();
    EXPECT_EQ(Get(kProjat + "?prjProjat=1001").Body["data"], TJson::object());

    // An activity an appropriation of its year names stays.
    const std::string named = std::to_string(
        Session->Database()
            ->GetValueFromSql("SELECT ID FROM TBO_PROJAT WHERE EXE_ANO = 2024 AND PRJ_CODIGO = 10")
            .at("ID")
            .AsInteger());
    Sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_PROJAT)"
        " VALUES (901, 1, 2024, 901, '2010')");
    const TAnswer inUse = Delete(kProjat + named);
    EXPECT_EQ(inUse.Status, 400) << inUse.Body.dump();
    EXPECT_NE(inUse.Body.dump().find("O Projeto/Atividade 2010 não pode ser excluído: há 1 dotação"
                                     " que o indica."),
              std::string::npos)
        << inUse.Body.dump();
    EXPECT_EQ(Count("TBO_PROJAT WHERE PRJ_CODIGO = 10"), 1);
    Sql("DELETE FROM TBO_DESPESA WHERE ID = 901");

    const std::string id = std::to_string(third.Body["data"]["id"].get<int>());
    ExpectDeletes(kProjat, {{id, 200, true, "data", "Projeto/Atividade excluído."},
                            {id, 200, false, "error", "Projeto/Atividade não encontrado."},
                            {"x", 400, false, "data", "Falha ao excluir o Projeto/Atividade."}});
}

TEST_F(BudgetProgramsTest, PlanActions) {
    EXPECT_EQ(Get(kAcoes).Body["data"], TJson::object());
    EXPECT_EQ(Get(kAcoes + "acao/").Body["data"], TJson::object());

    // Every rule at once, in order.
    const TAnswer refused = Send("POST", kAcoes, {{"acCodigo", 0}});
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(Entries(refused), (std::vector<std::pair<std::string, std::string>>{
                                    {"exeAno", "O campo Exercício está em branco."},
                                    {"funCodigo", "O campo Função está em branco."},
                                    {"prjCodigo", "O campo Projeto Atividade está em branco."},
                                    {"proCodigo", "O campo Programa está em branco."},
                                    {"orgCodigo", "O campo Orgão está em branco."},
                                    {"unCodigo", "O campo Unidade está em branco."}}))
        << refused.Body.dump();

    // The classification the list with classification joins.
    Sql("INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE)"
        " VALUES (3, 2024, 1, '02', '001')");
    Sql("INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO) VALUES (904, '04')");
    Sql("INSERT INTO TBO_SUBFUNCAO (SUB_CODIGO, SUB_SUBFUNCAO, FUN_CODIGO) VALUES (9122, '122', "
        "904)");
    Sql("INSERT INTO TBO_PROGRAMA (PRO_CODIGO, EXE_ANO, PRO_PROGRAMA) VALUES (1, 2024, '0001')");
    Sql("INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
        " VALUES (4, 2024, '2001', 'Manutenção')");

    // New actions without a code take the next free one of their exercise and entity, each a
    // row of its own, saved under the requesting user.
    const TJson action = {{"exeAno", 2024},   {"entCodigo", 1},
                          {"funCodigo", 904}, {"subCodigo", 9122},
                          {"prjCodigo", 4},   {"proCodigo", 1},
                          {"orgCodigo", 3},   {"unCodigo", 1},
                          {"usuario", 99},    {"acValor1", 10.5},
                          {"acValor2", 20},   {"acValor3", 30},
                          {"acValor4", 40},   {"acSituacao", "Em andamento"}};
    const TAnswer first = Send("POST", kAcoes, action);
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body["data"]["acCodigo"], 1);
    EXPECT_GT(first.Body["data"]["id"].get<int>(), 0);
    TJson second = action;
    second["acCodigo"] = 0;
    EXPECT_EQ(Send("POST", kAcoes, second).Body["data"]["acCodigo"], 2);
    EXPECT_EQ(Count("PPA_ACOES WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1 AND USUARIO = 1"
                    " AND ORG_ORGAO = '02' AND ORG_UNIDADE = '001'"),
              2);
    // A code given updates its action; the same code in another entity is another action.
    TJson update = action;
    update["acCodigo"] = 2;
    update["acSituacao"] = "Concluída";
    EXPECT_EQ(Send("PUT", kAcoes, update).Status, 200);
    update["entCodigo"] = 2;
    EXPECT_EQ(Send("PUT", kAcoes, update).Status, 200);
    EXPECT_EQ(Count("PPA_ACOES"), 3);
    EXPECT_EQ(Count("PPA_ACOES WHERE AC_CODIGO = 2 AND AC_SITUACAO = 'Concluída'"), 2);

    // The stored list: the request's entity and exercise.
    const TAnswer stored = Get(kAcoes + "?orderBy=acCodigo");
    EXPECT_EQ(Column(stored, "ppaAcoess", "acCodigo"), (std::vector<TJson>{1, 2}));
    EXPECT_EQ(stored.Body["data"]["ppaAcoess"][0]["acValor1"], 10.5) << stored.Body.dump();

    // The list with classification and the value of the exercise's year of the plan.
    const TAnswer classified = Get(kAcoes + "acao/?acCodigo=1");
    ASSERT_EQ(classified.Status, 200) << classified.Body.dump();
    ASSERT_EQ(Column(classified, "ppaAcoess", "acCodigo"), (std::vector<TJson>{1}));
    const TJson& row = classified.Body["data"]["ppaAcoess"][0];
    EXPECT_EQ(row["orgaoUnidade"], "02.001");
    EXPECT_EQ(row["prjDescricao"], "Manutenção");
    EXPECT_EQ(row["codigoFormatado"], "02.001 - 04.122.0001.2001");
    struct TYearCase {
        int FirstYear;  // 0: no opening row of the exercise
        double Value;
    };
    const TYearCase years[] = {{0, 0},     {2024, 10.5}, {2023, 20}, {2022, 30},
                               {2021, 40}, {2020, 0},    {2025, 0}};
    for (const TYearCase& c : years) {
        SCOPED_TRACE(c.FirstYear);
        Sql("DELETE FROM PPA_ABERTURA");
        if (c.FirstYear > 0)
            Sql("INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO) VALUES (1, 2024, " +
                std::to_string(c.FirstYear) + ")");
        const TAnswer answer = Get(kAcoes + "acao/?acCodigo=1");
        ASSERT_EQ(Column(answer, "ppaAcoess", "valorNoAno").size(), 1u) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"]["ppaAcoess"][0]["valorNoAno"].get<double>(), c.Value);
    }
    // Another row of the opening than 1 does not count.
    Sql("DELETE FROM PPA_ABERTURA");
    Sql("INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO) VALUES (2, 2024, 2024)");
    EXPECT_EQ(Get(kAcoes + "acao/?acCodigo=1").Body["data"]["ppaAcoess"][0]["valorNoAno"], 0);
    // An action whose project is missing is not listed with classification.
    Sql("DELETE FROM TBO_PROJAT");
    EXPECT_EQ(Get(kAcoes + "acao/").Body["data"], TJson::object());

    const std::string id = std::to_string(first.Body["data"]["id"].get<int>());
    ExpectDeletes(kAcoes, {{id, 200, true, "data", "Ação excluída."},
                           {id, 200, false, "error", "Ação não encontrada."},
                           {"abc", 400, false, "data", "Falha ao excluir a ação."}});
    EXPECT_EQ(Count("PPA_ACOES"), 2);
}

// Eight new actions at once: each keeps a code of its own.
TEST_F(BudgetProgramsTest, ConcurrentNewActionsEachKeepTheirOwnCode) {
    const TJson action = {{"exeAno", 2024}, {"funCodigo", 1}, {"prjCodigo", 1},
                          {"proCodigo", 1}, {"orgCodigo", 1}, {"unCodigo", 1}};
    std::vector<std::thread> threads;
    std::vector<TAnswer> answers(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { answers[i] = Send("POST", kAcoes, action); });
    for (auto& thread : threads) thread.join();
    std::set<int> codes;
    for (const TAnswer& answer : answers) {
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        if (answer.Status == 200)
            codes.insert(answer.Body["data"]["acCodigo"].get<int>());
    }
    EXPECT_EQ(codes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Count("PPA_ACOES WHERE ENT_CODIGO = 1"), 8);
}

// Each handler answers 400 with its own failure text and logs the cause under its own tag.
TEST_F(BudgetProgramsTest, FailuresAnswerTheirTextAndLogTheirTag) {
    const std::string badFilter = "=NUMBER_EQUALS(abc)";
    struct TCase {
        const char* Method;
        std::string Path;
        std::string Failure;
        std::string Tag;
    };
    const TCase cases[] = {
        {"GET", "orgaounidade/?orgCodigo" + badFilter, "Falha ao requisitar o Órgão/Unidade",
         "[TTboOrgaoController.doList]"},
        {"GET", "orgaounidade/visao/?orgCodigo" + badFilter, "Falha ao requisitar o Órgão/Unidade",
         "[TTboOrgaoController.doList]"},
        {"POST", "orgaounidade/", "Não foi possível salvar o Órgão/Unidade.",
         "[TTboOrgaoController.doInsertUpdate]"},
        {"DELETE", "orgaounidade/x", "Falha ao excluir o Órgão/Unidade.",
         "[TTboOrgaoController.doDeleteRecord]"},
        {"GET", "projat/?id" + badFilter, "Falha ao requisitar o Projeto/Atividade",
         "[TTboProjatController.doList]"},
        {"PUT", "projat/", "Não foi possível salvar o Projeto/Atividade",
         "[TTboProjatController.doInsertUpdate]"},
        {"DELETE", "projat/x", "Falha ao excluir o Projeto/Atividade.",
         "[TTboProjatController.doDeleteRecord]"},
        {"GET", "ppaacoes/?acCodigo" + badFilter, "Falha ao requisitar a ação",
         "[TPpaAcoesController.doList]"},
        {"GET", "ppaacoes/acao/?acCodigo" + badFilter, "Falha ao requisitar as ações",
         "[TPpaAcoesController.doListAcoes]"},
        {"POST", "ppaacoes/", "Não foi possível salvar a ação",
         "[TPpaAcoesController.doInsertUpdate]"},
        {"DELETE", "ppaacoes/x", "Falha ao excluir a ação.",
         "[TPpaAcoesController.doDeleteRecord]"},
    };
    auto client = Session->Client();
    // A key given as a logical value cannot bind to the integer it names.
    const std::string wrongKey = R"({"orgCodigo": true, "id": true, "acCodigo": true})";
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Method) + " " + c.Path);
        const std::string path = kApi + c.Path;
        const std::string method = c.Method;
        const TAnswer answer =
            Answer(method == "GET"    ? client.Get(path)
                   : method == "POST" ? client.Post(path, wrongKey, "application/json")
                   : method == "PUT"  ? client.Put(path, wrongKey, "application/json")
                                      : client.Delete(path));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"], c.Failure) << answer.Body.dump();
        const std::string error = answer.Body.value("error", "");
        EXPECT_FALSE(error.empty()) << answer.Body.dump();
        EXPECT_TRUE(Session->Server().WaitConsole(c.Tag + " " + error, std::chrono::seconds(30)))
            << Session->Server().Console();
    }
}

}  // namespace budget_programs_tests
