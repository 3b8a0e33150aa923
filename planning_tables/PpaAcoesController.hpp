#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/PpaAcoesDAO.hpp"

// "api/v2/torvane/contabil/ppa_acoes"
class TPpaAcoesControllerClass final
    : public TBaseController<TPpaAcoesControllerClass, TPpaAcoesArrayListClass, TPpaAcoesModelClass,
                             TPpaAcoesDAOClass> {};
extern template class TBaseController<TPpaAcoesControllerClass, TPpaAcoesArrayListClass,
                                      TPpaAcoesModelClass, TPpaAcoesDAOClass>;
