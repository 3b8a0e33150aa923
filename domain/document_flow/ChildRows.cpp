#include "domain/document_flow/ChildRows.hpp"

#include <stdexcept>

#include "framework/ClientData.hpp"

namespace TChildRows {

bool IsDetail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

int Returned(const std::shared_ptr<IDataSet>& AStored, const char* AColumn, int ACurrent) {
    if (AStored->DataSet().IsEmpty())
        return ACurrent;
    return TEmpRecords::IntOf(TDocumentFlow::FirstValue(AStored, AColumn));
}

TLibFunctionsDatabase::TBoundValues Scope(const TTable& D, TRequestRef Req) {
    TLibFunctionsDatabase::TBoundValues scope;
    if (D.Entity == nullptr)
        return scope;
    const TKvDadosCompetencia dados = ContextOf(Req);
    scope.Set(D.Entity, dados.entidade);
    scope.Set(D.Exercise, dados.exercicio);
    if (D.State != nullptr)
        scope.Set(D.State, TLibFunctions::getVersaoEstado());
    return scope;
}

std::string InExercise(int AExeAno, int AEntCodigo) {
    return "EXE_ANO = " + std::to_string(TEmpRecords::IntOf(AExeAno)) +
           " AND ENT_CODIGO = " + std::to_string(TEmpRecords::IntOf(AEntCodigo));
}

}  // namespace TChildRows
