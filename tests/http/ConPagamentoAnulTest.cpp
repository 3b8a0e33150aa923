// The payment annulments over HTTP: the save with its source rows, the payment's balance, the
// numbering, the posting and the e-Sfinge protocol; the rules of the save as a table; the
// annulment of a withholding payment with the automatic liquidation annulment it writes and
// queues; the delete's checks and what a delete removes; the annulment note (tag 152).
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AmountCases.hpp"
#include "Session.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "support/BookQueueKeys.hpp"
#include "unit/TestRequests.hpp"

namespace con_pagamento_anul_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/pagamento/anulacao";
const std::string kSaldo = "Este pagamento não possui saldo disponivel para anulação.";
const std::string kMes =
    "Você está tentando lançar uma Anulação de Pagamento com a data no mês de Março. Não é "
    "permitido o lançamento fora do mês selecionado no momento";
// The ordinary payment 1 (900.00) and the withholding payment -1 (100.00) of liquidation 1
// (1000.00) of commitment 63.
constexpr int kPagamento = 9641;
constexpr int kRetencao = 9642;

class ConPagamentoAnulTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        // The entity's bank accounts its documents move money on.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (0, 1, 'Conta 0', '11111190000') MATCHING (COC_CODIGO)");
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (5, 1, 'Conta 5', '11111190000') MATCHING (COC_CODIGO)");
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (960, 'Papelaria Sul', 'J', '11222333000181')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (961, 961, 2024, 1, '02', '001', 'Obras')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO, FONTE_IDUSO, FONTE_RECURSOS)"
                 " VALUES (962, 1, 2024, 962, '02', '001', '04', '122', '0001', '2001', '3', '3',"
                 " '90', '30', '00', '00', 961, '1', '500')",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                 " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
                 " EMP_LIQUIDADO, EMP_TIPO_EMPENHO) VALUES (963, 63, 1, 2024, '2024-01-05', 960,"
                 " 962, 5000, 5000, 5000, 0, 1)",
                 // Two funding sources of the commitment: the lists still give one row per
                 // stored row.
                 "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                 " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
                 " DESTREC_CODIGO) VALUES (9631, 963, 63, 1, 2024, 1, 500, 0, 1, 500, '0000000')",
                 "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                 " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
                 " DESTREC_CODIGO) VALUES (9632, 963, 63, 1, 2024, 2, 501, 0, 2, 501, '0000000')",
                 "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)",
                 // The entity's settings, which a print reads.
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
                 " MATCHING (ENT_CODIGO)"})
            db->ExecuteSql(sql);
        for (const std::string state : {"", "MS", "MT"}) {
            db->ExecuteSql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                           " DESCRICAO) VALUES ('500', 2024, ?, 'Recursos livres')",
                           {state});
            db->ExecuteSql("UPDATE OR INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO,"
                           " VERSAO_ESTADO, DESCRICAO) VALUES (0, 2024, ?, 'Geral')"
                           " MATCHING (CODIGO, EXE_ANO, VERSAO_ESTADO)",
                           {state});
        }
    }
    void SetUp() override {
        WaitJobsEnded();
        auto db = Session->Database();
        for (const char* table :
             {"CON_PAGAMENTO_ANUL", "CON_PAGAMENTO_ANUL_FONTE", "CON_LIQUIDACAO_ANULACAO",
              "CON_LIQUIDACAO_ANULACAO_FONTE", "CON_NOTA_FISCAL_ANUL", "CON_NOTA_FISCAL",
              "CON_LIQUIDACAO_FONTE", "CON_PAGAMENTO", "CON_OP", "CON_LIQUIDACAO",
              "CON_CC_LANCAMENTOS", "CON_NCLISTA_GERACAO", "TBL_PROTOCOLO_REQUISICOES"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        db->ExecuteSql("UPDATE CON_EMPENHO SET EMP_DISPONIVEL = 5000, EMP_DISP_LIQUIDADO = 5000,"
                       " EMP_LIQUIDADO = 0 WHERE ID = 963");
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO)"
                 " VALUES (9631, 963, 1, 63, 1, 2024, 3, 1, '2024-03-01', 1000, 1000)",
                 "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
                 " DESTREC_CODIGO, VALOR) VALUES (9631, 9631, 1, 63, 1, 2024, 1, 500, 0, 1, 500,"
                 " '0000000', 1000)",
                 // Two invoices: a withholding's annulment takes its value from the first.
                 "INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, NOT_NUMERO, NOT_SERIE, NOT_DATA, NOT_VALOR_NOTA,"
                 " NOT_VALOR_LIQUIDO) VALUES (9641, 9631, 1, 63, 1, 2024, '81', 'A',"
                 " '2024-03-01', 60, 60)",
                 "INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, NOT_NUMERO, NOT_SERIE, NOT_DATA, NOT_VALOR_NOTA,"
                 " NOT_VALOR_LIQUIDO) VALUES (9642, 9631, 1, 63, 1, 2024, '82', 'A',"
                 " '2024-03-01', 940, 940)",
                 "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                 " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (9641, 41, 2024, 1, 0, 63, 2024, 1, 1)",
                 "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                 " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (9642, 42, 2024, 1, 0, 63, 2024, 1, -1)",
                 "INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_MES,"
                 " PAG_DIA, ID_OP) VALUES (9641, 9631, 963, 1, 63, 1, 1, 2024, '2024-03-05', 900,"
                 " 3, 5, 9641)",
                 "INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_MES,"
                 " PAG_DIA, ID_OP) VALUES (9642, 9631, 963, -1, 63, 1, 1, 2024, '2024-03-05', 100,"
                 " 3, 5, 9642)"})
            db->ExecuteSql(sql);
    }

    // An annulment on 15/03/2024 of AValue of payment APagamento, from one funding source.
    static TJson Body(double AValue, int APagamento = kPagamento) {
        return TJson{{"idPagamento", APagamento},
                     {"empNEmpenho", 63},
                     {"pagNumero", APagamento == kRetencao ? -1 : 1},
                     {"liqNumero", 1},
                     {"dataAnulacao", "15/03/2024"},
                     {"mesAnulacao", 3},
                     {"pagValorAnulado", AValue},
                     {"panuMotivo", "Pagamento em duplicidade"},
                     {"pagamentoFonteAnul",
                      TJson::array({{{"tipo", "F"}, {"cocCodigo", 0}, {"iduso", 1}, {"fonte", 500},
                                     {"desdobramento", 0}, {"anulado", AValue}}})}};
    }
    static httplib::Headers Month(int AMonth) {
        return {{"competencia", std::to_string(AMonth)}};
    }
    static TAnswer Save(const TJson& ABody, bool APut = false, int AMonth = 3) {
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot + "/", Month(AMonth), ABody.dump(), "application/json")
                           : client.Post(kRoot + "/", Month(AMonth), ABody.dump(),
                                         "application/json"));
    }
    static TAnswer Delete(int AId, int AMonth = 3) {
        return Answer(Session->Client().Delete(kRoot + "/" + std::to_string(AId), Month(AMonth)));
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath, Month(3)));
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::string Count(const std::string& ATable, const std::string& AWhere = "") {
        return Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
    }
    using TEntries = std::vector<std::pair<std::string, std::string>>;
    // The entries of a refusal as (path, message) pairs, in their order.
    static TEntries Entries(const TAnswer& AAnswer) {
        TEntries entries;
        if (AAnswer.Body.is_object() && AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }
    // Waits on the clock for the e-Sfinge protocol of annulment AId.
    static std::string Protocols(int AId) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        std::string protocols = "0";
        while (protocols == "0" && std::chrono::steady_clock::now() < until) {
            protocols = Count("TBL_PROTOCOLO_REQUISICOES",
                              "REQUEST_CONTENT CONTAINING '\"id\":\"" + std::to_string(AId) +
                                  "\"' AND REQUEST_CONTENT CONTAINING '\"empano\":\"2024\"'");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return protocols;
    }
};

TEST_F(ConPagamentoAnulTest, ASaveStoresTheAnnulmentWithinThePaymentsBalanceAndStartsTheExport) {
    SendsToEsfinge(true);
    TJson body = Body(500);
    body["panuMotivo"] = std::string(600, 'h');
    body["usuario"] = 77;         // the request's user is written
    body["entCodigo"] = 7;        // the request's entity and exercise hold
    body["pagamentoFonteAnul"][0]["drgrpCodigo"] = 9;  // from 2023 the use identifier
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump() << Session->Server().Console();
    const TJson& data = saved.Body["data"];
    EXPECT_EQ(data["panuNumero"], 1);
    EXPECT_EQ(data["entCodigo"], 1);
    EXPECT_TRUE(data["processoContabilizacao"].is_object()) << data.dump();
    const int id = data["id"];
    ASSERT_GT(id, 0);
    const std::string mine = "ID = " + std::to_string(id);
    EXPECT_EQ(Text("SELECT USUARIO || '/' || CHAR_LENGTH(PANU_MOTIVO) || '/' ||"
                   " IIF(ID_LVRDIARIO IS NULL, 'sem', 'com') || '/' || PAG_VALOR_ANULADO"
                   " FROM CON_PAGAMENTO_ANUL WHERE " + mine),
              "1/500/com/500.00");
    EXPECT_EQ(Text("SELECT SEQ || '/' || PANU_NUMERO || '/' || DRGRP_CODIGO || '/' ||"
                   " DRESP_CODIGO || '/' || DESTREC_CODIGO || '/' || ANULADO"
                   " FROM CON_PAGAMENTO_ANUL_FONTE WHERE ID_PAGAMENTOANU = " + std::to_string(id)),
              "1/1/1/500/0000000/500.00");
    // Queued under code 16 only: the payment is no withholding payment.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || ':' || " + std::string(book_queue_keys::kDocument) +
                   ") FROM CON_NCLISTA_GERACAO"),
              "16:panu_numero=1");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO"), "0");
    // The e-Sfinge send is started after the commit with the annulment's id and year.
    EXPECT_TRUE(Session->Server().WaitConsole("chamou a função AOP"))
        << Session->Server().Console();
    EXPECT_EQ(Protocols(id), "1");
    // The send's child reads the switch again: it stays on until the child has begun.
    EXPECT_TRUE(Session->Server().WaitConsole("Get protocolo")) << Session->Server().Console();
    SendsToEsfinge(false);

    // 400.00 are left: 400.01 is refused, nothing is written.
    TAnswer over = Save(Body(400.01));
    EXPECT_EQ(over.Status, 400);
    EXPECT_EQ(Entries(over), (TEntries{{"empNEmpenho", kSaldo}})) << over.Body.dump();
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL"), "1");
    // A null id is an insert and takes the next number.
    TJson second = Body(400);
    second["id"] = nullptr;
    saved = Save(second);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["panuNumero"], 2);
    const int secondId = saved.Body["data"]["id"];

    // A change counts its own stored value back: 500 + 0 left covers 500.00, not 500.01; it
    // keeps its number and writes its source rows again.
    TJson change = Body(500.01);
    change["id"] = id;
    change["panuNumero"] = 2;  // the stored number is the annulment's own
    EXPECT_EQ(Entries(Save(change, true)), (TEntries{{"empNEmpenho", kSaldo}}));
    change = Body(500);
    change["id"] = id;
    change["panuNumero"] = 2;
    change["pagamentoFonteAnul"][0]["cocCodigo"] = 5;
    saved = Save(change, true);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["panuNumero"], 1);
    EXPECT_EQ(Text("SELECT LIST(PANU_NUMERO || '/' || PAG_VALOR_ANULADO) FROM (SELECT * FROM"
                   " CON_PAGAMENTO_ANUL ORDER BY PANU_NUMERO)"),
              "1/500.00,2/400.00");
    EXPECT_EQ(Text("SELECT LIST(COC_CODIGO) FROM CON_PAGAMENTO_ANUL_FONTE WHERE ID_PAGAMENTOANU = " +
                   std::to_string(id)),
              "5");
    // An id no annulment has is refused.
    change["id"] = 999999;
    saved = Save(change, true);
    EXPECT_EQ(saved.Status, 400);
    EXPECT_EQ(saved.Body["error"], "Anulação do Pagamento não encontrado.");

    // The lists give one row per stored row, though the commitment has two sources.
    TAnswer list = Get("/");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    ASSERT_EQ(list.Body["data"]["conPagamentoAnulArray"].size(), 2u) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conPagamentoAnulArray"][0]["creNome"], "Papelaria Sul");
    TAnswer fontes = Get("/fonte/");
    ASSERT_EQ(fontes.Status, 200) << fontes.Body.dump();
    EXPECT_EQ(fontes.Body["data"]["conPagamentoAnulFonteArray"].size(), 2u) << fontes.Body.dump();
    // The detail: the annulment with its source rows and its appropriation's organ.
    TAnswer detail = Get("/detalhe/?id=" + std::to_string(secondId));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["panuNumero"], 2);
    EXPECT_EQ(detail.Body["data"]["orgUnidade"], "02.001");
    ASSERT_EQ(detail.Body["data"]["pagamentoFonteAnul"].size(), 1u);
    EXPECT_EQ(detail.Body["data"]["pagamentoFonteAnul"][0]["cocDescricao"], "Caixa");
    EXPECT_EQ(Get("/detalhe/?id=999999").Body.value("error", ""),
              "Anulação do Pagamento não localizado.");
    // No body object: the save's text.
    EXPECT_EQ(Answer(Session->Client().Post(kRoot + "/", "[1]", "application/json")).Body["data"],
              "Não foi possível salvar a anulação do pagamento.");

    // The e-Sfinge export reads the annulment by its id and year (the id first), sends the
    // order's number as the payment's, and reads only what was not sent yet.
    auto db = Session->Database();
    TConPagamentoAnulDAO dao(*db);
    const auto request = [](const TQueryDict& AQuery) {
        THorseRequest r = test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "3"}, {"idusuario", "1"}},
            kRoot + "/");
        r.Query = AQuery;
        return r;
    };
    for (const auto& [query, message] :
         {std::pair{TQueryDict{{"empano", "2024"}}, "O query params id é obrigatório"},
          std::pair{TQueryDict{{"id", std::to_string(id)}}, "O query params empano é obrigatório"}}) {
        THorseRequest r = request(query);
        try {
            dao.getEstornoPagamentoDTO(r);
            ADD_FAILURE() << message;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    THorseRequest both = request({{"id", std::to_string(id)}, {"empano", "2024"}});
    auto rows = dao.getEstornoPagamentoDTO(both);
    ASSERT_FALSE(rows->DataSet().IsEmpty());
    rows->DataSet().First();
    EXPECT_EQ(rows->DataSet().ValueByName("PAG_NUMERO").AsInteger(), 41);
    EXPECT_EQ(rows->DataSet().ValueByName("ORGAO_UNIDADE").AsString(), "02001");
    THorseRequest otherYear = request({{"id", std::to_string(id)}, {"empano", "2023"}});
    EXPECT_TRUE(dao.getEstornoPagamentoDTO(otherYear)->DataSet().IsEmpty());
    // The stamp is written once: a second remittance leaves the first.
    dao.setIdRemessa(55, id, 2024, 1, 2024);
    dao.setIdRemessa(56, id, 2024, 1, 2024);
    EXPECT_EQ(Text("SELECT ID_REMESSA FROM CON_PAGAMENTO_ANUL WHERE " + mine), "55");
    EXPECT_TRUE(dao.getEstornoPagamentoDTO(both)->DataSet().IsEmpty());
    // What is left of the payment: 900.00 less 500.00 and 400.00; none of a missing payment.
    EXPECT_EQ(dao.saldoDisponivel(kPagamento), 0);
    EXPECT_EQ(dao.saldoDisponivel(kRetencao), 100);
    EXPECT_EQ(dao.saldoDisponivel(999999), 0);
}

// Annulments of one payment sent at once that together exceed it run one after the other: the
// one that fits passes, the other finds no balance left.
TEST_F(ConPagamentoAnulTest, ParallelAnnulmentsNeverAnnulMoreThanThePaymentHolds) {
    const auto answers = AllAtOnce(2, [](int) { return Save(Body(500)); });
    EXPECT_EQ(Passed(answers, "Este pagamento não possui saldo disponivel para anulação."), 1);
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(PAG_VALOR_ANULADO) FROM CON_PAGAMENTO_ANUL"),
              "1|500.00");
    // The annulled payment stays while its annulment does: without it, the annulment would
    // give the liquidation back more than was ever paid.
    const TAnswer deleted = Answer(Session->Client().Delete(
        "/api/v1/torvane/contabil/pagamento/" + std::to_string(kPagamento), Month(3)));
    EXPECT_EQ(deleted.Status, 400);
    EXPECT_EQ(deleted.Body["data"][0].value("message", ""),
              "Este pagamento não pode ser excluído, pois possui anulação. Primeiro você deve "
              "excluir a anulação.")
        << deleted.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_PAGAMENTO WHERE ID = " + std::to_string(kPagamento)),
              "1");
}

TEST_F(ConPagamentoAnulTest, TheRulesOfTheSaveGiveEveryMessageAtOnce) {
    const std::string valor =
        "O valor da anulação do pagamento deve ser igual ao valor das Fontes vinculadas.";
    const std::string exercicio =
        "Você está tentando lançar uma Anulação de Pagamento com a data fora do exercício "
        "selecionado. Não é permitido o lançamento de uma Anulação de Pagamento fora do exercício "
        "selecionado no momento";
    const std::string semMes =
        "Você está tentando lançar uma Anulação de Pagamento com a data no mês de . Não é "
        "permitido o lançamento fora do mês selecionado no momento";
    struct TCase {
        const char* Name;
        std::function<void(TJson&)> Change;
        int Month;
        TEntries Expected;
    };
    const std::vector<TCase> cases = {
        {"sem fontes", [](TJson& b) { b["pagamentoFonteAnul"] = TJson::array(); }, 3,
         {{"pagamentoFonteAnul.pag_valor_anulado", valor},
          {"pagamentoFonteAnul.fonte", "O campo Fonte do Pagamento está em branco."}}},
        {"fontes de 299,99", [](TJson& b) { b["pagamentoFonteAnul"][0]["anulado"] = 299.99; }, 3,
         {{"", valor}}},
        // Signed values: -300,00 of sources do not make an annulment of 300,00 (stored, the
        // source row would say -300,00 beside a bank row of 300,00).
        {"fontes negativas",
         [](TJson& b) {
             b["pagamentoFonteAnul"][0]["anulado"] = -300;
             b["panuMotivo"] = "   ";
         },
         3, {{"", valor}, {"panuMotivo", "O campo Histórico está em branco."}}},
        {"competência 4", [](TJson&) {}, 4, {{"dataAnulacao", kMes}}},
        {"competência e mês 4", [](TJson& b) { b["mesAnulacao"] = 4; }, 4,
         {{"dataAnulacao", kMes}, {"dataAnulacao", kMes}}},
        {"desdobramento nulo", [](TJson& b) { b["pagamentoFonteAnul"][0]["desdobramento"] = nullptr; },
         3, {{"", "O campo Desdobramento da Fonte está em branco."}}},
        {"além do saldo", [](TJson& b) {
             b["pagValorAnulado"] = 900.01;
             b["pagamentoFonteAnul"][0]["anulado"] = 900.01;
         },
         3, {{"empNEmpenho", kSaldo}}},
        // Blank values: 0 is blank too.
        {"em branco",
         [](TJson& b) {
             b["empNEmpenho"] = 0;
             b["panuMotivo"] = "";
             b["pagValorAnulado"] = 0;
             b["dataAnulacao"] = "";
         },
         3,
         {{"", valor},
          {"empNEmpenho", "O campo Empenho está em branco."},
          {"panuMotivo", "O campo Histórico está em branco."},
          {"pagValorAnulado", "O campo Valor do Pagamento está em branco."},
          {"dataAnulacao", "O campo Data está em branco."},
          {"dataAnulacao", exercicio},
          {"dataAnulacao", semMes},
          {"dataAnulacao", semMes}}},
        {"data de 2023", [](TJson& b) { b["dataAnulacao"] = "15/03/2023"; }, 3,
         {{"dataAnulacao", exercicio}}},
    };
    for (const TCase& c : cases) {
        TJson body = Body(300);
        c.Change(body);
        const TAnswer answer = Save(body, false, c.Month);
        EXPECT_EQ(answer.Status, 400) << c.Name << ": " << answer.Body.dump();
        EXPECT_EQ(Entries(answer), c.Expected) << c.Name << ": " << answer.Body.dump();
    }
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL"), "0");

    // An extra-budget withholding of the payment still paid out by an extra-budget payment.
    auto db = Session->Database();
    db->ExecuteSql(
        "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO, MOV_NLANC,"
        " PNL_CODIGO, OP_NUMERO) VALUES (9651, 1, 2024, 3, 71, 3, 41)");
    db->ExecuteSql(
        "INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, MOV_NLANC_REC, EXE_ANO_REC,"
        " ENT_CODIGO_REC, MOV_VALOR) VALUES (88, 71, 2024, 1, 50)");
    struct TDrop {
        ~TDrop() {
            Session->Database()->ExecuteSql("DELETE FROM CON_LANC_MOV_EXTRA_RECEITA WHERE ID = 9651");
            Session->Database()->ExecuteSql("DELETE FROM CON_LANC_MOV_EXTRA_VINC");
        }
    } drop;
    EXPECT_EQ(Entries(Save(Body(300))),
              (TEntries{{"tceCodigo",
                         " A consignação extra orçamentária da conta nº 3 está vinculada ao "
                         "pagamento extra orçamentário nº 88."}}));
    // Once the link is annulled the payment may be annulled.
    db->ExecuteSql("UPDATE CON_LANC_MOV_EXTRA_VINC SET MOV_VALOR_ANULADO = 50");
    EXPECT_EQ(Save(Body(300)).Status, 200);
}

TEST_F(ConPagamentoAnulTest, AWithholdingPaymentsAnnulmentAnnulsItsLiquidationPartAndItsDeleteTakesIt) {
    // Another automatic annulment of the liquidation, which no delete here touches.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, LANU_DATA, LANU_MES, LANU_VALOR, LIQ_MOTIVO,"
        " ANULACAO_AUTOMATICA, ID_EMPENHO, ID_LIQUIDACAO) VALUES (9690, 9, 1, 63, 1, 2024,"
        " '2024-03-15', 3, 10, 'Outra', 'P', 963, 9631)");
    TAnswer saved = Save(Body(100, kRetencao));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump() << Session->Server().Console();
    const int id = saved.Body["data"]["id"];
    const std::string link =
        Text("SELECT ID_LIQUIDACAOANUL FROM CON_PAGAMENTO_ANUL WHERE ID = " + std::to_string(id));
    ASSERT_NE(link, "null");
    EXPECT_EQ(Text("SELECT ANULACAO_AUTOMATICA || '/' || LANU_CODIGO || '/' || LANU_VALOR || '/' ||"
                   " LANU_DIA || '/' || ID_LIQUIDACAO || '/' || LIQ_MOTIVO"
                   " FROM CON_LIQUIDACAO_ANULACAO WHERE ID = " + link),
              "P/10/100.00/15/9631/Pagamento em duplicidade");
    EXPECT_EQ(Text("SELECT FONTE || '/' || IDUSO || '/' || VALOR_ANULACAO FROM"
                   " CON_LIQUIDACAO_ANULACAO_FONTE WHERE ID_LIQUIDACAOANUL = " + link),
              "500/1/100.00");
    // The invoices in their order until the value is taken: 60.00 of the first, 40.00 of the
    // second.
    EXPECT_EQ(Text("SELECT LIST(NOT_NUMERO || ':' || NOTA_VALOR_ANUL) FROM (SELECT * FROM"
                   " CON_NOTA_FISCAL_ANUL WHERE ID_LIQUIDACAOANUL = " + link + " ORDER BY ID)"),
              "81:60.00,82:40.00");
    // The posting answers code 16; the liquidation, revenue and extra-budget annulments are
    // queued too.
    EXPECT_TRUE(saved.Body["data"]["processoContabilizacao"].is_object());
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || ':' || " + std::string(book_queue_keys::kDocument) +
                   ", '|') FROM (SELECT * FROM"
                   " CON_NCLISTA_GERACAO ORDER BY ID_TABELA)"),
              "9:emp_n_empenho=63 liq_numero=1 emp_ano=2024|"
              "14:emp_n_empenho=63 liq_numero=1|"
              "16:panu_numero=1|"
              "29:emp_n_empenho=63 liq_numero=1 emp_ano=2024");

    // The reason the automatic annulment keeps is the payment annulment's, whole: a text of
    // 500 characters that takes more bytes in UTF-8 is not cut inside a letter.
    TJson reasoned = Body(100, kRetencao);
    reasoned["id"] = id;
    reasoned["panuMotivo"] = std::string(497, 'a') + "ção";
    const TAnswer resaved = Save(reasoned, true);
    ASSERT_EQ(resaved.Status, 200) << resaved.Body.dump();
    const std::string relink =
        Text("SELECT ID_LIQUIDACAOANUL FROM CON_PAGAMENTO_ANUL WHERE ID = " + std::to_string(id));
    EXPECT_EQ(Text("SELECT CHAR_LENGTH(LIQ_MOTIVO) || '/' || RIGHT(LIQ_MOTIVO, 4)"
                   " FROM CON_LIQUIDACAO_ANULACAO WHERE ID = " + relink),
              "500/ação");

    // A change writes again the automatic annulment it wrote, and only that one.
    TJson change = Body(80, kRetencao);
    change["id"] = id;
    saved = Save(change, true);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(Text("SELECT LIST(LANU_VALOR) FROM (SELECT * FROM CON_LIQUIDACAO_ANULACAO"
                   " ORDER BY LANU_VALOR)"),
              "10.00,80.00");

    // The bank row the annulment moved.
    const std::string lvr =
        Text("SELECT ID_LVRDIARIO FROM CON_PAGAMENTO_ANUL WHERE ID = " + std::to_string(id));
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_VALOR, COC_CODIGO,"
        " ID_LVRDIARIO) VALUES (9699, 2024, 1, 80, 5, " + lvr + ")");
    // Out of the month the delete is refused and removes nothing.
    TAnswer refused = Delete(id, 4);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(Entries(refused),
              (TEntries{{"DATA_ANULACAO",
                         "Atenção! você está tentando excluir uma Anulação de Pagamento com a "
                         "data no mês de Março Não é permitido excluir o lançamento de uma "
                         "Anulação de Pagamento fora do mês selecionado no momento."}}));
    // An id without an annulment is refused by the checks.
    EXPECT_EQ(Delete(999999).Status, 400);
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL"), "1");

    TAnswer deleted = Delete(id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Anulação do Pagamento excluído.");
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL"), "0");
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL_FONTE"), "0");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "0");
    EXPECT_EQ(Text("SELECT LIST(ID) FROM CON_LIQUIDACAO_ANULACAO"), "9690");
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO_FONTE"), "0");
    EXPECT_EQ(Count("CON_NOTA_FISCAL_ANUL"), "0");
    // The liquidation has back what the deleted annulment took of it.
    EXPECT_EQ(Text("SELECT LIQ_VALOR_ANULADO || '' FROM CON_LIQUIDACAO WHERE ID = 9631"),
              "10.00");
}

TEST_F(ConPagamentoAnulTest, TheNotePrintsEachAnnulmentWithItsSourcesOnItsTemplate) {
    TAnswer first = Save(Body(300));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    TJson other = Body(250);
    other["pagamentoFonteAnul"] = TJson::array(
        {{{"tipo", "F"}, {"cocCodigo", 0}, {"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
          {"anulado", 100}},
         {{"tipo", "F"}, {"cocCodigo", 5}, {"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
          {"anulado", 150}}});
    ASSERT_EQ(Save(other).Status, 200);

    // Annulment 2 only: its two rows of one source print as one line with their sum.
    const TPrinted printed =
        Print({{"tagRelatorio", 152}, {"entidadeSelecionada", 1}, {"nanulacao1", 2}});
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    for (const char* shown : {"NOTA DE ANULAÇÃO DE PAGAMENTO",
                              "Anulação nº 2 do Pagamento nº 1 (OP 41) do Empenho nº 63",
                              "Papelaria Sul", "Fonte 1500.0 Geral", "250,00",
                              "Pagamento em duplicidade"})
        EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
    for (const char* hidden : {"Anulação nº 1 ", "300,00"})
        EXPECT_EQ(printed.Text.find(hidden), std::string::npos) << hidden << "\n" << printed.Text;
}

// The amounts of the case table through a payment annulment's value and its one source.
TEST_F(ConPagamentoAnulTest, AmountsAreKeptToTheCentOrRefusedNamingTheirField) {
    testing_support::CheckAmounts<TAnswer>(
        {{"pagValorAnulado", "anulado"},
         [](const TJson& AValue) {
             TJson body = Body(1);
             body["pagValorAnulado"] = AValue;
             body["pagamentoFonteAnul"][0]["anulado"] = AValue;
             return Save(body);
         },
         [] { return std::stoll(Count("CON_PAGAMENTO_ANUL")); },
         [](const TAnswer& AAnswer) {
             const TJson& data = AAnswer.Body["data"];
             return std::pair{data["pagValorAnulado"].get<double>(), Session->Database()
                                  ->GetValueFromSql("SELECT PAG_VALOR_ANULADO FROM CON_PAGAMENTO_ANUL WHERE ID = " +
                                                    data["id"].dump())["PAG_VALOR_ANULADO"]
                                  .AsFloat()};
         }});
}

}  // namespace con_pagamento_anul_tests
