#include "planning_tables/LdoAmfMemCalculoController.hpp"

template class TBaseController<TLdoAmfMemCalculoControllerClass, TLdoAmfMemCalculoArrayListClass,
                               TLdoAmfMemCalculoModelClass, TLdoAmfMemCalculoDAOClass>;
