/*
 * Holds the explicit instantiation of this controller's base that the header declares extern.
 */
#include "generic_api/TiDocumentoComprobatorioController.hpp"

template class TBaseController<
    TTiDocumentoComprobatorioControllerClass, TTiDocumentoComprobatorioArrayListClass,
    TTiDocumentoComprobatorioModelClass, TTiDocumentoComprobatorioDAOClass>;
