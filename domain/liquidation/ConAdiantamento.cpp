#include "domain/liquidation/ConAdiantamento.hpp"

#include "domain/commitments/CommitmentJson.hpp"

std::shared_ptr<TConAdiantamentosDetalhe> TConAdiantamentosDetalhe::FromJson(const TJson& AJson) {
    auto advance = JsonToModel<TConAdiantamentosDetalhe>(AJson);
    advance->FdadosDocumentos = TEmpJson::Items<TConAdiantamentoDoc>(
        AJson, kDadosDocumentosMember,
        [](const TJson& A) { return JsonToModel<TConAdiantamentoDoc>(A); });
    return advance;
}

TJson TConAdiantamentosDetalhe::Marshal() const {
    TJson json = TConAdiantamento::Marshal();
    json[kDadosDocumentosMember] = TEmpJson::Array(FdadosDocumentos);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}
