/*
 * Maps the fields of a benefit record to their database columns and JSON names, for reading and
 * writing alike. Its own keys, the accountability columns and the commitment's date, value and
 * creditor name are joined into one list.
 */
#include "domain/payments/ConBeneficios.hpp"

#include "domain/document_flow/ChildRows.hpp"

const std::vector<TEmpColumn>& TConBeneficios::Columns() {
    using T = TConBeneficios;
    using W = TEmpWrite;
    // Built once and returned by reference. The last group is ReadOnly: those values are shown
    // with the record but not written back.
    static const std::vector<TEmpColumn> columns =
        TChildRows::Join({{EmpField(&T::Fcodigo, "codigo", "codigo", W::AsIs),
                           EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
                           EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
                           EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
                           EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
                           EmpField(&T::Fcdpessoa, "cdpessoa", "cdpessoa", W::AsIs)},
                          AccountabilityColumns(),
                          {EmpField(&T::Femp_data, "emp_data", "empData", W::ReadOnly),
                           EmpField(&T::Femp_valor, "emp_valor", "empValor", W::ReadOnly),
                           EmpField(&T::Fcre_nome, "cre_nome", "creNome", W::ReadOnly)}});
    return columns;
}
