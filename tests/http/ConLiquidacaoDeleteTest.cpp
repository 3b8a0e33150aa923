// The liquidation delete over HTTP: every reason that refuses it (one answer with all of them),
// the 600/400/500 commitment whose payments allow one liquidation and not the other, the full
// delete that leaves no part behind (payroll and termination documents only unlinked, the
// requisitions released at the procurement stand-in, a pending R-2010 event removed) and the
// deletes that do not commit, after which the procurement system hears of the requisitions
// again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProcurementStandIn.hpp"
#include "Session.hpp"

namespace con_liquidacao_delete_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/liquidacao/";
const std::string kRequisitionPush =
    "/api/v1/torvane/integracao/share/contabil/requisicao/liquidacao";

class ConLiquidacaoDeleteTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
              " VALUES (950, 'Construtora Delta', 'J', '11222333000181')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
              " ORG_UNIDADE, ORG_DESCRICAO) VALUES (951, 951, 2024, 1, '02', '001', 'Obras')",
              "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
              " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
              " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (952, 1, 2024, 952,"
              " '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 951)",
              // Commitment 53 of 1,000.00; 54 holds the liquidations nobody deletes.
              "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
              " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_TIPO_EMPENHO, EMP_REF) VALUES (953, 53,"
              " 1, 2024, '2024-01-05', 950, 952, 1000, 1, 8)",
              "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
              " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_TIPO_EMPENHO, EMP_REF) VALUES (954, 54,"
              " 1, 2024, '2024-01-05', 950, 952, 1000, 1, 8)"})
            db->ExecuteSql(sql);
        Stand = new testing_support::TProcurementStandIn(db);
    }
    static void TearDownTestSuite() {
        delete Stand;
        Stand = nullptr;
        TSessionSuite::TearDownTestSuite();
    }
    void SetUp() override {
        for (const char* table : {"CON_LIQUIDACAO",
                                  "CON_LIQUIDACAO_FONTE",
                                  "CON_LIQUIDACAO_REINF",
                                  "CON_NOTA_FISCAL",
                                  "CON_NOTA_FISCAL_SERVICO",
                                  "CON_NOTA_FISCAL_SERV_PROC_PR",
                                  "CON_NOTA_FISCAL_SERV_PROC_AD",
                                  "CON_ADIANTAMENTO",
                                  "CON_DIARIA",
                                  "CON_BILHETE",
                                  "CON_LIQUIDACAO_MEDICAO",
                                  "CON_LIQUIDACAO_ITENS",
                                  "CON_RECIBO_PGTO",
                                  "CON_LIQUIDACAO_FATURA",
                                  "CON_LIQUIDACAO_REQUISICAO",
                                  "CON_LIQUIDACAO_REQUISICAO_ITEM",
                                  "CON_FOLHA",
                                  "CON_RESCISAO",
                                  "CON_PAGAMENTO",
                                  "CON_PAGAMENTO_ANUL",
                                  "CON_LIQUIDACAO_ANULACAO",
                                  "CON_EMPENHO_ANULACAO",
                                  "CON_LANC_MOV_EXTRA_RECEITA",
                                  "CON_LANC_MOV_EXTRA_VINC",
                                  "REINF_R2010"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        Stand->Reset();
        Stand->Reply(kRequisitionPush, 200);
    }

    static void Sql(const std::string& ASql) { Session->Database()->ExecuteSql(ASql); }
    static std::string N(int AValue) { return std::to_string(AValue); }

    // Liquidation AId, number ANumber of commitment 53 (or 54), of AValue, dated 10/03/2024.
    static void Liquidation(int AId, int ANumber, double AValue, int ACommitment = 53) {
        Sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_VALOR, LIQ_VALOR_LIQUIDO, LIQ_DATA) VALUES (" +
            N(AId) + ", " + N(900 + ACommitment) + ", " + N(ANumber) + ", " + N(ACommitment) +
            ", 1, 2024, 3, 10, " + std::to_string(AValue) + ", " + std::to_string(AValue) +
            ", '2024-03-10')");
    }
    // Every part a liquidation can have, ids AId * 10 + n; the invoice has INSS withholding,
    // a service invoice with both process rows and a pending R-2010 event (AId * 10).
    static void Parts(int AId, int ANumber, int ACommitment = 53) {
        const std::string id = N(AId), n = N(ANumber), emp = N(ACommitment);
        const std::string keys = "1, 2024, " + emp + ", " + n;  // entity, exercise, emp, liq
        const std::string part = N(AId * 10);
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (" +
                     part + ", " + id + ", " + keys + ", 1, '500', 0, 100)",
                 "INSERT INTO CON_LIQUIDACAO_REINF (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ID_NATUREZA, CRE_CODIGO) VALUES (" +
                     part + ", " + id + ", " + keys + ", 1, 950)",
                 "INSERT INTO REINF_R2010 (ID, EVE_PERAPUR, STATUS) VALUES (" + part +
                     ", '2024-03', 1101)",
                 "INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, NOT_NUMERO, NOT_SERIE, RETENCAO_INSS_REINF, STATUS,"
                 " REINF_R2010_ID, NOT_VALOR_NOTA) VALUES (" +
                     part + ", " + id + ", " + keys + ", '" + part + "', 'A', 1, 1101, " + part +
                     ", 100)",
                 "INSERT INTO CON_NOTA_FISCAL_SERVICO (ID, ID_NOTAFISCAL, ENT_CODIGO, EXE_ANO,"
                 " TPS_TPSERVICO) VALUES (" +
                     part + ", " + part + ", 1, 2024, 1)",
                 "INSERT INTO CON_NOTA_FISCAL_SERV_PROC_PR (ID, ID_SERVICO_NF, PRC_TPPROC,"
                 " PRC_NRPROC) VALUES (" +
                     part + ", " + part + ", 1, '77')",
                 "INSERT INTO CON_NOTA_FISCAL_SERV_PROC_AD (ID, ID_SERVICO_NF, PRC_TPPROC,"
                 " PRC_NRPROC) VALUES (" +
                     part + ", " + part + ", 2, '78')",
                 "INSERT INTO CON_ADIANTAMENTO (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, SOL_NUMERO) VALUES (" +
                     part + ", " + id + ", " + keys + ", " + part + ")",
                 "INSERT INTO CON_DIARIA (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
                 " LIQ_NUMERO, SOL_CODIGO, SISTEMA_INTEGRADO) VALUES (" +
                     part + ", " + id + ", " + keys + ", " + part + ", 'N')",
                 "INSERT INTO CON_BILHETE (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
                 " LIQ_NUMERO, SOL_NUMERO) VALUES (" +
                     part + ", " + id + ", " + keys + ", " + part + ")",
                 "INSERT INTO CON_RECIBO_PGTO (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, COD_REC_PGTO) VALUES (" +
                     part + ", " + id + ", " + keys + ", " + part + ")",
                 "INSERT INTO CON_LIQUIDACAO_MEDICAO (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, OBRA_MEDICAO_NUMERO) VALUES (" +
                     part + ", " + id + ", " + keys + ", 3)",
                 "INSERT INTO CON_LIQUIDACAO_ITENS (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ILIQ_CODIGO, ILIQ_VALOR) VALUES (" +
                     part + ", " + id + ", " + keys + ", " + part + ", 10)",
                 "INSERT INTO CON_LIQUIDACAO_FATURA (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, CODIGO_BARRAS) VALUES (" +
                     part + ", " + id + ", " + keys + ", '8369')",
                 "INSERT INTO CON_LIQUIDACAO_REQUISICAO (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, CDREQUISICAO) VALUES (" +
                     part + ", " + id + ", " + keys + ", " + N(AId + 500) + ")",
                 "INSERT INTO CON_LIQUIDACAO_REQUISICAO_ITEM (ID, ID_REQUISICAO, CDITEMREQUISICAO,"
                 " CDPRODUTO, QUANTIDADE, VTOTAL) VALUES (" +
                     part + ", " + part + ", 1, 7, 2, 10)",
                 "INSERT INTO CON_FOLHA (ID, ID_LIQUIDACAO, LIQ_NUMERO, FOL_CODIGO, ENT_CODIGO,"
                 " EXE_ANO, FOL_MES, EMP_N_EMPENHO) VALUES (" +
                     part + ", " + id + ", " + n + ", " + part + ", 1, 2024, 3, " + emp + ")",
                 "INSERT INTO CON_RESCISAO (ID, ID_LIQUIDACAO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO,"
                 " EMP_N_EMPENHO, PESS_MATRICULA) VALUES (" +
                     part + ", " + id + ", " + n + ", 1, 2024, " + emp + ", " + part + ")"})
            Sql(sql);
    }

    static TAnswer Delete(const std::string& AId, const std::string& AExercise = "2024",
                          const std::string& AMonth = "3") {
        auto client = Session->Client();
        return Answer(
            client.Delete(kRoot + AId, {{"exercicio", AExercise}, {"competencia", AMonth}}));
    }
    // The messages of a refusal, in order.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body.is_object() && AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::string Count(const std::string& ATable, const std::string& AWhere) {
        return Text("SELECT COUNT(*) FROM " + ATable + " WHERE " + AWhere);
    }
    // The rows of liquidation AId's parts, table by table ("CON_FOLHA=1 ...").
    static std::string Remaining(int AId) {
        const std::string mine = "ID_LIQUIDACAO = " + N(AId);
        const std::string part = N(AId * 10);
        std::string text;
        for (const char* table :
             {"CON_LIQUIDACAO_FONTE", "CON_LIQUIDACAO_REINF", "CON_NOTA_FISCAL", "CON_ADIANTAMENTO",
              "CON_DIARIA", "CON_BILHETE", "CON_RECIBO_PGTO", "CON_LIQUIDACAO_MEDICAO",
              "CON_LIQUIDACAO_ITENS", "CON_LIQUIDACAO_FATURA", "CON_LIQUIDACAO_REQUISICAO",
              "CON_FOLHA", "CON_RESCISAO"})
            text += std::string(table) + "=" + Count(table, mine) + " ";
        text += "SERVICO=" + Count("CON_NOTA_FISCAL_SERVICO", "ID = " + part) + " ";
        text += "PROC_PR=" + Count("CON_NOTA_FISCAL_SERV_PROC_PR", "ID = " + part) + " ";
        text += "PROC_AD=" + Count("CON_NOTA_FISCAL_SERV_PROC_AD", "ID = " + part) + " ";
        text += "REQ_ITEM=" + Count("CON_LIQUIDACAO_REQUISICAO_ITEM", "ID = " + part) + " ";
        text += "R2010=" + Count("REINF_R2010", "ID = " + part);
        return text;
    }
    static std::vector<TJson> Pushes() {
        std::vector<TJson> pushes;
        for (const auto& call : Stand->Calls())
            if (call.Path == kRequisitionPush)
                pushes.push_back(TJson::parse(call.Body)["requisicaoContabils"]);
        return pushes;
    }

    static testing_support::TProcurementStandIn* Stand;
};

testing_support::TProcurementStandIn* ConLiquidacaoDeleteTest::Stand = nullptr;

TEST_F(ConLiquidacaoDeleteTest, EveryReasonRefusesInOneAnswerAndNothingChanges) {
    // A missing liquidation, one of another entity, and an id that is no number.
    Sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
        " EXE_ANO, LIQ_MES, LIQ_VALOR, LIQ_DATA) VALUES (109, 953, 1, 53, 2, 2024, 3, 10,"
        " '2024-03-10')");
    TAnswer refused;
    for (const char* id : {"999999", "109"}) {
        refused = Delete(id);
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(refused.Body["data"],
                  TJson::parse(R"([{"path":"undefined","message":"Este liquidação foi excluída)"
                               R"( não é possível realizar esta operação"}])"))
            << id << ": " << refused.Body.dump();
    }
    EXPECT_EQ(Count("CON_LIQUIDACAO", "ID = 109"), "1");
    Sql("DELETE FROM CON_LIQUIDACAO WHERE ID = 109");
    refused = Delete("doze");
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["data"], "Falha ao excluir a  Liquidação.");
    EXPECT_NE(refused.Body.value("error", "").find("doze"), std::string::npos)
        << refused.Body.dump();

    // One liquidation that breaks every rule at once (102 keeps the commitment's liquidated
    // total above what 101 takes away).
    Liquidation(101, 1, 300);
    Liquidation(102, 2, 100);
    Sql("UPDATE CON_LIQUIDACAO SET PROTOCOLO = 'P-1', CDLOTE = 12 WHERE ID = 101");
    Sql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
        " LIQ_NUMERO, MOV_NLANC, MOV_TIPO) VALUES (1, 1, 2024, 53, 1, 41, 'C')");
    Sql("INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT,"
        " MOV_NLANC_REC, EXE_ANO_REC, ENT_CODIGO_REC) VALUES (88, 2024, 1, 41, 2024, 1)");
    Sql("INSERT INTO CON_ADIANTAMENTO (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
        " LIQ_NUMERO, SOL_NUMERO, DATA_PRESTACAO_CONTAS) VALUES (1, 101, 1, 2024, 53, 1, 1,"
        " '2024-03-20')");
    Sql("INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, ID_LIQUIDACAO, LIQ_NUMERO,"
        " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, LANU_VALOR) VALUES (1, 1, 101, 1, 53, 1, 2024, 50)");
    Sql("INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
        " LIQ_NUMERO, NOT_NUMERO, RETENCAO_INSS_REINF, STATUS) VALUES (1, 101, 1, 2024, 53, 1,"
        " '501', 1, 1190)");
    Sql("INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
        " LIQ_NUMERO, NOT_NUMERO, RETENCAO_INSS_REINF, STATUS) VALUES (2, 101, 1, 2024, 53, 1,"
        " '502', 0, 2170)");
    // Not sent yet: no reason.
    Sql("INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
        " LIQ_NUMERO, NOT_NUMERO, RETENCAO_INSS_REINF, STATUS) VALUES (3, 101, 1, 2024, 53, 1,"
        " '503', 1, NULL)");
    Sql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO)"
        " VALUES (1, 2025, 1, 53, 2024)");
    struct TDropRestos {
        ~TDropRestos() { Sql("DELETE FROM CON_EMPENHO_RESTOS"); }
    } dropRestos;
    refused = Delete("101", "2023", "4");
    EXPECT_EQ(refused.Status, 400);
    const std::string sent =
        " já encontra-se enviada para o EFD Reinf.  Para realizar esse "
        "processo, é necessário retificar o evento ";
    EXPECT_EQ(Messages(refused),
              (std::vector<std::string>{
                  "protocolo: Esta liquidação não pode ser excluída, pois a competência já foi "
                  "protocolada.",
                  "exe_ano: Você está tentando excluir um registro com a data fora do exercício "
                  "selecionado. Não é permitido excluir um registro fora do exercício selecionado "
                  "no momento.",
                  "LIQ_MES: Atenção! você está tentando excluir um registro com a data no mês de "
                  "Março Não é permitido excluir um registro fora do mês selecionado no momento.",
                  "undefined: Não é possível excluir esta liquidação, pois existe pagamento "
                  "extra-orçamentário para as consignações n° 88",
                  "CDLOTE: Esta Liquidação não pode ser excluído, pois o lançamento foi feito via "
                  "importação de Lotes do TYN. Primeiro você deve exluir o Lote 12",
                  "undefined: Não é possível excluir esta liquidação, pois existe Prestação de "
                  "Contas de Adiantamento para a mesma.",
                  "undefined: Não é possível excluir esta liquidação, pois existe anulação para a "
                  "mesma.",
                  "undefined: Não é possível excluir esta liquidação, pois a nota fiscal 501" +
                      sent + "R-2010 para este credor.",
                  "undefined: Não é possível excluir esta liquidação, pois a nota fiscal 502" +
                      sent + "R-2055 para este credor.",
                  "undefined: Este empenho já foi transportado para restos e não é possível "
                  "realizar esta operação"}))
        << refused.Body.dump();
    EXPECT_EQ(Count("CON_LIQUIDACAO", "ID = 101"), "1");
    EXPECT_EQ(Count("CON_NOTA_FISCAL", "ID_LIQUIDACAO = 101"), "3");
    EXPECT_TRUE(Pushes().empty());

    // An annulment the liquidation's save made ('L') is no reason; the user's is.
    Sql("UPDATE CON_LIQUIDACAO SET PROTOCOLO = NULL, CDLOTE = NULL WHERE ID = 101");
    Sql("DELETE FROM CON_LANC_MOV_EXTRA_VINC");
    Sql("DELETE FROM CON_ADIANTAMENTO");
    Sql("DELETE FROM CON_NOTA_FISCAL");
    Sql("DELETE FROM CON_EMPENHO_RESTOS");
    refused = Delete("101");
    EXPECT_EQ(Messages(refused),
              (std::vector<std::string>{"undefined: Não é possível excluir esta liquidação, pois "
                                        "existe anulação para a mesma."}))
        << refused.Body.dump();
    Sql("UPDATE CON_LIQUIDACAO_ANULACAO SET ANULACAO_AUTOMATICA = 'L'");
    const TAnswer deleted = Delete("101");
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Liquidação excluída.");
    EXPECT_EQ(Count("CON_LIQUIDACAO", "ID = 101"), "0");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO", "1 = 1"), "0");
}

TEST_F(ConLiquidacaoDeleteTest, ThePaymentsOfTheCommitmentDecideWhichLiquidationMayGo) {
    // 1,000.00 liquidated as 600.00 and 400.00, 500.00 paid on the first (and 50.00 of a
    // payment annulled again, which the rule subtracts).
    Liquidation(201, 1, 600);
    Liquidation(202, 2, 400);
    Sql("INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
        " ENT_CODIGO, EXE_ANO, PAG_VALOR) VALUES (1, 201, 1, 53, 1, 1, 2024, 500)");
    Sql("INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
        " ENT_CODIGO, EXE_ANO, PAG_VALOR) VALUES (2, 201, 2, 53, 1, 1, 2024, 50)");
    Sql("INSERT INTO CON_PAGAMENTO_ANUL (ID, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO,"
        " EXE_ANO, PAG_VALOR_ANULADO) VALUES (1, 2, 53, 1, 1, 2024, 50)");
    const TAnswer refused = Delete("201");
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(Messages(refused),
              (std::vector<std::string>{
                  "undefined: Não é possível excluir esta liquidação, pois existe pagamento para "
                  "a mesma.",
                  "undefined: Não é possível excluir esta liquidação, existem pagamentos para este "
                  "empenho.\rO valor total pago é de :500,00\rO valor total liquidado é de "
                  ":1.000,00\rPara excluir a liquidação de :600,00\rTerá que excluir um pagamento "
                  "de :100,00"}))
        << refused.Body.dump();
    // 500.00 is not above 1,000.00 - 400.00: the second goes.
    const TAnswer deleted = Delete("202");
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(Count("CON_LIQUIDACAO", "1 = 1"), "1");
}

// A liquidation's own annulments are already out of the commitment's liquidated total: the
// refusal names only what exists, and asks for a payment to go only when one must.
TEST_F(ConLiquidacaoDeleteTest, AnAnnulledLiquidationAsksForNoPaymentThatDoesNotExist) {
    const std::string annulled =
        "undefined: Não é possível excluir esta liquidação, pois existe anulação para a mesma.";
    struct Case {
        const char* what;
        double other;  // a second liquidation of the commitment, 0 for none
        double paid;   // paid on the second one
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {"annulled whole, nothing paid", 0, 0, {annulled}},
        {"annulled whole, the other's payment within the other", 400, 400, {annulled}},
        {"annulled whole, more paid than the other keeps", 400, 450,
         {annulled,
          "undefined: Não é possível excluir esta liquidação, existem pagamentos para este "
          "empenho.\rO valor total pago é de :450,00\rO valor total liquidado é de "
          ":400,00\rPara excluir a liquidação de :0,00\rTerá que excluir um pagamento "
          "de :50,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Liquidation(601, 1, 5);
        Sql("INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, ID_LIQUIDACAO, LIQ_NUMERO,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, LANU_VALOR) VALUES (1, 1, 601, 1, 53, 1, 2024,"
            " 5)");
        if (c.other > 0) Liquidation(602, 2, c.other);
        if (c.paid > 0)
            Sql("INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, PAG_NUMERO, EMP_N_EMPENHO,"
                " LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_VALOR) VALUES (1, 602, 1, 53, 2, 1, 2024, " +
                std::to_string(c.paid) + ")");
        const TAnswer refused = Delete("601");
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(Messages(refused), c.messages) << refused.Body.dump();
        EXPECT_EQ(Count("CON_LIQUIDACAO", "ID = 601"), "1");
    }
}

TEST_F(ConLiquidacaoDeleteTest, AFullDeleteLeavesNothingOfTheLiquidationBehind) {
    Liquidation(301, 1, 100);
    Parts(301, 1);
    // Another liquidation's parts, and its invoice naming a second pending event of the first.
    Liquidation(302, 1, 100, 54);
    Parts(302, 1, 54);
    Sql("INSERT INTO REINF_R2010 (ID, EVE_PERAPUR, STATUS) VALUES (3019, '2024-03', 1101)");
    Sql("INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
        " LIQ_NUMERO, NOT_NUMERO, STATUS, REINF_R2010_ID) VALUES (3019, 301, 1, 2024, 53, 1,"
        " '3019', 1101, 3019)");
    Sql("INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
        " LIQ_NUMERO, NOT_NUMERO, STATUS, REINF_R2010_ID) VALUES (3029, 302, 1, 2024, 54, 1,"
        " '3029', 1101, 3019)");
    // What the save made on its own: the discount's annulments of the liquidation and of the
    // commitment.
    Sql("INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, ID_LIQUIDACAO, LIQ_NUMERO,"
        " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, LANU_VALOR, ANULACAO_AUTOMATICA) VALUES (1, 1, 301,"
        " 1, 53, 1, 2024, 5, 'L')");
    Sql("INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, ID_LIQUIDACAO, LIQ_NUMERO,"
        " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, LANU_VALOR, ANULACAO_AUTOMATICA) VALUES (2, 2, 302,"
        " 1, 54, 1, 2024, 5, 'L')");
    Sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
        " ANU_VALOR, ANU_HISTORICO, ANULACAO_AUTOMATICA) VALUES (1, 953, 53, 1, 2024, 5,"
        " 'Empenho 53 Liquidação 1 - desconto', 'L')");
    Sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
        " ANU_VALOR, ANU_HISTORICO, ANULACAO_AUTOMATICA) VALUES (2, 954, 54, 1, 2024, 5,"
        " 'Empenho 54 Liquidação 1 - desconto', 'L')");
    const std::string before = Remaining(302);

    const TAnswer deleted = Delete("301");
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Liquidação excluída.");
    EXPECT_EQ(Count("CON_LIQUIDACAO", "ID = 301"), "0");
    // Payroll and termination documents stay, without their link.
    EXPECT_EQ(Remaining(301),
              "CON_LIQUIDACAO_FONTE=0 CON_LIQUIDACAO_REINF=0 CON_NOTA_FISCAL=0 CON_ADIANTAMENTO=0 "
              "CON_DIARIA=0 CON_BILHETE=0 CON_RECIBO_PGTO=0 CON_LIQUIDACAO_MEDICAO=0 "
              "CON_LIQUIDACAO_ITENS=0 CON_LIQUIDACAO_FATURA=0 CON_LIQUIDACAO_REQUISICAO=0 "
              "CON_FOLHA=0 CON_RESCISAO=0 SERVICO=0 PROC_PR=0 PROC_AD=0 REQ_ITEM=0 R2010=0");
    EXPECT_EQ(Text("SELECT COALESCE(ID_LIQUIDACAO, 0) || '/' || COALESCE(LIQ_NUMERO, 0)"
                   " FROM CON_FOLHA WHERE ID = 3010"),
              "0/0");
    EXPECT_EQ(Text("SELECT COALESCE(ID_LIQUIDACAO, 0) || '/' || COALESCE(LIQ_NUMERO, 0)"
                   " FROM CON_RESCISAO WHERE ID = 3010"),
              "0/0");
    // The event another liquidation still reports stays; the other liquidation is untouched.
    EXPECT_EQ(Count("REINF_R2010", "ID = 3019"), "1");
    EXPECT_EQ(Remaining(302), before);
    EXPECT_EQ(Text("SELECT LIST(ID) FROM CON_LIQUIDACAO_ANULACAO"), "2");
    EXPECT_EQ(Text("SELECT LIST(ID) FROM CON_EMPENHO_ANULACAO"), "2");
    // The procurement system heard that the requisition is free.
    const auto pushes = Pushes();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0], TJson::parse(R"([{"cdrequisicao":801,"ano":2024,"empNum":53,)"
                                      R"("empAno":2024,"empEnt":1,"liqNumero":1,"liqData":""}])"));
}

TEST_F(ConLiquidacaoDeleteTest, ADeleteThatDoesNotCommitGivesTheRequisitionsBack) {
    Liquidation(401, 1, 100);
    Parts(401, 1);
    const std::string before = Remaining(401);
    // The procurement system refuses the release: nothing changes, nothing more is said.
    Stand->Reply(kRequisitionPush, 202, "{\"message\":\"requisição em uso\"}");
    TAnswer failed = Delete("401");
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Falha ao excluir a  Liquidação.");
    EXPECT_EQ(Pushes().size(), 1u);
    EXPECT_EQ(Remaining(401), before);

    // The release is taken, then the liquidation's row refuses to go: rolled back, and the
    // requisition is announced again with the liquidation's date.
    Stand->Reset();
    Stand->Reply(kRequisitionPush, 200);
    Sql("CREATE EXCEPTION TESTE_LIQ_BLOQUEADA 'exclusão bloqueada'");
    Sql("CREATE TRIGGER TESTE_LIQ_BD FOR CON_LIQUIDACAO BEFORE DELETE AS"
        " BEGIN EXCEPTION TESTE_LIQ_BLOQUEADA; END");
    {
        struct TDrop {
            ~TDrop() {
                Sql("DROP TRIGGER TESTE_LIQ_BD");
                Sql("DROP EXCEPTION TESTE_LIQ_BLOQUEADA");
            }
        } drop;
        failed = Delete("401");
    }
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    EXPECT_EQ(failed.Body["data"], "Falha ao excluir a  Liquidação.");
    EXPECT_EQ(Remaining(401), before);
    EXPECT_EQ(Count("CON_LIQUIDACAO", "ID = 401"), "1");
    auto pushes = Pushes();
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0][0]["liqData"], "");
    EXPECT_EQ(pushes[1], TJson::parse(R"([{"cdrequisicao":901,"ano":2024,"empNum":53,)"
                                      R"("empAno":2024,"empEnt":1,"liqNumero":1,)"
                                      R"("liqData":"10/03/2024"}])"));

    // The month is protocolled while the parts go: the row stays, the answer says so, and the
    // requisition is given back.
    Stand->Reset();
    Stand->Reply(kRequisitionPush, 200);
    Sql("CREATE TRIGGER TESTE_LIQ_REQ_BD FOR CON_LIQUIDACAO_REQUISICAO BEFORE DELETE AS"
        " BEGIN UPDATE CON_LIQUIDACAO SET PROTOCOLO = 'P-9' WHERE ID = OLD.ID_LIQUIDACAO; END");
    {
        struct TDrop {
            ~TDrop() { Sql("DROP TRIGGER TESTE_LIQ_REQ_BD"); }
        } drop;
        failed = Delete("401");
    }
    EXPECT_EQ(failed.Status, 200) << failed.Body.dump();
    EXPECT_EQ(failed.Body["status"], false);
    EXPECT_EQ(failed.Body["error"], "Liquidação não encontrada.");
    EXPECT_EQ(Remaining(401), before);
    EXPECT_EQ(Text("SELECT COALESCE(PROTOCOLO, '') FROM CON_LIQUIDACAO WHERE ID = 401"), "");
    pushes = Pushes();
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[1][0]["liqData"], "10/03/2024");

    // The save booked withholdings with their automatic payment: the delete takes them away
    // with it.
    Stand->Reset();
    Stand->Reply(kRequisitionPush, 200);
    Sql("INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
        " ENT_CODIGO, EXE_ANO, PAG_VALOR) VALUES (9, 401, -1, 53, 1, 1, 2024, 10)");
    const TAnswer withheld = Delete("401");
    EXPECT_EQ(withheld.Status, 200) << withheld.Body.dump();
    EXPECT_EQ(withheld.Body["data"], "Liquidação excluída.") << withheld.Body.dump();
    EXPECT_EQ(Count("CON_PAGAMENTO", "ID_LIQUIDACAO = 401"), "0");
    EXPECT_EQ(Count("CON_LIQUIDACAO", "ID = 401"), "0");
}

// A requisition stored without its code (or entity) is announced with null there, never with
// the no-value marker of an integer, and the release still goes to the liquidation's entity.
TEST_F(ConLiquidacaoDeleteTest, ARequisitionWithoutItsCodeIsReleasedWithNull) {
    Liquidation(601, 1, 100);
    Parts(601, 1);
    Sql("UPDATE CON_LIQUIDACAO_REQUISICAO SET CDREQUISICAO = NULL, ENT_CODIGO = NULL"
        " WHERE ID_LIQUIDACAO = 601");
    const TAnswer deleted = Delete("601");
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    const auto pushes = Pushes();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0],
              TJson::parse(R"([{"cdrequisicao":null,"ano":2024,"empNum":53,)"
                           R"("empAno":2024,"empEnt":null,"liqNumero":1,"liqData":""}])"));
}

}  // namespace con_liquidacao_delete_tests
