#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "../support/LogDatabase.hpp"
#include "../support/Ports.hpp"
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "framework/DataSetRows.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

namespace fs = std::filesystem;
using TMilliseconds = std::chrono::milliseconds;
using TClock = std::chrono::steady_clock;

namespace HttpClientTestDetail {

std::string Gzip(const std::string& AText) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, AText.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AText.data()));
    stream.avail_in = static_cast<uInt>(AText.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A port nobody listens on.
int ClosedPort() { return test_ports::FreePort(); }

// The other side of the calls: records what reached it and answers by path.
//   /slow/<ms>   answers "late" after that many milliseconds
//   /gzip        a text, gzip-compressed when the caller accepts gzip
//   canned paths the status, body and Location set with Answer
//   anything else 200 "ok:<method>" with the header X-Peer
class TStandInPeer {
public:
    struct TSeen {
        std::string Method, Target, Body, Version;
        httplib::Headers Headers;
        httplib::MultipartFormDataMap Files;

        std::string Header(const std::string& AName) const {
            auto found = Headers.find(AName);
            return found == Headers.end() ? "<none>" : found->second;
        }
    };

    struct TCanned {
        int Status = 200;
        std::string Body;
        std::string ContentType = "application/json";
        std::string Location;
    };

    TStandInPeer() {
        auto serve = [this](const httplib::Request& req, httplib::Response& res) {
            Serve(req, res);
        };
        // The library matches its patterns with std::regex; one catch-all per method.
        FServer.Get(".*", serve);
        FServer.Post(".*", serve);
        FServer.Put(".*", serve);
        FServer.Patch(".*", serve);
        FServer.Delete(".*", serve);
        FPort = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(TMilliseconds(1));
    }

    ~TStandInPeer() {
        {
            std::lock_guard lock(FLock);
            FReleased = true;
        }
        FWake.notify_all();
        FServer.stop();
        FThread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(FPort); }

    void Answer(const std::string& APath, int AStatus, const std::string& ABody,
                const std::string& AContentType = "application/json",
                const std::string& ALocation = "") {
        std::lock_guard lock(FLock);
        FCanned[APath] = TCanned{AStatus, ABody, AContentType, ALocation};
    }

    TSeen Last() {
        std::lock_guard lock(FLock);
        return FLast;
    }

    int Calls() {
        std::lock_guard lock(FLock);
        return FCalls;
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(FLock);
        FLast = {req.method, req.target, req.body, req.version, req.headers, req.files};
        ++FCalls;
        if (req.path.rfind("/slow/", 0) == 0) {
            const int milliseconds = std::atoi(req.path.c_str() + 6);
            FWake.wait_for(lock, TMilliseconds(milliseconds), [this] { return FReleased; });
            res.set_content("late", "text/plain");
            return;
        }
        if (req.path == "/gzip") {
            const std::string text(2000, 'z');
            if (req.get_header_value("Accept-Encoding").find("gzip") != std::string::npos) {
                res.set_header("Content-Encoding", "gzip");
                res.set_content(Gzip(text), "application/octet-stream");
            } else {
                res.set_content(text, "application/octet-stream");
            }
            return;
        }
        if (auto canned = FCanned.find(req.path); canned != FCanned.end()) {
            res.status = canned->second.Status;
            if (!canned->second.Location.empty())
                res.set_header("Location", canned->second.Location);
            res.set_content(canned->second.Body, canned->second.ContentType.c_str());
            return;
        }
        res.set_header("X-Peer", "stand-in");
        res.set_content("ok:" + req.method, "text/plain");
    }

    httplib::Server FServer;
    std::thread FThread;
    int FPort = 0;
    std::mutex FLock;
    std::condition_variable FWake;
    bool FReleased = false;
    TSeen FLast;
    int FCalls = 0;
    std::map<std::string, TCanned> FCanned;
};

using TSender = std::function<TRecResponse(TRecSendRequest&)>;

struct TNamedSender {
    const char* Name;
    TSender Send;
};

const TNamedSender SendRequest{"sendRequest",
                               [](TRecSendRequest& r) { return TLibFunctions::sendRequest(r); }};
const TNamedSender Indy{"sendRequestIndy",
                        [](TRecSendRequest& r) { return TLibFunctions::sendRequestIndy(r); }};
const TNamedSender MultiPart{"SendRequestMultiPart", [](TRecSendRequest& r) {
                                 return TLibFunctions::SendRequestMultiPart(r);
                             }};
const TNamedSender IndyMultiPart{"sendRequestIndyMultiPart", [](TRecSendRequest& r) {
                                     return TLibFunctions::sendRequestIndyMultiPart(r);
                                 }};

}  // namespace HttpClientTestDetail

namespace http_client_tests {

using namespace HttpClientTestDetail;

class HttpClientTest : public ::testing::Test {
protected:
    TRecSendRequest Request(const std::string& AEndPoint,
                            TTipoRequisicao AType = TTipoRequisicao::trGet) {
        auto request = TRecSendRequest::New();
        request.BaseURL = FPeer.Url();
        request.EndPoint = AEndPoint;
        request.TipoRequisicao = AType;
        return request;
    }

    TStandInPeer FPeer;
};

TEST_F(HttpClientTest, MethodHeadersAndBodyReachThePeerAndTheAnswerComesBack) {
    struct TCase {
        TTipoRequisicao Type;
        const char* Method;
        const char* Body;
    } cases[] = {
        {TTipoRequisicao::trGet, "GET", ""},
        {TTipoRequisicao::trGet, "GET", "ignorado"},
        {TTipoRequisicao::trPost, "POST", R"({"a":1})"},
        {TTipoRequisicao::trPut, "PUT", R"({"b":2})"},
        {TTipoRequisicao::trPatch, "PATCH", R"({"c":3})"},
        {TTipoRequisicao::trDelete, "DELETE", R"({"d":4})"},
        {TTipoRequisicao::trPost, "POST", ""},
    };
    for (const auto& c : cases) {
        auto request = Request("recurso", c.Type);
        request.Body = c.Body;
        request.Token = "Bearer abc.def";
        request.setHeaderServer("7", "http://servidor:20010");
        request.FHeader->push_back("x-tipo=a b/%41ç");

        const TRecResponse response = TLibFunctions::sendRequest(request);

        const auto seen = FPeer.Last();
        SCOPED_TRACE(c.Method + std::string(" ") + c.Body);
        EXPECT_EQ(seen.Method, c.Method);
        EXPECT_EQ(seen.Target, "/recurso/");
        EXPECT_EQ(seen.Body, c.Method == std::string("GET") ? "" : c.Body);
        EXPECT_EQ(seen.Header("Authorization"), "Bearer abc.def");
        EXPECT_EQ(seen.Header("Accept"), "*/*");
        EXPECT_EQ(seen.Header("Accept-Encoding"), "gzip");
        EXPECT_EQ(seen.Header("sistema"), "7");
        // The peer (cpp-httplib, as our own server) decodes header values, so an encoded
        // value reads back as it was and a "%41" in it survives.
        EXPECT_EQ(seen.Header("server"), "http://servidor:20010");
        EXPECT_EQ(seen.Header("x-tipo"), "a b/%41ç");
        EXPECT_EQ(seen.Header("Content-Type"),
                  c.Method == std::string("GET") ? "<none>" : "application/json");
        EXPECT_EQ(response.StatusCode, 200);
        EXPECT_EQ(response.Content, "ok:" + std::string(c.Method));
        EXPECT_NE(response.Headers.find("X-Peer=stand-in"), std::string::npos) << response.Headers;
        EXPECT_FALSE(request.FHeader || request.FParams || request.FQuery) << "record cleared";
    }
}

TEST_F(HttpClientTest, UnencodedHeadersBasicAuthenticationAndOwnContentType) {
    auto request = Request("x", TTipoRequisicao::trPost);
    request.EncodeHeader = false;
    request.FHeader->push_back("senha=a b/%41\r\nX-Injetado: 1");
    request.BasicAutorization = true;
    request.BasicAutorizationUser = "user";
    request.BasicAutorizationPassWord = "s3cret";
    request.ContentType = "text/xml";
    request.Accept = "application/xml";
    request.Body = "<a/>";

    TLibFunctions::sendRequest(request);

    const auto seen = FPeer.Last();
    EXPECT_EQ(seen.Header("senha"), "a b/A  X-Injetado: 1")
        << "sent as it was, decoded by the peer";
    EXPECT_EQ(seen.Header("X-Injetado"), "<none>");
    EXPECT_EQ(seen.Header("Authorization"), "Basic dXNlcjpzM2NyZXQ=");
    EXPECT_EQ(seen.Header("Content-Type"), "text/xml");
    EXPECT_EQ(seen.Header("Accept"), "application/xml");
}

TEST_F(HttpClientTest, UrlOfTheCall) {
    struct TCase {
        const TNamedSender& Sender;
        const char* Base;
        const char* EndPoint;
        bool TerminarComBarra;
        std::vector<std::string> Query;
        const char* Target;
    } cases[] = {
        {SendRequest, "/api", "/x", true, {}, "/api/x/"},
        {SendRequest, "/api", "/x", false, {}, "/api/x"},
        {SendRequest, "/api/", "/", true, {}, "/api/"},
        {SendRequest, "/api", "", true, {}, "/api/"},
        {SendRequest, "/api", "x/y", true, {"a=1", "b=2"}, "/api/x/y/?a=1&b=2"},
        // Query values are encoded, and the query follows a "/" even without the final "/".
        {SendRequest,
         "/api",
         "login",
         false,
         {"codigoUg=1", "token=a b+c/="},
         "/api/login/?codigoUg=1&token=a%20b%2Bc%2F%3D"},
        // The HTTP/1.1 sender appends the pairs as they are, right after the path.
        {Indy, "/api", "login", false, {"a=1", "b=%41"}, "/api/login?a=1&b=%41"},
        {Indy, "/api", "x", true, {"a=1"}, "/api/x/?a=1"},
        // The multipart senders use no query list.
        {MultiPart, "/api", "x", true, {"a=1"}, "/api/x/"},
        {IndyMultiPart, "/api", "x", false, {"a=1"}, "/api/x"},
    };
    for (const auto& c : cases) {
        auto request = Request(c.EndPoint);
        request.BaseURL = FPeer.Url() + c.Base;
        request.TerminarComBarra = c.TerminarComBarra;
        for (const auto& pair : c.Query) request.GetQuery().push_back(pair);

        c.Sender.Send(request);

        EXPECT_EQ(FPeer.Last().Target, c.Target) << c.Sender.Name << " " << c.EndPoint;
    }
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerNotAFailure) {
    FPeer.Answer("/erro", 400, R"({ "status" : false, "error" : "inválido" })");
    struct TCase {
        const TNamedSender& Sender;
        const char* Content;
    } cases[] = {
        {SendRequest, R"({ "status" : false, "error" : "inválido" })"},
        {Indy, R"({ "status" : false, "error" : "inválido" })"},
        {MultiPart, R"({ "status" : false, "error" : "inválido" })"},
        {IndyMultiPart, R"({"status":false,"error":"inválido"})"},
    };
    for (const auto& c : cases) {
        auto request = Request("erro", TTipoRequisicao::trPost);
        request.TerminarComBarra = false;

        const TRecResponse response = c.Sender.Send(request);

        EXPECT_EQ(response.StatusCode, 400) << c.Sender.Name;
        EXPECT_EQ(response.Content, c.Content) << c.Sender.Name;
    }
}

TEST_F(HttpClientTest, GzipAnswerIsDecoded) {
    auto request = Request("gzip");
    request.TerminarComBarra = false;
    const TRecResponse response = TLibFunctions::sendRequest(request);

    EXPECT_EQ(response.Content, std::string(2000, 'z'));
    EXPECT_NE(response.Headers.find("Content-Encoding=gzip"), std::string::npos);
}

TEST_F(HttpClientTest, HttpOneOneSenderAsksNoGzipAndNamesItsHost) {
    auto request = Request("gzip", TTipoRequisicao::trPut);
    request.TerminarComBarra = false;
    request.Host = "servidor.exemplo";
    request.Body = "{}";

    const TRecResponse response = TLibFunctions::sendRequestIndy(request);

    const auto seen = FPeer.Last();
    EXPECT_EQ(seen.Version, "HTTP/1.1");
    EXPECT_EQ(seen.Header("Accept-Encoding"), "<none>");
    EXPECT_EQ(seen.Header("Host"), "servidor.exemplo");
    EXPECT_EQ(seen.Header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(seen.Body, "{}");
    EXPECT_EQ(response.Content, std::string(2000, 'z'));
    EXPECT_EQ(response.Headers, "");
}

TEST_F(HttpClientTest, TimeOutOfEachSender) {
    struct TCase {
        const TNamedSender& Sender;
        int TimeOut;
        int PeerMilliseconds;
        const char* Failure;  // nullptr: the answer arrives
        int AtLeast, AtMost;  // elapsed milliseconds
    } cases[] = {
        {SendRequest, 300, 3000, "timed out", 250, 1500},
        // 0 means 5000 ms, not "wait for ever".
        {SendRequest, 0, 8000, "timed out", 4800, 6500},
        {Indy, 300, 3000, "Read timed out.", 250, 2500},
        // Its time-out only limits the connection.
        {MultiPart, 300, 1000, nullptr, 950, 3000},
    };
    for (const auto& c : cases) {
        auto request = Request("slow/" + std::to_string(c.PeerMilliseconds));
        request.TimeOut = c.TimeOut;
        const auto start = TClock::now();
        std::string failure;
        TRecResponse response;
        try {
            response = c.Sender.Send(request);
        } catch (const std::runtime_error& e) {
            failure = e.what();
        }
        const auto elapsed =
            std::chrono::duration_cast<TMilliseconds>(TClock::now() - start).count();

        SCOPED_TRACE(std::string(c.Sender.Name) + " " + std::to_string(c.TimeOut));
        if (c.Failure)
            EXPECT_NE(failure.find(c.Failure), std::string::npos) << failure;
        else
            EXPECT_EQ(response.Content, "late") << failure;
        EXPECT_GE(elapsed, c.AtLeast);
        EXPECT_LE(elapsed, c.AtMost);
    }
}

TEST_F(HttpClientTest, RefusedConnection) {
    auto request = TRecSendRequest::New();
    request.BaseURL = "http://127.0.0.1:" + std::to_string(ClosedPort());
    request.FHeader->push_back("a=1");
    try {
        TLibFunctions::sendRequest(request);
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("127.0.0.1"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(request.FHeader) << "cleared after a failure too";

    auto kept = TRecSendRequest::New();
    kept.BaseURL = request.BaseURL;
    kept.FcanClear = false;
    kept.FHeader->push_back("a=1");
    const TRecResponse response = TLibFunctions::SendRequestMultiPart(kept);
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_NE(response.Content.find("127.0.0.1"), std::string::npos)
        << "the failure is the content";
    ASSERT_TRUE(kept.FHeader) << "FcanClear false keeps the lists";
    EXPECT_EQ(kept.FHeader->size(), 1u);
}

TEST_F(HttpClientTest, Downloads) {
    auto refused = Request("gzip", TTipoRequisicao::trDownload);
    EXPECT_THROW(TLibFunctions::sendRequest(refused), std::runtime_error);
    auto nothing = Request("gzip", TTipoRequisicao::trDownload);
    const TRecResponse empty = TLibFunctions::sendRequestIndy(nothing);
    EXPECT_EQ(empty.StatusCode, 0);
    EXPECT_EQ(empty.Content, "");
    EXPECT_EQ(FPeer.Calls(), 0) << "neither sender calls the peer";

    const fs::path folder =
        fs::temp_directory_path() / ("torvane-download-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "arquivo.bin") << "conteúdo antigo, mais longo que o novo .............";
    FPeer.Answer("/arquivo", 200, "novo", "application/octet-stream");
    auto download = Request("arquivo", TTipoRequisicao::trDownload);
    download.TerminarComBarra = false;
    download.FilePath = folder.string();
    download.FileName = "arquivo.bin";

    const TRecResponse response = TLibFunctions::SendRequestMultiPart(download);

    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(FPeer.Last().Method, "GET");
    std::ifstream file(folder / "arquivo.bin", std::ios::binary);
    std::stringstream written;
    written << file.rdbuf();
    EXPECT_EQ(written.str(), "novo");
    fs::remove_all(folder);
}

TEST_F(HttpClientTest, MultipartBodies) {
    const fs::path file =
        fs::temp_directory_path() / ("torvane-anexo-" + std::to_string(getpid()) + ".txt");
    std::ofstream(file) << "linha do anexo";
    TMultipartFormData form;
    form.AddField("nome", "valor");
    form.AddFile("anexo", file.string(), "text/plain");
    FPeer.Answer("/envio", 201, "{}", "application/json", "/envio/7");

    struct TCase {
        const TNamedSender& Sender;
        TTipoRequisicao Type;
        const char* Method;
        const char* Headers;
    } cases[] = {
        {MultiPart, TTipoRequisicao::trPost, "POST", "/envio/7"},
        {IndyMultiPart, TTipoRequisicao::trPost, "POST", ""},
        {IndyMultiPart, TTipoRequisicao::trPut, "PUT", ""},
    };
    for (const auto& c : cases) {
        auto request = Request("envio", c.Type);
        request.TerminarComBarra = false;
        const TRecResponse response = c.Sender.Name == std::string("SendRequestMultiPart")
                                          ? TLibFunctions::SendRequestMultiPart(request, &form)
                                          : TLibFunctions::sendRequestIndyMultiPart(request, &form);

        const auto seen = FPeer.Last();
        SCOPED_TRACE(std::string(c.Sender.Name) + " " + c.Method);
        EXPECT_EQ(seen.Method, c.Method);
        EXPECT_EQ(seen.Header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
        ASSERT_EQ(seen.Files.count("nome"), 1u);
        EXPECT_EQ(seen.Files.find("nome")->second.content, "valor");
        ASSERT_EQ(seen.Files.count("anexo"), 1u);
        EXPECT_EQ(seen.Files.find("anexo")->second.content, "linha do anexo");
        EXPECT_EQ(seen.Files.find("anexo")->second.filename, file.filename().string());
        EXPECT_EQ(response.StatusCode, 201);
        EXPECT_EQ(response.Headers, c.Headers);
    }

    // Without a form, a PUT of the platform client goes without body.
    auto put = Request("envio", TTipoRequisicao::trPut);
    put.Body = "ignorado";
    put.BasicAutorization = true;
    put.BasicAutorizationUser = "user";
    put.BasicAutorizationPassWord = "s3cret";
    TLibFunctions::SendRequestMultiPart(put);
    EXPECT_EQ(FPeer.Last().Body, "");
    EXPECT_EQ(FPeer.Last().Header("Authorization"), "Basic dXNlcjpzM2NyZXQ=");
    EXPECT_EQ(FPeer.Last().Header("Accept-Charset"), "UTF-8");
    fs::remove(file);
}

TEST_F(HttpClientTest, GetFillsAClientDataSet) {
    TClientDataSet source;
    source.SetFieldDefs(
        {{"ID", TFieldType::ftInteger, 0, true}, {"NOME", TFieldType::ftString, 30, false}});
    source.Append({1, "Receita"});
    source.Append({2, "Despesa"});
    source.First();
    const TJson described = {{"status", true},
                             {"data", TLibFunctions::DataSetToJson(source, true)}};
    FPeer.Answer("/descrito", 200, described.dump());
    FPeer.Answer("/lista", 201, R"({"data":{"registros":[{"id":1},{"id":2},{"id":3}]}})");
    FPeer.Answer("/objeto", 200, R"({"data":{"id":9,"nome":"único"}})");
    FPeer.Answer("/vazio", 201, "");
    FPeer.Answer("/ausente", 404, R"({"status":false,"error":"Rota não encontrada"})");

    struct TCase {
        const char* Path;
        std::vector<TFieldDef> Fields;  // empty: the dataset stays as it was
        int Rows;
        const char* Failure;
    } cases[] = {
        {"descrito",
         {{"ID", TFieldType::ftInteger, 0, false}, {"NOME", TFieldType::ftString, 30, false}},
         2,
         nullptr},
        {"lista", {{"id", TFieldType::ftLargeint, 0, false}}, 3, nullptr},
        {"objeto",
         {{"id", TFieldType::ftLargeint, 0, false}, {"nome", TFieldType::ftWideString, 255, false}},
         1,
         nullptr},
        {"vazio", {}, 1, nullptr},
        {"ausente", {}, 1, R"({"status":false,"error":"Rota não encontrada"})"},
    };
    for (const auto& c : cases) {
        TClientDataSet dataSet;
        dataSet.SetFieldDefs({{"ANTERIOR", TFieldType::ftString, 5, false}});
        dataSet.Append({"x"});
        auto request = Request(c.Path);
        request.TerminarComBarra = false;
        std::string failure;
        try {
            TLibFunctions::get(request, dataSet);
        } catch (const std::runtime_error& e) {
            failure = e.what();
        }

        SCOPED_TRACE(c.Path);
        EXPECT_EQ(failure, c.Failure ? c.Failure : "");
        if (c.Fields.empty())
            EXPECT_EQ(dataSet.FieldDefs()[0].Name, "ANTERIOR");
        else
            EXPECT_EQ(dataSet.FieldDefs(), c.Fields);
        EXPECT_EQ(dataSet.RecordCount(), c.Rows);
    }

    TClientDataSet dataSet;
    auto request = Request("descrito");
    request.TerminarComBarra = false;
    TLibFunctions::get(request, dataSet);
    EXPECT_EQ(dataSet.ValueByName("nome"), TFieldValue("Receita"));
    dataSet.Next();
    EXPECT_EQ(dataSet.ValueByName("id"), TFieldValue(2));
}

TEST_F(HttpClientTest, HomologationLogsTheBodyWithoutSecrets) {
    test_database::PrepareEnvironment();
    const fs::path home =
        fs::temp_directory_path() / ("torvane-http-log-" + std::to_string(getpid()));
    fs::create_directories(home);
    const char* previousHome = std::getenv("TORVANE_HOME");
    const std::string previous = previousHome ? previousHome : "";
    setenv("TORVANE_HOME", home.c_str(), 1);
    TLibFunctions::Clear();
    Settings().Ambiente = 1;

    auto request = Request("login", TTipoRequisicao::trPost);
    request.BaseURL =
        "http://ana:chave@127.0.0.1:" + FPeer.Url().substr(FPeer.Url().rfind(':') + 1);
    request.Body = R"({"usuario":"ana","senha":"s3cret","dados":[{"accessToken":"t0k"}]})";
    TLibFunctions::sendRequest(request, true);

    Settings().Ambiente = 0;
    TLibFunctions::Clear();
    std::stringstream lines;
    lines << log_database::ReadText(home / "log" / TLibFunctions::DefaultLogFileName());
    if (previousHome)
        setenv("TORVANE_HOME", previous.c_str(), 1);
    else
        unsetenv("TORVANE_HOME");
    TLibFunctions::FlushLogs();  // the lines logged into the folder go first
    fs::remove_all(home);

    EXPECT_EQ(FPeer.Last().Body, request.Body) << "the peer gets the body as it is";
    EXPECT_EQ(TLibFunctions::GetLastLog(),
              R"({"usuario":"ana","senha":"***","dados":[{"accessToken":"***"}]})");
    EXPECT_NE(lines.str().find("[TLibFunctions.sendRequest http://***@127.0.0.1:"),
              std::string::npos)
        << lines.str();
    EXPECT_EQ(lines.str().find("chave"), std::string::npos);
}

}  // namespace http_client_tests
