#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

// Named, not anonymous: the test sources are compiled together in unity builds.
namespace requestContentTest {

TEST(RequestContentTest, WithoutRequestEverythingIsEmpty) {
    TRequestContent snapshot(nullptr, true);
    EXPECT_TRUE(snapshot.params.empty());
    EXPECT_TRUE(snapshot.header.empty());
    EXPECT_TRUE(snapshot.query.empty());
    EXPECT_EQ(snapshot.body, "");
    EXPECT_EQ(snapshot.PathInfo, "");
    EXPECT_EQ(snapshot.RequestReference, nullptr);
    EXPECT_TRUE(snapshot.FreeHashCode);
}

TEST(RequestContentTest, NamesAreLowerCasedAndValuesKept) {
    THorseRequest live;
    live.PathInfo = "/api/Relatorios/Emitir";
    live.Headers["Content-Type"] = "Application/JSON; Charset=UTF-8";
    live.Headers["KV-Paginate"] = "TRUE";
    // Query and route names are case-sensitive in the live request: "Entidade" enumerates
    // before "entidade", so the lower-case one is copied last and wins.
    live.Query["Entidade"] = "1";
    live.Query["entidade"] = "2";
    live.Query["Filtro"] = "Nome Com Espaço";
    live.Params["ID"] = "ABC";

    TRequestContent snapshot(&live);

    EXPECT_EQ(snapshot.RequestReference, &live);
    EXPECT_EQ(snapshot.PathInfo, "/api/Relatorios/Emitir");
    EXPECT_EQ(snapshot.header, (TRequestValue{{{"content-type", "Application/JSON; Charset=UTF-8"},
                                               {"kv-paginate", "TRUE"}}}));
    EXPECT_EQ(snapshot.query, (TRequestValue{{{"entidade", "2"}, {"filtro", "Nome Com Espaço"}}}));
    EXPECT_EQ(snapshot.params, (TRequestValue{{{"id", "ABC"}}}));
    EXPECT_EQ(snapshot.header.Value("kv-paginate"), "TRUE");
    EXPECT_EQ(snapshot.header.Value("KV-Paginate"), "");
}

TEST(RequestContentTest, BodyIsCompactedOnlyWhenJson) {
    struct TCase {
        std::string name;
        std::string raw;
        std::string stored;
    };
    const std::vector<TCase> cases = {
        {"vazio", "", ""},
        {"só brancos", " \r\n\t", " \r\n\t"},
        {"formulário", "a=1&b= 2\r\n", "a=1&b= 2\r\n"},
        {"JSON truncado", "{ \"a\": 1", "{ \"a\": 1"},
        {"bytes que não são UTF-8, zero incluído", std::string("\xff\xfe\x00x", 4),
         std::string("\xff\xfe\x00x", 4)},
        {"objeto com layout, ordem dos membros mantida", "{\n  \"b\" : 1,\n  \"a\" : [ 1, 2 ]\n}\n",
         "{\"b\":1,\"a\":[1,2]}"},
        {"acentos preservados", "{ \"nome\" : \"João\" }", "{\"nome\":\"João\"}"},
        {"valor JSON que não é objeto", "  12 ", "12"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        THorseRequest live;
        live.RawBody = testCase.raw;
        EXPECT_EQ(TRequestContent(&live).body, testCase.stored);
    }
}

TEST(RequestContentTest, ToJsonString) {
    struct TCase {
        std::string name;
        TRequestValue value;
        std::string json;
    };
    const std::vector<TCase> cases = {
        {"dicionário vazio", {}, ""},
        {"ordem de enumeração do dicionário", {{{"b", "2"}, {"a", "1"}}}, R"({"a":"1","b":"2"})"},
        {"valores como texto, escapados",
         {{{"x", "di\"z\\ 3"}, {"n", "10"}}},
         R"({"n":"10","x":"di\"z\\ 3"})"},
        {"byte inválido não derruba", {{{"h", "a\xff"}}}, "{\"h\":\"a\xef\xbf\xbd\"}"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(TRequestContent::ToJsonString(testCase.value), testCase.json);
    }
}

}  // namespace requestContentTest
