#pragma once
#include "domain/pension/ConRppsValorDevidoDAO.hpp"
#include "generic_api/BaseController.hpp"

// "api/v2/torvane/contabil/con_rpps_valor_devido": GET, POST (insert or update by the key) and
// DELETE of the table on the generic table API; no PUT. Nothing here queues book generation.
class TConRppsValorDevidoControllerClass final
    : public TBaseController<TConRppsValorDevidoControllerClass, TConRppsValorDevidoArrayListClass,
                             TConRppsValorDevidoModelClass, TConRppsValorDevidoDAOClass> {};
extern template class TBaseController<TConRppsValorDevidoControllerClass,
                                      TConRppsValorDevidoArrayListClass,
                                      TConRppsValorDevidoModelClass, TConRppsValorDevidoDAOClass>;
