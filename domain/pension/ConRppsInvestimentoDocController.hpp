#pragma once

#include "domain/pension/ConRppsInvestimentoDoc.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/KvDadosCompetencia.hpp"

class THorseRequest;
class THorseResponse;
class TConRppsInvestimentoDocDAO;

// The documents of the investments, under "api/v1/torvane/contabil/investimentodoc/": the list
// of the request's entity and exercise, the save of a document's row, the upload of its PDF
// into the repository, the PDF's preview and the delete of the row (the PDF stays).
class TConRppsInvestimentoDocController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    // GET "preview/:id": the document's PDF, inline. An id below 1, an id of no document of the
    // request's entity and exercise, a document marked "N" and a PDF missing from its place
    // fail with "Não existe arquivo vinculado.".
    static void doGetPdf(THorseRequest& Req, THorseResponse& Res);
    // POST "upload/:id": the files of the multipart form stored where its "internalPath" and
    // "FileNames" say (never outside the repository), and the document marked "S" for each one
    // stored. An id of no document of the request's entity stores nothing.
    static void upload(THorseRequest& Req, THorseResponse& Res);
    // POST and PUT "": an id below 1 inserts. Every check answered at once before anything is
    // written; the answer follows the commit.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // Every check of a save, in their order, with the paths of the body's members; fills the
    // defaults (the request's entity always, its exercise when the record has none, the
    // installation's state version when blank) before the duplicate check of an insert.
    // Status true exactly when nothing failed; an exception gives one entry "undefined".
    static TReturnError validaDocumento(TConRppsInvestimentoDoc& ADoc, TTipoAcaoGravar AAction,
                                        const TKvDadosCompetencia& ADados,
                                        TConRppsInvestimentoDocDAO& ADAO);
};
