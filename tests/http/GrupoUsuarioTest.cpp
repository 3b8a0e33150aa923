/*
 * Exercises the user group routes over HTTP and compares the answers with rows read directly from
 * the database. Helpers in the fixture send the requests through the shared Session, while SQL
 * through the same Session sets up states the routes are not asked to create, such as a linked
 * user or leftover plan rows. Groups saved by one test may still be there for the next, so the
 * tests work from codes and counts they read themselves. Only the concurrent test needs an empty
 * table, and it clears the table first.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <latch>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Connection.hpp"

namespace grupo_usuario_tests {

using TJson = nlohmann::ordered_json;

// Ends in a slash because callers append a code, a query or "plano/" directly.
const std::string kGrupo = "/api/v1/torvane/contabil/grupo/usuario/";
// A failed save answers this text as "data" itself, where a broken rule answers an array of path
// and message.
const char* const kSaveFailure = "Não foi possível salvar o Grupo";

// The ID is 0 in each entry, so an update can find the stored entry only by its system and code.
// The values fixed here, such as 13 for acePermissoes, are what the list is later expected to
// return.
TJson Plano(const std::string& ASistema, int ACodigo, const std::string& ADescricao,
            const std::string& AInserir) {
    return TJson{{"id", 0},
                 {"aceSistema", ASistema},
                 {"aceCodigo", ACodigo},
                 {"aceDescricao", ADescricao},
                 {"aceInserir", AInserir},
                 {"aceAlterar", "S"},
                 {"aceExcluir", "N"},
                 {"aceConsultar", "S"},
                 {"aceHabilitar", "S"},
                 {"acePermissoes", 13}};
}

class GrupoUsuarioTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kGrupo + APath));
    }
    // Anything but "PUT" is sent as a POST. The body is text rather than JSON so that a test can
    // also send one that is no object.
    static TAnswer Send(const std::string& AMethod, const std::string& ABody) {
        auto client = Session->Client();
        return Answer(AMethod == "PUT" ? client.Put(kGrupo, ABody, "application/json")
                                       : client.Post(kGrupo, ABody, "application/json"));
    }
    // Takes text, not a number, so that malformed codes can be sent too.
    static TAnswer Delete(const std::string& ACode) {
        return Answer(Session->Client().Delete(kGrupo + ACode));
    }
    // The statement must name its value N. It need not be a count: the first test reads the next
    // code through it.
    static int64_t Count(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["N"].AsInteger();
    }
    static std::string Code(int64_t ACode) { return std::to_string(ACode); }
};

TEST_F(GrupoUsuarioTest, NewGroupTakesTheNextCodeAndItsPlansCarryIt) {
    // Read before the POST, since afterwards it would be one too high. On an empty table COALESCE
    // gives 0 and the expected code is 1.
    const int64_t code = Count("SELECT COALESCE(MAX(GRU_CODIGO), 0) + 1 N FROM CON_GRUPOUSUARIO");
    TJson body{
        {"gruCodigo", 0},
        {"gruNome", "Contadores"},
        {"planoAcesso",
         {Plano("CON", 10, "Empenhos", "S"), nullptr, Plano("CON", 11, "Liquidações", "N")}}};
    const TAnswer saved = Send("POST", body.dump());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["gruCodigo"], code);
    const TJson& plans = saved.Body["data"]["planoAcesso"];
    // Asserted before indexing, because reading past the end of a const JSON array is undefined.
    // The null entry keeps its place, so the stored plans are at 0 and 2.
    ASSERT_EQ(plans.size(), 3u);
    EXPECT_TRUE(plans[1].is_null());
    for (const TJson& plan : {plans[0], plans[2]}) {
        EXPECT_EQ(plan["gruCodigo"], code);
        EXPECT_GT(plan["id"].get<int>(), 0);
    }
    // Kept to show that the PUT below changes this row instead of replacing it with a new one.
    const int firstId = plans[0]["id"];

    const TAnswer groups = Get("?gruCodigo=" + Code(code));
    ASSERT_EQ(groups.Status, 200) << groups.Body.dump();
    ASSERT_EQ(groups.Body["data"]["conGrupousuarioArray"].size(), 1u);
    EXPECT_EQ(groups.Body["data"]["conGrupousuarioArray"][0]["gruNome"], "Contadores");
    EXPECT_EQ(groups.Body["data"]["conGrupousuarioArray"][0]["usuario"], 1);

    // The same system and code change the stored entry and answer its ID; a new code adds one;
    // entries the body leaves out stay.
    body = TJson{{"gruCodigo", code},
                 {"gruNome", "Contadores e auditores"},
                 {"planoAcesso",
                  {Plano("CON", 10, "Empenhos e anulações", "N"), Plano("TES", 10, "Caixa", "S")}}};
    const TAnswer updated = Send("PUT", body.dump());
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(updated.Body["data"]["gruCodigo"], code);
    EXPECT_EQ(updated.Body["data"]["planoAcesso"][0]["id"], firstId);

    // Ordering by ID lists the entries in the order they were created, which the row indexes below
    // depend on.
    const TAnswer list = Get("plano/?gruCodigo=" + Code(code) + "&orderBy=id");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conPlanoAcessoArray"];
    // Two stored entries and one new make three: CON/10 is changed, CON/11 is untouched, and
    // TES/10 is added because it shares only the code with CON/10.
    ASSERT_EQ(rows.size(), 3u) << list.Body.dump();
    EXPECT_EQ(rows[0]["id"], firstId);
    EXPECT_EQ(rows[0]["aceDescricao"], "Empenhos e anulações");
    EXPECT_EQ(rows[0]["aceInserir"], "N");
    EXPECT_EQ(rows[0]["acePermissoes"], 13);
    EXPECT_EQ(rows[1]["aceDescricao"], "Liquidações");
    EXPECT_EQ(rows[2]["aceSistema"], "TES");
    EXPECT_EQ(Get("?gruCodigo=" + Code(code)).Body["data"]["conGrupousuarioArray"][0]["gruNome"],
              "Contadores e auditores");

    // Nothing matching answers "data" {}.
    const TAnswer none = Get("?gruNome=EQUALS('NINGUEM')");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["status"], true);
    EXPECT_EQ(none.Body["data"], TJson::object());
}

TEST_F(GrupoUsuarioTest, SaveRefusesAnEmptyNameAndLeavesNothingHalfWritten) {
    // Compared again after the refusals, as groups from other tests may already be in the table.
    const int64_t before = Count("SELECT COUNT(*) N FROM CON_GRUPOUSUARIO");
    struct Case {
        const char* name;
        std::string body;
        // JSON rather than text, since the expected value is an array for a broken rule and a
        // string for a failure.
        TJson data;
    };
    // As a plan's description, this length makes an otherwise valid group fail while its plan is
    // being stored.
    const std::string tooLong(200, 'x');
    const Case cases[] = {
        {"empty name", TJson{{"gruCodigo", 0}, {"gruNome", ""}}.dump(),
         TJson::array({{{"path", "gruNome"}, {"message", "O campo Nome está em branco."}}})},
        {"no object", "[1, 2]", kSaveFailure},
        // A plan that cannot be stored takes the group's save back with it.
        {"bad plan",
         TJson{{"gruCodigo", 0},
               {"gruNome", "Sem plano"},
               {"planoAcesso", {Plano("CON", 1, tooLong, "S")}}}
             .dump(),
         kSaveFailure},
    };
    for (const Case& c : cases) {
        const TAnswer answer = Send("POST", c.body);
        EXPECT_EQ(answer.Status, 400) << c.name << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << c.name;
        EXPECT_EQ(answer.Body["data"], c.data) << c.name << answer.Body.dump();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_GRUPOUSUARIO"), before);

    // A name of blanks is a name.
    const TAnswer blanks = Send("POST", TJson{{"gruCodigo", 0}, {"gruNome", "   "}}.dump());
    // This save adds a group, so it has to come after the count above is compared.
    EXPECT_EQ(blanks.Status, 200) << blanks.Body.dump();
}

TEST_F(GrupoUsuarioTest, DeleteKeepsGroupsWithUsersAndTellsAMissingOne) {
    const TAnswer saved = Send("POST", TJson{{"gruCodigo", 0},
                                             {"gruNome", "Temporário"},
                                             {"planoAcesso", {Plano("CON", 1, "A", "S")}}}
                                           .dump());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int code = saved.Body["data"]["gruCodigo"];
    auto database = Session->Database();
    // The link is written straight to the table; the user ID 9001 is what the clean-up below
    // deletes by.
    database->ExecuteSql(
        "INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, GRU_CODIGO) VALUES (?, ?, ?)",
        {9001, "VINCULADO", code});

    const TAnswer linked = Delete(Code(code));
    EXPECT_EQ(linked.Status, 400) << linked.Body.dump();
    EXPECT_EQ(linked.Body["data"][0]["message"],
              "O Sistema não pode permitir a exclusão do Registro porque possuí usuário "
              "vinculado.");
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_GRUPOUSUARIO WHERE GRU_CODIGO = " + Code(code)), 1);

    // Removing the user is the only change between the refused delete and the accepted one.
    database->ExecuteSql("DELETE FROM CON_SYS_USERS WHERE USER_ID = 9001");
    const TAnswer deleted = Delete(Code(code));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(deleted.Body["data"], "Grupo excluído.");
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_GRUPOUSUARIO WHERE GRU_CODIGO = " + Code(code)), 0);
    // The group's plan went with it.
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_PLANO_ACESSO WHERE GRU_CODIGO = " + Code(code)), 0);

    // A missing group still answers HTTP 200; only "status" false and the "error" member tell it
    // from a successful delete.
    const TAnswer missing = Delete(Code(code));
    EXPECT_EQ(missing.Status, 200) << missing.Body.dump();
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Grupo não encontrado.");

    // The whole text must be a number: reading just the leading digits would take "12abc" for
    // group 12 and "1.5" for group 1.
    for (const char* bad : {"abc", "12abc", "1.5"}) {
        const TAnswer refused = Delete(bad);
        EXPECT_EQ(refused.Status, 400) << bad;
        EXPECT_EQ(refused.Body["data"], "Falha ao excluir o Grupo.") << bad;
    }
}

// The code of a deleted group is given again to the next new group, which starts with no
// rights: neither the deleted group's plan nor rows an older database kept for that code.
TEST_F(GrupoUsuarioTest, ANewGroupStartsWithNoRights) {
    // A group without plans answers "data" {}, so the missing array is read as an empty one and
    // counts 0. The check inside is an EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    const auto plans = [](int64_t ACode) {
        const TAnswer list = Get("plano/?gruCodigo=" + Code(ACode));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        return list.Body["data"].value("conPlanoAcessoArray", TJson::array()).size();
    };
    const TAnswer first = Send("POST", TJson{{"gruCodigo", 0},
                                             {"gruNome", "Auditores"},
                                             {"planoAcesso",
                                              {Plano("CON", 1, "Empenhos", "S"),
                                               Plano("CON", 2, "Pagamentos", "S")}}}
                                           .dump());
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const int64_t code = first.Body["data"]["gruCodigo"];
    ASSERT_EQ(plans(code), 2u);
    // This group holds the highest code, so deleting it frees that code: with 5 deleted and 4 the
    // highest left, the next group gets 5 again.
    ASSERT_EQ(Delete(Code(code)).Status, 200);

    const TAnswer second =
        Send("POST", TJson{{"gruCodigo", 0}, {"gruNome", "Estagiários"}}.dump());
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    EXPECT_EQ(second.Body["data"]["gruCodigo"], code);
    EXPECT_EQ(plans(code), 0u);

    // Rows left under the next code by a delete of before are not the new group's either.
    const int64_t next = code + 1;
    // The second group holds the current highest code, so the third will take this one. The row
    // must be there before that save for the check to mean anything.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_PLANO_ACESSO (GRU_CODIGO, ACE_SISTEMA, ACE_CODIGO, ACE_INSERIR)"
        " VALUES (?, 'CON', 1, 'S')",
        {static_cast<int>(next)});
    const TAnswer third = Send("POST", TJson{{"gruCodigo", 0}, {"gruNome", "Revisores"}}.dump());
    ASSERT_EQ(third.Status, 200) << third.Body.dump();
    EXPECT_EQ(third.Body["data"]["gruCodigo"], next);
    EXPECT_EQ(plans(next), 0u);
}

// New groups saved at the same moment each keep their own code: none overwrites another, and
// an empty table starts at 1.
TEST_F(GrupoUsuarioTest, ConcurrentNewGroupsGetDistinctCodes) {
    // With no groups left, the eight codes must be exactly 1 to 8.
    Session->Database()->ExecuteSql("DELETE FROM CON_GRUPOUSUARIO");
    constexpr int kGroups = 8;
    // Sized before the threads start, so each writes its own element without a lock. A failed save
    // leaves 0, which is not among the expected codes.
    std::vector<int> codes(kGroups, 0);
    // The count must equal the number of threads, or they would wait forever.
    std::latch start(kGroups);
    std::vector<std::thread> threads;
    for (int i = 0; i < kGroups; ++i) {
        // The index is captured by value because the loop goes on changing it; the rest is shared
        // by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i] {
            auto client = Session->Client();
            const std::string body =
                TJson{{"gruCodigo", 0}, {"gruNome", "Concorrente " + std::to_string(i)}}.dump();
            // Client and body are ready by now, so the posts leave as close together as possible.
            start.arrive_and_wait();
            auto res = client.Post(kGrupo, body, "application/json");
            if (res && res->status == 200)
                codes[i] = TJson::parse(res->body)["data"]["gruCodigo"];
        });
    }
    for (auto& thread : threads) thread.join();

    // Sorts a copy, since codes must stay in thread order for the name check below.
    std::vector<int> sorted = codes;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(kGroups);
    for (int i = 0; i < kGroups; ++i) expected[i] = i + 1;
    EXPECT_EQ(sorted, expected);
    // Distinct answers alone would not show an overwritten row, so each name must also be stored
    // under the code its own request was given.
    for (int i = 0; i < kGroups; ++i) {
        const int64_t stored =
            Count("SELECT COUNT(*) N FROM CON_GRUPOUSUARIO WHERE GRU_NOME = 'Concorrente " +
                  std::to_string(i) + "' AND GRU_CODIGO = " + Code(codes[i]));
        EXPECT_EQ(stored, 1) << i;
    }
}

}  // namespace grupo_usuario_tests
