#include <filesystem>
#include "reports/engine/ReportPdfWriter.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include <cairo-pdf.h>
#include <qrencode.h>
#include <unistd.h>

#include "reports/engine/ReportBitmap.hpp"
#include "reports/engine/ReportPdfObjects.hpp"
#include "reports/engine/ReportTextLayout.hpp"

namespace report {

// Named rather than anonymous: the writer's state (TPdfWriter::TState) holds a temporary file
// and a painter.
namespace pdfwriter {

using namespace textlayout;

[[noreturn]] void Fail(const std::string& AReason) {
    throw TReportError("Falha ao gravar o PDF: " + AReason);
}

// Why a file operation failed, in the user's words: a full disk says so; the reason never
// carries the machine's folders, only the file's own name.
std::string Why(int AErrno) {
    if (AErrno == ENOSPC || AErrno == EDQUOT)
        return "não há espaço em disco; libere espaço e imprima novamente";
    return std::strerror(AErrno);
}

std::string NameOf(const std::string& APath) {
    return std::filesystem::path(APath).filename().string();
}

void CheckCairo(cairo_status_t AStatus, const char* AWhat) {
    if (AStatus != CAIRO_STATUS_SUCCESS)
        Fail(std::string(AWhat) + " (" + cairo_status_to_string(AStatus) + ")");
}

// The temporary file the PDF goes to; removed unless it was renamed to the final name.
class TTempFile {
public:
    explicit TTempFile(std::string AName) : FName(std::move(AName)) {
        FFile = std::fopen(FName.c_str(), "wb");
        if (!FFile) Fail("não foi possível criar " + NameOf(FName) + " (" + Why(errno) + ")");
    }
    ~TTempFile() {
        if (FFile) std::fclose(FFile);
        if (!FKept) std::remove(FName.c_str());
    }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    static cairo_status_t Write(void* AClosure, const unsigned char* AData, unsigned int ALength) {
        auto* self = static_cast<TTempFile*>(AClosure);
        if (self->FErrno != 0 || !self->FFile) return CAIRO_STATUS_WRITE_ERROR;
        if (std::fwrite(AData, 1, ALength, self->FFile) != ALength) {
            self->FErrno = errno ? errno : EIO;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }

    void CheckWrites() const {
        if (FErrno != 0) Fail("erro ao escrever em " + NameOf(FName) + " (" + Why(FErrno) + ")");
    }

    void CloseAndRename(const std::string& ATarget) {
        CheckWrites();
        int error = 0;
        if (std::fflush(FFile) != 0 || fsync(fileno(FFile)) != 0) error = errno;
        if (std::fclose(FFile) != 0 && error == 0) error = errno;
        FFile = nullptr;
        if (error != 0) Fail("erro ao escrever em " + NameOf(FName) + " (" + Why(error) + ")");
        if (std::rename(FName.c_str(), ATarget.c_str()) != 0)
            Fail("não foi possível renomear para " + NameOf(ATarget) + " (" + Why(errno) + ")");
        FKept = true;
    }

private:
    std::string FName;
    FILE* FFile = nullptr;
    int FErrno = 0;
    bool FKept = false;
};

// The default colours of chart series (bars, lines) and pie slices.
const TColor Palette[] = {
    {0.27, 0.45, 0.77, 1}, {0.93, 0.49, 0.19, 1}, {0.44, 0.68, 0.28, 1},
    {0.80, 0.22, 0.22, 1}, {0.55, 0.37, 0.72, 1}, {0.95, 0.75, 0.10, 1},
};
constexpr size_t PaletteSize = sizeof(Palette) / sizeof(Palette[0]);

// "1234.5" as pt-BR with ADecimals: "1.234,50".
std::string FormatNumber(double AValue, int ADecimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", ADecimals, AValue);
    std::string text = buffer;
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    std::string sign;
    if (!text.empty() && text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += '.';
        grouped += whole[i];
    }
    return sign + grouped + (fraction.empty() ? "" : "," + fraction);
}

// The single quotes and backslashes of a cairo tag attribute's string are escaped.
std::string TagString(const std::string& AText) {
    std::string escaped;
    for (char c : AText) {
        if (c == '\'' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// A link's address as the PDF keeps it: cairo writes it into a PDF string as it is, so the
// bytes that would end or change that string (parentheses, backslashes), blanks, control
// characters and non-ASCII bytes are percent-encoded, which leaves the address the same.
std::string SafeUri(const std::string& AUri) {
    static const char digits[] = "0123456789ABCDEF";
    std::string safe;
    for (unsigned char c : AUri) {
        if (c <= 0x20 || c >= 0x7F || c == '(' || c == ')' || c == '\\') {
            safe += '%';
            safe += digits[c >> 4];
            safe += digits[c & 0x0F];
        } else {
            safe += static_cast<char>(c);
        }
    }
    return safe;
}

struct TRectPt {
    double X = 0, Y = 0, W = 0, H = 0;
};

TRectPt ToPt(const TBox& ABox) {
    return {MmToPt(ABox.X), MmToPt(ABox.Y), MmToPt(ABox.W), MmToPt(ABox.H)};
}

// Texts whose tops differ by less than this stand on one line.
constexpr double kSameLineMm = 0.5;

class TPainter {
public:
    TPainter(cairo_t* ACairo) : FCairo(ACairo), FText(NewTextContext(ACairo)) {}
    ~TPainter() {
        for (auto& [image, surface] : FImages) cairo_surface_destroy(surface);
    }
    TPainter(const TPainter&) = delete;
    TPainter& operator=(const TPainter&) = delete;

    // A band's items in their order. The texts of one line of the band (side by side, the same
    // top) read as one paragraph: a row of a table is one P, not one per cell, which is what a
    // reader needs and keeps the structure a third of the size.
    void DrawBand(const TPlacedBand& ABand) {
        bool open = false;
        double lineTop = 0;
        for (const TItem& item : ABand.Items) {
            const auto* text = std::get_if<TTextItem>(&item);
            if (text && text->Text.empty()) {
                Paint(*text);
            } else if (text) {
                if (open && std::abs(text->Box.Y - lineTop) > kSameLineMm) {
                    FlushRun();
                    cairo_tag_end(FCairo, "P");
                    open = false;
                }
                if (!open) {
                    cairo_tag_begin(FCairo, "P", "");
                    open = true;
                    lineTop = text->Box.Y;
                }
                Paint(*text);
            } else {
                FlushRun();
                if (open) cairo_tag_end(FCairo, "P");
                open = false;
                std::visit([this](const auto& other) { Paint(other); }, item);
            }
        }
        FlushRun();
        if (open) cairo_tag_end(FCairo, "P");
        CheckCairo(cairo_status(FCairo), "erro ao desenhar a página");
    }

private:
    cairo_t* FCairo;
    TContextPtr FText;
    TSimpleText FSimple;  // the text being drawn, when it needs no layout
    // The texts of a line that need no clip and share a font and colour, gathered into one run
    // of glyphs: cairo records and replays one operation for a table row instead of one per
    // cell. Drawn when the line ends, before anything else is drawn, and with each change.
    struct TRun {
        cairo_scaled_font_t* Font = nullptr;
        TColor Color;
        std::string Text;
        std::vector<cairo_glyph_t> Glyphs;
        std::vector<cairo_text_cluster_t> Clusters;
    };
    TRun FRun;

    void FlushRun() {
        if (!FRun.Font) return;
        SetColor(FRun.Color);
        cairo_set_scaled_font(FCairo, FRun.Font);
        cairo_show_text_glyphs(FCairo, FRun.Text.data(), static_cast<int>(FRun.Text.size()),
                               FRun.Glyphs.data(), static_cast<int>(FRun.Glyphs.size()),
                               FRun.Clusters.data(), static_cast<int>(FRun.Clusters.size()),
                               static_cast<cairo_text_cluster_flags_t>(0));
        FRun.Font = nullptr;
        FRun.Text.clear();
        FRun.Glyphs.clear();
        FRun.Clusters.clear();
    }
    // One surface per picture, so a picture repeated on every page is kept once in the file.
    std::map<const TImage*, cairo_surface_t*> FImages;

    void SetColor(const TColor& AColor) {
        cairo_set_source_rgba(FCairo, AColor.R, AColor.G, AColor.B, AColor.A);
    }

    void FillRect(const TRectPt& ARect, const TColor& AColor) {
        SetColor(AColor);
        cairo_rectangle(FCairo, ARect.X, ARect.Y, ARect.W, ARect.H);
        cairo_fill(FCairo);
    }

    void Stroke(double AX1, double AY1, double AX2, double AY2, double AWidthPt,
                const TColor& AColor, cairo_line_cap_t ACap = CAIRO_LINE_CAP_BUTT) {
        SetColor(AColor);
        cairo_set_line_width(FCairo, AWidthPt);
        cairo_set_line_cap(FCairo, ACap);
        cairo_move_to(FCairo, AX1, AY1);
        cairo_line_to(FCairo, AX2, AY2);
        cairo_stroke(FCairo);
    }

    // Each side is a line on the box's edge; square caps close the corners.
    void PaintFrame(const TRectPt& R, const TFrame& AFrame) {
        if (!AFrame.Any() || AFrame.WidthPt <= 0) return;
        const double right = R.X + R.W, bottom = R.Y + R.H;
        const auto cap = CAIRO_LINE_CAP_SQUARE;
        if (AFrame.Top) Stroke(R.X, R.Y, right, R.Y, AFrame.WidthPt, AFrame.Color, cap);
        if (AFrame.Bottom) Stroke(R.X, bottom, right, bottom, AFrame.WidthPt, AFrame.Color, cap);
        if (AFrame.Left) Stroke(R.X, R.Y, R.X, bottom, AFrame.WidthPt, AFrame.Color, cap);
        if (AFrame.Right) Stroke(right, R.Y, right, bottom, AFrame.WidthPt, AFrame.Color, cap);
    }

    void ShowLayout(PangoLayout* ALayout, double AX, double AY, const TColor& AColor) {
        SetColor(AColor);
        cairo_move_to(FCairo, AX, AY);
        pango_cairo_show_layout(FCairo, ALayout);
    }

    void BeginLink(const TTextItem& AItem, const TRectPt& ABox) {
        if (AItem.Link.empty()) return;
        char rect[160];
        std::snprintf(rect, sizeof rect, " rect=[%.3f %.3f %.3f %.3f]", ABox.X, ABox.Y, ABox.W,
                      ABox.H);
        std::string attributes = "uri='" + TagString(SafeUri(AItem.Link)) + "'" + rect;
        cairo_tag_begin(FCairo, CAIRO_TAG_LINK, attributes.c_str());
    }

    void Paint(const TTextItem& AItem) {
        const TRectPt box = ToPt(AItem.Box);
        if (AItem.Fill) {
            FlushRun();
            FillRect(box, *AItem.Fill);
        }
        const double padding = MmToPt(AItem.PaddingMm);
        const double width = box.W - 2 * padding, height = box.H - 2 * padding;
        if (!AItem.Text.empty() && ShapeSimple(AItem.Text, AItem.Font, FSimple) &&
            (!AItem.WordWrap || FitsOneLine(FSimple.WidthPt, width))) {
            // One line, placed as Pango would place it: aligned in the width, the line's top at
            // the vertical alignment's place.
            const double spare = height - FSimple.HeightPt;
            double dy = 0;
            if (AItem.VAlign == TVAlign::Center) dy = spare / 2;
            if (AItem.VAlign == TVAlign::Bottom) dy = spare;
            dy = std::max(dy, 0.0);
            double dx = 0;
            if (AItem.HAlign == THAlign::Center) dx = (width - FSimple.WidthPt) / 2;
            if (AItem.HAlign == THAlign::Right) dx = width - FSimple.WidthPt;
            const double x = box.X + padding + dx, y = box.Y + padding + dy + FSimple.BaselinePt;
            for (cairo_glyph_t& glyph : FSimple.Glyphs) {
                glyph.x += x;
                glyph.y += y;
            }
            // A line inside its box needs no clip (most cells): the clip is costly for cairo to
            // record and replay, page after page.
            const bool inside = dx >= 0 && dx + FSimple.WidthPt <= width + 0.01 &&
                                dy + FSimple.HeightPt <= height + 0.01;
            if (inside && AItem.Link.empty()) {
                if (FRun.Font && (FRun.Font != FSimple.Font || !(FRun.Color == AItem.Font.Color)))
                    FlushRun();
                FRun.Font = FSimple.Font;
                FRun.Color = AItem.Font.Color;
                FRun.Text += AItem.Text;
                FRun.Glyphs.insert(FRun.Glyphs.end(), FSimple.Glyphs.begin(), FSimple.Glyphs.end());
                FRun.Clusters.insert(FRun.Clusters.end(), FSimple.Clusters.begin(), FSimple.Clusters.end());
                PaintFrame(box, AItem.Frame);
                return;
            }
            FlushRun();
            cairo_save(FCairo);
            if (!inside) {
                cairo_rectangle(FCairo, box.X, box.Y, box.W, box.H);
                cairo_clip(FCairo);
            }
            BeginLink(AItem, box);
            SetColor(AItem.Font.Color);
            cairo_set_scaled_font(FCairo, FSimple.Font);
            cairo_show_text_glyphs(FCairo, AItem.Text.data(), static_cast<int>(AItem.Text.size()),
                                   FSimple.Glyphs.data(), static_cast<int>(FSimple.Glyphs.size()),
                                   FSimple.Clusters.data(), static_cast<int>(FSimple.Clusters.size()),
                                   static_cast<cairo_text_cluster_flags_t>(0));
            if (!AItem.Link.empty()) cairo_tag_end(FCairo, CAIRO_TAG_LINK);
            cairo_restore(FCairo);
        } else if (!AItem.Text.empty()) {
            FlushRun();
            TLayoutPtr layout = BuildTextLayout(FText.get(), AItem.Text, AItem.Font, width,
                                                AItem.WordWrap, AItem.HAlign);
            const double spare = height - LayoutHeightPt(layout.get());
            double dy = 0;
            if (AItem.VAlign == TVAlign::Center) dy = spare / 2;
            if (AItem.VAlign == TVAlign::Bottom) dy = spare;
            // A text taller than its box shows its beginning.
            dy = std::max(dy, 0.0);
            const double dx = LayoutOffsetPt(layout.get(), width, AItem.WordWrap, AItem.HAlign);

            cairo_save(FCairo);
            cairo_rectangle(FCairo, box.X, box.Y, box.W, box.H);
            cairo_clip(FCairo);
            BeginLink(AItem, box);
            ShowLayout(layout.get(), box.X + padding + dx, box.Y + padding + dy, AItem.Font.Color);
            if (!AItem.Link.empty()) cairo_tag_end(FCairo, CAIRO_TAG_LINK);
            cairo_restore(FCairo);
        }
        PaintFrame(box, AItem.Frame);
    }

    void Paint(const TLineItem& AItem) {
        if (AItem.WidthPt <= 0) return;
        Stroke(MmToPt(AItem.X1), MmToPt(AItem.Y1), MmToPt(AItem.X2), MmToPt(AItem.Y2),
               AItem.WidthPt, AItem.Color);
    }

    void Paint(const TRectItem& AItem) {
        const TRectPt box = ToPt(AItem.Box);
        if (AItem.Fill) FillRect(box, *AItem.Fill);
        PaintFrame(box, AItem.Frame);
    }

    struct TPngReader {
        const std::string* Bytes;
        size_t Pos = 0;
        static cairo_status_t Read(void* AClosure, unsigned char* AData, unsigned int ALength) {
            auto* self = static_cast<TPngReader*>(AClosure);
            if (self->Bytes->size() - self->Pos < ALength) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(AData, self->Bytes->data() + self->Pos, ALength);
            self->Pos += ALength;
            return CAIRO_STATUS_SUCCESS;
        }
    };

    cairo_surface_t* NewImageSurface(const TImage& AImage) {
        switch (AImage.Format) {
            case TImage::TFormat::PNG: {
                TPngReader reader{&AImage.Bytes};
                cairo_surface_t* surface =
                    cairo_image_surface_create_from_png_stream(TPngReader::Read, &reader);
                if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
                    cairo_surface_destroy(surface);
                    Fail("imagem PNG corrompida");
                }
                return surface;
            }
            case TImage::TFormat::JPEG: {
                // The PDF keeps the JPEG as it is: the surface only gives its size, the bytes
                // go in as the surface's JPEG data.
                cairo_surface_t* surface =
                    cairo_image_surface_create(CAIRO_FORMAT_RGB24, AImage.WidthPx, AImage.HeightPx);
                auto* copy = static_cast<unsigned char*>(std::malloc(AImage.Bytes.size()));
                if (!copy) {
                    cairo_surface_destroy(surface);
                    Fail("memória insuficiente para a imagem");
                }
                std::memcpy(copy, AImage.Bytes.data(), AImage.Bytes.size());
                cairo_status_t status = cairo_surface_set_mime_data(
                    surface, CAIRO_MIME_TYPE_JPEG, copy, AImage.Bytes.size(), std::free, copy);
                if (status != CAIRO_STATUS_SUCCESS) {
                    std::free(copy);
                    cairo_surface_destroy(surface);
                    CheckCairo(status, "erro ao incluir a imagem JPEG");
                }
                return surface;
            }
            case TImage::TFormat::BMP: {
                bitmap::TPixels pixels = bitmap::DecodeBmp(AImage.Bytes);
                cairo_surface_t* surface = cairo_image_surface_create(
                    pixels.HasAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, pixels.Width,
                    pixels.Height);
                if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
                    cairo_surface_destroy(surface);
                    Fail("memória insuficiente para a imagem");
                }
                cairo_surface_flush(surface);
                unsigned char* data = cairo_image_surface_get_data(surface);
                const int stride = cairo_image_surface_get_stride(surface);
                for (int row = 0; row < pixels.Height; ++row)
                    std::memcpy(data + static_cast<size_t>(row) * stride,
                                pixels.Argb.data() + static_cast<size_t>(row) * pixels.Width,
                                static_cast<size_t>(pixels.Width) * 4);
                cairo_surface_mark_dirty(surface);
                return surface;
            }
        }
        Fail("formato de imagem desconhecido");
    }

    cairo_surface_t* ImageSurface(const TImage& AImage) {
        auto found = FImages.find(&AImage);
        if (found != FImages.end()) return found->second;
        cairo_surface_t* surface = NewImageSurface(AImage);
        CheckCairo(cairo_surface_status(surface), "erro ao preparar a imagem");
        FImages[&AImage] = surface;
        return surface;
    }

    void Paint(const TImageItem& AItem) {
        if (!AItem.Image) return;
        const TRectPt box = ToPt(AItem.Box);
        cairo_surface_t* surface = ImageSurface(*AItem.Image);
        const double width = cairo_image_surface_get_width(surface);
        const double height = cairo_image_surface_get_height(surface);
        if (width <= 0 || height <= 0 || box.W <= 0 || box.H <= 0) return;
        double sx = box.W / width, sy = box.H / height, x = box.X, y = box.Y;
        if (AItem.KeepAspect) {
            sx = sy = std::min(sx, sy);
            x += (box.W - width * sx) / 2;
            y += (box.H - height * sy) / 2;
        }
        cairo_save(FCairo);
        cairo_rectangle(FCairo, box.X, box.Y, box.W, box.H);
        cairo_clip(FCairo);
        cairo_translate(FCairo, x, y);
        cairo_scale(FCairo, sx, sy);
        cairo_set_source_surface(FCairo, surface, 0, 0);
        cairo_rectangle(FCairo, 0, 0, width, height);
        cairo_fill(FCairo);
        cairo_restore(FCairo);
    }

    // Black modules on white with a quiet zone of two modules, as large a square as the box
    // holds, centred.
    void Paint(const TQrCodeItem& AItem) {
        if (AItem.Data.empty()) return;
        QRcode* code = QRcode_encodeData(static_cast<int>(AItem.Data.size()),
                                         reinterpret_cast<const unsigned char*>(AItem.Data.data()),
                                         0, QR_ECLEVEL_M);
        if (!code) {
            if (errno == ERANGE)
                Fail("o conteúdo do QR code é grande demais (" + std::to_string(AItem.Data.size()) +
                     " bytes)");
            Fail("não foi possível gerar o QR code");
        }
        const TRectPt box = ToPt(AItem.Box);
        const int modules = code->width;
        const double side = std::min(box.W, box.H);
        const double module = side / (modules + 4);
        const double left = box.X + (box.W - side) / 2, top = box.Y + (box.H - side) / 2;
        FillRect({left, top, side, side}, {1, 1, 1, 1});
        // One rectangle per run of dark modules in a row, all in one path, so no seams show
        // between neighbours.
        for (int row = 0; row < modules; ++row) {
            for (int column = 0; column < modules;) {
                if (!(code->data[row * modules + column] & 1)) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < modules && (code->data[row * modules + end] & 1)) ++end;
                cairo_rectangle(FCairo, left + (column + 2) * module, top + (row + 2) * module,
                                (end - column) * module, module);
                column = end;
            }
        }
        QRcode_free(code);
        SetColor({0, 0, 0, 1});
        cairo_fill(FCairo);
    }

    // ---- charts ----

    TLayoutPtr ChartLayout(const std::string& AText, const TFont& AFont) {
        return BuildTextLayout(FText.get(), AText, AFont, 0, false, THAlign::Left);
    }

    // A one-line label cut with "…" to AWidthPt, centred or aligned in it.
    TLayoutPtr FittedLabel(const std::string& AText, const TFont& AFont, double AWidthPt,
                           THAlign AAlign) {
        TLayoutPtr layout = BuildTextLayout(FText.get(), AText, AFont, AWidthPt, true, AAlign);
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout.get(), -1);  // one line per paragraph
        return layout;
    }

    struct TLegendEntry {
        std::string Text;
        TColor Color;
    };

    // The entries in rows from ATop inside [ALeft, ALeft + AWidth]; returns the height used.
    // With ADraw false it only measures.
    double Legend(const std::vector<TLegendEntry>& AEntries, const TFont& AFont, double ALeft,
                  double ATop, double AWidth, bool ADraw) {
        if (AEntries.empty()) return 0;
        const double swatch = std::max(4.0, AFont.SizePt * 0.8), gap = 3, spacing = 10;
        const double lineHeight = LayoutHeightPt(ChartLayout("", AFont).get());
        double x = ALeft, y = ATop;
        for (const TLegendEntry& entry : AEntries) {
            double textWidth = std::min(LayoutWidthPt(ChartLayout(entry.Text, AFont).get()),
                                        std::max(AWidth - swatch - gap, 1.0));
            double entryWidth = swatch + gap + textWidth;
            if (x > ALeft && x + entryWidth > ALeft + AWidth) {
                x = ALeft;
                y += lineHeight + 2;
            }
            if (ADraw) {
                FillRect({x, y + (lineHeight - swatch) / 2, swatch, swatch}, entry.Color);
                TLayoutPtr label = FittedLabel(entry.Text, AFont, textWidth + 0.5, THAlign::Left);
                ShowLayout(label.get(), x + swatch + gap, y, AFont.Color);
            }
            x += entryWidth + spacing;
        }
        return y + lineHeight - ATop;
    }

    static TColor SeriesColor(const TChartSeries& ASeries, size_t AIndex) {
        return ASeries.Color ? *ASeries.Color : Palette[AIndex % PaletteSize];
    }

    static double Finite(double AValue) { return std::isfinite(AValue) ? AValue : 0; }

    void Paint(const TChartItem& AItem) {
        const TRectPt box = ToPt(AItem.Box);
        if (box.W <= 0 || box.H <= 0) return;
        cairo_save(FCairo);
        cairo_rectangle(FCairo, box.X, box.Y, box.W, box.H);
        cairo_clip(FCairo);
        const double padding = 4;
        TRectPt area{box.X + padding, box.Y + padding, box.W - 2 * padding, box.H - 2 * padding};
        if (!AItem.Title.empty()) {
            TFont titleFont = AItem.Font;
            titleFont.Bold = true;
            titleFont.SizePt = AItem.Font.SizePt * 1.2;
            TLayoutPtr title = FittedLabel(AItem.Title, titleFont, area.W, THAlign::Center);
            ShowLayout(title.get(), area.X, area.Y, titleFont.Color);
            const double used = LayoutHeightPt(title.get()) + 4;
            area.Y += used;
            area.H -= used;
        }
        if (area.W > 10 && area.H > 10) {
            if (AItem.Kind == TChartItem::TKind::Pie)
                PaintPie(AItem, area);
            else
                PaintAxes(AItem, area);
        }
        cairo_restore(FCairo);
    }

    void PaintPie(const TChartItem& AItem, TRectPt AArea) {
        if (AItem.Series.empty()) return;
        const std::vector<double>& values = AItem.Series.front().Values;
        double total = 0;
        for (double value : values) total += std::max(Finite(value), 0.0);
        if (total <= 0) return;

        std::vector<TLegendEntry> entries;
        std::vector<size_t> slices;  // the indexes of the positive values
        for (size_t i = 0; i < values.size(); ++i) {
            double value = Finite(values[i]);
            if (value <= 0) continue;
            std::string name = i < AItem.Categories.size() ? AItem.Categories[i] : "";
            std::string percent = FormatNumber(100 * value / total, 1) + "%";
            entries.push_back({name.empty() ? percent : name + " (" + percent + ")",
                               Palette[slices.size() % PaletteSize]});
            slices.push_back(i);
        }
        // The legend names the slices: beside the pie when the area is wide, below it otherwise.
        TRectPt pie = AArea;
        if (AArea.W > AArea.H * 1.3) {
            const double legendWidth = std::min(AArea.W * 0.45, AArea.W - AArea.H);
            pie.W = AArea.W - legendWidth - 6;
            const double height = LegendColumn(entries, AItem.Font, 0, 0, legendWidth, false);
            LegendColumn(entries, AItem.Font, pie.X + pie.W + 6,
                         AArea.Y + std::max(0.0, (AArea.H - height) / 2), legendWidth, true);
        } else {
            const double height = Legend(entries, AItem.Font, AArea.X, 0, AArea.W, false);
            pie.H = AArea.H - height - 6;
            Legend(entries, AItem.Font, AArea.X, pie.Y + pie.H + 6, AArea.W, true);
        }
        const double radius = std::min(pie.W, pie.H) / 2 - 1;
        if (radius <= 2) return;
        const double cx = pie.X + pie.W / 2, cy = pie.Y + pie.H / 2;
        double angle = -M_PI / 2;
        TFont labelFont = AItem.Font;
        labelFont.Bold = true;
        labelFont.Color = {1, 1, 1, 1};
        for (size_t n = 0; n < slices.size(); ++n) {
            const double fraction = Finite(values[slices[n]]) / total;
            const double sweep = fraction * 2 * M_PI;
            SetColor(Palette[n % PaletteSize]);
            cairo_move_to(FCairo, cx, cy);
            cairo_arc(FCairo, cx, cy, radius, angle, angle + sweep);
            cairo_close_path(FCairo);
            cairo_fill_preserve(FCairo);
            SetColor({1, 1, 1, 1});
            cairo_set_line_width(FCairo, 1);
            cairo_set_line_join(FCairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(FCairo);
            // The share inside the slice when the slice is wide enough to hold it.
            TLayoutPtr label = ChartLayout(FormatNumber(100 * fraction, 0) + "%", labelFont);
            const double w = LayoutWidthPt(label.get()), h = LayoutHeightPt(label.get());
            const double middle = angle + sweep / 2, distance = radius * 0.62;
            const double chord = 2 * distance * std::sin(std::min(sweep, M_PI) / 2);
            if (slices.size() > 1 && chord > std::hypot(w, h) && radius * 0.76 > w) {
                ShowLayout(label.get(), cx + distance * std::cos(middle) - w / 2,
                           cy + distance * std::sin(middle) - h / 2, labelFont.Color);
            }
            angle += sweep;
        }
    }

    // One entry a line, cut to AWidth; returns the height used.
    double LegendColumn(const std::vector<TLegendEntry>& AEntries, const TFont& AFont, double ALeft,
                        double ATop, double AWidth, bool ADraw) {
        const double swatch = std::max(4.0, AFont.SizePt * 0.8), gap = 3;
        const double lineHeight = LayoutHeightPt(ChartLayout("", AFont).get());
        double y = ATop;
        for (const TLegendEntry& entry : AEntries) {
            if (ADraw) {
                FillRect({ALeft, y + (lineHeight - swatch) / 2, swatch, swatch}, entry.Color);
                TLayoutPtr label = FittedLabel(entry.Text, AFont, std::max(AWidth - swatch - gap, 1.0),
                                               THAlign::Left);
                ShowLayout(label.get(), ALeft + swatch + gap, y, AFont.Color);
            }
            y += lineHeight + 2;
        }
        return y - ATop;
    }

    // Bars and lines: a value scale with gridlines on the left, categories below, the legend of
    // named series at the bottom.
    void PaintAxes(const TChartItem& AItem, TRectPt AArea) {
        size_t count = AItem.Categories.size();
        double low = 0, high = 0;
        for (const TChartSeries& series : AItem.Series) {
            count = std::max(count, series.Values.size());
            for (double value : series.Values) {
                low = std::min(low, Finite(value));
                high = std::max(high, Finite(value));
            }
        }
        if (count == 0) return;
        if (high - low <= 0) high = low + 1;

        // About five steps of 1, 2, 2.5 or 5 times a power of ten.
        const double raw = (high - low) / 5;
        const double magnitude = std::pow(10, std::floor(std::log10(raw)));
        const double ratio = raw / magnitude;
        const double nice = ratio <= 1 ? 1 : ratio <= 2 ? 2 : ratio <= 2.5 ? 2.5 : ratio <= 5 ? 5 : 10;
        const double step = nice * magnitude;
        low = std::floor(low / step + 1e-9) * step;
        high = std::ceil(high / step - 1e-9) * step;
        int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
        if (nice == 2.5 && step < 10) ++decimals;

        std::vector<TLegendEntry> entries;
        bool named = false;
        for (size_t s = 0; s < AItem.Series.size(); ++s) {
            entries.push_back({AItem.Series[s].Name, SeriesColor(AItem.Series[s], s)});
            named = named || !AItem.Series[s].Name.empty();
        }
        if (!named) entries.clear();
        const double legendHeight = Legend(entries, AItem.Font, AArea.X, 0, AArea.W, false);
        if (legendHeight > 0) {
            Legend(entries, AItem.Font, AArea.X, AArea.Y + AArea.H - legendHeight, AArea.W, true);
            AArea.H -= legendHeight + 4;
        }

        std::vector<std::pair<double, TLayoutPtr>> ticks;
        double labelWidth = 0;
        for (int i = 0; low + i * step <= high + step * 1e-6; ++i) {
            const double value = low + i * step;
            TLayoutPtr label = ChartLayout(FormatNumber(value, decimals), AItem.Font);
            labelWidth = std::max(labelWidth, LayoutWidthPt(label.get()));
            ticks.emplace_back(value, std::move(label));
        }
        const double lineHeight = LayoutHeightPt(ChartLayout("", AItem.Font).get());
        const TRectPt plot{AArea.X + labelWidth + 4, AArea.Y + lineHeight / 2,
                           AArea.W - labelWidth - 4,
                           AArea.H - lineHeight / 2 - lineHeight - 3};
        if (plot.W <= 4 || plot.H <= 4) return;
        const auto yOf = [&](double AValue) {
            return plot.Y + plot.H - (AValue - low) / (high - low) * plot.H;
        };

        for (const auto& [value, label] : ticks) {
            const double y = yOf(value);
            Stroke(plot.X, y, plot.X + plot.W, y, 0.4, {0.82, 0.82, 0.82, 1});
            ShowLayout(label.get(), plot.X - 4 - LayoutWidthPt(label.get()),
                       y - LayoutHeightPt(label.get()) / 2, AItem.Font.Color);
        }

        const double slot = plot.W / count;
        if (AItem.Kind == TChartItem::TKind::Bar) {
            const size_t seriesCount = std::max<size_t>(AItem.Series.size(), 1);
            const double barWidth = slot * 0.8 / seriesCount;
            for (size_t s = 0; s < AItem.Series.size(); ++s) {
                const TChartSeries& series = AItem.Series[s];
                for (size_t i = 0; i < series.Values.size(); ++i) {
                    const double value = Finite(series.Values[i]);
                    const double x = plot.X + i * slot + slot * 0.1 + s * barWidth;
                    const double top = yOf(std::max(value, 0.0)), bottom = yOf(std::min(value, 0.0));
                    FillRect({x, top, barWidth, bottom - top}, SeriesColor(series, s));
                }
            }
        } else {
            for (size_t s = 0; s < AItem.Series.size(); ++s) {
                const TChartSeries& series = AItem.Series[s];
                if (series.Values.empty()) continue;
                const TColor color = SeriesColor(series, s);
                for (size_t i = 0; i < series.Values.size(); ++i) {
                    const double x = plot.X + (i + 0.5) * slot, y = yOf(Finite(series.Values[i]));
                    if (i == 0)
                        cairo_move_to(FCairo, x, y);
                    else
                        cairo_line_to(FCairo, x, y);
                }
                SetColor(color);
                cairo_set_line_width(FCairo, 1.5);
                cairo_set_line_join(FCairo, CAIRO_LINE_JOIN_ROUND);
                cairo_stroke(FCairo);
                for (size_t i = 0; i < series.Values.size(); ++i) {
                    cairo_new_sub_path(FCairo);
                    cairo_arc(FCairo, plot.X + (i + 0.5) * slot, yOf(Finite(series.Values[i])), 2, 0,
                              2 * M_PI);
                }
                cairo_fill(FCairo);
            }
        }

        // The axes: the scale's line and the zero line.
        const TColor axis{0.2, 0.2, 0.2, 1};
        Stroke(plot.X, plot.Y, plot.X, plot.Y + plot.H, 0.75, axis);
        Stroke(plot.X, yOf(0), plot.X + plot.W, yOf(0), 0.75, axis);

        // Category labels under the plot; when the slots are too narrow for a readable label,
        // only every n-th is written.
        const double minimumLabel = std::max(AItem.Font.SizePt * 3, 12.0);
        const size_t every = slot >= minimumLabel ? 1 : static_cast<size_t>(std::ceil(minimumLabel / slot));
        for (size_t i = 0; i < AItem.Categories.size() && i < count; i += every) {
            TLayoutPtr label =
                FittedLabel(AItem.Categories[i], AItem.Font, slot * every - 2, THAlign::Center);
            ShowLayout(label.get(), plot.X + (i + 0.5) * slot - (slot * every - 2) / 2,
                       plot.Y + plot.H + 3, AItem.Font.Color);
        }
    }
};

void SetMetadata(cairo_surface_t* ASurface, cairo_pdf_metadata_t AKey, const std::string& AValue) {
    if (!AValue.empty())
        cairo_pdf_surface_set_metadata(ASurface, AKey, ValidUtf8(AValue).c_str());
}

// cairo's output, kept in memory until the file is finished with its objects in streams.
cairo_status_t KeepOutput(void* AClosure, const unsigned char* AData, unsigned int ALength) {
    static_cast<std::string*>(AClosure)->append(reinterpret_cast<const char*>(AData), ALength);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace pdfwriter

using namespace pdfwriter;

struct TPdfWriter::TState {
    std::string FileName;
    TDocument Info;
    TTempFile File;
    std::string Output;  // what cairo wrote
    cairo_surface_t* Surface = nullptr;
    cairo_t* Cairo = nullptr;
    std::unique_ptr<TPainter> Painter;
    size_t Pages = 0;

    TState(const std::string& AFileName, const TDocument& AInfo)
        : FileName(AFileName), File(AFileName + ".tmp") {
        Info.Title = AInfo.Title;
        Info.Author = AInfo.Author;
        Info.Subject = AInfo.Subject;
        Info.Creator = AInfo.Creator;
    }
    ~TState() {
        Painter.reset();
        if (Cairo) cairo_destroy(Cairo);
        if (Surface) cairo_surface_destroy(Surface);
    }

    // The surface takes the first page's size; the document structure opens with it.
    void Start(const TPage& AFirst) {
        Surface = cairo_pdf_surface_create_for_stream(KeepOutput, &Output, MmToPt(AFirst.WidthMm),
                                                      MmToPt(AFirst.HeightMm));
        CheckCairo(cairo_surface_status(Surface), "erro ao criar o documento");
        cairo_pdf_surface_restrict_to_version(Surface, CAIRO_PDF_VERSION_1_5);
        SetMetadata(Surface, CAIRO_PDF_METADATA_TITLE, Info.Title);
        SetMetadata(Surface, CAIRO_PDF_METADATA_AUTHOR, Info.Author);
        SetMetadata(Surface, CAIRO_PDF_METADATA_SUBJECT, Info.Subject);
        SetMetadata(Surface, CAIRO_PDF_METADATA_CREATOR, Info.Creator);
        Cairo = cairo_create(Surface);
        CheckCairo(cairo_status(Cairo), "erro ao criar o documento");
        Painter = std::make_unique<TPainter>(Cairo);
        cairo_tag_begin(Cairo, "Document", "");
    }
};

TPdfWriter::TPdfWriter(const std::string& AFileName, const TDocument& AInfo)
    : F(std::make_unique<TState>(AFileName, AInfo)) {}

TPdfWriter::~TPdfWriter() = default;

void TPdfWriter::AddPage(const TPage& APage) {
    if (!F->Surface) {
        F->Start(APage);
    } else {
        cairo_show_page(F->Cairo);
        cairo_pdf_surface_set_size(F->Surface, MmToPt(APage.WidthMm), MmToPt(APage.HeightMm));
    }
    for (const TPlacedBand& band : APage.Bands) F->Painter->DrawBand(band);
    ++F->Pages;
}

void TPdfWriter::Finish() {
    if (F->Pages == 0) AddPage(TPage{});
    cairo_tag_end(F->Cairo, "Document");
    CheckCairo(cairo_status(F->Cairo), "erro ao desenhar o documento");
    F->Painter.reset();
    cairo_surface_finish(F->Surface);
    CheckCairo(cairo_surface_status(F->Surface), "erro ao concluir o documento");
    cairo_destroy(F->Cairo);
    F->Cairo = nullptr;
    cairo_surface_destroy(F->Surface);
    F->Surface = nullptr;
    std::string output = std::move(F->Output);
    pdfobjects::WriteCompact(output, [&](const char* AData, size_t ALength) {
        TTempFile::Write(&F->File, reinterpret_cast<const unsigned char*>(AData),
                         static_cast<unsigned int>(ALength));
    });
    output = std::string();
    F->File.CloseAndRename(F->FileName);
}

void WritePdf(const TDocument& ADocument, const std::string& AFileName) {
    TPdfWriter writer(AFileName, ADocument);
    for (const TPage& page : ADocument.Pages) writer.AddPage(page);
    writer.Finish();
}

}  // namespace report
