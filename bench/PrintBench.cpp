// torvane_print_bench: how long the report engine takes for a tabular report of N rows with
// groups and totals, to PDF and to XLSX, beside the bare query that reads the same rows.
//
//   torvane_print_bench [rows] [--only pdf|xlsx] [--runs N] [--keep FILE]
//
// rows defaults to 10000. It makes an embedded database and a program folder under the temporary
// folder, with the templates the build copied beside this executable ("Relatorios/"), and prints
// one line per step: the query, the PDF (its size) and the spreadsheet, each the best of N runs
// (three by default). --only leaves the other format out (bench/compare-reportlab.sh measures
// one format per process, so the peak memory is that format's); --keep copies the last file
// written to FILE (with --only).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/Connection.hpp"
#include "framework/FirebirdClient.hpp"
#include "framework/FirebirdEnvironment.hpp"
#include "framework/PoolManager.hpp"
#include "framework/ProgramFolder.hpp"
#include "reports/engine/FastReport.hpp"

namespace {

namespace fs = std::filesystem;

const char* kTemplate = R"({
  "format": "torvane-report/1", "parent": "Padrao/frxTabela.fr3",
  "table": {"dataset": "frxDBItens",
            "group": {"expr": "frxDBItens.GRUPO", "title": "Grupo [frxDBItens.GRUPO]"},
            "columns": [
              {"title": "Item", "expr": "frxDBItens.ITEM", "width": 20, "align": "right"},
              {"title": "Descrição", "expr": "frxDBItens.DESCRICAO", "width": 110},
              {"title": "Valor", "expr": "frxDBItens.VALOR", "width": 30, "align": "right",
               "format": {"kind": "number", "pattern": "#,##0.00"}, "total": "SUM"}]}})";

double Seconds(std::chrono::steady_clock::time_point AStart) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - AStart).count();
}

std::shared_ptr<IDataSet> Query(IConnection& AConnection) {
    return AConnection.GetDataSet(
        "SELECT GRUPO, ITEM, DESCRICAO, VALOR FROM BENCH_ITENS ORDER BY GRUPO, ITEM", false);
}

void AddHeader(TLibFastReport& AReport) {
    auto header = std::make_shared<TClientDataSet>();
    header->SetFieldDefs({{"ENT_NOME", TFieldType::ftString}, {"ESTADO", TFieldType::ftString},
                          {"ENT_CNPJ", TFieldType::ftString}, {"ENT_BRASAO", TFieldType::ftBlob}});
    header->Append({"Prefeitura Municipal", "ESTADO DE MATO GROSSO DO SUL", "12345678000195", ""});
    auto signatories = std::make_shared<TClientDataSet>();
    signatories->SetFieldDefs({{"NOME", TFieldType::ftString}, {"CARGO", TFieldType::ftString},
                               {"ASS_DIGITALIZADA", TFieldType::ftBlob}});
    AReport.AddDataSet("frxDBSel_Entidade", header);
    AReport.AddDataSet("frxDBAssinaturas", signatories);
    for (const char* name : {"CONSOL", "rodape", "RODAPE_USUARIO"}) AReport.addVariable(name, "");
    AReport.addVariable("Str_Titulo_Relatorio", "Itens");
}

}  // namespace

int main(int argc, char** argv) {
    int rows = 10000, runs = 3;
    std::string only, keep;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--keep" && i + 1 < argc)
            keep = argv[++i];
        else
            rows = std::max(1, std::atoi(arg.c_str()));
    }
    const fs::path home = fs::temp_directory_path() / ("torvane-print-bench-" + std::to_string(::getpid()));
    fs::create_directories(home);
    fs::copy(TProgramFolder::ExecutablePath().parent_path() / "Relatorios", home / "Relatorios",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ::setenv("TORVANE_HOME", home.c_str(), 1);
    TFirebirdEnvironment::Prepare(TProgramFolder::ExecutablePath().parent_path(),
                                  TFirebirdClient::ResolveLibrary(""));
    std::ofstream(home / "Relatorios/VelmoraWeb/itens.fr3") << kTemplate;

    TConnectionParams params;
    params.UserName = "SYSDBA";
    params.charSet = "ISO8859_1";
    params.ServerVersion = 3;
    params.Protocol = TProtocolConnection::pcLocal;
    params.Database = (home / "bench.fdb").string();
    TDatabase::CreateDatabase(params, "PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1");
    auto connection = TDatabase::Create(params);
    connection->Connect();
    connection->ExecuteSql("CREATE TABLE BENCH_ITENS (GRUPO VARCHAR(20), ITEM INTEGER, "
                           "DESCRICAO VARCHAR(60), VALOR NUMERIC(15,2))");
    connection->ExecuteSql(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(rows) +
        ") DO BEGIN INSERT INTO BENCH_ITENS VALUES ('Grupo ' || (MOD(:I, 20) + 1), :I + 1, "
        "'Item de despesa número ' || (:I + 1), (MOD(:I, 997) + 1) / 100.0); I = I + 1; END END");

    auto best = [&](auto AStep) {
        double fastest = 1e9;
        for (int i = 0; i < runs; ++i) fastest = std::min(fastest, AStep());
        return fastest;
    };
    const double query = best([&] {
        const auto start = std::chrono::steady_clock::now();
        Query(*connection)->open();
        return Seconds(start);
    });
    std::string pdfFile, xlsxFile;
    auto print = [&](TExportType AType) {
        return best([&] {
            const auto start = std::chrono::steady_clock::now();
            TLibFastReport report;
            AddHeader(report);
            report.AddDataSet("frxDBItens", Query(*connection), true);
            report.LoadFastReport((home / "Relatorios/VelmoraWeb/itens.fr3").string());
            TReportParams p;
            p.Name = "itens";
            p.TitleRelatorio = "Itens";
            p.exportType = AType;
            const std::string result = report.PrintReport(p);
            (AType == TExportType::etPDF ? pdfFile : xlsxFile) = (home / "Files" / result).string();
            return Seconds(start);
        });
    };
    std::printf("rows %d\n", rows);
    std::printf("query  %8.3f s\n", query);
    if (only.empty() || only == "pdf") {
        const double pdf = print(TExportType::etPDF);
        std::printf("pdf    %8.3f s  (%ju B)\n", pdf, static_cast<uintmax_t>(fs::file_size(pdfFile)));
        if (!keep.empty() && only == "pdf")
            fs::copy_file(pdfFile, keep, fs::copy_options::overwrite_existing);
    }
    if (only.empty() || only == "xlsx") {
        const double xlsx = print(TExportType::etXLS);
        std::printf("xlsx   %8.3f s  (%ju B)\n", xlsx, static_cast<uintmax_t>(fs::file_size(xlsxFile)));
        if (!keep.empty() && only == "xlsx")
            fs::copy_file(xlsxFile, keep, fs::copy_options::overwrite_existing);
    }
    connection.reset();
    TPoolManager::finalize();
    TDatabase::DropDatabase(params);
    fs::remove_all(home);
    return 0;
}
