/*
 * Ties each member of the note to two names, a snake_case one and the camelCase one of its JSON,
 * in a table shared by all callers.
 */
#include "reports/legal/LrfAnexoNotaExplicativa.hpp"

const TModelTable& TLrfAnexoNotaExplicativa::ModelTable() {
    using T = TLrfAnexoNotaExplicativa;
    // Built once, on the first call, and returned by reference afterwards. Each entry gives
    // member, snake_case name and JSON name, so Fent_codigo pairs "ent_codigo" with "entCodigo".
    // The controller's validation reports its errors under the JSON names, so renaming one here
    // means changing it there too.
    static const TModelTable table = MakeModelTable<T>(
        "TLrfAnexoNotaExplicativa", std::nullopt, std::nullopt,
        {JsonField(&T::Fconsolidado, "consolidado", "consolidado"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fenvio, "envio", "envio"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_chave, "id_chave", "idChave"),
         JsonField(&T::Finformacaoadicional, "informacaoadicional", "informacaoadicional"),
         JsonField(&T::Flinha, "linha", "linha"),
         JsonField(&T::Fnota_explicativa, "nota_explicativa", "notaExplicativa"),
         JsonField(&T::Fnumero, "numero", "numero"),
         JsonField(&T::Fperiodo, "periodo", "periodo"),
         JsonField(&T::Fpor_ug, "por_ug", "porUg"),
         JsonField(&T::Fsem_movimento, "sem_movimento", "semMovimento"),
         JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Fnota_detalhada, "nota_detalhada", "notaDetalhada"),
         JsonField(&T::Flinha_descricao, "linha_descricao", "linhaDescricao"),
         JsonField(&T::Fchave_descricao, "chave_descricao", "chaveDescricao")});
    return table;
}
