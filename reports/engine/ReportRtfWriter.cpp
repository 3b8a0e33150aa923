#include "reports/engine/ReportRtfWriter.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "reports/engine/ReportText.hpp"
#include "reports/engine/ReportWriterSupport.hpp"

// The RTF carries the report's texts for editing in a word processor: every line of text
// objects of a band (the objects sharing a top edge) is one paragraph, its texts separated by
// tabs at tab stops where the objects stand on the page, with their font, size, bold, italic,
// underline and colour. Lines, rectangles, pictures, QR codes and charts are not written: the
// PDF is the document of record, and the RTF is only its text.
namespace report {
namespace {
namespace rtf_document {

const std::string FailurePrefix = "Falha ao gravar o documento RTF: ";

constexpr double TwipsPerMm = 56.6929;
// Texts whose left edge is this close to the page's left text edge start the paragraph.
constexpr double StartToleranceMm = 0.5;
// The space kept before a line for the gap above it on the page, at most this much: a word
// processor's lines are not the report's boxes, and a page-high gap (the footer at the bottom)
// would push the rest onto a page of its own.
constexpr double MaxGapMm = 8;

int Twips(double AMm) { return static_cast<int>(std::lround(std::max(0.0, AMm) * TwipsPerMm)); }

// RTF text: "\", "{" and "}" escaped, line breaks as \line, everything outside ASCII as
// \uN? (N the UTF-16 unit as a signed 16-bit number, "?" for readers without Unicode).
std::string Escape(std::string_view AText) {
    std::string out;
    out.reserve(AText.size());
    auto unicode = [&out](int32_t AUnit) {
        out += "\\u" + std::to_string(AUnit > 32767 ? AUnit - 65536 : AUnit) + "?";
    };
    for (size_t i = 0; i < AText.size();) {
        auto point = writer_support::NextCodePoint(AText, i);
        i += point.Length;
        int32_t code = point.Code;
        if (code < 0)
            out += '?';
        else if (code == '\\' || code == '{' || code == '}')
            out += {'\\', static_cast<char>(code)};
        else if (code == '\n')
            out += "\\line ";
        else if (code == '\t')
            out += "\\tab ";
        else if (code < 0x20 || code == 0x7F)
            continue;  // other control characters have no place in the text
        else if (code < 0x80)
            out += static_cast<char>(code);
        else if (code <= 0xFFFF)
            unicode(code);
        else {
            code -= 0x10000;
            unicode(0xD800 + (code >> 10));
            unicode(0xDC00 + (code & 0x3FF));
        }
    }
    return out;
}

bool Written(const TTextItem& AText) { return !AText.Text.empty(); }

// The text objects of a band by line (top edge rounded to 0.5 mm), each line left to right.
std::vector<std::vector<const TTextItem*>> Lines(const TPlacedBand& ABand) {
    std::map<long long, std::vector<const TTextItem*>> byTop;
    for (const TItem& item : ABand.Items)
        if (const auto* text = std::get_if<TTextItem>(&item); text && Written(*text))
            byTop[std::llround(text->Box.Y * 2)].push_back(text);
    std::vector<std::vector<const TTextItem*>> lines;
    for (auto& [top, texts] : byTop) {
        std::stable_sort(texts.begin(), texts.end(),
                         [](const TTextItem* a, const TTextItem* b) { return a->Box.X < b->Box.X; });
        lines.push_back(std::move(texts));
    }
    return lines;
}

// Where the page's texts start: the left edge of its leftmost text, and the top of its first band.
struct TPageEdges {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;  // margins, mm
};

TPageEdges Edges(const TPage& APage) {
    TPageEdges edges;
    double left = APage.WidthMm, right = 0, top = APage.HeightMm, bottom = 0;
    bool any = false;
    for (const TPlacedBand& band : APage.Bands) {
        top = std::min(top, band.Top);
        bottom = std::max(bottom, band.Top + band.Height);
        for (const TItem& item : band.Items)
            if (const auto* text = std::get_if<TTextItem>(&item); text && Written(*text)) {
                any = true;
                left = std::min(left, text->Box.X);
                right = std::max(right, text->Box.X + text->Box.W);
            }
    }
    if (!any) left = right = 0;
    if (APage.Bands.empty()) top = bottom = 0;
    edges.Left = std::max(0.0, left);
    edges.Right = any ? std::max(0.0, APage.WidthMm - right) : 0;
    edges.Top = std::max(0.0, top);
    edges.Bottom = APage.Bands.empty() ? 0 : std::max(0.0, APage.HeightMm - bottom);
    return edges;
}

class TRtfBuilder {
public:
    std::string Build(const TDocument& ADocument) {
        CollectFontsAndColours(ADocument);
        std::string body;
        for (size_t page = 0; page < ADocument.Pages.size(); ++page) {
            if (page > 0) body += "\\page\n";
            WritePage(ADocument.Pages[page], body);
        }

        std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (size_t i = 0; i < FFamilies.size(); ++i)
            out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 " + Escape(FFamilies[i]) + ";}";
        out += "}\n{\\colortbl;";
        for (const TColor& colour : FColours)
            out += "\\red" + std::to_string(Channel(colour.R)) + "\\green" +
                   std::to_string(Channel(colour.G)) + "\\blue" + std::to_string(Channel(colour.B)) + ";";
        out += "}\n{\\info";
        if (!ADocument.Title.empty()) out += "{\\title " + Escape(ADocument.Title) + "}";
        if (!ADocument.Subject.empty()) out += "{\\subject " + Escape(ADocument.Subject) + "}";
        if (!ADocument.Author.empty()) out += "{\\author " + Escape(ADocument.Author) + "}";
        out += "}\n";
        if (!ADocument.Pages.empty()) {
            const TPage& first = ADocument.Pages.front();
            TPageEdges edges = Edges(first);
            out += "\\paperw" + std::to_string(Twips(first.WidthMm)) + "\\paperh" +
                   std::to_string(Twips(first.HeightMm)) + "\\margl" + std::to_string(Twips(edges.Left)) +
                   "\\margr" + std::to_string(Twips(edges.Right)) + "\\margt" +
                   std::to_string(Twips(edges.Top)) + "\\margb" + std::to_string(Twips(edges.Bottom));
            if (first.WidthMm > first.HeightMm) out += "\\landscape";
            out += "\n";
        }
        out += body;
        out += "}\n";
        return out;
    }

private:
    static int Channel(double AValue) {
        return static_cast<int>(std::lround(std::clamp(AValue, 0.0, 1.0) * 255));
    }

    void CollectFontsAndColours(const TDocument& ADocument) {
        for (const TPage& page : ADocument.Pages)
            for (const TPlacedBand& band : page.Bands)
                for (const TItem& item : band.Items)
                    if (const auto* text = std::get_if<TTextItem>(&item); text && Written(*text)) {
                        FontIndex(text->Font.Family);
                        ColourIndex(text->Font.Color);
                    }
        if (FFamilies.empty()) FFamilies.push_back(TFont().Family);
    }

    size_t FontIndex(const std::string& AFamily) {
        auto found = std::find(FFamilies.begin(), FFamilies.end(), AFamily);
        if (found != FFamilies.end()) return static_cast<size_t>(found - FFamilies.begin());
        FFamilies.push_back(AFamily);
        return FFamilies.size() - 1;
    }

    // 1-based: entry 0 of the table is the reader's automatic colour.
    size_t ColourIndex(const TColor& AColour) {
        auto found = std::find(FColours.begin(), FColours.end(), AColour);
        if (found != FColours.end()) return static_cast<size_t>(found - FColours.begin()) + 1;
        FColours.push_back(AColour);
        return FColours.size();
    }

    void WritePage(const TPage& APage, std::string& AOut) {
        TPageEdges edges = Edges(APage);
        double previousBottom = edges.Top;
        for (const TPlacedBand& band : APage.Bands)
            for (const auto& line : Lines(band)) {
                double top = line.front()->Box.Y, bottom = top;
                for (const TTextItem* text : line) bottom = std::max(bottom, text->Box.Y + text->Box.H);
                WriteLine(line, edges.Left, top - previousBottom, AOut);
                previousBottom = std::max(previousBottom, bottom);
            }
    }

    // One paragraph: a tab stop for each text where it stands (its left edge, its centre for a
    // centred text, its right edge for a right-aligned one), the texts separated by \tab.
    void WriteLine(const std::vector<const TTextItem*>& ALine, double ALeftMm, double AGapMm,
                   std::string& AOut) {
        std::string stops, runs;
        double lastStop = 0;
        for (size_t i = 0; i < ALine.size(); ++i) {
            const TTextItem& text = *ALine[i];
            double left = text.Box.X - ALeftMm;
            double position = left;
            std::string kind;
            if (text.HAlign == THAlign::Center) {
                position = left + text.Box.W / 2;
                kind = "\\tqc";
            } else if (text.HAlign == THAlign::Right) {
                position = left + text.Box.W - text.PaddingMm;
                kind = "\\tqr";
            }
            // Overlapping objects: fall back to the left edge, so the stops keep their order.
            if (i > 0 && position <= lastStop) {
                position = left;
                kind.clear();
            }
            bool atStart = i == 0 && position <= StartToleranceMm;
            if (!atStart) {
                if (i > 0 && position <= lastStop) position = lastStop + 1;
                stops += kind + "\\tx" + std::to_string(Twips(position));
                runs += "\\tab";
                lastStop = position;
            }
            runs += Run(text);
        }
        AOut += "\\pard\\plain";
        if (AGapMm > 0.25) AOut += "\\sb" + std::to_string(Twips(std::min(AGapMm, MaxGapMm)));
        AOut += stops + runs + "\\par\n";
    }

    std::string Run(const TTextItem& AText) {
        const TFont& font = AText.Font;
        std::string run = "{\\f" + std::to_string(FontIndex(font.Family)) + "\\fs" +
                          std::to_string(std::max(1L, std::lround(font.SizePt * 2)));
        if (font.Bold) run += "\\b";
        if (font.Italic) run += "\\i";
        if (font.Underline) run += "\\ul";
        run += "\\cf" + std::to_string(ColourIndex(font.Color)) + " " + Escape(TReportText::Readable(AText.Text, AText.Font)) + "}";
        return run;
    }

    std::vector<std::string> FFamilies;
    std::vector<TColor> FColours;
};

void WriteFile(const std::string& AFileName, const std::string& AContent) {
    std::string temporary = writer_support::TemporaryName(AFileName);
    errno = 0;
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        int error = errno;
        writer_support::Fail(AFileName, FailurePrefix,
                             "não foi possível criar o arquivo \"" + AFileName + "\" (" +
                                 writer_support::SystemErrorText(error) + ")");
    }
    bool written = std::fwrite(AContent.data(), 1, AContent.size(), file) == AContent.size();
    written = std::fflush(file) == 0 && written;
    int error = errno;
    written = std::fclose(file) == 0 && written;
    if (!written) {
        if (error == 0) error = errno;
        writer_support::Fail(AFileName, FailurePrefix,
                             "não foi possível escrever o arquivo \"" + AFileName + "\" (" +
                                 writer_support::SystemErrorText(error) + ")");
    }
}

}  // namespace rtf_document
}  // namespace

void WriteRtf(const TDocument& ADocument, const std::string& AFileName) {
    using namespace rtf_document;
    rtf_document::WriteFile(AFileName, TRtfBuilder().Build(ADocument));
    writer_support::Commit(AFileName, FailurePrefix);
}

}  // namespace report
