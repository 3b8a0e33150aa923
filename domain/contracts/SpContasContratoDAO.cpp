/*
 * Exposes a selectable stored procedure as a lookup. One constant spec holds the SQL and the value
 * bound to it, the field table ties the returned columns to JSON names, and both read overloads
 * pass that spec to ReadLookup, differing only in whether a caller's filter goes along.
 */
#include "domain/contracts/SpContasContratoDAO.hpp"

const TModelTable& TSpContasContrato::ModelTable() {
    using T = TSpContasContrato;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const TModelTable table = MakeModelTable<T>(
        "TSpContasContrato", std::nullopt, std::nullopt,
        {JsonField(&T::Fectce_codigo, "ectce_codigo", "ectceCodigo"),
         JsonField(&T::Fespecificacao, "especificacao", "especificacao"),
         JsonField(&T::Finformacao_complementar, "informacao_complementar",
                   "informacaoComplementar")});
    return table;
}

namespace SpContasContratoDAODetail {
const TLookupSpec kContas{.Member = "spContasContratoArray",
                          .Shape = TLookupShape::Derived,
                          .Alias = "T",
                          .CountKey = "ECTCE_CODIGO",
                          .Build = [](const TLookupContext& AContext) {
                              // The exercise comes from the lookup context at each build and is
                              // bound, not joined into the text; its key must match :EXERCICIO.
                              return TLookupSql{
                                  .Source = "SELECT ECTCE_CODIGO, ESPECIFICACAO,"
                                            " INFORMACAO_COMPLEMENTAR"
                                            " FROM SP_CONTAS_CONTRATO(:EXERCICIO)",
                                  .Values = {{"EXERCICIO", AContext.Dados.exercicio}}};
                          }};
}  // namespace SpContasContratoDAODetail

TLookupResult<TSpContasContrato> TSpContasContratoDAO::getContasContrato(TRequestRef Req) {
    return ReadLookup<TSpContasContrato>(SpContasContratoDAODetail::kContas, Connection(), Req);
}

TLookupResult<TSpContasContrato> TSpContasContratoDAO::getContasContrato(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TSpContasContrato>(SpContasContratoDAODetail::kContas, Connection(), Req,
                                         AFilter);
}
