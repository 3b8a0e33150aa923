#include "reports/engine/FastReport.hpp"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "reports/engine/ReportLayout.hpp"
#include "reports/engine/ReportPdfWriter.hpp"
#include "reports/engine/ReportRtfWriter.hpp"
#include "reports/engine/ReportTemplate.hpp"
#include "reports/engine/ReportXlsxWriter.hpp"
#include "server/core/KvServer.hpp"

namespace {

// The maker's name, as the documents' author and the templates' "Usuario".
constexpr const char* kAuthor = "BRISDEN SISTEMAS";
constexpr const char* kDefaultTitle = "Relatório do Sistema";

bool EndsWithPdf(const std::string& AName) {
    if (AName.size() < 4)
        return false;
    std::string tail = AName.substr(AName.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return tail == ".pdf";
}

// A file name part: the protocol id or the published report's id, never a path.
void CheckFileName(const std::string& AName) {
    if (AName.empty() || AName == "." || AName == ".." ||
        AName.find_first_of("/\\:") != std::string::npos)
        throw TReportError("Nome de arquivo inválido: " + AName);
}

// The texts the layout had to draw outside their place are logged, each once; with
// TORVANE_REPORT_OVERFLOW=fail (the test programs set it) they fail the print, so no report
// the tests print overprints or cuts a text unnoticed.
void ReportOverflows(const std::string& ATemplate, const std::vector<std::string>& AOverflows) {
    if (AOverflows.empty())
        return;
    std::string all;
    for (size_t i = 0; i < AOverflows.size() && i < 10; ++i)
        all += (i ? "; " : "") + AOverflows[i];
    if (AOverflows.size() > 10)
        all += "; e mais " + std::to_string(AOverflows.size() - 10);
    TLibFunctions::PrintLogs(Tlogs{"TLibFastReport.TextoForaDoLugar", ATemplate + ": " + all}, false);
    const char* mode = std::getenv("TORVANE_REPORT_OVERFLOW");
    if (mode && std::string(mode) == "fail")
        throw TReportError("Texto fora do seu lugar no relatório (" + ATemplate + "): " + all);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The datasets and variables of one report, as the layout reads them.

struct TLibFastReport::TData : report::ILayoutData {
    struct TEntry : report::IReportDataSet {
        TData* Owner = nullptr;
        std::string Name;
        std::shared_ptr<IDataSet> Query;
        std::shared_ptr<TClientDataSet> Rows;
        std::string Master;
        TDetailRefresh Refresh;
        TAfterScroll AfterScroll;
        bool Opened = false;
        bool Stale = true;  // a detail whose master moved since its last refresh
        std::unordered_map<std::string, int> Index;

        TEntry* MasterEntry() const { return Master.empty() ? nullptr : Owner->Find(Master); }

        TClientDataSet& Rowset() { return Query ? Query->DataSet() : *Rows; }

        // Opens on first use; a detail is refreshed from its master's row first.
        void Ensure() {
            if (TEntry* master = MasterEntry()) {
                if (!Stale)
                    return;
                master->Ensure();
                TClientDataSet& masterRows = master->Rowset();
                Stale = false;
                Index.clear();
                if (masterRows.Eof()) {
                    Query->DataSet().EmptyDataSet();
                    Opened = false;  // the rows are gone: the next row reads them again
                    return;
                }
                if (Refresh)
                    Refresh(*Query, masterRows);
                // A master row that asks for the rows the one before it had keeps them: a list
                // of thousands of rows whose detail does not depend on the row runs it once.
                if (Opened && Query->Unchanged()) {
                    Query->DataSet().First();
                    return;
                }
                Query->open();
                Opened = true;
                return;
            }
            if (Opened)
                return;
            Opened = true;
            Index.clear();
            // A query its caller opened already keeps its rows.
            if (Query && Query->DataSet().FieldCount() == 0)
                Query->open();
        }
        void Moved() {
            for (auto& entry : Owner->Entries)
                if (entry->Master == Name)
                    entry->MarkStale();
        }
        void Scrolled() {
            if (AfterScroll && !Rowset().Eof())
                AfterScroll(Rowset());
        }
        void MarkStale() {
            Stale = true;
            Moved();
        }

        void First() override {
            Ensure();
            Rowset().First();
            Moved();
            Scrolled();
        }
        bool Eof() override {
            Ensure();
            return Rowset().Eof();
        }
        void Next() override {
            Ensure();
            Rowset().Next();
            Moved();
            Scrolled();
        }
        int RecNo() override {
            Ensure();
            return Rowset().RecNo();
        }
        void MoveTo(int ARecNo) override {
            Ensure();
            if (Rowset().RecNo() == ARecNo)
                return;
            Rowset().MoveTo(ARecNo);
            Moved();
            Scrolled();
        }
        void LookAt(int ARecNo) override {
            Ensure();
            Rowset().MoveTo(ARecNo);
        }
        TReportValue Field(const std::string& AField) override {
            Ensure();
            TClientDataSet& rows = Rowset();
            auto found = Index.find(AField);
            int index;
            if (found != Index.end()) {
                index = found->second;
            } else {
                index = rows.FieldIndex(AField);
                if (index < 0 && rows.FieldCount() > 0)
                    throw TReportError("Campo desconhecido: " + Name + "." + AField);
                Index[AField] = index;
            }
            if (index < 0 || rows.Eof())
                return TReportValue();
            return TReportValue::FromField(rows.Value(index), rows.FieldDefs()[index]);
        }
    };

    std::vector<std::unique_ptr<TEntry>> Entries;
    std::string Main;
    std::unordered_map<std::string, TReportValue> Variables;

    TEntry* Find(const std::string& AName) {
        for (auto& entry : Entries)
            if (entry->Name == AName)
                return entry.get();
        return nullptr;
    }
    TEntry& Add(const std::string& AName) {
        if (TEntry* existing = Find(AName)) {
            *existing = TEntry{};
            existing->Owner = this;
            existing->Name = AName;
            return *existing;
        }
        auto entry = std::make_unique<TEntry>();
        entry->Owner = this;
        entry->Name = AName;
        Entries.push_back(std::move(entry));
        return *Entries.back();
    }

    report::IReportDataSet* DataSet(const std::string& AName) override { return Find(AName); }
    std::string MainDataSet() override { return Main; }
    std::optional<TReportValue> Variable(const std::string& AName) override {
        auto found = Variables.find(AName);
        if (found == Variables.end())
            return std::nullopt;
        return found->second;
    }
};

// ---------------------------------------------------------------------------------------------

TLibFastReport::TLibFastReport() : FData(std::make_unique<TData>()) {}
TLibFastReport::~TLibFastReport() = default;

TLibFastReport& TLibFastReport::LoadFastReport(const std::string& AFileName) {
    // A template missing from the program folder is read from those shipped beside the
    // executable.
    FFile = TProgramFolder::ShippedFile(AFileName).string();
    if (!std::filesystem::is_regular_file(FFile))
        throw TReportError("Arquivo não encontrado no servidor: " +
                           TProgramFolder::Shown(AFileName));
    return *this;
}

TLibFastReport& TLibFastReport::AddDataSet(const std::string& AName,
                                           std::shared_ptr<IDataSet> ADataSet,
                                           bool ASetReportDataset) {
    TData::TEntry& entry = FData->Add(AName);
    entry.Query = std::move(ADataSet);
    if (ASetReportDataset)
        FData->Main = AName;
    return *this;
}

TLibFastReport& TLibFastReport::AddDataSet(const std::string& AName,
                                           std::shared_ptr<TClientDataSet> ARows) {
    TData::TEntry& entry = FData->Add(AName);
    entry.Rows = std::move(ARows);
    entry.Opened = true;
    FData->Main = AName;
    return *this;
}

TLibFastReport& TLibFastReport::AddDetailDataSet(const std::string& AName,
                                                 std::shared_ptr<IDataSet> ADataSet,
                                                 const std::string& AMaster,
                                                 TDetailRefresh ARefresh) {
    TData::TEntry& entry = FData->Add(AName);
    entry.Query = std::move(ADataSet);
    entry.Master = AMaster;
    entry.Refresh = std::move(ARefresh);
    return *this;
}

TLibFastReport& TLibFastReport::AfterScroll(const std::string& AName, TAfterScroll AHandler) {
    TData::TEntry* entry = FData->Find(AName);
    if (entry == nullptr)
        throw TReportError("Dataset desconhecido: " + AName);
    entry->AfterScroll = std::move(AHandler);
    return *this;
}

TLibFastReport& TLibFastReport::addVariable(const std::string& AName, const TFieldValue& AValue) {
    FData->Variables[AName] = TReportValue::FromVariant(AValue);
    return *this;
}

TLibFastReport& TLibFastReport::SetVariable(const std::string& AName, const std::string& AValue) {
    FQueued.emplace_back(AName, AValue);
    return *this;
}

TLibFastReport& TLibFastReport::doublePass(bool AValue) {
    FDoublePass = AValue;
    return *this;
}

TLibFastReport& TLibFastReport::OnLoadReport(TOnLoadReport AHandler) {
    FOnLoadReport = std::move(AHandler);
    return *this;
}

IDataSet* TLibFastReport::getDataSet(const std::string& AName) const {
    TData::TEntry* entry = FData->Find(AName);
    return entry ? entry->Query.get() : nullptr;
}

nlohmann::ordered_json& TLibFastReport::getReport() {
    return FTemplate;
}

std::filesystem::path TLibFastReport::TemplatesFolder() {
    return TProgramFolder::File("Relatorios/VelmoraWeb");
}

void TLibFastReport::CheckOutputPath(const std::string& APath) {
    const std::string trimmed = TAscii::Trim(APath);
    // "/etc" is absolute here; "\\server" and "C:" are network and drive forms. One leading
    // backslash ("\\sub\\") is how older clients write a subfolder, and is dropped.
    bool bad = !trimmed.empty() && trimmed.front() == '/';
    bad = bad || trimmed.rfind("\\\\", 0) == 0;
    bad = bad || trimmed.find(':') != std::string::npos;
    bad = bad || trimmed.find('\0') != std::string::npos;
    std::string path = trimmed;
    std::replace(path.begin(), path.end(), '\\', '/');
    size_t start = 0;
    while (!bad) {
        const size_t end = path.find('/', start);
        bad = TAscii::Trim(path.substr(
                  start, end == std::string::npos ? std::string::npos : end - start)) == "..";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (bad)
        throw TReportError("Caminho de saída inválido: " + APath);
}

std::filesystem::path TLibFastReport::PastaArquivos(const std::string& ASubfolder) {
    CheckOutputPath(ASubfolder);
    std::string sub = ASubfolder;
    std::replace(sub.begin(), sub.end(), '\\', '/');
    if (!sub.empty() && sub.front() == '/')
        sub.erase(0, 1);
    if (!sub.empty() && sub.back() == '/')
        sub.pop_back();
    sub = TAscii::Trim(sub);
    std::filesystem::path folder = TProgramFolder::File("Files");
    if (!sub.empty())
        folder /= sub;
    std::filesystem::create_directories(folder);
    return folder;
}

std::string TLibFastReport::PrintReport(TReportParams& AReportParams) {
    if (FFile.empty())
        throw TReportError("Nenhum modelo de relatório foi carregado.");
    FTemplate = report::LoadTemplateTree(FFile, TemplatesFolder());
    report::ExpandTable(FTemplate, [this](const std::string& AName)
                            -> std::optional<std::vector<TFieldDef>> {
        TData::TEntry* entry = FData->Find(AName);
        if (!entry)
            return std::nullopt;
        entry->Ensure();
        return entry->Rowset().FieldDefs();
    });
    if (FOnLoadReport)
        FOnLoadReport(FTemplate);
    for (const auto& [name, value] : FQueued) FData->Variables[name] = TReportValue::Text(value);
    FQueued.clear();

    const bool stamped = AReportParams.validarRelatorio;
    if (stamped)
        StampPrepare(FTemplate, AReportParams);

    std::string title = AReportParams.TitleRelatorio;
    if (TAscii::Trim(title).empty())
        title = kDefaultTitle;
    TExportType type = AReportParams.exportType;
    if (type == TExportType::etDesigner)
        type = TExportType::etPDF;  // a server has no designer window to open
    if (type == TExportType::etUnknow)
        return "";
    if (type == TExportType::etPDF || type == TExportType::etPublicacao)
        FData->Variables["Usuario"] = TReportValue::Text(kAuthor);

    const std::string fileName = std::filesystem::path(FFile).filename().string();
    const report::TTemplate compiled =
        report::CompileTemplate(FTemplate, fileName, TemplatesFolder());
    report::TDocument document;
    document.Title = title;
    document.Subject = title;
    document.Author = kAuthor;
    // A PDF is drawn a page at a time as the layout finishes it; the other formats take the
    // whole document.
    std::vector<std::string> overflows;
    const auto writePdf = [&](const std::string& AFile) {
        report::TPdfWriter writer(AFile, document);
        report::LayoutReport(compiled, *FData, FDoublePass,
                             [&](report::TPage&& APage) { writer.AddPage(APage); }, &overflows);
        writer.Finish();
        ReportOverflows(fileName, overflows);
    };
    const auto layOut = [&] {
        report::TDocument laid = report::LayoutReport(compiled, *FData, FDoublePass, &overflows);
        document.Pages = std::move(laid.Pages);
        ReportOverflows(fileName, overflows);
    };

    CheckFileName(AReportParams.Name);
    if (type == TExportType::etPublicacao) {
        CheckOutputPath(AReportParams.Path);
        // The administrator's repository holds the publications; without one the file would
        // land at the root of the file system.
        std::string full = TAscii::Trim(TKvServer::pathRepositorio());
        if (full.empty())
            throw TReportError(TLibFastReport::kNoPublicationRepository);
        if (full.back() != '/')
            full += "/";
        std::string sub = AReportParams.Path;
        std::replace(sub.begin(), sub.end(), '\\', '/');
        full += sub;
        if (full.back() != '/')
            full += "/";
        full += AReportParams.Name;
        if (!EndsWithPdf(full))
            full += ".pdf";
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        TLibFunctions::PrintLogs(Tlogs{"TLibFastReport.ExportaPublicacao", full}, false);
        writePdf(full);
        if (stamped)
            StampWritten(full, AReportParams);
        TLibFunctions::PrintLogs(Tlogs{"TLibFastReport.ExportaPublicacao", full}, false);
        return full;
    }

    const std::filesystem::path folder = PastaArquivos(AReportParams.Path);
    const char* extension = type == TExportType::etXLS   ? ".xlsx"
                            : type == TExportType::etRTF ? ".rtf"
                                                         : ".pdf";
    const std::filesystem::path full = folder / (AReportParams.Name + extension);
    const std::string tag = type == TExportType::etXLS   ? "TLibFastReport.ExportaXLS"
                            : type == TExportType::etRTF ? "TLibFastReport.ExportaRTF"
                                                         : "TLibFastReport.ExportaPDF";
    TLibFunctions::PrintLogs(Tlogs{tag, full.string()}, false);
    if (type == TExportType::etXLS) {
        // Laid out twice, a page at a time: the first pass finds the sheet's columns, the
        // second writes the rows, so no more than a page is held.
        report::TXlsxColumns columns;
        report::LayoutReport(compiled, *FData, FDoublePass,
                             [&](report::TPage&& APage) { columns.Add(APage); });
        report::TXlsxWriter writer(full.string(), document, columns);
        report::LayoutReport(compiled, *FData, FDoublePass,
                             [&](report::TPage&& APage) { writer.AddPage(APage); }, &overflows);
        writer.Finish();
        ReportOverflows(fileName, overflows);
    } else if (type == TExportType::etRTF) {
        layOut();
        report::WriteRtf(document, full.string());
    } else {
        writePdf(full.string());
        if (stamped)
            StampWritten(full.string(), AReportParams);
    }
    const std::string result =
        std::filesystem::relative(full, TProgramFolder::File("Files")).generic_string();
    TLibFunctions::PrintLogs(Tlogs{tag, result}, false);
    return result;
}
