#include "signatures/ViDoziClient.hpp"

#include <cctype>
#include <map>

#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/TextHelpers.hpp"
#include "signatures/ConAssinVidoziDAO.hpp"

namespace ViDoziClientDetail {

constexpr const char* kLogTag = "[TViDoziController.doList]";
constexpr const char* kCriar = "/documento/restAPI/criar?access_token={{access_token}}";
constexpr const char* kConsultar =
    "/documento/restAPI/consultar/{{id_document}}?access_token={{access_token}}";
constexpr int kTimeOut = 600000;

// Every occurrence of APlaceholder, letter case ignored, replaced by AValue.
std::string ReplaceAll(std::string AText, const std::string& APlaceholder,
                       const std::string& AValue) {
    const std::string placeholder = TAscii::Lower(APlaceholder);
    for (size_t at = TAscii::Lower(AText).find(placeholder); at != std::string::npos;
         at = TAscii::Lower(AText).find(placeholder, at + AValue.size()))
        AText.replace(at, placeholder.size(), AValue);
    return AText;
}

// A value as it may stand in a URL query.
std::string Encoded(const std::string& AValue) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : AValue) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

TRecResponse Post(const std::string& APath, const std::string& ABaseUrl,
                  const std::string& AToken, int AIdDocument, const TDocument& AEnvelope) {
    TRecSendRequest call = TRecSendRequest::New();
    call.TipoRequisicao = TTipoRequisicao::trPost;
    call.BaseURL = ABaseUrl;
    std::string path = ReplaceAll(APath, "{{access_token}}", Encoded(AToken));
    path = ReplaceAll(path, "{{id_document}}", std::to_string(AIdDocument));
    call.EndPoint = path;
    call.TerminarComBarra = false;
    call.TimeOut = kTimeOut;
    call.ContentType = "application/json";
    call.Accept = "application/json";
    call.Body = AEnvelope.Marshal().dump();
    try {
        // The body is never logged: its URL carries the token.
        return TLibFunctions::sendRequest(call, false);
    } catch (const std::exception& e) {
        throw std::runtime_error(TViDoziClient::MaskToken(e.what()));
    }
}

// The answered document with what the program knows of the note.
void Store(IConnection& AConnection, TConAssinVidozi& ADocument, const TViDoziNote& ANote,
           const std::string& AIdExterno, const std::string& ABaseName) {
    ADocument.Fent_codigo = ANote.EntCodigo;
    ADocument.Fdate_document = ANote.EmpData;
    ADocument.Fid_origem = ANote.Id;
    ADocument.Fid_externo = AIdExterno;
    // The service's file reference, never the PDF.
    ADocument.Fcontent_base64 = ADocument.Ffilename;
    ADocument.Ffilename = ABaseName + ".pdf";
    TConAssinVidoziDAO(AConnection).AppendEditRecord(ADocument, TTipoAcaoGravar::tpPost, nullptr);
}

}  // namespace ViDoziClientDetail

void TViDoziClient::Criar(IConnection& AConnection, const TDocument& AEnvelope,
                          const std::string& ABaseUrl, const std::string& AToken,
                          const TViDoziNote& ANote, const std::string& AIdExterno,
                          const std::string& ABaseName) {
    using namespace ViDoziClientDetail;
    const TRecResponse answer = Post(kCriar, ABaseUrl, AToken, 0, AEnvelope);
    const TConAssinVidozi& sent = *AEnvelope.Fdocument;
    if (answer.StatusCode == 200 || answer.StatusCode == 201) {
        const auto answered = TDocument::FromJsonText(answer.Content);
        Store(AConnection, *answered->Fdocument, ANote, AIdExterno, ABaseName);
        return;
    }
    if (answer.StatusCode == 409) {
        if (sent.Fnumber <= 0)
            return;
        const int known = TConAssinVidoziDAO(AConnection)
                              .UltimoDocumentoEnviado(sent.Fnumber, sent.Ftype_document,
                                                      ANote.EntCodigo, AIdExterno, ANote.Id);
        if (known > 0)
            return Consultar(AConnection, AEnvelope, known, ABaseUrl, AToken, ANote, AIdExterno,
                             ABaseName);
        // The conflict itself is recorded on the document sent.
        TConAssinVidozi conflict = sent;
        conflict.Fent_codigo = ANote.EntCodigo;
        conflict.Fdate_document = ANote.EmpData;
        conflict.Fid_origem = ANote.Id;
        conflict.Fid_externo = AIdExterno;
        conflict.Fcontent_base64 = std::to_string(answer.StatusCode) + "-" + answer.Content;
        conflict.Ffilename = ABaseName + ".pdf";
        conflict.Fstatus = StatusText(answer.StatusCode);
        conflict.Ftype_document = TLibFunctions::UpperCaseMesmo(conflict.Ftype_document);
        TConAssinVidoziDAO(AConnection).AppendEditRecord(conflict, TTipoAcaoGravar::tpPost, nullptr);
        return;
    }
    TLibFunctions::PrintLogs(
        Tlogs{kLogTag, std::to_string(answer.StatusCode), StatusText(answer.StatusCode)}, true);
}

void TViDoziClient::Consultar(IConnection& AConnection, const TDocument& AEnvelope,
                              int AIdDocument, const std::string& ABaseUrl,
                              const std::string& AToken, const TViDoziNote& ANote,
                              const std::string& AIdExterno, const std::string& ABaseName) {
    using namespace ViDoziClientDetail;
    const TRecResponse answer = Post(kConsultar, ABaseUrl, AToken, AIdDocument, AEnvelope);
    if (answer.StatusCode != 201)
        return;
    const auto answered = TDocument::FromJsonText(answer.Content);
    TConAssinVidozi& document = *answered->Fdocument;
    document.Fnumber = AEnvelope.Fdocument->Fnumber;
    document.Ftype_document = TLibFunctions::UpperCaseMesmo(document.Ftype_document);
    Store(AConnection, document, ANote, AIdExterno, ABaseName);
}

std::string TViDoziClient::MaskToken(const std::string& AText) {
    std::string text = AText;
    const std::string key = "access_token=";
    for (size_t at = TAscii::Lower(text).find(key); at != std::string::npos;
         at = TAscii::Lower(text).find(key, at + key.size() + 3)) {
        const size_t start = at + key.size();
        size_t end = start;
        while (end < text.size() && text[end] != '&' && text[end] != ' ' && text[end] != '"' &&
               text[end] != '\'' && text[end] != '\n')
            ++end;
        text.replace(start, end - start, "***");
    }
    return text;
}

std::string TViDoziClient::StatusText(int AStatus) {
    static const std::map<int, std::string> texts = {
        {200, "OK"},           {201, "Created"},      {204, "No Content"},
        {400, "Bad Request"},  {401, "Unauthorized"}, {403, "Forbidden"},
        {404, "Not Found"},    {409, "Conflict"},     {422, "Unprocessable Entity"},
        {429, "Too Many Requests"}, {500, "Internal Server Error"}, {502, "Bad Gateway"},
        {503, "Service Unavailable"}, {504, "Gateway Timeout"}};
    const auto it = texts.find(AStatus);
    return it == texts.end() ? std::string() : it->second;
}
