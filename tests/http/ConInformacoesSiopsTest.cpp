// The SIOPS registration data ("api/v1/torvane/contabil/informacoessiops/"), one row per
// exercise: the rules of a save, the bound write of every column, the list and the delete.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace informacoes_siops_tests {

using TJson = nlohmann::ordered_json;

// The trailing slash is part of the route: the list adds "?exeAno=2024" straight after it and the
// delete adds the exercise, giving ".../informacoessiops/2024".
const std::string kSiops = "/api/v1/torvane/contabil/informacoessiops/";

// Keeps no clean-up of its own. Rows() counts the whole table, so a test that saves a row must
// also delete it, as the second one does, or the zero expected by the first depends on the order
// the tests run in.
class ConInformacoesSiopsTest : public testing_support::TSessionSuite {
protected:
    // Any method other than "POST" goes out as PUT. No exercise header is set here, so a body
    // without exeAno leaves the exercise to the request's own context.
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kSiops, body, "application/json")
                                        : client.Put(kSiops, body, "application/json"));
    }
    // A body that passes every rule; tests alter one copy at a time. The CPF is empty yet the save
    // succeeds, so it is checked only when given. 62.5 and 37.5 have exact binary forms, which
    // lets the list be compared with ==.
    static TJson Valid() {
        return {{"fundoCriacao", "15/03/2001"},   {"fundoTipoCnpj", "Próprio"},
                {"fundoCnpj", "11222333000181"},  {"fundoRespNome", "Ana Souza"},
                {"fundoInstrumento", "Lei 123/2001"}, {"nomeSecretario", "Bruno Lima"},
                {"cpfSecretario", ""},             {"percRecursosProprios", 62.5},
                {"percRecursosTransferidos", 37.5}, {"localAdmin", 2}};
    }
    // "data" may hold the refusals as an array or as a string of JSON text; both end up as path
    // and message pairs in the order given. A string that is a plain sentence makes the parse
    // throw, so this suits only answers that list rules.
    static std::vector<std::pair<std::string, std::string>> Entries(const TAnswer& AAnswer) {
        std::vector<std::pair<std::string, std::string>> entries;
        const TJson data = AAnswer.Body.value("data", TJson());
        const TJson list = data.is_string() ? TJson::parse(data.get<std::string>()) : data;
        if (list.is_array())
            for (const TJson& entry : list)
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }
    static int Rows() {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM CON_INFORMACOES_SIOPS")["N"]
                .AsInteger());
    }
};

TEST_F(ConInformacoesSiopsTest, EveryRuleAnswersAtOnceAndABadDateFailsTheSave) {
    using TEntries = std::vector<std::pair<std::string, std::string>>;
    TJson invalidDocuments = Valid();
    // Only the check digits are wrong: 11222333000181 ends in 81 and here in 00. Likewise the CPF
    // digits for 123456789 are 09, not 00, so both values have the right length and still fail.
    invalidDocuments["fundoCnpj"] = "11222333000100";
    invalidDocuments["cpfSecretario"] = "12345678900";
    const struct {
        const char* Name;
        TJson Body;
        TEntries Expected;
    } cases[] = {
        {"empty body",
         TJson::object(),
         {{"fundoCriacao", "O campo Data de Criação é obrigatório."},
          {"fundoTipoCnpj", "O campo CNPJ Utilizado é obrigatório."},
          {"fundoCnpj", "O campo CNPJ é obrigatório."},
          {"fundoRespNome", "O campo Responsável pelo Fundo é obrigatório."}}},
        {"documents that are not valid",
         invalidDocuments,
         {{"fundoCnpj", "O CNPJ informado não é válido."},
          {"cpfSecretario", "O CPF informado não é válido."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer refused = Send("POST", c.Body);
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        // The whole vectors are compared, so a missing rule, an additional one or a changed order
        // fails the case.
        EXPECT_EQ(Entries(refused), c.Expected) << refused.Body.dump();
    }
    TJson badDate = Valid();
    // The date is present, so the required-field rule lets it through and it fails later, in the
    // save itself. The answer is then a sentence in "data" with the cause in "error", not a list
    // of rules.
    badDate["fundoCriacao"] = "2001-03-15";
    const TAnswer failed = Send("POST", badDate);
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar as informações do SIOPS");
    EXPECT_EQ(failed.Body["error"], "Data inválida '2001-03-15'") << failed.Body.dump();
    EXPECT_EQ(Rows(), 0);
}

TEST_F(ConInformacoesSiopsTest, ASaveReplacesTheExercisesRowAndTheDeleteRemovesIt) {
    // Without an exercise the row is the request's (2024); a quote in a text is only text.
    TJson body = Valid();
    // The apostrophe would end a literal in SQL built by joining text; a 200 shows the value
    // travels as a bound parameter.
    body["fundoEndereco"] = "  Rua d'Ajuda  ";
    const TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["exeAno"], 2024);
    // PUT of the same exercise replaces every column: the address given no more is gone.
    TJson again = Valid();
    again["exeAno"] = 2024;
    again["fundoRespNome"] = "Carla Dias";
    ASSERT_EQ(Send("PUT", again).Status, 200);
    EXPECT_EQ(Rows(), 1);

    const TAnswer list = Answer(Session->Client().Get(kSiops + "?exeAno=2024"));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& row = list.Body["data"]["conInformacoesSiopss"][0];
    EXPECT_EQ(row["fundoRespNome"], "Carla Dias");
    EXPECT_EQ(row["fundoEndereco"], "");
    EXPECT_EQ(row["fundoCriacao"], "15/03/2001");
    EXPECT_EQ(row["percRecursosProprios"], 62.5);
    // An exercise without a row gives an empty object as "data", not an empty array under the
    // list's name.
    EXPECT_EQ(Answer(Session->Client().Get(kSiops + "?exeAno=2023")).Body["data"],
              TJson::object());

    const TAnswer gone = Answer(Session->Client().Delete(kSiops + "2024"));
    EXPECT_EQ(gone.Body["data"], "Informação do SIOPS excluída.") << gone.Body.dump();
    // A second delete still answers 200; only status false and the error text tell that nothing
    // was removed.
    const TAnswer missing = Answer(Session->Client().Delete(kSiops + "2024"));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Informação do SIOPS não encontrado.");
    EXPECT_EQ(Rows(), 0);
}

}  // namespace informacoes_siops_tests
