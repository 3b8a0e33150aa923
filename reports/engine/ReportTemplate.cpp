#include "reports/engine/ReportTemplate.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "framework/ProgramFolder.hpp"
#include "reports/engine/ReportImage.hpp"

namespace report {

namespace {

constexpr const char* kFormat = "torvane-report/1";
constexpr int kMaxParents = 8;

[[noreturn]] void Fail(const std::string& AFile, const std::string& APointer,
                       const std::string& AWhat) {
    throw TReportError("Modelo de relatório inválido (" + AFile + ", " +
                       (APointer.empty() ? "/" : APointer) + "): " + AWhat);
}

std::string ReadFile(const std::filesystem::path& AFile) {
    std::ifstream in(TProgramFolder::ShippedFile(AFile), std::ios::binary);
    if (!in)
        throw TReportError("Arquivo não encontrado no servidor: " + TProgramFolder::Shown(AFile));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TJsonTree ParseFile(const std::filesystem::path& AFile, const std::string& AName) {
    try {
        // Comments are allowed: templates are written by hand.
        TJsonTree tree = TJsonTree::parse(ReadFile(AFile), nullptr, true, true);
        if (!tree.is_object())
            Fail(AName, "", "objeto esperado");
        return tree;
    } catch (const TJsonTree::parse_error& e) {
        Fail(AName, "", std::string("JSON inválido: ") + e.what());
    }
}

// A name relative to the templates folder that stays inside it.
std::filesystem::path Inside(const std::filesystem::path& AFolder, const std::string& ARelative,
                             const std::string& AFile, const std::string& APointer) {
    const std::filesystem::path relative(ARelative);
    if (ARelative.empty() || relative.is_absolute() || ARelative.find('\\') != std::string::npos)
        Fail(AFile, APointer, "caminho inválido: " + ARelative);
    for (const auto& part : relative)
        if (part == "..")
            Fail(AFile, APointer, "caminho inválido: " + ARelative);
    return AFolder / relative;
}

// Merges named members of two arrays: a child element with the name of a parent element
// merges into it; the others follow in the child's order.
TJsonTree MergeNamed(const TJsonTree& AParent, const TJsonTree& AChild, const char* ANested) {
    TJsonTree result = AParent;
    for (const TJsonTree& item : AChild) {
        bool merged = false;
        if (item.is_object() && item.contains("name")) {
            for (TJsonTree& existing : result) {
                if (existing.is_object() && existing.value("name", "") == item["name"]) {
                    for (auto it = item.begin(); it != item.end(); ++it) {
                        if (ANested && it.key() == ANested && existing.contains(ANested) &&
                            existing[ANested].is_array() && it.value().is_array())
                            existing[ANested] = MergeNamed(existing[ANested], it.value(), nullptr);
                        else
                            existing[it.key()] = it.value();
                    }
                    merged = true;
                    break;
                }
            }
        }
        if (!merged)
            result.push_back(item);
    }
    return result;
}

}  // namespace

TJsonTree MergeTemplateTrees(const TJsonTree& AParent, const TJsonTree& AChild) {
    TJsonTree result = AParent;
    for (auto it = AChild.begin(); it != AChild.end(); ++it) {
        const std::string& key = it.key();
        if (key == "parent")
            continue;
        if (key == "bands" && result.contains("bands") && result["bands"].is_array() &&
            it.value().is_array())
            result["bands"] = MergeNamed(result["bands"], it.value(), "objects");
        else if ((key == "page" || key == "font") && result.contains(key) &&
                 result[key].is_object() && it.value().is_object())
            result[key].update(it.value(), true);
        else
            result[key] = it.value();
    }
    result.erase("parent");
    return result;
}

TJsonTree LoadTemplateTree(const std::filesystem::path& AFile,
                           const std::filesystem::path& ATemplatesFolder) {
    std::vector<TJsonTree> chain;
    std::filesystem::path file = AFile;
    std::string name = AFile.filename().string();
    std::set<std::string> seen;
    for (;;) {
        if (!seen.insert(std::filesystem::weakly_canonical(file).string()).second)
            Fail(name, "/parent", "modelo pai circular");
        if (static_cast<int>(chain.size()) > kMaxParents)
            Fail(name, "/parent", "modelos pais demais");
        TJsonTree tree = ParseFile(file, name);
        if (!tree.contains("format") || tree["format"] != kFormat)
            Fail(name, "/format", std::string("\"format\" deve ser \"") + kFormat + "\"");
        std::string parent;
        if (tree.contains("parent")) {
            if (!tree["parent"].is_string())
                Fail(name, "/parent", "texto esperado");
            parent = tree["parent"].get<std::string>();
        }
        chain.push_back(std::move(tree));
        if (parent.empty())
            break;
        file = Inside(ATemplatesFolder, parent, name, "/parent");
        name = parent;
        if (!std::filesystem::exists(TProgramFolder::ShippedFile(file)))
            throw TReportError("Arquivo não encontrado no servidor: " + TProgramFolder::Shown(file));
    }
    TJsonTree merged = chain.back();
    merged.erase("parent");
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it)
        merged = MergeTemplateTrees(merged, *it);
    return merged;
}

// ---------------------------------------------------------------------------------------------
// The generic table.

namespace {

TJsonTree TextObject(const std::string& AName, double ALeft, double AWidth, double AHeight,
                     const std::string& AText) {
    return TJsonTree{{"name", AName}, {"type", "text"}, {"left", ALeft}, {"top", 0},
                     {"width", AWidth}, {"height", AHeight}, {"text", AText}};
}

}  // namespace

namespace {

// How far the page header's objects reach: the right edge of the widest (its rules span the
// printable width); 0 without a page header.
double HeaderWidth(const TJsonTree& ATree) {
    double width = 0;
    if (!ATree.contains("bands") || !ATree["bands"].is_array()) return 0;
    for (const TJsonTree& band : ATree["bands"]) {
        if (!band.is_object() || band.value("type", "") != "pageHeader" || !band.contains("objects") ||
            !band["objects"].is_array())
            continue;
        for (const TJsonTree& object : band["objects"]) {
            if (!object.is_object()) continue;
            const TJsonTree left = object.value("left", TJsonTree(0.0));
            const TJsonTree right = object.value("width", TJsonTree(0.0));
            if (left.is_number() && right.is_number())
                width = std::max(width, left.get<double>() + right.get<double>());
        }
    }
    return width;
}

}  // namespace

namespace {

// One table's bands appended to the tree's, their names ending in ASuffix; the table's columns
// already a list.
void ExpandOne(TJsonTree& ATree, const TJsonTree& table, const TJsonTree& style,
               const std::string& s) {
    const std::string file = "table";
    const double rowHeight = style.value("rowHeight", 4.5);
    const double headerHeight = style.value("headerHeight", 5.5);
    const TJsonTree headerFont = style.value("headerFont", TJsonTree{{"bold", true}});
    const TJsonTree totalFont = style.value("totalFont", TJsonTree{{"bold", true}});
    const std::string dataset = table.value("dataset", "");
    const bool grid = table.value("grid", false);  // every title and cell framed

    TJsonTree header = {{"name", "CabecalhoTabela" + s}, {"type", "masterHeader"},
                        {"for", "DadosTabela" + s}, {"height", headerHeight}, {"reprint", true},
                        {"objects", TJsonTree::array()}};
    TJsonTree data = {{"name", "DadosTabela" + s}, {"type", "masterData"},
                      {"height", rowHeight}, {"stretch", true}, {"split", true},
                      {"objects", TJsonTree::array()}};
    if (!dataset.empty())
        data["dataset"] = dataset;
    TJsonTree summary = {{"name", "TotalTabela" + s}, {"type", "reportSummary"},
                         {"height", rowHeight + 1}, {"objects", TJsonTree::array()}};
    bool anyTotal = false;
    std::vector<TJsonTree> totalsOf;  // the total objects, one per totalled column

    // The table spans the width of the page header it prints under: the columns' widths are
    // their shares of it, but for the columns marked "fixed", which keep their millimetres.
    // Without a page header, or when the fixed columns alone are as wide, the widths stand.
    double fixedWidth = 0, shareWidth = 0;
    for (const TJsonTree& column : table["columns"]) {
        if (!column.is_object()) continue;
        (column.value("fixed", false) ? fixedWidth : shareWidth) += column.value("width", 30.0);
    }
    const double span = HeaderWidth(ATree);
    const double scale = span > fixedWidth + shareWidth && shareWidth > 0
                             ? (span - fixedWidth) / shareWidth
                             : 1.0;

    double left = 0;
    int index = 0;
    for (const TJsonTree& column : table["columns"]) {
        const std::string pointer = "/table/columns/" + std::to_string(index);
        if (!column.is_object() || !column.contains("expr") || !column["expr"].is_string())
            Fail(file, pointer + "/expr", "expressão esperada");
        const double width =
            column.value("width", 30.0) * (column.value("fixed", false) ? 1.0 : scale);
        const std::string n = std::to_string(++index);
        TJsonTree title = TextObject("Titulo" + n, left, width, headerHeight,
                                     column.value("title", ""));
        title["font"] = headerFont;
        title["frame"] = grid ? TJsonTree(true) : TJsonTree{{"bottom", true}};
        title["valign"] = "bottom";
        TJsonTree cell = TextObject("Coluna" + n, left, width, rowHeight,
                                    "[" + column["expr"].get<std::string>() + "]");
        cell["stretch"] = true;
        if (grid)
            cell["frame"] = true;
        for (const char* key : {"align", "format", "font", "shrink"})
            if (column.contains(key)) {
                cell[key] = column[key];
                if (std::string(key) == "align")
                    title[key] = column[key];
            }
        header["objects"].push_back(title);
        data["objects"].push_back(cell);
        if (column.contains("total")) {
            const std::string function = column["total"].get<std::string>();
            TJsonTree total = TextObject("Total" + n, left, width, rowHeight,
                                         "[" + function + "(" + column["expr"].get<std::string>() +
                                             ", DadosTabela" + s + ")]");
            if (function == "COUNT" || function == "count")
                total["text"] = "[COUNT(DadosTabela" + s + ")]";
            total["font"] = totalFont;
            for (const char* key : {"align", "format"})
                if (column.contains(key))
                    total[key] = column[key];
            totalsOf.push_back(total);
            anyTotal = true;
        }
        left += width;
    }

    // A caption over the column titles (an annex's group), inside the reprinted header.
    if (table.contains("caption")) {
        const double captionHeight = rowHeight + 1;
        for (TJsonTree& object : header["objects"]) object["top"] = captionHeight;
        TJsonTree caption = TextObject("Legenda" + s, 0, left, captionHeight,
                                       table["caption"].get<std::string>());
        caption["font"] = headerFont;
        caption["frame"] = grid ? TJsonTree(true) : TJsonTree{{"top", true}};
        caption["valign"] = "center";
        header["objects"].insert(header["objects"].begin(), caption);
        header["height"] = headerHeight + captionHeight;
    }
    TJsonTree bands = ATree.value("bands", TJsonTree::array());
    // Groups, outermost first: a header with the group's title and a footer with its totals.
    std::vector<TJsonTree> footers;
    if (table.contains("groups") || table.contains("group")) {
        TJsonTree groups = table.contains("groups") ? table["groups"] : TJsonTree::array();
        if (table.contains("group"))
            groups.push_back(table["group"]);
        int g = 0;
        for (const TJsonTree& group : groups) {
            const std::string n = std::to_string(++g);
            if (!group.is_object() || !group.contains("expr"))
                Fail(file, "/table/group", "expressão do grupo esperada");
            TJsonTree gh = {{"name", "GrupoTabela" + s + n}, {"type", "groupHeader"},
                            {"for", "DadosTabela" + s}, {"expr", group["expr"]},
                            {"height", rowHeight + 1}, {"keepTogether",
                                                        group.value("keepTogether", false)},
                            {"objects", TJsonTree::array()}};
            TJsonTree title = TextObject("TituloGrupo" + s + n, 0, left, rowHeight + 1,
                                         group.value("title", "[" + group["expr"].get<std::string>() + "]"));
            title["font"] = headerFont;
            gh["objects"].push_back(title);
            bands.push_back(gh);
            if (anyTotal) {
                TJsonTree gf = {{"name", "RodapeGrupo" + s + n}, {"type", "groupFooter"},
                                {"for", "GrupoTabela" + s + n}, {"height", rowHeight + 1},
                                {"objects", TJsonTree::array()}};
                TJsonTree label = TextObject("RotuloGrupo" + s + n, 0, left, rowHeight,
                                             group.value("totalTitle", "Total"));
                label["font"] = totalFont;
                gf["objects"].push_back(label);
                for (TJsonTree total : totalsOf) {
                    total["name"] = total["name"].get<std::string>() + "G" + n;
                    total["frame"] = TJsonTree{{"top", true}};
                    gf["objects"].push_back(total);
                }
                footers.insert(footers.begin(), gf);
            }
        }
    }
    bands.push_back(header);
    bands.push_back(data);
    for (TJsonTree& footer : footers) bands.push_back(footer);
    if (anyTotal) {
        TJsonTree label = TextObject("RotuloTotal" + s, 0, left, rowHeight,
                                     table.value("totalTitle", "Total geral"));
        label["font"] = totalFont;
        summary["objects"].push_back(label);
        for (TJsonTree total : totalsOf) {
            total["frame"] = TJsonTree{{"top", true}};
            summary["objects"].push_back(total);
        }
        bands.push_back(summary);
    }
    ATree["bands"] = bands;
}

bool IsNumber(TFieldType AType) {
    switch (AType) {
        case TFieldType::ftSmallint: case TFieldType::ftInteger: case TFieldType::ftWord:
        case TFieldType::ftFloat: case TFieldType::ftCurrency: case TFieldType::ftBCD:
        case TFieldType::ftAutoInc: case TFieldType::ftLargeint: case TFieldType::ftFMTBcd:
        case TFieldType::ftLongWord: case TFieldType::ftShortint: case TFieldType::ftByte:
        case TFieldType::ftExtended: case TFieldType::ftSingle:
            return true;
        default:
            return false;
    }
}

bool IsWhole(TFieldType AType) {
    switch (AType) {
        case TFieldType::ftSmallint: case TFieldType::ftInteger: case TFieldType::ftWord:
        case TFieldType::ftAutoInc: case TFieldType::ftLargeint: case TFieldType::ftLongWord:
        case TFieldType::ftShortint: case TFieldType::ftByte:
            return true;
        default:
            return false;
    }
}

std::string Upper(std::string AText) {
    for (char& c : AText)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return AText;
}

// The table's columns when it asks for "fields": one per field of its dataset.
TJsonTree FieldColumns(const TJsonTree& ATable, const std::vector<TFieldDef>& AFields) {
    const std::string dataset = ATable.value("dataset", "");
    const TJsonTree titles = ATable.value("titles", TJsonTree::object());
    // The table may set its cells' font and the shares of a text and of a number column (5 and
    // 2 unless it says), so that a wide annex keeps its figures on one line.
    const TJsonTree shares = ATable.value("shares", TJsonTree::object());
    const double textShare = shares.value("text", 5.0), numberShare = shares.value("number", 2.0);
    TJsonTree columns = TJsonTree::array();
    for (const TFieldDef& field : AFields) {
        const std::string upper = Upper(field.Name);
        if (upper == "NUMERO" || upper == "GRUPO" || upper == "INFORMACAOADICIONAL")
            continue;
        std::string title = field.Name;
        for (const char* prefix : {"COLUNADADO__", "COLUNA__"})
            if (upper.rfind(prefix, 0) == 0) {
                title = field.Name.substr(std::string(prefix).size());
                break;
            }
        std::replace(title.begin(), title.end(), '_', ' ');
        if (titles.contains(field.Name) && titles[field.Name].is_string())
            title = titles[field.Name].get<std::string>();
        TJsonTree column = {{"title", title}, {"expr", dataset + ".\"" + field.Name + "\""}};
        // Shares of the table's width (a text five parts to a number's two), small enough that
        // the table always stretches to the page header's width.
        if (IsNumber(field.Type)) {
            column["align"] = "right";
            column["width"] = numberShare;
            if (!IsWhole(field.Type))
                column["format"] = TJsonTree{{"kind", "number"}, {"pattern", "#,##0.00"}};
        } else {
            column["width"] = textShare;
        }
        if (ATable.contains("font"))
            column["font"] = ATable["font"];
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

void ExpandTable(TJsonTree& ATree) { ExpandTable(ATree, nullptr); }

void ExpandTable(TJsonTree& ATree, const TTableFields& AFields) {
    if (!ATree.contains("table") && !ATree.contains("tables"))
        return;
    const TJsonTree style = ATree.value("tableStyle", TJsonTree::object());
    ATree.erase("tableStyle");
    // The tables in order: "table" alone keeps the plain band names, those of "tables" are
    // numbered from 1 by their place.
    std::vector<std::pair<TJsonTree, std::string>> tables;
    if (ATree.contains("table")) {
        tables.push_back({ATree["table"], ""});
        ATree.erase("table");
    }
    if (ATree.contains("tables")) {
        const TJsonTree list = ATree["tables"];
        ATree.erase("tables");
        if (!list.is_array())
            Fail("table", "/tables", "lista de tabelas esperada");
        for (size_t i = 0; i < list.size(); ++i) tables.push_back({list[i], std::to_string(i + 1)});
    }
    for (auto& [table, suffix] : tables) {
        const std::string pointer = suffix.empty() ? "/table" : "/tables/" + suffix;
        if (!table.is_object() || !table.contains("columns"))
            Fail("table", pointer + "/columns", "lista de colunas esperada");
        if (table["columns"].is_string() && table["columns"].get<std::string>() == "fields") {
            // A dataset the report does not have leaves its table out.
            const auto fields = AFields ? AFields(table.value("dataset", "")) : std::nullopt;
            if (!fields)
                continue;
            table["columns"] = FieldColumns(table, *fields);
            if (table["columns"].empty())
                continue;
        }
        if (!table["columns"].is_array())
            Fail("table", pointer + "/columns", "lista de colunas esperada");
        ExpandOne(ATree, table, style, suffix);
    }
}

// ---------------------------------------------------------------------------------------------
// Compiling.

namespace {

struct TReader {
    const std::string& File;

    [[noreturn]] void Error(const std::string& APointer, const std::string& AWhat) const {
        Fail(File, APointer, AWhat);
    }
    void Only(const TJsonTree& AObject, const std::string& APointer,
              std::initializer_list<const char*> AKeys) const {
        if (!AObject.is_object())
            Error(APointer, "objeto esperado");
        for (auto it = AObject.begin(); it != AObject.end(); ++it) {
            bool known = false;
            for (const char* key : AKeys) known = known || it.key() == key;
            if (!known)
                Error(APointer + "/" + it.key(), "membro desconhecido");
        }
    }
    double Number(const TJsonTree& AObject, const std::string& APointer, const char* AKey,
                  double ADefault) const {
        if (!AObject.contains(AKey))
            return ADefault;
        const TJsonTree& value = AObject[AKey];
        if (!value.is_number())
            Error(APointer + "/" + AKey, "número esperado");
        return value.get<double>();
    }
    bool Bool(const TJsonTree& AObject, const std::string& APointer, const char* AKey,
              bool ADefault) const {
        if (!AObject.contains(AKey))
            return ADefault;
        if (!AObject[AKey].is_boolean())
            Error(APointer + "/" + AKey, "true ou false esperado");
        return AObject[AKey].get<bool>();
    }
    std::string Text(const TJsonTree& AObject, const std::string& APointer, const char* AKey,
                     const std::string& ADefault = "") const {
        if (!AObject.contains(AKey))
            return ADefault;
        if (!AObject[AKey].is_string())
            Error(APointer + "/" + AKey, "texto esperado");
        return AObject[AKey].get<std::string>();
    }
    std::shared_ptr<const TReportExpression> Expression(const TJsonTree& AObject,
                                                        const std::string& APointer,
                                                        const char* AKey) const {
        const std::string source = Text(AObject, APointer, AKey);
        if (!AObject.contains(AKey))
            return nullptr;
        try {
            return TReportExpression::Parse(source);
        } catch (const TReportError& e) {
            Error(APointer + "/" + AKey, e.what());
        }
    }
    TCompiledText TextTemplate(const std::string& ASource, const std::string& APointer) const {
        try {
            return TCompiledText{ASource, TReportTextTemplate::Parse(ASource)};
        } catch (const TReportError& e) {
            Error(APointer, e.what());
        }
    }
    TColor Color(const TJsonTree& AValue, const std::string& APointer) const {
        if (!AValue.is_string())
            Error(APointer, "cor \"#RRGGBB\" esperada");
        const std::string text = AValue.get<std::string>();
        if (text.size() != 7 || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            Error(APointer, "cor \"#RRGGBB\" esperada");
        auto channel = [&](int at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
        return TColor{channel(1), channel(3), channel(5), 1};
    }
    TFont Font(const TJsonTree& AValue, const std::string& APointer, const TFont& ABase) const {
        Only(AValue, APointer, {"family", "size", "bold", "italic", "underline", "color"});
        TFont font = ABase;
        font.Family = Text(AValue, APointer, "family", font.Family);
        font.SizePt = Number(AValue, APointer, "size", font.SizePt);
        if (font.SizePt <= 0 || font.SizePt > 200)
            Error(APointer + "/size", "tamanho de fonte fora de 0 a 200");
        font.Bold = Bool(AValue, APointer, "bold", font.Bold);
        font.Italic = Bool(AValue, APointer, "italic", font.Italic);
        font.Underline = Bool(AValue, APointer, "underline", font.Underline);
        if (AValue.contains("color"))
            font.Color = Color(AValue["color"], APointer + "/color");
        return font;
    }
    TFrame Frame(const TJsonTree& AValue, const std::string& APointer) const {
        TFrame frame;
        if (AValue.is_boolean()) {
            frame.Left = frame.Top = frame.Right = frame.Bottom = AValue.get<bool>();
            return frame;
        }
        Only(AValue, APointer, {"left", "top", "right", "bottom", "all", "width", "color"});
        const bool all = Bool(AValue, APointer, "all", false);
        frame.Left = Bool(AValue, APointer, "left", all);
        frame.Top = Bool(AValue, APointer, "top", all);
        frame.Right = Bool(AValue, APointer, "right", all);
        frame.Bottom = Bool(AValue, APointer, "bottom", all);
        frame.WidthPt = Number(AValue, APointer, "width", frame.WidthPt);
        if (AValue.contains("color"))
            frame.Color = Color(AValue["color"], APointer + "/color");
        return frame;
    }
    TReportFormat Format(const TJsonTree& AValue, const std::string& APointer) const {
        Only(AValue, APointer, {"kind", "pattern"});
        TReportFormat format;
        const std::string kind = Text(AValue, APointer, "kind", "text");
        if (kind == "number")
            format.Kind = TReportFormat::TKindOfFormat::Number;
        else if (kind == "date")
            format.Kind = TReportFormat::TKindOfFormat::Date;
        else if (kind != "text")
            Error(APointer + "/kind", "\"number\", \"date\" ou \"text\" esperado");
        format.Pattern = Text(AValue, APointer, "pattern",
                              kind == "number" ? "#,##0.00" : kind == "date" ? "dd/mm/yyyy" : "");
        return format;
    }
};

TBandKind BandKindOf(const TReader& AReader, const std::string& AName, const std::string& APointer) {
    static const std::pair<const char*, TBandKind> kinds[] = {
        {"pageHeader", TBandKind::PageHeader},       {"reportTitle", TBandKind::ReportTitle},
        {"masterHeader", TBandKind::MasterHeader},   {"masterData", TBandKind::MasterData},
        {"masterFooter", TBandKind::MasterFooter},   {"detailHeader", TBandKind::DetailHeader},
        {"detailData", TBandKind::DetailData},       {"detailFooter", TBandKind::DetailFooter},
        {"groupHeader", TBandKind::GroupHeader},     {"groupFooter", TBandKind::GroupFooter},
        {"reportSummary", TBandKind::ReportSummary}, {"pageFooter", TBandKind::PageFooter},
    };
    for (const auto& [name, kind] : kinds)
        if (AName == name)
            return kind;
    AReader.Error(APointer, "tipo de banda desconhecido: " + AName);
}

TTemplateObject CompileObject(const TReader& R, const TJsonTree& AObject, const std::string& P,
                              const TFont& ADefaultFont, const std::filesystem::path& AImages) {
    TTemplateObject object;
    const std::string type = R.Text(AObject, P, "type");
    object.Name = R.Text(AObject, P, "name");
    auto box = [&] {
        object.Box = TBox{R.Number(AObject, P, "left", 0), R.Number(AObject, P, "top", 0),
                          R.Number(AObject, P, "width", 0), R.Number(AObject, P, "height", 0)};
        if (object.Box.W < 0 || object.Box.H < 0)
            R.Error(P, "largura e altura não podem ser negativas");
    };
    box();
    object.Visible = R.Expression(AObject, P, "visible");
    if (type == "text" || type == "qrcode") {
        object.Type = type == "text" ? TTemplateObject::TType::Text : TTemplateObject::TType::QrCode;
        if (type == "text")
            R.Only(AObject, P, {"type", "name", "left", "top", "width", "height", "visible",
                                "text", "format", "font", "align", "valign", "wrap", "stretch",
                                "shrink", "frame", "fill", "padding", "link", "html"});
        else
            R.Only(AObject, P, {"type", "name", "left", "top", "width", "height", "visible",
                                "text"});
        object.Text = R.TextTemplate(R.Text(AObject, P, "text"), P + "/text");
        if (AObject.contains("format"))
            object.Format = R.Format(AObject["format"], P + "/format");
        object.Font = AObject.contains("font") ? R.Font(AObject["font"], P + "/font", ADefaultFont)
                                               : ADefaultFont;
        if (type == "text")
            object.Font.Html = R.Bool(AObject, P, "html", false);
        const std::string align = R.Text(AObject, P, "align", "left");
        object.HAlign = align == "center"    ? THAlign::Center
                        : align == "right"   ? THAlign::Right
                        : align == "justify" ? THAlign::Justify
                        : align == "left"    ? THAlign::Left
                                             : (R.Error(P + "/align", "alinhamento desconhecido"),
                                                THAlign::Left);
        const std::string valign = R.Text(AObject, P, "valign", "top");
        object.VAlign = valign == "center"   ? TVAlign::Center
                        : valign == "bottom" ? TVAlign::Bottom
                        : valign == "top"    ? TVAlign::Top
                                             : (R.Error(P + "/valign", "alinhamento desconhecido"),
                                                TVAlign::Top);
        object.WordWrap = R.Bool(AObject, P, "wrap", true);
        object.Stretch = R.Bool(AObject, P, "stretch", false);
        object.ShrinkMinPt = R.Number(AObject, P, "shrink", 0);
        if (object.ShrinkMinPt < 0)
            R.Error(P + "/shrink", "tamanho mínimo não pode ser negativo");
        if (AObject.contains("frame"))
            object.Frame = R.Frame(AObject["frame"], P + "/frame");
        if (AObject.contains("fill"))
            object.Fill = R.Color(AObject["fill"], P + "/fill");
        object.PaddingMm = R.Number(AObject, P, "padding", 0.5);
        if (AObject.contains("link"))
            object.Link = R.TextTemplate(R.Text(AObject, P, "link"), P + "/link");
    } else if (type == "line") {
        object.Type = TTemplateObject::TType::Line;
        R.Only(AObject, P, {"type", "name", "left", "top", "width", "height", "visible",
                            "lineWidth", "color"});
        object.LineWidthPt = R.Number(AObject, P, "lineWidth", 0.5);
        if (AObject.contains("color"))
            object.LineColor = R.Color(AObject["color"], P + "/color");
    } else if (type == "rect") {
        object.Type = TTemplateObject::TType::Rect;
        R.Only(AObject, P, {"type", "name", "left", "top", "width", "height", "visible",
                            "frame", "fill"});
        object.Frame.Left = object.Frame.Top = object.Frame.Right = object.Frame.Bottom = true;
        if (AObject.contains("frame"))
            object.Frame = R.Frame(AObject["frame"], P + "/frame");
        if (AObject.contains("fill"))
            object.Fill = R.Color(AObject["fill"], P + "/fill");
    } else if (type == "image") {
        object.Type = TTemplateObject::TType::Image;
        R.Only(AObject, P, {"type", "name", "left", "top", "width", "height", "visible",
                            "source", "keepAspect"});
        object.KeepAspect = R.Bool(AObject, P, "keepAspect", true);
        const std::string sp = P + "/source";
        if (!AObject.contains("source"))
            R.Error(sp, "origem da imagem esperada");
        const TJsonTree& source = AObject["source"];
        R.Only(source, sp, {"field", "variable", "file"});
        if (source.size() != 1)
            R.Error(sp, "uma origem: \"field\", \"variable\" ou \"file\"");
        if (source.contains("file")) {
            const std::string name = R.Text(source, sp, "file");
            const auto path = Inside(AImages, name, R.File, sp + "/file");
            std::ifstream in(TProgramFolder::ShippedFile(path), std::ios::binary);
            if (!in)
                throw TReportError("Arquivo não encontrado no servidor: " +
                                   TProgramFolder::Shown(path));
            std::stringstream bytes;
            bytes << in.rdbuf();
            object.ImageFile = LoadImage(bytes.str());
        } else {
            object.ImageExpression =
                R.Expression(source, sp, source.contains("field") ? "field" : "variable");
        }
    } else if (type == "chart") {
        object.Type = TTemplateObject::TType::Chart;
        R.Only(AObject, P, {"type", "name", "left", "top", "width", "height", "visible",
                            "kind", "dataset", "category", "series", "title", "font"});
        const std::string kind = R.Text(AObject, P, "kind", "bar");
        object.ChartKind = kind == "line"  ? TChartItem::TKind::Line
                           : kind == "pie" ? TChartItem::TKind::Pie
                           : kind == "bar" ? TChartItem::TKind::Bar
                                           : (R.Error(P + "/kind", "\"bar\", \"line\" ou \"pie\" esperado"),
                                              TChartItem::TKind::Bar);
        object.ChartDataSet = R.Text(AObject, P, "dataset");
        if (object.ChartDataSet.empty())
            R.Error(P + "/dataset", "conjunto de dados esperado");
        object.ChartCategory = R.Expression(AObject, P, "category");
        object.ChartTitle = R.Text(AObject, P, "title");
        object.Font = AObject.contains("font") ? R.Font(AObject["font"], P + "/font", ADefaultFont)
                                               : ADefaultFont;
        if (!AObject.contains("series") || !AObject["series"].is_array())
            R.Error(P + "/series", "lista de séries esperada");
        int s = 0;
        for (const TJsonTree& series : AObject["series"]) {
            const std::string sp = P + "/series/" + std::to_string(s++);
            R.Only(series, sp, {"name", "value", "color"});
            TTemplateObject::TSeries compiled;
            compiled.Name = R.Text(series, sp, "name");
            compiled.Value = R.Expression(series, sp, "value");
            if (!compiled.Value)
                R.Error(sp + "/value", "expressão esperada");
            if (series.contains("color"))
                compiled.Color = R.Color(series["color"], sp + "/color");
            object.ChartSeries.push_back(std::move(compiled));
        }
    } else {
        R.Error(P + "/type", "tipo de objeto desconhecido: " + type);
    }
    return object;
}

}  // namespace

const char* BandKindName(TBandKind AKind) {
    switch (AKind) {
        case TBandKind::PageHeader: return "pageHeader";
        case TBandKind::ReportTitle: return "reportTitle";
        case TBandKind::MasterHeader: return "masterHeader";
        case TBandKind::MasterData: return "masterData";
        case TBandKind::MasterFooter: return "masterFooter";
        case TBandKind::DetailHeader: return "detailHeader";
        case TBandKind::DetailData: return "detailData";
        case TBandKind::DetailFooter: return "detailFooter";
        case TBandKind::GroupHeader: return "groupHeader";
        case TBandKind::GroupFooter: return "groupFooter";
        case TBandKind::ReportSummary: return "reportSummary";
        case TBandKind::PageFooter: return "pageFooter";
    }
    return "";
}

TTemplate CompileTemplate(const TJsonTree& ATree, const std::string& AFileForErrors,
                          const std::filesystem::path& AImagesFolder) {
    const TReader R{AFileForErrors};
    R.Only(ATree, "", {"format", "title", "page", "font", "bands", "table", "tables", "tableStyle"});
    TTemplate result;
    result.Title = R.Text(ATree, "", "title");
    if (ATree.contains("page")) {
        const TJsonTree& page = ATree["page"];
        R.Only(page, "/page", {"size", "orientation", "width", "height", "margins"});
        const std::string size = R.Text(page, "/page", "size", "A4");
        if (size == "A4") {
            result.PageWidth = 210, result.PageHeight = 297;
        } else if (size == "A3") {
            result.PageWidth = 297, result.PageHeight = 420;
        } else if (size == "Letter") {
            result.PageWidth = 215.9, result.PageHeight = 279.4;
        } else if (size == "Legal") {
            result.PageWidth = 215.9, result.PageHeight = 355.6;
        } else if (size != "custom") {
            R.Error("/page/size", "tamanho de página desconhecido: " + size);
        }
        result.PageWidth = R.Number(page, "/page", "width", result.PageWidth);
        result.PageHeight = R.Number(page, "/page", "height", result.PageHeight);
        const std::string orientation = R.Text(page, "/page", "orientation", "portrait");
        if (orientation == "landscape")
            std::swap(result.PageWidth, result.PageHeight);
        else if (orientation != "portrait")
            R.Error("/page/orientation", "\"portrait\" ou \"landscape\" esperado");
        if (page.contains("margins")) {
            const TJsonTree& m = page["margins"];
            R.Only(m, "/page/margins", {"left", "top", "right", "bottom"});
            result.MarginLeft = R.Number(m, "/page/margins", "left", result.MarginLeft);
            result.MarginTop = R.Number(m, "/page/margins", "top", result.MarginTop);
            result.MarginRight = R.Number(m, "/page/margins", "right", result.MarginRight);
            result.MarginBottom = R.Number(m, "/page/margins", "bottom", result.MarginBottom);
        }
        if (result.PageWidth < 50 || result.PageHeight < 50 ||
            result.MarginLeft + result.MarginRight >= result.PageWidth - 20 ||
            result.MarginTop + result.MarginBottom >= result.PageHeight - 20)
            R.Error("/page", "página pequena demais para as margens");
    }
    if (ATree.contains("font"))
        result.Font = R.Font(ATree["font"], "/font", result.Font);
    if (ATree.contains("table"))
        R.Error("/table", "tabela não expandida");
    if (ATree.contains("tables"))
        R.Error("/tables", "tabela não expandida");
    if (!ATree.contains("bands"))
        return result;
    if (!ATree["bands"].is_array())
        R.Error("/bands", "lista de bandas esperada");
    std::set<std::string> names;
    int b = 0;
    for (const TJsonTree& band : ATree["bands"]) {
        const std::string P = "/bands/" + std::to_string(b++);
        R.Only(band, P, {"name", "type", "height", "condition", "dataset", "master", "for", "expr",
                         "keepTogether", "reprint", "stretch", "split", "columns",
                         "printOnFirstPage", "lastPageOnly", "startNewPage", "objects"});
        TTemplateBand compiled;
        compiled.Name = R.Text(band, P, "name");
        if (compiled.Name.empty())
            R.Error(P + "/name", "nome da banda esperado");
        if (!names.insert(compiled.Name).second)
            R.Error(P + "/name", "banda repetida: " + compiled.Name);
        compiled.Kind = BandKindOf(R, R.Text(band, P, "type"), P + "/type");
        compiled.Height = R.Number(band, P, "height", 0);
        if (compiled.Height < 0 || compiled.Height > result.PageHeight)
            R.Error(P + "/height", "altura fora da página");
        compiled.Condition = R.Expression(band, P, "condition");
        compiled.DataSet = R.Text(band, P, "dataset");
        compiled.Master = R.Text(band, P, "master");
        compiled.For = R.Text(band, P, "for");
        compiled.GroupExpression = R.Expression(band, P, "expr");
        if (compiled.Kind == TBandKind::GroupHeader && !compiled.GroupExpression)
            R.Error(P + "/expr", "expressão do grupo esperada");
        if (compiled.Kind == TBandKind::DetailData && compiled.DataSet.empty())
            R.Error(P + "/dataset", "conjunto de dados do detalhe esperado");
        compiled.KeepTogether = R.Bool(band, P, "keepTogether", false);
        compiled.Reprint = R.Bool(band, P, "reprint", false);
        compiled.Stretch = R.Bool(band, P, "stretch", false);
        compiled.Split = R.Bool(band, P, "split", false);
        compiled.Columns = static_cast<int>(R.Number(band, P, "columns", 1));
        if (compiled.Columns < 1 || compiled.Columns > 20)
            R.Error(P + "/columns", "colunas fora de 1 a 20");
        compiled.PrintOnFirstPage = R.Bool(band, P, "printOnFirstPage", true);
        compiled.LastPageOnly = R.Bool(band, P, "lastPageOnly", false);
        compiled.StartNewPage = R.Bool(band, P, "startNewPage", false);
        if (band.contains("objects")) {
            if (!band["objects"].is_array())
                R.Error(P + "/objects", "lista de objetos esperada");
            int o = 0;
            for (const TJsonTree& object : band["objects"])
                compiled.Objects.push_back(CompileObject(R, object, P + "/objects/" + std::to_string(o++),
                                                         result.Font, AImagesFolder));
        }
        result.Bands.push_back(std::move(compiled));
    }
    return result;
}

}  // namespace report
