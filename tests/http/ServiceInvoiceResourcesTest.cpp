// The service-invoice resources over HTTP: the service rows of ordinary and restos invoices and
// the process rows behind their contributions not withheld, one table each. One table of the six
// routes walks the list, the save (insert and update alike by POST or PUT), the refused body,
// the delete and another entity's rows; then what only some of them do: the service row's
// process check on a change, the natural keys of the restos rows and the decision dates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace service_invoice_resources_tests {

using TJson = nlohmann::ordered_json;

const std::string kApi = "/api/v1/torvane/contabil/";
const std::string kNotFound = "Nota de Serviço  não encontrado.";
const std::string kPrincipalMessage =
    "Adicione ao menos um processo relacionado a não Retenção de Contribuição Previdenciária. Ao "
    "informar um valor de não retenção.";

// Service rows the process routes hang from: one of entity 1 and one of entity 2 in each table.
constexpr int kOwnService = 9101;
constexpr int kForeignService = 9102;
constexpr int kOwnRestosService = 9201;
constexpr int kForeignRestosService = 9202;

class ServiceInvoiceResourcesTest : public testing_support::TSessionSuite {
protected:
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table : {"CON_NOTA_FISCAL_SERVICO", "CON_NOTA_FISCAL_SERV_PROC_PR",
                                  "CON_NOTA_FISCAL_SERV_PROC_AD", "CON_NOTA_FISCAL_RESTOS_SERVICO",
                                  "CON_NOTA_RESTOS_SERV_PROC_PR", "CON_NOTA_RESTOS_SERV_PROC_AD",
                                  "REINF_TI_TIPO_SERVICO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        db->ExecuteSql(
            "INSERT INTO REINF_TI_TIPO_SERVICO (ID, CODIGO, DESCRICAO) VALUES (1, 100000001,"
            " 'Limpeza, conservação ou zeladoria')");
        for (const auto& [id, entity] :
             std::vector<std::pair<int, int>>{{kOwnService, 1}, {kForeignService, 2}}) {
            db->ExecuteSql(
                "INSERT INTO CON_NOTA_FISCAL_SERVICO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
                " LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, TPS_TPSERVICO, ID_NOTAFISCAL) VALUES (?, ?,"
                " 2024, 40, 1, 'A', 'S' || ?, 100000001, 70)",
                {TFieldValue(id), TFieldValue(entity), TFieldValue(id)});
        }
        for (const auto& [id, entity] :
             std::vector<std::pair<int, int>>{{kOwnRestosService, 1}, {kForeignRestosService, 2}}) {
            db->ExecuteSql(
                "INSERT INTO CON_NOTA_FISCAL_RESTOS_SERVICO (ID, ENT_CODIGO, EXE_ANO, EMP_ANO,"
                " EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, TPS_TPSERVICO, ID_NOTAFISCAL)"
                " VALUES (?, ?, 2024, 2022, 61, 1, 'A', 'S' || ?, 100000001, 80)",
                {TFieldValue(id), TFieldValue(entity), TFieldValue(id)});
        }
    }

    static TAnswer Get(const std::string& ARoute, const std::string& AQuery = "") {
        return Answer(Session->Client().Get(kApi + ARoute + "/" + AQuery));
    }
    static TAnswer Save(const std::string& ARoute, const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        const std::string path = kApi + ARoute + "/";
        return Answer(APut ? client.Put(path, ABody.dump(), "application/json")
                           : client.Post(path, ABody.dump(), "application/json"));
    }
    static TAnswer Delete(const std::string& ARoute, const std::string& AId) {
        return Answer(Session->Client().Delete(kApi + ARoute + "/" + AId));
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static int Count(const std::string& ATable, const std::string& AWhere = "") {
        return std::stoi(
            Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere)));
    }
    static bool Has(const TAnswer& AAnswer, const std::string& APath, const std::string& AMessage) {
        if (!AAnswer.Body.is_object() || !AAnswer.Body["data"].is_array())
            return false;
        for (const auto& entry : AAnswer.Body["data"])
            if (entry.value("path", "") == APath && entry.value("message", "") == AMessage)
                return true;
        return false;
    }

    static TJson Service(int ANumber, double AWithheld) {
        return TJson{{"id", 0},
                     {"empNEmpenho", 40},
                     {"liqNumero", 2},
                     {"notSerie", "B"},
                     {"notNumero", std::to_string(ANumber)},
                     {"tpsTpservico", 100000001},
                     {"tpsVlrbaseret", 1000},
                     {"tpsVlrretencao", AWithheld},
                     {"idNotafiscal", 71}};
    }
    static TJson RestosService(int ANumber, double AWithheld) {
        TJson body = Service(ANumber, AWithheld);
        body["empNEmpenho"] = 61;
        body["empAno"] = 2022;
        body["idNotafiscal"] = 81;
        return body;
    }
    static TJson Process(int AService, const std::string& ANumber, double AValue) {
        return TJson{{"idServicoNf", AService},      {"prcTpproc", 2},
                     {"prcNrproc", ANumber},         {"infCodsusp", "92"},
                     {"infDtdecisao", "05/04/2024"}, {"valorNretido", AValue}};
    }
};

// One row of the family: its route, its table, how to make a body of it, what a change writes
// and the column that shows it, what a refused body lacks, and the texts of its answers.
struct TMemberCase {
    std::string Route;
    std::string Table;
    std::string ListMember;
    TJson (*Body)(double);
    std::string Changed;       // the column a change writes, read back as text
    std::string ChangedValue;  // its value after the change
    std::string RefusedPath;
    std::string RefusedMessage;
    std::string Deleted;
    int ForeignParent;      // a service row of entity 2 (process rows), 0 for service rows
    std::string ForeignId;  // a row of entity 2 the route must not touch
};

TEST_F(ServiceInvoiceResourcesTest, EachRouteListsSavesRefusesAndDeletesOnlyItsEntitysRows) {
    auto db = Session->Database();
    // A row of entity 2 in each process table, under its entity's service row.
    for (const char* table : {"CON_NOTA_FISCAL_SERV_PROC_PR", "CON_NOTA_FISCAL_SERV_PROC_AD"})
        db->ExecuteSql(std::string("INSERT INTO ") + table +
                           " (ID, ID_SERVICO_NF, PRC_TPPROC, PRC_NRPROC, VALOR_NRETIDO)"
                           " VALUES (9301, ?, 1, 'F1', 10)",
                       {TFieldValue(kForeignService)});
    for (const char* table : {"CON_NOTA_RESTOS_SERV_PROC_PR", "CON_NOTA_RESTOS_SERV_PROC_AD"})
        db->ExecuteSql(std::string("INSERT INTO ") + table +
                           " (ID, ID_SERVICO_NF, PRC_TPPROC, PRC_NRPROC, VALOR_NRETIDO)"
                           " VALUES (9301, ?, 1, 'F1', 10)",
                       {TFieldValue(kForeignRestosService)});

    const std::vector<TMemberCase> cases = {
        {"notaservico", "CON_NOTA_FISCAL_SERVICO", "conNotaFiscalServicos",
         [](double A) { return Service(7, A); }, "TPS_VLRRETENCAO", "22.50", "tpsTpservico",
         "O campo Tipo de Serviço é obrigatório.", "Nota de Serviço excluído.", 0,
         std::to_string(kForeignService)},
        {"notaservicorestos", "CON_NOTA_FISCAL_RESTOS_SERVICO", "conNotaFiscalRestosServicos",
         [](double A) { return RestosService(7, A); }, "TPS_VLRRETENCAO", "22.50", "tpsTpservico",
         "O campo Tipo de Serviço é obrigatório.", "Nota de Serviço de Restos excluído.", 0,
         std::to_string(kForeignRestosService)},
        {"notaservicoprocpr", "CON_NOTA_FISCAL_SERV_PROC_PR", "conNotaFiscalServProcPrs",
         [](double A) { return Process(kOwnService, "P-1", A); }, "VALOR_NRETIDO", "22.50",
         "valorNretido", "O campo Valor Retido é obrigatório.", "Nota de Serviço excluído.",
         kForeignService, "9301"},
        {"notaservicoprocad", "CON_NOTA_FISCAL_SERV_PROC_AD", "conNotaFiscalServProcAds",
         [](double A) { return Process(kOwnService, "P-1", A); }, "VALOR_NRETIDO", "22.50",
         "valorNretido", "O campo Valor Retido é obrigatório.", "Nota de Serviço excluído.",
         kForeignService, "9301"},
        {"notaservicorestosprocpr", "CON_NOTA_RESTOS_SERV_PROC_PR", "conNotaRestosServProcPrs",
         [](double A) { return Process(kOwnRestosService, "P-1", A); }, "VALOR_NRETIDO", "22.50",
         "valorNretido", "O campo Valor Retido é obrigatório.", "Nota de Serviço excluído.",
         kForeignRestosService, "9301"},
        {"notaservicorestosprocad", "CON_NOTA_RESTOS_SERV_PROC_AD", "conNotaRestosServProcAds",
         [](double A) { return Process(kOwnRestosService, "P-1", A); }, "VALOR_NRETIDO", "22.50",
         "valorNretido", "O campo Valor Retido é obrigatório.", "Nota de Serviço excluído.",
         kForeignRestosService, "9301"},
    };
    for (const TMemberCase& c : cases) {
        SCOPED_TRACE(c.Route);
        const int before = Count(c.Table);

        // Insert by POST: the stored record comes back with the id the row took.
        TAnswer saved = Save(c.Route, c.Body(11));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        ASSERT_TRUE(saved.Body["data"]["id"].is_number()) << saved.Body.dump();
        const int id = saved.Body["data"]["id"];
        EXPECT_GT(id, 0);
        EXPECT_EQ(Count(c.Table), before + 1);

        // The list, filtered by the key, has that row under the member's array.
        TAnswer listed = Get(c.Route, "?id=" + std::to_string(id));
        ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
        ASSERT_EQ(listed.Body["data"][c.ListMember].size(), 1u) << listed.Body.dump();
        EXPECT_EQ(listed.Body["data"][c.ListMember][0]["id"], id);

        // An update by PUT and one by POST write the same row: the body's id decides.
        TJson change = c.Body(22.5);
        change["id"] = id;
        TAnswer changed = Save(c.Route, change, true);
        ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
        EXPECT_EQ(changed.Body["data"]["id"], id);
        EXPECT_EQ(Text("SELECT " + c.Changed + " || '' FROM " + c.Table +
                       " WHERE ID = " + std::to_string(id)),
                  c.ChangedValue);
        EXPECT_EQ(Save(c.Route, change).Body["data"]["id"], id);
        EXPECT_EQ(Count(c.Table), before + 1);

        // A body without the required value is refused with its entry; nothing is written.
        TJson refused = c.Body(0);
        refused["tpsTpservico"] = 0;
        refused["prcNrproc"] = "P-2";
        refused["notNumero"] = "8";
        TAnswer answer = Save(c.Route, refused);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_TRUE(Has(answer, c.RefusedPath, c.RefusedMessage)) << answer.Body.dump();
        EXPECT_EQ(Count(c.Table), before + 1);
        // A body that is no JSON object gives no record.
        answer = Answer(Session->Client().Post(kApi + c.Route + "/", "[1]", "application/json"));
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["data"], "Não foi possível salvar a nota de serviço prod ");

        // Another entity's row is neither listed, nor deleted, nor written over.
        EXPECT_EQ(Get(c.Route, "?id=" + c.ForeignId).Body["data"], TJson::object());
        answer = Delete(c.Route, c.ForeignId);
        EXPECT_EQ(answer.Status, 200);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["error"], kNotFound) << answer.Body.dump();
        if (c.ForeignParent == 0) {
            const std::string foreignBefore = Text(
                "SELECT ENT_CODIGO || '/' || EMP_N_EMPENHO || '/' ||"
                " COALESCE(TPS_VLRRETENCAO, 0) FROM " +
                c.Table + " WHERE ID = " + c.ForeignId);
            TJson overwrite = c.Body(33);
            overwrite["id"] = std::stoi(c.ForeignId);
            overwrite["entCodigo"] = 2;
            Save(c.Route, overwrite, true);
            EXPECT_EQ(Text("SELECT ENT_CODIGO || '/' || EMP_N_EMPENHO || '/' ||"
                           " COALESCE(TPS_VLRRETENCAO, 0) FROM " +
                           c.Table + " WHERE ID = " + c.ForeignId),
                      foreignBefore);
            EXPECT_EQ(Count(c.Table, "ENT_CODIGO = 2"), 1);
        } else {
            TJson foreign = Process(c.ForeignParent, "F1", 33);
            answer = Save(c.Route, foreign);
            EXPECT_EQ(answer.Status, 400);
            EXPECT_EQ(answer.Body["data"], "Não foi possível salvar a nota de serviço prod ");
            EXPECT_EQ(answer.Body["error"], "Nota fiscal de serviço não encontrada nesta entidade.")
                << answer.Body.dump();
            EXPECT_EQ(Text("SELECT VALOR_NRETIDO || '' FROM " + c.Table + " WHERE ID = 9301"),
                      "10.00");
        }
        EXPECT_EQ(Count(c.Table, "ID = " + c.ForeignId), 1);

        // Delete: the text of the route; a second time nothing is found; a key that is no
        // number fails.
        answer = Delete(c.Route, std::to_string(id));
        EXPECT_EQ(answer.Status, 200);
        EXPECT_EQ(answer.Body["status"], true);
        EXPECT_EQ(answer.Body["data"], c.Deleted) << answer.Body.dump();
        EXPECT_EQ(Count(c.Table), before);
        answer = Delete(c.Route, std::to_string(id));
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["error"], kNotFound);
        answer = Delete(c.Route, "12abc");
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["data"], "Falha ao excluir a Nota de Serviço .");
        // Nothing left matches: "data" is {}.
        EXPECT_EQ(Get(c.Route, "?id=" + std::to_string(id)).Body["data"], TJson::object());
    }
}

// A service row may declare a principal amount not withheld before its processes exist (they
// are saved after it, under its id); a change of a stored row that declares one must already
// name a principal process. An amount of 0 is never refused, and an additional process does
// not count.
TEST_F(ServiceInvoiceResourcesTest, AChangeDeclaringAPrincipalAmountNotWithheldNeedsItsProcess) {
    struct TCase {
        std::string Route;
        std::string Principal;
        std::string Additional;
        TJson Body;
    };
    const std::vector<TCase> cases = {
        {"notaservico", "notaservicoprocpr", "notaservicoprocad", Service(9, 10)},
        {"notaservicorestos", "notaservicorestosprocpr", "notaservicorestosprocad",
         RestosService(9, 10)}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Route);
        TJson body = c.Body;
        body["tpsVlrnretprinc"] = 50;
        TAnswer inserted = Save(c.Route, body);
        ASSERT_EQ(inserted.Status, 200) << inserted.Body.dump();
        const int id = inserted.Body["data"]["id"];

        body["id"] = id;
        TJson additional = Process(id, "AD-1", 50);
        ASSERT_EQ(Save(c.Additional, additional).Status, 200);
        TAnswer refused = Save(c.Route, body, true);
        EXPECT_EQ(refused.Status, 400);
        EXPECT_TRUE(Has(refused, "tpsVlrnretprinc", kPrincipalMessage)) << refused.Body.dump();

        TJson none = body;
        none["tpsVlrnretprinc"] = 0;
        EXPECT_EQ(Save(c.Route, none, true).Status, 200);

        ASSERT_EQ(Save(c.Principal, Process(id, "PR-1", 50)).Status, 200);
        TAnswer accepted = Save(c.Route, body, true);
        EXPECT_EQ(accepted.Status, 200) << accepted.Body.dump();
        EXPECT_EQ(accepted.Body["data"]["tpsVlrnretprinc"], 50);
    }
}

// A restos service row is one per liquidation, series and number: a second save of the same
// invoice changes the first row, even without an id. Its entity and exercise are the request's,
// whatever the body says. Its delete leaves its process rows in place.
TEST_F(ServiceInvoiceResourcesTest, ARestosServiceRowIsOnePerInvoiceOfTheRequestsEntity) {
    TJson body = RestosService(12, 5);
    body["entCodigo"] = 2;
    body["exeAno"] = 2023;
    TAnswer first = Save("notaservicorestos", body);
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const int id = first.Body["data"]["id"];
    EXPECT_EQ(first.Body["data"]["entCodigo"], 1);
    body["tpsVlrretencao"] = 6;
    TAnswer second = Save("notaservicorestos", body);
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    EXPECT_EQ(second.Body["data"]["id"], id);
    EXPECT_EQ(Text("SELECT COUNT(*) || '/' || MIN(ENT_CODIGO) || '/' || MIN(EXE_ANO) || '/' ||"
                   " MIN(TPS_VLRRETENCAO) FROM CON_NOTA_FISCAL_RESTOS_SERVICO WHERE"
                   " NOT_NUMERO = '12'"),
              "1/1/2024/6.00");
    // Another series is an invoice of its own.
    body["notSerie"] = "C";
    EXPECT_NE(Save("notaservicorestos", body).Body["data"]["id"], id);

    ASSERT_EQ(Save("notaservicorestosprocpr", Process(id, "PR-1", 5)).Status, 200);
    ASSERT_EQ(Save("notaservicorestosprocad", Process(id, "AD-1", 5)).Status, 200);
    EXPECT_EQ(Delete("notaservicorestos", std::to_string(id)).Body["status"], true);
    EXPECT_EQ(Count("CON_NOTA_RESTOS_SERV_PROC_PR", "ID_SERVICO_NF = " + std::to_string(id)), 1);
    EXPECT_EQ(Count("CON_NOTA_RESTOS_SERV_PROC_AD", "ID_SERVICO_NF = " + std::to_string(id)), 1);
}

// A process is one per service row, type and number in each table; its decision date is stored
// as that day, a blank one as null, one that is no date is refused with nothing written.
TEST_F(ServiceInvoiceResourcesTest, AProcessIsOnePerNumberAndItsDecisionDateIsADay) {
    for (const std::string table :
         {"CON_NOTA_RESTOS_SERV_PROC_PR", "CON_NOTA_RESTOS_SERV_PROC_AD"}) {
        SCOPED_TRACE(table);
        const bool principal = table == "CON_NOTA_RESTOS_SERV_PROC_PR";
        const std::string route = principal ? "notaservicorestosprocpr" : "notaservicorestosprocad";
        const std::string member =
            principal ? "conNotaRestosServProcPrs" : "conNotaRestosServProcAds";
        TAnswer first = Save(route, Process(kOwnRestosService, "P-9", 5));
        ASSERT_EQ(first.Status, 200) << first.Body.dump();
        TJson again = Process(kOwnRestosService, "P-9", 7);
        again["infDtdecisao"] = "";
        TAnswer second = Save(route, again);
        ASSERT_EQ(second.Status, 200) << second.Body.dump();
        EXPECT_EQ(second.Body["data"]["id"], first.Body["data"]["id"]);
        EXPECT_EQ(Text("SELECT VALOR_NRETIDO || '/' || COALESCE(CAST(INF_DTDECISAO AS"
                       " VARCHAR(10)), 'null') FROM " +
                       table + " WHERE PRC_NRPROC = 'P-9'"),
                  "7.00/null");
        TJson dated = Process(kOwnRestosService, "P-9", 7);
        ASSERT_EQ(Save(route, dated).Status, 200);
        EXPECT_EQ(Text("SELECT CAST(INF_DTDECISAO AS VARCHAR(10)) FROM " + table +
                       " WHERE PRC_NRPROC = 'P-9'"),
                  "2024-04-05");
        TAnswer listed = Get(route, "?id=" + std::to_string(second.Body["data"]["id"].get<int>()));
        ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
        EXPECT_EQ(listed.Body["data"][member][0]["infDtdecisao"], "05/04/2024")
            << listed.Body.dump();

        TJson bad = Process(kOwnRestosService, "P-10", 7);
        bad["infDtdecisao"] = "32/01/2024";
        TAnswer refused = Save(route, bad);
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(refused.Body["error"], "Data inválida '32/01/2024'") << refused.Body.dump();
        EXPECT_EQ(Count(table, "PRC_NRPROC = 'P-10'"), 0);
    }
}

// Bodies a client should never send are refused with the save's text, and nothing is written.
TEST_F(ServiceInvoiceResourcesTest, AHostileBodyIsRefusedWithoutAWrite) {
    struct TCase {
        std::string Route;
        std::string Member;
        TJson Value;
    };
    const std::vector<TCase> cases = {
        {"notaservicorestos", "id", 99999999999.0},
        {"notaservicorestos", "tpsVlrretencao", 1e30},
        {"notaservicorestos", "notNumero", std::string(500, '9')},
        {"notaservico", "empNEmpenho", "12abc"},
        {"notaservicorestosprocpr", "idServicoNf", 99999999999.0},
        {"notaservicorestosprocad", "idServicoNf", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Route + " " + c.Member);
        TJson body = c.Route.find("proc") != std::string::npos ? Process(kOwnRestosService, "H", 5)
                     : c.Route == "notaservico"                ? Service(50, 5)
                                                               : RestosService(50, 5);
        body[c.Member] = c.Value;
        TAnswer answer = Save(c.Route, body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], "Não foi possível salvar a nota de serviço prod ");
    }
    EXPECT_EQ(Count("CON_NOTA_FISCAL_SERVICO"), 2);
    EXPECT_EQ(Count("CON_NOTA_FISCAL_RESTOS_SERVICO"), 2);
    EXPECT_EQ(Count("CON_NOTA_RESTOS_SERV_PROC_PR") + Count("CON_NOTA_RESTOS_SERV_PROC_AD"), 0);
}

}  // namespace service_invoice_resources_tests
