/*
 * Emits the TBaseDAO instantiation that the header declares extern.
 */
#include "generic_api/TiDocumentoComprobatorioDAO.hpp"

template class TBaseDAO<TTiDocumentoComprobatorioModelClass,
                        TTiDocumentoComprobatorioArrayListClass>;
