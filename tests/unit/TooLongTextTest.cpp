#include <gtest/gtest.h>

#include <string>

#include "framework/Json.hpp"
#include "server/TooLongTextMiddleware.hpp"

// Named, not anonymous: the test sources are compiled together in unity builds.
namespace tooLongTextTest {

const std::string kRest = " excede o tamanho permitido: o limite é de 5 caracteres.";

// What the data access says of a text too long for its parameter, and what the user reads: the
// member of what was sent whose text is longer than the limit.
TEST(TooLongText, NamesTheMemberTheUserSent) {
    struct TCase {
        const char* What;
        std::string Text;
        const char* Body;
        std::string Expected;
    };
    const TCase cases[] = {
        {"a column named like a member", "O campo EMP_HISTORICO" + kRest,
         R"({"empHistorico": "longo demais", "empRef": "muito longo"})",
         "O campo empHistorico" + kRest},
        {"a positional parameter", "O campo P5" + kRest, R"({"traHistorico": "longo demais"})",
         "O campo traHistorico" + kRest},
        {"no name", "Um texto informado" + kRest, R"({"x": 1, "hipDescricao": "longo demais"})",
         "O campo hipDescricao" + kRest},
        {"inside a prefix and a child array", "Falha ao executar o DataSet: O campo P2" + kRest,
         R"({"itens": [{"descricao": "curto"}, {"descricao": "longo demais"}]})",
         "Falha ao executar o DataSet: O campo descricao" + kRest},
        {"several, none named so", "O campo P1" + kRest, R"({"a": "longo demais", "b": "outro longo"})",
         "Um dos campos a, b" + kRest},
        {"blanks at the end do not count", "O campo P1" + kRest,
         R"({"a": "curto      ", "b": "longo demais"})", "O campo b" + kRest},
        {"nothing sent is that long", "O campo P1" + kRest, R"({"a": "curto"})",
         "Um texto informado" + kRest},
        {"a name the body has is kept", "O campo subDescricao" + kRest,
         R"({"subDescricao": "longo demais", "b": "outro longo"})", "O campo subDescricao" + kRest},
        {"characters, not bytes", "O campo P1" + kRest, R"({"a": "ação!", "b": "çãoçãoção"})",
         "O campo b" + kRest},
        {"another text", "Registro não encontrado.", R"({"a": "longo demais"})",
         "Registro não encontrado."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(TTooLongText::NameTheMember(c.Text, TJsonText::Parse(c.Body)), c.Expected);
    }
}

// Every text of an answer, and an entry without a path takes the member.
TEST(TooLongText, AnAnswersEntriesTakeTheMember) {
    TJson answer = TJsonText::Parse(
        R"({"status": false, "message": "O campo P3)" + kRest + R"(", "data": [
            {"path": "undefined", "message": "O campo P3)" + kRest + R"("},
            {"path": "empData", "message": "Data inválida"}]})");
    TTooLongText::NameTheMembers(answer, TJsonText::Parse(R"({"empHistorico": "longo demais"})"));
    EXPECT_EQ(answer["message"], "O campo empHistorico" + kRest);
    EXPECT_EQ(answer["data"][0]["path"], "empHistorico");
    EXPECT_EQ(answer["data"][0]["message"], "O campo empHistorico" + kRest);
    EXPECT_EQ(answer["data"][1]["path"], "empData");
}

}  // namespace tooLongTextTest
