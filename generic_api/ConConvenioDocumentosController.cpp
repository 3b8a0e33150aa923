/*
 * Compiles the one instance of the documents' base controller that the header declares extern.
 */
#include "generic_api/ConConvenioDocumentosController.hpp"

template class TBaseController<TConConvenioDocumentosControllerClass,
                               TConConvenioDocumentosArrayListClass,
                               TConConvenioDocumentosModelClass, TConConvenioDocumentosDAOClass>;
