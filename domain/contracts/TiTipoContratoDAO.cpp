/*
 * Lists the contract types that apply to the installation's state, through one lookup description
 * instead of a query written in each method. Both overloads hand the same constant kTipo to
 * ReadLookup with the DAO's connection; they differ only in whether the caller supplies the
 * filter. Nothing here writes to the table.
 */
#include "domain/contracts/TiTipoContratoDAO.hpp"

const TModelTable& TTiTipoContrato::ModelTable() {
    using T = TTiTipoContrato;
    static const TModelTable table = MakeModelTable<T>(
        "TTiTipoContrato", std::nullopt, std::nullopt,
        {JsonField(&T::Fcont_codigo, "cont_codigo", "contCodigo"),
         JsonField(&T::Fcont_descricao, "cont_descricao", "contDescricao"),
         JsonField(&T::Fversao, "versao", "versao")});
    return table;
}

namespace TiTipoContratoDAODetail {
// The state's version is bound; an installation without one sees the common types only.
const TLookupSpec kTipo{.Member = "tiTipoContratos",
                        .Shape = TLookupShape::Derived,
                        .Alias = "T",
                        .CountKey = "CONT_CODIGO",
                        .Build = [](const TLookupContext& AContext) {
                            // With the state version "MS" the source keeps the rows of '00' and
                            // 'MS' and drops those of 'MT'. AND binds tighter than OR, so a
                            // further condition added here needs parentheses around these two
                            // tests.
                            return TLookupSql{
                                .Source = "SELECT CONT_CODIGO, CONT_DESCRICAO, VERSAO"
                                          " FROM TI_TIPO_CONTRATO"
                                          " WHERE VERSAO = '00' OR VERSAO = :VERSAO_ESTADO",
                                .Values = {{"VERSAO_ESTADO", AContext.VersaoEstadoValue()}}};
                        }};
}  // namespace TiTipoContratoDAODetail

TLookupResult<TTiTipoContrato> TTiTipoContratoDAO::getTiTipoContrato(TRequestRef Req) {
    return ReadLookup<TTiTipoContrato>(TiTipoContratoDAODetail::kTipo, Connection(), Req);
}

TLookupResult<TTiTipoContrato> TTiTipoContratoDAO::getTiTipoContrato(TRequestRef Req,
                                                                     const TQueryDict& AFilter) {
    return ReadLookup<TTiTipoContrato>(TiTipoContratoDAODetail::kTipo, Connection(), Req, AFilter);
}
