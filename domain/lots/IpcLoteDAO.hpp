#pragma once
#include <memory>
#include <string>

#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The lot headers (IPC_LOTE) on the caller's connection; the caller owns the transaction.
class TIpcLoteDAO {
public:
    explicit TIpcLoteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The lots of the request's entity and exercise that match the query (TIpcLote's JSON
    // names), paged, ordered by CDLOTE, ANO, TPLOTE. ATipo is the route word in lower case:
    // "folha" lists one row per commitment number and date of the lot's appropriation rows of
    // the request's competência; "tributos" on a path with "estornar" only the latest tax lot in
    // situation 1; "folha" with "estornar" and DEC_10540 "S" only rows whose commitment has no
    // annulment and no payment left unannulled. nullptr when no row matches.
    std::shared_ptr<TIpcLoteArrayList> getIpcLote(TRequestRef Req, const std::string& ATipo);
    // The tax lots of the request's exercise whose items have a revenue heading of the
    // request's entity, one row per lot code (latest period, sum of the items). nullptr when none.
    std::shared_ptr<TIpcLoteArrayList> getIpcLoteReceitas(TRequestRef Req);
    // Upserts the lot of its code, system, type, the request's exercise and entity; ID comes
    // back in the record.
    TIpcLote& AppendEditRecord(TIpcLote& AIpcLote, TTipoAcaoGravar ATipoAcaoGravar,
                               TRequestRef Req);
    // The lot row of that ID alone; true when a row went.
    bool DeleteRecordById(int Aid);
    // The lot of that ID with every row of its own: items with their breakdown and revenue
    // links, appropriation rows, deductions and account-code items, then the lot row. The
    // documents generated from it stay. True when the lot row went.
    bool DeleteRecordWithChildren(int Aid);

    // Whether the lot of that ID (ATipo: the route word in lower case) may be taken away: with
    // DEC_10540 "N", none of its commitments may have payments, annulments or a paid
    // consignment; a tax lot's revenue entries may lie in no month sent to the audit court and
    // have no annulment. Status true when nothing was found; never raises.
    TReturnError VerificaExclusao(int Aid, const std::string& Atipo);

    // Takes away commitment AEmpNEmpenho of a payroll lot of entity AentCodigo and exercise
    // AexeAno with what it generated: its withholding payments with their orders, its
    // withholding revenue entries and extra-budget receipts of liquidation 1 with their bank
    // rows, payroll and rescission records, liquidations with their sources and items, its
    // sources, then the lot's deductions, appropriation rows and header (CDLOTE AcdLote, TPLOTE
    // AtpLopte, of that entity). The commitment's number and date ADtEmpenho stay in
    // IPC_LOTE_EMPENHO under the lot's key, Achave and the month Acompetencia, so that the lot
    // imported again gets them back. Runs in the caller's transaction; a failing step raises
    // its message with the commitment and entity (the lot code for the lot's own rows).
    bool DeleteRecordByLote(int AEmpNEmpenho, int AexeAno, int AentCodigo, int Acompetencia,
                            int AcdLote, int AtpLopte, const std::string& ADtEmpenho,
                            const std::string& Achave);
    // Takes away a tax lot of entity AentCodigo: its items' revenue links, its revenue entries
    // with their bank rows, its items with their breakdown, and its header. Runs in the
    // caller's transaction; a failing step raises its message with the lot code and entity.
    bool DeleteRecordByLoteTributos(int AexeAno, int AentCodigo, int AcdLote, int AtpLopte);

private:
    IConnection& FConnection;
};
