/*
 * Maps the source rows of a payment annulment once, member by member, to their database column,
 * JSON name and write rule, and builds the model's table from that same list, so that saving and
 * JSON can't drift apart.
 */
#include "domain/payments/ConPagamentoAnulFonte.hpp"

// A new stored field needs an entry here as well as a member in the struct; without the entry it
// is neither written nor part of the model table. The write rule decides what is sent to the
// database for a value, so changing one alters what is stored. Besides the descriptions, the row's
// own id is read only, while id_pagamentoanu, the link to the annulment, is written.
const std::vector<TEmpColumn>& TConPagamentoAnulFonte::Columns() {
    using T = TConPagamentoAnulFonte;
    using W = TEmpWrite;
    // In the order of the upsert's columns; the descriptions are read only.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fpanu_numero, "panu_numero", "panuNumero", W::AsIs),
        EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fseq, "seq", "seq", W::AsIs),
        EmpField(&T::Ftipo, "tipo", "tipo", W::Text),
        EmpField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo", W::AsIs),
        EmpField(&T::Fiduso, "iduso", "iduso", W::ZeroBelow1),
        EmpField(&T::Ffonte, "fonte", "fonte", W::AsIs),
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
        EmpField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido", W::NullBelow1),
        EmpField(&T::Fanulado, "anulado", "anulado", W::Amount),
        EmpField(&T::Ftce_codigo, "tce_codigo", "tceCodigo", W::NullBelow1),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fdoc_codigo, "doc_codigo", "docCodigo", W::NullBelow0),
        EmpField(&T::Fccl_numero_doc, "ccl_numero_doc", "cclNumeroDoc", W::Text),
        EmpField(&T::Fccl_numero_cheque, "ccl_numero_cheque", "cclNumeroCheque", W::Text),
        EmpField(&T::Fid_pagamentoanu, "id_pagamentoanu", "idPagamentoanu", W::AsIs),
        EmpField(&T::Fnum_dam, "num_dam", "numDam", W::Text),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Freo_descricao, "reo_descricao", "reoDescricao", W::ReadOnly),
        EmpField(&T::Ftce_descricao, "tce_descricao", "tceDescricao", W::ReadOnly),
        EmpField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao", W::ReadOnly),
        EmpField(&T::Fdoc_documento, "doc_documento", "docDocumento", W::ReadOnly),
        EmpField(&T::Ffonte_descricao, "fonte_descricao", "fonteDescricao", W::ReadOnly),
        EmpField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao", W::ReadOnly),
        EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento", W::ReadOnly),
        EmpField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao", W::ReadOnly)};
    // The list is built on the first call and shared afterwards, so the returned reference stays
    // valid for the whole run.
    return columns;
}

const TModelTable& TConPagamentoAnulFonte::ModelTable() {
    // Being local, it is built on first use, after Columns() has filled its own list, whatever the
    // order in which other globals start.
    static const TModelTable table =
        EmpModelTable<TConPagamentoAnulFonte>("TConPagamentoAnulFonte", Columns());
    return table;
}
