// One January of three appropriations entered through the API (a decree that supplements one by
// reducing another, commitments with an annulment, a liquidation, a payment and its partial
// annulment, the liquidation's withholding payment): the new commitment and the reduction decree
// are checked against what the appropriation has free after every document, and each figure of
// the appropriation reads the same in its statement ("despesa/extrato") and in the printed
// statements (by project and activity, by nature with the group balance, annex 11, the expense
// structure). A year of documents over the months, with an annulment of each kind, checks the
// execution of each appropriation over a period against its statement over the same days.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "ProcurementStandIn.hpp"
#include "Session.hpp"

namespace appropriation_execution_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";
const char* const kNoBalance = "O valor da nota de empenho não pode ser maior que o valor disponível.";
const char* const kNoReduction = "O valor da redução não pode ser maior que o valor disponível.";

class AppropriationExecutionOnBothEnginesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
              " MATCHING (ENT_CODIGO)",
              "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181', 1)",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
              " VALUES (75, 1, 'Movimento', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (75, 2024, 1, 75, 1, '500', 0, 1, 500,"
              " '0000000', 100000)",
              // The law that authorises the decrees by annulment of 2024.
              "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, LEI_DATA,"
              " LEI_TOTAL_LIBERADO) VALUES (10, 2024, 1, '2024-01-02', 1000000)"})
            db->ExecuteSql(sql);
        Procurement = new testing_support::TProcurementStandIn(db);
    }
    static void TearDownTestSuite() {
        delete Procurement;
        Procurement = nullptr;
        TSessionSuite::TearDownTestSuite();
    }

    // A save of the month Month (the request's "competencia").
    static TAnswer Send(const std::string& AMethod, const std::string& ARoute, const TJson& ABody) {
        auto client = Session->Client();
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"},
                                    {"exercicio", std::to_string(Year)},
                                    {"competencia", std::to_string(Month)}});
        const std::string body = ABody.dump();
        return Answer(AMethod == "PUT" ? client.Put(kRoot + ARoute, body, "application/json")
                                       : client.Post(kRoot + ARoute, body, "application/json"));
    }
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("message", ""));
        return messages;
    }
    static bool Has(const std::vector<std::string>& AMessages, const std::string& AMessage) {
        for (const std::string& m : AMessages)
            if (m == AMessage)
                return true;
        return false;
    }
    static int Int(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull()
                   ? 0
                   : static_cast<int>(row.begin()->second.AsInteger());
    }

    // An appropriation of group 3.3 (element AElement) with its fixed value.
    static void Appropriation(int ACode, const char* AElement, double AValue) {
        const TJson body = {{"exeAno", Year}, {"entCodigo", 1}, {"desCodreduzido", ACode},
                            {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", "04"},
                            {"desSubfuncao", "122"}, {"desPrograma", "0001"},
                            {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
                            {"desC3", "90"}, {"desC4", AElement}, {"desC5", "00"},
                            {"desC6", "00"}, {"desCaracterizacao", "Dotação " + std::to_string(ACode)},
                            {"fonteIduso", 1}, {"fonteRecursos", "500"},
                            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                            {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                            {"desValorFixa", AValue}, {"reoEstmesTotal", AValue},
                            {"reoEstmes1", AValue}, {"idOrgao", Year == 2024 ? 10 : 11}};
        const TAnswer answer = Send("PUT", "despesa/", body);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    }
    // A decree by annulment on the 10th of AMonth of the year raising ARaised and lowering
    // ALowered by AValue.
    static TAnswer Decree(int ANumber, int ARaised, int ALowered, double AValue, int AMonth = 1) {
        char date[16];
        std::snprintf(date, sizeof date, "10/%02d/%04d", AMonth, Year);
        const TJson body = {
            {"id", 0}, {"exeAno", Year}, {"entCodigo", 1}, {"entCodigo2", 1},
            {"ndecreto2", ANumber}, {"decNlei", 10}, {"decTipo", 1}, {"decData", date},
            {"mesMes", AMonth}, {"decDia", 10}, {"justificativa", "Remanejamento"},
            {"conDecretoSup",
             {{{"id", 0}, {"supCodred", ARaised}, {"supValor", AValue}, {"consomeMargem", 1}}}},
            {"conDecretoRed", {{{"id", 0}, {"supCodred", ALowered}, {"supValor", AValue}}}}};
        return Send("POST", "condecretos/", body);
    }
    // A commitment of AValue on appropriation ACode, dated ADate.
    static TAnswer Commitment(int ACode, double AValue, const char* ADate = "15/01/2024") {
        const TJson body = {{"empData", ADate}, {"desCodreduzido", ACode},
                            {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                            {"empHistorico", "Material de expediente"}, {"empValor", AValue},
                            {"empRef", 5}, {"empSupFundos", 0},
                            {"empenhoFonte", TJson::array({{{"fonte", 500}, {"iduso", 1},
                                                            {"desdobramento", 0},
                                                            {"destrecCodigo", "0000"},
                                                            {"drespCodigo", 500},
                                                            {"drgrpCodigo", 1},
                                                            {"valor", AValue}}})}};
        return Send("POST", "empenho/", body);
    }
    // The ID and number of the commitment of AValue.
    static std::pair<int, int> Stored(double AValue) {
        const std::string where = " FROM CON_EMPENHO WHERE EXE_ANO = " + std::to_string(Year) +
                                  " AND EMP_VALOR = " + std::to_string(AValue);
        return {Int("SELECT MAX(ID)" + where), Int("SELECT MAX(EMP_N_EMPENHO)" + where)};
    }

    // What "despesa/extrato" gives for the appropriation over the year.
    static TJson Statement(int ACode) {
        const TAnswer answer =
            Answer(Session->Client().Get(kRoot + "despesa/extrato?desCodreduzido=" +
                                         std::to_string(ACode)));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& rows = answer.Body["data"]["conExtratoDotacaoValoress"];
        return rows.is_array() && rows.size() == 1 ? rows[0] : TJson::object();
    }
    // The text of a print of the year for appropriations 11 to 13.
    static std::string Printed(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag},        {"titleRelatorio", "Relatório"},
                      {"dataInicial", "01/01/2024"}, {"dataFinal", "31/01/2024"},
                      {"entidadeSelecionada", 1},    {"exportType", "etPDF"},
                      {"desp1", 11},                 {"desp2", 13}};
        body.update(AOptions);
        const TPrinted printed = Print(body);
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << ATag << "\n" << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    // An annulment of AValue on ADate of the commitment whose ID is ACommitment.
    static TAnswer Annulment(int ACommitment, double AValue, const char* ADate) {
        const TJson body = {
            {"idEmpenho", ACommitment}, {"anuData", ADate}, {"anuHistorico", "Anulação parcial"},
            {"anuValor", AValue}, {"anuTipo", 1}, {"anulCodigomotivo", 5},
            {"conEmpenhoAnulacaoFonteArray",
             {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valorAnulacao", AValue}}}}};
        return Send("POST", "empenho/anulacao/", body);
    }
    // A block ("B") or a release ("L", of the block AReleased) of AValue on ADate.
    static TAnswer Block(int ACode, const char* AKind, double AValue, const char* ADate,
                         int AReleased = 0) {
        TJson body = {{"exeAno", 2024},    {"entCodigo", 1},     {"sblBloquiado", AKind},
                      {"sblData", ADate},  {"sblValor", AValue}, {"sblHistorico", "Reserva"},
                      {"desCodigo", ACode}, {"desdobramento", 0}, {"desSubelemento", "01"}};
        if (AReleased > 0)
            body["sblCoddesbloq"] = AReleased;
        return Send("POST", "bloqueiodotacao/", body);
    }
    // The one figure of ASQL, as the database writes it ("8300.25").
    static std::string Exact(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT CAST(T.V AS VARCHAR(24)) AS V FROM (" + ASql + ") AS T (V)");
        return row.empty() || row.begin()->second.IsNull() ? "null"
                                                            : row.begin()->second.AsString();
    }

    inline static testing_support::TProcurementStandIn* Procurement = nullptr;
    inline static int Month = 1;
    inline static int Year = 2024;  // the exercise of the saves
};

TEST_F(AppropriationExecutionOnBothEnginesTest, EveryFigureAndCheckReadsTheDocuments) {
    Appropriation(11, "30", 10000);
    Appropriation(12, "39", 5000);
    Appropriation(13, "36", 1234.56);

    // Appropriation 12 commits 1.000,00: 4.000,00 is free to reduce, not a cent more.
    ASSERT_EQ(Commitment(12, 1000).Status, 200);
    const TAnswer above = Decree(1, 11, 12, 4000.01);
    EXPECT_TRUE(Has(Messages(above), kNoReduction)) << above.Body.dump();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_DECRETO_RED"), 0);
    const TAnswer decree = Decree(2, 11, 12, 4000);
    ASSERT_EQ(decree.Status, 200) << decree.Body.dump();
    EXPECT_EQ(Int("SELECT SUM(SUP_VALOR) FROM CON_DECRETO_RED WHERE SUP_CODRED = 12"), 4000);
    // Nothing of 12 is left to commit.
    EXPECT_TRUE(Has(Messages(Commitment(12, 0.01)), kNoBalance));

    // Appropriation 11 (14.000,00) commits 6.000,00 and 3.000,00; the annulment of 789,01 gives
    // that back from its date: 5.789,01 is free from 20/01, not a cent more.
    ASSERT_EQ(Commitment(11, 6000).Status, 200);
    ASSERT_EQ(Commitment(11, 3000).Status, 200);
    EXPECT_TRUE(Has(Messages(Commitment(11, 5000.01)), kNoBalance));
    const auto [second, secondNumber] = Stored(3000);
    const TJson annulment = {
        {"idEmpenho", second}, {"anuData", "20/01/2024"}, {"anuHistorico", "Anulação parcial"},
        {"anuValor", 789.01}, {"anuTipo", 1}, {"anulCodigomotivo", 5},
        {"conEmpenhoAnulacaoFonteArray",
         {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valorAnulacao", 789.01}}}}};
    const TAnswer annulled = Send("POST", "empenho/anulacao/", annulment);
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    EXPECT_EQ(Statement(11)["aEmp"], 5789.01);
    EXPECT_TRUE(Has(Messages(Commitment(11, 5789.01, "19/01/2024")), kNoBalance));
    const TAnswer oneCentAbove = Commitment(11, 5789.02, "25/01/2024");
    EXPECT_TRUE(Has(Messages(oneCentAbove), kNoBalance)) << oneCentAbove.Body.dump();
    const TAnswer upTo = Commitment(11, 5789.01, "25/01/2024");
    ASSERT_EQ(upTo.Status, 200) << upTo.Body.dump();
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_EMPENHO WHERE DES_CODREDUZIDO = 11"), 3);

    // The commitment of 6.000,00 liquidates 4.000,00, which pays 3.000,00 from account 75, 234,57
    // by its withholding payment, and 1.000,00 of the payment is annulled.
    const auto [first, firstNumber] = Stored(6000);
    const TJson source = {{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valor", 4000},
                          {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"}};
    const TJson liquidation = {{"liqNumero", 0}, {"empNEmpenho", firstNumber},
                               {"idEmpenho", first}, {"liqData", "20/01/2024"},
                               {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                               {"liqValor", 4000}, {"liqHistorico", "Entrega de janeiro"},
                               {"empTipoEmpenho", 1}, {"empDispLiquidado", 6000},
                               {"liquidacaoFonte", TJson::array({source})}};
    const TAnswer liquidated = Send("POST", "liquidacao", liquidation);
    ASSERT_EQ(liquidated.Status, 200) << liquidated.Body.dump();
    const int liquidationId = Int("SELECT ID FROM CON_LIQUIDACAO WHERE ID_EMPENHO = " +
                                  std::to_string(first));
    const TJson payment = {
        {"id", 0}, {"empNEmpenho", firstNumber}, {"idEmpenho", first}, {"liqNumero", 1},
        {"idLiquidacao", liquidationId}, {"pagData", "22/01/2024"}, {"pagMes", 1},
        {"pagDia", 22}, {"pagValor", 3000}, {"pagHistorico", "Pagamento de janeiro"},
        {"op", {{{"empNNumero", firstNumber}, {"exeAno", 2024}, {"opTipo", 0}, {"liqNumero", 1}}}},
        {"fontePagamento",
         {{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"cocCodigo", 75},
           {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000000"},
           {"valor", 3000}}}},
        {"financeiro",
         {{{"cocCodigo", 75}, {"cclValor", 3000}, {"fonteIduso", 1}, {"fonteRecursos", 500},
           {"desdobramentoFonte", 0}, {"mesMes", 1}, {"docCodigo", 1}}}}};
    const TAnswer paid = Send("POST", "pagamento", payment);
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
    WaitJobsEnded();
    const int paymentId = Int("SELECT ID FROM CON_PAGAMENTO WHERE PAG_NUMERO = 1 AND ID_EMPENHO = " +
                              std::to_string(first));
    const TJson paymentAnnulment = {
        {"idPagamento", paymentId}, {"empNEmpenho", firstNumber}, {"pagNumero", 1},
        {"liqNumero", 1}, {"dataAnulacao", "25/01/2024"}, {"mesAnulacao", 1},
        {"pagValorAnulado", 1000}, {"panuMotivo", "Pagamento em duplicidade"},
        {"pagamentoFonteAnul",
         {{{"tipo", "F"}, {"cocCodigo", 75}, {"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
           {"anulado", 1000}}}}};
    const TAnswer paymentAnnulled = Send("POST", "pagamento/anulacao/", paymentAnnulment);
    ASSERT_EQ(paymentAnnulled.Status, 200) << paymentAnnulled.Body.dump();
    // The liquidation's withholding payment, as its withholdings write it.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_PAGAMENTO (ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO,"
        " LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_MES, PAG_DIA)"
        " VALUES (?, ?, -1, ?, 1, 1, 2024, '2024-01-20', 234.57, 1, 20)",
        {liquidationId, first, firstNumber});
    WaitJobsEnded();

    // The statement of each appropriation.
    const TJson s11 = Statement(11);
    EXPECT_EQ(s11["prev"], 10000);
    EXPECT_EQ(s11["supl"], 4000);
    EXPECT_EQ(s11["atual"], 14000);
    EXPECT_EQ(s11["emp"], 14789.01);
    EXPECT_EQ(s11["empAnul"], 789.01);
    EXPECT_EQ(s11["liq"], 4000);
    EXPECT_EQ(s11["pago"], 2234.57);
    EXPECT_EQ(s11["aEmp"], 0);
    EXPECT_EQ(s11["aPagar"], 11765.43);
    const TJson s12 = Statement(12);
    EXPECT_EQ(s12["red"], 4000);
    EXPECT_EQ(s12["atual"], 1000);
    EXPECT_EQ(s12["emp"], 1000);
    EXPECT_EQ(s12["aEmp"], 0);
    EXPECT_EQ(Statement(13)["aEmp"], 1234.56);

    // The same figures in the prints: committed 14.789,01, annulled 789,01, current 14.000,00,
    // liquidated 4.000,00, paid 2.234,57, still to pay 11.765,43.
    struct TPrint {
        int Tag;
        TJson Options;
        std::vector<std::string> Figures;
    };
    const std::vector<TPrint> prints = {
        {50, TJson::object(), {"14.000,00", "14.789,01", "789,01", "4.000,00", "2.234,57", "11.765,43"}},
        {46, TJson::object(),
         {"14.789,01", "789,01", "4.000,00", "2.234,57", "11.765,43",
          "Saldo da dotação do grupo: 1.234,56"}},
        {3, {{"mes1", 1}}, {"14.000,00", "4.000,00", "2.234,57"}},
        {96, {{"mes1", 1}, {"mes2", 1}}, {"14.000,00", "4.000,00", "2.234,57"}},
    };
    for (const TPrint& p : prints) {
        SCOPED_TRACE(p.Tag);
        const std::string text = Printed(p.Tag, p.Options);
        for (const std::string& figure : p.Figures)
            EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;
    }
    // The chronological order of payments lists the payment net of its annulment.
    const std::string order = Printed(425);
    EXPECT_NE(order.find("2.000,00"), std::string::npos) << order;
    EXPECT_EQ(order.find("3.000,00"), std::string::npos) << order;
}

// What an appropriation has free to commit on a date (TORVANE_DOTACAO_LIVRE: its budget, its
// blocks and its commitments net of their annulments, nothing else) against the figure its
// documents give, the statement's over the same days and "despesa/extrato" as on that date: two
// decrees dated in January and May and one without a date of its own or of its decree (it counts
// on every day), commitments and annulments over the year, a block and a partial release, and a
// liquidation and another appropriation's commitment, which take nothing from it. Then a new
// commitment and a reduction are refused a cent above what is free, and take all of it.
TEST_F(AppropriationExecutionOnBothEnginesTest, TheFreeAmountOnADateIsTheStatementsAndTheChecks) {
    Appropriation(21, "30", 10000);
    Appropriation(22, "39", 5000);
    const auto saved = [](const char* AWhat, const TAnswer& AAnswer) {
        EXPECT_EQ(AAnswer.Status, 200) << AWhat << ": " << AAnswer.Body.dump();
        return AAnswer.Body.contains("data") ? AAnswer.Body["data"] : TJson::object();
    };
    // Its documents come after the other test's (January), which a run of both in one server
    // leaves in the year: the commitments' dates keep their order.
    Month = 1;
    saved("decreto de janeiro", Decree(21, 21, 22, 2000, 1));
    Month = 2;
    const TJson block = saved("bloqueio", Block(21, "B", 800, "05/02/2024"));
    saved("empenho de 3.000,00", Commitment(21, 3000, "15/02/2024"));
    saved("empenho da 22", Commitment(22, 500, "15/02/2024"));
    saved("empenho de 1.000,00", Commitment(21, 1000, "20/02/2024"));
    Month = 3;
    saved("decreto sem data", Decree(23, 21, 22, 700, 3));
    const int undated = Int("SELECT ID FROM CON_DECRETOS WHERE DEC_DATA = '2024-03-10'");
    ASSERT_GT(undated, 0);
    for (const char* table : {"CON_DECRETO_SUP", "CON_DECRETO_RED"})
        Session->Database()->ExecuteSql(std::string("UPDATE ") + table +
                                            " SET SUP_DATA = NULL WHERE ID_DECRETO = ?",
                                        {undated});
    Session->Database()->ExecuteSql("UPDATE CON_DECRETOS SET DEC_DATA = NULL WHERE ID = ?",
                                    {undated});
    saved("anulação de 400,25", Annulment(Stored(3000).first, 400.25, "10/03/2024"));
    Month = 5;
    saved("decreto de maio", Decree(22, 22, 21, 1500, 5));
    Month = 6;
    saved("liberação", Block(21, "L", 300, "10/06/2024", block.value("sblCodigo", 0)));
    Month = 7;
    saved("empenho de 2.500,00", Commitment(21, 2500, "20/07/2024"));
    Month = 8;
    saved("anulação de 100,00", Annulment(Stored(2500).first, 100, "01/08/2024"));
    const auto [first, firstNumber] = Stored(1000);
    const TJson source = {{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valor", 600},
                          {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"}};
    saved("liquidação", Send("POST", "liquidacao",
                             {{"liqNumero", 0}, {"empNEmpenho", firstNumber},
                              {"idEmpenho", first}, {"liqData", "20/08/2024"},
                              {"liqDataatesto", "20/08/2024"}, {"liqMes", 8}, {"liqDia", 20},
                              {"liqValor", 600}, {"liqHistorico", "Entrega"},
                              {"empTipoEmpenho", 1}, {"empDispLiquidado", 1000},
                              {"liquidacaoFonte", TJson::array({source})}}));
    ASSERT_FALSE(HasFailure());

    struct TCase {
        const char* Date;  // dd/mm, or null: every day
        const char* Free;
    };
    // 10.000,00 fixed; +2.000,00 from 10/01, +700,00 on every day, -1.500,00 from 10/05;
    // blocked 800,00 from 05/02, 300,00 of it released on 10/06; committed 3.000,00 (15/02),
    // 1.000,00 (20/02), -400,25 (10/03), 2.500,00 (20/07), -100,00 (01/08).
    const std::vector<TCase> cases = {
        {"05/01", "10700.00"}, {"31/01", "12700.00"}, {"10/02", "11900.00"},
        {"15/03", "8300.25"},  {"30/06", "7100.25"},  {"31/12", "4700.25"},
        {nullptr, "4700.25"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Date ? c.Date : "every day");
        const std::string date =
            c.Date ? std::string("'2024-") + std::string(c.Date + 3, 2) + "-" +
                         std::string(c.Date, 2) + "'"
                   : "NULL";
        EXPECT_EQ(Exact("SELECT A_EMP FROM TORVANE_DOTACAO_LIVRE(2024, 1, 21, " + date + ")"),
                  c.Free);
        // The statement's own sums of the commitments from 1 January agree to the cent.
        EXPECT_EQ(Exact("SELECT L.A_EMP - (M.ATUAL - M.EMP + M.ANULADO - M.BLOQUEIO)"
                        " FROM TORVANE_DOTACAO_LIVRE(2024, 1, 21, " + date + ") L,"
                        " TORVANE_DOTACAO_MOVIMENTO(2024, 1, 21, '2024-01-01', " + date + ") M"),
                  "0.00");
        if (c.Date) {
            const TAnswer statement = Answer(Session->Client().Get(
                kRoot + "despesa/extrato?desCodreduzido=21&saldo=1&data2=" + c.Date + "/2024"));
            ASSERT_EQ(statement.Status, 200) << statement.Body.dump();
            EXPECT_EQ(statement.Body["data"]["conExtratoDotacaoValoress"][0]["aEmp"],
                      std::stod(c.Free));
        }
    }
    // Appropriation 22: 5.000,00 - 2.000,00 - 700,00 + 1.500,00 - 500,00.
    EXPECT_EQ(Exact("SELECT A_EMP FROM TORVANE_DOTACAO_LIVRE(2024, 1, 22, NULL)"), "3300.00");
    EXPECT_EQ(Exact("SELECT COUNT(*) FROM TORVANE_DOTACAO_LIVRE(2024, 1, 99, NULL)"), "0");

    // On 15/03 a commitment of a cent above 8.300,25 is refused; over the year a reduction of a
    // cent above 4.700,25 is, and so is such a commitment in December, which takes all of it.
    Month = 3;
    EXPECT_TRUE(Has(Messages(Commitment(21, 8300.26, "15/03/2024")), kNoBalance));
    Month = 12;
    EXPECT_TRUE(Has(Messages(Decree(24, 22, 21, 4700.26, 12)), kNoReduction));
    EXPECT_TRUE(Has(Messages(Commitment(21, 4700.26, "20/12/2024")), kNoBalance));
    saved("empenho do saldo", Commitment(21, 4700.25, "20/12/2024"));
    EXPECT_EQ(Exact("SELECT A_EMP FROM TORVANE_DOTACAO_LIVRE(2024, 1, 21, NULL)"), "0.00");
}

// The execution of each appropriation over a period (TORVANE_EXECUCAO_DOTACAO, which the budget
// balance, the RREO and the budget-law annexes read) against its statement
// (TORVANE_DOTACAO_MOVIMENTO) over the period and over every day up to the period's end, for
// periods that start and end before, within and after the months of a year of documents of
// every kind and their annulments; and appropriation 31's figures as its documents give them.
// In an exercise of its own (2025), so that its dates follow no other test's commitments.
TEST_F(AppropriationExecutionOnBothEnginesTest, TheExecutionOverAPeriodIsTheStatementsOfItsDays) {
    auto db = Session->Database();
    Year = 2025;
    Month = 1;
    const auto saved = [](const char* AWhat, const TAnswer& AAnswer) {
        EXPECT_EQ(AAnswer.Status, 200) << AWhat << ": " << AAnswer.Body.dump();
        return AAnswer.Body.contains("data") ? AAnswer.Body["data"] : TJson::object();
    };
    saved("exercício", Send("POST", "exercicio/", {{"exeAno", 2025}, {"exeFechado", 0}}));
    for (const char* sql :
         {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
          " VALUES (2, 2025, '2001', 'Manutenção')",
          "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
          " ORG_DESCRICAO) VALUES (11, 1, 2025, 1, '02', '01', 'Secretaria')",
          "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
          " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
          " DESTREC_CODIGO, SALDO_INICIAL) VALUES (76, 2025, 1, 75, 1, '500', 0, 1, 500,"
          " '0000000', 100000)",
          "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, LEI_DATA,"
          " LEI_TOTAL_LIBERADO) VALUES (10, 2025, 1, '2025-01-02', 1000000)"})
        db->ExecuteSql(sql);
    Appropriation(31, "30", 10000);
    Appropriation(32, "39", 5000);
    ASSERT_FALSE(HasFailure());

    const TJson source = {{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                          {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000000"}};
    const auto with = [&](double AValue, const char* AName) {
        TJson entry = source;
        entry[AName] = AValue;
        return entry;
    };
    // A liquidation of AValue on day ADay of Month of the commitment of ACommitted.
    const auto liquidate = [&](double ACommitted, double AValue, int ADay) {
        const auto [id, number] = Stored(ACommitted);
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/2025", ADay, Month);
        saved("liquidação", Send("POST", "liquidacao",
                                 {{"liqNumero", 0}, {"empNEmpenho", number}, {"idEmpenho", id},
                                  {"liqData", date}, {"liqDataatesto", date}, {"liqMes", Month},
                                  {"liqDia", ADay}, {"liqValor", AValue},
                                  {"liqHistorico", "Entrega"}, {"empTipoEmpenho", 1},
                                  {"empDispLiquidado", ACommitted},
                                  {"liquidacaoFonte", TJson::array({with(AValue, "valor")})}}));
        return std::make_pair(id, number);
    };
    // The payment of AValue on day ADay of Month of the commitment's first liquidation.
    const auto pay = [&](std::pair<int, int> ACommitment, double AValue, int ADay) {
        const auto [id, number] = ACommitment;
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/2025", ADay, Month);
        TJson paid = with(AValue, "valor");
        paid["tipo"] = "F";
        paid["cocCodigo"] = 75;
        saved("pagamento",
              Send("POST", "pagamento",
                   {{"id", 0}, {"empNEmpenho", number}, {"idEmpenho", id}, {"liqNumero", 1},
                    {"idLiquidacao", Int("SELECT ID FROM CON_LIQUIDACAO WHERE LIQ_NUMERO = 1"
                                         " AND ID_EMPENHO = " + std::to_string(id))},
                    {"pagData", date}, {"pagMes", Month}, {"pagDia", ADay}, {"pagValor", AValue},
                    {"pagHistorico", "Pagamento"},
                    {"op", {{{"empNNumero", number}, {"exeAno", 2025}, {"opTipo", 0},
                             {"liqNumero", 1}}}},
                    {"fontePagamento", TJson::array({paid})},
                    {"financeiro", {{{"cocCodigo", 75}, {"cclValor", AValue}, {"fonteIduso", 1},
                                     {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                     {"mesMes", Month}, {"docCodigo", 1}}}}}));
    };

    Month = 2;
    saved("empenho de 2.000,00", Commitment(31, 2000, "10/02/2025"));
    const auto first = liquidate(2000, 1200, 20);
    Month = 3;
    saved("empenho da 32", Commitment(32, 700, "12/03/2025"));
    saved("anulação da liquidação",
          Send("POST", "liquidacaoanul",
               {{"lanuCodigo", 0}, {"liqNumero", 1}, {"empNEmpenho", first.second},
                {"idEmpenho", first.first},
                {"idLiquidacao", Int("SELECT ID FROM CON_LIQUIDACAO WHERE LIQ_NUMERO = 1"
                                     " AND ID_EMPENHO = " + std::to_string(first.first))},
                {"lanuData", "10/03/2025"}, {"lanuMes", 3}, {"lanuDia", 10}, {"lanuValor", 300},
                {"liqMotivo", "Entrega incompleta"},
                {"liquidacaoAnulacaoFonte", TJson::array({with(300, "valorAnulacao")})}}));
    pay(first, 800, 25);
    Month = 4;
    saved("decreto de abril", Decree(31, 31, 32, 1000, 4));
    saved("empenho de 1.500,00", Commitment(31, 1500, "15/04/2025"));
    const auto second = liquidate(1500, 1000, 20);
    pay(second, 1000, 30);
    WaitJobsEnded();
    Month = 5;
    saved("anulação de 250,00", Annulment(second.first, 250, "05/05/2025"));
    const int firstPayment = Int("SELECT ID FROM CON_PAGAMENTO WHERE PAG_NUMERO = 1 AND ID_EMPENHO = " +
                                 std::to_string(first.first));
    saved("anulação do pagamento",
          Send("POST", "pagamento/anulacao/",
               {{"idPagamento", firstPayment}, {"empNEmpenho", first.second}, {"pagNumero", 1},
                {"liqNumero", 1}, {"dataAnulacao", "02/05/2025"}, {"mesAnulacao", 5},
                {"pagValorAnulado", 100}, {"panuMotivo", "Pagamento em duplicidade"},
                {"pagamentoFonteAnul", {{{"tipo", "F"}, {"cocCodigo", 75}, {"iduso", 1},
                                         {"fonte", 500}, {"desdobramento", 0},
                                         {"anulado", 100}}}}}));
    Month = 7;
    saved("empenho de 900,00", Commitment(31, 900, "10/07/2025"));
    WaitJobsEnded();
    Year = 2024;
    Month = 1;
    ASSERT_FALSE(HasFailure());

    const auto text = [&](const std::string& ASql) {
        const auto row = db->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? std::string("null")
                                                            : row.begin()->second.AsString();
    };
    struct TCase {
        int From, To;
        // Appropriation 31 in the period and up to its end: committed less annulled, annulled,
        // liquidated less annulled, paid less annulled (twice), then the decrees' credits and
        // reductions as on its end.
        const char* Figures;
    };
    // 31: committed 2.000,00 (10/02), 1.500,00 (15/04), 900,00 (10/07), 250,00 annulled (05/05);
    // liquidated 1.200,00 (20/02), 300,00 of it annulled (10/03), 1.000,00 (20/04); paid 800,00
    // (25/03), 1.000,00 (30/04), 100,00 annulled (02/05); 1.000,00 from 32 on 10/04.
    const std::vector<TCase> cases = {
        {1, 12, "4150.00/250.00/1900.00/1700.00/4150.00/250.00/1900.00/1700.00/1000.00/0.00"},
        {2, 2, "2000.00/0.00/1200.00/0.00/2000.00/0.00/1200.00/0.00/0.00/0.00"},
        {3, 4, "1500.00/0.00/700.00/1800.00/3500.00/0.00/1900.00/1800.00/1000.00/0.00"},
        {5, 5, "-250.00/250.00/0.00/-100.00/3250.00/250.00/1900.00/1700.00/1000.00/0.00"},
        {4, 6, "1250.00/250.00/1000.00/900.00/3250.00/250.00/1900.00/1700.00/1000.00/0.00"},
        {7, 12, "900.00/0.00/0.00/0.00/4150.00/250.00/1900.00/1700.00/1000.00/0.00"},
        {5, 3, "0.00/0.00/0.00/0.00/2000.00/0.00/900.00/800.00/0.00/0.00"},
    };
    const std::string figures =
        " X.EMP_PER || '/' || X.ANUL_PER || '/' || X.LIQ_PER || '/' || X.PAGO_PER || '/' ||"
        " X.EMP_ACUM || '/' || X.ANUL_ACUM || '/' || X.LIQ_ACUM || '/' || X.PAGO_ACUM || '/' ||"
        " X.SUPL || '/' || X.RED";
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.From) + " a " + std::to_string(c.To));
        const std::string range = std::to_string(c.From) + ", " + std::to_string(c.To);
        char start[16], next[16];
        std::snprintf(start, sizeof start, "2025-%02d-01", c.From);
        std::snprintf(next, sizeof next, "%04d-%02d-01", c.To == 12 ? 2026 : 2025, c.To % 12 + 1);
        const std::string end = "DATEADD(-1 DAY TO DATE '" + std::string(next) + "')";
        EXPECT_EQ(text("SELECT" + figures + " FROM TORVANE_EXECUCAO_DOTACAO(2025, " + range +
                       ", ',1,') X WHERE X.DES_CODREDUZIDO = 31"),
                  c.Figures);
        for (const int code : {31, 32}) {
            SCOPED_TRACE(code);
            const std::string statement = "TORVANE_DOTACAO_MOVIMENTO(2025, 1, " +
                                          std::to_string(code) + ", ";
            EXPECT_EQ(text("SELECT" + figures + " FROM TORVANE_EXECUCAO_DOTACAO(2025, " + range +
                           ", ',1,') X WHERE X.DES_CODREDUZIDO = " + std::to_string(code)),
                      text("SELECT P.EMPENHADO || '/' || P.ANULADO || '/' || P.LIQUIDADO || '/' ||"
                           " P.PAGO || '/' || A.EMPENHADO || '/' || A.ANULADO || '/' ||"
                           " A.LIQUIDADO || '/' || A.PAGO || '/' ||"
                           " (P.SUPL + P.CRED_ESP + P.CRED_EXT) || '/' || P.RED FROM " +
                           statement + "DATE '" + start + "', " + end + ") P, " + statement +
                           "NULL, " + end + ") A"));
        }
    }
    EXPECT_EQ(text("SELECT COUNT(*) FROM TORVANE_EXECUCAO_DOTACAO(2025, 1, 12, ',1,')"), "2");
}

}  // namespace appropriation_execution_tests
