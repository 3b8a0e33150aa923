#pragma once
#include <string>

class TRequestContent;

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

// The book generation and the account-balance update, run by the "-contabilizar" and
// "-atualizarsaldos" jobs. Not part of this version yet: both raise a clear message.
class TEncerramentoBalancoController {
public:
    static void Registry();
    // Reads the generation request of the job's snapshot.
    explicit TEncerramentoBalancoController(TRequestContent& AStartParams);
    // Run the months of the request, writing progress and result into the protocol.
    void EncerraBalanco(TRequestContent& req, const std::string& AidProtocol);
    void AtualizaSaldo(TRequestContent& req, const std::string& AidProtocol);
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
