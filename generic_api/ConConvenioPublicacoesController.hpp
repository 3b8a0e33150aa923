#pragma once

// Not built yet: registers nothing.
class TConConvenioPublicacoesControllerClass {
public:
    static void Registry();
};
