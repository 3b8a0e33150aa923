/*
 * Emits the TBaseDAO instantiation that the header declares extern.
 */
#include "generic_api/TiTipoComunicacaoDAO.hpp"

template class TBaseDAO<TTiTipoComunicacaoModelClass, TTiTipoComunicacaoArrayListClass>;
