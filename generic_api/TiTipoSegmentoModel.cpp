/*
 * Maps the segment types to their table, with codigo and exe_ano together as the required key.
 */
#include "generic_api/TiTipoSegmentoModel.hpp"

const TModelTable& TTiTipoSegmentoModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TTiTipoSegmentoModelClass>(
        "TTiTipoSegmentoModelClass", TTableName{"TI_TIPO_SEGMENTO", false}, TTableMatching{""},
        {Field(&TTiTipoSegmentoModelClass::Fcodigo, "codigo", "codigo", fstInteger,
               pfKey | pfRequired),
         Field(&TTiTipoSegmentoModelClass::Fexe_ano, "exe_ano", "exeAno", fstInteger,
               pfKey | pfRequired),
         Field(&TTiTipoSegmentoModelClass::Fdescricao, "descricao", "descricao", fstString)});
    return table;
}
