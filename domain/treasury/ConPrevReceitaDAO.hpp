#pragma once
#include <memory>
#include <string>

#include "domain/treasury/ConPrevReceita.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The revenue forecast entries (CON_PREV_RECEITA) of the request's entity and exercise on the
// caller's connection; the caller owns the transaction.
class TConPrevReceitaDAO {
public:
    explicit TConPrevReceitaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The entries that match the query (by TConPrevReceita's JSON names) with their revenue's
    // description and code; paged. On a path with "realizada", only the entries open or
    // realised on or before the query's "data" (required: "O Query Params data é
    // obrigatório"), in number order. nullptr when none.
    std::shared_ptr<TConPrevReceitasList> getConPrevReceita(TRequestRef Req);
    // tpPost takes the next number of the record's entity and exercise (TNumbering); tpPut
    // writes the entry of the record's number there (inserting it when there is none). ID and
    // number come back in the record; the realisation date is never written here.
    TConPrevReceita& AppendEditRecord(TConPrevReceita& AConPrevReceita,
                                      TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the entry of that ID in the request's entity and exercise; true when a row went.
    bool DeleteRecordById(int Aid, TRequestRef Req);
    // Sets the realisation date of the entry of that ID in the request's entity and exercise
    // (null for a blank text; another text must be a pt-BR date), with the user and today as
    // its last change; true when a row changed.
    bool setRealizado(int Aid, int Aidusuario, const std::string& Apre_data_realizada,
                      TRequestRef Req);

    // Whether AIdReceita is the ID of a revenue account of the entity and exercise.
    bool ReceitaExiste(int AIdReceita, int AEntCodigo, int AExeAno);

private:
    IConnection& FConnection;
};
