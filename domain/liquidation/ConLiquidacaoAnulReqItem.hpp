#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A product line of a requisition a liquidation annulment gives back
// (CON_LIQUIDACAO_ANUL_REQ_ITEM), under its annulment requisition row (ID_REQUISICAO). One row
// per (requisition row, item code, product); VTOTAL is what the commitment's product balance
// gets back while its requisition row holds an annulment number.
struct TConLiquidacaoAnulReqItem : TModel<TConLiquidacaoAnulReqItem> {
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

using TConLiquidacaoAnulReqItemArrayList = TModelListOf<TConLiquidacaoAnulReqItem>;
inline constexpr const char* kConLiquidacaoAnulReqItemArrayMember = "ConLiquidacaoAnulReqItemArray";
