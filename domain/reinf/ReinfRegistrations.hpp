#pragma once
// EFD-Reinf: the controllers of this area whose resources are not built yet. When a resource is
// built, its controller moves to a module of its own and leaves this file.

class Treinf_r2010Controller {
public:
    static void Registry();
};

class TreinfR1070Controller {
public:
    static void Registry();
};
