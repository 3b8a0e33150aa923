/*
 * Ties the members of a contract item to column names and JSON keys, so generic code can fill and
 * write the record without knowing its type. The table is a function static, built on the first
 * call and shared by later ones.
 */
#include "domain/contracts/ConContratoItens.hpp"

const TModelTable& TConContratoItens::ModelTable() {
    using T = TConContratoItens;
    // Names with an underscore turn camel-case in JSON (cont_numero becomes contNumero), while
    // those without one, such as cdproduto, stay the same.
    static const TModelTable table = MakeModelTable<T>(
        "TConContratoItens", std::nullopt, std::nullopt,
        {JsonField(&T::Fcdlicitacao, "cdlicitacao", "cdlicitacao"),
         JsonField(&T::Fcdmemorando, "cdmemorando", "cdmemorando"),
         JsonField(&T::Fcdproduto, "cdproduto", "cdproduto"),
         JsonField(&T::Fcdunidade, "cdunidade", "cdunidade"),
         JsonField(&T::Fcont_numero, "cont_numero", "contNumero"),
         JsonField(&T::Fcont_tipo, "cont_tipo", "contTipo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_contrato, "id_contrato", "idContrato"),
         JsonField(&T::Fnmproduto, "nmproduto", "nmproduto"),
         JsonField(&T::Fnmunidade, "nmunidade", "nmunidade"),
         JsonField(&T::Fqtd_licitada, "qtd_licitada", "qtdLicitada"),
         JsonField(&T::Fvl_total, "vl_total", "vlTotal"),
         JsonField(&T::Fvl_unitario, "vl_unitario", "vlUnitario")});
    return table;
}
