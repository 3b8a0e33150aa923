#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/PpaAberturaDAO.hpp"

// "api/v2/torvane/contabil/ppa_abertura"
class TPpaAberturaControllerClass final
    : public TBaseController<TPpaAberturaControllerClass, TPpaAberturaArrayListClass,
                             TPpaAberturaModelClass, TPpaAberturaDAOClass> {};
extern template class TBaseController<TPpaAberturaControllerClass, TPpaAberturaArrayListClass,
                                      TPpaAberturaModelClass, TPpaAberturaDAOClass>;
