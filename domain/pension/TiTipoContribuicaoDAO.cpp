#include "domain/pension/TiTipoContribuicaoDAO.hpp"

template class TBaseDAO<TTiTipoContribuicaoModelClass, TTiTipoContribuicaoArrayListClass>;
