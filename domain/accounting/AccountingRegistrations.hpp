#pragma once

// Accounting engine: the controllers of this area whose resources are not built yet. When a
// resource is built, its controller moves to a module of its own and leaves this file.

class TCompetenciaController {
public:
    static void Registry();
};

class TExercicioController {
public:
    static void Registry();
};

class TNcspDemonstraLivrosController {
public:
    static void Registry();
};

class TPlanoContasPcaspController {
public:
    static void Registry();
};

class TConNcLivrosDiarioController {
public:
    static void Registry();
};

class TEncerramentoBalancoController {
public:
    static void Registry();
};

class TPlanoContasAssociativaController {
public:
    static void Registry();
};

class TConNotasLancamentosPcaspController {
public:
    static void Registry();
};

class TtransportaRestosSelController {
public:
    static void Registry();
};

class TTransportaSaldoInicialController {
public:
    static void Registry();
};
