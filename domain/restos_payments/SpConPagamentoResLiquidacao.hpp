#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// One row of the procedure SP_CON_PAGAMENTO_RES_LIQUIDACAO: what of a liquidation of a restos
// commitment (or of one of its funding-source shares) can be paid, split into processed and
// non-processed balance. Read only.
struct TSpConPagamentoResLiquidacao : TModel<TSpConPagamentoResLiquidacao> {
    int Fdesdobramento = kNullInt;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte = kNullInt;
    int Fiduso = kNullInt;
    std::string Fliq_data;
    std::string Fliq_historico;
    int Fliq_numero = kNullInt;
    double Fliq_pag = 0;
    double Fliq_valor = 0;
    double Fvalor_liquidado = 0;
    double Fvalor_n_processado = 0;
    double Fvalor_pago = 0;
    double Fvalor_pagon = 0;
    double Fvalor_pagop = 0;
    double Fvalor_processado = 0;
    int Fdresp_codigo = kNullInt;
    std::string Fdestrec_codigo;
    int Fdrgrp_codigo = kNullInt;

    static const TModelTable& ModelTable();
};

using TSpConPagamentoResLiquidacaosList = TModelListOf<TSpConPagamentoResLiquidacao>;
inline constexpr const char* kSpConPagamentoResLiquidacaosMember = "spConPagamentoResLiquidacaos";
