#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/legal/ConBgMutacoesPatrimonio.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The changes in equity (CON_BG_MUTACOES_PATRIMONIO) of the request's exercise and entity, on
// the caller's connection; the caller owns the transaction.
class TConBgMutacoesPatrimonioDAO {
public:
    explicit TConBgMutacoesPatrimonioDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The stored rows whose line is in the exercise's layout of annex 18, filtered, ordered and
    // paged by the query; nullptr for none.
    std::shared_ptr<TConBgMutacoesPatrimonioArrayList> getConBgMutacoesPatrimonio(
        THorseRequest& Req);
    // tpPost stores the row under the next number of the exercise and entity (a number another
    // save took meanwhile is refused by the key, and the next is tried); tpPut writes row "id",
    // inserting it under that number when there is none. Exercise and entity are the request's.
    TConBgMutacoesPatrimonio& AppendEditRecord(TConBgMutacoesPatrimonio& AMutacoesPatrimonio,
                                               TTipoAcaoGravar ATipoAcaoGravar,
                                               THorseRequest& Req);
    // Deletes row Aid of the request's exercise and entity; whether a row went.
    bool DeleteRecordById(int Aid, THorseRequest& Req);

private:
    IConnection& FConnection;
};
