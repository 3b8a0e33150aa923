// The liquidation save over HTTP: one body with every kind of part, the parts an update keeps
// or replaces, the number that decides insert or update, the queue rows and the posting, the
// requisitions told to the procurement stand-in, a bad date deep in the body, a posting that
// fails after the procurement system was told, and the e-Sfinge protocol after a save.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "AmountCases.hpp"
#include "ProcurementStandIn.hpp"
#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace con_liquidacao_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/liquidacao";
const std::string kRequisitionPush =
    "/api/v1/torvane/integracao/share/contabil/requisicao/liquidacao";

class ConLiquidacaoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // The base comes first: Session is used on the next line.
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        // The rows go in from the outside to the inside, because the later ones name the earlier:
        // the expense takes unit 941, and both commitments take creditor 940 and expense 942.
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                       " VALUES (940, 'Construtora Gama', 'J', '11222333000181')");
        db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                       " ORG_UNIDADE, ORG_DESCRICAO) VALUES (941, 941, 2024, 1, '02', '001', 'Obras')");
        db->ExecuteSql(
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (942, 1, 2024, 942, '02', '001',"
            " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 941)");
        // The commitment the bodies use by default: number 43 of 2024, with 5000 still to
        // liquidate. The amounts in the tests are chosen against that 5000.
        db->ExecuteSql(
            "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
            " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
            " EMP_TIPO_EMPENHO, EMP_REF) VALUES (943, 43, 1, 2024, '2024-01-05', 940, 942, 5000,"
            " 5000, 5000, 1, NULL)");
        // The same number 43, but of 2013 and with its own ID. A save that looked only at the
        // number could not tell the two apart; tests use 944 to be refused under 2024 and accepted
        // under 2013.
        db->ExecuteSql(
            "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
            " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISP_LIQUIDADO, EMP_TIPO_EMPENHO, EMP_REF)"
            " VALUES (944, 43, 1, 2013, '2013-01-05', 940, 942, 5000, 5000, 1, NULL)");
        Stand = new testing_support::TProcurementStandIn(db);
    }
    static void TearDownTestSuite() {
        delete Stand;
        Stand = nullptr;
        TSessionSuite::TearDownTestSuite();
    }
    void SetUp() override {
        // The wait stands before the deletes so that background work left by the previous test
        // does not write into a table already emptied.
        WaitJobsEnded();
        // Several tests count these tables without a WHERE, so a row left behind would change
        // their result. A table a new test counts whole belongs in this list. The creditor, unit,
        // expense and commitments of the suite are left out and stay for all tests.
        for (const char* table :
             {"CON_LIQUIDACAO", "CON_LIQUIDACAO_FONTE", "CON_LIQUIDACAO_REINF", "CON_NOTA_FISCAL",
              "CON_NOTA_FISCAL_SERVICO", "CON_NOTA_FISCAL_SERV_PROC_PR",
              "CON_NOTA_FISCAL_SERV_PROC_AD", "CON_ADIANTAMENTO", "CON_DIARIA", "CON_BILHETE",
              "CON_LIQUIDACAO_MEDICAO", "CON_LIQUIDACAO_ITENS", "CON_RECIBO_PGTO",
              "CON_LIQUIDACAO_FATURA", "CON_LIQUIDACAO_REQUISICAO",
              "CON_LIQUIDACAO_REQUISICAO_ITEM", "CON_FOLHA", "CON_RESCISAO", "CON_NCLISTA_GERACAO",
              "CON_NCGERACAO_LIVROS", "TBL_PROTOCOLO_REQUISICOES"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        // The reset drops the calls of the previous test, which PushCount would otherwise add to
        // this one's; the usual reply is then set anew.
        Stand->Reset();
        Stand->Reply(kRequisitionPush, 200);
    }

    // A liquidation of commitment 43 with one funding source of its whole value, keeping the
    // liquidation's rules (saved in March).
    static TJson Body(double AValue = 1000) {
        // A liqNumero of 0 asks for a new liquidation. AValue goes into liqValor and into the
        // source, so a test that changes one changes the other as well: the update test splits
        // 1000 into sources of 600 and 400, and later sets both to 900.
        return TJson{{"liqNumero", 0},
                     {"empNEmpenho", 43},
                     {"idEmpenho", 943},
                     {"liqData", "10/03/2024"},
                     {"liqDataatesto", "10/03/2024"},
                     {"liqMes", 3},
                     {"liqDia", 10},
                     {"liqValor", AValue},
                     {"liqHistorico", "Medição de março"},
                     {"empTipoEmpenho", 1},
                     {"empDispLiquidado", 5000},
                     {"liquidacaoFonte", TJson::array({Source(AValue)})}};
    }
    // AFonte tells two sources of one liquidation apart; the default gives the 1/500 that the
    // first test reads back from the liquidation's own row.
    static TJson Source(double AValue, int AFonte = 500) {
        return TJson{{"iduso", 1},         {"fonte", AFonte},   {"desdobramento", 0},
                     {"valor", AValue},    {"drgrpCodigo", 1},  {"drespCodigo", 0},
                     {"destrecCodigo", "1"}};
    }
    // A bill of AValue whose bar code is 44 times ADigit.
    static TJson Bill(char ADigit, double AValue) {
        return TJson{{"codigoBarras", std::string(44, ADigit)}, {"dataVencimento", "20/03/2024"},
                     {"valorPagamento", AValue}, {"valorTitulo", AValue}, {"tipo", 1}};
    }
    // A complete per diem with valid dates. The bad-date test spoils just
    // cfpessdDatadocumentodiaria, so whatever is refused there is refused for that field.
    static TJson PerDiem(double AValue) {
        return TJson{{"diaValor", AValue},        {"diaQtd", 1},
                     {"diaDestino", "Cuiabá"},    {"diaOrigem", "Campo Grande"},
                     {"diaDtSaida", "01/03/2024"}, {"diaDtRetorno", "05/03/2024"},
                     {"cfpessdDatadocumentodiaria", "10/03/2024"},
                     {"diaObjetivo", "Curso"},    {"diaNatureza", "1"},
                     {"ufOrigem", "MS"},          {"munIbgeOrigem", 5002704},
                     {"cfpessTipodiaria", "1"},   {"munIbgeDestino", 5103403},
                     {"ufDestino", "MT"}};
    }
    // The discount is 0, so gross and net are the same amount; a test that changes one has to
    // change the other.
    static TJson Invoice(const std::string& ANumber, double AValue) {
        return TJson{{"notNumero", ANumber},   {"notSerie", "A"}, {"notObjeto", "Cimento"},
                     {"notData", "09/03/2024"}, {"notValorNota", AValue},
                     {"notValorLiquido", AValue}, {"notValorDesconto", 0},
                     {"creCodigo", 940}};
    }
    // The amounts agree with each other: 2 units at 5 make the item's total of 10, which is also
    // the requisition's value. Code 501 gets the number "501/2024".
    static TJson Requisition(int ACode) {
        return TJson{{"cdrequisicao", ACode},
                     {"nrrequisicao", std::to_string(ACode) + "/2024"},
                     {"valor", 10},
                     {"conLiquidacaoRequisicaoItemArray",
                      TJson::array({{{"cditemrequisicao", 1}, {"nmproduto", "Cimento"},
                                     {"quantidade", 2}, {"vunitario", 5}, {"vtotal", 10}}})}};
    }
    // The exercise travels in a header, not in the body, and must be the commitment's: 2024 for
    // 943, 2013 for 944. The month header stays at 3, so liqData has to fall in March. The PUT
    // address ends in a slash and the POST address does not.
    static TAnswer Save(const TJson& ABody, bool APut = false,
                        const std::string& AExercise = "2024") {
        auto client = Session->Client();
        httplib::Headers headers{{"exercicio", AExercise}, {"competencia", "3"}};
        return Answer(APut ? client.Put(kRoot + "/", headers, ABody.dump(), "application/json")
                           : client.Post(kRoot, headers, ABody.dump(), "application/json"));
    }
    // Reads a single value, the first column of the row, as text. A query without rows and a NULL
    // column both give "null", so the result does not tell them apart.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The count comes back as text, to be compared with "1" and not 1. AWhere is pasted in as SQL
    // after the WHERE.
    static std::string Count(const std::string& ATable, const std::string& AWhere = "") {
        return Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
    }
    // Calls to other paths are left out here, but the tests that read Calls().back() take the last
    // call of any path, and so rely on the requisition push being the last one made.
    static int PushCount() {
        int count = 0;
        for (const auto& call : Stand->Calls())
            count += call.Path == kRequisitionPush ? 1 : 0;
        return count;
    }

    static testing_support::TProcurementStandIn* Stand;
};

testing_support::TProcurementStandIn* ConLiquidacaoTest::Stand = nullptr;

TEST_F(ConLiquidacaoTest, OneSaveStoresEveryKindOfPartUnderTheLiquidationsKeys) {
    // Switched on before the save, since the end of this test waits for the hand-over that follows
    // the commit, and off again on the last line.
    SendsToEsfinge(true);
    TJson body = Body();
    body["entCodigo"] = 7;  // the request's entity and exercise hold
    body["exeAno"] = 2020;
    // Three levels of braces: the list of elements, the object, its members. With one level less,
    // TJson::array would take each name and value pair as an element of its own instead of one
    // object.
    body["liquidacaoReinf"] = TJson::array({{{"idNatureza", 1}, {"vlrbaseir", 100}, {"vlrir", 1.5}}});
    TJson invoice = Invoice("101", 1000);
    // The deepest nesting of the body: invoice, service, process rows. The untouched date mask
    // "__/__/____" in infDtdecisao counts as no date and must be stored as NULL, not refused as a
    // bad date.
    invoice["notaServico"] = TJson::array(
        {{{"tpsTpservico", 1},
          {"tpsVlrbaseret", 1000},
          {"dadosSevicosPr", TJson::array({{{"prcTpproc", 1}, {"prcNrproc", "77"},
                                            {"infDtdecisao", "__/__/____"}}})},
          {"dadosSevicosAd", TJson::array({{{"prcTpproc", 2}, {"prcNrproc", "78"}}})}}});
    body["notaFiscal"] = TJson::array({invoice});
    // The other form of an empty date, a mask of blanks, in dataPrestacaoContas; it too has to end
    // as NULL.
    body["adiantamento"] = TJson::array({{{"adtValor", 50}, {"adtData", "10/03/2024"},
                                          {"adtDatalimite", "20/03/2024"}, {"orgCodigo", "02"},
                                          {"uniCodigo", "001"}, {"adtObjetivo", "Material"},
                                          {"dataPrestacaoContas", "  /  /    "}}});
    TJson perDiem = PerDiem(1000);
    perDiem["sistemaIntegrado"] = "N";
    body["diaria"] = TJson::array({perDiem});
    body["bilhete"] = TJson::array(
        {{{"bilNumero", 5}, {"bilDestino", "Campo Grande"}, {"bilDtEmisssao", "01/03/2024"},
          {"bilDtSaida", "04/03/2024"}, {"bilDtChegada", "04/03/2024"}, {"bilTipoTransporte", 1},
          {"bilMotivo", "Curso"}, {"bilHorasaida", "08:00"}, {"bilHorachegada", "12:00"}}});
    body["medicao"] = TJson::array({{{"obraMedicaoNumero", 3}, {"obraMedicaoAno", 2024}}});
    body["liquidacaoItens"] = TJson::array({{{"iliqQuantidade", 2}, {"iliqValor", 500}}});
    body["reciboPgto"] = TJson::array({{{"recValorBruto", 10}, {"recData", "10/03/2024"}}});
    body["boletoFaturas"] = TJson::array({Bill('8', 1000)});
    body["requisicaoDetalheArray"] = TJson::array({Requisition(501)});

    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    // The body sent 0; the first liquidation of the commitment in an emptied table gets number 1.
    EXPECT_EQ(data["liqNumero"], 1);
    EXPECT_EQ(data["entCodigo"], 1);
    EXPECT_EQ(data["exeAno"], 2024);
    const int id = data["id"];
    ASSERT_GT(id, 0);
    EXPECT_TRUE(data["processoContabilizacao"].is_object()) << data.dump();
    // Every part hangs on the liquidation's generated ID. Each table must hold exactly one row
    // under it, so a part stored twice fails as much as a part left out.
    const std::string mine = "ID_LIQUIDACAO = " + std::to_string(id);
    for (const char* table :
         {"CON_LIQUIDACAO_FONTE", "CON_LIQUIDACAO_REINF", "CON_NOTA_FISCAL", "CON_ADIANTAMENTO",
          "CON_DIARIA", "CON_BILHETE", "CON_LIQUIDACAO_MEDICAO", "CON_LIQUIDACAO_ITENS",
          "CON_RECIBO_PGTO", "CON_LIQUIDACAO_FATURA", "CON_LIQUIDACAO_REQUISICAO"})
        EXPECT_EQ(Count(table, mine), "1") << table;
    // The stored keys come back in the answer, down to the service invoice's process rows.
    const TJson& service = data["notaFiscal"][0]["notaServico"][0];
    // The keys are followed downwards: the service points at its invoice, and the process rows at
    // the service. dump() of a number gives its bare digits, which is why it can go straight into
    // the SQL.
    EXPECT_EQ(service["idNotafiscal"], data["notaFiscal"][0]["id"]);
    EXPECT_EQ(Count("CON_NOTA_FISCAL_SERVICO",
                    "ID_NOTAFISCAL = " + data["notaFiscal"][0]["id"].dump()),
              "1");
    EXPECT_EQ(Count("CON_NOTA_FISCAL_SERV_PROC_PR", "ID_SERVICO_NF = " + service["id"].dump() +
                                                        " AND INF_DTDECISAO IS NULL"),
              "1");
    EXPECT_EQ(Count("CON_NOTA_FISCAL_SERV_PROC_AD", "ID_SERVICO_NF = " + service["id"].dump()),
              "1");
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO_ITEM"), "1");
    EXPECT_EQ(Count("CON_ADIANTAMENTO", mine + " AND DATA_PRESTACAO_CONTAS IS NULL"), "1");
    // The liquidation's own row repeats the use and the resource of its source. The net value is
    // the whole 1000.00: the 1.5 of income tax in liquidacaoReinf is not taken off. Joining with
    // || makes the database write the amount, with its two decimals.
    EXPECT_EQ(Text("SELECT FONTE_IDUSO || '/' || FONTE_RECURSOS || '/' || LIQ_VALOR_LIQUIDO"
                   " FROM CON_LIQUIDACAO WHERE ID = " + std::to_string(id)),
              "1/500/1000.00");
    // Payroll and termination documents are never written by the liquidation.
    EXPECT_EQ(Count("CON_FOLHA"), "0");
    EXPECT_EQ(Count("CON_RESCISAO"), "0");
    // The requisition is told to the procurement system, once.
    ASSERT_EQ(PushCount(), 1);
    const auto calls = Stand->Calls();
    const TJson pushed = TJson::parse(calls.back().Body);
    // The extra parentheses keep the macro from splitting the object at its commas. TJson keeps
    // its members in order and compares them in order, so the order of the pushed fields is
    // checked along with their values.
    EXPECT_EQ(pushed["requisicaoContabils"][0],
              (TJson{{"cdrequisicao", 501}, {"ano", 2024}, {"empNum", 43}, {"empAno", 2024},
                     {"empEnt", 1}, {"liqNumero", 1}, {"liqData", "10/03/2024"}}));
    // After the commit the liquidation is handed to its e-Sfinge export.
    EXPECT_TRUE(Session->Server().WaitConsole("chamou a função LIQ"))
        << Session->Server().Console();
    // The export runs apart from the save, so its row is polled every 100 ms for up to 30 seconds.
    // The loop ends at the first count that is not "0"; the check after it still wants exactly
    // one, and fails if time ran out.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string protocols = "0";
    while (protocols == "0" && std::chrono::steady_clock::now() < until) {
        // The closing quote is part of the text searched for: with ID 5, "id":"5" does not also
        // match "id":"57".
        protocols = Count("TBL_PROTOCOLO_REQUISICOES",
                          "REQUEST_CONTENT CONTAINING '\"id\":\"" + std::to_string(id) + "\"'");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(protocols, "1");
    SendsToEsfinge(false);
}

TEST_F(ConLiquidacaoTest, AnUpdateKeepsOrReplacesEachKindAndTellsNobody) {
    TJson body = Body();
    // 600 here and 400 in the second source keep the sum at the liquidation's 1000, as do the two
    // invoices of 400 and 600.
    body["liquidacaoFonte"][0]["valor"] = 600;
    body["liquidacaoFonte"].push_back(Source(400, 501));
    body["notaFiscal"] = TJson::array({Invoice("201", 400), Invoice("202", 600)});
    body["boletoFaturas"] = TJson::array({Bill('1', 100), Bill('2', 100)});
    body["liquidacaoItens"] = TJson::array({{{"iliqValor", 1}}, {{"iliqValor", 2}}});
    body["requisicaoDetalheArray"] = TJson::array({Requisition(601)});
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The answer is sent back as the update. It carries liqNumero 1 and the stored keys of the
    // parts, by which the kept invoice can find its row.
    TJson change = saved.Body["data"];
    const std::string mine = "ID_LIQUIDACAO = " + change["id"].dump();
    const int keptInvoice = change["notaFiscal"][0]["id"];
    // The paid amount is set behind the server's back. The update then sends liqPago 0, and the
    // 300 must survive it: what was paid is not taken from the body.
    Session->Database()->ExecuteSql("UPDATE CON_LIQUIDACAO SET LIQ_PAGO = 300");
    Stand->Reset();

    // Drop one of each kind; the update comes as a POST, its number decides.
    for (const char* kind : {"liquidacaoFonte", "notaFiscal", "boletoFaturas", "liquidacaoItens"})
        change[kind].erase(1);
    // Once the second source and invoice are gone, the value, the one source and the one invoice
    // all move to 900 together, so that the update is not refused over sums that disagree.
    change["liqValor"] = 900;
    change["liquidacaoFonte"][0]["valor"] = 900;
    change["notaFiscal"][0]["notValorNota"] = change["notaFiscal"][0]["notValorLiquido"] = 900;
    change["liqPago"] = 0;
    change["requisicaoDetalheArray"] = TJson::array({Requisition(602)});
    saved = Save(change);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["liqNumero"], 1);
    EXPECT_EQ(Count("CON_LIQUIDACAO"), "1");
    // The same drop of the second element ends differently by kind: sources and items keep both
    // rows, bills are left with the one sent, and of the invoices 202 goes while 201 keeps its ID.
    EXPECT_EQ(Count("CON_LIQUIDACAO_FONTE", mine), "2");   // kept
    EXPECT_EQ(Count("CON_LIQUIDACAO_ITENS", mine), "2");   // kept
    EXPECT_EQ(Count("CON_LIQUIDACAO_FATURA", mine), "1");  // replaced
    EXPECT_EQ(Text("SELECT LIST(ID || ':' || NOT_NUMERO) FROM CON_NOTA_FISCAL WHERE " + mine),
              std::to_string(keptInvoice) + ":201");  // the carried invoice keeps its row
    EXPECT_EQ(Text("SELECT LIQ_VALOR || '/' || LIQ_PAGO FROM CON_LIQUIDACAO"), "900.00/300.00");
    EXPECT_EQ(Text("SELECT LIST(CDREQUISICAO) FROM CON_LIQUIDACAO_REQUISICAO"), "601");
    EXPECT_EQ(Count("CON_FOLHA"), "0");
    EXPECT_EQ(PushCount(), 0);
}

// The payroll and termination documents come with the commitment or the payroll lots: a new one
// in the body is refused, naming it, with nothing written; the documents the liquidation holds
// come back in its detail and may be sent again as they are, not changed.
TEST_F(ConLiquidacaoTest, PayrollDocumentsAreHeldNotWrittenByTheLiquidation) {
    // One refused document: the body member it goes in, the document itself, and the message
    // expected, which names the month or the registration taken from that document.
    struct Case {
        const char* member;
        TJson row;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"folha", {{"folMes", 3}, {"folValorBruto", 10}},
         "A folha de pagamento do mês 3 não é gravada pela liquidação: informe-a no empenho"
         " (empenhoFolha) ou pela importação do lote da folha."},
        {"rescisao", {{"pessMatricula", 77}, {"resValorBruto", 10}},
         "A rescisão da matrícula 77 não é gravada pela liquidação: informe-a no empenho"
         " (empenhoRescisao) ou pela importação do lote da folha."},
    };
    for (const Case& c : cases) {
        TJson body = Body();
        body[c.member] = TJson::array({c.row});
        const TAnswer refused = Save(body);
        EXPECT_EQ(refused.Status, 400) << c.member;
        // dump() leaves accented letters as they are by default, so the Portuguese text can be
        // searched for in the whole answer, whichever member holds it.
        EXPECT_NE(refused.Body.dump().find(c.text), std::string::npos)
            << c.member << ": " << refused.Body.dump();
        EXPECT_EQ(Count("CON_LIQUIDACAO"), "0") << c.member;
        EXPECT_EQ(Count("CON_FOLHA"), "0") << c.member;
        EXPECT_EQ(Count("CON_RESCISAO"), "0") << c.member;
    }

    // A liquidation holding the payroll of March, as the payroll lot leaves it.
    TAnswer saved = Save(Body());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = saved.Body["data"]["id"].dump();
    // The row is written directly, since the save refuses to create it. It agrees with the
    // liquidation just saved: number 1, and 1200 gross less 200 of discounts gives its 1000.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_FOLHA (ID, ID_LIQUIDACAO, ID_EMPENHO, LIQ_NUMERO, FOL_CODIGO, ENT_CODIGO,"
        " EXE_ANO, FOL_MES, EMP_N_EMPENHO, FOL_DESCRICAO, FOL_VALOR_BRUTO, FPGTO_VALORDESCONTOS,"
        " FOL_VALOR_LIQUIDO) VALUES (7301, " + id + ", 943, 1, 1, 1, 2024, 3, 43,"
        " 'Folha de março', 1200, 200, 1000)");
    const TAnswer detail = Answer(Session->Client().Get(
        kRoot + "/detalhe/?id=" + id, httplib::Headers{{"exercicio", "2024"}, {"competencia", "3"}}));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& held = detail.Body["data"]["folha"];
    ASSERT_EQ(held.size(), 1u) << detail.Body.dump();
    EXPECT_EQ(held[0]["id"], 7301);
    EXPECT_EQ(held[0]["folDescricao"], "Folha de março");
    // The saved liquidation sent again with the payroll its detail lists.
    TJson again = saved.Body["data"];
    // The documents go back exactly as the detail gave them. This is what makes them count as held
    // and not as new; the save's own answer supplies the rest of the body.
    again["folha"] = held;
    saved = Save(again);
    EXPECT_EQ(saved.Status, 200) << saved.Body.dump();

    // Changed, it would be dropped: refused, and the stored document stays as it was.
    again["folha"][0]["folValorBruto"] = 1300;
    saved = Save(again);
    EXPECT_EQ(saved.Status, 400);
    EXPECT_NE(saved.Body.dump().find("A folha de pagamento do mês 3 não é gravada"),
              std::string::npos)
        << saved.Body.dump();
    // The refusal neither changes the amount nor unties the document: it still has 1200.00 and the
    // ID of its liquidation.
    EXPECT_EQ(Text("SELECT FOL_VALOR_BRUTO || '/' || ID_LIQUIDACAO FROM CON_FOLHA"),
              "1200.00/" + id);
}

// Liquidations that race for one commitment's balance run one after the other: those that fit
// pass, the other gets the balance message, and the commitment never has less than nothing
// left to liquidate.
TEST_F(ConLiquidacaoTest, ParallelLiquidationsNeverTakeMoreThanTheCommitmentHas) {
    // Three times 2000 is 6000 against the 5000 of the commitment. Two fit and leave 1000, which
    // is too little for the third, whichever request that turns out to be.
    const auto answers = AllAtOnce(3, [](int) { return Save(Body(2000)); });
    EXPECT_EQ(Passed(answers, "não pode ultrapassar o valor disponível do Empenho"), 2);
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(LIQ_VALOR) FROM CON_LIQUIDACAO"
                   " WHERE EXE_ANO = 2024"),
              "2|4000.00");
    // The leading '' || turns the number into text inside the database, which keeps the two
    // decimals: 5000 less 4000 is "1000.00".
    EXPECT_EQ(Text("SELECT '' || EMP_DISP_LIQUIDADO FROM CON_EMPENHO WHERE ID = 943"), "1000.00");
}

TEST_F(ConLiquidacaoTest, TheNumberDecidesInsertOrUpdate) {
    // A PUT of a liquidation without number inserts it.
    TAnswer saved = Save(Body(), true);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["liqNumero"], 1);
    // The same body again is not taken for the first liquidation: with number 0 it becomes a
    // second one, number 2.
    saved = Save(Body(), true);
    EXPECT_EQ(saved.Body["data"]["liqNumero"], 2);
    // A POST naming a number no liquidation of the commitment has is refused; nothing stored.
    TJson missing = Body();
    // Only 1 and 2 exist by now. An unknown number is not treated as a wish to insert under it;
    // data carries the general text and error the reason.
    missing["liqNumero"] = 7;
    saved = Save(missing);
    EXPECT_EQ(saved.Status, 400);
    EXPECT_EQ(saved.Body["data"], "Não foi possível salvar a liquidação");
    EXPECT_EQ(saved.Body["error"], "Liquidação não encontrada.");
    EXPECT_EQ(Count("CON_LIQUIDACAO"), "2");
    EXPECT_EQ(Count("CON_LIQUIDACAO_FONTE"), "2");
    // A commitment of another entity or exercise is not liquidated here.
    TJson foreign = Body();
    // The body still says commitment number 43, which 944 also has. The refusal comes from the ID,
    // whose commitment is of 2013 while the request is for 2024.
    foreign["idEmpenho"] = 944;
    saved = Save(foreign);
    EXPECT_EQ(saved.Status, 400);
    EXPECT_EQ(saved.Body["error"], "Empenho não localizado.");
    // No body, or no funding source: refused with the save's text.
    auto client = Session->Client();
    // "[1]" is valid JSON but no object, so it gets past parsing and must still be answered with
    // the save's own text.
    EXPECT_EQ(Answer(client.Post(kRoot, "[1]", "application/json")).Body["data"],
              "Não foi possível salvar a liquidação");
    TJson noSource = Body();
    noSource.erase("liquidacaoFonte");
    EXPECT_EQ(Save(noSource).Status, 400);
    EXPECT_EQ(Count("CON_LIQUIDACAO"), "2");
}

TEST_F(ConLiquidacaoTest, TheTouchedPostingsAreQueuedAndTheLiquidationPosted) {
    auto db = Session->Database();
    // Exercise 2024, entity 1 and month 3 are those of the liquidation in Body().
    db->ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    TJson body = Body();
    body["receita_orcamentaria"] = TJson::array();
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // LIST has no order of its own, so the rows are sorted in the inner query to make the text
    // comparable.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA, ',') FROM (SELECT ID_TABELA FROM CON_NCLISTA_GERACAO"
                   " ORDER BY ID_TABELA)"),
              "12,13,14,15");
    // The key expression comes from a shared header and is pasted in as a column. The row must
    // name both the commitment and the liquidation, since a commitment can have several.
    EXPECT_EQ(Text("SELECT " + std::string(book_queue_keys::kDocument) +
                   " FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 13"),
              "emp_n_empenho=43 liq_numero=1");
    // The same liquidation saved again meets its own queue rows.
    TJson again = saved.Body["data"];
    ASSERT_EQ(Save(again).Status, 200);
    // Still four rows, not eight: a second save finds the postings already queued.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), "4");
    // An exercise without books answers no book-generation request.
    TJson old = Body();
    // The commitment, both dates and the exercise header move to 2013 together; with just one of
    // them changed the save would meet another rule first.
    old["idEmpenho"] = 944;
    old["liqData"] = old["liqDataatesto"] = "10/03/2013";
    saved = Save(old, false, "2013");
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The member is absent, not null or empty, unlike in the 2024 answer of the first test, where
    // it is an object.
    EXPECT_FALSE(saved.Body["data"].contains("processoContabilizacao"));
    // Withholdings are settled by the automatic payment of the new liquidation.
    body["receita_extra"] = TJson::array({{{"movValor", 10}, {"tceCodigo", 1}, {"cocCodigo", 1}}});
    saved = Save(body);
    EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
    // SetUp does not list CON_PAGAMENTO, so another test of this suite that makes a payment has to
    // clear it for this count to hold.
    EXPECT_EQ(Count("CON_PAGAMENTO"), "1");
}

TEST_F(ConLiquidacaoTest, TheProcurementSystemDecidesAndHearsOfWhatDidNotStay) {
    TJson body = Body();
    body["requisicaoDetalheArray"] =
        TJson::array({Requisition(701), Requisition(702), Requisition(703)});
    // Three requisitions go as one POST.
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    ASSERT_EQ(PushCount(), 1);
    EXPECT_EQ(TJson::parse(Stand->Calls().back().Body)["requisicaoContabils"].size(), 3u);
    // A 202 refuses the save: nothing of it stays.
    Stand->Reset();
    // A 202 is a success in HTTP, yet here it means no. Treating every 2xx as consent would let
    // this save through.
    Stand->Reply(kRequisitionPush, 202, "{\"message\":\"requisição em uso\"}");
    saved = Save(body);
    EXPECT_EQ(saved.Status, 400);
    // The one liquidation and its three requisitions are those of the first save.
    EXPECT_EQ(Count("CON_LIQUIDACAO"), "1");
    EXPECT_EQ(Count("CON_LIQUIDACAO_REQUISICAO"), "3");
    // The posting fails after the procurement system took the requisitions: the save is
    // refused and the system is told they are free again.
    Stand->Reset();
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    // 13 is one of the four table numbers a liquidation queues, so the constraint makes the
    // posting fail at a point the save reaches only after the push.
    db->ExecuteSql("ALTER TABLE CON_NCLISTA_GERACAO ADD CONSTRAINT CHK_LIQ_FILA CHECK"
                   " (ID_TABELA <> 13)");
    // The destructor removes the constraint on every way out, including an ASSERT that returns
    // early. Left in place, it would make the queue rows of later tests fail.
    struct TDrop {
        ~TDrop() {
            Session->Database()->ExecuteSql(
                "ALTER TABLE CON_NCLISTA_GERACAO DROP CONSTRAINT CHK_LIQ_FILA");
        }
    } drop;
    saved = Save(body);
    EXPECT_EQ(saved.Status, 400) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"], "Não foi possível salvar a liquidação");
    EXPECT_EQ(Count("CON_LIQUIDACAO"), "1");
    // The first call takes the requisitions, the second gives them back. Both use the same path
    // and list all three; an empty liqData marks the release.
    ASSERT_EQ(PushCount(), 2);
    const TJson released = TJson::parse(Stand->Calls().back().Body)["requisicaoContabils"];
    ASSERT_EQ(released.size(), 3u);
    EXPECT_EQ(released[0]["liqData"], "");
}

TEST_F(ConLiquidacaoTest, ABadDateDeepInTheBodyLeavesNothing) {
    TJson body = Body();
    // A date the rules do not read, so that the save itself meets it.
    TJson perDiem = PerDiem(1000);
    // Well formed, but February has no 31st, so a check of the pattern alone would not catch it.
    perDiem["cfpessdDatadocumentodiaria"] = "31/02/2024";
    body["diaria"] = TJson::array({perDiem});
    // The requisition is there so that a push made too early would show: the date has to be met
    // before the procurement system is told.
    body["requisicaoDetalheArray"] = TJson::array({Requisition(801)});
    const TAnswer saved = Save(body);
    EXPECT_EQ(saved.Status, 400);
    EXPECT_NE(saved.Body.value("error", "").find("Data inválida"), std::string::npos)
        << saved.Body.dump();
    // The liquidation and its source are valid by themselves; they must go too when the per diem
    // fails.
    for (const char* table : {"CON_LIQUIDACAO", "CON_LIQUIDACAO_FONTE", "CON_DIARIA"})
        EXPECT_EQ(Count(table), "0") << table;
    EXPECT_EQ(PushCount(), 0);
}

// The amounts of the case table through a liquidation's value and its one source.
TEST_F(ConLiquidacaoTest, AmountsAreKeptToTheCentOrRefusedNamingTheirField) {
    testing_support::CheckAmounts<TAnswer>(
        {{"liqValor", "valor"},
         [](const TJson& AValue) {
             // Body(1) is only a frame. The amount arrives as JSON and is put in as it is, in the
             // value and in the source alike, so that the two never disagree and the amount itself
             // is what gets judged.
             TJson body = Body(1);
             body["liqValor"] = AValue;
             body["liquidacaoFonte"][0]["valor"] = AValue;
             return Save(body);
         },
         [] { return std::stoll(Count("CON_LIQUIDACAO")); },
         [](const TAnswer& AAnswer) {
             // Gives back the amount as answered and as stored, so that a difference between the
             // two shows as well.
             const TJson& data = AAnswer.Body["data"];
             return std::pair{data["liqValor"].get<double>(), Session->Database()
                                  ->GetValueFromSql("SELECT LIQ_VALOR FROM CON_LIQUIDACAO WHERE ID = " +
                                                    data["id"].dump())["LIQ_VALOR"]
                                  .AsFloat()};
         }});
}

}  // namespace con_liquidacao_tests
