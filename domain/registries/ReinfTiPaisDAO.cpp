#include "domain/registries/ReinfTiPaisDAO.hpp"

const TModelTable& TReinfTiPais::ModelTable() {
    using T = TReinfTiPais;
    static const TModelTable table =
        MakeModelTable<T>("TReinfTiPais", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Fdt_final, "dt_final", "dtFinal"),
                           JsonField(&T::Fdt_inicial, "dt_inicial", "dtInicial"),
                           JsonField(&T::Fid, "id", "id"), JsonField(&T::Fnome, "nome", "nome")});
    return table;
}

namespace ReinfTiPaisDAODetail {

const TLookupSpec kLookup{
    .Member = "reinfTiPaisArray",
    .DetailGuard = false,
    .CountFallback = false,
    .CountKey = "ID",
    .Build = [](const TLookupContext&) {
        return TLookupSql{.Source =
                              "SELECT RTP.ID, RTP.CODIGO, RTP.NOME, RTP.DT_INICIAL, RTP.DT_FINAL "
                              "FROM REINF_TI_PAIS RTP"};
    }};

}  // namespace ReinfTiPaisDAODetail

TLookupResult<TReinfTiPais> TReinfTiPaisDAO::getReinfTiPais(TRequestRef Req) {
    return ReadLookup<TReinfTiPais>(ReinfTiPaisDAODetail::kLookup, Connection(), Req);
}
