/*
 * Sends works to a running server over HTTP, then checks both the answer and the rows that reached
 * the database. Reference rows are inserted once per suite, while each test begins with the work
 * tables empty, so expected numbers start again from 1. Most tests build a body with Valid, send
 * it through Saved or Send, and compare messages, members of the answer or row counts. The checks
 * that depend on the state run in suites that seed first, then store the state and restart the
 * server, sharing the helpers of the base fixture.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The public works ("api/v1/torvane/contabil/obra"): numbering within the year across entities,
// updates by id, the checks of a save by state, the children replaced and renumbered, the
// detail, the deletes and the natures of the installation's state.
namespace conobra_tests {

using TJson = nlohmann::ordered_json;

// The trailing slash belongs to the route: helpers append text without a leading one, so
// "?exeAno=2024" becomes ".../obra/?exeAno=2024" and "detalhe/?id=5" becomes
// ".../obra/detalhe/?id=5".
const std::string kObra = "/api/v1/torvane/contabil/obra/";

// The helpers are static because they work on the shared Session and are also called from static
// helpers such as NatureOfTheWork.
class ConObraTest : public testing_support::TSessionSuite {
protected:
    // This static method hides the one of the base class, so it has to call it itself. SetUp does
    // not delete the rows inserted here, so they serve every test of the suite.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A failed ASSERT in the base setup only leaves that function. Without this check the
        // seeding would go on with a Session that may not be ready.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The three natures share code '1' and differ in state and description, so the description
        // that comes back tells which state's row was chosen. Engineer 7 and organ 10 are the keys
        // that the test bodies refer to.
        for (const char* sql : {
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
                 "INSERT INTO CON_ENGENHEIRO (ENG_CODIGO, ENG_CPF, ENG_NOME, ENG_REGCREA)"
                 " VALUES (7, '11122233344', 'Ana Lima', 'CREA-1')",
                 "INSERT INTO TI_NATUREZA_OBRA (CODIGO, VERSAO_ESTADO, DESCRICAO)"
                 " VALUES ('1', 'MS', 'Construção MS')",
                 "INSERT INTO TI_NATUREZA_OBRA (CODIGO, VERSAO_ESTADO, DESCRICAO)"
                 " VALUES ('1', 'MT', 'Construção MT')",
                 "INSERT INTO TI_NATUREZA_OBRA (CODIGO, VERSAO_ESTADO, DESCRICAO)"
                 " VALUES ('1', '', 'Construção')",
                 "INSERT INTO TI_DETALHE_OBRA (DET_CODIGO, DET_DESCRICAO) VALUES (1, 'Pavimento')",
             })
            db->ExecuteSql(sql);
    }
    // The child tables are emptied before CON_OBRA, so no child row is left pointing at a deleted
    // work. Only rows are removed, so tests take ids from the answers and never assume them.
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_OBRA_UNIDADE", "CON_OBRA_ENGENHEIRO", "CON_OBRA_HISTORICO", "CON_OBRA"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // A work that passes every check in any state.
    static TJson Valid(TJson AChanges = TJson::object()) {
        TJson body = {{"exeAno", 2024},
                      {"entCodigo", 1},
                      {"obraTipo", 1},
                      {"obraMesinicio", 3},
                      {"obraAnoinicio", 2024},
                      {"obraNatureza", "1"},
                      {"obraDescricao", "Ponte do Rio Claro"},
                      {"obraTipoExecucao", "1"},
                      {"tipoServicoEngenharia", "D1"},
                      {"obraEndereco", "Rua A"},
                      {"obraBairro", "Centro"},
                      {"tceCodigo", 2},
                      {"empopCodigo", "GEO-1"}};
        // Changes are laid over the top level only: a member given here replaces the whole
        // default, and a null is stored as null. No member can be removed this way, so a test of
        // an absent member has to erase it from the result.
        body.update(AChanges);
        return body;
    }
    // The ART number is derived from the role, so Engineer(7, 1) carries "ART-1". Code 0 stands
    // for a row without a registered engineer, which the detail gives back as null.
    static TJson Engineer(int ACode, int ARole) {
        return {{"obrEngCodigo", ACode},
                {"obrEngTipo", ARole},
                {"obrEngDataInicio", "01/03/2024"},
                {"obrNumArt", "ART-" + std::to_string(ARole)}};
    }
    static TJson History(const std::string& ASituation) {
        return {{"obrHistSituacao", ASituation}, {"obrHistDataSituacao", "05/03/2024"}};
    }

    // Any method other than "POST" goes out as a PUT. The status is not checked here, so refusals
    // can be examined by the caller.
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kObra, body, "application/json")
                                        : client.Put(kObra, body, "application/json"));
    }
    static TAnswer Get(const std::string& ARoute) {
        return Answer(Session->Client().Get(kObra + ARoute));
    }
    // The route decides what goes: "historicos/5" deletes one child row, while a bare "5" deletes
    // the work with that id.
    static TAnswer Delete(const std::string& ARoute) {
        return Answer(Session->Client().Delete(kObra + ARoute));
    }
    // The id chooses the method: above 0 it is a PUT, while 0 or no id is a POST. The id must be a
    // number when present, since value() throws on a null one. A status other than 200 is reported
    // with EXPECT, because ASSERT cannot be used in a function that returns a value, so the test
    // goes on after it.
    static TJson Saved(const TJson& ABody) {
        const TAnswer answer = Send(ABody.value("id", 0) > 0 ? "PUT" : "POST", ABody);
        EXPECT_EQ(answer.Status, 200) << ABody.dump() << "\n" << answer.Body.dump();
        return answer.Body["data"];
    }
    // Gives each refusal as "path: message", in the order of the answer. When data is no array, as
    // with a saved work or a plain error text, the result is empty, so an empty list alone does
    // not prove that the save passed.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry["path"].get<std::string>() + ": " +
                                   entry["message"].get<std::string>());
        return messages;
    }
    // AWhere is pasted after FROM, so it starts with the table name and may go on with a
    // condition, as in "CON_OBRA WHERE ID = 3". The alias N is the key by which the count is read.
    static int64_t Count(const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AWhere)["N"]
            .AsInteger();
    }

    // The checks of a save in the installation's state: body changes and the messages, in
    // order, that must answer (none: saved).
    struct TCheckCase {
        const char* Name;
        // Laid over Valid, so a case names only the members it breaks.
        TJson Changes;
        // The complete list: a missing, additional or reordered message fails the case.
        std::vector<std::string> Expected;
    };
    // Works saved by passing cases stay in the table until the next SetUp. They do not disturb
    // later cases, since no case sends a number and each new work takes its own.
    static void CheckCases(const std::vector<TCheckCase>& ACases) {
        for (const TCheckCase& c : ACases) {
            SCOPED_TRACE(c.Name);
            const TAnswer answer = Send("POST", Valid(c.Changes));
            EXPECT_EQ(Messages(answer), c.Expected) << answer.Body.dump();
            // Needed beside the comparison of messages: a 400 whose data is a plain text also
            // yields no messages and would otherwise count as saved.
            EXPECT_EQ(answer.Status, c.Expected.empty() ? 200 : 400) << answer.Body.dump();
        }
    }
};

// These texts have the "path: message" form that Messages builds, so they can stand directly in an
// expected list.
const std::string kEndereco = "obraEndereco: O campo Endereço é obrigatório.";
const std::string kBairro = "obraBairro: O campo Bairro é obrigatório.";
const std::string kGeoobras = "empopCodigo: O campo GEOOBRAS é obrigatório.";
// One member is empty and the other a single space, so the cases that use it also show that blanks
// count as missing.
const TJson kNoAddress = {{"obraEndereco", ""}, {"obraBairro", " "}};

// The third save opens 2025 and gets 1, while 2024 goes on from 2 to 3 in the fourth. That last
// one sends id 0, which must create a new work just as an absent id does.
TEST_F(ConObraTest, WorksAreNumberedWithinTheirYearAcrossEntities) {
    EXPECT_EQ(Saved(Valid())["obraNumero"], 1);
    EXPECT_EQ(Saved(Valid({{"entCodigo", 2}}))["obraNumero"], 2);
    EXPECT_EQ(Saved(Valid({{"exeAno", 2025}}))["obraNumero"], 1);
    EXPECT_EQ(Saved(Valid({{"id", 0}}))["obraNumero"], 3);
    // Stored as the save gives them: null for what is not above 0, the unit 0 kept.
    EXPECT_EQ(Count("CON_OBRA WHERE EXE_ANO = 2024"), 3);
    // The fourth work of 2024, hence OBRA_NUMERO = 4 in the query below.
    Saved(Valid({{"obraPrazoconclusao", 0}, {"obraUnidMedida", 0}, {"qtdUnidMedida", 0},
                 {"obraDataconclusao", "31/12/2024"}}));
    auto row = Session->Database()->GetValueFromSql(
        "SELECT OBRA_PRAZOCONCLUSAO, OBRA_UNID_MEDIDA, OBRA_DATACONCLUSAO, USUARIO FROM CON_OBRA"
        " WHERE EXE_ANO = 2024 AND OBRA_NUMERO = 4");
    EXPECT_TRUE(row["OBRA_PRAZOCONCLUSAO"].IsNull());
    EXPECT_EQ(row["OBRA_UNID_MEDIDA"].AsInteger(), 0);
    // Only the first ten characters are compared, so a time after the day would not matter.
    EXPECT_EQ(row["OBRA_DATACONCLUSAO"].AsString().substr(0, 10), "31/12/2024");
    // Valid sends no user, so this value cannot come from the body.
    EXPECT_EQ(row["USUARIO"].AsInteger(), 1);
}

// An update writes the work of its id, also when it changes year or number; another work's
// year and number are refused; an id that names no work saves nothing.
TEST_F(ConObraTest, AnUpdateKeepsItsOwnRow) {
    // The two works take the numbers 1 and 2 of 2024, and the clashes below are built on these.
    const TJson first = Saved(Valid());
    const TJson second = Saved(Valid());
    const int id = first["id"];
    Saved(Valid({{"id", id}, {"obraNumero", 9}, {"obraDescricao", "Ponte nova"}}));
    // Still two rows: the new number 9 changed the stored work and did not add a third.
    EXPECT_EQ(Count("CON_OBRA"), 2);
    EXPECT_EQ(Count("CON_OBRA WHERE ID = " + std::to_string(id) +
                    " AND OBRA_NUMERO = 9 AND OBRA_DESCRICAO = 'Ponte nova'"),
              1);
    const TAnswer clash = Send("PUT", Valid({{"id", id}, {"obraNumero", second["obraNumero"]}}));
    EXPECT_EQ(clash.Status, 400) << clash.Body.dump();
    EXPECT_EQ(Messages(clash), std::vector<std::string>{
                                   "obraNumero: Já existe uma obra com este número no exercício "
                                   "informado."});
    // A year change with the stored number clashes too when that year holds it.
    Saved(Valid({{"exeAno", 2025}}));
    // The second save is what creates the clash. The work to be moved has number 2, and 2025 holds
    // a number 2 only after two saves. The PUT below sends obraNumero 0, so the stored number is
    // the one compared.
    Saved(Valid({{"exeAno", 2025}}));
    const int secondId = second["id"];
    const TAnswer yearClash =
        Send("PUT", Valid({{"id", secondId}, {"exeAno", 2025}, {"obraNumero", 0}}));
    EXPECT_EQ(yearClash.Status, 400) << yearClash.Body.dump();
    EXPECT_EQ(Count("CON_OBRA WHERE ID = " + std::to_string(secondId) + " AND EXE_ANO = 2024"), 1);
    // Number 50 is free in 2024, so the refusal can only be due to the unknown id. It is read from
    // "error", not from a list of messages.
    const TAnswer missing = Send("PUT", Valid({{"id", 99999}, {"obraNumero", 50}}));
    EXPECT_EQ(missing.Status, 400) << missing.Body.dump();
    EXPECT_EQ(missing.Body["error"], "Obra não encontrada.");
    EXPECT_EQ(Count("CON_OBRA"), 4);
}

TEST_F(ConObraTest, ChecksOfAnInstallationOfAnotherState) {
    // The type has three outcomes: null is refused, 0 is accepted, and an absent member, tested
    // after the table, is accepted too. A unit behaves alike for null and 0: with a quantity of 5,
    // a null unit is refused and unit 0 passes.
    CheckCases({
        {"every rule of an empty work, in order",
         TJson{{"obraTipo", nullptr}, {"obraMesinicio", 0}, {"obraAnoinicio", 0},
               {"obraNatureza", " "}, {"obraDescricao", ""}, {"obraTipoExecucao", ""},
               {"tipoServicoEngenharia", "I"}, {"obraEndereco", ""}, {"obraBairro", ""},
               {"qtdUnidMedida", 5}, {"obraUnidMedida", nullptr}, {"tceCodigo", 0},
               {"empopCodigo", ""}},
         {"obraTipo: O campo Tipo é obrigatório.",
          "obraMesinicio: O campo Mês de início é obrigatório.",
          "obraAnoinicio: O campo Ano de início é obrigatório.",
          "obraNatureza: O campo Natureza é obrigatório.",
          "obraDescricao: O campo Descrição é obrigatório.",
          "obraTipoExecucao: O campo Execução é obrigatório.", kEndereco, kBairro,
          "qtdUnidMedida: O campo Unidade de Medida é obrigatório.",
          "tceCodigo: O campo Tipo PCASP é obrigatório."}},
        {"null month, year and PCASP type are missing",
         {{"obraMesinicio", nullptr}, {"obraAnoinicio", nullptr}, {"tceCodigo", nullptr}},
         {"obraMesinicio: O campo Mês de início é obrigatório.",
          "obraAnoinicio: O campo Ano de início é obrigatório.",
          "tceCodigo: O campo Tipo PCASP é obrigatório."}},
        {"no engineering service", {{"tipoServicoEngenharia", ""}},
         {"tipoServicoEngenharia: O campo Tipo de Serviço de Engenharia é obrigatório."}},
        {"a quantity without its unit", {{"qtdUnidMedida", 5}},
         {"qtdUnidMedida: O campo Unidade de Medida é obrigatório."}},
        {"a quantity of unit 0", {{"qtdUnidMedida", 5}, {"obraUnidMedida", 0}}, {}},
        {"type 0", {{"obraTipo", 0}}, {}},
        {"D1 asks for the address in any state", kNoAddress, {kEndereco, kBairro}},
        {"S asks for it only in Mato Grosso do Sul",
         TJson{{"tipoServicoEngenharia", "S"}, {"obraEndereco", ""}, {"obraBairro", ""}}, {}},
        {"GEOOBRAS only in Mato Grosso", {{"empopCodigo", ""}}, {}},
    });
    // A body without type, month, year or PCASP type: the type passes, the others are missing.
    TJson body = Valid();
    for (const char* member : {"obraTipo", "obraMesinicio", "obraAnoinicio", "tceCodigo"})
        body.erase(member);
    EXPECT_EQ(Messages(Send("POST", body)),
              (std::vector<std::string>{"obraMesinicio: O campo Mês de início é obrigatório.",
                                        "obraAnoinicio: O campo Ano de início é obrigatório.",
                                        "tceCodigo: O campo Tipo PCASP é obrigatório."}));
}

// The children of a save replace the stored ones of their kind and are numbered afresh; an
// empty array keeps them. The detail reads them back, the units of the request's exercise.
TEST_F(ConObraTest, ChildrenAreReplacedAndRenumbered) {
    // Both units name organ 10 but differ in orgAno: both are stored, yet the detail shows only
    // the one of 2024. Engineer code 0, role 4 and situation "8" are there for the null and the
    // empty descriptions expected below.
    const TJson saved = Saved(Valid(
        {{"engenheiros", {Engineer(7, 1), Engineer(0, 4)}},
         {"unidades",
          {{{"idOrgao", 10}, {"orgAno", 2024}, {"orgOrgao", "02"}, {"orgUnidade", "01"},
            {"entCodigo", 1}},
           {{"idOrgao", 10}, {"orgAno", 2023}, {"orgOrgao", "02"}, {"orgUnidade", "01"},
            {"entCodigo", 1}}}},
         {"historicos", {History("1"), History("8")}}}));
    const int id = saved["id"];
    // ASSERT stops the test here, because the lines below index both elements.
    ASSERT_EQ(saved["engenheiros"].size(), 2u) << saved.dump();
    EXPECT_EQ(saved["engenheiros"][0]["sequencia"], 1);
    EXPECT_EQ(saved["engenheiros"][1]["sequencia"], 2);
    EXPECT_EQ(saved["historicos"][1]["obrHistCod"], 2);
    EXPECT_EQ(saved["engenheiros"][0]["idObra"], id);

    const TAnswer detail = Get("detalhe/?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    // A reference into detail, which must stay alive and unchanged while d is read.
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["obraDescricao"], "Ponte do Rio Claro");
    EXPECT_EQ(d["obraTipoDescricao"], "Incorporáveis");
    EXPECT_EQ(d["descricaoNatureza"], "Construção");
    ASSERT_EQ(d["engenheiros"].size(), 2u) << d.dump();
    EXPECT_EQ(d["engenheiros"][0]["engNome"], "Ana Lima");
    EXPECT_EQ(d["engenheiros"][0]["obrEngTipoDescricao"], "Fiscal");
    EXPECT_TRUE(d["engenheiros"][1]["obrEngCodigo"].is_null());
    EXPECT_EQ(d["engenheiros"][1]["obrEngTipoDescricao"], "");
    ASSERT_EQ(d["unidades"].size(), 1u) << d.dump();
    EXPECT_EQ(d["unidades"][0]["orgDescricao"], "Secretaria");
    EXPECT_EQ(d["unidades"][0]["obraTipo"], "Incorporáveis");
    ASSERT_EQ(d["historicos"].size(), 2u) << d.dump();
    EXPECT_EQ(d["historicos"][0]["obrHistCodDescricao"], "1 -  Iniciada");
    EXPECT_EQ(d["historicos"][1]["obrHistCodDescricao"], "");

    // One engineer replaces both, numbered 1; empty units and no history keep theirs.
    Saved(Valid({{"id", id}, {"engenheiros", {Engineer(7, 2)}}, {"unidades", TJson::array()}}));
    const TAnswer engineers = Get("engenheiros/?idObra=" + std::to_string(id));
    ASSERT_EQ(engineers.Status, 200);
    const TJson& rows = engineers.Body["data"]["conObraEngenheiros"];
    ASSERT_EQ(rows.size(), 1u) << engineers.Body.dump();
    EXPECT_EQ(rows[0]["sequencia"], 1);
    EXPECT_EQ(rows[0]["obrEngTipoDescricao"], "Responsável Técnico");
    // Two, although the detail showed one: the count also sees the unit of 2023.
    EXPECT_EQ(Count("CON_OBRA_UNIDADE WHERE ID_OBRA = " + std::to_string(id)), 2);
    EXPECT_EQ(Count("CON_OBRA_HISTORICO WHERE ID_OBRA = " + std::to_string(id)), 2);

    // A renumbered work takes its children along.
    Saved(Valid({{"id", id}, {"obraNumero", 40}}));
    EXPECT_EQ(Count("CON_OBRA_ENGENHEIRO WHERE OBRA_NUMERO = 40 AND ID_OBRA = " +
                    std::to_string(id)),
              1);
    // The unit table calls the column OBRA_NUM, the engineer table OBRA_NUMERO. No id is needed in
    // this condition, as the table holds units of this work only.
    EXPECT_EQ(Count("CON_OBRA_UNIDADE WHERE OBRA_NUM = 40"), 2);

    // An invalid child date saves nothing of the work.
    TJson bad = Engineer(7, 1);
    // Well formed but no real day, since February 2024 ends on the 29th. The members of the work
    // itself are valid, so only the child can make the save fail.
    bad["obrEngDataFim"] = "31/02/2024";
    const TAnswer failed = Send("PUT", Valid({{"id", id}, {"obraDescricao", "Outra"},
                                             {"engenheiros", {bad}}}));
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar a Obra");
    EXPECT_EQ(Count("CON_OBRA WHERE OBRA_DESCRICAO = 'Outra'"), 0);
    // The engineer stored earlier is still there, so the failed save did not leave the old
    // children deleted either.
    EXPECT_EQ(Count("CON_OBRA_ENGENHEIRO WHERE ID_OBRA = " + std::to_string(id)), 1);
}

TEST_F(ConObraTest, DetailAndDeletes) {
    const TAnswer none = Get("detalhe/?id=123456");
    EXPECT_EQ(none.Status, 400);
    EXPECT_EQ(none.Body["data"], "Falha ao requisitar a obra detalhada.");
    EXPECT_EQ(none.Body["error"], "Obra não localizada.");

    const TJson a = Saved(Valid({{"engenheiros", {Engineer(7, 1)}},
                                 {"unidades",
                                  {{{"idOrgao", 10}, {"orgAno", 2024}, {"orgOrgao", "02"},
                                    {"orgUnidade", "01"}, {"entCodigo", 1}}}},
                                 {"historicos", {History("2")}}}));
    const TJson b = Saved(Valid({{"engenheiros", {Engineer(7, 3)}},
                                 {"historicos", {History("1")}}}));
    // Lists page with the request's paging and filter by the query.
    const TAnswer list = Get("?exeAno=2024&orderBy=obraNumero");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conObras"].size(), 2u);
    EXPECT_TRUE(Get("?exeAno=1999").Body["data"].empty());

    // Status and Ok are separate because deleting a row that does not exist answers 200 with a
    // false "status". Only a route that is no id gives 400.
    struct TDeleteCase {
        std::string Route;
        int Status;
        bool Ok;
        std::string Text;
    };
    const std::string engineer = std::to_string(b["engenheiros"][0]["id"].get<int>());
    const std::string history = std::to_string(b["historicos"][0]["id"].get<int>());
    // Taken from the first work, since the second has no units.
    const std::string unit = std::to_string(a["unidades"][0]["id"].get<int>());
    const std::string work = std::to_string(a["id"].get<int>());
    // The order matters. Each route comes twice, first to delete and then to find nothing. The
    // unit must go before its work, or it would already have been removed with it. The first work
    // still has its engineer and history when it is deleted, which gives the counts after the loop
    // their meaning.
    const std::vector<TDeleteCase> cases = {
        {"engenheiros/" + engineer, 200, true, "Engenheiro da Obra excluído."},
        {"engenheiros/" + engineer, 200, false, "Engenheiro da Obra não encontrado."},
        {"historicos/" + history, 200, true, "Histórico da Obra excluído."},
        {"historicos/" + history, 200, false, "Histórico da Obra não encontrado."},
        {"unidades/" + unit, 200, true, "Unidade da Obra excluído."},
        {"unidades/" + unit, 200, false, "Unidade da Obra não encontrado."},
        {work, 200, true, "Obra excluída."},
        {work, 200, false, "Obra não encontrada."},
        {"abc", 400, false, "Falha ao excluir a Obra."},
    };
    for (const TDeleteCase& c : cases) {
        SCOPED_TRACE(c.Route);
        const TAnswer answer = Delete(c.Route);
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok) << answer.Body.dump();
        // The text moves with the outcome: a success or a 400 has it in "data", a 200 with false
        // "status" in "error". The second delete of a unit is read from "error", the route "abc"
        // from "data".
        EXPECT_EQ(c.Ok || c.Status == 400 ? answer.Body["data"] : answer.Body["error"], c.Text)
            << answer.Body.dump();
    }
    // The work went with its children; the other work keeps its own.
    EXPECT_EQ(Count("CON_OBRA_ENGENHEIRO WHERE ID_OBRA = " + work), 0);
    EXPECT_EQ(Count("CON_OBRA_HISTORICO WHERE ID_OBRA = " + work), 0);
    EXPECT_EQ(Count("CON_OBRA"), 1);
}

TEST_F(ConObraTest, LookupsOfTheForm) {
    const TAnswer natures = Get("natureza/");
    ASSERT_EQ(natures.Status, 200) << natures.Body.dump();
    // One row out of the three seeded with code '1': the list is limited to the installation's
    // state, here the row stored with an empty one.
    ASSERT_EQ(natures.Body["data"]["tiNaturezaObras"].size(), 1u) << natures.Body.dump();
    EXPECT_EQ(natures.Body["data"]["tiNaturezaObras"][0]["descricao"], "Construção");
    const TAnswer details = Get("tidetalheobra/?detCodigo=1");
    ASSERT_EQ(details.Status, 200) << details.Body.dump();
    EXPECT_EQ(details.Body["data"]["tiDetalheObras"][0]["detDescricao"], "Pavimento");
}

// The checks and natures of one state. The server reads the installation's state (INFO_CLIENTE
// row 1) when it starts, so each state has a server of its own, started again once stored.
class ConObraStateTest : public ConObraTest {
protected:
    static void UseState(const char* AState) {
        // The base setup may have stopped before a Session existed, and its failure is already
        // reported.
        if (Session == nullptr)
            return;
        // Row 1 is changed when it exists and created otherwise. It must be stored before the
        // restart, because a running server would keep the state it started with.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {TFieldValue(std::string(AState))});
        testing_support::TServerProcess& server = Session->Server();
        server.Signal(SIGTERM);
        // An exit code of 0 is required, so a server that crashes or fails while stopping is
        // reported here and not by a later test.
        ASSERT_EQ(server.WaitExit(), 0) << server.Console();
        ASSERT_TRUE(server.StartListening()) << server.Console();
    }
    // Saves a work of nature "1" and returns the description its detail shows. The detail looks
    // the nature up separately from the "natureza/" list, so both are compared with the same
    // expected text.
    static std::string NatureOfTheWork() {
        const TJson saved = Saved(Valid());
        return Get("detalhe/?id=" + std::to_string(saved["id"].get<int>()))
            .Body["data"]["descricaoNatureza"];
    }
};

class ConObraMsTest : public ConObraStateTest {
protected:
    static void SetUpTestSuite() {
        ConObraTest::SetUpTestSuite();
        // Runs after the seeding and once per suite, so the tests of a suite share one restarted
        // server.
        UseState("MS");
    }
};

class ConObraMtTest : public ConObraStateTest {
protected:
    static void SetUpTestSuite() {
        ConObraTest::SetUpTestSuite();
        UseState("MT");
    }
};

// Three copies of one body without address differ only in the service. S is refused here although
// it passes in the other suites, X passes, and D1 is refused as everywhere. The missing GEOOBRAS
// code is accepted in this state.
TEST_F(ConObraMsTest, ServiceSAsksForTheAddress) {
    const TJson noAddress = {{"obraEndereco", ""}, {"obraBairro", ""}};
    TJson s = noAddress, x = noAddress, d1 = noAddress;
    s["tipoServicoEngenharia"] = "S";
    x["tipoServicoEngenharia"] = "X";
    d1["tipoServicoEngenharia"] = "D1";
    CheckCases({{"S", s, {kEndereco, kBairro}},
                {"X", x, {}},
                {"D1", d1, {kEndereco, kBairro}},
                {"GEOOBRAS", {{"empopCodigo", ""}}, {}}});
    const TAnswer natures = Get("natureza/");
    ASSERT_EQ(natures.Body["data"]["tiNaturezaObras"].size(), 1u) << natures.Body.dump();
    EXPECT_EQ(natures.Body["data"]["tiNaturezaObras"][0]["descricao"], "Construção MS");
    EXPECT_EQ(NatureOfTheWork(), "Construção MS");
}

// The counterpart of the MS suite: a blank GEOOBRAS code is refused, while service S passes
// without an address.
TEST_F(ConObraMtTest, TheWorkNamesItsGeoobrasCode) {
    CheckCases({{"GEOOBRAS", {{"empopCodigo", " "}}, {kGeoobras}},
                {"S", {{"tipoServicoEngenharia", "S"}, {"obraEndereco", ""}, {"obraBairro", ""}},
                 {}}});
    const TAnswer natures = Get("natureza/");
    ASSERT_EQ(natures.Body["data"]["tiNaturezaObras"].size(), 1u) << natures.Body.dump();
    EXPECT_EQ(natures.Body["data"]["tiNaturezaObras"][0]["descricao"], "Construção MT");
    EXPECT_EQ(NatureOfTheWork(), "Construção MT");
}

}  // namespace conobra_tests
