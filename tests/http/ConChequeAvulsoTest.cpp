// The single cheques ("chequeavulso/") and the cheque forecast of a bank account
// ("previsaoCheque/:cocCodigo"): saves by id within the request's entity, a cheque number once
// per account, the rules of a save, the list of the entity's exercise, deletes, and the
// forecast by the request's month and a date.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace con_cheque_avulso_tests {

using TJson = nlohmann::ordered_json;

// Ends in a slash, so ids and query strings are appended directly.
const std::string kRoot = "/api/v1/torvane/contabil/chequeavulso/";
const std::string kPrevisao = "/api/v1/torvane/contabil/previsaoCheque/";

// Seeds two entities with one account each, 7 for entity 1 and 8 for entity 2, so that a test can
// cross entity and account. Entity, exercise and month of a request travel in its headers; the
// body carries only the cheque.
class ConChequeAvulsoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The entities use UPDATE OR INSERT so that the set-up works whether or not those codes
        // already have a row. The accounts and the creditor are plain inserts and must not exist
        // beforehand.
        for (const char* sql :
             {"UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (1, 'Prefeitura')"
              " MATCHING (ENT_CODIGO)",
              "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Fundo')"
              " MATCHING (ENT_CODIGO)",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_CONTA, PCASP_CODIGO)"
              " VALUES (7, 1, 'Movimento', '1234-5', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_CONTA, PCASP_CODIGO)"
              " VALUES (8, 2, 'Fundo movimento', '9876-0', '11111190000')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (40, 'Papelaria Central')"})
            db->ExecuteSql(sql);
    }
    // Cheques and postings are both emptied: the forecast test reads its cheques from
    // CON_CC_LANCAMENTOS and the others from CON_CHEQUEAVULSO.
    void SetUp() override {
        Session->Database()->ExecuteSql("DELETE FROM CON_CHEQUEAVULSO");
        Session->Database()->ExecuteSql("DELETE FROM CON_CC_LANCAMENTOS");
    }

    // A body that passes the rules as it stands; tests spoil single fields of it. It has no id, so
    // a save inserts. The value 150.25 has an exact binary form, which lets the list test compare
    // it for equality.
    static TJson Cheque(int ACheque, const std::string& AData = "10/01/2024") {
        return {{"cheque", ACheque},  {"cocCodigo", 7},          {"creCodigo", 40},
                {"data", AData},      {"utilizacao", "Material"}, {"valor", 150.25},
                {"entCodigo", 1}};
    }
    // Sets all four headers because the call replaces the client's whole default set. The exercise
    // is fixed at 2024; only entity and month vary.
    static httplib::Client ClientOf(int AEntity, int AMonth) {
        httplib::Client client = Session->Client();
        client.set_default_headers({{"entidade", std::to_string(AEntity)},
                                    {"idusuario", "1"},
                                    {"exercicio", "2024"},
                                    {"competencia", std::to_string(AMonth)}});
        return client;
    }
    // Both methods go to the same address, since the id travels in the body. Anything other than
    // "PUT" is posted.
    static TAnswer Save(const char* AMethod, const TJson& ABody) {
        auto client = Session->Client();
        return Answer(std::string(AMethod) == "PUT"
                          ? client.Put(kRoot, ABody.dump(), "application/json")
                          : client.Post(kRoot, ABody.dump(), "application/json"));
    }
    // Yields an empty list when data is plain text, as it is for a cheque not found; those checks
    // read the text directly.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
    static std::string Text(const std::string& ASql) {
        const TFieldValue value = Session->Database()->GetValueFromSql(ASql)["V"];
        return value.IsNull() ? "null" : value.AsString();
    }
    // "<entity>:<cheque>:<account>:<use>" of every stored cheque, by ID.
    static std::string Stored() {
        // With no cheque stored, LIST gives NULL and the result is "null".
        return Text("SELECT LIST(ENT_CODIGO || ':' || CHEQUE || ':' || COC_CODIGO || ':' ||"
                    " UTILIZACAO, ',') V FROM (SELECT * FROM CON_CHEQUEAVULSO ORDER BY ID)");
    }
};

// A save without id inserts under the request's entity; with an id it rewrites that cheque,
// number and account included, and leaves no second row; a number another cheque of the
// account holds is refused on insert and on update; an id of another entity is not found.
TEST_F(ConChequeAvulsoTest, SavesByIdAndRefusesATakenNumber) {
    // The body claims entity 2, but the answer must show the request's entity, 1.
    TJson first = Cheque(100);
    first["entCodigo"] = 2;
    const TAnswer created = Save("POST", first);
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    const int id = created.Body["data"].value("id", 0);
    EXPECT_GT(id, 0);
    EXPECT_EQ(created.Body["data"]["entCodigo"], 1);
    ASSERT_EQ(Save("POST", Cheque(101)).Status, 200);

    const std::string taken = "cheque: Já existe um cheque avulso com este número nesta conta.";
    // Neither body has an id, so the PUT behaves as an insert here and meets the same refusal as
    // the POST.
    for (const char* method : {"POST", "PUT"}) {
        const TAnswer again = Save(method, Cheque(100));
        EXPECT_EQ(again.Status, 400) << method;
        EXPECT_EQ(Messages(again), std::vector<std::string>{taken}) << method;
    }
    // Renames cheque 100 to 101, which the second cheque of account 7 holds. The collision has to
    // be found on an update too, where the row's own number does not count.
    TJson onto101 = Cheque(101);
    onto101["id"] = id;
    EXPECT_EQ(Messages(Save("PUT", onto101)), std::vector<std::string>{taken});

    TJson renumbered = Cheque(102);
    renumbered["id"] = id;
    renumbered["utilizacao"] = "Combustivel";
    const TAnswer changed = Save("PUT", renumbered);
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(changed.Body["data"]["id"], id);
    EXPECT_EQ(changed.Body["data"]["cheque"], 102);
    // The rewritten cheque keeps its place in ID order with its new number and use, and no row
    // with 100 remains.
    EXPECT_EQ(Stored(), "1:102:7:Combustivel,1:101:7:Material");

    // Inserted by SQL because a save through the service would store it under entity 1. The fixed
    // ID 900 is used by the PUT below.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CHEQUEAVULSO (ID, CHEQUE, COC_CODIGO, ENT_CODIGO, DATA, CRE_CODIGO,"
        " UTILIZACAO, VALOR) VALUES (900, 5, 8, 2, '2024-01-05', 40, 'Fundo', 10)");
    // Number 103 is free on account 7, so the id of the other entity is the only ground for
    // refusal.
    TJson foreign = Cheque(103);
    foreign["id"] = 900;
    const TAnswer notFound = Save("PUT", foreign);
    EXPECT_EQ(notFound.Status, 400);
    EXPECT_EQ(notFound.Body["data"], "Não foi possível salvar o cheque avulso");
    EXPECT_EQ(notFound.Body["error"], "Cheque Avulso não encontrado.");
    // The other entity's cheque must keep its number and its entity after the refused PUT.
    EXPECT_EQ(Text("SELECT CHEQUE || ':' || ENT_CODIGO V FROM CON_CHEQUEAVULSO WHERE ID = 900"),
              "5:2");
}

// Every rule of a save at once; the date's month and year against the request's; an account
// of another entity counts as none; a date that is no date.
TEST_F(ConChequeAvulsoTest, ValidationRules) {
    // Split around the month name, because a body without a date gets the same sentence with no
    // name in it.
    const std::string month = "data: Você está tentando lançar um Cheque com a data no mês de ";
    const std::string monthEnd =
        ". Não é permitido o lançamento de um Cheque fora do mês selecionado no momento";
    const std::string year =
        "data: Você está tentando lançar um Cheque com a data fora do exercício selecionado. Não "
        "é permitido o lançamento de um Cheque fora do exercício selecionado no momento";
    // Breaks three rules at once: March against the request's January, 2023 against 2024, and an
    // account of entity 2. The answer must list all three.
    TJson foreignAccount = Cheque(1, "10/03/2023");
    foreignAccount["cocCodigo"] = 8;
    // The body's entity is checked before the request's is put in; the account is checked
    // against the request's entity, whatever entity the body names.
    TJson noEntity = Cheque(1);
    noEntity.erase("entCodigo");
    TJson zeroEntity = Cheque(1);
    zeroEntity["entCodigo"] = 0;
    // Body entity 2 and account 8 belong together, so the refusal can only come from comparing the
    // account with the request's entity.
    TJson otherEntitysAccount = Cheque(1);
    otherEntitysAccount["entCodigo"] = 2;
    otherEntitysAccount["cocCodigo"] = 8;
    TJson noValue = Cheque(1);
    noValue["valor"] = 0;
    // Text made only of spaces counts as blank.
    noValue["utilizacao"] = "  ";
    // Each case pairs a body with the full list of messages in the order answered. The empty
    // object triggers nine, three of them from the missing date. The impossible date 31/02/2024
    // gives a single entry under "undefined" and none from the other rules.
    const struct {
        TJson Body;
        std::vector<std::string> Messages;
    } cases[] = {
        {TJson::object(),
         {"data: O campo data está em branco.", month + monthEnd, year,
          "cocCodigo: O campo código do banco está em branco.",
          "creCodigo: O campo credor está em branco.", "cheque: O campo cheque está em branco.",
          "utilizacao: O campo utilização está em branco.",
          "valor: O campo valor não pode ser zero.",
          "entCodigo: O campo ent_codigo não pode ser zero."}},
        {noEntity, {"entCodigo: O campo ent_codigo não pode ser zero."}},
        {zeroEntity, {"entCodigo: O campo ent_codigo não pode ser zero."}},
        {otherEntitysAccount, {"cocCodigo: O campo código do banco está em branco."}},
        {foreignAccount,
         {month + "Março" + monthEnd, year, "cocCodigo: O campo código do banco está em branco."}},
        {noValue,
         {"utilizacao: O campo utilização está em branco.",
          "valor: O campo valor não pode ser zero."}},
        {Cheque(1, "31/02/2024"), {"undefined: Data inválida '31/02/2024'"}},
    };
    for (const auto& c : cases) {
        const TAnswer answer = Save("POST", c.Body);
        EXPECT_EQ(answer.Status, 400) << c.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(Messages(answer), c.Messages) << c.Body.dump();
    }
    // A value beyond the column is the database's refusal, answered and not stored.
    TJson huge = Cheque(1);
    // Passes the field rules, which only ask that the value is not zero, and fails when it is
    // written. The error text belongs to the database, so the check is only that there is one.
    huge["valor"] = 1e18;
    const TAnswer overflow = Save("POST", huge);
    EXPECT_EQ(overflow.Status, 400);
    EXPECT_EQ(overflow.Body["data"], "Não foi possível salvar o cheque avulso");
    EXPECT_FALSE(overflow.Body.value("error", "").empty());
    // Covers the whole test: the table was empty at the start, and neither the refused bodies nor
    // the oversized value left a row.
    EXPECT_EQ(Stored(), "null");
}

// The list holds the cheques of the request's entity dated in its exercise, with creditor and
// account; a delete removes only a cheque of the request's entity.
TEST_F(ConChequeAvulsoTest, ListAndDelete) {
    const TAnswer created = Save("POST", Cheque(100));
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    const int id = created.Body["data"].value("id", 0);
    auto db = Session->Database();
    // Each of the two extra rows misses the list by one condition: 900 is dated in 2024 but
    // belongs to entity 2, and 901 belongs to entity 1 but is dated in 2023.
    db->ExecuteSql(
        "INSERT INTO CON_CHEQUEAVULSO (ID, CHEQUE, COC_CODIGO, ENT_CODIGO, DATA, CRE_CODIGO,"
        " UTILIZACAO, VALOR) VALUES (900, 5, 8, 2, '2024-01-05', 40, 'Fundo', 10)");
    db->ExecuteSql(
        "INSERT INTO CON_CHEQUEAVULSO (ID, CHEQUE, COC_CODIGO, ENT_CODIGO, DATA, CRE_CODIGO,"
        " UTILIZACAO, VALOR) VALUES (901, 6, 7, 1, '2023-12-20', 40, 'Ano anterior', 10)");

    const TAnswer list = Answer(Session->Client().Get(kRoot));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conChequeavulsos"];
    // Fatal on purpose, since the checks below read rows[0].
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0]["id"], id);
    EXPECT_EQ(rows[0]["data"], "10/01/2024");
    EXPECT_EQ(rows[0]["creNome"], "Papelaria Central");
    EXPECT_EQ(rows[0]["cocDescricao"], "Movimento");
    EXPECT_EQ(rows[0]["cocConta"], "1234-5");
    // The list returns the stored utilizacao under the name referencia.
    EXPECT_EQ(rows[0]["referencia"], "Material");
    EXPECT_EQ(rows[0]["valor"], 150.25);
    // Cheque 5 exists only in entity 2. With nothing to list, data is an empty object and not an
    // object holding an empty array.
    EXPECT_EQ(Answer(Session->Client().Get(kRoot + "?cheque=5")).Body["data"], TJson::object());

    auto client = Session->Client();
    // An id that is not found answers 200 with status false, while an id that is no number, as in
    // the next call, answers 400.
    const TAnswer foreign = Answer(client.Delete(kRoot + "900"));
    EXPECT_EQ(foreign.Status, 200);
    EXPECT_EQ(foreign.Body["status"], false);
    EXPECT_EQ(foreign.Body["error"], "Cheque Avulso não encontrado.");
    const TAnswer bad = Answer(client.Delete(kRoot + "abc"));
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao excluir o cheque avulso.");
    const TAnswer deleted = Answer(client.Delete(kRoot + std::to_string(id)));
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(deleted.Body["data"], "Cheque Avulso excluído.");
    // Both rows that the list left out are still there; only the cheque of the request's own
    // entity was removed.
    EXPECT_EQ(Stored(), "2:5:8:Fundo,1:6:7:Ano anterior");
}

// The forecast lists the account's cheques up to the date in the months up to the request's
// competência, of the request's entity only; both inputs are required.
TEST_F(ConChequeAvulsoTest, ChequeForecast) {
    auto db = Session->Database();
    // Four postings, each for one condition: cheque 10 in January with a forecast date, cheque 11
    // in February and already ticked, a posting with no cheque number that must not be listed, and
    // cheque 12 of entity 2 on account 8.
    for (const char* sql :
         {"INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC, CCL_DATA,"
          " CCL_DT_PREVISTA, CCL_NUMERO_CHEQUE, CCL_VALOR, CCL_OPERACAO, CCL_CHEQUE_TICADO,"
          " CCL_HISTORICO) VALUES (2024, 1, 7, 1, '2024-01-10', '2024-01-20', 10, 300, 'DB', 0,"
          " 'Cheque 10')",
          "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC, CCL_DATA,"
          " CCL_NUMERO_CHEQUE, CCL_VALOR, CCL_OPERACAO, CCL_CHEQUE_TICADO) VALUES (2024, 1, 7, 2,"
          " '2024-02-05', 11, 40, 'DB', 1)",
          "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC, CCL_DATA,"
          " CCL_VALOR, CCL_OPERACAO) VALUES (2024, 1, 7, 3, '2024-01-11', 5, 'DB')",
          "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC, CCL_DATA,"
          " CCL_NUMERO_CHEQUE, CCL_VALOR, CCL_OPERACAO) VALUES (2024, 2, 8, 1, '2024-01-10', 12,"
          " 70, 'DB')"})
        db->ExecuteSql(sql);
    // Gives the cheque numbers in the order answered. An answer without conPreCheques counts as an
    // empty list, so it can be compared like the others.
    const auto cheques = [](int AEntity, int AMonth, const std::string& APath) {
        auto client = ClientOf(AEntity, AMonth);
        const TAnswer answer = Answer(client.Get(kPrevisao + APath));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        std::vector<int> numbers;
        if (answer.Body["data"].contains("conPreCheques"))
            for (const TJson& row : answer.Body["data"]["conPreCheques"])
                numbers.push_back(row.value("cclNumeroCheque", 0));
        return numbers;
    };
    // The date allows both cheques of account 7, but month 1 keeps out the February one. With
    // month 2 cheque 11 appears as well, so being ticked does not exclude it.
    EXPECT_EQ(cheques(1, 1, "7?data=28/02/2024"), std::vector<int>{10});
    EXPECT_EQ(cheques(1, 2, "7?data=28/02/2024"), (std::vector<int>{10, 11}));
    // The month allows both, but 9 January lies before the first cheque's date of 10 January.
    EXPECT_EQ(cheques(1, 2, "7?data=09/01/2024"), std::vector<int>{});
    // Account 8 is empty for entity 1 and holds cheque 12 for its own entity.
    EXPECT_EQ(cheques(1, 1, "8?data=28/02/2024"), std::vector<int>{});
    EXPECT_EQ(cheques(2, 1, "8?data=28/02/2024"), std::vector<int>{12});

    auto client = ClientOf(1, 1);
    const TAnswer row = Answer(client.Get(kPrevisao + "7?data=28/02/2024"));
    const TJson& first = row.Body["data"]["conPreCheques"][0];
    // The forecast date is stored apart from the posting date: 20 January here, against 10
    // January.
    EXPECT_EQ(first["cclDtPrevista"], "20/01/2024");
    EXPECT_EQ(first["cocConta"], "1234-5");
    EXPECT_EQ(first["cclValor"], 300);
    EXPECT_EQ(first["cclHistorico"], "Cheque 10");
    // A missing date, an account code that is no number and an impossible date. They share the
    // text in data and differ in error; the bad code is reported as a missing parameter.
    const struct {
        std::string Path, Error;
    } refusals[] = {{"7", "O Query Params data é obrigatório"},
                    {"abc?data=28/02/2024", "O Query Params cocCodigo é obrigatório"},
                    {"7?data=31/02/2024", "Data inválida '31/02/2024'"}};
    for (const auto& r : refusals) {
        const TAnswer refused = Answer(client.Get(kPrevisao + r.Path));
        EXPECT_EQ(refused.Status, 400) << r.Path;
        EXPECT_EQ(refused.Body["data"], "Falha ao requisitar a listagem de cheques") << r.Path;
        EXPECT_EQ(refused.Body["error"], r.Error) << r.Path;
    }
}

}  // namespace con_cheque_avulso_tests
