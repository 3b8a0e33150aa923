// The report screens' catalogue and menu: "relatorios/" (the reports of a group, over
// SP_RELATORIOS) and the menu tree of "relatorios/menu", "relatorios/menu/menu" and
// "relatorios/menu/orgaounidade" (over SP_MENU_RELATORIO), built from the menu lines of each case.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace con_relatorios_tests {

using TJson = nlohmann::ordered_json;

// Each request path is appended as it stands: a text starting with "?" asks the catalogue itself,
// and "menu", "menu/menu" or "menu/orgaounidade" asks for a tree.
const std::string kRoute = "/api/v1/torvane/contabil/relatorios/";

// One menu line: group, submenu (nullptr: none), caption, tag, order and the one menu that
// shows it (nullptr: both).
struct TLine {
    // The code has to be one of the five inserted by SetUpTestSuite, since the trees below expect
    // that table's DESCRICAO as the name of the group's node.
    int Grupo;
    // nullptr reaches the table as SQL NULL, which is not the same as an empty caption. The
    // pointer is not owned, so give it string literals.
    const char* Submenu;
    std::string Descricao;
    // Tag 0 yields no leaf: the line only opens its group or submenu. Tag 4 is the one that
    // UseMenu stores as signed.
    int Tag;
    int Ordem;
    const char* Menu = nullptr;
};

// Builds the expected leaf of a report. Tag and order are texts in the answer, so Leaf("Razão",
// 10, 1) holds "10" and "1". Key order matters too, because ordered_json compares objects as
// sequences.
TJson Leaf(const std::string& AName, int ATag, int AOrdem, const char* ASigned = "N") {
    return {{"name", AName},
            {"metadata",
             {{"signed", ASigned}, {"tag", std::to_string(ATag)}, {"ordem", std::to_string(AOrdem)}}}};
}
// A node without children expects "children": [], not a missing key or null. Callers wrap the
// children in TJson::array, because a bare brace list of text and value pairs would turn into an
// object.
TJson Node(const std::string& AName, TJson AChildren = TJson::array()) {
    return {{"name", AName}, {"children", std::move(AChildren)}};
}

// The groups and the catalogue are inserted once and shared by the tests, which only read them.
// The menu table is the part that changes, and UseMenu replaces it whole.
class ConRelatoriosTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion only leaves the function it stands in, so a failed base set-up returns
        // here as usual. Without this check the inserts would go on without a working session.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Groups 3 and 4 carry the same caption under different codes; the menu case about
        // adjacent groups depends on it.
        const std::vector<std::pair<int, std::string>> groups = {
            {1, "Gerenciais"}, {2, "Tesouraria"}, {3, "L.R.F"}, {4, "L.R.F"}, {5, "Outros"}};
        for (const auto& [code, name] : groups)
            db->ExecuteSql("INSERT INTO CON_RELATORIO_GRUPO (CODIGO, DESCRICAO) VALUES (?, ?)",
                           {code, name});
        // The catalogue: reports of groups 1 and 2; 44 only from 2025; 7 has an annex caption.
        const auto report = [&](int ACodigo, const char* ADescricao, const char* AAnexo,
                                int AGrupo, int AOrdem, const char* ASistema, int AAnoInicio) {
            db->ExecuteSql(
                "INSERT INTO CON_RELATORIOS (CODIGO, DESCRICAO, DESCRICAO_ANEXO, GRUPO, ORDEM,"
                " SISTEMA, VERSAO_ESTADO, ANO_INICIO) VALUES (?, ?, ?, ?, ?, ?, '00', ?)",
                {ACodigo, std::string(ADescricao),
                 AAnexo ? TFieldValue(std::string(AAnexo)) : TFieldValue(), AGrupo, AOrdem,
                 std::string(ASistema), AAnoInicio > 0 ? TFieldValue(AAnoInicio) : TFieldValue()});
        };
        // Reports 4 and 36 share order 2, so only their captions decide between them: "Extrato
        // Bancário" comes before "Extrato de Caixa".
        report(4, "Extrato Bancário", nullptr, 1, 2, "C", 0);
        report(7, "Balancete", "Anexo 7 - Balancete", 1, 1, "C", 2010);
        report(36, "Extrato de Caixa", nullptr, 1, 2, "C", 0);
        report(44, "Demonstrativo Bancário", nullptr, 1, 3, "C", 2025);
        // Its group and order would put it among the first rows of group 1; only system "F" keeps
        // it out of a query for "C".
        report(90, "Folha", nullptr, 1, 1, "F", 0);
        report(283, "Inconsistências", nullptr, 2, 1, "C", 0);
    }

    // Replaces the whole menu, so a case never sees the lines of the one before. Ids restart at 1
    // and follow the order of ALines, which lets a case control the sequence of its lines.
    static void UseMenu(const std::vector<TLine>& ALines) {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_RELATORIOS_MENU");
        int id = 0;
        for (const TLine& line : ALines)
            db->ExecuteSql(
                "INSERT INTO CON_RELATORIOS_MENU (ID, GRUPO, ORDEM, DESCRICAO_SUBMENU, DESCRICAO,"
                " TAG_RELATORIO, ASSINATURA_USUARIO, MENU) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {++id, line.Grupo, line.Ordem,
                 line.Submenu ? TFieldValue(std::string(line.Submenu)) : TFieldValue(),
                 line.Descricao, line.Tag, std::string(line.Tag == 4 ? "S" : "N"),
                 line.Menu ? TFieldValue(std::string(line.Menu)) : TFieldValue()});
    }

    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoute + APath));
    }
};

TEST_F(ConRelatoriosTest, CatalogueOfAGroup) {
    // One query parameter is not enough.
    const TAnswer few = Get("?SISTEMAS=C");
    EXPECT_EQ(few.Status, 400) << few.Body.dump();
    EXPECT_EQ(few.Body["status"], false);
    EXPECT_EQ(few.Body["data"], "Falha ao requisitar os Relatórios");
    EXPECT_EQ(few.Body["error"], "Informe os filtros para efetuar a listagem") << few.Body.dump();

    // Group 1 of this system in 2024: by order, then caption; the annex caption wins; 44
    // starts in 2025 and 90 is another system's.
    const TAnswer group = Get("?SISTEMAS=C&GRUPO=1");
    ASSERT_EQ(group.Status, 200) << group.Body.dump();
    EXPECT_EQ(group.Body["data"]["conRelatorios"],
              TJson::parse(R"([{"codigo":7,"descricao":"Anexo 7 - Balancete"},
                               {"codigo":4,"descricao":"Extrato Bancário"},
                               {"codigo":36,"descricao":"Extrato de Caixa"}])"))
        << group.Body.dump();

    // The model's fields filter the rows; a group without reports answers {}.
    const TAnswer filtered = Get("?SISTEMAS=C&GRUPO=1&codigo=36");
    ASSERT_EQ(filtered.Status, 200) << filtered.Body.dump();
    ASSERT_EQ(filtered.Body["data"]["conRelatorios"].size(), 1u) << filtered.Body.dump();
    EXPECT_EQ(filtered.Body["data"]["conRelatorios"][0]["codigo"], 36);
    const TAnswer none = Get("?SISTEMAS=C&GRUPO=9");
    EXPECT_EQ(none.Status, 200);
    // A group without reports gives an empty object, not a conRelatorios key with an empty array,
    // so a reader has to allow for the missing key.
    EXPECT_EQ(none.Body["data"], TJson::object()) << none.Body.dump();
}

// None of these lines names a menu, so the three routes must return the same tree for each case.
TEST_F(ConRelatoriosTest, MenuTreeCases) {
    struct TCase {
        const char* Name;
        std::vector<TLine> Lines;
        TJson Groups;  // the root's children
    };
    const std::string quoted = "Anexo \"1\" \\ total";
    // The sequence of the lines shapes the tree, not the group code: in the second case group 2
    // comes before group 1. In the third, groups 3 and 4 merge into one "L.R.F" node with two
    // leaves, group 5 closes it, and the later line of group 3 opens a second "L.R.F" node.
    const std::vector<TCase> cases = {
        {"a line without submenu sits under its group, a submenu of tag-0 lines stays empty",
         {{1, nullptr, "Razão", 10, 1},
          {1, "Bancos", "Extrato Bancário", 4, 2},
          {1, "Vazio", "", 0, 3}},
         TJson::array({Node("Gerenciais", TJson::array({Leaf("Razão", 10, 1),
                                                        Node("Bancos", TJson::array({Leaf(
                                                                           "Extrato Bancário",
                                                                           4, 2, "S")})),
                                                        Node("Vazio")}))})},
        {"a tag-0 line only opens its group",
         {{2, nullptr, "", 0, 1}, {1, nullptr, "Razão", 10, 1}},
         TJson::array({Node("Tesouraria"), Node("Gerenciais", TJson::array({Leaf("Razão", 10, 1)}))})},
        {"adjacent groups with one caption share a node, apart they make two",
         {{3, nullptr, "RREO", 20, 1},
          {4, nullptr, "RGF", 21, 1},
          {5, nullptr, "Outro", 22, 1},
          {3, nullptr, "Anexo 1", 23, 2}},
         TJson::array({Node("L.R.F", TJson::array({Leaf("RREO", 20, 1), Leaf("RGF", 21, 1)})),
                       Node("Outros", TJson::array({Leaf("Outro", 22, 1)})),
                       Node("L.R.F", TJson::array({Leaf("Anexo 1", 23, 2)}))})},
        {"consecutive groups whose boundary lines share a submenu get one submenu each",
         {{1, "Anual", "Razão", 10, 1}, {2, "Anual", "Caixa", 36, 1}},
         TJson::array({Node("Gerenciais", TJson::array({Node("Anual", TJson::array({Leaf(
                                                                            "Razão", 10, 1)}))})),
                       Node("Tesouraria", TJson::array({Node("Anual", TJson::array({Leaf(
                                                                             "Caixa", 36, 1)}))}))})},
        {"a quote and a backslash stay valid JSON",
         {{1, "Sub \"a\"", quoted, 7, 1}},
         TJson::array({Node("Gerenciais",
                            TJson::array({Node("Sub \"a\"", TJson::array({Leaf(quoted, 7, 1)}))}))})},
    };
    for (const TCase& c : cases) {
        UseMenu(c.Lines);
        for (const char* path : {"menu", "menu/menu", "menu/orgaounidade"}) {
            const auto res = Session->Client().Get(kRoute + path);
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 200) << c.Name << " " << path;
            // With exceptions switched off, malformed JSON becomes a discarded value, so the next
            // check can fail with the case's name and the raw body instead of a parse error.
            const TJson body = TJson::parse(res->body, nullptr, false);
            ASSERT_FALSE(body.is_discarded()) << c.Name << " " << path << "\n" << res->body;
            EXPECT_EQ(body["data"]["name"], "relatorios") << c.Name;
            EXPECT_EQ(body["data"]["children"], c.Groups)
                << c.Name << " " << path << "\n" << body["data"]["children"].dump();
        }
    }
}

TEST_F(ConRelatoriosTest, MenuModesAndEmptyMenu) {
    // Mode X is the menu by organ and unit; the two other routes ask for mode T.
    UseMenu({{1, nullptr, "Para os dois", 10, 1},
             {1, nullptr, "Só o menu", 36, 2, "T"},
             {1, nullptr, "Só órgão e unidade", 283, 3, "X"}});
    // Reads the leaves of the first group only, so the lines of this test all stay in group 1
    // without a submenu. The names come back in answer order, which the comparisons check as well.
    const auto names = [](const std::string& APath) {
        const TAnswer answer = Get(APath);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        std::vector<std::string> out;
        for (const auto& leaf : answer.Body["data"]["children"][0]["children"])
            out.push_back(leaf["name"]);
        return out;
    };
    const std::vector<std::string> menu = {"Para os dois", "Só o menu"};
    EXPECT_EQ(names("menu"), menu);
    EXPECT_EQ(names("menu/menu"), menu);
    EXPECT_EQ(names("menu/orgaounidade"),
              (std::vector<std::string>{"Para os dois", "Só órgão e unidade"}));

    // No line: an empty answer.
    UseMenu({});
    const auto empty = Session->Client().Get(kRoute + "menu");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 200);
    // The body is compared as raw text because it has no JSON at all here: neither {} nor a root
    // node without children.
    EXPECT_EQ(empty->body, "");
}

}  // namespace con_relatorios_tests
