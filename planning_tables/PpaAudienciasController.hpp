#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/PpaAudienciasDAO.hpp"

// "api/v2/torvane/contabil/ppa_audiencias"
class TPpaAudienciasControllerClass final
    : public TBaseController<TPpaAudienciasControllerClass, TPpaAudienciasArrayListClass,
                             TPpaAudienciasModelClass, TPpaAudienciasDAOClass> {};
extern template class TBaseController<TPpaAudienciasControllerClass, TPpaAudienciasArrayListClass,
                                      TPpaAudienciasModelClass, TPpaAudienciasDAOClass>;
