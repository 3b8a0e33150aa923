#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "framework/JsonMarshal.hpp"

class THorseRequest;

// Own pension regime: the controllers of this area whose resources are not built yet. When a
// resource is built, its controller moves to a module of its own and leaves this file.

class TConRppsRemservValorController {
public:
    static void Registry();
};

class TConRppsDespesasAdmController {
public:
    static void Registry();
};

class TConRppsValorDevidoControllerClass {
public:
    static void Registry();
};

