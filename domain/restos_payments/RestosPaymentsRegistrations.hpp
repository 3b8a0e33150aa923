#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

#include <memory>

#include "domain/restos_payments/ConPagamentoRestos.hpp"
#include "framework/JsonMarshal.hpp"

class TRequestContent;
class THorseRequest;

// Restos a pagar, payments and service invoices: the controllers of this area whose resources are
// not built yet. When a resource is built, its controller moves to a module of its own and leaves
// this file.

class TConPagamentoRestosController {
public:
    static void Registry();
    // Validates and saves a payment lot, giving the first and last payment order it created.
    // Not part of this version yet: raises a clear message.
    static TReturnError doSaveLote(const TRequestContent& Req, TConPagamentoRestosDetalhesLote& AModel,
                                   IConnection& Aconnection, int& opInicial, int& OpFinal);
};
