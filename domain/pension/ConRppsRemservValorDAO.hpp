#pragma once
#include <memory>

#include "domain/pension/ConRppsRemservValor.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The remuneration values of the servants (CON_RPPS_REMSERV_VALOR) on the caller's connection;
// the caller owns the transaction.
class TConRppsRemservValorDAO {
public:
    explicit TConRppsRemservValorDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // Every item of the catalogue of the query's "exeAno" with the request's entity's value of
    // the query's "mes" (0, the request's entity, the month and no id where none is stored),
    // filtered and ordered by the query's JSON names, one page. Both parameters are required
    // ("O Query Params exeAno é obrigatório", "... mes ..."). nullptr when the catalogue of the
    // year has no item.
    std::shared_ptr<TConRppsRemservValorsList> getConRppsRemservValor(TRequestRef Req);
    // Stores the value under its item, exercise, entity and month (the record's own: the caller
    // fills them), updating the row of that key. tpPost numbers it as one more than the
    // greatest id of the item's values in the entity and exercise, computed in the statement;
    // tpPut writes its own id. The numbering is held until the caller's transaction ends, and
    // a writer that does not hold it and took the number (or the item and month) meanwhile
    // makes the statement run again once it committed: a new number never meets another row's.
    // Sets id and codigo from the row.
    TConRppsRemservValor& AppendEditRecord(TConRppsRemservValor& AValor,
                                           TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);

private:
    IConnection& FConnection;
};

// The catalogue of the remuneration items (CON_RPPS_REMSERVIDOR).
class TConRppsRemservidorDAO {
public:
    explicit TConRppsRemservidorDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // Carries the catalogue into every exercise whose budget is finished (CON_EXERCICIO.
    // EXE_ORC_ATIVO 2): each item code missing from such a year is inserted there with the name
    // it has in the latest year that holds it. One statement, committed by itself when the
    // connection has no transaction; a concurrent carry-over that inserted the same item first
    // makes it run again. True when rows were inserted.
    bool AppendEditRecord();

private:
    IConnection& FConnection;
};
