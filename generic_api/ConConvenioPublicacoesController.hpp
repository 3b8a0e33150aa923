/*
 * Joins the publications' list, model and DAO types to the shared child controller, which supplies
 * the behaviour, as the class body is empty.
 */
#pragma once
#include "generic_api/ConConvenioChildController.hpp"
#include "generic_api/ConConvenioPublicacoesDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_publicacoes": the rows of the request's entity's
// agreements alone (TConConvenioChildController).
class TConConvenioPublicacoesControllerClass final
    : public TConConvenioChildController<
          TConConvenioPublicacoesControllerClass, TConConvenioPublicacoesArrayListClass,
          TConConvenioPublicacoesModelClass, TConConvenioPublicacoesDAOClass> {};
// Files including this header use the instance from the .cpp.
extern template class TBaseController<
    TConConvenioPublicacoesControllerClass, TConConvenioPublicacoesArrayListClass,
    TConConvenioPublicacoesModelClass, TConConvenioPublicacoesDAOClass>;
