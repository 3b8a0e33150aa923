/*
 * Ties each field of a signatory's organ and unit to its column name and its JSON name.
 */
#include "signatures/ConAssinaturasOrgao.hpp"

const TModelTable& TConAssinaturasOrgao::ModelTable() {
    using T = TConAssinaturasOrgao;
    // Built once, on the first call, and shared from then on. The column names have to match those
    // the list selects, the computed org_descricao included.
    static const TModelTable table = MakeModelTable<T>(
        "TConAssinaturasOrgao", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fcodigo_assinatura, "codigo_assinatura", "codigoAssinatura"),
         JsonField(&T::Forg_orgao, "org_orgao", "orgOrgao"),
         JsonField(&T::Forg_unidade, "org_unidade", "orgUnidade"),
         JsonField(&T::Fresp_padrao_emp, "resp_padrao_emp", "respPadraoEmp"),
         JsonField(&T::Fresp_padrao_liq, "resp_padrao_liq", "respPadraoLiq"),
         JsonField(&T::Fresp_padrao_pag, "resp_padrao_pag", "respPadraoPag"),
         JsonField(&T::Forg_descricao, "org_descricao", "orgDescricao")});
    return table;
}
