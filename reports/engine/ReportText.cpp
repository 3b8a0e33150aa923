#include "reports/engine/ReportText.hpp"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include <hb.h>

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

namespace {

// The tags an html text renders, as Pango markup takes them.
bool FormattingTag(const std::string& AText, size_t AAt, size_t& ALength) {
    static const char* const tags[] = {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>"};
    for (const char* tag : tags) {
        const size_t length = std::strlen(tag);
        if (AText.size() - AAt >= length &&
            std::equal(tag, tag + length, AText.begin() + static_cast<std::ptrdiff_t>(AAt),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
            ALength = length;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string HtmlPlain(const std::string& AText) {
    std::string plain;
    for (size_t i = 0; i < AText.size();) {
        size_t length = 0;
        if (FormattingTag(AText, i, length))
            i += length;
        else
            plain += AText[i++];
    }
    return plain;
}

namespace {

// An html text into the layout: its formatting tags as markup, everything else escaped. Tags
// that do not nest (a "</b>" without its "<b>") fail the markup; then the text prints plain,
// without its tags.
void SetHtml(PangoLayout* ALayout, const std::string& AText) {
    std::string markup, plain;
    for (size_t i = 0; i < AText.size();) {
        size_t length = 0;
        if (FormattingTag(AText, i, length)) {
            for (size_t k = 0; k < length; ++k)
                markup += static_cast<char>(std::tolower(static_cast<unsigned char>(AText[i + k])));
            i += length;
            continue;
        }
        const char c = AText[i++];
        plain += c;
        switch (c) {
            case '<': markup += "&lt;"; break;
            case '>': markup += "&gt;"; break;
            case '&': markup += "&amp;"; break;
            case '\'': markup += "&apos;"; break;
            case '"': markup += "&quot;"; break;
            default: markup += c;
        }
    }
    if (pango_parse_markup(markup.c_str(), static_cast<int>(markup.size()), 0, nullptr, nullptr,
                           nullptr, nullptr))
        pango_layout_set_markup(ALayout, markup.c_str(), static_cast<int>(markup.size()));
    else
        pango_layout_set_text(ALayout, plain.c_str(), static_cast<int>(plain.size()));
}

}  // namespace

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
    if (AFont.Html)
        SetHtml(layout.get(), text);
    else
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

// A font as Pango loads it for a description, with what shaping without a layout needs. A face
// whose shaping does not give a probe text the width its Pango layout has is never used: its
// texts all go through Pango.
struct TFace {
    PangoFont* Font = nullptr;
    hb_font_t* Hb = nullptr;                // Font's own
    cairo_scaled_font_t* Scaled = nullptr;  // Font's own
    hb_language_t Language = nullptr;
    double PtPerUnit = 0;
    double HeightPt = 0, EmptyHeightPt = 0, BaselinePt = 0;
    bool Usable = false;
    std::vector<float> Advances = std::vector<float>(0x250, 0.0f);  // by code point, 0 unknown yet
    // Short texts as shaped, for the texts a report repeats (amounts, dates, captions).
    std::unordered_map<std::string, TSimpleText> Shaped;
    // Numerals ("0123456789.,-/") placed without HarfBuzz: each glyph's advance and what the
    // kerning of each pair adds to the first glyph's advance, to the second's and to the
    // second's offset, in the font's units, as HarfBuzz gives them. 0 not known yet, 1 usable,
    // -1 the face's numerals need HarfBuzz (a pair that moves its first glyph or its glyphs
    // up or down, a probe that shapes otherwise).
    int NumeralState = 0;
    hb_codepoint_t NumeralGlyph[14] = {};
    hb_position_t NumeralAdvance[14] = {};
    struct TKern {
        hb_position_t First = 0, Second = 0, SecondOffset = 0;
    };
    TKern NumeralKern[14][14] = {};
    // The words of longer texts as HarfBuzz shaped them alone, keyed by the script asked for
    // ('L' letters, 'C' common) and the word; and whether a pair of code points with a blank
    // between or beside them shapes as its two glyphs alone (no kerning across the blank),
    // which is what lets a text be put together from its words.
    struct TWord {
        std::vector<hb_codepoint_t> Glyphs;
        std::vector<int64_t> X, Y;  // pen plus offset from the word's start, y offset; font units
        std::vector<cairo_text_cluster_t> Clusters;
        int64_t Advance = 0;
    };
    std::unordered_map<std::string, TWord> Words;
    std::unordered_map<uint64_t, bool> Junctions;

    TFace() = default;
    TFace(const TFace&) = delete;
    TFace& operator=(const TFace&) = delete;
    ~TFace() {
        if (Font) g_object_unref(Font);
    }
};

struct TShapeBuffer {
    hb_buffer_t* Buffer = hb_buffer_create();
    ~TShapeBuffer() { hb_buffer_destroy(Buffer); }
};

// The code points shaped without Pango: printable ASCII, Latin-1 and Latin Extended-A/B
// (without the soft hyphen, which Pango hides), the dashes, quotes and bullets, the euro sign.
bool PlainCodePoint(uint32_t ACode) {
    return (ACode >= 0x20 && ACode <= 0x7E) || (ACode >= 0xA0 && ACode <= 0x24F && ACode != 0xAD) ||
           (ACode >= 0x2010 && ACode <= 0x2026) || ACode == 0x20AC;
}

bool Shapeable(const TFace& AFace, const std::string& AText, bool& ALetters);
bool ShapeWords(TFace& AFace, const std::string& AText, bool ALetters, TSimpleText& AOut);
bool Shape(TFace& AFace, const std::string& AText, TSimpleText& AOut);
bool ShapeHb(TFace& AFace, const std::string& AText, TSimpleText& AOut);

TFace& LoadFace(const TFont& AFont);

// The faces asked for last, found without building a key: a report uses a handful of fonts.
TFace& FaceOf(const TFont& AFont) {
    struct TRecent {
        std::string Family;
        double SizePt = 0;
        bool Bold = false, Italic = false;
        TFace* Face = nullptr;
    };
    thread_local std::vector<TRecent> recent;
    for (const TRecent& r : recent)
        if (r.SizePt == AFont.SizePt && r.Bold == AFont.Bold && r.Italic == AFont.Italic &&
            r.Family == AFont.Family)
            return *r.Face;
    TFace& face = LoadFace(AFont);
    if (recent.size() >= 16) recent.erase(recent.begin());
    recent.push_back({AFont.Family, AFont.SizePt, AFont.Bold, AFont.Italic, &face});
    return face;
}

TFace& LoadFace(const TFont& AFont) {
    thread_local std::unordered_map<std::string, std::unique_ptr<TFace>> faces;
    const double size = AFont.SizePt > 0 ? AFont.SizePt : 9;
    std::string key = AFont.Family;
    key += '\0';
    key += std::to_string(size);
    key += AFont.Bold ? 'b' : '-';
    key += AFont.Italic ? 'i' : '-';
    auto found = faces.find(key);
    if (found != faces.end()) return *found->second;
    auto face = std::make_unique<TFace>();
    // The face Pango's layout uses for the font: the first of its font set, loaded the same way.
    TLayoutPtr probe = BuildTextLayout(MeasureContext(), "Hamburgefonstiv AVATAR 0,1.2/3", AFont,
                                       0, false, THAlign::Left);
    TLayoutPtr empty = BuildTextLayout(MeasureContext(), "", AFont, 0, false, THAlign::Left);
    const PangoFontDescription* description = pango_layout_get_font_description(probe.get());
    face->Font = description ? pango_context_load_font(MeasureContext(), description) : nullptr;
    if (face->Font && PANGO_IS_CAIRO_FONT(face->Font)) {
        face->Hb = pango_font_get_hb_font(face->Font);
        face->Scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(face->Font));
    }
    if (face->Hb && face->Scaled) {
        int xScale = 0, yScale = 0;
        hb_font_get_scale(face->Hb, &xScale, &yScale);
        face->PtPerUnit = xScale > 0 ? size / xScale : 0;
        face->Language = hb_language_from_string(
            pango_language_to_string(pango_context_get_language(MeasureContext())), -1);
        face->HeightPt = LayoutHeightPt(probe.get());
        face->EmptyHeightPt = LayoutHeightPt(empty.get());
        face->BaselinePt = UnitsToPt(pango_layout_get_baseline(probe.get()));
        face->Usable = true;
        TSimpleText shaped;
        // The layout's only run must be in this face, and shaping must give its width.
        PangoLayoutLine* line = pango_layout_get_line_readonly(probe.get(), 0);
        bool oneFace = line && line->runs && !line->runs->next &&
                       static_cast<PangoGlyphItem*>(line->runs->data)->item->analysis.font &&
                       pango_font_describe(static_cast<PangoGlyphItem*>(line->runs->data)->item->analysis.font) &&
                       pango_layout_get_line_count(probe.get()) == 1;
        if (oneFace) {
            PangoFontDescription* used =
                pango_font_describe(static_cast<PangoGlyphItem*>(line->runs->data)->item->analysis.font);
            PangoFontDescription* loaded = pango_font_describe(face->Font);
            oneFace = pango_font_description_equal(used, loaded);
            pango_font_description_free(used);
            pango_font_description_free(loaded);
        }
        face->Usable = oneFace && ShapeHb(*face, "Hamburgefonstiv AVATAR 0,1.2/3", shaped) &&
                       std::abs(shaped.WidthPt - LayoutWidthPt(probe.get())) < 0.002;
    }
    TFace& result = *face;
    faces.emplace(std::move(key), std::move(face));
    return result;
}

// The advance of a code point's glyph in points, from the face's table (filled on first use);
// -1 when the face has no glyph for it or the code point is not a plain one.
double Advance(TFace& AFace, uint32_t ACode) {
    if (ACode >= AFace.Advances.size() || !PlainCodePoint(ACode)) return -1;
    float& advance = AFace.Advances[ACode];
    if (advance == 0) {
        hb_codepoint_t glyph = 0;
        advance = hb_font_get_nominal_glyph(AFace.Hb, ACode, &glyph)
                      ? static_cast<float>(hb_font_get_glyph_h_advance(AFace.Hb, glyph) * AFace.PtPerUnit)
                      : -1.0f;
        if (advance == 0) advance = 1e-6f;  // a glyph without width: known, not missing
    }
    return advance;
}

// The glyphs HarfBuzz gives AText in the face, as Pango would ask (no letters: the common
// script).
const hb_glyph_info_t* RunHb(TFace& AFace, const std::string& AText, bool ALetters,
                             unsigned int& ACount, const hb_glyph_position_t*& APositions) {
    thread_local TShapeBuffer shapeBuffer;
    hb_buffer_t* buffer = shapeBuffer.Buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, AText.data(), static_cast<int>(AText.size()), 0,
                       static_cast<int>(AText.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, ALetters ? HB_SCRIPT_LATIN : HB_SCRIPT_COMMON);
    hb_buffer_set_language(buffer, AFace.Language);
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    hb_shape(AFace.Hb, buffer, nullptr, 0);
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &ACount);
    APositions = hb_buffer_get_glyph_positions(buffer, nullptr);
    return infos;
}

constexpr char kNumerals[] = "0123456789.,-/";

int NumeralIndex(char AChar) {
    const char* at = std::strchr(kNumerals, AChar);
    return AChar != '\0' && at ? static_cast<int>(at - kNumerals) : -1;
}

// A line of AFace placed over APen font units: its font and metrics; true.
bool Placed(const TFace& AFace, int64_t APen, TSimpleText& AOut) {
    AOut.Font = AFace.Scaled;
    AOut.WidthPt = APen * AFace.PtPerUnit;
    AOut.HeightPt = AFace.HeightPt;
    AOut.BaselinePt = AFace.BaselinePt;
    return true;
}

bool PlaceNumerals(const TFace& AFace, const std::string& AText, TSimpleText& AOut) {
    AOut.Glyphs.resize(AText.size());
    AOut.Clusters.assign(AText.size(), cairo_text_cluster_t{1, 1});
    int64_t pen = 0;
    int previous = -1;
    for (size_t i = 0; i < AText.size(); ++i) {
        const int n = NumeralIndex(AText[i]);
        const int next = i + 1 < AText.size() ? NumeralIndex(AText[i + 1]) : -1;
        int64_t advance = AFace.NumeralAdvance[n], offset = 0;
        if (previous >= 0) {
            advance += AFace.NumeralKern[previous][n].Second;
            offset = AFace.NumeralKern[previous][n].SecondOffset;
        }
        if (next >= 0) advance += AFace.NumeralKern[n][next].First;
        AOut.Glyphs[i].index = AFace.NumeralGlyph[n];
        AOut.Glyphs[i].x = (pen + offset) * AFace.PtPerUnit;
        AOut.Glyphs[i].y = 0;
        pen += advance;
        previous = n;
    }
    return Placed(AFace, pen, AOut);
}

// Each numeral alone and each pair of them through HarfBuzz, then a few longer texts shaped
// both ways, which must agree glyph for glyph.
int LearnNumerals(TFace& AFace) {
    constexpr int count = sizeof kNumerals - 1;
    unsigned int glyphs = 0;
    const hb_glyph_position_t* positions = nullptr;
    for (int a = 0; a < count; ++a) {
        if (!hb_font_get_nominal_glyph(AFace.Hb, static_cast<unsigned char>(kNumerals[a]),
                                       &AFace.NumeralGlyph[a]) || AFace.NumeralGlyph[a] == 0)
            return -1;
        const hb_glyph_info_t* infos = RunHb(AFace, std::string(1, kNumerals[a]), false, glyphs, positions);
        if (glyphs != 1 || infos[0].codepoint != AFace.NumeralGlyph[a] || positions[0].x_offset != 0 ||
            positions[0].y_offset != 0)
            return -1;
        AFace.NumeralAdvance[a] = positions[0].x_advance;
    }
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b) {
            const std::string pair{kNumerals[a], kNumerals[b]};
            const hb_glyph_info_t* infos = RunHb(AFace, pair, false, glyphs, positions);
            if (glyphs != 2 || infos[0].codepoint != AFace.NumeralGlyph[a] ||
                infos[1].codepoint != AFace.NumeralGlyph[b] || infos[0].cluster != 0 ||
                infos[1].cluster != 1 || positions[0].x_offset != 0 || positions[0].y_offset != 0 ||
                positions[1].y_offset != 0)
                return -1;
            AFace.NumeralKern[a][b] = {positions[0].x_advance - AFace.NumeralAdvance[a],
                                       positions[1].x_advance - AFace.NumeralAdvance[b],
                                       positions[1].x_offset};
        }
    for (const char* probe : {"1111", "1.111.111,11", "-0123456789", "9876543210/", "01/01/2027",
                              "-1.234,56", "77.777,77", "10,00", "4/4-4.4,44"}) {
        TSimpleText byHb, byTable;
        if (!ShapeHb(AFace, probe, byHb)) return -1;
        PlaceNumerals(AFace, probe, byTable);
        if (byHb.Glyphs.size() != byTable.Glyphs.size() || byHb.WidthPt != byTable.WidthPt ||
            byHb.Clusters.size() != byTable.Clusters.size())
            return -1;
        for (size_t g = 0; g < byHb.Glyphs.size(); ++g)
            if (byHb.Glyphs[g].index != byTable.Glyphs[g].index || byHb.Glyphs[g].x != byTable.Glyphs[g].x ||
                byHb.Glyphs[g].y != byTable.Glyphs[g].y)
                return -1;
    }
    return 1;
}

// Numerals by the face's table when it has one (a row's item numbers, amounts and dates),
// short texts from what they were shaped to before, everything else by HarfBuzz.
bool Shape(TFace& AFace, const std::string& AText, TSimpleText& AOut) {
    constexpr size_t kKeptBytes = 16, kKeptTexts = 4096;
    if (!AText.empty() && AText.find_first_not_of(kNumerals) == std::string::npos) {
        if (AFace.NumeralState == 0) AFace.NumeralState = LearnNumerals(AFace);
        if (AFace.NumeralState > 0) return PlaceNumerals(AFace, AText, AOut);
    }
    const bool keep = AText.size() <= kKeptBytes;
    if (keep) {
        const auto found = AFace.Shaped.find(AText);
        if (found != AFace.Shaped.end()) {
            AOut.Font = found->second.Font;
            AOut.Glyphs.assign(found->second.Glyphs.begin(), found->second.Glyphs.end());
            AOut.Clusters.assign(found->second.Clusters.begin(), found->second.Clusters.end());
            AOut.WidthPt = found->second.WidthPt;
            AOut.HeightPt = found->second.HeightPt;
            AOut.BaselinePt = found->second.BaselinePt;
            return true;
        }
    }
    bool letters = false;
    if (!keep && AText.find(' ') != std::string::npos && Shapeable(AFace, AText, letters) &&
        ShapeWords(AFace, AText, letters, AOut))
        return true;
    if (!ShapeHb(AFace, AText, AOut)) return false;
    if (keep) {
        if (AFace.Shaped.size() >= kKeptTexts) AFace.Shaped.clear();
        AFace.Shaped.emplace(AText, AOut);
    }
    return true;
}

uint32_t CodeAt(const std::string& AText, size_t APos, size_t ALength) {
    uint32_t code = static_cast<unsigned char>(AText[APos]);
    if (ALength > 1) {
        code &= ALength == 2 ? 0x1F : ALength == 3 ? 0x0F : 0x07;
        for (size_t k = 1; k < ALength; ++k)
            code = (code << 6) | (static_cast<unsigned char>(AText[APos + k]) & 0x3F);
    }
    return code;
}

// Whether HarfBuzz may shape AText without Pango: plain code points the face has, no blanks at
// the ends (Pango places those its own way); ALetters tells the script Pango would give it.
bool Shapeable(const TFace& AFace, const std::string& AText, bool& ALetters) {
    if (AText.front() == ' ' || AText.back() == ' ') return false;
    ALetters = false;
    for (size_t i = 0; i < AText.size();) {
        const size_t length = Utf8SequenceLength(AText, i);
        if (length == 0) return false;
        const uint32_t code = CodeAt(AText, i, length);
        if (!PlainCodePoint(code)) return false;
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(AFace.Hb, code, &glyph)) return false;
        ALetters = ALetters || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code >= 0xC0;
        i += length;
    }
    return true;
}

// A and B side by side (one of them a blank) shape as each alone: same glyphs, same advances,
// no offsets. Learnt once a pair.
bool JunctionFree(TFace& AFace, uint32_t A, uint32_t B, bool ALetters) {
    const uint64_t key = (static_cast<uint64_t>(A) << 33) | (static_cast<uint64_t>(B) << 1) | ALetters;
    const auto found = AFace.Junctions.find(key);
    if (found != AFace.Junctions.end()) return found->second;
    const auto utf8 = [](uint32_t ACode) {
        std::string text;
        if (ACode < 0x80) {
            text += static_cast<char>(ACode);
        } else if (ACode < 0x800) {
            text += static_cast<char>(0xC0 | (ACode >> 6));
            text += static_cast<char>(0x80 | (ACode & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (ACode >> 12));
            text += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (ACode & 0x3F));
        }
        return text;
    };
    const std::string a = utf8(A), b = utf8(B);
    unsigned int count = 0;
    const hb_glyph_position_t* positions = nullptr;
    hb_codepoint_t glyph[2] = {};
    hb_position_t advance[2] = {};
    bool free = true;
    for (int k = 0; k < 2 && free; ++k) {
        const hb_glyph_info_t* infos = RunHb(AFace, k == 0 ? a : b, ALetters, count, positions);
        free = count == 1 && positions[0].x_offset == 0 && positions[0].y_offset == 0;
        if (free) {
            glyph[k] = infos[0].codepoint;
            advance[k] = positions[0].x_advance;
        }
    }
    if (free) {
        const hb_glyph_info_t* infos = RunHb(AFace, a + b, ALetters, count, positions);
        free = count == 2 && infos[0].codepoint == glyph[0] && infos[1].codepoint == glyph[1] &&
               positions[0].x_advance == advance[0] && positions[1].x_advance == advance[1] &&
               positions[0].x_offset == 0 && positions[0].y_offset == 0 &&
               positions[1].x_offset == 0 && positions[1].y_offset == 0;
    }
    AFace.Junctions.emplace(key, free);
    return free;
}

const TFace::TWord* ShapedWord(TFace& AFace, const std::string& AWord, bool ALetters) {
    constexpr size_t kKeptWords = 8192;
    std::string key(1, ALetters ? 'L' : 'C');
    key += AWord;
    const auto found = AFace.Words.find(key);
    if (found != AFace.Words.end()) return &found->second;
    unsigned int count = 0;
    const hb_glyph_position_t* positions = nullptr;
    const hb_glyph_info_t* infos = RunHb(AFace, AWord, ALetters, count, positions);
    TFace::TWord word;
    for (unsigned int g = 0; g < count; ++g) {
        if (infos[g].codepoint == 0) return nullptr;
        word.Glyphs.push_back(infos[g].codepoint);
        word.X.push_back(word.Advance + positions[g].x_offset);
        word.Y.push_back(positions[g].y_offset);
        word.Advance += positions[g].x_advance;
    }
    for (unsigned int g = 0; g < count;) {
        unsigned int next = g;
        while (next < count && infos[next].cluster == infos[g].cluster) ++next;
        const uint32_t end = next < count ? infos[next].cluster : static_cast<uint32_t>(AWord.size());
        if (end <= infos[g].cluster) return nullptr;
        word.Clusters.push_back({static_cast<int>(end - infos[g].cluster), static_cast<int>(next - g)});
        g = next;
    }
    if (AFace.Words.size() >= kKeptWords) AFace.Words.clear();
    return &AFace.Words.emplace(std::move(key), std::move(word)).first->second;
}

// A text of several words put together from its words shaped alone, when no glyph moves for
// its neighbour across a blank: a report's descriptions repeat their words, not their texts.
// The positions are those HarfBuzz gives the whole text (the same pen, in the font's units).
bool ShapeWords(TFace& AFace, const std::string& AText, bool ALetters, TSimpleText& AOut) {
    // Every place a blank meets a character (or another blank) must be free of kerning.
    uint32_t previous = 0;
    for (size_t i = 0; i < AText.size();) {
        const size_t length = Utf8SequenceLength(AText, i);
        const uint32_t code = CodeAt(AText, i, length);
        if (i > 0 && (code == ' ' || previous == ' ') && !JunctionFree(AFace, previous, code, ALetters))
            return false;
        previous = code;
        i += length;
    }
    AOut.Glyphs.clear();
    AOut.Clusters.clear();
    int64_t pen = 0;
    for (size_t start = 0; start < AText.size();) {
        size_t end = AText[start] == ' ' ? start + 1 : AText.find(' ', start);
        if (end == std::string::npos) end = AText.size();
        const TFace::TWord* word = ShapedWord(AFace, AText.substr(start, end - start), ALetters);
        if (!word) return false;
        for (size_t g = 0; g < word->Glyphs.size(); ++g)
            AOut.Glyphs.push_back({word->Glyphs[g], (pen + word->X[g]) * AFace.PtPerUnit,
                                   -word->Y[g] * AFace.PtPerUnit});
        AOut.Clusters.insert(AOut.Clusters.end(), word->Clusters.begin(), word->Clusters.end());
        pen += word->Advance;
        start = end;
    }
    return Placed(AFace, pen, AOut);
}

bool ShapeHb(TFace& AFace, const std::string& AText, TSimpleText& AOut) {
    AOut.Glyphs.clear();
    AOut.Clusters.clear();
    if (AText.empty()) {
        AOut.Font = AFace.Scaled;
        AOut.WidthPt = 0;
        AOut.HeightPt = AFace.EmptyHeightPt;
        AOut.BaselinePt = AFace.BaselinePt;
        return true;
    }
    bool letters = false;
    if (!Shapeable(AFace, AText, letters)) return false;
    unsigned int count = 0;
    const hb_glyph_position_t* positions = nullptr;
    const hb_glyph_info_t* infos = RunHb(AFace, AText, letters, count, positions);
    AOut.Glyphs.resize(count);
    int64_t pen = 0;
    for (unsigned int g = 0; g < count; ++g) {
        if (infos[g].codepoint == 0) return false;  // a character the face cannot show
        AOut.Glyphs[g].index = infos[g].codepoint;
        AOut.Glyphs[g].x = (pen + positions[g].x_offset) * AFace.PtPerUnit;
        AOut.Glyphs[g].y = -positions[g].y_offset * AFace.PtPerUnit;
        pen += positions[g].x_advance;
    }
    // Clusters, left to right: the bytes of each cluster and the glyphs that show them.
    for (unsigned int g = 0; g < count;) {
        unsigned int next = g;
        while (next < count && infos[next].cluster == infos[g].cluster) ++next;
        const uint32_t end = next < count ? infos[next].cluster : static_cast<uint32_t>(AText.size());
        if (end <= infos[g].cluster) return false;
        AOut.Clusters.push_back({static_cast<int>(end - infos[g].cluster), static_cast<int>(next - g)});
        g = next;
    }
    return Placed(AFace, pen, AOut);
}

}  // namespace

bool textlayout::ShapeSimple(const std::string& AText, const TFont& AFont, TSimpleText& AOut) {
    if (AFont.Underline || AFont.Html || AText.find_first_of("\n\r\t") != std::string::npos)
        return false;
    TFace& face = FaceOf(AFont);
    return face.Usable && Shape(face, AText, AOut);
}

namespace {

// Without shaping: the sum of the glyphs' advances of a plain one-line text (as ShapeSimple
// takes it) and its number of letters; false when the face cannot tell (a code point beyond
// its table, a missing glyph, blanks at the ends, an underline or html).
bool PlainAdvances(const std::string& AText, const TFont& AFont, TFace*& AFace, double& AWidthPt,
                   size_t& ALetters) {
    if (AFont.Underline || AFont.Html || AText.empty() || AText.front() == ' ' ||
        AText.back() == ' ')
        return false;
    TFace& face = FaceOf(AFont);
    if (!face.Usable) return false;
    double width = 0;
    size_t letters = 0;
    for (size_t i = 0; i < AText.size(); ++letters) {
        const unsigned char lead = static_cast<unsigned char>(AText[i]);
        uint32_t code = lead;
        if (lead >= 0x80) {
            const size_t length = Utf8SequenceLength(AText, i);
            if (length != 2) return false;  // beyond the table
            code = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(AText[i + 1]) & 0x3F);
            i += 2;
        } else {
            ++i;
        }
        const double advance = Advance(face, code);
        if (advance < 0) return false;
        width += advance;
    }
    AFace = &face;
    AWidthPt = width;
    ALetters = letters;
    return true;
}

}  // namespace

bool textlayout::SurelyOneLine(const std::string& AText, const TFont& AFont, double ABoxPt,
                               double& AHeightPt) {
    TFace* face = nullptr;
    double width = 0;
    size_t letters = 0;
    if (!PlainAdvances(AText, AFont, face, width, letters)) return false;
    // Room for what kerning could add: a tenth of the size per pair (kerning takes far less,
    // and mostly narrows).
    const double size = AFont.SizePt > 0 ? AFont.SizePt : 9;
    if (!FitsOneLine(width + 0.1 * size * static_cast<double>(letters), ABoxPt)) return false;
    AHeightPt = face->HeightPt;
    return true;
}

bool textlayout::FitsOneLine(double AWidthPt, double ABoxPt) {
    // Pango breaks a line wider than the layout's width in its units; stay clear of the edge.
    return AWidthPt < ABoxPt - 0.01;
}

double TReportText::HeightMm(const std::string& AText, const TFont& AFont, double AWidthMm,
                             bool AWrap) {
    double height = 0;
    if (AWrap && SurelyOneLine(AText, AFont, MmToPt(AWidthMm), height))
        return PtToMm(height);
    // Unwrapped, a plain line is one line of its face whatever its width: no need to shape it.
    TFace* face = nullptr;
    double width = 0;
    size_t letters = 0;
    if (!AWrap && PlainAdvances(AText, AFont, face, width, letters))
        return PtToMm(face->HeightPt);
    thread_local TSimpleText simple;
    if (ShapeSimple(AText, AFont, simple) && (!AWrap || FitsOneLine(simple.WidthPt, MmToPt(AWidthMm))))
        return PtToMm(simple.HeightPt);
    return PtToMm(LayoutHeightPt(MeasureLayout(AText, AFont, AWidthMm, AWrap).get()));
}

bool TReportText::LinesFit(const std::string& AText, const TFont& AFont, double AWidthMm) {
    double height = 0;
    if (AText.empty() || SurelyOneLine(AText, AFont, MmToPt(AWidthMm), height))
        return true;
    return FitsOneLine(MmToPt(WidthMm(AText, AFont)), MmToPt(AWidthMm));
}
double TReportText::WidthMm(const std::string& AText, const TFont& AFont) {
    thread_local TSimpleText simple;
    if (ShapeSimple(AText, AFont, simple))
        return PtToMm(simple.WidthPt);
    return PtToMm(LayoutWidthPt(MeasureLayout(AText, AFont, 0, false).get()));
}

double TReportText::LineHeightMm(const TFont& AFont) {
    return HeightMm("", AFont, 0, false);
}

size_t TReportText::FitBytes(const std::string& AText, const TFont& AFont, double AWidthMm,
                             bool AWrap, double AHeightMm) {
    // A text of one line fits whole or not at all.
    thread_local TSimpleText simple;
    if (ShapeSimple(AText, AFont, simple) && (!AWrap || FitsOneLine(simple.WidthPt, MmToPt(AWidthMm)))) {
        const long limit = std::lround(MmToPt(AHeightMm) * PANGO_SCALE) + 2;
        return std::lround(simple.HeightPt * PANGO_SCALE) <= limit ? AText.size() : 0;
    }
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

std::string TReportText::Readable(const std::string& AText, const TFont& AFont) {
    return AFont.Html ? textlayout::HtmlPlain(AText) : AText;
}

}  // namespace report
