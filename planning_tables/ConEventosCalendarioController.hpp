/*
 * Connects the calendar-event model, list and DAO to the generic controller and adds no members.
 */
#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/ConEventosCalendarioDAO.hpp"

// "api/v2/torvane/contabil/con_eventos_calendario"
class TConEventosCalendarioControllerClass final
    : public TBaseController<TConEventosCalendarioControllerClass,
                             TConEventosCalendarioArrayListClass, TConEventosCalendarioModelClass,
                             TConEventosCalendarioDAOClass> {};
// Repeats the base's type list, which has to agree with the definition in the .cpp.
extern template class TBaseController<
    TConEventosCalendarioControllerClass, TConEventosCalendarioArrayListClass,
    TConEventosCalendarioModelClass, TConEventosCalendarioDAOClass>;
