#pragma once
#include <memory>
#include <string>
#include <utility>

#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"
#include "signatures/ConAssinVidozi.hpp"

class TRequestContent;
class TRequestValue;

// The documents handed to the e-signature service (CON_ASSIN_VIDOZI), the notes waiting for
// signature (SP_LX_LIST_DOCUMENTS) and their signers (CON_RELAT_VIDOZI), on the connection of
// the run.
class TConAssinVidoziDAO {
public:
    explicit TConAssinVidoziDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // Writes the document's row (matched by number, year, date, external key, entity and source
    // row) and sets its id. Numbers of 0 or less and blank texts are stored as null, the type
    // trimmed and upper case; dates are pt-BR "dd/mm/yyyy" or ISO 8601, and one that reads as
    // neither is stored as null.
    TConAssinVidozi& AppendEditRecord(TConAssinVidozi& AConAssin, TTipoAcaoGravar ATipoAcaoGravar,
                                      TRequestContent* Req);
    // The notes of the query's "dateDocument" (required: "O Query Params dateDocument é
    // obrigatório") in the header's "exercicio" (the current year when blank), narrowed by the
    // header "entCodigo" and the query's "numberDocument" and "tagRelatorio" (integers, ranges
    // and lists of the filter grammar), ordered by entity, tag and number.
    std::shared_ptr<IDataSet> getListDocuments(TRequestContent& Req);
    // The signers of a note (COD_ASSIN, ASS_CPF, NOME, EMAIL). Where the year does not sign per
    // organ and unit, the notes of commitments, liquidations and payments ask those of the
    // entity as a whole ("00" / "000").
    std::shared_ptr<IDataSet> getListSigners(int ATag, int AExercicio, int AEntidade,
                                             const std::string& AData, const std::string& AOrgao,
                                             const std::string& AUnidade);
    // The service's id of the last send of the note that was not cancelled (0 when none): same
    // number, type (letter case and accents ignored) and entity, external key AIdExterno or
    // the note's source id AIdOrigem.
    int UltimoDocumentoEnviado(int ANumber, const std::string& AType, int AEntidade,
                               const std::string& AIdExterno, int AIdOrigem);

private:
    IConnection& FConnection;
};

// The values of a request snapshot by name: as given (the run's own context) or lower-cased
// (a snapshot of a live request).
namespace TViDoziRequest {
const std::string* Find(const TRequestValue& AValues, const std::string& AName);
std::string Value(const TRequestValue& AValues, const std::string& AName);
}  // namespace TViDoziRequest
