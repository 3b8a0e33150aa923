#include "domain/registries/TiDocumentoSicomDAO.hpp"

const TModelTable& TTiDocumentoSicom::ModelTable() {
    using T = TTiDocumentoSicom;
    static const TModelTable table =
        MakeModelTable<T>("TTiDocumentoSicom", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Fcodigo_sicom, "codigo_sicom", "codigoSicom"),
                           JsonField(&T::Fdescricao, "descricao", "descricao")});
    return table;
}

namespace TiDocumentoSicomDAODetail {

const TLookupSpec kLookup{
    .Member = "tiDocumentoSicoms",
    .Alias = "T",
    .DetailGuard = false,
    .CountKey = "CODIGO",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source =
                "SELECT TDS.CODIGO, TDS.CODIGO_SICOM, TDS.DESCRICAO FROM TI_DOCUMENTO_SICOM TDS"};
    }};

}  // namespace TiDocumentoSicomDAODetail

TLookupResult<TTiDocumentoSicom> TTiDocumentoSicomDAO::getDocumentoSicom(TRequestRef Req) {
    return ReadLookup<TTiDocumentoSicom>(TiDocumentoSicomDAODetail::kLookup, Connection(), Req);
}
