#include "domain/registries/ReinfTiRendimentosExtDAO.hpp"

const TModelTable& TReinfTiRendimentosExt::ModelTable() {
    using T = TReinfTiRendimentosExt;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfTiRendimentosExt", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdescricao, "descricao", "descricao"), JsonField(&T::Fid, "id", "id")});
    return table;
}

namespace ReinfTiRendimentosExtDAODetail {

const TLookupSpec kLookup{
    .Member = "reinfTiRendimentosExtArray",
    .DetailGuard = false,
    .CountFallback = false,
    .CountKey = "ID",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source = "SELECT RTR.ID, RTR.CODIGO, RTR.DESCRICAO FROM REINF_TI_RENDIMENTOS_EXT RTR"};
    }};

}  // namespace ReinfTiRendimentosExtDAODetail

TLookupResult<TReinfTiRendimentosExt> TReinfTiRendimentosExtDAO::getReinfTiRendimentosExt(
    TRequestRef Req) {
    return ReadLookup<TReinfTiRendimentosExt>(ReinfTiRendimentosExtDAODetail::kLookup, Connection(),
                                              Req);
}
