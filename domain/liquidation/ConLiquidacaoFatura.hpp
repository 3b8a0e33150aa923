#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A bill through which a liquidation is paid (CON_LIQUIDACAO_FATURA): a boleto when TIPO is 0,
// a fatura otherwise. One row per (liquidation, beneficiary, bar code), the beneficiary as
// stored (trimmed, 30 characters).
struct TConLiquidacaoFatura : TModel<TConLiquidacaoFatura> {
    std::string Fbeneficiario;
    std::string Fcodigo_barras;
    std::string Fdatamod;
    std::string Fdata_pagamento;
    std::string Fdata_vencimento;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
    int Ftipo = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor_acrescimos = 0;
    double Fvalor_descontos = 0;
    double Fvalor_pagamento = 0;
    double Fvalor_titulo = 0;
    std::string Ftipo_desc;  // "Boleto" or "Fatura", listed only

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoFaturaArrayList = TModelListOf<TConLiquidacaoFatura>;
inline constexpr const char* kConLiquidacaoFaturaArrayMember = "ConLiquidacaoFaturaArray";
