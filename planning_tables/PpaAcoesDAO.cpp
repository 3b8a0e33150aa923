#include "planning_tables/PpaAcoesDAO.hpp"

template class TBaseDAO<TPpaAcoesModelClass, TPpaAcoesArrayListClass>;
