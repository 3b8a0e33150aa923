/*
 * Turns datasets into JSON rows and back, and checks what survives the trip. Exporting walks the
 * cursor from its current row to the end, optionally putting a description of the fields before
 * the rows. Loading rebuilds the fields either from those descriptions or by inferring them from
 * the values. A value that cannot be written spoils only its own row, while a failure of the
 * cursor or a missing description is raised to the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/DataSet.hpp"
#include "framework/DataSetRows.hpp"
#include "framework/Logs.hpp"

using TLibFunctions::DataSetToJson;
using TLibFunctions::JsonToDataSet;
using TLibFunctions::JsonToDataSetAdapeter;
using TLibFunctions::JsonToDataSetDataType;

namespace DataSetRowsTestDetail {

// The cursor is put on the row before returning, because an export begins at the current row and
// does not rewind. Both arguments are taken by value and moved into the dataset.
TClientDataSet OneRow(std::vector<TFieldDef> ADefs, std::vector<TFieldValue> ARow) {
    TClientDataSet dataSet;
    dataSet.SetFieldDefs(std::move(ADefs));
    dataSet.Append(std::move(ARow));
    dataSet.First();
    return dataSet;
}

// A query result whose reading breaks after its first row, as a lost database connection does.
class TBrokenCursor : public IDataSetCursor {
public:
    const std::vector<TFieldDef>& FieldDefs() const override { return FDefs; }
    // Never reports the end, so a reading loop over this cursor can stop only through the
    // exception from Next.
    bool Eof() const override { return false; }
    void Next() override { throw std::runtime_error("conexão perdida"); }
    void First() override {}
    // Reading the first row works, so the failure comes from moving on and not from a value.
    TFieldValue Value(int) const override { return 1; }

private:
    std::vector<TFieldDef> FDefs{{"ID", TFieldType::ftInteger, 0, false}};
};

}  // namespace DataSetRowsTestDetail

namespace data_set_rows_tests {

using namespace DataSetRowsTestDetail;

TEST(DataSetRows, IntegerNullIntegerAndBackslashText) {
    auto dataSet = OneRow({{"ID", TFieldType::ftInteger, 0, true},
                           {"QTD", TFieldType::ftInteger, 0, false},
                           {"CAMINHO", TFieldType::ftString, 60, false}},
                          {5, nullptr, "C:\\dados\\x"});

    const TJson rows = DataSetToJson(dataSet, false);

    // Names become lower case, the null integer becomes 0 and each backslash is doubled. The raw
    // JSON shows four because JSON escapes them again: C:\dados is exported as C:\\dados.
    EXPECT_EQ(rows, TJson::parse(R"([{"id":5,"qtd":0,"caminho":"C:\\\\dados\\\\x"}])"));
    // The export uses up the cursor; a caller that needs the rows again must call First.
    EXPECT_TRUE(dataSet.Eof());
}

TEST(DataSetRows, ValueOfEachFieldType) {
    const TDateTime moment = TDateTime::Encode(2024, 3, 5, 14, 30, 15, 250);
    // ExportFields also changes the format of dates: with it, moment is ISO text with its 250
    // milliseconds, and without it, day/month/year with the milliseconds dropped. Null dates,
    // times and numbers become 0, while a null memo becomes an empty text. Booleans are the words
    // "True" and "False", also when stored as the integer 0. The FMT BCD text has a decimal comma,
    // so 1234.5 gives "1234,5".
    struct TCase {
        TFieldType Type;
        TFieldValue Value;
        bool ExportFields;
        TJson Expected;
    } cases[] = {
        // No time-zone shift whatever the server's zone: the stored value is declared UTC.
        {TFieldType::ftTimeStamp, moment, true, "2024-03-05T14:30:15.250Z"},
        {TFieldType::ftTimeStamp, moment, false, "05/03/2024 14:30:15"},
        {TFieldType::ftDate, TDateTime::Encode(2024, 12, 31), true, "2024-12-31T00:00:00.000Z"},
        {TFieldType::ftDateTime, nullptr, true, 0},
        {TFieldType::ftDate, nullptr, false, 0},
        {TFieldType::ftTime, moment.TimeOnly(), true, "14:30:15"},
        {TFieldType::ftTime, nullptr, false, 0},
        {TFieldType::ftSmallint, nullptr, true, 0},
        {TFieldType::ftFloat, 2.5, false, 2.5},
        {TFieldType::ftCurrency, nullptr, false, 0},
        {TFieldType::ftBCD, int64_t{7}, false, 7.0},
        // 64-bit integers and FMT BCD numbers travel as texts, so no reader loses digits.
        {TFieldType::ftLargeint, int64_t{9007199254740993}, false, "9007199254740993"},
        {TFieldType::ftFMTBcd, 1234.5, false, "1234,5"},
        {TFieldType::ftBoolean, true, false, "True"},
        {TFieldType::ftBoolean, int64_t{0}, false, "False"},
        {TFieldType::ftMemo, nullptr, false, ""},
        {TFieldType::ftWideString, "a\\\\b", false, "a\\\\\\\\b"},
    };
    for (const auto& c : cases) {
        auto dataSet = OneRow({{"CAMPO", c.Type, 0, false}}, {c.Value});
        const TJson rows = DataSetToJson(dataSet, c.ExportFields);
        // With field export, element 0 holds the descriptions and the row moves to index 1.
        const TJson& row = rows.at(c.ExportFields ? 1 : 0);
        EXPECT_EQ(row.at("campo"), c.Expected) << FieldTypeName(c.Type);
    }
}

TEST(DataSetRows, EmptyDataSetWithFieldExportAndBack) {
    TClientDataSet empty;
    empty.SetFieldDefs({{"ID", TFieldType::ftInteger, 0, true},
                        {"NOME", TFieldType::ftString, 40, false},
                        {"DATA", TFieldType::ftTimeStamp, 0, false}});

    TJson rows = DataSetToJson(empty, true);

    // An empty dataset still yields one row of blank values, marked by an extra isempty field that
    // is also described. In requerid, -1 means required and 0 not required.
    EXPECT_EQ(rows, TJson::parse(R"([
        {"fieldTypes": [
            {"field": "ID", "type": "ftInteger", "size": 0, "requerid": -1},
            {"field": "NOME", "type": "ftString", "size": 40, "requerid": 0},
            {"field": "DATA", "type": "ftTimeStamp", "size": 0, "requerid": 0},
            {"field": "isempty", "type": "ftBoolean", "size": 0, "requerid": 0}]},
        {"id": 0, "nome": "", "data": 0, "isempty": "True"}])"));

    TClientDataSet loaded;
    // An old field and row that the load has to replace, not extend.
    loaded.SetFieldDefs({{"OUTRO", TFieldType::ftString, 1, false}});
    loaded.Append({"anterior"});
    // true makes the load take its fields from the fieldTypes element.
    JsonToDataSet(rows, loaded, true);

    // isempty stays as a fourth field, but the placeholder row it marks is not loaded, so the
    // record count below is 0.
    ASSERT_EQ(loaded.FieldCount(), 4);
    EXPECT_EQ(loaded.FieldDefs()[0], (TFieldDef{"ID", TFieldType::ftInteger, 0, false}))
        << "loaded fields are never required";
    EXPECT_EQ(loaded.FieldDefs()[3].Name, "isempty");
    EXPECT_EQ(loaded.RecordCount(), 0);
    EXPECT_TRUE(loaded.Eof());
}

TEST(DataSetRows, RowsWithFieldTypesComeBackWithTheirTypesAndValues) {
    // The 7 milliseconds and the late hour on the last day of the month would expose a lost
    // fraction or a time-zone shift.
    const TDateTime moment = TDateTime::Encode(2023, 1, 31, 23, 59, 58, 7);
    TClientDataSet source;
    source.SetFieldDefs({{"ID", TFieldType::ftInteger, 0, true},
                         {"NOME", TFieldType::ftWideString, 80, false},
                         {"VALOR", TFieldType::ftFMTBcd, 18, false},
                         {"TOTAL", TFieldType::ftLargeint, 0, false},
                         {"EMISSAO", TFieldType::ftTimeStamp, 0, false},
                         {"ATIVO", TFieldType::ftBoolean, 0, false}});
    source.Append({1, "Prefeitura", 1234.56, int64_t{9007199254740993}, moment, true});
    // Nulls in four types, to show which of them can still be told from a value after the round
    // trip.
    source.Append({2, nullptr, nullptr, nullptr, nullptr, false});
    source.First();

    TJson answer = {{"status", true}, {"data", DataSetToJson(source, true)}};
    TClientDataSet loaded;
    // Takes the whole answer, reads the rows under "data" and changes that JSON, so answer cannot
    // be const.
    JsonToDataSetDataType(answer, loaded);

    EXPECT_FALSE(answer["data"][0].contains("fieldTypes")) << "the descriptions are taken out";
    ASSERT_EQ(loaded.FieldCount(), 6);
    // Type and size are compared, but not Required: ID is required in the source and loses that on
    // loading.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(loaded.FieldDefs()[i].Type, source.FieldDefs()[i].Type) << i;
        EXPECT_EQ(loaded.FieldDefs()[i].Size, source.FieldDefs()[i].Size) << i;
    }
    ASSERT_EQ(loaded.RecordCount(), 2);
    ASSERT_EQ(loaded.RecNo(), 0);
    // The fields were declared in upper case, so these lookups depend on names being matched
    // without regard to case.
    EXPECT_EQ(loaded.ValueByName("id"), TFieldValue(1));
    EXPECT_EQ(loaded.ValueByName("nome"), TFieldValue("Prefeitura"));
    EXPECT_EQ(loaded.ValueByName("valor"), TFieldValue(1234.56));
    EXPECT_EQ(loaded.ValueByName("total"), TFieldValue(int64_t{9007199254740993}));
    EXPECT_EQ(loaded.ValueByName("emissao"), TFieldValue(moment)) << "no shift on the way back";
    EXPECT_EQ(loaded.ValueByName("ativo"), TFieldValue(true));
    loaded.Next();
    // Null numbers and dates were written as 0; texts as empty texts.
    EXPECT_EQ(loaded.ValueByName("valor"), TFieldValue());
    EXPECT_EQ(loaded.ValueByName("emissao"), TFieldValue());
    EXPECT_EQ(loaded.ValueByName("nome"), TFieldValue(""));
}

TEST(DataSetRows, ExportStartsAtTheCurrentRow) {
    TClientDataSet dataSet;
    dataSet.SetFieldDefs({{"ID", TFieldType::ftInteger, 0, false}});
    for (int id : {1, 2, 3}) dataSet.Append({id});
    dataSet.First();
    dataSet.Next();

    // The cursor stood on id 2, so row 1 is missing from the result.
    EXPECT_EQ(DataSetToJson(dataSet, false), TJson::parse(R"([{"id":2},{"id":3}])"));
}

TEST(DataSetRows, RowThatCannotBeWrittenIsMarkedAndTheExportGoesOn) {
    TClientDataSet dataSet;
    // NOME comes before ID so that the first row is already partly written when its integer fails.
    dataSet.SetFieldDefs(
        {{"NOME", TFieldType::ftString, 10, false}, {"ID", TFieldType::ftInteger, 0, false}});
    dataSet.Append({"a", "não é número"});
    dataSet.Append({"b", 2});
    dataSet.First();

    const TJson rows = DataSetToJson(dataSet, false);

    // The failed row keeps the fields written before the failure, gets "Erro" with null and loses
    // id. The next row is complete.
    EXPECT_EQ(rows, TJson::parse(R"([{"nome":"a","Erro":null},{"nome":"b","id":2}])"));
    // The JSON gives no reason for the failure; the offending text is found in the log.
    EXPECT_NE(TLibFunctions::GetLastLog().find("não é número"), std::string::npos);
}

TEST(DataSetRows, FailureOfTheCursorIsRaisedWithItsMessage) {
    TBrokenCursor cursor;
    try {
        // The first row is read, then Next throws. Unlike a bad value, this ends the export, since
        // no further row can be reached.
        DataSetToJson(cursor, true);
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "conexão perdida");
    }
    // The failure is both logged and raised, with the message unchanged in each.
    EXPECT_EQ(TLibFunctions::GetLastLog(), "conexão perdida");
}

TEST(DataSetRows, RowsWithoutUsableDescriptionsAreRefused) {
    // The cases fail at different depths: rows with no description, no rows at all, a description
    // with an unknown type name, and a root that is an array instead of an object.
    struct TCase {
        const char* Json;
        const char* Message;
    } cases[] = {
        {R"({"data":[{"id":1}]})", "Nenhum campo definido para o conjunto de dados"},
        {R"({"data":[]})", "Nenhum campo definido para o conjunto de dados"},
        {R"({"data":[{"fieldTypes":[{"field":"ID","type":"ftBogus","size":0,"requerid":0}]}]})",
         "Tipo de campo desconhecido: ftBogus"},
        {R"([1,2])", "O JSON dos registros não é um objeto"},
    };
    for (const auto& c : cases) {
        // Parsed into a variable because the load takes the JSON by non-const reference.
        TJson json = TJson::parse(c.Json);
        TClientDataSet dataSet;
        try {
            JsonToDataSetDataType(json, dataSet);
            ADD_FAILURE() << c.Json;
        } catch (const std::invalid_argument& e) {
            // Refused input keeps its kind to the edge (answered 400).
            EXPECT_STREQ(e.what(), c.Message) << c.Json;
        }
    }
}

TEST(DataSetRows, AdapterInfersTheFieldsFromTheRows) {
    TClientDataSet dataSet;
    JsonToDataSetAdapeter(TJson::parse(R"([
        {"id": 1, "valor": 3, "nome": "a", "ativo": true, "obs": null, "extra": {"k": 1}},
        {"id": 2, "valor": 2.5, "nome": null, "ativo": false, "obs": null, "Novo": "x"}])"),
                          dataSet);

    // Fields come in the order of first appearance, so Novo, seen only in the second row, is last.
    // valor holds 3 and then 2.5, so it widens from integer to float. obs is null in both rows and
    // falls back to a 255 character text. The object in extra becomes a memo.
    const std::vector<TFieldDef> expected = {
        {"id", TFieldType::ftLargeint, 0, false},       {"valor", TFieldType::ftFloat, 0, false},
        {"nome", TFieldType::ftWideString, 255, false}, {"ativo", TFieldType::ftBoolean, 0, false},
        {"obs", TFieldType::ftWideString, 255, false},  {"extra", TFieldType::ftWideMemo, 0, false},
        {"Novo", TFieldType::ftWideString, 255, false},
    };
    EXPECT_EQ(dataSet.FieldDefs(), expected);
    ASSERT_EQ(dataSet.RecordCount(), 2);
    // The integer 3 was stored to suit the widened type.
    EXPECT_EQ(dataSet.ValueByName("valor"), TFieldValue(3.0));
    // Nested JSON is kept as compact text, without the spaces of the input.
    EXPECT_EQ(dataSet.ValueByName("extra"), TFieldValue(R"({"k":1})"));
    // The first row has no Novo key, which reads as null and not as an error.
    EXPECT_EQ(dataSet.ValueByName("novo"), TFieldValue());
    dataSet.Next();
    EXPECT_EQ(dataSet.ValueByName("nome"), TFieldValue());
    EXPECT_EQ(dataSet.ValueByName("novo"), TFieldValue("x"));

    // false means there is no fieldTypes element to read, so the field is inferred. The two
    // earlier rows are replaced, leaving a count of 1.
    JsonToDataSet(TJson::parse(R"({"codigo": 7})"), dataSet, false);
    ASSERT_EQ(dataSet.RecordCount(), 1) << "one object is one row";
    EXPECT_EQ(dataSet.ValueByName("codigo"), TFieldValue(7));
}

}  // namespace data_set_rows_tests
