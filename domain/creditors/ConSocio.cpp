/*
 * Describes a partner's members once, pairing each with its column and JSON name, in a static
 * table built on the first call and shared by later ones.
 */
#include "domain/creditors/ConSocio.hpp"

#include "framework/LibRtti.hpp"

const TModelTable& TConSocio::ModelTable() {
    using T = TConSocio;
    static const TModelTable table = MakeModelTable<T>(
        "TConSocio", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fsoc_codigo, "soc_codigo", "socCodigo"),
         JsonField(&T::Fsoc_cpf, "soc_cpf", "socCpf"),
         JsonField(&T::Fsoc_nome, "soc_nome", "socNome"),
         JsonField(&T::Fsoc_rg, "soc_rg", "socRg")});
    return table;
}
