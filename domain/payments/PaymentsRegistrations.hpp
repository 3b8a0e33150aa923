#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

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

// A payment lot, as the job binds it from the stored request. Its members come with the
// payment resource.
struct TConPagamentosDetalhesLote : TModel<TConPagamentosDetalhesLote> {
    static const TModelTable& ModelTable();
};

class TConPagamentoController {
public:
    static void Registry();
    // Validates and saves a payment lot, giving the first and last payment order it created.
    // Not part of this version yet: raises a clear message.
    static TReturnError doSaveLote(const TRequestContent& Req, TConPagamentosDetalhesLote& AModel,
                                   IConnection& Aconnection, int& opInicial, int& OpFinal);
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
