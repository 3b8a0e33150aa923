#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reports/engine/ReportDocument.hpp"
#include "reports/engine/ReportTemplate.hpp"

// Lays a compiled template out over its data into pages. Pass one counts the pages (for
// TotalPages) and records the totals that headers show before their rows, keeping no page; pass
// two builds the document the writers render.
//
// How bands are used (docs/areas/reports-engine.md, "Bands"):
//   - every page: its page headers at the top (printOnFirstPage), its page footers at the
//     bottom; footers with lastPageOnly only on the last page (a page is added when they do not
//     fit under the last rows);
//   - once: the report titles, then every master data band in template order with its headers,
//     groups, rows, details and footers, then the report summaries;
//   - a master data band runs over its dataset (or the main one); one without any dataset
//     prints once; a detail band runs over its dataset for each row of its master;
//   - a band with a condition prints only where it holds; a reprinted header comes again at the
//     top of each page its rows continue on; a kept-together group moves whole to a new page
//     when it does not fit where it starts but fits a page; a stretching band grows with its
//     stretching texts (which all take the band's height) and, when it may split, the part that
//     does not fit continues on the next page;
//   - a data band with columns places its rows across, then down; a title, summary or footer band
//     with a dataset repeats its objects once per row, across its columns;
//   - keep-with: a group header goes with the first row of its group, a group footer with its
//     last row, and the report summaries with the last row of the last master band (with the
//     footers between): when they do not fit together, they move to the next page together.
namespace report {

// The rows of one dataset, as the layout walks them.
class IReportDataSet {
public:
    virtual ~IReportDataSet() = default;
    virtual void First() = 0;
    virtual bool Eof() = 0;
    virtual void Next() = 0;
    // The 0-based current row; MoveTo returns to a row seen before.
    virtual int RecNo() = 0;
    virtual void MoveTo(int ARecNo) = 0;
    // Makes ARecNo current only to read it (the layout looks at the next row to know whether
    // a group ends): nothing that reacts to a move runs (after-scroll handlers, the refresh of
    // details), and the caller comes back to the row it left the same way.
    virtual void LookAt(int ARecNo) { MoveTo(ARecNo); }
    // Null without a current row; throws TReportError("Campo desconhecido: D.F") for a field the
    // dataset does not have.
    virtual TReportValue Field(const std::string& AField) = 0;
};

// The datasets and variables of one report.
class ILayoutData {
public:
    virtual ~ILayoutData() = default;
    // nullptr for a name the report does not have.
    virtual IReportDataSet* DataSet(const std::string& AName) = 0;
    // The dataset of a master data band that names none; empty for none.
    virtual std::string MainDataSet() = 0;
    virtual std::optional<TReportValue> Variable(const std::string& AName) = 0;
};

// Throws TReportError for a band the template links wrongly (a footer of no group, a detail of
// no master) or a dataset it names and the data does not have.
TDocument LayoutReport(const TTemplate& ATemplate, ILayoutData& AData, bool ADoublePass,
                       std::vector<std::string>* AOverflows = nullptr);

// The same, handing each page to ASink as soon as it is finished (its footers placed) instead of
// keeping it: a writer that takes pages one by one holds one page of the report at a time. The
// sink's document has no pages of its own; its title and the like are the caller's.
// With AOverflows, every text the pages show outside its place is recorded there, one line
// each ("página 2, banda DadosTabela, Coluna3: \"...\" cortado pela sua caixa"): a text cut
// by its box (a page footer's, which keeps its height, or a line that cannot wrap), a text
// running over the band below, a band taller than a page's body.
using TPageSink = std::function<void(TPage&& APage)>;
void LayoutReport(const TTemplate& ATemplate, ILayoutData& AData, bool ADoublePass,
                  const TPageSink& ASink, std::vector<std::string>* AOverflows = nullptr);

}  // namespace report
