// The rules of the e-Sfinge client that need no service: the reuse of the login token, the
// request record as it is sent, the generic stamping and the type codes of the send route.
#include <gtest/gtest.h>

#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingeConfigDAO.hpp"
#include "esfinge/EsfingeListEventosController.hpp"
#include "framework/SystemConfig.hpp"

namespace esfinge_client_tests {

// Gives a moment AHours after midnight of day 46000. A TDateTime counts in days, so hours are
// divided by 24: At(12) is 46000.5. The tests log in at At(0), which makes AHours the age of the
// token.
TDateTime At(double AHours) {
    return TDateTime(46000.0 + AHours / 24.0);
}

// Reuse needs the same UG and an age below two hours, and the bound itself is excluded: 1 h 59 min
// still reuses the token, exactly 2 h does not. Another UG is refused even after 0.1 h.
TEST(EsfingeClientTest, ATokenServesItsUgForLessThanTwoWholeHours) {
    const TEsfingeConfigControllerClass::TLoginState state{"CHAVE", "1111", At(0), 2};
    struct TCase {
        std::string Ug;
        double Hours;
        bool Reused;
    };
    for (const TCase& c : std::vector<TCase>{{"1111", 0, true},
                                             {"1111", 1 + 59.0 / 60, true},
                                             {"1111", 2, false},
                                             {"1111", 5, false},
                                             {"2222", 0.1, false}}) {
        SCOPED_TRACE(c.Ug + " " + std::to_string(c.Hours));
        EXPECT_EQ(TEsfingeConfigControllerClass::Reusable(state, c.Ug, At(c.Hours)), c.Reused);
    }
    // Same UG and half an hour old, so only the token can cause the refusal. It is one space, not
    // an empty string: blank text must count as no token.
    TEsfingeConfigControllerClass::TLoginState failed = state;
    failed.Token = " ";
    EXPECT_FALSE(TEsfingeConfigControllerClass::Reusable(failed, "1111", At(0.5)));
}

TEST(EsfingeClientTest, ASendWaitsAtLeastTenMinutesAndGoesToTheServersEnvironment) {
    auto& settings = Settings();
    // Settings() hands out shared state, so the three values are put back at the end. The loop
    // uses EXPECT because an ASSERT would return before the restore and leave these addresses to
    // later tests.
    const auto saved = std::make_tuple(settings.Ambiente, settings.EsfingeUrlProducao,
                                       settings.EsfingeUrlHomologacao);
    settings.EsfingeUrlProducao = "https://producao";
    settings.EsfingeUrlHomologacao = "https://homologacao";
    TRecSendRequest request = TRecSendRequest::New();
    // An address that no case expects: Prepared must replace what the caller set, even when the
    // result is blank.
    request.BaseURL = "https://outro";
    struct TCase {
        int TimeOut;
        int Ambiente;
        int Sent;
        std::string Base;
    };
    // 600000 ms is a floor, not a fixed value: 60000 and 0 are raised to it, 3600000 stays.
    // Ambiente 0 picks the production address, 1 the homologation one, and 7, which is neither,
    // leaves the address blank.
    for (const TCase& c : std::vector<TCase>{{60000, 0, 600000, "https://producao"},
                                             {3600000, 1, 3600000, "https://homologacao"},
                                             {0, 7, 600000, ""}}) {
        settings.Ambiente = static_cast<uint8_t>(c.Ambiente);
        request.TimeOut = c.TimeOut;
        const TRecSendRequest sent = TEsfingeConfigControllerClass::Prepared(request);
        EXPECT_EQ(sent.TimeOut, c.Sent);
        EXPECT_EQ(sent.BaseURL, c.Base);
        EXPECT_FALSE(sent.EncodeHeader);
    }
    std::tie(settings.Ambiente, settings.EsfingeUrlProducao, settings.EsfingeUrlHomologacao) =
        saved;
}

TEST(EsfingeClientTest, TheStampingWritesOneAndWhateverTheClauseBegins) {
    // The head ends in a space and the comparison is exact, so a clause without AND gives two
    // spaces before the added one. A clause that has its own AND loses its leading blanks but
    // keeps its case.
    const std::string head = "UPDATE CON_EMPENHO SET ID_REMESSA = 9 WHERE ID_REMESSA IS NULL ";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ID = 3", head + " AND ID = 3"},
        {"AND ID = 3", head + "AND ID = 3"},
        {"  and ID = 3", head + "and ID = 3"},
        // A column that merely begins with the letters is no AND.
        {"ANDAMENTO = 1", head + " AND ANDAMENTO = 1"}};
    for (const auto& [clause, statement] : cases)
        EXPECT_EQ(TEsfingeConfigDAOClass::StampStatement(9, {"CON_EMPENHO", clause}), statement)
            << clause;
}

TEST(EsfingeClientTest, TheSendRouteTurnsTheKindIntoATypeCode) {
    // Blank, non-numeric and 0 all fall back to AOC. A number without a code of its own comes back
    // trimmed, as " 7 " gives "7". The input is a kind, never a code: "EXE" gives AOC, so
    // converting twice turns 1 into EXE and then into AOC.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "AOC"},  {"abc", "AOC"}, {"EXE", "AOC"}, {"0", "AOC"}, {"1", "EXE"},
        {"2", "EXE"}, {"3", "LNC"},   {"4", "CAR"},   {" 7 ", "7"}};
    for (const auto& [tipo, code] : cases)
        EXPECT_EQ(TEsfingeListEventosControllerClass::TypeCodeOf(tipo), code) << tipo;
}

}  // namespace
