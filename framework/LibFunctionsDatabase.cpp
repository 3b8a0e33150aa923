/*
 * Works out how to reach the active database and as whom, then opens the connection. Both
 * newConnection forms choose a token, let LoadFileIni combine the database string, the server
 * version and the user from GetUserInfo, then adjust the flags and hand the parameters to
 * Connected. Passwords come from the settings or from the token, depending on the user and the
 * version. The start-up lists are read from Server.conf independently of all this.
 */
#include "framework/DatabaseSlots.hpp"
#include "framework/LibFunctionsDatabase.hpp"

#include <openssl/evp.h>

#include <cstdio>

#include "framework/ActiveDatabase.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base31.hpp"
#include "framework/Base64.hpp"
#include "framework/Digests.hpp"
#include "framework/IniFile.hpp"
#include "framework/Json.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/RequestRef.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/TextHelpers.hpp"
#include "framework/TokenSubject.hpp"

namespace LibFunctionsDatabaseDetail {

// The word of each system in the administrator password; 1 and 2 share one.
std::string SystemWord(int AIdSistema) {
    return SystemWordOf(AIdSistema);
}

// Lower-case hexadecimal, 40 characters for SHA-1; empty when the digest cannot be computed.
std::string Sha1Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha1(), nullptr) != 1)
        return {};
    std::string hex;
    // Two digits and the closing NUL. The zero padding matters: byte 10 must give "0a", or the
    // text would be shorter and the password different.
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

// Removes every "bearer " in any letter case.
std::string WithoutBearer(std::string token) {
    // Searches from the start after each removal, since joining the remaining pieces can form the
    // word again: "beabearer rer x" becomes "bearer x", then "x".
    for (size_t at = TAscii::Lower(token).find("bearer "); at != std::string::npos;
         at = TAscii::Lower(token).find("bearer "))
        token.erase(at, 7);
    return token;
}

// Accepts an integer or its text, so 12 and "12" both give 12. A missing member, a fraction, a
// Boolean or text that is no number gives 0.
int IntegerMember(const TJson& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) return 0;
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) return TStrictNumber::ToIntDef(it->get<std::string>(), 0);
    return 0;
}

// Does not convert: a member holding the number 5 gives empty text, not "5".
std::string TextMember(const TJson& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// UserAtivo: the caller is this system; a header that is no number counts as this system.
bool IsThisSystem(const std::string& header, bool notANumberCounts) {
    const std::string trimmed = TAscii::Trim(header);
    // A blank header is settled before the number test, so it does not count as this system even
    // when notANumberCounts is set.
    if (trimmed.empty()) return false;
    auto value = TStrictNumber::ToInt64(trimmed);
    if (!value) return notANumberCounts;
    return *value == Settings().SystemCode;
}

std::shared_ptr<IConnection> Connected(TConnectionParams params) {
    // A request's first connection waits for its slot (TDatabaseSlots).
    TDatabaseSlots::Enter();
    auto connection = TDatabase::Create(params);
    connection->Connect();
    return connection;
}

}  // namespace LibFunctionsDatabaseDetail

namespace TLibFunctionsDatabase {

// Splits "host/port:path". For "srv/3051:C:\dados\x.fdb" the host is "srv", the port "3051" and
// the path "C:\dados\x.fdb". Each call splits the text anew and returns the one part asked for.
std::string ExtractCommandLineDatabase(const std::string& ACommandLine,
                                       TCommandLineOptionsType ACommandLineOptionsType) {
    // These defaults hold for whatever the text leaves out; without a colon the whole text is the
    // path.
    std::string host = "127.0.0.1", port = "3050", path = ACommandLine;
    const size_t colons = static_cast<size_t>(std::count(ACommandLine.begin(), ACommandLine.end(), ':'));
    if (colons > 0) {
        size_t separator = ACommandLine.find(':');
        // With three or more colons the host itself is taken to contain some, as in
        // "::1/3050:C:\x.fdb". The last colon then belongs to the drive and the one before it
        // separates host from path.
        if (colons >= 3) separator = ACommandLine.rfind(':', ACommandLine.rfind(':') - 1);
        host = ACommandLine.substr(0, separator);
        path = ACommandLine.substr(separator + 1);
        if (const size_t slash = host.find('/'); slash != std::string::npos) {
            port = host.substr(slash + 1);
            host = host.substr(0, slash);
        }
    }
    switch (ACommandLineOptionsType) {
        case TCommandLineOptionsType::cloHost:
            return host;
        case TCommandLineOptionsType::cloPort:
            return port;
        case TCommandLineOptionsType::cloPath:
            break;
    }
    return path;
}

// The login is trimmed and upper-cased first, so " s1joao " and "S1JOAO" give the same password;
// the hash is used exactly as given. Changing DatabaseKeyBase changes the derived password of
// every user, so those stored in the database would no longer match.
std::string UserDatabasePassword(const std::string& ALogin, const std::string& APasswordHash) {
    return TLibFunctions::HmacSha256("torvane-usuario-banco|" + Settings().DatabaseKeyBase,
                                     TAscii::Upper(TAscii::Trim(ALogin)) + "|" + APasswordHash);
}

// The factory password before Firebird 3, otherwise the SHA-1 text of the key base followed by the
// system's word. An exception on the way becomes an empty password, so a failure shows up only
// when the connection is tried.
std::string GetPassWordDatabase(int AIdSistema, bool AFirebird3) {
    try {
        if (!AFirebird3) return Settings().FactoryPassword;
        return LibFunctionsDatabaseDetail::Sha1Hex(
            TAscii::Trim(Settings().DatabaseKeyBase + LibFunctionsDatabaseDetail::SystemWord(AIdSistema)));
    } catch (...) {
        return {};
    }
}

TUserInfo GetUserInfo(const std::string& AToken, bool AdecriptUser) {
    using namespace LibFunctionsDatabaseDetail;
    if (!AToken.empty() && AToken.find("Bearer") != std::string::npos) {
        if (const std::optional<TJson> sub = TokenSubjectOf(WithoutBearer(AToken))) {
            TUserInfo user;
            user.Fid = IntegerMember(*sub, "index");
            user.FUser = TextMember(*sub, "user");
            user.FPassWord = TextMember(*sub, "key");
            user.FAccessRouterUser = IntegerMember(*sub, "accessRouterUser");
            user.FInternalSystem = IntegerMember(*sub, "internalSystem");
            // The flag governs the login alone; the password is decoded either way.
            if (AdecriptUser) user.FUser = TBase31::Decode(user.FUser);
            user.FPassWord = TBase31::Decode(user.FPassWord);
            return user;
        }
    }
    TUserInfo administrator;
    administrator.FUser = "SYSDBA";
    // The same version test decides between factory and derived password for the administrator, so
    // a change of active database takes effect on the next call.
    administrator.FPassWord =
        GetPassWordDatabase(Settings().SystemCode, TActiveDatabase::Version() > 2);
    return administrator;
}

// Order matters here: the user is filled in first, and the version rules further down may then
// replace the login or add a role. Throws std::invalid_argument when the port is not a number.
TConnectionParams LoadFileIni(const std::string& AToken) {
    TConnectionParams params;
    params.usePool = Settings().UsePool;
    params.DriverConnection = TDriverConnection::dcFireDAC;
    params.ManagerDataBase = TManagerDataBase::mdbFirbird;
    params.Protocol = TProtocolConnection::pcTcpIp;

    const std::string database = TActiveDatabase::String();
    const int version = TActiveDatabase::Version();
    params.ServerVersion = version;
    // The embedded database of a fresh install is a local path: no host, no server.
    if (!database.empty() && database.front() == '/' && database.find(':') == std::string::npos) {
        // Host and Port keep the defaults of TConnectionParams in this branch.
        params.Protocol = TProtocolConnection::pcLocal;
        params.Database = database;
    } else {
        params.Database = ExtractCommandLineDatabase(database, TCommandLineOptionsType::cloPath);
        params.Host = ExtractCommandLineDatabase(database, TCommandLineOptionsType::cloHost);
        const std::string port = ExtractCommandLineDatabase(database, TCommandLineOptionsType::cloPort);
        auto number = TStrictNumber::ToInt64(port);
        if (!number) throw std::invalid_argument("'" + port + "' is not a valid integer value");
        params.Port = static_cast<int>(*number);
    }

    // The login is asked for decoded, because the role test below compares it with the plain name.
    const TUserInfo user = GetUserInfo(AToken, true);
    params.UserId = user.Fid;
    params.UserName = TLibFunctions::RemoveCaracterNome(user.FUser);
    params.Password = user.FPassWord;
    // Provisional: both newConnection forms set this again after the call.
    params.UserAtivo = AToken.empty();
    params.charSet.clear();
    params.Role.clear();

    const std::string folder = TProgramFolder::Path().string() + "/";
    if (version == 2) {
        params.PathVendorLib = folder + "fbclient2.dll";
        // Without per-user logins all requests share the SYSDBA login on version 2, while UserId
        // still tells which user is behind the request.
        if (!Settings().PerUserLoginFb2) {
            params.UserName = "SYSDBA";
            params.Password = Settings().FactoryPassword;
        }
    } else if (version == 3 || version == 5) {
        // Only versions 3 and 5 get a library, character set and role here; another version, such
        // as 4, keeps the values set so far.
        params.PathVendorLib = folder + (version == 3 ? "fbclient3.dll" : "fbclient5.dll");
        params.charSet = "ISO8859_1";
        // Compared in upper case, so the administrator takes no role however the login is written.
        if (TAscii::Upper(params.UserName) != "SYSDBA") params.Role = "SUBADMIN";
    }
    return params;
}

// The empty token makes GetUserInfo answer with the administrator.
std::shared_ptr<IConnection> newConnection() {
    TConnectionParams params = LoadFileIni("");
    params.UserAtivo = true;
    params.UserBrisden = false;
    return LibFunctionsDatabaseDetail::Connected(params);
}

// The token depends on the kind of request: a stored one uses the header kept in its snapshot, a
// live one its header only after the token was checked, and otherwise it stays empty, which leads
// to the administrator.
std::shared_ptr<IConnection> newConnection(const TRequestView& Req) {
    std::string token;
    if (Req.Stored()) {
        token = Req.HeaderValue("authorization");
        if (token.empty()) token = "token not found";
    } else if (Req.TokenChecked()) {
        token = Req.HeaderValue("AUTHORIZATION");
    }
    TConnectionParams params = LoadFileIni(token);
    // A "sistema" header that is no number, such as "abc", counts as this system for a live
    // request but not for a stored one.
    params.UserAtivo = LibFunctionsDatabaseDetail::IsThisSystem(Req.HeaderValue("sistema"), !Req.Stored());
    params.UserBrisden = false;
    return LibFunctionsDatabaseDetail::Connected(params);
}

// Keys are numbered from 1: a Count of 2 reads mth1 and mth2. A missing or non-numeric Count gives
// an empty list, and a missing key leaves an empty entry, so positions still match the numbers.
std::vector<std::string> LoadMethodStartUp() {
    const TIniFile ini(TProgramFolder::File("Server.conf"));
    const int count = TStrictNumber::ToIntDef(ini.ReadString("METHODS", "Count", "0"), 0);
    std::vector<std::string> methods;
    for (int i = 1; i <= count; ++i)
        methods.push_back(ini.ReadString("METHODS", "mth" + std::to_string(i), ""));
    return methods;
}

std::map<std::string, std::string> LoadPackageStartUp() {
    const TIniFile ini(TProgramFolder::File("Server.conf"));
    const int count = TStrictNumber::ToIntDef(ini.ReadString("PACKAGES", "Count", "0"), 0);
    std::map<std::string, std::string> packages;
    for (int i = 1; i <= count; ++i) {
        const std::string value = ini.ReadString("PACKAGES", "pkg" + std::to_string(i), "");
        const size_t bar = value.find('|');
        // Only the first bar separates: "a|b|c" stores "b|c" under "a". Without a bar the whole
        // value is the name and its text is empty. A name listed twice keeps the later entry.
        packages[value.substr(0, bar)] = bar == std::string::npos ? "" : value.substr(bar + 1);
    }
    return packages;
}

}  // namespace TLibFunctionsDatabase
