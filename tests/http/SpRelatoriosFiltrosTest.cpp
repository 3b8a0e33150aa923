// The filter widgets of a report's filter screen: "relatoriosfiltros/:tagrelatorio" over
// SP_RELATORIOS_FILTROS, with its group condition, the filter clauses and paging of the list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace sp_relatorios_filtros_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/relatoriosfiltros/";

class SpRelatoriosFiltrosTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto widget = [&](int AId, int ATag, int AFil, int AGrupo, const char* ADescricao,
                                int AOrdem) {
            db->ExecuteSql(
                "INSERT INTO CON_RELATORIOS_FILTROS (ID, TAG_RELATORIO, SISTEMA, VERSAO_ESTADO,"
                " FIL_CODIGO, GRUPO, REL_DESCRICAO, FIL_DESCRICAO, FILTRO, FILTRO_CHECK,"
                " FIL_ORDEM, DESCRICAO_GRUPO) VALUES (?, ?, 'C', '00', ?, ?, 'Extrato Bancário',"
                " ?, 'dataInicial', 'N', ?, 'Período')",
                {AId, ATag, AFil, AGrupo, std::string(ADescricao), AOrdem});
        };
        widget(1, 4, 10, 1, "Data final", 2);
        widget(2, 4, 11, 1, "Data inicial", 1);
        widget(3, 4, 12, 2, "Banco", 3);
        widget(4, 0, 13, 1, "Sem relatório", 1);
    }

    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kRoute + APath, AHeaders));
    }
    static std::vector<std::string> Captions(const TAnswer& AAnswer) {
        std::vector<std::string> out;
        for (const auto& row : AAnswer.Body["data"]["spRelatoriosFiltross"])
            out.push_back(row["filDescricao"]);
        return out;
    }
};

TEST_F(SpRelatoriosFiltrosTest, WidgetsOfAReport) {
    const TAnswer all = Get("4");
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    EXPECT_EQ(Captions(all), (std::vector<std::string>{"Data inicial", "Data final", "Banco"}));
    // Every member, in the model's order.
    EXPECT_EQ(all.Body["data"]["spRelatoriosFiltross"][0].dump(),
              TJson::parse(R"({"filtro":"dataInicial","filtroCheck":"N","filCodigo":11,
                               "filDescricao":"Data inicial","filOrdem":1,"grupo":1,"id":2,
                               "relDescricao":"Extrato Bancário","sistema":"C","tagRelatorio":4,
                               "versaoEstado":"00","descricaoGrupo":"Período"})")
                  .dump());

    // The group: above 0 narrows the widgets; 0, negative or no number do not.
    struct TCase {
        const char* Query;
        std::vector<std::string> Captions;
    };
    const std::vector<TCase> cases = {
        {"?grupo=2", {"Banco"}},
        {"?grupo=0", {"Data inicial", "Data final", "Banco"}},
        {"?grupo=-1", {"Data inicial", "Data final", "Banco"}},
        {"?filCodigo=10", {"Data final"}},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Get(std::string("4") + c.Query);
        EXPECT_EQ(answer.Status, 200) << c.Query << answer.Body.dump();
        EXPECT_EQ(Captions(answer), c.Captions) << c.Query;
    }

    // A tag that is no number is asked for as 0.
    EXPECT_EQ(Captions(Get("abc")), (std::vector<std::string>{"Sem relatório"}));
    // A report without widgets.
    const TAnswer none = Get("99");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object()) << none.Body.dump();

    // Paged: one widget a page.
    const TAnswer page = Get("4", {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    EXPECT_EQ(Captions(page), (std::vector<std::string>{"Data final"}));
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3") << page.Body.dump();
}

}  // namespace sp_relatorios_filtros_tests
