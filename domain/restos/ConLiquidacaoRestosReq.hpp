#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/liquidation/ConLiquidacaoRequisicao.hpp"
#include "domain/restos/ConLiquidacaoRestosReqItem.hpp"
#include "framework/Json.hpp"

// A procurement requisition a restos liquidation settles (CON_LIQUIDACAO_RESTOS_REQ).
struct TConLiquidacaoRestosReq : TLiquidacaoRequisicaoRow<TConLiquidacaoRestosReq> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosReq";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared({EmpField(&TConLiquidacaoRestosReq::Femp_ano, "emp_ano", "empAno",
                                TEmpWrite::NullBelow1)});
    }
};

using TConLiquidacaoRestosReqArrayList = TModelListOf<TConLiquidacaoRestosReq>;
inline constexpr const char* kConLiquidacaoRestosReqArrayMember = "ConLiquidacaoRestosReqArray";

inline constexpr const char* kConLiquidacaoRestosReqItemArrayKey =
    "conLiquidacaoRestosReqItemArray";

// A requisition with its products, as a restos liquidation carries it. It owns its items; its
// paging block is never filled.
struct TConLiquidacaoRestosReqDetalhe : TConLiquidacaoRestosReq {
    std::shared_ptr<TPaginacao> Fpaginacao;
    std::vector<std::shared_ptr<TConLiquidacaoRestosReqItem>> FconLiquidacaoRestosReqItemArray;

    // The requisition's members and items of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConLiquidacaoRestosReqDetalhe> FromJson(const TJson& AJson) {
        auto requisition = JsonToModel<TConLiquidacaoRestosReqDetalhe>(AJson);
        requisition->FconLiquidacaoRestosReqItemArray =
            TEmpJson::Items<TConLiquidacaoRestosReqItem>(
                AJson, kConLiquidacaoRestosReqItemArrayKey,
                [](const TJson& A) { return JsonToModel<TConLiquidacaoRestosReqItem>(A); });
        return requisition;
    }
    TJson Marshal() const override {
        TJson json = TConLiquidacaoRestosReq::Marshal();
        json["paginacao"] = Fpaginacao ? Fpaginacao->Marshal() : TJson();
        json[kConLiquidacaoRestosReqItemArrayKey] =
            TEmpJson::Array(FconLiquidacaoRestosReqItemArray);
        return json;
    }
};
