#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/payments/PaymentAnnulSource.hpp"
#include "framework/ModelList.hpp"

// The annulled part of one source row of a restos payment (CON_PAGAMENTO_RESTOS_ANUL_FONTE),
// read for the annulment's detail. It has no VALOR; the cheque number is a text here.
struct TConPagamentoRestosAnulFonte : TPagamentoAnulFonteComum<TConPagamentoRestosAnulFonte> {
    int Femp_ano = kNullInt;
    int Fid_pagamento = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPagamentoRestosAnulFonte>("TConPagamentoRestosAnulFonte");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentoRestosAnulFonteArrayList = TModelListOf<TConPagamentoRestosAnulFonte>;
inline constexpr const char* kConPagamentoRestosAnulFonteArrayMember =
    "conPagamentoRestosAnulFonteArray";
