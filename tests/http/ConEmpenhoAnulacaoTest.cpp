// The annulments of commitments over HTTP: the save's rules, a save with contract lines told to
// the procurement stand-in (and one it refuses), the edit check and the deletes.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "AmountCases.hpp"
#include "Session.hpp"

namespace con_empenho_anulacao_tests {

using TJson = nlohmann::ordered_json;

// Checks the annulments of commitments through their routes, and with SQL for effects that the
// answers do not show. The suite creates commitments 931 for entity 1 and 932 for entity 2 once,
// while SetUp empties the annulment tables before each test. Tests start from the valid body that
// Body builds, change it and send it with Save. Where procurement takes part, a small HTTP server
// runs inside the test and writes its port to the database, so it has to be created before the
// request that should reach it.
const std::string kRoot = "/api/v1/torvane/contabil/empenho/anulacao/";

// The procurement server's annulment route on a local port (system 8 of entity 1): answers
// with the status the test sets and records the bodies it got.
class TProcurementStandIn {
public:
    // The order matters: the routes are in place before the server listens, and the port is known
    // only after the bind, which the stored address needs. The handlers hold a pointer to this
    // object, so it has to stay where it was built.
    explicit TProcurementStandIn(const std::shared_ptr<IConnection>& ADatabase) {
        // httplib matches the whole path, so the form with the final slash and the one without it
        // each need a route of their own.
        FServer.Post("/api/v1/torvane/integracao/share/contabil/contrato/anulacao/",
                     [this](const httplib::Request& AReq, httplib::Response& ARes) { Serve(AReq, ARes); });
        FServer.Post("/api/v1/torvane/integracao/share/contabil/contrato/anulacao",
                     [this](const httplib::Request& AReq, httplib::Response& ARes) { Serve(AReq, ARes); });
        const int port = FServer.bind_to_any_port("127.0.0.1");
        FServing = std::thread([this] { FServer.listen_after_bind(); });
        // The destructor leaves its address row in the table. The next instance gets another port,
        // so the old row has to go before the new one is inserted.
        ADatabase->ExecuteSql("DELETE FROM ENTIDADE_TORVANE WHERE ENT_CODIGO = 1 AND ID_SISTEMA = 8");
        ADatabase->ExecuteSql(
            "INSERT INTO ENTIDADE_TORVANE (ENT_CODIGO, ID_SISTEMA, IP, PORTA) VALUES (1, 8,"
            " '127.0.0.1', ?)",
            {TFieldValue(static_cast<int64_t>(port))});
    }
    // stop() makes listen_after_bind() return, which lets the join end. A thread still joinable
    // when its std::thread is destroyed would terminate the whole program.
    ~TProcurementStandIn() {
        FServer.stop();
        FServing.join();
    }
    // Sets the answer for the requests that follow, until the next call. The lock is needed
    // because the server's threads read both values while the test changes them.
    void Answer(int AStatus, std::string ABody) {
        std::lock_guard<std::mutex> lock(FMutex);
        FStatus = AStatus;
        FBody = std::move(ABody);
    }
    // Returns a copy, so the test can go through the bodies without holding the lock while further
    // requests come in.
    std::vector<TJson> Bodies() {
        std::lock_guard<std::mutex> lock(FMutex);
        return FBodies;
    }

private:
    // A body is recorded whatever status is set, so refused requests count too. The parse runs
    // without exceptions: unreadable text is stored as a discarded value instead of throwing
    // inside the server's thread.
    void Serve(const httplib::Request& AReq, httplib::Response& ARes) {
        std::lock_guard<std::mutex> lock(FMutex);
        FBodies.push_back(TJson::parse(AReq.body, nullptr, false));
        ARes.status = FStatus;
        ARes.set_content(FBody, "application/json");
    }
    httplib::Server FServer;
    std::thread FServing;
    std::mutex FMutex;
    int FStatus = 201;
    std::string FBody = "{}";
    std::vector<TJson> FBodies;
};

class ConEmpenhoAnulacaoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // The lines below use Session, which may not be ready when the base setup has failed.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES (910, 'Ana', 'F')");
        db->ExecuteSql(
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, DESP_TOTAL_DISP_OPERACOES) VALUES (920, 1, 2024,"
            " 920, '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 500)");
        // Commitment 931 of entity 1 (100.00 still to liquidate), 932 of entity 2.
        for (const auto& [id, entity] : std::vector<std::pair<int, int>>{{931, 1}, {932, 2}})
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO, EMP_PAGO)"
                " VALUES (?, ?, ?, 2024, '2024-01-05', 910, 920, 100, 100, 100, 0)",
                {TFieldValue(id), TFieldValue(id), TFieldValue(entity)});
    }
    void SetUp() override {
        // Work started by the previous test may still be using its rows, so it has to end before
        // they are deleted.
        WaitJobsEnded();
        auto db = Session->Database();
        // Children go before their parents: items, contract lines, sources, then the annulments.
        // Deleting the annulments also gives their value back to the commitment, which is how 931
        // has its 100 again for the next test.
        for (const char* table : {"CON_EMP_CONTRATO_ANUL_ITENS", "CON_EMPENHO_CONTRATO_ANULACAO",
                                  "CON_EMPENHO_ANULACAO_FONTE", "CON_EMPENHO_ANULACAO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        // One test inserts settings and contract rows with fixed ids, and the settings of one test
        // must not decide the outcome of another.
        db->ExecuteSql("DELETE FROM CON_CONFIGURACOES WHERE ENT_CODIGO IN (1, 2)");
        db->ExecuteSql("DELETE FROM CON_EMPENHO_CONTRATO WHERE ID IN (9801, 9802)");
    }

    // Valid as it stands: the date lies in January 2024, the month the requests work in, and after
    // the commitment's 05/01. The default 40 is part of the 100 available, and the single source
    // carries the same value as the annulment.
    static TJson Body(double AValue = 40, int AIdEmpenho = 931) {
        return {{"idEmpenho", AIdEmpenho},
                {"anuData", "20/01/2024"},
                {"anuHistorico", "Anulação parcial"},
                {"anuValor", AValue},
                {"anuTipo", 1},
                {"anulCodigomotivo", 5},
                {"conEmpenhoAnulacaoFonteArray",
                 {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valorAnulacao", AValue}}}}};
    }
    static TAnswer Save(const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot, ABody.dump(), "application/json"));
    }
    // Empty when data is not an array, as in a save that passes and answers with an object, so a
    // comparison with expected messages then fails instead of throwing.
    static std::vector<std::string> Entries(const TAnswer& AAnswer) {
        std::vector<std::string> entries;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                entries.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return entries;
    }
    // The rows of a list answer ("data" itself or its first array member).
    static size_t Rows(const TAnswer& AAnswer) {
        const TJson& data = AAnswer.Body["data"];
        if (data.is_array())
            return data.size();
        if (data.is_object())
            for (const auto& member : data.items())
                if (member.value().is_array())
                    return member.value().size();
        return 0;
    }
    // The headers decide the entity of a request. Setting them replaces the whole default set, so
    // user, exercise and month are repeated here.
    static httplib::Client EntityClient(int AEntity) {
        httplib::Client client = Session->Client();
        client.set_default_headers({{"entidade", std::to_string(AEntity)}, {"idusuario", "1"},
                                    {"exercicio", "2024"}, {"competencia", "1"}});
        return client;
    }
    // The argument is placed right after FROM, so it may carry joins and a WHERE clause besides
    // the table name.
    static long long Count(const std::string& AFrom) {
        return Session->Database()->GetValueFromSql("SELECT COUNT(*) N FROM " + AFrom)["N"].AsInteger();
    }
};

TEST_F(ConEmpenhoAnulacaoTest, TheSaveRefusesEachBrokenRule) {
    // The carriage return belongs to the text: the server puts it between this introduction and
    // the sentence that names the field.
    const std::string motivo1 =
        "Quando o Motivo for \"1 - Ressarcimento de recursos aos cofres públicos (determinação "
        "do TCE)\"\r";
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can work on the body they are
        // given but cannot capture anything.
        void (*change)(TJson&);
        std::vector<std::string> expected;
    };
    // The cases lean on the setup: 02/01 lies before the commitment's 05/01, 20/02 outside the
    // month of the request, and 100.01 is one cent above the 100 left. Commitment 932 exists but
    // belongs to entity 2, and is reported as not found. Within a case the messages are expected
    // in the server's order, so the blank date comes before the blank commitment.
    const std::vector<Case> cases = {
        {"blank fields", [](TJson& b) { b["anuData"] = " "; b.erase("idEmpenho"); b["anuHistorico"] = "";
                                        b["anuValor"] = 0; b["anulCodigomotivo"] = 0; },
         {"anuData: O campo Data está em branco.", "idEmpenho: O campo Empenho está em branco.",
          "anuHistorico: O campo Histórico está em branco.",
          "anuValor: O campo Valor da Anulação está em branco.",
          "anulCodigomotivo: O campo Motivo está em branco."}},
        {"motive 1 without protocol, year of 3 digits",
         [](TJson& b) { b["anulCodigomotivo"] = 1; b["anulAnoprocessotce"] = 202; },
         {"anulNumprocessotce: " + motivo1 + "O Número do Protocolo deve ser informado.",
          "anulAnoprocessotce: O Ano do Protocolo deve possuir 4 digitos."}},
        {"another month", [](TJson& b) { b["anuData"] = "20/02/2024"; },
         {"anuData: Você está tentando lançar uma anulação de empenho com a data fora da "
          "competência selecionada. Não é permitido o lançamento de uma anulação fora da "
          "competência."}},
        {"before the commitment", [](TJson& b) { b["anuData"] = "02/01/2024"; },
         {"anuData: A data da Anulação não poder ser inferior a data do Empenho."}},
        {"no source", [](TJson& b) { b.erase("conEmpenhoAnulacaoFonteArray"); },
         {"conEmpenhoAnulacaoFonteArray.fonte: O campo Fonte do Empenho está em branco."}},
        {"source without breakdown",
         [](TJson& b) { b["conEmpenhoAnulacaoFonteArray"][0].erase("desdobramento"); },
         {"conEmpenhoAnulacaoFonteArray.desdobramento: O campo Desdobramento da Fonte está em branco."}},
        {"above what is left to liquidate", [](TJson& b) { b["anuValor"] = 100.01; },
         {"anuValor: O valor da anulação somado com o que já foi anulado não poderá ultrapassar o "
          "valor disponível."}},
        {"commitment of another entity", [](TJson& b) { b["idEmpenho"] = 932; },
         {"idEmpenho: Empenho não localizado."}},
        {"change of an annulment that is not stored", [](TJson& b) { b["id"] = 99999; },
         {"id: Anulação do empenho não localizado."}},
    };
    for (const Case& c : cases) {
        // A fresh valid body for each case, so that one change cannot carry over into the next.
        TJson body = Body();
        c.change(body);
        const TAnswer answer = Save(body);
        EXPECT_EQ(answer.Status, 400) << c.what;
        EXPECT_EQ(Entries(answer), c.expected) << c.what << "\n" << answer.Body.dump();
    }
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO"), 0);
    // A fraction of a cent is not annulled; what is left, to the cent, is.
    const TAnswer fraction = Save(Body(100.009));
    EXPECT_EQ(fraction.Status, 400);
    EXPECT_TRUE(testing_support::NamesField(fraction.Body, "anuValor")) << fraction.Body.dump();
    // The full 100 passes only if the refused saves before it took nothing from the commitment.
    EXPECT_EQ(Save(Body(100)).Status, 200);
}

// Annulments take what they annul from the commitment: two sent at once that together exceed
// it run one after the other, and a later one finds only what is left.
// A saved annulment goes to the audit court's export as the commitment does; the entity's
// sends are off here, and its protocol ends saying so.
TEST_F(ConEmpenhoAnulacaoTest, ASavedAnnulmentStartsItsSendToTheAuditCourtOnlyWhenTheEntitySends) {
    SendsToEsfinge(false);
    const TAnswer quiet = Save(Body(10));
    ASSERT_EQ(quiet.Status, 200) << quiet.Body.dump();
    // The save itself passes with the sends off; what must not appear is a send for its id.
    EXPECT_FALSE(SendStarted(kRoot, quiet.Body["data"].value("id", 0)));

    SendsToEsfinge(true);
    const TAnswer saved = Save(Body(10));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson row = SendProtocolOf(kRoot, saved.Body["data"].value("id", 0));
    // Switched off again before the checks, so that later saves do not start sends, even when one
    // of the checks below fails.
    SendsToEsfinge(false);
    EXPECT_EQ(row.value("status", -1), 4) << row.dump();
    // A send that was stopped by the setting would say so in its content; here it must have gone
    // past that point, although it ends with status 4.
    EXPECT_EQ(row.value("responseContent", "").find("desativado"), std::string::npos)
        << row.dump();
}

TEST_F(ConEmpenhoAnulacaoTest, ParallelAnnulmentsNeverAnnulMoreThanTheCommitmentHasLeft) {
    const std::string exceeds =
        "anuValor: O valor da anulação somado com o que já foi anulado não poderá ultrapassar o "
        "valor disponível.";
    // Two annulments of 60 would take 120 from the 100 available, so exactly one may pass and 40
    // remain. The third 60 is then refused too, and the 40 passes and brings the commitment to 0.
    const auto answers = AllAtOnce(2, [](int) { return Save(Body(60)); });
    // Passed gets the message alone, so the path and the ": " after it are cut off.
    EXPECT_EQ(Passed(answers, exceeds.substr(exceeds.find(": ") + 2)), 1);
    EXPECT_EQ(Entries(Save(Body(60))), std::vector<std::string>{exceeds});
    EXPECT_EQ(Save(Body(40)).Status, 200);
    // The annulments lower both balances of the commitment, the available one and the one still to
    // liquidate.
    EXPECT_EQ(Count("CON_EMPENHO WHERE ID = 931 AND EMP_DISP_LIQUIDADO = 0 AND EMP_DISPONIVEL = 0"),
              1);
    // A deleted annulment gives its value back.
    Session->Database()->ExecuteSql("DELETE FROM CON_EMPENHO_ANULACAO WHERE ANU_VALOR = 40");
    // The row was deleted with SQL, not through the route, so the value is given back by the
    // database itself. The annulment of 60 stays, which is why 40 is available and not 100.
    EXPECT_EQ(Count("CON_EMPENHO WHERE ID = 931 AND EMP_DISP_LIQUIDADO = 40"), 1);
}

TEST_F(ConEmpenhoAnulacaoTest, SaveWithContractLinesTellsProcurementAndARefusalLeavesNothing) {
    // Created before the save, because the constructor stores the address to which the contract
    // lines are sent.
    TProcurementStandIn procurement(Session->Database());
    TJson body = Body();
    body["entCodigo"] = 2;  // the request's entity holds
    // The contract number is sent with spaces around it and is expected in the table as '12'. The
    // values 77 and 55 are there to be followed into the body that procurement gets.
    body["conEmpenhoContratoAnulacaoDetalheArray"] = {
        {{"idContrato", 5}, {"contNumero", " 12 "}, {"contAno", 2024}, {"cdmemorando", 3},
         {"linha", 1}, {"valor", 40}, {"anuId", 77}, {"cdcontratoLicit", 55},
         {"conEmpContratoAnulItensArray",
          {{{"cditem", 1}, {"cdproduto", 2}, {"cdunidade", 3}, {"quantidade", 2}, {"vlAnulacao", 40}}}}}};

    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    const int id = data.value("id", 0);
    EXPECT_GT(id, 0);
    EXPECT_EQ(data.value("entCodigo", 0), 1);
    EXPECT_EQ(data.value("empNEmpenho", 0), 931);
    EXPECT_GT(data["conEmpenhoAnulacaoFonteArray"][0].value("id", 0), 0);
    EXPECT_GT(data["conEmpenhoContratoAnulacaoDetalheArray"][0].value("id", 0), 0);
    const std::vector<TJson> pushed = procurement.Bodies();
    ASSERT_EQ(pushed.size(), 1u);
    // Comparing the dumped text also checks the order of the members and that there are no others.
    // The contract is cdcontratoLicit 55, not idContrato 5, anuId is the line's 77 and not the id
    // of the new annulment, and the entity is the request's 1, although the body said 2.
    EXPECT_EQ(pushed[0].dump(),
              TJson({{"empContratoItens",
                      {{{"cdcontrato", 55}, {"empNum", 931}, {"empAno", 2024}, {"linha", 1},
                        {"ano", 2024}, {"entidade", 1}, {"anuId", 77},
                        {"empDataAnulacao", "20/01/2024"}}}}})
                  .dump());
    // One joined count checks the whole chain: the item hangs on a line, the line on this
    // annulment, with the trimmed contract number and the code that the answer gave.
    EXPECT_EQ(Count("CON_EMP_CONTRATO_ANUL_ITENS I JOIN CON_EMPENHO_CONTRATO_ANULACAO L ON"
                    " L.ID = I.ID_CONTRATO_EMPENHO WHERE L.ID_EMPENHO_ANUL = " + std::to_string(id) +
                    " AND L.CONT_NUMERO = '12' AND L.LANU_CODIGO = " +
                    std::to_string(data.value("anuCodigo", 0))), 1);

    // The detail gives back the sources, lines and items.
    const TAnswer detail = Answer(Session->Client().Get(kRoot + "detalhe/?id=" + std::to_string(id)));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["conEmpenhoContratoAnulacaoDetalheArray"][0]
                  ["conEmpContratoAnulItensArray"].size(), 1u);

    // A second annulment takes the next number; one refused by procurement leaves nothing.
    procurement.Answer(500, "{\"message\":\"contrato encerrado\"}");
    // The body is the same as before, and its 40 fits into the 60 still left, so the refusal comes
    // from procurement. Its message has to reach the user.
    const TAnswer refused = Save(body);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_NE(refused.Body.dump().find("contrato encerrado"), std::string::npos) << refused.Body.dump();
    // The counts are those after the first save. Had the refused one kept its annulment, source or
    // line, one of them would be 2.
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO"), 1);
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO_FONTE"), 1);
    EXPECT_EQ(Count("CON_EMPENHO_CONTRATO_ANULACAO"), 1);
    procurement.Answer(200, "{}");
    body["conEmpenhoContratoAnulacaoDetalheArray"][0]["linha"] = 2;
    body["anuValor"] = 10;
    const TAnswer second = Save(body);
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    // The code follows directly on the first one, so the refused save has not used up a number.
    EXPECT_EQ(second.Body["data"].value("anuCodigo", 0), data.value("anuCodigo", 0) + 1);
}

TEST_F(ConEmpenhoAnulacaoTest, EditCheckAndDeletes) {
    const TAnswer saved = Save(Body());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    // A partial annulment may not be changed; the check answers 200 either way.
    const TAnswer check =
        Answer(Session->Client().Get(kRoot + "verificaAlteracaoTipo/?id=" + std::to_string(id)));
    // The verdict is in the body's status, not in the HTTP status. An id that is not a number gets
    // 200 as well.
    EXPECT_EQ(check.Status, 200);
    EXPECT_FALSE(check.Body.value("status", true));
    EXPECT_NE(check.Body.dump().find("Somente será permitido alterar o tipo da Anulação quando for Total."),
              std::string::npos) << check.Body.dump();
    EXPECT_EQ(Answer(Session->Client().Get(kRoot + "verificaAlteracaoTipo/?id=x")).Status, 200);

    auto db = Session->Database();
    // Has to be running before the delete that passes, because that delete reports the contract
    // line to procurement.
    TProcurementStandIn procurement(db);
    // A contract line with its item, written as an older save would have left them.
    db->ExecuteSql("INSERT INTO CON_EMPENHO_CONTRATO_ANULACAO (ID, ENT_CODIGO, EXE_ANO, ID_EMPENHO_ANUL,"
                   " LINHA, VALOR_ANULADO) VALUES (9901, 1, 2024, ?, 1, 0)", {TFieldValue(id)});
    db->ExecuteSql("INSERT INTO CON_EMP_CONTRATO_ANUL_ITENS (ID, ID_CONTRATO_EMPENHO, CDITEM)"
                   " VALUES (9902, 9901, 1)");
    // The liquidation's own annulment is refused.
    db->ExecuteSql("UPDATE CON_EMPENHO_ANULACAO SET ANULACAO_AUTOMATICA = 'L' WHERE ID = ?", {TFieldValue(id)});
    TAnswer refused = Answer(Session->Client().Delete(kRoot + std::to_string(id)));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(Entries(refused), (std::vector<std::string>{
                                    "DELETE: Esta anulação refere-se ao desconto concedido na nota de "
                                    "liquidação de Empenho Ordinário e não pode ser excluído."}));
    // Taken back so that the next two deletes are decided by the entity and not by this mark.
    db->ExecuteSql("UPDATE CON_EMPENHO_ANULACAO SET ANULACAO_AUTOMATICA = NULL WHERE ID = ?", {TFieldValue(id)});

    // Another entity's request finds nothing to delete.
    httplib::Client other = Session->Client();
    // The id is right and just the entity differs, so the refusal that follows comes from the
    // header alone.
    other.set_default_headers({{"entidade", "2"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "1"}});
    const TAnswer foreign = Answer(other.Delete(kRoot + std::to_string(id)));
    EXPECT_FALSE(foreign.Body.value("status", true)) << foreign.Body.dump();
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO"), 1);

    const TAnswer deleted = Answer(Session->Client().Delete(kRoot + std::to_string(id)));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_TRUE(deleted.Body.value("status", false)) << deleted.Body.dump();
    // The source came from the save, the line and the item from SQL, and the one delete has to
    // remove them with the annulment.
    for (const char* table : {"CON_EMPENHO_ANULACAO", "CON_EMPENHO_ANULACAO_FONTE",
                              "CON_EMPENHO_CONTRATO_ANULACAO", "CON_EMP_CONTRATO_ANUL_ITENS"})
        EXPECT_EQ(Count(table), 0) << table;
    // The withdrawal went to procurement once, for the deleted annulment only.
    ASSERT_EQ(procurement.Bodies().size(), 1u);
    // A body without anuData would give the default "x" and fail, so the member has to be sent.
    EXPECT_EQ(procurement.Bodies()[0]["empContratoItens"][0].value("anuData", "x"), "");
    // A second delete of the same id is no HTTP error; the body says that nothing was found.
    const TAnswer again = Answer(Session->Client().Delete(kRoot + std::to_string(id)));
    EXPECT_EQ(again.Status, 200);
    EXPECT_EQ(again.Body.value("error", ""), "Anulação de Empenho não encontrado.");
}

// The commitment's requisitions are marked annulled by its annulments and stay so while one of
// them stands: deleting one of two keeps the mark, deleting the last clears it.
TEST_F(ConEmpenhoAnulacaoTest, RequisitionsStayAnnulledWhileAnAnnulmentStands) {
    auto db = Session->Database();
    // SetUp does not touch this table, so a row left by a run that stopped early is removed here
    // before the insert.
    db->ExecuteSql("DELETE FROM CON_REQUISICAO WHERE CODIGO = 9951");
    db->ExecuteSql("INSERT INTO CON_REQUISICAO (CODIGO, ID_EMPENHO, EMP_N_EMPENHO, EXE_ANO,"
                   " ENT_CODIGO) VALUES (9951, 931, 931, 2024, 1)");
    // A null mark becomes the text "null", so a cleared mark can be compared in the same way as a
    // set one.
    const auto status = [&] {
        const TFieldValue value =
            db->GetValueFromSql("SELECT STATUS N FROM CON_REQUISICAO WHERE CODIGO = 9951")["N"];
        return value.IsNull() ? std::string("null") : value.AsString();
    };
    std::vector<int> ids;
    // Two annulments of 30 take 60 of the 100, so both are accepted. The mark is checked after
    // each: the first sets it and the second leaves it as it is.
    for (int i = 0; i < 2; ++i) {
        const TAnswer saved = Save(Body(30));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        ids.push_back(saved.Body["data"].value("id", 0));
        EXPECT_EQ(status(), "A");
    }
    // The expected marks follow the order of the deletes: "A" while the second annulment still
    // stands, null once both are gone.
    for (const auto& [id, left] : {std::pair{ids[0], "A"}, std::pair{ids[1], "null"}}) {
        const TAnswer deleted = Answer(Session->Client().Delete(kRoot + std::to_string(id)));
        EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
        EXPECT_TRUE(deleted.Body.value("status", false)) << deleted.Body.dump();
        EXPECT_EQ(status(), left) << id;
    }
    db->ExecuteSql("DELETE FROM CON_REQUISICAO WHERE CODIGO = 9951");
}

TEST_F(ConEmpenhoAnulacaoTest, ChildListsSourceDeleteAndContractCheckKeepToTheRequestsEntity) {
    TProcurementStandIn procurement(Session->Database());
    TJson body = Body();
    body["conEmpenhoContratoAnulacaoDetalheArray"] = {
        {{"idContrato", 5}, {"contNumero", "12"}, {"contAno", 2024}, {"linha", 1}, {"valor", 40},
         {"conEmpContratoAnulItensArray", {{{"cditem", 1}, {"vlAnulacao", 40}}}}}};
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The answer of the save gives the id of the stored source, which the deletes below need.
    const std::string fonte =
        std::to_string(saved.Body["data"]["conEmpenhoAnulacaoFonteArray"][0].value("id", 0));

    // Both clients send the same user, exercise and month, so a difference in their answers comes
    // from the entity.
    httplib::Client own = EntityClient(1), other = EntityClient(2);
    for (const char* list : {"contrato/", "fonte/"}) {
        SCOPED_TRACE(list);
        // Neither list takes a filter here. SetUp has emptied the tables, so the one row that
        // entity 1 sees is the one just saved, and entity 2 must see none.
        const TAnswer mine = Answer(own.Get(kRoot + list));
        EXPECT_EQ(Rows(mine), 1u) << mine.Body.dump();
        const TAnswer theirs = Answer(other.Get(kRoot + list));
        EXPECT_EQ(Rows(theirs), 0u) << theirs.Body.dump();
    }

    // The id exists, but for entity 2 it is answered as not found, and the count below shows that
    // the row is still there.
    const TAnswer foreign = Answer(other.Delete(kRoot + "fonte/" + fonte));
    EXPECT_EQ(foreign.Body.value("error", ""), "Fonte da anulação de empenho não encontrada.")
        << foreign.Body.dump();
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO_FONTE"), 1);
    const TAnswer deleted = Answer(own.Delete(kRoot + "fonte/" + fonte));
    EXPECT_TRUE(deleted.Body.value("status", false)) << deleted.Body.dump();
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO_FONTE"), 0);

    // Contract items are in use for entity 1 only (its settings row is not the other's).
    auto db = Session->Database();
    // These ids are fixed, so the inserts depend on SetUp having deleted the settings of both
    // entities.
    db->ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ITENS_CONTRATO) VALUES (1, 1, 1)");
    db->ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ITENS_CONTRATO) VALUES (2, 2, 0)");
    db->ExecuteSql("INSERT INTO CON_EMPENHO_CONTRATO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
                   " ID_CONTRATO, ID_EMPENHO) VALUES (9801, 1, 2024, 931, 55, 931)");
    db->ExecuteSql("INSERT INTO CON_EMPENHO_CONTRATO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
                   " ID_CONTRATO, ID_EMPENHO) VALUES (9802, 2, 2024, 932, 66, 932)");
    struct TCase {
        int Entity, IdEmpenho, Contrato;
    };
    // Entity 1 gets contract 55 for its own commitment. Entity 2 gets 0 although contract 66 is
    // stored for 932, because its setting is 0. Entity 1 asking for 932 gets 0 too, as that
    // commitment belongs to entity 2.
    for (const TCase& c : {TCase{1, 931, 55}, TCase{2, 932, 0}, TCase{1, 932, 0}}) {
        SCOPED_TRACE(std::to_string(c.Entity) + "/" + std::to_string(c.IdEmpenho));
        const TAnswer check = Answer(EntityClient(c.Entity).Get(
            kRoot + "verificaContratoItens/?idEmpenho=" + std::to_string(c.IdEmpenho)));
        EXPECT_EQ(check.Status, 200) << check.Body.dump();
        // The default -1 keeps an absent ContratoItens apart from a 0 that was really answered.
        EXPECT_EQ(check.Body["data"].value("ContratoItens", -1), c.Contrato) << check.Body.dump();
    }
}

// The amounts of the case table through an annulment's value and its source, on a commitment
// with room for all of them.
TEST_F(ConEmpenhoAnulacaoTest, AmountsAreKeptToTheCentOrRefusedNamingTheirField) {
    // Uses a commitment of its own, because the 100 of 931 would refuse larger amounts for the
    // wrong reason. Matching on ID lets the statement run again: an existing row is set back to
    // its full balances.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
        " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO, EMP_PAGO)"
        " VALUES (933, 933, 1, 2024, '2024-01-05', 910, 920, 100000, 100000, 100000, 0)"
        " MATCHING (ID)");
    testing_support::CheckAmounts<TAnswer>(
        {{"anuValor", "valorAnulacao"},
         [](const TJson& AValue) {
             // The amount is put in as the JSON value it was given, so the table can also hold
             // amounts that a double parameter could not carry. It goes into the annulment and its
             // source alike, and for that reason a refusal may name either of the two fields.
             TJson body = Body(1, 933);
             body["anuValor"] = AValue;
             body["conEmpenhoAnulacaoFonteArray"][0]["valorAnulacao"] = AValue;
             return Save(body);
         },
         [] { return Count("CON_EMPENHO_ANULACAO"); },
         [](const TAnswer& AAnswer) {
             // Pairs the amount in the answer with the one read back from the table, so a value
             // that is rounded in one place and not in the other is noticed.
             const TJson& data = AAnswer.Body["data"];
             return std::pair{data["anuValor"].get<double>(),
                              Session->Database()
                                  ->GetValueFromSql("SELECT ANU_VALOR FROM CON_EMPENHO_ANULACAO"
                                                    " WHERE ID = " + data["id"].dump())["ANU_VALOR"]
                                  .AsFloat()};
         }});
}

}  // namespace con_empenho_anulacao_tests
