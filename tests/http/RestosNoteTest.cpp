// The notes of the restos commitments (tag 19) and of their annulments (tag 21) through the
// print job: the template the installation's state chooses, each note's funding sources and
// the signatories of its organ and unit.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"

namespace restos_note_tests {

using TJson = nlohmann::ordered_json;

class RestosNoteTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE, UTILASSINORGUNI)"
                 " VALUES (1, 1, 0, 'S') MATCHING (ENT_CODIGO)",
                 "INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) VALUES (93, 'Clara Reis',"
                 " 'Secretária de Finanças')",
                 "INSERT INTO CON_ASSINATURAS_ENTIDADE (ID, CODIGO_ASSINATURA, ENT_CODIGO)"
                 " VALUES (93, 93, 1)",
                 "INSERT INTO CON_UNI_ASSIN (ID, ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                 " ORG_ORGAO, ORG_UNIDADE) VALUES (9321, 93, 21, 'C', 1, '02', '007')",
                 // Restos commitment 15 of 2023 (1,000.00 and 300.00 processed from source 1500)
                 // and 16, without sources; both of organ 02 unit 007, within the note's organ 1 and
                 // unit 7 once padded.
                 "UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA)"
                 " VALUES (990, 'Comercial Sul', 'J') MATCHING (CRE_CODIGO)",
                 "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                 " EMP_DATA, CRE_CODIGO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
                 " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, EMP_VALOR,"
                 " EMP_HISTORICO) VALUES (9901, 2024, 1, 15, 2023, '2023-05-10', 990, '02', '007',"
                 " '04', '122', '0001', '2001', '3', '3', '90', '30', 1300,"
                 " 'Material de expediente')",
                 "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                 " EMP_DATA, CRE_CODIGO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
                 " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, EMP_VALOR,"
                 " EMP_HISTORICO) VALUES (9902, 2024, 1, 16, 2023, '2023-06-10', 990, '02', '007',"
                 " '04', '122', '0001', '2001', '3', '3', '90', '39', 50, 'Serviço de limpeza')",
                 "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO,"
                 " EXE_ANO, ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR, PROCESSADO)"
                 " VALUES (9901, 9901, 15, 2023, 2024, 1, 1, 500, 0, 1000, 300)",
                 // Annulment 3 of commitment 15, of 250.00 from the same source.
                 "INSERT INTO CON_EMPENHO_RESTOS_ANULACAO (ID, ANU_CODIGO, ID_EMPENHO,"
                 " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, ANU_DATA, ANU_VALOR,"
                 " OBS_CANCELAMENTO) VALUES (9901, 3, 9901, 15, 2023, 2024, 1, '2024-01-15', 250,"
                 " 'Cancelamento por decreto')",
                 "INSERT INTO CON_EMPENHO_RESTOS_ANULACAO_FON (ID, ID_EMPENHOANUL, ANU_CODIGO,"
                 " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO,"
                 " VALOR_ANULACAO) VALUES (9901, 9901, 3, 15, 2023, 2024, 1, 1, 500, 0, 250)"})
            db->ExecuteSql(sql);
        for (const char* version : {"", "MT", "MS"})
            db->ExecuteSql(
                "UPDATE OR INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                " DESCRICAO) VALUES (0, 2024, ?, 'Recursos livres') MATCHING (CODIGO, EXE_ANO,"
                " VERSAO_ESTADO)",
                {TFieldValue(std::string(version))});
    }

    static void State(const char* AState) {
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {TFieldValue(std::string(AState))});
    }

    // A print of the exercise 2024: the ended protocol row and the PDF's text.
    static TPrinted PrintNote(const TJson& ABody) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers(
            {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "1"}});
        const TAnswer launched = Answer(
            client.Post("/api/v1/torvane/contabil/print/", ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        TPrinted printed;
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        if (printed.Protocol.value("status", -1) != 2)
            return printed;
        std::string name;
        for (char c : TLibFunctions::EncodeBase64(printed.Protocol.value("responseContent", "")))
            name += c == '+' ? "%2B" : c == '/' ? "%2F" : c == '=' ? "%3D" : std::string(1, c);
        const auto file =
            client.Get("/api/v1/torvane/getFile?token=" + Session->Token() + "&arquivo=" + name);
        EXPECT_TRUE(file && file->status == 200) << printed.Protocol.dump();
        if (!file || file->status != 200)
            return printed;
        const std::filesystem::path pdf = std::filesystem::temp_directory_path() /
                                          ("torvane-restos-" + std::to_string(getpid()) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << file->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        std::filesystem::remove(pdf);
        return printed;
    }
    static void ExpectShown(const std::string& AText, const std::vector<std::string>& AShown) {
        for (const std::string& shown : AShown)
            EXPECT_NE(AText.find(shown), std::string::npos) << shown << "\n" << AText;
    }
};

TEST_F(RestosNoteTest, TheCommitmentNotePrintsEachCommitmentWithItsSourcesInTheStatesTemplate) {
    for (const auto& [state, modelo] :
         {std::pair{"MT", "Nota_Empenho_Restos_MT"}, std::pair{"MS", "nota_empenho_restos"},
          std::pair{"", "nota_empenho_restos"}}) {
        SCOPED_TRACE(state);
        State(state);
        const size_t logged = Session->Server().Console().size();
        const TPrinted printed = PrintNote({{"tagRelatorio", 19},
                                            {"entidadeSelecionada", 1},
                                            {"emp1", 15},
                                            {"emp2", 16},
                                            {"orgao1", "1"},
                                            {"unidade1", "7"}});
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        ExpectShown(printed.Text, {"Empenho de Restos nº 15/2023", "Empenho de Restos nº 16/2023",
                                   "Comercial Sul", "Material de expediente", "Fonte 1500.0",
                                   "1.300,00"});
        // The template the print logged; the note names none.
        EXPECT_NE(Session->Server().Console().substr(logged).find(
                      "[TNotePrint.Template] " + std::string(modelo) + ".fr3"),
                  std::string::npos)
            << Session->Server().Console().substr(logged);
        EXPECT_EQ(printed.Text.find("Modelo"), std::string::npos) << printed.Text;
    }
    State("");
}

TEST_F(RestosNoteTest, TheAnnulmentNotePrintsItsSourcesAndTheSignatoriesOfItsOrganAndUnit) {
    const TPrinted printed =
        PrintNote({{"tagRelatorio", 21}, {"entidadeSelecionada", 1}, {"emp1", 15}, {"emp2", 15}});
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    EXPECT_EQ(printed.Text.find("Modelo"), std::string::npos) << printed.Text;
    ExpectShown(printed.Text, {"Anulação nº 3 do Empenho de Restos nº 15/2023", "250,00",
                               "Fonte 1500.0", "Cancelamento por decreto", "Clara Reis"});
}

}  // namespace restos_note_tests
