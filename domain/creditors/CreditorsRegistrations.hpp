#pragma once

// Creditors, banks and officials: the controllers of this area whose resources are not built yet.
// When a resource is built, its controller moves to a module of its own and leaves this file.

class TConselhoMunicipalController {
public:
    static void Registry();
};

class TContadorController {
public:
    static void Registry();
};

class TRespJuridicoController {
public:
    static void Registry();
};
