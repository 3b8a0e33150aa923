#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestRequests.hpp"
#include "framework/Paginate.hpp"
#include "server/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

// Named, not anonymous: the test sources are compiled together in unity builds.
namespace paginateTest {

using test_requests::LiveRequest;
using test_requests::THeaders;

void ExpectPaginate(const TKvpaginate& AActual, const TKvpaginate& AExpected) {
    EXPECT_EQ(AActual.Fpaginate, AExpected.Fpaginate);
    EXPECT_EQ(AActual.Ftotal, AExpected.Ftotal);
    EXPECT_EQ(AActual.Fpage, AExpected.Fpage);
    EXPECT_EQ(AActual.Foffset, AExpected.Foffset);
    EXPECT_EQ(AActual.FtotalReg, AExpected.FtotalReg);
}

struct TPaginateCase {
    std::string name;
    std::string path;
    THeaders headers;
    TKvpaginate live;  // Fpaginate, Ftotal, Fpage, Foffset, FtotalReg
    TKvpaginate snapshot;
};

TEST(PaginateTest, HeadersOfLiveRequestAndSnapshot) {
    const std::vector<TPaginateCase> cases = {
        {"sem cabeçalhos: ausentes valem 0, página 1",
         "/api/empenhos",
         {},
         {false, 0, 1, 0, 0},
         {false, 0, 1, 0, 0}},
        {"caminho / nunca pagina",
         "/",
         {{"KV-Paginate", "true"}, {"offset", "20"}, {"page", "3"}},
         TKvpaginate::New(),
         TKvpaginate::New()},
        {"TRUE pagina nos dois",
         "/api/empenhos",
         {{"KV-Paginate", "TRUE"}, {"offset", "20"}, {"page", "3"}, {"total", "7"}},
         {true, 7, 3, 20, 0},
         {true, 7, 3, 20, 0}},
        {"yes só pagina na cópia",
         "/api/empenhos",
         {{"kv-paginate", "yes"}},
         {false, 0, 1, 0, 0},
         {true, 0, 1, 0, 0}},
        {"até false pagina na cópia",
         "/api/empenhos",
         {{"KV-PAGINATE", "false"}},
         {false, 0, 1, 0, 0},
         {true, 0, 1, 0, 0}},
        {"vazio não pagina",
         "/api/empenhos",
         {{"KV-Paginate", ""}},
         {false, 0, 1, 0, 0},
         {false, 0, 1, 0, 0}},
        {"página 0 vira 1, offset inválido vale 0",
         "/api/empenhos",
         {{"page", "0"}, {"offset", "20x"}},
         {false, 0, 1, 0, 0},
         {false, 0, 1, 0, 0}},
        {"página não numérica vale 1",
         "/api/empenhos",
         {{"page", "três"}},
         {false, 0, 1, 0, 0},
         {false, 0, 1, 0, 0}},
        {"página negativa fica negativa",
         "/api/empenhos",
         {{"page", "-2"}},
         {false, 0, -2, 0, 0},
         {false, 0, -2, 0, 0}},
        {"totalReg do cliente não é visto na cópia",
         "/api/empenhos",
         {{"totalReg", "45"}},
         {false, 0, 1, 0, 45},
         {false, 0, 1, 0, 0}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        THorseRequest live = LiveRequest(testCase.headers, testCase.path);
        TRequestContent snapshot(&live);
        ExpectPaginate(GetPaginate(live), testCase.live);
        ExpectPaginate(GetPaginate(snapshot), testCase.snapshot);
    }
}

TEST(PaginateTest, NoRequestGivesNew) {
    ExpectPaginate(GetPaginate(nullptr), TKvpaginate::New());
}

TEST(PaginateTest, SetTotalPageOnLiveRequestReplacesClientValues) {
    THorseRequest live = LiveRequest({{"TOTAL", "9"}, {"totalreg", "90"}});
    TKvpaginate totals = TKvpaginate::New();
    totals.Ftotal = 3;
    totals.FtotalReg = 45;

    TmakePaginate::SetTotalPage(live, totals);

    EXPECT_EQ(live.Header("total"), "3");
    EXPECT_EQ(live.Header("totalReg"), "45");
    EXPECT_EQ(live.Headers.size(), 2u);
}

TEST(PaginateTest, SetTotalPageOnSnapshotReachesTheLiveRequestWhileReferenced) {
    struct TCase {
        std::string name;
        bool keepsReference;
    };
    for (const TCase& testCase :
         std::vector<TCase>{{"com referência", true}, {"sem referência", false}}) {
        SCOPED_TRACE(testCase.name);
        THorseRequest live = LiveRequest({{"KV-Paginate", "true"}});
        TRequestContent snapshot(&live);
        if (!testCase.keepsReference)
            snapshot.RequestReference = nullptr;
        TKvpaginate totals = TKvpaginate::New();
        totals.Ftotal = 2;
        totals.FtotalReg = 40;

        TmakePaginate::SetTotalPage(snapshot, totals);

        // Written under the camel-case name, which the snapshot reader looks up as such.
        TKvpaginate read = GetPaginate(snapshot);
        EXPECT_EQ(read.Ftotal, 2);
        EXPECT_EQ(read.FtotalReg, 40);
        EXPECT_EQ(live.Header("totalReg"), testCase.keepsReference ? "40" : "");
        EXPECT_EQ(live.Header("total"), testCase.keepsReference ? "2" : "");
    }
}

}  // namespace paginateTest
