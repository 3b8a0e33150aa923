#pragma once
#include "generic_api/BaseController.hpp"
#include "generic_api/ConConvenioParticipanteDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_participante"
class TConConvenioParticipanteControllerClass final
    : public TBaseController<TConConvenioParticipanteControllerClass,
                             TConConvenioParticipanteArrayListClass,
                             TConConvenioParticipanteModelClass, TConConvenioParticipanteDAOClass> {
};
extern template class TBaseController<
    TConConvenioParticipanteControllerClass, TConConvenioParticipanteArrayListClass,
    TConConvenioParticipanteModelClass, TConConvenioParticipanteDAOClass>;
