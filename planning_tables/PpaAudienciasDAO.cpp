#include "planning_tables/PpaAudienciasDAO.hpp"

template class TBaseDAO<TPpaAudienciasModelClass, TPpaAudienciasArrayListClass>;
