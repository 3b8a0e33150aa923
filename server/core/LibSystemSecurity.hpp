#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The keyless scrambler of short texts that travel between the web client, the servers of the
// installation and the job processes: the token claims "user" and "key" and the password of the
// Basic login. It hides nothing from anyone who has this code; it only keeps those texts from
// being read at a glance.
//
// A text is taken as its characters (Unicode code points), each written as 8 bits (a code
// above 255 gives its leading 8 bits); the bits are cut into groups of 5 (the last one padded
// with zero bits on the right) and each group becomes the character at that position of
// Alphabet(). Decoding skips characters outside the alphabet (lower case included) and drops a
// last group shorter than 8 bits. Texts of codes up to 255 come back unchanged; n characters
// give ceil(8n / 5).
class TLibSystemSecurity {
public:
    // "0123456789ABCDEFGHJKMNPQRSTVWXYZ": the digits and 22 capital letters (no I, L, O, U).
    // Every program that exchanges scrambled texts with this one uses this alphabet.
    static std::string_view Alphabet();

    static std::string EncodeBase31(const std::string& AValue);
    static std::string DecodeBase31(const std::string& AValue);

    // The check of the maker's support technicians, closed by default: false at once when no
    // daily-password provider is configured. Otherwise the technician file (a row array in the
    // format of DataSetRows, "Brisden/ServidorApl/source/kvsCIDKV.dat" in the program-files
    // folder) must hold "#" + ALogin upper-cased in TEC_LGN, and APassword must equal the
    // support password of the day upper-cased; false when either fails, with nothing changed.
    // Then the technician's database login ("S" + system code + ALogin without "#", password
    // TEC_PSSWDMD5) is connected once, which creates it when the server lacks it, and the
    // technician's CON_SYS_USERS row "#NAME" and entity links are refreshed; true.
    // A missing or unreadable technician file and database failures raise.
    static bool isUserBrisden(const std::string& ALogin, const std::string& APassword);

    // The system codes of the servers of an installation (this one among them).
    static const std::vector<int>& InstallationSystems();
    static bool IsInstallationSystem(int ASystemCode);
    // The word of each system in its server login and administrator password ("CONTABIL" for
    // 1 and 2, "FOLHA" for 3, ...); empty for a code of no server.
    static std::string SystemWord(int ASystemCode);
    // The database login of the server of system ASystemCode itself: "S" + code + its word
    // ("S1CONTABIL", "S3FOLHA"). The installation creates it; on each server it is the user
    // row named by the word alone ("CONTABIL"), and only the login of that row carries the
    // "internalSystem" claim. Empty for a code of no server.
    static std::string SystemServerLogin(int ASystemCode);
    // The user name of this server's own server login ("CONTABIL" for system 1).
    static std::string OwnServerUserName();

    // Whether the user name AUserName gives a database login of this system ("S" + code +
    // name without "#") that reads as a login of another system of the installation: "S1" +
    // "9X" is "S19X", the shape of system 19's logins. Such names log in nowhere.
    static bool MakesSiblingLogin(const std::string& AUserName);
    // The database login of this system's user AUserName: "S" + code + the name without "#",
    // trimmed and upper case.
    static std::string OwnLoginOf(const std::string& AUserName);
    // Whether ALogin (a database login, letter case ignored) is one of this system's users'
    // logins: "S" + this system's code + a name that makes no sibling-shaped login.
    static bool IsOwnUserLogin(const std::string& ALogin);
    // Whether the routes that save users must refuse the user name AUserName: it makes a
    // sibling-shaped login (MakesSiblingLogin), or it is this server's own server login
    // (OwnServerUserName), which only the installation creates. Letter case and "#" ignored.
    static bool IsRefusedUserName(const std::string& AUserName);
    // The pt-BR text of that refusal.
    static std::string RefusedUserNameMessage(const std::string& AUserName);
};
