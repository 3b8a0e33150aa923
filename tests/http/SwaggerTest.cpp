/*
 * Runs the real server with its documentation switched on and checks the Swagger 2.0 document it
 * serves, the page that shows it and the files that page loads. The fixture starts one server for
 * the suite, fetches the document once and keeps it both as raw text and as parsed JSON; the tests
 * on its content read those copies, while the page tests send new requests to the same server. Two
 * tests lean on outside programs, node and chromium, and skip themselves where these are not
 * installed. The last test starts a server of its own without the setting.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ServerProcess.hpp"

namespace swagger_tests {

using TJson = nlohmann::ordered_json;
using testing_support::TServerProcess;
namespace fs = std::filesystem;

const char* const kSubfuncaoPath = "/api/v2/torvane/contabil/tbo_subfuncao/";
const char* const kSegmentoPath = "/api/v2/torvane/contabil/ti_tipo_segmento/";

// The build copies swagger-ui-dist's files beside the executable.
fs::path BuiltUiFolder() {
    return fs::path(test_build::Executable()).parent_path() / "swagger-ui";
}

// Lies in the source tree, not beside the executable: the validator script and its node_modules
// are used from where they are installed.
fs::path SwaggerToolsFolder() {
    return fs::path(test_build::SourceFolder()) / "tools" / "swagger";
}

// The shell's own lookup decides: command -v exits with 0 only for a name it can resolve. The name
// goes into the line unquoted, so callers pass a plain program name.
bool HasCommand(const std::string& ACommand) {
    return std::system(("command -v " + ACommand + " >/dev/null 2>&1").c_str()) == 0;
}

// What a command printed (stdout and stderr) and its exit code.
std::pair<std::string, int> RunCommand(const std::string& ACommand) {
    std::string output;
    FILE* pipe = popen((ACommand + " 2>&1").c_str(), "r");
    // Shares the code -1 with a command ended by a signal; the text tells the two apart.
    if (pipe == nullptr)
        return {"popen failed", -1};
    char buffer[4096];
    // Reads until fread gives 0, so the pipe is drained before pclose waits for the command. The
    // length is passed to append, which keeps zero bytes in the output.
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code: a command that exits with 3 has to be
    // unpacked to 3, and one killed by a signal has no exit code and gives -1.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Keeps the order of the document, so a comparison with a list checks the order of the parameters
// as well as their names. Without AIn the parameters of every kind are taken.
std::vector<std::string> Names(const TJson& AParameters, const char* AIn = nullptr) {
    std::vector<std::string> names;
    for (const TJson& parameter : AParameters) {
        if (AIn == nullptr || parameter["in"] == AIn)
            names.push_back(parameter["name"].get<std::string>());
    }
    return names;
}

// Code points of a UTF-8 text.
size_t Characters(const std::string& AText) {
    size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are left out. For "ê", bytes C3 AA, C3 masks
    // to C0 and counts, AA masks to 80 and does not: one character.
    for (unsigned char c : AText) count += (c & 0xC0) != 0x80;
    return count;
}

// One server with the documentation on, and the page's files in its program folder.
class SwaggerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Server = new TServerProcess("ShowLogs=1\nuseSwagger=1\n");
        std::error_code ec;
        // Without the built page files no link is made, and an error of the link goes into ec
        // instead of being thrown: the tests that need the page look for the bundle themselves and
        // skip.
        if (fs::exists(BuiltUiFolder() / "swagger-ui-bundle.js"))
            fs::create_directory_symlink(BuiltUiFolder(), Server->Home / "swagger-ui", ec);
        ASSERT_TRUE(Server->StartListening()) << Server->Console();
        auto answer = Client().Get("/swagger/doc/json");
        ASSERT_TRUE(answer) << Server->Console();
        ASSERT_EQ(answer->status, 200) << answer->body;
        // The raw text is kept beside the parsed form for the checks that search all of it and for
        // the validator, which gets what the server sent and not a new dump.
        DocumentText = answer->body;
        Document = TJson::parse(answer->body);
    }
    static void TearDownTestSuite() {
        delete Server;
        Server = nullptr;
    }
    // A new client for each call, so no test depends on a connection another one left. The answer
    // owns its body and outlives the temporary client.
    static httplib::Client Client() {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(10, 0);
        return client;
    }
    // Document is not const here, so a missing path or method is inserted as null rather than
    // reported; that is why a test asks is_object first. An insertion can also move neighbouring
    // entries of an ordered_json, so references held from earlier calls count on the later keys
    // being present.
    static const TJson& Operation(const char* APath, const char* AMethod) {
        return Document["paths"][APath][AMethod];
    }

    // Static because GoogleTest builds a new fixture object for each test, while the server and
    // its document are shared by the suite.
    static TServerProcess* Server;
    static std::string DocumentText;
    static TJson Document;
};

TServerProcess* SwaggerTest::Server = nullptr;
std::string SwaggerTest::DocumentText;
TJson SwaggerTest::Document;

TEST_F(SwaggerTest, DocumentsTheListOfATableWithItsFiltersHeadersAndHelp) {
    EXPECT_EQ(Document["swagger"], "2.0");
    EXPECT_EQ(Document["info"]["title"], "TORVANE_CONTABIL");
    EXPECT_EQ(Document["schemes"], TJson::array({"http"}));
    const TJson& list = Operation(kSubfuncaoPath, "get");
    ASSERT_TRUE(list.is_object()) << Document["paths"].dump();
    EXPECT_EQ(list["tags"], TJson::array({"tbo_subfuncao"}));
    EXPECT_EQ(list["summary"], "Listagem");
    // The first integer, string and date fields, then the column selection and the order.
    EXPECT_EQ(
        Names(list["parameters"], "query"),
        (std::vector<std::string>{"subCodigo", "subSubfuncao", "datamod", "[r0]", "orderBy"}));
    EXPECT_EQ(Names(list["parameters"], "header"),
              (std::vector<std::string>{"KV-Paginate", "offset", "page"}));
    const char* const headers[][3] = {{"KV-Paginate", "usa paginacao", "true"},
                                      {"offset", "quantidade por pagina ", "50"},
                                      {"page", "pagina atual", "1"}};
    // The same index walks the table and the parameters, so the three headers must be the first
    // entries of the list. Defaults are compared as strings: "50", not the number 50.
    for (size_t at = 0; at < 3; ++at) {
        const TJson& header = list["parameters"][at];
        EXPECT_EQ(header["description"], headers[at][1]) << headers[at][0];
        EXPECT_EQ(header["default"], headers[at][2]) << headers[at][0];
        EXPECT_EQ(header["type"], "string") << headers[at][0];
    }

    const std::string help = list["description"].get<std::string>();
    // Counted in code points, since the accented letters of the help take two bytes each and
    // size() would give more.
    EXPECT_EQ(Characters(help), 1477u);
    EXPECT_TRUE(
        help.starts_with("Listagem Geral\n\rVocê pode utilizar a busca para filtrar por "
                         "<br>intervalos, sequência ou ambos.<br><br>"));
    EXPECT_NE(help.find("<strong>ex: 1-9;&#42;8.</strong><br>\n\r\n\rtodos que não são nulos. "
                        "ex: field=IS_NOT_EMPTY('valor')\n\rcontém o número."),
              std::string::npos);
    EXPECT_NE(help.find("\n\rtexto ou número, maior. ou igual ex: field=GREATER_EQUALS(valor)\n\r"),
              std::string::npos);
    EXPECT_TRUE(
        help.ends_with("\n\rtexto igual. ex: field=EQUALS('valor')\n\rnúmero entre. ex: "
                       "field=NUMBER_IN(valor1,valor2)"));
    size_t breaks = 0;
    // The search goes on two characters later, past the pair just found, so "\n\r\n\r" counts as
    // two breaks and the empty line between them as a line.
    for (size_t at = help.find("\n\r"); at != std::string::npos; at = help.find("\n\r", at + 2))
        ++breaks;
    EXPECT_EQ(breaks, 22u) << "23 lines";
}

TEST_F(SwaggerTest, DocumentsSaveAndDeleteWithTheKeysAndRealEnvelopes) {
    const TJson& remove = Operation(kSegmentoPath, "delete");
    EXPECT_EQ(remove["summary"], "Delete");
    EXPECT_EQ(remove["description"], "Deletando um item");
    EXPECT_EQ(Names(remove["parameters"]), (std::vector<std::string>{"codigo", "exeAno"}));
    EXPECT_EQ(remove["tags"], TJson::array({"ti_tipo_segmento"}));
    const TJson& save = Operation(kSegmentoPath, "post");
    EXPECT_EQ(save["summary"], "inserir ou alterar");
    EXPECT_EQ(save["description"], "insere ou altera conforme o valor das chaves primarias");

    // The examples are what the envelope makes: an empty record's integers come out as null.
    const TJson& listed = Operation(kSubfuncaoPath, "get")["responses"]["200"]["schema"]["example"];
    EXPECT_EQ(listed["status"], true);
    // Must hold before the first element is read below.
    ASSERT_TRUE(listed["data"]["modelArray"].is_array()) << listed.dump();
    const TJson& record = listed["data"]["modelArray"][0];
    EXPECT_TRUE(record["subCodigo"].is_null()) << record.dump();
    EXPECT_TRUE(record["funCodigo"].is_null()) << record.dump();
    // Searched in the raw text, so it covers the examples of all operations and not just this
    // record.
    EXPECT_EQ(DocumentText.find("-987654321"), std::string::npos);
    const TJson& failed = Operation(kSubfuncaoPath, "get")["responses"]["400"]["schema"]["example"];
    EXPECT_EQ(failed["status"], false);
    // dump() leaves UTF-8 unescaped by default, so the accented text can be found as it is written
    // here.
    EXPECT_NE(failed.dump().find("Especificação do erro"), std::string::npos) << failed.dump();
    const TJson& body = save["parameters"][0];
    EXPECT_EQ(body["in"], "body");
    EXPECT_TRUE(body["schema"]["example"].contains("exeAno")) << body.dump();
    EXPECT_EQ(remove["responses"]["200"]["schema"]["example"]["status"], true);
    EXPECT_NE(remove["responses"]["200"].dump().find("Registro excluido com sucesso."),
              std::string::npos);

    const TJson& model = Document["definitions"]["TTboSubfuncaoModelClass"];
    EXPECT_EQ(model["properties"]["subCodigo"]["type"], "integer");
    EXPECT_EQ(model["properties"]["datamod"]["format"], "date-time");
    EXPECT_EQ(model["required"],
              TJson::array({"subCodigo", "mde", "relatorioGastos", "demonstraDemMde"}));
}

// The validator of the npm package checks the schema of Swagger 2.0 and its further rules.
TEST_F(SwaggerTest, DocumentIsValidSwagger2) {
    const fs::path tools = SwaggerToolsFolder();
    if (!fs::exists(tools / "node_modules" / "@apidevtools" / "swagger-parser") ||
        !HasCommand("node"))
        GTEST_SKIP() << "tools/swagger/node_modules is not installed (tools/setup-deps.sh)";
    const fs::path file = Server->Home / "swagger.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before node opens it.
    std::ofstream(file) << DocumentText;
    const auto [output, code] =
        RunCommand("node '" + (tools / "validate.js").string() + "' '" + file.string() + "'");
    EXPECT_EQ(code, 0) << output;
    // RunCommand mixes stderr into the output, so even a warning beside a valid result fails this
    // check.
    EXPECT_EQ(output, "valid\n");
}

// Only the page's own files, by their plain names, come from the program folder.
TEST_F(SwaggerTest, ServesThePageAndOnlyItsListedFiles) {
    if (!fs::exists(Server->Home / "swagger-ui" / "swagger-ui-bundle.js"))
        GTEST_SKIP() << "the build has no swagger-ui folder (tools/setup-deps.sh)";
    // A file that really exists but is not on the list, so its 401 below is a refusal and not a
    // missing file. The folder is a link, so this lands in the build's own swagger-ui folder and
    // is removed at the end.
    std::ofstream(Server->Home / "swagger-ui" / "secret.txt") << "x";
    auto page = Client().Get("/swagger/doc/html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_TRUE(page->get_header_value("Content-Type").starts_with("text/html"));
    EXPECT_NE(page->body.find("url: \"/swagger/doc/json\""), std::string::npos);
    EXPECT_EQ(page->body.find("http"), std::string::npos) << "no script from elsewhere";
    // A null ContentType marks a refused path, for which only the status is checked. %2F is an
    // encoded slash: decoded, the last row leads back to swagger-ui.css, a listed file, and is
    // still refused because it is not asked for by its plain name.
    const struct {
        const char* Path;
        int Status;
        const char* ContentType;
    } cases[] = {
        {"/swagger/doc/html/swagger-ui-bundle.js", 200, "application/javascript"},
        {"/swagger/doc/html/swagger-ui.css", 200, "text/css"},
        {"/swagger/doc/html/favicon-32x32.png", 200, "image/png"},
        {"/swagger/doc/html/secret.txt", 401, nullptr},
        {"/swagger/doc/html/..%2FVuvivova.ini", 401, nullptr},
        {"/swagger/doc/html/x/..%2Fswagger-ui.css", 401, nullptr},
    };
    for (const auto& c : cases) {
        auto answer = Client().Get(c.Path);
        ASSERT_TRUE(answer) << c.Path;
        EXPECT_EQ(answer->status, c.Status) << c.Path;
        if (c.ContentType != nullptr) {
            // Compared by prefix, which leaves room for a charset after the type.
            EXPECT_TRUE(answer->get_header_value("Content-Type").starts_with(c.ContentType))
                << c.Path;
            EXPECT_EQ(answer->body,
                      testing_support::ReadFile(BuiltUiFolder() / fs::path(c.Path).filename()))
                << c.Path;
        }
    }
    fs::remove(Server->Home / "swagger-ui" / "secret.txt");
}

// The real Swagger UI renders the served document in a headless browser.
TEST_F(SwaggerTest, PageRendersTheDocumentInHeadlessChromium) {
    if (!HasCommand("chromium"))
        GTEST_SKIP() << "chromium is not installed (tools/setup-deps.sh)";
    if (!fs::exists(Server->Home / "swagger-ui" / "swagger-ui-bundle.js"))
        GTEST_SKIP() << "the build has no swagger-ui folder (tools/setup-deps.sh)";
    // A profile of its own under the server's folder keeps the run apart from the user's browser
    // data.
    const fs::path profile = Server->Home / "chromium-profile";
    // The virtual time budget, in milliseconds, lets the page's scripts fetch and draw the
    // document before the DOM is printed. The browser's stderr is mixed in, so the checks below
    // only search the text.
    const auto [dom, code] = RunCommand(
        "chromium --headless --no-sandbox --disable-gpu --no-first-run "
        "--user-data-dir='" +
        profile.string() +
        "' --virtual-time-budget=10000 --dump-dom "
        "http://127.0.0.1:" +
        std::to_string(Server->Port) + "/swagger/doc/html");
    EXPECT_EQ(code, 0) << dom;
    EXPECT_NE(dom.find(kSubfuncaoPath), std::string::npos) << dom.substr(0, 3000);
    EXPECT_NE(dom.find(kSegmentoPath), std::string::npos);
    EXPECT_NE(dom.find("Listagem"), std::string::npos);
    EXPECT_NE(dom.find("inserir ou alterar"), std::string::npos);
}

// With the setting off the routes do not exist.
TEST(SwaggerOffTest, BothRoutesAnswerNotFound) {
    // Built without any settings text, and in a plain TEST, so the suite's server with the
    // documentation on plays no part.
    TServerProcess server;
    ASSERT_TRUE(server.StartListening()) << server.Console();
    httplib::Client client("127.0.0.1", server.Port);
    for (const char* path : {"/swagger/doc/json", "/swagger/doc/html"}) {
        auto answer = client.Get(path);
        ASSERT_TRUE(answer) << path;
        // 404 here, unlike the 401 an unlisted file gets while the documentation is on.
        EXPECT_EQ(answer->status, 404) << path;
    }
}

}  // namespace swagger_tests
