#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// The annulled part of one source row of a restos payment (CON_PAGAMENTO_RESTOS_ANUL_FONTE),
// read for the annulment's detail. It has no VALOR; the cheque number is a text here.
struct TConPagamentoRestosAnulFonte : TModel<TConPagamentoRestosAnulFonte> {
    double Fanulado = 0;
    std::string Fccl_numero_cheque;
    std::string Fccl_numero_doc;
    int Fcoc_codigo = kNullInt;
    int Fcod_reduzido = kNullInt;
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdoc_codigo = kNullInt;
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

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentoRestosAnulFonteArrayList = TModelListOf<TConPagamentoRestosAnulFonte>;
inline constexpr const char* kConPagamentoRestosAnulFonteArrayMember =
    "conPagamentoRestosAnulFonteArray";
