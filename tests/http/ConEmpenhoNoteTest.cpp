// The commitment note (tag 15) of commitments saved through their route on a fresh database
// with nothing but registers: the note is computed from the commitment, its funding-source
// lines, its creditor and appropriation, and is signed by the signatories of the
// appropriation's organ and unit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProcurementStandIn.hpp"
#include "Session.hpp"

namespace con_empenho_note_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class ConEmpenhoNoteTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
              " VALUES (10, 'Papelaria Central', 'J', '11222333000181', 1)",
              "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, 'Ordinário')",
              // The signatory of the commitment note of organ 02, unit 001.
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE, NOTA_EMP_CABECALHO,"
              " UTILASSINORGUNI) VALUES (1, 1, 0, 0, 'S')",
              "INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) VALUES (81, 'Marta Quintana',"
              " 'Ordenadora de Despesa')",
              "INSERT INTO CON_ASSINATURAS_ENTIDADE (ID, CODIGO_ASSINATURA, ENT_CODIGO)"
              " VALUES (81, 81, 1)",
              "INSERT INTO CON_UNI_ASSIN (ID, ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM, ORG_ORGAO,"
              " ORG_UNIDADE) VALUES (81, 81, 15, 'C', 1, '02', '001')",
              // And of the annulment note.
              "INSERT INTO CON_UNI_ASSIN (ID, ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM, ORG_ORGAO,"
              " ORG_UNIDADE) VALUES (82, 81, 20, 'C', 1, '02', '001')"})
            db->ExecuteSql(sql);
        for (const auto& [code, description] :
             std::vector<std::pair<int, const char*>>{{0, "Recursos livres"}, {1, "Convênio estadual"}})
            for (const char* version : {"", "MT", "MS"})
                db->ExecuteSql("INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                               " DESCRICAO) VALUES (?, 2024, ?, ?)",
                               {TFieldValue(code), TFieldValue(std::string(version)),
                                TFieldValue(std::string(description))});
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 201}, {"desOrgao", "02"},
            {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desCaracterizacao", "Material"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
            {"destrecCodigo", "0000"}, {"desValorFixa", 100000.0}, {"reoEstmesTotal", 100000.0},
            {"reoEstmes1", 100000.0}, {"idOrgao", 10}};
        const TAnswer answer = Answer(
            Session->Client().Put(kRoot + "despesa/", appropriation.dump(), "application/json"));
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        Procurement = new testing_support::TProcurementStandIn(db);
        // Procurement knows no minute of these commitments.
        Procurement->Reply("/api/v1/torvane/execute", 200,
                           "{\"data\":[{\"CDLICITACAO\":99,\"NRPROCESSO\":\"P-99\","
                           "\"NRATAREGISTRO\":\"A-99\"}]}");
    }
    static void TearDownTestSuite() {
        delete Procurement;
        Procurement = nullptr;
        TSessionSuite::TearDownTestSuite();
    }

    struct TSaved {
        int Id = 0, Number = 0;
    };
    // A commitment of creditor 10 on appropriation 201, saved through its route.
    static TSaved Save(const std::string& ADate, const std::string& AHistory,
                    const std::vector<std::pair<int, double>>& ASources) {
        TJson sources = TJson::array();
        double total = 0;
        for (const auto& [desdobramento, value] : ASources) {
            sources.push_back({{"fonte", 500}, {"iduso", 1}, {"desdobramento", desdobramento},
                               {"destrecCodigo", "0000"}, {"drespCodigo", 500},
                               {"drgrpCodigo", 1}, {"valor", value}});
            total += value;
        }
        const TJson body = {{"empData", ADate}, {"desCodreduzido", 201},
                            {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                            {"empHistorico", AHistory}, {"empValor", total}, {"empRef", 8},
                            {"empenhoFonte", sources}};
        const TAnswer saved = Answer(
            Session->Client().Post(kRoot + "empenho/", body.dump(), "application/json"));
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        const TJson& data = saved.Body["data"];
        if (!data.is_object())
            return {};
        return {data.value("id", 0), data.value("empNEmpenho", 0)};
    }

    inline static testing_support::TProcurementStandIn* Procurement = nullptr;
};

TEST_F(ConEmpenhoNoteTest, ASavedCommitmentPrintsItsNoteWithCreditorValueSourcesAndSignatory) {
    const int first = Save("15/01/2024", "Material de expediente", {{0, 70.25}, {1, 30.0}}).Number;
    const int second = Save("20/01/2024", "Serviço de limpeza", {{0, 12.0}}).Number;
    ASSERT_GT(first, 0);
    ASSERT_EQ(second, first + 1);

    const std::string n1 = std::to_string(first), n2 = std::to_string(second);
    struct TCase {
        std::string Name;
        TJson Filter;
        std::vector<std::string> Shown, Hidden;
    };
    const std::vector<TCase> cases = {
        {"the first only",
         {{"emp1", first}, {"emp2", first}},
         {"NOTA DE EMPENHO", "Empenho nº " + n1 + "/2024 de 15/01/2024",
          "Credor: 10 - Papelaria Central", "Valor: 100,25", "Material de expediente",
          "Órgão: 02 Unidade: 001", "Dotação: 02.01-04.122.0001.2001-3.3.90.30.00.00",
          "Fonte 1500.0 Recursos livres", "70,25", "Fonte 1500.1 Convênio estadual", "30,00",
          "Marta Quintana"},
         {"Empenho nº " + n2, "Serviço de limpeza", "P-99"}},
        {"both, by the dates",
         {{"dataInicial", "01/01/2024"}, {"dataFinal", "31/01/2024"}},
         {"Empenho nº " + n1 + "/2024", "Empenho nº " + n2 + "/2024 de 20/01/2024",
          "Serviço de limpeza", "Valor: 12,00", "12,00"},
         {}},
        {"none: the date range ends before them",
         {{"dataInicial", "01/01/2024"}, {"dataFinal", "14/01/2024"}},
         {},
         {"Empenho nº"}},
        {"none: another organ",
         {{"orgao1", "3"}, {"orgao2", "9"}},
         {},
         {"Empenho nº"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson filter = {{"tagRelatorio", 15}, {"entidadeSelecionada", 1}};
        filter.update(c.Filter);
        const TPrinted printed = Print(filter);
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        for (const std::string& shown : c.Shown)
            EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
        for (const std::string& hidden : c.Hidden)
            EXPECT_EQ(printed.Text.find(hidden), std::string::npos) << hidden << "\n" << printed.Text;
    }
}

// A filter text the notes read as a year or a code, when it is none, ends the print naming the
// member it was sent as, for every note that reads it; the engine's text never reaches the user.
TEST_F(ConEmpenhoNoteTest, AFilterThatIsNoYearOrCodeIsRefusedNamingItsMember) {
    struct TCase {
        int Tag;
        TJson Filter;
        std::string Refusal;
    };
    const std::vector<TCase> cases = {
        {15, {{"ano1", "19x0"}}, "Valor inválido para ano1: '19x0'"},
        {15, {{"ano2", "abc"}}, "Valor inválido para ano2: 'abc'"},
        {15, {{"orgao1", "abc"}}, "Valor inválido para orgao1: 'abc'"},
        {19, {{"unidade2", "1234"}}, "Valor inválido para unidade2: '1234'"},
        {19, {{"ano1", "20 24"}}, "Valor inválido para ano1: '20 24'"},
        {20, {{"orgao2", "123"}}, "Valor inválido para orgao2: '123'"},
        {17, {{"orgao1", "abc"}}, "Valor inválido para orgao1: 'abc'"},
    };
    for (const TCase& c : cases) {
        TJson filter = {{"tagRelatorio", c.Tag}, {"entidadeSelecionada", 1}};
        filter.update(c.Filter);
        SCOPED_TRACE(filter.dump());
        const TPrinted printed = Print(filter);
        EXPECT_EQ(printed.Protocol.value("status", -1), 4) << printed.Protocol.dump();
        EXPECT_EQ(printed.Protocol.value("responseContent", ""), c.Refusal)
            << printed.Protocol.dump();
    }
}

TEST_F(ConEmpenhoNoteTest, AnAnnulmentSavedInPartPrintsItsNoteWithItsCommitmentAndSources) {
    // Dated after the other test's commitments: a commitment may not precede its neighbours.
    const TSaved commitment = Save("25/01/2024", "Combustível", {{0, 80.0}, {1, 20.0}});
    ASSERT_GT(commitment.Id, 0);
    const TJson body = {{"idEmpenho", commitment.Id},
                        {"anuData", "26/01/2024"},
                        {"anuHistorico", "Sobra de combustível"},
                        {"anuValor", 25.5},
                        {"anuTipo", 1},
                        {"anulCodigomotivo", 5},
                        {"conEmpenhoAnulacaoFonteArray",
                         {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                           {"valorAnulacao", 25.5}}}}};
    const TAnswer annulled = Answer(Session->Client().Post(kRoot + "empenho/anulacao/",
                                                           body.dump(), "application/json"));
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    const int code = annulled.Body["data"].value("anuCodigo", 0);
    ASSERT_GT(code, 0) << annulled.Body.dump();

    const TPrinted printed = Print({{"tagRelatorio", 20}, {"entidadeSelecionada", 1},
                                    {"nanulacao1", code}, {"nanulacao2", code}});
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    for (const std::string& shown :
         {"Anulação nº " + std::to_string(code) + " do Empenho nº " +
              std::to_string(commitment.Number),
          std::string("Credor: Papelaria Central"), std::string("Órgão/Unidade: 02.001"),
          std::string("02.01-04.122.0001.2001-3.3.90.30.00.00"), std::string("25,5"),
          std::string("Sobra de combustível"), std::string("Fonte 1500.0 Recursos livres"),
          std::string("Marta Quintana")})
        EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
    EXPECT_EQ(printed.Text.find("Convênio estadual"), std::string::npos) << printed.Text;
}

TEST_F(ConEmpenhoNoteTest, ARestosCommitmentAndItsAnnulmentSavedThroughTheirRoutesPrintTheirNotes) {
    // The appropriation of 2023 the restos commitment came from.
    Session->Database()->ExecuteSql(
        "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE,"
        " DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4,"
        " DES_C5, DES_C6) VALUES (972, 1, 2023, 972, '02', '001', '04', '122', '0001', '2001', '3',"
        " '3', '90', '30', '00', '00')");
    const TJson commitment = {
        {"empNEmpenho", 15}, {"empAno", 2023}, {"empData", "10/05/2023"}, {"empDia", 10},
        {"mesMes", 5}, {"empTipoEmpenho", 1}, {"creCodigo", 10}, {"tdespCodigo", 1},
        {"empHistorico", "Toner de impressora"}, {"desOrgao", "02"}, {"desUnidade", "001"},
        {"desFuncao", "04"}, {"desSubfuncao", "122"}, {"desPrograma", "0001"},
        {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"}, {"desC3", "90"}, {"desC4", "30"},
        {"desC5", "00"}, {"desC6", "00"}, {"desSubelemento", "01"}, {"desCodreduzido", 972},
        {"idDespesa", 972}, {"empValor", 1000}, {"empSaldoAnterior", 1000},
        {"empDisponivel", 1000}, {"empRef", 8}, {"empSupFundos", 0},
        {"resProcessado", 0}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
        {"empenhoRestosFonte", TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                              {"valor", 1000}, {"drgrpCodigo", 9}}})}};
    const TAnswer saved = Answer(Session->Client().Post(kRoot + "empenhorestos/", commitment.dump(),
                                                        "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    ASSERT_GT(id, 0);

    const TPrinted note = Print({{"tagRelatorio", 19}, {"entidadeSelecionada", 1}, {"emp1", 15},
                                 {"emp2", 15}});
    ASSERT_EQ(note.Protocol.value("status", -1), 2)
        << note.Protocol.dump() << Session->Server().Console();
    for (const char* shown : {"Empenho de Restos nº 15/2023", "Credor: Papelaria Central",
                              "02.001-04.122.0001.2001-3.3.90.30.00.00", "1.000,00",
                              "Toner de impressora", "Fonte 1500.0 Recursos livres"})
        EXPECT_NE(note.Text.find(shown), std::string::npos) << shown << "\n" << note.Text;

    const TJson annulment = {
        {"idEmpenho", id}, {"empNEmpenho", 15}, {"anuData", "15/01/2024"}, {"anuDia", 15},
        {"mesMes", 1}, {"anuTipo", 1}, {"anuValor", 250}, {"obsCancelamento", "Cancelamento parcial"},
        {"decNdecreto", 4}, {"decAno", 2024}, {"empAno", 2023},
        {"conEmpenhoRestosAnulacaoFonArray",
         TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valorAnulacao", 250},
                        {"drgrpCodigo", 9}}})}};
    const TAnswer annulled = Answer(Session->Client().Post(
        kRoot + "empenhorestos/anulacao/", annulment.dump(), "application/json"));
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    const int code = annulled.Body["data"].value("anuCodigo", 0);
    ASSERT_GT(code, 0) << annulled.Body.dump();

    const TPrinted voided = Print({{"tagRelatorio", 21}, {"entidadeSelecionada", 1},
                                   {"nanulacao1", code}, {"nanulacao2", code}});
    ASSERT_EQ(voided.Protocol.value("status", -1), 2)
        << voided.Protocol.dump() << Session->Server().Console();
    for (const std::string& shown :
         {"Anulação nº " + std::to_string(code) + " do Empenho de Restos nº 15/2023",
          std::string("Credor: Papelaria Central"), std::string("250,00"),
          std::string("Cancelamento parcial"), std::string("Fonte 1500.0 Recursos livres")})
        EXPECT_NE(voided.Text.find(shown), std::string::npos) << shown << "\n" << voided.Text;
}

}  // namespace con_empenho_note_tests
