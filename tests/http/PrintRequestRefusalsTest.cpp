// What the print route refuses before a job starts, and how a job's refusal names what the user
// sent: a print needs the exercise and the competência of its request (a header not sent, blank
// or 0 would print the year or the month 0); a filter text longer than the statement takes is
// named by its member in the protocol, not by the statement's parameter.
#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace print_request_refusals_tests {

using TJson = nlohmann::ordered_json;

const char* const kPrint = "/api/v1/torvane/contabil/print/";

class PrintRequestRefusalsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
            " MATCHING (ENT_CODIGO)");
    }

    // A print of ABody with the request context of entity 1, exercise 2024 and competência 1,
    // changed by AHeaders (a value nullptr leaves the header out).
    static TAnswer Print(const TJson& ABody, const std::map<std::string, const char*>& AHeaders) {
        std::map<std::string, const char*> headers = {
            {"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "1"}};
        for (const auto& [name, value] : AHeaders) headers[name] = value;
        httplib::Headers sent;
        for (const auto& [name, value] : headers)
            if (value != nullptr)
                sent.emplace(name, value);
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers(sent);
        return Answer(client.Post(kPrint, ABody.dump(), "application/json"));
    }

    static int64_t Protocols() {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) AS N FROM TBL_PROTOCOLO_REQUISICOES")
            .at("N")
            .AsInteger();
    }
};

TEST_F(PrintRequestRefusalsTest, APrintWithoutExerciseOrCompetenciaStartsNoJob) {
    const TJson body = {{"tagRelatorio", 181}, {"titleRelatorio", "Bloqueio de Dotações"}};
    const struct {
        std::map<std::string, const char*> Headers;
        const char* Refusal;
    } cases[] = {
        {{{"exercicio", nullptr}}, "exercicio não informado."},
        {{{"exercicio", ""}}, "exercicio não informado."},
        {{{"exercicio", "0"}}, "exercicio não informado."},
        {{{"exercicio", nullptr}, {"competencia", nullptr}}, "exercicio não informado."},
        {{{"competencia", nullptr}}, "competencia não informada."},
        {{{"competencia", " "}}, "competencia não informada."},
        {{{"competencia", "0"}}, "competencia não informada."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Refusal + TJson(c.Headers.begin()->first).dump());
        const int64_t before = Protocols();
        const TAnswer answer = Print(body, c.Headers);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("status", true), false);
        EXPECT_EQ(answer.Body.value("error", ""), c.Refusal) << answer.Body.dump();
        EXPECT_EQ(Protocols(), before);
    }
    // With both, the same print starts its job.
    const TAnswer started = Print(body, {});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
    EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump();
}

// The title is printed in the page header and reaches no statement: it is bounded as the
// registers' titles are, 250 characters (letters, not bytes), and a longer one starts no job.
TEST_F(PrintRequestRefusalsTest, ATitleLongerThanItsBoundStartsNoJob) {
    const std::string refusal =
        "O campo titleRelatorio excede o tamanho permitido: o limite é de 250 caracteres.";
    std::string accented;
    for (int i = 0; i < 250; ++i) accented += "ã";
    const struct {
        int Tag;
        std::string Title;
        bool Refused;
    } cases[] = {
        {2, std::string(16000, 'T'), true},
        {10, std::string(16000, 'T'), true},
        {181, std::string(251, 'T'), true},
        {181, accented + "o", true},
        {181, accented, false},
        {181, std::string(250, 'T') + "   ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tag) + " " + std::to_string(c.Title.size()));
        const int64_t before = Protocols();
        const TAnswer answer = Print({{"tagRelatorio", c.Tag}, {"titleRelatorio", c.Title}}, {});
        if (c.Refused) {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(answer.Body.value("error", ""), refusal) << answer.Body.dump();
            EXPECT_EQ(Protocols(), before);
            continue;
        }
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson protocol = WaitProtocol(answer.Body["data"].value("id", ""));
        EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    }
}

// The creditors of the commitments compare the Simples option as a text of 10 characters at
// most; a longer one fails the job naming its member, whatever else of the body is long (the
// title names the document and reaches no statement).
TEST_F(PrintRequestRefusalsTest, ATextTooLongForItsStatementIsNamedByItsFilterMember) {
    const TJson body = {{"tagRelatorio", 415},
                        {"titleRelatorio", "Credores Utilizados em Empenhos"},
                        {"dataInicial", "01/01/2024"},
                        {"dataFinal", "31/12/2024"},
                        {"strSimplesOptante", "Optante do Simples Nacional"}};
    const TAnswer started = Print(body, {});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
    EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(protocol.value("responseContent", ""),
              "O campo strSimplesOptante excede o tamanho permitido: o limite é de 10 "
              "caracteres.")
        << protocol.dump();

    // Within the limit the same print ends well.
    TJson fits = body;
    fits["strSimplesOptante"] = "S";
    const TAnswer again = Print(fits, {});
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(WaitProtocol(again.Body["data"].value("id", "")).value("status", -1), 2);
}

// A filter value no report can read is refused before a job starts, naming the member as the
// body sent it; one that stands for something (a final month of 0 or less: the competência; a
// period of the notes past the annexes': a monthly one) prints. No answer and no protocol text
// carries the database's own words or a member's name inside the server.
TEST_F(PrintRequestRefusalsTest, AFilterValueNoReportReadsIsRefusedInPortuguese) {
    const std::string month = "O campo mes1 deve ser um mês de 1 a 12.";
    const std::string finalMonth = "O campo mes2 deve ser um mês de 1 a 12.";
    const std::string anyMonth = "O campo mes2 deve ser um mês de 1 a 12 (ou 13, o encerramento).";
    const std::string book =
        "O campo idNlivropacasp deve ser o número de um livro (um número inteiro de 0 a "
        "2147483647).";
    const struct {
        int Tag;
        TJson Filter;
        std::string Refusal;  // empty: the print ends well
        bool ByTheJob = false;  // the report refuses it: the protocol ends at 4 with the text
    } cases[] = {
        {2, {{"mes1", 0}}, month},
        {2, {{"mes1", 13}}, month},
        {130, {{"mes1", -5}}, month},
        {130, {{"mes1", "2147483647"}}, month},
        {96, {{"mes1", 13}}, month},
        {96, {{"mes2", 0}}, finalMonth},
        {26, {{"mes2", 100}}, anyMonth},
        {363, {{"mes2", 2147483647}}, anyMonth},
        {256, {{"idNlivropacasp", "99999999999"}}, book},
        {256, {{"idNlivropacasp", "1x"}}, book},
        {26, {{"mes2", -5}}, ""},
        {59, {{"mes2", -2147483647}}, ""},
        {302, {{"mes2", 0}}, ""},
        {362, {{"mes2", -1}}, ""},
        {289, {{"periodoAnexo", 2147483647}}, ""},
        {363, {{"periodoAnexo", -2147483647}}, ""},
        {256, {{"idNlivropacasp", " 7 "}}, ""},
        {78, {{"anoExercicio", "20x4"}}, "Valor inválido para anoExercicio: '20x4'", true},
    };
    const auto clean = [](const std::string& AText) {
        for (const char* word : {"SQL error", "conversion error", "At procedure", "-303",
                                 "Dynamic SQL", "overflow", "ordena_relatorio", "tipo_pag"})
            if (AText.find(word) != std::string::npos)
                return false;
        return true;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tag) + " " + c.Filter.dump());
        TJson body = c.Filter;
        body["tagRelatorio"] = c.Tag;
        const int64_t before = Protocols();
        const TAnswer answer = Print(body, {});
        if (!c.Refusal.empty() && !c.ByTheJob) {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(answer.Body.value("error", ""), c.Refusal) << answer.Body.dump();
            EXPECT_EQ(Protocols(), before);
            continue;
        }
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson protocol = WaitProtocol(answer.Body["data"].value("id", ""));
        EXPECT_EQ(protocol.value("status", -1), c.ByTheJob ? 4 : 2) << protocol.dump();
        if (c.ByTheJob)
            EXPECT_EQ(protocol.value("responseContent", ""), c.Refusal) << protocol.dump();
        EXPECT_TRUE(clean(protocol.value("responseContent", ""))) << protocol.dump();
    }
}

}  // namespace print_request_refusals_tests
