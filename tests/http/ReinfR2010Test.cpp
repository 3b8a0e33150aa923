// The R-2010 lookups ("api/v1/torvane/contabil/reinfr2010/"): the list of the events, the
// receipt a rectification refers to (R-2010 before R-2055, the newest event, R-9000 exclusions,
// the entity's CNPJ) and the Reinf state of an invoice of either invoice table.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace reinf_r2010_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/reinfr2010/";
const char* const kEntityCnpj = "11222333000181";
const char* const kProvider = "99888777000166";

class ReinfR2010Test : public testing_support::TSessionSuite {
protected:
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table : {"REINF_R2010", "REINF_R2055", "REINF_R9000"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        db->ExecuteSql("DELETE FROM CON_NOTA_FISCAL WHERE ID >= 920100");
        db->ExecuteSql("DELETE FROM CON_NOTA_FISCAL_RESTOS WHERE ID >= 920100");
        db->ExecuteSql(std::string("UPDATE CON_ENTIDADE SET ENT_CNPJ = '") + kEntityCnpj +
                       "', ES_NAT_JURIDICA_CNPJ = NULL WHERE ENT_CODIGO = 1");
    }

    static void Exec(const std::string& ASql) { Session->Database()->ExecuteSql(ASql); }
    static void R2010(int AId, const std::string& APeriod, const std::string& AProvider,
                      const std::string& AEstablishment, const std::string& AReceipt,
                      int ALink = 0) {
        Exec(
            "INSERT INTO REINF_R2010 (ID, ENT_CODIGO, STATUS, EVE_PERAPUR, IPS_CNPJPRESTADOR,"
            " EST_NRINSCESTAB, WS_RECIBO, IPS_VLRTOTALBRUTO, REINF_R2010_ID) VALUES (" +
            std::to_string(AId) + ", 1, 1209, '" + APeriod + "', '" + AProvider + "', '" +
            AEstablishment + "', '" + AReceipt + "', 1500.25, " +
            (ALink > 0 ? std::to_string(ALink) : "NULL") + ")");
    }
    static void R2055(int AId, const std::string& APeriod, const std::string& AAcquirer,
                      const std::string& AProducer, const std::string& AReceipt, int ALink = 0) {
        Exec(
            "INSERT INTO REINF_R2055 (ID, EVE_PERAPUR, EMP_NRINSC, PRD_NRINSCPROD, WS_RECIBO,"
            " REINF_R2055_ID) VALUES (" +
            std::to_string(AId) + ", '" + APeriod + "', '" + AAcquirer + "', '" + AProducer +
            "', '" + AReceipt + "', " + (ALink > 0 ? std::to_string(ALink) : "NULL") + ")");
    }
    static void Excluded(int AId, const std::string& AKind, int AEvent) {
        Exec("INSERT INTO REINF_R9000 (ID, INF_TPEVENTO, REINF_EVT_ID) VALUES (" +
             std::to_string(AId) + ", '" + AKind + "', " + std::to_string(AEvent) + ")");
    }
    static void Invoice(const char* ATable, int AId, const std::string& AEmitter,
                        const std::string& ASerie, const std::string& ANumber, int ALink,
                        const std::string& AStatus, const std::string& AReceipt) {
        Exec(std::string("INSERT INTO ") + ATable +
             " (ID, ENT_CODIGO, EXE_ANO, CG_IDENTIFICACAO, NOT_SERIE, NOT_NUMERO,"
             " REINF_R2010_ID, STATUS, EVE_NRRECIBO) VALUES (" +
             std::to_string(AId) + ", 1, 2024, '" + AEmitter + "', '" + ASerie + "', '" + ANumber +
             "', " + std::to_string(ALink) + ", " + AStatus + ", " +
             (AReceipt.empty() ? std::string("NULL") : "'" + AReceipt + "'") + ")");
    }

    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath));
    }
    static TJson Receipt(const std::string& APeriod, const std::string& ACnpjCpf) {
        const TAnswer answer = Get("recibo/" + APeriod + "/" + ACnpjCpf);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"];
    }
    static TJson Status(const std::string& AEmitter, const std::string& ASerie,
                        const std::string& ANumber) {
        const TAnswer answer = Get("statusnotainsert/" + AEmitter + "/" + ASerie + "/" + ANumber);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"];
    }
    static TJson ReceiptOf(const std::string& AReceipt) {
        return TJson{{"recibo", TJson::array({TJson{{"ws_recibo", AReceipt}}})}};
    }
    static TJson StatusOf(int AId, int AStatus, const std::string& AReceipt) {
        return TJson{{"statusNota",
                      TJson::array({TJson{
                          {"idreinf", AId}, {"status", AStatus}, {"eveNrrecibo", AReceipt}}})}};
    }
};

TEST_F(ReinfR2010Test, ListsTheEventsOfTheRequestsEntityAlone) {
    EXPECT_EQ(Get("").Body["data"], TJson::object());
    R2010(11, "2024-03", kProvider, kEntityCnpj, "1.1");
    R2010(13, "2024-05", kProvider, kEntityCnpj, "1.3", 700);
    R2010(12, "2024-04", kProvider, "00000000000000", "1.2", 800);
    Exec("UPDATE REINF_R2010 SET ENT_CODIGO = 2 WHERE ID = 12");

    const TAnswer all = Get("");
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    ASSERT_EQ(all.Body["data"]["reinfR2010s"].size(), 2u) << all.Body.dump();
    const TJson& first = all.Body["data"]["reinfR2010s"][0];
    EXPECT_EQ(first["id"], 11);
    EXPECT_EQ(first["evePerapur"], "2024-03");
    EXPECT_EQ(first["ipsCnpjprestador"], kProvider);
    EXPECT_DOUBLE_EQ(first["ipsVlrtotalbruto"].get<double>(), 1500.25);
    EXPECT_EQ(first["reinfR2010Id"], nullptr);
    EXPECT_EQ(all.Body["data"]["reinfR2010s"][1]["id"], 13);
    EXPECT_EQ(all.Body["data"]["reinfR2010s"][1]["reinfR2010Id"], 700);

    const TAnswer one = Get("?id=13");
    ASSERT_EQ(one.Body["data"]["reinfR2010s"].size(), 1u);
    EXPECT_EQ(one.Body["data"]["reinfR2010s"][0]["id"], 13);
    EXPECT_EQ(Get("?id=99").Body["data"], TJson::object());
    // Entity 2's event is its own: named by id or by entity, entity 1 never sees it.
    EXPECT_EQ(Get("?id=12").Body["data"], TJson::object());
    EXPECT_EQ(Get("?entCodigo=2").Body["data"], TJson::object());
    auto ofEntity2 = Session->Client();
    ofEntity2.set_default_headers({{"entidade", "2"}, {"exercicio", "2024"}, {"competencia", "1"}});
    const TAnswer second = Answer(ofEntity2.Get(kRoot));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    ASSERT_EQ(second.Body["data"]["reinfR2010s"].size(), 1u) << second.Body.dump();
    EXPECT_EQ(second.Body["data"]["reinfR2010s"][0]["id"], 12);
}

TEST_F(ReinfR2010Test, AnswersTheReceiptOfTheNewestEventNotExcluded) {
    // Nothing yet: an empty receipt.
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf(""));

    R2055(30, "2024-03", kEntityCnpj, kProvider, "rural");
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf("rural"));

    // An R-2010 event comes before the R-2055 one; the newest R-2010 event counts.
    R2010(21, "2024-03", kProvider, kEntityCnpj, "antigo");
    R2010(23, "2024-03", kProvider, kEntityCnpj, "novo");
    R2010(22, "2024-03", kProvider, kEntityCnpj, "meio");
    // Other periods, providers and establishments do not count.
    R2010(40, "2024-04", kProvider, kEntityCnpj, "abril");
    R2010(41, "2024-03", "55444333000122", kEntityCnpj, "outro");
    R2010(42, "2024-03", kProvider, "00000000000000", "outra entidade");
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf("novo"));

    // An exclusion of that kind takes the event out; one of the other kind does not.
    Excluded(1, "R-2055", 23);
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf("novo"));
    Excluded(2, "R-2010", 23);
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf("meio"));
    Excluded(3, "R-2010", 22);
    Excluded(4, "R-2010", 21);
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf("rural"));
    Excluded(5, "R-2055", 30);
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf(""));

    // A value with an apostrophe is a value.
    EXPECT_EQ(Receipt("2024-03", "x'OR'1'='1"), ReceiptOf(""));
}

TEST_F(ReinfR2010Test, TakesTheEntitysCnpjFromItsLegalNatureFirst) {
    R2010(21, "2024-03", kProvider, kEntityCnpj, "propria");
    R2010(22, "2024-03", kProvider, "44555666000177", "natureza");
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf("propria"));

    Exec("UPDATE CON_ENTIDADE SET ES_NAT_JURIDICA_CNPJ = '44555666000177' WHERE ENT_CODIGO = 1");
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf("natureza"));
    Exec("UPDATE CON_ENTIDADE SET ES_NAT_JURIDICA_CNPJ = NULL WHERE ENT_CODIGO = 1");
    EXPECT_EQ(Receipt("2024-03", kProvider), ReceiptOf("propria"));

    Exec("UPDATE CON_ENTIDADE SET ENT_CNPJ = '  ' WHERE ENT_CODIGO = 1");
    const TAnswer none = Get("recibo/2024-03/" + std::string(kProvider));
    EXPECT_EQ(none.Status, 400);
    EXPECT_EQ(none.Body["status"], false);
    EXPECT_EQ(none.Body["data"], "Falha ao requisitar os dados do evento de retificação do credor");
    EXPECT_EQ(none.Body["error"], "Não foi encontrado o CNPJ da entidade.");
}

TEST_F(ReinfR2010Test, AnswersTheReinfStateOfAnInvoice) {
    const char* const emitter = "11.222.333/0001-81";
    const std::string digits = "11222333000181";
    // No invoice: the defaults.
    EXPECT_EQ(Status(digits, "1", "55"), StatusOf(0, 1101, ""));

    R2010(20, "2024-03", kProvider, kEntityCnpj, "r", 500);
    R2055(30, "2024-03", kEntityCnpj, kProvider, "r", 600);
    struct Case {
        const char* name;
        int link;
        const char* status;
        const char* receipt;
        TJson expected;
    };
    const Case cases[] = {
        {"R-2010", 500, "NULL", "1.2.3", StatusOf(20, 1101, "1.2.3")},
        {"R-2055", 600, "1209", "", StatusOf(30, 1209, "")},
        {"sem evento", 700, "0", "", StatusOf(700, 1101, "")},
        {"sem ligacao", 0, "1101", "", StatusOf(0, 1101, "")},
    };
    int id = 920100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Invoice("CON_NOTA_FISCAL", id, emitter, "1", "55", c.link, c.status, c.receipt);
        EXPECT_EQ(Status(digits, "1", "55"), c.expected);
        // Another emitter, series or number is another invoice.
        EXPECT_EQ(Status("11222333000182", "1", "55"), StatusOf(0, 1101, ""));
        EXPECT_EQ(Status(digits, "2", "55"), StatusOf(0, 1101, ""));
        EXPECT_EQ(Status(digits, "1", "56"), StatusOf(0, 1101, ""));
        Exec("DELETE FROM CON_NOTA_FISCAL WHERE ID = " + std::to_string(id++));
    }

    // The restos invoices count as well; present in both tables, the greatest of each column.
    Invoice("CON_NOTA_FISCAL_RESTOS", 920200, emitter, "1", "55", 600, "1209", "9.9");
    EXPECT_EQ(Status(digits, "1", "55"), StatusOf(30, 1209, "9.9"));
    Invoice("CON_NOTA_FISCAL", 920201, emitter, "1", "55", 700, "NULL", "1.0");
    EXPECT_EQ(Status(digits, "1", "55"), StatusOf(700, 1209, "9.9"));
    // Values too long for the columns, or with an apostrophe, match nothing.
    EXPECT_EQ(Status(digits, "1'OR'1'='1", std::string(80, '5')), StatusOf(0, 1101, ""));
}

}  // namespace reinf_r2010_tests
