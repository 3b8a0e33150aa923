#include "domain/registries/TipoEnsinoDAO.hpp"

const TModelTable& TTiTipoEnsino::ModelTable() {
    using T = TTiTipoEnsino;
    static const TModelTable table =
        MakeModelTable<T>("TTiTipoEnsino", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Fdescricao, "descricao", "descricao")});
    return table;
}

namespace TipoEnsinoDAODetail {

const TLookupSpec kLookup{.Member = "tiTipoEnsinos",
                          .Shape = TLookupShape::Plain,
                          .CountKey = "CODIGO",
                          .Build = [](const TLookupContext&) {
                              return TLookupSql{.Columns = "CODIGO, DESCRICAO",
                                                .Source = "TI_TIPO_ENSINO"};
                          }};

}  // namespace TipoEnsinoDAODetail

TLookupResult<TTiTipoEnsino> TTipoEnsinoDAO::getTipoEnsino(TRequestRef Req) {
    return ReadLookup<TTiTipoEnsino>(TipoEnsinoDAODetail::kLookup, Connection(), Req);
}
