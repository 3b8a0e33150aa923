#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The pixels of a BMP picture for the writers that draw it (the PDF writer); LoadImage has
// already checked the header with the same reader.
namespace report::bitmap {

struct TPixels {
    int Width = 0;
    int Height = 0;
    bool HasAlpha = false;         // a 32-bit picture whose fourth bytes are not all zero
    std::vector<uint32_t> Argb;    // top row first; 0xAARRGGBB, colours premultiplied by alpha
};

// Throws TReportError("Imagem inválida: ...") for what LoadImage refuses.
TPixels DecodeBmp(const std::string& ABytes);

}  // namespace report::bitmap
