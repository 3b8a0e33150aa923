/*
 * Holds the one explicit instantiation that the header's extern declaration relies on.
 */
#include "esfinge/EsfingeRemessaCancelamentoController.hpp"

template class TBaseController<
    TEsfingeRemessaCancelamentoControllerClass, TEsfingeRemessaCancelamentoArrayListClass,
    TEsfingeRemessaCancelamentoModelClass, TEsfingeRemessaCancelamentoDAOClass>;
