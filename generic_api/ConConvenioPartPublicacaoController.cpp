/*
 * Compiles the one instance of this base controller that the header declares extern.
 */
#include "generic_api/ConConvenioPartPublicacaoController.hpp"

template class TBaseController<
    TConConvenioPartPublicacaoControllerClass, TConConvenioPartPublicacaoArrayListClass,
    TConConvenioPartPublicacaoModelClass, TConConvenioPartPublicacaoDAOClass>;
