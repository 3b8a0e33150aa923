#pragma once
#include <memory>

#include "domain/revenue/ConLancReceitaAnulacao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The amounts of revenue annulments per bank account and funding source
// (CON_LANC_RECEITA_ANUL_FONTE) of the request's entity and exercise, on the caller's
// connection and inside the caller's transaction; values are bound, failures reach the caller.
class TConLancReceitaAnulFonteDAO {
public:
    explicit TConLancReceitaAnulFonteDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The rows filtered, ordered and paged by the query's keys; nullptr when none.
    std::shared_ptr<TConLancReceitaAnulFontesList> getConLancReceitaAnulacao(TRequestRef Req);
    // Writes the row in the request's entity and exercise. tpPost numbers it ("seq") one above
    // the highest of its annulment; tpPut updates the row of its annulment and "seq" (none:
    // nothing is written). From the exercise 2023 on, DRGRP_CODIGO is the use identifier,
    // DRESP_CODIGO the source and DESTREC_CODIGO the breakdown in seven digits. Integers sent
    // as null are stored as null. Sets id and seq from the stored row.
    TConLancReceitaAnulFonte& AppendEditRecord(TConLancReceitaAnulFonte& AConLancReceitaAnulFonte,
                                               TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes every row of the annulment whose ID is AIdAnulacao; true when one went.
    bool DeleteRecordByIdAnulacao(int AIdAnulacao);

private:
    IConnection& FConnection;
};
