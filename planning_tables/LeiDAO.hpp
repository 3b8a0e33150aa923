#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/LeiModel.hpp"

extern template class TBaseDAO<TLeiModelClass, TLeiArrayListClass>;

// The generic data access of LEI; the e-Sfinge exports add their queries and stamps here.
class TLeiDAOClass : public TBaseDAO<TLeiModelClass, TLeiArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;
};
