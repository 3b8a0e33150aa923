#include "planning_tables/PpaAberturaController.hpp"

template class TBaseController<TPpaAberturaControllerClass, TPpaAberturaArrayListClass,
                               TPpaAberturaModelClass, TPpaAberturaDAOClass>;
