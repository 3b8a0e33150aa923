/*
 * Connects the communication-type model, list and DAO to the generic controller and changes
 * nothing in it.
 */
#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/TiTipoComunicacaoDAO.hpp"

// "api/v2/torvane/contabil/ti_tipo_comunicacao"
class TTiTipoComunicacaoControllerClass final
    : public TBaseController<TTiTipoComunicacaoControllerClass, TTiTipoComunicacaoArrayListClass,
                             TTiTipoComunicacaoModelClass, TTiTipoComunicacaoDAOClass> {};
// Pairs with the definition in the .cpp; a change to the type list must be made in both.
extern template class TBaseController<TTiTipoComunicacaoControllerClass,
                                      TTiTipoComunicacaoArrayListClass,
                                      TTiTipoComunicacaoModelClass, TTiTipoComunicacaoDAOClass>;
