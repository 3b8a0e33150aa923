#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/ConConvenioDAO.hpp"

// "api/v2/torvane/contabil/con_convenio": the generic list, save and delete of agreements, and
// GET "/detalhe", one agreement with its child rows. A save body may carry the child arrays
// "unidadeGestora", "participantes", "documentos", "publicacoes" and "partPublicacao" (the
// members the detail answers): each one present replaces that child table's rows of the agreement
// in the save's transaction ([] deletes them all); an absent one leaves them as they are.
class TConConvenioControllerClass final
    : public TBaseController<TConConvenioControllerClass, TConConvenioArrayListClass,
                             TConConvenioModelClass, TConConvenioDAOClass> {
public:
    static void Registry();

    // Stamps the request's entity (always written: the save matches within the entity), user
    // and today's date.
    static void BeforeSave(THorseRequest& req, TConConvenioModelClass& AModel,
                           IConnection& AConnection);
    // The five child savers in order; the first failure fails the save, which rolls back.
    static void AfterSave(THorseRequest& req, TConConvenioModelClass& AModel,
                          IConnection& AConnection);
    // The child rows of every agreement the query selects go first, in the delete's transaction.
    static void BeforeDelete(THorseRequest& req, IConnection& AConnection);

    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);

    static void doSaveUnidadeGestora(THorseRequest& req, TConConvenioModelClass& Amodel,
                                     IConnection& AConnection);
    static void doSaveParticipantes(THorseRequest& req, TConConvenioModelClass& Amodel,
                                    IConnection& AConnection);
    static void doSaveDocumentos(THorseRequest& req, TConConvenioModelClass& Amodel,
                                 IConnection& AConnection);
    static void doSavePublicacoes(THorseRequest& req, TConConvenioModelClass& Amodel,
                                  IConnection& AConnection);
    static void doSavePartPublicacao(THorseRequest& req, TConConvenioModelClass& Amodel,
                                     IConnection& AConnection);
};
extern template class TBaseController<TConConvenioControllerClass, TConConvenioArrayListClass,
                                      TConConvenioModelClass, TConConvenioDAOClass>;
