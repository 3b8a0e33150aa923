#pragma once
#include "domain/pension/ConRppsValorDevidoModel.hpp"
#include "generic_api/BaseDAO.hpp"

using TConRppsValorDevidoDAOClass =
    TBaseDAO<TConRppsValorDevidoModelClass, TConRppsValorDevidoArrayListClass>;
extern template class TBaseDAO<TConRppsValorDevidoModelClass, TConRppsValorDevidoArrayListClass>;
