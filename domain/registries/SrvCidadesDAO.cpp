#include "domain/registries/SrvCidadesDAO.hpp"

const TModelTable& TSrvCidades::ModelTable() {
    using T = TSrvCidades;
    static const TModelTable table = MakeModelTable<T>(
        "TSrvCidades", std::nullopt, std::nullopt,
        {JsonField(&T::Fdata_fundacao, "data_fundacao", "dataFundacao"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Festado, "estado", "estado"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fldescricao, "ldescricao", "ldescricao"),
         JsonField(&T::Fdescricao_estado, "descricao_estado", "descricaoEstado"),
         JsonField(&T::Fuf, "uf", "uf")});
    return table;
}

namespace SrvCidadesDAODetail {

const TLookupSpec kLookup{
    .Member = "srvCidadess",
    .DetailGuard = false,
    .CountKey = "ID",
    .Build = [](const TLookupContext&) {
        return TLookupSql{.Source =
                              "SELECT L.ID, L.DESCRICAO, L.LDESCRICAO, L.ESTADO, L.DATA_FUNDACAO,"
                              " E.DESCRICAO AS DESCRICAO_ESTADO, E.UF"
                              " FROM SRV_CIDADES L INNER JOIN SRV_ESTADOS E ON L.ESTADO = E.ID"};
    }};

}  // namespace SrvCidadesDAODetail

TLookupResult<TSrvCidades> TSrvCidadesDAO::getCidades(TRequestRef Req) {
    return ReadLookup<TSrvCidades>(SrvCidadesDAODetail::kLookup, Connection(), Req);
}
