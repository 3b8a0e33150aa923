#pragma once

#include "domain/creditors/ConSocio.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The partners of the creditors (CON_SOCIO), on the caller's connection and transaction.
class TConSocioDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The partners the query selects ("creCodigo" selects one creditor's); paged, except on a
    // path with "/detalhe"; nullptr when none.
    TLookupResult<TConSocio> getConSocio(TRequestRef Req);
    TLookupResult<TConSocio> getConSocio(TRequestRef Req, const TQueryDict& AFilter);
    // tpPost: a partner whose name, CPF and creditor match a stored row updates that row and
    // takes its number; any other is inserted under the next number of the whole table (a
    // number a concurrent insert took makes it take the following). tpPut: the row matched by
    // name, CPF and creditor gets the model's number (inserted when there is none). Texts are
    // trimmed, null when empty; a creditor of 0 or less is null. The model gets the stored ID,
    // number and creditor.
    TConSocio& AppendEditRecord(TConSocio& AConSocio, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Every partner of the creditor; true when one at least was deleted.
    bool DeleteRecordByCredor(int ACredor);
};
