#pragma once

#include "domain/creditors/SrvCredorFone.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The phones of the creditors (SRV_CREDOR_FONE), on the caller's connection and transaction.
class TSrvCredorFoneDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The phones the query selects ("credor" selects one creditor's), with their ID; paged,
    // except on a path with "/detalhe"; nullptr when none.
    TLookupResult<TSrvCredorFone> getSrvCredorFone(TRequestRef Req);
    TLookupResult<TSrvCredorFone> getSrvCredorFone(TRequestRef Req, const TQueryDict& AFilter);
    // Writes the phone matched by creditor, number and extension (a new row when none), and
    // copies the stored ID, creditor, number and extension into the model. Texts trimmed, null
    // when empty, except the extension, which is kept as sent and stored empty rather than null,
    // so that a phone without extension matches itself. A creditor of 0 or less is null.
    TSrvCredorFone& AppendEditRecord(TSrvCredorFone& ASrvCredorFone,
                                     TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Every phone of the creditor; true also when it had none.
    bool DeleteRecordByCredor(int ACredor);
};
