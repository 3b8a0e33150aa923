// The revenue annulments over HTTP: the save with its source rows, numbers and posting in one
// transaction; the rules of the save as a table; the entry's balance, also for annulments sent
// at once; the delete's checks and
// what a delete removes; the sources offered for an annulment; the annulment note (tag 156) and
// the annulment notes of extra-budget receipts and payments (tags 209 to 212).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace con_lanc_receita_anulacao_tests {

using TJson = nlohmann::ordered_json;

// Ends in a slash: Delete appends the ID to it, and the tests append "?ranuCodigo=1" or
// "detalhe/?ranuCodigo=1".
const std::string kRoot = "/api/v1/torvane/contabil/lancreceitaanulacao/";
const std::string kFontes = "/api/v1/torvane/contabil/fontesreceitaanul/";
// The trailing blank belongs to the message: Entries compares whole texts, so trimming it here
// breaks the balance tests.
const std::string kSaldo = "O valor Anulado está maior que o valor disponível da receita. ";
// Answered under two paths: "valorAnulado" when there are rows with another sum, "valor_anulado"
// when the row list is empty.
const std::string kTotal = "O valor da anulação deve ser igual ao valor dos dados Financeiros.";
// The entry 21 (1,000.00 on 05/03/2024, bank rows 600.00 on account 5 source 1.500 and 400.00 on
// account 6 source 1.501), the withholding entry 22 and the RPPS investment entry 23.
constexpr int kEntrada = 9821;
// Differs from entry 21 in REC_TIPO 'C' and has no bank rows. That type is what makes the delete
// of its annulment fail.
constexpr int kRetencao = 9822;
// MOV_INVESTIMENTO 1 marks this entry; an annulment of it must stay out of the list and the
// detail.
constexpr int kInvestimento = 9823;

// Holds what the tests share: the suite's entries and bank rows, written once through Session, and
// helpers that build request bodies, send them and read the result back from the database. The
// annulments, their source rows and the queue are emptied before each test. The entry rows are
// not, so a row that a test adds to another table is still there for the tests after it.
class ConLancReceitaAnulacaoTest : public testing_support::TSessionSuite {
protected:
    // Hides the base's function of the same name, so it has to call that one itself, and first:
    // the statements below need the Session.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal failure in the base ends the base's function, not this one. Without this check
        // the SQL below would run on a session that did not start.
        if (::testing::Test::HasFatalFailure())
            return;
        // The entity's bank accounts its documents move money on.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (0, 1, 'Conta 0', '11111190000') MATCHING (COC_CODIGO)");
        // Accounts 5 and 6 are those of entry 21's two bank rows. MATCHING on the code overwrites
        // an account that exists already instead of failing on it.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (5, 1, 'Conta 5', '11111190000') MATCHING (COC_CODIGO)");
        // The second account lets an annulment have two source rows that differ in account as well
        // as in source.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (6, 1, 'Conta 6', '11111190000') MATCHING (COC_CODIGO)");
        // ID_LVRDIARIO 98210 ties the two bank rows to entry 21, and their 600.00 and 400.00 add
        // up to its 1,000.00: change one amount and the expected remainders change too. The
        // revenue's parts 1, 1, 1, 2, 5, 0, 1, 0 are what the list later shows as
        // 1.1.1.2.5.0.1.0.00.00.
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                 " REO_CATECONOMICA, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA,"
                 " REO_SUBALINEA, REO_SUBALINEA1, REO_SUBALINEA2, REO_DESCRICAO) VALUES (9811,"
                 " 811, 1, 2024, '1', '1', '1', '2', '5', '0', '1', '0', 'IPTU')",
                 "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, ENT_CODIGO, EXE_ANO, ID_RECEITA,"
                 " REO_CODIGO, REC_DATA, REC_VALOR, REC_TIPO, MES_MES, REC_DIA, ID_LVRDIARIO)"
                 " VALUES (9821, 21, 1, 2024, 9811, 811, '2024-03-05', 1000, 'N', 3, 5, 98210)",
                 "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, ENT_CODIGO, EXE_ANO, ID_RECEITA,"
                 " REO_CODIGO, REC_DATA, REC_VALOR, REC_TIPO, MES_MES, REC_DIA, ID_LVRDIARIO)"
                 " VALUES (9822, 22, 1, 2024, 9811, 811, '2024-03-05', 50, 'C', 3, 5, 98220)",
                 "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, ENT_CODIGO, EXE_ANO, ID_RECEITA,"
                 " REO_CODIGO, REC_DATA, REC_VALOR, REC_TIPO, MES_MES, REC_DIA, ID_LVRDIARIO,"
                 " MOV_INVESTIMENTO) VALUES (9823, 23, 1, 2024, 9811, 811, '2024-03-05', 70, 'N',"
                 " 3, 5, 98230, 1)",
                 "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_NLANC, COC_CODIGO,"
                 " ID_LVRDIARIO, CCL_OPERACAO, CCL_VALOR, FONTE_IDUSO, FONTE_RECURSOS,"
                 " DESDOBRAMENTO_FONTE) VALUES (98211, 2024, 1, 1, 5, 98210, 'CD', 600, 1, 500, 0)",
                 "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_NLANC, COC_CODIGO,"
                 " ID_LVRDIARIO, CCL_OPERACAO, CCL_VALOR, FONTE_IDUSO, FONTE_RECURSOS,"
                 " DESDOBRAMENTO_FONTE) VALUES (98212, 2024, 1, 1, 6, 98210, 'CD', 400, 1, 501, 0)",
                 "UPDATE OR INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES)"
                 " VALUES (2024, 1, 3) MATCHING (EXE_ANO, ENT_CODIGO, MES)",
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                 " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)"})
            Sql(sql);
    }
    // Runs before each test, so numbering starts at 1 again and the tests can count whole tables
    // without a filter. A test that needs a fresh balance halfway has to clear the rows itself.
    void SetUp() override {
        for (const char* table :
             {"CON_LANC_RECEITA_ANULACAO", "CON_LANC_RECEITA_ANUL_FONTE", "CON_NCLISTA_GERACAO"})
            Sql(std::string("DELETE FROM ") + table);
    }

    // Static, like the other helpers, so that the lambdas and the local TDrop struct in the tests
    // can call it without an object.
    static void Sql(const std::string& ASql) { Session->Database()->ExecuteSql(ASql); }
    // Gives the first field of the answer as text, and "null" both for no row and for a NULL
    // field. A query that checks several fields therefore joins them into one. Amounts get "|| ''"
    // in the SQL, which makes the database write them with their two decimals, as in "100.00".
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // Sets March as the selected month, which is why the fixtures are dated in March and an April
    // date breaks the month rule.
    static httplib::Headers Context() { return {{"competencia", "3"}}; }
    // Anything other than "PUT" is posted. The number is part of the body, so both verbs go to the
    // same address.
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        return Answer(AMethod == "PUT"
                          ? client.Put(kRoot, Context(), ABody.dump(), "application/json")
                          : client.Post(kRoot, Context(), ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(APath, Context()));
    }
    // Takes the ID as text so that a test can also send one that is no number, such as "abc".
    static TAnswer Delete(const std::string& AId) {
        return Answer(Session->Client().Delete(kRoot + AId, Context()));
    }
    // Turns a refusal into its pairs of path and message, in the order answered, so that one
    // comparison checks texts, order and count.
    static std::vector<std::pair<std::string, std::string>> Entries(const TAnswer& AAnswer) {
        std::vector<std::pair<std::string, std::string>> entries;
        // A saved annulment answers an object and a general failure a plain text; both give an
        // empty list here.
        if (AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }

    // With the fixed use 1, AFonte 500 stands for source 1.500, as in entry 21's bank row. The seq
    // goes out as 0; the stored rows are expected to be numbered from 1.
    static TJson Fonte(int AConta, int AFonte, double AValor) {
        return TJson{{"seq", 0},
                     {"cocCodigo", AConta},
                     {"fonteIduso", 1},
                     {"fonteRecursos", AFonte},
                     {"desdobramentoFonte", 0},
                     {"valorAnulado", AValor}};
    }
    // A new annulment of entry 21 on 10/03/2024 with the given source rows.
    static TJson Anulacao(double AValor, TJson AFontes) {
        // The number 0 marks a new annulment. Tests that move ranuData leave mesMes at 3 and still
        // expect the month message, so it is the date that the month rule goes by.
        return TJson{{"ranuCodigo", 0},
                     {"idLancreceita", kEntrada},
                     {"recNlanc", 21},
                     {"ranuData", "10/03/2024"},
                     {"mesMes", 3},
                     {"ranuDia", 10},
                     {"ranuValor", AValor},
                     {"ranuHistorico", "Devolução ao contribuinte"},
                     {"receitaFinanceiro", std::move(AFontes)}};
    }
    // Divides the value 60 to 40, as entry 21 is divided over its accounts: 100 gives 60.00 and
    // 40.00, and 50 gives 30.00 and 20.00. Some values leave fractions of a cent in the rows:
    // 100.01 gives 60.006 and 40.004.
    static TJson Split(double AValor) {
        return TJson::array({Fonte(5, 500, AValor * 0.6), Fonte(6, 501, AValor * 0.4)});
    }
    // An annulment stored straight in the database, of entry AEntry; its ID.
    static int Stored(int AEntry, int ANumber, const std::string& AData,
                      const std::string& AProtocolo = "") {
        // Passes by the service, so a test can have rows that a save would refuse, such as one
        // dated in April or one with a protocol. The value is fixed at 10.00, no source rows are
        // written, and an empty AProtocolo is stored as NULL.
        Sql("INSERT INTO CON_LANC_RECEITA_ANULACAO (RANU_CODIGO, ENT_CODIGO, EXE_ANO, RANU_DATA,"
            " RANU_VALOR, RANU_HISTORICO, ID_LANCRECEITA, REC_NLANC, PROTOCOLO) VALUES (" +
            std::to_string(ANumber) + ", 1, 2024, '" + AData + "', 10, 'Fixture', " +
            std::to_string(AEntry) + ", 0, " +
            (AProtocolo.empty() ? "NULL" : "'" + AProtocolo + "'") + ")");
        // The insert names no ID, so it is read back by number. ANumber must be unused in entity
        // 1, or the ID returned may be that of another row.
        return std::stoi(Text("SELECT ID FROM CON_LANC_RECEITA_ANULACAO WHERE RANU_CODIGO = " +
                              std::to_string(ANumber) + " AND ENT_CODIGO = 1"));
    }
};

// Follows two annulments of one entry from the save through the stored rows, the queue and the
// entry's total to the list, the detail and the offered sources. The amounts build on each other:
// 100.00 first, then 50.00.
TEST_F(ConLancReceitaAnulacaoTest, InsertNumbersStoresSourcesWithinTheAnnulmentAndQueues) {
    // An annulment of another entity neither blocks nor shares the numbering.
    Sql("INSERT INTO CON_LANC_RECEITA_ANULACAO (RANU_CODIGO, ENT_CODIGO, EXE_ANO, RANU_VALOR,"
        " ID_LANCRECEITA) VALUES (7, 2, 2024, 1, 0)");
    const TAnswer first = Send("POST", Anulacao(100, Split(100)));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const TJson& data = first.Body["data"];
    // Entity 2 already has number 7; counting over all entities would give 8 here.
    EXPECT_EQ(data.value("ranuCodigo", 0), 1);
    const int id = data.value("id", 0);
    EXPECT_GT(id, 0);
    // Both posting numbers come back with the save itself, so the annulment is already posted when
    // the answer arrives.
    EXPECT_GT(data.value("idLvrdiario", 0), 0);
    EXPECT_GT(data.value("lvrRazaoFinanceiro", 0), 0);
    EXPECT_TRUE(data["processoContabilizacao"].is_object()) << data.dump();
    // The two sources are on different accounts: each keeps its own row, numbered within the
    // annulment; from 2023 on the national parts come from the use, source and breakdown.
    EXPECT_EQ(Text("SELECT LIST(SEQ || ':' || COC_CODIGO || ':' || VALOR_ANULADO || ':'"
                   " || DRGRP_CODIGO || ':' || DRESP_CODIGO || ':' || DESTREC_CODIGO, ' ')"
                   " FROM (SELECT * FROM CON_LANC_RECEITA_ANUL_FONTE WHERE ID_RECEITA_ANUL = " +
                   std::to_string(id) + " ORDER BY SEQ)"),
              "1:5:60.00:1:500:0000000 2:6:40.00:1:501:0000000");
    // One queue row for table 9, whose key names the entry's number and the annulment's. A second
    // row would lengthen the list and fail the comparison.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || ':' || " + std::string(book_queue_keys::kDocument) +
                   ") FROM CON_NCLISTA_GERACAO"),
              "9:rec_nlanc=21 ranu_codigo=1");
    // The annulled total is kept on the entry's own row, and the save has to bring it up to date.
    EXPECT_EQ(Text("SELECT REC_VALOR_ANULADO || '' FROM CON_LANC_RECEITA WHERE ID = 9821"),
              "100.00");

    // A second annulment of the same entry shows that the row numbers start at 1 again within it,
    // while the entry's total adds up: 100.00 + 50.00 = 150.00.
    const TAnswer second = Send("POST", Anulacao(50, Split(50)));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    const int secondId = second.Body["data"].value("id", 0);
    EXPECT_EQ(second.Body["data"].value("ranuCodigo", 0), 2);
    EXPECT_EQ(Text("SELECT LIST(SEQ, ',') FROM (SELECT SEQ FROM CON_LANC_RECEITA_ANUL_FONTE"
                   " WHERE ID_RECEITA_ANUL = " +
                   std::to_string(secondId) + " ORDER BY SEQ)"),
              "1,2");
    EXPECT_EQ(Text("SELECT REC_VALOR_ANULADO || '' FROM CON_LANC_RECEITA WHERE ID = 9821"),
              "150.00");

    // The list: the entry's remaining value, its classification and bank account.
    const TAnswer list = Get(kRoot + "?ranuCodigo=1");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const auto& rows = list.Body["data"]["conLancReceitaAnulacaos"];
    // Stops here when the row is missing, since the lines below index it.
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    // 1,000.00 less both annulments, 100.00 and 50.00, although the list was asked for number 1
    // alone.
    EXPECT_EQ(rows[0].value("recValor", 0.0), 850.0);
    EXPECT_EQ(rows[0].value("rubrica", ""), "1.1.1.2.5.0.1.0.00.00");
    EXPECT_EQ(rows[0].value("reoDescricao", ""), "IPTU");
    // Entry 21 has bank rows on accounts 5 and 6; the list gives one row for the annulment, with
    // account 5.
    EXPECT_EQ(rows[0].value("cocCodigo", 0), 5);
    EXPECT_EQ(rows[0].value("recTipo", ""), "N");

    // The detail offers the entry's sources with what this annulment takes and what the others
    // leave.
    const TAnswer detail = Get(kRoot + "detalhe/?ranuCodigo=1");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const auto& fontes = detail.Body["data"]["dadosFinanceiros"];
    ASSERT_EQ(fontes.size(), 2u) << detail.Body.dump();
    EXPECT_EQ(fontes[0].value("codConta", 0), 5);
    EXPECT_EQ(fontes[0].value("valorLancamento", 0.0), 600.0);
    // This annulment took 60.00 of the 600.00 on account 5.
    EXPECT_EQ(fontes[0].value("ranuValor", 0.0), 60.0);
    // 600.00 less the 30.00 that the second annulment took there. This annulment's own 60.00 is
    // not deducted, as an edit may use it again.
    EXPECT_EQ(fontes[0].value("disponivel", 0.0), 570.0);
    // The detail gives its sources under dadosFinanceiros; the list under the name the save uses
    // comes back empty.
    EXPECT_TRUE(detail.Body["data"]["receitaFinanceiro"].empty());

    // A new annulment is offered what every stored one leaves.
    const TAnswer offered = Get(kFontes + std::to_string(kEntrada) + "/0");
    // The 0 at the end of the address stands for an annulment that has no number yet, so there are
    // no own rows to leave out.
    ASSERT_EQ(offered.Status, 200) << offered.Body.dump();
    const auto& sources = offered.Body["data"]["anulReceitasFontes"];
    ASSERT_EQ(sources.size(), 2u) << offered.Body.dump();
    EXPECT_EQ(sources[1].value("codConta", 0), 6);
    // 400.00 on account 6 less 40.00 and 20.00 from the two stored annulments.
    EXPECT_EQ(sources[1].value("disponivel", 0.0), 340.0);
    // A number that cannot be read is answered with a plain text in data, not with a list of
    // paths.
    const TAnswer bad = Get(kFontes + std::to_string(kEntrada) + "/x");
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao requisitar as fontes da receita de anulação ")
        << bad.Body.dump();
}

TEST_F(ConLancReceitaAnulacaoTest, UpdateWritesTheAnnulmentOnlyAndAnUnknownNumberNothing) {
    const TAnswer created = Send("POST", Anulacao(100, Split(100)));
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    // The single row of 80.00 matches the new value, so the rule on the total passes. It also
    // differs from the two stored rows, which shows below that it is not written.
    TJson update = Anulacao(80, TJson::array({Fonte(5, 500, 80)}));
    // The change finds its annulment by this number; the first save of the test was given 1.
    update["ranuCodigo"] = 1;
    update["ranuHistorico"] = "Devolução revista";
    const TAnswer updated = Send("PUT", update);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(Text("SELECT RANU_HISTORICO || ':' || RANU_VALOR FROM CON_LANC_RECEITA_ANULACAO"
                   " WHERE RANU_CODIGO = 1 AND ENT_CODIGO = 1"),
              "Devolução revista:80.00");
    // An update keeps the stored source rows; the entry's total follows the new value.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA_ANUL_FONTE"), "2");
    // The total goes from 100.00 to 80.00: the new value replaces the old one and is not added to
    // it.
    EXPECT_EQ(Text("SELECT REC_VALOR_ANULADO || '' FROM CON_LANC_RECEITA WHERE ID = 9821"),
              "80.00");

    // A number no annulment has is refused, and nothing is written.
    update["ranuCodigo"] = 77;
    const TAnswer unknown = Send("PUT", update);
    EXPECT_EQ(unknown.Status, 400) << unknown.Body.dump();
    EXPECT_EQ(unknown.Body["data"], "Não foi possível salvar a anulação da receita");
    // The reason is looked for inside the error text, which may hold more than this sentence.
    EXPECT_NE(unknown.Body.value("error", "").find("Anulação de Receita não localizada."),
              std::string::npos)
        << unknown.Body.dump();
    // Still the one annulment: the unknown number 77 did not create a second.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA_ANULACAO"), "1");
}

// Each case is a body that breaks the named rule, with the full list of entries expected for it. A
// body that breaks several rules gets all of them in one answer, so a new rule in the service may
// lengthen more than one of these lists.
TEST_F(ConLancReceitaAnulacaoTest, EveryBrokenRuleIsAnsweredWithItsPath) {
    const std::string mes =
        "Atenção! você está tentando lançar uma Anulação de Receita com a data no mês de ";
    // The month's name goes between the two parts, and this one brings its own leading blank. With
    // April it reads "no mês de Abril Não é"; with no name, the blank that ends the first part and
    // this one stand side by side.
    const std::string foraMes =
        " Não é permitido o lançamento de uma Anulação de Receita fora do mês selecionado no "
        "momento.";
    const std::string foraExercicio =
        "Você está tentando lançar uma Anulação de Receita com a data fora do exercício "
        "selecionado. Não é permitido o lançamento de uma Anulação de Receita fora do exercício "
        "selecionado no momento.";
    using TEntries = std::vector<std::pair<std::string, std::string>>;
    // Name appears in the failure output alone; Expected is compared in order.
    struct TCase {
        const char* Name;
        TJson Body;
        TEntries Expected;
    };
    // The protocol in the sent body is enough to be refused: no annulment is stored at this point.
    TJson protocolado = Anulacao(100, Split(100));
    protocolado["protocolo"] = "P-1";
    // Still in 2024 and after the entry, so the month rule is the one rule it breaks.
    TJson abril = Anulacao(100, Split(100));
    abril["ranuData"] = "10/04/2024";
    // In the selected month but four days before the entry of 05/03/2024, so the rule on the
    // entry's date is tested by itself.
    TJson antes = Anulacao(100, Split(100));
    antes["ranuData"] = "01/03/2024";
    // The number 5 makes the loop send this one as a change. No annulment 5 is stored, yet the
    // expected answer is the broken rules and not the message for an unknown number: the rules are
    // answered first.
    TJson semData = Anulacao(100, Split(100));
    semData["ranuCodigo"] = 5;
    semData["ranuData"] = "";
    // The empty body has neither value nor rows and gets no message about the total. In the case
    // below the value, one cent less, 99.99 against 100.00, is enough to be refused. The month
    // message has an empty path.
    const std::vector<TCase> cases = {
        {"empty body",
         TJson::object(),
         {{"idLancreceita", "Por favor, escolha um lançamento de receita."},
          {"ranuValor", "O valor da anulação não pode ser zerado. "},
          {"ranuHistorico", "O campo motivo está em branco. Por favor, preencha."},
          {"exeAno", foraExercicio},
          {"", mes + " " + foraMes.substr(1)}}},
        {"protocolled",
         protocolado,
         {{"protocolo",
           "Esta anulação não pode ser alterada, pois a competência já foi protocolada."}}},
        {"sources below the value",
         Anulacao(100, TJson::array({Fonte(5, 500, 99.99)})),
         {{"valorAnulado", kTotal}}},
        {"no source rows", Anulacao(100, TJson::array()), {{"valor_anulado", kTotal}}},
        {"another month", abril, {{"", mes + "Abril" + foraMes}}},
        {"before the entry",
         antes,
         {{"ranuData",
           "A data da Anulação não pode ser anterior a data de Lançamento da Receita."}}},
        // A change without a date: the month name is empty, two blanks follow "no mês de".
        {"update without date",
         semData,
         {{"exeAno", foraExercicio}, {"", mes + " " + foraMes.substr(1)}}}};
    for (const TCase& c : cases) {
        // The empty body has no ranuCodigo; value() then gives 0, and it is posted as a new
        // annulment.
        const TAnswer answer = Send(c.Body.value("ranuCodigo", 0) > 0 ? "PUT" : "POST", c.Body);
        EXPECT_EQ(answer.Status, 400) << c.Name << ": " << answer.Body.dump();
        EXPECT_EQ(Entries(answer), c.Expected) << c.Name << ": " << answer.Body.dump();
    }
    // A date that is none stops the checks with its failure.
    TJson invalida = Anulacao(100, Split(100));
    // Written as a date should be, but February 2024 ends on the 29th. The one entry expected has
    // the path "undefined", and its text is left unchecked.
    invalida["ranuData"] = "31/02/2024";
    const TAnswer invalid = Send("POST", invalida);
    // The next line reads the first entry, so an empty list has to stop the test here.
    ASSERT_EQ(Entries(invalid).size(), 1u) << invalid.Body.dump();
    EXPECT_EQ(Entries(invalid)[0].first, "undefined");
    // Covers all the refused requests above at once: none left an annulment, and none a queue row.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA_ANULACAO"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO"), "0");
}

// Works on what 900.00 leaves of the entry, 100.00: one cent more is refused in several forms, and
// exactly 100.00 passes.
TEST_F(ConLancReceitaAnulacaoTest, TheEntrysBalanceHoldsForEveryNewAnnulment) {
    // Uses up most of the 1,000.00; all the refusals below depend on this annulment being stored.
    ASSERT_EQ(Send("POST", Anulacao(900, Split(900))).Status, 200);
    // 1,000.00 with 900.00 annulled: 100.01 is refused, also when the number comes as null.
    const TAnswer above = Send("POST", Anulacao(100.01, Split(100.01)));
    // Split gives rows of 60.006 and 40.004, which come to 100.01 and so match the value. The
    // balance is the one rule left to break.
    EXPECT_EQ(Entries(above),
              (std::vector<std::pair<std::string, std::string>>{{"ranuValor", kSaldo}}))
        << above.Body.dump();
    // A null number has to count as a new annulment; if it were taken for a change, the balance
    // check for new ones could be missed.
    TJson nullNumber = Anulacao(100.01, Split(100.01));
    nullNumber["ranuCodigo"] = nullptr;
    const TAnswer nullAbove = Send("POST", nullNumber);
    EXPECT_EQ(Entries(nullAbove),
              (std::vector<std::pair<std::string, std::string>>{{"ranuValor", kSaldo}}))
        << nullAbove.Body.dump();
    // Sources of 60.005 and 40.004 come to 100.009, cut to 100.00: they do not make 100.01;
    // they do make 100.00, but a source row keeps cents only, so they are refused rather than
    // stored as 60.01 and 40.00, and nothing is kept.
    const TJson fontes = TJson::array({Fonte(5, 500, 60.005), Fonte(6, 501, 40.004)});
    const TAnswer cut = Send("POST", Anulacao(100.01, fontes));
    // Both rules break: the rows count as 100.00 against 100.01, and 100.01 is more than the
    // 100.00 left. The message on the total comes first.
    EXPECT_EQ(Entries(cut), (std::vector<std::pair<std::string, std::string>>{
                                {"valorAnulado", kTotal}, {"ranuValor", kSaldo}}))
        << cut.Body.dump();
    // Here the value passes both rules, since the rows count as 100.00 and that much is left. The
    // refusal comes from the amount 60.005 itself, which the message writes with a decimal comma.
    const TAnswer fractions = Send("POST", Anulacao(100, fontes));
    EXPECT_EQ(fractions.Status, 400) << fractions.Body.dump();
    EXPECT_NE(fractions.Body.dump().find("O valor 60,005 do campo valorAnulado tem mais casas "
                                         "decimais do que o campo guarda (2 casas decimais)."),
              std::string::npos)
        << fractions.Body.dump();
    // The one row is the annulment of 900.00, and the entry's total below has not moved either.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA_ANULACAO"), "1");
    EXPECT_EQ(Text("SELECT REC_VALOR_ANULADO || '' FROM CON_LANC_RECEITA WHERE ID = 9821"),
              "900.00");
    // An annulment may take the balance down to zero: 900.00 + 100.00 equals the entry's 1,000.00.
    const TAnswer exact = Send("POST", Anulacao(100, Split(100)));
    ASSERT_EQ(exact.Status, 200) << exact.Body.dump();
    // The refused requests in between used up no number.
    EXPECT_EQ(exact.Body["data"].value("ranuCodigo", 0), 2);
    EXPECT_EQ(Text("SELECT REC_VALOR_ANULADO || '' FROM CON_LANC_RECEITA WHERE ID = 9821"),
              "1000.00");
}

// Annulments that race for one entry's balance run one after the other: those that fit pass,
// the others get the balance message, and what is stored is what was answered.
TEST_F(ConLancReceitaAnulacaoTest, ParallelAnnulmentsNeverAnnulMoreThanTheEntryHolds) {
    // Passing is the number of requests that fit: the entry's 1,000.00 divided by Value, rounded
    // down, and at most Annulments.
    struct TLoad {
        int Annulments;
        double Value;
        int Passing;
    };
    // 1,000.00: one of two 600.00; six of eight 142.86 (a seventh would make 1,000.02).
    for (const TLoad& load : {TLoad{2, 600, 1}, TLoad{8, 142.86, 6}}) {
        // Names the load in the failure output; the checks below are the same lines for both
        // loads.
        SCOPED_TRACE(std::to_string(load.Annulments) + " x " + std::to_string(load.Value));
        // SetUp runs once for the whole test, so the second load would otherwise start with the
        // 600.00 of the first already annulled.
        for (const char* table : {"CON_LANC_RECEITA_ANULACAO", "CON_LANC_RECEITA_ANUL_FONTE"})
            Sql(std::string("DELETE FROM ") + table);
        // The requests are alike and differ in timing alone. All the rows go to account 5, in the
        // second load 857.16 against its bank row of 600.00, so the limit under test is that of
        // the entry, not of one account.
        const auto answers = AllAtOnce(load.Annulments, [&](int) {
            return Send("POST", Anulacao(load.Value, TJson::array({Fonte(5, 500, load.Value)})));
        });
        // Fewer passes would mean that an annulment that fits was refused, more that two requests
        // counted on the same balance.
        EXPECT_EQ(Passed(answers, kSaldo), load.Passing);
        // Amounts are summed in whole cents, so the comparisons below are exact. In doubles, six
        // times 142.86 need not equal the stored sum.
        long long answered = 0;
        std::vector<int> numbers;
        for (const TAnswer& answer : answers)
            if (answer.Status == 200) {
                // Rounds instead of cutting, because 142.86 * 100 may come out slightly below
                // 14286 in a double.
                answered += std::llround(answer.Body["data"]["ranuValor"].get<double>() * 100);
                numbers.push_back(answer.Body["data"].value("ranuCodigo", 0));
            }
        // adjacent_find compares neighbours, so the numbers must be sorted first. Reaching the end
        // means no two annulments were given the same number.
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
        // Turns the database's text into cents, "857.16" into 85716. The sums below use COALESCE
        // because a SUM over no rows is NULL, which Text gives as "null", and stod throws on that.
        const auto cents = [](const std::string& AAmount) {
            return std::llround(std::stod(AAmount) * 100);
        };
        EXPECT_EQ(cents(Text("SELECT COALESCE(SUM(RANU_VALOR), 0) || '' FROM"
                             " CON_LANC_RECEITA_ANULACAO")),
                  answered);
        // Every request has one source row of its full value, so the source rows must add up to
        // the same amount as the annulments.
        EXPECT_EQ(cents(Text("SELECT COALESCE(SUM(VALOR_ANULADO), 0) || '' FROM"
                             " CON_LANC_RECEITA_ANUL_FONTE")),
                  answered);
        // The third record of the same amount, on the entry's row. A lost update between two
        // requests would show here as a smaller total.
        EXPECT_EQ(cents(Text("SELECT REC_VALOR_ANULADO || '' FROM CON_LANC_RECEITA"
                             " WHERE ID = 9821")),
                  answered);
        // What the list gives as the entry's remaining value.
        const TAnswer list = Get(kRoot + "?ranuCodigo=1");
        ASSERT_EQ(list.Status, 200) << list.Body.dump();
        // The tables were emptied, so one of the annulments that passed has number 1. If the field
        // is missing, the default of -1 fails the next check.
        const double left = list.Body["data"]["conLancReceitaAnulacaos"][0].value("recValor", -1.0);
        EXPECT_GE(left, 0);
        // In cents: 100000 - 60000 = 40000 for the first load, and 100000 - 85716 = 14284 for the
        // second, two cents too few for a seventh annulment.
        EXPECT_EQ(std::llround(left * 100), 100000 - answered);
        EXPECT_EQ(answered, std::llround(load.Passing * load.Value * 100));
    }
}

// The fields are sent as null, not left out. They must reach the database as NULL and not as 0,
// and the save must still succeed.
TEST_F(ConLancReceitaAnulacaoTest, NullArgumentsAreStoredAsNull) {
    TJson body = Anulacao(10, TJson::array({Fonte(5, 500, 10)}));
    body["ranuCodigo"] = nullptr;
    body["ranuTipo"] = nullptr;
    // The day is not filled in from ranuData, though that says the 10th: NULL is expected below.
    body["ranuDia"] = nullptr;
    body["receitaFinanceiro"][0]["desdobramentoFonte"] = nullptr;
    const TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // In SQL one NULL makes the whole joined text NULL, so each field is first replaced by -1,
    // which stands for NULL here.
    EXPECT_EQ(Text("SELECT COALESCE(RANU_TIPO, -1) || ':' || COALESCE(RANU_DIA, -1) FROM"
                   " CON_LANC_RECEITA_ANULACAO"),
              "-1:-1");
    // Without a breakdown there is no national part to build from it: NULL is stored, where a
    // breakdown of 0 gives "0000000".
    EXPECT_EQ(Text("SELECT COALESCE(DESDOBRAMENTO_FONTE, -1) || ':' || COALESCE(DESTREC_CODIGO,"
                   " 'null') FROM CON_LANC_RECEITA_ANUL_FONTE"),
              "-1:null");
}

// Makes the queue's insert fail to show that the annulment, its source rows and the entry's total
// belong to the same transaction as the queue row.
TEST_F(ConLancReceitaAnulacaoTest, AFailingQueueLeavesNothingSaved) {
    // The exception has to exist before the trigger that raises it.
    Sql("CREATE EXCEPTION TESTE_FILA_BLOQUEADA 'Fila indisponível'");
    Sql("CREATE TRIGGER TESTE_FILA_BI FOR CON_NCLISTA_GERACAO BEFORE INSERT AS"
        " BEGIN EXCEPTION TESTE_FILA_BLOQUEADA; END");
    // Declared outside the block so that the answer outlives it: the checks run after the trigger
    // is gone.
    TAnswer failed;
    {
        // The destructor removes the trigger even if the request throws; left in place, it would
        // make the queueing saves of later tests fail. The trigger goes first, because the
        // database does not drop an exception that is still in use.
        struct TDrop {
            ~TDrop() {
                Sql("DROP TRIGGER TESTE_FILA_BI");
                Sql("DROP EXCEPTION TESTE_FILA_BLOQUEADA");
            }
        } drop;
        failed = Send("POST", Anulacao(100, Split(100)));
    }
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar a anulação da receita");
    // The annulment is inserted and then undone, or never written; either way no part of the save
    // may remain.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA_ANULACAO"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA_ANUL_FONTE"), "0");
    // The total may be NULL on an entry without annulments, and COALESCE makes that count as 0.00.
    EXPECT_EQ(
        Text("SELECT COALESCE(REC_VALOR_ANULADO, 0) || '' FROM CON_LANC_RECEITA WHERE ID = 9821"),
        "0.00");
}

// First the deletes that are refused, then one that works. The stored fixtures stay to the end,
// and the last check counts on that.
TEST_F(ConLancReceitaAnulacaoTest, DeleteChecksThenRemovesTheAnnulmentWithItsSources) {
    const std::string tipo =
        "Esta anulação não pode ser excluída, pois está relacionada com uma anulação de Ordem de "
        "Pagamento.";
    const std::string exercicio =
        "Você está tentando excluir uma Anulação de Receita com a data fora do exercício "
        "selecionado. Não é permitido excluir o lançamento de uma Anulação de Receita fora do "
        "exercício selecionado no momento.";
    const std::string mes =
        "Atenção! você está tentando excluir uma Anulação de Receita com a data no mês de ";
    const std::string foraMes =
        " Não é permitido excluir o lançamento de uma Anulação de Receita fora do mês "
        "selecionado no momento.";
    using TEntries = std::vector<std::pair<std::string, std::string>>;
    // A withholding's annulment, one of another month, one that does not exist, one of another
    // entity.
    const int retencao = Stored(kRetencao, 31, "2024-03-10");
    // Entry 21 is no withholding and the date is in 2024, so the month is the single message
    // expected.
    const int abril = Stored(kEntrada, 32, "2024-04-10");
    // Lies on entry 21 as well, but belongs to entity 2. Stored writes entity 1, hence the
    // statement of its own.
    Sql("INSERT INTO CON_LANC_RECEITA_ANULACAO (RANU_CODIGO, ENT_CODIGO, EXE_ANO, RANU_DATA,"
        " ID_LANCRECEITA) VALUES (33, 2, 2024, '2024-03-10', 9821)");
    const std::string outraEntidade =
        Text("SELECT ID FROM CON_LANC_RECEITA_ANULACAO WHERE RANU_CODIGO = 33");
    // An ID that is not found fails all three checks at once, and the month's name is empty. A row
    // of another entity gets exactly this answer, as if it did not exist.
    const TEntries none = {{"undefined", tipo},
                           {"undefined", exercicio},
                           {"undefined", mes + " " + foraMes.substr(1)}};
    EXPECT_EQ(Entries(Delete(std::to_string(retencao))), (TEntries{{"undefined", tipo}}));
    EXPECT_EQ(Entries(Delete(std::to_string(abril))),
              (TEntries{{"undefined", mes + "Abril" + foraMes}}));
    EXPECT_EQ(Entries(Delete("987654")), none);
    EXPECT_EQ(Entries(Delete(outraEntidade)), none);
    // An ID that cannot be read is refused before any of the checks, with a plain text in data.
    const TAnswer notNumber = Delete("abc");
    EXPECT_EQ(notNumber.Status, 400);
    EXPECT_EQ(notNumber.Body["data"], "Falha ao excluir a Anulação de receita.");

    // A protocolled annulment stays.
    const int protocolada = Stored(kEntrada, 34, "2024-03-10", "P-7");
    const TAnswer kept = Delete(std::to_string(protocolada));
    // Unlike the refusals above, this one answers 200; the refusal shows in status false and the
    // error text. The two blanks in that text are part of it.
    EXPECT_EQ(kept.Status, 200);
    EXPECT_EQ(kept.Body["status"], false);
    EXPECT_EQ(kept.Body["error"], "Lançamento de Anulação de Receita  não encontrado.")
        << kept.Body.dump();

    const TAnswer created = Send("POST", Anulacao(100, Split(100)));
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    const int id = created.Body["data"].value("id", 0);
    // Makes sure there are source rows to remove; otherwise the count of 0 further down would
    // prove nothing.
    ASSERT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA_ANUL_FONTE"), "2");
    // With the annulments 32 and 34 of 10.00 each, entry 21 has 120.00 annulled before this
    // delete. Number 31 is on entry 22, and number 33 has no value.
    const TAnswer deleted = Delete(std::to_string(id));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Lançamento de Anulação de Receita excluído.");
    EXPECT_EQ(
        Text("SELECT COUNT(*) FROM CON_LANC_RECEITA_ANULACAO WHERE ID = " + std::to_string(id)),
        "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_RECEITA_ANUL_FONTE"), "0");
    // The entry's annulled total no longer counts it: the two fixtures of 10.00 stay.
    EXPECT_EQ(Text("SELECT REC_VALOR_ANULADO || '' FROM CON_LANC_RECEITA WHERE ID = 9821"),
              "20.00");
}

TEST_F(ConLancReceitaAnulacaoTest, ListsLeaveOutInvestmentEntriesAndAnswerEmpty) {
    const TAnswer empty = Get(kRoot);
    EXPECT_EQ(empty.Status, 200);
    // With nothing to list, data is an empty object: the key conLancReceitaAnulacaos is missing,
    // not empty.
    EXPECT_TRUE(empty.Body["data"].is_object() && empty.Body["data"].empty()) << empty.Body.dump();
    // In the selected month and without a protocol, so the entry's investment mark is what keeps
    // it out.
    Stored(kInvestimento, 41, "2024-03-10");
    EXPECT_TRUE(Get(kRoot).Body["data"].empty());
    const TAnswer detail = Get(kRoot + "detalhe/?ranuCodigo=41");
    // The detail treats the stored annulment 41 as not found, in line with the list.
    EXPECT_EQ(detail.Status, 400);
    EXPECT_EQ(detail.Body["data"], "Falha ao requisitar a  anulação  da receita detalhada");
    EXPECT_EQ(detail.Body["error"], "Lançamento de Anulação da Receita não localizada")
        << detail.Body.dump();
}

TEST_F(ConLancReceitaAnulacaoTest, TheAnnulmentNoteIsPrinted) {
    // The tables are empty, so this save gets number 1, the number the print asks for as both
    // first and last.
    ASSERT_EQ(Send("POST", Anulacao(123.45, Split(123.45))).Status, 200);
    const TPrinted note = Print({{"tagRelatorio", 156},
                                 {"titleRelatorio", "Nota de Anulação de Receita"},
                                 {"entidadeSelecionada", 1},
                                 {"ranuCodigo1", 1},
                                 {"ranuCodigo2", 1}});
    // 2 is the status with which the prints that deliver a text end; the print that fails in the
    // next test ends with 4. The server's console is added to the output to show why a print did
    // not get there.
    ASSERT_EQ(note.Protocol.value("status", -1), 2)
        << note.Protocol.dump() << Session->Server().Console();
    // Takes one text from each origin: the annulment's number, its reason, its value with a
    // decimal comma, and the revenue's description.
    for (const char* shown :
         {"Anulação de Receita nº 1", "Devolução ao contribuinte", "123,45", "IPTU"})
        EXPECT_NE(note.Text.find(shown), std::string::npos) << shown << "\n" << note.Text;
}

// Prints four notes from one set of rows. The receipts are told apart by the INTERFINAN mark of
// their type: 0 goes to tag 209 and 1 to tag 210.
TEST_F(ConLancReceitaAnulacaoTest, TheExtraBudgetAnnulmentNotesArePrintedByAccountClass) {
    // The documents below name unit 871 alone. Unit 870 has the same ORG_ORGAO '02' with
    // ORG_UNIDADE '000', and its name must appear on the note as well. The account's parts 2, 1, 8
    // are printed as 2.1.8.00.00.00.
    for (const std::string& sql : std::vector<std::string>{
             "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, INTERFINAN)"
             " VALUES (8701, 'INSS retido', 0)",
             "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, INTERFINAN)"
             " VALUES (8702, 'Repasse interfinanceiro', 1)",
             "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
             " ORG_DESCRICAO) VALUES (98701, 871, 2024, 1, '02', '001', 'Departamento de Obras')",
             "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
             " ORG_DESCRICAO) VALUES (98702, 870, 2024, 1, '02', '000', 'Secretaria de Obras')",
             "INSERT INTO CON_PLN_CONTAS (PNL_CODREDUZIDO, ENT_CODIGO, EXE_ANO, PNL_DESCRICAO,"
             " PNL_C1, PNL_C2, PNL_C3) VALUES (8701, 1, 2024, 'Consignações', '2', '1', '8')",
             "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CIDADE, CRE_ESTADO)"
             " VALUES (8790, 'Instituto de Previdência', 'J', 'Vila Nova', 'MS')"})
        Sql(sql);
    // Receipts: 11 annulled, 12 never annulled, 13 of another entity, 14 interfinancial.
    const auto receipt = [](int AId, int ANumber, int AEntity, int AType, bool AAnnulled,
                            const char* AMotivo) {
        // AAnnulled decides the annulment date alone; the annulled value of 300 and the reason are
        // written in both cases. Receipt 12 thus differs from 11 in the missing date, and that
        // must keep it off the note.
        Sql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
            " MOV_NLANC, MOV_MES, MOV_DIA, MOV_DATA, PNL_CODIGO, MOV_VALOR, ORG_CODIGO,"
            " DATA_ANULACAO, MOV_VALOR_ANULADO, ANU_MOTIVO, MOV_TIPO) VALUES (" +
            std::to_string(AId) + ", " + std::to_string(AEntity) + ", 2024, " +
            std::to_string(AType) + ", " + std::to_string(ANumber) +
            ", 3, 5, '2024-03-05', 8701, 300, 871, " + (AAnnulled ? "'2024-03-12'" : "NULL") +
            ", 300, '" + AMotivo + "', 'N')");
    };
    receipt(98711, 11, 1, 8701, true, "Retenção indevida");
    receipt(98712, 12, 1, 8701, false, "Nunca anulada");
    receipt(98713, 13, 2, 8701, true, "Outra entidade");
    receipt(98714, 14, 1, 8702, true, "Repasse devolvido");
    // Payments: 21 annulled, 22 annulled but its creditor is missing.
    for (const auto& [id, number, creditor, motivo] :
         {std::tuple{98721, 21, 8790, "Pagamento em duplicidade"},
          std::tuple{98722, 22, 8799, "Credor ausente"}})
        Sql("INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO,"
            " MOV_NLANC, MOV_MES, MOV_DIA, MOV_DATA, PNL_CODIGO, MOV_VALOR, COD_CREDOR,"
            " ORG_CODIGO, DATA_ANULACAO, PAG_VALOR_ANULADO, ANU_MOTIVO) VALUES (" +
            std::to_string(id) + ", 1, 2024, 8701, " + std::to_string(number) +
            ", 3, 6, '2024-03-06', 8701, 150, " + std::to_string(creditor) +
            ", 871, '2024-03-13', 150, '" + motivo + "')");
    // The counterpart check of revenue, where this database has none yet: a stand-in.
    Sql("EXECUTE BLOCK AS BEGIN IF (NOT EXISTS(SELECT 1 FROM RDB$PROCEDURES"
        " WHERE RDB$PROCEDURE_NAME = 'VALIDA_CONTRAPARTIDA_RECEITA')) THEN BEGIN EXECUTE STATEMENT"
        " 'CREATE PROCEDURE VALIDA_CONTRAPARTIDA_RECEITA (LVR_RAZAO INTEGER, EXERCICIO INTEGER,"
        " ENTIDADE INTEGER) RETURNS (COD_CONTA INTEGER, DESCRICAO VARCHAR(250),"
        " VALOR_LANCAMENTO NUMERIC(15, 2)) AS BEGIN SUSPEND; END';"
        " EXECUTE STATEMENT 'GRANT EXECUTE ON PROCEDURE VALIDA_CONTRAPARTIDA_RECEITA"
        " TO ROLE SUBADMIN'; END END");

    // The numbers 0 to 99 take in all the receipts and payments above. AConta "0" gives the
    // account range 0 to 9999, which holds 8701; an empty text leaves both bounds blank.
    const auto print = [](int ATag, const char* AConta) {
        return Print({{"tagRelatorio", ATag},
                      {"titleRelatorio", "Nota de Anulação"},
                      {"entidadeSelecionada", 1},
                      {"consolidado", 1},
                      {"strentidadesselecionadas", "1,2"},
                      {"rec1", 0},
                      {"rec2", 99},
                      {"conta1", AConta},
                      {"conta2", AConta[0] ? "9999" : ""}});
    };
    const TPrinted receipts = print(209, "0");
    ASSERT_EQ(receipts.Protocol.value("status", -1), 2)
        << receipts.Protocol.dump() << Session->Server().Console();
    // The first two texts come from the receipt and its type, the third from its account, and the
    // last two from the two units.
    for (const char* shown : {"Retenção indevida", "INSS retido", "2.1.8.00.00.00",
                              "Secretaria de Obras", "Departamento de Obras"})
        EXPECT_NE(receipts.Text.find(shown), std::string::npos) << shown << "\n" << receipts.Text;
    // Each is missing for its own reason: no annulment date, entity 2, and an interfinancial type.
    // Entity 2 stays out even though "1,2" is sent as the selected entities.
    for (const char* hidden : {"Nunca anulada", "Outra entidade", "Repasse devolvido"})
        EXPECT_EQ(receipts.Text.find(hidden), std::string::npos) << hidden << "\n" << receipts.Text;

    // Blank account bounds read every account of the receipts.
    const TPrinted interfinancial = print(210, "");
    ASSERT_EQ(interfinancial.Protocol.value("status", -1), 2) << interfinancial.Protocol.dump();
    EXPECT_NE(interfinancial.Text.find("Repasse devolvido"), std::string::npos)
        << interfinancial.Text;
    // The split works both ways: the ordinary receipt that tag 209 shows is missing from tag 210.
    EXPECT_EQ(interfinancial.Text.find("Retenção indevida"), std::string::npos);

    const TPrinted payments = print(211, "0");
    ASSERT_EQ(payments.Protocol.value("status", -1), 2)
        << payments.Protocol.dump() << Session->Server().Console();
    for (const char* shown : {"Pagamento em duplicidade", "Instituto de Previdência", "150,00"})
        EXPECT_NE(payments.Text.find(shown), std::string::npos) << shown << "\n" << payments.Text;
    // Creditor 8799 has no row in CON_CREDOR, and payment 22 is then left out as a whole, not
    // printed without a name.
    EXPECT_EQ(payments.Text.find("Credor ausente"), std::string::npos) << payments.Text;

    // For the payments a blank account bound is no number: the print fails.
    EXPECT_EQ(print(212, "").Protocol.value("status", -1), 4);
}

TEST_F(ConLancReceitaAnulacaoTest,
       AWithholdingPaymentAnnulmentShowsTheRevenueAnnulmentsOfItsLiquidation) {
    // A withholding payment (-1) of liquidation 1 of commitment 86, annulled, and an annulment of
    // revenue that the liquidation's withholding wrote.
    for (const std::string& sql : std::vector<std::string>{
             "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES (9860, 'Construtora"
             " Leste', 'J')",
             "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO) VALUES (9861, 1,"
             " 2024, 9861)",
             "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA, "
             "CRE_CODIGO,"
             " ID_DESPESA, EMP_VALOR, EMP_TIPO_EMPENHO) VALUES (9862, 86, 1, 2024, '2024-01-05',"
             " 9860, 9861, 1000, 1)",
             "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
             " EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO) VALUES (9863,"
             " 9862, 1, 86, 1, 2024, 3, 1, '2024-03-01', 1000, 1000)",
             "INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO,"
             " LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_MES, PAG_DIA) VALUES"
             " (9864, 9863, 9862, -1, 86, 1, 1, 2024, '2024-03-05', 100, 3, 5)",
             "INSERT INTO CON_PAGAMENTO_ANUL (ID, PANU_NUMERO, ID_PAGAMENTO, PAG_NUMERO,"
             " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, MES_ANULACAO, DATA_ANULACAO,"
             " PAG_VALOR_ANULADO, PANU_MOTIVO) VALUES (9865, 1, 9864, -1, 86, 1, 1, 2024, 3,"
             " '2024-03-15', 100, 'Retenção indevida')",
             "INSERT INTO CON_LANC_RECEITA_ANULACAO (RANU_CODIGO, ENT_CODIGO, EXE_ANO, RANU_DATA,"
             " RANU_VALOR, RANU_HISTORICO, ID_LANCRECEITA, REC_NLANC, EMP_N_EMPENHO, LIQ_NUMERO,"
             " EMP_ANO) VALUES (51, 1, 2024, '2024-03-15', 25, 'Retenção do ISS', 9821, 21, 86, 1,"
             " 2024)",
             "INSERT INTO CON_LANC_RECEITA_ANULACAO (RANU_CODIGO, ENT_CODIGO, EXE_ANO, RANU_DATA,"
             " RANU_VALOR, RANU_HISTORICO, ID_LANCRECEITA, REC_NLANC, EMP_N_EMPENHO, LIQ_NUMERO,"
             " EMP_ANO) VALUES (52, 1, 2024, '2024-03-15', 5, 'Outra liquidação', 9821, 21, 86, 2,"
             " 2024)"})
        Sql(sql);
    // The ID is that of the payment's annulment; from there the rows lead through payment 9864 to
    // liquidation 1 of commitment 86, which is what the revenue annulments carry.
    const TAnswer detail = Get("/api/v1/torvane/contabil/pagamento/anulacao/detalhe/?id=9865");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump() << Session->Server().Console();
    const auto& annulments = detail.Body["data"]["retencaoOrcamentaria"];
    // Annulments 51 and 52 share the entry, the commitment and the year. They differ in the
    // liquidation number, 1 and 2, so 52 must be left out.
    ASSERT_EQ(annulments.size(), 1u) << detail.Body.dump();
    EXPECT_EQ(annulments[0].value("ranuCodigo", 0), 51);
    EXPECT_EQ(annulments[0].value("ranuHistorico", ""), "Retenção do ISS");
}

// Sends the same source row for 2024 and for 2022 and compares what is stored, which shows on
// which side of the year limit the sent parts are replaced.
TEST_F(ConLancReceitaAnulacaoTest, FromTwentyTwentyThreeTheSourceRowsTakeTheNationalParts) {
    // Has number 21 like the entry of 2024, so the year and the ID tell the two apart. It stays in
    // the database after this test, and MATCHING on the ID lets the statement run again.
    Sql("UPDATE OR INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, ENT_CODIGO, EXE_ANO, ID_RECEITA,"
        " REO_CODIGO, REC_DATA, REC_VALOR, REC_TIPO, MES_MES, REC_DIA, ID_LVRDIARIO) VALUES"
        " (9824, 21, 1, 2022, 9811, 811, '2022-03-05', 1000, 'N', 3, 5, 98240) MATCHING (ID)");
    // The parts 7, 8 and "12" match neither the use, the source nor the breakdown, so the stored
    // values show where they came from. Date and entry follow the year, because both rules on the
    // date apply here too.
    const auto source = [](int AExercise) {
        TJson fonte = Fonte(5, 500, 10);
        fonte["desdobramentoFonte"] = 15000;
        fonte["drgrpCodigo"] = 7;
        fonte["drespCodigo"] = 8;
        fonte["destrecCodigo"] = "12";
        TJson body = Anulacao(10, TJson::array({fonte}));
        body["ranuData"] = "10/03/" + std::to_string(AExercise);
        body["idLancreceita"] = AExercise == 2022 ? 9824 : kEntrada;
        return body;
    };
    ASSERT_EQ(Send("POST", source(2024)).Status, 200);
    // Send has fixed headers, and this request needs another exercise, so it is built by hand.
    auto client = Session->Client();
    const TAnswer old = Answer(client.Post(kRoot, {{"competencia", "3"}, {"exercicio", "2022"}},
                                           source(2022).dump(), "application/json"));
    ASSERT_EQ(old.Status, 200) << old.Body.dump();
    // The row of 2022 keeps 7, 8 and 12 as sent. That of 2024 gets use 1, source 500 and the
    // breakdown 15000 filled up to seven digits, "0015000".
    EXPECT_EQ(Text("SELECT LIST(EXE_ANO || ':' || DRGRP_CODIGO || ':' || DRESP_CODIGO || ':' ||"
                   " DESTREC_CODIGO, ' ') FROM (SELECT * FROM CON_LANC_RECEITA_ANUL_FONTE"
                   " ORDER BY EXE_ANO)"),
              "2022:7:8:12 2024:1:500:0015000");
}

}  // namespace con_lanc_receita_anulacao_tests
