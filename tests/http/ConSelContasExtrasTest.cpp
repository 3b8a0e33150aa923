// The pick list of extra-budget accounts over HTTP: kind "E" keeps the accounts still active on
// the last day of the request's month and, from 2019 on, only the chart groups 2188 and 1138;
// only kind "E" has accounts in the chart; a missing or empty kind is refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Session.hpp"
#include "framework/ClientData.hpp"

namespace sel_contas_extras_http_tests {

const std::string kRoot = "/api/v1/torvane/contabil/conselcontasextras";

class ConSelContasExtrasTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // Account, chart account, inactivation date, duodécimo flag: each account of the
        // entity's extra-budget chart has a type of its own (9000 + account) that posts to the
        // chart account (a liability, 2..., is group "C"; an asset, 1..., group "R").
        const char* rows[][4] = {{"801", "218810101", "NULL", "0"},
                                 {"802", "113510000", "NULL", "0"},
                                 {"803", "113810102", "'2019-03-31'", "0"},
                                 {"804", "218810103", "'2019-03-30'", "0"},
                                 {"805", "218810104", "NULL", "1"}};
        for (const auto& r : rows) {
            const std::string type = std::to_string(9000 + std::stoi(r[0]));
            db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO,"
                           " PCASP_CODIGO, TCE_DUODECIMO, TCE_OBRIG_PATR) VALUES (" + type +
                           ", 'Consignações', '" + r[1] + "', " + r[3] + ", 0)");
            db->ExecuteSql("INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO,"
                           " PNL_CODIGO_FORMATADO, PNL_DESCRICAO, PNL_TIPO, DATA_INATIVACAO)"
                           " VALUES (" + std::string(r[0]) + ", 1, '" + r[1] + "', 'Conta " +
                           r[0] + "', " + type + ", " + r[2] + ")");
        }
        // The chart gives account 113810102 the current-account kind 2 in 2019.
        db->ExecuteSql("INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                       " TIPO_COD_CONTACORRENTE) VALUES (2019, '113810102', 'MS', 2)");
    }

    static TAnswer Get(const std::string& AQuery, int AYear) {
        return Answer(Session->Client().Get(
            kRoot + AQuery, {{"exercicio", std::to_string(AYear)}, {"competencia", "3"}}));
    }

    static std::set<int> Accounts(const TAnswer& AAnswer) {
        std::set<int> accounts;
        if (AAnswer.Body["data"].contains("conSelContasextrass"))
            for (const auto& row : AAnswer.Body["data"]["conSelContasextrass"])
                accounts.insert(row.value("pnlCodreduzido", 0));
        return accounts;
    }
};

TEST_F(ConSelContasExtrasTest, NarrowsTheAccountsByKindExerciseAndMonth) {
    // In "MT" the group rule also leaves out the "C" account with the duodécimo flag.
    const bool mt = TLibFunctions::getVersaoEstado() == "MT";
    struct TCase {
        std::string query;
        int year;
        std::set<int> accounts;
    } cases[] = {
        // 2018: the inactivation date only (804 is inactive from 30/03/2019, after 31/03/2018).
        {"?tipo=E", 2018, mt ? std::set<int>{801, 802, 803, 804}
                             : std::set<int>{801, 802, 803, 804, 805}},
        // 2019: active on 31/03 (803 inactive from that day is kept, 804 from the day before
        // is not) and only the chart groups 2188 and 1138.
        {"?tipo=E", 2019, mt ? std::set<int>{801, 803} : std::set<int>{801, 803, 805}},
        // Only kind "E" has accounts in the extra-budget chart.
        {"?tipo=T", 2019, {}},
        // Query keys filter the rows.
        {"?tipo=E&pnlCodreduzido=803", 2019, {803}},
    };
    for (const auto& c : cases) {
        const TAnswer answer = Get(c.query, c.year);
        EXPECT_EQ(answer.Status, 200) << c.query << " " << answer.Body.dump();
        EXPECT_EQ(Accounts(answer), c.accounts) << c.query << " " << c.year;
    }
    const TAnswer detail = Get("?tipo=E&pnlCodreduzido=803", 2019);
    const auto row = detail.Body["data"]["conSelContasextrass"][0];
    EXPECT_EQ(row.value("dataInativacao", ""), "31/03/2019");
    EXPECT_EQ(row.value("pnlCodigoFormatado", ""), "113810102");
    EXPECT_EQ(row.value("tipoContaCorrente", 0), 2);
    EXPECT_EQ(row.value("grupo", ""), "R");
}

TEST_F(ConSelContasExtrasTest, NoAccountAnswersEmptyData) {
    const TAnswer answer = Get("?tipo=Z", 2019);
    EXPECT_EQ(answer.Status, 200);
    EXPECT_TRUE(answer.Body["data"].empty()) << answer.Body.dump();
}

TEST_F(ConSelContasExtrasTest, RefusesAMissingOrEmptyKind) {
    struct TCase {
        std::string query, error;
    } cases[] = {{"", "O query params tipo é obrigatório"},
                 {"?tipo=", "O valor informado para o tipo é inválido."}};
    for (const auto& c : cases) {
        const TAnswer answer = Get(c.query, 2019);
        EXPECT_EQ(answer.Status, 400) << c.query;
        EXPECT_EQ(answer.Body["data"], "Falha ao requisitaras contas extra orçamentárias");
        EXPECT_EQ(answer.Body["error"], c.error) << answer.Body.dump();
    }
}

}  // namespace sel_contas_extras_http_tests
