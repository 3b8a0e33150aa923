/*
 * Drives the agreement routes and those of the five child tables over HTTP, then checks the
 * outcome in the answers and in rows counted straight from the session's database. The fixture
 * seeds the lookup rows once, and the tests build their requests from one full agreement that they
 * vary. The tests share that database with no cleanup in between, so they work on different
 * agreement numbers, and a new test needs a number of its own. Requests run as entity 3 unless a
 * test names another one, which is how the entity separation is tested.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "../support/QueryText.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"

namespace convenio_tests {

using TJson = nlohmann::ordered_json;
using TParams = testing_support::TQueryParams;

// Ends in a slash because the table name, or a path such as con_convenio/detalhe, is appended
// directly.
const std::string kBase = "/api/v2/torvane/contabil/";
// Loops over this list expect at least one row per table for a saved FullAgreement, so a table
// added here needs a row there as well.
const char* const kChildTables[] = {"CON_CONVENIO_UNIDADE_GESTORA", "CON_CONVENIO_PARTICIPANTE",
                                    "CON_CONVENIO_DOCUMENTOS", "CON_CONVENIO_PUBLICACOES",
                                    "CON_CONVENIO_PART_PUBLICACAO"};

// The request context of an entity (the session's defaults are entity 1, user 1).
httplib::Headers Entity(int AEntity) {
    // Carries the entity as text, so 3 travels as "3"; the JSON body's entCodigo is a separate
    // value and may differ from it.
    return {{"entidade", std::to_string(AEntity)}};
}

// An agreement of entity 3 with one row in each child table: units 501 (named in
// ESFINGE_CONFIG) and 999 (not), participants 12 (creditor 'F', no own document) and 13 (own
// document and name), a document of nature 1 (code 3), a publication that reopens a deadline
// and one unit/publication pair.
TJson FullAgreement(const std::string& ANumber) {
    // Several values here are ones the tests expect not to be stored: entCodigo 7, usuario 99,
    // datamod 01/01/2000, and the first participant's convNumero, convAno and idConvenio. Changing
    // them to plausible values would let the stamping checks pass without any stamping. In the
    // nested braces a pair is a member, a list of pairs is an object and a list of objects is an
    // array, so even a single child row needs three opening braces.
    return {{"convNumero", ANumber},
            {"convAno", 2024},
            {"entCodigo", 7},  // the request's entity is stored instead
            {"convObjetivo", "Reforma da escola"},
            {"convValor", 1500.5},
            {"convDataassinatura", "10/01/2024"},
            {"usuario", 99},
            {"datamod", "01/01/2000"},
            {"unidadeGestora", {{{"codUg", 501}}, {{"codUg", 999}}}},
            {"participantes",
             {{{"creCodigo", 12},
               {"tipoParticipacao", 1},
               {"codUg", 0},
               {"convNumero", "outro"},
               {"convAno", 1999},
               {"idConvenio", 987}},
              {{"creCodigo", 13},
               {"cpfCnpj", "99.999.999/0001-99"},
               {"nomeParticipante", "Consórcio Próprio"},
               {"convPercparticipacao", 12.5}}}},
            {"documentos",
             {{{"idNaturezaArquivo", 1},
               {"nomeArquivo", "plano.pdf"},
               {"url", "https://docs/plano.pdf"}}}},
            {"publicacoes",
             {{{"idTipoComunicacao", 1},
               {"dataPublicacao", "05/02/2024"},
               {"descricaoVeiculo", "Diário Oficial do Município"},
               {"reaberturaPrazo", "S"}}}},
            {"partPublicacao", {{{"codUg", 501}, {"idPublicacao", 77}}}}};
}

// Holds the request and counting helpers the tests share. They are static because they work on the
// suite-wide Session, which outlives a single test; rows saved by one test are still there for the
// next.
class ConvenioTest : public testing_support::TSessionSuite {
protected:
    // Googletest calls this once before the first test of the suite. It hides the base class's
    // function of the same name, so that one has to be called explicitly for Session to be ready.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion leaves just the function it fails in, so a failed base setup would
        // otherwise carry on here and use Session.
        if (HasFatalFailure())
            return;
        std::shared_ptr<IConnection> db = Session->Database();
        // Code 3 has one digit and the next row's code has three: the first is expected in lists
        // as "03 - Plano de trabalho", the second uncut as "123 - Termo aditivo".
        db->ExecuteSql(
            "INSERT INTO TI_NATUREZA_ARQUIVO (ID, CODIGO, DESCRICAO) VALUES (1, 3, "
            "'Plano de trabalho')");
        db->ExecuteSql(
            "INSERT INTO TI_NATUREZA_ARQUIVO (ID, CODIGO, DESCRICAO) VALUES (2, 123, "
            "'Termo aditivo')");
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_COMUNICACAO (ID, CODIGO, DESCRICAO) VALUES (1, 5, "
            "'Imprensa oficial')");
        // For creditor 12, of kind 'F', the CPF is the document expected in lists; the CNPJ column
        // holds the word 'não', so picking the wrong column shows up at once. Creditor 14, of kind
        // 'J', is the mirror case. Creditor 13 gets no row here, since its participant brings its
        // own document and name.
        db->ExecuteSql(
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF, "
            "CRE_CNPJ) VALUES (12, 'Maria Pessoa', 'F', '111.222.333-44', 'não')");
        db->ExecuteSql(
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF, "
            "CRE_CNPJ) VALUES (14, 'Empresa Jurídica', 'J', 'não', "
            "'11.111.111/0001-11')");
        // Unit 501 gets a name and unit 999 gets none, which covers both outcomes of the name
        // lookup in the unit list.
        db->ExecuteSql("INSERT INTO ESFINGE_CONFIG (COD_UG, NOME_UG) VALUES (501, 'Prefeitura')");
    }

    static TAnswer Get(const std::string& ATable, const TParams& AQuery, int AEntity = 3,
                       httplib::Headers AHeaders = {}) {
        // AHeaders is taken by value, so the merge leaves the caller's headers alone. The header
        // container is a multimap: an "entidade" already in AHeaders would stay next to the one
        // added here.
        AHeaders.merge(Entity(AEntity));
        return Answer(Session->Client().Get(kBase + ATable + testing_support::QueryString(AQuery), AHeaders));
    }
    static TAnswer Post(const std::string& ATable, const TJson& ABody, int AEntity = 3) {
        return Answer(Session->Client().Post(kBase + ATable, Entity(AEntity), ABody.dump(),
                                             "application/json"));
    }
    // Fixed to entity 3, unlike Get and Post; a delete for another entity has to build its own
    // request.
    static TAnswer Delete(const std::string& ATable, const TParams& AQuery) {
        return Answer(Session->Client().Delete(kBase + ATable + testing_support::QueryString(AQuery), Entity(3)));
    }
    // Reads the column named N, so the query must alias its single value that way. The value need
    // not be a count: other callers select MIN(ID) or ENT_CODIGO as N.
    static int64_t Count(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["N"].AsInteger();
    }
    // AAnd is appended as it stands and must start with " AND ", leading space included.
    // Rows("CON_CONVENIO_DOCUMENTOS", 8) ends in "WHERE ID_CONVENIO = 8".
    static int64_t Rows(const std::string& ATable, int AIdConvenio, const std::string& AAnd = "") {
        return Count("SELECT COUNT(*) N FROM " + ATable +
                     " WHERE ID_CONVENIO = " + std::to_string(AIdConvenio) + AAnd);
    }
    // Saves an agreement and gives its id.
    static int Save(const TJson& ABody, int AEntity = 3) {
        TAnswer saved = Post("con_convenio", ABody, AEntity);
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
        // function returns an int. An answer object without an id gives 0, which is why most
        // callers go on with ASSERT_GT(id, 0).
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"].value("id", 0);
    }
    static TJson ListRows(const std::string& ATable, const TParams& AQuery) {
        TAnswer list = Get(ATable, AQuery);
        EXPECT_EQ(list.Status, 200) << ATable << testing_support::QueryString(AQuery) << " " << list.Body.dump();
        // Falls back to an empty array when the answer has no modelArray, so callers can compare
        // or loop without a special case for an empty result.
        return list.Body["data"].value("modelArray", TJson::array());
    }
    static std::vector<int> Ints(const TJson& ARows, const std::string& AMember) {
        std::vector<int> values;
        for (const TJson& row : ARows) values.push_back(row[AMember].get<int>());
        // Sorted so that comparisons do not depend on the order the server lists rows in; expected
        // values must therefore be written in ascending order.
        std::sort(values.begin(), values.end());
        return values;
    }
};

// Takes one agreement through creation, detail, change and detail again. The steps build on each
// other: the change is matched by the number and year saved first, and the final counts depend on
// which arrays that change carries.
TEST_F(ConvenioTest, SavesWithChildrenAnswersTheDetailAndReplacesChildren) {
    TAnswer saved = Post("con_convenio", FullAgreement("10"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& agreement = saved.Body["data"];
    const int id = agreement["id"];
    ASSERT_GT(id, 0);
    EXPECT_EQ(agreement["entCodigo"], 3);
    EXPECT_FALSE(agreement.contains("participantes")) << "children are not echoed";
    // The request's entity, user and day are stamped.
    const std::string today = FormatDateTime("mm/dd/yyyy", TDateTime::Today());
    // Counts 1 only if the stamps won over the body, which sent entity 7, user 99 and a day in
    // 2000.
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE ID = " + std::to_string(id) +
                    " AND ENT_CODIGO = 3 AND USUARIO = 1 AND DATAMOD = '" + today + "'"),
              1);
    // Also when the body does not carry them.
    TJson bare = TJson{{"convNumero", "11"}, {"convAno", 2024}, {"entCodigo", 3}};
    TAnswer stamped = Post("con_convenio", bare);
    ASSERT_EQ(stamped.Status, 200) << stamped.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE CONV_NUMERO = '11' AND ENT_CODIGO = 3"
                    " AND USUARIO = 1 AND DATAMOD = '" + today + "'"),
              1);
    // Participants: the agreement's number and year, no unit for code 0.
    EXPECT_EQ(Rows("CON_CONVENIO_PARTICIPANTE", id,
                   " AND CONV_NUMERO = '10' AND CONV_ANO = 2024 AND COD_UG IS NULL"),
              2);

    TAnswer detail = Get("con_convenio/detalhe", {{"id", std::to_string(id)}});
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& data = detail.Body["data"];
    std::vector<std::string> members;
    for (auto it = data.begin(); it != data.end(); ++it) members.push_back(it.key());
    // TJson is an ordered type that keeps members in the order they were read, so the last five
    // keys show that the child arrays follow the agreement's own columns, in this sequence.
    const std::vector<std::string> tail(members.end() - 5, members.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"unidadeGestora", "participantes", "documentos",
                                              "publicacoes", "partPublicacao"}));
    EXPECT_EQ(data["convObjetivo"], "Reforma da escola");
    EXPECT_EQ(data["convDataassinatura"], "10/01/2024");

    // The lists' computed columns.
    for (const TJson& unit : data["unidadeGestora"]) {
        EXPECT_EQ(unit["idConvenio"], id);
        // Unit 999 has no name row and is expected with an empty text, not null.
        EXPECT_EQ(unit["nomeUg"], unit["codUg"] == 501 ? "Prefeitura" : "") << unit.dump();
    }
    // Expected list values per creditor. Creditor 12 sent no document or name, so both come from
    // its CON_CREDOR row; creditor 13 keeps the values it sent. Creditor 12 sent tipoParticipacao
    // 1 and lists as "01 - Concedente", while 13 sent none and lists as "02 - Convenente".
    struct TParticipant {
        int Creditor;
        std::string Document, Name, Kind;
    };
    for (const TParticipant& p :
         {TParticipant{12, "111.222.333-44", "Maria Pessoa", "01 - Concedente"},
          TParticipant{13, "99.999.999/0001-99", "Consórcio Próprio", "02 - Convenente"}}) {
        // Looked up by creditor rather than by position, so the test does not depend on the order
        // of the participants.
        const auto row = std::find_if(data["participantes"].begin(), data["participantes"].end(),
                                      [&](const TJson& r) { return r["creCodigo"] == p.Creditor; });
        // Must stop the test when nothing is found, because the lines below dereference the
        // iterator.
        ASSERT_NE(row, data["participantes"].end()) << p.Creditor;
        EXPECT_EQ((*row)["cpfCnpj"], p.Document) << p.Creditor;
        EXPECT_EQ((*row)["nomeParticipante"], p.Name) << p.Creditor;
        EXPECT_EQ((*row)["tipo"], p.Kind) << p.Creditor;
        EXPECT_TRUE((*row)["codUg"].is_null()) << p.Creditor;
    }
    // The codes are padded to two digits in front of the description: 3 becomes "03" and 5 becomes
    // "05".
    EXPECT_EQ(data["documentos"][0]["descricao"], "03 - Plano de trabalho");
    EXPECT_EQ(data["publicacoes"][0]["descricao"], "05 - Imprensa oficial");
    // Stored as 'S' but listed as the word "Sim", so the listed form differs from the form first
    // sent.
    EXPECT_EQ(data["publicacoes"][0]["reaberturaPrazo"], "Sim");
    EXPECT_EQ(data["partPublicacao"][0]["idPublicacao"], 77);

    // A change matched by number and year: the arrays sent replace, [] empties, absent arrays
    // stay as they are.
    TJson change = {{"convNumero", "10"},
                    {"convAno", 2024},
                    {"entCodigo", 3},
                    {"convObjetivo", "Reforma ampliada"},
                    {"participantes", {{{"creCodigo", 14}}, {{"creCodigo", 14}, {"codUg", 501}}}},
                    {"documentos", TJson::array()}};
    // The same id coming back shows that the save changed the existing agreement instead of adding
    // a second one.
    EXPECT_EQ(Save(change), id);
    // The change carried no unidadeGestora, so both original units remain; documentos was sent as
    // [] and its row is gone.
    EXPECT_EQ(Rows("CON_CONVENIO_UNIDADE_GESTORA", id), 2);
    EXPECT_EQ(Rows("CON_CONVENIO_DOCUMENTOS", id), 0);
    EXPECT_EQ(Rows("CON_CONVENIO_PUBLICACOES", id), 1);
    EXPECT_EQ(Rows("CON_CONVENIO_PART_PUBLICACAO", id), 1);
    // Two participants of one creditor end as one, holding the later one's values.
    EXPECT_EQ(Rows("CON_CONVENIO_PARTICIPANTE", id), 1);
    EXPECT_EQ(Rows("CON_CONVENIO_PARTICIPANTE", id, " AND CRE_CODIGO = 14 AND COD_UG = 501"), 1);

    TAnswer changed = Get("con_convenio/detalhe", {{"id", std::to_string(id)}});
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(changed.Body["data"]["convObjetivo"], "Reforma ampliada");
    // Creditor 14 is of kind 'J', so the document comes from the CNPJ column this time.
    EXPECT_EQ(changed.Body["data"]["participantes"][0]["cpfCnpj"], "11.111.111/0001-11");
    // A child list without rows is left out of the detail altogether rather than sent as [], so a
    // reader has to test for the member before using it.
    EXPECT_FALSE(changed.Body["data"].contains("documentos"));

    TAnswer missing = Get("con_convenio/detalhe", {{"id", "99999999"}});
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Não foi possível consultar o Convênio");
    EXPECT_EQ(missing.Body["error"], "Convênio não encontrado.");
}

// An agreement is identified by number, year and the request's entity together. The same body
// saved under two entities must give two agreements, and a change made under one must not reach
// the other.
TEST_F(ConvenioTest, EachEntityKeepsItsOwnAgreementOfTheSameNumber) {
    TJson body = FullAgreement("20");
    const int ofEntity3 = Save(body, 3);
    const int ofEntity5 = Save(body, 5);
    ASSERT_GT(ofEntity3, 0);
    ASSERT_GT(ofEntity5, 0);
    EXPECT_NE(ofEntity3, ofEntity5);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE CONV_NUMERO = '20' AND "
                    "CONV_ANO = 2024 AND ENT_CODIGO IN (3, 5)"),
              2);

    // A change from entity 3, even one naming entity 5 in its body, stays with entity 3.
    TJson change = {{"convNumero", "20"},
                    {"convAno", 2024},
                    {"entCodigo", 5},
                    {"convObjetivo", "Só da entidade 3"},
                    {"participantes", TJson::array()},
                    {"unidadeGestora", {{{"codUg", 777}}}}};
    // The body names entity 5 but the request runs as entity 3; getting entity 3's id back shows
    // that the header decides which agreement is matched.
    EXPECT_EQ(Save(change, 3), ofEntity3);
    EXPECT_EQ(Rows("CON_CONVENIO_PARTICIPANTE", ofEntity3), 0);
    EXPECT_EQ(Rows("CON_CONVENIO_UNIDADE_GESTORA", ofEntity3, " AND COD_UG = 777"), 1);

    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE ID = " + std::to_string(ofEntity5) +
                    " AND ENT_CODIGO = 5 AND CONV_OBJETIVO = 'Reforma da escola'"),
              1);
    // The change emptied entity 3's participants and replaced its units, so rows left in these
    // tables under entity 5 show the replacement was limited to one agreement.
    for (const char* table : kChildTables) EXPECT_GT(Rows(table, ofEntity5), 0) << table;
    EXPECT_EQ(Rows("CON_CONVENIO_UNIDADE_GESTORA", ofEntity5, " AND COD_UG = 777"), 0);
}

// A new agreement is refused when a key field is missing from the body. This holds for entCodigo
// too, although the value stored is the request's entity and not the one in the body.
TEST_F(ConvenioTest, NewAgreementNeedsNumberYearAndEntity) {
    // Pairs the members removed from a full body with the paths the refusal must report; the order
    // of Paths matters, since the vectors are compared as they are.
    struct TCase {
        std::vector<std::string> Erased;
        std::vector<std::string> Paths;
    };
    const TCase cases[] = {{{"entCodigo"}, {"entCodigo"}},
                           {{"convNumero", "convAno"}, {"convNumero", "convAno"}}};
    for (const TCase& c : cases) {
        TJson body = FullAgreement("30");
        for (const std::string& member : c.Erased) body.erase(member);
        TAnswer refused = Post("con_convenio", body);
        ASSERT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(refused.Body["error"], "Falha ao Atualizar o registro");
        std::vector<std::string> paths;
        for (const TJson& entry : refused.Body["data"]) {
            paths.push_back(entry["path"]);
            // Uses the path just added, so message and path are checked against each other: for
            // convAno it must read "O campo convAno está em branco."
            EXPECT_EQ(entry["message"], "O campo " + paths.back() + " está em branco.");
        }
        EXPECT_EQ(paths, c.Paths);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE CONV_NUMERO = '30'"), 0);
}

// Agreement and children are saved as one unit. The failure is placed in a late child, after the
// agreement's own change and the new units, so the checks show that earlier work is undone and not
// merely that the bad row is missing.
TEST_F(ConvenioTest, AFailingChildRollsTheWholeSaveBack) {
    const int id = Save(FullAgreement("40"));
    ASSERT_GT(id, 0);
    // The new units are saved before the documents; the document without a nature fails.
    TJson change = {{"convNumero", "40"},
                    {"convAno", 2024},
                    {"entCodigo", 3},
                    {"convObjetivo", "Não deve ficar"},
                    {"unidadeGestora", {{{"codUg", 888}}}},
                    {"documentos", {{{"nomeArquivo", "sem-natureza.pdf"}}}}};
    TAnswer refused = Post("con_convenio", change);
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_FALSE(refused.Body.value("error", "").empty()) << refused.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE ID = " + std::to_string(id) +
                    " AND CONV_OBJETIVO = 'Reforma da escola'"),
              1);
    // Two units means the originals 501 and 999 are back; had the replacement stayed, there would
    // be a single row for unit 888.
    EXPECT_EQ(Rows("CON_CONVENIO_UNIDADE_GESTORA", id), 2);
    EXPECT_EQ(Rows("CON_CONVENIO_DOCUMENTOS", id), 1);
    // The method named in the server's console output ties the failure to the documents step, and
    // not to a check made before any child was touched.
    EXPECT_NE(Session->Server().Console().find("[TConConvenioControllerClass.doSaveDocumentos]"),
              std::string::npos);

    // A new agreement whose child fails is not stored either.
    TJson fresh = FullAgreement("41");
    fresh["documentos"] = {{{"nomeArquivo", "sem-natureza.pdf"}}};
    EXPECT_EQ(Post("con_convenio", fresh).Status, 400);
    // Here there is no earlier state to return to, so the agreement row itself must be absent.
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE CONV_NUMERO = '41'"), 0);

    // A child of an agreement that does not exist is refused on its own route too.
    TAnswer orphan = Post("con_convenio_unidade_gestora", {{"idConvenio", 99999999}, {"codUg", 1}});
    EXPECT_EQ(orphan.Status, 400) << orphan.Body.dump();
    EXPECT_EQ(Rows("CON_CONVENIO_UNIDADE_GESTORA", 99999999), 0);
}

// Saves two full agreements and deletes one, so the same loop can show that the children of the
// deleted one go while those of the other stay. The second agreement then serves for deletes on a
// child route.
TEST_F(ConvenioTest, DeleteTakesTheChildrenAlong) {
    const int doomed = Save(FullAgreement("50"));
    const int kept = Save(FullAgreement("51"));
    ASSERT_GT(doomed, 0);
    ASSERT_GT(kept, 0);

    TAnswer deleted = Delete("con_convenio", {{"id", std::to_string(doomed)}});
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE ID = " + std::to_string(doomed)), 0);
    for (const char* table : kChildTables) {
        EXPECT_EQ(Rows(table, doomed), 0) << table;
        EXPECT_GT(Rows(table, kept), 0) << table;
    }

    // Child routes: a delete must name rows; "idConvenio" removes every row of an agreement.
    for (const TParams& query :
         {TParams{}, TParams{{"orderBy", "id"}}, TParams{{"idConvenio", ""}}}) {
        // None of the three queries selects a row: one is empty, one just orders, and one names
        // idConvenio without a value. Treated as "no filter", they would reach rows of the whole
        // table, so they must be refused.
        TAnswer refused = Delete("con_convenio_participante", query);
        EXPECT_EQ(refused.Status, 400) << testing_support::QueryString(query);
        EXPECT_EQ(refused.Body["data"], "Informe um registro para exclusão.") << testing_support::QueryString(query);
    }
    EXPECT_EQ(Rows("CON_CONVENIO_PARTICIPANTE", kept), 2);
    ASSERT_EQ(Delete("con_convenio_participante", {{"idConvenio", std::to_string(kept)}}).Status,
              200);
    EXPECT_EQ(Rows("CON_CONVENIO_PARTICIPANTE", kept), 0);
    // A delete on one child route empties that table for the agreement and leaves its other child
    // tables alone.
    EXPECT_EQ(Rows("CON_CONVENIO_DOCUMENTOS", kept), 1);
}

// Lists child rows through filters on stored columns, such as id and idConvenio, and on columns
// computed by the list, such as nomeUg, tipo and descricao. The second agreement has rows of the
// same kind, so a filter that ignored idConvenio would return too many.
TEST_F(ConvenioTest, ChildListsFilterOnQualifiedColumns) {
    const int id = Save(FullAgreement("60"));
    const int other = Save(FullAgreement("61"));
    ASSERT_GT(id, 0);
    ASSERT_GT(other, 0);
    // A second document, of nature code 123 (never cut to two digits).
    ASSERT_EQ(Post("con_convenio_documentos",
                   {{"idConvenio", id}, {"idNaturezaArquivo", 2}, {"nomeArquivo", "aditivo.pdf"}})
                  .Status,
              200);
    const std::string ofId = std::to_string(id);
    // The filter has to match a row: indexing an empty array here yields null, and converting that
    // to int throws and ends the test.
    const int unit =
        ListRows("con_convenio_unidade_gestora", {{"idConvenio", ofId}, {"codUg", "501"}})[0]["id"];
    const int document = ListRows("con_convenio_documentos",
                                  {{"idConvenio", ofId}, {"idNaturezaArquivo", "2"}})[0]["id"];

    // One list request, with the member that identifies its rows and the values expected from it,
    // in ascending order as Ints returns them.
    struct TCase {
        std::string Table;
        TParams Query;
        std::string Member;
        std::vector<int> Values;  // sorted
    };
    const TCase cases[] = {
        {"con_convenio_unidade_gestora", {{"idConvenio", ofId}}, "codUg", {501, 999}},
        {"con_convenio_unidade_gestora", {{"id", std::to_string(unit)}}, "codUg", {501}},
        {"con_convenio_unidade_gestora",
         {{"idConvenio", ofId}, {"nomeUg", "CONTAINING('feitura')"}},
         "codUg",
         {501}},
        {"con_convenio_participante",
         {{"idConvenio", ofId}, {"creCodigo", "12"}},
         "creCodigo",
         {12}},
        {"con_convenio_participante",
         {{"idConvenio", ofId}, {"tipo", "EQUALS('02 - Convenente')"}},
         "creCodigo",
         {13}},
        {"con_convenio_documentos", {{"id", std::to_string(document)}}, "idNaturezaArquivo", {2}},
        {"con_convenio_documentos",
         {{"idConvenio", ofId}, {"descricao", "CONTAINING('aditivo')"}},
         "idNaturezaArquivo",
         {2}},
        {"con_convenio_publicacoes",
         {{"idConvenio", ofId + ";" + std::to_string(other)},
          {"descricao", "STARTING_WITH('Imprensa')"}},
         "idConvenio",
         {std::min(id, other), std::max(id, other)}},
        {"con_convenio_part_publicacao", {{"idConvenio", ofId}}, "codUg", {501}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Ints(ListRows(c.Table, c.Query), c.Member), c.Values)
            << c.Table << testing_support::QueryString(c.Query);

    // The order stays on the outer select, over the computed columns too.
    const TJson ordered =
        ListRows("con_convenio_documentos", {{"idConvenio", ofId}, {"orderBy", "descricao desc"}});
    // Checked before indexing, because reading past the end of a const JSON array is undefined.
    // The order is by text: "123 - ..." comes first when descending, since '1' sorts after '0'.
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[0]["descricao"], "123 - Termo aditivo");
    EXPECT_EQ(ordered[1]["descricao"], "03 - Plano de trabalho");
    // Paged and counted once over what the filter selects.
    TAnswer page = Get("con_convenio_unidade_gestora", {{"idConvenio", ofId}}, 3,
                       {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    // The filter selects two units. With offset 1, page 2 holds one of them, while totalReg still
    // reports both, and does so as text.
    EXPECT_EQ(page.Body["data"]["modelArray"].size(), 1u);
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "2");
}

// A listed publication shows its deadline flag as "Sim" or "Não", while the table holds 'S', 'N'
// or null. Sending a listed row back must accept the words and store the matching letter.
TEST_F(ConvenioTest, ListedPublicationsSentBackKeepTheirMeaning) {
    TJson body = FullAgreement("70");
    // Sent without reaberturaPrazo, so this row starts with null in the table, while the one from
    // FullAgreement holds 'S'.
    body["publicacoes"].push_back({{"idTipoComunicacao", 1},
                                   {"dataPublicacao", "06/02/2024"},
                                   {"descricaoVeiculo", "Jornal local"}});
    const int id = Save(body);
    ASSERT_GT(id, 0);
    // The %s marks where storedAs inserts a condition; it is replaced as plain text and not by a
    // format function, so it must occur in the text exactly as written.
    const std::string stored =
        "SELECT COUNT(*) N FROM CON_CONVENIO_PUBLICACOES WHERE ID_CONVENIO = " +
        std::to_string(id) +
        " AND ((DESCRICAO_VEICULO = 'Jornal local' AND REABERTURA_PRAZO "
        "%s) OR (DESCRICAO_VEICULO <> 'Jornal local' AND "
        "REABERTURA_PRAZO = 'S'))";
    // Gives 2 only when the "Jornal local" row meets ALocal and the other row still holds 'S'. One
    // call therefore checks both publications; a result of 1 means one of them differs.
    auto storedAs = [&](const std::string& ALocal) {
        std::string sql = stored;
        sql.replace(sql.find("%s"), 2, ALocal);
        return Count(sql);
    };
    ASSERT_EQ(storedAs("IS NULL"), 2);

    // Each listed row back through the child route, unchanged.
    const TParams ofAgreement = {{"idConvenio", std::to_string(id)}, {"orderBy", "id"}};
    const TJson listed = ListRows("con_convenio_publicacoes", ofAgreement);
    ASSERT_EQ(listed.size(), 2u);
    for (const TJson& row : listed) {
        EXPECT_EQ(row["reaberturaPrazo"],
                  row["descricaoVeiculo"] == "Jornal local" ? "Não" : "Sim");
        TAnswer resaved = Post("con_convenio_publicacoes", row);
        EXPECT_EQ(resaved.Status, 200) << resaved.Body.dump();
    }
    // The null became 'N' after the round trip. Both list as "Não", so the stored value changed
    // while its meaning did not, as the next comparison of the full listings confirms.
    EXPECT_EQ(storedAs("= 'N'"), 2);
    EXPECT_EQ(ListRows("con_convenio_publicacoes", ofAgreement), listed);

    // The whole detail back through the agreement, children included.
    TAnswer detail = Get("con_convenio/detalhe", {{"id", std::to_string(id)}});
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    // The detail also carries computed members such as nomeUg, tipo and descricao; the save must
    // accept them and still match the same agreement.
    EXPECT_EQ(Save(detail.Body["data"]), id);
    EXPECT_EQ(storedAs("= 'N'"), 2);
    for (const char* table : kChildTables) EXPECT_GT(Rows(table, id), 0) << table;
}

// Another entity's agreement is not the request's: the list and the detail do not find it, and
// a delete naming it is refused and leaves it and its rows in place, while the entity's own is
// deleted.
TEST_F(ConvenioTest, AnotherEntitysAgreementIsNeitherListedNorDeleted) {
    const int other = Save(FullAgreement("90"), 5);
    const int own = Save(FullAgreement("90"), 3);
    ASSERT_GT(other, 0);
    ASSERT_GT(own, 0);
    const TAnswer listed = Get("con_convenio", {{"id", std::to_string(other)}});
    EXPECT_EQ(listed.Status, 200) << listed.Body.dump();
    // An empty list may come either as data that is not an object or as an object with an empty
    // modelArray. The type test has to come first, because value() throws on anything but an
    // object.
    EXPECT_TRUE(!listed.Body["data"].is_object() ||
                listed.Body["data"].value("modelArray", TJson::array()).empty())
        << listed.Body.dump();
    // Both entities hold number 90, so getting a single id shows that the list is limited to the
    // request's entity and not just to the number.
    EXPECT_EQ(Ints(ListRows("con_convenio", {{"convNumero", "90"}}), "id"), std::vector<int>{own});
    const TAnswer detail = Get("con_convenio/detalhe", {{"id", std::to_string(other)}});
    EXPECT_EQ(detail.Status, 400) << detail.Body.dump();
    EXPECT_EQ(detail.Body["error"], "Convênio não encontrado.") << detail.Body.dump();

    // The second query matches the agreements of both entities by number. It is refused whole, so
    // entity 3's own agreement also has to survive, which the count of 2 below checks.
    for (const TParams& query : {TParams{{"id", std::to_string(other)}},
                                 TParams{{"convNumero", "90"}}}) {
        const TAnswer refused = Delete("con_convenio", query);
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(refused.Body["data"], "O convênio " + std::to_string(other) +
                                            " não pertence à entidade 3.")
            << refused.Body.dump();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE ID IN (" + std::to_string(other) +
                    ", " + std::to_string(own) + ")"),
              2);
    for (const char* table : kChildTables) EXPECT_GT(Rows(table, other), 0) << table;

    ASSERT_EQ(Delete("con_convenio", {{"id", std::to_string(own)}}).Status, 200);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE ID = " + std::to_string(own)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONVENIO WHERE ID = " + std::to_string(other)), 1);
}

// The child tables of an agreement are its entity's as the agreement is: a user linked to entity
// 1 alone does not list the rows of entity 5's agreement, and a save or a delete that names it is
// refused with the agreements' own text and leaves its rows as they were; the rows of entity 1's
// agreement stay the user's to list and delete.
TEST_F(ConvenioTest, AnotherEntitysAgreementsRowsAreRefusedOnEveryChildRouteOnBothEngines) {
    using testing_support::PasswordHash;
    // The same number is saved for entities 5 and 1, so the two agreements differ in owner and not
    // in content; the user created below is linked to entity 1.
    const int other = Save(FullAgreement("95"), 5);
    const int own = Save(FullAgreement("95"), 1);
    ASSERT_GT(other, 0);
    ASSERT_GT(own, 0);

    // An ordinary user of the ordinary users' group, linked to entity 1 only.
    auto admin = Session->Client();
    // The group is put first because the user that follows refers to it by gruCodigo 2.
    ASSERT_EQ(Answer(admin.Put("/api/v1/torvane/contabil/grupo/usuario/",
                               TJson{{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}}.dump(),
                               "application/json"))
                  .Status,
              200);
    const TAnswer user = Answer(admin.Post(
        "/api/v1/torvane/contabil/user/",
        TJson{{"userName", "CONVENIOS"}, {"userNome", "CONVENIOS"},
              {"userPwshash", PasswordHash("senha dos convenios")}, {"gruCodigo", 2},
              {"userGrupo", 2}, {"userDesabilitado", 0},
              {"entidades", TJson::array({{{"entCodigo", 1}}})}}
            .dump(),
        "application/json"));
    ASSERT_EQ(user.Status, 200) << user.Body.dump();
    // A separate client, so that the login carries this user's name and password and nothing set
    // on the administrator's client.
    httplib::Client login("127.0.0.1", Session->Server().Port);
    const auto logged = login.Get(
        "/api/v1/torvane/auth",
        {{"Authorization", testing_support::BasicHeader("CONVENIOS", "senha dos convenios")}});
    // The result is false when no response arrived, so it is tested before the status and again
    // before the body is printed. This login answers 201 on success, not 200.
    ASSERT_TRUE(logged && logged->status == 201) << (logged ? logged->body : "sem resposta");
    const std::string token = TJson::parse(logged->body)["data"]["token"];
    // Sends one request as the restricted user under entity 1. Any method other than "GET" or
    // "DELETE" is sent as a POST, and ABody matters just for that case, so the list and delete
    // calls pass nullptr.
    const auto send = [&](const std::string& AMethod, const std::string& ATable,
                          const TParams& AQuery, const TJson& ABody) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(token);
        const httplib::Headers headers = {{"entidade", "1"}, {"exercicio", "2024"}};
        const std::string path = kBase + ATable + testing_support::QueryString(AQuery);
        return Answer(AMethod == "GET"      ? client.Get(path, headers)
                      : AMethod == "DELETE" ? client.Delete(path, headers)
                                            : client.Post(path, headers, ABody.dump(),
                                                          "application/json"));
    };
    const std::string refusal =
        "O convênio " + std::to_string(other) + " não pertence à entidade 1.";
    const std::string ofOther = std::to_string(other);
    const std::string ofBoth = std::to_string(own) + ";" + ofOther;

    // Per child table: a row naming entity 5's agreement (a change of a row it has where the
    // table matches one, a new one otherwise) and what that row would leave behind.
    struct TCase {
        std::string Table;
        TJson Row;
        std::string Trace;  // a condition no stored row of the agreement meets before the save
    };
    const TCase cases[] = {
        {"con_convenio_unidade_gestora", {{"codUg", 501}, {"idRemessa", 7}}, "ID_REMESSA = 7"},
        {"con_convenio_participante",
         {{"creCodigo", 12}, {"convNumero", "95"}, {"convAno", 2024},
          {"nomeParticipante", "Intruso"}},
         "NOME_PARTICIPANTE = 'Intruso'"},
        {"con_convenio_documentos",
         {{"idNaturezaArquivo", 1}, {"nomeArquivo", "intruso.pdf"}},
         "NOME_ARQUIVO = 'intruso.pdf'"},
        {"con_convenio_publicacoes",
         {{"idTipoComunicacao", 1}, {"dataPublicacao", "01/03/2024"},
          {"descricaoVeiculo", "Jornal intruso"}},
         "DESCRICAO_VEICULO = 'Jornal intruso'"},
        {"con_convenio_part_publicacao", {{"codUg", 4242}, {"idPublicacao", 88}},
         "COD_UG = 4242"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Table);
        std::string table = c.Table;
        // Turns the route name into the table name, for example con_convenio_documentos into
        // CON_CONVENIO_DOCUMENTOS, so that a case needs to state it once.
        for (char& letter : table) letter = static_cast<char>(std::toupper(letter));
        // Baseline for the counts after the refused deletes. It must be above zero, since a row id
        // of this agreement is needed below.
        const int64_t stored = Rows(table, other);
        ASSERT_GT(stored, 0);

        // The list: by the agreement, by a row's own id, and unfiltered.
        const TAnswer ownRows =
            send("GET", c.Table, {{"idConvenio", std::to_string(own)}}, nullptr);
        // Shows first that this user can list rows of the table, so the empty answers that follow
        // cannot be put down to a user who sees nothing.
        ASSERT_EQ(ownRows.Status, 200) << ownRows.Body.dump();
        EXPECT_EQ(ownRows.Body["data"]["modelArray"].size(),
                  static_cast<size_t>(Rows(table, own)));
        const TAnswer byAgreement = send("GET", c.Table, {{"idConvenio", ofOther}}, nullptr);
        EXPECT_EQ(byAgreement.Status, 200) << byAgreement.Body.dump();
        EXPECT_TRUE(!byAgreement.Body["data"].is_object() ||
                    byAgreement.Body["data"].value("modelArray", TJson::array()).empty())
            << byAgreement.Body.dump();
        const int otherRow = static_cast<int>(
            Count("SELECT MIN(ID) N FROM " + table + " WHERE ID_CONVENIO = " + ofOther));
        const TAnswer byId = send("GET", c.Table, {{"id", std::to_string(otherRow)}}, nullptr);
        EXPECT_EQ(byId.Status, 200) << byId.Body.dump();
        EXPECT_TRUE(!byId.Body["data"].is_object() ||
                    byId.Body["data"].value("modelArray", TJson::array()).empty())
            << byId.Body.dump();
        const TAnswer all = send("GET", c.Table, {}, nullptr);
        ASSERT_EQ(all.Status, 200) << all.Body.dump();
        // Resolves each listed row to its agreement and reads that agreement's entity; a row of
        // any entity other than 1 fails the test.
        for (const TJson& row : all.Body["data"].value("modelArray", TJson::array()))
            EXPECT_EQ(Count("SELECT ENT_CODIGO N FROM CON_CONVENIO WHERE ID = " +
                            std::to_string(row["idConvenio"].get<int>())),
                      1)
                << row.dump();

        // The save, of one row and of a batch with a row of entity 1's agreement first.
        TJson row = c.Row;
        row["idConvenio"] = other;
        const TAnswer saved = send("POST", c.Table, {}, row);
        EXPECT_EQ(saved.Status, 400) << saved.Body.dump();
        // The refusal is searched for in the whole dumped answer, without fixing the member that
        // holds it. The search works with the accented text because dump() leaves such characters
        // unescaped by default.
        EXPECT_NE(saved.Body.dump().find(refusal), std::string::npos) << saved.Body.dump();
        TJson mine = c.Row;
        mine["idConvenio"] = own;
        // The first row would be acceptable alone. Both rows are built from c.Row, so the count
        // over both agreements also catches a first row that was stored before the second was
        // refused.
        const TAnswer batch =
            send("POST", c.Table, {}, TJson{{"modelArray", TJson::array({mine, row})}});
        EXPECT_EQ(batch.Status, 400) << batch.Body.dump();
        EXPECT_NE(batch.Body.dump().find(refusal), std::string::npos) << batch.Body.dump();
        EXPECT_EQ(Count("SELECT COUNT(*) N FROM " + table + " WHERE ID_CONVENIO IN (" +
                        std::to_string(own) + ", " + ofOther + ") AND " + c.Trace),
                  0);

        // The delete, naming the agreement, a row of it, or both agreements: refused whole.
        for (const TParams& query : {TParams{{"idConvenio", ofOther}},
                                     TParams{{"id", std::to_string(otherRow)}},
                                     TParams{{"idConvenio", ofBoth}}}) {
            const TAnswer refused = send("DELETE", c.Table, query, nullptr);
            EXPECT_EQ(refused.Status, 400) << testing_support::QueryString(query);
            EXPECT_EQ(refused.Body["data"], refusal) << refused.Body.dump();
        }
        EXPECT_EQ(Rows(table, other), stored);
        // Entity 1's rows were named together with entity 5's in the last query, so their presence
        // shows that no part of a mixed delete is carried out.
        EXPECT_GT(Rows(table, own), 0);
        // Comes last for its table, because the checks above need rows under entity 1's agreement.
        // It empties this table alone, so the remaining cases still find theirs.
        const TAnswer deleted =
            send("DELETE", c.Table, {{"idConvenio", std::to_string(own)}}, nullptr);
        EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
        EXPECT_EQ(Rows(table, own), 0);
        EXPECT_EQ(Rows(table, other), stored);
    }
}

}  // namespace convenio_tests

