/*
 * Emits the TBaseDAO instantiation that the header declares extern.
 */
#include "planning_tables/ConEventosCalendarioDAO.hpp"

template class TBaseDAO<TConEventosCalendarioModelClass, TConEventosCalendarioArrayListClass>;
