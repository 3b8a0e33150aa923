#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// One row of the split of a restos payment (CON_PAGAMENTO_RESTOS_FONTE): TIPO "F" a funding
// source paid from the bank account COC_CODIGO, "O" a budget withholding (COD_REDUZIDO), "E" an
// extra-budget one (TCE_CODIGO). SEQ numbers the rows of one payment. The members after `valor`
// come only from the list queries.
struct TConPagamentoRestosFonte : TModel<TConPagamentoRestosFonte> {
    double Fanulado = 0;
    int Fcoc_codigo = kNullInt;
    int Fcod_reduzido = kNullInt;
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

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentoRestosFontesList = TModelListOf<TConPagamentoRestosFonte>;
inline constexpr const char* kConPagamentoRestosFontesMember = "conPagamentoRestosFontes";

// From the exercise 2023 on, a paying source ("F") stores its national classification as the
// source itself: DRGRP_CODIGO the use, DRESP_CODIGO the source and DESTREC_CODIGO the breakdown
// in seven digits. Other rows, and rows of earlier exercises, are kept as given.
template <typename T>
void ClassifyPayingSource(T& ARow) {
    if (ARow.Fexe_ano == kNullInt || ARow.Fexe_ano <= 2022 || ARow.Ftipo != "F")
        return;
    ARow.Fdrgrp_codigo = ARow.Fiduso;
    ARow.Fdresp_codigo = ARow.Ffonte;
    std::string digits = std::to_string(ARow.Fdesdobramento == kNullInt ? 0 : ARow.Fdesdobramento);
    if (digits.size() < 7)
        digits.insert(0, 7 - digits.size(), '0');
    ARow.Fdestrec_codigo = digits;
}
