#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// A product line of a requisition a liquidation consumes, of the current year
// (CON_LIQUIDACAO_REQUISICAO_ITEM) or of restos (CON_LIQUIDACAO_RESTOS_REQ_ITEM), under its
// requisition row (ID_REQUISICAO). One row per (requisition row, item code, product); VTOTAL is
// what the commitment's product balance gives up.
template <class TSelf>
struct TLiquidacaoReqItemRow : TChildRows::TRow<TSelf> {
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

    static std::vector<TEmpColumn> MakeColumns() {
        using T = TLiquidacaoReqItemRow;
        using W = TEmpWrite;
        return {
            EmpField(&T::Fcditemrequisicao, "cditemrequisicao", "cditemrequisicao", W::NullBelow1),
            EmpField(&T::Fcdproduto, "cdproduto", "cdproduto", W::NullBelow1),
            EmpField(&T::Fid, "id", "id", W::ReadOnly),
            EmpField(&T::Fid_requisicao, "id_requisicao", "idRequisicao", W::NullBelow1),
            EmpField(&T::Fnmproduto, "nmproduto", "nmproduto", W::Text),
            EmpField(&T::Fquantidade, "quantidade", "quantidade", W::Amount),
            EmpField(&T::Funidade, "unidade", "unidade", W::Text),
            EmpField(&T::Fvalor_desconto, "valor_desconto", "valorDesconto", W::Amount),
            EmpField(&T::Fvtotal, "vtotal", "vtotal", W::Amount),
            EmpField(&T::Fvunitario, "vunitario", "vunitario", W::Amount)};
    }
};

struct TConLiquidacaoRequisicaoItem : TLiquidacaoReqItemRow<TConLiquidacaoRequisicaoItem> {
    static constexpr const char* kClassName = "TConLiquidacaoRequisicaoItem";
};

using TConLiquidacaoRequisicaoItemArrayList = TModelListOf<TConLiquidacaoRequisicaoItem>;
inline constexpr const char* kConLiquidacaoRequisicaoItemArrayMember =
    "ConLiquidacaoRequisicaoItemArray";
