/*
 * Describes the record to the model framework in two layers: Columns ties each field to its
 * database column and write mode, and ModelTable wraps that same vector into the table the
 * framework uses. Both are built once, on first use, and returned by reference.
 */
#include "domain/revenue/ConDativaInscricao.hpp"

const std::vector<TEmpColumn>& TConDativaInscricao::Columns() {
    using T = TConDativaInscricao;
    using W = TEmpWrite;
    // The mode decides how a column is treated on a write, so choose it with care for a new field.
    // The id, the protocol, the ledger numbers, the two TCE codes and reo_descricao are ReadOnly;
    // datamod and usuario have modes of their own, Today and User, instead of AsIs; the two money
    // columns use Amount.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fano_inscricao, "ano_inscricao", W::AsIs),
        EmpField(&T::Fano_referencia, "ano_referencia", W::AsIs),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::AsIs),
        EmpField(&T::Fcg_identificacao, "cg_identificacao", W::TextKept),
        EmpField(&T::Fcre_codigo, "cre_codigo", W::AsIs),
        EmpField(&T::Fdatamod, "datamod", W::Today),
        EmpField(&T::Fdat_codigo, "dat_codigo", W::AsIs),
        EmpField(&T::Fdat_descricao, "dat_descricao", W::TextKept),
        EmpField(&T::Fdat_nrprocesso, "dat_nrprocesso", W::TextKept),
        EmpField(&T::Fdat_saldo_inicial, "dat_saldo_inicial", W::Amount),
        EmpField(&T::Fdat_tipo, "dat_tipo", W::AsIs),
        EmpField(&T::Fdat_tipo_inscricao, "dat_tipo_inscricao", W::TextKept),
        EmpField(&T::Fdat_valor, "dat_valor", W::Amount),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_receita, "id_receita", W::AsIs),
        EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", W::ReadOnly),
        EmpField(&T::Fmes, "mes", W::AsIs),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
        EmpField(&T::Fpcasp_codigo, "pcasp_codigo", W::TextKept),
        EmpField(&T::Fpln_codigo_tce_mt_credito, "pln_codigo_tce_mt_credito", W::ReadOnly),
        EmpField(&T::Fpln_codigo_tce_mt_debito, "pln_codigo_tce_mt_debito", W::ReadOnly),
        EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
        EmpField(&T::Freo_codigo_formatado, "reo_codigo_formatado", W::TextKept),
        EmpField(&T::Freo_codreduzido, "reo_codreduzido", W::AsIs),
        EmpField(&T::Fusuario, "usuario", W::User),
        EmpField(&T::Freo_descricao, "reo_descricao", W::ReadOnly)};
    return columns;
}

const TModelTable& TConDativaInscricao::ModelTable() {
    // The first call runs Columns inside this initializer, so the vector is complete before the
    // table reads it. Columns must therefore never call ModelTable, since re-entering a static's
    // initialization is undefined behaviour.
    static const TModelTable table =
        EmpModelTable<TConDativaInscricao>("TConDativaInscricao", Columns());
    return table;
}
