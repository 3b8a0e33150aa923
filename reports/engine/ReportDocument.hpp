#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "reports/engine/ReportValue.hpp"

// The prepared report: pages of placed bands holding placed objects, in millimetres from the
// top-left corner of the page. The layout builds it; every writer (PDF, XLSX, RTF) renders it
// and nothing else, so the three show the same report.
namespace report {

struct TColor {
    double R = 0, G = 0, B = 0, A = 1;  // 0 to 1
    friend bool operator==(const TColor&, const TColor&) = default;
};

struct TFont {
    std::string Family = "Liberation Sans";  // a fontconfig family
    double SizePt = 9;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color;
    // The text's <b>, <i> and <u> tags (and their closings) set bold, italic and underline
    // where they stand; every other character, "<" and "&" included, prints as it is.
    bool Html = false;
    friend bool operator==(const TFont&, const TFont&) = default;
};

enum class THAlign { Left, Center, Right, Justify };
enum class TVAlign { Top, Center, Bottom };

// The lines around an object; width in points.
struct TFrame {
    bool Left = false, Top = false, Right = false, Bottom = false;
    double WidthPt = 0.5;
    TColor Color;
    bool Any() const { return Left || Top || Right || Bottom; }
};

struct TBox {
    double X = 0, Y = 0, W = 0, H = 0;  // mm
};

// Text inside a box, wrapped at the box's width when WordWrap, clipped to the box.
struct TTextItem {
    TBox Box;
    std::string Text;  // UTF-8, "\n" breaks lines
    TFont Font;
    THAlign HAlign = THAlign::Left;
    TVAlign VAlign = TVAlign::Top;
    bool WordWrap = true;
    TFrame Frame;
    std::optional<TColor> Fill;
    double PaddingMm = 0.5;   // inside the box on every side
    std::string Link;         // a URL; empty for none
    // The typed value behind the text when the text is one expression (spreadsheet cells),
    // with its number format's decimals (-1: none).
    TReportValue Value;
    bool HasValue = false;
    int Decimals = -1;
};

struct TLineItem {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // mm
    double WidthPt = 0.5;
    TColor Color;
};

struct TRectItem {
    TBox Box;
    TFrame Frame;  // all four sides for a plain rectangle
    std::optional<TColor> Fill;
};

// A decoded picture (PNG, JPEG or BMP); the writers keep the original bytes of a JPEG.
struct TImage {
    enum class TFormat { PNG, JPEG, BMP };
    TFormat Format = TFormat::PNG;
    std::string Bytes;   // the file's bytes
    int WidthPx = 0;
    int HeightPx = 0;
};

struct TImageItem {
    TBox Box;
    std::shared_ptr<const TImage> Image;
    bool KeepAspect = true;  // scaled to fit the box, centred
};

struct TQrCodeItem {
    TBox Box;
    std::string Data;  // encoded as it is (UTF-8 bytes), error correction level M
};

struct TChartSeries {
    std::string Name;
    std::vector<double> Values;
    std::optional<TColor> Color;
};

struct TChartItem {
    enum class TKind { Bar, Line, Pie };
    TBox Box;
    TKind Kind = TKind::Bar;
    std::string Title;
    std::vector<std::string> Categories;
    std::vector<TChartSeries> Series;  // a pie draws the first series only
    TFont Font;
};

using TItem = std::variant<TTextItem, TLineItem, TRectItem, TImageItem, TQrCodeItem, TChartItem>;

// One placed band (or one part of a band split across pages).
struct TPlacedBand {
    std::string Name;  // the template's band name ("MasterData1", "PageFooter1")
    std::string Kind;  // "pageHeader", "reportTitle", "masterHeader", "masterData", ...
    double Top = 0;    // mm from the top of the page
    double Height = 0;
    std::vector<TItem> Items;  // absolute page coordinates
};

struct TPage {
    double WidthMm = 210;
    double HeightMm = 297;
    std::vector<TPlacedBand> Bands;  // top to bottom
};

struct TDocument {
    std::string Title;
    std::string Author;
    std::string Subject;
    std::string Creator = "TorvaneContabil";
    std::vector<TPage> Pages;
};

}  // namespace report
