#include "planning_tables/LeiPublicacaoDAO.hpp"

template class TBaseDAO<TLeiPublicacaoModelClass, TLeiPublicacaoArrayListClass>;
