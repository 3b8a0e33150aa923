#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/PpaAudienciasModel.hpp"

using TPpaAudienciasDAOClass = TBaseDAO<TPpaAudienciasModelClass, TPpaAudienciasArrayListClass>;
extern template class TBaseDAO<TPpaAudienciasModelClass, TPpaAudienciasArrayListClass>;
