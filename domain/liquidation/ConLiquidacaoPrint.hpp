#pragma once
#include <memory>
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "server/core/ReportParams.hpp"

// The statements of the liquidation note (report tag 47). The master is the customers'
// procedure CON_NOTA_LIQUIDACAO, which gives the liquidations of the exercise and those of
// restos a pagar of the range; every detail is the statement of the master's current row ARow
// (a dataset of that one row). Each requires the stored request's headers "exercicio" and
// "entidade" ("exercicio não informado.", "entidade não informada."). Every value reaches the
// statements bound.
class TConLiquidacaoPrintDAO {
public:
    explicit TConLiquidacaoPrintDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The opened master: CON_NOTA_LIQUIDACAO(entity, exercise, emp1, emp2, empAno, empAno2,
    // liq1, liq2, dataInicial, dataFinal) ordered by EMP_NUMERO and NLIQ, restricted to the
    // commitment numbers of the filter's strIntervaloFiltro ("10-12;15") when there is one.
    // The restos years: with tipoLiquidacao 1 both are 0; otherwise a year not given (0, or the
    // filter's defaults 1950 and 2500) becomes the exercise minus 5 and minus 1. Both are
    // written back into the filter. A bad date fails with "Data inválida '<text>'".
    std::shared_ptr<IDataSet> getNotaLiquidacaoReport(TReportParams& Aparams);

    // "CDS_FISCAL": the fiscal signatories of the row's entity on its LIQ_DATA
    // (CON_RELAT_FISCAL_ASSIN_S); all of them for purchases (element 3.3.90.30 but sub-element
    // 96) and works (4.4.90.52), otherwise only those whose COD_ASSIN is null.
    TEmpRecords::TQuery getFiscalNotaLiquidacaoReport(const TReportParams& Aparams,
                                                      TClientDataSet& ARow);
    // "CDS_Consignacao": the withholdings kept from the liquidation. From 2019 the revenue
    // (order 1) and the extra-budget receipts (order 2) of type 'C' of the row's commitment,
    // liquidation and commitment year, with their bank account; a row without liquidation or
    // commitment number gets no rows. Up to 2018 the counterpart entries of
    // VALIDA_CONTRAPARTIDA_DESPESA for the row's financial posting but the expense's (c2 '01').
    TEmpRecords::TQuery getConsignacaoNotaLiquidacaoReport(const TReportParams& Aparams,
                                                           TClientDataSet& ARow);
    // "cds_fonte_rec" of a liquidation of the exercise: its funding sources with the breakdown's
    // description of the installation's state and, as DESCONTO, what its automatic annulments by
    // invoice discount ('L') took back.
    TEmpRecords::TQuery getFonteNotaLiquidacaoReport(const TReportParams& Aparams,
                                                     TClientDataSet& ARow);
    // "frxDBRequisicoes" of a liquidation of the exercise.
    TEmpRecords::TQuery getRequisicaoLiquidacaoReport(const TReportParams& Aparams,
                                                      TClientDataSet& ARow);

    // The same datasets of a liquidation of restos a pagar, from the restos tables: the row's
    // commitment, entity and liquidation number in the exercise, for the commitment's year
    // (EMP_ANO2, the exercise when 0). The sources' DESCONTO sums the liquidation's restos
    // annulments.
    TEmpRecords::TQuery getFonteRestosNotaLiquidacaoReport(const TReportParams& Aparams,
                                                           TClientDataSet& ARow);
    TEmpRecords::TQuery getRequisicaoRestosLiquidacaoReport(const TReportParams& Aparams,
                                                            TClientDataSet& ARow);
    TEmpRecords::TQuery getNotaFiscalRestosLiquidacaoReport(const TReportParams& Aparams,
                                                            TClientDataSet& ARow);

private:
    IConnection& FConnection;
};

// The print of the liquidation note, run by the report job under
// "TConLiquidacaoController.doPrint". The master "CDS_Nota_Empenho" and its details, each given
// the statement of the liquidation being printed: "CDS_FISCAL", "CDS_Consignacao",
// "cds_fonte_rec", "CdsCON_Adiantamento", "CdsCon_Bilhete", "xCdsCon_Diaria", "CdsConFolha",
// "CdsCon_Recibo", "CdsCon_Recisao", "frxDBRequisicoes", "CdsCon_Nota_Fiscal", and the
// signatories of the liquidation's organ and unit ("frxDBAssinaturasNota"). A liquidation of
// restos a pagar (LIQ_TIPO "Liquidação de Restos a Pagar" with a year other than the exercise)
// takes its sources, requisitions and invoices from the restos tables.
namespace TConLiquidacaoPrint {

// Registers the print as "TConLiquidacaoController.doPrint" (tag 47).
void RegisterReportOperations();

}  // namespace TConLiquidacaoPrint
