#pragma once
#include <memory>
#include <vector>

#include "domain/pension/ConRppsInvestMovimentacao.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The funding-source rows of the investment movements (CON_RPPS_INVEST_MOVIMENT_FONTE) on the
// caller's connection and inside the caller's transaction. Values are bound.
class TConRppsInvestMovimentFonteDAO {
public:
    explicit TConRppsInvestMovimentFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The source rows of the request's entity and exercise with their account's name and the
    // source's display code, name and breakdown name, filtered and ordered by the query's JSON
    // names ("idMovimentacao", "movCodigo", ...); paged unless the path contains "/detalhe".
    // nullptr when none.
    std::shared_ptr<TConRppsInvestMovimentFontesList> getConRppsInvestMovimentFonte(
        TRequestRef Req);
    std::shared_ptr<TConRppsInvestMovimentFontesList> getConRppsInvestMovimentFonte(
        TRequestRef Req, const TQueryDict& AFilter);
    // Writes the row of its movement number, exercise and entity (the caller copies them from
    // the movement). A row without id (below 1) is inserted under the greatest id of that
    // movement plus one, taken in the insert itself (a number another save took meanwhile is
    // never written over: the next one is taken); a row with an id replaces the row of that id
    // or is inserted under it. FONTE_RECURSOS and DESTREC_CODIGO are null when blank,
    // COC_CODIGO when negative. The row's id comes back.
    TConRppsInvestMovimentFonte& AppendEditRecord(TConRppsInvestMovimentFonte& AFonte,
                                                  TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes every source row of the movement with that ID; true when any went.
    bool DeleteRecordByidMovimentacao(int AIdMovimentacao);
    // Deletes the stored rows of movement number AMovCodigo (exercise, entity) that belong to
    // movement AIdMovimentacao (or to none) and whose id is not among AKept; true when any went.
    bool DeleteRecordsNotIn(int AExeAno, int AEntCodigo, int AMovCodigo, int AIdMovimentacao,
                            const std::vector<int>& AKept);

private:
    IConnection& FConnection;
};
