#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A bank slip (TIPO 0) or another bill (fatura) a restos liquidation is to pay
// (CON_LIQUIDACAO_RESTOS_FATURA), under the liquidation's ID. One row per liquidation, payee and
// barcode; the payee is stored trimmed and cut to 30 characters. DATAMOD and USUARIO are the
// caller's.
struct TConLiquidacaoRestosFatura : TModel<TConLiquidacaoRestosFatura> {
    std::string Fbeneficiario;
    std::string Fcodigo_barras;
    std::string Fdatamod;
    std::string Fdata_pagamento;
    std::string Fdata_vencimento;
    int Femp_ano = kNullInt;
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

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoRestosFaturaArrayList = TModelListOf<TConLiquidacaoRestosFatura>;
inline constexpr const char* kConLiquidacaoRestosFaturaArrayMember =
    "conLiquidacaoRestosFaturaArray";
