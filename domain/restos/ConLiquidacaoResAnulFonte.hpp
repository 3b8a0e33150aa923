#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A funding source from which a restos liquidation annulment takes value back
// (CON_LIQUIDACAO_RES_ANUL_FONTE), under the annulment's ID (ID_LIQUIDACAOANUL), matched on the
// annulment's natural key and the source's use, code and split. From 2023 on DRGRP_CODIGO holds
// the use identifier, DRESP_CODIGO the source and DESTREC_CODIGO the split of seven digits.
struct TConLiquidacaoResAnulFonte : TModel<TConLiquidacaoResAnulFonte> {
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
    int Fid_liquidacaoanul = kNullInt;
    int Flanu_codigo = kNullInt;
    int Fliq_numero = kNullInt;
    double Fvalor_anulacao = 0;
    // Read with the list only.
    std::string Fdescricao;
    std::string Fdesc_desdobramento;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoResAnulFontesList = TModelListOf<TConLiquidacaoResAnulFonte>;
inline constexpr const char* kConLiquidacaoResAnulFontesMember = "ConLiquidacaoResAnulFontes";
