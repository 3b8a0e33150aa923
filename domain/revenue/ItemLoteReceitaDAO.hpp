#pragma once
#include <memory>
#include <string>

#include "domain/revenue/ItemLoteReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/LibFunctionsDatabase.hpp"

class THorseRequest;

// The tax-lot items of one revenue entry of the request's exercise and entity (the route
// parameter "recNlanc"): the tax system's items (IDSISTEMA 4, lot kind 3) linked to the entry,
// each detail row of an item in its place, summed by tax year and tax. Only reads, on the
// caller's connection; values are bound.
class TItemLoteReceitaDAO {
public:
    explicit TItemLoteReceitaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The sums, filtered and ordered by the query's keys that are TItemLoteReceita's JSON
    // names, paged unless the path holds "/detalhe"; nullptr when none. A missing "recNlanc"
    // fails with "O params params recNlanc é obrigatório".
    std::shared_ptr<TItemLoteReceitasList> getItemLoteReceita(THorseRequest& Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TItemLoteReceitasList> getItemLoteReceita(THorseRequest& Req,
                                                              const TQueryDict& AFilter);

    // The sums as a select the list reads as a derived table; its values are added to AValues.
    static std::string getSQLBase(THorseRequest& Req, TLibFunctionsDatabase::TBoundValues& AValues);

private:
    IConnection& FConnection;
};
