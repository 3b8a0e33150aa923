#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "reports/legal/LrfAnexoNotaExplicativa.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/ReportParams.hpp"

class THorseRequest;

// The explanatory notes of the annexes (LRF_ANEXO_NOTA_EXPLICATIVA) of the request's exercise
// and entity.
class TLrfAnexoNotaExplicativaDAO : public TReportDataAccess {
public:
    explicit TLrfAnexoNotaExplicativaDAO(IConnection& AConnection)
        : TReportDataAccess(AConnection) {}

    // The notes the query selects, paged, each with whether it names a line, the line's
    // description in the annex items and the linked record's description. nullptr for none.
    std::shared_ptr<TLrfAnexoNotaExplicativasList> getLrfAnexoNotaExplicativa(THorseRequest& Req);
    // tpPost stores the note under the next number of its exercise and entity (the key refuses
    // a number another save took meanwhile, and the next is tried); tpPut writes note "id",
    // inserting it under that number when there is none. The exercise and entity are the
    // request's (the validation refused any other).
    TLrfAnexoNotaExplicativa& AppendEditRecord(TLrfAnexoNotaExplicativa& ANota,
                                               TTipoAcaoGravar ATipoAcaoGravar,
                                               THorseRequest& Req);
    // Deletes note Aid of the request's exercise and entity; whether a row went.
    bool DeleteRecordById(THorseRequest& Req, int Aid);
    // The notes of the print's exercise and entity numbered nlanc1 to nlanc2, each with its
    // annex type's title (TIPO_anexo). "exercicio não informado." / "entidade não informada."
    // without those headers.
    std::shared_ptr<IDataSet> getLrfAnexoNotaExplicativaReport(TReportParams& Aparams,
                                                                const TFilterReport& AFilter);
    // True when no other note of annex ANumero (type ATipo, same consolidation) of the
    // request's exercise holds line ALinha of a detailed annex; a consolidated note only
    // counts the notes of the request's entity, an individual one those of every entity. A
    // note without a line always passes.
    bool verificaNota(THorseRequest& Req, int Anumero, int Alinha, int Atipo, int Aconsolidado,
                      int Acodigo);
};
