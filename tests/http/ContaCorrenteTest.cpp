#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

// The bank accounts ("contacorrente/"): the rules of a save, a code 0 outside the cash route,
// the cash account, the default account, the delete refusals, the closing rules and the
// accounts outside the managing unit, the reactivation, the accounting balances and the cash
// flag of the accounts with financial data ("condadosfinanceiros/").
namespace conta_corrente_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class ContaCorrenteTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The exercise's chart, which the PCASP accounts are checked against.
        db->ExecuteSql("EXECUTE PROCEDURE TORVANE_PCASP_EXERCICIO(2024)");
        // The posting columns the closing reads, for a database whose posting table does not
        // have them yet.
        for (const char* column :
             {"CCL_NLANC INTEGER", "CCL_LANC_MANUAL INTEGER", "CCL_CHEQUE_TICADO INTEGER"}) {
            const std::string name = std::string(column).substr(0, std::string(column).find(' '));
            db->ExecuteSql(
                "EXECUTE BLOCK AS BEGIN IF (NOT EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS WHERE"
                " RDB$RELATION_NAME = 'CON_CC_LANCAMENTOS' AND TRIM(RDB$FIELD_NAME) = '" +
                name + "')) THEN EXECUTE STATEMENT 'ALTER TABLE CON_CC_LANCAMENTOS ADD " + column +
                "'; END");
        }
    }

    // A complete account of the managing unit of entity 1; AChanges replace members.
    static TJson Account(const TJson& AChanges = TJson::object()) {
        TJson body = {{"cocDescricao", "Banco Movimento"}, {"banCodigo", 1},
                      {"cocAgencia", "1234"},              {"contaUnidadegestora", "S"},
                      {"cocConta", "55001-2"},             {"pcaspCodigo", "1.1.1.1.1.19"},
                      {"cocDataAbertura", "02/01/2024"},   {"tipoAplicacao", "M"},
                      {"naturezaRecurso", "L"},            {"cocInicioControle", "02/01/2024"},
                      {"cocTipoconta", "1"},               {"entCodigo", 1},
                      {"pnlCodreduzido", 300}};
        for (const auto& [key, value] : AChanges.items()) body[key] = value;
        return body;
    }

    static TAnswer Post(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot + APath, ABody.dump(), "application/json"));
    }

    // A new account's code.
    static int NewAccount(const TJson& AChanges = TJson::object()) {
        const TAnswer saved = Post("contacorrente/", Account(AChanges));
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"].value("cocCodigo", -1);
    }

    static std::string Messages(const TAnswer& AAnswer) {
        std::string text;
        const TJson data = AAnswer.Body["data"];
        if (data.is_array())
            for (const auto& item : data) text += item.value("message", "") + "|";
        return text;
    }

    static int Count(const std::string& ASql) {
        auto data = Session->Database()->GetDataSet(ASql, false);
        data->open();
        return static_cast<int>(data->DataSet().ValueByName("N").AsInteger());
    }
};

TEST_F(ContaCorrenteTest, SaveRulesAreAnsweredTogetherAndWriteNothing) {
    struct TCase {
        TJson Changes;
        std::string Message;
    };
    const TCase cases[] = {
        {{{"cocDescricao", " "}}, "O campo Descrição está em branco. Favor preenchê-lo."},
        {{{"banCodigo", nullptr}}, "O campo Banco está em branco. Favor preenchê-lo."},
        {{{"cocConta", ""}}, "O campo Conta-Corrente está em branco. Favor preenchê-lo."},
        {{{"pcaspCodigo", ""}},
         "O Campo Classificação PCASP necessita de um valor. Por Favor verifique."},
        {{{"cocInicioControle", ""}}, "O campo Início de Controle está em branco. Favor preenchê-lo."},
        {{{"cocTipoconta", ""}}, "O campo Tipo da Conta está em branco. Favor preenchê-lo."},
    };
    const int before = Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE");
    for (const TCase& c : cases) {
        const TAnswer answer = Post("contacorrente/", Account(c.Changes));
        EXPECT_EQ(answer.Status, 400) << c.Changes.dump();
        EXPECT_NE(Messages(answer).find(c.Message), std::string::npos) << answer.Body.dump();
    }
    // Outside the managing unit the PCASP account, opening date and kinds may be missing.
    const TAnswer outside = Post("contacorrente/", Account({{"contaUnidadegestora", "N"},
                                                            {"pcaspCodigo", ""},
                                                            {"cocDataAbertura", ""},
                                                            {"tipoAplicacao", ""},
                                                            {"naturezaRecurso", ""}}));
    EXPECT_EQ(outside.Status, 200) << outside.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE"), before + 1);
}

// A bank account posts its money to its PCASP account: the save takes only an analytic account of
// the exercise's chart under cash and cash equivalents (1.1.1), never the own pension regime's
// accounts for an entity that is not of that regime, for the account and for its adjustments.
TEST_F(ContaCorrenteTest, ThePcaspAccountIsAnAnalyticBankAccountOfTheChart) {
    struct TCase {
        std::string Pcasp;
        bool Adjustment;
        std::string Message;  // empty: saved
    };
    const TCase cases[] = {
        {"1.1.1.1.1.19", false, ""},
        {"11111500000", false, ""},
        {"1.1.1.1.1.19.00", true, ""},
        {"1.1.1.1.1", false,
         "A conta contábil 1.1.1.1.1 (CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL - "
         "CONSOLIDAÇÃO) é sintética: informe uma conta analítica do PCASP."},
        {"1.1.1.1.1.06", false,
         "A conta contábil 1.1.1.1.1.06 (CONTA ÚNICA RPPS) é sintética: informe uma conta "
         "analítica do PCASP."},
        {"1.1.1.1.1.06.02", false,
         "A conta contábil 1.1.1.1.1.06.02 (BANCOS CONTA MOVIMENTO - FUNDO EM REPARTIÇÃO) é do regime "
         "próprio de previdência (RPPS): só uma entidade RPPS a usa."},
        {"1.1.2.1.1", false,
         "A conta contábil 1.1.2.1.1 (CRÉDITOS TRIBUTÁRIOS A RECEBER - CONSOLIDAÇÃO) não é uma "
         "conta de caixa e equivalentes de caixa (1.1.1): a conta bancária deve ter uma conta "
         "analítica de bancos."},
        {"1.1.1.1.1.77", false,
         "A conta contábil 1.1.1.1.1.77 não existe no PCASP do exercício 2024: informe uma conta "
         "analítica de bancos (1.1.1)."},
        {"1.1.1.1.1", true,
         "A conta contábil 1.1.1.1.1 (CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL - "
         "CONSOLIDAÇÃO) é sintética: informe uma conta analítica do PCASP."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Pcasp + (c.Adjustment ? " (ajuste)" : ""));
        const int before = Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE");
        TJson changes = {{"cocDescricao", "Conta " + c.Pcasp}};
        if (c.Adjustment)
            changes["ajustes"] = {{{"exeAno", 2024}, {"entCodigo", 1}, {"pcaspCodigo", c.Pcasp}}};
        else
            changes["pcaspCodigo"] = c.Pcasp;
        const TAnswer answer = Post("contacorrente/", Account(changes));
        if (c.Message.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE"), before + 1);
            continue;
        }
        ASSERT_EQ(answer.Status, 400) << answer.Body.dump();
        ASSERT_EQ(answer.Body["data"].size(), 1u) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"][0].value("path", ""), "pcaspCodigo");
        EXPECT_EQ(answer.Body["data"][0].value("message", ""), c.Message);
        EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE"), before);
    }
}

TEST_F(ContaCorrenteTest, CodeZeroOutsideTheCashRouteIsANewAccountNotACashCopy) {
    for (const TJson& code : {TJson(0), TJson(nullptr)}) {
        const TAnswer saved = Post("contacorrente/", Account({{"cocCodigo", code},
                                                              {"cocDescricao", "Conta Nova"}}));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        const int stored = saved.Body["data"].value("cocCodigo", 0);
        EXPECT_GT(stored, 0);
        auto row = Session->Database()->GetDataSet(
            "SELECT COC_DESCRICAO, BAN_CODIGO FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = :C", false);
        row->addParameter("C", stored).open();
        EXPECT_EQ(row->DataSet().ValueByName("COC_DESCRICAO").AsString(), "Conta Nova");
        EXPECT_EQ(row->DataSet().ValueByName("BAN_CODIGO").AsInteger(), 1);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE WHERE COC_DESCRICAO = 'CAIXA'"
                    " AND COC_CODIGO <> 0"),
              0);
}

TEST_F(ContaCorrenteTest, CashRouteSavesRowZeroWithItsFixedValuesAndKeepsItsEntity) {
    const TAnswer first = Post("contacorrente/contaCaixa",
                               {{"cocCodigo", 0}, {"entCodigo", 1}, {"cocInicioControle", "05/01/2024"},
                                {"fontes", {{{"exeAno", 2024}, {"entCodigo", 1}, {"fonteIduso", 1},
                                             {"fonteRecursos", 500}, {"desdobramentoFonte", 42},
                                             {"ativo", "S"}, {"saldoInicial", 10.5}}}}});
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const TAnswer again = Post("contacorrente/contaCaixa",
                               {{"cocCodigo", 0}, {"entCodigo", 7}, {"cocInicioControle", "09/09/2024"}});
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    auto row = Session->Database()->GetDataSet(
        "SELECT COC_DESCRICAO, BAN_CODIGO, ENT_CODIGO, PNL_CODREDUZIDO, COC_INICIO_CONTROLE"
        " FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = 0",
        false);
    row->open();
    ASSERT_FALSE(row->DataSet().IsEmpty());
    EXPECT_EQ(row->DataSet().ValueByName("COC_DESCRICAO").AsString(), "CAIXA");
    EXPECT_EQ(row->DataSet().ValueByName("ENT_CODIGO").AsInteger(), 1);
    EXPECT_EQ(row->DataSet().ValueByName("PNL_CODREDUZIDO").AsInteger(), 154);
    // The cash account's source is stored without an account, with the STN codes of 2023 on.
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE_FONTE WHERE COC_CODIGO IS NULL"
                    " AND DRGRP_CODIGO = 1 AND DRESP_CODIGO = 500 AND DESTREC_CODIGO = '0000042'"),
              1);
    // The ordinary list never shows the cash account.
    const TAnswer list = Answer(Session->Client().Get(kRoot + "contacorrente/?cocCodigo=0"));
    EXPECT_EQ(list.Status, 200);
    EXPECT_FALSE(list.Body["data"].contains("conContaCorrentes")) << list.Body.dump();
}

TEST_F(ContaCorrenteTest, SecondDefaultAccountOfTheEntityIsRefused) {
    const int first = NewAccount({{"cocPadrao", 1}});
    const TAnswer second = Post("contacorrente/", Account({{"cocPadrao", 1}}));
    EXPECT_EQ(second.Status, 400);
    EXPECT_NE(Messages(second).find("Já existe uma conta padrão para a entidade."),
              std::string::npos)
        << second.Body.dump();
    // The default account itself saved again stays the default.
    const TAnswer same = Answer(Session->Client().Put(
        kRoot + "contacorrente/", Account({{"cocCodigo", first}, {"cocPadrao", 1}}).dump(),
        "application/json"));
    EXPECT_EQ(same.Status, 200) << same.Body.dump();
    Session->Database()->ExecuteSql("UPDATE CON_CONTA_CORRENTE SET COC_PADRAO = NULL");
}

TEST_F(ContaCorrenteTest, DeleteIsRefusedForPostingsAndBalanceAndTakesTheChildrenOtherwise) {
    const int withPosting = NewAccount();
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_DATA,"
        " CCL_OPERACAO, CCL_VALOR) VALUES (9001, 2024, 1, ?, '2024-01-10', 'CD', 5)",
        {TFieldValue(withPosting)});
    const TAnswer refused =
        Answer(Session->Client().Delete(kRoot + "contacorrente/" + std::to_string(withPosting)));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_NE(Messages(refused).find("pois ela possui lançamentos."), std::string::npos);
    const TAnswer cash = Answer(Session->Client().Delete(kRoot + "contacorrente/0"));
    EXPECT_EQ(cash.Status, 400);
    EXPECT_NE(Messages(cash).find("A conta caixa não pode ser excluída."), std::string::npos);

    const TJson source = {{"exeAno", 2024}, {"entCodigo", 1}, {"fonteIduso", 1},
                          {"fonteRecursos", 501}, {"desdobramentoFonte", 1}, {"ativo", "S"}};
    const int plain = NewAccount({{"fontes", {source}},
                                  {"ajustes", {{{"exeAno", 2024}, {"entCodigo", 1},
                                                {"pcaspCodigo", "1.1.1.1.1.50"}}}}});
    const TAnswer deleted =
        Answer(Session->Client().Delete(kRoot + "contacorrente/" + std::to_string(plain)));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body.value("data", ""), "Conta corrente excluída.");
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE_FONTE WHERE COC_CODIGO = " +
                    std::to_string(plain)),
              0);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE_AJUSTES WHERE COC_CODIGO = " +
                    std::to_string(plain)),
              0);
    const TAnswer missing = Answer(Session->Client().Delete(kRoot + "contacorrente/987654"));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body.value("error", ""), "Conta corrente não encontrada.");
}

TEST_F(ContaCorrenteTest, ClosingRulesNameTheMonthTheLastPostingAndThePendingManualEntry) {
    const int code = NewAccount();
    auto db = Session->Database();
    db->ExecuteSql(
        "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_DATA,"
        " CCL_OPERACAO, CCL_VALOR, CCL_NLANC, CCL_LANC_MANUAL, CCL_CHEQUE_TICADO)"
        " VALUES (9101, 2024, 1, ?, '2024-02-20', 'CD', 0, 7, 1, 0)",
        {TFieldValue(code)});
    const auto close = [&](const std::string& ADate) {
        return Post("contacorrente/encerrarconta", {{"cocCodigo", code},
                                                    {"cocDtencerramento", ADate},
                                                    {"cocMotivoencerramento", "Encerrada"}});
    };
    const TAnswer march = close("31/03/2024");
    EXPECT_EQ(march.Status, 400);
    EXPECT_NE(Messages(march).find("com a data no mês de Março."), std::string::npos)
        << march.Body.dump();
    const TAnswer early = close("10/01/2024");
    // The date alone, without a time.
    EXPECT_NE(Messages(early).find("Última data: 20/02/2024|"), std::string::npos)
        << early.Body.dump();
    EXPECT_EQ(Messages(early).find("20/02/2024 "), std::string::npos) << early.Body.dump();
    EXPECT_NE(Messages(early).find("não foram conciliados.\rCódigo: 7"), std::string::npos);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE WHERE COC_DTENCERRAMENTO IS NOT NULL"
                    " AND COC_CODIGO = " + std::to_string(code)),
              0);

    db->ExecuteSql("DELETE FROM CON_CC_LANCAMENTOS WHERE ID = 9101");
    const TAnswer closed = close("15/01/2024");
    ASSERT_EQ(closed.Status, 200) << closed.Body.dump();
    const TAnswer listed = Answer(Session->Client().Get(
        kRoot + "contacorrente/encerrarconta?cocCodigo=" + std::to_string(code)));
    EXPECT_EQ(listed.Body["data"]["conContaCorrentes"].size(), 1u) << listed.Body.dump();

    const TAnswer reactivated =
        Post("contacorrente/reativarconta", {{"cocCodigo", code}, {"entCodigo", 1}});
    ASSERT_EQ(reactivated.Status, 200) << reactivated.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_CONTA_CORRENTE WHERE COC_DTENCERRAMENTO IS NULL"
                    " AND ARQ_REP_EXTRATO = 'N' AND COC_CODIGO = " + std::to_string(code)),
              1);
}

TEST_F(ContaCorrenteTest, ClosingAnAccountOutsideTheManagingUnitOrUnknownIsRefused) {
    const int outside = NewAccount({{"contaUnidadegestora", "N"}});
    for (int code : {outside, 987655}) {
        for (const char* route : {"contacorrente/encerrarconta", "contacorrente/reativarconta"}) {
            const TAnswer answer = Post(route, {{"cocCodigo", code}, {"entCodigo", 1},
                                                {"cocDtencerramento", "15/01/2024"},
                                                {"cocMotivoencerramento", "x"}});
            EXPECT_EQ(answer.Status, 400) << route << " " << code;
            EXPECT_EQ(answer.Body.value("error", ""),
                      "Conta corrente não encontrada ou não pertence à unidade gestora.")
                << answer.Body.dump();
        }
    }
}

TEST_F(ContaCorrenteTest, AccountingBalancesAndSourceBalanceCountInitialAndPostings) {
    const int code = NewAccount({{"fontes", {{{"exeAno", 2024}, {"entCodigo", 1}, {"fonteIduso", 1},
                                              {"fonteRecursos", 502}, {"desdobramentoFonte", 3},
                                              {"ativo", "S"}, {"saldoInicial", 1000}}}}});
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_DATA,"
        " CCL_OPERACAO, CCL_VALOR, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, CCL_LANC_MANUAL)"
        " VALUES (9201, 2024, 1, ?, '2024-01-12', 'DB', 70, 1, 502, 3, 0)",
        {TFieldValue(code)});
    const std::string c = std::to_string(code);
    const TAnswer balances = Answer(Session->Client().Get(
        kRoot + "contacorrente/saldocontabil/" + c + "/" + c + "/0/0/0/%20?data=31/01/2024"));
    ASSERT_EQ(balances.Status, 200) << balances.Body.dump();
    EXPECT_DOUBLE_EQ(balances.Body["data"]["conContaCorrentes"][0].value("cocSaldo", 0.0), 930.0);
    const TAnswer source = Answer(Session->Client().Get(
        kRoot + "contacorrente/fonte/saldocontacorrente?iduso=1&fonte=502&desdobramento=3&cocCodigo=" +
        c));
    ASSERT_EQ(source.Status, 200) << source.Body.dump();
    EXPECT_DOUBLE_EQ(source.Body["data"].value("saldoFinal", 0.0), 930.0);
    const TAnswer noCoc1 = Answer(Session->Client().Get(
        kRoot + "contacorrente/saldocontabil/x/1/0/0/0/1?data=31/01/2024"));
    EXPECT_EQ(noCoc1.Status, 400);
}

TEST_F(ContaCorrenteTest, FinancialDataPassesTheCashFlagOfTheEntityKind) {
    auto db = Session->Database();
    Post("contacorrente/contaCaixa", {{"cocCodigo", 0}, {"entCodigo", 1}});
    NewAccount({{"cocDescricao", "Dados Financeiros"}});
    db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO) VALUES (901, 1)"
                   " MATCHING (ENT_CODIGO)");
    const auto hasCash = [&] {
        const TAnswer answer = Answer(Session->Client().Get(kRoot + "condadosfinanceiros/1/S"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        bool cash = false;
        for (const auto& row : answer.Body["data"]["conContasDadosfinanceiross"])
            cash = cash || row.value("cocCodigo", -1) == 0;
        return cash;
    };
    db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_TIPO_ENTIDADE = 1 WHERE ENT_CODIGO = 1");
    EXPECT_TRUE(hasCash());
    db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_TIPO_ENTIDADE = 3 WHERE ENT_CODIGO = 1");
    db->ExecuteSql("UPDATE CON_CONFIGURACOES SET USAR_CAIXA_FUNDOS = 0 WHERE ENT_CODIGO = 1");
    EXPECT_FALSE(hasCash());
    db->ExecuteSql("UPDATE CON_CONFIGURACOES SET USAR_CAIXA_FUNDOS = 1 WHERE ENT_CODIGO = 1");
    EXPECT_TRUE(hasCash());
    const TAnswer noDate = Answer(Session->Client().Get(kRoot + "condadosfinanceiros/fonte"));
    EXPECT_EQ(noDate.Status, 400);
    EXPECT_EQ(noDate.Body.value("error", ""), "O Query Params data é obrigatório");
}

}  // namespace conta_corrente_tests
