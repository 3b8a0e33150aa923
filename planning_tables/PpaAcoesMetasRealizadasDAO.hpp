#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/PpaAcoesMetasRealizadasModel.hpp"

extern template class TBaseDAO<TPpaAcoesMetasRealizadasModelClass,
                               TPpaAcoesMetasRealizadasArrayListClass>;

// The generic data access of PPA_ACOES_METAS_REALIZADAS; the e-Sfinge exports add their queries and
// stamps here.
class TPpaAcoesMetasRealizadasDAOClass
    : public TBaseDAO<TPpaAcoesMetasRealizadasModelClass, TPpaAcoesMetasRealizadasArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;
};
