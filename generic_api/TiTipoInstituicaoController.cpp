/*
 * Provides the explicit instantiation of this controller's base, declared extern in the header.
 */
#include "generic_api/TiTipoInstituicaoController.hpp"

template class TBaseController<TTiTipoInstituicaoControllerClass, TTiTipoInstituicaoArrayListClass,
                               TTiTipoInstituicaoModelClass, TTiTipoInstituicaoDAOClass>;
