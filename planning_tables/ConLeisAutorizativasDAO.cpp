#include "planning_tables/ConLeisAutorizativasDAO.hpp"

template class TBaseDAO<TConLeisAutorizativasModelClass, TConLeisAutorizativasArrayListClass>;
