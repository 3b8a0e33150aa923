// The payment-side resources whose routes are declared through the shared route lists and
// register declaration, one row each: every route answers with the resource's own texts (a
// save without a body object, a save whose body does not convert, a delete with an identifier
// that is no number, the detail of a record that is not there, the list), so that one
// declaration never answers with another's texts or loses a route.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace payment_side_routes_tests {

struct TResource {
    std::string Save;           // the save's route (POST and PUT); with a delete, also the list
    std::string NoBody;         // a save without a body object
    std::string SaveFailure;    // a save whose body does not convert
    std::string Delete;         // a delete with an identifier that is no number
    std::string DeleteFailure;  // the delete route's failure text
    std::string IdName;         // what the delete's refusal of a bad identifier names
    std::string Detail;         // the detail route ("" when there is none)
    std::string NotFound;       // the detail of a record that is not there
};

const std::string kApi = "/api/v1/torvane/contabil/";

const std::vector<TResource> kResources = {
    {kApi + "devolucaoadiantamento/", "Não foi possível salvar o empenho",
     "Não foi possível salvar o empenho", kApi + "devolucaoadiantamento/abc",
     "Falha ao excluir a Devolução de adiantamento.", "devolução de adiantamento",
     kApi + "devolucaoadiantamento/detalhe/", "Devolução não localizada."},
    {kApi + "adiantamento/", "Não foi possível salvar o adiantamento.",
     "Não foi possível salvar o adiantamento.", kApi + "adiantamento/abc",
     "Falha ao excluir o adiantamento.", "adiantamento", kApi + "adiantamento/detalhe/",
     "Adiantamento não localizado"},
    {kApi + "adiantamento/prestacaoContas", "Não foi possível salvar o adiantamento.",
     "Não foi possível salvar o adiantamento.", "", "", "", "", ""},
    {kApi + "beneficios/", "Não foi possível salvar o benefício",
     "Não foi possível salvar  o benefício", kApi + "beneficios/abc",
     "Falha ao excluir o Benefício.", "benefício", "", ""},
    {kApi + "prestacaoContasPublicidade/", "Não foi possível salvar a prestação de contas.",
     "Não foi possível salvar a prestação de contas.", kApi + "prestacaoContasPublicidade/abc/2024",
     "Falha ao excluir a prestação de contas.", "pagamento", "", ""},
};

class PaymentSideRoutesTest : public testing_support::TSessionSuite {};

TEST_F(PaymentSideRoutesTest, EveryResourceAnswersItsRoutesWithItsOwnTexts) {
    for (const TResource& r : kResources) {
        SCOPED_TRACE(r.Save);
        auto client = Session->Client();
        for (const bool put : {false, true}) {
            const TAnswer noBody = Answer(put ? client.Put(r.Save, "[1]", "application/json")
                                              : client.Post(r.Save, "[1]", "application/json"));
            EXPECT_EQ(noBody.Status, 400) << noBody.Body.dump();
            EXPECT_EQ(noBody.Body.value("data", ""), r.NoBody) << noBody.Body.dump();
        }
        // A number of the body that is text raises in the binder: the route's failure text.
        const TAnswer bad =
            Answer(client.Post(r.Save, R"({"id": "x", "codigo": "x"})", "application/json"));
        EXPECT_EQ(bad.Status, 400) << bad.Body.dump();
        EXPECT_EQ(bad.Body.value("data", ""), r.SaveFailure) << bad.Body.dump();
        if (!r.Delete.empty()) {
            const TAnswer badId = Answer(client.Delete(r.Delete));
            EXPECT_EQ(badId.Status, 400);
            EXPECT_EQ(badId.Body.value("data", ""), r.DeleteFailure) << badId.Body.dump();
            EXPECT_EQ(badId.Body.value("error", ""), "Código de " + r.IdName + " inválido: 'abc'");
            const TAnswer list = Answer(client.Get(r.Save));
            EXPECT_EQ(list.Status, 200) << list.Body.dump();
        }
        if (!r.Detail.empty()) {
            const TAnswer missing = Answer(client.Get(r.Detail + "?id=999999"));
            EXPECT_EQ(missing.Body.value("error", ""), r.NotFound) << missing.Body.dump();
        }
    }
}

}  // namespace payment_side_routes_tests
