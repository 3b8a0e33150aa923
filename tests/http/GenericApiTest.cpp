#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Session.hpp"
#include "../support/QueryText.hpp"
#include "framework/Connection.hpp"

namespace generic_api_tests {

using TJson = nlohmann::ordered_json;

const std::string kBase = "/api/v2/torvane/contabil/";
const char* const kDeleteRefused = "Informe um registro para exclusão.";
const char* const kDeleteFailure = "Falha ao excluir o registro.";

using TParams = testing_support::TQueryParams;

TJson Subfuncao(int ACode, const std::string& ADescription) {
    return TJson{{"subCodigo", ACode},
                 {"subSubfuncao", std::to_string(ACode)},
                 {"subDescricao", ADescription},
                 {"funCodigo", 12},
                 {"datamod", "15/03/2024"},
                 {"mde", "S"},
                 {"tipoEnsino", "F"},
                 {"relatorioGastos", "N"},
                 {"demonstraDemMde", "S"}};
}

class GenericApiTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        // The cases use sub-functions of their own, without the national ones a new database has.
        Session->Database()->ExecuteSql("DELETE FROM TBO_SUBFUNCAO");
        // The state version is read once, at start: the server starts again to list MS rows.
        Session->Database()->ExecuteSql(
            "UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MS' WHERE ID = 1");
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
    }

    static TAnswer Get(const std::string& ATable, const TParams& AQuery,
                       const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kBase + ATable + testing_support::QueryString(AQuery), AHeaders));
    }
    static TAnswer Post(const std::string& ATable, const TJson& ABody) {
        return Answer(Session->Client().Post(kBase + ATable, ABody.dump(), "application/json"));
    }
    static TAnswer Delete(const std::string& ATable, const TParams& AQuery) {
        return Answer(Session->Client().Delete(kBase + ATable + testing_support::QueryString(AQuery)));
    }
    static int64_t Count(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["N"].AsInteger();
    }
    static int64_t Subfuncoes(const std::string& AWhere = "1=1") {
        return Count("SELECT COUNT(*) N FROM TBO_SUBFUNCAO WHERE " + AWhere);
    }
    // The values of one member of every row of a list answer, in answer order.
    static std::vector<int> Column(const TAnswer& AAnswer, const std::string& AMember) {
        std::vector<int> values;
        if (AAnswer.Body["data"].contains("modelArray"))
            for (const TJson& row : AAnswer.Body["data"]["modelArray"])
                values.push_back(row[AMember].get<int>());
        return values;
    }
    // Every member of AExpected has its value in ARow.
    static void ExpectRow(const TJson& ARow, const TJson& AExpected, const std::string& ALabel) {
        for (auto it = AExpected.begin(); it != AExpected.end(); ++it)
            EXPECT_EQ(ARow[it.key()], it.value()) << ALabel << " " << it.key();
    }
    // Rows 101 to 106 of TBO_SUBFUNCAO, stored once for the list cases.
    static void SeedSubfuncoes() {
        TJson batch = TJson::array();
        const char* const descriptions[] = {"Ensino Fundamental", "Ensino Médio", "Saúde",
                                            "Água e Esgoto",      "Assistência",  "Educação"};
        for (int i = 0; i < 6; ++i) batch.push_back(Subfuncao(101 + i, descriptions[i]));
        TAnswer saved = Post("tbo_subfuncao", TJson{{"modelArray", batch}});
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        ASSERT_EQ(saved.Body["data"]["modelArray"].size(), 6u);
    }
};

TEST_F(GenericApiTest, ListFiltersOrdersAndPages) {
    SeedSubfuncoes();
    struct TCase {
        TParams Query;
        std::vector<int> Codes;  // in answer order when the case orders, else sorted
        bool Ordered = false;
    };
    const TCase cases[] = {
        {{{"subCodigo", "101;103;105"}}, {101, 103, 105}},
        {{{"subCodigo", "102-104"}}, {102, 103, 104}},
        {{{"subCodigo", "104-102"}}, {102, 103, 104}},
        {{{"subCodigo", "101-106;*103"}}, {101, 102, 104, 105, 106}},
        {{{"subCodigo", "101-106"}, {"subDescricao", "CONTAINING('ensino')"}}, {101, 102}},
        {{{"subCodigo", "101-106"}, {"subCodigo-2", "*102;*104"}}, {101, 103, 105, 106}},
        {{{"subCodigo", "101-106"}, {"subDescricao", "STARTING_WITH('Ass')"}}, {105}},
        {{{"subCodigo", "101-106"}, {"orderBy", "subCodigo desc"}},
         {106, 105, 104, 103, 102, 101},
         true},
        {{{"subCodigo", "101-106"}, {"orderBy", "subDescricao"}},
         {104, 105, 106, 101, 102, 103},
         true},
        {{{"subCodigo", "101-106"}, {"unknownField", "1"}, {"[r0]", "subCodigo"}},
         {101, 102, 103, 104, 105, 106}},
        {{{"subCodigo", "999"}}, {}},
    };
    for (const TCase& c : cases) {
        const std::string label = testing_support::QueryString(c.Query);
        TAnswer list = Get("tbo_subfuncao", c.Query);
        ASSERT_EQ(list.Status, 200) << label << " " << list.Body.dump();
        std::vector<int> codes = Column(list, "subCodigo");
        if (!c.Ordered)
            std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, c.Codes) << label;
        EXPECT_FALSE(list.Body["data"].contains("paginacao")) << label;
        if (c.Codes.empty()) {
            EXPECT_EQ(list.Body["data"], TJson::object()) << label;
        }
    }

    // A row reads back with the JSON names and the date as the clients know it.
    TAnswer one = Get("tbo_subfuncao", {{"subCodigo", "102"}});
    ASSERT_EQ(one.Status, 200) << one.Body.dump();
    ExpectRow(one.Body["data"]["modelArray"][0], Subfuncao(102, "Ensino Médio"), "102");
    EXPECT_TRUE(one.Body["data"]["modelArray"][0]["usuario"].is_null());

    // Pages: the totals are texts and count the whole filtered set.
    const TParams ordered = {{"subCodigo", "101-106"}, {"orderBy", "subCodigo"}};
    struct TPage {
        std::string Page;
        std::vector<int> Codes;
    };
    for (const TPage& p : {TPage{"1", {101, 102, 103, 104}}, TPage{"2", {105, 106}}}) {
        TAnswer page = Get("tbo_subfuncao", ordered,
                           {{"KV-Paginate", "true"}, {"offset", "4"}, {"page", p.Page}});
        ASSERT_EQ(page.Status, 200) << page.Body.dump();
        EXPECT_EQ(Column(page, "subCodigo"), p.Codes) << "page " << p.Page;
        EXPECT_EQ(page.Body["data"]["paginacao"],
                  (TJson{{"total", "2"}, {"page", p.Page}, {"totalReg", "6"}}))
            << "page " << p.Page;
    }
    // Paging headers without "KV-Paginate" read every row and carry no totals.
    TAnswer unpaged = Get("tbo_subfuncao", ordered, {{"offset", "4"}, {"page", "2"}});
    EXPECT_EQ(Column(unpaged, "subCodigo").size(), 6u);
    EXPECT_FALSE(unpaged.Body["data"].contains("paginacao"));
}

TEST_F(GenericApiTest, SavesOneRecordInsertingThenUpdatingByKey) {
    TJson body = Subfuncao(201, "Atenção Básica");
    TAnswer inserted = Post("tbo_subfuncao", body);
    ASSERT_EQ(inserted.Status, 200) << inserted.Body.dump();
    EXPECT_EQ(inserted.Body["data"]["subCodigo"], 201);
    EXPECT_EQ(Subfuncoes("SUB_CODIGO = 201"), 1);

    body["subDescricao"] = "Atenção Básica à Saúde";
    body["funCodigo"] = nullptr;
    TAnswer updated = Post("tbo_subfuncao", body);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(Subfuncoes("SUB_CODIGO = 201"), 1);
    TAnswer read = Get("tbo_subfuncao", {{"subCodigo", "201"}});
    ASSERT_EQ(read.Status, 200) << read.Body.dump();
    EXPECT_EQ(read.Body["data"]["modelArray"][0]["subDescricao"], "Atenção Básica à Saúde");
    EXPECT_TRUE(read.Body["data"]["modelArray"][0]["funCodigo"].is_null());

    // A body that says "modelArray" but not as an array is one record.
    TJson record = Subfuncao(202, "Registro único");
    record["modelArray"] = TJson::object();
    EXPECT_EQ(Post("tbo_subfuncao", record).Status, 200);
    EXPECT_EQ(Subfuncoes("SUB_CODIGO = 202"), 1);
}

TEST_F(GenericApiTest, ValidationListsEveryBlankRequiredFieldAndStoresNothing) {
    TJson subfuncao = Subfuncao(301, "Sem obrigatórios");
    subfuncao.erase("mde");
    subfuncao["relatorioGastos"] = "";
    subfuncao["demonstraDemMde"] = "  /  /    ";
    TJson requisicao = {{"codigo", 301},
                        {"empNEmpenho", 1},
                        {"exeAno", 2024},
                        {"entCodigo", nullptr},
                        {"idEmpenho", 15}};
    struct TCase {
        std::string Table;
        TJson Body;
        std::vector<std::string> Paths;
        std::string Stored;
    };
    const TCase cases[] = {
        {"tbo_subfuncao",
         subfuncao,
         {"mde", "relatorioGastos", "demonstraDemMde"},
         "SELECT COUNT(*) N FROM TBO_SUBFUNCAO WHERE SUB_CODIGO = 301"},
        {"con_requisicao",
         requisicao,
         {"entCodigo"},
         "SELECT COUNT(*) N FROM CON_REQUISICAO WHERE CODIGO = 301"},
    };
    for (const TCase& c : cases) {
        TAnswer refused = Post(c.Table, c.Body);
        ASSERT_EQ(refused.Status, 400) << c.Table << " " << refused.Body.dump();
        EXPECT_EQ(refused.Body["error"], "Falha ao Atualizar o registro") << c.Table;
        std::vector<std::string> paths;
        for (const TJson& entry : refused.Body["data"]) {
            paths.push_back(entry["path"]);
            EXPECT_EQ(entry["message"], "O campo " + paths.back() + " está em branco.");
        }
        EXPECT_EQ(paths, c.Paths) << c.Table;
        EXPECT_EQ(Count(c.Stored), 0) << c.Table;
    }
}

TEST_F(GenericApiTest, BatchIsAllOrNothingAndNamesTheFailingItem) {
    TJson blank = Subfuncao(402, "Sem mde");
    blank["mde"] = "";
    TJson tooLong = Subfuncao(402, std::string(300, 'x'));
    struct TCase {
        std::string Label;
        TJson Second;
        std::string Path;  // of the item's one error
    };
    const TCase cases[] = {{"validation", blank, "mde"}, {"too long", tooLong, "subDescricao"}};
    for (const TCase& c : cases) {
        TJson batch = {Subfuncao(401, "Primeiro"), c.Second, Subfuncao(403, "Terceiro")};
        TAnswer refused = Post("tbo_subfuncao", TJson{{"modelArray", batch}});
        ASSERT_EQ(refused.Status, 400) << c.Label << " " << refused.Body.dump();
        EXPECT_EQ(refused.Body["error"], "{\"item\":2}") << c.Label;
        ASSERT_EQ(refused.Body["data"].size(), 1u) << c.Label << " " << refused.Body.dump();
        EXPECT_EQ(refused.Body["data"][0]["path"], c.Path) << c.Label;
        // The first item was written before the second failed: the rollback took it back.
        EXPECT_EQ(Subfuncoes("SUB_CODIGO BETWEEN 401 AND 403"), 0) << c.Label;
    }
    // The text the database refused is named by its field and limit, never by the statement
    // and its values.
    TJson batch = {Subfuncao(401, "Primeiro"), tooLong};
    TAnswer refused = Post("tbo_subfuncao", TJson{{"modelArray", batch}});
    const std::string message = refused.Body["data"][0]["message"];
    EXPECT_EQ(message,
              "O campo subDescricao excede o tamanho permitido: o limite é de 200 caracteres.");
    EXPECT_EQ(message.find("INSERT INTO"), std::string::npos) << message;
    EXPECT_EQ(message.find("xxxxxxxx"), std::string::npos) << message;

    // An element that is no record fails the batch at its own position.
    TAnswer notRecord =
        Post("tbo_subfuncao", TJson{{"modelArray", {Subfuncao(401, "Primeiro"), 7}}});
    EXPECT_EQ(notRecord.Status, 400);
    EXPECT_EQ(notRecord.Body["error"], "{\"item\":2}") << notRecord.Body.dump();
    EXPECT_EQ(Subfuncoes("SUB_CODIGO BETWEEN 401 AND 403"), 0);
}

TEST_F(GenericApiTest, DeleteNeedsAConditionOnAField) {
    for (int code : {501, 502, 503})
        ASSERT_EQ(Post("tbo_subfuncao", Subfuncao(code, "Excluir")).Status, 200);
    const int64_t before = Subfuncoes();

    // No condition, only ordering, blanks, or keys that are no field of the table.
    const TParams refusedQueries[] = {
        {},
        {{"orderBy", "subCodigo"}},
        {{"orderby", "subCodigo desc"}},
        {{"subCodigo", ""}, {"orderBy", "subCodigo"}},
        {{"subCodigo", " ; "}},
        {{"subCodigo", "*"}},
        {{"[r0]", "subCodigo"}},
        {{"AllowCustomField", "1"}, {"SUB_CODIGO", "501"}},
    };
    for (const TParams& query : refusedQueries) {
        TAnswer refused = Delete("tbo_subfuncao", query);
        EXPECT_EQ(refused.Status, 400) << testing_support::QueryString(query) << " " << refused.Body.dump();
        EXPECT_EQ(refused.Body["data"], kDeleteRefused) << testing_support::QueryString(query);
        EXPECT_EQ(refused.Body["error"], kDeleteFailure) << testing_support::QueryString(query);
        EXPECT_EQ(Subfuncoes(), before) << testing_support::QueryString(query);
    }

    TAnswer deleted = Delete("tbo_subfuncao", {{"subCodigo", "501;502"}, {"orderBy", "subCodigo"}});
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Registro excluido com sucesso.");
    EXPECT_EQ(Subfuncoes("SUB_CODIGO BETWEEN 501 AND 503"), 1);
    // A condition that matches nothing is no failure, and says that nothing was found.
    const TAnswer none = Delete("tbo_subfuncao", {{"subCodigo", "599"}});
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["status"], false) << none.Body.dump();
    EXPECT_EQ(none.Body["error"], "Nenhum registro encontrado para exclusão.") << none.Body.dump();
    EXPECT_EQ(Subfuncoes(), before - 2);
}

TEST_F(GenericApiTest, HostileFilterValuesMatchNothingOrAreRefused) {
    for (int code : {601, 602})
        ASSERT_EQ(Post("tbo_subfuncao", Subfuncao(code, "Alvo")).Status, 200);
    const int64_t before = Subfuncoes();
    const TParams hostile[] = {
        {{"subDescricao", "x' OR '1'='1"}},
        {{"subDescricao", "Alvo'; DROP TABLE TBO_SUBFUNCAO; --"}},
        {{"subDescricao", "EQUALS('x'') OR (''1''=''1')"}},
        {{"subCodigo", "1=1 OR 1=1"}},
        {{"subCodigo", "601) OR (1=1"}},
        {{"subCodigo", "601;602 OR 1=1"}},
        {{"subCodigo", "NUMBER_IN(601) OR 1=1"}},
        {{"subCodigo", "601-602 OR SUB_CODIGO > 0"}},
        {{"orderBy", "subCodigo; DELETE FROM TBO_SUBFUNCAO"}, {"subDescricao", "Nada"}},
    };
    for (const TParams& query : hostile) {
        TAnswer list = Get("tbo_subfuncao", query);
        EXPECT_TRUE(list.Status == 400 || list.Body["data"] == TJson::object())
            << testing_support::QueryString(query) << " " << list.Body.dump();
        TAnswer removed = Delete("tbo_subfuncao", query);
        EXPECT_TRUE(removed.Status == 200 || removed.Status == 400) << testing_support::QueryString(query);
        EXPECT_EQ(Subfuncoes(), before) << testing_support::QueryString(query) << " " << removed.Body.dump();
    }
    // A statement keyword in a value is refused outright.
    TAnswer refused = Get("tbo_subfuncao", {{"subDescricao", "a; DROP TABLE TBO_SUBFUNCAO"}});
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["data"], "Falha ao requisitar o Banco");
    EXPECT_EQ(refused.Body["error"], "Parâmetros inválidos");
}

// A statement keyword inside a quoted literal is the text searched for; outside the literals
// it is still refused, and nothing is removed either way.
TEST_F(GenericApiTest, KeywordsInsideQuotedLiteralsAreSearchedText) {
    ASSERT_EQ(Post("tbo_subfuncao", Subfuncao(611, "after-delete da conta")).Status, 200);
    ASSERT_EQ(Post("tbo_subfuncao", Subfuncao(612, "Como DROP TABLE funciona")).Status, 200);
    ASSERT_EQ(Post("tbo_subfuncao", Subfuncao(613, "Outra")).Status, 200);
    const int64_t before = Subfuncoes();
    struct TCase {
        std::string Filter;
        std::optional<std::vector<int>> Codes;  // none: refused with "Parâmetros inválidos"
    };
    const TCase cases[] = {
        {"STARTING_WITH('after-delete')", std::vector<int>{611}},
        {"CONTAINING('drop table')", std::vector<int>{612}},
        {"EQUALS('Como DROP TABLE funciona')", std::vector<int>{612}},
        {"CONTAINING('a''; DELETE FROM TBO_SUBFUNCAO; --')", std::vector<int>{}},
        {"CONTAINING('drop') OR DROP", std::nullopt},
        {"x; DROP TABLE TBO_SUBFUNCAO", std::nullopt},
        {"CONTAINING('nunca fechado; DELETE FROM TBO_SUBFUNCAO", std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter);
        const TParams query = {{"subDescricao", c.Filter}, {"subCodigo", "611-613"}};
        const TAnswer list = Get("tbo_subfuncao", query);
        if (!c.Codes) {
            EXPECT_EQ(list.Status, 400) << list.Body.dump();
            EXPECT_EQ(list.Body["error"], "Parâmetros inválidos");
            EXPECT_EQ(Delete("tbo_subfuncao", query).Status, 400);
        } else {
            EXPECT_EQ(list.Status, 200) << list.Body.dump();
            EXPECT_EQ(Column(list, "subCodigo"), *c.Codes) << list.Body.dump();
        }
        EXPECT_EQ(Subfuncoes(), before);
    }
}

TEST_F(GenericApiTest, SegmentTypesListUpToTheRequestExercise) {
    TJson batch = TJson::array();
    for (int year : {2022, 2023, 2024, 2025})
        batch.push_back(
            {{"codigo", 71}, {"exeAno", year}, {"descricao", "Seg " + std::to_string(year)}});
    batch.push_back({{"codigo", 72}, {"exeAno", 2024}, {"descricao", "Outro"}});
    ASSERT_EQ(Post("ti_tipo_segmento", TJson{{"modelArray", batch}}).Status, 200);

    struct TCase {
        std::string Exercise;
        TParams Query;
        std::vector<int> Years;
    };
    const TCase cases[] = {
        {"2024", {{"codigo", "71"}, {"orderBy", "exeAno"}}, {2022, 2023, 2024}},
        {"2025", {{"codigo", "71"}, {"orderBy", "exeAno desc"}}, {2025, 2024, 2023, 2022}},
        {"2021", {{"codigo", "71"}}, {}},
        // The exercise bounds the list even when the query asks for a later year.
        {"2023", {{"codigo", "71"}, {"exeAno", "2025"}}, {}},
    };
    for (const TCase& c : cases) {
        TAnswer list = Get("ti_tipo_segmento", c.Query, {{"exercicio", c.Exercise}});
        ASSERT_EQ(list.Status, 200) << c.Exercise << " " << list.Body.dump();
        EXPECT_EQ(Column(list, "exeAno"), c.Years) << c.Exercise;
    }
    // Paged and counted once, over the rows the exercise allows.
    TAnswer page =
        Get("ti_tipo_segmento", {{"codigo", "71-72"}, {"orderBy", "exeAno,codigo"}},
            {{"exercicio", "2024"}, {"KV-Paginate", "true"}, {"offset", "2"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    EXPECT_EQ(Column(page, "exeAno"), (std::vector<int>{2024, 2024}));
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "4");
    EXPECT_EQ(page.Body["data"]["paginacao"]["total"], "2");

    // Deletes are not bounded by the exercise: one key field removes the code of every year.
    ASSERT_EQ(Delete("ti_tipo_segmento", {{"codigo", "71"}, {"exeAno", "2025"}}).Status, 200);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_TIPO_SEGMENTO WHERE CODIGO = 71"), 3);
    ASSERT_EQ(Delete("ti_tipo_segmento", {{"codigo", "71"}}).Status, 200);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_TIPO_SEGMENTO WHERE CODIGO IN (71, 72)"), 1);
}

TEST_F(GenericApiTest, ModalitiesListOnlyTheInstallationState) {
    TJson batch = {{{"mlicCodigo", 81}, {"mlicDescricao", "Pregão MS"}, {"versaoEstado", "MS"}},
                   {{"mlicCodigo", 81}, {"mlicDescricao", "Pregão MT"}, {"versaoEstado", "MT"}}};
    ASSERT_EQ(Post("ti_modalidade_licitacao", TJson{{"modelArray", batch}}).Status, 200);
    TAnswer list = Get("ti_modalidade_licitacao", {{"mlicCodigo", "81"}});
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    ASSERT_EQ(list.Body["data"]["modelArray"].size(), 1u) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["modelArray"][0]["versaoEstado"], "MS");

    // The upsert matches on both key columns: the MT row changes, the MS row stays.
    TAnswer updated =
        Post("ti_modalidade_licitacao",
             {{"mlicCodigo", 81}, {"mlicDescricao", "Pregão MT 2"}, {"versaoEstado", "MT"}});
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_MODALIDADE_LICITACAO WHERE MLIC_CODIGO = 81"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM TI_MODALIDADE_LICITACAO WHERE MLIC_CODIGO = 81 AND "
                    "VERSAO_ESTADO = 'MS' AND MLIC_DESCRICAO = 'Pregão MS'"),
              1);
}

// Every table answers its three routes: list, save one row, read it back, delete it by key.
TEST_F(GenericApiTest, EveryTableAnswersItsRoutes) {
    struct TCase {
        std::string Table;
        TJson Row;
        TParams Key;
    };
    const TCase cases[] = {
        {"tbo_subfuncao", Subfuncao(901, "Fumaça"), {{"subCodigo", "901"}}},
        {"ti_tipo_comunicacao",
         {{"id", 901}, {"codigo", 3}, {"descricao", "Ofício"}},
         {{"id", "901"}}},
        {"ti_tipo_segmento",
         {{"codigo", 901}, {"exeAno", 2024}, {"descricao", "Segmento"}},
         {{"codigo", "901"}, {"exeAno", "2024"}}},
        {"ti_documento_comprobatorio",
         {{"id", 901}, {"tipo", "NF"}, {"descricao", "Nota fiscal"}},
         {{"id", "901"}}},
        {"ti_modalidade_licitacao",
         {{"mlicCodigo", 901},
          {"mlicDescricao", "Convite"},
          {"versaoEstado", "MS"},
          {"mlicrCodigo", 2}},
         {{"mlicCodigo", "901"}, {"versaoEstado", "MS"}}},
        {"con_requisicao",
         {{"codigo", 901},
          {"empNEmpenho", 44},
          {"exeAno", 2024},
          {"entCodigo", 1},
          {"cdrequisicao", 7},
          {"nrrequisicao", "7/2024"},
          {"utilizacao", "Combustível"},
          {"data", "15/03/2024"},
          {"valor", 100.5},
          {"valorDesconto", 0.5},
          {"status", "A"},
          {"arredondarvalor", 0},
          {"valorTotal", 100.0},
          {"idEmpenho", 15}},
         {{"idEmpenho", "15"}}},
        {"ti_tipo_instituicao",
         {{"codigo", nullptr}, {"descricao", "Autarquia"}, {"id", 901}},
         {{"id", "901"}}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Get(c.Table, {}).Status, 200) << c.Table;
        TAnswer saved = Post(c.Table, c.Row);
        ASSERT_EQ(saved.Status, 200) << c.Table << " " << saved.Body.dump();
        TAnswer read = Get(c.Table, c.Key);
        ASSERT_EQ(read.Status, 200) << c.Table << " " << read.Body.dump();
        ASSERT_EQ(read.Body["data"]["modelArray"].size(), 1u) << c.Table << " " << read.Body.dump();
        ExpectRow(read.Body["data"]["modelArray"][0], c.Row, c.Table);
        TAnswer deleted = Delete(c.Table, c.Key);
        EXPECT_EQ(deleted.Status, 200) << c.Table << " " << deleted.Body.dump();
        EXPECT_EQ(Get(c.Table, c.Key).Body["data"], TJson::object()) << c.Table;
    }
}

// The requisitions are the request's entity's: another entity's is not listed, its code is not
// taken by a save (which stores the entity of the request whatever the body names), and a delete
// that takes it in is refused and leaves it in place.
TEST_F(GenericApiTest, AnotherEntitysRequisitionIsNeitherListedNorWrittenNorDeleted) {
    const auto in = [](int AEntity) { return httplib::Headers{{"entidade", std::to_string(AEntity)}}; };
    const auto send = [&](const std::string& AMethod, const TJson& ABody, int AEntity,
                          const TParams& AQuery = {}) {
        auto client = Session->Client();
        const std::string path = kBase + "con_requisicao" + testing_support::QueryString(AQuery);
        return Answer(AMethod == "DELETE"
                          ? client.Delete(path, in(AEntity))
                          : client.Post(path, in(AEntity), ABody.dump(), "application/json"));
    };
    const auto requisition = [](int ACodigo, int AEntity) {
        return TJson{{"codigo", ACodigo}, {"empNEmpenho", 45}, {"exeAno", 2024},
                     {"entCodigo", AEntity}, {"nrrequisicao", "R" + std::to_string(ACodigo)}};
    };
    ASSERT_EQ(send("POST", requisition(951, 2), 2).Status, 200);
    // Entity 1 names entity 2 in its body: the requisition is stored under entity 1.
    ASSERT_EQ(send("POST", requisition(952, 2), 1).Status, 200);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_REQUISICAO WHERE CODIGO = 952 AND ENT_CODIGO = 1"),
              1);

    const TAnswer listed = Get("con_requisicao", {{"codigo", "951"}}, in(1));
    EXPECT_EQ(listed.Status, 200) << listed.Body.dump();
    EXPECT_TRUE(Column(listed, "codigo").empty()) << listed.Body.dump();
    EXPECT_EQ(Column(Get("con_requisicao", {{"empNEmpenho", "45"}}, in(1)), "codigo"),
              std::vector<int>{952});

    const std::string refusal = "A requisição 951 não pertence à entidade 1.";
    const TAnswer taken = send("POST", requisition(951, 1), 1);
    EXPECT_EQ(taken.Status, 400) << taken.Body.dump();
    EXPECT_NE(taken.Body.dump().find(refusal), std::string::npos) << taken.Body.dump();
    for (const TParams& query : {TParams{{"codigo", "951"}}, TParams{{"empNEmpenho", "45"}}}) {
        const TAnswer refused = send("DELETE", nullptr, 1, query);
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(refused.Body["data"], refusal) << refused.Body.dump();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_REQUISICAO WHERE CODIGO = 951 AND ENT_CODIGO = 2"
                    " AND NRREQUISICAO = 'R951'"),
              1);
    ASSERT_EQ(send("DELETE", nullptr, 1, {{"codigo", "952"}}).Status, 200);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_REQUISICAO WHERE CODIGO IN (951, 952)"), 1);
}

}  // namespace generic_api_tests
