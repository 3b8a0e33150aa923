#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/DataSet.hpp"
#include "reports/engine/ReportDocument.hpp"
#include "reports/engine/ReportExpression.hpp"

// A report template: the JSON tree of the format "torvane-report/1" (docs/areas/reports-engine.md),
// read strictly, its parent merged in, and compiled into the bands and objects the layout places.
namespace report {

using TJsonTree = nlohmann::ordered_json;

// Reads a template file and its parents. "parent" names a file relative to ATemplatesFolder;
// the child's members override the parent's, and bands (and the objects inside a band) with
// the same name merge, the child's members winning; new bands follow the parent's. Errors name
// the file and the JSON pointer: "Modelo de relatório inválido (Padrao/x.fr3, /bands/2/height):
// número esperado".
TJsonTree LoadTemplateTree(const std::filesystem::path& AFile,
                           const std::filesystem::path& ATemplatesFolder);
// The merge of a child tree over a parent tree, as LoadTemplateTree does it.
TJsonTree MergeTemplateTrees(const TJsonTree& AParent, const TJsonTree& AChild);
// A "table" member (the generic tabular report) turned into the bands it stands for: a
// reprinted column header, the groups with their footers, one data band and the totals. The
// tree is left as it is when it has no "table".
void ExpandTable(TJsonTree& ATree);
// The fields of a dataset of the report, for a table whose "columns" is "fields"; nullopt when
// the report has no dataset of that name.
using TTableFields = std::function<std::optional<std::vector<TFieldDef>>(const std::string&)>;
// The same, with "columns": "fields" (a column per field of the table's dataset: numbers to the
// right, decimals as "#,##0.00"; COLUNA__X and COLUNADADO__X titled X with "_" as a blank unless
// "titles" names them; NUMERO, GRUPO and INFORMACAOADICIONAL not printed) and "tables" (a list of
// tables, one after the other, their bands numbered by place: "CabecalhoTabela1",
// "DadosTabela1" ...; a "caption" over a table's titles; "grid": true frames every title and
// cell; a table of fields whose dataset the report lacks is left out).
void ExpandTable(TJsonTree& ATree, const TTableFields& AFields);

enum class TBandKind {
    PageHeader,
    ReportTitle,
    MasterHeader,
    MasterData,
    MasterFooter,
    DetailHeader,
    DetailData,
    DetailFooter,
    GroupHeader,
    GroupFooter,
    ReportSummary,
    PageFooter,
};
const char* BandKindName(TBandKind AKind);

// A text template or an expression with the source it came from.
struct TCompiledText {
    std::string Source;
    TReportTextTemplate Text;
};

struct TTemplateObject {
    enum class TType { Text, Line, Rect, Image, QrCode, Chart };
    TType Type = TType::Text;
    std::string Name;
    TBox Box;  // mm, relative to the band (and column)
    std::shared_ptr<const TReportExpression> Visible;  // null: always
    // text and qrcode
    TCompiledText Text;
    TReportFormat Format;
    TFont Font;
    THAlign HAlign = THAlign::Left;
    TVAlign VAlign = TVAlign::Top;
    bool WordWrap = true;
    bool Stretch = false;
    // An unwrapped text wider than its box is set smaller, down to this size in points, to
    // stay on one line; 0 (or a text still too wide) wraps it instead.
    double ShrinkMinPt = 0;
    TFrame Frame;
    std::optional<TColor> Fill;
    double PaddingMm = 0.5;
    std::optional<TCompiledText> Link;
    // line
    double LineWidthPt = 0.5;
    TColor LineColor;
    // image: one source
    std::shared_ptr<const TReportExpression> ImageExpression;  // a field or variable with bytes
    std::shared_ptr<const TImage> ImageFile;                   // a file, read once
    bool KeepAspect = true;
    // chart
    TChartItem::TKind ChartKind = TChartItem::TKind::Bar;
    std::string ChartDataSet;
    std::shared_ptr<const TReportExpression> ChartCategory;
    struct TSeries {
        std::string Name;
        std::shared_ptr<const TReportExpression> Value;
        std::optional<TColor> Color;
    };
    std::vector<TSeries> ChartSeries;
    std::string ChartTitle;
};

struct TTemplateBand {
    std::string Name;
    TBandKind Kind = TBandKind::MasterData;
    double Height = 0;  // mm
    std::shared_ptr<const TReportExpression> Condition;  // null: always printed
    std::string DataSet;  // data bands; empty: the main dataset (master) / none
    std::string Master;   // detail data: its master band's name
    std::string For;      // headers/footers: their data band; group footers: their group header
    std::shared_ptr<const TReportExpression> GroupExpression;  // group headers
    bool KeepTogether = false;
    bool Reprint = false;       // headers: again at the top of each new page
    bool Stretch = false;       // grows with its stretching texts
    bool Split = false;         // may be split across pages when taller than the space left
    int Columns = 1;            // data bands and the dataset-repeating page footer
    bool PrintOnFirstPage = true;   // page headers and footers
    bool LastPageOnly = false;      // page footers printed only on the last page
    bool StartNewPage = false;      // data/group headers: a new page before each
    std::vector<TTemplateObject> Objects;
};

struct TTemplate {
    std::string Title;
    double PageWidth = 210, PageHeight = 297;  // mm, orientation applied
    double MarginLeft = 10, MarginTop = 10, MarginRight = 10, MarginBottom = 10;
    TFont Font;
    std::vector<TTemplateBand> Bands;  // in template order
};

// Compiles a merged tree (parents merged, table expanded). AImagesFolder resolves the "file"
// source of images. Errors as LoadTemplateTree's, naming AFileForErrors.
TTemplate CompileTemplate(const TJsonTree& ATree, const std::string& AFileForErrors,
                          const std::filesystem::path& AImagesFolder);

}  // namespace report
