#include "domain/pension/TiTipoContribuicaoController.hpp"

template class TBaseController<TTiTipoContribuicaoControllerClass,
                               TTiTipoContribuicaoArrayListClass, TTiTipoContribuicaoModelClass,
                               TTiTipoContribuicaoDAOClass>;
