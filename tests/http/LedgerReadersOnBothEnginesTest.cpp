// A small March entered through the API (revenue and its restitution, a commitment with an
// annulment, its liquidation, payment and payment annulment, a processed restos paid in part and
// an unprocessed one cancelled in part, all through bank account 3): every procedure the
// customer's reports and checks call for one of these figures gives what the one definition of
// the figure gives (the restos', the realised revenue's, the bank balances', the commitment's and
// the appropriation's), and the payroll lot's check compares with the appropriation's computed
// free balance.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "TynStandIn.hpp"

namespace ledger_readers_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class LedgerReadersOnBothEnginesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (HasFatalFailure())
            return;
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181')",
              "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (7, 'Banco Sete',"
              " '001')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, PCASP_CODIGO) VALUES (3, 1, 'Movimento', 7, 'S', '11111190000')",
              "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, 'Ordinário')",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (1, 2024, 1, 3, 1, '500', 0, 1, 500,"
              " '0000000', 10000)",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
              " MATCHING (ENT_CODIGO)"})
            Session->Database()->ExecuteSql(sql);
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 201}, {"desOrgao", "02"},
            {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desCaracterizacao", "Material"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
            {"destrecCodigo", "0000000"}, {"desValorFixa", 100000}, {"reoEstmesTotal", 100000},
            {"reoEstmes1", 100000}, {"idOrgao", 10}};
        const TAnswer saved = Answer(Session->Client().Put(kRoot + "despesa/", Context(),
                                                           appropriation.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        EnterTheMonth();
    }

    static httplib::Headers Context() { return {{"exercicio", "2024"}, {"competencia", "3"}}; }
    static TJson Post(const std::string& APath, const TJson& ABody) {
        const TAnswer a =
            Answer(Session->Client().Post(kRoot + APath, Context(), ABody.dump(), "application/json"));
        EXPECT_EQ(a.Status, 200) << APath << " " << a.Body.dump() << Session->Server().Console();
        return a.Body.value("data", TJson());
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The column V of the first row of ASql as text, amounts with their two decimals.
    static std::string Figure(const std::string& ASql) {
        return Text("SELECT CAST(T.V AS VARCHAR(200)) AS V FROM (" + ASql + ") T");
    }
    static TJson Source(const char* AValueKey, double AValue) {
        return TJson{{"fonte", 500},      {"iduso", 1},           {"desdobramento", 0},
                     {"destrecCodigo", "0000000"}, {"drespCodigo", 500}, {"drgrpCodigo", 1},
                     {AValueKey, AValue}};
    }
    static TJson Bank(double AValue) {
        return TJson::array({{{"cocCodigo", 3}, {"cclValor", AValue}, {"fonteIduso", 1},
                              {"fonteRecursos", 500}, {"desdobramentoFonte", 0}, {"mesMes", 3},
                              {"docCodigo", 1}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                              {"destrecCodigo", "0000000"}}});
    }
    // A restos commitment ANumero of 2023 carried into 2024 from source 1.500; its ID.
    static int Restos(int ANumero, double AValue, bool AProcessed) {
        const TJson saved = Post(
            "empenhorestos/",
            {{"empNEmpenho", ANumero}, {"empAno", 2023}, {"empData", "10/05/2023"}, {"empDia", 10},
             {"mesMes", 5}, {"empTipoEmpenho", 1}, {"creCodigo", 10}, {"tdespCodigo", 1},
             {"empHistorico", "Obra da escola"}, {"desOrgao", "02"}, {"desUnidade", "001"},
             {"desFuncao", "12"}, {"desSubfuncao", "361"}, {"desPrograma", "0001"},
             {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"}, {"desC3", "90"},
             {"desC4", "39"}, {"desC5", "00"}, {"desC6", "00"}, {"desSubelemento", "01"},
             {"desCodreduzido", 61}, {"empValor", AValue}, {"empDisponivel", AValue},
             {"empLiquidado", AProcessed ? AValue : 0}, {"empPago", 0}, {"empRef", 8},
             {"empSupFundos", 0}, {"resProcessado", AProcessed ? 1 : 0}, {"fonteIduso", 1},
             {"fonteRecursos", "500"},
             {"empenhoRestosFonte",
              TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                             {"valor", AProcessed ? 0 : AValue},
                             {"processado", AProcessed ? AValue : 0}, {"drgrpCodigo", 1}}})}});
        return saved.is_object() ? saved.value("id", 0) : 0;
    }

    // March: opening 10.000,00 in account 3; revenue 1.000,00 on 05/03 less a restitution of
    // 100,00 on 06/03; a commitment of 600,00 less 50,00 annulled, 500,00 liquidated, 480,00 paid
    // on 17/03 and 80,00 of it annulled on 18/03; restos 161/2023 processed 700,00 paid 200,00 on
    // 20/03, restos 162/2023 unprocessed 300,00 of which 100,00 cancelled.
    static void EnterTheMonth() {
        const TJson forecast = Post(
            "receita/",
            {{"reoCateconomica", "1"}, {"reoFonte", "1"}, {"reoSubfonte", "1"}, {"reoRubrica", "2"},
             {"reoAlinea", "5"}, {"reoSubalinea", "0"}, {"reoSubalinea1", "1"},
             {"reoSubalinea2", "0"}, {"reoDescricao", "ISS"}, {"reoAnal", "S"}, {"reoNivel", 7},
             {"reoValorPrev", 5000},
             {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", 500},
                                       {"desdobramentoFonte", 0}, {"percFonte", 100}}})}});
        ASSERT_TRUE(forecast.is_object());
        const TJson entry = Post(
            "lancreceita/",
            {{"recNlanc", 0}, {"idReceita", forecast["id"]}, {"reoCodigo", forecast["reoCodreduzido"]},
             {"recData", "05/03/2024"}, {"mesMes", 3}, {"recDia", 5}, {"recValor", 1000},
             {"recHistorico", "ISS de março"}, {"recTipo", "N"},
             {"receitaFinanceiro",
              TJson::array({{{"cocCodigo", 3}, {"cclValor", 1000}, {"fonteIduso", 1},
                             {"fonteRecursos", 500}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                             {"drespCodigo", 500}, {"destrecCodigo", "0000000"}}})}});
        ASSERT_TRUE(entry.is_object());
        ASSERT_TRUE(Post("lancreceitaanulacao/",
                         {{"ranuCodigo", 0}, {"idLancreceita", entry["id"]},
                          {"recNlanc", entry["recNlanc"]}, {"ranuData", "06/03/2024"},
                          {"mesMes", 3}, {"ranuDia", 6}, {"ranuValor", 100},
                          {"ranuHistorico", "Devolução ao contribuinte"},
                          {"receitaFinanceiro",
                           TJson::array({{{"seq", 0}, {"cocCodigo", 3}, {"fonteIduso", 1},
                                          {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                          {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                          {"destrecCodigo", "0000000"}, {"valorAnulado", 100}}})}})
                        .is_object());

        const TJson commitment = Post(
            "empenho/", {{"empData", "15/03/2024"}, {"desCodreduzido", 201}, {"desSubelemento", "01"},
                         {"creCodigo", 10}, {"tdespCodigo", 1}, {"empHistorico", "Material"},
                         {"empValor", 600}, {"empRef", 8},
                         {"empenhoFonte", TJson::array({Source("valor", 600)})}});
        ASSERT_TRUE(commitment.is_object());
        Commitment = commitment["id"];
        CommitmentNumber = commitment["empNEmpenho"];
        ASSERT_TRUE(Post("empenho/anulacao/",
                         {{"idEmpenho", Commitment}, {"anuData", "16/03/2024"},
                          {"anuHistorico", "Anulação parcial"}, {"anuValor", 50}, {"anuTipo", 1},
                          {"anulCodigomotivo", 5},
                          {"conEmpenhoAnulacaoFonteArray",
                           {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                             {"valorAnulacao", 50}}}}})
                        .is_object());
        const TJson liquidation = Post(
            "liquidacao",
            {{"liqNumero", 0}, {"empNEmpenho", CommitmentNumber}, {"idEmpenho", Commitment},
             {"liqData", "16/03/2024"}, {"liqDataatesto", "16/03/2024"}, {"liqMes", 3},
             {"liqDia", 16}, {"liqValor", 500}, {"liqHistorico", "Entrega de março"},
             {"empTipoEmpenho", 1},
             {"notaFiscal", TJson::array({{{"notNumero", "1"}, {"notSerie", "A"},
                                           {"notObjeto", "Papel"}, {"notData", "16/03/2024"},
                                           {"notValorNota", 500}, {"notValorLiquido", 500},
                                           {"notValorDesconto", 0}, {"creCodigo", 10}}})},
             {"liquidacaoFonte", TJson::array({Source("valor", 500)})}});
        ASSERT_TRUE(liquidation.is_object());
        TJson paying = Source("valor", 480);
        paying["tipo"] = "F";
        paying["cocCodigo"] = 3;
        const TJson payment = Post(
            "pagamento",
            {{"id", 0}, {"empNEmpenho", CommitmentNumber}, {"idEmpenho", Commitment},
             {"liqNumero", liquidation["liqNumero"]}, {"idLiquidacao", liquidation["id"]},
             {"pagData", "17/03/2024"}, {"pagMes", 3}, {"pagDia", 17}, {"pagValor", 480},
             {"pagHistorico", "Pagamento de março"},
             {"op", TJson::array({{{"empNNumero", CommitmentNumber}, {"exeAno", 2024},
                                   {"opTipo", 0}, {"liqNumero", liquidation["liqNumero"]}}})},
             {"fontePagamento", TJson::array({paying})}, {"financeiro", Bank(480)}});
        ASSERT_TRUE(payment.is_object());
        ASSERT_TRUE(Post("pagamento/anulacao/",
                         {{"idPagamento", payment["id"]}, {"empNEmpenho", CommitmentNumber},
                          {"pagNumero", payment["pagNumero"]}, {"liqNumero", payment["liqNumero"]},
                          {"dataAnulacao", "18/03/2024"}, {"mesAnulacao", 3},
                          {"pagValorAnulado", 80}, {"panuMotivo", "Pagamento a maior"},
                          {"pagamentoFonteAnul",
                           TJson::array({{{"tipo", "F"}, {"cocCodigo", 3}, {"iduso", 1},
                                          {"fonte", 500}, {"desdobramento", 0},
                                          {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                          {"destrecCodigo", "0000000"}, {"anulado", 80}}})}})
                        .is_object());

        const int processed = Restos(161, 700, true);
        const int unprocessed = Restos(162, 300, false);
        ASSERT_GT(processed * unprocessed, 0);
        ASSERT_TRUE(Post("empenhorestos/anulacao/",
                         {{"idEmpenho", unprocessed}, {"empNEmpenho", 162}, {"anuData", "12/03/2024"},
                          {"anuDia", 12}, {"mesMes", 3}, {"anuTipo", 1}, {"anuValor", 100},
                          {"obsCancelamento", "Cancelamento por decreto"}, {"decNdecreto", 4},
                          {"decAno", 2024},
                          {"conEmpenhoRestosAnulacaoFonArray",
                           TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                          {"valorAnulacao", 100}, {"drgrpCodigo", 1},
                                          {"drespCodigo", 500}, {"destrecCodigo", "0000000"}}})}})
                        .is_object());
        ASSERT_TRUE(
            Post("pagamentorestos/",
                 {{"id", 0}, {"idEmpenho", processed}, {"empNEmpenho", 161}, {"empAno", 2023},
                  {"pagNumero", 0}, {"pagData", "20/03/2024"}, {"pagMes", 3}, {"pagDia", 20},
                  {"pagValor", 200}, {"pagHistorico", "Pagamento da medição"},
                  {"op", TJson::array({TJson::object()})},
                  {"fontePagamento",
                   TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                  {"cocCodigo", 3}, {"valor", 200}}})},
                  {"pagamentoLiquidacao",
                   TJson::array({{{"liqNumero", 0}, {"iduso", 1}, {"fonte", 500},
                                  {"liqValor", 200}}})},
                  {"financeiro", Bank(200)}})
                .is_object());
        WaitJobsEnded();
    }

    inline static int Commitment = 0;
    inline static int CommitmentNumber = 0;
};

// Each reader against its figure's definition, on the same documents; the figure is also given
// so that both cannot be wrong alike.
TEST_F(LedgerReadersOnBothEnginesTest, EveryReaderGivesTheOneDefinitionsFigure) {
    ASSERT_GT(Commitment, 0);
    const std::string emp = std::to_string(Commitment);
    const std::string nemp = std::to_string(CommitmentNumber);
    const auto rreo = [](const char* AColumns, int AMes) {
        // Its total line (III), which adds every power and organ.
        return std::string("SELECT ") + AColumns + " AS V FROM SP_LRF_RREO_ANEXO_IX(2024, " +
               std::to_string(AMes) + ", ',1,') WHERE CODTCEMS = '3'";
    };
    const auto restos = [](const char* ATipo, const char* AAte) {
        return std::string("SELECT SUM(INSCRITO) || '|' || SUM(ANULADO) || '|' || SUM(LIQUIDADO)"
                           " || '|' || SUM(PAGO) || '|' || SUM(APAGAR) AS V FROM"
                           " TORVANE_RESTOS_EMPENHOS(',1,', 2024, '") +
               AAte + "') WHERE TIPO = '" + ATipo + "'";
    };
    const std::string realizado =
        "SELECT SUM(REALIZADO) AS V FROM TORVANE_RECEITA_REALIZADA WHERE EXE_ANO = 2024"
        " AND ENT_CODIGO = 1 AND DATA <= '2024-03-31'";
    const auto conta = [](const char* AAte) {
        return std::string("SELECT SALDO AS V FROM TORVANE_SALDO_CONTA(2024, 1, 3, '") + AAte +
               "')";
    };
    const std::string pago = "SELECT VPAGO AS V FROM TORVANE_EMPENHO_MOVIMENTO(" + emp +
                             ", '2024-01-01', '2024-12-31')";
    const std::string selEmp =
        "FROM CON_SEL_EMP(1, 2024, '00', '99', '000', '999', 0, 999999, 0, 999999, '2024-01-01',"
        " '2024-12-31', 0, 0, ',1,', ";
    struct TCase {
        const char* Reader;
        std::string ReaderSql, DefinitionSql, Figure;
    };
    const std::vector<TCase> cases = {
        // Processed restos: 700,00 inscribed, 200,00 paid; unprocessed: 300,00, 100,00 cancelled.
        {"RREO IX processados, março",
         rreo("(VALOR_P_ANTERIORES + VALOR_P) || '|' || CANCELADO_P || '|' || (VALOR_P_ANTERIORES"
              " + VALOR_P - CANCELADO_P) || '|' || PAGOS_P || '|' || APAGAR_P", 3),
         restos("P", "2024-03-31"), "700.00|0.00|700.00|200.00|500.00"},
        {"RREO IX não processados, março",
         rreo("(VALOR_NP_ANTERIORES + VALOR_NP) || '|' || CANCELADO_NP || '|' || LIQUIDADOS_NP ||"
              " '|' || PAGOS_NP || '|' || APAGAR_NP", 3),
         restos("NP", "2024-03-31"), "300.00|100.00|0.00|0.00|200.00"},
        {"RREO IX processados, fevereiro",
         rreo("(VALOR_P_ANTERIORES + VALOR_P) || '|' || CANCELADO_P || '|' || (VALOR_P_ANTERIORES"
              " + VALOR_P - CANCELADO_P) || '|' || PAGOS_P || '|' || APAGAR_P", 2),
         restos("P", "2024-02-29"), "700.00|0.00|700.00|0.00|700.00"},
        // Revenue: 1.000,00 less the 100,00 restitution.
        {"CON_RECEITA_ARREC",
         "SELECT SUM(ARREC) - SUM(ANUL) AS V FROM CON_RECEITA_ARREC(1, 2024, '2024-01-01',"
         " '2024-03-31', 0, 999999, 0, ',1,', 'N', 'N')",
         realizado, "900.00"},
        {"CON_RECEIAS_EQUILIBRIO",
         "SELECT FIRST 1 T_ACUMULADO AS V FROM CON_RECEIAS_EQUILIBRIO(1, 2024, 0, 3, ',1,', 'N')",
         realizado, "900.00"},
        {"REL_PREVISAO_RECEITA",
         "SELECT SUM(VLR_LANC_DOM + VLR_LANC_SEG + VLR_LANC_TER + VLR_LANC_QUA + VLR_LANC_QUI +"
         " VLR_LANC_SEX + VLR_LANC_SAB) AS V FROM REL_PREVISAO_RECEITA(1, 3, 2024, 0, ',1,')",
         realizado, "900.00"},
        // Account 3: 10.000,00 + 1.000,00 - 100,00 - 480,00 + 80,00 - 200,00.
        {"SEL_SALDO_CC",
         "SELECT COC_SALDO AS V FROM SEL_SALDO_CC(1, 2024, 0, 3, 3, '2024-03-31', 0, 1, ',1,')",
         conta("2024-03-31"), "10300.00"},
        {"SEL_SALDO_CC em 17/03",
         "SELECT COC_SALDO AS V FROM SEL_SALDO_CC(1, 2024, 0, 3, 3, '2024-03-17', 0, 1, ',1,')",
         conta("2024-03-17"), "10420.00"},
        {"SEL_SALDO_CC_FONTE_STN",
         "SELECT SUM(COC_SALDO) AS V FROM SEL_SALDO_CC_FONTE_STN(1, 2024, 7, 3, 3, '2024-03-31',"
         " 0, 1, ',1,')",
         conta("2024-03-31"), "10300.00"},
        {"SEL_SALDO_CC_FONTE",
         "SELECT SUM(COC_SALDO) AS V FROM SEL_SALDO_CC_FONTE(1, 2024, 0, 3, 3, '2024-03-31', 0, 1,"
         " ',1,')",
         conta("2024-03-31"), "10300.00"},
        {"SP_SALDO_CONTACORRENTE_MES, março",
         "SELECT SUM(SALDOFINAL) AS V FROM SP_SALDO_CONTACORRENTE_MES(3, 2024, 1, 1, 3, 3)",
         conta("2024-03-31"), "10300.00"},
        {"SP_SALDO_CONTACORRENTE_MES, fevereiro",
         "SELECT SUM(SALDOFINAL) AS V FROM SP_SALDO_CONTACORRENTE_MES(2, 2024, 1, 1, 3, 3)",
         conta("2024-02-29"), "10000.00"},
        {"CON_BF_ANEXO_XXVIII",
         "SELECT SALDO AS V FROM CON_BF_ANEXO_XXVIII(1, 2024, 3, 0, 9999, 3, 3, '2024-03-31', 0,"
         " 3, ',1,')",
         conta("2024-03-31"), "10300.00"},
        // From 10/03: the balance before it (10.900,00) opens the statement.
        {"MOV_BANCARIO_CONTABILIZADO",
         "SELECT SUM(SALDO_ANTERIOR + CREDITO - DEBITO) AS V FROM MOV_BANCARIO_CONTABILIZADO("
         "'2024-03-10', '2024-03-31', 2024, ',1,', 3, 3, -2, -2, 'S', 'N', 'P')",
         conta("2024-03-31"), "10300.00"},
        {"MOV_BANCARIO_CONTABILIZADO, saldo anterior",
         "SELECT SUM(SALDO_ANTERIOR) AS V FROM MOV_BANCARIO_CONTABILIZADO('2024-03-10',"
         " '2024-03-31', 2024, ',1,', 3, 3, -2, -2, 'S', 'N', 'P')",
         conta("2024-03-09"), "10900.00"},
        // The commitment: 480,00 paid less 80,00 annulled, whole or by its only source.
        {"CON_SEL_EMP por empenho", "SELECT PAGO_ACUM AS V " + selEmp + "'N') WHERE NEMP = " + nemp,
         pago, "400.00"},
        {"CON_SEL_EMP por fonte", "SELECT SUM(PAGO_ACUM) AS V " + selEmp + "'S') WHERE NEMP = " + nemp,
         pago, "400.00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Reader);
        const std::string definition = Figure(c.DefinitionSql);
        EXPECT_EQ(definition, c.Figure);
        EXPECT_EQ(Figure(c.ReaderSql), definition);
    }
}

// The payroll lot's check compares what the payroll system will take of appropriation 201 with
// what the appropriation has free, computed from its documents: 100.000,00 less 600,00 committed
// plus the 50,00 annulled.
TEST_F(LedgerReadersOnBothEnginesTest, PayrollLotCheckReadsTheAppropriationsFreeBalance) {
    const std::string free = Figure("SELECT A_EMP AS V FROM TORVANE_DOTACAO_MOVIMENTO(2024, 1, 201,"
                                    " NULL, NULL)");
    ASSERT_EQ(free, "99450.00");
    testing_support::TTynStandIn tyn(Session->Database());
    const TJson lot = {{"cdlote", 12}, {"idsistema", 3}, {"tplote", 1}, {"entCodigo", 1},
                       {"vltotal", 100}, {"qtdtotal", 1},
                       {"ipcItemDotacaoArray",
                        TJson::array({{{"cdlote", 12}, {"valor", 100}, {"provCodigo", 10}}})}};
    const TJson body = {{"cocCodigoPadrao", 3}, {"empDataPadrao", "31/03/2024"},
                        {"ipcLoteDetalheArray", TJson::array({lot})}};
    tyn.Reply("/api/v1/torvane/tyn/ipc/lote/valor", 200,
              TJson{{"data", TJson::array({{{"codReduzido", 201}, {"valorTyn", 99450.01},
                                            {"LOTES", "12"}}})}}
                  .dump());
    const TAnswer refused = Answer(Session->Client().Post(kRoot + "ipc/lote/folha/", Context(),
                                                          body.dump(), "application/json"));
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_NE(refused.Body.dump().find("A dotação cód. 201 não possuí saldo suficiente"),
              std::string::npos)
        << refused.Body.dump();
    EXPECT_EQ(Text("SELECT VLR_DOTACAO || '|' || VLR_TYN AS V FROM IPC_LOTE_VALIDA_SALDO_TEMP"
                   " WHERE DES_CODREDUZIDO = 201"),
              "99450.00|99450.01");
}

}  // namespace ledger_readers_tests
