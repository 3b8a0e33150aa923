/*
 * Stores the records that hang on an agreement, such as its rescissions, from a TTable description
 * instead of code for each table. Values are taken from the model by column name, turned into
 * database values by each column's write rule, and put into generated SQL with named parameters.
 * Before a write, TakeAgreement can complete the agreement's keys in the model and TakenEntry can
 * report a duplicate; Write then inserts or updates and puts the resulting id and number back into
 * the model. EntitySelect and RowReach tie a record to an entity through its agreement.
 */
#include "domain/contracts/ConvenioSatellite.hpp"

#include <optional>
#include <stdexcept>
#include <utility>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace TConvenioSatellite {

namespace {

using TValues = std::vector<std::pair<std::string, TFieldValue>>;

// An integer member has two ways to be empty, a null value or the sentinel. The variant is tested
// first, so text is never read as an integer here.
bool NoValue(const TFieldValue& AValue) {
    return AValue.IsNull() ||
           (std::holds_alternative<int64_t>(AValue.Variant()) && AValue.AsInteger() == kNullSentinel);
}

TFieldValue Member(const TModelBase& AModel, const std::string& AColumn) {
    return AModel.GetFieldValue(TAscii::Lower(AColumn));
}

// The value AColumn is written with, by its rule.
TFieldValue ValueOf(const TModelBase& AModel, const TColumn& AColumn) {
    const TFieldValue value = Member(AModel, AColumn.Name);
    // The rules differ for missing values and zero: Integer writes 0 as 0, NoneAtZero writes it as
    // null, and both write null for a missing value, while Decimal writes 0.0 for one. Dates and
    // texts that are null go on as an empty string, and TCreditorValues decides what is stored.
    switch (AColumn.Write) {
        case TWrite::Integer:
            return NoValue(value) ? TFieldValue() : TFieldValue(value.AsInteger());
        case TWrite::NoneAtZero:
            return NoValue(value) || value.AsInteger() == 0 ? TFieldValue()
                                                            : TFieldValue(value.AsInteger());
        case TWrite::Date:
            return TCreditorValues::PtBrDate(value.IsNull() ? std::string() : value.AsString());
        case TWrite::Text:
            return TCreditorValues::Text(value.IsNull() ? std::string() : value.AsString());
        case TWrite::Decimal:
            return NoValue(value) ? TFieldValue(0.0) : TFieldValue(value.AsFloat());
    }
    // Reached only by a rule that has no case above, which would then write null.
    return {};
}

// The reference points into ATable, so it lives as long as the table does. An unknown name is a
// mistake in the table's description, hence logic_error and not a message for the user.
const TColumn& ColumnOf(const TTable& ATable, const std::string& AName) {
    for (const TColumn& column : ATable.Columns)
        if (column.Name == AName)
            return column;
    throw std::logic_error("A coluna " + AName + " não é gravada em " + ATable.Name + ".");
}

// 0 stands for a record without an id, and callers take anything below 1 as new.
int IdOf(const TModelBase& AModel) {
    const TFieldValue id = Member(AModel, "ID");
    return NoValue(id) ? 0 : static_cast<int>(id.AsInteger());
}

TValues ValuesOf(const TTable& ATable, const TModelBase& AModel) {
    TValues values;
    for (const TColumn& column : ATable.Columns)
        values.emplace_back(column.Name, ValueOf(AModel, column));
    return values;
}

// Replaces a value but never appends one: a column absent from the list is silently passed over. A
// table's NumberColumn must therefore be among its Columns, or the number drawn is not written.
void Put(TValues& AValues, const std::string& AColumn, TFieldValue AValue) {
    for (auto& [name, value] : AValues)
        if (name == AColumn)
            value = std::move(AValue);
}

// A column that isn't in the list and one that holds null both come back as null.
TFieldValue Get(const TValues& AValues, const std::string& AColumn) {
    for (const auto& [name, value] : AValues)
        if (name == AColumn)
            return value;
    return {};
}

int Insert(IConnection& AConnection, const TTable& ATable, const TValues& AValues) {
    std::string columns;
    std::string markers;
    // Columns and markers grow in the same pass and so stay paired: RES_CODIGO and CONV_NUMERO
    // give "(RES_CODIGO, CONV_NUMERO) VALUES (:RES_CODIGO, :CONV_NUMERO)".
    for (const auto& [name, value] : AValues) {
        columns += (columns.empty() ? "" : ", ") + name;
        markers += (markers.empty() ? ":" : ", :") + name;
    }
    auto dataSet = AConnection.GetDataSet(
        "INSERT INTO " + ATable.Name + " (" + columns + ") VALUES (" + markers + ") RETURNING ID",
        false);
    for (const auto& [name, value] : AValues) dataSet->addParameter(name, value);
    dataSet->open();
    TClientDataSet& row = dataSet->DataSet();
    row.First();
    return static_cast<int>(row.ValueByName("ID").AsInteger());
}

void Update(IConnection& AConnection, const TTable& ATable, int AId, const TValues& AValues) {
    std::string sets;
    // Every listed column is set, so a member that arrives empty overwrites what the row held;
    // Write restores only the number beforehand.
    for (const auto& [name, value] : AValues)
        sets += (sets.empty() ? "" : ", ") + name + " = :" + name;
    // An ID with no row raises nothing here and the returned set isn't looked at, which is why
    // Write first makes sure that the row exists.
    auto dataSet = AConnection.GetDataSet(
        "UPDATE " + ATable.Name + " SET " + sets + " WHERE ID = :ID_LINHA RETURNING ID", false);
    for (const auto& [name, value] : AValues) dataSet->addParameter(name, value);
    dataSet->addParameter("ID_LINHA", AId).open();
}

// The stored number of row AId, nullopt when there is no such row (kNullInt when it has none).
std::optional<int> StoredNumber(IConnection& AConnection, const TTable& ATable, int AId) {
    // A table without numbering selects ID twice, which keeps the statement valid; Write then uses
    // the result only to learn that the row exists.
    const std::string number = ATable.NumberColumn.empty() ? "ID" : ATable.NumberColumn;
    auto dataSet = AConnection.GetDataSet(
        "SELECT ID, " + number + " AS NUMERO FROM " + ATable.Name + " WHERE ID = :ID", false);
    dataSet->addParameter("ID", AId).open();
    TClientDataSet& row = dataSet->DataSet();
    if (row.IsEmpty())
        return std::nullopt;
    row.First();
    const TFieldValue value = row.ValueByName("NUMERO");
    return value.IsNull() ? kNullInt : static_cast<int>(value.AsInteger());
}

// The rows of the record's agreement, the scope of its number: a condition of integers only.
std::string NumberScope(const TTable& ATable, const TValues& AValues) {
    // Null needs IS NULL, because "= NULL" matches no row. With number 12 and year 2024 the terms
    // become "= 12" and "= 2024" on their columns, written into the text because TNumbering takes
    // the scope as a string.
    const auto term = [&](const std::string& AColumn) {
        const TFieldValue value = Get(AValues, AColumn);
        return AColumn + (value.IsNull() ? std::string(" IS NULL")
                                         : " = " + std::to_string(value.AsInteger()));
    };
    return term(ATable.AgreementNumber) + " AND " + term(ATable.AgreementYear);
}

// A write that met the natural key of another row fails with the table's refusal.
template <typename TWork>
auto Guard(const TTable& ATable, TWork AWork) {
    // Only a unique violation is replaced by the table's message; any other database error goes on
    // with its own type and text. It covers what the earlier key check can't see, a row stored by
    // someone else between check and write.
    try {
        return AWork();
    } catch (const TDatabaseError& e) {
        if (e.IsUniqueViolation())
            throw std::runtime_error(ATable.TakenMessage);
        throw;
    }
}

// The agreement's number as an integer, null when it is not a plain one (the records keep the
// number as an integer).
std::string AgreementNumberSql() {
    // Nine digits at most keep the cast within an INTEGER, whose limit is 2147483647. '0012'
    // becomes 12, while '12/2024' becomes null and so equals no record's number.
    return "CASE WHEN TRIM(C.CONV_NUMERO) SIMILAR TO '[0-9]{1,9}'"
           " THEN CAST(TRIM(C.CONV_NUMERO) AS INTEGER) END";
}

// The agreement C that record R of ATable names: the row of its ID_CONVENIO, or, for a record
// stored without one, the agreement of its number and year.
std::string NamesAgreement(const TTable& ATable) {
    // The stored ID wins: number and year count only when ID_CONVENIO is null or below 1. That
    // second way doesn't look at the entity, so one record may meet agreements of several. The
    // outer parentheses let callers add further conditions with AND.
    return "(C.ID = R.ID_CONVENIO OR (COALESCE(R.ID_CONVENIO, 0) < 1 AND " +
           AgreementNumberSql() + " = R." + ATable.AgreementNumber + " AND C.CONV_ANO = R." +
           ATable.AgreementYear + "))";
}

// A member's integer; 0 when it holds none.
int IntegerOf(const TModelBase& AModel, const std::string& AColumn) {
    const TFieldValue value = Member(AModel, AColumn);
    return NoValue(value) ? 0 : static_cast<int>(value.AsInteger());
}

}  // namespace

int RequestEntity(THorseRequest& Req) {
    return ContextOf(Req).entidade;
}

std::string EntitySelect(const TTable& ATable) {
    // EXISTS, unlike a join, returns a record once even when several agreements of the entity
    // match it. The caller must bind :SAT_ENTIDADE, and the table's select has to expose
    // ID_CONVENIO and the agreement's number and year for the condition to refer to.
    return "SELECT R.* FROM (" + ATable.Select +
           ") R WHERE EXISTS (SELECT 1 FROM CON_CONVENIO C WHERE C.ENT_CODIGO = :SAT_ENTIDADE"
           " AND " + NamesAgreement(ATable) + ")";
}

TRowReach RowReach(THorseRequest& Req, THorseResponse& Res, IConnection& AConnection,
                   const TTable& ATable, int AId) {
    // The left join separates two cases: no row at all means that the record is absent, while a
    // row with a null entity means that it exists but names no agreement. Only the first row is
    // read, so the order matters: if a record meets agreements of entities 1 and 3 and the request
    // is for 3, entity 3 sorts first and the result is Own.
    const int entity = RequestEntity(Req);
    // The request's entity first when the record is one of its agreements'.
    auto rows = AConnection.GetDataSet(
        "SELECT R.ID, C.ENT_CODIGO FROM " + ATable.Name + " R LEFT JOIN CON_CONVENIO C ON " +
            NamesAgreement(ATable) +
            " WHERE R.ID = :ID"
            " ORDER BY CASE WHEN C.ENT_CODIGO = :ENT_CODIGO THEN 0 ELSE 1 END, C.ENT_CODIGO",
        false);
    rows->addParameter("ID", AId).addParameter("ENT_CODIGO", entity).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return TRowReach::Absent;
    row.First();
    const TFieldValue owner = row.ValueByName("ENT_CODIGO");
    if (owner.IsNull())
        return TRowReach::Foreign;
    if (owner.AsInteger() == entity)
        return TRowReach::Own;
    // Even when RequireEntity accepts the owner's entity, the record stays Foreign to the one
    // requested. Answered is returned when it refuses, so the caller can tell that case apart.
    return TEntityAccess::RequireEntity(Req, Res, static_cast<int>(owner.AsInteger()))
               ? TRowReach::Foreign
               : TRowReach::Answered;
}

bool TakeAgreement(IConnection& AConnection, const TTable& ATable, TModelBase& AModel,
                   int AEntity) {
    const std::string numberMember = TAscii::Lower(ATable.AgreementNumber);
    const std::string yearMember = TAscii::Lower(ATable.AgreementYear);
    const int id = IntegerOf(AModel, "ID_CONVENIO");
    const int number = IntegerOf(AModel, ATable.AgreementNumber);
    const int year = IntegerOf(AModel, ATable.AgreementYear);
    // An ID is enough by itself; without one, number and year are both needed, since either alone
    // could fit many agreements.
    if (id < 1 && (number < 1 || year < 1))
        return false;
    std::string sql = "SELECT FIRST 1 C.ID, " + AgreementNumberSql() +
                      " AS NUMERO, C.CONV_ANO FROM CON_CONVENIO C WHERE C.ENT_CODIGO = :ENT_CODIGO";
    // Everything given narrows the search, so ID 5 sent with number 12 finds nothing if agreement
    // 5 has another number. The bindings further down repeat these three conditions and must
    // change with them, to match the markers present in the text.
    if (id > 0)
        sql += " AND C.ID = :ID";
    if (number > 0)
        sql += " AND " + AgreementNumberSql() + " = :NUMERO";
    if (year > 0)
        sql += " AND C.CONV_ANO = :ANO";
    auto rows = AConnection.GetDataSet(sql + " ORDER BY C.ID", false);
    rows->addParameter("ENT_CODIGO", AEntity);
    if (id > 0)
        rows->addParameter("ID", id);
    if (number > 0)
        rows->addParameter("NUMERO", number);
    if (year > 0)
        rows->addParameter("ANO", year);
    rows->open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return false;
    row.First();
    const TFieldValue agreementNumber = row.ValueByName("NUMERO");
    // An agreement found by its ID is still refused when its number isn't a plain integer, because
    // the record has an integer member to hold it.
    if (agreementNumber.IsNull())
        return false;
    // The model is touched only from here on, so each return of false leaves it as received. After
    // success its ID, number and year all come from the same agreement row, including those the
    // request left out.
    AModel.SetFieldValue("id_convenio", static_cast<int>(row.ValueByName("ID").AsInteger()));
    AModel.SetFieldValue(numberMember, static_cast<int>(agreementNumber.AsInteger()));
    AModel.SetFieldValue(yearMember, static_cast<int>(row.ValueByName("CONV_ANO").AsInteger()));
    return true;
}

bool KeyTaken(IConnection& AConnection, const TTable& ATable, const TModelBase& AModel) {
    std::string sql = "SELECT FIRST 1 ID FROM " + ATable.Name + " WHERE ID <> :ID_LINHA";
    TValues key;
    for (const std::string& column : ATable.Key) {
        // Goes through the write rules, so the comparison uses the value that would be stored. A
        // null in any part of the key ends the check with false: an incomplete key is treated as
        // free.
        TFieldValue value = ValueOf(AModel, ColumnOf(ATable, column));
        if (value.IsNull())
            return false;
        sql += " AND " + column + " = :" + column;
        key.emplace_back(column, std::move(value));
    }
    auto dataSet = AConnection.GetDataSet(sql, false);
    for (const auto& [name, value] : key) dataSet->addParameter(name, value);
    // Leaves out the record's own row, so saving it unchanged isn't a duplicate. A new record
    // passes 0 here.
    dataSet->addParameter("ID_LINHA", IdOf(AModel)).open();
    return !dataSet->DataSet().IsEmpty();
}

TReturnError TakenEntry(IConnection& AConnection, const TTable& ATable, const TModelBase& AModel) {
    TReturnError errors;
    // A new record of a numbered table takes a number no row holds.
    const bool numbered = !ATable.NumberColumn.empty() && IdOf(AModel) < 1;
    // Updates, and new records of tables without numbering, carry a key of their own and are
    // checked. A new numbered record isn't, as the number it arrives with will be replaced by
    // Write.
    if (!numbered && KeyTaken(AConnection, ATable, AModel)) {
        errors.status = false;
        errors.add(nullptr, ATable.TakenPath, ATable.TakenMessage);
    }
    return errors;
}

void Write(IConnection& AConnection, const TTable& ATable, TModelBase& AModel,
           TTipoAcaoGravar AAction) {
    // Taken once, before any SQL, so the attempts of a numbered insert share the same values and
    // only the number changes between them.
    TValues values = ValuesOf(ATable, AModel);
    int id = 0;
    if (AAction == TTipoAcaoGravar::tpPost) {
        if (ATable.NumberColumn.empty()) {
            id = Guard(ATable, [&] { return Insert(AConnection, ATable, values); });
        } else {
            // Runs outside Guard so that a unique violation reaches TNumbering unchanged rather
            // than as the table's message. The scope uses the agreement's number and year, which
            // the callback doesn't alter.
            const int number = TNumbering::InsertWithNextNumber(
                AConnection, ATable.Name, ATable.NumberColumn,
                [&](int ANumber) {
                    // Must come before the insert, as the value collected from the model may be
                    // empty or a number sent by the client.
                    Put(values, ATable.NumberColumn, ANumber);
                    id = Insert(AConnection, ATable, values);
                },
                NumberScope(ATable, values));
            AModel.SetFieldValue(TAscii::Lower(ATable.NumberColumn), number);
        }
    } else {
        id = IdOf(AModel);
        // Read before the update for two reasons: a missing row becomes the table's NotFound
        // error, and the stored number is at hand if the request has none.
        const std::optional<int> stored = StoredNumber(AConnection, ATable, id);
        if (!stored)
            throw std::runtime_error(ATable.NotFound);
        // An update that gives no number keeps the row's own.
        if (!ATable.NumberColumn.empty()) {
            const TFieldValue number = Get(values, ATable.NumberColumn);
            if (number.IsNull() || number.AsInteger() < 1) {
                // If the row holds 4 and the request sends 0 or nothing, 4 is written again and
                // also returned in the model. A row without a number gives kNullInt, which is
                // turned back into null for the database.
                Put(values, ATable.NumberColumn,
                    *stored == kNullInt ? TFieldValue() : TFieldValue(*stored));
                AModel.SetFieldValue(TAscii::Lower(ATable.NumberColumn), *stored);
            }
        }
        Guard(ATable, [&] {
            Update(AConnection, ATable, id, values);
            return 0;
        });
    }
    // Set last, so a write that throws leaves the model's id as it was.
    AModel.SetFieldValue("id", id);
}

bool DeleteById(IConnection& AConnection, const TTable& ATable, int AId) {
    // False when no row has this ID; the statement itself checks neither entity nor agreement.
    return AConnection.ExecuteSql("DELETE FROM " + ATable.Name + " WHERE ID = ?", {AId}) > 0;
}

}  // namespace TConvenioSatellite
