#include "planning_tables/LdoAmfMemCalculoDAO.hpp"

template class TBaseDAO<TLdoAmfMemCalculoModelClass, TLdoAmfMemCalculoArrayListClass>;
