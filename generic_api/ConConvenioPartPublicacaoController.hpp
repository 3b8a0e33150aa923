/*
 * Joins the list, model and DAO types of the unit and publication pairs to the shared child
 * controller, which supplies the behaviour, as the class body is empty.
 */
#pragma once
#include "generic_api/ConConvenioChildController.hpp"
#include "generic_api/ConConvenioPartPublicacaoDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_part_publicacao": the rows of the request's entity's
// agreements alone (TConConvenioChildController).
class TConConvenioPartPublicacaoControllerClass final
    : public TConConvenioChildController<
          TConConvenioPartPublicacaoControllerClass, TConConvenioPartPublicacaoArrayListClass,
          TConConvenioPartPublicacaoModelClass, TConConvenioPartPublicacaoDAOClass> {};
// Files including this header use the instance from the .cpp.
extern template class TBaseController<
    TConConvenioPartPublicacaoControllerClass, TConConvenioPartPublicacaoArrayListClass,
    TConConvenioPartPublicacaoModelClass, TConConvenioPartPublicacaoDAOClass>;
