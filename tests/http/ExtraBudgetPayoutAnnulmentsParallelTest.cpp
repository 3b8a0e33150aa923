// The annulments of extra-budget payouts over HTTP: an annulment that does not say what each
// link gets back gives its value back to the payout's links in their order, so the receipts
// they name may be paid out or annulled again by that amount; payouts of one receipt and their
// annulments sent at once by many clients run one after the other on the bank account and the
// receipt, each answered within its bound and never with the engine's text, while reads go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <latch>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/ClientData.hpp"

namespace extra_payout_annulment_parallel_tests {

using TJson = nlohmann::ordered_json;
using TClock = std::chrono::steady_clock;

const std::string kReceipts = "/api/v1/torvane/contabil/lancmovextrareceita/";
const std::string kPayouts = "/api/v1/torvane/contabil/movimentoextra";

class ExtraBudgetPayoutAnnulmentsParallelTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        const TFieldValue uf(TLibFunctions::getVersaoEstado());
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
                       " PCASP_CODIGO) VALUES (85, 1, 'Arrecadação', '11111190000')");
        db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                       " ORG_UNIDADE, ORG_DESCRICAO) VALUES (982024, 1, 2024, 1, '02', '001',"
                       " 'Fazenda')");
        db->ExecuteSql("INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                       " DESCRICAO) VALUES (2024, '218810101', ?, 'Consignações')",
                       {uf});
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES"
                       " (501, 'ISS de terceiros')");
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (ID, TCE_CODIGO, EXE_ANO,"
                       " ENT_CODIGO, PCASP_CODIGO) VALUES (2024, 501, 2024, 1, '218810101')");
        db->ExecuteSql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                       " DESCRICAO) VALUES ('500', 2024, ?, 'Recursos livres')",
                       {uf});
        db->ExecuteSql("INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                       " DESCRICAO) VALUES (0, 2024, ?, 'Sem desdobramento')",
                       {uf});
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES"
                       " (983, 'Fisco municipal', 'J')");
        // Account 85 opens with more than every payout together: only the receipt limits them.
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
                       " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO,"
                       " DRESP_CODIGO, DESTREC_CODIGO, SALDO_INICIAL) VALUES (9860, 2024, 1, 85,"
                       " 1, '500', 0, 1, 500, '0000000', 100000)");
    }
    void SetUp() override {
        for (const char* table :
             {"CON_LANC_MOV_EXTRA_RECEITA", "CON_CC_LANCAMENTOS", "CON_LC_MV_EXTRA_REC_ANUL_FONTE",
              "CON_LANC_MOV_EXTRA_VINC", "CON_LANC_MOVIMENTO_EXTRA", "CON_LANC_MOVIMENTO_EXT_ANU_FONT",
              "CON_OP", "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
    }

    // A request and how long it took to be answered.
    struct TTimed {
        TAnswer Answer;
        double Seconds = 0;
    };
    static TTimed Send(const std::string& AMethod, const std::string& APath,
                       const TJson& ABody = {}) {
        httplib::Client client = Session->Client();
        client.set_read_timeout(60, 0);
        const httplib::Headers context{{"exercicio", "2024"}, {"competencia", "3"}};
        const auto start = TClock::now();
        TTimed timed;
        if (AMethod == "POST")
            timed.Answer = Answer(client.Post(APath, context, ABody.dump(), "application/json"));
        else if (AMethod == "DELETE")
            timed.Answer = Answer(client.Delete(APath, context));
        else
            timed.Answer = Answer(client.Get(APath, context));
        timed.Seconds = std::chrono::duration<double>(TClock::now() - start).count();
        return timed;
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static long long Cents(const std::string& ASql) {
        return std::llround(std::stod(Text(ASql)) * 100);
    }
    static TJson Bank(double AValue) {
        return TJson{{"cocCodigo", 85},      {"cclValor", AValue},       {"fonteIduso", 1},
                     {"fonteRecursos", 500}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                     {"drespCodigo", 500},   {"destrecCodigo", "0000000"}, {"docCodigo", 1}};
    }
    struct TReceipt {
        int Id = 0;
        int Number = 0;
    };
    // A typed receipt of AValue on 15/03/2024 into account 85.
    static TReceipt Receipt(double AValue) {
        const TJson body{{"movNlanc", 0},           {"movTipo", "N"},
                         {"tceCodigo", 501},        {"tceDescricao", "ISS de terceiros"},
                         {"orgCodigo", 1},          {"idOrgao", 982024},
                         {"movData", "15/03/2024"}, {"movMes", 3},
                         {"movDia", 15},            {"movValor", AValue},
                         {"movHistorico", "ISS retido por terceiros"},
                         {"fonteIduso", 1},         {"fonteRecursos", "500"},
                         {"desdobramentoFonte", 0}, {"entInterferencia", 0},
                         {"receitaFinanceiro", TJson::array({Bank(AValue)})}};
        const TAnswer saved = Send("POST", kReceipts, body).Answer;
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return {saved.Body["data"].value("id", 0), saved.Body["data"].value("movNlanc", 0)};
    }
    static TJson Link(const TReceipt& AReceipt, double AValue) {
        return TJson{{"cocCodigo", 85},        {"movNlancRec", AReceipt.Number},
                     {"exeAnoRec", 2024},      {"entCodigoRec", 1},
                     {"idMovnlancrec", AReceipt.Id}, {"movValor", AValue},
                     {"tceCodigo", 501}};
    }
    // A payout of AValue out of receipt AReceipt, from account 85.
    static TTimed Pay(const TReceipt& AReceipt, double AValue) {
        return Pay(AValue, TJson::array({Link(AReceipt, AValue)}));
    }
    // A payout of AValue with the links ALinks, from account 85.
    static TTimed Pay(double AValue, const TJson& ALinks) {
        const TJson payout = {
            {"movNlanc", 0},          {"movData", "18/03/2024"}, {"movMes", 3},
            {"movDia", 18},           {"movValor", AValue},      {"movHistorico", "Repasse do ISS"},
            {"tceCodigo", 501},       {"orgCodigo", 1},          {"idOrgao", 982024},
            {"orgao", "02"},          {"unidade", "001"},        {"codCredor", 983},
            {"fonteIduso", 1},        {"fonteRecursos", "500"},  {"desdobramentoFonte", 0},
            {"conOp", TJson::array({{{"id", 0}}})},
            {"conCcLancamentos", TJson::array({Bank(AValue)})},
            {"conLancMovExtraVincs", ALinks}};
        return Send("POST", kPayouts, payout);
    }
    // The annulment of AValue of the saved payout APayout, sent back as the save answered it:
    // its links do not say what they get back.
    static TTimed AnnulPayout(const TAnswer& APayout, double AValue) {
        TJson body = APayout.Body["data"];
        body.erase("processoContabilizacao");
        body["dataAnulacao"] = "20/03/2024";
        body["anuMotivo"] = "Pago a maior";
        body["pagValorAnulado"] = AValue;
        body["fonteAnulacao"] = TJson::array({{{"anulacao", AValue}, {"cocCodigo", 85},
                                               {"iduso", 1}, {"fonteRecursos", 500},
                                               {"desdobramentoFonte", 0}, {"tipo", "F"}}});
        return Send("POST", kPayouts + "/anulacao", body);
    }
    static TTimed AnnulReceipt(const TReceipt& AReceipt, double AValue) {
        const TJson body{{"id", AReceipt.Id},
                         {"dataAnulacao", "20/03/2024"},
                         {"mesAnulacao", 3},
                         {"anuMotivo", "Recolhido a maior"},
                         {"movValorAnulado", AValue},
                         {"fonteAnulacao",
                          TJson::array({{{"conta", 85}, {"fonteRecursos", 500},
                                         {"desdobramentoFonte", 0}, {"iduso", 1},
                                         {"valorAnulado", AValue}}})}};
        return Send("POST", kReceipts + "anulacao/", body);
    }
    // What the receipt keeps as paid out of it, in cents.
    static long long Used(const TReceipt& AReceipt) {
        return Cents("SELECT COALESCE(MOV_SALDO_UTILIZADO, 0) || '' FROM"
                     " CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " + std::to_string(AReceipt.Id));
    }
    // What the links to the receipt use: their values less what was annulled of them, in cents.
    static long long LinksUse(const TReceipt& AReceipt) {
        return Cents("SELECT COALESCE(SUM(MOV_VALOR - COALESCE(MOV_VALOR_ANULADO, 0)), 0) || ''"
                     " FROM CON_LANC_MOV_EXTRA_VINC WHERE ID_MOVNLANCREC = " +
                     std::to_string(AReceipt.Id));
    }
    // The engine's own texts, which no answer may carry.
    static void NoEngineText(const TAnswer& AAnswer) {
        const std::string body = AAnswer.Body.dump();
        for (const char* text : {"attempt to store duplicate", "deadlock", "concurrent update",
                                 "lock conflict", "lock time-out", "violation of"})
            EXPECT_EQ(body.find(text), std::string::npos) << text << ": " << body;
    }
};

TEST_F(ExtraBudgetPayoutAnnulmentsParallelTest, APayoutAnnulledInFullGivesItsReceiptBack) {
    const TReceipt r = Receipt(300);
    const TAnswer paid = Pay(r, 100).Answer;
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
    EXPECT_EQ(Used(r), 10000);

    const TAnswer annulled = AnnulPayout(paid, 100).Answer;
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    EXPECT_EQ(Text("SELECT PAG_VALOR_ANULADO || '' FROM CON_LANC_MOVIMENTO_EXTRA"), "100.00");
    EXPECT_EQ(Text("SELECT MOV_VALOR_ANULADO || '' FROM CON_LANC_MOV_EXTRA_VINC"), "100.00");
    EXPECT_EQ(annulled.Body["data"]["conLancMovExtraVincs"][0]["movValorAnulado"], 100.0)
        << annulled.Body.dump();
    EXPECT_EQ(Used(r), 0);

    // All of the receipt is free again: annulled in full.
    const TAnswer receipt = AnnulReceipt(r, 300).Answer;
    ASSERT_EQ(receipt.Status, 200) << receipt.Body.dump();
    EXPECT_EQ(Text("SELECT MOV_VALOR_ANULADO || '|' || COALESCE(MOV_SALDO_UTILIZADO, 0) FROM"
                   " CON_LANC_MOV_EXTRA_RECEITA WHERE ID = " + std::to_string(r.Id)),
              "300.00|0.00");
}

// A payout out of two receipts annulled in part gives back to its links in their order, each up
// to its value; the annulment's delete takes it back.
TEST_F(ExtraBudgetPayoutAnnulmentsParallelTest, APartialAnnulmentGivesBackToTheLinksInTheirOrder) {
    const TReceipt first = Receipt(100), second = Receipt(50);
    const TAnswer paid = Pay(150, TJson::array({Link(first, 100), Link(second, 50)})).Answer;
    ASSERT_EQ(paid.Status, 200) << paid.Body.dump();
    ASSERT_EQ(AnnulPayout(paid, 120).Answer.Status, 200);
    EXPECT_EQ(Text("SELECT LIST(SEQUENCIA || ':' || MOV_VALOR_ANULADO, ',') FROM (SELECT * FROM"
                   " CON_LANC_MOV_EXTRA_VINC ORDER BY SEQUENCIA)"),
              "1:100.00,2:20.00");
    EXPECT_EQ(Used(first), 0);
    EXPECT_EQ(Used(second), 3000);
    // Saved again for less, the links get back that much, though the body sends them with what
    // the first annulment gave them.
    TAnswer again = paid;
    again.Body["data"]["conLancMovExtraVincs"][0]["movValorAnulado"] = 100;
    again.Body["data"]["conLancMovExtraVincs"][1]["movValorAnulado"] = 20;
    ASSERT_EQ(AnnulPayout(again, 30).Answer.Status, 200);
    EXPECT_EQ(Used(first), 7000);
    EXPECT_EQ(Used(second), 5000);
    const TAnswer cleared =
        Send("DELETE", kPayouts + "/anulacao/" + paid.Body["data"]["id"].dump()).Answer;
    ASSERT_EQ(cleared.Status, 200) << cleared.Body.dump();
    EXPECT_EQ(Used(first), 10000);
    EXPECT_EQ(Used(second), 5000);
}

// Many clients pay out of one receipt from one account, every fourth annulling its own payout
// in full, and a few annul another receipt of the same account: the requests wait for each
// other on the account and the receipts, none past its bound nor with the engine's text; a
// read from another client is answered meanwhile; what was paid out never passes the receipt,
// the receipt keeps what its links use, and every bank row has its own number.
TEST_F(ExtraBudgetPayoutAnnulmentsParallelTest, ParallelPayoutsAndAnnulmentsOfOneReceipt) {
    constexpr int kClients = 32;
    constexpr double kBound = 20;      // seconds, for each save
    constexpr double kReadBound = 5;   // seconds, for each read meanwhile
    const TReceipt r = Receipt(1500);
    const TReceipt other = Receipt(500);
    Session->Token();  // logged in before the threads share it

    struct TClientRun {
        TTimed Payout;
        TTimed Annulment;
        bool Annuls = false;
        TTimed OtherAnnulment;  // of the other receipt, by every eighth client
        double OtherAnnulled = 0;
    };
    std::vector<TClientRun> runs(kClients);
    std::atomic<bool> done{false};
    std::vector<TTimed> reads;
    std::thread reader([&] {
        while (!done.load()) {
            reads.push_back(Send("GET", kPayouts + "/anulacao/"));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    {
        std::latch start(kClients);
        std::vector<std::thread> clients;
        for (int i = 0; i < kClients; ++i)
            clients.emplace_back([&, i] {
                TClientRun& run = runs[static_cast<size_t>(i)];
                start.arrive_and_wait();
                run.Payout = Pay(r, 100);
                run.Annuls = i % 4 == 3 && run.Payout.Answer.Status == 200;
                if (run.Annuls)
                    run.Annulment = AnnulPayout(run.Payout.Answer, 100);
                if (i % 8 == 5) {
                    run.OtherAnnulled = 10.0 * (i + 1);
                    run.OtherAnnulment = AnnulReceipt(other, run.OtherAnnulled);
                }
            });
        for (auto& client : clients) client.join();
    }
    done = true;
    reader.join();

    const std::string refusal =
        "Receita Extra-Orçamentária - Lanç. n. " + std::to_string(r.Number) + " da entidade: 1.";
    int paid = 0, annulled = 0;
    std::vector<long long> otherAnnulled;
    for (int i = 0; i < kClients; ++i) {
        SCOPED_TRACE(i);
        const TClientRun& run = runs[static_cast<size_t>(i)];
        EXPECT_LT(run.Payout.Seconds, kBound);
        NoEngineText(run.Payout.Answer);
        if (run.Payout.Answer.Status == 200) {
            ++paid;
        } else {
            EXPECT_EQ(run.Payout.Answer.Status, 400) << run.Payout.Answer.Body.dump();
            EXPECT_NE(run.Payout.Answer.Body.dump().find(refusal), std::string::npos)
                << run.Payout.Answer.Body.dump();
        }
        if (run.OtherAnnulled > 0) {
            EXPECT_LT(run.OtherAnnulment.Seconds, kBound);
            NoEngineText(run.OtherAnnulment.Answer);
            EXPECT_EQ(run.OtherAnnulment.Answer.Status, 200)
                << run.OtherAnnulment.Answer.Body.dump();
            otherAnnulled.push_back(std::llround(run.OtherAnnulled * 100));
        }
        if (!run.Annuls)
            continue;
        EXPECT_LT(run.Annulment.Seconds, kBound);
        NoEngineText(run.Annulment.Answer);
        EXPECT_EQ(run.Annulment.Answer.Status, 200) << run.Annulment.Answer.Body.dump();
        if (run.Annulment.Answer.Status == 200)
            ++annulled;
    }
    ASSERT_FALSE(reads.empty());
    for (const TTimed& read : reads) {
        EXPECT_EQ(read.Answer.Status, 200) << read.Answer.Body.dump();
        EXPECT_LT(read.Seconds, kReadBound);
    }
    EXPECT_GT(paid, 0);
    EXPECT_GT(annulled, 0);
    // Never more paid out than the receipt holds; what it keeps is what its links use.
    const long long used = Used(r);
    EXPECT_LE(used, 150000);
    EXPECT_EQ(used, LinksUse(r));
    EXPECT_EQ(used, (paid - annulled) * 10000LL);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LANC_MOVIMENTO_EXTRA"), std::to_string(paid));
    // The other receipt keeps one of the annulments sent, posted once.
    ASSERT_FALSE(otherAnnulled.empty());
    const long long kept = Cents("SELECT MOV_VALOR_ANULADO || '' FROM CON_LANC_MOV_EXTRA_RECEITA"
                                 " WHERE ID = " + std::to_string(other.Id));
    EXPECT_NE(std::find(otherAnnulled.begin(), otherAnnulled.end(), kept), otherAnnulled.end())
        << kept;
    // The receipts' credits, each payout's debit, each payout annulment's credit back and the
    // other receipt's debit back, each numbered once within the account.
    const std::string rows = std::to_string(2 + paid + annulled + 1);
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || COUNT(DISTINCT CCL_NLANC) FROM CON_CC_LANCAMENTOS"
                   " WHERE COC_CODIGO = 85"),
              rows + "|" + rows);
}

}  // namespace extra_payout_annulment_parallel_tests
