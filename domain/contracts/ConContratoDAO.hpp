#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "domain/contracts/ConContrato.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/DocumentPlace.hpp"

// A contract whose number, exercise, type and entity another contract holds: an insert never
// writes over that contract.
class TContratoExistente : public std::runtime_error {
public:
    TContratoExistente() : std::runtime_error(kMessage) {}
    static constexpr const char* kMessage =
        "Este contrato já existe, não pode ser incluído novamente.";
};

// The contracts (CON_CONTRATO) on the caller's connection; the caller owns the transaction.
// The contracts controller uses every operation; the PCASP journal notes read contracts through
// getConContrato (by "contNumero", "convNumero" and "convAno", or "id"), the audit court's export
// of public debt through getContratoDividaDTO.
class TConContratoDAO {
public:
    explicit TConContratoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The contracts of the list procedure CON_CONTRATO_S (the request's exercise, today, the
    // request's entity) filtered and ordered by the query's keys that are the record's JSON
    // names; paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConContratosList> getConContrato(TRequestRef Req);
    std::shared_ptr<TConContratosList> getConContrato(TRequestRef Req, const TQueryDict& AFilter);
    // tpPost inserts a new contract (ID from the database) and raises TContratoExistente when
    // its number, exercise, type and entity are taken; tpPut writes the contract of its id
    // (TContratoExistente when it would take another contract's number). USUARIO is the
    // request's user, DATAMOD today. Copies CONT_NUMERO, EXE_ANO, CONT_TIPO and ID back.
    TConContrato& AppendEditRecord(TConContrato& AConContrato, TTipoAcaoGravar ATipoAcaoGravar,
                                   TRequestRef Req);
    // Deletes the contract Aid (not its children); true when a row went.
    bool DeleteRecordById(int Aid);
    // One row for the contract Aid (none when it does not exist): VALOR_TOTAL_ADITIVADO (its
    // amendments "V+", "OC", "X+" less "V-", "X-"), VALOR_RESERVADO_ANT / _EXE and
    // VALOR_UTILIZADO_ANT / _EXE (its appropriations of exercises before AExercicio / of
    // AExercicio); 0 where there is nothing to sum.
    std::shared_ptr<IDataSet> getTotaisContrato(int Aid, int AExercicio);
    // Why the contract Aid may not be deleted, path "DELETE": a commitment or restos
    // commitment of the contract, a public work of it, amendments of it. Never raises.
    TReturnError VerificaExclusao(int Aid);
    // The public-debt contracts of the request's entity and exercise that the audit court's
    // export still sends: stored document, not sent yet, and a journal note of the contract.
    std::shared_ptr<IDataSet> getContratoDividaDTO(TRequestRef Req);
    // Sets ARQ_REPOSITORIO of the contract Aid; true when a row changed.
    bool uploadDocumentoDivida(int Aid, const std::string& AArquivoRepositorio);

    // "ARQUIVOS\S1\<exercise>\CONTRATOS\ENT_<entity>\CONT_<number>_<exercise>_<id in five
    // digits>.pdf": the debt document of a contract inside the repository ("\" as separator),
    // formerly without the entity's folder.
    static TRegisterDocument::TDocumentPlace DocumentoDividaPlace(int AEntCodigo, int AExeAno,
                                                                  const std::string& AContNumero,
                                                                  int Aid);
    // The stored file of APlace relative to the repository folder: the entity's folder first,
    // then the former place, which is always the contract's own (its name carries the
    // contract's key); nullopt when neither holds it. Raises when no repository is configured
    // or the place would leave it.
    static std::optional<std::string> DocumentoDividaStored(
        const TRegisterDocument::TDocumentPlace& APlace);

private:
    IConnection& FConnection;
};
