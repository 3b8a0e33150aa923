#include "domain/registers/Con_tipo_conta_extra_ajustesModel.hpp"

const TModelTable& TConTipoContaExtraAjustes::ModelTable() {
    using T = TConTipoContaExtraAjustes;
    static const TModelTable table = MakeModelTable<T>(
        "TConTipoContaExtraAjustes", std::nullopt, std::nullopt,
        {JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Ftce_codigo, "tce_codigo", "tceCodigo"),
         JsonField(&T::Fespecificacao, "especificacao", "especificacao")});
    return table;
}
