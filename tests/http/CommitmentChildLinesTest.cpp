// A commitment saved again with its children: the source lines and payment forecasts of the body
// replace the stored ones, each forecast keeps its own value, and a payroll or termination
// document of another commitment is refused, not taken over.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace commitment_child_lines_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class CommitmentChildLinesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181', 1)",
              "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, 'Ordinário')"})
            db->ExecuteSql(sql);
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 201}, {"desOrgao", "02"},
            {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desCaracterizacao", "Material"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
            {"destrecCodigo", "0000"}, {"desValorFixa", 1000000.0},
            {"reoEstmesTotal", 1000000.0}, {"reoEstmes1", 1000000.0}, {"idOrgao", 10}};
        const TAnswer answer = Answer(Session->Client().Put(
            kRoot + "despesa/", appropriation.dump(), "application/json"));
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    }

    // A source line of AValue, without an id.
    static TJson Source(double AValue) {
        return {{"fonte", 500},         {"iduso", 1},      {"desdobramento", 0},
                {"destrecCodigo", "0000"}, {"drespCodigo", 500}, {"drgrpCodigo", 1},
                {"valor", AValue}};
    }
    static TJson Body(const TJson& AChanges = TJson::object()) {
        TJson body = {{"empData", "15/01/2024"}, {"desCodreduzido", 201},
                      {"desSubelemento", "01"},  {"creCodigo", 10},
                      {"tdespCodigo", 1},        {"empHistorico", "Material de expediente"},
                      {"empValor", 100.0},       {"empRef", 8},
                      {"empenhoFonte", TJson::array({Source(100.0)})}};
        for (const auto& [key, value] : AChanges.items()) body[key] = value;
        return body;
    }
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        return Answer(AMethod == "PUT"
                          ? client.Put(kRoot + "empenho/", ABody.dump(), "application/json")
                          : client.Post(kRoot + "empenho/", ABody.dump(), "application/json"));
    }
    static long long Count(const std::string& AFrom) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AFrom)["N"]
            .AsInteger();
    }
    // The values of AColumn of ATable's rows of the commitment AId, in ID order, as "40.00 60.00".
    static std::string Values(const std::string& ATable, const std::string& AColumn, int AId) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT CAST(" + AColumn + " AS VARCHAR(20)) V FROM " + ATable +
                " WHERE ID_EMPENHO = " + std::to_string(AId) + " ORDER BY ID",
            false);
        rows->open();
        std::string text;
        TClientDataSet& data = rows->DataSet();
        for (data.First(); !data.Eof(); data.Next())
            text += (text.empty() ? "" : " ") + data.ValueByName("V").AsString();
        return text;
    }
    static TJson Detail(int AId) {
        const TAnswer detail =
            Answer(Session->Client().Get(kRoot + "empenho/detalhe/?id=" + std::to_string(AId)));
        EXPECT_EQ(detail.Status, 200) << detail.Body.dump();
        return detail.Body["data"];
    }
};

// The body's source lines are the commitment's, whatever ids they carry; the sum and sign
// checks still hold, and a refused change leaves the stored lines.
TEST_F(CommitmentChildLinesTest, SourceLinesOfTheBodyReplaceTheStoredOnes) {
    const TAnswer saved = Send("POST", Body());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    const TJson number = saved.Body["data"]["empNEmpenho"];
    const std::string of = "CON_EMPENHO_FONTE WHERE ID_EMPENHO = " + std::to_string(id);

    struct TCase {
        const char* Name;
        TJson Lines;
        const char* Stored;
    } cases[] = {
        {"the same body again, its line at id 0", TJson::array({Source(100.0)}), "100.00"},
        {"two lines instead of one", TJson::array({Source(40.0), Source(60.0)}), "40.00 60.00"},
        {"one line again", TJson::array({Source(100.0)}), "100.00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send("PUT", Body({{"empNEmpenho", number}, {"empenhoFonte", c.Lines}}));
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(Values("CON_EMPENHO_FONTE", "VALOR", id), c.Stored);
        EXPECT_EQ(Detail(id)["empenhoFonte"].size(), c.Lines.size());
    }

    // A line sent with the id of the stored one, and one more: both are the commitment's now.
    TJson lines = Detail(id)["empenhoFonte"];
    ASSERT_EQ(lines.size(), 1u);
    lines[0]["valor"] = 70.0;
    lines.push_back(Source(30.0));
    ASSERT_EQ(Send("PUT", Body({{"empNEmpenho", number}, {"empenhoFonte", lines}})).Status, 200);
    EXPECT_EQ(Values("CON_EMPENHO_FONTE", "VALOR", id), "70.00 30.00");

    // Lines that do not add up to the value are refused and nothing changes.
    const TAnswer refused =
        Send("PUT", Body({{"empNEmpenho", number}, {"empenhoFonte", TJson::array({Source(50.0)})}}));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_NE(refused.Body.dump().find("A soma dos valores das Fontes do Empenho (50,00) deve ser "
                                       "igual ao valor do empenho (100,00)."),
              std::string::npos)
        << refused.Body.dump();
    EXPECT_EQ(Values("CON_EMPENHO_FONTE", "VALOR", id), "70.00 30.00");
    EXPECT_EQ(Count(of), 2);
}

// Each forecast keeps its own value; forecasts sent again replace the stored ones, keeping the
// numbers they carry, and a body without forecasts keeps them.
TEST_F(CommitmentChildLinesTest, ForecastsKeepTheirOwnValuesAndReplaceTheStoredOnes) {
    const TJson forecasts = TJson::array({{{"prevData", "20/01/2024"}, {"prevValor", 40.0}},
                                          {{"prevData", "25/01/2024"}, {"prevValor", 60.0}}});
    const TAnswer saved = Send("POST", Body({{"empenhoPrevPag", forecasts}}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    const TJson number = saved.Body["data"]["empNEmpenho"];
    EXPECT_EQ(Values("CON_PREVPAG", "PREV_VALOR", id), "40.00 60.00");
    EXPECT_EQ(Values("CON_PREVPAG", "PREV_CODIGO", id), "1 2");

    // The same forecasts again, without their numbers: still two, with their values.
    TAnswer again = Send("PUT", Body({{"empNEmpenho", number}, {"empenhoPrevPag", forecasts}}));
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(Values("CON_PREVPAG", "PREV_VALOR", id), "40.00 60.00");
    EXPECT_EQ(Values("CON_PREVPAG", "PREV_CODIGO", id), "1 2");

    // The detail's forecasts, the second changed and a new one first: the numbered ones keep
    // their numbers, the new one takes the next.
    TJson stored = Detail(id)["empenhoPrevPag"];
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].value("prevValor", 0.0), 40.0);
    EXPECT_EQ(stored[1].value("prevValor", 0.0), 60.0);
    stored[1]["prevValor"] = 50.0;
    TJson changed = TJson::array({{{"prevData", "30/01/2024"}, {"prevValor", 10.0}}});
    for (const TJson& line : stored) changed.push_back(line);
    again = Send("PUT", Body({{"empNEmpenho", number}, {"empenhoPrevPag", changed}}));
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(Count("CON_PREVPAG WHERE ID_EMPENHO = " + std::to_string(id)), 3);
    EXPECT_EQ(Count("CON_PREVPAG WHERE ID_EMPENHO = " + std::to_string(id) +
                    " AND (PREV_CODIGO = 1 AND PREV_VALOR = 40 OR PREV_CODIGO = 2 AND"
                    " PREV_VALOR = 50 OR PREV_CODIGO = 3 AND PREV_VALOR = 10)"),
              3);

    // A body without forecasts leaves them.
    again = Send("PUT", Body({{"empNEmpenho", number}}));
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(Count("CON_PREVPAG WHERE ID_EMPENHO = " + std::to_string(id)), 3);
}

// A commitment's save changes its own payroll and termination documents and draws new numbers,
// but never takes over a document another commitment holds under the same key.
TEST_F(CommitmentChildLinesTest, ADocumentOfAnotherCommitmentIsRefused) {
    const TAnswer first = Send(
        "POST", Body({{"empenhoFolha", TJson::array({{{"folMes", 2}, {"folValorBruto", 90.0}}})},
                      {"empenhoRescisao", TJson::array({{{"pessMatricula", 715},
                                                         {"resValorBruto", 10.0}}})}}));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const int owner = first.Body["data"].value("id", 0);
    const int payroll = first.Body["data"]["empenhoFolha"][0].value("folCodigo", 0);
    ASSERT_GT(payroll, 0);
    const std::string ofOwner = " WHERE ID_EMPENHO = " + std::to_string(owner);
    const std::string ownerNumber = first.Body["data"]["empNEmpenho"].dump();

    const long long commitments = Count("CON_EMPENHO");
    struct TCase {
        const char* Name;
        TJson Changes;
        std::string Error;
    } refused[] = {
        {"the payroll's number and month",
         {{"empenhoFolha",
           TJson::array({{{"folCodigo", payroll}, {"folMes", 2}, {"folValorBruto", 5.0}}})}},
         "A folha de pagamento " + std::to_string(payroll) + " do mês 2 já pertence ao empenho " +
             ownerNumber + "."},
        {"the same payroll sent with an id",
         {{"empenhoFolha", TJson::array({{{"id", 1}, {"folCodigo", payroll}, {"folMes", 2},
                                          {"folValorBruto", 5.0}}})}},
         "A folha de pagamento " + std::to_string(payroll) + " do mês 2 já pertence ao empenho " +
             ownerNumber + "."},
        {"the servant's termination",
         {{"empenhoRescisao", TJson::array({{{"pessMatricula", 715}, {"resValorBruto", 3.0}}})}},
         "A rescisão da matrícula 715 já pertence ao empenho " + ownerNumber + "."},
    };
    for (const TCase& c : refused) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send("POST", Body(c.Changes));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), c.Error) << answer.Body.dump();
        EXPECT_EQ(Count("CON_EMPENHO"), commitments);
        EXPECT_EQ(Count("CON_FOLHA" + ofOwner + " AND FOL_VALOR_BRUTO = 90"), 1);
        EXPECT_EQ(Count("CON_RESCISAO" + ofOwner + " AND RES_VALOR_BRUTO = 10"), 1);
        EXPECT_EQ(Count("CON_FOLHA"), 1);
        EXPECT_EQ(Count("CON_RESCISAO"), 1);
    }

    // A payroll of the same month without a number is a new document of the other commitment.
    const TAnswer other = Send(
        "POST", Body({{"empenhoFolha", TJson::array({{{"folMes", 2}, {"folValorBruto", 5.0}}})}}));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_EQ(other.Body["data"]["empenhoFolha"][0].value("folCodigo", 0), payroll + 1);
    EXPECT_EQ(Count("CON_FOLHA WHERE ID_EMPENHO = " + other.Body["data"]["id"].dump()), 1);

    // The owner still changes its own documents.
    TJson change = first.Body["data"];
    change["empenhoFolha"][0]["folValorBruto"] = 95.0;
    change["empenhoRescisao"][0]["resValorBruto"] = 12.0;
    const TAnswer own = Send("PUT", change);
    ASSERT_EQ(own.Status, 200) << own.Body.dump();
    EXPECT_EQ(Count("CON_FOLHA" + ofOwner + " AND FOL_VALOR_BRUTO = 95"), 1);
    EXPECT_EQ(Count("CON_RESCISAO" + ofOwner + " AND RES_VALOR_BRUTO = 12"), 1);
}

}  // namespace commitment_child_lines_tests
