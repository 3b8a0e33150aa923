#pragma once

// Registries and lookups: the controllers of this area whose resources are not built yet. When a
// resource is built, its controller moves to a module of its own and leaves this file.

class TConCredorPeridoInativoController {
public:
    static void Registry();
};

class TPesquisas {
public:
    static void Registry();
};

class TSicomSubtipoController {
public:
    static void Registry();
};

class TTiNaturezaLeiController {
public:
    static void Registry();
};
