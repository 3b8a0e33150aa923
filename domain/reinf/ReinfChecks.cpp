#include "domain/reinf/ReinfChecks.hpp"

#include "framework/Documents.hpp"

namespace TReinfChecks {

namespace {

std::string Trimmed(const std::string& AText) {
    size_t begin = 0;
    size_t end = AText.size();
    while (begin < end && static_cast<unsigned char>(AText[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(AText[end - 1]) <= ' ')
        --end;
    return AText.substr(begin, end - begin);
}

}  // namespace

bool Blank(const std::string& AText) {
    return Trimmed(AText).empty();
}

bool OneOf(int AValue, std::initializer_list<int> AAllowed) {
    for (const int allowed : AAllowed)
        if (AValue == allowed)
            return true;
    return false;
}

bool ValidCPF(const std::string& AText) {
    return TLibFunctions::ValidaCPF(Trimmed(AText));
}

bool ValidCNPJ(const std::string& AText) {
    return TLibFunctions::ValidaCNPJ(Trimmed(AText));
}

}  // namespace TReinfChecks
