/*
 * Checks the saving of contract amendments and the proposal of the next amendment number against
 * rows written straight to the database. No set-up clears tables between tests, so each test uses
 * contract ids of its own (501, 601 and 701 onwards). The two tests that depend on the numbering
 * setting delete its row for entity 1 at their start and end. A save replaces the contract's
 * stored amendments, so the tests compare the answer with row counts afterwards.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The amendments of a contract: POST "contrato/aditivo/" and GET "contrato/aditivo/seq/".
namespace contrato_aditivo_tests {

using TJson = nlohmann::ordered_json;

const std::string kAditivo = "/api/v1/torvane/contabil/contrato/aditivo/";
// Answers the proposed number as text, number and exercise joined as in "1/2024".
const std::string kSeq = "/api/v1/torvane/contabil/contrato/aditivo/seq/";

class ConContratoAditivoTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Save(const TJson& ABody) {
        return Answer(Session->Client().Post(kAditivo, ABody.dump(), "application/json"));
    }
    // Takes everything after FROM, so a caller can pass a bare table name or add a WHERE clause.
    static int64_t Count(const std::string& AFromWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AFromWhere)["N"]
            .AsInteger();
    }
    static void Sql(const std::string& ASql) { Session->Database()->ExecuteSql(ASql); }
    // A contract of the session's entity (1) and exercise (2024) unless told otherwise.
    static void Contrato(int AId, const std::string& ANumero, const std::string& ADataVenc,
                         int AEntidade = 1) {
        // Exercise 2024, kind 1 and the contract date are fixed; saved amendments are later
        // checked against these stored values.
        Sql("INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, CONT_TIPO, ENT_CODIGO,"
            " CONT_DATA, CONT_DATA_VENC) VALUES (" +
            std::to_string(AId) + ", '" + ANumero + "', 2024, 1, " + std::to_string(AEntidade) +
            ", '2024-01-10', '" + ADataVenc + "')");
    }
    static void Aditivo(int AContrato, int ANumero, int AExercicio, const std::string& ADataVenc,
                        const std::string& ANumeroContrato = "") {
        // The amendment is dated 1 February of its exercise. An empty ADataVenc is stored as NULL,
        // which means it has no due date of its own. ANumeroContrato matters only where a test
        // needs two contracts' rows to look alike.
        Sql("INSERT INTO CON_CONTRATO_ADITIVO (ID_CONTRATO, CONT_NUMERO, EXE_CONTRATO, CONT_TIPO,"
            " NUM_ADITIVO, EXE_ADITIVO, DATA_ADITIVO, DATA_VENCIMENTO, NATUREZA) VALUES (" +
            std::to_string(AContrato) + ", '" + ANumeroContrato + "', 2024, 1, " +
            std::to_string(ANumero) + ", " + std::to_string(AExercicio) + ", '" +
            std::to_string(AExercicio) + "-02-01', " +
            (ADataVenc.empty() ? "NULL" : "'" + ADataVenc + "'") + ", 'P+')");
    }
    // If the field is missing the result is an empty string, so the caller's comparison fails
    // instead of throwing.
    static std::string Proposal(const std::string& AQuery) {
        const TAnswer answer = Answer(Session->Client().Get(kSeq + AQuery));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"]["conContratoAditivo"].value("numAditivo", "");
    }
    static TJson Entry(const char* APath, const std::string& AMessage) {
        return {{"path", APath}, {"message", AMessage}};
    }
};

TEST_F(ConContratoAditivoTest, ChecksOfEveryAmendmentInOneAnswer) {
    // The contract's due date is its latest amendment's that has one: 2024 no 3 (none) is skipped.
    Contrato(501, "10", "2024-12-31");
    Aditivo(501, 1, 2024, "2025-06-30");
    Aditivo(501, 3, 2024, "");
    Contrato(502, "11", "2024-12-31");  // no amendment: its own due date counts
    const std::string kEncerramento =
        "A data do Termo de Encerramento/Rescisão não pode ser diferente que a data do "
        "vencimento do contrato.";
    struct TCase {
        int Contrato;
        TJson Element;
        std::vector<TJson> Entries;  // what it adds to the answer, in order
    };
    // The closing cases depend on which due date counts. For contract 501 it is 30/06/2025 from
    // amendment 1, so 31/12/2024 from the contract itself is refused. Contract 502 has no
    // amendment and gives the opposite result for the same two dates. Text that is no date gets
    // the same message as a wrong date. The spaces around " Termo de Encerramento " are gone in
    // the expected message.
    const std::vector<TCase> cases = {
        {501, {{"natureza", " "}},
         {Entry("natureza", "A Natureza do Aditivo deve ser preenchida."),
          Entry("dataAditivo", "A Data do Aditivo deve ser preenchida.")}},
        // A closing term needs no value and no amendment date (nature lists ignore case).
        {501, {{"natureza", "te"}, {"nomeNatureza", " Termo de Encerramento "}},
         {Entry("dataVencimento",
                "A Data de Vencimento da Natureza Termo de Encerramento deve ser preenchida.")}},
        {501, {{"natureza", "E-"}, {"nomeNatureza", "Termo de Rescisão Contratual"}},
         {Entry("dataVencimento", "A Data de Vencimento da Natureza Termo de Rescisão Contratual"
                                  " deve ser preenchida.")}},
        {501,
         {{"natureza", "x-"}, {"nomeNatureza", "Por Prazo e Valor (Supressão)"},
          {"dataAditivo", "01/03/2024"}, {"valor", 0}},
         {Entry("dataVencimento", "A Data de Vencimento da Natureza Por Prazo e Valor (Supressão)"
                                  " deve ser preenchida."),
          Entry("valor", "O Valor da Natureza Por Prazo e Valor (Supressão) deve ser informado.")}},
        {501, {{"natureza", "OC"}, {"dataAditivo", "01/03/2024"}}, {}},
        {501, {{"natureza", "P+"}, {"dataAditivo", "01/03/2024"}, {"dataVencimento", "01/01/2026"}},
         {}},
        {501, {{"natureza", "TE"}, {"dataVencimento", "31/12/2024"}},
         {Entry("dataVencimento", kEncerramento)}},
        {501, {{"natureza", "TE"}, {"dataVencimento", "30/06/2025"}}, {}},
        {501, {{"natureza", "TE"}, {"dataVencimento", "não é data"}},
         {Entry("dataVencimento", kEncerramento)}},
        {502, {{"natureza", "TE"}, {"dataVencimento", "31/12/2024"}}, {}},
        {502, {{"natureza", "TE"}, {"dataVencimento", "30/06/2025"}},
         {Entry("dataVencimento", kEncerramento)}},
    };
    // Each element alone, then all of contract 501 at once.
    TJson all = TJson::array();
    TJson expectedAll = TJson::array();
    for (const TCase& c : cases) {
        // Adds the element to every failure message, as the loop runs the same checks for all
        // cases.
        SCOPED_TRACE(c.Element.dump());
        // The inner braces wrap the element in an array of one, since contAditivo is a list.
        const TAnswer answer = Save({{"id", c.Contrato}, {"contAditivo", {c.Element}}});
        if (c.Entries.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400);
            EXPECT_EQ(answer.Body["status"], false);
            EXPECT_EQ(answer.Body["data"], TJson(c.Entries)) << answer.Body.dump();
        }
        // Only refused elements of 501 are gathered: a body names a single contract, and accepted
        // elements would add nothing to the expected entries.
        if (c.Contrato == 501 && !c.Entries.empty()) {
            all.push_back(c.Element);
            for (const TJson& e : c.Entries) expectedAll.push_back(e);
        }
        // Put the stored amendments back for the next case.
        Sql("DELETE FROM CON_CONTRATO_ADITIVO");
        // An accepted save replaces the stored amendments. Without this reset, the P+ case would
        // leave its due date 01/01/2026 behind for the closing cases that follow.
        Aditivo(501, 1, 2024, "2025-06-30");
        Aditivo(501, 3, 2024, "");
    }
    const TAnswer answer = Save({{"id", 501}, {"contAditivo", all}});
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], expectedAll) << answer.Body.dump();
    // Counts the whole table, which holds just the two rows put back by the last round; the
    // refused save neither added nor removed one.
    EXPECT_EQ(Count("CON_CONTRATO_ADITIVO"), 2);
}

TEST_F(ConContratoAditivoTest, ProposalFollowsTheSetting) {
    Contrato(601, "20", "2024-12-31");
    // Both stored amendments are of 2023 and none is of 2024, so the two ways of counting give
    // different numbers.
    Aditivo(601, 1, 2023, "");
    Aditivo(601, 2, 2023, "");
    Sql("DELETE FROM CON_CONFIGURACOES WHERE ENT_CODIGO = 1");
    // No settings row counts as 0: numbered within the request's exercise.
    EXPECT_EQ(Proposal("?id=601"), "1/2024");
    Sql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, USAR_SEQUENCIAL_ADITIVO_TELA)"
        " VALUES (901, 1, 1)");
    // With the setting at 1 the proposal counts over all exercises: 2 is the highest, so 3
    // follows. The save reads the setting the other way round, as the next test shows: 0 counts
    // over all amendments and 1 within the exercise.
    EXPECT_EQ(Proposal("?id=601"), "3/2024");
    // No contract 602 was inserted, and the proposal still answers with the first number.
    EXPECT_EQ(Proposal("?id=602"), "1/2024");
    for (const char* query : {"", "?id=", "?id=abc"}) {
        const TAnswer answer = Answer(Session->Client().Get(kSeq + query));
        EXPECT_EQ(answer.Status, 400) << query;
        EXPECT_EQ(answer.Body["error"], "O id do Contrato é Obrigatório") << answer.Body.dump();
    }
    // Removes the row again so that the setting does not carry over into other tests.
    Sql("DELETE FROM CON_CONFIGURACOES WHERE ENT_CODIGO = 1");
}

TEST_F(ConContratoAditivoTest, SaveReplacesTheContractsAmendmentsOnly) {
    Contrato(701, "30", "2024-12-31");
    Aditivo(701, 1, 2023, "2025-01-31", "30");
    // Another entity's contract of the same number, exercise and kind, with an amendment of the
    // same number, exercise and date: never taken over.
    Contrato(702, "30", "2024-12-31", 2);
    Aditivo(702, 1, 2024, "", "30");
    Sql("DELETE FROM CON_CONFIGURACOES WHERE ENT_CODIGO = 1");

    // A key that names no stored contract is refused, and nothing is written.
    const TJson oc = {{"natureza", "OC"}, {"dataAditivo", "01/02/2024"}, {"exeAditivo", 2024}};
    for (int id : {0, 999}) {
        const TAnswer refused = Save({{"id", id}, {"contAditivo", {oc}}});
        EXPECT_EQ(refused.Status, 400) << id;
        EXPECT_EQ(refused.Body["data"], TJson::array({Entry("id", "Contrato não localizado.")}))
            << refused.Body.dump();
    }
    // Looks for rows without a contract or under the refused ids, which is where a save that went
    // through would have left them.
    EXPECT_EQ(Count("CON_CONTRATO_ADITIVO WHERE ID_CONTRATO IS NULL OR ID_CONTRATO IN (0, 999)"),
              0);

    // New numbers count over all the contract's amendments (setting 0); the answer carries the
    // stored numbers. The copies come from the stored contract, not from the body.
    TJson first = oc;
    // Number 0 here and no number in the third element both ask for a new one, while the second
    // brings its own 2 along with an id that this test stored nowhere.
    first["numAditivo"] = 0;
    TJson second = {{"natureza", "V+"}, {"dataAditivo", "05/02/2024"}, {"exeAditivo", 2024},
                    {"valor", 150.5}, {"id", 77}, {"numAditivo", 2}};
    TJson third = oc;
    third["dataAditivo"] = "06/02/2024";
    const TAnswer saved =
        Save({{"id", 701}, {"contNumero", "outro"}, {"contTipo", 9},
              {"contAditivo", {first, second, third}}});
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& answered = saved.Body["data"]["contAditivo"];
    ASSERT_EQ(answered.size(), 3u) << saved.Body.dump();
    // The old amendment also had number 1, but it is being replaced and does not count. The first
    // gets 1, the second keeps 2 and the third follows with 3.
    EXPECT_EQ(answered[0]["numAditivo"], 1);
    EXPECT_EQ(answered[1]["numAditivo"], 2);
    EXPECT_EQ(answered[2]["numAditivo"], 3);
    // Passes when the field is absent as well as when it is null.
    EXPECT_EQ(saved.Body.value("processoContabilizacao", TJson()), TJson());
    // Three rows are exactly the ones sent, so the amendment of 2023 is gone.
    EXPECT_EQ(Count("CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = 701"), 3);
    EXPECT_EQ(Count("CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = 701 AND CONT_NUMERO = '30'"
                    " AND CONT_TIPO = 1 AND EXE_CONTRATO = 2024"),
              3);
    EXPECT_EQ(Count("CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = 701 AND NUM_ADITIVO = 2"
                    " AND VALOR = 150.5 AND NATUREZA = 'V+' AND DATA_ADITIVO = '2024-02-05'"),
              1);
    EXPECT_EQ(Count("CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = 702 AND NUM_ADITIVO = 1"), 1);

    // With the setting on, a new number counts within the amendment's exercise.
    Sql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, USAR_SEQUENCIAL_ADITIVO_TELA)"
        " VALUES (902, 1, 1)");
    TJson later = oc;
    // The only amendment of 2025 in the body, so it gets 1; counting over all amendments would
    // give 2 after the one sent along.
    later["exeAditivo"] = 2025;
    later["dataAditivo"] = "02/01/2025";
    const TAnswer again = Save({{"id", 701}, {"contAditivo", {answered[0], later}}});
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["contAditivo"][1]["numAditivo"], 1);
    // Sending two amendments leaves two: those of the previous save that are not in the body are
    // removed.
    EXPECT_EQ(Count("CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = 701"), 2);

    // An empty or absent array keeps the stored amendments.
    for (const TJson& body : {TJson{{"id", 701}, {"contAditivo", TJson::array()}},
                              TJson{{"id", 701}}}) {
        EXPECT_EQ(Save(body).Status, 200) << body.dump();
        EXPECT_EQ(Count("CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = 701"), 2);
    }

    // A date that is no date fails the whole save and leaves the stored amendments.
    TJson bad = oc;
    bad["dataAditivo"] = "31/02/2024";
    // The valid element comes first, so a save that wrote one by one would be noticed. The answer
    // carries plain text here and not a list of entries.
    const TAnswer failed = Save({{"id", 701}, {"contAditivo", {oc, bad}}});
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar o Aditivo do contrato")
        << failed.Body.dump();
    EXPECT_EQ(Count("CON_CONTRATO_ADITIVO WHERE ID_CONTRATO = 701"), 2);
    Sql("DELETE FROM CON_CONFIGURACOES WHERE ENT_CODIGO = 1");
}

}  // namespace contrato_aditivo_tests
