// The audit-court, current-account and commitment searches of "api/v1/torvane/contabil/pesquisas"
// over HTTP: one table of routes (a fixture row to find, a filter that finds nothing, a failure),
// then the logic of their own: the tag and conditions of the commitments by creditor, the lots,
// the minutes, the contracts in force, the combined current-account row and the management units
// per state version.
#include <signal.h>

#include <algorithm>
#include <set>

#include "SearchRouteCase.hpp"
#include "Session.hpp"
#include "domain/registries/AplicUgDAO.hpp"
#include "domain/registries/TiAplicPorTipoRecursoDAO.hpp"
#include "domain/registries/TiAplicTipoEntidadeDAO.hpp"

namespace pesquisas_commitments_tests {

using testing_support::TSessionSuite;
using TJson = nlohmann::ordered_json;

const std::string kBase = "/api/v1/torvane/contabil/pesquisas/";

using testing_support::TRouteCase;

const std::string kContaCorrente =
    "Falha ao requisitar o tipo da conta corrente do plano de contas.";
const std::string kLotes = "Falha ao requisitar a relação de lotes de empenho ";

const TRouteCase kRoutes[] = {
    {"aplicug/", "codigoTce=2001", "aplicUgs", "codigoTce=9999", true,
     "Falha ao requisitar a Unidade Gestora do Aplic", "entidade=INSERT",
     "Falha ao requisitar a Unidade Gestora do Aplic"},
    {"unidadegestora/", "codigoTce=1001", "aplicUgs", "codigoTce=2001", true,
     "Falha ao requisitar a Unidade Gestora", "entidade=INSERT",
     "Falha ao requisitar a Unidade Gestora"},
    {"aplictipoentidade/", "tentCodigo=1", "tiAplicTipoEntidades", "tentCodigo=99", true,
     "Falha ao requisitar o tipo da Entidade do Aplic", "tentDescricao=INSERT",
     "Falha ao requisitar o tipo da Entidade do Aplic"},
    {"aplicportiporecurso/", "codigo=1", "tiAplicPorTipoRecursos", "codigo=99", false, "",
     "descricao=INSERT", "Falha ao requisitar o tipo do Recurso"},
    {"empenho/credor/", "tag=5&nempenho=10", "conEmpenhoCredor", "tag=5&nempenho=99", false, "",
     "tag=5&credor=INSERT", "Falha ao requisitar a pesquisa"},
    {"contratoempenho", "dataLancamento=15/08/2024&id=2", "conContratoPesquisas", "id=99", false,
     "", "contNumero=INSERT", "Falha ao requisitar a Pesquisa de Contrato."},
    {"tipocontacorrente", "idConta=76", "tiContaCorrentes", "idConta=76&codigo=99", true,
     kContaCorrente, "idConta=abc", kContaCorrente},
    {"empenhoslote/", "cdlote=700", "empenhoLoteArray", "cdlote=999", true, kLotes,
     "creNome=INSERT", kLotes},
    {"pesquisaEmpenhoexecucaoata/", "empNEmpenho=20", "pesquisaEmpenhoexecucaoataArray",
     "empNEmpenho=99", true, "Falha ao requisitar a relação  de empenho ", "creNome=INSERT",
     "Falha ao requisitar a  relação  de empenhos"},
};

class PesquisasCommitmentsTest : public TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // A fresh database applies the whole schema at its first start, which a loaded machine
        // takes longer for than the session waits: wait on for the port.
        Session = new testing_support::TSession();
        for (int i = 0; i < 600 && !Session->Listening(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(Session->Listening()) << Session->Server().Console();
        ASSERT_FALSE(Session->Token().empty()) << Session->Server().Console();
        Seed(*Session->Database());
        Restart("MT");
    }

    // The state version is read once, at start: the server starts again to see another one.
    static void Restart(const std::string& AVersao) {
        Session->Database()->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = ? WHERE ID = 1",
                                        {AVersao.empty() ? TFieldValue() : TFieldValue(AVersao)});
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening({}, std::chrono::seconds(60)))
            << Session->Server().Console();
    }

    static void Seed(IConnection& ADb) {
        std::vector<std::string> rows = {
            // Entity 1 is the court's unit 1001 in CUIABA; entity 2 shares the SICOM organ 90.
            "UPDATE CON_ENTIDADE SET ENT_ID_PESSOA_TCE = '1001', ENT_CIDADE = 'CUIABA',"
            " ENT_ORGAO_SICOM = 90, TIPO_UNIDADEG = 90 WHERE ENT_CODIGO = 1",
            "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_CIDADE, ENT_ORGAO_SICOM,"
            " TIPO_UNIDADEG) VALUES (2, 'Câmara', 'VÁRZEA GRANDE', 90, 90)",
            "INSERT INTO APLIC_UG (CODIGO_TCE, ENTIDADE, JURISDICIONADO, MUNICIPIO)"
            " VALUES ('1001', 'Prefeitura de Cuiabá', 'Município', 'CUIABA')",
            "INSERT INTO APLIC_UG (CODIGO_TCE, ENTIDADE, JURISDICIONADO, MUNICIPIO)"
            " VALUES ('1002', 'Fundo de Cuiabá', 'Município', 'CUIABA')",
            "INSERT INTO APLIC_UG (CODIGO_TCE, ENTIDADE, JURISDICIONADO, MUNICIPIO)"
            " VALUES ('2001', 'Prefeitura de Sinop', 'Município', 'SINOP')",
            "INSERT INTO TI_TIPO_UNIDADE_ORCAMENTARIA (CODIGO, DESCRICAO) VALUES (90, 'Fundo')",
            "INSERT INTO TI_MUNICIPIO_SICOM (CODIGO, ID_NOME_MUNICIPIO, NOME_MUNICIPIO)"
            " VALUES (5, 'campo grande', ' Campo Grande ')",
            "INSERT INTO TI_ORGAO_SICOM (CODIGO, DESCRICAO, IDENTIFICADOR_LRF, CODMUNICIPIO)"
            " VALUES (90, 'Prefeitura', 77, 5)",
            "INSERT INTO TI_ORGAO_SICOM (CODIGO, DESCRICAO, IDENTIFICADOR_LRF, CODMUNICIPIO)"
            " VALUES (91, 'Sem LRF', NULL, 5)",
            "INSERT INTO TI_APLIC_TIPO_ENTIDADE (TENT_CODIGO, TENT_DESCRICAO) VALUES (1, 'Prefeitura')",
            "INSERT INTO TI_APLIC_POR_TIPO_RECURSO (CODIGO, DESCRICAO) VALUES (1, 'Próprio')",
            // Current-account types: type 5 over three exercises, type 76.
            "INSERT INTO TI_CONTA_CORRENTE (CODIGO, EXE_ANO, CODIGO_MS, FONTE_RECURSOS, CRE_CODIGO)"
            " VALUES (5, 2023, 500, 'S', 'N')",
            "INSERT INTO TI_CONTA_CORRENTE (CODIGO, EXE_ANO, CODIGO_MS, CRE_CODIGO, COC_CODIGO)"
            " VALUES (5, 2024, 500, 'S', 'N')",
            "INSERT INTO TI_CONTA_CORRENTE (CODIGO, EXE_ANO, CODIGO_MS, OBRA) VALUES (5, 2025, 500, 'S')",
            "INSERT INTO TI_CONTA_CORRENTE (CODIGO, EXE_ANO, COC_CODIGO) VALUES (76, 2024, 'N')",
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO) VALUES (2024, '115000000', 'MT')",
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO) VALUES (2024, '113620201', 'MT')",
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO) VALUES (2024, '113100000', 'MS')",
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO) VALUES (2024, '113800000', 'MS')",
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO) VALUES (2023, '123000000', 'MT')",
            "INSERT INTO CON_CONTAS_CONTRATO_DADOS (EXE_ANO, ECTCE_CODIGO) VALUES (2024, '115000000')",
            "INSERT INTO PLANO_CONTAS_PCASP_MS (EXE_ANO, ETCE_CODIGO, TIPO, INFORMACAO_COMPLEMENTAR)"
            " VALUES (2024, '621100000', 'A', 'fr;nd')",
            "INSERT INTO TBO_ACERTO_CONTAS_SISTEMA (ID, EXE_ANO, SISTEMA, TIPO, CONTA, CONTA_SISTEMA)"
            " VALUES (1, 2024, 3, 'P', '621100000', '999999999')",
            // Creditors: 100 registered again as 103 (same CNPJ); 102 and 104 without documents.
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_CNPJ, CRE_CPF, CRE_DT_CADASTRO)"
            " VALUES (100, 'Alfa', '11111111000111', '', '2020-01-01')",
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_CNPJ, CRE_CPF, CRE_DT_CADASTRO)"
            " VALUES (103, 'Alfa Nova', '11111111000111', '', '2023-05-01')",
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_CNPJ, CRE_CPF, CRE_DT_CADASTRO)"
            " VALUES (102, 'Beta', '', '', '2021-01-01')",
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_CNPJ, CRE_CPF, CRE_DT_CADASTRO)"
            " VALUES (104, 'Gama', '', '', '2024-01-01')",
            "INSERT INTO TBO_DESPESA (ID, EXE_ANO, ENT_CODIGO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, DES_CARACTERIZACAO) VALUES (31, 2024, 1, 31, '02',"
            " '01', '12', '361', '0001', '2001', '3', '3', '90', '30', '01', '00', 'Combustível')",
            "INSERT INTO TBO_DESPESA (ID, EXE_ANO, ENT_CODIGO, DES_CODREDUZIDO, DES_C4)"
            " VALUES (32, 2024, 1, 32, '39')",
            "INSERT INTO TBO_DESPESA (ID, EXE_ANO, ENT_CODIGO, DES_CODREDUZIDO, DES_C4)"
            " VALUES (33, 2024, 2, 33, '39')",
            "INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO, VERSAO_ESTADO,"
            " SUB_DESCRICAO) VALUES ('30', '01', 2024, 'MT', 'Combustíveis')",
            "INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO, VERSAO_ESTADO,"
            " SUB_DESCRICAO) VALUES ('30', '01', 2024, 'MS', 'Do outro estado')",
            // Contracts: 1 of 2024 with two appropriations of the exercise (and one of 2023),
            // 2 from July, 3 of entity 2, 4 signed today.
            // (Their codes are number/exercise: 1/2024 of contract 2 sorts first.)
            "INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, ENT_CODIGO, CRED_CODIGO,"
            " CONT_DATA, CONT_DATA_VENC) VALUES (1, '2', 2024, 1, 100, '2024-01-01', '2024-12-31')",
            "INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, ENT_CODIGO, CRED_CODIGO,"
            " CONT_DATA, CONT_DATA_VENC) VALUES (2, '1', 2024, 1, 102, '2024-07-01', '2025-06-30')",
            "INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, ENT_CODIGO, CRED_CODIGO,"
            " CONT_DATA, CONT_DATA_VENC) VALUES (3, '3', 2024, 2, 100, '2024-01-01', '2024-12-31')",
            "INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, ENT_CODIGO, CRED_CODIGO,"
            " CONT_DATA, CONT_DATA_VENC) VALUES (4, '4', 2024, 1, 100, CURRENT_DATE, CURRENT_DATE)",
            "INSERT INTO CON_CONTRATO_DOTACAO (ID, ID_CONTRATO, ID_DESPESA, EXE_ANO, EXE_ANO_DOTACAO,"
            " ENT_DOTACAO, DES_CODREDUZIDO, VALOR_CONTRATADO, VALOR_UTILIZADO, SUBELEMENTO)"
            " VALUES (1, 1, 31, 2024, 2024, 1, 31, 1000, 250.5, '01')",
            "INSERT INTO CON_CONTRATO_DOTACAO (ID, ID_CONTRATO, ID_DESPESA, EXE_ANO, EXE_ANO_DOTACAO,"
            " ENT_DOTACAO, DES_CODREDUZIDO, VALOR_CONTRATADO) VALUES (2, 1, 32, 2024, 2024, 1, 32, 400)",
            "INSERT INTO CON_CONTRATO_DOTACAO (ID, ID_CONTRATO, ID_DESPESA, EXE_ANO, EXE_ANO_DOTACAO,"
            " ENT_DOTACAO, DES_CODREDUZIDO, VALOR_CONTRATADO) VALUES (3, 1, 31, 2023, 2023, 1, 31, 9)",
            "INSERT INTO CON_CONTRATO_DOTACAO (ID, ID_CONTRATO, ID_DESPESA, EXE_ANO, EXE_ANO_DOTACAO,"
            " ENT_DOTACAO, DES_CODREDUZIDO, VALOR_CONTRATADO) VALUES (4, 2, 32, 2024, 2024, 1, 32, 50)",
            "INSERT INTO CON_CONTRATO_DOTACAO (ID, ID_CONTRATO, ID_DESPESA, EXE_ANO, EXE_ANO_DOTACAO,"
            " ENT_DOTACAO, DES_CODREDUZIDO, VALOR_CONTRATADO) VALUES (5, 3, 33, 2024, 2024, 2, 33, 70)",
            "INSERT INTO CON_CONTRATO_DOTACAO (ID, ID_CONTRATO, ID_DESPESA, EXE_ANO, EXE_ANO_DOTACAO,"
            " ENT_DOTACAO, DES_CODREDUZIDO, VALOR_CONTRATADO) VALUES (6, 4, 32, 2024, 2024, 1, 32, 80)",
            // Commitments of payroll lots 700 (two items of its source), 701 (no item of its
            // source), 702 (its item without value) and 703 (another system's lot); entity 2
            // has a lot 700 of its own, which adds nothing to entity 1's.
            "INSERT INTO IPC_LOTE (CDLOTE, ANO, IDSISTEMA, TPLOTE) VALUES (700, 2024, 3, 1)",
            "INSERT INTO IPC_LOTE (CDLOTE, ANO, IDSISTEMA, TPLOTE, ENT_CODIGO)"
            " VALUES (700, 2024, 3, 1, 2)",
            "INSERT INTO IPC_LOTE (CDLOTE, ANO, IDSISTEMA, TPLOTE) VALUES (701, 2024, 3, 1)",
            "INSERT INTO IPC_LOTE (CDLOTE, ANO, IDSISTEMA, TPLOTE) VALUES (702, 2024, 3, 1)",
            "INSERT INTO IPC_LOTE (CDLOTE, ANO, IDSISTEMA, TPLOTE) VALUES (703, 2024, 2, 1)",
        };
        const struct {
            int Empenho, Lote;
            const char* Items;  // "fonte:valor" pairs of its lot's items
        } lots[] = {{10, 700, "1500:100;1500:50;1600:999"}, {11, 701, "1700:10"},
                    {12, 702, "1500:NULL"}, {13, 703, "1500:5"}};
        int item = 0;
        for (const auto& lot : lots) {
            const std::string e = std::to_string(lot.Empenho), l = std::to_string(lot.Lote);
            rows.push_back("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                           " CRE_CODIGO, DES_CODREDUZIDO, ID_DESPESA, CDLOTE, EMP_DATA) VALUES (1" +
                           e + ", " + e + ", 1, 2024, 100, 31, 31, " + l + ", '2024-02-10')");
            rows.push_back("INSERT INTO CON_EMPENHO_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                           " IDUSO, FONTE, DESDOBRAMENTO) VALUES (" + e + ", " + e +
                           ", 1, 2024, 1, '500', 0)");
            std::string items = lot.Items;
            for (size_t at = 0; at < items.size();) {
                const size_t end = std::min(items.find(';', at), items.size());
                const std::string pair = items.substr(at, end - at);
                const std::string fonte = pair.substr(0, pair.find(':'));
                const std::string valor = pair.substr(pair.find(':') + 1);
                rows.push_back("INSERT INTO IPC_ITEM_DOTACAO (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE,"
                               " ENT_CODIGO, EMP_N_EMPENHO, FONTE_RECURSO, DESDOBRAMENTO_FONTE,"
                               " VALOR) VALUES (" + std::to_string(++item) + ", " + l + ", " +
                               (lot.Lote == 703 ? "2" : "3") + ", 2024, 1, 1, " + e + ", '" +
                               fonte + "', 0, " + valor + ")");
                at = end + 1;
            }
        }
        // Price-registration minutes: only 20 is of modality 99, above 70000 and of entity 1.
        rows.insert(rows.end(), {
            "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
            " EMP_MOD_LICITACAO, EMP_NUM_LICITACAO, EMP_ANO_LICITACAO, EMP_DATA, EMP_VALOR)"
            " VALUES (20, 1, 2024, 100, 99, 5, 2024, '2024-03-04', 70000.01)",
            "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
            " EMP_MOD_LICITACAO, EMP_VALOR) VALUES (21, 1, 2024, 100, 99, 70000)",
            "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
            " EMP_MOD_LICITACAO, EMP_VALOR) VALUES (22, 1, 2024, 100, 1, 100000)",
            "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
            " EMP_MOD_LICITACAO, EMP_VALOR) VALUES (23, 2, 2024, 100, 99, 80000)",
            // The creditors' commitments are those of the lots, one source each: 10 sent to
            // e-Sfinge and in bank remittance 7, liquidated, a ticket (EMP_REF 2); 11 of creditor
            // 101 in May; 12 in August, in remittance 8; 13 as the lots left it.
            "UPDATE CON_EMPENHO SET ID_REMESSA = 3, EMP_REF = 2 WHERE ID = 110",
            "UPDATE CON_EMPENHO_FONTE SET VALOR = 10.5 WHERE ID = 10",
            "UPDATE CON_EMPENHO SET CRE_CODIGO = 101, EMP_DATA = '2024-05-10', ID_REMESSA = 0"
            " WHERE ID = 111",
            "UPDATE CON_EMPENHO SET EMP_DATA = '2024-08-01' WHERE ID = 112",
            "INSERT INTO CON_REMESSA_BANCO_ITENS (ID, ID_REMESSA, EMP_N_EMPENHO, EXE_ANO,"
            " ENT_CODIGO, LIQ_NUMERO, EMP_ANO) VALUES (1, 7, 10, 2024, 1, 1, 2024)",
            "INSERT INTO CON_REMESSA_BANCO_ITENS (ID, ID_REMESSA, EMP_N_EMPENHO, EXE_ANO,"
            " ENT_CODIGO, LIQ_NUMERO, EMP_ANO) VALUES (2, 8, 12, 2024, 1, 1, 2024)",
            "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (510, 110, 1, 10, 1, 2024, '2024-02-10', 10.5)",
            "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (510, 510, 1, 10, 1,"
            " 2024, 1, '500', 0, 10.5)",
            // Entity 2's commitment 50 is not entity 1's.
            "INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO, EMP_DATA)"
            " VALUES (50, 2, 2024, 100, '2024-02-10')",
            "INSERT INTO CON_EMPENHO_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO) VALUES (50, 50, 2, 2024, 1, '500', 0)",
        });
        for (const std::string& sql : rows) ADb.ExecuteSql(sql);
    }

    static TAnswer Get(const std::string& APath, const std::string& AQuery = "",
                       const httplib::Headers& AHeaders = {}) {
        return Answer(
            Session->Client().Get(kBase + APath + (AQuery.empty() ? "" : "?" + AQuery), AHeaders));
    }
    // The integer member AName of every row of a list answer, in answer order.
    static std::vector<int> Numbers(const TAnswer& AAnswer, const std::string& AMember,
                                    const std::string& AName) {
        std::vector<int> values;
        if (AAnswer.Body.contains("data") && AAnswer.Body["data"].contains(AMember))
            for (const TJson& row : AAnswer.Body["data"][AMember])
                values.push_back(row[AName].is_null() ? -1 : std::stoi(row[AName].dump()));
        return values;
    }
    static std::vector<std::string> Texts(const TAnswer& AAnswer, const std::string& AMember,
                                          const std::string& AName) {
        std::vector<std::string> values;
        if (AAnswer.Body.contains("data") && AAnswer.Body["data"].contains(AMember))
            for (const TJson& row : AAnswer.Body["data"][AMember])
                values.push_back(row[AName].get<std::string>());
        return values;
    }
};

TEST_F(PesquisasCommitmentsTest, EveryRouteFindsItsRowAnswersNothingFoundAndItsFailure) {
    for (const TRouteCase& c : kRoutes) {
        testing_support::ExpectRouteAnswers(c, [](const std::string& APath, const std::string& AQuery) {
            const TAnswer answer = Get(APath, AQuery);
            return testing_support::TRouteAnswer{answer.Status, answer.Body};
        });
    }
}

TEST_F(PesquisasCommitmentsTest, CommitmentsByCreditorCheckTheTagBeforeAnything) {
    const struct {
        std::string Query, Error;
    } cases[] = {
        {"", "O query params tag é obrigatório"},
        {"tag=", "O query params tag é obrigatório"},
        {"tag=0", "O valor informado para a tag é inválido."},
        {"tag=-1", "O valor informado para a tag é inválido."},
        {"tag=abc", "O parâmetro tag deve ser um número inteiro: 'abc'"},
        {"tag=5&data1=31/02/2024", "Data inválida '31/02/2024'"},
        {"tag=5&empenhos=DROP", "Parâmetros inválidos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = Get("empenho/credor/", c.Query);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], "Falha ao requisitar a pesquisa");
        EXPECT_EQ(answer.Body["error"], c.Error);
    }
}

TEST_F(PesquisasCommitmentsTest, CommitmentsByCreditorApplyPeriodListsAndESfinge) {
    const struct {
        std::string Query;
        std::set<int> Empenhos;
    } cases[] = {
        {"tag=5", {10, 11, 12, 13}},  // entity 2's commitment is not the request's
        {"tag=6", {10, 11, 12, 13}},  // every selection code gives the exercise's commitments
        {"tag=5&esfinge=S", {10}},
        {"tag=5&esfinge=", {10, 11, 12, 13}},
        {"tag=5&data1=01/03/2024", {11, 12}},
        {"tag=5&data1=01/03/2024&data2=31/05/2024", {11}},
        {"tag=5&empenhos=10;12&credores=100&remessas=8", {12}},
        {"tag=5&credores=100-101;*101", {10, 12, 13}},
        {"tag=5&remessas=7-8", {10, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = Get("empenho/credor/", c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const std::vector<int> found = Numbers(answer, "conEmpenhoCredor", "nempenho");
        EXPECT_EQ(std::set<int>(found.begin(), found.end()), c.Empenhos);
    }
    const TJson row = Get("empenho/credor/", "tag=5&nempenho=10").Body["data"]["conEmpenhoCredor"][0];
    EXPECT_EQ(row["remessa"], 0);
    EXPECT_EQ(row["liqData"], "10/02/2024");
    EXPECT_EQ(row["nliquidacao"], 1);
    EXPECT_EQ(row["cfgBilhete"], true);
    EXPECT_EQ(row["cfgDiaria"], false);
    EXPECT_EQ(row["valor"], 10.5);
    EXPECT_EQ(row["valorLiquidado"], 10.5);
    EXPECT_EQ(row["valorApagar"], 10.5);
    EXPECT_EQ(row["idEmpenho"], 110);
    EXPECT_EQ(row["credor"], "Alfa");
    EXPECT_EQ(row["subDescricao"], "Combustíveis");
}

TEST_F(PesquisasCommitmentsTest, LotsSumTheItemsOfTheCommitmentsSourcesAndMinutesPassSeventyThousand) {
    const TAnswer lots = Get("empenhoslote/");
    ASSERT_EQ(lots.Status, 200) << lots.Body.dump();
    std::map<std::string, double> values;
    for (const TJson& row : lots.Body["data"]["empenhoLoteArray"])
        values[row["cdlote"].get<std::string>()] = row["valor"].get<double>();
    EXPECT_EQ(values, (std::map<std::string, double>{{"700", 150.0}, {"702", 0.0}}));
    EXPECT_EQ(lots.Body["data"]["empenhoLoteArray"][0]["creNome"], "Alfa");

    const TAnswer atas = Get("pesquisaEmpenhoexecucaoata/");
    ASSERT_EQ(atas.Status, 200) << atas.Body.dump();
    ASSERT_EQ(atas.Body["data"]["pesquisaEmpenhoexecucaoataArray"].size(), 1u);
    const TJson& ata = atas.Body["data"]["pesquisaEmpenhoexecucaoataArray"][0];
    EXPECT_EQ(ata["empNEmpenho"], 20);
    EXPECT_EQ(ata["nrata"], "5/2024");
    EXPECT_EQ(ata["empData"], "04/03/2024");
    EXPECT_EQ(ata["creNome"], "Alfa");

    // Paged: the totals come with the page.
    const TAnswer paged =
        Get("empenhoslote/", "", {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(paged.Status, 200) << paged.Body.dump();
    EXPECT_EQ(paged.Body["data"]["empenhoLoteArray"].size(), 1u);
    EXPECT_EQ(paged.Body["data"]["paginacao"]["totalReg"], "2");
}

// Every contract signed by the date, its term ended or not (the commitment's own check judges
// the due date), with each appropriation of the exercise.
TEST_F(PesquisasCommitmentsTest, ContractsSignedByTheDateWithEachAppropriationOfTheExercise) {
    const struct {
        std::string Query;
        std::vector<int> Contracts;  // in CONT_CODIGO order, one per appropriation
    } cases[] = {
        {"dataLancamento=15/06/2024", {1, 1}},
        {"dataLancamento=15/08/2024", {2, 1, 1}},
        {"dataLancamento=15/08/2024&id=1&desCodreduzido=31&subelemento=01", {1}},
        {"dataLancamento=15/08/2024&id=1&desCodreduzido=32&subelemento=01", {}},
        {"", {2, 1, 1, 4}},                       // today: 1 and 2 have ended, still given
        {"dataLancamento=31/02/2024", {2, 1, 1, 4}},  // no date: today
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = Get("contratoempenho", c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(Numbers(answer, "conContratoPesquisas", "id"), c.Contracts);
    }

    const TAnswer june = Get("contratoempenho", "dataLancamento=15/06/2024&desCodreduzido=31");
    ASSERT_EQ(june.Status, 200) << june.Body.dump();
    const TJson& row = june.Body["data"]["conContratoPesquisas"][0];
    EXPECT_EQ(row["credCodigo"], 103);  // the later registration of the same CNPJ
    EXPECT_EQ(row["saldoDotacao"], 749.5);
    EXPECT_EQ(row["subelemento"], "01");
    EXPECT_EQ(row["subDescricao"], "Combustíveis");
    EXPECT_EQ(row["dotacao"], "02.01-12.361.0001.2001-3.3.90.30.01.00");
    EXPECT_EQ(row["desCaracterizacao"], "Combustível");
    EXPECT_EQ(row["contDataVenc"], "31/12/2024");
    EXPECT_EQ(row["cpfCnpj"], "11111111000111");
    EXPECT_EQ(row["projetoAtividade"], "");

    const TAnswer other = Get("contratoempenho", "dataLancamento=15/06/2024&desCodreduzido=32");
    const TJson& second = other.Body["data"]["conContratoPesquisas"][0];
    EXPECT_EQ(second["subelemento"], "00");
    EXPECT_EQ(second["saldoDotacao"], 400.0);

    // A creditor without documents keeps its own code: blank documents match nobody.
    const TAnswer august = Get("contratoempenho", "dataLancamento=15/08/2024&id=2");
    EXPECT_EQ(Numbers(august, "conContratoPesquisas", "credCodigo"), std::vector<int>{102});
}

TEST_F(PesquisasCommitmentsTest, CurrentAccountTypeCombinesTheTypeWithTheAccount) {
    const struct {
        std::string Query;
        TJson Expected;  // members of the single row
    } cases[] = {
        // Flags of the type up to the exercise; 2025's OBRA is later.
        {"idConta=5", {{"codigo", 5}, {"exeAno", 2024}, {"fonteRecursos", "S"}, {"creCodigo", "S"},
                       {"cocCodigo", "N"}, {"obra", ""}, {"orgaounidade", ""}, {"fonteStn", ""}}},
        {"idConta=76", {{"cocCodigo", "S"}}},
        {"IdConta=76&ETCECODIGO=0", {{"cocCodigo", "S"}}},
        // Group 1136202 blanks every attribute and asks for the instalment agreement.
        {"idConta=5&etceCodigo=113620201",
         {{"codigo", 5}, {"fonteRecursos", ""}, {"creCodigo", ""}, {"cocCodigo", ""},
          {"orgaounidade", ""}, {"tceCodigo", ""}, {"parcelamento", "S"}}},
        // Group 115 that is also a contract account.
        {"idConta=5&etceCodigo=115000000",
         {{"orgaounidade", "S"}, {"tceCodigo", "S"}, {"contrato", "S"}, {"compoeDc", "S"},
          {"fonteRecursos", "S"}, {"parcelamento", ""}}},
        // Group 113 counts only in the MT chart, 1138 only in the MS chart; other exercises not.
        {"idConta=5&etceCodigo=113100000", {{"orgaounidade", ""}}},
        {"idConta=5&etceCodigo=113800000", {{"orgaounidade", "S"}}},
        {"idConta=5&etceCodigo=123000000", {{"orgaounidade", ""}}},
        // The state chart through the system's correspondence.
        {"idConta=1&etceCodigo=999999999",
         {{"codigo", 1}, {"fonteRecursos", "S"}, {"desCodreduzido", "S"},
          {"reoCodreduzido", ""}, {"empNEmpenhoResto", ""}}},
        {"etceCodigo=777", {{"codigo", nullptr}, {"exeAno", nullptr}, {"fonteRecursos", ""},
                            {"parcelamento", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = Get("tipocontacorrente", c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        ASSERT_EQ(answer.Body["data"]["tiContaCorrentes"].size(), 1u);
        const TJson& row = answer.Body["data"]["tiContaCorrentes"][0];
        for (auto it = c.Expected.begin(); it != c.Expected.end(); ++it)
            EXPECT_EQ(row[it.key()], it.value()) << it.key();
    }
}

// The writes of the code tables, which no route calls, straight on the server's database.
TEST_F(PesquisasCommitmentsTest, CodeTableWritesNumberUpdateAndDelete) {
    auto db = Session->Database();
    TTiAplicPorTipoRecursoDAO recursos(*db);
    db->ExecuteSql("DELETE FROM TI_APLIC_POR_TIPO_RECURSO WHERE CODIGO > 1");
    TTiAplicPorTipoRecurso novo;
    novo.Fdescricao = "  Transferência  ";
    const auto stored = [&] {
        auto row = db->GetValueFromSql("SELECT DESCRICAO, (SELECT COUNT(*) FROM"
                                       " TI_APLIC_POR_TIPO_RECURSO) N FROM"
                                       " TI_APLIC_POR_TIPO_RECURSO WHERE CODIGO = 2");
        return row["DESCRICAO"].AsString() + "|" + row["N"].AsString();
    };
    recursos.AppendEditRecord(novo, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(novo.Fcodigo, 2);
    EXPECT_EQ(stored(), "Transferência|2");
    novo.Fdescricao = "Convênio";
    recursos.AppendEditRecord(novo, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(novo.Fcodigo, 2);
    EXPECT_EQ(stored(), "Convênio|2");
    EXPECT_TRUE(recursos.DeleteRecordById(2));
    EXPECT_FALSE(recursos.DeleteRecordById(2));

    TTiAplicTipoEntidadeDAO tipos(*db);
    db->ExecuteSql("DELETE FROM TI_APLIC_TIPO_ENTIDADE WHERE TENT_CODIGO = 1");
    TTiAplicTipoEntidade primeiro;
    primeiro.Ftent_descricao = "Prefeitura";
    tipos.AppendEditRecord(primeiro, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(primeiro.Ftent_codigo, 1);  // an empty table starts at 1

    TAplicUgDAO unidades(*db);
    TAplicUg unidade;
    unidade.Fcodigo_tce = "3001";
    unidade.Fentidade = "Consórcio";
    unidades.AppendEditRecord(unidade, TTipoAcaoGravar::tpPost);
    const int id = unidade.Fid;
    EXPECT_GT(id, 0);
    TAplicUg mesma;
    mesma.Fcodigo_tce = "3001";
    mesma.Fentidade = "Consórcio Intermunicipal";
    unidades.AppendEditRecord(mesma, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(mesma.Fid, id);  // matched by the court's code
    EXPECT_EQ(db->GetValueFromSql("SELECT ENTIDADE FROM APLIC_UG WHERE ID = " +
                                  std::to_string(id))["ENTIDADE"]
                  .AsString(),
              "Consórcio Intermunicipal");
    EXPECT_TRUE(unidades.DeleteRecordById(id));
}

// Runs last: it starts the server again under the other state versions.
TEST_F(PesquisasCommitmentsTest, ManagementUnitsFollowTheStateVersion) {
    // MT: the APLIC units of the entities, each once although 1001 matches twice.
    const TAnswer mt = Get("unidadegestora/", "orderBy=codigoTce");
    ASSERT_EQ(mt.Status, 200) << mt.Body.dump();
    EXPECT_EQ(Texts(mt, "aplicUgs", "codigoTce"), (std::vector<std::string>{"1001", "1002"}));

    ASSERT_NO_FATAL_FAILURE(Restart("MS"));
    // MS: the SICOM organ with an LRF identifier, once per linked entity.
    const TAnswer ms = Get("unidadegestora/");
    ASSERT_EQ(ms.Status, 200) << ms.Body.dump();
    const TJson expected = {{"codigoTce", "77"},       {"entidade", "Prefeitura"},
                            {"jurisdicionado", "Fundo"}, {"municipio", "CAMPO GRANDE"},
                            {"id", 90}};
    ASSERT_EQ(ms.Body["data"]["aplicUgs"].size(), 2u);
    for (const TJson& row : ms.Body["data"]["aplicUgs"]) EXPECT_EQ(row, expected);
    EXPECT_EQ(Get("unidadegestora/", "codigoTce=77").Body["data"]["aplicUgs"].size(), 2u);
    EXPECT_EQ(Get("aplicug/").Body["data"]["aplicUgs"].size(), 3u);  // whatever the state
    // From 2024 Mato Grosso do Sul types are matched on their own code.
    EXPECT_EQ(Numbers(Get("tipocontacorrente", "idConta=500"), "tiContaCorrentes", "codigo"),
              std::vector<int>{5});
    EXPECT_EQ(Numbers(Get("tipocontacorrente", "idConta=5"), "tiContaCorrentes", "codigo"),
              std::vector<int>{-1});

    ASSERT_NO_FATAL_FAILURE(Restart(""));
    const TAnswer none = Get("unidadegestora/");
    EXPECT_EQ(none.Status, 400) << none.Body.dump();
    EXPECT_EQ(none.Body["error"], "Falha ao requisitar a Unidade Gestora");
}

}  // namespace pesquisas_commitments_tests
