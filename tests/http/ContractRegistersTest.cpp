#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The registers public works use: engineers ("engenheiros"), units of measure
// ("unidademedida", "/bg" the standard list) and public-works items ("obra/item").
namespace contract_registers_tests {

using TJson = nlohmann::ordered_json;

const std::string kEngenheiros = "/api/v1/torvane/contabil/engenheiros/";
const std::string kUnidades = "/api/v1/torvane/contabil/unidademedida/";
const std::string kItens = "/api/v1/torvane/contabil/obra/item/";

class ContractRegistersTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Send(const std::string& AMethod, const std::string& APath, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(APath, body, "application/json")
                                        : client.Put(APath, body, "application/json"));
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(APath, AHeaders));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(APath));
    }
    static int64_t Count(const std::string& AFromWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AFromWhere)["N"]
            .AsInteger();
    }
    static void Sql(const std::string& ASql) { Session->Database()->ExecuteSql(ASql); }

    // (path, status, status member, member, text) of one request.
    struct TCase {
        std::string Method;
        std::string Path;
        TJson Body;
        int Status;
        bool Ok;
        const char* Member;
        TJson Expected;
    };
    static void Run(const std::vector<TCase>& ACases) {
        for (const TCase& c : ACases) {
            SCOPED_TRACE(c.Method + " " + c.Path + " " + c.Body.dump());
            const TAnswer answer = c.Method == "DELETE" ? Delete(c.Path)
                                                        : Send(c.Method, c.Path, c.Body);
            EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
            EXPECT_EQ(answer.Body["status"], c.Ok) << answer.Body.dump();
            if (c.Member != nullptr) {
                EXPECT_EQ(answer.Body[c.Member], c.Expected) << answer.Body.dump();
            }
        }
    }
    static TJson Entry(const char* APath, const char* AMessage) {
        return {{"path", APath}, {"message", AMessage}};
    }
};

TEST_F(ContractRegistersTest, Engineers) {
    const char* kDuplicate = "Este CPF já está cadastrado.";
    Run({
        // Every blank field at once, in the order CPF, CREA, name.
        {"POST", kEngenheiros, {{"engCpf", "  "}}, 400, false, "data",
         TJson::array({Entry("engCpf", "O campo CPF é obrigatório."),
                       Entry("engRegcrea", "O campo CREA é obrigatório."),
                       Entry("engNome", "O campo Nome é obrigatório.")})},
        // Inserts take the next code of the whole table.
        {"POST", kEngenheiros,
         {{"engCpf", "111.222.333-44"}, {"engNome", " Ana "}, {"engRegcrea", "CREA 1"}}, 200, true,
         nullptr, {}},
        {"POST", kEngenheiros,
         {{"engCodigo", 0}, {"engCpf", "99988877766"}, {"engNome", "Bruno"},
          {"engRegcrea", "CREA 2"}},
         200, true, nullptr, {}},
        // One CPF, one engineer: on an insert, and on an update of another engineer.
        {"POST", kEngenheiros,
         {{"engCpf", "111.222.333-44"}, {"engNome", "Caio"}, {"engRegcrea", "CREA 3"}}, 400, false,
         "data", TJson::array({Entry("engCpf", kDuplicate)})},
        {"PUT", kEngenheiros,
         {{"engCodigo", 2}, {"engCpf", "111.222.333-44"}, {"engNome", "Bruno"},
          {"engRegcrea", "CREA 2"}},
         400, false, "data", TJson::array({Entry("engCpf", kDuplicate)})},
        // Keeping its own CPF is no duplicate; the CPF without punctuation is another CPF.
        {"PUT", kEngenheiros,
         {{"engCodigo", 1}, {"engCpf", "111.222.333-44"}, {"engNome", "Ana Lima"},
          {"engRegcrea", "CREA 1"}},
         200, true, nullptr, {}},
        {"POST", kEngenheiros,
         {{"engCpf", "11122233344"}, {"engNome", "Caio"}, {"engRegcrea", "CREA 3"}}, 200, true,
         nullptr, {}},
        // A PUT of a code that does not exist inserts under that code.
        {"PUT", kEngenheiros,
         {{"engCodigo", 12}, {"engCpf", "555"}, {"engNome", "Davi"}, {"engRegcrea", "CREA 4"}}, 200,
         true, "data",
         {{"engCodigo", 12}, {"engCpf", "555"}, {"engNome", "Davi"}, {"engRegcrea", "CREA 4"}}},
        {"POST", kEngenheiros, {{"engCpf", "666"}, {"engNome", "Eva"}, {"engRegcrea", "CREA 5"}},
         200, true, "data",
         {{"engCodigo", 13}, {"engCpf", "666"}, {"engNome", "Eva"}, {"engRegcrea", "CREA 5"}}},
    });
    EXPECT_EQ(Count("CON_ENGENHEIRO WHERE ENG_CODIGO = 1 AND ENG_NOME = 'Ana Lima'"), 1);
    EXPECT_EQ(Count("CON_ENGENHEIRO"), 5);

    // List: filter, order, paging.
    const TAnswer page = Get(kEngenheiros + "?engNome=CONTAINING('a')&orderBy=engCodigo%20desc",
                             {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "1"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    const TJson& rows = page.Body["data"]["conEngenheiros"];
    ASSERT_EQ(rows.size(), 2u) << page.Body.dump();
    EXPECT_EQ(rows[0]["engCodigo"], 13);
    EXPECT_EQ(rows[1]["engCodigo"], 12);
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "4") << page.Body.dump();
    EXPECT_EQ(Get(kEngenheiros + "?engCodigo=77").Body["data"], TJson::object());

    // An engineer named on a public work stays.
    Sql("INSERT INTO CON_OBRA_ENGENHEIRO (ID, ID_OBRA, EXE_ANO, OBRA_NUMERO, SEQUENCIA,"
        " OBR_ENG_CODIGO) VALUES (1, 1, 2024, 1, 1, 2)");
    Run({
        {"DELETE", kEngenheiros + "2", {}, 400, false, "data",
         TJson::array({Entry("undefined",
                             "O sistema não pode permitir a exclusão do registro porque está"
                             " associado a uma Obra.")})},
        {"DELETE", kEngenheiros + "12", {}, 200, true, "data", "Engenheiro excluído."},
        {"DELETE", kEngenheiros + "12", {}, 200, false, "error", "Engenheiro não encontrado."},
        {"DELETE", kEngenheiros + "x", {}, 400, false, "data", "Falha ao excluir o Engenheiro."},
    });
    EXPECT_EQ(Count("CON_ENGENHEIRO WHERE ENG_CODIGO = 2"), 1);
}

TEST_F(ContractRegistersTest, UnitsOfMeasure) {
    Sql("INSERT INTO TI_UNIDADE_MEDIDA_SICOM (CODIGO, DESCRICAO, SIMBOLO) VALUES (1, 'Metro', 'm')");
    Sql("INSERT INTO TI_UNIDADE_MEDIDA_SICOM (CODIGO, DESCRICAO, SIMBOLO)"
        " VALUES (2, 'Metro quadrado', 'm2')");
    Run({
        {"POST", kUnidades, {{"unmedDescricao", " "}}, 400, false, "data",
         TJson::array({Entry("unmedDescricao", "O campo Descrição é obrigatório."),
                       Entry("simbolo", "O campo SIGLA é obrigatório.")})},
        {"POST", kUnidades, {{"unmedDescricao", "Metro"}, {"simbolo", "m"}}, 200, true, "data",
         {{"simbolo", "m"}, {"unmedCodigo", 1}, {"unmedDescricao", "Metro"}}},
        // A second unit of the same description is a new unit: the first keeps its code.
        {"POST", kUnidades, {{"unmedCodigo", 0}, {"unmedDescricao", "Metro"}, {"simbolo", "mt"}},
         200, true, "data", {{"simbolo", "mt"}, {"unmedCodigo", 2}, {"unmedDescricao", "Metro"}}},
        // An update goes by code, whatever the description.
        {"PUT", kUnidades, {{"unmedCodigo", 2}, {"unmedDescricao", "Metro linear"}, {"simbolo", "ml"}},
         200, true, nullptr, {}},
        {"PUT", kUnidades, {{"unmedCodigo", 9}, {"unmedDescricao", "Litro"}, {"simbolo", "l"}}, 200,
         true, nullptr, {}},
    });
    EXPECT_EQ(Count("TI_UNIDADE_MEDIDA WHERE UNMED_CODIGO = 1 AND UNMED_DESCRICAO = 'Metro'"
                    " AND SIMBOLO = 'm'"),
              1);
    EXPECT_EQ(Count("TI_UNIDADE_MEDIDA WHERE UNMED_CODIGO = 2 AND UNMED_DESCRICAO = 'Metro linear'"),
              1);
    EXPECT_EQ(Count("TI_UNIDADE_MEDIDA"), 3);

    // "/" lists the own units, "/bg" the standard list; a filter applies to the chosen one.
    struct TList {
        std::string Query;
        std::vector<int> Codes;
        std::vector<std::string> Descriptions;
    };
    const TList lists[] = {
        {"?orderBy=unmedCodigo", {1, 2, 9}, {"Metro", "Metro linear", "Litro"}},
        {"bg?orderBy=unmedCodigo", {1, 2}, {"Metro", "Metro quadrado"}},
        {"?unmedDescricao=CONTAINING('quadrado')", {}, {}},
        {"bg?unmedDescricao=CONTAINING('quadrado')", {2}, {"Metro quadrado"}},
    };
    for (const TList& l : lists) {
        const TAnswer answer = Get(kUnidades + l.Query);
        ASSERT_EQ(answer.Status, 200) << l.Query << answer.Body.dump();
        if (l.Codes.empty()) {
            EXPECT_EQ(answer.Body["data"], TJson::object()) << l.Query;
            continue;
        }
        const TJson& rows = answer.Body["data"]["tiUnidadeMedidas"];
        ASSERT_EQ(rows.size(), l.Codes.size()) << l.Query << answer.Body.dump();
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]["unmedCodigo"], l.Codes[i]) << l.Query;
            EXPECT_EQ(rows[i]["unmedDescricao"], l.Descriptions[i]) << l.Query;
        }
    }
    const TAnswer page =
        Get(kUnidades + "?orderBy=unmedCodigo", {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "2"}});
    ASSERT_EQ(page.Body["data"]["tiUnidadeMedidas"].size(), 1u) << page.Body.dump();
    EXPECT_EQ(page.Body["data"]["tiUnidadeMedidas"][0]["unmedCodigo"], 9);

    Run({
        {"DELETE", kUnidades + "9", {}, 200, true, "data", "Unidade de medida excluída."},
        {"DELETE", kUnidades + "9", {}, 200, false, "error", "Unidade de medida não encontrada."},
        {"DELETE", kUnidades + "1", {}, 200, true, "data", "Unidade de medida excluída."},
        {"DELETE", kUnidades + "a", {}, 400, false, "data", "Falha ao excluir a Unidade de Medida."},
    });
    // The standard list is never deleted.
    EXPECT_EQ(Count("TI_UNIDADE_MEDIDA_SICOM"), 2);
}

TEST_F(ContractRegistersTest, PublicWorksItems) {
    Sql("INSERT INTO TI_UNIDADE_MEDIDA (UNMED_CODIGO, UNMED_DESCRICAO, SIMBOLO)"
        " VALUES (3, 'Saco', 'sc')");
    Run({
        {"POST", kItens, {{"obraitemDescricao", ""}, {"obraitemTipo", 0}}, 400, false, "data",
         TJson::array({Entry("obraitemDescricao", "O campo Descrição é obrigatório."),
                       Entry("obraitemUnidMedida", "O campo Unidade de Medida é obrigatório."),
                       Entry("obraitemTipo", "O campo Tipo é obrigatório.")})},
        {"POST", kItens, {{"obraitemDescricao", "Cimento"}, {"obraitemUnidMedida", 3}}, 400, false,
         "data", TJson::array({Entry("obraitemTipo", "O campo Tipo é obrigatório.")})},
        // Unit 0 is accepted; the unit is not looked up.
        {"POST", kItens,
         {{"obraitemDescricao", "Cimento"}, {"obraitemUnidMedida", 3}, {"obraitemTipo", 1}}, 200,
         true, nullptr, {}},
        {"POST", kItens,
         {{"obraitemDescricao", "Pedreiro"}, {"obraitemUnidMedida", 0}, {"obraitemTipo", 2}}, 200,
         true, nullptr, {}},
        {"PUT", kItens,
         {{"obraitemCodigo", 5}, {"obraitemDescricao", "Reboco"}, {"obraitemUnidMedida", 3},
          {"obraitemTipo", 3}},
         200, true, nullptr, {}},
        {"POST", kItens,
         {{"obraitemDescricao", "Outro"}, {"obraitemUnidMedida", 44}, {"obraitemTipo", 4}}, 200,
         true, "data",
         {{"obraitemCodigo", 6}, {"obraitemDescricao", "Outro"}, {"obraitemTipo", 4},
          {"obraitemUnidMedida", 44}, {"unmedDescricao", ""}, {"simbolo", ""}, {"tipo", ""}}},
    });

    // Each type's label; a missing unit lists with null texts.
    const TAnswer all = Get(kItens + "?orderBy=obraitemCodigo");
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    const TJson& rows = all.Body["data"]["conObraItems"];
    ASSERT_EQ(rows.size(), 4u) << all.Body.dump();
    struct TRow {
        int Code;
        TJson Tipo;
        TJson Unit;
        TJson Symbol;
    };
    const TRow expected[] = {{1, "1-Material", "Saco", "sc"},
                             {2, "2-Mão de obra", nullptr, nullptr},
                             {5, "3-Material e mão de obra", "Saco", "sc"},
                             {6, nullptr, nullptr, nullptr}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].Code);
        EXPECT_EQ(rows[i]["obraitemCodigo"], expected[i].Code);
        EXPECT_EQ(rows[i]["tipo"].is_null() || rows[i]["tipo"] == "" ? TJson() : rows[i]["tipo"],
                  expected[i].Tipo);
        EXPECT_EQ(rows[i]["unmedDescricao"].is_null() || rows[i]["unmedDescricao"] == ""
                      ? TJson()
                      : rows[i]["unmedDescricao"],
                  expected[i].Unit);
        EXPECT_EQ(rows[i]["simbolo"].is_null() || rows[i]["simbolo"] == "" ? TJson()
                                                                           : rows[i]["simbolo"],
                  expected[i].Symbol);
    }
    const TAnswer byLabel = Get(kItens + "?tipo=CONTAINING('obra')&orderBy=obraitemCodigo");
    ASSERT_EQ(byLabel.Body["data"]["conObraItems"].size(), 2u) << byLabel.Body.dump();

    Run({
        {"DELETE", kItens + "5", {}, 200, true, "data", "Item da Obra excluído."},
        {"DELETE", kItens + "5", {}, 200, false, "error", "Item da Obra não encontrado."},
        {"DELETE", kItens + "5x", {}, 400, false, "data", "Falha ao excluir o Item da Obra."},
    });
    EXPECT_EQ(Count("CON_OBRA_ITEM"), 3);
}

}  // namespace contract_registers_tests
