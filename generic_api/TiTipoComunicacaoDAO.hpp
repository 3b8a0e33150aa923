/*
 * Names the generic DAO for communication types through an alias, keeping its default queries.
 */
#pragma once
#include "generic_api/BaseDAO.hpp"
#include "generic_api/TiTipoComunicacaoModel.hpp"

using TTiTipoComunicacaoDAOClass =
    TBaseDAO<TTiTipoComunicacaoModelClass, TTiTipoComunicacaoArrayListClass>;
extern template class TBaseDAO<TTiTipoComunicacaoModelClass, TTiTipoComunicacaoArrayListClass>;
