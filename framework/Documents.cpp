#include "framework/Documents.hpp"

#include <array>
#include <cstddef>

#include "framework/Charset.hpp"
#include "framework/TextHelpers.hpp"

namespace TLibFunctions {

namespace DocumentsDetail {

// The digits of a document left-padded with zeros to its length; empty when there are more
// digits than the document has.
std::string PaddedDigits(std::string_view AText, size_t ALength) {
    std::string digits = SomenteNumero(AText);
    if (digits.size() > ALength)
        return {};
    digits.insert(0, ALength - digits.size(), '0');
    return digits;
}

// 11 - (sum mod 11), or 0 when the remainder is below 2; the weights go with the leading
// digits of the number.
template <size_t N>
char CheckDigit(const std::string& ADigits, const std::array<int, N>& AWeights) {
    int sum = 0;
    for (size_t i = 0; i < N; ++i) sum += (ADigits[i] - '0') * AWeights[i];
    const int rest = sum % 11;
    return static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
}

template <size_t N1, size_t N2>
bool IsValidDocument(std::string_view AText, const std::array<int, N1>& AFirst,
                     const std::array<int, N2>& ASecond) {
    static_assert(N2 == N1 + 1);
    const size_t length = N1 + 2;
    const std::string digits = PaddedDigits(AText, length);
    if (digits.empty() || Verifica_NumRepetidos(digits, static_cast<int>(length)))
        return false;
    // The second check digit is computed over the first one as the number carries it, so a
    // wrong first digit cannot be compensated by the second.
    return digits[N1] == CheckDigit(digits, AFirst) &&
           digits[N1 + 1] == CheckDigit(digits, ASecond);
}

constexpr std::array<int, 9> CpfFirstWeights = {10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 10> CpfSecondWeights = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 12> CnpjFirstWeights = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 13> CnpjSecondWeights = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

}  // namespace DocumentsDetail

bool ValidaCPF(std::string_view ACPF) {
    return DocumentsDetail::IsValidDocument(ACPF, DocumentsDetail::CpfFirstWeights,
                                            DocumentsDetail::CpfSecondWeights);
}

bool ValidaCNPJ(std::string_view ACNPJ) {
    return DocumentsDetail::IsValidDocument(ACNPJ, DocumentsDetail::CnpjFirstWeights,
                                            DocumentsDetail::CnpjSecondWeights);
}

bool Verifica_NumRepetidos(std::string_view ANum, int AQtde) {
    if (ANum.empty())
        return AQtde <= 0;
    const std::string_view first = ANum.substr(0, TCharset::NextCodePoint(ANum, 0).Length);
    if (AQtde <= 0 || ANum.size() != first.size() * static_cast<size_t>(AQtde))
        return false;
    for (size_t pos = 0; pos < ANum.size(); pos += first.size()) {
        if (ANum.compare(pos, first.size(), first) != 0)
            return false;
    }
    return true;
}

}  // namespace TLibFunctions
