/*
 * Gives the cancellation table its controller by handing its list, model and DAO types to the
 * generic base, adding no member of its own.
 */
#pragma once
#include "esfinge/EsfingeRemessaCancelamentoDAO.hpp"
#include "generic_api/BaseController.hpp"

// "api/v2/torvane/contabil/esfinge_remessa_cancelamento"
class TEsfingeRemessaCancelamentoControllerClass final
    : public TBaseController<TEsfingeRemessaCancelamentoControllerClass,
                             TEsfingeRemessaCancelamentoArrayListClass,
                             TEsfingeRemessaCancelamentoModelClass,
                             TEsfingeRemessaCancelamentoDAOClass> {};
// Including files do not instantiate the base implicitly; the definition in the .cpp must keep the
// same arguments.
extern template class TBaseController<
    TEsfingeRemessaCancelamentoControllerClass, TEsfingeRemessaCancelamentoArrayListClass,
    TEsfingeRemessaCancelamentoModelClass, TEsfingeRemessaCancelamentoDAOClass>;
