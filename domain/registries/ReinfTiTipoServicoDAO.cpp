#include "domain/registries/ReinfTiTipoServicoDAO.hpp"

const TModelTable& TReinfTiTipoServico::ModelTable() {
    using T = TReinfTiTipoServico;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfTiTipoServico", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdescricao, "descricao", "descricao"), JsonField(&T::Fid, "id", "id")});
    return table;
}

namespace ReinfTiTipoServicoDAODetail {

const TLookupSpec kLookup{
    .Member = "reinfTiTipoServicos",
    .DetailGuard = false,
    .CountKey = "CODIGO",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source = "SELECT ID, CODIGO, DESCRICAO FROM REINF_TI_TIPO_SERVICO ORDER BY DESCRICAO"};
    }};

}  // namespace ReinfTiTipoServicoDAODetail

TLookupResult<TReinfTiTipoServico> TReinfTiTipoServicoDAO::getReinfTiTipoServico(TRequestRef Req) {
    return ReadLookup<TReinfTiTipoServico>(ReinfTiTipoServicoDAODetail::kLookup, Connection(), Req);
}
