#include "domain/registers/Con_tipo_despesaModel.hpp"

const TModelTable& TConTipoDespesa::ModelTable() {
    using T = TConTipoDespesa;
    static const TModelTable table =
        MakeModelTable<T>("TConTipoDespesa", std::nullopt, std::nullopt,
                          {JsonField(&T::Fdatamod, "datamod", "datamod"),
                           JsonField(&T::Ftdes_codigo, "tdes_codigo", "tdesCodigo"),
                           JsonField(&T::Ftdes_descricao, "tdes_descricao", "tdesDescricao"),
                           JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}
