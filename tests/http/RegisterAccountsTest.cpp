#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The PCASP account a register names must take postings in the exercise it is named for: an
// analytic account of that exercise's chart. The extra-budget account types (retentions among
// them) name one of their own, for the request's exercise, and one per yearly adjustment;
// contracts and active-debt inscriptions one of their exercise; pension investments one of their
// exercise and one per year of movement of their adjustments. Codes are taken as users type
// them ("1.1.4.1.1.01" is 11411010000). The session works in exercise 2024 on an installation of no particular state; 2024 and 2025 are
// opened, so both have the national chart under each state version.
namespace register_accounts_tests {

using TJson = nlohmann::ordered_json;

const std::string kTypes = "/api/v1/torvane/contabil/tipopatrimoniais/";
const std::string kContracts = "/api/v1/torvane/contabil/contrato/";
const std::string kInvestments = "/api/v1/torvane/contabil/investimento/";
const std::string kInscriptions = "/api/v1/torvane/contabil/dativainscricao/";
const std::string kRetention = "21881010100";  // analytic in both charts
const std::string kOnly2024 = "11111980000";
const std::string kOnly2025 = "11111990000";

class RegisterAccountsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {"EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO IN"
                          " (2024, 2025);"
                          " INSERT INTO CON_EXERCICIO (EXE_ANO, CONVERGENCIA_PCASP) VALUES (2024, 0);"
                          " INSERT INTO CON_EXERCICIO (EXE_ANO, CONVERGENCIA_PCASP) VALUES (2025, 0);"
                          " END"});
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // An account one year's chart opened and the other's does not have.
        const char* chart =
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA, TIPO,"
            " ESPECIFICACAO) VALUES (?, ?, '', 'N', 'A', ?)";
        db->ExecuteSql(chart, {2024, kOnly2024, "Banco aberto em 2024"});
        db->ExecuteSql(chart, {2025, kOnly2025, "Banco aberto em 2025"});
    }

    static TAnswer Save(const TJson& ABody, const std::string& ARoute = kTypes) {
        return Answer(Session->Client().Post(ARoute, ABody.dump(), "application/json"));
    }
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    // A retention (a withholding type) that passes every other rule.
    static TJson Retention(const std::string& APcasp) {
        return {{"tceDescricao", "INSS retido"}, {"pcaspCodigo", APcasp}, {"tceConta", 0},
                {"tceTipoconta", 1}, {"area", "Previdência"}};
    }
    // A technical-cooperation contract of 2024 (no appropriation) that passes every other rule;
    // each has its own number.
    static TJson Contract(const std::string& APcasp) {
        static int number = 700;
        return {{"id", 0}, {"contNumero", std::to_string(++number)}, {"exeAno", 2024},
                {"contTipo", 1}, {"contTipoAplic", 3}, {"contDataHomologacao", "01/02/2024"},
                {"contData", "02/02/2024"}, {"contDataInscricao", "03/02/2024"},
                {"contDataVenc", "31/12/2030"}, {"contDoeDataPublicacao", "04/02/2024"},
                {"contObjContrato", "Cooperação técnica"}, {"credCodigo", 1},
                {"contValor", 1000.0}, {"saldoInicial", 0}, {"contCodMoeda", 1},
                {"contDivida", 0}, {"cdlicitacao", 1}, {"cdcontratoLicit", 1},
                {"contLicitNumero", 1}, {"contLicitAno", 2024}, {"contLicitModalidade", 1},
                {"pcaspCodigo", APcasp}};
    }
    // An investment of 2024 with its own account and, when AYear is given, one adjustment of
    // that year of movement; each has its own number.
    static TJson Investment(const std::string& APcasp, int AYear = 0,
                            const std::string& AAdjusted = "") {
        static int number = 700;
        TJson body = {{"id", 0}, {"invsNuminvestimento", ++number}, {"invsAno", 2024},
                      {"tinvCodigo", 3}, {"exeAno", 2024}, {"descricao", "Fundo IMA-B"},
                      {"codCredorfundo", 1}, {"codCredorinstituicao", 1},
                      {"invData", "10/04/2024"}, {"dataEncerramento", ""},
                      {"pcaspCodigo", APcasp}};
        if (AYear != 0)
            body["investimentoAjustes"] = {{{"anoMovimentacao", AYear}, {"pcaspCodigo", AAdjusted}}};
        return body;
    }
    static TJson Inscription(const std::string& APcasp) {
        return {{"id", 0}, {"reoCodreduzido", 81}, {"anoInscricao", 2024},
                {"anoReferencia", 2023}, {"datDescricao", "IPTU de 2023"}, {"datValor", 150.5},
                {"datTipoInscricao", "Tributária"}, {"pcaspCodigo", APcasp}};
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
        std::string Route = kTypes;
        // Rows of the first grow by one on a save; none of them changes on a refusal.
        std::vector<std::string> Tables = {"CON_TIPO_CONTA_EXTRA", "CON_TIPO_CONTA_EXTRA_AJUSTES"};
    };
    const auto adjusted = [](int AYear, const std::string& ACode) {
        TJson body = Retention(kRetention);
        body["ajustes"] = {{{"exeAno", AYear}, {"pcaspCodigo", ACode}}};
        return body;
    };
    TJson realizable = Retention("11311010100");
    realizable["tceConta"] = 1;
    realizable["area"] = "";
    std::vector<TCase> cases = {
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
    const std::vector<std::string> contracts = {"CON_CONTRATO", "CON_CONTRATO_AJUSTES"};
    const std::vector<std::string> investments = {"CON_RPPS_INVESTIMENTO",
                                                  "CON_RPPS_INVEST_AJUSTES"};
    const std::vector<std::string> inscriptions = {"CON_DATIVA_INSCRICAO"};
    const std::vector<TCase> others = {
        {"contract on a synthetic account", Contract("2.2.2.1.1.01"), "pcaspCodigo",
         synthetic("2.2.2.1.1.01", 2024), kContracts, contracts},
        {"contract on an account of no chart", Contract("99999999999"), "pcaspCodigo",
         absent("99999999999", 2024), kContracts, contracts},
        {"contract of 2024 on an account of 2025's chart only", Contract(kOnly2025),
         "pcaspCodigo", absent(kOnly2025, 2024), kContracts, contracts},
        {"contract on an analytic account", Contract("2.2.2.1.1.01.01"), "", "", kContracts,
         contracts},
        {"contract of 2024 on an account of 2024's chart only", Contract(kOnly2024), "", "",
         kContracts, contracts},
        {"investment on a synthetic account", Investment("1.1.4.1.1"), "pcaspCodigo",
         synthetic("1.1.4.1.1", 2024), kInvestments, investments},
        {"investment of 2024 on an account of 2025's chart only", Investment(kOnly2025),
         "pcaspCodigo", absent(kOnly2025, 2024), kInvestments, investments},
        {"investment adjustment on a synthetic account", Investment("", 2025, "11411000000"),
         "investimentoAjustes.pcaspCodigo", synthetic("11411000000", 2025), kInvestments,
         investments},
        {"investment adjustment on an account of no chart", Investment("", 2024, "99999999999"),
         "investimentoAjustes.pcaspCodigo", absent("99999999999", 2024), kInvestments,
         investments},
        {"investment adjustment of 2025 on an account of 2024's chart only",
         Investment("", 2025, kOnly2024), "investimentoAjustes.pcaspCodigo",
         absent(kOnly2024, 2025), kInvestments, investments},
        {"investment on an analytic account", Investment("1.1.4.1.1.01"), "", "", kInvestments,
         investments},
        {"investment adjustment of 2025 on an account of 2025's chart only",
         Investment("1.1.4.1.1.01", 2025, kOnly2025), "", "", kInvestments, investments},
        {"inscription on a synthetic account", Inscription("1.1.2.5.1"), "pcaspCodigo",
         synthetic("1.1.2.5.1", 2024), kInscriptions, inscriptions},
        {"inscription on an account of no chart", Inscription("99999999999"), "pcaspCodigo",
         absent("99999999999", 2024), kInscriptions, inscriptions},
        {"inscription of 2024 on an account of 2025's chart only", Inscription(kOnly2025),
         "pcaspCodigo", absent(kOnly2025, 2024), kInscriptions, inscriptions},
        {"inscription on an analytic account", Inscription("1.1.2.5.1.01.01"), "", "",
         kInscriptions, inscriptions},
        {"inscription without an account", Inscription(""), "", "", kInscriptions,
         inscriptions},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    const auto counts = [](const TCase& ACase) {
        std::vector<int> rows;
        for (const std::string& table : ACase.Tables)
            rows.push_back(Count("SELECT COUNT(*) AS N FROM " + table));
        return rows;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<int> before = counts(c);
        const TAnswer answer = Save(c.Body, c.Route);
        if (c.Path.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            EXPECT_EQ(counts(c).front(), before.front() + 1);
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"],
                  TJson::array({{{"path", c.Path}, {"message", c.Message}}}))
            << answer.Body.dump();
        EXPECT_EQ(counts(c), before);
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
