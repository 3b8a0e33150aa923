#pragma once
#include <memory>
#include <string>

#include "domain/revenue/ValidaContrapartidaReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/LibFunctionsDatabase.hpp"

class THorseRequest;

// The accounting counterpart of a revenue posting, read from the database's procedure
// VALIDA_CONTRAPARTIDA_RECEITA(financial ledger link, exercise, entity, operation "N" the
// posting / "S" its annulments). It only reads, on the caller's connection; every value reaches
// the statement bound.
class TvalidaContrapartidaReceitaDAO {
public:
    explicit TvalidaContrapartidaReceitaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The procedure's rows for the request's route parameters "lvrRazaoFinanceiro", "exeAno",
    // "entCodigo" (whole numbers; another value fails before the database is asked) and
    // "anulacao", filtered and ordered by the query's keys that are JSON names of
    // TValidaContrapartidaReceita, paged unless the path holds "/detalhe". nullptr when no row.
    std::shared_ptr<TValidaContrapartidaReceitasList> getvalidaContrapartidaReceita(
        THorseRequest& Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TValidaContrapartidaReceitasList> getvalidaContrapartidaReceita(
        THorseRequest& Req, const TQueryDict& AFilter);

private:
    std::string getSQLBase(THorseRequest& Req, TLibFunctionsDatabase::TBoundValues& AValues);

    IConnection& FConnection;
};
