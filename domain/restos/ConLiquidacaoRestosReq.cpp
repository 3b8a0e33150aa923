#include "domain/restos/ConLiquidacaoRestosReq.hpp"

#include "domain/commitments/CommitmentJson.hpp"

std::shared_ptr<TConLiquidacaoRestosReqDetalhe> TConLiquidacaoRestosReqDetalhe::FromJson(
    const TJson& AJson) {
    auto requisition = JsonToModel<TConLiquidacaoRestosReqDetalhe>(AJson);
    requisition->FconLiquidacaoRestosReqItemArray = TEmpJson::Items<TConLiquidacaoRestosReqItem>(
        AJson, kConLiquidacaoRestosReqItemArrayKey,
        [](const TJson& A) { return JsonToModel<TConLiquidacaoRestosReqItem>(A); });
    return requisition;
}

TJson TConLiquidacaoRestosReqDetalhe::Marshal() const {
    TJson json = TConLiquidacaoRestosReq::Marshal();
    json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
    json[kConLiquidacaoRestosReqItemArrayKey] = TEmpJson::Array(FconLiquidacaoRestosReqItemArray);
    return json;
}
