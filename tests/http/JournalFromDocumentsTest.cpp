// The journal of a small January entered through the API (a budget of two appropriations and a
// revenue forecast, a decree that supplements one by reducing the other, commitments with an
// annulment, a liquidation, a payment and its partial annulment, a revenue entry and its
// restitution), written by book generation from the accounting events: one entry per document,
// every entry balanced in its book, the month's balances balanced, and the budget accounts equal
// to the execution ledger and the bank account's PCASP account to its bank rows. A rerun gives
// the same books, a commitment saved after the run reaches the books through the queue, and a
// customer's own events for one posting code replace the shipped ones.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace journal_from_documents_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";
const char* const kLineTables[] = {"CON_NCLIVROS_DIARIO_CTAS_SALDOC",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOP"};

class JournalFromDocumentsOnBothEnginesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // The registers the documents name; bank account 75 (10.000,00 at the opening) is booked
        // on PCASP account 1.1.1.1.1.50 (written with its dots, as the treasury screens keep it).
        for (const char* sql :
             {"UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
              " MATCHING (ENT_CODIGO)",
              "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, IMPORTACAO)"
              " VALUES (1, 'Prefeitura', 'N') MATCHING (ENT_CODIGO)",
              "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181', 1)",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
              " VALUES (75, 1, 'Movimento', '1.1.1.1.1.50.00')",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (75, 2024, 1, 75, 1, '500', 0, 1, 500,"
              " '0000000', 10000)",
              "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, LEI_DATA,"
              " LEI_TOTAL_LIBERADO) VALUES (10, 2024, 1, '2024-01-02', 1000000)"})
            db->ExecuteSql(sql);
    }

    static TAnswer Send(const std::string& AMethod, const std::string& ARoute, const TJson& ABody) {
        auto client = Session->Client();
        client.set_read_timeout(30, 0);
        const std::string body = ABody.dump();
        const TAnswer answer =
            Answer(AMethod == "PUT" ? client.Put(kRoot + ARoute, body, "application/json")
                                    : client.Post(kRoot + ARoute, body, "application/json"));
        EXPECT_EQ(answer.Status, 200) << ARoute << " " << answer.Body.dump()
                                      << Session->Server().Console();
        return answer;
    }
    static TJson Saved(const std::string& AMethod, const std::string& ARoute, const TJson& ABody) {
        return Send(AMethod, ARoute, ABody).Body.value("data", TJson());
    }
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    static std::string Lines(const std::string& AColumns, const std::string& AWhere = "1 = 1") {
        std::string lines;
        for (const char* table : kLineTables)
            lines += std::string(lines.empty() ? "" : " UNION ALL ") + "SELECT '" + table +
                     "' AS LIVRO, " + AColumns + " FROM " + table +
                     " L WHERE L.ENT_CODIGO = 1 AND L.EXE_ANO = 2024 AND " + AWhere;
        return "(" + lines + ")";
    }
    // Credits less debits on the accounts that start with APrefix, over every month.
    static double CreditBalance(const std::string& APrefix) {
        return Number("SELECT COALESCE(SUM(X.CREDITO - X.DEBITO), 0) FROM " +
                      Lines("L.DEBITO, L.CREDITO", "L.ECTCE_CODIGO STARTING WITH '" + APrefix + "'") +
                      " X");
    }
    // The journal entries of each posting code.
    static std::map<int, int> EntriesByCode() {
        std::map<int, int> entries;
        auto data = Session->Database()->GetDataSet(
            "SELECT ID_TABELA, COUNT(*) AS N FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND"
            " EXE_ANO = 2024 GROUP BY ID_TABELA");
        auto& rows = data->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            entries[static_cast<int>(rows.ValueByName("ID_TABELA").AsInteger())] =
                static_cast<int>(rows.ValueByName("N").AsInteger());
        return entries;
    }
    // Entries, lines, debits and credits of the whole journal.
    static std::vector<double> Totals() {
        return {Number("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024"),
                Number("SELECT COUNT(*) FROM " + Lines("L.DEBITO") + " X"),
                Number("SELECT SUM(X.DEBITO) FROM " + Lines("L.DEBITO") + " X"),
                Number("SELECT SUM(X.CREDITO) FROM " + Lines("L.CREDITO") + " X")};
    }

    // Runs book generation (AGeracao 0 over the months AMonths, or the request a posting gave)
    // through its route and waits for its end; the protocol's row.
    static TJson Generate(TJson ARequest, int AStatus = 2) {
        const TAnswer started = Send("POST", "contabilizar/?entidade=1&exercicio=2024&idusuario=1",
                                     ARequest);
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        EXPECT_EQ(protocol.value("status", -1), AStatus) << protocol.dump()
                                                         << Session->Server().Console();
        return protocol;
    }
    static TJson FullRun() {
        TJson months = TJson::array();
        for (int month : {99, 0, 1}) months.push_back({{"mes", month}, {"EncerrarCompetencia", false}});
        return Generate({{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1},
                         {"ultimoMes", 1}, {"Geracao", 0}, {"usuario", "ana"},
                         {"meses", months}});
    }

    static void Appropriation(int ACode, const char* AElement, double AValue) {
        Send("PUT", "despesa/",
             {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode}, {"desOrgao", "02"},
              {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
              {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
              {"desC3", "90"}, {"desC4", AElement}, {"desC5", "00"}, {"desC6", "00"},
              {"desCaracterizacao", "Dotação " + std::to_string(ACode)}, {"fonteIduso", 1},
              {"fonteRecursos", "500"}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
              {"drespCodigo", 500}, {"destrecCodigo", "0000"}, {"desValorFixa", AValue},
              {"reoEstmesTotal", AValue}, {"reoEstmes1", AValue}, {"idOrgao", 10}});
    }
    static TJson Commitment(int ACode, double AValue, const char* ADate) {
        return Saved("POST", "empenho/",
                     {{"empData", ADate}, {"desCodreduzido", ACode}, {"desSubelemento", "01"},
                      {"creCodigo", 10}, {"tdespCodigo", 1}, {"empHistorico", "Material"},
                      {"empValor", AValue}, {"empRef", 5}, {"empSupFundos", 0},
                      {"empenhoFonte", TJson::array({{{"fonte", 500}, {"iduso", 1},
                                                      {"desdobramento", 0},
                                                      {"destrecCodigo", "0000"},
                                                      {"drespCodigo", 500}, {"drgrpCodigo", 1},
                                                      {"valor", AValue}}})}});
    }
    static TJson Financeiro(double AValue) {
        return TJson::array({{{"cocCodigo", 75}, {"cclValor", AValue}, {"fonteIduso", 1},
                              {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                              {"drgrpCodigo", 1}, {"drespCodigo", 500},
                              {"destrecCodigo", "0000000"}, {"mesMes", 1}, {"docCodigo", 1}}});
    }

    // The January of the suite: every document kind of the budget through its route.
    static void EnterJanuary() {
        Appropriation(11, "30", 10000);
        Appropriation(12, "39", 5000);
        const TJson forecast = Saved(
            "POST", "receita/",
            {{"reoCateconomica", "1"}, {"reoFonte", "1"}, {"reoSubfonte", "1"},
             {"reoRubrica", "2"}, {"reoAlinea", "5"}, {"reoSubalinea", "0"},
             {"reoSubalinea1", "1"}, {"reoSubalinea2", "0"}, {"reoDescricao", "ISS"},
             {"reoAnal", "S"}, {"reoNivel", 7}, {"reoValorPrev", 20000},
             {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", 500},
                                       {"desdobramentoFonte", 0}, {"percFonte", 100}}})}});
        ASSERT_TRUE(forecast.is_object());
        Send("POST", "condecretos/",
             {{"id", 0}, {"exeAno", 2024}, {"entCodigo", 1}, {"entCodigo2", 1}, {"ndecreto2", 1},
              {"decNlei", 10}, {"decTipo", 1}, {"decData", "10/01/2024"}, {"mesMes", 1},
              {"decDia", 10}, {"justificativa", "Remanejamento"},
              {"conDecretoSup",
               {{{"id", 0}, {"supCodred", 11}, {"supValor", 1000}, {"consomeMargem", 1}}}},
              {"conDecretoRed", {{{"id", 0}, {"supCodred", 12}, {"supValor", 1000}}}}});

        const TJson entry = Saved(
            "POST", "lancreceita/",
            {{"recNlanc", 0}, {"idReceita", forecast["id"]}, {"reoCodigo", forecast["reoCodreduzido"]},
             {"recData", "05/01/2024"}, {"mesMes", 1}, {"recDia", 5}, {"recValor", 1500},
             {"recHistorico", "ISS de janeiro"}, {"recTipo", "N"},
             {"receitaFinanceiro", Financeiro(1500)}});
        ASSERT_TRUE(entry.is_object());
        Send("POST", "lancreceitaanulacao/",
             {{"ranuCodigo", 0}, {"idLancreceita", entry["id"]}, {"recNlanc", entry["recNlanc"]},
              {"ranuData", "06/01/2024"}, {"mesMes", 1}, {"ranuDia", 6}, {"ranuValor", 200},
              {"ranuHistorico", "Devolução ao contribuinte"},
              {"receitaFinanceiro",
               TJson::array({{{"seq", 0}, {"cocCodigo", 75}, {"fonteIduso", 1},
                              {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                              {"drgrpCodigo", 1}, {"drespCodigo", 500},
                              {"destrecCodigo", "0000000"}, {"valorAnulado", 200}}})}});

        const TJson first = Commitment(11, 6000, "15/01/2024");
        const TJson second = Commitment(12, 2000, "15/01/2024");
        ASSERT_TRUE(first.is_object() && second.is_object());
        Send("POST", "empenho/anulacao/",
             {{"idEmpenho", second["id"]}, {"anuData", "20/01/2024"},
              {"anuHistorico", "Anulação parcial"}, {"anuValor", 500}, {"anuTipo", 1},
              {"anulCodigomotivo", 5},
              {"conEmpenhoAnulacaoFonteArray",
               {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valorAnulacao", 500}}}}});
        const TJson source = {{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valor", 4000},
                              {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"}};
        const TJson liquidation = Saved(
            "POST", "liquidacao",
            {{"liqNumero", 0}, {"empNEmpenho", first["empNEmpenho"]}, {"idEmpenho", first["id"]},
             {"liqData", "20/01/2024"}, {"liqDataatesto", "20/01/2024"}, {"liqMes", 1},
             {"liqDia", 20}, {"liqValor", 4000}, {"liqHistorico", "Entrega de janeiro"},
             {"empTipoEmpenho", 1}, {"empDispLiquidado", 6000},
             {"liquidacaoFonte", TJson::array({source})}});
        ASSERT_TRUE(liquidation.is_object());
        const TJson payment = Saved(
            "POST", "pagamento",
            {{"id", 0}, {"empNEmpenho", first["empNEmpenho"]}, {"idEmpenho", first["id"]},
             {"liqNumero", liquidation["liqNumero"]}, {"idLiquidacao", liquidation["id"]},
             {"pagData", "22/01/2024"}, {"pagMes", 1}, {"pagDia", 22}, {"pagValor", 3000},
             {"pagHistorico", "Pagamento de janeiro"},
             {"op", {{{"empNNumero", first["empNEmpenho"]}, {"exeAno", 2024}, {"opTipo", 0},
                      {"liqNumero", liquidation["liqNumero"]}}}},
             {"fontePagamento",
              {{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                {"cocCodigo", 75}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                {"destrecCodigo", "0000000"}, {"valor", 3000}}}},
             {"financeiro", Financeiro(3000)}});
        ASSERT_TRUE(payment.is_object());
        WaitJobsEnded();
        Send("POST", "pagamento/anulacao/",
             {{"idPagamento", payment["id"]}, {"empNEmpenho", first["empNEmpenho"]},
              {"pagNumero", payment["pagNumero"]}, {"liqNumero", payment["liqNumero"]},
              {"dataAnulacao", "25/01/2024"}, {"mesAnulacao", 1}, {"pagValorAnulado", 1000},
              {"panuMotivo", "Pagamento em duplicidade"},
              {"pagamentoFonteAnul",
               {{{"tipo", "F"}, {"cocCodigo", 75}, {"iduso", 1}, {"fonte", 500},
                 {"desdobramento", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                 {"destrecCodigo", "0000000"}, {"anulado", 1000}}}}});
        WaitJobsEnded();
    }
};

TEST_F(JournalFromDocumentsOnBothEnginesTest, TheJournalOfAJanuaryIsTheDocumentsThroughTheirEvents) {
    EnterJanuary();
    if (HasFatalFailure())
        return;
    FullRun();

    // One entry per document and event: the budget law's two appropriations and forecast, the
    // decree, the revenue entry and restitution, two commitments and an annulment, the
    // liquidation, the payment and its annulment.
    const std::map<int, int> expected = {{5, 1},  {6, 2},  {7, 1},  {8, 1},  {9, 1}, {11, 2},
                                         {12, 1}, {13, 1}, {15, 1}, {16, 1}};
    EXPECT_EQ(EntriesByCode(), expected);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND"
                     " EXE_ANO = 2024 AND MES = 99"),
              3);

    // Every entry balances in each of its books, and every line is in the book of its account.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM (SELECT X.LIVRO, X.ID_NCLIVRO FROM " +
                     Lines("L.ID_NCLIVRO, L.DEBITO, L.CREDITO") +
                     " X GROUP BY X.LIVRO, X.ID_NCLIVRO HAVING SUM(X.DEBITO) <> SUM(X.CREDITO))"),
              0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM " +
                     Lines("L.ECTCE_CODIGO",
                           "SUBSTRING(L.ECTCE_CODIGO FROM 1 FOR 1) NOT IN (" +
                               std::string("'1', '2', '3', '4', '5', '6', '7', '8')")) +
                     " X"),
              0);
    // The month's balances are written and balanced.
    for (int month : {99, 1}) {
        SCOPED_TRACE(month);
        const std::string where = " FROM CON_NCLIVROS_DIARIO_SALDO WHERE ENT_CODIGO = 1 AND"
                                  " EXE_ANO = 2024 AND MES = " + std::to_string(month);
        EXPECT_GT(Number("SELECT COUNT(*)" + where), 0);
        EXPECT_GT(Number("SELECT SUM(DEBITO)" + where), 0);
        EXPECT_EQ(Number("SELECT SUM(DEBITO) - SUM(CREDITO)" + where), 0);
    }

    // The budget accounts are the execution ledger: the budget law, the decree's credit and
    // reduction, committed (less annulled), liquidated and paid (less annulled), the revenue
    // realised (1.500,00) and its restitution (200,00) as a deduction, and what is still to
    // realise: the forecast less the net.
    const double committed = Number(
        "SELECT SUM(M.VEMP - M.VANUL) FROM CON_EMPENHO E, TORVANE_EMPENHO_MOVIMENTO(E.ID, NULL,"
        " NULL) M WHERE E.ENT_CODIGO = 1 AND E.EXE_ANO = 2024");
    const double paid = Number(
        "SELECT SUM(M.VPAGO) FROM CON_EMPENHO E, TORVANE_EMPENHO_MOVIMENTO(E.ID, NULL, NULL) M"
        " WHERE E.ENT_CODIGO = 1 AND E.EXE_ANO = 2024");
    const double bank = Number(
        "SELECT SUM(IIF(CCL_OPERACAO = 'CD', CCL_VALOR, -CCL_VALOR)) FROM CON_CC_LANCAMENTOS"
        " WHERE COC_CODIGO = 75 AND ENT_CODIGO = 1 AND EXE_ANO = 2024");
    EXPECT_EQ(committed, 7500);
    EXPECT_EQ(paid, 2000);
    EXPECT_EQ(bank, -700);
    struct TAccount {
        const char* Prefix;
        double Credit;
    };
    const TAccount accounts[] = {
        {"52211", -15000},        {"52111", -20000},    {"52212010000", -1000},
        {"52219", 1000},          {"62213", committed}, {"62213040000", paid},
        {"62213030000", 4000 - paid}, {"62120", 1500},  {"62139", -200},
        {"62110", 20000 - 1300},
        {"62211", 15000 + 1000 - 1000 - committed},      {"11111500000", -bank},
        {"82114", paid},          {"21311", 4000 - paid}};
    for (const TAccount& a : accounts) {
        SCOPED_TRACE(a.Prefix);
        EXPECT_EQ(CreditBalance(a.Prefix), a.Credit);
    }

    // A rerun replaces the books with the same ones.
    const std::vector<double> before = Totals();
    FullRun();
    EXPECT_EQ(Totals(), before);
    EXPECT_EQ(EntriesByCode(), expected);

    // A commitment saved after the run is queued; the request its save answers regenerates the
    // month with it.
    auto client = Session->Client();
    const TAnswer third = Send(
        "POST", "empenho/",
        {{"empData", "26/01/2024"}, {"desCodreduzido", 11}, {"desSubelemento", "01"},
         {"creCodigo", 10}, {"tdespCodigo", 1}, {"empHistorico", "Material"}, {"empValor", 250},
         {"empRef", 5}, {"empSupFundos", 0},
         {"empenhoFonte", TJson::array({{{"fonte", 500}, {"iduso", 1}, {"desdobramento", 0},
                                         {"destrecCodigo", "0000"}, {"drespCodigo", 500},
                                         {"drgrpCodigo", 1}, {"valor", 250}}})}});
    ASSERT_TRUE(third.Body["data"].contains("processoContabilizacao")) << third.Body.dump();
    Generate(third.Body["data"]["processoContabilizacao"]);
    EXPECT_EQ(EntriesByCode()[11], 3);
    EXPECT_EQ(CreditBalance("62213"), committed + 250);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO WHERE ENT_CODIGO = 1"), 0);

    // Changed afterwards, it is queued again; its regeneration rewrites its entry, not a second.
    TJson changed = third.Body["data"];
    changed.erase("processoContabilizacao");
    changed["empValor"] = 300;
    changed["empenhoFonte"][0]["valor"] = 300;
    const TAnswer change = Send("PUT", "empenho/", changed);
    ASSERT_EQ(change.Status, 200) << change.Body.dump();
    ASSERT_TRUE(change.Body["data"].contains("processoContabilizacao")) << change.Body.dump();
    Generate(change.Body["data"]["processoContabilizacao"]);
    EXPECT_EQ(EntriesByCode()[11], 3);
    EXPECT_EQ(CreditBalance("62213"), committed + 300);
}

// An entity's own events for a posting code replace every shipped event of that code: with one
// row of its own for the commitments, a commitment posts that entry alone.
TEST_F(JournalFromDocumentsOnBothEnginesTest, AnEntitysOwnEventsReplaceTheShippedOnesOfTheirCode) {
    if (Number("SELECT COUNT(*) FROM CON_EMPENHO") == 0) {
        EnterJanuary();
        if (HasFatalFailure())
            return;
    }
    Session->Database()->ExecuteSql(
        "INSERT INTO TORVANE_EVENTO_CONTABIL (ENT_CODIGO, ID_TABELA, LANCAMENTO, CDEVENTOCONTABIL,"
        " DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO) VALUES (1, 11, 1, 9911,"
        " 'Empenho da entidade', 'O', '62211000000', '62213010000')");
    FullRun();
    const std::string commitments =
        " FROM " + Lines("L.ID_TABELA, L.ECTCE_CODIGO, L.CDEVENTOCONTABIL, L.DEBITO") +
        " X WHERE X.ID_TABELA = 11";
    EXPECT_EQ(Number("SELECT COUNT(*)" + commitments + " AND X.CDEVENTOCONTABIL <> 9911"), 0);
    EXPECT_EQ(Number("SELECT COUNT(*)" + commitments + " AND X.ECTCE_CODIGO STARTING WITH '8'"), 0);
    EXPECT_EQ(Number("SELECT COUNT(*)" + commitments), 2 * EntriesByCode()[11]);
    // The other codes keep the shipped events: the liquidation still moves the control accounts.
    EXPECT_GT(Number("SELECT COUNT(*) FROM " + Lines("L.ID_TABELA", "L.ID_TABELA = 13 AND"
                                                     " L.ECTCE_CODIGO STARTING WITH '8'") + " X"),
              0);
    Session->Database()->ExecuteSql("DELETE FROM TORVANE_EVENTO_CONTABIL WHERE ENT_CODIGO = 1");
}

// A queued filter is our posting controllers' condition text: one holding a ';', or a quote but
// those of a code such as 'CD' or 'L', fails the run with its message and leaves the books as they
// were.
TEST_F(JournalFromDocumentsOnBothEnginesTest, AQueuedFilterWithAStatementSeparatorOrAQuoteFailsTheRun) {
    if (Number("SELECT COUNT(*) FROM CON_EMPENHO") == 0) {
        EnterJanuary();
        if (HasFatalFailure())
            return;
        FullRun();
    }
    const std::vector<double> before = Totals();
    for (const char* filter : {" and a.emp_n_empenho = 1; delete from CON_EMPENHO",
                               " and a.emp_historico = 'Material'"}) {
        SCOPED_TRACE(filter);
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
        db->ExecuteSql("INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, DATA,"
                       " MES, USUARIO) VALUES (2024, 1, 11, ?, '2024-01-15', 1, 1)",
                       {std::string(filter)});
        const TJson protocol =
            Generate({{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1},
                      {"ultimoMes", 1}, {"Geracao", 1}, {"usuario", "ana"},
                      {"meses", TJson::array({{{"mes", 1}, {"EncerrarCompetencia", false}}})}},
                     4);
        EXPECT_NE(protocol.value("responseContent", "")
                      .find("O filtro do documento na fila de geração dos livros é inválido."),
                  std::string::npos)
            << protocol.dump();
        EXPECT_EQ(Totals(), before);
        EXPECT_GT(Number("SELECT COUNT(*) FROM CON_EMPENHO"), 0);
    }
    Session->Database()->ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
}

// A liquidation saved after the month's run queues its own posting and those of its automatic
// annulments, whose filters compare a code ("coalesce(a.ANULACAO_AUTOMATICA,'N') = 'L'"): the
// queued run reads them and writes the liquidation's entry; the rows are worked and gone.
TEST_F(JournalFromDocumentsOnBothEnginesTest, AQueuedFilterComparingACodeRegeneratesItsDocuments) {
    if (Number("SELECT COUNT(*) FROM CON_EMPENHO") == 0) {
        EnterJanuary();
        if (HasFatalFailure())
            return;
    }
    FullRun();
    const int liquidations = EntriesByCode()[13];
    const double liquidated = CreditBalance("62213030000");
    const std::string commitment = std::to_string(static_cast<int>(
        Number("SELECT MIN(EMP_N_EMPENHO) FROM CON_EMPENHO WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024"
               " AND EMP_VALOR = 6000")));
    const double free = 6000 - Number("SELECT SUM(LIQ_VALOR) FROM CON_LIQUIDACAO WHERE ENT_CODIGO = 1"
                                      " AND EXE_ANO = 2024 AND EMP_N_EMPENHO = " + commitment);
    ASSERT_GE(free, 100);
    const TJson source = {{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valor", 100},
                          {"drgrpCodigo", 1}, {"drespCodigo", 500}, {"destrecCodigo", "0000"}};
    const TAnswer saved = Send(
        "POST", "liquidacao",
        {{"liqNumero", 0}, {"empNEmpenho", std::stoi(commitment)},
         {"idEmpenho", Number("SELECT ID FROM CON_EMPENHO WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024"
                              " AND EMP_N_EMPENHO = " + commitment)},
         {"liqData", "27/01/2024"}, {"liqDataatesto", "27/01/2024"}, {"liqMes", 1},
         {"liqDia", 27}, {"liqValor", 100}, {"liqHistorico", "Entrega complementar"},
         {"empTipoEmpenho", 1}, {"empDispLiquidado", free},
         {"liquidacaoFonte", TJson::array({source})}});
    ASSERT_TRUE(saved.Body["data"].contains("processoContabilizacao")) << saved.Body.dump();
    EXPECT_GT(Number("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO WHERE ENT_CODIGO = 1 AND"
                     " ANULACOES = 'L'"),
              0);
    Generate(saved.Body["data"]["processoContabilizacao"]);
    EXPECT_EQ(EntriesByCode()[13], liquidations + 1);
    EXPECT_EQ(CreditBalance("62213030000"), liquidated + 100);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO WHERE ENT_CODIGO = 1"), 0);
}

// The bank lines of the documents go to the PCASP account of their bank account: its own, or its
// adjustment of the exercise when it has one. A bank account without any fails the run naming
// it, and the journal stays as it was: the books never post to a guessed account.
TEST_F(JournalFromDocumentsOnBothEnginesTest, TheBankLinesGoToTheBankAccountsPcaspAccountOnly) {
    if (Number("SELECT COUNT(*) FROM CON_EMPENHO") == 0) {
        EnterJanuary();
        if (HasFatalFailure())
            return;
    }
    const auto lines = [](const std::string& AAccount) {
        return Number("SELECT COUNT(*) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L WHERE"
                      " L.ENT_CODIGO = 1 AND L.EXE_ANO = 2024 AND L.ECTCE_CODIGO = '" +
                      AAccount + "'");
    };
    auto db = Session->Database();
    FullRun();
    const double own = lines("11111500000");
    EXPECT_GT(own, 0);
    EXPECT_EQ(lines("11111190000"), 0);

    db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE_AJUSTES (COC_CODIGO, EXE_ANO, ENT_CODIGO,"
                   " PCASP_CODIGO) VALUES (75, 2024, 1, '1.1.1.1.1.19')");
    FullRun();
    EXPECT_EQ(lines("11111500000"), 0);
    EXPECT_EQ(lines("11111190000"), own);

    // A bank account stored before its PCASP account was required.
    db->ExecuteSql("DELETE FROM CON_CONTA_CORRENTE_AJUSTES WHERE COC_CODIGO = 75");
    db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = NULL WHERE COC_CODIGO = 75");
    const std::vector<double> before = Totals();
    TJson months = TJson::array();
    for (int month : {99, 0, 1}) months.push_back({{"mes", month}, {"EncerrarCompetencia", false}});
    const TJson failed = Generate({{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", 1},
                                   {"ultimoMes", 1}, {"Geracao", 0}, {"usuario", "ana"},
                                   {"meses", months}},
                                  4);
    // A full run answers its findings' text; the child logs the failing step's cause.
    EXPECT_NE(Session->Server().Console().find(
                  "A conta bancária 75 (Movimento) não tem conta contábil do PCASP: "
                  "informe-a no cadastro da conta bancária."),
              std::string::npos)
        << failed.dump();
    EXPECT_EQ(Totals(), before);
    EXPECT_EQ(lines("11111060000"), 0);

    db->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET PCASP_CODIGO = '1.1.1.1.1.50.00' WHERE COC_CODIGO = 75");
    FullRun();
    EXPECT_EQ(lines("11111500000"), own);
}

// A document's bank account is its first bank posting's, found by the posting's book link: the
// bank postings written before the month's (3,000 here, of an earlier exercise) add nothing to
// what reading the month's documents reads, so a later month reads no more than an earlier one.
TEST_F(JournalFromDocumentsOnBothEnginesTest, ADocumentsBankAccountIsReadByItsBookLinkAlone) {
    if (Number("SELECT COUNT(*) FROM CON_EMPENHO") == 0) {
        EnterJanuary();
        if (HasFatalFailure())
            return;
    }
    auto db = Session->Database();
    const auto value = [&](const std::string& ASql) {
        const auto row = db->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    };
    // The records this attachment read, and those one reading of January's documents reads.
    const auto read = [&] {
        return value("SELECT R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS A"
                     " JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID"
                     " WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    };
    const auto january = [&] {
        const double before = read();
        EXPECT_GT(value("SELECT COUNT(*) FROM TORVANE_DOCUMENTOS_CONTABEIS(2024, ',1,',"
                        " DATE '2024-01-01', DATE '2024-01-31', 0, NULL, NULL)"),
                  0);
        return read() - before;
    };
    ASSERT_GT(Number("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS WHERE EXE_ANO = 2024 AND"
                     " ID_LVRDIARIO IS NOT NULL"),
              0);
    const double alone = january();
    EXPECT_GT(alone, 0);
    db->ExecuteSql("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN"
                   " INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_DATA,"
                   " CCL_OPERACAO, CCL_VALOR, CCL_NUMERO_DOC) VALUES (2023, 1, 75, '2023-12-31', 'CD',"
                   " 0, 'ANTERIOR'); I = I + 1; END END");
    // January's postings after them in the order they were written.
    db->ExecuteSql("UPDATE CON_CC_LANCAMENTOS SET ID = ID + 1000000 WHERE EXE_ANO = 2024");
    const double after = january();
    db->ExecuteSql("DELETE FROM CON_CC_LANCAMENTOS WHERE CCL_NUMERO_DOC = 'ANTERIOR'");
    db->ExecuteSql("UPDATE CON_CC_LANCAMENTOS SET ID = ID - 1000000 WHERE EXE_ANO = 2024");
    EXPECT_LT(after - alone, 100) << alone << " then " << after;
}

}  // namespace journal_from_documents_tests
