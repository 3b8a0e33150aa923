#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoReinf.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The EFD-Reinf rows of the liquidations, on the caller's connection and transaction.
class TConLiquidacaoReinfDAO {
public:
    explicit TConLiquidacaoReinfDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's entity and exercise whose nature is in REINF_TI_NATUREZA, with
    // the nature's code and description, filtered by the query's keys ("idLiquidacao"), paged.
    // nullptr when none.
    std::shared_ptr<TConLiquidacaoReinfsList> getConLiquidacaoReinf(TRequestRef Req);
    // Writes the row, matching nature, exercise, entity, commitment, liquidation number and
    // creditor; an update (tpPut) of a stored row matches its ID instead, and an update always
    // writes its ID into the row. ID_REINF4000 and STATUS not above 0 are null. Sets id.
    TConLiquidacaoReinf& AppendEditRecord(TConLiquidacaoReinf& aconliquidacaoreinf,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every row of the liquidation with that ID; true when one went.
    bool DeleteRecord(int Aidliq);

private:
    IConnection& FConnection;
};
