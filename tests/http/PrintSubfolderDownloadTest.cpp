// A report printed into a subfolder of "Files" (the print body's "path") is downloaded by the
// name its protocol gives ("sub/<protocol>.pdf"); a name that would leave "Files" (through "..",
// an absolute path, a drive or a linked folder) is still not served.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"

namespace print_subfolder_download_tests {

using TJson = nlohmann::ordered_json;
namespace fs = std::filesystem;

const char* const kSecret = "fora da pasta de arquivos";

class PrintSubfolderDownloadTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
            " MATCHING (ENT_CODIGO)");
    }

    static httplib::Result Download(const std::string& AName) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        return client.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                          "&arquivo=" + TLibFunctions::EncodeBase64(AName));
    }

    // The ended protocol of a print of the creditors' register into APath.
    static TJson PrintInto(const std::string& APath) {
        const TAnswer started = Answer(Session->Client().Post(
            "/api/v1/torvane/contabil/print/",
            TJson({{"tagRelatorio", 83}, {"titleRelatorio", "Credores"}, {"path", APath}}).dump(),
            "application/json"));
        EXPECT_EQ(started.Status, 200) << started.Body.dump();
        return WaitProtocol(started.Body["data"].value("id", ""));
    }
};

TEST_F(PrintSubfolderDownloadTest, APrintIntoASubfolderIsDownloadedByItsProtocolsName) {
    const struct {
        const char* Path;
        const char* Folder;
    } cases[] = {{"\\Cadastros\\", "Cadastros"}, {"Cadastros/Credores", "Cadastros/Credores"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const TJson protocol = PrintInto(c.Path);
        ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
        const std::string id = protocol.value("id", "");
        const std::string name = protocol.value("responseContent", "");
        EXPECT_EQ(name, std::string(c.Folder) + "/" + id + ".pdf");
        const fs::path written = Session->Server().Home / "Files" / name;
        ASSERT_TRUE(fs::is_regular_file(written)) << written;
        std::ifstream in(written, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});

        // As the protocol gives it, and with the separators of the Windows clients.
        std::string windows = name;
        std::replace(windows.begin(), windows.end(), '/', '\\');
        for (const std::string& asked : {name, windows}) {
            const auto res = Download(asked);
            ASSERT_TRUE(res) << asked;
            EXPECT_EQ(res->status, 200) << asked << res->body;
            EXPECT_EQ(res->body, bytes) << asked;
            EXPECT_EQ(res->body.rfind("%PDF", 0), 0u) << asked;
            EXPECT_EQ(res->get_header_value("Content-Disposition"),
                      "inline; filename=\"" + id + ".pdf\"");
        }
    }
}

TEST_F(PrintSubfolderDownloadTest, ANameThatLeavesTheFilesFolderIsRefused) {
    const fs::path home = Session->Server().Home;
    const fs::path files = home / "Files";
    fs::create_directories(files / "Cadastros");
    fs::create_directories(home / "Privado");
    std::ofstream(home / "Privado" / "segredo.txt", std::ios::binary) << kSecret;
    std::ofstream(home / "segredo.txt", std::ios::binary) << kSecret;
    std::error_code ignored;
    fs::create_directory_symlink(home / "Privado", files / "Atalho", ignored);
    std::ofstream(files / "Cadastros" / "livre.txt", std::ios::binary) << "livre";

    const std::vector<std::string> names = {"Cadastros/../../segredo.txt",
                                            "Cadastros\\..\\..\\segredo.txt",
                                            "../segredo.txt",
                                            "Cadastros/./livre.txt",
                                            "/Cadastros/livre.txt",
                                            "\\Cadastros\\livre.txt",
                                            "Cadastros//livre.txt",
                                            "Cadastros/",
                                            (files / "Cadastros" / "livre.txt").string(),
                                            "C:/Cadastros/livre.txt",
                                            "Atalho/segredo.txt",
                                            "Cadastros/x\r\nSet-Cookie: a=b"};
    for (const std::string& name : names) {
        const auto res = Download(name);
        ASSERT_TRUE(res) << name;
        EXPECT_EQ(res->status, 404) << name;
        EXPECT_EQ(res->body, "Arquivo não encontrado: " + name) << name;
        EXPECT_EQ(res->body.find(kSecret), std::string::npos) << name;
    }
    // The file those names were after is there, under its plain name.
    const auto res = Download("Cadastros/livre.txt");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(res->body, "livre");
}

}  // namespace print_subfolder_download_tests
