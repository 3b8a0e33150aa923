#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/ConConvenioPublicacoesDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_publicacoes"
class TConConvenioPublicacoesControllerClass final
    : public TBaseController<TConConvenioPublicacoesControllerClass,
                             TConConvenioPublicacoesArrayListClass,
                             TConConvenioPublicacoesModelClass, TConConvenioPublicacoesDAOClass> {};
extern template class TBaseController<
    TConConvenioPublicacoesControllerClass, TConConvenioPublicacoesArrayListClass,
    TConConvenioPublicacoesModelClass, TConConvenioPublicacoesDAOClass>;
