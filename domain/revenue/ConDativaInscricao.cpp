#include "domain/revenue/ConDativaInscricao.hpp"

const std::vector<TEmpColumn>& TConDativaInscricao::Columns() {
    using T = TConDativaInscricao;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fano_inscricao, "ano_inscricao", "anoInscricao", W::AsIs),
        EmpField(&T::Fano_referencia, "ano_referencia", "anoReferencia", W::AsIs),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::AsIs),
        EmpField(&T::Fcg_identificacao, "cg_identificacao", "cgIdentificacao", W::TextKept),
        EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::AsIs),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Fdat_codigo, "dat_codigo", "datCodigo", W::AsIs),
        EmpField(&T::Fdat_descricao, "dat_descricao", "datDescricao", W::TextKept),
        EmpField(&T::Fdat_nrprocesso, "dat_nrprocesso", "datNrprocesso", W::TextKept),
        EmpField(&T::Fdat_saldo_inicial, "dat_saldo_inicial", "datSaldoInicial", W::Amount),
        EmpField(&T::Fdat_tipo, "dat_tipo", "datTipo", W::AsIs),
        EmpField(&T::Fdat_tipo_inscricao, "dat_tipo_inscricao", "datTipoInscricao",
                 W::TextKept),
        EmpField(&T::Fdat_valor, "dat_valor", "datValor", W::Amount),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_receita, "id_receita", "idReceita", W::AsIs),
        EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", "lvrRazaoPatr", W::ReadOnly),
        EmpField(&T::Fmes, "mes", "mes", W::AsIs),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
        EmpField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo", W::TextKept),
        EmpField(&T::Fpln_codigo_tce_mt_credito, "pln_codigo_tce_mt_credito",
                 "plnCodigoTceMtCredito", W::ReadOnly),
        EmpField(&T::Fpln_codigo_tce_mt_debito, "pln_codigo_tce_mt_debito",
                 "plnCodigoTceMtDebito", W::ReadOnly),
        EmpField(&T::Fprotocolo, "protocolo", "protocolo", W::ReadOnly),
        EmpField(&T::Freo_codigo_formatado, "reo_codigo_formatado", "reoCodigoFormatado",
                 W::TextKept),
        EmpField(&T::Freo_codreduzido, "reo_codreduzido", "reoCodreduzido", W::AsIs),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Freo_descricao, "reo_descricao", "reoDescricao", W::ReadOnly)};
    return columns;
}

const TModelTable& TConDativaInscricao::ModelTable() {
    static const TModelTable table =
        EmpModelTable<TConDativaInscricao>("TConDativaInscricao", Columns());
    return table;
}
