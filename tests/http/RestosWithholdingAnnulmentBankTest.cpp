// A restos liquidation entered through its route with an extra-budget and a budget withholding:
// its retention payment takes out of the accounts what the withholdings put in, and the
// annulment of that payment gives it back (its share when it annuls part, all when it annuls
// all); the annulment's delete takes it out again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace restos_withholding_annulment_bank_tests {

using TJson = nlohmann::ordered_json;

const std::string kApi = "/api/v1/torvane/contabil/";

class RestosWithholdingAnnulmentBankTest : public testing_support::TSessionSuite {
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

    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The bank rows of ADate: operation, account, amount, source and history, in order.
    static std::string BankRows(const std::string& ADate) {
        return Text(
            "SELECT LIST(R, ' | ') FROM (SELECT C.CCL_OPERACAO || ' ' || C.COC_CODIGO ||"
            " ' ' || C.CCL_VALOR || ' ' || C.FONTE_IDUSO || '.' || C.FONTE_RECURSOS ||"
            " ' ' || C.CCL_HISTORICO AS R FROM CON_CC_LANCAMENTOS C WHERE C.CCL_DATA = '" +
            ADate + "' ORDER BY C.COC_CODIGO, C.CCL_OPERACAO, C.ID)");
    }
    // The balances of accounts 3 and 4 at the end of the year.
    static std::string Balances() {
        std::string balances;
        for (const char* account : {"3", "4"})
            balances += std::string(balances.empty() ? "" : " ") + account + ":" +
                        Text(std::string("SELECT CAST(SALDO AS VARCHAR(20)) FROM"
                                         " TORVANE_SALDO_CONTA(2024, 1, ") +
                             account + ", '2024-12-31')");
        return balances;
    }
    static const httplib::Headers& Context() {
        static const httplib::Headers context{{"exercicio", "2024"}, {"competencia", "3"}};
        return context;
    }
    // The annulment of the retention payment AId on 15/03/2024 of AExtra of its extra-budget
    // source row and ABudget of its budget one.
    static TAnswer Annul(int AId, double AExtra, double ABudget) {
        const std::string of =
            " FROM CON_PAGAMENTO_RESTOS_FONTE WHERE ID_PAGAMENTO = " + std::to_string(AId) +
            " AND TIPO = ";
        const int extra = std::stoi(Text("SELECT ID" + of + "'E'"));
        const int budget = std::stoi(Text("SELECT ID" + of + "'O'"));
        const TJson body{
            {"id", AId},
            {"dataAnulacao", "15/03/2024"},
            {"mesAnulacao", 3},
            {"valorAnulacao", AExtra + ABudget},
            {"obsCancelamento", "Retenção indevida"},
            {"fontePagamento",
             TJson::array({{{"id", extra}, {"tipo", "E"}, {"anulado", AExtra}},
                           {{"id", budget}, {"tipo", "O"}, {"anulado", ABudget}}})},
            {"pagamentoLiquidacao",
             TJson::array({{{"liqNumero", 1}, {"liqValorAnulado", AExtra + ABudget}}})}};
        return Answer(Session->Client().Post(kApi + "pagamentorestos/anulacao/", Context(),
                                             body.dump(), "application/json"));
    }
};

TEST_F(RestosWithholdingAnnulmentBankTest, TheAnnulmentGivesBackWhatTheRetentionPaymentTookOut) {
    TJson body = Body();
    body["id"] = 0;
    body["liqNumero"] = 0;
    body["liqTipo"] = 1;
    body["pessMatricula"] = 77;
    const TAnswer saved = Answer(Session->Client().Post(kApi + "liquidacaorestos", Context(),
                                                        body.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump() << Session->Server().Console();
    const int id = std::stoi(Text("SELECT ID FROM CON_PAGAMENTO_RESTOS WHERE PAG_NUMERO = -1"));
    const std::string paid = BankRows("2024-03-10");
    ASSERT_NE(paid.find("DB 3 50.00 2."), std::string::npos) << paid;
    ASSERT_NE(paid.find("DB 4 150.00 1.500"), std::string::npos) << paid;
    EXPECT_EQ(Balances(), "3:0.00 4:0.00");

    // Part of it, then all of it: each debit gives back its share, on its account and source.
    const std::string history = "Anul. Pag. Restos Empenho nº 61/2022 - retenção";
    const struct {
        double Extra, Budget;
        std::string Rows, Balances;
    } cases[] = {
        {20, 60, "CD 3 20.00 2.700 " + history + " | CD 4 60.00 1.500 " + history,
         "3:20.00 4:60.00"},
        {50, 150, "CD 3 50.00 2.700 " + history + " | CD 4 150.00 1.500 " + history,
         "3:50.00 4:150.00"},
    };
    for (const auto& c : cases) {
        const TAnswer annulled = Annul(id, c.Extra, c.Budget);
        ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump() << Session->Server().Console();
        EXPECT_EQ(BankRows("2024-03-15"), c.Rows) << c.Extra + c.Budget;
        EXPECT_EQ(Balances(), c.Balances) << c.Extra + c.Budget;
    }
    const std::string tie =
        Text("SELECT ID_LVRDIARIO_ANUL FROM CON_PAGAMENTO_RESTOS WHERE ID = " + std::to_string(id));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = " + tie), "2");

    // The delete of the annulment takes the credits out again; the payment's rows stay.
    const TAnswer deleted = Answer(Session->Client().Delete(
        kApi + "pagamentorestos/anulacao/" + std::to_string(id), Context()));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(BankRows("2024-03-15"), "null");
    EXPECT_EQ(BankRows("2024-03-10"), paid);
    EXPECT_EQ(Balances(), "3:0.00 4:0.00");
}

}  // namespace restos_withholding_annulment_bank_tests
