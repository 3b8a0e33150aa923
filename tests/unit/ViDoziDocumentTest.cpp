// The pieces of the daily e-signature run that need no server: the document types and external
// keys of the notes, the worker token's end, the body sent to the service (its members, their
// order and what is never sent), the reading of its answers, and the token kept out of texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DateTime.hpp"
#include "signatures/ConAssinVidozi.hpp"
#include "signatures/ViDoziClient.hpp"
#include "signatures/ViDoziController.hpp"

namespace vi_dozi_document_tests {

TEST(ViDoziDocumentTest, TypeTextsByTagAndKind) {
    const struct {
        int Tag;
        const char* Tipo;
        const char* Text;
    } cases[] = {
        {15, "", "Empenho"},
        {376, "X", "Empenho"},
        {17, "", "Pagamento"},
        {20, "", "Anulação de Empenho"},
        {21, "ANR", "Anulação  de Restos"},
        {21, "EX", "Anulação "},
        {37, "", "Transferência"},
        {42, "RC", "Receita Orçamentária"},
        {42, "EX", "Receita Extra-Orçamentária"},
        {47, "LR", "Liquidação de Restos"},
        {47, "LQ", "Liquidação"},
        {151, "ALR", "Anulação de Liquidação de Restos"},
        {151, "", "Anulação de Liquidação"},
        {152, "", "Anulação Pagamento"},
        {4, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TViDoziController::TipoDocumento(c.Tag, c.Tipo), c.Text) << c.Tag << c.Tipo;
}

TEST(ViDoziDocumentTest, ExternalKeys) {
    EXPECT_EQ(TViDoziController::IdExterno(501, 1, 10, 3, 2024), "501");
    EXPECT_EQ(TViDoziController::IdExterno(0, 1, 10, 3, 2024), "11032024");
    EXPECT_EQ(TViDoziController::IdExterno(-1, 2, 10, 0, 2024), "2102024");
    EXPECT_EQ(TViDoziController::IdExterno(0, 2, 7, 0, 0), "27");
}

TEST(ViDoziDocumentTest, TheWorkerTokenEndsAtMidnight) {
    const TDateTime late = TDateTime::Encode(2024, 3, 15, 23, 59);
    const TDateTime early = TDateTime::Encode(2024, 3, 15, 0, 1);
    const TDateTime midnight = TDateTime::Encode(2024, 3, 16);
    EXPECT_EQ(TViDoziController::TokenExpiry(late), midnight);
    EXPECT_EQ(TViDoziController::TokenExpiry(early), midnight);
    EXPECT_NEAR((midnight.Value - late.Value) * 24 * 60, 1.0, 1e-6);
}

TEST(ViDoziDocumentTest, TheBodyCarriesOnlyWhatIsSent) {
    TDocument envelope;
    TConAssinVidozi& document = *envelope.Fdocument;
    document.Fnumber = 10;
    document.Fyear_document = 2024;
    document.Fid = 99;
    document.Fusuario = 1;
    document.Fdatamod = "15/03/2024";
    document.Fid_documnet = 1234;
    document.Fstatus = "Pendente";
    document.Fent_codigo = 1;
    document.Fid_origem = 501;
    document.Fauto_close = true;
    for (const char* name : {"Ana", "Bia"}) {
        auto& signer = *document.Fsigners[static_cast<size_t>(document.addSigners())];
        signer.Fnome = name;
        signer.Fid = 5;
        EXPECT_EQ(signer.Fid_vidozi, 99);
    }
    const TJson body = envelope.Marshal();
    std::vector<std::string> names;
    for (const auto& item : body["document"].items()) names.push_back(item.key());
    EXPECT_EQ(names, (std::vector<std::string>{"path", "filename", "number", "year", "date",
                                               "description", "type", "empresa",
                                               "content_base64", "deadline_at", "auto_close",
                                               "signers", "id_externo"}));
    ASSERT_EQ(body["document"]["signers"].size(), 2u);
    EXPECT_EQ(body["document"]["signers"][1],
              (TJson{{"document", ""}, {"name", "Bia"}, {"email", ""}}));
    EXPECT_TRUE(body["document"]["number"].is_number());
    EXPECT_TRUE(body["document"]["auto_close"].is_boolean());
    EXPECT_EQ(document.clearSigners(), 0);
    EXPECT_TRUE(document.Fsigners.empty());
}

TEST(ViDoziDocumentTest, AnAnswerFillsTheUnsentMembersToo) {
    const auto answer = TDocument::FromJsonText(
        R"({"document":{"id":1234,"idInterno":7,"status":"Pendente","ent_codigo":3,"idOrigem":9,
        "filename":"r.pdf","number":10,"auto_close":true,"signers":[{"document":"1","name":"A",
        "email":"a@b","id":4,"idVidozi":1234}]}})");
    const TConAssinVidozi& d = *answer->Fdocument;
    EXPECT_EQ(d.Fid_documnet, 1234);
    EXPECT_EQ(d.Fid, 7);
    EXPECT_EQ(d.Fstatus, "Pendente");
    EXPECT_EQ(d.Fent_codigo, 3);
    EXPECT_EQ(d.Fid_origem, 9);
    EXPECT_EQ(d.Ffilename, "r.pdf");
    EXPECT_TRUE(d.Fauto_close);
    ASSERT_EQ(d.Fsigners.size(), 1u);
    EXPECT_EQ(d.Fsigners[0]->Fid_vidozi, 1234);
    EXPECT_EQ(d.Fsigners[0]->Fnome, "A");
    for (const char* text : {"", "[]", "{\"doc\":{}}", "{\"document\":1}", "não é json"})
        EXPECT_THROW(TDocument::FromJsonText(text), std::invalid_argument) << text;
}

TEST(ViDoziDocumentTest, TheTokenIsMasked) {
    EXPECT_EQ(TViDoziClient::MaskToken("http://h/criar?access_token=abc123&x=1"),
              "http://h/criar?access_token=***&x=1");
    EXPECT_EQ(TViDoziClient::MaskToken("falha em http://h/c?ACCESS_TOKEN=s3nh4"),
              "falha em http://h/c?ACCESS_TOKEN=***");
    EXPECT_EQ(TViDoziClient::MaskToken("sem token"), "sem token");
    EXPECT_EQ(TViDoziClient::StatusText(409), "Conflict");
}

}  // namespace
