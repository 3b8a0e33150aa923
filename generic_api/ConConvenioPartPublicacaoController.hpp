#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/ConConvenioPartPublicacaoDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_part_publicacao"
class TConConvenioPartPublicacaoControllerClass final
    : public TBaseController<
          TConConvenioPartPublicacaoControllerClass, TConConvenioPartPublicacaoArrayListClass,
          TConConvenioPartPublicacaoModelClass, TConConvenioPartPublicacaoDAOClass> {};
extern template class TBaseController<
    TConConvenioPartPublicacaoControllerClass, TConConvenioPartPublicacaoArrayListClass,
    TConConvenioPartPublicacaoModelClass, TConConvenioPartPublicacaoDAOClass>;
