// The signatory register ("api/v1/torvane/contabil/assinaturas"): the list and its
// responsible-person view, the checks of a save (Mato Grosso's too, and the HR server's answer
// on the contract), the children replaced array by array, the detail, the deletes, the scanned
// signature's upload and preview, and the report assignments at entity and organ level.
#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "TynStandIn.hpp"

namespace con_assinaturas_tests {

using TJson = nlohmann::ordered_json;

// The trailing slash matters: Get and Post append their path directly, so callers pass
// "responsavel?view=E" or "?ativas=T" without a leading slash, and an empty path addresses the
// register itself.
const std::string kRoot = "/api/v1/torvane/contabil/assinaturas/";
// Valid CPFs.
const char* const kCpf1 = "52998224725";
// The second and third number let a test save another person in the same position and period,
// which the overlap check would refuse under kCpf1.
const char* const kCpf2 = "11144477735";
const char* const kCpf3 = "12345678909";

// Fixture over one shared Session: the reference rows are written once per suite and stay, while
// SetUp empties the signatory tables before each test. The static helpers seed rows by SQL, past
// the service's checks, or call the service over HTTP and hand back a TAnswer.
class ConAssinaturasTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion in the base function returns only from that function, so without this
        // test the code would go on to use a session that may not have started.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Entities 2 and 3 join entity 1, which the tests use without creating it here.
        // DetailListsAndDeletes counts on exactly these three. MATCHING on the code leaves one row
        // whether or not the entity exists already.
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2,"
                       " 'Câmara') MATCHING (ENT_CODIGO)");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (3,"
                       " 'Fundo') MATCHING (ENT_CODIGO)");
        // Body sends schooling 5, and the detail test expects its description "Superior".
        db->ExecuteSql("INSERT INTO TI_TIPO_ESCOLARIDADE (ID, DESCRICAO) VALUES (5, 'Superior')");
        db->ExecuteSql("INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                       " ORG_UNIDADE, ORG_DESCRICAO) VALUES (9101, 2024, 1, '02', '001',"
                       " 'Secretaria de Obras')");
        // Organ 03/001 exists under 2023 only, which makes the detail of exercise 2024 look for
        // its description in another year.
        db->ExecuteSql("INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                       " ORG_UNIDADE, ORG_DESCRICAO) VALUES (9102, 2023, 1, '03', '001',"
                       " 'Secretaria de Saúde')");
        // One report marked 'S' and one marked 'N' in ORGUNIDADE: ReportAssignments saves
        // organ-level rows for both.
        db->ExecuteSql("INSERT INTO CON_RELATORIOS (CODIGO, SISTEMA, DESCRICAO, ORGUNIDADE)"
                       " VALUES (50, 'C', 'Extrato da dotação', 'S')");
        db->ExecuteSql("INSERT INTO CON_RELATORIOS (CODIGO, SISTEMA, DESCRICAO, ORGUNIDADE)"
                       " VALUES (127, 'C', 'Extrato por projeto', 'N')");
    }
    // The child tables come before CON_ASSINATURAS, an order that also holds under foreign keys.
    // The reference rows of SetUpTestSuite are left alone.
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table : {"CON_ASSINATURAS_ENTIDADE", "CON_ASSINATURAS_ORGAO",
                                  "CON_ASSINATURAS_PERIODO", "CON_RELAT_ASSIN", "CON_UNI_ASSIN",
                                  "CON_ASSINATURAS", "CON_CONFIGURACOES"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // A signatory stored directly: code, name, position, CPF, validity and more columns.
    static void Signatory(int ACodigo, const std::string& ANome, const std::string& ACargo,
                          const std::string& ACpf, const std::string& AInicio,
                          const std::string& AFim, const std::string& AColumns = "",
                          const std::string& AValues = "") {
        // AColumns and AValues are spliced into the statement as they are, so both must start with
        // a comma and match in number and order, as ", ASS_ESCOLARIDADE" does with ", 5". The
        // first six values are bound as parameters.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO, ASS_CPF, DT_INICIAL, DT_FINAL" +
                AColumns + ") VALUES (?, ?, ?, ?, ?, ?" + AValues + ")",
            {ACodigo, ANome, ACargo, ACpf, AInicio, AFim});
    }
    static void Link(int ACodigo, int AEntidade) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_ASSINATURAS_ENTIDADE (CODIGO_ASSINATURA, ENT_CODIGO) VALUES (?, ?)",
            {ACodigo, AEntidade});
    }
    // A term of entity 1 over the whole of 2024. The default organ "00" and unit "000" mark an
    // entity-level term, the same values a save stores when the term names no organ.
    static void Term(int ACodigo, const std::string& AOrgao = "00",
                     const std::string& AUnidade = "000") {
        // The counter lives as long as the process, so ids run on from 901 across the tests and do
        // not repeat within a run.
        static int id = 900;
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_ASSINATURAS_PERIODO (ID, CODIGO_ASSINATURA, ENT_CODIGO, ORG_ORGAO,"
            " ORG_UNIDADE, DATA_INICIAL, DATA_FINAL) VALUES (?, ?, 1, ?, ?, '2024-01-01',"
            " '2024-12-31')",
            {++id, ACodigo, AOrgao, AUnidade});
    }
    // Meant for queries of one column and one row. An empty result and a NULL both come back as
    // "null", so a test that expects "null" needs another check that the row exists.
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath));
    }
    static TAnswer Post(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot + APath, ABody.dump(), "application/json"));
    }
    // The codes of a signatory list answer, in order.
    static std::vector<int> Codes(const TAnswer& AAnswer, const char* AMember = "assinaturas",
                                  const char* AKey = "codigo") {
        // An answer whose data is no object, or lacks the member, gives an empty vector. A refusal
        // therefore looks like an empty list, and a case that expects no codes has to check the
        // status as well.
        std::vector<int> codes;
        // AAnswer is const, and operator[] on a const JSON object requires the key to exist: the
        // answer must carry "data". The contains test below guards AMember for the same reason.
        const auto& data = AAnswer.Body["data"];
        if (data.is_object() && data.contains(AMember))
            for (const auto& item : data[AMember]) codes.push_back(item[AKey].get<int>());
        return codes;
    }
    // A complete signatory body, changed by AChanges.
    static TJson Body(const TJson& AChanges = TJson::object()) {
        // Unchanged, this body passes the checks of an installation outside Mato Grosso. It has no
        // "codigo", so it stands for a new signatory, and it carries no child arrays.
        TJson body = {{"nome", "Maria Souza"},     {"cargo", "Prefeita"},
                      {"dtInicial", "01/01/2024"}, {"dtFinal", "31/12/2024"},
                      {"assCpf", kCpf1},           {"assEndereco", "Rua A"},
                      {"assBairro", "Centro"},     {"assCep", "79000-000"},
                      {"assEscolaridade", 5}};
        // update replaces whole members and appends unknown ones; it does not merge nested values.
        // An "entidades" array in AChanges is therefore sent exactly as given.
        body.update(AChanges);
        return body;
    }
    // The order of the two members counts: ordered_json keeps insertion order and compares objects
    // in that order, so "path" has to come first as in the service's answer.
    static TJson Entry(const char* APath, const std::string& AMessage) {
        return TJson{{"path", APath}, {"message", AMessage}};
    }
};

// Four signatories, each placed at an edge of the year, month or date rules, are read through the
// same list of cases.
TEST_F(ConAssinaturasTest, ListCases) {
    // Ended in 2022 and gets no entity link, so it shows only when ativas=T lifts the year filter.
    Signatory(1, "Ana", "Prefeita", kCpf1, "2020-01-01", "2022-12-31");
    // Valid for exactly January 2024 and flagged for commitment and settlement, which makes it the
    // one expected in views E and L.
    Signatory(2, "Bruno", "Contador", kCpf2, "2024-01-01", "2024-01-31",
              ", ASS_CONTRATO_TYN, ASS_RESP_EMPENHO, ASS_RESP_LIQUIDACAO", ", 15, 'S', 'S'");
    // The only one with the payment flag. Because it starts on 2 January it is missing from view
    // P, and even data=15/01/2024 does not bring it into view E: the validity has to cover the
    // month from its first day.
    Signatory(3, "Carla", "Tesoureira", kCpf3, "2024-01-02", "2024-12-31",
              ", ASS_CONTRATO_TYN, ASS_RESP_EMPENHO, ASS_RESP_OP", ", 16, 'S', 'S'");
    // Its dates sit on both sides of the "no date" limit: 31/12/1899 is one day before it and
    // 01/01/1900 is the limit itself.
    Signatory(4, "Davi", "Secretário", kCpf1, "1899-12-31", "2024-12-31",
              ", ASS_CONTRATO_TYN, ASS_RESP_EMPENHO, ASS_DTINICIOEXERCICIO",
              ", 0, 'S', '1900-01-01'");
    // All three get organ 02, unit 001, so the query for organ 03 must come back empty whatever
    // their flags and dates say.
    for (int code : {2, 3, 4}) {
        Link(code, 1);
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_ASSINATURAS_ORGAO (CODIGO_ASSINATURA, ORG_ORGAO, ORG_UNIDADE)"
            " VALUES (?, '02', '001')",
            {code});
    }
    // Each case is a path and the exact codes in their order; a right set in the wrong order fails
    // too.
    const struct {
        const char* Name;
        std::string Path;
        std::vector<int> Codes;
    } cases[] = {
        // The years are those of the stored dates: 4 starts on 31/12/1899 and ends in 2024.
        {"active in 2024 (the default)", "", {2, 3, 4}},
        {"every year", "?ativas=T", {1, 2, 3, 4}},
        {"a filter on a JSON name", "?ativas=T&nome=Ana", {1}},
        // Commitments: 2 is valid to the month's last day; 3 starts on its second day; 4 has
        // the contract 0, stored as nothing.
        {"view E", "responsavel?view=E&orgao=02&unidade=001&ativas=T", {2}},
        {"view L", "responsavel?view=L&orgao=02&unidade=001&ativas=T", {2}},
        {"view P", "responsavel?view=P&orgao=02&unidade=001&ativas=T", {}},
        {"view E on the 15th: 3 still starts later", "responsavel?view=e&orgao=02&unidade=001&data=15/01/2024", {2}},
        {"another organ", "responsavel?view=E&orgao=03&unidade=001", {}},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the trace names
    // the case that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Get(c.Path);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(Codes(answer), c.Codes) << answer.Body.dump();
    }
    const TAnswer all = Get("?ativas=T");
    // Index 3 is signatory 4, as the "every year" case has just shown the order 1, 2, 3, 4. The
    // reference points into all, which must outlive it.
    const TJson& davi = all.Body["data"]["assinaturas"][3];
    // A date on or before 01/01/1900 is read as no date, answered as an empty text.
    EXPECT_EQ(davi["dtInicial"], "") << davi.dump();
    EXPECT_EQ(davi["assDtinicioexercicio"], "") << davi.dump();
    // A stored 2024-12-31 is answered as day/month/year, the form in which the save takes its
    // dates.
    EXPECT_EQ(davi["dtFinal"], "31/12/2024");

    // A missing view and an empty one are told apart: the first is reported as required, the
    // second as an invalid value, with the same message as "X".
    const struct {
        const char* Path;
        const char* Error;
    } refused[] = {{"responsavel", "O query params view é obrigatório."},
                   {"responsavel?view=", "Valores válidos para o query params view: E, L, ou P."},
                   {"responsavel?view=X", "Valores válidos para o query params view: E, L, ou P."}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Path);
        const TAnswer answer = Get(c.Path);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["data"], "Falha ao requisitar a Assinatura");
        EXPECT_EQ(answer.Body["error"], c.Error);
    }
}

// Refused checks answer "data" as an array of path and message entries; a failure while writing
// answers it as a plain text with the reason in "error". The test covers both forms.
TEST_F(ConAssinaturasTest, SaveChecksInTheirOrder) {
    const TAnswer blank = Post("", TJson::object());
    EXPECT_EQ(blank.Status, 400);
    // An empty object brings all nine entries in one answer, so the checks do not stop at the
    // first blank field. The comparison also fixes their order.
    EXPECT_EQ(blank.Body["data"],
              TJson::array({Entry("nome", "O campo Nome está em branco."),
                            Entry("cargo", "O campo Cargo está em branco."),
                            Entry("dtInicial", "O campo Data de Início está em branco."),
                            Entry("dtFinal", "O campo Data de Término está em branco."),
                            Entry("assCpf", "O campo CPF está em branco."),
                            Entry("assEndereco", "O campo Endereço está em branco."),
                            Entry("assBairro", "O campo Bairro está em branco."),
                            Entry("assCep", "O campo CEP está em branco."),
                            Entry("assEscolaridade", "O campo Escolaridade está em branco.")}))
        << blank.Body.dump();

    // Each case spoils one thing in a complete body, so no other entries may appear. 31/12/2023
    // lies before Body's start of 01/01/2024 and is reported under dtInicial. 12345678900 is kCpf3
    // with its last check digit changed from 9 to 0. 11111111111 satisfies the check-digit
    // arithmetic (54 * 10 % 11 = 1, then 65 * 10 % 11 = 1) and must still be refused as a repeated
    // digit.
    const struct {
        const char* Name;
        TJson Changes;
        TJson Entries;
    } cases[] = {
        {"ends before it starts",
         {{"dtFinal", "31/12/2023"}},
         TJson::array({Entry("dtInicial",
                             "A Data Final da Validade não pode ser menor que a Data Inicial.")})},
        {"CPFs that do not check",
         {{"assCpf", "12345678900"}, {"assCpfconjugue", "11111111111"}},
         TJson::array({Entry("assCpf", "O CPF está Inválido."),
                       Entry("assCpfconjugue", "O CPF do Conjugue está Inválido.")})},
        {"a responsibility flag without its type",
         {{"assRespSicomBg", "S"}},
         TJson::array({Entry("assRespSicomBg", "O campo Tipo Responsabilidade está em branco.")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Post("", Body(c.Changes));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], c.Entries) << answer.Body.dump();
    }
    // The table was empty at the start, so zero shows that none of the refused saves wrote a row.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSINATURAS"), "0");

    // A date that does not read passes the checks and fails the write.
    const TAnswer date = Post("", Body({{"dtFinal", "31/13/2024"}}));
    EXPECT_EQ(date.Status, 400) << date.Body.dump();
    // A text instead of an entry array: month 13 got past the field checks and was stopped on the
    // way to the database.
    EXPECT_EQ(date.Body["data"], "Não foi possível salvar a Assinatura");
    EXPECT_EQ(date.Body["error"], "Data inválida '31/13/2024'");
    // Valid JSON that is not an object ends in the same general failure as a write error, not in a
    // list of blank fields.
    const TAnswer noObject = Answer(Session->Client().Post(kRoot, "[1]", "application/json"));
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], "Não foi possível salvar a Assinatura");
}

TEST_F(ConAssinaturasTest, SameCpfAndPositionMayNotOverlap) {
    // The stored signatory shares CPF and position with Body and is valid from 01/03 to
    // 30/06/2024; the cases below move the new period around it.
    Signatory(5, "Ana", "Prefeita", kCpf1, "2024-03-01", "2024-06-30");
    const std::string refused =
        "Já existe uma outra assinatura com o mesmo CPF cadastrada no período selecionado. "
        "Código: 5.";
    // The enclosing case needs its own row because neither of its ends falls inside the stored
    // period. "after it" starts on 01/07, the day after the stored end, and that is no overlap.
    // The case with codigo 5 must stay last: it saves signatory 5 itself with Body's full year,
    // and a later "after it" would then be refused.
    const struct {
        const char* Name;
        TJson Changes;
        bool Refused;
    } cases[] = {
        {"starts inside", {{"dtInicial", "01/05/2024"}, {"dtFinal", "31/12/2024"}}, true},
        {"ends inside", {{"dtInicial", "01/01/2024"}, {"dtFinal", "31/03/2024"}}, true},
        {"inside the stored one", {{"dtInicial", "01/04/2024"}, {"dtFinal", "30/04/2024"}}, true},
        {"encloses the stored one", {{"dtInicial", "01/01/2024"}, {"dtFinal", "31/12/2024"}}, true},
        {"after it", {{"dtInicial", "01/07/2024"}, {"dtFinal", "31/12/2024"}}, false},
        {"another position", {{"cargo", "Vice-prefeita"}}, false},
        {"the same signatory", {{"codigo", 5}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Post("", Body(c.Changes));
        if (c.Refused) {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(answer.Body["data"], TJson::array({Entry("assCpf", refused)}));
        } else {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            // Only signatory 5 may remain for the next case. If the row from "after it" (01/07 to
            // 31/12) stayed, it would share days with the full year of "the same signatory" and
            // turn that save into a refusal.
            Session->Database()->ExecuteSql("DELETE FROM CON_ASSINATURAS WHERE CODIGO <> 5");
        }
    }
}

TEST_F(ConAssinaturasTest, TheHrServerTellsWhetherTheContractMayBeUsed) {
    auto db = Session->Database();
    // Answers in place of the HR server and records the calls it gets, so the test can check both
    // the verdict and the request.
    testing_support::TTynStandIn tyn(db);
    // The blanks around the 1 are deliberate input: the server must still be asked with the
    // setting stored like this.
    db->ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, TYN_SERVIDOR,"
                   " USAR_RESP_LIQUID_ASSINAT) VALUES (1, 1, ' 1 ', 'S')");
    const std::string route = "/api/v1/torvane/tyn/share/contrato/liquidar/";
    const std::string invalid =
        "O campo Código do Funcionário não é Um Contrato Válido do TYN. Favor preenchê-lo "
        "corretamente.";
    // Only an explicit podeLiquidar false makes the contract invalid; an empty data array lets the
    // save through. A server failure refuses the save, but under the path "undefined" and with the
    // server's JSON as an object, not as quoted text.
    const struct {
        const char* Name;
        int Status;
        std::string Answer;
        TJson Entries;  // null: saved
    } cases[] = {
        {"may not", 200, R"({"data":[{"podeLiquidar":false}]})",
         TJson::array({Entry("assContratoTyn", invalid)})},
        {"may", 200, R"({"data":[{"podeLiquidar":true}]})", nullptr},
        {"no row", 200, R"({"data":[]})", nullptr},
        {"the server fails", 500, R"({"error":"indisponível"})",
         // The server's answer is the failure's message, a JSON text kept as JSON.
         TJson::array({TJson{{"path", "undefined"}, {"message", {{"error", "indisponível"}}}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clears the earlier replies and calls, so that the count of one below belongs to this
        // case alone.
        tyn.Reset();
        tyn.Reply(route, c.Status, c.Answer);
        const TAnswer answer = Post("", Body({{"assContratoTyn", 77}}));
        if (c.Entries.is_null()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            // A saved signatory left here would share CPF, position and dates with the next case's
            // body, and the overlap check would refuse it.
            db->ExecuteSql("DELETE FROM CON_ASSINATURAS");
        } else {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(answer.Body["data"], c.Entries) << answer.Body.dump();
        }
        const auto calls = tyn.Calls();
        // ASSERT, because calls[0] is read right after. It also holds that one save asks the
        // server once, whether the save is accepted or refused.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Method, "GET");
        EXPECT_EQ(calls[0].Path, route + "?contCodigo=77&respLiqui=S");
        // The exercise, entity and month of the request travel as headers, while the contract 77
        // goes into the query.
        EXPECT_EQ(calls[0].Headers.find("exercicio")->second, "2024");
        EXPECT_EQ(calls[0].Headers.find("entidade")->second, "1");
        EXPECT_EQ(calls[0].Headers.find("competencia")->second, "1");
    }
    // Without a contract the server is not asked.
    tyn.Reset();
    // The setting is still on, so it is the missing contract alone that keeps the save from
    // asking.
    EXPECT_EQ(Post("", Body()).Status, 200);
    EXPECT_TRUE(tyn.Calls().empty());
}

// One signatory is saved, saved again with fewer children, followed by a second one and then by a
// save that fails; the counts at each step build on the step before.
TEST_F(ConAssinaturasTest, SaveWritesTheSignatoryAndReplacesTheChildrenItSends) {
    // On the braces: the innermost pair is a member, the next level makes an object of it and the
    // outer one an array. Dropping a level around a single child would send an object where the
    // service expects a list.
    const TAnswer first = Post("", Body({{"entidades", {{{"entCodigo", 1}}, {{"entCodigo", 2}}}},
                                         {"orgaosicom", {{{"orgOrgao", "02"}, {"orgUnidade", "001"},
                                                          {"respPadraoEmp", "S"}}}},
                                         {"periodo", {{{"entCodigo", 1}, {"dataInicial", "01/01/2024"},
                                                       {"dataFinal", "31/12/2024"}}}},
                                         {"relatorios", {{{"codRelatorio", 50}}}},
                                         {"relatoriosorgao", {{{"codRelatorio", 50}, {"orgOrgao", "02"},
                                                               {"orgUnidade", "001"}}}}}));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    // SetUp emptied the table, so the first code handed out is 1.
    EXPECT_EQ(first.Body["data"]["codigo"], 1);
    EXPECT_EQ(first.Body["data"]["periodo"][0]["id"], 1);
    EXPECT_EQ(first.Body["data"]["periodo"][0]["codigoAssinatura"], 1);
    // The term was sent without an organ; the answer already shows the filled-in value, and the
    // stored row is checked further down.
    EXPECT_EQ(first.Body["data"]["periodo"][0]["orgOrgao"], "00");
    // Flags that were not sent are stored as 'N', and the user is recorded as 1. Joining with ||
    // gives NULL as soon as one part is NULL, so the text also proves that all three columns are
    // filled.
    EXPECT_EQ(Value("SELECT ASS_ORDENADOR || ASS_RESP_EMPENHO || USUARIO FROM CON_ASSINATURAS"),
              "NN1");
    // The contract is a true NULL and not a missing row, since the query before has found the
    // signatory.
    EXPECT_EQ(Value("SELECT ASS_CONTRATO_TYN FROM CON_ASSINATURAS"), "null");
    // The flag sent stays 'S' and the one left out becomes 'N'.
    EXPECT_EQ(Value("SELECT RESP_PADRAO_EMP || RESP_PADRAO_LIQ FROM CON_ASSINATURAS_ORGAO"), "SN");
    EXPECT_EQ(Value("SELECT ORG_ORGAO || ORG_UNIDADE FROM CON_ASSINATURAS_PERIODO"), "00000");
    // System "C" and order 1 were not sent; the save supplies them.
    EXPECT_EQ(Value("SELECT SISTEMA || ORDEM FROM CON_RELAT_ASSIN"), "C1");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSINATURAS_ENTIDADE"), "2");

    // Code 1 again: two entities, no "periodo" member, an empty "relatorios": the links are
    // replaced, the terms and the report rows stay.
    const TAnswer second = Answer(Session->Client().Put(
        kRoot,
        Body({{"codigo", 1}, {"nome", "Maria S. Souza"}, {"entidades", {{{"entCodigo", 3}}, {{"entCodigo", 2}}}},
              {"relatorios", TJson::array()}})
            .dump(),
        "application/json"));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    // The same code comes back: a body with a known "codigo" updates that signatory and takes no
    // new code.
    EXPECT_EQ(second.Body["data"]["codigo"], 1);
    // The inner ORDER BY keeps the LIST text stable. Entity 1 is gone, 2 was sent again and 3 is
    // new, so the links equal the array sent.
    EXPECT_EQ(Value("SELECT LIST(ENT_CODIGO) FROM (SELECT ENT_CODIGO FROM CON_ASSINATURAS_ENTIDADE"
                    " ORDER BY ENT_CODIGO)"),
              "2,3");
    EXPECT_EQ(Value("SELECT NOME FROM CON_ASSINATURAS"), "Maria S. Souza");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSINATURAS_PERIODO"), "1");
    // An empty array counts as not sent: it does not clear the reports.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RELAT_ASSIN"), "1");
    // "relatoriosorgao" was left out as well, and its row stays.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_UNI_ASSIN"), "1");

    // A new signatory takes the next code.
    const TAnswer other = Post("", Body({{"assCpf", kCpf2}}));
    // The other CPF is needed here, as Body's position and dates are those of signatory 1.
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_EQ(other.Body["data"]["codigo"], 2);

    // A child that fails to write leaves nothing of the save.
    const TAnswer failed =
        Post("", Body({{"assCpf", kCpf3}, {"periodo", {{{"entCodigo", 1}, {"dataInicial", "x"}}}}}));
    // The signatory's own fields are valid and only the term's date is not, so the refusal comes
    // from writing the child.
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    EXPECT_EQ(failed.Body["error"], "Data inválida 'x'");
    // Still the two from before: the signatory and its child are saved together or not at all.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_ASSINATURAS"), "2");
}

TEST_F(ConAssinaturasTest, DetailListsAndDeletes) {
    Signatory(7, "Ana", "Prefeita", kCpf1, "2024-01-01", "2024-12-31",
              ", ASS_ESCOLARIDADE", ", 5");
    // Linked to entity 2 only, the middle one of the three, so the detail must mark exactly that
    // row.
    Link(7, 2);
    Term(7);
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_ASSINATURAS_ORGAO (CODIGO_ASSINATURA, ORG_ORGAO, ORG_UNIDADE)"
                   " VALUES (7, '03', '001')");
    db->ExecuteSql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM)"
                   " VALUES (50, 7, 'C', 1)");
    db->ExecuteSql("INSERT INTO CON_UNI_ASSIN (ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                   " ORG_ORGAO, ORG_UNIDADE) VALUES (7, 50, 'C', 1, '02', '001')");
    // A row of signatory 8, who is not stored. It shows that the detail and the delete of 7 touch
    // only their own organ-level rows.
    db->ExecuteSql("INSERT INTO CON_UNI_ASSIN (ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                   " ORG_ORGAO, ORG_UNIDADE) VALUES (8, 50, 'C', 2, '02', '001')");

    const TAnswer detail = Get("detalhe/?codigo=7");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["nome"], "Ana");
    EXPECT_EQ(d["descEscolaridade"], "Superior");
    // The detail lists every entity, linked or not; an unlinked one has a null codigoAssinatura.
    // ASSERT guards the indexes used next.
    ASSERT_EQ(d["entidades"].size(), 3u) << d.dump();
    EXPECT_TRUE(d["entidades"][0]["codigoAssinatura"].is_null());
    EXPECT_EQ(d["entidades"][1]["codigoAssinatura"], 7);
    EXPECT_TRUE(d["entidades"][2]["codigoAssinatura"].is_null());
    ASSERT_EQ(d["orgaosicom"].size(), 1u);
    // No description in 2024: the earliest exercise's.
    EXPECT_EQ(d["orgaosicom"][0]["orgDescricao"], "Secretaria de Saúde");
    ASSERT_EQ(d["periodo"].size(), 1u);
    // Entity 1 is not written by this fixture, so its name is read from the database instead of
    // being spelled out.
    EXPECT_EQ(d["periodo"][0]["entNome"], Value("SELECT ENT_NOME FROM CON_ENTIDADE WHERE ENT_CODIGO = 1"));
    ASSERT_EQ(d["relatorios"].size(), 1u);
    EXPECT_EQ(d["relatorios"][0]["descricao"], "Extrato da dotação");
    // One, not two: the row of signatory 8 for the same report is left out.
    ASSERT_EQ(d["relatoriosorgao"].size(), 1u);

    // The header moves the request to 2025, after the signatory's end on 31/12/2024, so the year
    // filter hides it. The next request differs only by ativas=T and finds it.
    const TAnswer earlier = Answer(Session->Client().Get(
        kRoot + "detalhe/?codigo=7", {{"exercicio", "2025"}}));
    EXPECT_EQ(earlier.Status, 400);
    EXPECT_EQ(earlier.Body["data"], "Falha ao requisitar a assinatura detalhada");
    EXPECT_EQ(earlier.Body["error"], "Assinatura não localizada.");
    EXPECT_EQ(Answer(Session->Client().Get(kRoot + "detalhe/?codigo=7&ativas=T",
                                           {{"exercicio", "2025"}}))
                  .Status,
              200);

    // Child lists.
    EXPECT_EQ(Codes(Get("orgao/?codigoAssinatura=7"), "conAssinaturasOrgaos", "codigoAssinatura"),
              std::vector<int>{7});
    // For terms an empty result is a refusal with status 400, not an empty list.
    const TAnswer noTerm = Get("periodo/?codigoAssinatura=8");
    EXPECT_EQ(noTerm.Status, 400);
    EXPECT_EQ(noTerm.Body["error"], "Não há período para essa Assinatura.");
    // Like the detail, the child list has all three entities although only one is linked.
    EXPECT_EQ(Get("entidade/?codigoAssinatura=7").Body["data"]["conAssinaturasEntidades"].size(), 3u);

    // Deletes.
    const int organ = std::stoi(Value("SELECT ID FROM CON_ASSINATURAS_ORGAO"));
    const TAnswer organGone = Answer(Session->Client().Delete(kRoot + "orgao/" + std::to_string(organ)));
    EXPECT_EQ(organGone.Body["data"], "Órgão da assinatura excluído.") << organGone.Body.dump();
    const TAnswer organAgain = Answer(Session->Client().Delete(kRoot + "orgao/" + std::to_string(organ)));
    // Deleting what is no longer there answers 200, and only the status member set to false tells
    // it from success.
    EXPECT_EQ(organAgain.Status, 200);
    EXPECT_EQ(organAgain.Body["status"], false);
    EXPECT_EQ(organAgain.Body["error"], "Órgão da assinatura não encontrado.");

    const TAnswer gone = Answer(Session->Client().Delete(kRoot + "7"));
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["data"], "Assinatura excluída.");
    // CON_ASSINATURAS_ORGAO is not in this list because its only row was deleted a few steps
    // earlier.
    for (const char* sql :
         {"SELECT COUNT(*) FROM CON_ASSINATURAS", "SELECT COUNT(*) FROM CON_ASSINATURAS_ENTIDADE",
          "SELECT COUNT(*) FROM CON_ASSINATURAS_PERIODO", "SELECT COUNT(*) FROM CON_RELAT_ASSIN"})
        EXPECT_EQ(Value(sql), "0") << sql;
    // The one left is signatory 8's; the row of 7 went with its signatory.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_UNI_ASSIN"), "1");
    const TAnswer missing = Answer(Session->Client().Delete(kRoot + "7"));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Assinatura não encontrada.");
    // An id that is no number is an error with status 400, unlike an unknown number.
    EXPECT_EQ(Answer(Session->Client().Delete(kRoot + "x")).Status, 400);
}

TEST_F(ConAssinaturasTest, UploadAndPreviewTheScannedSignature) {
    Signatory(7, "Ana", "Prefeita", kCpf1, "2024-01-01", "2024-12-31");
    // The file name stays the same for every upload, so a difference in the answers comes from the
    // id or the content.
    const auto upload = [](const std::string& AId, const std::string& AContent) {
        httplib::MultipartFormDataItems items = {
            {"arquivo", AContent, "assinatura.png", "image/png"}};
        return Answer(Session->Client().Post(kRoot + "upload/" + AId, items));
    };
    // Counts the files at any depth under the server's tempFiles folder; a folder that was never
    // made counts as zero.
    const auto tempFiles = [] {
        size_t count = 0;
        const auto folder = Session->Server().Home / "tempFiles";
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
                count += entry.is_regular_file() ? 1 : 0;
        return count;
    };

    // No image yet: an empty body.
    const auto none = Session->Client().Get(kRoot + "preview/7");
    // The client's result is false when no response arrived, and reading through it would then be
    // invalid; hence ASSERT before the arrow.
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 200);
    EXPECT_TRUE(none->body.empty());

    std::string png(2000, '\0');
    // 7 and 256 share no factor, so the 2000 bytes run through all 256 values, zero and line
    // breaks included (i = 37 gives 259 % 256 = 3). Any text conversion or cut at a zero byte on
    // the way would show in the comparison with the preview.
    for (size_t i = 0; i < png.size(); ++i) png[i] = static_cast<char>(i * 7 % 256);
    const TAnswer stored = upload("7", png);
    ASSERT_EQ(stored.Status, 200) << stored.Body.dump();
    EXPECT_EQ(stored.Body["items"][0]["fileName"], "assinatura.png");
    const auto preview = Session->Client().Get(kRoot + "preview/7");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->status, 200);
    EXPECT_EQ(preview->body, png);
    EXPECT_EQ(preview->get_header_value("Content-Type"), "image/png");
    // The preview is named after the signatory's code, not after the uploaded assinatura.png.
    EXPECT_NE(preview->get_header_value("Content-Disposition").find("7.png"), std::string::npos);
    EXPECT_NE(preview->get_header_value("Content-Disposition").find("inline"), std::string::npos);

    const TAnswer empty = upload("7", "");
    EXPECT_EQ(empty.Status, 400);
    // Here the entry's path is the uploaded file's name; for an unknown signatory it is "id".
    EXPECT_EQ(empty.Body["data"],
              TJson::array({Entry("assinatura.png", "arquivo com tamnaho zero.")}));
    // The refused empty upload must leave the stored image as it was.
    EXPECT_EQ(Session->Client().Get(kRoot + "preview/7")->body, png);

    const TAnswer missing = upload("8", "bytes");
    EXPECT_EQ(missing.Status, 400) << missing.Body.dump();
    EXPECT_EQ(missing.Body["data"], TJson::array({Entry("id", "Assinatura não encontrada.")}));
    // Checked last, so it covers the accepted upload and both refused ones: none leaves a
    // temporary file behind.
    EXPECT_EQ(tempFiles(), 0u);
}

TEST_F(ConAssinaturasTest, ReportAssignments) {
    // Entity level, report 50: 1 and 2 assigned with entity-level terms, 3 a candidate valid on
    // 31/01/2024, 4 assigned without an entity-level term, 5 valid only from February.
    for (int code : {1, 2, 3, 4, 5}) {
        // All five share CPF, position and overlapping dates, which only works because the rows
        // are inserted directly and skip the save's overlap check.
        Signatory(code, "S" + std::to_string(code), "Cargo", kCpf1,
                  code == 5 ? "2024-02-01" : "2024-01-01", "2024-12-31");
        Link(code, 1);
    }
    Term(1);
    Term(2);
    // Signatories 4 and 3 get a term of organ 02, unit 001 only: this keeps 4 out of the
    // entity-level list despite its assignment and makes both appear in the organ lists.
    Term(4, "02", "001");
    Term(3, "02", "001");
    auto db = Session->Database();
    for (const auto& [code, order] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {4, 3}})
        db->ExecuteSql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM)"
                       " VALUES (50, ?, 'C', ?)",
                       {code, order});
    const TAnswer entity = Get("relatorios?codRelatorio=50");
    ASSERT_EQ(entity.Status, 200) << entity.Body.dump();
    const TJson& rows = entity.Body["data"]["conRelatAssins"];
    ASSERT_EQ(rows.size(), 3u) << entity.Body.dump();
    EXPECT_EQ(rows[0]["codAssin"], 1);
    EXPECT_EQ(rows[1]["codAssin"], 2);
    // Signatory 3 is not assigned to the report but is offered as a candidate.
    EXPECT_EQ(rows[2]["codAssin"], 3);
    // The large order puts candidates behind the assigned ones, and temAssinatura 0 tells the two
    // kinds apart.
    EXPECT_EQ(rows[2]["ordem"], 99999);
    EXPECT_EQ(rows[2]["temAssinatura"], 0);
    EXPECT_EQ(rows[0]["temAssinatura"], 1);
    // System "O": the candidates valid on 31 January (5 is not).
    EXPECT_EQ(Codes(Get("relatorios?codRelatorio=50&sistema=O"), "conRelatAssins", "codAssin"),
              (std::vector<int>{1, 2, 3, 4}));
    // The organ branch: signatories with a term of the organ and unit.
    db->ExecuteSql("INSERT INTO CON_UNI_ASSIN (ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                   " ORG_ORGAO, ORG_UNIDADE) VALUES (4, 50, 'C', 2, '02', '001')");
    // The assigned signatory 4 comes before the candidate 3, so the order is not that of the
    // codes.
    EXPECT_EQ(Codes(Get("relatorios?codRelatorio=50&orgao=02&unidade=001"), "conRelatAssins",
                    "codAssin"),
              (std::vector<int>{4, 3}));
    // The organ route gives the same people under another member name.
    EXPECT_EQ(Codes(Get("relatorios/orgao?codRelatorio=50&orgao=02&unidade=001"),
                    "conUniAssinArray", "codAssin"),
              (std::vector<int>{4, 3}));
    // The organ route insists on both organ and unit, while the plain route accepts an organ
    // alone, as the request for organ 09 below shows.
    const struct {
        const char* Path;
        const char* Failure;
        const char* Error;
    } refused[] = {
        {"relatorios", "Falha ao requisitar as Assinaturas do relatório",
         "O query params codRelatorio é obrigatório"},
        {"relatorios/orgao?codRelatorio=50&orgao=02",
         "Falha ao requisitar as Assinaturas por órgão e unidade do relatório",
         "O Query Params unidade é obrigatório"},
        {"relatorios/orgao?codRelatorio=50&unidade=001",
         "Falha ao requisitar as Assinaturas por órgão e unidade do relatório",
         "O Query Params orgao é obrigatório"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Path);
        const TAnswer answer = Get(c.Path);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["data"], c.Failure);
        EXPECT_EQ(answer.Body["error"], c.Error);
    }
    const TAnswer nothing = Get("relatorios?codRelatorio=777&orgao=09");
    EXPECT_EQ(nothing.Status, 200);
    // Nothing found is a success with an empty object, without the list member.
    EXPECT_EQ(nothing.Body["data"], TJson::object());

    // Orders: the first of report 127 takes 1; 5 is kept; the next takes 6. The save replaces
    // the signatory's list exactly.
    db->ExecuteSql("DELETE FROM CON_RELAT_ASSIN");
    // Report 93 is not in the list sent next for signatory 4, so its row must disappear.
    db->ExecuteSql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM)"
                   " VALUES (93, 4, 'C', 1)");
    const TAnswer saved = Post("relatorios", {{"conRelatAssinLote", {{{"codAssin", 4}, {"codRelatorio", 50}},
                                                                     {{"codAssin", 4}, {"codRelatorio", 127}}}}});
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["conRelatAssinLote"][0]["sistema"], "C");
    EXPECT_GT(saved.Body["data"]["conRelatAssinLote"][1]["id"].get<int>(), 0);
    // The answer leaves the order null although the row was stored with 1; the order given has to
    // be read from the database or the list.
    EXPECT_TRUE(saved.Body["data"]["conRelatAssinLote"][1]["ordem"].is_null());
    EXPECT_EQ(Value("SELECT LIST(COD_RELATORIO || ':' || ORDEM) FROM (SELECT * FROM CON_RELAT_ASSIN"
                    " ORDER BY COD_RELATORIO)"),
              "50:1,127:1");
    ASSERT_EQ(Post("relatorios", {{"conRelatAssinLote", {{{"codAssin", 1}, {"codRelatorio", 127}, {"ordem", 5}}}}}).Status, 200);
    ASSERT_EQ(Post("relatorios", {{"conRelatAssinLote", {{{"codAssin", 2}, {"codRelatorio", 127}}}}}).Status, 200);
    // Report 127 now holds orders 1 and 5. The next one is the highest plus one, 5 + 1 = 6; the
    // gap from 2 to 4 is not filled.
    EXPECT_EQ(Value("SELECT ORDEM FROM CON_RELAT_ASSIN WHERE COD_ASSIN = 2"), "6");

    // A failing second item leaves everything as it was.
    const TAnswer failed = Post("relatorios", {{"conRelatAssinLote", {{{"codAssin", 4}, {"codRelatorio", 204}},
                                                                      {{"codAssin", 4}, {"codRelatorio", 205}, {"sistema", "XYZ"}}}}});
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar a Assinatura");
    // The save would have replaced signatory 4's list, so both the removal of 50 and 127 and the
    // write of 204 must have been undone.
    EXPECT_EQ(Value("SELECT LIST(COD_RELATORIO) FROM (SELECT * FROM CON_RELAT_ASSIN WHERE COD_ASSIN = 4"
                    " ORDER BY COD_RELATORIO)"),
              "50,127");
    const TAnswer empty = Post("relatorios", {{"conRelatAssinLote", TJson::array()}});
    // An empty batch is refused rather than taken as a request to clear, and its "data" is an
    // empty array.
    EXPECT_EQ(empty.Status, 400);
    EXPECT_EQ(empty.Body["data"], TJson::array());

    // Organ level: the report's rows of every organ are replaced; only catalogue reports marked
    // per organ show in the plain list.
    db->ExecuteSql("INSERT INTO CON_UNI_ASSIN (ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                   " ORG_ORGAO, ORG_UNIDADE) VALUES (3, 50, 'C', 1, '05', '001')");
    const TAnswer organ = Post("relatorios/orgao", {{"conUniAssinLote", {{{"codAssin", 3}, {"codRelatorio", 50},
                                                                          {"orgOrgao", "02"}, {"orgUnidade", "001"}}}}});
    ASSERT_EQ(organ.Status, 200) << organ.Body.dump();
    // Signatory 3 joined with organ 02 reads "302". Both earlier rows of report 50 are gone, that
    // of signatory 4 and that of organ 05: here the replacement goes by report, whereas at entity
    // level it goes by signatory.
    EXPECT_EQ(Value("SELECT LIST(ASS_CODIGO || ORG_ORGAO) FROM CON_UNI_ASSIN WHERE COD_RELATORIO = 50"),
              "302");
    ASSERT_EQ(Post("relatorios/orgao", {{"conUniAssinLote", {{{"codAssin", 3}, {"codRelatorio", 127},
                                                             {"orgOrgao", "02"}, {"orgUnidade", "001"}}}}}).Status, 200);
    // Report 127 is marked 'N' for organs, and the row is stored all the same.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_UNI_ASSIN WHERE COD_RELATORIO = 127"), "1");

    // The link check looks at the entity-level assignments only.
    const auto possui = [](const std::string& APath) {
        // The answer is the text "True" or "False", not a JSON boolean.
        return Get(APath).Body["data"]["relatoriosvinculados"][0]["possuiRelatorio"];
    };
    EXPECT_EQ(possui("vinculorelatorio/4"), "True");
    // Signatory 4 has no organ-level row left at this point, so even the organ route answers from
    // the entity-level ones.
    EXPECT_EQ(possui("vinculorelatorio/orgao/4"), "True");
    // Signatory 3 has organ-level rows for reports 50 and 127, and they do not count.
    EXPECT_EQ(possui("vinculorelatorio/3"), "False");
    db->ExecuteSql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM)"
                   " VALUES (0, 3, 'C', 1)");
    // Still "False": a row with report code 0 is not taken as a link.
    EXPECT_EQ(possui("vinculorelatorio/3"), "False");
}

// On a Mato Grosso installation the save asks for more, and for an organ when the settings
// manage the responsible persons through the register.
class ConAssinaturasMatoGrossoTest : public ConAssinaturasTest {
protected:
    // Runs for this class alone. googletest does not repeat the inherited fixture's tests for a
    // derived one, so only the tests declared with this class see the changed state.
    static void SetUpTestSuite() {
        ConAssinaturasTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        // The state is read once, at start: the server starts again to see it.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, 'MT') MATCHING (ID)");
        // The row has to be written before this stop, because the next start is what reads it.
        Session->Server().Signal(SIGTERM);
        // Waits until the old process has ended before a new one starts; exit code 0 also shows
        // that it shut down in order.
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening({}, std::chrono::seconds(60)))
            << Session->Server().Console();
    }
};

TEST_F(ConAssinaturasMatoGrossoTest, SaveAsksForTheStatesFields) {
    // This setting brings the demand for at least one organ; the other five entries below concern
    // the signatory's own fields.
    Session->Database()->ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO,"
                                    " USAR_RESP_LIQUID_ASSINAT) VALUES (1, 1, 'S')");
    // The same body that is saved elsewhere lacks six things here.
    const TAnswer answer = Post("", Body());
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"],
              TJson::array(
                  {Entry("assDtinicioexercicio", "O campo Data inicio do exercicio está em branco."),
                   Entry("assOrdenador", "O campo Ordenador de despesa está em branco."),
                   Entry("assRg", "O campo RG está em branco."),
                   Entry("assCasado", "O campo Casado está em branco."),
                   Entry("assNomemae", "O campo Nome da mãe está em branco."),
                   Entry("orgaosicom",
                         "Quando a configuração de Responsável pelo Empenho/Liquidação/Pagamento "
                         "gerenciado pelo cadastro de assinatura estiver habilitada, é obrigatório "
                         "o preenchimento de pelo menos um órgão.")}))
        << answer.Body.dump();
    // Fills exactly the six reported fields, with one organ being enough for the last of them.
    const TAnswer complete =
        Post("", Body({{"assDtinicioexercicio", "01/01/2024"}, {"assOrdenador", "S"}, {"assRg", "123"},
                       {"assCasado", "N"}, {"assNomemae", "Joana"},
                       {"orgaosicom", {{{"orgOrgao", "02"}, {"orgUnidade", "001"}}}}}));
    EXPECT_EQ(complete.Status, 200) << complete.Body.dump();
}

}  // namespace con_assinaturas_tests
