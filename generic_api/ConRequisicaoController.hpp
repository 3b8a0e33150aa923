#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/ConRequisicaoDAO.hpp"

// "api/v2/torvane/contabil/con_requisicao"
class TConRequisicaoControllerClass final
    : public TBaseController<TConRequisicaoControllerClass, TConRequisicaoArrayListClass,
                             TConRequisicaoModelClass, TConRequisicaoDAOClass> {};
extern template class TBaseController<TConRequisicaoControllerClass, TConRequisicaoArrayListClass,
                                      TConRequisicaoModelClass, TConRequisicaoDAOClass>;
