#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestRequests.hpp"
#include "framework/Base64.hpp"
#include "framework/Json.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/LibSystemSecurity.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

// Named, not anonymous: the test sources are compiled together in unity builds.
namespace kvDadosCompetenciaTest {

using test_requests::LiveRequest;
using test_requests::THeaders;

// A bearer token as the login route issues it: the claims are a JSON object held as text in
// "sub". The signature is never checked by the readers, so any text does.
std::string BearerToken(const TJson& ASubject, const std::string& ABearerWord = "Bearer") {
    TJson header = {{"alg", "HS256"}, {"typ", "JWT"}};
    TJson payload = {{"sub", ASubject.dump()}, {"exp", 1900000000}};
    return ABearerWord + " " + TLibFunctions::EncodeBase64Url(header.dump()) + "." +
           TLibFunctions::EncodeBase64Url(payload.dump()) + ".assinatura";
}

// What the readers should give for a scrambled claim: the scrambler's answer, or nothing
// while the scrambler refuses.
std::string Unscrambled(const std::string& AClaim) {
    try {
        return TLibSystemSecurity::DecodeBase31(AClaim);
    } catch (const std::exception&) {
        return {};
    }
}

void ExpectContext(const TKvDadosCompetencia& AActual, const TKvDadosCompetencia& AExpected) {
    EXPECT_EQ(AActual.entidade, AExpected.entidade);
    EXPECT_EQ(AActual.idusuario, AExpected.idusuario);
    EXPECT_EQ(AActual.competencia, AExpected.competencia);
    EXPECT_EQ(AActual.exercicio, AExpected.exercicio);
    EXPECT_EQ(AActual.user, AExpected.user);
    EXPECT_EQ(AActual.idSistemaOrigem, AExpected.idSistemaOrigem);
    EXPECT_EQ(AActual.token, AExpected.token);
    EXPECT_EQ(AActual.AccessConnection, AExpected.AccessConnection);
}

// The readers load the client information while its state code is 0; that needs the
// database, so the tests run as if it were already loaded.
class KvDadosCompetenciaTest : public ::testing::Test {
protected:
    void SetUp() override { FSavedState = Settings().ClientStateCode.exchange(1); }
    void TearDown() override { Settings().ClientStateCode = FSavedState; }

private:
    int FSavedState = 0;
};

struct TReaderCase {
    std::string name;
    THeaders headers;
    TKvDadosCompetencia live;
    TKvDadosCompetencia snapshot;
};

TEST_F(KvDadosCompetenciaTest, LiveAndSnapshotReaders) {
    const std::string tokenIndex9 = BearerToken({{"index", 9}});
    const std::string tokenIndexText = BearerToken({{"index", "12"}});
    const std::string tokenIndexNotNumber = BearerToken({{"index", "9x"}});
    const std::string tokenLowerBearer = BearerToken({{"index", 9}}, "bearer");
    const std::string tokenSubNotText =
        "Bearer " + TLibFunctions::EncodeBase64Url(R"({"alg":"HS256"})") + "." +
        TLibFunctions::EncodeBase64Url(R"({"sub":{"index":9}})") + ".x";
    const std::string tokenBroken = "Bearer abc.@@@.def";
    const std::string tokenNoDots = "Bearer semPontos";

    const std::vector<TReaderCase> cases = {
        {"sem Authorization, cabeçalhos lidos",
         {{"entidade", "3"}, {"idusuario", "7"}, {"competencia", "5"}, {"exercicio", "2024"}},
         {3, 7, 5, 2024, "", 1, "", TAccessConnection::acWeb},
         {3, 7, 5, 2024, "", 0, "", TAccessConnection::acWeb}},
        {"Basic não é token",
         {{"Authorization", "Basic dXN1YXJpbzpzZW5oYQ=="}},
         {0, 0, 0, 0, "", 1, "", TAccessConnection::acWeb},
         {0, 0, 0, 0, "", 0, "", TAccessConnection::acWeb}},
        {"idusuario do cabeçalho vence o index do token",
         {{"idusuario", "7"}, {"Authorization", tokenIndex9}},
         {0, 7, 0, 0, "", 1, tokenIndex9, TAccessConnection::acWeb},
         {0, 7, 0, 0, "", 0, tokenIndex9, TAccessConnection::acWeb}},
        {"sem idusuario vale o index do token",
         {{"Authorization", tokenIndex9}},
         {0, 9, 0, 0, "", 1, tokenIndex9, TAccessConnection::acWeb},
         {0, 9, 0, 0, "", 0, tokenIndex9, TAccessConnection::acWeb}},
        {"idusuario 0 ou não numérico cede ao token",
         {{"idusuario", "7a"}, {"Authorization", tokenIndex9}},
         {0, 9, 0, 0, "", 1, tokenIndex9, TAccessConnection::acWeb},
         {0, 9, 0, 0, "", 0, tokenIndex9, TAccessConnection::acWeb}},
        {"index como texto numérico",
         {{"Authorization", tokenIndexText}},
         {0, 12, 0, 0, "", 1, tokenIndexText, TAccessConnection::acWeb},
         {0, 12, 0, 0, "", 0, tokenIndexText, TAccessConnection::acWeb}},
        {"index não numérico dá 0",
         {{"Authorization", tokenIndexNotNumber}},
         {0, 0, 0, 0, "", 1, tokenIndexNotNumber, TAccessConnection::acWeb},
         {0, 0, 0, 0, "", 0, tokenIndexNotNumber, TAccessConnection::acWeb}},
        {"palavra bearer em minúsculas",
         {{"authorization", tokenLowerBearer}},
         {0, 9, 0, 0, "", 1, tokenLowerBearer, TAccessConnection::acWeb},
         {0, 9, 0, 0, "", 0, tokenLowerBearer, TAccessConnection::acWeb}},
        {"sub que não é texto não é lido",
         {{"Authorization", tokenSubNotText}},
         {0, 0, 0, 0, "", 1, tokenSubNotText, TAccessConnection::acWeb},
         {0, 0, 0, 0, "", 0, tokenSubNotText, TAccessConnection::acWeb}},
        {"token ilegível guarda só o token",
         {{"idusuario", "4"}, {"Authorization", tokenBroken}},
         {0, 4, 0, 0, "", 1, tokenBroken, TAccessConnection::acWeb},
         {0, 4, 0, 0, "", 0, tokenBroken, TAccessConnection::acWeb}},
        {"token sem pontos guarda só o token",
         {{"Authorization", tokenNoDots}},
         {0, 0, 0, 0, "", 1, tokenNoDots, TAccessConnection::acWeb},
         {0, 0, 0, 0, "", 0, tokenNoDots, TAccessConnection::acWeb}},
        {"exercicio com letra: ao vivo 0, cópia só os dígitos",
         {{"exercicio", "2024a"}, {"competencia", "-3"}, {"entidade", "1.000"}},
         {0, 0, -3, 0, "", 1, "", TAccessConnection::acWeb},
         {1000, 0, 3, 2024, "", 0, "", TAccessConnection::acWeb}},
        {"idsistemaorigem lido só ao vivo",
         {{"idsistemaorigem", "4"}},
         {0, 0, 0, 0, "", 4, "", TAccessConnection::acWeb},
         {0, 0, 0, 0, "", 0, "", TAccessConnection::acWeb}},
        {"idsistemaorigem não numérico vale 1",
         {{"idsistemaorigem", "dois"}},
         {0, 0, 0, 0, "", 1, "", TAccessConnection::acWeb},
         {0, 0, 0, 0, "", 0, "", TAccessConnection::acWeb}},
        {"AccessConnection em maiúsculas",
         {{"AccessConnection", "ACINTRANET"}},
         {0, 0, 0, 0, "", 1, "", TAccessConnection::acIntranet},
         {0, 0, 0, 0, "", 0, "", TAccessConnection::acWeb}},
        {"AccessConnection com nome exato",
         {{"accessconnection", "acIntranet"}},
         {0, 0, 0, 0, "", 1, "", TAccessConnection::acIntranet},
         {0, 0, 0, 0, "", 0, "", TAccessConnection::acWeb}},
        {"AccessConnection desconhecido",
         {{"AccessConnection", "acLocal"}},
         {0, 0, 0, 0, "", 1, "", TAccessConnection::acWeb},
         {0, 0, 0, 0, "", 0, "", TAccessConnection::acWeb}},
    };

    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        THorseRequest live = LiveRequest(testCase.headers);
        TRequestContent snapshot(&live);

        TKvDadosCompetencia fromLive = ContextOf(live);
        ExpectContext(fromLive, testCase.live);

        TKvDadosCompetencia fromSnapshot = ContextOf(snapshot);
        ExpectContext(fromSnapshot, testCase.snapshot);
    }
}

TEST_F(KvDadosCompetenciaTest, UserGoesThroughTheScramblerAndThePasswordStaysInTheToken) {
    const std::string token = BearerToken({{"index", 9}, {"user", "QWERTY"}, {"key", "ZXCVB"}});
    THorseRequest live = LiveRequest({{"Authorization", token}});
    TRequestContent snapshot(&live);

    for (const TKvDadosCompetencia& context : {ContextOf(live), ContextOf(snapshot)}) {
        EXPECT_EQ(context.token, token);
        EXPECT_EQ(context.idusuario, 9);
        EXPECT_EQ(context.user, Unscrambled("QWERTY"));
    }
}

TEST_F(KvDadosCompetenciaTest, RootPathReadsNothingOnLiveRequest) {
    const THeaders headers = {{"entidade", "3"}, {"Authorization", BearerToken({{"index", 9}})}};

    THorseRequest live = LiveRequest(headers, "/");
    ExpectContext(ContextOf(live), TKvDadosCompetencia{});

    // The snapshot reader has no such rule: a snapshot of "/" is read like any other.
    TRequestContent snapshot(&live);
    const TKvDadosCompetencia fromSnapshot = ContextOf(snapshot);
    EXPECT_EQ(fromSnapshot.entidade, 3);
    EXPECT_EQ(fromSnapshot.idusuario, 9);
}

TEST_F(KvDadosCompetenciaTest, RequestReferenceChoosesTheReader) {
    THorseRequest live = LiveRequest({{"entidade", "3"}});
    TRequestContent snapshot(&live);
    struct TRefCase {
        std::string name;
        TRequestRef ref;
        int entidade;
        int idSistemaOrigem;
    };
    const std::vector<TRefCase> cases = {
        {"requisição ao vivo", TRequestRef(live), 3, 1},
        {"cópia da requisição", TRequestRef(snapshot), 3, 0},  // idSistemaOrigem not read
        {"nenhuma requisição dá o contexto vazio", TRequestRef(), 0, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const TKvDadosCompetencia result = ContextOf(testCase.ref);
        EXPECT_EQ(result.entidade, testCase.entidade);
        EXPECT_EQ(result.idSistemaOrigem, testCase.idSistemaOrigem);
    }
}

// The live request keeps what it computed; a header written afterwards is read again.
TEST_F(KvDadosCompetenciaTest, LiveContextIsKeptUntilAHeaderChanges) {
    THorseRequest live = LiveRequest({{"entidade", "3"}, {"exercicio", "2024"}});
    EXPECT_EQ(ContextOf(live).entidade, 3);
    ASSERT_TRUE(live.KeptContext().has_value());

    live.SetHeader("entidade", "5");
    EXPECT_FALSE(live.KeptContext().has_value());
    const TKvDadosCompetencia changed = ContextOf(live);
    EXPECT_EQ(changed.entidade, 5);
    EXPECT_EQ(changed.exercicio, 2024);
}

TEST(KvDadosCompetenciaBase64Url, DecodesTheTokenAlphabet) {
    struct TCase {
        std::string encoded;
        std::string decoded;
    };
    const std::vector<TCase> cases = {
        {"", ""},
        {"Zg", "f"},
        {"Zm8", "fo"},
        {"Zm9v", "foo"},
        {"Zm9vYg", "foob"},
        {"Zg==", "f"},  // padded input is accepted too
        {"-_-_", "\xfb\xff\xbf"},
        {"_-8", "\xff\xef"},
        // invalid: the standard alphabet's own characters, a lone 6-bit rest, blanks, too
        // much padding, padding in the middle
        {"Zm9v+w", ""},
        {"Zm9v/w", ""},
        {"Zm9vY", ""},
        {"Zm 9v", ""},
        {"Zg===", ""},
        {"Zg=v", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.encoded);
        EXPECT_EQ(TLibFunctions::DecodeBase64Url(testCase.encoded), testCase.decoded);
    }
}

TEST(KvDadosCompetenciaBase64Url, RoundTripsEveryByteWithoutPadding) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    for (size_t length : {size_t(1), size_t(2), size_t(3), size_t(256)}) {
        SCOPED_TRACE(length);
        std::string original = bytes.substr(bytes.size() - length);
        std::string encoded = TLibFunctions::EncodeBase64Url(original);
        EXPECT_EQ(encoded.find_first_of("+/="), std::string::npos);
        EXPECT_EQ(TLibFunctions::DecodeBase64Url(encoded), original);
    }
}

}  // namespace kvDadosCompetenciaTest
