#pragma once
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "reports/engine/ReportValue.hpp"

// What the spreadsheet and RTF writers share: reading the UTF-8 of the texts, and the output
// file, written to "<name>.tmp" in the same folder and renamed at the end, so a reader never
// sees half a file; on any failure the temporary file is removed and the pt-BR reason thrown.
namespace report::writer_support {

// The code point at AText[AAt] and its length in bytes; a broken sequence (a stray byte, an
// overlong form, a surrogate, past U+10FFFF) gives -1 and length 1, so the caller skips one byte.
struct TCodePoint {
    int32_t Code = -1;
    size_t Length = 1;
};
inline TCodePoint NextCodePoint(std::string_view AText, size_t AAt) {
    auto c = static_cast<unsigned char>(AText[AAt]);
    if (c < 0x80) return {c, 1};
    size_t length = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || AAt + length > AText.size()) return {};
    int32_t code = length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(AText[AAt + k]);
        if ((next & 0xC0) != 0x80) return {};
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr int32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

inline std::string TemporaryName(const std::string& AFileName) { return AFileName + ".tmp"; }

// The pt-BR words for the system errors a writer meets.
inline std::string SystemErrorText(int AError) {
    switch (AError) {
        case ENOENT: return "a pasta não existe";
        case ENOTDIR: return "o caminho não é uma pasta";
        case EACCES:
        case EPERM: return "sem permissão de escrita";
        case ENOSPC: return "não há espaço no disco";
        case EROFS: return "o disco é somente leitura";
        case EISDIR: return "o nome é de uma pasta";
        case ENAMETOOLONG: return "o nome é longo demais";
        case EDQUOT: return "a cota de disco acabou";
        case 0: return "erro desconhecido";
        default: return std::strerror(AError);
    }
}

// Removes the temporary file and throws APrefix + AReason.
[[noreturn]] inline void Fail(const std::string& AFileName, const std::string& APrefix,
                              const std::string& AReason) {
    std::remove(TemporaryName(AFileName).c_str());
    throw TReportError(APrefix + AReason);
}

// Gives the finished temporary file its final name (replacing an older file of that name).
inline void Commit(const std::string& AFileName, const std::string& APrefix) {
    if (std::rename(TemporaryName(AFileName).c_str(), AFileName.c_str()) != 0) {
        int error = errno;
        Fail(AFileName, APrefix,
             "não foi possível dar ao arquivo o nome \"" + AFileName + "\" (" +
                 SystemErrorText(error) + ")");
    }
}

}  // namespace report::writer_support
