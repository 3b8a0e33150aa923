#pragma once
#include <memory>
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/Reads.hpp"
#include "framework/ClientData.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// What the restos commitment records (the commitment, its annulment and their children) read
// alike of the request and of the rows the database gives back.
namespace TRestosRecords {

// The values of a list under the request's exercise (:PF_EXE) and entity (:PF_ENT), with the
// installation's state (:PF_UF) when AState.
inline TLibFunctionsDatabase::TBoundValues Scope(TRequestRef Req, bool AState = false) {
    const TKvDadosCompetencia dados = TDocumentFlow::DadosOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("PF_EXE", dados.exercicio);
    scope.Set("PF_ENT", dados.entidade);
    if (AState)
        scope.Set("PF_UF", TLibFunctions::getVersaoEstado());
    return scope;
}

// A list is paged unless the request's path holds "/detalhe" (the detail reads its first row).
inline bool Paged(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") == std::string::npos;
}

// The first row a write returned (AStored keeps it); nullptr when it returned none.
inline TClientDataSet* Returned(const std::shared_ptr<IDataSet>& AStored) {
    TClientDataSet& rows = AStored->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    return &rows;
}

}  // namespace TRestosRecords
