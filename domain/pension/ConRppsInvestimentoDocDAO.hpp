#pragma once
#include <memory>
#include <string>

#include "domain/pension/ConRppsInvestimentoDoc.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/DocumentPlace.hpp"

// The documents of the investments (CON_RPPS_INVESTIMENTO_DOC) on the caller's connection; the
// caller owns the transaction.
class TConRppsInvestimentoDocDAO {
public:
    explicit TConRppsInvestimentoDocDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The request's entity's documents of its exercise with the descriptions of their
    // investment, investment type and document type, filtered and ordered by the query's JSON
    // names ("id", "idInvestimento", "tddCodigo", ...), one page. nullptr when none.
    std::shared_ptr<TConRppsInvestimentoDocsList> getConRppsInvestimentoDoc(TRequestRef Req);
    std::shared_ptr<TConRppsInvestimentoDocsList> getConRppsInvestimentoDoc(
        TRequestRef Req, const TQueryDict& AFilter);
    // Stores the document under its exercise and entity (the record's own: the caller fills
    // them) and sets id and id_documento. A new document without a number takes the greatest
    // number of its entity and exercise plus one, held until the caller's transaction ends so
    // that two saves never take the same one; any other save writes the row of its key
    // (number, exercise, entity, investment year, number and type, document type). The date
    // is a pt-BR "dd/mm/yyyy" (or ISO 8601); another text fails with "Data inválida '<text>'".
    TConRppsInvestimentoDoc& AppendEditRecord(TConRppsInvestimentoDoc& ADoc,
                                              TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the row of the ID in entity AEntidade (the PDF stays in the repository); true when
    // a row went (another entity's document is none).
    bool DeleteRecordById(int Aid, int AEntidade);
    // Sets the file mark ARQ_REPOSITORIO (null when blank); true when the row exists.
    bool Upload(int Aid, const std::string& AArquivoRepositorio);
    // Whether the entity has a document of that ID.
    bool Exists(int Aid, int AEntidade);
    // Whether another document (another number) of the same entity, state version, investment,
    // document type and date exists.
    bool ExisteDocumentoNaData(const TConRppsInvestimentoDoc& ADoc);

    // Whether the document's name in the shared RPPS folder (TDocumentPlace::Legacy) is its
    // own: no document of another entity has the same exercise, month and number.
    bool LegacyNameIsOwn(const TConRppsInvestimentoDoc& ADoc);

    // The document's PDF inside the repository, "\" as separator:
    // "ARQUIVOS\S1\<exercise>\RPPS\ENT_<entity>\INVDOC_<exercise><month, two digits>_<number,
    // five digits or more>.PDF", formerly without the entity's folder. The month is 00 when the
    // date does not read.
    static TRegisterDocument::TDocumentPlace DocumentoPlace(const TConRppsInvestimentoDoc& ADoc);

private:
    IConnection& FConnection;
};
