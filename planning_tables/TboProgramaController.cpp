#include "planning_tables/TboProgramaController.hpp"

template class TBaseController<TTboProgramaControllerClass, TTboProgramaArrayListClass,
                               TTboProgramaModelClass, TTboProgramaDAOClass>;
