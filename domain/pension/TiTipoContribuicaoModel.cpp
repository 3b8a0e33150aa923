#include "domain/pension/TiTipoContribuicaoModel.hpp"

const TModelTable& TTiTipoContribuicaoModelClass::ModelTable() {
    using M = TTiTipoContribuicaoModelClass;
    static const TModelTable table = MakeModelTable<M>(
        "TTiTipoContribuicaoModelClass", TTableName{"TI_TIPO_CONTRIBUICAO", false},
        TTableMatching{""},
        {Field(&M::Ftcontrib_codigo, "tcontrib_codigo", "tcontribCodigo", fstInteger,
               pfKey | pfRequired),
         Field(&M::Ftcontrib_descricao, "tcontrib_descricao", "tcontribDescricao", fstString)});
    return table;
}
