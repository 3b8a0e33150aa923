// The user of the generation lock a start writes: "idusuario" of the query when it is a number,
// the user of the request's token when it is something else.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BookNotes.hpp"
#include "Session.hpp"

namespace geracao_trava_usuario_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kBase = "/api/v1/torvane/contabil/";

class GeracaoTravaUsuarioTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (HasFatalFailure())
            return;
        book_notes::OpenExercise(*Session);
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 1)");
        // Enough book lines of January (20 notes of 50 lines) for the run to last while the
        // lock is read.
        for (int note = 1; note <= 20; ++note) {
            std::vector<book_notes::TNoteLine> lines;
            for (int pair = 1; pair <= 25; ++pair)
                for (const auto& line : book_notes::Patrimonial(pair + 0.25)) lines.push_back(line);
            ASSERT_GT(book_notes::SaveNote(*Session, 1, 15, lines, "Nota " + std::to_string(note)), 0);
        }
    }

    static int LockUser() {
        auto rows = Session->Database()->GetDataSet(
            "SELECT USUARIO FROM REGISTRO_GERACAO WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1");
        auto& row = rows->DataSet();
        if (row.IsEmpty())
            return -1;
        row.First();
        return static_cast<int>(row.ValueByName("USUARIO").AsInteger());
    }
    // Waits for the run of AId to end and its lock to go.
    static void WaitEnd(const std::string& AId) {
        const auto until = std::chrono::steady_clock::now() + 120s;
        while (std::chrono::steady_clock::now() < until) {
            const TAnswer answer =
                Answer(Session->Client().Get("/api/v1/torvane/statusprotocol/" + AId));
            const TJson& list = answer.Body["data"]["protocoloRequisicoes"];
            const int status = list.is_array() && !list.empty() ? list[0].value("status", -1) : -1;
            if ((status == 2 || status == 4) && LockUser() == -1)
                return;
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "o protocolo " << AId << " não terminou\n" << Session->Server().Console();
    }
};

TEST_F(GeracaoTravaUsuarioTest, AnIdusuarioThatIsNoNumberTakesTheTokensUser) {
    const int tokenUser = static_cast<int>(
        Session->Database()
            ->GetValueFromSql("SELECT USER_ID FROM CON_SYS_USERS WHERE UPPER(USER_NAME) = '" +
                              TAscii::Upper(testing_support::kAdminLogin) + "'")["USER_ID"]
            .AsInteger());
    ASSERT_GT(tokenUser, 0);
    const TJson body = {{"entidade", 1},  {"exercicio", 2024}, {"mesSelecionado", 1},
                        {"ultimoMes", 1}, {"Geracao", 0},      {"meses", {{{"mes", 1}}}}};
    struct TCase {
        std::string Query;
        int User;
    };
    const std::vector<TCase> cases = {{"&idusuario=abc", tokenUser}, {"&idusuario=7", 7}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer started = Answer(Session->Client().Post(
            kBase + "contabilizar/?entidade=1&exercicio=2024" + c.Query, body.dump(),
            "application/json"));
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const std::string id = started.Body["data"].value("id", "");
        ASSERT_FALSE(id.empty()) << started.Body.dump();
        // The lock is written before the answer and held until the run ends.
        EXPECT_EQ(LockUser(), c.User);
        WaitEnd(id);
    }
}

}  // namespace geracao_trava_usuario_tests
