// What a hostile user tries against the data paths of the running server: probing password
// hashes through filters, orderings, column selections and deletes, reading values out of the
// error of a failed save, and binding a Boolean where a number is due.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/Ascii.hpp"
#include "framework/Digests.hpp"

namespace security_data_tests {

using TJson = nlohmann::ordered_json;

const std::string kUsers = "/api/v2/torvane/contabil/con_sys_users";
const std::string kUsersV1 = "/api/v1/torvane/contabil/user/";
const std::string kNatureza = "/api/v1/torvane/contabil/naturezalei/";

std::string Hash(const std::string& APassword) {
    return TAscii::Lower(TLibFunctions::Md5(APassword));
}

// The two users the probes aim at, and their secrets.
const std::string kHashAlvo = Hash("senha do alvo");
const std::string kHashOutro = Hash("senha do outro");
const std::string kPwsAlvo = "pws-do-alvo";

// A first character no hash of the users starts with: a prefix that matches nothing.
std::string OtherPrefix() {
    for (char c : std::string("0123456789abcdef"))
        if (c != kHashAlvo[0] && c != kHashOutro[0])
            return std::string(1, c);
    return "z";
}

class SecurityDataTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        const TJson users = TJson::array(
            {TJson{{"userId", 20}, {"userName", "ALVO"}, {"userDesabilitado", 0},
                   {"userPws", kPwsAlvo}, {"userPwshash", kHashAlvo}, {"email", "alvo@x"}},
             TJson{{"userId", 21}, {"userName", "OUTRO"}, {"userDesabilitado", 0},
                   {"userPws", "pws-do-outro"}, {"userPwshash", kHashOutro}, {"email", "outro@x"}}});
        const TAnswer saved = Send("POST", kUsers, TJson{{"modelArray", users}}.dump());
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        ASSERT_EQ(Send("PUT", kNatureza, TJson{{"codigo", 1}, {"descricao", "Original"}}.dump()).Status,
                  200);
    }

    struct TRawAnswer {
        int Status = 0;
        std::string Text;
        TJson Body;
    };
    static TRawAnswer Raw(const httplib::Result& ARes) {
        EXPECT_TRUE(ARes);
        if (!ARes)
            return {};
        return {ARes->status, ARes->body, TJson::parse(ARes->body, nullptr, false)};
    }
    static TRawAnswer Get(const std::string& APath) { return Raw(Session->Client().Get(APath)); }
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const std::string& ABody) {
        auto client = Session->Client();
        if (AMethod == "PUT")
            return Answer(client.Put(APath, ABody, "application/json"));
        return Answer(client.Post(APath, ABody, "application/json"));
    }
    static std::string Column(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["V"].AsString();
    }
    // Every file the server wrote beside its database (logs, audit, console), as one text.
    static std::string WrittenFiles() {
        std::string text;
        const auto& home = Session->Server().Home;
        for (auto it = std::filesystem::recursive_directory_iterator(home);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            if (it->is_directory() && it->path().filename() == "firebird") {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || it->path().filename() == "TORVANE_CONTABIL.FDB")
                continue;
            std::ifstream file(it->path(), std::ios::binary);
            text.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
        return text;
    }
};

// Every probe is answered exactly as its reference, the same request without the secret key:
// no filter, order or selection by a password field can tell one hash from another.
TEST_F(SecurityDataTest, PasswordFieldsAreNoFilterOrderOrSelection) {
    const std::string hit = kHashAlvo.substr(0, 2);
    const std::string miss = OtherPrefix();
    struct TProbe {
        const char* Label;
        std::string Probe;
        std::string Reference;
    };
    const TProbe probes[] = {
        {"v2, prefixo que casa", kUsers + "?userPwshash=STARTING_WITH('" + hit + "')", kUsers},
        {"v2, prefixo que não casa", kUsers + "?userPwshash=STARTING_WITH('" + miss + "')", kUsers},
        {"v2, hash inteiro ao lado de um campo",
         kUsers + "?userId=20;21&userPwshash=EQUALS('" + kHashAlvo + "')", kUsers + "?userId=20;21"},
        {"v2, sem caixa e segunda condição",
         kUsers + "?userId=20;21&USERPWSHASH-2=" + miss + "&userpws=EQUALS('x')",
         kUsers + "?userId=20;21"},
        {"v2, ordem pelo hash",
         kUsers + "?userId=20;21&orderBy=userPwshash%20desc,userId%20desc",
         kUsers + "?userId=20;21&orderBy=userId%20desc"},
        {"v2, ordem pela senha", kUsers + "?userId=20;21&orderBy=userPws,userId",
         kUsers + "?userId=20;21&orderBy=userId"},
        {"v2, colunas próprias",
         kUsers + "?userId=20;21&AllowCustomField=1&USER_PWSHASH=STARTING_WITH('" + miss + "')",
         kUsers + "?userId=20;21"},
        {"v2, seleção de colunas",
         kUsers + "?userId=20&%5Br0%5D=userId&%5Br1%5D=userPwshash&%5Br2%5D=userPws",
         kUsers + "?userId=20&%5Br0%5D=userId"},
        {"v1, prefixo que não casa",
         kUsersV1 + "?userName=EQUALS('ALVO')&userPwshash=STARTING_WITH('" + miss + "')",
         kUsersV1 + "?userName=EQUALS('ALVO')"},
        {"v1, colunas próprias",
         kUsersV1 + "?AllowCustomField=1&USER_ID=20&U.USER_PWSHASH=STARTING_WITH('" + miss + "')",
         kUsersV1 + "?AllowCustomField=1&USER_ID=20"},
        {"v1, ordem pelo hash",
         kUsersV1 + "?userName=CONTAINING('O')&orderBy=userPwshash,userId",
         kUsersV1 + "?userName=CONTAINING('O')&orderBy=userId"},
        {"v1, seleção de colunas",
         kUsersV1 + "?userName=EQUALS('ALVO')&%5Br0%5D=userName&%5Br1%5D=userPwshash",
         kUsersV1 + "?userName=EQUALS('ALVO')&%5Br0%5D=userName"},
    };
    for (const TProbe& p : probes) {
        SCOPED_TRACE(p.Label);
        const TRawAnswer probe = Get(p.Probe);
        const TRawAnswer reference = Get(p.Reference);
        ASSERT_EQ(reference.Status, 200) << reference.Text;
        EXPECT_FALSE(reference.Body["data"].empty()) << reference.Text;
        EXPECT_EQ(probe.Status, 200) << probe.Text;
        EXPECT_EQ(probe.Body["data"], reference.Body["data"]) << probe.Text;
        for (const std::string& secret : {kHashAlvo, kHashOutro, kPwsAlvo, std::string("userPws")})
            EXPECT_EQ(probe.Text.find(secret), std::string::npos) << secret << " " << probe.Text;
    }
    // The detail of one user and the answer of a save carry no password either.
    const TJson save = {{"userId", 20}, {"userName", "ALVO"}, {"userDesabilitado", 0},
                        {"email", "alvo@y"}};
    for (const TRawAnswer& answer :
         {Get(kUsersV1 + "20"),
          Raw(Session->Client().Post(kUsers, save.dump(), "application/json"))}) {
        EXPECT_EQ(answer.Status, 200) << answer.Text;
        EXPECT_NE(answer.Text.find("alvo@"), std::string::npos) << answer.Text;
        EXPECT_EQ(answer.Text.find(kHashAlvo), std::string::npos) << answer.Text;
        EXPECT_EQ(answer.Text.find("userPws"), std::string::npos) << answer.Text;
    }
}

// A delete chooses its rows by fields a request may name; a password names none.
TEST_F(SecurityDataTest, APasswordFieldChoosesNoRowToDelete) {
    for (const std::string query : {"?userPwshash=" + kHashAlvo, "?userPws=" + kPwsAlvo,
                                    "?AllowCustomField=1&USER_PWSHASH=" + kHashAlvo}) {
        const TAnswer refused = Answer(Session->Client().Delete(kUsers + query));
        EXPECT_EQ(refused.Status, 400) << query;
        EXPECT_EQ(refused.Body["data"], "Informe um registro para exclusão.") << query;
        EXPECT_EQ(refused.Body["error"], "Falha ao excluir o registro.") << query;
    }
    EXPECT_EQ(Column("SELECT COUNT(*) V FROM CON_SYS_USERS WHERE USER_ID IN (20, 21)"), "2");
}

// A failed save is answered with the database's own words: never the statement, never a value,
// and neither reaches a log.
TEST_F(SecurityDataTest, AFailedSaveShowsNoStatementAndNoValue) {
    const std::string secret = "SECRETHASH" + Hash("falha");
    const std::string tooLong(30, 'S');  // USER_STATUS holds 20
    const TJson record = {{"userId", 2},       {"userName", "BOB"},     {"userDesabilitado", 0},
                          {"userPwshash", secret}, {"userPws", secret}, {"userStatus", tooLong}};
    struct TCase {
        const char* Label;
        std::string Path;
        TJson Body;
    };
    const TCase cases[] = {
        {"v2, um registro", kUsers, record},
        {"v2, lote", kUsers, TJson{{"modelArray", TJson::array({record})}}},
        {"v1", kUsersV1,
         TJson{{"userName", "BOB"}, {"userPwshash", secret}, {"userStatus", tooLong}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        const httplib::Result res =
            Session->Client().Post(c.Path, c.Body.dump(), "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 400) << res->body;
        EXPECT_NE(res->body.find("string right truncation"), std::string::npos) << res->body;
        for (const std::string& leaked : {secret, std::string("BOB"), tooLong,
                                          std::string("INSERT"), std::string("VALUES")})
            EXPECT_EQ(res->body.find(leaked), std::string::npos) << leaked << " " << res->body;
    }
    EXPECT_EQ(Column("SELECT COUNT(*) V FROM CON_SYS_USERS WHERE USER_NAME = 'BOB'"), "0");
    EXPECT_NE(Session->Server().Console().find("string right truncation"), std::string::npos)
        << "the failure is logged";
    EXPECT_EQ(WrittenFiles().find(secret), std::string::npos);
}

// true is no 1: a Boolean where a number is due is refused, and no record is written.
TEST_F(SecurityDataTest, ABooleanIsNoNumber) {
    const std::string refusedCode =
        "Valor inválido para o campo codigo: true é um valor lógico, era esperado um número.";
    struct TCase {
        const char* Method;
        std::string Path;
        TJson Body;
        int Status;
        std::string Error;  // the envelope's "error"
    };
    const TCase cases[] = {
        {"POST", kNatureza, TJson{{"codigo", true}, {"descricao", "SOBRESCRITA"}}, 400, refusedCode},
        {"PUT", kNatureza, TJson{{"codigo", true}, {"descricao", "SOBRESCRITA"}}, 400, refusedCode},
        {"POST", kUsers, TJson{{"userId", true}, {"userName", "SOBRESCRITA"}, {"userDesabilitado", 0}},
         400, "Valor inválido para o campo userId: true é um valor lógico, era esperado um número."},
        {"POST", kUsers,
         TJson{{"modelArray",
                TJson::array({TJson{{"userId", 20}, {"userName", "SOBRESCRITA"},
                                    {"userDesabilitado", false}}})}},
         400,
         "Valor inválido para o campo userDesabilitado: false é um valor lógico, era esperado um "
         "número."},
        // Digits in a text stay a number, as the front-end sends them.
        {"POST", kNatureza, TJson{{"codigo", "31"}, {"descricao", "Código em texto"}}, 200, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Body.dump());
        const TAnswer answer = Send(c.Method, c.Path, c.Body.dump());
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        if (c.Status == 200) {
            EXPECT_EQ(answer.Body["data"]["codigo"], 31) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Body["status"], false);
        // A batch names the failing item in "error" and puts the message in "data".
        const std::string text = answer.Body.dump();
        EXPECT_NE(text.find(c.Error), std::string::npos) << text;
    }
    EXPECT_EQ(Column("SELECT DESCRICAO V FROM TI_NATUREZA_LEI WHERE CODIGO = 1"), "Original");
    EXPECT_EQ(Column("SELECT COUNT(*) V FROM TI_NATUREZA_LEI WHERE DESCRICAO = 'SOBRESCRITA'"), "0");
    EXPECT_EQ(Column("SELECT COUNT(*) V FROM CON_SYS_USERS WHERE USER_NAME = 'SOBRESCRITA'"), "0");
}

}  // namespace security_data_tests
