#pragma once
#include <cstddef>
#include <string>

#include "reports/engine/ReportDocument.hpp"

// Text measurement with Pango, the same way the PDF writer draws text, so that what the layout
// measures is what the page shows (one-line texts are shaped by HarfBuzz directly, as
// ReportTextLayout.hpp says, in both). Sizes in millimetres; the box's padding is not included.
// One thread at a time (each report runs in its own process).
namespace report {

class TReportText {
public:
    // The height of the text set in AWidthMm (wrapped at word boundaries when AWrap, else one
    // line per "\n"); an empty text has the height of one line.
    static double HeightMm(const std::string& AText, const TFont& AFont, double AWidthMm,
                           bool AWrap);
    // The width of the widest line, unwrapped.
    static double WidthMm(const std::string& AText, const TFont& AFont);
    // Whether every line of the unwrapped text is narrower than AWidthMm.
    static bool LinesFit(const std::string& AText, const TFont& AFont, double AWidthMm);
    // The height of one line of the font.
    static double LineHeightMm(const TFont& AFont);
    // The text as it reads: an html text (AFont.Html) without its formatting tags.
    static std::string Readable(const std::string& AText, const TFont& AFont);
    // For splitting a text across pages: the byte offset in AText where the first line that does
    // not fit entirely in AHeightMm starts (AText.size() when everything fits; 0 when not even
    // the first line fits). Always at the start of a line.
    static size_t FitBytes(const std::string& AText, const TFont& AFont, double AWidthMm,
                           bool AWrap, double AHeightMm);
};

}  // namespace report
