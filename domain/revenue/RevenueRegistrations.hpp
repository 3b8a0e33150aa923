#pragma once

// Revenue and extra-budget movements: the controllers of this area whose resources are not built
// yet. When a resource is built, its controller moves to a module of its own and leaves this file.

class TAnulReceitasFonteController {
public:
    static void Registry();
};

class TConlancReceitaAnulacaoController {
public:
    static void Registry();
};

class TItemLoteReceitaController {
public:
    static void Registry();
};

class TValidaContrapartidaReceitaController {
public:
    static void Registry();
};
