#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// The value a payment annulment takes back from one row of its payment
// (CON_PAGAMENTO_ANUL_FONTE): TIPO "F" a funding source with its bank account COC_CODIGO (0:
// cash), "O" a budget-revenue withholding (COD_REDUZIDO), "E" an extra-budget withholding
// (TCE_CODIGO). SEQ numbers the rows of one annulment. The descriptions come only from the
// list query.
struct TConPagamentoAnulFonte : TModel<TConPagamentoAnulFonte> {
    double Fanulado = 0;
    std::string Fccl_numero_cheque;
    std::string Fccl_numero_doc;
    int Fcoc_codigo = kNullInt;
    int Fcod_reduzido = kNullInt;
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdoc_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Fdresp_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte = kNullInt;
    int Fid = kNullInt;
    int Fiduso = kNullInt;
    int Fid_pagamentoanu = kNullInt;
    int Fliq_numero = kNullInt;
    int Fpag_numero = kNullInt;
    int Fpanu_numero = kNullInt;
    int Fseq = kNullInt;
    int Ftce_codigo = kNullInt;
    std::string Ftipo;
    std::string Freo_descricao;
    std::string Ftce_descricao;
    std::string Fcoc_descricao;
    std::string Fdoc_documento;
    std::string Ffonte_descricao;
    std::string Fdresp_descricao;
    std::string Fdesc_desdobramento;
    std::string Fdestrec_descricao;
    std::string Fnum_dam;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentoAnulFontes = std::vector<std::shared_ptr<TConPagamentoAnulFonte>>;
// TConPagamentoAnulFonteArrayList: "conPagamentoAnulFonteArray" and "paginacao".
using TConPagamentoAnulFonteArrayList = TModelListOf<TConPagamentoAnulFonte>;
inline constexpr const char* kConPagamentoAnulFonteArrayMember = "conPagamentoAnulFonteArray";
