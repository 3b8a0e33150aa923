#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "reports/engine/ReportPrint.hpp"

class TLibFastReport;
struct TReportParams;

// The statement (extrato) of the instalment agreements, report tag 394: the instalments of one
// agreement, or the paid instalments of every agreement of the request's entity, read from the
// procedure SP_REL_EXTRATO_PARCELAMENTO as the one dataset "frxDbCds_Padrao" of the template
// "Rel_Extrato_parcelamento.fr3", whose variable "texto_relatorio" carries the attestation to
// the audit court of Mato Grosso. An instance is the statement's data access on the report's
// connection.
class TConRppsParcelamentoPrint : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // The attestation that opens the statement of every agreement in Mato Grosso, addressed to
    // the court's "Sistema Aplic"; its five texts keep their blanks, two at each seam.
    static const std::string& TextoAtestado();

    // The statement's rows: the procedure with the request's entity (bound), then only the
    // agreement "parcCodigo" of exercise "parcAno" of the filter, or, when "parcCodigo" is 0,
    // the instalments with a paid amount; ordered by the result columns 1, 2, 3, 4, 5 and 7.
    // ATexto is the attestation for a print of every agreement in Mato Grosso, empty otherwise.
    // The filter's selected entities become the request's entity unless the print is
    // consolidated with a list. Fails with "exercicio não informado." or "entidade não
    // informada." before any query when the header is missing.
    std::shared_ptr<IDataSet> getNotaParcelamentoReport(TReportParams& AParams,
                                                        std::string& ATexto);

    // The report job's print of tag 394: the filter bound from the print body, the rows and
    // the attestation, the template brought up to date and printed; the written file in
    // AReportParams.response.
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 394.
    static void RegisterReportOperations();
};
