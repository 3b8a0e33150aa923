#pragma once
#include <memory>
#include <string>

#include "domain/budget/ConSaldoBloqueado.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The blocks and releases of appropriation balances (CON_SALDO_BLOQUEADO) of the request's
// exercise and entity, on the caller's connection; the caller owns the transaction.
//
// The request path chooses the family of rows a list, a delete check and a delete see:
// "/bloqueiodotacao" the blocks and "/desbloqueiodotacao" the releases without a commitment
// link, "/extratodotacao" the movements of the query's "desCodigo" whose amount is not 0; any
// other path every movement, commitment reserves included.
class TConSaldoBloqueadoDAO {
public:
    explicit TConSaldoBloqueadoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The classification code of the appropriation D of a statement:
    // "organ.unit-function.subfunction.program.project-c1.c2.c3.c4.c5.c6".
    static constexpr const char* kDotacaoSql =
        "COALESCE(D.DES_ORGAO, '') || '.' || COALESCE(D.DES_UNIDADE, '') || '-' ||"
        " COALESCE(D.DES_FUNCAO, '') || '.' || COALESCE(D.DES_SUBFUNCAO, '') || '.' ||"
        " COALESCE(D.DES_PROGRAMA, '') || '.' || COALESCE(D.DES_PROJAT, '') || '-' ||"
        " COALESCE(D.DES_C1, '') || '.' || COALESCE(D.DES_C2, '') || '.' || COALESCE(D.DES_C3, '')"
        " || '.' || COALESCE(D.DES_C4, '') || '.' || COALESCE(D.DES_C5, '') || '.' ||"
        " COALESCE(D.DES_C6, '')";

    // The movements of the family ("conSaldoBloqueados"), filtered and ordered by the query's
    // keys that are the record's JSON names; paged unless the path holds "/detalhe".
    // AIgnoraPath reads every movement whatever the path. nullptr when none.
    std::shared_ptr<TConSaldoBloqueadosList> getConSaldoBloqueado(TRequestRef Req,
                                                                  bool AIgnoraPath);
    // The same, filtered and ordered by AFilter.
    std::shared_ptr<TConSaldoBloqueadosList> getConSaldoBloqueado(TRequestRef Req,
                                                                  const TQueryDict& AFilter,
                                                                  bool AIgnoraPath);
    // Inserts (tpPost) or updates the movement of its number, exercise, entity and type. A new
    // movement without a number takes the next one of its exercise, entity and type (a number
    // taken meanwhile by another save is never overwritten); one that brings a number, and an
    // update, write under that number. Sets id and sbl_codigo from the stored row.
    TConSaldoBloqueado& AppendEditRecord(TConSaldoBloqueado& AConSaldoBloqueado,
                                         TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the movement Aid when the request's family lists it; true when a row went.
    bool DeleteRecordById(TRequestRef Req, int Aid);
    // Why the movement Aid of the request's family may not be deleted: used by commitments,
    // and a block from a quotation of the internal-control module unless the request comes
    // from that module (origin system 8). A row the family does not list passes (the delete
    // then finds nothing). Never raises.
    TReturnError VerificaExclusaoBloqueio(TRequestRef Req, int Aid);
    // The blocks of the query's "id_despesa" dated on or before "emp_data" (both required)
    // that a commitment can still draw on: amount less used less the releases of the block.
    std::shared_ptr<TConSaldoBloqueadosList> getConSaldoBloqueadoEmpenho(TRequestRef Req);
    // Links the release Aid to a commitment (number, ID and the reserve's history). Never
    // raises: the commitment's save goes on.
    bool setNumeroEmpenhoReserva(TRequestRef Req, int Aid, int AidEmpenho, int AEmpNumero);
    // The blocks with their releasable balance (saldo_desbloqueio): amount less used less
    // their releases, the release ACodBloqueio (the one being edited) left out. ACodDesBloqueio
    // above 0 asks for that block only; AData (pt-BR date, or a date filter expression) keeps
    // the blocks dated up to it; a path with "/dotacaodesbloqueio" only balances above 0.
    std::shared_ptr<TConSaldoBloqueadosList> getConSaldoDesBloqueio(TRequestRef Req,
                                                                    const std::string& AData,
                                                                    int ACodBloqueio,
                                                                    int ACodDesBloqueio);
    // The same, filtered and ordered by AFilter.
    std::shared_ptr<TConSaldoBloqueadosList> getConSaldoDesBloqueio(TRequestRef Req,
                                                                    const TQueryDict& AFilter,
                                                                    const std::string& AData,
                                                                    int ACodBloqueio,
                                                                    int ACodDesBloqueio);

private:
    std::shared_ptr<TConSaldoBloqueadosList> ReadBloqueio(TRequestRef Req, const TQueryDict* AQuery,
                                                          bool AIgnoraPath);
    std::shared_ptr<TConSaldoBloqueadosList> ReadDesBloqueio(TRequestRef Req,
                                                             const TQueryDict* AQuery,
                                                             const std::string& AData,
                                                             int ACodBloqueio, int ACodDesBloqueio);
    IConnection& FConnection;
};
