// An exercise is opened before it is used. On a fresh install exercise 2025 has no row: a
// posting dated in it (a journal note, a commitment, a transfer), the start of its book
// generation and a print of it are refused with the sentence that says how to open it, and
// nothing is written nor started. Once the exercise route opens 2025 it has its PCASP chart,
// its funding sources and its expense natures, and the same postings go through.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace opened_exercise_tests {

using TJson = nlohmann::ordered_json;

const std::string kV1 = "/api/v1/torvane/contabil/";
const std::string kNotOpened =
    "O exercício 2025 não foi aberto: abra-o no cadastro de exercícios (rota exercicio/) antes de"
    " lançar, gerar os livros ou imprimir nele.";

class OpenedExerciseTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {// The test servers start with their years opened: 2025 is made new again.
              "DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2025",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " PNL_CODREDUZIDO, COC_CONTROLA_SALDO, PCASP_CODIGO)"
              " VALUES (31, 1, 'Movimento', 501, 0, '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " PNL_CODREDUZIDO, COC_CONTROLA_SALDO, PCASP_CODIGO)"
              " VALUES (32, 1, 'Aplicação', 502, 0, '11111500000')",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE,"
              " CONTROLAR_SALDO_FONTE_TRANSF) VALUES (1, 1, 0, 0) MATCHING (ID)",
              "UPDATE OR INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO,"
              " DOC_TIPODOCUMENTO) VALUES (4, 'Transferência', 2, 4) MATCHING (DOC_CODIGO)"})
            db->ExecuteSql(sql);
    }

    // A request of March 2025.
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const std::string& ABody) {
        auto client = Session->Client();
        const httplib::Headers headers = {{"exercicio", "2025"}, {"competencia", "3"}};
        return Answer(AMethod == "PUT"
                          ? client.Put(kV1 + APath, headers, ABody, "application/json")
                          : client.Post(kV1 + APath, headers, ABody, "application/json"));
    }
    static int64_t Count(const std::string& AFrom) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AFrom)["N"]
            .AsInteger();
    }
};

// A route of the year, its body and the rows a refusal must leave as they were.
struct TUse {
    const char* Name;
    std::string Path;
    TJson Body;
    std::string Rows;
    bool PassesOnceOpened;
};

TEST_F(OpenedExerciseTest, AYearIsUsedOnlyOnceItsExerciseIsOpened) {
    const auto line = [](const char* ASide) {
        return TJson{{"etceCodigo", "36110010000"}, {"tipoLancamento", ASide},
                     {"tipoSaldo", ASide},          {"valor", 100},
                     {"tipoCodContacorrente", 8}};
    };
    const auto leg = [](const char* AOp, int ACoc) {
        return TJson{{"cclOperacao", AOp}, {"cocCodigo", ACoc}, {"fonteIduso", 1},
                     {"fonteRecursos", 500}, {"desdobramentoFonte", 1}};
    };
    const std::vector<TUse> uses = {
        {"journal note", "notalancamento/",
         {{"codigo", 0}, {"dataLancamento", "15/03/2025"}, {"tipoPeriodo", 1},
          {"tipoCaixa", 0}, {"tmcCodigo", 2}, {"descricao", "Ajuste"}, {"observacao", "Obs"},
          {"conNotasDet", TJson::array({line("D"), line("C")})}},
         "CON_NOTAS_LANCAMENTOS_PCASP", true},
        {"transfer", "transferencia/",
         {{"transTipo", 0}, {"docCodigo", 4}, {"entCodigo", 1}, {"exeAno", 2025},
          {"transData", "15/03/2025"}, {"transDia", 15}, {"transMes", 3},
          {"transHistorico", "Aplicação"}, {"transValor", 100}, {"transDocumento", "TED 9"},
          {"usuario", 1}, {"cocCodigoCredito", 31}, {"cocCodigoDebito", 32},
          {"financeiro", TJson::array({leg("DB", 31), leg("CD", 32)})}},
         "CON_TRANSFERENCIA", true},
        {"commitment", "empenho/",
         {{"empData", "15/03/2025"}, {"desCodreduzido", 201}, {"desSubelemento", "01"},
          {"creCodigo", 10}, {"tdespCodigo", 1}, {"empValor", 100.0},
          {"empHistorico", "Material de expediente"}, {"empRef", 8}},
         "CON_EMPENHO", false},
        {"book generation", "contabilizar/?entidade=1&exercicio=2025&idusuario=1",
         {{"entidade", 1}, {"exercicio", 2025}, {"mesSelecionado", 3}, {"ultimoMes", 3},
          {"Geracao", 0}, {"usuario", "admin"}, {"meses", TJson::array({{{"mes", 3}}})}},
         "TBL_PROTOCOLO_REQUISICOES", true},
        {"print", "print/", {{"tagRelatorio", 15}, {"titleRelatorio", "Empenhos"}},
         "TBL_PROTOCOLO_REQUISICOES", true}};

    for (const TUse& use : uses) {
        SCOPED_TRACE(use.Name);
        const int64_t before = Count(use.Rows);
        const TAnswer answer = Send("POST", use.Path, use.Body.dump());
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_FALSE(answer.Body.value("status", true)) << answer.Body.dump();
        EXPECT_NE(answer.Body.dump().find(kNotOpened), std::string::npos) << answer.Body.dump();
        EXPECT_EQ(Count(use.Rows), before);
    }

    // The exercise is opened as a user does, through its route.
    const TAnswer opened = Send("PUT", "exercicio/", R"({"exeAno": 2025, "exeFechado": 0})");
    ASSERT_EQ(opened.Status, 200) << opened.Body.dump();
    EXPECT_EQ(opened.Body["data"].value("exeAno", 0), 2025) << opened.Body.dump();

    // What opening installs: the chart under every state version, the funding sources with
    // their national classification and register by code, and the expense natures.
    for (const std::string rows :
         {"PLANO_CONTASPCASP WHERE EXE_ANO = 2025 AND VERSAO_ESTADO = ''",
          "PLANO_CONTASPCASP WHERE EXE_ANO = 2025 AND VERSAO_ESTADO = 'MS'",
          "PLANO_CONTASPCASP WHERE EXE_ANO = 2025 AND VERSAO_ESTADO = 'MT'",
          "TBO_FONTERECURSOS WHERE EXE_ANO = 2025", "TBO_FONTERECURSOS_STN WHERE EXE_ANO = 2025",
          "TBO_FONTE_RECURSOS WHERE EXE_ANO = 2025", "TI_DESPESA WHERE EXE_ANO = 2025"}) {
        SCOPED_TRACE(rows);
        EXPECT_GT(Count(rows), 0);
    }
    EXPECT_EQ(Count("PLANO_CONTASPCASP WHERE EXE_ANO = 2025 AND VERSAO_ESTADO = ''"),
              Count("PLANO_CONTASPCASP_PADRAO"));

    for (const TUse& use : uses) {
        SCOPED_TRACE(use.Name);
        const TAnswer answer = Send("POST", use.Path, use.Body.dump());
        EXPECT_EQ(answer.Body.dump().find("não foi aberto"), std::string::npos)
            << answer.Body.dump();
        if (use.PassesOnceOpened) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            EXPECT_TRUE(answer.Body.value("status", false)) << answer.Body.dump();
        }
    }
    WaitJobsEnded();
}

}  // namespace opened_exercise_tests
