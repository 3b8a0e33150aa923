/*
 * Ties each TInfo member to its column name and its JSON name in one table, built on the first
 * call and shared by later ones. The maker-machine flag is listed for the answer but marked as not
 * persisted.
 */
#include "domain/entities/Info.hpp"

const TModelTable& TInfo::ModelTable() {
    using T = TInfo;
    static const TModelTable table = MakeModelTable<T>(
        "TInfo", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "idSistema"),
         JsonField(&T::FVersaoSistema, "VersaoSistema", "versaoSistema"),
         JsonField(&T::Fcnpj, "cnpj", "cnpj"),
         JsonField(&T::FVesaoBanco, "VesaoBanco", "versaoBanco"),
         JsonField(&T::FVesaoBancoRelease, "VesaoBancoRelease", "versaoBancoRelease"),
         JsonField(&T::Fis_maquina_brisden, "is_maquina_brisden", "isMaquinaBrisden",
                   pfNotPersisted)});
    return table;
}
