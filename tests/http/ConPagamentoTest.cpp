// The payments over HTTP: the save numbers the payments of a commitment (1, 2 and -1 for a
// withholding payment) with their orders, bank rows and source rows, posts them and their
// withholdings for book generation (none for 2013), answers every refused rule at once and
// keeps the payable balance of the liquidation (an update too); the detail reads the rows back;
// the delete takes the payment's rows with it; a lot runs as a real job child, all or nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AmountCases.hpp"
#include "Session.hpp"
#include "framework/ClientData.hpp"
#include "framework/FirebirdLiterals.hpp"

namespace payment_http_tests {

using TJson = nlohmann::ordered_json;

// Routes are built by appending to this root, which has no trailing slash: a POST goes to it as it
// stands, the PUT adds "/", and the detail, balance and delete add their own path.
const std::string kRoot = "/api/v1/torvane/contabil/pagamento";

// The fixture keeps two kinds of rows: the register rows inserted once for the suite (creditor,
// accounts, commitment, liquidations) and the rows that saves write, which SetUp deletes before
// each test. A test that changes a register row has to put it back itself, as the ones that alter
// the opening balance of account 75 do.
class ConPagamentoTest : public testing_support::TSessionSuite {
protected:
    // Hides the base class's static method of the same name, so the base one has to be called
    // explicitly, and first, since Session is used right after it.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal gtest failure in the base set-up only returns from that function. Without this
        // check the inserts would go on with a session that may not have started.
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                       " VALUES (970, 'Fornecedora Ômega', 'J', '11222333000181')");
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (75, 1, 'Movimento', '11111190000')");
        // Account 76 gets no row in CON_CONTA_CORRENTE_FONTE below, unlike 75, so it has no
        // balance by source. The refused-rules test pays from it to get the bank balance message.
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (76, 1, 'Sem saldo', '11111190000')");
        // The revenue that the withholdings point to, by its id 9770 and its reduced code 70. The
        // counterpart check reads its description back.
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
            " REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO, REO_ANAL) VALUES (9770, 70, 1, 2024, '1',"
            " '1', '1', '2', '5', '0', '1', '0', '00', '00', 'ISS retido', 'S')");
        // Commitment 71 of 2024 (two liquidations of 1,000.00) and of 2013 (one).
        for (int year : {2024, 2013}) {
            // The suffix keeps the ids of the two years apart: 2024 uses 971, 972, 973 and so on,
            // and 2013 the same with a 3 appended, as in 9713. Body rebuilds the ids with the same
            // rule, so the two must change together.
            const std::string y = std::to_string(year), k = year == 2024 ? "" : "3";
            db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO,"
                           " ORG_ORGAO, ORG_UNIDADE, ORG_DESCRICAO) VALUES (971" + k + ", 971" +
                           k + ", " + y + ", 1, '02', '001', 'Obras')");
            db->ExecuteSql(
                "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO, FONTE_IDUSO, FONTE_RECURSOS)"
                " VALUES (972" + k + ", 1, " + y + ", 972, '02', '001', '04', '122', '0001',"
                " '2001', '3', '3', '90', '30', '00', '00', 971" + k + ", 1, '500')");
            // The state version is passed as a parameter from TLibFunctions, so the row matches
            // whatever version the program is set to instead of a fixed one.
            db->ExecuteSql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                           " DESCRICAO) VALUES ('500', " + y + ", ?, 'Recursos livres')",
                           {TFieldValue(TLibFunctions::getVersaoEstado())});
            // The commitment's 5,000.00 is well above its two liquidations of 1,000.00, so in
            // these tests the liquidation's balance is the limit that a payment meets, not the
            // commitment's.
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
                " EMP_TIPO_EMPENHO, EMP_REF, EMP_HISTORICO) VALUES (973" + k + ", 71, 1, " + y +
                ", '" + y + "-01-05', 970, 972" + k + ", 5000, 5000, 5000, 1, 0,"
                " 'Serviços de manutenção')");
            // The commitment's source carries the classification (1, 500, '0000000') that Body
            // sends too. Lot items send no source, yet the lot test finds 500 in the rows that the
            // job writes.
            db->ExecuteSql("INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO,"
                           " ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO,"
                           " DRESP_CODIGO, DESTREC_CODIGO) VALUES (975" + k + ", 973" + k +
                           ", 71, 1, " + y + ", 1, '500', 0, 1, 500, '0000000')");
            // The opening balance of account 75 for source 1/500/0. At 100,000.00 it is out of the
            // way of ordinary tests; those about the account's balance lower it by the id 976 and
            // set it back at their end.
            db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO,"
                           " COC_CODIGO, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
                           " DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, SALDO_INICIAL) VALUES"
                           " (976" + k + ", " + y + ", 1, 75, 1, '500', 0, 1, 500, '0000000',"
                           " 100000)");
            // Both years get liquidations 1 and 2. Two of them let a test pay one account from
            // separate liquidations, so that only the account's balance is shared.
            for (int liq : {1, 2}) {
                const std::string l = std::to_string(liq);
                // The id is "97", the liquidation number, "0" and the year's suffix: 9710 and 9720
                // for 2024, 97103 and 97203 for 2013. Tests use 9710 directly, so the pattern must
                // hold.
                db->ExecuteSql(
                    "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                    " ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO, LIQ_PAGO)"
                    " VALUES (97" + l + "0" + k + ", 973" + k + ", " + l + ", 71, 1, " + y +
                    ", '" + y + "-03-01', 1000, 1000, 0)");
                db->ExecuteSql(
                    "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO,"
                    " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR)"
                    " VALUES (98" + l + "0" + k + ", 97" + l + "0" + k + ", " + l + ", 71, 1, " +
                    y + ", 1, 500, 0, 1000)");
            }
        }
    }
    // Restos commitment 81 of 2022 (5,000.00 carried in, not processed) with its liquidation 5 of
    // 1,000.00 of the exercise, paid from account 75.
    static void AddRestos() {
        // The ids are fixed and SetUp does not delete these rows, so this is to be called once in
        // the suite. The rows go in from parent to child: commitment, its source, liquidation, its
        // source.
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
              " CRE_CODIGO, ID_ORGAO, DES_ORGAO, DES_UNIDADE, EMP_TIPO_EMPENHO, EMP_HISTORICO,"
              " EMP_DISPONIVEL, EMP_LIQUIDADO, EMP_PAGO) VALUES (9881, 2024, 1, 81, 2022, 970,"
              " 9710, '02', '001', 1, 'Obra da escola', 5000, 5000, 0)",
              "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO,"
              " EXE_ANO, ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, VALOR, PROCESSADO) VALUES (9882, 9881, 81, 2022, 2024, 1, 1, 500, 0,"
              " 1, 500, '0000000', 5000, 0)",
              "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
              " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR) VALUES (9885, 9881, 5, 81, 1,"
              " 2024, 2022, '2024-03-01', 1000)",
              "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO,"
              " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO,"
              " VALOR) VALUES (9886, 9885, 5, 81, 1, 2024, 2022, 1, 500, 0, 1000)"})
            db->ExecuteSql(sql);
    }
    // A restos payment of AValue of that liquidation, debited on account 75 as Body's payment.
    static TJson RestosBody(double AValue) {
        // Unlike Body, the liquidation is named in pagamentoLiquidacao and not at the top level,
        // and the order is an empty object for the save to fill. The amount stands in four places:
        // the payment, its source, its liquidation and its bank row.
        return TJson{{"id", 0},
                     {"idEmpenho", 9881},
                     {"empNEmpenho", 81},
                     {"empAno", 2022},
                     {"pagNumero", 0},
                     {"pagData", "15/03/2024"},
                     {"pagMes", 3},
                     {"pagDia", 15},
                     {"pagValor", AValue},
                     {"pagHistorico", "Medição de março"},
                     {"op", TJson::array({TJson::object()})},
                     {"fontePagamento",
                      TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500},
                                     {"desdobramento", 0}, {"cocCodigo", 75}, {"valor", AValue}}})},
                     {"pagamentoLiquidacao",
                      TJson::array({{{"liqNumero", 5}, {"iduso", 1}, {"fonte", 500},
                                     {"liqValor", AValue}}})},
                     {"financeiro",
                      TJson::array({{{"cocCodigo", 75}, {"cclValor", AValue}, {"fonteIduso", 1},
                                     {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                     {"mesMes", 3}, {"docCodigo", 1}}})}};
    }
    // Gives each test an empty set of payments and orders, which is why tests can expect numbering
    // to start at 1 and can count whole tables without a filter.
    void SetUp() override {
        // Saves start child processes that may outlive the test that caused them. Deleting before
        // they end could let a late child write rows into the next test or meet rows that vanish
        // under it.
        WaitJobsEnded();
        // These are the tables filled by saves or by single tests, such as the annulment rows. The
        // register rows stay, so after the deletes each liquidation has its whole 1,000.00 to pay
        // again. Deleting bank postings is itself a movement of the account, which the test of the
        // days' balances counts on.
        for (const char* table :
             {"CON_PAGAMENTO", "CON_OP", "CON_PAGAMENTO_FONTE", "CON_PAGAMENTO_ANUL",
              "CON_PAGAMENTO_ANUL_FONTE", "CON_LIQUIDACAO_ANULACAO_FONTE", "CON_CC_LANCAMENTOS",
              "CON_LANC_RECEITA", "CON_LANC_MOV_EXTRA_RECEITA", "CON_NCLISTA_GERACAO",
              "CON_NCGERACAO_LIVROS", "TBL_PROTOCOLO_REQUISICOES"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // A payment of AValue of liquidation ALiq of commitment 71 on 15/03 of the year, paid from
    // account ACoc.
    static TJson Body(double AValue, int ALiq = 1, int AYear = 2024, int ACoc = 75) {
        // The same suffix rule as in SetUpTestSuite, so liquidation 1 is 9710 for 2024 and 97103
        // for 2013.
        const std::string k = AYear == 2024 ? "" : "3";
        const std::string date = "15/03/" + std::to_string(AYear);
        // No pagNumero is sent, which leaves the number to the save. AValue goes into the payment,
        // its source and its bank row, and a test that changes one of them has to change the
        // others as well unless it wants the refusal.
        return TJson{{"id", 0},
                     {"empNEmpenho", 71},
                     {"idEmpenho", std::stoi("973" + k)},
                     {"liqNumero", ALiq},
                     {"idLiquidacao", std::stoi("97" + std::to_string(ALiq) + "0" + k)},
                     {"pagData", date},
                     {"pagMes", 3},
                     {"pagDia", 15},
                     {"pagValor", AValue},
                     {"pagHistorico", "Pagamento de março"},
                     {"op", TJson::array({{{"empNNumero", 71}, {"exeAno", AYear},
                                           {"opTipo", 0}, {"liqNumero", ALiq}}})},
                     {"fontePagamento",
                      TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500},
                                     {"desdobramento", 0}, {"cocCodigo", ACoc},
                                     {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                     {"destrecCodigo", "0000000"}, {"valor", AValue}}})},
                     {"financeiro",
                      TJson::array({{{"cocCodigo", ACoc}, {"cclValor", AValue}, {"fonteIduso", 1},
                                     {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                     {"mesMes", 3}, {"docCodigo", 1}}})}};
    }
    // The month is fixed at 3, so a body dated outside March is refused by the month rule. The
    // year has to match the one given to Body.
    static httplib::Headers Context(int AYear = 2024) {
        return {{"exercicio", std::to_string(AYear)}, {"competencia", "3"}};
    }
    // AYear sets just the request's exercise. For another year it has to be passed both here and
    // to Body, as in Post(Body(100, 1, 2013), 2013).
    static TAnswer Post(const TJson& ABody, int AYear = 2024) {
        return Answer(Session->Client().Post(kRoot, Context(AYear), ABody.dump(),
                                             "application/json"));
    }
    // The path carries no id: the payment to update is the one whose id is in the body. The
    // exercise is always 2024 here.
    static TAnswer Put(const TJson& ABody) {
        return Answer(
            Session->Client().Put(kRoot + "/", Context(), ABody.dump(), "application/json"));
    }
    // Reads one value as text: the first column of the first row, or "null" both for no row and
    // for an SQL NULL. Queries join several columns with '|' so that one comparison covers them. A
    // result that goes on to stod or stoll needs COALESCE in its SQL, since "null" would make them
    // throw.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // For refused answers, whose data is a list of objects with a message. An entry without one
    // counts as an empty string, so the size still tells how many rules were refused.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        for (const auto& entry : AAnswer.Body["data"])
            messages.push_back(entry.value("message", ""));
        return messages;
    }
    // Compares the whole text, so spacing and accents count, down to the double space in some of
    // the expected messages.
    static bool Has(const std::vector<std::string>& AMessages, const std::string& AText) {
        for (const auto& m : AMessages)
            if (m == AText)
                return true;
        return false;
    }
};

// Follows three payments of liquidation 1, of 400, 200 and 100, through save, detail and delete.
// Together they take 700 of its 1,000.00, so the balance rule stays out of the way. The steps
// build on one another: the later counts hold only after the earlier saves.
TEST_F(ConPagamentoTest, SavesNumberPostAndDeleteWithTheirRows) {
    // SetUp empties this table, so the row for March 2024 exists for this test alone.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    const TAnswer first = Post(Body(400));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const TJson& a = first.Body["data"];
    EXPECT_EQ(a["pagNumero"], 1);
    EXPECT_EQ(a["op"][0]["opNumero"], 1);
    // The request for book generation comes back inside the saved payment. The 2013 test checks
    // that the same key is absent there.
    EXPECT_TRUE(a["processoContabilizacao"].is_object()) << a.dump();
    // dump() turns the numeric id into plain digits that fit both the SQL below and the route's
    // path.
    const std::string idA = a["id"].dump();
    // The bank row: a debit reconciled on the payment date, tied to the payment's postings.
    EXPECT_EQ(Text("SELECT C.CCL_OPERACAO || '|' || C.CCL_VALOR || '|' || C.CCL_HISTORICO || '|'"
                   " || C.CCL_CHEQUE_TICADO || '|' || C.CCL_TICAGEM_DATA || '|' ||"
                   " IIF(C.ID_LVRDIARIO = P.ID_LVRDIARIO AND C.LVR_LANC_RAZAO ="
                   " P.LVR_RAZAO_FINANCEIRO, 'ligado', 'solto') FROM CON_CC_LANCAMENTOS C,"
                   " CON_PAGAMENTO P WHERE P.ID = " + idA),
              "DB|400.00|Pag. Empenho nº 71 - parc. nº 1 - OP nº 1|1|2024-03-15|ligado");
    // The source row: SEQ 1, the national classification of 2023 on.
    EXPECT_EQ(Text("SELECT SEQ || '|' || TIPO || '|' || DRGRP_CODIGO || '|' || DRESP_CODIGO ||"
                   " '|' || DESTREC_CODIGO || '|' || PAG_NUMERO FROM CON_PAGAMENTO_FONTE WHERE"
                   " ID_PAGAMENTO = " + idA),
              "1|F|1|500|0000000|1");
    // The join through ID_OP shows that the payment points to an order that is really stored, not
    // just that the answer held an order number.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO P JOIN CON_OP O ON O.ID = P.ID_OP"
                   " WHERE P.ID = " + idA),
              "1");

    // Same liquidation, so the payment number and the order number both move on to 2.
    const TAnswer second = Post(Body(200));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    EXPECT_EQ(second.Body["data"]["pagNumero"], 2);
    EXPECT_EQ(second.Body["data"]["op"][0]["opNumero"], 2);

    // A withholding payment takes the downward series; its budget withholding becomes a
    // revenue entry of its order; it writes no bank row of its own.
    TJson withholding = Body(100);
    // Sending -1 picks the downward series. As this is the first payment in it, the number given
    // is also -1, and the upward series stays at 2.
    withholding["pagNumero"] = -1;
    // The source is of type "O" and names the revenue's reduced code 70 in place of a bank
    // account. With it an empty financeiro passes, while an ordinary payment of type "F" without a
    // bank row is refused.
    withholding["fontePagamento"] =
        TJson::array({{{"tipo", "O"}, {"codReduzido", 70}, {"valor", 100}}});
    withholding["financeiro"] = TJson::array();
    withholding["retencaoOrcamentaria"] =
        TJson::array({{{"reoCodigo", 70}, {"idReceita", 9770}, {"recValor", 100},
                       {"recData", "15/03/2024"}, {"mesMes", 3}, {"recDia", 15},
                       {"recHistorico", "ISS"}, {"recTipo", "C"}, {"liqNumero", 1},
                       {"empNEmpenho", 71}, {"empAno", 2024}}});
    const TAnswer third = Post(withholding);
    ASSERT_EQ(third.Status, 200) << third.Body.dump();
    const TJson& c = third.Body["data"];
    EXPECT_EQ(c["pagNumero"], -1);
    // The request sent no opNumero in the withholding: the save filled it from the payment's
    // order. Orders have one series for both kinds of payment, so it is 3 although the payment
    // number is -1.
    EXPECT_EQ(c["retencaoOrcamentaria"][0]["opNumero"], 3) << c.dump();
    EXPECT_EQ(Text("SELECT OP_NUMERO || '|' || REC_VALOR FROM CON_LANC_RECEITA"), "3|100.00");
    // Two rows, those of the first two payments: the withholding payment added none.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS"), "2");
    // The queue of March: the payments (15) and the withholding (8). Each payment also starts
    // its e-Sfinge send in a child, and that send runs the month's book generation, which takes
    // the queue's rows: on a busy machine it can come first, and then it must be seen running.
    const std::string queue = Text("SELECT LIST(DISTINCT ID_TABELA, ',') FROM CON_NCLISTA_GERACAO");
    // Another value, including "null" for an empty queue, is accepted only if the server's console
    // shows that a generation read the queue. That way the test does not depend on which process
    // is faster.
    if (queue != "8,15") {
        const char* const run = "[TConNclistaGeracaoDAO.getConNclistaGeracao]";
        // A steady clock, so a change of the system time cannot shorten or stretch the wait of at
        // most 60 seconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Session->Server().Console().find(run) == std::string::npos &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The loop also ends when time runs out, so the console is searched once more to tell the
        // two endings apart.
        EXPECT_NE(Session->Server().Console().find(run), std::string::npos)
            << "a fila tem " << queue << " e nenhuma geração a consumiu\n"
            << Session->Server().Console();
    }

    // The detail reads each payment back with its rows.
    const TAnswer detailA =
        Answer(Session->Client().Get(kRoot + "/detalhe/?id=" + idA, Context()));
    ASSERT_EQ(detailA.Status, 200) << detailA.Body.dump();
    const TJson& da = detailA.Body["data"];
    EXPECT_EQ(da["op"].size(), 1u);
    EXPECT_EQ(da["fontePagamento"].size(), 1u);
    EXPECT_EQ(da["financeiro"].size(), 1u) << da.dump();
    // An ordinary payment still has the withholding list in its detail, but empty. The withholding
    // payment below is the mirror case: one withholding and no bank row.
    EXPECT_EQ(da["retencaoOrcamentaria"].size(), 0u);
    const TAnswer detailC = Answer(
        Session->Client().Get(kRoot + "/detalhe/?id=" + c["id"].dump(), Context()));
    ASSERT_EQ(detailC.Status, 200) << detailC.Body.dump();
    EXPECT_EQ(detailC.Body["data"]["retencaoOrcamentaria"].size(), 1u)
        << detailC.Body["data"].dump();
    EXPECT_EQ(detailC.Body["data"]["financeiro"].size(), 0u);
    // An id that does not exist answers 400, not 404.
    const TAnswer missing =
        Answer(Session->Client().Get(kRoot + "/detalhe/?id=999999", Context()));
    EXPECT_EQ(missing.Status, 400);

    // The withholding payment goes with its liquidation only; the first payment goes with its
    // order, source rows and bank rows.
    const TAnswer refused =
        Answer(Session->Client().Delete(kRoot + "/" + c["id"].dump(), Context()));
    // The refusal must leave the payment in place: it is one of the two still counted after the
    // delete below.
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    const TAnswer deleted = Answer(Session->Client().Delete(kRoot + "/" + idA, Context()));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Pagamento excluído.");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO"), "2");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO_FONTE WHERE ID_PAGAMENTO = " + idA), "0");
    // The orders left keep their numbers 2 and 3: a delete does not renumber them. The inner ORDER
    // BY gives LIST its rows in number order, as the text is compared whole.
    EXPECT_EQ(Text("SELECT LIST(OP_NUMERO, ',') FROM (SELECT OP_NUMERO FROM CON_OP"
                   " ORDER BY OP_NUMERO)"),
              "2,3");
    // Of the two bank rows only the second payment's is left.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS"), "1");
}

// The counterpart check of a payment reads what its save wrote under its financial journal
// entry: its bank row and, for a withholding payment, the revenue entry of its withholding; not
// for another order, nor as an annulment of it.
TEST_F(ConPagamentoTest, TheCounterpartCheckSeesWhatThePaymentsSaveWrote) {
    // Builds the route from the payment's financial journal entry, the exercise, the entity, the
    // order and the operation, and returns the rows found. "N/0" asks for the payment itself and
    // "A/1" for its annulment. A missing array is read as an empty one.
    const auto check = [](const TJson& APayment, const std::string& AOrder,
                          const std::string& AOperation) {
        const std::string path = "/api/v1/torvane/contabil/validadespesa/" +
                                 APayment["lvrRazaoFinanceiro"].dump() + "/2024/1/" + AOrder +
                                 "/" + AOperation;
        const TAnswer answer = Answer(Session->Client().Get(path, Context()));
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns
        // void and this lambda returns the rows.
        EXPECT_EQ(answer.Status, 200) << path << answer.Body.dump();
        return answer.Body["data"].value("validaContrapartidaDespesas", TJson::array());
    };
    const TAnswer paid = Post(Body(300));
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
    const TJson& payment = paid.Body["data"];
    // The order number is taken from the answer, so the check asks for the order that this save
    // gave.
    const std::string order = payment["op"][0]["opNumero"].dump();
    const TJson bank = check(payment, order, "N/0");
    ASSERT_EQ(bank.size(), 1u) << bank.dump();
    EXPECT_EQ(bank[0]["codConta"], 75);
    EXPECT_EQ(bank[0]["descricao"], "Movimento");
    EXPECT_EQ(bank[0]["valorLancamento"], 300);
    EXPECT_EQ(bank[0]["fonteRecursos"], 500);
    EXPECT_EQ(bank[0]["c1"].get<std::string>() + bank[0]["c2"].get<std::string>() +
                  bank[0]["c3"].get<std::string>(),
              "10101");
    // The journal entry is the right one and only the order differs, so an empty answer shows that
    // the order takes part in the search.
    EXPECT_TRUE(check(payment, "99", "N/0").empty()) << "another order's check";
    EXPECT_TRUE(check(payment, order, "A/1").empty()) << "no annulment of it";

    // The same shape of withholding payment as in the first test: source of type "O", no bank row,
    // one revenue withholding of the full 100.
    TJson withholding = Body(100);
    withholding["pagNumero"] = -1;
    withholding["fontePagamento"] =
        TJson::array({{{"tipo", "O"}, {"codReduzido", 70}, {"valor", 100}}});
    withholding["financeiro"] = TJson::array();
    withholding["retencaoOrcamentaria"] =
        TJson::array({{{"reoCodigo", 70}, {"idReceita", 9770}, {"recValor", 100},
                       {"recData", "15/03/2024"}, {"mesMes", 3}, {"recDia", 15},
                       {"recHistorico", "ISS"}, {"recTipo", "C"}, {"liqNumero", 1},
                       {"empNEmpenho", 71}, {"empAno", 2024}}});
    const TAnswer retained = Post(withholding);
    ASSERT_EQ(retained.Status, 200) << retained.Body.dump();
    const TJson& other = retained.Body["data"];
    const TJson rows = check(other, other["op"][0]["opNumero"].dump(), "N/0");
    ASSERT_EQ(rows.size(), 1u) << rows.dump();
    // Here codConta is the revenue's reduced code 70, not a bank account, and the description is
    // the revenue's.
    EXPECT_EQ(rows[0]["codConta"], 70);
    EXPECT_EQ(rows[0]["descricao"], "ISS retido");
    EXPECT_EQ(rows[0]["valorLancamento"], 100);
    EXPECT_EQ(rows[0]["c1"], "2");
    EXPECT_EQ(rows[0]["c4"], "01");
    // SetUp emptied CON_LANC_RECEITA and this test saved one withholding, so the table's single
    // row is the one to compare with.
    EXPECT_EQ(rows[0]["lvrFinanceiroRetencao"],
              Session->Database()
                  ->GetValueFromSql("SELECT LVR_RAZAO_FINANCEIRO FROM CON_LANC_RECEITA")
                  .begin()
                  ->second.AsInteger());
    // The first payment's check is still its own.
    EXPECT_EQ(check(payment, order, "N/0").size(), 1u);
}

// A payment saved through its route is a Reinf source of its creditor in its month: under each
// income nature its liquidation declares, with its order, gross value and IR figures.
TEST_F(ConPagamentoTest, APaymentIsAReinfSourceOfItsCreditorInItsMonth) {
    auto db = Session->Database();
    // MATCHING (ID) makes this an update when the row is already there, so it can run again on the
    // same database.
    db->ExecuteSql("UPDATE OR INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO)"
                   " VALUES (9701, '17001', 'Serviços de manutenção') MATCHING (ID)");
    // SetUp does not clear this table. Deleting first covers a run of this test that stopped at a
    // failed ASSERT before its last line.
    db->ExecuteSql("DELETE FROM CON_LIQUIDACAO_REINF WHERE ID_LIQUIDACAO = 9710");
    // Ties liquidation 9710 (number 1 of 2024) to the nature 9701 and creditor 970, with a base of
    // 400 and IR of 6. The search must return these two figures as declared.
    db->ExecuteSql("INSERT INTO CON_LIQUIDACAO_REINF (ID_LIQUIDACAO, ID_NATUREZA, CRE_CODIGO,"
                   " EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO, VLRBASEIR, VLRIR)"
                   " VALUES (9710, 9701, 970, 2024, 1, 71, 1, 400, 6)");
    // Sends its own headers in place of Context(), whose month is fixed at 3, because the test
    // asks for April too.
    const auto sources = [](const std::string& ACompetencia) {
        const TAnswer answer = Answer(Session->Client().Get(
            "/api/v1/torvane/contabil/pesquisas/conopreinf/?creCodigo=970&natureza=17001",
            {{"exercicio", "2024"}, {"competencia", ACompetencia}}));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"].value("conOpReinfArray", TJson::array());
    };
    // The declaration alone makes no source: it is already stored here and the search is still
    // empty until a payment is saved.
    EXPECT_TRUE(sources("3").empty());

    const TAnswer paid = Post(Body(400));
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
    const TJson march = sources("3");
    ASSERT_EQ(march.size(), 1u) << march.dump();
    const TJson& row = march[0];
    // Order and payment number are compared with what the save answered, while the fields below
    // come from the liquidation, the commitment and the creditor set up for the suite.
    EXPECT_EQ(row["opNumero"], paid.Body["data"]["op"][0]["opNumero"]);
    EXPECT_EQ(row["opTipo"], 0);
    EXPECT_EQ(row["pagNumero"], paid.Body["data"]["pagNumero"]);
    EXPECT_EQ(row["empNEmpenho"], 71);
    EXPECT_EQ(row["liqNumero"], 1);
    EXPECT_EQ(row["empAno"], 2024);
    EXPECT_EQ(row["entCodigo"], 1);
    EXPECT_EQ(row["creNome"], "Fornecedora Ômega");
    EXPECT_EQ(row["cpfCnpj"], "11222333000181");
    EXPECT_EQ(row["descricao"], "Serviços de manutenção");
    EXPECT_EQ(row["pagData"], "15/03/2024");
    // Three amounts of different origin: the gross value is the payment's 400, the base and the IR
    // come from the liquidation's declaration, and empValor is the commitment's 5,000.
    EXPECT_DOUBLE_EQ(row["valorBruto"].get<double>(), 400.0);
    EXPECT_DOUBLE_EQ(row["vlrbaseir"].get<double>(), 400.0);
    EXPECT_DOUBLE_EQ(row["vlrir"].get<double>(), 6.0);
    EXPECT_DOUBLE_EQ(row["empValor"].get<double>(), 5000.0);
    EXPECT_EQ(row["empHistorico"], "Serviços de manutenção");
    // Another month has none.
    EXPECT_TRUE(sources("4").empty());
    // Leaves liquidation 1 without a declaration for the tests that follow, since SetUp would not
    // remove it.
    db->ExecuteSql("DELETE FROM CON_LIQUIDACAO_REINF WHERE ID_LIQUIDACAO = 9710");
}

// The same save as for 2024, in an exercise that has no books: it must succeed and be numbered as
// usual, with the key left out of the answer altogether and not set to null.
TEST_F(ConPagamentoTest, AnExerciseWithoutBooksAnswersNoBookRequest) {
    const TAnswer saved = Post(Body(100, 1, 2013), 2013);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_FALSE(saved.Body["data"].contains("processoContabilizacao"));
    EXPECT_EQ(saved.Body["data"]["pagNumero"], 1);
}

// Each case starts from a body that would pass and breaks it in one way, except the blank one,
// which breaks many rules in a single request to show that the answer does not stop at the first.
TEST_F(ConPagamentoTest, EveryRefusedRuleIsAnsweredAtOnce) {
    struct TCase {
        const char* Name;
        TJson Body;
        std::vector<std::string> Expected;
    };
    // An amount of 0, a null id and a history of one space all count as blank. The empty date sets
    // off three messages: the blank field, the date outside the exercise and the month rule, whose
    // text then has no month name ("no mês de .").
    TJson blank = Body(0);
    blank["empNEmpenho"] = 0;
    blank["idEmpenho"] = nullptr;
    blank["pagHistorico"] = " ";
    blank["pagData"] = "";
    blank["op"] = TJson::array();
    blank["fontePagamento"] = TJson::array();
    TJson noBank = Body(300);
    noBank["financeiro"] = TJson::array();
    // One cent short of the payment's 300 is enough for the refusal: the sum of the sources must
    // equal the payment exactly.
    TJson unequal = Body(300);
    unequal["fontePagamento"][0]["valor"] = 299.99;
    // Account 76 has no balance by source, so any amount is too much for it.
    TJson poor = Body(300, 1, 2024, 76);
    // Still within 2024, so just the month rule is broken. pagMes stays 3, which shows that the
    // month in the message comes from pagData.
    TJson february = Body(300);
    february["pagData"] = "15/02/2024";
    const std::vector<TCase> cases = {
        {"em branco",
         blank,
         {"O campo Empenho está em branco.", "O campo id do Empenho está em branco.",
          "O campo Histórico está em branco.", "O campo Valor do Pagamento está em branco.",
          "O campo Data está em branco.",
          "Você está tentando lançar um Pagamento com a data fora do exercício selecionado. Não "
          "é permitido o lançamento de um Pagamento fora do exercício selecionado no momento",
          "O campo Empenho da OP está em branco.", "O campo Fonte do Pagamento está em branco.",
          "Você está tentando lançar  um Pagamento com a data no mês de . Não é permitido o "
          "lançamento fora do mês selecionado no momento"}},
        {"sem banco", noBank, {"As informações da Guia Dados Financeiros deve ser informado."}},
        {"fontes",
         unequal,
         {"O valor do pagamento deve ser igual ao valor das Fontes vinculadas."}},
        {"saldo bancário",
         poor,
         {"A conta corrente código 76 no desdobramento 1500.0 selecionado não possui saldo "
          "suficiente, para operação."}},
        {"mês",
         february,
         {"Você está tentando lançar  um Pagamento com a data no mês de Fevereiro. Não é "
          "permitido o lançamento fora do mês selecionado no momento"}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Post(c.Body);
        // EXPECT lets the loop go on, so one failing case does not hide the others; SCOPED_TRACE
        // names the case.
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        const auto messages = Messages(answer);
        for (const std::string& expected : c.Expected)
            EXPECT_TRUE(Has(messages, expected)) << expected << "\n" << answer.Body.dump();
        // The other cases must answer exactly their expected messages and no more. For the blank
        // body the listed ones have to be present, but further ones are allowed.
        if (std::string(c.Name) != "em branco") {
            EXPECT_EQ(messages.size(), c.Expected.size()) << answer.Body.dump();
        }
    }
    // No case may leave rows behind, and an order without its payment would show here.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_OP"), "0");
}

// Works the balance out by hand: 1,000 liquidated, less 100 annulled of the liquidation, less 600
// paid of which 50 was annulled, gives 1000 - 100 - 550 = 350. The annulments are inserted
// directly, so the test depends on no annulment route.
TEST_F(ConPagamentoTest, ThePayableBalanceHoldsForInsertsAndUpdates) {
    const TAnswer paid = Post(Body(600));
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
    TJson stored = paid.Body["data"];
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_LIQUIDACAO_ANULACAO_FONTE (ID, LIQ_NUMERO, EMP_N_EMPENHO,"
                   " ENT_CODIGO, EXE_ANO, VALOR_ANULACAO) VALUES (9791, 1, 71, 1, 2024, 100)");
    // The payment number 1 is written as a constant, which holds because SetUp emptied the
    // payments before this save.
    db->ExecuteSql("INSERT INTO CON_PAGAMENTO_ANUL (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                   " LIQ_NUMERO, ENT_CODIGO, EXE_ANO) VALUES (9792, ?, 1, 71, 1, 1, 2024)",
                   {TFieldValue(stored["id"].get<int>())});
    db->ExecuteSql("INSERT INTO CON_PAGAMENTO_ANUL_FONTE (ID, ID_PAGAMENTOANU, PAG_NUMERO,"
                   " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, TIPO, COC_CODIGO, ANULADO)"
                   " VALUES (9793, 9792, 1, 71, 1, 1, 2024, 'F', 75, 50)");
    const TAnswer balance = Answer(
        Session->Client().Get(kRoot + "/saldoliquidadodisponivel/1/71", Context()));
    ASSERT_EQ(balance.Status, 200) << balance.Body.dump();
    EXPECT_DOUBLE_EQ(balance.Body["data"]["saldopagamentodisponivel"].get<double>(), 350);

    const std::string fullyPaid = "O total liquidado deste empenho já foi pago totalmente.";
    // One cent above the 350 still payable, to pin the limit exactly.
    const TAnswer over = Post(Body(350.01));
    EXPECT_EQ(over.Status, 400);
    EXPECT_TRUE(Has(Messages(over), fullyPaid)) << over.Body.dump();
    // An update counts its own stored amount (600 less the 50 annulled) back: 900 at most.
    const auto change = [&](double AValue) {
        TJson body = stored;
        body["pagValor"] = AValue;
        body["fontePagamento"][0]["valor"] = AValue;
        body["financeiro"][0]["cclValor"] = AValue;
        body.erase("processoContabilizacao");
        return Put(body);
    };
    // The limit of an update is 350 + 550 = 900, so 900.01 fails and the 900 below passes.
    const TAnswer tooMuch = change(900.01);
    EXPECT_EQ(tooMuch.Status, 400);
    EXPECT_TRUE(Has(Messages(tooMuch), fullyPaid)) << tooMuch.Body.dump();
    const TAnswer updated = change(900);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    // A count of 1 in each table shows that the update did not add second rows, and the maximum
    // that the amounts of payment, source and bank row all moved.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || MAX(PAG_VALOR) FROM CON_PAGAMENTO"), "1|900.00");
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || MAX(VALOR) FROM CON_PAGAMENTO_FONTE"), "1|900.00");
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || MAX(CCL_VALOR) FROM CON_CC_LANCAMENTOS"),
              "1|900.00");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_OP"), "1");
}

// Payments that race for one liquidation's balance run one after the other: those that fit
// pass, the others get the balance message, and what is stored is what was answered.
TEST_F(ConPagamentoTest, ParallelPaymentsNeverPayALiquidationBeyondItsValue) {
    struct TLoad {
        int Liquidation;
        int Payments;
        double Value;
        int Passing;
    };
    // Two payments of 600 leave room for one and a balance of 400. Twelve of 100 leave room for
    // ten, down to a balance of exactly 0. The first checks that a pair cannot pass together, the
    // second that no payment that fits is refused.
    for (const TLoad& load : {TLoad{1, 2, 600, 1}, TLoad{2, 12, 100, 10}}) {
        SCOPED_TRACE(std::to_string(load.Payments) + " x " + std::to_string(load.Value));
        // The index is ignored on purpose: the requests are identical and compete for the same
        // balance.
        const auto answers = AllAtOnce(load.Payments, [&](int) {
            return Post(Body(load.Value, load.Liquidation));
        });
        EXPECT_EQ(Passed(answers, "O total liquidado deste empenho já foi pago totalmente."),
                  load.Passing);
        // Adds up what the successful answers claim, so a payment answered as saved but not
        // stored, or stored but answered as refused, shows up as a difference in the sum below.
        double answered = 0;
        for (const TAnswer& answer : answers)
            if (answer.Status == 200)
                answered += answer.Body["data"]["pagValor"].get<double>();
        const std::string liq = std::to_string(load.Liquidation);
        // COALESCE gives "0" when nothing was stored; Text would otherwise return "null" and stod
        // would throw.
        EXPECT_DOUBLE_EQ(std::stod(Text("SELECT COALESCE(SUM(PAG_VALOR), 0) FROM CON_PAGAMENTO"
                                        " WHERE LIQ_NUMERO = " + liq)),
                         answered);
        const TAnswer balance = Answer(Session->Client().Get(
            kRoot + "/saldoliquidadodisponivel/" + liq + "/71", Context()));
        EXPECT_DOUBLE_EQ(balance.Body["data"]["saldopagamentodisponivel"].get<double>(),
                         1000 - load.Passing * load.Value);
    }
}

// A lot and a single payment of one liquidation both wait while the liquidation's row is held
// (here by the test), and then one of them pays it.
TEST_F(ConPagamentoTest, ParallelLotAndSinglePaymentWaitForTheLiquidationAndOnlyOnePaysIt) {
    // A lot item is a payment without order and sources and with an empty history: the job fills
    // these in.
    TJson item = Body(800, 1);
    item["pagHistorico"] = "";
    item.erase("op");
    item.erase("fontePagamento");
    auto holder = Session->Database();
    // The lock taken by the SELECT below lasts as long as its transaction, so the transaction has
    // to be opened explicitly and stay open until both payments have been seen waiting.
    ASSERT_TRUE(holder->Starttransaction());
    // WITH LOCK makes Firebird hold the row of liquidation 1 against other transactions, in the
    // place of a save that is still under way.
    holder->GetDataSet("SELECT ID FROM CON_LIQUIDACAO WHERE ID = 9710 WITH LOCK");
    const TAnswer started = Answer(Session->Client().Post(
        "/api/v1/torvane/contabil/pagamentoLote", Context(),
        TJson{{"conPagamentoLote", TJson::array({item})}}.dump(), "application/json"));
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const std::string lotId = started.Body["data"].value("id", "");
    TAnswer single;
    // Set after single has been written, so when it reads true the answer printed by the failed
    // check is complete.
    std::atomic<bool> answered{false};
    // The payment needs its own thread because its request does not return while the row is held,
    // and this thread is the one that must release it.
    std::thread paying([&] {
        single = Post(Body(800, 1));
        answered = true;
    });
    // Gives a payment that did not wait ample time to answer, so that the check below would catch
    // it.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_FALSE(answered) << single.Body.dump();
    const int whileHeld = Answer(Session->Client().Get("/api/v1/torvane/statusprotocol/" + lotId))
                              .Body["data"]["protocoloRequisicoes"][0]
                              .value("status", -1);
    // The lot must not have ended yet: 2 is the status of a lot that was done and 4 that of a
    // refused one, as the lot test shows.
    EXPECT_TRUE(whileHeld == 0 || whileHeld == 1) << whileHeld;
    // Releases the row. From here either of the two may go first.
    holder->CommitTransaction();
    // Must come before single is read, since the other thread writes it.
    paying.join();
    const TJson lot = WaitProtocol(lotId);
    const bool lotPaid = lot.value("status", -1) == 2;
    // 800 and 800 do not both fit in 1,000.00, so exactly one passes. Which one is left to chance,
    // and so the test accepts either and only demands that the results differ.
    EXPECT_NE(lotPaid, single.Status == 200) << lot.dump() << single.Body.dump();
    if (lotPaid)
        EXPECT_TRUE(Has(Messages(single), "O total liquidado deste empenho já foi pago totalmente."))
            << single.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(PAG_VALOR) FROM CON_PAGAMENTO"), "1|800.00");
}

// Two payments of two liquidations, each within its liquidation, debit one account that holds
// enough for one of them: the account's balance is checked and spent under its lock too.
TEST_F(ConPagamentoTest, ParallelPaymentsOfTwoLiquidationsNeverOverdrawTheirAccount) {
    auto db = Session->Database();
    // 900 covers one payment of 600 but not two, while each liquidation has 1,000.00 of its own.
    // The account is the one limit that can refuse.
    db->ExecuteSql("UPDATE CON_CONTA_CORRENTE_FONTE SET SALDO_INICIAL = 900 WHERE ID = 976");
    // The index 0 or 1 becomes liquidation 1 or 2, so the two requests do not wait for each other
    // on a liquidation.
    const auto answers = AllAtOnce(2, [](int i) { return Post(Body(600, i + 1)); });
    // Put back before the checks, so the later tests find the usual balance whatever these checks
    // say.
    db->ExecuteSql("UPDATE CON_CONTA_CORRENTE_FONTE SET SALDO_INICIAL = 100000 WHERE ID = 976");
    EXPECT_EQ(Passed(answers, "A conta corrente código 75 no desdobramento 1500.0 selecionado"
                              " não possui saldo suficiente, para operação."),
              1);
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(PAG_VALOR) FROM CON_PAGAMENTO"), "1|600.00");
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(CCL_VALOR) FROM CON_CC_LANCAMENTOS"
                   " WHERE COC_CODIGO = 75 AND CCL_OPERACAO = 'DB'"),
              "1|600.00");
}

// A payment holds its account, so it adds the account's postings written since the last save
// that held it into their days (the suite's own deletes among them): after each payment only
// its own posting is left unadded, and the balances by source are still the postings' own.
TEST_F(ConPagamentoTest, EachPaymentAddsItsAccountsEarlierPostingsIntoTheirDays) {
    auto db = Session->Database();
    // Debited is the running count and sum on account 75 after each payment: 300, then 300 + 200 =
    // 500, then 500.01. The cent shows that the days' balances keep small amounts.
    const struct {
        double Value;
        int Liquidation;
        const char* Debited;
    } cases[] = {{300, 1, "1|300.00"}, {200, 2, "2|500.00"}, {0.01, 1, "3|500.01"}};
    for (const auto& c : cases) {
        const TAnswer paid = Post(Body(c.Value, c.Liquidation));
        ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
        EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(CCL_VALOR) FROM CON_CC_LANCAMENTOS"
                       " WHERE COC_CODIGO = 75 AND CCL_OPERACAO = 'DB'"),
                  c.Debited);
        // The table holds the postings not yet added into their days. A count above 1 would mean
        // that the payment left an earlier posting behind, and 0 that its own was not recorded.
        EXPECT_EQ(Text("SELECT COUNT(*) FROM TORVANE_SALDO_BANCO_MOV WHERE COC_CODIGO = 75"), "1")
            << c.Value;
        // An empty text means that the balances by day and the postings agree.
        EXPECT_EQ(test_support::BankDaysDifference(*db), "") << c.Value;
    }
}

// A restos payment debits its account under the account's lock and in its turn, as a payment of
// the exercise does: sent at once with one, over every round, the other's balance check never
// passes on a balance the restos debit already took (the payment that passed wrote its debit
// before the restos one), and each save adds the account's earlier postings into their days, so
// after each round only the last save's own posting is left unadded. A restos payment checks no
// bank balance of its own: it always passes.
TEST_F(ConPagamentoTest, ParallelRestosPaymentAndPaymentOfOneAccountTakeItsBalanceInTurn) {
    AddRestos();
    auto db = Session->Database();
    // The net amount taken from account 75: debits count up and other operations count down. It is
    // used to set each round's opening balance.
    const auto debited = [&] {
        return std::stod(Text("SELECT COALESCE(SUM(IIF(CCL_OPERACAO = 'DB', CCL_VALOR,"
                              " -CCL_VALOR)), 0) FROM CON_CC_LANCAMENTOS WHERE COC_CODIGO = 75"));
    };
    // The highest id among the account's postings whose history starts with the given text, or 0
    // if there is none. The test takes ids as the order in which the postings were written.
    const auto lastId = [&](const char* AHistory) {
        return std::stoll(Text(std::string("SELECT COALESCE(MAX(ID), 0) FROM CON_CC_LANCAMENTOS"
                                           " WHERE COC_CODIGO = 75 AND CCL_HISTORICO STARTING"
                                           " WITH '") +
                               AHistory + "'"));
    };
    int overdrawn = 0;
    // Which request goes first is chance, so several rounds are run to meet both orders. Eight of
    // 100.00 take at most 800 from each liquidation, below its 1,000.00, so the liquidation rule
    // never refuses one; more than ten rounds would break that.
    for (int round = 1; round <= 8; ++round) {
        SCOPED_TRACE("rodada " + std::to_string(round));
        // 150.00 left on the account: room for one of the two debits of 100.00.
        db->ExecuteSql("UPDATE CON_CONTA_CORRENTE_FONTE SET SALDO_INICIAL = ? WHERE ID = 976",
                       {TFieldValue(150 + debited())});
        // Taken before the requests, so the check below can tell this round's restos posting from
        // that of an earlier round.
        const long long before = lastId("Pag. Restos");
        // Index 0 sends the restos payment and index 1 the ordinary one, which goes to liquidation
        // 2, since 1 + (1 % 2) is 2.
        const auto answers = AllAtOnce(2, [](int i) {
            return i == 0 ? Answer(Session->Client().Post(
                                "/api/v1/torvane/contabil/pagamentorestos", Context(),
                                RestosBody(100).dump(), "application/json"))
                          : Post(Body(100, 1 + (i % 2)));
        });
        ASSERT_EQ(answers[0].Status, 200) << answers[0].Body.dump();
        const long long restos = lastId("Pag. Restos");
        ASSERT_GT(restos, before);
        // With 150.00 left, the ordinary payment may pass only if it debits first. After the
        // restos debit just 50.00 is left, too little for its 100.00, so a higher id than the
        // restos posting means that it passed on a balance already spent.
        if (answers[1].Status == 200) {
            if (lastId("Pag. Empenho") > restos)
                ++overdrawn;
        } else {
            // A refusal must be the one for the bank balance; another message would mean that the
            // round failed for an unrelated reason.
            EXPECT_TRUE(Has(Messages(answers[1]),
                            "A conta corrente código 75 no desdobramento 1500.0 selecionado não"
                            " possui saldo suficiente, para operação."))
                << answers[1].Body.dump();
        }
        EXPECT_EQ(Text("SELECT COUNT(*) FROM TORVANE_SALDO_BANCO_MOV WHERE COC_CODIGO = 75"), "1");
        EXPECT_EQ(test_support::BankDaysDifference(*db), "");
    }
    // Checked after the loop, so the number of bad rounds out of eight is reported as a whole.
    EXPECT_EQ(overdrawn, 0) << "rodadas em que o pagamento passou sobre o débito de restos";
    db->ExecuteSql("UPDATE CON_CONTA_CORRENTE_FONTE SET SALDO_INICIAL = 100000 WHERE ID = 976");
}

// An update or a delete by id reaches only a payment of the request's entity: another
// entity's payment is neither written over nor deleted.
TEST_F(ConPagamentoTest, AnotherEntitysPaymentIsNeitherUpdatedNorDeleted) {
    const TAnswer paid = Post(Body(300));
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
    TJson stored = paid.Body["data"];
    stored.erase("processoContabilizacao");
    const std::string id = stored["id"].dump();
    // Moves the stored payment to entity 2 directly in the table, while the requests below go on
    // as before. The id is valid, so only the entity can stop them.
    Session->Database()->ExecuteSql("UPDATE CON_PAGAMENTO SET ENT_CODIGO = 2 WHERE ID = " + id);

    // A consistent change of all three amounts, well within the balance, so that no other rule is
    // the reason for the refusal.
    stored["pagValor"] = 250;
    stored["fontePagamento"][0]["valor"] = 250;
    stored["financeiro"][0]["cclValor"] = 250;
    const TAnswer updated = Put(stored);
    // The test asks just that the update does not succeed; the delete below is held to its exact
    // status and message.
    EXPECT_NE(updated.Status, 200) << updated.Body.dump();
    const TAnswer deleted = Answer(Session->Client().Delete(kRoot + "/" + id, Context()));
    EXPECT_EQ(deleted.Status, 400) << deleted.Body.dump();
    EXPECT_TRUE(Has(Messages(deleted), "Pagamento não encontrado.")) << deleted.Body.dump();
    // The amount is still 300.00, not 250, and the row still belongs to entity 2.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || MAX(ENT_CODIGO) || '|' || MAX(PAG_VALOR) FROM"
                   " CON_PAGAMENTO"),
              "1|2|300.00");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO_FONTE WHERE ID_PAGAMENTO = " + id), "1");
}

// A lot is checked in two places: the request answers 400 for what it can refuse at once, and
// otherwise returns a protocol id whose status tells how the job ended.
TEST_F(ConPagamentoTest, ALotRunsAsAJobAllOrNothing) {
    // Leaves out what the job has to supply: the order, the sources and the history.
    const auto lotItem = [](double AValue, int ALiq) {
        TJson item = Body(AValue, ALiq);
        item["pagHistorico"] = "";
        item.erase("op");
        item.erase("fontePagamento");
        return item;
    };
    const auto launch = [](const TJson& ALot) {
        return Answer(Session->Client().Post("/api/v1/torvane/contabil/pagamentoLote",
                                             Context(), ALot.dump(), "application/json"));
    };
    // The request refuses a lot that takes more than a liquidation's balance, counting the
    // lot's earlier payments of it.
    const TAnswer over = launch(
        TJson{{"conPagamentoLote", TJson::array({lotItem(600, 1), lotItem(500, 1)})}});
    EXPECT_EQ(over.Status, 400) << over.Body.dump();
    EXPECT_TRUE(Has(Messages(over), "O total liquidado do empenho 71 já foi pago totalmente."))
        << over.Body.dump();

    // 300 + 200 on liquidation 1 and 400 on liquidation 2 stay within both. Mixing the two shows
    // how the numbers run across them.
    const TAnswer started = launch(TJson{
        {"conPagamentoLote",
         TJson::array({lotItem(300, 1), lotItem(200, 1), lotItem(400, 2)})}});
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson ended = WaitProtocol(started.Body["data"].value("id", ""));
    EXPECT_EQ(ended.value("status", -1), 2) << ended.dump() << Session->Server().Console();
    // Each entry reads liquidation:payment:order:value:history. Payments are numbered 1, 2, 3
    // across the commitment, not anew for liquidation 2, in the order of the lot, and the empty
    // history is filled with the commitment's.
    EXPECT_EQ(Text("SELECT LIST(R, ' ') FROM (SELECT P.LIQ_NUMERO || ':' || P.PAG_NUMERO || ':' ||"
                   " O.OP_NUMERO || ':' || P.PAG_VALOR || ':' || P.PAG_HISTORICO AS R"
                   " FROM CON_PAGAMENTO P JOIN CON_OP O ON O.ID = P.ID_OP ORDER BY O.OP_NUMERO)"),
              "1:1:1:300.00:Serviços de manutenção 1:2:2:200.00:Serviços de manutenção "
              "2:3:3:400.00:Serviços de manutenção");
    // The items sent no sources, so these three rows come from the job: account 75 of the bank row
    // with the classification of the commitment's source.
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(VALOR) FROM CON_PAGAMENTO_FONTE"
                   " WHERE TIPO = 'F' AND COC_CODIGO = 75 AND DRESP_CODIGO = 500"),
              "3|900.00");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS WHERE CCL_OPERACAO = 'DB'"), "3");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO WHERE TIPO_PAGAMENTO STARTING WITH"
                   " 'Pagamento em Lote '"),
              "3");

    // A lot the job refuses (a payment without a bank row) writes nothing.
    TJson noBank = lotItem(100, 2);
    // The amounts fit (100 + 100 with 600 left on liquidation 2), so the request accepts the lot
    // with 200 and the missing bank row comes up only in the job.
    noBank["financeiro"] = TJson::array();
    const TAnswer second =
        launch(TJson{{"conPagamentoLote", TJson::array({lotItem(100, 2), noBank})}});
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    const TJson refused = WaitProtocol(second.Body["data"].value("id", ""));
    EXPECT_EQ(refused.value("status", -1), 4) << refused.dump();
    // Still the three of the first lot. The valid first item of the refused lot was not kept
    // either, nor was its order.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO"), "3");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_OP"), "3");
}

// The amounts of the case table through a payment's value, its source and its bank row.
TEST_F(ConPagamentoTest, AmountsAreKeptToTheCentOrRefusedNamingTheirField) {
    testing_support::CheckAmounts<TAnswer>(
        {{"pagValor", "valor", "cclValor"},
         [](const TJson& AValue) {
             // The body is valid for 1 before its three amounts are replaced. The value stays raw
             // JSON and is not turned into a double here, so the server receives it just as the
             // case table gives it.
             TJson body = Body(1);
             body["pagValor"] = AValue;
             body["fontePagamento"][0]["valor"] = AValue;
             body["financeiro"][0]["cclValor"] = AValue;
             return Post(body);
         },
         [] { return std::stoll(Text("SELECT COUNT(*) FROM CON_PAGAMENTO")); },
         [](const TAnswer& AAnswer) {
             // Returns the amount as answered and as stored, read again by id, so a value rounded
             // in just one of the two places would be seen.
             const TJson& data = AAnswer.Body["data"];
             return std::pair{data["pagValor"].get<double>(), Session->Database()
                                  ->GetValueFromSql("SELECT PAG_VALOR FROM CON_PAGAMENTO WHERE ID = " +
                                                    data["id"].dump())["PAG_VALOR"]
                                  .AsFloat()};
         }});
}

}  // namespace payment_http_tests
