#pragma once

#include "domain/registers/Con_convenioModel.hpp"

// The agreements and their participants for the web front-end, under
// "api/v1/torvane/contabil/convenio/": the list, the save of an agreement with its
// participants (POST and PUT alike), the delete of an agreement with its participants, the
// participants' list and the delete of one participant.
class TConConvenioController {
public:
    static void Registry();
};

// Every rule of an agreement's save, in the fixed order; status false with one entry per
// failure. A due date with a signature date that is no date stops the rules there, with the
// conversion's message under "undefined".
TReturnError validaConvenio(const TConConvenio& AConvenio);
