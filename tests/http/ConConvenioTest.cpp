// The agreements of the v1 front-end over HTTP: "api/v1/torvane/contabil/convenio/", with their
// participants, on the tables the v2 API shares.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "../support/QueryText.hpp"

namespace con_convenio_tests {

using TJson = nlohmann::ordered_json;
using TEntries = std::vector<std::pair<std::string, std::string>>;

// The trailing slash is needed because Get and Delete append their path straight to this text:
// "participante/7" becomes ".../convenio/participante/7", and an empty path addresses the
// agreements themselves.
const std::string kRoot = "/api/v1/torvane/contabil/convenio/";

// An agreement every rule accepts, of the request's entity, without a number.
TJson Valid(int AYear = 2025) {
    // The dates stay in 2025 whatever AYear is, and the tests that pass 2031 to 2035 still expect
    // a 200. The due date must stay later than the signature date, or every save built on this
    // body would be refused. Tests change or add fields on the returned copy.
    return {{"convAno", AYear},
            {"convDataassinatura", "10/01/2025"},
            {"convDatapublicacao", "11/01/2025"},
            {"convDatavencimento", "31/12/2025"},
            {"convObjetivo", "Reforma da escola"},
            {"convTipo", 1},
            {"convObra", "S"},
            {"convModalidade", 1},
            {"convEsferagoverno", 2},
            {"convValor", 1000.5},
            {"convTipoprestacaocontas", 1}};
}

TJson Participant(int ACreditor, double AValue) {
    // The share is fixed at 50, so two participants add up to 100, while the tests that send a
    // single one expect its 50 to be accepted as well.
    return {{"creCodigo", ACreditor}, {"convPercparticipacao", 50}, {"convValorparticipacao", AValue}};
}

// Fixture whose tests share one session and database, so rows left by one test are visible to the
// next. The tests that store agreements therefore each work in a year of their own, 2031 to 2035,
// which is what makes the expected first number 1 and the counts by CONV_ANO hold. A new test that
// saves needs an unused year.
class ConConvenioTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // This static function hides the base one of the same name, so the base setup runs only
        // through this explicit call, and Session is used right after it.
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion in the base setup returns from that function alone. Without this check
        // the inserts below would run on a session that failed to start.
        if (HasFatalFailure())
            return;
        // Creditors 12 and 13 are the ones Participant is called with throughout; their names come
        // back as creNome in the participant listing.
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (12, 'Maria Pessoa')");
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (13, 'Obras Ltda')");
    }

    // Sends the agreement to the root path under either verb. What makes it an edit is the body,
    // not the verb: tests also edit through POST, by number or by id. AEntity travels in the
    // "entidade" header and counts only when the body has no entCodigo. The client is local to the
    // call, so several threads can save at once.
    static TAnswer Save(const TJson& ABody, int AEntity = 1, bool APut = false) {
        auto client = Session->Client();
        const httplib::Headers headers = {{"entidade", std::to_string(AEntity)}};
        const std::string body = ABody.dump();
        return Answer(APut ? client.Put(kRoot, headers, body, "application/json")
                           : client.Post(kRoot, headers, body, "application/json"));
    }
    // Saves and gives the agreement as answered.
    static TJson Saved(const TJson& ABody, int AEntity = 1) {
        // The check below is non-fatal because a fatal one can only be used in a function
        // returning void. After a failed save the test goes on with whatever "data" holds, and the
        // printed body tells why.
        const TAnswer saved = Save(ABody, AEntity);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"];
    }
    // No entity header is sent unless the caller puts one in AHeaders, which the paging test uses
    // for its own headers.
    static TAnswer Get(const std::string& APath, const testing_support::TQueryParams& AQuery,
                       const httplib::Headers& AHeaders = {}) {
        return Answer(
            Session->Client().Get(kRoot + APath + testing_support::QueryString(AQuery), AHeaders));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kRoot + APath));
    }
    // Reads the table directly, so a test can check what was stored apart from what the API
    // answered. ACondition becomes part of the statement as written: text values need their SQL
    // quotes, as in CONV_NUMERO = '1', and a count of the whole table needs a condition such as
    // 1=1.
    static int Count(const std::string& ATable, const std::string& ACondition) {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM " + ATable + " WHERE " + ACondition)["N"]
                .AsInteger());
    }
    // An agreement written as the v2 API keeps it, with a text number; its ID.
    static int StoredByV2(const std::string& ANumber, int AYear, int AEntity) {
        // The law 77, the legal officer and the document number 500 are marker values that Valid
        // does not send, so a later v1 save that lost them would show up in the stored row.
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO CON_CONVENIO (CONV_NUMERO, CONV_ANO, ENT_CODIGO, CONV_OBJETIVO, ID_LEI,"
            " CONV_RESPONSAVEL_JURIDICO, SEQ_ARQUIVO) VALUES (?, ?, ?, 'Pela v2', 77, 'Dra. Ana', 500)",
            {ANumber, AYear, AEntity});
        // The highest ID is that of the row just inserted only while nothing else is inserting
        // agreements, so this helper must not run beside saves still in flight.
        return static_cast<int>(
            db->GetValueFromSql("SELECT MAX(ID) AS ID FROM CON_CONVENIO")["ID"].AsInteger());
    }
    // Checks a refusal by rules: status 400 and a list of path and message pairs. The lists are
    // compared as vectors, so the order and number of entries matter as much as their texts.
    static void ExpectEntries(const TAnswer& AAnswer, const TEntries& AEntries) {
        EXPECT_EQ(AAnswer.Status, 400);
        EXPECT_EQ(AAnswer.Body["status"], false);
        const TJson& data = AAnswer.Body["data"];
        // Some refusals carry a plain string in "data", which the loop below could not read as
        // entries. The fatal check leaves this helper only; the calling test continues.
        ASSERT_TRUE(data.is_array()) << AAnswer.Body.dump();
        TEntries entries;
        // The entries are copied into plain pairs so that one comparison covers them all and a
        // mismatch prints both lists.
        for (const TJson& entry : data) entries.emplace_back(entry["path"], entry["message"]);
        EXPECT_EQ(entries, AEntries) << AAnswer.Body.dump();
    }
};

TEST_F(ConConvenioTest, ListFiltersPagesAndReadsTextNumbers) {
    // Year 2031 only for this test: two v1 numbers and a v2 one that v1 reads as no number.
    const int first = Saved(Valid(2031))["id"];
    TJson granted = Valid(2031);
    granted["convTipo"] = 2;
    const int second = Saved(granted)["id"];
    // Stored after the two v1 saves so that it has the highest id and comes third when ordered by
    // id.
    const int v2 = StoredByV2("12/2026", 2031, 1);

    const TAnswer all = Get("", {{"convAno", "2031"}, {"orderBy", "id"}});
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    const TJson& rows = all.Body["data"]["conConvenios"];
    ASSERT_EQ(rows.size(), 3u) << all.Body.dump();
    EXPECT_EQ(rows[0]["convNumero"], 1);
    EXPECT_EQ(rows[0]["convTipoDesc"], "Recebido");
    EXPECT_EQ(rows[1]["convNumero"], 2);
    EXPECT_EQ(rows[1]["convTipoDesc"], "Concedido");
    EXPECT_EQ(rows[2]["id"], v2);
    // "12/2026" is not a whole number, so v1 answers null for it instead of failing or giving 12.
    EXPECT_TRUE(rows[2]["convNumero"].is_null()) << rows[2].dump();
    EXPECT_EQ(rows[0]["convDataassinatura"], "10/01/2025");

    // A filter on the number does not fail on the text number, and finds only its row.
    const TAnswer byNumber = Get("", {{"convAno", "2031"}, {"convNumero", "2"}});
    ASSERT_EQ(byNumber.Status, 200) << byNumber.Body.dump();
    ASSERT_EQ(byNumber.Body["data"]["conConvenios"].size(), 1u);
    EXPECT_EQ(byNumber.Body["data"]["conConvenios"][0]["id"], second);
    const TAnswer none = Get("", {{"convAno", "2031"}, {"convNumero", "9"}});
    EXPECT_EQ(none.Status, 200);
    // With no match, "data" is an empty object, without even an empty conConvenios list.
    EXPECT_EQ(none.Body["data"], TJson::object());

    // The "offset" header acts as the page size and "page" counts from 1: size 1 and page 2 give
    // the second of the three rows. The total still counts all the rows the filter matches, and it
    // comes as the text "3".
    const TAnswer page = Get("", {{"convAno", "2031"}, {"orderBy", "id"}},
                             {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    ASSERT_EQ(page.Body["data"]["conConvenios"].size(), 1u);
    EXPECT_EQ(page.Body["data"]["conConvenios"][0]["id"], second);
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3");
    EXPECT_NE(first, second);
}

TEST_F(ConConvenioTest, SaveNumbersWithinEntityAndReplacesParticipants) {
    TJson body = Valid(2032);
    body["participantes"] = {Participant(12, 100), Participant(13, 200)};
    const TJson saved = Saved(body);
    const int id = saved["id"];
    EXPECT_EQ(saved["convNumero"], 1);
    EXPECT_EQ(saved["entCodigo"], 1);
    ASSERT_EQ(saved["participantes"].size(), 2u);
    // The request gave only creditor, share and value; the agreement's id, number and year are
    // filled in by the save.
    for (const TJson& p : saved["participantes"]) {
        EXPECT_EQ(p["idConvenio"], id);
        EXPECT_EQ(p["convNumero"], 1);
        EXPECT_EQ(p["convAno"], 2032);
    }
    // The number is answered as an integer but kept as the text '1'. Of the fields the body left
    // out, the instalment count is stored as NULL and the federal share as 0.
    EXPECT_EQ(Count("CON_CONVENIO", "ID = " + std::to_string(id) +
                                        " AND CONV_NUMERO = '1' AND USUARIO = 1 AND"
                                        " DATAMOD = CURRENT_DATE AND CONV_NUMPARCELA IS NULL"
                                        " AND CONV_PARTC_FEDERAL = 0"),
              1);

    // An edit by number: the participants sent replace the stored ones, a kept one keeps its
    // row; a save without participants keeps them.
    const int kept = Get("participante", {{"idConvenio", std::to_string(id)}, {"creCodigo", "13"}})
                         .Body["data"]["conConvenioParticipantes"][0]["id"];
    // The body carries no id: number 1, year 2032 and entity 1 are what lead the save to the
    // existing agreement.
    TJson edit = Valid(2032);
    edit["convNumero"] = 1;
    edit["convObjetivo"] = "Reforma ampliada";
    edit["participantes"] = {Participant(13, 250)};
    const TAnswer edited = Save(edit, 1, true);
    ASSERT_EQ(edited.Status, 200) << edited.Body.dump();
    EXPECT_EQ(edited.Body["data"]["id"], id);
    EXPECT_EQ(Count("CON_CONVENIO_PARTICIPANTE", "ID_CONVENIO = " + std::to_string(id)), 1);
    EXPECT_EQ(Count("CON_CONVENIO_PARTICIPANTE",
                    "ID = " + std::to_string(kept) + " AND CONV_VALORPARTICIPACAO = 250"),
              1);
    // The key is removed, not set to an empty list, because it is its absence that means "leave
    // the participants alone". The save that follows goes by POST and is still an edit, as the
    // single agreement of 2032 shows.
    edit.erase("participantes");
    ASSERT_EQ(Save(edit).Status, 200);
    EXPECT_EQ(Count("CON_CONVENIO_PARTICIPANTE", "ID_CONVENIO = " + std::to_string(id)), 1);
    EXPECT_EQ(Count("CON_CONVENIO", "CONV_ANO = 2032"), 1);

    // New agreements saved at once each take their own next number, none overwritten.
    std::vector<std::future<TAnswer>> saves;
    // std::launch::async makes each save start on its own thread; a deferred one would run only
    // inside get(), one after another. Keeping the futures in the vector matters too, since the
    // destructor of a discarded one waits for its save to end.
    for (int i = 0; i < 6; ++i)
        saves.push_back(std::async(std::launch::async, [] { return Save(Valid(2032)); }));
    // Both sets start with the values of the first agreement, so the six new saves must bring them
    // to seven. A repeated value would leave a set smaller. The numbers must be exactly 1 to 7,
    // while the document sequences only have to differ, as their starting value is not assumed.
    std::set<int> numbers{1};
    std::set<int> sequences{saved["seqArquivo"].get<int>()};
    for (auto& save : saves) {
        const TAnswer answer = save.get();
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        numbers.insert(answer.Body["data"]["convNumero"].get<int>());
        sequences.insert(answer.Body["data"]["seqArquivo"].get<int>());
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(sequences.size(), 7u);
    EXPECT_EQ(Count("CON_CONVENIO", "CONV_ANO = 2032"), 7);
}

TEST_F(ConConvenioTest, SameNumberInTwoEntitiesStaysTwoAgreements) {
    TJson body = Valid(2033);
    body["convNumero"] = 5;
    body["participantes"] = {Participant(12, 10)};
    const int ofEntity1 = Saved(body)["id"];
    // Saved still sends entity 1 in the header here.
    body["entCodigo"] = 2;  // the body's entity wins over the request's
    body["convObjetivo"] = "Da entidade 2";
    body["participantes"] = {Participant(13, 20)};
    const TJson ofEntity2 = Saved(body);
    EXPECT_NE(ofEntity2["id"], ofEntity1);
    EXPECT_EQ(ofEntity2["entCodigo"], 2);

    // Entity 1's row must keep its old objective and its creditor 12, which an edit matched by
    // number and year alone would have overwritten.
    EXPECT_EQ(Count("CON_CONVENIO", "ID = " + std::to_string(ofEntity1) +
                                        " AND ENT_CODIGO = 1 AND CONV_OBJETIVO = 'Reforma da escola'"),
              1);
    EXPECT_EQ(Count("CON_CONVENIO_PARTICIPANTE",
                    "ID_CONVENIO = " + std::to_string(ofEntity1) + " AND CRE_CODIGO = 12"),
              1);
    EXPECT_EQ(Count("CON_CONVENIO_PARTICIPANTE",
                    "ID_CONVENIO = " + ofEntity2["id"].dump() + " AND CRE_CODIGO = 13"),
              1);
    // The request's entity when the body names none.
    body.erase("entCodigo");
    // The header gives entity 2 and the body still has number 5 of 2033, so this is an edit of
    // entity 2's agreement: getting the same id back shows that no third one was made.
    EXPECT_EQ(Save(body, 2).Body["data"]["id"], ofEntity2["id"]);
}

TEST_F(ConConvenioTest, V1SaveKeepsWhatOnlyV2Writes) {
    auto db = Session->Database();
    const int id = StoredByV2("8", 2034, 1);
    // This participant has a managing unit, a participation type and a name that Participant does
    // not send, so they survive only if the v1 save updates this row in place.
    db->ExecuteSql(
        "INSERT INTO CON_CONVENIO_PARTICIPANTE (ID_CONVENIO, CONV_NUMERO, CONV_ANO, CRE_CODIGO,"
        " COD_UG, TIPO_PARTICIPACAO, NOME_PARTICIPANTE) VALUES (?, '8', 2034, 12, 501, 1, 'Própria')",
        {id});
    db->ExecuteSql(
        "INSERT INTO CON_CONVENIO_UNIDADE_GESTORA (ID_CONVENIO, COD_UG) VALUES (?, 501)", {id});

    TJson body = Valid(2034);
    // The integer 8 has to find the row whose number is stored as the text '8'.
    body["convNumero"] = 8;
    body["participantes"] = {Participant(12, 300)};
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["id"], id);
    // The objective shows that the v1 save did write to the row, replacing 'Pela v2', while the
    // law and the legal officer stay as they were.
    EXPECT_EQ(Count("CON_CONVENIO", "ID = " + std::to_string(id) +
                                        " AND ID_LEI = 77 AND CONV_RESPONSAVEL_JURIDICO = 'Dra. Ana'"
                                        " AND CONV_OBJETIVO = 'Reforma da escola'"),
              1);
    // The row is matched by creditor 12: it takes the new value 300 and keeps its other columns.
    EXPECT_EQ(Count("CON_CONVENIO_PARTICIPANTE",
                    "ID_CONVENIO = " + std::to_string(id) +
                        " AND COD_UG = 501 AND TIPO_PARTICIPACAO = 1 AND NOME_PARTICIPANTE = 'Própria'"
                        " AND CONV_VALORPARTICIPACAO = 300"),
              1);
    EXPECT_EQ(Count("CON_CONVENIO_UNIDADE_GESTORA", "ID_CONVENIO = " + std::to_string(id)), 1);

    // A v2 number that v1 lists as none: the edit by id keeps the row, its number and its
    // document number.
    const int textual = StoredByV2("12/2026", 2034, 1);
    TJson edit = Valid(2034);
    // Without a number in the body a save would otherwise take the next one, as in the numbering
    // test; the id is what makes this an edit.
    edit["id"] = textual;
    edit["convObjetivo"] = "Editado pela v1";
    const TAnswer edited = Save(edit);
    ASSERT_EQ(edited.Status, 200) << edited.Body.dump();
    EXPECT_EQ(edited.Body["data"]["id"], textual);
    EXPECT_TRUE(edited.Body["data"]["convNumero"].is_null());
    EXPECT_EQ(Count("CON_CONVENIO", "ID = " + std::to_string(textual) +
                                        " AND CONV_NUMERO = '12/2026' AND SEQ_ARQUIVO = 500"
                                        " AND CONV_OBJETIVO = 'Editado pela v1' AND ID_LEI = 77"),
              1);
    // The rows are still just '8' and '12/2026', so neither edit added an agreement.
    EXPECT_EQ(Count("CON_CONVENIO", "CONV_ANO = 2034"), 2);
}

TEST_F(ConConvenioTest, DeleteRefusedByReferencesThenTakesParticipants) {
    auto db = Session->Database();
    TJson body = Valid(2035);
    body["convNumero"] = 3;
    body["participantes"] = {Participant(12, 1), Participant(13, 2)};
    const int id = Saved(body)["id"];
    // None of these references holds the agreement's ID: they point to it by number and year, 3
    // and 2035, as a number in some tables and as the text '3' in the commitment.
    db->ExecuteSql("INSERT INTO CON_CONVENIO_ADITIVO (ID, CONV_NUMERO, EXE_CONVENIO) VALUES (1, 3, 2035)");
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_PROC_NUM,"
                   " EMP_PROC_ANO) VALUES (1, 1, 2035, '3', 2035)");
    db->ExecuteSql("INSERT INTO CON_CONTRATO (ID, CONV_NUMERO, CONV_ANO) VALUES (9001, 3, 2035)");
    // A v2 agreement with a text number is probed too, on the text column only.
    const int textual = StoredByV2("4/2035", 2035, 1);
    db->ExecuteSql("INSERT INTO CON_LANC_RECEITA (ID, PROC_NUM, PROC_ANO) VALUES (1, '4/2035', 2035)");

    const std::string refused = "O sistema não pode permitir a exclusão do registro porque está associado a ";
    // The refusal names every kind of reference found, in this fixed order, instead of stopping at
    // the first.
    ExpectEntries(Delete(std::to_string(id)), {{"undefined", refused + "um Aditivo de Convênio."},
                                               {"undefined", refused + "um Empenho."},
                                               {"undefined", refused + "um Contrato."}});
    ExpectEntries(Delete(std::to_string(textual)), {{"undefined", refused + "uma Receita."}});
    // A refused deletion must leave the participants in place too.
    EXPECT_EQ(Count("CON_CONVENIO_PARTICIPANTE", "ID_CONVENIO = " + std::to_string(id)), 2);

    // All three references have to go before the deletion can succeed, since any one left would
    // refuse it again.
    db->ExecuteSql("DELETE FROM CON_CONVENIO_ADITIVO WHERE ID = 1");
    db->ExecuteSql("DELETE FROM CON_EMPENHO WHERE EMP_N_EMPENHO = 1 AND EXE_ANO = 2035");
    db->ExecuteSql("DELETE FROM CON_CONTRATO WHERE ID = 9001");
    const TAnswer deleted = Delete(std::to_string(id));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Convênio excluído.");
    EXPECT_EQ(Count("CON_CONVENIO_PARTICIPANTE", "ID_CONVENIO = " + std::to_string(id)), 0);

    // An agreement that does not exist is answered with status 200, "status" false and the reason
    // in "error". An id that is not a number gets a 400 with its text in "data".
    const TAnswer missing = Delete(std::to_string(id));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Convênio não encontrado.");
    const TAnswer malformed = Delete("abc");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir o convênio.");

    // One participant on its own route.
    body["convNumero"] = 6;
    const int other = Saved(body)["id"];
    // Ordering by creditor puts creditor 12, Maria Pessoa, first; the checks and the deletion
    // below rely on that.
    const TAnswer listed = Get("participante", {{"idConvenio", std::to_string(other)}, {"orderBy", "creCodigo"}});
    ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
    const TJson& participants = listed.Body["data"]["conConvenioParticipantes"];
    ASSERT_EQ(participants.size(), 2u);
    EXPECT_EQ(participants[0]["creNome"], "Maria Pessoa");
    const std::string participant = participants[0]["id"].dump();
    EXPECT_EQ(Delete("participante/" + participant).Body["data"], "Participante do Convênio excluído.");
    const TAnswer gone = Delete("participante/" + participant);
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["error"], "Participante do Convênio não encontrado.");
    // A participant whose creditor is gone is still listed.
    db->ExecuteSql("DELETE FROM CON_CREDOR WHERE CRE_CODIGO = 13");
    // Creditor 12's participant was deleted above, so the one row left is that of creditor 13. It
    // must come with an empty name and not drop out of the list.
    const TAnswer orphan = Get("participante", {{"idConvenio", std::to_string(other)}});
    ASSERT_EQ(orphan.Body["data"]["conConvenioParticipantes"].size(), 1u) << orphan.Body.dump();
    EXPECT_EQ(orphan.Body["data"]["conConvenioParticipantes"][0]["creNome"], "");
    // The creditors are inserted once for the whole suite, so the one removed here is put back for
    // the other tests.
    db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (13, 'Obras Ltda')");
}

TEST_F(ConConvenioTest, RulesAnswerEveryFailureAtOnce) {
    // What an empty body answers, in the order the rules report it. The due date, the number and
    // the participants are not in the list, so they may be left out.
    const TEntries everything = {
        {"convAno", "O Campo Ano de início da obra deve possuir 4 dígitos."},
        {"convDataassinatura", "O campo Data Assinatura está em branco. Favor preenchê-lo."},
        {"convDatapublicacao", "O campo Data da Publicação está em branco. Favor preenchê-lo."},
        {"convObjetivo", "O campo Objetivo está em branco. Favor preenchê-lo."},
        {"convTipo", "O campo Tipo está em branco. Favor preenchê-lo."},
        {"convObra", "O campo \"Convênio Referente a Obra\" está em branco. Favor preenchê-lo."},
        {"convModalidade", "O campo Modalidade está em branco. Favor preenchê-lo."},
        {"convEsferagoverno", "O campo Esfera está em branco. Favor preenchê-lo."},
        {"convValor", "O campo Valor está em branco. Favor preenchê-lo."},
        {"convTipoprestacaocontas", "O campo Tipo da Prestação está em branco. Favor preenchê-lo."}};
    // Changes are laid over a valid agreement, so each case fails only for what it names. An empty
    // Changes is special: it sends an empty body, not an unchanged valid one.
    struct TCase {
        const char* What;
        TJson Changes;
        TEntries Entries;
    };
    // The due date must be strictly later than the signature date, as the same day is refused.
    // With the signature date blank, its own entry comes first, then comparing it with the due
    // date fails on '' and ends the checks, so the changed objective gets no entry. A code sent as
    // null or as 0 counts as blank.
    const TCase cases[] = {
        {"empty body", TJson::object(), everything},
        {"year of three digits", {{"convAno", 999}},
         {{"convAno", "O Campo Ano de início da obra deve possuir 4 dígitos."}}},
        {"due date on the signature day", {{"convDatavencimento", "10/01/2025"}},
         {{"convDatavencimento", "A data de vencimento deve ser superior a data de assinatura."}}},
        {"due date without signature date stops the rules",
         {{"convDataassinatura", ""}, {"convObjetivo", " "}},
         {{"convDataassinatura", "O campo Data Assinatura está em branco. Favor preenchê-lo."},
          {"undefined", "Data inválida ''"}}},
        {"codes sent as null", {{"convTipo", nullptr}, {"convModalidade", 0}},
         {{"convTipo", "O campo Tipo está em branco. Favor preenchê-lo."},
          {"convModalidade", "O campo Modalidade está em branco. Favor preenchê-lo."}}},
    };
    // Taken over the whole table, so that a row stored by any refused save is noticed whatever its
    // year.
    const int before = Count("CON_CONVENIO", "1=1");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TJson body = c.Changes.empty() ? TJson::object() : Valid();
        // Assigning by key replaces the valid value, and a null stays in the body as a null
        // instead of removing the field.
        for (auto it = c.Changes.begin(); it != c.Changes.end(); ++it) body[it.key()] = it.value();
        ExpectEntries(Save(body), c.Entries);
    }
    EXPECT_EQ(Count("CON_CONVENIO", "1=1"), before);

    // A body that is not an object does not reach the field rules: "data" is one general message,
    // not a list of entries.
    const TAnswer notObject = Save(TJson::array());
    EXPECT_EQ(notObject.Status, 400);
    EXPECT_EQ(notObject.Body["data"], "Não foi possível salvar o Convênio");
    TJson wrongDate = Valid();
    // 31 February has the right format but is no real date. Since this field is in none of the
    // rule entries, the failure comes back as the general message, with the cause in "error", and
    // nothing is stored.
    wrongDate["convDataofiencamin"] = "31/02/2025";
    const TAnswer failed = Save(wrongDate);
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar o Convênio");
    EXPECT_EQ(failed.Body["error"], "Data inválida '31/02/2025'") << failed.Body.dump();
    EXPECT_EQ(Count("CON_CONVENIO", "1=1"), before);
}

}  // namespace con_convenio_tests
