/*
 * Brings a Firebird database to the schema compiled into the program, creating a local one first
 * when its file is absent. CreateOrUpdate sends a local database through PrepareLocal, which works
 * under a file lock; any other is connected to and updated in place. ApplyIfChanged compares a
 * digest of the schema files with the one stored in the database and, when they differ, splits the
 * files into statements and applies them one by one. A mark beside a local database records that
 * it was once completed, so that a vanished file is not replaced by an empty one.
 */
#include "framework/SchemaUpdater.hpp"

#include <firebird/Interface.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "framework/Ascii.hpp"
#include "framework/Digests.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/Logs.hpp"
#include "framework/SchemaFiles.hpp"

namespace SchemaUpdaterDetail {

// The words of a statement, upper-cased, with "(" standing on its own.
std::vector<std::string> Words(const std::string& statement, size_t count) {
    std::vector<std::string> words;
    std::string word;
    for (char c : statement) {
        // Stopping at count keeps a long CREATE TABLE body from being scanned for the sake of its
        // first words.
        if (words.size() >= count) break;
        if (c == '(' || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty()) words.push_back(TAscii::Upper(word));
            word.clear();
            // The result can hold one word more than count: with count 1, "A(B" gives "A" and "(".
            // Callers therefore test for a minimum size, not an exact one.
            if (c == '(') words.push_back("(");
        } else {
            word += c;
        }
    }
    // The last word has no separator after it; without this step "SET TERM ^" would lose its "^".
    if (!word.empty() && words.size() < count) words.push_back(TAscii::Upper(word));
    return words;
}

// The existence queries compare the system tables' names as they are stored (blank-padded
// CHARs compare equal to the bare name), so that the tables' indices serve: a TRIM around the
// column read the whole of RDB$RELATION_FIELDS once for every column of the schema.
bool Exists(IConnection& connection, const std::string& query, const std::string& name,
            const std::string& table = "") {
    auto dataset = connection.GetDataSet(query, false);
    dataset->addParameter("NOME", TFieldValue(name));
    // Only the column query names :TABELA; the other queries come without a table and bind NOME
    // alone.
    if (!table.empty()) dataset->addParameter("TABELA", TFieldValue(table));
    dataset->open();
    return dataset->DataSet().RecordCount() > 0;
}

// The column definitions of a CREATE TABLE body, split at top-level commas.
std::vector<std::string> TableItems(const std::string& statement) {
    std::vector<std::string> items;
    // The body runs from the first "(" to the last ")", so clauses after it, such as ON COMMIT, do
    // not become items. A statement without a body gives an empty list.
    const size_t open = statement.find('(');
    const size_t close = statement.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return items;
    int depth = 0;
    std::string item;
    for (size_t i = open + 1; i < close; ++i) {
        const char c = statement[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // Commas inside parentheses belong to the item: "A NUMERIC(15,2), B INTEGER" gives two
        // items, not three.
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

// The prefix names the schema file, which the database's own message cannot know.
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
        // Table constraints are no columns and are passed over, so a constraint new to the body of
        // an existing table is not added here.
        if (words.empty() || words[0] == "CONSTRAINT" || words[0] == "PRIMARY" ||
            words[0] == "UNIQUE" || words[0] == "FOREIGN" || words[0] == "CHECK")
            continue;
        // Only the column's name is looked up. A column that exists keeps its type, even when the
        // schema file now gives it another; such a change needs an ALTER statement of its own.
        if (!Exists(connection,
                    "SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA "
                    "AND RDB$FIELD_NAME = :NOME",
                    words[0], table)) {
            Run(connection, file, "ALTER TABLE " + table + " ADD " + item);
        }
    }
}

// The query that tells whether an object of the kind exists, for the kinds created only once.
const char* ExistenceQuery(const std::string& kind) {
    if (kind == "INDEX") return "SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = :NOME";
    if (kind == "ROLE") return "SELECT 1 FROM RDB$ROLES WHERE RDB$ROLE_NAME = :NOME";
    if (kind == "DOMAIN") return "SELECT 1 FROM RDB$FIELDS WHERE RDB$FIELD_NAME = :NOME";
    if (kind == "SEQUENCE" || kind == "GENERATOR")
        return "SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :NOME";
    // A plain CREATE PROCEDURE is a stand-in that gives way to the customer's own (or to a
    // subsystem's that defines it): CREATE OR ALTER is the form that replaces.
    if (kind == "PROCEDURE")
        return "SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = :NOME";
    // The same for the functions of the customer's database.
    if (kind == "FUNCTION")
        return "SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = :NOME";
    if (kind == "EXCEPTION")
        return "SELECT 1 FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = :NOME";
    // The caller runs a statement of any other kind each time the schema is applied. "CREATE OR
    // ALTER TRIGGER X" ends here too, since its second word, "OR", is taken as the kind.
    return nullptr;
}

void ApplyStatement(IConnection& connection, const std::string& file, const std::string& statement) {
    // Five words reach the name in the longest forms read below, such as CREATE GLOBAL TEMPORARY
    // TABLE name.
    const auto words = Words(statement, 5);
    // CREATE TABLE name, or CREATE GLOBAL TEMPORARY TABLE name.
    const bool temporary = words.size() >= 5 && words[0] == "CREATE" && words[1] == "GLOBAL" &&
                           words[2] == "TEMPORARY" && words[3] == "TABLE";
    if (temporary || (words.size() >= 3 && words[0] == "CREATE" && words[1] == "TABLE")) {
        const std::string& table = words[temporary ? 4 : 2];
        if (Exists(connection,
                   "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NOME", table))
            AddMissingColumns(connection, file, table, statement);
        else
            Run(connection, file, statement);
        return;
    }
    if (words.size() >= 3 && words[0] == "CREATE") {
        // CREATE [UNIQUE] [ASC|DESC] INDEX name, CREATE ROLE name, ...
        size_t at = 1;
        // For "CREATE UNIQUE DESCENDING INDEX X" the position moves from 1 to 3, which leaves
        // INDEX as the kind and X as the name.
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
    // What arrives here has no existence test, so it must bear being run again after a schema
    // change or an interrupted start.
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
        // The mode travels as an option of the attachment, so attaching is what changes it; no
        // statement is run.
        dpb->insertInt(&status, isc_dpb_force_write, AOn ? 1 : 0);
        TFbAttachment attachment(
            &client, client.Provider()->attachDatabase(&status, AParams.Database.c_str(),
                                                       dpb->getBufferLength(&status),
                                                       dpb->getBuffer(&status)));
        attachment->detach(&status);
        // A successful detach ends the attachment, so its owner lets go of the pointer instead of
        // closing it again.
        attachment.Release();
    } catch (const Firebird::FbException& e) {
        // The error is built first because it reads the status vector, which is gone after
        // dispose.
        TDatabaseError error = client.Error(e.getStatus());
        status.dispose();
        throw error;
    }
    status.dispose();
}

}  // namespace SchemaUpdaterDetail

namespace SchemaUpdaterDetail {

// The lock and the call are function-local statics, built on first use, so they do not depend on
// the order in which sources initialise their globals.
std::mutex& ProgressLock() {
    static std::mutex lock;
    return lock;
}
std::function<void()>& ProgressCall() {
    static std::function<void()> call;
    return call;
}
// The call runs with the lock held. It must not call SetProgress itself, as the mutex is not
// recursive; in return, once SetProgress has returned, the previous call is no longer running.
void Progress() {
    std::lock_guard lock(ProgressLock());
    if (ProgressCall())
        ProgressCall()();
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
        // On a last line without a line feed, end is the text's size, so start passes it and the
        // loop ends.
        start = end + 1;
        const std::string trimmed = TAscii::Trim(line);
        // Blank lines and comments are dropped only between statements; within one they stay part
        // of its text.
        if (current.empty() && (trimmed.empty() || trimmed.rfind("--", 0) == 0)) continue;
        const auto words = SchemaUpdaterDetail::Words(trimmed, 3);
        // "SET TERM ^ ;" makes "^" the terminator and "SET TERM ; ^" brings ";" back. The line is
        // a command of the script tools and not SQL, so it is never handed on as a statement.
        if (current.empty() && words.size() >= 3 && words[0] == "SET" && words[1] == "TERM") {
            terminator = words[2];
            continue;
        }
        // A terminator counts only at the end of a line. With "^" in force, the lines of a
        // procedure body that end in ";" stay inside its statement.
        if (trimmed.size() >= terminator.size() &&
            trimmed.compare(trimmed.size() - terminator.size(), terminator.size(), terminator) == 0) {
            current += trimmed.substr(0, trimmed.size() - terminator.size());
            // A line that holds nothing but a terminator can leave no text, and an empty statement
            // is not kept.
            if (!TAscii::Trim(current).empty()) statements.push_back(TAscii::Trim(current));
            current.clear();
        } else {
            current += line + "\n";
        }
    }
    // The last statement of a file may go without its terminator.
    if (!TAscii::Trim(current).empty()) statements.push_back(TAscii::Trim(current));
    return statements;
}

void Apply(IConnection& AConnection) {
    // Statements go in file order and then in text order, so a later one can build on objects of
    // an earlier one. The first failure leaves by exception and skips the rest.
    for (const TSchemaFile& file : SchemaFiles())
        for (const std::string& statement : SplitStatements(file.Sql)) {
            SchemaUpdaterDetail::ApplyStatement(AConnection, file.Name, statement);
            SchemaUpdaterDetail::Progress();
        }
}

// An empty function switches the reports off, as Progress tests the call before using it.
void SetProgress(std::function<void()> AProgress) {
    std::lock_guard lock(SchemaUpdaterDetail::ProgressLock());
    SchemaUpdaterDetail::ProgressCall() = std::move(AProgress);
}

std::string Digest() {
    std::string all;
    for (const TSchemaFile& file : SchemaFiles()) {
        all += file.Name;
        // The zero bytes mark where names and texts end; without them name "a" with text "bc"
        // would give the same digest as "ab" with "c".
        all += '\0';
        all += file.Sql;
        all += '\0';
    }
    return TLibFunctions::GetMD5(all);
}

bool UpToDate(IConnection& AConnection) {
    // The table is looked up first because a new database does not have it yet, and selecting from
    // it would fail.
    if (!SchemaUpdaterDetail::Exists(
            AConnection, "SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NOME",
            "TORVANE_ESQUEMA"))
        return false;
    auto dataset = AConnection.GetDataSet(
        "SELECT 1 FROM TORVANE_ESQUEMA WHERE RESUMO = :RESUMO", false);
    dataset->addParameter("RESUMO", TFieldValue(Digest()));
    dataset->open();
    return dataset->DataSet().RecordCount() > 0;
}

void ApplyIfChanged(IConnection& AConnection) {
    if (UpToDate(AConnection))
        return;
    Apply(AConnection);
    // Written only once every statement went in: a start cut short applies it all again.
    AConnection.ExecuteSql("DELETE FROM TORVANE_ESQUEMA");
    // With the old rows deleted, only the current digest remains. An older one left behind would
    // make the database pass as up to date if the program returned to that older schema.
    AConnection.ExecuteSql("INSERT INTO TORVANE_ESQUEMA (RESUMO) VALUES (?)",
                           {TFieldValue(Digest())});
}

}  // namespace TSchemaUpdater

namespace SchemaUpdaterDetail {

namespace fs = std::filesystem;

// An exclusive lock on a file for as long as it lives; the system drops it when the process
// ends, however it ends.
class TFileLock {
public:
    explicit TFileLock(const fs::path& APath) {
        // The lock belongs to the open file, not to its existence, so a leftover file blocks
        // nobody. O_CLOEXEC keeps a program started from here from inheriting the descriptor and
        // holding the lock on.
        FFd = ::open(APath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (FFd < 0)
            throw std::runtime_error("Não foi possível abrir o arquivo de trava " +
                                     APath.string() + ": " + std::strerror(errno));
        // Waits without a time limit while another process holds the lock; a signal only restarts
        // the wait.
        while (::flock(FFd, LOCK_EX) != 0) {
            if (errno == EINTR)
                continue;
            // Kept aside because close may overwrite errno before the message is built.
            const int error = errno;
            ::close(FFd);
            throw std::runtime_error("Não foi possível travar " + APath.string() + ": " +
                                     std::strerror(error));
        }
    }
    ~TFileLock() { ::close(FFd); }
    // A copy would close the same descriptor twice and end the lock early.
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    int FFd = -1;
};

// A rename or a new file is kept across a power cut once its folder is written out.
void SyncFolder(const fs::path& AFolder) {
    const int fd = ::open(AFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Writing out the folder is best effort: one that cannot be opened, such as the empty parent
    // of a bare file name, is passed over.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d/%m/%Y %H:%M:%S", &local);
    return text;
}

void WriteMark(const std::string& ADatabase) {
    const fs::path mark = TSchemaUpdater::CompletionMark(ADatabase);
    // The text is written under another name and then renamed, so the mark is either absent or
    // whole, even when the process is killed midway.
    const fs::path temp = mark.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << "Banco de dados " << ADatabase << " criado e preparado; marca gravada em " << Now()
            << ".\n"
               "Enquanto esta marca existir, o servidor não cria um banco vazio no lugar de um "
               "banco que sumiu:\nrestaure o arquivo do banco, ou apague esta marca para começar "
               "do zero com um banco novo.\n";
        // Closing before the test writes out what is still buffered, so a full disk shows up here
        // and not after the rename.
        out.close();
        if (!out)
            throw std::runtime_error("Não foi possível gravar a marca " + temp.string() + ".");
    }
    fs::rename(temp, mark);
    SyncFolder(mark.parent_path());
}

std::string MissingText(const std::string& ADatabase) {
    const std::string mark = TSchemaUpdater::CompletionMark(ADatabase).string();
    return "O banco de dados " + ADatabase + " não existe, mas já foi criado e preparado nesta "
           "pasta (marca " + mark + "). Um banco vazio não será criado no lugar dele e o "
           "servidor não será iniciado. Restaure o arquivo do banco de uma cópia de segurança; "
           "ou, para começar do zero com um banco novo, apague " + mark +
           " e inicie o servidor de novo.";
}

bool ForcedWritesOff(IConnection& AConnection) {
    return AConnection.GetValueFromSql("SELECT MON$FORCED_WRITES FW FROM MON$DATABASE")
               .at("FW")
               .AsInteger() == 0;
}

// A new local database, built aside and given its name once it has the whole schema.
void Build(const TConnectionParams& AParams) {
    TConnectionParams building = AParams;
    // The real name appears only with the final rename, so PrepareLocal never takes a half-built
    // file for a finished database.
    building.Database = AParams.Database + ".novo";
    building.usePool = false;
    // What a killed start left there never got its name: it is built again.
    fs::remove(building.Database);
    TDatabase::CreateDatabase(building, "PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1 COLLATION PT_BR");
    Progress();
    SetForcedWrites(building, false);
    Progress();
    {
        // The block ends the connection before forced writes are changed and the file is renamed.
        auto connection = TDatabase::Create(building);
        connection->Connect();
        TSchemaUpdater::ApplyIfChanged(*connection);
    }
    // Comes before the rename, so the database already has forced writes on when it gets its real
    // name.
    SetForcedWrites(building, true);
    Progress();
    fs::rename(building.Database, AParams.Database);
    SyncFolder(fs::path(AParams.Database).parent_path());
}

bool PrepareLocal(const TConnectionParams& AParams, const TSchemaUpdater::TComplete& AComplete) {
    const fs::path file = AParams.Database;
    fs::create_directories(file.parent_path());
    // Taken before the file is looked for: of two processes starting together, the second waits
    // and then finds the database the first one built. The folder must exist by now, as the lock
    // file lies in it.
    TFileLock lock(AParams.Database + ".lock");
    bool created = false;
    if (!fs::exists(file)) {
        // The mark without the file means that a completed database has vanished, which is an
        // error and not a first start.
        if (fs::exists(TSchemaUpdater::CompletionMark(AParams.Database)))
            throw TSchemaUpdater::TDatabaseMissing(MissingText(AParams.Database));
        Build(AParams);
        TLibFunctions::PrintLogs(
            Tlogs{"[TSchemaUpdater.CreateOrUpdate]", "Banco de dados criado: " + AParams.Database},
            true);
        created = true;
    }
    auto connection = TDatabase::Create(AParams);
    connection->Connect();
    // A database that was just built already has the schema and its forced writes on.
    if (!created) {
        TSchemaUpdater::ApplyIfChanged(*connection);
        // A database whose first start was killed while it took its schema.
        if (ForcedWritesOff(*connection)) {
            // Closed first because SetForcedWrites attaches on its own; a new connection then
            // takes its place for AComplete.
            connection.reset();
            SetForcedWrites(AParams, true);
            TLibFunctions::PrintLogs(Tlogs{"[TSchemaUpdater.CreateOrUpdate]",
                                           "Gravação forçada (forced writes) religada em " +
                                               AParams.Database + "."},
                                     true);
            connection = TDatabase::Create(AParams);
            connection->Connect();
        }
    }
    // Runs on every start, not only after a creation, so it must bear repetition. If it throws,
    // the mark is not written in this start, and the next one calls it again.
    if (AComplete)
        AComplete(*connection);
    // An existing database that has no mark yet gets one here too.
    if (!fs::exists(TSchemaUpdater::CompletionMark(AParams.Database)))
        WriteMark(AParams.Database);
    return created;
}

}  // namespace SchemaUpdaterDetail

namespace TSchemaUpdater {

std::filesystem::path CompletionMark(const std::string& ADatabase) {
    return ADatabase + ".criado";
}

void SetForcedWrites(const TConnectionParams& AParams, bool AOn) {
    SchemaUpdaterDetail::SetForcedWrites(AParams, AOn);
}

// True only when a local database was created by this call; an update, or any other protocol,
// gives false. Failures leave as exceptions.
bool CreateOrUpdate(const TConnectionParams& AParams, const TComplete& AComplete) {
    if (AParams.Protocol == TProtocolConnection::pcLocal)
        return SchemaUpdaterDetail::PrepareLocal(AParams, AComplete);
    // Only a local database is ever created: a server's refusal stands.
    auto connection = TDatabase::Create(AParams);
    connection->Connect();
    ApplyIfChanged(*connection);
    if (AComplete)
        AComplete(*connection);
    return false;
}

}  // namespace TSchemaUpdater
