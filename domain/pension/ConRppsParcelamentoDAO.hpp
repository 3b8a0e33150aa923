#pragma once
#include <memory>

#include "domain/pension/ConRppsParcelamento.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The instalment agreements of the pension fund (CON_RPPS_PARCELAMENTO) on the caller's
// connection; the caller owns the transaction. The statement of the agreements (tag 394) reads
// them through TConRppsParcelamentoPrint.
class TConRppsParcelamentoDAO {
public:
    explicit TConRppsParcelamentoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The request's entity's agreements of its exercise (parcNumeroParc 0 where none is named),
    // filtered and ordered by the query's JSON names ("id", "parcCodigo", ...), one page.
    // nullptr when none.
    std::shared_ptr<TConRppsParcelamentosList> getConRppsParcelamento(TRequestRef Req);
    // The agreements of the request's entity and exercise that may be taken up by a new
    // agreement: with instalments, none of them paid or annulled (their sums, in cents, are
    // 0.00), not cancelled, and named by no other agreement of the entity (PARC_NUMERO_PARC /
    // PARC_ANO_PARC). Filtered and paged as the list; nullptr when none.
    std::shared_ptr<TConRppsParcelamentosList> getConRppsNovoParcelamento(TRequestRef Req);
    // Stores the agreement under the request's entity and exercise (the body's are replaced)
    // with the request's user and today's date, and sets id and parc_codigo. A tpPost without
    // a number takes the greatest number of the entity and exercise plus one, held until the
    // caller's transaction ends and inserted as a new row, so that a concurrent save never
    // takes the same number nor overwrites the other's row; any other save writes the row of
    // its number (inserted under that number when there is none). Dates are pt-BR
    // "dd/mm/yyyy" (blank: null; another text fails with "Data inválida '<text>'").
    TConRppsParcelamento& AppendEditRecord(TConRppsParcelamento& AParcelamento,
                                           TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the agreement of that ID in entity AEntidade (its instalments are the caller's);
    // true when a row went. A database error is raised again as a plain failure.
    bool DeleteRecordById(int AId, int AEntidade);
    // Whether entity AEntidade has an agreement of that ID.
    bool Exists(int AId, int AEntidade);
    // Every reason that forbids deleting the agreement of that ID in entity AEntidade, under the
    // path "DELETE": paid instalments, a cancellation, and a journal-note line that names it as
    // the agreement it cancelled into a new one. Nothing when the entity has no such agreement.
    // Status true exactly when nothing was found; an exception gives one entry "undefined".
    TReturnError verificaExclusao(int AId, int AEntidade);

private:
    IConnection& FConnection;
};
