#include "domain/restos_payments/ConPagamentoRestosAnulFonte.hpp"

const std::vector<TEmpColumn>& TConPagamentoRestosAnulFonte::Columns() {
    using T = TConPagamentoRestosAnulFonte;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanulado, "anulado", "anulado", W::Amount),
        EmpField(&T::Fccl_numero_cheque, "ccl_numero_cheque", "cclNumeroCheque", W::Text),
        EmpField(&T::Fccl_numero_doc, "ccl_numero_doc", "cclNumeroDoc", W::Text),
        EmpField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo", W::AsIs),
        EmpField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido", W::NullBelow1),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fdoc_codigo, "doc_codigo", "docCodigo", W::NullBelow1),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", "iduso", W::AsIs),
        EmpField(&T::Fid_pagamento, "id_pagamento", "idPagamento", W::AsIs),
        EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
        EmpField(&T::Fseq, "seq", "seq", W::ReadOnly),
        EmpField(&T::Ftce_codigo, "tce_codigo", "tceCodigo", W::NullBelow1),
        EmpField(&T::Ftipo, "tipo", "tipo", W::Text)};
    return columns;
}
