/*
 * Gives the cancellation items the generic table controller by naming their list, model and DAO
 * types, and adds no behaviour of its own.
 */
#pragma once
#include "esfinge/EsfingeRemessaCancelItensDAO.hpp"
#include "generic_api/BaseController.hpp"

// "api/v2/torvane/contabil/esfinge_remessa_cancel_itens"
class TEsfingeRemessaCancelItensControllerClass final
    : public TBaseController<TEsfingeRemessaCancelItensControllerClass,
                             TEsfingeRemessaCancelItensArrayListClass,
                             TEsfingeRemessaCancelItensModelClass,
                             TEsfingeRemessaCancelItensDAOClass> {};
// Keeps including sources from instantiating the base's non-inline members again; linking relies
// on one source file that does.
extern template class TBaseController<
    TEsfingeRemessaCancelItensControllerClass, TEsfingeRemessaCancelItensArrayListClass,
    TEsfingeRemessaCancelItensModelClass, TEsfingeRemessaCancelItensDAOClass>;
