// The withholdings of a restos liquidation on the server's database, inside the caller's
// transaction: 150.00 of budget revenue and 50.00 extra-budget withheld become the retention
// payment of 200.00 numbered -1 with its payment order, its liquidation row and two source rows,
// the receipt and the revenue entry of kind "C" with their bank rows; the caller's rollback, a
// failing step or a refused withholding leave nothing; the source classification of the
// extra-budget receipts and credits; the delete's clean-up removes what the save booked and
// nothing of another liquidation.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"
#include "domain/restos/ConLiquidacaoRestos.hpp"
#include "domain/restos_payments/RestosLiquidationWithholdings.hpp"
#include "server/RegisterRouters.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "unit/TestRequests.hpp"

namespace restos_liquidation_withholdings_tests {

using TJson = nlohmann::ordered_json;

// Every table the withholdings of a restos liquidation write.
const char* const kBooked[] = {"CON_PAGAMENTO_RESTOS",
                               "CON_OP",
                               "CON_PAGAMENTO_RESTOS_LIQUIDACAO",
                               "CON_PAGAMENTO_RESTOS_FONTE",
                               "CON_LANC_MOV_EXTRA_RECEITA",
                               "CON_LANC_RECEITA",
                               "CON_CC_LANCAMENTOS"};
const std::string kNothing =
    "CON_PAGAMENTO_RESTOS=0 CON_OP=0 CON_PAGAMENTO_RESTOS_LIQUIDACAO=0"
    " CON_PAGAMENTO_RESTOS_FONTE=0 CON_LANC_MOV_EXTRA_RECEITA=0 CON_LANC_RECEITA=0"
    " CON_CC_LANCAMENTOS=0";

class RestosLiquidationWithholdingsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        // The entity's bank accounts its documents move money on.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (3, 1, 'Conta 3', '11111190000') MATCHING (COC_CODIGO)");
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (4, 1, 'Conta 4', '11111190000') MATCHING (COC_CODIGO)");
        // The bank rows go through the treasury, bound at start-up.
        TRegisterRouters::BindEntryPoints();
        // The client information is not wanted here: its loader would read the program's own
        // database, which this process has not got, and every request would wait for the
        // machine's Firebird server to refuse the login.
        BindClientInformationLoader([] {});
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO)"
            " VALUES (5, 'INSS')");
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
            " REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO, REO_ANAL) VALUES (9870, 70, 1, 2024, '1',"
            " '1', '1', '2', '5', '0', '1', '0', '00', '00', 'ISS retido', 'S')");
        // Restos commitment 61 of 2022 carried into 2024, for the liquidation route.
        db->ExecuteSql(
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
            " VALUES (961, 'Construtora Delta', 'J', '11222333000181')");
        db->ExecuteSql(
            "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
            " ORG_UNIDADE, ORG_DESCRICAO) VALUES (961, 961, 2024, 1, '02', '001',"
            " 'Obras')");
        db->ExecuteSql(
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (961, 1, 2024, 961, '02', '001',"
            " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 961)");
        db->ExecuteSql(
            "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
            " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
            " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6,"
            " DES_SUBELEMENTO, EMP_TIPO_EMPENHO, EMP_REF, ID_ORGAO, ID_DESPESA, EMP_DISPONIVEL)"
            " VALUES (9610, 2024, 1, 61, 2022, 961, 961, '02', '001', '04', '122', '0001',"
            " '2001', '3', '3', '90', '30', '00', '00', '01', 1, 8, 961, 961, 5000)");
        // It carries 5,000.00 unprocessed of one source, for its liquidations.
        db->ExecuteSql(
            "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EXE_ANO, ENT_CODIGO,"
            " EMP_N_EMPENHO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR, PROCESSADO)"
            " VALUES (9610, 9610, 2024, 1, 61, 2022, 1, 500, 0, 5000, 0)");
    }
    void SetUp() override {
        for (const char* table : kBooked)
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        for (const char* table : {"TBO_FONTERECURSOS", "CON_LIQUIDACAO_RESTOS",
                                  "CON_LIQUIDACAO_RESTOS_FONTE"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        // The exercise stays open; only the flag a test sets goes.
        Session->Database()->ExecuteSql("UPDATE CON_EXERCICIO SET IPC_11 = NULL");
    }

    static THorseRequest Request(int AEntidade = 1) {
        return test_requests::LiveRequest({{"exercicio", "2024"},
                                           {"entidade", std::to_string(AEntidade)},
                                           {"competencia", "3"},
                                           {"idusuario", "7"}},
                                          "/api/v1/torvane/contabil/liquidacaorestos", "POST");
    }

    // Liquidation ALiq (id 900 + ALiq) of 1,000.00 of restos commitment 61 of 2022, saved on
    // 10/03/2024 with one funding source, withholding 50.00 extra-budget (one bank credit) and
    // 150.00 budget revenue (one bank credit).
    static TJson Body(int ALiq = 3) {
        TJson extra{{"id", 0},
                    {"tceCodigo", 5},
                    {"tceDescricao", "INSS"},
                    {"orgCodigo", 1},
                    {"movValor", 50},
                    {"cocCodigo", 3},
                    {"fonteIduso", 2},
                    {"fonteRecursos", "700"},
                    {"desdobramentoFonte", 0},
                    {"receitaFinanceiro", TJson::array({{{"cclOperacao", "CD"},
                                                         {"cocCodigo", 3},
                                                         {"cclValor", 50},
                                                         {"fonteIduso", 2},
                                                         {"fonteRecursos", 700},
                                                         {"desdobramentoFonte", 0}}})}};
        TJson budget{{"id", 0},
                     {"reoCodigo", 70},
                     {"idReceita", 9870},
                     {"recValor", 150},
                     {"cocCodigo", 4},
                     {"receitaFinanceiro", TJson::array({{{"cclOperacao", "CD"},
                                                          {"cocCodigo", 4},
                                                          {"cclValor", 150},
                                                          {"cclData", "10/03/2024"},
                                                          {"fonteIduso", 1},
                                                          {"fonteRecursos", 500},
                                                          {"desdobramentoFonte", 0}}})}};
        return TJson{{"id", 900 + ALiq},
                     {"liqNumero", ALiq},
                     {"empNEmpenho", 61},
                     {"empAno", 2022},
                     {"idEmpenho", 9610},
                     {"exeAno", 2024},
                     {"entCodigo", 1},
                     {"liqData", "10/03/2024"},
                     {"liqMes", 3},
                     {"liqDia", 10},
                     {"liqValor", 1000},
                     {"liqHistorico", "Serviços de março"},
                     {"fonteIduso", 1},
                     {"fonteRecursos", "500"},
                     {"liquidacaoRestosFonte", TJson::array({{{"iduso", 1},
                                                              {"fonte", 500},
                                                              {"desdobramento", 12},
                                                              {"valor", 1000},
                                                              {"drgrpCodigo", 1},
                                                              {"drespCodigo", 500},
                                                              {"destrecCodigo", "0000012"}}})},
                     {"receita_extra", TJson::array({extra})},
                     {"receita_orcamentaria", TJson::array({budget})}};
    }

    // Books the withholdings of ABody in one transaction, committed when AKeep holds (else
    // rolled back); the model as the call left it, or the failure's text.
    struct TBooked {
        std::shared_ptr<TConLiquidacaoRestosDetalhe> Model;
        std::string Failure;
    };
    static TBooked Book(const TJson& ABody, bool AKeep = true, int AEntidade = 1) {
        TBooked booked;
        booked.Model = TConLiquidacaoRestosDetalhe::FromJson(ABody);
        THorseRequest live = Request(AEntidade);
        TRequestContent snapshot(&live);
        auto db = Session->Database();
        EXPECT_TRUE(db->Starttransaction());
        try {
            TRestosLiquidationWithholdings::GeraRetencoes(*booked.Model, live, snapshot, *db);
        } catch (const std::exception& e) {
            booked.Failure = e.what();
        }
        if (AKeep && booked.Failure.empty())
            EXPECT_TRUE(db->CommitTransaction());
        else
            db->RollBackTransaction();
        return booked;
    }

    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::string Count(const std::string& ATable, const std::string& AWhere = "") {
        return Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
    }
    static std::string Booked() {
        std::string counts;
        for (const char* table : kBooked)
            counts += std::string(counts.empty() ? "" : " ") + table + "=" + Count(table);
        return counts;
    }
};

TEST_F(RestosLiquidationWithholdingsTest, ANewLiquidationBooksItsRetentionPaymentAndWithholdings) {
    const TBooked booked = Book(Body());
    ASSERT_EQ(booked.Failure, "");
    const TConLiquidacaoRestosDetalhe& m = *booked.Model;

    // The retention payment of the whole withheld amount, first of the commitment's negative
    // series whatever the liquidation's number, tied to its order of kind 2.
    EXPECT_EQ(Text("SELECT PAG_NUMERO || '/' || PAG_VALOR || '/' || EMP_N_EMPENHO || '/' ||"
                   " EMP_ANO || '/' || ID_EMPENHO || '/' || PAG_DATA || '/' || PAG_MES || '/' ||"
                   " PAG_DIA || '/' || PAG_HISTORICO || '/' || ENT_CODIGO || '/' || EXE_ANO"
                   " FROM CON_PAGAMENTO_RESTOS"),
              "-1/200.00/61/2022/9610/2024-03-10/3/10/Serviços de março/1/2024");
    const std::string payment = Text("SELECT ID FROM CON_PAGAMENTO_RESTOS");
    EXPECT_EQ(std::to_string(m.FIdPagamentoRetencao), payment);
    EXPECT_EQ(m.FpagNumero, -1);
    EXPECT_DOUBLE_EQ(m.FpagValorRetencao, 200);
    EXPECT_EQ(Text("SELECT OP_NUMERO || '/' || OP_TIPO || '/' || PAG_NUMERO || '/' ||"
                   " EMP_N_NUMERO || '/' || EMP_ANO || '/' || LIQ_NUMERO FROM CON_OP"),
              "1/2/-1/61/2022/3");
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS P JOIN CON_OP O ON O.ID = P.ID_OP"), "1");
    // The liquidation it pays, with the liquidation's (last) funding source.
    EXPECT_EQ(Text("SELECT LIQ_NUMERO || '/' || PAG_NUMERO || '/' || ID_PAGAMENTO || '/' ||"
                   " LIQ_VALOR || '/' || LIQ_VALOR_ANULADO || '/' || IDUSO || '/' || FONTE ||"
                   " '/' || DESDOBRAMENTO || '/' || DESTREC_CODIGO FROM"
                   " CON_PAGAMENTO_RESTOS_LIQUIDACAO"),
              "3/-1/" + payment + "/200.00/0.00/1/500/12/0000012");
    // Its source rows, numbered within the payment: the extra-budget one first.
    EXPECT_EQ(Text("SELECT LIST(R, ' | ') FROM (SELECT SEQ || ':' || TIPO || ':' ||"
                   " COALESCE(TCE_CODIGO, 0) || ':' || COALESCE(COD_REDUZIDO, 0) || ':' || VALOR"
                   " || ':' || PAG_NUMERO || ':' || IDUSO || ':' || COALESCE(FONTE, 0) || ':' ||"
                   " EMP_ANO AS R FROM CON_PAGAMENTO_RESTOS_FONTE WHERE ID_PAGAMENTO = " +
                   payment + " ORDER BY SEQ)"),
              "1:E:5:0:50.00:-1:0:0:2022 | 2:O:0:70:150.00:-1:0:0:2022");

    // The receipt and the entry: withholdings (kind C) of the liquidation and its order.
    EXPECT_EQ(Text("SELECT MOV_NLANC || '/' || MOV_TIPO || '/' || MOV_VALOR || '/' ||"
                   " LIQ_NUMERO || '/' || EMP_N_EMPENHO || '/' || EMP_ANO || '/' || OP_NUMERO ||"
                   " '/' || MOV_DATA || '/' || MOV_HISTORICO FROM CON_LANC_MOV_EXTRA_RECEITA"),
              "1/C/50.00/3/61/2022/1/2024-03-10/Serviços de março");
    EXPECT_EQ(Text("SELECT REC_NLANC || '/' || REC_TIPO || '/' || REC_VALOR || '/' || LIQ_NUMERO"
                   " || '/' || EMP_N_EMPENHO || '/' || EMP_ANO || '/' || OP_NUMERO || '/' ||"
                   " REC_DATA || '/' || REC_HISTORICO FROM CON_LANC_RECEITA"),
              "1/C/150.00/3/61/2022/1/2024-03-10/Serviços de março");
    // Their bank rows: cleared on the date, document 3, tied to their withholding's journal
    // entry; the entry's keeps the date and value it was given. Then the retention payment's
    // debit of each: what the withholdings put in, it takes out.
    EXPECT_EQ(Text("SELECT LIST(R, ' | ') FROM (SELECT C.COC_CODIGO || ':' || C.CCL_OPERACAO ||"
                   " ':' || C.CCL_VALOR || ':' || C.CCL_HISTORICO || ':' || C.CCL_CHEQUE_TICADO ||"
                   " ':' || C.DOC_CODIGO || ':' || C.CCL_DATA || ':' || C.CCL_TICAGEM_DATA || ':'"
                   " || C.MES_MES AS R FROM CON_CC_LANCAMENTOS C ORDER BY C.ID)"),
              "3:CD:50.00:Rec. Extra - INSS - Lanc. nº 1:1:3:2024-03-10:2024-03-10:3 | "
              "4:CD:150.00:Rec. Orçamentária - ISS retido - Lanc.nº 1:1:3:2024-03-10:"
              "2024-03-10:3 | "
              "3:DB:50.00:Pag. Restos nº 61/2022 - retenção - OP nº 1:1:3:2024-03-10:"
              "2024-03-10:3 | "
              "4:DB:150.00:Pag. Restos nº 61/2022 - retenção - OP nº 1:1:3:2024-03-10:"
              "2024-03-10:3");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS C",
                    "EXISTS (SELECT 1 FROM CON_LANC_MOV_EXTRA_RECEITA M"
                    " WHERE M.ID_LVRDIARIO = C.ID_LVRDIARIO AND"
                    " C.COC_CODIGO = 3)"),
              "1");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS C",
                    "EXISTS (SELECT 1 FROM CON_LANC_RECEITA L"
                    " WHERE L.ID_LVRDIARIO = C.ID_LVRDIARIO AND"
                    " C.COC_CODIGO = 4)"),
              "1");
    // The model answers the withholdings as stored.
    ASSERT_EQ(m.Freceita_extra.size(), 1u);
    ASSERT_EQ(m.Freceita_orcamentaria.size(), 1u);
    EXPECT_EQ(m.Freceita_extra[0]->Fmov_nlanc, 1);
    EXPECT_EQ(m.Freceita_extra[0]->Fop_numero, 1);
    EXPECT_EQ(m.Freceita_orcamentaria[0]->Frec_nlanc, 1);
    EXPECT_EQ(m.Freceita_orcamentaria[0]->Fop_numero, 1);

    // The next liquidation of the commitment takes -2; one without withholdings books nothing.
    ASSERT_EQ(Book(Body(4)).Failure, "");
    EXPECT_EQ(Text("SELECT LIST(PAG_NUMERO) FROM (SELECT PAG_NUMERO FROM CON_PAGAMENTO_RESTOS"
                   " ORDER BY PAG_NUMERO DESC)"),
              "-1,-2");
    const std::string before = Booked();
    TJson plain = Body(5);
    plain["receita_extra"] = TJson::array();
    plain["receita_orcamentaria"] = TJson::array();
    const TBooked none = Book(plain);
    EXPECT_EQ(none.Failure, "");
    EXPECT_EQ(none.Model->FIdPagamentoRetencao, kNullInt);
    EXPECT_EQ(Booked(), before);
}

// Two withholdings of one kind keep a source row each (a second one never writes over the
// first), and a body's id or number never names a stored receipt.
TEST_F(RestosLiquidationWithholdingsTest, EveryWithholdingKeepsItsOwnSourceRow) {
    TJson body = Body();
    TJson second = body["receita_extra"][0];
    second["movValor"] = 40;
    second["receitaFinanceiro"][0]["cclValor"] = 40;
    body["receita_extra"][0]["movValor"] = 60;
    body["receita_extra"][0]["receitaFinanceiro"][0]["cclValor"] = 60;
    body["receita_extra"].push_back(second);
    ASSERT_EQ(Book(body).Failure, "");
    EXPECT_EQ(Text("SELECT LIST(R, ' | ') FROM (SELECT SEQ || ':' || TIPO || ':' || VALOR AS R"
                   " FROM CON_PAGAMENTO_RESTOS_FONTE ORDER BY SEQ)"),
              "1:E:60.00 | 2:E:40.00 | 3:O:150.00");
    EXPECT_EQ(Text("SELECT '' || PAG_VALOR FROM CON_PAGAMENTO_RESTOS"), "250.00");

    TJson again = Body(4);
    again["receita_extra"][0]["id"] = 1;
    again["receita_extra"][0]["movNlanc"] = 1;
    again["receita_orcamentaria"][0]["recNlanc"] = 1;
    ASSERT_EQ(Book(again).Failure, "");
    EXPECT_EQ(Text("SELECT LIST(MOV_NLANC || ':' || LIQ_NUMERO || ':' || MOV_VALOR) FROM"
                   " (SELECT * FROM CON_LANC_MOV_EXTRA_RECEITA ORDER BY MOV_NLANC)"),
              "1:3:60.00,2:3:40.00,3:4:50.00");
    EXPECT_EQ(Text("SELECT LIST(REC_NLANC || ':' || LIQ_NUMERO) FROM"
                   " (SELECT * FROM CON_LANC_RECEITA ORDER BY REC_NLANC)"),
              "1:3,2:4");
}

// Whatever stops the withholdings halfway leaves nothing once the caller rolls back.
TEST_F(RestosLiquidationWithholdingsTest, AFailingOrRefusedStepLeavesNothing) {
    struct TCase {
        const char* Name;
        std::function<void(TJson&)> Change;
        std::string Failure;  // part of the text raised
        bool Constraint;      // the last source row fails in the database
    };
    const TCase cases[] = {
        {"the last write fails", [](TJson&) {}, "CHK_RETENCAO_RESTOS", true},
        {"the entry's saver refuses it",
         [](TJson& b) { b["receita_orcamentaria"][0]["idReceita"] = 1; },
         "A Receita selecionada Não pertence a uma conta de receita válida.", false},
        {"the receipt's saver refuses it", [](TJson& b) { b["receita_extra"][0]["orgCodigo"] = 0; },
         "O Campo Unidade não pode ficar em branco.", false},
        {"the caller rolls back", [](TJson&) {}, "", false},
    };
    auto db = Session->Database();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Constraint)
            db->ExecuteSql(
                "ALTER TABLE CON_PAGAMENTO_RESTOS_FONTE ADD CONSTRAINT"
                " CHK_RETENCAO_RESTOS CHECK (TIPO <> 'O')");
        TJson body = Body();
        c.Change(body);
        const TBooked booked = Book(body, false);
        if (c.Constraint)
            db->ExecuteSql(
                "ALTER TABLE CON_PAGAMENTO_RESTOS_FONTE DROP CONSTRAINT"
                " CHK_RETENCAO_RESTOS");
        if (c.Failure.empty())
            EXPECT_EQ(booked.Failure, "");
        else
            EXPECT_NE(booked.Failure.find(c.Failure), std::string::npos) << booked.Failure;
        EXPECT_EQ(Booked(), kNothing);
    }
}

// The source an extra-budget receipt and its bank credits are classified under, and what
// every bank row takes whatever its operation.
TEST_F(RestosLiquidationWithholdingsTest, TheExtraBudgetReceiptsSource) {
    auto db = Session->Database();
    const std::string receipt =
        "SELECT FONTE_IDUSO || '/' || FONTE_RECURSOS || '/' || DESDOBRAMENTO_FONTE || '/' ||"
        " COALESCE(DRGRP_CODIGO, '-') || '/' || COALESCE(DRESP_CODIGO, '-') || '/' ||"
        " COALESCE(DESTREC_CODIGO, '-') FROM CON_LANC_MOV_EXTRA_RECEITA WHERE LIQ_NUMERO = ";
    const std::string banks =
        "SELECT LIST(R, ' | ') FROM (SELECT C.CCL_OPERACAO || ':' || C.FONTE_IDUSO || '/' ||"
        " C.FONTE_RECURSOS || '/' || C.DESDOBRAMENTO_FONTE || '/' || COALESCE(C.DESTREC_CODIGO,"
        " '-') || ':' || C.CCL_VALOR || ':' || C.CCL_DATA AS R FROM CON_CC_LANCAMENTOS C"
        " JOIN CON_LANC_MOV_EXTRA_RECEITA M ON M.ID_LVRDIARIO = C.ID_LVRDIARIO WHERE M.LIQ_NUMERO "
        "= ";
    const auto bankRows = [&](int ALiq) {
        return Text(banks + std::to_string(ALiq) + " ORDER BY C.ID)");
    };
    // The receipt carries a credit and a debit; a description of 200 characters.
    const auto body = [](int ALiq) {
        TJson b = Body(ALiq);
        TJson& extra = b["receita_extra"][0];
        extra["tceDescricao"] = std::string(200, 'x');
        extra["receitaFinanceiro"].push_back({{"cclOperacao", "DB"},
                                              {"cocCodigo", 3},
                                              {"cclValor", 50},
                                              {"fonteIduso", 2},
                                              {"fonteRecursos", 700},
                                              {"desdobramentoFonte", 0}});
        return b;
    };

    // No exercise row, no withholding source: as received (the national parts derived from the
    // source by the receipt's and the bank row's own saves).
    ASSERT_EQ(Book(body(3)).Failure, "");
    EXPECT_EQ(Text(receipt + "3"), "2/700/0/2/700/0000000");
    EXPECT_EQ(bankRows(3),
              "CD:2/700/0/0000000:50.00:2024-03-10 | DB:2/700/0/0000000:50.00:2024-03-10");
    EXPECT_EQ(Text("SELECT LIST(DISTINCT CHAR_LENGTH(CCL_HISTORICO)) FROM CON_CC_LANCAMENTOS"
                   " WHERE CCL_HISTORICO STARTING WITH 'Rec. Extra'"),
              "150");

    // ipc11 0 and a withholding source in 2024: source 869 of use 1, split 0, on the receipt
    // and its credit; the debit keeps what it was given.
    db->ExecuteSql("EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2024; INSERT INTO CON_EXERCICIO (EXE_ANO, IPC_11) VALUES (2024, 0); END");
    db->ExecuteSql(
        "INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE,"
        " COD_DESDOBRAMENTO, VERSAO_ESTADO, DESCRICAO, RETENCAO_EXTRA) VALUES (9001, 2024,"
        " 1, '502', 0, '', 'Retenções', 'S')");
    ASSERT_EQ(Book(body(4)).Failure, "");
    EXPECT_EQ(Text(receipt + "4"), "1/869/0/1/869/0000000");
    EXPECT_EQ(bankRows(4),
              "CD:1/869/0/0000000:50.00:2024-03-10 | DB:2/700/0/0000000:50.00:2024-03-10");

    // ipc11 set: the liquidation's first source and its split of 12.
    db->ExecuteSql("UPDATE CON_EXERCICIO SET IPC_11 = 1 WHERE EXE_ANO = 2024");
    ASSERT_EQ(Book(body(5)).Failure, "");
    EXPECT_EQ(Text(receipt + "5"), "1/500/12/1/500/0000012");
    EXPECT_EQ(bankRows(5),
              "CD:1/500/12/0000012:50.00:2024-03-10 | DB:2/700/0/0000000:50.00:2024-03-10");
}

TEST_F(RestosLiquidationWithholdingsTest, TheDeleteRemovesWhatTheSaveBooked) {
    // Liquidations 3 and 4 of the commitment have withholdings: the clean-up of 3 leaves 4's.
    ASSERT_EQ(Book(Body(3)).Failure, "");
    ASSERT_EQ(Book(Body(4)).Failure, "");
    const auto stored = TConLiquidacaoRestosDetalhe::FromJson(Body(3));
    TRequestContent snapshot;
    auto db = Session->Database();
    ASSERT_TRUE(db->Starttransaction());
    TRestosLiquidationWithholdings::ExcluiRetencoes(*stored, snapshot, *db);
    ASSERT_TRUE(db->CommitTransaction());

    EXPECT_EQ(Booked(),
              "CON_PAGAMENTO_RESTOS=1 CON_OP=1 CON_PAGAMENTO_RESTOS_LIQUIDACAO=1"
              " CON_PAGAMENTO_RESTOS_FONTE=2 CON_LANC_MOV_EXTRA_RECEITA=1"
              " CON_LANC_RECEITA=1 CON_CC_LANCAMENTOS=4");
    EXPECT_EQ(Text("SELECT PAG_NUMERO FROM CON_PAGAMENTO_RESTOS"), "-2");
    EXPECT_EQ(Text("SELECT LIQ_NUMERO FROM CON_OP"), "4");
    EXPECT_EQ(Text("SELECT LIST(DISTINCT PAG_NUMERO) FROM CON_PAGAMENTO_RESTOS_FONTE"), "-2");
    for (const char* table : {"CON_LANC_MOV_EXTRA_RECEITA", "CON_LANC_RECEITA"})
        EXPECT_EQ(Count(table, "LIQ_NUMERO = 3"), "0") << table;

    // Another entity's liquidation of the same numbers removes nothing here.
    TJson theirs = Body(4);
    theirs["entCodigo"] = 2;
    const auto other = TConLiquidacaoRestosDetalhe::FromJson(theirs);
    ASSERT_TRUE(db->Starttransaction());
    TRestosLiquidationWithholdings::ExcluiRetencoes(*other, snapshot, *db);
    ASSERT_TRUE(db->CommitTransaction());
    EXPECT_EQ(Count("CON_PAGAMENTO_RESTOS"), "1");
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "4");
}

// The liquidation route books them with a new liquidation and its delete removes them.
TEST_F(RestosLiquidationWithholdingsTest, TheLiquidationRouteBooksAndDeletesThem) {
    TJson body = Body();
    body["id"] = 0;
    body["liqNumero"] = 0;
    body["liqTipo"] = 1;
    body["pessMatricula"] = 77;
    const httplib::Headers context{{"exercicio", "2024"}, {"competencia", "3"}};
    auto client = Session->Client();
    const TAnswer saved = Answer(client.Post("/api/v1/torvane/contabil/liquidacaorestos", context,
                                             body.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    EXPECT_EQ(data["liqNumero"], 1);
    EXPECT_EQ(data["receita_extra"][0]["opNumero"], 1) << data.dump();
    EXPECT_EQ(data["receita_orcamentaria"][0]["recNlanc"], 1);
    EXPECT_FALSE(data.contains("pagNumero"));
    EXPECT_EQ(Text("SELECT PAG_NUMERO || '/' || PAG_VALOR FROM CON_PAGAMENTO_RESTOS"), "-1/200.00");
    EXPECT_EQ(Booked(),
              "CON_PAGAMENTO_RESTOS=1 CON_OP=1 CON_PAGAMENTO_RESTOS_LIQUIDACAO=1"
              " CON_PAGAMENTO_RESTOS_FONTE=2 CON_LANC_MOV_EXTRA_RECEITA=1"
              " CON_LANC_RECEITA=1 CON_CC_LANCAMENTOS=4");

    const TAnswer deleted = Answer(
        client.Delete("/api/v1/torvane/contabil/liquidacaorestos/" + data["id"].dump(), context));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(Booked(), kNothing);
}

}  // namespace restos_liquidation_withholdings_tests
