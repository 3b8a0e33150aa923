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

class TEsfingeLOAController {
public:
    static void Registry();
};

// The planning senders' routes under "api/v2/torvane/esfinge", registered by the e-Sfinge
// configuration's registrar (the achieved-goals sender has its own module).
class TLeiOrcamentariaAnualController {
public:
    static void Registry();
};
