#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

#include <memory>

#include "framework/JsonMarshal.hpp"

class TRequestContent;
class THorseRequest;

// Restos a pagar, payments and service invoices: the controllers of this area whose resources are
// not built yet. When a resource is built, its controller moves to a module of its own and leaves
// this file.

class TconNotaFiscalServProcAdController {
public:
    static void Registry();
};

class TconNotaFiscalServProcPrController {
public:
    static void Registry();
};

class TconNotaRestosServProcAdController {
public:
    static void Registry();
};

class TconNotarestosServProcPrController {
public:
    static void Registry();
};

class TconNotaFiscalServicoController {
public:
    static void Registry();
};

class TconNotaFiscalRestosServicoController {
public:
    static void Registry();
};

class TConOPController {
public:
    static void Registry();
};

class TconNotaFiscalController {
public:
    static void Registry();
};

class TconNotaFiscalRestosController {
public:
    static void Registry();
};
