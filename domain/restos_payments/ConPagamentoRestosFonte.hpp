#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/payments/ConPagamentoFonte.hpp"
#include "framework/ModelList.hpp"

// A source row of a restos payment (CON_PAGAMENTO_RESTOS_FONTE), of the commitment's year.
struct TConPagamentoRestosFonte : TPaymentSource<TConPagamentoRestosFonte> {
    int Femp_ano = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPagamentoRestosFonte>("TConPagamentoRestosFonte");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentoRestosFontesList = TModelListOf<TConPagamentoRestosFonte>;
inline constexpr const char* kConPagamentoRestosFontesMember = "conPagamentoRestosFontes";

// From the exercise 2023 on, a paying source ("F") stores its national classification as the
// source itself: DRGRP_CODIGO the use, DRESP_CODIGO the source and DESTREC_CODIGO the breakdown
// in seven digits. Other rows, and rows of earlier exercises, are kept as given.
template <typename T>
void ClassifyPayingSource(T& ARow) {
    if (ARow.Fexe_ano == kNullInt || ARow.Fexe_ano <= 2022 || ARow.Ftipo != "F")
        return;
    ARow.Fdrgrp_codigo = ARow.Fiduso;
    ARow.Fdresp_codigo = ARow.Ffonte;
    std::string digits = std::to_string(ARow.Fdesdobramento == kNullInt ? 0 : ARow.Fdesdobramento);
    if (digits.size() < 7)
        digits.insert(0, 7 - digits.size(), '0');
    ARow.Fdestrec_codigo = digits;
}
