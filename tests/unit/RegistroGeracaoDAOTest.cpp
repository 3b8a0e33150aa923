// The book-generation lock on a real database: admission, staleness, the heartbeat's refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/accounting/RegistroGeracaoDAO.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace registro_geracao_dao_tests {

using test_database::TEngine;

class LockDb : public test_database::TSchemaDatabaseTest {
protected:
    // A lock row written ASecondsAgo seconds before the server's time.
    void Row(int AEntity, int AUser, int ASecondsAgo, const char* AProtocol) {
        Db().ExecuteSql(
            "INSERT INTO REGISTRO_GERACAO (EXE_ANO, ENT_CODIGO, USUARIO, DATA, ID_PROTOCOLO)"
            " VALUES (2024, ?, ?, DATEADD(? SECOND TO CURRENT_TIMESTAMP), ?)",
            {AEntity, AUser, -ASecondsAgo,
             AProtocol == nullptr ? TFieldValue() : TFieldValue(std::string(AProtocol))});
    }
    TRegistroGeracao Start(int AUser, const std::string& AProtocol) {
        TRegistroGeracao lock;
        lock.Fexe_ano = 2024;
        lock.Fent_codigo = 1;
        lock.Fusuario = AUser;
        lock.Fid_protocolo = AProtocol;
        return lock;
    }
    int Rows(const std::string& AWhere = "1 = 1") {
        return static_cast<int>(
            Db().GetValueFromSql("SELECT COUNT(*) N FROM REGISTRO_GERACAO WHERE " + AWhere)["N"]
                .AsInteger());
    }
};

TEST_P(LockDb, AStartIsAdmittedOnlyWhenNoFreshRowHolds) {
    struct Case {
        const char* Name;
        int Entity, SecondsAgo;
        const char* Protocol;
        bool Admitted;
    };
    const std::vector<Case> cases = {
        {"2:50 old still holds", 1, 170, "P1", false},
        {"3:00 old is stale", 1, 180, "P1", true},
        {"without a protocol goes at once", 1, 5, nullptr, true},
        {"of another entity does not hold", 2, 5, "P1", true},
    };
    for (const auto& c : cases) {
        Db().ExecuteSql("DELETE FROM REGISTRO_GERACAO");
        Row(c.Entity, 1, c.SecondsAgo, c.Protocol);
        auto lock = Start(2, "P2");
        const auto admission = TRegistroGeracaoDAO(Db()).Admit(lock);
        EXPECT_EQ(admission.Admitted, c.Admitted) << c.Name;
        EXPECT_EQ(admission.Holder.Fid_protocolo, c.Admitted ? "P2" : "P1") << c.Name;
        EXPECT_EQ(Rows("ENT_CODIGO = 1 AND ID_PROTOCOLO = 'P2'"), c.Admitted ? 1 : 0) << c.Name;
    }
}

TEST_P(LockDb, YesterdaysRowOfAnyEntityGoesAtTheNextAdmission) {
    Db().ExecuteSql(
        "INSERT INTO REGISTRO_GERACAO (EXE_ANO, ENT_CODIGO, USUARIO, DATA, ID_PROTOCOLO)"
        " VALUES (2023, 7, 1, DATEADD(-1 DAY TO CURRENT_TIMESTAMP), 'OLD')");
    auto lock = Start(1, "P1");
    EXPECT_TRUE(TRegistroGeracaoDAO(Db()).Admit(lock).Admitted);
    EXPECT_EQ(Rows("ID_PROTOCOLO = 'OLD'"), 0);
}

TEST_P(LockDb, ASecondStartFindsTheFirstEvenOfAnUnknownUser) {
    // User 0 is the user of a request without "idusuario": CON_SYS_USERS does not know it.
    auto first = Start(0, "P1");
    TRegistroGeracaoDAO dao(Db());
    ASSERT_TRUE(dao.Admit(first).Admitted);
    auto second = Start(3, "P2");
    const auto admission = dao.Admit(second);
    EXPECT_FALSE(admission.Admitted);
    EXPECT_EQ(admission.Holder.Fid_protocolo, "P1");
    EXPECT_EQ(admission.Holder.Fusuario, 0);
    EXPECT_EQ(Rows(), 1);

    THorseRequest request = test_requests::LiveRequest({});
    request.Query = {{"entidade", "1"}, {"exercicio", "2024"}};
    const auto rows = dao.getRegistroGeracao(request);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Fid_protocolo, "P1");
}

TEST_P(LockDb, TheHeartbeatNeverWritesBackADeletedLock) {
    auto lock = Start(1, "P1");
    TRegistroGeracaoDAO dao(Db());
    ASSERT_TRUE(dao.Admit(lock).Admitted);
    EXPECT_TRUE(dao.Refresh(lock));
    ASSERT_TRUE(dao.DeleteLock(2024, 1));
    EXPECT_FALSE(dao.Refresh(lock));
    EXPECT_EQ(Rows(), 0);
}

TEST_P(LockDb, ARunCountsAsInProgressByLockMonthMarkOrImport) {
    struct Case {
        const char* Name;
        const char* Setup;  // one statement, or empty
        bool Running;
    };
    const std::vector<Case> cases = {
        {"nothing", "", false},
        {"a lock row of today", "INSERT INTO REGISTRO_GERACAO VALUES (2024, 1, 1, CURRENT_TIMESTAMP, 'P1')",
         true},
        // User 0 (a start without "idusuario") is no user of CON_SYS_USERS: its lock still holds.
        {"a lock row of an unknown user",
         "INSERT INTO REGISTRO_GERACAO VALUES (2024, 1, 0, CURRENT_TIMESTAMP, 'P1')", true},
        {"a lock row of yesterday",
         "INSERT INTO REGISTRO_GERACAO VALUES (2024, 1, 1, DATEADD(-1 DAY TO CURRENT_TIMESTAMP), 'P1')",
         false},
        {"a lock row of another exercise",
         "INSERT INTO REGISTRO_GERACAO VALUES (2023, 1, 1, CURRENT_TIMESTAMP, 'P1')", false},
        {"a month marked today by a machine",
         "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, DT_GERACAO, MAQUINA_GERACAO,"
         " USUARIO_GERACAO) VALUES (2024, 1, 3, CURRENT_DATE, 'PC-1', 'ana')",
         true},
        {"a month marked yesterday",
         "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, DT_GERACAO, MAQUINA_GERACAO,"
         " USUARIO_GERACAO) VALUES (2024, 1, 3, CURRENT_DATE - 1, 'PC-1', 'ana')",
         false},
        {"an importing entity with a month of today without machine",
         "EXECUTE BLOCK AS BEGIN UPDATE CON_ENTIDADE SET IMPORTACAO = 'S' WHERE ENT_CODIGO = 1;"
         " INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, DT_GERACAO, MAQUINA_GERACAO,"
         " USUARIO_GERACAO) VALUES (2024, 1, 3, CURRENT_DATE, '', 'ana'); END",
         true},
    };
    THorseRequest request = test_requests::LiveRequest({});
    request.Query = {{"entidade", "1"}, {"exercicio", "2024"}};
    for (const auto& c : cases) {
        Db().ExecuteSql("DELETE FROM REGISTRO_GERACAO");
        Db().ExecuteSql("DELETE FROM CON_NCGERACAO_LIVROS");
        Db().ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, IMPORTACAO)"
                        " VALUES (1, 'Prefeitura', 'N') MATCHING (ENT_CODIGO)");
        Db().ExecuteSql("UPDATE OR INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME) VALUES (1, 'ana')"
                        " MATCHING (USER_ID)");
        if (*c.Setup)
            Db().ExecuteSql(c.Setup);
        EXPECT_EQ(TRegistroGeracaoDAO(Db()).verificaContabilizacao(request), c.Running) << c.Name;
    }
}

TEST_P(LockDb, TheHeartbeatOfARunRefreshesItsLockWhoeverStartedIt) {
    // The route writes the lock with its user; the child beats with its own under the
    // protocol of the run.
    Row(1, 7, 170, "P1");
    TRegistroGeracao beat = Start(1, "P1");
    EXPECT_TRUE(TRegistroGeracaoDAO(Db()).Refresh(beat));
    EXPECT_EQ(Rows("DATEDIFF(SECOND FROM DATA TO CURRENT_TIMESTAMP) < 60"), 1);
    beat.Fid_protocolo = "P2";
    EXPECT_FALSE(TRegistroGeracaoDAO(Db()).Refresh(beat)) << "another run's protocol";
}

TEST_P(LockDb, TheProtocolOfAStartGoesOnlyIntoItsOwnRowWhileItIsThere) {
    // The start route admits without a protocol, launches, then names the run's protocol.
    auto lock = Start(1, "");
    TRegistroGeracaoDAO dao(Db());
    ASSERT_TRUE(dao.Admit(lock).Admitted);
    EXPECT_TRUE(dao.SetProtocol(2024, 1, "", "P1"));
    EXPECT_EQ(Rows("ID_PROTOCOLO = 'P1'"), 1);
    EXPECT_FALSE(dao.SetProtocol(2024, 1, "", "P2")) << "the row already names its run";
    // A run that ended before the start named it left no lock: none is written back.
    ASSERT_TRUE(dao.DeleteLock(2024, 1));
    EXPECT_FALSE(dao.SetProtocol(2024, 1, "P1", "P1"));
    EXPECT_EQ(Rows(), 0);
}

TEST_P(LockDb, TheListAndTheDeleteNeedEntityAndExercise) {
    const std::vector<std::pair<TQueryDict, std::string>> cases = {
        {{}, "O query params entidade é obrigatório"},
        {{{"exercicio", "2024"}}, "O query params entidade é obrigatório"},
        {{{"entidade", "1"}}, "O query params exercicio é obrigatório"},
    };
    TRegistroGeracaoDAO dao(Db());
    for (const auto& [query, message] : cases) {
        THorseRequest request = test_requests::LiveRequest({});
        request.Query = query;
        for (int op = 0; op < 2; ++op) {
            try {
                op == 0 ? (void)dao.getRegistroGeracao(request) : (void)dao.DeleteRecord(request);
                ADD_FAILURE() << message;
            } catch (const std::exception& e) {
                EXPECT_EQ(std::string(e.what()), message);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lock, LockDb, ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace registro_geracao_dao_tests
