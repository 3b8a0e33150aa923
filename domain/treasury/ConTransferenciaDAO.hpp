#pragma once
#include <memory>
#include <string>

#include "domain/treasury/ConTransferencia.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/ReportParams.hpp"

// The transfers between bank accounts (CON_TRANSFERENCIA) on the caller's connection and inside
// the caller's transaction. The request gives the exercise and the entity; list filters come
// from its query by TConTransferencia's JSON names.
class TConTransferenciaDAO {
public:
    explicit TConTransferenciaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The transfers of the request's entity and exercise with the accounts and sources of their
    // two postings (a transfer whose accounts or postings are missing is left out); paged
    // unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConTransferenciasList> getConTransferencia(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConTransferenciasList> getConTransferencia(TRequestRef Req,
                                                                const TQueryDict& AFilter);
    // tpPost inserts under the record's transCodigo when it is above 0, else under the next
    // number of its exercise, entity and type (never one a concurrent save took); tpPut
    // rewrites the row of the record's id in its entity and exercise (its number and type may
    // change; a new type takes that type's next number). The ID, links,
    // number and SEPARAR_CONTROLE the database holds come back in the record.
    TConTransferencia& AppendEditRecord(TConTransferencia& AConTransferencia,
                                        TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the transfer of that ID unless its month (either side) is protocolled.
    bool DeleteRecordById(int Aid);
    // The check before a delete: nothing forbids it.
    TReturnError ValidaExclusao(int Aid);
    // Removes the bank postings that carry the transfer's journal links (the entity's side and,
    // for type 1, the receiving entity's deposit); the number of rows removed.
    int DeleteLancamentos(const TConTransferencia& ATransferencia);
    // The rows of the printed note of transfers (CON_SEL_TRANSF_FINANCEIRA) for the report
    // filter kept in the parameters; the filter's entities are completed from the request.
    std::shared_ptr<IDataSet> getTransferenciaNotaReport(TReportParams& Aparams);
    // Sets SEPARAR_CONTROLE of the type 0 transfer of that number in the request's entity and
    // exercise; true when a row changed.
    bool setSeparaNotas(TRequestRef Req, int Atrans_codigo, int Aseparar_controle);

private:
    IConnection& FConnection;
};
