#pragma once
#include "generic_api/BaseDAO.hpp"
#include "generic_api/TboSubfuncaoModel.hpp"

using TTboSubfuncaoDAOClass = TBaseDAO<TTboSubfuncaoModelClass, TTboSubfuncaoArrayListClass>;
extern template class TBaseDAO<TTboSubfuncaoModelClass, TTboSubfuncaoArrayListClass>;
