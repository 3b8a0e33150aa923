// The journal-note detail of a line that names a restos commitment: the line takes the
// commitment's history, creditor (then described), appropriation, contract, agreement (its
// process number as text) and public work; a restos commitment is found by its number and its
// year of commitment.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace journal_note_restos_detail_tests {

using TJson = nlohmann::ordered_json;

const std::string kNotes = "/api/v1/torvane/contabil/notalancamento/";
const char* const kNotFound = "EMPENHO INEXISTENTE NA INSCRIÇÃO DE RESTOS";

class JournalNoteRestosDetailTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql : {
                 "UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MT' WHERE ID = 1",
                 // An account without supplementary fields of its own (type 8).
                 "UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                 " DESCRICAO, TIPO_COD_CONTACORRENTE) VALUES (2024, '36130010000', 'MT',"
                 " 'Variação de restos', 8) MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO)",
                 // What a restos commitment of 2023 carried into 2024 refers to.
                 "UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (1970, 'Papelaria Sul', 'J', '11444777000161') MATCHING (CRE_CODIGO)",
                 "UPDATE OR INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO,"
                 " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT,"
                 " DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, DES_CARACTERIZACAO) VALUES"
                 " (1972, 1, 2023, 1972, '02', '001', '04', '122', '0001', '2001', '3', '3', '90',"
                 " '30', '00', '00', 'Material de escritório') MATCHING (ID)"})
            db->ExecuteSql(sql);
        // Restos commitment 16 of 2023, entered through its route.
        const TJson restos = {
            {"empNEmpenho", 16}, {"empAno", 2023}, {"empData", "12/06/2023"}, {"empDia", 12},
            {"mesMes", 6}, {"empTipoEmpenho", 1}, {"creCodigo", 1970}, {"tdespCodigo", 1},
            {"empHistorico", "Papel e toner"}, {"desOrgao", "02"}, {"desUnidade", "001"},
            {"desFuncao", "04"}, {"desSubfuncao", "122"}, {"desPrograma", "0001"},
            {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"}, {"desC3", "90"},
            {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"}, {"desSubelemento", "01"},
            {"desCodreduzido", 1972}, {"idDespesa", 1972}, {"empValor", 800}, {"empRef", 8},
            {"empSupFundos", 0}, {"resProcessado", 0}, {"fonteIduso", 1},
            {"fonteRecursos", "500"}, {"empProcNum", 321}, {"empProcAno", 2023},
            {"codContrato", "44"}, {"anoContrato", 2023}, {"obraNumero", 7}, {"obraAno", 2023},
            {"empenhoRestosFonte", TJson::array({{{"iduso", 1}, {"fonte", 500},
                                                  {"desdobramento", 0}, {"valor", 800},
                                                  {"drgrpCodigo", 9}}})}};
        const TAnswer carried = Answer(Session->Client().Post(
            "/api/v1/torvane/contabil/empenhorestos/", restos.dump(), "application/json"));
        ASSERT_EQ(carried.Status, 200) << carried.Body.dump();
        ASSERT_TRUE(carried.Body.value("status", false)) << carried.Body.dump();
    }
    void SetUp() override {
        for (const char* table : {"CON_NOTAS_LANCAMENTOS_PCASP_DET", "CON_NOTAS_LANCAMENTOS_PCASP"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // A note of two lines on the account, each naming the restos commitment ANumber of AAno.
    static int SaveNote(int ANumber, int AAno) {
        TJson lines = TJson::array();
        for (const char* side : {"D", "C"})
            lines.push_back({{"etceCodigo", "36130010000"}, {"tipoLancamento", side},
                             {"tipoSaldo", side}, {"valor", 50}, {"tipoCodContacorrente", 8},
                             {"empNEmpenhoResto", ANumber}, {"empAno", AAno}});
        const TJson note = {{"codigo", 0},         {"dataLancamento", "15/01/2024"},
                            {"tipoPeriodo", 1},    {"tipoCaixa", 0},
                            {"tmcCodigo", 2},      {"descricao", "Ajuste de restos"},
                            {"observacao", "Restos"},    {"conNotasDet", lines}};
        const TAnswer saved =
            Answer(Session->Client().Post(kNotes, note.dump(), "application/json"));
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        EXPECT_TRUE(saved.Body.value("status", false)) << saved.Body.dump();
        return saved.Body["data"].is_object() ? saved.Body["data"].value("codigo", 0) : 0;
    }
};

TEST_F(JournalNoteRestosDetailTest, ALineNamingARestosCommitmentTakesItsFields) {
    struct TCase {
        const char* Name;
        int Numero;
        int Ano;
        TJson Expected;  // members of each line of the detail
    };
    const std::vector<TCase> cases = {
        {"the restos commitment of the line",
         16,
         2023,
         {{"empHistoricoRestos", "Papel e toner"},
          {"creCodigo", 1970},
          {"creNome", "Papelaria Sul"},
          {"desCodreduzido", 1972},
          {"contNumero", "44"},
          {"contAno", 2023},
          {"convNumero", "321"},
          {"convAno", 2023},
          {"obraNumero", 7},
          {"obraAno", 2023}}},
        // The same number of another year of commitment is not that restos commitment.
        {"a restos commitment never carried",
         16,
         2022,
         {{"empHistorico", kNotFound}, {"empHistoricoRestos", ""}, {"empNEmpenhoResto", 16}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        const int codigo = SaveNote(c.Numero, c.Ano);
        ASSERT_GT(codigo, 0);
        const TAnswer detail = Answer(
            Session->Client().Get(kNotes + "detalhe/?codigo=" + std::to_string(codigo)));
        ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
        const TJson& lines = detail.Body["data"]["conNotasDet"];
        ASSERT_EQ(lines.size(), 2u) << detail.Body.dump();
        for (const TJson& line : lines)
            for (const auto& [member, value] : c.Expected.items())
                EXPECT_EQ(line.value(member, TJson()), value) << member << " " << line.dump();
    }
}

}  // namespace journal_note_restos_detail_tests
