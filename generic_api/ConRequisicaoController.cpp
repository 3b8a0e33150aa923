#include "generic_api/ConRequisicaoController.hpp"

template class TBaseController<TConRequisicaoControllerClass, TConRequisicaoArrayListClass,
                               TConRequisicaoModelClass, TConRequisicaoDAOClass>;
