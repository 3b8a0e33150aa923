#pragma once
#include <memory>
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "server/core/ReportParams.hpp"

// The funding sources of the note of a liquidation annulment (report tag 151), whose master is
// TConLiquidacaoAnulacaoDAO::getNotaLiquidacaoAnulacaoReport. It requires the stored request's
// headers "exercicio" and "entidade" ("exercicio não informado.", "entidade
// não informada."); every value reaches them bound. The filter's empAno is the year of the
// restos commitment of the annulled liquidation; 0 or the filter's default 1950 is an
// annulment of the exercise. It only builds the statement: it needs no connection.
class TConLiquidacaoAnulacaoPrintDAO {
public:
    // "cds_fonte_rec" of the master's current row ARow (EMP_NUMERO, ANU_NUMERO): the annulled
    // amount summed per source (IDUSO||FONTE), breakdown and the breakdown's description of the
    // installation's state, from CON_LIQUIDACAO_ANULACAO_FONTE, or CON_LIQUIDACAO_RES_ANUL_FONTE
    // of that commitment year for an annulment of restos. A filter that is not consolidated, or
    // has no list of entities, is given the request's entity as its list.
    TEmpRecords::TQuery getFonteNotaLiquidacaoAnulacaoReport(TReportParams& Aparams,
                                                             TClientDataSet& ARow);
};

// The print of the annulment note, run by the report job under
// "TConLiquidacaoAnulacaoController.doPrint": the master "CDS_Nota_Empenho", its sources
// "cds_fonte_rec" and the signatories of each annulment's organ and unit
// ("frxDBAssinaturasNota", from the row's DES_ORGUNID "02.001" when it has one), on
// "liquidacao_anulacao.fr3", or "liquidacao_restos_anulacao.fr3" for a restos commitment year.
namespace TConLiquidacaoAnulacaoPrint {

// Registers the print as "TConLiquidacaoAnulacaoController.doPrint" (tag 151).
void RegisterReportOperations();

}  // namespace TConLiquidacaoAnulacaoPrint
