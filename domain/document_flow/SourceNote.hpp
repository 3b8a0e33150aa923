#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/NoteHeaders.hpp"
#include "framework/ClientData.hpp"

namespace TSourceNote {

// The statement of a note's funding sources ("cds_fonte_rec") of ATable: per commitment, source
// and breakdown (with the breakdown's description of the installation's state) the sum AValue of
// the rows AWhere selects, AAfter following the grouping. AWhere names the report's exercise
// :EXE and entity :ENT, and each (marker, column) of ARowInts binds that integer of the note's
// current row ARow. Raises "exercicio não informado." or "entidade não informada." when the
// report's request lacks the header.
inline TEmpRecords::TQuery Query(
    const TReportParams& Aparams, TClientDataSet& ARow, const std::string& AValue,
    const std::string& ATable, const std::string& AWhere,
    std::initializer_list<std::pair<const char*, const char*>> ARowInts,
    const std::string& AAfter = {}) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT F.EMP_N_EMPENHO, F.EXE_ANO, F.ENT_CODIGO, F.IDUSO || F.FONTE AS FONTE,"
        " F.DESDOBRAMENTO, D.DESCRICAO, " +
        AValue + " AS VALOR FROM " + ATable +
        " F JOIN TBO_DESDOBRAMENTO_FONTE D ON (F.DESDOBRAMENTO = D.CODIGO"
        " AND F.EXE_ANO = D.EXE_ANO AND D.VERSAO_ESTADO = :VERSAO) WHERE " +
        AWhere + " GROUP BY 1, 2, 3, 4, 5, 6" + AAfter;
    query.Values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    for (const auto& [marker, column] : ARowInts)
        query.Values.Set(marker, TEmpNote::RowInt(ARow, column));
    query.Values.Set("EXE", headers.Exercicio);
    query.Values.Set("ENT", headers.Entidade);
    return query;
}

}  // namespace TSourceNote
