// The documents of a closed exercise that no posting reaches: a bank remittance, a stand-alone
// cheque, an advance and its accountability (which posts the expense), a restos invoice's service
// row and its processes, a decree's publication data and the decrees' batch, a benefit, an
// advertising accountability, an appropriation block, a debt inscription, the imports of the opening balances
// and of the restos into the year, the appropriations and the revenue forecast, the forecast
// entries, the financial quotas and their reallocations, the debt movements and the PCASP
// adjustments of bank accounts and account types. With 2025 closed each
// save, change and delete is refused with the sentence that names the closed year and nothing is
// written (the batch starts no job); once reopened, the stored ones are changed and deleted and
// the saves are judged by their own rules again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace closed_exercise_documents_tests {

using TJson = nlohmann::ordered_json;

const std::string kV1 = "/api/v1/torvane/contabil/";
const std::string kClosed =
    "O exercício 2025 está fechado: reabra o exercício para lançar ou alterar documentos.";

// Stored in 2025 of entity 1: a remittance (9801), a cheque (9802), an advance (9803), a restos
// invoice's service row (9804) and a decree (9805).
class ClosedExerciseDocumentsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_REMESSA_BANCO (ID, COC_CODIGO, CONVENIO, SEGMENTO_J, VALOR_REMESSA,"
              " EXE_ANO, ENT_CODIGO) VALUES (9801, 31, '123', 0, 50, 2025, 1)",
              "INSERT INTO CON_CHEQUEAVULSO (ID, CHEQUE, COC_CODIGO, ENT_CODIGO, DATA, CRE_CODIGO,"
              " UTILIZACAO, VALOR) VALUES (9802, 4711, 31, 1, '2025-03-05', 10, 'Tarifa', 30)",
              "INSERT INTO CON_ADIANTAMENTO (ID, SOL_NUMERO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
              " LIQ_NUMERO, ADT_TIPO, ADT_DATA, ADT_DATALIMITE, ADT_VALOR, ADT_OBJETIVO)"
              " VALUES (9803, 98, 2025, 1, 1, 1, 0, '2025-03-02', '2025-03-30', 200, 'Viagem')",
              "INSERT INTO CON_NOTA_FISCAL_RESTOS_SERVICO (ID, ENT_CODIGO, EXE_ANO, EMP_ANO,"
              " EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, TPS_TPSERVICO)"
              " VALUES (9804, 1, 2025, 2024, 5, 1, 'A', '77', 1)",
              "INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, DEC_TIPO, DEC_DATA, DEC_DIA,"
              " DEC_VALOR, ENT_CODIGO, MES_MES) VALUES (9805, 9805, 2025, 1, '2025-03-10', 10, 0,"
              " 1, 3)",
              "INSERT INTO TBO_DESPESA (ID, DES_CODREDUZIDO, EXE_ANO, ENT_CODIGO, DES_VALOR_FIXA)"
              " VALUES (9811, 9811, 2025, 1, 0)",
              "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, EXE_ANO, ENT_CODIGO, REO_DESCRICAO)"
              " VALUES (9812, 9812, 2025, 1, 'Prevista')",
              "INSERT INTO CON_PREV_RECEITA (ID, PRE_NLANC, EXE_ANO, ENT_CODIGO, PRE_MES, PRE_DIA,"
              " PRE_DATA, REO_CODIGO, ID_RECEITA, PRE_VALOR) VALUES (9813, 9813, 2025, 1, 3, 10,"
              " '2025-03-10', 9812, 9812, 10)",
              "INSERT INTO CON_REMAN_COTA_FIN (ID, CODIGO, ENT_CODIGO, EXE_ANO, MES, DATA)"
              " VALUES (9814, 9814, 1, 2025, 3, '2025-03-10')",
              "INSERT INTO CON_MOV_DIVIDA (ID, MDIV_CODIGO, ENT_CODIGO, EXE_ANO, MDIV_TIPO,"
              " MDIV_DATA, CONT_CODIGO, CONT_ANO, CONT_TIPO, MDIV_VALOR)"
              " VALUES (9815, 9815, 1, 2025, 'I', '2025-03-10', 7, 2020, 1, 50)",
              "INSERT INTO CON_CONTA_CORRENTE_AJUSTES (ID, COC_CODIGO, EXE_ANO, ENT_CODIGO,"
              " PCASP_CODIGO) VALUES (9816, 31, 2025, 1, '111110000')",
              "INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (ID, TCE_CODIGO, EXE_ANO, ENT_CODIGO,"
              " PCASP_CODIGO) VALUES (9817, 9817, 2025, 1, '111110000')"})
            db->ExecuteSql(sql);
    }

    // A request of entity 1, March 2025, by the administrator.
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const TJson& ABody = nullptr) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Session->Token());
        const httplib::Headers headers = {
            {"entidade", "1"}, {"exercicio", "2025"}, {"competencia", "3"}};
        const std::string path = kV1 + APath;
        const std::string body = ABody.is_null() ? std::string() : ABody.dump();
        return Answer(AMethod == "DELETE" ? client.Delete(path, headers)
                      : AMethod == "PUT"  ? client.Put(path, headers, body, "application/json")
                                          : client.Post(path, headers, body, "application/json"));
    }
    static int64_t Count(const std::string& AFrom) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AFrom)["N"]
            .AsInteger();
    }
    static void SetState(int AState) {
        const TAnswer answer = Send("PUT", "exercicio/", {{"exeAno", 2025}, {"exeFechado", AState}});
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    }
};

// A route, its body, the rows a refusal leaves as they were, and whether it is sent again once
// the year is reopened (an import is not: it would run).
struct TUse {
    const char* Name;
    std::string Method;
    std::string Path;
    TJson Body;
    std::string Rows;
    bool Again = true;
};

TEST_F(ClosedExerciseDocumentsTest, AClosedExercisesDocumentsTakeNoChange) {
    const TJson remittance = {{"id", 9801},          {"cocCodigo", 31},  {"convenio", "123"},
                              {"segmentoJ", 0},      {"valorRemessa", 60},
                              {"conRemessaBancoItensArray", TJson::array()}};
    const TJson cheque = {{"id", 9802},       {"cheque", 4712},       {"cocCodigo", 31},
                          {"entCodigo", 1},   {"data", "06/03/2025"}, {"creCodigo", 10},
                          {"utilizacao", "Tarifa"}, {"valor", 40}};
    const TJson advance = {{"solNumero", 0},      {"empNEmpenho", 1},
                           {"liqNumero", 1},      {"adtTipo", 0},
                           {"adtData", "02/03/2025"}, {"adtDatalimite", "30/03/2025"},
                           {"adtValor", 100},     {"adtObjetivo", "Curso"}};
    const TJson accountability = {{"id", 9803},
                                  {"solNumero", 98},
                                  {"dataPrestacaoContas", "20/03/2025"},
                                  {"aprovacaoPrestacaoContas", "S"},
                                  {"dadosDocumentos", TJson::array()}};
    const TJson service = {{"id", 0},           {"empAno", 2024},  {"empNEmpenho", 5},
                           {"liqNumero", 1},    {"notSerie", "B"}, {"notNumero", "78"},
                           {"tpsTpservico", 1}};
    const TJson process = {{"id", 0}, {"idServicoNf", 9804}, {"valorNretido", 10}};
    const std::string publication =
        "condecretos/publicacao/9805?dataPublicacao=12/03/2025&veiculocomunicacao=Diario";
    const std::vector<TUse> uses = {
        {"remittance save", "POST", "banco/remessa/", remittance,
         "CON_REMESSA_BANCO WHERE ID = 9801 AND VALOR_REMESSA = 50"},
        {"remittance delete", "DELETE", "banco/remessa/9801", nullptr,
         "CON_REMESSA_BANCO WHERE ID = 9801"},
        {"cheque save", "POST", "chequeavulso/", cheque,
         "CON_CHEQUEAVULSO WHERE ID = 9802 AND CHEQUE = 4711"},
        {"cheque delete", "DELETE", "chequeavulso/9802", nullptr,
         "CON_CHEQUEAVULSO WHERE ID = 9802"},
        {"advance save", "POST", "adiantamento/", advance, "CON_ADIANTAMENTO WHERE ID = 9803"},
        {"advance accountability", "POST", "adiantamento/prestacaoContas", accountability,
         "CON_ADIANTAMENTO WHERE ID = 9803 AND DATA_PRESTACAO_CONTAS IS NULL"},
        {"advance delete", "DELETE", "adiantamento/9803", nullptr,
         "CON_ADIANTAMENTO WHERE ID = 9803"},
        {"restos service row save", "POST", "notaservicorestos/", service,
         "CON_NOTA_FISCAL_RESTOS_SERVICO WHERE ENT_CODIGO = 1"},
        {"restos service row delete", "DELETE", "notaservicorestos/9804", nullptr,
         "CON_NOTA_FISCAL_RESTOS_SERVICO WHERE ID = 9804"},
        {"restos service process save", "POST", "notaservicorestosprocpr/", process,
         "CON_NOTA_RESTOS_SERV_PROC_PR WHERE ID_SERVICO_NF = 9804"},
        {"decree publication", "POST", publication, nullptr,
         "CON_DECRETOS WHERE ID = 9805 AND DATA_PUBLICACAO IS NULL"},
        {"decree batch", "POST", "condecretos/decretolote",
         {{"condecretosLote", TJson::array({{{"id", 9805}}})}}, "TBL_PROTOCOLO_REQUISICOES"},
        {"decree document upload", "POST", "condecretos/upload/9805?ids=9805", nullptr,
         "CON_DECRETOS WHERE ID = 9805 AND ARQ_REPOSITORIO IS NULL", false},
        {"benefit save", "POST", "beneficios/",
         {{"codigo", 0}, {"empNEmpenho", 1}, {"idEmpenho", 1}, {"valorPrestacaoContas", 10},
          {"dataPrestacaoContas", "10/03/2025"}, {"aprovacaoPrestacaoContas", "S"}},
         "CON_BENEFICIOS"},
        {"benefit delete", "DELETE", "beneficios/987654", nullptr, "CON_BENEFICIOS"},
        {"advertising accountability save", "POST", "prestacaoContasPublicidade/",
         {{"conPrestContas", TJson::array({{{"idPagamento", 1}, {"empAno", 2025}}})}},
         "CON_PREST_CONTAS_PUBLICIDADE"},
        {"advertising accountability delete", "DELETE", "prestacaoContasPublicidade/1/2025",
         nullptr, "CON_PREST_CONTAS_PUBLICIDADE"},
        {"appropriation block save", "POST", "bloqueiodotacao/",
         {{"id", 0}, {"desCodigo", 1}, {"valor", 10}, {"data", "10/03/2025"}}, "CON_SALDO_BLOQUEADO"},
        {"appropriation block delete", "DELETE", "bloqueio/987654", nullptr,
         "CON_SALDO_BLOQUEADO"},
        {"debt inscription save", "POST", "dativainscricao/",
         {{"id", 0}, {"reoCodreduzido", 1}, {"anoInscricao", 2025}, {"anoReferencia", 2024},
          {"datDescricao", "IPTU"}, {"datValor", 10}, {"datTipoInscricao", "I"}},
         "CON_DATIVA_INSCRICAO"},
        {"debt inscription delete", "DELETE", "dativainscricao/987654", nullptr,
         "CON_DATIVA_INSCRICAO"},
        {"appropriation change", "PUT", "despesa/",
         {{"desCodreduzido", 9811}, {"exeAno", 2025}, {"entCodigo", 1}, {"desValorFixa", 90}},
         "TBO_DESPESA WHERE ID = 9811 AND DES_VALOR_FIXA = 0"},
        {"appropriation insert", "POST", "despesa/", {{"desCodreduzido", 0}, {"desValorFixa", 90}},
         "TBO_DESPESA WHERE EXE_ANO = 2025"},
        {"revenue forecast change", "PUT", "receita/",
         {{"reoCodreduzido", 9812}, {"exeAno", 2025}, {"entCodigo", 1},
          {"reoDescricao", "Mudada"}},
         "TBO_RECEITA WHERE ID = 9812 AND REO_DESCRICAO = 'Prevista'"},
        {"revenue forecast insert", "POST", "receita/",
         {{"reoCodreduzido", 0}, {"reoDescricao", "Nova"}}, "TBO_RECEITA WHERE EXE_ANO = 2025"},
        {"revenue forecast entry save", "POST", "lancreceitaprev/",
         {{"preNlanc", 0}, {"preData", "10/03/2025"}, {"reoCodigo", 9812}, {"idReceita", 9812},
          {"preValor", 10}},
         "CON_PREV_RECEITA WHERE EXE_ANO = 2025"},
        {"revenue forecast entry realised", "POST",
         "lancreceitaprev/realizada/9813?preDataRealizada=11/03/2025", nullptr,
         "CON_PREV_RECEITA WHERE ID = 9813 AND PRE_DATA_REALIZADA IS NULL"},
        {"revenue forecast entry delete", "DELETE", "lancreceitaprev/9813", nullptr,
         "CON_PREV_RECEITA WHERE ID = 9813"},
        {"financial quotas save", "POST", "cotasfinanceiras",
         {{"conCotasFinanceirasLote",
           TJson::array({{{"catCodreduzido", 1}, {"mes", 3}, {"valor", 0}}})}},
         "CON_COTAS_FINANCEIRAS WHERE EXE_ANO = 2025"},
        {"quota reallocation save", "POST", "remancotasfinanceira/",
         {{"codigo", 0}, {"data", "10/03/2025"}, {"mes", 3}}, "CON_REMAN_COTA_FIN"},
        {"quota reallocation delete", "DELETE", "remancotasfinanceira/9814", nullptr,
         "CON_REMAN_COTA_FIN WHERE ID = 9814"},
        {"debt movement insert", "POST", "movdivida/",
         {{"id", 0}, {"mdivTipo", "I"}, {"mdivData", "10/03/2025"}, {"mdivValor", 10},
          {"contCodigo", 7}, {"contAno", 2020}, {"contTipo", 1}},
         "CON_MOV_DIVIDA"},
        {"debt movement change", "PUT", "movdivida/",
         {{"id", 9815}, {"exeAno", 2025}, {"mdivTipo", "I"}, {"mdivData", "10/03/2025"},
          {"mdivValor", 60}, {"contCodigo", 7}, {"contAno", 2020}, {"contTipo", 1}},
         "CON_MOV_DIVIDA WHERE ID = 9815 AND MDIV_VALOR = 50"},
        {"debt movement delete", "DELETE", "movdivida/9815", nullptr,
         "CON_MOV_DIVIDA WHERE ID = 9815"},
        {"appropriation delete", "DELETE", "despesa/9811", nullptr, "TBO_DESPESA WHERE ID = 9811"},
        {"revenue forecast delete", "DELETE", "receita/9812", nullptr,
         "TBO_RECEITA WHERE ID = 9812"},
        {"bank account adjustment delete", "DELETE", "contacorrente/ajustes/9816", nullptr,
         "CON_CONTA_CORRENTE_AJUSTES WHERE ID = 9816"},
        {"account type adjustment delete", "DELETE", "tipopatrimoniais/ajustes/9817", nullptr,
         "CON_TIPO_CONTA_EXTRA_AJUSTES WHERE ID = 9817"},
        {"opening balances import", "POST", "importacaosaldosiniciais/?consolidado=N",
         TJson::object(), "TBL_PROTOCOLO_REQUISICOES", false},
        {"restos import", "POST", "importacaorestos/?consolidado=N", TJson::object(),
         "TBL_PROTOCOLO_REQUISICOES", false}};

    SetState(1);
    for (const TUse& use : uses) {
        SCOPED_TRACE(use.Name);
        const int64_t before = Count(use.Rows);
        const TAnswer answer = Send(use.Method, use.Path, use.Body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_FALSE(answer.Body.value("status", true)) << answer.Body.dump();
        EXPECT_NE(answer.Body.dump().find(kClosed), std::string::npos) << answer.Body.dump();
        EXPECT_EQ(Count(use.Rows), before);
    }

    // Reopened, no route names the closed year; the stored documents are changed and deleted.
    SetState(0);
    for (const TUse& use : uses) {
        if (!use.Again)
            continue;
        SCOPED_TRACE(use.Name);
        const TAnswer answer = Send(use.Method, use.Path, use.Body);
        EXPECT_EQ(answer.Body.dump().find("está fechado"), std::string::npos)
            << answer.Body.dump();
    }
    WaitJobsEnded();
    for (const char* gone :
         {"CON_REMESSA_BANCO WHERE ID = 9801", "CON_CHEQUEAVULSO WHERE ID = 9802",
          "TBO_DESPESA WHERE ID = 9811", "TBO_RECEITA WHERE ID = 9812", "CON_PREV_RECEITA WHERE ID = 9813",
          "CON_REMAN_COTA_FIN WHERE ID = 9814", "CON_MOV_DIVIDA WHERE ID = 9815",
          "CON_CONTA_CORRENTE_AJUSTES WHERE ID = 9816",
          "CON_TIPO_CONTA_EXTRA_AJUSTES WHERE ID = 9817",
          "CON_NOTA_FISCAL_RESTOS_SERVICO WHERE ID = 9804",
          "CON_DECRETOS WHERE ID = 9805 AND DATA_PUBLICACAO IS NULL"})
        EXPECT_EQ(Count(gone), 0) << gone;
    EXPECT_EQ(Count("CON_DECRETOS WHERE ID = 9805 AND VEIC_COMUNICACAO = 'Diario'"), 1);
}

}  // namespace closed_exercise_documents_tests
