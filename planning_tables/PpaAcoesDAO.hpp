#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/PpaAcoesModel.hpp"

extern template class TBaseDAO<TPpaAcoesModelClass, TPpaAcoesArrayListClass>;

// The generic data access of PPA_ACOES; the e-Sfinge exports add their queries and stamps here.
class TPpaAcoesDAOClass : public TBaseDAO<TPpaAcoesModelClass, TPpaAcoesArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;
};
