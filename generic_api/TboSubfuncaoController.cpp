#include "generic_api/TboSubfuncaoController.hpp"

template class TBaseController<TTboSubfuncaoControllerClass, TTboSubfuncaoArrayListClass,
                               TTboSubfuncaoModelClass, TTboSubfuncaoDAOClass>;
