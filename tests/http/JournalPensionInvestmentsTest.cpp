// The pension fund's investment movements in the journal: book generation of their month posts
// an application from the bank account into the investment's PCASP account, a redemption of the
// principal back, a valuation and a devaluation against the financial variations, and a
// redemption of income takes the income out of the investment against the variation its
// revenue entry books, so that the income counts once.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

namespace journal_pension_investments_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kBase = "/api/v1/torvane/contabil/";
const std::string kMovements = kBase + "movimentacaoinvestimento/";

class JournalPensionInvestmentsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // The registers: a fund, its adjustment of 2024 (its PCASP account 1.2.3.1.1, a chart
        // account the install ships, stands for the investment), the fund's revenue of income
        // and two bank accounts: 77 the fund's, 78 the one the principal moves through.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, IMPORTACAO)"
            " VALUES (1, 'Instituto de Previdência', 'N') MATCHING (ENT_CODIGO)");
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_INVESTIMENTO (ID, EXE_ANO, TINV_CODIGO, TINV_DESCRICAO)"
            " VALUES (9801, 2024, 7, 'Fundo de renda fixa')");
        db->ExecuteSql(
            "INSERT INTO CON_RPPS_INVESTIMENTO (ID, ENT_CODIGO, EXE_ANO, INVS_ANO,"
            " INVS_NUMINVESTIMENTO, TINV_CODIGO, DESCRICAO, ID_TIPOINVEST, REO_CODIGO,"
            " REC_PREV_ORIG_RECURSO, REC_PREV_TIPO_UG, REC_PREV_UG) VALUES"
            " (9801, 1, 2023, 2023, 12, 7, 'Fundo RPPS', 9801, 71, 1, 2, '123')");
        db->ExecuteSql(
            "INSERT INTO CON_RPPS_INVEST_AJUSTES (ID, ANO_MOVIMENTACAO, COC_CODIGO, ENT_CODIGO,"
            " EXE_ANO, ID_INVESTIMENTO, INVS_ANO, INVS_NUMINVESTIMENTO, PCASP_CODIGO, REO_CODIGO,"
            " TINV_CODIGO, VERSAO_ESTADO) VALUES (9801, 2024, 77, 1, 2023, 9801, 2023, 12,"
            " '11111530000', 71, 7, '')");
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
            " REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO) VALUES (9811, 71, 1, 2024, '1',"
            " '3', '2', '1', '0', '0', '1', '1', '00', '00', 'Rendimentos do RPPS')");
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, PERC_FONTE, DRGRP_CODIGO,"
            " DRESP_CODIGO, DESTREC_CODIGO) VALUES (9811, 71, 1, 2024, 1, '500', 0, 100, 1, 500,"
            " '0000000')");
        for (const char* account : {"(77, 1, 'Conta do RPPS', '11111060200')",
                                    "(78, 1, 'Movimento do RPPS', '11111060200')"})
            db->ExecuteSql(
                std::string("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
                            " PCASP_CODIGO) VALUES ") +
                account);
        for (const char* account : {"77", "78"})
            db->ExecuteSql(
                std::string("INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO,"
                            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, ATIVO) VALUES (") +
                account + ", 1, 2024, 1, '500', 0, 'S')");
        db->ExecuteSql(
            "INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE,"
            " COD_DESDOBRAMENTO, DESCRICAO, DESC_DESDOBRAMENTO) VALUES (9801, 2024, 1,"
            " '500', 0, 'Recursos do RPPS', 'Sem desdobramento')");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, USER_NOME)"
            " VALUES (9801, 'ana', 'Ana Souza') MATCHING (USER_ID)");
    }

    // A movement of operation ATipo and AValue on 10 March, its one source row on AAccount.
    static TJson Movement(int ATipo, double AValue, int APrincipal, int ANumber, int AAccount) {
        const TJson source = {{"cocCodigo", AAccount},      {"fonteIduso", 1},
                              {"fonteRecursos", "500"},     {"desdobramentoFonte", 0},
                              {"drgrpCodigo", 1},           {"drespCodigo", 500},
                              {"destrecCodigo", "0000000"}, {"valor", AValue}};
        return TJson{{"movCodigo", 0},          {"idInvestimento", 9801},
                     {"invsNuminvestimento", 12}, {"invsAno", 2023},
                     {"tinvCodigo", 7},         {"invarData", "10/03/2024"},
                     {"invarNumapr", ANumber},  {"invarAno", 2024},
                     {"invarTipooperacao", ATipo}, {"invarValortotal", AValue},
                     {"principal", APrincipal}, {"mes", 3},
                     {"cocCodigo", 78},         {"usuario", 9801},
                     {"movimentacaoFonte", TJson::array({source})}};
    }
    static void Save(const TJson& ABody) {
        const TAnswer saved = Answer(Session->Client().Post(
            kMovements, {{"exercicio", "2024"}, {"competencia", "3"}}, ABody.dump(),
            "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }

    // A full run of March; its protocol's last row.
    static TJson GenerateMarch() {
        const TJson body = {{"entidade", 1},  {"exercicio", 2024}, {"mesSelecionado", 3},
                            {"ultimoMes", 3}, {"Geracao", 0},      {"usuario", "ana"},
                            {"meses", TJson::array({{{"mes", 3}}})}};
        const TAnswer answer = Answer(Session->Client().Post(
            kBase + "contabilizar/?entidade=1&exercicio=2024&idusuario=1&imprimerelatorio=n",
            body.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const std::string id = answer.Body["data"].value("id", "");
        const auto until = std::chrono::steady_clock::now() + 60s;
        TJson row;
        while (std::chrono::steady_clock::now() < until) {
            const TAnswer status =
                Answer(Session->Client().Get("/api/v1/torvane/statusprotocol/" + id));
            const TJson& list = status.Body["data"]["protocoloRequisicoes"];
            row = list.is_array() && !list.empty() ? list[0] : TJson();
            if (row.value("status", -1) == 2 || row.value("status", -1) == 4)
                return row;
            std::this_thread::sleep_for(100ms);
        }
        ADD_FAILURE() << "a contabilização não terminou: " << row.dump();
        return row;
    }

    // The patrimonial lines of code AId_tabela in March, "account D/C value" sorted.
    static std::string Lines(int ATabela) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT LIST(X.T, ' ') T FROM (SELECT L.ECTCE_CODIGO || IIF(L.DEBITO > 0, ' D ', ' C ')"
            " || CAST(L.DEBITO + L.CREDITO AS NUMERIC(18, 2)) T FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L"
            " JOIN CON_NCLIVROS_DIARIO D ON D.ID_NCLIVRO = L.ID_NCLIVRO AND"
            " D.ENT_CODIGO = L.ENT_CODIGO AND D.EXE_ANO = L.EXE_ANO"
            " WHERE D.ENT_CODIGO = 1 AND D.EXE_ANO = 2024 AND D.MES = 3 AND D.ID_TABELA = " +
            std::to_string(ATabela) + " ORDER BY 1) X");
        return row.at("T").IsNull() ? "" : row.at("T").AsString();
    }
};

TEST_F(JournalPensionInvestmentsTest, EachMovementPostsItsEntryAndTheIncomeCountsOnce) {
    Save(Movement(2, 1000, 1, 1, 78));  // an application of the principal
    Save(Movement(3, 300, 1, 2, 78));   // a redemption of the principal
    Save(Movement(4, 50, 1, 3, 78));    // a valuation
    Save(Movement(5, 20, 1, 4, 78));    // a devaluation
    TJson income = Movement(3, 40, 0, 5, 77);  // a redemption of income, with its revenue entry
    income["receita_orcamentaria"] = TJson::array({TJson::object()});
    Save(income);

    const TJson run = GenerateMarch();
    ASSERT_EQ(run.value("status", -1), 2) << run.dump() << Session->Server().Console();
    EXPECT_EQ(Lines(39),
              "11111060200 C 1000.00 11111060200 D 300.00 11111530000 C 20.00 "
              "11111530000 C 300.00 11111530000 C 40.00 11111530000 D 1000.00 "
              "11111530000 D 50.00 34521000000 D 20.00 44521000000 C 50.00 44521000000 D 40.00");
    // The income's revenue entry books the money and the variation; with the investment's
    // event, the variation of the income is the valuation's alone.
    EXPECT_EQ(Lines(8), "11111060200 D 40.00 44521000000 C 40.00");
}

}  // namespace journal_pension_investments_tests
