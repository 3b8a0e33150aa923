// The budget-law (Lei 4.320) report family through the print job: each member's call as its
// stand-in recorded it, its template and captions, the after-scroll chains, the options that
// change its rows and the failures before any statement.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace budget_law_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

class BudgetLawReportsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE, MODELO_ANEXO1,"
            " ANEXO_17_MODELO, NAOREALIZAVELANEXO17, EXIBIR_REDUCOES_QDC, BALANCO_FINANCEIRO_RPPS,"
            " BALANCO_PATRIMONIAL_RPPS, VARIACOES_PATRIMONIAIS_RPPS, BAL_ORC_MODELO2, BALANCETE_RPPS)"
            " VALUES (1, 1, 0, 3, 1, 'N', 'S', 2, 1, 2, 1, 1) MATCHING (ENT_CODIGO)");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara de Teste')"
            " MATCHING (ENT_CODIGO)");
        // Two organs with their units and appropriations, of entities 1 and 2.
        const auto orgao = [&](int AId, int AEnt, const char* AOrgao, const char* AUnidade,
                               const char* ANome) {
            db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                           " ORG_UNIDADE, ORG_DESCRICAO) VALUES (?, ?, 2024, ?, ?, ?, ?)",
                           {AId, AId, AEnt, std::string(AOrgao), std::string(AUnidade),
                            std::string(ANome)});
        };
        orgao(7201, 1, "02", "000", "Secretaria de Educação");
        orgao(7202, 1, "02", "001", "Ensino Fundamental");
        orgao(7203, 1, "02", "002", "Educação Infantil");
        orgao(7204, 2, "01", "000", "Câmara Municipal");
        orgao(7205, 2, "01", "001", "Plenário");
        const auto dotacao = [&](int ACod, int AEnt, const char* AOrgao, const char* AUnidade,
                                 const char* AValor) {
            db->ExecuteSql(
                "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_ORGAO, DES_UNIDADE,"
                " DES_CODREDUZIDO, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT,"
                " FONTE_IDUSO, FONTE_RECURSOS, DES_C1, DES_C2, DES_C3, DES_C4, DES_VALOR_FIXA)"
                " VALUES (?, ?, 2024, ?, ?, ?, '12', '361', '0001', '2001', 1, '500', '3', '3', '90',"
                " '39', ?)",
                {ACod, AEnt, std::string(AOrgao), std::string(AUnidade), ACod, std::string(AValor)});
        };
        dotacao(72001, 1, "02", "001", "1000");
        dotacao(72002, 1, "02", "001", "500");
        dotacao(72003, 1, "02", "002", "250");
        dotacao(72004, 2, "01", "001", "80");
    }

    static void SetUp_Clear() {
        Session->Database()->ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    }

    struct TResult {
        int Status = -1;
        std::string Message;  // the protocol's text when the print failed
        std::string Text;     // the PDF's text
        std::string File;     // the written file's name
    };

    // A print of ABody with the request context (exercise, competência).
    static TResult Printed(const TJson& ABody, int AExercicio = 2024, int ACompetencia = 6,
                           const char* AEntidade = "1") {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(20, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", AEntidade},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", std::to_string(ACompetencia)}});
        const TAnswer launched = Answer(client.Post("/api/v1/torvane/contabil/print/",
                                                    ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        const TJson protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        TResult result;
        result.Status = protocol.value("status", -1);
        result.File = protocol.value("responseContent", "");
        if (result.Status != 2) {
            result.Message = protocol.dump();
            return result;
        }
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto file = files.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                    "&arquivo=" + TLibFunctions::EncodeBase64(result.File));
        EXPECT_TRUE(file && file->status == 200);
        if (!file || result.File.size() < 4 || result.File.substr(result.File.size() - 4) != ".pdf")
            return result;
        const fs::path pdf = fs::temp_directory_path() /
                             ("torvane-lei4320-" + std::to_string(getpid()) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << file->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                result.Text.append(buffer, n);
            pclose(pipe);
        }
        if (const char* keep = std::getenv("TORVANE_TEST_KEEP_PDF")) {
            static int count = 0;
            fs::copy_file(pdf, fs::path(keep) / ("lei4320-" + std::to_string(ABody.value("tagRelatorio", 0)) +
                                                 "-" + std::to_string(++count) + ".pdf"),
                          fs::copy_options::overwrite_existing);
        }
        fs::remove(pdf);
        return result;
    }

    // The arguments each stand-in of ANames received, in call order: "NAME(args)".
    static std::vector<std::string> Calls() {
        auto data = Session->Database()->GetDataSet(
            "SELECT NOME, COALESCE(ARGUMENTOS, '') AS A FROM TORVANE_CHAMADAS_SUBSTITUTAS"
            " ORDER BY ID");
        std::vector<std::string> calls;
        for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next())
            calls.push_back(rows.ValueByName("NOME").AsString() + "(" +
                            rows.ValueByName("A").AsString() + ")");
        return calls;
    }

    static TJson Body(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag}, {"titleRelatorio", "Relatório"}};
        if (AOptions.is_object())
            body.update(AOptions);
        return body;
    }

    static size_t At(const std::string& AText, const std::string& AWhat) {
        const size_t at = AText.find(AWhat);
        EXPECT_NE(at, std::string::npos) << AWhat << "\n" << AText;
        return at;
    }
};

// Annex 6: each organ of the range with its units, each unit with only its own programme of
// work (its appropriations by action); the organ and unit totals are the appropriations' sums.
TEST_F(BudgetLawReportsTest, Annex6ChainsOrgansUnitsAndTheirOwnLines) {
    SetUp_Clear();
    const TResult printed = Printed(Body(64, {{"orgao1", "2"}, {"orgao2", "2"}}));
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    const std::string& text = printed.Text;
    const size_t orgao = At(text, "Órgão: 02 - Secretaria de Educação");
    const size_t fundamental = At(text, "Unidade: 02.001 - Ensino Fundamental");
    const size_t infantil = At(text, "Unidade: 02.002 - Educação Infantil");
    EXPECT_LT(orgao, fundamental);
    EXPECT_LT(fundamental, infantil);
    // Each unit's action line carries only that unit's appropriations (activity 2001).
    const std::regex acao(R"(12\.361\.0001\.2001[^\n]*?0,00\s+([0-9.]+,00)\s+0,00\s+([0-9.]+,00))");
    std::smatch one, two;
    const std::string afterFundamental = text.substr(fundamental, infantil - fundamental);
    const std::string afterInfantil = text.substr(infantil);
    ASSERT_TRUE(std::regex_search(afterFundamental, one, acao)) << afterFundamental;
    EXPECT_EQ(one[2].str(), "1.500,00");
    ASSERT_TRUE(std::regex_search(afterInfantil, two, acao)) << afterInfantil;
    EXPECT_EQ(two[2].str(), "250,00");
    EXPECT_NE(text.find("1.750,00"), std::string::npos) << text;  // the organ
    EXPECT_EQ(text.find("Câmara Municipal"), std::string::npos) << text;
    const auto calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(),
              "REL_DESPESA_ORG(12, 2024, 1, 02, 02, 000, 999, 00, 99, 000, 999, 0000, 9999, 0000,"
              " 9999, 000, 999, 0, 1, ,1,, 0, 9999, *)");
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "TBO_ANEXO6_DESPESA(12, 2024, 1, 02, 002, 0, 1, ,1,)"),
              calls.end());
}

// Every member of the family: the calls its statements made, in order, with the bound values
// as its stand-ins recorded them (the month default, the entity rule, the list rebuilt from its
// codes, padding, part codes and options), and the heading and captions of the template chosen.
TEST_F(BudgetLawReportsTest, EveryMemberCallsItsSourcesAndPrintsItsTemplate) {
    struct TCase {
        int Tag;
        int Exercicio;
        TJson Options;
        std::vector<std::string> Calls;  // the first calls, in order
        std::vector<std::string> Texts;  // in the PDF
    };
    const std::string fim = "2500-12-31";
    const std::vector<TCase> cases = {
        {62, 2024, {}, {"ORC_ANEXO1(12, 2024, 1, 0, 1, 3, ,1,)", "RESUMO(12, 2024, 1, 0, 1, 1, ,1,)"},
         {"ANEXO 1 - DEMONSTRAÇÃO DA RECEITA E DESPESA", "RESUMO"}},
        // A month of 0 is the competência; several entities without consolidation are the header's.
        {65, 2024, {{"mes2", 0}, {"strentidadesselecionadas", "1,2"}, {"dataFinal", "30/06/2024"}},
         {"TBO_ANEXO7(6, 2024, 1, 0, 1, ,1,)"}, {"ANEXO 7 -", "até Junho - 30/06/2024"}},
        {68, 2024, {}, {"TBO_ANEXO8_DESPESA(12, 2024, 1, 0, 1, ,1,)"}, {"ANEXO 8 -", "até Dezembro"}},
        {69, 2024, {}, {"TBO_ANEXO9_CABECALHO()"}, {"ANEXO 9 -"}},
        {71, 2024, {}, {"CON_ANEXO16(1, 2024, 12, 0, C, ,1,)", "CON_ANEXO16(1, 2024, 12, 0, J, ,1,)"},
         {"ANEXO 16 -", "Dívida consolidada", "Dívida fundada"}},
        {76, 2024, {}, {"TBO_ANEXO2_RECEITA(1, 12, 2024, 0, 1, ,1,)"}, {"RECEITA SEGUNDO AS CATEGORIAS"}},
        // Consolidated: " 1, 2 " is rebuilt from its codes.
        {80, 2024, {{"consolidado", 1}, {"strentidadesselecionadas", " 1, 2 "}},
         {"TBO_ANEXO2_DESPESA_CONSOL(12, 2024, 1, 1, 1, ,1,2,)"}, {"CONSOLIDAÇÃO", "Exercício de 2024"}},
        {66, 2014, {},
         {"CON_BAL_FIN_JUNTA(12, 1, 2014, 0, 0, O, ,1,, " + fim + ")",
          "CON_BAL_FIN_JUNTA(12, 1, 2014, 0, 0, E, ,1,, " + fim + ")",
          "CON_BAL_FIN_JUNTA(12, 1, 2014, 0, 1, C, ,1,, " + fim + ")",
          "CON_BAL_FIN_JUNTA(12, 1, 2014, 0, 1, I, ,1,, " + fim + ")",
          "CON_BAL_FIN_JUNTA(12, 1, 2014, 0, 1, S, ,1,, " + fim + ")"},
         {"BALANÇO FINANCEIRO", "Anexo 13 - Art. 103 da Lei Federal nº 4.320/64"}},
        {67, 2014, {{"dataFinal", "31/12/2014"}},
         {"CON_BAL_PATR_JUNTA(12, 1, 2014, 0, 0, F, ,1,, 2014-12-31)"},
         {"BALANÇO PATRIMONIAL", "Anexo 14 - Artigo 105 da Lei Federal nº 4.320/64"}},
        {70, 2014, {},
         {"CON_BAL_VP_JUNTA(12, 1, 2014, 0, 0, R, ,1,)", "CON_BAL_VP_JUNTA(12, 1, 2014, 0, 0, M, ,1,)",
          "CON_BAL_VP_JUNTA(12, 1, 2014, 0, 0, I, ,1,)", "CON_BAL_VP_JUNTA(12, 1, 2014, 0, 0, T, ,1,)"},
         {"ANEXO 15 - DEMONSTRAÇÃO DAS VARIAÇÕES PATRIMONIAIS"}},
        {72, 2024, {},
         {"CON_BAL_ANEXO_17(12, 1, 2024, 0, 0, ,1,, N)", "CON_BAL_ANEXO_17(12, 1, 2024, 0, 0, ,1,, N)"},
         {"ANEXO 17 - DEMONSTRAÇÃO DA DÍVIDA FLUTUANTE", "Ativo", "Passivo"}},
        // The analytic active debt takes the list framed by a comma and a blank.
        {78, 2024, {{"sintetico", 1}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
         {"CON_BAL_DIVIDA_ATIVA_ANALIT(12, 1, 2024, 1, , 1,2, )"}, {"DÍVIDA ATIVA - ANALÍTICO"}},
        {78, 2024, {{"sintetico", 0}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"},
                    {"anoExercicio", "2023"}},
         {"CON_BAL_DIVIDA_ATIVA(12, 1, 2023, 1, ,1,2,)"}, {"DEMONSTRATIVO DA DÍVIDA ATIVA", "Exercício de 2023"}},
        // A blank period is the whole exercise.
        {99, 2024, {{"dataInicial", ""}, {"dataFinal", " "}},
         {"CON_SEL_DECRETO(1, 2024, 1, 99999, 2024-01-01, 2024-12-31, 10, 0, 99, ,1,, 0, N, 00, 99,"
          " 000, 999, 0000, 9999)"},
         {"CRÉDITOS ADICIONAIS ABERTOS", "de 01/01/2024 a 31/12/2024"}},
        {118, 2024, {}, {"CON_BAL_ANEXO_17(12, 1, 2024, 0, 1, ,1,, null)"}, {"ATIVO REALIZÁVEL"}},
        {118, 2024, {{"sintetico", 1}}, {"CON_BAL_DIVIDA_ATIVA_ANALIT(12, 1, 2024, 0, , 1, )"},
         {"ATIVO REALIZÁVEL"}},
        // An empty anuTipo goes as null.
        {63, 2014, {{"mes2", 0}},
         {"CON_BAL_ORC(1, 2014, 6, 0, 0, null, ,1,, " + fim + ")"},
         {"Balanço Orçamentário", "Anexo 12 - Art. 102 da Lei Federal nº 4.320/64", "até Junho"}},
        {116, 2014, {{"anuTipo", "1"}}, {"CON_BAL_ORC(1, 2014, 12, 0, 0, 1, ,1,, " + fim + ")"},
         {"Balancete Orçamentário", "Nos termos da Portaria nº. 916/2003 MPAS", "Balancete do mês de"}},
        {159, 2014, {}, {"CON_BAL_ORC(1, 2014, 12, 0, 0, null, ,1,, " + fim + ")"},
         {"Balancete Orçamentário", "Balancete acumulado até"}},
        {10, 2024, {{"mes2", 0}}, {"CON_BF(1, 2024, 6, 0)"}, {"BALANCETE FINANCEIRO", "mês de Junho", "modelo reduzido"}},
        {135, 2024, {}, {"CON_BF(1, 2024, 12, 0)"}, {"BALANCETE FINANCEIRO", "mês de Dezembro"}},
        // The closing: December, its last day, "ENCERRAMENTO".
        {213, 2024, {{"tipoBalancete", 3}},
         {"NCSP_LIVROS_MCCT(2024-01-01, 2024-12-31, 2024, 2, ,1,, 0)"},
         {"BALANCETE DE VERIFICAÇÃO", "31/12/2024 ENCERRAMENTO"}},
        // The budget: month 0, kind -1 from 2014, "Orçamento em " the competência's last day.
        {213, 2024, {{"tipoBalancete", 2}},
         {"NCSP_LIVROS_MCCT(2024-01-01, 2024-06-30, 2024, -1, ,1,, 0)"}, {"Orçamento em 30/06/2024"}},
        {213, 2013, {{"tipoBalancete", 2}}, {"SP_MOVIMENTO_CONTABIL(0, 2013, 0, ,1,)"},
         {"Orçamento em 30/06/2013"}},
        // A month's movement: February of a leap year, from the 1st to the 29th; without "mes1"
        // the month of "dataFinal"; the opening load is month 1.
        {213, 2024, {{"tipoBalancete", 0}, {"mes1", 2}},
         {"NCSP_LIVROS_MCCT(2024-02-01, 2024-02-29, 2024, 0, ,1,, 0)"}, {"BALANCETE DE VERIFICAÇÃO"}},
        {213, 2024, {{"tipoBalancete", 0}, {"dataInicial", "01/12/2024"}, {"dataFinal", "31/12/2024"}},
         {"NCSP_LIVROS_MCCT(2024-12-01, 2024-12-31, 2024, 0, ,1,, 0)"}, {"31/12/2024"}},
        {213, 2024, {{"tipoBalancete", 1}},
         {"NCSP_LIVROS_MCCT(2024-01-01, 2024-01-31, 2024, 1, ,1,, 0)"}, {"Carga Inicial em 31/01/2024"}},
        {217, 2024, {{"mes2", 5}}, {"SP_REL_DEMONSTRATIVO_MENSAL(2024, 5, ,1,)"},
         {"DEMONSTRATIVO MENSAL DO REGIME PRÓPRIO", "mês de Maio"}},
        // Blank sources are every source.
        {2, 2024, {{"mes1", 3}, {"fonte1", " "}, {"fonte2", ""}, {"separarfonterecursos", "S"}},
         {"SP_REL_TRIBUNAL_ANEXO_10_FONTE(1, 2024, 3, 0, 0, ,1,, S, 1, N, 0000, 9999, 0, 999999999, null, null)"},
         {"ANEXO 10 - COMPARATIVO DA RECEITA ORÇADA COM A ARRECADADA", "até Março"}},
        {418, 2024, {{"dataInicial", "01/02/2024"}, {"dataFinal", "31/03/2024"}},
         {"SP_REL_TRIBUNAL_ANEXO_10_FONTE(1, 2024, 1, 0, 0, ,1,, S, 1, N, 0000, 9999, 0, 999999999,"
          " 2024-02-01, 2024-03-31)"},
         {"de 01/02/2024 a 31/03/2024"}},
        {130, 2024, {{"tipoRel", "M"}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
         {"SEL_CATEGORIA_ANEXO10(1, 2024, 1, 1, 0, ,1,2,)"}, {"Consolidado - exercício de 2024"}},
        {130, 2024, {{"tipoRel", "B"}}, {"SEL_CATEGORIA_ANEXO10(1, 2024, 1, 0, 0, ,1,)"},
         {"Balanço - exercício de 2024"}},
        // The ranges padded, never shortened; an empty anuTipo as null.
        {3, 2024, {{"orgao1", "2"}, {"unidade2", "12345"}, {"prog1", "7"}},
         {"CON_ANEXO11(1, 2024, 1, 0, 02, 99, 000, 12345, 0000, 9999, 00, 99, 000, 999, 0007, 9999,"
          " 0, null, ,1,)"},
         {"ANEXO 11 - COMPARATIVO DA DESPESA AUTORIZADA"}},
        {131, 2024, {{"anuTipo", "2"}}, {"CON_ANEXO11(1, 2024, 1, 0, 00, 99, 000, 999, 0000, 9999,"
                                          " 00, 99, 000, 999, 0000, 9999, 0, 2, ,1,)"}, {"ANEXO 11"}},
        {25, 2016, {{"mes1", 1}, {"mes2", 12}},
         {"SP_LRF_RREO_ANEXO_II(1, 2016, 1, 12, 00, 99, 000, 999, 1, 1, ,1,)"},
         {"a partir de 2015", "JANEIRO a DEZEMBRO - 6º bimestre"}},
        {25, 2014, {{"mes1", 5}, {"mes2", 6}}, {"SP_LRF_RREO_ANEXO_II(1, 2014, 5, 6, 00, 99, 000, 999, 1, 1, ,1,)"},
         {"MAIO a JUNHO - 3º bimestre"}},
        {97, 2024, {{"semNop", 1}, {"anuTipo", "3"}},
         {"SP_REL_DOTACAO_SUB_FUNCAO_FONTE(1, 2024, 1, 12, 00, 99, 000, 999, 0, 3, ,1,, 0, 0000, 9999)"},
         {"POR FUNÇÃO, SUBFUNÇÃO E FONTE DE RECURSOS"}},
        {97, 2024, {{"pagOrdem", 1}}, {"SP_REL_DOTACAO_SUB_FUNCAO_FONTE(1, 2024, 1, 12, 00, 99, 000, 999, 0, null, ,1,, 0, 0000, 9999)"},
         {"PAGAMENTOS", "Pago no ano"}},
        {175, 2024, {{"anuTipo", "3"}}, {"SP_REL_DOTACAO_SUB_FUNCAO_FONTE(1, 2024, 1, 12, 00, 99, 000, 999, 0, 1, ,1,, 0, 0000, 9999)"},
         {"ANULAÇÕES", "Anulado no ano"}},
        {79, 2024, {}, {"CON_BAL_ATIVO_PERMANENTE(12, 1, 2024, 0, B, ,1,)"}, {"ATIVO PERMANENTE"}},
        {194, 2024, {{"mes2", 3}}, {"CON_BAL_ATIVO_PERMANENTE(6, 1, 2024, 0, G, ,1,)"}, {"MODELO 2"}},
        {77, 2024, {{"statusdespesa", "E"}, {"mesmafolha", "1"}},
         {"REL_DESPESA_ORG(12, 2024, 1, 00, 99, 000, 999, 00, 99, 000, 999, 0000, 9999, 0000, 9999,"
          " 0000, 9999, 0, 0, ,1,, 0, 9999, *)"},
         {"ANEXO 2 - DESPESA POR ÓRGÃO E UNIDADE", "Exercício de 2024"}},
        {245, 2024, {{"statusdespesa", "E"}, {"mes2", 3}},
         {"REL_DESPESA_ORG(12, 2024, 1, 00, 99, 000, 999, 00, 99, 000, 999, 0000, 9999, 0000, 9999,"
          " 0000, 9999, 0, 0, ,1,, 0, 9999, E)"},
         {"QUADRO DE DETALHAMENTO DA DESPESA"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.Tag) + " " + c.Options.dump());
        SetUp_Clear();
        const TResult printed = Printed(Body(c.Tag, c.Options), c.Exercicio);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const auto calls = Calls();
        ASSERT_GE(calls.size(), c.Calls.size()) << testing::PrintToString(calls);
        for (size_t i = 0; i < c.Calls.size(); ++i) EXPECT_EQ(calls[i], c.Calls[i]);
        for (const std::string& text : c.Texts) At(printed.Text, text);
        // The same print as a spreadsheet.
        TJson xlsx = Body(c.Tag, c.Options);
        xlsx["exportType"] = "etXLS";
        const TResult sheet = Printed(xlsx, c.Exercicio);
        EXPECT_EQ(sheet.Status, 2) << sheet.Message;
        EXPECT_NE(sheet.File.find(".xlsx"), std::string::npos) << sheet.File;
    }
}

// Annex 17 lists the inactive accounts unless anuTipo is "0"; with NAOREALIZAVELANEXO17 "S"
// the procedure is called for entity 0. (Up to 2014 its assets are the customer's rows.)
TEST_F(BudgetLawReportsTest, Annex17InactiveAccountsAndTheEntityByTheSetting) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM TORVANE_CON_BAL_ANEXO_17");
    const auto conta = [&](int AId, const char* ATipo, const char* ADescricao, int AInativa,
                           const char* ASaldo) {
        db->ExecuteSql("INSERT INTO TORVANE_CON_BAL_ANEXO_17 (ID, ENT_CODIGO, EXE_ANO, MES, LINHA,"
                       " TIPO, DESCRICAO, INATIVAR_CONTA, SALDO_ANT, SALDO) VALUES"
                       " (?, 1, 2014, 3, ?, ?, ?, ?, ?, ?)",
                       {AId, AId, std::string(ATipo), std::string(ADescricao), AInativa,
                        std::string(ASaldo), std::string(ASaldo)});
    };
    conta(1, "A", "Restos a pagar processados", 0, "1200");
    conta(2, "A", "Conta desativada", 1, "30");
    // The liabilities are computed from the restos and extra-budget documents: a 'P' row of
    // the customer's is not read.
    conta(3, "P", "Depósitos de terceiros", 0, "450");
    struct TCase {
        const char* AnuTipo;
        bool Inativa;
    };
    for (const TCase& c : {TCase{"0", false}, TCase{"1", true}, TCase{"", true}}) {
        SCOPED_TRACE(c.AnuTipo);
        const TResult printed = Printed(Body(72, {{"anuTipo", c.AnuTipo}}), 2014);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const size_t ativo = At(printed.Text, "Restos a pagar processados");
        const size_t passivo = At(printed.Text, "Passivo");
        EXPECT_LT(ativo, passivo);
        EXPECT_EQ(printed.Text.find("Conta desativada") != std::string::npos, c.Inativa)
            << printed.Text;
        At(printed.Text, c.Inativa ? "1.230,00" : "1.200,00");  // the assets' total
        EXPECT_EQ(printed.Text.find("Depósitos de terceiros"), std::string::npos) << printed.Text;
    }
    db->ExecuteSql("UPDATE CON_CONFIGURACOES SET NAOREALIZAVELANEXO17 = 'S' WHERE ENT_CODIGO = 1");
    SetUp_Clear();
    const TResult zero = Printed(Body(72), 2014);
    db->ExecuteSql("UPDATE CON_CONFIGURACOES SET NAOREALIZAVELANEXO17 = 'N' WHERE ENT_CODIGO = 1");
    ASSERT_EQ(zero.Status, 2) << zero.Message;
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().front(), "CON_BAL_ANEXO_17(12, 0, 2014, 0, 0, ,1,, N)");
}

// The credits opened are the decrees saved of the exercise, with their supplements and
// reductions, of the listed entities only when consolidated, within the period.
TEST_F(BudgetLawReportsTest, CreditsOpenedListTheSavedDecreesWithTheirLines) {
    auto db = Session->Database();
    const auto decreto = [&](int ANumero, int AEnt, const char* AData, const char* AValor) {
        db->ExecuteSql("INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, NDECRETO2, DEC_NLEI,"
                       " DEC_TIPO, DEC_DATA, DEC_VALOR, ENT_CODIGO) VALUES (?, ?, 2024, ?, 1450, 1,"
                       " ?, ?, ?)",
                       {ANumero, ANumero, ANumero, std::string(AData), std::string(AValor), AEnt});
    };
    const auto linha = [&](const char* ATable, int ANlanc, int ANumero, int AEnt, const char* AValor) {
        db->ExecuteSql(std::string("INSERT INTO ") + ATable +
                           " (ID, SUP_NLANC, SUP_CODRED, SUP_VALOR, DEC_NDECRETO, EXE_ANO, ENT_CODIGO)"
                           " VALUES (?, ?, 72001, ?, ?, 2024, ?)",
                       {ANlanc, ANlanc, std::string(AValor), ANumero, AEnt});
    };
    decreto(7291, 1, "2024-03-10", "900");
    linha("CON_DECRETO_SUP", 72911, 7291, 1, "900");
    linha("CON_DECRETO_RED", 72912, 7291, 1, "350");
    decreto(7292, 2, "2024-04-02", "77");  // the câmara's
    decreto(7293, 1, "2024-11-20", "66");  // after the period
    struct TCase {
        int Consolidado;
        bool Camara;
    };
    for (const TCase& c : {TCase{0, false}, TCase{1, true}}) {
        SCOPED_TRACE(c.Consolidado);
        const TResult printed = Printed(Body(99, {{"consolidado", c.Consolidado},
                                                  {"strentidadesselecionadas", "1,2"},
                                                  {"dataInicial", "01/01/2024"},
                                                  {"dataFinal", "30/06/2024"}}));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const size_t first = At(printed.Text, "7291");
        for (const char* value : {"900,00", "350,00", "10/03/2024"})
            EXPECT_GT(At(printed.Text, value), first) << value;
        EXPECT_EQ(printed.Text.find("7293"), std::string::npos) << printed.Text;
        EXPECT_EQ(printed.Text.find("7292") != std::string::npos, c.Camara) << printed.Text;
    }
}

// The entity's kind of unit and its settings choose the template and the captions.
TEST_F(BudgetLawReportsTest, EntityKindAndSettingsChooseTemplateAndCaptions) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO TI_TIPO_UNIDADE_ORCAMENTARIA (CODIGO, DESCRICAO, ABREVIACAO)"
                   " VALUES (7201, 'Regime próprio', 'RPPS') MATCHING (CODIGO)");
    db->ExecuteSql("UPDATE OR INSERT INTO TI_TIPO_UNIDADE_ORCAMENTARIA (CODIGO, DESCRICAO, ABREVIACAO)"
                   " VALUES (7202, 'Prefeitura', 'PREF') MATCHING (CODIGO)");
    struct TCase {
        int Tag;
        int Exercicio;
        const char* Abrev;        // the entity's unit type: RPPS, PREF or none
        const char* Settings;     // an UPDATE of its settings, or empty
        std::vector<std::string> Texts;
        std::vector<std::string> Absent;
    };
    const std::vector<TCase> cases = {
        {63, 2014, "", "", {"Balanço Orçamentário", "Anexo 12 - Art. 102"}, {"Modelo 2", "Regime"}},
        {63, 2014, "", "BAL_ORC_MODELO2 = 2", {"Modelo 2: receitas e despesas"}, {}},
        {63, 2014, "RPPS", "BAL_ORC_MODELO2 = 2",
         {"Balanço Orçamentário do Regime Próprio da Previdência Social",
          "Balanço Orçamentário, nos termos da Portaria nº. 916/2003 MPAS",
          "Regime próprio de previdência social"},
         {"Modelo 2"}},
        {116, 2014, "RPPS", "",
         {"Balancete Orçamentário do Regime Próprio da Previdência Social",
          "Balancete do regime próprio"},
         {}},
        {159, 2014, "RPPS", "", {"Balancete orçamentário, nos termos da Portaria", "acumulado"}, {}},
        // RPPS with the model 2 settings; the financial balance keeps its one template.
        {66, 2014, "RPPS", "", {"Balanço financeiro, nos termos da Portaria nº. 916/2003 MPAS"}, {}},
        {66, 2014, "", "", {"Anexo 13 - Art. 103"}, {"Portaria"}},
        {66, 2014, "RPPS", "BALANCO_FINANCEIRO_RPPS = 1", {"Anexo 13 - Art. 103"}, {"Portaria"}},
        {67, 2014, "", "BALANCO_PATRIMONIAL_RPPS = 2",
         {"BALANÇO PATRIMONIAL DO REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL", "PORTARIA PT/MPS Nº 95"}, {}},
        {70, 2014, "RPPS", "", {"VARIAÇÕES PATRIMONIAIS DO REGIME PRÓPRIO"}, {"ANEXO 15"}},
        {70, 2014, "PREF", "", {"ANEXO 15 - DEMONSTRAÇÃO DAS VARIAÇÕES PATRIMONIAIS"}, {"REGIME"}},
        {72, 2024, "", "ANEXO_17_MODELO = 2", {"DÍVIDA FLUTUANTE - MODELO 2"}, {}},
        {76, 2024, "PREF", "", {"CATEGORIAS ECONÔMICAS - PREFEITURA"}, {}},
        {76, 2024, "RPPS", "", {"RECEITA SEGUNDO AS CATEGORIAS ECONÔMICAS"}, {"PREFEITURA"}},
        {10, 2024, "RPPS", "", {"Balancete financeiro, nos termos da Portaria"}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.Tag) + " " + c.Abrev + " " + c.Settings);
        const std::string tipo = std::string(c.Abrev) == "RPPS" ? "7201"
                                 : std::string(c.Abrev) == "PREF" ? "7202" : "NULL";
        db->ExecuteSql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = " + tipo + " WHERE ENT_CODIGO = 1");
        if (*c.Settings)
            db->ExecuteSql(std::string("UPDATE CON_CONFIGURACOES SET ") + c.Settings +
                           " WHERE ENT_CODIGO = 1");
        const TResult printed = Printed(Body(c.Tag), c.Exercicio);
        db->ExecuteSql("UPDATE CON_CONFIGURACOES SET BAL_ORC_MODELO2 = 1, BALANCO_FINANCEIRO_RPPS = 2,"
                       " BALANCO_PATRIMONIAL_RPPS = 1, ANEXO_17_MODELO = 1 WHERE ENT_CODIGO = 1");
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        for (const std::string& text : c.Texts) At(printed.Text, text);
        for (const std::string& text : c.Absent)
            EXPECT_EQ(printed.Text.find(text), std::string::npos) << text << "\n" << printed.Text;
    }
    db->ExecuteSql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = NULL WHERE ENT_CODIGO = 1");
}

// Failures stop the print before any statement runs, with their own texts.
TEST_F(BudgetLawReportsTest, FailuresBeforeAnyStatement) {
    struct TCase {
        int Tag;
        TJson Options;
        const char* Entidade;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {213, {{"tipoBalancete", 0}, {"mes1", 13}}, "1", "Mês inválido: 13."},
        {62, {{"consolidado", 1}, {"strentidadesselecionadas", "1;2"}}, "1",
         "Lista de entidades inválida: 1;2"},
        {99, {{"consolidado", 1}, {"strentidadesselecionadas", "1,x"}}, "1",
         "Lista de entidades inválida: 1,x"},
        {67, {{"dataFinal", "31/02/2014"}}, "1", "Data inválida '31/02/2014'"},
        {118, {{"anoExercicio", "20x4"}}, "1", "Valor inválido para anoExercicio: '20x4'"},
        // Entity 2 has no settings row.
        {72, TJson::object(), "2", "Configurações da entidade não encontradas."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.Tag) + " " + c.Options.dump());
        SetUp_Clear();
        const TResult printed = Printed(Body(c.Tag, c.Options), c.Tag == 67 ? 2014 : 2024, 6, c.Entidade);
        EXPECT_EQ(printed.Status, 4);
        EXPECT_NE(printed.Message.find(c.Message), std::string::npos) << printed.Message;
        EXPECT_TRUE(Calls().empty()) << testing::PrintToString(Calls());
    }
}

// Annex 9: a header line per five functions the appropriations name, each with a line per unit
// of the header entity's appropriations; with anuTipo "1" the lines whose five function values
// are all zero are left out.
TEST_F(BudgetLawReportsTest, Annex9HeaderLinesWithTheirOwnUnitLines) {
    auto db = Session->Database();
    // A unit whose only appropriation is of 0,00.
    db->ExecuteSql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_ORGAO, DES_UNIDADE,"
                   " DES_CODREDUZIDO, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT,"
                   " FONTE_IDUSO, FONTE_RECURSOS, DES_C1, DES_C2, DES_C3, DES_C4, DES_VALOR_FIXA)"
                   " VALUES (72009, 1, 2024, '03', '001', 72009, '12', '361', '0001', '2001', 1,"
                   " '500', '3', '3', '90', '39', 0)");
    for (const char* anuTipo : {"0", "1"}) {
        SCOPED_TRACE(anuTipo);
        SetUp_Clear();
        const TResult printed = Printed(Body(69, {{"anuTipo", anuTipo}}));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const std::string& t = printed.Text;
        At(t, "12 - Educação");
        EXPECT_TRUE(std::regex_search(t, std::regex(R"(02\.001\s+Ensino Fundamental[^\n]*1\.500,00)")))
            << t;
        EXPECT_TRUE(std::regex_search(t, std::regex(R"(02\.002\s+Educação Infantil[^\n]*250,00)")))
            << t;
        EXPECT_EQ(t.find("Plenário"), std::string::npos) << t;  // entity 2
        EXPECT_EQ(t.find("03.001") != std::string::npos, std::string(anuTipo) == "0") << t;
        const auto calls = Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "TBO_ANEXO9_CABECALHO()");
    }
    db->ExecuteSql("DELETE FROM TBO_DESPESA WHERE ID = 72009");
}

// Annex 10 of the audit court from the revenue saved: by source each source's own difference;
// without, one row per item whose difference is the net of its sources, on one side only.
TEST_F(BudgetLawReportsTest, Annex10BySourceOrNetOfItsSources) {
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
                   " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_DESCRICAO, REO_VALOR_PREV) VALUES"
                   " (7210, 7210, 1, 2024, '1', '1', '1', '2', 'Imposto sobre serviços', 220)");
    const auto fonte = [&](int AId, const char* AFonte, const char* APerc, const char* APrev) {
        db->ExecuteSql("INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                       " FONTE_IDUSO, FONTE_RECURSOS, PERC_FONTE, VALOR_PREV) VALUES"
                       " (?, 7210, 1, 2024, 1, ?, ?, ?)",
                       {AId, std::string(AFonte), std::string(APerc), std::string(APrev)});
    };
    fonte(72101, "500", "75", "100");  // collects 150: 50 more than forecast
    fonte(72102, "501", "25", "120");  // collects 50: 70 less
    const auto entrada = [&](int AId, const char* AData, const char* AValor) {
        db->ExecuteSql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REO_CODIGO, REC_DATA,"
                       " REC_VALOR, REC_NLANC) VALUES (?, 2024, 1, 7210, ?, ?, ?)",
                       {AId, std::string(AData), std::string(AValor), AId});
    };
    entrada(72111, "2024-01-15", "120");
    entrada(72112, "2024-02-10", "80");
    entrada(72113, "2024-05-10", "999");  // after the month
    const TResult porFonte = Printed(Body(2, {{"mes1", 2}, {"separarfonterecursos", "S"}}));
    ASSERT_EQ(porFonte.Status, 2) << porFonte.Message;
    for (const char* text : {"1500", "1501", "150,00", "50,00", "70,00", "90,00", "60,00"})
        At(porFonte.Text, text);
    const TResult liquido = Printed(Body(2, {{"mes1", 2}, {"separarfonterecursos", "N"}}));
    ASSERT_EQ(liquido.Status, 2) << liquido.Message;
    At(liquido.Text, "Imposto sobre serviços");
    At(liquido.Text, "20,00");  // 220 forecast, 200 collected: 20 less, nothing more
    EXPECT_EQ(liquido.Text.find("70,00"), std::string::npos) << liquido.Text;
    EXPECT_EQ(liquido.Text.find("1501"), std::string::npos) << liquido.Text;
    // A period: only the entries of February and after.
    const TResult periodo = Printed(Body(418, {{"dataInicial", "01/02/2024"}, {"dataFinal", "29/02/2024"},
                                               {"separarfonterecursos", "N"}}));
    ASSERT_EQ(periodo.Status, 2) << periodo.Message;
    At(periodo.Text, "80,00");
    At(periodo.Text, "120,00");
    const TResult invalida = Printed(Body(418, {{"dataInicial", "32/01/2024"}}));
    EXPECT_EQ(invalida.Status, 4);
    EXPECT_NE(invalida.Message.find("Data inválida '32/01/2024'"), std::string::npos) << invalida.Message;
}

// Annex 10 of the budget law: each category with only its own subcategories, sources and items.
TEST_F(BudgetLawReportsTest, Annex10LevelsEachWithTheirOwnRows) {
    auto db = Session->Database();
    const auto item = [&](int AId, const char* ACat, const char* AOrigem, const char* ADescricao,
                          const char* AFonte) {
        db->ExecuteSql("UPDATE OR INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                       " REO_CATECONOMICA, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_DESCRICAO,"
                       " REO_VALOR_PREV) VALUES (?, ?, 1, 2024, ?, ?, '1', '3', ?, 10) MATCHING (ID)",
                       {AId, AId, std::string(ACat), std::string(AOrigem), std::string(ADescricao)});
        db->ExecuteSql("UPDATE OR INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO,"
                       " EXE_ANO, FONTE_IDUSO, FONTE_RECURSOS, PERC_FONTE) VALUES (?, ?, 1, 2024, 1, ?,"
                       " 100) MATCHING (ID)",
                       {AId, AId, std::string(AFonte)});
    };
    item(7220, "1", "1", "Item de impostos", "500");
    item(7221, "2", "1", "Item de operações de crédito", "501");
    const TResult printed = Printed(Body(130, {{"tipoRel", "M"}}));
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    const std::string& text = printed.Text;
    const size_t correntes = At(text, "1 - RECEITAS CORRENTES");
    const size_t capital = At(text, "2 - RECEITAS DE CAPITAL");
    for (const char* own : {"1.1 - Impostos, Taxas e Contribuições de Melhoria",
                            "1500 - Recursos não Vinculados de Impostos", "Item de impostos"}) {
        EXPECT_GT(At(text, own), correntes) << own;
        EXPECT_LT(At(text, own), capital) << own << "\n" << text;
    }
    const size_t credito = At(text, "2.1 - Operações de Crédito");
    EXPECT_GT(credito, capital);
    EXPECT_GT(text.find("1501 - Outros Recursos não Vinculados", credito), credito) << text;
    EXPECT_GT(At(text, "Item de operações de crédito"), credito);
}

// Expense by function: every function of TBO_FUNCAO in both groups even without expense, the
// group's total row, and the annex's explanatory note under the rows when there is one.
TEST_F(BudgetLawReportsTest, ExpenseByFunctionListsEveryFunctionAndTheNote) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO)"
                   " VALUES (7212, '12', 'Educação') MATCHING (FUN_CODIGO)");
    db->ExecuteSql("UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO)"
                   " VALUES (7227, '27', 'Desporto e Lazer') MATCHING (FUN_CODIGO)");
    const auto count = [](const std::string& AText, const std::string& AWhat) {
        size_t n = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1)) ++n;
        return n;
    };
    const TResult sem = Printed(Body(25, {{"mes1", 1}, {"mes2", 2}}));
    ASSERT_EQ(sem.Status, 2) << sem.Message;
    EXPECT_EQ(count(sem.Text, "Desporto e Lazer"), 2u) << sem.Text;
    EXPECT_GE(count(sem.Text, "Educação"), 2u) << sem.Text;
    At(sem.Text, "DESPESAS EXCETO INTRA-");
    At(sem.Text, "1.750,00");  // entity 1's appropriations
    EXPECT_EQ(sem.Text.find("Nota Explicativa"), std::string::npos) << sem.Text;
    // A note of annex 2, type 1, period 1 (the month pair 1-2).
    db->ExecuteSql("INSERT INTO LRF_ANEXO_NOTA_EXPLICATIVA (ID, EXE_ANO, ENT_CODIGO, NUMERO, TIPO,"
                   " PERIODO, NOTA_EXPLICATIVA) VALUES (7225, 2024, 1, 2, 1, 1,"
                   " 'Despesa com desporto sem execução no bimestre.')");
    const TResult com = Printed(Body(25, {{"mes1", 1}, {"mes2", 2}}));
    db->ExecuteSql("DELETE FROM LRF_ANEXO_NOTA_EXPLICATIVA WHERE ID = 7225");
    ASSERT_EQ(com.Status, 2) << com.Message;
    EXPECT_LT(At(com.Text, "DESPESAS EXCETO"), At(com.Text, "Nota Explicativa"));
    At(com.Text, "Despesa com desporto sem execução no bimestre.");
}

// Annex 11 restricted by the funcional mask's source: positions after the last "X", or the
// whole source from its first position.
TEST_F(BudgetLawReportsTest, Annex11SourceMask) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_ORGAO, DES_UNIDADE,"
                   " DES_CODREDUZIDO, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, FONTE_IDUSO,"
                   " FONTE_RECURSOS, DES_C1, DES_C2, DES_C3, DES_C4, DES_VALOR_FIXA) VALUES"
                   " (72005, 1, 2024, '02', '002', 72005, '12', '365', '0001', '2002', 1, '510', '3',"
                   " '3', '90', '30', 40) MATCHING (ID)");
    db->ExecuteSql("UPDATE OR INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                   " VALUES (72005, 72005, 2024, '2002', 'Merenda escolar') MATCHING (ID)");
    const std::string prefixo(28, '_');
    struct TCase {
        std::string Funcional;
        bool Outras;  // the appropriations of source 1500 printed too
    };
    for (const TCase& c : {TCase{"", true}, TCase{prefixo + "__10", false},
                           TCase{prefixo + "1510", false}, TCase{prefixo + "__00", true}}) {
        SCOPED_TRACE(c.Funcional);
        const TResult printed = Printed(Body(3, {{"funcional", c.Funcional}}));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        EXPECT_EQ(printed.Text.find("1510.0000") != std::string::npos,
                  c.Funcional.empty() || c.Funcional.find("10") != std::string::npos)
            << printed.Text;
        EXPECT_EQ(printed.Text.find("1500.0000") != std::string::npos, c.Outras) << printed.Text;
    }
    db->ExecuteSql("DELETE FROM TBO_DESPESA WHERE ID = 72005");
}

// Annex 2 and the QDD: organs, units, the unit's natures (77) or its actions with their
// appropriations (245); a period month of 13 fails before any statement.
TEST_F(BudgetLawReportsTest, Annex2AndQddChains) {
    const TResult anexo = Printed(Body(77, {{"mesmafolha", "1"}}));
    ASSERT_EQ(anexo.Status, 2) << anexo.Message;
    const size_t fundamental = At(anexo.Text, "Unidade: 02.001 - Ensino Fundamental");
    const size_t infantil = At(anexo.Text, "Unidade: 02.002 - Educação Infantil");
    EXPECT_GT(At(anexo.Text, "3.3.90.39"), fundamental);
    EXPECT_LT(At(anexo.Text, "3.3.90.39"), infantil);
    SetUp_Clear();
    const TResult qdd = Printed(Body(245, {{"statusdespesa", "E"}}));
    ASSERT_EQ(qdd.Status, 2) << qdd.Message;
    const size_t acao = At(qdd.Text, "12.361.0001.2001");
    EXPECT_GT(acao, At(qdd.Text, "Unidade: 02.001"));
    EXPECT_GT(At(qdd.Text, "72001"), acao);
    EXPECT_GT(At(qdd.Text, "72002"), acao);
    const auto calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "REL_DESPESA_PRJ_DET(2024, 1, 02, 001, 2001, 0000, 9999, 00, 99, 000, 999,"
                        " 0000, 9999, 0, ,1,, E)"),
              calls.end())
        << testing::PrintToString(calls);
    // The print's shared setup refuses the month first ("Mês final inválido: 13"); the
    // member's own check stands behind it.
    for (const int tag : {77, 245}) {
        SetUp_Clear();
        const TResult treze = Printed(Body(tag, {{"mes2", 13}}));
        EXPECT_EQ(treze.Status, 4);
        EXPECT_NE(treze.Message.find("inválido: 13"), std::string::npos) << treze.Message;
        EXPECT_TRUE(Calls().empty());
    }
}

// The balance sheet up to 2014: the assets and liabilities side by side, each side totalled.
TEST_F(BudgetLawReportsTest, BalanceSheetPrintsBothSides) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM TORVANE_CON_BAL_PATR_JUNTA");
    const auto linha = [&](int AId, int AMes, const char* AAtivo, const char* AValorA,
                           const char* APassivo, const char* AValorP) {
        db->ExecuteSql("INSERT INTO TORVANE_CON_BAL_PATR_JUNTA (ID, ENT_CODIGO, EXE_ANO, MES, PARTE,"
                       " LINHA, A_DESCRICAO, A_VALOR, P_DESCRICAO, P_VALOR)"
                       " VALUES (?, 1, 2014, ?, 'F', ?, ?, ?, ?, ?)",
                       {AId, AMes, AId, std::string(AAtivo), std::string(AValorA),
                        std::string(APassivo), std::string(AValorP)});
    };
    linha(1, 1, "Ativo financeiro - disponível", "5000", "Passivo financeiro - restos a pagar", "1200");
    linha(2, 6, "Ativo permanente - bens móveis", "8000", "Passivo permanente - dívida fundada", "3000");
    linha(3, 12, "Ativo de dezembro", "7", "Passivo de dezembro", "7");  // after the month
    const TResult printed = Printed(Body(67, {{"mes2", 6}, {"dataFinal", "30/06/2014"}}), 2014);
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    for (const char* text : {"Ativo financeiro - disponível", "Passivo financeiro - restos a pagar",
                             "13.000,00", "4.200,00", "até Junho - 30/06/2014"})
        At(printed.Text, text);
    EXPECT_EQ(printed.Text.find("Ativo de dezembro"), std::string::npos) << printed.Text;
    // Each line holds both sides.
    const size_t ativo = At(printed.Text, "Ativo permanente - bens móveis");
    const size_t fim = printed.Text.find('\n', ativo);
    EXPECT_NE(printed.Text.substr(ativo, fim - ativo).find("Passivo permanente"), std::string::npos)
        << printed.Text;
}

// The installation's state version, stored in the client information; the server is started
// again once it is stored.
class BudgetLawReportsStateTest : public BudgetLawReportsTest {
protected:
    static void UseState(const char* AState) {
        if (Session == nullptr)
            return;
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {TFieldValue(std::string(AState))});
        testing_support::TServerProcess& server = Session->Server();
        server.Signal(SIGTERM);
        ASSERT_EQ(server.WaitExit(), 0) << server.Console();
        ASSERT_TRUE(server.StartListening()) << server.Console();
    }
};

class BudgetLawReportsMtTest : public BudgetLawReportsStateTest {
protected:
    static void SetUpTestSuite() {
        BudgetLawReportsTest::SetUpTestSuite();
        UseState("MT");
    }
};

class BudgetLawReportsMsTest : public BudgetLawReportsStateTest {
protected:
    static void SetUpTestSuite() {
        BudgetLawReportsTest::SetUpTestSuite();
        UseState("MS");
    }
};

// Mato Grosso: the credits opened are the decrees grouped by law, number and kind, their
// earliest date within the period, of the header entity or, consolidated, of the list; the
// financial balance's parts C, I and S take 1; the financial trial balance takes model 3 and
// captions " - Anexo 13".
TEST_F(BudgetLawReportsMtTest, DecreesGroupedAndTheStateModels) {
    auto db = Session->Database();
    // ANumero is the decree's printed number (NDECRETO2); each row its own DEC_NDECRETO.
    const auto decreto = [&](int AId, int ANumero, int AEnt, const char* AData, const char* AValor) {
        db->ExecuteSql("INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, NDECRETO2, DEC_NLEI,"
                       " DEC_TIPO, DEC_DATA, DEC_VALOR, ENT_CODIGO) VALUES (?, ?, 2024, ?, 1460, 2,"
                       " ?, ?, ?)",
                       {AId, AId, ANumero, std::string(AData), std::string(AValor), AEnt});
    };
    decreto(7301, 7301, 1, "2024-03-05", "100");
    decreto(7302, 7301, 1, "2024-03-01", "25");  // the same decree: summed, the earliest date
    decreto(7303, 7303, 2, "2024-04-01", "40");
    decreto(7304, 7304, 1, "2024-09-01", "9");  // outside the period
    struct TCase {
        int Consolidado;
        bool Camara;
    };
    for (const TCase& c : {TCase{0, false}, TCase{1, true}}) {
        SCOPED_TRACE(c.Consolidado);
        const TResult printed = Printed(Body(99, {{"consolidado", c.Consolidado},
                                                  {"strentidadesselecionadas", "1, 2"},
                                                  {"dataInicial", "01/01/2024"},
                                                  {"dataFinal", "30/06/2024"}}));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        At(printed.Text, "125,00");
        At(printed.Text, "01/03/2024");
        EXPECT_EQ(printed.Text.find("05/03/2024"), std::string::npos) << printed.Text;
        EXPECT_EQ(printed.Text.find("7304"), std::string::npos) << printed.Text;
        EXPECT_EQ(printed.Text.find("7303") != std::string::npos, c.Camara) << printed.Text;
    }
    SetUp_Clear();
    ASSERT_EQ(Printed(Body(66), 2014).Status, 2);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 5u) << testing::PrintToString(calls);
    EXPECT_EQ(calls[2], "CON_BAL_FIN_JUNTA(12, 1, 2014, 0, 1, C, ,1,, 2500-12-31)");
    db->ExecuteSql("DELETE FROM TORVANE_CON_BF");
    db->ExecuteSql("INSERT INTO TORVANE_CON_BF (ID, ENT_CODIGO, EXE_ANO, MES, TIPO, DESCRICAO)"
                   " VALUES (1, 1, 2024, 1, '1', 'Ingressos')");
    SetUp_Clear();
    const TResult bf = Printed(Body(10));
    ASSERT_EQ(bf.Status, 2) << bf.Message;
    At(bf.Text, "BALANCETE FINANCEIRO - Anexo 13");
    const auto bfCalls = Calls();
    EXPECT_NE(std::find(bfCalls.begin(), bfCalls.end(), "CON_BF_JUNTA(1, 2024, 12, 0, 1, 3, ,1,, N)"),
              bfCalls.end())
        << testing::PrintToString(bfCalls);
}

// Mato Grosso do Sul: every part of the financial balance takes 0; tag 135 takes model 1.
TEST_F(BudgetLawReportsMsTest, FinancialBalancePartsAndTrialBalanceModel) {
    SetUp_Clear();
    ASSERT_EQ(Printed(Body(66), 2014).Status, 2);
    for (const std::string& call : Calls()) EXPECT_NE(call.find(", 0, 0, "), std::string::npos) << call;
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM TORVANE_CON_BF");
    db->ExecuteSql("INSERT INTO TORVANE_CON_BF (ID, ENT_CODIGO, EXE_ANO, MES, TIPO, DESCRICAO)"
                   " VALUES (1, 1, 2024, 1, '1', 'Ingressos')");
    SetUp_Clear();
    const TResult bf = Printed(Body(135));
    ASSERT_EQ(bf.Status, 2) << bf.Message;
    EXPECT_EQ(bf.Text.find("Anexo 13"), std::string::npos) << bf.Text;
    const auto calls = Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "CON_BF_JUNTA(1, 2024, 12, 0, 1, 1, ,1,, N)"),
              calls.end())
        << testing::PrintToString(calls);
}

}  // namespace budget_law_tests
