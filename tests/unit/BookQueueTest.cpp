// The posting hook with its regeneration queue, the month status it asks and the requests it
// builds, on a real database with fixture rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/LibValida.hpp"
#include "framework/Json.hpp"
#include "server/core/RequestContent.hpp"
#include "support/BookQueueKeys.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace book_queue_tests {

using test_database::TEngine;

class BookQueueDb : public test_database::TSchemaDatabaseTest {
protected:
    static void SetQuery(TRequestContent& AReq,
                         const std::vector<std::pair<std::string, std::string>>& AValues) {
        AReq.query.clear();
        for (const auto& [name, value] : AValues) AReq.query[name] = value;
    }
    TRequestContent Snapshot() {
        THorseRequest live = test_requests::LiveRequest({{"entidade", "1"}, {"exercicio", "2024"}});
        return TRequestContent(&live);
    }
    // A generated month of entity 1 (a machine recorded, so the hook sees its date).
    void Generated(int AYear, int AMonth, const std::string& AProtocol = "") {
        Db().ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, DATA_GERACAO,"
            " MAQUINA_GERACAO, USUARIO_GERACAO, PROTOCOLO) VALUES (?, 1, ?, '2024-05-02',"
            " 'SERVIDOR', '7', ?)",
            {AYear, AMonth, AProtocol.empty() ? TFieldValue() : TFieldValue(AProtocol)});
    }
    std::string Hook(int AYear, const std::string& AData, int ATabela,
                     const TBookDocument& ADocumento, bool ACargaInicial = false,
                     const std::string& AUser = "ana", int AUserId = 7,
                     const std::string& ALivros = "") {
        TRequestContent req = Snapshot();
        return TLibValida::Gerar_livros_balanco({.Data = AData,
                                                 .Tabela = ATabela,
                                                 .Documento = ADocumento,
                                                 .CargaInicial = ACargaInicial,
                                                 .Entidade = 0,
                                                 .EntidadeRequisicao = 1,
                                                 .Exercicio = AYear,
                                                 .Usuario = AUserId,
                                                 .NomeUsuario = AUser,
                                                 .Livros = ALivros,
                                                 .Requisicao = req,
                                                 .Conexao = &Db()});
    }
    // The queue as "table|month|document|filter|user|books|date" lines, in id order.
    std::vector<std::string> Queue() {
        auto dataSet = Db().GetDataSet(
            std::string("SELECT ID_TABELA || '|' || MES || '|' || ") + book_queue_keys::kDocument +
            " || '|' || COALESCE(FILTRO, '-') || '|' || USUARIO || '|' || COALESCE(LIVROS, '-')"
            " || '|' || DATA AS V FROM CON_NCLISTA_GERACAO ORDER BY ID");
        std::vector<std::string> rows;
        TClientDataSet& data = dataSet->DataSet();
        for (data.First(); !data.Eof(); data.Next())
            rows.push_back(data.ValueByName("V").AsString());
        return rows;
    }
};

TEST_P(BookQueueDb, HookQueuesByMonthRulesAndAnswersTheMonthsRequest) {
    for (int month : {0, 3, 99}) Generated(2024, month);
    Generated(2013, 3);
    struct Case {
        int Year;
        std::string Data;
        int Tabela;
        TBookDocument Documento;
        bool CargaInicial;
        std::string Queued;  // empty: nothing queued
        int Mes;             // month of the request; -1: no request
    } cases[] = {
        {2013, "10/03/2013", 11, {.Chaves = {{TBookColumn::EmpNEmpenho, 1}}}, false, "", -1},
        {2024,
         "10/03/2024",
         11,
         {.Chaves = {{TBookColumn::EmpNEmpenho, 1}}},
         false,
         "11|3|emp_n_empenho=1|-|7|-|2024-03-10",
         3},
        {2024,
         "10/03/2024",
         5,
         {.Chaves = {{TBookColumn::Id, 5}}},
         false,
         "5|99|id=5|-|7|-|2024-03-10",
         99},
        {2024,
         "15/07/2024",
         3,
         {.Chaves = {{TBookColumn::Codigo, 3}}},
         false,
         "3|0|codigo=3|-|7|-|2024-07-15",
         0},
        {2024,
         "20/03/2024",
         39,
         {.Chaves = {{TBookColumn::MovCodigo, 4}}},
         true,
         "39|0|mov_codigo=4|-|7|-|2024-03-20",
         0},
        {2024,
         "10/03/2024",
         22,
         {.Chaves = {{TBookColumn::MovNlanc, 9}}, .Tipo = TBookExtraKind::Receita},
         false,
         "22|3|mov_nlanc=9 tipo=CD|-|7|-|2024-03-10",
         3},
        // The opening load takes no extra-budget kind.
        {2024,
         "10/03/2024",
         29,
         {.Chaves = {{TBookColumn::MovNlanc, 9}}, .Tipo = TBookExtraKind::Movimento},
         true,
         "29|0|mov_nlanc=9|-|7|-|2024-03-10",
         0},
        {2024, "10/03/2024", 21, {}, false, "21|3|ent_codigo=1|-|7|-|2024-03-10", 3},
        {2024,
         "10/03/2024",
         12,
         {.Chaves = {{TBookColumn::EmpNEmpenho, 4}, {TBookColumn::AnuCodigo, 2}}},
         false,
         "12|3|emp_n_empenho=4 anu_codigo=2|-|7|-|2024-03-10",
         3},
        // A month never generated queues nothing and still gives its request.
        {2024, "10/04/2024", 11, {.Chaves = {{TBookColumn::EmpNEmpenho, 2}}}, false, "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tabela) + " " + c.Data);
        Db().ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
        const std::string text = Hook(c.Year, c.Data, c.Tabela, c.Documento, c.CargaInicial);
        const std::vector<std::string> queued = Queue();
        if (c.Queued.empty())
            EXPECT_TRUE(queued.empty());
        else
            EXPECT_EQ(queued, std::vector<std::string>{c.Queued});
        if (c.Mes < 0) {
            EXPECT_EQ(text, "");
            continue;
        }
        const TJson request = TJsonText::ParseStrict(text);
        EXPECT_EQ(request["mesSelecionado"], c.Mes);
        EXPECT_EQ(request["ultimoMes"], c.Mes);
        EXPECT_EQ(request["meses"], TJson::parse(R"([{"mes":)" + std::to_string(c.Mes) +
                                                 R"(,"EncerrarCompetencia":false}])"));
    }
}

TEST_P(BookQueueDb, SameDocumentMeetsItsRowOnTheSameDateOnly) {
    Generated(2024, 3);
    const TBookDocument document{.Chaves = {{TBookColumn::EmpNEmpenho, 1}}};
    Hook(2024, "10/03/2024", 11, document, false, "ana", 7, "");
    Hook(2024, "10/03/2024", 11, document, false, "bia", 8, "55");
    EXPECT_EQ(Queue(), std::vector<std::string>{"11|3|emp_n_empenho=1|-|8|55|2024-03-10"});
    Hook(2024, "11/03/2024", 11, document, false, "bia", 8, "55");
    EXPECT_EQ(Queue().size(), 2u);
}

// The regeneration's condition of a queued row: made from the stored keys and narrowings, the
// stored text of a row queued before the keys were kept, and a failure for a stored column name
// outside the closed list.
TEST_P(BookQueueDb, ReaderBuildsTheConditionFromTheStoredKeys) {
    Generated(2024, 3);
    Hook(2024, "10/03/2024", 15,
         {.Chaves = {{TBookColumn::EmpNEmpenho, 4}, {TBookColumn::LiqNumero, 2}},
          .PagamentosRetencao = true});
    Hook(2024, "10/03/2024", 14,
         {.Chaves = {{TBookColumn::EmpNEmpenho, 4}}, .Anulacoes = TBookAnnulment::Automaticas});
    Hook(2024, "10/03/2024", 22,
         {.Chaves = {{TBookColumn::MovNlanc, 9}}, .Tipo = TBookExtraKind::Movimento});
    Db().ExecuteSql(
        "INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, DATA, MES)"
        " VALUES (2024, 1, 11, ' and a.emp_n_empenho = 8', '2024-03-01', 3)");
    Db().ExecuteSql(
        "INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, DATA, MES,"
        " CHAVE_COLUNA_1, CHAVE_VALOR_1) VALUES (2024, 1, 11, NULL, '2024-03-01', 3,"
        " 'emp_n_empenho = 1 or 1', 1)");
    auto dataSet = Db().GetDataSet("SELECT FILTRO" + TBookQueueKeys::Columns("") +
                                   " FROM CON_NCLISTA_GERACAO ORDER BY ID");
    TClientDataSet& rows = dataSet->DataSet();
    std::vector<std::string> conditions;
    for (rows.First(); conditions.size() < 4; rows.Next())
        conditions.push_back(TBookQueueKeys::Condition(rows));
    EXPECT_EQ(conditions,
              (std::vector<std::string>{
                  " and a.emp_n_empenho = 4 and a.liq_numero = 2 and a.pag_numero < 0",
                  " and a.emp_n_empenho = 4 and coalesce(a.ANULACAO_AUTOMATICA,'N') = 'L'",
                  " and a.mov_nlanc = 9 AND A.TIPO = 'DB' ", " and a.emp_n_empenho = 8"}));
    try {
        TBookQueueKeys::Condition(rows);
        ADD_FAILURE() << "a column outside the list was read";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "A coluna 'emp_n_empenho = 1 or 1' não é uma chave de documento da fila de"
                  " geração dos livros.");
    }
}

TEST_P(BookQueueDb, RequestTextCarriesTheKindOfRunAndAnyUserName) {
    struct Case {
        int Mes;
        bool Geracao;
        int Expected;
    } cases[] = {{0, false, 2},  {99, false, 2}, {5, false, 1},
                 {12, false, 1}, {5, true, 0},   {0, true, 0}};
    for (const Case& c : cases) {
        TRequestContent req = Snapshot();
        const std::string text = TLibValida::Gerar_livros_Tela(2024, 7, "Jo\"ão 'x'", req, c.Mes, 0,
                                                               "10/03/2024", c.Geracao);
        const TJson request = TJsonText::ParseStrict(text);
        EXPECT_EQ(request["Geracao"], c.Expected) << c.Mes << " " << c.Geracao;
        EXPECT_EQ(request["usuario"], "Jo\"ão 'x'");
        EXPECT_EQ(req.body, text);
    }
    TRequestContent req = Snapshot();
    const TJson request = TJsonText::ParseStrict(
        TLibValida::Gerar_livros_Tela(2024, 7, "ana", req, 3, 0, "10/03/2024", false));
    std::vector<std::string> members;
    for (const auto& item : request.items()) members.push_back(item.key());
    EXPECT_EQ(members, (std::vector<std::string>{"entidade", "mesSelecionado", "ultimoMes",
                                                 "dataEncerramento", "exercicio", "Geracao",
                                                 "mes_encerramento", "idusuario", "usuario",
                                                 "NomeDaMaquima", "tabelas", "meses"}));
    EXPECT_EQ(request["entidade"], 1);  // the context's, for entity 0
    EXPECT_EQ(request["dataEncerramento"], "10/03/2024");
    EXPECT_EQ(request["mes_encerramento"], -1);
    EXPECT_EQ(request["NomeDaMaquima"], "SERVIDOR");
}

TEST_P(BookQueueDb, MonthListRequestKeepsMonthsWithStatusBudgetFirst) {
    for (int month : {0, 3, 99}) Generated(2024, month);
    struct Case {
        std::string Meses;
        bool Geracao;
        std::string Expected;  // "first|Geracao|months|tabelas", or "" for no text
    } cases[] = {
        {"3,0,99", true, "99|0|99,0,3|[]"},
        {"3, 0, 5", false, "0|2|0,3|[]"},
        {"0,3", true, "0|0|0,3|[{\"tabela\":2},{\"tabela\":3},{\"tabela\":4}]"},
        {"3", false, "3|1|3|[]"},
        {"5,6", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        TRequestContent req = Snapshot();
        const std::string text = TLibValida::Gerar_RegistroContabilizacaoNaConexao(
            Db(), req, 2024, 7, "ana", c.Meses, 0, "10/03/2024", c.Geracao);
        if (c.Expected.empty()) {
            EXPECT_EQ(text, "") << c.Meses;
            continue;
        }
        const TJson request = TJsonText::ParseStrict(text);
        std::string months;
        for (const auto& item : request["meses"])
            months += (months.empty() ? "" : ",") + std::to_string(item["mes"].get<int>());
        EXPECT_EQ(std::to_string(request["mesSelecionado"].get<int>()) + "|" +
                      std::to_string(request["Geracao"].get<int>()) + "|" + months + "|" +
                      request["tabelas"].dump(),
                  c.Expected)
            << c.Meses;
    }
    TRequestContent req = Snapshot();
    EXPECT_THROW(TLibValida::Gerar_RegistroContabilizacaoNaConexao(Db(), req, 2024, 7, "ana",
                                                                   "3) or (1=1", 0, "", false),
                 std::invalid_argument);
}

TEST_P(BookQueueDb, GenerationDateAsTheHookSeesIt) {
    for (const char* row : {"1, '2024-02-01', 'S', 'M1'", "2, '2024-03-01', NULL, ''",
                            "3, '2024-04-01', NULL, 'M1'", "4, NULL, NULL, 'M1'"})
        Db().ExecuteSql(std::string("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES,"
                                    " DATA_GERACAO, GERANDO, MAQUINA_GERACAO) VALUES (2024, 1, ") +
                        row + ")");
    const auto date = [&](int AMonth) {
        return TConNcgeracaoLivrosDAO(Db()).verificaDataGeracao(1, 2024, AMonth);
    };
    const TDateTime today = TDateTime::Today();
    EXPECT_EQ(date(1), today);  // being generated
    EXPECT_EQ(date(2), today);  // no machine recorded
    EXPECT_EQ(date(3), TDateTime::Encode(2024, 4, 1));
    EXPECT_TRUE(date(4).IsEmpty());
    EXPECT_TRUE(date(5).IsEmpty());  // no status row
}

TEST_P(BookQueueDb, ClearingADeadRunLeavesSentMonthsAlone) {
    Generated(2024, 1, "REM-1");
    Generated(2024, 2);
    TRequestContent req = Snapshot();
    SetQuery(req, {{"entidade", "1"}, {"exercicio", "2024"}});
    EXPECT_TRUE(TConNcgeracaoLivrosDAO(Db()).setLimpaGeracaoLivros(req));
    auto rows = Db().GetDataSet(
        "SELECT MES || '|' || COALESCE(DATA_GERACAO, '-') || '|' || COALESCE(MAQUINA_GERACAO, '-')"
        " AS V FROM CON_NCGERACAO_LIVROS ORDER BY MES");
    std::vector<std::string> got;
    TClientDataSet& data = rows->DataSet();
    for (data.First(); !data.Eof(); data.Next()) got.push_back(data.ValueByName("V").AsString());
    EXPECT_EQ(got, (std::vector<std::string>{"1|2024-05-02|SERVIDOR", "2|-|-"}));
}

TEST_P(BookQueueDb, CatalogueOffersOnlyAutomaticTablesWithALink) {
    for (const char* row : {"1, 'CON_EMPENHO', 'Empenhos', 'S', 'NCLVR_LCTO', 2, 11",
                            "2, 'CON_LIQUIDACAO', 'Liquidações', 'S', 'NCLVR_LCTO', 1, 13",
                            "3, 'CON_PAGAMENTO', 'Pagamentos', 'N', 'NCLVR_LCTO', 3, 15",
                            "4, '', 'Sem tabela', 'S', 'NCLVR_LCTO', 4, 16",
                            "5, 'CON_RECEITA', 'Sem vínculo', 'S', NULL, 5, 8"})
        Db().ExecuteSql(std::string("INSERT INTO TI_GERACAO_LIVROS (CODIGO, TABELA, DESCRICAO,"
                                    " AUTOMATICA, DESC_LIVRO, ORDEM, ENUM) VALUES (") +
                        row + ")");
    TRequestContent req = Snapshot();
    auto all = TTiGeracaoLivrosDAO(Db()).getTiGeracaoLivros(req);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->Count(), 5);
    auto offered = TTiGeracaoLivrosDAO(Db()).getTiGeracaoLivrosContabilizacao(req);
    ASSERT_TRUE(offered);
    ASSERT_EQ(offered->Count(), 2);
    EXPECT_EQ(offered->Items[0]->Fcodigo, 2);
    EXPECT_EQ(offered->Items[0]->Fenum, 13);
    EXPECT_EQ(offered->Items[0]->Ftabela, "CON_LIQUIDACAO");
    EXPECT_EQ(offered->Items[0]->Fdesc_livro, "");
    EXPECT_EQ(offered->Items[1]->Fcodigo, 1);
    Db().ExecuteSql("UPDATE TI_GERACAO_LIVROS SET AUTOMATICA = 'N'");
    EXPECT_FALSE(TTiGeracaoLivrosDAO(Db()).getTiGeracaoLivrosContabilizacao(req));
}

TEST_P(BookQueueDb, DeletingByIdAlsoRemovesFiltersBuiltFromEmptyValues) {
    for (const auto& [entity, filter] :
         std::vector<std::pair<int, std::string>>{{1, " and a.emp = 1"},
                                                  {1, " and a.emp = 2"},
                                                  {1, " and a.emp = "},
                                                  {1, " and a.emp = and a.x = 1"},
                                                  {2, " and a.emp = "}})
        Db().ExecuteSql(
            "INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, DATA, MES)"
            " VALUES (2024, ?, 11, ?, '2024-03-01', 3)",
            {entity, filter});
    TRequestContent req = Snapshot();
    SetQuery(req, {{"entCodigo", "1"}, {"exeAno", "2024"}});
    const int first = static_cast<int>(
        Db().GetValueFromSql("SELECT MIN(ID) AS ID FROM CON_NCLISTA_GERACAO")["ID"].AsInteger());
    EXPECT_TRUE(TConNclistaGeracaoDAO(&Db()).DeleteRecordbyId(first, req));
    auto list = TConNclistaGeracaoDAO(&Db()).getConNclistaGeracao(req, "1", "2024");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Items[0]->Ffiltro, " and a.emp = 2");
    // The other entity's malformed row stays.
    EXPECT_EQ(
        Db().GetValueFromSql("SELECT COUNT(*) AS N FROM CON_NCLISTA_GERACAO")["N"].AsInteger(), 2);
}

TEST_P(BookQueueDb, PendingSelectionSkipsDoneAndMalformedRowsAndAddsTheBalanceSteps) {
    Generated(2024, 3);
    Db().ExecuteSql("UPDATE CON_NCGERACAO_LIVROS SET DATA_GERACAO = '2024-03-01'");
    for (const auto& [filter, feito] : std::vector<std::pair<std::string, std::string>>{
             {" and a.emp = 1", ""}, {" and a.emp = 2", "S"}, {" and a.emp = ", ""}})
        Db().ExecuteSql(
            "INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, DATA, FEITO)"
            " VALUES (2024, 1, 11, ?, '2024-03-01', ?)",
            {filter, feito.empty() ? TFieldValue() : TFieldValue(feito)});
    struct Case {
        std::string Mes, Geracao, Encerra;
        std::vector<std::string> Expected;  // "table|month|encerracarga"
    } cases[] = {
        {"3", "1", "0", {",11,|3|0"}},
        {"3", "2", "0", {",1000,|3|0", ",11,|3|0"}},
        {"0", "0", "1", {",1000,|0|0", ",1000,|0|2", ",11,|3|0"}},
        {"0", "1", "1", {",11,|3|0"}},
    };
    for (const Case& c : cases) {
        TRequestContent req = Snapshot();
        auto list = TConNclistaGeracaoDAO(&Db()).getlivro_atualiza(req, "1", "2024", c.Mes,
                                                                   c.Geracao, c.Encerra);
        ASSERT_TRUE(list);
        std::vector<std::string> got;
        for (const auto& row : list->Items)
            got.push_back(row->Flista_tabela + "|" + std::to_string(row->Fmes) + "|" +
                          std::to_string(row->Fencerracarga));
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.Expected) << c.Mes << " " << c.Geracao;
    }
}

INSTANTIATE_TEST_SUITE_P(Books, BookQueueDb, ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace book_queue_tests
