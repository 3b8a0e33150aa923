#pragma once
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "reports/engine/ReportDocument.hpp"

// The one way the engine turns a text and a font into a Pango layout. TReportText measures with
// it and the PDF writer draws with it, both on contexts prepared by NewTextContext (72 dpi, so a
// device unit is a point; hint metrics off and unrounded glyph positions, so sizes do not depend
// on the surface). Only the engine's own sources include this header: it brings cairo and Pango.
namespace report::textlayout {

constexpr double PtPerMm = 72.0 / 25.4;
inline double MmToPt(double AMm) { return AMm * PtPerMm; }
inline double PtToMm(double APt) { return APt / PtPerMm; }
inline double UnitsToPt(int AUnits) { return static_cast<double>(AUnits) / PANGO_SCALE; }

struct TGObjectUnref {
    void operator()(void* AObject) const {
        if (AObject) g_object_unref(AObject);
    }
};
using TContextPtr = std::unique_ptr<PangoContext, TGObjectUnref>;
using TLayoutPtr = std::unique_ptr<PangoLayout, TGObjectUnref>;

// AText with every byte that is not part of a UTF-8 sequence replaced by "?" (Pango and the
// PDF's metadata take UTF-8 only); the length stays the same.
std::string ValidUtf8(const std::string& AText);

// A Pango context for ACairo with the engine's resolution and font options.
TContextPtr NewTextContext(cairo_t* ACairo);

// The layout of AText in AFont. With AWrap the text wraps at word boundaries (inside a word
// when a word alone is wider) at AWidthPt; without it, lines break only at "\n". Justify sets
// the lines flush on both sides except the last of each paragraph. Bytes that are not UTF-8
// show as "?", one for one, so byte offsets in the layout are offsets in AText.
TLayoutPtr BuildTextLayout(PangoContext* AContext, const std::string& AText, const TFont& AFont,
                           double AWidthPt, bool AWrap, THAlign AAlign);

// An html text without the formatting tags its layout renders (the text a reader sees).
std::string HtmlPlain(const std::string& AText);

// The layout's logical size in points.
double LayoutWidthPt(PangoLayout* ALayout);
double LayoutHeightPt(PangoLayout* ALayout);

// Where the layout starts inside a space AWidthPt wide: an unwrapped layout has no width of its
// own, so centred and right-aligned texts are moved as a whole (Pango aligns its lines among
// themselves); a wrapped one is already placed by Pango.
double LayoutOffsetPt(PangoLayout* ALayout, double AWidthPt, bool AWrap, THAlign AAlign);

// A text that needs none of Pango's line breaking, itemizing or fallback fonts: one line, no
// underline, every character one the font itself has, in the scripts written left to right
// without reordering (Latin and its punctuation). Reports are mostly such texts, and HarfBuzz
// shapes them directly, with the same font, features and positions the Pango layout would use,
// at a fraction of its cost; measuring and drawing both go this way when they can, so they
// still agree.
struct TSimpleText {
    cairo_scaled_font_t* Font = nullptr;  // owned by the engine's font cache
    std::vector<cairo_glyph_t> Glyphs;    // x from the line's start, y 0 on the baseline
    std::vector<cairo_text_cluster_t> Clusters;
    double WidthPt = 0;     // the line's logical width
    double HeightPt = 0;    // the line's logical height, as a Pango layout of it has
    double BaselinePt = 0;  // from the line's top
};

// False (AOut untouched but for its vectors) when the text needs a Pango layout.
bool ShapeSimple(const std::string& AText, const TFont& AFont, TSimpleText& AOut);

// Without shaping: true (and the line's height) when AText is a plain one-line text (as
// ShapeSimple takes) so much narrower than ABoxPt that it stays on one line whatever its
// kerning; false when it cannot tell.
bool SurelyOneLine(const std::string& AText, const TFont& AFont, double ABoxPt, double& AHeightPt);

// Whether a one-line text AWidthPt wide stays on one line when wrapped at ABoxPt.
bool FitsOneLine(double AWidthPt, double ABoxPt);

}  // namespace report::textlayout
