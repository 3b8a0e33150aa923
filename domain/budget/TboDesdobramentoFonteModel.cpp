/*
 * Ties each member of the breakdown to its column name and its JSON name, in the one table from
 * which model lists, filters and JSON answers take the names.
 */
#include "domain/budget/TboDesdobramentoFonteModel.hpp"

const TModelTable& TTboDesdobramentoFonte::ModelTable() {
    using T = TTboDesdobramentoFonte;
    // Built on the first call and shared by later ones; C++ guards that first initialisation
    // between threads.
    static const TModelTable table =
        MakeModelTable<T>("TTboDesdobramentoFonte", std::nullopt, std::nullopt,
                          {JsonField(&T::Falterou_plano, "alterou_plano", "alterouPlano"),
                           JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Fdescricao, "descricao", "descricao"),
                           JsonField(&T::Fdetalhamento, "detalhamento", "detalhamento"),
                           JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
                           JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
                           JsonField(&T::Fdescricao_detalhamento, "descricao_detalhamento",
                                     "descricaoDetalhamento")});
    return table;
}
