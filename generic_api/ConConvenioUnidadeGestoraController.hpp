#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/ConConvenioUnidadeGestoraDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_unidade_gestora"
class TConConvenioUnidadeGestoraControllerClass final
    : public TBaseController<
          TConConvenioUnidadeGestoraControllerClass, TConConvenioUnidadeGestoraArrayListClass,
          TConConvenioUnidadeGestoraModelClass, TConConvenioUnidadeGestoraDAOClass> {};
extern template class TBaseController<
    TConConvenioUnidadeGestoraControllerClass, TConConvenioUnidadeGestoraArrayListClass,
    TConConvenioUnidadeGestoraModelClass, TConConvenioUnidadeGestoraDAOClass>;
