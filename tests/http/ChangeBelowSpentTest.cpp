// A stored document changed below what its children already took, over HTTP with the documents
// entered through the routes: a commitment below its liquidations, a liquidation below its
// payments and annulments, a payment below its annulments, a revenue entry below its
// annulments. Each is accepted at exactly what was taken and refused one cent below, with the
// stored value read back; a change and a child save that race never take the document below its
// children. A payment goes through while the entity's CNPJ keeps its mask. The suite runs on
// both engines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace change_below_spent_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";
constexpr int kAppropriation = 7301;
constexpr int kAccount = 731;

class ChangeBelowSpentOnBothEngines : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        // The entity's bank accounts its documents move money on.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (0, 1, 'Conta 0', '11111190000') MATCHING (COC_CODIGO)");
        auto db = Session->Database();
        for (const char* sql : {
                 "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (731, 2024, '2001', 'Manutenção')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (731, 731, 2024, 1, '02', '01', 'Obras')",
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ,"
                 " CRE_PORTECREDOR) VALUES (731, 'Construtora Sul', 'J', '11222333000181', 1)",
                 "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (731,"
                 " 'Ordinário')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
                 " (731, 1, 'Movimento', '11111190000')",
                 "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
                 " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
                 " DESTREC_CODIGO, SALDO_INICIAL) VALUES (731, 2024, 1, 731, 1, '500', 0, 1, 500,"
                 " '0000000', 1000000)",
                 "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                 " REO_CATECONOMICA, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA,"
                 " REO_SUBALINEA, REO_SUBALINEA1, REO_SUBALINEA2, REO_DET5, REO_DET6,"
                 " REO_DESCRICAO, REO_ANAL) VALUES (731, 731, 1, 2024, '1', '1', '1', '2', '5', '0', '1',"
                 " '0', '00', '00', 'ISS', 'S')",
                 "INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                 " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, PERC_FONTE, DRGRP_CODIGO,"
                 " DRESP_CODIGO, DESTREC_CODIGO) VALUES (731, 731, 1, 2024, 1, '500', 0, 100, 1,"
                 " 500, '0000000')"})
            db->ExecuteSql(sql);
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", kAppropriation},
            {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", "04"},
            {"desSubfuncao", "122"}, {"desPrograma", "0001"}, {"desProjat", "2001"},
            {"desC1", "3"}, {"desC2", "3"}, {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"},
            {"desC6", "00"}, {"desCaracterizacao", "Material"}, {"fonteIduso", 1},
            {"fonteRecursos", "500"}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
            {"drespCodigo", 500}, {"destrecCodigo", "0000000"}, {"desValorFixa", 1000000.0},
            {"reoEstmesTotal", 1000000.0}, {"reoEstmes1", 1000000.0}, {"idOrgao", 731}};
        const TAnswer saved = Send("PUT", "despesa/", appropriation);
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }

    static TAnswer Send(const std::string& AMethod, const std::string& APath, const TJson& ABody) {
        auto client = Session->Client();
        const httplib::Headers month = {{"competencia", "3"}};
        return Answer(AMethod == "PUT"
                          ? client.Put(kRoot + APath, month, ABody.dump(), "application/json")
                          : client.Post(kRoot + APath, month, ABody.dump(), "application/json"));
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body.is_object() && AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
    static std::string N(int AValue) { return std::to_string(AValue); }

    // The documents' bodies, all of March 2024 on the fixture's registers.
    static TJson Source(const char* AMember, double AValue) {
        return {{"iduso", 1},        {"fonte", 500},        {"desdobramento", 0},
                {"drgrpCodigo", 1},  {"drespCodigo", 500},  {"destrecCodigo", "0000000"},
                {AMember, AValue}};
    }
    static TJson Commitment(double AValue) {
        return {{"empData", "05/03/2024"}, {"desCodreduzido", kAppropriation},
                {"desSubelemento", "01"},  {"creCodigo", 731},
                {"tdespCodigo", 731},      {"empHistorico", "Reforma da escola"},
                {"empValor", AValue},      {"empRef", 5},
                {"empenhoFonte", TJson::array({Source("valor", AValue)})}};
    }
    static TJson Liquidation(const TJson& ACommitment, double AValue) {
        return {{"liqNumero", 0},
                {"empNEmpenho", ACommitment["empNEmpenho"]},
                {"idEmpenho", ACommitment["id"]},
                {"liqData", "10/03/2024"},
                {"liqDataatesto", "10/03/2024"},
                {"liqMes", 3},
                {"liqDia", 10},
                {"liqValor", AValue},
                {"liqHistorico", "Medição de março"},
                {"liquidacaoFonte", TJson::array({Source("valor", AValue)})}};
    }
    static TJson LiquidationAnnulment(const TJson& ALiquidation, double AValue) {
        return {{"lanuCodigo", 0},
                {"liqNumero", ALiquidation["liqNumero"]},
                {"empNEmpenho", ALiquidation["empNEmpenho"]},
                {"idLiquidacao", ALiquidation["id"]},
                {"idEmpenho", ALiquidation["idEmpenho"]},
                {"lanuData", "15/03/2024"},
                {"lanuMes", 3},
                {"lanuDia", 15},
                {"lanuValor", AValue},
                {"liqMotivo", "Serviço não prestado"},
                {"liquidacaoAnulacaoFonte",
                 TJson::array({Source("valorAnulacao", AValue)})}};
    }
    static TJson Payment(const TJson& ALiquidation, double AValue) {
        return {{"id", 0},
                {"empNEmpenho", ALiquidation["empNEmpenho"]},
                {"idEmpenho", ALiquidation["idEmpenho"]},
                {"liqNumero", ALiquidation["liqNumero"]},
                {"idLiquidacao", ALiquidation["id"]},
                {"pagData", "15/03/2024"},
                {"pagMes", 3},
                {"pagDia", 15},
                {"pagValor", AValue},
                {"pagHistorico", "Pagamento de março"},
                {"op", TJson::array({{{"empNNumero", ALiquidation["empNEmpenho"]},
                                      {"exeAno", 2024},
                                      {"opTipo", 0},
                                      {"liqNumero", ALiquidation["liqNumero"]}}})},
                {"fontePagamento",
                 TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500},
                                {"desdobramento", 0}, {"cocCodigo", kAccount},
                                {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                {"destrecCodigo", "0000000"}, {"valor", AValue}}})},
                {"financeiro",
                 TJson::array({{{"cocCodigo", kAccount}, {"cclValor", AValue},
                                {"fonteIduso", 1}, {"fonteRecursos", 500},
                                {"desdobramentoFonte", 0}, {"mesMes", 3},
                                {"docCodigo", 1}}})}};
    }
    static TJson PaymentAnnulment(const TJson& APayment, double AValue) {
        return {{"idPagamento", APayment["id"]},
                {"empNEmpenho", APayment["empNEmpenho"]},
                {"pagNumero", APayment["pagNumero"]},
                {"liqNumero", APayment["liqNumero"]},
                {"dataAnulacao", "16/03/2024"},
                {"mesAnulacao", 3},
                {"pagValorAnulado", AValue},
                {"panuMotivo", "Pagamento em duplicidade"},
                {"pagamentoFonteAnul",
                 TJson::array({{{"tipo", "F"}, {"cocCodigo", 0}, {"iduso", 1}, {"fonte", 500},
                                {"desdobramento", 0}, {"anulado", AValue}}})}};
    }
    static TJson Revenue(double AValue) {
        return {{"recNlanc", 0},
                {"idReceita", 731},
                {"reoCodigo", 731},
                {"recData", "10/03/2024"},
                {"mesMes", 3},
                {"recDia", 10},
                {"recValor", AValue},
                {"recHistorico", "Arrecadação de ISS"},
                {"recTipo", "N"},
                {"receitaFinanceiro", TJson::array({{{"cocCodigo", kAccount},
                                                     {"cclValor", AValue},
                                                     {"fonteIduso", 1},
                                                     {"fonteRecursos", 500},
                                                     {"desdobramentoFonte", 0},
                                                     {"drgrpCodigo", 1},
                                                     {"drespCodigo", 500},
                                                     {"destrecCodigo", "0000000"}}})}};
    }
    static TJson RevenueAnnulment(const TJson& AEntry, double AValue) {
        return {{"ranuCodigo", 0},
                {"idLancreceita", AEntry["id"]},
                {"recNlanc", AEntry["recNlanc"]},
                {"ranuData", "12/03/2024"},
                {"mesMes", 3},
                {"ranuDia", 12},
                {"ranuValor", AValue},
                {"ranuHistorico", "Devolução ao contribuinte"},
                {"receitaFinanceiro", TJson::array({{{"seq", 0},
                                                     {"cocCodigo", kAccount},
                                                     {"fonteIduso", 1},
                                                     {"fonteRecursos", 500},
                                                     {"desdobramentoFonte", 0},
                                                     {"valorAnulado", AValue}}})}};
    }

    // The document the route saved, as it answered it.
    static TJson Saved(const std::string& APath, const TJson& ABody) {
        const TAnswer answer = Send("POST", APath, ABody);
        EXPECT_EQ(answer.Status, 200) << APath << " " << answer.Body.dump();
        TJson data = answer.Status == 200 ? answer.Body["data"] : TJson::object();
        data.erase("processoContabilizacao");
        return data;
    }
    static TJson Changed(TJson ADocument, const std::vector<std::string>& AAmounts, double AValue) {
        for (const std::string& pointer : AAmounts)
            ADocument[TJson::json_pointer(pointer)] = AValue;
        return ADocument;
    }
};

// One change table per document: what its children took, then the change at exactly that,
// one cent below, and the value stored after each.
struct TCase {
    double Value;
    bool Accepted;
    std::string Stored;
};

TEST_F(ChangeBelowSpentOnBothEngines, ACommitmentIsNeverChangedBelowItsLiquidations) {
    const TJson commitment = Saved("empenho/", Commitment(1000));
    const TJson liquidation = Saved("liquidacao", Liquidation(commitment, 800));
    ASSERT_FALSE(liquidation.empty());
    const std::string where = " FROM CON_EMPENHO WHERE ID = " + N(commitment["id"].get<int>());
    const std::string refusal =
        "empValor: O valor não pode ser menor que o já liquidado (800,00).";
    for (const TCase& c : {TCase{799.99, false, "1000"}, TCase{800, true, "800"},
                           TCase{799.99, false, "800"}}) {
        SCOPED_TRACE(c.Value);
        const TAnswer answer =
            Send("PUT", "empenho/",
                 Changed(commitment, {"/empValor", "/empenhoFonte/0/valor"}, c.Value));
        if (c.Accepted) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400);
            EXPECT_EQ(Messages(answer), std::vector<std::string>{refusal}) << answer.Body.dump();
        }
        EXPECT_EQ(Text("SELECT EMP_VALOR" + where), c.Stored);
    }
    // Nothing is left to liquidate: a second liquidation is refused.
    const TAnswer more = Send("POST", "liquidacao", Liquidation(commitment, 0.01));
    EXPECT_EQ(more.Status, 400) << more.Body.dump();
    EXPECT_EQ(Text("SELECT EMP_DISP_LIQUIDADO" + where), "0");
}

TEST_F(ChangeBelowSpentOnBothEngines, ALiquidationIsNeverChangedBelowItsPaymentsAndAnnulments) {
    const TJson commitment = Saved("empenho/", Commitment(1000));
    const TJson liquidation = Saved("liquidacao", Liquidation(commitment, 1000));
    Saved("liquidacaoanul", LiquidationAnnulment(liquidation, 600));
    Saved("pagamento", Payment(liquidation, 100));
    const std::string where = " FROM CON_LIQUIDACAO WHERE ID = " + N(liquidation["id"].get<int>());
    const std::string refusal =
        "liqValor: O valor não pode ser menor que o já pago e anulado (700,00).";
    for (const TCase& c : {TCase{300, false, "1000"}, TCase{699.99, false, "1000"},
                           TCase{700, true, "700"}}) {
        SCOPED_TRACE(c.Value);
        const TAnswer answer =
            Send("PUT", "liquidacao",
                 Changed(liquidation, {"/liqValor", "/liquidacaoFonte/0/valor"}, c.Value));
        if (c.Accepted) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400);
            EXPECT_EQ(Messages(answer), std::vector<std::string>{refusal}) << answer.Body.dump();
        }
        EXPECT_EQ(Text("SELECT LIQ_VALOR" + where), c.Stored);
    }
    // Nothing is left to pay.
    const TAnswer more = Send("POST", "pagamento", Payment(liquidation, 0.01));
    EXPECT_EQ(more.Status, 400) << more.Body.dump();
}

TEST_F(ChangeBelowSpentOnBothEngines, APaymentIsNeverChangedBelowItsAnnulments) {
    const TJson commitment = Saved("empenho/", Commitment(1300));
    const TJson liquidation = Saved("liquidacao", Liquidation(commitment, 1300));
    const TJson payment = Saved("pagamento", Payment(liquidation, 600));
    Saved("pagamento/anulacao/", PaymentAnnulment(payment, 500));
    const std::string where = " FROM CON_PAGAMENTO WHERE ID = " + N(payment["id"].get<int>());
    const std::string refusal = "pagValor: O valor não pode ser menor que o já anulado (500,00).";
    for (const TCase& c : {TCase{100, false, "600"}, TCase{499.99, false, "600"},
                           TCase{500, true, "500"}}) {
        SCOPED_TRACE(c.Value);
        const TAnswer answer = Send(
            "PUT", "pagamento/",
            Changed(payment, {"/pagValor", "/fontePagamento/0/valor", "/financeiro/0/cclValor"},
                    c.Value));
        if (c.Accepted) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400);
            EXPECT_EQ(Messages(answer), std::vector<std::string>{refusal}) << answer.Body.dump();
        }
        EXPECT_EQ(Text("SELECT PAG_VALOR" + where), c.Stored);
    }
    // The payment now pays nothing net: the liquidation's whole value is payable, and no more.
    EXPECT_EQ(Send("POST", "pagamento", Payment(liquidation, 1300.01)).Status, 400);
    EXPECT_EQ(Send("POST", "pagamento", Payment(liquidation, 1300)).Status, 200);
}

TEST_F(ChangeBelowSpentOnBothEngines, ARevenueEntryIsNeverChangedBelowItsAnnulments) {
    const TJson entry = Saved("lancreceita/", Revenue(1000));
    Saved("lancreceitaanulacao/", RevenueAnnulment(entry, 600));
    const std::string where = " FROM CON_LANC_RECEITA WHERE ID = " + N(entry["id"].get<int>());
    const std::string refusal = "recValor: O valor não pode ser menor que o já anulado (600,00).";
    for (const TCase& c : {TCase{300, false, "1000"}, TCase{599.99, false, "1000"},
                           TCase{600, true, "600"}}) {
        SCOPED_TRACE(c.Value);
        const TAnswer answer = Send(
            "PUT", "lancreceita/",
            Changed(entry, {"/recValor", "/receitaFinanceiro/0/cclValor"}, c.Value));
        if (c.Accepted) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400);
            EXPECT_EQ(Messages(answer), std::vector<std::string>{refusal}) << answer.Body.dump();
        }
        EXPECT_EQ(Text("SELECT REC_VALOR" + where), c.Stored);
    }
}

// A change and a child save that race run one after the other under the document's lock:
// whichever comes second sees what the first left, so the children never exceed the document.
TEST_F(ChangeBelowSpentOnBothEngines, AChangeAndAChildSaveThatRaceNeverTakeTheDocumentBelowIt) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const TJson commitment = Saved("empenho/", Commitment(1000));
        const TJson liquidation = Saved("liquidacao", Liquidation(commitment, 800));
        const auto commitmentRace = AllAtOnce(2, [&](int i) {
            return i == 0 ? Send("PUT", "empenho/",
                                 Changed(commitment, {"/empValor", "/empenhoFonte/0/valor"}, 800))
                          : Send("POST", "liquidacao", Liquidation(commitment, 200));
        });
        EXPECT_EQ((commitmentRace[0].Status == 200) + (commitmentRace[1].Status == 200), 1)
            << commitmentRace[0].Body.dump() << commitmentRace[1].Body.dump();
        const std::string id = N(commitment["id"].get<int>());
        EXPECT_EQ(Text("SELECT IIF(E.EMP_VALOR >= (SELECT SUM(L.LIQ_VALOR) FROM CON_LIQUIDACAO L"
                       " WHERE L.ID_EMPENHO = E.ID), 1, 0) FROM CON_EMPENHO E"
                       " WHERE E.ID = " + id),
                  "1");

        const TJson payment = Saved("pagamento", Payment(liquidation, 600));
        const auto paymentRace = AllAtOnce(2, [&](int i) {
            return i == 0
                       ? Send("PUT", "pagamento/",
                              Changed(payment,
                                      {"/pagValor", "/fontePagamento/0/valor",
                                       "/financeiro/0/cclValor"},
                                      100))
                       : Send("POST", "pagamento/anulacao/", PaymentAnnulment(payment, 500));
        });
        EXPECT_EQ((paymentRace[0].Status == 200) + (paymentRace[1].Status == 200), 1)
            << paymentRace[0].Body.dump() << paymentRace[1].Body.dump();
        EXPECT_EQ(Text("SELECT IIF(P.PAG_VALOR >= COALESCE((SELECT SUM(A.PAG_VALOR_ANULADO)"
                       " FROM CON_PAGAMENTO_ANUL A WHERE A.ID_PAGAMENTO = P.ID), 0), 1,"
                       " 0) FROM CON_PAGAMENTO P WHERE P.ID = " +
                       N(payment["id"].get<int>())),
                  "1");
    }
}

// The EFD-Reinf check of a payment compares the entity's CNPJ as digits: its mask, which the
// entity keeps, never refuses the payment.
TEST_F(ChangeBelowSpentOnBothEngines, APaymentGoesThroughWhileTheEntitysCnpjKeepsItsMask) {
    auto db = Session->Database();
    const std::string stored = Text("SELECT ENT_CNPJ FROM CON_ENTIDADE WHERE ENT_CODIGO = 1");
    db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_CNPJ = '11.222.333/0001-81' WHERE ENT_CODIGO = 1");
    const TJson commitment = Saved("empenho/", Commitment(500));
    const TJson liquidation = Saved("liquidacao", Liquidation(commitment, 500));
    const TAnswer paid = Send("POST", "pagamento", Payment(liquidation, 500));
    EXPECT_EQ(paid.Status, 200) << paid.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(PAG_VALOR) FROM CON_PAGAMENTO WHERE"
                   " ID_LIQUIDACAO = " + N(liquidation.value("id", 0))),
              "1|500.00");
    db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_CNPJ = ? WHERE ENT_CODIGO = 1",
                   {stored == "null" ? TFieldValue() : TFieldValue(stored)});
}

}  // namespace change_below_spent_tests
