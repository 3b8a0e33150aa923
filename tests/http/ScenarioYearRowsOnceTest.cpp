// In an opened exercise the source registers (TBO_FONTERECURSOS, TBO_FONTERECURSOS_STN,
// TBO_FONTE_RECURSOS) hold each source once per state version, so a read that joined them on
// exercise and source alone answered each of its rows once per version. Every list and detail
// of a year full of documents names each of its rows once.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"
#include "server/Server.hpp"
#include "server/http/Horse.hpp"

namespace scenario_year {

namespace {

// The GET routes the server registers that take no path parameter.
std::vector<std::string> PlainGetRoutes() {
    Tserver::InstallPipeline();
    std::vector<std::string> routes;
    for (const std::string& line : THorse::Router().Routes()) {
        std::istringstream words(line);
        std::string method, path;
        words >> method >> path;
        if (method == "GET" && path.find(':') == std::string::npos)
            routes.push_back(path.rfind('/', 0) == 0 ? path : "/" + path);
    }
    THorse::Clear();
    return routes;
}

// The first array of objects in the answer's "data" (the list's member, or "data" itself).
const TJson* Rows(const TJson& AData) {
    if (AData.is_array())
        return &AData;
    if (AData.is_object())
        for (const auto& [key, value] : AData.items())
            if (value.is_array() && key != "paginacao")
                return &value;
    return nullptr;
}

// Each array of objects in AValue, at any depth, with the first element that repeats another
// one of its array whole, under the member's path.
void Repeated(const TJson& AValue, const std::string& APath,
              std::map<std::string, std::string>& AFound) {
    if (AValue.is_array()) {
        std::set<std::string> seen;
        for (const TJson& item : AValue) {
            if (!item.is_object())
                continue;
            const std::string text = item.dump();
            if (!seen.insert(text).second && !AFound.count(APath))
                AFound[APath] = text.substr(0, 300);
            Repeated(item, APath + "[]", AFound);
        }
    } else if (AValue.is_object()) {
        for (const auto& [key, value] : AValue.items()) Repeated(value, APath + "." + key, AFound);
    }
}

}  // namespace

class ScenarioYearRowsOnceTest : public TScenarioYearSuite {
protected:
    static TJson Data(const std::string& APath) {
        const TAnswer answer = Send("GET", APath);
        EXPECT_EQ(answer.Status, 200) << APath << ": " << answer.Body.dump();
        return answer.Body.is_object() ? answer.Body["data"] : TJson();
    }
    static size_t Count(const TJson& AData) {
        const TJson* rows = Rows(AData);
        return rows == nullptr ? 0 : rows->size();
    }
};

// What the test stands on: the exercise holds its sources for more than one state version.
TEST_F(ScenarioYearRowsOnceTest, TheSourceRegistersHoldTheSourcesOfEveryStateVersion) {
    for (const char* table : {"TBO_FONTERECURSOS", "TBO_FONTERECURSOS_STN", "TBO_FONTE_RECURSOS"})
        EXPECT_GE(Int(std::string("SELECT COUNT(DISTINCT COALESCE(VERSAO_ESTADO, '-')) FROM ") +
                      table + " WHERE EXE_ANO = 2024"),
                  2)
            << table;
    EXPECT_GE(Int("SELECT COUNT(*) FROM TBO_FONTERECURSOS WHERE EXE_ANO = 2024 AND IDUSO = 1"
                  " AND COD_FONTE = '500' AND COALESCE(COD_DESDOBRAMENTO, 0) = 0"),
              2);
}

// Each list of the year's documents and registers answers as many rows as are stored, and each
// detail as many source lines as its document has.
TEST_F(ScenarioYearRowsOnceTest, EachListAndDetailNamesEachRowOnce) {
    const int annulment =
        Int("SELECT MIN(ID) FROM CON_EMPENHO_ANULACAO WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1");
    ASSERT_GT(annulment, 0);
    const std::string ofYear = " WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1";
    const struct {
        std::string Route;
        std::string Stored;  // the count of the rows the route answers
    } cases[] = {
        {"despesa/?desCodreduzido=11", "SELECT 1 FROM RDB$DATABASE"},
        {"despesa/", "SELECT COUNT(*) FROM TBO_DESPESA" + ofYear},
        {"empenho/anulacao/fonte/", "SELECT COUNT(*) FROM CON_EMPENHO_ANULACAO_FONTE" + ofYear},
        {"empenho/anulacao/fonte/?idEmpenhoAnul=" + std::to_string(annulment),
         "SELECT COUNT(*) FROM CON_EMPENHO_ANULACAO_FONTE WHERE ID_EMPENHO_ANUL = " +
             std::to_string(annulment)},
        {"empenho/anulacao/", "SELECT COUNT(*) FROM CON_EMPENHO_ANULACAO" + ofYear},
        {"empenho/", "SELECT COUNT(*) FROM CON_EMPENHO" + ofYear},
        {"liquidacao/", "SELECT COUNT(*) FROM CON_LIQUIDACAO" + ofYear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Route);
        const int stored = Int(c.Stored);
        ASSERT_GT(stored, 0);
        const TJson data = Data(c.Route);
        EXPECT_EQ(Count(data), static_cast<size_t>(stored)) << data.dump();
    }
    // The annulment's detail carries its one source line once.
    const TJson detail = Data("empenho/anulacao/detalhe/?id=" + std::to_string(annulment));
    const TJson* rows = Rows(detail);
    const TJson& first = rows != nullptr && !rows->empty() ? rows->front() : detail;
    ASSERT_TRUE(first.contains("conEmpenhoAnulacaoFonteArray")) << first.dump();
    EXPECT_EQ(first["conEmpenhoAnulacaoFonteArray"].size(),
              static_cast<size_t>(Int("SELECT COUNT(*) FROM CON_EMPENHO_ANULACAO_FONTE WHERE"
                                      " ID_EMPENHO_ANUL = " +
                                      std::to_string(annulment))))
        << first.dump();
    EXPECT_FALSE(first["conEmpenhoAnulacaoFonteArray"][0].value("fonteDescricao", "").empty())
        << first.dump();
}

// Every list the server has, read in the year of the documents, repeats no row whole.
TEST_F(ScenarioYearRowsOnceTest, NoListRepeatsARow) {
    const std::set<std::string> kept = {"/stopGuardian", "/startGuardian", "/testProtocol",
                                        "/api/v1/torvane/logoff",
                                        "/api/v1/torvane/statusprotocol/start"};
    auto client = Session->Client();
    client.set_read_timeout(60, 0);
    size_t read = 0;
    for (const std::string& path : PlainGetRoutes()) {
        if (kept.count(path))
            continue;
        const auto res = client.Get(path);
        ASSERT_TRUE(res) << path << " não respondeu";
        if (res->status != 200)
            continue;
        const auto body = nlohmann::ordered_json::parse(res->body, nullptr, false);
        if (!body.is_object() || !body.contains("data"))
            continue;
        ++read;
        std::map<std::string, std::string> repeated;
        Repeated(body["data"], "data", repeated);
        for (const auto& [member, row] : repeated)
            ADD_FAILURE() << path << " " << member << " repete a linha " << row;
    }
    EXPECT_GT(read, 100u);
}

}  // namespace scenario_year
