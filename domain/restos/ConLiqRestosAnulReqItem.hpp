#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A product of a requisition a restos liquidation annulment gives back
// (CON_LIQ_RESTOS_ANUL_REQ_ITEM), under its requisition row (ID_REQUISICAO). One row per
// (requisition row, item code, product).
struct TConLiqRestosAnulReqItem : TModel<TConLiqRestosAnulReqItem> {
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

using TConLiqRestosAnulReqItemArrayList = TModelListOf<TConLiqRestosAnulReqItem>;
inline constexpr const char* kConLiqRestosAnulReqItemArrayMember = "ConLiqRestosAnulReqItemArray";
