#pragma once
#include <memory>

#include "domain/restos/ConLiquidacaoRestosAnul.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The annulments of restos liquidations (CON_LIQUIDACAO_RESTOS_ANUL) on the caller's
// connection: every statement runs inside the caller's transaction; none starts, commits or
// rolls back. Values are bound. The request gives the entity, exercise, month and user.
class TConLiquidacaoRestosAnulDAO {
public:
    explicit TConLiquidacaoRestosAnulDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The annulments of the request's entity and exercise ("conLiquidacaoRestosAnuls") with
    // the values of their restos commitment and creditor, filtered and ordered by the query's
    // keys that are the annulment's JSON names; paged when the request pages. Annulments whose
    // liquidation, commitment or creditor is missing are not listed. nullptr when none.
    std::shared_ptr<TConLiquidacaoRestosAnulsList> getConLiquidacaoRestosAnul(TRequestRef Req);
    // Writes the annulment. tpPost inserts it under the next number of its entity and exercise
    // (a number another save took meanwhile is never written over); tpPut changes the stored
    // annulment with the record's id in its entity and exercise, keeping its number, and fails
    // with "Anulação de Liquidação de Restos não encontrada." when there is none. USUARIO is the
    // request's user, DATAMOD today. Sets id and lanu_codigo. A date that is none fails before
    // anything is written.
    TConLiquidacaoRestosAnul& AppendEditRecord(TConLiquidacaoRestosAnul& AConLiquidacaoRestosAnul,
                                               TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the annulment with that ID unless its month was protocolled; true when it went.
    bool DeleteRecordById(int Aid);
    // Why annulment Aid may not be deleted, every reason with its path; status true when none.
    // An annulment outside the request's entity and exercise counts as none (no date). Never
    // raises: a failure ends the checks with an entry under "undefined".
    TReturnError VerificaExclusaoLiquidacaoAnul(THorseRequest& Req, int Aid);
    // What of liquidation Aliqnumero of restos commitment Aempenho/Aemp_ano (request's entity
    // and exercise) can still be annulled: liquidated less the users' annulments less what was
    // paid and not annulled less the withholding rows; 0 without rows.
    double saldoDisponivelCancelar(TRequestRef Req, int Aliqnumero, int Aempenho, int Aemp_ano);

private:
    IConnection& FConnection;
};
