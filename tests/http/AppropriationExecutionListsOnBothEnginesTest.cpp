// One January of an appropriation entered through the API (a decree that supplements it, two
// commitments, one of them partly annulled, a liquidation with an extra-budget withholding, a
// payment and its partial annulment): what the commitment lists, the payments with their
// withholdings, the creditors with amounts to pay, the paid expense, the commitment control by
// account, the decree note and the "despesa" list print as committed, paid, withheld and still
// to pay is what the appropriation's statement ("despesa/extrato") gives.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProcurementStandIn.hpp"
#include "Session.hpp"

namespace appropriation_execution_lists_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class AppropriationExecutionListsOnBothEnginesTest : public testing_support::TSessionSuite {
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
              "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES (5, 'INSS')",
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

    static TAnswer Send(const std::string& AMethod, const std::string& ARoute, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "PUT" ? client.Put(kRoot + ARoute, body, "application/json")
                                       : client.Post(kRoot + ARoute, body, "application/json"));
    }
    static int Int(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull()
                   ? 0
                   : static_cast<int>(row.begin()->second.AsInteger());
    }

    static void Appropriation(int ACode, const char* AElement, double AValue) {
        const TJson body = {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode},
                            {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", "04"},
                            {"desSubfuncao", "122"}, {"desPrograma", "0001"},
                            {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
                            {"desC3", "90"}, {"desC4", AElement}, {"desC5", "00"},
                            {"desC6", "00"}, {"desCaracterizacao", "Dotação " + std::to_string(ACode)},
                            {"fonteIduso", 1}, {"fonteRecursos", "500"},
                            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                            {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                            {"desValorFixa", AValue}, {"reoEstmesTotal", AValue},
                            {"reoEstmes1", AValue}, {"idOrgao", 10}};
        const TAnswer answer = Send("PUT", "despesa/", body);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    }
    static TAnswer Commitment(int ACode, double AValue) {
        const TJson body = {{"empData", "15/01/2024"}, {"desCodreduzido", ACode},
                            {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                            {"empHistorico", "Material de expediente"}, {"empValor", AValue},
                            {"empRef", 5}, {"empSupFundos", 0},
                            {"empenhoFonte", TJson::array({{{"fonte", 500}, {"iduso", 1},
                                                            {"desdobramento", 0},
                                                            {"destrecCodigo", "0000"},
                                                            {"drespCodigo", 500},
                                                            {"drgrpCodigo", 1},
                                                            {"valor", AValue}}})},
                            {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 75}}})}};
        return Send("POST", "empenho/", body);
    }
    static std::pair<int, int> Stored(double AValue) {
        const std::string where =
            " FROM CON_EMPENHO WHERE EXE_ANO = 2024 AND EMP_VALOR = " + std::to_string(AValue);
        return {Int("SELECT MAX(ID)" + where), Int("SELECT MAX(EMP_N_EMPENHO)" + where)};
    }
    static TJson Statement(int ACode) {
        const TAnswer answer =
            Answer(Session->Client().Get(kRoot + "despesa/extrato?desCodreduzido=" +
                                         std::to_string(ACode)));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& rows = answer.Body["data"]["conExtratoDotacaoValoress"];
        return rows.is_array() && rows.size() == 1 ? rows[0] : TJson::object();
    }
    static std::string Printed(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag},        {"titleRelatorio", "Relatório"},
                      {"dataInicial", "01/01/2024"}, {"dataFinal", "31/01/2024"},
                      {"entidadeSelecionada", 1},    {"exportType", "etPDF"},
                      {"desp1", 11},                 {"desp2", 11}};
        body.update(AOptions);
        const TPrinted printed = Print(body);
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << ATag << "\n" << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    inline static testing_support::TProcurementStandIn* Procurement = nullptr;
};

TEST_F(AppropriationExecutionListsOnBothEnginesTest, EveryListPrintsTheStatementsFigures) {
    Appropriation(11, "30", 10000);
    Appropriation(12, "39", 5000);
    // A decree by annulment raising 11 by 2.000,00 from 12; the body gives no total of its own.
    const TJson decree = {
        {"id", 0}, {"exeAno", 2024}, {"entCodigo", 1}, {"entCodigo2", 1}, {"ndecreto2", 7},
        {"decNlei", 10}, {"decTipo", 1}, {"decData", "10/01/2024"}, {"mesMes", 1},
        {"decDia", 10}, {"justificativa", "Remanejamento"},
        {"conDecretoSup",
         {{{"id", 0}, {"supCodred", 11}, {"supValor", 2000}, {"consomeMargem", 1}}}},
        {"conDecretoRed", {{{"id", 0}, {"supCodred", 12}, {"supValor", 2000}}}}};
    const TAnswer decreed = Send("POST", "condecretos/", decree);
    ASSERT_EQ(decreed.Status, 200) << decreed.Body.dump();

    // 6.000,00 and 1.000,00 committed; 200,00 of the second annulled.
    ASSERT_EQ(Commitment(11, 6000).Status, 200);
    ASSERT_EQ(Commitment(11, 1000).Status, 200);
    const auto [second, secondNumber] = Stored(1000);
    const TJson annulment = {
        {"idEmpenho", second}, {"anuData", "20/01/2024"}, {"anuHistorico", "Anulação parcial"},
        {"anuValor", 200}, {"anuTipo", 1}, {"anulCodigomotivo", 5},
        {"conEmpenhoAnulacaoFonteArray",
         {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valorAnulacao", 200}}}}};
    const TAnswer annulled = Send("POST", "empenho/anulacao/", annulment);
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();

    // The first liquidates 4.000,00 withholding 123,45 for INSS, pays 3.000,00 from account 75
    // and 1.000,00 of the payment is annulled.
    const auto [first, firstNumber] = Stored(6000);
    const TJson withholding = {
        {"tceCodigo", 5}, {"tceDescricao", "INSS"}, {"movValor", 123.45}, {"movNumDam", "DAM-1"},
        {"cocCodigo", 75}, {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
        {"receitaFinanceiro",
         TJson::array({{{"cclOperacao", "CD"}, {"cocCodigo", 75}, {"cclValor", 123.45},
                        {"fonteIduso", 1}, {"fonteRecursos", 500}, {"desdobramentoFonte", 0}}})}};
    const TJson liquidation = {
        {"liqNumero", 0}, {"empNEmpenho", firstNumber}, {"idEmpenho", first},
        {"liqData", "20/01/2024"}, {"liqDataatesto", "20/01/2024"}, {"liqMes", 1},
        {"liqDia", 20}, {"liqValor", 4000}, {"liqHistorico", "Entrega de janeiro"},
        {"empTipoEmpenho", 1}, {"empDispLiquidado", 6000},
        {"liquidacaoFonte",
         TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valor", 4000},
                        {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"}}})},
        {"receita_extra", TJson::array({withholding})}};
    const TAnswer liquidated = Send("POST", "liquidacao", liquidation);
    ASSERT_EQ(liquidated.Status, 200) << liquidated.Body.dump();
    WaitJobsEnded();
    // The withholding's own payment, of the liquidation, in the negative series.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM CON_PAGAMENTO WHERE PAG_NUMERO = -1 AND PAG_VALOR = 123.45"
                  " AND ID_EMPENHO = " + std::to_string(first)),
              1);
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
    WaitJobsEnded();

    // The statement: committed 7.000,00 less 200,00, liquidated 4.000,00, paid 2.123,45 (the
    // withholding's payment included), 4.676,55 still to pay of what is committed, 1.876,55 of
    // what is liquidated; supplemented 2.000,00.
    const TJson s11 = Statement(11);
    ASSERT_EQ(s11["emp"], 7000) << s11.dump();
    EXPECT_EQ(s11["empAnul"], 200);
    EXPECT_EQ(s11["liq"], 4000);
    EXPECT_EQ(s11["pago"], 2123.45);
    EXPECT_EQ(s11["aPagar"], 4676.55);
    EXPECT_EQ(s11["supl"], 2000);
    EXPECT_EQ(s11["atual"], 12000);
    EXPECT_EQ(s11["aEmp"], 5200);

    // The "despesa" list answers the same figures.
    const TAnswer listed =
        Answer(Session->Client().Get(kRoot + "despesa/?desCodreduzido=11"));
    ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
    TJson row;
    for (const TJson& item : listed.Body["data"]["tboDespesas"])
        if (item.value("desCodreduzido", 0) == 11)
            row = item;
    EXPECT_EQ(row["despSaldoEmpenhado"], 6800) << listed.Body.dump();
    EXPECT_EQ(row["despSaldoLiquidado"], 4000);
    EXPECT_EQ(row["despSaldoPago"], 2123.45);
    EXPECT_EQ(row["despValorSuplementado"], 2000);
    EXPECT_EQ(row["despTotalOrcAtualizado"], 12000);
    EXPECT_EQ(row["despTotalDispOperacoes"], 5200);

    struct TPrint {
        int Tag;
        TJson Options;
        std::vector<std::string> Figures;
    };
    const std::vector<TPrint> prints = {
        // The commitments of the period: paid, and committed less annulled less paid.
        {43, {{"sintetico", 1}, {"dataFinal", "31/12/2024"}}, {"2.123,45", "3.876,55", "800,00"}},
        // By creditor: paid, and liquidated less paid.
        {16, {{"sintetico", 1}, {"tEmpRelatorio", 0}, {"dataFinal", "31/12/2024"}},
         {"2.123,45", "1.876,55"}},
        // The payments with their withholdings: 2.000,00 from the source, 123,45 withheld.
        {380, TJson::object(), {"2.000,00", "123,45"}},
        // The creditors with liquidated amounts to pay.
        {200, TJson::object(), {"4.000,00", "2.123,45", "1.876,55"}},
        // The paid expense.
        {40, TJson::object(), {"2.123,45"}},
        // The commitments by bank account and source.
        {421, {{"dataFinal", "31/12/2024"}}, {"6.800,00", "4.000,00", "2.123,45"}},
        // The decree note totals its lines.
        {45, {{"strentidadesselecionadas", "1"}, {"ndecreto", 1}, {"decNdecreto", 1},
              {"decTipo", 1}, {"entCodigo2", 1}, {"dataFinal", "31/12/2024"}},
         {"no valor de R$ 2.000,00"}},
    };
    for (const TPrint& p : prints) {
        SCOPED_TRACE(p.Tag);
        const std::string text = Printed(p.Tag, p.Options);
        for (const std::string& figure : p.Figures)
            EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;
    }
}

}  // namespace appropriation_execution_lists_tests
