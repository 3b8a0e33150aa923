#include "reports/engine/ReportImage.hpp"

#include <cstdint>
#include <cstring>

#include "reports/engine/ReportBitmap.hpp"

namespace report {

namespace {

// Pictures larger than this on a side are refused: the writers make a surface of the picture's
// size, and cairo's surfaces stop at 32767.
constexpr int MaxSidePx = 30000;

[[noreturn]] void Invalid(const std::string& AWhy) {
    throw TReportError("Imagem inválida: " + AWhy);
}

uint32_t BigEndian16(const std::string& A, size_t APos) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(A[APos])) << 8) |
           static_cast<unsigned char>(A[APos + 1]);
}

uint32_t BigEndian32(const std::string& A, size_t APos) {
    return (BigEndian16(A, APos) << 16) | BigEndian16(A, APos + 2);
}

uint32_t LittleEndian16(const std::string& A, size_t APos) {
    return static_cast<unsigned char>(A[APos]) |
           (static_cast<uint32_t>(static_cast<unsigned char>(A[APos + 1])) << 8);
}

uint32_t LittleEndian32(const std::string& A, size_t APos) {
    return LittleEndian16(A, APos) | (LittleEndian16(A, APos + 2) << 16);
}

void CheckSize(int64_t AWidth, int64_t AHeight) {
    if (AWidth <= 0 || AHeight <= 0 || AWidth > MaxSidePx || AHeight > MaxSidePx)
        Invalid("dimensões " + std::to_string(AWidth) + "x" + std::to_string(AHeight) +
                " fora do limite");
}

bool IsPng(const std::string& A) {
    return A.size() >= 8 && std::memcmp(A.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

bool IsJpeg(const std::string& A) {
    return A.size() >= 3 && static_cast<unsigned char>(A[0]) == 0xFF &&
           static_cast<unsigned char>(A[1]) == 0xD8 && static_cast<unsigned char>(A[2]) == 0xFF;
}

bool IsBmp(const std::string& A) { return A.size() >= 2 && A[0] == 'B' && A[1] == 'M'; }

// The signature is followed by the IHDR chunk: length 13, "IHDR", width and height.
void ReadPng(const std::string& A, TImage& AImage) {
    if (A.size() < 8 + 8 + 13 || BigEndian32(A, 8) != 13 || A.compare(12, 4, "IHDR") != 0)
        Invalid("cabeçalho PNG corrompido");
    int64_t width = BigEndian32(A, 16);
    int64_t height = BigEndian32(A, 20);
    CheckSize(width, height);
    AImage.WidthPx = static_cast<int>(width);
    AImage.HeightPx = static_cast<int>(height);
}

// The size is in the first start-of-frame segment (SOF0 to SOF15; C4, C8 and CC share the range
// but are the Huffman table, an extension and the arithmetic coding table).
void ReadJpeg(const std::string& A, TImage& AImage) {
    size_t pos = 2;
    while (pos < A.size()) {
        if (static_cast<unsigned char>(A[pos]) != 0xFF) Invalid("JPEG corrompido");
        while (pos < A.size() && static_cast<unsigned char>(A[pos]) == 0xFF) ++pos;  // fill bytes
        if (pos >= A.size()) break;
        unsigned char marker = static_cast<unsigned char>(A[pos++]);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) break;  // end of image or scan before a frame
        if (pos + 2 > A.size()) break;
        uint32_t length = BigEndian16(A, pos);
        if (length < 2) Invalid("JPEG corrompido");
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                     marker != 0xCC;
        if (frame) {
            if (length < 7 || pos + 7 > A.size()) break;
            int64_t height = BigEndian16(A, pos + 3);
            int64_t width = BigEndian16(A, pos + 5);
            CheckSize(width, height);
            AImage.WidthPx = static_cast<int>(width);
            AImage.HeightPx = static_cast<int>(height);
            return;
        }
        pos += length;
    }
    Invalid("JPEG sem dimensões");
}

struct TBmpHeader {
    int Width = 0;
    int Height = 0;
    bool TopDown = false;
    int Bits = 0;
    size_t DataOffset = 0;
    size_t Stride = 0;
    std::vector<uint32_t> Palette;  // 0xRRGGBB
};

// BITMAPFILEHEADER (14 bytes) and BITMAPINFOHEADER (40 bytes, or a later one that begins with
// it): 24 and 32 bits uncompressed (32 bits also with the plain masks of BI_BITFIELDS), 8 bits
// with a palette.
TBmpHeader ReadBmpHeader(const std::string& A) {
    if (A.size() < 54) Invalid("BMP incompleto");
    TBmpHeader header;
    header.DataOffset = LittleEndian32(A, 10);
    uint32_t infoSize = LittleEndian32(A, 14);
    if (infoSize < 40 || 14 + static_cast<size_t>(infoSize) > A.size())
        Invalid("cabeçalho BMP não suportado");
    int64_t width = static_cast<int32_t>(LittleEndian32(A, 18));
    int64_t height = static_cast<int32_t>(LittleEndian32(A, 22));
    header.TopDown = height < 0;
    if (height < 0) height = -height;
    CheckSize(width, height);
    header.Width = static_cast<int>(width);
    header.Height = static_cast<int>(height);
    header.Bits = static_cast<int>(LittleEndian16(A, 28));
    uint32_t compression = LittleEndian32(A, 30);
    if (header.Bits != 8 && header.Bits != 24 && header.Bits != 32)
        Invalid("BMP de " + std::to_string(header.Bits) + " bits não suportado");
    bool plainMasks = false;
    if (compression == 3 && header.Bits == 32 && A.size() >= 66)
        plainMasks = LittleEndian32(A, 54) == 0x00FF0000 && LittleEndian32(A, 58) == 0x0000FF00 &&
                     LittleEndian32(A, 62) == 0x000000FF;
    if (compression != 0 && !plainMasks) Invalid("BMP comprimido não suportado");
    if (header.Bits == 8) {
        uint32_t colours = LittleEndian32(A, 46);
        if (colours == 0) colours = 256;
        if (colours > 256) Invalid("paleta BMP corrompida");
        size_t paletteAt = 14 + infoSize;
        if (paletteAt + colours * 4 > A.size()) Invalid("BMP incompleto");
        for (uint32_t i = 0; i < colours; ++i)
            header.Palette.push_back(LittleEndian32(A, paletteAt + i * 4) & 0xFFFFFF);
    }
    header.Stride = (static_cast<size_t>(header.Width) * header.Bits + 31) / 32 * 4;
    if (header.DataOffset > A.size() ||
        (A.size() - header.DataOffset) / header.Stride < static_cast<size_t>(header.Height))
        Invalid("BMP incompleto");
    return header;
}

}  // namespace

std::shared_ptr<const TImage> LoadImage(std::string ABytes) {
    auto image = std::make_shared<TImage>();
    if (IsPng(ABytes)) {
        image->Format = TImage::TFormat::PNG;
        ReadPng(ABytes, *image);
    } else if (IsJpeg(ABytes)) {
        image->Format = TImage::TFormat::JPEG;
        ReadJpeg(ABytes, *image);
    } else if (IsBmp(ABytes)) {
        image->Format = TImage::TFormat::BMP;
        TBmpHeader header = ReadBmpHeader(ABytes);
        image->WidthPx = header.Width;
        image->HeightPx = header.Height;
    } else {
        Invalid("formato não reconhecido");
    }
    image->Bytes = std::move(ABytes);
    return image;
}

namespace bitmap {

TPixels DecodeBmp(const std::string& ABytes) {
    if (!IsBmp(ABytes)) Invalid("formato não reconhecido");
    TBmpHeader header = ReadBmpHeader(ABytes);
    TPixels pixels;
    pixels.Width = header.Width;
    pixels.Height = header.Height;
    pixels.Argb.resize(static_cast<size_t>(header.Width) * header.Height);
    const auto* data = reinterpret_cast<const unsigned char*>(ABytes.data());
    bool anyAlpha = false;
    for (int row = 0; row < header.Height; ++row) {
        // Rows are kept bottom-up unless the height was negative.
        int fileRow = header.TopDown ? row : header.Height - 1 - row;
        const unsigned char* source = data + header.DataOffset + fileRow * header.Stride;
        uint32_t* target = pixels.Argb.data() + static_cast<size_t>(row) * header.Width;
        for (int x = 0; x < header.Width; ++x) {
            uint32_t rgb = 0, alpha = 0xFF;
            if (header.Bits == 8) {
                size_t index = source[x];
                rgb = index < header.Palette.size() ? header.Palette[index] : 0;
            } else {
                const unsigned char* p = source + x * (header.Bits / 8);
                rgb = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
                if (header.Bits == 32) {
                    alpha = p[3];
                    anyAlpha = anyAlpha || alpha != 0;
                }
            }
            target[x] = (alpha << 24) | rgb;
        }
    }
    // A 32-bit picture whose fourth bytes are all zero leaves them unused: it is opaque.
    pixels.HasAlpha = header.Bits == 32 && anyAlpha;
    for (uint32_t& pixel : pixels.Argb) {
        if (!pixels.HasAlpha) {
            pixel |= 0xFF000000u;
            continue;
        }
        uint32_t alpha = pixel >> 24;
        auto scale = [&](int shift) { return (((pixel >> shift) & 0xFF) * alpha + 127) / 255; };
        pixel = (alpha << 24) | (scale(16) << 16) | (scale(8) << 8) | scale(0);
    }
    return pixels;
}

}  // namespace bitmap

}  // namespace report
