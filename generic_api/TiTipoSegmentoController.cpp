/*
 * Provides the explicit instantiation of the segment controller's base.
 */
#include "generic_api/TiTipoSegmentoController.hpp"

template class TBaseController<TTiTipoSegmentoControllerClass, TTiTipoSegmentoArrayListClass,
                               TTiTipoSegmentoModelClass, TTiTipoSegmentoDAOClass>;
