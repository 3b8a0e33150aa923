#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/ConLeisAutorizativasDAO.hpp"

// "api/v2/torvane/contabil/con_leis_autorizativas"
class TConLeisAutorizativasControllerClass final
    : public TBaseController<TConLeisAutorizativasControllerClass,
                             TConLeisAutorizativasArrayListClass, TConLeisAutorizativasModelClass,
                             TConLeisAutorizativasDAOClass> {};
extern template class TBaseController<
    TConLeisAutorizativasControllerClass, TConLeisAutorizativasArrayListClass,
    TConLeisAutorizativasModelClass, TConLeisAutorizativasDAOClass>;
