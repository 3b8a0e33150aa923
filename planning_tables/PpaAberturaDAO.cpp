#include "planning_tables/PpaAberturaDAO.hpp"

template class TBaseDAO<TPpaAberturaModelClass, TPpaAberturaArrayListClass>;
