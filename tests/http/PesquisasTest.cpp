// The search routes "api/v1/torvane/contabil/pesquisas" over HTTP: one table of routes, each
// with a fixture row to find, a filter that finds nothing and a failure, then the routes with
// answers of their own and the routes whose lookups this version lacks.
#include <signal.h>

#include "SearchRouteCase.hpp"
#include "Session.hpp"

namespace pesquisas_tests {

using testing_support::TSessionSuite;
using TJson = nlohmann::ordered_json;

const std::string kBase = "/api/v1/torvane/contabil/pesquisas/";

using testing_support::TRouteCase;

const std::string kStnNada =
    "Não foi encontrado nenhum registro para os filtros utilizados na tabela da Fonte de "
    "Recursos do STN";

// New rows of this table need their fixture in Seed().
const TRouteCase kRoutes[] = {
    {"escolaridade/", "id=1", "tiTipoEscolaridades", "id=99", true,
     "Falha ao requisitar a Escolaridade", "descricao=INSERT",
     "Falha ao requisitar a Escolaridade"},
    {"tidesdobramento/", "desdDesdobramento=001", "tiDesdobramentos", "desdDesdobramento=999", true,
     "Falha ao requisitar o desdobramento da despesa", "desdDescricao=INSERT",
     "Falha ao requisitar o desdobramento da despesa"},
    {"fonterecursos/", "codFonte=500", "tboFonterecursoss", "codFonte=999", false, "",
     "codFonte=INSERT", "Falha ao requisitar a Fonte de Recursos"},
    {"fonterecursos/somentefonte", "codFonte=500", "tboFonterecursoss", "codFonte=999", false, "",
     "codFonte=INSERT", "Falha ao requisitar a Fonte de Recursos"},
    {"fonterecursos/somentedesdobramento", "codDesdobramento=0", "tboFonterecursoss",
     "codDesdobramento=999", false, "", "codDesdobramento=INSERT",
     "Falha ao requisitar a Fonte de Recursos"},
    {"fonterecursosstn/acerto", "fonteRecursos=1500&desdobramentoFonte=0", "tboFonterecursosStns",
     "fonteRecursos=1999&desdobramentoFonte=0", true, kStnNada, "fonteRecursos=1500",
     "Falha ao requisitar a Fonte de Recursos do STN "},
    {"fonterecursos/desdobramentoemp/", "idDespesa=9", "tboFonterecursoss", "idDespesa=77", false,
     "", "codFonte=500", "Falha ao requisitar a Fonte de Recursos"},
    {"naturezadespesa/", "catCodreduzido=1", "tiCategoriaViewArray", "catCodreduzido=99", false, "",
     "catDescricao=INSERT", "Falha ao requisitar a natureza da despesa"},
    {"fonterecursosstn/", "id=2", "tboFonterecursosStns", "id=99", true, kStnNada,
     "descricao=INSERT", "Falha ao requisitar a Fonte de Recursos do STN "},
    {"tipounidadeorcamentaria/", "codigo=90", "tiTipoUnidadeOrcamentarias", "codigo=999", false,
     "", "descricao=INSERT",
     "Falha ao requisitar o Tipo da Unidade Orçamentária."},
    {"orgaosicom/", "codigo=90", "tiOrgaoSicoms", "codigo=999", true,
     "Falha ao requisitar o Órgão SICOM.", "descricao=INSERT", "Falha ao requisitar o Órgão SICOM"},
    {"funcao/", "funCodigo=12", "tboFuncaos", "funCodigo=999", true,
     "Falha ao requisitar a TI Função", "funDescricao=INSERT", "Falha ao requisitar a TI Função"},
    {"tipodespprevrealizada/", "cdtipodespesa=1", "tiTipoDespPrevRealizadas", "cdtipodespesa=99",
     true, "Falha ao requisitar o tipo da despesa previdenciária realizada.",
     "nmtipodespesa=INSERT", "Falha ao requisitar o tipo da despesa previdenciária realizada."},
    {"tisubelemento/", "subSubelemento=01", "tiSubelementos", "subSubelemento=77", false, "",
     "subDescricao=INSERT", "Falha ao requisitar o Subelemento"},
    {"tielemento/", "eldeCodigo=339030", "tiElementoArray", "eldeCodigo=111111", false, "",
     "eldeDescricao=INSERT", "Falha ao requisitar o elemento"},
    {"programatrabalho/", "funCodreduzido=7", "tboFuncionals", "funCodreduzido=99", true,
     "Não foi encontrado nenhum registro de programa de trabalho", "funcDescricao=INSERT",
     "Falha ao requisitar os programas de trabalho "},
    {"operacaoreceita/", "id=1", "tiOperacaoReceitas", "id=99", true,
     "Não foi encontrado nenhum registro de operação da receita.", "toprDescricao=INSERT",
     "Falha ao requisitar a operação da receita. "},
    {"leialteracaoppa/", "leiNlei=10", "leiAlteracaoppas", "leiNlei=99", true,
     "Não foi encontrado nenhum registro de anexo.", "descricao=INSERT",
     "Falha ao requisitar as leis da alteração do ppa. "},
    {"receitaslote/", "cdrubrica=10", "tboReceitaLoteArray", "cdrubrica=99", true,
     "Falha ao requisitar a relação de receitas para o lote", "rubrica=INSERT",
     "Falha ao requisitar a relação de receitas orçamentárias"},
    {"rppsinvestajustes/", "idInvestimento=5", "conRppsInvestAjustess", "idInvestimento=99", false,
     "", "invsAno=INSERT", "Falha ao requisitar os ajustes do investimento"},
};

class PesquisasTest : public TSessionSuite {
protected:
    // A fresh database takes long to create on a busy machine: the suite waits longer for the
    // first start than the shared session does.
    static void SetUpTestSuite() {
        Session = new testing_support::TSession();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!Session->Listening() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(Session->Listening()) << Session->Server().Console();
        ASSERT_FALSE(Session->Token().empty()) << Session->Server().Console();
        Seed(*Session->Database());
        // The state version is read once, at start.
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening({}, std::chrono::seconds(90)))
            << Session->Server().Console();
    }

    static void Seed(IConnection& ADb) {
        const char* const rows[] = {
            "UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MS' WHERE ID = 1",
            "INSERT INTO TI_TIPO_ESCOLARIDADE (ID, DESCRICAO) VALUES (1, 'Fundamental')",
            "INSERT INTO TI_UNIDADE_MEDIDA (UNMED_CODIGO, UNMED_DESCRICAO) VALUES (1, 'Litro')",
            "INSERT INTO TI_DESDOBRAMENTO (DESD_ELEMENTO, DESD_SUBELEMENTO, DESD_DESDOBRAMENTO,"
            " DESD_DESCRICAO, DESD_UNID_MED) VALUES ('339030', '01', '001', 'Gasolina', 1)",
            "INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE, COD_DESDOBRAMENTO,"
            " VERSAO_ESTADO, DESCRICAO, ATIVO, DETALHAMENTO) VALUES (1, 2024, 1, '500', 0, 'MS',"
            " 'Recursos livres', 'S', 0)",
            "INSERT INTO TBO_DESPESA (ID, EXE_ANO, ENT_CODIGO, FONTE_IDUSO, FONTE_RECURSOS,"
            " DESDOBRAMENTO_FONTE) VALUES (9, 2024, 1, 1, '500', 0)",
            "INSERT INTO TBO_FONTERECURSOS_STN (ID, EXE_ANO, VERSAO_ESTADO, FONTE, FONTE_RECURSOS,"
            " DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, PADRAO, DESCRICAO)"
            " VALUES (1, 2022, 'MS', '500', '1500', 0, 1, 500, '0000', 1, 'Livres 2022')",
            "INSERT INTO TBO_FONTERECURSOS_STN (ID, EXE_ANO, VERSAO_ESTADO, FONTE, FONTE_RECURSOS,"
            " DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, PADRAO, DESCRICAO)"
            " VALUES (2, 2024, 'MS', '500', '1500', 0, 1, 500, '0000', 1, 'Livres')",
            // The shipped nature view gives way to the one row the search is checked on.
            "DELETE FROM TI_CATEGORIA_VIEW",
            "INSERT INTO TI_CATEGORIA_VIEW (CAT_CODREDUZIDO, CAT_CATECONOMICA, CAT_DESCRICAO)"
            " VALUES (1, '3', 'Despesas correntes')",
            "INSERT INTO TI_TIPO_UNIDADE_ORCAMENTARIA (CODIGO, DESCRICAO, ABREVIACAO)"
            " VALUES (90, 'Fundo', 'F')",
            "INSERT INTO TI_MUNICIPIO_SICOM (CODIGO, ID_NOME_MUNICIPIO) VALUES (5, 'Campo Grande')",
            "INSERT INTO TI_ORGAO_SICOM (CODIGO, DESCRICAO, IDENTIFICADOR_LRF, CODORGAO,"
            " CODMUNICIPIO, CODTIPOORGAO) VALUES (90, 'Prefeitura', 1, 1, 5, 2)",
            "UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO) VALUES (12, '12',"
            " 'Educação') MATCHING (FUN_CODIGO)",
            "INSERT INTO TI_TIPO_DESP_PREV_REALIZADA (CDTIPODESPESA, NMTIPODESPESA)"
            " VALUES (1, 'Aposentadorias')",
            "INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO, VERSAO_ESTADO,"
            " SUB_DESCRICAO) VALUES ('339030', '01', 2024, 'MS', 'Combustíveis')",
            "INSERT INTO TI_ELEMENTO (ELDE_CODIGO, EXE_ANO, VERSAO_ESTADO, ELDE_DESCRICAO)"
            " VALUES ('339030', 2024, 'MS', 'Material de consumo')",
            "INSERT INTO TBO_FUNCIONAL (FUN_CODREDUZIDO, EXE_ANO, ENT_CODIGO, FUN_FUNCAO,"
            " FUNC_DESCRICAO) VALUES (7, 2024, 1, '12', 'Ensino fundamental')",
            "INSERT INTO TBO_FUNCIONAL (FUN_CODREDUZIDO, EXE_ANO, ENT_CODIGO, FUN_FUNCAO,"
            " FUNC_DESCRICAO) VALUES (8, 2024, 2, '12', 'De outra entidade')",
            "INSERT INTO TI_OPERACAO_RECEITA (ID, CODIGO, EXE_ANO, TOPR_CODIGO, TOPR_DESCRICAO)"
            " VALUES (1, 1, 2024, '01', 'Arrecadação')",
            "INSERT INTO LEI_ALTERACAOPPA (LEI_NLEI, LEI_ANO, DESCRICAO, LEI_NATUREZA, LEI_DATA)"
            " VALUES (10, 2024, 'Altera o PPA', 1, '2024-03-01')",
            "INSERT INTO LEI_ALTERACAOPPA (LEI_NLEI, LEI_ANO, DESCRICAO) VALUES (11, 2024, '')",
            "INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_ANAL,"
            " REO_CATECONOMICA, REO_FONTE, REO_DESCRICAO) VALUES (10, 1, 2024, 'S', '1', '1',"
            " 'IPTU')",
            "INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,"
            " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, PERC_FONTE) VALUES (1, 10, 1, 2024, 1, '759',"
            " 0, 100)",
            // Creditor 15 (a company) has an event sent from the request's month on; creditor
            // 16 (a person) only one of a company's kind and one before the month.
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES (15, 'Empresa', 'J')",
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES (16, 'Pessoa', 'F')",
            "INSERT INTO REINF_R4020 (ID, CRE_CODIGO, EVE_PERAPUR, STATUS) VALUES (1, 15,"
            " '2024-03', 1070)",
            "INSERT INTO REINF_R4020 (ID, CRE_CODIGO, EVE_PERAPUR, STATUS) VALUES (2, 16,"
            " '2024-02', 1090)",
            "INSERT INTO REINF_R4010 (ID, CRE_CODIGO, EVE_PERAPUR, STATUS) VALUES (1, 16,"
            " '2023-12', 1090)",
            "INSERT INTO TI_GERACAO_LIVROS (CODIGO, TABELA, DESCRICAO, AUTOMATICA, DESC_LIVRO,"
            " ORDEM, ENUM) VALUES (7, 'CON_EMPENHO', 'Empenhos', 'S', 'NCLVR_LCTO', 1, 7)",
            // Investment 5's adjustments: the year of the request's exercise is found, a later
            // year and another entity's are not.
            "INSERT INTO CON_RPPS_INVEST_AJUSTES (ANO_MOVIMENTACAO, ENT_CODIGO, EXE_ANO,"
            " ID_INVESTIMENTO, INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO, VERSAO_ESTADO)"
            " VALUES (2024, 1, 2022, 5, 2022, 1, 1, 'MS')",
            "INSERT INTO CON_RPPS_INVEST_AJUSTES (ANO_MOVIMENTACAO, ENT_CODIGO, EXE_ANO,"
            " ID_INVESTIMENTO, INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO, VERSAO_ESTADO)"
            " VALUES (2025, 1, 2022, 5, 2022, 1, 1, 'MS')",
            "INSERT INTO CON_RPPS_INVEST_AJUSTES (ANO_MOVIMENTACAO, ENT_CODIGO, EXE_ANO,"
            " ID_INVESTIMENTO, INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO, VERSAO_ESTADO)"
            " VALUES (2024, 2, 2022, 5, 2022, 1, 1, 'MS')",
        };
        for (const char* sql : rows) ADb.ExecuteSql(sql);
    }

    static TAnswer Get(const std::string& APath, const std::string& AQuery = "",
                       const httplib::Headers& AHeaders = {}) {
        return Answer(
            Session->Client().Get(kBase + APath + (AQuery.empty() ? "" : "?" + AQuery), AHeaders));
    }
};

TEST_F(PesquisasTest, EveryRouteFindsItsRowAnswersNothingFoundAndItsFailure) {
    for (const TRouteCase& c : kRoutes) {
        testing_support::ExpectRouteAnswers(c, [](const std::string& APath, const std::string& AQuery) {
            const TAnswer answer = Get(APath, AQuery);
            return testing_support::TRouteAnswer{answer.Status, answer.Body};
        });
    }
}

TEST_F(PesquisasTest, RowsCarryTheirColumnsAndTheContextConditions) {
    const TAnswer fontes = Get("fonterecursos/");
    ASSERT_EQ(fontes.Status, 200);
    const TJson& fonte = fontes.Body["data"]["tboFonterecursoss"][0];
    EXPECT_EQ(fonte["fonteRecursos"], "1500.0000000");
    EXPECT_EQ(fonte["fonte_tce"], "1500.0");
    EXPECT_EQ(fonte["versaoEstado"], "MS");
    // The source's national classification, which its filter can name too.
    EXPECT_EQ(fonte["drgrpCodigo"], 1);
    EXPECT_EQ(fonte["drespCodigo"], 500);
    EXPECT_EQ(fonte["destrecCodigo"], "0000");
    EXPECT_FALSE(fonte.contains("id"));

    // Only the request's entity.
    const TAnswer programas = Get("programatrabalho/");
    ASSERT_EQ(programas.Status, 200);
    EXPECT_EQ(programas.Body["data"]["tboFuncionals"].size(), 1u);

    // Laws without a description are never offered.
    EXPECT_EQ(Get("leialteracaoppa/").Body["data"]["leiAlteracaoppas"].size(), 1u);

    const TAnswer orgao = Get("orgaosicom/");
    EXPECT_EQ(orgao.Body["data"]["tiOrgaoSicoms"][0]["idNomeMunicipio"], "Campo Grande");

    const TAnswer lote = Get("receitaslote/");
    ASSERT_EQ(lote.Status, 200) << lote.Body.dump();
    EXPECT_EQ(lote.Body["data"]["tboReceitaLoteArray"][0]["fonte100"], "1759");
    EXPECT_EQ(lote.Body["data"]["tboReceitaLoteArray"][0]["fonte"], "XXX");
}

// Every member the sources' search answers is one its filter can name: the national
// classification filters the whole sources and leaves the variants without one empty.
TEST_F(PesquisasTest, TheSourcesFilterOnTheirNationalClassification) {
    struct TCase {
        std::string Path, Query;
        size_t Rows;  // 0: the empty answer
    };
    const TCase cases[] = {
        {"fonterecursos/", "drgrpCodigo=1", 1},
        {"fonterecursos/", "drgrpCodigo=1&drespCodigo=500&destrecCodigo=0000", 1},
        {"fonterecursos/", "drgrpCodigo=2", 0},
        {"fonterecursos/", "drespCodigo=501", 0},
        {"fonterecursos/", "destrecCodigo=1111", 0},
        {"fonterecursos/", "drespCodigo=GREATER(100)", 1},
        {"fonterecursos/somentefonte", "drgrpCodigo=1", 0},
        {"fonterecursos/somentedesdobramento", "destrecCodigo=0000", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path + "?" + c.Query);
        const TAnswer answer = Get(c.Path, c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        if (c.Rows == 0) {
            EXPECT_EQ(answer.Body["data"], TJson::object()) << answer.Body.dump();
            continue;
        }
        ASSERT_EQ(answer.Body["data"]["tboFonterecursoss"].size(), c.Rows) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"]["tboFonterecursoss"][0]["fonte"], "1500");
    }
}

TEST_F(PesquisasTest, PagedListsCarryTheirTotalsInData) {
    const TAnswer paged =
        Get("tisubelemento/", "", {{"KV-Paginate", "true"}, {"offset", "10"}, {"page", "1"}});
    ASSERT_EQ(paged.Status, 200);
    ASSERT_TRUE(paged.Body["data"].contains("paginacao")) << paged.Body.dump();
    EXPECT_EQ(paged.Body["data"]["paginacao"]["totalReg"], "1");
    EXPECT_EQ(paged.Body["data"]["paginacao"]["total"], "1");
}

TEST_F(PesquisasTest, RoutesWithAnswersOfTheirOwn) {
    const TAnswer info = Get("infocliente/");
    EXPECT_EQ(info.Status, 200);
    EXPECT_EQ(info.Body["data"]["versaoEstado"], "MS") << info.Body.dump();

    const TAnswer reinf = Get("reinf/entidade/");
    EXPECT_EQ(reinf.Status, 200) << reinf.Body.dump();
    ASSERT_TRUE(reinf.Body["data"]["entidadeReinf"].is_array()) << reinf.Body.dump();
    EXPECT_FALSE(reinf.Body["data"]["entidadeReinf"].empty());

    // No daily-password library is configured: the check cannot be made, and says so.
    const TAnswer senha = Get("senhaPelvo/ABC123");
    EXPECT_EQ(senha.Status, 400);
    EXPECT_EQ(senha.Body["data"], "Falha ao validar a senha pelvo ");
    EXPECT_EQ(senha.Body["error"], "A Pelvo.dll não foi encontrada.");

    // The creditor's EFD-Reinf status from the request's month (2024-01) on: a sent event asks
    // for a rectification first; events of another kind of person or of earlier months count
    // for nothing; a code that is no number fails.
    const TAnswer sent = Get("statusReinfCredor/15");
    EXPECT_EQ(sent.Status, 200) << sent.Body.dump();
    EXPECT_EQ(sent.Body["data"]["statusReinf"], 1070);
    EXPECT_EQ(sent.Body["data"]["mensagem"],
              "Não é possível inserir novas informações para o Credor 15, pois já existe "
              "informação enviada para o EFD Reinf. Para realizar esse processo, é necessário "
              "retificar o evento para este credor.");
    const TAnswer clear = Get("statusReinfCredor/16");
    EXPECT_EQ(clear.Status, 200) << clear.Body.dump();
    EXPECT_EQ(clear.Body["data"]["statusReinf"], 0);
    EXPECT_EQ(clear.Body["data"]["mensagem"], "Tudo Certo.");
    const TAnswer bad = Get("statusReinfCredor/abc");
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao requisitar o status do credor ");

    const TAnswer books = Get("tabelasGeracaoLivros/");
    EXPECT_EQ(books.Status, 200) << books.Body.dump();
    ASSERT_EQ(books.Body["data"]["tiGeracaoLivross"].size(), 1u) << books.Body.dump();
    EXPECT_EQ(books.Body["data"]["tiGeracaoLivross"][0]["tabela"], "CON_EMPENHO");
    const TAnswer none = Get("tabelasGeracaoLivros/", "codigo=99");
    EXPECT_EQ(none.Status, 400) << none.Body.dump();
    EXPECT_EQ(none.Body["error"],
              "Falha ao requisitar a tabela de geração dos livros");
}

// A bank account's source for a breakdown and its final balance, read from the treasury:
// nothing that matches answers -1 (as text) and 0; a missing parameter answers the route's
// failure text with the parameter's message.
TEST_F(PesquisasTest, TheAccountsSourceAndFinalBalanceAnswerTheirOwnShapes) {
    const std::string keys =
        "iduso=1&fonte=500&desdobramento=0&cocCodigo=77&drgrpCodigo=1&drespCodigo=500"
        "&destrecCodigo=0000";
    const TAnswer source = Get("desdobramentoConta/", keys);
    EXPECT_EQ(source.Status, 200) << source.Body.dump();
    EXPECT_EQ(source.Body["data"]["Desdobramento"], "-1") << source.Body.dump();
    const TAnswer balance = Get("saldoFinalConta/", keys);
    EXPECT_EQ(balance.Status, 200) << balance.Body.dump();
    EXPECT_EQ(balance.Body["data"]["saldoFinalDesdobramento"], 0) << balance.Body.dump();

    const std::pair<const char*, const char*> routes[] = {
        {"desdobramentoConta/", "Falha ao requisitar o desdobramento vinculado na conta "},
        {"saldoFinalConta/",
         "Falha ao requisitar o saldo do desdobramento da fonte na conta corrente "},
    };
    for (const auto& [path, failure] : routes) {
        const TAnswer answer = Get(path);
        EXPECT_EQ(answer.Status, 400) << path;
        EXPECT_EQ(answer.Body["data"], failure) << path;
        EXPECT_EQ(answer.Body.value("error", ""), "O Query Params iduso é obrigatório")
            << path << " " << answer.Body.dump();
    }
}

// A balance the database cannot compute is a failure, not a balance of 0: a source of more digits
// than the balance procedure's source column holds makes the query fail, and both routes that
// read the final balance answer their failure text with the database's message in pt-BR.
TEST_F(PesquisasTest, AFinalBalanceTheDatabaseCannotComputeIsAFailure) {
    const std::string keys =
        "iduso=1&fonte=12345&desdobramento=0&cocCodigo=77&drgrpCodigo=1&drespCodigo=500"
        "&destrecCodigo=0000";
    const std::pair<std::string, const char*> routes[] = {
        {kBase + "saldoFinalConta/",
         "Falha ao requisitar o saldo do desdobramento da fonte na conta corrente "},
        {"/api/v1/torvane/contabil/contacorrente/fonte/saldofinal",
         "Falha ao requisitar o valor disponivel para a conta corrente. "},
    };
    for (const auto& [path, failure] : routes) {
        SCOPED_TRACE(path);
        const TAnswer answer = Answer(Session->Client().Get(path + "?" + keys));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], failure) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""),
                  "O campo fonte excede o tamanho permitido: o limite é de 3 caracteres.")
            << answer.Body.dump();
    }
}

// The other readers of a bank account's source answer a failure the database gives as one too,
// not as an account without the balance, the posting or the source: a source of more digits than
// its column holds, in 2022 (when the STN destination takes part) a destination of more
// characters than its column holds, and for an investment's balance a request of no exercise
// (whose first day is no date), make the query fail, and each route answers its failure text
// with the database's message. The same keys within their columns still answer 0, "N" and -1
// for an account that has nothing.
TEST_F(PesquisasTest, TheAccountsSourceReadersAnswerADatabaseFailureAsOneOnBothEngines) {
    const std::string account = "/api/v1/torvane/contabil/contacorrente/fonte/";
    const std::string keys = "iduso=1&desdobramento=0&cocCodigo=77&drgrpCodigo=1&drespCodigo=500";
    const auto get = [](const std::string& APath, int AExercise) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Session->Token());
        return Answer(client.Get(APath, {{"entidade", "1"},
                                         {"exercicio", std::to_string(AExercise)},
                                         {"competencia", "1"}}));
    };
    struct TCase {
        std::string Path;
        int Exercise;
        std::string Failure;
        std::string Error;  // a part of the database's message
    };
    const std::string tooLong = "excede o tamanho permitido: o limite é de";
    const TCase failures[] = {
        {kBase + "desdobramentoConta/?" + keys + "&fonte=12345&destrecCodigo=0000", 2024,
         "Falha ao requisitar o desdobramento vinculado na conta ", tooLong},
        {account + "saldocontacorrente?" + keys + "&fonte=500&destrecCodigo=" +
             std::string(40, '7'),
         2022, "Falha ao requisitar o saldo da fonte. ", tooLong},
        {account + "existelancamento?" + keys + "&fonte=500&destrecCodigo=" +
             std::string(40, '7'),
         2022, "Falha ao requisitar lançamento financeiro para a fonte da conta corrente. ",
         tooLong},
        {account + "investimento/saldo/77/1/2024", 0,
         "Falha ao requisitar o valor disponivel para a conta corrente. ",
         "conversion error from string"},
    };
    for (const TCase& c : failures) {
        SCOPED_TRACE(c.Path);
        const TAnswer answer = get(c.Path, c.Exercise);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], c.Failure) << answer.Body.dump();
        EXPECT_NE(answer.Body.value("error", "").find(c.Error), std::string::npos)
            << answer.Body.dump();
    }

    struct TAnswered {
        std::string Path;
        int Exercise;
        std::string Member;
        TJson Value;
    };
    const TAnswered answered[] = {
        {kBase + "desdobramentoConta/?" + keys + "&fonte=500&destrecCodigo=0000", 2024,
         "Desdobramento", "-1"},
        {account + "saldocontacorrente?" + keys + "&fonte=500&destrecCodigo=0000", 2022,
         "saldoFinal", 0},
        {account + "saldocontacorrente?" + keys + "&fonte=500&destrecCodigo=0000", 2024,
         "saldoFinal", 0},
        {account + "existelancamento?" + keys + "&fonte=500&destrecCodigo=0000", 2022,
         "existeLancamento", "N"},
        {account + "investimento/saldo/77/1/2024", 2024, "saldoFinal", 0},
    };
    for (const TAnswered& c : answered) {
        SCOPED_TRACE(c.Path + " " + std::to_string(c.Exercise));
        const TAnswer answer = get(c.Path, c.Exercise);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"][c.Member], c.Value) << answer.Body.dump();
    }
}

}  // namespace
