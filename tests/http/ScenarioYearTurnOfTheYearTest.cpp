// The turn of the year as an accountant makes it: the year of ScenarioYear.hpp with an account
// the entity made in its own chart (through "planocontaspcasp/") and a journal note that leaves
// a balance on it; 2024 closed, 2025 opened through its route, the opening-balance import and
// 2025's first book generation. The new year's chart carries the own account, so the generation
// ends done; the opening note writes each account and detail once, on the side of its balance,
// as 2024 closed it; and an import the new chart cannot take names the account and writes
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearTurnOfTheYearTest : public TScenarioYearSuite {
protected:
    static constexpr const char* kOwnAccount = "21881019901";
    static constexpr double kOwnBalance = 750.25;

    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        // The entity's own detail of the extra-budget consignations, and a note that credits it.
        // In the installation's state, as the chart route lists it.
        const auto state = Session->Database()->GetValueFromSql(
            "SELECT FIRST 1 COALESCE(TRIM(VERSAO_ESTADO), '') AS V FROM INFO_CLIENTE ORDER BY ID");
        const TJson own = {{"exeAno", 2024},           {"etceCodigo", kOwnAccount},
                           {"versaoEstado", state.empty() ? "" : state.at("V").AsString()},
                           {"equivalencia", "N"},
                           {"especificacao", "INSS RETIDO DE PRESTADORES"},
                           {"ectcePai", "21881019900"}, {"tipo", "A"},
                           {"tipoSaldo", "C"},         {"tipoConta", "P"},
                           {"tipoCalculoFinanc", "F"}, {"nivel", 8},
                           {"id", 0}};
        Saved("conta própria", Answer(YearClient(2024).Post(kApi + "planocontaspcasp/",
                                                            own.dump(), "application/json")));
        const auto line = [](const char* AAccount, const char* ASide) {
            return TJson{{"etceCodigo", AAccount}, {"tipoConta", "P"}, {"tipoSaldo", ASide},
                         {"tipoLancamento", ASide}, {"valor", kOwnBalance}, {"tceCodigo", 3},
                         {"fonteRecursos", "1500000"}, {"desdobramentoFonte", 0},
                         {"idOrgao", 10}, {"orgCodigo", 1}};
        };
        const TJson note = {{"codigo", 0}, {"dataLancamento", "28/01/2024"}, {"tipoPeriodo", 1},
                            {"tipoCaixa", 1}, {"tmcCodigo", 2},
                            {"descricao", "Retenção de prestadores"},
                            {"observacao", "Conta própria do plano"},
                            {"conNotasDet", TJson::array({line("33111990000", "D"),
                                                          line(kOwnAccount, "C")})}};
        Saved("nota", Answer(YearClient(2024).Post(kApi + "notalancamento/", note.dump(),
                                                    "application/json")));
        if (HasFailure())
            return;
        FirstGeneration = Generate(2024, {99, 0, 1, 12}, true);
        if (FirstGeneration != 2)
            return;
        // 2025 is opened now, as the accountant opens it: it takes 2024's chart then.
        for (const char* sql : {"DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2025",
                                "DELETE FROM PLANO_CONTASPCASP WHERE EXE_ANO = 2025"})
            Session->Database()->ExecuteSql(sql);
        const TAnswer opened = Answer(YearClient(2024).Put(
            kApi + "exercicio/", R"({"exeAno": 2025, "exeDtInicio": "01/01/2025", "exeFechado": 0})",
            "application/json"));
        ASSERT_EQ(opened.Status, 200) << opened.Body.dump();
        const TJson imported = Import();
        ASSERT_EQ(imported.value("status", -1), 2) << imported.dump();
        FirstGeneration = Generate(2025, {99, 0}, false);
    }

    inline static int FirstGeneration = -1;

    static httplib::Client YearClient(int AYear) {
        httplib::Client client = Session->Client();
        client.set_read_timeout(30, 0);
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"},
                                    {"exercicio", std::to_string(AYear)}, {"competencia", "1"}});
        return client;
    }
    // A full book generation of AMonths of AYear through its route: the status it ends with.
    static int Generate(int AYear, const std::vector<int>& AMonths, bool AClosing) {
        TJson months = TJson::array();
        for (int month : AMonths) months.push_back({{"mes", month}});
        const std::string year = std::to_string(AYear);
        const TJson body = {{"entidade", 1},        {"exercicio", AYear},
                            {"mesSelecionado", AMonths.back()}, {"ultimoMes", AMonths.back()},
                            {"Geracao", 0},         {"usuario", "ana"},
                            {"encerrarCompetencia", AClosing}, {"meses", months}};
        const TAnswer started = Answer(YearClient(AYear).Post(
            kApi + "contabilizar/?entidade=1&exercicio=" + year + "&idusuario=1&imprimerelatorio=n",
            body.dump(), "application/json"));
        EXPECT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        EXPECT_EQ(protocol.value("status", -1), 2) << AYear << " " << protocol.dump();
        WaitJobsEnded();
        return protocol.value("status", -1);
    }
    // The opening-balance import of 2025 through its route, up to its end: its protocol.
    static TJson Import() {
        WaitJobsEnded();
        const TAnswer started = Answer(YearClient(2025).Post(
            kApi + "importacaosaldosiniciais/?consolidado=N", R"({"exeAno": 2025})",
            "application/json"));
        EXPECT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        WaitJobsEnded();
        return protocol;
    }

    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }
    // ASql's rows of two columns K (text) and S (a figure).
    static std::map<std::string, double> Map(const std::string& ASql) {
        std::map<std::string, double> figures;
        auto data = Session->Database()->GetDataSet(ASql);
        for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next())
            figures[rows.ValueByName("K").AsString()] += rows.ValueByName("S").AsFloat();
        return figures;
    }
    // The account and detail of a line: book, account, source and, on a bank's account, the
    // bank account, over the columns given.
    static std::string Detail(const std::string& ABook, const std::string& AAccount,
                              const std::string& ASource, const std::string& ABank) {
        return ABook + " || '|' || " + AAccount + " || '|' || COALESCE(TRIM(" + ASource +
               "), '') || '|' || IIF(" + AAccount + " STARTING WITH '111', COALESCE(" + ABank +
               ", 0), 0)";
    }
    // 2024's closing balances (debit positive) by account and detail, the result of the year in
    // the results of earlier years.
    static std::map<std::string, double> Closing() {
        std::string lines;
        for (const char* book : {"P", "C"}) {
            const std::string account =
                "IIF(L.ECTCE_CODIGO = '23711010000', '23711020000', L.ECTCE_CODIGO)";
            lines += std::string(lines.empty() ? "" : " UNION ALL ") + "SELECT " +
                     Detail(std::string("'") + book + "'", account, "L.FONTERECURSOS",
                            "L.COC_CODIGO") +
                     " AS K, COALESCE(L.DEBITO, 0) - COALESCE(L.CREDITO, 0) AS S"
                     " FROM CON_NCLIVROS_DIARIO_CTAS_SALDO" + book +
                     " L WHERE L.ENT_CODIGO = 1 AND L.EXE_ANO = 2024 AND L.ECTCE_CODIGO"
                     " SIMILAR TO '" + (std::string(book) == "P" ? "[12]" : "[78]") + "%'";
        }
        std::map<std::string, double> closing =
            Map("SELECT X.K, SUM(X.S) AS S FROM (" + lines + ") X GROUP BY X.K");
        std::erase_if(closing, [](const auto& AItem) { return std::abs(AItem.second) < 0.005; });
        return closing;
    }
    static std::string NoteLines() {
        return " FROM CON_NOTAS_LANCAMENTOS_PCASP N JOIN CON_NOTAS_LANCAMENTOS_PCASP_DET D ON"
               " (D.ID_NOTA = N.CODIGO AND D.EXE_ANO = N.EXE_ANO AND D.ENT_CODIGO = N.ENT_CODIGO)"
               " WHERE N.EXE_ANO = 2025 AND N.ENT_CODIGO = 1 AND N.CON_SALDO_INICIAL = 'T'";
    }
    static std::string NoteText() {
        std::string text;
        auto data = Session->Database()->GetDataSet(
            "SELECT D.CODIGO || '|' || D.ETCE_CODIGO || '|' || D.TIPO_CONTA || '|' ||"
            " D.TIPO_LANCAMENTO || '|' || D.VALOR || '|' || COALESCE(D.FONTE_RECURSOS, '') ||"
            " '|' || COALESCE(D.COC_CODIGO, '') AS V" + NoteLines() + " ORDER BY D.CODIGO");
        for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next())
            text += rows.ValueByName("V").AsString() + "\n";
        return text;
    }
    // The own account's row of 2025's chart through the chart route.
    static TJson OwnAccount2025() {
        const TAnswer list = Answer(YearClient(2025).Get(
            kApi + "planocontaspcasp/?etceCodigo=" + std::string(kOwnAccount)));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        if (!list.Body.is_object() || !list.Body.contains("data") ||
            !list.Body["data"].is_object())
            return TJson();
        const TJson rows = list.Body["data"].value("planoContaspcasps", TJson::array());
        EXPECT_EQ(rows.size(), 1u) << list.Body.dump();
        return rows.is_array() && rows.size() == 1 ? rows[0] : TJson();
    }
};

// The own account goes on into 2025's chart, the import opens it with its 2024 balance and
// 2025's first book generation ends done, its opening month without a finding on an account.
TEST_F(ScenarioYearTurnOfTheYearTest, AnOwnAccountOpensTheNextYearAndItsFirstGenerationEndsDone) {
    EXPECT_EQ(FirstGeneration, 2);
    EXPECT_TRUE(OwnAccount2025().is_object()) << "a conta própria não passou a 2025";
    EXPECT_NEAR(Number("SELECT SUM(COALESCE(L.CREDITO, 0) - COALESCE(L.DEBITO, 0))"
                       " FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L WHERE L.ENT_CODIGO = 1 AND"
                       " L.EXE_ANO = 2025 AND L.MES = 0 AND L.ECTCE_CODIGO = '" +
                       std::string(kOwnAccount) + "'"),
                kOwnBalance, 0.001);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM CON_NCLIVROS_INCONSISTENCIAS WHERE ENT_CODIGO = 1 AND"
                     " EXE_ANO = 2025 AND CODIGO_ERRO IN (30, 31, 32)"),
              0);
}

// The opening note carries one balance per account and detail (the source, and the bank
// account on a bank's account only), none of nothing, each on the side of its balance: the
// accounts whose lines carry a bank account on one side and none on the other (a payment's
// and a liquidation's) open once, net, and those that closed at nothing open no line. Account
// by account and detail, it is 2024's closing.
TEST_F(ScenarioYearTurnOfTheYearTest, TheOpeningNoteHoldsOneBalancePerAccountAndDetail) {
    const std::string key = Detail("D.TIPO_CONTA", "D.ETCE_CODIGO", "D.FONTE_RECURSOS",
                                   "D.COC_CODIGO");
    const std::string text = NoteText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(Number("SELECT COUNT(*) FROM (SELECT " + key + " AS K" + NoteLines() +
                     " GROUP BY 1 HAVING COUNT(*) > 1)"),
              0)
        << text;
    EXPECT_EQ(Number("SELECT COUNT(*)" + NoteLines() + " AND (D.VALOR <= 0 OR D.TIPO_LANCAMENTO"
                     " NOT IN ('D', 'C'))"),
              0)
        << text;
    EXPECT_EQ(Number("SELECT COUNT(*)" + NoteLines() + " AND D.COC_CODIGO IS NOT NULL AND"
                     " D.ETCE_CODIGO NOT STARTING WITH '111'"),
              0)
        << text;
    // The note, signed by its side, is the closing account by account and detail: a line on
    // the wrong side, a piece too many or a balance left out shows here.
    const std::map<std::string, double> closing = Closing();
    const std::map<std::string, double> opening =
        Map("SELECT " + key + " AS K, IIF(D.TIPO_LANCAMENTO = 'D', D.VALOR, -D.VALOR) AS S" +
            NoteLines());
    EXPECT_GT(closing.size(), 5u);
    std::map<std::string, double> all = closing;
    all.insert(opening.begin(), opening.end());
    for (const auto& [detail, ignored] : all) {
        SCOPED_TRACE(detail);
        const auto expected = closing.find(detail);
        const auto got = opening.find(detail);
        EXPECT_NEAR(got == opening.end() ? 0 : got->second,
                    expected == closing.end() ? 0 : expected->second, 0.001)
            << text;
    }
    // The accounts the accountant found in two pieces: the liabilities of the liquidations
    // (paid in part from a bank account) and the resources committed and used (paid).
    for (const char* account : {"21311", "82114"}) {
        SCOPED_TRACE(account);
        const double balance = Number("SELECT SUM(COALESCE(L.DEBITO, 0) - COALESCE(L.CREDITO, 0))"
                                      " FROM CON_NCLIVROS_DIARIO_CTAS_SALDO" +
                                      std::string(account[0] == '2' ? "P" : "C") +
                                      " L WHERE L.ENT_CODIGO = 1 AND L.EXE_ANO = 2024 AND"
                                      " L.ECTCE_CODIGO STARTING WITH '" + account + "'");
        const double lines = Number("SELECT COUNT(*)" + NoteLines() +
                                    " AND D.ETCE_CODIGO STARTING WITH '" + account + "'");
        EXPECT_EQ(lines == 0, std::abs(balance) < 0.005) << balance << "\n" << text;
        EXPECT_EQ(Number("SELECT COUNT(DISTINCT D.TIPO_LANCAMENTO)" + NoteLines() +
                         " AND D.ETCE_CODIGO STARTING WITH '" + account + "'"),
                  lines == 0 ? 0 : 1)
            << text;
    }
}

// An account with a 2024 balance that 2025's chart lacks, or has as synthetic, refuses the
// import with a sentence that names it, before anything changes: the opening note stays as the
// import before wrote it. With the chart set right again the import passes.
TEST_F(ScenarioYearTurnOfTheYearTest, AnImportTheNewChartCannotTakeNamesTheAccount) {
    ASSERT_EQ(FirstGeneration, 2);
    const std::string before = NoteText();
    ASSERT_FALSE(before.empty());
    struct TCase {
        const char* What;
        const char* Method;  // what the chart route does to the own account of 2025
        std::string Text;
    };
    const std::string account = kOwnAccount;
    const std::vector<TCase> cases = {
        {"a conta excluída do plano", "DELETE",
         "A conta " + account + ", com saldo de encerramento em 2024, não existe no plano de"
         " contas PCASP do exercício de 2025"},
        {"a conta sintética no plano", "PUT",
         "A conta " + account + ", com saldo de encerramento em 2024, é sintética no plano de"
         " contas PCASP do exercício de 2025"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TJson row = OwnAccount2025();
        ASSERT_TRUE(row.is_object());
        const std::string id = std::to_string(row.value("id", 0));
        TJson changed = row;
        changed["tipo"] = "S";
        const TAnswer change =
            std::string(c.Method) == "DELETE"
                ? Answer(YearClient(2025).Delete(kApi + "planocontaspcasp/" + id))
                : Answer(YearClient(2025).Put(kApi + "planocontaspcasp/", changed.dump(),
                                              "application/json"));
        if (std::string(c.Method) == "DELETE") {
            // The chart's route keeps an account the opening note and the books stand on; a
            // 2025 chart without it is one loaded without it.
            ASSERT_EQ(change.Status, 400) << change.Body.dump();
            EXPECT_NE(change.Body.dump().find("não pode ser excluída"), std::string::npos)
                << change.Body.dump();
            Session->Database()->ExecuteSql("DELETE FROM PLANO_CONTASPCASP WHERE ID = " + id);
        } else {
            ASSERT_EQ(change.Status, 200) << change.Body.dump();
        }
        const TJson refused = Import();
        EXPECT_EQ(refused.value("status", -1), 4) << refused.dump();
        EXPECT_NE(refused.value("responseContent", "").find(c.Text), std::string::npos)
            << refused.dump();
        EXPECT_EQ(NoteText(), before);
        // The chart set right again.
        row["id"] = std::string(c.Method) == "DELETE" ? 0 : row.value("id", 0);
        const TAnswer back = std::string(c.Method) == "DELETE"
                                 ? Answer(YearClient(2025).Post(kApi + "planocontaspcasp/",
                                                                row.dump(), "application/json"))
                                 : Answer(YearClient(2025).Put(kApi + "planocontaspcasp/",
                                                               row.dump(), "application/json"));
        ASSERT_EQ(back.Status, 200) << back.Body.dump();
    }
    EXPECT_EQ(Import().value("status", -1), 2);
    EXPECT_EQ(NoteText(), before);
}

}  // namespace scenario_year
