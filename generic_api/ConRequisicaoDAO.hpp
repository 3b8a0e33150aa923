#pragma once
#include "generic_api/BaseDAO.hpp"
#include "generic_api/ConRequisicaoModel.hpp"

using TConRequisicaoDAOClass = TBaseDAO<TConRequisicaoModelClass, TConRequisicaoArrayListClass>;
extern template class TBaseDAO<TConRequisicaoModelClass, TConRequisicaoArrayListClass>;
