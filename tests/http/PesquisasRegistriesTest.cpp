// The search routes of the general registries, the LRF annexes, the investment, public-debt and
// financial-movement classifications and the EFD-Reinf codes, over HTTP to the real server.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/QueryText.hpp"
#include "Session.hpp"

namespace pesquisas_registries_tests {

using TJson = nlohmann::ordered_json;
using TParams = testing_support::TQueryParams;

const std::string kBase = "/api/v1/torvane/contabil/pesquisas/";

// The rows every case reads: exercise 2024, entity 1, a client of Mato Grosso do Sul.
const char* const kFixture[] = {
    "INSERT INTO TI_TIPO_RESPONSABILIDADE (CODIGO, IDENTIFICADOR, DESCRICAO)"
    " VALUES (1, 10, 'Ordenador de despesa')",
    "INSERT INTO TI_TIPO_ENSINO (CODIGO, DESCRICAO) VALUES (1, 'Ensino Fundamental')",
    "INSERT INTO REINF_TI_TIPO_SERVICO (ID, CODIGO, DESCRICAO) VALUES (1, 100000001, 'Limpeza')",
    "INSERT INTO REINF_TI_TIPO_SERVICO (ID, CODIGO, DESCRICAO)"
    " VALUES (2, 100000002, 'Alimentação')",
    "INSERT INTO SRV_TIPO_LOGRADOURO (ID, DESCRICAO) VALUES (3, 'Rua')",
    "INSERT INTO SRV_TIPO_LOGRADOURO (ID, DESCRICAO) VALUES (1, 'Travessa')",
    "INSERT INTO SRV_TIPO_LOGRADOURO (ID, DESCRICAO) VALUES (2, 'Avenida')",
    "INSERT INTO TI_MODALIDADE_LICITACAO (MLIC_CODIGO, MLIC_DESCRICAO, VERSAO_ESTADO, MLICR_CODIGO)"
    " VALUES (1, 'Convite', 'MS', 5)",
    "INSERT INTO TI_MODALIDADE_LICITACAO (MLIC_CODIGO, MLIC_DESCRICAO, VERSAO_ESTADO, MLICR_CODIGO)"
    " VALUES (1, 'Convite de MT', 'MT', 6)",
    "INSERT INTO TI_FUNDAMENTACAO_LEGAL (CODIGO, EXE_ANO, DESCRICAO) VALUES (69, 2024, 'Art. 69')",
    "INSERT INTO TI_FUNDAMENTACAO_LEGAL (CODIGO, EXE_ANO, DESCRICAO) VALUES (70, 2024, 'Art. 70')",
    "INSERT INTO TI_FUNDAMENTACAO_LEGAL (CODIGO, EXE_ANO, DESCRICAO) VALUES (71, 2023, 'Art. 71')",
    "INSERT INTO TI_DOCUMENTO_SICOM (CODIGO, CODIGO_SICOM, DESCRICAO) VALUES (1, 11, 'Nota fiscal')",
    "INSERT INTO SRV_ESTADOS (ID, DESCRICAO, UF) VALUES (50, 'Mato Grosso do Sul', 'MS')",
    "INSERT INTO SRV_CIDADES (ID, DESCRICAO, LDESCRICAO, ESTADO, DATA_FUNDACAO)"
    " VALUES (1, 'Campo Grande', 'CAMPO GRANDE', 50, '1977-10-11')",
    "INSERT INTO SRV_CIDADES (ID, DESCRICAO, LDESCRICAO, ESTADO) VALUES (2, 'Sem estado', '', 99)",
    "INSERT INTO TI_MODALIDADE_BAIXA_DIVIDA (ID, CODIGO, EXE_ANO, MBDA_CODIGO, MBDA_DESCRICAO)"
    " VALUES (1, 3, 2024, 30, 'Pagamento')",
    "INSERT INTO TI_MODALIDADE_BAIXA_DIVIDA (ID, CODIGO, EXE_ANO, MBDA_CODIGO, MBDA_DESCRICAO)"
    " VALUES (2, 3, 2023, 31, 'Pagamento de 2023')",
    "INSERT INTO TI_TIPO_MOVIMENTACAO_FINANCEIRA (ID, CODIGO, EXE_ANO, TMOVF_CODIGO, TMOVF_DESCRICAO)"
    " VALUES (1, 1, 2024, 201, 'Ingresso')",
    "INSERT INTO TI_TIPO_MOVIMENTACAO_FINANCEIRA (ID, CODIGO, EXE_ANO, TMOVF_CODIGO, TMOVF_DESCRICAO)"
    " VALUES (2, 2, 2024, 102, 'Estorno')",
    "INSERT INTO TI_TIPO_MOVIMENTACAO_FINANCEIRA (ID, CODIGO, EXE_ANO, TMOVF_CODIGO, TMOVF_DESCRICAO)"
    " VALUES (3, 3, 2024, 101, 'Dispêndio')",
    "INSERT INTO TI_TIPO_MOVIMENTACAO_FINANCEIRA (ID, CODIGO, EXE_ANO, TMOVF_CODIGO, TMOVF_DESCRICAO)"
    " VALUES (4, 4, 2024, 301, 'Outro')",
    // Annex 53: lines 10 (twice) and 11 (no description) are classifications, 12 is not.
    "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, LINHA, DESCRICAO, LINHA_FILHA)"
    " VALUES (1, 2024, 53, 10, ' Renda Fixa ', 'S')",
    "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, LINHA, DESCRICAO, LINHA_FILHA)"
    " VALUES (2, 2024, 53, 11, NULL, 'S')",
    "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, LINHA, DESCRICAO, LINHA_FILHA)"
    " VALUES (3, 2024, 53, 12, 'Investimentos', 'N')",
    "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, LINHA, DESCRICAO, LINHA_FILHA)"
    " VALUES (4, 2023, 53, 10, 'Renda Fixa de 2023', 'S')",
    "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, LINHA, DESCRICAO, LINHA_FILHA)"
    " VALUES (5, 2024, 54, 1, 'Outro anexo', 'S')",
    "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, LINHA, DESCRICAO, LINHA_FILHA)"
    " VALUES (6, 2024, 53, 10, 'Renda Fixa', 'S')",
    "INSERT INTO TI_TIPO_INVESTIMENTO (ID, EXE_ANO, VERSAO_ESTADO, TINV_CODIGO, TINV_DESCRICAO,"
    " PERC_LIMITE, ID_TCE, TIPO_SEGMENTO) VALUES (1, 2024, 'MS', 7, 'Títulos públicos', 12.5, 10, 2)",
    "INSERT INTO TI_TIPO_INVESTIMENTO (ID, EXE_ANO, VERSAO_ESTADO, TINV_CODIGO, TINV_DESCRICAO,"
    " PERC_LIMITE, ID_TCE, TIPO_SEGMENTO) VALUES (2, 2024, 'MT', 7, 'Títulos de MT', 1, 10, 2)",
    "INSERT INTO TI_TIPO_INVESTIMENTO (ID, EXE_ANO, VERSAO_ESTADO, TINV_CODIGO, TINV_DESCRICAO,"
    " PERC_LIMITE, ID_TCE, TIPO_SEGMENTO) VALUES (3, 2023, 'MS', 7, 'Títulos de 2023', 1, 10, 2)",
    "INSERT INTO TI_TIPO_DIVIDA_PUBLICA (DIV_CODIGO, VERSAO_ESTADO, DIV_DESCRICAO)"
    " VALUES (1, 'MS', 'Dívida contratual')",
    "INSERT INTO TI_TIPO_DIVIDA_PUBLICA (DIV_CODIGO, VERSAO_ESTADO, DIV_DESCRICAO)"
    " VALUES (2, 'MT', 'Dívida de MT')",
    "INSERT INTO TI_TIPO_DOCUMENTO_DIVERSO (TDD_CODIGO, TDD_DESCRICAO, TDD_CARGADEZEMBRO,"
    " TDD_CARGAESPECIALGOV, TDD_CARGAESPECIALPPA, TDD_CARGAESPECIALLDO, TDD_CARGAESPECIALLOA,"
    " TDD_OBS) VALUES (1, 'Lei', 'S', 'N', 'S', 'N', 'N', 'Observação')",
    // Natures: of both kinds, of natural persons only, of none.
    "INSERT INTO REINF_TI_NATUREZA (ID, ID_GRUPO, NATUREZA, DESCRICAO, EXT_PF, EXT_PJ,"
    " TIPO_PESSOA, TRIBUTO) VALUES (1, 10, '10001', 'Ambas', 'S', 'S', 'PJ/PF', 'IR/CSLL')",
    "INSERT INTO REINF_TI_NATUREZA (ID, ID_GRUPO, NATUREZA, DESCRICAO, EXT_PF, EXT_PJ,"
    " TIPO_PESSOA, TRIBUTO) VALUES (2, 10, '10002', 'Física', 'S', 'N/A', 'PF', 'INSS')",
    "INSERT INTO REINF_TI_NATUREZA (ID, ID_GRUPO, NATUREZA, DESCRICAO, EXT_PF, EXT_PJ,"
    " TIPO_PESSOA, TRIBUTO) VALUES (3, 10, '10003', 'Nenhuma', 'N/A', 'N/A', 'PJ', 'ir')",
    "INSERT INTO REINF_TI_CLASS_TRIBUT (ID, CODIGO, DESCRICAO, INICIO, TERMINO)"
    " VALUES (1, 1, 'Tributação normal', '01/2018', '')",
    "INSERT INTO REINF_TI_PAIS (ID, CODIGO, NOME, DT_INICIAL) VALUES (1, '105', 'Brasil', "
    "'2018-01-01')",
    "INSERT INTO REINF_TI_RENDIMENTOS_EXT (ID, CODIGO, DESCRICAO) VALUES (1, 500, 'Sem relação')",
    // EFD-Reinf groups: entity 2 reports for 1 and 3; entity 4 for itself.
    "UPDATE CON_ENTIDADE SET ES_NAT_JURIDICA_RESP = 2, TIPO_UNIDADEG = 2 WHERE ENT_CODIGO = 1",
    "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Prefeitura')",
    "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ES_NAT_JURIDICA_RESP) VALUES (3, 'Fundo', 2)",
    "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (4, 'Câmara')",
    "UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (7, 'Credor')"
    " MATCHING (CRE_CODIGO)",
    // Annex settings: a municipality of the larger population class.
    "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, MUNIC_HABITANTES)"
    " VALUES (900, 1, 'S') MATCHING (ENT_CODIGO)",
    // Annex 1 (type 1): its periods of the legislative and the executive, of each population
    // class and one without a government type.
    "INSERT INTO LRF_ANEXO (EXE_ANO, NUMERO, TIPO, ENVIO, DESCRICAO, ORDEM, POR_UG, CONSOLIDADO)"
    " VALUES (2024, 1, 1, 1, 'Balanço Orçamentário', 1, 0, 0)",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 1, 1, 1, 1, 'B', 'L', 'A')",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 1, 1, 1, 1, 'B', 'E', 'A')",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 1, 1, 1, 2, 'Q', 'L', '+')",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 1, 1, 1, 1, 'S', 'L', '-')",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 1, 1, 1, 2, 'B', NULL, 'A')",
    // Annex 5 (type 2), yearly.
    "INSERT INTO LRF_ANEXO (EXE_ANO, NUMERO, TIPO, ENVIO, DESCRICAO, POR_UG)"
    " VALUES (2024, 5, 2, 1, 'Disponibilidade de Caixa', 0)",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 5, 2, 1, 1, 'A', 'L', 'A')",
    // Annexes of type 3: 3 (always consolidated), 11 (not for unit type 2), 12 (for it).
    "INSERT INTO LRF_ANEXO (EXE_ANO, NUMERO, TIPO, ENVIO, DESCRICAO, TIPO_UG, CONSOLIDADO)"
    " VALUES (2024, 3, 3, 1, 'Anexo 3', '9', 0)",
    "INSERT INTO LRF_ANEXO (EXE_ANO, NUMERO, TIPO, ENVIO, DESCRICAO, TIPO_UG, CONSOLIDADO)"
    " VALUES (2024, 11, 3, 1, 'Anexo 11', '1,3', 1)",
    "INSERT INTO LRF_ANEXO (EXE_ANO, NUMERO, TIPO, ENVIO, DESCRICAO, TIPO_UG, CONSOLIDADO)"
    " VALUES (2024, 12, 3, 1, 'Anexo 12', '2,4', 1)",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 3, 3, 1, 1, 'A', 'E', 'A')",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 11, 3, 1, 1, 'A', 'E', 'A')",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 12, 3, 1, 1, 'A', 'E', 'A')",
    // Annex 100001 (type 4) always offers additional information.
    "INSERT INTO LRF_ANEXO (EXE_ANO, NUMERO, TIPO, ENVIO, DESCRICAO, INFORMACAOADICIONAL)"
    " VALUES (2024, 100001, 4, 1, 'PPA', 'N')",
    "INSERT INTO LRF_ANEXO_PERIODO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO, NUM_PERIODO,"
    " TIPO_PERIODO, TIPO_GOVERNO, NUM_HABITANTES) VALUES (2024, 100001, 4, 1, 1, 'A', 'E', 'A')",
    // Additional information: laws of 2024 and 2017 with a decree each, bank accounts,
    // a programme of the multi-year plan.
    "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, LEI_DATA)"
    " VALUES (100, 2024, 1, '2024-02-10')",
    "INSERT INTO CON_DECRETOS (DEC_NDECRETO, EXE_ANO, NDECRETO2, DEC_NLEI, DEC_TIPO, DEC_DATA)"
    " VALUES (7, 2024, 7, 100, 1, '2024-03-01')",
    "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, LEI_DATA)"
    " VALUES (200, 2017, 1, '2017-05-02')",
    "INSERT INTO CON_DECRETOS (DEC_NDECRETO, EXE_ANO, NDECRETO2, DEC_NLEI, DEC_TIPO, DEC_DATA)"
    " VALUES (8, 2017, 8, 200, 1, '2017-06-01')",
    "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (1, 'Banco do Brasil', '001')",
    "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_AGENCIA,"
    " COC_CONTA, BAN_CODIGO, PCASP_CODIGO) VALUES (5, 1, 'Conta movimento', '12.3-45', '45.678-9', 1, '11111190000')",
    "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_AGENCIA,"
    " COC_CONTA, BAN_CODIGO, PCASP_CODIGO) VALUES (0, 1, 'Caixa', '1', '1', 1, '11111010000')",
    "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_AGENCIA,"
    " COC_CONTA, BAN_CODIGO, PCASP_CODIGO) VALUES (6, 2, 'Outra entidade', '1', '1', 1, '11111190000')",
    "INSERT INTO TBO_PROGRAMA (PRO_CODIGO, EXE_ANO, ENT_CODIGO, PRO_PROGRAMA, PRO_DESCRICAO,"
    " PRO_OBJETIVO) VALUES (1, 2024, 1, '0001', 'Gestão', 'Administrar')",
    "INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE)"
    " VALUES (1, 2024, 1, '02', '01')",
    "INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO) VALUES (904, '04', 'Adm')",
    "INSERT INTO TBO_SUBFUNCAO (SUB_CODIGO, SUB_SUBFUNCAO, SUB_DESCRICAO, FUN_CODIGO)"
    " VALUES (9122, '122', 'Administração Geral', 904)",
    "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT) VALUES (1, 2024, '2001')",
    "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT) VALUES (2, 2024, '9001')",
    "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
    " FUN_CODIGO, SUB_CODIGO, PRJ_CODIGO) VALUES (1, 2024, 1, 1, '02', '01', 904, 9122, 1)",
};

// Payment orders of creditor 7, each paying a liquidation that declares one income nature for
// the creditor: of entity 1 (nature 10001, and 10002), 3 and 4 in January, 1 in February.
struct TReinfOrder {
    int Numero, Entidade;
    const char* Data;
    int Natureza;
    double Valor;
};
const TReinfOrder kReinfOrders[] = {{1, 1, "2024-01-15", 1, 100.5}, {3, 3, "2024-01-20", 1, 10},
                                    {4, 4, "2024-01-20", 1, 10},    {5, 1, "2024-01-20", 2, 10},
                                    {6, 1, "2024-02-10", 1, 10}};

void SaveReinfOrder(IConnection& ADb, const TReinfOrder& AOrder) {
    const int id = 9000 + AOrder.Numero;
    ADb.ExecuteSql("INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO)"
                   " VALUES (?, ?, 2024, ?, 0)",
                   {id, AOrder.Numero, AOrder.Entidade});
    ADb.ExecuteSql("INSERT INTO CON_PAGAMENTO (ID, ID_OP, ID_LIQUIDACAO, EXE_ANO, ENT_CODIGO,"
                   " EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, PAG_DATA, PAG_VALOR)"
                   " VALUES (?, ?, ?, 2024, ?, ?, 1, 1, ?, ?)",
                   {id, id, id, AOrder.Entidade, id, AOrder.Data, AOrder.Valor});
    ADb.ExecuteSql("INSERT INTO CON_LIQUIDACAO_REINF (ID_LIQUIDACAO, ID_NATUREZA, CRE_CODIGO,"
                   " EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO) VALUES (?, ?, 7, 2024, ?, ?, 1)",
                   {id, AOrder.Natureza, AOrder.Entidade, id});
}

class PesquisasRegistriesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql : kFixture) db->ExecuteSql(sql);
        for (const TReinfOrder& order : kReinfOrders) SaveReinfOrder(*db, order);
        // The state version is read once, at start: the server starts again to serve MS.
        db->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MS' WHERE ID = 1");
        db.reset();
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
    }

    static TAnswer Get(const std::string& APath, const TParams& AQuery = {},
                       const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kBase + APath + testing_support::QueryString(AQuery), AHeaders));
    }
    // The rows of a list answer.
    static TJson Rows(const TAnswer& AAnswer, const std::string& AMember) {
        if (!AAnswer.Body.contains("data") || !AAnswer.Body["data"].contains(AMember))
            return TJson::array();
        return AAnswer.Body["data"][AMember];
    }
    // One member of every row, as text, in answer order.
    static std::vector<std::string> Column(const TAnswer& AAnswer, const std::string& AArray,
                                           const std::string& AMember) {
        std::vector<std::string> values;
        for (const TJson& row : Rows(AAnswer, AArray))
            values.push_back(row[AMember].is_string() ? row[AMember].get<std::string>()
                                                      : row[AMember].dump());
        return values;
    }
    static void ExpectRow(const TJson& ARow, const TJson& AExpected, const std::string& ALabel) {
        for (auto it = AExpected.begin(); it != AExpected.end(); ++it)
            EXPECT_EQ(ARow[it.key()], it.value()) << ALabel << " " << it.key();
    }
};

// Every route: a row found, nothing found (400 with its text or 200 with "data": {}), and a
// failure (a filter the builder refuses) answered with the route's failure text.
TEST_F(PesquisasRegistriesTest, EveryRouteFindsAnswersNothingAndFails) {
    struct TCase {
        std::string Path;
        TParams Own;          // the route's own parameters
        std::string Member;   // the rows' array
        std::string Key;      // a JSON name that filters
        std::string Found;    // a value of Key that matches the first expected row
        TJson Row;            // members of that row
        std::string NothingFound;  // empty: 200 with "data": {}
        std::string Failure;
    };
    const TCase cases[] = {
        {"tiporesponsabilidade/", {}, "tiTipoResponsabilidadeArray", "codigo", "1",
         {{"codigo", 1}, {"descricao", "Ordenador de despesa"}, {"identificador", 10}},
         "Falha ao requisitar o tipo de Responsabilidade",
         "Falha ao requisitar o tipo de Responsabilidade"},
        {"tipoensino/", {}, "tiTipoEnsinos", "codigo", "1",
         {{"codigo", 1}, {"descricao", "Ensino Fundamental"}},
         "Falha ao requisitar o Tipo de ensino", "Falha ao requisitar o Tipo de ensino"},
        {"reinftitiposervico/", {}, "reinfTiTipoServicos", "id", "1",
         {{"codigo", 100000001}, {"descricao", "Limpeza"}, {"id", 1}},
         "Falha ao requisitar o tipo do serviço do Reinf",
         "Falha ao requisitar o tipo do serviço do Reinf"},
        {"tipologradouro/", {}, "srvTipoLogradouros", "id", "3",
         {{"descricao", "Rua"}, {"id", 3}},
         "Falha ao requisitar o Tipo do Logradouro", "Falha ao requisitar o Tipo do Logradouro"},
        {"modalidade", {}, "tiModalidadeLicitacaos", "mlicCodigo", "1",
         {{"mlicrCodigo", 5}, {"mlicCodigo", 1}, {"mlicDescricao", "Convite"},
          {"versaoEstado", "MS"}},
         "Falha ao requisitar a modalidade da licitação.",
         "Falha ao requisitar a modalidade da licitação."},
        {"fundamentacaolegal", {}, "tiFundamentacaoLegals", "codigo", "69",
         {{"codigo", 69}, {"descricao", "Art. 69"}, {"modalidade", "10"}, {"exeAno", 2024}},
         "", "Falha ao requisitar a fundamentação legal."},
        {"documentosicom", {}, "tiDocumentoSicoms", "codigo", "1",
         {{"codigo", 1}, {"codigoSicom", 11}, {"descricao", "Nota fiscal"}},
         "registro não encontrado", "Falha ao requisitar a pesquisa"},
        {"cidade/", {}, "srvCidadess", "id", "1",
         {{"dataFundacao", "11/10/1977"}, {"descricao", "Campo Grande"}, {"estado", 50},
          {"id", 1}, {"ldescricao", "CAMPO GRANDE"}, {"descricaoEstado", "Mato Grosso do Sul"},
          {"uf", "MS"}},
         "Falha ao requisitar a Cidade", "Falha ao requisitar a Cidade"},
        {"modalidadebaixadivida/", {}, "tiModalidadeBaixaDividas", "codigo", "3",
         {{"codigo", 3}, {"exeAno", 2024}, {"id", 1}, {"mbdaCodigo", 30},
          {"mbdaDescricao", "Pagamento"}},
         "Não foi encontrado nenhum registro de modalidade de baixa de dívida.",
         "Falha ao requisitar a modalidade de baixa de dívida. "},
        {"tipomovimentacaofinanceira/", {}, "tiTipoMovimentacaoFinanceiras", "codigo", "1",
         {{"codigo", 1}, {"exeAno", 2024}, {"id", 1}, {"tmovfCodigo", 201},
          {"tmovfDescricao", "Ingresso"}, {"tipoSaldo", "C"}},
         "Não foi encontrado nenhum registro do tipo de movimentação financeira.",
         "Falha ao requisitar o tipo de movimentação financeira. "},
        {"lrfanexo/", {{"tipo", "2"}}, "lrfAnexos", "numero", "5",
         {{"descricao", "Disponibilidade de Caixa"}, {"numero", 5}, {"tipo", 2},
          {"tipoPeriodo", "Anual"}, {"periodo", 1}, {"porUg", 0}, {"consolidado", 0}},
         "Não foi encontrado nenhum registro de anexo.", "Falha ao requisitar o anexo. "},
        {"InformacaoAdicional/", {{"numero", "28"}, {"tipo", "3"}}, "informacaoAdicionals",
         "idChave", "5",
         {{"idChave", 5}, {"numero", 28}, {"tipo", 3}, {"descricao", "Conta movimento"}}, "",
         "Falha ao requisitar as informações adicionais"},
        {"lrfbganexositens/", {}, "lrfBgAnexoItenss", "id", "3",
         {{"anexo", 53}, {"descricao", "Investimentos"}, {"exeAno", 2024}, {"id", 3},
          {"linha", 12}, {"linhaFilha", "N"}, {"deduzLinha", nullptr}, {"filtro", ""}},
         "", "Falha ao requisitar os itens do anexo"},
        {"reinfnatureza/", {}, "reinfTiNaturezaArray", "id", "2",
         {{"id", 2}, {"natureza", "10002"}, {"tipoPessoa", "PF"}, {"crePessoa", "F"},
          {"irReinf", 0}},
         "Falha ao requisitar a natureza do Reinf", "Falha ao requisitar a natureza do Reinf"},
        {"tipoinvestimento/", {}, "tiTipoInvestimentos", "id", "1",
         {{"exeAno", 2024}, {"id", 1}, {"idTce", 10}, {"percLimite", 12.5}, {"tinvCodigo", 7},
          {"tinvDescricao", "Títulos públicos"}, {"tipoSegmento", 2}, {"versaoEstado", "MS"},
          {"tceDescricao", ""}},
         "", "Falha ao requisitar os itens do anexo"},
        {"classificacaoinvestimento/", {}, "tiTipoInvestimentos", "idTce", "10",
         {{"idTce", 10}, {"tceDescricao", "Renda Fixa"}, {"id", nullptr}}, "",
         "Falha ao requisitar os itens do anexo"},
        {"tipodividapublica/", {}, "tiTipoDividaPublicas", "divCodigo", "1",
         {{"divCodigo", 1}, {"divDescricao", "Dívida contratual"}, {"versaoEstado", "MS"}}, "",
         "Falha ao requisitar o Tipo da Dívida Pública"},
        {"tipodocumentodiverso/", {}, "tiTipoDocumentoDiversos", "tddCodigo", "1",
         {{"tddCargadezembro", "S"}, {"tddCargaespecialgov", "N"}, {"tddCargaespecialppa", "S"},
          {"tddCodigo", 1}, {"tddDescricao", "Lei"}, {"tddObs", "Observação"}},
         "", "Falha ao requisitar o tipo do documento"},
        {"conopreinf/", {{"creCodigo", "7"}, {"natureza", "10001"}}, "conOpReinfArray",
         "opNumero", "1",
         {{"entCodigo", 1}, {"creCodigo", 7}, {"creNome", "Credor"}, {"natureza", "10001"},
          {"opNumero", 1}, {"valorBruto", 100.5}, {"pagData", "15/01/2024"}, {"empAno", 2024}},
         "", "Falha ao requisitar a OP do Reinf."},
        {"reinf/pais/", {}, "reinfTiPaisArray", "id", "1",
         {{"codigo", "105"}, {"dtFinal", ""}, {"dtInicial", "01/01/2018"}, {"id", 1},
          {"nome", "Brasil"}},
         "Falha ao requisitar o país do Reinf", "Falha ao requisitar o país do Reinf"},
        {"reinf/fontepagadora/", {}, "reinfTiRendimentosExtArray", "id", "1",
         {{"codigo", 500}, {"descricao", "Sem relação"}, {"id", 1}},
         "Falha ao requisitar a relação da fonte pagadora do Reinf",
         "Falha ao requisitar a relação da fonte pagadora do Reinf"},
        {"reinf/tributacao/", {}, "reinfTiClassTributArray", "id", "1",
         {{"codigo", 1}, {"descricao", "Tributação normal"}, {"id", 1}, {"inicio", "01/2018"},
          {"termino", ""}},
         "Falha ao requisitar a forma de tributação do Reinf",
         "Falha ao requisitar a forma de tributação do Reinf"},
        {"classificacaoinvestce/", {}, "tiClassificacaoInvestTceArray", "idTce", "11",
         {{"idTce", 11}, {"tceDescricao", ""}},
         "Falha ao requisitar a relação de classificação do investimento no TCE",
         "Falha ao requisitar  a relação de classificação do investimento no TCE"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        TParams query = c.Own;
        query.emplace_back(c.Key, c.Found);
        const TAnswer found = Get(c.Path, query);
        ASSERT_EQ(found.Status, 200) << found.Body.dump();
        EXPECT_EQ(found.Body["status"], true);
        const TJson rows = Rows(found, c.Member);
        ASSERT_FALSE(rows.empty()) << found.Body.dump();
        ExpectRow(rows[0], c.Row, c.Path);

        query.back().second = "987654";
        const TAnswer nothing = Get(c.Path, query);
        if (c.NothingFound.empty()) {
            EXPECT_EQ(nothing.Status, 200) << nothing.Body.dump();
            EXPECT_EQ(nothing.Body["status"], true);
            EXPECT_EQ(nothing.Body["data"], TJson::object()) << nothing.Body.dump();
        } else {
            EXPECT_EQ(nothing.Status, 400) << nothing.Body.dump();
            EXPECT_EQ(nothing.Body["status"], false);
            EXPECT_EQ(nothing.Body["message"], c.NothingFound);
            EXPECT_EQ(nothing.Body["error"], c.NothingFound);
        }

        query.back().second = "NUMBER_EQUALS(abc)";
        const TAnswer failed = Get(c.Path, query);
        EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
        EXPECT_EQ(failed.Body["status"], false);
        EXPECT_EQ(failed.Body["data"], c.Failure) << failed.Body.dump();
        EXPECT_EQ(failed.Body["error"], "Parâmetros inválidos");
    }
}

// Street types: by ID unless the request orders; a request order replaces the fixed one (one
// ORDER BY in the statement), also with paging.
TEST_F(PesquisasRegistriesTest, StreetTypesKeepOneOrder) {
    struct TCase {
        TParams Query;
        std::vector<std::string> Ids;
    };
    const TCase cases[] = {
        {{}, {"1", "2", "3"}},
        {{{"orderBy", "descricao"}}, {"2", "3", "1"}},
        {{{"orderBy", "id desc"}}, {"3", "2", "1"}},
        {{{"id", "1;2"}, {"orderBy", "descricao desc"}}, {"1", "2"}},
        {{{"orderBy", "unknownField"}}, {"1", "2", "3"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing_support::QueryString(c.Query));
        const TAnswer answer = Get("tipologradouro/", c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(Column(answer, "srvTipoLogradouros", "id"), c.Ids);
    }
    const TAnswer paged = Get("tipologradouro/", {{"orderBy", "id desc"}},
                              {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "1"}});
    ASSERT_EQ(paged.Status, 200) << paged.Body.dump();
    EXPECT_EQ(Column(paged, "srvTipoLogradouros", "id"), (std::vector<std::string>{"3", "2"}));
    EXPECT_EQ(paged.Body["data"]["paginacao"]["totalReg"], "3") << paged.Body.dump();
}

// A city is found by its name as typed: letter case, accents and extra blanks do not count, a
// name keeps its blanks and its "-", and a name that holds a word of a statement is a name.
TEST_F(PesquisasRegistriesTest, ACityIsFoundByItsNameAsTyped) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO SRV_CIDADES (ID, DESCRICAO, LDESCRICAO, ESTADO) VALUES"
                   " (3550308, 'São Paulo', 'SAO PAULO', 50) MATCHING (ID)");
    db->ExecuteSql("UPDATE OR INSERT INTO SRV_CIDADES (ID, DESCRICAO, LDESCRICAO, ESTADO) VALUES"
                   " (1500404, 'Alter do Chão', 'ALTER DO CHAO', 50) MATCHING (ID)");
    db->ExecuteSql("UPDATE OR INSERT INTO SRV_CIDADES (ID, DESCRICAO, LDESCRICAO, ESTADO) VALUES"
                   " (3515103, 'Embu-Guaçu', 'EMBU-GUACU', 50) MATCHING (ID)");
    struct TCase {
        TParams Query;
        std::vector<std::string> Ids;  // none: the route's 400 of nothing found
    };
    const TCase cases[] = {
        {{{"descricao", "Campo Grande"}}, {"1"}},
        {{{"descricao", "  campo   GRANDE "}}, {"1"}},
        {{{"descricao", "sao paulo"}}, {"3550308"}},
        {{{"descricao", "SÃO PAULO"}}, {"3550308"}},
        {{{"descricao", "Alter do Chão"}}, {"1500404"}},
        {{{"descricao", "Embu-Guaçu"}}, {"3515103"}},
        {{{"ldescricao", "embu-guaçu"}}, {"3515103"}},
        {{{"descricao", "Campo Grande"}, {"estado", "50"}}, {"1"}},
        {{{"descricao", "Campo Grande"}, {"estado", "51"}}, {}},
        {{{"descricao", "Campo"}}, {}},
        // The grammar's operators still apply.
        {{{"descricao", "CONTAINING('grande')"}}, {"1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing_support::QueryString(c.Query));
        const TAnswer answer = Get("cidade/", c.Query);
        if (c.Ids.empty()) {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_NE(answer.Body.dump().find("Falha ao requisitar a Cidade"), std::string::npos)
                << answer.Body.dump();
            continue;
        }
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(Column(answer, "srvCidadess", "id"), c.Ids);
    }
    const TAnswer paged = Get("cidade/", {{"descricao", "são paulo"}},
                              {{"KV-Paginate", "true"}, {"offset", "5"}, {"page", "1"}});
    ASSERT_EQ(paged.Status, 200) << paged.Body.dump();
    EXPECT_EQ(paged.Body["data"]["paginacao"]["totalReg"], "1") << paged.Body.dump();
}

// The fixed conditions and computed columns of the classification lookups.
TEST_F(PesquisasRegistriesTest, ClassificationsFollowExerciseStateAndRules) {
    struct TCase {
        std::string Path;
        TParams Query;
        std::string Member;
        std::string Column;
        std::vector<std::string> Values;
    };
    const TCase cases[] = {
        // Codes starting with 2 and code 102 are credits.
        {"tipomovimentacaofinanceira/", {{"orderBy", "id"}}, "tiTipoMovimentacaoFinanceiras",
         "tipoSaldo", {"C", "C", "D", "D"}},
        // Code 69 is of modality "10", 70 of "11"; 2023 is another exercise.
        {"fundamentacaolegal", {{"orderBy", "codigo"}}, "tiFundamentacaoLegals", "modalidade",
         {"10", "11"}},
        {"fundamentacaolegal", {{"modalidade", "11"}}, "tiFundamentacaoLegals", "codigo", {"70"}},
        {"modalidade", {}, "tiModalidadeLicitacaos", "versaoEstado", {"MS"}},
        {"tipodividapublica/", {}, "tiTipoDividaPublicas", "divCodigo", {"1"}},
        {"tipoinvestimento/", {}, "tiTipoInvestimentos", "id", {"1"}},
        {"modalidadebaixadivida/", {}, "tiModalidadeBaixaDividas", "id", {"1"}},
        // A city whose state is missing is not listed.
        {"cidade/", {}, "srvCidadess", "id", {"1"}},
        // Service types come by description unless the request orders.
        {"reinftitiposervico/", {}, "reinfTiTipoServicos", "id", {"2", "1"}},
        {"reinftitiposervico/", {{"orderBy", "id"}}, "reinfTiTipoServicos", "id", {"1", "2"}},
        // Each classification of annex 53 once, only with a description...
        {"classificacaoinvestimento/", {}, "tiTipoInvestimentos", "idTce", {"10"}},
        // ... and every child line of annex 53 of the exercise as it is.
        {"classificacaoinvestce/", {{"orderBy", "idTce"}}, "tiClassificacaoInvestTceArray",
         "idTce", {"10", "10", "11"}},
        {"lrfbganexositens/", {{"anexo", "53"}, {"orderBy", "id"}}, "lrfBgAnexoItenss", "id",
         {"1", "2", "3", "6"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path + testing_support::QueryString(c.Query));
        const TAnswer answer = Get(c.Path, c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(Column(answer, c.Member, c.Column), c.Values);
    }
    // A filter on a column the distinct classifications lack fails the statement.
    const TAnswer failed = Get("classificacaoinvestimento/", {{"exeAno", "2024"}});
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Falha ao requisitar os itens do anexo");
}

// Natures of income: the person kind of the natures of both kinds is the one asked for ("X"
// without one), and the same parameter filters the computed column.
TEST_F(PesquisasRegistriesTest, ReinfNaturesCarryThePersonKind) {
    struct TCase {
        TParams Query;
        std::vector<std::string> Ids;
        std::vector<std::string> Kinds;
    };
    const TCase cases[] = {
        {{{"orderBy", "id"}}, {"1", "2", "3"}, {"X", "F", ""}},
        {{{"crePessoa", "J"}}, {"1"}, {"J"}},
        {{{"crePessoa", "F"}, {"orderBy", "id"}}, {"1", "2"}, {"F", "F"}},
        {{{"crePessoa", "O'X"}}, {"1"}, {"O'X"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing_support::QueryString(c.Query));
        const TAnswer answer = Get("reinfnatureza/", c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(Column(answer, "reinfTiNaturezaArray", "id"), c.Ids);
        EXPECT_EQ(Column(answer, "reinfTiNaturezaArray", "crePessoa"), c.Kinds);
    }
    const TAnswer all = Get("reinfnatureza/", {{"orderBy", "id"}});
    EXPECT_EQ(Column(all, "reinfTiNaturezaArray", "irReinf"),
              (std::vector<std::string>{"1", "0", "1"}));
}

// Payment orders of a creditor: the entities of the request's EFD-Reinf group, the nature and
// the competência; the creditor is required before the nature.
TEST_F(PesquisasRegistriesTest, ReinfPaymentOrdersOfTheGroup) {
    const TAnswer group =
        Get("conopreinf/", {{"creCodigo", "7"}, {"natureza", "10001"}, {"orderBy", "opNumero"}});
    ASSERT_EQ(group.Status, 200) << group.Body.dump();
    EXPECT_EQ(Column(group, "conOpReinfArray", "opNumero"),
              (std::vector<std::string>{"1", "3"}));

    // Entity 4 reports for itself only.
    const TAnswer alone = Get("conopreinf/", {{"creCodigo", "7"}, {"natureza", "10001"}},
                              {{"entidade", "4"}});
    ASSERT_EQ(alone.Status, 200) << alone.Body.dump();
    EXPECT_EQ(Column(alone, "conOpReinfArray", "opNumero"), (std::vector<std::string>{"4"}));

    struct TCase {
        TParams Query;
        std::string Error;
    };
    const TCase refused[] = {
        {{}, "O QueryParams creCodigo é obtigatório"},
        {{{"creCodigo", " "}, {"natureza", "10001"}}, "O QueryParams creCodigo é obtigatório"},
        {{{"creCodigo", "7"}}, "O QueryParams natureza é obtigatório"},
        {{{"creCodigo", "7x"}, {"natureza", "10001"}}, "O parâmetro creCodigo deve ser um número inteiro: '7x'"},
    };
    for (const TCase& c : refused) {
        SCOPED_TRACE(testing_support::QueryString(c.Query));
        const TAnswer answer = Get("conopreinf/", c.Query);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], "Falha ao requisitar a OP do Reinf.");
        EXPECT_EQ(answer.Body["error"], c.Error);
    }
}

// LRF annexes: government type by the entity's unit type, population class, period numbering,
// and the rules of the consolidated and per-unit columns.
TEST_F(PesquisasRegistriesTest, LrfAnnexesDueForTheEntity) {
    struct TCase {
        std::string UnitType;
        TParams Query;
        std::vector<std::string> NumbersAndPeriods;  // "numero/periodo", ordered
    };
    const TCase cases[] = {
        // Unit type 2 (legislative): the 'L' periods of its population class.
        {"2", {{"tipo", "1"}}, {"1/1", "1/8"}},
        {"1", {{"tipo", "1"}}, {"1/1"}},
        {"NULL", {{"tipo", "1"}}, {"1/1", "1/8"}},
        // Type 3 with consolidado 1: every annex, kept by the filter when consolidated.
        {"2", {{"tipo", "3"}, {"consolidado", "1"}}, {"3/1"}},
        // Type 3 otherwise: only the annexes for the unit type, their CONSOLIDADO 0.
        {"2", {{"tipo", "3"}, {"consolidado", "0"}}, {"12/1"}},
        {"2", {{"tipo", "2"}, {"porUg", "1"}}, {"5/1"}},
        {"2", {{"tipo", "4"}}, {"100001/1"}},
    };
    auto db = Session->Database();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.UnitType + testing_support::QueryString(c.Query));
        db->ExecuteSql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = " + c.UnitType +
                       " WHERE ENT_CODIGO = 1");
        TParams query = c.Query;
        query.emplace_back("orderBy", "numero,periodo");
        const TAnswer answer = Get("lrfanexo/", query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        std::vector<std::string> got;
        for (const TJson& row : Rows(answer, "lrfAnexos"))
            got.push_back(row["numero"].dump() + "/" + row["periodo"].dump());
        EXPECT_EQ(got, c.NumbersAndPeriods);
    }
    db->ExecuteSql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = 2 WHERE ENT_CODIGO = 1");

    const TAnswer second = Get("lrfanexo/", {{"tipo", "1"}, {"periodo", "8"}});
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    ExpectRow(Rows(second, "lrfAnexos")[0],
              {{"tipoPeriodo", "2º Quadrimestre"}, {"notaDetalhada", "N"},
               {"informacaoadicional", "N"}, {"semMovimento", "0"}, {"unidadegestora", ""}},
              "second quadrimester");
    const TAnswer annex12 = Get("lrfanexo/", {{"tipo", "3"}, {"numero", "12"}});
    ASSERT_EQ(annex12.Status, 200) << annex12.Body.dump();
    ExpectRow(Rows(annex12, "lrfAnexos")[0],
              {{"consolidado", 0}, {"porUg", 0}, {"semMovimento", "1"}, {"unidadegestora", "2"}},
              "annex 12");
    const TAnswer perUnit = Get("lrfanexo/", {{"tipo", "2"}, {"porUg", "1"}});
    EXPECT_EQ(Column(perUnit, "lrfAnexos", "porUg"), (std::vector<std::string>{"1"}));
    const TAnswer ppa = Get("lrfanexo/", {{"tipo", "4"}});
    EXPECT_EQ(Column(ppa, "lrfAnexos", "informacaoadicional"), (std::vector<std::string>{"S"}));

    const TAnswer bad = Get("lrfanexo/", {{"tipo", "x1"}});
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao requisitar o anexo. ");
    EXPECT_EQ(bad.Body["error"], "O parâmetro tipo deve ser um número inteiro: 'x1'");
}

// Additional information of the annexes: the texts of each branch.
TEST_F(PesquisasRegistriesTest, AdditionalInformationTexts) {
    struct TCase {
        std::string Exercise;
        std::string Numero;
        std::string Tipo;
        std::vector<std::string> Texts;
        std::vector<std::string> Descriptions;
    };
    const TCase cases[] = {
        {"2024", "28", "3",
         {"Nome do Banco:Banco do Brasil@Código do Banco:001@Código da Agência:1234"
          "@Número da Conta:0000000456789@Tipo da Conta:01"},
         {"Conta movimento"}},
        {"2024", "9", "3",
         {"Lei nº:100@Data de Publicação da Lei:10/02/2024@Decreto nº:7"
          "@Data de Publicação do Decreto:01/03/2024"},
         {"Lei nº: 100 Decreto nº: 7"}},
        {"2017", "9", "3",
         {"Tipo do Ato Legal:1@Número do Ato Legal:200/2017@Data Publicação do Ato Legal:"
          "02/05/2017"},
         {"Lei nº: 200 Decreto nº: 8"}},
        {"2024", "100001", "4",
         {"Título da Ação:Administração Geral@Código e Nome do Programa:0001-Gestão"
          "@Objetivo:Administrar@Público Alvo:Sem Informações @Justificativa:Sem Informações"},
         {"Gestão"}},
        {"2024", "5", "3", {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Exercise + " " + c.Numero + "/" + c.Tipo);
        const TAnswer answer = Get("InformacaoAdicional/",
                                   {{"numero", c.Numero}, {"tipo", c.Tipo}},
                                   {{"exercicio", c.Exercise}});
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(Column(answer, "informacaoAdicionals", "informacaoadicional"), c.Texts);
        EXPECT_EQ(Column(answer, "informacaoAdicionals", "descricao"), c.Descriptions);
    }
    struct TRefused {
        TParams Query;
        std::string Error;
    };
    const TRefused refused[] = {
        {{{"tipo", "3"}}, "O Query Params numero é obrigatório"},
        {{}, "O Query Params numero é obrigatório"},
        {{{"numero", "28"}}, "O Query Params tipo é obrigatório"},
        {{{"numero", "2x8"}, {"tipo", "3"}}, "O parâmetro numero deve ser um número inteiro: '2x8'"},
    };
    for (const TRefused& c : refused) {
        SCOPED_TRACE(testing_support::QueryString(c.Query));
        const TAnswer answer = Get("InformacaoAdicional/", c.Query);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], "Falha ao requisitar as informações adicionais");
        EXPECT_EQ(answer.Body["error"], c.Error);
    }
}

}  // namespace pesquisas_registries_tests
