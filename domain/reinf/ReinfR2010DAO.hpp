#pragma once
#include <memory>

#include "domain/reinf/ReinfR2010.hpp"
#include "framework/Connection.hpp"

class THorseRequest;

// The read-only lookups of the R-2010 and R-2055 events on the caller's connection; every value
// from the request is bound.
class TreinfR2010DAO {
public:
    explicit TreinfR2010DAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The R-2010 events of the request's entity (never another's, whatever the query names),
    // filtered and ordered by the query's JSON names, paged by the request. nullptr when none.
    std::shared_ptr<TReinfR2010sList> getreinfR2010(THorseRequest& Req);
    // WS_RECIBO of the newest (highest ID) R-2010 event of the period ":periodo" of the provider
    // ":cnpjcpf" taken by the request's entity's establishment, then that of the newest R-2055
    // event of the period of the producer ":cnpjcpf" acquired by the entity; events that an
    // R-9000 excludes do not count. At most two rows, the R-2010 one first. The entity's CNPJ is
    // that of its legal nature, else its own; raises "Não foi encontrado o CNPJ da entidade."
    // when it has none, "O Parâmetro <name> é obrigatório" for a missing parameter.
    std::shared_ptr<IDataSet> getrecibo(THorseRequest& Req);
    // One row EVE_NRRECIBO, IDREINF, STATUS: the greatest of each over the invoices of
    // liquidations and of restos liquidations whose emitter's digits are ":cnpjcpf", of series
    // ":serie" and number ":notanumero". IDREINF is the ID of the R-2010 event the invoice's
    // REINF_R2010_ID links to, else of the R-2055 event, else that value itself; STATUS the
    // invoice's, 1101 when none. Raises "O Parâmetro <name> é obrigatório" for a missing
    // parameter.
    std::shared_ptr<IDataSet> getStatusNotaInsert(THorseRequest& Req);

private:
    IConnection& FConnection;
};
