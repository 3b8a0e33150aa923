#pragma once

// Not built yet: registers nothing.
class TConConvenioUnidadeGestoraControllerClass {
public:
    static void Registry();
};
