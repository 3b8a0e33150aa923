#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../support/QueryText.hpp"
#include "Session.hpp"
#include "framework/DateTime.hpp"
#include "framework/Digests.hpp"
#include "server/core/JsonWebToken.hpp"
#include "server/core/LibSystemSecurity.hpp"

namespace con_sys_users_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kUsers = "/api/v2/torvane/contabil/con_sys_users";
const std::string kRecovery = kUsers + "/recoveryPass";
// The answer of every recovery request that names an address, known or not.
const std::string kSent =
    "Se o e-mail informado pertencer a um usuário habilitado, o link de recuperação de senha foi "
    "enviado para ele.";
const char* const kFailure = "Falha ao recuperar a senha.";
const char* const kTokenText = "VelmoraWebRecuperaSenha26|";

std::string Decode(const std::string& AText) {
    std::string out;
    for (size_t i = 0; i < AText.size(); ++i) {
        if (AText[i] == '+') {
            out += ' ';
        } else if (AText[i] == '%' && i + 2 < AText.size()) {
            out += static_cast<char>(std::stoi(AText.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += AText[i];
        }
    }
    return out;
}

// "&amp;" and the other entities of our HTML back to their characters.
std::string Unescape(std::string AText) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, text] : entities)
        for (size_t at = AText.find(entity); at != std::string::npos; at = AText.find(entity, at))
            AText.replace(at, std::string(entity).size(), text), at += std::string(text).size();
    return AText;
}

// The text between ABefore and the next AAfter, or empty.
std::string Between(const std::string& AText, const std::string& ABefore, const std::string& AAfter) {
    const size_t start = AText.find(ABefore);
    if (start == std::string::npos)
        return {};
    const size_t from = start + ABefore.size();
    return AText.substr(from, AText.find(AAfter, from) - from);
}

// The maker's mail-sending service: keeps every form it is posted, in field order, and answers
// as told. It also answers the maker-machine check of the server's start.
class TStandInMail {
public:
    using TForm = std::vector<std::pair<std::string, std::string>>;

    TStandInMail() {
        FServer.Post("/enviar", [this](const httplib::Request& req, httplib::Response& res) {
            TForm form;
            size_t start = 0;
            while (start <= req.body.size()) {
                size_t end = req.body.find('&', start);
                if (end == std::string::npos) end = req.body.size();
                const std::string pair = req.body.substr(start, end - start);
                const size_t equals = pair.find('=');
                if (!pair.empty())
                    form.emplace_back(Decode(pair.substr(0, equals)),
                                      equals == std::string::npos ? "" : Decode(pair.substr(equals + 1)));
                start = end + 1;
            }
            std::lock_guard lock(FLock);
            FForms.push_back({req.get_header_value("Content-Type"), std::move(form)});
            res.status = FStatus;
            res.set_content(FBody, "application/json");
        });
        FServer.Post("/checkMaquina", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{}", "application/json");
        });
        Port = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~TStandInMail() {
        FServer.stop();
        FThread.join();
    }

    void Answer(int AStatus, std::string ABody) {
        std::lock_guard lock(FLock);
        FStatus = AStatus;
        FBody = std::move(ABody);
    }
    struct TPost {
        std::string ContentType;
        TForm Form;
        std::string Field(const std::string& AName) const {
            for (const auto& [name, value] : Form)
                if (name == AName) return value;
            return {};
        }
    };
    std::vector<TPost> TakeForms() {
        std::lock_guard lock(FLock);
        return std::exchange(FForms, {});
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port) + "/enviar"; }

    int Port = 0;

private:
    httplib::Server FServer;
    std::thread FThread;
    std::mutex FLock;
    std::vector<TPost> FForms;
    int FStatus = 200;
    std::string FBody = R"({"status":"ok","dados":"enviado"})";
};

std::string IniLines(const TStandInMail& AMail) {
    return "ShowLogs=1\nHubUrl=http://127.0.0.1:1\nMailServiceUrl=" + AMail.Url() +
           "\nRecoveryWebUrl=https://web.exemplo.gov.br/\n"
           "RecoveryWebTestUrl=https://teste.exemplo.gov.br\nAmbiente=1\n";
}

class ConSysUsersTest : public ::testing::Test {
protected:
    struct TAnswer {
        int Status = 0;
        std::string Text;
        TJson Body;
    };

    static void SetUpTestSuite() {
        Mail = new TStandInMail();
        // Ambiente=1 in the file, but this is no maker machine: the public address is used.
        Server = new testing_support::TServerProcess(IniLines(*Mail));
        ASSERT_TRUE(Server->StartListening({{"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
                                            {"TORVANE_ADMIN_PASSWORD",
                                             testing_support::kAdminPassword}}))
            << Server->Console();
        AdminToken = Login(testing_support::kAdminLogin, testing_support::kAdminPassword);
        ASSERT_FALSE(AdminToken.empty()) << Server->Console();
        // Users 10 to 13: two share an address, one is disabled.
        const TJson users = TJson::array(
            {User(10, "joao", "João da Silva", "joao@prefeitura.gov.br", 0),
             User(11, "maria", "Maria <b>Souza</b>", "compartilhado@prefeitura.gov.br", 0),
             User(12, "pedro", "Pedro Lima", "compartilhado@prefeitura.gov.br", 0),
             User(13, "ana", "Ana Costa", "ana@prefeitura.gov.br", 1)});
        TAnswer saved = Post(AdminToken, TJson{{"modelArray", users}});
        ASSERT_EQ(saved.Status, 200) << saved.Text;
    }
    static void TearDownTestSuite() {
        delete Server;
        delete Mail;
        Server = nullptr;
        Mail = nullptr;
    }
    void SetUp() override {
        Mail->Answer(200, R"({"status":"ok","dados":"enviado"})");
        Mail->TakeForms();
    }

    static TJson User(int AId, const std::string& ALogin, const std::string& AName,
                      const std::string& AEmail, int ADisabled) {
        return TJson{{"userId", AId},
                     {"userName", ALogin},
                     {"userNome", AName},
                     {"email", AEmail},
                     {"userDesabilitado", ADisabled},
                     {"userPws", "pws-" + ALogin},
                     {"userPwshash", TAscii::Lower(TLibFunctions::Md5("senha de " + ALogin))},
                     {"gruCodigo", 1},
                     {"corfoco", "azul"}};
    }

    static std::string Login(const std::string& ALogin, const std::string& APassword) {
        httplib::Client client("127.0.0.1", Server->Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", testing_support::BasicHeader(ALogin, APassword)}});
        if (!res || res->status != 201)
            return {};
        return TJson::parse(res->body)["data"]["token"];
    }

    static httplib::Client Client(const std::string& AToken) {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(20, 0);
        if (!AToken.empty())
            client.set_bearer_token_auth(AToken);
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"},
                                    {"competencia", "1"}});
        return client;
    }
    static TAnswer Answer(const httplib::Result& ARes) {
        EXPECT_TRUE(ARes);
        if (!ARes)
            return {};
        return {ARes->status, ARes->body, TJson::parse(ARes->body, nullptr, false)};
    }
    static TAnswer Post(const std::string& AToken, const TJson& ABody) {
        return Answer(Client(AToken).Post(kUsers, ABody.dump(), "application/json"));
    }
    static TAnswer Recover(const std::string& AQuery) {
        return Answer(Client("").Get(kRecovery + AQuery));
    }
    static std::string Column(int AId, const std::string& AColumn) {
        auto database = TSessionDatabase();
        return database
            ->GetValueFromSql("SELECT " + AColumn + " AS V FROM CON_SYS_USERS WHERE USER_ID = " +
                              std::to_string(AId))["V"]
            .AsString();
    }
    static std::shared_ptr<IConnection> TSessionDatabase() {
        TConnectionParams params;
        params.Protocol = TProtocolConnection::pcLocal;
        params.Database = (Server->Home / "TORVANE_CONTABIL.FDB").string();
        params.UserName = "SYSDBA";
        params.charSet = "ISO8859_1";
        return TDatabase::Create(params);
    }
    // The reset link of a message's HTML, unescaped.
    static std::string LinkOf(const TStandInMail::TPost& APost) {
        return Unescape(Between(APost.Field("dados[emailHtml]"), "<a href=\"", "\""));
    }

    inline static TStandInMail* Mail = nullptr;
    inline static testing_support::TServerProcess* Server = nullptr;
    inline static std::string AdminToken;
};

TEST_F(ConSysUsersTest, ListAndSaveNeverAnswerPasswordFieldsButStoreThem) {
    TAnswer list = Answer(Client(AdminToken).Get(kUsers + "?userId=10-13"));
    ASSERT_EQ(list.Status, 200) << list.Text;
    ASSERT_EQ(list.Body["data"]["modelArray"].size(), 4u);
    for (const TJson& row : list.Body["data"]["modelArray"]) {
        EXPECT_FALSE(row.contains("userPws")) << row.dump();
        EXPECT_FALSE(row.contains("userPwshash")) << row.dump();
        EXPECT_TRUE(row.contains("email"));
    }
    EXPECT_EQ(list.Text.find("pws-joao"), std::string::npos);
    EXPECT_EQ(list.Text.find(TAscii::Lower(TLibFunctions::Md5("senha de joao"))), std::string::npos);

    // A body with four members writes those four columns and leaves the others as stored.
    const std::string hash = TAscii::Lower(TLibFunctions::Md5("trocada"));
    TAnswer saved = Post(AdminToken, TJson{{"userId", 12},
                                           {"userName", "pedro"},
                                           {"userDesabilitado", 0},
                                           {"userPwshash", hash}});
    ASSERT_EQ(saved.Status, 200) << saved.Text;
    EXPECT_FALSE(saved.Body["data"].contains("userPwshash")) << saved.Text;
    EXPECT_EQ(saved.Text.find(hash), std::string::npos);
    EXPECT_EQ(Column(12, "USER_PWSHASH"), hash);
    EXPECT_EQ(Column(12, "USER_PWS"), "pws-pedro");
    EXPECT_EQ(Column(12, "CORFOCO"), "azul");
    EXPECT_EQ(Column(12, "EMAIL"), "compartilhado@prefeitura.gov.br");
}

TEST_F(ConSysUsersTest, RecoverySendsTheMessageAndTheLinkCarriesNoPassword) {
    const int64_t before = TJsonWebToken::UnixNow();
    TAnswer sent = Recover("?email=joao@prefeitura.gov.br&server=7&entidade=" +
                           testing_support::EncodeQueryValue("Prefeitura <script>x</script> & Cia"));
    ASSERT_EQ(sent.Status, 200) << sent.Text;
    EXPECT_EQ(sent.Body["status"], true);
    EXPECT_EQ(sent.Body["data"], kSent);

    const std::vector<TStandInMail::TPost> posts = Mail->TakeForms();
    ASSERT_EQ(posts.size(), 1u);
    const TStandInMail::TPost& post = posts[0];
    EXPECT_EQ(post.ContentType.rfind("application/x-www-form-urlencoded", 0), 0u) << post.ContentType;
    std::vector<std::string> names;
    for (const auto& [name, value] : post.Form) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"token", "dados[emailAssunto]",
                                               "dados[sistemaRemetente]", "dados[nomeDestinatario]",
                                               "dados[emailDestinatario]", "dados[emailHtml]",
                                               "dados[emailTexto]"}));
    EXPECT_EQ(post.Field("dados[emailAssunto]"), "Velmora Web - Recuperação de senha");
    EXPECT_EQ(post.Field("dados[sistemaRemetente]"), "Velmora Web");
    EXPECT_EQ(post.Field("dados[nomeDestinatario]"), "joao");
    EXPECT_EQ(post.Field("dados[emailDestinatario]"), "joao@prefeitura.gov.br");
    EXPECT_EQ(post.Field("dados[emailTexto]"), "Seu leitor de e-mails não aceita mensagens HTML.");

    // The service's token: the MD5 of the shared text and the hour, in lower case.
    std::vector<std::string> hours;
    for (int delta : {0, -1}) {
        const auto parts = TDateTime(TDateTime::Now().Value + delta / 24.0).Decode();
        char hour[16];
        std::snprintf(hour, sizeof hour, "%04d%02d%02d%02d", parts.Year, parts.Month, parts.Day,
                      parts.Hour);
        hours.push_back(TAscii::Lower(TLibFunctions::Md5(std::string(kTokenText) + hour)));
    }
    EXPECT_TRUE(post.Field("token") == hours[0] || post.Field("token") == hours[1])
        << post.Field("token");

    // The entity text is escaped; the user's own name is there.
    const std::string html = post.Field("dados[emailHtml]");
    EXPECT_EQ(html.find("<script>"), std::string::npos) << html;
    EXPECT_NE(html.find("Prefeitura &lt;script&gt;x&lt;/script&gt; &amp; Cia"), std::string::npos)
        << html;
    EXPECT_NE(html.find("Prezado João da Silva"), std::string::npos);
    EXPECT_NE(html.find("<b>Usuário:</b> joao"), std::string::npos);
    EXPECT_NE(html.find("https://web.exemplo.gov.br/topoEmail.png"), std::string::npos) << html;
    EXPECT_NE(html.find("Esta é uma mensagem automática, por favor não responda."),
              std::string::npos);

    // The link: the public front-end (this is no maker machine), the server and the user.
    const std::string link = LinkOf(post);
    ASSERT_EQ(link.rfind("https://web.exemplo.gov.br/recoveryPass?token=", 0), 0u) << link;
    EXPECT_NE(link.find("&server=7&user=10"), std::string::npos) << link;
    const std::string token = Between(link, "token=", "&");
    const std::optional<nlohmann::ordered_json> payload = TJsonWebToken::Payload(token);
    ASSERT_TRUE(payload);
    const int64_t expiry = (*payload)["exp"].get<int64_t>();
    EXPECT_GE(expiry, before + 3600 - 5);
    EXPECT_LE(expiry, TJsonWebToken::UnixNow() + 3600 + 5);
    const TJson claims = TJson::parse((*payload)["sub"].get<std::string>());
    std::vector<std::string> members;
    for (auto it = claims.begin(); it != claims.end(); ++it) members.push_back(it.key());
    EXPECT_EQ(members, (std::vector<std::string>{"index", "user", "nome", "accessRouterUser",
                                                 "purpose"}));
    EXPECT_EQ(claims["index"], "10");
    EXPECT_EQ(TLibSystemSecurity::DecodeBase31(claims["user"]), "joao");
    EXPECT_EQ(claims["nome"], "João da Silva");
    EXPECT_EQ(claims["accessRouterUser"], "brisdenContabil");
    const std::string hash = TAscii::Lower(TLibFunctions::Md5("senha de joao"));
    EXPECT_EQ(token.find(TLibSystemSecurity::EncodeBase31(hash)), std::string::npos);
    EXPECT_EQ(payload->dump().find(hash), std::string::npos);
    EXPECT_EQ(payload->dump().find(TLibSystemSecurity::EncodeBase31(hash)), std::string::npos);
}

TEST_F(ConSysUsersTest, TheResetTokenChangesOnlyItsOwnUsersPassword) {
    ASSERT_EQ(Recover("?email=joao@prefeitura.gov.br&server=1&entidade=X").Status, 200);
    const std::vector<TStandInMail::TPost> posts = Mail->TakeForms();
    ASSERT_EQ(posts.size(), 1u);
    const std::string token = Between(LinkOf(posts[0]), "token=", "&");
    const std::string newHash = TAscii::Lower(TLibFunctions::Md5("nova senha"));

    // Closed everywhere but the save of the user resource.
    for (const std::string& path : {kUsers, std::string("/api/v1/torvane/contabil/user/"),
                                    std::string("/api/v2/torvane/contabil/tbo_subfuncao")}) {
        auto res = Client(token).Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 401) << path << " " << res->body;
    }
    struct TCase {
        const char* Name;
        TJson Body;
    };
    const TCase refused[] = {
        {"another user", TJson{{"userId", 11}, {"userPwshash", newHash}}},
        {"a batch", TJson{{"modelArray", TJson::array({TJson{{"userId", 10}, {"userPwshash", newHash}}})}}},
        {"no password", TJson{{"userId", 10}, {"userNome", "Outro"}}},
    };
    for (const TCase& c : refused) {
        TAnswer answer = Post(token, c.Body);
        EXPECT_EQ(answer.Status, 400) << c.Name << " " << answer.Text;
    }
    EXPECT_EQ(Column(11, "USER_PWSHASH"), TAscii::Lower(TLibFunctions::Md5("senha de maria")));

    // Its own password: only the password columns change, whatever else the body says.
    TAnswer changed = Post(token, TJson{{"userId", 10},
                                        {"userName", "joao"},
                                        {"userNome", "Outro Nome"},
                                        {"gruCodigo", 99},
                                        {"userDesabilitado", 0},
                                        {"userPwshash", newHash}});
    ASSERT_EQ(changed.Status, 200) << changed.Text;
    EXPECT_EQ(changed.Text.find(newHash), std::string::npos);
    EXPECT_EQ(Column(10, "USER_PWSHASH"), newHash);
    EXPECT_EQ(Column(10, "USER_NOME"), "João da Silva");
    EXPECT_EQ(Column(10, "GRU_CODIGO"), "1");
    EXPECT_FALSE(Login("joao", "nova senha").empty()) << Server->Console();
    EXPECT_TRUE(Login("joao", "senha de joao").empty());
}

TEST_F(ConSysUsersTest, RecoveryAnswersMissingParametersAndServiceRefusals) {
    struct TCase {
        const char* Name;
        std::string Query;
        int ServiceStatus;
        std::string ServiceBody;
        int Status;
        std::string Data;  // "" for an empty body
        size_t Posts;
    };
    const std::string address = "?email=joao@prefeitura.gov.br&server=3&entidade=Prefeitura";
    const TCase cases[] = {
        {"no email", "?server=3&entidade=P", 200, "{}", 400, "Obrigatório informar uma email válido.", 0},
        {"blank email", "?email=%20&server=3&entidade=P", 200, "{}", 400,
         "Obrigatório informar uma email válido.", 0},
        {"no server", "?email=joao@prefeitura.gov.br&entidade=P", 200, "{}", 400,
         "Obrigatório informar um codigo de servidor válido.", 0},
        {"server abc", "?email=joao@prefeitura.gov.br&server=abc&entidade=P", 200, "{}", 400,
         "'abc' não é um valor inteiro válido.", 0},
        {"no entity", "?email=joao@prefeitura.gov.br&server=3", 200, "{}", 400,
         "Obrigatório informar uma entidade válida.", 0},
        // Known and unknown addresses, and a service that fails, are answered alike: the
        // answer never tells whether an address belongs to a user.
        {"nobody has it", "?email=ninguem@prefeitura.gov.br&server=3&entidade=P", 200, "{}", 200, kSent, 0},
        {"disabled user", "?email=ana@prefeitura.gov.br&server=3&entidade=P", 200, "{}", 200, kSent, 0},
        {"service 500", address, 500, "serviço fora do ar", 200, kSent, 1},
        {"service refuses", address, 200, R"({"status":"erro","dados":"x"})", 200, kSent, 1},
        {"answer not JSON", address, 200, "ok", 200, kSent, 1},
        {"address letter case", "?email=%20JOAO@Prefeitura.gov.br&server=3&entidade=P", 200, "{}",
         200, kSent, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Mail->Answer(c.ServiceStatus, c.ServiceBody);
        TAnswer answer = Recover(c.Query);
        EXPECT_EQ(answer.Status, c.Status) << answer.Text;
        if (c.Data.empty()) {
            EXPECT_EQ(answer.Text, "");
        } else {
            EXPECT_EQ(answer.Body["data"], c.Data) << answer.Text;
            if (c.Status == 400) {
                EXPECT_EQ(answer.Body["error"], kFailure) << answer.Text;
            }
        }
        EXPECT_EQ(Mail->TakeForms().size(), c.Posts);
    }

    // Two users with the same address: the first one only.
    TAnswer shared = Recover("?email=compartilhado@prefeitura.gov.br&server=3&entidade=P");
    EXPECT_EQ(shared.Status, 200) << shared.Text;
    const std::vector<TStandInMail::TPost> posts = Mail->TakeForms();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Field("dados[nomeDestinatario]"), "maria");
    EXPECT_NE(posts[0].Field("dados[emailHtml]").find("Prezado Maria &lt;b&gt;Souza&lt;/b&gt;"),
              std::string::npos);
}

TEST_F(ConSysUsersTest, HostileRecoveryQueriesFindNobody) {
    const std::string hash = TAscii::Lower(TLibFunctions::Md5("senha de maria"));
    const std::string hostile[] = {
        "email=" + testing_support::EncodeQueryValue("CONTAINING('@')"),
        "email=" + testing_support::EncodeQueryValue("IS_NOT_EMPTY"),
        "email=" + testing_support::EncodeQueryValue("%"),
        "email=" + testing_support::EncodeQueryValue("joao@prefeitura.gov.br;ana@prefeitura.gov.br"),
        "email=" + testing_support::EncodeQueryValue("a-z"),
        "email=" + testing_support::EncodeQueryValue("' OR 1=1 --"),
        "email=" + testing_support::EncodeQueryValue("*ninguem@x") ,
        "email=ninguem@x&userPwshash=" + hash,
        "email=ninguem@x&userId=11",
        "email=ninguem@x&AllowCustomField=1&USER_ID=11",
        "email=ninguem@x&orderBy=userId",
    };
    for (const std::string& query : hostile) {
        SCOPED_TRACE(query);
        TAnswer answer = Recover("?" + query + "&server=1&entidade=P");
        EXPECT_EQ(answer.Status, 200) << answer.Text;
        EXPECT_EQ(answer.Body["data"], kSent) << answer.Text;
        EXPECT_TRUE(Mail->TakeForms().empty());
    }
}

// No token of a user under an id of 0 or below is ever accepted: no save makes one, and one kept
// from before gets no dead reset link.
TEST_F(ConSysUsersTest, NoUserIsMadeUnderAnIdBelowOne) {
    const std::string refusal = "O código do usuário deve ser maior que zero";
    struct TCase {
        const char* Name;
        TJson Body;
        int Id;  // the id refused
    };
    const TCase cases[] = {
        {"id 0", User(0, "zero", "Zero", "zero@prefeitura.gov.br", 0), 0},
        {"a negative id", User(-4, "negativo", "Negativo", "negativo@prefeitura.gov.br", 0), -4},
        {"id 0 after a good one in a batch",
         TJson{{"modelArray", TJson::array({User(30, "lote", "Lote", "lote@prefeitura.gov.br", 0),
                                           User(0, "zero", "Zero", "zero@prefeitura.gov.br", 0)})}},
         0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Post(AdminToken, c.Body);
        EXPECT_EQ(answer.Status, 400) << answer.Text;
        const TJson& entries = answer.Body["data"];
        ASSERT_TRUE(entries.is_array()) << answer.Text;
        ASSERT_FALSE(entries.empty()) << answer.Text;
        EXPECT_EQ(entries[0]["path"], "userId") << answer.Text;
        EXPECT_NE(entries[0]["message"].get<std::string>().find(refusal), std::string::npos)
            << answer.Text;
        EXPECT_NE(entries[0]["message"].get<std::string>().find(std::to_string(c.Id)),
                  std::string::npos)
            << answer.Text;
        EXPECT_EQ(Column(c.Id, "USER_NAME"), "");
    }
    EXPECT_EQ(Column(30, "USER_NAME"), "");  // the batch is all or nothing

    // A user kept under id 0 from before may still be saved, and receives no link: the next one
    // with its address does.
    TSessionDatabase()->ExecuteSql(
        "INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, EMAIL, USER_DESABILITADO)"
        " VALUES (0, 'antigo', 'antigo@prefeitura.gov.br', 0)");
    TAnswer kept = Post(AdminToken, TJson{{"userId", 0},
                                          {"userName", "antigo"},
                                          {"userDesabilitado", 0},
                                          {"userNome", "Antigo"}});
    EXPECT_EQ(kept.Status, 200) << kept.Text;
    EXPECT_EQ(Column(0, "USER_NOME"), "Antigo");
    ASSERT_EQ(Recover("?email=antigo@prefeitura.gov.br&server=1&entidade=P").Status, 200);
    EXPECT_TRUE(Mail->TakeForms().empty());
    ASSERT_EQ(Post(AdminToken, User(31, "novo", "Novo", "antigo@prefeitura.gov.br", 0)).Status, 200);
    ASSERT_EQ(Recover("?email=antigo@prefeitura.gov.br&server=1&entidade=P").Status, 200);
    const std::vector<TStandInMail::TPost> posts = Mail->TakeForms();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(LinkOf(posts[0]).find("&user=31"), std::string::npos) << LinkOf(posts[0]);
}

TEST_F(ConSysUsersTest, OnAMakerMachineInHomologationTheLinkUsesTheTestAddress) {
    const std::filesystem::path marker = Server->Home.parent_path() /
                                         ("torvane-maker-" + std::to_string(getpid()) + ".ini");
    std::ofstream(marker) << "";
    testing_support::TServerProcess maker(IniLines(*Mail));
    const bool listening = maker.StartListening(
        {{"TORVANE_MAKER_MARKER", marker.string()},
         {"TORVANE_MACHINE_CHECK_URL", "http://127.0.0.1:" + std::to_string(Mail->Port)},
         {"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
         {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword}});
    std::filesystem::remove(marker);
    ASSERT_TRUE(listening) << maker.Console();
    httplib::Client admin("127.0.0.1", maker.Port);
    auto login = admin.Get("/api/v1/torvane/auth",
                           {{"Authorization", testing_support::BasicHeader(
                                                  testing_support::kAdminLogin,
                                                  testing_support::kAdminPassword)}});
    ASSERT_TRUE(login && login->status == 201);
    admin.set_bearer_token_auth(TJson::parse(login->body)["data"]["token"].get<std::string>());
    auto saved = admin.Post(kUsers, User(20, "carla", "Carla", "carla@x.gov.br", 0).dump(),
                            "application/json");
    ASSERT_TRUE(saved && saved->status == 200) << (saved ? saved->body : "");

    httplib::Client open("127.0.0.1", maker.Port);
    auto sent = open.Get(kRecovery + "?email=carla@x.gov.br&server=2&entidade=P");
    ASSERT_TRUE(sent && sent->status == 200) << (sent ? sent->body : maker.Console());
    const std::vector<TStandInMail::TPost> posts = Mail->TakeForms();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(LinkOf(posts[0]).rfind("https://teste.exemplo.gov.br/recoveryPass?token=", 0), 0u)
        << LinkOf(posts[0]);
    EXPECT_NE(posts[0].Field("dados[emailHtml]").find("https://teste.exemplo.gov.br/topoEmail.png"),
              std::string::npos);
}

}  // namespace con_sys_users_tests
