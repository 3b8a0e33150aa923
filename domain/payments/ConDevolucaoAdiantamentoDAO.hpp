#pragma once
#include <memory>

#include "domain/payments/ConDevolucaoAdiantamento.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The refunds of advances (CON_DEVOLUCAO_ADIANTAMENTO) on the caller's connection: every
// statement runs inside the caller's transaction, none starts, commits or rolls back; nothing
// is validated or logged here. Values are bound. The request gives entity, exercise and user.
// DeleteRecordById deletes the refund row with that ID.
class TConDevolucaoAdiantamentoDAO : public TChildRows::TDAO<TConDevolucaoAdiantamento> {
public:
    explicit TConDevolucaoAdiantamentoDAO(IConnection& Aconnection);

    // The refunds of the request's entity and exercise with their payment's value, date and
    // history, their payment annulment's date, their advance's number and their commitment's
    // appropriation; filtered and ordered by the query's keys (JSON names of
    // TConDevolucaoAdiantamento), paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConDevolucaoAdiantamentoArrayList> getConDevolucaoAdiantamento(
        TRequestRef Req);
    // Writes the refund. tpPost keeps danu_codigo when it is above 0 and no refund holds it,
    // else takes the next number of its entity and exercise (1 first; a number a concurrent
    // save took is never written over nor repeated); tpPut writes under danu_codigo. USUARIO is
    // the request's user, DATAMOD the database's date. Sets id, danu_codigo,
    // danu_lvr_razao_financeiro and id_lvrdiario from the stored row.
    TConDevolucaoAdiantamento& AppendEditRecord(
        TConDevolucaoAdiantamento& AConDevolucaoAdiantamento, TTipoAcaoGravar ATipoAcaoGravar,
        TRequestRef Req);
    // The payments of advances of the request's entity and exercise that can still be refunded:
    // one row per payment with its value net of its annulments, those fully annulled left out;
    // filtered and ordered as the list, paged unless the path holds "/detalhe". nullptr when
    // none.
    std::shared_ptr<TConDevolucaoAdiantamentoArrayList> getConDevolucaoAdiantamentoPesquisa(
        TRequestRef Req);
    // What of payment APagnumero of liquidation Aliqnumero of commitment Aempenho (request's
    // entity and exercise) can still be refunded: its financial ('F') source amounts less what
    // was annulled of them; 0 without rows.
    double saldoDisponivelCancelar(TRequestRef Req, int Aliqnumero, int APagnumero, int Aempenho);
};
