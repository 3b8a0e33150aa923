#include "domain/registries/TiTipoResponsabilidadeDAO.hpp"

const TModelTable& TTiTipoResponsabilidade::ModelTable() {
    using T = TTiTipoResponsabilidade;
    static const TModelTable table =
        MakeModelTable<T>("TTiTipoResponsabilidade", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Fdescricao, "descricao", "descricao"),
                           JsonField(&T::Fidentificador, "identificador", "identificador")});
    return table;
}

namespace TiTipoResponsabilidadeDAODetail {

const TLookupSpec kLookup{
    .Member = "tiTipoResponsabilidadeArray",
    .DetailGuard = false,
    .CountKey = "CODIGO",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source = "SELECT CODIGO, IDENTIFICADOR, DESCRICAO FROM TI_TIPO_RESPONSABILIDADE"};
    }};

}  // namespace TiTipoResponsabilidadeDAODetail

TLookupResult<TTiTipoResponsabilidade> TTiTipoResponsabilidadeDAO::getTiTipoResponsabilidadeDAO(
    TRequestRef Req) {
    return ReadLookup<TTiTipoResponsabilidade>(TiTipoResponsabilidadeDAODetail::kLookup,
                                               Connection(), Req);
}
