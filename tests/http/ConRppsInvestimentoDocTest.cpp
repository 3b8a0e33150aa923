// The documents of the investments ("api/v1/torvane/contabil/investimentodoc/"): the checks of
// a save with the body's member names, the request's entity and exercise, the numbering (also
// under concurrent saves), the refusal of a second document of the same investment, type and
// date, the file names, the upload and preview of the PDF in a temporary repository named by
// the agent's configuration, and the delete.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

namespace rpps_investimento_doc_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

// Ends in a slash so that the tests append a key, "upload/" or "preview/" to it directly.
const std::string kRoot = "/api/v1/torvane/contabil/investimentodoc/";
// One number serves as the row's ID and as INVS_NUMINVESTIMENTO, so a body built from it agrees
// with the row inserted in SetUpTestSuite on both members.
constexpr int kInv = 96112;     // the investment's ID and number
constexpr int kTipoInv = 9611;  // TI_TIPO_INVESTIMENTO.ID
// SetUpTestSuite inserts this code and the next one, kTdd + 1, so that a test can save a second
// type of document on a date already taken.
constexpr int kTdd = 9612;      // the document type
const char* const kNoFile = "Não existe arquivo vinculado.";
const char* const kPreviewFailure = "Falha ao requisitar o pdf do documento do investimento.";

// The tests share the session and the lookup rows, which are set up once for the suite, while
// documents and stored files are cleared before each test. The helpers send requests in the name
// of an entity, and the checks then read the database and the repository directly instead of
// trusting the answer alone.
class ConRppsInvestimentoDocTest : public testing_support::TSessionSuite {
protected:
    // A local static handed out by reference: it is built at its first use and assigned once by
    // SetUpTestSuite. Before that it is an empty path, and the folders derived from it would be
    // relative to the working directory.
    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path Repository() { return Root() / "repositorio"; }
    // The RPPS folder of 2024 every entity shared before documents had their entity's folder.
    static fs::path SharedFolder() { return Repository() / "ARQUIVOS" / "S1" / "2024" / "RPPS"; }
    // Where the tests expect an entity's uploads to lie, for example .../2024/RPPS/ENT_2 for
    // entity 2.
    static fs::path Folder(int AEntity = 1) {
        return SharedFolder() / ("ENT_" + std::to_string(AEntity));
    }

    // The order matters: the agent's folder and its configuration must exist before the variable
    // names them, and the variable must be set before the base class starts the session.
    static void SetUpTestSuite() {
        // The process ID keeps test processes running at the same time apart. An ID can come round
        // again, so leftovers of an earlier run under the same name are removed first.
        Root() = fs::temp_directory_path() / ("torvane-invdoc-" + std::to_string(getpid()));
        fs::remove_all(Root());
        fs::create_directories(Root() / "agent");
        fs::create_directories(Repository());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it.
        std::ofstream(Root() / "agent" / "ZoZUredidu.ini")
            << "[SERVIDOR]\nREPOSITORIO=" << Repository().string() << "\n";
        setenv("TORVANE_AGENT_DIR", (Root() / "agent").c_str(), 1);
        TSessionSuite::SetUpTestSuite();
        // Taken back at once, so that suites run later in the same process do not inherit this
        // agent's folder.
        unsetenv("TORVANE_AGENT_DIR");
        // A fatal assertion in the base set-up ends only that function. Without this check the
        // inserts below would go on with a session that may not be there.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_INVESTIMENTO (ID, EXE_ANO, TINV_CODIGO, TINV_DESCRICAO)"
            " VALUES (?, 2024, 7, 'Fundos de renda fixa')",
            {kTipoInv});
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_DOCUMENTO_DIVERSO (TDD_CODIGO, TDD_DESCRICAO)"
            " VALUES (?, 'Autorização de aplicação')",
            {kTdd});
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_DOCUMENTO_DIVERSO (TDD_CODIGO, TDD_DESCRICAO)"
            " VALUES (?, 'Parecer do comitê')",
            {kTdd + 1});
        // The type's code 7 and its ID repeat the row inserted above, and Document() sends the
        // same 7, so the list can find the descriptions the tests compare.
        db->ExecuteSql(
            "INSERT INTO CON_RPPS_INVESTIMENTO (ID, ENT_CODIGO, EXE_ANO, INVS_ANO,"
            " INVS_NUMINVESTIMENTO, TINV_CODIGO, ID_TIPOINVEST, DESCRICAO)"
            " VALUES (?, 1, 2024, 2024, ?, 7, ?, 'Fundo IMA-B')",
            {kInv, kInv, kTipoInv});
    }
    // The session is closed before its folder goes. The error_code form of remove_all does not
    // throw, so a file that cannot be removed does not fail the suite.
    static void TearDownTestSuite() {
        TSessionSuite::TearDownTestSuite();
        std::error_code ec;
        fs::remove_all(Root(), ec);
    }
    // With the table empty the next number is 1 again, which the tests of the numbering count on.
    // The repository's root stays and only ARQUIVOS goes, so a test that writes there by hand has
    // to create the folders itself.
    void SetUp() override {
        Session->Database()->ExecuteSql("DELETE FROM CON_RPPS_INVESTIMENTO_DOC");
        std::error_code ec;
        fs::remove_all(Repository() / "ARQUIVOS", ec);
    }

    // A complete document of the investment, changed by AChanges.
    static TJson Document(const TJson& AChanges = TJson::object()) {
        TJson body = {{"descricao", "Autorização do conselho"},
                      {"idInvestimento", kInv},
                      {"invsAno", 2024},
                      {"invsNuminvestimento", kInv},
                      {"tinvCodigo", 7},
                      {"tddCodigo", kTdd},
                      {"invdocData", "15/03/2024"}};
        // Members given in AChanges replace those of the same name and new ones are added; none is
        // removed. A null stays in the body as null, so a body without its members has to be built
        // apart, as the empty case does.
        body.update(AChanges);
        return body;
    }
    // The header names the entity a request acts for. Requests of this file sent without it are
    // expected to act for entity 1, as the list and the delete show.
    static httplib::Headers Of(int AEntity) { return {{"entidade", std::to_string(AEntity)}}; }
    static TAnswer Save(const TJson& ABody, bool APut = false, int AEntity = 1) {
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot, Of(AEntity), ABody.dump(), "application/json")
                           : client.Post(kRoot, Of(AEntity), ABody.dump(), "application/json"));
    }
    // The first column of the first row as text. No row and a NULL both give "null", so a check
    // that expects "null" cannot tell a missing row from an empty column.
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static TAnswer Upload(const std::string& AId, const std::string& AFolder,
                          const std::string& AName, const std::string& AContent, int AEntity = 1) {
        // The first two items have no file name and so travel as plain form fields. The file part
        // is called documento.pdf in every upload, which leaves FileNames as the name a test
        // varies.
        httplib::MultipartFormDataItems items = {
            {"internalPath", AFolder, "", ""},
            {"FileNames", AName, "", ""},
            {"arquivos", AContent, "documento.pdf", "application/pdf"}};
        return Answer(Session->Client().Post(kRoot + "upload/" + AId, Of(AEntity), items));
    }
    // Returns the raw result because the body of a success is the PDF's bytes and not JSON, and
    // because the tests also read its headers. The result is empty when the request itself failed,
    // so test it before using it.
    static httplib::Result Preview(const std::string& AId, int AEntity = 1) {
        return Session->Client().Get(kRoot + "preview/" + AId, Of(AEntity));
    }
    // The key of a new document of the entity with the number and date.
    static std::string Saved(int AEntity, int ANumber, const char* ADate) {
        const TAnswer saved =
            Save(Document({{"idDocumento", ANumber}, {"invdocData", ADate}}), false, AEntity);
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void. After
        // a failure the caller gets "0", a key whose preview is refused.
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Status == 200 ? std::to_string(saved.Body["data"]["id"].get<int>()) : "0";
    }
    // A preview refused as a missing file.
    static void Refused(const std::string& AId, const char* AWhy, int AEntity = 1) {
        // The reason is added to the failure messages below, which would otherwise be alike for
        // every caller.
        SCOPED_TRACE(AWhy);
        const TAnswer answer = Answer(Preview(AId, AEntity));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], kPreviewFailure);
        EXPECT_EQ(answer.Body["error"], kNoFile);
    }
};

TEST_F(ConRppsInvestimentoDocTest, ChecksNameTheBodyMembers) {
    // Each body goes with the whole list of errors expected for it. Zero, a negative code, null
    // and a text of blanks all count as not filled in. A date that cannot be read gives a single
    // error under the path "undefined" instead of the member's name.
    const struct {
        const char* Name;
        TJson Body;
        TJson Errors;
    } cases[] = {
        {"empty body: every required member, in order", TJson::object(), TJson::parse(R"([
            {"path":"descricao","message":"O campo Descricao está em branco."},
            {"path":"invsAno","message":"O campo nvestimento/Ano está em branco."},
            {"path":"invsNuminvestimento","message":"O campo nvestimento/Ano está em branco."},
            {"path":"tinvCodigo","message":"O campo tipo do investimento está em branco."},
            {"path":"idInvestimento","message":"O campo id do investimento está em branco."},
            {"path":"tddCodigo","message":"O campo tipo do documento está em branco."},
            {"path":"invdocData","message":"O campo data do documento está em branco."}])")},
        {"blank description and zeros",
         Document({{"descricao", "   "}, {"tinvCodigo", 0}, {"tddCodigo", -1}}), TJson::parse(R"([
            {"path":"descricao","message":"O campo Descricao está em branco."},
            {"path":"tinvCodigo","message":"O campo tipo do investimento está em branco."},
            {"path":"tddCodigo","message":"O campo tipo do documento está em branco."}])")},
        {"null investment and blank date",
         Document({{"idInvestimento", nullptr}, {"invdocData", " "}}), TJson::parse(R"([
            {"path":"idInvestimento","message":"O campo id do investimento está em branco."},
            {"path":"invdocData","message":"O campo data do documento está em branco."}])")},
        {"a date that does not read", Document({{"invdocData", "31/13/2024"}}),
         TJson::parse(R"([{"path":"undefined","message":"Data inválida '31/13/2024'"}])")},
    };
    // The arrays are compared element by element, so the order of the errors is checked along with
    // their texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Save(c.Body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"], c.Errors) << answer.Body.dump();
    }
    // Checked after the loop: not one of the refused bodies may have left a row behind.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_INVESTIMENTO_DOC"), "0");

    // A JSON array is valid JSON but has no members to check, so the answer's data is one sentence
    // and not a list of errors.
    const TAnswer noObject = Answer(Session->Client().Post(kRoot, "[1]", "application/json"));
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], "Não foi possível salvar o documento do investimento");
}

// The steps build on each other's rows: the first save takes number 1, the refused one must leave
// nothing, the update keeps the count at 1, and so the next new document gets number 2.
TEST_F(ConRppsInvestimentoDocTest, SaveTakesTheRequestsEntityNumbersAndRefusesASecondOfTheDate) {
    // The body names entity 2 and no exercise: the document is the request's entity's, of its
    // exercise, and takes number 1.
    const TAnswer first = Save(Document({{"entCodigo", 2}, {"exeAno", nullptr}}));
    // Fatal, because the lines below read members that a refused save does not answer.
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const TJson& saved = first.Body["data"];
    EXPECT_EQ(saved["entCodigo"], 1);
    EXPECT_EQ(saved["exeAno"], 2024);
    EXPECT_EQ(saved["idDocumento"], 1);
    const int id = saved["id"];
    ASSERT_GT(id, 0);
    // The answer came after the commit: another connection reads the row.
    const std::string row = " FROM CON_RPPS_INVESTIMENTO_DOC WHERE ID = " + std::to_string(id);
    // Three columns in one reading. In SQL a NULL joined with || makes the whole text NULL, so a
    // column left empty would show as "null" and fail the check.
    EXPECT_EQ(Value("SELECT ENT_CODIGO || '/' || EXE_ANO || '/' || ID_DOCUMENTO" + row),
              "1/2024/1");
    EXPECT_EQ(Value("SELECT INVDOC_DATA" + row), "15/03/2024 00:00:00");
    // The mark of a stored file stays empty until an upload; the save does not set it.
    EXPECT_EQ(Value("SELECT ARQ_REPOSITORIO" + row), "null");

    // A second document of the investment, type and date is refused; as an update of the first
    // (its own number) it passes and keeps its row.
    const TAnswer twice = Save(Document());
    EXPECT_EQ(twice.Status, 400) << twice.Body.dump();
    EXPECT_EQ(twice.Body["data"], TJson::parse(R"([{"path":"invdocData",
        "message":"Já existe um Documento para esse Investimento / Tipo nessa data"}])"));
    // The body has the same investment, type and date as the row it updates, so the check for a
    // second document must leave out the document being saved.
    const TAnswer again = Save(
        Document({{"id", id}, {"idDocumento", 1}, {"descricao", "Autorização revista"}}), true);
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["id"], id);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_INVESTIMENTO_DOC"), "1");
    EXPECT_EQ(Value("SELECT DESCRICAO" + row), "Autorização revista");

    // Another type on the same date is another document, numbered 2.
    const TAnswer other = Save(Document({{"tddCodigo", kTdd + 1}}));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_EQ(other.Body["data"]["idDocumento"], 2);

    // The list: the request's entity's documents with their descriptions, filtered by the
    // JSON names.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_RPPS_INVESTIMENTO_DOC (ID_DOCUMENTO, EXE_ANO, ENT_CODIGO, TDD_CODIGO,"
        " ID_INVESTIMENTO, DESCRICAO) VALUES (1, 2024, 2, ?, ?, 'De outra entidade')",
        {kTdd, kInv});
    const TAnswer all = Answer(Session->Client().Get(kRoot));
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    const TJson& docs = all.Body["data"]["conRppsInvestimentoDocs"];
    // Three rows are in the table by now, and the one inserted for entity 2 must be left out.
    ASSERT_EQ(docs.size(), 2u) << all.Body.dump();
    // The three descriptions come from the rows of SetUpTestSuite, not from the saved body. The
    // date comes back as day/month/year, the form in which it was sent.
    EXPECT_EQ(docs[0]["descricaoInvestimento"], "Fundo IMA-B");
    EXPECT_EQ(docs[0]["tinvDescricao"], "Fundos de renda fixa");
    EXPECT_EQ(docs[0]["tddDescricao"], "Autorização de aplicação");
    EXPECT_EQ(docs[0]["invdocData"], "15/03/2024");
    const TAnswer byType =
        Answer(Session->Client().Get(kRoot + "?tddCodigo=" + std::to_string(kTdd + 1)));
    ASSERT_EQ(byType.Body["data"]["conRppsInvestimentoDocs"].size(), 1u) << byType.Body.dump();
    EXPECT_EQ(byType.Body["data"]["conRppsInvestimentoDocs"][0]["tddDescricao"],
              "Parecer do comitê");
}

// Saves at the same time each take a number of their own: none overwrites another's row.
TEST_F(ConRppsInvestimentoDocTest, ConcurrentSavesTakeNumbersOfTheirOwn) {
    // Six saves on the dates 10/04 to 15/04/2024. The dates differ so that no save is refused as a
    // second document of its date, and whatever fails is the numbering.
    constexpr int kSaves = 6;
    // Sized before the threads start and not resized afterwards: each thread writes its own
    // element, so no lock is needed.
    std::vector<int> status(kSaves, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kSaves; ++i)
        threads.emplace_back([i, &status] {
            const std::string date = std::to_string(10 + i) + "/04/2024";
            auto res = Session->Client().Post(kRoot, Document({{"invdocData", date}}).dump(),
                                              "application/json");
            // A request that got no answer is kept as -1, which the check after the join reports
            // under its index.
            status[i] = res ? res->status : -1;
        });
    // All threads must have ended before their statuses are read and the rows counted.
    for (auto& thread : threads) thread.join();
    for (int i = 0; i < kSaves; ++i) EXPECT_EQ(status[i], 200) << i;
    // Read together, the three queries pin the numbers down: six rows, six different numbers and a
    // highest of 6 leave just 1 to 6, with no gap and no repeat.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_INVESTIMENTO_DOC"), std::to_string(kSaves));
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT ID_DOCUMENTO) FROM CON_RPPS_INVESTIMENTO_DOC"),
              std::to_string(kSaves));
    EXPECT_EQ(Value("SELECT MAX(ID_DOCUMENTO) FROM CON_RPPS_INVESTIMENTO_DOC"),
              std::to_string(kSaves));
}

TEST_F(ConRppsInvestimentoDocTest, UploadAndPreviewOfTheDocumentsFile) {
    // Numbers 7 and 123456 of March 2024: five digits at least, never cut.
    const struct {
        // The expected name is made of the date's year and month and the number filled up to five
        // digits: 7 on 01/03/2024 gives 202403 and 00007, while 123456 is longer already and is
        // written whole.
        int Number;
        const char* Date;
        const char* FileName;
    } files[] = {{7, "01/03/2024", "INVDOC_202403_00007.PDF"},
                 {123456, "31/03/2024", "INVDOC_202403_123456.PDF"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.FileName);
        // Both documents have the same investment and type and pass because their dates differ.
        // The number sent in the body is kept instead of the next free one.
        const TAnswer saved = Save(Document({{"idDocumento", f.Number}, {"invdocData", f.Date}}));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        EXPECT_EQ(saved.Body["data"]["idDocumento"], f.Number);
        const std::string id = std::to_string(saved.Body["data"]["id"].get<int>());

        Refused(id, "no file yet");
        // The content carries the file's name, so a preview that sent the other document's file
        // would fail the comparison.
        const std::string content = std::string("%PDF-1.4 documento ") + f.FileName;
        // The form names the shared RPPS folder with backslashes, yet the file is looked for in
        // the entity's own folder below it.
        const TAnswer uploaded = Upload(id, "ARQUIVOS\\S1\\2024\\RPPS\\", f.FileName, content);
        ASSERT_EQ(uploaded.Status, 200) << uploaded.Body.dump();
        EXPECT_EQ(uploaded.Body["items"][0]["fileName"], f.FileName);
        EXPECT_EQ(testing_support::ReadFile(Folder() / f.FileName), content);
        // The upload also marks the row, which the save had left empty.
        EXPECT_EQ(Value("SELECT ARQ_REPOSITORIO FROM CON_RPPS_INVESTIMENTO_DOC WHERE ID = " + id),
                  "S");
        const auto pdf = Preview(id);
        ASSERT_TRUE(pdf);
        EXPECT_EQ(pdf->status, 200);
        EXPECT_EQ(pdf->get_header_value("Content-Type"), "application/pdf");
        EXPECT_EQ(pdf->body, content);
    }
    // Back to document 7, whose key the loop kept to itself.
    const std::string id = Value("SELECT ID FROM CON_RPPS_INVESTIMENTO_DOC WHERE ID_DOCUMENTO = 7");

    // No mark with the file in place is sent; "N" is refused whatever the repository holds.
    auto db = Session->Database();
    db->ExecuteSql("UPDATE CON_RPPS_INVESTIMENTO_DOC SET ARQ_REPOSITORIO = NULL WHERE ID = " + id);
    const auto unmarked = Preview(id);
    ASSERT_TRUE(unmarked);
    EXPECT_EQ(unmarked->status, 200);
    // The file still lies in the folder here, so the refusal can only come from the mark.
    db->ExecuteSql("UPDATE CON_RPPS_INVESTIMENTO_DOC SET ARQ_REPOSITORIO = 'N' WHERE ID = " + id);
    Refused(id, "marked N");
    Refused("0", "id 0");
    Refused("-3", "id below 0");
    Refused("424242", "unknown id");
    // The mark is set back before the file is removed. Were it still "N", the next refusal would
    // prove nothing about the missing file.
    db->ExecuteSql("UPDATE CON_RPPS_INVESTIMENTO_DOC SET ARQ_REPOSITORIO = 'S' WHERE ID = " + id);
    fs::remove(Folder() / "INVDOC_202403_00007.PDF");
    Refused(id, "file missing");

    // A key of no document of the request's entity stores nothing.
    db->ExecuteSql(
        "INSERT INTO CON_RPPS_INVESTIMENTO_DOC (ID_DOCUMENTO, EXE_ANO, ENT_CODIGO, TDD_CODIGO,"
        " ID_INVESTIMENTO, DESCRICAO) VALUES (9, 2024, 2, ?, ?, 'De outra entidade')",
        {kTdd, kInv});
    // A document that exists but belongs to entity 2, while the uploads below are made for entity
    // 1.
    const std::string foreign =
        Value("SELECT ID FROM CON_RPPS_INVESTIMENTO_DOC WHERE ENT_CODIGO = 2");
    // A key nobody has, one that is not a number and one of another entity must all be answered
    // alike.
    for (const std::string& wrong : {std::string("424242"), std::string("abc"), foreign}) {
        SCOPED_TRACE(wrong);
        const TAnswer refused =
            Upload(wrong, "ARQUIVOS\\S1\\2024\\RPPS\\", "RECUSADO.PDF", "%PDF-1.4 recusado");
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(refused.Body["data"], TJson::parse(R"([{"path":"id",
            "message":"Documento do investimento não encontrado."}])"));
        EXPECT_FALSE(fs::exists(Folder() / "RECUSADO.PDF"));
    }
    // The refused upload must not have marked the other entity's row either.
    EXPECT_EQ(Value("SELECT ARQ_REPOSITORIO FROM CON_RPPS_INVESTIMENTO_DOC WHERE ID = " + foreign),
              "null");

    // Names from the form never lead out of the repository: the server names the file from the
    // document, so steps up and an absolute folder only replace the document's own file.
    const struct {
        const char* Folder;
        const char* Name;
        fs::path Outside;
    } outside[] = {
        {"..\\..\\", "FORA.PDF", Root().parent_path() / "FORA.PDF"},
        {"ARQUIVOS\\S1\\2024\\RPPS\\", "..\\..\\..\\..\\..\\FORA.PDF", Root() / "FORA.PDF"},
        {"ARQUIVOS\\S1\\2024\\RPPS\\", "../../../../../FORA.PDF", Root() / "FORA.PDF"}};
    // Outside is where the form's path would lead if it were followed from the repository. The
    // first climbs two folders, past the suite's root. The others go down four folders and up
    // five, which ends in the root itself, beside the repository.
    for (const auto& o : outside) {
        SCOPED_TRACE(std::string(o.Folder) + " " + o.Name);
        const TAnswer stored = Upload(id, o.Folder, o.Name, "%PDF-1.4 fora");
        EXPECT_EQ(stored.Status, 200) << stored.Body.dump();
        EXPECT_EQ(stored.Body["items"][0]["fileName"], "INVDOC_202403_00007.PDF");
        EXPECT_EQ(testing_support::ReadFile(Folder() / "INVDOC_202403_00007.PDF"), "%PDF-1.4 fora");
        EXPECT_FALSE(fs::exists(o.Outside));
    }
    // An absolute folder is a case of its own: joining paths with std::filesystem drops the left
    // side when the right one is absolute, so a plain join would leave the repository without a
    // single step up.
    Upload(id, Root().c_str(), "FORA.PDF", "%PDF-1.4 fora");
    EXPECT_FALSE(fs::exists(Root() / "FORA.PDF"));
}

TEST_F(ConRppsInvestimentoDocTest, DeleteRemovesTheRowAndLeavesThePdf) {
    const TAnswer saved = Save(Document());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"]["id"].get<int>());
    // The table was empty, so the document has number 1 and its file is 00001 of March 2024.
    ASSERT_EQ(
        Upload(id, "ARQUIVOS\\S1\\2024\\RPPS\\", "INVDOC_202403_00001.PDF", "%PDF-1.4 x").Status,
        200);

    // Another entity's delete does not find it.
    const TAnswer other =
        Answer(Session->Client().Delete(kRoot + id, httplib::Headers{{"entidade", "2"}}));
    // A key that is not found is answered with 200 and a false status, so the HTTP status alone
    // does not tell whether anything was deleted.
    EXPECT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_EQ(other.Body["status"], false);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_INVESTIMENTO_DOC"), "1");

    const TAnswer deleted = Answer(Session->Client().Delete(kRoot + id));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(deleted.Body["data"], "Documento do investimento excluído.");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_INVESTIMENTO_DOC"), "0");
    // The delete takes the row and leaves the stored file where it was.
    EXPECT_TRUE(fs::exists(Folder() / "INVDOC_202403_00001.PDF"));

    const TAnswer again = Answer(Session->Client().Delete(kRoot + id));
    EXPECT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["status"], false);
    EXPECT_EQ(again.Body["error"], "Documento do investimento não encontrado.");
}

// Entities number their documents each on their own: the same number in the same month is two
// files, each in its entity's folder, and each entity's preview sends its own.
TEST_F(ConRppsInvestimentoDocTest, EntitiesDocumentsOfTheSameNumberAndMonthKeepTheirOwnFiles) {
    const std::string first = Saved(1, 5, "10/03/2024");
    const std::string second = Saved(2, 5, "20/03/2024");
    // Also stops the test when both saves failed, since Saved then gives "0" twice.
    ASSERT_NE(first, second);
    // Entity 2 uploads first. If both wrote to one file, entity 1's content would remain and the
    // check of entity 2 would fail.
    const struct {
        int Entity;
        std::string Id;
        const char* Content;
    } uploads[] = {{2, second, "%PDF-1.4 da entidade 2"}, {1, first, "%PDF-1.4 da entidade 1"}};
    for (const auto& u : uploads) {
        SCOPED_TRACE(u.Entity);
        const TAnswer uploaded = Upload(u.Id, "ARQUIVOS\\S1\\2024\\RPPS\\",
                                        "INVDOC_202403_00005.PDF", u.Content, u.Entity);
        ASSERT_EQ(uploaded.Status, 200) << uploaded.Body.dump();
        EXPECT_EQ(uploaded.Body["items"][0]["fileName"], "INVDOC_202403_00005.PDF");
    }
    // A loop of its own, because the files may be compared only after both uploads are done; an
    // overwritten file would go unseen otherwise.
    for (const auto& u : uploads) {
        SCOPED_TRACE(u.Entity);
        EXPECT_EQ(testing_support::ReadFile(Folder(u.Entity) / "INVDOC_202403_00005.PDF"),
                  u.Content);
        const auto pdf = Preview(u.Id, u.Entity);
        ASSERT_TRUE(pdf);
        EXPECT_EQ(pdf->status, 200);
        EXPECT_EQ(pdf->get_header_value("Content-Disposition"),
                  "inline; filename=\"INVDOC_202403_00005.PDF\"");
        EXPECT_EQ(pdf->body, u.Content);
    }
    // Nothing may land in the shared folder, where the two names would meet.
    EXPECT_FALSE(fs::exists(SharedFolder() / "INVDOC_202403_00005.PDF"));
    // Neither entity reaches the other's document.
    Refused(second, "entity 2's document asked by entity 1", 1);
    Refused(first, "entity 1's document asked by entity 2", 2);
}

// A file stored before documents had their entity's folder lies in the shared RPPS folder. It
// is still its document's when no other entity has a document of that number and month; when
// another entity has one, the file may be that one's and is never sent. A file in the entity's
// folder comes first.
TEST_F(ConRppsInvestimentoDocTest, AFileOfTheSharedFolderIsSentOnlyWhenNoOtherEntityBearsItsName) {
    // Number 3 of April belongs to entity 1 alone, while number 4 is borne by both entities. Their
    // days differ, but the file name holds just year and month, so both come to
    // INVDOC_202404_00004.PDF.
    const std::string own = Saved(1, 3, "05/04/2024");
    const std::string shared = Saved(1, 4, "08/04/2024");
    const std::string foreign = Saved(2, 4, "06/04/2024");
    // SetUp removed ARQUIVOS and nothing has been uploaded yet, so the folders have to be made
    // before the old files are written.
    fs::create_directories(SharedFolder());
    std::ofstream(SharedFolder() / "INVDOC_202404_00003.PDF") << "%PDF-1.4 antigo 3";
    std::ofstream(SharedFolder() / "INVDOC_202404_00004.PDF") << "%PDF-1.4 antigo 4";
    auto db = Session->Database();
    // All three are marked as stored, so that the refusals below come from the shared name and not
    // from the mark.
    db->ExecuteSql("UPDATE CON_RPPS_INVESTIMENTO_DOC SET ARQ_REPOSITORIO = 'S'");

    const auto legacy = Preview(own);
    ASSERT_TRUE(legacy);
    EXPECT_EQ(legacy->status, 200);
    EXPECT_EQ(legacy->body, "%PDF-1.4 antigo 3");
    Refused(shared, "entity 2 has a document 4 of April", 1);
    Refused(foreign, "entity 1 has a document 4 of April", 2);

    // Once uploaded again, each entity's own file is sent.
    ASSERT_EQ(Upload(shared, "", "x.pdf", "%PDF-1.4 novo 4 da 1").Status, 200);
    // The empty folder and the name x.pdf do not matter: the file is stored under the document's
    // own name in the entity's folder.
    ASSERT_EQ(Upload(own, "", "x.pdf", "%PDF-1.4 novo 3").Status, 200);
    EXPECT_EQ(Preview(shared)->body, "%PDF-1.4 novo 4 da 1");
    EXPECT_EQ(Preview(own)->body, "%PDF-1.4 novo 3");
    // Entity 1's new file changes nothing for entity 2, which has none in its own folder and still
    // shares the old file's name.
    Refused(foreign, "still entity 1's name too", 2);
    // The upload wrote beside the old file and did not move or replace it.
    EXPECT_EQ(testing_support::ReadFile(SharedFolder() / "INVDOC_202404_00004.PDF"),
              "%PDF-1.4 antigo 4");
}

}  // namespace rpps_investimento_doc_tests
