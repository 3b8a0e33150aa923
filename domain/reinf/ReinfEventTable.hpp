#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The tables of the EFD-Reinf event records (R-4020, R-4010 and their trees of child rows) all
// read, write and delete alike. Each is described once, as a TReinfTable, and one data-access
// class serves every description:
//
//   list    SELECT <view columns> FROM <table> EVT <joins> [WHERE EVT.<parent> = :parent],
//           an event table's of the request's entity alone (WHERE EVT.ENT_CODIGO = :entity),
//           filtered and ordered by the query's JSON names of the model, paged by the request
//   upsert  UPDATE OR INSERT INTO <table> (<written columns>) VALUES (...) MATCHING (<natural
//           key>) RETURNING ID, every value bound, the ID rule deciding whether ID is written
//   delete  by ID, or every row of one parent (the schema's cascading keys take the rows below)
//   check   whether the event that owns a row may still be deleted
//
// How a table is described is shown in docs/ARCHITECTURE.md. The descriptions live beside the
// models of each event (ReinfR4020.cpp, ReinfR4010*.cpp); the statements are built here only.

// How a written column takes its value from the model's member of the same name.
enum class TReinfValue {
    Integer,   // the number; the no-value integer is stored as null (see TReinfColumn::NullBelow)
    Text,      // trimmed; null when blank or "-987654321"
    Digits,    // the text's digits only, then as Text (document numbers, telephones)
    Amount,    // the floating amount
    Date,      // a date text (dd/mm/yyyy or ISO 8601), the day only; null when blank
    DateTime,  // the same with its time of day
};

struct TReinfColumn {
    std::string Name;  // "VLRBRUTO"
    TReinfValue Value = TReinfValue::Integer;
    // Integers written as null below this value (document numbers 0 or less, say); without it
    // only the no-value integer is null.
    std::optional<int> NullBelow{};
};

// Whether the upsert writes ID:
//   ById      with an id above 0, ID is written and alone matches; otherwise the natural key
//   ByAction  with tpPut, ID is written too; the natural key always matches
//   Never     ID is never written; the database numbers new rows
enum class TReinfIdRule { ById, ByAction, Never };

// How a child list reads its parent's id from the query:
//   RequiredField  absent: the table's message; empty: 0; no integer: the invalid-format text
//   Lookup         absent: the table's message; anything that is no integer reads 0
enum class TReinfParentParam { RequiredField, Lookup };

// What may be deleted, read from the owning event's row:
//   Event  refused once the status counts as sent (TLibValida::ReinfFiltroByStatus)
//   Child  refused unless the status is exactly 1101 and the receipt WS_RECIBO is blank
enum class TReinfDeletionCheck { Event, Child };

struct TReinfTable {
    std::string Name;        // "REINF_R4020_RENDIMENTO"
    std::string EventTable;  // the event row the deletion check reads: "REINF_R4020"
    const TModelTable& (*Model)() = nullptr;  // the rows' model
    std::string ListMember;  // the list's JSON array member: "reinfR4020RendimentoArray"

    // The view: stored columns (read as EVT.<name>), then read-only ones from joins or
    // computed, with the joins after the table.
    std::vector<std::string> ViewColumns{};
    std::string ReadOnlyColumns{};  // ", TN.DESCRICAO, TN.TRIBUTO"
    std::string Joins{};            // " LEFT JOIN REINF_TI_NATUREZA TN ON (...)"

    // Child tables: the parent key column, and the query parameter naming the parent with its
    // form and the message of its absence. Empty for the event table.
    std::string ParentColumn{};
    std::string ParentParam{};
    TReinfParentParam ParamForm = TReinfParentParam::RequiredField;
    std::string ParamMessage{};
    // The parent's table, for a child list read on its own by the parent's id: the list answers
    // only when the event up the chain is the request's entity's.
    const TReinfTable& (*Parent)() = nullptr;

    // The upsert: the written columns in order (ID never among them), the natural key of the
    // MATCHING clause and the ID rule.
    std::vector<TReinfColumn> Written{};
    std::vector<std::string> Matching{};
    TReinfIdRule IdRule = TReinfIdRule::Never;

    TReinfDeletionCheck Check = TReinfDeletionCheck::Child;
};

// The data access of one described table on one connection. No operation starts, commits or
// rolls back a transaction: they run inside the caller's.
class TReinfEventTable {
public:
    TReinfEventTable(IConnection& AConnection, const TReinfTable& ATable);

    const TReinfTable& Table() const { return FTable; }

    // The rows AQuery selects, one new model each, in ID order unless the query's "orderBy"
    // names another; empty when none. A child table's rows are those of the parent AQuery
    // names (see TReinfParentParam). With APaged the request's paging headers page the rows
    // and the totals are stored in the request for the envelope; otherwise every row comes.
    std::vector<std::shared_ptr<TModelBase>> Rows(TRequestRef Req, const TQueryDict& AQuery,
                                                  bool APaged) const;
    // Whether the rows AQuery selects may be answered to the request: always for an event
    // table (its rows are the request's entity's alone); for a child table, when the parent
    // AQuery names belongs, up the chain of Parent tables, to an event of the request's entity.
    bool OfRequestsEntity(TRequestRef Req, const TQueryDict& AQuery) const;
    // Inserts or updates ARecord's row and writes the stored row's ID into its id member. A
    // date text that is no date raises "Data inválida '<text>'" before anything runs.
    void Store(TModelBase& ARecord, TTipoAcaoGravar AAction) const;
    // Whether the event table's row Aid exists and is AEntity's (ENT_CODIGO).
    bool IsOfEntity(int Aid, int AEntity) const;
    // True when a row went. Database failures are raised again as plain failures.
    bool DeleteRecordById(int Aid) const;
    bool DeleteRecordByParent(int AParentId) const;
    // May the event AEventId (its ID, whatever the table) be deleted: entries with path
    // "DELETE" when not. Never raises: a failure gives status false and one entry with path
    // "undefined" and its message.
    TReturnError VerificaExclusao(int AEventId) const;

private:
    IConnection& FConnection;
    const TReinfTable& FTable;
};

// The typed face of a table: T is the model, whose static Storage() describes its table.
template <typename T>
class TReinfTableDAO : public TReinfEventTable {
public:
    explicit TReinfTableDAO(IConnection& AConnection)
        : TReinfEventTable(AConnection, T::Storage()) {}

    // The request's page of rows under the table's list member; nullptr when none.
    std::shared_ptr<TModelListOf<T>> List(TRequestRef Req) const {
        const TQueryDict none;
        const TQueryDict& query = Req.View() != nullptr ? Req.View()->QueryValues() : none;
        // Another entity's parent has no rows for the request.
        if (!OfRequestsEntity(Req, query))
            return nullptr;
        auto rows = Rows(Req, query, true);
        if (rows.empty())
            return nullptr;
        auto list = std::make_shared<TModelListOf<T>>(Table().ListMember);
        for (auto& row : rows)
            list->Items.push_back(std::static_pointer_cast<T>(row));
        const TKvpaginate paginate = GetPaginate(Req);
        list->Paginacao.Ftotal = paginate.Ftotal;
        list->Paginacao.Fpage = paginate.Fpage;
        return list;
    }
    T& AppendEditRecord(T& ARecord, TTipoAcaoGravar AAction) const {
        Store(ARecord, AAction);
        return ARecord;
    }
};
