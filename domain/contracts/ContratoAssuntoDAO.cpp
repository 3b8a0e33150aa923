/*
 * Offers the contract subjects as a lookup: a model, a constant spec with its select, and two
 * reads that pass the spec to ReadLookup. The overloads differ only in whether the caller supplies
 * the filter.
 */
#include "domain/contracts/ContratoAssuntoDAO.hpp"

const TModelTable& TTiContratoAssunto::ModelTable() {
    using T = TTiContratoAssunto;
    static const TModelTable table = MakeModelTable<T>(
        "TTiContratoAssunto", std::nullopt, std::nullopt,
        {JsonField(&T::Fassunto, "assunto", "assunto"), JsonField(&T::Fcodigo, "codigo", "codigo")});
    return table;
}

namespace ContratoAssuntoDAODetail {
// CountKey and the filter names refer to columns of Source, so CODIGO and ASSUNTO must both stay
// in its select list.
const TLookupSpec kAssunto{.Member = "tiContratoAssuntos",
                           .Shape = TLookupShape::Derived,
                           .Alias = "T",
                           .CountKey = "CODIGO",
                           .Build = [](const TLookupContext&) {
                               // The lookup context is ignored: the select has no parameter and is
                               // the same for every request.
                               return TLookupSql{
                                   .Source = "SELECT CODIGO, ASSUNTO FROM TI_CONTRATO_ASSUNTO"};
                           }};
}  // namespace ContratoAssuntoDAODetail

TLookupResult<TTiContratoAssunto> TContratoAssuntoDAO::getContratoAssunto(TRequestRef Req) {
    return ReadLookup<TTiContratoAssunto>(ContratoAssuntoDAODetail::kAssunto, Connection(), Req);
}

TLookupResult<TTiContratoAssunto> TContratoAssuntoDAO::getContratoAssunto(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TTiContratoAssunto>(ContratoAssuntoDAODetail::kAssunto, Connection(), Req,
                                          AFilter);
}
