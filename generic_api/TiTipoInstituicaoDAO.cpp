/*
 * Emits the TBaseDAO instantiation that the header declares extern.
 */
#include "generic_api/TiTipoInstituicaoDAO.hpp"

template class TBaseDAO<TTiTipoInstituicaoModelClass, TTiTipoInstituicaoArrayListClass>;
