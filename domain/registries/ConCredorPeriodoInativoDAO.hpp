#pragma once
#include <string>

#include "domain/registries/ConCredorPeriodoInativo.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The periods of inactivity of the creditors (CON_CREDOR_PERIODO_INATIVO).
class TConCredorPeriodoInativoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The periods with their creditor's name ("conCredorPeriodoInativos"), filtered and paged
    // by the query; a period whose creditor does not exist is not listed.
    TLookupResult<TConCredorPeriodoInativo> getConCredorPeriodoInativo(TRequestRef Req);
    // tpPost stores the period under the next free code (a concurrent insert that took it
    // makes this one take the following); tpPut stores it under its own code, inserting it
    // when there is none. Dates are pt-BR; a blank one is stored as null, one that is no date
    // fails with "Data inválida '<text>'". The reason is stored trimmed. The model gets the
    // stored code.
    TConCredorPeriodoInativo& AppendEditRecord(TConCredorPeriodoInativo& AConCredorPeriodoInativo,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // True when no period of the creditor covers the pt-BR date ADataLanc (both ends of a
    // period included; a period without an end covers every date from its start on).
    bool VerificaPeriodoInatividadeCredor(int ACredCodigo, const std::string& ADataLanc);
};
