/*
 * Maps the institution types to their table, with id, listed last, as the required key.
 */
#include "generic_api/TiTipoInstituicaoModel.hpp"

const TModelTable& TTiTipoInstituicaoModelClass::ModelTable() {
    // Initialised once on first use; the returned reference stays valid until the program ends.
    static const TModelTable table = MakeModelTable<TTiTipoInstituicaoModelClass>(
        "TTiTipoInstituicaoModelClass", TTableName{"TI_TIPO_INSTITUICAO", false},
        TTableMatching{""},
        {Field(&TTiTipoInstituicaoModelClass::Fcodigo, "codigo", "codigo", fstInteger),
         Field(&TTiTipoInstituicaoModelClass::Fdescricao, "descricao", "descricao", fstString),
         Field(&TTiTipoInstituicaoModelClass::Fid, "id", "id", fstInteger, pfKey | pfRequired)});
    return table;
}
