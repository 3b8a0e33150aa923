// The documents declared on the document frame, one row each: every route the frame registers
// for them answers with the document's own texts (a save without a body object, a delete with
// an identifier that is no number, the detail of a document that is not there, the list), so
// that one declaration never answers with another's texts or loses a route.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace document_flow_tests {

struct TDocument {
    std::string Root;           // the save's route; the list is Root + "/"
    std::string Detail;         // the detail route
    std::string NoBody;         // a save without a body object
    std::string DeleteFailure;  // the delete route's failure text
    std::string IdName;         // what the delete's refusal of a bad id names
    std::string NotFound;       // the detail of a document that is not there
};

const std::string kApi = "/api/v1/torvane/contabil/";

const std::vector<TDocument> kDocuments = {
    {kApi + "liquidacao", kApi + "liquidacao/detalhe/", "Não foi possível salvar a liquidação",
     "Falha ao excluir a  Liquidação.", "liquidação", "Liquidação não localizada."},
    {kApi + "liquidacaorestos", kApi + "liquidacaorestos/detalhe/",
     "Não foi possível salvar a liquidação de restos", "Falha ao excluir a  Liquidação de Restos.",
     "liquidação de restos", "Liquidação de Restos não localizada."},
    {kApi + "liquidacaoanul", kApi + "liquidacaoanul/detalhe/",
     "Não foi possível salvar a anulacão da liquidação",
     "Falha ao excluir a Anulação de Liquidação.", "anulação de liquidação",
     "Anulação de Liquidação não localizada."},
    {kApi + "liquidacaorestosanul", kApi + "liquidacaorestosanul/detalhe/",
     "Não foi possível salvar a anulacão da liquidação de restos",
     "Falha ao excluir a Anulação de Liquidação.", "anulação de liquidação de restos",
     "Anulação de Liquidação de Restos não localizada."},
    {kApi + "empenhorestos/anulacao", kApi + "empenhorestos/anulacao/detalhe/",
     "Não foi possível salvar a anulação do empenho.", "Falha ao excluir a anulação de empenho.",
     "anulação de empenho", "Anulação do empenho não localizado."},
};

class DocumentFlowTest : public testing_support::TSessionSuite {};

TEST_F(DocumentFlowTest, EveryDeclaredDocumentAnswersItsRoutesWithItsOwnTexts) {
    for (const TDocument& d : kDocuments) {
        SCOPED_TRACE(d.Root);
        auto client = Session->Client();
        const TAnswer noBody = Answer(client.Post(d.Root, "[1]", "application/json"));
        EXPECT_EQ(noBody.Body.value("data", ""), d.NoBody) << noBody.Body.dump();
        const TAnswer badId = Answer(client.Delete(d.Root + "/abc"));
        EXPECT_EQ(badId.Status, 400);
        EXPECT_EQ(badId.Body.value("data", ""), d.DeleteFailure) << badId.Body.dump();
        EXPECT_EQ(badId.Body.value("error", ""), "Código de " + d.IdName + " inválido: 'abc'");
        const TAnswer missing = Answer(client.Get(d.Detail + "?id=999999"));
        EXPECT_EQ(missing.Body.value("error", ""), d.NotFound) << missing.Body.dump();
        const TAnswer list = Answer(client.Get(d.Root + "/"));
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
    }
}

}  // namespace document_flow_tests
