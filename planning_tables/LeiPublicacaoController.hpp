#pragma once
#include "generic_api/BaseController.hpp"
#include "planning_tables/LeiPublicacaoDAO.hpp"

// "api/v2/torvane/contabil/lei_publicacao"
class TLeiPublicacaoControllerClass final
    : public TBaseController<TLeiPublicacaoControllerClass, TLeiPublicacaoArrayListClass,
                             TLeiPublicacaoModelClass, TLeiPublicacaoDAOClass> {};
extern template class TBaseController<TLeiPublicacaoControllerClass, TLeiPublicacaoArrayListClass,
                                      TLeiPublicacaoModelClass, TLeiPublicacaoDAOClass>;
