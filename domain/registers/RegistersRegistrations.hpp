#pragma once

// Accounting registers: the controllers of this area whose resources are not built yet. When a
// resource is built, its controller moves to a module of its own and leaves this file.

class TConConvenioController {
public:
    static void Registry();
};

class TConHistoricoPadraoController {
public:
    static void Registry();
};

class TConMovDividaController {
public:
    static void Registry();
};

class TConNotasExplicativasController {
public:
    static void Registry();
};

class TConTipoContaExtraController {
public:
    static void Registry();
};

class TConTipoDespesaController {
public:
    static void Registry();
};

class TConTituloController {
public:
    static void Registry();
};

class TTboRecursosFederaisDestController {
public:
    static void Registry();
};
