/*
 * Maps the publishable report between its three forms: the struct, the columns of the catalogue
 * query and the JSON keys of the answers.
 */
#include "reports/RelatoriosPublicacao.hpp"

const TModelTable& TrelatoriosPublicacao::ModelTable() {
    using T = TrelatoriosPublicacao;
    // Built once, on the first call, and shared afterwards. Each entry pairs a field with its
    // lower-case column name and its JSON key; the key "idRelPubicacao" is also written by the
    // publication menu, so its spelling must change in both places.
    static const TModelTable table = MakeModelTable<T>(
        "TrelatoriosPublicacao", std::nullopt, std::nullopt,
        {JsonField(&T::Fidgrupo, "idgrupo", "idgrupo"),
         JsonField(&T::Fgrupo, "grupo", "grupo"),
         JsonField(&T::Ftag_relatorio, "tagrelatorio", "tagRelatorio"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fenviar, "enviar", "enviar"),
         JsonField(&T::FidRelPubicacao, "idrelpubicacao", "idRelPubicacao"),
         JsonField(&T::Fconsolidado, "consolidado", "consolidado"),
         JsonField(&T::Fstrentidadesselecionadas, "strentidadesselecionadas",
                   "strentidadesselecionadas"),
         JsonField(&T::Fgrupo_Menu, "grupo_menu", "grupoMenu"),
         JsonField(&T::Fvalidar_Relatorio, "validar_relatorio", "validarRelatorio")});
    return table;
}
