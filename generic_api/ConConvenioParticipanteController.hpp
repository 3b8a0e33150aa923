#pragma once

// Not built yet: registers nothing.
class TConConvenioParticipanteControllerClass {
public:
    static void Registry();
};
