#pragma once
#include <vector>

#include "domain/payments/PaymentAnnulSource.hpp"
#include "framework/ModelList.hpp"

// The annulled part of one source row of a restos payment (CON_PAGAMENTO_RESTOS_ANUL_FONTE),
// read for the annulment's detail. It has no VALOR; the cheque number is a text here.
struct TConPagamentoRestosAnulFonte : TPagamentoAnulFonteComum<TConPagamentoRestosAnulFonte> {
    int Femp_ano = kNullInt;
    int Fid_pagamento = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPagamentoRestosAnulFonte>("TConPagamentoRestosAnulFonte");
    }
    static const std::vector<TEmpColumn>& Columns() {
        using T = TConPagamentoRestosAnulFonte;
        using W = TEmpWrite;
        static const std::vector<TEmpColumn> columns =
            EmpJoin({{EmpField(&T::Fanulado, "anulado", W::Amount),
                      EmpField(&T::Fccl_numero_cheque, "ccl_numero_cheque", W::Text),
                      EmpField(&T::Fccl_numero_doc, "ccl_numero_doc", W::Text),
                      EmpField(&T::Fcoc_codigo, "coc_codigo", W::AsIs),
                      EmpField(&T::Fcod_reduzido, "cod_reduzido", W::NullBelow1),
                      EmpField(&T::Fdesdobramento, "desdobramento", W::AsIs),
                      EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::Text),
                      EmpField(&T::Fdoc_codigo, "doc_codigo", W::NullBelow1),
                      EmpField(&T::Fdresp_codigo, "dresp_codigo", W::AsIs),
                      EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::AsIs),
                      EmpField(&T::Femp_ano, "emp_ano", W::AsIs)},
                     KeyColumns(),
                     {EmpField(&T::Fid_pagamento, "id_pagamento", W::AsIs),
                      EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
                      EmpField(&T::Fseq, "seq", W::ReadOnly),
                      EmpField(&T::Ftce_codigo, "tce_codigo", W::NullBelow1),
                      EmpField(&T::Ftipo, "tipo", W::Text)}});
        return columns;
    }
};

using TConPagamentoRestosAnulFonteArrayList = TModelListOf<TConPagamentoRestosAnulFonte>;
inline constexpr const char* kConPagamentoRestosAnulFonteArrayMember =
    "conPagamentoRestosAnulFonteArray";
