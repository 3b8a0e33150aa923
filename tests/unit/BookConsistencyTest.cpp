// The consistency checks of the accounting books (the months to regenerate, the findings after
// a run, the month-level findings and the map finding) and the months of the generation
// screen, on a real database with fixture findings and month status.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/EncerramentoBalancaoDAO.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace book_consistency_tests {

using test_database::TEngine;

class BookConsistencyDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        // The balance table belongs to the run's schema; a database without it gets the
        // columns the checks read.
        if (Db().GetValueFromSql("SELECT COUNT(*) N FROM RDB$RELATIONS WHERE RDB$RELATION_NAME ="
                                 " 'CON_NCLIVROS_DIARIO_SALDO'")["N"]
                .AsInteger() == 0)
            Db().ExecuteSql(
                "CREATE TABLE CON_NCLIVROS_DIARIO_SALDO (EXE_ANO INTEGER,"
                " ENT_CODIGO INTEGER, MES INTEGER, MES_ENCERRAMENTO INTEGER)");
    }

    std::vector<std::string> Lines(const std::string& ASql) {
        auto dataSet = Db().GetDataSet(ASql);
        std::vector<std::string> lines;
        TClientDataSet& rows = dataSet->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            lines.push_back(rows.ValueByName("V").AsString());
        return lines;
    }
    std::vector<std::string> Calls() {
        return Lines(
            "SELECT NOME || '(' || ARGUMENTOS || ')' V FROM TORVANE_CHAMADAS_SUBSTITUTAS"
            " ORDER BY ID");
    }
    // A month status row of entity 1: generated (a date) or not, changed or not, sent or not.
    void Status(int AYear, int AMonth, bool AGenerated, bool AChanged,
                const std::string& AProtocol) {
        Db().ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, DATA_GERACAO,"
            " ALTERACAO, PROTOCOLO) VALUES (?, 1, ?, ?, ?, ?)",
            {AYear, AMonth, AGenerated ? TFieldValue(TDateTime::Encode(2024, 5, 2)) : TFieldValue(),
             AChanged ? TFieldValue(std::string("S")) : TFieldValue(),
             AProtocol.empty() ? TFieldValue() : TFieldValue(AProtocol)});
    }
    // A finding of entity 1 in 2024; ACodigo -100 leaves CODIGO to the database.
    void Finding(int AMonth, int ACodigo, const std::string& ADescricao = "Achado",
                 int ATipoRel = 0, int AEntidade = 1, int ACodigoErro = 1, int AYear = 2024) {
        Db().ExecuteSql(
            "INSERT INTO CON_NCLIVROS_INCONSISTENCIAS (EXE_ANO, ENT_CODIGO, MES,"
            " DESCRICAO, CODIGO, TIPO_REL_PCASP, CODIGO_ERRO) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {AYear, AEntidade, AMonth, ADescricao,
             ACodigo == -100 ? TFieldValue() : TFieldValue(ACodigo),
             ATipoRel < 0 ? TFieldValue() : TFieldValue(ATipoRel), ACodigoErro});
    }
    static THorseRequest Context(int AYear, int ACompetencia) {
        return test_requests::LiveRequest({{"entidade", "1"},
                                           {"exercicio", std::to_string(AYear)},
                                           {"competencia", std::to_string(ACompetencia)}});
    }
    static Tmes Month(int AMes, TTypeGeracao ATipo, bool AEncerrar = false) {
        Tmes m;
        m.mes = AMes;
        m.tipoGeracao = ATipo;
        m.EncerrarCompetencia = AEncerrar;
        return m;
    }
    TEncerramentoBalancaoDAO Dao(const Tmeses& AMonths, int AMesSelecionado, int AGeracao = 0) {
        TparamsStart p;
        p.entidade = 1;
        p.ano = 2024;
        p.meses = AMonths;
        p.mesSelecionado = AMesSelecionado;
        p.Geracao = AGeracao;
        return TEncerramentoBalancaoDAO(p, {}, {}, Db());
    }
    // "mes:descrição:kind", kind O, I, IE, M, E or R (the closing of the restos).
    static std::string Describe(const Tmeses& AMonths) {
        std::string text;
        for (const Tmes& m : AMonths) {
            const char* kind = "";
            switch (m.tipoGeracao) {
                case TTypeGeracao::tgOrcamento:
                    kind = "O";
                    break;
                case TTypeGeracao::tgInicial:
                    kind = "I";
                    break;
                case TTypeGeracao::tgInicialEncerra:
                    kind = "IE";
                    break;
                case TTypeGeracao::tgMensal:
                    kind = "M";
                    break;
                case TTypeGeracao::tgEncerramento:
                    kind = m.EncerrarCompetencia ? "R" : "E";
                    break;
            }
            text += (text.empty() ? "" : ",") + std::to_string(m.mes) + ":" + m.mes_descricao +
                    ":" + kind;
        }
        return text;
    }
};

TEST_P(BookConsistencyDb, MonthsToRegenerateAreTheRunsMonthsAndThoseWithFindings) {
    using T = TTypeGeracao;
    for (int m : {99, 0, 1, 3, 4, 6, 12}) Status(2024, m, true, false, "");
    Status(2024, 2, true, false, "R1");
    Finding(1, 0);
    Finding(6, 0);
    Finding(2, 5);   // a sent month
    Finding(4, -1);  // apart from the checks
    Finding(5, 3);   // no status row
    struct Case {
        const char* Name;
        Tmeses Months;
        int Selected;
        bool Result;
        std::string Expected;
    } cases[] = {
        {"findings up to the selected month",
         {Month(3, T::tgMensal), Month(4, T::tgMensal)},
         5,
         true,
         "1:Janeiro:M,3:Março:M,4:Abril:M"},
        {"the closing of the restos stays last",
         {Month(3, T::tgMensal), Month(98, T::tgEncerramento, true)},
         12,
         true,
         "1:Janeiro:M,3:Março:M,6:Junho:M,98:Encerramento dos Restos:R"},
        {"every kind in generation order",
         {Month(99, T::tgOrcamento), Month(0, T::tgInicial), Month(0, T::tgInicialEncerra),
          Month(12, T::tgMensal), Month(98, T::tgEncerramento)},
         12,
         true,
         "99:Orçamento:O,0:Carga Inicial:I,0:Encerramento da Carga Inicial:IE,1:Janeiro:M,"
         "6:Junho:M,12:Dezembro:M,98:Encerramento:E"},
        // A sent month and nothing found: nothing to regenerate.
        {"nothing to regenerate", {Month(2, T::tgMensal)}, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Db().ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
        TEncerramentoBalancaoDAO dao = Dao(c.Months, c.Selected);
        EXPECT_EQ(dao.ValidaInconsistencia(), c.Result);
        EXPECT_EQ(Describe(dao.StartParams().meses), c.Expected);
        EXPECT_EQ(Calls(), std::vector<std::string>{"NCSP_INCONSISTENCIA_LIVROS(1,2024)"});
    }
    // A failing check is swallowed: false, and the run keeps its months.
    Db().ExecuteSql(
        "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_INCONSISTENCIA_LIVROS')");
    TEncerramentoBalancaoDAO dao = Dao({Month(3, T::tgMensal)}, 5);
    EXPECT_FALSE(dao.ValidaInconsistencia());
    EXPECT_EQ(Describe(dao.StartParams().meses), "3::M");
}

TEST_P(BookConsistencyDb, FindingsAfterARunCountUpToTheMonthWithTheClosingAsDecember) {
    struct Case {
        int Mes, Codigo, TipoRel, Entidade, UpTo;
        bool Expected;
    } cases[] = {
        {98, 5, 0, 1, 12, true},  {98, 5, 0, 1, 11, false}, {99, 5, 2, 1, 0, true},
        {3, 5, 3, 1, 2, false},   {3, 5, 1, 1, 3, true},    {3, 0, 0, 1, 12, false},
        {3, -1, 0, 1, 12, false}, {3, 5, 4, 1, 12, false},  {3, 5, -1, 1, 12, true},
        {3, 5, 0, 2, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Mes) + " " + std::to_string(c.Codigo) + " " +
                     std::to_string(c.TipoRel) + " " + std::to_string(c.UpTo));
        Db().ExecuteSql("DELETE FROM CON_NCLIVROS_INCONSISTENCIAS");
        Db().ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
        Finding(c.Mes, c.Codigo, "Achado", c.TipoRel, c.Entidade);
        EXPECT_EQ(Dao({}, 12).VerificaInconsistenciaAposGeracao(c.UpTo), c.Expected);
        EXPECT_EQ(Calls(), std::vector<std::string>{"NCSP_INCONSISTENCIA_PCASP(2024," +
                                                    std::to_string(c.UpTo) + ",1,0)"});
    }
    // Only a full run checks.
    Db().ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    EXPECT_FALSE(Dao({}, 12, 1).VerificaInconsistenciaAposGeracao(12));
    EXPECT_TRUE(Calls().empty());
}

TEST_P(BookConsistencyDb, RefreshDerivesMonthFindingsOnceAndDropsThoseOfSentMonths) {
    Db().ExecuteSql(
        "INSERT INTO CON_ENTIDADE (ENT_CODIGO, FILTRO_ENTIDADES_MARCADO,"
        " ENVIAR_DADOS_APLIC) VALUES (1, 'S', 'S')");
    for (int year : {2013, 2024})
        Db().ExecuteSql("INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (?)", {year});
    for (int m : {1, 2, 3, 12})
        Db().ExecuteSql(
            "INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO)"
            " VALUES (2024, 1, ?)",
            {m});
    Db().ExecuteSql(
        "INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO) VALUES (2013, 1, 1)");
    Status(2024, 0, true, false, "");
    Status(2024, 99, true, false, "");
    Status(2024, 1, true, true, "");      // changed after its generation
    Status(2024, 2, false, false, "");    // not generated
    Status(2024, 3, true, true, "R1");    // sent
    Status(2024, 4, false, false, "R2");  // sent without books
    Finding(3, 7, "Antigo");
    Finding(3, -1, "Fixo");
    const std::vector<std::string> expected = {
        "1|MES_ALTERADO|MÊS 1|O mês de Janeiro foi alterado depois da contabilização.|28|2",
        "2|MES_SEM_CONTABILIZAR|MÊS 2|O mês de Fevereiro não está contabilizado.|27|2",
        "3|-|-|Fixo|1|0",
        "12|MES_SEM_CONTABILIZAR|MÊS 12|O mês de Dezembro não está contabilizado.|27|2",
        "98|MES_SEM_CONTABILIZAR|MÊS 98|O Encerramento do exercício não está contabilizado.|29|2",
    };
    const auto findings = [&](int AYear) {
        return Lines(
            "SELECT MES || '|' || COALESCE(TIPO, '-') || '|' ||"
            " COALESCE(DESCRICAO_REFERENCIA, '-') || '|' || DESCRICAO || '|' ||"
            " CODIGO_ERRO || '|' || TIPO_REL_PCASP V FROM CON_NCLIVROS_INCONSISTENCIAS"
            " WHERE EXE_ANO = " +
            std::to_string(AYear) + " ORDER BY MES");
    };
    THorseRequest request = Context(2024, 2);
    TConNcgeracaoLivrosDAO dao(Db());
    EXPECT_TRUE(dao.atualiza_inconsistencia(request, 0));
    EXPECT_EQ(findings(2024), expected);
    EXPECT_TRUE(dao.atualiza_inconsistencia(request, 0));
    EXPECT_EQ(findings(2024), expected);  // inserted once
    // Month-level findings are for the screen: a finished run reports only the PCASP check's.
    EXPECT_FALSE(Dao({}, 12).VerificaInconsistenciaAposGeracao(12));
    // The sent month is no longer marked changed.
    EXPECT_EQ(Lines("SELECT COALESCE(ALTERACAO, '-') V FROM CON_NCGERACAO_LIVROS WHERE MES = 3"),
              std::vector<std::string>{"-"});
    // The run's own check also derives the findings of sent months.
    EXPECT_TRUE(Dao({}, 4).checkInconsistencia());
    std::vector<std::string> withSent = expected;
    withSent.insert(withSent.begin() + 3,
                    "4|MES_SEM_CONTABILIZAR|MÊS 4|O mês de Abril não está contabilizado.|27|2");
    EXPECT_EQ(findings(2024), withSent);
    THorseRequest old = Context(2013, 1);
    EXPECT_FALSE(dao.atualiza_inconsistencia(old, 0));
    EXPECT_TRUE(findings(2013).empty());
}

TEST_P(BookConsistencyDb, AnOpenFindingIsTheFirstOneUpToTheCompetencia) {
    // No entity is marked for the audit court here, so the refresh derives nothing.
    struct Finding_ {
        int Mes, Codigo;
        std::string Descricao;
    };
    struct Case {
        const char* Name;
        std::vector<Finding_> Findings;
        bool ClosingInDecember;  // a balance row of the closing with closing month 12
        int Competencia, Erro;
        bool Expected;
        std::vector<std::string> Calls;
    } cases[] = {
        {"a finding", {{2, 5, "Achado"}}, false, 2, 0, true, {}},
        {"above the competência", {{3, 5, "Achado"}}, false, 2, 0, false, {}},
        {"masked first", {{1, 5, "*****"}, {2, 6, "Achado"}}, false, 2, 0, false, {}},
        {"budget as month 0", {{99, 5, "Achado"}}, false, 0, 0, true, {}},
        {"closing without its month", {{98, 5, "Achado"}}, false, 12, 0, false, {}},
        {"closing in December", {{98, 5, "Achado"}}, true, 12, 0, true, {}},
        {"closing before December", {{98, 5, "Achado"}}, true, 11, 0, false, {}},
        {"fixed finding", {{2, -1, "Fixo"}}, false, 2, 0, false, {}},
        {"fixed finding seen by -1", {{2, -1, "Fixo"}}, false, 2, -1, true, {}},
        {"the PCASP check",
         {{98, 5, "Mapa"}},
         false,
         12,
         -1,
         true,
         {"NCSP_INCONSISTENCIA_PCASP(2024,12,1,0)"}},
        {"the PCASP check finds nothing",
         {},
         false,
         12,
         -1,
         false,
         {"NCSP_INCONSISTENCIA_PCASP(2024,12,1,0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const char* table : {"CON_NCLIVROS_INCONSISTENCIAS", "CON_NCLIVROS_DIARIO_SALDO",
                                  "TORVANE_CHAMADAS_SUBSTITUTAS"})
            Db().ExecuteSql(std::string("DELETE FROM ") + table);
        for (const Finding_& f : c.Findings) Finding(f.Mes, f.Codigo, f.Descricao);
        if (c.ClosingInDecember)
            Db().ExecuteSql(
                "INSERT INTO CON_NCLIVROS_DIARIO_SALDO (EXE_ANO, ENT_CODIGO, MES,"
                " MES_ENCERRAMENTO) VALUES (2024, 1, 98, 12)");
        THorseRequest request = Context(2024, c.Competencia);
        EXPECT_EQ(TConNcgeracaoLivrosDAO(Db()).atualiza_inconsistencia(request, c.Erro),
                  c.Expected);
        EXPECT_EQ(Calls(), c.Calls);
    }
    // A failing check answers false and raises nothing.
    Db().ExecuteSql(
        "INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_INCONSISTENCIA_PCASP')");
    THorseRequest request = Context(2024, 12);
    EXPECT_FALSE(TConNcgeracaoLivrosDAO(Db()).atualiza_inconsistencia(request, -1));
}

TEST_P(BookConsistencyDb, TheMapFindingCountsInDecemberFrom2023) {
    Finding(12, 5, "Mapa", 0, 1, -2, 2023);
    Finding(12, 5, "Mapa", 0, 1, -2, 2022);
    Finding(12, 5, "", 0, 1, -2, 2025);
    Finding(12, 5, "Outro", 0, 1, 4, 2026);
    struct Case {
        int Year, Competencia;
        bool Expected;
    } cases[] = {{2023, 12, true},  {2023, 11, false}, {2022, 12, false},
                 {2024, 12, false}, {2025, 12, false}, {2026, 12, false}};
    for (const Case& c : cases) {
        THorseRequest request = Context(c.Year, c.Competencia);
        EXPECT_EQ(TConNcgeracaoLivrosDAO(Db()).veriricaIconsistenciaMapa(request), c.Expected)
            << c.Year << " " << c.Competencia;
    }
}

TEST_P(BookConsistencyDb, TheScreenOffersMonthsNotSentNeverGeneratedOrChanged) {
    for (int m : {1, 2, 3, 4})
        Db().ExecuteSql(
            "INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO)"
            " VALUES (2024, 1, ?)",
            {m});
    Status(2024, 0, true, false, "");
    Status(2024, 99, true, false, "R1");
    Status(2024, 1, true, false, "R1");  // sent, generated, not changed: not offered
    Status(2024, 2, true, true, "R1");   // sent but changed
    Status(2024, 3, true, false, "");
    Finding(5, 3);  // above the competência
    Finding(99, -1);
    struct Case {
        int Year, Competencia;
        std::string Filter;  // the query's "mes"
        std::vector<std::string> Expected;
    } cases[] = {
        {2024, 4, "", {"0|Carga Inicial|N|-", "2|Fevereiro|S|R1", "3|Março|N|-", "4|Abril|S|-"}},
        {2024, 0, "", {"0|Carga Inicial|N|-"}},
        {2024, 4, "3", {"3|Março|N|-"}},
        {2024, 4, "1", {}},
        // An exercise without status rows: the budget and the opening load are due.
        {2025, 0, "", {"0|Carga Inicial|S|-", "99|Orçamento|S|-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Year) + " " + std::to_string(c.Competencia) + " " + c.Filter);
        THorseRequest request = Context(c.Year, c.Competencia);
        if (!c.Filter.empty())
            request.Query["mes"] = c.Filter;
        auto list = TConNcgeracaoLivrosDAO(Db()).carregaMeses(request);
        std::vector<std::string> months;
        if (list)
            for (const auto& item : list->Items) {
                EXPECT_EQ(item->Fexe_ano, c.Year);
                EXPECT_EQ(item->Fent_codigo, 1);
                months.push_back(std::to_string(item->Fmes) + "|" + item->Fmes_descricao + "|" +
                                 item->Fseleciona + "|" +
                                 (item->Fprotocolo.empty() ? "-" : item->Fprotocolo));
            }
        else
            EXPECT_TRUE(c.Expected.empty());
        std::sort(months.begin(), months.end());
        EXPECT_EQ(months, c.Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Books, BookConsistencyDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace book_consistency_tests
