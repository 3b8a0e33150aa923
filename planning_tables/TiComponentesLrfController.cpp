#include "planning_tables/TiComponentesLrfController.hpp"

template class TBaseController<TTiComponentesLrfControllerClass, TTiComponentesLrfArrayListClass,
                               TTiComponentesLrfModelClass, TTiComponentesLrfDAOClass>;
