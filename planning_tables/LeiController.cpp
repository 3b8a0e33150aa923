#include "planning_tables/LeiController.hpp"

template class TBaseController<TLeiControllerClass, TLeiArrayListClass, TLeiModelClass,
                               TLeiDAOClass>;
