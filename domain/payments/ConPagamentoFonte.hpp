#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// One row of the split of a payment (CON_PAGAMENTO_FONTE): TIPO "F" a funding source paid from
// the bank account COC_CODIGO (0: cash), "O" a withholding that becomes budget revenue
// (COD_REDUZIDO), "E" one that becomes an extra-budget receipt (TCE_CODIGO). SEQ numbers the
// rows of one payment. The members after `valor` come only from the list queries, but for
// `num_dam`, which is written.
struct TConPagamentoFonte : TModel<TConPagamentoFonte> {
    double Fanulado = 0;
    int Fcoc_codigo = kNullInt;
    int Fcod_reduzido = kNullInt;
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
    int Fid_pagamento = kNullInt;
    int Fliq_numero = kNullInt;
    int Fpag_numero = kNullInt;
    int Fseq = kNullInt;
    int Ftce_codigo = kNullInt;
    std::string Ftipo;
    double Fvalor = 0;
    std::string Fdescricao;  // JSON "fonteDescricao"
    std::string Fdesc_desdobramento;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;
    double Fvalor_disponivel = 0;
    std::string Fccl_numero_doc;
    int Fccl_numero_cheque = kNullInt;
    int Fid_lvrdiario = kNullInt;
    std::string Fcoc_descricao;
    int Fdoc_codigo = kNullInt;
    std::string Fnum_dam;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentoFontes = std::vector<std::shared_ptr<TConPagamentoFonte>>;
using TConPagamentoFontesList = TModelListOf<TConPagamentoFonte>;
inline constexpr const char* kConPagamentoFontesMember = "conPagamentoFontes";
