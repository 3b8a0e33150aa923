#include "planning_tables/TboProgramaDAO.hpp"

template class TBaseDAO<TTboProgramaModelClass, TTboProgramaArrayListClass>;
