/*
 * Provides the explicit instantiation of the calendar controller's base, declared extern in the
 * header.
 */
#include "planning_tables/ConEventosCalendarioController.hpp"

template class TBaseController<TConEventosCalendarioControllerClass,
                               TConEventosCalendarioArrayListClass, TConEventosCalendarioModelClass,
                               TConEventosCalendarioDAOClass>;
