#include "domain/revenue/ConSelContasextras.hpp"

const std::vector<TEmpColumn>& TConSelContasextras::Columns() {
    using T = TConSelContasextras;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdata_inativacao, "data_inativacao", "dataInativacao", W::Date),
        EmpField(&T::Fdescricao, "descricao", "descricao", W::ReadOnly),
        EmpField(&T::Fdescricao_grupo, "descricao_grupo", "descricaoGrupo", W::ReadOnly),
        EmpField(&T::Fentidade, "entidade", "entidade", W::ReadOnly),
        EmpField(&T::Fgrupo, "grupo", "grupo", W::ReadOnly),
        EmpField(&T::Finativar_conta, "inativar_conta", "inativarConta", W::ReadOnly),
        EmpField(&T::Fordem, "ordem", "ordem", W::ReadOnly),
        EmpField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo", W::ReadOnly),
        EmpField(&T::Fpln_cod_tce_mt, "pln_cod_tce_mt", "plnCodTceMt", W::ReadOnly),
        EmpField(&T::Fpnl_codigo_formatado, "pnl_codigo_formatado", "pnlCodigoFormatado",
                 W::ReadOnly),
        EmpField(&T::Fpnl_codreduzido, "pnl_codreduzido", "pnlCodreduzido", W::ReadOnly),
        EmpField(&T::Fpnl_consolidado, "pnl_consolidado", "pnlConsolidado", W::ReadOnly),
        EmpField(&T::Fpnl_tipo, "pnl_tipo", "pnlTipo", W::ReadOnly),
        EmpField(&T::Fpnl_tipo_sicom, "pnl_tipo_sicom", "pnlTipoSicom", W::ReadOnly),
        EmpField(&T::Ftce_duodecimo, "tce_duodecimo", "tceDuodecimo", W::ReadOnly),
        EmpField(&T::Ftce_obrig_patr, "tce_obrig_patr", "tceObrigPatr", W::ReadOnly),
        EmpField(&T::Ftipo_conta_corrente, "tipo_conta_corrente", "tipoContaCorrente",
                 W::ReadOnly)};
    return columns;
}

const TModelTable& TConSelContasextras::ModelTable() {
    static const TModelTable table = EmpModelTable<TConSelContasextras>("TConSelContasextras",
                                                                        Columns());
    return table;
}
