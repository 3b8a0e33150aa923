/*
 * Names the generic DAO for calendar events through an alias, so its queries are the default ones.
 */
#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/ConEventosCalendarioModel.hpp"

using TConEventosCalendarioDAOClass =
    TBaseDAO<TConEventosCalendarioModelClass, TConEventosCalendarioArrayListClass>;
extern template class TBaseDAO<TConEventosCalendarioModelClass,
                               TConEventosCalendarioArrayListClass>;
