/*
 * Provides the DAO instantiation that the header declares extern.
 */
#include "esfinge/EsfingeRemessaCancelamentoDAO.hpp"

template class TBaseDAO<TEsfingeRemessaCancelamentoModelClass,
                        TEsfingeRemessaCancelamentoArrayListClass>;
