#include "reports/engine/ReportPdfObjects.hpp"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "reports/engine/ReportValue.hpp"

namespace report::pdfobjects {

namespace {

// Objects per object stream: a reader inflates a whole stream to reach one of its objects.
constexpr size_t kObjectsPerStream = 200;

[[noreturn]] void Fail(const std::string& AReason) {
    throw TReportError("Falha ao gravar o PDF: " + AReason);
}

// A document not laid out as WriteCompact reads it (a later cairo may write object streams of
// its own): it is written as it is.
struct TNotPlain {};
[[noreturn]] void NotPlain() { throw TNotPlain{}; }

bool IsSpace(char C) {
    return C == ' ' || C == '\n' || C == '\r' || C == '\t' || C == '\f' || C == '\0';
}

// The number at APdf[AAt], AAt moved past it (and the blanks before it).
uint64_t ReadNumber(std::string_view APdf, size_t& AAt) {
    while (AAt < APdf.size() && IsSpace(APdf[AAt])) ++AAt;
    if (AAt >= APdf.size() || APdf[AAt] < '0' || APdf[AAt] > '9')
        NotPlain();
    uint64_t value = 0;
    while (AAt < APdf.size() && APdf[AAt] >= '0' && APdf[AAt] <= '9')
        value = value * 10 + static_cast<uint64_t>(APdf[AAt++] - '0');
    return value;
}

// Where the dictionary starting at AAt ("<<") ends (just past its ">>"); strings, hexadecimal
// strings and comments inside it are skipped whole.
size_t DictionaryEnd(std::string_view AText, size_t AAt) {
    int depth = 0;
    size_t i = AAt;
    while (i < AText.size()) {
        const char c = AText[i];
        if (c == '(') {
            int parens = 1;
            for (++i; i < AText.size() && parens > 0; ++i) {
                if (AText[i] == '\\') ++i;
                else if (AText[i] == '(') ++parens;
                else if (AText[i] == ')') --parens;
            }
        } else if (c == '%') {
            while (i < AText.size() && AText[i] != '\n' && AText[i] != '\r') ++i;
        } else if (c == '<' && i + 1 < AText.size() && AText[i + 1] == '<') {
            ++depth;
            i += 2;
        } else if (c == '>' && i + 1 < AText.size() && AText[i + 1] == '>') {
            i += 2;
            if (--depth == 0) return i;
        } else if (c == '<') {
            i = AText.find('>', i);
            if (i == std::string_view::npos) break;
            ++i;
        } else {
            ++i;
        }
    }
    NotPlain();
}

// A value of the trailer ("/Root 12 0 R", "/ID [<...> <...>]") as written, or empty.
std::string TrailerValue(std::string_view ATrailer, std::string_view AKey) {
    size_t at = ATrailer.find(AKey);
    while (at != std::string_view::npos) {
        const size_t after = at + AKey.size();
        if (after < ATrailer.size() && (IsSpace(ATrailer[after]) || ATrailer[after] == '[')) break;
        at = ATrailer.find(AKey, after);
    }
    if (at == std::string_view::npos) return "";
    size_t start = at + AKey.size();
    while (start < ATrailer.size() && IsSpace(ATrailer[start])) ++start;
    size_t end;
    if (start < ATrailer.size() && ATrailer[start] == '[') {
        end = ATrailer.find(']', start);
        if (end == std::string_view::npos) return "";
        ++end;
    } else {
        end = ATrailer.find('R', start);
        if (end == std::string_view::npos) return "";
        ++end;
    }
    return std::string(ATrailer.substr(start, end - start));
}

std::string Deflate(std::string_view AData) {
    uLongf size = compressBound(static_cast<uLong>(AData.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(AData.data()), static_cast<uLong>(AData.size()),
                  Z_BEST_SPEED) != Z_OK)
        Fail("erro ao comprimir a estrutura do documento");
    out.resize(size);
    return out;
}

struct TObject {
    uint64_t Number = 0;
    uint64_t Offset = 0;
    std::string_view Whole;    // "N 0 obj ... endobj"
    std::string_view Content;  // between "obj" and "endobj", trimmed
    bool Stream = false;
};

// The cross-reference entry of one object: 0 free, 1 at an offset, 2 inside an object stream.
struct TEntry {
    uint8_t Type = 0;
    uint32_t Field2 = 0;
    uint16_t Field3 = 0;
};

// What WriteCompact reads of cairo's document: its objects and its trailer.
struct TParsed {
    std::vector<TObject> Objects;  // in file order
    uint64_t Size = 0;             // the trailer's /Size
    uint64_t Xref = 0;             // where the cross-reference table starts
    std::string Root, Info, Id;
};

TParsed Parse(std::string_view APdf) {
    // The plain cross-reference table cairo ends with, and its trailer.
    const size_t startxref = APdf.rfind("startxref");
    if (startxref == std::string_view::npos) NotPlain();
    size_t at = startxref + 9;
    const uint64_t xref = ReadNumber(APdf, at);
    if (xref >= APdf.size() || APdf.substr(xref, 4) != "xref")
        NotPlain();
    at = xref + 4;
    std::vector<TObject> objects;
    uint64_t size = 0;
    for (;;) {
        while (at < APdf.size() && IsSpace(APdf[at])) ++at;
        if (APdf.substr(at, 7) == "trailer") break;
        const uint64_t first = ReadNumber(APdf, at);
        const uint64_t count = ReadNumber(APdf, at);
        for (uint64_t k = 0; k < count; ++k) {
            const uint64_t offset = ReadNumber(APdf, at);
            const uint64_t generation = ReadNumber(APdf, at);
            while (at < APdf.size() && IsSpace(APdf[at])) ++at;
            if (at >= APdf.size()) NotPlain();
            const char kind = APdf[at++];
            if (kind == 'n') {
                if (generation != 0) NotPlain();
                objects.push_back({first + k, offset, {}, {}, false});
            }
        }
        size = std::max(size, first + count);
    }
    const std::string_view trailer = APdf.substr(at, startxref - at);
    const std::string root = TrailerValue(trailer, "/Root");
    const std::string info = TrailerValue(trailer, "/Info");
    const std::string id = TrailerValue(trailer, "/ID");
    if (root.empty()) NotPlain();
    TParsed parsed;
    parsed.Root = root;
    parsed.Info = info;
    parsed.Id = id;
    parsed.Size = size;
    parsed.Xref = xref;

    // Each object runs to the next one in the file.
    std::sort(objects.begin(), objects.end(),
              [](const TObject& A, const TObject& B) { return A.Offset < B.Offset; });
    for (size_t i = 0; i < objects.size(); ++i) {
        TObject& o = objects[i];
        const uint64_t end = i + 1 < objects.size() ? objects[i + 1].Offset : xref;
        if (o.Offset >= end || end > APdf.size()) NotPlain();
        const std::string_view text = APdf.substr(o.Offset, end - o.Offset);
        const size_t open = text.find("obj");
        const size_t close = text.rfind("endobj");
        if (open == std::string_view::npos || close == std::string_view::npos || close < open + 3)
            NotPlain();
        o.Whole = text.substr(0, close + 6);
        size_t from = open + 3, to = close;
        while (from < to && IsSpace(text[from])) ++from;
        while (to > from && IsSpace(text[to - 1])) --to;
        o.Content = text.substr(from, to - from);
        if (o.Content.substr(0, 2) == "<<") {
            size_t after = DictionaryEnd(o.Content, 0);
            while (after < o.Content.size() && IsSpace(o.Content[after])) ++after;
            o.Stream = o.Content.substr(after, 6) == "stream";
        }
    }
    parsed.Objects = std::move(objects);
    return parsed;
}

}  // namespace

void WriteCompact(std::string_view APdf, const TWrite& AWrite) {
    TParsed parsed;
    try {
        parsed = Parse(APdf);
    } catch (const TNotPlain&) {
        AWrite(APdf.data(), APdf.size());
        return;
    }
    const std::vector<TObject>& objects = parsed.Objects;
    const uint64_t size = parsed.Size, xref = parsed.Xref;
    const std::string &root = parsed.Root, &info = parsed.Info, &id = parsed.Id;

    std::vector<const TObject*> packed;
    for (const TObject& o : objects)
        if (!o.Stream) packed.push_back(&o);
    const uint64_t streams = (packed.size() + kObjectsPerStream - 1) / kObjectsPerStream;
    const uint64_t xrefNumber = size + streams;
    std::vector<TEntry> entries(xrefNumber + 1);
    entries[0] = {0, 0, 65535};

    uint64_t written = 0;
    const auto write = [&](std::string_view AData) {
        AWrite(AData.data(), AData.size());
        written += AData.size();
    };
    const auto offsetEntry = [&]() {
        if (written > UINT32_MAX) Fail("documento grande demais");
        return TEntry{1, static_cast<uint32_t>(written), 0};
    };

    write(APdf.substr(0, objects.empty() ? xref : objects.front().Offset));
    for (const TObject& o : objects) {
        if (!o.Stream) continue;
        entries[o.Number] = offsetEntry();
        write(o.Whole);
        write("\n");
    }
    for (uint64_t s = 0; s < streams; ++s) {
        const uint64_t number = size + s;
        const size_t first = s * kObjectsPerStream;
        const size_t last = std::min(packed.size(), first + kObjectsPerStream);
        std::string header, body;
        for (size_t k = first; k < last; ++k) {
            header += std::to_string(packed[k]->Number) + " " + std::to_string(body.size()) + " ";
            body.append(packed[k]->Content);
            body += '\n';
            entries[packed[k]->Number] = {2, static_cast<uint32_t>(number),
                                          static_cast<uint16_t>(k - first)};
        }
        header.back() = '\n';
        const std::string data = Deflate(header + body);
        entries[number] = offsetEntry();
        write(std::to_string(number) + " 0 obj\n<< /Type /ObjStm /N " +
              std::to_string(last - first) + " /First " + std::to_string(header.size()) +
              " /Filter /FlateDecode /Length " + std::to_string(data.size()) + " >>\nstream\n");
        write(data);
        write("\nendstream\nendobj\n");
    }

    // The cross-reference stream: rows of 1 + 4 + 2 bytes, each given as its difference to the
    // row above (the PNG "up" predictor), which makes the offsets' columns compress to little.
    entries[xrefNumber] = offsetEntry();
    const uint64_t xrefOffset = written;
    std::string rows;
    rows.reserve(entries.size() * 8);
    uint8_t previous[7] = {0, 0, 0, 0, 0, 0, 0};
    for (const TEntry& e : entries) {
        const uint8_t row[7] = {e.Type,
                                static_cast<uint8_t>(e.Field2 >> 24),
                                static_cast<uint8_t>(e.Field2 >> 16),
                                static_cast<uint8_t>(e.Field2 >> 8),
                                static_cast<uint8_t>(e.Field2),
                                static_cast<uint8_t>(e.Field3 >> 8),
                                static_cast<uint8_t>(e.Field3)};
        rows += '\2';
        for (int k = 0; k < 7; ++k) {
            rows += static_cast<char>(static_cast<uint8_t>(row[k] - previous[k]));
            previous[k] = row[k];
        }
    }
    const std::string data = Deflate(rows);
    std::string dictionary = std::to_string(xrefNumber) + " 0 obj\n<< /Type /XRef /Size " +
                             std::to_string(xrefNumber + 1) + " /W [ 1 4 2 ] /Root " + root;
    if (!info.empty()) dictionary += " /Info " + info;
    if (!id.empty()) dictionary += " /ID " + id;
    dictionary += " /Filter /FlateDecode /DecodeParms << /Columns 7 /Predictor 12 >> /Length " +
                  std::to_string(data.size()) + " >>\nstream\n";
    write(dictionary);
    write(data);
    write("\nendstream\nendobj\nstartxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n");
}

}  // namespace report::pdfobjects
