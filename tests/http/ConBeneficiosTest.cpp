// The accountability of benefits ("beneficios/") and of advertising payments
// ("prestacaoContasPublicidade/", with its report, tag 355) over HTTP, on commitments and
// payments the fixture writes straight into the database. The context is entity 1, exercise
// 2024, January.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Session.hpp"

namespace benefits_tests {

using TJson = nlohmann::ordered_json;

// Both prefixes end in a slash because callers append straight to them: a code
// (".../beneficios/41"), "pesquisa", "detalhe/?empNEmpenho=504" or an identifier with its year
// ("57/2022").
const std::string kBeneficios = "/api/v1/torvane/contabil/beneficios/";
const std::string kPrestacao = "/api/v1/torvane/contabil/prestacaoContasPublicidade/";

// An expected validation entry.
struct TEntry {
    // Name of the request field the entry complains about. A date that doesn't exist in the
    // calendar is reported under the literal path "undefined" instead.
    std::string Path;
    // Only the beginning of the message is compared, so a case may stop before the end of the
    // server's text, but what it gives must match to the character, double spaces included.
    std::string Message;
};

// The rows are written once for the whole suite and this class resets nothing between tests, so a
// test sees what the earlier ones stored. Several counts below rely on the tests running in the
// order they are declared; a new test that leaves benefits or documents behind can change them.
class ConBeneficiosTest : public testing_support::TSessionSuite {
protected:
    // This hides the base class's static method of the same name, so the base has to be called
    // explicitly to get a Session. A fatal assertion in the base returns only from the base, hence
    // the check before anything is written. The inserts go from creditors and appropriations to
    // commitments, liquidation and payments, since the later rows carry the identifiers of the
    // earlier ones.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The entity's settings, which every print reads.
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                       " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        // The pairs are spelled out so that both elements deduce as pair<int, const char*>. The
        // loop needs one common type for the list, and names of different lengths still decay to
        // the same pointer type.
        for (const auto& [code, name] : {std::pair{9101, "Maria Beneficiada"},
                                         std::pair{9102, "Agencia Publicidade Sol"}})
            db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (?, ?)",
                           {TFieldValue(code), TFieldValue(std::string(name))});
        // Appropriations of element 3.3.90.48 (benefits) and 3.3.90.39.
        for (const auto& [id, element] : {std::pair{9201, "48"}, std::pair{9202, "39"}})
            db->ExecuteSql(
                "INSERT INTO TBO_DESPESA (ID, EXE_ANO, ENT_CODIGO, DES_CODREDUZIDO, DES_C1,"
                " DES_C2, DES_C3, DES_C4) VALUES (?, 2024, 1, ?, '3', '3', '90', ?)",
                {TFieldValue(id), TFieldValue(id), TFieldValue(std::string(element))});
        // Benefits 501, 503 and 511 to 514, 502 of another element, 504 an advertising
        // commitment.
        struct TEmp {
            // The rows below fill these by position. TEmp{9304, 504, 9102, 9202, 1} is row 9304,
            // commitment number 504, creditor 9102, appropriation 9202 (element 39), with the
            // advertising flag set.
            int Id, Numero, Credor, Despesa, Publicidade;
        };
        // Every commitment gets the date 2024-01-10 and the value 1000.00, the two limits the
        // validation cases probe, and bidding 12 of 2023, which the payment list later shows as
        // "12/2023".
        for (const TEmp& e : {TEmp{9301, 501, 9101, 9201, 0}, TEmp{9302, 502, 9101, 9202, 0},
                              TEmp{9303, 503, 9101, 9201, 0}, TEmp{9304, 504, 9102, 9202, 1},
                              TEmp{9311, 511, 9101, 9201, 0}, TEmp{9312, 512, 9101, 9201, 0},
                              TEmp{9313, 513, 9101, 9201, 0}, TEmp{9314, 514, 9101, 9201, 0}})
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
                " ID_DESPESA, EMP_DATA, EMP_VALOR, EMP_GASTO_PUBLICIDADE, EMP_NUM_LICITACAO,"
                " EMP_ANO_LICITACAO, COD_CONTRATO, ANO_CONTRATO) VALUES (?, ?, 1, 2024, ?, ?,"
                " '2024-01-10', 1000.00, ?, 12, 2023, '7', 2023)",
                {TFieldValue(e.Id), TFieldValue(e.Numero), TFieldValue(e.Credor),
                 TFieldValue(e.Despesa), TFieldValue(e.Publicidade)});
        // The 900 covers the three payments of 300 inserted next, which all point at liquidation
        // 9401.
        db->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
            " LIQ_NUMERO, LIQ_VALOR) VALUES (9401, 9304, 2024, 1, 504, 1, 900)");
        // Ordinary payments 57, 58 and 59 of commitment 504.
        for (const auto& [id, number] : {std::pair{57, 1}, std::pair{58, 2}, std::pair{59, 3}})
            db->ExecuteSql(
                "INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO,"
                " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR,"
                " PAG_HISTORICO) VALUES (?, 9401, 9304, ?, 504, 1, 1, 2024, '2024-01-15', 300,"
                " 'Campanha')",
                {TFieldValue(id), TFieldValue(number)});
        // Restos payment 57 of the advertising restos commitment 77 of 2022.
        db->ExecuteSql(
            "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
            " CRE_CODIGO, EMP_GASTO_PUBLICIDADE) VALUES (9501, 2024, 1, 77, 2022, 9102, 1)");
        // The ID 57 is also that of an ordinary payment in CON_PAGAMENTO. The two are told apart
        // by the column that holds the reference (ID_PAGAMENTO or ID_PAGAMENTORESTOS), and the
        // replace and delete checks depend on this coincidence of numbers.
        db->ExecuteSql(
            "INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO,"
            " EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, PAG_DATA, PAG_VALOR) VALUES (57, 9501, 2022,"
            " 2024, 1, 77, 1, 1, '2024-01-16', 150)");
    }

    // Any method other than POST, PUT and DELETE is sent as a GET. The body is serialised for POST
    // and PUT alone, so the other calls can leave it out.
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const TJson& ABody = {}) {
        // Each call asks the session for its own client, so the threads of the concurrency test
        // don't pass one client object between them.
        auto client = Session->Client();
        if (AMethod == "POST")
            return Answer(client.Post(APath, ABody.dump(), "application/json"));
        if (AMethod == "PUT")
            return Answer(client.Put(APath, ABody.dump(), "application/json"));
        if (AMethod == "DELETE")
            return Answer(client.Delete(APath));
        return Answer(client.Get(APath));
    }
    // The statement must name its result column N, as that is the field read here. It needn't be a
    // count: the check on the length of OBJETO uses it as well.
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    // Expects status 400 and exactly these entries in this order. An extra, missing or swapped
    // message fails, so the tables of cases also fix the order in which the rules are reported.
    static void ExpectErrors(const TAnswer& AAnswer, const std::vector<TEntry>& AEntries) {
        EXPECT_EQ(AAnswer.Status, 400) << AAnswer.Body.dump();
        const TJson& errors = AAnswer.Body["data"];
        // The fatal assertions protect the indexing in the loop: without an array of the expected
        // size, errors[i] could go past its end. They leave this helper only; the calling test
        // goes on to its next case.
        ASSERT_TRUE(errors.is_array()) << AAnswer.Body.dump();
        ASSERT_EQ(errors.size(), AEntries.size()) << AAnswer.Body.dump();
        for (size_t i = 0; i < AEntries.size(); ++i) {
            EXPECT_EQ(errors[i].value("path", ""), AEntries[i].Path) << i;
            // rfind with position 0 can match only at the start of the text, so this is a prefix
            // test: 0 means the message begins with the expected words.
            EXPECT_EQ(errors[i].value("message", "").rfind(AEntries[i].Message, 0), 0u)
                << i << ": " << errors[i].dump();
        }
    }
    // A valid benefit of commitment 501, changed by APatch.
    static TJson Beneficio(const TJson& APatch = TJson::object()) {
        TJson body = {{"codigo", 0},
                      {"empNEmpenho", 501},
                      {"idEmpenho", 9301},
                      {"cdpessoa", 9101},
                      {"dataPrestacaoContas", "10/01/2024"},
                      {"valorPrestacaoContas", 1000.00},
                      {"aprovacaoPrestacaoContas", "S"},
                      {"motNaprovPrestacaoContas", ""},
                      {"providenciasPrestacaoContas", ""}};
        // update overwrites the keys present in the patch and keeps the rest. A null in the patch
        // is stored as null and doesn't remove the key, so {"idEmpenho", nullptr} really sends an
        // explicit null to the server.
        body.update(APatch);
        return body;
    }
    // A valid document row of ordinary payment 57 (commitment 504), changed by APatch.
    static TJson Documento(const TJson& APatch = TJson::object()) {
        TJson row = {{"entCodigo", 1},        {"exeAno", 2024},          {"empNEmpenho", 504},
                     {"liqNumero", 1},        {"pagNumero", 1},          {"empAno", 2024},
                     {"tipoDoc", 0},          {"numeroDoc", "NF-100"},   {"serieDoc", "A"},
                     {"fornecedor", "Grafica Alfa"}, {"objeto", "Folhetos"},
                     {"data", "12/01/2024"},  {"valor", 250},            {"idPagamento", 57},
                     {"idPagamentorestos", 0}, {"idContrato", 0}};
        // As in Beneficio, nulls in the patch stay in the row. The default value 250 also serves
        // as a marker in the database counts and as a term of the report's total.
        row.update(APatch);
        return row;
    }
    // An empty vector gives an empty "conPrestContas" array, not a missing key; the test of a
    // request without items uses that.
    static TJson Prestacao(const std::vector<TJson>& ARows) {
        return TJson{{"id", 0}, {"conPrestContas", ARows}};
    }
};

TEST_F(ConBeneficiosTest, ABenefitIsRefusedWithEveryRuleItBreaks) {
    // The text stops just before the month's name so that a case can append it: "Fevereiro" for
    // 12/02/2024, nothing at all when there is no date.
    const std::string mes =
        "Você está tentando lançar um registro com a data no mês de ";
    const std::string exercicio =
        "Você está tentando lançar um registro com a data fora do exercício selecionado.";
    struct TCase {
        const char* What;
        TJson Patch;
        std::vector<TEntry> Entries;
    };
    // Each patch breaks only the rules under test. 12/01/2023 gives no month error, as January
    // matches and only the year is wrong, but it also precedes the commitment of 10/01/2024 and so
    // yields a second entry. An empty date yields the required-field message plus the exercise and
    // month ones, whereas 31/02/2024 yields a single entry.
    const std::vector<TCase> cases = {
        // No date, value, commitment (0 and null alike) and a refusal without its reasons.
        {"tudo em branco",
         {{"dataPrestacaoContas", ""},
          {"valorPrestacaoContas", 0},
          {"aprovacaoPrestacaoContas", "N"},
          {"empNEmpenho", 0},
          {"idEmpenho", nullptr}},
         {{"dataPrestacaoContas", "O campo data da Prestação de Contas deve ser Preenchida."},
          {"valorPrestacaoContas", "O campo valor da prestação de contas não pode ser zero."},
          {"motNaprovPrestacaoContas",
           "Quando a Prestação de Contas não for Aprovada, deve-se informar o Motivo."},
          {"providenciasPrestacaoContas",
           "Quando a Prestação de Contas não for Aprovada, deve-se informar as Providências."},
          {"empNEmpenho", "O campo empenho deve ser Preenchido."},
          {"idEmpenho", "O campo id_empenho deve ser Preenchido."},
          {"dataPrestacaoContas", exercicio},
          {"dataPrestacaoContas", mes + ". Não é permitido"}}},
        {"sem aprovação",
         {{"aprovacaoPrestacaoContas", " "}},
         {{"aprovacaoPrestacaoContas", "Informe se a Prestação de Contas foi Aprovada ou não."}}},
        {"outro mês", {{"dataPrestacaoContas", "12/02/2024"}},
         {{"dataPrestacaoContas", mes + "Fevereiro. Não é permitido"}}},
        {"outro exercício", {{"dataPrestacaoContas", "12/01/2023"}},
         {{"dataPrestacaoContas", exercicio},
          {"dataPrestacaoContas",
           "O data da Prestação de Contas não pode ser maior que a data do Empenho"}}},
        // 1000.01 exceeds the commitment's 1000.00 (1000.00 itself passes).
        {"acima do empenho", {{"valorPrestacaoContas", 1000.01}},
         {{"valorPrestacaoContas",
           "O Valor da Prestação de Contas não deve ultrapassar o Valor do Empenho"}}},
        // The 5th of January comes before the commitment of the 10th (as text it is not).
        {"antes do empenho", {{"dataPrestacaoContas", "05/01/2024"}},
         {{"dataPrestacaoContas",
           "O data da Prestação de Contas não pode ser maior que a data do Empenho"}}},
        {"data inválida", {{"dataPrestacaoContas", "31/02/2024"}},
         {{"undefined", "Data inválida"}}},
    };
    for (const TCase& c : cases) {
        // Adds the case's name to any failure raised inside the helper, whose own position in the
        // source is the same for all cases.
        SCOPED_TRACE(c.What);
        ExpectErrors(Send("POST", kBeneficios, Beneficio(c.Patch)), c.Entries);
    }
    // None of the refused requests may leave a record. The count isn't limited to an entity, so it
    // has to run before the next test inserts entity 2's record for the same commitment number.
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_BENEFICIOS WHERE EMP_N_EMPENHO = 501"), 0);
}

TEST_F(ConBeneficiosTest, ACommitmentAndBeneficiaryKeepOneRecordUnderOneCode) {
    // Another entity's record holds the highest code: codes are one sequence over the table.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_BENEFICIOS (CODIGO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, CDPESSOA,"
        " DATA_PRESTACAO_CONTAS) VALUES (40, 2024, 2, 501, 9101, '2024-01-12')");
    // The body carries codigo 0, so the code comes from the server: the highest in the table is
    // 40, held by entity 2, and the new one must be 41.
    TAnswer saved = Send("POST", kBeneficios, Beneficio());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int codigo = saved.Body["data"].value("codigo", 0);
    EXPECT_EQ(codigo, 41);

    // A new POST and a PUT of the same commitment and person update that record, code kept.
    saved = Send("POST", kBeneficios,
                 Beneficio({{"valorPrestacaoContas", 200},
                            {"aprovacaoPrestacaoContas", "N"},
                            {"motNaprovPrestacaoContas", "Notas ilegíveis"},
                            {"providenciasPrestacaoContas", "Devolução"}}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // This POST again sent codigo 0, yet the answer must bring back 41: the existing record is
    // found by its commitment and person, not by the code in the body.
    EXPECT_EQ(saved.Body["data"].value("codigo", 0), codigo);
    saved = Send("PUT", kBeneficios,
                 Beneficio({{"codigo", codigo},
                            {"valorPrestacaoContas", 300},
                            {"aprovacaoPrestacaoContas", "N"},
                            {"motNaprovPrestacaoContas", "Notas ilegíveis"},
                            {"providenciasPrestacaoContas", "Devolução"}}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"].value("codigo", 0), codigo);
    // The filter on entity 1 leaves out record 40. Without it the count would be 2 even when no
    // duplicate was created.
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_BENEFICIOS WHERE ENT_CODIGO = 1"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_BENEFICIOS WHERE CODIGO = " +
                    std::to_string(codigo) +
                    " AND VALOR_PRESTACAO_CONTAS = 300 AND APROVACAO_PRESTACAO_CONTAS = 'N'"),
              1);

    // The list shows it with its commitment and creditor; the search lists 503 only.
    const TAnswer list = Send("GET", kBeneficios);
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conBeneficioss"];
    // Record 40 has the same commitment number and person but belongs to entity 2, so it must not
    // appear here.
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0].value("codigo", 0), codigo);
    EXPECT_EQ(rows[0].value("creNome", ""), "Maria Beneficiada");
    // Stored as 2024-01-10 and returned as day/month/year, the format the requests use too.
    EXPECT_EQ(rows[0].value("empData", ""), "10/01/2024");
    const TAnswer search = Send("GET", kBeneficios + "pesquisa");
    ASSERT_EQ(search.Status, 200) << search.Body.dump();
    const TJson& found = search.Body["data"]["conBeneficioss"];
    // The five are 503 and 511 to 514: 501 already has its record, and 502 and 504 are charged to
    // element 39. The number holds only while 511 to 514 have no benefit, so this test must come
    // before the concurrent one.
    ASSERT_EQ(found.size(), 5u) << search.Body.dump();
    EXPECT_EQ(found[0].value("empNEmpenho", 0), 503);
    EXPECT_EQ(found[1].value("empNEmpenho", 0), 511);
    // The fallback of -1 differs from the expected 0, so a missing field fails instead of passing
    // as a commitment without a record.
    EXPECT_EQ(found[0].value("codigo", -1), 0);
    EXPECT_EQ(found[0].value("cdpessoa", 0), 9101);

    // Deletes: an unknown code and another entity's record read as dated in month 0 of year 0.
    for (const int unknown : {999, 40}) {
        SCOPED_TRACE(unknown);
        // Both refusals must look alike, so a caller can't tell another entity's code from one
        // that doesn't exist. The month's name is empty, which leaves "mês de ." in the expected
        // text.
        ExpectErrors(Send("DELETE", kBeneficios + std::to_string(unknown)),
                     {{"dataPrestacaoContas",
                       "Você está tentando excluir um lançamento com a data no mês de . Não"},
                      {"dataPrestacaoContas",
                       "Você está tentando  excluir um lançamento com a data fora do exercício"}});
    }
    const TAnswer deleted = Send("DELETE", kBeneficios + std::to_string(codigo));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body.value("data", ""), "Benefício excluído.");
    // The one left is entity 2's record 40, which shows that the refused delete didn't touch it.
    // The count covers the whole table, so it relies on no earlier test having left a benefit.
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_BENEFICIOS"), 1);
}

TEST_F(ConBeneficiosTest, ConcurrentSavesTakeDistinctCodes) {
    // Sized before the threads start, so each thread writes to its own existing element and no
    // lock or reallocation is involved.
    std::vector<TAnswer> answers(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&answers, i] {
            // i is captured by value because the loop goes on changing it while the threads run.
            // Thread 0 saves commitment 511 (row 9311) and thread 3 saves 514 (row 9314), so the
            // four requests never meet on the same record and compete only for the next code.
            answers[static_cast<size_t>(i)] =
                Send("POST", kBeneficios,
                     Beneficio({{"empNEmpenho", 511 + i}, {"idEmpenho", 9311 + i}}));
        });
    // The answers are read only after every join; before that a thread could still be writing its
    // element.
    for (std::thread& thread : threads) thread.join();
    std::set<int> codes;
    for (const TAnswer& answer : answers) {
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        codes.insert(answer.Body["data"].value("codigo", 0));
    }
    // The set drops repeated values, so four elements mean four different codes. The check on the
    // smallest one then rules out a 0, the fallback for an answer without a code.
    EXPECT_EQ(codes.size(), 4u);
    EXPECT_GT(*codes.begin(), 0);
    // Repeats the check on the stored rows, as the answers alone wouldn't show a code that was
    // reported but saved differently.
    EXPECT_EQ(Count("SELECT COUNT(DISTINCT CODIGO) AS N FROM CON_BENEFICIOS"
                    " WHERE EMP_N_EMPENHO BETWEEN 511 AND 514"),
              4);
}

TEST_F(ConBeneficiosTest, AnAccountabilityIsRefusedWithEveryRuleOfEveryRow) {
    const std::string data = "É necessário a data da prestação de contas.";
    const std::string fornecedor = "É necessário o fornecedor da prestação de contas.";
    const std::string tipo = "É necessário informar o tipo do documento da prestação de contas.";
    struct TCase {
        const char* What;
        std::vector<TJson> Rows;
        std::vector<TEntry> Entries;
    };
    // The entries of all rows come in one flat list, row after row, with no row index: two rows
    // lacking date and supplier give data, fornecedor, data, fornecedor. A negative or null
    // tipoDoc is refused, while the default 0 is a valid kind.
    const std::vector<TCase> cases = {
        {"duas linhas sem data e fornecedor",
         {Documento({{"data", ""}, {"fornecedor", ""}}),
          Documento({{"numeroDoc", "NF-101"}, {"data", ""}, {"fornecedor", ""}})},
         {{"data", data}, {"fornecedor", fornecedor}, {"data", data}, {"fornecedor", fornecedor}}},
        // 0 is as blank as no number at all.
        {"números em branco",
         {Documento({{"liqNumero", 0}, {"empNEmpenho", nullptr}, {"empAno", 0}, {"exeAno", 0}})},
         {{"liqNumero", "É necessário informar uma liquidação  para a prestação de contas."},
          {"empNEmpenho", "É necessário informar um empenho para a prestação de contas."},
          {"empAno", "É necessário informar o emp_ano da prestação de contas."},
          {"exeAno", "É necessário informar o exe_ano da prestação de contas."}}},
        {"tipo negativo ou nulo",
         {Documento({{"tipoDoc", -1}}), Documento({{"tipoDoc", nullptr}})},
         {{"tipoDoc", tipo}, {"tipoDoc", tipo}}},
        {"textos e valor",
         {Documento({{"numeroDoc", ""}, {"serieDoc", ""}, {"objeto", ""}, {"valor", 0}})},
         {{"numeroDoc", "É necessário o número do documento da prestação de contas."},
          {"serieDoc", "É necessário a serie do documento da prestação de contas."},
          {"objeto", "É necessário o objeto da prestação de contas."},
          {"valor", "É necessário o valor da prestação de contas."}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ExpectErrors(Send("POST", kPrestacao, Prestacao(c.Rows)), c.Entries);
    }
    // A request without items is answered in another shape, with texts in "data" and "error"
    // instead of an array of entries, so ExpectErrors can't be used for it.
    const TAnswer empty = Send("POST", kPrestacao, Prestacao({}));
    EXPECT_EQ(empty.Status, 400) << empty.Body.dump();
    EXPECT_EQ(empty.Body.value("data", ""), "Não foi possível salvar a prestação de contas.");
    EXPECT_EQ(empty.Body.value("error", ""), "Não enviou os itens da prestação de contas.");
    // The refused rows that kept the default value would show up as 250. The later tests do store
    // that value, so this count has to run before them.
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_PREST_CONTAS_PUBLICIDADE WHERE VALOR = 250"),
              0);
}

TEST_F(ConBeneficiosTest, ASaveReplacesThePaymentsDocumentsAndADeleteRemovesThem) {
    // The column name is joined into the SQL, so the same helper counts by ordinary payment or by
    // restos payment.
    const auto rowsOf = [](const std::string& AColumn, int AId) {
        return Count("SELECT COUNT(*) AS N FROM CON_PREST_CONTAS_PUBLICIDADE WHERE " + AColumn +
                     " = " + std::to_string(AId));
    };
    // Ordinary payment 57: the second row has the first one's keys and updates it; a receipt of
    // a negative value passes; the object is cut to 500 characters.
    const TAnswer ordinary = Send(
        "POST", kPrestacao,
        Prestacao({Documento(), Documento({{"valor", 260}}),
                   Documento({{"tipoDoc", 3},
                              {"numeroDoc", "R-1"},
                              {"fornecedor", "Radio Beta"},
                              {"valor", -10},
                              {"objeto", std::string(600, 'x')}})}));
    ASSERT_EQ(ordinary.Status, 200) << ordinary.Body.dump();
    const TJson& saved = ordinary.Body["data"]["conPrestContas"];
    // Three rows sent give three rows in the answer but only two in the table: the second NF-100
    // turns the first one's 250 into 260, and R-1 is the other record.
    ASSERT_EQ(saved.size(), 3u) << ordinary.Body.dump();
    EXPECT_GT(saved[0].value("id", 0), 0);
    // The fallbacks differ (0 and -1), so two missing identifiers can't pass as equal.
    EXPECT_EQ(saved[0].value("id", 0), saved[1].value("id", -1));
    EXPECT_EQ(rowsOf("ID_PAGAMENTO", 57), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_PREST_CONTAS_PUBLICIDADE WHERE"
                    " NUMERO_DOC = 'NF-100' AND VALOR = 260"),
              1);
    EXPECT_EQ(Count("SELECT CHAR_LENGTH(OBJETO) AS N FROM CON_PREST_CONTAS_PUBLICIDADE WHERE"
                    " NUMERO_DOC = 'R-1'"),
              500);

    // Restos payment 57 twice: the second save replaces the first one's rows and leaves those
    // of ordinary payment 57.
    const TJson restos = {{"idPagamento", 0}, {"idPagamentorestos", 57}, {"empNEmpenho", 77},
                          {"empAno", 2022}, {"liqNumero", 1}};
    // The patch moves the row to commitment 77 of 2022 and clears idPagamento, so only the restos
    // reference points at a payment. The document numbers NF-R1 and NF-R2 tell which of the two
    // saves survived.
    TJson first = Documento(restos);
    first["numeroDoc"] = "NF-R1";
    ASSERT_EQ(Send("POST", kPrestacao, Prestacao({first})).Status, 200);
    TJson second = Documento(restos);
    second["numeroDoc"] = "NF-R2";
    const TAnswer replaced = Send("PUT", kPrestacao, Prestacao({second}));
    ASSERT_EQ(replaced.Status, 200) << replaced.Body.dump();
    EXPECT_EQ(rowsOf("ID_PAGAMENTORESTOS", 57), 1);
    // USUARIO isn't among the fields sent, so a value there shows that the server fills in the
    // user itself.
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_PREST_CONTAS_PUBLICIDADE WHERE"
                    " NUMERO_DOC = 'NF-R2' AND ID_PAGAMENTORESTOS = 57 AND USUARIO IS NOT NULL"),
              1);
    EXPECT_EQ(rowsOf("ID_PAGAMENTO", 57), 2);

    // The list: one row per payment with documents; the detail one per document; the search
    // the payments without any (58 among them).
    const TAnswer list = Send("GET", kPrestacao);
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& payments = list.Body["data"]["conPrestContasPublicidades"];
    // One entry for restos payment 57 and one for ordinary payment 57, ordered by commitment year,
    // 2022 before 2024. Payment 59 receives documents only in the report test, which therefore has
    // to come after this one.
    ASSERT_EQ(payments.size(), 2u) << list.Body.dump();
    EXPECT_EQ(payments[0].value("empAno", 0), 2022);
    EXPECT_EQ(payments[0].value("codigo", 0), 57);
    EXPECT_EQ(payments[0].value("liqNumero", 0), 1);
    EXPECT_EQ(payments[1].value("empAno", 0), 2024);
    EXPECT_EQ(payments[1].value("licitacao", ""), "12/2023");
    EXPECT_EQ(payments[1].value("creNome", ""), "Agencia Publicidade Sol");
    const TAnswer detail = Send("GET", kPrestacao + "detalhe/?empNEmpenho=504");
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    // NF-100 and R-1 belong to commitment 504; NF-R2 is on commitment 77 and is filtered out.
    EXPECT_EQ(detail.Body["data"]["conPrestContasPublicidades"].size(), 2u) << detail.Body.dump();
    // Payment number 2 is row 58, the only one with that number, and nothing has given it
    // documents.
    const TAnswer search = Send("GET", kPrestacao + "pesquisa/?pagNumero=2");
    ASSERT_EQ(search.Status, 200) << search.Body.dump();
    const TJson& open = search.Body["data"]["conPrestContasPublicidades"];
    ASSERT_EQ(open.size(), 1u) << search.Body.dump();
    EXPECT_EQ(open[0].value("idPagamento", 0), 58);

    // The delete of restos payment 57 (its commitment year 2022) keeps ordinary payment 57's.
    const TAnswer deleted = Send("DELETE", kPrestacao + "57/2022");
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body.value("data", ""),
              "Prestação de contas de dos gastos de publicidade excluído.");
    EXPECT_EQ(rowsOf("ID_PAGAMENTORESTOS", 57), 0);
    EXPECT_EQ(rowsOf("ID_PAGAMENTO", 57), 2);
    // Repeating the delete isn't an HTTP error: the answer is still 200, and only "status" false
    // and the "error" text say that nothing was found. The fallback of true makes a missing
    // "status" fail the check.
    const TAnswer again = Send("DELETE", kPrestacao + "57/2022");
    EXPECT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_FALSE(again.Body.value("status", true));
    EXPECT_EQ(again.Body.value("error", ""),
              "Prestação de contas de dos gastos de publicidade não encontrado.");
    // An identifier that isn't a number is refused with 400, unlike a well-formed one that finds
    // nothing.
    const TAnswer bad = Send("DELETE", kPrestacao + "x/2022");
    EXPECT_EQ(bad.Status, 400) << bad.Body.dump();
    EXPECT_EQ(bad.Body.value("data", ""), "Falha ao excluir a prestação de contas.");
}

TEST_F(ConBeneficiosTest, TheReportShowsEachPaymentsDocumentsByKind) {
    // Two documents of payment 59 (number 3), one of kind 0 and one of kind 3, printed as "Nota
    // Fiscal" and "Recibo". Both keep the default value of 250, which gives the 500,00 expected in
    // the text.
    const TAnswer saved = Send(
        "POST", kPrestacao,
        Prestacao({Documento({{"pagNumero", 3}, {"idPagamento", 59}, {"numeroDoc", "NF-900"},
                              {"fornecedor", "Jornal Gama"}}),
                   Documento({{"pagNumero", 3}, {"idPagamento", 59}, {"tipoDoc", 3},
                              {"numeroDoc", "REC-901"}, {"fornecedor", "Outdoor Delta"}})}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // pag1 and pag2 are the first and last payment numbers of the range, so 3 to 3 prints payment
    // 3 alone.
    const TPrinted printed = Print({{"tagRelatorio", 355}, {"pag1", 3}, {"pag2", 3}});
    // Fatal, because the printed text is only worth examining when the print reached the expected
    // status. On failure the protocol and the server's console are shown with it.
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    const std::string& text = printed.Text;
    for (const char* shown : {"Nota Fiscal",
                              "NF-900", "Jornal Gama", "Recibo", "REC-901", "Outdoor Delta",
                              "Agencia Publicidade Sol", "Pagamento nº 3", "500,00"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    // Payment 1's documents are outside the range.
    EXPECT_EQ(text.find("Grafica Alfa"), std::string::npos) << text;
    // find returns positions, so this compares the order on the page: the invoice before the
    // receipt. The supplier checked just above comes from the documents the previous test left on
    // payment 57; without them its absence would prove nothing.
    EXPECT_LT(text.find("NF-900"), text.find("REC-901")) << text;
}

}  // namespace benefits_tests
