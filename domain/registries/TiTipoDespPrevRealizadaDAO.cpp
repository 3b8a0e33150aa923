#include "domain/registries/TiTipoDespPrevRealizadaDAO.hpp"

const TModelTable& TTiTipoDespPrevRealizada::ModelTable() {
    using T = TTiTipoDespPrevRealizada;
    static const TModelTable table =
        MakeModelTable<T>("TTiTipoDespPrevRealizada", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcdtipodespesa, "cdtipodespesa", "cdtipodespesa"),
                           JsonField(&T::Fnmtipodespesa, "nmtipodespesa", "nmtipodespesa")});
    return table;
}

namespace TiTipoDespPrevRealizadaDAODetail {

const TLookupSpec kGetTiTipoDespPrevRealizada{
    .Member = "tiTipoDespPrevRealizadas",
    .Shape = TLookupShape::Derived,
    .Alias = "TMP",
    .CountKey = "CDTIPODESPESA",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source = "SELECT CDTIPODESPESA, NMTIPODESPESA FROM TI_TIPO_DESP_PREV_REALIZADA"};
    }};

}  // namespace TiTipoDespPrevRealizadaDAODetail

TLookupResult<TTiTipoDespPrevRealizada> TTiTipoDespPrevRealizadaDAO::getTiTipoDespPrevRealizada(
    TRequestRef Req) {
    return ReadLookup<TTiTipoDespPrevRealizada>(
        TiTipoDespPrevRealizadaDAODetail::kGetTiTipoDespPrevRealizada, Connection(), Req);
}

TLookupResult<TTiTipoDespPrevRealizada> TTiTipoDespPrevRealizadaDAO::getTiTipoDespPrevRealizada(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TTiTipoDespPrevRealizada>(
        TiTipoDespPrevRealizadaDAODetail::kGetTiTipoDespPrevRealizada, Connection(), Req, AFilter);
}
