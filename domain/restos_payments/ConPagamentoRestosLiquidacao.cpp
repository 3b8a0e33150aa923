/*
 * Ties each field of a payment's liquidation row to its column name, its camelCase name and the
 * way it is written, in one list that the DAO hands to the row writer.
 */
#include "domain/restos_payments/ConPagamentoRestosLiquidacao.hpp"

const std::vector<TEmpColumn>& TConPagamentoRestosLiquidacao::Columns() {
    using T = TConPagamentoRestosLiquidacao;
    using W = TEmpWrite;
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. The ReadOnly entries are the values a caller does not supply for storing: id and seq
    // are set by the write, and liq_historico is worked out by the selects. A new field needs its
    // entry here with the right write mode.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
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
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
        EmpField(&T::Fliq_valor, "liq_valor", "liqValor", W::Amount),
        EmpField(&T::Fliq_valor_anulado, "liq_valor_anulado", "liqValorAnulado", W::Amount),
        EmpField(&T::Fpag_numero, "pag_numero", "pagNumero", W::AsIs),
        EmpField(&T::Fseq, "seq", "seq", W::ReadOnly),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fliq_historico, "liq_historico", "liqHistorico", W::ReadOnly)};
    return columns;
}
