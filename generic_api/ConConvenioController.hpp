#pragma once

// Not built yet: registers nothing.
class TConConvenioControllerClass {
public:
    static void Registry();
};
