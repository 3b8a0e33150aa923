#pragma once
#include <memory>
#include <string>

#include "domain/budget/ConExtratoDotacaoValores.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"

// The statement of one appropriation of the request's exercise and entity, as the database's
// CON_EXTRATO_DOTACAO_VALORES gives it.
class TConExtratoDotacaoValoresDAO {
public:
    explicit TConExtratoDotacaoValoresDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the query's "desCodreduzido" (required) from "data1" to "data2" (1 January
    // and 31 December of the exercise), balance flag "saldo" (0), sources "fonte1" to "fonte2"
    // ("0000", "9999") and breakdowns "desdob1" to "desdob2" (0, 999999); a blank parameter
    // keeps its default. The query's keys that name the record's fields filter and order the
    // rows ("orderBy"); unpaged. nullptr when there is none.
    std::shared_ptr<TConExtratoDotacaoValoressList> getConExtratoDotacaoValores(TRequestRef Req);
    // The same, with the parameters and keys of AFilter.
    std::shared_ptr<TConExtratoDotacaoValoressList> getConExtratoDotacaoValores(
        TRequestRef Req, const TQueryDict& AFilter);

private:
    IConnection& FConnection;
};
