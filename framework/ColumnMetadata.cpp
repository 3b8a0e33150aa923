/*
 * Reads a table's column types from Firebird's system tables and keeps them in one process-wide
 * map guarded by a mutex. Of builds a key from the database's location and the table name, queries
 * only on a miss, and hands callers a shared read-only map. Entries are not refreshed, so a later
 * change to a table's columns goes unseen by this process.
 */
#include "framework/ColumnMetadata.hpp"

#include <mutex>

#include "framework/Ascii.hpp"

namespace ColumnMetadataDetail {

struct TCache {
    std::mutex Lock;
    // "<host>|<port>|<database>|<table>" to the table's columns.
    std::map<std::string, std::shared_ptr<const TColumnMetadata::TColumns>> Tables;
};

TCache& Cache() {
    static TCache cache;
    return cache;
}

std::string KeyOf(const IConnection& AConnection, const std::string& ATable) {
    const TConnectionParams& p = AConnection.Params();
    // A local database has no host or port in its key: "|<database>|<table>".
    const bool local = p.Protocol == TProtocolConnection::pcLocal;
    return (local ? std::string() : p.Host + "|" + std::to_string(p.Port)) + "|" + p.Database +
           "|" + ATable;
}

int IntOf(const TFieldValue& AValue) {
    // System table fields such as the precision can be null; they count as 0.
    return AValue.IsNull() ? 0 : static_cast<int>(AValue.AsInteger());
}

}  // namespace ColumnMetadataDetail

int TColumnType::Digits() const {
    // NUMERIC(9,2) gives 9. Without a declared precision, the result is the digit count at which
    // every number fits: INTEGER ends at 2147483647, so 9 and not 10.
    if (Precision > 0)
        return Precision;
    switch (Type) {
    case 7:
        return 4;
    case 8:
        return 9;
    case 16:
        return 18;
    case 26:
        return 38;
    default:
        return 0;
    }
}

namespace TColumnMetadata {

std::shared_ptr<const TColumns> Of(IConnection& AConnection, const std::string& ATable) {
    using namespace ColumnMetadataDetail;
    const std::string table = TAscii::Upper(TAscii::Trim(ATable));
    const std::string key = KeyOf(AConnection, table);
    {
        // The lock is released before the query, so a slow database does not hold up lookups of
        // other tables; two threads may then read the same table at once.
        std::lock_guard<std::mutex> guard(Cache().Lock);
        const auto found = Cache().Tables.find(key);
        if (found != Cache().Tables.end())
            return found->second;
    }
    auto rows = AConnection.GetDataSet(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS NOME, F.RDB$FIELD_TYPE AS TIPO,"
        " F.RDB$FIELD_SUB_TYPE AS SUBTIPO, F.RDB$FIELD_SCALE AS ESCALA,"
        " F.RDB$FIELD_PRECISION AS PRECISAO"
        " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON (F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE)"
        " WHERE RF.RDB$RELATION_NAME = :TABELA",
        false);
    // GetDataSet was told not to open, because the parameter must be set first.
    rows->addParameter("TABELA", table);
    rows->open();
    auto columns = std::make_shared<TColumns>();
    TClientDataSet& data = rows->DataSet();
    for (data.First(); !data.Eof(); data.Next()) {
        TColumnType type;
        type.Type = IntOf(data.ValueByName("TIPO"));
        type.SubType = IntOf(data.ValueByName("SUBTIPO"));
        // Firebird stores -2 for two decimals; this keeps 2.
        type.Scale = -IntOf(data.ValueByName("ESCALA"));
        type.Precision = IntOf(data.ValueByName("PRECISAO"));
        (*columns)[TAscii::Upper(TAscii::Trim(data.ValueByName("NOME").AsString()))] = type;
    }
    // Not cached, so a table created later is found.
    if (columns->empty())
        return columns;
    std::lock_guard<std::mutex> guard(Cache().Lock);
    // If another thread stored the key first, emplace keeps that entry and both callers share it.
    return Cache().Tables.emplace(key, std::move(columns)).first->second;
}

}  // namespace TColumnMetadata
