// The restos payments over HTTP: the save numbers the payments of a restos commitment (1, 2 and
// -1, -2 for retention payments), stores the order's link, every source row and the
// liquidations paid, and queues the payment in its transaction; the details read the rows
// back; the delete takes every row the save wrote; the annulment of a retention payment writes
// the automatic liquidation annulment and its removal clears it; the lot runs as a real job
// child, all or nothing; another entity's payment is never touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace restos_payment_http_tests {

using TJson = nlohmann::ordered_json;

// Base path of the payment routes. The helpers append their path to it, while neighbouring routes,
// such as the liquidation's open balance or the protocol status, are spelled out in full where
// they are read.
const std::string kRoot = "/api/v1/torvane/contabil/pagamentorestos";

// Fixture of the suite: the master rows are inserted once, the rows a save writes are cleared
// before each test, and the tests work through one shared Session. The helpers are static, so
// lambdas without a capture and the parallel requests can call them without a fixture object.
class ConPagamentoRestosTest : public testing_support::TSessionSuite {
protected:
    // Runs once before the first test. The IDs are fixed numbers because the bodies and the
    // expected rows name them: commitment 8810, its source 8811, liquidation 8850. SetUp does not
    // insert these rows again, so a test that changes one leaves it changed for the tests after
    // it.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // An ASSERT that fails in the base's set-up only leaves that function. Without this return
        // the inserts would go on with a Session that may not have been set up.
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // Each row follows the ones whose IDs it names: creditor and body first, then the
        // commitment, then its source and its liquidation, and last the liquidation's source. A
        // new row has to keep to that order. The limits the tests reach are the 500.00 of the
        // processed share and the 1,000.00 of liquidation 5.
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (880, 'Construtora Delta')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                 " VALUES (85, 1, 'Movimento restos', '11111190000')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (881, 881, 2024, 1, '02', '001', 'Obras')",
                 // Restos commitment 81 of 2022 carried into 2024: 5,000.00 liquidated, 1,000.00
                 // paid; commitment 82 fully paid.
                 "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                 " CRE_CODIGO, ID_ORGAO, DES_ORGAO, DES_UNIDADE, EMP_TIPO_EMPENHO, EMP_HISTORICO,"
                 " EMP_DISPONIVEL, EMP_LIQUIDADO, EMP_PAGO) VALUES (8810, 2024, 1, 81, 2022, 880,"
                 " 881, '02', '001', 1, 'Obra da escola', 5000, 5000, 1000)",
                 "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                 " CRE_CODIGO, ID_ORGAO, EMP_DISPONIVEL, EMP_LIQUIDADO, EMP_PAGO) VALUES (8820,"
                 " 2024, 1, 82, 2022, 880, 881, 300, 300, 300)",
                 // Its source, 500.00 of it processed (paid as liquidation 0).
                 "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO,"
                 " EXE_ANO, ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
                 " DESTREC_CODIGO, PROCESSADO) VALUES (8811, 8810, 81, 2022, 2024, 1, 1, 500, 0, 1,"
                 " 500, '0000000', 500)",
                 // Liquidation 5 of commitment 81 with its source.
                 "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR) VALUES (8850, 8810, 5, 81, 1,"
                 " 2024, 2022, '2024-03-01', 1000)",
                 "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO,"
                 " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO,"
                 " VALOR) VALUES (8851, 8850, 5, 81, 1, 2024, 2022, 1, 500, 0, 1000)"})
            db->ExecuteSql(sql);
    }
    // Gives each test empty payment tables, so payment and order numbers start at 1 again and
    // counts over a whole table are the test's own. LIQ_PAGO of liquidation 8850 is not reset
    // here; the tests that read it expect what their own payments left.
    void SetUp() override {
        // A table that a new test writes belongs in this list, or the test has to clear it itself,
        // as the withholdings test does with CON_LANC_RECEITA.
        for (const char* table :
             {"CON_PAGAMENTO_RESTOS", "CON_PAGAMENTO_RESTOS_FONTE",
              "CON_PAGAMENTO_RESTOS_ANUL_FONTE", "CON_PAGAMENTO_RESTOS_LIQUIDACAO",
              "CON_NOTA_FISCAL_PAG_RESTOS", "CON_OP", "CON_CC_LANCAMENTOS",
              "CON_LIQUIDACAO_RESTOS_ANUL", "CON_LIQUIDACAO_RES_ANUL_FONTE", "CON_NCLISTA_GERACAO",
              "CON_NCGERACAO_LIVROS", "TBL_PROTOCOLO_REQUISICOES"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        // March 2024 was generated: postings of it are queued.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    }

    // A payment of 100.00 of liquidation 5 of commitment 81 on 15/03/2024: sources 60 + 40, one
    // liquidation row, one invoice, its order and its bank row.
    static TJson Body(int APagNumero = 0) {
        // The id of 0 asks for a new payment, and of APagNumero the save takes just the sign: 0
        // gives the next ordinary number, a negative one the next retention number. Three totals
        // have to agree or the save answers 400: pagValor 100, the sources 60 + 40, and the
        // liquidation row's 100. The date lies in March because Month() sends that month by
        // default.
        return TJson{
            {"id", 0},
            {"idEmpenho", 8810},
            {"empNEmpenho", 81},
            {"empAno", 2022},
            {"pagNumero", APagNumero},
            {"pagData", "15/03/2024"},
            {"pagMes", 3},
            {"pagDia", 15},
            {"pagValor", 100},
            {"pagHistorico", "Medição 1"},
            {"op", TJson::array({TJson::object()})},
            {"fontePagamento",
             TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                            {"cocCodigo", 85}, {"valor", 60}},
                           {{"tipo", "F"}, {"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                            {"cocCodigo", 85}, {"valor", 40}}})},
            {"pagamentoLiquidacao",
             TJson::array({{{"liqNumero", 5}, {"iduso", 1}, {"fonte", 500}, {"liqValor", 100}}})},
            {"notaPagamentoRestos",
             TJson::array({{{"liqNumero", 5}, {"notSerie", "A"}, {"notNumero", "123"},
                            {"notValor", 100}, {"notValorLiquido", 100}}})},
            {"financeiro",
             TJson::array({{{"cocCodigo", 85}, {"cclValor", 100}, {"fonteIduso", 1},
                            {"fonteRecursos", 500}, {"desdobramentoFonte", 0}, {"docCodigo", 1}}})}};
    }
    // A payment of AValue of liquidation ALiquidacao (0: the processed share) of commitment 81:
    // one source, one liquidation row and one bank row of its value.
    static TJson Paying(double AValue, int ALiquidacao = 5) {
        // Starts from Body() and sets the value in every place that is compared or posted, so the
        // totals agree for any AValue. Paying(300), for example, has one source of 300, one
        // liquidation row of 300 and one bank row of 300.
        TJson body = Body();
        body["pagValor"] = AValue;
        body["fontePagamento"] = TJson::array({body["fontePagamento"][0]});
        body["fontePagamento"][0]["valor"] = AValue;
        body["pagamentoLiquidacao"][0]["liqNumero"] = ALiquidacao;
        body["pagamentoLiquidacao"][0]["liqValor"] = AValue;
        body["financeiro"][0]["cclValor"] = AValue;
        // Body()'s invoice is written for 100.00 of liquidation 5 and would not follow another
        // value or liquidation.
        body.erase("notaPagamentoRestos");
        return body;
    }
    // What liquidation 5 has open (to pay or to annul), as the annulment screen reads it.
    static double Open() {
        // The path names liquidation 5, commitment 81 and its year 2022. With nothing paid the
        // balance is the liquidation's 1,000.00; after three payments of 300.00 it is 100.00. An
        // answer without a number makes get<double> throw, so a refused request fails the test
        // instead of reading as 0.
        return Answer(Session->Client().Get(
                          "/api/v1/torvane/contabil/liquidacaorestosanul/saldoliquidadodisponivel/"
                          "5/81/2022",
                          Month()))
            .Body["data"]["saldoliquidadodisponivel"]
            .get<double>();
    }
    // The header carries the month the user has selected. The save and the removal of an annulment
    // compare their dates with it, so a request that is to pass needs the month of its own date.
    static httplib::Headers Month(int AMonth = 3) {
        return {{"competencia", std::to_string(AMonth)}};
    }
    // APath is empty for a payment; "/anulacao/" sends the same kind of body as an annulment of
    // the payment whose id it carries.
    static TAnswer Post(const TJson& ABody, const std::string& APath = "") {
        return Answer(Session->Client().Post(kRoot + APath, Month(), ABody.dump(),
                                             "application/json"));
    }
    static TAnswer Put(const TJson& ABody, const std::string& APath = "/") {
        return Answer(Session->Client().Put(kRoot + APath, Month(), ABody.dump(),
                                            "application/json"));
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath, Month()));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kRoot + APath, Month()));
    }
    // Takes the first entry of the row, so each query selects one column and joins several values
    // with '|'. No row and a NULL both read as "null", and in SQL a NULL in a concatenation makes
    // the whole text NULL, so one empty column spoils the comparison. The queries append || '' to
    // a lone amount to have the database write it with its decimals, as in "900.00".
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // Returns text, like Text(), so counts are compared with "2" and not with 2.
    static std::string Count(const std::string& ATable, const std::string& AWhere = "") {
        return Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
    }
    // Looks for one entry with exactly this path and message. An entry without a path counts as
    // path "", which is how rules that belong to no single field are matched. Other entries are
    // ignored, so a test that wants no further refusals has to compare the size as well.
    static bool Has(const TAnswer& AAnswer, const std::string& APath, const std::string& AText) {
        if (!AAnswer.Body["data"].is_array())
            return false;
        for (const auto& entry : AAnswer.Body["data"])
            if (entry.value("path", "") == APath && entry.value("message", "") == AText)
                return true;
        return false;
    }
    // A saved payment, its answer's data.
    static TJson Saved(const TJson& ABody) {
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns
        // nothing. After a refused save the caller therefore gets the error's data, and tests that
        // need the payment first assert that the result is an object.
        const TAnswer saved = Post(ABody);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"];
    }
};

// Five payments of 100.00 are saved in turn, which stays within the 1,000.00 of liquidation 5, so
// the balance rule does not interfere with the numbering. The checks of single rows come after the
// first save, while the bank table holds just one row.
TEST_F(ConPagamentoRestosTest, PaymentsAreNumberedLinkedToTheirOrderAndQueued) {
    const TJson first = Saved(Body());
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["pagNumero"], 1);
    EXPECT_EQ(first["idOp"], 1) << "idOp answers the order's number";
    EXPECT_EQ(first["op"][0]["opNumero"], 1);
    EXPECT_TRUE(first["processoContabilizacao"].is_object()) << first.dump();
    // dump() of a number gives its bare digits, ready to be put into SQL and into a path.
    const std::string id = first["id"].dump();
    // The payment row holds the order's ID, not its number; both sources stay, numbered.
    EXPECT_EQ(Text("SELECT IIF(P.ID_OP = O.ID, 'ligado', 'solto') || '|' || O.OP_TIPO FROM"
                   " CON_PAGAMENTO_RESTOS P JOIN CON_OP O ON O.OP_NUMERO = 1 WHERE P.ID = " + id),
              "ligado|2");
    // LIST joins the rows in the order it reads them, so the sorting sits in the inner select.
    // Without it the expected text would depend on how the database happens to read the table.
    EXPECT_EQ(Text("SELECT LIST(SEQ || ':' || VALOR, ' ') FROM (SELECT SEQ, VALOR FROM"
                   " CON_PAGAMENTO_RESTOS_FONTE WHERE ID_PAGAMENTO = " + id + " ORDER BY SEQ)"),
              "1:60.00 2:40.00");
    // The body's liquidation row names neither the commitment nor a sequence; the stored row has
    // both, 8810 and 1.
    EXPECT_EQ(Text("SELECT SEQ || '|' || LIQ_NUMERO || '|' || LIQ_VALOR || '|' || ID_EMPENHO FROM"
                   " CON_PAGAMENTO_RESTOS_LIQUIDACAO WHERE ID_PAGAMENTO = " + id),
              "1|5|100.00|8810");
    // The invoice in the body has no empAno, so the stored 2022 cannot come from the row that was
    // sent.
    EXPECT_EQ(Count("CON_NOTA_FISCAL_PAG_RESTOS", "ID_PAGAMENTO = " + id + " AND EMP_ANO = 2022"),
              "1");
    // The two tables are not joined on a key: this gives one row only because a single payment has
    // been saved so far. The link is checked by both journal columns, and the history is put
    // together from commitment 81, payment 1 and order 1.
    EXPECT_EQ(Text("SELECT C.CCL_OPERACAO || '|' || C.CCL_HISTORICO || '|' || IIF(C.ID_LVRDIARIO ="
                   " P.ID_LVRDIARIO AND C.LVR_LANC_RAZAO = P.LVR_RAZAO_FINANCEIRO, 'ligado',"
                   " 'solto') FROM CON_CC_LANCAMENTOS C, CON_PAGAMENTO_RESTOS P WHERE P.ID = " + id),
              "DB|Pag. Restos nº 81 - parc. nº 1 - OP nº 1|ligado");
    // SetUp marked March 2024 as generated, which is why the posting is queued. The tests find a
    // payment's queue entries by ID_TABELA 18.
    EXPECT_EQ(Text("SELECT " + std::string(book_queue_keys::kDocument) +
                   " FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 18"),
              "emp_n_empenho=81 emp_ano=2022 pag_numero=1");

    // The same body again is a second payment, since its id is 0; equal content is not taken for a
    // duplicate.
    EXPECT_EQ(Saved(Body())["pagNumero"], 2);
    // Retention payments count downwards, whatever negative number they carry, and have no
    // bank row of their own.
    EXPECT_EQ(Saved(Body(-7))["pagNumero"], -1);
    // The body asks for -1, which is already used, and gets -2.
    EXPECT_EQ(Saved(Body(-1))["pagNumero"], -2);
    // Retention payments do not use up ordinary numbers: after 1 and 2 comes 3, although two
    // retention payments were saved in between.
    EXPECT_EQ(Saved(Body())["pagNumero"], 3);
    // Three rows for five payments, although all five bodies carry a bank row: those of the two
    // retention payments are left out.
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "3");
    EXPECT_EQ(Text("SELECT LIST(PAG_NUMERO, ',') FROM (SELECT PAG_NUMERO FROM CON_PAGAMENTO_RESTOS"
                   " ORDER BY PAG_NUMERO)"),
              "-2,-1,1,2,3");
    // Every payment has its order: the list shows all five, the annulled list none.
    const TAnswer list = Get("/");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conPagamentoRestoss"].size(), 5u) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conPagamentoRestoss"][0]["creNome"], "Construtora Delta");
    // A list without rows answers an empty object, not an object with an empty array, so the test
    // compares with TJson::object().
    EXPECT_EQ(Get("/anulacao/").Body["data"], TJson::object());

    // An update writes the row of its id: the order and the rows sent back keep theirs.
    TJson change = first;
    // The accounting process is part of the save's answer and not of the payment, so it is taken
    // out before the answer is sent back as a request.
    change.erase("processoContabilizacao");
    change["pagHistorico"] = "Medição 1 corrigida";
    const TAnswer updated = Put(change);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(updated.Body["data"]["pagNumero"], 1);
    // The counts show that the update replaced nothing by a copy: still five payments, two sources
    // of this one and five orders.
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS"), "5");
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS_FONTE", "ID_PAGAMENTO = " + id), "2");
    EXPECT_EQ(Count("CON_OP"), "5");
    EXPECT_EQ(Text("SELECT PAG_HISTORICO FROM CON_PAGAMENTO_RESTOS WHERE ID = " + id),
              "Medição 1 corrigida");
}

// Each case breaks one rule of a body that would otherwise pass. The counts at the end show that
// none of the refusals left a payment or an order behind.
TEST_F(ConPagamentoRestosTest, TheRulesOfTheSave) {
    // AName is the month of the payment's date, not the selected one: 15/04/2024 sent under March
    // gives "Abril". The text is compared word for word.
    const auto month = [](const std::string& AName) {
        return "Você está tentando lançar um Liquidação com a data no mês de " + AName +
               ". Não é permitido o lançamento fora do mês selecionado no momento";
    };
    // One case: Name is shown when a check fails, Change alters a fresh body, and Expected lists
    // every entry the answer may hold as path and message.
    struct TCase {
        const char* Name;
        std::function<void(TJson&)> Change;
        std::vector<std::pair<std::string, std::string>> Expected;
    };
    // The limits are tight where they can be: sources of 60 + 39.99 make 99.99, so a single cent
    // against 100.00 is enough for a refusal. An empty path marks a rule about the payment as a
    // whole.
    const std::vector<TCase> cases = {
        {"sources short of the value",
         [](TJson& b) { b["fontePagamento"][1]["valor"] = 39.99; },
         {{"", "O valor do pagamento deve ser igual ao valor das Fontes vinculadas."}}},
        {"liquidations short of the value",
         [](TJson& b) { b["pagamentoLiquidacao"][0]["liqValor"] = 90; },
         {{"", "O valor do pagamento deve ser igual ao valor das liquidações vinculadas."}}},
        {"another month",
         [](TJson& b) { b["pagData"] = "15/04/2024"; },
         {{"pagData", month("Abril")}}},
        {"no restos commitment",
         [](TJson& b) { b["idEmpenho"] = 0; },
         {{"idEmpenho", "Empenho de restos não localizado."}}},
        {"a paying source without its source",
         [](TJson& b) { b["fontePagamento"][0].erase("fonte"); },
         {{"", "O campo Fonte do Pagamento está em branco."}}},
        {"a commitment paid in full",
         [](TJson& b) {
             // Id and number change together so that the body names one commitment. Commitment 82
             // has 300.00 liquidated and 300.00 paid, so nothing is left for the 100.00 asked for.
             b["idEmpenho"] = 8820;
             b["empNEmpenho"] = 82;
         },
         {{"empNEmpenho", "O total liquidado deste empenho já foi pago totalmente."}}}};
    for (const TCase& c : cases) {
        // Adds the case's name to every message below; without it the failures of the loop could
        // not be told apart.
        SCOPED_TRACE(c.Name);
        TJson body = Body();
        // Works on a body built for this case, so a change cannot reach the next one.
        c.Change(body);
        const TAnswer answer = Post(body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        // Stops the test when the data is no list, since the size and the search below would say
        // nothing about the rules.
        ASSERT_TRUE(answer.Body["data"].is_array()) << answer.Body.dump();
        // With the search below this makes the match complete: the expected entries are there and
        // no other rule has answered too.
        EXPECT_EQ(answer.Body["data"].size(), c.Expected.size()) << answer.Body.dump();
        for (const auto& [path, message] : c.Expected)
            EXPECT_TRUE(Has(answer, path, message)) << message << "\n" << answer.Body.dump();
    }
    // 100.009 is no amount of cents: refused; 100.00 passes.
    TJson cut = Body();
    // Only the payment's value changes; the sources and the liquidation stay at 100.00.
    cut["pagValor"] = 100.009;
    const TAnswer fraction = Post(cut);
    EXPECT_EQ(fraction.Status, 400);
    // Searches the whole answer for the field's name, as the message itself is not pinned down
    // here.
    EXPECT_NE(fraction.Body.dump().find("campo pagValor"), std::string::npos) << fraction.Body.dump();
    // Covers the refused cases above as well: none of them stored a payment.
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS"), "0");
    // The same body with a value of whole cents passes, so the refusal was due to the value alone.
    cut["pagValor"] = 100.00;
    EXPECT_EQ(Post(cut).Status, 200);
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS"), "1");
    // One order for the one payment that passed: the refused requests wrote none.
    EXPECT_EQ(Count("CON_OP"), "1");
}

// An ordinary and a retention payment are saved from the same body, so what differs between their
// details comes from the sign of the number.
TEST_F(ConPagamentoRestosTest, TheDetailsReadEveryRowBack) {
    const TJson paid = Saved(Body());
    const TJson retention = Saved(Body(-1));
    const TAnswer detail = Get("/detalhe/?id=" + paid["id"].dump());
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    // A reference into detail, which has to stay alive and unchanged while d is read.
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["idOp"], 1);
    EXPECT_EQ(d["op"].size(), 1u) << d.dump();
    EXPECT_EQ(d["fontePagamento"].size(), 2u);
    EXPECT_EQ(d["pagamentoLiquidacao"].size(), 1u);
    // The seeded liquidation has no history of its own, so the detail shows a text made from its
    // number. Where LIQ_HISTORICO is filled, as the lookups test does for its own query, that text
    // is read.
    EXPECT_EQ(d["pagamentoLiquidacao"][0]["liqHistorico"], "Liquidação Nº 5");
    EXPECT_EQ(d["financeiro"].size(), 1u);
    EXPECT_EQ(d["notaPagamentoRestos"].size(), 0u) << "the payment detail reads no invoices";
    EXPECT_EQ(d["fonte"], 500) << "the commitment's source";
    const TAnswer other = Get("/detalhe/?id=" + retention["id"].dump());
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    // The body sent a bank row, but the retention payment stored none, so there is none to read
    // back.
    EXPECT_EQ(other.Body["data"]["financeiro"].size(), 0u);
    // Payments and retention payments share one sequence of orders: payment 1 has order 1, payment
    // -1 has order 2.
    EXPECT_EQ(other.Body["data"]["op"][0]["opNumero"], 2);
    // An id without a row is answered as an error with a message and not as an empty detail.
    const TAnswer missing = Get("/detalhe/?id=999999");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body.value("error", ""), "Pagamento de restos não localizado.");
    // The sources with their bank data for the annulment screen.
    const TAnswer fontes = Get("/listfinanceiropagamentoanular/?idPagamento=" + paid["id"].dump());
    ASSERT_EQ(fontes.Status, 200) << fontes.Body.dump();
    EXPECT_EQ(fontes.Body["data"]["conPagamentoRestosFontes"].size(), 2u) << fontes.Body.dump();
    // The account's name comes from the seeded account 85, which each of the two sources names in
    // cocCodigo.
    EXPECT_EQ(fontes.Body["data"]["conPagamentoRestosFontes"][0]["cocDescricao"],
              "Movimento restos");
}

// The exercise's source registers hold the payment's source for each state version the
// installation may be (Mato Grosso do Sul, Mato Grosso, none): the payment's detail and the
// annulment screen's source list name every source line once, and the list the payment once.
TEST_F(ConPagamentoRestosTest, EachSourceLineIsListedOnceWhateverStateVersionsTheRegistersHold) {
    auto db = Session->Database();
    // The empty text stands for an installation without a state version and is a value of its own
    // in the registers.
    for (const std::string state : {"", "MS", "MT"}) {
        // SetUp does not clear the registers, so the row may be there already; NOT EXISTS keeps
        // the insert from adding it twice. The CAST gives the parameter a type, which Firebird
        // cannot work out for one that stands alone in a select list.
        db->ExecuteSql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO)"
                       " SELECT '500', 2024, CAST(? AS VARCHAR(2)), 'Recursos livres ' || ?"
                       " FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM TBO_FONTE_RECURSOS"
                       " WHERE CODIGO = '500' AND EXE_ANO = 2024 AND VERSAO_ESTADO = ?)",
                       {state, state, state});
        db->ExecuteSql("UPDATE OR INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO,"
                       " VERSAO_ESTADO, DESCRICAO) VALUES (0, 2024, ?, 'Geral')"
                       " MATCHING (CODIGO, EXE_ANO, VERSAO_ESTADO)",
                       {state});
        // The ID is the highest one plus 1, or 1 in an empty table. The WHERE compares all the
        // columns a source is matched by, so a second run inserts nothing.
        db->ExecuteSql("INSERT INTO TBO_FONTERECURSOS_STN (ID, EXE_ANO, VERSAO_ESTADO,"
                       " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
                       " DESTREC_CODIGO, DRESP_DESCRICAO) SELECT (SELECT COALESCE(MAX(ID), 0) + 1"
                       " FROM TBO_FONTERECURSOS_STN), 2024, CAST(? AS VARCHAR(2)), '1500', 0, 1,"
                       " 500, '0000000', 'Livres' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1"
                       " FROM TBO_FONTERECURSOS_STN WHERE EXE_ANO = 2024 AND VERSAO_ESTADO = ?"
                       " AND FONTE_RECURSOS = '1500' AND DESDOBRAMENTO_FONTE = 0"
                       " AND DRGRP_CODIGO = 1 AND DRESP_CODIGO = 500"
                       " AND DESTREC_CODIGO = '0000000')",
                       {state, state});
    }
    // Guards the test's premise: with fewer than three versions in a register, the single rows
    // below would prove nothing. Each entry brings its own WHERE, to which the year is added with
    // AND. COUNT(DISTINCT) skips NULL, so COALESCE turns it into a value that is counted.
    for (const char* table : {"TBO_FONTE_RECURSOS WHERE CODIGO = '500'",
                              "TBO_DESDOBRAMENTO_FONTE WHERE CODIGO = 0",
                              "TBO_FONTERECURSOS_STN WHERE FONTE_RECURSOS = '1500'"})
        ASSERT_EQ(Text(std::string("SELECT COUNT(DISTINCT COALESCE(VERSAO_ESTADO, '-')) FROM ") +
                       table + " AND EXE_ANO = 2024"),
                  "3")
            << table;
    const TJson paid = Saved(Body());
    const std::string id = paid["id"].dump();
    const std::string stored =
        Count("CON_PAGAMENTO_RESTOS_FONTE", "ID_PAGAMENTO = " + id);
    // The stored rows are the measure: two lines written, so two have to be read.
    ASSERT_EQ(stored, "2");
    // The ids of the rows of AList, each once.
    const auto once = [](const TJson& AList) {
        // insert() answers false in second when the id is already there, so a repeated row fails
        // at once and is printed. A row without an id counts as 0, and two of those fail as well.
        std::set<int> ids;
        for (const TJson& row : AList) EXPECT_TRUE(ids.insert(row.value("id", 0)).second) << row.dump();
        return ids.size();
    };
    const TAnswer detail = Get("/detalhe/?id=" + id);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["fontePagamento"].size(), 2u) << detail.Body.dump();
    // The size alone would accept one line listed twice with the other one lost; distinct ids rule
    // that out.
    EXPECT_EQ(once(detail.Body["data"]["fontePagamento"]), 2u);
    const TAnswer payments = Get("/?id=" + id);
    ASSERT_EQ(payments.Status, 200) << payments.Body.dump();
    // The payment's own list is checked too, since a join to its sources or registers could repeat
    // the payment itself.
    EXPECT_EQ(payments.Body["data"]["conPagamentoRestoss"].size(), 1u) << payments.Body.dump();
    const TAnswer rows = Get("/listfinanceiropagamentoanular/?idPagamento=" + id);
    ASSERT_EQ(rows.Status, 200) << rows.Body.dump();
    const TJson& fontes = rows.Body["data"]["conPagamentoRestosFontes"];
    EXPECT_EQ(fontes.size(), 2u) << rows.Body.dump();
    EXPECT_EQ(once(fontes), 2u);
}

// Three payments are saved so that the delete of the first can be seen to spare the others: an
// ordinary one and a retention payment.
TEST_F(ConPagamentoRestosTest, ADeleteTakesEveryRowTheSaveWrote) {
    const TJson paid = Saved(Body());
    const TJson kept = Saved(Body());
    const TJson retention = Saved(Body(-1));
    // The saves queued their own postings. Emptying the queue here means that whatever it holds
    // later was written by the delete.
    Session->Database()->ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
    const std::string id = paid["id"].dump();
    // The retention payment goes with its liquidation only.
    const TAnswer refused = Delete("/" + retention["id"].dump());
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_TRUE(Has(refused, "pag_numero",
                    "Este pagamento não pode ser excluído, pois o lançamento está vinculado a uma "
                    "retenção. Primeiro você deve excluir a liquidação."))
        << refused.Body.dump();
    // The ordinary payment can be deleted on its own, unlike the retention payment refused above.
    const TAnswer deleted = Delete("/" + id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    // The answer still names the number and the order of the payment that is gone.
    EXPECT_EQ(deleted.Body["data"]["pagNumero"], 1);
    EXPECT_EQ(deleted.Body["data"]["idOp"], 1);
    // The kept payment and the retention payment, whose refused delete changed nothing.
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS"), "2");
    for (const char* table : {"CON_PAGAMENTO_RESTOS_FONTE", "CON_PAGAMENTO_RESTOS_LIQUIDACAO",
                              "CON_NOTA_FISCAL_PAG_RESTOS"})
        EXPECT_EQ(Count(table, "ID_PAGAMENTO = " + id), "0") << table;
    // Order 1 went with its payment, and the remaining orders keep their numbers instead of moving
    // up.
    EXPECT_EQ(Text("SELECT LIST(OP_NUMERO, ',') FROM (SELECT OP_NUMERO FROM CON_OP"
                   " ORDER BY OP_NUMERO)"),
              "2,3");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "1") << "the kept payment's bank row";
    // The queue takes the stored payment's numbers.
    EXPECT_EQ(Text("SELECT " + std::string(book_queue_keys::kDocument) +
                   " FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 18"),
              "emp_n_empenho=81 emp_ano=2022 pag_numero=1");
    // Deleted twice: the checks find no row, its empty date fails them.
    EXPECT_EQ(Delete("/" + id).Status, 400);
    // Payment 2 has the same content as the deleted one, so this shows that the rows are taken by
    // the payment's id and not by commitment, liquidation or value.
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS_FONTE", "ID_PAGAMENTO = " + kept["id"].dump()), "2");
}

// Payments sent at once that together exceed what a liquidation (or the commitment's processed
// share) has left run one after the other: those that fit pass, the others get the balance
// message, what is stored is what was answered, and the balance read back (and the
// liquidation's paid amount) is what the stored payments left.
TEST_F(ConPagamentoRestosTest, ParallelPaymentsNeverPayMoreThanTheLiquidationHasLeft) {
    // One run: how many payments of Value are sent at once for Liquidacao, and how many of them
    // fit into what it has left.
    struct TLoad {
        int Liquidacao;
        int Payments;
        double Value;
        int Passing;
    };
    // Liquidation 5 has 1,000.00: three payments of 300.00 make 900.00 and a fourth would make
    // 1,200.00, so 3 of 6 pass. The processed share, liquidation 0, has 500.00: two of 200.00 make
    // 400.00 and a third would make 600.00, so 2 of 4 pass.
    for (const TLoad& load : {TLoad{5, 6, 300, 3}, TLoad{0, 4, 200, 2}}) {
        SCOPED_TRACE("liquidação " + std::to_string(load.Liquidacao));
        // Which of the requests pass is left open, since their order is not fixed; the checks look
        // at how many pass and at the sums.
        const auto answers = AllAtOnce(
            load.Payments, [&](int) { return Post(Paying(load.Value, load.Liquidacao)); });
        EXPECT_EQ(Passed(answers, "O total liquidado deste empenho já foi pago totalmente."),
                  load.Passing);
        // Adds up what the clients were told was paid, to be compared with what the tables hold.
        double answered = 0;
        for (const TAnswer& answer : answers)
            if (answer.Status == 200)
                answered += answer.Body["data"]["pagValor"].get<double>();
        const std::string liq = std::to_string(load.Liquidacao);
        // Each of these payments has a single liquidation row, so the join counts its PAG_VALOR
        // once. COALESCE gives 0 instead of "null", which stod could not read.
        EXPECT_DOUBLE_EQ(std::stod(Text("SELECT COALESCE(SUM(P.PAG_VALOR), 0) FROM"
                                        " CON_PAGAMENTO_RESTOS P JOIN"
                                        " CON_PAGAMENTO_RESTOS_LIQUIDACAO L ON L.ID_PAGAMENTO ="
                                        " P.ID WHERE L.LIQ_NUMERO = " +
                                        liq)),
                         answered);
        EXPECT_DOUBLE_EQ(answered, load.Passing * load.Value);
    }
    // 1,000.00 less the three payments of 300.00. The payments of the processed share do not count
    // against liquidation 5.
    EXPECT_EQ(Open(), 100);
    EXPECT_EQ(Text("SELECT LIQ_PAGO || '' FROM CON_LIQUIDACAO_RESTOS WHERE ID = 8850"), "900.00");
    // What is left of the processed share, as the commitment's annulment reads it.
    EXPECT_EQ(Answer(Session->Client().Get(
                         "/api/v1/torvane/contabil/empenhorestos/anulacao/saldodisponivel/81/2022",
                         Month()))
                  .Body["data"],
              (TJson{{"saldodisponivel", 100}, {"tipoResto", "processado"}}));
    // A delete gives back what its payment paid.
    ASSERT_EQ(Delete("/" + Text("SELECT MIN(P.ID) FROM CON_PAGAMENTO_RESTOS P JOIN"
                                " CON_PAGAMENTO_RESTOS_LIQUIDACAO L ON L.ID_PAGAMENTO = P.ID"
                                " WHERE L.LIQ_NUMERO = 5"))
                  .Status,
              200);
    // One payment of 300.00 is gone: 100.00 + 300.00 are open again and LIQ_PAGO falls from 900.00
    // to 600.00.
    EXPECT_EQ(Open(), 400);
    EXPECT_EQ(Text("SELECT LIQ_PAGO || '' FROM CON_LIQUIDACAO_RESTOS WHERE ID = 8850"), "600.00");
}

// A lot and a single payment of one liquidation both wait while the liquidation's row is held
// (here by the test), and then one of them pays it.
TEST_F(ConPagamentoRestosTest, ParallelLotAndSinglePaymentWaitForTheLiquidationAndOnlyOnePaysIt) {
    // 800.00 fits once into the 1,000.00 of liquidation 5 but not twice, so exactly one of the two
    // requests can succeed.
    TJson item = Paying(800);
    item["pagHistorico"] = "";
    item["liqNumero"] = 5;
    item["financeiro"] = TJson::array({{{"cocCodigo", 85}, {"docCodigo", 1}}});
    // An item of a lot carries no order, sources or liquidation rows; the lot makes them from
    // liqNumero, the value and the bank account.
    for (const char* member : {"op", "fontePagamento", "pagamentoLiquidacao"}) item.erase(member);
    auto holder = Session->Database();
    // A row locked WITH LOCK stays locked until its transaction ends, so the hold needs an
    // explicit transaction that runs until the commit below.
    ASSERT_TRUE(holder->Starttransaction());
    holder->GetDataSet("SELECT ID FROM CON_LIQUIDACAO_RESTOS WHERE ID = 8850 WITH LOCK");
    // The answer comes as soon as the lot is accepted and carries the protocol's id. The payment
    // itself is made by a job, which is why the lot can wait for the row while this request has
    // already returned.
    const TAnswer started = Answer(Session->Client().Post(
        kRoot + "/lote", Month(), TJson{{"conPagamentoRestoLote", TJson::array({item})}}.dump(),
        "application/json"));
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const std::string lotId = started.Body["data"].value("id", "");
    TAnswer single;
    // Set after single has been written, so a thread that sees true can also read the complete
    // answer. Before the join, single is only printed when answered was true.
    std::atomic<bool> answered{false};
    std::thread paying([&] {
        single = Post(Paying(800));
        answered = true;
    });
    // Leaves both requests time to reach the locked row. A payment that did not wait for it would
    // have been answered by then.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_FALSE(answered) << single.Body.dump();
    // The lot's protocol is read while the liquidation is held: a read that does not answer
    // shows how long it waited and what the server wrote, and the test still ends its hold.
    const auto readWhileHeld = std::chrono::steady_clock::now();
    TAnswer status = Answer(Session->Client().Get("/api/v1/torvane/statusprotocol/" + lotId));
    const bool enveloped = status.Body.is_object() && status.Body["data"].is_object();
    const TJson rows = enveloped ? status.Body["data"]["protocoloRequisicoes"] : TJson();
    // The checks up to the join are EXPECTs on purpose: an ASSERT would leave the test with the
    // lock still held and the thread not joined, and destroying a joinable std::thread ends the
    // whole program.
    const bool read = rows.is_array() && !rows.empty();
    EXPECT_TRUE(read) << "após "
                      << std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - readWhileHeld)
                             .count()
                      << " ms: " << status.Status << " " << status.Body.dump() << "\n"
                      << Session->Server().Console();
    // Status 0 or 1 means the job has not ended; the tests read 2 as done and 4 as failed. -1
    // stands for a protocol that could not be read and fails the check.
    const int whileHeld = read ? rows[0].value("status", -1) : -1;
    EXPECT_TRUE(whileHeld == 0 || whileHeld == 1) << whileHeld;
    // Has to come before the join: the thread's request waits for this lock, so joining first
    // would wait for something only this commit can release.
    holder->CommitTransaction();
    paying.join();
    const TJson lot = WaitProtocol(lotId);
    const bool lotPaid = lot.value("status", -1) == 2;
    // Two truth values that must differ: one of the requests paid, but not both and not neither.
    EXPECT_NE(lotPaid, single.Status == 200) << lot.dump() << single.Body.dump();
    // Only the single payment answers with a list of entries that can be searched. When it wins,
    // the lot's failure shows in the protocol's status.
    if (lotPaid)
        EXPECT_TRUE(
            Has(single, "empNEmpenho", "O total liquidado deste empenho já foi pago totalmente."))
            << single.Body.dump();
    // One payment in all, so the loser left nothing behind; 200.00 of the 1,000.00 stay open.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(PAG_VALOR) FROM CON_PAGAMENTO_RESTOS"),
              "1|800.00");
    EXPECT_EQ(Open(), 200);
}

// Annulments of one retention payment sent at once run one after the other, each written over
// the one before: those within the payment pass, the others get the balance message, and the
// liquidation keeps one automatic annulment, of what the payment's stored annulment says.
TEST_F(ConPagamentoRestosTest, ParallelAnnulmentsOfAPaymentLeaveOneAnnulmentOfItsLiquidation) {
    // A retention payment of 100.00; its annulment also annuls the liquidation, so two places have
    // to agree after the race.
    TJson retention = Saved(Body(-1));
    retention.erase("processoContabilizacao");
    const std::string id = retention["id"].dump();
    // Five values lie within the payment's 100.00 and the last is one cent above it. The check of
    // the stored value below relies on the refused one being last.
    const std::vector<double> values = {20, 30, 40, 50, 60, 100.01};
    const auto answers = AllAtOnce(static_cast<int>(values.size()), [&](int i) {
        // Each request gets its own copy, since the lambda runs in parallel and retention is
        // shared between the calls.
        TJson annul = retention;
        annul["dataAnulacao"] = "20/03/2024";
        annul["mesAnulacao"] = 3;
        annul["obsCancelamento"] = "Retenção indevida";
        // The same value goes to the payment, to its liquidation row and to its first source, so
        // each stored place can be traced to one request.
        annul["valorAnulacao"] = values[static_cast<size_t>(i)];
        annul["pagamentoLiquidacao"][0]["liqValorAnulado"] = values[static_cast<size_t>(i)];
        annul["fontePagamento"][0]["anulado"] = values[static_cast<size_t>(i)];
        return Post(annul, "/anulacao/");
    });
    EXPECT_EQ(Passed(answers, "O valor da anulação não pode ser maior que o valor do pagamento."),
              5);
    // Which annulment was written last is not known beforehand, so the stored value is read and
    // the other tables are compared with it.
    const std::string stored =
        Text("SELECT VALOR_ANULACAO || '' FROM CON_PAGAMENTO_RESTOS WHERE ID = " + id);
    // Searches all values but the last, so a stored 100.01 would fail. Comparing doubles with ==
    // works here because these amounts are whole numbers.
    EXPECT_TRUE(std::find(values.begin(), values.end() - 1, std::stod(stored)) != values.end() - 1)
        << stored;
    // One row with the stored value: a later annulment took the place of the earlier one. Had they
    // been added up, the five would show as 5 rows or as 200.00.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(LANU_VALOR) FROM CON_LIQUIDACAO_RESTOS_ANUL"
                   " WHERE ANULACAO_AUTOMATICA = 'P'"),
              "1|" + stored);
    EXPECT_EQ(Text("SELECT LIQ_VALOR_ANULADO || '' FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO WHERE"
                   " ID_PAGAMENTO = " +
                   id),
              stored);
    // The retention paid its part whatever it annulled: 900.00 stay open.
    EXPECT_EQ(Open(), 900);
    EXPECT_EQ(Text("SELECT (LIQ_LIQUIDO - LIQ_PAGO) || '' FROM CON_LIQUIDACAO_RESTOS"
                   " WHERE ID = 8850"),
              "900.00");
}

// Removing a payment's annulment pays its annulled value again: sent at once with a payment of
// that value, only one of them gets it.
TEST_F(ConPagamentoRestosTest, ParallelRemovalOfAnAnnulmentAndAPaymentOfItsValueOnlyOneGetsIt) {
    // Together with the 900.00 below this uses up liquidation 5, so that nothing but the annulled
    // 60.00 can be open afterwards.
    TJson paid = Saved(Paying(100));
    paid.erase("processoContabilizacao");
    ASSERT_TRUE(Saved(Paying(900)).is_object());
    TJson annul = paid;
    annul["dataAnulacao"] = "20/03/2024";
    annul["mesAnulacao"] = 3;
    annul["obsCancelamento"] = "Pago a maior";
    annul["valorAnulacao"] = 60;
    annul["pagamentoLiquidacao"][0]["liqValorAnulado"] = 60;
    annul["fontePagamento"][0]["anulado"] = 60;
    ASSERT_EQ(Post(annul, "/anulacao/").Status, 200);
    // An ordinary payment's annulment gives its value back to the liquidation: 100.00 + 900.00
    // paid, less 60.00.
    EXPECT_EQ(Open(), 60);
    // Request 0 removes the annulment, request 1 pays; the answers are read by the same index.
    const auto answers = AllAtOnce(2, [&](int i) {
        return i == 0 ? Delete("/anulacao/" + paid["id"].dump()) : Post(Paying(60));
    });
    // The removal counts as done only when the body's own status is true as well, not by the HTTP
    // status alone.
    const bool removed = answers[0].Status == 200 && answers[0].Body.value("status", false);
    EXPECT_NE(removed, answers[1].Status == 200)
        << answers[0].Body.dump() << answers[1].Body.dump();
    if (removed)
        EXPECT_TRUE(Has(answers[1], "empNEmpenho",
                        "O total liquidado deste empenho já foi pago totalmente."))
            << answers[1].Body.dump();
    else
        EXPECT_TRUE(Has(answers[0], "pag_mes",
                        "Não é possível excluir esta anulação, já foi feito pagamento com o "
                        "valor anulado."))
            << answers[0].Body.dump();
    // Nothing is open whoever wins: either 100.00 + 900.00 count in full again, or 40.00 + 900.00
    // + the new 60.00 do. Both make the 1,000.00 that LIQ_PAGO shows.
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(Text("SELECT LIQ_PAGO || '' FROM CON_LIQUIDACAO_RESTOS WHERE ID = 8850"), "1000.00");
}

// A restos payment, its annulment and the annulment's removal each hold the bank account they
// move, as a payment does: each adds the account's postings written since into their days, so
// after each only the postings it moved itself are left unadded, and the days are still the
// postings' own.
TEST_F(ConPagamentoRestosTest, EachSaveOnAnAccountAddsItsEarlierPostingsIntoTheirDays) {
    auto db = Session->Database();
    // Counts the movements of account 85 that are not yet part of the daily balances.
    const auto unadded = [] {
        return Count("TORVANE_SALDO_BANCO_MOV", "COC_CODIGO = 85");
    };
    // Movements that earlier tests left for account 85 are added into their days by this payment,
    // so just its own debit remains and the count is 1 whatever ran before.
    TJson paid = Saved(Paying(100));
    paid.erase("processoContabilizacao");
    const std::string id = paid["id"].dump();
    EXPECT_EQ(unadded(), "1") << "o débito do pagamento";
    // An empty text means that the stored days match the postings. It is checked after every step,
    // because a right number of open movements does not show that the days have the right sums.
    EXPECT_EQ(test_support::BankDaysDifference(*db), "");
    TJson annul = paid;
    annul["dataAnulacao"] = "20/03/2024";
    annul["mesAnulacao"] = 3;
    annul["obsCancelamento"] = "Pago a maior";
    annul["valorAnulacao"] = 60;
    annul["pagamentoLiquidacao"][0]["liqValorAnulado"] = 60;
    annul["fontePagamento"][0]["anulado"] = 60;
    // The annulment first adds the payment's debit to its day and then posts its own credit, so
    // the count is 1 again and not 2.
    ASSERT_EQ(Post(annul, "/anulacao/").Status, 200);
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS", "COC_CODIGO = 85 AND CCL_OPERACAO = 'CD'"), "1");
    EXPECT_EQ(unadded(), "1") << "o crédito da anulação";
    EXPECT_EQ(test_support::BankDaysDifference(*db), "");
    // The removal adds the credit of the annulment in turn and leaves the movement that takes it
    // back.
    const TAnswer removed = Delete("/anulacao/" + id);
    ASSERT_EQ(removed.Status, 200) << removed.Body.dump();
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS", "COC_CODIGO = 85 AND CCL_OPERACAO = 'CD'"), "0");
    EXPECT_EQ(unadded(), "1") << "o crédito retirado";
    EXPECT_EQ(test_support::BankDaysDifference(*db), "");
}

// The payment is saved as usual and then moved to entity 2 by SQL, while the requests still come
// from entity 1. Every route is given the payment's correct id, so only the entity can be the
// reason for a refusal.
TEST_F(ConPagamentoRestosTest, AnotherEntitysPaymentIsNeitherChangedNorDeletedNorAnnulled) {
    TJson paid = Saved(Body());
    paid.erase("processoContabilizacao");
    const std::string id = paid["id"].dump();
    Session->Database()->ExecuteSql("UPDATE CON_PAGAMENTO_RESTOS SET ENT_CODIGO = 2 WHERE ID = " +
                                    id);
    paid["pagHistorico"] = "Alterado";
    EXPECT_EQ(Put(paid).Status, 400);
    EXPECT_EQ(Delete("/" + id).Status, 400);
    TJson annul = paid;
    annul["dataAnulacao"] = "20/03/2024";
    annul["mesAnulacao"] = 3;
    annul["valorAnulacao"] = 10;
    annul["obsCancelamento"] = "Erro";
    EXPECT_EQ(Post(annul, "/anulacao/").Status, 400);
    // Not the request entity's annulment: refused by the checks, as the payment's delete is.
    const TAnswer removal = Delete("/anulacao/" + id);
    EXPECT_EQ(removal.Status, 400);
    EXPECT_EQ(removal.Body["status"], false);
    // All three attempts would show here: the entity, the history the update tried to change and
    // the annulled value. COALESCE is needed because a NULL amount would turn the whole text into
    // "null".
    EXPECT_EQ(Text("SELECT ENT_CODIGO || '|' || PAG_HISTORICO || '|' || COALESCE(VALOR_ANULACAO,"
                   " 0) FROM CON_PAGAMENTO_RESTOS WHERE ID = " + id),
              "2|Medição 1|0.00");
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS_FONTE", "ID_PAGAMENTO = " + id), "2");
    // Reading is refused as well, not just writing.
    EXPECT_EQ(Get("/detalhe/?id=" + id).Status, 400);
}

// Follows one annulment through its whole life: refused above the payment's value, saved, listed,
// removed, and removed again when it is no longer there.
TEST_F(ConPagamentoRestosTest, AnAnnulmentOfARetentionPaymentAndItsRemoval) {
    TJson retention = Saved(Body(-1));
    retention.erase("processoContabilizacao");
    const std::string id = retention["id"].dump();
    TJson annul = retention;
    annul["dataAnulacao"] = "20/03/2024";
    annul["mesAnulacao"] = 3;
    // Longer than the liquidation's reason may be; the automatic annulment below has to store 500
    // of the 600 characters and not fail.
    annul["obsCancelamento"] = std::string(600, 'x');
    // Only the first source, of 60.00, takes part in the annulment; the second one stays at 0.00
    // below.
    annul["pagamentoLiquidacao"][0]["liqValorAnulado"] = 30;
    annul["fontePagamento"][0]["anulado"] = 30;
    // Above the payment: refused.
    annul["valorAnulacao"] = 100.01;
    const TAnswer over = Post(annul, "/anulacao/");
    EXPECT_EQ(over.Status, 400) << over.Body.dump();
    EXPECT_TRUE(Has(over, "valorAnulacao",
                    "O valor da anulação não pode ser maior que o valor do pagamento."))
        << over.Body.dump();
    annul["valorAnulacao"] = 30;
    const TAnswer saved = Post(annul, "/anulacao/");
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_TRUE(saved.Body["data"]["processoContabilizacao"].is_object());
    EXPECT_EQ(Text("SELECT MES_ANULACAO || '|' || DATA_ANULACAO || '|' || VALOR_ANULACAO FROM"
                   " CON_PAGAMENTO_RESTOS WHERE ID = " + id),
              "3|2024-03-20|30.00");
    EXPECT_EQ(Text("SELECT LIST(ANULADO, ',') FROM (SELECT ANULADO FROM CON_PAGAMENTO_RESTOS_FONTE"
                   " WHERE ID_PAGAMENTO = " + id + " ORDER BY SEQ)"),
              "30.00,0.00");
    // The automatic annulment of liquidation 5, its reason cut to 500 characters, its source.
    EXPECT_EQ(Text("SELECT ANULACAO_AUTOMATICA || '|' || LIQ_NUMERO || '|' || LANU_VALOR || '|' ||"
                   " CHAR_LENGTH(LIQ_MOTIVO) || '|' || ID_LIQUIDACAO FROM"
                   " CON_LIQUIDACAO_RESTOS_ANUL"),
              "P|5|30.00|500|8850");
    EXPECT_EQ(Text("SELECT LIQ_NUMERO || '|' || VALOR_ANULACAO || '|' || FONTE FROM"
                   " CON_LIQUIDACAO_RES_ANUL_FONTE"),
              "5|30.00|500");
    // The queue has not been emptied since the save, so it also holds the payment's entry 18.
    // After the removal further down, with the queue emptied first, only 28 and 34 are there.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA, ',') FROM (SELECT ID_TABELA FROM CON_NCLISTA_GERACAO"
                   " ORDER BY ID_TABELA)"),
              "18,28,34");
    // Listed and detailed as an annulment.
    EXPECT_EQ(Get("/anulacao/").Body["data"]["conPagamentoRestoss"].size(), 1u);
    const TAnswer detail = Get("/anulacao/detalhe/?id=" + id);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    // The annulment's detail reads the invoice, while the payment's detail answers none.
    EXPECT_EQ(detail.Body["data"]["notaPagamentoRestos"].size(), 1u) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["pagamentoLiquidacao"][0]["liqValorAnulado"], 30);

    // The removal: refused outside the annulment's month, then every annulled value cleared
    // and the automatic annulment gone.
    EXPECT_EQ(Answer(Session->Client().Delete(kRoot + "/anulacao/" + id, Month(4))).Status, 400);
    // Empties the queue so that the entries read below are those of the removal.
    Session->Database()->ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
    const TAnswer removed = Delete("/anulacao/" + id);
    ASSERT_EQ(removed.Status, 200) << removed.Body.dump();
    EXPECT_EQ(removed.Body["data"], "Anulação de Pagamento de Restos excluída.");
    // The date is what marks an annulment: it becomes NULL and the value 0.00, while the month
    // stays at 3.
    EXPECT_EQ(Text("SELECT IIF(DATA_ANULACAO IS NULL, 'sem', 'com') || '|' || VALOR_ANULACAO || '|' ||"
                   " MES_ANULACAO FROM CON_PAGAMENTO_RESTOS WHERE ID = " + id),
              "sem|0.00|3");
    EXPECT_EQ(Text("SELECT SUM(ANULADO) || '' FROM CON_PAGAMENTO_RESTOS_FONTE WHERE ID_PAGAMENTO = " +
                   id),
              "0.00");
    EXPECT_EQ(Text("SELECT SUM(LIQ_VALOR_ANULADO) || '' FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO WHERE"
                   " ID_PAGAMENTO = " + id),
              "0.00");
    // The automatic annulment of the liquidation and its source row go together with the payment's
    // annulment.
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ANUL"), "0");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RES_ANUL_FONTE"), "0");
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA, ',') FROM (SELECT ID_TABELA FROM CON_NCLISTA_GERACAO"
                   " ORDER BY ID_TABELA)"),
              "28,34");
    // An annulment that is not there (removed, or a payment that does not exist) is checked
    // first and refused with the entries of its checks; nothing changes.
    const TJson notThere = TJson::parse(R"([
        {"path": "exe_ano", "message": "Você está tentando excluir uma anulação de Pagamento com a data fora do exercício selecionado. Não é permitido excluir o lançamento de um Pagamento fora do exercício selecionado no momento."},
        {"path": "pag_mes", "message": "Atenção! você está tentando excluir uma anulação de Pagamento com a data no mês de  Não é permitido excluir o lançamento de um Pagamento fora do mês selecionado no momento."}])");
    // The first id is that of the payment, which still exists but has no annulment any more; the
    // second belongs to no payment. Both get the same answer.
    for (const std::string& missing : {id, std::string("999999")}) {
        SCOPED_TRACE(missing);
        const TAnswer again = Delete("/anulacao/" + missing);
        EXPECT_EQ(again.Status, 400) << again.Body.dump();
        EXPECT_EQ(again.Body["data"], notThere) << again.Body.dump();
    }
    EXPECT_EQ(Text("SELECT IIF(DATA_ANULACAO IS NULL, 'sem', 'com') || '|' || VALOR_ANULACAO || '|' ||"
                   " MES_ANULACAO FROM CON_PAGAMENTO_RESTOS WHERE ID = " + id),
              "sem|0.00|3");
}

// The lot is sent three times: once refused at the door, once paid in full, and once accepted but
// failing inside its job.
TEST_F(ConPagamentoRestosTest, ALotRunsAsAJobAllOrNothing) {
    // A lot's item: the empty history is filled with the commitment's "Obra da escola", and the
    // bank row names just the account and the document type, without a value.
    const auto item = [](double AValue) {
        TJson payment = Body();
        payment["pagValor"] = AValue;
        payment["pagHistorico"] = "";
        payment["liqNumero"] = 5;
        payment["financeiro"] = TJson::array({{{"cocCodigo", 85}, {"docCodigo", 1}}});
        for (const char* member : {"op", "fontePagamento", "pagamentoLiquidacao"})
            payment.erase(member);
        return payment;
    };
    const auto launch = [](const TJson& ALot) {
        return Answer(Session->Client().Post(kRoot + "/lote", Month(), ALot.dump(),
                                             "application/json"));
    };
    // A payment without its bank account is refused when the lot is sent.
    TJson noBank = item(10);
    // Refused with the request itself, so no job is started. The message names the commitment
    // because a lot may hold several.
    noBank.erase("financeiro");
    const TAnswer refused = launch(TJson{{"conPagamentoRestoLote", TJson::array({noBank})}});
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_TRUE(Has(refused, "financeiro", "O campo Conta bancária do empenho 81 está em branco."))
        << refused.Body.dump();

    // An order of another type with number 39. The lot's first order has to be 40, which shows
    // that the numbers continue from the highest order of the entity and year and not from the
    // payments' own.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO) VALUES (8899, 39, 2024,"
        " 1, 0)");
    // 100.00 + 200.00 + 300.00 make 600.00, within the 1,000.00 of liquidation 5. The three values
    // differ, so each payment can be recognised in the rows below.
    const TAnswer started = launch(
        TJson{{"conPagamentoRestoLote", TJson::array({item(100), item(200), item(300)})}});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson ended = WaitProtocol(started.Body["data"].value("id", ""));
    EXPECT_EQ(ended.value("status", -1), 2) << ended.dump() << Session->Server().Console();
    // The note print asks for the lot's first to last order (the protocol shows that request
    // only until the job's last message replaces it).
    const TJson report = TJson::parse(ended.value("responseContent", "{}"), nullptr, false);
    if (report.is_object() && report.contains("op1")) {
        EXPECT_EQ(report.value("op1", 0), 40) << ended.dump();
        EXPECT_EQ(report.value("op2", 0), 42) << ended.dump();
    }
    EXPECT_EQ(Text("SELECT LIST(R, ' ') FROM (SELECT P.PAG_NUMERO || ':' || O.OP_NUMERO || ':' ||"
                   " P.PAG_VALOR || ':' || P.PAG_HISTORICO AS R FROM CON_PAGAMENTO_RESTOS P"
                   " JOIN CON_OP O ON O.ID = P.ID_OP ORDER BY O.OP_NUMERO)"),
              "1:40:100.00:Obra da escola 2:41:200.00:Obra da escola 3:42:300.00:Obra da escola");
    // The lot words the bank history differently from a single payment: "Resto" with the
    // commitment's year, where the single save writes "Restos" without it.
    EXPECT_EQ(Text("SELECT CCL_HISTORICO FROM CON_CC_LANCAMENTOS WHERE CCL_VALOR = 300"),
              "Pag. Resto nº 81/2022 - parc. nº 3 - OP nº 42");
    // The items carried no sources. The lot made one per payment, with account 85 from the bank
    // row and the remaining codes from the commitment.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(VALOR) FROM CON_PAGAMENTO_RESTOS_FONTE"
                   " WHERE TIPO = 'F' AND COC_CODIGO = 85 AND DRESP_CODIGO = 500"),
              "3|600.00");
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(LIQ_VALOR) FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO"
                   " WHERE LIQ_NUMERO = 5"),
              "3|600.00");
    // Each payment is queued, and the last one again with the month's generation request.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO", "ID_TABELA = 18"), "4");

    // A lot whose second payment the database refuses (a bank document number beyond its
    // column) leaves none.
    TJson refusedByTheDatabase = item(50);
    // The value is no reason for a refusal here: 50.00 + 50.00 + 60.00 fit into the 400.00 left.
    // The failing item stands in the middle, so a payment before it has to be undone and the one
    // after it must not be made.
    refusedByTheDatabase["financeiro"][0]["cclNumeroDoc"] = std::string(60, '9');
    const TAnswer second = launch(
        TJson{{"conPagamentoRestoLote", TJson::array({item(50), refusedByTheDatabase, item(60)})}});
    // The lot is accepted, because the checks at sending do not see the problem; it shows only in
    // the job's final status, 4.
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    const TJson failed = WaitProtocol(second.Body["data"].value("id", ""));
    EXPECT_EQ(failed.value("status", -1), 4) << failed.dump();
    // The counts are those after the first lot. CON_OP has 4 rows: order 39 and the orders of the
    // three payments.
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS"), "3");
    EXPECT_EQ(Count("CON_OP"), "4");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "3");
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS_LIQUIDACAO"), "3");
}

TEST_F(ConPagamentoRestosTest, ThePayableLiquidationsAndTheLookupsOfAPayment) {
    auto db = Session->Database();
    // The path ends with the number of the payment being edited, 0 for a new one; before it come
    // the year, the entity and the commitment.
    const std::string payable = "/api/v1/torvane/contabil/conPagamentoResLiquidacao/2024/1/81/2022/";
    // The rows of the lookup by liquidation number.
    const auto rows = [&](const std::string& APagNumero) {
        const TAnswer answer = Answer(Session->Client().Get(payable + APagNumero, Month()));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        std::map<int, TJson> byNumber;
        for (const TJson& row :
             answer.Body["data"].value("spConPagamentoResLiquidacaos", TJson::array()))
            byNumber[row["liqNumero"].get<int>()] = row;
        return byNumber;
    };
    // Nothing paid yet: the processed 500.00 (liquidation 0) and liquidation 5's 1,000.00.
    std::map<int, TJson> fresh = rows("0");
    // Asserted before the rows are read, since [] on a map would create an empty entry for a
    // number that is not there.
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0]["liqValor"], 500);
    EXPECT_EQ(fresh[0]["valorProcessado"], 500);
    EXPECT_EQ(fresh[0]["liqHistorico"], "Saldo Processado");
    EXPECT_EQ(fresh[0]["drespCodigo"], 500);
    EXPECT_EQ(fresh[5]["liqValor"], 1000);
    EXPECT_EQ(fresh[5]["valorNProcessado"], 1000);
    EXPECT_EQ(fresh[5]["fonte"], 500);
    EXPECT_EQ(fresh[5]["liqData"], "01/03/2024");

    // The processed share paid whole and 100.00 of liquidation 5, through the route: a new
    // payment no longer sees the processed share (0.00 left), and sees 900.00 of liquidation 5.
    const TJson processed = Saved(Paying(500, 0));
    ASSERT_TRUE(processed.is_object());
    const TJson partial = Saved(Paying(100));
    ASSERT_TRUE(partial.is_object());
    fresh = rows("0");
    ASSERT_EQ(fresh.size(), 1u) << "a share with nothing left to pay is not offered";
    EXPECT_EQ(fresh[5]["liqValor"], 900);
    EXPECT_EQ(fresh[5]["valorPago"], 100);
    EXPECT_EQ(fresh[5]["valorPagon"], 100);
    // liqPag is the part paid by the payment being edited; a new one, number 0, has paid nothing
    // yet.
    EXPECT_EQ(fresh[5]["liqPag"], 0);
    // The saved payment of the processed share sees every row, what it paid itself apart.
    std::map<int, TJson> own = rows(processed["pagNumero"].dump());
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0]["liqValor"], 500);
    EXPECT_EQ(own[0]["liqPag"], 500);
    EXPECT_EQ(own[5]["liqValor"], 900);
    // What was annulled of a payment is payable again.
    db->ExecuteSql("UPDATE CON_PAGAMENTO_RESTOS_LIQUIDACAO SET LIQ_VALOR_ANULADO = 40"
                   " WHERE LIQ_NUMERO = 5");
    // 1,000.00 less the 100.00 paid, plus the 40.00 annulled of it.
    EXPECT_EQ(rows("0")[5]["liqValor"], 940);

    // A commitment that does not exist is no error for this lookup: it answers 200 with an empty
    // object.
    const TAnswer none = Answer(Session->Client().Get(
        "/api/v1/torvane/contabil/conPagamentoResLiquidacao/2024/1/99/2022/0", Month()));
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object());
    const TAnswer bad = Answer(Session->Client().Get(payable + "x", Month()));
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao requisitar os dados das liquidações do pagamento ");
    // Emptied in the middle of the test because the next payment has to be number 1 again: the
    // lookup below names it at the end of its path.
    for (const char* table : {"CON_PAGAMENTO_RESTOS", "CON_PAGAMENTO_RESTOS_FONTE",
                              "CON_PAGAMENTO_RESTOS_LIQUIDACAO", "CON_OP", "CON_CC_LANCAMENTOS"})
        db->ExecuteSql(std::string("DELETE FROM ") + table);

    // What a saved payment paid of each liquidation, less what was annulled, with the
    // liquidation's own history.
    db->ExecuteSql("UPDATE CON_LIQUIDACAO_RESTOS SET LIQ_HISTORICO = 'Medição da obra'"
                   " WHERE ID = 8850");
    const TJson paid = Saved(Body());
    // Needs no WHERE, as the payment just saved has the only row in the table.
    db->ExecuteSql("UPDATE CON_PAGAMENTO_RESTOS_LIQUIDACAO SET LIQ_VALOR_ANULADO = 25");
    const TAnswer net = Answer(Session->Client().Get(
        "/api/v1/torvane/contabil/pesquisas/restos/pagamentoliquidacao/81/2022/1", Month()));
    ASSERT_EQ(net.Status, 200) << net.Body.dump();
    const TJson& liquidations = net.Body["data"]["conPagamentoRestosLiquidacaos"];
    ASSERT_EQ(liquidations.size(), 1u) << net.Body.dump();
    // 100.00 paid less the 25.00 annulled.
    EXPECT_EQ(liquidations[0]["liqValor"], 75);
    EXPECT_EQ(liquidations[0]["liqHistorico"], "Medição da obra");

    // The invoices of the commitment's liquidations to choose from; both numbers required.
    db->ExecuteSql("DELETE FROM CON_NOTA_FISCAL_RESTOS WHERE ID = 8852");
    db->ExecuteSql("INSERT INTO CON_NOTA_FISCAL_RESTOS (ID, ID_LIQUIDACAO, LIQ_NUMERO,"
                   " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, NOT_NUMERO, NOT_SERIE,"
                   " NOT_VALOR_NOTA, NOT_VALOR_LIQUIDO) VALUES (8852, 8850, 5, 81, 1, 2024, 2022,"
                   " '777', 'B', 100, 95)");
    const std::string choose = "/api/v1/torvane/contabil/pesquisas/notaPagamentoRestos/";
    // Only the commitment's number is sent; the message names the parameter that is absent.
    const TAnswer missing = Answer(Session->Client().Get(choose + "?empNEmpenho=81", Month()));
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body.value("error", ""), "O Params empAno é obrigatório");
    const TAnswer invoices =
        Answer(Session->Client().Get(choose + "?empAno=2022&empNEmpenho=81", Month()));
    ASSERT_EQ(invoices.Status, 200) << invoices.Body.dump();
    const TJson& found = invoices.Body["data"]["conNotaFiscalPagRestoss"];
    ASSERT_EQ(found.size(), 1u) << invoices.Body.dump();
    EXPECT_EQ(found[0]["notNumero"], "777");
    // The invoice belongs to the liquidation and is not tied to a payment, so its payment number
    // is 0.
    EXPECT_EQ(found[0]["pagNumero"], 0);
    EXPECT_EQ(found[0]["notValorLiquido"], 95);
    db->ExecuteSql("DELETE FROM CON_NOTA_FISCAL_RESTOS WHERE ID = 8852");
    EXPECT_GT(paid["id"].get<int>(), 0);
}

// A retention payment has no bank row; what was withheld is entered as revenue instead, under the
// order of the payment.
TEST_F(ConPagamentoRestosTest, ANewPaymentWritesItsWithholdingsAsRevenueEntriesOfItsOrder) {
    // MATCHING (ID) lets the statement update the row if it is already there, since SetUp does not
    // clear this table.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
        " REO_CATECONOMICA, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA,"
        " REO_SUBALINEA1, REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO, REO_ANAL) VALUES (8870, 87, 1,"
        " 2024, '1', '1', '1', '2', '5', '0', '1', '0', '00', '00', 'ISS retido', 'S') MATCHING (ID)");
    Session->Database()->ExecuteSql("DELETE FROM CON_LANC_RECEITA");
    TJson body = Body(-1);
    // The only source is the revenue itself: type "O" with the revenue's short code 87, in place
    // of type "F" with a bank account. Its 100.00 still has to equal the payment's value.
    body["fontePagamento"] = TJson::array({{{"tipo", "O"}, {"codReduzido", 87}, {"valor", 100}}});
    // The withholding names its revenue by code and by id, 87 and 8870, both as inserted above. No
    // order is given in the row; the save adds it.
    body["retencaoOrcamentaria"] =
        TJson::array({{{"reoCodigo", 87}, {"idReceita", 8870}, {"recValor", 100},
                       {"recData", "15/03/2024"}, {"mesMes", 3}, {"recDia", 15},
                       {"recHistorico", "ISS"}, {"recTipo", "C"}, {"liqNumero", 5},
                       {"empNEmpenho", 81}}});
    const TJson saved = Saved(body);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["pagNumero"], -1);
    // Order 1 is the one made for this payment, as the tables were empty before.
    EXPECT_EQ(Text("SELECT OP_NUMERO || '|' || REC_VALOR FROM CON_LANC_RECEITA"), "1|100.00");
    // Two kinds of entries are queued: 18 for the payment and, beside it, 8. DISTINCT keeps
    // repeated entries from changing the text.
    EXPECT_EQ(Text("SELECT LIST(DISTINCT ID_TABELA, ',') FROM CON_NCLISTA_GERACAO"), "8,18");
    // An update leaves the withholdings as they are.
    TJson change = saved;
    change.erase("processoContabilizacao");
    change["pagHistorico"] = "Retenção corrigida";
    EXPECT_EQ(Put(change).Status, 200);
    EXPECT_EQ(Count("CON_LANC_RECEITA"), "1");
}

}  // namespace restos_payment_http_tests
