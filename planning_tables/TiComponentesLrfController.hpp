#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/TiComponentesLrfDAO.hpp"

// "api/v2/torvane/contabil/ti_componentes_lrf"
class TTiComponentesLrfControllerClass final
    : public TBaseController<TTiComponentesLrfControllerClass, TTiComponentesLrfArrayListClass,
                             TTiComponentesLrfModelClass, TTiComponentesLrfDAOClass> {};
extern template class TBaseController<TTiComponentesLrfControllerClass,
                                      TTiComponentesLrfArrayListClass, TTiComponentesLrfModelClass,
                                      TTiComponentesLrfDAOClass>;
