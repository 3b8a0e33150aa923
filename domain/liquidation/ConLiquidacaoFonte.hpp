#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A funding source of a liquidation (CON_LIQUIDACAO_FONTE): the part of the liquidated amount
// that falls on one use identifier, source and split, matched on the liquidation's natural key
// and those three. ANULADO and PAGO are kept by the later annulments and payments and written
// only (as 0.00) when the row is created. From 2023 on DRGRP_CODIGO holds the use identifier,
// DRESP_CODIGO the source and DESTREC_CODIGO the split of seven digits.
struct TConLiquidacaoFonte : TModel<TConLiquidacaoFonte> {
    double Fanulado = 0;
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte = kNullInt;
    int Fid = kNullInt;
    int Fiduso = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
    double Fpago = 0;
    double Fvalor = 0;
    std::string Fdescricao;  // JSON "fonteDescricao"
    std::string Fdesc_desdobramento;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoFontesList = TModelListOf<TConLiquidacaoFonte>;
inline constexpr const char* kConLiquidacaoFontesMember = "ConLiquidacaoFontes";
