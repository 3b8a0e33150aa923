#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/LeiPublicacaoModel.hpp"

using TLeiPublicacaoDAOClass = TBaseDAO<TLeiPublicacaoModelClass, TLeiPublicacaoArrayListClass>;
extern template class TBaseDAO<TLeiPublicacaoModelClass, TLeiPublicacaoArrayListClass>;
