#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A product of a requisition a restos liquidation settles (CON_LIQUIDACAO_RESTOS_REQ_ITEM),
// under its requisition row (ID_REQUISICAO).
struct TConLiquidacaoRestosReqItem : TModel<TConLiquidacaoRestosReqItem> {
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

using TConLiquidacaoRestosReqItemArrayList = TModelListOf<TConLiquidacaoRestosReqItem>;
inline constexpr const char* kConLiquidacaoRestosReqItemArrayMember =
    "ConLiquidacaoRestosReqItemArray";
