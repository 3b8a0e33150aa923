#pragma once
#include <vector>

#include "domain/liquidation/ConLiquidacaoMedicao.hpp"

// A measurement of a public work a restos liquidation pays (CON_LIQUIDACAO_RESTOS_MEDICAO),
// under the liquidation's ID (ID_LIQUIDACAO); one row per liquidation, work and measurement.
struct TConLiquidacaoRestosMedicao : TLiquidacaoMedicaoRow<TConLiquidacaoRestosMedicao> {
    int Femp_ano = kNullInt;

    static const TModelTable& ModelTable() {
        return TChildRows::ModelTableOf<TConLiquidacaoRestosMedicao>("TConLiquidacaoRestosMedicao");
    }
    static const std::vector<TEmpColumn>& Columns() {
        static const std::vector<TEmpColumn> columns =
            TChildRows::Join({{EmpField(&TConLiquidacaoRestosMedicao::Femp_ano, "emp_ano", "empAno",
                                        TEmpWrite::AsIs)},
                              Shared()});
        return columns;
    }
};

using TConLiquidacaoRestosMedicaosList = TModelListOf<TConLiquidacaoRestosMedicao>;
inline constexpr const char* kConLiquidacaoRestosMedicaosMember = "conLiquidacaoRestosMedicaos";
