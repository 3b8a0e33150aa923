// The records of an agreement over HTTP: its amendments ("convenio/aditivo"), publications
// ("convenio/publicacao"), accountability instalments ("convenio/prestcontas") and rescissions
// ("convenio/rescisao"), on a real database. The request context is January 2024 of entity 1.
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "../support/QueryText.hpp"

namespace convenio_satellites_tests {

using TJson = nlohmann::ordered_json;
using TEntries = std::vector<std::pair<std::string, std::string>>;

// Ends in a slash, and the agreement's own route is this root itself. The helpers append a
// resource name or an id directly, so paths passed to Get must not begin with a slash.
const std::string kRoot = "/api/v1/torvane/contabil/convenio/";

// Static helpers over the suite's Session, plus builders of request bodies. Each test takes
// agreement numbers that no other test here uses (900, 901 and 902, 903, and so on), so a count by
// CONV_NUMERO sees only that test's rows. A new test needs numbers of its own, or the counts of
// another may change.
class ConvenioSatellitesTest : public testing_support::TSessionSuite {
protected:
    // A PUT goes to the same path as a POST: the row to update is named by "id" in the body, not
    // in the URL. The concurrency test calls this from several threads, so it keeps its client and
    // texts in locals.
    static TAnswer Save(const std::string& AResource, const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        const std::string path = kRoot + AResource + "/";
        return Answer(APut ? client.Put(path, body, "application/json")
                           : client.Post(path, body, "application/json"));
    }
    // Saves and gives the record as answered.
    static TJson Saved(const std::string& AResource, const TJson& ABody, bool APut = false) {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that gives one. After a failure the caller still goes on with
        // whatever "data" holds.
        const TAnswer saved = Save(AResource, ABody, APut);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"];
    }
    // AQuery may be empty, as for the next-number route, which takes its argument in the path.
    static TAnswer Get(const std::string& APath, const testing_support::TQueryParams& AQuery) {
        return Answer(Session->Client().Get(kRoot + APath + testing_support::QueryString(AQuery)));
    }
    // Here the id is part of the path, with no slash after it, unlike the paths that Save builds.
    static TAnswer Delete(const std::string& AResource, int AId) {
        return Answer(Session->Client().Delete(kRoot + AResource + "/" + std::to_string(AId)));
    }
    // Reads the table directly, so a test can check what was stored apart from what the route
    // answered. ACondition goes into the statement as written: a text value in it brings its own
    // quotes, as in RES_MOTIVO = 'Acordo'.
    static int Count(const std::string& ATable, const std::string& ACondition) {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM " + ATable + " WHERE " + ACondition)["N"]
                .AsInteger());
    }
    // Rule refusals answer "data" as a list of path and message; other failures put a plain text
    // there, which gives an empty list here, so the comparison fails with the body printed. A
    // vector of pairs keeps order and repeats, which matter: one amendment case expects
    // "dataAditivo" three times.
    static TEntries EntriesOf(const TAnswer& AAnswer) {
        TEntries entries;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                entries.emplace_back(entry["path"], entry["message"]);
        return entries;
    }
    // The whole list is compared, in order, so an extra message, a missing one or a swapped pair
    // fails the test.
    static void ExpectEntries(const TAnswer& AAnswer, const TEntries& AEntries) {
        EXPECT_EQ(AAnswer.Status, 400) << AAnswer.Body.dump();
        EXPECT_EQ(AAnswer.Body["status"], false);
        EXPECT_EQ(EntriesOf(AAnswer), AEntries) << AAnswer.Body.dump();
    }

    // An agreement ANumber/AYear of the request's entity, saved through its route; its row's ID.
    static int Agreement(int ANumber, int AYear = 2024) {
        // The number and year are the parts that vary; the satellites refer to the agreement by
        // these two, so a test that needs two agreements changes one or the other.
        const TJson agreement = {{"convNumero", ANumber},
                                 {"convAno", AYear},
                                 {"convDataassinatura", "10/01/2024"},
                                 {"convDatapublicacao", "11/01/2024"},
                                 {"convDatavencimento", "31/12/2024"},
                                 {"convObjetivo", "Reforma"},
                                 {"convTipo", 1},
                                 {"convObra", "N"},
                                 {"convModalidade", 1},
                                 {"convEsferagoverno", 2},
                                 {"convValor", 1000},
                                 {"convTipoprestacaocontas", 1}};
        const TAnswer saved =
            Answer(Session->Client().Post(kRoot, agreement.dump(), "application/json"));
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        // An answered record without an id gives 0. Several tests drop the result, since they need
        // just the agreement to exist and name it by number and year.
        return saved.Body["data"].value("id", 0);
    }

    // ABody comes by value, so the caller's record is untouched. Keys in AChange replace or add,
    // and a null is kept as a null value, not taken as removal of the key; the cases about null
    // fields rely on that.
    static TJson With(TJson ABody, const TJson& AChange) {
        ABody.update(AChange);
        return ABody;
    }

    // Records every rule accepts, of agreement ANumber/AYear (row AAgreement).
    static TJson Aditivo(int ANumber, int AAditivo, int AYear = 2024, int AAgreement = 0) {
        // AYear is the year of the amendment's number (exeAditivo); the agreement's year stays
        // 2024. The date lies in January 2024 because the route refuses other months and years.
        // The nature "X+" goes with both a value and a due date, and the spaces around "Termo" are
        // there for the check that the text comes back trimmed.
        return {{"convNumero", ANumber},     {"exeConvenio", 2024}, {"idConvenio", AAgreement},
                {"numAditivo", AAditivo},    {"exeAditivo", AYear}, {"dataAditivo", "10/01/2024"},
                {"dataVencimento", "05/03/2024"}, {"valor", 150.25}, {"natureza", "X+"},
                {"textoTermo", " Termo "}};
    }
    static TJson Publicacao(int ANumber, int AYear = 2024) {
        // No idConvenioPublicacao is sent: the server gives the number, and the tests read it from
        // the answer. Likewise idConvenio 0 leaves the agreement to be named by number and year.
        return {{"convNumero", ANumber}, {"convAno", AYear}, {"idConvenio", 0},
                {"pconvData", "12/01/2024"}, {"pconvTipo", 1},
                {"pconvVeiccomunicacao", "Diário Oficial"}};
    }
    static TJson PrestContas(int ANumber, int AYear = 2024) {
        // Neither the instalment number nor an amendment is sent. The first is given by the
        // server; the second is stored as 0, which the instalment test checks.
        return {{"convNumero", ANumber},      {"convAno", AYear},      {"data", "15/01/2024"},
                {"origemRecurso", 1},         {"numProtocolo", 10},    {"anoProtocolo", 2024},
                {"valor", 300},               {"aprovacaoPrestacaoContas", "S"}};
    }
    static TJson Rescisao(int ANumber, int AYear = 2024) {
        // resCodigo is left out on purpose: an insert gets the next code, and an update without it
        // keeps the one the row has.
        return {{"convNumero", ANumber}, {"convAno", AYear}, {"resData", "20/01/2024"},
                {"resDataPublicacao", "21/01/2024"}, {"resMotivo", "Inexecução"}};
    }
};

// ---- amendments ----

TEST_F(ConvenioSatellitesTest, AditivoValidationTable) {
    // Split around the month's name, because a missing date gives the same sentence with nothing
    // in the gap, while 10/02/2024 puts "Fevereiro" there.
    const std::string month = "Você está tentando lançar um Aditivo com a data no mês de ";
    const std::string monthEnd =
        ". Não é permitido o lançamento de um Aditivo fora do mês selecionado no momento";
    const std::string year =
        "Você está tentando lançar um Aditivo com a data fora do exercício selecionado. Não é "
        "permitido o lançamento de um Aditivo fora do exercício selecionado no momento";
    const std::string value = "Para a natureza selecionada, o valor não pode ser zero.";
    const std::string due = "Para a natureza selecionada, a data do vencimento deve ser preenchida.";
    // Change is laid over a body the rules accept, so the entries expected come from that change
    // alone.
    struct TCase {
        const char* Name;
        TJson Change;
        TEntries Entries;
    };
    // The rules differ by nature: "OC" asks for a value and a due date, "P+" for the due date but
    // not the value, and "V+" passes without a due date. A due date of 09/01/2024 is one day
    // before the amendment's 10/01/2024 and is refused. January 2023 breaks the year rule and not
    // the month rule, as its month is that of the context. A date that does not exist comes under
    // the path "undefined".
    const std::vector<TCase> cases = {
        {"no year of the agreement", {{"exeConvenio", nullptr}},
         {{"exeConvenio", "O Campo Ano de início da obra deve possuir 4 dígitos."}}},
        {"three digits", {{"exeConvenio", 202}},
         {{"exeConvenio", "O Campo Ano de início da obra deve possuir 4 dígitos."}}},
        {"no nature", {{"natureza", " "}},
         {{"natureza", "O campo Natureza do Convênio está em branco. Favor preenchê-lo."}}},
        {"other clauses need value and due date",
         {{"natureza", "OC"}, {"valor", 0}, {"dataVencimento", ""}},
         {{"valor", value}, {"dataVencimento", due}}},
        {"term without due date", {{"natureza", "P+"}, {"valor", 0}, {"dataVencimento", ""}},
         {{"dataVencimento", due}}},
        {"due date a day early", {{"dataVencimento", "09/01/2024"}},
         {{"dataVencimento",
           "A Data de Vencimento deve ser superior a data dos Convênio/Aditivos anteriores"}}},
        {"no amendment date", {{"dataAditivo", ""}, {"dataVencimento", ""}, {"natureza", "V+"}},
         {{"dataAditivo", "O campo  data do aditivo deve ser preenchida."},
          {"exeAditivo", "A Data de Vencimento deve estar a partir do exercício do N.º do Aditivo."},
          {"dataAditivo", month + monthEnd},
          {"dataAditivo", year}}},
        {"another month", {{"dataAditivo", "10/02/2024"}},
         {{"dataAditivo", month + "Fevereiro" + monthEnd}}},
        {"another year", {{"dataAditivo", "10/01/2023"}, {"exeAditivo", 2023}},
         {{"dataAditivo", year}}},
        {"no date", {{"dataAditivo", "31/02/2024"}}, {{"undefined", "Data inválida '31/02/2024'"}}},
    };
    // Saved once for the whole table. The cases can share amendment number 1 because a refused
    // save must store nothing, which the count after the loop confirms.
    Agreement(900);
    for (const TCase& c : cases) {
        // The assertions sit in ExpectEntries and so report the same place for each case; the
        // trace adds the case's name to a failure.
        SCOPED_TRACE(c.Name);
        TJson body = Aditivo(900, 1);
        body.update(c.Change);
        ExpectEntries(Save("aditivo", body), c.Entries);
    }
    EXPECT_EQ(Count("CON_CONVENIO_ADITIVO", "CONV_NUMERO = 900"), 0);

    // What the rules accept: a term amendment of value 0, a due date on the amendment's date,
    // a nature outside the table.
    TJson term = Aditivo(900, 1);
    // The boundary of the date rule: due on 10/01/2024, the amendment's own date, is accepted,
    // where one day earlier was refused in the table.
    term.update({{"natureza", "P+"}, {"valor", 0}, {"dataVencimento", "10/01/2024"}});
    EXPECT_EQ(Saved("aditivo", term)["natureza"], "P+");
    TJson other = Aditivo(900, 2);
    // "ZZ" is tied to neither the value rule nor the due date rule, so 0 and an empty date pass
    // together.
    other.update({{"natureza", "ZZ"}, {"valor", 0}, {"dataVencimento", ""}});
    Saved("aditivo", other);
    // Ordered by number so that rows[0] is the term amendment (1) and rows[1] the one of nature
    // "ZZ" (2).
    const TAnswer list = Get("aditivo/", {{"convNumero", "900"}, {"orderBy", "numAditivo"}});
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    // A reference into list.Body, so list must outlive it. The size is asserted before the rows
    // are indexed, since reading past the end of a const JSON array is undefined.
    const TJson& rows = list.Body["data"]["conConvenioAditivos"];
    ASSERT_EQ(rows.size(), 2u) << list.Body.dump();
    EXPECT_EQ(rows[0]["nomenatureza"], "Por Prazo (Acréscimo)");
    EXPECT_EQ(rows[0]["dataVencimento"], "10/01/2024");
    // Sent as " Termo ": the outer spaces are gone in the stored text.
    EXPECT_EQ(rows[0]["textoTermo"], "Termo");
    EXPECT_EQ(rows[1]["nomenatureza"], "") << rows[1].dump();  // no name: an empty text
    // The empty due date is stored as NULL, not as some default date.
    EXPECT_EQ(Count("CON_CONVENIO_ADITIVO", "CONV_NUMERO = 900 AND NUM_ADITIVO = 2"
                                            " AND DATA_VENCIMENTO IS NULL"),
              1);
}

TEST_F(ConvenioSatellitesTest, AditivoInForceAndNextNumber) {
    // The routes for the next number and for the amendment in force take the agreement's row ID,
    // not its number and year.
    const int agreement = Agreement(901);
    const std::string row = std::to_string(agreement);
    const TAnswer none = Get("aditivo/numeroAditivo/" + row, {});
    ASSERT_EQ(none.Status, 200) << none.Body.dump();
    EXPECT_EQ(none.Body["data"]["numAditivo"], 1);
    // With no amendment, "data" is an empty object, without the list key that the answer has when
    // there is one.
    EXPECT_EQ(Get("aditivo/vigente/", {{"idConvenio", row}}).Body["data"], TJson::object());

    // These pass the row ID, as the queries below search by it. The second has the higher number
    // but the earlier year, and agreement 902 gets number 9 to show that it stays out of both
    // results.
    Saved("aditivo", Aditivo(901, 1, 2024, agreement));
    Saved("aditivo", Aditivo(901, 3, 2023, agreement));
    Saved("aditivo", Aditivo(902, 9, 2024, Agreement(902)));

    // Numbers are not restarted by year; another agreement's do not count.
    EXPECT_EQ(Get("aditivo/numeroAditivo/" + row, {}).Body["data"]["numAditivo"], 4);
    // One row comes back, 1/2024, although 3/2023 has the higher number and was saved later.
    const TAnswer inForce = Get("aditivo/vigente/", {{"idConvenio", row}, {"orderBy", "id"}});
    ASSERT_EQ(inForce.Status, 200) << inForce.Body.dump();
    const TJson& rows = inForce.Body["data"]["conConvenioAditivos"];
    ASSERT_EQ(rows.size(), 1u) << inForce.Body.dump();
    EXPECT_EQ(rows[0]["numAditivo"], 1);
    EXPECT_EQ(rows[0]["exeAditivo"], 2024);
    EXPECT_EQ(rows[0]["nomenatureza"], "Por Valor e Prazo (Acréscimo)");

    // An id that is no number is refused with 400, not read as an agreement without amendments,
    // which would answer 1.
    EXPECT_EQ(Get("aditivo/numeroAditivo/abc", {}).Status, 400);
}

TEST_F(ConvenioSatellitesTest, AditivoKeysUpdateByIdAndRefuseTakenNumbers) {
    const std::string taken = "Já existe um aditivo com este número para o convênio.";
    Agreement(903);
    // Both ids are kept because the key itself changes below; the ID is what tells whether a row
    // was rewritten or replaced.
    const int first = Saved("aditivo", Aditivo(903, 1))["id"];
    const int second = Saved("aditivo", Aditivo(903, 2))["id"];

    // An insert of a number the agreement holds does not overwrite that amendment.
    TJson again = Aditivo(903, 1);
    // A value other than the builder's 150.25, so that an overwrite would show in the count that
    // follows.
    again["valor"] = 999;
    ExpectEntries(Save("aditivo", again), {{"numAditivo", taken}});
    EXPECT_EQ(Count("CON_CONVENIO_ADITIVO", "ID = " + std::to_string(first) + " AND VALOR = 150.25"),
              1);

    // An update that changes the number rewrites its own row, no other comes.
    TJson moved = Aditivo(903, 5);
    // From here the first row holds number 5 and the second still holds 2, which sets up the clash
    // below.
    moved["id"] = first;
    EXPECT_EQ(Saved("aditivo", moved, true)["id"], first);
    EXPECT_EQ(Count("CON_CONVENIO_ADITIVO", "CONV_NUMERO = 903"), 2);
    EXPECT_EQ(Count("CON_CONVENIO_ADITIVO", "ID = " + std::to_string(first) + " AND NUM_ADITIVO = 5"),
              1);

    // An update to the key of another row, or of an id no row has, is refused.
    TJson clash = Aditivo(903, 5);
    clash["id"] = second;
    ExpectEntries(Save("aditivo", clash, true), {{"numAditivo", taken}});
    TJson missing = Aditivo(903, 8);
    // An id far above those the test creates. This refusal is not a list of entries: "data" is a
    // general text and the reason is in "error", so ExpectEntries does not fit. The last count
    // shows that the update did not turn into an insert.
    missing["id"] = 987000;
    const TAnswer unknown = Save("aditivo", missing, true);
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_EQ(unknown.Body["data"], "Não foi possível salvar o Aditivo do Convênio");
    EXPECT_EQ(unknown.Body["error"], "Aditivo do convênio não encontrado.");
    EXPECT_EQ(Count("CON_CONVENIO_ADITIVO", "CONV_NUMERO = 903"), 2);
}

TEST_F(ConvenioSatellitesTest, AditivoDeleteRefusals) {
    auto db = Session->Database();
    Agreement(904);
    // One amendment for each outcome: number 1 is used by a commitment, 2 is named by other
    // records of the agreement, 3 can be deleted, 4 is dated in another month and 5 is used by a
    // carried-over commitment.
    const int used = Saved("aditivo", Aditivo(904, 1))["id"];
    const int named = Saved("aditivo", Aditivo(904, 2))["id"];
    const int free = Saved("aditivo", Aditivo(904, 3))["id"];
    // Written straight to the table. The link to the amendment is by values: process number '904',
    // a text, and year 2024 for the agreement, then 1 and 2024 for the amendment.
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_PROC_NUM,"
                   " EMP_PROC_ANO, COD_CONV_ADITIVO, ANO_CONV_ADITIVO)"
                   " VALUES (77, 1, 2024, '904', 2024, 1, 2024)");
    // The refusal ends with the entity's name, so the expected text takes it from the database.
    const std::string entity =
        db->GetValueFromSql("SELECT ENT_NOME FROM CON_ENTIDADE WHERE ENT_CODIGO = 1")["ENT_NOME"]
            .AsString();
    // A commitment whose process number is no number is no use of any amendment.
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_PROC_NUM,"
                   " EMP_PROC_ANO, COD_CONV_ADITIVO, ANO_CONV_ADITIVO)"
                   " VALUES (78, 1, 2024, '4/2024', 2024, 3, 2024)");
    // An instalment and a publication both name amendment 2, so its deletion must report two
    // reasons, not stop at the first.
    TJson instalment = PrestContas(904);
    instalment.update({{"convAditivo", 2}, {"convAnoAditivo", 2024}});
    Saved("prestcontas", instalment);
    TJson publication = Publicacao(904);
    publication.update({{"convNaditivo", 2}, {"convAaditivo", 2024}});
    Saved("publicacao", publication);
    const int restos = Saved("aditivo", Aditivo(904, 5))["id"];
    // EXE_ANO is 2024 but the commitment's own year, EMP_ANO, is 2023; the message must say
    // 12/2023.
    db->ExecuteSql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                   " EMP_PROC_NUM, EMP_PROC_ANO, COD_CONV_ADITIVO, ANO_CONV_ADITIVO)"
                   " VALUES (9041, 2024, 1, 12, 2023, '904', 2024, 5, 2024)");
    const int other = Saved("aditivo", Aditivo(904, 4))["id"];
    // The save route refuses a date outside January 2024, so the amendment is saved with a valid
    // date and moved to March by SQL.
    db->ExecuteSql("UPDATE CON_CONVENIO_ADITIVO SET DATA_ADITIVO = '2024-03-10' WHERE ID = ?",
                   {other});

    // The listing shows the same use text that the delete refusal carries, with its leading space,
    // which there separates it from the sentence before.
    const TAnswer list = Get("aditivo/", {{"id", std::to_string(used)}});
    EXPECT_EQ(list.Body["data"]["conConvenioAditivos"][0]["convenioUtilizado"],
              " Empenho n.º 77/2024 - Entidade 1 - " + entity)
        << list.Body.dump();

    const std::string refused =
        "O sistema não pode permitir a exclusão do registro porque está associado a ";
    ExpectEntries(Delete("aditivo", used),
                  {{"undefined", "Atenção! Este aditivo já foi utilizado e não pode ser escluído."
                                 " Empenho n.º 77/2024 - Entidade 1 - " + entity}});
    ExpectEntries(Delete("aditivo", restos),
                  {{"undefined", "Atenção! Este aditivo já foi utilizado e não pode ser escluído."
                                 " Empenho de Resto n.º 12/2023 - Entidade 1 - " + entity}});
    // The instalment's reason comes before the publication's, and the order is part of the check.
    ExpectEntries(Delete("aditivo", named), {{"undefined", refused + "uma Prestação de Contas."},
                                             {"undefined", refused + "uma Publicação de Convênios."}});
    ExpectEntries(Delete("aditivo", other),
                  {{"undefined", "Atenção! Você está tentando excluir um Aditivo com a data no mês "
                                 "de Março Não é permitido excluir o lançamento de uma Aditivo fora "
                                 "do mês selecionado no momento."}});
    // Amendments 1 to 5 are all still there: no refused delete removed its row.
    EXPECT_EQ(Count("CON_CONVENIO_ADITIVO", "CONV_NUMERO = 904"), 5);

    // Commitment 78 names amendment 3 but has '4/2024' as its process number, so it must neither
    // block this delete nor make it fail.
    const TAnswer deleted = Delete("aditivo", free);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Aditivo do convênio excluído.");
    // A delete of a missing row answers HTTP 200 with "status" false, so the status code alone
    // does not tell whether something was deleted.
    const TAnswer gone = Delete("aditivo", free);
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["status"], false);
    EXPECT_EQ(gone.Body["error"], "Aditivo do convênio não encontrado.");
    // These rows were inserted by hand into tables that do not belong to the agreement, so the
    // test takes them out itself.
    db->ExecuteSql("DELETE FROM CON_EMPENHO WHERE EMP_N_EMPENHO IN (77, 78) AND EXE_ANO = 2024");
    db->ExecuteSql("DELETE FROM CON_EMPENHO_RESTOS WHERE ID = 9041");
}

// ---- publications, instalments, rescissions: the same frame, a table each ----

TEST_F(ConvenioSatellitesTest, PublicacaoNumbersValidatesAndUpdatesById) {
    // Here empty Entries do not mean that the save is accepted: they mark a refusal that answers a
    // plain text instead of a list.
    struct TCase {
        const char* Name;
        TJson Change;
        TEntries Entries;
    };
    const std::vector<TCase> cases = {
        {"nothing", {{"pconvData", ""}, {"pconvTipo", 0}, {"pconvVeiccomunicacao", " "}},
         {{"pconvData", "O campo data da Publicação do Convênio é obrigatório."},
          {"pconvTipo", "O campo Tipo da Publicação é obrigatório."},
          {"pconvVeiccomunicacao", "O campo Veículo de Comunicação é obrigatório."}}},
        {"null kind", {{"pconvTipo", nullptr}},
         {{"pconvTipo", "O campo Tipo da Publicação é obrigatório."}}},
        {"no date", {{"pconvData", "32/01/2024"}}, {}},
    };
    // Two agreements with the same number and different years, to show that numbering and clashes
    // go by both.
    const int agreement = Agreement(910);
    const int agreement2023 = Agreement(910, 2023);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = Publicacao(910);
        body.update(c.Change);
        const TAnswer answer = Save("publicacao", body);
        // A date such as 32/01/2024 ends in the general text in "data", so status and text are
        // checked instead of entries.
        if (c.Entries.empty()) {
            EXPECT_EQ(answer.Status, 400);
            EXPECT_EQ(answer.Body["data"], "Não foi possível salvar a Publicação do Convênio");
        } else {
            ExpectEntries(answer, c.Entries);
        }
    }
    EXPECT_EQ(Count("CON_CONVENIO_PUBLICACAO", "CONV_NUMERO = 910"), 0);

    // The agreement's row is sent as null here and as 0 by the builder in the saves below; neither
    // may stop the save.
    const TJson first = Saved("publicacao", With(Publicacao(910), {{"idConvenio", nullptr}}));
    TJson rescission = Publicacao(910);
    rescission["pconvTipo"] = 3;
    const TJson second = Saved("publicacao", rescission);
    // Number 1 again: 910/2023 counts apart from 910/2024, which already holds 1 and 2.
    const TJson elsewhere = Saved("publicacao", Publicacao(910, 2023));
    EXPECT_EQ(first["idConvenioPublicacao"], 1);
    EXPECT_EQ(second["idConvenioPublicacao"], 2);
    EXPECT_EQ(elsewhere["idConvenioPublicacao"], 1);
    // A publication that names no amendment stores NULL in both columns, whereas an instalment
    // stores 0.
    EXPECT_EQ(Count("CON_CONVENIO_PUBLICACAO", "CONV_NUMERO = 910 AND CONV_NADITIVO IS NULL"
                                               " AND CONV_AADITIVO IS NULL"),
              3);
    // Named by number and year alone, a publication keeps its agreement's row.
    EXPECT_EQ(first["idConvenio"], agreement);
    EXPECT_EQ(Count("CON_CONVENIO_PUBLICACAO",
                    "ID = " + first["id"].dump() + " AND ID_CONVENIO = " + std::to_string(agreement)),
              1);
    const TAnswer list = Get("publicacao/", {{"convNumero", "910"}, {"convAno", "2024"},
                                             {"orderBy", "idConvenioPublicacao"}});
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conConvenioPublicacaos"][0]["pconvTipoDescricao"], "1 - Edital");
    // The number in the text is not the stored code: kind 3 is shown as "2 - Rescisão".
    EXPECT_EQ(list.Body["data"]["conConvenioPublicacaos"][1]["pconvTipoDescricao"],
              "2 - Rescisão");

    // An update that moves the first to year 2023 rewrites it, unless 2023 holds its number.
    TJson moved = first;
    moved["convAno"] = 2023;
    moved["idConvenio"] = agreement2023;
    ExpectEntries(Save("publicacao", moved, true),
                  {{"idConvenioPublicacao",
                    "Já existe uma publicação com este número para o convênio."}});
    moved["idConvenioPublicacao"] = 2;
    EXPECT_EQ(Saved("publicacao", moved, true)["id"], first["id"]);
    // Still three over both years, so the move neither added nor lost a row.
    EXPECT_EQ(Count("CON_CONVENIO_PUBLICACAO", "CONV_NUMERO = 910"), 3);
    EXPECT_EQ(Count("CON_CONVENIO_PUBLICACAO",
                    "ID = " + first["id"].dump() + " AND CONV_ANO = 2023 AND ID_CONVENIO_PUBLICACAO = 2"),
              1);

    const TAnswer deleted = Delete("publicacao", second["id"]);
    EXPECT_EQ(deleted.Body["data"], "Publicação do convênio excluído.");
    const TAnswer gone = Delete("publicacao", second["id"]);
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["status"], false);
    EXPECT_EQ(gone.Body["error"], "Publicação do convênio não encontrado.");
}

TEST_F(ConvenioSatellitesTest, PrestContasNumbersValidatesAndUpdatesById) {
    const int agreement920 = Agreement(920);
    const int agreement921 = Agreement(921);
    // Both texts are expected when the accounts are marked "N": a blank reason and a field that is
    // not sent at all count alike as missing.
    const std::string reason =
        "Quando a Prestação de Contas não for Aprovada, deve-se informar o Motivo.";
    const std::string measures =
        "Quando a Prestação de Contas não for Aprovada, deve-se informar as Providências.";
    struct TCase {
        const char* Name;
        TJson Change;
        TEntries Entries;
    };
    // For the origin, -1 and null mean missing while 0 is a valid choice, saved after the loop. A
    // check that treated 0 as empty would break that save.
    const std::vector<TCase> cases = {
        {"nothing",
         {{"data", ""}, {"origemRecurso", -1}, {"numProtocolo", 0}, {"anoProtocolo", 0},
          {"valor", 0}, {"aprovacaoPrestacaoContas", ""}},
         {{"data", "O campo data da prestação de contas do Convênio é obrigatório."},
          {"origemRecurso", "O campo Origem do Recurso é obrigatório."},
          {"numProtocolo", "O campo Número do Protocolo é obrigatório."},
          {"anoProtocolo", "O campo Ano do Protocolo é obrigatório."},
          {"valor", "O campo Valor da Prestação é obrigatório."},
          {"aprovacaoPrestacaoContas", "Informe se a Prestação de Contas foi Aprovada ou não."}}},
        {"null origin and protocol", {{"origemRecurso", nullptr}, {"numProtocolo", nullptr}},
         {{"origemRecurso", "O campo Origem do Recurso é obrigatório."},
          {"numProtocolo", "O campo Número do Protocolo é obrigatório."}}},
        {"not approved", {{"aprovacaoPrestacaoContas", "N"}, {"motNaprovPrestacaoContas", " "}},
         {{"motNaprovPrestacaoContas", reason}, {"providenciasPrestacaoContas", measures}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = PrestContas(920);
        body.update(c.Change);
        ExpectEntries(Save("prestcontas", body), c.Entries);
    }
    EXPECT_EQ(Count("CON_CONVENIO_PREST_CONTAS", "CONV_NUMERO = 920"), 0);

    // Holds the two zeros that are treated differently: origin 0 is stored as 0 and listed with an
    // empty description, and event code 0 is stored as NULL.
    TJson federalless = PrestContas(920);
    federalless.update({{"origemRecurso", 0}, {"cdeventocontabil", 0}});
    const TJson first = Saved("prestcontas", federalless);
    const TJson second = Saved("prestcontas", PrestContas(920));
    // Instalments are numbered within their agreement, so 921 starts again at 1.
    const TJson elsewhere = Saved("prestcontas", PrestContas(921));
    EXPECT_EQ(first["numParcela"], 1);
    EXPECT_EQ(second["numParcela"], 2);
    EXPECT_EQ(elsewhere["numParcela"], 1);
    EXPECT_EQ(Count("CON_CONVENIO_PREST_CONTAS",
                    "ID = " + first["id"].dump() + " AND CDEVENTOCONTABIL IS NULL"
                    " AND CONV_ADITIVO = 0 AND CONV_ANO_ADITIVO = 0 AND ORIGEM_RECURSO = 0"),
              1);
    const TAnswer list = Get("prestcontas/", {{"convNumero", "920"}, {"orderBy", "numParcela"}});
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conConvenioPrestContass"][0]["origemRecursoDesc"], "");
    EXPECT_EQ(list.Body["data"]["conConvenioPrestContass"][1]["origemRecursoDesc"], "1-Federal");

    // An update that moves instalment 2 to agreement 921 rewrites it, unless 921 holds number 2.
    EXPECT_EQ(second["idConvenio"], agreement920);
    TJson moved = second;
    moved["convNumero"] = 921;
    moved["idConvenio"] = agreement921;
    // Number 1 is held in 921 by the instalment saved there, so the move is refused until the
    // number goes back to 2.
    moved["numParcela"] = 1;
    ExpectEntries(Save("prestcontas", moved, true),
                  {{"numParcela", "Já existe uma prestação de contas com esta parcela para o convênio."}});
    moved["numParcela"] = 2;
    // The value changes together with the agreement, so the count below shows that the accepted
    // update wrote both to the same row.
    moved["valor"] = 45.5;
    EXPECT_EQ(Saved("prestcontas", moved, true)["id"], second["id"]);
    EXPECT_EQ(Count("CON_CONVENIO_PREST_CONTAS", "CONV_NUMERO = 920"), 1);
    EXPECT_EQ(Count("CON_CONVENIO_PREST_CONTAS",
                    "ID = " + second["id"].dump() + " AND CONV_NUMERO = 921 AND VALOR = 45.5"),
              1);

    EXPECT_EQ(Delete("prestcontas", first["id"]).Body["data"],
              "Prestação de contas do convênio excluído.");
    EXPECT_EQ(Delete("prestcontas", first["id"]).Body["error"],
              "Prestação de contas do convênio não encontrado.");
}

TEST_F(ConvenioSatellitesTest, RescisaoNumbersValidatesAndUpdatesById) {
    // Unlike the other tables this one holds the whole body, because the first case sends an empty
    // object and no change laid over a full record could remove its keys.
    struct TCase {
        const char* Name;
        TJson Body;
        TEntries Entries;
    };
    const std::vector<TCase> cases = {
        {"nothing", TJson::object(),
         {{"convNumero", "O campo número do Convênio é obrigatório."},
          {"convAno", "O campo ano do Convênio é obrigatório."},
          {"resData", "O campo data da rescisão é obrigatório."},
          {"resDataPublicacao", "O campo data da publicação é obrigatório."},
          {"resMotivo", "O campo motivo é obrigatório."}}},
        {"null agreement", With(Rescisao(930), {{"convNumero", nullptr}, {"convAno", nullptr}}),
         {{"convNumero", "O campo número do Convênio é obrigatório."},
          {"convAno", "O campo ano do Convênio é obrigatório."}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectEntries(Save("rescisao", c.Body), c.Entries);
    }
    // Also looks for rows without a number, since the cases leave the agreement out and a wrongly
    // stored row would have NULL there.
    EXPECT_EQ(Count("CON_RESCISAO_CONVENIO", "CONV_NUMERO = 930 OR CONV_NUMERO IS NULL"), 0);

    Agreement(930);
    Agreement(931);

    TJson coded = Rescisao(930);
    coded["cdeventocontabil"] = 0;
    const TJson first = Saved("rescisao", coded);
    const TJson second = Saved("rescisao", Rescisao(930));
    EXPECT_EQ(first["resCodigo"], 1);
    EXPECT_EQ(second["resCodigo"], 2);
    EXPECT_EQ(Count("CON_RESCISAO_CONVENIO", "ID = " + first["id"].dump() +
                                                 " AND CDEVENTOCONTABIL IS NULL"
                                                 " AND RES_MOTIVO = 'Inexecução'"),
              1);

    // An update without the code keeps the row's own; one that moves the rescission rewrites it.
    TJson edit = Rescisao(931);
    edit["id"] = first["id"];
    edit["resMotivo"] = "Acordo";
    const TJson edited = Saved("rescisao", edit, true);
    EXPECT_EQ(edited["resCodigo"], 1);
    // One rescission remains in 930, the second, so the first was moved and not copied.
    EXPECT_EQ(Count("CON_RESCISAO_CONVENIO", "CONV_NUMERO = 930"), 1);
    EXPECT_EQ(Count("CON_RESCISAO_CONVENIO", "ID = " + first["id"].dump() +
                                                 " AND CONV_NUMERO = 931 AND RES_CODIGO = 1"
                                                 " AND RES_MOTIVO = 'Acordo'"),
              1);

    EXPECT_EQ(Delete("rescisao", second["id"]).Body["data"], "Rescisão do convênio excluído.");
    const TAnswer gone = Delete("rescisao", second["id"]);
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["error"], "Rescisão do convênio não encontrado.");
}

// Saves that race: new numbers of one agreement are all different, and of several inserts of one
// amendment key only one is stored.
TEST_F(ConvenioSatellitesTest, ConcurrentSavesNeverShareAKey) {
    // The set of numbers expected below is written out as 1 to 6 and has to change with this
    // constant.
    constexpr int kSaves = 6;
    // Both agreements exist before the threads start, so the saves race for the keys of their
    // records and not for the agreement.
    Agreement(950);
    Agreement(951);
    std::vector<std::future<TAnswer>> publications;
    std::vector<std::future<TAnswer>> amendments;
    for (int i = 0; i < kSaves; ++i) {
        // std::launch::async is needed: under the default policy a call may be put off until
        // get(), and the saves could then run one after another without any race.
        publications.push_back(std::async(std::launch::async, [] {
            return Save("publicacao", Publicacao(950));
        }));
        amendments.push_back(std::async(std::launch::async, [] {
            return Save("aditivo", Aditivo(951, 1));
        }));
    }
    std::set<int> numbers;
    for (auto& saved : publications) {
        const TAnswer answer = saved.get();
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        numbers.insert(answer.Body["data"]["idConvenioPublicacao"].get<int>());
    }
    // A repeated number would leave the set smaller than six, and a skipped one would bring in a
    // 7, so this checks both uniqueness and the absence of gaps.
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6}));
    int stored = 0;
    for (auto& saved : amendments) {
        const TAnswer answer = saved.get();
        if (answer.Status == 200) {
            ++stored;
        } else {
            EXPECT_EQ(answer.Status, 400);
            // A losing insert may be refused in either form, as a list of entries or as a text in
            // "error"; the message must be the same in both.
            const std::string text = answer.Body["data"].is_array()
                                         ? answer.Body["data"][0]["message"].get<std::string>()
                                         : answer.Body.value("error", std::string());
            EXPECT_EQ(text, "Já existe um aditivo com este número para o convênio.")
                << answer.Body.dump();
        }
    }
    // One success among the answers and one row in the table: a save that answered 200 without
    // storing, or stored while answering 400, would fail one of the two checks.
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(Count("CON_CONVENIO_ADITIVO", "CONV_NUMERO = 951"), 1);
    EXPECT_EQ(Count("CON_CONVENIO_PUBLICACAO", "CONV_NUMERO = 950"), kSaves);
}

// The agreement's own delete is refused while any of these records carries its number and year.
TEST_F(ConvenioSatellitesTest, AgreementDeleteRefusedBySatellites) {
    const TJson agreement = {{"convNumero", 940},
                             {"convAno", 2024},
                             {"convDataassinatura", "10/01/2024"},
                             {"convDatapublicacao", "11/01/2024"},
                             {"convDatavencimento", "31/12/2024"},
                             {"convObjetivo", "Reforma"},
                             {"convTipo", 1},
                             {"convObra", "N"},
                             {"convModalidade", 1},
                             {"convEsferagoverno", 2},
                             {"convValor", 1000},
                             {"convTipoprestacaocontas", 1}};
    // Posted here instead of through Agreement so that a failed save ends the test at once; the
    // helper would record the failure and go on.
    const TAnswer saved = Answer(
        Session->Client().Post(kRoot, agreement.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    const int aditivo = Saved("aditivo", Aditivo(940, 1, 2024, id))["id"];
    const int publicacao = Saved("publicacao", Publicacao(940))["id"];
    const int prestacao = Saved("prestcontas", PrestContas(940))["id"];
    const int rescisao = Saved("rescisao", Rescisao(940))["id"];

    const std::string refused =
        "O sistema não pode permitir a exclusão do registro porque está associado a ";
    // All four reasons come in one answer, in a fixed order that is not the order of saving: the
    // publication was saved before the instalment but is reported after it.
    ExpectEntries(Answer(Session->Client().Delete(kRoot + std::to_string(id))),
                  {{"undefined", refused + "um Aditivo de Convênio."},
                   {"undefined", refused + "uma Prestação de Contas."},
                   {"undefined", refused + "uma Publicação de Convênios."},
                   {"undefined", refused + "uma Rescisão de Convênio."}});

    // The amendment can go first because neither the publication nor the instalment names it. With
    // the four records gone, the same delete of the agreement succeeds.
    EXPECT_EQ(Delete("aditivo", aditivo).Status, 200);
    EXPECT_EQ(Delete("publicacao", publicacao).Status, 200);
    EXPECT_EQ(Delete("prestcontas", prestacao).Status, 200);
    EXPECT_EQ(Delete("rescisao", rescisao).Status, 200);
    const TAnswer deleted = Answer(Session->Client().Delete(kRoot + std::to_string(id)));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Convênio excluído.");
}

}  // namespace convenio_satellites_tests
