#include "framework/SchemaUpdater.hpp"

#include <firebird/Interface.h>

#include <filesystem>

#include "framework/Ascii.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/Logs.hpp"
#include "framework/SchemaFiles.hpp"

namespace SchemaUpdaterDetail {

// The words of a statement, upper-cased, with "(" standing on its own.
std::vector<std::string> Words(const std::string& statement, size_t count) {
    std::vector<std::string> words;
    std::string word;
    for (char c : statement) {
        if (words.size() >= count) break;
        if (c == '(' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty()) words.push_back(TAscii::Upper(word));
            word.clear();
            if (c == '(') words.push_back("(");
        } else {
            word += c;
        }
    }
    if (!word.empty() && words.size() < count) words.push_back(TAscii::Upper(word));
    return words;
}

bool Exists(IConnection& connection, const std::string& query, const std::string& name,
            const std::string& table = "") {
    auto dataset = connection.GetDataSet(query, false);
    dataset->addParameter("NOME", TFieldValue(name));
    if (!table.empty()) dataset->addParameter("TABELA", TFieldValue(table));
    dataset->open();
    return dataset->DataSet().RecordCount() > 0;
}

// The column definitions of a CREATE TABLE body, split at top-level commas.
std::vector<std::string> TableItems(const std::string& statement) {
    std::vector<std::string> items;
    const size_t open = statement.find('(');
    const size_t close = statement.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return items;
    int depth = 0;
    std::string item;
    for (size_t i = open + 1; i < close; ++i) {
        const char c = statement[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            items.push_back(TAscii::Trim(item));
            item.clear();
        } else {
            item += c;
        }
    }
    if (!TAscii::Trim(item).empty()) items.push_back(TAscii::Trim(item));
    return items;
}

void Run(IConnection& connection, const std::string& file, const std::string& statement) {
    try {
        connection.ExecuteSql(statement);
    } catch (const TDatabaseError& e) {
        throw e.WithPrefix("Falha ao aplicar " + file + ": ");
    }
}

void AddMissingColumns(IConnection& connection, const std::string& file, const std::string& table,
                       const std::string& statement) {
    for (const std::string& item : TableItems(statement)) {
        const auto words = Words(item, 1);
        if (words.empty() || words[0] == "CONSTRAINT" || words[0] == "PRIMARY" ||
            words[0] == "UNIQUE" || words[0] == "FOREIGN" || words[0] == "CHECK")
            continue;
        if (!Exists(connection,
                    "SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = :TABELA "
                    "AND TRIM(RDB$FIELD_NAME) = :NOME",
                    words[0], table)) {
            Run(connection, file, "ALTER TABLE " + table + " ADD " + item);
        }
    }
}

// The query that tells whether an object of the kind exists, for the kinds created only once.
const char* ExistenceQuery(const std::string& kind) {
    if (kind == "INDEX") return "SELECT 1 FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) = :NOME";
    if (kind == "ROLE") return "SELECT 1 FROM RDB$ROLES WHERE TRIM(RDB$ROLE_NAME) = :NOME";
    if (kind == "DOMAIN") return "SELECT 1 FROM RDB$FIELDS WHERE TRIM(RDB$FIELD_NAME) = :NOME";
    if (kind == "SEQUENCE" || kind == "GENERATOR")
        return "SELECT 1 FROM RDB$GENERATORS WHERE TRIM(RDB$GENERATOR_NAME) = :NOME";
    if (kind == "EXCEPTION")
        return "SELECT 1 FROM RDB$EXCEPTIONS WHERE TRIM(RDB$EXCEPTION_NAME) = :NOME";
    return nullptr;
}

void ApplyStatement(IConnection& connection, const std::string& file, const std::string& statement) {
    const auto words = Words(statement, 5);
    if (words.size() >= 3 && words[0] == "CREATE" && words[1] == "TABLE") {
        const std::string& table = words[2];
        if (Exists(connection,
                   "SELECT 1 FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = :NOME", table))
            AddMissingColumns(connection, file, table, statement);
        else
            Run(connection, file, statement);
        return;
    }
    if (words.size() >= 3 && words[0] == "CREATE") {
        // CREATE [UNIQUE] [ASC|DESC] INDEX name, CREATE ROLE name, ...
        size_t at = 1;
        while (at < words.size() &&
               (words[at] == "UNIQUE" || words[at] == "ASC" || words[at] == "ASCENDING" ||
                words[at] == "DESC" || words[at] == "DESCENDING"))
            ++at;
        if (at + 1 < words.size()) {
            if (const char* query = ExistenceQuery(words[at])) {
                if (!Exists(connection, query, words[at + 1])) Run(connection, file, statement);
                return;
            }
        }
    }
    Run(connection, file, statement);
}

// The forced-writes mode of a local database, set by an attachment of its own. A new database
// takes its schema with forced writes off (a synchronous write per statement made that take
// many seconds) and gets them back on before it holds any data.
void SetForcedWrites(const TConnectionParams& AParams, bool AOn) {
    TFirebirdClient& client = TFirebirdClient::Get(AParams.PathVendorLib);
    Firebird::ThrowStatusWrapper status(client.Master()->getStatus());
    try {
        TFbOwner<Firebird::IXpbBuilder> dpb(
            &client, client.Util()->getXpbBuilder(&status, Firebird::IXpbBuilder::DPB, nullptr, 0));
        dpb->insertString(&status, isc_dpb_user_name,
                          AParams.UserName.empty() ? "SYSDBA" : AParams.UserName.c_str());
        if (!AParams.Password.empty())
            dpb->insertString(&status, isc_dpb_password, AParams.Password.c_str());
        dpb->insertInt(&status, isc_dpb_force_write, AOn ? 1 : 0);
        TFbAttachment attachment(
            &client, client.Provider()->attachDatabase(&status, AParams.Database.c_str(),
                                                       dpb->getBufferLength(&status),
                                                       dpb->getBuffer(&status)));
        attachment->detach(&status);
        attachment.Release();
    } catch (const Firebird::FbException& e) {
        TDatabaseError error = client.Error(e.getStatus());
        status.dispose();
        throw error;
    }
    status.dispose();
}

}  // namespace SchemaUpdaterDetail

namespace TSchemaUpdater {

std::vector<std::string> SplitStatements(const std::string& ASql) {
    std::vector<std::string> statements;
    std::string terminator = ";";
    std::string current;
    size_t start = 0;
    while (start < ASql.size()) {
        size_t end = ASql.find('\n', start);
        if (end == std::string::npos) end = ASql.size();
        std::string line = ASql.substr(start, end - start);
        start = end + 1;
        const std::string trimmed = TAscii::Trim(line);
        if (current.empty() && (trimmed.empty() || trimmed.rfind("--", 0) == 0)) continue;
        const auto words = SchemaUpdaterDetail::Words(trimmed, 3);
        if (current.empty() && words.size() >= 3 && words[0] == "SET" && words[1] == "TERM") {
            terminator = words[2];
            continue;
        }
        if (trimmed.size() >= terminator.size() &&
            trimmed.compare(trimmed.size() - terminator.size(), terminator.size(), terminator) == 0) {
            current += trimmed.substr(0, trimmed.size() - terminator.size());
            if (!TAscii::Trim(current).empty()) statements.push_back(TAscii::Trim(current));
            current.clear();
        } else {
            current += line + "\n";
        }
    }
    if (!TAscii::Trim(current).empty()) statements.push_back(TAscii::Trim(current));
    return statements;
}

void Apply(IConnection& AConnection) {
    for (const TSchemaFile& file : SchemaFiles())
        for (const std::string& statement : SplitStatements(file.Sql))
            SchemaUpdaterDetail::ApplyStatement(AConnection, file.Name, statement);
}

}  // namespace TSchemaUpdater

namespace TSchemaUpdater {

bool CreateOrUpdate(const TConnectionParams& AParams) {
    bool created = false;
    auto connection = TDatabase::Create(AParams);
    try {
        connection->Connect();
    } catch (const TDatabaseError& e) {
        // Only a database that is not there yet is created; any other refusal stands.
        if (AParams.Protocol != TProtocolConnection::pcLocal || std::filesystem::exists(AParams.Database))
            throw;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(AParams.Database).parent_path(), ec);
        TDatabase::CreateDatabase(AParams, "PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1 COLLATION PT_BR");
        TLibFunctions::PrintLogs(Tlogs{"[TSchemaUpdater.CreateOrUpdate]", "Banco de dados criado: " + AParams.Database}, true);
        created = true;
        SchemaUpdaterDetail::SetForcedWrites(AParams, false);
        connection = TDatabase::Create(AParams);
        connection->Connect();
    }
    Apply(*connection);
    if (created)
        SchemaUpdaterDetail::SetForcedWrites(AParams, true);
    return created;
}

}  // namespace TSchemaUpdater
