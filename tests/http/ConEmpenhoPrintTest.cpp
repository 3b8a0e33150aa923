// The commitment note prints (tags 15, 195 and 376) and the annulment note (tag 20) through the
// print job: the details of each note, the licitation numbers procurement's remote query gives
// (a stand-in answering per test and recording what it got) and the failures of that query.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <tuple>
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
            " CAPA_EMP_CABECALHO, UTILASSINORGUNI) VALUES (1, 1, 0, 0, 1, 'S')");
        // Three notes: 601 with licitation 71, 602 with 72 (unknown to procurement), 603 none;
        // 601 and 603 on an appropriation of organ 02 unit 001, 602 on one of organ 03 unit 002.
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA)"
                       " VALUES (910, 'Ana', 'F') MATCHING (CRE_CODIGO)");
        for (const auto& [id, orgao, unidade] :
             std::vector<std::tuple<int, const char*, const char*>>{{6301, "02", "001"},
                                                                    {6302, "03", "002"}})
            db->ExecuteSql(
                "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
                " DES_C3, DES_C4, DES_C5, DES_C6, CAT_CODREDUZIDO) VALUES (?, 1, 2024, ?, ?, ?,"
                " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 3)",
                {TFieldValue(id), TFieldValue(id), TFieldValue(std::string(orgao)),
                 TFieldValue(std::string(unidade))});
        struct TNote {
            int Number, Licitacao, Despesa;
        };
        for (const TNote& note : {TNote{601, 71, 6301}, TNote{602, 72, 6302}, TNote{603, 0, 6301}})
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_HISTORICO, EMP_CDLICITACAO) VALUES (?, ?,"
                " 1, 2024, '2024-01-10', 910, ?, 250.5, ?, ?)",
                {TFieldValue(note.Number + 6000), TFieldValue(note.Number), TFieldValue(note.Despesa),
                 TFieldValue("Historico " + std::to_string(note.Number)),
                 TFieldValue(note.Licitacao)});
        // The signatories of each organ and unit for the commitment note.
        for (const auto& [code, name, orgao, unidade] :
             std::vector<std::tuple<int, const char*, const char*, const char*>>{
                 {61, "Gestora da Saude", "02", "001"}, {62, "Gestor das Obras", "03", "002"}}) {
            db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) VALUES (?, ?, 'Ordenador')",
                           {TFieldValue(code), TFieldValue(std::string(name))});
            db->ExecuteSql("INSERT INTO CON_ASSINATURAS_ENTIDADE (ID, CODIGO_ASSINATURA, ENT_CODIGO)"
                           " VALUES (?, ?, 1)", {TFieldValue(code), TFieldValue(code)});
            db->ExecuteSql("INSERT INTO CON_UNI_ASSIN (ID, ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                           " ORG_ORGAO, ORG_UNIDADE) VALUES (?, ?, 15, 'C', 1, ?, ?)",
                           {TFieldValue(code), TFieldValue(code), TFieldValue(std::string(orgao)),
                            TFieldValue(std::string(unidade))});
        }
        db->ExecuteSql(
            "INSERT INTO CON_EMPENHO_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, VALOR) VALUES (6001, 601, 1, 2024, 1, '500', 0, 250.5)");
        for (const char* version : {"", "MT", "MS"})
            db->ExecuteSql("INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                           " DESCRICAO) VALUES (0, 2024, ?, 'Recursos livres')",
                           {TFieldValue(std::string(version))});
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
        std::vector<std::string> InOrder;  // a note's detail prints under that note
    };
    const std::vector<TCase> cases = {
        {15, TJson::object(), true, 1,
         {"NOTA DE EMPENHO", "Empenho nº 601/2024", "Empenho nº 603/2024", "Fonte 1500.0 Recursos livres", "Historico 602", "REQ-601", "250,50"},
         {"Previsão de pagamento", "Parafuso", "PROC-73"},
         {"Empenho nº 601", "REQ-601", "Empenho nº 602"}},
        {195, TJson::object(), false, 0,
         {"Capa do Processo da Despesa", "PROCESSO DA DESPESA", "REQ-601", "Fonte 1500.0", "Previsão de pagamento 7 em 15/03/2024",
          "125,25"},
         {"Parafuso", "PROC-7"},
         {"Empenho nº 601", "REQ-601", "Empenho nº 602", "Previsão de pagamento 7", "Empenho nº 603"}},
        // Whatever the request sent, the requisition note takes tEmpRelatorio 0 (a negative
        // one fails the other notes).
        {376, {{"tEmpRelatorio", -1}, {"tipoCredor1", 5}}, false, 1,
         {"Nota de Empenho - Requisição", "NOTA DE EMPENHO - REQUISIÇÃO", "Parafuso sextavado",
          "80,00"},
         {"REQ-601", "Previsão de pagamento", "PROC-73", "Recursos livres"},
         {"Empenho nº 601", "Parafuso sextavado", "Empenho nº 602"}},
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
        size_t at = 0;
        for (const std::string& next : c.InOrder) {
            const size_t found = printed.Text.find(next, at);
            EXPECT_NE(found, std::string::npos) << next << " after " << at << "\n" << printed.Text;
            at = found == std::string::npos ? at : found;
        }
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

TEST_F(ConEmpenhoPrintTest, EachNoteIsSignedByTheSignatoriesOfItsOwnOrganAndUnit) {
    TExecuteStandIn procurement(Session->Database());
    const TPrinted printed = Print(Filter(15));
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    const std::string& text = printed.Text;
    const size_t n601 = text.find("Empenho nº 601"), n602 = text.find("Empenho nº 602"),
                 n603 = text.find("Empenho nº 603");
    ASSERT_TRUE(n601 < n602 && n602 < n603) << text;
    const size_t saude = text.find("Gestora da Saude", n601), obras = text.find("Gestor das Obras", n601);
    EXPECT_LT(saude, n602) << text;
    EXPECT_GT(obras, n602) << text;
    EXPECT_LT(obras, n603) << text;
    EXPECT_NE(text.find("Gestora da Saude", n603), std::string::npos) << text;
    EXPECT_EQ(Occurrences(text, "Gestora da Saude"), 2u) << text;
    EXPECT_EQ(Occurrences(text, "Gestor das Obras"), 1u) << text;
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

// An installation without a procurement server prints its notes without the licitation
// numbers that server keeps, and says why in the log.
TEST_F(ConEmpenhoPrintTest, ANoteWithoutTheProcurementServerPrintsWithoutItsLicitationNumbers) {
    Session->Database()->ExecuteSql(
        "DELETE FROM ENTIDADE_TORVANE WHERE ENT_CODIGO = 1 AND ID_SISTEMA = 8");
    for (int tag : {15, 195, 376}) {
        SCOPED_TRACE(tag);
        const TPrinted printed = Print(Filter(tag));
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        EXPECT_NE(printed.Text.find("601"), std::string::npos) << printed.Text;
    }
    EXPECT_NE(Session->Server().Console().find(
                  "Nota impressa sem o processo e a ata da licitação: O endereço do servidor do "
                  "sistema 8 não está configurado"),
              std::string::npos)
        << Session->Server().Console();
}

TEST_F(ConEmpenhoPrintTest, TheAnnulmentNotePrintsItsAnnulmentsEachSignedForItsOrganAndUnit) {
    auto db = Session->Database();
    // Annulments 41 and 42 of commitment 601 (organ 02 unit 001) and 43 of 602 (03.002).
    struct TAnnulment {
        int Number, Commitment;
        const char* Value;
    };
    for (const TAnnulment& a : {TAnnulment{41, 601, "12.34"}, TAnnulment{42, 601, "56.78"},
                                TAnnulment{43, 602, "9.99"}})
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_EMPENHO_ANULACAO (ID, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, ANU_DATA, ANU_TIPO, ANU_VALOR, ANU_HISTORICO, ID_EMPENHO) VALUES (?, ?, ?, 1,"
            " 2024, '2024-01-20', 1, ?, 'Anulada em parte', ?) MATCHING (ID)",
            {TFieldValue(a.Number + 6400), TFieldValue(a.Number), TFieldValue(a.Commitment),
             TFieldValue(std::string(a.Value)), TFieldValue(a.Commitment + 6000)});
    db->ExecuteSql("UPDATE OR INSERT INTO CON_UNI_ASSIN (ID, ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                   " ORG_ORGAO, ORG_UNIDADE) VALUES (71, 61, 20, 'C', 1, '02', '001')");
    db->ExecuteSql("UPDATE OR INSERT INTO CON_UNI_ASSIN (ID, ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                   " ORG_ORGAO, ORG_UNIDADE) VALUES (72, 62, 20, 'C', 1, '03', '002')");
    const TPrinted printed = Print({{"tagRelatorio", 20}, {"entidadeSelecionada", 1},
                                    {"nanulacao1", 42}, {"nanulacao2", 43}});
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    const std::string& text = printed.Text;
    for (const char* shown : {"Anulação nº 42 do Empenho nº 601", "56,78", "Anulada em parte", "9,99"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_EQ(text.find("Anulação nº 41"), std::string::npos) << text;
    const size_t n43 = text.find("Anulação nº 43");
    ASSERT_NE(n43, std::string::npos) << text;
    EXPECT_LT(text.find("Gestora da Saude"), n43) << text;
    EXPECT_GT(text.find("Gestor das Obras"), n43) << text;
    EXPECT_EQ(Occurrences(text, "Gestora da Saude"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "Gestor das Obras"), 1u) << text;
}

}  // namespace con_empenho_print_tests
