/*
 * Provides the explicit instantiation of the modality controller's base, declared extern in the
 * header.
 */
#include "generic_api/TiModalidadeLicitacaoController.hpp"

template class TBaseController<TTiModalidadeLicitacaoControllerClass,
                               TTiModalidadeLicitacaoArrayListClass,
                               TTiModalidadeLicitacaoModelClass, TTiModalidadeLicitacaoDAOClass>;
