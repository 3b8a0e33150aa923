#pragma once
#include "domain/pension/TiTipoContribuicaoDAO.hpp"
#include "generic_api/BaseController.hpp"

// "api/v2/torvane/contabil/ti_tipo_contribuicao": GET, POST (insert or update by the code) and
// DELETE of the contribution types on the generic table API. A type a contribution due names
// cannot be deleted (the table's foreign key).
class TTiTipoContribuicaoControllerClass final
    : public TBaseController<TTiTipoContribuicaoControllerClass,
                             TTiTipoContribuicaoArrayListClass, TTiTipoContribuicaoModelClass,
                             TTiTipoContribuicaoDAOClass> {};
extern template class TBaseController<TTiTipoContribuicaoControllerClass,
                                      TTiTipoContribuicaoArrayListClass,
                                      TTiTipoContribuicaoModelClass, TTiTipoContribuicaoDAOClass>;
