// The register of the pension fund's investments ("investimento/") through the real server:
// the save's checks, the upsert by natural key in the request's entity with the adjustments of
// its years, the list and the detail with the names of what the investment refers to, the
// delete and its refusal, the initial movement carried into the exercise's books and the two
// questions the form asks before a link may change.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace rpps_investimento_tests {

using TJson = nlohmann::ordered_json;
// The tests append the rest of the route to this, from a bare key to "detalhe/?id=".
const std::string kRoot = "/api/v1/torvane/contabil/investimento/";

// The tests share one database, so SetUp clears what they write. Send speaks to the server as a
// user working in an exercise and month, and Sql and Text prepare and read the rows behind it.
class ConRppsInvestimentoTest : public testing_support::TSessionSuite {
protected:
    // Clearing comes first because the tests count whole tables, without filtering by investment.
    // Creditors and accounts are deleted by the codes used here, and the exercises by year, so
    // other rows of those tables stay.
    void SetUp() override {
        FDb = Session->Database();
        for (const char* table :
             {"CON_RPPS_INVESTIMENTO", "CON_RPPS_INVEST_AJUSTES", "CON_RPPS_INVEST_MOVIMENTACAO",
              "CON_RPPS_INVEST_MOVIMENT_FONTE", "CON_CC_LANCAMENTOS", "CON_NCLISTA_GERACAO",
              "CON_NCGERACAO_LIVROS", "CON_CONFIGURACOES"})
            Sql(std::string("DELETE FROM ") + table);
        Sql("DELETE FROM CON_CREDOR WHERE CRE_CODIGO IN (9701, 9702)");
        Sql("DELETE FROM CON_CONTA_CORRENTE WHERE COC_CODIGO IN (9711, 9712)");
        Sql("DELETE FROM CON_EXERCICIO WHERE EXE_ANO IN (2020, 2022, 2023)");
        // The accounts of 2024's chart an investment's adjustment names.
        Sql("EXECUTE PROCEDURE TORVANE_PCASP_EXERCICIO(2024)");
    }

    void Sql(const std::string& AStatement, const std::vector<TFieldValue>& AValues = {}) {
        FDb->ExecuteSql(AStatement, AValues);
    }
    // The first column of the first row as text, with "null" for a NULL and for no row at all.
    std::string Text(const std::string& ASql) {
        const auto row = FDb->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }

    // A request of entity 1 in AExercicio and competência AMes.
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const std::string& ABody = "", int AExercicio = 2024, int AMes = 4) {
        // Exercise and month travel as headers and default to April 2024, the month in which
        // Investment() is dated. A method other than GET, DELETE or PUT is sent as a POST, and the
        // body is ignored for GET and DELETE.
        httplib::Client client = Session->Client();
        const httplib::Headers headers = {{"exercicio", std::to_string(AExercicio)},
                                          {"competencia", std::to_string(AMes)}};
        const std::string path = kRoot + APath;
        if (AMethod == "GET")
            return Answer(client.Get(path, headers));
        if (AMethod == "DELETE")
            return Answer(client.Delete(path, headers));
        if (AMethod == "PUT")
            return Answer(client.Put(path, headers, ABody, "application/json"));
        return Answer(client.Post(path, headers, ABody, "application/json"));
    }

    // An investment body: number 5 of 2024, type 3, with its fund and institution.
    static TJson Investment() {
        // With ID 0 the investment can be recognised only by its number, year and type. The
        // closing date is an empty text, which means not closed; a text of blanks is another
        // matter, as the save's cases show.
        return {{"id", 0},           {"invsNuminvestimento", 5}, {"invsAno", 2024},
                {"tinvCodigo", 3},   {"exeAno", 2024},           {"entCodigo", 1},
                {"descricao", "Fundo IMA-B"}, {"codCredorfundo", 9701},
                {"codCredorinstituicao", 9702}, {"invData", "10/04/2024"},
                {"dataEncerramento", ""}, {"cocCodigo", 0}, {"invsPossuitaxaingresso", 0},
                {"invsTaxaadministracao", 0.2}, {"ipc14", 1}};
    }

    // Turns the answer's errors into "path: message" lines in the order they came. A missing
    // member becomes an empty text. The data must be a list of objects, so use it for answers
    // refused by the checks and not for those whose data is one sentence.
    static std::vector<std::string> Entries(const TAnswer& AAnswer) {
        std::vector<std::string> entries;
        for (const auto& entry : AAnswer.Body["data"])
            entries.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return entries;
    }

    // Taken from the session anew by each SetUp, before the first Sql call needs it.
    std::shared_ptr<IConnection> FDb;
};

TEST_F(ConRppsInvestimentoTest, TheSaveChecksEveryRuleAndStoresByNaturalKeyInTheRequestsEntity) {
    // The % stands for the month's name, which inMonth fills in.
    const std::string month = "dataEncerramento: Você está tentando encerrar o investimento com a "
                              "data no mês de %. Não é permitido o lançamento de um registro fora "
                              "do mês selecionado no momento";
    // Works on a copy, so the pattern keeps its % for the next call.
    const auto inMonth = [&](const std::string& AName) {
        std::string text = month;
        return text.replace(text.find('%'), 1, AName);
    };
    const std::string year = "dataEncerramento: Você está tentando encerrar o investimento com a "
                             "data fora do exercício selecionado. Não é permitido o lançamento de "
                             "um registro fora do exercício selecionado no momento";
    // Each case lists the members it changes, the request's exercise and all the errors expected,
    // in order. The month stays April, so 15/03/2024 breaks the month's rule in exercise 2024 and
    // both rules in 2023. A closing date of blanks counts as filled in: it fails both rules, with
    // an empty month name.
    struct TCase {
        std::string Name;
        TJson Changes;
        int Exercicio;
        std::vector<std::string> Expected;
    } cases[] = {
        {"tudo em branco",
         {{"invsNuminvestimento", 0}, {"invsAno", -987654321}, {"tinvCodigo", 0}, {"descricao", ""},
          {"codCredorinstituicao", 0}, {"codCredorfundo", -987654321}, {"invData", ""}},
         2024,
         {"invsNuminvestimento: O campo Número do Investimento está em branco.",
          "invsAno: O campo Ano do Investimento está em branco.",
          "tinvCodigo: O campo Tipo do Investimento está em branco.",
          "descricao: O campo descrição do Investimento está em branco.",
          "codCredorinstituicao: O campo Instituição Financeira está em branco.",
          "codCredorfundo: O campo Fundo de Instituição está em branco.",
          "invData: O campo Data do Investimento está em branco."}},
        {"encerrado em março", {{"dataEncerramento", "15/03/2024"}}, 2024, {inMonth("Março")}},
        {"encerrado em outro exercício", {{"dataEncerramento", "15/03/2024"}}, 2023,
         {inMonth("Março"), year}},
        {"encerramento em branco", {{"dataEncerramento", "  "}}, 2024, {inMonth(""), year}},
        {"data ilegível", {{"dataEncerramento", "31/02/2024"}}, 2024,
         {"undefined: Data inválida '31/02/2024'"}},
    };
    // Every case starts from a body that would pass, so the errors come from its own changes.
    for (const TCase& c : cases) {
        TJson body = Investment();
        body.update(c.Changes);
        const TAnswer answer = Send("POST", "", body.dump(), c.Exercicio);
        EXPECT_EQ(answer.Status, 400) << c.Name << " " << answer.Body.dump();
        EXPECT_EQ(Entries(answer), c.Expected) << c.Name;
    }
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVESTIMENTO"), "0");

    // A closing date in the request's month and exercise saves; the body's entity is not the
    // one written, and the reserved values are stored as their columns want them.
    TJson body = Investment();
    body["entCodigo"] = 2;
    // April of 2024 is the request's month and exercise, so both rules of the closing date are
    // met.
    body["dataEncerramento"] = "20/04/2024";
    // Two adjustments for different years of movement, one naming an account of the chart and the
    // other a bank account.
    body["investimentoAjustes"] = TJson::array(
        {{{"anoMovimentacao", 2024}, {"cocCodigo", 0}, {"pcaspCodigo", "1.1.4.1.1.01"}},
         {{"anoMovimentacao", 2025}, {"cocCodigo", 9711}}});
    TAnswer saved = Send("POST", "", body.dump());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // A missing ID reads as 0 and is caught by the next line.
    const int id = saved.Body["data"].value("id", 0);
    ASSERT_GT(id, 0);
    // This investment brings no movements, so there is nothing to ask the books for.
    EXPECT_FALSE(saved.Body["data"].contains("processoContabilizacao"));
    const std::string row = " FROM CON_RPPS_INVESTIMENTO WHERE ID = " + std::to_string(id);
    EXPECT_EQ(Text("SELECT ENT_CODIGO" + row), "1");
    // Two zeros with different ends: the account's 0 is stored as 0, the entry fee's flag of 0 as
    // NULL.
    EXPECT_EQ(Text("SELECT COC_CODIGO" + row), "0");
    EXPECT_EQ(Text("SELECT INVS_POSSUITAXAINGRESSO" + row), "null");
    EXPECT_EQ(Text("SELECT CAST(DATA_ENCERRAMENTO AS VARCHAR(10))" + row), "2024-04-20");
    // Both adjustments are stored under the request's exercise and entity, the one for 2025 too:
    // its year of movement is not its exercise.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_AJUSTES WHERE ID_INVESTIMENTO = " +
                   std::to_string(id) + " AND EXE_ANO = 2024 AND ENT_CODIGO = 1"),
              "2");

    // The same key with ID 0 is the same investment; the null sentinel clears the account.
    body["id"] = 0;
    body["cocCodigo"] = -987654321;
    body["descricao"] = "Fundo IMA-B 5";
    saved = Send("PUT", "", body.dump());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The same ID and a single row show that the second save found the first one's investment by
    // its key.
    EXPECT_EQ(saved.Body["data"].value("id", 0), id);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVESTIMENTO"), "1");
    EXPECT_EQ(Text("SELECT DESCRICAO" + row), "Fundo IMA-B 5");
    EXPECT_EQ(Text("SELECT COC_CODIGO" + row), "null");
    // Still two: saving the same years again must not add a second set of adjustments.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_AJUSTES"), "2");
}

TEST_F(ConRppsInvestimentoTest, TheListShowsTheYearsAdjustmentAndTheDetailNamesWhatItRefersTo) {
    // The creditors 9701 and 9702 are the fund and the institution Investment() names; the detail
    // shows their names.
    Sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES (9701, 'Fundo A', 'J')");
    Sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES (9702, 'Banco B', 'J')");
    Sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
        " (9711, 1, 'Conta 2024', '11111190000')");
    Sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
        " (9712, 1, 'Conta aplicação', '11111190000')");
    TJson body = Investment();
    body["cocCodigoInv"] = 9712;
    // The body's own account is 0, so an account 9711 in the answers can only come from the
    // adjustment of 2024, not from the investment and not from the adjustment of 2023.
    body["investimentoAjustes"] =
        TJson::array({{{"anoMovimentacao", 2023}, {"cocCodigo", 9712}},
                      {{"anoMovimentacao", 2024}, {"cocCodigo", 9711}, {"percLimite", 7.5}}});
    const TAnswer saved = Send("POST", "", body.dump());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    // Another entity's investment is never listed.
    Sql("INSERT INTO CON_RPPS_INVESTIMENTO (ENT_CODIGO, EXE_ANO, INVS_ANO, INVS_NUMINVESTIMENTO,"
        " TINV_CODIGO, DESCRICAO) VALUES (2, 2024, 2024, 5, 3, 'Outra entidade')");

    const TAnswer list = Send("GET", "");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conRppsInvestimentos"];
    // The row of entity 2 has the same number, year and type, so the entity alone keeps it out.
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0]["cocCodigo"], 9711);
    EXPECT_EQ(rows[0]["cocDescricao"], "Conta 2024");
    // 7.5 is exact in binary, so comparing without a tolerance holds.
    EXPECT_EQ(rows[0]["percLimite"], 7.5);
    EXPECT_EQ(rows[0]["cocCodigoInv"], 9712);
    // In 2023 the investment of 2024 is not yet registered.
    EXPECT_EQ(Send("GET", "", "", 2023).Body["data"], TJson::object());

    const TAnswer detail = Send("GET", "detalhe/?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["creNomeFundo"], "Fundo A");
    EXPECT_EQ(d["creNomeInstituicao"], "Banco B");
    EXPECT_EQ(d["cocDescricao"], "Conta 2024");
    EXPECT_EQ(d["cocDescricaoinv"], "Conta aplicação");
    // The detail gives the adjustments of both years, where the list showed just the one of the
    // request's exercise.
    EXPECT_EQ(d["investimentoAjustes"].size(), 2u);
    EXPECT_FALSE(d.contains("paginacao"));
    ASSERT_TRUE(d["movimentacaoinicial"].is_object());
    // A text and not a boolean; a comparison with false would fail.
    EXPECT_EQ(d["movimentacaoinicial"]["abafonte"], "false");

    // An unknown ID fails with status 400 here, unlike in the delete, which answers 200 with a
    // false status.
    const TAnswer missing = Send("GET", "detalhe/?id=999999");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar o investimento detalhado");
    EXPECT_EQ(missing.Body["error"], "Investimento não localizado.");
}

// One investment goes through the whole sequence: refused for its movement, not found by the wrong
// entity, then deleted. Each step undoes the previous obstacle, so that one reason at a time is
// tested.
TEST_F(ConRppsInvestimentoTest, TheDeleteTakesTheAdjustmentsAndIsRefusedOnceTheInvestmentMoved) {
    TJson body = Investment();
    body["investimentoAjustes"] = TJson::array({{{"anoMovimentacao", 2024}}});
    const int id = Send("POST", "", body.dump()).Body["data"].value("id", 0);
    ASSERT_GT(id, 0);
    // Written directly to the table, so the investment has moved without a save having brought the
    // movement.
    Sql("INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (ID_INVESTIMENTO, MOV_CODIGO, ENT_CODIGO,"
        " EXE_ANO, INVAR_TIPOOPERACAO, INVAR_VALORTOTAL) VALUES (?, 1, 1, 2024, 2, 100)",
        {id});
    TAnswer answer = Send("DELETE", std::to_string(id));
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    EXPECT_EQ(Entries(answer), std::vector<std::string>{
                                   "DELETE: O Investimento não pode ser excluído pois já existe "
                                   "movimentação."});

    // Without this the next delete could be refused for the movement and would say nothing about
    // the entity.
    Sql("DELETE FROM CON_RPPS_INVEST_MOVIMENTACAO");
    // Another entity's investment is not found by this entity's delete.
    Sql("UPDATE CON_RPPS_INVESTIMENTO SET ENT_CODIGO = 2");
    answer = Send("DELETE", std::to_string(id));
    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body["status"], false);
    EXPECT_EQ(answer.Body["error"], "Investimento não localizado.");
    // The adjustment must survive a delete that did not find its investment.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_AJUSTES"), "1") << "nada foi excluído";

    Sql("UPDATE CON_RPPS_INVESTIMENTO SET ENT_CODIGO = 1");
    answer = Send("DELETE", std::to_string(id));
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], true);
    EXPECT_EQ(answer.Body["data"], "Investimento excluído.");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVESTIMENTO"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_AJUSTES"), "0");

    // A key that is not a number is an error of the request, not an investment that was not found.
    answer = Send("DELETE", "abc");
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], "Falha ao excluir o investimento.");
}

// The initial movement of investment 5/2019 type 3 in the exercise of the path.
TEST_F(ConRppsInvestimentoTest, TheInitialMovementIsCarriedOnlyIntoTheExerciseAfterTheStartYear) {
    // Both exercises give 2021 as the start year. The movement is carried into the year after it,
    // so 2022 takes it and 2023 does not, although 2023 has the same setting.
    Sql("INSERT INTO CON_EXERCICIO (EXE_ANO, ANO_INVESTIMENTO) VALUES (2022, 2021)");
    Sql("INSERT INTO CON_EXERCICIO (EXE_ANO, ANO_INVESTIMENTO) VALUES (2023, 2021)");
    Sql("INSERT INTO CON_RPPS_INVESTIMENTO (ID, ENT_CODIGO, EXE_ANO, INVS_ANO,"
        " INVS_NUMINVESTIMENTO, TINV_CODIGO, DESCRICAO) VALUES (970, 1, 2019, 2019, 5, 3, 'A')");
    // Two movements of type -2 in 2022, which the answer must add up: 1000 + 500 = 1500.
    for (const char* values : {"1, 1, 2022, 2019, 5, 3, -2, 1000", "3, 1, 2022, 2019, 5, 3, -2, 500"})
        Sql(std::string("INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (ID_INVESTIMENTO, MOV_CODIGO,"
                        " ENT_CODIGO, EXE_ANO, INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO,"
                        " INVAR_TIPOOPERACAO, INVAR_VALORTOTAL) VALUES (970, ") + values + ")");
    // Asks for the initial movement of an exercise; with the flag at 0 the investment takes no
    // part. The lambda returns a copy, so the result outlives the answer it was read from.
    const auto initial = [&](int AExe, int AFlag) {
        const TAnswer answer = Send("GET", "ipc/5/" + std::to_string(AExe) + "/2019/3/1/" +
                                               std::to_string(AFlag));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"]["movimentacaoinicial"];
    };
    TJson state = initial(2022, 1);
    EXPECT_EQ(state["aplicacao"], 1500.0);
    // The tab flags are texts, "true" or "false", while the values are numbers.
    EXPECT_EQ(state["abafonte"], "true");
    EXPECT_EQ(state["abaaplicacao"], "true");
    EXPECT_EQ(state["movimentoAnterior"], "false");
    EXPECT_EQ(state["resgate"], 0.0);
    EXPECT_EQ(state["protocolo"], "");
    EXPECT_EQ(state["invsNuminvestimento"], 5);
    // The whole state expected when nothing is carried: the investment's key with zeros, "false"
    // and an empty protocol. Comparing the complete object also catches a member added or lost.
    const TJson none = {{"invsNuminvestimento", 5}, {"invsAno", 2019}, {"tinvCodigo", 3},
                        {"aplicacao", 0.0}, {"desvalorizacao", 0.0}, {"valorizacao", 0.0},
                        {"resgateValor", 0.0}, {"resgate", 0.0}, {"movimentoAnterior", "false"},
                        {"contaaux", "false"}, {"abaaplicacao", "false"}, {"abafonte", "false"},
                        {"protocolo", ""}};
    EXPECT_EQ(initial(2023, 1), none) << "depois do exercício de inicialização";
    EXPECT_EQ(initial(2022, 0), none) << "o investimento não participa";
    EXPECT_EQ(Send("GET", "ipc/5/2019/2019/3/1/1").Body["data"]["movimentacaoinicial"], none)
        << "o ano do investimento é o exercício";

    // Moved in the previous year: the pending initialisation says so; once protocoled, the
    // protocol is carried and nothing is pending.
    Sql("UPDATE CON_RPPS_INVESTIMENTO SET MOVIMENTO = 1");
    // A movement of 2021, the year before the exercise asked for, and of a positive type. It is
    // not added to the initial values and makes the state report an earlier movement.
    Sql("INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (ID_INVESTIMENTO, MOV_CODIGO, ENT_CODIGO,"
        " EXE_ANO, INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO, INVAR_TIPOOPERACAO,"
        " INVAR_VALORTOTAL) VALUES (970, 2, 1, 2021, 2019, 5, 3, 2, 10)");
    state = initial(2022, 1);
    EXPECT_EQ(state["movimentoAnterior"], "true");
    EXPECT_EQ(state["abafonte"], "true");
    // Touches the negative types alone, which are the two initial movements of 2022; the movement
    // of 2021 stays without a protocol.
    Sql("UPDATE CON_RPPS_INVEST_MOVIMENTACAO SET PROTOCOLO = 'P-2022/01'"
        " WHERE INVAR_TIPOOPERACAO < 0");
    state = initial(2022, 1);
    EXPECT_EQ(state["protocolo"], "P-2022/01");
    // The earlier movement still exists, but with the protocol in place it is no longer reported.
    EXPECT_EQ(state["movimentoAnterior"], "false");

    // With no start year, only 2020 initialises.
    Sql("DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2022");
    EXPECT_EQ(initial(2022, 1), none);
    // An exercise that is not a number is refused and not read as 0.
    EXPECT_EQ(Send("GET", "ipc/5/x/2019/3/1/1").Status, 400);
}

// The two questions lock at different points. With no movement both links may change; a movement
// of type 2 locks the application account, and one of type 3 locks the revenue as well.
TEST_F(ConRppsInvestimentoTest, TheLinksMayChangeUntilTheInvestmentMovesInTheExercise) {
    // Both routes take the same path after their name and differ in the member that holds the
    // answer.
    const auto ask = [&](const std::string& ARoute, const char* AMember) {
        const TAnswer answer = Send("GET", ARoute + "/5/2024/2024/3/1");
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"][AMember];
    };
    EXPECT_EQ(ask("alterareceita", "receitaalteracao"), true);
    EXPECT_EQ(ask("contaaplicacao", "validacontaaplicacao"), true);
    // Carries the investment's number, year and type but no ID, so the questions have to find it
    // by that key.
    Sql("INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (MOV_CODIGO, ENT_CODIGO, EXE_ANO, INVS_ANO,"
        " INVS_NUMINVESTIMENTO, TINV_CODIGO, INVAR_TIPOOPERACAO) VALUES (4, 1, 2024, 2024, 5, 3, 2)");
    EXPECT_EQ(ask("alterareceita", "receitaalteracao"), true);
    EXPECT_EQ(ask("contaaplicacao", "validacontaaplicacao"), false);
    Sql("INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (MOV_CODIGO, ENT_CODIGO, EXE_ANO, INVS_ANO,"
        " INVS_NUMINVESTIMENTO, TINV_CODIGO, INVAR_TIPOOPERACAO) VALUES (5, 1, 2024, 2024, 5, 3, 3)");
    EXPECT_EQ(ask("alterareceita", "receitaalteracao"), false);
    const TAnswer bad = Send("GET", "alterareceita/5/2024/x/3/1");
    EXPECT_EQ(bad.Status, 400);
    // The blank at the end belongs to the message and is compared with it.
    EXPECT_EQ(bad.Body["data"], "Falha ao requisitar se pode alterar a receita ");
}

// The initial movements that come with an investment: completed from it, dated 2 January,
// typed negative with their value cut to cents, their sources stored and the bank rows of an
// application or valuation written once however often the investment is saved; each queued
// with code 39 and the answer carrying one book-generation request. The delete takes them.
TEST_F(ConRppsInvestimentoTest, TheInitialMovementsAreWrittenOnceAndGoWithTheInvestment) {
    Sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
        " (9711, 1, 'Conta 2024', '11111190000')");
    // SetUp emptied this table, so the only row of the books is this one, for January 2024 and
    // entity 1.
    Sql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 1)");
    // A movement's source: the bank account, the resource's codes and the part of the value it
    // covers.
    const auto source = [](double AValue) {
        return TJson{{"cocCodigo", 9711},        {"fonteIduso", 1},     {"fonteRecursos", "500"},
                     {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},    {"drespCodigo", 500},
                     {"valor", AValue}};
    };
    TJson body = Investment();
    // Started before the request's exercise of 2024; the year also shows in the history of the
    // bank rows, "5/2022-3".
    body["invsAno"] = 2022;
    // Chosen for the rules they meet. Type 2 with -1234.567 becomes -2 with 1234.56: the sign is
    // turned and the third decimal cut. Type 5 with 10.999 becomes -5 with -10.99, and type -3
    // stays as it is. The entity 2 of the first must give way to the request's, and its sources
    // add up to 1000 + 234.56 = 1234.56.
    body["investimentoMovimentacao"] = TJson::array(
        {{{"invarTipooperacao", 2},
          {"invarValortotal", -1234.567},
          {"entCodigo", 2},
          {"movimentacaoFonte", TJson::array({source(1000), source(234.56)})}},
         {{"invarTipooperacao", 5}, {"invarValortotal", 10.999}},
         {{"invarTipooperacao", -3}, {"invarValortotal", 50}}});
    TAnswer saved = Send("POST", "", body.dump());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    const int id = data.value("id", 0);
    EXPECT_TRUE(data["processoContabilizacao"].is_object()) << data.dump();
    // The first and the last place of the name being the same means it occurs once. Two failed
    // searches would be equal too, which is why the line above checks that the member exists.
    EXPECT_EQ(saved.Body.dump().find("processoContabilizacao"),
              saved.Body.dump().rfind("processoContabilizacao"))
        << "um só pedido de contabilização";
    // One text for all movements, in the order they were written. A NULL in a column would make
    // its movement's text NULL and drop it from the list, so an unfilled column fails the
    // comparison.
    const std::string movements = "SELECT LIST(INVAR_TIPOOPERACAO || '|' || INVAR_VALORTOTAL ||"
                                  " '|' || PRINCIPAL || '|' || ENT_CODIGO || '|' || EXE_ANO || '|'"
                                  " || CAST(INVAR_DATA AS VARCHAR(10)) || '|' || REGISTRA_IPC14, ';')"
                                  " FROM (SELECT * FROM CON_RPPS_INVEST_MOVIMENTACAO ORDER BY ID)";
    const std::string expected = "-2|1234.56|1|1|2024|2024-01-02|1;-5|-10.99|0|1|2024|2024-01-02|1;"
                                 "-3|50.00|0|1|2024|2024-01-02|1";
    EXPECT_EQ(Text(movements), expected);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_MOVIMENT_FONTE"), "2");
    // Sorted by value, because the two rows must be compared in a fixed order.
    const std::string banks = "SELECT LIST(CCL_OPERACAO || '|' || CCL_VALOR, ';') FROM"
                              " (SELECT * FROM CON_CC_LANCAMENTOS ORDER BY CCL_VALOR)";
    // One bank row for each source. The movements of types 5 and -3 came without sources and leave
    // none.
    EXPECT_EQ(Text(banks), "DB|234.56;DB|1000.00");
    EXPECT_EQ(Text("SELECT FIRST 1 CCL_HISTORICO FROM CON_CC_LANCAMENTOS"),
              "Aplicação do investimento. nº 5/2022-3");
    EXPECT_EQ(Text("SELECT LIST(DISTINCT ID_TABELA) FROM CON_NCLISTA_GERACAO"), "39");
    // One queue entry for each of the three movements, though the answer asks for the books only
    // once.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO"), "3");

    // Saved again as the detail answers it: the same movements, sources and bank rows.
    const TAnswer detail = Send("GET", "detalhe/?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    TJson again = detail.Body["data"];
    ASSERT_EQ(again["investimentoMovimentacao"].size(), 3u) << again.dump();
    EXPECT_EQ(again["investimentoMovimentacao"][0]["movimentacaoFonte"].size(), 2u);
    // The detail adds this state to the investment; it is not one of the members the first save
    // sent.
    again.erase("movimentacaoinicial");
    saved = Send("PUT", "", again.dump());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // Types that are negative and values that are cut already must pass through unchanged; a sign
    // turned or a movement added a second time would show here.
    EXPECT_EQ(Text(movements), expected);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_RPPS_INVEST_MOVIMENT_FONTE"), "2");
    EXPECT_EQ(Text(banks), "DB|234.56;DB|1000.00");

    // With the setting of the current balance the date is the competência's last day.
    Sql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, INVEST_SALDO_ATUAL) VALUES (1, 1, 1)");
    // The same body as before, so the new setting alone explains the change of date.
    saved = Send("PUT", "", again.dump());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // A single date in the list means that all three movements were moved, from 2 January to the
    // last day of April, the default month of Send.
    EXPECT_EQ(Text("SELECT LIST(DISTINCT CAST(INVAR_DATA AS VARCHAR(10))) FROM"
                   " CON_RPPS_INVEST_MOVIMENTACAO"),
              "2024-04-30");

    const TAnswer deleted = Send("DELETE", std::to_string(id));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    // The sources and bank rows were written by the save and not by the test, so the delete has to
    // follow them from the investment; a table left out is named in the failure.
    for (const char* table : {"CON_RPPS_INVESTIMENTO", "CON_RPPS_INVEST_MOVIMENTACAO",
                              "CON_RPPS_INVEST_MOVIMENT_FONTE", "CON_CC_LANCAMENTOS"})
        EXPECT_EQ(Text(std::string("SELECT COUNT(*) FROM ") + table), "0") << table;
}

}  // namespace rpps_investimento_tests
