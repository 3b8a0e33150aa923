/*
 * Connects the institution-type model, list and DAO to the generic controller and adds no members.
 */
#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/TiTipoInstituicaoDAO.hpp"

// "api/v2/torvane/contabil/ti_tipo_instituicao"
class TTiTipoInstituicaoControllerClass final
    : public TBaseController<TTiTipoInstituicaoControllerClass, TTiTipoInstituicaoArrayListClass,
                             TTiTipoInstituicaoModelClass, TTiTipoInstituicaoDAOClass> {};
// The matching definition is in the .cpp; keep the two type lists the same when either changes.
extern template class TBaseController<TTiTipoInstituicaoControllerClass,
                                      TTiTipoInstituicaoArrayListClass,
                                      TTiTipoInstituicaoModelClass, TTiTipoInstituicaoDAOClass>;
