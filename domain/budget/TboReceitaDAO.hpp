#pragma once
#include <memory>

#include "domain/budget/TboReceitaModel.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The revenue forecast (TBO_RECEITA) of the request's exercise and entity: the way every
// subsystem reads a revenue, the lists over its entries, its save and its delete. The callers
// own the transaction.
class TTboReceitaDAO {
public:
    explicit TTboReceitaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The revenues of the request's exercise and entity with their formatted code, indented
    // description and the marks computed from the code ("tboReceitas"), filtered and paged by
    // the request; unpaged on a path with "/detalhe". nullptr when no row matches.
    std::shared_ptr<TTboReceitasList> getTboReceita(TRequestRef Req);
    std::shared_ptr<TTboReceitasList> getTboReceita(TRequestRef Req, const TQueryDict& AFilter);
    // The same read, for a request snapshot.
    std::shared_ptr<TTboReceitasList> getTboReceitaReq(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TTboReceitasList> getTboReceitaReq(TRequestRef Req, const TQueryDict& AFilter);
    // The revenues of federal transfers collected between the query's "dataInicial" and
    // "dataFinal", one row per entity and revenue with the sum in "reoValorArrec"; "consolidado"
    // 1 counts every entity, 0 the request's, anything else none. Each of the three query
    // parameters is required ("O Query Params <name> é obrigatório").
    std::shared_ptr<TTboReceitasList> getReceitaRecursos(TRequestRef Req);
    // The revenues that received budget withholdings (entries of kind 'C') in the exercise.
    std::shared_ptr<TTboReceitasList> getReceitaRetencaoOrc(TRequestRef Req);
    // tpPost stores the revenue under the next free reduced code of its exercise and entity (a
    // concurrent insert that took it makes this one take the following; a code in the model is
    // ignored); tpPut stores it under its own code, inserting it when there is none. Exercise
    // and entity default to the request's; the marks left empty are stored as "N", the last two
    // code parts as "00". The model then holds the stored codes and ID.
    TTboReceita& AppendEditRecord(TTboReceita& ATboReceita, TTipoAcaoGravar ATipoAcaoGravar,
                                  TRequestRef Req);
    // Deletes the revenue of that ID together with its sources; true when the revenue went.
    bool DeleteRecordById(int Aid);

private:
    IConnection& FConnection;
};
