#pragma once

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "signatures/ConAssinaturas.hpp"

class THorseRequest;
class THorseResponse;
class TConAssinaturasDAO;

// The signatory register under "api/v1/torvane/contabil/assinaturas": the signatories and their
// responsible-person view, one signatory with everything attached, the checked save with its
// children, the deletes, the child lists, the scanned signature's upload and preview, and the
// report assignments at entity and at organ and unit level. Every failure is logged as
// "[TConAssinaturasController.<handler>]" and answered 400 with the handler's failure text.
class TConAssinaturasController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doFindEntidade(THorseRequest& Req, THorseResponse& Res);
    static void doFindOrgao(THorseRequest& Req, THorseResponse& Res);
    static void doFindPeriodo(THorseRequest& Req, THorseResponse& Res);
    static void doGetImage(THorseRequest& Req, THorseResponse& Res);
    // POST and PUT "/": a code below 1 inserts. Every check answered at once before anything is
    // written; each child array sent with items replaces the signatory's rows of its table; the
    // answer follows the commit.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    // POST "upload/:id": the multipart form's files, saved in the temporary folder (removed
    // again on every path), stored as the signatory's scanned signature; the last one stays.
    static void upload(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecordEntidade(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecordOrgao(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecordPeriodo(THorseRequest& Req, THorseResponse& Res);

    static void doListAssinaturasRelatorio(THorseRequest& Req, THorseResponse& Res);
    static void doListAssinaturasRelatorioOrgao(THorseRequest& Req, THorseResponse& Res);
    // Replaces the entity-level assignments of the first item's signatory.
    static void doInsertUpdateRelatorios(THorseRequest& Req, THorseResponse& Res);
    // Replaces every organ-level assignment of the first item's report.
    static void doInsertUpdateRelatorioOrgao(THorseRequest& Req, THorseResponse& Res);
    static void doListVinculoRelatorio(THorseRequest& Req, THorseResponse& Res);

    // Every check of a signatory's save, in their order, with the body's member names; the
    // status is true exactly when nothing failed. A failure during the checks (the HR server's
    // answer included) ends them with an entry "undefined".
    static TReturnError validaAssinatura(const TConAssinaturasDetalhe& AAssinatura,
                                         TConAssinaturasDAO& ADAO, THorseRequest& Req,
                                         IConnection& AConnection);
};
