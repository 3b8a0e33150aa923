/*
 * Joins the participants' list, model and DAO types to the shared child controller, which supplies
 * the behaviour, as the class body is empty.
 */
#pragma once
#include "generic_api/ConConvenioChildController.hpp"
#include "generic_api/ConConvenioParticipanteDAO.hpp"

// "api/v2/torvane/contabil/con_convenio_participante": the rows of the request's entity's
// agreements alone (TConConvenioChildController).
class TConConvenioParticipanteControllerClass final
    : public TConConvenioChildController<
          TConConvenioParticipanteControllerClass, TConConvenioParticipanteArrayListClass,
          TConConvenioParticipanteModelClass, TConConvenioParticipanteDAOClass> {};
// Files including this header use the instance compiled in the .cpp.
extern template class TBaseController<
    TConConvenioParticipanteControllerClass, TConConvenioParticipanteArrayListClass,
    TConConvenioParticipanteModelClass, TConConvenioParticipanteDAOClass>;
