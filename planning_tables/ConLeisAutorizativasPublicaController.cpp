/*
 * Emits the generic controller's code for this table once, for the whole program.
 */
#include "planning_tables/ConLeisAutorizativasPublicaController.hpp"

template class TBaseController<
    TConLeisAutorizativasPublicaControllerClass, TConLeisAutorizativasPublicaArrayListClass,
    TConLeisAutorizativasPublicaModelClass, TConLeisAutorizativasPublicaDAOClass>;
