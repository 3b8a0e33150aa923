#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

// The register of the creditors' periods of inactivity, "api/v1/torvane/contabil/credor/periodo/".
namespace credor_periodo_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/credor/periodo/";
const std::string kSaveFailure = "Não foi possível salvar o Período de Inatividade do Credor";

class CredorPeriodoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (?, ?)",
                       {701, "Papelaria Central"});
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (?, ?)",
                       {702, "Obras Ltda"});
    }

    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kRoute, body, "application/json")
                                        : client.Put(kRoute, body, "application/json"));
    }
    static TAnswer Get(const std::string& AQuery) {
        return Answer(Session->Client().Get(kRoute + AQuery));
    }
    static TAnswer Delete(const std::string& AId) {
        return Answer(Session->Client().Delete(kRoute + AId));
    }
    static int Count(const std::string& ACondition) {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM CON_CREDOR_PERIODO_INATIVO WHERE " +
                                  ACondition)["N"]
                .AsInteger());
    }
    static TJson Period(int ACreditor, const std::string& AReason) {
        return {{"perCreCodigo", ACreditor},
                {"perDatainicial", "01/03/2024"},
                {"perDatafinal", "31/03/2024"},
                {"perMotivo", AReason}};
    }
};

TEST_F(CredorPeriodoTest, InsertUpdateListAndDelete) {
    // Insert: the next code, the reason stored trimmed.
    const TAnswer inserted = Send("POST", Period(701, "  Falência decretada  "));
    ASSERT_EQ(inserted.Status, 200) << inserted.Body.dump();
    const int code = inserted.Body["data"]["perCodigo"].get<int>();
    EXPECT_GT(code, 0);
    EXPECT_EQ(inserted.Body["data"]["perMotivo"], "Falência decretada");
    EXPECT_EQ(Count("PER_CODIGO = " + std::to_string(code) +
                    " AND PER_MOTIVO = 'Falência decretada' AND PER_DATAINICIAL = '2024-03-01'"),
              1);

    // Update by code; an unknown code is inserted under that code.
    TJson changed = Period(701, "Recuperação judicial");
    changed["perCodigo"] = code;
    changed["perDatafinal"] = "15/04/2024";
    ASSERT_EQ(Send("PUT", changed).Status, 200);
    TJson unknown = Period(702, "Sem certidões");
    unknown["perCodigo"] = 9050;
    ASSERT_EQ(Send("POST", unknown).Status, 200);
    EXPECT_EQ(Count("PER_CODIGO = 9050 AND PER_CRE_CODIGO = 702"), 1);

    // The list joins the creditor's name and filters by the model's names.
    const TAnswer list = Get("?perCreCodigo=701");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conCredorPeriodoInativos"];
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0]["perCodigo"], code);
    EXPECT_EQ(rows[0]["creNome"], "Papelaria Central");
    EXPECT_EQ(rows[0]["perDatainicial"], "01/03/2024");
    EXPECT_EQ(rows[0]["perDatafinal"], "15/04/2024");
    EXPECT_EQ(rows[0]["perMotivo"], "Recuperação judicial");
    const TAnswer none = Get("?perCreCodigo=799");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["status"], true);
    EXPECT_EQ(none.Body["data"], TJson::object());

    // Delete, then delete what is no longer there.
    const TAnswer deleted = Delete(std::to_string(code));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["status"], true) << deleted.Body.dump();
    EXPECT_EQ(Count("PER_CODIGO = " + std::to_string(code)), 0);
    const TAnswer missing = Delete(std::to_string(code));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Período de Inatividade do Credor não encontrado.");
    const TAnswer malformed = Delete("abc");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir o Período de Inatividade do Credor.");
}

TEST_F(CredorPeriodoTest, RefusalsNameEveryFieldAndWriteNothing) {
    struct Case {
        const char* what;
        TJson body;
        std::vector<std::pair<std::string, std::string>> errors;
    };
    TJson masked = Period(701, "   ");
    masked["perDatafinal"] = "__/__/____";
    masked["perDatainicial"] = "  /  /    ";
    const std::vector<Case> cases = {
        {"empty body",
         TJson::object(),
         {{"perCreCodigo", "O campo Credor está em branco."},
          {"perDatainicial", "O campo Data Início está em branco."},
          {"perDatafinal", "O campo Data Fim está em branco."},
          {"perMotivo", "O campo Motivo está em branco."}}},
        {"empty date masks and a reason of blanks",
         masked,
         {{"perDatainicial", "O campo Data Início está em branco."},
          {"perDatafinal", "O campo Data Fim está em branco."},
          {"perMotivo", "O campo Motivo está em branco."}}},
    };
    const int before = Count("1=1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TAnswer answer = Send("POST", c.body);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        const TJson& errors = answer.Body["data"];
        ASSERT_EQ(errors.size(), c.errors.size()) << answer.Body.dump();
        for (size_t i = 0; i < c.errors.size(); ++i) {
            EXPECT_EQ(errors[i]["path"], c.errors[i].first);
            EXPECT_EQ(errors[i]["message"], c.errors[i].second);
        }
    }
    // A date that is no date fails the save under its text.
    TJson wrongDate = Period(701, "Data errada");
    wrongDate["perDatafinal"] = "31/02/2024";
    const TAnswer answer = Send("POST", wrongDate);
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], kSaveFailure);
    EXPECT_EQ(answer.Body["error"], "Data inválida '31/02/2024'") << answer.Body.dump();
    EXPECT_EQ(Count("1=1"), before);
}

// A concurrent insert took the next code without committing yet: the save waits on the key,
// takes the following code and leaves the other period as it was.
TEST_F(CredorPeriodoTest, ANewCodeNeverOverwritesAConcurrentInsert) {
    auto other = Session->Database();
    const int next =
        static_cast<int>(other
                             ->GetValueFromSql("SELECT COALESCE(MAX(PER_CODIGO), 0) + 1 AS N"
                                               " FROM CON_CREDOR_PERIODO_INATIVO")["N"]
                             .AsInteger());
    ASSERT_TRUE(other->Starttransaction());
    other->ExecuteSql(
        "INSERT INTO CON_CREDOR_PERIODO_INATIVO (PER_CODIGO, PER_CRE_CODIGO, PER_MOTIVO)"
        " VALUES (?, 702, 'Concorrente')",
        {next});
    auto saved = std::async(std::launch::async, [] { return Send("POST", Period(701, "Nova")); });
    ASSERT_EQ(saved.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
        << "the save must wait for the key";
    ASSERT_TRUE(other->CommitTransaction());
    const TAnswer answer = saved.get();
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["perCodigo"], next + 1);
    EXPECT_EQ(Count("PER_CODIGO = " + std::to_string(next) + " AND PER_MOTIVO = 'Concorrente'"), 1);
    EXPECT_EQ(Count("PER_CODIGO = " + std::to_string(next + 1) + " AND PER_MOTIVO = 'Nova'"), 1);
}

// Firebird checks no table constraint at commit, and a key taken by a concurrent transaction
// fails the statement, not the commit. The one check a commit runs is a database trigger ON
// TRANSACTION COMMIT: this suite's own server gets one in its database before any attachment
// of a request is opened (attachments load their database triggers when they connect). It
// refuses the commit of a transaction that holds a period with a marked reason, so the write
// succeeds and only its commit fails; no other transaction ever sees that uncommitted row.
class CredorPeriodoCommitTest : public CredorPeriodoTest {
protected:
    static void SetUpTestSuite() {
        CredorPeriodoTest::SetUpTestSuite();
        auto db = Session->Database();
        db->ExecuteSql("CREATE EXCEPTION E_TESTE_COMMIT 'Confirmação recusada pelo teste'");
        db->ExecuteSql(
            "CREATE TRIGGER TESTE_RECUSA_COMMIT ACTIVE ON TRANSACTION COMMIT AS BEGIN"
            " IF (EXISTS (SELECT 1 FROM CON_CREDOR_PERIODO_INATIVO"
            " WHERE PER_MOTIVO = 'Recusar ao confirmar')) THEN EXCEPTION E_TESTE_COMMIT; END");
    }
};

TEST_F(CredorPeriodoCommitTest, AFailedCommitIsAnsweredAsAFailure) {
    const TAnswer answer = Send("POST", Period(701, "Recusar ao confirmar"));
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], false);
    EXPECT_EQ(answer.Body["data"], kSaveFailure);
    EXPECT_EQ(answer.Body["error"], "Falha ao confirmar a gravação.");
    EXPECT_EQ(Count("PER_MOTIVO = 'Recusar ao confirmar'"), 0);
    // Nothing of the refused write is left behind: the next save commits on its own.
    const TAnswer next = Send("POST", Period(701, "Depois da recusa"));
    EXPECT_EQ(next.Status, 200) << next.Body.dump();
    EXPECT_EQ(Count("PER_MOTIVO = 'Recusar ao confirmar'"), 0);
    EXPECT_EQ(Count("PER_MOTIVO = 'Depois da recusa'"), 1);
}

}  // namespace credor_periodo_tests
