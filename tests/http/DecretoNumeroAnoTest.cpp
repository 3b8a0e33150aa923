// A decree's number and year name one decree ("api/v1/torvane/contabil/decretos/"): a new
// decree of a stored pair updates that decree, an edit never takes another decree's pair, and
// saves that race for one pair leave one decree.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace decreto_numero_ano_tests {

using TJson = nlohmann::ordered_json;

const std::string kDecretos = "/api/v1/torvane/contabil/decretos/";

class DecretoNumeroAnoTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Save(const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(APut ? client.Put(kDecretos, body, "application/json")
                           : client.Post(kDecretos, body, "application/json"));
    }
    static TJson Decreto(int ANumero, const std::string& AVeiculo) {
        return {{"id", 0},           {"decrNumero", ANumero},    {"decrAno", 2024},
                {"leiNumero", 50},   {"leiAno", 2024},           {"decrData", "02/08/2024"},
                {"decrTipo", 0},     {"veicComunicacao", AVeiculo}};
    }
    static int Count(const std::string& ACondition) {
        return static_cast<int>(Session->Database()
                                    ->GetValueFromSql("SELECT COUNT(*) AS N FROM DECRETOS WHERE " +
                                                      ACondition)["N"]
                                    .AsInteger());
    }
    static TJson Listed(int ANumero) {
        const TAnswer list = Answer(Session->Client().Get(
            kDecretos + "?decrNumero=" + std::to_string(ANumero) + "&decrAno=2024"));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        return list.Body["data"]["decretoss"];
    }
};

TEST_F(DecretoNumeroAnoTest, ANewDecreeOfAStoredNumberAndYearUpdatesThatDecree) {
    const TAnswer first = Save(Decreto(12, "Diário Oficial"));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const int id = first.Body["data"]["id"].get<int>();
    const int document = first.Body["data"]["seqArquivo"].get<int>();
    ASSERT_GT(document, 0);

    // The same pair again with id 0: the stored decree, its document number kept.
    const TAnswer again = Save(Decreto(12, "Jornal da Cidade"));
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["id"], id);
    EXPECT_EQ(again.Body["data"]["seqArquivo"], document);
    EXPECT_EQ(Count("DECR_NUMERO = 12 AND DECR_ANO = 2024"), 1);
    const TJson rows = Listed(12);
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["id"], id);
    EXPECT_EQ(rows[0]["veicComunicacao"], "Jornal da Cidade");
    EXPECT_EQ(rows[0]["seqArquivo"], document);

    // A document number in the body is the body's, as on any edit.
    TJson numbered = Decreto(12, "Jornal da Cidade");
    numbered["seqArquivo"] = 40;
    const TAnswer renumbered = Save(numbered);
    ASSERT_EQ(renumbered.Status, 200) << renumbered.Body.dump();
    EXPECT_EQ(Count("ID = " + std::to_string(id) + " AND SEQ_ARQUIVO = 40"), 1);
    EXPECT_EQ(Count("DECR_NUMERO = 12 AND DECR_ANO = 2024"), 1);
}

TEST_F(DecretoNumeroAnoTest, AnEditNeverTakesTheNumberAndYearOfAnotherDecree) {
    const TAnswer held = Save(Decreto(20, "Diário Oficial"));
    ASSERT_EQ(held.Status, 200) << held.Body.dump();
    const TAnswer other = Save(Decreto(21, "Diário Oficial"));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    const int heldId = held.Body["data"]["id"].get<int>();
    const int otherId = other.Body["data"]["id"].get<int>();

    TJson edit = Decreto(20, "Outro veículo");
    edit["id"] = otherId;
    edit["seqArquivo"] = other.Body["data"]["seqArquivo"];
    const TAnswer refused = Save(edit, true);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["status"], false);
    EXPECT_EQ(refused.Body["data"],
              TJson::parse(R"([{"path":"decrNumero",)"
                           R"("message":"Este Nº/Ano de Decreto já foi cadastrado."}])"))
        << refused.Body.dump();
    EXPECT_EQ(Count("ID = " + std::to_string(otherId) + " AND DECR_NUMERO = 21"), 1);
    EXPECT_EQ(Count("ID = " + std::to_string(heldId) +
                    " AND DECR_NUMERO = 20 AND VEIC_COMUNICACAO = 'Diário Oficial'"),
              1);

    // Its own pair, and a pair no decree holds, are the edit's to write.
    edit["id"] = heldId;
    edit["seqArquivo"] = held.Body["data"]["seqArquivo"];
    const TAnswer own = Save(edit, true);
    ASSERT_EQ(own.Status, 200) << own.Body.dump();
    EXPECT_EQ(Count("ID = " + std::to_string(heldId) + " AND VEIC_COMUNICACAO = 'Outro veículo'"),
              1);
    edit["decrNumero"] = 22;
    ASSERT_EQ(Save(edit, true).Status, 200);
    EXPECT_EQ(Count("ID = " + std::to_string(heldId) + " AND DECR_NUMERO = 22"), 1);
    EXPECT_EQ(Count("DECR_NUMERO IN (20, 21, 22) AND DECR_ANO = 2024"), 2);
}

TEST_F(DecretoNumeroAnoTest, NewDecreesOfOnePairSentAtOnceLeaveOneDecree) {
    const std::vector<TAnswer> answers =
        AllAtOnce(4, [](int AIndex) { return Save(Decreto(30, "Veículo " + std::to_string(AIndex))); });
    ASSERT_EQ(Passed(answers, ""), 4);
    for (const TAnswer& answer : answers)
        EXPECT_EQ(answer.Body["data"]["id"], answers[0].Body["data"]["id"]) << answer.Body.dump();
    EXPECT_EQ(Count("DECR_NUMERO = 30 AND DECR_ANO = 2024"), 1);
    const TJson rows = Listed(30);
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    EXPECT_EQ(rows[0]["id"], answers[0].Body["data"]["id"]);
}

}  // namespace decreto_numero_ano_tests
