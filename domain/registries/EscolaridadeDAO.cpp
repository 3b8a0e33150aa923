/*
 * Serves the schooling-level lookup by handing a fixed column list and table to the shared
 * ReadLookup; neither the exercise, the entity nor any query parameter enters the SQL built here.
 */
#include "domain/registries/EscolaridadeDAO.hpp"

const TModelTable& TTiTipoEscolaridade::ModelTable() {
    using T = TTiTipoEscolaridade;
    static const TModelTable table = MakeModelTable<T>(
        "TTiTipoEscolaridade", std::nullopt, std::nullopt,
        {JsonField(&T::Fdescricao, "descricao", "descricao"), JsonField(&T::Fid, "id", "id")});
    return table;
}

namespace EscolaridadeDAODetail {

// Build ignores its context and sets no Values, because the source has no named parameters.
// CountKey names one of the two listed columns, so the two settings must change together.
const TLookupSpec kLookup{.Member = "tiTipoEscolaridades",
                          .Shape = TLookupShape::Plain,
                          .CountKey = "ID",
                          .Build = [](const TLookupContext&) {
                              return TLookupSql{.Columns = "ID, DESCRICAO",
                                                .Source = "TI_TIPO_ESCOLARIDADE"};
                          }};

}  // namespace EscolaridadeDAODetail

TLookupResult<TTiTipoEscolaridade> TEscolaridadeDAO::getEscolaridade(TRequestRef Req) {
    return ReadLookup<TTiTipoEscolaridade>(EscolaridadeDAODetail::kLookup, Connection(), Req);
}
