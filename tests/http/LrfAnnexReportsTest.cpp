// The fiscal-responsibility annexes and SIOPE through the print job: the group statements found
// for the annex, period and layout year (as NCSP_ATUALIZA_ANEXO_TCE recorded its calls), their
// rows printed as tables under their captions with the explanatory notes below, the fixed
// annexes, a group read on the payroll system's server, and the failures before any row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Session.hpp"
#include "SiblingStandIn.hpp"
#include "framework/Base64.hpp"

namespace lrf_annex_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

class LrfAnnexReportsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO) VALUES (1, 1)"
            " MATCHING (ID)");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME)"
            " VALUES (2, 'Câmara de Teste') MATCHING (ENT_CODIGO)");
    }

    void SetUp() override {
        auto db = Session->Database();
        for (const char* sql : {"DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS", "DELETE FROM LRF_GRUPO",
                                "DELETE FROM TORVANE_NCSP_ATUALIZA_ANEXO_TCE",
                                "DELETE FROM LRF_ANEXO_NOTA_EXPLICATIVA"})
            db->ExecuteSql(sql);
    }

    // A stored group statement of an annex layout.
    static void Group(int AId, int AAno, int AAnexo, int ATipo, int AEnvio, int AGrupo,
                      const std::string& ASql) {
        Session->Database()->ExecuteSql(
            "INSERT INTO TORVANE_NCSP_ATUALIZA_ANEXO_TCE (ID, EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO,"
            " ENVIO, GRUPO, SQL_TEXTO) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {AId, AAno, AAnexo, ATipo, AEnvio, AGrupo, ASql});
    }

    struct TResult {
        int Status = -1;
        std::string Message;  // the protocol's text when the print failed
        std::string Text;     // the PDF's text
    };

    // A print of ABody with the request context's exercise and competência.
    static TResult Printed(const TJson& ABody, int AExercicio = 2024, int ACompetencia = 6) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(20, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", std::to_string(ACompetencia)}});
        const TAnswer launched = Answer(
            client.Post("/api/v1/torvane/contabil/print/", ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        const TJson protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        TResult result;
        result.Status = protocol.value("status", -1);
        const std::string file = protocol.value("responseContent", "");
        if (result.Status != 2) {
            result.Message = file;
            return result;
        }
        const auto got = client.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                    "&arquivo=" + TLibFunctions::EncodeBase64(file));
        EXPECT_TRUE(got && got->status == 200);
        if (!got)
            return result;
        const fs::path pdf =
            fs::temp_directory_path() / ("torvane-lrf-" + std::to_string(getpid()) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << got->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                result.Text.append(buffer, n);
            pclose(pipe);
        }
        if (const char* keep = std::getenv("TORVANE_TEST_KEEP_PDF")) {
            static int count = 0;
            fs::copy_file(
                pdf,
                fs::path(keep) / ("lrf-" + std::to_string(ABody.value("tagRelatorio", 0)) + "-" +
                                  std::to_string(++count) + ".pdf"),
                fs::copy_options::overwrite_existing);
        }
        fs::remove(pdf);
        return result;
    }

    // The calls the stand-ins of ANome recorded, in order, as their arguments.
    static std::vector<std::string> Calls(const std::string& ANome) {
        auto data = Session->Database()->GetDataSet({}, false);
        data->setSQL(
            "SELECT COALESCE(ARGUMENTOS, '') FROM TORVANE_CHAMADAS_SUBSTITUTAS"
            " WHERE NOME = :NOME ORDER BY ID",
            false);
        data->addParameter("NOME", ANome).open();
        std::vector<std::string> calls;
        for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next())
            calls.push_back(rows.Value(0).AsString());
        return calls;
    }

    static bool Has(const std::string& AText, const std::string& APart) {
        return AText.find(APart) != std::string::npos;
    }
};

// An annual-accounts annex of two stored groups: the layout year is the exercise, the month 12,
// the period "ANUAL"; the label and the false clause go, {ENTIDADES} is the list, the columns
// print under their captions and the annex's note is framed below them.
TEST_F(LrfAnnexReportsTest, AnXmlAnnexPrintsItsStoredGroupsWithItsNote) {
    Group(1, 2024, 6, 3, 1, 1,
          "[Grupo 1] SELECT 1 AS NUMERO, 'Receita tributária' AS DESCRICAO,\r\n"
          " CAST(1500.50 AS NUMERIC(15, 2)) AS COLUNA__VALOR_ARRECADADO,"
          " '{ENTIDADES}' AS COLUNADADO__LISTA FROM RDB$DATABASE"
          " WHERE :EXE_ANO = {ANO} AND :MES2 = 12 AND 1 = 1 AND 1=2");
    Group(2, 2024, 6, 3, 1, 2,
          "SELECT 'Despesa corrente' AS DESCRICAO, CAST(320.25 AS NUMERIC(15, 2)) AS"
          " COLUNA__VALOR_PAGO FROM RDB$DATABASE WHERE POSITION(',1,' IN :ENTIDADES) > 0");
    auto client = Session->Client();
    const TAnswer note = Answer(
        client.Post("/api/v1/torvane/contabil/lrfnotaexplicativa/",
                    TJson{{"id", 0},
                          {"numero", 6},
                          {"tipo", 3},
                          {"envio", 0},
                          {"periodo", 0},
                          {"consolidado", 0},
                          {"semMovimento", 0},
                          {"porUg", 0},
                          {"descricao", "Nota do anexo 6"},
                          {"notaExplicativa", "Os valores incluem a receita do fundo municipal."}}
                        .dump(),
                    "application/json"));
    ASSERT_EQ(note.Status, 200) << note.Body.dump();

    const TResult r = Printed({{"tagRelatorio", 285}, {"mes1", 1}, {"mes2", 12}});
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ANEXO_TCE"),
              (std::vector<std::string>{"2024, 6, 3, 1, 12, 2, ,1,, ANUAL",
                                        "2024, 6, 3, 1, 12, 1, ,1,, ANUAL"}));
    for (const char* part :
         {"ANEXO 6 - PRESTAÇÃO DE CONTAS ANUAL", "JANEIRO a DEZEMBRO de 2024", "VALOR ARRECADADO",
          "Receita tributária", "1.500,50", "LISTA", ",1,", "VALOR PAGO", "Despesa corrente",
          "320,25", "Nota Explicativa", "Os valores incluem a receita do fundo municipal."})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;
    // The note comes after the rows; NUMERO is not a column.
    EXPECT_LT(r.Text.find("320,25"), r.Text.find("Nota Explicativa")) << r.Text;
    EXPECT_FALSE(Has(r.Text, "NUMERO")) << r.Text;
}

// RREO annex 9 reads its three groups in the layout of the latest LRF_GRUPO year not after the
// exercise, for the bimester's key, and prints them under the annex's captions.
TEST_F(LrfAnnexReportsTest, RreoAnnexNineReadsItsLayoutYearAndThreeGroups) {
    auto db = Session->Database();
    for (int year : {2019, 2026, 2015})
        db->ExecuteSql(
            "INSERT INTO LRF_GRUPO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO) VALUES (?, 9, 1, 0)",
            {year});
    db->ExecuteSql(
        "INSERT INTO LRF_GRUPO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO) VALUES (2023, 9, 1, 1)");
    const char* items[] = {"Operações de crédito internas", "Investimentos", "Resultado apurado"};
    for (int g = 1; g <= 3; ++g)
        Group(10 + g, 2019, 9, 1, 0, g,
              std::string("SELECT '") + items[g - 1] + "' AS DESCRICAO, CAST(" +
                  std::to_string(g * 100) +
                  " AS NUMERIC(15, 2)) AS COLUNA__ATE_O_BIMESTRE FROM RDB$DATABASE WHERE :MES1 = 1"
                  " AND :MES2 = 2 AND '{PERIODO}' = '1_BISMESTRE' OR '{PERIODO}' = '1_BIMESTRE'");
    const TResult r = Printed({{"tagRelatorio", 27}, {"mes1", 1}, {"mes2", 2}});
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ANEXO_TCE"),
              (std::vector<std::string>{"2019, 9, 1, 0, 2, 2, ,1,, 1_BIMESTRE",
                                        "2019, 9, 1, 0, 2, 3, ,1,, 1_BIMESTRE",
                                        "2019, 9, 1, 0, 2, 1, ,1,, 1_BIMESTRE"}));
    for (const char* part :
         {"ANEXO 9 - DEMONSTRATIVO DAS RECEITAS DE OPERAÇÕES DE CRÉDITO",
          "JANEIRO a FEVEREIRO de 2024", "RECEITAS DE OPERAÇÕES DE CRÉDITO", "DESPESAS DE CAPITAL",
          "RESULTADO PARA APURAÇÃO DA REGRA DE OURO", "ATE O BIMESTRE",
          "Operações de crédito internas", "Investimentos", "200,00", "300,00"})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;
    EXPECT_FALSE(Has(r.Text, "Nota Explicativa")) << "no notes, no note band";
}

// The restos statement (tag 28) is computed from the restos documents of the listed entities up
// to the filter's month: the processed and non-processed shares carried in, by the year they
// come from, less the annulments, the liquidations and the payments of the months, by power and
// organ.
TEST_F(LrfAnnexReportsTest, TheRestosStatementFollowsTheRestosDocuments) {
    auto db = Session->Database();
    for (
        const char* sql :
        {"UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (1, 'Prefeitura de"
         " Teste') MATCHING (ENT_CODIGO)",
         // Commitment 10 of 2023 (processed 1000, not processed 250), 11 of 2021 (processed
         // 300), and one of entity 2.
         "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO)"
         " VALUES (9001, 2024, 1, 10, 2023)",
         "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO)"
         " VALUES (9002, 2024, 1, 11, 2021)",
         "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO)"
         " VALUES (9003, 2024, 2, 12, 2023)",
         "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
         " EMP_ANO, VALOR, PROCESSADO) VALUES (9001, 9001, 2024, 1, 10, 2023, 250, 1000)",
         "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
         " EMP_ANO, VALOR, PROCESSADO) VALUES (9002, 9002, 2024, 1, 11, 2021, 0, 300)",
         "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
         " EMP_ANO, VALOR, PROCESSADO) VALUES (9003, 9003, 2024, 2, 12, 2023, 80, 0)",
         // 100 of commitment 11 annulled in April; 50 of commitment 10 in September.
         "INSERT INTO CON_EMPENHO_RESTOS_ANULACAO (ID, ANU_CODIGO, MES_MES, ANU_DATA) VALUES"
         " (9001, 9501, 4, '2024-04-10')",
         "INSERT INTO CON_EMPENHO_RESTOS_ANULACAO_FON (ID, ID_EMPENHOANUL, ANU_CODIGO, EXE_ANO,"
         " ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO, VALOR_ANULPROC, VALOR_ANULNPROC) VALUES (9001, 9001,"
         " 9501, 2024, 1, 11, 2021, 100, 0)",
         "INSERT INTO CON_EMPENHO_RESTOS_ANULACAO (ID, ANU_CODIGO, MES_MES, ANU_DATA) VALUES"
         " (9002, 9502, 9, '2024-09-10')",
         "INSERT INTO CON_EMPENHO_RESTOS_ANULACAO_FON (ID, ID_EMPENHOANUL, ANU_CODIGO, EXE_ANO,"
         " ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO, VALOR_ANULPROC, VALOR_ANULNPROC) VALUES (9002, 9002,"
         " 9502, 2024, 1, 10, 2023, 0, 50)",
         // 200 of commitment 10 liquidated in March.
         "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
         " EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR) VALUES (9001, 9001, 1, 10, 1, 2024, 2023,"
         " '2024-03-10', 200)",
         "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
         " ENT_CODIGO, EXE_ANO, EMP_ANO, VALOR) VALUES (9001, 9001, 1, 10, 1, 2024, 2023, 200)",
         // A March payment of 400 processed and 150 of the liquidation (20 of it annulled); an
         // August one of 77.
         "INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_MES,"
         " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO) VALUES (9001, 9001, 1, '2024-03-15', 3, 10,"
         " 1, 2024, 2023)",
         "INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (ID, ID_PAGAMENTO, ID_EMPENHO, PAG_NUMERO,"
         " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, LIQ_NUMERO, LIQ_VALOR) VALUES (9001,"
         " 9001, 9001, 1, 10, 2023, 2024, 1, 1, 0, 400)",
         "INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (ID, ID_PAGAMENTO, ID_EMPENHO, PAG_NUMERO,"
         " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, LIQ_NUMERO, LIQ_VALOR,"
         " LIQ_VALOR_ANULADO) VALUES (9002, 9001, 9001, 1, 10, 2023, 2024, 1, 2, 1, 150, 20)",
         "INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_MES,"
         " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO) VALUES (9002, 9002, 1, '2024-08-05', 8, 11,"
         " 1, 2024, 2021)",
         "INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (ID, ID_PAGAMENTO, ID_EMPENHO, PAG_NUMERO,"
         " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, LIQ_NUMERO, LIQ_VALOR) VALUES (9003,"
         " 9002, 9002, 1, 11, 2021, 2024, 1, 1, 0, 77)"})
        db->ExecuteSql(sql);
    const TResult r = Printed({{"tagRelatorio", 28}, {"mes1", 5}, {"mes2", 6}, {"tipoAnexo", 1}});
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("SP_LRF_RREO_ANEXO_IX"), (std::vector<std::string>{"2024, 6, ,1,"}));
    // Processed: 300 earlier, 1000 of 2023, 100 cancelled, 400 paid, 800 to pay; not processed:
    // 250 of 2023, 200 liquidated, 130 paid, 120 to pay; 920 to pay of both: the restos of the
    // listed entity, under the executive and the organ they name (none, so no organ of the
    // budget), and the total, in the columns' lettered order.
    for (const std::string caption :
         {"RESTOS A PAGAR (EXCETO INTRA-ORÇAMENTÁRIOS) (I)", "PODER EXECUTIVO",
          "00 - Órgão sem cadastro no orçamento", "TOTAL (III) = (I + II)"}) {
        const size_t at = r.Text.find(caption);
        ASSERT_NE(at, std::string::npos) << caption << "\n" << r.Text;
        const std::string line = r.Text.substr(at, r.Text.find('\n', at) - at);
        std::vector<std::string> numbers;
        std::istringstream words(line.substr(caption.size()));
        for (std::string word; words >> word;) numbers.push_back(word);
        EXPECT_EQ(numbers,
                  (std::vector<std::string>{"300,00", "1.000,00", "400,00", "100,00", "800,00",
                                            "0,00", "250,00", "200,00", "130,00", "0,00",
                                            "120,00", "920,00"}))
            << line;
    }
    EXPECT_TRUE(Has(r.Text, "RESTOS A PAGAR NÃO PROCESSADOS")) << r.Text;
    EXPECT_FALSE(Has(r.Text, "Câmara de Teste")) << r.Text;
}

// The fixed annexes read their procedures: the actuarial projection (tag 34), the simplified
// RGF statement by block, empty before 2014 (tag 58).
TEST_F(LrfAnnexReportsTest, TheFixedAnnexesReadTheirProcedures) {
    auto db = Session->Database();
    TResult r;
    db->ExecuteSql("DELETE FROM TORVANE_SP_LRF_RREO_ANEXO_XIII");
    for (int year : {2025, 2026})
        db->ExecuteSql(
            "INSERT INTO TORVANE_SP_LRF_RREO_ANEXO_XIII (ID, ENT_CODIGO, EXE_ANO, MES,"
            " EXERCICIO, RECEITAS, DESPESAS, RESULTADO, SALDO) VALUES (?, 1, 2024, 1, ?,"
            " 900, 700, 200, ?)",
            {year, year, year == 2025 ? "5200" : "5400"});
    r = Printed({{"tagRelatorio", 34}, {"mes1", 1}, {"mes2", 2}});
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("SP_LRF_RREO_ANEXO_XIII"), (std::vector<std::string>{"2024, 73, ,1,"}));
    for (const char* part : {"PROJEÇÃO ATUARIAL", "2025", "2026", "900,00", "5.400,00"})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;

    r = Printed({{"tagRelatorio", 58}, {"mes1", 1}, {"mes2", 12}}, 2013, 12);
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_TRUE(Has(r.Text, "RECEITA CORRENTE LÍQUIDA")) << r.Text;
    EXPECT_TRUE(Has(r.Text, "RESTOS A PAGAR")) << r.Text;
    EXPECT_FALSE(Has(r.Text, "Receita Corrente Líquida")) << "no block before 2014:\n" << r.Text;
    db->ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    r = Printed({{"tagRelatorio", 58}, {"mes1", 1}, {"mes2", 12}}, 2024, 12);
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("RGF_ANEXO_VIII"),
              (std::vector<std::string>{"2024, 12, 1, A, ,1,", "2024, 12, 1, P, ,1,",
                                        "2024, 12, 1, D, ,1,", "2024, 12, 1, G, ,1,",
                                        "2024, 12, 1, O, ,1,", "2024, 12, 1, R, ,1,"}));
    // The blocks are computed (the figures: ScenarioYearFiscalManagementReportTest).
    EXPECT_TRUE(Has(r.Text, "Receita Corrente Líquida")) << r.Text;
    EXPECT_TRUE(Has(r.Text, "Disponibilidade de Caixa Líquida")) << r.Text;
}

// RGF annex 1 for August 2023: the twelve months run from September 2022 to August 2023; its
// five groups of the 2022 layout are read, and a December print runs within the exercise; up
// to 2014 its second dataset is group 3.
TEST_F(LrfAnnexReportsTest, RgfAnnexOneWindowForAugust) {
    for (int g = 1; g <= 5; ++g)
        Group(20 + g, 2023, 1, 2, 0, g,
              "SELECT 'Linha " + std::to_string(g) + "' AS DESCRICAO FROM RDB$DATABASE");
    const TResult r = Printed({{"tagRelatorio", 52}, {"mes1", 5}, {"mes2", 8}}, 2023, 8);
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ANEXO_TCE").size(), 5u);
    EXPECT_TRUE(Has(r.Text, "( Últimos 12 meses ): Set/2022 a Ago/2023 - Poder Executivo"))
        << r.Text;
    for (const char* part : {"Linha 1", "Linha 5", "DESPESAS NÃO COMPUTADAS"})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;
    Group(26, 2023, 1, 2, 1, 1, "SELECT 'Dezembro' AS DESCRICAO FROM RDB$DATABASE");
    for (int g = 2; g <= 5; ++g) Group(26 + g, 2023, 1, 2, 1, g, "SELECT 1 AS X FROM RDB$DATABASE");
    const TResult december = Printed({{"tagRelatorio", 52}, {"mes1", 9}, {"mes2", 12}}, 2023, 12);
    ASSERT_EQ(december.Status, 2) << december.Message;
    EXPECT_TRUE(Has(december.Text, "Jan/2023 a Dez/2023")) << december.Text;

    // Up to 2014 the second dataset is the annex's group 3.
    Session->Database()->ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    Group(35, 2014, 1, 2, 0, 1, "SELECT 'Pessoal ativo' AS DESCRICAO FROM RDB$DATABASE");
    Group(36, 2014, 1, 2, 0, 2, "SELECT 'Grupo dois' AS DESCRICAO FROM RDB$DATABASE");
    Group(37, 2014, 1, 2, 0, 3, "SELECT 'Limite legal' AS DESCRICAO FROM RDB$DATABASE");
    const TResult old = Printed({{"tagRelatorio", 52}, {"mes1", 1}, {"mes2", 4}}, 2014, 4);
    ASSERT_EQ(old.Status, 2) << old.Message;
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ANEXO_TCE"),
              (std::vector<std::string>{"2014, 1, 2, 0, 4, 1, ,1,, 1_QUADRIMESTRE",
                                        "2014, 1, 2, 0, 4, 3, ,1,, 1_QUADRIMESTRE"}));
    EXPECT_TRUE(Has(old.Text, "Limite legal")) << old.Text;
    EXPECT_FALSE(Has(old.Text, "Grupo dois")) << old.Text;
}

// SIOPE annex 2 reads its group on the payroll system's server: the annex type 8888, month 0,
// no send condition; the statement goes in Base64 with the exercise, entity and months written
// in, as an "edtOpen" call, and its rows print. Annex 1 reads its group here. A sibling's
// refusal fails with its answer.
TEST_F(LrfAnnexReportsTest, SiopeAnnexTwoReadsItsGroupOnThePayrollServer) {
    auto db = Session->Database();
    db->ExecuteSql(
        "INSERT INTO LRF_GRUPO (EXE_ANO, NUMERO_ANEXO, TIPO_ANEXO, ENVIO) VALUES (2022, 2, 8888, "
        "1)");
    Group(40, 2022, 2, 8888, 0, 1,
          "SELECT NOME, SALARIO FROM FOLHA WHERE ANO = :exe_ano AND ENTIDADE = :ENT_CODIGO"
          " AND MES BETWEEN :MES1 AND :Mes2 AND '{MES}' = '0'");
    testing_support::TSiblingStandIn payroll(db, 3);
    payroll.Reply("/api/v1/torvane/execute", 200,
                  TJson{{"data", TJson::array({{{"NOME", "Maria Professora"}, {"SALARIO", 4321.5}},
                                               {{"NOME", "João Diretor"}, {"SALARIO", 5000}}})}}
                      .dump());
    const TResult r = Printed({{"tagRelatorio", 334}, {"mes1", 7}, {"mes2", 12}});
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ANEXO_TCE"),
              (std::vector<std::string>{"2022, 2, 8888, 0, 0, 1, ,1,, 2_SEMESTRE"}));
    const auto calls = payroll.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Method, "POST");
    EXPECT_EQ(calls[0].Path, "/api/v1/torvane/execute");
    EXPECT_EQ(calls[0].Type, "edtOpen");
    const TJson body = TJson::parse(calls[0].Body);
    EXPECT_EQ(body.value("exportFieldsTypes", false), true);
    EXPECT_EQ(TLibFunctions::DecodeBase64(body.value("command", "")),
              "SELECT NOME, SALARIO FROM FOLHA WHERE ANO = 2024 AND ENTIDADE = 1"
              " AND MES BETWEEN 7 AND 12 AND '0' = '0'");
    for (const char* part : {"SIOPE - ANEXO 2", "Maria Professora", "4.321,50", "João Diretor"})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;

    // Annex 1 reads its group here, with the same options.
    Session->Database()->ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    Group(41, 2024, 1, 8888, 0, 1,
          "SELECT 'Receita do FUNDEB' AS DESCRICAO, CAST(CAST(:MES2 AS INTEGER) * 1000 AS "
          "NUMERIC(15, 2)) AS"
          " COLUNA__RECEITA_REALIZADA FROM RDB$DATABASE");
    const TResult annex1 = Printed({{"tagRelatorio", 333}, {"mes1", 1}, {"mes2", 4}});
    ASSERT_EQ(annex1.Status, 2) << annex1.Message;
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ANEXO_TCE"),
              (std::vector<std::string>{"2024, 1, 8888, 0, 0, 1, ,1,, 1_QUADRIMESTRE"}));
    for (const char* part : {"SIOPE - ANEXO 1", "JANEIRO a ABRIL de 2024", "RECEITA REALIZADA",
                             "Receita do FUNDEB", "4.000,00"})
        EXPECT_TRUE(Has(annex1.Text, part)) << part << "\n" << annex1.Text;
    EXPECT_EQ(payroll.Calls().size(), 1u) << "annex 1 reads no sibling";

    payroll.Reset();
    payroll.Reply("/api/v1/torvane/execute", 400, R"({"erro":"Tabela FOLHA desconhecida"})");
    const TResult refused = Printed({{"tagRelatorio", 334}, {"mes1", 7}, {"mes2", 12}});
    EXPECT_EQ(refused.Status, 4);
    EXPECT_TRUE(Has(refused.Message, "Tabela FOLHA desconhecida")) << refused.Message;
}

// What fails before any row prints, in its own words.
TEST_F(LrfAnnexReportsTest, FailuresEndThePrintWithTheirText) {
    Group(50, 2024, 19, 3, 0, 1, "SELECT 1 AS X FROM RDB$DATABASE WHERE :UNIDADE = 1");
    Group(51, 2024, 35, 3, 0, 1, "SELECT 1 AS X FROM RDB$DATABASE");
    Group(52, 2024, 27, 3, 0, 1, "SELECT X FROM TABELA_INEXISTENTE");
    struct TCase {
        TJson Body;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {{{"tagRelatorio", 288}, {"qtdGruposAnexo", 21}},
         "Quantidade de grupos do anexo inválida: 21"},
        {{{"tagRelatorio", 289}}, "Parâmetro : \"UNIDADE\" não encontrado"},
        {{{"tagRelatorio", 26}, {"strentidadesselecionadas", "1) OR (1=1"}},
         "Lista de entidades inválida: 1) OR (1=1"},
        {{{"tagRelatorio", 333}, {"strentidadesselecionadas", "1;2"}},
         "Lista de entidades inválida: 1;2"}};
    for (auto c : cases) {
        c.Body["mes2"] = 6;  // the send flag 0 of the stored groups
        const TResult r = Printed(c.Body);
        EXPECT_EQ(r.Status, 4) << c.Body.dump();
        EXPECT_EQ(r.Message, c.Message) << c.Body.dump();
    }
    // An annex with no group statement for its exercise (the shipped ones are of 2024 on).
    const TResult none = Printed({{"tagRelatorio", 291}, {"mes2", 6}}, 2023);
    EXPECT_EQ(none.Status, 4);
    EXPECT_EQ(none.Message, "Não foi encontrada consulta para o Grupo");
    // A stored text the database refuses fails with the database's message.
    const TResult r = Printed({{"tagRelatorio", 286}, {"mes2", 6}});
    EXPECT_EQ(r.Status, 4);
    EXPECT_TRUE(Has(r.Message, "TABELA_INEXISTENTE")) << r.Message;
    // Tag 288 without a count reads group 1 only.
    SetUp();
    Group(53, 2024, 35, 3, 0, 1, "SELECT 'Único grupo' AS DESCRICAO FROM RDB$DATABASE");
    const TResult one = Printed({{"tagRelatorio", 288}, {"mes2", 6}});
    ASSERT_EQ(one.Status, 2) << one.Message;
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ANEXO_TCE").size(), 1u);
    EXPECT_TRUE(Has(one.Text, "Único grupo")) << one.Text;
}

// SIOPE's expense execution sums the closing's monthly balances of the budget (month 99) and
// the months asked, within the ranges and the entity list, by source, function, subfunction,
// nature and project, with the descriptions of each.
TEST_F(LrfAnnexReportsTest, SiopeExpenseExecutionSumsTheMonthsAndRanges) {
    auto db = Session->Database();
    for (const char* sql :
         {"UPDATE OR INSERT INTO TI_ELEMENTO (ELDE_CODIGO, EXE_ANO, VERSAO_ESTADO, ELDE_DESCRICAO)"
          " VALUES ('39', 2024, '', 'Outros serviços de terceiros') MATCHING (ELDE_CODIGO, "
          "EXE_ANO, VERSAO_ESTADO)",
          "UPDATE OR INSERT INTO TI_ELEMENTO (ELDE_CODIGO, EXE_ANO, VERSAO_ESTADO, ELDE_DESCRICAO)"
          " VALUES ('30', 2024, '', 'Material de consumo') MATCHING (ELDE_CODIGO, EXE_ANO, "
          "VERSAO_ESTADO)",
          "UPDATE OR INSERT INTO TI_SUBELEMENTO (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO, "
          "VERSAO_ESTADO,"
          " SUB_DESCRICAO) VALUES ('30', '07', 2024, '', 'Gêneros de alimentação')"
          " MATCHING (SUB_ELEMENTO, SUB_SUBELEMENTO, EXE_ANO, VERSAO_ESTADO)",
          "INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO)"
          " VALUES ('500', 2024, '', 'Recursos livres')",
          "UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO) VALUES (12, "
          "'12', 'Educação')"
          " MATCHING (FUN_CODIGO)",
          "UPDATE OR INSERT INTO TBO_SUBFUNCAO (SUB_CODIGO, SUB_SUBFUNCAO, SUB_DESCRICAO)"
          " VALUES (361, '361', 'Ensino Fundamental') MATCHING (SUB_CODIGO)",
          "UPDATE OR INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
          " VALUES (3471, 3471, 2024, '2001', 'Manutenção da rede') MATCHING (ID)",
          "DELETE FROM CON_NCDESPESAS"})
        db->ExecuteSql(sql);
    const auto balance = [&](int AMes, int AEnt, const char* ANatureza, const char* AFuncao,
                             const char* AOrcado, const char* ASup, const char* ARed,
                             const char* AEmp, const char* ALiq, const char* APago) {
        db->ExecuteSql(
            "INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, CONTANATUREZA, FONTERECURSOS, "
            "FUNCAO,"
            " SUBFUNCAO, PROJAT, ORCADO, CRED_SUP, CRED_ESP, CRED_REDUZIDO, EMPENHADO, LIQUIDADO, "
            "PAGO)"
            " VALUES (2024, ?, ?, ?, '500', ?, '361', '2001', ?, ?, 0, ?, ?, ?, ?)",
            {AMes, AEnt, std::string(ANatureza), std::string(AFuncao), std::string(AOrcado),
             std::string(ASup), std::string(ARed), std::string(AEmp), std::string(ALiq),
             std::string(APago)});
    };
    balance(99, 1, "33903900", "12", "1000", "0", "0", "0", "0", "0");
    balance(3, 1, "33903900", "12", "0", "200", "50", "300", "200", "150");
    balance(5, 1, "33903900", "12", "0", "0", "0", "20", "10", "5");
    balance(8, 1, "33903900", "12", "0", "0", "0", "999", "0", "0");   // after the months
    balance(3, 2, "33903900", "12", "0", "0", "0", "777", "0", "0");   // another entity
    balance(3, 1, "33903007", "12", "0", "0", "0", "40", "40", "40");  // its sub-element
    balance(3, 1, "33903900", "10", "0", "0", "0", "555", "0", "0");   // outside the functions
    const TResult r = Printed(
        {{"tagRelatorio", 347}, {"mes1", 1}, {"mes2", 6}, {"funcao1", "12"}, {"funcao2", "12"}});
    ASSERT_EQ(r.Status, 2) << r.Message;
    for (const char* part :
         {"SIOPE - DEMONSTRATIVO DA EXECUÇÃO DA DESPESA", "JANEIRO a JUNHO de 2024",
          "Fonte de recursos 500 - Recursos livres", "12 Educação", "361 Ensino Fundamental",
          "33903900 Outros serviços", "33903007 Gêneros", "alimentação", "2001 Manutenção da rede",
          "1.000,00", "1.150,00", "320,00", "210,00", "155,00", "360,00"})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;
    for (const char* absent : {"999", "777", "555", "Material de consumo"})
        EXPECT_FALSE(Has(r.Text, absent)) << absent << "\n" << r.Text;
}

// The fixed-layout members by exercise and option: RREO annex 1 reads two groups up to 2014 and
// four after; RGF annex 6 of a chamber is never sent and prints the restos captions; RGF annex
// 3 keeps the request's annex type for its notes.
TEST_F(LrfAnnexReportsTest, FixedLayoutMembersFollowTheirExerciseAndOptions) {
    for (int year : {2014, 2015})
        for (int g = 1; g <= 4; ++g)
            Group(100 + year % 10 * 10 + g, year, 1, 1, 0, g,
                  "SELECT 'Grupo " + std::to_string(g) + " de " + std::to_string(year) +
                      "' AS DESCRICAO FROM RDB$DATABASE");
    TResult r = Printed({{"tagRelatorio", 24}, {"mes1", 1}, {"mes2", 2}}, 2014, 2);
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ANEXO_TCE"),
              (std::vector<std::string>{"2014, 1, 1, 0, 2, 1, ,1,, 1_BIMESTRE",
                                        "2014, 1, 1, 0, 2, 2, ,1,, 1_BIMESTRE"}));
    EXPECT_TRUE(Has(r.Text, "Grupo 2 de 2014")) << r.Text;
    EXPECT_FALSE(Has(r.Text, "INTRAORÇAMENTÁRIAS")) << r.Text;
    Session->Database()->ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    r = Printed({{"tagRelatorio", 24}, {"mes1", 1}, {"mes2", 2}}, 2015, 2);
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ANEXO_TCE").size(), 4u);
    for (const char* part : {"Grupo 4 de 2015", "DESPESAS INTRAORÇAMENTÁRIAS"})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;

    // A chamber's simplified statement in December: send flag 0, the restos captions. The
    // chamber is the entity's own type; a "tipoEntidade" of the body is not read.
    Session->Database()->ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    for (int g = 1; g <= 6; ++g)
        Group(200 + g, 2024, 6, 2, 0, g,
              "SELECT 'Bloco " + std::to_string(g) + "' AS DESCRICAO FROM RDB$DATABASE");
    const auto kind = Session->Database()->GetValueFromSql(
        "SELECT COALESCE(ENT_TIPO_ENTIDADE, 0) AS T FROM CON_ENTIDADE WHERE ENT_CODIGO = 1");
    Session->Database()->ExecuteSql(
        "UPDATE CON_ENTIDADE SET ENT_TIPO_ENTIDADE = 2 WHERE ENT_CODIGO = 1");
    r = Printed({{"tagRelatorio", 57}, {"mes1", 9}, {"mes2", 12}, {"tipoEntidade", 1}}, 2024, 12);
    Session->Database()->ExecuteSql(
        "UPDATE CON_ENTIDADE SET ENT_TIPO_ENTIDADE = ? WHERE ENT_CODIGO = 1",
        {kind.begin()->second.AsInteger()});
    ASSERT_EQ(r.Status, 2) << r.Message;
    const auto calls = Calls("NCSP_ATUALIZA_ANEXO_TCE");
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0], "2024, 6, 2, 0, 12, 1, ,1,, 3_QUADRIMESTRE");
    for (const char* part : {"DEMONSTRATIVO SIMPLIFICADO DO RELATÓRIO DE GESTÃO FISCAL",
                             "RESTOS A PAGAR", "Bloco 6", "SETEMBRO a DEZEMBRO de 2024"})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;
    EXPECT_FALSE(Has(r.Text, "DÍVIDA CONSOLIDADA")) << r.Text;

    // RGF annex 3: the period flag of a four-month period, the notes of the request's type.
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM TORVANE_RGF_ANEXO_III");
    db->ExecuteSql(
        "INSERT INTO TORVANE_RGF_ANEXO_III (ID, ENT_CODIGO, EXE_ANO, MES, GRUPO_XML,"
        " COD_TCEMS, DESCRICAO, SALDO_1) VALUES (1, 1, 2024, 4, 1, '101', 'Aval concedido', 5000)");
    db->ExecuteSql(
        "INSERT INTO LRF_ANEXO_NOTA_EXPLICATIVA (ID, EXE_ANO, ENT_CODIGO, NUMERO, TIPO,"
        " DESCRICAO, NOTA_EXPLICATIVA) VALUES (71, 2024, 1, 3, 2, 'RGF', 'Nota das garantias')");
    db->ExecuteSql(
        "INSERT INTO LRF_ANEXO_NOTA_EXPLICATIVA (ID, EXE_ANO, ENT_CODIGO, NUMERO, TIPO,"
        " DESCRICAO, NOTA_EXPLICATIVA) VALUES (72, 2024, 1, 3, 1, 'RREO', 'Nota do RREO 3')");
    r = Printed({{"tagRelatorio", 54}, {"mes1", 5}, {"mes2", 8}, {"tipoAnexo", 2}}, 2024, 8);
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("RGF_ANEXO_III"), (std::vector<std::string>{"1, 2024, 8, 1, ,1,, Q"}));
    for (const char* part : {"Aval concedido", "5.000,00", "Nota das garantias"})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;
    EXPECT_FALSE(Has(r.Text, "Nota do RREO 3")) << r.Text;
}

// The annual-accounts annex 28 reads its fixed statement for every group, with or without a
// stored text: the entity's bank accounts, each side summed by group and line over the
// account's sources (an account of another entity stays out); annex 47 reads group 1 on the
// payroll system, its exercise written in and its months left to the sibling.
TEST_F(LrfAnnexReportsTest, FixedAndRemoteAnnualAccountsGroups) {
    auto db = Session->Database();
    for (const auto& [conta, entidade, descricao] :
         std::vector<std::tuple<int, int, const char*>>{{281, 1, "Conta do anexo"},
                                                        {282, 2, "Conta de outra entidade"}})
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO,"
                       " COC_DESCRICAO, COC_AGENCIA, COC_CONTA, PCASP_CODIGO) VALUES (?, ?, ?,"
                       " '0123', '45678-9', '11111190000') MATCHING (COC_CODIGO)",
                       {conta, entidade, std::string(descricao)});
    for (const auto& [id, conta, fonte, saldo] :
         std::vector<std::tuple<int, int, const char*, const char*>>{
             {2811, 281, "500", "100"}, {2812, 281, "759", "50"}, {2821, 282, "500", "7"}})
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO,"
                       " COC_CODIGO, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
                       " SALDO_INICIAL) VALUES (?, 2024, ?, ?, 1, ?, 0, ?) MATCHING (ID)",
                       {id, conta == 281 ? 1 : 2, conta, std::string(fonte), std::string(saldo)});
    TResult r = Printed({{"tagRelatorio", 317}, {"mes2", 6}});
    ASSERT_EQ(r.Status, 2) << r.Message;
    EXPECT_EQ(Calls("SP_LRF_BG_ANEXO28"), (std::vector<std::string>{"2024, ,1,"}));
    for (const char* part : {"ANEXO 28", "281 - Conta do anexo: saldo anterior", "150,00",
                             "281 - Conta do anexo: saldo atual", "Entradas", "Saídas"})
        EXPECT_TRUE(Has(r.Text, part)) << part << "\n" << r.Text;
    EXPECT_FALSE(Has(r.Text, "Conta de outra entidade")) << r.Text;
    EXPECT_FALSE(Has(r.Text, "7,00")) << r.Text;

    Group(300, 2024, 47, 3, 0, 1,
          "SELECT NOME FROM SERVIDOR WHERE ANO = :EXE_ANO AND ENTIDADE = :Ent_Codigo AND MES <= "
          ":MES2");
    testing_support::TSiblingStandIn payroll(db, 3);
    payroll.Reply("/api/v1/torvane/execute", 200,
                  TJson{{"data", TJson::array({{{"NOME", "Servidora cedida"}}})}}.dump());
    r = Printed({{"tagRelatorio", 307}, {"mes2", 6}});
    ASSERT_EQ(r.Status, 2) << r.Message;
    const auto calls = payroll.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Type, "edtOpen");
    EXPECT_EQ(TLibFunctions::DecodeBase64(TJson::parse(calls[0].Body).value("command", "")),
              "SELECT NOME FROM SERVIDOR WHERE ANO = 2024 AND ENTIDADE = 1 AND MES <= :MES2");
    EXPECT_TRUE(Has(r.Text, "Servidora cedida")) << r.Text;
}

}  // namespace lrf_annex_tests
