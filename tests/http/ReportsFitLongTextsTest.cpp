// The year of ScenarioYear.hpp with a second set of documents whose texts are a hundred
// characters long (a revenue item and its entry, an appropriation, a creditor, a commitment with
// its annulment and payment), entered through the API. The reports that show them print every
// text whole: the test programs fail a print whose layout draws a text outside its box or over
// the next band (tests/support/ReportOverflowFails.cpp), and each text's last word is on the page.
#include "ScenarioYear.hpp"

namespace reports_fit_long_texts_tests {

using scenario_year::TJson;

// A text of exactly a hundred characters: AStart, words, and AEnd as its last word.
std::string Long(const std::string& AStart, const std::string& AEnd) {
    std::string text = AStart;
    const char* words[] = {" conforme", " processo", " administrativo", " da", " secretaria",
                           " municipal", " de", " finanças"};
    for (size_t i = 0; text.size() + AEnd.size() + 12 < 100; ++i) text += words[i % 8];
    while (text.size() + AEnd.size() + 1 < 100) text += "x";
    return text + " " + AEnd;
}

class ReportsFitLongTextsTest : public scenario_year::TScenarioYearSuite {
protected:
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        LongDocuments();
        WaitJobsEnded();
    }

    inline static int Annulment = 0, Order = 0;

    // Fails with the protocol when the print failed; the page's text otherwise.
    static std::string Shown(int ATag, const TJson& AOptions = TJson::object()) {
        const TResult printed = PrintOf(ATag, AOptions);
        EXPECT_EQ(printed.Status, 2) << ATag << " " << AOptions.dump() << "\n" << printed.Message;
        return printed.Text;
    }

private:
    static void LongDocuments() {
        const TJson creditor = Saved(
            "credor", Send("POST", "credor/",
                           {{"crePessoa", "F"}, {"creNome", Long("Maria", "FIMCREDOR")},
                            {"creCpf", "935.411.347-80"}, {"creDtCadastro", "10/05/1980"},
                            {"creCep", "79000000"}, {"creMunIbge", 1},
                            {"creCidade", "Campo Grande"}, {"creEstado", "MS"},
                            {"idTpLogradouro", 1}, {"creRua", "Rua 14 de Julho"},
                            {"creBairro", "Centro"}}));
        Saved("dotação 13",
              Send("PUT", "despesa/",
                   {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 13},
                    {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", "04"},
                    {"desSubfuncao", "122"}, {"desPrograma", "0001"}, {"desProjat", "2001"},
                    {"desC1", "3"}, {"desC2", "3"}, {"desC3", "90"}, {"desC4", "36"},
                    {"desC5", "00"}, {"desC6", "00"},
                    {"desCaracterizacao", Long("Dotação", "FIMDOTACAO")}, {"fonteIduso", 1},
                    {"fonteRecursos", "500"}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                    {"drespCodigo", 500}, {"destrecCodigo", "0000"}, {"desValorFixa", 9000},
                    {"reoEstmesTotal", 9000}, {"reoEstmes1", 9000}, {"idOrgao", 10}}));
        const TJson item = Saved(
            "previsão da receita longa",
            Send("POST", "receita/",
                 {{"reoCateconomica", "1"}, {"reoFonte", "1"}, {"reoSubfonte", "1"},
                  {"reoRubrica", "2"}, {"reoAlinea", "5"}, {"reoSubalinea", "0"},
                  {"reoSubalinea1", "2"}, {"reoSubalinea2", "0"},
                  {"reoDescricao", Long("Taxa", "FIMRECEITA")}, {"reoAnal", "S"}, {"reoNivel", 7},
                  {"reoValorPrev", 5000},
                  {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", 500},
                                            {"desdobramentoFonte", 0}, {"percFonte", 100}}})}}));
        Saved("lançamento da receita longa",
              Send("POST", "lancreceita/",
                   {{"recNlanc", 0}, {"idReceita", item.value("id", 0)},
                    {"reoCodigo", item.value("reoCodreduzido", 0)}, {"recData", "16/01/2024"},
                    {"mesMes", 1}, {"recDia", 16}, {"recValor", 777.77},
                    {"recHistorico", Long("Arrecadação", "FIMARRECADACAO")}, {"recTipo", "N"},
                    {"receitaFinanceiro", TJson::array({Bank(3, 777.77)})}}));
        const TJson commitment = Saved(
            "empenho longo",
            Send("POST", "empenho/",
                 {{"empData", "15/01/2024"}, {"desCodreduzido", 13}, {"desSubelemento", "01"},
                  {"creCodigo", creditor.value("creCodigo", 0)}, {"tdespCodigo", 1},
                  {"empHistorico", Long("Aquisição", "FIMEMPENHO")}, {"empValor", 3000},
                  {"empRef", 5}, {"empSupFundos", 0},
                  {"empenhoFonte", TJson::array({Source("valor", 3000)})},
                  {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}}));
        const TJson annulment = Saved(
            "anulação longa",
            Send("POST", "empenho/anulacao/",
                 {{"idEmpenho", commitment["id"]}, {"anuData", "18/01/2024"},
                  {"anuHistorico", Long("Anulação", "FIMANULACAO")}, {"anuValor", 500},
                  {"anuTipo", 1}, {"anulCodigomotivo", 5},
                  {"conEmpenhoAnulacaoFonteArray",
                   {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valorAnulacao", 500}}}}}));
        Annulment = annulment.value("anuCodigo", 0);
        const TJson liquidation = Saved(
            "liquidação longa",
            Send("POST", "liquidacao",
                 {{"liqNumero", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
                  {"idEmpenho", commitment["id"]}, {"liqData", "20/01/2024"},
                  {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                  {"liqValor", 2500}, {"liqHistorico", Long("Entrega", "FIMLIQUIDACAO")},
                  {"empTipoEmpenho", 1}, {"empDispLiquidado", 2500},
                  {"liquidacaoFonte", TJson::array({Source("valor", 2500)})}}));
        WaitJobsEnded();
        TJson paying = Source("valor", 2500);
        paying["tipo"] = "F";
        paying["cocCodigo"] = 3;
        const TJson payment = Saved(
            "pagamento longo",
            Send("POST", "pagamento",
                 {{"id", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
                  {"idEmpenho", commitment["id"]}, {"liqNumero", liquidation["liqNumero"]},
                  {"idLiquidacao", liquidation["id"]}, {"pagData", "22/01/2024"},
                  {"pagMes", 1}, {"pagDia", 22}, {"pagValor", 2500},
                  {"pagHistorico", Long("Pagamento", "FIMPAGAMENTO")},
                  {"op", TJson::array({{{"empNNumero", commitment["empNEmpenho"]},
                                        {"exeAno", 2024}, {"opTipo", 0},
                                        {"liqNumero", liquidation["liqNumero"]}}})},
                  {"fontePagamento", TJson::array({paying})},
                  {"financeiro", TJson::array({{{"cocCodigo", 3}, {"cclValor", 2500},
                                                {"fonteIduso", 1}, {"fonteRecursos", 500},
                                                {"desdobramentoFonte", 0}, {"mesMes", 1},
                                                {"docCodigo", 1}}})}}));
        if (payment.contains("op") && payment["op"].is_array() && !payment["op"].empty())
            Order = payment["op"][0].value("opNumero", 0);
        // Restos of 2023 with a figure of nine digits, wider than the restos statement's
        // columns at their size.
        Saved("restos de nove dígitos",
              Send("POST", "empenhorestos/",
                   {{"empNEmpenho", 153}, {"empAno", 2023}, {"empData", "10/05/2023"},
                    {"empDia", 10}, {"mesMes", 5}, {"empTipoEmpenho", 1},
                    {"creCodigo", 10}, {"tdespCodigo", 1},
                    {"empHistorico", Long("Obra", "FIMRESTOS")}, {"desOrgao", "02"},
                    {"desUnidade", "001"}, {"desFuncao", "12"}, {"desSubfuncao", "361"},
                    {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"},
                    {"desC2", "3"}, {"desC3", "90"}, {"desC4", "39"}, {"desC5", "00"},
                    {"desC6", "00"}, {"desSubelemento", "01"}, {"desCodreduzido", 61},
                    {"empValor", 987654321}, {"empDisponivel", 987654321}, {"empLiquidado", 0},
                    {"empPago", 0}, {"empRef", 8}, {"empSupFundos", 0}, {"resProcessado", 0},
                    {"fonteIduso", 1}, {"fonteRecursos", "500"},
                    {"empenhoRestosFonte",
                     TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                    {"valor", 987654321}, {"processado", 0},
                                    {"drgrpCodigo", 1}}})}}));
        // The revenue of the month signed by a signatory of long name and position (the
        // signatories of a report are registers of the customer's).
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) VALUES (9701, ?, ?)",
                       {TFieldValue(Long("Ana", "FIMASSINANTE")), TFieldValue(Long("Secretária", "FIMCARGO"))});
        db->ExecuteSql("INSERT INTO CON_RELAT_ASSIN (ID, COD_RELATORIO, COD_ASSIN, SISTEMA)"
                       " VALUES (9702, 11, 9701, 'C')");
        db->ExecuteSql("INSERT INTO CON_ASSINATURAS_ENTIDADE (ID, CODIGO_ASSINATURA, ENT_CODIGO)"
                       " VALUES (9703, 9701, 1)");
        // The kinds of extra-budget account are a register of the customer's; the bank
        // statement names the kind in the history of an extra-budget payment.
        db->ExecuteSql(
            "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_CONTA) VALUES (6, ?, 1)",
            {TFieldValue(Long("Consignação", "FIMEXTRA"))});
        Saved("pagamento extra longo",
              Send("POST", "movimentoextra",
                   {{"movNlanc", 0}, {"movData", "25/01/2024"}, {"movMes", 1}, {"movDia", 25},
                    {"movValor", 55.55}, {"movHistorico", Long("Repasse", "FIMREPASSE")},
                    {"tceCodigo", 6}, {"orgCodigo", 1}, {"idOrgao", 10}, {"orgao", "02"},
                    {"unidade", "01"}, {"codCredor", 20}, {"fonteIduso", 1},
                    {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"conOp", TJson::array({{{"id", 0}}})},
                    {"conCcLancamentos", TJson::array({Bank(3, 55.55)})}}));
    }
};

// Every report that shows the long texts prints them whole, without a text out of its place:
// the bank statement, the revenue of the month (and its signatory), the payment order, the annulment note, the
// restos statement (its nine-digit figures set smaller on one line) and the commitment lists in
// their three layouts.
TEST_F(ReportsFitLongTextsTest, EveryLongTextPrintsWholeInItsCell) {
    ASSERT_GT(Annulment, 0);
    ASSERT_GT(Order, 0);
    const TJson extrato = {{"ban1", "000"}, {"ban2", "999"}, {"coc1", "000"}, {"coc2", "999"},
                           {"contabilizacao", "N"}, {"separarfonterecursos", "N"},
                           {"mesmafolha", "1"}};
    const std::vector<std::tuple<int, TJson, std::vector<const char*>>> cases = {
        {4, extrato, {"FIMEXTRA", "Total do período", "SALDO ATUAL"}},
        {11, TJson::object(), {"FIMRECEITA", "FIMASSINANTE", "FIMCARGO"}},
        {17, {{"op1", Order}, {"op2", Order}}, {"FIMCREDOR"}},
        {20, {{"nanulacao1", Annulment}, {"nanulacao2", Annulment}}, {"FIMCREDOR", "FIMANULACAO"}},
        {28, {{"mes2", 1}}, {"987.657.321,00"}},
        {43, {{"comCredor", true}}, {"FIMCREDOR"}},
        {43, {{"comHistorico", true}}, {"FIMEMPENHO"}},
        {43, {{"sintetico", 1}, {"separarfonterecursos", "S"}}, {}},
    };
    for (const auto& [tag, options, ends] : cases) {
        const std::string text = Shown(tag, options);
        for (const char* end : ends)
            EXPECT_NE(text.find(end), std::string::npos) << tag << " " << options.dump() << ": "
                                                         << end << "\n" << text;
    }
}

// The headings name the period asked, not the filter's open range: the commitment list (its
// years only when they were asked) and the revenue of the month.
TEST_F(ReportsFitLongTextsTest, HeadingsNameThePeriodAsked) {
    const std::string text = Shown(43);
    EXPECT_NE(text.find("Empenhos Geral - de 01/01/2024 a 31/01/2024"), std::string::npos) << text;
    EXPECT_EQ(text.find("1900"), std::string::npos) << text;
    const std::string years = Shown(43, {{"ano1", "2020"}, {"ano2", "2024"}});
    EXPECT_NE(years.find("anos 2020 a 2024 - de 01/01/2024 a 31/01/2024"), std::string::npos)
        << years;
    const std::string revenue = Shown(11, {{"dataInicial", "16/01/2024"}, {"dataFinal", "17/01/2024"}});
    EXPECT_NE(revenue.find("Período: de 16/01/2024 a 17/01/2024"), std::string::npos) << revenue;
    const std::string open = Shown(11, {{"dataInicial", "01/01/1900"}, {"dataFinal", "31/12/2500"}});
    EXPECT_NE(open.find("Período: exercício de 2024"), std::string::npos) << open;
    EXPECT_EQ(open.find("1900"), std::string::npos) << open;
}

// "etXLSX" is the spreadsheet, as "etXLS" is; a name of no export type stays a PDF.
TEST_F(ReportsFitLongTextsTest, EtXlsxGivesTheSpreadsheet) {
    for (const auto& [type, extension] :
         {std::pair{"etXLSX", ".xlsx"}, std::pair{"etxlsx", ".xlsx"}, std::pair{"etXLS", ".xlsx"},
          std::pair{"etPDF", ".pdf"}}) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(20, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"},
                                    {"exercicio", "2024"}, {"competencia", "1"}});
        const TJson body = {{"tagRelatorio", 11},          {"titleRelatorio", "Receita"},
                            {"dataInicial", "01/01/2024"}, {"dataFinal", "31/01/2024"},
                            {"entidadeSelecionada", 1},    {"exportType", type}};
        const TAnswer launched = Answer(
            client.Post("/api/v1/torvane/contabil/print/", body.dump(), "application/json"));
        ASSERT_EQ(launched.Status, 200) << launched.Body.dump();
        const TJson protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        ASSERT_EQ(protocol.value("status", -1), 2) << type << " " << protocol.dump();
        const std::string file = protocol.value("responseContent", "");
        EXPECT_EQ(file.substr(file.size() - std::string(extension).size()), extension)
            << type << " " << file;
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto got = files.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                   "&arquivo=" + TLibFunctions::EncodeBase64(file));
        ASSERT_TRUE(got && got->status == 200) << type;
        // What the file is, by its first bytes: a zip (the spreadsheet) or a PDF.
        EXPECT_EQ(got->body.substr(0, 2), std::string(extension) == ".xlsx" ? "PK" : "%P") << type;
    }
}

}  // namespace reports_fit_long_texts_tests

namespace reports_fit_long_texts_tests {

// The statements of the year's suites print over the long texts without a text out of its
// place: the budget-law annexes, the patrimonial statements (the balance sheet in its two
// kinds) and the floating debt.
TEST_F(ReportsFitLongTextsTest, TheYearsStatementsPrintOverTheLongTexts) {
    const std::vector<std::pair<int, TJson>> cases = {
        {62, {{"mes2", 1}}},
        {64, {{"mes2", 1}, {"orgao1", "2"}, {"orgao2", "2"}}},
        {65, {{"mes2", 1}}},
        {68, {{"mes2", 1}}},
        {69, {{"mes2", 1}, {"anuTipo", "0"}}},
        {72, {{"mes2", 1}, {"anuTipo", "1"}}},
        {67, {{"mes2", 12}, {"tipo", 0}, {"relEncerramento", 0}}},
        {67, {{"mes2", 12}, {"tipo", 2}, {"relEncerramento", 1}}},
        {70, {{"mes2", 12}, {"descricaobalanco", true}}},
        {265, {{"mes2", 12}}},
        {266, {{"mes2", 12}, {"separarfonterecursos", "S"}}},
        {279, {{"mes2", 12}}},
    };
    for (const auto& [tag, options] : cases) Shown(tag, options);
    // The balance sheet's page break falls on its totals' row: the row goes whole to the next
    // page instead of being cut above its first line (and lost).
    const std::string sheet = Shown(67, {{"mes2", 12}, {"tipo", 0}, {"relEncerramento", 0}});
    for (const char* total : {"TOTAL DO ATIVO", "TOTAL DO PASSIVO E PATRIMÔNIO LÍQUIDO"})
        EXPECT_NE(sheet.find(total), std::string::npos) << total << "\n" << sheet;
}

}  // namespace reports_fit_long_texts_tests
namespace reports_fit_long_texts_tests {

// Every tag the server prints, over the year with its books and the long texts: none draws a text
// outside its place (the test programs turn such a record into a failed print). A tag may still
// refuse for its own reasons (one not implemented here, a sibling system's group, a missing
// model); most print.
TEST_F(ReportsFitLongTextsTest, EveryTagPrintsTheLongTextsInsideTheirBoxes) {
    GenerateBooks({99, 0, 1});
    int printed = 0;
    for (int tag = 1; tag <= 430; ++tag) {
        const TResult r = PrintOf(tag, {{"mes1", 1}, {"mes2", 1}, {"periodo", 1}, {"tipo", 1}});
        EXPECT_EQ(r.Message.find("Texto fora do seu lugar"), std::string::npos)
            << tag << ": " << r.Message;
        printed += r.Status == 2;
    }
    EXPECT_GE(printed, 350);
}

}  // namespace reports_fit_long_texts_tests
