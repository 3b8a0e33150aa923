/*
 * Maps the communication types to their table; id is the required key, while codigo is an ordinary
 * integer.
 */
#include "generic_api/TiTipoComunicacaoModel.hpp"

// Returns the same static table on each call, so callers share one description.
const TModelTable& TTiTipoComunicacaoModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TTiTipoComunicacaoModelClass>(
        "TTiTipoComunicacaoModelClass", TTableName{"TI_TIPO_COMUNICACAO", false},
        TTableMatching{""},
        {Field(&TTiTipoComunicacaoModelClass::Fid, "id", "id", fstInteger, pfKey | pfRequired),
         Field(&TTiTipoComunicacaoModelClass::Fcodigo, "codigo", "codigo", fstInteger),
         Field(&TTiTipoComunicacaoModelClass::Fdescricao, "descricao", "descricao", fstString)});
    return table;
}
