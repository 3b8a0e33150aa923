#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;
class THorseRequest;

// Treasury and bank accounts: the controllers of this area whose resources are not built yet. When
// a resource is built, its controller moves to a module of its own and leaves this file.

class TConChequeAvulsoController {
public:
    static void Registry();
};

class TconPrevReceitaController {
public:
    static void Registry();
};

class TConPreChequeController {
public:
    static void Registry();
};

class TconCotasFinanceirasController {
public:
    static void Registry();
};

class TconRemanCotaFinController {
public:
    static void Registry();
};

class TConRemessaBancoController {
public:
    static void Registry();
};

