// The R-4000 assessment ("api/v1/torvane/contabil/reinf/apuracaor4000/"): the month's listing
// (its query checks, one row per creditor with the greatest status, the preselection by
// status), the launch's checks, and the job in a real child writing the selected creditors'
// R-4010 and R-4020 events from SP_REINF_R4000_LIST in one transaction. The month's payments
// are entered through the commitment, liquidation and payment routes.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ReinfPayments.hpp"
#include "Session.hpp"

namespace reinf_r4000_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/reinf/apuracaor4000/";
const char* const kListFailure = "Falha ao requisitar o credor para apuração";

class ReinfR4000Test : public reinf_payments::TReinfPaymentSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // Entity 2 reports under entity 1: one declarant group ",1,2,".
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME,"
                       " ES_NAT_JURIDICA_RESP) VALUES (2, 'Fundo', 1) MATCHING (ENT_CODIGO)");
        Registers();
        db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_NOME = 'Prefeitura', ENT_CNPJ ="
                       " '12.345.678/0001-95' WHERE ENT_CODIGO = 1");
    }
    // Each test sees only the payments it enters: the earlier tests' liquidations lose their
    // Reinf rows, so they declare no income any more.
    void SetUp() override {
        WaitJobsEnded();
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_LIQUIDACAO_REINF");
        db->ExecuteSql("DELETE FROM REINF_R4010");
        db->ExecuteSql("DELETE FROM REINF_R4020");
    }

    // One payment of 1.000,10 (IR base 900,20, IR 15,35) to ACreditor, "Credor d'Oeste N".
    struct TShape {
        int Creditor;
        const char* Pessoa = "F";
        const char* Document = "123.456.789-09";
        const char* Nature = "13002";
        int Status = 0;  // of the liquidation's Reinf row, 0 for none
        int Entity = 1;
        const char* Date = "10/03/2024";
        bool Abroad = false;
        const char* History = "Histórico";
    };
    static void Add(const TShape& P) {
        Creditor(P.Creditor, "Credor d'Oeste " + std::to_string(P.Creditor), P.Pessoa,
                 P.Document, P.Abroad);
        reinf_payments::TNature nature;
        nature.Code = P.Nature;
        nature.Observation = std::string("obs ") + P.Nature;
        nature.Status = P.Status;
        reinf_payments::TPayment payment{.Creditor = P.Creditor, .Natures = {nature}};
        payment.Entity = P.Entity;
        payment.Date = P.Date;
        payment.History = P.History;
        Pay(payment);
    }

    static TAnswer List(const std::string& AQuery) {
        return Answer(Session->Client().Get(kRoot + AQuery));
    }
    // The month's rows by creditor code.
    static TJson Rows(const std::string& AQuery = "?entidades=1,2&mes=3") {
        const TAnswer answer = List(AQuery);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        TJson rows = TJson::object();
        for (const auto& row : answer.Body["data"].value("reinfR4000Array", TJson::array()))
            rows[std::to_string(row["creCodigo"].get<int>())] = row;
        return rows;
    }
    // Launches the assessment and waits for its protocol.
    static TJson Run(const TJson& ABody) {
        const TAnswer launched =
            Answer(Session->Client().Post(kRoot, ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        return WaitProtocol(launched.Body["data"].value("id", ""));
    }
    static TJson Body(int AMonth, const TJson& ARows) {
        return TJson{{"mes", AMonth}, {"entCodigo", 1}, {"reinfR4000Array", ARows}};
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.begin()->second.IsNull() ? "null" : row.begin()->second.AsString();
    }
    static int Count(const std::string& ATable, const std::string& AWhere = "1 = 1") {
        return std::stoi(Value("SELECT COUNT(*) FROM " + ATable + " WHERE " + AWhere));
    }
};

TEST_F(ReinfR4000Test, TheListingChecksItsQueryInOrder) {
    struct TCase {
        const char* Query;
        const char* Error;
    };
    const std::vector<TCase> cases = {
        {"", "O query params entidades é obrigatório"},
        {"?mes=3", "O query params entidades é obrigatório"},
        {"?entidades=1", "O query params mes é obrigatório"},
        {"?entidades=%20%20&mes=3", "O query params entidades é obrigatório."},
        {"?entidades=1&mes=0", "O query params mes é obrigatório."},
        {"?entidades=1&mes=abc", "O query params mes é obrigatório."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = List(c.Query);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"], kListFailure);
        EXPECT_EQ(answer.Body["error"], c.Error) << answer.Body.dump();
    }
}

TEST_F(ReinfR4000Test, OneRowPerCreditorWithTheGreatestStatusPreselectedUnlessSent) {
    struct TCase {
        int Creditor;
        std::vector<int> Statuses;  // one payment each, 0 for no status
        const char* Listed;                 // the row's status, "null" for none
        bool Selected;
    };
    const std::vector<TCase> cases = {
        {11, {1092}, "1092", false}, {12, {1090}, "1090", false},
        {13, {1009}, "1009", false}, {14, {1070}, "1070", false},
        {15, {1091}, "1091", false}, {16, {1101}, "1101", true},
        {17, {0}, "null", true},     {18, {1101, 1190}, "1190", false},
        {19, {0, 0}, "null", true}};
    for (const auto& c : cases)
        for (int status : c.Statuses) Add({.Creditor = c.Creditor, .Status = status});
    Add({.Creditor = 20, .Pessoa = "J", .Document = "11.222.333/0001-81", .Nature = "15001",
         .Entity = 2});
    Add({.Creditor = 21, .Date = "01/04/2024"});  // another month
    Add({.Creditor = 22, .Entity = 3});           // another entity

    const TJson rows = Rows();
    EXPECT_EQ(rows.size(), cases.size() + 1) << rows.dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Creditor);
        const TJson& row = rows[std::to_string(c.Creditor)];
        EXPECT_EQ(row["status"].is_null() ? "null" : std::to_string(row["status"].get<int>()),
                  c.Listed);
        EXPECT_EQ(row["cgfSelecionar"], c.Selected);
        EXPECT_EQ(row["evento"], "R-4010");
    }
    EXPECT_EQ(rows["20"]["evento"], "R-4020");
    EXPECT_EQ(rows["20"]["cpfCnpj"], "11.222.333/0001-81");

    // A JSON name of the row filters the grouped rows; an empty month answers an empty object.
    const TJson filtered = Rows("?entidades=1,2&mes=3&creCodigo=18");
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered["18"]["status"], 1190);
    const TAnswer empty = List("?entidades=1&mes=7");
    EXPECT_EQ(empty.Status, 200);
    EXPECT_EQ(empty.Body["data"], TJson::object()) << empty.Body.dump();
}

TEST_F(ReinfR4000Test, TheLaunchChecksTheEntityThenTheMonthAndNeedsABody) {
    const std::string protocols = "TBL_PROTOCOLO_REQUISICOES";
    const int before = Count(protocols);
    for (const bool put : {false, true}) {
        SCOPED_TRACE(put ? "PUT" : "POST");
        const std::string body = TJson{{"mes", 0}, {"entCodigo", 0}}.dump();
        auto client = Session->Client();
        const TAnswer answer = Answer(put ? client.Put(kRoot, body, "application/json")
                                          : client.Post(kRoot, body, "application/json"));
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        const TJson& entries = answer.Body["data"];
        ASSERT_EQ(entries.size(), 2u) << answer.Body.dump();
        EXPECT_EQ(entries[0]["path"], "entCodigo");
        EXPECT_EQ(entries[0]["message"], "Selecione uma entidade para apuração.");
        EXPECT_EQ(entries[1]["path"], "mes");
        EXPECT_EQ(entries[1]["message"], "o Mês da competência não informado.");
    }
    const TAnswer unbound = Answer(Session->Client().Post(kRoot, "[1, 2]", "application/json"));
    EXPECT_EQ(unbound.Status, 400);
    EXPECT_EQ(unbound.Body["data"], "Não foi possível apurar os eventos R4000")
        << unbound.Body.dump();
    const auto notJson = Session->Client().Post(kRoot, "texto", "application/json");
    ASSERT_TRUE(notJson);
    EXPECT_EQ(notJson->status, 400);
    EXPECT_EQ(Count(protocols), before);
}

TEST_F(ReinfR4000Test, TheRunWritesTheSelectedCreditorsEventsAndASecondRunKeepsTheHeaders) {
    // A natural person abroad with two natures; a legal person abroad paid by the group's
    // other entity; two creditors the run must skip.
    Add({.Creditor = 31, .Nature = "13002", .Abroad = true, .History = "hist 1"});
    Add({.Creditor = 31, .Nature = "13002", .Abroad = true, .History = "hist 2"});
    Add({.Creditor = 31, .Nature = "13003", .Abroad = true, .History = "hist 3"});
    Add({.Creditor = 32, .Pessoa = "J", .Document = "11.222.333/0001-81", .Nature = "15001",
         .Entity = 2, .Abroad = true, .History = "hist 4"});
    Add({.Creditor = 33});
    Add({.Creditor = 34});
    TJson rows = TJson::array();
    const TJson listedFirst = Rows();
    for (const auto& [code, listedRow] : listedFirst.items()) {
        TJson row = listedRow;
        if (code == "33")
            row["cgfSelecionar"] = false;
        if (code == "34")
            row["evento"] = "R-9999";
        rows.push_back(row);
    }

    const TJson done = Run(Body(3, rows));
    ASSERT_EQ(done.value("status", -1), 2) << done.dump();
    const TJson report = TJson::parse(done.value("responseContent", ""), nullptr, false);
    EXPECT_EQ(report["tagRelatorio"], 411);
    EXPECT_EQ(report["dataFinal"], "31/03/2024");
    EXPECT_EQ(report["entidadeReinf"], 1);

    EXPECT_EQ(Count("REINF_R4010"), 1);
    EXPECT_EQ(Count("REINF_R4020"), 1);
    EXPECT_EQ(Value("SELECT ENT_CODIGO || '|' || STATUS || '|' || EVE_PERAPUR || '|' ||"
                    " EMP_TPINSC || '|' || EMP_NRINSC || '|' || EST_NRINSCESTAB || '|' ||"
                    " BEN_CPFBENEF || '|' || BEN_NMBENEF || '|' || CRE_CODIGO || '|' ||"
                    " CAD_DATA || '|' || MOD_DATA FROM REINF_R4010"),
              "1|1101|2024-03|1|12345678000195|12345678000195|12345678909|Credor d'Oeste 31|"
              "31|2024-03-01|2024-03-31");
    EXPECT_EQ(Value("SELECT ENT_CODIGO || '|' || STATUS || '|' || BEN_CNPJBENEF || '|' ||"
                    " CRE_CODIGO FROM REINF_R4020"),
              "1|1101|11222333000181|32");
    EXPECT_EQ(Value("SELECT LIST(NATREND || ':' || OBSERV, ' ') FROM (SELECT NATREND, OBSERV"
                    " FROM REINF_R4010_REND ORDER BY NATREND)"),
              "13002:obs 13002 13003:obs 13003");
    EXPECT_EQ(Value("SELECT LIST(ENT_CODIGO || ':' || COALESCE(EMP_ANO, 'null') || ':' ||"
                    " OP_TIPO || ':' || EXE_ANO || ':' || VLRRENDBRUTO || ':' || VLRRENDTRIB ||"
                    " ':' || VLRIR || ':' || OBSERV, ' ') FROM (SELECT * FROM"
                    " REINF_R4010_REND_PGTO ORDER BY PAG_NUMERO)"),
              "1:2024:0:2024:1000.10:900.20:15.35:hist 1 "
              "1:2024:0:2024:1000.10:900.20:15.35:hist 2 "
              "1:2024:0:2024:1000.10:900.20:15.35:hist 3");
    // The payments' numbers are the payment route's.
    EXPECT_EQ(Value("SELECT LIST(P.PAG_NUMERO, ' ') FROM (SELECT PAG_NUMERO FROM"
                    " REINF_R4010_REND_PGTO ORDER BY PAG_NUMERO) P"),
              Value("SELECT LIST(G.PAG_NUMERO, ' ') FROM (SELECT P.PAG_NUMERO FROM CON_PAGAMENTO"
                    " P JOIN CON_EMPENHO E ON E.ID = P.ID_EMPENHO WHERE E.CRE_CODIGO = 31 ORDER"
                    " BY P.PAG_NUMERO) G"));
    EXPECT_EQ(Value("SELECT LIST(E.NIFBENEF || ':' || E.CIDADE || ':' || E.OBSERV, ' ') FROM"
                    " (SELECT E.NIFBENEF, E.CIDADE, P.OBSERV FROM REINF_R4010_REND_PGTO_EXT E"
                    " JOIN REINF_R4010_REND_PGTO P ON P.ID = E.ID_R4010_REND_PGTO ORDER BY"
                    " P.OBSERV) E"),
              "NIF9:Lisboa:hist 1 NIF9:Lisboa:hist 2 NIF9:Lisboa:hist 3");
    EXPECT_EQ(Value("SELECT P.ENT_CODIGO || ':' || P.VLRBRUTO || ':' || P.VLRBASEIR || ':' ||"
                    " P.OBSERVE || ':' || E.RELFONTPG FROM REINF_R4020_REND_PGTO P JOIN"
                    " REINF_R4020_REND_PGTO_EXT E ON E.REINF_R4020_ID_REND_PGTO = P.ID"),
              "2:1000.10:900.20:hist 4:500");

    // The second run lists the written events: same headers, income rows written again, no
    // payment twice.
    const std::string headers = Value("SELECT LIST(ID) FROM REINF_R4010");
    const std::string incomes = Value("SELECT MAX(ID) FROM REINF_R4010_REND");
    const TJson listed = Rows();
    EXPECT_EQ(std::to_string(listed["31"]["evtId"].get<int>()), headers);
    EXPECT_EQ(listed["31"]["status"], 1101);
    TJson again = TJson::array();
    for (const auto& [code, row] : listed.items())
        if (code == "31" || code == "32")
            again.push_back(row);
    ASSERT_EQ(Run(Body(3, again)).value("status", -1), 2);
    EXPECT_EQ(Value("SELECT LIST(ID) FROM REINF_R4010"), headers);
    EXPECT_EQ(Count("REINF_R4020"), 1);
    EXPECT_EQ(Count("REINF_R4010_REND", "ID <= " + incomes), 0);
    EXPECT_EQ(Count("REINF_R4010_REND"), 2);
    EXPECT_EQ(Count("REINF_R4010_REND_PGTO"), 3);
    EXPECT_EQ(Count("REINF_R4010_REND_PGTO_EXT"), 3);
    EXPECT_EQ(Count("REINF_R4020_REND_PGTO_EXT"), 1);
}

TEST_F(ReinfR4000Test, ALateFailureLeavesNothingAndFebruaryOfALeapYearEndsOnThe29th) {
    Add({.Creditor = 41});
    // Twenty digits do not fit the beneficiary's column: the second header fails.
    Add({.Creditor = 42, .Document = "12345678901234567890"});
    TJson rows = TJson::array();
    const TJson listed = Rows();
    for (const auto& [code, row] : listed.items()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    const TJson failed = Run(Body(3, rows));
    EXPECT_EQ(failed.value("status", -1), 4);
    const TJson entries = TJson::parse(failed.value("responseContent", ""), nullptr, false);
    ASSERT_TRUE(entries.is_array()) << failed.dump();
    EXPECT_EQ(entries[0]["path"], "erro");
    EXPECT_EQ(Count("REINF_R4010"), 0);
    EXPECT_EQ(Count("REINF_R4010_REND"), 0);

    // No rows: nothing written, the report asked for the whole month.
    const TJson february = Run(Body(2, TJson::array()));
    ASSERT_EQ(february.value("status", -1), 2) << february.dump();
    const TJson report = TJson::parse(february.value("responseContent", ""), nullptr, false);
    EXPECT_EQ(report["dataInicial"], "01/02/2024");
    EXPECT_EQ(report["dataFinal"], "29/02/2024");
    EXPECT_EQ(report["dataAssinatura"], "29/02/2024");
    EXPECT_EQ(Count("REINF_R4010"), 0);
}

// Each row of the procedure follows from the documents: one per nature the paid liquidation
// declares for its creditor, with the entity, the creditor's abroad data with the codes of its
// country, income relation and taxation form, the Reinf row's observation, and the event the
// Reinf row names (its own status and receipt first) or else the creditor's newest of the month.
TEST_F(ReinfR4000Test, EachRowFollowsFromThePaymentItsLiquidationAndItsCreditor) {
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO REINF_R4010 (ID, ENT_CODIGO, CRE_CODIGO, EVE_PERAPUR, STATUS,"
                   " EVE_INDRETIF, WS_RECIBO) VALUES (7701, 1, 51, '2024-02', 1101, 2, 'REC-7701')");
    db->ExecuteSql("INSERT INTO REINF_R4020 (ID, ENT_CODIGO, CRE_CODIGO, EVE_PERAPUR, STATUS,"
                   " EVE_INDRETIF, WS_RECIBO) VALUES (7702, 1, 52, '2024-03', 1190, 1, 'REC-7702')");
    Creditor(51, "Credor 51", "F", "529.982.247-25", true);
    Creditor(52, "Credor 52", "J", "11.222.333/0001-81");
    reinf_payments::TNature rent;
    rent.Observation = "aluguel";
    reinf_payments::TNature lease;
    lease.Code = "13003";
    lease.Base = 100;
    lease.Ir = 1.5;
    lease.Observation = "arrendamento";
    lease.Event = 7701;
    lease.Status = 1009;
    lease.Receipt = "REC-LIQ";
    reinf_payments::TPayment abroad{.Creditor = 51, .Natures = {rent, lease}};
    abroad.History = "Aluguel de março";
    const reinf_payments::TPaid paid = Pay(abroad);
    reinf_payments::TNature service;
    service.Code = "15001";
    reinf_payments::TPayment fund{.Creditor = 52, .Natures = {service}};
    fund.Entity = 2;
    fund.Date = "20/03/2024";
    const reinf_payments::TPaid paidFund = Pay(fund);
    reinf_payments::TPayment april{.Creditor = 52, .Natures = {service}};
    april.Date = "02/04/2024";
    const reinf_payments::TPaid paidApril = Pay(april);

    const std::string columns =
        "ENT_CODIGO || '|' || COALESCE(ENT_NOME, '') || '|' || COALESCE(ENT_CNPJ, '') || '|' ||"
        " CRE_CODIGO || '|' || CRE_PESSOA || '|' || CPF_CNPJ || '|' || NATUREZA || '|' ||"
        " COALESCE(PAISRESIDEXT, 'null') || '|' || EMP_ANO || '|' || EMP_N_EMPENHO || '|' ||"
        " LIQ_NUMERO || '|' || PAG_NUMERO || '|' || OP_TIPO || '|' || PAG_DATA || '|' ||"
        " VALOR_BRUTO || '|' || VALOR_BASE_RET || '|' || VALOR_IR || '|' ||"
        " COALESCE(OBSERVACAO, 'null') || '|' || EMP_HISTORICO || '|' || COALESCE(EVT_ID, 0) ||"
        " '|' || COALESCE(STATUS, 0) || '|' || COALESCE(EVE_INDRETIF, 0) || '|' ||"
        " COALESCE(WS_RECIBO, 'null') || '|' || COALESCE(RESIDENTE_EXTERIOR, 0) || '|' ||"
        " COALESCE(INDNIF, 0) || '|' || COALESCE(NUMERO_NIF, 'null') || '|' ||"
        " COALESCE(RELFONTPG, 0) || '|' || COALESCE(FRMTRIBUT, 'null') || '|' ||"
        " COALESCE(CIDADE_EXT, 'null') || '|' || COALESCE(CEP_EXT, 'null')";
    // The documents' numbers as their routes gave them: commitment, liquidation, payment.
    const auto numbers = [](const reinf_payments::TPaid& APaid) {
        return std::to_string(APaid.Commitment.value("empNEmpenho", 0)) + "|" +
               std::to_string(APaid.Liquidation.value("liqNumero", 0)) + "|" +
               std::to_string(APaid.Payment.value("pagNumero", 0));
    };
    const std::string head = "1|Prefeitura|12.345.678/0001-95|51|F|529.982.247-25|";
    const std::string documents = "|607|2024|" + numbers(paid) + "|0|2024-03-10|1000.10|";
    const std::string abroadData = "|1|2|NIF9|500|10|Lisboa|1000-001";
    const std::string rentRow = head + "13002" + documents +
                                "900.20|15.35|aluguel|Aluguel de março|0|0|0|null" + abroadData;
    // The Reinf row's own event, status and receipt; the rectification is its event's.
    const std::string leaseRow = head + "13003" + documents +
                                 "100.00|1.50|arrendamento|Aluguel de março|7701|1009|2|REC-LIQ" +
                                 abroadData;
    // No event of its own: the creditor's newest of the month, whatever entity wrote it.
    const std::string fundRow = "2|Fundo||52|J|11.222.333/0001-81|15001|null|2024|" +
                                numbers(paidFund) +
                                "|0|2024-03-20|1000.10|900.20|15.35|null|Histórico|7702|1190|1|"
                                "REC-7702|0|0|null|0|null|null|null";
    const std::string aprilRow = "1|Prefeitura|12.345.678/0001-95|52|J|11.222.333/0001-81|15001|"
                                 "null|2024|" +
                                 numbers(paidApril) +
                                 "|0|2024-04-02|1000.10|900.20|15.35|null|Histórico|0|0|0|null|0|"
                                 "0|null|0|null|null|null";
    const struct {
        const char* Name;
        const char* Dates;
        const char* Entities;
        std::vector<std::string> Rows;
    } cases[] = {
        {"one entity", "'2024-03-01', '2024-03-31'", "'1'", {rentRow, leaseRow}},
        {"the group, blanks in the list",
         "'2024-03-01', '2024-03-31'",
         "' 1, 2 '",
         {rentRow, leaseRow, fundRow}},
        {"April, commas around", "'2024-04-01', '2024-04-30'", "',1,2,'", {aprilRow}},
        {"the quarter", "'2024-03-01', '2024-05-31'", "'1'", {rentRow, leaseRow, aprilRow}},
        {"another entity", "'2024-03-01', '2024-03-31'", "'3'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string rows =
            Value("SELECT LIST(R, '\n') FROM (SELECT " + columns +
                  " AS R FROM SP_REINF_R4000_LIST(2024, " + c.Dates + ", 0, " + c.Entities +
                  ") ORDER BY ENT_CODIGO, PAG_DATA, CRE_CODIGO, NATUREZA)");
        std::string expected = c.Rows.empty() ? "null" : "";
        for (const std::string& row : c.Rows) expected += (expected.empty() ? "" : "\n") + row;
        EXPECT_EQ(rows, expected);
    }
}

// The gross value is what was paid less what was annulled; a payment annulled in whole is
// left out.
TEST_F(ReinfR4000Test, AnAnnulledPaymentCountsWhatStaysPaid) {
    const struct {
        int Creditor;
        double Annulled;
        const char* Listed;  // VALOR_BRUTO, "null" when not listed
    } cases[] = {{61, 0, "1000.10"}, {62, 200.10, "800.00"}, {63, 1000.10, "null"}};
    for (const auto& c : cases) {
        Creditor(c.Creditor, "Credor " + std::to_string(c.Creditor), "F", "529.982.247-25");
        const reinf_payments::TPaid paid = Pay({.Creditor = c.Creditor});
        if (c.Annulled > 0)
            Annul(paid, 1, "15/03/2024", c.Annulled);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Creditor);
        EXPECT_EQ(Value("SELECT CAST(MAX(VALOR_BRUTO) AS VARCHAR(20)) FROM SP_REINF_R4000_LIST(2024, '2024-03-01',"
                        " '2024-03-31', 0, '1') WHERE CRE_CODIGO = " +
                        std::to_string(c.Creditor)),
                  c.Listed);
    }
}

}  // namespace reinf_r4000_tests
