/*
 * Ties the modality model, list and DAO to the generic controller without adding behaviour.
 */
#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/TiModalidadeLicitacaoDAO.hpp"

// "api/v2/torvane/contabil/ti_modalidade_licitacao"
class TTiModalidadeLicitacaoControllerClass final
    : public TBaseController<TTiModalidadeLicitacaoControllerClass,
                             TTiModalidadeLicitacaoArrayListClass, TTiModalidadeLicitacaoModelClass,
                             TTiModalidadeLicitacaoDAOClass> {};
// Must name the same four types as the definition in the .cpp, or linking can fail for lack of the
// members.
extern template class TBaseController<
    TTiModalidadeLicitacaoControllerClass, TTiModalidadeLicitacaoArrayListClass,
    TTiModalidadeLicitacaoModelClass, TTiModalidadeLicitacaoDAOClass>;
