#pragma once
#include <memory>

#include "domain/contracts/ConContratoDotacao.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The appropriations contracts reserve (CON_CONTRATO_DOTACAO) on the caller's connection; the
// caller owns the transaction. A row is identified by its natural key: contract number,
// exercise and type, sequence, reduced code, the appropriation's exercise and entity and the
// sub-element.
class TConContratoDotacaoDAO {
public:
    explicit TConContratoDotacaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The appropriations the query selects by the record's JSON names ("idContrato",
    // "entCodigo" for ENT_DOTACAO, "orderBy"), with their classification, source and entity
    // name; never paged. nullptr when none.
    std::shared_ptr<TConContratoDotacaosList> getConContratoDotacao(TRequestRef Req);
    std::shared_ptr<TConContratoDotacaosList> getConContratoDotacao(TRequestRef Req,
                                                                    const TQueryDict& AFilter);
    // Writes the row of the record's natural key (a new one takes its ID from the database)
    // and copies the ID back; the action is not consulted. A source group or detail of -1, or
    // without a value, is stored null.
    TConContratoDotacao& AppendEditRecord(TConContratoDotacao& AConContratoDotacao,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    // The deletes of one row, of all of a contract's, of a contract's of one exercise; true
    // when a row went.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByContrato(int Aid);
    bool DeleteRecordByContratoAditivo(int Aid, int Exercicio);

private:
    IConnection& FConnection;
};
