#include "domain/registries/OrgaoSicomDAO.hpp"

const TModelTable& TTiOrgaoSicom::ModelTable() {
    using T = TTiOrgaoSicom;
    static const TModelTable table = MakeModelTable<T>(
        "TTiOrgaoSicom", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fcodmunicipio, "codmunicipio", "codmunicipio"),
         JsonField(&T::Fcodorgao, "codorgao", "codorgao"),
         JsonField(&T::Fcodtipoorgao, "codtipoorgao", "codtipoorgao"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fidentificador_lrf, "identificador_lrf", "identificadorLrf"),
         JsonField(&T::Fid_nome_municipio, "id_nome_municipio", "idNomeMunicipio")});
    return table;
}

namespace OrgaoSicomDAODetail {

const TLookupSpec kGetOrgaoSicom{
    .Member = "tiOrgaoSicoms",
    .Shape = TLookupShape::Derived,
    .Alias = "T",
    .CountKey = "CODIGO",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source =
                "SELECT O.CODIGO, O.CODORGAO, O.DESCRICAO, O.CODMUNICIPIO, O.CODTIPOORGAO,"
                " O.IDENTIFICADOR_LRF, M.ID_NOME_MUNICIPIO FROM TI_ORGAO_SICOM O"
                " INNER JOIN TI_MUNICIPIO_SICOM M ON M.CODIGO = O.CODMUNICIPIO"};
    }};

}  // namespace OrgaoSicomDAODetail

TLookupResult<TTiOrgaoSicom> TOrgaoSicomDAO::getOrgaoSicom(TRequestRef Req) {
    return ReadLookup<TTiOrgaoSicom>(OrgaoSicomDAODetail::kGetOrgaoSicom, Connection(), Req);
}

TLookupResult<TTiOrgaoSicom> TOrgaoSicomDAO::getOrgaoSicom(TRequestRef Req,
                                                           const TQueryDict& AFilter) {
    return ReadLookup<TTiOrgaoSicom>(OrgaoSicomDAODetail::kGetOrgaoSicom, Connection(), Req,
                                     AFilter);
}
