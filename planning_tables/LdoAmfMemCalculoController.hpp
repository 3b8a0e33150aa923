#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/LdoAmfMemCalculoDAO.hpp"

// "api/v2/torvane/contabil/ldo_amf_mem_calculo"
class TLdoAmfMemCalculoControllerClass final
    : public TBaseController<TLdoAmfMemCalculoControllerClass, TLdoAmfMemCalculoArrayListClass,
                             TLdoAmfMemCalculoModelClass, TLdoAmfMemCalculoDAOClass> {};
extern template class TBaseController<TLdoAmfMemCalculoControllerClass,
                                      TLdoAmfMemCalculoArrayListClass, TLdoAmfMemCalculoModelClass,
                                      TLdoAmfMemCalculoDAOClass>;
