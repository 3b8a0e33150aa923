#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/CheckParams.hpp"
#include "server/core/JobState.hpp"
#include "server/core/RequestContent.hpp"

namespace job_state_tests {

using TWords = std::vector<std::string>;

TEST(JobStateTest, TheCommandLineGivesTheWordsByPosition) {
    struct TCase {
        const char* Name;
        TWords Arguments;
        TWords Expected;
    };
    const std::vector<TCase> cases = {
        {"as launchers write it",
         {"-contabilizar", "ABC", "-s", "1", "-e", "2", "-c", "3", "-y", "2024", "-u", "7", "-p",
          "s"},
         {"/exe", "-contabilizar", "ABC", "-s", "1", "-e", "2", "-c", "3", "-y", "2024", "-u",
          "7", "-p", "s"}},
        {"empty words do not count",
         {"-decretolotes", "", "ABC", " ", "-s", "1"},
         {"/exe", "-decretolotes", "ABC", "-s", "1"}},
        {"a stray token pair shifts nothing",
         {"-esfinge", "ABC", "-a", "eyJhbGciOi.secret", "-s", "1", "-e", "2", "-A", "x", "-c",
          "3"},
         {"/exe", "-esfinge", "ABC", "-s", "1", "-e", "2", "-c", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TJobState::FromCommandLine("/exe", c.Arguments), c.Expected);
    }
}

TEST(JobStateTest, AQueuedRowGivesBackItsWordsAndContext) {
    const std::string content =
        "/opt/torvane dir/TorvaneContabil|-contabilizar|ABC|-s|1|-e|2|-c|3|-y|2024|-u|7|-p|s";
    TCheckParams::carregaParametros(content);
    const TAcoesList words = TJobState::Arguments();
    ASSERT_EQ(words.size(), 15u);
    EXPECT_EQ(words[0], "/opt/torvane dir/TorvaneContabil");  // blanks do not split
    EXPECT_EQ(TJobState::ToQueueContent(words), content);
    EXPECT_EQ(TJobState::Word(TJobState::kProtocol), "ABC");
    EXPECT_EQ(TJobState::Word(TJobState::kValue), "s");
    EXPECT_EQ(TJobState::Word(40), "");

    const TRequestContent context = TJobState::ContextFromArguments("tok", true);
    EXPECT_EQ(context.header.Value("authorization"), "Bearer tok");
    EXPECT_EQ(context.header.Value("entidade"), "2");
    EXPECT_EQ(context.header.Value("competencia"), "3");
    EXPECT_EQ(context.header.Value("exercicio"), "2024");
    EXPECT_EQ(context.header.Value("idusuario"), "7");
    EXPECT_EQ(context.params.Value("protocolID"), "ABC");
    EXPECT_EQ(TJobState::ContextFromArguments("Bearer tok", false).header.Value("authorization"),
              "Bearer tok");
}

TEST(JobStateTest, SwitchesIgnoreLetterCase) {
    for (const char* name : {"-printReport", "-CONTABILIZAR", "-estornarlote", "-apurar4000"})
        EXPECT_TRUE(TCheckParams::IsJobSwitch(name)) << name;
    for (const char* name : {"-runservice", "/install", "contabilizar", "-a", ""})
        EXPECT_FALSE(TCheckParams::IsJobSwitch(name)) << name;
}

}  // namespace job_state_tests
