#pragma once
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/ConLeisAutorizativasModel.hpp"

extern template class TBaseDAO<TConLeisAutorizativasModelClass,
                               TConLeisAutorizativasArrayListClass>;

// The generic data access of CON_LEIS_AUTORIZATIVAS; the e-Sfinge exports add their queries and
// stamps here.
class TConLeisAutorizativasDAOClass
    : public TBaseDAO<TConLeisAutorizativasModelClass, TConLeisAutorizativasArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;
};
