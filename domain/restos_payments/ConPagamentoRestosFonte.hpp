/*
 * Defines the source row of a restos payment as the shared payment source plus the year of its
 * commitment.
 */
#pragma once
#include <vector>

#include "domain/payments/ConPagamentoFonte.hpp"
#include "framework/ModelList.hpp"

// A source row of a restos payment (CON_PAGAMENTO_RESTOS_FONTE), of the commitment's year.
struct TConPagamentoRestosFonte : TPaymentSource<TConPagamentoRestosFonte> {
    // Part of the row's key: the annulment update matches on it, so it must be filled before that
    // call.
    int Femp_ano = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPagamentoRestosFonte>("TConPagamentoRestosFonte");
    }
    static const std::vector<TEmpColumn>& Columns() {
        using T = TConPagamentoRestosFonte;
        // Built on the first call and shared by later ones.
        static const std::vector<TEmpColumn> columns =
            SourceColumns({.Dresp = TEmpWrite::AsIs,
                           .Seq = TEmpWrite::ReadOnly,
                           .AfterDrgrp = {EmpField(&T::Femp_ano, "emp_ano", TEmpWrite::AsIs)}});
        return columns;
    }
};

using TConPagamentoRestosFontesList = TModelListOf<TConPagamentoRestosFonte>;
// The row description in the DAO uses this as its member name for the lists.
inline constexpr const char* kConPagamentoRestosFontesMember = "conPagamentoRestosFontes";
