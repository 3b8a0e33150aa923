// The advances and the refunds of advances over HTTP, on one fixture commitment, liquidation,
// advance and payment: the direct save of an advance and its rules, the accountability (its
// rules as a table, the documents replaced on every save and filed under the stored advance, an
// unknown advance refused), the detail and the clearing; the refund of the payment's available
// balance with the annulments ("D"), source rows, bank postings and queue rows it writes, an
// over-balance refused, the refund's rules as a table, a change that replaces what the stored
// refund wrote and a delete that removes it all.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"

namespace con_adiantamento_tests {

using TJson = nlohmann::ordered_json;

const std::string kAdvances = "/api/v1/torvane/contabil/adiantamento";
const std::string kRefunds = "/api/v1/torvane/contabil/devolucaoadiantamento";
const std::string kSemSaldo = "Este pagamento não possui saldo disponivel para devolução.";
const std::string kOverValue =
    "A soma do Valor da Prestação de Contas não deve ultrapassar o Valor do Adiantamento.";

class ConAdiantamentoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        // The entity's bank accounts its documents move money on.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (976, 1, 'Conta 976', '11111190000') MATCHING (COC_CODIGO)");
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (970, 'Servidor Alfa', 'F', '52998224725')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (971, 971, 2024, 1, '02', '001', 'Obras')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (972, 1, 2024, 972,"
                 " '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00',"
                 " 971)",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                 " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
                 " EMP_LIQUIDADO, EMP_TIPO_EMPENHO, EMP_REF) VALUES (973, 73, 1, 2024,"
                 " '2024-01-05', 970, 972, 500, 0, 0, 500, 1, 0)",
                 "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                 " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO) VALUES (974, 973, 73, 1, 2024, 1, '500',"
                 " 0)"})
            db->ExecuteSql(sql);
    }

    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_ADIANTAMENTO", "CON_ADIANTAMENTO_DOC", "CON_DEVOLUCAO_ADIANTAMENTO",
              "CON_PAGAMENTO", "CON_PAGAMENTO_FONTE", "CON_PAGAMENTO_ANUL",
              "CON_PAGAMENTO_ANUL_FONTE", "CON_LIQUIDACAO_ANULACAO",
              "CON_LIQUIDACAO_ANULACAO_FONTE", "CON_LIQUIDACAO", "CON_EMPENHO_ANULACAO",
              "CON_EMPENHO_ANULACAO_FONTE", "CON_CC_LANCAMENTOS", "CON_NCLISTA_GERACAO",
              "CON_NCGERACAO_LIVROS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        for (const std::string& sql : std::vector<std::string>{
                 // Liquidation 1 of commitment 73 (500.00), its advance request 5 (400.00) and
                 // its payment 1 (500.00 from bank account 976), of which 200.00 were annulled
                 // before: 300.00 can still be refunded.
                 "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO)"
                 " VALUES (9731, 973, 1, 73, 1, 2024, 3, 1, '2024-03-01', 500, 500)",
                 "INSERT INTO CON_ADIANTAMENTO (ID, SOL_NUMERO, EXE_ANO, ENT_CODIGO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ADT_TIPO, ADT_DATA, ADT_DATALIMITE, ADT_VALOR,"
                 " ADT_OBJETIVO, ID_LIQUIDACAO) VALUES (9741, 5, 2024, 1, 73, 1, 0, '2024-03-01',"
                 " '2024-04-30', 400, 'Material de expediente', 9731)",
                 "INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_MES,"
                 " PAG_DIA, PAG_HISTORICO) VALUES (9751, 9731, 973, 1, 73, 1, 1, 2024,"
                 " '2024-03-05', 500, 3, 5, 'Adiantamento')",
                 "INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                 " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE,"
                 " DESDOBRAMENTO, VALOR) VALUES (9752, 9751, 1, 73, 2024, 1, 1, 1, 'F', 976, 1,"
                 " 500, 0, 500)",
                 "INSERT INTO CON_PAGAMENTO_ANUL (ID, PANU_NUMERO, ID_PAGAMENTO, PAG_NUMERO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, MES_ANULACAO, DATA_ANULACAO,"
                 " PAG_VALOR_ANULADO, PANU_MOTIVO) VALUES (9761, 1, 9751, 1, 73, 1, 1, 2024, 3,"
                 " '2024-03-10', 200, 'Estorno parcial')",
                 "INSERT INTO CON_PAGAMENTO_ANUL_FONTE (ID, ID_PAGAMENTOANU, PANU_NUMERO,"
                 " PAG_NUMERO, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO,"
                 " COC_CODIGO, ANULADO) VALUES (9762, 9761, 1, 1, 73, 2024, 1, 1, 1, 'F', 976,"
                 " 200)",
                 // The books of March were generated: its documents are queued.
                 "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)"})
            db->ExecuteSql(sql);
    }

    static httplib::Headers Month(int AMonth) { return {{"competencia", std::to_string(AMonth)}}; }
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const TJson& ABody = TJson(), int AMonth = 3) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        if (AMethod == "POST")
            return Answer(client.Post(APath, Month(AMonth), body, "application/json"));
        if (AMethod == "PUT")
            return Answer(client.Put(APath, Month(AMonth), body, "application/json"));
        if (AMethod == "DELETE")
            return Answer(client.Delete(APath, Month(AMonth)));
        return Answer(client.Get(APath, Month(AMonth)));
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

    // The accountability of advance 9741 with documents of the values given (type 2, receipts).
    static TJson Accountability(const std::vector<double>& AValues) {
        TJson documents = TJson::array();
        int n = 0;
        for (double value : AValues)
            documents.push_back({{"pcaddocNumdocumento", "R-" + std::to_string(++n)},
                                 {"pcaddocTipodocumento", 2},
                                 {"pcaddocCredor", "Papelaria Beta"},
                                 {"pcaddocObjetodespesa", "Papel"},
                                 {"pcaddocDatadocumento", "10/03/2024"},
                                 {"valor", value}});
        return TJson{{"id", 9741},
                     {"solNumero", 5},
                     {"dataPrestacaoContas", "25/03/2024"},
                     {"aprovacaoPrestacaoContas", "S"},
                     {"dadosDocumentos", documents}};
    }

    // A refund of payment 1 on 20/03/2024 through bank account 976, with one annulment of each
    // kind.
    static TJson Refund(double AValue, const std::vector<double>& ARows = {}) {
        TJson rows = TJson::array();
        int n = 0;
        for (double value : ARows.empty() ? std::vector<double>{AValue} : ARows)
            rows.push_back({{"cocCodigo", 976},
                            {"cclValor", value},
                            {"docCodigo", 1},
                            {"cclNumeroDoc", "DOC-" + std::to_string(++n)}});
        return TJson{{"id", 0},
                     {"empNEmpenho", 73},
                     {"liqNumero", 1},
                     {"pagNumero", 1},
                     {"danuData", "20/03/2024"},
                     {"danuValor", AValue},
                     {"danuMotivo", "Saldo não utilizado"},
                     {"danuTipoDoc", 1},
                     {"dotacao", "02.001-04.122.0001.2001-3.3.90.30.00"},
                     {"financeiro", rows},
                     {"pagamentoAnulacao", TJson::array({TJson::object()})},
                     {"liquidacaoAnulacao", TJson::array({TJson::object()})},
                     {"empenhoAnulacao", TJson::array({TJson::object()})}};
    }
    static double Saldo() {
        const TAnswer answer = Send("GET", kRefunds + "/saldodisponivel/1/73/1");
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"].value("saldodisponivel", -1.0);
    }
};

TEST_F(ConAdiantamentoTest, TheDirectSaveGivesEveryRuleAndFilesAnAdvanceOfConsumables) {
    const TAnswer empty = Send("POST", kAdvances + "/", TJson{{"liqNumero", 0}});
    ASSERT_EQ(empty.Status, 400) << empty.Body.dump();
    for (const char* message :
         {"É necessário informar uma liquidação  para o adiantamento.",
          "É necessário informar um empenho para o adiantamento.",
          "É necessário informar o tipo do adiantamento.", "É necessário a data do adiantamento.",
          "É necessário a data limite do adiantamento.", "É necessário o objetivo do adiantamento.",
          "É necessário o valor do adiantamento."})
        EXPECT_TRUE(Has(empty, "", message)) << message << "\n" << empty.Body.dump();
    EXPECT_EQ(empty.Body["data"].size(), 7u);

    const TAnswer saved = Send("POST", kAdvances + "/",
                               TJson{{"liqNumero", 1},
                                     {"empNEmpenho", 73},
                                     {"adtTipo", 0},
                                     {"adtData", "02/03/2024"},
                                     {"adtDatalimite", "30/04/2024"},
                                     {"adtObjetivo", "Combustível"},
                                     {"adtValor", 150},
                                     {"entCodigo", 9},
                                     {"idLiquidacao", 9731}});
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"].value("solNumero", 0), 6);  // after request 5
    EXPECT_EQ(Text("SELECT ENT_CODIGO || '/' || ADT_TIPO || '/' || ADT_VALOR FROM"
                   " CON_ADIANTAMENTO WHERE SOL_NUMERO = 6"),
              "1/0/150.00");
}

TEST_F(ConAdiantamentoTest, AnAccountabilitySaveReplacesTheDocumentsOfTheStoredAdvance) {
    TJson body = Accountability({300, 100});
    // The stored advance gives number, entity, exercise and limit, not the body.
    body["solNumero"] = 99;
    body["adtValor"] = 100000;
    body["dadosDocumentos"][0]["pcaddocTipodocumento"] = 1;
    body["dadosDocumentos"][0]["pcaddocCpfCnpj"] = "11222333000181";
    TAnswer saved = Send("POST", kAdvances + "/prestacaoContas", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_DOUBLE_EQ(saved.Body["data"].value("valorPrestacaoContas", 0.0), 400);
    EXPECT_EQ(Text("SELECT VALOR_PRESTACAO_CONTAS || '/' || APROVACAO_PRESTACAO_CONTAS FROM"
                   " CON_ADIANTAMENTO WHERE ID = 9741"),
              "400.00/S");
    EXPECT_EQ(Text("SELECT LIST(COD_ADIANT_DOC || ':' || SOL_NUMERO || ':' || ENT_CODIGO || ':'"
                   " || VALOR, ',') FROM (SELECT * FROM CON_ADIANTAMENTO_DOC"
                   " WHERE ID_ADIANTAMENTO = 9741 ORDER BY COD_ADIANT_DOC)"),
              "1:5:1:300.00,2:5:1:100.00");

    // The second save leaves only its own document, numbered from 1 again.
    saved = Send("PUT", kAdvances + "/prestacaoContas", Accountability({150}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(Text("SELECT LIST(COD_ADIANT_DOC || ':' || VALOR || ':' || PCADDOC_NUMDOCUMENTO)"
                   " FROM CON_ADIANTAMENTO_DOC"),
              "1:150.00:R-1");

    // The detail shows the documents of a rendered accountability with their type label.
    const TAnswer detail = Send("GET", kAdvances + "/detalhe/?id=9741");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    ASSERT_EQ(detail.Body["data"]["dadosDocumentos"].size(), 1u) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["dadosDocumentos"][0].value("tipo", ""), "2-Recibo");
    EXPECT_EQ(detail.Body["data"].value("cfgPrestacaoContas", ""), "S");

    // Rendered accounts are not cleared; once cleared the detail shows no documents.
    TAnswer cleared = Send("DELETE", kAdvances + "/9741");
    ASSERT_EQ(cleared.Status, 400) << cleared.Body.dump();
    EXPECT_TRUE(Has(cleared, "protocolo",
                    "Não é possível realizar a exclusão, pois existe Prestação de Contas de "
                    "Adiantamento  vinculado."));
    Session->Database()->ExecuteSql(
        "UPDATE CON_ADIANTAMENTO SET DATA_PRESTACAO_CONTAS = NULL WHERE ID = 9741");
    const TAnswer open = Send("GET", kAdvances + "/detalhe/?id=9741");
    ASSERT_EQ(open.Status, 200) << open.Body.dump();
    EXPECT_TRUE(open.Body["data"]["dadosDocumentos"].empty()) << open.Body.dump();
    cleared = Send("DELETE", kAdvances + "/9741");
    ASSERT_EQ(cleared.Status, 200) << cleared.Body.dump();
    EXPECT_EQ(cleared.Body.value("data", ""), "Adiantamento excluído.");
    EXPECT_EQ(Text("SELECT VALOR_PRESTACAO_CONTAS FROM CON_ADIANTAMENTO WHERE ID = 9741"), "null");

    const TAnswer unknown = Send("DELETE", kAdvances + "/999999");
    ASSERT_EQ(unknown.Status, 200) << unknown.Body.dump();
    EXPECT_FALSE(unknown.Body.value("status", true));
    EXPECT_EQ(unknown.Body.value("error", ""), "Adiantamento não encontrado.");
}

TEST_F(ConAdiantamentoTest, AnAccountabilityOfAnUnknownAdvanceWritesNothing) {
    for (int id : {999999, 0}) {
        TJson body = Accountability({100});
        body["id"] = id;
        const TAnswer refused = Send("POST", kAdvances + "/prestacaoContas", body);
        ASSERT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(refused.Body.value("data", ""), "Não foi possível salvar o adiantamento.");
        EXPECT_EQ(refused.Body.value("error", ""), "Adiantamento não localizado");
    }
    EXPECT_EQ(Count("CON_ADIANTAMENTO_DOC"), 0);
    // Nor is an advance of another entity reached.
    Session->Database()->ExecuteSql("UPDATE CON_ADIANTAMENTO SET ENT_CODIGO = 2 WHERE ID = 9741");
    EXPECT_EQ(Send("POST", kAdvances + "/prestacaoContas", Accountability({100})).Status, 400);
    EXPECT_EQ(Count("CON_ADIANTAMENTO_DOC"), 0);
}

TEST_F(ConAdiantamentoTest, TheAccountabilityRules) {
    struct TCase {
        const char* Name;
        std::function<void(TJson&)> Change;
        const char* Path;  // "" with Message "" : the save passes
        const char* Message;
    };
    const std::vector<TCase> cases = {
        {"over the advance",
         [](TJson& b) {
             b = Accountability({300, 200});
         },
         "valor", kOverValue.c_str()},
        {"up to the advance",
         [](TJson& b) {
             b = Accountability({300, 100});
         },
         "", ""},
        {"zero sum",
         [](TJson& b) {
             b = Accountability({0, 0});
         },
         "valor", "A soma do Valor da Prestação de Contas não deve ser igual a zero."},
        {"no documents", [](TJson& b) { b = Accountability({}); }, "", ""},
        {"invoice without CPF/CNPJ",
         [](TJson& b) { b["dadosDocumentos"][0]["pcaddocTipodocumento"] = 1; }, "pcaddocCpfCnpj",
         "Quando o Tipo do Documento for 1-Nota Fiscal é necessário informar o CPF/CNPJ do "
         "Credor."},
        {"receipt without CPF/CNPJ", [](TJson&) {}, "", ""},
        {"bad CPF", [](TJson& b) { b["dadosDocumentos"][0]["pcaddocCpfCnpj"] = "52998224700"; },
         "pcaddocCpfCnpj", "O Campo Cpf/Cnpj está inválido."},
        {"good CPF", [](TJson& b) { b["dadosDocumentos"][0]["pcaddocCpfCnpj"] = "52998224725"; },
         "", ""},
        {"bad CNPJ", [](TJson& b) { b["dadosDocumentos"][0]["pcaddocCpfCnpj"] = "11222333000180"; },
         "pcaddocCpfCnpj", "O Campo Cpf/Cnpj está inválido."},
        {"no date", [](TJson& b) { b["dataPrestacaoContas"] = ""; }, "",
         "A data da Prestação de Contas deve ser Preenchida."},
        {"no request number", [](TJson& b) { b["solNumero"] = 0; }, "",
         "É necessário informar o número da solicitação do adiantamento válido."},
        {"no approval", [](TJson& b) { b["aprovacaoPrestacaoContas"] = ""; }, "",
         "Informe se a Prestação de Contas foi Aprovada ou não."},
        {"not approved, no reason", [](TJson& b) { b["aprovacaoPrestacaoContas"] = "N"; }, "",
         "Quando a Prestação de Contas não for Aprovada, deve-se informar o Motivo."},
        {"not approved, no measures", [](TJson& b) { b["aprovacaoPrestacaoContas"] = "N"; }, "",
         "Quando a Prestação de Contas não for Aprovada, deve-se informar  as Providências."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = Accountability({100});
        c.Change(body);
        const TAnswer answer = Send("POST", kAdvances + "/prestacaoContas", body);
        if (std::string(c.Message).empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_TRUE(Has(answer, c.Path, c.Message)) << answer.Body.dump();
        }
    }
}

TEST_F(ConAdiantamentoTest, ARefundOfTheAvailableBalanceWritesItsAnnulmentsAndIsQueued) {
    EXPECT_DOUBLE_EQ(Saldo(), 300);
    const TAnswer search = Send("GET", kRefunds + "/pesquisa/");
    ASSERT_EQ(search.Status, 200) << search.Body.dump();
    ASSERT_EQ(search.Body["data"]["condevolucaoadiantamentoArray"].size(), 1u);
    EXPECT_DOUBLE_EQ(search.Body["data"]["condevolucaoadiantamentoArray"][0].value("pagValor", 0.0),
                     300);

    const TAnswer over = Send("POST", kRefunds + "/", Refund(300.01));
    ASSERT_EQ(over.Status, 400) << over.Body.dump();
    EXPECT_TRUE(Has(over, "danuValor", kSemSaldo)) << over.Body.dump();
    EXPECT_EQ(Count("CON_DEVOLUCAO_ADIANTAMENTO"), 0);

    const TAnswer saved = Send("POST", kRefunds + "/", Refund(300));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const auto& data = saved.Body["data"];
    EXPECT_EQ(data.value("danuCodigo", 0), 1);
    EXPECT_EQ(data.value("numDocumento", ""), "DOC-1");
    EXPECT_EQ(data.value("idPagamento", 0), 9751);
    EXPECT_TRUE(data.contains("processoContabilizacao")) << saved.Body.dump();
    const std::string id = std::to_string(data.value("id", 0));
    const std::string lvr = std::to_string(data.value("danuLvrRazaoFinanceiro", 0));

    // The three annulments, marked as the refund's, each with one source row of the value.
    EXPECT_EQ(
        Text("SELECT L.LANU_VALOR || '/' || L.ANULACAO_AUTOMATICA || '/' ||"
             " L.ID_LIQUIDACAO FROM CON_LIQUIDACAO_ANULACAO L JOIN CON_DEVOLUCAO_ADIANTAMENTO D"
             " ON D.ID_LIQUIDACAOANUL = L.ID WHERE D.ID = " +
             id),
        "300.00/D/9731");
    EXPECT_EQ(Text("SELECT ANU_VALOR || '/' || ANULACAO_AUTOMATICA FROM CON_EMPENHO_ANULACAO A"
                   " JOIN CON_DEVOLUCAO_ADIANTAMENTO D ON D.ID_EMPENHO_ANUL = A.ID"
                   " WHERE D.ID = " +
                   id),
              "300.00/D");
    EXPECT_EQ(Text("SELECT P.PAG_VALOR_ANULADO || '/' || P.PANU_NUMERO || '/' || P.ID_PAGAMENTO"
                   " FROM CON_PAGAMENTO_ANUL P JOIN CON_DEVOLUCAO_ADIANTAMENTO D"
                   " ON D.ID_PAGAMENTOANUL = P.ID WHERE D.ID = " +
                   id),
              "300.00/2/9751");
    EXPECT_EQ(Text("SELECT F.ANULADO || '/' || F.TIPO || '/' || F.COC_CODIGO FROM"
                   " CON_PAGAMENTO_ANUL_FONTE F JOIN CON_DEVOLUCAO_ADIANTAMENTO D"
                   " ON D.ID_PAGAMENTOANUL = F.ID_PAGAMENTOANU WHERE D.ID = " +
                   id),
              "300.00/F/976");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO_FONTE", "VALOR_ANULACAO = 300"), 1);
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO_FONTE", "VALOR_ANULACAO = 300 AND FONTE = 500"), 1);
    // One bank posting into the account, tied to the refund.
    EXPECT_EQ(Text("SELECT CCL_OPERACAO || '/' || CCL_VALOR || '/' || COC_CODIGO || '/' ||"
                   " CCL_HISTORICO FROM CON_CC_LANCAMENTOS WHERE LVR_LANC_RAZAO = " +
                   lvr),
              "CD/300.00/976/Devolução de Adiantamento '02.001-04.122.0001.2001-3.3.90.30.00'"
              " Lanc. nº 1");
    // Queued: the commitment annulment, the liquidation annulment and the refund.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA, ',') FROM (SELECT ID_TABELA FROM CON_NCLISTA_GERACAO"
                   " ORDER BY ID_TABELA)"),
              "12,14,16");

    // Nothing is left to refund, and the payment leaves the search.
    EXPECT_DOUBLE_EQ(Saldo(), 0);
    EXPECT_EQ(Send("POST", kRefunds + "/", Refund(0.01)).Status, 400);
    EXPECT_TRUE(Send("GET", kRefunds + "/pesquisa/").Body["data"].empty());

    // The detail carries what the save wrote.
    const TAnswer detail = Send("GET", kRefunds + "/detalhe/?id=" + id);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    for (const char* member :
         {"financeiro", "pagamentoAnulacao", "liquidacaoAnulacao", "empenhoAnulacao"})
        EXPECT_EQ(detail.Body["data"][member].size(), 1u) << member << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"].value("solNumero", 0), 5);
}

TEST_F(ConAdiantamentoTest, TheRefundRules) {
    struct TCase {
        const char* Name;
        std::function<void(TJson&)> Change;
        int Month;
        std::vector<std::pair<std::string, std::string>> Expected;  // empty: it saves
        std::vector<std::string> Absent{};
    };
    const std::string sum =
        "O valor da devolução de adiantamento deve ser igual ao valor do "
        "Financeiro.";
    const std::string blankValue = "O campo Valor da devolução está em branco.";
    const std::vector<TCase> cases = {
        {"sums agree to the cent",
         [](TJson& b) {
             b = Refund(99.99);
             b["financeiro"][0]["cclValor"] = 99.99;
         },
         3,
         {}},
        {"sums differ",
         [](TJson& b) {
             b = Refund(100.01);
             b["financeiro"][0]["cclValor"] = 100;
         },
         3,
         {{"danuValor", sum}}},
        {"no bank rows",
         [](TJson& b) { b["financeiro"] = TJson::array(); },
         3,
         {{"danuValor", sum}}},
        {"no rows, no value",
         [](TJson& b) {
             b = Refund(0);
             b["financeiro"] = TJson::array();
         },
         3,
         {{"danuValor", blankValue}},
         {sum}},
        {"no commitment",
         [](TJson& b) { b["empNEmpenho"] = 0; },
         3,
         {{"empNEmpenho", "O campo Empenho está em branco."}}},
        {"no history",
         [](TJson& b) { b["danuMotivo"] = "  "; },
         3,
         {{"danuMotivo", "O campo Histórico está em branco."}}},
        {"blank date",
         [](TJson& b) { b["danuData"] = ""; },
         3,
         {{"danuData", "O campo Data está em branco."},
          {"danuData",
           "Você está tentando lançar uma Devolução de Adiantamento com a data fora do "
           "exercício selecionado. Não é permitido o lançamento de uma  Devolução de "
           "Adiantamento fora do exercício selecionado no momento"},
          {"danuData",
           "Você está tentando lançar uma  Devolução de Adiantamento com a data no mês de . Não "
           "é permitido o lançamento fora do mês selecionado no momento"}}},
        {"another month",
         [](TJson&) {},
         4,
         {{"danuData",
           "Você está tentando lançar uma  Devolução de Adiantamento com a data no mês de Março. "
           "Não é permitido o lançamento fora do mês selecionado no momento"}}},
        {"no date",
         [](TJson& b) { b["danuData"] = "31/02/2024"; },
         3,
         {{"", "Data inválida '31/02/2024'"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = Refund(100);
        c.Change(body);
        const TAnswer answer = Send("POST", kRefunds + "/", body, c.Month);
        if (c.Expected.empty()) {
            ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
            ASSERT_EQ(
                Send("DELETE", kRefunds + "/" + std::to_string(answer.Body["data"].value("id", 0)))
                    .Status,
                200);
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"].size(), c.Expected.size()) << answer.Body.dump();
        for (const auto& [path, message] : c.Expected)
            EXPECT_TRUE(Has(answer, path, message)) << message << "\n" << answer.Body.dump();
        for (const std::string& message : c.Absent)
            EXPECT_FALSE(Has(answer, "danuValor", message)) << answer.Body.dump();
    }
    EXPECT_EQ(Count("CON_DEVOLUCAO_ADIANTAMENTO"), 0);
}

TEST_F(ConAdiantamentoTest, AChangeReplacesWhatTheRefundWroteAndADeleteRemovesIt) {
    // Two bank rows keep their own values.
    const TAnswer saved = Send("POST", kRefunds + "/", Refund(100, {60, 40}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    const std::string lvr = std::to_string(saved.Body["data"].value("danuLvrRazaoFinanceiro", 0));
    EXPECT_EQ(Text("SELECT LIST(CCL_VALOR, ',') FROM (SELECT CCL_VALOR FROM CON_CC_LANCAMENTOS"
                   " WHERE LVR_LANC_RAZAO = " +
                   lvr + " ORDER BY CCL_VALOR)"),
              "40.00,60.00");
    EXPECT_EQ(saved.Body["data"].value("numDocumento", ""), "DOC-2");  // the last row's
    EXPECT_DOUBLE_EQ(Saldo(), 200);

    // A change to 250.00: its own 100.00 is available again; what it wrote is replaced.
    TJson change = Refund(250);
    change["id"] = id;
    change["danuCodigo"] = 77;
    const TAnswer changed = Send("PUT", kRefunds + "/", change);
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(changed.Body["data"].value("id", 0), id);
    EXPECT_EQ(changed.Body["data"].value("danuCodigo", 0), 1);
    EXPECT_EQ(Count("CON_DEVOLUCAO_ADIANTAMENTO"), 1);
    EXPECT_EQ(Text("SELECT LIST(CCL_VALOR) FROM CON_CC_LANCAMENTOS WHERE LVR_LANC_RAZAO = " + lvr),
              "250.00");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), 1);
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL", "ID <> 9761"), 1);
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL_FONTE", "ID <> 9762"), 1);
    EXPECT_EQ(Text("SELECT PANU_NUMERO || '/' || PAG_VALOR_ANULADO FROM CON_PAGAMENTO_ANUL"
                   " WHERE ID <> 9761"),
              "2/250.00");
    EXPECT_EQ(Text("SELECT LIST(LANU_VALOR) FROM CON_LIQUIDACAO_ANULACAO"), "250.00");
    EXPECT_EQ(Text("SELECT LIST(ANU_VALOR) FROM CON_EMPENHO_ANULACAO"), "250.00");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO_FONTE"), 1);
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO_FONTE"), 1);
    EXPECT_DOUBLE_EQ(Saldo(), 50);
    // More than the balance with its own value is refused.
    change["danuValor"] = 300.01;
    change["financeiro"][0]["cclValor"] = 300.01;
    const TAnswer over = Send("PUT", kRefunds + "/", change);
    EXPECT_TRUE(Has(over, "danuValor", kSemSaldo)) << over.Body.dump();

    // A change of a refund that is not stored is refused.
    change = Refund(10);
    change["id"] = 999999;
    const TAnswer unknown = Send("PUT", kRefunds + "/", change);
    ASSERT_EQ(unknown.Status, 400) << unknown.Body.dump();
    EXPECT_EQ(unknown.Body.value("error", ""), "Devolução não localizada.");

    // The delete removes the refund and everything it wrote.
    const TAnswer deleted = Send("DELETE", kRefunds + "/" + std::to_string(id));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body.value("data", ""), "Devolução de adiantamento excluído.");
    EXPECT_EQ(Count("CON_DEVOLUCAO_ADIANTAMENTO"), 0);
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), 0);
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL"), 1);
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL_FONTE"), 1);
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO") + Count("CON_LIQUIDACAO_ANULACAO_FONTE") +
                  Count("CON_EMPENHO_ANULACAO") + Count("CON_EMPENHO_ANULACAO_FONTE"),
              0);
    EXPECT_DOUBLE_EQ(Saldo(), 300);

    const TAnswer again = Send("DELETE", kRefunds + "/" + std::to_string(id));
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_FALSE(again.Body.value("status", true));
    EXPECT_EQ(again.Body.value("error", ""), "Devolução de adiantamento não encontrado.");
    const TAnswer detail = Send("GET", kRefunds + "/detalhe/?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 400) << detail.Body.dump();
    EXPECT_EQ(detail.Body.value("error", ""), "Devolução não localizada.");
}

}  // namespace con_adiantamento_tests
