#pragma once
#include <memory>

#include "domain/revenue/SelMovExtraReferencia.hpp"
#include "framework/Connection.hpp"

class THorseRequest;

// The receipts an extra-budget movement may pay, or pays, as CON_SEL_MOV_EXTRA_REFERENCIA of
// the request's exercise and entity gives them, grouped per receipt. Values are bound;
// database failures reach the caller.
class TSelMovExtraReferenciaDAO {
public:
    explicit TSelMovExtraReferenciaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // What stored movement "movNlanc" pays, by its links, of account type "tceCodigo" (route
    // values, all required with "movData", "orgao" and "unidade"), with the amounts used and
    // annulled; filtered by the query's keys, not paged. nullptr when none.
    std::shared_ptr<TSelMovExtraReferenciaArrayList> getSelMovExtraReferencia(THorseRequest& Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TSelMovExtraReferenciaArrayList> getSelMovExtraReferencia(
        THorseRequest& Req, const TQueryDict& AFilter);
    // What can still be paid of account type "tceCodigo" (query value, required) as of
    // "movData" (today when blank), of organ "orgao" ("00": every one) and unit "unidade"
    // ("000": every one), with what is available; filtered by the query's keys and paged.
    // nullptr when none.
    std::shared_ptr<TSelMovExtraReferenciaArrayList> getSelMovExtraReferenciaPesquisa(
        THorseRequest& Req);

private:
    IConnection& FConnection;
};
