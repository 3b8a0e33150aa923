#pragma once
// The management reports of commitments (tags 114, 246, 247, 248, 275, 277, 282, 284, 331,
// 342, 344, 356, 397, 399, 419, 423, 427, 430): one builder per report, each the statement of
// its master dataset, with every value bound. A builder reads the filter and the request
// headers of the print and may write the filter (the entity list, the months, the dates it
// settles), which the controller reads afterwards.
#include <cstdint>
#include <map>
#include <string>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"
#include "server/core/ReportParams.hpp"

class TRelGerenciaisEmpenhoDAO {
public:
    using TStatement = TExecFrame::TStatement;

    explicit TRelGerenciaisEmpenhoDAO(IConnection& AConnection) : FConnection(AConnection) {}

    TStatement getDatasetMaster246(TReportParams& AParams) const;  // benefits and assistance
    TStatement getDatasetMaster247(TReportParams& AParams) const;  // genre, element, sub-element
    TStatement getDatasetMaster248(TReportParams& AParams) const;  // quadrimestral statement
    TStatement getDatasetMaster275(TReportParams& AParams) const;  // restos by function
    TStatement getDatasetMaster277(TReportParams& AParams) const;  // payments annulled
    TStatement getDatasetMaster282(TReportParams& AParams) const;  // with and without bidding
    TStatement getDatasetMaster284(TReportParams& AParams) const;  // commitments to liquidate
    TStatement getDatasetMaster331(TReportParams& AParams) const;  // annulments
    TStatement getDatasetMaster342(TReportParams& AParams) const;  // per-diems (114 too)
    TStatement getDatasetMaster344(TReportParams& AParams) const;  // commitments, requisitions
    TStatement getDatasetMaster356(TReportParams& AParams) const;  // genre month by month
    TStatement getDatasetMaster397(TReportParams& AParams) const;  // payroll statement
    TStatement getDatasetMaster397Auxiliar(TReportParams& AParams) const;  // its totals
    TStatement getDatasetMaster399(TReportParams& AParams) const;  // requisitions to liquidate
    TStatement getDatasetMaster419(TReportParams& AParams) const;  // Reinf withholding not made
    TStatement getDatasetMaster423(TReportParams& AParams) const;  // liquidations by requisition
    TStatement getDatasetMaster427(TReportParams& AParams) const;  // per-diem payments
    TStatement getDatasetMaster430(TReportParams& AParams) const;  // creditor by origin

private:
    IConnection& FConnection;
};

// The print of the eighteen tags: picks the builder, the template and the variables of the tag
// (the payroll contract list first for 114 and 342) and prints on the execution frame.
struct TReportRelGerenciaisEmpenhoController {
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

    // The beneficiary's name of a per-diem row, from the payroll contracts (code -> employee's
    // name): the row's "CRE_NOME" when its "beneficiario" is empty; empty when the code is not
    // a whole number or names no contract.
    static std::string NomeBeneficiario(const std::map<int64_t, std::string>& AContratos,
                                        const IDataSetCursor& ARow);
};
