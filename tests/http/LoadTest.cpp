// Fifty clients entering one year at once: commitments, their liquidations and payments
// spending one appropriation and one bank account, second payments of a paid liquidation, an
// annulment and a delete of one payment at once, and lists read meanwhile. Every answer is
// either a success or the pt-BR envelope, never an engine's or a transport's own text, and
// the balances the saves share add up afterwards.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

namespace load_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";
constexpr int kClients = 50;
constexpr auto kDuration = std::chrono::seconds(20);
constexpr double kFixed = 1000000.0;

class LoadTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
              " (3, 1, 'Movimento', '11111190000')",
              "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, 'Ordinário')",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (1, 2024, 1, 3, 1, '500', 0, 1, 500,"
              " '0000', 100000)"})
            db->ExecuteSql(sql);
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 201}, {"desOrgao", "02"},
            {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desCaracterizacao", "Material"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
            {"destrecCodigo", "0000"}, {"desValorFixa", kFixed}, {"reoEstmesTotal", kFixed},
            {"reoEstmes1", kFixed}, {"idOrgao", 10}};
        const TAnswer saved = Answer(
            Session->Client().Put(kRoot + "despesa/", appropriation.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        Session->Token();  // logged in before the clients share it
    }

    static httplib::Headers Context() { return {{"exercicio", "2024"}, {"competencia", "3"}}; }

    static TJson Source(const char* AValueKey, double AValue) {
        return TJson{{"fonte", 500},      {"iduso", 1},           {"desdobramento", 0},
                     {"destrecCodigo", "0000"}, {"drespCodigo", 500}, {"drgrpCodigo", 1},
                     {AValueKey, AValue}};
    }
    static TJson Commitment(double AValue) {
        return {{"empData", "15/03/2024"}, {"desCodreduzido", 201}, {"desSubelemento", "01"},
                {"creCodigo", 10},         {"tdespCodigo", 1},      {"empHistorico", "Material"},
                {"empValor", AValue},      {"empRef", 8},
                {"empenhoFonte", TJson::array({Source("valor", AValue)})}};
    }
    // A liquidation of the whole commitment, with the invoice AInvoice its reference asks for.
    static TJson Liquidation(const TJson& ACommitment, double AValue, const std::string& AInvoice) {
        const TJson invoice = {{"notNumero", AInvoice},  {"notSerie", "A"},
                               {"notObjeto", "Papel"},   {"notData", "16/03/2024"},
                               {"notValorNota", AValue}, {"notValorLiquido", AValue},
                               {"notValorDesconto", 0},  {"creCodigo", 10}};
        return {{"liqNumero", 0},
                {"notaFiscal", TJson::array({invoice})},
                {"empNEmpenho", ACommitment.value("empNEmpenho", 0)},
                {"idEmpenho", ACommitment.value("id", 0)},
                {"liqData", "16/03/2024"},
                {"liqDataatesto", "16/03/2024"},
                {"liqMes", 3},
                {"liqDia", 16},
                {"liqValor", AValue},
                {"liqHistorico", "Entrega de março"},
                {"empTipoEmpenho", 1},
                {"liquidacaoFonte", TJson::array({Source("valor", AValue)})}};
    }
    static TJson Payment(const TJson& ACommitment, const TJson& ALiquidation, double AValue) {
        const int number = ACommitment.value("empNEmpenho", 0);
        const int liquidation = ALiquidation.value("liqNumero", 0);
        TJson source = Source("valor", AValue);
        source["tipo"] = "F";
        source["cocCodigo"] = 3;
        return {{"id", 0},
                {"empNEmpenho", number},
                {"idEmpenho", ACommitment.value("id", 0)},
                {"liqNumero", liquidation},
                {"idLiquidacao", ALiquidation.value("id", 0)},
                {"pagData", "17/03/2024"},
                {"pagMes", 3},
                {"pagDia", 17},
                {"pagValor", AValue},
                {"pagHistorico", "Pagamento de março"},
                {"op", TJson::array({{{"empNNumero", number}, {"exeAno", 2024}, {"opTipo", 0},
                                      {"liqNumero", liquidation}}})},
                {"fontePagamento", TJson::array({source})},
                {"financeiro",
                 TJson::array({{{"cocCodigo", 3}, {"cclValor", AValue}, {"fonteIduso", 1},
                                {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                {"mesMes", 3}, {"docCodigo", 1}}})}};
    }
    static TJson Annulment(const TJson& ACommitment, const TJson& APayment, double AValue) {
        return {{"idPagamento", APayment.value("id", 0)},
                {"empNEmpenho", ACommitment.value("empNEmpenho", 0)},
                {"pagNumero", APayment.value("pagNumero", 1)},
                {"liqNumero", APayment.value("liqNumero", 1)},
                {"dataAnulacao", "18/03/2024"},
                {"mesAnulacao", 3},
                {"pagValorAnulado", AValue},
                {"panuMotivo", "Pagamento em duplicidade"},
                {"pagamentoFonteAnul",
                 TJson::array({{{"tipo", "F"}, {"cocCodigo", 3}, {"iduso", 1}, {"fonte", 500},
                                {"desdobramento", 0}, {"anulado", AValue}}})}};
    }

    // Every answer the clients got, by what was asked and how it ended.
    struct TTally {
        std::mutex Lock;
        std::map<std::string, int> Counts;
        std::vector<std::string> Foreign;  // refusals that are not a pt-BR envelope
        void Add(const std::string& AWhat, const httplib::Result& ARes) {
            std::string foreign;
            std::string kind;
            if (!ARes) {
                kind = "sem resposta";
                foreign = AWhat + ": " + httplib::to_string(ARes.error());
            } else {
                kind = std::to_string(ARes->status);
                if (ARes->status >= 300 && !IsEnvelope(ARes->body))
                    foreign = AWhat + " " + kind + ": " + ARes->body.substr(0, 300);
                else if (ARes->status >= 300)
                    kind += " " + Texts(TJson::parse(ARes->body)).substr(0, 90);
            }
            std::lock_guard<std::mutex> guard(Lock);
            ++Counts[AWhat + " " + kind];
            if (!foreign.empty() && Foreign.size() < 20)
                Foreign.push_back(foreign);
        }
        // A refusal in the envelope whose texts carry no engine or library words.
        static bool IsEnvelope(const std::string& ABody) {
            const TJson body = TJson::parse(ABody, nullptr, false);
            if (!body.is_object() || body.value("status", true) != false ||
                (body.value("message", "").empty() && body.value("error", "").empty() &&
                 !body["data"].is_array()))
                return false;
            static const std::regex foreign(
                "deadlock|conflict|concurrent|erased|lock time|SQL|Dynamic|Unable|network"
                "|violation|constraint|exception|Internal Server Error|error|failed|/tmp|/work",
                std::regex::icase);
            return !std::regex_search(Texts(body), foreign);
        }
        // The texts a refusal shows: its message, its error and its entries' messages.
        static std::string Texts(const TJson& ABody) {
            std::string texts = ABody.value("message", "") + ABody.value("error", "");
            const TJson& data = ABody["data"];
            if (data.is_string())
                texts += "|" + data.get<std::string>();
            for (const TJson& entry : data.is_array() ? data : TJson::array())
                if (entry.is_object())
                    texts += "|" + entry.value("message", "");
            return texts;
        }
    };

    static httplib::Result Send(httplib::Client& AClient, const std::string& AMethod,
                                const std::string& APath, const TJson& ABody = TJson()) {
        const std::string path = kRoot + APath;
        if (AMethod == "GET")
            return AClient.Get(path, Context());
        if (AMethod == "DELETE")
            return AClient.Delete(path, Context());
        return AClient.Post(path, Context(), ABody.dump(), "application/json");
    }
    static TJson DataOf(const httplib::Result& ARes) {
        if (!ARes || ARes->status != 200)
            return TJson();
        const TJson body = TJson::parse(ARes->body, nullptr, false);
        return body.is_object() ? body.value("data", TJson()) : TJson();
    }

    // A delete of APath sent on a connection of its own, while the caller saves what depends on
    // the record: one of the two wins, and the other is refused.
    static std::thread Racing(TTally& ATally, const std::string& AWhat, const std::string& APath) {
        return std::thread([&ATally, AWhat, APath] {
            auto other = Session->Client();
            other.set_read_timeout(60, 0);
            ATally.Add(AWhat, Send(other, "DELETE", APath));
        });
    }
    static std::string IdOf(const TJson& AData) { return AData.value("id", TJson(0)).dump(); }

    // One client's round: a commitment, its liquidation and payment, and a list. The second of
    // every four rounds deletes the commitment while it is liquidated, the third the liquidation
    // while it is paid; the fourth pays the paid liquidation again, then annuls and deletes the
    // payment at once.
    static void Round(int AClient, int ARound, TTally& ATally) {
        auto client = Session->Client();
        client.set_read_timeout(60, 0);
        const double value = 10.0 + AClient % 7;
        httplib::Result res = Send(client, "POST", "empenho/", Commitment(value));
        ATally.Add("empenho", res);
        const TJson commitment = DataOf(res);
        if (commitment.is_null())
            return;
        std::thread remover;
        if (ARound % 4 == 1)
            remover = Racing(ATally, "exclusão do empenho", "empenho/" + IdOf(commitment));
        res = Send(client, "POST", "liquidacao", Liquidation(commitment, value,
                                   std::to_string(AClient) + "-" + std::to_string(ARound)));
        if (remover.joinable())
            remover.join();
        ATally.Add("liquidacao", res);
        const TJson liquidation = DataOf(res);
        if (liquidation.is_null())
            return;
        if (ARound % 4 == 2)
            remover = Racing(ATally, "exclusão da liquidação", "liquidacao/" + IdOf(liquidation));
        res = Send(client, "POST", "pagamento", Payment(commitment, liquidation, value));
        if (remover.joinable())
            remover.join();
        ATally.Add("pagamento", res);
        const TJson payment = DataOf(res);
        res = Send(client, "GET", ARound % 2 ? "empenho/?page=1&limit=20" : "pagamento/?page=1");
        ATally.Add("lista", res);
        if (payment.is_null() || ARound % 4 != 3)
            return;
        ATally.Add("segundo pagamento",
                   Send(client, "POST", "pagamento", Payment(commitment, liquidation, value)));
        remover = Racing(ATally, "exclusão do pagamento", "pagamento/" + IdOf(payment));
        ATally.Add("anulação do pagamento", Send(client, "POST", "pagamento/anulacao/",
                                                 Annulment(commitment, payment, value)));
        remover.join();
    }

    static double Sum(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["S"].AsFloat();
    }
};

TEST_F(LoadTest, ParallelClientsEnteringOneYearGetOnlyPortugueseRefusalsAndKeepTheBalances) {
    TTally tally;
    const auto until = std::chrono::steady_clock::now() + kDuration;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
        clients.emplace_back([&, i] {
            for (int round = 0; std::chrono::steady_clock::now() < until; ++round)
                Round(i, round, tally);
        });
    for (auto& client : clients) client.join();

    std::string counts;
    for (const auto& [what, count] : tally.Counts)
        counts += what + " × " + std::to_string(count) + "\n";
    RecordProperty("answers", counts);
    std::cout << counts;
    for (const std::string& foreign : tally.Foreign) ADD_FAILURE() << foreign;
    EXPECT_GT(tally.Counts["pagamento 200"], kClients) << counts;
    EXPECT_GT(tally.Counts["exclusão da liquidação 200"], 0) << counts;
    EXPECT_GT(tally.Counts["exclusão do empenho 200"], 0) << counts;

    // What was committed, liquidated and paid adds up on every row the saves share.
    const double committed = Sum("SELECT COALESCE(SUM(EMP_VALOR), 0) S FROM CON_EMPENHO"
                                 " WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1");
    EXPECT_GT(committed, 0);
    EXPECT_EQ(Sum("SELECT COUNT(*) S FROM CON_LIQUIDACAO L JOIN CON_EMPENHO E ON E.ID ="
                  " L.ID_EMPENHO WHERE L.LIQ_VALOR > E.EMP_VALOR"), 0);
    EXPECT_EQ(Sum("SELECT COUNT(*) S FROM (SELECT P.ID_LIQUIDACAO, SUM(P.PAG_VALOR) V FROM"
                  " CON_PAGAMENTO P WHERE P.PAG_NUMERO > 0 GROUP BY P.ID_LIQUIDACAO) P JOIN"
                  " CON_LIQUIDACAO L ON L.ID = P.ID_LIQUIDACAO WHERE P.V > L.LIQ_VALOR"), 0);
    // Nothing outlives what it hangs on.
    EXPECT_EQ(Sum("SELECT COUNT(*) S FROM CON_LIQUIDACAO L WHERE NOT EXISTS (SELECT 1 FROM"
                  " CON_EMPENHO E WHERE E.ID = L.ID_EMPENHO)"), 0);
    EXPECT_EQ(Sum("SELECT COUNT(*) S FROM CON_PAGAMENTO P WHERE NOT EXISTS (SELECT 1 FROM"
                  " CON_LIQUIDACAO L WHERE L.ID = P.ID_LIQUIDACAO)"), 0);
    // No annulment outlives its payment, and what was paid less what was annulled never
    // passes the liquidation.
    EXPECT_EQ(Sum("SELECT COUNT(*) S FROM CON_PAGAMENTO_ANUL A WHERE NOT EXISTS (SELECT 1 FROM"
                  " CON_PAGAMENTO P WHERE P.ID = A.ID_PAGAMENTO)"), 0);
    EXPECT_EQ(Sum("SELECT COUNT(*) S FROM CON_LIQUIDACAO L WHERE L.EXE_ANO = 2024 AND"
                  " (SELECT COALESCE(SUM(PAG_VALOR), 0) FROM CON_PAGAMENTO P WHERE P.ID_LIQUIDACAO"
                  " = L.ID) - (SELECT COALESCE(SUM(A.PAG_VALOR_ANULADO), 0) FROM CON_PAGAMENTO_ANUL"
                  " A JOIN CON_PAGAMENTO P ON P.ID = A.ID_PAGAMENTO WHERE P.ID_LIQUIDACAO = L.ID)"
                  " NOT BETWEEN 0 AND L.LIQ_VALOR"), 0);
    // Each commitment number is given once.
    EXPECT_EQ(Sum("SELECT COUNT(*) S FROM (SELECT EMP_N_EMPENHO FROM CON_EMPENHO WHERE"
                  " EXE_ANO = 2024 AND ENT_CODIGO = 1 GROUP BY EMP_N_EMPENHO HAVING"
                  " COUNT(*) > 1)"), 0);
}

}  // namespace load_tests
