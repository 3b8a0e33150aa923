/*
 * Compiles the one instance of the publications' base controller that the header declares extern.
 */
#include "generic_api/ConConvenioPublicacoesController.hpp"

template class TBaseController<TConConvenioPublicacoesControllerClass,
                               TConConvenioPublicacoesArrayListClass,
                               TConConvenioPublicacoesModelClass, TConConvenioPublicacoesDAOClass>;
