#include <gtest/gtest.h>

#include <string>

#include "TestRequests.hpp"
#include "domain/creditors/ConBancoDAO.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace con_banco_dao_tests {

using test_database::TEngine;

class ConBancoDb : public test_database::TSchemaDatabaseTest {};

// Other subsystems read banks on their own detail requests: every match, whatever page the
// request asks for, and the request's totals left as they came. The bank's own list pages.
TEST_P(ConBancoDb, DetailPathsReadEveryBankUnpaged) {
    for (int code = 1; code <= 3; ++code)
        Db().ExecuteSql("INSERT INTO CON_BANCO (BAN_CODIGO, FEBRABAN, BAN_NOME) VALUES (?, ?, ?)",
                        {code, "00" + std::to_string(code), "Banco " + std::to_string(code)});
    struct TCase {
        const char* Path;
        size_t Rows;
        std::string TotalReg;
    };
    const TCase cases[] = {{"/api/v1/torvane/contabil/contrato/detalhe", 3, ""},
                           {"/api/v1/torvane/contabil/banco/", 1, "3"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        THorseRequest request = test_requests::LiveRequest(
            {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}}, c.Path);
        request.Query = {{"banCodigo", "1-3"}, {"orderBy", "banCodigo"}};
        const auto list = TConBancoDAO(Db()).getConBanco(request);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Items.size(), c.Rows);
        EXPECT_EQ(request.Header("totalReg"), c.TotalReg);
    }
}

INSTANTIATE_TEST_SUITE_P(Banks, ConBancoDb, ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace con_banco_dao_tests
