#include "planning_tables/ConLeisAutorizativasController.hpp"

template class TBaseController<TConLeisAutorizativasControllerClass,
                               TConLeisAutorizativasArrayListClass, TConLeisAutorizativasModelClass,
                               TConLeisAutorizativasDAOClass>;
