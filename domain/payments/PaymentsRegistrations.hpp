#pragma once

// Payments, advances and benefits: the controllers of this area whose resources are not built yet.
// When a resource is built, its controller moves to a module of its own and leaves this file.

class TConAdiantamentoController {
public:
    static void Registry();
};

class TValidaContrapartidaDespesaController {
public:
    static void Registry();
};

class TConPagamentoController {
public:
    static void Registry();
};

class TConPagamentoAnulController {
public:
    static void Registry();
};

class TConBeneficiosController {
public:
    static void Registry();
};

class TConPrestContasPublicidadeController {
public:
    static void Registry();
};

class TConDevolucaoAdiantamentoController {
public:
    static void Registry();
};
