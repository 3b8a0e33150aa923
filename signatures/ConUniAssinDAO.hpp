#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"
#include "signatures/ConUniAssin.hpp"

class THorseRequest;

// The reports the signatories sign for one organ and unit (CON_UNI_ASSIN) on the caller's
// connection; the caller owns the transaction.
class TConUniAssinDAO {
public:
    explicit TConUniAssinDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The assignments of the reports the catalogue marks per organ and unit, with their
    // description, filtered by the JSON names, one page.
    std::shared_ptr<TConUniAssinArrayList> getConUniAssin(THorseRequest& Req);
    // The same filtered by AFilter instead of the request's query.
    std::shared_ptr<TConUniAssinArrayList> getConUniAssin(THorseRequest& Req,
                                                          const TQueryDict& AFilter);
    // For the report "codRelatorio" of the query and its "orgao" and "unidade" (all required),
    // the signatories with a term there, assigned (tem_assinatura 1) or not (0, order 99999).
    std::shared_ptr<TConUniAssinArrayList> getConnUnAssinaturas(THorseRequest& Req);
    // Writes the assignment of signatory, report, system ("C" when blank, written back), organ
    // and unit; an order of 0 or less takes the report's greatest order in system "C", over
    // every organ and unit, plus one. Sets the id.
    TConUniAssin& AppendEditRecord(TConUniAssin& AUni, TTipoAcaoGravar ATipoAcaoGravar,
                                   THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByAssinatura(int Aid);
    bool DeleteRecordByRelatorios(int Aid);

private:
    IConnection& FConnection;
};
