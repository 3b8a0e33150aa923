#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/TboSubfuncaoDAO.hpp"

// "api/v2/torvane/contabil/tbo_subfuncao"
class TTboSubfuncaoControllerClass final
    : public TBaseController<TTboSubfuncaoControllerClass, TTboSubfuncaoArrayListClass,
                             TTboSubfuncaoModelClass, TTboSubfuncaoDAOClass> {};
extern template class TBaseController<TTboSubfuncaoControllerClass, TTboSubfuncaoArrayListClass,
                                      TTboSubfuncaoModelClass, TTboSubfuncaoDAOClass>;
