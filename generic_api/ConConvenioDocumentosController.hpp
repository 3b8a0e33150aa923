#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/ConConvenioDocumentosDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_documentos"
class TConConvenioDocumentosControllerClass final
    : public TBaseController<TConConvenioDocumentosControllerClass,
                             TConConvenioDocumentosArrayListClass, TConConvenioDocumentosModelClass,
                             TConConvenioDocumentosDAOClass> {};
extern template class TBaseController<
    TConConvenioDocumentosControllerClass, TConConvenioDocumentosArrayListClass,
    TConConvenioDocumentosModelClass, TConConvenioDocumentosDAOClass>;
