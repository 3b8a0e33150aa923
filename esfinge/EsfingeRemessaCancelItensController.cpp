/*
 * Holds the explicit instantiation of the generic controller that the header declares extern.
 */
#include "esfinge/EsfingeRemessaCancelItensController.hpp"

template class TBaseController<
    TEsfingeRemessaCancelItensControllerClass, TEsfingeRemessaCancelItensArrayListClass,
    TEsfingeRemessaCancelItensModelClass, TEsfingeRemessaCancelItensDAOClass>;
