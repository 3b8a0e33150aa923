#pragma once
#include "domain/document_flow/ChildRows.hpp"
#include "domain/liquidation/ConNotaFiscalServico.hpp"

// The service invoices of the invoices, on the caller's connection and transaction. A service
// invoice owns its process rows (CON_NOTA_FISCAL_SERV_PROC_PR and _AD): deleting it deletes them.
// The list gives the service invoices of the request's entity and exercise with their type's
// label, filtered by the query's keys ("idNotafiscal", ...); paged unless the path holds
// "/detalhe". A type without a row in REINF_TI_TIPO_SERVICO is left out.
extern const TChildRows::TTable kConNotaFiscalServicoRows;

class TConNotaFiscalServicoDAO : public TChildRows::TDAO<TConNotaFiscalServico> {
public:
    explicit TConNotaFiscalServicoDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConNotaFiscalServicoRows) {}

    IConnection& Connection() { return FConnection; }

    auto getNotaFiscalServico(TRequestRef Req) { return List(Req); }
    // tpPost, or an id below 1: a new row numbered greatest ID plus one over the whole table (a
    // number a concurrent save took is not overwritten: the next is tried). tpPut: rewrites the
    // row with that id only when it belongs to the entity (the request's, or the record's own
    // without a request); a row of another entity raises "Nota fiscal de serviço não encontrada
    // nesta entidade.", and an id no row holds is inserted under it. Sets id.
    TConNotaFiscalServico& AppendEditRecord(TConNotaFiscalServico& AConNotaFiscalServico,
                                            TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req = {});
    // Deletes the service invoice with that id and its process rows; with a request, only one
    // of the request's entity. True when the service invoice went.
    bool DeleteRecordById(int Aid, TRequestRef Req = {});
    // Deletes the service invoices of the invoice with that id and their process rows; true
    // when any service invoice went.
    bool DeleteRecordByNotaFiscal(int AidNotaFiscal);
};
