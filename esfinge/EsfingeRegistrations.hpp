#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class TRequestContent;
struct TTblProtocoloRequisicoes;

// e-Sfinge exports: the controllers of this area whose resources are not built yet. When a resource
// is built, its controller moves to a module of its own and leaves this file.

class TEsfingePPAController {
public:
    static void Registry();
};

class TEsfingePPAAlteracaoController {
public:
    static void Registry();
};

class TEsfingeLDOController {
public:
    static void Registry();
};

class TEsfingeLOAAlteracaoController {
public:
    // The job step of its e-Sfinge send (not part of this version yet: raises a clear message).
    static TReturnError doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol);
    static void Registry();
};

// The planning senders' routes under "api/v2/torvane/esfinge", registered by the e-Sfinge
// configuration's registrar (the achieved-goals sender has its own module).
class TplanoPluriAnualController {
public:
    static void Registry();
};

class TPlanoPluriAnualAlteracaoController {
public:
    static void Registry();
};
