#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoMedicao.hpp"

// A measurement of a public work a restos liquidation pays (CON_LIQUIDACAO_RESTOS_MEDICAO),
// under the liquidation's ID (ID_LIQUIDACAO); one row per liquidation, work and measurement.
struct TConLiquidacaoRestosMedicao : TLiquidacaoMedicaoRow<TConLiquidacaoRestosMedicao> {
    int Femp_ano = kNullInt;

    static constexpr const char* kClassName = "TConLiquidacaoRestosMedicao";
    static std::vector<TEmpColumn> MakeColumns() {
        return TChildRows::Join({{EmpField(&TConLiquidacaoRestosMedicao::Femp_ano, "emp_ano",
                                           "empAno", TEmpWrite::AsIs)},
                                 Shared()});
    }
};

using TConLiquidacaoRestosMedicaosList = TModelListOf<TConLiquidacaoRestosMedicao>;
inline constexpr const char* kConLiquidacaoRestosMedicaosMember = "conLiquidacaoRestosMedicaos";
