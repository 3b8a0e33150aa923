// The explanatory notes of the annexes ("api/v1/torvane/contabil/lrfnotaexplicativa/") of the
// request's exercise (2024) and entity (1): the rules of a save, the numbering, the line a note
// holds, the descriptions a list adds, the delete and the print (tag 365).
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace lrf_nota_explicativa_tests {

using TJson = nlohmann::ordered_json;

const std::string kNotas = "/api/v1/torvane/contabil/lrfnotaexplicativa/";

class LrfNotaExplicativaTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        for (const char* sql : {
                 // Annex 12 of the general balance is detailed by line; line 4 is described.
                 "INSERT INTO LRF_ANEXO (EXE_ANO, NUMERO, TIPO, ENVIO, DESCRICAO, NOTA_DETALHADA)"
                 " VALUES (2024, 12, 3, 0, 'Anexo 12', 'S')",
                 "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, TIPO_ANEXO, LINHA, DESCRICAO)"
                 " VALUES (1, 2024, 12, 3, 4, 'Receitas correntes')",
                 "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME) VALUES (1, 'Banco do Brasil')",
                 // A print reads the entity's settings.
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO) VALUES (1, 1)"
                 " MATCHING (ID)",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO, PCASP_CODIGO)"
                 " VALUES (55, 1, 'Conta movimento', 1, '11111190000')",
                 // Entity 2 holds line 4 of annex 12 with an individual note; a note of 2023.
                 "INSERT INTO LRF_ANEXO_NOTA_EXPLICATIVA (ID, EXE_ANO, ENT_CODIGO, NUMERO, TIPO,"
                 " CONSOLIDADO, LINHA, DESCRICAO, NOTA_EXPLICATIVA) VALUES (1, 2024, 2, 12, 3, 0,"
                 " 4, 'Da outra entidade', 'Texto')",
                 "INSERT INTO LRF_ANEXO_NOTA_EXPLICATIVA (ID, EXE_ANO, ENT_CODIGO, NUMERO, TIPO,"
                 " DESCRICAO, NOTA_EXPLICATIVA) VALUES (3, 2023, 1, 1, 1, 'De 2023', 'Texto')"})
            Session->Database()->ExecuteSql(sql);
    }

    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kNotas, body, "application/json")
                                        : client.Put(kNotas, body, "application/json"));
    }
    static TJson Note(int AId, int ANumero, int ATipo, const std::string& AText) {
        return {{"id", AId},          {"numero", ANumero}, {"tipo", ATipo},
                {"envio", 0},         {"periodo", 6},      {"consolidado", 1},
                {"semMovimento", 0},  {"porUg", 0},        {"descricao", "Nota " + AText},
                {"notaExplicativa", "Explica " + AText}};
    }
    static std::vector<std::pair<std::string, std::string>> Entries(const TAnswer& AAnswer) {
        std::vector<std::pair<std::string, std::string>> entries;
        const TJson data = AAnswer.Body.value("data", TJson());
        const TJson list = data.is_string() ? TJson::parse(data.get<std::string>()) : data;
        if (list.is_array())
            for (const TJson& entry : list)
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }
    static int Count(const std::string& AWhere) {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM LRF_ANEXO_NOTA_EXPLICATIVA WHERE " +
                                  AWhere)["N"]
                .AsInteger());
    }
};

TEST_F(LrfNotaExplicativaTest, EveryRuleAnswersAtOnceAndNothingIsWritten) {
    using TEntries = std::vector<std::pair<std::string, std::string>>;
    TJson otherScope = Note(0, 1, 1, "alheia");
    otherScope["exeAno"] = 2023;
    otherScope["entCodigo"] = 2;
    TJson linked = Note(0, 28, 3, "ligada");
    linked["idChave"] = 5;
    TJson detailed = Note(0, 12, 3, "detalhada");
    detailed["notaDetalhada"] = "S";
    TJson taken = Note(0, 12, 3, "repetida");
    taken["linha"] = 4;
    taken["consolidado"] = 0;
    const struct {
        const char* Name;
        TJson Body;
        TEntries Expected;
    } cases[] = {
        {"empty body",
         TJson::object(),
         {{"numero", "O campo número do anexo está em branco."},
          {"tipo", "O campo tipo do anexo está em branco."},
          {"descricao", "O campo descrição do anexo está em branco."},
          {"notaExplicativa", "O campo nota_explicativa do anexo está em branco."}}},
        {"another exercise and entity",
         otherScope,
         {{"exeAno", "A nota explicativa deve ser do exercício e da entidade da requisição."},
          {"entCodigo", "A nota explicativa deve ser do exercício e da entidade da requisição."}}},
        {"a linked record without its information",
         linked,
         {{"idChave", "O campo  anexo sem informação adicional está em branco."}}},
        {"a detailed note without its line", detailed, {{"linha", "O campo linha está em branco."}}},
        {"an individual note on a line another entity's note holds",
         taken,
         {{"linha", "Já existe uma nota cadastrada para essa linha."}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer refused = Send("POST", c.Body);
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(Entries(refused), c.Expected) << refused.Body.dump();
    }
    EXPECT_EQ(Count("ENT_CODIGO = 1 AND EXE_ANO = 2024"), 0);
}

TEST_F(LrfNotaExplicativaTest, NotesAreNumberedListedDescribedDeletedAndPrinted) {
    // Id 0 takes the next number of the exercise and entity; id 7 is written as note 7.
    TJson first = Note(0, 12, 3, "da linha");
    first["linha"] = 4;
    const TAnswer saved = Send("POST", first);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["id"], 1);
    TJson bank = Note(0, 28, 3, "da conta");
    bank["idChave"] = 55;
    bank["informacaoadicional"] = "Conta 55";
    ASSERT_EQ(Send("PUT", bank).Body["data"]["id"], 2);
    ASSERT_EQ(Send("PUT", Note(7, 1, 1, "sete")).Status, 200);
    // Saved again under its own number, a consolidated note on line 4 is no duplicate of itself.
    first["id"] = 1;
    first["descricao"] = "Nota da linha, revista";
    ASSERT_EQ(Send("PUT", first).Status, 200);
    EXPECT_EQ(Count("ENT_CODIGO = 1 AND EXE_ANO = 2024"), 3);

    const TAnswer list = Answer(Session->Client().Get(kNotas + "?orderBy=id"));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& notes = list.Body["data"]["lrfAnexoNotaExplicativas"];
    ASSERT_EQ(notes.size(), 3u) << list.Body.dump();
    EXPECT_EQ(notes[0]["descricao"], "Nota da linha, revista");
    EXPECT_EQ(notes[0]["notaDetalhada"], "S");
    EXPECT_EQ(notes[0]["linhaDescricao"], "Receitas correntes");
    EXPECT_EQ(notes[1]["notaDetalhada"], "N");
    EXPECT_EQ(notes[1]["chaveDescricao"], "Conta movimento");
    EXPECT_EQ(notes[2]["id"], 7);
    EXPECT_EQ(notes[2]["exeAno"], 2024);
    EXPECT_EQ(notes[2]["entCodigo"], 1);

    // The print lists the notes of the exercise and entity under their annex type's title.
    const TPrinted printed = Print({{"tagRelatorio", 365}, {"entidadeSelecionada", 1}});
    ASSERT_EQ(printed.Protocol.value("status", -1), 2) << printed.Protocol.dump();
    for (const char* shown :
         {"Contas de Governo - Balanço Geral Consolidado - B.G.",
          "Relatório Resumido de Execução Orçamentária - R.R.E.O.", "Nota da linha, revista",
          "Explica sete"})
        EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
    for (const char* hidden : {"Da outra entidade", "De 2023"})
        EXPECT_EQ(printed.Text.find(hidden), std::string::npos) << hidden << "\n" << printed.Text;

    // A delete removes the request's own note only; another exercise's number is not found.
    const TAnswer gone = Answer(Session->Client().Delete(kNotas + "7"));
    EXPECT_EQ(gone.Status, 200);
    EXPECT_EQ(gone.Body["data"], "Nota explicativa excluída.") << gone.Body.dump();
    const TAnswer missing = Answer(Session->Client().Delete(kNotas + "3"));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Nota explicativa não encontrada.") << missing.Body.dump();
    EXPECT_EQ(Count("EXE_ANO = 2023 AND ID = 3"), 1);
    EXPECT_EQ(Count("ENT_CODIGO = 1 AND EXE_ANO = 2024"), 2);
}

}  // namespace lrf_nota_explicativa_tests
