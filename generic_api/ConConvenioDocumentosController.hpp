#pragma once

// Not built yet: registers nothing.
class TConConvenioDocumentosControllerClass {
public:
    static void Registry();
};
