#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "domain/budget/ConDecretosLote.hpp"

class TRequestContent;

// Budget structure and alterations: the controllers of this area whose resources are not built yet.
// When a resource is built, its controller moves to a module of its own and leaves this file.

class TConSaldoBloqueadoController {
public:
    static void Registry();
};

class TLeisAutorizativasController {
public:
    static void Registry();
};


class TConDecretosController {
public:
    static void Registry();
    // The batch change of publication data, in the "-decretolotes" child (ConDecretosLote):
    // checks every decree, then writes them all in one transaction.
    static TReturnError doSaveLote(const TRequestContent& Req, TCondecretossDetalhesLote& AModel,
                                   IConnection& Aconnection);
};

