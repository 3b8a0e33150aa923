#pragma once
#include <memory>
#include <string>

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

// The layout's logical size in points.
double LayoutWidthPt(PangoLayout* ALayout);
double LayoutHeightPt(PangoLayout* ALayout);

// Where the layout starts inside a space AWidthPt wide: an unwrapped layout has no width of its
// own, so centred and right-aligned texts are moved as a whole (Pango aligns its lines among
// themselves); a wrapped one is already placed by Pango.
double LayoutOffsetPt(PangoLayout* ALayout, double AWidthPt, bool AWrap, THAlign AAlign);

}  // namespace report::textlayout
