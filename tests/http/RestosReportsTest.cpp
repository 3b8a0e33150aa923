// The restos a pagar reports through the print job: balances by type and entity, inscribed and
// paid by area, the budget by program, the unprocessed restos liquidated, the lists for the
// year-end decree, the position by year of origin and the cancelled payments of the month. The
// rows are saved in the restos tables; every stand-in computes from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace restos_reports_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

// One set of rows serves all the tests, and many expected totals are sums over it, so a new or
// changed row can move figures in several tests. A test prints through Text or Failure and then
// looks at the PDF's text, or at the logged procedure arguments through LastCall. The log keeps
// growing from test to test, so LastCall has to follow the print it is about.
class RestosReportsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal failure in the base setup does not stop this function by itself, and the seeding
        // below needs the session's database.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Values are bound to the question marks by position, so the order in each list below has
        // to follow the columns of its statement, not the parameters of the lambda around it.
        const auto sql = [&](const std::string& AText, std::vector<TFieldValue> AValues = {}) {
            db->ExecuteSql(AText, AValues);
        };
        sql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
            " MATCHING (ENT_CODIGO)");
        // The name is searched for in the consolidated reports, in headings such as "Entidade: 3 -
        // Fundo Municipal de Teste" and in the entity's total line.
        sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (3,"
            " 'Fundo Municipal de Teste') MATCHING (ENT_CODIGO)");
        // The names matter beyond display: Construtora Delta sorts before Papelaria Gama, which
        // the ordering check of tag 182 relies on.
        for (const auto& [codigo, nome] : std::vector<std::pair<int, std::string>>{
                 {31, "Construtora Delta"}, {32, "Escola Alfa Ltda"}, {33, "Clinica Beta"},
                 {34, "Papelaria Gama"}}) {
            sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_ATIVO)"
                " VALUES (?, ?, 'J', '11111111000191', 'S')",
                {codigo, nome});
        }
        // A restos commitment carried into AExercicio with one source: its processed share and
        // its unprocessed value.
        const auto resto = [&](int AId, int AEntidade, int AExercicio, int ANumero, int AAno,
                               int ACredor, const char* AFuncao, const char* AFonte,
                               int ADesdobramento, const char* AProcessado, const char* AValor,
                               const char* AData, int AContrato = 0) {
            // Of the classification just the function varies, so function "04" prints as
            // 02.001.04.122.0001.2001.3.3.90.30.00.00. The history is the same word for all rows,
            // and HistoryByTagAndOption searches for it. AContrato stays 0 for a commitment
            // without a contract.
            sql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
                " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6,"
                " EMP_DATA, EMP_HISTORICO, ID_CONTRATO) VALUES (?, ?, ?, ?, ?, ?, 10, '02', '001',"
                " ?, '122', '0001', '2001', '3', '3', '90', '30', '00', '00', ?, 'Histórico', ?)",
                {AId, AExercicio, AEntidade, ANumero, AAno, ACredor, std::string(AFuncao),
                 std::string(AData), AContrato});
            // The source row's id is the commitment's plus 100, 71001 giving 71101, so commitment
            // ids must stay less than 100 apart from one another. The lambda takes the processed
            // share before the unprocessed value, while the columns here run the other way round.
            sql("INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO,"
                " EXE_ANO, ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR, PROCESSADO)"
                " VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)",
                {AId + 100, AId, ANumero, AAno, AExercicio, AEntidade, std::string(AFonte),
                 ADesdobramento, std::string(AValor), std::string(AProcessado)});
        };
        // A payment of a restos commitment: ALiquidacao 0 pays the processed share.
        const auto pagamento = [&](int AId, int AEmpenho, int AEntidade, int ANumero, int AAno,
                                   int APagamento, int ALiquidacao, const char* AFonte,
                                   int ADesdobramento, const char* AValor, const char* AData,
                                   const char* AAnulado = nullptr, const char* AAnulacao = nullptr,
                                   int AMesAnulacao = 0) {
            // Without an annulment its month, date and value are stored as NULL. The three
            // optional arguments belong together: payment 72003 passes "70", "2024-01-25" and 1.
            sql("INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_VALOR,"
                " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, MES_ANULACAO, DATA_ANULACAO,"
                " VALOR_ANULACAO) VALUES (?, ?, ?, ?, ?, ?, ?, 2024, ?, ?, ?, ?)",
                {AId, AEmpenho, APagamento, std::string(AData), std::string(AValor), ANumero,
                 AEntidade, AAno, AMesAnulacao ? TFieldValue(AMesAnulacao) : TFieldValue(),
                 AAnulacao ? TFieldValue(std::string(AAnulacao)) : TFieldValue(),
                 AAnulado ? TFieldValue(std::string(AAnulado)) : TFieldValue()});
            // Here the annulled value is 0 when there is none, unlike the NULL in the payment row.
            // In SQL a subtraction with NULL gives NULL, so paid less annulled would otherwise be
            // lost.
            sql("INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (ID, ID_PAGAMENTO, ID_EMPENHO,"
                " PAG_NUMERO, EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, LIQ_NUMERO, IDUSO,"
                " FONTE, DESDOBRAMENTO, LIQ_VALOR, LIQ_VALOR_ANULADO)"
                " VALUES (?, ?, ?, ?, ?, ?, 2024, ?, 1, ?, 1, ?, ?, ?, ?)",
                {AId + 100, AId, AEmpenho, APagamento, ANumero, AAno, AEntidade, ALiquidacao,
                 std::string(AFonte), ADesdobramento, std::string(AValor),
                 std::string(AAnulado ? AAnulado : "0")});
        };
        // A liquidation of the unprocessed value, with an invoice when ANota is given.
        const auto liquidacao = [&](int AId, int AEmpenho, int ANumero, int AAno, int ALiquidacao,
                                    const char* AFonte, int ADesdobramento, const char* AValor,
                                    const char* AData, const char* ANota) {
            // Entity 1 and exercise 2024 are fixed in all three statements of this lambda, so it
            // cannot liquidate a restos of entity 3 as it stands.
            sql("INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR) VALUES (?, ?, ?, ?, 1, 2024,"
                " ?, ?, ?)",
                {AId, AEmpenho, ALiquidacao, ANumero, AAno, std::string(AData), std::string(AValor)});
            sql("INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO,"
                " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR)"
                " VALUES (?, ?, ?, ?, 1, 2024, ?, 1, ?, ?, ?)",
                {AId + 100, AId, ALiquidacao, ANumero, AAno, std::string(AFonte), ADesdobramento,
                 std::string(AValor)});
            // A null ANota leaves the liquidation without an invoice, as for 74003. The test is
            // also needed because a std::string cannot be built from a null pointer. Invoice ids
            // are the liquidation's plus 200.
            if (ANota)
                sql("INSERT INTO CON_NOTA_FISCAL_RESTOS (ID, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
                    " EXE_ANO, EMP_ANO, NOT_NUMERO, NOT_SERIE, NOT_DATA, ID_LIQUIDACAO,"
                    " NOT_VALOR_NOTA) VALUES (?, ?, ?, 1, 2024, ?, ?, 'A', ?, ?, ?)",
                    {AId + 200, ALiquidacao, ANumero, AAno, std::string(ANota), std::string(AData),
                     AId, std::string(AValor)});
        };
        // Restos carried into 2024 by entity 1.
        resto(71001, 1, 2024, 10, 2022, 31, "04", "500", 0, "1000", "0", "2022-06-10");
        // Restos 10/2022 has 1,000 processed. After this payment 600 is left at the end of
        // January, and after the next one 500 at the end of February.
        pagamento(72001, 71001, 1, 10, 2022, 1, 0, "500", 0, "400", "2024-01-20");
        pagamento(72002, 71001, 1, 10, 2022, 2, 0, "500", 0, "100", "2024-02-10");
        // Paid and annulled within January, so it leaves the month-end balance as it was and gives
        // tag 126 its 70,00 for that month.
        pagamento(72003, 71001, 1, 10, 2022, 3, 0, "500", 0, "70", "2024-01-22", "70",
                  "2024-01-25", 1);
        resto(71002, 1, 2024, 5, 2023, 32, "12", "540", 1070000, "0", "800", "2023-04-01");
        // The one cancelled commitment of the set, which makes 5/2023 the row that tag 139 should
        // list. Its 800 falls to 750 before the end of January.
        sql("INSERT INTO CON_EMPENHO_RESTOS_ANULACAO (ID, ID_EMPENHO, ANU_CODIGO, ANU_DATA,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, ANU_VALOR) VALUES (73001, 71002, 901,"
            " '2024-01-10', 5, 1, 2024, 2023, 50)");
        // The cancelled 50 is split by kind: all of it comes from the unprocessed part and none
        // from the processed part, matching a commitment whose processed share is 0.
        sql("INSERT INTO CON_EMPENHO_RESTOS_ANULACAO_FON (ID, ID_EMPENHOANUL, ANU_CODIGO,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO,"
            " VALOR_ANULACAO, VALOR_ANULNPROC, VALOR_ANULPROC) VALUES (73101, 73001, 901, 5, 1,"
            " 2024, 2023, 1, 540, 1070000, 50, 50, 0)");
        liquidacao(74001, 71002, 5, 2023, 1, "540", 1070000, "300", "2024-03-05", "NF-5023");
        pagamento(72004, 71002, 1, 5, 2023, 1, 1, "540", 1070000, "100", "2024-03-10");
        // Function 10 puts this one in the health lists. It is liquidated on 1 February, before
        // the other two liquidations, so a period starting on 1 March leaves it out.
        resto(71003, 1, 2024, 5, 2022, 33, "10", "500", 0, "0", "200", "2022-08-01");
        liquidacao(74002, 71003, 5, 2022, 1, "500", 0, "120", "2024-02-01", "NF-5022");
        pagamento(72009, 71003, 1, 5, 2022, 1, 1, "500", 0, "60", "2024-03-15");
        // Same source as 5/2023 but desdobramento 2000000, so a filter or list that looks at the
        // source alone cannot tell them apart. Its 90 is liquidated in full and has no invoice.
        resto(71004, 1, 2024, 7, 2023, 32, "12", "540", 2000000, "0", "90", "2023-05-01");
        liquidacao(74003, 71004, 7, 2023, 1, "540", 2000000, "90", "2024-03-01", nullptr);
        pagamento(72005, 71004, 1, 7, 2023, 1, 1, "540", 2000000, "40", "2024-03-02");
        // Paid in full on 3 March: its 30 counts in the balances of January and February and is
        // gone by December, and it drops out of the lists of what is left to pay.
        resto(71005, 1, 2024, 9, 2023, 34, "12", "500", 0, "30", "0", "2023-06-01");
        pagamento(72006, 71005, 1, 9, 2023, 1, 0, "500", 0, "30", "2024-03-03");
        // The one commitment with a contract, number 77, and with no payment. That makes it the
        // sole row for the contract variant and one that the paid lists must not show.
        resto(71006, 1, 2024, 8, 2023, 31, "04", "500", 0, "500", "0", "2023-07-01", 77);
        // Entity 3's restos.
        resto(71007, 3, 2024, 11, 2022, 31, "04", "500", 0, "250", "0", "2022-09-01");
        // Paired with 11/2022 to tell two orders apart: by number 4 comes before 11, by creditor
        // Construtora Delta's 11 comes before Papelaria Gama's 4.
        resto(71012, 3, 2024, 4, 2022, 34, "04", "500", 0, "60", "0", "2022-09-02");
        // Annulled in January like 72003, but in entity 3, so the entity selection of tag 126 can
        // be seen in whether 11/2022 is printed.
        pagamento(72007, 71007, 3, 11, 2022, 1, 0, "500", 0, "25", "2024-01-05", "25",
                  "2024-01-28", 1);
        // A second annulled payment of 10/2022, this time in February. Its 15 against January's 70
        // shows which month a report has taken.
        pagamento(72008, 71001, 1, 10, 2022, 4, 0, "500", 0, "15", "2024-02-12", "15",
                  "2024-02-20", 2);
        // What 2024 inscribed at its close (carried into 2025).
        resto(71008, 1, 2025, 21, 2024, 34, "04", "500", 0, "0", "333", "2024-01-15");
        // This row and the next have function 12 and source 540 and differ just in the
        // desdobramento: 1070000 belongs to the FUNDEB 70% list and 1070005 to the 30% one.
        // Neither may appear in the plain education list, which takes 24/2024 with source 500.
        resto(71009, 1, 2025, 22, 2024, 32, "12", "540", 1070000, "0", "150", "2024-01-16");
        resto(71010, 1, 2025, 23, 2024, 32, "12", "540", 1070005, "0", "160", "2024-01-17");
        resto(71011, 1, 2025, 24, 2024, 34, "12", "500", 0, "0", "170", "2024-01-18");
        resto(71013, 1, 2025, 25, 2024, 33, "10", "500", 0, "0", "44", "2024-01-19");
        // The budget by program: the same program code in entities 1 and 3.
        for (const auto& [id, entidade, valor] :
             std::vector<std::tuple<int, int, int>>{{75001, 1, 1000}, {75002, 3, 500}}) {
            // The fixed amounts are 1,000 for entity 1 and 500 for entity 3, so the right
            // consolidated total is 1,500.
            sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
                " DES_C3, DES_C4, DES_C5, DES_C6, DES_VALOR_FIXA, DESP_SALDO_EMPENHADO,"
                " DESP_SALDO_LIQUIDADO, DESP_SALDO_PAGO) VALUES (?, ?, 2024, 10, '02', '001', '04',"
                " '122', '0001', '2001', '3', '3', '90', '30', '00', '00', ?, 300, 200, 100)",
                {id, entidade, valor});
            // Both rows share the code '0001'. A match by code and year without the entity would
            // pair each budget row with two programs and give 2 × 1,000 + 2 × 500 = 3,000, the
            // figure BudgetByProgram rules out.
            sql("INSERT INTO TBO_PROGRAMA (PRO_CODIGO, EXE_ANO, ENT_CODIGO, PRO_PROGRAMA,"
                " PRO_DESCRICAO) VALUES (?, 2024, ?, '0001', 'Gestão Administrativa')",
                {id, entidade});
        }
    }

    // A print with the request context AHeaders (entity 1, exercise 2024, competência 1 unless
    // given).
    static TPrinted PrintWith(const TJson& ABody, std::map<std::string, std::string> AHeaders = {}) {
        std::map<std::string, std::string> headers = {
            {"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "1"}};
        // Overriding in a map first keeps one value per name. httplib's header container accepts
        // repeated names, so adding the overrides to it directly would send both the default and
        // the new value.
        for (const auto& [name, value] : AHeaders) headers[name] = value;
        httplib::Headers sent;
        // An empty value means that the header is not sent at all, so a caller can also drop one
        // of the defaults.
        for (const auto& [name, value] : headers)
            if (!value.empty())
                sent.emplace(name, value);
        // A client of its own keeps these context headers off the session's shared client, where
        // they would carry over to later requests.
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers(sent);
        const TAnswer launched = Answer(
            client.Post("/api/v1/torvane/contabil/print/", ABody.dump(), "application/json"));
        // The launch is expected to answer 200 even for a print that will be refused: a refusal
        // shows up later, in the protocol's status.
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        TPrinted printed;
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        // Status 2 is a finished print, and just then is responseContent used as the file to
        // fetch. Otherwise the protocol goes back with an empty Text, and the caller judges the
        // status.
        if (printed.Protocol.value("status", -1) != 2)
            return printed;
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto file =
            files.Get("/api/v1/torvane/getFile?token=" + Session->Token() + "&arquivo=" +
                      TLibFunctions::EncodeBase64(printed.Protocol.value("responseContent", "")));
        EXPECT_TRUE(file && file->status == 200);
        // The expectation above does not stop the function, and an httplib result without a
        // response must not be dereferenced.
        if (!file)
            return printed;
        // The process id separates test programs running side by side, and the counter separates
        // the prints within one of them.
        static int count = 0;
        const fs::path pdf = fs::temp_directory_path() /
                             ("torvane-restos-" + std::to_string(getpid()) + "-" +
                              std::to_string(++count) + ".pdf");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before pdftotext opens the file.
        std::ofstream(pdf, std::ios::binary) << file->body;
        // The -layout option keeps columns apart with spaces, which the searches for numbers such
        // as " 10/2022 " depend on. The final "-" sends the text to standard output, which is the
        // pipe.
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            // fread does not end the buffer with a zero, so the number of bytes read is passed to
            // append. The loop ends at the first read that gives nothing.
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        // Setting this variable to any value keeps the PDFs in the temporary directory, to look at
        // after a failing test.
        if (!std::getenv("TORVANE_TEST_KEEP_PDF"))
            fs::remove(pdf);
        return printed;
    }

    // For prints that should succeed. A wrong status is reported with the body, the protocol and
    // the server's console, and the text then returned is empty, so the caller's own searches may
    // fail as well.
    static std::string Text(const TJson& ABody, std::map<std::string, std::string> AHeaders = {}) {
        const TPrinted printed = PrintWith(ABody, std::move(AHeaders));
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << ABody.dump() << "\n" << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    // The counterpart of Text: status 4 is expected, and responseContent then holds the refusal
    // message where a finished print has its file.
    static std::string Failure(const TJson& ABody, std::map<std::string, std::string> AHeaders = {}) {
        const TPrinted printed = PrintWith(ABody, std::move(AHeaders));
        EXPECT_EQ(printed.Protocol.value("status", -1), 4) << ABody.dump() << printed.Text;
        return printed.Protocol.value("responseContent", "");
    }

    // The arguments of the last call of the stand-in ANome.
    static std::string LastCall(const std::string& ANome) {
        // The highest id is the newest call. A report that runs the procedure once per entity or
        // year therefore shows just its final run here.
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = '" + ANome +
            "' ORDER BY ID DESC");
        // A procedure that was not called gives an empty string, so a comparison fails with a
        // readable message.
        return row.count("ARGUMENTOS") ? row.at("ARGUMENTOS").AsString() : std::string();
    }

    // A plain byte search, sensitive to case and accents. Commitment numbers are passed with a
    // space on both sides, so that " 5/2023 " is not found inside "15/2023".
    static bool Has(const std::string& AText, const std::string& AWhat) {
        return AText.find(AWhat) != std::string::npos;
    }
};

// The restos a pagar balances at the end of the month: types → (entities) → balances.
TEST_F(RestosReportsTest, BalancesByTypeAndEntity) {
    const std::string saldos = Text({{"tagRelatorio", 84}});
    // The two totals are for the end of January. Processed: 600 of 10/2022, 500 of 8/2023 and 30
    // of 9/2023 make 1.130,00. Unprocessed: 750 of 5/2023, 200 of 5/2022 and 90 of 7/2023 make
    // 1.040,00.
    for (const char* texto : {"Restos a Pagar Processados", "Restos a Pagar Não Processados",
                              " 10/2022 ", " 5/2023 ", "Construtora Delta",
                              "02.001.04.122.0001.2001.3.3.90.30.00.00", "1.130,00", "1.040,00"})
        EXPECT_TRUE(Has(saldos, texto)) << texto << "\n" << saldos;
    // 11/2022 belongs to entity 3, while the default headers ask for entity 1.
    EXPECT_FALSE(Has(saldos, " 11/2022 ")) << saldos;
    // 21/2024 is stored under exercise 2025, so a report for 2024 must not pick it up.
    EXPECT_FALSE(Has(saldos, " 21/2024 ")) << "a restos of the exercise itself\n" << saldos;
    EXPECT_EQ(LastCall("CON_SALDOS_RESTOS"),
              "1,2024,1900,2024,00,99,000,999,0,999999999,0,999999999,0,2,,1,,2024-01-31,0,null,P");
    // Not consolidated, a list is the working entity.
    const std::string lista = Text({{"tagRelatorio", 84}, {"strentidadesselecionadas", "1,3"}});
    EXPECT_FALSE(Has(lista, " 11/2022 ")) << lista;
    // Consolidated over 1 and 3: each type lists both entities, each entity its own balances.
    const std::string consolidado =
        Text({{"tagRelatorio", 84}, {"consolidado", 1}, {"strentidadesselecionadas", "1, 3"}});
    for (const char* texto : {"Entidade: 1 -", "Entidade: 3 - Fundo Municipal de Teste",
                              " 11/2022 ", " 10/2022 ", "Total da entidade Fundo Municipal de Teste"})
        EXPECT_TRUE(Has(consolidado, texto)) << texto << "\n" << consolidado;
    // The entities are run one after the other and 3 comes last, so the newest call starts with 3.
    // The 17 characters compared are exactly the length of "3,2024,1900,2024,".
    const std::string chamada = LastCall("CON_SALDOS_RESTOS");
    EXPECT_EQ(chamada.substr(0, 17), "3,2024,1900,2024,") << chamada;
    // The selection was sent as "1, 3" and arrives as "1,3", without the space.
    EXPECT_TRUE(Has(chamada, ",0,2,,1,3,,2024-01-31,")) << chamada;
    // Only the processed ones.
    const std::string processados = Text({{"tagRelatorio", 84}, {"tipoResto", 1}});
    EXPECT_TRUE(Has(processados, " 10/2022 ")) << processados;
    EXPECT_FALSE(Has(processados, "Restos a Pagar Não Processados")) << processados;
}

// The commitment's history: tag 140 with anuTipo "1", never tag 84; tags 18 and 128 by their
// own options.
TEST_F(RestosReportsTest, HistoryByTagAndOption) {
    struct TCase {
        TJson Body;
        bool Historico;
    };
    // Options are paired with their absence, so the word must come from the option and not from a
    // title or heading. The third case sends tag 140's option to tag 84, where it must have no
    // effect.
    const std::vector<TCase> cases = {
        {{{"tagRelatorio", 140}, {"anuTipo", "1"}}, true},
        {{{"tagRelatorio", 140}}, false},
        {{{"tagRelatorio", 84}, {"anuTipo", "1"}}, false},
        {{{"tagRelatorio", 18}, {"comHistorico", true}}, true},
        {{{"tagRelatorio", 18}}, false},
        {{{"tagRelatorio", 128}, {"dataInicial", "01/01/2024"}, {"comHistorico", true}}, true},
        {{{"tagRelatorio", 128}, {"dataInicial", "01/01/2024"}}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Body.dump());
        const std::string texto = Text(c.Body);
        EXPECT_EQ(Has(texto, "Histórico"), c.Historico) << texto;
    }
}

// Values that reach a statement as numbers are refused when they are not.
TEST_F(RestosReportsTest, Refusals) {
    struct TCase {
        TJson Body;
        const char* Refusal;
    };
    // The cases spread over the kinds of value: years, desdobramento, contract, entity list and
    // date. The last one is well formed, but February has no day 31. The expected messages quote
    // the value that was sent.
    const std::vector<TCase> cases = {
        {{{"tagRelatorio", 128}, {"ano1", "19x0"}}, "Valor inválido para ano1: '19x0'"},
        {{{"tagRelatorio", 167}, {"desdobramento1", "1 OR 1=1"}},
         "Valor inválido para desdobramento1: '1 OR 1=1'"},
        {{{"tagRelatorio", 84}, {"bolImprimirContrato", "S"}, {"contrato2", "9)"}},
         "Valor inválido para contrato2: '9)'"},
        {{{"tagRelatorio", 126}, {"consolidado", 1}, {"strentidadesselecionadas", "1) OR (1=1"}},
         "Lista de entidades inválida: 1) OR (1=1"},
        {{{"tagRelatorio", 182}, {"consolidado", 1}, {"strentidadesselecionadas", "1;3"}},
         "Lista de entidades inválida: 1;3"},
        {{{"tagRelatorio", 139}, {"dataInicial", "31/02/2024"}}, "Data inválida '31/02/2024'"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Body.dump());
        // Failure also checks for status 4, so a print that went through would fail here even
        // before its message is compared.
        const std::string refusal = Failure(c.Body);
        EXPECT_TRUE(Has(refusal, c.Refusal)) << refusal;
    }
}

// The month-end date follows the competência: the balances count the movements up to it.
TEST_F(RestosReportsTest, BalancesAtTheEndOfTheCompetenciaMonth) {
    struct TCase {
        const char* Competencia;
        const char* Data;
        const char* Processados;  // what is left of the processed restos
    };
    // January leaves 600 + 500 + 30 = 1.130,00. The 100 paid on 10 February brings it to 1.030,00,
    // and the 30 of 9/2023 paid on 3 March to 1.000,00 by December. The February date is the 29th
    // because 2024 is a leap year.
    for (const TCase& c : std::vector<TCase>{{"1", "2024-01-31", "1.130,00"},
                                             {"2", "2024-02-29", "1.030,00"},
                                             {"12", "2024-12-31", "1.000,00"}}) {
        SCOPED_TRACE(c.Competencia);
        const std::string saldos = Text({{"tagRelatorio", 84}}, {{"competencia", c.Competencia}});
        // The commas on both sides make the date match as a whole argument.
        EXPECT_TRUE(Has(LastCall("CON_SALDOS_RESTOS"), std::string(",") + c.Data + ","))
            << LastCall("CON_SALDOS_RESTOS");
        EXPECT_TRUE(Has(saldos, c.Processados)) << saldos;
    }
    // Month 13 has no last day, so the print has to fail instead of falling back to another month.
    EXPECT_TRUE(Has(Failure({{"tagRelatorio", 84}}, {{"competencia", "13"}}), "Data inválida"));
}

// The years of origin by tag, whatever the filter sends.
TEST_F(RestosReportsTest, YearsOfOriginByTag) {
    struct TCase {
        int Tag;
        const char* Procedimento;
        const char* Inicio;
    };
    // Tags 165 and 172 list what was inscribed in the year and so start and end at 2024; the other
    // four reach back to 1900.
    for (const TCase& c : std::vector<TCase>{{84, "CON_SALDOS_RESTOS", "1,2024,1900,2024,"},
                                             {140, "CON_SALDOS_RESTOS", "1,2024,1900,2024,"},
                                             {165, "CON_SALDOS_RESTOS", "1,2024,2024,2024,"},
                                             {172, "CON_SALDOS_RESTOS", "1,2024,2024,2024,"},
                                             {168, "CON_RESTOS_PAGOS_ANO", "1,2024,1900,2024,"},
                                             {174, "CON_RESTOS_PAGOS_ANO", "1,2024,1900,2024,"}}) {
        SCOPED_TRACE(c.Tag);
        // The returned text is not needed: the call is made for its logged arguments and its
        // status check. The years 2000 and 2001 would show up in the log if the filter were
        // followed.
        Text({{"tagRelatorio", c.Tag}, {"ano1", "2000"}, {"ano2", "2001"}});
        EXPECT_EQ(LastCall(c.Procedimento).substr(0, std::string(c.Inicio).size()), c.Inicio)
            << LastCall(c.Procedimento);
    }
}

// The inscribed and paid lists by area, with the FUNDEB and education sources of 2024.
TEST_F(RestosReportsTest, InscribedAndPaidByArea) {
    struct TCase {
        int Tag;
        const char* Titulo;
        std::vector<const char*> Com;
        std::vector<const char*> Sem;
    };
    // The numbers under Sem mostly belong to a neighbouring area, so a row that leaks from one
    // list into another is caught. In 168, 8/2023 is left out for another reason: nothing of it
    // was paid.
    const std::vector<TCase> cases = {
        {165, "Relação de Restos a Pagar Inscritos no Exercício de 2024 - Prefeitura",
         {" 21/2024 "}, {" 22/2024 ", " 24/2024 ", " 10/2022 "}},
        {166, "Inscritos no Exercício de 2024 - Educação", {" 24/2024 "},
         {" 22/2024 ", " 23/2024 ", " 21/2024 "}},
        {167, "Inscritos no Exercício de 2024 - SAÚDE", {" 25/2024 "}, {" 21/2024 ", " 24/2024 "}},
        {170, "Pagos no Exercício de 2024 - SAÚDE", {" 5/2022 "}, {" 10/2022 ", " 9/2023 "}},
        {171, "Inscritos no Exercício de 2024 - FUNDEB 30%", {" 23/2024 "}, {" 22/2024 ", " 24/2024 "}},
        {172, "Inscritos no Exercício de 2024 - FUNDEB 70%", {" 22/2024 "}, {" 23/2024 ", " 24/2024 "}},
        {168, "Relação de Restos a Pagar Pagos no Exercício de 2024 - Prefeitura", {" 10/2022 "},
         {" 9/2023 ", " 8/2023 ", " 21/2024 "}},
        {169, "Pagos no Exercício de 2024 - Educação", {" 9/2023 "}, {" 5/2023 ", " 7/2023 "}},
        {173, "Pagos no Exercício de 2024 - FUNDEB 30%", {" 7/2023 "}, {" 5/2023 ", " 9/2023 "}},
        {174, "Pagos no Exercício de 2024 - FUNDEB 70%", {" 5/2023 "}, {" 7/2023 ", " 9/2023 "}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        const std::string lista = Text({{"tagRelatorio", c.Tag}});
        EXPECT_TRUE(Has(lista, c.Titulo)) << lista;
        for (const char* numero : c.Com) EXPECT_TRUE(Has(lista, numero)) << numero << "\n" << lista;
        for (const char* numero : c.Sem) EXPECT_FALSE(Has(lista, numero)) << numero << "\n" << lista;
    }
    // A paid list shows what was paid: restos 10/2022 paid 400,00 and 100,00 (70,00 annulled).
    EXPECT_TRUE(Has(Text({{"tagRelatorio", 168}}), "500,00"));
}

// Tag 140 in its contract variant, and tag 84 with the contract option prints it as well.
TEST_F(RestosReportsTest, ContractVariant) {
    // Both tags must give the same contract print, so they share one set of checks.
    for (const int tag : {140, 84}) {
        SCOPED_TRACE(tag);
        const std::string contratos = Text({{"tagRelatorio", tag}, {"bolImprimirContrato", "S"},
                                            {"subtotalizarNatDespesa", "S"}});
        EXPECT_TRUE(Has(contratos, " 8/2023 ")) << contratos;
        EXPECT_TRUE(Has(contratos, "Contrato")) << contratos;
        EXPECT_TRUE(Has(contratos, "77")) << contratos;
        EXPECT_TRUE(Has(contratos, "Total dos processados")) << contratos;
        // The single commitment with a contract is processed, so the unprocessed group has no rows
        // and its total line must not appear.
        EXPECT_FALSE(Has(contratos, "Total dos não processados")) << contratos;
        EXPECT_FALSE(Has(contratos, " 10/2022 ")) << contratos;
    }
}

// Tag 240: each program counted once per entity of the selection.
TEST_F(RestosReportsTest, BudgetByProgram) {
    const std::string uma = Text({{"tagRelatorio", 240}});
    EXPECT_TRUE(Has(uma, "0001 - Gestão Administrativa")) << uma;
    EXPECT_TRUE(Has(uma, "1.000,00")) << uma;
    // Entity 1 contributes 1,000 and entity 3 contributes 500 under the same program code, which
    // must add up to 1.500,00 without doubling.
    const std::string duas =
        Text({{"tagRelatorio", 240}, {"consolidado", 1}, {"strentidadesselecionadas", "1,3"}});
    EXPECT_TRUE(Has(duas, "1.500,00")) << duas;
    EXPECT_FALSE(Has(duas, "3.000,00")) << duas;
}

// Tag 128: the unprocessed restos liquidated in the period, each with its own liquidations and
// invoices (restos 5/2022 and 5/2023 share the number and the liquidation number).
TEST_F(RestosReportsTest, UnprocessedLiquidatedWithInvoices) {
    const TJson base = {{"tagRelatorio", 128}, {"dataInicial", "01/01/2024"},
                        {"dataFinal", "31/12/2024"}, {"comCredor", true}};
    TJson notas = base;
    notas["exibeNFLiquidacao"] = "S";
    const std::string lista = Text(notas);
    // The liquidations are 300 for 5/2023, 120 for 5/2022 and 90 for 7/2023, which add up to
    // 510,00.
    for (const char* texto : {" 5/2023 ", " 5/2022 ", " 7/2023 ", "Escola Alfa Ltda", "Clinica Beta",
                              "NF-5023", "NF-5022", "300,00", "120,00", "510,00"})
        EXPECT_TRUE(Has(lista, texto)) << texto << "\n" << lista;
    // Finding the invoice is not enough: if liquidations were matched by number without the year,
    // each invoice would be printed under both commitments. The count has to be exactly one.
    for (const char* nota : {"NF-5023", "NF-5022"}) {
        size_t n = 0;
        for (size_t at = lista.find(nota); at != std::string::npos; at = lista.find(nota, at + 1)) ++n;
        EXPECT_EQ(n, 1u) << nota << "\n" << lista;
    }
    EXPECT_FALSE(Has(lista, " 10/2022 ")) << "processed restos\n" << lista;
    // The dates typed as 01/01/2024 and 31/12/2024 reach the procedure in ISO form, and the years
    // of origin stay open from 1900 to 2500.
    EXPECT_EQ(LastCall("CON_RESTOS_NAOPROC_LIQ_NOANO"),
              "1,2024,1900,2500,0,999999999,00,99,000,999,0,999999999,2024-01-01,2024-12-31,0,,1,");
    // Without the option the invoices stay out; the period keeps out what it does not hold.
    const std::string semNotas = Text(base);
    EXPECT_FALSE(Has(semNotas, "NF-50")) << semNotas;
    TJson marco = base;
    // 5/2022 was liquidated on 1 February and falls before the new start, while 5/2023 was
    // liquidated on 5 March and stays.
    marco["dataInicial"] = "01/03/2024";
    const std::string desdeMarco = Text(marco);
    EXPECT_TRUE(Has(desdeMarco, " 5/2023 ")) << desdeMarco;
    EXPECT_FALSE(Has(desdeMarco, " 5/2022 ")) << desdeMarco;
}

// Tags 18 and 139: the restos list over the whole exercise, the cancelled restos within the
// filter's dates and years; the selections by paid and to pay; the functional mask.
TEST_F(RestosReportsTest, RestosAndCancelledLists) {
    // The years and dates sent here are narrower than the expected call on purpose: tag 18 must
    // ignore them and run from 1950 to 2024 over the whole of 2024.
    const std::string lista = Text({{"tagRelatorio", 18}, {"ano1", "2023"}, {"ano2", "2023"},
                                    {"dataInicial", "01/05/2024"}, {"dataFinal", "31/05/2024"}});
    EXPECT_EQ(LastCall("CON_SEL_RESTOS_EMP"),
              "1,2024,1950,2024,0,999999999,2024-01-01,2024-12-31,0,0,,1,,null");
    // "1540.1070000" is the source as printed: iduso 1 joined to source 540, then the
    // desdobramento.
    for (const char* texto : {"Relação de Restos a Pagar", " 10/2022 ", " 5/2023 ", "1540.1070000",
                              "Total do exercício de 2022"})
        EXPECT_TRUE(Has(lista, texto)) << texto << "\n" << lista;
    EXPECT_FALSE(Has(lista, " 11/2022 ")) << lista;
    // With no filter sent, tag 139 falls back to the widest years and dates, and the selection is
    // left to the cancellation itself, which just 5/2023 has.
    const std::string cancelados = Text({{"tagRelatorio", 139}});
    EXPECT_EQ(LastCall("CON_SEL_RESTOS_EMP"),
              "1,2024,1900,2500,0,999999999,1900-01-01,2500-12-31,0,0,,1,,null");
    EXPECT_TRUE(Has(cancelados, "Relação de Restos a Pagar Cancelados")) << cancelados;
    EXPECT_TRUE(Has(cancelados, " 5/2023 ")) << cancelados;
    EXPECT_FALSE(Has(cancelados, " 10/2022 ")) << cancelados;

    struct TCase {
        const char* Nome;
        TJson Body;
        std::vector<const char*> Com;
        std::vector<const char*> Sem;
    };
    // A partly settled commitment belongs to both selections: 10/2022 has 500 paid and 500 left,
    // and 5/2023 has 800 - 50 - 100 = 650 left. In a mask the underscore stands for any one
    // character, so "._540" accepts any iduso, "1540" fixes it, and a further ".1070000" separates
    // 5/2023 from 7/2023.
    const std::vector<TCase> cases = {
        {"pagos", {{"tagRelatorio", 18}, {"tipoCons", 1}}, {" 10/2022 ", " 5/2023 "}, {" 8/2023 "}},
        {"a pagar", {{"tagRelatorio", 18}, {"tipoCons", 2}}, {" 8/2023 ", " 10/2022 "}, {" 9/2023 "}},
        {"cancelados pagos", {{"tagRelatorio", 139}, {"tipoCons", 1}}, {" 5/2023 "}, {" 7/2023 ", " 10/2022 "}},
        {"cancelados a pagar", {{"tagRelatorio", 139}, {"tipoCons", 2}}, {" 5/2023 "}, {" 9/2023 "}},
        {"função 12", {{"tagRelatorio", 18}, {"funcional", "__.___.12.___.____.____._._.__.__.__.__"}},
         {" 5/2023 ", " 9/2023 "}, {" 10/2022 ", " 5/2022 "}},
        {"fonte X540", {{"tagRelatorio", 18},
                        {"funcional", "__.___.__.___.____.____._._.__.__.__.__._540"}},
         {" 5/2023 ", " 7/2023 "}, {" 10/2022 ", " 9/2023 "}},
        {"fonte 1540", {{"tagRelatorio", 18},
                        {"funcional", "__.___.__.___.____.____._._.__.__.__.__.1540"}},
         {" 5/2023 ", " 7/2023 "}, {" 10/2022 "}},
        {"desdobramento", {{"tagRelatorio", 18},
                           {"funcional", "__.___.__.___.____.____._._.__.__.__.__.1540.1070000"}},
         {" 5/2023 "}, {" 7/2023 ", " 10/2022 "}},
        {"consolidado", {{"tagRelatorio", 18}, {"consolidado", 1}, {"strentidadesselecionadas", "1,3"}},
         {" 11/2022 ", "Entidade: 3 - Fundo Municipal de Teste", " 10/2022 "}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Nome);
        const std::string texto = Text(c.Body);
        for (const char* numero : c.Com) EXPECT_TRUE(Has(texto, numero)) << numero << "\n" << texto;
        for (const char* numero : c.Sem) EXPECT_FALSE(Has(texto, numero)) << numero << "\n" << texto;
    }
    // The quote has no place in a classification mask, so the print must be refused and not run
    // with a mask that was cut or altered.
    EXPECT_TRUE(Has(Failure({{"tagRelatorio", 18}, {"funcional", "02.001'"}}),
                    "Classificação funcional inválida: 02.001'"));
}

// Tag 182: years of origin → commitments by kind, with the entity level when consolidated.
TEST_F(RestosReportsTest, ProcessedAndUnprocessedByYearOfOrigin) {
    // ano1 is sent as 2023, yet the year 2022 must still be there: this tag takes its years from
    // the data.
    const std::string anos = Text({{"tagRelatorio", 182}, {"ano1", "2023"}});
    for (const char* texto : {"Exercício de origem: 2022", "Exercício de origem: 2023",
                              "Restos a Pagar Processados", "Restos a Pagar Não Processados",
                              " 10/2022 ", " 7/2023 ", "Total do exercício de 2023"})
        EXPECT_TRUE(Has(anos, texto)) << texto << "\n" << anos;
    EXPECT_FALSE(Has(anos, " 11/2022 ")) << anos;
    EXPECT_EQ(LastCall("CON_SEL_RESTOS_ANOS"),
              "1,2024,1950,2024,0,999999999,2024-01-01,2024-12-31,0,0,,1,");
    // The commitments are read one year of origin at a time, with the year as both start and end.
    // The newest call is for 2023, the last year entity 1 has.
    EXPECT_EQ(LastCall("CON_SEL_RESTOS_EMP_PROCESSADO"),
              "1,2024,2023,2023,0,999999999,2024-01-01,2024-12-31,0,0,null,,1,");
    // Consolidated over 1 and 3: entities in code order, each with its own years.
    const TJson consolidado = {{"tagRelatorio", 182}, {"consolidado", 1},
                               {"strentidadesselecionadas", "3,1"}};
    // The selection is sent as "3,1", so finding entity 1 first shows that the order comes from
    // the codes and not from the request.
    const std::string entidades = Text(consolidado);
    const size_t uma = entidades.find("Entidade: 1 -");
    const size_t tres = entidades.find("Entidade: 3 - Fundo Municipal de Teste");
    ASSERT_NE(uma, std::string::npos) << entidades;
    ASSERT_NE(tres, std::string::npos) << entidades;
    EXPECT_LT(uma, tres);
    // The number must come after entity 3's heading, which places the commitment under its own
    // entity.
    EXPECT_GT(entidades.find(" 11/2022 "), tres) << entidades;
    EXPECT_TRUE(Has(entidades, "Total da entidade Fundo Municipal de Teste")) << entidades;
    // Entity 3 has restos from 2022 alone, so its last call is for that year and not for entity
    // 1's 2023.
    EXPECT_EQ(LastCall("CON_SEL_RESTOS_EMP_PROCESSADO").substr(0, 17), "3,2024,2022,2022,");
    EXPECT_EQ(LastCall("CON_SEL_RESTOS_ANOS").substr(0, 17), "3,2024,1950,2024,");
    // ordem 1 puts the creditor before the number: Construtora Delta's 11/2022 first.
    struct TOrdem {
        int Ordem;
        bool OnzePrimeiro;
    };
    for (const TOrdem& o : std::vector<TOrdem>{{0, false}, {1, true}}) {
        TJson body = consolidado;
        body["ordem"] = o.Ordem;
        const std::string texto = Text(body);
        const size_t onze = texto.find(" 11/2022 ");
        const size_t quatro = texto.find(" 4/2022 ");
        // A number that is not found gives npos, the largest size_t, and the comparison below
        // could then hold by accident. Both positions are therefore required first.
        ASSERT_NE(onze, std::string::npos) << texto;
        ASSERT_NE(quatro, std::string::npos) << texto;
        EXPECT_EQ(onze < quatro, o.OnzePrimeiro) << o.Ordem << "\n" << texto;
    }
    // Only what is left to pay: restos 9/2023, paid in full, drops out.
    EXPECT_FALSE(Has(Text({{"tagRelatorio", 182}, {"tipoCons", 2}}), " 9/2023 "));
}

// Tag 126: the payments cancelled in the working month; the entity range by tipo_entidade.
TEST_F(RestosReportsTest, PaymentsCancelledInTheMonth) {
    struct TCase {
        const char* Nome;
        int Consolidado;
        int TipoEntidade;
        const char* Lista;
        bool Uma;
        bool Tres;
    };
    // 10/2022 stands for entity 1 and 11/2022 for entity 3. The list counts when Consolidado and
    // TipoEntidade are both 1; in the other cases the print stays with the working entity. The
    // last case leaves that entity out of the list, so it must vanish from the print too.
    const std::vector<TCase> cases = {
        {"não consolidado", 0, 1, "1,3", true, false},
        {"todas as entidades", 1, 1, "1,3", true, true},
        {"consolidado só da entidade", 1, 0, "1,3", true, false},
        {"todas, a lista decide", 1, 1, "3", false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Nome);
        const std::string texto = Text({{"tagRelatorio", 126}, {"consolidado", c.Consolidado},
                                        {"tipoEntidade", c.TipoEntidade},
                                        {"strentidadesselecionadas", c.Lista}});
        EXPECT_EQ(Has(texto, " 10/2022 "), c.Uma) << texto;
        EXPECT_EQ(Has(texto, " 11/2022 "), c.Tres) << texto;
    }
    // The month is the header's: February's cancellation of 15,00, not January's of 70,00.
    const std::string janeiro = Text({{"tagRelatorio", 126}});
    EXPECT_TRUE(Has(janeiro, "70,00")) << janeiro;
    EXPECT_FALSE(Has(janeiro, "15,00")) << janeiro;
    // The body is the same as for January and just the header changes, so the difference in the
    // amounts comes from the competência.
    const std::string fevereiro = Text({{"tagRelatorio", 126}}, {{"competencia", "2"}});
    EXPECT_TRUE(Has(fevereiro, "15,00")) << fevereiro;
    EXPECT_FALSE(Has(fevereiro, "70,00")) << fevereiro;
}

}  // namespace restos_reports_tests
