#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/TboProgramaDAO.hpp"

// "api/v2/torvane/contabil/tbo_programa"
class TTboProgramaControllerClass final
    : public TBaseController<TTboProgramaControllerClass, TTboProgramaArrayListClass,
                             TTboProgramaModelClass, TTboProgramaDAOClass> {};
extern template class TBaseController<TTboProgramaControllerClass, TTboProgramaArrayListClass,
                                      TTboProgramaModelClass, TTboProgramaDAOClass>;
