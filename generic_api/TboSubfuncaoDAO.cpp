#include "generic_api/TboSubfuncaoDAO.hpp"

template class TBaseDAO<TTboSubfuncaoModelClass, TTboSubfuncaoArrayListClass>;
