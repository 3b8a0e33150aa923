#pragma once
#include <memory>
#include <string>

#include "domain/contracts/ConEngenheiro.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The engineers register (CON_ENGENHEIRO) on the caller's connection; the caller owns the
// transaction.
class TConEngenheiroDAO {
public:
    explicit TConEngenheiroDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The engineers the query selects ("conEngenheiros"), paged by the request's headers;
    // nullptr when none.
    std::shared_ptr<TConEngenheirosList> getConEngenheiroDAO(TRequestRef Req);
    // tpPost stores the engineer under the next code of the whole table (a code a concurrent
    // insert took makes this one take the following); tpPut writes the engineer of its code,
    // inserting it under that code when there is none. Texts are stored trimmed.
    TConEngenheiro& AppendEditRecord(TConEngenheiro& AEngenheiro, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Refused (path "undefined") while a public work names the engineer.
    TReturnError VerificaExclusao(int Aid);
    // The code of an engineer with this CPF (trimmed, compared exactly), 0 when none.
    int verificaExisteCPF(const std::string& ACpf);

private:
    IConnection& FConnection;
};
