#pragma once
#include "domain/pension/TiTipoContribuicaoModel.hpp"
#include "generic_api/BaseDAO.hpp"

using TTiTipoContribuicaoDAOClass =
    TBaseDAO<TTiTipoContribuicaoModelClass, TTiTipoContribuicaoArrayListClass>;
extern template class TBaseDAO<TTiTipoContribuicaoModelClass, TTiTipoContribuicaoArrayListClass>;
