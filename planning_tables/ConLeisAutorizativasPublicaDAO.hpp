/*
 * Names the generic data access of the publications table; the alias adds no query of its own.
 */
#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/ConLeisAutorizativasPublicaModel.hpp"

using TConLeisAutorizativasPublicaDAOClass =
    TBaseDAO<TConLeisAutorizativasPublicaModelClass, TConLeisAutorizativasPublicaArrayListClass>;
extern template class TBaseDAO<TConLeisAutorizativasPublicaModelClass,
                               TConLeisAutorizativasPublicaArrayListClass>;
