#pragma once
#include <optional>
#include <string>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// What the journal notes ask of the treasury, which comes after the accounting engine: the
// treasury binds these at start-up (TRegisterRouters::BindEntryPoints).
namespace TTreasuryCalls {

// Stores one bank posting of the note (tpPost inserts, numbering its ID; tpPut updates the row
// of its ID) on the caller's connection, inside the caller's transaction; the ID comes back in
// the posting.
inline TEntryPoint<void(TConCcLancamentos& APosting, TTipoAcaoGravar AAction, TRequestContent& Req,
                        IConnection& Aconnection)>
    GravaLancamento{"A gravação dos lançamentos bancários"};

// Removes the bank postings of the ledger link ALvr in the request's entity and exercise; true
// when a row went.
inline TEntryPoint<bool(int ALvr, TRequestContent& Req, IConnection& Aconnection)>
    ExcluiLancamentosPorLvr{"A exclusão dos lançamentos bancários"};

// The description of the bank account AKeys' "cocCodigo" names; nullopt when there is none.
inline TEntryPoint<std::optional<std::string>(THorseRequest& Req, const TQueryDict& AKeys,
                                              IConnection& Aconnection)>
    DescricaoContaBancaria{"A consulta das contas bancárias"};

}  // namespace TTreasuryCalls
