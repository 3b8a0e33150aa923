// The commitment note prints (tags 15, 195 and 376) and the annulment note (tag 20) through the
// print job: the details of each note, the licitation numbers procurement's remote query gives
// (a stand-in answering per test and recording what it got) and the failures of that query.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"

namespace con_empenho_print_tests {

using TJson = nlohmann::ordered_json;

// Procurement's remote query route (system 8 of entity 1).
class TExecuteStandIn {
public:
    struct TCall {
        std::string Type;
        std::string Body;
        std::string Command;
    };

    explicit TExecuteStandIn(const std::shared_ptr<IConnection>& ADatabase) {
        FServer.Post("/api/v1/torvane/execute",
                     [this](const httplib::Request& AReq, httplib::Response& ARes) {
                         std::lock_guard<std::mutex> lock(FMutex);
                         const TJson body = TJson::parse(AReq.body, nullptr, false);
                         std::string command;
                         if (body.is_object() && body.contains("command"))
                             command = TLibFunctions::DecodeBase64(body.value("command", ""));
                         FCalls.push_back({AReq.get_header_value("type"), AReq.body, command});
                         ARes.status = FStatus;
                         ARes.set_content(FBody, "application/json");
                     });
        const int port = FServer.bind_to_any_port("127.0.0.1");
        FServing = std::thread([this] { FServer.listen_after_bind(); });
        ADatabase->ExecuteSql("DELETE FROM ENTIDADE_TORVANE WHERE ENT_CODIGO = 1 AND ID_SISTEMA = 8");
        ADatabase->ExecuteSql(
            "INSERT INTO ENTIDADE_TORVANE (ENT_CODIGO, ID_SISTEMA, IP, PORTA) VALUES (1, 8,"
            " '127.0.0.1', ?)",
            {TFieldValue(static_cast<int64_t>(port))});
    }
    ~TExecuteStandIn() {
        FServer.stop();
        FServing.join();
    }
    void Answer(int AStatus, std::string ABody) {
        std::lock_guard<std::mutex> lock(FMutex);
        FStatus = AStatus;
        FBody = std::move(ABody);
    }
    std::vector<TCall> Calls() {
        std::lock_guard<std::mutex> lock(FMutex);
        return FCalls;
    }

private:
    httplib::Server FServer;
    std::thread FServing;
    std::mutex FMutex;
    int FStatus = 200;
    // Licitation 71 is a minute of notes 601; 73 belongs to no note; note 602's 72 is missing.
    std::string FBody =
        "{\"data\":[{\"CDLICITACAO\":73,\"NRPROCESSO\":\"PROC-73\",\"NRATAREGISTRO\":\"ATA-73\"},"
        "{\"CDLICITACAO\":71,\"NRPROCESSO\":\"PROC-71\",\"NRATAREGISTRO\":\"ATA-71\"}]}";
    std::vector<TCall> FCalls;
};

class ConEmpenhoPrintTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The settings ask for the note's heading line and the cover's.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE, NOTA_EMP_CABECALHO,"
            " CAPA_EMP_CABECALHO) VALUES (1, 1, 0, 0, 1)");
        // Three notes: 601 with licitation 71, 602 with 72 (unknown to procurement), 603 none.
        for (const auto& [number, licitacao] : std::vector<std::pair<int, int>>{{601, 71}, {602, 72}, {603, 0}})
            db->ExecuteSql(
                "INSERT INTO CON_NOTA_EMPENHO_DADOS (ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_NUMERO,"
                " TP_EMPENHO, EMP_DATA, COD_CAT, CRE_CODIGO, CRE_NOME, DES_PROJAT, EMP_VALOR,"
                " EMP_HISTORICO, DES_ORG, DES_UNID, EMP_CDLICITACAO) VALUES (1, 2024, 2024, ?, 1,"
                " '2024-01-10', 3, 910, 'Ana', '2001', 250.5, ?, 'Saude', 'Fundo', ?)",
                {TFieldValue(number), TFieldValue("Historico " + std::to_string(number)),
                 TFieldValue(licitacao)});
        db->ExecuteSql(
            "INSERT INTO CON_REQUISICAO (CODIGO, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, CDREQUISICAO,"
            " NRREQUISICAO, DATA, VALOR) VALUES (6101, 601, 2024, 1, 1, 'REQ-601', '2024-01-11', 80)");
        db->ExecuteSql(
            "INSERT INTO CON_REQUISICAO_ITEM (LINHA, COD_REQUISICAO, DESC_ITEM, DESC_UNIDADE,"
            " QUANTIDADE, V_UNITARIO) VALUES (1, 6101, 'Parafuso sextavado', 'UN', 10, 8)");
        db->ExecuteSql(
            "INSERT INTO CON_PREVPAG (ID, PREV_CODIGO, PREV_ANO, PREV_ENT, PREV_EMP, PREV_DATA,"
            " PREV_VALOR) VALUES (6201, 7, 2024, 1, 602, '2024-03-15', 125.25)");
    }

    static TJson Filter(int ATag) {
        return {{"tagRelatorio", ATag}, {"entidadeSelecionada", 1}, {"emp1", 601}, {"emp2", 603}};
    }
    static size_t Occurrences(const std::string& AText, const std::string& AWhat) {
        size_t count = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1))
            ++count;
        return count;
    }
};

TEST_F(ConEmpenhoPrintTest, EachTagPrintsItsDetailsAndTheNumbersOfItsOwnLicitation) {
    TExecuteStandIn procurement(Session->Database());
    struct TCase {
        int Tag;
        TJson Extra;            // merged into the filter
        bool MinutesOnly;       // the remote query keeps the minutes
        int Numbers;            // times "PROC-71" and "ATA-71" print
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    };
    const std::vector<TCase> cases = {
        {15, TJson::object(), true, 1,
         {"NOTA DE EMPENHO", "Empenho nº 601/2024", "Empenho nº 603/2024", "Historico 602", "REQ-601", "250,50"},
         {"Previsão de pagamento", "Parafuso", "PROC-73"}},
        {195, TJson::object(), false, 0,
         {"Capa do Processo da Despesa", "PROCESSO DA DESPESA", "REQ-601", "Previsão de pagamento 7 em 15/03/2024",
          "125,25"},
         {"Parafuso", "PROC-7"}},
        // Whatever the request sent, the requisition note takes tEmpRelatorio 0 (a negative
        // one fails the other notes).
        {376, {{"tEmpRelatorio", -1}, {"tipoCredor1", 5}}, false, 1,
         {"Nota de Empenho - Requisição", "NOTA DE EMPENHO - REQUISIÇÃO", "Parafuso sextavado",
          "80,00"},
         {"REQ-601", "Previsão de pagamento", "PROC-73"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.Tag));
        TJson filter = Filter(c.Tag);
        filter.update(c.Extra);
        const size_t before = procurement.Calls().size();
        const TPrinted printed = Print(filter);
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        for (const std::string& shown : c.Shown)
            EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
        for (const std::string& hidden : c.Hidden)
            EXPECT_EQ(printed.Text.find(hidden), std::string::npos) << hidden << "\n" << printed.Text;
        // Only note 601 has its licitation in the answer: the numbers do not stay for 602.
        EXPECT_EQ(Occurrences(printed.Text, "PROC-71"), static_cast<size_t>(c.Numbers)) << printed.Text;
        EXPECT_EQ(Occurrences(printed.Text, "ATA-71"), static_cast<size_t>(c.Numbers)) << printed.Text;

        const auto calls = procurement.Calls();
        ASSERT_EQ(calls.size(), before + 1);
        const TExecuteStandIn::TCall& call = calls.back();
        EXPECT_EQ(call.Type, "edtOpen");
        EXPECT_NE(call.Body.find("\", \"exportFieldsTypes\":true}"), std::string::npos) << call.Body;
        EXPECT_NE(call.Command.find("FROM SP_CONTABIL_LICMETODO"), std::string::npos) << call.Command;
        EXPECT_EQ(call.Command.find("COALESCE(TIPO_CONTRATO,'Ata') CONTAINING ('Ata')") != std::string::npos,
                  c.MinutesOnly)
            << call.Command;
    }

    // Tag 15 keeps the request's kind of note: a negative one is refused.
    TJson negative = Filter(15);
    negative["tEmpRelatorio"] = -1;
    const TJson refused = Print(negative).Protocol;
    EXPECT_EQ(refused.value("status", -1), 4) << refused.dump();
    EXPECT_NE(refused.value("responseContent", "").find("O campo tEmpRelatorio não pode ser negativo."),
              std::string::npos) << refused.dump();
}

TEST_F(ConEmpenhoPrintTest, AFailingLicitationQueryFailsThePrintWithItsMessage) {
    TExecuteStandIn procurement(Session->Database());
    struct TCase {
        int Status;
        std::string Body;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {500, "{\"message\":\"Controle interno fora do ar\"}", "Controle interno fora do ar"},
        {200, "", "Erro ao pesquisar no Sistema Controle Interno."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        procurement.Answer(c.Status, c.Body);
        const TJson failed = Print(Filter(15)).Protocol;
        EXPECT_EQ(failed.value("status", -1), 4) << failed.dump();
        EXPECT_NE(failed.value("responseContent", "").find(c.Message), std::string::npos) << failed.dump();
    }
}

TEST_F(ConEmpenhoPrintTest, TheAnnulmentNotePrintsItsAnnulments) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM CON_NOTA_EMPENHO_ANULACAO_DADOS");
    for (const auto& [annulment, value] : std::vector<std::pair<int, const char*>>{{41, "12.34"}, {42, "56.78"}})
        db->ExecuteSql(
            "INSERT INTO CON_NOTA_EMPENHO_ANULACAO_DADOS (ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_NUMERO,"
            " ANU_NUMERO, ANU_DATA, DES_ORGUNID, CRE_NOME, DOTACAO, EMP_VALOR, ANU_VALOR,"
            " ANU_HISTORICO) VALUES (1, 2024, 2024, 601, ?, '2024-01-20', '02.001', 'Ana',"
            " '02.001.04.122', 250.5, ?, 'Anulada em parte')",
            {TFieldValue(annulment), TFieldValue(std::string(value))});
    const TPrinted printed = Print({{"tagRelatorio", 20}, {"entidadeSelecionada", 1},
                                    {"nanulacao1", 42}, {"nanulacao2", 42}});
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    for (const char* shown : {"Anulação nº 42 do Empenho nº 601", "56,78", "Anulada em parte"})
        EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
    EXPECT_EQ(printed.Text.find("Anulação nº 41"), std::string::npos) << printed.Text;
}

}  // namespace con_empenho_print_tests
