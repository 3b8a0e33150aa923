#include "domain/registries/TipoUnidadeOrcamentariaDAO.hpp"

const TModelTable& TTiTipoUnidadeOrcamentaria::ModelTable() {
    using T = TTiTipoUnidadeOrcamentaria;
    static const TModelTable table =
        MakeModelTable<T>("TTiTipoUnidadeOrcamentaria", std::nullopt, std::nullopt,
                          {JsonField(&T::Fabreviacao, "abreviacao", "abreviacao"),
                           JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Fdescricao, "descricao", "descricao")});
    return table;
}

namespace TipoUnidadeOrcamentariaDAODetail {

const TLookupSpec kGetTipoUnidadeOrcamentaria{.Member = "tiTipoUnidadeOrcamentarias",
                                              .Shape = TLookupShape::Plain,
                                              .CountKey = "CODIGO",
                                              .Build = [](const TLookupContext&) {
                                                  return TLookupSql{
                                                      .Columns = "CODIGO, DESCRICAO, ABREVIACAO",
                                                      .Source = "TI_TIPO_UNIDADE_ORCAMENTARIA"};
                                              }};

}  // namespace TipoUnidadeOrcamentariaDAODetail

TLookupResult<TTiTipoUnidadeOrcamentaria> TTipoUnidadeOrcamentariaDAO::getTipoUnidadeOrcamentaria(
    TRequestRef Req) {
    return ReadLookup<TTiTipoUnidadeOrcamentaria>(
        TipoUnidadeOrcamentariaDAODetail::kGetTipoUnidadeOrcamentaria, Connection(), Req);
}
