#include "framework/Connection.hpp"

#include <firebird/Interface.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "framework/Ascii.hpp"
#include "framework/Charset.hpp"
#include "framework/ConnectionPool.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Logs.hpp"
#include "framework/PoolManager.hpp"
#include "framework/StatementCache.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TextHelpers.hpp"

// ---------------------------------------------------------------------------------------------
// Errors

namespace DatabaseErrorDetail {

// The first position of APart in AText with ASCII letter case ignored; npos when none.
size_t FindNoCase(std::string_view AText, std::string_view APart) {
    return TAscii::Upper(AText).find(TAscii::Upper(APart));
}

// One line of Firebird's text without the value it quotes; nothing for a line that is all
// value. AAfterUnknownToken: the line follows "Token unknown", it is the token itself.
std::optional<std::string> LineWithoutValue(std::string_view ALine, bool AAfterUnknownToken) {
    // "Problematic key value is ("USER_ID" = 2)".
    if (FindNoCase(ALine, "Problematic key value") != std::string_view::npos)
        return std::nullopt;
    // 'conversion error from string "abc"'.
    constexpr std::string_view kFromString = "from string";
    if (const size_t at = FindNoCase(ALine, std::string(kFromString) + " \"");
        at != std::string_view::npos)
        return std::string(ALine.substr(0, at + kFromString.size()));
    // 'validation error for column "T"."C", value "x"'.
    if (const size_t at = FindNoCase(ALine, ", value \""); at != std::string_view::npos)
        return std::string(ALine.substr(0, at));
    // The unknown token of a syntax error, when it is a text literal.
    if (AAfterUnknownToken && (ALine.starts_with("-'") || ALine.starts_with("'")))
        return std::string(ALine.starts_with('-') ? "-'?'" : "'?'");
    return std::string(ALine);
}

}  // namespace DatabaseErrorDetail

std::string TDatabaseError::WithoutValues(std::string_view AText) {
    std::string out;
    bool afterUnknownToken = false;
    size_t from = 0;
    for (;;) {
        const size_t feed = AText.find('\n', from);
        const std::string_view line =
            AText.substr(from, feed == std::string_view::npos ? std::string_view::npos : feed - from);
        if (std::optional<std::string> kept =
                DatabaseErrorDetail::LineWithoutValue(line, afterUnknownToken)) {
            if (!out.empty())
                out.push_back('\n');
            out += *kept;
        }
        afterUnknownToken =
            DatabaseErrorDetail::FindNoCase(line, "Token unknown") != std::string_view::npos;
        if (feed == std::string_view::npos)
            break;
        from = feed + 1;
    }
    return out;
}

namespace DatabaseErrorKinds {

constexpr int64_t kReadConflict = 335545096;  // read conflicts with concurrent update

bool Has(const std::vector<int64_t>& ACodes, int64_t ACode) {
    return std::find(ACodes.begin(), ACodes.end(), ACode) != ACodes.end();
}

bool Conflict(const std::vector<int64_t>& ACodes, const std::string& AText) {
    return Has(ACodes, isc_update_conflict) || Has(ACodes, isc_concurrent_transaction) ||
           Has(ACodes, kReadConflict) ||
           (Has(ACodes, isc_deadlock) && !Has(ACodes, isc_lock_timeout)) ||
           AText.find("cannot update erased record") != std::string::npos;
}

bool LockWait(const std::vector<int64_t>& ACodes) {
    return Has(ACodes, isc_lock_conflict) || Has(ACodes, isc_lock_timeout) ||
           Has(ACodes, isc_deadlock);
}

bool DiskFull(const std::vector<int64_t>& ACodes, const std::string& AText) {
    return (Has(ACodes, isc_io_error) || AText.find("I/O error") != std::string::npos) &&
           AText.find("No space left on device") != std::string::npos;
}

// The file could not be read or written as the engine expects: a page of the wrong type, a
// file shorter than its pages, a failed consistency check, any other I/O error. The engine's
// text names the database file.
bool Damaged(const std::vector<int64_t>& ACodes, const std::string& AText) {
    return Has(ACodes, isc_db_corrupt) || Has(ACodes, isc_bug_check) ||
           Has(ACodes, isc_io_error) || AText.find("I/O error") != std::string::npos ||
           AText.find("database file appears corrupt") != std::string::npos;
}

// The client's codes of a server it cannot reach or that went away: the network, a server
// shutting down (it refuses new attachments and ends the others), the handle of an attachment
// the server already dropped, which the client then names as invalid, and a login the server
// could not check (isc_login_error, "Error occurred during login": its security database is
// closing or not open yet, the cause in its own log; a wrong password is isc_login).
bool Unreachable(const std::vector<int64_t>& ACodes) {
    for (int64_t code :
         {static_cast<int64_t>(isc_network_error), static_cast<int64_t>(isc_net_read_err),
          static_cast<int64_t>(isc_net_write_err), static_cast<int64_t>(isc_conn_lost),
          static_cast<int64_t>(isc_lost_db_connection), static_cast<int64_t>(isc_shutdown),
          static_cast<int64_t>(isc_att_shutdown), static_cast<int64_t>(isc_net_connect_err),
          static_cast<int64_t>(isc_net_connect_listen_err),
          static_cast<int64_t>(isc_net_event_connect_err),
          static_cast<int64_t>(isc_net_event_listen_err),
          static_cast<int64_t>(isc_net_event_connect_timeout),
          static_cast<int64_t>(isc_net_server_shutdown), static_cast<int64_t>(isc_shutinprog),
          static_cast<int64_t>(isc_shutdown_timeout), static_cast<int64_t>(isc_unavailable),
          static_cast<int64_t>(isc_bad_db_handle), static_cast<int64_t>(isc_login_error)})
        if (Has(ACodes, code))
            return true;
    return false;
}

// What the user reads of a failure: the pt-BR text of its kind, else Firebird's.
std::string UserText(const std::string& AText, const std::vector<int64_t>& ACodes) {
    if (DiskFull(ACodes, AText))
        return TDatabaseError::kDiskFullText;
    if (Unreachable(ACodes))
        return TDatabaseError::kUnavailableText;
    if (Damaged(ACodes, AText))
        return TDatabaseError::kDamagedText;
    if (Conflict(ACodes, AText) || LockWait(ACodes))
        return TDatabaseError::kConflictText;
    return AText;
}

}  // namespace DatabaseErrorKinds

const char* const TDatabaseError::kConflictText =
    "Outra gravação alterou este registro. Tente novamente.";
const char* const TDatabaseError::kUnavailableText =
    "O banco de dados não está disponível no momento. Tente novamente em instantes.";
const char* const TDatabaseError::kDiskFullText =
    "Não há espaço em disco para gravar os dados. Libere espaço e tente novamente.";
const char* const TDatabaseError::kDamagedText =
    "O banco de dados do servidor falhou ao ler ou gravar o seu arquivo. Tente novamente em "
    "instantes; se a falha continuar, avise o suporte técnico.";

TDatabaseError::TDatabaseError(const std::string& AMessage, std::string ASqlState,
                               std::vector<int64_t> AIscCodes)
    : std::runtime_error(DatabaseErrorKinds::UserText(WithoutValues(AMessage), AIscCodes)),
      FSqlState(std::move(ASqlState)),
      FIscCodes(std::move(AIscCodes)),
      FEngineText(WithoutValues(AMessage)) {}

TDatabaseError TDatabaseError::Unavailable(const std::string& AText) {
    TDatabaseError error(AText);
    error.FUnavailable = true;
    return error;
}

bool TDatabaseError::IsConflict() const {
    return DatabaseErrorKinds::Conflict(FIscCodes, FEngineText);
}

bool TDatabaseError::IsUnavailable() const {
    return FUnavailable || DatabaseErrorKinds::Unreachable(FIscCodes) ||
           DatabaseErrorKinds::DiskFull(FIscCodes, FEngineText) ||
           DatabaseErrorKinds::Damaged(FIscCodes, FEngineText);
}

bool TDatabaseError::HasIscCode(int64_t ACode) const {
    return std::find(FIscCodes.begin(), FIscCodes.end(), ACode) != FIscCodes.end();
}

bool TDatabaseError::IsUniqueViolation() const {
    return HasIscCode(isc_unique_key_violation) || HasIscCode(isc_no_dup);
}

bool TDatabaseError::IsForeignKeyViolation() const {
    return HasIscCode(isc_foreign_key) || HasIscCode(isc_foreign_key_target_doesnt_exist) ||
           HasIscCode(isc_foreign_key_references_present);
}

bool TDatabaseError::IsLockConflict() const {
    return HasIscCode(isc_lock_conflict) || HasIscCode(isc_lock_timeout) ||
           HasIscCode(isc_deadlock) || HasIscCode(isc_update_conflict) ||
           HasIscCode(isc_concurrent_transaction);
}

bool TDatabaseError::IsDeadlock() const {
    return HasIscCode(isc_deadlock) && !HasIscCode(isc_update_conflict) &&
           !HasIscCode(isc_concurrent_transaction) && !HasIscCode(isc_lock_timeout);
}

bool TDatabaseError::IsLoginRefused() const {
    // A login the server could not check (isc_login_error) is no refusal: the database is out
    // of reach, and creating the user would not help.
    if (HasIscCode(isc_login))
        return true;
    // The text the driver of old matched on, for clients that give no codes.
    return FIscCodes.empty() &&
           TAscii::Upper(what()).find("YOUR USER NAME AND PASSWORD ARE NOT DEFINED") !=
               std::string::npos;
}

TDatabaseError TDatabaseError::WithPrefix(const std::string& AMessagePrefix) const {
    // The prefix goes before the engine's text; the pt-BR text of a failure's kind stays alone.
    if (FUnavailable)
        return *this;
    return TDatabaseError(AMessagePrefix + FEngineText, FSqlState, FIscCodes);
}

// ---------------------------------------------------------------------------------------------
// Statement texts

namespace ConnectionDetail {

bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentChar(char c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9') || c == '$';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the quoted text, quoted name, comment or q-string that starts at APos, or 0
// when none starts there. Unterminated ones run to the end of the text.
size_t SkippedLength(std::string_view ASql, size_t APos) {
    const size_t n = ASql.size();
    const char c = ASql[APos];
    auto runTo = [&](size_t from, std::string_view end) -> size_t {
        const size_t found = ASql.find(end, from);
        return (found == std::string_view::npos ? n : found + end.size()) - APos;
    };
    if (c == '\'' || c == '"') {
        size_t i = APos + 1;
        while (i < n) {
            if (ASql[i] == c) {
                if (i + 1 < n && ASql[i + 1] == c) {  // doubled quote inside
                    i += 2;
                    continue;
                }
                return i + 1 - APos;
            }
            ++i;
        }
        return n - APos;
    }
    if (c == '-' && APos + 1 < n && ASql[APos + 1] == '-')
        return runTo(APos + 2, "\n");
    if (c == '/' && APos + 1 < n && ASql[APos + 1] == '*')
        return runTo(APos + 2, "*/");
    // q'{...}': the alternative quoting of Firebird 3.
    if ((c == 'q' || c == 'Q') && APos + 2 < n && ASql[APos + 1] == '\'' &&
        (APos == 0 || !IsIdentChar(ASql[APos - 1]))) {
        char close = ASql[APos + 2];
        if (close == '(')
            close = ')';
        else if (close == '{')
            close = '}';
        else if (close == '[')
            close = ']';
        else if (close == '<')
            close = '>';
        const std::string end{close, '\''};
        return runTo(APos + 3, end);
    }
    return 0;
}

std::string FirstWord(std::string_view ASql, size_t& APos) {
    while (APos < ASql.size()) {
        if (std::isspace(static_cast<unsigned char>(ASql[APos]))) {
            ++APos;
            continue;
        }
        const size_t skip = ASql[APos] == '\'' || ASql[APos] == '"' ? 0 : SkippedLength(ASql, APos);
        if (skip == 0)
            break;
        APos += skip;
    }
    const size_t start = APos;
    while (APos < ASql.size() && IsIdentChar(ASql[APos])) ++APos;
    return TAscii::Upper(ASql.substr(start, APos - start));
}

bool IsDefinition(const std::string& AWord) {
    static const char* const words[] = {"CREATE",  "ALTER", "RECREATE", "DROP", "DECLARE",
                                        "COMMENT", "GRANT", "REVOKE",   "SET"};
    return std::any_of(std::begin(words), std::end(words),
                       [&](const char* w) { return AWord == w; });
}

bool SameName(std::string_view a, std::string_view b) {
    return TAscii::Upper(a) == TAscii::Upper(b);
}

bool IsSentinel(const TFieldValue& AValue) {
    const auto& v = AValue.Variant();
    if (auto i = std::get_if<int64_t>(&v))
        return *i == kNullSentinel;
    if (auto d = std::get_if<double>(&v))
        return *d == static_cast<double>(kNullSentinel);
    if (auto s = std::get_if<std::string>(&v))
        return *s == "-987654321";
    return false;
}

// A text longer than the parameter it is bound to is refused before the statement runs, in
// words that name the parameter (its column, for the named ones) and the limit; Firebird would
// only say "string right truncation". Blanks at the end do not count, as Firebird drops them.
void RefuseLongerText(const std::string& ABytes, unsigned ALimitBytes, unsigned ACharSet,
                      const std::string& AName) {
    size_t used = ABytes.find_last_not_of(' ');
    used = used == std::string::npos ? 0 : used + 1;
    if (used <= ALimitBytes)
        return;
    // UTF8 keeps up to four bytes a character, UNICODE_FSS three, the others one.
    const unsigned perCharacter = ACharSet == 4 ? 4 : ACharSet == 3 ? 3 : 1;
    const std::string limit = std::to_string(ALimitBytes / perCharacter);
    const std::string what = AName.empty() || AName.rfind("FLT_", 0) == 0
                                 ? std::string("Um texto informado")
                                 : "O campo " + AName;
    throw TDatabaseError(what + " excede o tamanho permitido: o limite é de " + limit +
                             " caracteres.",
                         "22001", {335544321, 335544914});
}

}  // namespace ConnectionDetail

namespace TSqlText {

TParsedSql ParseParameters(std::string_view ASql) {
    using namespace ConnectionDetail;
    TParsedSql out;
    size_t pos = 0;
    const std::string first = FirstWord(ASql, pos);
    if (IsDefinition(first)) {
        out.Text = std::string(ASql);
        return out;
    }
    size_t end = ASql.size();
    if (first == "EXECUTE") {
        size_t next = pos;
        if (FirstWord(ASql, next) == "BLOCK") {
            // Only the block's header takes parameters: find its "AS" at depth 0.
            int depth = 0;
            for (size_t i = next; i < ASql.size();) {
                if (size_t skip = SkippedLength(ASql, i)) {
                    i += skip;
                    continue;
                }
                const char c = ASql[i];
                if (c == '(')
                    ++depth;
                if (c == ')')
                    --depth;
                if (depth == 0 && IsIdentStart(c) && !IsIdentChar(ASql[i - 1])) {
                    size_t j = i;
                    while (j < ASql.size() && IsIdentChar(ASql[j])) ++j;
                    if (TAscii::Upper(ASql.substr(i, j - i)) == "AS") {
                        end = i;
                        break;
                    }
                    i = j;
                    continue;
                }
                ++i;
            }
        }
    }
    out.Text.reserve(ASql.size());
    for (size_t i = 0; i < end;) {
        if (size_t skip = SkippedLength(ASql, i)) {
            out.Text.append(ASql.substr(i, std::min(skip, end - i)));
            i += skip;
            continue;
        }
        const char c = ASql[i];
        if (c == '?') {
            out.Names.emplace_back();
            out.Text.push_back('?');
            ++i;
            continue;
        }
        if (c == ':' && i + 1 < end && IsIdentStart(ASql[i + 1])) {
            size_t j = i + 1;
            while (j < end && IsIdentChar(ASql[j])) ++j;
            out.Names.emplace_back(ASql.substr(i + 1, j - i - 1));
            out.Text.push_back('?');
            i = j;
            continue;
        }
        if (IsIdentChar(c)) {  // a whole word, so that "q'" inside a name is not a q-string
            size_t j = i;
            while (j < end && IsIdentChar(ASql[j])) ++j;
            out.Text.append(ASql.substr(i, j - i));
            i = j;
            continue;
        }
        out.Text.push_back(c);
        ++i;
    }
    if (end < ASql.size())
        out.Text.append(ASql.substr(end));
    return out;
}

bool IsQuery(std::string_view ASql) {
    size_t pos = 0;
    const std::string first = ConnectionDetail::FirstWord(ASql, pos);
    return first == "SELECT" || first == "WITH";
}

std::string ReplaceNullSentinel(std::string_view ASql) {
    using namespace ConnectionDetail;
    if (IsQuery(ASql))
        return std::string(ASql);
    static constexpr std::string_view token = "-987654321";
    std::string out;
    out.reserve(ASql.size());
    for (size_t i = 0; i < ASql.size();) {
        if (size_t skip = SkippedLength(ASql, i)) {
            out.append(ASql.substr(i, skip));
            i += skip;
            continue;
        }
        const char c = ASql[i];
        if (IsIdentChar(c)) {  // names and numbers whole: "x1-987654321" is a subtraction
            size_t j = i;
            while (j < ASql.size() && (IsIdentChar(ASql[j]) || ASql[j] == '.')) ++j;
            out.append(ASql.substr(i, j - i));
            i = j;
            continue;
        }
        if (ASql.substr(i, token.size()) == token) {
            const size_t after = i + token.size();
            const bool standalone =
                (after >= ASql.size() || (!IsIdentChar(ASql[after]) && ASql[after] != '.')) &&
                (i == 0 || (!IsIdentChar(ASql[i - 1]) && ASql[i - 1] != ')' && ASql[i - 1] != '.'));
            if (standalone) {
                out += "null";
                i = after;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

std::string WithoutValues(std::string_view ASql) {
    using namespace ConnectionDetail;
    std::string out;
    out.reserve(ASql.size());
    for (size_t i = 0; i < ASql.size();) {
        const char c = ASql[i];
        if (size_t skip = SkippedLength(ASql, i)) {
            // Quoted names and comments stay; texts and q-strings are values.
            const bool text = c == '\'' || c == 'q' || c == 'Q';
            if (text)
                out.push_back('?');
            else
                out.append(ASql.substr(i, skip));
            i += skip;
            continue;
        }
        if (IsIdentStart(c)) {  // a whole name, its digits included
            size_t j = i;
            while (j < ASql.size() && IsIdentChar(ASql[j])) ++j;
            out.append(ASql.substr(i, j - i));
            i = j;
            continue;
        }
        if (IsDigit(c) || (c == '.' && i + 1 < ASql.size() && IsDigit(ASql[i + 1]))) {
            size_t j = i;
            while (j < ASql.size() && (IsIdentChar(ASql[j]) || ASql[j] == '.')) ++j;
            out.push_back('?');
            i = j;
            continue;
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

}  // namespace TSqlText

// ---------------------------------------------------------------------------------------------
// Users

namespace ConnectionDetail {

std::mutex& HooksLock() {
    static std::mutex lock;
    return lock;
}

TUserCreation::THooks& HooksStore() {
    static TUserCreation::THooks hooks;
    return hooks;
}

// The logins of this system that attached to a database in this process. The first
// attachment of any other one is made alone (FirstAttachment): when the server does not have
// the user yet, one request creates it while the user's other first requests wait, instead of
// all failing their login at once (after a few failed logins from one address the server
// delays every login for seconds).
std::mutex& FirstAttachment() {
    static std::mutex lock;
    return lock;
}

struct TAttachedLogins {
    std::mutex Lock;
    std::set<std::string> Keys;  // database location + "|" + login in upper case
};

TAttachedLogins& AttachedLogins() {
    static TAttachedLogins logins;
    return logins;
}

bool AttachedBefore(const std::string& AKey) {
    TAttachedLogins& logins = AttachedLogins();
    const std::lock_guard<std::mutex> guard(logins.Lock);
    return logins.Keys.count(AKey) > 0;
}

void MarkAttached(const std::string& AKey) {
    TAttachedLogins& logins = AttachedLogins();
    const std::lock_guard<std::mutex> guard(logins.Lock);
    logins.Keys.insert(AKey);
}

bool IsPlainIdentifier(std::string_view AName) {
    return !AName.empty() && std::all_of(AName.begin(), AName.end(),
                                         [](char c) { return IsIdentStart(c) || IsDigit(c); });
}


const char* const kFb2SystemTables[] = {
    "RDB$CHARACTER_SETS",
    "RDB$CHECK_CONSTRAINTS",
    "RDB$COLLATIONS",
    "RDB$DATABASE",
    "RDB$DEPENDENCIES",
    "RDB$EXCEPTIONS",
    "RDB$FIELDS",
    "RDB$FIELD_DIMENSIONS",
    "RDB$FILES",
    "RDB$FILTERS",
    "RDB$FORMATS",
    "RDB$FUNCTIONS",
    "RDB$FUNCTION_ARGUMENTS",
    "RDB$GENERATORS",
    "RDB$INDEX_SEGMENTS",
    "RDB$INDICES",
    "RDB$LOG_FILES",
    "RDB$PAGES",
    "RDB$PROCEDURES",
    "RDB$PROCEDURE_PARAMETERS",
    "RDB$REF_CONSTRAINTS",
    "RDB$RELATIONS",
    "RDB$RELATION_CONSTRAINTS",
    "RDB$RELATION_FIELDS",
    "RDB$ROLES",
    "RDB$SECURITY_CLASSES",
    "RDB$TRANSACTIONS",
    "RDB$TRIGGERS",
    "RDB$TRIGGER_MESSAGES",
    "RDB$TYPES",
    "RDB$USER_PRIVILEGES",
    "RDB$VIEW_RELATIONS",
};

}  // namespace ConnectionDetail

namespace TUserCreation {

void SetHooks(THooks AHooks) {
    std::lock_guard<std::mutex> guard(ConnectionDetail::HooksLock());
    ConnectionDetail::HooksStore() = std::move(AHooks);
}

THooks Hooks() {
    std::lock_guard<std::mutex> guard(ConnectionDetail::HooksLock());
    return ConnectionDetail::HooksStore();
}

bool IsSystemLogin(std::string_view ALogin, int ASystemCode) {
    const std::string upper = TAscii::Upper(ALogin);
    if (upper == "SYSDBA")
        return false;
    const std::string prefix = "S" + std::to_string(ASystemCode);
    return upper.size() > prefix.size() && upper.compare(0, prefix.size(), prefix) == 0 &&
           ConnectionDetail::IsPlainIdentifier(upper);
}

std::string Fb2UserName(std::string_view AUser, int ASystemCode) {
    std::string user;
    for (char c : AUser)
        if (c != '#')
            user += c;
    const std::string prefix = "S" + std::to_string(ASystemCode);
    if (TAscii::Upper(user).rfind(prefix, 0) == 0)
        user.erase(0, prefix.size());
    return prefix + user;
}

std::string Fb2GrantScript(std::string_view AUser) {
    const std::string user = TAscii::Upper(TAscii::Trim(AUser));
    if (!ConnectionDetail::IsPlainIdentifier(user))
        throw std::invalid_argument("Nome de usuário inválido para o banco de dados: " + user);
    std::string s;
    s += "EXECUTE BLOCK AS\n";
    s += "  DECLARE VARIABLE V_NOME DM_VC00100;\n";
    s += "  DECLARE VARIABLE V_ODS DM_INTEGER;\n";
    s += "BEGIN\n";
    s += "  SELECT COALESCE(MON$ODS_MAJOR, 0) FROM MON$DATABASE INTO :V_ODS;\n";
    s += "  IF (V_ODS < 12 AND '" + user + "' <> 'SYSDBA') THEN\n";
    s += "  BEGIN\n";
    s += "    FOR SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES\n";
    s += "        WHERE RDB$SYSTEM_FLAG = 0 OR RDB$SYSTEM_FLAG IS NULL INTO :V_NOME DO\n";
    s += "      EXECUTE STATEMENT 'GRANT EXECUTE ON PROCEDURE ' || TRIM(:V_NOME) || ' TO " + user +
         "';\n";
    s += "    FOR SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS\n";
    s += "        WHERE RDB$SYSTEM_FLAG = 0 OR RDB$SYSTEM_FLAG IS NULL INTO :V_NOME DO\n";
    s += "      EXECUTE STATEMENT 'GRANT ALL ON ' || TRIM(:V_NOME) || ' TO " + user + "';\n";
    for (const char* table : ConnectionDetail::kFb2SystemTables)
        s += std::string("    EXECUTE STATEMENT 'GRANT ALL ON ") + table + " TO " + user +
             " WITH GRANT OPTION';\n";
    s += "  END\n";
    s += "END";
    return s;
}

std::vector<std::string> CreationStatements(int AServerVersion, const std::string& AUser,
                                            const std::string& APassword) {
    if (AServerVersion < 3)
        return {Fb2GrantScript(AUser)};
    if (!ConnectionDetail::IsPlainIdentifier(AUser))
        throw std::invalid_argument("Nome de usuário inválido para o banco de dados: " + AUser);
    return {
        "CREATE USER " + AUser + " PASSWORD " + TLibFunctions::QuotedStr(APassword) + ";",
        "GRANT SUBADMIN TO " + AUser + ";"};
}

}  // namespace TUserCreation

// ---------------------------------------------------------------------------------------------
// The Firebird connection

namespace ConnectionDetail {

constexpr int kDefaultRowLimit = 300000;
std::atomic<int> gRowLimit{kDefaultRowLimit};

// A writer waits this long for a row another transaction holds, then gets a lock conflict.
constexpr int kLockTimeoutSeconds = 10;

constexpr unsigned kDialect = SQL_DIALECT_V6;
constexpr unsigned kCharSetOctets = 1;

// A status of our own per operation; every failed call throws Firebird::FbException.
class TStatus {
public:
    explicit TStatus(const TFirebirdClient& AClient) : FStatus(AClient.Master()->getStatus()) {}
    TStatus(const TStatus&) = delete;
    TStatus& operator=(const TStatus&) = delete;
    ~TStatus() { FStatus.dispose(); }
    Firebird::ThrowStatusWrapper* operator->() { return &FStatus; }
    Firebird::ThrowStatusWrapper* Ptr() { return &FStatus; }

private:
    Firebird::ThrowStatusWrapper FStatus;
};

// Inside a catch block: a Firebird failure becomes our error, anything else goes on as it is.
[[noreturn]] void RethrowAsDatabaseError(const TFirebirdClient& AClient) {
    try {
        throw;
    } catch (const Firebird::FbException& e) {
        throw AClient.Error(e.getStatus());
    }
}

bool IsConnectionLost(const TDatabaseError& AError) {
    return DatabaseErrorKinds::Unreachable(AError.IscCodes());
}

template <typename T>
T ReadAt(const unsigned char* ABuffer, unsigned AOffset) {
    T value;
    std::memcpy(&value, ABuffer + AOffset, sizeof(T));
    return value;
}

template <typename T>
void WriteAt(unsigned char* ABuffer, unsigned AOffset, T AValue) {
    std::memcpy(ABuffer + AOffset, &AValue, sizeof(T));
}

double Scaled(int64_t AValue, int AScale) {
    if (AScale >= 0)
        return static_cast<double>(AValue) * std::pow(10.0, AScale);
    // A division is rounded once, so 12345 at scale -2 reads back as exactly 123.45.
    return static_cast<double>(AValue) / std::pow(10.0, -AScale);
}

unsigned BytesPerChar(unsigned ACharSet) {
    switch (ACharSet & 0xFF) {
        case 3:
            return 3;  // UNICODE_FSS
        case 4:
            return 4;  // UTF8
        case 5:
        case 6:
        case 44:
        case 56:
        case 57:
        case 67:
        case 68:
            return 2;  // SJIS ... CP943C
        case 69:
            return 4;  // GB18030
        default:
            return 1;
    }
}

struct TColumn {
    std::string Name;
    unsigned Type = 0;
    int SubType = 0;
    int Scale = 0;
    unsigned Length = 0;
    unsigned CharSet = 0;
    unsigned Offset = 0;
    unsigned NullOffset = 0;
    bool Nullable = true;
    TFieldType FieldType = TFieldType::ftUnknown;
};

bool IsKnownType(unsigned AType) {
    switch (AType) {
        case SQL_TEXT:
        case SQL_VARYING:
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME:
        case SQL_TIMESTAMP:
        case SQL_BLOB:
        case SQL_BOOLEAN:
        case SQL_NULL:
            return true;
        default:
            return false;
    }
}

TFieldType FieldTypeOf(const TColumn& C) {
    switch (C.Type) {
        case SQL_TEXT:
        case SQL_VARYING:
        case SQL_NULL:
            return TFieldType::ftString;
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            if (C.Scale != 0 || C.SubType == 1 || C.SubType == 2)
                return TFieldType::ftFMTBcd;
            return C.Type == SQL_SHORT  ? TFieldType::ftSmallint
                   : C.Type == SQL_LONG ? TFieldType::ftInteger
                                        : TFieldType::ftLargeint;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return TFieldType::ftFloat;
        case SQL_TYPE_DATE:
            return TFieldType::ftDate;
        case SQL_TYPE_TIME:
            return TFieldType::ftTime;
        case SQL_TIMESTAMP:
            return TFieldType::ftTimeStamp;
        case SQL_BLOB:
            return C.SubType == 1 ? TFieldType::ftMemo : TFieldType::ftBlob;
        case SQL_BOOLEAN:
            return TFieldType::ftBoolean;
        default:
            return TFieldType::ftUnknown;
    }
}

bool IsTextType(unsigned AType) {
    return AType == SQL_TEXT || AType == SQL_VARYING;
}
bool IsIntegerType(unsigned AType) {
    return AType == SQL_SHORT || AType == SQL_LONG || AType == SQL_INT64;
}

// The file of an embedded database as it was when the last attachment to it was made. The
// engine keeps writing into a file deleted under it (the unlinked inode), so a commit there
// would be acknowledged and lost at the next start: commits first check that the path still
// names that same file, with a link.
struct TFileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
};
std::mutex gDatabaseFilesLock;
std::map<std::string, TFileIdentity> gDatabaseFiles;

void NoteDatabaseFile(const std::string& APath) {
    struct stat st {};
    if (APath.empty() || ::stat(APath.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return;  // an alias or a server's path: the engine's own business
    std::lock_guard guard(gDatabaseFilesLock);
    gDatabaseFiles[APath] = {st.st_dev, st.st_ino};
}

// The disk that holds a database file of this machine has no room left for the engine's next
// pages (below 1 MiB free). False for a server's path, or when it cannot be told.
bool DiskOfFileIsFull(const std::string& APath) {
    struct statvfs disk {};
    if (APath.empty() || ::statvfs(APath.c_str(), &disk) != 0)
        return false;
    return static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < (1ull << 20);
}

void RequireDatabaseFile(const std::string& APath) {
    TFileIdentity known;
    {
        std::lock_guard guard(gDatabaseFilesLock);
        const auto it = gDatabaseFiles.find(APath);
        if (it == gDatabaseFiles.end())
            return;
        known = it->second;
    }
    struct stat st {};
    if (::stat(APath.c_str(), &st) == 0 && st.st_dev == known.Device &&
        st.st_ino == known.Inode && st.st_nlink > 0)
        return;
    throw TDatabaseError("O arquivo do banco de dados " +
                         std::filesystem::path(APath).filename().string() +
                         " foi removido ou substituído enquanto o servidor o usava: a gravação "
                         "não foi confirmada. Restaure o arquivo e reinicie o servidor.");
}

}  // namespace ConnectionDetail

class TConnectionFirebird;

class TIDataSetFirebird : public IDataSet {
public:
    explicit TIDataSetFirebird(std::shared_ptr<TConnectionFirebird> AConnection)
        : FConnection(std::move(AConnection)) {}

    IDataSet& clearParameters() override {
        FParams.clear();
        return *this;
    }
    IDataSet& addParameter(const std::string& AName, const TFieldValue& AValue) override {
        FParams.emplace_back(AName, AValue);
        return *this;
    }
    IDataSet& open() override {
        Run(true);
        return *this;
    }
    void setSQL(const std::string& AStrSQL, bool AOpen) override {
        FSql = TSqlText::ReplaceNullSentinel(AStrSQL);
        if (AOpen)
            Run(false);
    }
    const std::string& SQL() const override { return FSql; }
    bool Unchanged() const override {
        return FOpened && FOpenedSql == FSql && FOpenedParams == FParams;
    }
    TClientDataSet& DataSet() override { return FData; }
    TClientDataSet& ClientDataset() override {
        Run(true);
        return FData;
    }

private:
    void Run(bool AWithParameters);

    std::shared_ptr<TConnectionFirebird> FConnection;
    std::string FSql;
    std::vector<std::pair<std::string, TFieldValue>> FParams;
    TClientDataSet FData;
    // What the rows of FData were read with (FOpened: by an open with the parameters).
    bool FOpened = false;
    std::string FOpenedSql;
    std::vector<std::pair<std::string, TFieldValue>> FOpenedParams;
};

class TConnectionFirebird : public IConnection,
                            public std::enable_shared_from_this<TConnectionFirebird> {
public:
    explicit TConnectionFirebird(const TConnectionParams& AParams) : FParams(AParams) {}
    ~TConnectionFirebird() override;

    void Connect() override;
    bool Connected() const override { return static_cast<bool>(FAttachment); }
    // Gives a pooled attachment that no transaction uses back to the pool
    // (TIdleAttachments::GiveBack); the next statement attaches again.
    void SetAside();
    const TConnectionParams& Params() const override { return FParams; }

    std::vector<std::string> GetNamesAlertEvent() const override { return FAlertNames; }
    void SetNamesAlertEvent(const std::vector<std::string>& AValue) override {
        FAlertNames = AValue;
    }
    TEventAlert GetonEventAlert() const override { return FEventAlert; }
    void SetonEventAlert(TEventAlert AValue) override { FEventAlert = std::move(AValue); }

    bool Starttransaction() override;
    bool CommitTransaction() override;
    bool RollBackTransaction() override;
    bool CommitIsolationTransaction() override;
    bool RollBackIsolationTransaction() override;
    bool StartIsolationtransaction() override;
    bool InTransaction() const override { return static_cast<bool>(FTransaction); }
    void AtTransactionEnd(std::function<void()> AAtEnd) override;

    int ExecuteSql(const std::string& aSql) override { return ExecuteSql(aSql, {}); }
    int ExecuteSql(const std::string& aSql, const std::vector<TFieldValue>& AParams) override;
    std::shared_ptr<IDataSet> GetDataSet(const std::string& aSql, bool AOpen = true) override;
    std::map<std::string, TFieldValue> GetValueFromSql(const std::string& aSql) override;

    // Runs a parsed statement with one value per "?"; copies its rows into AOut when given.
    int Run(const TSqlText::TParsedSql& AParsed, std::vector<TFieldValue> AValues,
            TClientDataSet* AOut);

    void CreateDatabase(const std::string& AClauses);
    void DropDatabase();

private:
    void Settle();
    TFbAttachment AttachNow();
    bool CreateMissingUser();
    TFbOwner<Firebird::ITransaction> StartTransactionHandle(ConnectionDetail::TStatus& AStatus);
    TFbOwner<Firebird::ITransaction> StartReadOnlyHandle(ConnectionDetail::TStatus& AStatus);
    // One attempt of Run: AReadOnly runs it in a read-only transaction of its own, ACache takes
    // and keeps the prepared statement in FStatements (AFromCache tells when it came from there).
    // AOwnReadTransaction gives a read-only query a transaction of its own instead of the
    // shared one.
    int RunOnce(const TSqlText::TParsedSql& AParsed, const std::vector<TFieldValue>& AValues,
                TClientDataSet* AOut, bool AReadOnly, bool AOwnReadTransaction, bool ACache,
                bool& AFromCache);
    bool Retain(bool ACommit);
    template <typename F>
    bool Quietly(F&& AAction) noexcept;
    void NoteQuietFailure(const TDatabaseError& AError) noexcept;
    // The database out of reach or out of space, met by the last quiet step.
    std::optional<TDatabaseError> FQuietUnavailable;
    // ADone, or the unavailable failure the step that did not succeed met, raised.
    bool Surfaced(bool ADone);
    [[noreturn]] void Fail();
    // The attachment goes to a database file by its path (the embedded engine).
    bool LocalFile() const {
        return FParams.Protocol == TProtocolConnection::pcLocal || FParams.Host.empty();
    }
    // Raises (after rolling the transaction back) when the database file was deleted or
    // replaced since the attachment was made (ConnectionDetail::RequireDatabaseFile).
    void RequireFileBeforeCommit();

    std::string ToDb(std::string_view AText) const {
        return FUtf8 ? std::string(AText) : TCharset::Utf8ToCp1252(AText);
    }
    std::string FromDb(std::string_view AText) const {
        return FUtf8 ? std::string(AText) : TCharset::Cp1252ToUtf8(AText);
    }

    struct TInput {
        TFbOwner<Firebird::IMessageMetadata> Meta;
        std::vector<unsigned char> Buffer;
    };
    TInput BuildInput(ConnectionDetail::TStatus& AStatus, Firebird::IStatement* AStatement,
                      Firebird::ITransaction* ATransaction,
                      const std::vector<TFieldValue>& AValues,
                      const std::vector<std::string>& ANames = {});
    std::vector<ConnectionDetail::TColumn> Columns(ConnectionDetail::TStatus& AStatus,
                                                   Firebird::IMessageMetadata* AMeta);
    TFieldValue ReadColumn(ConnectionDetail::TStatus& AStatus,
                           const ConnectionDetail::TColumn& AColumn, const unsigned char* ABuffer,
                           Firebird::ITransaction* ATransaction);
    std::string ReadBlob(ConnectionDetail::TStatus& AStatus, ISC_QUAD AId,
                         Firebird::ITransaction* ATransaction);
    ISC_QUAD WriteBlob(ConnectionDetail::TStatus& AStatus, const std::string& ABytes,
                       Firebird::ITransaction* ATransaction);

    TConnectionParams FParams;
    const TFirebirdClient* FClient = nullptr;
    std::string FLocation, FCharSet, FRole;
    bool FUtf8 = false;
    TFbAttachment FAttachment;
    // Queries outside an explicit transaction share one read-only read-committed transaction
    // per attachment, kept with it in the pool: Firebird treats such a transaction as committed
    // from its start (it holds back no garbage collection and sees every commit), and starting
    // one per query would write the database header each time.
    TFbOwner<Firebird::ITransaction> FReadTransaction;
    // The attachment's prepared queries (pooled attachments only); declared after the
    // attachment so that they are freed before it is detached.
    TStatementCache FStatements;
    // The writes prepared in the open transaction, kept until it commits or rolls back: a loop
    // of one write text prepares it once, and the next transaction (another request, on a
    // pooled attachment) prepares afresh and sees the triggers created meanwhile.
    TStatementCache FWrites;
    TStatementCache& Kept(bool AQuery) { return AQuery ? FStatements : FWrites; }
    // The parsed forms (ReplaceNullSentinel, then ParseParameters) of the long texts ExecuteSql
    // ran last, most recent first: both read a text character by character, which a long
    // statement run row after row (an EXECUTE BLOCK of a book entry and its lines) would pay
    // on every run.
    std::list<std::pair<std::string, TSqlText::TParsedSql>> FParsedTexts;
    static constexpr size_t kParsedTextsCapacity = 24;
    static constexpr size_t kParsedTextMinLength = 2000;
    const TSqlText::TParsedSql& ParsedText(const std::string& ASql);
    TFbOwner<Firebird::ITransaction> FTransaction;
    bool FIsolationTransaction = false;
    // A statement that changes objects ran in the open transaction: its end bumps the metadata
    // generation of the statement caches.
    bool FChangedMetadata = false;
    bool FBroken = false;
    // What runs when the open transaction ends (AtTransactionEnd).
    std::vector<std::function<void()>> FAtEnd;
    void RunAtEnd() noexcept;
    std::string FPoolDefinition;
    unsigned FPoolGeneration = 0;
    std::vector<std::string> FAlertNames;
    TEventAlert FEventAlert;
};

namespace ConnectionDetail {

// The connections that took a pooled attachment, by the thread that attached them
// (TIdleAttachments). A connection leaves when it is destroyed; one that set its attachment
// aside stays, passed over until it attaches again.
struct TAttachedByThread {
    std::mutex Lock;
    std::multimap<std::thread::id, TConnectionFirebird*> Connections;
};

TAttachedByThread& AttachedByThread() {
    static TAttachedByThread attached;
    return attached;
}

void NoteAttached(TConnectionFirebird* AConnection) {
    TAttachedByThread& attached = AttachedByThread();
    std::lock_guard guard(attached.Lock);
    const auto [from, to] = attached.Connections.equal_range(std::this_thread::get_id());
    for (auto it = from; it != to; ++it)
        if (it->second == AConnection)
            return;
    attached.Connections.emplace(std::this_thread::get_id(), AConnection);
}

void ForgetAttached(TConnectionFirebird* AConnection) {
    TAttachedByThread& attached = AttachedByThread();
    std::lock_guard guard(attached.Lock);
    std::erase_if(attached.Connections,
                  [&](const auto& AEntry) { return AEntry.second == AConnection; });
}

}  // namespace ConnectionDetail

namespace TIdleAttachments {

void GiveBack() {
    using namespace ConnectionDetail;
    TAttachedByThread& attached = AttachedByThread();
    // Under the lock: a connection destroyed meanwhile waits to leave the list.
    std::lock_guard guard(attached.Lock);
    const auto [from, to] = attached.Connections.equal_range(std::this_thread::get_id());
    for (auto it = from; it != to; ++it) it->second->SetAside();
}

}  // namespace TIdleAttachments

// Where the attachment goes and with what character set and role.
void TConnectionFirebird::Settle() {
    const TConnectionParams& P = FParams;
    if (P.Protocol == TProtocolConnection::pcLocal || P.Host.empty()) {
        FLocation = P.Database;
    } else {
        FLocation = P.Host;
        if (P.Port > 0)
            FLocation += "/" + std::to_string(P.Port);
        FLocation += ":" + P.Database;
    }
    const bool sysdba = TAscii::Upper(P.UserName) == "SYSDBA";
    if (P.usePool) {
        FRole = sysdba ? P.Role : "SUBADMIN";
        FCharSet =
            TAscii::Trim(P.charSet).empty() && P.ServerVersion >= 3 ? "ISO8859_1" : P.charSet;
    } else {
        FRole = P.Role;
        FCharSet = P.charSet;
    }
    const std::string upper = TAscii::Upper(FCharSet);
    FUtf8 = upper == "UTF8" || upper == "UNICODE_FSS";
}

TFbAttachment TConnectionFirebird::AttachNow() {
    ConnectionDetail::TStatus st(*FClient);
    try {
        TFbOwner<Firebird::IXpbBuilder> dpb(
            FClient,
            FClient->Util()->getXpbBuilder(st.Ptr(), Firebird::IXpbBuilder::DPB, nullptr, 0));
        const std::string user = TLibFunctions::RemoveCaracterNome(FParams.UserName);
        if (!user.empty())
            dpb->insertString(st.Ptr(), isc_dpb_user_name, user.c_str());
        if (!FParams.Password.empty())
            dpb->insertString(st.Ptr(), isc_dpb_password, FParams.Password.c_str());
        if (!FCharSet.empty())
            dpb->insertString(st.Ptr(), isc_dpb_lc_ctype, FCharSet.c_str());
        if (!FRole.empty())
            dpb->insertString(st.Ptr(), isc_dpb_sql_role_name, FRole.c_str());
        Firebird::IAttachment* attachment = FClient->Provider()->attachDatabase(
            st.Ptr(), FLocation.c_str(), dpb->getBufferLength(st.Ptr()), dpb->getBuffer(st.Ptr()));
        return TFbAttachment(FClient, attachment);
    } catch (...) {
        ConnectionDetail::RethrowAsDatabaseError(*FClient);
    }
}

void TConnectionFirebird::Connect() {
    if (FAttachment)
        return;
    try {
        if (FParams.ManagerDataBase != TManagerDataBase::mdbFirbird)
            throw TDatabaseError("Conexão com MySQL não disponível neste servidor.");
        FClient = &TFirebirdClient::Get(FParams.PathVendorLib);
        Settle();
        // Held while a new pooled attachment is made (TConnectionPool::Acquire).
        TConnectionPool::TAttachTurn turn;
        if (FParams.usePool) {
            TConnectionPool& pool = TPoolManager::getPoolManager();
            FPoolDefinition = TConnectionPool::DefinitionName(Settings().SystemName, FParams,
                                                              FLocation, FCharSet, FRole);
            FPoolGeneration = pool.Generation();
            if (TPooledAttachment idle = pool.Acquire(FPoolDefinition, turn)) {
                FAttachment = std::move(idle.Attachment);
                FReadTransaction = std::move(idle.ReadTransaction);
                FStatements = std::move(idle.Statements);
                ConnectionDetail::NoteAttached(this);
                return;
            }
        }
        const std::string login = FLocation + "|" + TAscii::Upper(FParams.UserName);
        std::unique_lock<std::mutex> alone;
        if (TUserCreation::IsSystemLogin(FParams.UserName, Settings().SystemCode) &&
            !ConnectionDetail::AttachedBefore(login))
            alone = std::unique_lock<std::mutex>(ConnectionDetail::FirstAttachment());
        try {
            FAttachment = AttachNow();
        } catch (const TDatabaseError& e) {
            if (!e.IsLoginRefused() || !CreateMissingUser())
                throw;
            FAttachment = AttachNow();
        }
        ConnectionDetail::MarkAttached(login);
        if (FParams.usePool)
            ConnectionDetail::NoteAttached(this);
        if (LocalFile())
            ConnectionDetail::NoteDatabaseFile(FLocation);
    } catch (const std::exception& e) {
        const auto* database = dynamic_cast<const TDatabaseError*>(&e);
        TLibFunctions::PrintLogs(Tlogs{"firedacCreate=>", database ? database->EngineText() : e.what()},
                                 Settings().ShowLogs);
        throw;
    }
}

// The refused login of one of this system's users whom the server does not have: the
// administrator creates the user, and the caller attaches again. False when the refusal stands
// (another kind of login, no administrator). A user's first requests often come at once: one
// creates the user while the others wait, and then finds it made; a user that exists lets the
// caller attach once more, which a wrong password fails again.
bool TConnectionFirebird::CreateMissingUser() {
    if (!TUserCreation::IsSystemLogin(FParams.UserName, Settings().SystemCode))
        return false;
    const TUserCreation::THooks hooks = TUserCreation::Hooks();
    if (!hooks.AdminParams)
        return false;
    std::optional<TConnectionParams> adminParams = hooks.AdminParams(FParams);
    if (!adminParams)
        return false;
    if (FParams.ServerVersion < 3)
        throw TDatabaseError(
            "Administração de usuários do Firebird 2 não disponível neste servidor.");
    adminParams->usePool = false;

    static std::mutex creating;
    const std::lock_guard<std::mutex> turn(creating);
    auto admin = std::make_shared<TConnectionFirebird>(*adminParams);
    admin->Connect();
    const std::string user = TAscii::Upper(FParams.UserName);
    auto exists = [&] {
        auto ds = admin->GetDataSet("SELECT COUNT(*) AS N FROM SEC$USERS WHERE SEC$USER_NAME = :U",
                                    false);
        ds->addParameter("U", user).open();
        return ds->DataSet().ValueByName("N").AsInteger() > 0;
    };
    if (exists())
        return true;
    auto role = admin->GetValueFromSql(
        "SELECT COUNT(*) AS N FROM RDB$ROLES WHERE RDB$ROLE_NAME = 'SUBADMIN'");
    if (role["N"].AsInteger() == 0) {
        try {
            admin->ExecuteSql("CREATE ROLE SUBADMIN");
        } catch (const TDatabaseError&) {
            // Created by another request at the same moment: GRANT tells if it is missing.
        }
    }
    try {
        for (const std::string& statement :
             TUserCreation::CreationStatements(FParams.ServerVersion, user, FParams.Password))
            admin->ExecuteSql(statement);
    } catch (const TDatabaseError&) {
        // Another request of the same user may have created it first.
        if (exists())
            return true;
        throw;
    }
    TLibFunctions::PrintLogs(Tlogs{"[TConnection.CreateUser]", "Usuário criado no banco: ", user},
                             Settings().ShowLogs);
    if (hooks.OnUserCreated) {
        try {
            hooks.OnUserCreated(FParams);
        } catch (const std::exception& e) {
            // The user exists and can log in; the users table catches up at its next save.
            TLibFunctions::PrintLogs(
                Tlogs{"[TConnection.CreateUser]", "Usuário não registrado: ", e.what()}, true);
        }
    }
    return true;
}

void TConnectionFirebird::SetAside() {
    if (!FAttachment || FPoolDefinition.empty() || FBroken || FTransaction ||
        FIsolationTransaction || !FAtEnd.empty())
        return;
    FWrites.Clear();
    TPoolManager::getPoolManager().Release(
        FPoolDefinition,
        TPooledAttachment{std::move(FAttachment), std::move(FReadTransaction),
                          std::exchange(FStatements, TStatementCache())},
        FPoolGeneration);
    FAttachment.reset();
    FReadTransaction.reset();
}

TConnectionFirebird::~TConnectionFirebird() {
    ConnectionDetail::ForgetAttached(this);
    if (FChangedMetadata)
        TStatementCache::MetadataChanged();
    FWrites.Clear();
    // Released with its transaction still open: it is rolled back below, or dropped with the
    // attachment.
    RunAtEnd();
    if (FAttachment && !FPoolDefinition.empty() && !FBroken) {
        bool clean = true;
        if (FTransaction) {
            Firebird::CheckStatusWrapper status(FClient->Master()->getStatus());
            FTransaction->rollback(&status);
            if (status.getState() & Firebird::IStatus::STATE_ERRORS)
                clean = false;
            else
                FTransaction.Release();
            status.dispose();
        }
        if (clean) {
            TPoolManager::getPoolManager().Release(
                FPoolDefinition,
                TPooledAttachment{std::move(FAttachment), std::move(FReadTransaction),
                                  std::move(FStatements)},
                FPoolGeneration);
            return;
        }
    }
    FTransaction.reset();
    FStatements.Clear();
    FReadTransaction.reset();
    FAttachment.reset();
}

[[noreturn]] void TConnectionFirebird::Fail() {
    try {
        ConnectionDetail::RethrowAsDatabaseError(*FClient);
    } catch (const TDatabaseError& e) {
        if (ConnectionDetail::IsConnectionLost(e))
            FBroken = true;
        throw;
    }
}

TFbOwner<Firebird::ITransaction> TConnectionFirebird::StartTransactionHandle(
    ConnectionDetail::TStatus& st) {
    TFbOwner<Firebird::IXpbBuilder> tpb(
        FClient, FClient->Util()->getXpbBuilder(st.Ptr(), Firebird::IXpbBuilder::TPB, nullptr, 0));
    tpb->insertTag(st.Ptr(), isc_tpb_write);
    tpb->insertTag(st.Ptr(), isc_tpb_read_committed);
    tpb->insertTag(st.Ptr(), isc_tpb_rec_version);
    tpb->insertTag(st.Ptr(), isc_tpb_wait);
    tpb->insertInt(st.Ptr(), isc_tpb_lock_timeout, ConnectionDetail::kLockTimeoutSeconds);
    return TFbOwner<Firebird::ITransaction>(
        FClient, FAttachment->startTransaction(st.Ptr(), tpb->getBufferLength(st.Ptr()),
                                               tpb->getBuffer(st.Ptr())));
}

// The shared transaction of the queries outside an explicit transaction: read committed and
// read-only.
TFbOwner<Firebird::ITransaction> TConnectionFirebird::StartReadOnlyHandle(
    ConnectionDetail::TStatus& st) {
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_wait};
    return TFbOwner<Firebird::ITransaction>(
        FClient, FAttachment->startTransaction(st.Ptr(), sizeof(tpb), tpb));
}

template <typename F>
bool TConnectionFirebird::Quietly(F&& AAction) noexcept {
    try {
        AAction();
        return true;
    } catch (const Firebird::FbException& e) {
        if (FClient)
            NoteQuietFailure(FClient->Error(e.getStatus()));
    } catch (const TDatabaseError& e) {
        NoteQuietFailure(e);
    } catch (...) {
    }
    return false;
}

// A transaction step that failed answers false to its caller, who says what was not done; the
// engine's own text goes to the log, and a lost connection is not used again.
// A commit on a full disk does not always say so: the engine may have marked the transaction
// invalid when a page of it could not be written ("transaction marked invalid and cannot be
// committed"). A failure of an embedded database whose disk has no room left is the full disk's.
void TConnectionFirebird::NoteQuietFailure(const TDatabaseError& AError) noexcept {
    if (ConnectionDetail::IsConnectionLost(AError))
        FBroken = true;
    TLibFunctions::PrintLogs(Tlogs{"[TConnection.Transaction]", AError.EngineText()}, true);
    try {
        if (AError.IsUnavailable())
            FQuietUnavailable = AError;
        else if (LocalFile() && ConnectionDetail::DiskOfFileIsFull(FLocation))
            FQuietUnavailable = TDatabaseError::Unavailable(TDatabaseError::kDiskFullText);
    } catch (...) {
    }
}

bool TConnectionFirebird::Surfaced(bool ADone) {
    if (ADone || !FQuietUnavailable)
        return ADone;
    TDatabaseError error = std::move(*FQuietUnavailable);
    FQuietUnavailable.reset();
    throw error;
}

bool TConnectionFirebird::Retain(bool ACommit) {
    struct TBump {
        bool Changed;
        ~TBump() {
            if (Changed)
                TStatementCache::MetadataChanged();
        }
    } bump{std::exchange(FChangedMetadata, false)};
    FWrites.Clear();
    const bool done = Quietly([&] {
        if (!FTransaction)
            return;
        ConnectionDetail::TStatus st(*FClient);
        if (ACommit)
            FTransaction->commitRetaining(st.Ptr());
        else
            FTransaction->rollbackRetaining(st.Ptr());
    });
    RunAtEnd();
    return done;
}

void TConnectionFirebird::AtTransactionEnd(std::function<void()> AAtEnd) {
    if (!FTransaction)
        return AAtEnd();
    FAtEnd.push_back(std::move(AAtEnd));
}

void TConnectionFirebird::RunAtEnd() noexcept {
    std::vector<std::function<void()>> atEnd;
    atEnd.swap(FAtEnd);
    for (auto& run : atEnd) {
        try {
            run();
        } catch (...) {
        }
    }
}

bool TConnectionFirebird::Starttransaction() {
    if (FIsolationTransaction)
        return false;
    FQuietUnavailable.reset();
    return Surfaced(Quietly([&] {
        Connect();
        if (FTransaction)
            return;
        ConnectionDetail::TStatus st(*FClient);
        FTransaction = StartTransactionHandle(st);
    }));
}

void TConnectionFirebird::RequireFileBeforeCommit() {
    if (!FTransaction || !LocalFile())
        return;
    try {
        ConnectionDetail::RequireDatabaseFile(FLocation);
    } catch (const TDatabaseError&) {
        Retain(false);
        throw;
    }
}

bool TConnectionFirebird::CommitTransaction() {
    if (FIsolationTransaction)
        return false;
    RequireFileBeforeCommit();
    FQuietUnavailable.reset();
    return Surfaced(Retain(true));
}

bool TConnectionFirebird::RollBackTransaction() {
    if (FIsolationTransaction)
        return false;
    return Retain(false);
}

bool TConnectionFirebird::StartIsolationtransaction() {
    FQuietUnavailable.reset();
    return Surfaced(Quietly([&] {
        Connect();
        if (!FTransaction) {
            ConnectionDetail::TStatus st(*FClient);
            FTransaction = StartTransactionHandle(st);
        }
        FIsolationTransaction = true;
    }));
}

bool TConnectionFirebird::CommitIsolationTransaction() {
    RequireFileBeforeCommit();
    FQuietUnavailable.reset();
    if (!Surfaced(Retain(true)))
        return false;
    FIsolationTransaction = false;
    return true;
}

bool TConnectionFirebird::RollBackIsolationTransaction() {
    if (!Retain(false))
        return false;
    FIsolationTransaction = false;
    return true;
}

ISC_QUAD TConnectionFirebird::WriteBlob(ConnectionDetail::TStatus& st, const std::string& ABytes,
                                        Firebird::ITransaction* ATransaction) {
    ISC_QUAD id{};
    TFbOwner<Firebird::IBlob> blob(
        FClient, FAttachment->createBlob(st.Ptr(), ATransaction, &id, 0, nullptr));
    constexpr size_t kSegment = 32 * 1024;
    for (size_t pos = 0; pos < ABytes.size(); pos += kSegment) {
        const size_t size = std::min(kSegment, ABytes.size() - pos);
        blob->putSegment(st.Ptr(), static_cast<unsigned>(size), ABytes.data() + pos);
    }
    blob->close(st.Ptr());
    blob.Release();
    return id;
}

std::string TConnectionFirebird::ReadBlob(ConnectionDetail::TStatus& st, ISC_QUAD AId,
                                          Firebird::ITransaction* ATransaction) {
    TFbOwner<Firebird::IBlob> blob(FClient,
                                   FAttachment->openBlob(st.Ptr(), ATransaction, &AId, 0, nullptr));
    std::string bytes;
    char buffer[32 * 1024];
    for (;;) {
        unsigned got = 0;
        const int result = blob->getSegment(st.Ptr(), sizeof(buffer), buffer, &got);
        if (result != Firebird::IStatus::RESULT_OK && result != Firebird::IStatus::RESULT_SEGMENT)
            break;
        bytes.append(buffer, got);
    }
    blob->close(st.Ptr());
    blob.Release();
    return bytes;
}

TConnectionFirebird::TInput TConnectionFirebird::BuildInput(
    ConnectionDetail::TStatus& st, Firebird::IStatement* AStatement,
    Firebird::ITransaction* ATransaction, const std::vector<TFieldValue>& AValues,
    const std::vector<std::string>& ANames) {
    using namespace ConnectionDetail;
    TInput input;
    TFbOwner<Firebird::IMessageMetadata> described(FClient, AStatement->getInputMetadata(st.Ptr()));
    const unsigned count = described->getCount(st.Ptr());
    if (count == 0)
        return input;

    // Each value goes with the type it has; Firebird converts it to the parameter's own.
    enum class TKind { Keep, Integer, Float, Text, Boolean, Date, Time, TimeStamp, Blob };
    struct TPlan {
        TKind Kind = TKind::Keep;
        std::string Bytes;
        int64_t Integer = 0;
        double Float = 0;
        bool Flag = false;
        TDateTime Moment;
    };
    std::vector<TPlan> plans(count);
    TFbOwner<Firebird::IMetadataBuilder> builder(FClient, described->getBuilder(st.Ptr()));
    for (unsigned i = 0; i < count; ++i) {
        if (i >= AValues.size() || AValues[i].IsNull())
            continue;
        const TFieldValue& value = AValues[i];
        const unsigned type = described->getType(st.Ptr(), i);
        TPlan& plan = plans[i];
        const auto& v = value.Variant();
        if (type == SQL_BLOB) {
            plan.Kind = TKind::Blob;
            const std::string text = std::holds_alternative<std::string>(v)
                                         ? std::get<std::string>(v)
                                         : value.AsString();
            plan.Bytes = described->getSubType(st.Ptr(), i) == 1 ? ToDb(text) : text;
            continue;
        }
        if (auto b = std::get_if<bool>(&v); b && IsIntegerType(type)) {
            plan.Kind = TKind::Integer;
            plan.Integer = *b ? 1 : 0;
        } else if (b) {
            plan.Kind = TKind::Boolean;
            plan.Flag = *b;
        } else if (auto n = std::get_if<int64_t>(&v)) {
            plan.Kind = TKind::Integer;
            plan.Integer = *n;
        } else if (auto d = std::get_if<double>(&v)) {
            plan.Kind = TKind::Float;
            plan.Float = *d;
        } else if (auto s = std::get_if<std::string>(&v)) {
            plan.Kind = TKind::Text;
            const bool binary =
                IsTextType(type) && described->getCharSet(st.Ptr(), i) == kCharSetOctets;
            plan.Bytes = binary ? *s : ToDb(*s);
            if (IsTextType(type))
                RefuseLongerText(plan.Bytes, described->getLength(st.Ptr(), i),
                                 described->getCharSet(st.Ptr(), i),
                                 i < ANames.size() ? ANames[i] : std::string());
        } else if (auto t = std::get_if<TDateTime>(&v)) {
            plan.Moment = *t;
            plan.Kind = type == SQL_TYPE_DATE   ? TKind::Date
                        : type == SQL_TYPE_TIME ? TKind::Time
                                                : TKind::TimeStamp;
        }
        switch (plan.Kind) {
            case TKind::Integer:
                builder->setType(st.Ptr(), i, SQL_INT64);
                builder->setLength(st.Ptr(), i, sizeof(int64_t));
                break;
            case TKind::Float:
                builder->setType(st.Ptr(), i, SQL_DOUBLE);
                builder->setLength(st.Ptr(), i, sizeof(double));
                break;
            case TKind::Text:
                builder->setType(st.Ptr(), i, SQL_VARYING);
                builder->setLength(st.Ptr(), i, static_cast<unsigned>(plan.Bytes.size()));
                if (!IsTextType(type))
                    builder->setCharSet(st.Ptr(), i, 0);
                break;
            case TKind::Boolean:
                builder->setType(st.Ptr(), i, SQL_BOOLEAN);
                builder->setLength(st.Ptr(), i, 1);
                break;
            case TKind::Date:
                builder->setType(st.Ptr(), i, SQL_TYPE_DATE);
                builder->setLength(st.Ptr(), i, sizeof(ISC_DATE));
                break;
            case TKind::Time:
                builder->setType(st.Ptr(), i, SQL_TYPE_TIME);
                builder->setLength(st.Ptr(), i, sizeof(ISC_TIME));
                break;
            case TKind::TimeStamp:
                builder->setType(st.Ptr(), i, SQL_TIMESTAMP);
                builder->setLength(st.Ptr(), i, sizeof(ISC_TIMESTAMP));
                break;
            default:
                break;
        }
        if (plan.Kind != TKind::Text)
            builder->setSubType(st.Ptr(), i, 0);
        builder->setScale(st.Ptr(), i, 0);
    }
    input.Meta = TFbOwner<Firebird::IMessageMetadata>(FClient, builder->getMetadata(st.Ptr()));
    Firebird::IMessageMetadata* meta = input.Meta.get();
    input.Buffer.assign(meta->getMessageLength(st.Ptr()), 0);
    unsigned char* buffer = input.Buffer.data();
    Firebird::IUtil* util = FClient->Util();
    for (unsigned i = 0; i < count; ++i) {
        const unsigned offset = meta->getOffset(st.Ptr(), i);
        const bool isNull = i >= AValues.size() || AValues[i].IsNull();
        WriteAt<ISC_SHORT>(buffer, meta->getNullOffset(st.Ptr(), i), isNull ? -1 : 0);
        if (isNull)
            continue;
        const TPlan& plan = plans[i];
        auto date = [&](TDateTime m) {
            const TDateTime::TParts p = m.Decode();
            return util->encodeDate(p.Year, p.Month, p.Day);
        };
        auto time = [&](TDateTime m) {
            const TDateTime::TParts p = m.Decode();
            return util->encodeTime(p.Hour, p.Minute, p.Second, p.Millisecond * 10);
        };
        switch (plan.Kind) {
            case TKind::Integer:
                WriteAt<int64_t>(buffer, offset, plan.Integer);
                break;
            case TKind::Float:
                WriteAt<double>(buffer, offset, plan.Float);
                break;
            case TKind::Text:
                WriteAt<ISC_USHORT>(buffer, offset, static_cast<ISC_USHORT>(plan.Bytes.size()));
                std::memcpy(buffer + offset + sizeof(ISC_USHORT), plan.Bytes.data(),
                            plan.Bytes.size());
                break;
            case TKind::Boolean:
                buffer[offset] = plan.Flag ? 1 : 0;
                break;
            case TKind::Date:
                WriteAt<ISC_DATE>(buffer, offset, date(plan.Moment));
                break;
            case TKind::Time:
                WriteAt<ISC_TIME>(buffer, offset, time(plan.Moment));
                break;
            case TKind::TimeStamp: {
                ISC_TIMESTAMP stamp{date(plan.Moment), time(plan.Moment)};
                WriteAt<ISC_TIMESTAMP>(buffer, offset, stamp);
                break;
            }
            case TKind::Blob:
                WriteAt<ISC_QUAD>(buffer, offset, WriteBlob(st, plan.Bytes, ATransaction));
                break;
            case TKind::Keep:
                break;
        }
    }
    return input;
}

std::vector<ConnectionDetail::TColumn> TConnectionFirebird::Columns(
    ConnectionDetail::TStatus& st, Firebird::IMessageMetadata* AMeta) {
    using namespace ConnectionDetail;
    std::vector<TColumn> columns;
    const unsigned count = AMeta->getCount(st.Ptr());
    for (unsigned i = 0; i < count; ++i) {
        TColumn c;
        c.Name = FromDb(AMeta->getAlias(st.Ptr(), i));
        if (c.Name.empty())
            c.Name = FromDb(AMeta->getField(st.Ptr(), i));
        // Two columns of one name ("SELECT A.ID, B.ID") get "_1", "_2", ... as they come.
        for (int n = 1;; ++n) {
            const std::string candidate = n == 1 ? c.Name : c.Name + "_" + std::to_string(n - 1);
            bool taken = std::any_of(columns.begin(), columns.end(),
                                     [&](const TColumn& o) { return SameName(o.Name, candidate); });
            if (!taken) {
                c.Name = candidate;
                break;
            }
        }
        c.Type = AMeta->getType(st.Ptr(), i);
        c.SubType = AMeta->getSubType(st.Ptr(), i);
        c.Scale = AMeta->getScale(st.Ptr(), i);
        c.Length = AMeta->getLength(st.Ptr(), i);
        c.CharSet = AMeta->getCharSet(st.Ptr(), i);
        c.Offset = AMeta->getOffset(st.Ptr(), i);
        c.NullOffset = AMeta->getNullOffset(st.Ptr(), i);
        c.Nullable = AMeta->isNullable(st.Ptr(), i);
        c.FieldType = FieldTypeOf(c);
        columns.push_back(std::move(c));
    }
    return columns;
}

TFieldValue TConnectionFirebird::ReadColumn(ConnectionDetail::TStatus& st,
                                            const ConnectionDetail::TColumn& c,
                                            const unsigned char* b,
                                            Firebird::ITransaction* ATransaction) {
    using namespace ConnectionDetail;
    if (ReadAt<ISC_SHORT>(b, c.NullOffset) != 0)
        return {};
    Firebird::IUtil* util = FClient->Util();
    auto moment = [&](ISC_DATE* date, ISC_TIME* time) {
        unsigned y = 1899, m = 12, d = 30, h = 0, n = 0, s = 0, f = 0;
        if (date)
            util->decodeDate(*date, &y, &m, &d);
        if (time)
            util->decodeTime(*time, &h, &n, &s, &f);
        auto value = TDateTime::TryEncode(
            static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), static_cast<int>(h),
            static_cast<int>(n), static_cast<int>(s), static_cast<int>(f / 10));
        return value ? TFieldValue(*value) : TFieldValue();
    };
    switch (c.Type) {
        case SQL_TEXT: {
            std::string bytes(reinterpret_cast<const char*>(b + c.Offset), c.Length);
            return (c.CharSet & 0xFF) == kCharSetOctets ? TFieldValue(std::move(bytes))
                                                        : TFieldValue(FromDb(bytes));
        }
        case SQL_VARYING: {
            const ISC_USHORT length = ReadAt<ISC_USHORT>(b, c.Offset);
            std::string bytes(reinterpret_cast<const char*>(b + c.Offset + sizeof(ISC_USHORT)),
                              length);
            return (c.CharSet & 0xFF) == kCharSetOctets ? TFieldValue(std::move(bytes))
                                                        : TFieldValue(FromDb(bytes));
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            const int64_t raw = c.Type == SQL_SHORT  ? ReadAt<int16_t>(b, c.Offset)
                                : c.Type == SQL_LONG ? ReadAt<int32_t>(b, c.Offset)
                                                     : ReadAt<int64_t>(b, c.Offset);
            if (c.FieldType == TFieldType::ftFMTBcd)
                return TFieldValue(Scaled(raw, c.Scale));
            return TFieldValue(raw);
        }
        case SQL_FLOAT:
            return TFieldValue(static_cast<double>(ReadAt<float>(b, c.Offset)));
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return TFieldValue(ReadAt<double>(b, c.Offset));
        case SQL_TYPE_DATE: {
            ISC_DATE date = ReadAt<ISC_DATE>(b, c.Offset);
            return moment(&date, nullptr);
        }
        case SQL_TYPE_TIME: {
            ISC_TIME time = ReadAt<ISC_TIME>(b, c.Offset);
            return moment(nullptr, &time);
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP stamp = ReadAt<ISC_TIMESTAMP>(b, c.Offset);
            return moment(&stamp.timestamp_date, &stamp.timestamp_time);
        }
        case SQL_BOOLEAN:
            return TFieldValue(b[c.Offset] != 0);
        case SQL_BLOB: {
            std::string bytes = ReadBlob(st, ReadAt<ISC_QUAD>(b, c.Offset), ATransaction);
            if (c.SubType == 1 && (c.CharSet & 0xFF) != kCharSetOctets)
                return TFieldValue(FromDb(bytes));
            return TFieldValue(std::move(bytes));
        }
        default:
            return {};
    }
}

int TConnectionFirebird::Run(const TSqlText::TParsedSql& AParsed, std::vector<TFieldValue> AValues,
                             TClientDataSet* AOut) {
    using namespace ConnectionDetail;
    Connect();
    for (TFieldValue& value : AValues)
        if (IsSentinel(value))
            value = TFieldValue();
    const bool query = TSqlText::IsQuery(AParsed.Text);
    size_t pos = 0;
    if (!query && IsDefinition(FirstWord(AParsed.Text, pos))) {
        // A prepared query holds its tables: a statement that changes objects must not find
        // this attachment's own queries in its way, and the queries other attachments keep
        // are prepared again once it ends (and once its transaction ends).
        FStatements.Clear();
        FWrites.Clear();
        FReadTransaction.reset();
        TPoolManager::getPoolManager().ForgetPrepared();
        FChangedMetadata = static_cast<bool>(FTransaction);
        struct TBump {
            ~TBump() { TStatementCache::MetadataChanged(); }
        } bump;
        bool fromCache = false;
        return RunOnce(AParsed, AValues, AOut, false, false, false, fromCache);
    }
    bool readOnly = query && !FTransaction;
    // The monitoring and security tables (MON$, SEC$) are a snapshot per transaction: a query
    // of them has a read-only transaction of its own, so that it sees the moment it runs.
    bool ownReadTransaction = false;
    if (readOnly) {
        const std::string upper = TAscii::Upper(AParsed.Text);
        ownReadTransaction = upper.find("MON$") != std::string::npos ||
                             upper.find("SEC$") != std::string::npos;
    }
    // Queries keep their prepared statement on pooled attachments, for the next request that
    // runs the same text. Writes keep theirs, on a connection that asks for it
    // (keepPreparedWrites), while an explicit transaction is open, until it ends: a run that writes row after row with the same
    // text (the lines of a book generation, an import) prepares it once instead of once a row.
    // A statement that failed is undone by the engine, so the retry below with a fresh
    // statement is as safe for a write as for a query.
    const bool cache =
        query ? FParams.usePool : FParams.keepPreparedWrites && static_cast<bool>(FTransaction);
    bool retried = false;
    for (;;) {
        bool fromCache = false;
        try {
            return RunOnce(AParsed, AValues, AOut, readOnly, ownReadTransaction, cache, fromCache);
        } catch (const TDatabaseError& e) {
            if (FBroken)
                throw;
            // A query that writes (a selectable procedure, a locking select) runs as every
            // statement did before: in a read-write transaction of its own.
            if (readOnly && e.HasIscCode(isc_read_only_trans)) {
                readOnly = false;
                continue;
            }
            // A kept statement may be out of date (its objects changed): prepared anew once.
            if (fromCache && !retried && !e.IsLockConflict()) {
                Kept(query).Clear();
                retried = true;
                continue;
            }
            throw;
        }
    }
}

int TConnectionFirebird::RunOnce(const TSqlText::TParsedSql& AParsed,
                                 const std::vector<TFieldValue>& AValues, TClientDataSet* AOut,
                                 bool AReadOnly, bool AOwnReadTransaction, bool ACache,
                                 bool& AFromCache) {
    using namespace ConnectionDetail;
    TStatus st(*FClient);
    try {
        // Outside an explicit transaction the statement has one of its own, committed at the end
        // and rolled back by its owner on any failure.
        TFbOwner<Firebird::ITransaction> own;
        Firebird::ITransaction* tra = FTransaction.get();
        if (!tra && AReadOnly && AOwnReadTransaction) {
            own = StartReadOnlyHandle(st);
            tra = own.get();
        } else if (!tra && AReadOnly) {
            if (!FReadTransaction)
                FReadTransaction = StartReadOnlyHandle(st);
            tra = FReadTransaction.get();
        } else if (!tra) {
            own = StartTransactionHandle(st);
            tra = own.get();
        }
        TFbOwner<Firebird::IStatement> statement;
        if (ACache) {
            FStatements.ClearWhenOutdated();
            FWrites.ClearWhenOutdated();
            statement = Kept(TSqlText::IsQuery(AParsed.Text)).Take(AParsed.Text);
        }
        AFromCache = static_cast<bool>(statement);
        if (!statement) {
            const std::string text = ToDb(AParsed.Text);
            statement = TFbOwner<Firebird::IStatement>(
                FClient, FAttachment->prepare(st.Ptr(), tra, static_cast<unsigned>(text.size()),
                                              text.c_str(), kDialect,
                                              Firebird::IStatement::PREPARE_PREFETCH_METADATA));
        }
        TInput input = BuildInput(st, statement.get(), tra, AValues, AParsed.Names);
        TFbOwner<Firebird::IMessageMetadata> outMeta(FClient,
                                                     statement->getOutputMetadata(st.Ptr()));
        std::vector<TColumn> columns;
        if (AOut) {
            // Types this client does not know (those of newer servers) come as text.
            bool unknown = false;
            const unsigned count = outMeta->getCount(st.Ptr());
            for (unsigned i = 0; i < count; ++i)
                unknown |= !IsKnownType(outMeta->getType(st.Ptr(), i));
            if (unknown) {
                TFbOwner<Firebird::IMetadataBuilder> builder(FClient,
                                                             outMeta->getBuilder(st.Ptr()));
                for (unsigned i = 0; i < count; ++i) {
                    if (IsKnownType(outMeta->getType(st.Ptr(), i)))
                        continue;
                    builder->setType(st.Ptr(), i, SQL_VARYING);
                    builder->setLength(st.Ptr(), i, 256);
                    builder->setScale(st.Ptr(), i, 0);
                    builder->setSubType(st.Ptr(), i, 0);
                }
                outMeta =
                    TFbOwner<Firebird::IMessageMetadata>(FClient, builder->getMetadata(st.Ptr()));
            }
            columns = Columns(st, outMeta.get());
            std::vector<TFieldDef> defs;
            for (const TColumn& c : columns) {
                TFieldDef def;
                def.Name = c.Name;
                def.Type = c.FieldType;
                def.Required = !c.Nullable;
                if (IsTextType(c.Type))
                    def.Size = static_cast<int>(c.Length / BytesPerChar(c.CharSet));
                if (c.FieldType == TFieldType::ftFMTBcd)
                    def.Size = -c.Scale;
                defs.push_back(std::move(def));
            }
            AOut->SetFieldDefs(std::move(defs));
        }
        std::vector<unsigned char> row(outMeta->getMessageLength(st.Ptr()));
        auto appendRow = [&] {
            std::vector<TFieldValue> values;
            values.reserve(columns.size());
            for (const TColumn& c : columns) values.push_back(ReadColumn(st, c, row.data(), tra));
            AOut->Append(std::move(values));
        };
        int affected = 0;
        if (statement->getFlags(st.Ptr()) & Firebird::IStatement::FLAG_HAS_CURSOR) {
            TFbOwner<Firebird::IResultSet> cursor(
                FClient, statement->openCursor(st.Ptr(), tra, input.Meta.get(),
                                               input.Buffer.empty() ? nullptr : input.Buffer.data(),
                                               outMeta.get(), 0));
            const int limit = gRowLimit.load();
            for (int n = 0; AOut && n < limit &&
                            cursor->fetchNext(st.Ptr(), row.data()) == Firebird::IStatus::RESULT_OK;
                 ++n)
                appendRow();
            cursor->close(st.Ptr());
            cursor.Release();
        } else {
            const bool hasOutput = outMeta->getCount(st.Ptr()) > 0;
            statement->execute(st.Ptr(), tra, input.Meta.get(),
                               input.Buffer.empty() ? nullptr : input.Buffer.data(),
                               hasOutput ? outMeta.get() : nullptr,
                               hasOutput ? row.data() : nullptr);
            affected = static_cast<int>(statement->getAffectedRecords(st.Ptr()));
            if (AOut && hasOutput)
                appendRow();
        }
        if (ACache) {
            Kept(TSqlText::IsQuery(AParsed.Text)).Put(AParsed.Text, std::move(statement));
        } else {
            statement->free(st.Ptr());
            statement.Release();
        }
        if (own) {
            if (!AReadOnly && LocalFile())
                RequireDatabaseFile(FLocation);
            own->commit(st.Ptr());
            own.Release();
        }
        if (AOut)
            AOut->First();
        return affected;
    } catch (...) {
        // A failed query leaves nothing in the shared read transaction; it is started afresh
        // all the same, so that no state of the failure outlives it.
        if (AReadOnly && !AOwnReadTransaction)
            FReadTransaction.reset();
        Fail();
    }
}

const TSqlText::TParsedSql& TConnectionFirebird::ParsedText(const std::string& ASql) {
    for (auto it = FParsedTexts.begin(); it != FParsedTexts.end(); ++it)
        if (it->first == ASql) {
            FParsedTexts.splice(FParsedTexts.begin(), FParsedTexts, it);
            return FParsedTexts.front().second;
        }
    FParsedTexts.emplace_front(ASql, TSqlText::ParseParameters(TSqlText::ReplaceNullSentinel(ASql)));
    if (FParsedTexts.size() > kParsedTextsCapacity)
        FParsedTexts.pop_back();
    return FParsedTexts.front().second;
}

int TConnectionFirebird::ExecuteSql(const std::string& aSql,
                                    const std::vector<TFieldValue>& AParams) {
    std::optional<TSqlText::TParsedSql> own;
    if (aSql.size() < kParsedTextMinLength)
        own = TSqlText::ParseParameters(TSqlText::ReplaceNullSentinel(aSql));
    // A copy of a kept form: a statement run meanwhile on this connection may push it out.
    const TSqlText::TParsedSql parsed = own ? std::move(*own) : ParsedText(aSql);
    // Values go to the names in order of first appearance; a name used twice takes one value.
    std::vector<std::string> slots;
    std::vector<size_t> slotOf;
    for (const std::string& name : parsed.Names) {
        size_t slot = slots.size();
        if (!name.empty()) {
            for (size_t k = 0; k < slots.size(); ++k)
                if (!slots[k].empty() && ConnectionDetail::SameName(slots[k], name))
                    slot = k;
        }
        if (slot == slots.size())
            slots.push_back(name);
        slotOf.push_back(slot);
    }
    if (AParams.size() > slots.size())
        throw TDatabaseError("Foram informados " + std::to_string(AParams.size()) +
                             " parâmetros, mas o comando tem " + std::to_string(slots.size()) +
                             ".");
    std::vector<TFieldValue> values;
    for (size_t slot : slotOf)
        values.push_back(slot < AParams.size() ? AParams[slot] : TFieldValue());
    return Run(parsed, std::move(values), nullptr);
}

void TIDataSetFirebird::Run(bool AWithParameters) {
    try {
        const TSqlText::TParsedSql parsed = TSqlText::ParseParameters(FSql);
        std::vector<TFieldValue> values(parsed.Names.size());
        if (AWithParameters) {
            // Later values of one name replace earlier ones, as setting a parameter twice does.
            for (const auto& [name, value] : FParams)
                for (size_t i = 0; i < parsed.Names.size(); ++i)
                    if (!parsed.Names[i].empty() &&
                        ConnectionDetail::SameName(parsed.Names[i], name))
                        values[i] = value;
        }
        TClientDataSet fresh;
        FOpened = false;
        FConnection->Run(parsed, std::move(values), &fresh);
        FData = std::move(fresh);
        if (AWithParameters) {
            FOpened = true;
            FOpenedSql = FSql;
            FOpenedParams = FParams;
        }
    } catch (const std::exception& e) {
        // The statement without its values: literals of saves hold passwords.
        const auto* database = dynamic_cast<const TDatabaseError*>(&e);
        TLibFunctions::PrintLogs(Tlogs{"setSQL => ", database ? database->EngineText() : e.what(),
                                       TSqlText::WithoutValues(FSql)},
                                 Settings().ShowLogs);
        throw;
    }
}

std::shared_ptr<IDataSet> TConnectionFirebird::GetDataSet(const std::string& aSql, bool AOpen) {
    auto dataSet = std::make_shared<TIDataSetFirebird>(shared_from_this());
    try {
        dataSet->setSQL(aSql, AOpen);
    } catch (const TDatabaseError& e) {
        throw e.WithPrefix("Falha ao executar o DataSet: ");
    } catch (const std::exception& e) {
        throw TDatabaseError(std::string("Falha ao executar o DataSet: ") + e.what());
    }
    return dataSet;
}

std::map<std::string, TFieldValue> TConnectionFirebird::GetValueFromSql(const std::string& aSql) {
    auto dataSet = GetDataSet(aSql, true);
    TClientDataSet& data = dataSet->DataSet();
    std::map<std::string, TFieldValue> values;
    data.First();
    for (int i = 0; i < data.FieldCount(); ++i)
        values[data.FieldDefs()[i].Name] = data.Eof() ? TFieldValue() : data.Value(i);
    return values;
}

void TConnectionFirebird::CreateDatabase(const std::string& AClauses) {
    FClient = &TFirebirdClient::Get(FParams.PathVendorLib);
    Settle();
    std::string location;
    for (char c : FLocation) {
        if (c == '\'')
            location += '\'';
        location += c;
    }
    std::string sql = "CREATE DATABASE '" + location + "'";
    if (!FParams.UserName.empty())
        sql += " USER " +
               TLibFunctions::QuotedStr(TLibFunctions::RemoveCaracterNome(FParams.UserName));
    if (!FParams.Password.empty())
        sql += " PASSWORD " + TLibFunctions::QuotedStr(FParams.Password);
    if (!AClauses.empty())
        sql += " " + AClauses;
    ConnectionDetail::TStatus st(*FClient);
    try {
        FB_BOOLEAN created = 0;
        TFbAttachment attachment(FClient, FClient->Util()->executeCreateDatabase(
                                              st.Ptr(), static_cast<unsigned>(sql.size()),
                                              sql.c_str(), ConnectionDetail::kDialect, &created));
        attachment->detach(st.Ptr());
        attachment.Release();
    } catch (...) {
        ConnectionDetail::RethrowAsDatabaseError(*FClient);
    }
}

void TConnectionFirebird::DropDatabase() {
    FParams.usePool = false;
    Connect();
    FTransaction.reset();
    RunAtEnd();
    ConnectionDetail::TStatus st(*FClient);
    try {
        FAttachment->dropDatabase(st.Ptr());
        FAttachment.Release();
    } catch (...) {
        ConnectionDetail::RethrowAsDatabaseError(*FClient);
    }
}

// ---------------------------------------------------------------------------------------------
// TDatabase

std::shared_ptr<IConnection> TDatabase::Create(const TConnectionParams& aConnectionParams) {
    if (aConnectionParams.DriverConnection == TDriverConnection::dcDBX)
        throw TDatabaseError("Interface para DBX ainda não implementada.");
    return std::make_shared<TDatabase>(std::make_shared<TConnectionFirebird>(aConnectionParams));
}

TDatabase::TDatabase(std::shared_ptr<IConnection> AConnection)
    : FConnection(std::move(AConnection)) {}

void TDatabase::Connect() {
    FConnection->Connect();
}
bool TDatabase::Connected() const {
    return FConnection->Connected();
}
const TConnectionParams& TDatabase::Params() const {
    return FConnection->Params();
}
std::vector<std::string> TDatabase::GetNamesAlertEvent() const {
    return FConnection->GetNamesAlertEvent();
}
void TDatabase::SetNamesAlertEvent(const std::vector<std::string>& AValue) {
    FConnection->SetNamesAlertEvent(AValue);
}
TEventAlert TDatabase::GetonEventAlert() const {
    return FConnection->GetonEventAlert();
}
void TDatabase::SetonEventAlert(TEventAlert AValue) {
    FConnection->SetonEventAlert(std::move(AValue));
}
bool TDatabase::Starttransaction() {
    return FConnection->Starttransaction();
}
bool TDatabase::CommitTransaction() {
    return FConnection->CommitTransaction();
}
bool TDatabase::RollBackTransaction() {
    return FConnection->RollBackTransaction();
}
bool TDatabase::CommitIsolationTransaction() {
    return FConnection->CommitIsolationTransaction();
}
bool TDatabase::RollBackIsolationTransaction() {
    return FConnection->RollBackIsolationTransaction();
}
bool TDatabase::StartIsolationtransaction() {
    return FConnection->StartIsolationtransaction();
}
bool TDatabase::InTransaction() const {
    return FConnection->InTransaction();
}
void TDatabase::AtTransactionEnd(std::function<void()> AAtEnd) {
    FConnection->AtTransactionEnd(std::move(AAtEnd));
}
int TDatabase::ExecuteSql(const std::string& aSql) {
    return FConnection->ExecuteSql(aSql);
}
int TDatabase::ExecuteSql(const std::string& aSql, const std::vector<TFieldValue>& AParams) {
    return FConnection->ExecuteSql(aSql, AParams);
}
std::shared_ptr<IDataSet> TDatabase::GetDataSet(const std::string& aSql, bool AOpen) {
    return FConnection->GetDataSet(aSql, AOpen);
}
std::map<std::string, TFieldValue> TDatabase::GetValueFromSql(const std::string& aSql) {
    return FConnection->GetValueFromSql(aSql);
}

void TDatabase::CreateDatabase(const TConnectionParams& AParams, const std::string& AClauses) {
    TConnectionParams params = AParams;
    params.usePool = false;
    TConnectionFirebird(params).CreateDatabase(AClauses);
}

void TDatabase::DropDatabase(const TConnectionParams& AParams) {
    auto connection = std::make_shared<TConnectionFirebird>(AParams);
    connection->DropDatabase();
}

void TDatabase::SetDataSetRowLimit(int ALimit) {
    ConnectionDetail::gRowLimit = ALimit > 0 ? ALimit : ConnectionDetail::kDefaultRowLimit;
}

int TDatabase::DataSetRowLimit() {
    return ConnectionDetail::gRowLimit.load();
}

void TUserCreation::SyncPassword(const TConnectionParams& AUser) {
    const std::string user = TAscii::Upper(AUser.UserName);
    if (AUser.ServerVersion < 3 || !IsSystemLogin(user, Settings().SystemCode) ||
        !ConnectionDetail::IsPlainIdentifier(user))
        return;
    const THooks hooks = Hooks();
    if (!hooks.AdminParams)
        return;
    try {
        std::optional<TConnectionParams> adminParams = hooks.AdminParams(AUser);
        if (!adminParams)
            return;
        adminParams->usePool = false;
        auto admin = TDatabase::Create(*adminParams);
        auto found = admin->GetDataSet(
            "SELECT COUNT(*) AS N FROM SEC$USERS WHERE SEC$USER_NAME = :U", false);
        found->addParameter("U", user).open();
        if (found->DataSet().ValueByName("N").AsInteger() == 0)
            return;
        admin->ExecuteSql("ALTER USER " + user + " PASSWORD " +
                          TLibFunctions::QuotedStr(AUser.Password));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TConnection.SyncPassword]", user + ": " + e.what()},
                                 true);
    }
}
