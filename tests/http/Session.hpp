#pragma once
// A server with a logged-in administrator, for the HTTP tests of resources.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <map>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "ServerEngine.hpp"
#include "ServerProcess.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Connection.hpp"
#include "framework/Digests.hpp"
#include "server/core/LibSystemSecurity.hpp"
#include "support/BankDays.hpp"

namespace testing_support {

inline const char* const kAdminLogin = "admin";
inline const char* const kAdminPassword = "segredo forte";

// What a user row keeps as "USER_PWSHASH" and a client sends as "userPwshash": the lower-case
// hexadecimal MD5 of the password.
inline std::string PasswordHash(const std::string& APassword) {
    return TAscii::Lower(TLibFunctions::Md5(APassword));
}

// What the front-end sends as the Basic password: the MD5 of the password, scrambled.
inline std::string ScrambledHash(const std::string& APassword) {
    return TLibSystemSecurity::EncodeBase31(PasswordHash(APassword));
}

// An embedded database file opened as its administrator, beside the server that uses it
// (SuperClassic shares the file).
inline TConnectionParams EmbeddedDatabaseParams(const std::filesystem::path& ADatabase) {
    TConnectionParams params;
    params.Protocol = TProtocolConnection::pcLocal;
    params.Database = ADatabase.string();
    params.UserName = "SYSDBA";
    params.charSet = "ISO8859_1";
    return params;
}

// The database of a server's program folder.
inline std::shared_ptr<IConnection> ServerDatabase(const std::filesystem::path& AHome) {
    return TDatabase::Create(EmbeddedDatabaseParams(AHome / "TORVANE_CONTABIL.FDB"));
}

inline std::string BasicHeader(const std::string& ALogin, const std::string& APassword) {
    return "Basic " + TLibFunctions::EncodeBase64(ALogin + ":" + ScrambledHash(APassword));
}

// Exercise AYear opened anew, with what opening installs (the test servers' years are there
// bare): a statement for a session's database before its server starts (TSession's AOpened).
inline std::string OpenedExercise(int AYear) {
    const std::string year = std::to_string(AYear);
    return "EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = " + year +
           "; INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (" + year + "); END";
}

// A fresh install whose first start seeded the administrator, and that administrator's token.
// Its database is on the engine the run asks for (ServerEngine.hpp).
class TSession {
public:
    // AIniLines: more lines of the server's settings ("DatabaseSlots=2\n"). AOpened: statements
    // the database takes before the server's first start (OpenedExercise(2024)); a copy of a
    // database made once with them, as opening a year takes a while.
    explicit TSession(const std::string& AIniLines = "",
                      const std::vector<std::string>& AOpened = {})
        : FServer(std::string("ShowLogs=1\n") + AIniLines +
                  (TServerEngine::Wanted() ? TServerEngine::IniLines() : "")) {
        FServer.TemplateStatements = AOpened;
        const std::map<std::string, std::string> administrator = {
            {"TORVANE_ADMIN_LOGIN", kAdminLogin}, {"TORVANE_ADMIN_PASSWORD", kAdminPassword}};
        if (TServerEngine::Wanted()) {
            // A first start on the embedded engine makes and seeds the database; the server
            // then reaches it through the Firebird server, as a moved installation does.
            FServer.StartListening(administrator);
            FServer.Signal(SIGTERM);
            FServer.WaitExit(std::chrono::seconds(60));
            TServerEngine::Instance().UseFor(FServer.Home, DatabaseFile());
        }
        FServer.StartListening(administrator);
    }

    TServerProcess& Server() { return FServer; }
    bool Listening() const { return PortAnswers(FServer.Port); }

    // The administrator's access token (logged in once).
    const std::string& Token() {
        if (FToken.empty()) {
            httplib::Client client("127.0.0.1", FServer.Port);
            auto res = client.Get("/api/v1/torvane/auth",
                                  {{"Authorization", BasicHeader(kAdminLogin, kAdminPassword)}});
            if (res && res->status == 201)
                FToken = nlohmann::json::parse(res->body)["data"]["token"];
        }
        return FToken;
    }

    // A client that sends the token and the request context of entity 1.
    httplib::Client Client() {
        httplib::Client client("127.0.0.1", FServer.Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Token());
        client.set_default_headers(
            {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "1"}});
        return client;
    }

    // The server's database: opened beside it on the embedded engine (SuperClassic shares the
    // file), or through the Firebird server that holds it.
    std::shared_ptr<IConnection> Database() {
        if (TServerEngine::Wanted())
            return TDatabase::Create(TServerEngine::Instance().Params(DatabaseFile()));
        return ServerDatabase(FServer.Home);
    }

private:
    std::filesystem::path DatabaseFile() const { return FServer.Home / "TORVANE_CONTABIL.FDB"; }

    TServerProcess FServer;
    std::string FToken;
};

// The base of the HTTP tests of a resource: one logged-in server for the whole test suite.
class TSessionSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartSession(); }
    // The suite's server, with AIniLines among its settings and its database after AOpened
    // (TSession).
    static void StartSession(const std::string& AIniLines = "",
                             const std::vector<std::string>& AOpened = {}) {
        Session = new TSession(AIniLines, AOpened);
        ASSERT_TRUE(Session->Listening()) << Session->Server().Console();
        ASSERT_FALSE(Session->Token().empty()) << Session->Server().Console();
    }
    // Whatever the suite wrote, the bank balances the server keeps by day are still the ones its
    // documents add up to.
    static void TearDownTestSuite() {
        if (Session && Session->Listening()) {
            try {
                const std::string differences =
                    test_support::BankDaysDifference(*Session->Database());
                EXPECT_EQ(differences, "") << "saldos bancários guardados por dia";
            } catch (const std::exception& e) {
                ADD_FAILURE() << "saldos bancários guardados por dia: " << e.what();
            }
        }
        delete Session;
        Session = nullptr;
    }

    // An answer's status and JSON body (discarded JSON when the body is no JSON).
    struct TAnswer {
        int Status = 0;
        nlohmann::ordered_json Body;
    };
    static TAnswer Answer(const httplib::Result& ARes) {
        EXPECT_TRUE(ARes);
        if (!ARes)
            return {};
        return {ARes->status, nlohmann::ordered_json::parse(ARes->body, nullptr, false)};
    }

    // ACount calls of ACall (with their index) sent at once, each on its own thread and
    // connection; their answers, in index order. For saves that race for one balance.
    static std::vector<TAnswer> AllAtOnce(int ACount, const std::function<TAnswer(int)>& ACall) {
        Session->Token();  // logged in before the threads share it
        std::vector<TAnswer> answers(static_cast<size_t>(ACount));
        std::latch start(ACount);
        std::vector<std::thread> threads;
        for (int i = 0; i < ACount; ++i)
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                answers[static_cast<size_t>(i)] = ACall(i);
            });
        for (auto& thread : threads) thread.join();
        return answers;
    }

    // How many of AAnswers passed (200); each other one must be a 400 whose body holds
    // ARefusal (the balance message of the save that lost the race).
    static int Passed(const std::vector<TAnswer>& AAnswers, const std::string& ARefusal) {
        int passed = 0;
        for (const TAnswer& answer : AAnswers) {
            if (answer.Status == 200) {
                ++passed;
                continue;
            }
            EXPECT_EQ(answer.Status, 400);
            EXPECT_NE(answer.Body.dump().find(ARefusal), std::string::npos) << answer.Body.dump();
        }
        return passed;
    }

    // Waits, up to a minute, until the server runs no job: no child of it is alive and no
    // protocol row is still open. Saves start the book generation of their month as a job; a
    // test that clears the tables waits for it, so that no job still writes the rows it clears.
    static void WaitJobsEnded() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            const auto open = Session->Database()->GetValueFromSql(
                "SELECT COUNT(*) AS N FROM TBL_PROTOCOLO_REQUISICOES"
                " WHERE COALESCE(STATUS, 0) NOT IN (2, 4)");
            if (!HasChildren(Session->Server().Pid) && open.at("N").AsInteger() == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "os trabalhos do servidor não terminaram\n" << Session->Server().Console();
    }

    // Whether a process whose parent is AParent is alive (a job child of the server).
    static bool HasChildren(pid_t AParent) {
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line))
                continue;
            // pid (name) state ppid ...: the name may hold blanks, so read after its ")".
            std::istringstream rest(line.substr(line.rfind(')') + 1));
            std::string state;
            pid_t parent = 0;
            if (rest >> state >> parent && parent == AParent)
                return true;
        }
        return false;
    }

    // The protocol row of AId once it ended (status 2 or 4), polled for up to a minute; the
    // last row read (and a failure) when it did not end.
    static nlohmann::ordered_json WaitProtocol(const std::string& AId) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        nlohmann::ordered_json row;
        while (std::chrono::steady_clock::now() < until) {
            const TAnswer answer =
                Answer(Session->Client().Get("/api/v1/torvane/statusprotocol/" + AId));
            const auto& list = answer.Body["data"]["protocoloRequisicoes"];
            row = list.is_array() && !list.empty() ? list[0] : nlohmann::ordered_json();
            const int status = row.value("status", -1);
            if (status == 2 || status == 4)
                return row;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "o protocolo " << AId << " não terminou: " << row.dump() << "\n"
                      << Session->Server().Console();
        return row;
    }

    // Turns entity 1's e-Sfinge switch (its settings' ESFINGE) on or off. No route writes it:
    // the installation's own tools do.
    static void SendsToEsfinge(bool AOn) {
        Session->Database()->ExecuteSql(
            std::string("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) "
                        "VALUES ((SELECT COALESCE(MIN(ID), 1) FROM CON_CONFIGURACOES WHERE "
                        "ENT_CODIGO = 1), 1, ") +
            (AOn ? "1" : "0") + ") MATCHING (ID)");
    }

    // Whether a save started an e-Sfinge send: a protocol row whose stored request went to
    // APath with the query "id" AId. The save starts it before it answers.
    static bool SendStarted(const std::string& APath, int AId) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT COUNT(*) N FROM TBL_PROTOCOLO_REQUISICOES WHERE REQUEST_CONTENT CONTAINING "
            "'\"pathInfo\":\"" + APath + "\"' AND REQUEST_CONTENT CONTAINING '\"id\":\"" +
            std::to_string(AId) + "\"'");
        const auto count = row.find("N");
        return count != row.end() && count->second.AsInteger() > 0;
    }

    // The ended protocol of the e-Sfinge send that a save started: the row whose stored request
    // went to APath ("/api/v1/torvane/contabil/empenho/") with the query "id" AId.
    static nlohmann::ordered_json SendProtocolOf(const std::string& APath, int AId) {
        const std::string sql =
            "SELECT FIRST 1 ID FROM TBL_PROTOCOLO_REQUISICOES WHERE REQUEST_CONTENT CONTAINING "
            "'\"pathInfo\":\"" + APath + "\"' AND REQUEST_CONTENT CONTAINING '\"id\":\"" +
            std::to_string(AId) + "\"'";
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            const auto row = Session->Database()->GetValueFromSql(sql);
            const auto id = row.find("ID");
            if (id != row.end() && !id->second.IsNull())
                return WaitProtocol(id->second.AsString());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "nenhum envio ao e-Sfinge de " << APath << " " << AId << "\n"
                      << Session->Server().Console();
        return {};
    }

    // A print through "print/": the ended protocol row and, when the print wrote its file, the
    // PDF's text as pdftotext lays it out.
    struct TPrinted {
        nlohmann::ordered_json Protocol;
        std::string Text;
    };
    static TPrinted Print(const nlohmann::ordered_json& ABody) {
        const TAnswer launched = Answer(Session->Client().Post("/api/v1/torvane/contabil/print/",
                                                               ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        TPrinted printed;
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        if (printed.Protocol.value("status", -1) != 2)
            return printed;
        httplib::Client client("127.0.0.1", Session->Server().Port);
        const auto file =
            client.Get("/api/v1/torvane/getFile?token=" + Session->Token() + "&arquivo=" +
                       TLibFunctions::EncodeBase64(printed.Protocol.value("responseContent", "")));
        EXPECT_TRUE(file && file->status == 200);
        if (!file)
            return printed;
        const std::filesystem::path pdf = std::filesystem::temp_directory_path() /
                                          ("torvane-print-" + std::to_string(getpid()) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << file->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        // TORVANE_TEST_KEEP_PDF keeps the file of each print, numbered in print order, to look at.
        if (!std::getenv("TORVANE_TEST_KEEP_PDF")) {
            std::filesystem::remove(pdf);
        } else {
            static int printed_count = 0;
            std::filesystem::rename(pdf, pdf.parent_path() / (pdf.stem().string() + "-" +
                                                              std::to_string(++printed_count) +
                                                              ".pdf"));
        }
        return printed;
    }

    inline static TSession* Session = nullptr;
};

}  // namespace testing_support
