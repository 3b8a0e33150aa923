#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/EntryPoint.hpp"
#include "server/core/ReportParams.hpp"

// The one object through which every report is filled and written. The report job creates one
// per print and adds what every report shares (the entity header, the signatures, the common
// variables); the report's own print operation names its template, adds its datasets and
// variables and calls PrintReport, which loads the template (with its parent), lays the report
// out in two passes and writes the file the request asked for.
//
// Templates are JSON files of the format "torvane-report/1" (docs/areas/reports-engine.md) under
// the templates folder, "Relatorios/VelmoraWeb/" in the program's folder.
//
// Every operation but the getters and PrintReport returns the object, so calls chain.
class TLibFastReport {
public:
    // A detail's refresh for the master's current row: typically sets the detail's parameters
    // from the row. It runs when a band first reads the detail after the master moved, and the
    // detail is opened right after it.
    using TDetailRefresh = std::function<void(IDataSet& ADetail, const IDataSetCursor& AMaster)>;
    // Called with the loaded template tree (its parent merged in) before the report is laid
    // out; it may add bands, objects and datasets.
    using TOnLoadReport = std::function<void(nlohmann::ordered_json& ATemplate)>;
    // A dataset's after-scroll handler: runs with the dataset each time the layout makes another
    // of its rows current (never at its end). It may change variables and in-memory datasets.
    using TAfterScroll = std::function<void(const IDataSetCursor& ADataSet)>;
    // The validation stamp of a PDF a print asks for ("validarRelatorio"), bound at start-up
    // (TlibFastAssigned): prepares the loaded tree before the layout, then runs on the written
    // file.
    static inline TEntryPoint<void(nlohmann::ordered_json& ATemplate, const TReportParams& AParams)>
        StampPrepare{"A preparação do selo de validação do relatório"};
    static inline TEntryPoint<void(const std::string& APdfFile, const TReportParams& AParams)>
        StampWritten{"O registro do selo de validação do relatório"};

    TLibFastReport();
    ~TLibFastReport();
    TLibFastReport(const TLibFastReport&) = delete;
    TLibFastReport& operator=(const TLibFastReport&) = delete;

    // Remembers the file (even when it is missing) and fails with "Arquivo não encontrado no
    // servidor: " + AFileName when it does not exist.
    TLibFastReport& LoadFastReport(const std::string& AFileName);

    // A query dataset, opened (with the parameters it holds) when a band first reads it, and
    // never closed before the report ends. With ASetReportDataset it is the report's main
    // dataset, the one a data band without "dataset" runs on.
    TLibFastReport& AddDataSet(const std::string& AName, std::shared_ptr<IDataSet> ADataSet,
                               bool ASetReportDataset = false);
    // Rows already in memory (a client dataset); it becomes the main dataset.
    TLibFastReport& AddDataSet(const std::string& AName, std::shared_ptr<TClientDataSet> ARows);
    // A detail of AMaster: refreshed for each of the master's rows, lazily (see TDetailRefresh).
    TLibFastReport& AddDetailDataSet(const std::string& AName, std::shared_ptr<IDataSet> ADataSet,
                                     const std::string& AMaster, TDetailRefresh ARefresh);

    // A variable with its own type (a text stays a text, a number a number).
    // Installs AHandler as the after-scroll handler of the dataset added under AName; throws
    // TReportError("Dataset desconhecido: " + AName) when there is none.
    TLibFastReport& AfterScroll(const std::string& AName, TAfterScroll AHandler);

    TLibFastReport& addVariable(const std::string& AName, const TFieldValue& AValue);
    // A variable whose value is the text as given, applied when PrintReport runs.
    TLibFastReport& SetVariable(const std::string& AName, const std::string& AValue);
    // Two passes (on after construction): the first counts the pages for TotalPages.
    TLibFastReport& doublePass(bool AValue);
    TLibFastReport& OnLoadReport(TOnLoadReport AHandler);

    // The dataset added under AName; nullptr when there is none.
    IDataSet* getDataSet(const std::string& AName) const;
    // The template tree: empty before PrintReport loads it, the merged tree after it (the
    // on-load handler sees the same object).
    nlohmann::ordered_json& getReport();
    const std::string& FileName() const { return FFile; }

    // Loads, lays out and writes the report by AReportParams.exportType; returns the written
    // file's path as the print job reports it:
    //   etPDF (and etDesigner, which prints a PDF on a server): "<Path>/<Name>.pdf" relative to
    //       "Files/" in the program's folder ("<Name>.pdf" when Path is blank);
    //   etXLS, etRTF: the same with ".xlsx" / ".rtf";
    //   etPublicacao: the full path under the agent's repository folder;
    //   etUnknow: nothing is written, the result is empty.
    // Path must be relative and without "..": else "Caminho de saída inválido: " + path. A
    // publication with no repository configured is refused (kNoPublicationRepository).
    std::string PrintReport(TReportParams& AReportParams);

    // The refusal of a publication on a server whose REPOSITORIO setting is empty.
    static constexpr const char* kNoPublicationRepository =
        "Pasta de repositório não configurada para a publicação.";

    // The templates folder: "Relatorios/VelmoraWeb" in the program's folder.
    static std::filesystem::path TemplatesFolder();
    // "Files/" + the cleaned subfolder, created when missing; throws for an unsafe subfolder.
    static std::filesystem::path PastaArquivos(const std::string& ASubfolder);
    // Refuses an output folder that could leave "Files/": "..", an absolute path, a drive or
    // network form; throws TReportError("Caminho de saída inválido: " + APath).
    static void CheckOutputPath(const std::string& APath);

    struct TData;  // datasets and variables, as the layout reads them

private:
    std::string FFile;
    std::unique_ptr<TData> FData;
    nlohmann::ordered_json FTemplate;
    TOnLoadReport FOnLoadReport;
    std::vector<std::pair<std::string, std::string>> FQueued;  // SetVariable, applied on print
    bool FDoublePass = true;
};
