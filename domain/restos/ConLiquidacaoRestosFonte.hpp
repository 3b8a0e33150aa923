#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A funding source of a restos liquidation (CON_LIQUIDACAO_RESTOS_FONTE) with the amount the
// liquidation charges to it (VALOR). One row per liquidation and (use, source, split); from 2023
// on DRGRP_CODIGO holds the use, DRESP_CODIGO the source and DESTREC_CODIGO the split of seven
// digits. ANULADO is written by others.
struct TConLiquidacaoRestosFonte : TModel<TConLiquidacaoRestosFonte> {
    double Fanulado = 0;
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte = kNullInt;
    int Fid = kNullInt;
    int Fiduso = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
    double Fvalor = 0;
    // Read with the list only.
    std::string Fdescricao;
    std::string Fdesc_desdobramento;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoRestosFontesList = TModelListOf<TConLiquidacaoRestosFonte>;
inline constexpr const char* kConLiquidacaoRestosFontesMember = "ConLiquidacaoRestosFontes";
