#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/ConRequisicaoDAO.hpp"

// "api/v2/torvane/contabil/con_requisicao": the requisitions of the request's entity. A save
// stores the requisition under it and refuses a code another entity's requisition has; a
// delete whose condition takes in another entity's requisition is refused whole.
class TConRequisicaoControllerClass final
    : public TBaseController<TConRequisicaoControllerClass, TConRequisicaoArrayListClass,
                             TConRequisicaoModelClass, TConRequisicaoDAOClass> {
public:
    static void BeforeSave(THorseRequest& req, TConRequisicaoModelClass& AModel,
                           IConnection& AConnection);
    static void BeforeDelete(THorseRequest& req, IConnection& AConnection);
};
extern template class TBaseController<TConRequisicaoControllerClass, TConRequisicaoArrayListClass,
                                      TConRequisicaoModelClass, TConRequisicaoDAOClass>;
