#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A product line of a requisition a liquidation consumes (CON_LIQUIDACAO_REQUISICAO_ITEM),
// under its requisition row (ID_REQUISICAO). One row per (requisition row, item code, product);
// VTOTAL is what the commitment's product balance gives up.
struct TConLiquidacaoRequisicaoItem : TModel<TConLiquidacaoRequisicaoItem> {
    int Fcditemrequisicao = kNullInt;
    int Fcdproduto = kNullInt;
    int Fid = kNullInt;
    int Fid_requisicao = kNullInt;
    std::string Fnmproduto;
    double Fquantidade = 0;
    std::string Funidade;
    double Fvalor_desconto = 0;
    double Fvtotal = 0;
    double Fvunitario = 0;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoRequisicaoItemArrayList = TModelListOf<TConLiquidacaoRequisicaoItem>;
inline constexpr const char* kConLiquidacaoRequisicaoItemArrayMember =
    "ConLiquidacaoRequisicaoItemArray";
