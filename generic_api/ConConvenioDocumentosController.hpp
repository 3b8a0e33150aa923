/*
 * Joins the documents' list, model and DAO types to the shared child controller, which supplies
 * the behaviour, as the class body is empty.
 */
#pragma once
#include "generic_api/ConConvenioChildController.hpp"
#include "generic_api/ConConvenioDocumentosDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_documentos": the rows of the request's entity's
// agreements alone (TConConvenioChildController).
class TConConvenioDocumentosControllerClass final
    : public TConConvenioChildController<
          TConConvenioDocumentosControllerClass, TConConvenioDocumentosArrayListClass,
          TConConvenioDocumentosModelClass, TConConvenioDocumentosDAOClass> {};
// Files including this header use the instance from the .cpp.
extern template class TBaseController<
    TConConvenioDocumentosControllerClass, TConConvenioDocumentosArrayListClass,
    TConConvenioDocumentosModelClass, TConConvenioDocumentosDAOClass>;
