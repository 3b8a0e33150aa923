// The restos a pagar as one ledger: commitments entered through their route, one cancelled in
// part, an unprocessed one liquidated and paid, a processed one paid in full. The commitment's
// balance columns follow every liquidation, payment and annulment in its transaction, so the
// unprocessed restos once liquidated can be paid and never past what was liquidated; every
// restos report prints the same inscribed, cancelled, paid and outstanding figures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LegalPrint.hpp"

namespace restos_ledger_tests {

using TJson = nlohmann::ordered_json;

// Paths handed to Post are appended to this as they are, so they begin without a slash and keep
// their own trailing one.
const std::string kApi = "/api/v1/torvane/contabil/";

// The database is seeded once for the suite and the flows then change the balances of those same
// rows, so the steps of the test depend on their order. The helpers write through the HTTP routes,
// while Balances reads the table itself, so a check does not rest on what a route says of its own
// work.
class RestosLedgerOnBothEnginesTest : public legal_print::TLegalSuite {
protected:
    // This hides the base class's function of the same name, so it has to call it first: Session
    // is used by everything below.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion returns only from the function it stands in. Without this test the
        // seeding would go on after a failed base set-up.
        if (HasFatalFailure())
            return;
        // Creditor 610 and bank account 61 are the codes that the commitment and payment bodies
        // name, so they must exist before the first post. The configuration row is matched by
        // entity: one already there for entity 1 is updated instead of a second being added.
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (610, 'Construtora Horizonte', 'J', '11222333000181')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                 " VALUES (61, 1, 'Movimento geral', '11111190000')",
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
                 " MATCHING (ENT_CODIGO)"})
            db->ExecuteSql(sql);
        // 151/2023 processed, 2,222.22 liquidated in its year; 152/2023 unprocessed, 1,000.00;
        // 153/2023 unprocessed, 500.00, of which 200.00 are cancelled.
        Ids[0] = Commitment(151, 2222.22, true);
        Ids[1] = Commitment(152, 1000, false);
        Ids[2] = Commitment(153, 500, false);
    }

    // Ids of commitments 151, 152 and 153, in that order. They are static because the suite's
    // set-up fills them before a test object exists; 0 stands for a commitment whose id did not
    // come back.
    inline static int Ids[3] = {0, 0, 0};

    // Sends the body as JSON text and reduces the reply to its status and parsed body. Refusals
    // come back the same way as successes, so it is the caller that checks the status.
    static TAnswer Post(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Post(kApi + APath, ABody.dump(), "application/json"));
    }

    // Restos commitment ANumero of 2023 carried into 2024 from source 1.500, as the commitment
    // screen sends it: its balances as they were at the carry-over.
    static int Commitment(int ANumero, double AValue, bool AProcessed) {
        // AProcessed moves the amount between fields that must agree. Commitment 151 sends 2222.22
        // as empLiquidado and as the source's "processado", with "valor" 0; commitment 152 sends
        // empLiquidado 0, "valor" 1000 and "processado" 0. In both, empDisponivel starts at the
        // full value and empPago at 0.
        const TJson body{
            {"empNEmpenho", ANumero},
            {"empAno", 2023},
            {"empData", "10/05/2023"},
            {"empDia", 10},
            {"mesMes", 5},
            {"empTipoEmpenho", 1},
            {"creCodigo", 610},
            {"tdespCodigo", 1},
            {"empHistorico", "Obra da escola"},
            {"desOrgao", "02"},
            {"desUnidade", "001"},
            {"desFuncao", "12"},
            {"desSubfuncao", "361"},
            {"desPrograma", "0001"},
            {"desProjat", "2001"},
            {"desC1", "3"},
            {"desC2", "3"},
            {"desC3", "90"},
            {"desC4", "39"},
            {"desC5", "00"},
            {"desC6", "00"},
            {"desSubelemento", "01"},
            {"desCodreduzido", 61},
            {"empValor", AValue},
            {"empDisponivel", AValue},
            {"empLiquidado", AProcessed ? AValue : 0},
            {"empPago", 0},
            {"empRef", 8},
            {"empSupFundos", 0},
            {"resProcessado", AProcessed ? 1 : 0},
            {"fonteIduso", 1},
            {"fonteRecursos", "500"},
            {"empenhoRestosFonte",
             TJson::array({{{"iduso", 1},
                            {"fonte", 500},
                            {"desdobramento", 0},
                            {"valor", AProcessed ? 0 : AValue},
                            {"processado", AProcessed ? AValue : 0},
                            {"drgrpCodigo", 1}}})}};
        const TAnswer saved = Post("empenhorestos/", body);
        // EXPECT and not ASSERT, since the fatal form needs a function that returns void. A
        // failure here is stopped later, by the check of the ids that opens the test.
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump() << Session->Server().Console();
        return saved.Body["data"].value("id", 0);
    }

    // Annuls AValue of the commitment. The amount goes twice, as the total and as the share of the
    // only source, and the two must stay equal; the source repeats the 1/500/0 with which
    // Commitment created it.
    static TAnswer Cancel(int AIdEmpenho, int ANumero, double AValue) {
        return Post("empenhorestos/anulacao/",
                    TJson{{"idEmpenho", AIdEmpenho},
                          {"empNEmpenho", ANumero},
                          {"anuData", "12/01/2024"},
                          {"anuDia", 12},
                          {"mesMes", 1},
                          {"anuTipo", 1},
                          {"anuValor", AValue},
                          {"obsCancelamento", "Cancelamento por decreto"},
                          {"decNdecreto", 4},
                          {"decAno", 2024},
                          {"conEmpenhoRestosAnulacaoFonArray",
                           TJson::array({{{"iduso", 1},
                                          {"fonte", 500},
                                          {"desdobramento", 0},
                                          {"valorAnulacao", AValue},
                                          {"drgrpCodigo", 1},
                                          {"drespCodigo", 500},
                                          {"destrecCodigo", "0000000"}}})}});
    }

    // Liquidates AValue against the commitment's only source. The number is sent as 0, and the
    // payment that follows in the test names this liquidation as number 1.
    static TAnswer Liquidate(int AIdEmpenho, int ANumero, double AValue) {
        return Post("liquidacaorestos/",
                    TJson{{"liqNumero", 0},
                          {"idEmpenho", AIdEmpenho},
                          {"empNEmpenho", ANumero},
                          {"empAno", 2023},
                          {"liqData", "15/01/2024"},
                          {"liqMes", 1},
                          {"liqDia", 15},
                          {"liqHistorico", "Medição da obra"},
                          {"liqValor", AValue},
                          {"liqTipo", 1},
                          {"pessMatricula", 77},
                          {"liquidacaoRestosFonte",
                           TJson::array({{{"iduso", 1},
                                          {"fonte", 500},
                                          {"desdobramento", 0},
                                          {"valor", AValue}}})}});
    }

    // A payment of AValue of liquidation ALiquidacao (0: the processed share), as the payment
    // screen sends it, from bank account 61.
    static TAnswer Pay(int AIdEmpenho, int ANumero, int ALiquidacao, double AValue) {
        // AValue appears four times: as the payment's total, its funding source, its share of the
        // liquidation and its bank movement. A change to one of them has to be made to all, or the
        // body no longer describes a single payment.
        return Post(
            "pagamentorestos/",
            TJson{{"id", 0},
                  {"idEmpenho", AIdEmpenho},
                  {"empNEmpenho", ANumero},
                  {"empAno", 2023},
                  {"pagNumero", 0},
                  {"pagData", "20/01/2024"},
                  {"pagMes", 1},
                  {"pagDia", 20},
                  {"pagValor", AValue},
                  {"pagHistorico", "Pagamento da medição"},
                  {"op", TJson::array({TJson::object()})},
                  {"fontePagamento",
                   TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500},
                                  {"desdobramento", 0}, {"cocCodigo", 61}, {"valor", AValue}}})},
                  {"pagamentoLiquidacao",
                   TJson::array({{{"liqNumero", ALiquidacao}, {"iduso", 1}, {"fonte", 500},
                                  {"liqValor", AValue}}})},
                  {"financeiro",
                   TJson::array({{{"cocCodigo", 61}, {"cclValor", AValue}, {"fonteIduso", 1},
                                  {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                  {"docCodigo", 1}}})}});
    }

    // The commitment's balance columns: available/liquidated/net liquidated/paid.
    static std::string Balances(int AId) {
        // Joining a NULL with || makes the whole text NULL, hence a COALESCE for each column. The
        // amounts come out with two decimals and a point, as in "300.00/0.00/0.00/0.00"; an id
        // without a row gives "none", which equals no expected balance.
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT COALESCE(EMP_DISPONIVEL, 0) || '/' || COALESCE(EMP_LIQUIDADO, 0) || '/' ||"
            " COALESCE(EMP_LIQ_LIQUIDO, 0) || '/' || COALESCE(EMP_PAGO, 0) AS S"
            " FROM CON_EMPENHO_RESTOS WHERE ID = " + std::to_string(AId));
        return row.count("S") ? row.at("S").AsString() : std::string("none");
    }

    using TEntries = std::vector<std::pair<std::string, std::string>>;
    // Takes the path and message of each entry under "data", in the order of the answer, so a
    // comparison checks the number and order of the refusals as well as their words. Where "data"
    // is not a list the result is empty, and an expected refusal then fails to match.
    static TEntries Entries(const TAnswer& AAnswer) {
        TEntries entries;
        if (AAnswer.Body.is_object() && AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }

    // Matches anywhere in the text, also at the end of a longer figure: "200,00" is found within
    // "1.200,00". Figures to look for should be chosen with that in mind.
    static bool Has(const std::string& AText, const std::string& AWhat) {
        return AText.find(AWhat) != std::string::npos;
    }
};

// The year's restos: each flow keeps the commitment's balances, and the unprocessed restos,
// liquidated, is paid up to its liquidation and no further.
TEST_F(RestosLedgerOnBothEnginesTest, EachFlowKeepsTheCommitmentsBalancesAndEveryReportAgrees) {
    // One id of 0 makes the product 0, so a single check stops the test when any of the three
    // commitments was not created.
    ASSERT_GT(Ids[0] * Ids[1] * Ids[2], 0);
    // Unprocessed and not liquidated: nothing to pay yet.
    EXPECT_EQ(Entries(Pay(Ids[1], 152, 0, 100)),
              (TEntries{{"empNEmpenho", "Este empenho foi anulado totalmente."},
                        {"empNEmpenho", "O total liquidado deste empenho já foi pago totalmente."}}));

    const TAnswer cancelled = Cancel(Ids[2], 153, 200);
    ASSERT_EQ(cancelled.Status, 200) << cancelled.Body.dump();
    // 500.00 less the 200.00 annulled leaves 300.00 available. An annulment touches none of the
    // other three columns here.
    EXPECT_EQ(Balances(Ids[2]), "300.00/0.00/0.00/0.00");

    const TAnswer liquidated = Liquidate(Ids[1], 152, 600);
    ASSERT_EQ(liquidated.Status, 200) << liquidated.Body.dump() << Session->Server().Console();
    // Liquidating raises the liquidated and net liquidated columns to 600.00 but does not lower
    // the available one, which stays at 1000.00.
    EXPECT_EQ(Balances(Ids[1]), "1000.00/600.00/600.00/0.00");

    // Liquidation 1 is the one made just above; before it, the same commitment had its payment
    // refused.
    const TAnswer paid = Pay(Ids[1], 152, 1, 600);
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump() << Session->Server().Console();
    EXPECT_EQ(Balances(Ids[1]), "1000.00/600.00/600.00/600.00");
    // What was liquidated is paid: a further payment is refused, and nothing is written.
    EXPECT_EQ(Entries(Pay(Ids[1], 152, 1, 0.01)),
              (TEntries{{"empNEmpenho", "O total liquidado deste empenho já foi pago totalmente."}}));
    // Had the refused 0.01 been written, the last figure would read 600.01.
    EXPECT_EQ(Balances(Ids[1]), "1000.00/600.00/600.00/600.00");

    // No liquidation comes first: this commitment was entered with its whole value already
    // liquidated, so it is paid under liquidation number 0.
    const TAnswer processed = Pay(Ids[0], 151, 0, 2222.22);
    ASSERT_EQ(processed.Status, 200) << processed.Body.dump() << Session->Server().Console();
    EXPECT_EQ(Balances(Ids[0]), "2222.22/2222.22/2222.22/2222.22");

    // Inscribed 3,722.22, cancelled 200.00, paid 2,822.22: 700.00 outstanding, the same in
    // every restos report. 151/2023 is paid in full.
    const TResult lista = Printed({{"tagRelatorio", 18}}, 2024, 1);
    // Fatal, because the text of the report is searched further down and would only give
    // misleading misses if printing had failed.
    ASSERT_EQ(lista.Status, 2) << lista.Message;
    const TResult anos = Printed({{"tagRelatorio", 182}}, 2024, 1);
    ASSERT_EQ(anos.Status, 2) << anos.Message;
    // The totals by commitment: inscribed 2,222.22 + 1,000.00 + 500.00; paid 2,222.22 + 600.00;
    // outstanding 400.00 of 152 and 300.00 of 153. The reports print them with a point for
    // thousands and a comma for decimals, unlike the database text above.
    for (const TResult* report : {&lista, &anos}) {
        for (const char* figure : {"3.722,22", "200,00", "2.822,22", "700,00"})
            EXPECT_TRUE(Has(report->Text, figure)) << figure << "\n" << report->Text;
    }
    // Here the inscribed amount is looked for in its two parts, 2.222,22 processed and 1.500,00
    // unprocessed (1,000.00 + 500.00). The latter less 200.00 cancelled and 600.00 paid gives the
    // same 700.00.
    const TResult rreo = Printed({{"tagRelatorio", 28}, {"mes2", 1}}, 2024, 1);
    ASSERT_EQ(rreo.Status, 2) << rreo.Message;
    for (const char* figure : {"2.222,22", "1.500,00", "200,00", "600,00", "700,00"})
        EXPECT_TRUE(Has(rreo.Text, figure)) << figure << "\n" << rreo.Text;
    // Only the outstanding total is checked in these two; the tag goes into each failure message
    // to tell which of them it came from.
    for (const int tag : {361, 389}) {
        const TResult fonte = Printed({{"tagRelatorio", tag}, {"mes2", 1}}, 2024, 1);
        ASSERT_EQ(fonte.Status, 2) << tag << fonte.Message;
        EXPECT_TRUE(Has(fonte.Text, "700,00")) << tag << "\n" << fonte.Text;
    }
}

}  // namespace restos_ledger_tests
