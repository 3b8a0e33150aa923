#pragma once
#include <memory>

#include "domain/restos/ConLiquidacaoRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The restos liquidations (CON_LIQUIDACAO_RESTOS) on the caller's connection: every statement
// runs inside the caller's transaction; none starts, commits or rolls back. Values are bound.
// The request gives the entity, exercise, month and user.
class TConLiquidacaoRestosDAO {
public:
    explicit TConLiquidacaoRestosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The liquidations of the request's entity and exercise ("conLiquidacaoRestoss") with the
    // values of their restos commitment, creditor and organ, filtered and ordered by the
    // query's keys that are the liquidation's JSON names; paged when the request pages.
    // nullptr when none.
    std::shared_ptr<TConLiquidacaoRestossList> getConLiquidacaoRestos(TRequestRef Req);
    std::shared_ptr<TConLiquidacaoRestossList> getConLiquidacaoRestos(TRequestRef Req,
                                                                      const TQueryDict& AFilter);
    // Writes the liquidation. tpPost inserts it under the next number of its commitment
    // (entity, exercise, commitment number and year; a number another save took meanwhile is
    // never written over), with LIQ_LIQUIDO = LIQ_VALOR and LIQ_PAGO as given; tpPut changes
    // the stored liquidation of that number in the request's entity and exercise, leaving
    // LIQ_LIQUIDO and LIQ_PAGO alone, and fails with "Liquidação de restos não encontrada."
    // when there is none or it was protocolled. An attesting officer below 1 becomes the
    // liquidating one (kept in the record). USUARIO is the request's user, DATAMOD today. Sets
    // id, liq_numero, id_empenho and lvr_razao_financeiro. A date that is none fails before
    // anything is written.
    TConLiquidacaoRestos& AppendEditRecord(TConLiquidacaoRestos& AConLiquidacaoRestos,
                                           TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the liquidation with that ID in the request's entity and exercise unless it was
    // protocolled; true when it went.
    bool DeleteRecordById(int Aid, TRequestRef Req);
    // Why liquidation Aid may not be deleted, every reason with its path; status true when
    // none. A liquidation outside the request's entity and exercise counts as none (no date).
    // Never raises: a failure ends the checks with an entry under "undefined".
    TReturnError VerificaExclusaoLiquidacao(THorseRequest& Req, int Aid);

private:
    IConnection& FConnection;
};
