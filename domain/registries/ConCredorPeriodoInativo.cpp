#include "domain/registries/ConCredorPeriodoInativo.hpp"

const TModelTable& TConCredorPeriodoInativo::ModelTable() {
    using T = TConCredorPeriodoInativo;
    static const TModelTable table =
        MakeModelTable<T>("TConCredorPeriodoInativo", std::nullopt, std::nullopt,
                          {JsonField(&T::Fper_codigo, "per_codigo", "perCodigo"),
                           JsonField(&T::Fper_cre_codigo, "per_cre_codigo", "perCreCodigo"),
                           JsonField(&T::Fper_datafinal, "per_datafinal", "perDatafinal"),
                           JsonField(&T::Fper_datainicial, "per_datainicial", "perDatainicial"),
                           JsonField(&T::Fper_motivo, "per_motivo", "perMotivo"),
                           JsonField(&T::Fcre_nome, "cre_nome", "creNome")});
    return table;
}
