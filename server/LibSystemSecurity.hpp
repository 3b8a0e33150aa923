#pragma once
#include <string>
#include <string_view>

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
};
