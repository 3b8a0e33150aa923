#pragma once

#include "domain/creditors/ConCredorContaCorrente.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The bank accounts of the creditors (CON_CREDOR_CONTA_CORRENTE), on the caller's connection
// and transaction.
class TConCredorContaCorrenteDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The accounts the query selects ("creCodigo" selects one creditor's) with their bank's
    // FEBRABAN code and name and their agency's number (as stored) and name; an account whose
    // bank or agency has no row is listed with those empty. The highest "padrao" first unless
    // the query orders. Paged, except on a path with "/detalhe"; nullptr when none.
    TLookupResult<TConCredorContaCorrente> getConCredorContaCorrente(TRequestRef Req);
    TLookupResult<TConCredorContaCorrente> getConCredorContaCorrente(TRequestRef Req,
                                                                     const TQueryDict& AFilter);
    // Writes the account matched by creditor, bank, agency, number and operation (a new row
    // when none) and copies its ID into the model. Integers as they are (the no-value integer
    // null); texts trimmed, null when empty.
    TConCredorContaCorrente& AppendEditRecord(TConCredorContaCorrente& AConCredorContaCorrente,
                                              TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Every account of the creditor Aid; true when one at least was deleted.
    bool DeleteRecordByIdMaster(int Aid);
};
