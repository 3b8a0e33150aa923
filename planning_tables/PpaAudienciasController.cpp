#include "planning_tables/PpaAudienciasController.hpp"

template class TBaseController<TPpaAudienciasControllerClass, TPpaAudienciasArrayListClass,
                               TPpaAudienciasModelClass, TPpaAudienciasDAOClass>;
