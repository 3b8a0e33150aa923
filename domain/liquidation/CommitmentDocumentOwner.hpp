#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/document_flow/Reads.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

// Payroll and termination documents belong to one commitment: the commitment save may change
// its own documents, never take over another's through their natural key.
namespace TCommitmentDocumentOwner {

// The number of the commitment, other than AIdEmpenho, that holds the row of ATable whose
// columns AKey name (a null value matching a null, as the write's MATCHING does); nullopt
// when no other commitment holds it. AKey's columns come from the tables' declarations.
inline std::optional<int> Other(IConnection& AConnection, const std::string& ATable,
                                const std::vector<std::pair<std::string, int>>& AKey,
                                int AIdEmpenho) {
    std::string sql = "SELECT FIRST 1 EMP_N_EMPENHO FROM " + ATable +
                      " WHERE ID_EMPENHO IS NOT NULL AND ID_EMPENHO IS DISTINCT FROM :ID_EMPENHO";
    for (const auto& [column, value] : AKey)
        sql += " AND " + column + " IS NOT DISTINCT FROM :" + column;
    auto rows = AConnection.GetDataSet(sql + " ORDER BY ID", false);
    rows->addParameter("ID_EMPENHO", TFieldValue::IntegerOrNull(AIdEmpenho));
    for (const auto& [column, value] : AKey)
        rows->addParameter(column, TFieldValue::IntegerOrNull(value));
    rows->open();
    if (rows->DataSet().IsEmpty())
        return std::nullopt;
    rows->DataSet().First();
    const TFieldValue number = rows->DataSet().ValueByName("EMP_N_EMPENHO");
    return number.IsNull() ? 0 : static_cast<int>(number.AsInteger());
}

// A key member as a refusal names it: empty when the body left it out.
inline std::string Text(int AValue) {
    return AValue == kNullInt ? std::string() : std::to_string(AValue);
}

}  // namespace TCommitmentDocumentOwner
