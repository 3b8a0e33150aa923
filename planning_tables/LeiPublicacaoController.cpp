#include "planning_tables/LeiPublicacaoController.hpp"

template class TBaseController<TLeiPublicacaoControllerClass, TLeiPublicacaoArrayListClass,
                               TLeiPublicacaoModelClass, TLeiPublicacaoDAOClass>;
