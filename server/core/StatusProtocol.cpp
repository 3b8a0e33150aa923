#include "server/core/StatusProtocol.hpp"

#include <stdexcept>

#include "server/core/RequestContent.hpp"

namespace StatusProtocol {

std::map<std::string, std::string> Copy(const TRequestValue& AValue) {
    return {AValue.begin(), AValue.end()};
}

// A dictionary member of the stored JSON; a missing or non-object member is empty.
std::map<std::string, std::string> ReadDictionary(const TJson& AObject, const char* AMember) {
    std::map<std::string, std::string> result;
    const auto it = AObject.find(AMember);
    if (it == AObject.end() || !it->is_object())
        return result;
    for (auto entry = it->begin(); entry != it->end(); ++entry)
        result[entry.key()] = entry->is_string() ? entry->get<std::string>() : entry->dump();
    return result;
}

std::string ReadText(const TJson& AObject, const char* AMember) {
    const auto it = AObject.find(AMember);
    if (it == AObject.end() || it->is_null())
        return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace StatusProtocol

std::shared_ptr<TContent> TContent::FromRequest(const TRequestContent& ARequest) {
    auto content = std::make_shared<TContent>();
    content->Fparams = StatusProtocol::Copy(ARequest.params);
    content->Fbody = ARequest.body;
    content->Fheader = StatusProtocol::Copy(ARequest.header);
    // The bearer token is kept encrypted in TOKEN, never in clear with the stored request.
    content->Fheader.erase("authorization");
    content->Fquery = StatusProtocol::Copy(ARequest.query);
    content->FpathInfo = ARequest.PathInfo;
    return content;
}

std::shared_ptr<TContent> TContent::FromJsonText(const std::string& AText) {
    const TJson json = TJsonText::Parse(AText);
    if (!json.is_object())
        throw std::invalid_argument("Conteúdo da requisição do protocolo inválido.");
    auto content = std::make_shared<TContent>();
    content->Fparams = StatusProtocol::ReadDictionary(json, "params");
    content->Fbody = StatusProtocol::ReadText(json, "body");
    content->Fheader = StatusProtocol::ReadDictionary(json, "header");
    content->Fquery = StatusProtocol::ReadDictionary(json, "query");
    content->FpathInfo = StatusProtocol::ReadText(json, "pathInfo");
    return content;
}

TJson TContent::ToJson() const {
    return TJson{{"params", Fparams},
                 {"body", Fbody},
                 {"header", Fheader},
                 {"query", Fquery},
                 {"pathInfo", FpathInfo}};
}

const TModelTable& TTblProtocoloRequisicoes::ModelTable() {
    using T = TTblProtocoloRequisicoes;
    static const TModelTable table = MakeModelTable<T>(
        "TTblProtocoloRequisicoes", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"), JsonField(&T::Fstatus, "status", "status"),
         JsonField(&T::Fchecked, "checked", "checked"),
         JsonField(&T::Fdata_inicio, "data_inicio", "dataInicio"),
         JsonField(&T::Fdata_fim, "data_fim", "dataFim"),
         JsonField(&T::Fresponse_content, "response_content", "responseContent"),
         JsonField(&T::Ftipo_requisicao, "tipo_requisicao", "tipoRequisicao", pfSecret),
         JsonField(&T::Fuser_id, "user_id", "userId", pfSecret),
         JsonField(&T::Fuser_name, "user_name", "userName", pfSecret)});
    return table;
}
