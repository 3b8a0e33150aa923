#include "domain/revenue/ConLancMovExtraVinc.hpp"

const std::vector<TEmpColumn>& TConLancMovExtraVinc::Columns() {
    using T = TConLancMovExtraVinc;
    using W = TEmpWrite;
    // The receipt columns and ID_NOTA depend on the kind of link and SEQUENCIA on the write:
    // the data access sets their values itself.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte", W::AsIs),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::AsIs),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::AsIs),
        EmpField(&T::Fent_codigo_ext, "ent_codigo_ext", "entCodigoExt", W::AsIs),
        EmpField(&T::Fent_codigo_rec, "ent_codigo_rec", "entCodigoRec", W::AsIs),
        EmpField(&T::Fexe_ano_ext, "exe_ano_ext", "exeAnoExt", W::AsIs),
        EmpField(&T::Fexe_ano_rec, "exe_ano_rec", "exeAnoRec", W::AsIs),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos", W::Text),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_movnlancext, "id_movnlancext", "idMovnlancext", W::AsIs),
        EmpField(&T::Fid_movnlancrec, "id_movnlancrec", "idMovnlancrec", W::NullBelow1),
        EmpField(&T::Fid_nota, "id_nota", "idNota", W::AsIs),
        EmpField(&T::Fmov_nlanc_ext, "mov_nlanc_ext", "movNlancExt", W::AsIs),
        EmpField(&T::Fmov_nlanc_rec, "mov_nlanc_rec", "movNlancRec", W::AsIs),
        EmpField(&T::Fmov_valor, "mov_valor", "movValor", W::Amount),
        EmpField(&T::Fmov_valor_anulado, "mov_valor_anulado", "movValorAnulado", W::Amount),
        EmpField(&T::Fpln_codigo, "pln_codigo", "plnCodigo", W::AsIs),
        EmpField(&T::Fsequencia, "sequencia", "sequencia", W::AsIs),
        EmpField(&T::Ftce_codigo, "tce_codigo", "tceCodigo", W::AsIs),
        EmpField(&T::Fmov_historicopag, "mov_historicopag", "movHistoricopag", W::ReadOnly),
        EmpField(&T::Fmov_datapag, "mov_datapag", "movDatapag", W::ReadOnly),
        EmpField(&T::Ffonte_recursospag, "fonte_recursospag", "fonteRecursospag", W::ReadOnly),
        EmpField(&T::Fmov_historicorec, "mov_historicorec", "movHistoricorec", W::ReadOnly),
        EmpField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo", W::ReadOnly),
        EmpField(&T::Fop_numero, "op_numero", "opNumero", W::ReadOnly),
        EmpField(&T::Fvalor_disponivel, "valor_disponivel", "valorDisponivel", W::ReadOnly)};
    return columns;
}

const TModelTable& TConLancMovExtraVinc::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConLancMovExtraVinc>("TConLancMovExtraVinc", Columns());
    return table;
}
