/*
 * Drives the decree routes of a running server over HTTP and checks both the answers and the rows
 * left in the database. Reference data (appropriations, laws, a re-estimated revenue) is inserted
 * once per suite, while the decree tables are emptied before each test, so a test that adds
 * reference rows has to delete them itself. Bodies are built as a valid decree plus the changes a
 * case needs, sent through one helper, and read back as "path: message" texts or as row counts.
 * The expected amounts follow from the seeded numbers, so changing a seed means recalculating the
 * cases that use it. The fixtures at the end store a state and restart the server before running
 * their checks.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

// The decrees of additional credit ("api/v1/torvane/contabil/condecretos"): the checks of a
// save, the save of a decree with its lines and its posting, the update of the decree of the id
// with the lines of the body, the delete refusals and the lookups of the decree form.
namespace condecretos_tests {

using TJson = nlohmann::ordered_json;

// The trailing slash matters: saves go to this path as it stands, and lookups and deletes append
// their route or id directly to it.
const std::string kDecretos = "/api/v1/torvane/contabil/condecretos/";

// Holds the seed data, the body builders and the readers that the tests share. The helpers are
// static because they reach the server and the database through the suite's Session and keep
// nothing of their own per test.
class ConDecretosTest : public testing_support::TSessionSuite {
protected:
    // Runs once per suite and inserts rows with fixed ids, so it relies on a database that does
    // not hold them yet. Clear leaves these rows alone, which is why tests can count on the same
    // laws, appropriations and re-estimate throughout.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion only leaves the function it fails in, so a failed base set-up comes
        // back here as a normal return. Without this test the next line would go on to use a
        // Session that may not be there.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The revenue goes in as a chain: the revenue, its re-estimate dated 2024-01-02, and the
        // 150 that re-estimate puts on the source. The date matters to the balance lookup, which
        // finds 150 on 31/01/2024 and 0 on 01/01/2024.
        for (const char* sql : {
                 "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (1, 2024, '2001', 'Manutenção')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (11, 1, 2024, 2, '02', '01', 'Fundo')",
                 "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_ABREV) VALUES (2, 'Fundo',"
                 " 'RPPS')",
                 // A revenue re-estimated by 150 on source 1/500 (breakdown 0, STN 1500.0000).
                 "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, EXE_ANO, ENT_CODIGO,"
                 " REO_CATECONOMICA, REO_DESCRICAO) VALUES (1, 1, 2024, 1, '1', 'Impostos')",
                 "INSERT INTO TBO_RECEITA_REESTIMATIVA (ID, EST_CODIGO, EXE_ANO, ENT_CODIGO,"
                 " REO_CODIGO, EST_DATA) VALUES (1, 1, 2024, 1, 1, '2024-01-02')",
                 "INSERT INTO TBO_RECEITA_REESTIMATIVA_FONTE (ID, EST_CODIGO, EXE_ANO, ENT_CODIGO,"
                 " EST_TIPO, VALOR_ESTIMADO, PERC_FONTE, FONTE_IDUSO, FONTE_RECURSOS,"
                 " DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO)"
                 " VALUES (1, 1, 2024, 1, 1, 150, 0, 1, '500', 0, 1, 500, '0000')",
             })
            db->ExecuteSql(sql);
        // What the authorising laws of 2024 release for every kind of decree: laws 10 and 11
        // 1,000 each, law 20 nothing.
        for (int kind = 1; kind <= 11; ++kind)
            for (const auto& [law, released] :
                 {std::pair{10, 1000}, std::pair{11, 1000}, std::pair{20, 0}})
                db->ExecuteSql(
                    "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO,"
                    " LEI_DATA, LEI_TOTAL_LIBERADO) VALUES (?, 2024, ?, '2024-01-02', ?)",
                    {law, kind, released});
        // Appropriations of 2024: code, entity, element C3 (the classification), source, fixed
        // value and what is available.
        struct TAppropriation {
            // A code is unique only within its entity: code 1 exists for entity 1 with 1000 and
            // for entity 2 with 800.
            int Code, Entity;
            const char* C3;
            // Codes 1, 2 and 4 share source 500 and code 3 is on 501. The source difference and
            // revenue cases depend on that split.
            const char* Source;
            // Code 4 has 0 in both columns, which makes it the appropriation that cannot be
            // reduced.
            double Fixed, Available;
        };
        const TAppropriation appropriations[] = {
            {1, 1, "90", "500", 1000, 1000}, {2, 1, "91", "500", 500, 500},
            {3, 1, "92", "501", 500, 500},   {4, 1, "93", "500", 0, 0},
            {1, 2, "90", "500", 800, 800},
        };
        // Row ids run from 100 to 104 in the order of the table above. They are separate from the
        // reduced codes that the request bodies use.
        int id = 100;
        // Everything but code, entity, C3, source and amounts is the same for each row.
        // DATA_CADASTRO is 2024-01-01, so a decree dated in 2023 comes before the appropriation
        // was created. The organ id follows the entity: 10 for entity 1, 11 for entity 2.
        for (const TAppropriation& a : appropriations)
            db->ExecuteSql(
                "INSERT INTO TBO_DESPESA (ID, DES_CODREDUZIDO, EXE_ANO, ENT_CODIGO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS,"
                " DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, DES_VALOR_FIXA,"
                " DESP_TOTAL_DISP_OPERACOES, DATA_CADASTRO, STATUS, ID_ORGAO) VALUES (?, ?, 2024,"
                " ?, '02', '01', '04', '122', '0001', '2001', '3', '3', ?, '30', '00', '00', 1, ?,"
                " 0, 1, 500, '0000', ?, ?, '2024-01-01', 'A', ?)",
                {id++, a.Code, a.Entity, a.C3, a.Source, a.Fixed, a.Available,
                 a.Entity == 1 ? 10 : 11});
    }

    // Removes what a test stored, plus the posting queue and the record of generated books, and
    // switches the configuration flags back off. The revenue, law and appropriation rows stay.
    static void Clear() {
        auto db = Session->Database();
        // The two line tables come before CON_DECRETOS because their rows carry the id of the
        // decree they belong to.
        for (const char* table : {"CON_DECRETO_SUP", "CON_DECRETO_RED", "CON_DECRETOS",
                                  "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        // There is no WHERE on purpose of scope: the flags go to 0 for every entity's row, so a
        // flag that one test turns on cannot change the checks of the next.
        db->ExecuteSql(
            "UPDATE CON_CONFIGURACOES SET DECRETO_FONTE_DIFERENTE = 0, N_DECRETO_TIPO = 0,"
            " DECRETO_EXCESSO_FONTE = 0");
    }
    // Cleaning happens before a test and not after it, so a test that stops halfway leaves nothing
    // for the next one to trip over.
    void SetUp() override { Clear(); }

    // A decree of kind 9 (supplementary, financial surplus: no reductions) raising
    // appropriation 1 by 100 under law 10, in January 2024.
    static TJson Valid(TJson AChanges = TJson::object()) {
        // The empty reduction list is written as TJson::array() because an empty brace list would
        // not give an empty JSON array. No decValor is sent, since the server works the value out
        // from the lines.
        TJson body = {{"id", 0},
                      {"exeAno", 2024},
                      {"entCodigo", 1},
                      {"ndecreto2", 5},
                      {"decNlei", 10},
                      {"decTipo", 9},
                      {"decData", "10/01/2024"},
                      {"mesMes", 1},
                      {"decDia", 10},
                      {"justificativa", "Reforço de dotação"},
                      {"conDecretoSup", {Sup(1, 100)}},
                      {"conDecretoRed", TJson::array()}};
        // The merge is shallow: a key in AChanges replaces the whole value of the body. Passing
        // conDecretoSup with one line therefore drops the default line and does not add to it.
        body.update(AChanges);
        return body;
    }
    // AId 0 makes a new line; the id of a stored line of the same decree keeps and changes that
    // line. Amounts are doubles, so a case can send more than two decimals.
    static TJson Sup(int ACode, double AValue, int AId = 0) {
        return {{"id", AId}, {"supCodred", ACode}, {"supValor", AValue}, {"consomeMargem", 1}};
    }
    // Reduction lines use the same supCodred and supValor keys as supplement lines; the array they
    // are placed in tells them apart.
    static TJson Red(int ACode, double AValue, int AId = 0) {
        return {{"id", AId}, {"supCodred", ACode}, {"supValor", AValue}};
    }
    // Kind 1 (supplementary by annulment): appropriation 1 raised, 2 reduced, within entity 1.
    static TJson Annulment(TJson AChanges = TJson::object()) {
        // The defaults balance: the 100 raised by Valid equals the 100 reduced here. AChanges is
        // applied last, so a caller can still replace the kind, the second entity or the
        // reductions, but has to keep the totals equal to pass the checks.
        TJson body = Valid({{"decTipo", 1}, {"entCodigo2", 1}, {"conDecretoRed", {Red(2, 100)}}});
        body.update(AChanges);
        return body;
    }

    // Any method other than "POST" is sent as a PUT. Both go to the same path, so an update names
    // its decree by the id inside the body.
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kDecretos, body, "application/json")
                                        : client.Put(kDecretos, body, "application/json"));
    }
    static TAnswer Get(const std::string& ARoute) {
        return Answer(Session->Client().Get(kDecretos + ARoute));
    }
    // A stored decree: its answer's data.
    static TJson Saved(const TJson& ABody) {
        // The id picks the verb: Valid() carries id 0 and is posted, Valid({{"id", idA}}) is put.
        // A body without an id counts as 0.
        const TAnswer answer = Send(ABody.value("id", 0) > 0 ? "PUT" : "POST", ABody);
        // This is EXPECT and not ASSERT because a fatal assertion can only stand in a function
        // that returns void. After a refusal the test goes on with whatever data the answer holds,
        // so the first failure printed is the one to look at.
        EXPECT_EQ(answer.Status, 200) << ABody.dump() << "\n" << answer.Body.dump();
        return answer.Body["data"];
    }
    // AWhere is pasted after FROM, so it starts with a table name and may go on with a WHERE
    // clause. "CON_DECRETOS" alone counts the whole table.
    static int64_t Count(const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AWhere)["N"]
            .AsInteger();
    }
    // Flattens the refusals into "path: message" texts in the order the server gave them, so one
    // comparison checks field, wording, order and number. Data that is not an array, as after a
    // successful save, gives an empty list.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry["path"].get<std::string>() + ": " +
                                   entry["message"].get<std::string>());
        return messages;
    }
};

// The %s is filled by text replacement in Periodo, not by a printf call, so the text must keep
// exactly this marker.
const std::string kPeriodo =
    "Você está tentando lançar um Registro com a data no mês de %s. Não é permitido o "
    "lançamento fora do mês selecionado no momento";

// Builds the expected refusal for a date outside the selected period. An empty month name is valid
// input and leaves "no mês de ." in the text, which is what the server answers for a blank date.
std::string Periodo(const std::string& AMonth) {
    std::string text = kPeriodo;
    return "decData: " + text.replace(text.find("%s"), 2, AMonth);
}

// Posts one body per case and compares the complete list of refusals, so an extra, missing or
// reordered message fails the case just as a wrong text does.
TEST_F(ConDecretosTest, ValidationAnswersEveryRuleAtOnce) {
    // Expected when the decree's date is before 2024-01-01, the registration date of the seeded
    // appropriations.
    const std::string kCriacao =
        "decData: A data de criação da dotação não pode ser maior que a data do Decreto.";
    // Answered once per line whose source is exceeded. With 150 estimated on source 500, lines of
    // 100 and 60 add up to 160 and both are refused. The line of 10 on appropriation 3 is refused
    // too, as source 501 has no estimate. Lines of 100 and 50 reach exactly 150 and pass.
    const std::string receita =
        "undefined: O Valor suplementado não pode ser maior que o disponível na receita.";
    struct TCase {
        const char* Name;
        // The complete request body, sent unchanged. Most cases start from Valid or Annulment, so
        // that only the named change can cause a refusal.
        TJson Body;
        std::vector<std::string> Expected;  // every entry, in order
    };
    // The period text comes once for a wrong month and once for a wrong year: 10/02/2024 gives
    // one, 10/01/2023 gives one, 10/03/2023 and a blank date give two. In the cut case 99.999
    // becomes 99.99, which differs from 100.00, whereas rounding would have made the totals equal.
    // The kind 10 case compares 100 raised with 0 reduced. For the margin, 1000.01 is just over
    // the 1,000 of law 10, and against law 20 even 10 is too much.
    const TCase cases[] = {
        {"header left blank",
         {{"id", 0}, {"conDecretoSup", TJson::array()}},
         {"ndecreto2: O campo número do decreto está em branco.",
          "decNlei: O campo número da lei está em branco.",
          "decTipo: O campo tipo do decreto está em branco.",
          "decData: O campo data está em branco.", Periodo(""), Periodo(""),
          "justificativa: O campo justificativa está em branco."}},
        {"number above 9999999",
         Valid({{"ndecreto2", 10000000}}),
         {"ndecreto2: O campo número do decreto não pode ser maior que 9999999."}},
        {"a date that is no date ends the checks",
         Valid({{"decData", "31/02/2024"}}),
         {"undefined: Data inválida '31/02/2024'"}},
        {"another month", Valid({{"decData", "10/02/2024"}}), {Periodo("Fevereiro")}},
        {"another exercise, before the appropriation was created",
         Valid({{"decData", "10/01/2023"}}),
         {Periodo("Janeiro"), kCriacao}},
        {"another month and exercise",
         Valid({{"decData", "10/03/2023"}}),
         {Periodo("Março"), Periodo("Março"), kCriacao}},
        {"kind 10 reduces: it needs the entity and equal totals",
         Valid({{"decTipo", 10}}),
         {"entCodigo2: O campo entidade está em branco.",
          "supValor: Os valores totais das suplementações e reduções devem ser iguais."}},
        {"100.00 against 99.999 is cut, not rounded",
         Annulment({{"conDecretoRed", {Red(2, 99.999)}}}),
         {"supValor: Os valores totais das suplementações e reduções devem ser iguais."}},
        {"line fields",
         Valid({{"conDecretoSup", {Sup(0, 0)}}}),
         {"supCodred: Deve informar o código da despesa que será suplementada.",
          "supValor: O campo valor da suplementação não pode ser menor ou igual a zero."}},
        {"reduction without balance",
         Annulment({{"conDecretoRed", {Red(4, 100)}}}),
         {"supValor: A dotação do código reduzido 4 não posssui saldo.",
          "supValor: O valor da redução não pode ser maior que o valor disponível."}},
        {"margin above the law's balance",
         Valid({{"conDecretoSup", {Sup(1, 1000.01)}}}),
         {"supValor: O valor total da Suplementação não pode ter o valor maior que o saldo "
          "disponível."}},
        {"excess of revenue: two lines of one source measured together",
         Valid({{"decTipo", 8}, {"conDecretoSup", {Sup(1, 100), Sup(1, 60), Sup(3, 10)}}}),
         {receita, receita, receita}},
        {"excess of revenue within the estimate",
         Valid({{"decTipo", 8}, {"conDecretoSup", {Sup(1, 100), Sup(1, 50)}}}),
         {}},
        {"a special credit on a law without balance",
         Valid({{"decTipo", 7}, {"decNlei", 20}, {"conDecretoSup", {Sup(4, 10)}}}),
         {"supValor: O valor total da Suplementação não pode ter o valor maior que o saldo "
          "disponível.",
          "undefined: Atenção! A Lei informada não possui saldo disponível."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send("POST", c.Body);
        // An empty list means that the save must succeed. The stored decree is then cleared at
        // once, because later cases reuse number 5 and the count after the loop expects no decree
        // at all.
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            Clear();
            continue;
        }
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(Messages(answer), c.Expected);
    }
    // Refused saves must not leave a header behind, even when only a line was at fault.
    EXPECT_EQ(Count("CON_DECRETOS"), 0);
}

// An amount no column holds, in the decree or in a line, is refused naming its field, and so is
// one no number holds (1e999); nothing is written and the server goes on answering.
TEST_F(ConDecretosTest, AnAmountPastEveryColumnIsRefused) {
    // Taken before the refused saves and compared afterwards, so the check does not depend on how
    // many decrees the table held at the start.
    const long long before = Session->Database()
                                 ->GetValueFromSql("SELECT COUNT(*) AS N FROM CON_DECRETOS")["N"]
                                 .AsInteger();
    // These three values fit a double, so TJson can write them as ordinary numbers. Each is tried
    // in the header and in a line, because the two amounts are different fields and the refusal
    // has to name the right one.
    for (const double value : {1e17, -1e17, 1e308}) {
        for (const char* field : {"decValor", "supValor"}) {
            SCOPED_TRACE(std::string(field) + " " + std::to_string(value));
            TJson body = Valid();
            if (std::string(field) == "decValor")
                body["decValor"] = value;
            else
                body["conDecretoSup"][0]["supValor"] = value;
            const TAnswer refused = Send("POST", body);
            EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
            EXPECT_NE(refused.Body.dump().find("campo " + std::string(field)), std::string::npos)
                << refused.Body.dump();
        }
    }
    // No double holds 1e999, so a TJson value cannot carry it into the body. The text is built
    // with a marker first and the number is written into it afterwards.
    for (const char* written : {"1e999", "-1e999"}) {
        for (const char* field : {"decValor", "supValor"}) {
            SCOPED_TRACE(std::string(field) + " " + written);
            TJson body = Valid();
            if (std::string(field) == "decValor")
                body["decValor"] = "<valor>";
            else
                body["conDecretoSup"][0]["supValor"] = "<valor>";
            std::string text = body.dump();
            // The nine characters replaced are the seven of the marker and its two quotes. Taking
            // the quotes away too is what makes the value a bare JSON number and not a string.
            text.replace(text.find("\"<valor>\""), 9, written);
            const auto overflow = Session->Client().Post(kDecretos, text, "application/json");
            // The result is false when no HTTP response arrived, for instance if the server went
            // down on the request. The lines below dereference it, so the test has to stop here in
            // that case.
            ASSERT_TRUE(overflow);
            EXPECT_EQ(overflow->status, 400) << overflow->body;
            EXPECT_NE(overflow->body.find("campo " + std::string(field) +
                                          ": o número enviado está fora dos valores"),
                      std::string::npos)
                << overflow->body;
        }
    }
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql("SELECT COUNT(*) AS N FROM CON_DECRETOS")["N"]
                  .AsInteger(),
              before);
    // An ordinary save after all the refusals shows that the server is still up and accepting
    // decrees.
    EXPECT_EQ(Send("POST", Valid()).Status, 200);
}

TEST_F(ConDecretosTest, SourceDifferenceIsReportedOncePerDecree) {
    auto db = Session->Database();
    // The UPDATE below changes nothing if entity 1 has no configuration row, so one is added when
    // needed. Clear keeps that row and only resets its flags.
    if (Count("CON_CONFIGURACOES WHERE ENT_CODIGO = 1") == 0)
        db->ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO) VALUES (901, 1)");
    db->ExecuteSql("UPDATE CON_CONFIGURACOES SET DECRETO_FONTE_DIFERENTE = 1 WHERE ENT_CODIGO = 1");
    // Appropriation 3 is of source 1/501: both reductions differ from the supplement's source.
    const TAnswer answer = Send("POST", Annulment({{"conDecretoRed", {Red(3, 50), Red(3, 50)}}}));
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(Messages(answer),
              std::vector<std::string>{"undefined: A fonte de recurso vinculada na dotação de "
                                       "Suplementação/Redução devem ser iguais"});
    // The same source passes.
    EXPECT_EQ(Send("POST", Annulment()).Status, 200);
}

TEST_F(ConDecretosTest, SavesTheDecreeWithItsLinesAndPostsIt) {
    // 9999999 is the highest number accepted; the validation cases refuse 10000000.
    const TJson first = Saved(Annulment({{"ndecreto2", 9999999}}));
    // decNdecreto is the server's own running number and is separate from the ndecreto2 sent in
    // the body. It starts at 1 because SetUp emptied the table.
    EXPECT_EQ(first["decNdecreto"], 1);
    EXPECT_GT(first["id"].get<int>(), 0);
    EXPECT_EQ(first["decValor"], 100.0);  // the value is the lines' total, whatever the body says
    ASSERT_TRUE(first["processoContabilizacao"].is_object()) << first.dump();
    const int id = first["id"];
    // The line repeats data of its header: the running number, the kind and the date, which
    // arrives as 10/01/2024 and is stored as 2024-01-10. SUP_NLANC 1 is the line's own number.
    EXPECT_EQ(Count("CON_DECRETO_SUP WHERE ID_DECRETO = " + std::to_string(id) +
                    " AND SUP_CODRED = 1 AND SUP_VALOR = 100 AND ENT_CODIGO = 1 AND SUP_NLANC = 1"
                    " AND DEC_NDECRETO = 1 AND SUP_DATA = '2024-01-10' AND TIPO_DECRETO = 1"),
              1);
    EXPECT_EQ(Count("CON_DECRETO_RED WHERE ID_DECRETO = " + std::to_string(id) +
                    " AND SUP_CODRED = 2 AND SUP_VALOR = 100 AND ENT_CODIGO = 1"),
              1);
    // Nothing is queued while January has no books.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO"), 0);

    // The next decree takes the next number; with January generated its posting is queued.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 1)");
    // Number, law and date are those of the first decree, but the kind is 9 and not 1. That is
    // accepted here, while the "MS" suite below expects a refusal for the same situation.
    const TJson second = Saved(Valid({{"ndecreto2", 9999999}}));
    EXPECT_EQ(second["decNdecreto"], 2);
    // The queue row finds its decree by the running number, here 2, and not by the table id or by
    // ndecreto2.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO WHERE ID_TABELA = 7 AND EXE_ANO = 2024 AND"
                    " ENT_CODIGO = 1 AND MES = 1 AND CHAVE_COLUNA_1 = 'dec_ndecreto' AND "
                    "CHAVE_VALOR_1 = 2"),
              1);

    // The detail gives the decree with its lines; the list the decrees of the entity.
    const TAnswer detail = Get("detalhe/?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["ndecreto2"], 9999999);
    ASSERT_EQ(detail.Body["data"]["conDecretoSup"].size(), 1u);
    // The text is put together from the appropriation's row: organ 02, unit 01, function 04,
    // subfunction 122, programme 0001, project 2001, then the six element parts 3.3.90.30.00.00.
    // After the dash comes the source: 1 and 500 joined, a dot, and 0000.
    EXPECT_EQ(detail.Body["data"]["conDecretoSup"][0]["dotacao"],
              "02.01.04.122.0001.2001.3.3.90.30.00.00-1500.0000");
    ASSERT_EQ(detail.Body["data"]["conDecretoRed"].size(), 1u);
    EXPECT_EQ(detail.Body["data"]["conDecretoRed"][0]["supCodred"], 2);
    const TAnswer list = Get("");
    ASSERT_EQ(list.Status, 200);
    EXPECT_EQ(list.Body["data"]["conDecretoss"].size(), 2u);
    // Neither decree reduces in another entity: the first names entity 1 itself and the second
    // names none. Null and an empty text are both accepted as "no entity".
    const TJson& reducao = list.Body["data"]["conDecretoss"][0]["entidadereducao"];
    EXPECT_TRUE(reducao.is_null() || reducao == "") << reducao.dump();
    EXPECT_EQ(Get("detalhe/?id=999999").Body["error"], "Decreto não localizado.");
}

TEST_F(ConDecretosTest, AnUpdateChangesTheDecreeOfTheIdWithTheLinesOfTheBody) {
    // Two decrees, the first with two supplement lines.
    const TJson a = Saved(Valid({{"conDecretoSup", {Sup(1, 60), Sup(2, 40)}}}));
    const TJson b = Saved(Valid({{"ndecreto2", 6}}));
    const int idA = a["id"];
    const int idB = b["id"];
    // The lowest id of decree A's two lines is taken as its first line. The update below sends
    // that id back with a new value and leaves the other line out.
    const int lineA = Session->Database()
                          ->GetValueFromSql(
                              "SELECT MIN(ID) N FROM CON_DECRETO_SUP WHERE"
                              " ID_DECRETO = " +
                              std::to_string(idA))["N"]
                          .AsInteger();
    // Decree B has a single line, so no MIN is needed. Its id is used later as a foreign id in an
    // update of A.
    const int lineB = Session->Database()
                          ->GetValueFromSql("SELECT ID N FROM CON_DECRETO_SUP WHERE ID_DECRETO = " +
                                            std::to_string(idB))["N"]
                          .AsInteger();

    // Without its number, naming B's number: the decree of the id changes, keeping its number;
    // the line the body dropped goes.
    TJson update = Valid({{"id", idA},
                          {"decNdecreto", b["decNdecreto"]},
                          {"justificativa", "Alterado"},
                          {"conDecretoSup", {Sup(1, 100, lineA)}}});
    // The total of A is 100 both before (60 + 40) and after, so DEC_VALOR alone would not show the
    // change. The line counts and the SUP_VALOR of line A further down do.
    const TJson changed = Saved(update);
    EXPECT_EQ(changed["decNdecreto"], a["decNdecreto"]);
    EXPECT_EQ(Count("CON_DECRETOS"), 2);
    EXPECT_EQ(Count("CON_DECRETOS WHERE ID = " + std::to_string(idA) +
                    " AND JUSTIFICATIVA = 'Alterado' AND DEC_VALOR = 100"),
              1);
    EXPECT_EQ(Count("CON_DECRETOS WHERE ID = " + std::to_string(idB) +
                    " AND JUSTIFICATIVA = 'Reforço de dotação'"),
              1);
    EXPECT_EQ(Count("CON_DECRETO_SUP WHERE ID_DECRETO = " + std::to_string(idA)), 1);
    EXPECT_EQ(Count("CON_DECRETO_SUP WHERE ID = " + std::to_string(lineA) + " AND SUP_VALOR = 100"),
              1);

    // A line naming another decree's line (its id, or its number) is a new line of this one.
    TJson stale =
        Valid({{"id", idA},
               {"conDecretoSup",
                {Sup(1, 70, lineB), {{"supNlanc", 1}, {"supCodred", 2}, {"supValor", 30}}}}});
    // Both lines of this body are new to A, and its former line is not named, so it goes. That
    // leaves 2 lines for A and 1 for B, the 3 counted below. Had B's id been followed, its line
    // would have been moved or changed to 70.
    Saved(stale);
    EXPECT_EQ(Count("CON_DECRETO_SUP WHERE ID = " + std::to_string(lineB) +
                    " AND ID_DECRETO = " + std::to_string(idB) + " AND SUP_VALOR = 100"),
              1);
    EXPECT_EQ(Count("CON_DECRETO_SUP WHERE ID_DECRETO = " + std::to_string(idA)), 2);
    EXPECT_EQ(Count("CON_DECRETO_SUP"), 3);

    // An unknown id updates nothing.
    const TAnswer unknown = Send("PUT", Valid({{"id", 999999}}));
    // An update of an unknown id is a 400 and must not turn into an insert, which the unchanged
    // count of 2 shows.
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_EQ(unknown.Body["error"], "Decreto não localizado.");
    EXPECT_EQ(Count("CON_DECRETOS"), 2);
}

// Line numbers run per entity, so a reduction that changes entity cannot simply keep its number.
TEST_F(ConDecretosTest, AReductionMovedToAnotherEntityIsANewLineThere) {
    // Entity 2 already holds a reduction line numbered 1.
    const TJson other = Saved(Annulment({{"ndecreto2", 7}, {"entCodigo2", 2}}));
    const TJson decree = Saved(Annulment());
    const int id = decree["id"];
    const int line = Session->Database()
                         ->GetValueFromSql("SELECT ID N FROM CON_DECRETO_RED WHERE ID_DECRETO = " +
                                           std::to_string(id))["N"]
                         .AsInteger();
    // The line is number 1 in entity 1, and number 1 in entity 2 belongs to the other decree.
    // Sending the line's id with the new entity therefore has to give it number 2 there, leave the
    // other decree's line as it was, and remove the row in entity 1, which the last count checks.
    Saved(Annulment({{"id", id}, {"entCodigo2", 2}, {"conDecretoRed", {Red(2, 100, line)}}}));
    EXPECT_EQ(Count("CON_DECRETO_RED WHERE ID_DECRETO = " + std::to_string(other["id"].get<int>()) +
                    " AND ENT_CODIGO = 2 AND SUP_NLANC = 1"),
              1);
    EXPECT_EQ(Count("CON_DECRETO_RED WHERE ID_DECRETO = " + std::to_string(id) +
                    " AND ENT_CODIGO = 2 AND SUP_NLANC = 2"),
              1);
    EXPECT_EQ(Count("CON_DECRETO_RED WHERE ID_DECRETO = " + std::to_string(id)), 1);
}

// The steps build on each other: after the first two updates the stored decree has number 5, law
// 11 and date 12/01/2024, and the refusals that follow are measured against that.
TEST_F(ConDecretosTest, AnUpdateSkipsTheChecksOfANewDecreeButNotItself) {
    const TJson stored = Saved(Valid());
    const int id = stored["id"];
    // The decree may change its date and its law: it no longer counts against itself.
    Saved(Valid({{"id", id}, {"decData", "12/01/2024"}, {"decDia", 12}}));
    Saved(Valid({{"id", id}, {"decData", "12/01/2024"}, {"decNlei", 11}}));
    // Other decrees still meet the number's rules.
    const TAnswer otherDate = Send("POST", Valid({{"decNlei", 11}, {"decData", "15/01/2024"}}));
    EXPECT_EQ(Messages(otherDate),
              std::vector<std::string>{"ndecreto2: Este número de decreto já se encontra "
                                       "cadastrado para esta lei em outra data."});
    // Here the date is the stored one and the law is back to 10, so the refusal is about the law
    // and names 11, the one the number is tied to.
    const TAnswer otherLaw = Send("POST", Valid({{"decData", "12/01/2024"}}));
    EXPECT_EQ(Messages(otherLaw),
              std::vector<std::string>{"decNlei: Este decreto já está vinculado a Lei n.º11."});
    // The balance checks of a new decree are skipped: a margin above the law's balance.
    Saved(Valid({{"id", id},
                 {"decData", "12/01/2024"},
                 {"decNlei", 20},
                 {"conDecretoSup", {Sup(1, 2000)}}}));
    // Law 20 releases nothing and the line asks for 2000. A new decree would be refused for that,
    // as the validation cases show, so finding the row proves that the update passed over the
    // check.
    EXPECT_EQ(Count("CON_DECRETOS WHERE DEC_NLEI = 20 AND DEC_VALOR = 2000"), 1);
}

TEST_F(ConDecretosTest, DeleteRefusalsComeInOrder) {
    const TJson decree = Saved(Annulment());
    const std::string id = std::to_string(decree["id"].get<int>());
    // Sets up both reasons for refusal directly in the table: a protocol, and a month that is not
    // January. Both must come back in a single answer, the protocol first.
    Session->Database()->ExecuteSql(
        "UPDATE CON_DECRETOS SET PROTOCOLO = 'TCE-1', MES_MES = 2 WHERE ID = " + id);
    const TAnswer refused = Answer(Session->Client().Delete(kDecretos + id));
    EXPECT_EQ(refused.Status, 400);
    // The parentheses around the expected vector are needed because the macro would otherwise
    // split its arguments at the comma between the two texts.
    EXPECT_EQ(Messages(refused),
              (std::vector<std::string>{
                  "DELETE: Não é possível realizar esta operação, pois o registro já foi "
                  "protocolado no TCE.",
                  "DELETE: Você está tentando excluir um Decreto com a data fora da competência "
                  "selecionada. Não é permitido o excluir um lançamento de um Decreto fora do "
                  "competência selecionada no momento"}));
    EXPECT_EQ(Count("CON_DECRETOS"), 1);

    // Both reasons have to be undone, as either would be enough to keep the decree.
    Session->Database()->ExecuteSql(
        "UPDATE CON_DECRETOS SET PROTOCOLO = NULL, MES_MES = 1 WHERE ID = " + id);
    const TAnswer deleted = Answer(Session->Client().Delete(kDecretos + id));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Decreto excluído.");
    // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty: the
    // lines went with their decree.
    EXPECT_EQ(Count("CON_DECRETOS") + Count("CON_DECRETO_SUP") + Count("CON_DECRETO_RED"), 0);
    const TAnswer missing = Answer(Session->Client().Delete(kDecretos + id));
    // Deleting an id that is gone answers 200 with status false, unlike an update of an unknown
    // id, which answers 400. A caller has to read the status in the body.
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Decreto não encontrado.");
}

TEST_F(ConDecretosTest, LookupsOfTheDecreeForm) {
    Saved(Valid());  // number 5 under law 10, 10/01/2024
    struct TCase {
        // The part after kDecretos, query included. The order of the segments differs between
        // routes: decretoperiodo takes law then number, decretoLei number then law.
        std::string Route;
        int Status;
        // The cases that expect 400 leave this null, and the loop does not look at it for them.
        TJson Data;         // the answer's "data" (when 200)
        std::string Error;  // the answer's "error" (when 400)
    };
    // A 0 in a path segment counts as missing and is answered as a required parameter. In the two
    // lookups on the number, 0 with status true means no conflict; otherwise the number or the law
    // already stored comes back. Code 1 is accepted for kind 3 and refused for kind 9, so the kind
    // takes part in that answer.
    const TCase cases[] = {
        {"decretoperiodo/10/5?decData=10/01/2024",
         200,
         {{"decreto", 0}, {"status", true}, {"mensagem", "Ok"}},
         ""},
        {"decretoperiodo/10/5?decData=11/01/2024",
         200,
         {{"decreto", 5},
          {"status", false},
          {"mensagem",
           "Este número de decreto já se encontra cadastrado para esta lei em outra "
           "data."}},
         ""},
        {"decretoperiodo/10/5", 400, nullptr, "O query params decData é obrigatório"},
        {"decretoLei/5/11",
         200,
         {{"lei", 10},
          {"status", false},
          {"mensagem", "Este decreto já está vinculado a Lei n.º10"}},
         ""},
        {"decretoLei/5/10", 200, {{"lei", 0}, {"status", true}, {"mensagem", "Ok"}}, ""},
        {"decretoLei/0/10", 400, nullptr, "O query params ndecreto2 é obrigatório"},
        {"decretoRepetido/10/1/5?decData=10/01/2024", 200, {{"decreto", 0}}, ""},
        {"decretoRepetido/0/1/5?decData=10/01/2024", 400, nullptr,
         "O query params decNlei é obrigatório"},
        // Law 10 releases 1,000 for kind 9, of which the decree saved above uses 100.
        {"saldodisponivel/10/9", 200, {{"saldodisponivel", 900.0}}, ""},
        {"saldodisponivel/10/0", 400, nullptr, "O query params leiTipoDecreto é obrigatório"},
        {"saldoestimativa/1500.0000000/1500.0000?decData=31/01/2024",
         200,
         {{"saldoEstimativa", 150.0}},
         ""},
        {"saldoestimativa/1500.0000000/1500.0000?decData=01/01/2024",
         200,
         {{"saldoEstimativa", 0.0}},
         ""},
        {"saldoestimativa/1500.0000000/1500.0000", 400, nullptr,
         "É necessário informar no query a decdata."},
        {"dotacaoorcamento/3/1",
         200,
         {{"desCodreduzido", "1"}, {"status", true}, {"Mensagem", "Ok"}},
         ""},
        {"dotacaoorcamento/3/999",
         200,
         {{"desCodreduzido", "999"}, {"status", false}, {"Mensagem", "Despesa não encontrada."}},
         ""},
        {"dotacaoorcamento/9/1",
         200,
         {{"desCodreduzido", "1"},
          {"status", false},
          {"Mensagem",
           "Quando a dotação não for prevista no orçamento a mesma deve ser "
           "suplementada através de um Crédito Especial."}},
         ""},
        {"dotacaoorcamento/0/1", 400, nullptr, "O query params decTipo é obrigatório"},
        {"dotacaoorcamento/3/0", 400, nullptr, "O query params desCodreduzido é obrigatório"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Route);
        const TAnswer answer = Get(c.Route);
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        // TJson keeps keys in the order they were written, and comparing two such objects depends
        // on it. Parsing both sides again as plain json sorts the keys, so only names and values
        // count.
        if (c.Status == 200)
            EXPECT_EQ(nlohmann::json::parse(answer.Body["data"].dump()),
                      nlohmann::json::parse(c.Data.dump()));
        else
            EXPECT_EQ(answer.Body["error"], c.Error);
    }
}

// What a decree by excess of revenue may use is the request's entity's: another entity's
// re-estimates of the same source and its decrees on that source are no part of it.
TEST_F(ConDecretosTest, TheExcessOfRevenueBalanceIsTheRequestsEntitys) {
    // Entity 2 gets a re-estimate of 400 and a decree of 100 on the same source. Its own balance
    // is then 300, while entity 1 keeps its 150. If the two were mixed, both would see 150 + 400 -
    // 100 = 450.
    auto db = Session->Database();
    for (const char* sql : {
             "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, EXE_ANO, ENT_CODIGO,"
             " REO_CATECONOMICA, REO_DESCRICAO) VALUES (2, 1, 2024, 2, '1', 'Impostos')",
             "INSERT INTO TBO_RECEITA_REESTIMATIVA (ID, EST_CODIGO, EXE_ANO, ENT_CODIGO,"
             " REO_CODIGO, EST_DATA) VALUES (2, 1, 2024, 2, 1, '2024-01-03')",
             "INSERT INTO TBO_RECEITA_REESTIMATIVA_FONTE (ID, EST_CODIGO, EXE_ANO, ENT_CODIGO,"
             " EST_TIPO, VALOR_ESTIMADO, PERC_FONTE, FONTE_IDUSO, FONTE_RECURSOS,"
             " DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO)"
             " VALUES (2, 1, 2024, 2, 1, 400, 0, 1, '500', 0, 1, 500, '0000')",
             // Entity 2's decree by excess of revenue raising its appropriation 1 by 100.
             "INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, NDECRETO2, DEC_NLEI, DEC_TIPO,"
             " DEC_DATA, DEC_VALOR, ENT_CODIGO, MES_MES) VALUES (900, 1, 2024, 1, 10, 3,"
             " '2024-01-05', 100, 2, 1)",
             "INSERT INTO CON_DECRETO_SUP (ID, ID_DECRETO, SUP_NLANC, SUP_CODRED, SUP_VALOR,"
             " DEC_NDECRETO, EXE_ANO, TIPO_DECRETO, ENT_CODIGO, MES_MES, SUP_DATA) VALUES (900,"
             " 900, 1, 1, 100, 1, 2024, 3, 2, 1, '2024-01-05')",
         })
        db->ExecuteSql(sql);
    const std::string route =
        "/api/v1/torvane/contabil/condecretos/saldoestimativa/1500.0000000/1500.0000"
        "?decData=31/01/2024";
    // Asks for the balance on behalf of the given entity, which the request names in its
    // "entidade" header. The route is the same for both entities, so only the header can make the
    // answers differ.
    const auto balanceOf = [&](const char* AEntity) {
        auto client = Session->Client();
        client.set_default_headers(
            {{"entidade", AEntity}, {"exercicio", "2024"}, {"competencia", "1"}});
        const TAnswer answer = Answer(client.Get(route));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        // A missing key gives -1, so it cannot be mistaken for a balance of 0, which is a real
        // expected value below.
        return answer.Body["data"].value("saldoEstimativa", -1.0);
    };
    EXPECT_DOUBLE_EQ(balanceOf("1"), 150.0);
    EXPECT_DOUBLE_EQ(balanceOf("2"), 300.0);
    // So does the balance a save of entity 1 checks: a decree by excess of revenue of 150 on
    // the source fits, one of 151 does not, whatever entity 2 re-estimated.
    const TAnswer over = Send("POST", Valid({{"decTipo", 3}, {"conDecretoSup", {Sup(1, 151)}}}));
    EXPECT_EQ(Messages(over),
              std::vector<std::string>{
                  "undefined: O Valor suplementado não pode ser maior que o disponível na "
                  "receita."});
    // Uses up the whole 150, so entity 1 drops to 0 while entity 2 stays at 300: a decree lowers
    // only the balance of its own entity.
    Saved(Valid({{"decTipo", 3}, {"conDecretoSup", {Sup(1, 150)}}}));
    EXPECT_DOUBLE_EQ(balanceOf("1"), 0.0);
    EXPECT_DOUBLE_EQ(balanceOf("2"), 300.0);
    // Clear does not touch the revenue tables, so these rows are removed here, from the source up
    // to the revenue. The decree and line with id 900 are left to the next SetUp.
    for (const char* sql : {"DELETE FROM TBO_RECEITA_REESTIMATIVA_FONTE WHERE ID = 2",
                            "DELETE FROM TBO_RECEITA_REESTIMATIVA WHERE ID = 2",
                            "DELETE FROM TBO_RECEITA WHERE ID = 2"})
        db->ExecuteSql(sql);
}

// The checks of one state only. The server reads the installation's state (the client
// information, INFO_CLIENTE row 1) when it starts, so each state has a server of its own,
// started again once the state is stored.
class ConDecretosStateTest : public ConDecretosTest {
protected:
    // Stores the state first and then stops and starts the server, since a change made while it
    // runs would not be noticed. UPDATE OR INSERT covers both a missing and an existing row 1.
    static void UseState(const char* AState) {
        // Session is null when the base set-up did not get as far as creating one. That failure is
        // already reported, so there is nothing to do here.
        if (Session == nullptr)
            return;
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {TFieldValue(std::string(AState))});
        testing_support::TServerProcess& server = Session->Server();
        server.Signal(SIGTERM);
        // The old process must have ended, and with code 0, before the new one starts; the
        // server's console text is printed if either step fails.
        ASSERT_EQ(server.WaitExit(), 0) << server.Console();
        ASSERT_TRUE(server.StartListening()) << server.Console();
    }
    // Whether the messages of a save hold one that starts with APrefix.
    static bool Has(const std::vector<std::string>& AMessages, const std::string& APrefix) {
        // rfind with position 0 can only match at the very start of the text, which makes it a
        // prefix test. Other refusals may be in the list without disturbing the result.
        return std::any_of(AMessages.begin(), AMessages.end(),
                           [&](const std::string& AText) { return AText.rfind(APrefix, 0) == 0; });
    }
    // Another kind of decree with the number, law and date of a stored one, first without its
    // publication, then with it; AMs and AMt tell which state's checks must answer.
    static void CheckState(bool AMs, bool AMt) {
        // The stored decree names its publication so that this save passes in both states.
        Saved(Valid({{"dataPublicacao", "12/01/2024"}, {"veicComunicacao", "Diário Oficial"}}));
        const std::string sameNumber =
            "decNdecreto: Já existe um decreto cadastrado para lei no período informado.";
        const std::vector<std::string> unpublished =
            Messages(Send("POST", Valid({{"decTipo", 8}})));
        EXPECT_EQ(Has(unpublished, sameNumber), AMs) << ::testing::PrintToString(unpublished);
        EXPECT_EQ(Has(unpublished, "dataPublicacao: O campo data da publicação está em branco."),
                  AMt)
            << ::testing::PrintToString(unpublished);
        EXPECT_EQ(
            Has(unpublished, "veicComunicacao: O campo veículo de comunicação está em branco."),
            AMt)
            << ::testing::PrintToString(unpublished);
        const std::vector<std::string> published =
            Messages(Send("POST", Valid({{"decTipo", 8},
                                         {"dataPublicacao", "12/01/2024"},
                                         {"veicComunicacao", "Diário Oficial"}})));
        EXPECT_EQ(Has(published, sameNumber), AMs) << ::testing::PrintToString(published);
        // With the publication given, neither field may be reported, whichever state is running.
        EXPECT_FALSE(Has(published, "dataPublicacao:")) << ::testing::PrintToString(published);
        EXPECT_FALSE(Has(published, "veicComunicacao:")) << ::testing::PrintToString(published);
    }
};

class ConDecretosMsTest : public ConDecretosStateTest {
protected:
    // This hides the inherited static method, so the base version has to be called by name. It
    // must run first: UseState needs the Session it creates.
    static void SetUpTestSuite() {
        ConDecretosTest::SetUpTestSuite();
        UseState("MS");
    }
};

class ConDecretosMtTest : public ConDecretosStateTest {
protected:
    // Follows the same steps as the suite above, with its own restart, so the order in which the
    // two suites run does not matter.
    static void SetUpTestSuite() {
        ConDecretosTest::SetUpTestSuite();
        UseState("MT");
    }
};

// "MS": another kind of decree may not take the number, law and date of a stored one.
TEST_F(ConDecretosMsTest, TheNumberOfAnotherKindIsRefused) {
    // The second argument also checks that the publication fields are not demanded in this state.
    CheckState(true, false);
}

// "MT": a decree names its publication.
TEST_F(ConDecretosMtTest, TheDecreeNamesItsPublication) {
    // Here the repeated number, law and date must not be refused, since that rule belongs to the
    // other state.
    CheckState(false, true);
}

}  // namespace condecretos_tests
