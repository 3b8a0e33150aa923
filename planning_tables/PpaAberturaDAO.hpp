#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/PpaAberturaModel.hpp"

using TPpaAberturaDAOClass = TBaseDAO<TPpaAberturaModelClass, TPpaAberturaArrayListClass>;
extern template class TBaseDAO<TPpaAberturaModelClass, TPpaAberturaArrayListClass>;
