#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/LeiDAO.hpp"

// "api/v2/torvane/contabil/lei"
class TLeiControllerClass final : public TBaseController<TLeiControllerClass, TLeiArrayListClass,
                                                         TLeiModelClass, TLeiDAOClass> {};
extern template class TBaseController<TLeiControllerClass, TLeiArrayListClass, TLeiModelClass,
                                      TLeiDAOClass>;
