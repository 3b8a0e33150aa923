#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/FastReportPrintDAO.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

// The frame of a report pair. A report's print operation (its controller's doPrint) hands its
// own part to TReportPrint::Run, which does what every print does around it:
//   1. binds the request body to the report's filter ("Não foi encontrado os parâmetros para a
//      requisição." when the body binds to nothing) and keeps it in the parameters;
//   2. opens the report's own connection for the stored request;
//   3. for a publication, points the output at the publication folder and names the file after
//      the published report's id;
//   4. calls the report's part, which reads its data through its data-access class, adds its
//      datasets and variables and answers the template's file name (a state or option variant
//      such as "Conferencia_Caixa_MT.fr3");
//   5. brings that template up to date from the maker's agent, loads it from the templates
//      folder and prints it, leaving the written file's path in the caller's "response".
class TReportPrint {
public:
    struct TContext {
        TLibFastReport& Report;
        TReportParams& Params;  // the copy the print works on
        TFilterReport& Filter;
        IConnection& Connection;
        TFastReportPrintDAO& Shared;
    };
    using TPart = std::function<std::string(TContext& AContext)>;

    static void Run(TLibFastReport& objReport, TReportParams& AReportParams, const TPart& APart);
};

// The data side of a report pair: the connection, and the request values every report's
// statements take, read from the stored request's headers.
class TReportDataAccess {
public:
    explicit TReportDataAccess(IConnection& AConnection) : FConnection(AConnection) {}
    virtual ~TReportDataAccess() = default;

protected:
    // "exercicio não informado.", "entidade não informada.", "competencia não informada." when
    // the header is missing or not a number.
    static int Exercicio(const TReportParams& AParams);
    static int Entidade(const TReportParams& AParams);
    static int Competencia(const TReportParams& AParams);

    IConnection& FConnection;
};
