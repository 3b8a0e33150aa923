// A stand-in for the maker's daily-password library: the password of a day is "SENHA-" and
// its date, so tests can tell that the date reached the library.
#include <cstring>
#include <string>

extern "C" int CalculaSenha(const char* date, char* password, int size) {
    const std::string text = std::string("SENHA-") + date;
    if (static_cast<int>(text.size()) >= size) return -1;
    std::memcpy(password, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}
