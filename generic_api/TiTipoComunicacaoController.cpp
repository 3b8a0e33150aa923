/*
 * Provides the explicit instantiation of this controller's base, declared extern in the header.
 */
#include "generic_api/TiTipoComunicacaoController.hpp"

template class TBaseController<TTiTipoComunicacaoControllerClass, TTiTipoComunicacaoArrayListClass,
                               TTiTipoComunicacaoModelClass, TTiTipoComunicacaoDAOClass>;
