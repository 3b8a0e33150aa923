#pragma once

// Not built yet: registers nothing.
class TConConvenioPartPublicacaoControllerClass {
public:
    static void Registry();
};
