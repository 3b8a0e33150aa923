/*
 * Names the generic DAO for this table through an alias, so there is no derived class in which to
 * override a query.
 */
#pragma once
#include "generic_api/BaseDAO.hpp"
#include "generic_api/TiDocumentoComprobatorioModel.hpp"

using TTiDocumentoComprobatorioDAOClass =
    TBaseDAO<TTiDocumentoComprobatorioModelClass, TTiDocumentoComprobatorioArrayListClass>;
extern template class TBaseDAO<TTiDocumentoComprobatorioModelClass,
                               TTiDocumentoComprobatorioArrayListClass>;
