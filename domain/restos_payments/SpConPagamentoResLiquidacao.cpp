/*
 * Describes a result row of the procedure to the model framework: each entry ties a struct field
 * to its database column and to a second, camel-case name. ModelTable builds the description on
 * its first call and hands the same one to later callers. The DAO's select names the same columns,
 * so a column added or renamed here has to change there too.
 */
#include "domain/restos_payments/SpConPagamentoResLiquidacao.hpp"

const TModelTable& TSpConPagamentoResLiquidacao::ModelTable() {
    using T = TSpConPagamentoResLiquidacao;
    using W = TEmpWrite;
    // The field's type comes from the member pointer, so a wrong field name fails to compile,
    // while a misspelled column string compiles unnoticed. No entry has a mode that takes a value
    // from a request; liq_data is marked Date although its field is a std::string.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdesdobramento, "desdobramento", "desdobramento", W::ReadOnly),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::ReadOnly),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::ReadOnly),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::ReadOnly),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", "fonte", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", "iduso", W::ReadOnly),
        EmpField(&T::Fliq_data, "liq_data", "liqData", W::Date),
        EmpField(&T::Fliq_historico, "liq_historico", "liqHistorico", W::ReadOnly),
        EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::ReadOnly),
        EmpField(&T::Fliq_pag, "liq_pag", "liqPag", W::ReadOnly),
        EmpField(&T::Fliq_valor, "liq_valor", "liqValor", W::ReadOnly),
        EmpField(&T::Fvalor_liquidado, "valor_liquidado", "valorLiquidado", W::ReadOnly),
        EmpField(&T::Fvalor_n_processado, "valor_n_processado", "valorNProcessado", W::ReadOnly),
        EmpField(&T::Fvalor_pago, "valor_pago", "valorPago", W::ReadOnly),
        EmpField(&T::Fvalor_pagon, "valor_pagon", "valorPagon", W::ReadOnly),
        EmpField(&T::Fvalor_pagop, "valor_pagop", "valorPagop", W::ReadOnly),
        EmpField(&T::Fvalor_processado, "valor_processado", "valorProcessado", W::ReadOnly),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::ReadOnly),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::ReadOnly),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::ReadOnly)};
    // Built after the columns it reads, and static like them, so the reference returned stays
    // valid for later callers.
    static const TModelTable table =
        EmpModelTable<TSpConPagamentoResLiquidacao>("TSpConPagamentoResLiquidacao", columns);
    return table;
}
