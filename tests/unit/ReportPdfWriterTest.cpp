/*
 * Builds small report documents in memory, writes them with WritePdf and checks the result by
 * running poppler and zbarimg on the file, or by looking at its raw bytes. Helpers at the top run
 * the tools, keep each test's files in its own temporary folder, build items and pages, encode PNG
 * and BMP pictures by hand and turn a rendered page back into pixels. A PDF test writes first,
 * then reads the text, fonts, structure or colours back through Tool or Render. The picture loader
 * and the text measurement are tested by direct calls as well, and two tests compare the
 * measurement with what lands on the page.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "framework/Processes.hpp"
#include "reports/engine/ReportImage.hpp"
#include "reports/engine/ReportPdfObjects.hpp"
#include "reports/engine/ReportPdfWriter.hpp"
#include "reports/engine/ReportText.hpp"

// The PDF writer, the picture reader and the text measurement, checked with the poppler tools
// and zbarimg reading what was written.
namespace report_pdf_tests {

using namespace report;
namespace fs = std::filesystem;

// A non-zero exit marks the test as failed but does not stop it: whatever was captured is still
// returned, so the checks that follow run on that output and show it in their messages.
std::string Tool(const std::string& AProgram, const std::vector<std::string>& AArguments) {
    std::string output;
    int code = TLibFunctions::RunAndCapture(AProgram, AArguments, output);
    EXPECT_EQ(code, 0) << AProgram << ": " << output;
    return output;
}

// Asks a shell for each name, because "command -v" is built into the shell and is no program of
// its own. The name is pasted into the command line unquoted, so pass plain program names only.
// The first name not found ends the search.
bool HasTools(std::initializer_list<const char*> ANames) {
    for (const char* name : ANames) {
        std::string output;
        if (TLibFunctions::RunAndCapture("sh", {"-c", std::string("command -v ") + name}, output) != 0)
            return false;
    }
    return true;
}

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it
// would leave only the helper and the test would go on. Use it as a test's first statement, before
// files are made. The message lists every name asked for, not the one that is absent.
#define REQUIRE_TOOLS(...)                                              \
    if (!HasTools({__VA_ARGS__})) GTEST_SKIP() << "ferramenta ausente: " #__VA_ARGS__

// Owns one fresh folder for the length of a test. Declare it before the files that go into it; all
// of them are removed when it leaves scope, also after a failed ASSERT.
class TTempFolder {
public:
    TTempFolder() {
        // mkdtemp replaces the six X in place with characters that make the name unique, so it
        // needs a writable buffer and not a literal. Path copies the result before the buffer goes
        // away.
        std::string pattern = (fs::temp_directory_path() / "report-pdf-XXXXXX").string();
        Path = mkdtemp(pattern.data());
    }
    // Setting REPORT_PDF_KEEP to any value, even an empty one, leaves the folder on disk so that
    // the written PDFs can be opened after a failure.
    ~TTempFolder() { if (!std::getenv("REPORT_PDF_KEEP")) fs::remove_all(Path); }
    // Only joins the names and creates nothing, so it also serves for paths that must not exist.
    // It gives a string because WritePdf calls and tool arguments here are strings.
    std::string operator/(const std::string& AName) const { return (fs::path(Path) / AName).string(); }
    fs::path Path;
};

// Reads in binary mode, so bytes arrive unchanged. A file that cannot be opened gives an empty
// string and no error; the caller's own checks have to notice it.
std::string ReadFile(const std::string& AName) {
    std::ifstream in(AName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets only the box, the text and the font. Alignment, wrapping, frame and link keep the defaults
// of TTextItem until a test changes them.
TTextItem Text(TBox ABox, std::string AText, TFont AFont = {}) {
    TTextItem item;
    item.Box = ABox;
    item.Text = std::move(AText);
    item.Font = std::move(AFont);
    return item;
}

TFont Font(std::string AFamily, double ASize, bool ABold = false, bool AItalic = false) {
    TFont font;
    font.Family = std::move(AFamily);
    font.SizePt = ASize;
    font.Bold = ABold;
    font.Italic = AItalic;
    return font;
}

// Wraps the items in one band as high as the page, so boxes can be given directly in page
// millimetres. The default size is A4 upright.
TDocument OnePage(std::vector<TItem> AItems, double AWidthMm = 210, double AHeightMm = 297) {
    TDocument document;
    TPage page;
    page.WidthMm = AWidthMm;
    page.HeightMm = AHeightMm;
    page.Bands.push_back({"MasterData1", "masterData", 0, AHeightMm, std::move(AItems)});
    document.Pages.push_back(std::move(page));
    return document;
}

// ---- pictures made by hand ----

using TRgb = uint32_t;  // 0xRRGGBB
constexpr TRgb Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF;

// The highest byte goes first, as PNG wants its lengths, sizes and checksums: 6 becomes 00 00 00
// 06.
void PutBigEndian(std::string& AOut, uint32_t AValue) {
    for (int shift = 24; shift >= 0; shift -= 8) AOut += static_cast<char>((AValue >> shift) & 0xFF);
}

// The lowest byte goes first, as BMP wants. With ABytes at 3 a colour loses its empty top byte and
// comes out as blue, green, red: 0xFF0000 gives 00 00 FF. ABytes may not pass 4, the width of the
// value.
void PutLittleEndian(std::string& AOut, uint32_t AValue, int ABytes) {
    for (int i = 0; i < ABytes; ++i) AOut += static_cast<char>((AValue >> (8 * i)) & 0xFF);
}

// An RGB PNG of the pixels (top row first).
std::string Png(int AWidth, int AHeight, const std::vector<TRgb>& APixels) {
    // Each row is one filter byte followed by three bytes a pixel, so a picture 6 pixels wide
    // takes 1 + 18 = 19 bytes a row before compression.
    std::string raw;
    for (int y = 0; y < AHeight; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < AWidth; ++x) {
            TRgb p = APixels[y * AWidth + x];
            raw += static_cast<char>(p >> 16);
            raw += static_cast<char>(p >> 8);
            raw += static_cast<char>(p);
        }
    }
    // compressBound gives the largest size the packed data can reach. compress then overwrites
    // size with the real length, and the resize below cuts the unused tail, which would otherwise
    // end up inside the IDAT chunk.
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    packed.resize(size);
    std::string png = "\x89PNG\r\n\x1a\n";
    // A chunk is length, type, data and checksum. The length counts the data alone, while the
    // checksum covers type and data together; a reader may reject the picture if the two are mixed
    // up.
    auto chunk = [&](const std::string& AType, const std::string& AData) {
        PutBigEndian(png, AData.size());
        std::string body = AType + AData;
        png += body;
        PutBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    };
    std::string header;
    PutBigEndian(header, AWidth);
    PutBigEndian(header, AHeight);
    // The length of 5 is given because the literal holds zero bytes, and a string built without it
    // would stop at the first of them. The three zeros choose the standard compression, the
    // standard filtering and no interlacing.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB
    chunk("IHDR", header);
    chunk("IDAT", packed);
    chunk("IEND", "");
    return png;
}

// A BMP of the pixels (top row first) as 24 bits, or as 8 bits with the distinct colours as its
// palette; rows are written bottom-up and padded to 4 bytes.
std::string Bmp(int AWidth, int AHeight, const std::vector<TRgb>& APixels, int ABits) {
    // Colours enter in the order they first appear. At 24 bits the palette stays empty, which also
    // makes its size in the header zero and puts the pixels right after the headers.
    std::vector<TRgb> palette;
    if (ABits == 8)
        for (TRgb p : APixels)
            if (std::find(palette.begin(), palette.end(), p) == palette.end()) palette.push_back(p);
    // Rounds a row up to whole groups of 32 bits. Six pixels at 24 bits are 144 bits: (144 + 31) /
    // 32 = 5 groups, 20 bytes, two of them padding. At 8 bits the same row is 48 bits and takes 8
    // bytes.
    const int stride = (AWidth * ABits + 31) / 32 * 4;
    // The file header takes 14 bytes, the picture header 40, and each palette entry 4. Without a
    // palette the pixels start at byte 54; with four colours they start at byte 70.
    const uint32_t offset = 14 + 40 + palette.size() * 4;
    std::string bmp = "BM";
    PutLittleEndian(bmp, offset + stride * AHeight, 4);
    PutLittleEndian(bmp, 0, 4);
    PutLittleEndian(bmp, offset, 4);
    PutLittleEndian(bmp, 40, 4);
    PutLittleEndian(bmp, AWidth, 4);
    // A positive height tells the reader that the bottom row comes first, which is the order the
    // loop below writes.
    PutLittleEndian(bmp, AHeight, 4);
    PutLittleEndian(bmp, 1, 2);
    // The bit count falls on byte 28 of the file and the compression field after it on byte 30.
    // LoadImageReadsTheSizeOrRefuses patches these two bytes, so the order and width of the fields
    // above must stay.
    PutLittleEndian(bmp, ABits, 2);
    PutLittleEndian(bmp, 0, 4);  // BI_RGB
    PutLittleEndian(bmp, stride * AHeight, 4);
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, 2835, 4);
    PutLittleEndian(bmp, palette.size(), 4);
    PutLittleEndian(bmp, 0, 4);
    for (TRgb p : palette) PutLittleEndian(bmp, p, 4);  // B, G, R, 0
    for (int y = AHeight - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < AWidth; ++x) {
            TRgb p = APixels[y * AWidth + x];
            // An 8-bit pixel is the position of its colour in the palette. The search cannot miss,
            // since the palette was filled from these same pixels, but more than 256 distinct
            // colours would not fit in the one byte.
            if (ABits == 8)
                row += static_cast<char>(std::find(palette.begin(), palette.end(), p) - palette.begin());
            else
                PutLittleEndian(row, p, 3);
        }
        // Fills the row up to the stride with zeros; without this the next row would start too
        // early and the picture would shear.
        row.resize(stride, '\0');
        bmp += row;
    }
    return bmp;
}

// ---- reading rendered pages ----

struct TRaster {
    // Holds a rendered page as three bytes a pixel, top row first and without padding. Neither
    // accessor checks its range, so points must lie on the page.
    int Width = 0, Height = 0;
    std::string Rgb;
    TRgb At(int AX, int AY) const {
        // The row is widened before the multiplication, so a large page does not overflow an int.
        size_t i = (static_cast<size_t>(AY) * Width + AX) * 3;
        // char may be signed: without the casts a byte such as 0xFF would turn into -1 and set all
        // the higher bits of the colour.
        return (static_cast<unsigned char>(Rgb[i]) << 16) |
               (static_cast<unsigned char>(Rgb[i + 1]) << 8) | static_cast<unsigned char>(Rgb[i + 2]);
    }
    // The colour at a point given in mm, at the resolution the page was rendered.
    TRgb AtMm(double AXMm, double AYMm, int ADpi) const {
        // Truncates to the pixel that holds the point: 13 mm at 100 dpi is 51.18, so pixel 51.
        return At(static_cast<int>(AXMm / 25.4 * ADpi), static_cast<int>(AYMm / 25.4 * ADpi));
    }
};

// Has pdftoppm draw one page to a PPM file and parses that. With -singlefile the name is just
// AOutBase plus ".ppm", with no page number in it; a second call with the same base overwrites the
// first picture.
TRaster Render(const std::string& APdf, int APage, int ADpi, const std::string& AOutBase) {
    Tool("pdftoppm", {"-r", std::to_string(ADpi), "-f", std::to_string(APage), "-l",
                      std::to_string(APage), "-singlefile", APdf, AOutBase});
    std::istringstream in(ReadFile(AOutBase + ".ppm"));
    std::string magic;
    int maximum = 0;
    TRaster raster;
    in >> magic >> raster.Width >> raster.Height >> maximum;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more could eat
    // pixel data, since a colour byte may have the same value as a blank or a newline.
    in.get();
    EXPECT_EQ(magic, "P6");
    raster.Rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Catches a header that was misread or a file cut short, before At indexes into the bytes.
    EXPECT_EQ(raster.Rgb.size(), static_cast<size_t>(raster.Width) * raster.Height * 3);
    return raster;
}

// Compares red, green and blue separately, and each one has to be within the tolerance. 0x3366CC
// and 0x3864C4 differ by 5, 2 and 8, so they are near at 8 but not at 7.
bool Near(TRgb A, TRgb B, int ATolerance) {
    for (int shift = 0; shift <= 16; shift += 8) {
        int a = (A >> shift) & 0xFF, b = (B >> shift) & 0xFF;
        if (std::abs(a - b) > ATolerance) return false;
    }
    return true;
}

std::string Hex(TRgb AColour) {
    // Six digits and the closing zero need 7 bytes. Leading zeros are kept, so blue prints as
    // 0000FF.
    char text[8];
    std::snprintf(text, sizeof text, "%06X", AColour);
    return text;
}

// ---- tests ----

TEST(ReportPdfWriter, TwoPagesOfTextsReadBackInOrderWithTagsFontsAndALink) {
    REQUIRE_TOOLS("pdftotext", "pdfinfo", "pdffonts");
    TTempFolder folder;
    TDocument document;
    document.Title = "Demonstrativo da Receita Orçamentária";
    document.Author = "Contabilidade";
    document.Subject = "Exercício de 2024";

    TPage portrait;
    TTextItem title = Text({10, 10, 190, 12}, "Demonstrativo da Receita", Font("Liberation Sans", 16, true));
    title.HAlign = THAlign::Center;
    TTextItem framed = Text({10, 30, 120, 10}, "Câmara Municipal de São João",
                            Font("Liberation Serif", 11, false, true));
    framed.Frame = {true, true, true, true, 1.0, {0, 0, 0, 1}};
    framed.Fill = TColor{0.9, 0.9, 0.9, 1};
    TTextItem link = Text({10, 50, 120, 8}, "Portal da Transparência", Font("DejaVu Sans", 10));
    link.Font.Underline = true;
    // The address holds an ampersand, single quotes, a closing parenthesis and a blank on purpose:
    // the first two must come back unchanged, the last two encoded.
    link.Link = "https://transparencia.example/receitas?ano=2024&tipo='anual'&grupo=3) despesa";
    portrait.Bands.push_back({"PageHeader1", "pageHeader", 10, 50, {title, framed, link}});

    TPage landscape;
    landscape.WidthMm = 297;
    landscape.HeightMm = 210;
    TTextItem second = Text({10, 10, 200, 10}, "Segunda página do relatório", Font("DejaVu Serif", 12));
    TTextItem justified = Text({10, 30, 80, 40},
                               "Receitas correntes arrecadadas no período, conforme os registros "
                               "contábeis do exercício, somando todas as fontes de recursos.");
    justified.HAlign = THAlign::Justify;
    landscape.Bands.push_back({"MasterData1", "masterData", 10, 60, {second, justified}});
    document.Pages = {portrait, landscape};

    const std::string pdf = folder / "relatorio.pdf";
    WritePdf(document, pdf);
    // The temporary name next to the target must be gone once the write has succeeded.
    EXPECT_FALSE(fs::exists(pdf + ".tmp"));

    std::string text = Tool("pdftotext", {"-layout", pdf, "-"});
    // Each search starts where the previous text was found, so the list proves the order and not
    // just the presence. The form feed is what pdftotext puts between pages; it proves that the
    // last three texts stand on the second page.
    size_t at = 0;
    for (const char* expected : {"Demonstrativo da Receita", "Câmara Municipal de São João",
                                 "Portal da Transparência", "\f", "Segunda página do relatório",
                                 "Receitas correntes", "fontes de recursos."}) {
        size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << "'" << expected << "' fora de ordem em:\n" << text;
        at = found;
    }

    // The page breaks the justified paragraph where the measurement does: the same lines, the
    // first ending where FitBytes cuts one line's height.
    const TBox& box = justified.Box;
    // The text has the box's width less the padding on both sides. Measuring with the full 80 mm
    // could break the lines elsewhere than the page does.
    const double content = box.W - 2 * justified.PaddingMm;
    const double line = TReportText::LineHeightMm(justified.Font);
    // The height is a whole number of lines, so the division gives a count; rounding only takes
    // away the floating-point remainder.
    const size_t measuredLines = std::lround(
        TReportText::HeightMm(justified.Text, justified.Font, content, true) / line);
    ASSERT_GE(measuredLines, 3u);
    // pdftotext takes its crop area in pixels, and at its default of 72 dpi a pixel is a point.
    // The box at 10, 30 mm measuring 80 by 40 becomes 28, 85, 227 and 113.
    const auto pt = [](double AMm) { return std::to_string(std::lround(AMm * 72 / 25.4)); };
    std::istringstream drawn(Tool("pdftotext", {"-f", "2", "-l", "2", "-x", pt(box.X), "-y",
                                                pt(box.Y), "-W", pt(box.W), "-H", pt(box.H), pdf, "-"}));
    std::vector<std::string> drawnLines;
    // Rows holding only blanks or the final form feed are not lines of the paragraph and would
    // spoil the count.
    for (std::string row; std::getline(drawn, row);)
        if (row.find_first_not_of(" \f") != std::string::npos) drawnLines.push_back(row);
    EXPECT_EQ(drawnLines.size(), measuredLines);
    // FitBytes cuts at the start of the next line, so the first piece still carries the blank at
    // which the line was broken. The drawn line has none, hence the trimming below.
    std::string first = justified.Text.substr(
        0, TReportText::FitBytes(justified.Text, justified.Font, content, true, line));
    while (!first.empty() && first.back() == ' ') first.pop_back();
    ASSERT_FALSE(drawnLines.empty());
    EXPECT_EQ(drawnLines.front(), first);

    std::string info = Tool("pdfinfo", {"-f", "1", "-l", "2", pdf});
    for (const char* line : {"Title:\\s+Demonstrativo da Receita Orçamentária\n",
                             "Author:\\s+Contabilidade\n", "Subject:\\s+Exercício de 2024\n",
                             "Creator:\\s+TorvaneContabil\n", "Tagged:\\s+yes\n", "Pages:\\s+2\n",
                             "PDF version:\\s+1\\.5\n", "Page\\s+1 size:\\s+595\\.2\\d* x 841\\.8\\d*",
                             "Page\\s+2 size:\\s+841\\.8\\d* x 595\\.2\\d*"})
        EXPECT_TRUE(std::regex_search(info, std::regex(line))) << line << " em:\n" << info;

    // The structure: one Document holding one P per text object.
    std::string structure = Tool("pdfinfo", {"-struct", pdf});
    EXPECT_TRUE(std::regex_search(structure, std::regex("^Document\\b"))) << structure;
    size_t paragraphs = 0;
    std::istringstream lines(structure);
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, std::regex("^\\s+P\\b"))) ++paragraphs;
    // Three texts on the first page and two on the second make the five.
    EXPECT_EQ(paragraphs, 5u) << structure;

    // A parenthesis and a blank travel percent-encoded: written as they are, a lone parenthesis
    // would end the address's string in the file.
    std::string urls = Tool("pdfinfo", {"-url", pdf});
    EXPECT_NE(urls.find("https://transparencia.example/receitas?ano=2024&tipo='anual'&grupo=3%29%20despesa\n"),
              std::string::npos) << urls;

    // Every font is embedded: three families, bold and italic faces included.
    std::istringstream fonts(Tool("pdffonts", {pdf}));
    // pdffonts prints column titles and a row of dashes first; only the rows after the dashes are
    // fonts.
    std::string row;
    size_t count = 0;
    bool body = false;
    while (std::getline(fonts, row)) {
        if (row.rfind("----", 0) == 0) {
            body = true;
            continue;
        }
        if (!body || row.empty()) continue;
        std::istringstream fields(row);
        std::vector<std::string> parts{std::istream_iterator<std::string>(fields), {}};
        ASSERT_GE(parts.size(), 6u) << row;
        // Counted from the end, because a font type may contain blanks ("CID TrueType") and shift
        // the columns on the left. The object ID takes two fields, which makes "emb" the fifth
        // from the end.
        EXPECT_EQ(parts[parts.size() - 5], "yes") << row;  // name type encoding emb sub uni obj ID
        ++count;
    }
    // Four items name faces that all differ, and the justified text with TFont's default accounts
    // for the fifth.
    EXPECT_GE(count, 5u);
}

TEST(ReportPdfWriter, PicturesOfEachFormatAreEmbeddedAndShowTheirPixels) {
    REQUIRE_TOOLS("pdftoppm", "pdfimages");
    TTempFolder folder;
    // A JPEG made from a page of one colour.
    const std::string source = folder / "cor.pdf";
    // The block covers the whole 30 by 20 mm page, so the JPEG is one flat colour. 0.2, 0.4 and
    // 0.8 of 255 are 51, 102 and 204, the 0x3366CC looked for at the end of the test.
    TRectItem block;
    block.Box = {0, 0, 30, 20};
    block.Fill = TColor{0.2, 0.4, 0.8, 1};
    WritePdf(OnePage({block}, 30, 20), source);
    Tool("pdftoppm", {"-jpeg", "-r", "72", "-singlefile", source, folder / "cor"});
    auto jpeg = LoadImage(ReadFile(folder / "cor.jpg"));
    ASSERT_EQ(jpeg->Format, TImage::TFormat::JPEG);

    // Six by six in quarters: red, green over blue, white (rows of 6 pixels need padding in a
    // BMP; the viewer smooths only the borders between the quarters).
    std::vector<TRgb> quad;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) quad.push_back(y < 3 ? (x < 3 ? Red : Green) : (x < 3 ? Blue : White));
    auto png = LoadImage(Png(6, 6, quad));
    auto bmp24 = LoadImage(Bmp(6, 6, quad, 24));
    auto bmp8 = LoadImage(Bmp(6, 6, quad, 8));

    // Pairs an item with the area its picture must cover. The square PNG in a 40 by 20 box shrinks
    // to 20 by 20 and leaves 20 mm, 10 on each side, so it starts at X 20. Stretched, the same
    // square fills the box.
    struct Placed {
        std::shared_ptr<const TImage> Image;
        TBox Box;
        bool KeepAspect;
        TBox Drawn;  // where the picture lands
    };
    const Placed placed[] = {
        {png, {10, 10, 40, 20}, true, {20, 10, 20, 20}},      // kept square, centred
        {bmp24, {10, 40, 40, 20}, false, {10, 40, 40, 20}},   // stretched to the box
        {bmp8, {10, 70, 20, 20}, true, {10, 70, 20, 20}},
    };
    std::vector<TItem> items;
    for (const Placed& p : placed) items.push_back(TImageItem{p.Box, p.Image, p.KeepAspect});
    items.push_back(TImageItem{{60, 10, 30, 20}, jpeg, true});
    const std::string pdf = folder / "imagens.pdf";
    WritePdf(OnePage(items), pdf);

    // pdfimages lists page, num, type, width, height, color, comp, bpc, enc, ...
    std::istringstream list(Tool("pdfimages", {"-list", pdf}));
    std::vector<std::vector<std::string>> images;
    for (std::string row; std::getline(list, row);) {
        std::istringstream fields(row);
        std::vector<std::string> parts{std::istream_iterator<std::string>(fields), {}};
        // Keeps rows whose page column is 1, which drops the titles and the dashes. The size check
        // comes first, so that column 8, the encoding, can be read below.
        if (parts.size() > 9 && parts[0] == "1") images.push_back(parts);
    }
    // One row for each picture placed. A separate mask for a picture would be listed as a row of
    // its own and break the count.
    ASSERT_EQ(images.size(), 4u);
    size_t jpegs = 0;
    for (const auto& image : images) {
        if (image[8] != "jpeg") continue;
        ++jpegs;
        // The embedded JPEG keeps its own pixel size, so it was not resampled on the way in.
        EXPECT_EQ(image[3], std::to_string(jpeg->WidthPx));
        EXPECT_EQ(image[4], std::to_string(jpeg->HeightPx));
    }
    EXPECT_EQ(jpegs, 1u);

    const int dpi = 100;
    TRaster page = Render(pdf, 1, dpi, folder / "pagina");
    for (const Placed& p : placed) {
        const TBox& d = p.Drawn;
        const TRgb expected[] = {Red, Green, Blue, White};
        for (int q = 0; q < 4; ++q) {
            // Samples the middle of each quarter, away from the smoothed borders. For the PNG,
            // quarter 1 is at 20 + 20 * 0.75 = 35 mm and 10 + 20 * 0.25 = 15 mm, where green is
            // expected.
            const double x = d.X + d.W * (q % 2 ? 0.75 : 0.25), y = d.Y + d.H * (q / 2 ? 0.75 : 0.25);
            EXPECT_TRUE(Near(page.AtMm(x, y, dpi), expected[q], 40))
                << "imagem em " << p.Box.X << "," << p.Box.Y << " quadrante " << q << ": "
                << Hex(page.AtMm(x, y, dpi));
        }
    }
    // Beside the square picture kept in proportion the box stays blank.
    EXPECT_EQ(page.AtMm(13, 20, dpi), White);
    // This is the middle of the JPEG's box. The tolerance leaves room for the losses of JPEG
    // coding.
    EXPECT_TRUE(Near(page.AtMm(75, 20, dpi), 0x3366CC, 24)) << Hex(page.AtMm(75, 20, dpi));
}

TEST(ReportPdfWriter, QrCodesReadBackFromThePicture) {
    REQUIRE_TOOLS("pdftoppm", "zbarimg");
    TTempFolder folder;
    // The second text has 304 characters and needs a much denser code; its ending shows that
    // nothing was cut off. Both rounds write to the same file names, so the second write must
    // replace the first.
    const std::string data[] = {
        "https://nfse.example/consulta?codigo=3550308&numero=000123&verificacao=AB12CD",
        std::string(300, 'x') + "|fim",
    };
    for (const std::string& text : data) {
        const std::string pdf = folder / "qr.pdf";
        // A wide box: the code is a centred square of its height.
        WritePdf(OnePage({TQrCodeItem{{20, 20, 120, 50}, text}}), pdf);
        Tool("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, folder / "qr"});
        // zbarimg's own complaints on the error stream are left out.
        std::string read = Tool("sh", {"-c", "zbarimg -q --raw \"$1\" 2>/dev/null", "sh", folder / "qr.png"});
        while (!read.empty() && read.back() == '\n') read.pop_back();
        EXPECT_EQ(read, text);
    }
}

TEST(ReportPdfWriter, ChartsShowTheirTitleLabelsAndColours) {
    REQUIRE_TOOLS("pdftotext", "pdftoppm");
    TTempFolder folder;
    TChartItem chart;
    chart.Box = {10, 10, 150, 90};
    chart.Categories = {"Pessoal", "Custeio", "Investimentos"};
    // The first series has no colour and must take one from the palette. The second sets its own:
    // 0.6 of 255 is 153, so it shows as 0x009900.
    chart.Series = {{"2023", {500, 300, 200}, {}}, {"2024", {550, 250, 100}, TColor{0, 0.6, 0, 1}}};
    struct Case {
        TChartItem::TKind Kind;
        std::vector<std::string> Texts;
    };
    // "600" is in neither series: it is a label of the value axis, above the largest value of 550.
    // The pie shares come from the first series alone, 500, 300 and 200 of 1000, printed with a
    // decimal comma.
    const Case cases[] = {
        {TChartItem::TKind::Bar, {"Pessoal", "Custeio", "Investimentos", "2023", "2024", "600"}},
        {TChartItem::TKind::Line, {"Pessoal", "Investimentos", "2024", "600"}},
        {TChartItem::TKind::Pie, {"Pessoal (50,0%)", "Custeio (30,0%)", "Investimentos (20,0%)"}},
    };
    for (const Case& c : cases) {
        chart.Kind = c.Kind;
        // The kind's number makes the title different for each chart, so a file left over from the
        // previous round would not pass.
        chart.Title = "Despesa por grupo " + std::to_string(static_cast<int>(c.Kind));
        const std::string pdf = folder / "grafico.pdf";
        WritePdf(OnePage({chart}), pdf);
        std::string text = Tool("pdftotext", {pdf, "-"});
        EXPECT_NE(text.find(chart.Title), std::string::npos) << text;
        for (const std::string& expected : c.Texts)
            EXPECT_NE(text.find(expected), std::string::npos) << expected << " em:\n" << text;

        // The first series (or slice) is in the palette's first colour; a series' own colour wins.
        TRaster page = Render(pdf, 1, 72, folder / "grafico");
        bool paletteColour = false, ownColour = false;
        // Looks at every pixel, so the test does not depend on where the chart puts its bars,
        // lines or slices.
        for (int y = 0; y < page.Height; ++y)
            for (int x = 0; x < page.Width; ++x) {
                paletteColour = paletteColour || Near(page.At(x, y), 0x4573C4, 6);
                ownColour = ownColour || Near(page.At(x, y), 0x009900, 6);
            }
        EXPECT_TRUE(paletteColour) << static_cast<int>(c.Kind);
        // A pie shows only the first series, so the second one's green has to be absent there and
        // present in the other two kinds.
        EXPECT_EQ(ownColour, c.Kind != TChartItem::TKind::Pie) << static_cast<int>(c.Kind);
    }
}

// The written file has its structure in object streams and a cross-reference stream, and no
// plain table; packing it again (a document that has object streams already, as a later cairo
// may write) leaves it byte for byte as it is.
TEST(ReportPdfWriter, TheStructureIsPackedOnceIntoObjectStreams) {
    REQUIRE_TOOLS("pdfinfo");
    TTempFolder folder;
    const std::string pdf = folder / "pacote.pdf";
    WritePdf(OnePage({Text({10, 10, 50, 10}, "texto"), Text({70, 10, 50, 10}, "ao lado")}), pdf);
    const std::string bytes = ReadFile(pdf);
    EXPECT_NE(bytes.find("/Type /ObjStm"), std::string::npos);
    EXPECT_NE(bytes.find("/Type /XRef"), std::string::npos);
    // The newline in front restricts the search to the keyword at the start of a line, as a plain
    // cross-reference table would have it.
    EXPECT_EQ(bytes.find("\ntrailer"), std::string::npos);
    EXPECT_EQ(bytes.find("/StructElem"), std::string::npos) << "structure elements are compressed";
    EXPECT_TRUE(std::regex_search(Tool("pdfinfo", {pdf}), std::regex("Tagged:\\s+yes")));
    std::string again;
    // The result arrives in pieces through the callback. They are appended with their length,
    // since compressed streams may hold zero bytes.
    pdfobjects::WriteCompact(bytes, [&](const char* AData, size_t ALength) { again.append(AData, ALength); });
    EXPECT_EQ(again, bytes);
    // A document without pages is one blank A4 page.
    const std::string blank = folder / "branco.pdf";
    WritePdf(TDocument{}, blank);
    // "[^]*" runs across line ends, which "." does not; the page count and the page size stand on
    // different lines.
    EXPECT_TRUE(std::regex_search(Tool("pdfinfo", {blank}), std::regex("Pages:\\s+1\n[^]*A4")));
}

TEST(ReportPdfWriter, AFailedWriteThrowsAndLeavesNoFile) {
    TTempFolder folder;
    fs::create_directory(folder.Path / "ocupado");
    // Two ways to fail: a parent folder that does not exist, and a target name already taken by a
    // folder. No tool is needed here, so the test has no skip.
    const std::string targets[] = {folder / "nao-existe/relatorio.pdf", folder / "ocupado"};
    for (const std::string& target : targets) {
        try {
            WritePdf(OnePage({Text({10, 10, 50, 10}, "texto")}), target);
            // Reached only when WritePdf returns without throwing. An exception of another type is
            // not caught below and fails the test too.
            ADD_FAILURE() << "gravou " << target;
        } catch (const TReportError& error) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(std::string(error.what()).rfind("Falha ao gravar o PDF: ", 0), 0u) << error.what();
            // The user reads the file's name, never the machine's folders.
            EXPECT_EQ(std::string(error.what()).find(std::string(folder.Path)), std::string::npos)
                << error.what();
        }
        EXPECT_FALSE(fs::exists(target + ".tmp")) << target;
    }
    EXPECT_TRUE(fs::is_directory(folder.Path / "ocupado"));
    EXPECT_TRUE(fs::is_empty(folder.Path / "ocupado"));
    // Only "ocupado" may remain in the folder: no partial file under any name.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), fs::directory_iterator()), 1);
}

TEST(ReportImage, LoadImageReadsTheSizeOrRefuses) {
    // Three rows of six, not a square, so that width and height taken in the wrong order would
    // show.
    const std::vector<TRgb> pixels(6 * 3, Blue);
    // Each segment's length counts its own two bytes, so 4 means two bytes of data and 2 means
    // none. The frame gives the height before the width: 7, then 5. A reader that took the 0xC4
    // table for a frame would read the wrong bytes as the size.
    std::string jpegHeader = "\xFF\xD8\xFF\xE0" + std::string("\x00\x04\x00\x00", 4) +
                             std::string("\xFF\xC4\x00\x02", 4) +  // a table: not the frame
                             std::string("\xFF\xC2\x00\x0B\x08\x00\x07\x00\x05\x03\x01", 11);
    // The pixels were written with 3 bytes each, 20 a row with padding, 60 in all. Once the header
    // claims 32 bits, three rows of 24 bytes need 72, so the data is too short.
    std::string bmp32 = Bmp(6, 3, pixels, 24);
    bmp32[28] = 32;
    std::string bmp16 = Bmp(6, 3, pixels, 24);
    bmp16[28] = 16;
    std::string compressed = Bmp(6, 3, pixels, 8);
    compressed[30] = 1;  // run-length coding
    struct Case {
        std::string Bytes;
        int Width, Height;
        std::string Error;
    };
    // An empty Error means the picture must load. The PNG cut to 20 bytes ends right after the
    // width (8 of signature, 8 of length and type, 4 of width), so its height is missing. The JPEG
    // without dimensions reaches its scan data before any frame.
    const Case cases[] = {
        {Png(6, 3, pixels), 6, 3, ""},
        {jpegHeader, 5, 7, ""},
        {Bmp(6, 3, pixels, 24), 6, 3, ""},
        {Bmp(6, 3, pixels, 8), 6, 3, ""},
        {"GIF89a\x01\x00\x01\x00", 0, 0, "Imagem inválida: formato não reconhecido"},
        {"", 0, 0, "Imagem inválida: formato não reconhecido"},
        {Png(6, 3, pixels).substr(0, 20), 0, 0, "Imagem inválida: cabeçalho PNG corrompido"},
        {std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xDA", 10), 0, 0, "Imagem inválida: JPEG sem dimensões"},
        {bmp16, 0, 0, "Imagem inválida: BMP de 16 bits não suportado"},
        {compressed, 0, 0, "Imagem inválida: BMP comprimido não suportado"},
        {bmp32, 0, 0, "Imagem inválida: BMP incompleto"},  // rows of 4 bytes a pixel are missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bytes.substr(0, 4));
        if (c.Error.empty()) {
            auto image = LoadImage(c.Bytes);
            EXPECT_EQ(image->WidthPx, c.Width);
            EXPECT_EQ(image->HeightPx, c.Height);
            // The image keeps the bytes it was given, unchanged.
            EXPECT_EQ(image->Bytes, c.Bytes);
        } else {
            try {
                LoadImage(c.Bytes);
                ADD_FAILURE() << "aceitou";
            } catch (const TReportError& error) {
                EXPECT_EQ(error.what(), c.Error);
            }
        }
    }
}

TEST(ReportText, WrappedHeightGrowsWithTheTextAndFitBytesSplitsAtALineStart) {
    const TFont font = Font("Liberation Sans", 10);
    const double line = TReportText::LineHeightMm(font);
    EXPECT_NEAR(line, 10 * 1.15 * 25.4 / 72, 0.3);  // about 1.15 times the size
    // An empty text is still one line high.
    EXPECT_DOUBLE_EQ(TReportText::HeightMm("", font, 50, true), line);
    // A newline breaks the line even with wrapping off.
    EXPECT_DOUBLE_EQ(TReportText::HeightMm("a\nb\nc", font, 50, false), 3 * line);
    EXPECT_NEAR(TReportText::WidthMm("abcabc", font), 2 * TReportText::WidthMm("abc", font), 0.01);

    std::string text;
    double previous = 0;
    // The first round measures the empty text, one line high, since no blanks already count as one
    // word. The later rounds fill it up to 14, 27 and 40 words, and each must be higher than the
    // one before.
    for (int words = 1; words <= 40; words += 13) {
        while (std::count(text.begin(), text.end(), ' ') + 1 < words) text += text.empty() ? "empenho" : " empenho";
        double height = TReportText::HeightMm(text, font, 40, true);
        EXPECT_GT(height, previous) << words;
        // Half a line is added because the remainder of an exact multiple could come out near 0 or
        // near a full line through rounding. Shifted, it always lands near the middle.
        EXPECT_NEAR(std::fmod(height + line / 2, line), line / 2, 0.01) << "linhas inteiras";
        previous = height;
    }
    // Unwrapped, the same text is one long line.
    EXPECT_DOUBLE_EQ(TReportText::HeightMm(text, font, 40, false), line);

    const std::string paragraph = "Liquidação da despesa com pessoal e encargos sociais do mês de "
                                  "março, conforme folha de pagamento e guias de recolhimento.\n"
                                  "Segunda linha.";
    const double width = 45;
    const double all = TReportText::HeightMm(paragraph, font, width, true);
    ASSERT_GT(all, 3 * line);
    EXPECT_EQ(TReportText::FitBytes(paragraph, font, width, true, all), paragraph.size());
    // Less than one line's height holds no line at all, so nothing fits, not even part of the
    // first.
    EXPECT_EQ(TReportText::FitBytes(paragraph, font, width, true, line * 0.9), 0u);
    const size_t cut = TReportText::FitBytes(paragraph, font, width, true, 2 * line);
    ASSERT_GT(cut, 0u);
    ASSERT_LT(cut, paragraph.size());
    // The cut is where the third line starts: what comes before takes two lines, and with the
    // next letter it still would (that letter is at a line start, so the line ended before).
    EXPECT_TRUE(paragraph[cut - 1] == ' ' || paragraph[cut - 1] == '\n') << paragraph.substr(cut);
    EXPECT_DOUBLE_EQ(TReportText::HeightMm(paragraph.substr(0, cut), font, width, true), 2 * line);
    EXPECT_DOUBLE_EQ(TReportText::HeightMm(paragraph.substr(0, cut + 1), font, width, true), 3 * line);
}

// One-line texts are shaped without a Pango layout; an underline sends the same text through
// Pango's layout. The two measure alike and draw alike: the same width and height, and on the
// page the same words in the same boxes (page 1 plain, page 2 underlined, same places).
TEST(ReportText, OneLineTextsMeasureAndDrawAsTheirPangoLayout) {
    // The widths and heights are compared first; the page comparison then catches differences in
    // position that the measurement cannot show.
    REQUIRE_TOOLS("pdftotext");
    struct TCase {
        std::string Text;
        TFont Font;
        THAlign Align;
        bool Wrap;
    };
    const TCase cases[] = {
        {"Item de despesa número 1234", Font("Liberation Sans", 8), THAlign::Left, true},
        {"AVATAR Tô Válido", Font("Liberation Sans", 8, true), THAlign::Right, true},
        {"1.234.567,89", Font("Liberation Serif", 11, false, true), THAlign::Right, false},
        {"office affluent fjord", Font("DejaVu Sans", 10), THAlign::Center, true},
        {"Ação – “citação” • 10 €", Font("DejaVu Serif", 9), THAlign::Center, false},
        {"Total geral", Font("Liberation Sans", 8, true), THAlign::Justify, true},
        {"Wolf Tyr Ávila Łódź", Font("Liberation Serif", 12, true, true), THAlign::Left, false},
        // Numerals, kerned pairs among them ("11"), and a text drawn a second time.
        {"1.111.111,11", Font("Liberation Sans", 8), THAlign::Right, false},
        {"01/01/2027", Font("Liberation Sans", 8, true), THAlign::Left, true},
        {"-71.417,14", Font("DejaVu Sans", 10), THAlign::Center, false},
        {"Total geral", Font("Liberation Sans", 8, true), THAlign::Right, false},
        // Longer texts put together from their words, some of whose blanks kern ("A ", " Y").
        {"Item de despesa número 1234 do Lote 11", Font("Liberation Sans", 8), THAlign::Left, false},
        {"Ano A Tabela Y Vila T. Yá L' 7 1 Av", Font("Liberation Sans", 8, true), THAlign::Right, false},
        {"Lote 11 de 2027 – Item 111 Ávila", Font("DejaVu Sans", 9), THAlign::Left, true},
    };
    TDocument document;
    // Both pages exist before the loop, because each case adds one item to each of them.
    document.Pages.resize(2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        TFont underlined = c.Font;
        underlined.Underline = true;
        SCOPED_TRACE(c.Text);
        // Only the underline differs between the two fonts, so any gap comes from the way the text
        // is shaped.
        EXPECT_NEAR(TReportText::WidthMm(c.Text, c.Font), TReportText::WidthMm(c.Text, underlined), 1e-4);
        EXPECT_NEAR(TReportText::HeightMm(c.Text, c.Font, 150, c.Wrap),
                    TReportText::HeightMm(c.Text, underlined, 150, c.Wrap), 1e-4);
        for (int page = 0; page < 2; ++page) {
            // The items stand 12 mm apart and are 10 mm high, so they never overlap. The last of
            // the 14 starts at 10 + 12 * 13 = 166 mm, well within the page.
            TTextItem item = Text({20, 10 + 12.0 * i, 150, 10}, c.Text, page == 0 ? c.Font : underlined);
            item.HAlign = c.Align;
            item.VAlign = TVAlign::Center;
            item.WordWrap = c.Wrap;
            document.Pages[page].Bands.push_back({"MasterData1", "masterData", 0, 297, {item}});
        }
    }
    TTempFolder folder;
    const std::string pdf = folder / "linhas.pdf";
    WritePdf(document, pdf);
    // Groups 1 to 4 are the edges of the word's box and group 5 is the word itself.
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<");
    std::vector<std::vector<std::smatch>> pages(2);
    // A match holds iterators into the string it was found in, so both outputs must live until the
    // comparison below is done. Kept inside the loop, they would leave the matches dangling.
    std::string texts[2];
    for (int page = 0; page < 2; ++page) {
        const std::string n = std::to_string(page + 1);
        texts[page] = Tool("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"});
        for (auto it = std::sregex_iterator(texts[page].begin(), texts[page].end(), word);
             it != std::sregex_iterator(); ++it)
            pages[page].push_back(*it);
    }
    // Without a minimum, an expression that matches nothing would give two empty lists and a test
    // that passes without comparing anything.
    ASSERT_GE(pages[0].size(), 20u);
    // This one must stop the test: the loop indexes both pages with the same number.
    ASSERT_EQ(pages[0].size(), pages[1].size());
    for (size_t w = 0; w < pages[0].size(); ++w) {
        const std::smatch &plain = pages[0][w], &laid = pages[1][w];
        EXPECT_EQ(plain[5].str(), laid[5].str());
        for (int k = 1; k <= 4; ++k)
            EXPECT_NEAR(std::stod(plain[k]), std::stod(laid[k]), 0.02) << plain[5] << " " << k;
    }
}

}  // namespace report_pdf_tests

namespace report_pdf_tests {

// An html text renders its b, i and u tags and prints every other character as it is; a plain
// text prints its tags; tags that do not nest leave the text plain, without them.
TEST(ReportPdfWriter, HtmlTextsRenderTheirFormattingTagsOnly) {
    REQUIRE_TOOLS("pdftotext", "pdffonts");
    TTempFolder folder;
    TDocument document;
    TPage page;
    // The upper-case U tag must work like the lower-case ones, while an unknown tag, a bare & and
    // < and the entity "&amp;" must be printed as they stand.
    TTextItem legal = Text({10, 10, 190, 8}, "<b>FUNDAMENTAÇÃO LEGAL:</b> <i>Lei</i> <U>8.666</U> "
                                            "a <script> & 1 < 2 &amp;",
                           Font("Liberation Sans", 10));
    legal.Font.Html = true;
    TTextItem plain = Text({10, 30, 190, 8}, "Sem marcação: <b>cru</b>", Font("DejaVu Sans", 10));
    // The text closes a b that was never opened and opens an i that is never closed, so neither
    // may change the face.
    TTextItem broken = Text({10, 50, 190, 8}, "Solto</b> <i>aberto", Font("DejaVu Serif", 10));
    broken.Font.Html = true;
    page.Bands.push_back({"MasterData1", "masterData", 10, 60, {legal, plain, broken}});
    document.Pages = {page};
    const std::string pdf = folder / "html.pdf";
    WritePdf(document, pdf);

    const std::string text = Tool("pdftotext", {"-layout", pdf, "-"});
    // A single search covers the whole line, so a tag left in, a character lost or an entity
    // decoded would each break it.
    EXPECT_NE(text.find("FUNDAMENTAÇÃO LEGAL: Lei 8.666 a <script> & 1 < 2 &amp;"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("<b>FUND"), std::string::npos) << text;
    EXPECT_NE(text.find("Sem marcação: <b>cru</b>"), std::string::npos) << text;
    EXPECT_NE(text.find("Solto aberto"), std::string::npos) << text;
    // The bold and italic faces come only from the tags: no item's font is bold or italic.
    const std::string fonts = Tool("pdffonts", {pdf});
    EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("LiberationSans-Italic"), std::string::npos) << fonts;
    // Only the badly nested text uses DejaVu Serif; an italic face of it would mean that its open
    // i tag had been applied.
    EXPECT_EQ(fonts.find("DejaVuSerif-Italic"), std::string::npos) << fonts;
}

}  // namespace report_pdf_tests
