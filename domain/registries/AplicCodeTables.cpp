#include "domain/registries/AplicCodeTables.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/ModelBase.hpp"
#include "framework/Numbering.hpp"

namespace TAplicCodeTables {

TFieldValue TextOrNull(const std::string& AValue) {
    const std::string text = TAscii::Trim(AValue);
    if (text.empty() || text == std::to_string(kNullInt))
        return TFieldValue();
    return TFieldValue(text);
}

std::optional<int> Save(IConnection& AConnection, const std::string& ATable,
                        const std::string& AKeyColumn, const std::string& ADescriptionColumn,
                        TTipoAcaoGravar AAction, int AKey, const std::string& ADescription) {
    if (AAction == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe a ação de gravação do registro de " + ATable + ".");
    const TFieldValue description = TextOrNull(ADescription);
    if (AAction == TTipoAcaoGravar::tpPost) {
        // A plain insert: a code a concurrent insert took is refused by the key and the next
        // one is tried, instead of overwriting that row.
        return TNumbering::InsertWithNextNumber(AConnection, ATable, AKeyColumn, [&](int ACode) {
            AConnection.ExecuteSql("INSERT INTO " + ATable + " (" + AKeyColumn + ", " +
                                       ADescriptionColumn + ") VALUES (?, ?)",
                                   {ACode, description});
        });
    }
    auto saved = AConnection.GetDataSet("UPDATE OR INSERT INTO " + ATable + " (" + AKeyColumn +
                                            ", " + ADescriptionColumn +
                                            ") VALUES (:CODIGO, :DESCRICAO) MATCHING (" +
                                            AKeyColumn + ") RETURNING " + AKeyColumn,
                                        false);
    saved->addParameter("CODIGO", TFieldValue::IntegerOrNull(AKey));
    saved->addParameter("DESCRICAO", description).open();
    TClientDataSet& row = saved->DataSet();
    if (row.IsEmpty())
        return std::nullopt;
    row.First();
    return static_cast<int>(row.ValueByName(AKeyColumn).AsInteger());
}

bool DeleteByKey(IConnection& AConnection, const std::string& ATable,
                 const std::string& AKeyColumn, int AKey) {
    return AConnection.ExecuteSql(
               "DELETE FROM " + ATable + " WHERE " + AKeyColumn + " = ?", {AKey}) > 0;
}

}  // namespace TAplicCodeTables
