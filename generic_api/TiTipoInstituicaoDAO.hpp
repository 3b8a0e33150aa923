/*
 * Names the generic DAO for institution types through an alias, without overriding its queries.
 */
#pragma once
#include "generic_api/BaseDAO.hpp"
#include "generic_api/TiTipoInstituicaoModel.hpp"

using TTiTipoInstituicaoDAOClass =
    TBaseDAO<TTiTipoInstituicaoModelClass, TTiTipoInstituicaoArrayListClass>;
extern template class TBaseDAO<TTiTipoInstituicaoModelClass, TTiTipoInstituicaoArrayListClass>;
