#include "domain/registries/ReinfTiClassTributDAO.hpp"

const TModelTable& TReinfTiClassTribut::ModelTable() {
    using T = TReinfTiClassTribut;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfTiClassTribut", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdescricao, "descricao", "descricao"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Finicio, "inicio", "inicio"),
         JsonField(&T::Ftermino, "termino", "termino")});
    return table;
}

namespace ReinfTiClassTributDAODetail {

const TLookupSpec kLookup{
    .Member = "reinfTiClassTributArray",
    .DetailGuard = false,
    .CountFallback = false,
    .CountKey = "ID",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source =
                "SELECT RTCT.ID, RTCT.CODIGO, RTCT.DESCRICAO, RTCT.INICIO, RTCT.TERMINO"
                " FROM REINF_TI_CLASS_TRIBUT RTCT"};
    }};

}  // namespace ReinfTiClassTributDAODetail

TLookupResult<TReinfTiClassTribut> TReinfTiClassTributDAO::getReinfTiClassTribut(TRequestRef Req) {
    return ReadLookup<TReinfTiClassTribut>(ReinfTiClassTributDAODetail::kLookup, Connection(), Req);
}
