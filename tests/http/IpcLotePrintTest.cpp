// The lot conference reports through the print job: the tax lots (tag 264) in summary and
// detailed form, by bank range, lot type and after an import; the commitments of payroll lots
// (276) with the lot's total; the appropriation shortfalls of the printing user (400); the
// month's annulled payroll commitments (407); a failure reaching the protocol; and, on the
// datasets themselves, their columns and the headers they need.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Session.hpp"
#include "domain/lots/IpcLoteReportDAO.hpp"
#include "framework/LibRtti.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace ipc_lote_print_tests {

using TJson = nlohmann::ordered_json;

// The suite seeds one set of lots, receipts, commitments, annulments and shortfalls before the
// first test, and the tests share it. They either send a request through the print job and search
// the printed text, or call TIpcLoteReportDAO directly. Expected totals such as 150,00 and 270,00
// are sums over the seed, so a row added there can change what several tests find.
class IpcLotePrintTest : public testing_support::TSessionSuite {
protected:
    // The base set-up has to run first, because the inserts below go through the Session it
    // provides.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion leaves just the function it stands in, so a failed base set-up would
        // return here normally. Without this check the inserts would run on a session that may not
        // exist.
        if (::testing::Test::HasFatalFailure())
            return;
        // The order matters for reading the ids: later rows refer to earlier ones. An IPC_LOTE row
        // has both an ID (9801) and a lot number CDLOTE (501), and the report filters use one or
        // the other. Heading 971 exists twice with different digits, so the printed code shows
        // which year was looked up: 1.1.1.2.5.0.1 for 2024, 1.9.3.8.0.0.0 for 2023.
        for (const std::string& sql : std::vector<std::string>{
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                 " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)",
                 "INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, USER_NOME, USER_CPF)"
                 " VALUES (71, 'ana.lotes', 'Ana Lotes', '111.222.333-44')",
                 "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (9701,"
                 " 'Caixa Econômica', '104')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
                 " BAN_CODIGO, PCASP_CODIGO) VALUES (9701, 1, 'Arrecadação', 9701, '11111190000')",
                 // The heading 971 of 2024 (receipts) and of 2023 (the tax year of lot 502).
                 "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                 " REO_CATECONOMICA, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA,"
                 " REO_SUBALINEA, REO_SUBALINEA1, REO_DESCRICAO) VALUES (9971, 971, 1, 2024, '1',"
                 " '1', '1', '2', '5', '0', '1', 'IPTU')",
                 "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                 " REO_CATECONOMICA, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA,"
                 " REO_SUBALINEA, REO_SUBALINEA1, REO_DESCRICAO) VALUES (9972, 971, 1, 2023, '1',"
                 " '9', '3', '8', '0', '0', '0', 'Dívida')",
                 // Tax lots: 501 the receipts of January, 502 an entry lot.
                 "INSERT INTO IPC_LOTE (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO, DTINICIO,"
                 " DTFIM, USUARIO, DATAMOD) VALUES (9801, 501, 4, 2024, 3, 1, '2024-01-01',"
                 " '2024-01-31', 71, '2024-02-01')",
                 "INSERT INTO IPC_LOTE (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO, DTINICIO,"
                 " DTFIM, USUARIO, DATAMOD) VALUES (9802, 502, 4, 2024, 1, 1, '2024-01-01',"
                 " '2024-01-31', 71, '2024-02-01')",
                 // Payroll lots 601 and 602 with their totals.
                 "INSERT INTO IPC_LOTE (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO, VLTOTAL,"
                 " USUARIO) VALUES (9811, 601, 3, 2024, 1, 1, 5000, 71)",
                 "INSERT INTO IPC_LOTE (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO, VLTOTAL,"
                 " USUARIO) VALUES (9812, 602, 3, 2024, 1, 1, 3000, 71)",
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (9761, 'Servidores da"
                 " Saúde')",
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (9762, 'Servidores da"
                 " Educação')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS)"
                 " VALUES (9761, 1, 2024, 761, '02', '001', '10', '301', '0001', '2001', '3', '1',"
                 " '90', '11', '00', '00', 1, '500')"})
            Sql(sql);

        // Items of lot 501: two IPTU receipts in bank 104 (one dated before the client's start
        // date), an ISS receipt of an unnamed account (-2) and an ITBI one in cash; lot 502
        // enters a debt of 2023.
        const auto item = [](int AId, int ALote, int ACdlote, int ATipo, int AImposto,
                             const char* AValor, const char* AData, int AConta,
                             const char* AContribuinte, int AAnoImposto) {
            // The values bind by position, not in the order of the lambda's parameters: the
            // taxpayer goes before the account. AId also serves as CDITEM, and AData fills both
            // the entry date and the credit date. Amounts are passed as text, so no binary
            // rounding enters.
            Session->Database()->ExecuteSql(
                "INSERT INTO IPC_ITEM (ID, ID_LOTE, CDLOTE, IDSISTEMA, ANO, TPLOTE, CDITEM,"
                " CIPIMPOSTO, VALORPARCELA, DTLANCAMENTO, DTCREDITO, CONTRIBUINTE, CDRUBRICA,"
                " CDCONTACORRENTE, CDENTIDADECONTABIL, ANOIMPOSTO) VALUES (?, ?, ?, 4, 2024, ?,"
                " ?, ?, ?, ?, ?, ?, 971, ?, 1, ?)",
                {TFieldValue(AId), TFieldValue(ALote), TFieldValue(ACdlote), TFieldValue(ATipo),
                 TFieldValue(AId), TFieldValue(AImposto), TFieldValue(std::string(AValor)),
                 TFieldValue(std::string(AData)), TFieldValue(std::string(AData)),
                 TFieldValue(std::string(AContribuinte)), TFieldValue(AConta),
                 TFieldValue(AAnoImposto)});
        };
        // Account 9701 leads to bank 9701, whose FEBRABAN is 104. Together with the next item this
        // makes the IPTU sum: 100.00 + 50.00 = 150.00.
        item(98011, 9801, 501, 3, 1, "100.00", "2023-12-20", 9701, "Maria Dias", 2024);
        item(98012, 9801, 501, 3, 1, "50.00", "2024-01-10", 9701, "Carlos Neto", 2024);
        // No current account has the code -2 or, in the next item, 0, so neither row can get a
        // bank from the account table; the bank range and detailed checks rest on these two.
        item(98013, 9801, 501, 3, 3, "30.00", "2024-01-11", -2, "José Souza", 2024);
        item(98014, 9801, 501, 3, 2, "20.00", "2024-01-12", 0, "Pedro Lima", 2024);
        // The lot is of 2024 but the tax year is 2023, which is what leads to the second 971
        // heading. With this item the grand total is 150 + 30 + 20 + 70 = 270.00.
        item(98021, 9802, 502, 1, 6, "70.00", "2024-01-15", 9701, "Rita Alves", 2023);

        // Commitments 811 (lot 601, sheet type 1, 10 and 5 servants) and 812 (lot 602, type 2).
        const auto commitment = [](int AId, int ANumero, int ACredor, int ALote, int ACdlote,
                                   const char* AValor) {
            // Each call writes the commitment and one funding source row with the same id and the
            // full value. ACdlote is bound before ALote, the reverse of the parameter order.
            auto db = Session->Database();
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
                " ID_DESPESA, DES_CODREDUZIDO, DES_SUBELEMENTO, CDLOTE, ID_LOTE, MES_MES,"
                " EMP_DATA, EMP_VALOR) VALUES (?, ?, 1, 2024, ?, 9761, 761, '11', ?, ?, 1,"
                " '2024-01-05', ?)",
                {TFieldValue(AId), TFieldValue(ANumero), TFieldValue(ACredor), TFieldValue(ACdlote),
                 TFieldValue(ALote), TFieldValue(std::string(AValor))});
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (?, ?, ?, 1, 2024, 1, '500', 0, ?)",
                {TFieldValue(AId), TFieldValue(AId), TFieldValue(ANumero),
                 TFieldValue(std::string(AValor))});
        };
        // The first 9811 is the commitment's own id, the second the id of its lot. The value
        // 1234.56 differs on purpose from the lot's total of 5000, so the print tells which of the
        // two it used.
        commitment(9811, 811, 9761, 9811, 601, "1234.56");
        commitment(9812, 812, 9762, 9812, 602, "999.00");
        const auto payroll = [](int AId, int ALote, int ACdlote, int AEmpenho, int ATipoFolha,
                                int AServidores) {
            // The servants are bound before the commitment number, the reverse of the parameter
            // order. System 3 and type 1 are fixed to match the payroll lots 601 and 602.
            Session->Database()->ExecuteSql(
                "INSERT INTO IPC_ITEM_DOTACAO (ID, ID_LOTE, CDLOTE, IDSISTEMA, ANO, TPLOTE, CDITEM,"
                " TIPO_FOLHA, ENT_CODIGO, COD_REDUZIDO, SUB_ELEMENTO, FONTE_RECURSO,"
                " DESDOBRAMENTO_FONTE, FOL_QTD_FUNC, EMP_N_EMPENHO) VALUES (?, ?, ?, 3, 2024, 1,"
                " ?, ?, 1, 761, '11', '1500', 0, ?, ?)",
                {TFieldValue(AId), TFieldValue(ALote), TFieldValue(ACdlote), TFieldValue(AId),
                 TFieldValue(ATipoFolha), TFieldValue(AServidores), TFieldValue(AEmpenho)});
        };
        // Two rows point to the same commitment, so its line has to add the servants: 10 + 5 = 15.
        // A join that failed to group them would give two lines instead.
        payroll(98111, 9811, 601, 811, 1, 10);
        payroll(98112, 9811, 601, 811, 1, 5);
        payroll(98121, 9812, 602, 812, 2, 7);

        // Annulments: both commitments in January; 811 again in February and a manual one.
        const auto annulment = [](int AId, int AEmpenho, int AMes, int ATipo,
                                  const char* AHistorico, const char* AValor) {
            // The date follows from the month, with 1 giving 20 January and any other value 20
            // February, so a call for a third month would need a new date here.
            Session->Database()->ExecuteSql(
                "INSERT INTO CON_EMPENHO_ANULACAO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " MES_MES, ANU_DATA, ANU_TIPO, ANU_HISTORICO, ANU_VALOR) VALUES (?, ?, 1, 2024,"
                " ?, ?, ?, ?, ?)",
                {TFieldValue(AId), TFieldValue(AEmpenho), TFieldValue(AMes),
                 TFieldValue(std::string(AMes == 1 ? "2024-01-20" : "2024-02-20")),
                 TFieldValue(ATipo), TFieldValue(std::string(AHistorico)),
                 TFieldValue(std::string(AValor))});
        };
        annulment(9821, 811, 1, 0, "Estorno do lote 601", "1234.56");
        annulment(9822, 812, 1, 0, "Estorno do lote 602", "999.00");
        // Differs from the first annulment in its month, so it tests the month condition when
        // January is printed.
        annulment(9823, 811, 2, 0, "Estorno de fevereiro", "10.00");
        // Same commitment and month as the first annulment but ANU_TIPO 1, so its absence from the
        // print depends on the type alone.
        annulment(9824, 811, 1, 1, "Anulação manual", "5.00");

        // Shortfalls: the printing user's (user 1, entity 1, 2024, January) and others'.
        const auto shortfall = [](int AId, int AEntidade, int AAno, int AUsuario, int AMes,
                                  const char* ALotes) {
            // The amounts are the same in each row and agree with each other: 250.5 - 100 = 150.5.
            // The text in LOTES is therefore what tells the rows apart in the print.
            Session->Database()->ExecuteSql(
                "INSERT INTO IPC_LOTE_VALIDA_SALDO_TEMP (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO,"
                " DOTACAO, VLR_DOTACAO, VLR_TYN, VLR_DIFERENCA, COMPETENCIA, FONTE, DESDOBRAMENTO,"
                " LOTES, USUARIO) VALUES (?, ?, ?, 761, '02.001-10.301.0001.2001-3.1.90.11.00.00',"
                " 100, 250.5, 150.5, ?, '1500', '0', ?, ?)",
                {TFieldValue(AId), TFieldValue(AEntidade), TFieldValue(AAno), TFieldValue(AMes),
                 TFieldValue(std::string(ALotes)), TFieldValue(AUsuario)});
        };
        // The row that must print. Each of the four below changes one key of it: user, month,
        // entity or year. If one condition were dropped from the query, exactly one of the hidden
        // texts would appear and name it.
        shortfall(9831, 1, 2024, 1, 1, "Lotes 601 e 602");
        shortfall(9832, 1, 2024, 2, 1, "Lotes de outro usuario");
        shortfall(9833, 1, 2024, 1, 2, "Lotes de outro mes");
        shortfall(9834, 2, 2024, 1, 1, "Lotes de outra entidade");
        shortfall(9835, 1, 2023, 1, 1, "Lotes de outro exercicio");
    }

    static void Sql(const std::string& ASql) { Session->Database()->ExecuteSql(ASql); }

    // The printed text of the tag with the filter's members; a failed print fails the test.
    static std::string Printed(int ATag, const TJson& AFilter) {
        // These are defaults: a key of the same name in AFilter replaces them in the merge below.
        TJson body = {{"tagRelatorio", ATag},
                      {"titleRelatorio", "Conferência de Lotes"},
                      {"entidadeSelecionada", 1}};
        // A case written with {} as its filter holds a null TJson, not an empty object, and
        // update() throws on null. Such a case prints with the defaults alone.
        if (AFilter.is_object())
            body.update(AFilter);
        const TPrinted printed = Print(body);
        // A missing status reads as -1 and fails too. The check is not fatal, so the text is still
        // returned and the caller's own checks run on it.
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << body.dump() << "\n"
            << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    // The printed line that holds ANeedle (empty when none does).
    static std::string LineWith(const std::string& AText, const std::string& ANeedle) {
        // Just the first matching line is returned. When nothing matches, the empty result makes a
        // following search for a non-empty text fail, so callers need no separate check.
        std::istringstream lines(AText);
        for (std::string line; std::getline(lines, line);)
            if (line.find(ANeedle) != std::string::npos)
                return line;
        return {};
    }

    // Shown and Hidden are plain substrings sought in the whole print, titles and totals included.
    // A hidden text must therefore be one that no other part of the report contains.
    struct TCase {
        const char* Name;
        TJson Filter;
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    };
    // Each case prints anew, and the trace adds its name to a failure. The checks are not fatal,
    // so one wrong text does not stop the remaining texts or cases.
    static void Check(int ATag, const std::vector<TCase>& ACases) {
        for (const TCase& c : ACases) {
            SCOPED_TRACE(c.Name);
            const std::string text = Printed(ATag, c.Filter);
            for (const std::string& shown : c.Shown)
                EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
            for (const std::string& hidden : c.Hidden)
                EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << "\n" << text;
        }
    }

    // Report parameters as the print job hands them over: the stored request's headers and the
    // bound filter.
    static TReportParams Params(const std::map<std::string, std::string>& AHeaders,
                                const TJson& AFilter) {
        // This path bypasses the print job, so the caller has to supply the headers the job would
        // otherwise fill in. A header left out of AHeaders stays absent, which the missing-header
        // test relies on.
        TReportParams params;
        // The request must be created before the loop, which writes through this pointer.
        params.request = std::make_shared<TRequestContent>();
        for (const auto& [name, value] : AHeaders) params.request->header[name] = value;
        params.filter = JsonStringToModel<TFilterReport>(AFilter.dump());
        return params;
    }
};

// In the detailed case 150,00 must be absent, which shows the items are not summed and that 50,00
// was not found inside it. The range 100 to 199 keeps bank 104 and drops bank 000. The import case
// asks for lot 502 with a bank range of 100 to 100, which would exclude 104, and with loteEmpenho
// pointing at 501; lot 502 still prints, so neither of these applies there.
TEST_F(IpcLotePrintTest, TaxLotsConference) {
    Check(264, {{"summary: the IPTU receipts summed, dates before the client's start included",
                 {{"sintetico", 0}, {"dataInicial", "01/01/2024"}},
                 {"Lote 501 de 01/01/2024 a 31/01/2024", "Ana Lotes", "111.222.333-44", "150,00",
                  "1.1.1.2.5.0.1", "Baixa não Contabilizada", "ITBI", "Lote 502", "Dívida Ativa",
                  "1.9.3.8.0.0.0", "270,00"},
                 {"Contribuinte", "Maria Dias"}},
                {"detailed: item by item with bank and taxpayer",
                 {{"sintetico", 1}, {"dataInicial", "01/01/2024"}},
                 {"Contribuinte", "Maria Dias", "20/12/2023", "Carlos Neto", "100,00", "50,00"},
                 {"150,00"}},
                {"bank range: unnamed accounts and cash count as bank 000",
                 {{"febraban1", "100"}, {"febraban2", "199"}},
                 {"IPTU", "Dívida Ativa"},
                 {"ISS", "ITBI"}},
                {"lot type", {{"tipoLancamentoimpostovexor", 1}}, {"Dívida Ativa"}, {"Lote 501"}},
                {"after an import: the lots cdlote1 to cdlote2, whatever the bank range",
                 {{"imprimeimportacaolotevexor", "S"},
                  {"dataInicial", "01/01/1990"},
                  {"cdlote1", 502},
                  {"cdlote2", 502},
                  {"febraban1", "100"},
                  {"febraban2", "100"},
                  {"loteEmpenho1", 501},
                  {"loteEmpenho2", 501}},
                 {"Lote 502", "Dívida Ativa", "70,00"},
                 {"Lote 501"}}});

    // The detailed form shows the unnamed account as "*" and the cash as "Caixa".
    const std::string detailed = Printed(264, {{"sintetico", 1}});
    // Searching within the taxpayer's own line ties the bank to that item; the spaces keep 104
    // from matching inside a longer number.
    EXPECT_NE(LineWith(detailed, "Maria Dias").find(" 104 "), std::string::npos) << detailed;
    EXPECT_NE(LineWith(detailed, "José Souza").find(" * "), std::string::npos) << detailed;
    EXPECT_NE(LineWith(detailed, "Pedro Lima").find("Caixa"), std::string::npos) << detailed;
}

// Values come from different places: the servants are summed over the payroll items, the amount is
// the lot's VLTOTAL, and the appropriation code joins the parts of expense row 9761. Of the
// filters, listLoteEmpenhos takes lot ids (9811) while loteEmpenho1 and loteEmpenho2 take lot
// numbers (602).
TEST_F(IpcLotePrintTest, PayrollLotCommitmentsCarryTheLotTotal) {
    // With "-1" as the lot list and an empty sheet type nothing is narrowed, so both lots appear
    // in one print.
    const std::string all = Printed(276, {{"listLoteEmpenhos", "-1"}, {"tipofolhatyn", ""}});
    const std::string saude = LineWith(all, "Servidores da Saúde");
    for (const char* shown :
         {"811", "02.001-10.301.0001.2001-3.1.90.11.00.00", "1500", " 15 ", "5.000,00"})
        EXPECT_NE(saude.find(shown), std::string::npos) << shown << "\n" << all;
    EXPECT_NE(LineWith(all, "Servidores da Educação").find("3.000,00"), std::string::npos) << all;
    // The commitment's own value must not appear anywhere; the line shows 5.000,00 from the lot in
    // its place.
    EXPECT_EQ(all.find("1.234,56"), std::string::npos) << all;

    Check(276, {{"sheet type",
                 {{"tipofolhatyn", "2"}},
                 {"Servidores da Educação"},
                 {"Servidores da Saúde"}},
                {"lot list",
                 {{"listLoteEmpenhos", "9811"}},
                 {"Servidores da Saúde"},
                 {"Servidores da Educação"}},
                {"lot number range",
                 {{"loteEmpenho1", 602}, {"loteEmpenho2", 602}},
                 {"Servidores da Educação"},
                 {"Servidores da Saúde"}}});
}

// The filter is empty, so user, year and month come from the print job and not from the request.
// The source prints as 1500.0, FONTE and DESDOBRAMENTO joined by a point.
TEST_F(IpcLotePrintTest, BalanceShortfallsOfThePrintingUser) {
    Check(400, {{"user 1, entity 1, January 2024",
                 {},
                 {"Lotes 601 e 602", "02.001-10.301.0001.2001-3.1.90.11.00.00", "1500.0", "100,00",
                  "250,50", "150,50"},
                 {"outro usuario", "outro mes", "outra entidade", "outro exercicio"}}});
}

// An empty interval means no restriction by lot. Otherwise it holds lot ids, so 9812 selects the
// lot numbered 602. The February and the manual annulment belong to commitment 811 as well, so
// they must drop out by month and type, not by lot.
TEST_F(IpcLotePrintTest, AnnulledPayrollCommitmentsOfTheMonth) {
    Check(407, {{"every lot",
                 {{"strIntervaloFiltro", ""}},
                 {"Lote 601/2024", "Estorno do lote 601", "20/01/2024",
                  "9761 - Servidores da Saúde", "1.234,56", "Lote 602/2024", "Estorno do lote 602"},
                 {"Estorno de fevereiro", "Anulação manual"}},
                {"the lot ids of the interval",
                 {{"strIntervaloFiltro", "9812"}},
                 {"Estorno do lote 602"},
                 {"Estorno do lote 601"}}});
}

// The columns are compared as a whole list, so a renamed, added, missing or reordered column
// fails. The detailed form of 264 differs from the summary by four more columns: DTLANCAMENTO,
// FEBRABAN, DTCREDITO and CONTRIBUINTE.
TEST_F(IpcLotePrintTest, DatasetColumns) {
    const std::map<std::string, std::string> headers = {
        {"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "1"}};
    // Held in a variable declared before the DAO, so the connection outlives the object built on
    // it.
    auto db = Session->Database();
    TIpcLoteReportDAO dao(*db);
    const struct {
        const char* Name;
        // The wrapper gives the DAO's methods one signature; the shortfall dataset also needs the
        // user's id, fixed to 1 as in the seeded row. The lambdas capture dao by reference, so
        // they must not outlive this test.
        std::function<std::shared_ptr<IDataSet>(TReportParams&)> Open;
        TJson Filter;
        std::vector<std::string> Columns;
    } cases[] = {
        {"264 summary",
         [&](TReportParams& p) { return dao.getloteTributosReport(p); },
         {{"tagRelatorio", 264}},
         {"CDLOTE", "TPLOTE", "DTINICIO", "DTFIM", "TIPOLOTE", "IMPOSTO", "RUBRICA", "USUARIO",
          "USER_CPF", "USER_NOME", "VALOR"}},
        {"264 detailed",
         [&](TReportParams& p) { return dao.getloteTributosReport(p); },
         {{"tagRelatorio", 264}, {"sintetico", 1}},
         {"CDLOTE", "TPLOTE", "DTLANCAMENTO", "FEBRABAN", "DTCREDITO", "DTINICIO", "DTFIM",
          "TIPOLOTE", "IMPOSTO", "CONTRIBUINTE", "RUBRICA", "USUARIO", "USER_CPF", "USER_NOME",
          "VALOR"}},
        {"276",
         [&](TReportParams& p) { return dao.getLoteEmpenhoReport(p); },
         {{"tagRelatorio", 276}},
         {"CDLOTE", "EMP_N_EMPENHO", "CRE_NOME", "DOTACAO", "FONTE", "DES_SUBELEMENTO",
          "DESDOBRAMENTO", "USUARIO", "USER_CPF", "USER_NOME", "CONTRATOS", "VALOR"}},
        {"400",
         [&](TReportParams& p) { return dao.getSaldoDotacaoReport(p, 1); },
         {{"tagRelatorio", 400}},
         {"ID", "ENT_CODIGO", "EXE_ANO", "COD_REDUZIDO", "DOTACAO", "VALOR_DOTACAO", "VALOR_LOTE",
          "DIFERENCA", "USUARIO", "COMPETENCIA", "FONTE", "LOTES"}},
        {"407",
         [&](TReportParams& p) { return dao.getLoteEmpenhoAnulReport(p); },
         {{"tagRelatorio", 407}},
         {"LOTE", "EMP_N_EMPENHO", "EMP_DATA", "CRE_CODIGO", "CRE_NOME", "ANU_DATA",
          "ANU_HISTORICO", "ANU_VALOR"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built afresh for each case, since Open takes the parameters by non-const reference and
        // could change them for the next one.
        TReportParams params = Params(headers, c.Filter);
        auto data = c.Open(params);
        std::vector<std::string> columns;
        for (const TFieldDef& field : data->DataSet().FieldDefs()) columns.push_back(field.Name);
        EXPECT_EQ(columns, c.Columns);
        // Depends on the seed: with year 2024, entity 1 and month 1 each dataset has at least one
        // row.
        EXPECT_FALSE(data->DataSet().IsEmpty());
    }
}

// Each case takes one header away and leaves the other two, so the message can be traced to that
// header. The text is compared in full, including the final point and the gender of informado or
// informada.
TEST_F(IpcLotePrintTest, MissingHeadersFailWithTheirText) {
    auto db = Session->Database();
    TIpcLoteReportDAO dao(*db);
    using TOpen = std::function<void(TReportParams&)>;
    // The wrappers drop the returned dataset, because here just the exception matters.
    const TOpen tributos = [&](TReportParams& p) { dao.getloteTributosReport(p); };
    const TOpen empenhos = [&](TReportParams& p) { dao.getLoteEmpenhoReport(p); };
    const TOpen saldo = [&](TReportParams& p) { dao.getSaldoDotacaoReport(p, 1); };
    const TOpen anulacoes = [&](TReportParams& p) { dao.getLoteEmpenhoAnulReport(p); };
    const struct {
        const char* Missing;
        TOpen Open;
        const char* Message;
    } cases[] = {
        {"exercicio", tributos, "exercicio não informado."},
        {"entidade", tributos, "entidade não informada."},
        {"entidade", empenhos, "entidade não informada."},
        {"competencia", saldo, "competencia não informado."},
        {"exercicio", saldo, "exercicio não informado."},
        {"competencia", anulacoes, "competencia não informado."},
        {"entidade", anulacoes, "entidade não informada."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Missing) + " / " + c.Message);
        // Rebuilt on each turn, because the erase below would otherwise carry over and a later
        // case would lack two headers.
        std::map<std::string, std::string> headers = {
            {"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "1"}};
        headers.erase(c.Missing);
        TReportParams params = Params(headers, {{"tagRelatorio", 0}});
        try {
            c.Open(params);
            // Reached when Open returns normally. ADD_FAILURE records the failure without
            // throwing, so the catch below does not swallow it.
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
}

// The print job fills the headers from its own context; what fails in a dataset reaches the
// protocol with its text.
TEST_F(IpcLotePrintTest, ADatasetFailureReachesTheProtocol) {
    // Calls Print directly because Printed expects status 2, and this request has to fail. The
    // month 13 makes the closing date impossible.
    const TPrinted printed =
        Print({{"tagRelatorio", 264}, {"entidadeSelecionada", 1}, {"dataFinal", "31/13/2024"}});
    EXPECT_EQ(printed.Protocol.value("status", -1), 4) << printed.Protocol.dump();
    // The protocol must carry the exception's text unchanged, with the rejected date in quotes; an
    // absent responseContent reads as empty and fails.
    EXPECT_EQ(printed.Protocol.value("responseContent", ""), "Data inválida '31/13/2024'")
        << printed.Protocol.dump();
}

}  // namespace ipc_lote_print_tests
