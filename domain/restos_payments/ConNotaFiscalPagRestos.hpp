#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// An invoice a restos payment pays (CON_NOTA_FISCAL_PAG_RESTOS), identified by its commitment,
// liquidation, series, number and payment number.
struct TConNotaFiscalPagRestos : TModel<TConNotaFiscalPagRestos> {
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_pagamento = kNullInt;
    int Fliq_numero = kNullInt;
    std::string Fnot_data;
    std::string Fnot_numero;
    std::string Fnot_objeto;
    std::string Fnot_serie;
    double Fnot_valor = 0;
    double Fnot_valor_desconto = 0;
    double Fnot_valor_liquido = 0;
    int Fpag_numero = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConNotaFiscalPagRestos>("TConNotaFiscalPagRestos");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConNotaFiscalPagRestossList = TModelListOf<TConNotaFiscalPagRestos>;
inline constexpr const char* kConNotaFiscalPagRestossMember = "conNotaFiscalPagRestoss";
