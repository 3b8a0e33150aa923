#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/TboProgramaModel.hpp"

using TTboProgramaDAOClass = TBaseDAO<TTboProgramaModelClass, TTboProgramaArrayListClass>;
extern template class TBaseDAO<TTboProgramaModelClass, TTboProgramaArrayListClass>;
