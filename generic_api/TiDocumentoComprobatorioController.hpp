/*
 * Joins the model, list and DAO to the generic controller and adds no members of its own.
 */
#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/TiDocumentoComprobatorioDAO.hpp"

// "api/v2/torvane/contabil/ti_documento_comprobatorio"
class TTiDocumentoComprobatorioControllerClass final
    : public TBaseController<
          TTiDocumentoComprobatorioControllerClass, TTiDocumentoComprobatorioArrayListClass,
          TTiDocumentoComprobatorioModelClass, TTiDocumentoComprobatorioDAOClass> {};
// Including files rely on the instantiation in the .cpp, so both argument lists must stay
// identical.
extern template class TBaseController<
    TTiDocumentoComprobatorioControllerClass, TTiDocumentoComprobatorioArrayListClass,
    TTiDocumentoComprobatorioModelClass, TTiDocumentoComprobatorioDAOClass>;
