#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// One liquidation a restos payment pays (CON_PAGAMENTO_RESTOS_LIQUIDACAO): which liquidation of
// the commitment (0: its processed balance), from which funding source, how much, and how much
// of it was annulled. SEQ numbers the rows of one payment number of the commitment; the
// history is computed by the lists.
struct TConPagamentoRestosLiquidacao : TModel<TConPagamentoRestosLiquidacao> {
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
    int Fid_pagamento = kNullInt;
    int Fliq_numero = kNullInt;
    double Fliq_valor = 0;
    double Fliq_valor_anulado = 0;
    int Fpag_numero = kNullInt;
    int Fseq = kNullInt;
    int Fid_empenho = kNullInt;
    std::string Fliq_historico;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPagamentoRestosLiquidacao>("TConPagamentoRestosLiquidacao");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentoRestosLiquidacaosList = TModelListOf<TConPagamentoRestosLiquidacao>;
inline constexpr const char* kConPagamentoRestosLiquidacaosMember =
    "conPagamentoRestosLiquidacaos";
