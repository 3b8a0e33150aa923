// The book-generation run's data access on a real database, with book rows in the fixture table
// of the customer's own book procedures and their calls read back from the call log.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "TestRequests.hpp"
#include "domain/accounting/ConNclivrosDiario.hpp"
#include "domain/accounting/EncerramentoBalancaoDAO.hpp"
#include "framework/DateTime.hpp"
#include "framework/LibRtti.hpp"
#include "server/core/RequestContent.hpp"
#include "support/CustomerBookProcedures.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace encerramento_balancao_dao_tests {

using test_database::TEngine;
using TColumns = std::vector<std::pair<std::string, TFieldValue>>;

class RunDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        Db().ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (1, 'Prefeitura')");
        customer_book_procedures::Install(Db());
    }
    TparamsStart Params(int AGeracao = 0, Tmeses AMeses = {}) {
        THorseRequest live = test_requests::LiveRequest(
            {{"entidade", "1"}, {"exercicio", "2024"}, {"idusuario", "7"}});
        TparamsStart params;
        params.entidade = 1;
        params.ano = 2024;
        params.usuario = "O'Neil";
        params.NomeDaMaquima = "MAQ-1";
        params.Geracao = AGeracao;
        params.meses = std::move(AMeses);
        params.request = TRequestContent(&live);
        // The generation request as the client sends it: its "usuario" is a name.
        params.request.body = R"({"entidade":1,"exercicio":2024,"usuario":"O'Neil","Geracao":0})";
        return params;
    }
    TEncerramentoBalancaoDAO Dao(const TparamsStart& AParams) {
        return TEncerramentoBalancaoDAO(AParams, {}, {}, Db());
    }
    // One book row of the customer's procedures: PROCEDIMENTO NCSP_LIVROS_DIARIO of entity 1 / 2024 unless
    // the columns say otherwise.
    void Book(const TColumns& AColumns) {
        std::map<std::string, TFieldValue> row = {{"PROCEDIMENTO", "NCSP_LIVROS_DIARIO"},
                                                  {"EXE_ANO", 2024},
                                                  {"ENT_CODIGO", 1},
                                                  {"MES", 3},
                                                  {"TMC_CODIGO", 1},
                                                  {"MCC_DATA", "2024-03-10"},
                                                  {"DEBITO", "0"},
                                                  {"CREDITO", "0"},
                                                  {"ID_TABELA", 11},
                                                  {"LANCAMENTO", 1},
                                                  {"DESCRICAO_TABELA", " CON_EMPENHO "},
                                                  {"HISTORICO", "Empenho"}};
        for (const auto& [name, value] : AColumns) row[name] = value;
        std::string names, marks;
        std::vector<TFieldValue> values;
        for (const auto& [name, value] : row) {
            names += (names.empty() ? "" : ", ") + name;
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(value);
        }
        Db().ExecuteSql(
            "INSERT INTO TESTE_LIVROS_DIARIO (" + names + ") VALUES (" + marks + ")", values);
    }
    // The stand-ins' calls, "NAME(arguments)", in call order.
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        auto dataSet = Db().GetDataSet(
            "SELECT NOME || '(' || COALESCE(ARGUMENTOS, '') || ')' AS C"
            " FROM TORVANE_CHAMADAS_SUBSTITUTAS ORDER BY ID");
        auto& rows = dataSet->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            calls.push_back(rows.ValueByName("C").AsString());
        return calls;
    }
    std::vector<std::string> Texts(const std::string& ASql) {
        std::vector<std::string> out;
        auto dataSet = Db().GetDataSet(ASql);
        auto& rows = dataSet->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            std::string text = rows.Value(0).AsString();
            text.erase(text.find_last_not_of(' ') + 1);  // CHAR results come padded
            out.push_back(text);
        }
        return out;
    }
    static Tmes Month(int AMes, TTypeGeracao AKind = TTypeGeracao::tgMensal, bool AClose = false) {
        Tmes month;
        month.mes = AMes;
        month.tipoGeracao = AKind;
        month.EncerrarCompetencia = AClose;
        return month;
    }
    // The walk of the book rows of one work-list row: a new entry for each posting
    // (ID_TABELA and LANCAMENTO), then one line per row, numbered from 1 for the work row.
    std::vector<int> Walk(TEncerramentoBalancaoDAO& ADao, const TparamsStart& AParams,
                          IDataSet& ABooks) {
        std::vector<int> entries;
        std::string posting;
        int entry = 0, counter = 0;
        auto& rows = ABooks.DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const std::string key = rows.ValueByName("ID_TABELA").AsString() + "|" +
                                    rows.ValueByName("LANCAMENTO").AsString();
            if (key != posting) {
                posting = key;
                auto detail = ADao.insereLivroPrincipal(AParams, ABooks, 0);
                EXPECT_NE(detail, nullptr);
                entry = detail ? detail->Fid_nclivro : 0;
                EXPECT_GT(entry, 0);
                ADao.removeContasFilhas(ABooks, entry);
                entries.push_back(entry);
            }
            ADao.insereContasFilhas(ABooks, entry, counter);
        }
        return entries;
    }
};

TEST_P(RunDb, BookRowsBecomeEntriesAndLinesInTheTableOfTheirLetter) {
    struct Case {
        std::string TipoLivro, Conta, TipoSaldo;
        std::string Table, Saldo;  // expected
    } cases[] = {
        {"X", "311110000", "", "P", "D"},  {"", "622110000", "", "O", "C"},
        {"X", "811110000", "D", "C", "D"}, {"O", "211110000", "", "O", "C"},
        {"P", "522110000", "", "P", "D"},  {"C", "411110000", "C", "C", "C"},
        {"", "711110000", "Z", "C", "D"},  {"P", "111110000", "C", "P", "C"},
    };
    int lancamento = 0;
    for (const Case& c : cases)
        Book({{"LANCAMENTO", ++lancamento},
              {"TIPO_LIVRO", c.TipoLivro},
              {"ECTCE_CODIGO", c.Conta},
              {"TIPO_SALDO", c.TipoSaldo},
              {"HISTORICO", "linha " + std::to_string(lancamento)}});
    TparamsStart params = Params();
    auto dao = Dao(params);
    auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
    ASSERT_EQ(books->DataSet().RecordCount(), 8);
    const std::vector<int> entries = Walk(dao, params, *books);
    ASSERT_EQ(entries.size(), 8u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.TipoLivro + " " + c.Conta + " " + c.TipoSaldo);
        std::vector<std::string> found;
        for (const char* letter : {"C", "O", "P"})
            for (const std::string& line : Texts(
                     std::string("SELECT TIPO_LIVRO || '|' || TIPO_SALDO || '|' || ID_NCLIVROCONTA"
                                 " FROM CON_NCLIVROS_DIARIO_CTAS_SALDO") +
                     letter + " WHERE ID_NCLIVRO = " + std::to_string(entries[i])))
                found.push_back(std::string(letter) + ":" + line);
        EXPECT_EQ(found, std::vector<std::string>{c.Table + ":" + c.Table + "|" + c.Saldo + "|" +
                                                  std::to_string(i + 1)});
    }
}

TEST_P(RunDb, EntryAndLineValuesFollowTheBookRow) {
    Book({{"LANCAMENTO", 1},
          {"ECTCE_CODIGO", "111110100"},
          {"DEBITO", "1234.56"},
          {"CREDITO", "0"},
          {"TMC_CODIGO", 3},
          {"HISTORICO", "Linha 1\r\nLinha 2\rLinha 3\nfim"},
          {"NRCONTRATO", "00000000012/2024"},
          {"CDEVENTOCONTABIL", "501"},
          {"SALDOANTERIOR_DEBITO", "1.234,56"},
          {"SALDOANTERIOR_CREDITO", "1234,56"},
          {"EMP_N_EMPENHO", "77"},
          {"NCLVR_LCTO2", 5},
          {"CPF_CNPJ_CREDOR", "O'Brien"}});
    Book({{"LANCAMENTO", 2},
          {"ECTCE_CODIGO", "511110100"},
          {"DEBITO", "0"},
          {"CREDITO", "2.000,10"},
          {"HISTORICO", std::string(600, 'h')},
          {"ENT_CODIGO2", 4},
          {"TIPO_CALCULO_FINANC", ""},
          {"SUBLIVRO", ""},
          {"CDEVENTOCONTABIL", ""},
          {"NRCONTRATO", "   "},
          {"TIPO_LIVRO", "O"}});
    TparamsStart params = Params();
    auto dao = Dao(params);
    auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
    const std::vector<int> entries = Walk(dao, params, *books);
    ASSERT_EQ(entries.size(), 2u);
    auto entry = [&](int AId) {
        return Db().GetValueFromSql(
            "SELECT MES, HISTORICO, VALOR, CDEVENTO, USUARIO, TABELA, CONTA_GERADA, ID_TABELA,"
            " ENT_CODIGO2, NCLVR_LCTO2, DATA FROM CON_NCLIVROS_DIARIO WHERE ID_NCLIVRO = " +
            std::to_string(AId));
    };
    auto first = entry(entries[0]);
    EXPECT_EQ(first["MES"].AsInteger(), 98);
    EXPECT_EQ(first["HISTORICO"].AsString(), "Linha 1Linha 2Linha 3fim");
    EXPECT_DOUBLE_EQ(first["VALOR"].AsFloat(), 1234.56);
    EXPECT_EQ(first["CDEVENTO"].AsInteger(), 501);
    EXPECT_EQ(first["USUARIO"].AsInteger(), 7);
    EXPECT_EQ(first["TABELA"].AsString(), "CON_EMPENHO");
    EXPECT_EQ(first["CONTA_GERADA"].AsString(), "N");
    EXPECT_EQ(first["ID_TABELA"].AsInteger(), 11);
    EXPECT_TRUE(first["ENT_CODIGO2"].IsNull());  // the sentinel is written as null
    EXPECT_EQ(first["NCLVR_LCTO2"].AsInteger(), 5);
    EXPECT_EQ(first["DATA"].AsDateTime(), TDateTime::Encode(2024, 3, 10));
    auto second = entry(entries[1]);
    EXPECT_EQ(second["MES"].AsInteger(), 3);
    EXPECT_EQ(second["HISTORICO"].AsString(), std::string(500, 'h'));
    EXPECT_DOUBLE_EQ(second["VALOR"].AsFloat(), 2000.10);
    EXPECT_EQ(second["CDEVENTO"].AsInteger(), 0);
    EXPECT_EQ(second["ENT_CODIGO2"].AsInteger(), 4);
    EXPECT_TRUE(second["NCLVR_LCTO2"].IsNull());

    auto p = Db().GetValueFromSql(
        "SELECT MES, DEBITO, CREDITO, SALDOANTERIOR_DEBITO, SALDOANTERIOR_CREDITO, HISTORICO,"
        " NRCONTRATO, CONT_NUMERO, CONT_ANO, SUBLIVRO, TIPO_CALCULO_FINANC, MCC_DATA, USUARIO,"
        " EMP_N_EMPENHO, CPF_CNPJ_CREDOR, DESCRICAO_TABELA, DATAMOD"
        " FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP");
    EXPECT_EQ(p["MES"].AsInteger(), 98);
    EXPECT_DOUBLE_EQ(p["DEBITO"].AsFloat(), 1234.56);
    EXPECT_DOUBLE_EQ(p["CREDITO"].AsFloat(), 0);
    EXPECT_DOUBLE_EQ(p["SALDOANTERIOR_DEBITO"].AsFloat(), 1234.56);
    EXPECT_DOUBLE_EQ(p["SALDOANTERIOR_CREDITO"].AsFloat(), 1234.56);
    EXPECT_EQ(p["HISTORICO"].AsString(), "Linha 1Linha 2Linha 3fim");
    EXPECT_EQ(p["NRCONTRATO"].AsString(), "00000000012/2024");
    EXPECT_EQ(p["CONT_NUMERO"].AsString(), "00000000012");
    EXPECT_EQ(p["CONT_ANO"].AsInteger(), 2024);
    EXPECT_EQ(p["SUBLIVRO"].AsInteger(), 1);
    EXPECT_EQ(p["MCC_DATA"].AsDateTime(), TDateTime::Encode(2024, 3, 10));
    EXPECT_EQ(p["USUARIO"].AsInteger(), 7);
    EXPECT_EQ(p["EMP_N_EMPENHO"].AsInteger(), 77);
    EXPECT_EQ(p["CPF_CNPJ_CREDOR"].AsString(), "O'Brien");
    EXPECT_EQ(p["DESCRICAO_TABELA"].AsString(), "CON_EMPENHO");
    EXPECT_EQ(p["DATAMOD"].AsDateTime(), TDateTime::Today());
    auto o = Db().GetValueFromSql(
        "SELECT CREDITO, SUBLIVRO, TIPO_CALCULO_FINANC, NRCONTRATO, CONT_NUMERO, CONT_ANO,"
        " HISTORICO FROM CON_NCLIVROS_DIARIO_CTAS_SALDOO");
    EXPECT_DOUBLE_EQ(o["CREDITO"].AsFloat(), 2000.10);
    EXPECT_EQ(o["SUBLIVRO"].AsInteger(), 1);
    EXPECT_TRUE(o["TIPO_CALCULO_FINANC"].IsNull());
    EXPECT_EQ(o["NRCONTRATO"].AsString(), "   ");
    EXPECT_TRUE(o["CONT_NUMERO"].IsNull());
    EXPECT_TRUE(o["CONT_ANO"].IsNull());
    EXPECT_EQ(o["HISTORICO"].AsString(), std::string(600, 'h'));
}

TEST_P(RunDb, LinesOfOneWorkRowAreNumberedAcrossItsEntries) {
    // Three postings whose rows are 2, 3 and 1.
    const int postings[] = {1, 1, 2, 2, 2, 3};
    for (int lancamento : postings)
        Book({{"LANCAMENTO", lancamento}, {"ECTCE_CODIGO", "311110000"}, {"DEBITO", "1,00"}});
    TparamsStart params = Params();
    auto dao = Dao(params);
    auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
    const std::vector<int> entries = Walk(dao, params, *books);
    ASSERT_EQ(entries.size(), 3u);
    std::vector<std::string> lines;
    for (int id : entries)
        for (const std::string& n : Texts(
                 "SELECT ID_NCLIVROCONTA FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP WHERE ID_NCLIVRO = " +
                 std::to_string(id) + " ORDER BY ID_NCLIVROCONTA"))
            lines.push_back(std::to_string(id - entries[0]) + ":" + n);
    const int d1 = entries[1] - entries[0], d2 = entries[2] - entries[0];
    EXPECT_EQ(lines, (std::vector<std::string>{"0:1", "0:2", std::to_string(d1) + ":3",
                                               std::to_string(d1) + ":4", std::to_string(d1) + ":5",
                                               std::to_string(d2) + ":6"}));
    // Rewriting an entry first removes its lines.
    books->DataSet().First();
    EXPECT_TRUE(dao.removeContasFilhas(*books, entries[1]));
    EXPECT_FALSE(dao.removeContasFilhas(*books, entries[1]));
    EXPECT_EQ(Texts("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP"),
              std::vector<std::string>{"3"});
}

// A month's book rows past what one read copies would be lost: the read fails instead.
TEST_P(RunDb, AMonthOfMoreBookRowsThanOneReadHoldsFails) {
    for (int lancamento = 1; lancamento <= 4; ++lancamento)
        Book({{"LANCAMENTO", lancamento},
              {"ECTCE_CODIGO", "311110000"},
              {"HISTORICO", "linha " + std::to_string(lancamento)}});
    TparamsStart params = Params();
    auto dao = Dao(params);
    struct TRestore {
        ~TRestore() { TDatabase::SetDataSetRowLimit(0); }
    } restore;
    struct TCase {
        int Limit;
        bool Fails;
    };
    for (const TCase& c : {TCase{5, false}, TCase{4, true}, TCase{3, true}}) {
        SCOPED_TRACE(c.Limit);
        TDatabase::SetDataSetRowLimit(c.Limit);
        try {
            auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
            EXPECT_FALSE(c.Fails);
            EXPECT_EQ(books->DataSet().RecordCount(), 4);
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(c.Fails) << e.what();
            EXPECT_NE(std::string(e.what()).find("o máximo que uma leitura comporta"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST_P(RunDb, BadBookRowsFailTheLine) {
    struct Case {
        TColumns Columns;
        std::string Message;  // a part of the message
        int Counter;          // the counter after the failure
    } cases[] = {
        {{{"ECTCE_CODIGO", "X11110000"}}, "não é um valor inteiro válido", 0},
        {{{"ECTCE_CODIGO", "911110000"}}, "não pertence a nenhum livro", 0},
        {{{"NRCONTRATO", "123/2024"}}, "não é um número de contrato válido", 0},
        {{{"NRCONTRATO", "00000000012/20x4"}}, "não é um valor inteiro válido", 0},
        {{{"DEBITO", TFieldValue()}}, "DEBITO", 1},
        {{{"CREDITO", "12,3,4"}}, "Valor inválido '12,3,4'", 1},
    };
    TparamsStart params = Params();
    auto dao = Dao(params);
    for (const Case& c : cases) {
        Db().ExecuteSql("DELETE FROM TESTE_LIVROS_DIARIO");
        TColumns columns = {{"ECTCE_CODIGO", "311110000"}};
        columns.insert(columns.end(), c.Columns.begin(), c.Columns.end());
        Book(columns);
        auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
        ASSERT_EQ(books->DataSet().RecordCount(), 1);
        int counter = 0;
        try {
            dao.insereContasFilhas(*books, 1, counter);
            ADD_FAILURE() << c.Message;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
        EXPECT_EQ(counter, c.Counter) << c.Message;
    }
    EXPECT_EQ(Texts("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP"),
              std::vector<std::string>{"0"});
}

TEST_P(RunDb, BookProceduresAreCalledByTheKindOfTheWorkRow) {
    Book({{"ECTCE_CODIGO", "311110000"}, {"MES", 99}, {"MCC_DATA", "2024-01-02"}});
    Book({{"ECTCE_CODIGO", "311110000"},
          {"MES", 12},
          {"MCC_DATA", "2024-12-31"},
          {"PROCEDIMENTO", "NCSP_LIVROS_DIARIO_ENCERRA"}});
    Book({{"ECTCE_CODIGO", "311110000"}, {"FILTRO", " and a.emp_n_empenho = 1"}, {"ID_TABELA", 11}});
    Book({{"ECTCE_CODIGO", ""}, {"FILTRO", " and a.emp_n_empenho = 1"}, {"ID_TABELA", 11}});
    Book({{"ECTCE_CODIGO", "311110000"}, {"FILTRO", " and a.emp_n_empenho = 1"}, {"ID_TABELA", 12}});
    auto dao = Dao(Params());
    struct Case {
        Tmes Mes;
        std::string Filtro, Relacao;
        int MesLanc, Encerra, EncerraCarga, Rows;
        std::string Call;
    } cases[] = {
        {Month(99, TTypeGeracao::tgOrcamento), "", "", 99, 0, 0, 1,
         "NCSP_LIVROS_DIARIO(2024-01-01, 2024-01-31, 2024, -1, ,1,, 1, 0, 0, 0, null, null, null)"},
        {Month(0, TTypeGeracao::tgInicial), "", "", 0, 0, 0, 1,
         "NCSP_LIVROS_DIARIO(2024-01-01, 2024-01-31, 2024, 1, ,1,, 1, 0, 0, 0, null, null, null)"},
        {Month(0, TTypeGeracao::tgInicialEncerra), "", "", 0, 1, 2, 0,
         "NCSP_LIVROS_ABERTURA_APLIC(2024-01-01, 2024-01-31, 2024, 1, ,1,, 1, 0, 0, 2)"},
        {Month(2, TTypeGeracao::tgMensal), "", "", 2, 0, 0, 0,
         "NCSP_LIVROS_DIARIO(2024-02-01, 2024-02-29, 2024, 0, ,1,, 1, 0, 0, 0, null, null, null)"},
        {Month(12, TTypeGeracao::tgEncerramento, true), "", "", 12, 1, 0, 1,
         "NCSP_LIVROS_DIARIO_ENCERRA(2024-12-01, 2024-12-31, 2024, 0, ,1,, 1, 0, 0, 1)"},
        {Month(3), " and a.emp_n_empenho = 1", ",11,", 3, 0, 0, 1,
         "NCSP_LIVROS_DIARIO(2024-03-10, 2024-03-10, 2024, 0, ,1,, 1, 0, 0, 0,  and a.emp_n_empenho = 1, "
         ",11,, 1)"},
        // A blank filter: the rows of the posting code without a document.
        {Month(3), "   ", ",11,", 0, 0, 0, 2,
         "NCSP_LIVROS_DIARIO(2024-03-10, 2024-03-10, 2024, 1, ,1,, 1, 0, 0, 0, null, ,11,, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Call);
        Db().ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
        auto books = dao.getlivro(c.Mes, c.Encerra, 2024, 1, TDateTime::Encode(2024, 3, 10),
                                  c.Filtro, c.Relacao, 1, c.MesLanc, c.EncerraCarga);
        EXPECT_EQ(books->DataSet().RecordCount(), c.Rows);
        EXPECT_EQ(Calls(), std::vector<std::string>{c.Call});
    }
    // A stand-in listed to fail raises after logging its call.
    Db().ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    Db().ExecuteSql(
        "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_LIVROS_DIARIO_ENCERRA')");
    try {
        dao.getlivro(Month(12, TTypeGeracao::tgEncerramento, true), 1, 2024, 1, TDateTime(), "", "",
                     0, 12, 0);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Falha do procedimento NCSP_LIVROS_DIARIO_ENCERRA"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_P(RunDb, WorkListHoldsWellFormedQueueRowsAndTheFullMonth) {
    auto queue = [&](int AId, const std::string& AFiltro, const std::string& AFeito, int AMes) {
        Db().ExecuteSql(
            "INSERT INTO CON_NCLISTA_GERACAO (ID, EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO,"
            " DATA, FEITO, MES) VALUES (?, 2024, 1, 11, ?, '2024-03-10', ?, ?)",
            {AId, AFiltro, AFeito.empty() ? TFieldValue() : TFieldValue(AFeito),
             AMes < 0 ? TFieldValue() : TFieldValue(AMes)});
    };
    queue(1, " and a.emp_n_empenho = 1", "", 3);
    queue(2, " and a.emp_n_empenho = 2", "", -1);         // month of its date
    queue(3, " and a.emp_n_empenho = ", "", 3);           // malformed
    queue(4, " and a.emp_n_empenho = and b = 1", "", 3);  // malformed
    queue(5, " and a.emp_n_empenho = 5", "S", 3);         // done, and no status row to meet
    struct Case {
        int Geracao, Mes, EncerraCarga;
        std::vector<std::string> Rows;
    } cases[] = {
        {0,
         3,
         0,
         {",1000,|3||0||0|0", ",11,|3| and a.emp_n_empenho = 1|0|1|1|0", ",11,|3| and a.emp_n_empenho = 2|0|2|1|0"}},
        {1, 3, 0, {",11,|3| and a.emp_n_empenho = 1|0|1|1|0", ",11,|3| and a.emp_n_empenho = 2|0|2|1|0"}},
        {2,
         0,
         1,
         {",1000,|0||0||0|0", ",1000,|0||0||0|2", ",11,|3| and a.emp_n_empenho = 1|0|1|1|0",
          ",11,|3| and a.emp_n_empenho = 2|0|2|1|0"}},
        {0,
         0,
         0,
         {",1000,|0||0||0|0", ",11,|3| and a.emp_n_empenho = 1|0|1|1|0", ",11,|3| and a.emp_n_empenho = 2|0|2|1|0"}},
    };
    for (const Case& c : cases) {
        auto dao = Dao(Params(c.Geracao));
        auto list = dao.getlivro_atualiza(Month(c.Mes), 0, c.EncerraCarga);
        std::vector<std::string> rows;
        auto& data = list->DataSet();
        for (data.First(); !data.Eof(); data.Next()) {
            std::string row;
            for (const char* column :
                 {"ID_TABELA", "MES", "FILTRO", "LIVROS", "ID", "LIVRO_GERADO", "ENCERRACARGA"})
                row += (row.empty() ? "" : "|") + data.ValueByName(column).AsString();
            rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.Rows) << c.Geracao << " " << c.Mes;
    }
}

TEST_P(RunDb, QueueCleanUpDeletesTheGivenAndTheMalformedRows) {
    auto fill = [&] {
        Db().ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
        int id = 0;
        for (const char* filtro :
             {" and a = 1", " and a = 2", " and a = ", "and a= AND b = 2", " and a = 3"})
            Db().ExecuteSql(
                "INSERT INTO CON_NCLISTA_GERACAO (ID, EXE_ANO, ENT_CODIGO, ID_TABELA,"
                " FILTRO) VALUES (?, 2024, 1, 11, ?)",
                {++id, filtro});
        Db().ExecuteSql(
            "INSERT INTO CON_NCLISTA_GERACAO (ID, EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO)"
            " VALUES (9, 2024, 2, 11, ' and a = ')");
    };
    auto dao = Dao(Params());
    struct Case {
        std::string Ids;
        std::vector<std::string> Left;
    } cases[] = {
        {"", {"1", "2", "5", "9"}},
        {"  ", {"1", "2", "5", "9"}},
        {"2", {"1", "5", "9"}},
        {" 1, 5 ", {"2", "9"}},
    };
    for (const Case& c : cases) {
        fill();
        dao.Remove_lista_geracao(c.Ids, 1, 2024);
        EXPECT_EQ(Texts("SELECT ID FROM CON_NCLISTA_GERACAO ORDER BY ID"), c.Left) << c.Ids;
    }
    fill();
    EXPECT_THROW(dao.Remove_lista_geracao("1, 2) or (1=1", 1, 2024), std::invalid_argument);
    EXPECT_EQ(Texts("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO"), std::vector<std::string>{"6"});
}

TEST_P(RunDb, BalanceUpdatesPassTheirModeAndWriteTheMonthsSums) {
    Book({{"LANCAMENTO", 1}, {"ECTCE_CODIGO", "311110000"}, {"DEBITO", "10,50"}});
    Book({{"LANCAMENTO", 1}, {"ECTCE_CODIGO", "311110000"}, {"DEBITO", "1.000,00"}});
    Book({{"LANCAMENTO", 2}, {"ECTCE_CODIGO", "521110000"}, {"CREDITO", "7.25"}});
    TparamsStart params = Params(0, {Month(3, TTypeGeracao::tgMensal, true)});
    params.dataEncerramento = TDateTime::Encode(2024, 12, 31);
    auto dao = Dao(params);
    auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
    Walk(dao, params, *books);
    Db().ExecuteSql(
        "INSERT INTO CON_NCLIVROS_DIARIO_SALDO (EXE_ANO, ENT_CODIGO, MES, ECTE_CODIGO,"
        " DEBITO) VALUES (2024, 1, 3, 'antiga', 1)");
    Db().ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");

    EXPECT_TRUE(dao.AtualizaSaldo(params.meses[0], 3, params.dataEncerramento, 0, 0, 0));
    EXPECT_EQ(Texts("SELECT ECTE_CODIGO || '|' || DEBITO || '|' || CREDITO || '|' ||"
                    " COALESCE(MES_ENCERRAMENTO, -1) FROM CON_NCLIVROS_DIARIO_SALDO"
                    " ORDER BY ECTE_CODIGO"),
              (std::vector<std::string>{"311110000|1010.50|0.00|3", "521110000|0.00|7.25|3"}));
    EXPECT_EQ(Texts("SELECT DISTINCT CONTA_GERADA FROM CON_NCLIVROS_DIARIO"),
              std::vector<std::string>{"S"});
    // Explicit values: not closing. A failing first procedure does not stop the others.
    Db().ExecuteSql(
        "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_ATUALIZA_CONTAS')");
    EXPECT_TRUE(dao.AtualizaSaldo(params.meses[0], 3, params.dataEncerramento, 1, 2024, 4));
    EXPECT_EQ(
        Calls(),
        (std::vector<std::string>{
            "NCSP_ATUALIZA_CONTAS(2024, 1, 3, G, 2024-12-31, 0)", "NCSP_ALTERA_SEQUENCIAL(2024, 1)",
            "NCSP_ATUALIZA_CONTAS_DIARIO(2024, 1, 3, G, 2024-12-31, 0)",
            "NCSP_ATUALIZA_CONTAS(2024, 1, 4, L, null, 1)", "NCSP_ALTERA_SEQUENCIAL(2024, 1)",
            "NCSP_ATUALIZA_CONTAS_DIARIO(2024, 1, 4, L, null, 1)"}));
    Db().ExecuteSql(
        "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_ATUALIZA_CONTAS_DIARIO')");
    EXPECT_FALSE(dao.AtualizaSaldo(params.meses[0], 3, params.dataEncerramento, 1, 2024, 4));

    // The general update: December closes; a bad date raises before any call.
    Db().ExecuteSql("DELETE FROM TORVANE_FALHAS_SUBSTITUTAS");
    Db().ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    dao.AtualizaSaldoGeral(1, 2024, 99, "01/01/2024");
    dao.AtualizaSaldoGeral(1, 2024, 12, "31/12/2024");
    EXPECT_THROW(dao.AtualizaSaldoGeral(1, 2024, 5, "31/02/2024"), std::exception);
    dao.AtualizaSaldolivros(0, 0, 3, 11, std::string(250, 'f'));
    EXPECT_TRUE(dao.ajusta_mapa(Month(11)));
    dao.ajusta_mapa(Month(12));
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"NCSP_ATUALIZA_CONTAS(2024, 1, 99, L, 2024-01-01, 1)",
                                        "NCSP_ATUALIZA_CONTAS(2024, 1, 12, G, 2024-12-31, 0)",
                                        "NCSP_ATUALIZA_CONTAS_LIVROS(2024, 1, 3, L, null, 1, 11, " +
                                            std::string(200, 'f') + ")",
                                        "GERAR_NOTAS_ENCERRAMENTO(2024, 12, 1)"}));
}

TEST_P(RunDb, GenerationMarksOfTheEntityAndItsMonths) {
    Db().ExecuteSql(
        "INSERT INTO CON_ENTIDADE (ENT_CODIGO, MAQUINA_GERACAO, USUARIO_GERACAO)"
        " VALUES (2, 'OUTRA', 'bia')");
    for (int mes : {1, 2})
        Db().ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, ?)",
            {mes});
    Db().ExecuteSql(
        "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2023, 1, 1)");
    TparamsStart params = Params();
    auto dao = Dao(params);
    TparamsStart other = Params();
    other.entidade = 2;
    auto otherDao = Dao(other);

    dao.setUsuarioGeracao();
    otherDao.setUsuarioGeracao();  // another machine holds entity 2
    EXPECT_EQ(Texts("SELECT ENT_CODIGO || '|' || COALESCE(MAQUINA_GERACAO, '-') || '|' ||"
                    " COALESCE(USUARIO_GERACAO, '-') || '|' || IIF(DATA_GERACAO = CURRENT_DATE,"
                    " 'hoje', '-') FROM CON_ENTIDADE ORDER BY ENT_CODIGO"),
              (std::vector<std::string>{"1|MAQ-1|O'Neil|hoje", "2|OUTRA|bia|-"}));
    otherDao.setRemoveUsuarioGeracao();
    EXPECT_EQ(Texts("SELECT COALESCE(MAQUINA_GERACAO, '-') FROM CON_ENTIDADE ORDER BY ENT_CODIGO"),
              (std::vector<std::string>{"MAQ-1", "-"}));

    auto months = [&] {
        return Texts(
            "SELECT EXE_ANO || '/' || MES || '|' || COALESCE(MAQUINA_GERACAO, '-') || '|'"
            " || COALESCE(USUARIO_GERACAO, '-') || '|' || COALESCE(GERANDO, '-') || '|' ||"
            " TRIM(IIF(DT_GERACAO IS NULL, '-', 'dt')) || '|' || IIF(DATA_GERACAO IS NULL, '-',"
            " 'gerado') FROM CON_NCGERACAO_LIVROS ORDER BY EXE_ANO, MES");
    };
    dao.setMesGeracao(false, params, 0);
    EXPECT_TRUE(dao.setGeracaoCompetencia(3, true));
    EXPECT_EQ(months(), (std::vector<std::string>{"2023/1|-|-|-|-|-", "2024/1|MAQ-1|O'Neil|-|dt|-",
                                                  "2024/2|MAQ-1|O'Neil|-|dt|-",
                                                  "2024/3|MAQ-1|O'Neil|S|dt|-"}));
    EXPECT_TRUE(dao.setGeracaoCompetencia(3, false));
    dao.setMesGeracao(true, params, 0);
    EXPECT_EQ(months(), (std::vector<std::string>{"2023/1|-|-|-|-|-", "2024/1|-|-|-|-|-",
                                                  "2024/2|-|-|-|-|-", "2024/3|-|-|-|-|-"}));

    // Generated: the month, and 98 only when the month closes the competência.
    Db().ExecuteSql("UPDATE CON_NCGERACAO_LIVROS SET ALTERACAO = 'S', GERANDO = 'S'");
    for (const auto& [user, entity, date] :
         std::vector<std::tuple<int, int, std::string>>{{7, 5, "2099-01-01"},
                                                        {8, 1, "2099-01-01"},
                                                        {8, 5, "2020-01-01"},
                                                        {8, 5, "2099-01-01"}})
        Db().ExecuteSql(
            "INSERT INTO CON_NCORDEM_GERACAO (DATA, USUARIO, ENT_CODIGO, EXE_ANO)"
            " VALUES (?, ?, ?, 2024)",
            {date, user, entity});
    EXPECT_TRUE(dao.setCompetenciaGerada(Month(1)));
    EXPECT_TRUE(dao.setCompetenciaGerada(Month(2, TTypeGeracao::tgMensal, true)));
    EXPECT_EQ(
        Texts("SELECT EXE_ANO || '/' || MES || '|' || COALESCE(ALTERACAO, '-') || '|' ||"
              " COALESCE(GERANDO, '-') || '|' || IIF(DATA_GERACAO = CURRENT_DATE, 'hoje', '-')"
              " FROM CON_NCGERACAO_LIVROS ORDER BY EXE_ANO, MES"),
        (std::vector<std::string>{"2023/1|S|S|-", "2024/1|-|-|hoje", "2024/2|-|-|hoje",
                                  "2024/3|S|S|-", "2024/98|-|-|hoje"}));
    EXPECT_EQ(Texts("SELECT USUARIO || '|' || ENT_CODIGO FROM CON_NCORDEM_GERACAO"),
              std::vector<std::string>{"8|5"});

    Db().ExecuteSql(
        "INSERT INTO REGISTRO_GERACAO (EXE_ANO, ENT_CODIGO, USUARIO, DATA)"
        " VALUES (2024, 1, 7, CURRENT_TIMESTAMP)");
    Db().ExecuteSql(
        "INSERT INTO REGISTRO_GERACAO (EXE_ANO, ENT_CODIGO, USUARIO, DATA)"
        " VALUES (2023, 1, 7, CURRENT_TIMESTAMP)");
    dao.remove_registro_contabilizacao();
    EXPECT_EQ(Texts("SELECT EXE_ANO FROM REGISTRO_GERACAO"), std::vector<std::string>{"2023"});
}

TEST_P(RunDb, MonthsNotGeneratedAndTheIncompleteEntriesOfTheRun) {
    struct Status {
        int Mes;
        const char* Protocolo;
        bool Gerado;
        const char* Alteracao;
    } status[] = {{99, nullptr, false, nullptr}, {0, nullptr, true, "S"},
                  {1, nullptr, true, nullptr},   {2, "55", false, nullptr},
                  {3, nullptr, false, nullptr},  {98, nullptr, false, nullptr}};
    for (const Status& s : status)
        Db().ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, PROTOCOLO,"
            " DATA_GERACAO, ALTERACAO) VALUES (2024, 1, ?, ?, ?, ?)",
            {s.Mes, s.Protocolo ? TFieldValue(s.Protocolo) : TFieldValue(),
             s.Gerado ? TFieldValue("2024-05-02") : TFieldValue(),
             s.Alteracao ? TFieldValue(s.Alteracao) : TFieldValue()});
    auto dao = Dao(Params());
    std::vector<std::string> got;
    for (const Tmes& m : dao.GetMesesNaoGerados(Params(), 0))
        got.push_back(std::to_string(m.mes) + "|" + m.mes_descricao + "|" +
                      std::to_string(static_cast<int>(m.tipoGeracao)) + "|" +
                      (m.EncerrarCompetencia ? "E" : "-"));
    // In the year's order; the closing as its two steps, the restos one closing the competência.
    EXPECT_EQ(got, (std::vector<std::string>{"99|Orçamento|0|-", "0|Carga Inicial|1|-",
                                             "3|Março|3|-", "98|Encerramento|4|-",
                                             "98|Encerramento dos Restos|4|E"}));
    Tmeses added;
    TEncerramentoBalancaoDAO::addMes(5, "Maio", TTypeGeracao::tgMensal, true, added);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].mes_descricao, "Maio");
    EXPECT_TRUE(added[0].EncerrarCompetencia);

    // A run of months 99 and 0: the deletion takes 98, 99 and 0; unsent, not generated only.
    auto entry = [&](int AId, int AMes, const char* AGerada, const char* AProtocolo) {
        Db().ExecuteSql(
            "INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES,"
            " CONTA_GERADA, PROTOCOLO) VALUES (?, 2024, 1, ?, ?, ?)",
            {AId, AMes, AGerada, AProtocolo ? TFieldValue(AProtocolo) : TFieldValue()});
    };
    entry(1, 99, "N", nullptr);
    entry(2, 0, "N", nullptr);
    entry(3, 98, "N", nullptr);
    entry(4, 1, "N", nullptr);
    entry(5, 0, "S", nullptr);
    entry(6, 99, "N", "77");
    const Tmeses run = {Month(99, TTypeGeracao::tgOrcamento), Month(0, TTypeGeracao::tgInicial)};
    EXPECT_FALSE(Dao(Params(1, run)).RemoveLivrosNaoGerados(-1));
    EXPECT_FALSE(Dao(Params(2, run)).RemoveLivrosNaoGerados(-1));
    EXPECT_EQ(Texts("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO"), std::vector<std::string>{"6"});
    auto full = Dao(Params(0, run));
    EXPECT_EQ(full.getMesesInconsistencia().size(), 2u);
    EXPECT_TRUE(full.RemoveLivrosNaoGerados(-1));
    EXPECT_EQ(Texts("SELECT ID_NCLIVRO FROM CON_NCLIVROS_DIARIO ORDER BY 1"),
              (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_TRUE(full.RemoveLivrosNaoGerados(1));
    EXPECT_FALSE(full.RemoveLivrosNaoGerados(1));
}

// The entries a run removes go with their lines, in every table; the others keep theirs. A
// month written again whole loses its entries that are not sent, generated or not; a run of
// queued documents only (Geracao 1) removes nothing.
TEST_P(RunDb, RemovedEntriesTakeTheirLinesAlong) {
    // id, month, generated mark, protocol; one line each, in the table of its letter
    const std::vector<std::tuple<int, int, const char*, const char*, char>> entries = {
        {1, 3, "N", nullptr, 'C'}, {2, 3, "S", nullptr, 'O'}, {3, 3, "S", "R1", 'P'},
        {4, 98, "N", nullptr, 'P'}, {5, 4, "S", nullptr, 'P'}, {6, 0, "S", nullptr, 'O'}};
    for (const auto& [id, mes, gerada, protocolo, letter] : entries) {
        Db().ExecuteSql(
            "INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES,"
            " CONTA_GERADA, PROTOCOLO) VALUES (?, 2024, 1, ?, ?, ?)",
            {id, mes, gerada, protocolo ? TFieldValue(protocolo) : TFieldValue()});
        Db().ExecuteSql(std::string("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDO") + letter +
                            " (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES)"
                            " VALUES (1, ?, 1, 2024, ?)",
                        {id, mes});
    }
    // A line of entity 2 under the id of a removed entry is another entry's.
    Db().ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOC (ID_NCLIVROCONTA, ID_NCLIVRO,"
                    " ENT_CODIGO, EXE_ANO, MES) VALUES (1, 2, 2, 2024, 3)");
    auto left = [&] {
        return Texts(
            "SELECT ID_NCLIVRO || '/' || ENT_CODIGO FROM (SELECT ID_NCLIVRO, ENT_CODIGO FROM"
            " CON_NCLIVROS_DIARIO_CTAS_SALDOC UNION ALL SELECT ID_NCLIVRO, ENT_CODIGO FROM"
            " CON_NCLIVROS_DIARIO_CTAS_SALDOO UNION ALL SELECT ID_NCLIVRO, ENT_CODIGO FROM"
            " CON_NCLIVROS_DIARIO_CTAS_SALDOP) ORDER BY 1");
    };
    const Tmeses run = {Month(3)};
    EXPECT_FALSE(Dao(Params(1, run)).RemoveLivrosDoMes(3));
    EXPECT_TRUE(Dao(Params(0, run)).RemoveLivrosNaoGerados(-1));  // 1 and 4: not generated
    EXPECT_EQ(left(), (std::vector<std::string>{"2/1", "2/2", "3/1", "5/1", "6/1"}));
    EXPECT_TRUE(Dao(Params(2, run)).RemoveLivrosDoMes(3));  // 2; 3 is sent
    EXPECT_FALSE(Dao(Params(0, run)).RemoveLivrosDoMes(3));
    EXPECT_EQ(left(), (std::vector<std::string>{"2/2", "3/1", "5/1", "6/1"}));
    EXPECT_EQ(Texts("SELECT ID_NCLIVRO FROM CON_NCLIVROS_DIARIO ORDER BY 1"),
              (std::vector<std::string>{"3", "5", "6"}));
}

TEST_P(RunDb, AnEntryNeedsARequestBodyToStartFrom) {
    Book({{"ECTCE_CODIGO", "311110000"}, {"NCLVR_LCTO", 40}});
    TparamsStart params = Params();
    auto dao = Dao(params);
    auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
    // A posting already linked to entry 40 rewrites it.
    auto linked = dao.insereLivroPrincipal(params, *books, -1);
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->Fid_nclivro, 40);
    EXPECT_EQ(linked->FConNclivrosDiarioCtasSaldoC.size(), 1u);
    EXPECT_EQ(Texts("SELECT ID_NCLIVRO FROM CON_NCLIVROS_DIARIO"), std::vector<std::string>{"40"});
    params.request.body = "não é JSON";
    EXPECT_EQ(dao.insereLivroPrincipal(params, *books, 0), nullptr);
    EXPECT_EQ(Texts("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO"), std::vector<std::string>{"1"});
}

TEST_P(RunDb, DoneQueueRowsCountWhileTheirDateDiffersFromTheMonthsGeneration) {
    Db().ExecuteSql(
        "INSERT INTO CON_NCLISTA_GERACAO (ID, EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO,"
        " DATA, FEITO, MES) VALUES (5, 2024, 1, 11, ' and a.emp_n_empenho = 5', '2024-03-10', 'S', 3)");
    struct Case {
        const char* Generated;  // DATA_GERACAO of the status row
        const char* Machine;
        size_t Rows;  // queue rows in the list
    } cases[] = {{"2024-03-10", "MAQ", 0}, {"2024-03-11", "MAQ", 1}, {"2024-03-10", "", 1}};
    for (const Case& c : cases) {
        Db().ExecuteSql("DELETE FROM CON_NCGERACAO_LIVROS");
        for (int mes : {3, 4})
            Db().ExecuteSql(
                "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES,"
                " DATA_GERACAO, MAQUINA_GERACAO) VALUES (2024, 1, ?, ?, ?)",
                {mes, c.Generated, c.Machine});
        auto list = Dao(Params(1)).getlivro_atualiza(Month(3), 0, 0);
        EXPECT_EQ(static_cast<size_t>(list->DataSet().RecordCount()), c.Rows)
            << c.Generated << " " << c.Machine;
    }
}

TEST_P(RunDb, LineModelsNameTheColumnsOfTheirTables) {
    const std::pair<const TModelTable*, const char*> models[] = {
        {&TConNclivrosDiarioCtasSaldoC::ModelTable(), "CON_NCLIVROS_DIARIO_CTAS_SALDOC"},
        {&TConNclivrosDiarioCtasSaldoO::ModelTable(), "CON_NCLIVROS_DIARIO_CTAS_SALDOO"},
        {&TConNclivrosDiarioCtasSaldoP::ModelTable(), "CON_NCLIVROS_DIARIO_CTAS_SALDOP"}};
    for (const auto& [table, name] : models) {
        ASSERT_EQ(table->Fields.size(), 83u) << name;
        std::string columns;
        for (const TModelField& field : table->Fields)
            columns += (columns.empty() ? "" : ", ") + field.Column;
        EXPECT_NO_THROW(Db().GetDataSet("SELECT " + columns + " FROM " + std::string(name)))
            << name;
    }
    EXPECT_EQ(TConNclivrosDiarioCtasSaldoO::ModelTable().ClassName, "TConNclivrosDiarioCtasSaldoO");
    // A line read from its table fills the model by column name; JSON uses the camel-case names.
    Db().ExecuteSql(
        "INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOO (ID_NCLIVRO, ID_NCLIVROCONTA,"
        " ECTCE_CODIGO, CDTCE_CONTACORRENTE, DEBITO, MCC_DATA) VALUES (9, 2, '522110000',"
        " 'CC1', 12.5, '2024-03-10')");
    auto dataSet = Db().GetDataSet("SELECT * FROM CON_NCLIVROS_DIARIO_CTAS_SALDOO");
    TConNcLivrosDiarioDetalhe detail;
    auto& line = *detail.FConNclivrosDiarioCtasSaldoO[detail.addConNclivrosDiarioCtasSaldoO()];
    dataSet->DataSet().First();
    TDAOFunctions::FillRecord(line, dataSet->DataSet());
    EXPECT_EQ(line.Fid_nclivroconta, 2);
    EXPECT_DOUBLE_EQ(line.Fdebito, 12.5);
    const TJson json = detail.Marshal();
    EXPECT_EQ(json["conNclivrosDiarioCtasSaldoO"][0]["cdtceContacorrente"], "CC1");
    EXPECT_EQ(json["conNclivrosDiarioCtasSaldoO"][0]["idNclivro"], 9);
    EXPECT_EQ(json["conNclivrosDiarioCtasSaldoC"].size(), 0u);
    detail.clearConNclivrosDiarioCtasSaldoO();
    EXPECT_TRUE(detail.FConNclivrosDiarioCtasSaldoO.empty());
}

// The run writes an entry and its lines in a few statements (WriteEntry): what it leaves is what
// the row-by-row writing of each step leaves (the entry, its document, the balance call, the
// removal of its old lines, each line), for new and rewritten entries, postings of more lines
// than one statement takes, codes with and without balances, and every line and balance value.
class EntryInStatementsDb : public RunDb {
protected:
    // The postings of month 3: entry values of every kind, 19 lines over the three books, a
    // code without balances.
    void Postings() {
        Book({{"LANCAMENTO", 1},
              {"ECTCE_CODIGO", "111110100"},
              {"DEBITO", "1234.56"},
              {"TMC_CODIGO", 3},
              {"HISTORICO", "Linha 1\r\nLinha 2\rLinha 3\nfim"},
              {"NRCONTRATO", "00000000012/2024"},
              {"CDEVENTOCONTABIL", "501"},
              {"SALDOANTERIOR_DEBITO", "1.234,56"},
              {"EMP_N_EMPENHO", "77"},
              {"NCLVR_LCTO2", 5},
              {"CPF_CNPJ_CREDOR", "O'Brien"}});
        Book({{"LANCAMENTO", 1},
              {"ECTCE_CODIGO", "511110100"},
              {"CREDITO", "2.000,10"},
              {"HISTORICO", std::string(600, 'h')},
              {"ENT_CODIGO2", 4},
              {"SUBLIVRO", ""},
              {"TIPO_LIVRO", "O"}});
        const char* accounts[] = {"311110000", "522110000", "711110000", "821110000"};
        for (int i = 0; i < 19; ++i)
            Book({{"LANCAMENTO", 2},
                  {"ECTCE_CODIGO", accounts[i % 4]},
                  {i % 2 == 0 ? "DEBITO" : "CREDITO", std::to_string(i + 1) + ",25"},
                  {"TIPO_SALDO", i % 3 == 0 ? "C" : ""},
                  // no book letter: the rows' order within the posting, the account's book
                  {"TIPO_LIVRO", std::string(1, static_cast<char>('a' + i))},
                  {"HISTORICO", "linha " + std::to_string(i)}});
        Book({{"LANCAMENTO", 3}, {"ID_TABELA", 2}, {"ECTCE_CODIGO", "622110000"},
              {"DEBITO", "7"}});
    }
    // Everything the writing left, the entries' ids as their order of creation.
    std::vector<std::string> Written() {
        std::map<std::string, std::string> order;
        for (const std::string& id : Texts("SELECT ID_NCLIVRO FROM CON_NCLIVROS_DIARIO ORDER BY 1"))
            order.emplace(id, "#" + std::to_string(order.size() + 1));
        std::vector<std::string> out;
        auto dump = [&](const std::string& ATable, const std::string& AOrder) {
            auto dataSet = Db().GetDataSet("SELECT * FROM " + ATable + " ORDER BY " + AOrder);
            auto& rows = dataSet->DataSet();
            for (rows.First(); !rows.Eof(); rows.Next()) {
                std::string row = ATable + ":";
                for (int i = 0; i < rows.FieldCount(); ++i) {
                    const std::string& name = rows.FieldDefs()[static_cast<size_t>(i)].Name;
                    std::string value = rows.Value(i).IsNull() ? "null" : rows.Value(i).AsString();
                    if (name == "ID_NCLIVRO")
                        value = order.count(value) ? order[value] : "?" + value;
                    row += " " + name + "=" + value;
                }
                out.push_back(row);
            }
        };
        dump("CON_NCLIVROS_DIARIO", "ID_NCLIVRO");
        for (const char* letter : {"C", "O", "P"})
            dump(std::string("CON_NCLIVROS_DIARIO_CTAS_SALDO") + letter,
                 "ID_NCLIVRO, ID_NCLIVROCONTA");
        dump("TORVANE_LIVRO_DOCUMENTO", "ID_TABELA, ID_DOCUMENTO");
        dump("CON_NCLIVROS_DIARIO_SALDO", "MES, ECTE_CODIGO");
        for (const std::string& call : Calls()) out.push_back("call " + call);
        return out;
    }
    void Clear() {
        for (const char* table :
             {"CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
              "CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO", "TORVANE_LIVRO_DOCUMENTO",
              "CON_NCLIVROS_DIARIO_SALDO", "TORVANE_CHAMADAS_SUBSTITUTAS"})
            Db().ExecuteSql(std::string("DELETE FROM ") + table);
        // The book rows as Postings wrote them (Run changes one).
        Db().ExecuteSql("UPDATE TESTE_LIVROS_DIARIO SET NCLVR_LCTO = NULL");
        Db().ExecuteSql("UPDATE TESTE_LIVROS_DIARIO SET DEBITO = '1234.56' WHERE DEBITO = '99'");
    }
    static bool WithBalance(const std::string& ATable) { return ATable == "11"; }
    // The books of month 3 written as new entries, then posting 1 written again into its entry
    // (its rows now link it, and one value changed), by AWrite (rows, first, end, entry id mode).
    std::vector<std::string> Run(
        const std::function<void(TEncerramentoBalancaoDAO&, const TparamsStart&, IDataSet&, int,
                                 int, int, int&)>& AWrite) {
        TparamsStart params = Params();
        auto dao = Dao(params);
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                const std::string first =
                    Texts("SELECT MIN(ID_NCLIVRO) FROM CON_NCLIVROS_DIARIO").at(0);
                Db().ExecuteSql("UPDATE TESTE_LIVROS_DIARIO SET NCLVR_LCTO = " + first +
                                ", DEBITO = '99' WHERE LANCAMENTO = 1 AND DEBITO = '1234.56'");
            }
            auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
            auto& rows = books->DataSet();
            int counter = 0;
            for (int first = 0; first < rows.RecordCount();) {
                rows.MoveTo(first);
                const std::string posting = rows.ValueByName("LANCAMENTO").AsString();
                int end = first;
                for (rows.MoveTo(end); end < rows.RecordCount() &&
                                       rows.ValueByName("LANCAMENTO").AsString() == posting;
                     rows.MoveTo(++end)) {
                }
                if (pass == 0 || posting == "1")
                    AWrite(dao, params, *books, first, end, pass == 0 ? 0 : -1, counter);
                first = end;
            }
        }
        return Written();
    }
};

TEST_P(EntryInStatementsDb, LeavesWhatTheRowByRowWritingLeaves) {
    Postings();
    const auto byRow = Run([](TEncerramentoBalancaoDAO& ADao, const TparamsStart& AParams,
                              IDataSet& ABooks, int AFirst, int AEnd, int AEntryId, int& ACounter) {
        auto& rows = ABooks.DataSet();
        int entry = 0;
        for (int r = AFirst; r < AEnd; ++r) {
            rows.MoveTo(r);
            if (r == AFirst) {
                auto detail = ADao.insereLivroPrincipal(AParams, ABooks, AEntryId);
                ASSERT_NE(detail, nullptr);
                entry = detail->Fid_nclivro;
                if (WithBalance(rows.ValueByName("ID_TABELA").AsString()))
                    ADao.AtualizaSaldolivros(
                        static_cast<int>(rows.ValueByName("ENT_CODIGO").AsInteger()),
                        static_cast<int>(rows.ValueByName("EXE_ANO").AsInteger()),
                        static_cast<int>(rows.ValueByName("MES").AsInteger()), 11,
                        rows.ValueByName("HISTORICO").AsString());
                ADao.removeContasFilhas(ABooks, entry);
            }
            ADao.insereContasFilhas(ABooks, entry, ACounter);
        }
    });
    ASSERT_EQ(std::count_if(byRow.begin(), byRow.end(),
                            [](const std::string& A) { return A.rfind("CON_NCLIVROS_DIARIO:", 0) == 0; }),
              3);
    ASSERT_EQ(std::count_if(byRow.begin(), byRow.end(),
                            [](const std::string& A) {
                                return A.rfind("call NCSP_ATUALIZA_CONTAS_LIVROS(", 0) == 0;
                            }),
              3);  // postings 1 and 2, and 1 again
    Clear();
    const auto inStatements =
        Run([](TEncerramentoBalancaoDAO& ADao, const TparamsStart& AParams, IDataSet& ABooks,
               int AFirst, int AEnd, int AEntryId, int& ACounter) {
            TBookRowsWalk walk(AParams, ABooks);
            ABooks.DataSet().MoveTo(AFirst);
            EXPECT_TRUE(ADao.WriteEntry(walk, AFirst, AEnd, AEntryId, WithBalance(walk.Table()),
                                        ACounter));
        });
    EXPECT_EQ(inStatements, byRow);
}

// A row that cannot be a line fails its entry with the line's own message once the entry and
// the lines before it are written; a failing balance call leaves nothing of its own and the
// entry goes on; without a request body to start from nothing is written.
TEST_P(EntryInStatementsDb, FailuresAreTheRowByRowWritings) {
    // Sorted by TIPO_LIVRO (no book letter): nine good rows, the bad one, one more.
    for (int i = 0; i < 11; ++i)
        Book({{"LANCAMENTO", 1},
              {"ECTCE_CODIGO", i == 9 ? "911110000" : "311110000"},
              {"TIPO_LIVRO", i < 9 ? "A" : i == 9 ? "B" : "Z"},
              {"DEBITO", "1,00"}});
    Db().ExecuteSql(
        "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_ATUALIZA_CONTAS_LIVROS')");
    TparamsStart params = Params();
    auto dao = Dao(params);
    auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
    ASSERT_EQ(books->DataSet().RecordCount(), 11);
    TBookRowsWalk walk(params, *books);
    int counter = 0;
    try {
        dao.WriteEntry(walk, 0, 11, 0, true, counter);
        ADD_FAILURE() << "the tenth row is no line";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("não pertence a nenhum livro"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(counter, 9);
    EXPECT_EQ(Texts("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO"), std::vector<std::string>{"1"});
    EXPECT_EQ(Texts("SELECT LIST(ID_NCLIVROCONTA) FROM (SELECT ID_NCLIVROCONTA FROM"
                    " CON_NCLIVROS_DIARIO_CTAS_SALDOP ORDER BY 1)"),
              std::vector<std::string>{"1,2,3,4,5,6,7,8,9"});
    for (const std::string& call : Calls())
        EXPECT_EQ(call.rfind("NCSP_ATUALIZA_CONTAS_LIVROS", 0), std::string::npos) << call;
    TparamsStart noBody = params;
    noBody.request.body = "não é JSON";
    TBookRowsWalk without(noBody, *books);
    EXPECT_FALSE(dao.WriteEntry(without, 0, 1, 0, true, counter));
    EXPECT_EQ(Texts("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO"), std::vector<std::string>{"1"});
}

// An entry of 8, 9, 16 or 17 lines takes one, two or three blocks; written again with fewer
// lines it keeps none of the old ones, in any of the three tables; every amount, and the month's
// balance of each account, comes to the cent.
TEST_P(EntryInStatementsDb, EntriesOfEveryLengthWrittenAgainWithFewerLines) {
    // (text in the book row, cents)
    const std::pair<const char*, long long> amounts[] = {
        {"0,01", 1},        {"0,29", 29},           {"1.234.567,89", 123456789}, {"0.07", 7},
        {"10,10", 1010},    {"999.999.999,99", 99999999999}, {"0,1", 10},   {"3", 300},
        {"2.000,10", 200010}, {"1234.56", 123456},  {"0,99", 99},            {"45,55", 4555},
        {"0,35", 35},       {"100.000,01", 10000001}, {"7,77", 777},          {"0,15", 15},
        {"88,88", 8888}};
    const char* accounts[] = {"311110000", "522110000", "711110000"};  // books P, O and C
    struct Case {
        int Before, After;
    } cases[] = {{8, 1}, {9, 8}, {16, 9}, {17, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Before) + " lines, then " + std::to_string(c.After));
        Clear();
        Db().ExecuteSql("DELETE FROM TESTE_LIVROS_DIARIO");
        for (int i = 0; i < c.Before; ++i)
            Book({{"LANCAMENTO", 1},
                  {"ECTCE_CODIGO", accounts[i % 3]},
                  {"DEBITO", amounts[i].first},
                  // no book letter: the rows' order within the posting, the account's book
                  {"TIPO_LIVRO", std::string(1, static_cast<char>('a' + i))}});
        // Another posting's entry, which the second writing leaves alone.
        Book({{"LANCAMENTO", 2}, {"ECTCE_CODIGO", "311110000"}, {"CREDITO", "0,03"}});
        TparamsStart params = Params();
        auto dao = Dao(params);
        int counter = 0;
        auto write = [&](int AEntryId) {
            auto books = dao.getlivro(Month(3), 0, 2024, 1, TDateTime(), "", "", 0, 3, 0);
            auto& rows = books->DataSet();
            TBookRowsWalk walk(params, *books);
            int first = 0;
            while (first < rows.RecordCount()) {
                rows.MoveTo(first);
                const std::string posting = rows.ValueByName("LANCAMENTO").AsString();
                int end = first;
                for (; end < rows.RecordCount(); ++end) {
                    rows.MoveTo(end);
                    if (rows.ValueByName("LANCAMENTO").AsString() != posting)
                        break;
                }
                rows.MoveTo(first);
                if (AEntryId == 0 || posting == "1")
                    ASSERT_TRUE(dao.WriteEntry(walk, first, end, AEntryId, true, counter));
                first = end;
            }
        };
        write(0);
        const std::string entry =
            Texts("SELECT ID_NCLIVRO FROM TORVANE_LIVRO_DOCUMENTO WHERE ID_DOCUMENTO = 1").at(0);
        Db().ExecuteSql("UPDATE TESTE_LIVROS_DIARIO SET NCLVR_LCTO = " + entry +
                        " WHERE LANCAMENTO = 1");
        Db().ExecuteSql("DELETE FROM TESTE_LIVROS_DIARIO WHERE LANCAMENTO = 1 AND TIPO_LIVRO >= ?",
                        {std::string(1, static_cast<char>('a' + c.After))});
        write(-1);

        // The lines with a debit, all of the rewritten entry: book, entry, account and cents.
        std::vector<std::string> expected;
        std::map<std::string, long long> balances;
        for (int i = 0; i < c.After; ++i) {
            expected.push_back(std::string(1, "POC"[i % 3]) + " " + entry + " " +
                               accounts[i % 3] + " " + std::to_string(amounts[i].second));
            balances[accounts[i % 3]] += amounts[i].second;
        }
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> lines;
        for (const char* letter : {"C", "O", "P"})
            for (const std::string& line :
                 Texts(std::string("SELECT '") + letter + " ' || ID_NCLIVRO || ' ' ||"
                       " TRIM(ECTCE_CODIGO) || ' ' || CAST(DEBITO * 100 AS BIGINT)"
                       " FROM CON_NCLIVROS_DIARIO_CTAS_SALDO" + letter +
                       " WHERE DEBITO IS NOT NULL AND DEBITO <> 0"))
                lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, expected);
        // The other posting's one line, in its own entry; one entry per posting.
        EXPECT_EQ(Texts("SELECT COUNT(*) || ' ' || MIN(ID_NCLIVRO) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP"
                        " WHERE CREDITO = 0.03"),
                  (std::vector<std::string>{"1 " + Texts("SELECT ID_NCLIVRO FROM"
                                                         " TORVANE_LIVRO_DOCUMENTO WHERE"
                                                         " ID_DOCUMENTO = 2")
                                                       .at(0)}));
        EXPECT_EQ(Texts("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO"), std::vector<std::string>{"2"});
        std::vector<std::string> expectedBalances, balanceRows;
        for (const auto& [account, cents] : balances)
            expectedBalances.push_back(account + " " + std::to_string(cents));
        balanceRows = Texts(
            "SELECT TRIM(ECTE_CODIGO) || ' ' || CAST(SUM(DEBITO) * 100 AS BIGINT)"
            " FROM CON_NCLIVROS_DIARIO_SALDO WHERE MES = 3 GROUP BY ECTE_CODIGO ORDER BY 1");
        EXPECT_EQ(balanceRows, expectedBalances);
    }
}

INSTANTIATE_TEST_SUITE_P(Books, EntryInStatementsDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Books, RunDb, ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace encerramento_balancao_dao_tests
