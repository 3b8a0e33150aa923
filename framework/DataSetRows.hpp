#pragma once
#include "framework/DataSet.hpp"
#include "framework/Json.hpp"

// Query results travel between the servers of an installation as JSON arrays of rows. With
// field export the first element describes the fields:
//   [{"fieldTypes": [{"field": "ID", "type": "ftInteger", "size": 0, "requerid": -1}, ...]},
//    {"id": 5, ...}, ...]
// Row keys are the field names in lower case. Numbers of the small integer, integer, word,
// float, currency, BCD, long word and short integer types are JSON numbers (null as 0); dates,
// date-times and time-stamps are ISO-8601 texts of the stored value taken as UTC ("Z", no
// shift) with field export and "dd/mm/yyyy hh:nn:ss" without (null as the number 0); times
// are "hh:nn:ss" (null as 0); everything else is its text with every backslash doubled. An
// empty dataset still gives one row, of null values, marked "isempty": "True".
namespace TLibFunctions {

// Rows from the cursor's current row to its end; the cursor is left at its end. A failure is
// logged under "[TLibFunctions.DataSetToJson]" and thrown again as std::runtime_error with the
// same message. A row that cannot be written is logged under
// "[TLibFunctions.RegistroClientToJSon]", gets the member "Erro": null and the export goes on.
TJson DataSetToJson(IDataSetCursor& ADataSet, bool AExportFields);

// AFiedTypes: the rows carry their field descriptions (JsonToDataSetDataType), else the fields
// are inferred from the rows (JsonToDataSetAdapeter). With field types AJson may be the row
// array itself, an object whose "data" is the row array, or one row object.
void JsonToDataSet(const TJson& AJson, TClientDataSet& ADataSet, bool AFiedTypes);

// AJson is an object whose "data" is a row array with field export, or the text of such an
// object; AJson becomes that object and loses the field descriptions. The target's fields are
// replaced by the described ones (none required) and it receives the rows, first row current.
// A row array without descriptions is a failure; a failure is thrown again as
// std::runtime_error with the same message.
void JsonToDataSetDataType(TJson& AJson, TClientDataSet& ADataSet);

// AJson is a row array (or one row object). Fields are the members in order of first
// appearance; their types are inferred from the values: whole numbers ftLargeint, other
// numbers ftFloat, Booleans ftBoolean, texts ftWideString, objects and arrays ftWideMemo with
// their JSON text; members with mixed kinds of values or only nulls are ftWideString.
void JsonToDataSetAdapeter(const TJson& AJson, TClientDataSet& ADataSet);

}  // namespace TLibFunctions
