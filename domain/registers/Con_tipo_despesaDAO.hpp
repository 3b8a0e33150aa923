#pragma once
#include <memory>

#include "domain/registers/Con_tipo_despesaModel.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The expense types (CON_TIPO_DESPESA). The commitment details read one type by putting
// "tdesCodigo" into the query of their "/detalhe" request, which reads every match unpaged.
class TConTipoDespesaDAO {
public:
    explicit TConTipoDespesaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The expense types the query selects ("conTipoDespesas"): paged unless the path holds
    // "/detalhe", where every match is read and the request's totals stay as they were.
    std::shared_ptr<TConTipoDespesasList> getConTipoDespesa(TRequestRef Req);
    std::shared_ptr<TConTipoDespesasList> getConTipoDespesa(TRequestRef Req,
                                                            const TQueryDict& AFilter);
    // tpPost stores the type under the next free code (a concurrent insert that took it makes
    // this one take the following); tpPut stores it under its own code, inserting it when
    // there is none. USUARIO is the request's user, DATAMOD the server's date.
    TConTipoDespesa& AppendEditRecord(TConTipoDespesa& AConTipoDespesa,
                                      TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    bool DeleteRecordById(int Aid);
    // The commitments and the restos-a-pagar commitments that keep the type, one entry each
    // (path "undefined"), commitments first.
    TReturnError VerificaExclusao(int Aid);

private:
    IConnection& FConnection;
};
