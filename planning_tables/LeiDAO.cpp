#include "planning_tables/LeiDAO.hpp"

template class TBaseDAO<TLeiModelClass, TLeiArrayListClass>;
