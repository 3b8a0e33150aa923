#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/ConGestaoFiscalDAO.hpp"

// "api/v2/torvane/contabil/con_gestao_fiscal": the bimonthly fiscal-management records.
//   GET "/" the generic list; GET "/detalhe" one record (the query's filter) with its
//   "componentes" and "publicacao";
//   POST "/" one record whose body also carries its "componentes" and "publicacao" (both
//   required; each replaces the record's rows in the save's transaction); once committed, the
//   record's e-Sfinge send is started;
//   DELETE "/" by "id" (required), refused while any record it selects was sent; the children
//   go with the record (cascading key).
class TConGestaoFiscalControllerClass final
    : public TBaseController<TConGestaoFiscalControllerClass, TConGestaoFiscalArrayListClass,
                             TConGestaoFiscalModelClass, TConGestaoFiscalDAOClass> {
public:
    static void Registry();

    // The children's checks, read from the request's body.
    static TReturnError ValidateSave(THorseRequest& req, TConGestaoFiscalModelClass& AModel,
                                     IConnection& AConnection);
    // An id of 0 is no id: a new record takes its key from the database, an existing one keeps
    // its own.
    static void BeforeSave(THorseRequest& req, TConGestaoFiscalModelClass& AModel,
                           IConnection& AConnection);
    // Publications, then components, replaced in the save's transaction.
    static void AfterSave(THorseRequest& req, TConGestaoFiscalModelClass& AModel,
                          IConnection& AConnection);
    // Starts the record's send, which reads the committed record through its own connection.
    static void AfterCommit(THorseRequest& req, TConGestaoFiscalModelClass& AModel);
    static TReturnError ValidateDelete(THorseRequest& req);
    // Without the query's "id", 400 with "O Query Params id é obrigatório" as data; otherwise
    // the generic delete (ValidateDelete, then the delete of the query's records).
    static void doDelete(THorseRequest& Req, THorseResponse& Res);

    static void doDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doSavePublicacao(THorseRequest& req, TConGestaoFiscalModelClass& AModel,
                                 IConnection& AConnection);
    static void doSaveComponentes(THorseRequest& req, TConGestaoFiscalModelClass& AModel,
                                  IConnection& AConnection);
};
extern template class TBaseController<TConGestaoFiscalControllerClass,
                                      TConGestaoFiscalArrayListClass, TConGestaoFiscalModelClass,
                                      TConGestaoFiscalDAOClass>;
