#pragma once
#include <memory>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/payments/ConBeneficios.hpp"

// The benefits' accountability records (CON_BENEFICIOS) on the caller's connection and
// transaction; nothing is validated or logged here. Every value is bound. DeleteRecordById
// deletes the record of that code.
class TConBeneficiosDAO : public TChildRows::TDAO<TConBeneficios> {
public:
    explicit TConBeneficiosDAO(IConnection& Aconnection);
    // The connection the records are read and written on (the save's rules read with it).
    IConnection& Connection() { return FConnection; }

    // The records of the request's entity and exercise whose commitment is of element
    // 3.3.90.48, with the commitment's date and value and the creditor's name; filtered,
    // ordered and paged by the query's keys (JSON names of TConBeneficios). nullptr when none.
    auto getConBeneficios(TRequestRef Req) { return List(Req); }
    // Writes the record under the model's entity and exercise. The record of the commitment and
    // beneficiary (EMP_N_EMPENHO, CDPESSOA) when there is one is updated and keeps its code;
    // otherwise a change (tpPut) updates the record of the model's code, and anything else is
    // inserted with the next code of the whole table (a code a concurrent save took is never
    // written over). Sets codigo and emp_n_empenho as stored.
    TConBeneficios& AppendEditRecord(TConBeneficios& AConBeneficios,
                                     TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // The commitments of the request's entity and exercise of element 3.3.90.48 that have no
    // record yet, as records of code 0 with the creditor as beneficiary. nullptr when none.
    std::shared_ptr<TConBeneficiossList> getConBeneficiosPesquisa(TRequestRef Req);
    // Whether the record of that code, of the request's entity, may be deleted: its
    // accountability date must lie in the selected month and exercise (a record not found, or
    // without a date, reads as month 0 of year 0). Never raises: a failure is the entry
    // "undefined".
    TReturnError VerificaExclusao(TRequestRef Req, int Aid);
};
