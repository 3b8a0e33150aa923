#pragma once
#include <map>
#include <memory>

#include "domain/revenue/ConLancMovExtraVinc.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The links between extra-budget payments and the sources they pay out
// (CON_LANC_MOV_EXTRA_VINC) on the caller's connection, inside the caller's transaction. Values
// are bound; a statement failure reaches the caller as a plain error with the database's text.
class TConLancMovExtraVincDAO {
public:
    explicit TConLancMovExtraVincDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The links whose payment belongs to the request's exercise and entity, with the payment's
    // description, date and source, the source's description, bank account, order and what is
    // still available of it; filtered by the query's keys (JSON names of the link). Not paged.
    // nullptr when none.
    std::shared_ptr<TConLancMovExtraVincsList> getConLancMovExtraVinc(TRequestRef Req);
    std::shared_ptr<TConLancMovExtraVincsList> getConLancMovExtraVinc(TRequestRef Req,
                                                                      const TQueryDict& AFilter);
    // Writes the link of its payment (movNlancExt, exeAnoExt, entCodigoExt): tpPost under the
    // next SEQUENCIA of the payment, tpPut the link of its own sequencia. A link whose cocCodigo
    // is above 0 names a receipt (ID_NOTA null), any other a journal note (receipt columns
    // null). Sets id, idMovnlancext, idMovnlancrec, movNlancRec and movNlancExt.
    TConLancMovExtraVinc& AppendEditRecord(TConLancMovExtraVinc& ALink,
                                           TTipoAcaoGravar ATipoAcaoGravar);
    // Writes the annulled amount of the receipt link of the same payment and receipt number; a
    // note link is never matched and comes back unchanged.
    TConLancMovExtraVinc& AppendEditRecordAnul(TConLancMovExtraVinc& ALink,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    // Each true when a row changed.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByPagamento(int AMovNlanc, int AExeAno, int AEntCodigo);
    // The annulled amounts of the links of payment Aid (its ID) back to 0.00.
    bool DeleteRecordByAnulPagamento(int Aid);
    // What payment Aid's annulment of AAnnulled gives back, spread over its receipt links in
    // their order (SEQUENCIA), each up to its value: their annulled amounts, the others 0.00.
    // Gives each receipt link's annulled amount by its ID.
    std::map<int, double> GiveBackAnnulled(int Aid, double AAnnulled);
    // The extra-budget payments and accounts that still hold a non-annulled amount of the
    // retentions of budget payment AidPagamento (CON_PAGAMENTO.ID) of the request's exercise and
    // entity; open, empty when none.
    std::shared_ptr<IDataSet> VerificaSePodeAnularPagamento(TRequestRef Req, int AidPagamento);
    // The receipts the payment of the report row references (see TPaymentNoteReferences).
    TEmpRecords::TQuery getReferenciaPagamentoReport(const TReportParams& AParams,
                                                     TClientDataSet& ARow);

private:
    IConnection& FConnection;
};
