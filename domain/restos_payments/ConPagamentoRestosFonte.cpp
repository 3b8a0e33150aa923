/*
 * Builds the column list of a restos payment's source rows once, adding the commitment's year to
 * the shared source columns.
 */
#include "domain/restos_payments/ConPagamentoRestosFonte.hpp"

const std::vector<TEmpColumn>& TConPagamentoRestosFonte::Columns() {
    using T = TConPagamentoRestosFonte;
    static const std::vector<TEmpColumn> columns = SourceColumns(
        {.Dresp = TEmpWrite::AsIs,
         .Seq = TEmpWrite::ReadOnly,
         .AfterDrgrp = {EmpField(&T::Femp_ano, "emp_ano", "empAno", TEmpWrite::AsIs)}});
    return columns;
}
