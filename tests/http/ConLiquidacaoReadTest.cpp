// The liquidation read routes over HTTP: the detail with every part the screen edits (the
// officer's name asked of a Tyn stand-in, and left empty when Tyn does not answer or is not to
// be asked), a detail that selects nothing, the paged and filtered list, and the receipt of a
// creditor's EFD-Reinf event.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"

namespace con_liquidacao_read_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/liquidacao/";

// The remote-execute route of Tyn's server (system 3 of entity 1): answers one officer and
// records the statements it was sent.
class TTynStandIn {
public:
    struct TCall {
        std::string Type;
        TJson Body;
        std::string Command;
    };

    explicit TTynStandIn(const std::shared_ptr<IConnection>& ADatabase) {
        FServer.Post("/api/v1/torvane/execute", [this](const httplib::Request& AReq,
                                                       httplib::Response& ARes) {
            std::lock_guard<std::mutex> lock(FMutex);
            const TJson body = TJson::parse(AReq.body, nullptr, false);
            std::string command;
            if (body.is_object() && body.contains("command"))
                command = TLibFunctions::DecodeBase64(body.value("command", ""));
            FCalls.push_back({AReq.get_header_value("type"), body, command});
            ARes.set_content(R"({"data":[{"FUN_NOME":"Maria Souza"}]})", "application/json");
        });
        Port = FServer.bind_to_any_port("127.0.0.1");
        FServing = std::thread([this] { FServer.listen_after_bind(); });
        ADatabase->ExecuteSql(
            "UPDATE OR INSERT INTO ENTIDADE_TORVANE (ID, ENT_CODIGO, ID_SISTEMA, IP, PORTA)"
            " VALUES (301, 1, 3, '127.0.0.1', ?) MATCHING (ID)",
            {TFieldValue(static_cast<int64_t>(Port))});
    }
    ~TTynStandIn() {
        FServer.stop();
        FServing.join();
    }
    std::vector<TCall> Calls() {
        std::lock_guard<std::mutex> lock(FMutex);
        return FCalls;
    }

    int Port = 0;

private:
    httplib::Server FServer;
    std::thread FServing;
    std::mutex FMutex;
    std::vector<TCall> FCalls;
};

class ConLiquidacaoReadTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        std::vector<std::string> sqls = {
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
            " VALUES (950, 'Construtora Delta', 'J', '11222333000181')",
            "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_CNPJ)"
            " VALUES (1, 'Prefeitura', '03501509000106') MATCHING (ENT_CODIGO)",
            "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (951, 951, 2024, 1, '02', '001', 'Obras')",
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (952, 1, 2024, 952, '02', '001',"
            " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 951)",
            "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
            " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_TIPO_EMPENHO, EMP_REF, DES_SUBELEMENTO)"
            " VALUES (953, 53, 1, 2024, '2024-01-05', 950, 952, 5000, 1, 8, '01')",
            "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_VALOR, LIQ_DATA, PESS_MATRICULA) VALUES (501, 953,"
            " 1, 53, 1, 2024, 3, 10, 100, '2024-03-10', 77)",
            "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_VALOR, LIQ_DATA) VALUES (502, 953, 2, 53, 1, 2024,"
            " 3, 11, 50, '2024-03-11')",
            "INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, USAR_RESP_LIQUID_ASSINAT)"
            " VALUES (1, 1, 'S')",
            // The registries the child lists name.
            "INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO) VALUES (901, '11001',"
            " 'Rendimento do trabalho')",
            "UPDATE OR INSERT INTO REINF_TI_TIPO_SERVICO (ID, CODIGO, DESCRICAO)"
            " VALUES (91106, 100000001, 'Limpeza') MATCHING (ID)",
            "INSERT INTO TI_DESDOBRAMENTO (DESD_ELEMENTO, DESD_SUBELEMENTO, DESD_DESDOBRAMENTO,"
            " DESD_DESCRICAO) VALUES ('30', '16', '00', 'Material de expediente')",
            "INSERT INTO TI_UNIDADE_MEDIDA (UNMED_CODIGO, UNMED_DESCRICAO) VALUES (5, 'Caixa')",
            // The parts of liquidation 501.
            "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
            " EMP_N_EMPENHO, LIQ_NUMERO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (5010, 501, 1,"
            " 2024, 53, 1, 1, '500', 1, 100)",
            "INSERT INTO CON_LIQUIDACAO_REINF (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
            " EMP_N_EMPENHO, LIQ_NUMERO, ID_NATUREZA, CRE_CODIGO) VALUES (5010, 501, 1, 2024, 53,"
            " 1, 901, 950)",
            "INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
            " LIQ_NUMERO, NOT_NUMERO, NOT_SERIE, RETENCAO_INSS_REINF) VALUES (5011, 501, 1, 2024,"
            " 53, 1, '11', 'A', 1)",
            "INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
            " LIQ_NUMERO, NOT_NUMERO, NOT_SERIE, RETENCAO_INSS_REINF) VALUES (5012, 501, 1, 2024,"
            " 53, 1, '12', 'A', 0)",
            "INSERT INTO CON_NOTA_FISCAL_SERVICO (ID, ID_NOTAFISCAL, ENT_CODIGO, EXE_ANO,"
            " TPS_TPSERVICO) VALUES (5011, 5011, 1, 2024, 100000001)",
            // Stored below the invoice without withholding: the detail does not show it.
            "INSERT INTO CON_NOTA_FISCAL_SERVICO (ID, ID_NOTAFISCAL, ENT_CODIGO, EXE_ANO,"
            " TPS_TPSERVICO) VALUES (5012, 5012, 1, 2024, 100000001)",
            "INSERT INTO CON_NOTA_FISCAL_SERV_PROC_PR (ID, ID_SERVICO_NF, PRC_TPPROC, PRC_NRPROC)"
            " VALUES (5011, 5011, 1, '77')",
            "INSERT INTO CON_NOTA_FISCAL_SERV_PROC_AD (ID, ID_SERVICO_NF, PRC_TPPROC, PRC_NRPROC)"
            " VALUES (5011, 5011, 2, '78')",
            "INSERT INTO CON_ADIANTAMENTO (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
            " LIQ_NUMERO, SOL_NUMERO) VALUES (5010, 501, 1, 2024, 53, 1, 1)",
            "INSERT INTO CON_DIARIA (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
            " LIQ_NUMERO, SOL_CODIGO, SISTEMA_INTEGRADO) VALUES (5010, 501, 1, 2024, 53, 1, 1, "
            "'N')",
            "INSERT INTO CON_BILHETE (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
            " LIQ_NUMERO, SOL_NUMERO) VALUES (5010, 501, 1, 2024, 53, 1, 1)",
            "INSERT INTO CON_RECIBO_PGTO (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
            " LIQ_NUMERO, COD_REC_PGTO) VALUES (5010, 501, 1, 2024, 53, 1, 1)",
            "INSERT INTO CON_LIQUIDACAO_MEDICAO (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
            " EMP_N_EMPENHO, LIQ_NUMERO, OBRA_MEDICAO_NUMERO) VALUES (5010, 501, 1, 2024, 53, 1, "
            "3)",
            "INSERT INTO CON_LIQUIDACAO_ITENS (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
            " EMP_N_EMPENHO, LIQ_NUMERO, ILIQ_CODIGO, DESD_ELEMENTO, DESD_SUBELEMENTO,"
            " DESD_DESDOBRAMENTO, ILIQ_UNI_MEDIDA, ILIQ_VALOR) VALUES (5010, 501, 1, 2024, 53, 1,"
            " 1, '30', '16', '00', 5, 10)",
            "INSERT INTO CON_LIQUIDACAO_FATURA (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
            " EMP_N_EMPENHO, LIQ_NUMERO, CODIGO_BARRAS, TIPO) VALUES (5010, 501, 1, 2024, 53, 1,"
            " '8369', 0)",
            "INSERT INTO CON_LIQUIDACAO_REQUISICAO (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO,"
            " EMP_N_EMPENHO, LIQ_NUMERO, CDREQUISICAO) VALUES (5010, 501, 1, 2024, 53, 1, 801)",
            "INSERT INTO CON_LIQUIDACAO_REQUISICAO_ITEM (ID, ID_REQUISICAO, CDITEMREQUISICAO,"
            " CDPRODUTO, NMPRODUTO) VALUES (5010, 5010, 1, 7, 'Cimento')",
            "INSERT INTO CON_FOLHA (ID, ID_LIQUIDACAO, ID_EMPENHO, LIQ_NUMERO, FOL_CODIGO,"
            " ENT_CODIGO, EXE_ANO, FOL_MES, EMP_N_EMPENHO) VALUES (5010, 501, 953, 1, 1, 1, 2024,"
            " 3, 53)",
            "INSERT INTO CON_RESCISAO (ID, ID_LIQUIDACAO, ID_EMPENHO, LIQ_NUMERO, ENT_CODIGO,"
            " EXE_ANO, EMP_N_EMPENHO, PESS_MATRICULA) VALUES (5010, 501, 953, 1, 1, 2024, 53, 77)",
            // The creditor's R-2010 event of March for the entity's establishment; an excluded
            // one of April.
            "INSERT INTO REINF_R2010 (ID, EVE_PERAPUR, IPS_CNPJPRESTADOR, EST_NRINSCESTAB,"
            " STATUS, WS_RECIBO) VALUES (1, '2024-03', '11222333000181', '03501509000106', 1,"
            " '1.2.3')",
            "INSERT INTO REINF_R2010 (ID, EVE_PERAPUR, IPS_CNPJPRESTADOR, EST_NRINSCESTAB,"
            " STATUS, WS_RECIBO) VALUES (2, '2024-04', '11222333000181', '03501509000106', 1,"
            " '4.5.6')",
            "INSERT INTO REINF_R9000 (ID, INF_TPEVENTO, REINF_EVT_ID) VALUES (1, 'R-2010', 2)"};
        // The registries of every state version, whichever the installation has.
        for (const char* state : {"MT", "MS", ""}) {
            const std::string s = std::string("'") + state + "'";
            sqls.push_back(
                "INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO,"
                " VERSAO_ESTADO, SUB_DESCRICAO) VALUES ('30', '01', 2024, " +
                s + ", 'Combustíveis')");
            sqls.push_back(
                "INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO,"
                " VERSAO_ESTADO, SUB_DESCRICAO) VALUES ('39', '01', 2024, " +
                s + ", 'Assinaturas de periódicos')");
            sqls.push_back(
                "INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                " DESCRICAO) VALUES ('500', 2024, " +
                s + ", 'Recursos livres')");
            sqls.push_back(
                "UPDATE OR INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO,"
                " VERSAO_ESTADO, DESCRICAO) VALUES (1, 2024, " +
                s + ", 'Geral') MATCHING (CODIGO, EXE_ANO, VERSAO_ESTADO)");
        }
        for (const std::string& sql : sqls) db->ExecuteSql(sql);
        // The registries answer for the installation's state, read once at start.
        db->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MT' WHERE ID = 1");
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening({}, std::chrono::seconds(60)))
            << Session->Server().Console();
    }

    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        auto client = Session->Client();
        return Answer(client.Get(kRoot + APath, AHeaders));
    }
    static size_t Size(const TJson& AValue) { return AValue.is_array() ? AValue.size() : 0; }
};

TEST_F(ConLiquidacaoReadTest, TheDetailCarriesEveryPartAndAsksTynForTheOfficer) {
    TAnswer detail;
    std::vector<TTynStandIn::TCall> calls;
    {
        TTynStandIn tyn(Session->Database());
        detail = Get("detalhe/?id=501");
        calls = tyn.Calls();
        // No registration, or an entity that does not keep the signatories' officer: Tyn is not
        // asked.
        EXPECT_EQ(Get("detalhe/?id=502").Body["data"]["responsavelDesc"], "");
        Session->Database()->ExecuteSql(
            "UPDATE CON_CONFIGURACOES SET USAR_RESP_LIQUID_ASSINAT = 'N'");
        EXPECT_EQ(Get("detalhe/?id=501").Body["data"]["responsavelDesc"], "");
        Session->Database()->ExecuteSql(
            "UPDATE CON_CONFIGURACOES SET USAR_RESP_LIQUID_ASSINAT = 'S'");
        EXPECT_EQ(tyn.Calls().size(), 1u);
    }
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["id"], 501);
    EXPECT_EQ(d["liqNumero"], 1);
    EXPECT_EQ(d["responsavelDesc"], "Maria Souza");
    // The sub-element of the liquidation's own element.
    EXPECT_EQ(d["subDescricao"], "Combustíveis");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Type, "edtOpen");
    EXPECT_EQ(calls[0].Body["exportFieldsTypes"], true);
    EXPECT_NE(calls[0].Command.find("FROM TBL_CONTRATO CTR"), std::string::npos);
    EXPECT_NE(calls[0].Command.find("WHERE CTR.CONT_CODIGO = 77"), std::string::npos)
        << calls[0].Command;
    for (const char* member : {"liquidacaoFonte", "adiantamento", "diaria", "bilhete", "folha",
                               "rescisao", "medicao", "liquidacaoItens", "reciboPgto",
                               "liquidacaoReinf", "boletoFaturas", "requisicaoDetalheArray"})
        EXPECT_EQ(Size(d[member]), 1u) << member << ": " << d[member].dump();
    EXPECT_EQ(d["liquidacaoFonte"][0]["id"], 5010);
    EXPECT_EQ(Size(d["requisicaoDetalheArray"][0]["conLiquidacaoRequisicaoItemArray"]), 1u);
    // Only the invoice with INSS withholding shows its service invoices and their processes.
    ASSERT_EQ(Size(d["notaFiscal"]), 2u) << d["notaFiscal"].dump();
    for (const TJson& invoice : d["notaFiscal"]) {
        if (invoice["id"] == 5011) {
            ASSERT_EQ(Size(invoice["notaServico"]), 1u) << invoice.dump();
            EXPECT_EQ(Size(invoice["notaServico"][0]["dadosSevicosPr"]), 1u);
            EXPECT_EQ(Size(invoice["notaServico"][0]["dadosSevicosAd"]), 1u);
        } else {
            EXPECT_EQ(Size(invoice["notaServico"]), 0u) << invoice.dump();
        }
    }
    EXPECT_TRUE(d["receita_extra"].is_array());
    EXPECT_TRUE(d["receita_orcamentaria"].is_array());

    // Tyn does not answer: the detail still comes, without the name, and the log says why.
    const TAnswer unanswered = Get("detalhe/?id=501");
    ASSERT_EQ(unanswered.Status, 200) << unanswered.Body.dump();
    EXPECT_EQ(unanswered.Body["data"]["responsavelDesc"], "");
    EXPECT_EQ(Size(unanswered.Body["data"]["notaFiscal"]), 2u);
    EXPECT_TRUE(Session->Server().WaitConsole("TConLiquidacaoDAO.getPessName"))
        << Session->Server().Console();
}

TEST_F(ConLiquidacaoReadTest, ADetailOfNothingIsRefusedAndSeveralGiveTheFirst) {
    const TAnswer missing = Get("detalhe/?id=999999");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar a liquidação detalhada");
    EXPECT_EQ(missing.Body["error"], "Liquidação não localizada.") << missing.Body.dump();
    const TAnswer first = Get("detalhe/?empNEmpenho=53");
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body["data"]["id"], 501);
}

TEST_F(ConLiquidacaoReadTest, TheListPagesAndFilters) {
    const TAnswer page =
        Get("?empNEmpenho=53", {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    const TJson& rows = page.Body["data"]["conLiquidacaos"];
    ASSERT_EQ(Size(rows), 1u) << page.Body.dump();
    EXPECT_EQ(rows[0]["id"], 502);
    EXPECT_EQ(rows[0]["creNome"], "Construtora Delta");
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "2") << page.Body.dump();
    const TAnswer one = Get("?liqNumero=1");
    ASSERT_EQ(Size(one.Body["data"]["conLiquidacaos"]), 1u) << one.Body.dump();
    EXPECT_EQ(one.Body["data"]["conLiquidacaos"][0]["id"], 501);
    // Another exercise holds none of them.
    const TAnswer none = Get("", {{"exercicio", "2023"}});
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object()) << none.Body.dump();
}

TEST_F(ConLiquidacaoReadTest, TheReceiptOfTheCreditorsEvent) {
    const std::string route = "VerificaEventoRetificacaoCredor?entCodigo=1&cpfCnpj=11222333000181";
    TAnswer answer = Get(route + "&periodo=2024-03");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"], (TJson{{"wsRecibo", "1.2.3"}}));
    // Excluded, or none at all: an empty receipt.
    EXPECT_EQ(Get(route + "&periodo=2024-04").Body["data"], (TJson{{"wsRecibo", ""}}));
    EXPECT_EQ(Get(route + "&periodo=2024-05").Body["data"], (TJson{{"wsRecibo", ""}}));
    answer = Get(route);
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"],
              "Falha ao requisitar o valor disponivel para anular a liquidação ");
    EXPECT_EQ(answer.Body["error"], "Obrigatório informar uma periodo válido.");
    answer = Get("VerificaEventoRetificacaoCredor?periodo=2024-03");
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["error"], "Obrigatório informar uma cpfCnpj válido.");
}

}  // namespace con_liquidacao_read_tests
