#include "generic_api/ConConvenioUnidadeGestoraController.hpp"

template class TBaseController<
    TConConvenioUnidadeGestoraControllerClass, TConConvenioUnidadeGestoraArrayListClass,
    TConConvenioUnidadeGestoraModelClass, TConConvenioUnidadeGestoraDAOClass>;
