// The movements of the pension fund's investments over HTTP: the save checks every rule at
// once (months, exercise, source sums in cents, loss classes, source links, classification,
// repeated movements), files the movement under the request's entity, writes its sources, the
// bank rows of an application or a redemption of the principal (anew on every save), a
// redemption of income's revenue entry split over the revenue's sources, queues code 39 (and 8
// for a redemption) and commits before it answers; an update keeps one row when the date or the
// type changes; concurrent new movements take distinct numbers; the delete's checks and what it
// removes; the redemption balance; the list and the detail.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace rpps_invest_movimentacao_http_tests {

using TJson = nlohmann::ordered_json;

// The tests append an ID, "detalhe/", "saldoresgate/" or a query straight to this path, so the
// trailing slash must stay.
const std::string kRoot = "/api/v1/torvane/contabil/movimentacaoinvestimento/";

// The three IDs are consecutive, as are their investment numbers 12, 13 and 14. Movement relies on
// this to work out the number from the ID, so a new investment must continue both series.
constexpr int kInv = 9701;          // the investment with its adjustment of 2024
constexpr int kInvNoAdj = 9702;     // an investment without adjustment
constexpr int kInvBadPcasp = 9703;  // an investment whose adjustment's account is not in the chart
// This account and kBank differ so that a bank row shows where it came from: rows of the principal
// go to the account of the source row, 78 by default, while rows of a revenue entry go to the
// adjustment's account, 77.
constexpr int kAccount = 77;        // the investment's account (adjustment), with its sources
constexpr int kBank = 78;           // the account of the principal's bank rows

class ConRppsInvestMovimentacaoTest : public testing_support::TSessionSuite {
protected:
    // Loads the master data that the tests share: investments, adjustments, chart, revenue,
    // accounts, sources and a user. The tests don't change these rows, and SetUp doesn't restore
    // them, so a test that edits one would affect those after it. The base set-up comes first, and
    // a fatal failure there ends this one before Session is used.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_INVESTIMENTO (ID, EXE_ANO, TINV_CODIGO, TINV_DESCRICAO)"
            " VALUES (9701, 2024, 7, 'Fundo de renda fixa')");
        const std::string investment =
            "INSERT INTO CON_RPPS_INVESTIMENTO (ID, ENT_CODIGO, EXE_ANO, INVS_ANO,"
            " INVS_NUMINVESTIMENTO, TINV_CODIGO, DESCRICAO, ID_TIPOINVEST, REO_CODIGO,"
            " REC_PREV_ORIG_RECURSO, REC_PREV_TIPO_UG, REC_PREV_UG) VALUES ";
        // The three investments share type 7, revenue 71 and the REC_PREV values, so they differ
        // in ID, number, name and adjustment. The '123' of REC_PREV_UG turns up again in the
        // revenue entry of a redemption of income.
        db->ExecuteSql(investment +
                       "(9701, 1, 2023, 2023, 12, 7, 'Fundo RPPS', 9701, 71, 1, 2, '123')");
        db->ExecuteSql(investment +
                       "(9702, 1, 2023, 2023, 13, 7, 'Fundo sem ajuste', 9701, 71, 1, 2, '123')");
        db->ExecuteSql(
            investment +
            "(9703, 1, 2023, 2023, 14, 7, 'Fundo mal classificado', 9701, 71, 1, 2, '123')");
        const std::string adjustment =
            "INSERT INTO CON_RPPS_INVEST_AJUSTES (ID, ANO_MOVIMENTACAO, COC_CODIGO, ENT_CODIGO,"
            " EXE_ANO, ID_INVESTIMENTO, INVS_ANO, INVS_NUMINVESTIMENTO, PCASP_CODIGO, REO_CODIGO,"
            " TINV_CODIGO, VERSAO_ESTADO) VALUES ";
        // Only 9701 and 9703 get an adjustment for 2024. The first points to account 97011, which
        // the chart below holds, the second to 97099, which it doesn't. Investment 9702 gets none
        // and so has no account for revenue.
        db->ExecuteSql(adjustment +
                       "(9701, 2024, 77, 1, 2023, 9701, 2023, 12, '97011', 71, 7, '')");
        db->ExecuteSql(adjustment +
                       "(9703, 2024, 77, 1, 2023, 9703, 2023, 14, '97099', 71, 7, '')");
        db->ExecuteSql(
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, TIPO,"
            " ESPECIFICACAO) VALUES (2024, '97011', 'MS', 'A', 'Aplicações do RPPS')");
        // The row's ID 9711 and its code 71 differ on purpose of the checks: a revenue entry
        // stores the first in ID_RECEITA and the second in REO_CODIGO, and a mix-up would show.
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
            " REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO) VALUES (9711, 71, 1, 2024, '1',"
            " '3', '2', '1', '0', '0', '1', '1', '00', '00', 'Rendimentos do RPPS')");
        int id = 9711;
        // The shares add up to 100, so an entry of 100.00 splits into 33.33, 33.33 and 33.34 with
        // no cent left over. DRESP_CODIGO takes the source's number, the same value that Source
        // sends as drespCodigo.
        for (const auto& [fonte, perc] : std::vector<std::pair<std::string, std::string>>{
                 {"500", "33.33"}, {"501", "33.33"}, {"502", "33.34"}})
            db->ExecuteSql(
                "INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, PERC_FONTE, DRGRP_CODIGO,"
                " DRESP_CODIGO, DESTREC_CODIGO) VALUES (" +
                std::to_string(id++) + ", 71, 1, 2024, 1, '" + fonte + "', 0, " + perc + ", 1, " +
                fonte + ", '0000000')");
        db->ExecuteSql(
            "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
            " VALUES (77, 1, 'Conta do RPPS', '11111190000')");
        db->ExecuteSql(
            "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
            " VALUES (78, 1, 'Aplicações do RPPS', '11111190000')");
        // The investment's account carries the revenue's sources and two more (100 of the
        // exercise, 200 of earlier ones); 999 is linked nowhere.
        for (const char* fonte : {"500", "501", "502", "100", "200"})
            db->ExecuteSql(
                std::string("INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO,"
                            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, ATIVO) VALUES (77,"
                            " 1, 2024, 1, '") +
                fonte + "', 0, 'S')");
        // The source of the installation's state version (none: ''), the one its reads name.
        db->ExecuteSql(
            "INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE, COD_DESDOBRAMENTO,"
            " VERSAO_ESTADO, DESCRICAO, DESC_DESDOBRAMENTO) VALUES (9701, 2024, 1, '500', 0, '',"
            " 'Recursos do RPPS', 'Sem desdobramento')");
        // The list shows this user's USER_NOME in its text about the last change. Movement sends
        // the same ID as usuario.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, USER_NOME)"
            " VALUES (9701, 'ana', 'Ana Souza') MATCHING (USER_ID)");
    }

    // Empties the tables whole, so a test can count all their rows and expect the first new
    // movement to take number 1. Without it, numbers and bank rows of an earlier test would show
    // up in the next one's checks.
    void SetUp() override {
        for (const char* table : {"CON_RPPS_INVEST_MOVIMENTACAO", "CON_RPPS_INVEST_MOVIMENT_FONTE",
                                  "CON_CC_LANCAMENTOS", "CON_LANC_RECEITA", "CON_NCLISTA_GERACAO",
                                  "CON_NCGERACAO_LIVROS", "TORVANE_INVEST_HISTORICO"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        // March and the opening load were generated: their postings are queued.
        for (const char* month : {"3", "0"})
            Session->Database()->ExecuteSql(
                std::string("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES"
                            " (2024, 1, ") +
                month + ")");
    }

    // A source row of AValue on source 1<AFonte>.0000000.
    static TJson Source(double AValue, const std::string& AFonte = "500", int AAccount = kBank) {
        // AFonte must be numeric, since std::stoi throws on other text. The row has no id, so the
        // save numbers it within its movement; a test that updates a stored row adds the id
        // itself.
        return TJson{{"cocCodigo", AAccount},      {"fonteIduso", 1},
                     {"fonteRecursos", AFonte},    {"desdobramentoFonte", 0},
                     {"drgrpCodigo", 1},           {"drespCodigo", std::stoi(AFonte)},
                     {"destrecCodigo", "0000000"}, {"valor", AValue}};
    }
    // A movement of type ATipo and AValue of investment AInv (number 12 and so on) on ADate,
    // with one source row of the whole value.
    static TJson Movement(int ATipo, double AValue, int APrincipal = 1,
                          const std::string& ADate = "10/03/2024", int AInv = kInv) {
        // A movCodigo of 0 asks for a new number; an update sets the stored one. The investment's
        // number follows from the ID: 9702 - 9701 + 12 gives 13. Member mes stays 3 whatever ADate
        // says. A test that changes the value later must also change the source row, because the
        // two sums have to agree.
        return TJson{{"movCodigo", 0},
                     {"idInvestimento", AInv},
                     {"invsNuminvestimento", AInv - kInv + 12},
                     {"invsAno", 2023},
                     {"tinvCodigo", 7},
                     {"invarData", ADate},
                     {"invarNumapr", 1},
                     {"invarAno", 2024},
                     {"invarTipooperacao", ATipo},
                     {"invarValortotal", AValue},
                     {"principal", APrincipal},
                     {"mes", 3},
                     {"cocCodigo", kBank},
                     {"usuario", 9701},
                     {"movimentacaoFonte", TJson::array({Source(AValue)})}};
    }

    // The exercise is fixed at 2024, while competencia is the month selected by the user. The save
    // and the delete compare it with the month of the movement's date, so the default of 3 fits
    // Movement's dates in March.
    static httplib::Headers Context(const std::string& AMonth = "3") {
        return {{"exercicio", "2024"}, {"competencia", AMonth}};
    }
    // Any method other than "PUT" is sent as a POST. AMonth goes into the headers only and leaves
    // the body as it is.
    static TAnswer Send(const std::string& AMethod, const TJson& ABody,
                        const std::string& AMonth = "3") {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "PUT"
                          ? client.Put(kRoot, Context(AMonth), body, "application/json")
                          : client.Post(kRoot, Context(AMonth), body, "application/json"));
    }
    static TAnswer Get(const std::string& APath, const std::string& AMonth = "3") {
        return Answer(Session->Client().Get(APath, Context(AMonth)));
    }
    static TAnswer Delete(const std::string& AId, const std::string& AMonth = "3") {
        return Answer(Session->Client().Delete(kRoot + AId, Context(AMonth)));
    }
    // Takes the first entry of the row, so a query should give one column; several values are
    // joined in the SQL with || or LIST. No row and a NULL both read as "null".
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // Gives the count as text, so it is compared with "0" or std::to_string and not with a number.
    static std::string Count(const std::string& ATable, const std::string& AWhere = "1 = 1") {
        return Text("SELECT COUNT(*) FROM " + ATable + " WHERE " + AWhere);
    }
    // A refused rule arrives in data as an array of objects with path and message. Other failures
    // put a plain text there, for which this answers false. Both members must match exactly, and
    // further entries in the array don't matter, so a body may break several rules at once.
    static bool Has(const TAnswer& AAnswer, const std::string& APath, const std::string& AText) {
        if (!AAnswer.Body["data"].is_array())
            return false;
        for (const auto& entry : AAnswer.Body["data"])
            if (entry.value("path", "") == APath && entry.value("message", "") == AText)
                return true;
        return false;
    }
    // The saved movement's member AName as text.
    static std::string Saved(const TAnswer& AAnswer, const char* AName) {
        // dump gives JSON text: a number comes out bare and can go straight into SQL or a path, as
        // the tests do with id. A text member would keep its quotes.
        return AAnswer.Body["data"][AName].dump();
    }
};

// One movement goes through three saves: an application with two sources, the same with another
// date and one source, then a change of type. The counts after each save show that the stored row
// is changed in place and that its bank rows are written again, not added to.
TEST_F(ConRppsInvestMovimentacaoTest, ApplicationWritesDebitsAnewOnEverySaveAndQueues39) {
    TJson body = Movement(2, 100);
    body["movimentacaoFonte"] = TJson::array({Source(60), Source(40, "501")});
    body["entCodigo"] = 2;  // the request's entity counts, not the body's
    const TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& m = saved.Body["data"];
    // SetUp emptied the table, so the greatest number plus one is 1.
    EXPECT_EQ(m["movCodigo"], 1);
    EXPECT_EQ(m["entCodigo"], 1);
    EXPECT_TRUE(m["processoContabilizacao"].is_object()) << m.dump();
    ASSERT_EQ(m["movimentacaoFonte"].size(), 2u) << m.dump();
    EXPECT_EQ(m["movimentacaoFonte"][0]["id"], 1);
    EXPECT_EQ(m["movimentacaoFonte"][1]["id"], 2);
    const std::string id = Saved(saved, "id");
    EXPECT_EQ(Text("SELECT ENT_CODIGO || '|' || EXE_ANO || '|' || VERSAO_ESTADO || '|' ||"
                   " TRIM(IIF(DATAMOD = CURRENT_DATE, 'hoje', 'outro dia')) FROM"
                   " CON_RPPS_INVEST_MOVIMENTACAO WHERE ID = " +
                   id),
              "1|2024||hoje");
    // One debit per source row, on the row's account, tied to the movement's links.
    const std::string rows =
        "SELECT LIST(C.CCL_OPERACAO || ':' || C.CCL_VALOR || ':' || C.COC_CODIGO || ':' ||"
        " C.FONTE_RECURSOS || ':' || C.DOC_CODIGO || ':' || C.CCL_CHEQUE_TICADO || ':' ||"
        " C.CCL_DATA || ':' || C.CCL_DIA || ':' || C.MES_MES || ':' || C.CCL_NUMERO_DOC, ' ')"
        " FROM (SELECT * FROM CON_CC_LANCAMENTOS ORDER BY CCL_VALOR DESC) C,"
        " CON_RPPS_INVEST_MOVIMENTACAO M WHERE M.ID = " +
        id + " AND C.ID_LVRDIARIO = M.ID_LVRDIARIO AND C.LVR_LANC_RAZAO = M.LVR_RAZAO_FINANCEIRO";
    // In each group come the operation, value, account, source, DOC_CODIGO, cheque mark, date,
    // day, month and document number. The query joins on both links of the movement, so a row that
    // lacked either one would be missing here. The values 60 and 40 are those of the two source
    // rows.
    EXPECT_EQ(Text(rows),
              "DB:60.00:78:500:3:1:2024-03-10:10:3:0 DB:40.00:78:501:3:1:2024-03-10:10:3:0");
    // The reference reads number/year-type of the investment: 12, 2023 and 7.
    EXPECT_EQ(Text("SELECT FIRST 1 CCL_HISTORICO FROM CON_CC_LANCAMENTOS"),
              "Aplicação do investimento. nº 12/2023-7");
    // An application queues a single posting: code 39 with the movement's number as document, in
    // the month of its date.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || '|' || " + std::string(book_queue_keys::kDocument) +
                   " || '|' || MES) FROM CON_NCLISTA_GERACAO"),
              "39|mov_codigo=1|3");

    // The update of movement 1 with another date and one source row: still one movement, the
    // earlier bank rows and the source row the body no longer carries are gone.
    TJson update = Movement(2, 100, 1, "12/03/2024");
    // The number is what makes this an update of the stored movement. The source row names itself
    // by id 1; row 2 isn't sent, and the save must remove it.
    update["movCodigo"] = 1;
    update["movimentacaoFonte"] = TJson::array({Source(100)});
    update["movimentacaoFonte"][0]["id"] = 1;
    const TAnswer updated = Send("PUT", update);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(Saved(updated, "id"), id);
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENTACAO"), "1");
    EXPECT_EQ(Text("SELECT CAST(INVAR_DATA AS VARCHAR(10)) FROM CON_RPPS_INVEST_MOVIMENTACAO"),
              "2024-03-12");
    EXPECT_EQ(Text("SELECT LIST(ID || ':' || VALOR) FROM CON_RPPS_INVEST_MOVIMENT_FONTE"),
              "1:100.00");
    // The same query, with its joins, finds the new row. The movement therefore kept its links,
    // while value, date and day follow the update. The count below rules out a leftover row with
    // other links.
    EXPECT_EQ(Text(rows), "DB:100.00:78:500:3:1:2024-03-12:12:3:0");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "1");

    // A change of type keeps the row too: a valuation writes no bank row, and the
    // application's go.
    update["invarTipooperacao"] = 4;
    // The source row is still in the body, so it is the type alone that decides whether bank rows
    // are written.
    const TAnswer valued = Send("PUT", update);
    ASSERT_EQ(valued.Status, 200) << valued.Body.dump();
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENTACAO"), "1");
    EXPECT_EQ(Text("SELECT INVAR_TIPOOPERACAO FROM CON_RPPS_INVEST_MOVIMENTACAO"), "4");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "0");

    // A new movement with the id of the stored one is a new movement with a new number.
    TJson again = Movement(2, 50);
    // The body still has movCodigo 0 from Movement. The id of a stored movement must not turn this
    // into an update: the expected result is number 2 and an ID of its own.
    again["id"] = std::stoi(id);
    again["invarNumapr"] = 2;
    const TAnswer second = Send("POST", again);
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    EXPECT_EQ(second.Body["data"]["movCodigo"], 2);
    EXPECT_NE(Saved(second, "id"), id);
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENTACAO"), "2");
}

// Counterpart of the application: the same two kinds of source rows, but with operation CD in
// place of DB, and with a second posting in the queue.
TEST_F(ConRppsInvestMovimentacaoTest, RedemptionOfPrincipalCreditsAndQueues39And8) {
    TJson body = Movement(3, 100);
    body["movimentacaoFonte"] = TJson::array({Source(70), Source(30, "501")});
    const TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(Text("SELECT LIST(CCL_OPERACAO || ':' || CCL_VALOR, ' ') FROM (SELECT * FROM"
                   " CON_CC_LANCAMENTOS ORDER BY CCL_VALOR DESC)"),
              "CD:70.00 CD:30.00");
    EXPECT_EQ(Text("SELECT FIRST 1 CCL_HISTORICO FROM CON_CC_LANCAMENTOS"),
              "Resgate do investimento. nº 12/2023-7");
    // The principal coming back isn't revenue, so no entry is written. The entry appears in the
    // next test, where principal is 0 and the body asks for one.
    EXPECT_EQ(Count("CON_LANC_RECEITA"), "0");
    // The two postings name the movement differently: code 8 by mov_investimento, code 39 by
    // mov_codigo. Sorting by ID_TABELA puts 8 first and keeps the comparison stable.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || '|' || " + std::string(book_queue_keys::kDocument) +
                   " || '|' || MES, ';') FROM (SELECT * FROM"
                   " CON_NCLISTA_GERACAO ORDER BY ID_TABELA)"),
              "8|mov_investimento=1|3;39|mov_codigo=1|3");
}

TEST_F(ConRppsInvestMovimentacaoTest, RedemptionOfIncomeSplitsItsRevenueOverTheSources) {
    // The third argument makes this a redemption of income. Its source row names account 77, the
    // one on which the revenue's bank rows are expected.
    TJson body = Movement(3, 100, 0);
    body["movimentacaoFonte"] = TJson::array({Source(100, "500", kAccount)});
    // An empty object is enough to ask for the entry. The save fills it from the movement, the
    // investment and its adjustment, as the stored row checked below shows.
    body["receita_orcamentaria"] = TJson::array({TJson::object()});
    const TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& m = saved.Body["data"];
    ASSERT_EQ(m["receita_orcamentaria"].size(), 1u) << m.dump();
    EXPECT_EQ(m["receita_orcamentaria"][0]["recNlanc"], 1);
    EXPECT_EQ(m["receita_orcamentaria"][0]["movInvestimento"], 1);
    // The income moves no principal: no bank row of the movement's own.
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS", "ID_LVRDIARIO = " + m["idLvrdiario"].dump()), "0");
    // The value 100.00, day 10 and month 3 come from the movement, 9711 and 71 from the revenue,
    // and 123 from the investment. MOV_INVESTIMENTO ties the entry to movement 1.
    EXPECT_EQ(Text("SELECT MOV_INVESTIMENTO || '|' || REC_VALOR || '|' || ID_RECEITA || '|' ||"
                   " REO_CODIGO || '|' || REC_PREV_UG || '|' || RATEIO_FONTE || '|' || REC_TIPO"
                   " || '|' || REC_ANTEC_RECEITA || '|' || REC_USUARIO || '|' || MES_MES || '|' ||"
                   " REC_DIA || '|' || REC_HISTORICO FROM CON_LANC_RECEITA"),
              "1|100.00|9711|71|123|1|N|N|00|3|10|Valor de Receita Orçamentária referente ao "
              "investimento 12/2023-7");
    // The entry's money on the adjustment's account, split 33.33/33.33/33.34.
    EXPECT_EQ(Text("SELECT LIST(C.FONTE_RECURSOS || ':' || C.CCL_VALOR || ':' || C.CCL_OPERACAO ||"
                   " ':' || C.COC_CODIGO, ' ') FROM (SELECT * FROM CON_CC_LANCAMENTOS ORDER BY"
                   " FONTE_RECURSOS) C, CON_LANC_RECEITA L WHERE C.ID_LVRDIARIO = L.ID_LVRDIARIO"
                   " AND C.LVR_LANC_RAZAO = L.LVR_RAZAO_FINANCEIRO"),
              "500:33.33:CD:77 501:33.33:CD:77 502:33.34:CD:77");
    // The history of the bank rows repeats the text of the entry itself, not the "Resgate do
    // investimento" of a redemption of principal.
    EXPECT_EQ(Text("SELECT FIRST 1 CCL_HISTORICO FROM CON_CC_LANCAMENTOS"),
              "Valor de Receita Orçamentária referente ao investimento 12/2023-7");
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || '|' || " + std::string(book_queue_keys::kDocument) +
                   " || '|' || MES, ';') FROM (SELECT * FROM"
                   " CON_NCLISTA_GERACAO ORDER BY ID_TABELA)"),
              "8|mov_investimento=1|3;39|mov_codigo=1|3");

    // The detail answers the movement with its source and its revenue entry.
    const TAnswer detail = Get(kRoot + "detalhe/?movCodigo=1");
    // The detail has to gather data from several tables: the investment's name, its type's
    // description, the account's name and the source's description all come from the master data
    // above.
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["tipooperacao"], "Resgate");
    EXPECT_EQ(d["descricao"], "Fundo RPPS");
    EXPECT_EQ(d["tinvDescricao"], "Fundo de renda fixa");
    EXPECT_EQ(d["ipc14"], "");
    ASSERT_EQ(d["movimentacaoFonte"].size(), 1u) << d.dump();
    EXPECT_EQ(d["movimentacaoFonte"][0]["fonte"], "1500.0000000");
    EXPECT_EQ(d["movimentacaoFonte"][0]["cocDescricao"], "Conta do RPPS");
    EXPECT_EQ(d["movimentacaoFonte"][0]["descricao"], "Recursos do RPPS");
    ASSERT_EQ(d["receita_orcamentaria"].size(), 1u) << d.dump();
    EXPECT_EQ(d["receita_orcamentaria"][0]["recValor"], 100.0);

    // An update writes no new revenue entry.
    TJson update = body;
    // The copied body still holds the receita_orcamentaria member, so this update asks for the
    // entry again. One entry and its three bank rows must remain; a second entry would count the
    // income twice.
    update["movCodigo"] = 1;
    update["movimentacaoFonte"][0]["id"] = 1;
    const TAnswer updated = Send("PUT", update);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(Count("CON_LANC_RECEITA"), "1");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "3");

    // The delete takes the movement, its source, the entry and the entry's bank rows.
    const TAnswer deleted = Delete(Saved(saved, "id"));
    // The bank rows hang on the entry's links, not on the movement's, so the delete has to go
    // through the entry to reach them. The whole tables are counted, which would also show a row
    // left under other links.
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(deleted.Body["data"], "Movimentação do Investimento excluída.");
    for (const char* table : {"CON_RPPS_INVEST_MOVIMENTACAO", "CON_RPPS_INVEST_MOVIMENT_FONTE",
                              "CON_LANC_RECEITA", "CON_CC_LANCAMENTOS"})
        EXPECT_EQ(Count(table), "0") << table;
}

TEST_F(ConRppsInvestMovimentacaoTest, AFailingStepLeavesNothing) {
    // A redemption of income whose investment has no adjustment has no account for its revenue.
    TJson body = Movement(3, 100, 0, "10/03/2024", kInvNoAdj);
    body["receita_orcamentaria"] = TJson::array({TJson::object()});
    const TAnswer failed = Send("POST", body);
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    // The member data holds the fixed text for a failed save, and error holds the cause.
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar a Movimentação do investimento");
    EXPECT_EQ(failed.Body["error"], "Fonte não encontrada") << failed.Body.dump();
    // As a redemption of the principal it is saved.
    body.erase("receita_orcamentaria");
    // The changed body isn't sent until after the loop below, so the zero counts still speak of
    // the failed save.
    body["principal"] = 1;
    for (const char* table : {"CON_RPPS_INVEST_MOVIMENTACAO", "CON_RPPS_INVEST_MOVIMENT_FONTE",
                              "CON_LANC_RECEITA", "CON_CC_LANCAMENTOS", "CON_NCLISTA_GERACAO"})
        EXPECT_EQ(Count(table), "0") << table;
    // The missing adjustment only matters to the revenue entry: without one, the same investment
    // and value are accepted.
    ASSERT_EQ(Send("POST", body).Status, 200);

    // The queue is the last step: when it fails, nothing of the save stays, and the answer says
    // so (a retry stores the movement once).
    auto db = Session->Database();
    // The division by zero makes every insert into the queue fail. Since the queue comes last, the
    // movement, its source and its bank row have been written by then and must be undone together.
    db->ExecuteSql(
        "CREATE OR ALTER TRIGGER TESTE_FALHA_FILA FOR CON_NCLISTA_GERACAO ACTIVE BEFORE"
        " INSERT POSITION 0 AS BEGIN NEW.ID_TABELA = 1 / 0; END");
    TJson doomed = Movement(2, 10);
    // Number 977 and the value 10 mark this save's rows, since the redemption saved above stays in
    // the same tables.
    doomed["invarNumapr"] = 977;
    const TAnswer refused = Send("POST", doomed);
    // Dropped straight after the request and before any check, because the trigger would make
    // every later save fail, the retry below included.
    db->ExecuteSql("DROP TRIGGER TESTE_FALHA_FILA");
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body["status"], false) << refused.Body.dump();
    EXPECT_EQ(refused.Body["data"], "Não foi possível salvar a Movimentação do investimento");
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENTACAO", "INVAR_NUMAPR = 977"), "0");
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENT_FONTE", "VALOR = 10"), "0");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS", "CCL_VALOR = 10"), "0");
    const TAnswer retried = Send("POST", doomed);
    ASSERT_EQ(retried.Status, 200) << retried.Body.dump();
    // The failed save used up no number: with movement 1 stored, the retry takes 2. The counts
    // after it show one bank row and two movements, so nothing of the first attempt came back.
    EXPECT_EQ(retried.Body["data"]["movCodigo"], 2);
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS", "CCL_VALOR = 10"), "1");
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENTACAO"), "2");
}

TEST_F(ConRppsInvestMovimentacaoTest, ValuationAndInitialisationQueueOnly39) {
    // A total of 25.5 with an empty source list is accepted, so the rule that sources add up to
    // the total doesn't refuse a valuation without sources.
    TJson valued = Movement(4, 25.5);
    valued["movimentacaoFonte"] = TJson::array();
    const TAnswer saved = Send("POST", valued);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "0");
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || '|' || MES) FROM CON_NCLISTA_GERACAO"), "39|3");

    // An initialisation application posts in the opening load and writes no bank row here.
    Session->Database()->ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
    // The queue was emptied just before, so the check below sees the postings of this save alone.
    TJson initial = Movement(-2, 100);
    // With no user on the movement, the list answers "Importação Original do Sistema" where it
    // would name the user and the change.
    initial["usuario"] = nullptr;
    const TAnswer first = Send("POST", initial);
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "0");
    // The date is in March, yet the posting is queued for month 0: type -2 belongs to the opening
    // load, which SetUp marked as generated along with March.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || '|' || " + std::string(book_queue_keys::kDocument) +
                   " || '|' || MES) FROM CON_NCLISTA_GERACAO"),
              "39|mov_codigo=2|0");
    // The initialisation has a link of its own, in LVR_RAZAO_FINANCEIRO_INI, and it must be filled
    // even though no bank row is written.
    EXPECT_NE(Text("SELECT LVR_RAZAO_FINANCEIRO_INI FROM CON_RPPS_INVEST_MOVIMENTACAO WHERE"
                   " MOV_CODIGO = 2"),
              "null");

    // The list labels both.
    const TAnswer list = Get(kRoot + "?orderBy=movCodigo");
    // Ordering by movCodigo puts the valuation in rows[0] and the initialisation in rows[1]; the
    // checks below depend on it.
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conRppsInvestMovimentacaos"];
    ASSERT_EQ(rows.size(), 2u) << list.Body.dump();
    EXPECT_EQ(rows[0]["tipooperacao"], "Valorização");
    EXPECT_EQ(rows[0]["ipc14"], "");
    // rfind with position 0 tests whether the text begins with this part. What follows is left
    // unchecked.
    EXPECT_EQ(
        rows[0]["usuarioAlteracao"].get<std::string>().rfind("Última Alteração Ana Souza em ", 0),
        0u)
        << rows[0].dump();
    EXPECT_EQ(rows[1]["tipooperacao"], "Aplicação");
    EXPECT_EQ(rows[1]["ipc14"], "Lançamento de Inicialização IPC 14 ");
    EXPECT_EQ(rows[1]["usuarioAlteracao"], "Importação Original do Sistema");
    EXPECT_EQ(rows[1]["invarData"], "10/03/2024");

    // The detail of a filter that several movements meet answers the first; none is refused.
    const TAnswer detail = Get(kRoot + "detalhe/?orderBy=movCodigo");
    // The request names no movement, so both match, and the order makes movement 1 the first. It
    // was saved without sources, hence the empty array.
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["movCodigo"], 1);
    EXPECT_TRUE(detail.Body["data"]["movimentacaoFonte"].empty()) << detail.Body.dump();
    const TAnswer none = Get(kRoot + "detalhe/?movCodigo=99");
    // The detail and the list treat an empty result differently: the detail fails with 400 and a
    // cause, while the list below answers 200 with empty data.
    EXPECT_EQ(none.Status, 400);
    EXPECT_EQ(none.Body["data"], "Falha ao requisitar a movimentação do investimento detalhada");
    EXPECT_EQ(none.Body["error"], "Movimentação do Investimento não localizada.")
        << none.Body.dump();
    const TAnswer empty = Get(kRoot + "?movCodigo=99");
    ASSERT_EQ(empty.Status, 200) << empty.Body.dump();
    EXPECT_TRUE(empty.Body["data"].empty()) << empty.Body.dump();
}

TEST_F(ConRppsInvestMovimentacaoTest, EveryRefusedRuleIsAnsweredWithItsPath) {
    // Two months play a part here: the message names the month of the movement's date, while the
    // rule compares it with the selected one. With competencia 2 and a date in March, the text
    // says Março.
    const std::string month =
        "Você está tentando lançar um registro com a data no mês de Março. Não é permitido o "
        "lançamento de um registro fora do mês selecionado no momento";
    // A blank date has no month, so the name is missing and the text reads "no mês de . Não".
    const std::string noMonth =
        "Você está tentando lançar um registro com a data no mês de . Não é permitido o "
        "lançamento de um registro fora do mês selecionado no momento";
    const std::string exercise =
        "Você está tentando lançar um registro com a data fora do exercício selecionado. Não é "
        "permitido o lançamento de um registro fora do exercício selecionado no momento";
    const std::string sum =
        "O valor total da aba dados financeiros Deve ser igual o valor do lançamento do "
        "investimento.";
    const std::string loss =
        "Quando o resgate é referente a perda não se pode movimentar fontes de exercicios "
        "diferentes no mesmo lançamento.";
    // Has compares whole texts, so the two spaces after "receita" must stay as they are.
    const std::string unlinked =
        "A(s) fonte(s) da receita  não estão vinculadas na conta corrente informada no "
        "investimento, por favor verifique.";
    // Change breaks one thing in a valid application of 100, and the answer must then hold Path
    // with Message. Path is "undefined" for rules that belong to no single field. Month is the
    // selected month, which only the "month" case needs to set.
    struct TCase {
        const char* Rule;
        std::function<void(TJson&)> Change;
        std::string Path, Message, Month = "3";
    };
    // Three cases deal with a blank date because it breaks three rules at once: the field is
    // empty, its month isn't the selected one, and its year isn't the exercise. Each case looks
    // for one of the messages.
    const std::vector<TCase> cases = {
        {"number", [](TJson& b) { b.erase("invsNuminvestimento"); }, "invsNuminvestimento",
         "O campo Número do Investimento está em branco."},
        {"investment", [](TJson& b) { b["idInvestimento"] = 0; }, "idInvestimento",
         "O campo Id do Investimento está em branco."},
        {"year", [](TJson& b) { b["invsAno"] = nullptr; }, "invsAno",
         "O campo Ano do Investimento está em branco."},
        {"type of investment", [](TJson& b) { b["tinvCodigo"] = 0; }, "tinvCodigo",
         "O campo Tipo do Investimento está em branco."},
        {"blank date", [](TJson& b) { b["invarData"] = "  /  /    "; }, "invarData",
         "O campo data da Aplicação está em branco."},
        {"blank date: no month", [](TJson& b) { b["invarData"] = ""; }, "invarData", noMonth},
        {"blank date: no exercise", [](TJson& b) { b["invarData"] = ""; }, "invarData", exercise},
        {"application number", [](TJson& b) { b.erase("invarNumapr"); }, "invarNumapr",
         "O campo Número da Aplicação está em branco."},
        {"application year", [](TJson& b) { b["invarAno"] = 0; }, "invarAno",
         "O campo Ano da Aplicação está em branco."},
        {"operation", [](TJson& b) { b.erase("invarTipooperacao"); }, "invarTipooperacao",
         "O campo Tipo da Operação da Aplicação está em branco."},
        {"zero",
         [](TJson& b) {
             // The source row goes to zero as well, so that total and sources still agree and the
             // rule on their sum isn't broken too.
             b["invarValortotal"] = 0;
             b["movimentacaoFonte"][0]["valor"] = 0;
         },
         "invarValortotal", "O campo valor do lançamento não pode ser zero."},
        {"month", [](TJson&) {}, "invarData", month, "2"},
        {"exercise", [](TJson& b) { b["invarData"] = "10/03/2023"; }, "invarData", exercise},
        {"no date", [](TJson& b) { b["invarData"] = "31/02/2024"; }, "undefined",
         "Data inválida '31/02/2024'"},
        {"sum in cents",
         [](TJson& b) {
             // The rows give 99.99 + 0.02 = 100.01 against a total of 100.00. A single cent of
             // difference must be refused.
             b["movimentacaoFonte"] = TJson::array({Source(99.99), Source(0.02, "501")});
         },
         "invarValortotal", sum},
        {"loss of two classes",
         [](TJson& b) {
             // The rule on classes applies to a redemption with a loss, so both the type and
             // invarPerda are set. The rows still add up to 100 and both sources are linked to
             // account 77, which leaves their classes, current and earlier exercises, as the
             // reason.
             b["invarTipooperacao"] = 3;
             b["invarPerda"] = -5;
             b["movimentacaoFonte"] = TJson::array({Source(50, "100"), Source(50, "200")});
         },
         "undefined", loss},
        {"loss without source codes",
         [](TJson& b) {
             // Without fonteRecursos the row has no class to compare, and the answer is the same
             // refusal as for two classes.
             b["invarTipooperacao"] = 3;
             b["invarPerda"] = -5;
             b["movimentacaoFonte"][0].erase("fonteRecursos");
         },
         "undefined", loss},
        {"source not linked to the investment's account",
         [](TJson& b) {
             // Source 999 isn't linked to the investment's account 77. The account in the source
             // row is kBank, but the rule looks at the one of the adjustment.
             b["invarTipooperacao"] = 3;
             b["movimentacaoFonte"] = TJson::array({Source(100, "999")});
         },
         "undefined", unlinked},
        {"classification",
         [](TJson& b) {
             // The number is changed along with the ID so that both name investment 9703. Its
             // adjustment points to account 97099, which the chart of 2024 doesn't hold.
             b["idInvestimento"] = kInvBadPcasp;
             b["invsNuminvestimento"] = 14;
         },
         "pcaspCodigo", "Corrija  a classificação das contas do investimento para o exercício."}};
    for (const TCase& c : cases) {
        // Each case starts from a fresh body, so no change carries over into the next one.
        TJson body = Movement(2, 100);
        c.Change(body);
        const TAnswer answer = Send("POST", body, c.Month);
        EXPECT_EQ(answer.Status, 400) << c.Rule << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << c.Rule;
        EXPECT_TRUE(Has(answer, c.Path, c.Message)) << c.Rule << " " << answer.Body.dump();
    }
    // One count after all the cases is enough, as a save that slipped through in any of them would
    // leave a row behind.
    for (const char* table : {"CON_RPPS_INVEST_MOVIMENTACAO", "CON_RPPS_INVEST_MOVIMENT_FONTE",
                              "CON_CC_LANCAMENTOS", "CON_NCLISTA_GERACAO"})
        EXPECT_EQ(Count(table), "0") << table;

    // Cents add up: 10.10 + 20.20 is 30.30; a loss within one class passes; the revenue's
    // sources and the rows' sources linked to the account pass.
    TJson cents = Movement(2, 30.30);
    // As binary fractions 10.10 and 20.20 need not add up to exactly 30.30. Compared in cents they
    // do: 1010 + 2020 = 3030.
    cents["movimentacaoFonte"] = TJson::array({Source(10.10), Source(20.20, "501")});
    const TAnswer accepted = Send("POST", cents);
    EXPECT_EQ(accepted.Status, 200) << accepted.Body.dump();
    TJson oneClass = Movement(3, 100);
    // Sources 500 and 200 may share a loss, whereas 100 and 200 may not, as the case above shows.
    // The sources are linked to the account and the sum is 100, so the save goes through.
    oneClass["invarPerda"] = -5;
    oneClass["invarNumapr"] = 2;
    oneClass["movimentacaoFonte"] = TJson::array({Source(50, "500"), Source(50, "200")});
    const TAnswer sameClass = Send("POST", oneClass);
    EXPECT_EQ(sameClass.Status, 200) << sameClass.Body.dump();

    // The same investment, type, date and application once more is refused.
    const TAnswer repeated = Send("POST", cents);
    EXPECT_EQ(repeated.Status, 400);
    EXPECT_TRUE(Has(repeated, "invarNumapr",
                    "Já exite uma movimentação cadastrada para este Investimento, Tipo de "
                    "Operação e data. Por favor verifique."))
        << repeated.Body.dump();

    // A body that is no object.
    const TAnswer notObject =
        Answer(Session->Client().Post(kRoot, Context(), "[1]", "application/json"));
    // The text is valid JSON but an array. It is refused with the general text for a failed save
    // in data, not with a list of broken rules.
    EXPECT_EQ(notObject.Status, 400);
    EXPECT_EQ(notObject.Body["data"], "Não foi possível salvar a Movimentação do investimento");
}

TEST_F(ConRppsInvestMovimentacaoTest, ConcurrentNewMovementsTakeDistinctNumbers) {
    constexpr int kSaves = 8;
    // Both vectors get their full size before the threads start, and each thread writes only its
    // own element, so no lock is needed. Growing them inside the threads would move the elements
    // while others write.
    std::vector<int> numbers(kSaves, 0);
    std::vector<std::string> failures(kSaves);
    std::vector<std::thread> threads;
    for (int i = 0; i < kSaves; ++i)
        threads.emplace_back([&, i] {
            // The total 10 + i matches the two rows 5 and 5 + i: for i = 3 that is 13 = 5 + 8.
            TJson body = Movement(4, 10 + i);
            // The saves share investment, type and date, so the application number has to differ,
            // or the rule against repeated movements would refuse all but one.
            body["invarNumapr"] = 100 + i;
            body["movimentacaoFonte"] = TJson::array({Source(5), Source(5 + i, "501")});
            auto client = Session->Client();
            // Saves may wait for one another while they take their numbers, so the client allows
            // each answer up to 60 seconds.
            client.set_read_timeout(60, 0);
            const auto res = client.Post(kRoot, Context(), body.dump(), "application/json");
            if (!res || res->status != 200) {
                // A failure is stored as text and checked in the main thread after the join. With
                // no answer at all, res is empty and must not be read.
                failures[i] = res ? res->body : "sem resposta";
                return;
            }
            numbers[i] = nlohmann::json::parse(res->body)["data"]["movCodigo"].get<int>();
        });
    // The results may be read only once all threads have finished.
    for (auto& thread : threads) thread.join();
    for (const std::string& failure : failures) EXPECT_TRUE(failure.empty()) << failure;
    const std::set<int> distinct(numbers.begin(), numbers.end());
    // Eight distinct numbers with 1 as the smallest and 8 as the largest leave no gap: the
    // movements are numbered 1 to 8.
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kSaves));
    EXPECT_EQ(*distinct.begin(), 1);
    EXPECT_EQ(*distinct.rbegin(), kSaves);
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENTACAO"), std::to_string(kSaves));
    // Each movement kept its own two source rows, numbered 1 and 2.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_MOVIMENTACAO M WHERE (SELECT LIST(F.ID)"
                   " FROM (SELECT * FROM CON_RPPS_INVEST_MOVIMENT_FONTE ORDER BY ID) F WHERE"
                   " F.ID_MOVIMENTACAO = M.ID AND F.MOV_CODIGO = M.MOV_CODIGO) = '1,2'"),
              std::to_string(kSaves));
}

TEST_F(ConRppsInvestMovimentacaoTest, DeleteChecksAndRemovesTheBankRows) {
    TJson body = Movement(2, 100);
    const TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = Saved(saved, "id");
    // This second movement can't be deleted over HTTP. It stays to the end, where the count of 1
    // shows that deleting the first left it alone.
    TJson initial = Movement(-2, 50);
    initial["invarNumapr"] = 2;
    const TAnswer first = Send("POST", initial);
    ASSERT_EQ(first.Status, 200) << first.Body.dump();

    // The initialisation is refused although exercise and month fit, so the type by itself blocks
    // the delete.
    const TAnswer ipc = Delete(Saved(first, "id"));
    EXPECT_EQ(ipc.Status, 400);
    EXPECT_TRUE(Has(ipc, "invarTipooperacao",
                    "Este Registro é de Inicialização da IPC 14. Não pode ser excluído."))
        << ipc.Body.dump();

    // For an ID that isn't stored there is no date to compare, so both the exercise and the month
    // are reported, the month without a name.
    const TAnswer missing = Delete("999999");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_TRUE(Has(missing, "exeAno",
                    "Você está tentando excluir um registro com a data fora do exercício "
                    "selecionado. Não é permitido excluir um registro fora do exercício "
                    "selecionado no momento."))
        << missing.Body.dump();
    EXPECT_TRUE(Has(missing, "mes",
                    "Atenção! você está tentando excluir um registro com a data no mês de  Não "
                    "é permitido excluir um registro fora do mês selecionado no momento."))
        << missing.Body.dump();

    // The movement is dated in March while month 4 is selected. As with the save, the message
    // names the month of the date.
    const TAnswer otherMonth = Delete(id, "4");
    EXPECT_EQ(otherMonth.Status, 400);
    EXPECT_TRUE(Has(otherMonth, "mes",
                    "Atenção! você está tentando excluir um registro com a data no mês de Março "
                    "Não é permitido excluir um registro fora do mês selecionado no momento."))
        << otherMonth.Body.dump();

    // The protocol is written directly into the row, and cleared again below, so that the
    // following deletes can meet their own conditions.
    Session->Database()->ExecuteSql(
        "UPDATE CON_RPPS_INVEST_MOVIMENTACAO SET PROTOCOLO = '2024/03' WHERE ID = " + id);
    const TAnswer protocolled = Delete(id);
    EXPECT_EQ(protocolled.Status, 400);
    EXPECT_TRUE(Has(protocolled, "protocolo",
                    "Esta Movimentação não pode ser excluída, pois a competência já foi "
                    "protocolada."))
        << protocolled.Body.dump();
    Session->Database()->ExecuteSql(
        "UPDATE CON_RPPS_INVEST_MOVIMENTACAO SET PROTOCOLO = NULL WHERE ID = " + id);
    // After the refused deletes the application's bank row must still be there: the checks come
    // before anything is removed.
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "1");

    // A movement of another entity is none.
    Session->Database()->ExecuteSql(
        "UPDATE CON_RPPS_INVEST_MOVIMENTACAO SET ENT_CODIGO = 2 WHERE ID = " + id);
    // The request works for entity 1, so the row moved to entity 2 isn't found. It is moved back
    // below for the delete that succeeds.
    EXPECT_EQ(Delete(id).Status, 400);
    Session->Database()->ExecuteSql(
        "UPDATE CON_RPPS_INVEST_MOVIMENTACAO SET ENT_CODIGO = 1 WHERE ID = " + id);

    const TAnswer deleted = Delete(id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Movimentação do Investimento excluída.");
    // The movement, its source row and its bank row must go together. The last count finds the
    // initialisation movement still stored.
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENTACAO", "ID = " + id), "0");
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENT_FONTE", "ID_MOVIMENTACAO = " + id), "0");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "0");
    EXPECT_EQ(Count("CON_RPPS_INVEST_MOVIMENTACAO"), "1");
}

TEST_F(ConRppsInvestMovimentacaoTest, RedemptionBalanceKeepsOnlyANetDevaluation) {
    // The date is the day up to which the balance is taken. There is no default: without it the
    // request fails.
    const TAnswer without = Get(kRoot + "saldoresgate/" + std::to_string(kInv));
    EXPECT_EQ(without.Status, 400);
    EXPECT_EQ(without.Body["error"], "O filtro data é obrigatório.") << without.Body.dump();
    EXPECT_EQ(without.Body["data"], "Falha ao requisitar o saldo do resgate do investimento.");

    auto db = Session->Database();
    const std::string row =
        "INSERT INTO TORVANE_INVEST_HISTORICO (ENT_CODIGO, EXE_ANO, COC_CODIGO, "
        "INVS_NUMINVESTIMENTO,"
        " INVS_ANO, TINV_CODIGO, INVAR_DATA, APLICACAO, PRINCIPAL, VALORIZACAO, DESVALORIZACAO)"
        " VALUES ";
    // The history holds dated amounts, with a devaluation stored as a negative number and unused
    // amounts as NULL. These four rows are of investment 12/2023-7; the fifth belongs to number 13
    // and would change the sums if the filter missed it.
    db->ExecuteSql(row + "(1, 2024, 77, 12, 2023, 7, '2024-02-01', 1000, 1, NULL, NULL)");
    db->ExecuteSql(row + "(1, 2024, 77, 12, 2023, 7, '2024-03-01', 500, 1, NULL, NULL)");
    db->ExecuteSql(row + "(1, 2024, 77, 12, 2023, 7, '2024-03-05', 0, 0, 80, NULL)");
    db->ExecuteSql(row + "(1, 2024, 77, 12, 2023, 7, '2024-03-20', 0, 0, NULL, -200)");
    // Another investment's rows count for none of this one.
    db->ExecuteSql(row + "(1, 2024, 77, 13, 2023, 7, '2024-03-01', 999, 1, 999, NULL)");

    const auto balance = [&](const std::string& ADate) {
        const TAnswer answer =
            Get(kRoot + "saldoresgate/" + std::to_string(kInv) + "?data=" + ADate);
        // A lambda that returns a value can't use the ASSERT macros of gtest, which return
        // nothing, so the status is checked with EXPECT. The JSON is returned as a copy, since
        // answer ends with the call.
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"]["saldoresgate"];
    };
    // Up to 10 March the two applications count, 1000 + 500 = 1500, and the valuation of 80. The
    // devaluation of 20 March is still to come.
    const TJson march = balance("10/03/2024");
    EXPECT_EQ(march["invsNuminvestimento"], 12);
    EXPECT_EQ(march["invsAno"], 2023);
    EXPECT_EQ(march["tinvCodigo"], 7);
    EXPECT_DOUBLE_EQ(march["aplicacao"].get<double>(), 1500);
    EXPECT_DOUBLE_EQ(march["valorizacao"].get<double>(), 80);
    EXPECT_DOUBLE_EQ(march["desvalorizacao"].get<double>(), 0);
    // After the devaluation the net is -120: only that is kept.
    const TJson later = balance("31/03/2024");
    // Now 80 - 200 = -120. With the net below zero, application and valuation are answered as 0
    // and the net is given in desvalorizacao. In the first balance the net was 80, so the amounts
    // stayed as they were.
    EXPECT_DOUBLE_EQ(later["aplicacao"].get<double>(), 0);
    EXPECT_DOUBLE_EQ(later["valorizacao"].get<double>(), 0);
    EXPECT_DOUBLE_EQ(later["desvalorizacao"].get<double>(), -120);
    // An investment that is none answers zeros.
    const TAnswer none = Get(kRoot + "saldoresgate/999999?data=31/03/2024");
    // An unknown investment isn't an error here: the answer is 200 with number and amounts at
    // zero, unlike the detail, which fails when it finds nothing.
    ASSERT_EQ(none.Status, 200) << none.Body.dump();
    EXPECT_EQ(none.Body["data"]["saldoresgate"]["invsNuminvestimento"], 0);
    EXPECT_DOUBLE_EQ(none.Body["data"]["saldoresgate"]["aplicacao"].get<double>(), 0);
}

}  // namespace rpps_invest_movimentacao_http_tests
