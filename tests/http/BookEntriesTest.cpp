// The book routes over HTTP: journal entries of the generated books with their C, P and O
// account lines, written, read, updated and deleted on the server's database.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"

namespace book_entries_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/contabilizacao/";
const char* const kLineTables[] = {"CON_NCLIVROS_DIARIO_CTAS_SALDOC",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOP",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOO"};

class BookEntriesTest : public testing_support::TSessionSuite {
protected:
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table : kLineTables) db->ExecuteSql(std::string("DELETE FROM ") + table);
        db->ExecuteSql("DELETE FROM CON_NCLIVROS_DIARIO");
    }

    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        return Answer(AMethod == "PUT" ? client.Put(kRoute, ABody.dump(), "application/json")
                                       : client.Post(kRoute, ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& APath) { return Answer(Session->Client().Get(kRoute + APath)); }
    static TAnswer Delete(const std::string& AId) {
        return Answer(Session->Client().Delete(kRoute + AId));
    }

    // "<line number>:<account>" of each stored line of entry AId in ATable, by number.
    static std::vector<std::string> Stored(const std::string& ATable, int AId,
                                           const std::string& AScope = "ENT_CODIGO = 1 AND EXE_ANO = 2024") {
        std::vector<std::string> out;
        auto dataSet = Session->Database()->GetDataSet(
            "SELECT ID_NCLIVROCONTA, ECTCE_CODIGO FROM " + ATable + " WHERE ID_NCLIVRO = " +
            std::to_string(AId) + " AND " + AScope + " ORDER BY ID_NCLIVROCONTA");
        for (auto& rows = dataSet->DataSet(); !rows.Eof(); rows.Next())
            out.push_back(rows.ValueByName("ID_NCLIVROCONTA").AsString() + ":" +
                          rows.ValueByName("ECTCE_CODIGO").AsString());
        return out;
    }

    static TJson Line(const std::string& AAccount, int ANumber = 0) {
        TJson line = {{"ectceCodigo", AAccount}, {"debito", 10.5}, {"mccData", "15/03/2024"}};
        if (ANumber != 0)
            line["idNclivroconta"] = ANumber;
        return line;
    }
    static TJson Entry(int AId, TJson AC, TJson AP, TJson AO) {
        return {{"idNclivro", AId},     {"entCodigo", 9},       {"exeAno", 1999},
                {"mes", 3},             {"data", "15/03/2024"}, {"historico", "Lançamento"},
                {"valor", 10.5},        {"conNclivrosDiarioCtasSaldoC", std::move(AC)},
                {"conNclivrosDiarioCtasSaldoP", std::move(AP)},
                {"conNclivrosDiarioCtasSaldoO", std::move(AO)}};
    }
};

TEST_F(BookEntriesTest, ANewEntryTakesAFreshIdTheRequestsEntityAndNumbersItsLinesPerBook) {
    const TAnswer first = Send("POST", Entry(0, {Line("711"), Line("721")}, {Line("111", 7), Line("112")},
                                             {Line("522")}));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const TAnswer second = Send("POST", Entry(0, {Line("811")}, TJson::array(), TJson::array()));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    const int id = first.Body["data"]["idNclivro"];
    const int other = second.Body["data"]["idNclivro"];
    EXPECT_GT(id, 0);
    EXPECT_NE(other, id);
    // The answer carries the numbers; each book numbers on its own, a given number is kept.
    std::vector<int> numbers;
    for (const char* member : {"conNclivrosDiarioCtasSaldoC", "conNclivrosDiarioCtasSaldoP",
                               "conNclivrosDiarioCtasSaldoO"})
        for (const auto& line : first.Body["data"][member]) {
            numbers.push_back(line["idNclivroconta"]);
            EXPECT_EQ(line["idNclivro"], id);
        }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 7, 8, 1}));
    EXPECT_EQ(Stored(kLineTables[0], id), (std::vector<std::string>{"1:711", "2:721"}));
    EXPECT_EQ(Stored(kLineTables[1], id), (std::vector<std::string>{"7:111", "8:112"}));
    EXPECT_EQ(Stored(kLineTables[2], id), (std::vector<std::string>{"1:522"}));
    EXPECT_EQ(Stored(kLineTables[0], other), (std::vector<std::string>{"1:811"}));
    // Nothing was filed under the body's entity and exercise.
    EXPECT_EQ(Session->Database()->GetValueFromSql(
                  "SELECT COUNT(*) N FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO <> 1 OR EXE_ANO <> 2024")["N"]
                  .AsInteger(), 0);
}

TEST_F(BookEntriesTest, ALineIsStoredByTheRulesOfEachColumn) {
    struct TCase { const char* Member; TJson Value; const char* Column; const char* Stored; };
    const std::vector<TCase> cases = {
        {"idTabela", 0, "ID_TABELA", "0"},
        {"contaDoAplic", 4, "CONTA_DO_APLIC", "4"},
        {"cdeventocontabil", 0, "CDEVENTOCONTABIL", "0"},
        {"cdeventocontabil", -1, "CDEVENTOCONTABIL", "-"},
        {"empNEmpenho", 0, "EMP_N_EMPENHO", "-"},
        {"empNEmpenho", 12, "EMP_N_EMPENHO", "12"},
        {"invarTipooperacao", 5, "INVAR_TIPOOPERACAO", "5"},
        {"invarTipooperacao", -5, "INVAR_TIPOOPERACAO", "-5"},
        {"invarTipooperacao", 6, "INVAR_TIPOOPERACAO", "-"},
        {"invarTipooperacao", -6, "INVAR_TIPOOPERACAO", "-"},
        {"historico", "  O'Brien  ", "HISTORICO", "O'Brien"},
        {"fonterecursos", "   ", "FONTERECURSOS", "-"},
        {"usuario", 77, "USUARIO", "1"},
        {"credito", 0, "CREDITO", "0"},
    };
    for (const TCase& c : cases) {
        SetUp();
        TJson line = Line("711");
        line[c.Member] = c.Value;
        line["datamod"] = "01/01/2000";
        const TAnswer answer = Send("POST", Entry(0, {line}, TJson::array(), TJson::array()));
        ASSERT_EQ(answer.Status, 200) << c.Member << answer.Body.dump();
        const auto row = Session->Database()->GetValueFromSql(
            std::string("SELECT ") + c.Column +
            " AS V, DATAMOD FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC");
        const TFieldValue& v = row.at("V");
        EXPECT_EQ(v.IsNull() ? std::string("-") : v.AsString(), c.Stored) << c.Member << " " << c.Value;
        EXPECT_EQ(row.at("DATAMOD").AsDateTime().DateOnly(), TDateTime::Now().DateOnly());
    }
}

TEST_F(BookEntriesTest, TheDetailAnswersOneEntryWithItsOwnLinesOnly) {
    const int id = Send("POST", Entry(0, {Line("721", 2), Line("711", 1)}, TJson::array(),
                                      {Line("522")})).Body["data"]["idNclivro"];
    const int other = Send("POST", Entry(0, {Line("811")}, {Line("111")}, TJson::array()))
                          .Body["data"]["idNclivro"];
    // The same entry id in another entity's books is never shown.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOP (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO,"
        " EXE_ANO, ECTCE_CODIGO) VALUES (1, ?, 2, 2024, '999')", {id});
    auto accounts = [](const TJson& ALines) {
        std::vector<std::string> out;
        for (const auto& line : ALines) out.push_back(line["ectceCodigo"]);
        return out;
    };
    // Other query parameters do not reach the lines.
    const TAnswer detail = Get("detalhe/?idNclivro=" + std::to_string(id) + "&ectceCodigo=711");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["idNclivro"], id);
    EXPECT_EQ(accounts(detail.Body["data"]["conNclivrosDiarioCtasSaldoC"]),
              (std::vector<std::string>{"711", "721"}));
    EXPECT_TRUE(detail.Body["data"]["conNclivrosDiarioCtasSaldoP"].empty());
    EXPECT_EQ(accounts(detail.Body["data"]["conNclivrosDiarioCtasSaldoO"]),
              (std::vector<std::string>{"522"}));
    // Without a filter: the lowest id of the entity and exercise.
    EXPECT_EQ(Get("detalhe/").Body["data"]["idNclivro"], std::min(id, other));
    const TAnswer missing = Get("detalhe/?idNclivro=" + std::to_string(id + other + 100));
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar o livro detalhado");
    EXPECT_EQ(missing.Body["error"], "Livro não localizado.");
    // The list of entries.
    const TAnswer list = Get("");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conNclivrosDiarios"].size(), 2u);
}

TEST_F(BookEntriesTest, APutAddsAndUpdatesLinesAndKeepsTheOthers) {
    const int id = Send("POST", Entry(0, {Line("711"), Line("721")}, TJson::array(), TJson::array()))
                       .Body["data"]["idNclivro"];
    const TAnswer put = Send("PUT", Entry(id, {Line("712", 2), Line("731")}, TJson::array(), TJson::array()));
    ASSERT_EQ(put.Status, 200) << put.Body.dump();
    EXPECT_EQ(Stored(kLineTables[0], id), (std::vector<std::string>{"1:711", "2:712", "3:731"}));
    EXPECT_EQ(Session->Database()->GetValueFromSql("SELECT COUNT(*) N FROM CON_NCLIVROS_DIARIO")["N"]
                  .AsInteger(), 1);
}

TEST_F(BookEntriesTest, AFailingLineOrBodyLeavesNothing) {
    struct TCase { std::string Body; const char* Error; };
    TJson bad = Entry(0, {Line("711")}, {Line("111")}, TJson::array());
    bad["conNclivrosDiarioCtasSaldoP"][0]["mccData"] = "31/02/2024x";
    const std::vector<TCase> cases = {{bad.dump(), "Data inválida '31/02/2024x'"},
                                      {"[1, 2]", ""}};
    for (const TCase& c : cases) {
        const TAnswer answer = Answer(Session->Client().Post(kRoute, c.Body, "application/json"));
        EXPECT_EQ(answer.Status, 400) << c.Body;
        ASSERT_TRUE(answer.Body.is_object()) << c.Body;
        EXPECT_EQ(answer.Body["data"], "Não foi possível salvar o livro da contabilização");
        if (*c.Error) {
            EXPECT_EQ(answer.Body["error"], c.Error);
        }
    }
    for (const char* table : {"CON_NCLIVROS_DIARIO", "CON_NCLIVROS_DIARIO_CTAS_SALDOC"})
        EXPECT_EQ(Session->Database()->GetValueFromSql(std::string("SELECT COUNT(*) N FROM ") + table)["N"]
                      .AsInteger(), 0) << table;
}

TEST_F(BookEntriesTest, TheDeleteRemovesTheEntryAndItsLinesOfTheRequestsEntity) {
    const int id = Send("POST", Entry(0, {Line("711")}, {Line("111")}, {Line("522")}))
                       .Body["data"]["idNclivro"];
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOC (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO,"
        " EXE_ANO, ECTCE_CODIGO) VALUES (1, ?, 2, 2024, '999')", {id});
    struct TCase { std::string Id; int Status; bool Ok; const char* Data; const char* Error; };
    const std::vector<TCase> cases = {
        {std::to_string(id), 200, true, "Livro excluído.", nullptr},
        {std::to_string(id), 200, false, nullptr, "Livro não encontrado."},
        {"abc", 400, false, "Falha ao excluir o empenho.", "Código de livro inválido: 'abc'"}};
    for (const TCase& c : cases) {
        const TAnswer answer = Delete(c.Id);
        EXPECT_EQ(answer.Status, c.Status) << c.Id << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok) << answer.Body.dump();
        if (c.Data) {
            EXPECT_EQ(answer.Body["data"], c.Data);
        }
        if (c.Error) {
            EXPECT_EQ(answer.Body["error"], c.Error);
        }
    }
    for (const char* table : kLineTables) EXPECT_TRUE(Stored(table, id).empty()) << table;
    EXPECT_EQ(Stored(kLineTables[0], id, "ENT_CODIGO = 2"), (std::vector<std::string>{"1:999"}));
}

// While the exercise is closed its journal takes no entry, no change and no delete, each refused
// with the closed year's sentence; reopened, the entry goes.
TEST_F(BookEntriesTest, AClosedExercisesJournalStaysAsItIs) {
    const TAnswer saved = Send("POST", Entry(0, {Line("711")}, {Line("111")}, TJson::array()));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["idNclivro"];
    const auto setState = [](int AState) {
        const TAnswer answer = Answer(Session->Client().Put(
            "/api/v1/torvane/contabil/exercicio/",
            TJson{{"exeAno", 2024}, {"exeFechado", AState}}.dump(), "application/json"));
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    };
    const auto count = [] {
        return Session->Database()
            ->GetValueFromSql("SELECT (SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO) * 100 +"
                              " (SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC) N"
                              " FROM RDB$DATABASE")["N"]
            .AsInteger();
    };
    const int64_t before = count();
    setState(1);
    const std::string closed =
        "O exercício 2024 está fechado: reabra o exercício para lançar ou alterar documentos.";
    TJson changed = Entry(id, {Line("711", 1), Line("721")}, TJson::array(), TJson::array());
    const std::vector<std::pair<std::string, TAnswer>> answers = {
        {"new entry", Send("POST", Entry(0, {Line("811")}, TJson::array(), TJson::array()))},
        {"change", Send("PUT", changed)},
        {"delete", Delete(std::to_string(id))}};
    for (const auto& [name, answer] : answers) {
        EXPECT_EQ(answer.Status, 400) << name << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), closed) << name << " " << answer.Body.dump();
    }
    EXPECT_EQ(count(), before);
    EXPECT_EQ(Stored(kLineTables[0], id), (std::vector<std::string>{"1:711"}));
    setState(0);
    EXPECT_EQ(Delete(std::to_string(id)).Body["data"], "Livro excluído.");
}

// A line written, changed or removed through the route moves its month's balance of its account
// (the line tables' triggers): after each step the balances that hold something are the sums of
// each month's lines per account, a line moved to another month and account leaves its old row
// at nothing, and an edit that changes none of the balance's columns adds nothing.
TEST_F(BookEntriesTest, EachLineWrittenChangedOrRemovedMovesItsMonthsBalance) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM CON_NCLIVROS_DIARIO_SALDO");
    const auto rows = [&](const std::string& ASql) {
        std::vector<std::string> out;
        auto dataSet = db->GetDataSet(ASql);
        for (auto& set = dataSet->DataSet(); !set.Eof(); set.Next())
            out.push_back(set.ValueByName("R").AsString());
        return out;
    };
    const std::string balances =
        "SELECT S.MES || ':' || S.ECTE_CODIGO || ' ' || S.DEBITO || '/' || S.CREDITO AS R"
        " FROM CON_NCLIVROS_DIARIO_SALDO S WHERE S.ENT_CODIGO = 1 AND S.EXE_ANO = 2024"
        " AND (S.DEBITO <> 0 OR S.CREDITO <> 0) ORDER BY S.MES, S.ECTE_CODIGO";
    std::string lines = "SELECT L.MES || ':' || L.ECTCE_CODIGO || ' ' || SUM(L.DEBITO) || '/' ||"
                        " SUM(L.CREDITO) AS R FROM (";
    for (const char* table : kLineTables)
        lines += std::string(table == kLineTables[0] ? "" : " UNION ALL ") +
                 "SELECT MES, ECTCE_CODIGO, DEBITO, CREDITO FROM " + table +
                 " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024";
    lines += ") L GROUP BY L.MES, L.ECTCE_CODIGO HAVING SUM(L.DEBITO) <> 0 OR SUM(L.CREDITO) <> 0"
             " ORDER BY L.MES, L.ECTCE_CODIGO";
    const auto line = [](const char* AAccount, int ANumber, int AMonth, double ADebit, double ACredit) {
        return TJson{{"idNclivroconta", ANumber}, {"ectceCodigo", AAccount}, {"mes", AMonth},
                     {"debito", ADebit}, {"credito", ACredit}, {"mccData", "15/03/2024"}};
    };
    struct TStep {
        const char* What;
        TJson C, P, O;
        std::vector<std::string> Expected;
    };
    const TJson none = TJson::array();
    const std::vector<TStep> steps = {
        {"written", {line("711", 1, 3, 10.5, 0), line("721", 2, 3, 0, 10.5)},
         {line("111", 1, 3, 4, 0)}, {line("522", 1, 3, 0, 4)},
         {"3:111 4.00/0.00", "3:522 0.00/4.00", "3:711 10.50/0.00", "3:721 0.00/10.50"}},
        {"moved and changed", {line("712", 1, 4, 7, 0), line("721", 2, 3, 0, 10.5)},
         {line("111", 1, 3, 6, 0)}, none,
         {"3:111 6.00/0.00", "3:522 0.00/4.00", "3:721 0.00/10.50", "4:712 7.00/0.00"}},
        {"written again as they are", {line("712", 1, 4, 7, 0), line("721", 2, 3, 0, 10.5)},
         {line("111", 1, 3, 6, 0)}, {line("522", 1, 3, 0, 4)},
         {"3:111 6.00/0.00", "3:522 0.00/4.00", "3:721 0.00/10.50", "4:712 7.00/0.00"}},
    };
    int id = 0;
    for (const TStep& step : steps) {
        const TAnswer answer = Send(id == 0 ? "POST" : "PUT", Entry(id, step.C, step.P, step.O));
        ASSERT_EQ(answer.Status, 200) << step.What << answer.Body.dump();
        id = answer.Body["data"]["idNclivro"];
        EXPECT_EQ(rows(balances), step.Expected) << step.What;
        EXPECT_EQ(rows(lines), step.Expected) << step.What;
    }
    ASSERT_EQ(Delete(std::to_string(id)).Status, 200);
    EXPECT_EQ(rows(balances), std::vector<std::string>{}) << "removed";
}

}  // namespace book_entries_tests
