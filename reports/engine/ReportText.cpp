#include "reports/engine/ReportText.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "reports/engine/ReportTextLayout.hpp"

namespace report::textlayout {

namespace {

// The length of the UTF-8 sequence starting at AText[APos], or 0 when the bytes there are not
// one (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
size_t Utf8SequenceLength(const std::string& AText, size_t APos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(AText[i]); };
    unsigned char lead = byte(APos);
    if (lead < 0x80) return 1;
    size_t length;
    uint32_t code;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (APos + length > AText.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        unsigned char next = byte(APos + i);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return 0;
    if (code >= 0xD800 && code <= 0xDFFF) return 0;
    return length;
}

}  // namespace

std::string ValidUtf8(const std::string& AText) {
    std::string text = AText;
    for (size_t i = 0; i < text.size();) {
        size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            text[i] = '?';
            length = 1;
        }
        i += length;
    }
    return text;
}

TContextPtr NewTextContext(cairo_t* ACairo) {
    TContextPtr context(pango_cairo_create_context(ACairo));
    pango_cairo_context_set_resolution(context.get(), 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    // Whole-point glyph positions would set letters visibly apart at 72 dpi.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

TLayoutPtr BuildTextLayout(PangoContext* AContext, const std::string& AText, const TFont& AFont,
                           double AWidthPt, bool AWrap, THAlign AAlign) {
    TLayoutPtr layout(pango_layout_new(AContext));
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description,
                                      AFont.Family.empty() ? "Liberation Sans" : AFont.Family.c_str());
    pango_font_description_set_weight(description,
                                      AFont.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description,
                                     AFont.Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    double size = AFont.SizePt > 0 ? AFont.SizePt : 9;
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    pango_font_description_free(description);

    if (AFont.Underline) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
    }

    std::string text = ValidUtf8(AText);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));

    if (AWrap) {
        int width = static_cast<int>(std::lround(std::max(AWidthPt, 0.0) * PANGO_SCALE));
        pango_layout_set_width(layout.get(), std::max(width, 1));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(layout.get(), -1);
    }
    switch (AAlign) {
        case THAlign::Left:
            pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
            break;
        case THAlign::Center:
            pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
            break;
        case THAlign::Right:
            pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
            break;
        case THAlign::Justify:
            pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
            pango_layout_set_justify(layout.get(), TRUE);
            break;
    }
    return layout;
}

double LayoutWidthPt(PangoLayout* ALayout) {
    PangoRectangle logical;
    pango_layout_get_extents(ALayout, nullptr, &logical);
    return UnitsToPt(logical.width);
}

double LayoutHeightPt(PangoLayout* ALayout) {
    PangoRectangle logical;
    pango_layout_get_extents(ALayout, nullptr, &logical);
    return UnitsToPt(logical.height);
}

double LayoutOffsetPt(PangoLayout* ALayout, double AWidthPt, bool AWrap, THAlign AAlign) {
    if (AWrap) return 0;
    double spare = AWidthPt - LayoutWidthPt(ALayout);
    switch (AAlign) {
        case THAlign::Center:
            return spare / 2;
        case THAlign::Right:
            return spare;
        default:
            return 0;
    }
}

}  // namespace report::textlayout

namespace report {

namespace {

using namespace textlayout;

// The measuring surface: a tiny image surface whose Pango context has the same settings as the
// PDF writer's. One per thread, made on first use.
struct TMeasure {
    cairo_surface_t* Surface = nullptr;
    cairo_t* Cairo = nullptr;
    TContextPtr Context;

    TMeasure() {
        Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        Cairo = cairo_create(Surface);
        Context = NewTextContext(Cairo);
    }
    ~TMeasure() {
        Context.reset();
        cairo_destroy(Cairo);
        cairo_surface_destroy(Surface);
    }
    TMeasure(const TMeasure&) = delete;
    TMeasure& operator=(const TMeasure&) = delete;
};

PangoContext* MeasureContext() {
    thread_local TMeasure measure;
    return measure.Context.get();
}

TLayoutPtr MeasureLayout(const std::string& AText, const TFont& AFont, double AWidthMm, bool AWrap) {
    return BuildTextLayout(MeasureContext(), AText, AFont, MmToPt(AWidthMm), AWrap, THAlign::Left);
}

}  // namespace

double TReportText::HeightMm(const std::string& AText, const TFont& AFont, double AWidthMm,
                             bool AWrap) {
    return PtToMm(LayoutHeightPt(MeasureLayout(AText, AFont, AWidthMm, AWrap).get()));
}

double TReportText::WidthMm(const std::string& AText, const TFont& AFont) {
    return PtToMm(LayoutWidthPt(MeasureLayout(AText, AFont, 0, false).get()));
}

double TReportText::LineHeightMm(const TFont& AFont) {
    return HeightMm("", AFont, 0, false);
}

size_t TReportText::FitBytes(const std::string& AText, const TFont& AFont, double AWidthMm,
                             bool AWrap, double AHeightMm) {
    TLayoutPtr layout = MeasureLayout(AText, AFont, AWidthMm, AWrap);
    // A text measured by HeightMm fits in that height: allow the rounding of mm to Pango units.
    const long limit = std::lround(MmToPt(AHeightMm) * PANGO_SCALE) + 2;
    PangoLayoutIter* lines = pango_layout_get_iter(layout.get());
    size_t result = AText.size();
    do {
        int top = 0, bottom = 0;
        pango_layout_iter_get_line_yrange(lines, &top, &bottom);
        if (bottom > limit) {
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines);
            result = std::min(static_cast<size_t>(line->start_index), AText.size());
            break;
        }
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
    return result;
}

}  // namespace report
