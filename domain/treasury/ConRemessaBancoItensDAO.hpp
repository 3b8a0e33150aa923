#pragma once
#include <memory>
#include <vector>

#include "domain/treasury/ConRemessaBancoItens.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The items of the bank remittances (CON_REMESSA_BANCO_ITENS) on the caller's connection and
// inside the caller's transaction. Every read and change is limited to items of remittances of
// the request's entity and exercise.
class TConRemessaBancoItensDAO {
public:
    explicit TConRemessaBancoItensDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The items that match the query (by TConRemessaBancoItens' JSON names), ordered by ID and
    // paged by the request. LIQ_DATA, ACRESCIMOS, DESCONTOS and PROTOCOLO_WEB are not read
    // back. nullptr when none.
    std::shared_ptr<TConRemessaBancoItensArrayList> getRemessaBanco(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query (the detail passes
    // "idRemessa").
    std::shared_ptr<TConRemessaBancoItensArrayList> getRemessaBanco(TRequestRef Req,
                                                                    const TQueryDict& AFilter);
    // Writes the item under its idRemessa: tpPut rewrites the row of its id in that remittance
    // (an id that names no item of it is inserted anew), tpPost inserts under the next ID. The
    // ID comes back in the item.
    TConRemessaBancoItens& AppendEditRecord(TConRemessaBancoItens& AConRemessaBancoItens,
                                            TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the item of that ID when its remittance belongs to the request's entity and
    // exercise; true when a row went.
    bool DeleteRecordById(int Aid, TRequestRef Req);
    // Deletes the items of the remittance whose ID is not in AKeep; the number of rows removed.
    int DeleteOthers(int AIdRemessa, const std::vector<int>& AKeep);

private:
    IConnection& FConnection;
};
