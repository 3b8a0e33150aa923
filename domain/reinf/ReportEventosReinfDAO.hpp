#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/engine/ReportPrint.hpp"

struct TReportParams;

// The data of the EFD-Reinf reports, on the report's connection: one open query per tag, which
// the template reads as "frxCds_Padrao".
//   404  service invoices of the year's and the restos liquidations with INSS withheld for
//        REINF, their services summed, with the bank account of the withholding's collection;
//   405  invoices of acquisitions from rural producers, of both kinds of liquidation;
//   411  the R-4010 and R-4020 events of an entity and period with their incomes and payments
//        (the report the R-4000 assessment asks for when it ends);
//   412  the payments with withholding that SP_REINF_R4000_LIST finds for the period.
// Every value from the filter is bound or written by the date-literal helper; the entity and
// creditor lists must be integers separated by commas.
class TReportEventosReinfDAO : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // The open query of AParams.TagRelatorio. Fails with "exercicio não informado." or "entidade
    // não informada." when the stored request lacks the header, and with "Não foi definido o SQL
    // do Relatório" for another tag. Unless the print is consolidated with a list, the filter's
    // "strentidadesselecionadas" becomes the request's entity (tag 411: the report's entity),
    // on the filter itself, so that the template sees it too. Dates are dd/mm/yyyy: tags 404,
    // 405 and 412 take a blank one as null; an unreadable one fails every tag with "Data
    // inválida '<text>'".
    std::shared_ptr<IDataSet> getDatasetMaster(TReportParams& Aparams);
};
