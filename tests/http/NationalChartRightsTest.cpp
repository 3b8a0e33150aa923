// Who may change the national PCASP chart ("planocontaspcasp/"), and which accounts may leave it.
//
// Every entity of the database posts on the one chart: an ordinary user (group 2, linked to
// entity 1) may read it but not add, retitle or delete an account (403, the chart as it was).
// The administrator adds, retitles and deletes an unused leaf; an account with sub-accounts,
// journal-note lines, book lines, a bank account or shipped accounting events on it stays, and
// the refusal names what holds it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace national_chart_rights_tests {

using TJson = nlohmann::ordered_json;
using testing_support::PasswordHash;

const std::string kV1 = "/api/v1/torvane/contabil/";
const std::string kOnlyAdministrator =
    "Acesso negado: somente o administrador pode alterar o plano de contas nacional (PCASP).";

class NationalChartRightsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        // 2025 open, with the national chart.
        ASSERT_EQ(Send("PUT", "exercicio/", {{"exeAno", 2025}, {"exeFechado", 0}}).Status, 200);
        Session->Database()->ExecuteSql("EXECUTE PROCEDURE TORVANE_PCASP_EXERCICIO(2025)");
        ASSERT_EQ(Send("PUT", "grupo/usuario/", {{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}}).Status,
                  200);
        const TAnswer saved = Send("POST", "user/",
                                   {{"userName", "CAROL"},
                                    {"userNome", "CAROL"},
                                    {"userPwshash", PasswordHash("senha da carol")},
                                    {"gruCodigo", 2},
                                    {"userGrupo", 2},
                                    {"userDesabilitado", 0},
                                    {"entidades", TJson::array({{{"entCodigo", 1}}})}});
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        httplib::Client client("127.0.0.1", Session->Server().Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization",
                                testing_support::BasicHeader("CAROL", "senha da carol")}});
        ASSERT_TRUE(res && res->status == 201) << Session->Server().Console();
        UserToken = TJson::parse(res->body)["data"]["token"].get<std::string>();
    }

    // A request of entity 1, March 2025, with AToken.
    static TAnswer SendAs(const std::string& AToken, const std::string& AMethod,
                          const std::string& APath, const TJson& ABody = nullptr) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(AToken);
        const httplib::Headers headers = {
            {"entidade", "1"}, {"exercicio", "2025"}, {"competencia", "3"}};
        const std::string path = kV1 + APath;
        const std::string body = ABody.is_null() ? std::string() : ABody.dump();
        return Answer(AMethod == "GET"      ? client.Get(path, headers)
                      : AMethod == "DELETE" ? client.Delete(path, headers)
                      : AMethod == "PUT"    ? client.Put(path, headers, body, "application/json")
                                            : client.Post(path, headers, body, "application/json"));
    }
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const TJson& ABody = nullptr) {
        return SendAs(Session->Token(), AMethod, APath, ABody);
    }

    // The 2025 account of ACode as the chart lists it; null when it is not there.
    static TJson Account(const std::string& ACode) {
        const TAnswer list = Send("GET", "planocontaspcasp/?etceCodigo=" + ACode);
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        const TJson& data = list.Body["data"];
        if (!data.is_object() || !data.contains("planoContaspcasps") ||
            data["planoContaspcasps"].empty())
            return nullptr;
        return data["planoContaspcasps"][0];
    }
    static std::string Id(const std::string& ACode) {
        const TJson row = Account(ACode);
        EXPECT_TRUE(row.is_object()) << ACode;
        return row.is_object() ? std::to_string(row.value("id", 0)) : std::string("0");
    }
    // A new analytic leaf of 2025 under 1.1.1.1.1.19 (id 0 inserts).
    static TJson Leaf(const std::string& ACode, const std::string& ATitle) {
        const TJson parent = Account("11111190000");
        return {{"exeAno", 2025},
                {"etceCodigo", ACode},
                {"versaoEstado", parent.is_object() ? parent.value("versaoEstado", "") : ""},
                {"equivalencia", "N"},
                {"especificacao", ATitle},
                {"ectcePai", "11111190000"},
                {"tipo", "A"},
                {"tipoSaldo", "D"},
                {"tipoConta", "P"},
                {"nivel", 8},
                {"id", 0}};
    }
    static std::string Messages(const TAnswer& AAnswer) {
        std::string text;
        const TJson data = AAnswer.Body["data"];
        if (data.is_array())
            for (const auto& item : data) text += item.value("message", "") + "|";
        return text;
    }

    inline static std::string UserToken;
};

TEST_F(NationalChartRightsTest, AnOrdinaryUserReadsTheChartButChangesNothing) {
    const TJson before = Account("11111190000");
    ASSERT_TRUE(before.is_object());
    TJson retitled = before;
    retitled["especificacao"] = "BANCOS DA CAROL";
    struct TCase {
        const char* Name;
        std::string Method;
        std::string Path;
        TJson Body;
    };
    const std::vector<TCase> cases = {
        {"add 1.1.1.1.1.98.00", "POST", "planocontaspcasp/", Leaf("11111980000", "NOVA CONTA")},
        {"retitle 1.1.1.1.1.19.00", "PUT", "planocontaspcasp/", retitled},
        {"delete 1.1.1.1.1.19.00", "DELETE", "planocontaspcasp/" + Id("11111190000"), nullptr}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = SendAs(UserToken, c.Method, c.Path, c.Body);
        EXPECT_EQ(answer.Status, 403) << answer.Body.dump();
        EXPECT_FALSE(answer.Body.value("status", true)) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), kOnlyAdministrator) << answer.Body.dump();
    }
    EXPECT_TRUE(Account("11111980000").is_null());
    EXPECT_EQ(Account("11111190000"), before);

    const TAnswer read = SendAs(UserToken, "GET", "planocontaspcasp/?etceCodigo=11111190000");
    EXPECT_EQ(read.Status, 200) << read.Body.dump();
    EXPECT_EQ(read.Body["data"]["planoContaspcasps"][0]["especificacao"],
              before["especificacao"]);
    const TAnswer detail =
        SendAs(UserToken, "GET", "planocontaspcasp/detalhe/?etceCodigo=11111190000");
    EXPECT_EQ(detail.Status, 200) << detail.Body.dump();
}

TEST_F(NationalChartRightsTest, AnAccountInUseStaysAndTheRefusalNamesWhatHoldsIt) {
    // A journal note of March 2025 on 3.6.1.1.1.01.01, and a bank account on 1.1.1.1.1.50 typed
    // as users type it.
    const auto line = [](const char* ASide) {
        return TJson{{"etceCodigo", "36111010100"}, {"tipoLancamento", ASide},
                     {"tipoSaldo", ASide}, {"valor", 100}};
    };
    const TAnswer note =
        Send("POST", "notalancamento/",
             {{"codigo", 0},         {"dataLancamento", "15/03/2025"},
              {"tipoPeriodo", 1},    {"tipoCaixa", 0},
              {"tmcCodigo", 2},      {"descricao", "Ajuste"},
              {"observacao", "Obs"}, {"conNotasDet", TJson::array({line("D"), line("C")})}});
    ASSERT_EQ(note.Status, 200) << note.Body.dump();
    const TAnswer bank = Send("POST", "contacorrente/",
                              {{"cocDescricao", "Aplicação"},  {"banCodigo", 1},
                               {"cocAgencia", "1234"},         {"contaUnidadegestora", "S"},
                               {"cocConta", "55002-0"},        {"pcaspCodigo", "1.1.1.1.1.50"},
                               {"cocDataAbertura", "02/01/2025"}, {"tipoAplicacao", "M"},
                               {"naturezaRecurso", "L"},       {"cocInicioControle", "02/01/2025"},
                               {"cocTipoconta", "1"},          {"entCodigo", 1},
                               {"pnlCodreduzido", 301}});
    ASSERT_EQ(bank.Status, 200) << bank.Body.dump();
    // March's books take the note's two lines.
    const TJson generation = {{"entidade", 1},       {"exercicio", 2025},
                              {"mesSelecionado", 3}, {"ultimoMes", 3},
                              {"Geracao", 0},        {"usuario", "ana"},
                              {"encerrarCompetencia", false},
                              {"meses", TJson::array({{{"mes", 3}}})}};
    const TAnswer started =
        Send("POST", "contabilizar/?entidade=1&exercicio=2025&idusuario=1&imprimerelatorio=n",
             generation);
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
    WaitJobsEnded();
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();

    struct TCase {
        const char* Code;
        const char* Dotted;
        const char* Holds;  // the end of the refusal's sentence
    };
    const std::vector<TCase> cases = {
        {"36111010100", "3.6.1.1.1.01.01", "2 linhas de notas de lançamento nela em 2025."},
        {"36111010100", "3.6.1.1.1.01.01", "2 lançamentos contábeis nela em 2025."},
        {"11111500000", "1.1.1.1.1.50.00", "1 conta bancária que a indica."},
        {"11111000000", "1.1.1.1.1.00.00", "subcontas sob ela em 2025."},
        {"62213010000", "6.2.2.1.3.01.00", "eventos contábeis que a movimentam."}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        const TJson before = Account(c.Code);
        ASSERT_TRUE(before.is_object());
        const TAnswer answer =
            Send("DELETE", "planocontaspcasp/" + std::to_string(before.value("id", 0)));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        const std::string messages = Messages(answer);
        const std::string start =
            "A conta " + std::string(c.Dotted) + " não pode ser excluída: há ";
        EXPECT_EQ(messages.rfind(start, 0), 0u) << answer.Body.dump();
        EXPECT_NE(messages.find(std::string(c.Holds) + "|"), std::string::npos)
            << answer.Body.dump();
        EXPECT_EQ(Account(c.Code), before);
    }
}

TEST_F(NationalChartRightsTest, TheAdministratorDeletesAnUnusedLeaf) {
    const TAnswer added = Send("POST", "planocontaspcasp/", Leaf("11111970000", "CONTA SEM USO"));
    ASSERT_EQ(added.Status, 200) << added.Body.dump();
    const int id = added.Body["data"].value("id", 0);
    ASSERT_GT(id, 0);
    TJson retitled = Account("11111970000");
    retitled["especificacao"] = "CONTA SEM USO ALGUM";
    ASSERT_EQ(Send("PUT", "planocontaspcasp/", retitled).Status, 200);
    EXPECT_EQ(Account("11111970000").value("especificacao", ""), "CONTA SEM USO ALGUM");

    const TAnswer deleted = Send("DELETE", "planocontaspcasp/" + std::to_string(id));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body.value("data", ""), "Plano de Contas PCASP excluído.");
    EXPECT_TRUE(Account("11111970000").is_null());
}

}  // namespace national_chart_rights_tests
