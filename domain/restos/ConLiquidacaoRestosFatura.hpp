#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoFatura.hpp"

// A bank slip (TIPO 0) or another bill (fatura) a restos liquidation is to pay
// (CON_LIQUIDACAO_RESTOS_FATURA), under the liquidation's ID. DATAMOD and USUARIO are the
// caller's.
struct TConLiquidacaoRestosFatura : TLiquidacaoFaturaRow<TConLiquidacaoRestosFatura> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosFatura";
    static std::vector<TEmpColumn> MakeColumns() {
        return Shared({EmpField(&TConLiquidacaoRestosFatura::Femp_ano, "emp_ano", "empAno",
                                TEmpWrite::NullBelow1)});
    }
};

using TConLiquidacaoRestosFaturaArrayList = TModelListOf<TConLiquidacaoRestosFatura>;
inline constexpr const char* kConLiquidacaoRestosFaturaArrayMember =
    "conLiquidacaoRestosFaturaArray";
