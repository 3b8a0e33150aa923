#pragma once
#include <memory>

#include "domain/registers/Con_historico_padraoModel.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The standard descriptions (CON_HISTORICO_PADRAO), shared by every entity and exercise.
class TConHistoricoPadraoDAO {
public:
    explicit TConHistoricoPadraoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The descriptions the query selects ("conHistoricoPadraos"), with the kind's caption,
    // paged by the request's headers.
    std::shared_ptr<TConHistoricoPadraosList> getHistoricoPadrao(TRequestRef Req);
    // tpPost stores the description under the next free code of the whole table (a concurrent
    // insert that took it makes this one take the following); tpPut stores it under its own
    // code, inserting it when there is none. A kind of 0 is stored as none.
    TConHistoricoPadrao& AppendEditRecord(TConHistoricoPadrao& AConHistoricoPadrao,
                                          TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
