#include "planning_tables/PpaAcoesController.hpp"

template class TBaseController<TPpaAcoesControllerClass, TPpaAcoesArrayListClass,
                               TPpaAcoesModelClass, TPpaAcoesDAOClass>;
