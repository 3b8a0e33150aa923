// The standard statements through the print job: the bank statement (tags 4 and 44) with each
// account followed by its own movements and investments, its template and title by the
// filter's options, the daily cash statement (36), the PCASP inconsistencies (283) by the
// competência and the documents sent for e-signature (428).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace relatorio_padrao_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

// The fixture rows are inserted once for the suite, so the tests share them and must not depend on
// rows another test would add. Printed drives a whole print over HTTP and returns plain text,
// Extrato builds a bank statement request, and At turns a phrase into a position so that order on
// the page can be compared.
class RelatorioPadraoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion leaves just the function it stands in, so a failed base setup still
        // returns here. Without this check the code below would go on to use a Session that may
        // not be ready.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Update or insert keeps this working whether or not the entity already has its
        // configuration row.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
            " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara de Teste')"
            " MATCHING (ENT_CODIGO)");
        db->ExecuteSql("INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES"
                       " (1, 'Banco do Brasil', '001')");
        db->ExecuteSql("INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES"
                       " (2, 'Caixa Econômica', '104')");
        // The lambda takes the bank before the description, but the placeholders want the
        // description first, so the value list is reordered. Keep it in step with the column list
        // when adding a column.
        const auto account = [&](int ACoc, int ABanco, const char* ADescricao) {
            db->ExecuteSql(
                "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
                " COC_AGENCIA, COC_CONTA, BAN_CODIGO, CONTA_UNIDADEGESTORA, PCASP_CODIGO) VALUES"
                " (?, 1, ?, '1234', '5678-9', ?, 'S', '11111190000')",
                {ACoc, std::string(ADescricao), ABanco});
        };
        account(11, 1, "Conta Movimento");
        account(12, 2, "Conta Fundeb");
        // Account 11 opens with 1000; account 12 gets no opening row. With the postings below the
        // running balance becomes 1000 + 500 = 1500 and then 1500 - 200 = 1300, the two figures
        // the statement test looks for.
        db->ExecuteSql(
            "INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO, SALDO_INICIAL)"
            " VALUES (11, 1, 2024, 1000)");
        // The id is bound twice, as ID and as CCL_NLANC, which keeps the entry numbers distinct
        // too. CD raises the account's balance and DB lowers it, as the expected 1.500,00 and
        // 1.300,00 show.
        const auto posting = [&](int AId, int ACoc, int AEnt, const char* AData, const char* AOp,
                                 const char* AValor, const char* AHistorico) {
            db->ExecuteSql(
                "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_DATA, CCL_HISTORICO,"
                " CCL_OPERACAO, CCL_VALOR, COC_CODIGO, FONTE_IDUSO, FONTE_RECURSOS,"
                " DESDOBRAMENTO_FONTE, CCL_NLANC, DESTREC_CODIGO) VALUES"
                " (?, 2024, ?, ?, ?, ?, ?, ?, 1, 500, 0, ?, '1500')",
                {AId, AEnt, std::string(AData), std::string(AHistorico), std::string(AOp),
                 std::string(AValor), ACoc, AId});
        };
        posting(90001, 11, 1, "2024-01-10", "CD", "500", "Receita de janeiro");
        posting(90002, 11, 1, "2024-01-15", "DB", "200", "Pagamento fornecedor");
        posting(90003, 12, 1, "2024-01-12", "CD", "300", "Repasse Fundeb");
        // Account 0 has no row among the accounts inserted above. This posting must therefore
        // appear in the cash statement and stay out of the bank statement, and both tests rely on
        // its text being unique.
        posting(90004, 0, 1, "2024-01-05", "CD", "75", "Depósito em caixa");
        db->ExecuteSql(
            "INSERT INTO CON_RPPS_INVESTIMENTO (ID, ENT_CODIGO, EXE_ANO, INVS_ANO,"
            " INVS_NUMINVESTIMENTO, TINV_CODIGO, COC_CODIGO, DESCRICAO)"
            " VALUES (9701, 1, 2024, 2024, 7, 2, 11, 'Aplicação CDB')");
        // The movement points at the investment both by ID_INVESTIMENTO and by its year, number
        // and type (2024, 7, 2), and repeats account 11. Change these values together with the
        // investment row above, or the two no longer match.
        db->ExecuteSql(
            "INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (ID, MOV_CODIGO, EXE_ANO, ENT_CODIGO,"
            " INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO, INVAR_TIPOOPERACAO, INVAR_DATA,"
            " INVAR_VALORTOTAL, ID_INVESTIMENTO, COC_CODIGO)"
            " VALUES (9701, 9701, 2024, 1, 2024, 7, 2, 2, '2024-01-20', 100, 9701, 11)");

        // The description is bound before the code, the reverse of the parameter order.
        const auto finding = [&](int AEnt, int AMes, int ACodigo, const char* ADescricao) {
            db->ExecuteSql(
                "INSERT INTO CON_NCLIVROS_INCONSISTENCIAS (EXE_ANO, ENT_CODIGO, MES, TIPO,"
                " DESCRICAO, ERRO, CODIGO, TIPO_REL_PCASP, REFERENCIA) VALUES"
                " (2024, ?, ?, 'Livro Diário', ?, 1, ?, 1, 'Ref')",
                {AEnt, AMes, std::string(ADescricao), ACodigo});
        };
        // Months 99 and 98 are not calendar months: they hold the opening and the closing
        // findings. Each description is unique, so a search in the printed text tells exactly
        // which rows passed the filter.
        finding(1, 99, 5, "Achado de abertura");
        finding(1, 98, 5, "Achado de encerramento");
        finding(1, 5, 5, "Achado de maio");
        finding(1, 12, 5, "Achado de dezembro");
        // Same month and entity as "Achado de maio", so the code -1 is the one thing that can keep
        // this row off the report. The next row does the same for the entity.
        finding(1, 5, -1, "Achado mantido");
        finding(2, 5, 5, "Achado de outra entidade");

        const auto sent = [&](int AId, int AEnt, const char* AData, const char* ADocumento) {
            db->ExecuteSql(
                "INSERT INTO TORVANE_ENVIO_VIDOZI (ID, ENT_CODIGO, DATA_ENVIO, DOCUMENTO,"
                " SIGNATARIO, SITUACAO) VALUES (?, ?, ?, ?, 'Maria Prefeita', 'Assinado')",
                {AId, AEnt, std::string(AData), std::string(ADocumento)});
        };
        // One document per entity, both within January, so that the entity filter alone decides
        // which of the two is printed.
        sent(1, 1, "2024-01-08", "Nota de empenho 1/2024");
        sent(2, 2, "2024-01-09", "Decreto 5/2024");
    }

    // A print with the request context of competência ACompetencia; the PDF's text.
    static std::string Printed(const TJson& ABody, int ACompetencia = 1) {
        // The print runs as a job: the post answers with a protocol id, the protocol is polled to
        // its end, and the file is then fetched by the name found in the finished protocol.
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", "2024"},
                                    {"competencia", std::to_string(ACompetencia)}});
        const TAnswer launched = Answer(client.Post("/api/v1/torvane/contabil/print/",
                                                    ABody.dump(), "application/json"));
        // The checks here are the non-fatal kind because fatal assertions need a function
        // returning void. The failure is recorded and the function carries on to its own early
        // returns.
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        const TJson protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        EXPECT_EQ(protocol.value("status", -1), 2)
            << ABody.dump() << "\n" << protocol.dump() << Session->Server().Console();
        // Status 2 is the one end state that leads to a file. The failure is already recorded
        // above, so the caller simply gets an empty text.
        if (protocol.value("status", -1) != 2)
            return {};
        // The download carries the token in the query string instead of a header, hence a fresh
        // client without the request context. The file name goes Base64 encoded.
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto file =
            files.Get("/api/v1/torvane/getFile?token=" + Session->Token() + "&arquivo=" +
                      TLibFunctions::EncodeBase64(protocol.value("responseContent", "")));
        EXPECT_TRUE(file && file->status == 200);
        if (!file)
            return {};
        // The process id keeps test processes running at the same time from overwriting each
        // other's PDF.
        const fs::path pdf = fs::temp_directory_path() /
                             ("torvane-padrao-" + std::to_string(getpid()) + ".pdf");
        // The stream is a temporary, closed at the end of this statement. The bytes are thus on
        // disk before pdftotext opens the file; a named stream would have to be closed first.
        std::ofstream(pdf, std::ios::binary) << file->body;
        std::string text;
        // With -layout the text keeps the page's arrangement, which the position comparisons need,
        // and the final dash sends it to standard output. If the pipe cannot be opened the text
        // stays empty.
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
            pclose(pipe);
        }
        fs::remove(pdf);
        return text;
    }

    // The defaults select January 2024 and the code ranges 000 to 999, which take in both banks
    // and both accounts.
    static TJson Extrato(const TJson& AOptions) {
        TJson body = {{"tagRelatorio", 4},         {"titleRelatorio", "Extrato"},
                      {"dataInicial", "01/01/2024"}, {"dataFinal", "31/01/2024"},
                      {"ban1", "000"},             {"ban2", "999"},
                      {"coc1", "000"},             {"coc2", "999"},
                      {"contabilizacao", "N"},     {"separarfonterecursos", "N"},
                      {"mesmafolha", "1"},         {"entidadeSelecionada", 1},
                      {"demonstraInvestimentoVinc", "S"}};
        // Update replaces a key that exists and adds one that does not: {"tagRelatorio", 44}
        // overrides the 4 above, while relpaisagem, absent from the defaults, is added.
        body.update(AOptions);
        return body;
    }

    // A missing phrase is recorded as a failure and npos is returned. That is the largest size_t,
    // so later comparisons stay well defined, though a "greater than" one will hold.
    static size_t At(const std::string& AText, const std::string& AWhat) {
        const size_t at = AText.find(AWhat);
        EXPECT_NE(at, std::string::npos) << AWhat << "\n" << AText;
        return at;
    }
};

TEST_F(RelatorioPadraoTest, BankStatementPrintsEachAccountWithItsOwnMovements) {
    // Both values of mesmafolha must give the same grouping of lines under their account.
    for (const char* mesmafolha : {"1", "2"}) {
        const std::string text = Printed(Extrato({{"mesmafolha", mesmafolha}}));
        const size_t first = At(text, "Conta 11 - Conta Movimento");
        const size_t second = At(text, "Conta 12 - Conta Fundeb");
        // Fatal, because the two headings are the borders for the checks below; with the order
        // reversed those would report nothing useful.
        ASSERT_LT(first, second) << text;
        EXPECT_NE(text.find("Extrato Bancário - Financeiro"), std::string::npos) << text;
        // Account 11: the balance before, its two postings and its investment, before 12.
        for (const char* line : {"SALDO ANTERIOR", "Receita de janeiro", "Pagamento fornecedor",
                                 "Aplicação CDB", "1.500,00", "1.300,00"}) {
            // At gives the first occurrence, so for a phrase that could repeat under account 12,
            // such as SALDO ANTERIOR, this still proves that account 11 has its own.
            const size_t at = At(text, line);
            EXPECT_GT(at, first) << line;
            EXPECT_LT(at, second) << line << "\n" << text;
        }
        EXPECT_GT(At(text, "Repasse Fundeb"), second) << text;
        EXPECT_EQ(text.find("Depósito em caixa"), std::string::npos) << text;
    }
}

TEST_F(RelatorioPadraoTest, BankStatementTemplateAndTitleByOptions) {
    // Each candidate template is replaced by a marker that prints its own name and the title.
    const fs::path folder = Session->Server().Home / "Relatorios" / "VelmoraWeb";
    const std::vector<std::string> names = {
        "extrato_bancario",          "extrato_bancario2",          "extrato_bancario_paisagem",
        "extrato_bancario2_paisagem", "extrato_bancario_fonte",    "extrato_bancario_fonte_paisagem",
        "extrato_bancario_cont"};
    // The destructor puts the real templates back on every way out of the test, including a fatal
    // assertion. Later prints by the same server would otherwise use the markers.
    struct TRestore {
        fs::path Folder;
        std::vector<std::string> Names;
        ~TRestore() {
            for (const auto& name : Names)
                fs::copy_file(fs::path(test_build::TemplatesFolder()) / "VelmoraWeb" / (name + ".fr3"),
                              Folder / (name + ".fr3"), fs::copy_options::overwrite_existing);
        }
    } restore{folder, names};
    // The name is spliced between two raw strings. The " - " after it and the closing " -" after
    // the title delimit both, so extrato_bancario cannot pass for extrato_bancario_paisagem.
    for (const auto& name : names)
        std::ofstream(folder / (name + ".fr3"))
            << R"({"format": "torvane-report/1", "parent": "Padrao/frxPadraoRetrato.fr3",
                  "bands": [{"name": "Marcador", "type": "reportTitle", "height": 6,
                    "objects": [{"type": "text", "left": 0, "top": 0, "width": 180, "height": 6,
                                 "text": "MODELO )"
            << name << R"( - [rel] -"}]}]})";

    struct TCase {
        int Tag;
        const char* Contabilizacao;
        const char* Separar;
        const char* Mesmafolha;
        const char* Paisagem;
        const char* Tipo;
        const char* Template;
        const char* Title;
    };
    // For tag 4, contabilizacao S or C picks the _cont template whatever the other options say;
    // then separarfonterecursos S picks _fonte; otherwise mesmafolha 1 gives extrato_bancario, and
    // 0 or empty gives extrato_bancario2. Landscape adds _paisagem except to _cont. Tag 44 keeps
    // its title and the portrait template even with paisagem S.
    const TCase cases[] = {
        {44, "N", "N", "1", "N", "F", "extrato_bancario", "Demonstrativo Bancário"},
        {44, "S", "S", "2", "S", "F", "extrato_bancario_fonte", "Demonstrativo Bancário"},
        {4, "S", "N", "1", "N", "F", "extrato_bancario_cont", "Extrato Bancário - Financeiro"},
        {4, "C", "S", "1", "S", "C", "extrato_bancario_cont", "Extrato Bancário - Contábil"},
        {4, "N", "N", "1", "N", "C", "extrato_bancario", "Extrato Bancário - Contábil"},
        {4, "N", "N", "1", "S", "F", "extrato_bancario_paisagem", "Extrato Bancário - Financeiro"},
        {4, "N", "N", "0", "N", "F", "extrato_bancario2", "Extrato Bancário - Financeiro"},
        {4, "N", "N", "", "S", "F", "extrato_bancario2_paisagem", "Extrato Bancário - Financeiro"},
        {4, "N", "S", "1", "N", "F", "extrato_bancario_fonte",
         "Extrato Bancário por fonte de recursos - Financeiro"},
        {4, "N", "S", "1", "S", "C", "extrato_bancario_fonte_paisagem",
         "Extrato Bancário por fonte de recursos - Contábil"},
    };
    for (const TCase& c : cases) {
        // The title sent in titleRelatorio stays "Extrato" in every case, so the titles found in
        // the text come from the options and not from the request.
        const std::string text = Printed(Extrato({{"tagRelatorio", c.Tag},
                                                  {"contabilizacao", c.Contabilizacao},
                                                  {"separarfonterecursos", c.Separar},
                                                  {"mesmafolha", c.Mesmafolha},
                                                  {"relpaisagem", c.Paisagem},
                                                  {"tipomovfinanc", c.Tipo}}));
        EXPECT_NE(text.find(std::string("MODELO ") + c.Template + " - " + c.Title + " -"),
                  std::string::npos)
            << c.Tag << " " << c.Contabilizacao << c.Separar << c.Mesmafolha << c.Paisagem
            << "\n" << text;
    }
}

TEST_F(RelatorioPadraoTest, CashStatementInconsistenciesAndSignatureSends) {
    const std::string caixa = Printed({{"tagRelatorio", 36},
                                       {"titleRelatorio", "Caixa"},
                                       {"dataInicial", "01/01/2024"},
                                       {"dataFinal", "31/01/2024"}});
    // The cash statement is the counterpart of the bank statement: it shows the posting on account
    // 0 and leaves out those of account 11.
    EXPECT_NE(caixa.find("Depósito em caixa"), std::string::npos) << caixa;
    EXPECT_NE(caixa.find("75,00"), std::string::npos) << caixa;
    EXPECT_EQ(caixa.find("Receita de janeiro"), std::string::npos) << caixa;

    // At competência 12 the closing (98) and the opening (99) count; at 5 only the opening.
    const TJson pcasp = {{"tagRelatorio", 283}, {"titleRelatorio", "Inconsistências"}};
    // The competência travels in the request header, not in the body, so one body serves both
    // prints. It acts as an upper limit: the May finding is still listed in December.
    const std::string december = Printed(pcasp, 12);
    for (const char* shown : {"Achado de abertura", "Achado de encerramento", "Achado de maio",
                              "Achado de dezembro"})
        EXPECT_NE(december.find(shown), std::string::npos) << shown << "\n" << december;
    const std::string may = Printed(pcasp, 5);
    EXPECT_NE(may.find("Achado de abertura"), std::string::npos) << may;
    EXPECT_NE(may.find("Achado de maio"), std::string::npos) << may;
    // These two stay hidden in both prints, so their absence does not come from the month.
    for (const std::string& text : {december, may})
        for (const char* hidden : {"Achado mantido", "Achado de outra entidade"})
            EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << "\n" << text;
    EXPECT_EQ(may.find("Achado de encerramento"), std::string::npos) << may;
    EXPECT_EQ(may.find("Achado de dezembro"), std::string::npos) << may;

    // Without an entity list the selected entity's sends.
    const TJson sends = {{"tagRelatorio", 428},
                         {"titleRelatorio", "Envios"},
                         {"dataInicial", "01/01/2024"},
                         {"dataFinal", "31/01/2024"},
                         {"entidadeSelecionada", 2}};
    // The request header names entity 1 and the body entity 2. Finding the decree, sent by entity
    // 2, shows that the body's choice prevails.
    const std::string selected = Printed(sends);
    EXPECT_NE(selected.find("Decreto 5/2024"), std::string::npos) << selected;
    EXPECT_EQ(selected.find("Nota de empenho 1/2024"), std::string::npos) << selected;
    TJson listed = sends;
    // The copy still carries entidadeSelecionada 2, so this print also shows that the list takes
    // precedence over the selected entity.
    listed["strentidadesselecionadas"] = "1";
    const std::string fromList = Printed(listed);
    EXPECT_NE(fromList.find("Nota de empenho 1/2024"), std::string::npos) << fromList;
    EXPECT_EQ(fromList.find("Decreto 5/2024"), std::string::npos) << fromList;
}

}  // namespace relatorio_padrao_tests
