#pragma once
#include "domain/document_flow/ChildRows.hpp"
#include "domain/payments/ConPagamentoAnul.hpp"
#include "framework/DataSet.hpp"

struct TReportParams;

// The source rows of the payment annulments (CON_PAGAMENTO_ANUL_FONTE) on the caller's
// connection and transaction; nothing is validated or logged here. Values are bound. The list
// gives the rows of the request's entity and exercise with the sources of their commitment and
// the descriptions of account, revenue, account type, document and source; filtered and
// ordered by the query's keys (JSON names of TConPagamentoAnulFonte), paged unless the path
// holds "/detalhe".
extern const TChildRows::TTable kConPagamentoAnulFonteRows;

class TConPagamentoAnulFonteDAO : public TChildRows::TDAO<TConPagamentoAnulFonte> {
public:
    explicit TConPagamentoAnulFonteDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConPagamentoAnulFonteRows) {}

    // Writes the row. tpPost gives it seq when that is above 0, else the next SEQ of its
    // annulment (1 first; a number another save took meanwhile is never written over); tpPut
    // keeps the model's seq. After 2022 a row of an ordinary payment (pag_numero above 0) takes
    // its classification from use, source and breakdown (in the model too). Sets id, seq and
    // panu_numero.
    TConPagamentoAnulFonte& AppendEditRecord(TConPagamentoAnulFonte& AConPagamentoAnulFonte,
                                             TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the bank rows the annulment with that ID moved (CON_CC_LANCAMENTOS of its
    // ID_LVRDIARIO) and all its source rows; true when a source row went.
    bool DeleteRecordByIdPagAnul(int Aid);
    // The statement of the note's "cds_fonte_rec" for the master's current row ARow
    // (EMP_N_EMPENHO, PAG_NUMERO, PANU_NUMERO) with its bound values: the annulled value per
    // source and breakdown, the groups above 0. Needs the headers "exercicio" and "entidade".
    TEmpRecords::TQuery getConPagamentoAnulFonteReport(TReportParams& Aparams,
                                                       TClientDataSet& ARow);
};
