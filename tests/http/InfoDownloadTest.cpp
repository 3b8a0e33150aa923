/*
 * Drives the info and download routes of a running server over HTTP and compares status, body and
 * headers of what comes back. The fixture puts real files into the "Files" folder under the
 * server's home, and a request then names one of them by its Base64 text in the query string.
 * Downloads go through a client that carries no credentials, so the token in the query is all that
 * can authorise them. The refusal cases are told apart by their text, which repeats the name as
 * the caller sent it.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"
#include "framework/Connection.hpp"

namespace info_download_tests {

using TJson = nlohmann::ordered_json;

const std::string kInfo = "/api/v1/torvane/info/";
const std::string kGetFile = "/api/v1/torvane/getFile";
// Content of the file placed outside the folder; the refusal test searches each answer for it, so
// it must not occur in any name asked for there.
const std::string kSecret = "conteudo que nao sai da pasta";

class InfoDownloadTest : public testing_support::TSessionSuite {
protected:
    // Each call builds a fresh client without a token. An answer that takes longer than ten
    // seconds gives an empty result instead of a hanging test, which is why callers check the
    // result before reading it.
    static httplib::Client Anonymous() {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        return client;
    }
    // Creating a folder that already exists does nothing, so every test can call this first and
    // none depends on another having run.
    static std::filesystem::path Files() {
        const auto folder = Session->Server().Home / "Files";
        std::filesystem::create_directories(folder);
        return folder;
    }
    // Binary mode keeps the bytes as given on every platform, and the temporary stream closes at
    // the end of the statement, so the file is complete before a request asks for it.
    static void Write(const std::filesystem::path& APath, const std::string& AText) {
        std::ofstream(APath, std::ios::binary) << AText;
    }
    static httplib::Result Download(const std::string& AQuery) {
        return Anonymous().Get(kGetFile + "?" + AQuery);
    }
    // The Base64 text goes in without URL escaping, so a "+" or "=" in it reaches the server raw.
    static std::string FileQuery(const std::string& AName) {
        return "token=" + Session->Token() + "&arquivo=" + TLibFunctions::EncodeBase64(AName);
    }
};

TEST_F(InfoDownloadTest, InfoIsOpenAndItsTestRouteNeedsAToken) {
    Session->Database()->ExecuteSql(
        "INSERT INTO INFO_CLIENTE (ID, CNPJ, SCRIPT, VERSAO_BANCO_RELEASE, VERSAO_EXE_MAJOR,"
        " VERSAO_EXE_MINOR, VERSAO_EXE_RELEASE, VERSAO_EXE_BUILD) VALUES (2, ?, 41, 5, 3, 2, 1, 7)",
        {"11.222.333/0001-81"});

    auto open = Anonymous().Get(kInfo);
    const TAnswer info = Answer(open);
    ASSERT_EQ(info.Status, 200) << info.Body.dump();
    EXPECT_EQ(info.Body["status"], true);
    const TJson& infos = info.Body["data"]["infos"];
    ASSERT_EQ(infos.size(), 2u) << info.Body.dump();
    // The order of the two rows is not part of the contract, so the inserted one is picked by its
    // id.
    const TJson second = infos[0]["idSistema"] == 2 ? infos[0] : infos[1];
    EXPECT_EQ(second, TJson({{"idSistema", 2},
                             {"versaoSistema", "3.2.1.7"},
                             {"cnpj", "11.222.333/0001-81"},
                             {"versaoBanco", 41},
                             {"versaoBancoRelease", 5},
                             {"isMaquinaBrisden", false}}));

    EXPECT_EQ(Anonymous().Get(kInfo + "teste")->status, 401);
    auto withToken = Session->Client().Get(kInfo + "teste");
    ASSERT_TRUE(withToken);
    EXPECT_EQ(withToken->status, 200);
    EXPECT_EQ(TJson::parse(withToken->body)["data"], info.Body["data"]);
}

TEST_F(InfoDownloadTest, DownloadServesAFileOfTheFilesFolderInline) {
    // The length is given because the text holds a zero byte: without it the string would end
    // after the first 9 of its 16 bytes. The blank after \xff ends the escape, which would
    // otherwise swallow the "f" of "fim".
    const std::string pdf = std::string("%PDF-1.4\n\0\x01\xff fim", 16);
    Write(Files() / "relatorio.pdf", pdf);
    auto res = Download(FileQuery("relatorio.pdf"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    EXPECT_EQ(res->body, pdf);
    EXPECT_EQ(res->get_header_value("Content-Type"), "application/pdf");
    EXPECT_EQ(res->get_header_value("Content-Disposition"), "inline; filename=\"relatorio.pdf\"");

    // "a~~.pdf" is "YX5+LnBkZg==": escaped, or raw (its "+" arrives as a blank, its padding is
    // cut by the query parser).
    Write(Files() / "a~~.pdf", "outro");
    // The third form spells out what the second turns into on arrival: a blank for the plus and no
    // padding.
    for (const char* arquivo : {"YX5%2BLnBkZg%3D%3D", "YX5+LnBkZg==", "YX5%20LnBkZg"}) {
        res = Download("token=" + Session->Token() + "&arquivo=" + arquivo);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200) << arquivo << res->body;
        EXPECT_EQ(res->body, "outro") << arquivo;
    }

    res = Download(FileQuery("nada.pdf"));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    // The file as it was asked for, not the server's folder.
    EXPECT_EQ(res->body, "Arquivo não encontrado: nada.pdf") << res->body;
    EXPECT_EQ(res->body.find(Session->Server().Home.string()), std::string::npos) << res->body;
}

TEST_F(InfoDownloadTest, DownloadRefusesNamesThatLeaveTheFolder) {
    const auto home = Session->Server().Home;
    Write(home / "segredo.txt", kSecret);
    // The link's name is harmless and lies inside the folder; only its target is outside, so
    // checking the text of the name alone would let it through.
    std::filesystem::create_symlink(home / "segredo.txt", Files() / "atalho.txt");

    // Steps to the parent, an absolute path, the folder itself, backslash and drive forms, the
    // link, and a name whose line break would start a header of its own if it were copied into
    // one.
    const std::vector<std::string> names = {"../segredo.txt",
                                            "sub/../../segredo.txt",
                                            (home / "segredo.txt").string(),
                                            "..",
                                            ".",
                                            "..\\segredo.txt",
                                            "C:segredo.txt",
                                            "atalho.txt",
                                            "x\r\nSet-Cookie: a=b"};
    // Each refusal reads exactly like a missing file, so the answer does not reveal that
    // "segredo.txt" exists.
    for (const std::string& name : names) {
        auto res = Download(FileQuery(name));
        ASSERT_TRUE(res) << name;
        EXPECT_EQ(res->status, 404) << name;
        EXPECT_EQ(res->body, "Arquivo não encontrado: " + name) << name;
        EXPECT_EQ(res->body.find(kSecret), std::string::npos) << name;
    }
}

TEST_F(InfoDownloadTest, DownloadChecksItsOwnToken) {
    Write(Files() / "livre.txt", "texto");
    const std::string arquivo = "arquivo=" + TLibFunctions::EncodeBase64("livre.txt");
    struct Case {
        std::string query;
        int status;
        std::string body;
    };
    // A missing and an empty token give the same text, and a "Bearer " prefix is accepted.
    // "%25%25%25" arrives as "%%%", which is not Base64, and the message shows it unchanged.
    const Case cases[] = {
        {arquivo, 404, "Nenhum token informado."},
        {"token=&" + arquivo, 404, "Nenhum token informado."},
        {"token=" + Session->Token(), 404, "Nenhum arquivo informado."},
        {"token=Bearer%20" + Session->Token() + "&" + arquivo, 200, "texto"},
        {"token=abc.def.ghi&" + arquivo, 401, ""},
        {"token=" + Session->Token() + "&arquivo=%25%25%25", 404, "Arquivo não encontrado: %%%"},
    };
    for (const Case& c : cases) {
        auto res = Download(c.query);
        ASSERT_TRUE(res) << c.query;
        EXPECT_EQ(res->status, c.status) << c.query;
        // An empty expected text means that only the status is compared, as for the malformed
        // token.
        if (!c.body.empty()) {
            EXPECT_EQ(res->body, c.body) << c.query;
        }
    }
}

}  // namespace info_download_tests
