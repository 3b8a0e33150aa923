// The validation stamp of printed PDFs, against one stand-in HTTP server for the sign-in, the
// realtime database, the storage and the URL shortener: the QR code holds the short link (the
// long one when the shortener answers "erro"), the final record carries the MD5 of the very
// file and its download link, and a template without "PageFooter1", a refused sign-in or
// empty settings print without a stamp and without traffic.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Digests.hpp"

namespace lib_fast_assigned_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const char* const kApiKey = "AIzaTesteTesteTesteTesteTesteTesteTest1";
const char* const kSenha = "Senha!Forte#2024x";
const char* const kCnpj = "12345678000195";

// Sign-in, database, storage and shortener on one loopback server; it records every call.
class TStandInValidation {
public:
    TStandInValidation() {
        FServer.Post("/v1/accounts:signInWithPassword",
                     [this](const httplib::Request& req, httplib::Response& res) {
                         Seen("signin");
                         const TJson body = TJson::parse(req.body, nullptr, false);
                         if (req.get_param_value("key") == kApiKey && body.is_object() &&
                             body.value("password", "") == kSenha)
                             res.set_content(R"({"idToken":"token-1"})", "application/json");
                         else {
                             res.status = 400;
                             res.set_content(R"({"error":{"message":"INVALID_PASSWORD"}})",
                                             "application/json");
                         }
                     });
        FServer.Post(R"(/db/(.*)\.json)", [this](const httplib::Request& req,
                                                 httplib::Response& res) {
            std::lock_guard lock(FLock);
            FCalls.push_back("push " + req.matches[1].str());
            const std::string key = "-Nkey" + std::to_string(++FKeys);
            FRecords[req.matches[1].str() + "/" + key] = TJson::parse(req.body, nullptr, false);
            res.set_content(TJson{{"name", key}}.dump(), "application/json");
        });
        FServer.Put(R"(/db/(.*)\.json)", [this](const httplib::Request& req,
                                                httplib::Response& res) {
            std::lock_guard lock(FLock);
            FCalls.push_back("put " + req.matches[1].str());
            FRecords[req.matches[1].str()] = TJson::parse(req.body, nullptr, false);
            res.set_content(req.body, "application/json");
        });
        FServer.Delete(R"(/db/(.*)\.json)", [this](const httplib::Request& req,
                                                   httplib::Response& res) {
            std::lock_guard lock(FLock);
            FCalls.push_back("delete " + req.matches[1].str());
            FRecords.erase(req.matches[1].str());
            res.set_content("null", "application/json");
        });
        FServer.Post("/v0/b/bucket-teste/o", [this](const httplib::Request& req,
                                                    httplib::Response& res) {
            std::lock_guard lock(FLock);
            FCalls.push_back("upload " + req.get_param_value("name"));
            if (FUploadFails) {
                res.status = 503;
                res.set_content(R"({"error":{"message":"indisponível"}})", "application/json");
                return;
            }
            FStoredType = req.get_header_value("Content-Type");
            FStored = req.body;
            res.set_content(TJson{{"name", req.get_param_value("name")},
                                  {"size", std::to_string(req.body.size())},
                                  {"md5Hash", "aGFzaA=="},
                                  {"downloadTokens", "dl-token"}}
                                .dump(),
                            "application/json");
        });
        FServer.Get(R"(/url/grava/([^/]+)/([^/]+)/http/(.*))",
                    [this](const httplib::Request& req, httplib::Response& res) {
                        std::lock_guard lock(FLock);
                        FCalls.push_back("shorten " + req.matches[2].str());
                        FShortenHash = req.matches[1].str();
                        FShortenLong = TLibFunctions::DecodeBase64(req.matches[3].str());
                        if (FShortenerFails)
                            res.set_content(R"({"status":"erro","url":""})", "application/json");
                        else
                            res.set_content(TJson{{"status", "ok"},
                                                  {"url", "http://curto.test/" +
                                                              req.matches[2].str()}}
                                                .dump(),
                                            "application/json");
                    });
        Port = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~TStandInValidation() {
        FServer.stop();
        FThread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port); }
    void Seen(const std::string& ACall) {
        std::lock_guard lock(FLock);
        FCalls.push_back(ACall);
    }
    void Reset(bool AShortenerFails = false, bool AUploadFails = false) {
        std::lock_guard lock(FLock);
        FCalls.clear();
        FRecords.clear();
        FStored.clear();
        FKeys = 0;
        FShortenerFails = AShortenerFails;
        FUploadFails = AUploadFails;
    }
    std::vector<std::string> Calls() {
        std::lock_guard lock(FLock);
        return FCalls;
    }
    std::map<std::string, TJson> Records() {
        std::lock_guard lock(FLock);
        return FRecords;
    }
    std::string Stored() {
        std::lock_guard lock(FLock);
        return FStored;
    }
    std::string StoredType() {
        std::lock_guard lock(FLock);
        return FStoredType;
    }
    std::string ShortenLong() {
        std::lock_guard lock(FLock);
        return FShortenLong;
    }

    int Port = 0;

private:
    httplib::Server FServer;
    std::thread FThread;
    std::mutex FLock;
    std::vector<std::string> FCalls;
    std::map<std::string, TJson> FRecords;
    std::string FStored, FStoredType, FShortenHash, FShortenLong;
    bool FShortenerFails = false;
    bool FUploadFails = false;
    int FKeys = 0;
};

class LibFastAssignedTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        Peer = new TStandInValidation();
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
            " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        db->ExecuteSql(std::string("UPDATE CON_ENTIDADE SET ENT_CNPJ = '") + kCnpj +
                       "' WHERE ENT_CODIGO = 1");
        db->ExecuteSql(
            "INSERT INTO TORVANE_ENVIO_VIDOZI (ID, ENT_CODIGO, DATA_ENVIO, DOCUMENTO, SIGNATARIO,"
            " SITUACAO) VALUES (1, 1, '2024-01-08', 'Nota de empenho 1/2024', 'Maria', 'Assinado')");
        Original = testing_support::ReadFile(Session->Server().Home / "Vuvivova.ini");
    }
    static void TearDownTestSuite() {
        TSessionSuite::TearDownTestSuite();
        delete Peer;
        Peer = nullptr;
    }

    // The program's settings with the validation lines (none: the stamp is off).
    static void UseSettings(const std::string& AApiKey, const std::string& ASenha = kSenha) {
        std::ofstream ini(Session->Server().Home / "Vuvivova.ini");
        ini << Original;
        if (AApiKey.empty())
            return;
        ini << "ValidacaoApiKey=" << AApiKey << "\nValidacaoProjeto=validacao-teste\n"
            << "ValidacaoBancoUrl=" << Peer->Url() << "/db\nValidacaoBucket=bucket-teste\n"
            << "ValidacaoEmail=servico@validacao.test\nValidacaoSenha=" << ASenha << "\n"
            << "ValidacaoAuthUrl=" << Peer->Url() << "\nValidacaoStorageUrl=" << Peer->Url()
            << "\nValidacaoSite=http://valida.test\nEncurtadorUrl=" << Peer->Url()
            << "\nEncurtadorChave=ChaveDoEncurtador123456\n";
    }

    // The ended protocol of a print of tag 428 with the stamp asked for.
    static TJson StampedProtocol() {
        const TJson body = {{"tagRelatorio", 428},        {"titleRelatorio", "Envios"},
                            {"dataInicial", "01/01/2024"}, {"dataFinal", "31/01/2024"},
                            {"entidadeSelecionada", 1},   {"validarRelatorio", true}};
        const TAnswer launched = Answer(Session->Client().Post(
            "/api/v1/torvane/contabil/print/", body.dump(), "application/json"));
        return WaitProtocol(launched.Body["data"].value("id", ""));
    }

    // Prints tag 428 with the stamp asked for; the PDF's bytes (empty when it failed).
    static std::string PrintStamped() {
        const TJson protocol = StampedProtocol();
        EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Session->Server().Console();
        if (protocol.value("status", -1) != 2)
            return {};
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto file =
            files.Get("/api/v1/torvane/getFile?token=" + Session->Token() + "&arquivo=" +
                      TLibFunctions::EncodeBase64(protocol.value("responseContent", "")));
        return file && file->status == 200 ? file->body : std::string();
    }

    // The QR codes zbarimg reads on the first page.
    static std::string QrCodes(const std::string& APdf) {
        const fs::path base = fs::temp_directory_path() /
                              ("torvane-selo-" + std::to_string(getpid()));
        std::ofstream(base.string() + ".pdf", std::ios::binary) << APdf;
        std::string text;
        const std::string command = "pdftoppm -r 200 -png -f 1 -l 1 -singlefile '" +
                                    base.string() + ".pdf' '" + base.string() +
                                    "' && zbarimg -q --raw '" + base.string() + ".png' 2>/dev/null";
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[512];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
            pclose(pipe);
        }
        fs::remove(base.string() + ".pdf");
        fs::remove(base.string() + ".png");
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text;
    }

    inline static TStandInValidation* Peer = nullptr;
    inline static std::string Original;
};

TEST_F(LibFastAssignedTest, StampsTheFileAndRecordsItsDigest) {
    UseSettings(kApiKey);
    Peer->Reset();
    const std::string pdf = PrintStamped();
    ASSERT_FALSE(pdf.empty());
    const std::string path = std::string("Master/") + kCnpj + "/Contabil";
    EXPECT_EQ(Peer->Calls(),
              (std::vector<std::string>{"signin", "push " + path, "shorten -Nkey1",
                                        "upload " + path + "/-Nkey1", "put " + path + "/-Nkey1"}));
    EXPECT_EQ(QrCodes(pdf), "http://curto.test/-Nkey1");
    EXPECT_EQ(Peer->ShortenLong(), "http://valida.test/" + path + "/-Nkey1");
    EXPECT_EQ(Peer->StoredType().rfind("application/pdf", 0), 0u) << Peer->StoredType();
    EXPECT_EQ(Peer->Stored(), pdf);

    const TJson record = Peer->Records()[path + "/-Nkey1"];
    EXPECT_EQ(record.value("MD5File", ""), TLibFunctions::Md5(pdf)) << record.dump();
    EXPECT_EQ(record.value("Size", ""), std::to_string(pdf.size()));
    EXPECT_EQ(record.value("MD5HashCode", ""), "aGFzaA==");
    EXPECT_NE(record.value("DownloadUrl", "").find("dl-token"), std::string::npos) << record.dump();
    EXPECT_FALSE(record.value("DataCriacao", "").empty());
}

TEST_F(LibFastAssignedTest, ShortenerFailureGivesTheLongLink) {
    UseSettings(kApiKey);
    Peer->Reset(true);
    const std::string pdf = PrintStamped();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(QrCodes(pdf),
              std::string("http://valida.test/Master/") + kCnpj + "/Contabil/-Nkey1");
}

TEST_F(LibFastAssignedTest, AFileNeverStoredFailsThePrintAndDeletesItsPlaceholder) {
    UseSettings(kApiKey);
    Peer->Reset(false, true);
    const TJson protocol = StampedProtocol();
    UseSettings("");
    EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_NE(protocol.value("responseContent", "").find("Falha ao enviar o arquivo validado"),
              std::string::npos)
        << protocol.dump();
    const std::string path = std::string("Master/") + kCnpj + "/Contabil";
    EXPECT_EQ(Peer->Calls(),
              (std::vector<std::string>{"signin", "push " + path, "shorten -Nkey1",
                                        "upload " + path + "/-Nkey1",
                                        "delete " + path + "/-Nkey1"}));
    EXPECT_TRUE(Peer->Records().empty());
}

TEST_F(LibFastAssignedTest, NoStampWithoutFooterBandRefusedSignInOrSettings) {
    // Settings without an API key: no traffic at all, no QR code.
    UseSettings("");
    Peer->Reset();
    std::string pdf = PrintStamped();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(QrCodes(pdf), "");
    EXPECT_TRUE(Peer->Calls().empty());

    // A refused sign-in: the PDF without QR code, nothing after the sign-in.
    UseSettings(kApiKey, "senha errada");
    Peer->Reset();
    pdf = PrintStamped();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(QrCodes(pdf), "");
    EXPECT_EQ(Peer->Calls(), std::vector<std::string>{"signin"});

    // A template without "PageFooter1": no call is made.
    const fs::path model = Session->Server().Home / "Relatorios" / "VelmoraWeb" / "Relacao_viDozi.fr3";
    const std::string saved = testing_support::ReadFile(model);
    std::ofstream(model) << R"({"format": "torvane-report/1", "bands": [{"name": "Titulo",
        "type": "reportTitle", "height": 6, "objects": [{"type": "text", "left": 0, "top": 0,
        "width": 100, "height": 6, "text": "Sem rodapé"}]}]})";
    UseSettings(kApiKey);
    Peer->Reset();
    pdf = PrintStamped();
    std::ofstream(model) << saved;
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(QrCodes(pdf), "");
    EXPECT_TRUE(Peer->Calls().empty());
    UseSettings("");
}

}  // namespace lib_fast_assigned_tests
