#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The PCASP account a register names must take postings in the exercise it is named for: an
// analytic account of that exercise's chart. The extra-budget account types (retentions among
// them) name one of their own, for the request's exercise, and one per yearly adjustment. The
// session works in exercise 2024 on an installation of no particular state; 2024 and 2025 are
// opened, so both have the national chart under each state version.
namespace register_accounts_tests {

using TJson = nlohmann::ordered_json;

const std::string kTypes = "/api/v1/torvane/contabil/tipopatrimoniais/";
const std::string kRetention = "21881010100";  // analytic in both charts
const std::string kOnly2024 = "11111980000";
const std::string kOnly2025 = "11111990000";

class RegisterAccountsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO IN (2024, 2025);"
                       " INSERT INTO CON_EXERCICIO (EXE_ANO, CONVERGENCIA_PCASP) VALUES (2024, 0);"
                       " INSERT INTO CON_EXERCICIO (EXE_ANO, CONVERGENCIA_PCASP) VALUES (2025, 0); END");
        // An account one year's chart opened and the other's does not have.
        const char* chart =
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA, TIPO,"
            " ESPECIFICACAO) VALUES (?, ?, '', 'N', 'A', ?)";
        db->ExecuteSql(chart, {2024, kOnly2024, "Banco aberto em 2024"});
        db->ExecuteSql(chart, {2025, kOnly2025, "Banco aberto em 2025"});
    }

    static TAnswer Save(const TJson& ABody) {
        return Answer(Session->Client().Post(kTypes, ABody.dump(), "application/json"));
    }
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    // A retention (a withholding type) that passes every other rule.
    static TJson Retention(const std::string& APcasp) {
        return {{"tceDescricao", "INSS retido"}, {"pcaspCodigo", APcasp}, {"tceConta", 0},
                {"tceTipoconta", 1}, {"area", "Previdência"}};
    }
};

TEST_F(RegisterAccountsTest, OnlyAnAnalyticAccountOfTheExercisesChartIsTaken) {
    const auto synthetic = [](const std::string& ACode, int AYear) {
        return "A conta PCASP " + ACode +
               " é sintética: informe uma conta analítica do plano de contas do exercício " +
               std::to_string(AYear) + ".";
    };
    const auto absent = [](const std::string& ACode, int AYear) {
        return "A conta PCASP " + ACode + " não foi encontrada no plano de contas do exercício " +
               std::to_string(AYear) + ".";
    };
    struct TCase {
        const char* Name;
        TJson Body;
        std::string Path;     // empty: saved
        std::string Message;
    };
    const auto adjusted = [](int AYear, const std::string& ACode) {
        TJson body = Retention(kRetention);
        body["ajustes"] = {{{"exeAno", AYear}, {"pcaspCodigo", ACode}}};
        return body;
    };
    TJson realizable = Retention("11311010100");
    realizable["tceConta"] = 1;
    realizable["area"] = "";
    const std::vector<TCase> cases = {
        {"type on a synthetic account", Retention("11111000000"), "pcaspCodigo",
         synthetic("11111000000", 2024)},
        {"type on an account of no chart", Retention("99999999999"), "pcaspCodigo",
         absent("99999999999", 2024)},
        {"type on an account of next year's chart only", Retention(kOnly2025), "pcaspCodigo",
         absent(kOnly2025, 2024)},
        {"type on an analytic account", Retention(kRetention), "", ""},
        {"realizable type on an analytic account", realizable, "", ""},
        {"adjustment on a synthetic account", adjusted(2025, "11111000000"),
         "ajustes.pcaspCodigo", synthetic("11111000000", 2025)},
        {"adjustment on an account of no chart", adjusted(2024, "99999999999"),
         "ajustes.pcaspCodigo", absent("99999999999", 2024)},
        {"adjustment of 2025 on an account of 2024's chart only", adjusted(2025, kOnly2024),
         "ajustes.pcaspCodigo", absent(kOnly2024, 2025)},
        {"adjustment of 2024 on an account of 2024's chart only", adjusted(2024, kOnly2024), "",
         ""},
        {"adjustment of 2025 on an account of 2025's chart only", adjusted(2025, kOnly2025), "",
         ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int types = Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA");
        const int adjustments = Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA_AJUSTES");
        const TAnswer answer = Save(c.Body);
        if (c.Path.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA"), types + 1);
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"],
                  TJson::array({{{"path", c.Path}, {"message", c.Message}}}))
            << answer.Body.dump();
        EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA"), types);
        EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA_AJUSTES"), adjustments);
    }

    // A change of a stored type is judged the same way.
    const TAnswer stored = Save(Retention(kRetention));
    ASSERT_EQ(stored.Status, 200) << stored.Body.dump();
    TJson changed = Retention("11111000000");
    changed["tceCodigo"] = stored.Body["data"]["tceCodigo"];
    const TAnswer refused =
        Answer(Session->Client().Put(kTypes, changed.dump(), "application/json"));
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA WHERE TCE_CODIGO = " +
                    std::to_string(stored.Body["data"]["tceCodigo"].get<int>()) +
                    " AND PCASP_CODIGO = '" + kRetention + "'"),
              1);
}

// The chart holds each account once per state version: the detail and the adjustment list show
// each adjustment once, named from the installation's version.
TEST_F(RegisterAccountsTest, DetailAndAdjustmentListShowEachAdjustmentOnce) {
    TJson body = Retention(kRetention);
    body["ajustes"] = {{{"exeAno", 2024}, {"pcaspCodigo", kRetention}},
                       {{"exeAno", 2025}, {"pcaspCodigo", kRetention}}};
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string code = std::to_string(saved.Body["data"]["tceCodigo"].get<int>());
    ASSERT_EQ(Count("SELECT COUNT(*) AS N FROM PLANO_CONTASPCASP WHERE EXE_ANO = 2024"
                    " AND ETCE_CODIGO = '" + kRetention + "'"),
              3)
        << "the account under each state version";

    const TAnswer detail = Answer(Session->Client().Get(kTypes + "detalhe?tceCodigo=" + code));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TAnswer list = Answer(Session->Client().Get(kTypes + "ajustes?tceCodigo=" + code));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    for (const TJson& rows :
         {detail.Body["data"]["ajustes"], list.Body["data"]["conTipoContaExtraAjustess"]}) {
        ASSERT_EQ(rows.size(), 1u) << rows.dump();  // up to the request's exercise
        EXPECT_EQ(rows[0]["exeAno"], 2024);
        EXPECT_EQ(rows[0]["especificacao"], "RPPS - RETENÇÕES SOBRE VENCIMENTOS E VANTAGENS");
    }
    EXPECT_EQ(detail.Body["data"]["descricaoPcasp"],
              "RPPS - RETENÇÕES SOBRE VENCIMENTOS E VANTAGENS");
}

}  // namespace register_accounts_tests
