/*
 * Names the generic DAO for cancellation requests; without overrides, the table is handled wholly
 * by the base.
 */
#pragma once
#include "esfinge/EsfingeRemessaCancelamentoModel.hpp"
#include "generic_api/BaseDAO.hpp"

using TEsfingeRemessaCancelamentoDAOClass =
    TBaseDAO<TEsfingeRemessaCancelamentoModelClass, TEsfingeRemessaCancelamentoArrayListClass>;
extern template class TBaseDAO<TEsfingeRemessaCancelamentoModelClass,
                               TEsfingeRemessaCancelamentoArrayListClass>;
