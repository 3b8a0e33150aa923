#pragma once
#include <memory>

#include "domain/registers/ConMovDividaModel.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The movements of the funded debt (CON_MOV_DIVIDA). The list is the request's entity's alone
// (of every exercise); the numbers run per exercise over every entity.
class TConMovDividaDAO {
public:
    explicit TConMovDividaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The movements of the request's entity the query selects ("conMovDividas"), paged by the
    // request's headers; another entity's movements are never listed, whatever the query
    // names. nullptr when none matches.
    std::shared_ptr<TConMovDividasList> getConMovDivida(TRequestRef Req);
    // tpPost inserts the movement under the next number of its exercise (whatever the entity; a
    // number a concurrent insert took makes this one take the following). tpPut rewrites row
    // "id" and only that row: its number stays unless the body gives one, and a number another
    // movement of the exercise holds is refused, as is an "id" no row has. A body without
    // entity or exercise is stored under the request's. Every save clears the ledger link,
    // leaves the book-entry link alone and stamps the request's user and today's date. A date
    // that is no date fails with "Data inválida '<text>'".
    TConMovDivida& AppendEditRecord(TConMovDivida& AMovDivida, TTipoAcaoGravar ATipoAcaoGravar,
                                    THorseRequest& Req);
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
