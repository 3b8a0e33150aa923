// The inputs of the annual-accounts annexes typed by the entity, under the request's exercise
// (2024) and entity (1): the changes in equity ("bg/mutacoespatrimonio"), the COVID-19
// sub-annex with its actions ("subanexocovid/"), the active-debt collection
// ("cobrancadivida/"), the FUNDEB pupils ("alunosFundeb") and the FUNDEB applications
// ("con_bg_aplicacao_fundeb" on the generic table API). A small layout of each annex (two
// groups, a child line, year placeholders) stands in LRF_BG_ANEXO_ITENS.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"

namespace annual_accounts_inputs_tests {

using TJson = nlohmann::ordered_json;
using TEntries = std::vector<std::pair<std::string, std::string>>;

const std::string kContabil = "/api/v1/torvane/contabil/";
const std::string kMutacoes = kContabil + "bg/mutacoespatrimonio/";
const std::string kCovid = kContabil + "subanexocovid/";
const std::string kDivida = kContabil + "cobrancadivida/";
const std::string kAlunos = kContabil + "alunosFundeb/";
const std::string kAplicacao = "/api/v2/torvane/contabil/con_bg_aplicacao_fundeb";

class AnnualAccountsInputsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        // id, exercise, annex, group, line, parent, detailed, bold (FILTRO_EXE_BALANCO), text
        struct TLine {
            int Id, Ano, Anexo, Grupo, Linha, Pai;
            const char* Detalhado;
            const char* Negrito;
            const char* Texto;
        };
        const TLine lines[] = {
            {1801, 2024, 18, 1, 1, 0, "N", nullptr, "Saldo inicial"},
            {1802, 2024, 18, 1, 2, 0, "N", nullptr, "Ajustes de exercícios anteriores"},
            {1803, 2023, 18, 1, 3, 0, "N", nullptr, "Linha de 2023"},
            {501, 2024, 5, 1, 1, 0, "N", "S", "Despesas com saúde"},
            {502, 2024, 5, 1, 2, 1, nullptr, nullptr, "Atenção básica"},
            {503, 2024, 5, 2, 10, 0, "S", "N", "Aplicação em educação"},
            {2601, 2024, 26, 1, 5, 0, "N", nullptr, "Ações de [EXE_ANO]"},
            {2602, 2024, 26, 1, 20, 0, "S", nullptr, "Movimentação de [EXE_ANO-1]"},
            {2603, 2024, 26, 2, 5, 0, nullptr, nullptr, "Saldo de [EXE_ANO-5] a [EXE_ANO-2]"},
            {2604, 2024, 26, 2, 27, 5, "S", nullptr, "Total [EXE_ANO-3] [EXE_ANO-4]"},
            {4201, 2024, 42, 1, 1, 0, "N", nullptr, "Ensino fundamental"},
            {4202, 2024, 42, 1, 2, 1, "S", nullptr, "Anos iniciais"},
            {4203, 2024, 42, 2, 3, 0, "N", nullptr, "Fora da grade"},
        };
        for (const TLine& l : lines)
            Sql("INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, TIPO_ANEXO, GRUPO, LINHA,"
                " LINHA_PAI, DETALHADO, FILTRO_EXE_BALANCO, DESCRICAO)"
                " VALUES (?, ?, ?, 3, ?, ?, ?, ?, ?, ?)",
                {l.Id, l.Ano, l.Anexo, l.Grupo, l.Linha, l.Pai, Text(l.Detalhado),
                 Text(l.Negrito), std::string(l.Texto)});
    }

    static TFieldValue Text(const char* AText) {
        return AText == nullptr ? TFieldValue() : TFieldValue(std::string(AText));
    }
    static void Sql(const std::string& ASql, const std::vector<TFieldValue>& AValues = {}) {
        Session->Database()->ExecuteSql(ASql, AValues);
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(APath, AHeaders));
    }
    static TAnswer Send(const std::string& AMethod, const std::string& APath, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(APath, body, "application/json")
                                        : client.Put(APath, body, "application/json"));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(APath));
    }
    // The {"path", "message"} entries of a refusal, whose data is the list as text.
    static TEntries Entries(const TAnswer& AAnswer) {
        TEntries entries;
        const TJson data = AAnswer.Body.value("data", TJson());
        const TJson list = data.is_string() ? TJson::parse(data.get<std::string>()) : data;
        if (list.is_array())
            for (const TJson& entry : list)
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }
};

// ---- changes in equity ---------------------------------------------------------------------

TJson Mutacao(int AId, int ALinha, std::vector<double> AAmounts, double ATotal) {
    const char* names[] = {"patrimonioSocial", "adiantamento",         "reservaCapital",
                           "ajustes",          "reservaLucros",        "demaisReservas",
                           "resultadosAcumulados", "acoesCotas"};
    TJson row{{"id", AId}, {"linha", ALinha}, {"total", ATotal}};
    for (size_t i = 0; i < AAmounts.size() && i < 8; ++i) row[names[i]] = AAmounts[i];
    return row;
}

// The total is checked against the amounts as the table keeps them, each rounded to cents, so
// a saved row always adds up.
TEST_F(AnnualAccountsInputsTest, ChangesInEquityCheckTheLineAndTheTotalAsStored) {
    const char* const kLinha = "O campo Especificação está em branco. Favor preenchê-lo.";
    const char* const kTotal = "O valor total deve ser igual a soma dos valores";
    const struct {
        const char* Name;
        TJson Body;
        TEntries Expected;
    } cases[] = {
        {"line 0 and a wrong total", Mutacao(0, 0, {5, 5}, 11), {{"linha", kLinha}, {"total", kTotal}}},
        {"no line at all", TJson{{"total", 0}}, {{"linha", kLinha}}},
        {"10 + 0.009 against 10.00", Mutacao(0, 1, {10, 0.009}, 10.00), {{"total", kTotal}}},
        {"5.004 + 5.005 against 10.00", Mutacao(0, 1, {5.004, 5.005}, 10.00), {{"total", kTotal}}},
        {"5.004 + 5.005 against 10.01", Mutacao(0, 1, {5.004, 5.005}, 10.01), {}},
        {"0.1 + 0.2 against 0.3", Mutacao(0, 2, {0, 0, 0, 0, 0, 0, 0.1, 0.2}, 0.3), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send("POST", kMutacoes, c.Body);
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(Entries(answer), c.Expected) << answer.Body.dump();
        }
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_MUTACOES_PATRIMONIO WHERE ENT_CODIGO = 1"
                    " AND EXE_ANO = 2024 AND LINHA IN (1, 2) AND ID IN (1, 2)"),
              "2");
    // What was stored adds up to its total.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_MUTACOES_PATRIMONIO WHERE PATRIMONIO_SOCIAL +"
                    " ADIANTAMENTO + RESERVA_CAPITAL + AJUSTES + RESERVA_LUCROS + DEMAIS_RESERVAS"
                    " + RESULTADOS_ACUMULADOS + ACOES_COTAS <> TOTAL"),
              "0");
    Sql("DELETE FROM CON_BG_MUTACOES_PATRIMONIO");
}

TEST_F(AnnualAccountsInputsTest, ChangesInEquityAreNumberedInTheRequestScopeListedAndDeleted) {
    Sql("DELETE FROM CON_BG_MUTACOES_PATRIMONIO");
    const TAnswer empty = Get(kMutacoes);
    ASSERT_EQ(empty.Status, 200) << empty.Body.dump();
    EXPECT_EQ(empty.Body["data"], TJson::object()) << empty.Body.dump();

    // Entity 2's rows and a row of line 99 (no layout line) are stored already.
    Sql("INSERT INTO CON_BG_MUTACOES_PATRIMONIO (ID, EXE_ANO, ENT_CODIGO, LINHA, TOTAL)"
        " VALUES (5, 2024, 2, 1, 0)");
    Sql("INSERT INTO CON_BG_MUTACOES_PATRIMONIO (ID, EXE_ANO, ENT_CODIGO, LINHA, TOTAL)"
        " VALUES (3, 2024, 1, 99, 0)");

    // A body naming exercise 2023 and entity 2 is stored under the request's, numbered past the
    // highest id of the scope (the unlisted row counts).
    TJson first = Mutacao(0, 1, {100.5, 20}, 120.5);
    first["exeAno"] = 2023;
    first["entCodigo"] = 2;
    const TAnswer saved = Send("POST", kMutacoes, first);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["id"], 4);
    EXPECT_EQ(saved.Body["data"]["exeAno"], 2024);
    EXPECT_EQ(saved.Body["data"]["entCodigo"], 1);
    // PUT of an id no row holds inserts it; PUT of a stored id rewrites it.
    ASSERT_EQ(Send("PUT", kMutacoes, Mutacao(9, 2, {1}, 1)).Status, 200);
    ASSERT_EQ(Send("PUT", kMutacoes, Mutacao(4, 1, {50}, 50)).Status, 200);
    EXPECT_EQ(Value("SELECT TOTAL FROM CON_BG_MUTACOES_PATRIMONIO WHERE ID = 5"), "0");

    const TAnswer list = Get(kMutacoes + "?orderBy=id");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conBgMutacoesPatrimonioArray"];
    ASSERT_EQ(rows.size(), 2u) << list.Body.dump();
    EXPECT_EQ(rows[0]["id"], 4);
    EXPECT_EQ(rows[0]["descricao"], "Saldo inicial");
    EXPECT_EQ(rows[0]["patrimonioSocial"], 50.0);
    EXPECT_EQ(rows[0]["adiantamento"], 0.0);
    EXPECT_EQ(rows[1]["id"], 9);
    EXPECT_EQ(rows[1]["descricao"], "Ajustes de exercícios anteriores");
    const TAnswer filtered = Get(kMutacoes + "?linha=2");
    ASSERT_EQ(filtered.Body["data"]["conBgMutacoesPatrimonioArray"].size(), 1u);

    // Deletes: the request's row; another entity's id is not found; the unlisted row goes too.
    const TAnswer gone = Delete(kMutacoes + "9");
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["status"], true);
    EXPECT_EQ(gone.Body["data"], "Mutações do Patrimônio do BG excluído.") << gone.Body.dump();
    const TAnswer other = Delete(kMutacoes + "5");
    EXPECT_EQ(other.Status, 200);
    EXPECT_EQ(other.Body["status"], false);
    EXPECT_EQ(other.Body["error"], "Mutações do Patrimônio do BG não encontrado.");
    EXPECT_EQ(Delete(kMutacoes + "3").Body["status"], true);
    const TAnswer bad = Delete(kMutacoes + "x");
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao excluir as Mutações do Patrimônio do BG .")
        << bad.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_MUTACOES_PATRIMONIO"), "2");

    // A body that is no object.
    const TAnswer noBody = Answer(Session->Client().Post(kMutacoes, "[]", "application/json"));
    EXPECT_EQ(noBody.Status, 400);
    EXPECT_EQ(noBody.Body["data"], "Não foi possível salvar as Mutações do Patrimônio do BG ");
    Sql("DELETE FROM CON_BG_MUTACOES_PATRIMONIO");
}


// ---- active-debt collection ----------------------------------------------------------------

TJson Divida(int ALinha, int AGrupo, double AMovimentacao, double ATotal) {
    return {{"linha", ALinha}, {"grupo", AGrupo}, {"valorMovimentacao", AMovimentacao},
            {"total", ATotal}};
}
TJson DividaLote(std::vector<TJson> AItens) {
    TJson items = TJson::array();
    for (TJson& item : AItens) items.push_back(std::move(item));
    return {{"conBgCobrancaDividaAtivaItens", items}};
}

TEST_F(AnnualAccountsInputsTest, ActiveDebtChecksLine20AgainstLine27CutToCents) {
    const char* const kBalance =
        "O Valor informado na linha 20 na grid Movimentação da Dívida Ativa deve ser igual ao "
        "valor informado na linha 27 coluna Total na grid Composição do Saldo da Dívida Ativa.";
    const struct {
        const char* Name;
        TJson Body;
        TEntries Expected;
    } cases[] = {
        {"150.456 against 150.45", DividaLote({Divida(20, 1, 150.456, 0), Divida(27, 2, 0, 150.45)}), {}},
        {"150.456 against 150.46", DividaLote({Divida(20, 1, 150.456, 0), Divida(27, 2, 0, 150.46)}),
         {{"linha", kBalance}}},
        {"both lines missing", DividaLote({Divida(5, 1, 7, 9)}), {}},
        {"the later line 20 wins",
         DividaLote({Divida(20, 1, 10, 0), Divida(20, 2, 150.45, 0), Divida(27, 2, 0, 150.45)}), {}},
        {"the earlier line 20 is not compared",
         DividaLote({Divida(20, 2, 150.45, 0), Divida(20, 1, 10, 0), Divida(27, 2, 0, 150.45)}),
         {{"linha", kBalance}}},
        {"a line without its number",
         DividaLote({Divida(0, 1, 0, 0), Divida(5, 1, 0, 0)}), {{"linha", "O campo Linha está em branco."}}},
        {"no lines", DividaLote({}),
         {{"undefined", "É necessário os itens do registro de ações da dívida."}}},
        {"no batch", TJson::object(),
         {{"undefined", "É necessário os itens do registro de ações da dívida."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send("POST", kDivida, c.Body);
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(Entries(answer), c.Expected) << answer.Body.dump();
        }
    }
    Sql("DELETE FROM CON_BG_COBRANCA_DIVIDA_ATIVA");
}

TEST_F(AnnualAccountsInputsTest, ActiveDebtGridIsStoredInTheRequestScopeAndDeletedPerLine) {
    Sql("DELETE FROM CON_BG_COBRANCA_DIVIDA_ATIVA");
    // Entity 2 holds line 5 of group 1.
    Sql("INSERT INTO CON_BG_COBRANCA_DIVIDA_ATIVA (EXE_ANO, ENT_CODIGO, GRUPO, LINHA, TOTAL)"
        " VALUES (2024, 2, 1, 5, 77)");
    const TAnswer grid = Get(kDivida);
    ASSERT_EQ(grid.Status, 200) << grid.Body.dump();
    const TJson& lines = grid.Body["data"]["conBgCobrancaDividaAtivaArray"];
    ASSERT_EQ(lines.size(), 4u) << grid.Body.dump();
    const struct {
        int Linha, Grupo;
        const char* Descricao;
        const char* Negrito;
    } expected[] = {{5, 1, "Ações de 2024", "S"},
                    {5, 2, "Saldo de 2019 a 2022", "S"},
                    {20, 1, "Movimentação de 2023", "N"},
                    {27, 2, "Total 2021 2020", "N"}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["linha"], expected[i].Linha);
        EXPECT_EQ(lines[i]["grupo"], expected[i].Grupo);
        EXPECT_EQ(lines[i]["descricao"], expected[i].Descricao);
        EXPECT_EQ(lines[i]["negrito"], expected[i].Negrito);
        EXPECT_EQ(lines[i]["exeAno"], 2024);
        EXPECT_EQ(lines[i]["entCodigo"], 1);
        EXPECT_EQ(lines[i]["total"], 0.0);
    }
    EXPECT_EQ(lines[3]["linhaPai"], 5);

    // The grid sent back as it came, one line naming entity 2 and exercise 2023, stores a row
    // for every line under the request's exercise and entity.
    TJson items = lines;
    items[0]["entCodigo"] = 2;
    items[0]["exeAno"] = 2023;
    items[0]["data"] = "15/03/2024";
    items[0]["leiDecreto"] = "  Lei 1.234  ";
    items[0]["valorAcoes"] = 10.5;
    const TAnswer saved = Send("PUT", kDivida, {{"conBgCobrancaDividaAtivaItens", items}});
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["conBgCobrancaDividaAtivaItens"][0]["entCodigo"], 1);
    EXPECT_EQ(saved.Body["data"]["conBgCobrancaDividaAtivaItens"][0]["paginacao"],
              TJson({{"total", 0}, {"page", 0}}));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_COBRANCA_DIVIDA_ATIVA WHERE ENT_CODIGO = 1"
                    " AND EXE_ANO = 2024"),
              "4");
    EXPECT_EQ(Value("SELECT TOTAL FROM CON_BG_COBRANCA_DIVIDA_ATIVA WHERE ENT_CODIGO = 2"), "77");
    const TJson again = Get(kDivida + "?linha=5&grupo=1").Body["data"]["conBgCobrancaDividaAtivaArray"];
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]["data"], "15/03/2024");
    EXPECT_EQ(again[0]["leiDecreto"], "Lei 1.234");
    EXPECT_EQ(again[0]["valorAcoes"], 10.5);

    // A bad date fails the save, and nothing of the batch stays: line 20 keeps its 0.
    const TAnswer bad = Send("POST", kDivida,
                             DividaLote({Divida(20, 1, 33, 0), Divida(27, 2, 0, 33),
                                         {{"linha", 5}, {"grupo", 1}, {"data", "31/02/2024"}}}));
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Não foi possível salvar o Registro de Ações.") << bad.Body.dump();
    EXPECT_EQ(bad.Body["error"], "Data inválida '31/02/2024'") << bad.Body.dump();
    EXPECT_EQ(Value("SELECT VALOR_MOVIMENTACAO FROM CON_BG_COBRANCA_DIVIDA_ATIVA"
                    " WHERE ENT_CODIGO = 1 AND LINHA = 20"),
              "0");

    // Deleting line 5 removes it from both groups of the request's scope only.
    const TAnswer gone = Delete(kDivida + "5");
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["data"], "Registro das Ações excluído.") << gone.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_COBRANCA_DIVIDA_ATIVA WHERE LINHA = 5"), "1");
    const TAnswer missing = Delete(kDivida + "5");
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Registro das Ações não encontrado.");
    Sql("DELETE FROM CON_BG_COBRANCA_DIVIDA_ATIVA");
}


// ---- FUNDEB pupils -------------------------------------------------------------------------

TJson Alunos(std::vector<TJson> ALinhas) {
    TJson lines = TJson::array();
    for (TJson& line : ALinhas) lines.push_back(std::move(line));
    return {{"conBgAlunosFundebLote", lines}};
}

TEST_F(AnnualAccountsInputsTest, FundebPupilsReplaceTheRequestScopeRowsInOneTransaction) {
    Sql("DELETE FROM CON_BG_ALUNOS_FUNDEB");
    // An exercise without annex 42 lines lists nothing.
    const TAnswer none = Get(kAlunos, {{"exercicio", "2023"}});
    ASSERT_EQ(none.Status, 200) << none.Body.dump();
    EXPECT_EQ(none.Body["data"], TJson::object()) << none.Body.dump();

    // Entity 2's row and a row of 2023 stay whatever entity 1 saves for 2024.
    Sql("INSERT INTO CON_BG_ALUNOS_FUNDEB (EXE_ANO, ENT_CODIGO, GRUPO, LINHA, QTD_CENSO_ESCOLAR)"
        " VALUES (2024, 2, 1, 1, 500)");
    Sql("INSERT INTO CON_BG_ALUNOS_FUNDEB (EXE_ANO, ENT_CODIGO, GRUPO, LINHA, QTD_CENSO_ESCOLAR)"
        " VALUES (2023, 1, 1, 1, 400)");
    const std::string otherId =
        Value("SELECT ID FROM CON_BG_ALUNOS_FUNDEB WHERE ENT_CODIGO = 2");

    // Paged, the count covers the lines never saved too.
    const TAnswer paged = Get(kAlunos, {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "1"}});
    ASSERT_EQ(paged.Status, 200) << paged.Body.dump();
    EXPECT_EQ(paged.Body["data"]["conBgAlunosFundebArray"].size(), 1u) << paged.Body.dump();
    EXPECT_EQ(paged.Body["data"]["paginacao"]["totalReg"], "2") << paged.Body.dump();

    const TAnswer grid = Get(kAlunos);
    ASSERT_EQ(grid.Status, 200) << grid.Body.dump();
    const TJson& lines = grid.Body["data"]["conBgAlunosFundebArray"];
    ASSERT_EQ(lines.size(), 2u) << grid.Body.dump();
    EXPECT_EQ(lines[0]["linha"], 1);
    EXPECT_EQ(lines[0]["negrito"], "S");
    EXPECT_EQ(lines[0]["detalhado"], "N");
    EXPECT_EQ(lines[1]["linhaPai"], 1);
    EXPECT_EQ(lines[1]["negrito"], "N");
    EXPECT_EQ(lines[1]["detalhado"], "S");
    for (const TJson& line : lines) {
        EXPECT_TRUE(line["id"].is_null()) << line.dump();
        EXPECT_EQ(line["exeAno"], 2024);
        EXPECT_EQ(line["entCodigo"], 1);
        EXPECT_EQ(line["grupo"], 1);
        EXPECT_EQ(line["qtdCensoEscolar"], 0);
    }

    // The grid sent back, its first line naming entity 2 and exercise 2023, is stored under
    // the request's; entity 2's and 2023's rows are not replaced.
    TJson items = lines;
    items[0]["entCodigo"] = 2;
    items[0]["exeAno"] = 2023;
    items[0]["qtdCensoEscolar"] = 120;
    items[1]["qtdFinalExercicio"] = 80;
    const TAnswer saved = Send("POST", kAlunos, {{"conBgAlunosFundebLote", items}});
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& stored = saved.Body["data"]["conBgAlunosFundebLote"];
    EXPECT_TRUE(stored[0]["id"].is_number()) << saved.Body.dump();
    EXPECT_EQ(stored[0]["entCodigo"], 1);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_ALUNOS_FUNDEB WHERE ENT_CODIGO = 1"
                    " AND EXE_ANO = 2024"),
              "2");
    EXPECT_EQ(Value("SELECT QTD_CENSO_ESCOLAR FROM CON_BG_ALUNOS_FUNDEB WHERE ENT_CODIGO = 2"),
              "500");
    EXPECT_EQ(Value("SELECT QTD_CENSO_ESCOLAR FROM CON_BG_ALUNOS_FUNDEB WHERE EXE_ANO = 2023"),
              "400");
    const TJson listed = Get(kAlunos + "?linha=1").Body["data"]["conBgAlunosFundebArray"];
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["qtdCensoEscolar"], 120);
    EXPECT_EQ(listed[0]["id"], stored[0]["id"]);

    // A save replaces: line 1, left out, is gone; line 2 is stored anew under a new id.
    const int oldId = stored[1]["id"];
    const TAnswer replaced =
        Send("PUT", kAlunos, Alunos({{{"id", oldId}, {"linha", 2}, {"grupo", 1}, {"qtdCensoEscolar", 7}}}));
    ASSERT_EQ(replaced.Status, 200) << replaced.Body.dump();
    EXPECT_NE(replaced.Body["data"]["conBgAlunosFundebLote"][0]["id"], oldId);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_ALUNOS_FUNDEB WHERE ENT_CODIGO = 1"
                    " AND EXE_ANO = 2024"),
              "1");

    // A failure after the replacing delete (a line without its group) rolls the delete back.
    const TAnswer failed = Send("POST", kAlunos, Alunos({{{"linha", 1}, {"grupo", 1}}, {{"linha", 2}}}));
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar os registros") << failed.Body.dump();
    EXPECT_EQ(Value("SELECT QTD_CENSO_ESCOLAR FROM CON_BG_ALUNOS_FUNDEB WHERE ENT_CODIGO = 1"
                    " AND EXE_ANO = 2024"),
              "7");

    // The refusals of a body.
    const TAnswer noBatch = Answer(Session->Client().Post(kAlunos, "[]", "application/json"));
    EXPECT_EQ(noBatch.Status, 400);
    EXPECT_EQ(noBatch.Body["data"], "Não foi possível salvar  os registros");
    const TAnswer noLines = Send("POST", kAlunos, Alunos({}));
    EXPECT_EQ(noLines.Status, 400);
    EXPECT_EQ(noLines.Body["status"], false);
    EXPECT_TRUE(Entries(noLines).empty()) << noLines.Body.dump();

    // A delete reaches the request's rows only.
    const std::string ownId = Value(
        "SELECT ID FROM CON_BG_ALUNOS_FUNDEB WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024");
    const TAnswer other = Delete(kAlunos + otherId);
    EXPECT_EQ(other.Status, 200);
    EXPECT_EQ(other.Body["status"], false);
    EXPECT_EQ(other.Body["error"], "Registro não encontrado.") << other.Body.dump();
    const TAnswer gone = Delete(kAlunos + ownId);
    EXPECT_EQ(gone.Body["status"], true);
    EXPECT_EQ(gone.Body["data"], "Registro Excluído.") << gone.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_ALUNOS_FUNDEB"), "2");
    Sql("DELETE FROM CON_BG_ALUNOS_FUNDEB");
}


// ---- COVID-19 sub-annex --------------------------------------------------------------------

TJson CovidLinha(int AId, double AValor) {
    return {{"id", AId}, {"exeAno", 2024}, {"entCodigo", 1}, {"vlApFinanceiro", AValor},
            {"vlTotalGeral", AValor}};
}
TJson CovidLote(std::vector<TJson> ALinhas, std::vector<TJson> AAcoes) {
    TJson lines = TJson::array();
    for (TJson& line : ALinhas) lines.push_back(std::move(line));
    TJson actions = TJson::array();
    for (TJson& action : AAcoes) actions.push_back(std::move(action));
    return {{"conBgSubanexoCovid19Itens", lines}, {"conBgSubanexoCovid19Acao", actions}};
}

TEST_F(AnnualAccountsInputsTest, CovidChecksTheLineKeysAndOnlyTheActionsWithAFunctional) {
    const struct {
        const char* Name;
        TJson Body;
        TEntries Expected;
    } cases[] = {
        {"no lines", CovidLote({}, {}), {{"undefined", "É necessário os itens do subanexo do covid."}}},
        {"no body", TJson::object(), {{"undefined", "É necessário os itens do subanexo do covid."}}},
        {"a line without its keys",
         CovidLote({{{"id", 0}}}, {}),
         {{"exeAno", "O campo ano está em branco."},
          {"entCodigo", "O campo entidade do Empenho está em branco."},
          {"id", "O campo id está em branco."}}},
        {"an action with a functional and nothing else",
         CovidLote({CovidLinha(1, 1)}, {{{"funcional", "10.301"}}}),
         {{"acCodigo", "O campo ação está em branco."},
          {"tipoAplicacao", "O campo tipo da aplicação está em branco."},
          {"aplicacao", "O campo aplicação está em branco."}}},
        {"a blank functional skips its action's checks",
         CovidLote({CovidLinha(2, 3)}, {{{"funcional", "   "}}, {{"funcional", ""}, {"aplicacao", ""}}}),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send("POST", kCovid, c.Body);
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(Entries(answer), c.Expected) << answer.Body.dump();
        }
    }
    // The skipped actions are stored as new actions with code and type 0 and no texts.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_SUBANEXO_COVID19_ACAO WHERE AC_CODIGO = 0"
                    " AND TIPO_APLICACAO = 0 AND FUNCIONAL IS NULL AND APLICACAO IS NULL"),
              "2");
    Sql("DELETE FROM CON_BG_SUBANEXO_COVID19");
    Sql("DELETE FROM CON_BG_SUBANEXO_COVID19_ACAO");
}

TEST_F(AnnualAccountsInputsTest, CovidLinesAndActionsAreStoredInTheRequestScopeAndListed) {
    Sql("DELETE FROM CON_BG_SUBANEXO_COVID19");
    Sql("DELETE FROM CON_BG_SUBANEXO_COVID19_ACAO");
    // An exercise without annex 5 lines.
    const TAnswer none = Get(kCovid, {{"exercicio", "2023"}});
    ASSERT_EQ(none.Status, 200) << none.Body.dump();
    EXPECT_EQ(none.Body["data"], TJson::object());
    const TAnswer noneDetail = Get(kCovid + "detalhe/", {{"exercicio", "2023"}});
    ASSERT_EQ(noneDetail.Status, 200) << noneDetail.Body.dump();
    EXPECT_EQ(noneDetail.Body["data"]["conBgSubanexoCovid19Itens"], TJson::array());
    EXPECT_EQ(noneDetail.Body["data"]["conBgSubanexoCovid19Acao"], TJson::array());

    // Entity 2's action 5 and line 1; entity 1's action 2.
    Sql("INSERT INTO CON_BG_SUBANEXO_COVID19_ACAO (ID, EXE_ANO, ENT_CODIGO, AC_CODIGO)"
        " VALUES (5, 2024, 2, 9)");
    Sql("INSERT INTO CON_BG_SUBANEXO_COVID19_ACAO (ID, EXE_ANO, ENT_CODIGO, AC_CODIGO, FUNCIONAL,"
        " TIPO_APLICACAO, APLICACAO) VALUES (2, 2024, 1, 4, '10.302', 1, 'Leitos')");
    Sql("INSERT INTO CON_BG_SUBANEXO_COVID19 (ID, EXE_ANO, ENT_CODIGO, VL_AP_FINANCEIRO)"
        " VALUES (1, 2024, 2, 999)");

    const TAnswer grid = Get(kCovid);
    ASSERT_EQ(grid.Status, 200) << grid.Body.dump();
    const TJson& lines = grid.Body["data"]["conBgSubanexoCovid19s"];
    ASSERT_EQ(lines.size(), 2u) << grid.Body.dump();
    EXPECT_EQ(lines[0]["id"], 1);
    EXPECT_EQ(lines[0]["negrito"], "S");
    EXPECT_EQ(lines[0]["detalhado"], "N");
    EXPECT_EQ(lines[0]["linhaFilha"], "N");
    EXPECT_EQ(lines[0]["vlApFinanceiro"], 0.0);
    EXPECT_EQ(lines[1]["id"], 2);
    EXPECT_EQ(lines[1]["negrito"], "N");
    EXPECT_EQ(lines[1]["detalhado"], "S");
    EXPECT_EQ(lines[1]["linhaFilha"], "S");
    EXPECT_EQ(lines[1]["linhaPai"], 1);
    for (const TJson& line : lines) {
        EXPECT_EQ(line["exeAno"], 2024);
        EXPECT_EQ(line["entCodigo"], 1);
    }
    const TAnswer applications = Get(kCovid + "aplicacao/");
    ASSERT_EQ(applications.Status, 200) << applications.Body.dump();
    ASSERT_EQ(applications.Body["data"]["conBgSubanexoCovid19s"].size(), 1u);
    EXPECT_EQ(applications.Body["data"]["conBgSubanexoCovid19s"][0]["id"], 10);

    // Lines naming entity 2 and exercise 2023 are stored under the request's; a new action
    // takes the next number of the request's actions (entity 2's 5 does not count).
    TJson line = CovidLinha(1, 150.25);
    line["entCodigo"] = 2;
    line["exeAno"] = 2023;
    TJson newAction{{"id", 0}, {"entCodigo", 2}, {"acCodigo", 7}, {"funcional", "10.301"},
                    {"tipoAplicacao", 2}, {"aplicacao", "Testes rápidos"}};
    const TAnswer saved =
        Send("POST", kContabil + "subanexocovid",
             CovidLote({line, CovidLinha(10, 3), CovidLinha(2, 5), CovidLinha(2, 6)}, {newAction}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["conBgSubanexoCovid19Acao"][0]["id"], 3);
    EXPECT_EQ(saved.Body["data"]["conBgSubanexoCovid19Acao"][0]["entCodigo"], 1);
    EXPECT_EQ(saved.Body["data"]["conBgSubanexoCovid19Itens"][0]["entCodigo"], 1);
    EXPECT_EQ(Value("SELECT VL_AP_FINANCEIRO FROM CON_BG_SUBANEXO_COVID19 WHERE ID = 1"
                    " AND ENT_CODIGO = 1 AND EXE_ANO = 2024"),
              "150,25");
    EXPECT_EQ(Value("SELECT VL_AP_FINANCEIRO FROM CON_BG_SUBANEXO_COVID19 WHERE ENT_CODIGO = 2"),
              "999");
    // The same line twice ends as one row with the later values.
    EXPECT_EQ(Value("SELECT VL_TOTAL_GERAL FROM CON_BG_SUBANEXO_COVID19 WHERE ID = 2"), "6");
    // An action saved again under its id is rewritten.
    TJson edited = saved.Body["data"]["conBgSubanexoCovid19Acao"][0];
    edited["aplicacao"] = "Testes";
    ASSERT_EQ(Send("PUT", kCovid, CovidLote({CovidLinha(1, 150.25)}, {edited})).Status, 200);
    EXPECT_EQ(Value("SELECT APLICACAO FROM CON_BG_SUBANEXO_COVID19_ACAO WHERE ID = 3"), "Testes");

    // The combined view, asked for pages of one row, holds every group 1 line and every action.
    const TAnswer detail =
        Get(kCovid + "detalhe/", {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "1"}});
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& itens = detail.Body["data"]["conBgSubanexoCovid19Itens"];
    ASSERT_EQ(itens.size(), 2u) << detail.Body.dump();
    EXPECT_EQ(itens[0]["vlApFinanceiro"], 150.25);
    EXPECT_EQ(itens[0]["paginacao"], TJson({{"total", 0}, {"page", 0}}));
    const TJson& acoes = detail.Body["data"]["conBgSubanexoCovid19Acao"];
    ASSERT_EQ(acoes.size(), 2u) << detail.Body.dump();
    EXPECT_EQ(acoes[0]["aplicacao"], "Leitos");
    EXPECT_EQ(acoes[1]["aplicacao"], "Testes");
    // The grid itself pages.
    const TAnswer page =
        Get(kCovid, {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Body["data"]["conBgSubanexoCovid19s"].size(), 1u) << page.Body.dump();
    EXPECT_EQ(page.Body["data"]["conBgSubanexoCovid19s"][0]["id"], 2);

    // Deleting a line keeps the actions; the line is listed again with zeros.
    const TAnswer gone = Delete(kCovid + "1");
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["data"], "Subanexo do covid excluído.") << gone.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_SUBANEXO_COVID19_ACAO WHERE ENT_CODIGO = 1"), "2");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_SUBANEXO_COVID19 WHERE ID = 1"), "1");
    EXPECT_EQ(Get(kCovid + "?id=1").Body["data"]["conBgSubanexoCovid19s"][0]["vlApFinanceiro"], 0.0);
    const TAnswer missing = Delete(kCovid + "1");
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Subanexo do covid não encontrado.");
    Sql("DELETE FROM CON_BG_SUBANEXO_COVID19");
    Sql("DELETE FROM CON_BG_SUBANEXO_COVID19_ACAO");
}


// ---- numbering under concurrent saves ------------------------------------------------------

// New changes in equity and new COVID actions saved at once each take a number of their own,
// and batches of one annex saved at once (the COVID lines, the active debt, the replacing
// pupils) wait for each other: none overwrites another, none fails.
TEST_F(AnnualAccountsInputsTest, ConcurrentSavesTakeDistinctNumbersAndWaitForEachOther) {
    Sql("DELETE FROM CON_BG_MUTACOES_PATRIMONIO");
    Sql("DELETE FROM CON_BG_SUBANEXO_COVID19_ACAO");
    Sql("DELETE FROM CON_BG_ALUNOS_FUNDEB");
    Sql("DELETE FROM CON_BG_COBRANCA_DIVIDA_ATIVA");
    constexpr int kEach = 8;
    const auto answers = AllAtOnce(4 * kEach, [](int i) {
        if (i < kEach)
            return Send("POST", kMutacoes, Mutacao(0, 1, {double(i)}, double(i)));
        if (i >= 3 * kEach)
            return Send("POST", kDivida, DividaLote({Divida(5, 1, i, 0), Divida(5, 2, 0, i)}));
        if (i >= 2 * kEach)
            return Send("POST", kAlunos,
                        Alunos({{{"linha", 1}, {"grupo", 1}, {"qtdCensoEscolar", i}},
                                {{"linha", 2}, {"grupo", 1}, {"qtdCensoEscolar", i}}}));
        return Send("POST", kCovid,
                    CovidLote({CovidLinha(1, 0)},
                              {{{"id", 0}, {"acCodigo", i}, {"funcional", "10.301"},
                                {"tipoAplicacao", 1}, {"aplicacao", "Ação " + std::to_string(i)}}}));
    });
    for (const TAnswer& answer : answers) EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT TOTAL) FROM CON_BG_MUTACOES_PATRIMONIO"
                    " WHERE ID BETWEEN 1 AND 8"),
              "8");
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT AC_CODIGO) FROM CON_BG_SUBANEXO_COVID19_ACAO"
                    " WHERE ID BETWEEN 1 AND 8"),
              "8");
    // One whole grid of pupils stays, both lines from the same save.
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT QTD_CENSO_ESCOLAR) || '/' || COUNT(*)"
                    " FROM CON_BG_ALUNOS_FUNDEB"),
              "1/2");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_COBRANCA_DIVIDA_ATIVA"), "2");
    for (const char* table : {"CON_BG_MUTACOES_PATRIMONIO", "CON_BG_SUBANEXO_COVID19",
                              "CON_BG_SUBANEXO_COVID19_ACAO", "CON_BG_ALUNOS_FUNDEB",
                              "CON_BG_COBRANCA_DIVIDA_ATIVA"})
        Sql(std::string("DELETE FROM ") + table);
}

// ---- FUNDEB applications (generic table API) -----------------------------------------------

TEST_F(AnnualAccountsInputsTest, FundebApplicationTypesNeedNoRequestContext) {
    httplib::Client client("127.0.0.1", Session->Server().Port);
    client.set_read_timeout(10, 0);
    client.set_bearer_token_auth(Session->Token());
    const TAnswer answer = Answer(client.Get(kAplicacao + "/tipoAplicacao"));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], true);
    const TJson expected = TJson::array(
        {{{"tipo", 1}, {"tipoAplic", "ESCOLAS CONSTRUÍDAS/CONCLUÍDAS"}},
         {{"tipo", 2}, {"tipoAplic", "ESCOLAS AMPLIADAS"}},
         {{"tipo", 3}, {"tipoAplic", "ESCOLAS REFORMADAS"}},
         {{"tipo", 4}, {"tipoAplic", "EQUIPAMENTOS ADQUIRIDOS"}},
         {{"tipo", 5}, {"tipoAplic", "VEÍCULOS DE USO ESCOLAR ADQUIRIDOS"}},
         {{"tipo", 6}, {"tipoAplic", "MÓVEIS ADQUIRIDOS"}}});
    EXPECT_EQ(answer.Body["data"]["modelArray"], expected) << answer.Body.dump();
}

TEST_F(AnnualAccountsInputsTest, FundebApplicationsAreStoredListedAndDeletedInTheRequestScope) {
    Sql("DELETE FROM CON_BG_APLICACAO_FUNDEB");
    const TAnswer empty = Get(kAplicacao);
    ASSERT_EQ(empty.Status, 200) << empty.Body.dump();
    EXPECT_FALSE(empty.Body["data"].contains("modelArray") &&
                 !empty.Body["data"]["modelArray"].empty())
        << empty.Body.dump();

    Sql("INSERT INTO TI_UNIDADE_MEDIDA_SICOM (CODIGO, DESCRICAO, SIMBOLO) VALUES (7, 'Unidade', 'UN')");
    // The account in two state versions, and in another exercise.
    Sql("INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, ESPECIFICACAO)"
        " VALUES (2024, '1.2.3.1', 'MS', 'Bens imóveis')");
    Sql("INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, ESPECIFICACAO)"
        " VALUES (2024, '1.2.3.1', 'MT', 'Bens imóveis')");
    Sql("INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, ESPECIFICACAO)"
        " VALUES (2023, '9.9.9', 'MS', 'De 2023')");
    // Entity 2's application.
    Sql("INSERT INTO CON_BG_APLICACAO_FUNDEB (ID, EXE_ANO, ENT_CODIGO, TIPO, DESCRICAO)"
        " VALUES (500, 2024, 2, 1, 'Da outra entidade')");

    // A record without its keys is checked for every required field.
    const TAnswer refused = Send("POST", kAplicacao, {{"tipo", 1}, {"quantidade", 1}});
    EXPECT_EQ(refused.Status, 400);
    const std::string refusal = refused.Body.dump();
    for (const char* key : {"descricao", "unidade", "pcaspCodigo"})
        EXPECT_NE(refusal.find(std::string("O campo ") + key + " está em branco."), std::string::npos)
            << key << " " << refusal;
    EXPECT_EQ(refusal.find("O campo valor"), std::string::npos) << refusal;

    // A record naming entity 2 and exercise 2023 is stored under the request's, with a new id.
    const TJson school{{"id", 0},         {"exeAno", 2023},        {"entCodigo", 2},
                       {"tipo", 1},       {"descricao", "Escola"}, {"quantidade", 2},
                       {"unidade", "7"},  {"pcaspCodigo", "1.2.3.1"}, {"valor", 1500.5},
                       {"tipoAplic", "ignorado"}};
    const TAnswer saved = Send("POST", kAplicacao, school);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["entCodigo"], 1);
    EXPECT_EQ(saved.Body["data"]["exeAno"], 2024);
    ASSERT_TRUE(saved.Body["data"]["id"].is_number()) << saved.Body.dump();
    EXPECT_GT(saved.Body["data"]["id"].get<int>(), 0);
    // A batch: a unit and an account that match nothing, a type outside 1 to 6.
    const TJson batch{{"modelArray",
                       TJson::array({{{"exeAno", 2024}, {"entCodigo", 2}, {"tipo", 9},
                                      {"descricao", "Outro"}, {"quantidade", 1},
                                      {"unidade", "99"}, {"pcaspCodigo", "9.9.9"},
                                      {"valor", 1}}})}};
    const TAnswer batchSaved = Send("POST", kAplicacao, batch);
    ASSERT_EQ(batchSaved.Status, 200) << batchSaved.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_APLICACAO_FUNDEB WHERE ENT_CODIGO = 1"
                    " AND EXE_ANO = 2024"),
              "2");

    const TAnswer list = Get(kAplicacao + "?orderBy=tipo");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["modelArray"];
    ASSERT_EQ(rows.size(), 2u) << list.Body.dump();
    EXPECT_EQ(rows[0]["tipoAplic"], "ESCOLAS CONSTRUÍDAS/CONCLUÍDAS");
    EXPECT_EQ(rows[0]["simbolo"], "UN");
    EXPECT_EQ(rows[0]["especificacao"], "Bens imóveis");
    EXPECT_EQ(rows[0]["valor"], 1500.5);
    // Nothing matched: the null columns are the model's empty texts.
    for (const char* unmatched : {"tipoAplic", "simbolo", "especificacao"})
        EXPECT_EQ(rows[1][unmatched], "") << unmatched << " " << rows[1].dump();
    const TAnswer filtered = Get(kAplicacao + "?tipo=9");
    ASSERT_EQ(filtered.Body["data"]["modelArray"].size(), 1u) << filtered.Body.dump();

    // The delete reaches the request's rows only.
    EXPECT_EQ(Delete(kAplicacao + "?id=500").Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_APLICACAO_FUNDEB WHERE ID = 500"), "1");
    const int id = saved.Body["data"]["id"];
    const TAnswer gone = Delete(kAplicacao + "?id=" + std::to_string(id));
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["data"], "Registro excluido com sucesso.") << gone.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_BG_APLICACAO_FUNDEB"), "2");
    Sql("DELETE FROM CON_BG_APLICACAO_FUNDEB");
}

// The documentation of the applications: the list's request-context headers and the types'
// route beside the generic ones.
TEST(AnnualAccountsInputsDocsTest, FundebApplicationsDocumentTheirHeadersAndTheTypesRoute) {
    testing_support::TServerProcess server("ShowLogs=1\nuseSwagger=1\n");
    ASSERT_TRUE(server.StartListening()) << server.Console();
    httplib::Client client("127.0.0.1", server.Port);
    client.set_read_timeout(10, 0);
    const auto answer = client.Get("/swagger/doc/json");
    ASSERT_TRUE(answer) << server.Console();
    ASSERT_EQ(answer->status, 200) << answer->body;
    const TJson document = TJson::parse(answer->body);
    const TJson& list = document["paths"][kAplicacao + "/"]["get"];
    ASSERT_TRUE(list.is_object()) << document["paths"].dump();
    std::vector<std::string> headers;
    for (const TJson& parameter : list["parameters"])
        if (parameter["in"] == "header")
            headers.push_back(parameter["name"]);
    EXPECT_EQ(headers, (std::vector<std::string>{"KV-Paginate", "offset", "page", "exercicio",
                                                 "competencia", "entidade"}));
    const TJson& types = document["paths"][kAplicacao + "/tipoAplicacao"]["get"];
    ASSERT_TRUE(types.is_object()) << document["paths"].dump();
    EXPECT_EQ(types["tags"], TJson::array({"con_bg_aplicacao_fundeb"}));
    EXPECT_EQ(types["responses"]["200"]["description"], "sucessful operation");
    EXPECT_EQ(types["responses"]["400"]["schema"]["example"]["data"],
              "Falha ao requisitar o tipo da aplicação");
}

}  // namespace annual_accounts_inputs_tests

namespace annual_accounts_inputs_tests {

// A closed year takes no line of any annex, a new one or a delete; reopened, it takes them again.
TEST_F(AnnualAccountsInputsTest, AClosedExerciseTakesNoLineOfAnyAnnex) {
    const auto state = [](int AState) {
        const TAnswer answer = Send("PUT", kContabil + "exercicio/",
                                    {{"exeAno", 2024}, {"exeFechado", AState}});
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    };
    const std::string kClosed =
        "O exercício 2024 está fechado: reabra o exercício para lançar ou alterar documentos.";
    const std::string kRows =
        "SELECT (SELECT COUNT(*) FROM CON_BG_MUTACOES_PATRIMONIO) || '/' || (SELECT COUNT(*) FROM"
        " CON_BG_SUBANEXO_COVID19) || '/' || (SELECT COUNT(*) FROM CON_BG_COBRANCA_DIVIDA_ATIVA)"
        " || '/' || (SELECT COUNT(*) FROM CON_BG_ALUNOS_FUNDEB) || '/' || (SELECT COUNT(*) FROM"
        " CON_BG_APLICACAO_FUNDEB) FROM RDB$DATABASE";
    const TJson line = Mutacao(0, 1, {5, 5}, 10);
    state(1);
    const std::string before = Value(kRows);
    const struct {
        const char* Method;
        std::string Path;
        TJson Body;
    } writes[] = {
        {"POST", kMutacoes, line},
        {"PUT", kCovid, TJson::object()},
        {"POST", kDivida, TJson::object()},
        {"POST", kAlunos, TJson::object()},
        {"POST", kAplicacao, {{"tipo", 1}, {"descricao", "Escola"}, {"quantidade", 1}}},
        {"DELETE", kMutacoes + "1", nullptr},
        {"DELETE", kAlunos + "1", nullptr},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(std::string(w.Method) + " " + w.Path);
        const TAnswer answer =
            w.Body.is_null() ? Delete(w.Path) : Send(w.Method, w.Path, w.Body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), kClosed) << answer.Body.dump();
    }
    EXPECT_EQ(Value(kRows), before);
    state(0);
    const TAnswer saved = Send("POST", kMutacoes, line);
    EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
}

}  // namespace annual_accounts_inputs_tests
