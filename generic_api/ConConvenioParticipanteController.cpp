/*
 * Compiles the participants' base controller instance that the header declares extern.
 */
#include "generic_api/ConConvenioParticipanteController.hpp"

template class TBaseController<
    TConConvenioParticipanteControllerClass, TConConvenioParticipanteArrayListClass,
    TConConvenioParticipanteModelClass, TConConvenioParticipanteDAOClass>;
