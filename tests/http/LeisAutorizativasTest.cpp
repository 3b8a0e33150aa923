// The authorising laws over HTTP ("api/v1/torvane/contabil/leisautorizativas"): a law is saved
// as one clause row per decree kind, with the laws it alters; the detail gives each clause's
// balance; the deletes refuse laws that other records name; the PDF lies in the repository.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"

namespace leis_autorizativas_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;
using TEntries = std::vector<std::pair<std::string, std::string>>;

// The trailing slash matters: the request helpers append their path directly to this prefix, so
// callers pass "detalhe/?leiNlei=700" with no leading slash.
const std::string kLeis = "/api/v1/torvane/contabil/leisautorizativas/";

// Everything here is static, so the tests of the suite share one session, one database and one
// repository folder. No test clears its laws before the next one, so each works with law numbers
// of its own: 600 to 604, 700 and 701, 800, 900, 1000 and 1100. A new test needs an unused number,
// or its row counts will include rows of another test.
class LeisAutorizativasTest : public testing_support::TSessionSuite {
protected:
    // The order is fixed: the folders and the ini file are written first, then the variable is
    // set, then the base set-up runs. The variable exists only during that base call, so anything
    // that needs the agent folder has to read it there.
    static void SetUpTestSuite() {
        // The process id keeps runs going on at the same time apart. The removal that follows
        // clears what an earlier process with the same id may have left behind.
        Root() = fs::temp_directory_path() / ("torvane-leisaut-" + std::to_string(getpid()));
        fs::remove_all(Root());
        fs::create_directories(Root() / "agent");
        fs::create_directories(Repository());
        // The stream is a temporary, destroyed at the end of this statement. The ini file is
        // therefore flushed and closed before the base set-up starts.
        std::ofstream(Root() / "agent" / "ZoZUredidu.ini")
            << "[SERVIDOR]\nREPOSITORIO=" << Repository().string() << "\n";
        setenv("TORVANE_AGENT_DIR", (Root() / "agent").c_str(), 1);
        TSessionSuite::SetUpTestSuite();
        unsetenv("TORVANE_AGENT_DIR");
        // Law() names nature 901, so the row must exist before any law is saved. Matching on
        // CODIGO updates a row that is already there instead of failing on a duplicate.
        Sql("UPDATE OR INSERT INTO TI_NATUREZA_LEI (CODIGO, DESCRICAO) VALUES (901, 'Ordinária')"
            " MATCHING (CODIGO)");
    }
    // The session ends before its folder is removed. The error_code overload reports a failed
    // removal through ec instead of throwing, so leftover files do not fail the suite.
    static void TearDownTestSuite() {
        TSessionSuite::TearDownTestSuite();
        std::error_code ec;
        fs::remove_all(Root(), ec);
    }
    // A function-local static is built on first use and returned by reference, which lets the
    // set-up assign the path and Repository() derive from it. Calling Repository() before that
    // assignment would give a relative path.
    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path Repository() { return Root() / "repositorio"; }

    static void Sql(const std::string& AStatement) { Session->Database()->ExecuteSql(AStatement); }
    // The query must name its result column V and yield a number, since the result is read by that
    // name as an integer.
    static int64_t Value(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["V"].AsInteger();
    }
    // POST and PUT send the same JSON to the same path; only the verb differs. The law is
    // identified by the members of the body, not by the address.
    static TAnswer Save(const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(APut ? client.Put(kLeis, body, "application/json")
                           : client.Post(kLeis, body, "application/json"));
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kLeis + APath));
    }
    // The body stays empty because the route tested through this helper takes its arguments from
    // the path.
    static TAnswer Post(const std::string& APath) {
        return Answer(Session->Client().Post(kLeis + APath, "", "application/json"));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kLeis + APath));
    }
    // The id stays 0 even when a stored clause is sent again: the law's number and the decree kind
    // are then enough to find the row.
    static TJson Clause(int AKind, double AReleased = 0) {
        return {{"id", 0}, {"leiTipoDecreto", AKind}, {"leiTotalLiberado", AReleased}};
    }
    // A law of 2024 that passes every check.
    static TJson Law(int ANumber, std::vector<TJson> AClauses) {
        // Tests start from this body and change single members. leiTipoValor 0 makes leiValor an
        // amount and 1 a percentage; leiTipoaplic "0" is an ordinary law and "1" one that alters
        // others. Year 2024 and month 3 also appear in the PDF name used by the upload test, so
        // changing them here means changing that name too.
        return {{"id", 0},
                {"leiNlei", ANumber},
                {"leiAno", 2024},
                {"leiMes", 3},
                {"leiDescricao", "Abre créditos adicionais"},
                {"leiTipoValor", 0},
                {"leiValor", 5000},
                {"leiEsferaorigem", "1"},
                {"leiNatureza", 901},
                {"leiCodveiccomunicacao", 1},
                {"leiData", "10/03/2024"},
                {"leiVeiccomunicacao", "Diário Oficial"},
                {"leiTipoaplic", "0"},
                {"incisos", std::move(AClauses)}};
    }
    // Turns the error list into plain pairs, so that one comparison checks paths, messages and
    // their order. Data that is not an array gives an empty list, which makes a comparison with
    // expected errors fail normally instead of throwing.
    static TEntries Entries(const TJson& AData) {
        TEntries entries;
        if (AData.is_array())
            for (const TJson& e : AData) entries.emplace_back(e["path"], e["message"]);
        return entries;
    }
};

TEST_F(LeisAutorizativasTest, ValidationReportsEveryFailingCheckInOrder) {
    // Law 77 of 2023 is the one an altering law may name in the cases below. 78 of 2023 is not
    // inserted here, and serves as the unknown one.
    Sql("UPDATE OR INSERT INTO LEI_ALTERACAOPPA (LEI_NLEI, LEI_ANO, DESCRICAO) VALUES ("
        "77, 2023, 'Altera o PPA') MATCHING (LEI_NLEI, LEI_ANO)");
    const TJson clause = Clause(1, 100);
    // Each row lists only what differs from a valid law 600. Rows expected to be saved also change
    // leiNlei, to 601 up to 604, so that number 600 stays unused and the count after the loop can
    // show that refused laws left no row.
    const struct {
        const char* What;
        TJson Changes;
        TEntries Expected;  // empty: saved
    } cases[] = {
        {"no number", {{"leiNlei", 0}}, {{"", "O campo Número da Lei está em branco."}}},
        {"no year, month, nature",
         {{"leiAno", 0}, {"leiMes", 0}, {"leiNatureza", 0}},
         {{"leiAno", "O campo Ano está em branco."},
          {"leiMes", "O campo lei_mes está em branco."},
          {"leiNatureza", "O campo Natureza da Lei está em branco."}}},
        {"amount of 0",
         {{"leiValor", 0}},
         {{"leiValor", "O campo Valor Autorizado está em branco."}}},
        {"percentage of 0",
         {{"leiTipoValor", 1}, {"leiValor", 0}},
         {{"leiValor", "O campo Percentual Autorizado está em branco."}}},
        {"percentage of 100.01",
         {{"leiTipoValor", 1}, {"leiValor", 100.01}},
         {{"leiValor", "O valor do percentual autorizado não pode ser maior que 100%."}}},
        {"percentage of 100", {{"leiNlei", 601}, {"leiTipoValor", 1}, {"leiValor", 100}}, {}},
        {"origin 3 without approval",
         {{"leiEsferaorigem", "3"}},
         {{"leiDataaprovacao", "O campo Data da Aprovação está em branco."}}},
        {"origin 2 without approval", {{"leiNlei", 602}, {"leiEsferaorigem", "2"}}, {}},
        {"blank texts and dates",
         {{"leiDescricao", "  "},
          {"leiEsferaorigem", " "},
          {"leiData", ""},
          {"leiVeiccomunicacao", " "}},
         {{"leiDescricao", "O campo Descrição está em branco."},
          {"leiEsferaorigem", "O campo Origem da Lei está em branco."},
          {"leiData", "O campo Data da Lei está em branco."},
          {"leiVeiccomunicacao", "O campo Veículo de Comunicação está em branco."}}},
        {"no vehicle kind",
         {{"leiCodveiccomunicacao", -1}},
         {{"leiCodveiccomunicacao", "O campo Tipo de Veículo de Comunicação está em branco."}}},
        {"altering law without laws",
         {{"leiTipoaplic", "1"}},
         {{"undefined", "Quando o tipo da Lei for Alterada, é obrigatório informar a lei/ano."}}},
        {"altering an unknown law",
         {{"leiTipoaplic", "1"},
          {"leisAlteradas",
           {{{"leiAlterada", 77}, {"leiAnoAlterada", 2023}},
            {{"leiAlterada", 78}, {"leiAnoAlterada", 2023}}}}},
         {{"leiAlterada", "Lei Inválida."}}},
        {"altering a plan's law",
         {{"leiNlei", 603},
          {"leiTipoaplic", "1"},
          {"leisAlteradas", {{{"leiAlterada", 77}, {"leiAnoAlterada", 2023}}}}},
         {}},
        {"ordinary law altering anything",
         {{"leiNlei", 604}, {"leisAlteradas", {{{"leiAlterada", 5}, {"leiAnoAlterada", 1990}}}}},
         {}},
        {"no clause",
         {{"incisos", TJson::array()}},
         {{"undefined", "Por favor, preencha o Inciso da Lei."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The body is built anew for each case, so the changes of one row never reach the next.
        TJson body = Law(600, {clause});
        // Replaces whole top-level members. "amount of 0" overwrites leiValor alone and leaves the
        // rest valid, so exactly one error is expected; an "incisos" change replaces the entire
        // clause list.
        for (const auto& [key, value] : c.Changes.items()) body[key] = value;
        const TAnswer answer = Save(body);
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            // The law carries a single clause, and a clause is one row, hence a count of 1.
            EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = " +
                            std::to_string(body["leiNlei"].get<int>())),
                      1);
        } else {
            // A refusal answers 400 and carries the whole list of errors in "data", not just the
            // first one.
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(Entries(answer.Body["data"]), c.Expected) << answer.Body.dump();
        }
    }
    // Nothing of a refused law was written.
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI IN (0, 600)"), 0);
    // A body without the members counts them as absent: only the null-sensitive checks fire.
    const TAnswer empty = Save(TJson::object());
    // Number, year, month, nature and value are refused at 0 in the cases above, yet go unreported
    // when absent. Descriptions, origin, date, vehicle and clauses are reported in both
    // situations.
    EXPECT_EQ(Entries(empty.Body["data"]),
              (TEntries{{"leiDescricao", "O campo Descrição está em branco."},
                        {"leiEsferaorigem", "O campo Origem da Lei está em branco."},
                        {"leiCodveiccomunicacao",
                         "O campo Tipo de Veículo de Comunicação está em branco."},
                        {"leiData", "O campo Data da Lei está em branco."},
                        {"leiVeiccomunicacao", "O campo Veículo de Comunicação está em branco."},
                        {"undefined", "Por favor, preencha o Inciso da Lei."}}));
}

// Clauses of kinds 1 and 9 with a budget of 1000, 200 released each and 50 and 30 used by the
// supplements of their decrees; a clause released at 0 shows 0 % used.
TEST_F(LeisAutorizativasTest, DetailGivesEachClauseItsBalance) {
    // The law's budget is the sum of the fixed expenses of its year, 600 + 400 = 1000. Another
    // 2024 expense row in the shared database could change the totals expected below.
    Sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_VALOR_FIXA)"
        " VALUES (9101, 1, 2024, 9101, 600)");
    Sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_VALOR_FIXA)"
        " VALUES (9102, 1, 2024, 9102, 400)");
    const TAnswer saved = Save(Law(700, {Clause(1, 200), Clause(9, 200)}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["leiTotalOrcamento"], 1000);
    // The request has no leiModulo, so the 4 is filled in by the save.
    EXPECT_EQ(saved.Body["data"]["leiModulo"], 4);
    // A decree is tied to the law through DEC_NLEI and to one of its clauses through DEC_TIPO,
    // which matches the clause's leiTipoDecreto: 9701 counts for kind 1 and 9702 for kind 9.
    Sql("INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, DEC_NLEI, DEC_TIPO)"
        " VALUES (9701, 9701, 2024, 700, 1)");
    Sql("INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, DEC_NLEI, DEC_TIPO)"
        " VALUES (9702, 9702, 2024, 700, 9)");
    // Supplements reach a clause through their decree. 9701 gets 20 + 30 = 50, which also checks
    // that several supplements are added up; 9702 gets a single 30.
    Sql("INSERT INTO CON_DECRETO_SUP (ID, ID_DECRETO, SUP_NLANC, EXE_ANO, ENT_CODIGO, SUP_VALOR)"
        " VALUES (9701, 9701, 9701, 2024, 1, 20)");
    Sql("INSERT INTO CON_DECRETO_SUP (ID, ID_DECRETO, SUP_NLANC, EXE_ANO, ENT_CODIGO, SUP_VALOR)"
        " VALUES (9702, 9701, 9702, 2024, 1, 30)");
    Sql("INSERT INTO CON_DECRETO_SUP (ID, ID_DECRETO, SUP_NLANC, EXE_ANO, ENT_CODIGO, SUP_VALOR)"
        " VALUES (9703, 9702, 9703, 2024, 1, 30)");

    const TAnswer detail = Get("detalhe/?leiNlei=700");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& law = detail.Body["data"];
    ASSERT_EQ(law["incisos"].size(), 2u) << law.dump();
    // Available is released minus used, and the percentage is used over released: 200 - 50 = 150
    // and 50 / 200 = 25 % for kind 1; 200 - 30 = 170 and 30 / 200 = 15 % for kind 9.
    const struct {
        int Kind;
        double Available, Percent;
    } clauses[] = {{1, 150, 25}, {9, 170, 15}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(clauses[i].Kind);
        const TJson& c = law["incisos"][i];
        EXPECT_EQ(c["leiTipoDecreto"], clauses[i].Kind);
        EXPECT_EQ(c["leiTotalOrcamento"], 1000);
        EXPECT_EQ(c["leiTotalLiberado"], 200);
        EXPECT_EQ(c["leiTotalDisponivel"], clauses[i].Available);
        EXPECT_EQ(c["percUtilizado"], clauses[i].Percent);
        // This is the law's number as text, not the decree's 9701 or 9702. It is an empty string
        // for a clause that no decree uses, as law 701 shows further down.
        EXPECT_EQ(c["vincDecreto"], "700");
    }
    EXPECT_EQ(law["leiTotalOrcamento"], 1000);
    // The released total of the law is 200, not the 400 that its two clauses add up to, while the
    // used amounts are summed: 50 + 30 = 80. That leaves 200 - 80 = 120 available and 80 / 200 =
    // 40 % used.
    EXPECT_EQ(law["leiTotalLiberado"], 200);
    EXPECT_EQ(law["leiTotalUtilizado"], 80);
    EXPECT_EQ(law["leiTotalDisponivel"], 120);
    EXPECT_EQ(law["percUtilizado"], 40);

    // With nothing released the percentage would divide by 0; both the clause and the law must
    // answer 0 instead.
    ASSERT_EQ(Save(Law(701, {Clause(2, 0)})).Status, 200);
    const TAnswer zero = Get("detalhe/?leiNlei=701");
    ASSERT_EQ(zero.Status, 200) << zero.Body.dump();
    EXPECT_EQ(zero.Body["data"]["incisos"][0]["percUtilizado"], 0);
    EXPECT_EQ(zero.Body["data"]["incisos"][0]["vincDecreto"], "");
    EXPECT_EQ(zero.Body["data"]["percUtilizado"], 0);

    const TAnswer missing = Get("detalhe/?leiNlei=799");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["error"], "Lei não localizada.");
}

TEST_F(LeisAutorizativasTest, ClauseTypesAreFilteredBySourceGroupAndCreditKind) {
    // The expected kinds are compared as a sequence, so the order of the answer counts too, and it
    // is not numeric. A codTipo that is not a number filters nothing, whereas codInciso=0 is a
    // real group and does filter. A pair of filters that matches nothing still answers 200, with
    // an empty list.
    const struct {
        const char* Query;
        std::vector<int> Kinds;
    } cases[] = {
        {"", {9, 8, 1, 4, 7, 6, 5, 2, 10, 3, 11}},
        {"?codTipo=x", {9, 8, 1, 4, 7, 6, 5, 2, 10, 3, 11}},
        {"?codInciso=0", {9, 7, 10}},
        {"?codTipo=2", {10, 3, 11}},
        {"?codInciso=3&codTipo=2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = Get(std::string("tiposincisos/") + c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        std::vector<int> kinds;
        for (const TJson& t : answer.Body["data"]["tiposIncisos"])
            kinds.push_back(t["leiTipoDecreto"]);
        EXPECT_EQ(kinds, c.Kinds);
    }
    const TJson first = Get("tiposincisos/").Body["data"]["tiposIncisos"][0];
    // Comparing the dumped text also pins the order of the members, since ordered_json keeps them
    // as inserted.
    EXPECT_EQ(first.dump(), TJson({{"leiTipoDecreto", 9},
                                   {"leiTipoCredito", "T"},
                                   {"tipoDecreto", "I - Superávit Financeiro"},
                                   {"codInciso", 0},
                                   {"codTipo", 0},
                                   {"tipoInciso", "Créditos Suplementares"}})
                                .dump());
}

// A new law's clauses each take a document number of their own after those of the register of
// laws; posting a stored clause again updates its row and keeps its number, so its PDF is
// still found.
TEST_F(LeisAutorizativasTest, ClausesKeepTheirDocumentsAcrossSaves) {
    // Puts a document number into the register of laws, so the new clauses have to count past that
    // table as well as their own.
    Sql("INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, SEQ_ARQUIVO) VALUES (9801, 1, 2024, 40)");
    // Read before the save, because the save itself raises the maximum. Run alone on empty tables
    // the base is 40 and the clauses take 41, 42 and 43; laws saved by other tests for 2024 can
    // push it higher, so the expectations are relative.
    const int base = static_cast<int>(
        Value("SELECT MAX(S) V FROM (SELECT SEQ_ARQUIVO S FROM LEI WHERE LEI_ANO = 2024"
              " UNION ALL SELECT SEQ_ARQUIVO FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_ANO = 2024)"));
    const TAnswer first = Save(Law(800, {Clause(1), Clause(2), Clause(3)}));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    // Queries the table at each call, so the same lambda shows after the second save that the
    // number did not change.
    const auto seqOf = [](int AKind) {
        return Value(
            "SELECT SEQ_ARQUIVO V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 800"
            " AND LEI_TIPO_DECRETO = " +
            std::to_string(AKind));
    };
    EXPECT_EQ(seqOf(1), base + 1);
    EXPECT_EQ(seqOf(2), base + 2);
    EXPECT_EQ(seqOf(3), base + 3);
    // The answer to a save describes the last clause of the body, here kind 3, in both its
    // document number and its id.
    EXPECT_EQ(first.Body["data"]["seqArquivo"], base + 3);
    EXPECT_EQ(first.Body["data"]["id"],
              Value("SELECT ID V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 800"
                    " AND LEI_TIPO_DECRETO = 3"));
    // Each new clause starts with the flag 'N', meaning no stored file; the upload below turns it
    // to 'S' for its own clause.
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 800"
                    " AND LEI_MODULO = 4 AND ARQ_REPOSITORIO = 'N'"),
              3);
    const int id = static_cast<int>(Value(
        "SELECT ID V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 800 AND LEI_TIPO_DECRETO = 1"));

    // Upload to the preview's path, then show it.
    const std::string content = "%PDF-1.4 lei 800";
    std::string number = std::to_string(base + 1);
    // Pads the number to five digits, 41 becoming "00041". The size test is needed because the
    // subtraction is unsigned: with six digits, 5 - 6 would wrap to a huge count.
    number.insert(0, number.size() < 5 ? 5 - number.size() : 0, '0');
    // The first two items have no file name and travel as plain form fields; only the third is a
    // file. The name joins year 2024, month 03 and the clause's document number, which is why the
    // number must survive later saves for the preview to find the file.
    httplib::MultipartFormDataItems items = {{"internalPath", "ARQUIVOS\\S1\\2024\\LEIS", "", ""},
                                             {"FileNames", "LEI_202403_" + number + ".PDF", "", ""},
                                             {"arquivos", content, "lei.pdf", "application/pdf"}};
    const TAnswer uploaded =
        Answer(Session->Client().Post(kLeis + "upload/" + std::to_string(id), items));
    ASSERT_EQ(uploaded.Status, 200) << uploaded.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_AUTORIZATIVAS WHERE ID = " +
                    std::to_string(id) + " AND ARQ_REPOSITORIO = 'S'"),
              1);

    // Sends only kind 1, with id 0 and a new released amount. The stored row is found by law and
    // kind and updated in place, and the clauses of kinds 2 and 3 stay although the body omits
    // them: the count is still 3.
    TJson again = Law(800, {Clause(1, 10)});
    again["incisos"][0]["arqRepositorio"] = "S";
    ASSERT_EQ(Save(again).Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 800"), 3);
    EXPECT_EQ(Value("SELECT ID V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 800"
                    " AND LEI_TIPO_DECRETO = 1"),
              id);
    EXPECT_EQ(seqOf(1), base + 1);
    // The response is read directly, as its body holds the bytes of the PDF and not JSON. The
    // result is tested before use because a failed connection leaves no response to look into.
    const auto shown = Session->Client().Get(kLeis + "preview/" + std::to_string(id));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status, 200);
    EXPECT_EQ(shown->body, content);
    EXPECT_EQ(shown->get_header_value("Content-Type"), "application/pdf");

    // The preview of an id below 1 answers nothing; a clause without a file refuses.
    const auto none = Session->Client().Get(kLeis + "preview/0");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 200);
    EXPECT_TRUE(none->body.empty());
    // Kind 2 belongs to the same law but never received an upload, so a file is tied to one clause
    // and not shared by the law.
    const int other = static_cast<int>(Value(
        "SELECT ID V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 800 AND LEI_TIPO_DECRETO = 2"));
    const TAnswer refused = Get("preview/" + std::to_string(other));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["error"], "Não existe arquivo vinculado.");
}

// The number a new law would take, and the codes of the altered laws: new ones past every
// stored code, and never another law's.
TEST_F(LeisAutorizativasTest, NewNumbersNeverTakeStoredOnes) {
    const TAnswer novo = Get("novoregistro/");
    ASSERT_EQ(novo.Status, 200) << novo.Body.dump();
    // Numbers run per year: one past the highest of 2024, or 1 when that year has no law, which is
    // what COALESCE covers.
    EXPECT_EQ(novo.Body["data"]["NovoRegistro"][0]["leiNlei"],
              Value("SELECT COALESCE(MAX(LEI_NLEI), 0) + 1 V FROM CON_LEIS_AUTORIZATIVAS"
                    " WHERE LEI_ANO = 2024"));
    // The budget total comes as text on this route, while the detail and the save give it as a
    // number.
    EXPECT_TRUE(novo.Body["data"]["NovoRegistro"][0]["leiTotalOrcamento"].is_string());

    // Code 9000 belongs to law 1 of 2019 and is the highest code the test expects, so the next
    // free ones are 9001 and 9002.
    Sql("INSERT INTO CON_LEIS_ALTERADAS (CODIGO, LEI_NLEI, LEI_ANO, LEI_ALTERADA,"
        " LEI_ANO_ALTERADA) VALUES (9000, 1, 2019, 1, 2018)");
    TJson law = Law(900, {Clause(1)});
    // The first entry has no code and the second claims 9000, which another law owns. Laws 10 and
    // 11 need not exist anywhere, because this law is an ordinary one and its altered laws are not
    // checked.
    law["leisAlteradas"] = {{{"leiAlterada", 10}, {"leiAnoAlterada", 2020}},
                            {{"codigo", 9000}, {"leiAlterada", 11}, {"leiAnoAlterada", 2020}}};
    const TAnswer saved = Save(law);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["leisAlteradas"][0]["codigo"], 9001);
    EXPECT_EQ(saved.Body["data"]["leisAlteradas"][1]["codigo"], 9002);
    // The claimed row still belongs to law 1: the second entry got a fresh code instead of
    // overwriting it.
    EXPECT_EQ(Value("SELECT LEI_NLEI V FROM CON_LEIS_ALTERADAS WHERE CODIGO = 9000"), 1);

    // Saved again, the body's altered laws replace the stored ones, under their own codes.
    law["leisAlteradas"] = {{{"codigo", 9002}, {"leiAlterada", 12}, {"leiAnoAlterada", 2020}}};
    // Code 9002 already belongs to law 900, so this time it is kept and its row now names law 12.
    // The row with code 9001 is absent from the body and disappears, leaving one.
    ASSERT_EQ(Save(law, true).Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_ALTERADAS WHERE LEI_NLEI = 900"), 1);
    EXPECT_EQ(Value("SELECT LEI_ALTERADA V FROM CON_LEIS_ALTERADAS WHERE CODIGO = 9002"), 12);
    const TAnswer detail = Get("detalhe/?leiNlei=900");
    ASSERT_EQ(detail.Body["data"]["leisAlteradas"].size(), 1u) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["leisAlteradas"][0]["leiAlterada"], 12);
}

TEST_F(LeisAutorizativasTest, DeletesRefuseLawsThatOthersName) {
    ASSERT_EQ(Save(Law(1000, {Clause(1), Clause(2)})).Status, 200);
    // The agreement, the credit opening and the decree inserted below each name this clause by id
    // and also the law by number, so they block both ways of deleting.
    const int id = static_cast<int>(Value(
        "SELECT ID V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 1000 AND LEI_TIPO_DECRETO = 1"));
    Sql("INSERT INTO CON_CONVENIO (ID, CONV_NUMERO, CONV_ANO, ENT_CODIGO, ID_LEI, LEI_NLEI,"
        " LEI_ANO) VALUES (9901, '55', 2024, 1, " +
        std::to_string(id) + ", 1000, 2024)");
    Sql("INSERT INTO CON_ABERTURA_CREDITO (AB_CODIGO, ID_LEI, LEI_NLEI, LEI_ANO) VALUES (66, " +
        std::to_string(id) + ", 1000, 2024)");
    Sql("INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, DEC_NLEI, DEC_TIPO, ID_LEI)"
        " VALUES (9903, 77, 2024, 1000, 1, " +
        std::to_string(id) + ")");
    const std::string prefix = "Esta Lei não pode ser excluída, pois o lançamento possui vinculos ";
    // Every record that blocks gives an entry of its own, in this order: agreement, credit
    // opening, decree. The text quotes the record's visible number, such as 77, not its row id
    // 9903.
    const TEntries all = {{"DELETE", prefix + "com o convênio 55."},
                          {"DELETE", prefix + "com a abertura de créditos 66."},
                          {"DELETE", prefix + "com o decreto 77."}};
    // Deleting the single clause and deleting the whole law must be refused with the same list.
    for (const std::string& path : {std::to_string(id), std::string("leis/1000")}) {
        SCOPED_TRACE(path);
        const TAnswer refused = Delete(path);
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(Entries(refused.Body["data"]), all) << refused.Body.dump();
    }
    // A refused delete is complete: neither clause was removed.
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 1000"), 2);

    // Freed of the agreement and the opening, only the decree holds the whole law.
    Sql("DELETE FROM CON_CONVENIO WHERE ID = 9901");
    Sql("DELETE FROM CON_ABERTURA_CREDITO WHERE AB_CODIGO = 66");
    // Clears only the link to the clause; DEC_NLEI still holds 1000. A whole law is checked by its
    // number and a single clause by its id, so the first stays refused while the second becomes
    // deletable.
    Sql("UPDATE CON_DECRETOS SET ID_LEI = NULL WHERE ID = 9903");
    EXPECT_EQ(Entries(Delete("leis/1000").Body["data"]),
              (TEntries{{"DELETE", prefix + "com o decreto 77."}}));
    // A clause no record names goes alone.
    const TAnswer one = Delete(std::to_string(id));
    EXPECT_EQ(one.Status, 200) << one.Body.dump();
    EXPECT_EQ(one.Body["data"], "Lei excluída.");
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 1000"), 1);

    // Deleting something that does not exist answers 200 with status false and an error text,
    // unlike a refusal, which is a 400. Callers have to look at the body as well as the status.
    const TAnswer unknown = Delete("987654");
    EXPECT_EQ(unknown.Status, 200);
    EXPECT_EQ(unknown.Body["status"], false);
    EXPECT_EQ(unknown.Body["error"], "Lei não encontrada.");
    // The decree was the last record naming law 1000; without it the remaining clause, of kind 2,
    // can go through the route for the whole law.
    Sql("DELETE FROM CON_DECRETOS WHERE ID = 9903");
    const TAnswer whole = Delete("leis/1000");
    EXPECT_EQ(whole.Status, 200) << whole.Body.dump();
    EXPECT_EQ(whole.Body["data"], "Lei excluída.");
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 1000"), 0);
    EXPECT_EQ(Delete("leis/1000").Body["error"], "Lei não encontrada.");
}

TEST_F(LeisAutorizativasTest, MarginRouteSetsTheFlagOfEveryClause) {
    ASSERT_EQ(Save(Law(1100, {Clause(1), Clause(2)})).Status, 200);
    // The path holds the law number and then the flag. A flag other than 0 or 1 and a number that
    // is 0 or not numeric are refused, each with its own message. A null Error marks a row that
    // must succeed.
    const struct {
        const char* Path;
        int Status;
        const char* Error;
    } cases[] = {
        {"consomemargem/5/2", 400,
         "O campo para alteração consomemargem deve ser informado como 0 ou 1."},
        {"consomemargem/5/x", 400,
         "O campo para alteração consomemargem deve ser informado como 0 ou 1."},
        {"consomemargem/0/1", 400, "O número da lei deve ser informado."},
        {"consomemargem/abc/1", 400, "O número da lei deve ser informado."},
        {"consomemargem/5/0", 200, nullptr},
        {"consomemargem/1100/1", 200, nullptr},
    };
    // Law 5 is never saved by these tests, yet "consomemargem/5/0" expects the success text. A 200
    // therefore does not show that a row changed; the count after the loop does that for law 1100.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const TAnswer answer = Post(c.Path);
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        if (c.Error != nullptr)
            EXPECT_EQ(answer.Body["error"], c.Error);
        else
            EXPECT_EQ(answer.Body["data"], "A lei foi alterada a margem orçamentária-BG.");
    }
    // Both clauses carry the flag after one call, since the route addresses the law by its number
    // and not a clause by its id.
    EXPECT_EQ(Value("SELECT COUNT(*) V FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = 1100"
                    " AND CONSOME_MARGEM = 1"),
              2);
}

}  // namespace leis_autorizativas_tests
