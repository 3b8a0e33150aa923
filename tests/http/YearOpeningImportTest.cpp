// The year-opening imports over HTTP: the restos carry-over's selection list, both import jobs
// in their real child up to status 2 or 4 (validation, the shared lock held by the other import,
// a stale lock, a failing import that gives its lock back) and their two prints.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Session.hpp"

namespace year_opening_import_tests {

using TJson = nlohmann::ordered_json;

const std::string kBase = "/api/v1/torvane/contabil/";

class YearOpeningImportTest : public testing_support::TSessionSuite {
protected:
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_HISTORICOSALDO_INICIAL", "CON_EMPENHO_RESTOS", "CON_EMPENHO_RESTOS_FONTE",
              "CON_NCGERACAO_LIVROS", "TORVANE_CHAMADAS_SUBSTITUTAS",
              "TORVANE_FALHAS_SUBSTITUTAS", "CON_CC_LANCAMENTOS", "TBO_FONTE_DESDOBRAMENTO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, TIPO_UNIDADEG,"
                       " TRANSPORTA_SALDO) VALUES (1, 'Prefeitura', 1, 'N') MATCHING (ENT_CODIGO)");
        // The opening month of 2024, generated and not sent to the audit court.
        db->ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 0)");
        // The prints need the entity's settings.
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES"
                       " (1, 1, 0) MATCHING (ID)");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES"
                       " (7, 'Papelaria Central') MATCHING (CRE_CODIGO)");
        // Source 1.500 of 2024 in the installation's state version (none: ''), the one the
        // reads name.
        db->ExecuteSql(
            "DELETE FROM TBO_FONTERECURSOS WHERE ID = 9001 OR (EXE_ANO = 2024"
            " AND IDUSO = 1 AND COD_FONTE = '500' AND COD_DESDOBRAMENTO = 0"
            " AND VERSAO_ESTADO = '')");
        db->ExecuteSql(
            "INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE,"
            " COD_DESDOBRAMENTO, VERSAO_ESTADO, DESCRICAO, DESC_DESDOBRAMENTO) VALUES"
            " (9001, 2024, 1, '500', 0, '', 'Recursos livres', 'Sem desdobramento')");
        // The candidates: restos of 2022 and 2021 carried into 2023 and still outstanding at its
        // end, entered through the restos route of 2023.
        db->ExecuteSql("UPDATE OR INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2023) MATCHING (EXE_ANO)");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES"
                       " (1, 'Ordinário') MATCHING (TDES_CODIGO)");
        for (const auto& [number, year, value] :
             {std::tuple{10, 2022, 105.0}, {11, 2022, 115.5}, {11, 2021, 3.0}})
            Inscribe2023(number, year, value);
    }

    // A restos of AYear carried into 2023, unprocessed, of source 1.500.
    static void Inscribe2023(int ANumber, int AYear, double AValue) {
        auto client = Session->Client();
        client.set_default_headers(
            {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2023"}, {"competencia", "1"}});
        const TJson body = {
            {"empNEmpenho", ANumber}, {"empAno", AYear}, {"empData", "10/05/" + std::to_string(AYear)},
            {"empDia", 10}, {"mesMes", 5}, {"empTipoEmpenho", 1}, {"creCodigo", 7},
            {"tdespCodigo", 1}, {"empHistorico", "Material de expediente"}, {"desOrgao", "02"},
            {"desUnidade", "001"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desSubelemento", "01"}, {"desCodreduzido", 61}, {"empValor", AValue},
            {"empDisponivel", AValue}, {"empLiquidado", 0}, {"empPago", 0}, {"empRef", 8},
            {"empSupFundos", 0}, {"resProcessado", 0}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"empenhoRestosFonte",
             TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valor", AValue},
                            {"processado", 0}, {"drgrpCodigo", 1}}})}};
        const TAnswer saved = Answer(
            client.Post(kBase + "empenhorestos/", body.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }

    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kBase + APath));
    }
    // Starts an import and waits for its protocol's end and, after it, for the response that
    // holds AText (a job goes on writing its report and book-generation requests).
    static TJson Import(const std::string& APath, const TJson& ABody, const std::string& AText = "") {
        const TAnswer started = Answer(
            Session->Client().Post(kBase + APath, ABody.dump(), "application/json"));
        EXPECT_EQ(started.Status, 200) << started.Body.dump();
        const std::string id = started.Body["data"].value("id", "");
        TJson row = WaitProtocol(id);
        // The job's last text follows its book-generation call: up to a minute on a busy machine.
        for (int i = 0; i < 1200 && row.value("responseContent", "").find(AText) == std::string::npos;
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // The answer is kept: the list is read from it after the call.
            const TAnswer polled =
                Answer(Session->Client().Get("/api/v1/torvane/statusprotocol/" + id));
            const TJson& list = polled.Body["data"]["protocoloRequisicoes"];
            if (list.is_array() && !list.empty())
                row = list[0];
        }
        return row;
    }
    static TJson Commitment(int ANumber, int AYear = 2022, int AEntity = 1) {
        return {{"empNEmpenho", ANumber}, {"empAno", AYear},     {"entCodigo", AEntity},
                {"exeAno", 2024},         {"tipoEmpenho", "O"},  {"entNome", "Prefeitura"}};
    }
    static TJson Selection(const std::vector<TJson>& AItems) {
        return {{"transportaRestosselImportacao", AItems}};
    }
    static std::string Flag() {
        return Session->Database()
            ->GetValueFromSql("SELECT COALESCE(TRANSPORTA_SALDO, 'N') AS F FROM CON_ENTIDADE"
                              " WHERE ENT_CODIGO = 1")["F"]
            .AsString();
    }
    static int Count(const std::string& ATable) {
        return static_cast<int>(
            Session->Database()->GetValueFromSql("SELECT COUNT(*) AS N FROM " + ATable)["N"].AsInteger());
    }
    // The other import's lock on entity 1: its flag and a heart-beat AMinutes old.
    static void HeldBy(int AMinutes) {
        auto db = Session->Database();
        db->ExecuteSql("UPDATE CON_ENTIDADE SET TRANSPORTA_SALDO = 'S' WHERE ENT_CODIGO = 1");
        db->ExecuteSql("INSERT INTO CON_HISTORICOSALDO_INICIAL (EXE_ANO, ENT_CODIGO, DESCRICAO,"
                       " USUARIO, DATAMOD) VALUES (2024, 1, 'Importação de Saldos - verificacao', 1,"
                       " DATEADD(? MINUTE TO CURRENT_TIMESTAMP))",
                       {-AMinutes});
    }
};

TEST_F(YearOpeningImportTest, TheSelectionListNeedsItsConsolidationAndAnOpenOpeningMonth) {
    const TAnswer list = Get("importacaorestos/?consolidado=N");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const auto& rows = list.Body["data"]["transportaRestosselArray"];
    ASSERT_EQ(rows.size(), 3u) << list.Body.dump();
    EXPECT_EQ(rows[0]["empNEmpenho"], 10);
    EXPECT_EQ(rows[0]["exeAno"], 2024);
    EXPECT_EQ(rows[1]["creNome"], "Papelaria Central");

    const TAnswer missing = Get("importacaorestos/");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar a Agência");
    EXPECT_NE(missing.Body.dump().find("O query params consolidado é obrigatório."), std::string::npos);

    // Once the opening month is sent to the audit court, nothing is listed.
    Session->Database()->ExecuteSql("UPDATE CON_NCGERACAO_LIVROS SET PROTOCOLO = 'TCE-1'");
    EXPECT_TRUE(Get("importacaorestos/?consolidado=N").Body["data"].empty());
}

TEST_F(YearOpeningImportTest, TheCarryOverEndsAtTwoOrFourAndLeavesNoLock) {
    struct TCase {
        const char* What;
        int LockMinutes;  // the other import's heart-beat age; -1: none
        TJson Body;
        int Status;
        std::vector<std::string> Texts;
        int Restos;  // restos commitments after the run
    };
    const std::vector<TCase> cases = {
        {"carries two commitments", -1, Selection({Commitment(10), Commitment(11)}), 2,
         {"\"tagRelatorio\":402", "\"consolidadorestos\":\"N\""}, 2},
        {"refuses one carried over already", -1, Selection({Commitment(10)}), 4,
         {"Este empenho 10/2022 já foi transportado para restos na entidade Prefeitura"}, 2},
        {"refuses missing fields", -1,
         Selection({{{"empNEmpenho", 0}, {"entCodigo", 1}, {"exeAno", 2024}}}), 4,
         {"O campo emp_ano está em branco.", "O campo emp_n_empenho está em branco.", "empAno"}, 2},
        {"refuses another entity's commitment", -1, Selection({Commitment(10, 2022, 2)}), 4,
         {"A entidade 2 não faz parte desta importação."}, 2},
        {"refuses an empty selection", -1, Selection({}), 4, {"[]"}, 2},
        {"waits for the other import's fresh lock", 2, Selection({Commitment(11, 2021)}), 4,
         {"está realizando a importação", ".Entidade 1"}, 2},
        {"takes over a stale lock", 9, Selection({Commitment(11, 2021)}), 2,
         {"\"tagRelatorio\":402"}, 2},
    };
    int restos = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Session->Database()->ExecuteSql("DELETE FROM CON_HISTORICOSALDO_INICIAL");
        Session->Database()->ExecuteSql("UPDATE CON_ENTIDADE SET TRANSPORTA_SALDO = 'N'");
        if (c.LockMinutes >= 0)
            HeldBy(c.LockMinutes);
        const TJson row = Import("importacaorestos/?consolidado=N", c.Body, c.Texts.front());
        EXPECT_EQ(row.value("status", -1), c.Status) << row.dump();
        for (const std::string& text : c.Texts)
            EXPECT_NE(row.value("responseContent", "").find(text), std::string::npos)
                << text << "\n" << row.dump();
        restos += c.Status == 2 ? static_cast<int>(c.Body["transportaRestosselImportacao"].size()) : 0;
        EXPECT_EQ(Count("CON_EMPENHO_RESTOS WHERE EXE_ANO = 2024"), restos);
        if (c.Status == 2) {
            EXPECT_EQ(Flag(), "N");
            EXPECT_EQ(Count("CON_HISTORICOSALDO_INICIAL"), 0);
        } else if (c.LockMinutes >= 0) {
            EXPECT_EQ(Flag(), "S") << "the other import keeps its lock";
        }
    }

    // The restos inscribed by source, of the entity alone.
    const TPrinted printed = Print({{"tagRelatorio", 402},
                                    {"titleRelatorio", "Importação de Restos"},
                                    {"entidadeSelecionada", 1},
                                    {"anoSelecionado", 2024},
                                    {"consolidadorestos", "N"}});
    ASSERT_EQ(printed.Protocol.value("status", -1), 2) << printed.Protocol.dump();
    for (const char* shown :
         {"1500.0 - Recursos livres", "10/2022", "11/2022", "11/2021", "7 - Papelaria Central",
          "105,00", "115,50", "223,50"})
        EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
}

TEST_F(YearOpeningImportTest, TheOpeningBalanceImportEndsAtTwoOrFourAndGivesItsLockBack) {
    struct TCase {
        const char* What;
        int LockMinutes;
        const char* Protocolo;  // of the opening month
        const char* Failing;    // a stand-in that raises
        int Status;
        std::string Text;
        const char* FlagAfter;
    };
    const std::vector<TCase> cases = {
        {"imports the entity", -1, "", "", 2, "processoContabilizacao", "N"},
        {"refuses a sent opening month", -1, "TCE-9", "", 4,
         "Não é possível realizar esta operação, pois a competência da carga inicial da entidade 1"
         " já foi protocolada no TCE. ",
         "N"},
        {"waits for the other import's fresh lock", 8, "", "", 4,
         "está realizando a importação", "S"},
        {"takes over a stale lock", 9, "", "", 2, "processoContabilizacao", "N"},
        {"gives the lock back when the import fails", -1, "", "TRANSPORTA_SALDO_INICIAL", 4,
         "Falha do procedimento TRANSPORTA_SALDO_INICIAL", "N"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_HISTORICOSALDO_INICIAL");
        db->ExecuteSql("DELETE FROM TORVANE_FALHAS_SUBSTITUTAS");
        db->ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
        db->ExecuteSql("UPDATE CON_ENTIDADE SET TRANSPORTA_SALDO = 'N'");
        db->ExecuteSql("UPDATE CON_NCGERACAO_LIVROS SET PROTOCOLO = ?", {std::string(c.Protocolo)});
        if (*c.Failing)
            db->ExecuteSql("INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES (?)",
                           {std::string(c.Failing)});
        if (c.LockMinutes >= 0)
            HeldBy(c.LockMinutes);
        EXPECT_EQ(Get("importacaosaldosiniciais/verificaProtocolo").Body["data"]["protocolo"],
                  *c.Protocolo != 0);
        const TJson row =
            Import("importacaosaldosiniciais/?consolidado=N", {{"exeAno", 2024}}, c.Text);
        EXPECT_EQ(row.value("status", -1), c.Status) << row.dump();
        EXPECT_NE(row.value("responseContent", "").find(c.Text), std::string::npos) << row.dump();
        EXPECT_EQ(Flag(), c.FlagAfter);
        const bool ran = c.Status == 2 || *c.Failing;
        EXPECT_EQ(Count("TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = 'TRANSPORTA_SALDO_INICIAL'"),
                  ran ? 1 : 0);
    }
}

// Consolidated or not, the import ends with the answer of its book generation as a JSON object,
// also when the exercise has no month to generate (the request is then empty).
TEST_F(YearOpeningImportTest, TheConsolidatedImportEndsWithTheSameJsonAnswer) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, TIPO_UNIDADEG,"
                   " TRANSPORTA_SALDO) VALUES (2, 'Câmara', 1, 'N') MATCHING (ENT_CODIGO)");
    const struct {
        const char* Consolidado;
        bool OpeningMonth;  // the exercise's month 0 is there to generate
    } cases[] = {{"N", true}, {"S", true}, {"N", false}, {"S", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Consolidado) + (c.OpeningMonth ? " month 0" : " no month"));
        db->ExecuteSql("DELETE FROM CON_HISTORICOSALDO_INICIAL");
        db->ExecuteSql("UPDATE CON_ENTIDADE SET TRANSPORTA_SALDO = 'N'");
        db->ExecuteSql("DELETE FROM CON_NCGERACAO_LIVROS");
        if (c.OpeningMonth)
            db->ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) SELECT"
                           " 2024, ENT_CODIGO, 0 FROM CON_ENTIDADE WHERE ENT_CODIGO IN (1, 2)");
        const TJson row =
            Import(std::string("importacaosaldosiniciais/?consolidado=") + c.Consolidado,
                   {{"exeAno", 2024}}, "processoContabilizacao");
        ASSERT_EQ(row.value("status", -1), 2) << row.dump();
        const TJson answer =
            TJson::parse(row.value("responseContent", ""), nullptr, false);
        ASSERT_TRUE(answer.is_object()) << row.dump();
        ASSERT_TRUE(answer.contains("processoContabilizacao")) << row.dump();
        const TJson& request = answer["processoContabilizacao"];
        ASSERT_TRUE(request.is_object()) << row.dump();
        if (c.OpeningMonth)
            EXPECT_EQ(request.value("dataEncerramento", ""), "31/12/2024") << row.dump();
        else
            EXPECT_TRUE(request.empty()) << row.dump();
    }
    db->ExecuteSql("DELETE FROM CON_NCGERACAO_LIVROS WHERE ENT_CODIGO = 2");
    db->ExecuteSql("DELETE FROM CON_ENTIDADE WHERE ENT_CODIGO = 2");
}

TEST_F(YearOpeningImportTest, TheInconsistencyReportListsBalancesTheExerciseCannotTake) {
    auto db = Session->Database();
    // Two sources of 2023 balances; only source 600 has its breakdown in 2024.
    db->ExecuteSql("INSERT INTO TBO_FONTE_DESDOBRAMENTO (EXE_ANO, VERSAO_ESTADO, COD_FONTE,"
                   " COD_DESDOBRAMENTO) SELECT 2024, (SELECT FIRST 1 VERSAO_ESTADO FROM INFO_CLIENTE),"
                   " '600', 0 FROM RDB$DATABASE");
    for (const char* source : {"500", "600"})
        db->ExecuteSql("INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, MES_MES, COC_CODIGO,"
                       " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
                       " DESTREC_CODIGO, CCL_OPERACAO, CCL_VALOR, CCL_LANC_MANUAL) VALUES"
                       " (2023, 1, 4, 33, 1, ?, 0, 1, ?, '0', 'CR', 1234.5, 0)",
                       {std::string(source), std::stoi(source)});
    const TJson row = Import("importacaosaldosiniciais/?consolidado=N", {{"exeAno", 2024}});
    ASSERT_EQ(row.value("status", -1), 2) << row.dump();

    const TPrinted printed = Print({{"tagRelatorio", 367},
                                    {"titleRelatorio", "Importação de saldos iniciais"},
                                    {"entidadeSelecionada", 1},
                                    {"anoSelecionado", 2024}});
    ASSERT_EQ(printed.Protocol.value("status", -1), 2) << printed.Protocol.dump();
    EXPECT_NE(printed.Text.find("1 - Prefeitura"), std::string::npos) << printed.Text;
    EXPECT_NE(printed.Text.find("1.234,50"), std::string::npos) << printed.Text;
    EXPECT_NE(printed.Text.find("500"), std::string::npos) << printed.Text;
    EXPECT_EQ(printed.Text.find("600"), std::string::npos) << printed.Text;
}

}  // namespace year_opening_import_tests
