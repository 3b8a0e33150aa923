#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../support/QueryText.hpp"
#include "Session.hpp"
#include "framework/Connection.hpp"

namespace planning_tables_tests {

using TJson = nlohmann::ordered_json;
using TParams = testing_support::TQueryParams;

const std::string kBase = "/api/v2/torvane/contabil/";

// One plain planning table as its client uses it.
struct TTableCase {
    std::string Route;
    std::string Key;  // the JSON name of the key the database numbers
    TJson Body;       // a new row, without its key
    // A member whose value must differ between the two new rows (a unique column), or empty.
    std::string Distinct;
    std::string UpdateMember;  // the member an update changes, and its new value
    TJson UpdateValue;
    std::string FilterMember;           // a JSON name whose value in Body only the test's rows hold
    TParams ListQuery;                  // what else the list asks for
    std::vector<std::string> Required;  // the required members other than the key
    std::string StampTable;             // the table whose ID_REMESSA a re-save must keep
    std::string KeyColumn;
};

std::vector<TTableCase> TableCases() {
    return {
        {"tbo_programa",
         "proCodigo",
         {{"proPrograma", "0101"},
          {"proDescricao", "Educacao"},
          {"exeAno", 2031},
          {"datamod", "10/02/2024"},
          {"progDatai", "01/01/2024"}},
         "",
         "proDescricao",
         "Saude",
         "exeAno",
         {},
         {"exeAno"},
         "TBO_PROGRAMA",
         "PRO_CODIGO"},
        {"ppa_abertura",
         "codigo",
         {{"exeAno", 2032}, {"abInicio", 2030}, {"abFim", 2033}, {"tipo", 1}, {"ativo", "S"}},
         "",
         "ativo",
         "N",
         "exeAno",
         {},
         {"exeAno", "tipo", "ativo"},
         "PPA_ABERTURA",
         "CODIGO"},
        {"ppa_audiencias",
         "id",
         {{"auCodigo", 1},
          {"exeAno", 2033},
          {"auTema", "Saude"},
          {"auData", "05/03/2024"},
          {"auHora", "19:30:00"},
          {"idModulo", 1},
          {"idTipoComunicacao", 1}},
         "",
         "auTema",
         "Escolas",
         "exeAno",
         {},
         {"auCodigo", "exeAno"},
         "PPA_AUDIENCIAS",
         "ID"},
        {"lei",
         "id",
         {{"leiNumero", 100},
          {"leiAno", 2034},
          {"leiNatureza", 7},
          {"leiData", "01/02/2024"},
          {"leiDescricao", "Plano plurianual"}},
         "",
         "leiDescricao",
         "Diretrizes",
         "leiAno",
         {},
         {"leiNumero", "leiAno"},
         "LEI",
         "ID"},
        {"lei_publicacao",
         "id",
         {{"idLei", 900001},
          {"idTipoComunicacao", 1},
          {"dataPublicacao", "02/02/2024"},
          {"descricaoVeiculo", "Diario"},
          {"url", "https://diario/1"}},
         "",
         "url",
         "https://diario/2",
         "idLei",
         {},
         {},
         "",
         ""},
        {"con_leis_autorizativas",
         "id",
         {{"leiNlei", 500},
          {"leiAno", 2035},
          {"leiTipoDecreto", 1},
          {"leiData", "03/01/2035"},
          {"leiTipo", "LOA"},
          {"leiTipoCredito", "S"},
          {"leiModulo", 3},
          {"leiNatureza", 5},
          {"leiValor", 1500.5}},
         "leiNlei",
         "leiDescricao",
         "Orcamento",
         "leiAno",
         {},
         {"leiNlei", "leiAno", "leiTipoDecreto", "leiData", "leiTipo", "leiTipoCredito",
          "leiModulo"},
         "CON_LEIS_AUTORIZATIVAS",
         "ID"},
        {"con_leis_autorizativas_publica",
         "id",
         {{"idLei", 900002},
          {"idTipoComunicacao", 1},
          {"dataPublicacao", "04/02/2024"},
          {"descricaoVeiculo", "Jornal"}},
         "",
         "descricaoVeiculo",
         "Radio",
         "idLei",
         {},
         {},
         "",
         ""},
        {"ldo_amf_mem_calculo",
         "id",
         {{"exeAno", 2036}, {"entCodigo", 1}, {"vlCorrenteAno1", 10.5}, {"vlRclRealizAno2", 3}},
         "",
         "vlCorrenteAno1",
         20.25,
         "exeAno",
         {},
         {},
         "LDO_AMF_MEM_CALCULO",
         "ID"},
        {"con_eventos_calendario",
         "id",
         {{"titulo", "Reuniao"},
          {"dtInicio", "01/03/2024"},
          {"dtFinal", "02/03/2024"},
          {"exeAno", 2037},
          {"entCodigo", 1}},
         "",
         "titulo",
         "Audiencia",
         "exeAno",
         {},
         {},
         "",
         ""},
        {"ti_componentes_lrf",
         "id",
         {{"codigoComponente", 6101}, {"poder", "PL"}, {"obrigatorio", "S"}, {"nome", "Receita"}},
         "",
         "nome",
         "Despesa",
         "codigoComponente",
         {{"poder", "PL"}, {"bimestre", "2"}},
         {},
         "",
         ""},
        {"ppa_acoes",
         "id",
         {{"acCodigo", 1},
          {"exeAno", 2038},
          {"entCodigo", 1},
          {"proCodigo", 5},
          {"unCodigo", 7},
          {"acValor1", 100.5},
          {"acPreenchermetatotal", "N"},
          {"datamod", "01/01/2024"}},
         "",
         "unCodigo",
         9,
         "exeAno",
         {},
         {"acCodigo", "exeAno", "acPreenchermetatotal"},
         "PPA_ACOES",
         "ID"},
        {"ppa_acoes_metas_realizadas",
         "id",
         {{"idAcao", 1},
          {"acCodigo", 1},
          {"entCodigo", 1},
          {"exeAno", 2039},
          {"valorMeta", 10},
          {"metaRealizada", 8},
          {"idRemessa", nullptr}},
         "",
         "metaRealizada",
         9.5,
         "exeAno",
         {},
         {"idAcao", "acCodigo", "entCodigo", "exeAno"},
         "",
         ""},
    };
}

class PlanningTablesTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Get(const std::string& ARoute, const TParams& AQuery,
                       const httplib::Headers& AHeaders = {}) {
        return Answer(
            Session->Client().Get(kBase + ARoute + testing_support::QueryString(AQuery), AHeaders));
    }
    static TAnswer Post(const std::string& ARoute, const TJson& ABody) {
        return Answer(Session->Client().Post(kBase + ARoute, ABody.dump(), "application/json"));
    }
    static TAnswer Delete(const std::string& ARoute, const TParams& AQuery) {
        return Answer(
            Session->Client().Delete(kBase + ARoute + testing_support::QueryString(AQuery)));
    }
    static TJson Rows(const TAnswer& AList) {
        return AList.Body["data"].value("modelArray", TJson::array());
    }
    static int64_t Count(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["N"].AsInteger();
    }
};

TEST_F(PlanningTablesTest, PlainTablesInsertUpdateListValidateKeepStampsAndDelete) {
    for (const TTableCase& c : TableCases()) {
        SCOPED_TRACE(c.Route);
        // Two rows without a key: the database numbers each (a left-out key is no row 0).
        TAnswer first = Post(c.Route, c.Body);
        ASSERT_EQ(first.Status, 200) << first.Body.dump();
        TJson second = c.Body;
        if (!c.Distinct.empty())
            second[c.Distinct] = second[c.Distinct].get<int>() + 1;
        TAnswer other = Post(c.Route, second);
        ASSERT_EQ(other.Status, 200) << other.Body.dump();
        const int key = first.Body["data"].value(c.Key, 0);
        const int otherKey = other.Body["data"].value(c.Key, 0);
        EXPECT_GT(key, 0);
        EXPECT_GT(otherKey, 0);
        EXPECT_NE(key, otherKey);

        // The list by a JSON name holds both, and no stamp column.
        TParams query = c.ListQuery;
        query.emplace_back(c.FilterMember, c.Body[c.FilterMember].dump());
        TAnswer list = Get(c.Route, query);
        ASSERT_EQ(list.Status, 200) << list.Body.dump();
        std::set<int> keys;
        for (const TJson& row : Rows(list)) {
            keys.insert(row.value(c.Key, 0));
            EXPECT_FALSE(row.contains("idRemessaLdo"));
        }
        EXPECT_EQ(keys, (std::set<int>{key, otherKey})) << list.Body.dump();

        // A stamp set by an export survives an update through the API.
        if (!c.StampTable.empty()) {
            Session->Database()->ExecuteSql(
                "UPDATE " + c.StampTable + " SET ID_REMESSA = 77 WHERE " + c.KeyColumn + " = ?",
                {TFieldValue(key)});
        }
        TJson update = first.Body["data"];
        update[c.UpdateMember] = c.UpdateValue;
        TAnswer updated = Post(c.Route, update);
        ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
        EXPECT_EQ(updated.Body["data"].value(c.Key, 0), key);
        TParams byKey = c.ListQuery;
        byKey.emplace_back(c.Key, std::to_string(key));
        TJson rows = Rows(Get(c.Route, byKey));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][c.UpdateMember], c.UpdateValue);
        if (!c.StampTable.empty()) {
            EXPECT_EQ(Count("SELECT ID_REMESSA N FROM " + c.StampTable + " WHERE " + c.KeyColumn +
                            " = " + std::to_string(key)),
                      77);
        }

        // Every required member sent as null is named at once; nothing is stored.
        if (!c.Required.empty()) {
            TJson blank = c.Body;
            for (const std::string& member : c.Required) blank[member] = nullptr;
            TAnswer refused = Post(c.Route, blank);
            EXPECT_EQ(refused.Status, 400);
            std::vector<std::string> messages, expected;
            for (const TJson& entry : refused.Body["data"]) messages.push_back(entry["message"]);
            for (const std::string& member : c.Required)
                expected.push_back("O campo " + member + " está em branco.");
            EXPECT_EQ(messages, expected) << refused.Body.dump();
            EXPECT_EQ(Rows(Get(c.Route, query)).size(), 2u);
        }

        // Delete by the key leaves the other row.
        TAnswer deleted = Delete(c.Route, {{c.Key, std::to_string(key)}});
        EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
        EXPECT_EQ(Rows(Get(c.Route, byKey)).size(), 0u);
        EXPECT_EQ(Rows(Get(c.Route, query)).size(), 1u);
    }
}

// A save that leaves members out keeps their stored values and answers the row as stored, the
// row the list then gives; a member sent as null is stored as null. Both tables, through the
// generic save.
TEST_F(PlanningTablesTest, ASaveAnswersTheStoredRowAndStoresNullsAsNull) {
    const TAnswer action = Post("ppa_acoes", {{"acCodigo", 4101},
                                              {"exeAno", 2041},
                                              {"unCodigo", 77},
                                              {"acValor1", 10.5},
                                              {"acPreenchermetatotal", "N"}});
    ASSERT_EQ(action.Status, 200) << action.Body.dump();
    const int actionId = action.Body["data"].value("id", 0);
    const TAnswer goal = Post("ppa_acoes_metas_realizadas", {{"idAcao", actionId},
                                                             {"acCodigo", 4101},
                                                             {"entCodigo", 1},
                                                             {"exeAno", 2041},
                                                             {"valorMeta", 12},
                                                             {"metaRealizada", nullptr}});
    ASSERT_EQ(goal.Status, 200) << goal.Body.dump();
    const int goalId = goal.Body["data"].value("id", 0);
    EXPECT_TRUE(goal.Body["data"]["metaRealizada"].is_null()) << goal.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM PPA_ACOES_METAS_REALIZADAS WHERE ID = " +
                    std::to_string(goalId) + " AND META_REALIZADA IS NULL"),
              1);

    const struct {
        const char* Route;
        TJson Body;           // leaves members out
        const char* Kept;     // a member left out, and its stored value
        TJson KeptValue;
    } cases[] = {
        {"ppa_acoes",
         {{"id", actionId}, {"acCodigo", 4101}, {"exeAno", 2041}, {"acPreenchermetatotal", "S"}},
         "unCodigo",
         77},
        {"ppa_acoes",
         {{"id", actionId},
          {"acCodigo", 4101},
          {"exeAno", 2041},
          {"acPreenchermetatotal", "S"},
          {"acSituacao", "Em curso"}},
         "acValor1",
         10.5},
        {"ppa_acoes_metas_realizadas",
         {{"id", goalId}, {"idAcao", actionId}, {"acCodigo", 4101}, {"entCodigo", 1},
          {"exeAno", 2041}, {"metaRealizada", 7.25}},
         "valorMeta",
         12.0},
        {"ppa_acoes_metas_realizadas",
         {{"id", goalId}, {"idAcao", actionId}, {"acCodigo", 4101}, {"entCodigo", 1},
          {"exeAno", 2041}, {"valorMeta", 13.0}},
         "metaRealizada",
         7.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Route) + " " + c.Body.dump());
        const TAnswer saved = Post(c.Route, c.Body);
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        const TJson rows = Rows(Get(c.Route, {{"id", c.Body["id"].dump()}}));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(saved.Body["data"], rows[0]);
        EXPECT_EQ(rows[0][c.Kept], c.KeptValue);
        for (const auto& [member, value] : c.Body.items()) EXPECT_EQ(rows[0][member], value);
    }
}

// A batch whose third element is null stores none of its elements and says which item it was.
TEST_F(PlanningTablesTest, ABatchWithANullItemIsRefusedNamingTheItem) {
    const TJson goal = {{"idAcao", 1}, {"acCodigo", 4201}, {"entCodigo", 1}, {"exeAno", 2042},
                        {"valorMeta", 5}};
    const TAnswer refused = Post("ppa_acoes_metas_realizadas",
                                 {{"modelArray", TJson::array({goal, goal, nullptr, goal})}});
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body["status"], false);
    EXPECT_NE(refused.Body.dump().find("O item 3 do lote não é um registro"), std::string::npos)
        << refused.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM PPA_ACOES_METAS_REALIZADAS WHERE EXE_ANO = 2042"), 0);
}

// The catalogue lists one power's components of a bimester with a record's values.
class PlanningComponentesLrfTest : public PlanningTablesTest {
protected:
    static void SetUpTestSuite() {
        PlanningTablesTest::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        std::shared_ptr<IConnection> db = Session->Database();
        int id = 5000;
        auto add = [&](const char* APoder, int ACode) {
            db->ExecuteSql(
                "INSERT INTO TI_COMPONENTES_LRF (ID, CODIGO, PODER, OBRIGATORIO, NOME) "
                "VALUES (?, ?, ?, 'N', ?)",
                {TFieldValue(++id), TFieldValue(ACode), TFieldValue(std::string(APoder)),
                 TFieldValue("Componente " + std::to_string(ACode))});
            return id;
        };
        // The legislature's sixth bimester (inserted out of order), a code of another
        // bimester, and a code of the other powers' set.
        for (int code : {6137, 6053, 6064, 6065, 6080, 6081, 6125, 6136, 6054, 6040}) {
            const int row = add("LG", code);
            if (code == 6053)
                FValued = row;
        }
        // The executive's first bimester and a code of the second.
        for (int code : {6112, 6027, 6028, 6029, 6030, 6031, 6032, 6040, 6099, 6100, 6111, 6101})
            add("EX", code);
        db->ExecuteSql(
            "INSERT INTO CON_GESTAO_FISCAL (ID, EXE_ANO, ENT_CODIGO, BIMESTRE) "
            "VALUES (7001, 2050, 1, 6)");
        db->ExecuteSql(
            "INSERT INTO CON_GESTAO_FISCAL_COMPONENTES (ID, ID_GESTAO_FISCAL, ID_COMPONENTE_LRF, "
            "VALOR_COMPONENTE) VALUES (1, 7001, ?, 123.45)",
            {TFieldValue(FValued)});
    }
    static inline int FValued = 0;
};

TEST_F(PlanningComponentesLrfTest, ListsThePowersCodesOfTheBimesterWithTheRecordsValues) {
    const std::vector<int> legislativo6 = {6053, 6064, 6065, 6080, 6081, 6125, 6136, 6137};
    const std::vector<int> executivo1 = {6027, 6028, 6029, 6030, 6031, 6032,
                                         6040, 6099, 6100, 6111, 6112};
    const std::vector<int> others6 = {6040, 6094, 6095, 6096, 6097, 6098, 6109,
                                      6110, 6121, 6122, 6123, 6124, 6809, 6810};
    struct TCase {
        const char* Name;
        TParams Query;
        httplib::Headers Headers;
        int Status;
        std::vector<int> Codes;  // in order; for "lg", every code must be of the other set
        std::string Error;
    };
    const TCase cases[] = {
        {"LG, bimester 6", {{"poder", "LG"}, {"bimestre", "6"}}, {}, 200, legislativo6, ""},
        {"lg takes the other powers' codes", {{"poder", "lg"}, {"bimestre", "6"}}, {}, 200, {}, ""},
        {"abc is the first bimester",
         {{"poder", "EX"}, {"bimestre", "abc"}},
         {},
         200,
         executivo1,
         ""},
        {"7 has no codes", {{"poder", "EX"}, {"bimestre", "7"}}, {}, 400, {}, ""},
        {"no parameters", {}, {}, 400, {}, "O Query Params poder é obrigatório"},
        {"no bimester", {{"poder", "LG"}}, {}, 400, {}, "O Query Params bimestre é obrigatório"},
        {"the client's order",
         {{"poder", "LG"}, {"bimestre", "6"}, {"orderBy", "codigoComponente DESC"}},
         {},
         200,
         {6137, 6136, 6125, 6081, 6080, 6065, 6064, 6053},
         ""},
        {"page 2 of offset 5",
         {{"poder", "EX"}, {"bimestre", "1"}},
         {{"KV-Paginate", "true"}, {"offset", "5"}, {"page", "2"}},
         200,
         {6032, 6040, 6099, 6100, 6111},
         ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAnswer list = Get("ti_componentes_lrf", c.Query, c.Headers);
        ASSERT_EQ(list.Status, c.Status) << list.Body.dump();
        if (!c.Error.empty()) {
            EXPECT_EQ(list.Body["data"], "Falha ao requisitar o Banco");
            EXPECT_EQ(list.Body.value("error", ""), c.Error);
        }
        if (c.Status != 200)
            continue;
        std::vector<int> codes;
        for (const TJson& row : Rows(list)) codes.push_back(row["codigoComponente"]);
        if (std::string(c.Name).starts_with("lg")) {
            ASSERT_FALSE(codes.empty()) << list.Body.dump();
            for (int code : codes)
                EXPECT_NE(std::find(others6.begin(), others6.end(), code), others6.end()) << code;
            continue;
        }
        EXPECT_EQ(codes, c.Codes) << list.Body.dump();
    }

    TAnswer paged = Get("ti_componentes_lrf", {{"poder", "EX"}, {"bimestre", "1"}},
                        {{"KV-Paginate", "true"}, {"offset", "5"}, {"page", "2"}});
    EXPECT_EQ(paged.Body["data"]["paginacao"].value("totalReg", ""), "11") << paged.Body.dump();

    // The record's value is joined by "idGestaoFiscal"; the other components list with 0.
    for (const char* record : {"7001", "", "x"}) {
        SCOPED_TRACE(record);
        TParams query = {{"poder", "LG"}, {"bimestre", "6"}};
        if (*record)
            query.emplace_back("idGestaoFiscal", record);
        for (const TJson& row : Rows(Get("ti_componentes_lrf", query))) {
            const double expected =
                row["id"] == FValued && std::string(record) == "7001" ? 123.45 : 0.0;
            EXPECT_DOUBLE_EQ(row["valorComponente"].get<double>(), expected) << row.dump();
        }
    }
}

}  // namespace planning_tables_tests
