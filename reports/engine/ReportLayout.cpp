#include "reports/engine/ReportLayout.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "framework/Charset.hpp"
#include "framework/Logs.hpp"
#include "reports/engine/ReportImage.hpp"
#include "reports/engine/ReportText.hpp"

namespace report {

namespace {

constexpr double kEpsilon = 0.01;  // mm
constexpr double kUsefulRoom = 2;   // mm: less of a page holds no part of a band

// ---------------------------------------------------------------------------------------------
// The band structure: which headers, groups, details and footers belong to which data band.

struct TDataNode {
    const TTemplateBand* Band = nullptr;
    std::vector<const TTemplateBand*> Headers;  // masterHeader / detailHeader
    std::vector<const TTemplateBand*> Footers;
    std::vector<const TTemplateBand*> Groups;   // outermost first
    std::map<const TTemplateBand*, const TTemplateBand*> GroupFooters;  // header -> footer
    std::vector<TDataNode> Details;
};

struct TStructure {
    std::vector<const TTemplateBand*> PageHeaders, Titles, Summaries, PageFooters;
    std::vector<TDataNode> Masters;
    const TTemplateBand* FirstMaster = nullptr;
};

bool IsData(TBandKind K) { return K == TBandKind::MasterData || K == TBandKind::DetailData; }

[[noreturn]] void Wrong(const TTemplateBand& ABand, const std::string& AWhat) {
    throw TReportError("Modelo de relatório inválido (banda " + ABand.Name + "): " + AWhat);
}

TStructure BuildStructure(const TTemplate& ATemplate) {
    TStructure s;
    const auto& bands = ATemplate.Bands;
    auto byName = [&](const std::string& AName) -> const TTemplateBand* {
        for (const auto& b : bands)
            if (b.Name == AName)
                return &b;
        return nullptr;
    };
    // The data band a header or group stands before (the next one), a footer after (the last one).
    auto nextData = [&](size_t AIndex) -> const TTemplateBand* {
        for (size_t i = AIndex + 1; i < bands.size(); ++i)
            if (IsData(bands[i].Kind))
                return &bands[i];
        return nullptr;
    };
    auto previousData = [&](size_t AIndex) -> const TTemplateBand* {
        for (size_t i = AIndex; i-- > 0;)
            if (IsData(bands[i].Kind))
                return &bands[i];
        return nullptr;
    };
    std::map<const TTemplateBand*, TDataNode> nodes;
    std::vector<const TTemplateBand*> dataOrder;
    for (const auto& b : bands)
        if (IsData(b.Kind)) {
            nodes[&b].Band = &b;
            dataOrder.push_back(&b);
        }
    std::map<const TTemplateBand*, const TTemplateBand*> groupOf;  // group header -> data band
    for (size_t i = 0; i < bands.size(); ++i) {
        const TTemplateBand& b = bands[i];
        auto target = [&](bool ABefore) -> TDataNode& {
            const TTemplateBand* data = b.For.empty() ? (ABefore ? nextData(i) : previousData(i))
                                                      : byName(b.For);
            if (!data || !IsData(data->Kind))
                Wrong(b, "sem banda de dados");
            return nodes[data];
        };
        switch (b.Kind) {
            case TBandKind::PageHeader: s.PageHeaders.push_back(&b); break;
            case TBandKind::ReportTitle: s.Titles.push_back(&b); break;
            case TBandKind::ReportSummary: s.Summaries.push_back(&b); break;
            case TBandKind::PageFooter: s.PageFooters.push_back(&b); break;
            case TBandKind::MasterHeader:
            case TBandKind::DetailHeader: target(true).Headers.push_back(&b); break;
            case TBandKind::MasterFooter:
            case TBandKind::DetailFooter: target(false).Footers.push_back(&b); break;
            case TBandKind::GroupHeader: {
                TDataNode& node = target(true);
                node.Groups.push_back(&b);
                groupOf[&b] = node.Band;
                break;
            }
            case TBandKind::GroupFooter: {
                const TTemplateBand* header = nullptr;
                if (!b.For.empty()) {
                    header = byName(b.For);
                } else {
                    // The innermost group opened before this footer that has no footer yet.
                    for (size_t j = i; j-- > 0 && !header;)
                        if (bands[j].Kind == TBandKind::GroupHeader) {
                            const TDataNode& node = nodes[groupOf[&bands[j]]];
                            if (!node.GroupFooters.count(&bands[j]))
                                header = &bands[j];
                        }
                }
                if (!header || header->Kind != TBandKind::GroupHeader || !groupOf.count(header))
                    Wrong(b, "rodapé sem cabeçalho de grupo");
                nodes[groupOf[header]].GroupFooters[header] = &b;
                break;
            }
            default: break;
        }
    }
    // Details under their masters, masters in template order.
    std::function<TDataNode(const TTemplateBand*)> assemble = [&](const TTemplateBand* ABand) {
        TDataNode node = nodes[ABand];
        for (const TTemplateBand* d : dataOrder) {
            if (d->Kind != TBandKind::DetailData)
                continue;
            const TTemplateBand* master = d->Master.empty() ? nullptr : byName(d->Master);
            if (d->Master.empty()) {
                for (size_t i = 0; i < bands.size(); ++i)
                    if (&bands[i] == d)
                        master = previousData(i);
                while (master && master->Kind == TBandKind::DetailData && master->Master.empty() &&
                       master != ABand)
                    break;
            }
            if (!master)
                Wrong(*d, "detalhe sem banda mestre");
            if (master == ABand)
                node.Details.push_back(assemble(d));
        }
        return node;
    };
    for (const TTemplateBand* d : dataOrder)
        if (d->Kind == TBandKind::MasterData) {
            if (!s.FirstMaster)
                s.FirstMaster = d;
            s.Masters.push_back(assemble(d));
        }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Aggregates: each call keeps its running value for the data band it counts.

struct TAccumulator {
    const TAggregateCall* Call = nullptr;
    const TTemplateBand* Data = nullptr;  // whose rows it counts
    bool InHeader = false;                // shows the final value of pass one
    bool PerPage = false;                 // page footers: reset on each page
    TReportValue Sum;
    TReportValue Min, Max;
    int64_t Count = 0;
    bool Started = false;
    std::vector<TReportValue> Finals;  // pass one's final value of each instance
    size_t Instance = 0;

    TReportValue Current() const {
        const std::string& f = Call->Function;
        if (f == "SUM")
            return Count ? Sum : TReportValue::Integer(0);
        if (f == "COUNT")
            return TReportValue::Integer(Count);
        if (f == "AVG")
            return Count ? Sum / TReportValue::Integer(Count) : TReportValue();
        if (f == "MIN")
            return Min;
        return Max;
    }
    void Reset(bool AFirstPass) {
        if (Started && AFirstPass)
            Finals.push_back(Current());
        if (Started)
            ++Instance;
        Started = true;
        Sum = Min = Max = TReportValue();
        Count = 0;
    }
    void Add(const TReportValue& AValue) {
        ++Count;
        if (Call->Function == "COUNT")
            return;
        Sum = Count == 1 ? AValue : Sum + AValue;
        if (Count == 1 || TReportValue::Compare(AValue, Min) < 0)
            Min = AValue;
        if (Count == 1 || TReportValue::Compare(AValue, Max) > 0)
            Max = AValue;
    }
};

// ---------------------------------------------------------------------------------------------

struct TRendered {
    const TTemplateBand* Band = nullptr;
    double Height = 0;
    std::vector<TItem> Items;  // y relative to the band's top
};

class TLayout : public IReportScope {
public:
    TLayout(const TTemplate& ATemplate, ILayoutData& AData)
        : T(ATemplate), Data(AData), S(BuildStructure(ATemplate)) {
        BodyLeft = T.MarginLeft;
        BodyWidth = T.PageWidth - T.MarginLeft - T.MarginRight;
        for (const TTemplateBand* f : S.PageFooters)
            if (!f->LastPageOnly)
                FooterHeight += f->Height;
        SetUpAccumulators();
    }

    // With ASink, each finished page goes to it and is dropped, so the document holds one page
    // at a time; without one the pages stay in the returned document.
    TDocument Run(bool AFirstPass, int ATotalPages, const TPageSink* ASink = nullptr) {
        FirstPass = AFirstPass;
        TotalPages = ATotalPages;
        Sink = ASink;
        TailKeeps = 0;
        Reprints.clear();
        Doc = TDocument{};
        Page = 0;
        for (auto& [call, acc] : Accumulators) {
            acc.Sum = acc.Min = acc.Max = TReportValue();
            acc.Count = 0;
            acc.Started = false;
            acc.Instance = 0;
            if (AFirstPass)
                acc.Finals.clear();
        }
        NewPage(true);
        for (const TTemplateBand* b : S.Titles) PlaceBand(*b);
        for (const TDataNode& master : S.Masters) RunData(master, &master == &S.Masters.back());
        // Summaries see the last row of the main dataset.
        for (const TTemplateBand* b : S.Summaries) PlaceBand(*b);
        for (; TailKeeps > 0; --TailKeeps) {
            FlushReprints = &TailReprints;
            EndKeep();
            FlushReprints = nullptr;
        }
        FinishReport();
        if (Sink && !Doc.Pages.empty()) {
            (*Sink)(std::move(Doc.Pages.back()));
            Doc.Pages.clear();
        }
        if (AFirstPass)
            for (auto& [call, acc] : Accumulators)
                if (acc.Started)
                    acc.Finals.push_back(acc.Current());
        return std::move(Doc);
    }

    // The pages the last run made.
    int PageCount() const { return Page; }

    // IReportScope
    TReportValue Field(const std::string& ADataSet, const std::string& AField) override {
        IReportDataSet* ds = Data.DataSet(ADataSet);
        if (!ds)
            throw TReportError("Conjunto de dados desconhecido: " + ADataSet);
        return ds->Field(AField);
    }
    TReportValue Variable(const std::string& AName) override {
        if (AName == "Page")
            return TReportValue::Integer(Page);
        if (AName == "TotalPages")
            return TReportValue::Integer(FirstPass ? 0 : TotalPages);
        if (AName == "Line")
            return TReportValue::Integer(Line);
        if (auto value = Data.Variable(AName))
            return *value;
        throw TReportError("Variável desconhecida: " + AName);
    }
    TReportValue Aggregate(const TAggregateCall& ACall) override {
        auto found = Accumulators.find(&ACall);
        if (found == Accumulators.end())
            throw TReportError("Agregado fora de uma banda: " + ACall.Function);
        TAccumulator& acc = found->second;
        if (acc.InHeader && !FirstPass) {
            const size_t i = acc.Instance;
            return i < acc.Finals.size() ? acc.Finals[i] : acc.Current();
        }
        return acc.Current();
    }

private:
    // Which data band an aggregate of a band counts when it names none.
    const TTemplateBand* DefaultDataOf(const TTemplateBand& ABand) {
        std::function<const TTemplateBand*(const TDataNode&)> find =
            [&](const TDataNode& n) -> const TTemplateBand* {
            if (n.Band == &ABand)
                return n.Band;
            for (auto* h : n.Headers)
                if (h == &ABand)
                    return n.Band;
            for (auto* f : n.Footers)
                if (f == &ABand)
                    return n.Band;
            for (auto* g : n.Groups)
                if (g == &ABand)
                    return n.Band;
            for (auto& [g, f] : n.GroupFooters)
                if (f == &ABand)
                    return n.Band;
            for (const TDataNode& d : n.Details)
                if (auto* r = find(d))
                    return r;
            return nullptr;
        };
        for (const TDataNode& m : S.Masters)
            if (auto* r = find(m))
                return r;
        return S.FirstMaster;
    }

    const TTemplateBand* DataBandNamed(const std::string& AName, const TTemplateBand& AIn) {
        for (const auto& b : T.Bands)
            if (b.Name == AName) {
                if (!IsData(b.Kind))
                    Wrong(AIn, "agregado sobre banda que não é de dados: " + AName);
                return &b;
            }
        Wrong(AIn, "agregado sobre banda desconhecida: " + AName);
    }

    void SetUpAccumulators() {
        for (const auto& band : T.Bands) {
            auto add = [&](const TAggregateCall* ACall) {
                TAccumulator acc;
                acc.Call = ACall;
                acc.Data = ACall->Band.empty() ? DefaultDataOf(band) : DataBandNamed(ACall->Band, band);
                acc.InHeader = band.Kind == TBandKind::GroupHeader ||
                               band.Kind == TBandKind::MasterHeader ||
                               band.Kind == TBandKind::DetailHeader ||
                               band.Kind == TBandKind::ReportTitle;
                acc.PerPage = band.Kind == TBandKind::PageFooter ||
                              band.Kind == TBandKind::PageHeader;
                Accumulators[ACall] = acc;
                ResetOwner[ACall] = &band;
            };
            for (const auto& o : band.Objects) {
                for (const TAggregateCall* c : o.Text.Text.Aggregates()) add(c);
                if (o.Visible)
                    for (const TAggregateCall& c : o.Visible->Aggregates()) add(&c);
            }
            if (band.Condition)
                for (const TAggregateCall& c : band.Condition->Aggregates()) add(&c);
        }
    }

    // A group (or data header) starts: the aggregates of its header and footer start again.
    void ResetFor(const TTemplateBand* AHeader, const TTemplateBand* AFooter) {
        for (auto& [call, acc] : Accumulators) {
            const TTemplateBand* owner = ResetOwner[call];
            if (owner == AHeader || (AFooter && owner == AFooter))
                acc.Reset(FirstPass);
        }
    }

    void Accumulate(const TTemplateBand* AData) {
        for (auto& [call, acc] : Accumulators) {
            if (acc.Data != AData)
                continue;
            if (!acc.Started)
                acc.Started = true;
            acc.Add(call->Argument ? call->Argument->Evaluate(*this) : TReportValue::Integer(1));
        }
    }

    // --- data ----------------------------------------------------------------------------

    IReportDataSet* DataSetOf(const TTemplateBand& ABand) {
        std::string name = ABand.DataSet;
        if (name.empty() && ABand.Kind == TBandKind::MasterData)
            name = Data.MainDataSet();
        if (name.empty())
            return nullptr;
        IReportDataSet* ds = Data.DataSet(name);
        if (!ds)
            Wrong(ABand, "conjunto de dados desconhecido: " + name);
        return ds;
    }

    std::vector<TReportValue> GroupValues(const TDataNode& ANode) {
        std::vector<TReportValue> values;
        for (const TTemplateBand* g : ANode.Groups) values.push_back(g->GroupExpression->Evaluate(*this));
        return values;
    }

    void OpenGroups(const TDataNode& ANode, size_t AFrom) {
        for (size_t i = AFrom; i < ANode.Groups.size(); ++i) {
            const TTemplateBand* g = ANode.Groups[i];
            auto footer = ANode.GroupFooters.find(g);
            ResetFor(g, footer == ANode.GroupFooters.end() ? nullptr : footer->second);
            if (g->KeepTogether)
                BeginKeep();
            if (g->StartNewPage && (BodyHasRows || i > AFrom))
                NewPage(false);
            PlaceBand(*g);
            if (g->Reprint)
                Reprints.push_back(g);
        }
    }

    void CloseGroups(const TDataNode& ANode, size_t AFrom) {
        for (size_t i = ANode.Groups.size(); i-- > AFrom;) {
            const TTemplateBand* g = ANode.Groups[i];
            auto footer = ANode.GroupFooters.find(g);
            if (footer != ANode.GroupFooters.end())
                PlaceBand(*footer->second);
            if (g->Reprint && !Reprints.empty() && Reprints.back() == g)
                Reprints.pop_back();
            if (g->KeepTogether)
                EndKeep();
        }
    }

    // Where the current row stands among the rows of ANode's dataset: the outermost group that
    // ends with it (Groups.size() when none does) and whether it is the last row. It only looks
    // at the next row, and is back on the current one after.
    struct TRowEnd {
        size_t Changed = 0;
        bool Last = false;
    };
    TRowEnd EndsHere(const TDataNode& ANode, IReportDataSet& ADataSet) {
        const int here = ADataSet.RecNo();
        const std::vector<TReportValue> before = GroupValues(ANode);
        ADataSet.LookAt(here + 1);
        TRowEnd end{ANode.Groups.size(), ADataSet.Eof()};
        if (end.Last) {
            end.Changed = 0;
        } else {
            const std::vector<TReportValue> after = GroupValues(ANode);
            for (size_t i = 0; i < after.size(); ++i)
                if (TReportValue::Compare(before[i], after[i]) != 0) {
                    end.Changed = i;
                    break;
                }
        }
        ADataSet.LookAt(here);
        return end;
    }

    bool HasGroupFooter(const TDataNode& ANode, size_t AFrom) const {
        for (size_t i = AFrom; i < ANode.Groups.size(); ++i)
            if (ANode.GroupFooters.count(ANode.Groups[i]))
                return true;
        return false;
    }

    // The rows of a data band with its headers, groups and footers. Keep-with rules: a group
    // header stays with the first row of its group (both move to the next page when they do not
    // fit together), a group footer with the last row of its group; the last row of the last
    // master band also holds on to its footers and the report summaries (the grand total), which
    // Run places before letting them go (ALastMaster).
    void RunData(const TDataNode& ANode, bool ALastMaster = false) {
        const TTemplateBand& band = *ANode.Band;
        IReportDataSet* ds = DataSetOf(band);
        for (const TTemplateBand* h : ANode.Headers) {
            ResetFor(h, nullptr);
            PlaceBand(*h);
            if (h->Reprint)
                Reprints.push_back(h);
        }
        for (const TTemplateBand* f : ANode.Footers) ResetFor(f, nullptr);
        const int savedLine = Line;
        Line = 0;
        bool tailKept = false;
        if (!ds) {
            Line = 1;
            Accumulate(&band);
            RunRow(ANode);
        } else {
            const bool groupFooters = !ANode.GroupFooters.empty();
            const bool tail = ALastMaster && (!S.Summaries.empty() || !ANode.Footers.empty() || groupFooters);
            ds->First();
            bool first = true;
            bool headerKept = false;  // a keep begun before the groups that open at this row
            int last = -1;
            while (!ds->Eof()) {
                if (first) {
                    if (!ANode.Groups.empty()) {
                        BeginKeep();
                        headerKept = true;
                    }
                    OpenGroups(ANode, 0);
                    first = false;
                }
                bool footerKept = false;
                if (groupFooters || tail) {
                    const TRowEnd end = EndsHere(ANode, *ds);
                    tailKept = tail && end.Last;
                    footerKept = tailKept || (end.Changed < ANode.Groups.size() &&
                                              HasGroupFooter(ANode, end.Changed));
                    if (footerKept)
                        BeginKeep();
                }
                ++Line;
                Accumulate(&band);
                RunRow(ANode);
                if (headerKept) {
                    EndKeep();
                    headerKept = false;
                }
                last = ds->RecNo();
                const std::vector<TReportValue> before =
                    ANode.Groups.empty() ? std::vector<TReportValue>{} : GroupValues(ANode);
                ds->MoveTo(last);
                ds->Next();
                size_t changed = ANode.Groups.size();
                if (!ANode.Groups.empty() && ds->Eof()) {
                    changed = 0;
                } else if (!ANode.Groups.empty()) {
                    const std::vector<TReportValue> after = GroupValues(ANode);
                    for (size_t i = 0; i < after.size(); ++i)
                        if (TReportValue::Compare(before[i], after[i]) != 0) {
                            changed = i;
                            break;
                        }
                }
                if (changed < ANode.Groups.size()) {
                    const bool eof = ds->Eof();
                    ds->MoveTo(last);  // footers show the group's last row
                    CloseGroups(ANode, changed);
                    if (footerKept && !tailKept) {
                        EndKeep();
                        footerKept = false;
                    }
                    ds->MoveTo(last + 1);
                    if (!eof) {
                        BeginKeep();
                        headerKept = true;
                        OpenGroups(ANode, changed);
                    }
                }
                if (footerKept && !tailKept)
                    EndKeep();
            }
            FlushColumns();
            if (last >= 0)
                ds->MoveTo(last);  // footers and summaries see the last row
        }
        FlushColumns();
        for (const TTemplateBand* f : ANode.Footers) PlaceBand(*f);
        if (tailKept) {
            // The kept tail may move to a new page after this band's reprinted headers are gone:
            // that page still shows them over the row.
            TailReprints = Reprints;
            ++TailKeeps;
        }
        for (const TTemplateBand* h : ANode.Headers)
            if (h->Reprint && !Reprints.empty() && Reprints.back() == h)
                Reprints.pop_back();
        Line = savedLine;
    }

    void RunRow(const TDataNode& ANode) {
        const TTemplateBand& band = *ANode.Band;
        if (band.KeepTogether && !ANode.Details.empty())
            BeginKeep();
        if (band.Columns > 1)
            PlaceColumn(band);
        else
            PlaceBand(band);
        for (const TDataNode& detail : ANode.Details) RunData(detail);
        if (band.KeepTogether && !ANode.Details.empty())
            EndKeep();
    }

    // --- rendering a band ------------------------------------------------------------------

    bool Holds(const std::shared_ptr<const TReportExpression>& ACondition) {
        return !ACondition || ACondition->Evaluate(*this).AsBoolean();
    }

    std::shared_ptr<const TImage> ImageOf(const TTemplateObject& AObject) {
        if (AObject.ImageFile)
            return AObject.ImageFile;
        const TReportValue value = AObject.ImageExpression->Evaluate(*this);
        if (value.IsNull())
            return nullptr;
        std::string bytes = value.Kind() == TReportValue::TKind::Text ? value.AsText() : "";
        if (bytes.empty())
            return nullptr;
        const size_t key = std::hash<std::string>{}(bytes);
        auto cached = Images.find(key);
        if (cached != Images.end())
            return cached->second;
        std::shared_ptr<const TImage> image;
        try {
            image = LoadImage(std::move(bytes));
        } catch (const TReportError& e) {
            // A picture in a format the writers do not know prints as nothing, once logged.
            TLibFunctions::PrintLogs(Tlogs{"[TReportLayout.Imagem]", AObject.Name + ": " + e.what()},
                                     false);
        }
        Images[key] = image;
        return image;
    }

    TChartItem Chart(const TTemplateObject& AObject, const TBox& ABox) {
        TChartItem chart;
        chart.Box = ABox;
        chart.Kind = AObject.ChartKind;
        chart.Title = AObject.ChartTitle;
        chart.Font = AObject.Font;
        IReportDataSet* ds = Data.DataSet(AObject.ChartDataSet);
        if (!ds)
            throw TReportError("Conjunto de dados desconhecido: " + AObject.ChartDataSet);
        for (const auto& s : AObject.ChartSeries) chart.Series.push_back(TChartSeries{s.Name, {}, s.Color});
        const int saved = ds->Eof() ? -1 : ds->RecNo();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            chart.Categories.push_back(AObject.ChartCategory ? AObject.ChartCategory->Evaluate(*this).AsText()
                                                             : std::to_string(chart.Categories.size() + 1));
            for (size_t i = 0; i < AObject.ChartSeries.size(); ++i)
                chart.Series[i].Values.push_back(AObject.ChartSeries[i].Value->Evaluate(*this).AsFloat());
        }
        if (saved >= 0)
            ds->MoveTo(saved);
        return chart;
    }

    // The band's objects at AOffsetX, y relative to the band.
    TRendered Render(const TTemplateBand& ABand, double AOffsetX) {
        TRendered r;
        r.Band = &ABand;
        r.Height = ABand.Height;
        std::vector<size_t> stretched;
        std::vector<TFit> fits;  // one per item
        r.Items.reserve(ABand.Objects.size());
        fits.reserve(ABand.Objects.size());
        for (const TTemplateObject& o : ABand.Objects) {
            if (!Holds(o.Visible))
                continue;
            fits.resize(r.Items.size());
            fits.push_back(TFit{&o});
            const TBox box{BodyLeft + AOffsetX + o.Box.X, o.Box.Y, o.Box.W, o.Box.H};
            switch (o.Type) {
                case TTemplateObject::TType::Text: {
                    TTextItem item;
                    item.Box = box;
                    item.Font = o.Font;
                    item.HAlign = o.HAlign;
                    item.VAlign = o.VAlign;
                    item.WordWrap = o.WordWrap;
                    item.Frame = o.Frame;
                    item.Fill = o.Fill;
                    item.PaddingMm = o.PaddingMm;
                    if (o.Text.Text.IsSingleExpression()) {
                        item.Value = o.Text.Text.EvaluateSingle(*this);
                        item.HasValue = true;
                        item.Text = FormatReportValue(item.Value, o.Format);
                        item.Decimals = FormatDecimals(o.Format);
                    } else {
                        item.Text = o.Text.Text.Render(*this, o.Format);
                    }
                    if (o.Link)
                        item.Link = o.Link->Text.Render(*this, TReportFormat{});
                    fits.back().Needed = FitText(item, o);
                    if (o.Stretch && ABand.Stretch)
                        stretched.push_back(r.Items.size());
                    r.Items.emplace_back(std::move(item));
                    break;
                }
                case TTemplateObject::TType::Line:
                    r.Items.emplace_back(TLineItem{box.X, box.Y, box.X + box.W, box.Y + box.H,
                                                   o.LineWidthPt, o.LineColor});
                    break;
                case TTemplateObject::TType::Rect:
                    r.Items.emplace_back(TRectItem{box, o.Frame, o.Fill});
                    break;
                case TTemplateObject::TType::Image:
                    if (auto image = ImageOf(o))
                        r.Items.emplace_back(TImageItem{box, image, o.KeepAspect});
                    break;
                case TTemplateObject::TType::QrCode: {
                    const std::string data = o.Text.Text.Render(*this, o.Format);
                    if (!data.empty())
                        r.Items.emplace_back(TQrCodeItem{box, data});
                    break;
                }
                case TTemplateObject::TType::Chart:
                    r.Items.emplace_back(Chart(o, box));
                    break;
            }
        }
        fits.resize(r.Items.size());
        // Page footers keep their height: the room of every page's body is counted without
        // them, so a taller footer would cover the last rows. The last page's own footers (the
        // signatories) are measured as they render, and may grow.
        if (ABand.Kind != TBandKind::PageFooter || ABand.LastPageOnly) {
            Grow(r, fits);
            Contain(r, fits);
        }
        // Stretching texts all reach the band's new bottom, so frames line up.
        for (size_t i : stretched) {
            auto& item = std::get<TTextItem>(r.Items[i]);
            item.Box.H = std::max(item.Box.H, r.Height - item.Box.Y);
        }
        CheckFits(r, fits);
        return r;
    }

    // --- texts that need more room than their box --------------------------------------------

    // What a rendered item needs: its object and, for a text, the height of its text inside
    // the padding (-1 for other items and empty texts).
    struct TFit {
        const TTemplateObject* Object = nullptr;
        double Needed = -1;
    };

    // Sets the text to fit its box's width: an unwrapped line wider than the box is set
    // smaller within the object's "shrink" limit, or else wrapped. Answers the height the text
    // then needs inside the padding.
    static double FitText(TTextItem& AItem, const TTemplateObject& AObject) {
        if (AItem.Text.empty())
            return -1;
        const double width = std::max(1.0, AItem.Box.W - 2 * AItem.PaddingMm);
        if (!AItem.WordWrap && !TReportText::LinesFit(AItem.Text, AItem.Font, width)) {
            bool fitted = false;
            if (AObject.ShrinkMinPt > 0 && AObject.ShrinkMinPt < AItem.Font.SizePt) {
                const double wide = TReportText::WidthMm(AItem.Text, AItem.Font);
                TFont smaller = AItem.Font;
                smaller.SizePt = std::max(AObject.ShrinkMinPt,
                                          std::floor(AItem.Font.SizePt * width / wide * 0.98 * 10) / 10);
                for (; !fitted && smaller.SizePt >= AObject.ShrinkMinPt; smaller.SizePt -= 0.25)
                    if (TReportText::LinesFit(AItem.Text, smaller, width)) {
                        AItem.Font = smaller;
                        fitted = true;
                    }
            }
            if (!fitted)
                AItem.WordWrap = true;
        }
        return TReportText::HeightMm(AItem.Text, AItem.Font, width, AItem.WordWrap);
    }

    // A text taller than its box grows the box; what stands below it in the band moves down
    // by as much, and the frames, fills and rules of its row reach its new bottom, so the next
    // row (or band) starts below it.
    static void Grow(TRendered& R, const std::vector<TFit>& AFits) {
        struct TGrown {
            double Top, Bottom, By;
        };
        std::vector<TGrown> grown;
        for (size_t i = 0; i < R.Items.size(); ++i) {
            const auto* text = std::get_if<TTextItem>(&R.Items[i]);
            if (!text || AFits[i].Needed < 0)
                continue;
            const double by = AFits[i].Needed + 2 * text->PaddingMm - text->Box.H;
            if (by > kEpsilon)
                grown.push_back({text->Box.Y, text->Box.Y + text->Box.H, by});
        }
        if (grown.empty())
            return;
        // How far a point of the band at AY moves down: the most that the grown texts ending
        // above it moved their bottoms.
        std::sort(grown.begin(), grown.end(),
                  [](const TGrown& A, const TGrown& B) { return A.Bottom < B.Bottom; });
        std::vector<double> moved(grown.size(), 0);  // how far each grown text's bottom moves
        const auto down = [&](double AY, size_t AUpTo) {
            double d = 0;
            for (size_t j = 0; j < AUpTo; ++j)
                if (grown[j].Bottom <= AY + kEpsilon)
                    d = std::max(d, moved[j]);
            return d;
        };
        for (size_t j = 0; j < grown.size(); ++j)
            moved[j] = down(grown[j].Top, j) + grown[j].By;
        const auto at = [&](double AY) { return AY + down(AY, grown.size()); };
        for (size_t i = 0; i < R.Items.size(); ++i)
            std::visit(
                [&](auto& it) {
                    using T = std::decay_t<decltype(it)>;
                    if constexpr (std::is_same_v<T, TLineItem>) {
                        it.Y1 = at(it.Y1);
                        it.Y2 = at(it.Y2);
                    } else {
                        const double top = it.Box.Y, bottom = it.Box.Y + it.Box.H;
                        double grows = 0;
                        if constexpr (std::is_same_v<T, TTextItem>)
                            grows = std::max(0.0, AFits[i].Needed + 2 * it.PaddingMm - it.Box.H);
                        it.Box.Y = at(top);
                        double newBottom = it.Box.Y + it.Box.H + grows;
                        bool framed = false;
                        if constexpr (std::is_same_v<T, TTextItem>)
                            framed = it.Frame.Any() || it.Fill.has_value();
                        if constexpr (std::is_same_v<T, TRectItem>)
                            framed = true;
                        if (framed)
                            newBottom = std::max(newBottom, at(bottom));
                        it.Box.H = newBottom - it.Box.Y;
                    }
                },
                R.Items[i]);
        double bottom = at(R.Height);
        for (size_t j = 0; j < grown.size(); ++j) bottom = std::max(bottom, grown[j].Bottom + moved[j]);
        R.Height = bottom;
    }

    // A text that reaches below its band makes the band as tall as the text, so the band below
    // starts under it.
    static void Contain(TRendered& R, const std::vector<TFit>& AFits) {
        for (size_t i = 0; i < R.Items.size(); ++i) {
            const auto* text = std::get_if<TTextItem>(&R.Items[i]);
            if (!text || AFits[i].Needed < 0)
                continue;
            const double drawn = text->VAlign == TVAlign::Top
                                     ? std::min(text->Box.H, AFits[i].Needed + 2 * text->PaddingMm)
                                     : text->Box.H;
            R.Height = std::max(R.Height, text->Box.Y + drawn);
        }
    }

    // Records every text the page shows outside its box or its band: cut by its box, or
    // running over the band below.
    void CheckFits(const TRendered& R, const std::vector<TFit>& AFits) {
        if (FirstPass || !Overflows)
            return;
        for (size_t i = 0; i < R.Items.size(); ++i) {
            const auto* text = std::get_if<TTextItem>(&R.Items[i]);
            if (!text || AFits[i].Needed < 0)
                continue;
            const double room = text->Box.H - 2 * text->PaddingMm;
            const double needed = AFits[i].Needed;
            const double width = std::max(1.0, text->Box.W - 2 * text->PaddingMm);
            if (needed > room + 0.05 || (!text->WordWrap && !TReportText::LinesFit(text->Text, text->Font, width)))
                Overflow(*R.Band, AFits[i].Object->Name, text->Text, "cortado pela sua caixa");
            else if (text->Box.Y + text->PaddingMm + needed > R.Height + 0.05)
                Overflow(*R.Band, AFits[i].Object->Name, text->Text, "sobre a banda seguinte");
        }
    }

    void Overflow(const TTemplateBand& ABand, const std::string& AObject, const std::string& AText,
                  const std::string& AWhat) {
        if (FirstPass || !Overflows)
            return;
        const std::string text = TCharset::Utf8Left(AText, 60);
        Overflows->push_back("página " + std::to_string(Page) + ", banda " + ABand.Name +
                             (AObject.empty() ? "" : ", " + AObject) + ": \"" + text + "\" " + AWhat);
    }

    // A title, summary or footer band with a dataset: its objects once per row, across.
    TRendered RenderRepeated(const TTemplateBand& ABand, IReportDataSet& ADataSet) {
        TRendered all;
        all.Band = &ABand;
        const double width = BodyWidth / ABand.Columns;
        int column = 0;
        double lineTop = 0, lineHeight = 0;
        for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
            TRendered one = Render(ABand, column * width);
            for (TItem& item : one.Items) {
                Shift(item, lineTop);
                all.Items.push_back(std::move(item));
            }
            lineHeight = std::max(lineHeight, one.Height);
            if (++column == ABand.Columns) {
                column = 0;
                lineTop += lineHeight;
                lineHeight = 0;
            }
        }
        all.Height = lineTop + lineHeight;
        return all;
    }

    TRendered RenderBand(const TTemplateBand& ABand) {
        const bool repeats = !ABand.DataSet.empty() && !IsData(ABand.Kind) &&
                             ABand.Kind != TBandKind::GroupHeader;
        if (repeats) {
            IReportDataSet* ds = Data.DataSet(ABand.DataSet);
            if (!ds)
                Wrong(ABand, "conjunto de dados desconhecido: " + ABand.DataSet);
            return RenderRepeated(ABand, *ds);
        }
        return Render(ABand, 0);
    }

    static void Shift(TItem& AItem, double ADy) {
        std::visit(
            [&](auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, TLineItem>) {
                    item.Y1 += ADy;
                    item.Y2 += ADy;
                } else {
                    item.Box.Y += ADy;
                }
            },
            AItem);
    }

    // --- placing ---------------------------------------------------------------------------

    double BodyBottom() const { return T.PageHeight - T.MarginBottom - FooterHeight; }

    void PlaceBand(const TTemplateBand& ABand) {
        if (!Holds(ABand.Condition))
            return;
        Place(RenderBand(ABand));
    }

    void PlaceColumn(const TTemplateBand& ABand) {
        if (!Holds(ABand.Condition))
            return;
        const double width = BodyWidth / ABand.Columns;
        TRendered one = Render(ABand, ColumnIndex * width);
        if (!ColumnLine.Band)
            ColumnLine.Band = &ABand;
        for (TItem& item : one.Items) ColumnLine.Items.push_back(std::move(item));
        ColumnLine.Height = std::max(ColumnLine.Height, one.Height);
        if (++ColumnIndex == ABand.Columns)
            FlushColumns();
    }

    void FlushColumns() {
        if (!ColumnLine.Band)
            return;
        TRendered line = std::move(ColumnLine);
        ColumnLine = TRendered{};
        ColumnIndex = 0;
        Place(std::move(line));
    }

    void BeginKeep() { ++KeepDepth; }
    void EndKeep() {
        if (--KeepDepth > 0)
            return;
        std::vector<TRendered> kept = std::move(Kept);
        Kept.clear();
        double total = 0;
        for (const auto& r : kept) total += r.Height;
        const double bodyHeight = BodyBottom() - BodyTop;
        if (Y + total > BodyBottom() + kEpsilon && total <= bodyHeight && BodyHasRows) {
            // A reprinted header that is among the kept bands comes once, with them.
            KeptBands.clear();
            for (const auto& r : kept) KeptBands.push_back(r.Band);
            NewPage(false);
            KeptBands.clear();
        }
        for (auto& r : kept) PlaceNow(std::move(r));
    }

    void Place(TRendered ARendered) {
        if (KeepDepth > 0) {
            Kept.push_back(std::move(ARendered));
            return;
        }
        PlaceNow(std::move(ARendered));
    }

    void PlaceNow(TRendered R) {
        const bool isData = IsData(R.Band->Kind);
        for (;;) {
            const double room = BodyBottom() - Y;
            const double height = R.Height;
            if (height <= room + kEpsilon) {
                Put(std::move(R), Y);
                Y += height;
                if (isData || R.Band->Kind == TBandKind::GroupHeader ||
                    R.Band->Kind == TBandKind::GroupFooter)
                    BodyHasRows = true;
                return;
            }
            const double bodyHeight = BodyBottom() - BodyTop;
            // Page headers that leave the body no useful room (a heading taller than the page)
            // leave no later page more of it: a new page, or a part of the band, would only
            // start the same page again. The band goes here, past the page's end, and that is
            // recorded.
            if (bodyHeight < kUsefulRoom) {
                Overflow(*R.Band, "", "", "passa do fim da página");
                Put(std::move(R), Y);
                Y += height;
                BodyHasRows = true;
                return;
            }
            const bool fitsAPage = R.Height <= bodyHeight + kEpsilon;
            // A band that fits a fresh page goes there whole, unless it may split.
            if (!R.Band->Split && fitsAPage) {
                if (!BodyHasRows && Y <= BodyTop + kEpsilon) {
                    // A fresh page has no more room: the band goes here, clipped at the footer.
                    if (height > room + kEpsilon)
                        Overflow(*R.Band, "", "", "passa do fim da página");
                    Put(std::move(R), Y);
                    Y += height;
                    return;
                }
                NewPage(false);
                continue;
            }
            if (room < kUsefulRoom && BodyHasRows) {  // no useful room for a first part
                NewPage(false);
                continue;
            }
            // A part that would keep none of the band's lines (a row cut above its first
            // line) is no part: the band goes whole to the next page when it fits one.
            if (fitsAPage && BodyHasRows && !KeepsALine(R, room)) {
                NewPage(false);
                continue;
            }
            TRendered rest = SplitAt(R, room);
            if (rest.Items.empty() && rest.Height <= kEpsilon) {
                const double kept = R.Height;
                Put(std::move(R), Y);
                Y += kept;
                return;
            }
            Put(std::move(R), Y);
            BodyHasRows = true;
            NewPage(false);
            R = std::move(rest);
        }
    }

    // Whether cutting R at AHeight leaves a line of one of its texts above the cut (or R has
    // no text that the cut crosses).
    static bool KeepsALine(const TRendered& R, double AHeight) {
        bool crossed = false;
        for (const TItem& item : R.Items) {
            const auto* text = std::get_if<TTextItem>(&item);
            if (!text || text->Text.empty())
                continue;
            if (text->Box.Y + text->Box.H <= AHeight + kEpsilon)
                return true;
            if (text->Box.Y >= AHeight - kEpsilon)
                continue;
            crossed = true;
            const double inner = AHeight - text->Box.Y - 2 * text->PaddingMm;
            if (inner > 0 && TReportText::FitBytes(text->Text, text->Font,
                                                   std::max(1.0, text->Box.W - 2 * text->PaddingMm),
                                                   text->WordWrap, inner) > 0)
                return true;
        }
        return !crossed;
    }

    // Cuts a rendered band at AHeight: R keeps what fits, the result holds the rest (texts cut
    // at a line), moved up to start at 0.
    TRendered SplitAt(TRendered& R, double AHeight) {
        TRendered rest;
        rest.Band = R.Band;
        std::vector<TItem> keep;
        double restHeight = 0;
        for (TItem& item : R.Items) {
            std::visit(
                [&](auto& it) {
                    using T = std::decay_t<decltype(it)>;
                    if constexpr (std::is_same_v<T, TLineItem>) {
                        if (std::max(it.Y1, it.Y2) <= AHeight + kEpsilon) {
                            keep.emplace_back(it);
                        } else if (std::min(it.Y1, it.Y2) >= AHeight - kEpsilon) {
                            TLineItem moved = it;
                            moved.Y1 -= AHeight;
                            moved.Y2 -= AHeight;
                            rest.Items.emplace_back(moved);
                        } else {
                            // A rule across the cut (a column's side): its part above on this
                            // page, the rest from the top of the next.
                            const double t = (AHeight - it.Y1) / (it.Y2 - it.Y1);
                            const double x = it.X1 + (it.X2 - it.X1) * t;
                            TLineItem above = it, below = it;
                            (it.Y1 < it.Y2 ? above.Y2 : above.Y1) = AHeight;
                            (it.Y1 < it.Y2 ? above.X2 : above.X1) = x;
                            (it.Y1 < it.Y2 ? below.Y1 : below.Y2) = AHeight;
                            (it.Y1 < it.Y2 ? below.X1 : below.X2) = x;
                            below.Y1 -= AHeight;
                            below.Y2 -= AHeight;
                            keep.emplace_back(above);
                            rest.Items.emplace_back(below);
                        }
                    } else if (it.Box.Y + it.Box.H <= AHeight + kEpsilon) {
                        keep.emplace_back(it);
                    } else if (it.Box.Y >= AHeight - kEpsilon) {
                        T moved = it;
                        moved.Box.Y -= AHeight;
                        rest.Items.emplace_back(moved);
                    } else if constexpr (std::is_same_v<T, TTextItem>) {
                        const double inner = AHeight - it.Box.Y - 2 * it.PaddingMm;
                        const size_t cut = TReportText::FitBytes(
                            it.Text, it.Font, std::max(1.0, it.Box.W - 2 * it.PaddingMm),
                            it.WordWrap, std::max(0.0, inner));
                        TTextItem first = it, second = it;
                        first.Text = it.Text.substr(0, cut);
                        while (!first.Text.empty() && (first.Text.back() == '\n' || first.Text.back() == ' '))
                            first.Text.pop_back();
                        first.Box.H = AHeight - it.Box.Y;
                        first.HasValue = false;
                        second.Text = it.Text.substr(cut);
                        second.HasValue = false;
                        second.Box.Y = 0;
                        second.Box.H = it.Box.Y + it.Box.H - AHeight;
                        if (!second.Text.empty()) {
                            // The lines that go on need their room on the next page.
                            const double needed =
                                TReportText::HeightMm(second.Text, second.Font,
                                                      std::max(1.0, second.Box.W - 2 * second.PaddingMm),
                                                      second.WordWrap) +
                                2 * second.PaddingMm;
                            second.Box.H = std::max(second.Box.H, needed);
                            restHeight = std::max(restHeight, second.Box.H);
                        }
                        keep.emplace_back(first);
                        if (!second.Text.empty() || second.Frame.Any())
                            rest.Items.emplace_back(second);
                    } else if constexpr (std::is_same_v<T, TRectItem>) {
                        // A frame across the cut closes at the page's end and opens again on
                        // the next: its sides continue, its top and bottom stay where they are.
                        TRectItem first = it, second = it;
                        first.Box.H = AHeight - it.Box.Y;
                        first.Frame.Bottom = false;
                        second.Box.Y = 0;
                        second.Box.H = it.Box.Y + it.Box.H - AHeight;
                        second.Frame.Top = false;
                        keep.emplace_back(first);
                        rest.Items.emplace_back(second);
                    } else {
                        // Pictures are not cut: one across the cut goes on with the next page.
                        T moved = it;
                        moved.Box.Y = 0;
                        rest.Items.emplace_back(moved);
                    }
                },
                item);
        }
        rest.Height = std::max(restHeight, R.Height - AHeight);
        R.Items = std::move(keep);
        R.Height = std::min(R.Height, AHeight);
        return rest;
    }

    void Put(TRendered R, double ATop) {
        TPlacedBand placed;
        placed.Name = R.Band->Name;
        placed.Kind = BandKindName(R.Band->Kind);
        placed.Top = ATop;
        placed.Height = R.Height;
        for (TItem& item : R.Items) {
            Shift(item, ATop);
            placed.Items.push_back(std::move(item));
        }
        Doc.Pages.back().Bands.push_back(std::move(placed));
    }

public:
    // Where the second pass records what it drew outside its place; null for no record.
    std::vector<std::string>* Overflows = nullptr;

private:

    void NewPage(bool AFirst) {
        if (!AFirst)
            FinishPage(false);
        StartPage();
        for (auto& [call, acc] : Accumulators)
            if (acc.PerPage) {
                acc.Sum = acc.Min = acc.Max = TReportValue();
                acc.Count = 0;
            }
        Y = T.MarginTop;
        const int savedKeep = KeepDepth;
        KeepDepth = 0;
        for (const TTemplateBand* h : S.PageHeaders) {
            if (Page == 1 && !h->PrintOnFirstPage)
                continue;
            if (!Holds(h->Condition))
                continue;
            TRendered r = RenderBand(*h);
            Put(r, Y);
            Y += r.Height;
        }
        BodyTop = Y;
        BodyHasRows = false;
        if (!AFirst)
            for (const TTemplateBand* h : FlushReprints ? *FlushReprints : Reprints) {
                if (!Holds(h->Condition) ||
                    std::find(KeptBands.begin(), KeptBands.end(), h) != KeptBands.end())
                    continue;
                TRendered r = RenderBand(*h);
                Put(r, Y);
                Y += r.Height;
            }
        KeepDepth = savedKeep;
    }

    // A new empty page; the one before it is finished and goes to the sink.
    void StartPage() {
        if (Sink && !Doc.Pages.empty()) {
            (*Sink)(std::move(Doc.Pages.back()));
            Doc.Pages.clear();
        }
        ++Page;
        TPage page;
        page.WidthMm = T.PageWidth;
        page.HeightMm = T.PageHeight;
        Doc.Pages.push_back(std::move(page));
    }

    void FinishPage(bool ALast) {
        double bottom = T.PageHeight - T.MarginBottom;
        double total = 0;
        std::vector<TRendered> footers;
        for (const TTemplateBand* f : S.PageFooters) {
            if (f->LastPageOnly && !ALast)
                continue;
            if (Page == 1 && !f->PrintOnFirstPage)
                continue;
            if (!Holds(f->Condition))
                continue;
            footers.push_back(RenderBand(*f));
            total += footers.back().Height;
        }
        double top = bottom - total;
        for (auto& r : footers) {
            const double h = r.Height;
            Put(std::move(r), top);
            top += h;
        }
    }

    void FinishReport() {
        FlushColumns();
        // The last page's own footers (the signatures) need their room under the last rows:
        // when they do not fit there, they go to a page of their own.
        double lastOnly = 0;
        for (const TTemplateBand* f : S.PageFooters)
            if (f->LastPageOnly && Holds(f->Condition))
                lastOnly += RenderBand(*f).Height;
        if (lastOnly > 0 && Y + lastOnly > BodyBottom() + kEpsilon) {
            FinishPage(false);
            StartPage();
            Y = T.MarginTop;
            for (const TTemplateBand* h : S.PageHeaders) {
                if (!Holds(h->Condition))
                    continue;
                TRendered r = RenderBand(*h);
                const double height = r.Height;
                Put(std::move(r), Y);
                Y += height;
            }
        }
        FinishPage(true);
    }

    const TTemplate& T;
    ILayoutData& Data;
    TStructure S;
    std::map<const TAggregateCall*, TAccumulator> Accumulators;
    std::map<const TAggregateCall*, const TTemplateBand*> ResetOwner;
    std::unordered_map<size_t, std::shared_ptr<const TImage>> Images;
    TDocument Doc;
    const TPageSink* Sink = nullptr;
    bool FirstPass = true;
    int TotalPages = 0;
    int Page = 0;
    int Line = 0;
    double Y = 0, BodyTop = 0, BodyLeft = 0, BodyWidth = 0;
    double FooterHeight = 0;  // the footers of every page
    bool BodyHasRows = false;
    std::vector<const TTemplateBand*> Reprints;
    int KeepDepth = 0;
    std::vector<TRendered> Kept;
    std::vector<const TTemplateBand*> KeptBands;  // of the kept bands being placed
    int TailKeeps = 0;                            // keeps Run ends after the summaries
    std::vector<const TTemplateBand*> TailReprints;
    const std::vector<const TTemplateBand*>* FlushReprints = nullptr;
    TRendered ColumnLine;
    int ColumnIndex = 0;
};

}  // namespace

TDocument LayoutReport(const TTemplate& ATemplate, ILayoutData& AData, bool ADoublePass,
                       std::vector<std::string>* AOverflows) {
    TDocument document;
    LayoutReport(ATemplate, AData, ADoublePass,
                 [&](TPage&& APage) { document.Pages.push_back(std::move(APage)); }, AOverflows);
    return document;
}

void LayoutReport(const TTemplate& ATemplate, ILayoutData& AData, bool ADoublePass,
                  const TPageSink& ASink, std::vector<std::string>* AOverflows) {
    TLayout layout(ATemplate, AData);
    layout.Overflows = AOverflows;
    int pages = 0;
    if (ADoublePass) {
        // Pass one only counts the pages (and records the totals headers show): none is kept.
        const TPageSink discard = [](TPage&&) {};
        layout.Run(true, 0, &discard);
        pages = layout.PageCount();
    }
    layout.Run(false, pages, &ASink);
}

}  // namespace report
