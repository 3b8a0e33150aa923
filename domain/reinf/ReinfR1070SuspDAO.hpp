#pragma once
#include <memory>

#include "domain/reinf/ReinfR1070.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The suspension entries of the R-1070 processes (REINF_R1070_SUSP) on the caller's connection;
// the caller owns the transaction. Every value is bound.
class TReinfR1070SuspDAO {
public:
    explicit TReinfR1070SuspDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The entries the query's JSON names select ("reinfR1070Id" for one process's), with the
    // description of their indicator; paged by the request unless its path holds "/detalhe".
    // nullptr when none.
    std::shared_ptr<TReinfR1070SuspArrayList> getReinfR1070Susp(TRequestRef Req);
    // Always inserts (whatever the action, and never with the id received); sets the entry's new
    // id.
    TReinfR1070Susp& AppendEditRecord(TReinfR1070Susp& AReinfR1070Susp,
                                      TTipoAcaoGravar ATipoAcaoGravar);
    // True when the entry of that id, or at least one entry of the process Aid, was deleted. A
    // database error is raised again as a plain failure.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
