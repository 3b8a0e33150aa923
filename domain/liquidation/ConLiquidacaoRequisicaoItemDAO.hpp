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
        return {EmpField(&T::Fcditemrequisicao, "cditemrequisicao", W::NullBelow1),
                EmpField(&T::Fcdproduto, "cdproduto", W::NullBelow1),
                EmpField(&T::Fid, "id", W::ReadOnly),
                EmpField(&T::Fid_requisicao, "id_requisicao", W::NullBelow1),
                EmpField(&T::Fnmproduto, "nmproduto", W::Text),
                EmpField(&T::Fquantidade, "quantidade", W::Amount),
                EmpField(&T::Funidade, "unidade", W::Text),
                EmpField(&T::Fvalor_desconto, "valor_desconto", W::Amount),
                EmpField(&T::Fvtotal, "vtotal", W::Amount),
                EmpField(&T::Fvunitario, "vunitario", W::Amount)};
    }
};

struct TConLiquidacaoRequisicaoItem : TLiquidacaoReqItemRow<TConLiquidacaoRequisicaoItem> {
    static constexpr const char* kClassName = "TConLiquidacaoRequisicaoItem";
};

// The product lines of the requisitions the liquidations consume: the list is of the items the
// query's keys select ("idRequisicao"), unpaged; a write, whatever the action, matches
// requisition row, item code and product (each null below 1); DeleteRecordById deletes the item
// with that ID, DeleteRecordByIdMaster every item of the requisition row with that ID.
inline const TChildRows::TTable kConLiquidacaoRequisicaoItemRows{
    .Name = "CON_LIQUIDACAO_REQUISICAO_ITEM",
    .Member = "conLiquidacaoRequisicaoItemArray",
    .List =
        "SELECT CLRI.ID, CLRI.ID_REQUISICAO, CLRI.CDITEMREQUISICAO, CLRI.CDPRODUTO,"
        " CLRI.NMPRODUTO, CLRI.UNIDADE, CLRI.QUANTIDADE, CLRI.VUNITARIO, CLRI.VALOR_DESCONTO,"
        " CLRI.VTOTAL FROM CON_LIQUIDACAO_REQUISICAO_ITEM CLRI",
    .Paging = TChildRows::TPaging::Never,
    .Matching = "ID_REQUISICAO, CDITEMREQUISICAO, CDPRODUTO",
    .ByMaster = "ID_REQUISICAO"};

class TConLiquidacaoRequisicaoItemDAO : public TChildRows::TDAO<TConLiquidacaoRequisicaoItem> {
public:
    explicit TConLiquidacaoRequisicaoItemDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRequisicaoItemRows) {}

    auto getConLiquidacaoRequisicaoItem(TRequestRef Req) { return List(Req); }
};
