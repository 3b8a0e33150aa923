#pragma once
#include <memory>
#include <optional>
#include <string>

#include "domain/contracts/ConObra.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The public works (CON_OBRA) on the caller's connection; the caller owns the transaction.
// Other subsystems read a work's description through getConObraDAO with "obraNumero" and
// "exeAno" in the query on a "/detalhe" path.
class THorseRequest;

class TConObraDAO {
public:
    explicit TConObraDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The works the query selects (by the record's JSON names; "orderBy" orders), with the
    // text of the type and the description of the nature in the installation's state version.
    // Not limited to the request's entity or exercise. Paged unless the path holds "/detalhe".
    // nullptr when none.
    std::shared_ptr<TConObrasList> getConObraDAO(TRequestRef Req);
    std::shared_ptr<TConObrasList> getConObraDAO(TRequestRef Req, const TQueryDict& AFilter);
    // tpPost inserts the work under the next number of its year across every entity (a number
    // taken meanwhile is never overwritten); tpPut writes the work of the record's id, with its
    // year and number (a number below 1 keeps the stored one), and moves its children to that
    // year and number. Raises "Obra não encontrada." when no work has the id. Writes the
    // request's user and today's date; sets id and obra_numero from the stored row.
    TConObra& AppendEditRecord(TConObra& AObra, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the work Aid (not its children); true when a row went.
    bool DeleteRecordById(int Aid);
    // The id of another work than AObra's id that holds AObra's year and number (the stored
    // number when the record's is below 1); 0 when there is none.
    int OutraObraComNumero(const TConObra& AObra);
    // The description of the first work of AKeys' "obraNumero" and "obraAno" (the year of the
    // work), as the journal notes ask for it; nullopt when there is none.
    std::optional<std::string> DescricaoDaObra(TRequestRef Req, const TQueryDict& AKeys);

private:
    IConnection& FConnection;
};
