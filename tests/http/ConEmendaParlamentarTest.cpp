// The parliamentary amendments over HTTP: the save's rules, the net current revenue, the save
// that replaces the appropriations, the refusals of a commitment's link, the delete, the areas
// of application and the print of tag 410.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "Session.hpp"

namespace con_emenda_parlamentar_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/emendaParlamentar/";
// The space at the end belongs to the message, because the comparisons are exact. The refused save
// and the refused delete both expect this text.
const std::string kUsed = "A Emenda Parlamentar não pode ser excluída pois está vinculada no "
                          "empenho. ";

class ConEmendaParlamentarTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        // The row ID is 8400 plus the code, 8411 for code 11. Appropriation builds idDespesa by
        // the same sum, so the two have to change together.
        for (int code : {11, 12, 13})
            db->ExecuteSql(
                "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, DRGRP_CODIGO, DRESP_CODIGO,"
                " DESTREC_CODIGO, DES_CARACTERIZACAO) VALUES (?, 1, 2024, ?, '02', '001', '10',"
                " '301', '0001', '2001', '3', '3', '90', '30', '00', '00', 1, 500, '0000',"
                " 'Atenção básica')",
                {8400 + code, code});
        // The commitments inserted by the tests refer to this creditor, and the print is expected
        // to show its name.
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (8401,"
                       " 'Fornecedora Beta')");
        // The prints read the entity's settings.
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                       " VALUES (1, 1, 0)");
    }

    // Every field is filled so that a test can spoil just the ones it is about. Id 0 asks for a
    // new amendment, another id changes a stored one. The value stays 300 even when the
    // appropriations add up to less: the PUT below sends 120 + 150 = 270 and is accepted.
    static TJson Amendment(const TJson& AAppropriations, int AId = 0) {
        TJson body = {{"id", AId},
                      {"nrProcesso", "P-1"},
                      {"autorEmenda", "Vereadora Ana"},
                      {"dataEmenda", "10/03/2024"},
                      {"descricao", "Reforma do posto"},
                      {"justificativa", "Atendimento"},
                      {"nrProtocolo", "PR-1"},
                      {"nrProjeto", "PL-1"},
                      {"valorEmenda", 300},
                      {"qtdVereadores", 9},
                      {"conEmendaDotacao", AAppropriations}};
        return body;
    }
    // AId 0 stands for a new row, and a stored id keeps that row and changes it. idEmenda is 999
    // whichever amendment the item goes into; the save test expects the answer to carry the
    // amendment's own id instead.
    static TJson Appropriation(int ACode, double AValue, int AId = 0) {
        return {{"id", AId},         {"desCodreduzido", ACode}, {"exeAno", 2024},
                {"entCodigo", 1},    {"idDespesa", 8400 + ACode}, {"valorDotacao", AValue},
                {"areaAplicacao", 0}, {"idEmenda", 999}};
    }
    // Both verbs use the same route, and the id in the body tells which amendment is meant. A POST
    // with a filled id therefore also addresses a stored amendment, as the refused save below
    // does.
    static TAnswer Save(const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoute, ABody.dump(), "application/json")
                           : client.Post(kRoute, ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& APath) { return Answer(Session->Client().Get(kRoute + APath)); }
    // "code value" of the stored appropriations of an amendment, by ID.
    static std::vector<std::string> Stored(int AId) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT DES_CODREDUZIDO, VALOR_DOTACAO, ID_EMENDA FROM CON_EMENDA_DOTACAO"
            " WHERE ID_EMENDA = " + std::to_string(AId) + " ORDER BY ID");
        std::vector<std::string> out;
        // The cast drops the cents: 120.75 would read "120". Amounts checked through this helper
        // have to be whole numbers.
        for (auto& r = rows->DataSet(); !r.Eof(); r.Next())
            out.push_back(r.ValueByName("DES_CODREDUZIDO").AsString() + " " +
                          std::to_string(static_cast<int>(r.ValueByName("VALOR_DOTACAO").AsFloat())));
        return out;
    }
};

TEST_F(ConEmendaParlamentarTest, SaveAnswersEveryRuleAtOnceInOrder) {
    struct Case {
        TJson Changes;
        std::vector<std::pair<std::string, std::string>> Expected;
    };
    // Expected follows the server's order of checks, not the order of the changed keys: the first
    // case changes valorEmenda before descricao, yet the description is expected first. Two spaces
    // count as blank, and so does a null date.
    const std::vector<Case> cases = {
        {{{"valorEmenda", 0}, {"descricao", "  "}},
         {{"descricao", "O campo descrição está em branco."},
          {"valorEmenda", "O campo valor da emenda não pode ser zero."}}},
        {{{"nrProcesso", ""}, {"dataEmenda", nullptr}, {"autorEmenda", ""}, {"justificativa", ""}},
         {{"nrProcesso", "O campo número do processo está em branco."},
          {"dataEmenda", "O campo data da emenda está em branco."},
          {"autorEmenda", "O campo autor da emenda está em branco."},
          {"justificativa", "O campo justificativa da Despesa está em branco."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Changes.dump());
        // The list of appropriations is empty in both cases and no expected message speaks of it,
        // so an amendment without appropriations is not refused for that.
        TJson body = Amendment(TJson::array());
        // Copies the changed keys over the valid body, so the remaining fields stay valid and must
        // not show up among the messages.
        for (auto it = c.Changes.begin(); it != c.Changes.end(); ++it) body[it.key()] = it.value();
        const TAnswer answer = Save(body);
        ASSERT_EQ(answer.Status, 400) << answer.Body.dump();
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& entry : answer.Body["data"])
            got.emplace_back(entry["path"], entry["message"]);
        EXPECT_EQ(got, c.Expected);
    }
    // A body that is valid JSON but not an object is refused with a plain text in data, not with a
    // list of path and message entries.
    const TAnswer notObject = Answer(Session->Client().Post(kRoute, "[1]", "application/json"));
    EXPECT_EQ(notObject.Status, 400);
    EXPECT_EQ(notObject.Body["data"], "Não foi possível salvar a emenda parlamentar");
}

TEST_F(ConEmendaParlamentarTest, NetCurrentRevenueByExercise) {
    auto db = Session->Database();
    // Realised revenue of 2023 and 2024; category '2' never counts, entity 2 does.
    for (const auto& [ano, ent, categoria, valor] :
         std::vector<std::tuple<int, int, std::string, double>>{
             {2023, 1, "1", 1000}, {2023, 2, "9", -100}, {2023, 1, "2", 500}, {2024, 1, "1", 7}})
        db->ExecuteSql("INSERT INTO CON_NCRECEITAS (ANO, ENT_CODIGO, REO_CATECONOMICA, REALIZADO)"
                       " VALUES (?, ?, ?, ?)",
                       {ano, ent, categoria, valor});
    // The forecast of 2023.
    for (const auto& [codigo, ent, categoria, valor] :
         std::vector<std::tuple<int, int, std::string, double>>{
             {8401, 1, "1", 300}, {8402, 2, "9", 20}, {8403, 1, "2", 50}})
        db->ExecuteSql("INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                       " REO_CATECONOMICA, REO_VALOR_PREV) VALUES (?, ?, 2023, ?, ?)",
                       {codigo, ent, categoria, valor});
    // For 2025 the realised revenue of two years before counts: 1000 - 100 = 900 from 2023,
    // without the 500 of category 2 and without the 7 of 2024. For 2023 there is no realised
    // revenue of 2021, so the forecast of 2023 itself is taken: 300 + 20 = 320, again without
    // category 2. For 2030 neither exists, and the answer is 0 rather than an error.
    for (const auto& [year, expected] :
         std::vector<std::pair<std::string, double>>{{"2025", 900}, {"2023", 320}, {"2030", 0}}) {
        SCOPED_TRACE(year);
        auto client = Session->Client();
        // The exercise travels in a header, not in the path. Setting the default headers replaces
        // the whole set, so the entity, user and month have to be given again.
        client.set_default_headers(
            {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", year}, {"competencia", "1"}});
        const TAnswer answer = Answer(client.Get(kRoute + "rcl"));
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_DOUBLE_EQ(answer.Body["data"]["valorRCL"].get<double>(), expected);
    }
}

// Follows one amendment from its creation to its delete. The steps build on each other, so one
// added in the middle has to leave the stored rows as the next step expects them.
TEST_F(ConEmendaParlamentarTest, SaveReplacesTheAppropriationsAndACommitmentGuardsThem) {
    TAnswer saved = Save(Amendment(TJson::array({Appropriation(11, 100), Appropriation(12, 150),
                                    Appropriation(13, 50)})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"].get<int>();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Stored(id), (std::vector<std::string>{"11 100", "12 150", "13 50"}));

    const TAnswer detail = Get("detalhe?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& items = detail.Body["data"]["conEmendaDotacao"];
    // Stops the test here if the count differs, since the lines below index into the list.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["idEmenda"], id);  // the amendment's, whatever the body said
    EXPECT_EQ(items[0]["areaAplicacaoDesc"], "Saúde");
    // The text is put together from the columns of the budget line in the setup; near its end,
    // group 1 and resource 500 appear joined as 1500.
    EXPECT_EQ(items[0]["dotacao"], "02.001-10.301.0001.2001-3.3.90.30.00.00-1500.0000");
    std::vector<int> ids;
    // The ids keep the order of the items, so ids[0] is the row of code 11 and ids[1] that of code
    // 12. The PUT needs them to address the stored rows.
    for (const auto& item : items) ids.push_back(item["id"].get<int>());

    // A PUT without the third: the dropped one goes, the kept one changes.
    TAnswer put = Save(
        Amendment(TJson::array({Appropriation(11, 120, ids[0]), Appropriation(12, 150, ids[1])}),
                  id),
        true);
    ASSERT_EQ(put.Status, 200) << put.Body.dump();
    EXPECT_EQ(Stored(id), (std::vector<std::string>{"11 120", "12 150"}));

    // A commitment draws on appropriation 12: dropping it refuses the whole save.
    auto db = Session->Database();
    // The link is made by the pair of amendment and reduced code: this commitment carries the
    // amendment's id and code 12, so code 11 of the same amendment stays free.
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO,"
                   " ID_EMENDA, CRE_CODIGO, EMP_VALOR, EMP_DATA) VALUES (8412, 1, 2024, 12, ?,"
                   " 8401, 150, '2024-03-15')",
                   {id});
    // Besides leaving out 12, this body lowers 11 to 1 and changes the description. Neither may be
    // found afterwards: the refusal has to come before anything is written, or undo what was.
    TJson dropUsed = Amendment(TJson::array({Appropriation(11, 1, ids[0])}), id);
    dropUsed["descricao"] = "Alterada";
    const TAnswer refused = Save(dropUsed);
    ASSERT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body["data"][0]["message"], kUsed);
    EXPECT_EQ(Stored(id), (std::vector<std::string>{"11 120", "12 150"}));
    EXPECT_EQ(Get("detalhe?id=" + std::to_string(id)).Body["data"]["descricao"], "Reforma do posto");

    // The answer carries the number of the commitment that uses the appropriation, 8412 for code
    // 12, and 0 for code 11, which has none.
    const TAnswer used = Get("dotacao?desCodreduzido=12&idemenda=" + std::to_string(id));
    ASSERT_EQ(used.Status, 200) << used.Body.dump();
    EXPECT_EQ(used.Body["data"]["empenho"], 8412);
    EXPECT_EQ(Get("dotacao?desCodreduzido=11&idemenda=" + std::to_string(id)).Body["data"]["empenho"],
              0);
    // The filter finds amendments by a code they hold now. Code 13 was dropped by the PUT, so
    // nothing is found, and an empty result is an empty object instead of an empty array.
    const TAnswer listed = Get("?desCodreduzido=12");
    ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
    ASSERT_EQ(listed.Body["data"]["conEmendaParlamentarArray"].size(), 1u);
    EXPECT_EQ(Get("?desCodreduzido=13").Body["data"], TJson::object());

    // The delete is refused while the commitment is there, then takes the appropriations.
    const TAnswer blocked = Answer(Session->Client().Delete(kRoute + std::to_string(id)));
    ASSERT_EQ(blocked.Status, 400) << blocked.Body.dump();
    EXPECT_EQ(blocked.Body["data"][0]["path"], "DELETE");
    EXPECT_EQ(blocked.Body["data"][0]["message"], kUsed);
    db->ExecuteSql("DELETE FROM CON_EMPENHO WHERE EMP_N_EMPENHO = 8412");
    const TAnswer deleted = Answer(Session->Client().Delete(kRoute + std::to_string(id)));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Emenda Parlamentar excluída.");
    EXPECT_TRUE(Stored(id).empty());
    // An amendment that no longer exists is told in two ways: the delete answers 200 with status
    // false, the detail answers 400.
    const TAnswer again = Answer(Session->Client().Delete(kRoute + std::to_string(id)));
    EXPECT_EQ(again.Status, 200);
    EXPECT_EQ(again.Body["status"], false);
    EXPECT_EQ(again.Body["error"], "Emenda Parlamentar não encontrada.");
    const TAnswer gone = Get("detalhe?id=" + std::to_string(id));
    EXPECT_EQ(gone.Status, 400);
    EXPECT_EQ(gone.Body["error"], "Emenda Parlamentar não localizada.");
}

TEST_F(ConEmendaParlamentarTest, QueryChecksAndAreasOfApplication) {
    // With neither parameter given, just the first is reported; once desCodreduzido is there, the
    // complaint moves on to idemenda. Code 4 is not among the budget lines of the setup, and the
    // answer is still about the parameter.
    const TAnswer missing = Get("dotacao");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar ao verificar vinculo com da dotação");
    EXPECT_EQ(missing.Body["error"], "O query params desCodreduzido é obrigatório.");
    EXPECT_EQ(Get("dotacao?desCodreduzido=4").Body["error"],
              "O query params idemenda é obrigatório.");

    const TAnswer areas = Get("areaaplicacao");
    ASSERT_EQ(areas.Status, 200) << areas.Body.dump();
    const TJson& list = areas.Body["data"]["AreaAplicacao"];
    ASSERT_EQ(list.size(), 10u);
    // ordered_json compares members in their order too, so areaAplicacao has to come first. The
    // areas are numbered from 0, which puts the tenth at index 9.
    EXPECT_EQ(list[0], (TJson{{"areaAplicacao", 0}, {"areaAplicacaoDesc", "Saúde"}}));
    EXPECT_EQ(list[9]["areaAplicacaoDesc"], "Outras Destinações");
}

// Has to stay after the save test: it leaves its amendment on code 13 stored, while the save test
// expects the list for code 13 to be empty.
TEST_F(ConEmendaParlamentarTest, PrintsTheAmendmentWithItsCommitments) {
    TAnswer saved = Save(Amendment(TJson::array({Appropriation(13, 300)})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"].get<int>();
    // The number, year and value return in the print as 8413/2024 and 275,50, in Brazilian format
    // with two decimals.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_EMENDA,"
        " CRE_CODIGO, EMP_VALOR, EMP_DATA) VALUES (8413, 1, 2024, 13, ?, 8401, 275.5,"
        " '2024-03-20')",
        {id});
    const TPrinted printed = Print({{"tagRelatorio", 410},
                                    {"titleRelatorio", "Emenda Parlamentar"},
                                    {"entidadeSelecionada", 1},
                                    {"idemendaparlamentar", id}});
    // An absent status reads as -1 and fails as well. The check comes before the search in the
    // text, and the server's console goes into the message to show why a print did not end as
    // expected.
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    for (const char* shown : {"Vereadora Ana", "Reforma do posto", "Fornecedora Beta", "275,50",
                              "8413/2024"})
        EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
    Session->Database()->ExecuteSql("DELETE FROM CON_EMPENHO WHERE EMP_N_EMPENHO = 8413");
}

}  // namespace con_emenda_parlamentar_tests
