#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentShared.hpp"
#include "domain/document_flow/Reads.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// The child tables of a document (a liquidation's sources, bills, items, measurements,
// requisitions, supporting documents; of the current year or of restos). Each table is one
// declaration, TTable: its name, its list, its natural key and what its deletes match; its data
// access is a TDAO over it, which lists, writes and deletes the rows, and adds only what the
// table does otherwise (a number it gives, a key it reads first). Everything runs on the
// caller's connection and inside the caller's transaction: nothing starts, commits or rolls
// back. Every value is bound; the identifiers come from the declarations.
namespace TChildRows {

// Which lists of a table are paged (when the request asks for a page).
enum class TPaging { Always, NotOnDetail, Never };

// How a row's columns become its write: TEmpRecords::Prepare, or a table's own (dates).
using TPrepare = TEmpRecords::TWrite (*)(const TModelBase&, const std::vector<TEmpColumn>&, bool,
                                         int);

struct TTable {
    const char* Name = "";    // "CON_LIQUIDACAO_FATURA"
    const char* Member = "";  // the JSON member of the list
    // The list: this inner query, filtered and ordered by the request's query keys that are the
    // row's JSON names (by Order when they give none).
    const char* List = "";
    // The names under which List binds the request's entity and exercise (and the state's
    // version); without them the query's keys alone select the rows, of every entity.
    const char* Entity = nullptr;
    const char* Exercise = nullptr;
    const char* State = nullptr;
    const char* Order = "";
    TPaging Paging = TPaging::Always;
    // The natural key a write matches (UPDATE OR INSERT ... MATCHING), whatever the action.
    const char* Matching = "";
    TPrepare Prepare = &TEmpRecords::Prepare;
    // The columns DeleteRecordById and DeleteRecordByIdMaster delete by.
    const char* ById = "ID";
    const char* ByMaster = "ID_LIQUIDACAO";
};

// Whether the request's path is a detail's ("/detalhe").
bool IsDetail(TRequestRef Req);
// The integer AColumn of the first row AStored returned; ACurrent when it returned none.
int Returned(const std::shared_ptr<IDataSet>& AStored, const char* AColumn, int ACurrent);
// The values D's list binds for Req: the request's entity and exercise (and the state's
// version) under the names D declares; none when it declares none.
TLibFunctionsDatabase::TBoundValues Scope(const TTable& D, TRequestRef Req);

// "EXE_ANO = 2024 AND ENT_CODIGO = 1": the scope of a number given within exercise and entity.
std::string InExercise(int AExeAno, int AEntCodigo);

// The base of a child row TSelf, which names its class (kClassName) and makes its columns
// (MakeColumns, in the table's order): its columns and field table, each made once.
template <class TSelf>
struct TRow : TModel<TSelf> {
    static const std::vector<TEmpColumn>& Columns() {
        static const std::vector<TEmpColumn> columns = TSelf::MakeColumns();
        return columns;
    }
    static const TModelTable& ModelTable() {
        static const TModelTable table = EmpModelTable<TSelf>(TSelf::kClassName, Columns());
        return table;
    }
};

// The members every supporting document of a liquidation (an advance, a per-diem, a ticket, a
// receipt) carries: its entity, exercise, commitment and liquidation, organ and unit, servant,
// and who changed it when. Integers a body leaves out hold 0.
template <class TSelf>
struct TDocumentRow : TRow<TSelf> {
    std::string Fdatamod;
    int Femp_n_empenho = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_liquidacao = 0;
    int Fliq_numero = 0;
    std::string Forg_codigo;
    int Fpess_matricula = 0;
    std::string Funi_codigo;
    int Fusuario = 0;
};

// The data access of the rows TRecord (with Fid and Columns()) of one declared table.
template <class TRecord>
class TDAO {
public:
    TDAO(IConnection& AConnection, const TTable& ATable)
        : FConnection(AConnection), FTable(ATable) {}

    // The rows AFilter selects (of the request's entity and exercise when the table declares
    // them); nullptr when none. Without AFilter, the request's own query selects them.
    std::shared_ptr<TModelListOf<TRecord>> List(TRequestRef Req, const TQueryDict& AFilter) const {
        const bool paged = FTable.Paging == TPaging::Always ||
                           (FTable.Paging == TPaging::NotOnDetail && !IsDetail(Req));
        return TEmpRecords::List<TRecord>(Req, AFilter, FConnection, FTable.List, FTable.Member,
                                          Scope(FTable, Req), FTable.Order, paged);
    }
    std::shared_ptr<TModelListOf<TRecord>> List(TRequestRef Req) const {
        return List(Req, RequestQuery(Req));
    }
    // Writes the row whatever the action, matching the table's natural key (with the request,
    // under the request's user); sets its id. Raises the write's refusals (a date that is none,
    // an amount the column cannot keep) before anything runs.
    TRecord& AppendEditRecord(TRecord& ARow, TTipoAcaoGravar) {
        return Upsert(ARow, Prepare(ARow, 0));
    }
    TRecord& AppendEditRecord(TRecord& ARow, TTipoAcaoGravar, TRequestRef Req) {
        return Upsert(ARow, Prepare(ARow, ContextOf(Req).idusuario));
    }
    // Deletes the rows whose TTable::ById (TTable::ByMaster) is Aid; true when one went.
    bool DeleteRecordById(int Aid) { return DeleteWhere(FTable.ById, Aid); }
    bool DeleteRecordByIdMaster(int Aid) { return DeleteWhere(FTable.ByMaster, Aid); }

protected:
    TEmpRecords::TWrite Prepare(TRecord& ARow, int AUser) const {
        return FTable.Prepare(ARow, TRecord::Columns(), true, AUser);
    }
    std::shared_ptr<IDataSet> Run(const TEmpRecords::TWrite& AWrite, const std::string& AMatching,
                                  const std::string& AReturning) {
        return TEmpRecords::Run(FConnection, FTable.Name, AWrite, AMatching, AReturning);
    }
    // Runs AWrite matching the table's key; the row's id is the one returned.
    TRecord& Upsert(TRecord& ARow, const TEmpRecords::TWrite& AWrite) {
        ARow.Fid = Returned(Run(AWrite, FTable.Matching, "ID"), "ID", ARow.Fid);
        return ARow;
    }
    // Writes a row numbered by ANumberColumn (ANumber) within AScope ("EXE_ANO = 2024 AND
    // ENT_CODIGO = 1"). A new row without a number (tpPost, ANumber below 1) takes the next
    // one: the numbering is held, and a number taken meanwhile is never written over. A number
    // given, and tpPut, write under that number, matching the table's key. Sets the row's id
    // and ANumber from what was stored.
    TRecord& Numbered(TRecord& ARow, TEmpRecords::TWrite& AWrite, TTipoAcaoGravar AAction,
                      int& ANumber, const char* ANumberColumn, const std::string& AScope) {
        const std::string returning = std::string("ID, ") + ANumberColumn;
        const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
            ARow.Fid = Returned(AStored, "ID", ARow.Fid);
            ANumber = Returned(AStored, ANumberColumn, ANumber);
        };
        if (AAction == TTipoAcaoGravar::tpPost && (ANumber == kNullInt || ANumber < 1)) {
            TNumbering::HoldNumbering(FConnection, FTable.Name);
            TNumbering::InsertWithNextNumber(
                FConnection, FTable.Name, ANumberColumn,
                [&](int ANumero) {
                    AWrite.Set(ANumberColumn, TFieldValue(ANumero));
                    take(Run(AWrite, "", returning));
                },
                AScope);
        } else {
            take(Run(AWrite, FTable.Matching, returning));
        }
        return ARow;
    }
    // Writes the row (with no user) matching its ID when AById (an update of a row that is
    // stored), the table's key otherwise; with AWithId its ID is among the columns written.
    // The row's id is the one returned, kept when none is.
    TRecord& UpsertById(TRecord& ARow, bool AWithId, bool AById) {
        TEmpRecords::TWrite write = Prepare(ARow, 0);
        if (AWithId) {
            write.Names.insert(write.Names.begin(), "ID");
            write.Marks.insert(write.Marks.begin(), ":ID");
            write.Set("ID", TFieldValue::IntegerOrNull(ARow.Fid));
        }
        const int id = Returned(Run(write, AById ? "ID" : FTable.Matching, "ID"), "ID", kNullInt);
        if (id != kNullInt)
            ARow.Fid = id;
        return ARow;
    }
    // Whether ASql (with :ID, and :LIQ when ALiquidacao is given) finds a row; false for an id
    // below 1 and for a liquidation given as none.
    bool Holds(const char* ASql, int AId, std::optional<int> ALiquidacao = std::nullopt) {
        if (AId == kNullInt || AId < 1 || ALiquidacao == kNullInt)
            return false;
        const auto rows = ALiquidacao ? TDocumentFlow::Opened(FConnection, ASql,
                                                              {{"ID", AId}, {"LIQ", *ALiquidacao}})
                                      : TDocumentFlow::Opened(FConnection, ASql, {{"ID", AId}});
        return !rows->DataSet().IsEmpty();
    }
    // Releases the rows of the liquidation AIdLiquidacao (LIQ_NUMERO and ID_LIQUIDACAO null):
    // they stay with what else holds them. True when one changed.
    bool Unlink(int AIdLiquidacao) {
        return Execute(std::string("UPDATE ") + FTable.Name +
                           " SET LIQ_NUMERO = NULL, ID_LIQUIDACAO = NULL WHERE ID_LIQUIDACAO = ?",
                       AIdLiquidacao) > 0;
    }
    // Runs ASql with AValue for its "?" (ExecuteSql).
    int Execute(const std::string& ASql, int AValue) {
        return FConnection.ExecuteSql(ASql, {TFieldValue(AValue)});
    }
    bool DeleteWhere(const char* AColumn, int AValue) {
        return TEmpRecords::DeleteWhere(FConnection, FTable.Name, AColumn, AValue);
    }

    IConnection& FConnection;
    const TTable& FTable;
};

}  // namespace TChildRows
