#include "domain/pension/ConRppsValorDevidoDAO.hpp"

template class TBaseDAO<TConRppsValorDevidoModelClass, TConRppsValorDevidoArrayListClass>;
