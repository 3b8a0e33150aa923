/*
 * Connects the segment-type model, list and DAO to the generic controller and adds no behaviour.
 */
#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/TiTipoSegmentoDAO.hpp"

// "api/v2/torvane/contabil/ti_tipo_segmento"
class TTiTipoSegmentoControllerClass final
    : public TBaseController<TTiTipoSegmentoControllerClass, TTiTipoSegmentoArrayListClass,
                             TTiTipoSegmentoModelClass, TTiTipoSegmentoDAOClass> {};
// The .cpp must define this exact instantiation for including files to link.
extern template class TBaseController<TTiTipoSegmentoControllerClass, TTiTipoSegmentoArrayListClass,
                                      TTiTipoSegmentoModelClass, TTiTipoSegmentoDAOClass>;
