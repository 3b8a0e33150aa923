#pragma once
#include <memory>

#include "domain/budget/PpaAcoes.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The actions of the multi-year plan (PPA_ACOES) of the request's exercise and entity.
class TPpaAcoesDAO {
public:
    explicit TPpaAcoesDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The actions as stored ("ppaAcoess"), filtered, ordered and paged by the request;
    // nullptr when none.
    std::shared_ptr<TPpaAcoessList> getPpaAcoes(TRequestRef Req);
    // The actions with their classification: "orgaoUnidade" ("02.001"), the project or
    // activity's description, the whole code ("02.001 - 04.122.0001.2001") and "valorNoAno",
    // the value of the plan's year that the exercise is (AC_VALOR1 in the plan's first year
    // as PPA_ABERTURA's row 1 of the exercise gives it, ... AC_VALOR4 in its fourth, else 0).
    // An action whose organ, function, subfunction, programme, project or entity is missing
    // is not listed. nullptr when none.
    std::shared_ptr<TPpaAcoessList> getAcoes(TRequestRef Req);
    // Writes the action matching on its code, exercise and entity. A new action (tpPost: no
    // code) takes the next free code of its exercise and entity, taken while the save's
    // transaction holds the plan's numbering, so concurrent saves never share one. The entity
    // is the record's (the request's when it has none); USUARIO is the request's user, DATAMOD
    // the server's date; ORG_ORGAO and ORG_UNIDADE follow the organ/unit row ORG_CODIGO names.
    // AC_CODIGO and ID come back as stored.
    TPpaAcoes& AppendEditRecord(TPpaAcoes& APpaAcoes, TTipoAcaoGravar ATipoAcaoGravar,
                                TRequestRef Req);
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
