#include "domain/reinf/ReinfEventTable.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/reinf/ReinfBoundValues.hpp"
#include "domain/reinf/ReinfPeriodFilter.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Paginate.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ReinfEventTableDetail {

constexpr int kNotSent = 1101;

std::string Joined(const std::vector<std::string>& ANames, const std::string& APrefix = {}) {
    std::string text;
    for (const std::string& name : ANames)
        text += (text.empty() ? "" : ", ") + APrefix + name;
    return text;
}

// The model's member of a column ("REINF_R4020_ID" is the member Freinf_r4020_id).
const TModelField& FieldOf(const TReinfTable& ATable, const std::string& AColumn) {
    const TModelField* field = ATable.Model().FindByColumn(TAscii::Lower(AColumn));
    if (field == nullptr)
        throw std::logic_error("A coluna " + AColumn + " de " + ATable.Name +
                               " não tem campo no modelo.");
    return *field;
}

// The parent's id the query names, in the table's form.
int ParentId(const TReinfTable& ATable, const TQueryDict& AQuery) {
    const auto found = AQuery.find(ATable.ParentParam);
    if (found == AQuery.end())
        throw std::invalid_argument(ATable.ParamMessage);
    const std::string text = TAscii::Trim(found->second);
    const auto value = TStrictNumber::ToInt64(text);
    const bool isInt = value && *value >= INT32_MIN && *value <= INT32_MAX;
    if (ATable.ParamForm == TReinfParentParam::Lookup)
        return isInt ? static_cast<int>(*value) : 0;
    if (text.empty())
        return 0;
    if (!isInt)
        throw std::invalid_argument("The query param '" + ATable.ParentParam +
                                    "' is not valid a integer type.");
    return static_cast<int>(*value);
}

// Whether the rows of the table are an entity's: an event table with the entity column.
bool EntityRows(const TReinfTable& ATable, bool AChild) {
    if (AChild)
        return false;
    for (const std::string& column : ATable.ViewColumns)
        if (column == "ENT_CODIGO")
            return true;
    return false;
}

// The view of the table with its parent condition, bound as :REINF_PARENT, or, for an event
// table of an entity's rows, the request's entity, bound as :REINF_ENTIDADE.
std::string View(const TReinfTable& ATable, bool AChild) {
    std::string sql = "SELECT " + Joined(ATable.ViewColumns, "EVT.") + ATable.ReadOnlyColumns +
                      " FROM " + ATable.Name + " EVT" + ATable.Joins;
    if (AChild)
        sql += " WHERE EVT." + ATable.ParentColumn + " = :REINF_PARENT";
    else if (EntityRows(ATable, AChild))
        sql += " WHERE EVT.ENT_CODIGO = :REINF_ENTIDADE";
    return sql;
}

// The bound value of one written column.
TFieldValue ValueOf(const TReinfTable& ATable, const TReinfColumn& AColumn,
                    const TModelBase& ARecord) {
    const TFieldValue value = FieldOf(ATable, AColumn.Name).Get(ARecord);
    switch (AColumn.Value) {
        case TReinfValue::Integer: {
            if (value.IsNull() || value.AsInteger() == kNullSentinel)
                return TFieldValue();
            if (AColumn.NullBelow && value.AsInteger() < *AColumn.NullBelow)
                return TFieldValue();
            return value;
        }
        case TReinfValue::Text:
            return TReinfBoundValues::Text(TReinfBoundValues::TextOf(value));
        case TReinfValue::Digits:
            return TReinfBoundValues::Text(
                TLibFunctions::SomenteNumero(TReinfBoundValues::TextOf(value)));
        case TReinfValue::Amount:
            return TFieldValue(value.IsNull() ? 0.0 : value.AsFloat());
        case TReinfValue::Date:
            return TReinfBoundValues::Date(TReinfBoundValues::TextOf(value));
        case TReinfValue::DateTime:
            return TReinfBoundValues::Date(TReinfBoundValues::TextOf(value), true);
    }
    return TFieldValue();
}

int IdOf(const TReinfTable& ATable, const TModelBase& ARecord) {
    const TFieldValue id = FieldOf(ATable, "ID").Get(ARecord);
    return id.IsNull() ? 0 : static_cast<int>(id.AsInteger());
}

// Database failures of a delete reach the caller as plain failures with the same message.
bool Deleted(IConnection& AConnection, const std::string& ASql, int AValue) {
    return AConnection.ExecuteSql(ASql, {TFieldValue(AValue)}) > 0;
}

}  // namespace ReinfEventTableDetail

TReinfEventTable::TReinfEventTable(IConnection& AConnection, const TReinfTable& ATable)
    : FConnection(AConnection), FTable(ATable) {}

std::vector<std::shared_ptr<TModelBase>> TReinfEventTable::Rows(TRequestRef Req,
                                                                const TQueryDict& AQuery,
                                                                bool APaged) const {
    using namespace ReinfEventTableDetail;
    const bool child = !FTable.ParentColumn.empty();
    TLibFunctionsDatabase::TBoundValues values;
    // The parent parameter filters as the integer it was read as, where it is also the JSON
    // name of the model's parent key.
    TQueryDict query = TReinfPeriodFilter::WithPeriods(AQuery);
    if (child) {
        const int parent = ParentId(FTable, AQuery);
        values.Set("REINF_PARENT", parent);
        query[FTable.ParentParam] = std::to_string(parent);
    }
    if (EntityRows(FTable, child)) {
        TKvDadosCompetencia dados = ContextOf(Req);
        values.Set("REINF_ENTIDADE", dados.entidade);
    }
    const TModelTable& model = FTable.Model();
    TLibFunctionsDatabase::RequireNumberValues(model, &query);
    const std::string condition = TLibFunctionsDatabase::getFilter(model, &query, false, values);
    const std::string order = TLibFunctionsDatabase::QueryOrder(model, &query, " ORDER BY ID");
    // Unpaged reads go without the request, whose paging headers would page them.
    auto dataSet = TLibFunctionsDatabase::getpaginateList(APaged ? Req : TRequestRef(),
                                                          FConnection, View(FTable, child),
                                                          condition, order, values);
    TClientDataSet& rows = dataSet->DataSet();
    std::vector<std::shared_ptr<TModelBase>> records;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        auto record = model.Create();
        TDAOFunctions::FillRecord(*record, rows);
        records.push_back(std::move(record));
    }
    return records;
}

bool TReinfEventTable::OfRequestsEntity(TRequestRef Req, const TQueryDict& AQuery) const {
    using namespace ReinfEventTableDetail;
    if (FTable.ParentColumn.empty())
        return true;
    if (FTable.Parent == nullptr)
        throw std::logic_error(FTable.Name + " não declara a tabela mãe.");
    const int parent = ParentId(FTable, AQuery);
    // The parent row, joined up to its event: P0 the parent, Pn the event.
    std::string from;
    std::string link;
    int level = 0;
    for (const TReinfTable* table = &FTable.Parent();; table = &table->Parent(), ++level) {
        const std::string alias = "P" + std::to_string(level);
        from += level == 0 ? " FROM " + table->Name + " " + alias
                           : " JOIN " + table->Name + " " + alias + " ON " + alias +
                                 ".ID = " + link;
        if (table->ParentColumn.empty()) {
            TKvDadosCompetencia dados = ContextOf(Req);
            auto owner = FConnection.GetDataSet(
                "SELECT FIRST 1 P0.ID" + from + " WHERE P0.ID = :PARENT AND " + alias +
                    ".ENT_CODIGO = :ENTIDADE",
                false);
            owner->addParameter("PARENT", TFieldValue(parent))
                .addParameter("ENTIDADE", TFieldValue(dados.entidade));
            return !owner->open().DataSet().IsEmpty();
        }
        if (table->Parent == nullptr)
            throw std::logic_error(table->Name + " não declara a tabela mãe.");
        link = alias + "." + table->ParentColumn;
    }
}

void TReinfEventTable::Store(TModelBase& ARecord, TTipoAcaoGravar AAction) const {
    using namespace ReinfEventTableDetail;
    const int id = IdOf(FTable, ARecord);
    bool writesId = false;
    bool matchesId = false;
    switch (FTable.IdRule) {
        case TReinfIdRule::ById:
            writesId = matchesId = id > 0;
            break;
        case TReinfIdRule::ByAction:
            writesId = AAction == TTipoAcaoGravar::tpPut;
            break;
        case TReinfIdRule::Never:
            break;
    }
    std::vector<std::string> columns;
    if (writesId)
        columns.push_back("ID");
    for (const TReinfColumn& column : FTable.Written)
        columns.push_back(column.Name);
    // The values first: a date that is no date stops the save before anything runs.
    std::vector<TFieldValue> values;
    if (writesId)
        values.push_back(TFieldValue(id));
    for (const TReinfColumn& column : FTable.Written)
        values.push_back(ValueOf(FTable, column, ARecord));

    const std::string sql = "UPDATE OR INSERT INTO " + FTable.Name + " (" + Joined(columns) +
                            ") VALUES (" + Joined(columns, ":") + ") MATCHING (" +
                            (matchesId ? std::string("ID") : Joined(FTable.Matching)) +
                            ") RETURNING ID";
    auto stored = FConnection.GetDataSet(sql, false);
    for (size_t i = 0; i < columns.size(); ++i)
        stored->addParameter(columns[i], values[i]);
    stored->open();
    TClientDataSet& row = stored->DataSet();
    row.First();
    if (!row.Eof())
        FieldOf(FTable, "ID").Set(ARecord, row.ValueByName("ID"));
}

bool TReinfEventTable::IsOfEntity(int Aid, int AEntity) const {
    auto row = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM " + FTable.Name + " WHERE ID = :ID AND ENT_CODIGO = :ENTIDADE",
        false);
    row->addParameter("ID", TFieldValue(Aid)).addParameter("ENTIDADE", TFieldValue(AEntity));
    return !row->open().DataSet().IsEmpty();
}

bool TReinfEventTable::DeleteRecordById(int Aid) const {
    return ReinfEventTableDetail::Deleted(FConnection,
                                          "DELETE FROM " + FTable.Name + " WHERE ID = ?", Aid);
}

bool TReinfEventTable::DeleteRecordByParent(int AParentId) const {
    if (FTable.ParentColumn.empty())
        throw std::logic_error(FTable.Name + " não tem tabela mãe.");
    return ReinfEventTableDetail::Deleted(
        FConnection, "DELETE FROM " + FTable.Name + " WHERE " + FTable.ParentColumn + " = ?",
        AParentId);
}

TReturnError TReinfEventTable::VerificaExclusao(int AEventId) const {
    using namespace ReinfEventTableDetail;
    TReturnError result = TReturnError::New();
    try {
        auto event = FConnection.GetDataSet(
            "SELECT STATUS, WS_RECIBO FROM " + FTable.EventTable + " WHERE ID = :ID", false);
        event->addParameter("ID", AEventId).open();
        TClientDataSet& row = event->DataSet();
        row.First();
        if (!row.Eof()) {
            const TFieldValue status = row.ValueByName("STATUS");
            if (FTable.Check == TReinfDeletionCheck::Event) {
                // An empty status is one not sent yet.
                const int code = status.IsNull() ? kNotSent : static_cast<int>(status.AsInteger());
                if (TLibValidaChecks::ReinfFiltroByStatus(code, false))
                    result.add(nullptr, "DELETE",
                               "Este Evento não pode ser excluído pois já foi enviado para a EFD "
                               "REINF.");
            } else {
                const char* sent =
                    "Este Evento não pode ser excluído pois já foi enviado para o REINF.";
                if (status.IsNull() || status.AsInteger() != kNotSent)
                    result.add(nullptr, "DELETE", sent);
                if (!TAscii::Trim(TReinfBoundValues::TextOf(row.ValueByName("WS_RECIBO"))).empty())
                    result.add(nullptr, "DELETE", sent);
            }
        }
        result.status = result.errorCount() < 1;
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}
