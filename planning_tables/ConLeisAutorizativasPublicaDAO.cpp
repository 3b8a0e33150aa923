/*
 * Compiles the publications table's generic data access in one place.
 */
#include "planning_tables/ConLeisAutorizativasPublicaDAO.hpp"

template class TBaseDAO<TConLeisAutorizativasPublicaModelClass,
                        TConLeisAutorizativasPublicaArrayListClass>;
