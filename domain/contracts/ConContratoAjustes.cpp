/*
 * Ties each adjustment member to its column and JSON name in a table built on the first call and
 * then shared; a column missing here would not be part of the record's mapping.
 */
#include "domain/contracts/ConContratoAjustes.hpp"

const TModelTable& TConContratoAjustes::ModelTable() {
    using T = TConContratoAjustes;
    static const TModelTable table = MakeModelTable<T>(
        "TConContratoAjustes", std::nullopt, std::nullopt,
        {JsonField(&T::Fcont_ano, "cont_ano", "contAno"),
         JsonField(&T::Fcont_numero, "cont_numero", "contNumero"),
         JsonField(&T::Fcont_tipo, "cont_tipo", "contTipo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_contrato, "id_contrato", "idContrato"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo")});
    return table;
}
