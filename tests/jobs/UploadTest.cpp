// Multipart uploads over HTTP through the test server's upload route: where the files land,
// what each item reports, and that nothing a client names can be written outside the base
// folder. The repository is a temporary folder named by the agent's configuration file.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/Digests.hpp"

namespace upload_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/testes/upload/";

struct TFile {
    std::string Name;
    std::string Content;
};

class UploadTest : public testing_support::TSessionSuite {
protected:
    // root/agent/ZoZUredidu.ini names root/repositorio; root/fora is a folder outside it that
    // a symbolic link inside the repository points to.
    static void SetUpTestSuite() {
        Root() = fs::temp_directory_path() / ("torvane-upload-" + std::to_string(getpid()));
        fs::remove_all(Root());
        fs::create_directories(Root() / "agent");
        fs::create_directories(Repository());
        fs::create_directories(Outside());
        std::ofstream(Root() / "agent" / "ZoZUredidu.ini")
            << "[SERVIDOR]\nREPOSITORIO=" << Repository().string() << "\n";
        std::ofstream(Outside() / "alvo.pdf") << "original";
        fs::create_directory_symlink(Outside(), Repository() / "ligada");
        fs::create_symlink(Outside() / "alvo.pdf", Repository() / "ligacao.pdf");
        // Only the server reads it, at its start.
        setenv("TORVANE_AGENT_DIR", (Root() / "agent").c_str(), 1);
        TSessionSuite::SetUpTestSuite();
        unsetenv("TORVANE_AGENT_DIR");
    }
    static void TearDownTestSuite() {
        TSessionSuite::TearDownTestSuite();
        std::error_code ec;
        fs::remove_all(Root(), ec);
    }

    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path Repository() { return Root() / "repositorio"; }
    static fs::path Outside() { return Root() / "fora"; }

    // Posts the files (all under the field "arquivos", in this order) with the form fields.
    static TAnswer Upload(const std::vector<TFile>& AFiles,
                          const std::map<std::string, std::string>& AFields = {},
                          const std::string& ADestino = "repositorio") {
        httplib::MultipartFormDataItems items;
        for (const auto& [name, value] : AFields) items.push_back({name, value, "", ""});
        for (const auto& file : AFiles)
            items.push_back({"arquivos", file.Content, file.Name, "application/pdf"});
        return Answer(Session->Client().Post(kRoute + ADestino, items));
    }

    // Every regular file below the temporary root with its content, links not followed.
    static std::map<std::string, std::string> Everything() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Root()))
            if (entry.is_regular_file() && !entry.is_symlink())
                files[entry.path().string()] = testing_support::ReadFile(entry.path());
        return files;
    }
};

TEST_F(UploadTest, FilesAreSavedUnderTheGivenNamesWithTheirDigests) {
    struct TCase {
        const char* Name;
        std::vector<TFile> Files;
        std::map<std::string, std::string> Fields;
        std::vector<std::string> Saved;  // relative to the repository, one per file
    };
    const std::vector<TCase> cases = {
        {"FileNames names both files",
         {{"um.pdf", "conteudo um"}, {"dois.pdf", "conteudo dois"}},
         {{"FileNames", "a.pdf,b.pdf"}},
         {"a.pdf", "b.pdf"}},
        {"one FileNames entry for two files: the second keeps its own name",
         {{"um.pdf", "conteudo um"}, {"dois.pdf", "conteudo dois"}},
         {{"FileNames", "a.pdf"}},
         {"a.pdf", "dois.pdf"}},
        {"quotes group a name with blanks, blanks separate, one leading / is dropped",
         {{"/um.pdf", "x"}, {"dois.pdf", "y"}, {"tres.pdf", "z"}},
         {{"FileNames", "\"lei com espaço.pdf\" , ,/c.pdf"}},
         {"lei com espaço.pdf", "dois.pdf", "c.pdf"}},
        {"internalPath makes the subfolders",
         {{"um.pdf", "lei 2024"}},
         {{"internalPath", " /LEIS/2024 "}},
         {"LEIS/2024/um.pdf"}},
        {"a second upload replaces the file of that name",
         {{"a.pdf", "conteudo novo"}},
         {},
         {"a.pdf"}},
    };
    const std::regex upperHex("[0-9A-F]{32}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Upload(c.Files, c.Fields);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& body = answer.Body;
        EXPECT_EQ(body["status"], true) << body.dump();
        EXPECT_EQ(body["filesCount"], c.Files.size());
        EXPECT_EQ(body["filesOK"], c.Files.size());
        EXPECT_EQ(body["boby"], "");
        ASSERT_EQ(body["items"].size(), c.Files.size()) << body.dump();
        for (size_t i = 0; i < c.Files.size(); ++i) {
            const TJson& item = body["items"][i];
            const fs::path saved = Repository() / c.Saved[i];
            EXPECT_EQ(item["fileName"], saved.filename().string());
            EXPECT_EQ(item["status"], true);
            EXPECT_EQ(item["statusMessage"], "");
            EXPECT_TRUE(fs::equivalent(item["internalFile"].get<std::string>(), saved))
                << item.dump();
            EXPECT_EQ(testing_support::ReadFile(saved), c.Files[i].Content);
            const std::string md5 = item["md5String"];
            EXPECT_TRUE(std::regex_match(md5, upperHex)) << md5;
            EXPECT_EQ(md5, TLibFunctions::Md5(c.Files[i].Content));
        }
    }
}

TEST_F(UploadTest, AnEmptyFileIsNotCountedAndAFormWithoutFilesSavesNothing) {
    const TAnswer answer = Upload({{"cheio.pdf", "dados"}, {"vazio.pdf", ""}});
    const TJson& body = answer.Body;
    EXPECT_EQ(body["status"], false) << body.dump();
    EXPECT_EQ(body["filesCount"], 2);
    EXPECT_EQ(body["filesOK"], 1);
    ASSERT_EQ(body["items"].size(), 2u);
    EXPECT_EQ(body["items"][1]["status"], true);
    EXPECT_EQ(body["items"][1]["statusMessage"], "arquivo com tamnaho zero.");
    EXPECT_EQ(body["items"][1]["md5String"], "");
    EXPECT_TRUE(fs::equivalent(body["items"][1]["internalFile"].get<std::string>(), Repository()));
    EXPECT_FALSE(fs::exists(Repository() / "vazio.pdf"));

    const TAnswer notMultipart =
        Answer(Session->Client().Post(kRoute + "repositorio", R"({"a":1})", "application/json"));
    EXPECT_EQ(notMultipart.Status, 200);
    EXPECT_EQ(notMultipart.Body,
              TJson::parse(R"({"status":false,"filesCount":0,"filesOK":0,"items":[],"boby":""})"));
}

TEST_F(UploadTest, TheTemporaryDestinationIsTheProgramsTempFilesFolder) {
    const TAnswer answer = Upload({{"rascunho.pdf", "temporario"}}, {}, "temporario");
    EXPECT_EQ(answer.Body["status"], true) << answer.Body.dump();
    const fs::path saved = Session->Server().Home / "tempFiles" / "rascunho.pdf";
    EXPECT_EQ(testing_support::ReadFile(saved), "temporario");
    EXPECT_TRUE(fs::equivalent(answer.Body["items"][0]["internalFile"].get<std::string>(), saved));
}

// Names and folders that would leave the base folder: each refused, nothing written anywhere.
TEST_F(UploadTest, NamesAndFoldersLeadingOutsideAreRefused) {
    struct TCase {
        const char* Name;
        std::string FileName;  // the file's own name
        std::map<std::string, std::string> Fields;
    };
    const std::string outsideAbsolute = "/" + (Outside() / "passwd").string();
    const std::vector<TCase> cases = {
        {"own name ../", "../x.pdf", {}},
        {"own name climbing through a folder", "a/../../x", {}},
        {"own name absolute after the one dropped /", outsideAbsolute, {}},
        {"own name percent-encoded ../", "%2e%2e%2fx.pdf", {}},
        {"own name doubly encoded ../", "%252e%252e%252fx.pdf", {}},
        {"own name with a backslash", "a\\b.pdf", {}},
        {"own name with a drive", "C:x.pdf", {}},
        {"own name ..", "..", {}},
        {"own name a link to a file outside", "ligacao.pdf", {}},
        {"FileNames entry ../", "ok.pdf", {{"FileNames", "../x.pdf"}}},
        {"FileNames entry with a control character", "ok.pdf", {{"FileNames", "\"x\001y.pdf\""}}},
        {"FileNames entry through the linked folder", "ok.pdf", {{"FileNames", "ligada/x.pdf"}}},
        {"internalPath ..", "ok.pdf", {{"internalPath", "../fora"}}},
        {"internalPath climbing", "ok.pdf", {{"internalPath", "LEIS/../../fora"}}},
        {"internalPath climbing with backslashes", "ok.pdf", {{"internalPath", "LEIS\\..\\..\\x"}}},
        {"internalPath absolute", "ok.pdf", {{"internalPath", "/" + Outside().string()}}},
        {"internalPath with a drive", "ok.pdf", {{"internalPath", "C:/x"}}},
        {"internalPath percent-encoded", "ok.pdf", {{"internalPath", "%2e%2e%2ffora"}}},
        {"internalPath through a link", "ok.pdf", {{"internalPath", "ligada/sub"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto before = Everything();
        const bool wholeRequest = c.Fields.count("internalPath") > 0;
        const std::vector<TFile> files =
            wholeRequest ? std::vector<TFile>{{c.FileName, "hostil"}, {"b.pdf", "hostil"}}
                         : std::vector<TFile>{{c.FileName, "hostil"}};
        const TAnswer answer = Upload(files, c.Fields);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& body = answer.Body;
        EXPECT_EQ(body["status"], false) << body.dump();
        EXPECT_EQ(body["filesOK"], 0);
        ASSERT_EQ(body["items"].size(), files.size()) << body.dump();
        for (const auto& item : body["items"]) {
            EXPECT_EQ(item["status"], false);
            EXPECT_NE(item["statusMessage"].get<std::string>().find("inválid"), std::string::npos)
                << item.dump();
            EXPECT_EQ(item["md5String"], "");
        }
        EXPECT_EQ(Everything(), before);
        EXPECT_FALSE(fs::exists(Root() / "x.pdf"));
        EXPECT_FALSE(fs::exists(Outside() / "sub"));
    }
    EXPECT_EQ(testing_support::ReadFile(Outside() / "alvo.pdf"), "original");
}

}  // namespace upload_tests
