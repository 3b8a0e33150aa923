#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DataSet.hpp"

// The database layer every data-access class goes through: one IConnection per request or job,
// explicit transactions, statements with bound values and datasets copied into memory. The
// Firebird client library is loaded at run time, so nothing here needs the Firebird headers.

enum class TDriverConnection { dcFireDAC, dcDBX };
enum class TManagerDataBase { mdbFirbird, mdbMySql };
enum class TProtocolConnection { pcTcpIp, pcLocal };

struct TConnectionParams {
    TDriverConnection DriverConnection = TDriverConnection::dcFireDAC;
    TManagerDataBase ManagerDataBase = TManagerDataBase::mdbFirbird;
    std::string UserName;
    std::string Password;
    // pcLocal opens the database file with the embedded engine; pcTcpIp goes to Host/Port.
    TProtocolConnection Protocol = TProtocolConnection::pcTcpIp;
    std::string Host;
    int Port = 3050;
    std::string Database;
    // The client library to load; when that file does not exist, "libfbclient.so" of the
    // program folder, else the system's "libfbclient.so.2".
    std::string PathVendorLib;
    // Empty: ISO8859_1 for pooled connections to Firebird 3 and later, none otherwise.
    std::string charSet;
    std::string Role;
    bool usePool = false;
    // Writes run in an explicit transaction keep their prepared statement until it ends (a
    // long run that writes row after row with the same texts, such as a book generation).
    bool keepPreparedWrites = false;
    int UserId = 0;
    bool UserAtivo = false;
    bool UserBrisden = false;
    std::string UserCpf;
    std::string UserEmail;
    // The Firebird major version (2, 3 or 5) of the server these parameters are for.
    int ServerVersion = 3;
};

// A failure reported by Firebird. what() is the client's own status text (IUtil::formatStatus),
// the text the envelope translates, without the values Firebird quotes in it (WithoutValues):
// it reaches answers and logs. The codes let callers classify the failure. Three kinds reach
// the user in pt-BR instead, the engine's text kept in EngineText(): a write that met another
// transaction's (kConflictText), a database out of reach (kUnavailableText) and a full disk
// (kDiskFullText).
class TDatabaseError : public std::runtime_error {
public:
    explicit TDatabaseError(const std::string& AMessage, std::string ASqlState = {},
                            std::vector<int64_t> AIscCodes = {});

    static const char* const kConflictText;
    static const char* const kUnavailableText;
    static const char* const kDiskFullText;
    static const char* const kDamagedText;

    // Firebird's own text, without values (what() unless the failure is one of the four).
    const std::string& EngineText() const { return FEngineText; }
    // The write met another transaction's change of the same row (update conflict, deadlock,
    // a row another transaction erased): running the work again in a new transaction may pass.
    bool IsConflict() const;
    // The database cannot be reached (network, lost connection, shut down), has no space, or
    // its file could not be read or written as the engine expects (kDamagedText: the engine's
    // text names the file and goes to the log only).
    bool IsUnavailable() const;
    // A failure of the service that the engine did not report (the database busy past its
    // bound, a full disk met by a commit that said nothing of it), in its pt-BR AText: it is
    // unavailable as one the engine reports is.
    static TDatabaseError Unavailable(const std::string& AText);

    // Firebird's text without the values of the record: the line "Problematic key value is
    // (...)" is left out, 'conversion error from string "x"' loses its text, 'validation error
    // for column "T"."C", value "x"' its value, and a quoted unknown token becomes '?'.
    // Constraint, table and column names stay.
    static std::string WithoutValues(std::string_view AText);

    // Five characters ("23000"), empty when Firebird gave none.
    const std::string& SqlState() const { return FSqlState; }
    // The first ISC error code of the status (335544665 for a unique key), 0 when none.
    int64_t IscCode() const { return FIscCodes.empty() ? 0 : FIscCodes.front(); }
    // Every ISC error code of the status, in order (the first is the most general).
    const std::vector<int64_t>& IscCodes() const { return FIscCodes; }
    bool HasIscCode(int64_t ACode) const;

    bool IsUniqueViolation() const;      // unique key, primary key or unique index
    bool IsForeignKeyViolation() const;  // a reference that does not exist or is still used
    bool IsLockConflict() const;         // lock conflict or time-out, deadlock, update conflict
    bool IsDeadlock() const;             // two transactions waited for each other
    bool IsLoginRefused() const;         // unknown user or wrong password

    // A copy with AMessagePrefix in front of the message and the same codes.
    TDatabaseError WithPrefix(const std::string& AMessagePrefix) const;

private:
    std::string FSqlState;
    std::vector<int64_t> FIscCodes;
    std::string FEngineText;
    bool FUnavailable = false;
};

// One query whose rows are handed out as an in-memory copy. Used by one thread at a time.
class IDataSet {
public:
    virtual ~IDataSet() = default;

    // These three return the same dataset, so calls chain.
    virtual IDataSet& clearParameters() = 0;
    // Kept by name (letter case ignored) until open; a name the statement lacks is ignored there.
    virtual IDataSet& addParameter(const std::string& AName, const TFieldValue& AValue) = 0;
    // Runs the statement with the stored parameters and copies its rows (at most 300000).
    // Raises TDatabaseError with Firebird's message (logged with the statement).
    virtual IDataSet& open() = 0;

    // Replaces the statement; with AOpen, runs it at once WITHOUT the stored parameters (the
    // statement's parameters are null then).
    virtual void setSQL(const std::string& AStrSQL, bool AOpen) = 0;
    virtual const std::string& SQL() const = 0;

    // Whether the statement and its parameters are those of the last open that gave rows (false
    // before the first): opening again would run the same query.
    virtual bool Unchanged() const = 0;

    // The rows of the last open (no fields and no rows before the first).
    virtual TClientDataSet& DataSet() = 0;
    // Runs the statement again with the stored parameters and gives the fresh copy.
    virtual TClientDataSet& ClientDataset() = 0;
};

// The handler of database events. No event alerter is registered by this system, so the handler
// is kept and never called.
using TEventAlert = std::function<void(const std::string& AEventName, int ACount)>;

// One database connection. Used by one thread at a time; released with its last reference
// (an open transaction is rolled back then).
class IConnection {
public:
    virtual ~IConnection() = default;

    // Attaches when not attached yet (statements do it by themselves too). A refused login of a
    // user the database does not have creates that user first (see TUserCreation). Raises
    // TDatabaseError with Firebird's message.
    virtual void Connect() = 0;
    virtual bool Connected() const = 0;
    virtual const TConnectionParams& Params() const = 0;

    virtual std::vector<std::string> GetNamesAlertEvent() const = 0;
    virtual void SetNamesAlertEvent(const std::vector<std::string>& AValue) = 0;
    virtual TEventAlert GetonEventAlert() const = 0;
    virtual void SetonEventAlert(TEventAlert AValue) = 0;

    // Transactions never raise but for one kind: false means nothing was done or Firebird
    // refused, and a start or a commit that met the database out of reach or out of space
    // raises that TDatabaseError (IsUnavailable), so that its caller's own text does not hide it. While an
    // isolation transaction is open the three plain operations do nothing and answer false.
    // Commit and rollback are "retaining": the transaction stays open for the next statements
    // until the connection is released. Outside a transaction every statement runs in a
    // transaction of its own, committed when it succeeds; queries (SELECT, WITH) run in a
    // read-only read-committed transaction the attachment keeps, and one that writes (a
    // selectable procedure) runs again in a transaction of its own.
    // One exception to "never raise": on an embedded database whose file was deleted or
    // replaced since the attachment was made, a commit (and a statement's own commit) rolls
    // back and raises TDatabaseError "O arquivo do banco de dados ... foi removido ou
    // substituído ...", so that no write is acknowledged into a file that is gone.
    virtual bool Starttransaction() = 0;
    virtual bool CommitTransaction() = 0;
    virtual bool RollBackTransaction() = 0;
    virtual bool CommitIsolationTransaction() = 0;
    virtual bool RollBackIsolationTransaction() = 0;
    virtual bool StartIsolationtransaction() = 0;
    virtual bool InTransaction() const = 0;
    // AAtEnd runs once, when the transaction open now ends: its commit or rollback (retaining or
    // not), or the connection's release. Outside a transaction it runs at once. What a save
    // keeps beside the rows its transaction locks (TNumbering's turns) goes with them.
    virtual void AtTransactionEnd(std::function<void()> AAtEnd) = 0;

    // Rows affected. In statements other than queries a bare integer literal -987654321 (not
    // inside quotes, not part of a longer number) becomes null. ":name" parameters are bound by
    // position of first appearance (a name used twice takes one value), as are "?" markers; a
    // bound value -987654321 (integer or that text) is bound as null. Values are always bound,
    // never written into the text. Raises TDatabaseError.
    virtual int ExecuteSql(const std::string& aSql) = 0;
    virtual int ExecuteSql(const std::string& aSql, const std::vector<TFieldValue>& AParams) = 0;

    // A dataset on this connection, opened when AOpen (without parameters). Failures raise
    // TDatabaseError "Falha ao executar o DataSet: " + Firebird's message.
    virtual std::shared_ptr<IDataSet> GetDataSet(const std::string& aSql, bool AOpen = true) = 0;

    // The first row, column name to value; every column null when there is no row.
    virtual std::map<std::string, TFieldValue> GetValueFromSql(const std::string& aSql) = 0;
};

// The connection callers create: picks the implementation from DriverConnection and forwards
// every operation to it.
class TDatabase : public IConnection {
public:
    // dcDBX raises "Interface para DBX ainda não implementada.". Nothing is attached yet:
    // Connect() (or the first statement) does it.
    static std::shared_ptr<IConnection> Create(const TConnectionParams& aConnectionParams);

    explicit TDatabase(std::shared_ptr<IConnection> AConnection);

    void Connect() override;
    bool Connected() const override;
    const TConnectionParams& Params() const override;
    std::vector<std::string> GetNamesAlertEvent() const override;
    void SetNamesAlertEvent(const std::vector<std::string>& AValue) override;
    TEventAlert GetonEventAlert() const override;
    void SetonEventAlert(TEventAlert AValue) override;
    bool Starttransaction() override;
    bool CommitTransaction() override;
    bool RollBackTransaction() override;
    bool CommitIsolationTransaction() override;
    bool RollBackIsolationTransaction() override;
    bool StartIsolationtransaction() override;
    bool InTransaction() const override;
    void AtTransactionEnd(std::function<void()> AAtEnd) override;
    int ExecuteSql(const std::string& aSql) override;
    int ExecuteSql(const std::string& aSql, const std::vector<TFieldValue>& AParams) override;
    std::shared_ptr<IDataSet> GetDataSet(const std::string& aSql, bool AOpen = true) override;
    std::map<std::string, TFieldValue> GetValueFromSql(const std::string& aSql) override;

    // Creates the database AParams names ("CREATE DATABASE" with AClauses after the login, e.g.
    // "PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1 COLLATION PT_BR") and detaches.
    static void CreateDatabase(const TConnectionParams& AParams, const std::string& AClauses);
    // Drops the database AParams names. Both raise TDatabaseError.
    static void DropDatabase(const TConnectionParams& AParams);

    // The most rows one open copies (300000). Tests lower it; 0 restores the default.
    static void SetDataSetRowLimit(int ALimit);
    static int DataSetRowLimit();

private:
    std::shared_ptr<IConnection> FConnection;
};

// The pooled attachments a thread's connections hold outside a transaction. While a request
// waits for something that needs no database work (its turn on a balance,
// TDatabaseSlots::WaitWithoutSlot) its connections give theirs back to the pool, and each
// takes one again, from the pool, at its next statement: a server holds about as many
// attachments as requests at work in the database, however many wait for their turns (an
// attachment of the embedded engine keeps caches of its own, pages and compiled metadata, some
// megabytes each). A connection in a transaction keeps its attachment.
namespace TIdleAttachments {
void GiveBack();
}  // namespace TIdleAttachments

// Creating the database user of a request whose login the database refused. Only logins of
// this system's users ("S" + system code + letters, digits, "_"; never SYSDBA) are created, and
// only when the server does not have them yet: an existing user's refusal is a wrong password
// and is raised as the database said it, with nothing changed.
namespace TUserCreation {

struct THooks {
    // The administrator connection's parameters for the request's parameters P (server, path
    // and library of P; SYSDBA and the administrator password). Without it no user is created.
    std::function<std::optional<TConnectionParams>(const TConnectionParams& P)> AdminParams;
    // Records the created user (the users table); called after the user exists in Firebird.
    std::function<void(const TConnectionParams& P)> OnUserCreated;
};

// Process-wide; set at start-up. Empty functions restore the defaults (nothing created).
void SetHooks(THooks AHooks);
THooks Hooks();

// ALogin is one of this system's database logins ("S1JOAO" for system code 1).
bool IsSystemLogin(std::string_view ALogin, int ASystemCode);

// The statements the administrator runs for a missing user, in order, for server version
// AServerVersion. 3 and later: "CREATE USER U PASSWORD '...';" (apostrophes doubled) and
// "GRANT SUBADMIN TO U;". 2: the user is added through the security service, and the database
// then gets the grant script (one EXECUTE BLOCK) for the upper-cased login.
std::vector<std::string> CreationStatements(int AServerVersion, const std::string& AUser,
                                            const std::string& APassword);
// Gives an existing user of this system (AUser.UserName, one of this system's logins) the
// database password AUser.Password: the administrator sets it. Nothing for a user the server does not have yet (its first connection
// creates it with that password), on Firebird 2, or without the administrator hook. A failure
// is logged, not raised: a login goes on, and the user's own connection then tells.
void SyncPassword(const TConnectionParams& AUser);
// The Firebird 2 login for AUser: "#" removed, any "S" + code prefix replaced by one.
std::string Fb2UserName(std::string_view AUser, int ASystemCode);
// The grant script of Firebird 2 databases for AUser (upper-cased and trimmed).
std::string Fb2GrantScript(std::string_view AUser);

}  // namespace TUserCreation

// How statement texts are prepared before they reach Firebird (the same rules for every
// statement of IConnection and IDataSet).
namespace TSqlText {

struct TParsedSql {
    // The text with each ":name" replaced by "?".
    std::string Text;
    // One entry per "?" of Text, in order: the parameter's name, empty for a "?" of the source.
    std::vector<std::string> Names;
};

// ":name" markers outside quoted texts, quoted names and comments become "?". PSQL has
// variables of its own: an EXECUTE BLOCK is translated only up to its "AS", and statements that
// define or change objects (CREATE, ALTER, RECREATE, DROP, ...) are left as they are.
TParsedSql ParseParameters(std::string_view ASql);

// A query: the trimmed text begins with SELECT or WITH. Queries are never rewritten.
bool IsQuery(std::string_view ASql);

// The standalone integer literal -987654321 (outside quoted texts, quoted names and comments,
// not part of a longer number or name) replaced by null; queries are returned unchanged.
std::string ReplaceNullSentinel(std::string_view ASql);

// The statement for a log line: every text literal (quoted or q-string) and every number
// replaced by "?"; names, quoted names, comments and parameter markers stay.
std::string WithoutValues(std::string_view ASql);

}  // namespace TSqlText
