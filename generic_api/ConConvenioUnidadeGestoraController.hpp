#pragma once
#include "generic_api/ConConvenioChildController.hpp"
#include "generic_api/ConConvenioUnidadeGestoraDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_unidade_gestora": the rows of the request's entity's
// agreements alone (TConConvenioChildController).
class TConConvenioUnidadeGestoraControllerClass final
    : public TConConvenioChildController<
          TConConvenioUnidadeGestoraControllerClass, TConConvenioUnidadeGestoraArrayListClass,
          TConConvenioUnidadeGestoraModelClass, TConConvenioUnidadeGestoraDAOClass> {};
extern template class TBaseController<
    TConConvenioUnidadeGestoraControllerClass, TConConvenioUnidadeGestoraArrayListClass,
    TConConvenioUnidadeGestoraModelClass, TConConvenioUnidadeGestoraDAOClass>;
