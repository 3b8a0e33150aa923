#pragma once
#include <memory>

#include "generic_api/BaseDAO.hpp"
#include "planning_tables/LeiModel.hpp"

extern template class TBaseDAO<TLeiModelClass, TLeiArrayListClass>;

// The generic data access of LEI; the e-Sfinge exports add their queries and stamps here.
class TLeiDAOClass : public TBaseDAO<TLeiModelClass, TLeiArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The laws altering the plan (natures 14 and 15) that carry the number and year of the
    // exercise's active opening, with the opening's first year and the law's PDF and module.
    std::shared_ptr<IDataSet> getLeiAlteracaoPPA(int AexeAno);
};
