#include "generic_api/ConRequisicaoDAO.hpp"

template class TBaseDAO<TConRequisicaoModelClass, TConRequisicaoArrayListClass>;
