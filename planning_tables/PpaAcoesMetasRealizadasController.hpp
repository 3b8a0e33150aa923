#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/PpaAcoesMetasRealizadasDAO.hpp"

// "api/v2/torvane/contabil/ppa_acoes_metas_realizadas"
class TPpaAcoesMetasRealizadasControllerClass final
    : public TBaseController<TPpaAcoesMetasRealizadasControllerClass,
                             TPpaAcoesMetasRealizadasArrayListClass,
                             TPpaAcoesMetasRealizadasModelClass, TPpaAcoesMetasRealizadasDAOClass> {
};
extern template class TBaseController<
    TPpaAcoesMetasRealizadasControllerClass, TPpaAcoesMetasRealizadasArrayListClass,
    TPpaAcoesMetasRealizadasModelClass, TPpaAcoesMetasRealizadasDAOClass>;
