#include "domain/payments/ConBeneficios.hpp"

const std::vector<TEmpColumn>& TConBeneficios::Columns() {
    using T = TConBeneficios;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcodigo, "codigo", "codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Fid_empenho, "id_empenho", "idEmpenho", W::AsIs),
        EmpField(&T::Fcdpessoa, "cdpessoa", "cdpessoa", W::AsIs),
        EmpField(&T::Fdata_prestacao_contas, "data_prestacao_contas", "dataPrestacaoContas",
                 W::Date),
        EmpField(&T::Fvalor_prestacao_contas, "valor_prestacao_contas", "valorPrestacaoContas",
                 W::Amount),
        EmpField(&T::Faprovacao_prestacao_contas, "aprovacao_prestacao_contas",
                 "aprovacaoPrestacaoContas", W::Text),
        EmpField(&T::Fmot_naprov_prestacao_contas, "mot_naprov_prestacao_contas",
                 "motNaprovPrestacaoContas", W::Text),
        EmpField(&T::Fprovidencias_prestacao_contas, "providencias_prestacao_contas",
                 "providenciasPrestacaoContas", W::Text),
        EmpField(&T::Femp_data, "emp_data", "empData", W::ReadOnly),
        EmpField(&T::Femp_valor, "emp_valor", "empValor", W::ReadOnly),
        EmpField(&T::Fcre_nome, "cre_nome", "creNome", W::ReadOnly)};
    return columns;
}
