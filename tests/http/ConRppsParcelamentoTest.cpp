// The contribution-debt instalment agreements ("api/v1/torvane/contabil/parcelamento/"): the
// checks of a save answered at once, the generated instalments (1000.00 and 100.00 in 3,
// 100.00 cut in 3, the due dates from 31/01/2024, a single instalment), a paid agreement
// keeping its instalments,
// fewer instalments removing the surplus, an instalment sent to the audit court left as stored,
// the numbering by "parcCodigo" within the request's entity and exercise (also under concurrent
// saves), the answer after the commit, the list, the detail, the new-agreement list with each
// exclusion, and the delete with its refusals.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

namespace rpps_parcelamento_tests {

using TJson = nlohmann::ordered_json;

// The trailing slash matters, because the helpers append directly to this root. An empty path is
// the list, a "?" starts its filter, "detalhe/?id=" is one agreement with its instalments,
// "novoparcelamento" is the list for a new agreement, and a bare id is what a delete takes.
const std::string kRoot = "/api/v1/torvane/contabil/parcelamento/";
// A save that fails outright answers this text in "data", with the cause in "error". A save
// refused by the checks puts an array of path and message there instead.
const char* const kSaveFailure = "Não foi possível salvar o parcelamento";
// Both the detail and the delete report this in "error", but with different statuses: the detail
// answers 400, the delete 200 with "status" false.
const char* const kNotLocated = "Parcelamento não localizado.";
const char* const kPaid = "Existem parcelas pagas para este parcelamento não podendo ser excluido.";
const char* const kCancelled =
    "Este parcelamento foi anulado através de nota de lançamento e não pode ser excluído.";
const char* const kPrincipalTooSmall =
    "O valor da parcela não pode ficar zero ou negativo. Verifique o valor pela quantidade de "
    "parcelas.";
// The two blanks before "pela" are part of the expected answer, as messages are compared character
// by character.
const char* const kJurosTooSmall =
    "O valor dos juros da parcela não pode ficar zero ou negativo. Verifique o valor dos juros  "
    "pela quantidade de parcelas.";

// Requests go through the HTTP client while the database handle prepares rows and reads them back,
// so a test sees what was really stored and not only what the answer claims.
class ConRppsParcelamentoTest : public testing_support::TSessionSuite {
protected:
    // The tests share one database and count whole tables, and the first agreement saved must get
    // number 1, so each starts with these tables empty. The journal details go too: a row left by
    // the delete test would still link agreement 4 of 2024 and have its delete refused.
    void SetUp() override {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_RPPS_PARCELAMENTO_MOV");
        db->ExecuteSql("DELETE FROM CON_RPPS_PARCELAMENTO");
        db->ExecuteSql("DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP_DET");
    }

    // A complete open agreement of 3 instalments of 1000.00 principal and 100.00 charges, both
    // parts rounded, from 31/01/2024, changed by AChanges.
    static TJson Agreement(const TJson& AChanges = TJson::object()) {
        // "parcCodigo" 0 asks for a new number, so a test that means an existing agreement must
        // override it.
        TJson body = {{"parcCodigo", 0},
                      {"ugCodigo", "001"},
                      {"historico", "Parcelamento de contribuições patronais"},
                      {"parcIndice", "IPCA"},
                      {"parcDatainicio", "31/01/2024"},
                      {"parcDatafim", "30/04/2024"},
                      {"parcQtdeparcelas", 3},
                      {"parcValprincipaldevido", 1000.00},
                      {"parcValencargosdevido", 100.00},
                      {"parcTotaldevido", 1100.00},
                      {"parcValorpago", 0},
                      {"parcArredondaPrincipal", 1},
                      {"parcArredondaJuros", 1},
                      {"leiNumero", 1234},
                      {"leiAno", 2023},
                      {"taxaJuros", 0.5}};
        // The merge replaces whole members and derives nothing: a test that changes the principal
        // to 600.00 still sends 1100.00 as "parcTotaldevido" and the same end date. A null in the
        // changes is sent as null, which is how the missing quantity is tested.
        body.update(AChanges);
        return body;
    }
    static TAnswer Save(const TJson& ABody, bool APut = false) {
        // POST and PUT send the same body to the same address. The verb does not choose between
        // insert and update; the numbering test saves a new agreement by PUT and an existing one
        // by POST.
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot, ABody.dump(), "application/json")
                           : client.Post(kRoot, ABody.dump(), "application/json"));
    }
    // A save that must pass: its "data".
    static TJson Saved(const TJson& ABody, bool APut = false) {
        const TAnswer answer = Save(ABody, APut);
        // An EXPECT and not an ASSERT, because googletest's ASSERT macros return without a value
        // and so need a void function. After a failure the test goes on with whatever "data" held,
        // or with an empty object.
        EXPECT_EQ(answer.Status, 200) << ABody.dump() << "\n" << answer.Body.dump();
        return answer.Body.value("data", TJson::object());
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath));
    }
    static TAnswer Delete(const std::string& AId) {
        return Answer(Session->Client().Delete(kRoot + AId));
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        // Only the first column of the row is read, so queries that need several join them into
        // one text. No row and an SQL null both give "null", which keeps either from passing for
        // "0".
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The stored instalments of agreement ACodigo of entity 1 and 2024, in number order, as
    // "number:due date:principal:charges".
    static std::vector<std::string> Instalments(int ACodigo) {
        // The database builds the line, so dates appear as 2024-02-29 and amounts with their two
        // decimals, whatever format the data set would use. Since || with a null gives null, one
        // missing part blanks the whole line.
        auto data = Session->Database()->GetDataSet(
            "SELECT PARCMOV_NUMPARCELA || ':' || PARCMOV_DATA || ':' || PARCMOV_VALORDEVIDO"
            " || ':' || PARCMOV_VALJUROS AS LINHA FROM CON_RPPS_PARCELAMENTO_MOV"
            " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024 AND PARC_CODIGO = " +
            std::to_string(ACodigo) + " ORDER BY PARCMOV_NUMPARCELA");
        std::vector<std::string> lines;
        for (TClientDataSet& rows = data->DataSet(); !rows.Eof(); rows.Next())
            lines.push_back(rows.ValueByName("LINHA").AsString());
        return lines;
    }
    // An agreement written straight into the table (entity 1 unless given, 2024) and its ID.
    static int Insert(int ACodigo, int AEntidade = 1) {
        // The row states a quantity of 2 but gets no instalments; a test that needs them adds them
        // with InsertMov. PARC_NUMERO_PARC and PARC_ANO_PARC are left out, and the list test
        // relies on the first being null.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_RPPS_PARCELAMENTO (PARC_CODIGO, EXE_ANO, ENT_CODIGO, UG_CODIGO,"
            " HISTORICO, PARC_INDICE, PARC_DATAINICIO, PARC_QTDEPARCELAS, PARC_VALPRINCIPALDEVIDO,"
            " PARC_VALENCARGOSDEVIDO, PARC_VALORPAGO) VALUES (" +
            std::to_string(ACodigo) + ", 2024, " + std::to_string(AEntidade) +
            ", '001', 'Direto', 'IPCA', '2024-01-31', 2, 200, 20, 0)");
        // The ID is found again by exercise, number and entity, so a test must not insert the same
        // three twice. If the row is absent, Value gives "null" and std::stoi throws, which ends
        // the test there.
        return std::stoi(Value("SELECT ID FROM CON_RPPS_PARCELAMENTO WHERE EXE_ANO = 2024"
                               " AND PARC_CODIGO = " + std::to_string(ACodigo) +
                               " AND ENT_CODIGO = " + std::to_string(AEntidade)));
    }
    // Changes columns of the agreement AId ("PARC_VALORPAGO = 0.40").
    static void Set(int AId, const std::string& AColumns) {
        Session->Database()->ExecuteSql("UPDATE CON_RPPS_PARCELAMENTO SET " + AColumns +
                                        " WHERE ID = " + std::to_string(AId));
    }
    // An instalment of that agreement written straight into the table.
    static void InsertMov(int AId, int ACodigo, int ANumero, const char* APago = "0",
                          const char* AAnulado = "0", int AEntidade = 1) {
        // The paid and annulled amounts go into the statement as SQL text, hence "0.01" as a
        // string. Number and entity are stored beside the agreement's ID and are not looked up
        // from it, so the caller must pass the same ones given to Insert.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_RPPS_PARCELAMENTO_MOV (PARC_CODIGO, ENT_CODIGO, EXE_ANO,"
            " PARCMOV_NUMPARCELA, PARCMOV_DATA, PARCMOV_VALORDEVIDO, PARCMOV_VALJUROS,"
            " PARCMOV_VALORPAGO, PARC_VALOR_ANULADO, ID_PARCELAMENTO) VALUES (" +
            std::to_string(ACodigo) + ", " + std::to_string(AEntidade) + ", 2024, " +
            std::to_string(ANumero) + ", '2024-02-29', 100, 10, " + APago + ", " + AAnulado +
            ", " + std::to_string(AId) + ")");
    }
    static std::set<int> Codes(const TAnswer& AList) {
        std::set<int> codes;
        const TJson& data = AList.Body["data"];
        // An empty result has no "conRppsParcelamentos" member, and contains is also false when
        // "data" is a plain message. A failed request therefore gives the same empty set as an
        // empty list, so check the status where that difference matters.
        if (data.contains("conRppsParcelamentos"))
            for (const TJson& item : data["conRppsParcelamentos"])
                codes.insert(item["parcCodigo"].get<int>());
        return codes;
    }
};

TEST_F(ConRppsParcelamentoTest, ChecksAreAnsweredAtOnceWithTheBodyMembers) {
    // The amounts show why each split is refused. 0.05 in 10 is 0.005: cut it gives 0.00, and
    // rounded it gives 0.01, so nine take 0.09 and leave -0.04 for the last. Charges of 0.02 in 3
    // round to 0.01, two of them use up all of it, and the last would be 0.00.
    const struct {
        const char* Name;
        TJson Body;
        TJson Errors;
    } cases[] = {
        {"four blanks at once",
         Agreement({{"ugCodigo", ""},
                    {"historico", "   "},
                    {"parcIndice", " "},
                    {"parcDatainicio", " "}}),
         TJson::parse(R"([
            {"path":"ugCodigo","message":"O campo Unidade Gestora é Obrigatório."},
            {"path":"historico","message":"O campo histórico está em branco."},
            {"path":"parcIndice","message":"O Indice de Atualização não é válido."},
            {"path":"parcDatainicio","message":"A data de início de parcelamento não é válido."}])")},
        {"quantity 0: only the quantity",
         Agreement({{"parcQtdeparcelas", 0}}),
         TJson::parse(R"([{"path":"parcQtdeparcelas",
                           "message":"A quantidade de parcelas não é válido."}])")},
        {"no quantity", Agreement({{"parcQtdeparcelas", nullptr}}),
         TJson::parse(R"([{"path":"parcQtdeparcelas",
                           "message":"A quantidade de parcelas não é válido."}])")},
        {"more instalments than fifty years of months",
         Agreement({{"parcQtdeparcelas", 2000000000}}),
         TJson::parse(R"([{"path":"parcQtdeparcelas",
                           "message":"A quantidade de parcelas não é válido."}])")},
        {"principal 0.05 in 10 instalments, cut",
         Agreement({{"parcValprincipaldevido", 0.05},
                    {"parcValencargosdevido", 0},
                    {"parcQtdeparcelas", 10},
                    {"parcArredondaPrincipal", 0}}),
         TJson{{{"path", "parcQtdeparcelas"}, {"message", kPrincipalTooSmall}}}},
        {"principal 0.05 in 10 instalments, rounded: the last would be negative",
         Agreement({{"parcValprincipaldevido", 0.05},
                    {"parcValencargosdevido", 0},
                    {"parcQtdeparcelas", 10}}),
         TJson{{{"path", "parcQtdeparcelas"}, {"message", kPrincipalTooSmall}}}},
        {"charges 0.02 in 3 instalments",
         Agreement({{"parcValencargosdevido", 0.02}}),
         TJson{{{"path", "parcQtdeparcelas"}, {"message", kJurosTooSmall}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Save(c.Body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        // The whole array is compared, so the order of the errors counts. TJson keeps insertion
        // order and compares objects in that order too, so "path" has to come before "message" on
        // both sides.
        EXPECT_EQ(answer.Body["data"], c.Errors) << answer.Body.dump();
    }
    // Every refused case must stop before the first write; a row left behind here means a check
    // ran too late.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO"), "0");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO_MOV"), "0");

    // Nothing owed is no fault: principal and charges 0.00 in 10 instalments of zero.
    Saved(Agreement({{"parcValprincipaldevido", 0.00},
                                        {"parcValencargosdevido", 0.00},
                                        {"parcQtdeparcelas", 10}}));
    // The body still carries a total of 1100.00, so it is the principal and the charges themselves
    // that decide whether zero instalments are accepted.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO_MOV WHERE PARCMOV_VALORDEVIDO = 0"
                    " AND PARCMOV_VALJUROS = 0"),
              "10");

    // A body that is no object, and a date that does not read: the save's failure.
    const TAnswer noObject = Answer(Session->Client().Post(kRoot, "[1]", "application/json"));
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], kSaveFailure);
    const TAnswer badDate = Save(Agreement({{"parcDatainicio", "31/02/2024"}}));
    EXPECT_EQ(badDate.Status, 400) << badDate.Body.dump();
    EXPECT_EQ(badDate.Body["data"], kSaveFailure);
    // A start date must exist in the calendar as sent. Moving day 31 to the end of a shorter month
    // applies only to the due dates computed from it.
    EXPECT_EQ(badDate.Body["error"], "Data inválida '31/02/2024'");
    // The one row is the agreement of zero amounts saved above; neither failed save added another.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO"), "1");
}

TEST_F(ConRppsParcelamentoTest, GeneratesTheInstalmentsWithTheirDatesAndParts) {
    // 1000.00 and 100.00 in 3, both rounded, from 31/01/2024: a day February and April lack
    // becomes their last day; the last instalment takes the rest.
    const TJson first = Saved(Agreement());
    EXPECT_FALSE(first.contains("processoContabilizacao")) << first.dump();
    // Each due date is counted from the start date and not from the previous due date: two months
    // after 31/01 is 31/03, although the first instalment fell on 29/02. The last parts are
    // 1000.00 - 2 x 333.33 = 333.34 and 100.00 - 2 x 33.33 = 33.34.
    EXPECT_EQ(Instalments(first["parcCodigo"].get<int>()),
              (std::vector<std::string>{"1:2024-02-29:333.33:33.33", "2:2024-03-31:333.33:33.33",
                                        "3:2024-04-30:333.34:33.34"}));
    // Each instalment names its agreement; nothing of it is paid.
    const std::string id = std::to_string(first["id"].get<int>());
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO_MOV WHERE ID_PARCELAMENTO = " + id +
                    " AND PARCMOV_VALORPAGO = 0 AND PARCMOV_JUROSPAGO = 0"
                    " AND PARC_VALOR_ANULADO = 0 AND PARCMOV_DATAPAG IS NULL AND USUARIO = 1"
                    " AND DATAMOD = CURRENT_DATE"),
              "3");

    // 100.00 in 3, cut: 33.33, 33.33, 33.34.
    const TJson cut = Saved(Agreement({{"parcValprincipaldevido", 100.00},
                                       {"parcValencargosdevido", 0},
                                       {"parcArredondaPrincipal", 0},
                                       {"parcArredondaJuros", 0},
                                       {"parcDatainicio", "15/11/2024"}}));
    // The second and third instalments fall due in 2025 but are still found under exercise 2024:
    // they carry the agreement's exercise and not the year of their due date.
    EXPECT_EQ(Instalments(cut["parcCodigo"].get<int>()),
              (std::vector<std::string>{"1:2024-12-15:33.33:0.00", "2:2025-01-15:33.33:0.00",
                                        "3:2025-02-15:33.34:0.00"}));

    // Rounded and cut parts differ: 100.00 rounded in 6 gives 16.67 (the last 16.65), 10.00 cut
    // gives 1.66 (the last 1.70).
    const TJson rounded = Saved(Agreement({{"parcValprincipaldevido", 100.00},
                                           {"parcValencargosdevido", 10.00},
                                           {"parcQtdeparcelas", 6},
                                           {"parcArredondaPrincipal", 1},
                                           {"parcArredondaJuros", 2}}));
    // Value 1 rounds a part; 2 cuts it, just as 0 did in the case before. The rest goes to the
    // last instalment in either direction: 100.00 - 5 x 16.67 = 16.65 is below the others, 10.00 -
    // 5 x 1.66 = 1.70 above them.
    const auto six = Instalments(rounded["parcCodigo"].get<int>());
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six[0], "1:2024-02-29:16.67:1.66");
    EXPECT_EQ(six[5], "6:2024-07-31:16.65:1.70");

    // One instalment: the amounts cut to cents, one month after the start.
    const TJson one = Saved(Agreement({{"parcQtdeparcelas", 1},
                                       {"parcValprincipaldevido", 250.129},
                                       {"parcValencargosdevido", 10.999},
                                       {"parcDatainicio", "10/05/2024"}}));
    // Both rounding members are still 1 in this body, yet 250.129 gives 250.12 and not 250.13, and
    // 10.999 gives 10.99 and not 11.00. A single instalment does not follow them.
    EXPECT_EQ(Instalments(one["parcCodigo"].get<int>()),
              (std::vector<std::string>{"1:2024-06-10:250.12:10.99"}));

    // The detail carries them with their net value.
    const TAnswer detail = Get("detalhe/?id=" + id);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& movs = detail.Body["data"]["parcelamentoMov"];
    ASSERT_EQ(movs.size(), 3u) << detail.Body.dump();
    EXPECT_EQ(movs[0]["parcmovNumparcela"], 1);
    EXPECT_EQ(movs[0]["parcmovData"], "29/02/2024");
    // With nothing paid or annulled the value is principal plus charges: 333.33 + 33.33 = 366.66,
    // and for the last 333.34 + 33.34 = 366.68.
    EXPECT_DOUBLE_EQ(movs[0]["parcValor"].get<double>(), 366.66);
    EXPECT_DOUBLE_EQ(movs[2]["parcValor"].get<double>(), 366.68);
    EXPECT_EQ(movs[2]["idParcelamento"], first["id"]);
}

TEST_F(ConRppsParcelamentoTest, APaidAgreementKeepsItsInstalmentsAndFewerRemoveTheSurplus) {
    const TJson saved = Saved(Agreement({{"parcQtdeparcelas", 5}}));
    const int codigo = saved["parcCodigo"];
    ASSERT_EQ(Instalments(codigo).size(), 5u);

    // Saved again, open, with 2 instalments: the surplus goes and the rest is regenerated.
    Saved(Agreement({{"parcCodigo", codigo}, {"parcQtdeparcelas", 2}}), true);
    // The amounts are split anew over the two that remain, 1000.00 / 2 and 100.00 / 2, where five
    // instalments had 200.00 and 20.00 each.
    EXPECT_EQ(Instalments(codigo),
              (std::vector<std::string>{"1:2024-02-29:500.00:50.00", "2:2024-03-31:500.00:50.00"}));

    // Paid: the row changes, the instalments stay as they were, whatever the quantity says.
    const TJson paid = Saved(Agreement({{"parcCodigo", codigo},
                                        {"parcQtdeparcelas", 6},
                                        {"parcValprincipaldevido", 9000.00},
                                        {"parcValorpago", 150.00},
                                        {"historico", "Pago em parte"}}),
                             true);
    // The stored paid amount was still 0 before this save, so the 150.00 sent with it is enough to
    // stop the regeneration.
    EXPECT_EQ(paid["parcCodigo"], codigo);
    const std::string row = " FROM CON_RPPS_PARCELAMENTO WHERE PARC_CODIGO = " +
                            std::to_string(codigo);
    // The stored quantity may then differ from the number of instalments: the row says 6 while two
    // exist. Code that reads the quantity of a paid agreement must not take it for a row count.
    EXPECT_EQ(Value("SELECT PARC_QTDEPARCELAS || '/' || PARC_VALORPAGO || '/' || HISTORICO" + row),
              "6/150.00/Pago em parte");
    EXPECT_EQ(Instalments(codigo),
              (std::vector<std::string>{"1:2024-02-29:500.00:50.00", "2:2024-03-31:500.00:50.00"}));
}

TEST_F(ConRppsParcelamentoTest, AnInstalmentSentToTheAuditCourtIsLeftAsStored) {
    const TJson saved = Saved(Agreement());
    const int codigo = saved["parcCodigo"];
    const std::string id = std::to_string(saved["id"].get<int>());
    auto db = Session->Database();
    // Instalment 2 went to the court, with the values it had then.
    db->ExecuteSql(
        "UPDATE CON_RPPS_PARCELAMENTO_MOV SET PROTOCOLO = 'TCE-2024-77', PARCMOV_VALORDEVIDO = 999.99,"
        " PARCMOV_DATA = '2024-03-05' WHERE PARCMOV_NUMPARCELA = 2 AND ID_PARCELAMENTO = " + id);
    // The row's ID is remembered because equal values alone would not show that the instalment was
    // kept; it could have been deleted and written again.
    const std::string kept2 = Value(
        "SELECT ID FROM CON_RPPS_PARCELAMENTO_MOV WHERE PARCMOV_NUMPARCELA = 2 AND ID_PARCELAMENTO = " +
        id);

    // Regenerated with other amounts: 1 and 3 follow, 2 stays as the court has it.
    Saved(Agreement({{"parcCodigo", codigo}, {"parcValprincipaldevido", 600.00}}), true);
    // For instalment 2 the proof lies in the date and the principal, which would otherwise be
    // 2024-03-31 and 200.00. Its charges of 33.33 prove nothing, since the new split gives the
    // same amount.
    EXPECT_EQ(Instalments(codigo),
              (std::vector<std::string>{"1:2024-02-29:200.00:33.33", "2:2024-03-05:999.99:33.33",
                                        "3:2024-04-30:200.00:33.34"}));
    EXPECT_EQ(Value("SELECT ID FROM CON_RPPS_PARCELAMENTO_MOV WHERE PARCMOV_NUMPARCELA = 2"
                    " AND PARC_CODIGO = " + std::to_string(codigo)),
              kept2);
    EXPECT_EQ(Value("SELECT PROTOCOLO FROM CON_RPPS_PARCELAMENTO_MOV WHERE ID = " + kept2),
              "TCE-2024-77");

    // One instalment: 3 goes, the protocolled 2 survives the regeneration's delete.
    Saved(Agreement({{"parcCodigo", codigo}, {"parcQtdeparcelas", 1}}), true);
    // The body is back to the default 1000.00, so the single instalment takes all of it.
    // Instalment 2 stays beside it, and the instalments of this agreement now add up to more than
    // is owed.
    EXPECT_EQ(Instalments(codigo),
              (std::vector<std::string>{"1:2024-02-29:1000.00:100.00",
                                        "2:2024-03-05:999.99:33.33"}));

    // The delete of the agreement leaves it too.
    const TAnswer deleted = Delete(id);
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO"), "0");
    // The instalment outlives its agreement, so a reader of this table can meet an ID_PARCELAMENTO
    // with no agreement behind it.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO_MOV"), "1");
    EXPECT_EQ(Value("SELECT MIN(ID) FROM CON_RPPS_PARCELAMENTO_MOV"), kept2);
}

TEST_F(ConRppsParcelamentoTest, NumbersByParcCodigoWithinTheRequestsEntityAndExercise) {
    // Another entity's and another exercise's agreements do not count.
    Insert(40, 2);
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_RPPS_PARCELAMENTO (ID, PARC_CODIGO, EXE_ANO, ENT_CODIGO, HISTORICO)"
        " VALUES (5000, 50, 2023, 1, 'De 2023')");

    // The first agreement is 1; the body's entity and exercise are not written, and the id does
    // not decide: the agreement of ID 5000 stays as it was.
    const TJson first = Saved(Agreement({{"id", 5000}, {"entCodigo", 2}, {"exeAno", 2020}}));
    // Were the other entity or the other exercise counted, the number would be 41 or 51.
    EXPECT_EQ(first["parcCodigo"], 1);
    EXPECT_EQ(first["entCodigo"], 1);
    EXPECT_EQ(first["exeAno"], 2024);
    const int id = first["id"];
    ASSERT_GT(id, 0);
    EXPECT_NE(id, 5000);
    EXPECT_EQ(Value("SELECT PARC_CODIGO || '/' || EXE_ANO || '/' || HISTORICO"
                    " FROM CON_RPPS_PARCELAMENTO WHERE ID = 5000"),
              "50/2023/De 2023");
    // The answer came after the commit: another connection reads the row and its instalments.
    const std::string row = " FROM CON_RPPS_PARCELAMENTO WHERE ID = " + std::to_string(id);
    // The entity and exercise are read from the table as well, since the answer alone could be
    // right while the body's 2 and 2020 had been written.
    EXPECT_EQ(Value("SELECT ENT_CODIGO || '/' || EXE_ANO || '/' || PARC_CODIGO || '/' || USUARIO" +
                    row),
              "1/2024/1/1");
    // Read as a field, the date comes in the data set's format with a time; Instalments has the
    // database turn dates into text and sees 2024-02-29 instead. The joined text in the next check
    // likewise gives the amount with its decimals.
    EXPECT_EQ(Value("SELECT PARC_DATAINICIO" + row), "31/01/2024 00:00:00");
    EXPECT_EQ(Value("SELECT '' || PARC_TOTALDEVIDO" + row), "1100.00");
    EXPECT_EQ(Instalments(1).size(), 3u);

    // The next one is 2; a given number that does not exist is stored under it, and saved
    // again it is the same row.
    EXPECT_EQ(Saved(Agreement({{"id", id}}))["parcCodigo"], 2);
    const TJson seven = Saved(Agreement({{"parcCodigo", 7}}), true);
    EXPECT_EQ(seven["parcCodigo"], 7);
    const TJson again = Saved(Agreement({{"parcCodigo", 7}, {"historico", "Revisto"}}));
    EXPECT_EQ(again["id"], seven["id"]);
    // The three are 1, 2 and 7; the second save of 7 added none.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024"),
              "3");
    // The next number is the highest plus one, so the gap from 3 to 6 stays open.
    EXPECT_EQ(Saved(Agreement())["parcCodigo"], 8);
}

// Saves at the same time each take a number of their own: none overwrites another's row.
TEST_F(ConRppsParcelamentoTest, ConcurrentSavesTakeNumbersOfTheirOwn) {
    constexpr int kSaves = 6;
    // The vector has its full size before the threads start and each writes only its own element,
    // so no lock is needed. Growing it inside the threads would break that.
    std::vector<int> status(kSaves, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kSaves; ++i)
        threads.emplace_back([i, &status] {
            // Each thread takes its own client. The thread keeps only the status, and the checks
            // wait until all have been joined.
            auto res = Session->Client().Post(
                kRoot, Agreement({{"historico", "Concorrente " + std::to_string(i)}}).dump(),
                "application/json");
            // The result is empty when no response arrived, so it is tested before its status is
            // read; -1 then shows up as a failure of that save.
            status[i] = res ? res->status : -1;
        });
    for (auto& thread : threads) thread.join();
    for (int i = 0; i < kSaves; ++i) EXPECT_EQ(status[i], 200) << i;
    const std::string n = std::to_string(kSaves);
    // Together these counts allow only the numbers 1 to 6, each used once: six rows, six different
    // numbers, the highest 6. The six different histories show that no save replaced the text of
    // another.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO"), n);
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT PARC_CODIGO) FROM CON_RPPS_PARCELAMENTO"), n);
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT HISTORICO) FROM CON_RPPS_PARCELAMENTO"), n);
    EXPECT_EQ(Value("SELECT MAX(PARC_CODIGO) FROM CON_RPPS_PARCELAMENTO"), n);
    // Three instalments per agreement give 18; a save that removed or reused another's instalments
    // would leave fewer.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO_MOV"), std::to_string(3 * kSaves));
}

TEST_F(ConRppsParcelamentoTest, ListAndDetail) {
    // An empty list is an empty object without the array member, so a client must test for
    // "conRppsParcelamentos" before it reads it. The detail differs and always shows its array
    // here, even when empty.
    EXPECT_EQ(Get("").Body["data"], TJson::object()) << "no agreement yet";
    const int semParcelas = Insert(3);
    const TJson saved = Saved(Agreement({{"parcNumeroParc", 3}, {"parcAnoParc", 2024}}));
    Insert(9, 2);

    const TAnswer all = Get("");
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    const TJson& list = all.Body["data"]["conRppsParcelamentos"];
    // The two are the inserted agreement 3 and the saved one, which took number 4. Agreement 9
    // belongs to entity 2 and must not appear.
    ASSERT_EQ(list.size(), 2u) << all.Body.dump();
    EXPECT_EQ(list[0]["parcCodigo"], 3);
    EXPECT_EQ(list[0]["parcNumeroParc"], 0) << "null read as 0";
    EXPECT_EQ(list[0]["parcDatainicio"], "31/01/2024");
    EXPECT_EQ(list[1]["parcNumeroParc"], 3);
    EXPECT_EQ(list[1]["parcAnoParc"], 2024);
    EXPECT_EQ(list[1]["ugCodigo"], "001");
    EXPECT_DOUBLE_EQ(list[1]["parcValprincipaldevido"].get<double>(), 1000.0);
    EXPECT_EQ(Codes(Get("?parcCodigo=" + std::to_string(saved["parcCodigo"].get<int>()))),
              (std::set<int>{saved["parcCodigo"].get<int>()}));

    // The detail of an agreement without instalments carries an empty array.
    const TAnswer empty = Get("detalhe/?id=" + std::to_string(semParcelas));
    ASSERT_EQ(empty.Status, 200) << empty.Body.dump();
    EXPECT_EQ(empty.Body["data"]["parcCodigo"], 3);
    EXPECT_EQ(empty.Body["data"]["parcelamentoMov"], TJson::array());

    // The paging headers page the instalments of the detail.
    const TAnswer paged = Answer(Session->Client().Get(
        kRoot + "detalhe/?id=" + std::to_string(saved["id"].get<int>()),
        httplib::Headers{{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "1"}}));
    ASSERT_EQ(paged.Status, 200) << paged.Body.dump();
    // The "offset" header acts as the page size and not as a number of rows to skip: 2 with page 1
    // returns instalments 1 and 2. The total still counts all three and is sent as text.
    ASSERT_EQ(paged.Body["data"]["parcelamentoMov"].size(), 2u) << paged.Body.dump();
    EXPECT_EQ(paged.Body["data"]["parcelamentoMov"][1]["parcmovNumparcela"], 2);
    EXPECT_EQ(paged.Body["data"]["paginacao"]["totalReg"], "3") << paged.Body.dump();

    const TAnswer missing = Get("detalhe/?id=424242");
    EXPECT_EQ(missing.Status, 400) << missing.Body.dump();
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar o parcelmento detalhado");
    EXPECT_EQ(missing.Body["error"], kNotLocated);

    // The save answers the agreement as bound, with the instalments it was sent (never
    // written), not the generated ones.
    const TJson sent = Saved(Agreement({{"parcelamentoMov",
                                         TJson::array({{{"parcmovNumparcela", 9},
                                                        {"parcmovValordevido", 1.23}}})}}));
    // A client that needs the generated instalments after a save has to request the detail.
    ASSERT_EQ(sent["parcelamentoMov"].size(), 1u) << sent.dump();
    EXPECT_EQ(sent["parcelamentoMov"][0]["parcmovNumparcela"], 9);
    EXPECT_EQ(Instalments(sent["parcCodigo"].get<int>()).size(), 3u);
}

TEST_F(ConRppsParcelamentoTest, TheNewAgreementListLeavesOutEachExclusion) {
    // Each agreement that must be left out has just one reason for it and is otherwise open with
    // an instalment, except where having none is the reason. That way a lost condition shows up as
    // one extra number in the result.
    const int aberto = Insert(1);
    InsertMov(aberto, 1, 1);
    InsertMov(aberto, 1, 2);
    Insert(2);  // no instalment at all
    const int cancelado = Insert(3);
    Set(cancelado, "DATA_CANCELAMENTO = '2024-03-01'");
    InsertMov(cancelado, 3, 1);
    const int pago = Insert(4);
    InsertMov(pago, 4, 1);
    // One cent paid on one instalment excludes the whole agreement, although the other is unpaid
    // and the agreement's own paid amount is 0. The instalments are what counts here.
    InsertMov(pago, 4, 2, "0.01");
    const int anulado = Insert(5);
    InsertMov(anulado, 5, 1, "0", "10");
    const int retomado = Insert(6);  // taken up by 7
    InsertMov(retomado, 6, 1);
    const int novo = Insert(7);
    // Number and exercise together name the agreement taken up, so 6 of 2024 is no longer offered
    // while 7, which replaces it, is.
    Set(novo, "PARC_NUMERO_PARC = 6, PARC_ANO_PARC = 2024");
    InsertMov(novo, 7, 1);
    // Taken up by name in another exercise only: still offered.
    const int outroAno = Insert(8);
    Set(outroAno, "PARC_NUMERO_PARC = 1, PARC_ANO_PARC = 2023");
    InsertMov(outroAno, 8, 1);
    const int outraEntidade = Insert(9, 2);
    InsertMov(outraEntidade, 9, 1, "0", "0", 2);

    const TAnswer answer = Get("novoparcelamento");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    // Agreement 1 is offered because 8 names 1 of 2023 and not of 2024. A comparison by number
    // alone would lose it.
    EXPECT_EQ(Codes(answer), (std::set<int>{1, 7, 8})) << answer.Body.dump();
    // Filtered by the JSON names, and nothing found is an empty object.
    EXPECT_EQ(Codes(Get("novoparcelamento?parcCodigo=7")), (std::set<int>{7}));
    // The filter narrows the list after its exclusions and cannot bring back agreement 4, which
    // has a paid instalment.
    EXPECT_EQ(Get("novoparcelamento?parcCodigo=4").Body["data"], TJson::object());
}

TEST_F(ConRppsParcelamentoTest, DeleteRefusalsAndTheDelete) {
    const int pago = Insert(1);
    // An amount below one half, so that a check which turned it into a whole number would read 0
    // and let the delete through.
    Set(pago, "PARC_VALORPAGO = 0.40");
    const int cancelado = Insert(2);
    Set(cancelado, "DATA_CANCELAMENTO = '2024-03-01'");
    const int ambos = Insert(3);
    Set(ambos, "PARC_VALORPAGO = 0.40, DATA_CANCELAMENTO = '2024-03-01'");
    const int vinculado = Insert(4);
    InsertMov(vinculado, 4, 1);
    // A journal note cancelled agreement 4 into another one.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (ID_NOTA, CODIGO, EXE_ANO, ENT_CODIGO,"
        " PARC_CODIGO, PARC_ANO, PARC_CODIGO_PARC, PARC_ANO_PARC)"
        " VALUES (77, 1, 2024, 1, 5, 2024, 4, 2024)");
    // Another entity's agreement of the same number.
    const int outra = Insert(4, 2);

    // The reasons are collected and not cut short at the first: the agreement both paid and
    // cancelled answers two messages, the paid one first. The number 77 in the last message is the
    // note's ID_NOTA.
    const struct {
        const char* Name;
        int Id;
        std::vector<std::string> Messages;
    } refused[] = {
        {"paid", pago, {kPaid}},
        {"cancelled", cancelado, {kCancelled}},
        {"paid and cancelled", ambos, {kPaid, kCancelled}},
        {"linked to a note",
         vinculado,
         {"Este parcelamento não pode ser excluído pois está vinculado ao parcelamento cancelado "
          "na nota de lançamento 77."}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Name);
        const TAnswer answer = Delete(std::to_string(r.Id));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        TJson expected = TJson::array();
        for (const std::string& m : r.Messages)
            expected.push_back({{"path", "DELETE"}, {"message", m}});
        EXPECT_EQ(answer.Body["data"], expected) << answer.Body.dump();
    }
    // Five agreements were inserted, four of entity 1 and one of entity 2, and the one instalment
    // belongs to the linked agreement. A refusal must leave its instalments as well as its row.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO"), "5");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO_MOV"), "1");

    // An unknown id, and another entity's agreement, delete nothing.
    for (const int id : {424242, outra}) {
        SCOPED_TRACE(id);
        const TAnswer answer = Delete(std::to_string(id));
        // An agreement that is not found is no HTTP error for the delete, so a client has to read
        // "status" in the body. Another entity's agreement gets the same answer as an unknown id
        // and does not show that it exists.
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["error"], kNotLocated);
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO"), "5");
    const TAnswer bad = Delete("abc");
    // An id that is no number is a failure of the request, with status 400, unlike a number that
    // matches nothing.
    EXPECT_EQ(bad.Status, 400) << bad.Body.dump();
    EXPECT_EQ(bad.Body["data"], "Falha ao excluir o parcelamento.");

    // An open agreement goes with its instalments.
    const TJson saved = Saved(Agreement());
    // This agreement took number 5, which the journal note also names, in PARC_CODIGO. Its delete
    // still passes: only the agreement in PARC_CODIGO_PARC, number 4, is held by the note.
    const TAnswer deleted = Delete(std::to_string(saved["id"].get<int>()));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(deleted.Body["data"], "Parcelamento excluído.");
    // The instalments are searched by number and the agreement by ID, so rows left without their
    // agreement would still be found.
    EXPECT_EQ(Instalments(saved["parcCodigo"].get<int>()).size(), 0u);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_RPPS_PARCELAMENTO WHERE ID = " +
                    std::to_string(saved["id"].get<int>())),
              "0");
}

}  // namespace rpps_parcelamento_tests
