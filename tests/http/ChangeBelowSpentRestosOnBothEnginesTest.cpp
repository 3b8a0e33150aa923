// A restos document changed below what its children already took, over HTTP with the documents
// entered through the routes: a restos commitment below its liquidations, payments and
// cancellations, a restos liquidation below its payments and annulments, a restos payment below
// its annulment, and a payment changed by the payment lot below its annulments. Each is
// accepted at exactly what was taken and refused one cent below, with the stored value read
// back; a change and a child save that race never take the document below its children. A
// payment annulment of a fully liquidated commitment can be deleted. The suite runs on both
// engines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace change_below_spent_restos_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";
constexpr int kAppropriation = 7401;
constexpr int kAccount = 741;

class ChangeBelowSpentRestosOnBothEngines : public testing_support::TSessionSuite {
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
                 " VALUES (741, 2024, '2001', 'Manutenção')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (741, 741, 2024, 1, '02', '01', 'Obras')",
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ,"
                 " CRE_PORTECREDOR) VALUES (741, 'Construtora Sul', 'J', '11222333000181', 1)",
                 "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (741,"
                 " 'Ordinário')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
                 " (741, 1, 'Movimento', '11111190000')",
                 "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
                 " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
                 " DESTREC_CODIGO, SALDO_INICIAL) VALUES (741, 2024, 1, 741, 1, '500', 0, 1, 500,"
                 " '0000000', 1000000)",
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
                 " MATCHING (ENT_CODIGO)"})
            db->ExecuteSql(sql);
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", kAppropriation},
            {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", "04"},
            {"desSubfuncao", "122"}, {"desPrograma", "0001"}, {"desProjat", "2001"},
            {"desC1", "3"}, {"desC2", "3"}, {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"},
            {"desC6", "00"}, {"desCaracterizacao", "Material"}, {"fonteIduso", 1},
            {"fonteRecursos", "500"}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
            {"drespCodigo", 500}, {"destrecCodigo", "0000000"}, {"desValorFixa", 1000000.0},
            {"reoEstmesTotal", 1000000.0}, {"reoEstmes1", 1000000.0}, {"idOrgao", 741}};
        const TAnswer saved = Send("PUT", "despesa/", appropriation, 3);
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }

    // The restos documents are of January, the ordinary ones of March.
    static TAnswer Send(const std::string& AMethod, const std::string& APath, const TJson& ABody,
                        int AMonth = 1) {
        auto client = Session->Client();
        const httplib::Headers month = {{"competencia", std::to_string(AMonth)}};
        const std::string body = ABody.dump();
        if (AMethod == "PUT")
            return Answer(client.Put(kRoot + APath, month, body, "application/json"));
        if (AMethod == "DELETE")
            return Answer(client.Delete(kRoot + APath, month));
        return Answer(client.Post(kRoot + APath, month, body, "application/json"));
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
    static std::string N(long long AValue) { return std::to_string(AValue); }

    // The document the route saved, as it answered it.
    static TJson Saved(const std::string& APath, const TJson& ABody, int AMonth = 1) {
        const TAnswer answer = Send("POST", APath, ABody, AMonth);
        EXPECT_EQ(answer.Status, 200) << APath << " " << answer.Body.dump()
                                      << Session->Server().Console();
        TJson data = answer.Status == 200 ? answer.Body["data"] : TJson::object();
        if (data.is_object())
            data.erase("processoContabilizacao");
        return data;
    }
    static TJson Changed(TJson ADocument, const std::vector<std::string>& AAmounts, double AValue) {
        for (const std::string& pointer : AAmounts)
            ADocument[TJson::json_pointer(pointer)] = AValue;
        return ADocument;
    }

    // Restos commitment ANumero of 2023, unprocessed, from source 1.500.
    static TJson RestosCommitment(int ANumero, double AValue) {
        return {{"empNEmpenho", ANumero}, {"empAno", 2023}, {"empData", "10/05/2023"},
                {"empDia", 10}, {"mesMes", 5}, {"empTipoEmpenho", 1}, {"creCodigo", 741},
                {"tdespCodigo", 1}, {"empHistorico", "Obra da escola"}, {"desOrgao", "02"},
                {"desUnidade", "001"}, {"desFuncao", "12"}, {"desSubfuncao", "361"},
                {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
                {"desC3", "90"}, {"desC4", "39"}, {"desC5", "00"}, {"desC6", "00"},
                {"desSubelemento", "01"}, {"desCodreduzido", 61}, {"empValor", AValue},
                {"empDisponivel", AValue}, {"empLiquidado", 0}, {"empPago", 0}, {"empRef", 8},
                {"empSupFundos", 0}, {"resProcessado", 0}, {"fonteIduso", 1},
                {"fonteRecursos", "500"},
                {"empenhoRestosFonte",
                 TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                {"valor", AValue}, {"processado", 0}, {"drgrpCodigo", 1}}})}};
    }
    static TJson RestosCancel(int AIdEmpenho, int ANumero, double AValue) {
        return {{"idEmpenho", AIdEmpenho}, {"empNEmpenho", ANumero}, {"anuData", "12/01/2024"},
                {"anuDia", 12}, {"mesMes", 1}, {"anuTipo", 1}, {"anuValor", AValue},
                {"obsCancelamento", "Cancelamento por decreto"}, {"decNdecreto", 4},
                {"decAno", 2024},
                {"conEmpenhoRestosAnulacaoFonArray",
                 TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                {"valorAnulacao", AValue}, {"drgrpCodigo", 1},
                                {"drespCodigo", 500}, {"destrecCodigo", "0000000"}}})}};
    }
    static TJson RestosLiquidation(int AIdEmpenho, int ANumero, double AValue) {
        return {{"liqNumero", 0}, {"idEmpenho", AIdEmpenho}, {"empNEmpenho", ANumero},
                {"empAno", 2023}, {"liqData", "15/01/2024"}, {"liqMes", 1}, {"liqDia", 15},
                {"liqHistorico", "Medição da obra"}, {"liqValor", AValue}, {"liqTipo", 1},
                {"pessMatricula", 77},
                {"liquidacaoRestosFonte",
                 TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                {"valor", AValue}}})}};
    }
    static TJson RestosLiquidationAnnulment(const TJson& ALiquidation, double AValue) {
        return {{"lanuCodigo", 0}, {"liqNumero", ALiquidation["liqNumero"]},
                {"empNEmpenho", ALiquidation["empNEmpenho"]}, {"empAno", 2023},
                {"idLiquidacao", ALiquidation["id"]}, {"lanuData", "16/01/2024"},
                {"lanuMes", 1}, {"lanuDia", 16}, {"lanuValor", AValue},
                {"liqMotivo", "Medição a maior"},
                {"liquidacaoAnulacaoFonte",
                 TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                {"destrecCodigo", "0000000"}, {"valorAnulacao", AValue}}})}};
    }
    static TJson RestosPayment(int AIdEmpenho, int ANumero, int ALiquidacao, double AValue) {
        return {{"id", 0}, {"idEmpenho", AIdEmpenho}, {"empNEmpenho", ANumero}, {"empAno", 2023},
                {"pagNumero", 0}, {"pagData", "20/01/2024"}, {"pagMes", 1}, {"pagDia", 20},
                {"pagValor", AValue}, {"pagHistorico", "Pagamento da medição"},
                {"op", TJson::array({TJson::object()})},
                {"fontePagamento",
                 TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500},
                                {"desdobramento", 0}, {"cocCodigo", kAccount},
                                {"valor", AValue}}})},
                {"pagamentoLiquidacao",
                 TJson::array({{{"liqNumero", ALiquidacao}, {"iduso", 1}, {"fonte", 500},
                                {"liqValor", AValue}}})},
                {"financeiro",
                 TJson::array({{{"cocCodigo", kAccount}, {"cclValor", AValue}, {"fonteIduso", 1},
                                {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                {"docCodigo", 1}}})}};
    }
    static TJson RestosPaymentAnnulment(TJson APayment, double AValue) {
        APayment["dataAnulacao"] = "21/01/2024";
        APayment["mesAnulacao"] = 1;
        APayment["obsCancelamento"] = "Pagamento em duplicidade";
        APayment["valorAnulacao"] = AValue;
        APayment["pagamentoLiquidacao"][0]["liqValorAnulado"] = AValue;
        APayment["fontePagamento"][0]["anulado"] = AValue;
        return APayment;
    }
    static const TJson& PaymentPointers() {
        static const TJson pointers = {"/pagValor", "/fontePagamento/0/valor",
                                       "/pagamentoLiquidacao/0/liqValor",
                                       "/financeiro/0/cclValor"};
        return pointers;
    }

    // Ordinary documents of March 2024.
    static TJson Source(const char* AMember, double AValue) {
        return {{"iduso", 1},       {"fonte", 500},       {"desdobramento", 0},
                {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000000"},
                {AMember, AValue}};
    }
    static TJson Commitment(double AValue) {
        return {{"empData", "05/03/2024"}, {"desCodreduzido", kAppropriation},
                {"desSubelemento", "01"},  {"creCodigo", 741},
                {"tdespCodigo", 741},      {"empHistorico", "Reforma da escola"},
                {"empValor", AValue},      {"empRef", 5},
                {"empenhoFonte", TJson::array({Source("valor", AValue)})}};
    }
    static TJson Liquidation(const TJson& ACommitment, double AValue) {
        return {{"liqNumero", 0}, {"empNEmpenho", ACommitment["empNEmpenho"]},
                {"idEmpenho", ACommitment["id"]}, {"liqData", "10/03/2024"},
                {"liqDataatesto", "10/03/2024"}, {"liqMes", 3}, {"liqDia", 10},
                {"liqValor", AValue}, {"liqHistorico", "Medição de março"},
                {"liquidacaoFonte", TJson::array({Source("valor", AValue)})}};
    }
    static TJson Payment(const TJson& ALiquidation, double AValue) {
        return {{"id", 0}, {"empNEmpenho", ALiquidation["empNEmpenho"]},
                {"idEmpenho", ALiquidation["idEmpenho"]},
                {"liqNumero", ALiquidation["liqNumero"]}, {"idLiquidacao", ALiquidation["id"]},
                {"pagData", "15/03/2024"}, {"pagMes", 3}, {"pagDia", 15}, {"pagValor", AValue},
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
        return {{"idPagamento", APayment["id"]}, {"empNEmpenho", APayment["empNEmpenho"]},
                {"pagNumero", APayment["pagNumero"]}, {"liqNumero", APayment["liqNumero"]},
                {"dataAnulacao", "16/03/2024"}, {"mesAnulacao", 3},
                {"pagValorAnulado", AValue}, {"panuMotivo", "Pagamento em duplicidade"},
                {"pagamentoFonteAnul",
                 TJson::array({{{"tipo", "F"}, {"cocCodigo", 0}, {"iduso", 1}, {"fonte", 500},
                                {"desdobramento", 0}, {"anulado", AValue}}})}};
    }

    // A change accepted, or refused with ARefusal alone.
    static void ExpectChange(const TAnswer& AAnswer, bool AAccepted, const std::string& ARefusal) {
        if (AAccepted) {
            EXPECT_EQ(AAnswer.Status, 200) << AAnswer.Body.dump() << Session->Server().Console();
        } else {
            EXPECT_EQ(AAnswer.Status, 400) << AAnswer.Body.dump();
            EXPECT_EQ(Messages(AAnswer), std::vector<std::string>{ARefusal})
                << AAnswer.Body.dump();
        }
    }
};

struct TCase {
    double Value;
    bool Accepted;
    std::string Stored;
};

TEST_F(ChangeBelowSpentRestosOnBothEngines,
       ARestosCommitmentIsNeverChangedBelowItsLiquidationsAndCancellations) {
    const TJson saved = Saved("empenhorestos/", RestosCommitment(171, 1000));
    const int id = saved.value("id", 0);
    ASSERT_GT(id, 0);
    Saved("liquidacaorestos/", RestosLiquidation(id, 171, 600));
    Saved("empenhorestos/anulacao/", RestosCancel(id, 171, 200));
    TJson body = RestosCommitment(171, 1000);
    body["id"] = id;
    body["empenhoRestosFonte"][0]["id"] =
        std::stoi(Text("SELECT MIN(ID) FROM CON_EMPENHO_RESTOS_FONTE WHERE ID_EMPENHO = " + N(id)));
    const std::string refusal =
        "empValor: O valor não pode ser menor que o já liquidado e anulado (800,00).";
    for (const TCase& c : {TCase{500, false, "1000.00"}, TCase{799.99, false, "1000.00"},
                           TCase{800, true, "800.00"}}) {
        SCOPED_TRACE(c.Value);
        ExpectChange(Send("PUT", "empenhorestos/",
                          Changed(body, {"/empValor", "/empDisponivel",
                                         "/empenhoRestosFonte/0/valor"},
                                  c.Value)),
                     c.Accepted, refusal);
        EXPECT_EQ(Text("SELECT EMP_VALOR || '' FROM CON_EMPENHO_RESTOS WHERE ID = " + N(id)), c.Stored);
    }
}

TEST_F(ChangeBelowSpentRestosOnBothEngines,
       ARestosLiquidationIsNeverChangedBelowItsPaymentsAndAnnulments) {
    const int id = Saved("empenhorestos/", RestosCommitment(172, 1000)).value("id", 0);
    ASSERT_GT(id, 0);
    TJson liquidation = Saved("liquidacaorestos/", RestosLiquidation(id, 172, 600));
    ASSERT_FALSE(liquidation.empty());
    Saved("liquidacaorestosanul", RestosLiquidationAnnulment(liquidation, 200));
    Saved("pagamentorestos/", RestosPayment(id, 172, liquidation["liqNumero"].get<int>(), 100));
    TJson body = RestosLiquidation(id, 172, 600);
    body["id"] = liquidation["id"];
    body["liqNumero"] = liquidation["liqNumero"];
    body["liquidacaoRestosFonte"][0]["id"] = std::stoi(
        Text("SELECT MIN(ID) FROM CON_LIQUIDACAO_RESTOS_FONTE WHERE ID_LIQUIDACAO = " +
             N(liquidation["id"].get<int>())));
    const std::string where =
        " FROM CON_LIQUIDACAO_RESTOS WHERE ID = " + N(liquidation["id"].get<int>());
    const std::string refusal =
        "liqValor: O valor não pode ser menor que o já pago e anulado (300,00).";
    for (const TCase& c : {TCase{100, false, "600.00"}, TCase{299.99, false, "600.00"},
                           TCase{300, true, "300.00"}}) {
        SCOPED_TRACE(c.Value);
        ExpectChange(Send("PUT", "liquidacaorestos/",
                          Changed(body, {"/liqValor", "/liquidacaoRestosFonte/0/valor"}, c.Value)),
                     c.Accepted, refusal);
        EXPECT_EQ(Text("SELECT LIQ_VALOR || ''" + where), c.Stored);
    }
    // Nothing is left to pay.
    EXPECT_EQ(Send("POST", "pagamentorestos/",
                   RestosPayment(id, 172, liquidation["liqNumero"].get<int>(), 0.01))
                  .Status,
              400);
}

TEST_F(ChangeBelowSpentRestosOnBothEngines, ARestosPaymentIsNeverChangedBelowItsAnnulment) {
    const int id = Saved("empenhorestos/", RestosCommitment(173, 1000)).value("id", 0);
    ASSERT_GT(id, 0);
    const TJson liquidation = Saved("liquidacaorestos/", RestosLiquidation(id, 173, 600));
    const TJson payment =
        Saved("pagamentorestos/", RestosPayment(id, 173, liquidation["liqNumero"].get<int>(), 500));
    ASSERT_FALSE(payment.empty());
    Saved("pagamentorestos/anulacao/", RestosPaymentAnnulment(payment, 300));
    const std::string where = " FROM CON_PAGAMENTO_RESTOS WHERE ID = " + N(payment["id"].get<int>());
    ASSERT_EQ(Text("SELECT VALOR_ANULACAO || ''" + where), "300.00");
    const std::string refusal = "pagValor: O valor não pode ser menor que o já anulado (300,00).";
    std::vector<std::string> pointers;
    for (const auto& p : PaymentPointers()) pointers.push_back(p.get<std::string>());
    for (const TCase& c : {TCase{100, false, "500.00"}, TCase{299.99, false, "500.00"},
                           TCase{300, true, "300.00"}}) {
        SCOPED_TRACE(c.Value);
        ExpectChange(Send("PUT", "pagamentorestos/", Changed(payment, pointers, c.Value)),
                     c.Accepted, refusal);
        EXPECT_EQ(Text("SELECT PAG_VALOR || ''" + where), c.Stored);
    }
}

// A restos liquidation's change and a payment of it that race run one after the other under
// the liquidation's lock: the payments never exceed the liquidation.
TEST_F(ChangeBelowSpentRestosOnBothEngines, ARestosChangeAndAPaymentThatRaceNeverExceedIt) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int number = 180 + round;
        const int id = Saved("empenhorestos/", RestosCommitment(number, 1000)).value("id", 0);
        ASSERT_GT(id, 0);
        const TJson liquidation = Saved("liquidacaorestos/", RestosLiquidation(id, number, 600));
        const int liq = liquidation["liqNumero"].get<int>();
        Saved("pagamentorestos/", RestosPayment(id, number, liq, 300));
        TJson body = RestosLiquidation(id, number, 300);
        body["id"] = liquidation["id"];
        body["liqNumero"] = liq;
        body["liquidacaoRestosFonte"][0]["id"] = std::stoi(
            Text("SELECT MIN(ID) FROM CON_LIQUIDACAO_RESTOS_FONTE WHERE ID_LIQUIDACAO = " +
                 N(liquidation["id"].get<int>())));
        const auto race = AllAtOnce(2, [&](int i) {
            return i == 0 ? Send("PUT", "liquidacaorestos/", body)
                          : Send("POST", "pagamentorestos/", RestosPayment(id, number, liq, 300));
        });
        EXPECT_EQ((race[0].Status == 200) + (race[1].Status == 200), 1)
            << race[0].Body.dump() << race[1].Body.dump();
        EXPECT_EQ(Text("SELECT IIF(L.LIQ_VALOR >= (SELECT SUM(P.LIQ_VALOR)"
                       " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO P WHERE P.EMP_N_EMPENHO ="
                       " L.EMP_N_EMPENHO AND P.EMP_ANO = L.EMP_ANO AND P.LIQ_NUMERO ="
                       " L.LIQ_NUMERO AND P.EXE_ANO = L.EXE_ANO), 1, 0)"
                       " FROM CON_LIQUIDACAO_RESTOS L WHERE L.ID = " +
                       N(liquidation["id"].get<int>())),
                  "1");
    }
}

// The payment lot that changes a stored payment checks it as a single change does.
TEST_F(ChangeBelowSpentRestosOnBothEngines, APaymentChangedByTheLotIsNeverBelowItsAnnulments) {
    const TJson commitment = Saved("empenho/", Commitment(1000), 3);
    const TJson liquidation = Saved("liquidacao", Liquidation(commitment, 1000), 3);
    const TJson payment = Saved("pagamento", Payment(liquidation, 600), 3);
    ASSERT_FALSE(payment.empty());
    Saved("pagamento/anulacao/", PaymentAnnulment(payment, 500), 3);
    const std::string where = " FROM CON_PAGAMENTO WHERE ID = " + N(payment["id"].get<int>());
    for (const TCase& c : {TCase{499.99, false, "600.00"}, TCase{500, true, "500.00"}}) {
        SCOPED_TRACE(c.Value);
        TJson item = Changed(payment, {"/pagValor", "/financeiro/0/cclValor"}, c.Value);
        item["pagHistorico"] = "";
        item.erase("op");
        item.erase("fontePagamento");
        const TAnswer started =
            Send("POST", "pagamentoLote", TJson{{"conPagamentoLote", TJson::array({item})}}, 3);
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const TJson ended = WaitProtocol(started.Body["data"].value("id", ""));
        // The job refuses the whole lot (status 4) one cent below, and writes it at the floor.
        EXPECT_EQ(ended.value("status", -1), c.Accepted ? 2 : 4) << ended.dump();
        EXPECT_EQ(Text("SELECT PAG_VALOR || ''" + where), c.Stored);
    }
}

// Deleting a payment annulment pays the liquidation again: a fully liquidated commitment, with
// nothing free, has one deleted; one that would pay past the liquidation is refused.
TEST_F(ChangeBelowSpentRestosOnBothEngines, APaymentAnnulmentOfAFullyLiquidatedCommitmentIsDeleted) {
    const TJson commitment = Saved("empenho/", Commitment(1000), 3);
    const TJson liquidation = Saved("liquidacao", Liquidation(commitment, 1000), 3);
    const TJson payment = Saved("pagamento", Payment(liquidation, 1000), 3);
    const TJson annulment = Saved("pagamento/anulacao/", PaymentAnnulment(payment, 400), 3);
    ASSERT_TRUE(annulment.contains("id")) << annulment.dump();
    const std::string commitmentRow =
        " FROM CON_EMPENHO WHERE ID = " + N(commitment["id"].get<int>());
    EXPECT_EQ(Text("SELECT EMP_DISPONIVEL || ''" + commitmentRow), "0.00");
    // A second payment takes back what the annulment gave: the delete would pay 1.400,00 of 1.000,00.
    const TJson again = Saved("pagamento", Payment(liquidation, 400), 3);
    const std::string annulled = " FROM CON_PAGAMENTO_ANUL WHERE ID_PAGAMENTO = " +
                                 N(payment["id"].get<int>());
    const TAnswer refused =
        Send("DELETE", "pagamento/anulacao/" + N(annulment["id"].get<int>()), {}, 3);
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(Messages(refused),
              std::vector<std::string>{"PANU_NUMERO: Não é possível excluir a anulação, porque a "
                                       "liquidação não possui saldo disponível suficiente para a "
                                       "operação."})
        << refused.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*)" + annulled), "1");
    ASSERT_EQ(Send("DELETE", "pagamento/" + N(again["id"].get<int>()), {}, 3).Status, 200);
    const TAnswer deleted =
        Send("DELETE", "pagamento/anulacao/" + N(annulment["id"].get<int>()), {}, 3);
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*)" + annulled), "0");
    // The liquidation is paid in full again: nothing more is payable.
    EXPECT_EQ(Send("POST", "pagamento", Payment(liquidation, 0.01), 3).Status, 400);
}

}  // namespace change_below_spent_restos_tests
