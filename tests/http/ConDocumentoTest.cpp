// The bank document types ("documentos/"): one catalogue for every entity, the next code, the
// labels of the list, and a type a bank posting uses neither deletable nor changeable.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace con_documento_tests {

using TJson = nlohmann::ordered_json;

// Runs the document type routes end to end: two types are inserted with SQL once for the suite,
// then a single test posts, lists and deletes over HTTP. Its steps depend on each other. Codes
// created first appear in the list, the posting inserted with SQL makes type 1 a used one before
// the list is read, and the last two deletes act on a code created at the start. Messages and
// labels are compared word for word, so a change of wording on the server fails here.
const std::string kRoot = "/api/v1/torvane/contabil/documentos/";

class ConDocumentoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion in the base setup merely returns from that function, so without this
        // check the inserts would run on a session that may not be ready.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Codes 1 and 3 leave 2 free: the first post is expected to get 4, so the next code is the
        // highest plus one and the gap is not filled.
        for (const char* sql :
             {"INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
              " VALUES (7, 1, 'Movimento', '11111190000')",
              "INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO, DOC_TIPODOCUMENTO)"
              " VALUES (1, 'Cheque', 1, 1)",
              "INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO, DOC_TIPODOCUMENTO)"
              " VALUES (3, 'Aviso de crédito', 2, 4)"})
            db->ExecuteSql(sql);
    }

    // Gives "path: message" in the order of the answer, and an empty list when data is not an
    // array.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
};

// Next code, given code, labels, refusals, and a used type (a posting of another entity)
// neither deletable nor shown as changeable.
TEST_F(ConDocumentoTest, CodesLabelsRefusalsAndTypesInUse) {
    auto client = Session->Client();
    const TAnswer created = Answer(client.Post(
        kRoot, TJson{{"docDocumento", "Ordem"}, {"docTipo", 2}, {"docTipodocumento", 7}}.dump(),
        "application/json"));
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    EXPECT_EQ(created.Body["data"]["docCodigo"], 4);
    const TAnswer given = Answer(client.Post(
        kRoot,
        TJson{{"docCodigo", 40}, {"docDocumento", "Débito em conta"}, {"docTipo", 1},
              {"docTipodocumento", 2}}
            .dump(),
        "application/json"));
    ASSERT_EQ(given.Status, 200) << given.Body.dump();
    EXPECT_EQ(given.Body["data"]["docCodigo"], 40);
    // The zero code itself draws no message; the three blank fields do.
    const TAnswer refused =
        Answer(client.Post(kRoot, TJson{{"docCodigo", 0}}.dump(), "application/json"));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(Messages(refused),
              (std::vector<std::string>{
                  "docDocumento: O campo Documento está em branco.",
                  "docTipo: O campo Natureza do Documento na Conciliação Bancária está em branco.",
                  "docTipodocumento: O campo Operações do Tipo de Documento normalizadas está em "
                  "branco."}));
    // A posting of entity 2 keeps type 1 for every entity.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC, DOC_CODIGO,"
        " CCL_VALOR, CCL_OPERACAO) VALUES (2024, 2, 7, 1, 1, 10, 'DB')");
    const TAnswer list = Answer(client.Get(kRoot));
    std::vector<std::string> rows;
    // An absent cfgPodeAlterar reads as true, so "N" needs an explicit false from the server.
    for (const TJson& row : list.Body["data"]["conDocumentos"])
        rows.push_back(std::to_string(row.value("docCodigo", 0)) + ":" +
                       row.value("docTipoDesc", "") + ":" + row.value("operacoes", "") + ":" +
                       (row.value("cfgPodeAlterar", true) ? "S" : "N"));
    // Type 4 was posted with docTipodocumento 7 and is expected with an empty operations label.
    EXPECT_EQ(rows, (std::vector<std::string>{"1:Débito:Cheque ( débito ):N",
                                              "3:Crédito:Aviso de crédito bancário (crédito ):S",
                                              "4:Crédito::S",
                                              "40:Débito:Débito Automático ( débito ):S"}));
    const TAnswer used = Answer(client.Delete(kRoot + "1"));
    EXPECT_EQ(used.Status, 400);
    EXPECT_EQ(Messages(used),
              (std::vector<std::string>{"DELETE: O sistema não pode permitir a exclusão do "
                                        "registro porque está associado a um lançamento "
                                        "financeiro."}));
    EXPECT_EQ(Answer(client.Delete(kRoot + "4")).Body["data"], "Documento excluído.");
    // The second delete of code 4 is told by status false in the body.
    const TAnswer gone = Answer(client.Delete(kRoot + "4"));
    EXPECT_EQ(gone.Body["status"], false);
    EXPECT_EQ(gone.Body["error"], "Documento não encontrado.");
}

}  // namespace con_documento_tests
