#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "domain/contracts/ConContratoAditivo.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The proposal of an amendment number asked without a whole contract key.
class TIdContratoObrigatorio : public std::invalid_argument {
public:
    TIdContratoObrigatorio() : std::invalid_argument("O id do Contrato é Obrigatório") {}
};

// The amendments of contracts (CON_CONTRATO_ADITIVO) on the caller's connection; the caller owns
// the transaction. An amendment belongs to its contract by ID_CONTRATO; number, exercise and
// kind of the contract are copies.
class TConContratoAditivoDAO {
public:
    explicit TConContratoAditivoDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The amendments the query selects by the record's JSON names, with the nature's name and
    // "bloquearEdicao" (a commitment or restos commitment names the amendment by contract,
    // number and exercise); paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConContratoAditivoArrayList> getConContratoAditivo(TRequestRef Req);
    // The amendments of contract AIdContrato, with the same names, in exercise and number
    // order (the contract's detail).
    std::shared_ptr<TConContratoAditivoArrayList> DoContrato(int AIdContrato);
    // Writes one amendment of its contract (matched within the contract by number, exercise
    // and date) and copies the stored ID and number back. tpPost with a number below 1 takes the
    // contract's next one (over all its amendments, or over those of "exeAditivo" when
    // USAR_SEQUENCIAL_ADITIVO_TELA is not 0), held until the transaction ends. A date that is no
    // pt-BR date fails with "Data inválida '<text>'".
    TConContratoAditivo& AppendEditRecord(TConContratoAditivo& AConContratoAditivo,
                                          TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // True when a row went.
    bool DeleteRecordById(int Aid);
    bool DeleteRecordByContrato(int Aid);
    // The proposed number of the contract "id" of the query: "<number>/<exercise>" of the
    // request's exercise. Raises "O id do Contrato é Obrigatório" without a whole "id".
    std::string getNumAditivo(TRequestRef Req);

    // USAR_SEQUENCIAL_ADITIVO_TELA of the entity's settings; 0 when it has no row or no value.
    int UsarSequencialAditivoTela(int AEntidade);

private:
    IConnection& FConnection;
};
