#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/LdoAmfMemCalculoModel.hpp"

extern template class TBaseDAO<TLdoAmfMemCalculoModelClass, TLdoAmfMemCalculoArrayListClass>;

// The generic data access of LDO_AMF_MEM_CALCULO; the e-Sfinge exports add their queries and stamps
// here.
class TLdoAmfMemCalculoDAOClass
    : public TBaseDAO<TLdoAmfMemCalculoModelClass, TLdoAmfMemCalculoArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;
};
