#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/Base64.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/ProtocolTokenCipher.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/core/StatusProtocolDAO.hpp"

namespace status_protocol_tests {

const std::string kKey = "chave-de-acesso";
const std::string kToken = "Bearer eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.assinatura";

TEST(ProtocolTokenCipherTest, RoundTripsWithAFreshNonceEachTime) {
    const std::string first = TProtocolTokenCipher::Encrypt(kToken, kKey);
    const std::string second = TProtocolTokenCipher::Encrypt(kToken, kKey);
    EXPECT_EQ(first.rfind("v1:", 0), 0u);
    EXPECT_EQ(first.find("eyJ"), std::string::npos);
    EXPECT_NE(first, second);
    EXPECT_EQ(TProtocolTokenCipher::Decrypt(first, kKey), kToken);
    EXPECT_EQ(TProtocolTokenCipher::Decrypt(second, kKey), kToken);
    EXPECT_EQ(TProtocolTokenCipher::Encrypt("", kKey), "");
    EXPECT_EQ(TProtocolTokenCipher::Decrypt("", kKey), "");
}

TEST(ProtocolTokenCipherTest, RefusesTamperedTextsAndOtherKeys) {
    const std::string sealed = TProtocolTokenCipher::Encrypt(kToken, kKey);
    std::string bytes = TLibFunctions::DecodeBase64(sealed.substr(3));
    std::string flipped = bytes;
    flipped[14] = static_cast<char>(flipped[14] ^ 0x01);  // a ciphertext byte
    std::string tag = bytes;
    tag.back() = static_cast<char>(tag.back() ^ 0x01);
    for (const std::string& text :
         {"v1:" + TLibFunctions::EncodeBase64(flipped), "v1:" + TLibFunctions::EncodeBase64(tag),
          "v1:" + TLibFunctions::EncodeBase64(bytes.substr(0, 20)), std::string("v1:@@@@"),
          sealed.substr(3), std::string("v2:") + sealed.substr(3)})
        EXPECT_THROW(TProtocolTokenCipher::Decrypt(text, kKey), std::runtime_error) << text;
    EXPECT_THROW(TProtocolTokenCipher::Decrypt(sealed, "outra chave"), std::runtime_error);
}

TEST(ProtocolTokenCipherTest, AnEmptyKeyStoresNoToken) {
    EXPECT_THROW(TProtocolTokenCipher::Encrypt(kToken, ""), std::runtime_error);
}

TEST(StatusProtocolTest, NewIdsAre32UpperCaseHexDigits) {
    const std::string id = TStatusProtocolDAO::NewId();
    ASSERT_EQ(id.size(), 32u);
    for (char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << id;
    EXPECT_NE(id, TStatusProtocolDAO::NewId());
}

TEST(StatusProtocolTest, ARowAnswersOnlyItsSixMembers) {
    TTblProtocoloRequisicoes row;
    row.Fid = "ABC";
    row.Fstatus = 1;
    row.Fchecked = 0;
    row.Fuser_id = 7;
    row.Fuser_name = "joao";
    row.Ftipo_requisicao = 3;
    row.FToken = kToken;
    row.Frequest_content = std::make_shared<TContent>();
    const TJson json = row.Marshal();
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "status", "checked", "dataInicio", "dataFim",
                                              "responseContent"}));
}

TEST(StatusProtocolTest, StoredRequestReadsBackWithoutTheToken) {
    TContent content;
    content.Fparams = {{"id", "5"}};
    content.Fbody = R"({"a":1})";
    content.Fheader = {{"entidade", "1"}, {"alias", "x"}};
    content.Fquery = {{"page", "2"}};
    const auto back = TContent::FromJsonText(content.ToJson().dump());
    EXPECT_EQ(back->Fparams, content.Fparams);
    EXPECT_EQ(back->Fbody, content.Fbody);
    EXPECT_EQ(back->Fheader, content.Fheader);
    EXPECT_EQ(back->Fquery, content.Fquery);

    TRequestContent snapshot;
    snapshot.header["authorization"] = kToken;
    snapshot.header["entidade"] = "1";
    EXPECT_EQ(TContent::FromRequest(snapshot)->Fheader,
              (std::map<std::string, std::string>{{"entidade", "1"}}));
}

struct THubCase {
    int Status;
    TtypeProcesso Process;
    bool Save;
    int Entidade;
    const char* Variant;
    bool Armazena;
};

class HubMessageTest : public ::testing::TestWithParam<THubCase> {};

TEST_P(HubMessageTest, MembersFollowTheUpdate) {
    const THubCase& c = GetParam();
    TTblProtocoloRequisicoes row;
    row.Fid = "ID1";
    row.Fstatus = c.Status;
    row.FToken = kToken;
    TProtocolRequestController::THubAddress address;
    address.Entidade = c.Entidade;
    address.SendTo = "S1ADMIN";
    address.Sistema = 1;
    address.PrefixUser = "pre";
    const TJson message = TProtocolRequestController::BuildHubMessage(
        row, c.Process, TtypeMessage::tmPrivate, c.Save, address);
    EXPECT_EQ(message["typeMessage"], "2");
    EXPECT_EQ(message["variant"], c.Variant);
    EXPECT_EQ(message["typeProcess"], std::to_string(static_cast<int>(c.Process)));
    EXPECT_EQ(message.contains("internalEntity"), c.Entidade > 0);
    if (c.Entidade > 0) {
        EXPECT_EQ(message["internalEntity"], std::to_string(c.Entidade));
    }
    EXPECT_EQ(message.contains("armazena"), c.Armazena);
    if (c.Armazena) {
        EXPECT_EQ(message["armazena"], true);
    }
    EXPECT_EQ(message["sendTo"], "S1ADMIN");
    EXPECT_EQ(message["prefix-user"], "pre");
    EXPECT_EQ(message["alias"], "");
    const TJson envelope = TJson::parse(message["message"].get<std::string>());
    EXPECT_EQ(envelope["status"], true);
    EXPECT_EQ(envelope["data"]["id"], "ID1");
    EXPECT_EQ(message["message"].get<std::string>().find("eyJ"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Updates, HubMessageTest,
    ::testing::Values(THubCase{2, TtypeProcesso::tpInfo, false, 1, "2", false},
                      THubCase{1, TtypeProcesso::tpCallReport, false, 1, "1", true},
                      THubCase{1, TtypeProcesso::tpFile, false, 3, "1", true},
                      THubCase{4, TtypeProcesso::tpCallBack, false, 1, "4", true},
                      THubCase{0, TtypeProcesso::tpInfo, true, 0, "0", true},
                      THubCase{2, TtypeProcesso::tpEnvio, false, 0, "2", false}));

}  // namespace status_protocol_tests
