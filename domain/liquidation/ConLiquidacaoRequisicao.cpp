#include "domain/liquidation/ConLiquidacaoRequisicao.hpp"

#include "domain/commitments/CommitmentJson.hpp"

std::shared_ptr<TConLiquidacaoRequisicaoDetalhe> TConLiquidacaoRequisicaoDetalhe::FromJson(
    const TJson& AJson) {
    auto requisition = JsonToModel<TConLiquidacaoRequisicaoDetalhe>(AJson);
    requisition->FconLiquidacaoRequisicaoItemArray = TEmpJson::Items<TConLiquidacaoRequisicaoItem>(
        AJson, kConLiquidacaoRequisicaoItemArrayKey,
        [](const TJson& A) { return JsonToModel<TConLiquidacaoRequisicaoItem>(A); });
    return requisition;
}

int TConLiquidacaoRequisicaoDetalhe::AddConLiquidacaoRequisicaoItemArray() {
    FconLiquidacaoRequisicaoItemArray.push_back(std::make_shared<TConLiquidacaoRequisicaoItem>());
    return static_cast<int>(FconLiquidacaoRequisicaoItemArray.size()) - 1;
}

TJson TConLiquidacaoRequisicaoDetalhe::Marshal() const {
    TJson json = TConLiquidacaoRequisicao::Marshal();
    json[kConLiquidacaoRequisicaoItemArrayKey] = TEmpJson::Array(FconLiquidacaoRequisicaoItemArray);
    json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
    return json;
}
