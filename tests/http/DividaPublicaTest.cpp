/*
 * Sends HTTP requests to a running server and checks both the JSON answers and the rows they leave
 * in CON_TITULO and CON_MOV_DIVIDA. The fixture's static helpers build valid bodies, send them
 * through a client made for the call and unpack the answer, while Count reads the database
 * directly, so a wrong write shows even when the answer looks right. Inside a test the steps build
 * on each other: numbers, ids and totals expected late come from rows saved earlier. The numbering
 * tests expect 1 as the first number, so they need tables without rows of their own kind when they
 * start.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The public debt titles ("api/v1/torvane/contabil/titulo/") and the movements of the funded
// debt ("movdivida/").
namespace divida_publica_tests {

using TJson = nlohmann::ordered_json;

const std::string kTitulo = "/api/v1/torvane/contabil/titulo/";
const std::string kMovDivida = "/api/v1/torvane/contabil/movdivida/";

// One entry of the list a refused request returns in "data": Path is the body field at fault, or
// "DELETE" when a deletion is refused, and Message is the exact text expected.
struct TError {
    std::string Path;
    std::string Message;
};

// The helpers are static and reach the server through the shared Session, so what one request
// writes is there for the next. Title and Movement give bodies that save as they are; a test then
// changes only the fields it is about.
class DividaPublicaTest : public testing_support::TSessionSuite {
protected:
    // Only the exact text "POST" posts; another method name goes out as PUT. The client is local
    // to the call, which lets the concurrency test run this from a second thread.
    static TAnswer Send(const std::string& ARoute, const std::string& AMethod,
                        const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(ARoute, body, "application/json")
                                        : client.Put(ARoute, body, "application/json"));
    }
    // AQuery is appended as it stands, so it must bring its own "?". AHeaders carries the paging
    // headers and is empty for a plain list.
    static TAnswer Get(const std::string& ARoute, const std::string& AQuery,
                       const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(ARoute + AQuery, AHeaders));
    }
    static TAnswer Delete(const std::string& ARoute, const std::string& AId) {
        return Answer(Session->Client().Delete(ARoute + AId));
    }
    // The query must name its single value N, since the result is read by that name.
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    // Compares the whole list in order, so an extra, missing or reordered error fails. The size is
    // asserted before the loop because the loop indexes the answer by the expected count. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    static void ExpectErrors(const TAnswer& AAnswer, const std::vector<TError>& AErrors) {
        EXPECT_EQ(AAnswer.Status, 400);
        EXPECT_EQ(AAnswer.Body["status"], false);
        const TJson& errors = AAnswer.Body["data"];
        ASSERT_TRUE(errors.is_array()) << AAnswer.Body.dump();
        ASSERT_EQ(errors.size(), AErrors.size()) << AAnswer.Body.dump();
        for (size_t i = 0; i < AErrors.size(); ++i) {
            EXPECT_EQ(errors[i]["path"], AErrors[i].Path);
            EXPECT_EQ(errors[i]["message"], AErrors[i].Message);
        }
    }
    // Holds no titNuminicial, so as it stands it asks for a new number; a test adds the field to
    // address a given title. AKind goes in unchanged, blanks included.
    static TJson Title(const std::string& AKind) {
        return {{"titNumfinal", 500},
                {"titDataemissao", "02/01/2024"},
                {"titPrazoresgate", "31/12/2030"},
                {"titValor", 1500.5},
                {"titTipo", AKind}};
    }
    // Holds neither "id" nor "mdivCodigo", so it inserts under the next number of AExercise. Type
    // "I" needs no mdivTipoAtualizacao, unlike "A".
    static TJson Movement(int AExercise, int AEntity) {
        return {{"exeAno", AExercise}, {"entCodigo", AEntity},  {"mdivTipo", "I"},
                {"mdivData", "15/03/2024"}, {"mdivValor", 1000}, {"contCodigo", 7},
                {"contAno", 2020},         {"contTipo", 1}};
    }
    // Returns the saved record from "data", where the callers find the number or id given. The
    // status is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value; a failed save is therefore reported and the test continues.
    static TJson Saved(const std::string& ARoute, const TJson& ABody,
                       const std::string& AMethod = "POST") {
        const TAnswer saved = Send(ARoute, AMethod, ABody);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"];
    }
};

TEST_F(DividaPublicaTest, TitlesAreNumberedListedAndDeleted) {
    // A number below 1 (or none) inserts with the next number of the table, by POST or PUT; a
    // number of its own updates that title, or creates it under that number.
    EXPECT_EQ(Saved(kTitulo, Title("1"))["titNuminicial"], 1);
    TJson second = Title("3");
    // A negative number counts as no number: title 1 exists, so this PUT inserts title 2 and does
    // not look for -4.
    second["titNuminicial"] = -4;
    EXPECT_EQ(Saved(kTitulo, second, "PUT")["titNuminicial"], 2);
    TJson fifth = Title("");
    // The blanks around the kind must be gone in the table; the count on TIT_TIPO = '2' below
    // checks it.
    fifth["titTipo"] = " 2 ";
    fifth["titNuminicial"] = 5;
    EXPECT_EQ(Saved(kTitulo, fifth, "PUT")["titNuminicial"], 5);
    // The next number follows the largest one, not the first gap: with 1, 2 and 5 stored it is 6,
    // and 3 stays free.
    EXPECT_EQ(Saved(kTitulo, Title("2"))["titNuminicial"], 6);
    TJson changed = Title("1");
    changed["titNuminicial"] = 1;
    changed["titValor"] = 99.99;
    Saved(kTitulo, changed, "POST");
    // Tells an update from an insert: row 1 must hold the new value, with the day/month/year dates
    // stored as real dates, 02/01/2024 being 2 January.
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TITULO WHERE TIT_NUMINICIAL = 1"
                    " AND TIT_VALOR = 99.99 AND TIT_DATAEMISSAO = '2024-01-02'"
                    " AND TIT_PRAZORESGATE = '2030-12-31' AND TIT_NUMFINAL = 500"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TITULO WHERE TIT_NUMINICIAL = 5"
                    " AND TIT_TIPO = '2'"),
              1);

    // Kind 1 is a treasury bill, any other a security; the list filters by the model's names.
    const TAnswer bills = Get(kTitulo, "?titTipo=1");
    ASSERT_EQ(bills.Status, 200) << bills.Body.dump();
    ASSERT_EQ(bills.Body["data"]["conTitulos"].size(), 1u) << bills.Body.dump();
    EXPECT_EQ(bills.Body["data"]["conTitulos"][0]["titNuminicial"], 1);
    EXPECT_EQ(bills.Body["data"]["conTitulos"][0]["titDataemissao"], "02/01/2024");
    EXPECT_EQ(bills.Body["data"]["conTitulos"][0]["titTipoDescricao"],
              "1-Letra do Tesouro Municipal");
    // Title 2 was saved with kind "3", yet its description starts with "2-": the text has two
    // forms only and does not echo the stored kind.
    const TAnswer other = Get(kTitulo, "?titNuminicial=2");
    EXPECT_EQ(other.Body["data"]["conTitulos"][0]["titTipoDescricao"], "2-Título da Dívida Pública");
    // With no match "data" is an empty object, without a "conTitulos" list, so a reader must not
    // count on that member.
    const TAnswer none = Get(kTitulo, "?titNuminicial=77");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object());

    // The "offset" header is the page size, not a number of rows to skip. In descending order the
    // titles are 6, 5, 2, 1, so page 2 of size 2 holds 2 and 1. The total counts the 4 titles, not
    // the 2 on the page, and comes as text.
    const TAnswer page = Get(kTitulo, "?orderBy=titNuminicial desc",
                             {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    ASSERT_EQ(page.Body["data"]["conTitulos"].size(), 2u) << page.Body.dump();
    EXPECT_EQ(page.Body["data"]["conTitulos"][0]["titNuminicial"], 2);
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "4") << page.Body.dump();

    // A title no contract names goes once, then is missing.
    const TAnswer deleted = Delete(kTitulo, "6");
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Título excluído.");
    // A well-formed number without a title is answered 200 with status false, while an identifier
    // that is no number gets 400.
    const TAnswer missing = Delete(kTitulo, "6");
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Título não encontrado.");
    const TAnswer malformed = Delete(kTitulo, "seis");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir o Título da Dívida.");
}

// A contract of funded debt names its title by the first number: while one does, the title
// stays; once none does, it goes.
TEST_F(DividaPublicaTest, ATitleNamedByAContractIsNotDeleted) {
    auto db = Session->Database();
    TJson title = Title("2");
    title["titNuminicial"] = 9301;
    // No title has this number yet, so the PUT creates it. The high number keeps it apart from
    // titles numbered from 1.
    Saved(kTitulo, title, "PUT");
    db->ExecuteSql("INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, ENT_CODIGO, TIT_NUMINICIAL)"
                   " VALUES (9301, 9301, 2024, 1, 9301)");
    // The refusal has the same shape as the field errors, with "DELETE" in place of a field name,
    // so the same helper checks it.
    ExpectErrors(Delete(kTitulo, "9301"),
                 {{"DELETE", "O Sistema não pode permitir a exclusão do registro porque está "
                             "vinculado a um contrato de dívida fundada."}});
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TITULO WHERE TIT_NUMINICIAL = 9301"), 1);
    db->ExecuteSql("DELETE FROM CON_CONTRATO WHERE ID = 9301");
    const TAnswer deleted = Delete(kTitulo, "9301");
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Título excluído.") << deleted.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TITULO WHERE TIT_NUMINICIAL = 9301"), 0);
}

TEST_F(DividaPublicaTest, TitleAndMovementRulesNameEveryFieldAtOnce) {
    struct Case {
        const char* what;
        std::string route;
        TJson body;
        std::vector<TError> errors;
    };
    TJson blankTitle = Title("  ");
    blankTitle["titNumfinal"] = 0;
    // An edit mask left unfilled, with underscores here and blanks in the next date, counts as no
    // date and gives the "not informed" message, not the invalid date one.
    blankTitle["titDataemissao"] = "__/__/____";
    blankTitle["titPrazoresgate"] = "  /  /    ";
    blankTitle["titValor"] = 0;
    TJson update = Movement(2024, 1);
    // The kind is compared without its surrounding blanks, so " A " is an update and must bring
    // mdivTipoAtualizacao.
    update["mdivTipo"] = " A ";
    TJson lowerCase = Movement(2024, 1);
    lowerCase["mdivTipo"] = "a";
    // The zero value keeps the request refused, so its error list can be read: a single entry
    // proves that "a" did not also ask for mdivTipoAtualizacao.
    lowerCase["mdivValor"] = 0;
    const std::vector<Case> cases = {
        {"title without anything",
         kTitulo,
         TJson::object(),
         {{"titNumfinal", "Número Final não informado."},
          {"titDataemissao", "Data de Emissão não informada."},
          {"titPrazoresgate", "Data do Prazo de Resgate não informada."},
          {"titValor", "Valor não informado."},
          {"titTipo", "O Tipo não foi informado."}}},
        {"title of zeros and empty dates",
         kTitulo,
         blankTitle,
         {{"titNumfinal", "Número Final não informado."},
          {"titDataemissao", "Data de Emissão não informada."},
          {"titPrazoresgate", "Data do Prazo de Resgate não informada."},
          {"titValor", "Valor não informado."},
          {"titTipo", "O Tipo não foi informado."}}},
        {"movement without anything",
         kMovDivida,
         TJson::object(),
         {{"mdivData", "Informe a data da movimentação."},
          {"mdivTipo", "Informe o tipo da movimentação."},
          {"mdivValor", "Informe o valor da movimentação."},
          {"contCodigo", "Informe o número do contrato da movimentação."},
          {"contAno", "Informe o ano do contrato da movimentação."},
          {"contTipo", "Informe a tipo do contrato da movimentação."}}},
        {"an update needs its kind",
         kMovDivida,
         update,
         {{"mdivTipoAtualizacao", "Informe o tipo da atualização da movimentação."}}},
        {"a lower-case a is no update; the value may not be 0",
         kMovDivida,
         lowerCase,
         {{"mdivValor", "Informe o valor da movimentação."}}},
    };
    // Taken before the refused requests and compared at the end, so the check holds whatever rows
    // were there already.
    const int titles = Count("SELECT COUNT(*) AS N FROM CON_TITULO");
    const int movements = Count("SELECT COUNT(*) AS N FROM CON_MOV_DIVIDA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectErrors(Send(c.route, "POST", c.body), c.errors);
    }
    // A date that is no date fails the save and writes nothing.
    TJson wrongDate = Title("1");
    // 31 February is filled in, so it passes the field rules and fails later, when it is read as a
    // date. That is why the answer carries one text in "data" and the reason in "error", not a
    // list of fields.
    wrongDate["titPrazoresgate"] = "31/02/2030";
    const TAnswer failed = Send(kTitulo, "POST", wrongDate);
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar o Título da Dívida");
    EXPECT_EQ(failed.Body["error"], "Data inválida '31/02/2030'") << failed.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TITULO"), titles);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_MOV_DIVIDA"), movements);
}

TEST_F(DividaPublicaTest, MovementsAreNumberedPerExerciseAndUpdatedByRow) {
    // Numbers run per exercise, whatever the entity; "id" 0 inserts even by PUT, and a body
    // without exercise or entity takes the request's (2024, entity 1). A negative value is kept.
    const TJson first = Saved(kMovDivida, Movement(2025, 1));
    EXPECT_EQ(first["mdivCodigo"], 1);
    TJson otherEntity = Movement(2025, 2);
    otherEntity["id"] = 0;
    // Only a value of 0 counts as missing; the sign is no reason to refuse.
    otherEntity["mdivValor"] = -250.75;
    const TJson second = Saved(kMovDivida, otherEntity, "PUT");
    EXPECT_EQ(second["mdivCodigo"], 2);
    TJson bare = Movement(2025, 1);
    bare.erase("exeAno");
    bare.erase("entCodigo");
    const TJson fromRequest = Saved(kMovDivida, bare);
    // Exercise 2025 already has 1 and 2, but this movement falls in 2024, where the numbering
    // starts again at 1.
    EXPECT_EQ(fromRequest["mdivCodigo"], 1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_MOV_DIVIDA WHERE ID = " +
                    std::to_string(fromRequest["id"].get<int>()) +
                    " AND EXE_ANO = 2024 AND ENT_CODIGO = 1 AND USUARIO = 1"
                    " AND DATAMOD = CURRENT_DATE"),
              1);

    // An update writes row "id" alone: it clears the ledger link, keeps the book entry, and
    // may not take the number another movement of the exercise holds.
    const int firstId = first["id"].get<int>();
    const int secondId = second["id"].get<int>();
    // Both links are set by SQL so that the next save has something to clear (31) and something to
    // keep (41); with both null the check would prove nothing.
    Session->Database()->ExecuteSql(
        "UPDATE CON_MOV_DIVIDA SET LVR_RAZAO_PATRIMONIAL = 31, NCLVR_LCTO = 41 WHERE ID = ?",
        {firstId});
    // The edit names its row by "id" and carries no mdivCodigo, so the movement must keep number 1
    // rather than take a new one. It goes by POST: the id, not the method, makes it an update.
    TJson edit = Movement(2025, 1);
    edit["id"] = firstId;
    edit["mdivTipo"] = "A";
    edit["mdivTipoAtualizacao"] = "M";
    const TJson edited = Saved(kMovDivida, edit);
    EXPECT_EQ(edited["mdivCodigo"], 1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_MOV_DIVIDA WHERE ID = " +
                    std::to_string(firstId) +
                    " AND MDIV_CODIGO = 1 AND MDIV_TIPO = 'A' AND MDIV_TIPO_ATUALIZACAO = 'M'"
                    " AND LVR_RAZAO_PATRIMONIAL IS NULL AND NCLVR_LCTO = 41"),
              1);
    TJson taken = edit;
    // Number 2 of 2025 belongs to entity 2's movement, and entity 1 still may not take it, because
    // the numbers are shared by the entities of an exercise.
    taken["mdivCodigo"] = 2;
    const TAnswer clash = Send(kMovDivida, "PUT", taken);
    EXPECT_EQ(clash.Status, 400) << clash.Body.dump();
    EXPECT_EQ(clash.Body["data"], "Não foi possível salvar a Movimentação da Dívida Fundada.");
    EXPECT_EQ(clash.Body["error"], "Já existe a Movimentação da Dívida Fundada 2 no exercício 2025.");
    TJson unknown = edit;
    // An id without a row is an error on save; it does not fall back to an insert. The count of 3
    // below confirms that nothing was added.
    unknown["id"] = secondId + 1000;
    const TAnswer gone = Send(kMovDivida, "PUT", unknown);
    EXPECT_EQ(gone.Status, 400);
    EXPECT_EQ(gone.Body["error"], "Movimentação da Dívida Fundada não encontrada.");
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_MOV_DIVIDA WHERE ID = " +
                    std::to_string(secondId) + " AND MDIV_CODIGO = 2 AND ENT_CODIGO = 2"
                    " AND MDIV_VALOR = -250.75"),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_MOV_DIVIDA"), 3);

    // The request's entity's movements of every exercise are listed unless the query filters
    // them; another entity's never, not even when the query names it.
    const TAnswer of2025 = Get(kMovDivida, "?exeAno=2025&orderBy=mdivCodigo");
    ASSERT_EQ(of2025.Status, 200) << of2025.Body.dump();
    const TJson& rows = of2025.Body["data"]["conMovDividas"];
    ASSERT_EQ(rows.size(), 1u) << of2025.Body.dump();
    EXPECT_EQ(rows[0]["nclvrLcto"], 41);
    EXPECT_EQ(rows[0]["lvrRazaoPatrimonial"], nullptr);
    EXPECT_EQ(rows[0]["mdivData"], "15/03/2024");
    EXPECT_EQ(rows[0]["entCodigo"], 1);
    // Number 2 exists only for entity 2, so entity 1's request finds nothing.
    EXPECT_EQ(Get(kMovDivida, "?mdivCodigo=2").Body["data"], TJson::object());
    auto otherEntity2 = Session->Client();
    // This replaces the client's default headers as a whole, so the exercise and the "competencia"
    // are given again along with the entity.
    otherEntity2.set_default_headers(
        {{"entidade", "2"}, {"exercicio", "2024"}, {"competencia", "1"}});
    const TAnswer ofEntity2 = Answer(otherEntity2.Get(kMovDivida));
    ASSERT_EQ(ofEntity2.Status, 200) << ofEntity2.Body.dump();
    ASSERT_EQ(ofEntity2.Body["data"]["conMovDividas"].size(), 1u) << ofEntity2.Body.dump();
    EXPECT_EQ(ofEntity2.Body["data"]["conMovDividas"][0]["id"], secondId);
    // Entity 1 has two movements, one in 2025 and one in 2024; with pages of one row, page 2 holds
    // the other one and the total stays 2.
    const TAnswer page =
        Get(kMovDivida, "?orderBy=id", {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    ASSERT_EQ(page.Body["data"]["conMovDividas"].size(), 1u) << page.Body.dump();
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "2") << page.Body.dump();
    EXPECT_EQ(Get(kMovDivida, "?contCodigo=999").Body["data"], TJson::object());

    // Entity 2's movement is none of entity 1's requests: it goes by a request of entity 2.
    const TAnswer notOfEntity1 = Delete(kMovDivida, std::to_string(secondId));
    EXPECT_EQ(notOfEntity1.Body["error"], "Movimentação da Dívida Fundada não encontrada.")
        << notOfEntity1.Body.dump();
    const TAnswer deleted =
        Answer(otherEntity2.Delete(kMovDivida + std::to_string(secondId)));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Movimentação da Dívida Fundada excluída.");
    const TAnswer missing = Delete(kMovDivida, std::to_string(secondId));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Movimentação da Dívida Fundada não encontrada.");
    // The whole identifier must be a number: "1x" is refused and not read as 1.
    const TAnswer malformed = Delete(kMovDivida, "1x");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir a Movimentação da Dívida Fundada.");
}

// A concurrent insert took the next number without committing yet: the save waits on the key,
// takes the following number and leaves the other row as it was.
TEST_F(DividaPublicaTest, ANewNumberNeverOverwritesAConcurrentInsert) {
    struct Case {
        const char* what;
        std::string route;
        TJson body;
        std::string otherRow;  // the concurrent insert of number 1
        std::string numberMember;
        std::string otherKept;  // counts 1 while the other row is as it was inserted
    };
    // Each concurrent row differs from the body sent, 77 against 500 as final number, or entity 3
    // and type 'X' against entity 1 and 'I', so an overwrite would bring otherKept down to 0.
    const std::vector<Case> cases = {
        {"title", kTitulo, Title("1"),
         "INSERT INTO CON_TITULO (TIT_NUMINICIAL, TIT_NUMFINAL) VALUES (1, 77)", "titNuminicial",
         "SELECT COUNT(*) AS N FROM CON_TITULO WHERE TIT_NUMINICIAL = 1 AND TIT_NUMFINAL = 77"},
        {"movement", kMovDivida, Movement(2024, 1),
         "INSERT INTO CON_MOV_DIVIDA (MDIV_CODIGO, EXE_ANO, ENT_CODIGO, MDIV_TIPO)"
         " VALUES (1, 2024, 3, 'X')",
         "mdivCodigo",
         "SELECT COUNT(*) AS N FROM CON_MOV_DIVIDA WHERE MDIV_CODIGO = 1 AND EXE_ANO = 2024"
         " AND ENT_CODIGO = 3 AND MDIV_TIPO = 'X'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto other = Session->Database();
        // The insert stays uncommitted while the save runs, so number 1 is held by its key but not
        // yet visible to the server's own reading of the table.
        ASSERT_TRUE(other->Starttransaction());
        other->ExecuteSql(c.otherRow);
        // launch::async forces a second thread; a deferred call would not send the request until
        // get(), and wait_for would not report a timeout.
        auto saved = std::async(std::launch::async, [&] { return Send(c.route, "POST", c.body); });
        // A save that ends within 400 ms did not wait for the key, so the timeout is the expected
        // result here.
        ASSERT_EQ(saved.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
            << "the save must wait for the key";
        // The commit must come before get(): the save is waiting for this transaction to end, and
        // get() would wait for the save.
        ASSERT_TRUE(other->CommitTransaction());
        const TAnswer answer = saved.get();
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        // Once the other row is committed, number 1 is taken, so the save has to try again and end
        // with 2.
        EXPECT_EQ(answer.Body["data"][c.numberMember], 2);
        EXPECT_EQ(Count(c.otherKept), 1);
    }
}

}  // namespace divida_publica_tests
