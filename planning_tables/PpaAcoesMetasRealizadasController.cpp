#include "planning_tables/PpaAcoesMetasRealizadasController.hpp"

template class TBaseController<
    TPpaAcoesMetasRealizadasControllerClass, TPpaAcoesMetasRealizadasArrayListClass,
    TPpaAcoesMetasRealizadasModelClass, TPpaAcoesMetasRealizadasDAOClass>;
