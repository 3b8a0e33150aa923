#include "domain/pension/ConRppsValorDevidoController.hpp"

template class TBaseController<TConRppsValorDevidoControllerClass,
                               TConRppsValorDevidoArrayListClass, TConRppsValorDevidoModelClass,
                               TConRppsValorDevidoDAOClass>;
